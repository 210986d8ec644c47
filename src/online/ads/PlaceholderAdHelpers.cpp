/*
 * Raises the Error behind each unbuilt request, with the name that type() gives.
 */
#include "online/ads/PlaceholderAdHelpers.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/Type.h"

void PlaceholderAdHelper::fail() const {
    throw Error(fmt::format("{} has no ads: it is not implemented", type().name));
}
