// Rating, sharing and inviting from the win screen.

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "gameplay/Manage.h"
#include "online/FacebookManager.h"
#include "progress/StagesParser.h"
#include "ui/CheckInternetConnection.h"
#include "ui/Labels.h"
#include "ui/Popup.h"

namespace {

/// Fewer stars only close the popup.
constexpr int starsToOpenPage = 4;

}  // namespace

// Lights the first stars in child order: with 3, children 0 to 2 are on and the rest off. The
// popup closes whether or not the page is asked for.
void Manage::rateWithStars(int stars) {
    for (int lit = 0; const Object* star : rateHolder->at("RateGameHolder").children())
        star->child(0).get<Renderer>().setEnabled(lit++ < stars);
    if (stars >= starsToOpenPage) checkConnectionForRate();
    closePopup(at("RATE HOLDER"));
}

// makniPopup changes only in the second function, so that the back key can close the connection
// popup.
void Manage::checkConnectionForRate() {
    whenOnline(
        *this, [this] { RateGame(StagesParser::Instance()->rateLink); }, [this] { makniPopup = Modal::NoConnection; });
}

void Manage::RateGame(const std::string& url) {
    // The answer is saved before the player leaves for the page, and WaitForSave() will not ask
    // again.
    store().setInt(alreadyRatedKey, 1);
    store().save();
    if (!url.empty()) Application::openUrl(url);
}

// The url is a copy and the check is held by a Ref, because both are needed after the wait. When
// offline the popup stays open and its button offers another try.
Routine Manage::openingPage(std::string url) {
    const Ref<CheckInternetConnection> check = CheckInternetConnection::Instance();
    co_await check->checkInternetConnection();
    if (check->internetOK) {
        closePopup(at("RATE HOLDER"));
        RateGame(url);
    } else {
        setLabel(*rateHolder, "RateButtonYES/Text", "Retry", Fit::Off);
        setLabel(*rateHolder, "Text 2", "No Internet\nConnection!");
    }
}

void Manage::checkConnectionForShare() {
    makniPopup = Modal::NoConnection;
    whenOnline(*this, [] { FacebookManager::FacebookObject->ProveriPermisije(); });
}

void Manage::checkConnectionForInvite() {
    makniPopup = Modal::NoConnection;
    whenOnline(*this, [] { FacebookManager::FacebookObject->FaceInvite(); });
}
