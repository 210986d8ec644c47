/*
 * Binds the shop to its scene, keeps the lists of owned wardrobe items and refreshes counters and
 * labels. The wake hook resets the static state, looks up the scene objects and counts the cards;
 * the start hook then fills the texts, dresses the hero, builds the owned lists and starts the
 * catalogue read. Wardrobe code goes through a Shelf, a bundle of references to one category's
 * fields, so the same steps serve hats, shirts and backpacks. The card counts must be taken before
 * the owned lists are parsed, because they set the lists' length.
 */
#include "shop/ShopManagerFull.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "online/CloudRecords.h"
#include "online/FacebookManager.h"
#include "progress/Progress.h"
#include "shop/ShopPaths.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/PlaySounds.h"
#include "ui/SceneIndex.h"
#include "ui/SwipeLists.h"

namespace {

constexpr int maxHats = 15;
// Indices into the ears list, which is written without a bounds check, so each must stay below
// maxHats: 14 is the last that fits.
constexpr std::array hatsOverEars{10, 12, 14};
constexpr int hatWithHair = 3;

const Vec3 fittingPlaceInMenu{6.586132f, -5.05306f, -31.75042f}, fittingPlaceOnMap{-16.58703f, -98.95457f, -50};

// Width over height: a 3:2 screen (1.5) and a 4:3 one (1.33) count as narrow, 16:9 (1.78) does
// not.
constexpr float narrowAspect = 1.51f;
const Vec3 narrowBackButton{-1.58f, -0.8f, 0};

}  // namespace

void ShopManagerFull::describe(Type<ShopManagerFull>& type) {
    type.field("EarsAndHairCustomization", &ShopManagerFull::EarsAndHairCustomization)
        .field("HatsObjects", &ShopManagerFull::HatsObjects)
        .field("ShirtsObjects", &ShopManagerFull::ShirtsObjects)
        .field("BackPacksObjects", &ShopManagerFull::BackPacksObjects)
        .field("PowerUpsObjects", &ShopManagerFull::PowerUpsObjects)
        .field("TShirtColors", &ShopManagerFull::TShirtColors)
        .method("PokreniShop", &ShopManagerFull::PokreniShop)
        .method("MozeDaKliknePonovoNaTab", &ShopManagerFull::MozeDaKliknePonovoNaTab)
        .method("AktivirajCustomization", &ShopManagerFull::AktivirajCustomization)
        .method("CustomizationTab", &ShopManagerFull::CustomizationTab);
}

// Builds the bundle afresh on each call. Most members are references, so writing through even a
// const Shelf changes the shop's own fields. The values must follow the order of Shelf's
// declaration: neighbours of the same type, such as the run of int references, would swap without
// a compile error. A category other than shirts or backpacks gets the hats.
ShopManagerFull::Shelf ShopManagerFull::shelf(int category) {
    // clang-format off
    switch (category) {
        case Wardrobe::Shirts:
            return {Wardrobe::Shirts, "Shirts", "2Shirts", "2TShirtsShopTab", 150,
                    ObjCustomizationShirts::setOn, ObjCustomizationShirts::swipeCtrl.get(), ShirtsObjects,
                    ImenaShirts, CoinsShirts, PopustShirts, SveStvariZaOblacenjeShirts, ZakljucaniShirts,
                    StagesParser::svekupovineMajica, FacebookManager::UserSveKupovineShirts,
                    BrojItemaShopShirts, AktivanItemMajica, TrenutnoSelektovanaMajica,
                    AktivnaMajica, StagesParser::majica, PreviewMajica,
                    BrojOtkljucanihMajici, StariBrojOtkljucanihMajici, ImaNovihMajica};
        case Wardrobe::Backpacks:
            return {Wardrobe::Backpacks, "BackPack", "3BackPack", "3BackPackShopTab", 35,
                    ObjCustomizationBackPacks::setOn, ObjCustomizationBackPacks::swipeCtrl.get(), BackPacksObjects,
                    ImenaBackPacks, CoinsBackPacks, PopustBackPacks, SveStvariZaOblacenjeBackPack, ZakljucaniBackPacks,
                    StagesParser::svekupovineLedja, FacebookManager::UserSveKupovineBackPacks,
                    BrojItemaShopBackPack, AktivanItemRanac, TrenutnoSelektovanRanac,
                    AktivanRanac, StagesParser::ledja, PreviewRanac,
                    BrojOtkljucanihRanceva, StariBrojOtkljucanihRanceva, ImaNovihRanceva};
        default:
            return {Wardrobe::Hats, "Hats", "1Hats", "1HatsShopTab", 90,
                    ObjCustomizationHats::setOn, ObjCustomizationHats::swipeCtrl.get(), HatsObjects,
                    ImenaHats, CoinsHats, PopustHats, SveStvariZaOblacenjeHats, ZakljucaniHats,
                    StagesParser::svekupovineGlava, FacebookManager::UserSveKupovineHats,
                    BrojItemaShopHats, AktivanItemSesir, TrenutniSelektovanSesir,
                    AktivanSesir, StagesParser::glava, PreviewSesir,
                    BrojOtkljucanihKapa, StariBrojOtkljucanihKapa, ImaNovihKapa};
    }
    // clang-format on
}

