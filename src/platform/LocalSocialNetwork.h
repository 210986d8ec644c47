#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SharedJsonFile.h"
#include "platform/SocialNetwork.h"

namespace platform {

/// The network of this machine: named profiles kept in `folder`, which are each other's friends, with no password.
/// Who is signed in is remembered in `ownFolder`. Scores, posts and the pages each profile likes stay in `folder`;
/// nothing leaves the machine. With empty folders all is kept in memory.
///
/// Pages: "me/likes" answers {"data": [{"id"}...]}, the pages the user likes; a POST to "PAGE/likes" likes one and
/// answers {"success", "new"}, where "new" is false for a page the user already liked.
class LocalSocialNetwork : public SocialNetwork {
public:
    LocalSocialNetwork(const std::string& folder, const std::string& ownFolder, std::string appId);

    bool loggedIn() const override { return !user.empty(); }
    std::string userId() const override { return user; }
    std::vector<SocialProfile> profiles() const override;
    SocialCall createProfile(std::string_view name) override;
    SocialCall logIn(std::string_view id) override;
    void logOut() override;
    SocialCall graph(std::string_view method, std::string_view path, const SocialForm& form = {}) override;
    SocialCall appRequest(const std::vector<std::string>& to, std::string_view message) override;
    SocialCall feed(std::string_view text) override;
    void poll() override { file.poll(); }
    bool busy() const override { return file.busy(); }

    /// The picture of a profile, 64 by 64: its background follows its place among the profiles, so that neighbours
    /// differ, and the rest its id.
    static SocialAnswer picture(std::string_view id, std::size_t place);

private:
    SharedJsonFile<SocialAnswer> file;
    std::string ownFile, appId, user;
};

}  // namespace platform
