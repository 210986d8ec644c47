#include "ui/WidgetTypes.h"

#include "ui/CheckInternetConnection.h"
#include "ui/Pin.h"
#include "ui/Popup.h"
#include "ui/SwipeLists.h"
#include "ui/TextMeshEffects.h"

namespace {

template <class Holder>
void addList(TypeTable& types, const std::string& list) {
    types.add<Holder>("Obj" + list);
    types.add<typename Holder::Controller>("SwipeControl" + list);
}

}  // namespace

void addWidgetTypes(TypeTable& types) {
    types.add<CheckInternetConnection>("CheckInternetConnection");
    types.add<Pin>("Pin");
    types.add<Popup>("Popup");
    types.add<TextMeshEffects>("TextMeshEffects");

    addList<ObjCustomizationHats>(types, "CustomizationHats");
    addList<ObjCustomizationShirts>(types, "CustomizationShirts");
    addList<ObjCustomizationBackPacks>(types, "CustomizationBackPacks");
    addList<ObjCustomization>(types, "Customization");
    addList<ObjFreeCoins>(types, "FreeCoins");
    addList<ObjShop>(types, "Shop");
    addList<ObjPowerUps>(types, "PowerUps");
    addList<ObjLanguages>(types, "Languages");
    addList<ObjSettingsTabs>(types, "SettingsTabs");
    addList<ObjLeaderboard>(types, "Leaderboard");
}
