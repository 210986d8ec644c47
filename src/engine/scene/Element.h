#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// An XML element that remembers where it was written.
struct Element {
    struct Attribute {
        std::string name, value;
    };

    /// `text` is the first run of text directly inside that is more than white space; `content` is all the text
    /// inside, that of the children and every blank included, with the markup removed.
    std::string name, text, content;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Throws an Error that names file and line when `xml` is not well formed.
    static Element parse(std::string_view xml, std::string file);

    /// One with no text, attributes or children, as if written at the same place.
    Element bare(std::string elementName) const;
    const std::string* find(std::string_view attribute) const;
    /// Fails when it is absent.
    const std::string& required(std::string_view attribute) const;
    void set(std::string_view attribute, std::string value);
    /// Fails on any attribute that is not among `names`, which are separated by blanks.
    void allowOnly(std::string_view names) const;
    /// Throws an Error that names file and line.
    [[noreturn]] void fail(std::string_view message) const;
};
