/*
 * Declares the call that registers the map screens' component types.
 */
#pragma once

class TypeTable;

void addMapTypes(TypeTable& types);
