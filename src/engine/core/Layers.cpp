/*
 * Reads the layer names and sorting layers of layers.xml into a table held as a service, and
 * answers lookups by name from it. A name's position in its list is its number, and for layers
 * also its bit in a LayerMask.
 */
#include "engine/core/Layers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"

namespace {

int positionOf(const std::vector<std::string>& names, std::string_view name, std::string_view kind) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) throw Error(fmt::format("there is no {} \"{}\"", kind, name));
    return static_cast<int>(found - names.begin());
}

struct LayerTable : Service {
    LayerTable() {
        std::vector<std::string> wishes;
        for (const Element& element : Resources::expanded("layers.xml").children) {
            (element.name == "layer" ? layers : sortingLayers).push_back(element.required("name"));
            if (element.name == "layer") wishes.push_back(element.find("meets") ? element.required("meets") : "*");
        }
        // Done after the loop, because a layer may name one that is listed further down.
        for (const std::string& wish : wishes) meets.push_back(mask(wish));
        const auto count = static_cast<Layer>(layers.size());
        // Two layers meet only if both wish it. If layer 0 wishes "*" and layer 1 wishes only
        // itself, 1 lacks 0, and so bit 1 is cleared in the mask of 0.
        for (Layer a = 0; a < count; ++a)
            for (Layer b = 0; b < count; ++b)
                if (!meets[a].has(b)) meets[b].bits &= ~(1u << a);
        defaultSortingLayer = positionOf(sortingLayers, "Default", "sorting layer");
    }

    LayerMask mask(std::string_view names) const {
        LayerMask result;
        // The words apply from left to right: "* -Ground" is all but Ground, while in "-Ground *"
        // the star brings it back.
        for (const std::string_view name : words(names, " ,")) {
            if (name == "*")
                result = LayerMask::all();
            else if (name.starts_with('-'))
                result.bits &= ~(1u << positionOf(layers, name.substr(1), "layer"));
            else
                result.bits |= 1u << positionOf(layers, name, "layer");
        }
        return result;
    }

    std::vector<std::string> layers, sortingLayers;
    std::vector<LayerMask> meets;
    int defaultSortingLayer = 0;
};

}  // namespace

Layer layerNamed(std::string_view name) { return positionOf(service<LayerTable>().layers, name, "layer"); }
LayerMask layerMask(std::string_view names) { return service<LayerTable>().mask(names); }
LayerMask layersMeeting(Layer layer) { return service<LayerTable>().meets.at(layer); }

int sortingLayerNamed(std::string_view name) {
    const LayerTable& table = service<LayerTable>();
    // Counted from "Default", which is 0: in the list Back, Default, Front, Back is -1 and Front
    // is 1.
    return positionOf(table.sortingLayers, name, "sorting layer") - table.defaultSortingLayer;
}
