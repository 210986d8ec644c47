#pragma once

// The player's two sound switches, as every menu works them. Each stores its new state.

/// Also starts or stops the menu's music.
void toggleMusic();
void toggleSound();
