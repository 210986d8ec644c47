#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "progress/Wardrobe.h"
#include "ui/TapTracker.h"

struct CatalogueEntry;
class SwipeControl;
class TextMesh;

/// The scene's four-tab shop and wardrobe. Screens hand their taps to it through ShopTaps.h; see docs/shop.md.
class ShopManagerFull : public Component {
public:
    using Category = Wardrobe::Category;
    enum Tab { Closed, FreeCoinsTab, BananaTab, CustomizeTab, PowerUpsTab };
    enum ButtonState { Buy, NotEnoughCoins, Equip, Unequip, Locked };

    /// Fields: EarsAndHairCustomization, HatsObjects, ShirtsObjects, BackPacksObjects, PowerUpsObjects, TShirtColors.
    static void describe(Type<ShopManagerFull>& type);

    // Set-up, inventory and outfit

    static int CountItemsInShop(const Object& list) { return list.childCount(); }
    /// "Dress the monkey at the start": from the stored outfit, which the progress store then mirrors.
    void ObuciMajmunaNaStartu();
    /// "All items, inventory": rebuilds the owned lists and marks from the progress store.
    void SviItemiInvetory();
    /// "Start the shop's initialization": fills the social manager's mirrors if need be, and reads the catalogue.
    Routine PokreniInicijalizacijuShopa();
    /// "Start the shop", unless it is initialized.
    void PokreniShop();
    /// "Clear the monkey": takes the whole outfit off, and stores that.
    void OcistiMajmuna();
    /// Makes an item the player's for nothing: marks it, stores it and refreshes the cards. Ignores a wrong index.
    void giveItem(Category category, int item);
    /// Writes the tabs' and offers' texts in the chosen language. The shop does so itself whenever it opens.
    void refreshTexts();
    /// The text of the coin display.
    TextMesh& coinText() const;
    /// Writes the coins, bananas and power-ups that the player has into the shop's counters.
    void showCounts();

    // Catalogue

    /// "Parse the item names from the store": reads the chosen language's catalogue, a frame from now.
    Routine ParsirajImenaItemaIzRadnje();
    /// "Refresh the item names".
    void RefresujImenaItema() { start(ParsirajImenaItemaIzRadnje()); }
    /// "Erase all that is unlocked", until the next read.
    void PobrisiSveOtkljucanoIzShopa();
    /// What an item costs; nothing while the catalogue gives no price for it.
    std::optional<int> priceOf(Category category, int item);
    /// "Check the state of the whole shop": refreshes every wardrobe card.
    void ProveriStanjeCelogShopa();

    // Tabs

    /// Brings the shop in on a tab. On the wardrobe, the item under the cursor is tried on.
    void open(Tab tab);
    /// "Call the tab". Taps that follow each other too closely are ignored.
    void PozoviTab(int tab);
    /// "May click a tab again".
    void MozeDaKliknePonovoNaTab();
    /// "Activate" and "deactivate" the list of a tab.
    void AktivirajFreeCoins();
    void AktivirajShopTab();
    void AktivirajPowerUps();
    void AktivirajCustomization();
    void DeaktivirajFreeCoins();
    void DeaktivirajShopTab();
    void DeaktivirajPowerUps();
    void DeaktivirajCustomization();
    /// "Call the customization tab".
    void PozoviCustomizationTab(int subTab);
    Routine CustomizationTab(int subTab);
    /// What a tap on a sub-tab's button does.
    void chooseSubTab(Category category);
    /// Moves a wardrobe list to the card with that number, counted from 1.
    void scrollToCard(Category category, int number);
    /// "Put the shop away".
    void SkloniShop();
    /// Greys the cards of the pages that the player has liked.
    void markLikedPages();

    // Buying and trying on

