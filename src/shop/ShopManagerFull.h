#pragma once

#include "engine/core/Component.h"

/// The scene's shop and wardrobe.
class ShopManagerFull : public Component {
public:
    static inline Ref<ShopManagerFull> ShopObject;
    /// "Active customization tab": 1 hats, 2 shirts, 3 backpacks.
    static inline int AktivanCustomizationTab = 1;
    /// The selected hat, shirt and backpack.
    static inline int AktivanItemSesir = 0, AktivanItemMajica = 0, AktivanItemRanac = 0;

    void PreviewItem() {}
};
