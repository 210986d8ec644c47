#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Element.h"

/// The text of one attribute, on its way into a value. A type becomes readable by an overload of `read`.
struct Field {
    std::string_view text;
    const Element& element;
    /// The object that references are resolved from; null outside scenes.
    Object* owner = nullptr;

    [[noreturn]] void fail(std::string_view expected) const;
    /// The nearest object with this path: below the owner, then below each of its ancestors, then anywhere.
    Object& object() const;
    /// The items of a list, separated by commas or, in a list of numbers, also by blanks.
    std::vector<Field> items(bool numbers) const;
};

void read(const Field& field, bool& value);
void read(const Field& field, int& value);
void read(const Field& field, float& value);
void read(const Field& field, std::string& value);
/// "x y", or one number for both.
void read(const Field& field, Vec2& value);
/// "x y z", "x y" (which keeps z), or one number for all three.
void read(const Field& field, Vec3& value);
/// "#rrggbb" or "#rrggbbaa".
void read(const Field& field, Color& value);
/// "left bottom right top".
void read(const Field& field, Rect& value);
void read(const Field& field, LayerMask& value);

template <class T>
void read(const Field& field, Ref<T>& value) {
    if (field.text.empty()) {
        value = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
        value = field.object();
    } else {
        value = field.object().tryGet<T>();
        if (!value) field.fail("an object with the right component");
    }
}

template <class T>
void read(const Field& field, std::vector<T>& values) {
    values.clear();
    for (const Field& item : field.items(std::is_arithmetic_v<T>)) read(item, values.emplace_back());
}

/// Paths separated by commas; "Parent/*" stands for all its children.
void read(const Field& field, std::vector<Ref<Object>>& values);

/// The position of the text among `names`, which are separated by blanks.
int readChoice(const Field& field, std::string_view names);

/// An attribute of any readable type, or `fallback` when it is absent.
template <class T>
T attribute(const Element& element, std::string_view name, T fallback) {
    if (const std::string* text = element.find(name)) read(Field{*text, element}, fallback);
    return fallback;
}
