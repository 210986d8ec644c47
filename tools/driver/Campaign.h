#pragma once

class Driver;

/// From the main menu, plays on with taps alone and the autopilot for the runs, until level `last` (1 to 120) is won.
/// It prints a line for each level played.
void playCampaign(Driver& driver, int last);
