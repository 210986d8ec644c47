#pragma once

class Object;

// The spinner that covers a screen while it waits: child 0 of the scene's "Loading Buffer HOLDER". In a scene that has
// none these do nothing.

/// Shows it where the scene put it.
void showSpinner();
/// Moves it in front of a camera's object first.
void showSpinner(const Object& camera);
void hideSpinner();
bool spinnerShown();