Object& ShopManagerFull::list(const Shelf& shelf) const {
    return at("3 Customize/Customize Tabovi").at(shelf.listName);
}

// Works only once onAwake has set CoinsNumber.
TextMesh& ShopManagerFull::coinText() const { return CoinsNumber->get<TextMesh>("Coins Number"); }

void ShopManagerFull::onAwake() {
    ShopObject = *this;
    // A scene may have been left with its shop open.
    otvorenShop = false;
    // These statics outlive the scene, so they are reset here rather than by their initializers,
    // which run once per program.
    AktivanTab = Closed;

    // With EarsAndHairCustomization off, both lists are all "1" and no hat hides anything. With it
    // on, hair stays only under hat 3, and ears go under hats 10, 12 and 14.
    UsiHats.assign(maxHats, "1");
    KosaHats.assign(maxHats, EarsAndHairCustomization ? "0" : "1");
    KosaHats[hatWithHair] = "1";
    if (EarsAndHairCustomization)
        for (const int hat : hatsOverEars) UsiHats[hat] = "0";

    // Found this early because other components' start hooks may already call on the shop.
    ButtonShopSprite = at("3 Customize/Buy Button");
    ButtonShop = ButtonShopSprite->at("ButtonBuy");
    ShopBanana = at("2 Shop - BANANA/Shop Tabovi/Shop Banana");
    ZidFooter = at("3 Customize/ZidFooterShop");
    CoinsNumber = at("Shop Interface/Coins");
    Custumization = findObject("Custumization");
    MajmunKuzo = sceneObject("MonkeyHolder");
    for (const Category category : Wardrobe::categories) {
        const Shelf items = shelf(category);
        // Writes through the reference into the category's own count field, which has() and
        // parseOwned depend on. Until then the count is 0 and has() rejects every index.
        items.count = CountItemsInShop(list(items));
        BrojItemaShop += items.count;
    }
}

void ShopManagerFull::onStart() {
    if (Screen::aspect() < narrowAspect) at("Shop Interface/Back/ButtonBackShop").setLocalPosition(narrowBackButton);
    // Must come before refreshTexts, which works on the open shelf: the static may still hold the
    // sub-tab left open in the previous scene.
    AktivanCustomizationTab = Wardrobe::Hats;
    showNewMarks();
    showCounts();
    refreshTexts();
    setNumber(ShopBanana->at(ShopPaths::priceText), StagesParser::bananaCost);

    ShopCustomizationPozicija = Scenes::index() == SceneIndex::mainMenu ? fittingPlaceInMenu : fittingPlaceOnMap;
    Object& podium = at("3 Customize/Podium");
    // Moves the podium in x and y to the fitting place, expressed as an offset from the position
    // of object().up(); its depth stays as the scene set it.
    podium.setLocalPosition({Vec2(ShopCustomizationPozicija - object().up().position()), podium.localPosition().z});
    MainScenaPozicija = MajmunKuzo->position();
    homeScale_ = MajmunKuzo->localScale();

    ObuciMajmunaNaStartu();
    object().setName("Shop");
    SviItemiInvetory();
    start(PokreniInicijalizacijuShopa());
}

void ShopManagerFull::onUpdate() {
    // Goes first, since the checks below read the pressed and released names of this frame.
    presses_.update();
    if (input().pointerUp && !presses_.clickedItem.empty() && presses_.releasedItem == "NekoDugme")
        playSound(PlaySounds::Play_Button_OpenLevel);
    // The highlight changes only on frames with a press or a release. A press on "ClearAll" turns
    // it on; a release turns it off wherever the pointer is, and wins if both fall in one frame.
    if (input().pointerDown || input().pointerUp)
        get<SpriteRenderer>("3 Customize/Costumization BG/ClearAll/ClearAll_Selected")
            .setEnabled(!input().pointerUp && presses_.clickedItem == "ClearAll");

    if (wardrobeListOn()) ProveraTrenutnogItema(openShelf().selected);
}

