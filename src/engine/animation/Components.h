/*
 * Declares the call that adds the animation components to a TypeTable.
 */
#pragma once

class TypeTable;

void addAnimationTypes(TypeTable& types);
