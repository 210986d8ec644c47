/*
 * Decides whether the machine is online by sending one web request, and runs a single popup that
 * several messages share. `probe` does the waiting and leaves its result in `internetOK`, which
 * the routines around it read once they resume. `setOpen` is the one place that changes the
 * popup's state and plays its animation. Closing also goes through `releaseTaps`, which lets taps
 * reach the screen again after a short delay.
 */
#include "ui/CheckInternetConnection.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "platform/Http.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/Spinner.h"

namespace {

constexpr std::string_view popupPath = "AnimationHolderGlavni/AnimationHolder/NoInternetPopup";
constexpr float closingSeconds = 0.25f;
constexpr float probeTimeoutSeconds = 8;

Routine probeThen(Ref<CheckInternetConnection> check, std::function<void()> online, std::function<void()> offline) {
    co_await check->checkInternetConnection();
    // The component may have gone with its scene during the wait. Then neither function runs,
    // since there is no result to choose by.
    if (!check) co_return;
    if (!check->internetOK) check->openPopup();
    // An empty function is skipped, which covers the default `offline`.
    if (const auto& action = check->internetOK ? online : offline) action();
}

}  // namespace

void CheckInternetConnection::describe(Type<CheckInternetConnection>& type) {
    type.method("checkInternetConnectionAndOpenPopup", &CheckInternetConnection::checkInternetConnectionAndOpenPopup)
        .method("closePopupAndCheck", &CheckInternetConnection::closePopupAndCheck)
        .method("openPopup", &CheckInternetConnection::openPopup)
        .method("NoVideosAvailable_OpenPopup", &CheckInternetConnection::NoVideosAvailable_OpenPopup)
        .method("ClosePopup", &CheckInternetConnection::ClosePopup);
}

void CheckInternetConnection::onAwake() {
    instance = this;
    url = config().text("probe_url");
    const Object& popup = at(popupPath);
    noInternet = popup.at("Text/NoInternet");
    checkConnection = popup.at("Text/CheckConnection");
    checkOK = popup.at("Button_CheckOK/Text");
    loadingHolder = at("AnimationHolderGlavni/Loading Buffer HOLDER");
    pomCollider = at("AnimationHolderGlavni/PomocniColliderKodProveravanjaKonekcije");
}

void CheckInternetConnection::onStart() {
    // A popup that was opened before this first start keeps the text it was given.
    if (!otvorenPopup) refreshText();
}

void CheckInternetConnection::refreshText() {
    setLabel(*noInternet, LanguageManager::NoInternet);
    setLabel(*checkConnection, LanguageManager::CheckInternet);
    setLabel(*checkOK, LanguageManager::Ok);
    showPicture(Picture::NoConnection);
}

void CheckInternetConnection::showPicture(Picture picture) const {
    at(popupPath).at("NoConnection").setActive(picture == Picture::NoConnection);
    at(popupPath).at("NoVideo").setActive(picture == Picture::NoVideo);
    at(popupPath).at("Ship").setActive(picture == Picture::Ship);
}

// The routines run on their callers, which may outlive this scene: after a wait they go through `self`.
Routine CheckInternetConnection::probe() {
    const Ref<CheckInternetConnection> self(this);
    std::shared_ptr<const platform::HttpReply> reply;
    // With no address `reply` stays null. The loop below then waits a single frame, the error
    // stays empty, and the probe counts as a success.
    if (!url.empty()) reply = http().send({.url = url, .timeoutSeconds = probeTimeoutSeconds});
    // The wait comes before the test, so even a reply that is done at once is read a frame later
    // and callers can rely on the probe never finishing in the frame it began.
    do co_await nextFrame();
    while (reply && !reply->done);
    if (!self) co_return;
    error_ = reply ? reply->error : std::string();
    internetOK = error_.empty();
    checkDone = true;
}

Routine CheckInternetConnection::checkInternetConnection() {
    // Cleared before the wait, so that code polling `checkDone` does not take the result of an
    // earlier probe for this one.
    checkDone = false;
    co_await probe();
}

Routine CheckInternetConnection::checkInternetConnectionAndOpenPopup() {
    const Ref<CheckInternetConnection> self(this);
    co_await probe();
    if (!self) co_return;
    logDebug(internetOK ? "Sve je OK" : "internet error: " + error_);
    setOpen(!internetOK);
    co_await releaseTaps();
}

void CheckInternetConnection::closePopupAndCheck() { start(checkInternetConnection()); }

void CheckInternetConnection::openPopup() {
    if (otvorenPopup) return;
    // The notices write to the same labels and pictures, so the no-connection texts have to be put
    // back before the popup is shown.
    refreshText();
    setOpen(true);
}

void CheckInternetConnection::NoVideosAvailable_OpenPopup() { openNotice(LanguageManager::NoVideo, Picture::NoVideo); }

void CheckInternetConnection::PagesNotice_OpenPopup() {
    openNotice(LanguageManager::PagesAreLikedOnMaps, Picture::Ship);
}

void CheckInternetConnection::openNotice(const std::string& text, Picture picture) {
    // An open popup keeps its message: a second notice is dropped, not queued.
    if (otvorenPopup) return;
    setLabel(*checkConnection, text);
    setLabel(*noInternet, "");
    showPicture(picture);
    setOpen(true);
}

Routine CheckInternetConnection::ClosePopup() {
    setOpen(false);
    co_await releaseTaps();
}

void CheckInternetConnection::setOpen(bool open) {
    // The exchange stores the new state and compares the old one, so asking for the current state
    // does not restart the animation. `ClosePopup` on a closed popup still goes on to release the
    // taps.
    if (std::exchange(otvorenPopup, open) == open) return;
    object().child(0).get<Animator>().play(open ? "OpenPopup" : "ClosePopup");
}

Routine CheckInternetConnection::releaseTaps() {
    // Held in a local because this component may be gone after the wait, when its fields can no
    // longer be read.
    const Ref<Object> blocker = pomCollider;
    loadingHolder->setActive(false);
    hideSpinner();
    // Real time, or a popup closed while the game is paused would leave the screen deaf.
    co_await waitRealTime(closingSeconds);
    if (blocker) blocker->setActive(false);
}

void whenOnline(Component& caller, std::function<void()> online, std::function<void()> offline) {
    caller.start(probeThen(CheckInternetConnection::Instance(), std::move(online), std::move(offline)));
}

void closeConnectionPopup() {
    const Ref<CheckInternetConnection> check = CheckInternetConnection::Instance();
    check->start(check->ClosePopup());
}
