/*
 * Turns XML text into a tree of elements that own their strings and share one file name, so that
 * later stages can report where a mistake was written. A converter walks the parsed nodes depth
 * first and finds each line by counting line breaks up to the node's offset. Lookups on the
 * finished tree are linear and take the first match, and errors end in one function that throws
 * with file and line.
 */
#include "engine/scene/Element.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

/// Converts nodes in document order, counting lines as it goes.
class Converter {
public:
    Converter(std::string_view xml, std::string file)
        : xml_(xml), file_(std::make_shared<const std::string>(std::move(file))) {}

    Element placeAt(std::ptrdiff_t offset) {
        const auto end = std::clamp<std::ptrdiff_t>(offset, counted_, std::ssize(xml_));
        line_ += static_cast<int>(std::count(xml_.begin() + counted_, xml_.begin() + end, '\n'));
        counted_ = end;
        Element element;
        element.file = file_;
        element.line = line_;
        return element;
    }

    Element convert(pugi::xml_node node) {
        // The place is taken before the children are converted, because the count cannot go back.
        Element element = placeAt(node.offset_debug());
        element.name = node.name();
        element.text = firstText(node);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // The parser lets a repeated attribute through, and a lookup would silently take the
            // first one.
            if (element.find(attribute.name())) element.fail(fmt::format("\"{}\" is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        // Text and children are joined in document order: "a<b>c</b>d" gives the content "acd" but
        // the text "a".
        for (const pugi::xml_node child : node.children()) {
            if (isText(child)) element.content += child.value();
            if (child.type() != pugi::node_element) continue;
            element.children.push_back(convert(child));
            element.content += element.children.back().content;
        }
        return element;
    }

private:
    /// White space between elements only lays the file out; anywhere else it is the text's own.
    static std::string firstText(pugi::xml_node node) {
        for (const pugi::xml_node child : node.children())
            if (isText(child) && !blank(child.value())) return child.value();
        return {};
    }
    static bool isText(pugi::xml_node node) {
        return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
    }
    static bool blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

    std::string_view xml_;
    std::shared_ptr<const std::string> file_;
    std::ptrdiff_t counted_ = 0;
    int line_ = 1;
};

}  // namespace

Element Element::parse(std::string_view xml, std::string file) {
    Converter converter(xml, std::move(file));
    pugi::xml_document document;
    // By default pugixml drops text nodes that are only white space; the extra flag keeps them,
    // since content includes every blank.
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) converter.placeAt(result.offset).fail(result.description());
    // The converter only views the XML, but elements copy their strings, so the tree outlives both
    // the buffer and the parsed document.
    return converter.convert(document.document_element());
}

Element Element::bare(std::string elementName) const {
    return {.name = std::move(elementName),
            .text = {},
            .content = {},
            .attributes = {},
            .children = {},
            .file = file,
            .line = line};
}

// The pointer leads into the attribute list, so adding an attribute may invalidate it.
const std::string* Element::find(std::string_view attribute) const {
    for (const Attribute& candidate : attributes)
        if (candidate.name == attribute) return &candidate.value;
    return nullptr;
}

const std::string& Element::required(std::string_view attribute) const {
    if (const std::string* value = find(attribute)) return *value;
    fail(fmt::format("<{}> needs \"{}\"", name, attribute));
}

void Element::set(std::string_view attribute, std::string value) {
    // Overwriting in place keeps the order of attributes and the rule that a name occurs once.
    for (Attribute& candidate : attributes) {
        if (candidate.name != attribute) continue;
        candidate.value = std::move(value);
        return;
    }
    attributes.push_back({std::string(attribute), std::move(value)});
}

void Element::allowOnly(std::string_view names) const {
    const std::vector<std::string_view> allowed = words(names);
    for (const Attribute& attribute : attributes)
        if (std::find(allowed.begin(), allowed.end(), attribute.name) == allowed.end())
            fail(fmt::format("<{}> has no \"{}\"", name, attribute.name));
}

void Element::fail(std::string_view message) const {
    // An element that did not come from parsed text may have no file, which is shown as "?".
    throw Error(fmt::format("{}:{}: {}", file ? *file : "?", line, message));
}
