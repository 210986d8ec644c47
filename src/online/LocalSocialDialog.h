#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "platform/SocialNetwork.h"
#include "ui/TapTracker.h"

class OnScreenKeyboard;

/// The social network's own dialogs on this machine, in the prefab "online/SocialDialog": signing in with a profile
/// of this computer, and the questions of the invite, share and like. They say what leaves the computer: nothing, or,
/// with a cloud server in the settings, the player's name and progress. While one is open the screen below sees no
/// input.
class LocalSocialDialog : public Component {
public:
    static constexpr int profilesPerPage = 6;

    /// The one in the loaded scene, or none.
    static LocalSocialDialog* find();

    /// Picks a profile, or makes one, and signs it in. `done` is told whether someone is signed in, once.
    void signIn(std::function<void(bool)> done);
    /// A question with a yes and a no button; `done` is told which, once.
    void confirm(std::string title, const std::string& text, std::string yes, std::function<void(bool)> done);
    bool isOpen() const { return bool(done_); }

private:
    void onAwake() override;
    void onUpdate() override;
    void onDisable() override;

    void open(bool choosing);
    void showProfiles();
    void pick(std::size_t index);
    void askName();
    void takeName();
    void finish(bool yes);

    TapTracker taps_;
    /// While it is open the screen below sees nothing.
    std::optional<InputCapture> capture_;
    std::function<void(bool)> done_;
    std::vector<platform::SocialProfile> profiles_;
    int page_ = 0;
    bool choosing_ = false, waiting_ = false;
    Ref<OnScreenKeyboard> keyboard_;
};
