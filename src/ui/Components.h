/*
 * Declares the function that registers the interface's component types.
 */
#pragma once

class TypeTable;

void addUiTypes(TypeTable& types);
