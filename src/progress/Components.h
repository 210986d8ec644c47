/*
 * Offers the one call that registers the progress components.
 */
#pragma once

class TypeTable;

void addProgressTypes(TypeTable& types);
