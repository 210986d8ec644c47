#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct SocialProfile {
    std::string id, name;
};

struct SocialAnswer {
    bool done = false;
    /// Once done, empty only for an answer.
    std::string error{};
    /// JSON text.
    std::string body{};
    /// A picture's straight RGBA rows, top row first.
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba{};

    bool ok() const { return done && error.empty(); }
};
using SocialCall = std::shared_ptr<const SocialAnswer>;
using SocialForm = std::vector<std::pair<std::string, std::string>>;

/// The social network as the game uses it: one signed-in user, friends who play, a graph of paths that answer in
/// JSON, and the request and feed dialogs. Answers arrive only in `poll`, on the thread that polls.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool loggedIn() const = 0;
    /// Empty while nobody is signed in.
    virtual std::string userId() const = 0;
    /// Who can sign in here, oldest first.
    virtual std::vector<SocialProfile> profiles() const = 0;
    /// Adds someone who can sign in; an empty or taken name gives an error.
    virtual SocialCall createProfile(std::string_view name) = 0;
    /// Signs `id` in; answers {"id", "name"}.
    virtual SocialCall logIn(std::string_view id) = 0;
    virtual void logOut() = 0;

    /// `method` is GET, POST or DELETE; a picture path answers in pixels.
    virtual SocialCall graph(std::string_view method, std::string_view path, const SocialForm& form = {}) = 0;
    /// Sends the request dialog's `message` to `to`; answers {"to": [...]}.
    virtual SocialCall appRequest(const std::vector<std::string>& to, std::string_view message) = 0;
    /// Posts to the user's own feed; answers {"id"}.
    virtual SocialCall feed(std::string_view text) = 0;

    virtual void poll() = 0;
    virtual bool busy() const = 0;
};

}  // namespace platform
