/*
 * Declares the call that enters the render components in a type table.
 */
#pragma once

class TypeTable;

void addRenderTypes(TypeTable& types);
