/*
 * Registers the two online component types in a TypeTable, each under its class name.
 */
#include "online/Components.h"

#include "engine/scene/Type.h"
#include "online/FacebookManager.h"
#include "online/LocalSocialDialog.h"

void addOnlineTypes(TypeTable& types) {
    types.add<FacebookManager>("FacebookManager");
    types.add<LocalSocialDialog>("LocalSocialDialog");
}
