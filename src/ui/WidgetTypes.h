/*
 * Offers the one call that enters the widget classes in a type table.
 */
#pragma once

class TypeTable;

void addWidgetTypes(TypeTable& types);