    /// The name of the collider at a screen point, or "".
    std::string RaycastFunction(Vec2 screenPoint) const { return presses_.nameAt(screenPoint); }
    /// "Check the current item" of the open sub-tab: sets the buy button for it.
    void ProveraTrenutnogItema(int item);
    /// "Check the state of" a hat, a shirt, a backpack.
    void ProveriStanjeSesira(int item) { evaluate(Wardrobe::Hats, item); }
    void ProveriStanjeMajica(int item) { evaluate(Wardrobe::Shirts, item); }
    void ProveriStanjeRanca(int item) { evaluate(Wardrobe::Backpacks, item); }
    /// "Buy the item" under the cursor, put it on or take it off.
    void KupiItem();
    void PreviewItem();
    /// "Clear the preview".
    void OcistiPreview();
    /// "Buy" one power-up or banana.
    void KupiDoubleCoins();
    void KupiMagnet();
    void KupiShield();
    void KupiBananu();

    static inline Ref<ShopManagerFull> ShopObject;
    /// "Shop initialized": the owned lists are built.
    static inline bool ShopInicijalizovan = false;
    /// "Shop open".
    static inline bool otvorenShop = false;
    /// "Active tab", a `Tab`, and the wardrobe's sub-tab, a `Category`.
    static inline int AktivanTab = Closed, AktivanCustomizationTab = Wardrobe::Hats;
    /// The hat, shirt and backpack under the cursor of their lists.
    static inline int AktivanItemSesir = 0, AktivanItemMajica = 0, AktivanItemRanac = 0;
    /// The worn hat, shirt and backpack.
    static inline int AktivanSesir = Wardrobe::none, AktivnaMajica = Wardrobe::none, AktivanRanac = Wardrobe::none;
    /// "Has ears", "has hair": as last shown on the hero.
    static inline bool ImaUsi = false, ImaKosu = false;
    /// "All things to wear": 1 for each owned item, else 0.
    static inline std::vector<int> SveStvariZaOblacenjeHats, SveStvariZaOblacenjeShirts, SveStvariZaOblacenjeBackPack;
    /// "Number of unlocked" hats, shirts and backpacks: really the highest unlocked index.
    static inline int BrojOtkljucanihKapa = 0, BrojOtkljucanihMajici = 0, BrojOtkljucanihRanceva = 0;
    /// The "old" ones, as stored before the last read. Items between the two are new.
    static inline int StariBrojOtkljucanihKapa = 0, StariBrojOtkljucanihMajici = 0, StariBrojOtkljucanihRanceva = 0;
    /// A `ButtonState`, of the item last evaluated.
    static inline int BuyButtonState = Buy;
    /// That item is not owned.
    static inline bool PreviewState = false;
    /// "Khaki colour" of a sub-tab that is not open, and "discount colour" of a price.
    static inline const Color KakiBoja{0.97255f, 0.79216f, 0.40784f, 1}, PopustBoja{0.11373f, 0.82353f, 0.38039f, 1};

    /// Whether hats hide the ears and the hair.
    bool EarsAndHairCustomization = false;
    /// The cards, in item order.
    std::vector<Ref<Object>> HatsObjects, ShirtsObjects, BackPacksObjects, PowerUpsObjects;
    std::vector<Color> TShirtColors;
    /// The prices to pay, by item; "" for an item without one.
    std::vector<std::string> CoinsHats, CoinsShirts, CoinsBackPacks, CoinsPowerUps;
    /// "Banana price": what the catalogue asks for a banana; "" until a sound catalogue was read.
    std::string cenaBanana;

private:
    /// One category's share of the fields, so that each rule is written once.
    struct Shelf {
        Category category;
        /// Its word in the catalogue and in its cards' names, its list and its sub-tab's button.
        const char *word, *listName, *buttonName;
        /// The hero's yaw while it is open.
        float turn;
        void (*setListOn)(bool);
        SwipeControl* control;
        std::vector<Ref<Object>>& cards;
        std::vector<std::string>&names, &prices, &discounts;
        std::vector<int>&owned, &unlocked;
        std::string &ownedText, &ownedMirror;
        int &count, &selected, &evaluated, &worn, &wornMirror, &triedOn, &highestUnlocked, &oldHighestUnlocked;
        bool& hasNew;

