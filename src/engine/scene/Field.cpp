/*
 * Turns the text of attributes into typed values. Readers of compound values split the text and
 * hand the pieces to simpler readers, and text that does not fit throws an error at the field's
 * element. Paths to objects are resolved from the field's owner outwards, then among the top
 * objects.
 */
#include "engine/scene/Field.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"

namespace {

/// Reads up to four numbers into `numbers`, and says how many there were.
int readNumbers(const Field& field, std::array<float, 4>& numbers) {
    const std::vector<std::string_view> pieces = words(field.text, " ,");
    // The count is checked before anything is stored, so the four places cannot be overrun. Places
    // without a number keep what the caller put there.
    if (pieces.size() > numbers.size()) field.fail("fewer numbers");
    for (std::size_t i = 0; i < pieces.size(); ++i) read(Field{pieces[i], field.element}, numbers[i]);
    return static_cast<int>(pieces.size());
}

template <class T>
T orFail(const Field& field, std::optional<T> value, std::string_view expected) {
    if (!value) field.fail(expected);
    return *value;
}

}  // namespace

void Field::fail(std::string_view expected) const {
    element.fail(fmt::format("expected {}, not \"{}\"", expected, text));
}

Object& Field::object() const {
    // The search starts at the owner and climbs through its parents, so the nearest match wins.
    // Without an owner it goes straight to the top objects.
    for (const Object* scope = owner; scope; scope = scope->parent())
        if (Object* found = scope->findBelow(text)) return *found;

    // "../Name" from a top object means another top object.
    const std::string_view path = text.starts_with("../") ? text.substr(3) : text;
    // A path without a slash gets its own length here, so that "A" asks the top object A for the
    // empty path, while "A/B" asks it for "B".
    const std::size_t slash = std::min(path.find('/'), path.size());
    for (const Object* root : rootObjects()) {
        Object* found =
            root->name() == path.substr(0, slash) ? root->find(path.substr(std::min(slash + 1, path.size()))) : nullptr;
        if (found || (found = root->findBelow(path))) return *found;
    }
    fail("the path of an object");
}

// Items are trimmed and empty ones dropped, so a comma at the end does no harm. They view the same
// text as the field and must not outlive it.
std::vector<Field> Field::items(bool numbers) const {
    std::vector<Field> found;
    for (const std::string_view item : words(text, numbers ? ", " : ","))
        if (!trim(item).empty()) found.push_back({trim(item), element, owner});
    return found;
}

void read(const Field& field, bool& value) {
    // Only four spellings count; anything else throws rather than passing for false.
    value = field.text == "true" || field.text == "1";
    if (!value && field.text != "false" && field.text != "0") field.fail("true or false");
}

void read(const Field& field, int& value) { value = orFail(field, parseInt(field.text), "a whole number"); }
void read(const Field& field, float& value) { value = orFail(field, parseFloat(field.text), "a number"); }

void read(const Field& field, std::string& value) {
    value = field.text;
    // A backslash followed by the letter n becomes a real line break, so attributes can hold
    // several lines.
    for (std::size_t at = 0; (at = value.find("\\n", at)) != std::string::npos;) value.replace(at, 2, "\n");
}

void read(const Field& field, Vec2& value) {
    std::array<float, 4> n{};
    const int count = readNumbers(field, n);
    if (count < 1 || count > 2) field.fail("one or two numbers");
    // A single number serves for both parts: "2" gives 2 and 2, "2 3" gives 2 and 3.
    value = {n[0], n[count - 1]};
}

void read(const Field& field, Vec3& value) {
    std::array<float, 4> n{};
    switch (readNumbers(field, n)) {
        case 1: value = Vec3(n[0]); break;
        // Two numbers leave z as it was, so the value must be set before it is read into.
        case 2: value = {n[0], n[1], value.z}; break;
        case 3: value = {n[0], n[1], n[2]}; break;
        default: field.fail("one to three numbers");
    }
}

void read(const Field& field, Rect& value) {
    std::array<float, 4> n{};
    if (readNumbers(field, n) != 4) field.fail("four numbers");
    value = {{n[0], n[1]}, {n[2], n[3]}};
}

void read(const Field& field, Color& value) {
    const std::string_view text = field.text;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is checked first, and the conversion must reach the very end, so "#12g456" is
    // refused at the g.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        field.fail("#rrggbb or #rrggbbaa");
    // Six digits get a full alpha: "#ff8000" becomes ff8000ff, which gives 1, about 0.5, 0 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void read(const Field& field, LayerMask& value) { value = layerMask(field.text); }

void read(const Field& field, std::vector<Ref<Object>>& values) {
    values.clear();
    for (Field item : field.items(false)) {
        if (!item.text.ends_with("/*")) {
            values.emplace_back(item.object());
            continue;
        }
        item.text.remove_suffix(2);
        for (Object* child : item.object().children()) values.emplace_back(child);
    }
}

void read(const Field& field, Prefab& value) {
    // The old value is cleared so that no parameters of an earlier one remain.
    value = {};
    for (const std::string_view word : words(field.text)) {
        // Words with "=" are parameters, split at the first one, so "x=1=2" gives x the value
        // "1=2". Any other word is the path, and a later one replaces it. Text without a path is
        // accepted as an empty prefab.
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos)
            value.path = word;
        else
            value.parameters.push_back({std::string(word.substr(0, equals)), std::string(word.substr(equals + 1))});
    }
    if (!value.path.empty() && !value.exists()) field.fail("the path of a prefab");
}

// The result is the place in the list, from 0: for the names "left right", "right" gives 1. The
// order of names therefore has to match the numbers the caller expects.
int readChoice(const Field& field, std::string_view names) {
    const std::vector<std::string_view> choices = words(names);
    const auto found = std::find(choices.begin(), choices.end(), field.text);
    if (found == choices.end()) field.fail(fmt::format("one of {}", names));
    return static_cast<int>(found - choices.begin());
}
