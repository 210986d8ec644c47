/*
 * Dresses a hero model from the choices held in StagesParser. `Kosa` and `Usi` are only ever
 * switched off here, the numbered items and the shirt only ever on, so a second call does not take
 * off what an earlier one put on.
 */
#include "gameplay/Outfit.h"

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "progress/StagesParser.h"

namespace {

constexpr int nothing = -1;

void showItem(const Object& model, std::string_view slots, int number) {
    // Slots "ROOT/Hip/Spine" with number 4 give the path "ROOT/Hip/Spine/4", whose first child is
    // switched on.
    if (number != nothing) model.at(fmt::format("{}/{}", slots, number)).child(0).setActive(true);
}

}  // namespace

void wearOutfit(const Object& model) {
    if (!StagesParser::imaKosu) model.at("Kosa").setActive(false);
    if (!StagesParser::imaUsi) model.at("Usi").setActive(false);
    showItem(model, "ROOT/Hip/Spine/Chest/Neck/Head", StagesParser::glava);
    showItem(model, "ROOT/Hip/Spine", StagesParser::ledja);
    if (StagesParser::majica == nothing) return;
    auto& shirt = model.get<MeshRenderer>("custom_Majica");
    shirt.object().setActive(true);
    shirt.texture = Sprite::named(fmt::format("Majice/Bg{}", StagesParser::majica));
    shirt.color = StagesParser::bojaMajice;
}
