#pragma once

#include <string_view>

#include "engine/scene/Element.h"
#include "engine/scene/Expression.h"

/// A document with its parameters, expressions, repetition, uses and short forms worked out (see docs/scenes.md), so
/// that only plain elements are left. `arguments` replace the defaults on its root.
Element expand(const Element& document, const Scope& arguments = {});

/// The parsed, unexpanded asset file; each is read once.
const Element& sourceDocument(std::string_view path);

/// Component elements are the capitalised ones.
bool isComponent(const Element& element);
