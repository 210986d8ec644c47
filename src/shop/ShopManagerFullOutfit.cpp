// What the hero wears and tries on.

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "progress/StagesParser.h"
#include "shop/ShopManagerFull.h"
#include "ui/SceneIndex.h"

namespace {

constexpr const char* headBone = "ROOT/Hip/Spine/Chest/Neck/Head";
constexpr const char* spineBone = "ROOT/Hip/Spine";

struct Wings {
    int backpack;
    const char* name;
};
/// The angel's and the bat's.
constexpr std::array<Wings, 2> wings{{{0, "AndjeoskaKrila"}, {5, "SlepiMisKrila"}}};

// Items hang one level below a holder named after their index: item 5 is the first child of "5".
Object& itemOn(const Object& bone, int item) { return bone.at(std::to_string(item)).child(0); }

}  // namespace

Object& ShopManagerFull::model() const { return MajmunKuzo->at("PrinceGorilla"); }

// Changes only the model, plus ImaUsi and ImaKosu for hats; what counts as worn or tried on is up
// to the caller. Shirts share one mesh that is recoloured and retextured, while hats and backpacks
// are separate objects of which at most one is left active.
void ShopManagerFull::show(Category category, int item) {
    const Object& hero = model();
    if (category == Wardrobe::Shirts) {
        auto& shirt = hero.get<MeshRenderer>("custom_Majica");
        shirt.object().setActive(item != Wardrobe::none);
        if (item == Wardrobe::none) return;
        const std::string picture = fmt::format("Majice/Bg{}", item);
        shirt.texture = Sprite::exists(picture) ? Sprite::named(picture) : Sprite();
        shirt.color = TShirtColors.at(item);
        return;
    }
    const Object& bone = hero.at(category == Wardrobe::Hats ? headBone : spineBone);
    for (int each = 0; each < shelf(category).count; ++each) itemOn(bone, each).setActive(each == item);
    if (category == Wardrobe::Hats) {
        // Both stay visible without a hat, or when the hat's entry is "1". The flags are kept
        // because wear copies them into StagesParser.
        ImaUsi = item == Wardrobe::none || UsiHats.at(item) == "1";
        ImaKosu = item == Wardrobe::none || KosaHats.at(item) == "1";
        hero.at("Usi").setActive(ImaUsi);
        hero.at("Kosa").setActive(ImaKosu);
    }
}

// Outside the main menu the models stay as they are. For shapeWings(false), backpack 5 takes its
// model from "RefZaShop_SlepiMisKrila".
void ShopManagerFull::shapeWings(bool seated) {
    if (Scenes::index() != SceneIndex::mainMenu) return;
    for (const auto& [backpack, name] : wings) {
        const auto& shape = MajmunKuzo->get<MeshRenderer>(fmt::format("RefZa{}_{}", seated ? "Sedenje" : "Shop", name));
        itemOn(model().at(spineBone), backpack).get<MeshRenderer>().setModel(shape.model());
    }
}

// show must run before the hat branch, which copies the flags it has just computed. Trying on ends
// here too. Nothing is written to the store: callers follow up with storeOutfit, except at start,
// where the outfit came from there.
void ShopManagerFull::wear(const Shelf& shelf, int item) {
    shelf.worn = shelf.wornMirror = item;
    shelf.triedOn = Wardrobe::none;
    show(shelf.category, item);
    if (shelf.category == Wardrobe::Hats) {
        StagesParser::imaUsi = ImaUsi;
        StagesParser::imaKosu = ImaKosu;
    } else if (shelf.category == Wardrobe::Shirts) {
        StagesParser::bojaMajice = item == Wardrobe::none ? Color() : TShirtColors.at(item);
    }
}

void ShopManagerFull::storeOutfit() {
    store().setString(Wardrobe::outfitKey, Wardrobe::Indices{{AktivanSesir, AktivnaMajica, AktivanRanac}}.text());
    store().save();
}

// A stored index that the shelf does not have is worn as none.
void ShopManagerFull::ObuciMajmunaNaStartu() {
    auto outfit = Wardrobe::Indices::parse(store().getString(Wardrobe::outfitKey), Wardrobe::none);
    for (const Category category : Wardrobe::categories) {
        const Shelf items = shelf(category);
        wear(items, items.has(outfit[category]) ? outfit[category] : Wardrobe::none);
    }
    shapeWings(!otvorenShop);
}

void ShopManagerFull::OcistiMajmuna() {
    for (const Category category : Wardrobe::categories) wear(shelf(category), Wardrobe::none);
    storeOutfit();
    evaluateAgain();
}

void ShopManagerFull::PreviewItem() {
    const Shelf items = openShelf();
    if (!items.isUnlocked(items.selected)) return;
    items.triedOn = items.selected;
    show(items.category, items.selected);
    evaluateAgain();
}

// The exchange ends each try-on and tells whether there was one, so only those categories are put
// back to what is worn.
void ShopManagerFull::OcistiPreview() {
    for (const Category category : Wardrobe::categories)
        if (const Shelf items = shelf(category); std::exchange(items.triedOn, Wardrobe::none) != Wardrobe::none)
            show(category, items.worn);
    evaluateAgain();
}
