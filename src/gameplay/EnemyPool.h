#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"

/// Hands out the children of its object at random.
class EnemyPool : public Component {
public:
    static inline int AvailableEnemies = 0;

    /// Null when there are none.
    Object* getEnemy() const {
        return AvailableEnemies > 0 ? &object().child(gameRandom().range(0, AvailableEnemies)) : nullptr;
    }

private:
    void onStart() override { AvailableEnemies = object().childCount(); }
};
