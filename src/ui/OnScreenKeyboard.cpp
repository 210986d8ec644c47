/*
 * Runs a popup for typing one line. `open` starts a capture of the input, and while the status is
 * `Open` each update turns typed text, keys and taps from that capture into edits. It ends through
 * `close`, or through `onDisable`, which counts as cancelling; both must release the capture and
 * the text-entry mode. The text stays readable afterwards, even when cancelled.
 */
#include "ui/OnScreenKeyboard.h"

#include "engine/Engine.h"
#include "engine/text/TextMesh.h"
#include "ui/Labels.h"
#include "ui/PlaySounds.h"
#include "ui/Popup.h"
#include "ui/TapTable.h"

namespace {

/// Bytes; no mail address is longer.
constexpr std::size_t longestText = 254;

}  // namespace

void OnScreenKeyboard::open(std::string text) {
    text_ = std::move(text);
    status_ = Status::Open;
    capture_.emplace();
    show();
    openPopup(object());
    Application::setTextEntry(true);
}

void OnScreenKeyboard::onUpdate() {
    if (status_ != Status::Open) return;
    const InputState& in = capture_->state();
    if (!in.typed.empty()) type(in.typed);
    if (in.keyDown(Key::Backspace)) eraseLast();
    // `close` resets the capture that `in` was taken from, so the update returns at once.
    if (in.keyUp(Key::Enter)) return close(Status::Done);
    if (in.keyUp(Key::Back)) return close(Status::Cancelled);
    if (!taps_.update(in)) return;

    const auto click = PlaySounds::Play_Button_OpenLevel;
    dispatchTap(taps_.releasedItem,
                {
                    {"Keyboard Done", [&] { close(Status::Done); }, click},
                    {"Keyboard Cancel", [&] { close(Status::Cancelled); }, PlaySounds::Play_Button_GoBack},
                    {"Keyboard Erase", [&] { eraseLast(); }, click},
                    {startingWith("Key "), [&] { type(taps_.pressed->get<TextMesh>("Letter").text()); }, click},
                });
}

void OnScreenKeyboard::onDisable() {
    if (status_ != Status::Open) return;
    status_ = Status::Cancelled;
    capture_.reset();
    Application::setTextEntry(false);
}

void OnScreenKeyboard::type(std::string_view text) {
    // Input that does not fit is dropped whole: at 253 bytes a two-byte letter is left out.
    if (text_.size() + text.size() <= longestText) text_ += text;
    show();
}

void OnScreenKeyboard::eraseLast() {
    // Removes the last character with all its bytes, so no half of a multi-byte letter remains.
    if (!text_.empty()) text_.resize(text_.size() - characters(text_).back().size());
    show();
}

void OnScreenKeyboard::show() const {
    setLabel(object(), "Field/Typed", text_, Fit::Off);
    object().findBelow("Field/Hint")->setActive(text_.empty());
}

void OnScreenKeyboard::close(Status status) {
    // Set before the popup closes, so an `onDisable` during closing returns early and cannot turn
    // `Done` into `Cancelled`.
    status_ = status;
    capture_.reset();
    taps_.cancel();
    closePopup(object());
    Application::setTextEntry(false);
}
