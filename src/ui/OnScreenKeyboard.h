#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "ui/TapTracker.h"

/// A popup in which one line is typed, on its own keys or on real ones: the prefab "ui/Keyboard". While it is open it
/// has the player's input to itself.
class OnScreenKeyboard : public Component {
public:
    enum class Status { Cancelled, Open, Done };

    void open(std::string text = {});
    Status status() const { return status_; }
    const std::string& text() const { return text_; }

private:
    void onUpdate() override;
    void onDisable() override;

    void type(std::string_view text);
    void eraseLast();
    void show() const;
    void close(Status status);

    TapTracker taps_;
    std::optional<InputCapture> capture_;
    Status status_ = Status::Cancelled;
    std::string text_;
};
