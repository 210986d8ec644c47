#pragma once

#include "engine/core/Component.h"

/// A key, which only the older in-level manager counts.
class CollectKey : public Component {
public:
    static void describe(Type<CollectKey>& type);

    void onTriggerEnter(Collider2D& other) override;

private:
    void NotifyManager();
};
