/*
 * Enters the widget classes in a TypeTable. Plain components go in one by one under their class
 * names, while each swipe list goes through addList(), which enters a holder and its controller
 * together. A new widget needs both its header among the includes and a line in addWidgetTypes().
 */
#include "ui/WidgetTypes.h"

#include "ui/CheckInternetConnection.h"
#include "ui/OnScreenKeyboard.h"
#include "ui/Pin.h"
#include "ui/Popup.h"
#include "ui/SwipeLists.h"
#include "ui/TextMeshEffects.h"
#include "ui/TextMeshPlugin.h"
#include "ui/TextOutline.h"
#include "ui/legacy/ButtonsScript.h"
#include "ui/legacy/EscKeyDown.h"
#include "ui/legacy/FadeText.h"
#include "ui/legacy/GUIT_Button.h"
#include "ui/legacy/GUIText_Color.h"
#include "ui/legacy/HUDFPS.h"
#include "ui/legacy/ScreenElement.h"

namespace {

// Needs a holder class with a nested type Controller. For ObjShop and "Shop" it enters the holder
// as "ObjShop" and its controller as "SwipeControlShop".
template <class Holder>
void addList(TypeTable& types, const std::string& list) {
    types.add<Holder>("Obj" + list);
    types.add<typename Holder::Controller>("SwipeControl" + list);
}

}  // namespace

void addWidgetTypes(TypeTable& types) {
    types.add<CheckInternetConnection>("CheckInternetConnection");
    types.add<OnScreenKeyboard>("OnScreenKeyboard");
    types.add<Pin>("Pin");
    types.add<Popup>("Popup");
    types.add<TextMeshEffects>("TextMeshEffects");
    types.add<TextMeshPlugin>("TextMeshPlugin");
    types.add<TextOutline>("TextOutline");

    types.add<ButtonsScript>("ButtonsScript");
    types.add<EscKeyDown>("EscKeyDown");
    types.add<FadeText>("FadeText");
    types.add<GUIT_Button>("GUIT_Button");
    // No include is named after this class, nor after HUDFPS1 below.
    types.add<GUIT_Button_Simple>("GUIT_Button_Simple");
    types.add<GUIText_Color>("GUIText_Color");
    types.add<HUDFPS>("HUDFPS");
    types.add<HUDFPS1>("HUDFPS1");
    types.add<ScreenElement>("ScreenElement");

    // The strings are the class names without their "Obj", which addList() puts back in front.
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
