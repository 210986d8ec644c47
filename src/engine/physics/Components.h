/*
 * Lets a caller register the 2D physics components without including their headers.
 */
#pragma once

class TypeTable;

void addPhysicsTypes(TypeTable& types);
