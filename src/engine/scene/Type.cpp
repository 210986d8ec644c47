/*
 * Stores what component types declare, finds it by name, and converts the loosely typed arguments
 * of by-name calls. Fields and methods stay in order of declaration and are searched from the
 * back. The type table is sorted by name for binary search, while a lookup by type id walks
 * through it.
 */
#include "engine/scene/Type.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

/// The last entry wins, so a type may redeclare what its base declares.
template <class Value>
const Value* lookUp(const std::vector<std::pair<std::string, Value>>& entries, std::string_view name) {
    // The result points into the vector, so it holds only until another entry is added.
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& e) { return e.first == name; });
    return found == entries.rend() ? nullptr : &found->second;
}

// Gives the first type whose name is not less than the wanted one: either the type itself or the
// place where inserting it keeps the order.
auto placeOf(const std::vector<std::unique_ptr<ComponentType>>& types, std::string_view name) {
    return std::lower_bound(types.begin(), types.end(), name,
                            [](const auto& type, std::string_view wanted) { return type->name < wanted; });
}

}  // namespace

void ComponentType::addField(std::string_view field, Reader reader) { fields_.emplace_back(field, std::move(reader)); }
void ComponentType::addMethod(std::string_view method, Method call) { methods_.emplace_back(method, std::move(call)); }
const ComponentType::Reader* ComponentType::findField(std::string_view field) const { return lookUp(fields_, field); }
const ComponentType::Method* ComponentType::findMethod(std::string_view method) const {
    return lookUp(methods_, method);
}

void convert(const Argument& argument, float& value) {
    std::optional<float> number;
    if (const auto* whole = std::get_if<int>(&argument)) number = static_cast<float>(*whole);
    if (const auto* real = std::get_if<float>(&argument)) number = *real;
    if (const auto* text = std::get_if<std::string>(&argument)) number = parseFloat(*text);
    if (!number) throw Error("the method needs a number");
    value = *number;
}

void convert(const Argument& argument, int& value) {
    // A whole number skips the detour through float, which would turn 16777217 into 16777216.
    // Other arguments take it and are cut toward zero, so 2.9 gives 2.
    if (const auto* whole = std::get_if<int>(&argument)) {
        value = *whole;
        return;
    }
    float number = 0;
    convert(argument, number);
    value = static_cast<int>(number);
}

void convert(const Argument& argument, bool& value) {
    const auto* text = std::get_if<std::string>(&argument);
    // Without a text only the int 1 is true. A float 1 is not, because variants are equal only
    // when they hold the same alternative.
    value = text ? *text == "true" || *text == "1" : argument == Argument(1);
}

void convert(const Argument& argument, std::string& value) {
    const auto* text = std::get_if<std::string>(&argument);
    if (!text) throw Error("the method needs a text");
    value = *text;
}

ComponentType& TypeTable::enter(std::string name, const std::type_info& id) {
    if (find(name)) throw Error(fmt::format("there are two component types \"{}\"", name));
    // The place is searched before the name is moved into the new type. Until that is done the
    // entry has an empty name, so no lookup may come between. The reference stays valid when later
    // insertions shift the vector, since the types are held by pointer.
    ComponentType& type = **types_.insert(placeOf(types_, name), std::make_unique<ComponentType>());
    type.name = std::move(name);
    type.id = &id;
    return type;
}

const ComponentType* TypeTable::find(std::string_view name) const {
    const auto found = placeOf(types_, name);
    return found != types_.end() && (*found)->name == name ? found->get() : nullptr;
}

const ComponentType* TypeTable::find(const std::type_info& id) const {
    for (const auto& type : types_)
        if (*type->id == id) return type.get();
    return nullptr;
}
