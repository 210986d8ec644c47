// The cloud merge that follows a sign-in, and the wipe that follows a log-out.

#include "engine/Engine.h"
#include "online/CloudRecords.h"
#include "online/FacebookManager.h"
#include "progress/Progress.h"
#include "progress/StagesParser.h"
#include "progress/StoredKeys.h"
#include "progress/Wardrobe.h"
#include "shop/ShopManagerFull.h"
#include "ui/LanguageCodes.h"
#include "ui/LanguageManager.h"
#include "ui/Spinner.h"

namespace {

constexpr float mapLoadingSeconds = 0.5f;

using Social = FacebookManager;

void sendToMainCamera(std::string_view message) {
    // With no such camera in the scene the message is dropped.
    if (Object* camera = findObject("Main Camera")) camera->send(message);
}

Color shirtColour(int shirt) {
    const Ref<ShopManagerFull> shop = ShopManagerFull::ShopObject;
    // `Wardrobe::none` is -1 and so gets the default colour too, as does any shirt while there is
    // no shop.
    if (!shop || shirt < 0 || shirt >= std::ssize(shop->TShirtColors)) return Color();
    return shop->TShirtColors[shirt];
}

void showWardrobeTabs(const ShopManagerFull& shop) {
    for (const char* tab : {"1Hats", "2Shirts", "3BackPack"})
        if (Object* found = shop.object().findBelow(std::string("3 Customize/Customize Tabovi/") + tab))
            found->setActive(true);
}

/// The outfit and the owned items, and the shop built anew from them. The hero is dressed only on the main menu.
void shopPart(bool dressHero) {
    const Ref<ShopManagerFull> shop = ShopManagerFull::ShopObject;
    // With no shop in the scene, the outfit is neither adopted nor stored here.
    if (!shop) return;
    shop->OcistiMajmuna();
    showWardrobeTabs(*shop);
    // What follows reads `glava`, `majica` and `ledja`, so the mirrors must be adopted before the
    // colour, the active items and the stored text are derived from them.
    CloudRecords::adoptMirrors(CloudRecords::Mirrors::Outfit);
    StagesParser::bojaMajice = shirtColour(StagesParser::majica);
    ShopManagerFull::AktivanSesir = StagesParser::glava;
    ShopManagerFull::AktivnaMajica = StagesParser::majica;
    ShopManagerFull::AktivanRanac = StagesParser::ledja;
    // The order is hat, shirt, backpack: 3, -1 and 0 are stored as "3#-1#0".
    store().setString(Wardrobe::outfitKey,
                      Wardrobe::Indices{{StagesParser::glava, StagesParser::majica, StagesParser::ledja}}.text());
    store().save();
    shop->SviItemiInvetory();
    shop->PobrisiSveOtkljucanoIzShopa();
    shop->RefresujImenaItema();
    if (dressHero) shop->ObuciMajmunaNaStartu();
}

// Replaces the local progress with the cloud's: first the mirrors, then levels and chests, then
// the shop, and at the end the store is written along with the user it now belongs to. That user
// and the cleared logged-out mark are what let `CompareScores` skip this at the same player's next
// sign-in.
void adoptCloudCopy() {
    using S = StagesParser;
    CloudRecords::adoptMirrors(CloudRecords::Mirrors::All);
    // With no shirt worn, the colour is left as it is.
    if (S::majica >= 0) S::bojaMajice = shirtColour(S::majica);
    LanguageManager::RefreshTexts();
    for (int world = 0; world < worldCount; ++world) Progress::setIslandStage(world, 1);

    // The player's own levels; levels past the cloud's list keep their local values.
    LevelEntries entries = S::allLevels;
    // If the list lacks the player, `entries` remains a copy of the local levels and is put back
    // unchanged below.
    const auto own =
        std::ranges::find(Social::ListaStructPrijatelja, Social::User, &Social::StrukturaPrijatelja::PrijateljID);
    if (own != Social::ListaStructPrijatelja.end()) {
        Social::indexUListaStructPrijatelja = static_cast<int>(own - Social::ListaStructPrijatelja.begin());
        // The shortest of the three bounds the loop: with 40 scores, 38 stars and a larger
        // `levelCount`, 38 levels are adopted.
        const std::size_t count = std::min({own->scores.size(), own->stars.size(), std::size_t{levelCount}});
        // Levels are numbered from 1, so index 0 is written as level 1.
        for (std::size_t i = 0; i < count; ++i)
            entries[i] = LevelEntry{static_cast<int>(i) + 1, own->stars[i], own->scores[i]}.toString();
        // A value outside 1 to `levelCount` leaves the local `maxLevel` in place.
        if (own->MaxLevel >= 1 && own->MaxLevel <= levelCount) S::maxLevel = own->MaxLevel;
    }
    Progress::replaceLevels(entries);
    if (CloudRecords::isBonusText(Social::bonusLevels)) Progress::setBonusChests(BonusChests(Social::bonusLevels));

    // After a login from the all-worlds screen the shop part is not run; a flag is raised instead.
    if (Social::MestoPozivanjaLogina == Social::AllWorlds)
        S::obucenSeLogovaoNaDrugojSceni = true;
    else
        shopPart(Social::MestoPozivanjaLogina == Social::MainMenu);

    Progress::storeTotals();
    Progress::storePowerUps();
    Progress::storeOwnedItems();
    store().setString("choosenLanguage", LanguageManager::chosenLanguage);
    store().setInt(StoredKeys::loggedOut, 0);
    S::lastLoggedUser = Social::User;
    store().setString(StoredKeys::lastUser, Social::User);
    Progress::setCloudState(S::InStep);
    store().save();
}

}  // namespace

