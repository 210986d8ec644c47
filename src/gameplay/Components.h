/*
 * Declares the one call that enters all three groups of gameplay types.
 */
#pragma once

class TypeTable;

void addGameplayTypes(TypeTable& types);
