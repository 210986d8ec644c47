/*
 * Declares the registration of the online types; a forward-declared TypeTable suffices here.
 */
#pragma once

class TypeTable;

void addOnlineTypes(TypeTable& types);