void StagesParser::CompareScores() {
    // The same player signing in again without a log-out keeps the local progress. Another user,
    // no recorded user or a logged-out mark of 1 brings in the cloud's copy.
    const bool adopt =
        Social::User != lastLoggedUser || lastLoggedUser.empty() || store().getInt(StoredKeys::loggedOut, 0) == 1;
    if (adopt) adoptCloudCopy();

    FacebookManager& social = *Social::FacebookObject;
    if (Social::MestoPozivanjaLogina == Social::AllWorlds || Social::MestoPozivanjaLogina == Social::IslandMap) {
        sendToMainCamera("RefreshScene");
        // `exchange` sets the flag and hands back its former value. If that was false, the sign-in
        // isn't finished here; if it was true, the spinner goes half a second later and the
        // sign-in is finished.
        if (!std::exchange(social.zavrsioUcitavanje, true)) return;
        after(mapLoadingSeconds, [] { hideSpinner(); });
        social.finishSignIn();
    } else {
        // The same handshake, but with the spinner hidden at once. The camera's message below is
        // sent in either case.
        if (std::exchange(social.zavrsioUcitavanje, true)) {
            hideSpinner();
            social.finishSignIn();
        }
        sendToMainCamera("PromeniZastavuNaOsnovuImena");
    }
}

// Scene 1 is treated as the main menu, where the hero is dressed.
void StagesParser::ShopDeoIzCompareScores() { shopPart(Scenes::index() == 1); }

// Empties the store but for a few kept values, then resets the progress held in memory, since
// clearing the store leaves the static fields as they were. A kept value must be read before
// `clear` and written after it, so keeping another one takes both steps.
void StagesParser::ObrisiProgresNaLogOut() {
    const Ref<ShopManagerFull> shop = ShopManagerFull::ShopObject;
    if (shop) shop->OcistiMajmuna();

    // The chest timer, the daily streak and the tutorial outlive the player's progress.
    const int streak = store().getInt(StoredKeys::streakDay, 0),
              quitTimeSet = store().getInt(StoredKeys::quitTimeIsSet, 0);
    const float chest = store().getFloat(StoredKeys::chestSeconds, 0);
    const std::string quitTime = store().getString(StoredKeys::quitTime);
    // Held as an optional so that a tutorial key that wasn't there isn't created. The other kept
    // keys are written back even if they were absent.
    const std::optional<std::string> tutorial =
        store().has(StoredKeys::tutorial) ? std::optional(store().getString(StoredKeys::tutorial)) : std::nullopt;
    store().clear();
    store().setInt("Logovan", 0);
    // Makes the next `CompareScores` adopt the cloud's copy even for the same user, since
    // `lastLoggedUser` isn't reset here.
    store().setInt(StoredKeys::loggedOut, 1);
    store().setInt(StoredKeys::streakDay, streak);
    store().setInt(StoredKeys::quitTimeIsSet, quitTimeSet);
    store().setFloat(StoredKeys::chestSeconds, chest);
    store().setString(StoredKeys::quitTime, quitTime);
    if (tutorial) store().setString(StoredKeys::tutorial, *tutorial);
    store().setInt("VecPokrenuto", 1);

    unlockedWorlds.fill(false);
    Progress::resetLevels();
    Progress::setBonusChests(BonusChests());
    lastUnlockedWorldIndex = 0;

    imaUsi = imaKosu = true;
    majica = glava = ledja = Wardrobe::none;
    ShopManagerFull::AktivanSesir = ShopManagerFull::AktivnaMajica = ShopManagerFull::AktivanRanac = Wardrobe::none;
    bojaMajice = Color();
    svekupovineGlava.clear(), svekupovineMajica.clear(), svekupovineLedja.clear();

    currentMoney = currentBananas = currentPoints = 0;
    bananaCost = 2000;
    powerup_doublecoins = powerup_magnets = powerup_shields = 0;
    cost_magnet = 150, cost_doublecoins = 300, cost_shield = 600;

    LanguageManager::chosenLanguage = std::string(defaultLanguage);
    LanguageManager::RefreshTexts();
    sendToMainCamera("PromeniZastavuNaOsnovuImena");
    // The shop is rebuilt only now, when the active items are `none` and the owned texts are
    // empty.
    if (shop) {
        showWardrobeTabs(*shop);
        shop->SviItemiInvetory();
        shop->PobrisiSveOtkljucanoIzShopa();
        shop->RefresujImenaItema();
    }
    Social::Ulogovan = false;
    store().save();
    hideSpinner();
}
