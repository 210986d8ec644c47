/*
 * Registers the ad layer's components with the engine's type table, each under a text name. The
 * managers, the screen components and the network adapters all go through this one function.
 */
#include "online/ads/Components.h"

#include "engine/scene/Type.h"
#include "online/ads/AdCard.h"
#include "online/ads/AdComponents.h"
#include "online/ads/AdManager.h"
#include "online/ads/EventManager.h"
#include "online/ads/GoogleAdHelper.h"
#include "online/ads/HuaweiADHelper.h"
#include "online/ads/PlaceholderAdHelpers.h"
#include "online/ads/ShareItADHelper.h"
#include "online/ads/TencentADHelper.h"
#include "online/ads/TopOnADHelper.h"
#include "online/ads/TrassionADHelper.h"

void addAdTypes(TypeTable& types) {
    // The names leave out the namespace, so classes from adSdk and from the global namespace share
    // one set of names and must not clash. A new adapter needs its header above and a line here.
    types.add<adSdk::AdManager>("AdManager");
    types.add<adSdk::EventManager>("EventManager");
    types.add<AdCard>("AdCard");
    types.add<adSdk::ADComponent>("ADComponent");
    types.add<adSdk::StatComponent>("StatComponent");
    types.add<adSdk::AjustBannerRect>("AjustBannerRect");
    types.add<adSdk::ButtonOnInvokeEvent>("ButtonOnInvokeEvent");
    types.add<adSdk::CommonDialog>("CommonDialog");
    types.add<GoogleAdHelper>("GoogleAdHelper");
    types.add<adSdk::HuaweiADHelper>("HuaweiADHelper");
    types.add<adSdk::ShareItADHelper>("ShareItADHelper");
    types.add<TencentADHelper>("TencentADHelper");
    types.add<TopOnADHelper>("TopOnADHelper");
    types.add<TrassionADHelper>("TrassionADHelper");
    types.add<PelmoADHelper>("PelmoADHelper");
    types.add<FacebookADHelper>("FacebookADHelper");
}