void ShopManagerFull::showCounts() {
    setNumber(coinText(), StagesParser::currentMoney);
    setNumber(at(ShopPaths::bananaCounter).at("Number"), StagesParser::currentBananas);
    // The order must match ShopPaths::powerUpCounters, as the two are paired by index.
    const std::array counts{StagesParser::powerup_doublecoins, StagesParser::powerup_magnets,
                            StagesParser::powerup_shields};
    for (size_t i = 0; i < counts.size(); ++i) setNumber(at(ShopPaths::powerUpCounters[i]).at("Number"), counts[i]);
}

void ShopManagerFull::refreshTexts() {
    using Words = LanguageManager;
    setLabels(object(), {{"ButtonFreeCoins/Text", Words::FreeCoins},
                         {"ButtonShop/Text", Words::Shop},
                         {"ButtonCustomize/Text", Words::Customize},
                         {"ButtonPowerUps/Text", Words::PowerUps},
                         {"ShopFCWatchVideo/Text/Watch Video", Words::WatchVideo},
                         {"ShopFCMarrowvaleLikePage/Text/FollowUsOnFacebook", Words::FollowMarrowvale},
                         {"ShopFCOrvantelLikePage/Text/FollowUsOnFacebook", Words::FollowOrvantel},
                         {"Shop Banana/Text/Banana", Words::Banana},
                         {"Shop POWERUP Double Coins/Text/ime", Words::DoubleCoins},
                         {"Shop POWERUP Magnet/Text/ime", Words::CoinsMagnet},
                         {"Shop POWERUP Shield/Text/ime", Words::Shield},
                         {"ButtonBuy", Words::Buy}});
    // Every child of this list needs a price text. Any card not named "ShopFCWatchVideo" shows the
    // like reward, including one added later.
    for (const Object* card : at("1 Free Coins/Free Coins Tabovi").children())
        setNumber(card->at(ShopPaths::priceText),
                  card->name() == "ShopFCWatchVideo" ? StagesParser::watchVideoReward : StagesParser::likePageReward);
    // The labels above wrote the Buy word on the button whatever its state, for example over
    // Equip. Marking the open shelf as evaluated for no item records that the button no longer
    // stands for the selected one.
    openShelf().evaluated = notEvaluated;
}

void ShopManagerFull::SviItemiInvetory() {
    for (const Category category : Wardrobe::categories) {
        const Shelf items = shelf(category);
        items.owned = Wardrobe::parseOwned(items.ownedText, items.count);
        // The count comes from the list's children in the scene, while the cards come from a
        // separate field. That field needs at least as many entries, or at() throws.
        for (int item = 0; item < items.count; ++item)
            items.cards.at(item)->at(ShopPaths::ownedMark).setActive(items.owns(item));
    }
    ShopInicijalizovan = true;
}

void ShopManagerFull::own(const Shelf& shelf, int item) {
    shelf.owned.at(item) = 1;
    // Both texts are rebuilt from the list before the store call, which takes no arguments and so
    // relies on them being current. Owning an item twice changes nothing, as its entry is simply
    // set to 1 again.
    shelf.ownedMirror = shelf.ownedText = Wardrobe::ownedText(shelf.owned);
    Progress::storeOwnedItems();
    shelf.cards.at(item)->at(ShopPaths::ownedMark).setActive(true);
    refreshCard(shelf, item);
}

void ShopManagerFull::giveItem(Category category, int item) {
    const Shelf items = shelf(category);
    // With 12 cards, 0 to 11 pass; -1 and 12 return here before anything is stored.
    if (!items.has(item)) return;
    // The gift may come before the start hook has built the lists.
    SviItemiInvetory();
    // The shelf was taken before the rebuild but still fits, because it refers to the owned list
    // itself and not to a copy of its old contents.
    own(items, item);
    ProveriStanjeCelogShopa();
}

void ShopManagerFull::PokreniShop() {
    // The flag is static and is set by SviItemiInvetory, so once the start hook has run, here or
    // in an earlier scene, this call does nothing.
    if (!ShopInicijalizovan) start(PokreniInicijalizacijuShopa());
}

Routine ShopManagerFull::PokreniInicijalizacijuShopa() {
    // exchange sets the flag and returns its old value, so the local progress is mirrored only if
    // the data was not ready yet, and a second run skips it. This happens before the routine first
    // waits.
    if (!std::exchange(FacebookManager::KorisnikoviPodaciSpremni, true)) CloudRecords::mirrorLocals();
    co_await ParsirajImenaItemaIzRadnje();
}
