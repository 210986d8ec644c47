/*
 * Gives `SwipeListOf` what it asks of each list: a kind, a gate and a controller. On awake the
 * base clears the gate, on start it adds a controller if none is set and configures it, and on
 * each late update with the gate open it places the items and then calls `report`. Lists without a
 * `report` of their own only scroll. Use `setOn` to switch one, since the holder's gate and the
 * controller's are separate flags.
 */
#pragma once

#include "ui/SwipeList.h"

// The ten lists. Each has a class-wide gate, which its start-up hook clears: while it is false nothing is placed.

struct ObjCustomizationHats : SwipeListOf<ObjCustomizationHats, SwipeControlCustomizationHats> {
    // A wardrobe list takes drags that begin in the left half of the screen, holds its items at
    // `xPosReal`, and starts with its top item at rest.
    ObjCustomizationHats() : SwipeListOf(Kind::Wardrobe) {}
    // Returned by reference, because the base both tests and sets the flag through it.
    static bool& gate() { return CustomizationHats; }
    // Runs in every frame that places the items, not just when the choice changes. The 1 is this
    // list's sub-tab.
    void report() override { selectInShop(*swipeCtrl, 1); }

    static inline bool CustomizationHats = false;
    static inline Ref<SwipeControlCustomizationHats> swipeCtrl;
};

struct ObjCustomizationShirts : SwipeListOf<ObjCustomizationShirts, SwipeControlCustomizationShirts> {
    ObjCustomizationShirts() : SwipeListOf(Kind::Wardrobe) {}
    static bool& gate() { return CustomizationShirts; }
    // Reports as sub-tab 2, so the shop can ignore it while another one is open.
    void report() override { selectInShop(*swipeCtrl, 2); }

    static inline bool CustomizationShirts = false;
    static inline Ref<SwipeControlCustomizationShirts> swipeCtrl;
};

struct ObjCustomizationBackPacks : SwipeListOf<ObjCustomizationBackPacks, SwipeControlCustomizationBackPacks> {
    ObjCustomizationBackPacks() : SwipeListOf(Kind::Wardrobe) {}
    static bool& gate() { return CustomizationBackPacks; }
    // Sub-tab 3, which must stay different from the numbers of the other two wardrobe lists.
    void report() override { selectInShop(*swipeCtrl, 3); }

    static inline bool CustomizationBackPacks = false;
    static inline Ref<SwipeControlCustomizationBackPacks> swipeCtrl;
};

/// One list for the whole wardrobe, which no screen switches on.
struct ObjCustomization : SwipeListOf<ObjCustomization, SwipeControlCustomization> {
    // The template kind starts at index 0 and shifts items up to one unit left as they leave the
    // resting place.
    ObjCustomization() : SwipeListOf(Kind::Template) {}
    static bool& gate() { return Customization; }
    void report() override { storeInShop(*swipeCtrl); }

    static inline bool Customization = false;
    Ref<SwipeControlCustomization> swipeCtrl;
};

struct ObjFreeCoins : SwipeListOf<ObjFreeCoins, SwipeControlFreeCoins> {
    // A shop list takes drags across the whole screen and leaves each item's x as the scene set
    // it.
    ObjFreeCoins() : SwipeListOf(Kind::Shop) {}
    static bool& gate() { return FreeCoins; }

    static inline bool FreeCoins = false;
    Ref<SwipeControlFreeCoins> swipeCtrl;
};

struct ObjShop : SwipeListOf<ObjShop, SwipeControlShop> {
    ObjShop() : SwipeListOf(Kind::Shop) {}
    static bool& gate() { return Shop; }

    static inline bool Shop = false;
    Ref<SwipeControlShop> swipeCtrl;
};

struct ObjPowerUps : SwipeListOf<ObjPowerUps, SwipeControlPowerUps> {
    ObjPowerUps() : SwipeListOf(Kind::Shop) {}
    static bool& gate() { return PowerUps; }

    static inline bool PowerUps = false;
    Ref<SwipeControlPowerUps> swipeCtrl;
};

struct ObjLanguages : SwipeListOf<ObjLanguages, SwipeControlLanguages> {
    // A menu list keeps its heights in every scene, and starts with its second item at rest if it
    // has two or more.
    ObjLanguages() : SwipeListOf(Kind::Menu) {}
    static bool& gate() { return Languages; }

    static inline bool Languages = false;
    Ref<SwipeControlLanguages> swipeCtrl;
};

struct ObjSettingsTabs : SwipeListOf<ObjSettingsTabs, SwipeControlSettingsTabs> {
    // The column is 40 long instead of 115: three items would stand 20 apart.
    ObjSettingsTabs() : SwipeListOf(Kind::Menu, 40) {}
    static bool& gate() { return SettingsTabs; }

    static inline bool SettingsTabs = false;
    Ref<SwipeControlSettingsTabs> swipeCtrl;
};

struct ObjLeaderboard : SwipeListOf<ObjLeaderboard, SwipeControlLeaderboard> {
    // A length of 55 would put six items 11 apart.
    ObjLeaderboard() : SwipeListOf(Kind::Menu, 55) {}
    static bool& gate() { return Leaderboard; }

    static inline bool Leaderboard = false;
    static inline Ref<SwipeControlLeaderboard> swipeCtrl;
};
