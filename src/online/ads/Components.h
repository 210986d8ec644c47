/*
 * Declares the ad components' registration; a forward declaration suffices for the reference.
 */
#pragma once

class TypeTable;

void addAdTypes(TypeTable& types);
