#pragma once

#include <vector>

#include "engine/core/Component.h"

/// The type codes that the code gives a meaning to; docs/chunks.md lists them all.
namespace EntityType {

constexpr int flyingBaboon = 3, boomerangBaboon = 7, flyingGorilla = 10, spearGorilla = 14;
/// Enemies from `firstTrap` to `tnt` hold no baboons.
constexpr int firstTrap = 15, tnt = 18;
constexpr int barrel = 2, redDiamond = 5, blueDiamond = 6, greenDiamond = 7;

}  // namespace EntityType

/// An enemy group, prop, coin pattern or special item that the generator moves from its pool onto slots.
class EntityProperties : public Component {
public:
    static void describe(::Type<EntityProperties>& type);

    /// The entities of a pool, in order.
    static std::vector<EntityProperties*> in(const Object& pool);

    void placeOn(const Object& slot);

    int Type = 0;
    int minimumLevel = 1;
    /// "Probability": the chance in percent that it is placed once it has been chosen.
    int Verovatnoca = 100;
    /// "Scaling allowed": it is placed at one to two times its own size.
    bool DozvoljenoSkaliranje = false;
    Vec3 originalScale{1};
    /// "Most appearances" in a run, 0 for any number, and the "number of appearances" so far.
    int maxBrojPojavljivanja = 0, brojPojavljivanja = 0;
    /// "Free entity": it rests in its pool.
    bool slobodanEntitet = true;
    /// "Currently active": a border has passed the recycler since it was placed, and the next one frees it.
    bool trenutnoJeAktivan = false;
    /// "Instantiated" from a template: it is destroyed instead of freed.
    bool instanciran = false;

private:
    void onAwake() override { originalScale = object().localScale(); }
};
