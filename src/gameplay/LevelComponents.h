/*
 * Declares the registration function; a reference parameter needs only the forward declaration.
 */
#pragma once

class TypeTable;

void addLevelTypes(TypeTable& types);
