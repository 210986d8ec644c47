#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Element.h"

/// The named values that an element can use; later ones hide earlier ones.
using Scope = std::vector<Element::Attribute>;

/// `text` with each {expression} replaced by its value. Errors name the place of `where`.
std::string substitute(const std::string& text, const Scope& scope, const Element& where);

/// Everything but "", "0" and "false".
bool isTrue(std::string_view text);
