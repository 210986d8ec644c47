#pragma once

#include "engine/core/Component.h"

/// The "destroyer": a trigger at the left edge of the view. Each chunk that passes it is freed with its entities, and
/// the generator is asked for the next.
class UnistiteljEvents : public Component {
public:
    void onTriggerEnter(Collider2D& other) override;

    /// "Currently in use": ages every entity, so that the next border frees it.
    void TrenutnoSeKoristi();

private:
    void onStart() override;
    /// "Return to the pool".
    Routine vratiNazadUPool(Ref<Collider2D> border);

    Ref<Object> enemyPool, environmentPool, coinsPool, specialPool;
    bool startPassed = false;
};
