#pragma once

class Object;

/// Puts what the player has chosen in the wardrobe on a hero model that wears nothing yet.
void wearOutfit(const Object& model);