        bool has(int item) const { return item >= 0 && item < count; }
        bool owns(int item) const { return item >= 0 && item < std::ssize(owned) && owned[item]; }
        bool isUnlocked(int item) const { return item >= 0 && item < std::ssize(unlocked) && unlocked[item]; }
        bool isNew(int item) const { return item > oldHighestUnlocked && item <= highestUnlocked; }
    };

    /// Values of an evaluated or selected index that name no item.
    static constexpr int notEvaluated = 999, noSelection = 998;

    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onApplicationQuit() override { storeUnlocked(); }

    Shelf shelf(int category);
    Shelf openShelf() { return shelf(AktivanCustomizationTab); }
    Object& list(const Shelf& shelf) const;
    void own(const Shelf& shelf, int item);

    Object& model() const;
    /// Shows that item of the category on the hero, and no other.
    void show(Category category, int item);
    void shapeWings(bool seated);
    void wear(const Shelf& shelf, int item);
    void storeOutfit();
    void placeHero(bool onPodium);

    void unlockItems();
    Wardrobe::Indices storedUnlocked() const;
    void storeUnlocked();
    void readWardrobe(const Shelf& shelf, std::span<const CatalogueEntry> entries);
    void readPowerUps(std::span<const CatalogueEntry> entries);
    void readBanana(const CatalogueEntry& entry);
    void refreshCard(const Shelf& shelf, int item);
    void showNewMarks();

    void leaveTab();
    void enterTab();
    void showSubTab(const Shelf& open);

    ButtonState stateOf(const Shelf& shelf, int item);
    void evaluate(Category category, int item);
    void evaluateAgain();
    bool pay(std::optional<int> price);
    void buyPowerUp(int index);
    void showPurchase(std::string_view counter);
    static bool wardrobeListOn();

    /// "Number of items in the shop", by category and in all.
    int BrojItemaShopHats = 0, BrojItemaShopShirts = 0, BrojItemaShopBackPack = 0, BrojItemaShop = 0;
    /// "Ears" and "hair" by hat: "1" where they stay in sight.
    std::vector<std::string> UsiHats, KosaHats;
    /// The hat, shirt and backpack being tried on.
    int PreviewSesir = Wardrobe::none, PreviewMajica = Wardrobe::none, PreviewRanac = Wardrobe::none;
    /// "Currently selected" hat, shirt and backpack: those the buy button was last set for.
    int TrenutniSelektovanSesir = notEvaluated, TrenutnoSelektovanaMajica = notEvaluated,
        TrenutnoSelektovanRanac = notEvaluated;
    /// "Names".
    std::vector<std::string> ImenaHats, ImenaShirts, ImenaBackPacks;
    /// "Discount" digits.
    std::vector<std::string> PopustHats, PopustShirts, PopustBackPacks;
    /// "Locked", though it holds 1 for each unlocked item.
    std::vector<int> ZakljucaniHats, ZakljucaniShirts, ZakljucaniBackPacks;
    /// "Percentage unlocked", as a fraction.
    float ProcenatOtkljucan = 0;
    /// "There are new" hats, shirts, backpacks.
    bool ImaNovihKapa = false, ImaNovihMajica = false, ImaNovihRanceva = false;
    /// "May open the next tab".
    bool mozeDaOtvoriSledeciTab = true;

    /// "Kuzo the monkey": the hero's holder.
    Ref<Object> MajmunKuzo;
    /// His "main scene position", and his place in the wardrobe.
    Vec3 MainScenaPozicija{0}, ShopCustomizationPozicija{0};
    Vec3 homeScale_{1};
    bool heroOnPodium_ = false;
    /// The buy button's text and picture.
    Ref<Object> ButtonShop, ButtonShopSprite;
    /// The banana's card, and the "wall footer" that holds the sub-tabs' buttons.
    Ref<Object> ShopBanana, ZidFooter;
    /// The screen's own button that leads to the wardrobe, if it has one, and the coin display.
    Ref<Object> Custumization, CoinsNumber;
    TapTracker presses_{{.scaled = {"NekiNaziv", "NekiNaziv1"}}};
};
