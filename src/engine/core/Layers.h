#pragma once

#include <cstdint>
#include <string_view>

// Layers and sorting layers are listed in assets/layers.xml. An unknown name is an error.

using Layer = int;

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0u}; }
    bool has(Layer layer) const { return (bits >> layer) & 1u; }
};

Layer layerNamed(std::string_view name);
/// From names separated by blanks, e.g. "Ground Platform"; "*" is every layer and "-Name" takes one away.
LayerMask layerMask(std::string_view names);
/// The layers whose colliders meet those of `layer`.
LayerMask layersMeeting(Layer layer);
/// Greater is drawn later.
int sortingLayerNamed(std::string_view name);
