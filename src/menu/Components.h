/*
 * Declares the function that registers the menu's component types.
 */
#pragma once

class TypeTable;

void addMenuTypes(TypeTable& types);
