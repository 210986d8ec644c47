#pragma once

#include "maps/MapScreen.h"

/// The all-worlds screen: six islands on a strip of sea, the closed ones under clouds.
class AllMapsManageFull : public MapScreen {
public:
    /// Fields: levo, desno.
    static void describe(Type<AllMapsManageFull>& type);
    AllMapsManageFull();

    /// Rebuilds the screen after a cloud merge.
    void RefreshScene();

    enum Modal { None, SigningIn };
    /// "Remove the popup": the `Modal` that the back key ends. The strip pans only while there is none.
    static inline int makniPopup = None;

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

    /// Applies the unlock rule again and fills the worlds' cards.
    void InitWorlds();
    void applyUnlockRule(int world);
    /// Only the first closed world says what else it takes to open it.
    void showCloudDetails();
    /// "Switch the islet off", and on: the part of a padlock sign that names the level to be won.
    void UgasiOstrvce(int world) { showSignDetails(world, false); }
    void UpaliOstrvce(int world) { showSignDetails(world, true); }
    void showSignDetails(int world, bool shown);
    /// "Write the number of levels".
    void IspisiBrojLevela(int world);
    /// "Animation of the island's clouds".
    Routine AnimacijaOblakaOstrvo(int world);
    void changeLanguage();

    void tap(const std::string& name);
    void openWorld(int world);
    void closeConnectionCheck();
    void backToMenu();
    void watchVideo();

    Object& card(int world) const;
    Object& clouds(int world) const;

    /// "Left" and "right": the ends of the strip.
    Ref<Object> levo, desno;
    Ref<Object> worlds_;
};
