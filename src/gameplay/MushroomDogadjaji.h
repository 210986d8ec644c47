#pragma once

#include "engine/core/Component.h"

class MonkeyController2D;

/// "Mushroom events": a mushroom that a hero in the air bounces on.
class MushroomDogadjaji : public Component {
public:
    /// "Type": "spring" or "henbane", the poisonous one.
    enum class Tip { Feder, Bunika };

    static void describe(Type<MushroomDogadjaji>& type);

    void onTriggerEnter(Collider2D& other) override;

    Tip tip = Tip::Feder;

private:
    void poison(MonkeyController2D& hero);
    Routine DelayAndBounce(Ref<MonkeyController2D> hero);
    /// "Switch the collider on again".
    void UkljuciColliderOpet();
};
