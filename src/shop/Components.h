/*
 * Declares the call that sets up the shop's types and hooks.
 */
#pragma once

class TypeTable;

void addShopTypes(TypeTable& types);
