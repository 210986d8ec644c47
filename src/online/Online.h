#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Service.h"
#include "platform/CloudObjects.h"
#include "platform/SocialNetwork.h"

/// The social network and the cloud store of this run, as the settings file chooses them. Each answer is handed to its
/// continuation on the game thread, from the frame's start; a request that has no answer in time fails. Quitting gives
/// requests in flight, and those that their answers lead to, up to 2 s in all.
class Online : public Service {
public:
    static constexpr float answerSeconds = 20;

    static platform::SocialNetwork& social();
    static platform::CloudObjects& cloud();
    /// In place of what the settings choose, until the engine ends.
    static void use(std::unique_ptr<platform::SocialNetwork> social, std::unique_ptr<platform::CloudObjects> cloud);

    static void then(platform::CloudCall call, std::function<void(const platform::CloudReply&)> continuation);
    static void then(platform::SocialCall call, std::function<void(const platform::SocialAnswer&)> continuation);
    /// Requests whose continuations have not run yet.
    static bool busy();
    /// The answer's JSON object; nothing for an error or rubbish.
    static std::optional<nlohmann::json> objectOf(const platform::SocialAnswer& answer);
    /// Whether the answer holds a whole picture: a size, and four bytes to each of its pixels.
    static bool isPicture(const platform::SocialAnswer& answer);

    Online();
    ~Online() override;

private:
    void onFrame() override;
    bool waiting() const override;
    /// Runs the continuations whose answers are in, or late.
    void answer();

    struct State;
    std::unique_ptr<State> state;
};
