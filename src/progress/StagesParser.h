#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "progress/Levels.h"
#include "progress/Set.h"

struct Element;
class TextMesh;

/// The progress store: all that the player owns and has reached, and what screens hand to each other across scene
/// loads. Whoever changes a stored value stores it in the same step, which the functions of Progress.h do.
class StagesParser : public Component {
public:
    /// Fields: xmlName, rateLink.
    static void describe(Type<StagesParser>& type);
    static Ref<StagesParser> Instance() { return storedOrFound(instance); }

    /// Rebuilds every per-level and per-world number from `allLevels`. It opens no world.
    static void RecountTotalStars();
    /// Counts a coin display up or down by `kolicina` (the amount), and ends on `currentMoney`, which the caller
    /// changes. It runs on the caller: `start(StagesParser::moneyCounter(100, text))`.
    static Routine moneyCounter(int kolicina, Ref<TextMesh> moneyText, bool hasOutline = true);
    /// "Load the loading messages": appends the tips of the chosen language. See also `Progress::reloadTips`.
    static void UcitajLoadingPoruke();

    /// After a sign-in: adopts the cloud copy unless this device already holds that player's progress.
    void CompareScores();
    /// "The shop part of CompareScores".
    void ShopDeoIzCompareScores();
    /// "Erase the progress on logout".
    void ObrisiProgresNaLogOut();
    /// "Switch the loading spinner off".
    void UgasiLoading();

    // The older form of the worlds' stars, an XML document.
    void CallLoad() { start(LoadStages(), "LoadStages"); }
    void CallSave() { start(SaveStages(), "SaveStages"); }
    Routine LoadStages();
    Routine SaveStages();

    std::string xmlName = "StarsAndStages.xml";
    /// The difficulty tour, 1 to 3.
    int tour = 1;
    /// The page where the game is rated; empty when there is none.
    std::string rateLink;

    // Progress and worlds

    static inline Ref<StagesParser> instance;
    static inline bool stagesLoaded = false;
    /// The number of worlds.
    static inline int totalSets = 0;
    static inline std::vector<Set> SetsInGame;
    /// By level index; read one with `Progress::level`.
    static inline LevelEntries allLevels;
    /// Stars and best points per level, rebuilt by the recount.
    static inline std::array<int, levelCount> StarsPoNivoima{}, PointsPoNivoima{};
    /// The number of the highest open level.
    static inline int maxLevel = 1;
    /// "Highest level on the island": per world, the number (1 to 20) of the last level with a star, or 0.
    static inline std::array<int, worldCount> maxLevelNaOstrvu{};
    /// Stars to be had, and stars held.
    static inline int totalStars = 0, currentStarsNEW = 0;
    static inline std::array<bool, worldCount> unlockedWorlds{};
    /// Worlds whose opening the all-worlds screen has yet to show.
    static inline std::array<bool, worldCount> openedButNotPlayed{};
    static inline int lastUnlockedWorldIndex = 0;
    /// The level just won opened a world.
    static inline bool isJustOpened = false;
    /// "Not the required stars, back to the levels": the level just won opened no world.
    static inline bool NemaRequiredStars_VratiULevele = false;
    /// "Last unlocked level": the number (2 to 20) of the level that the last win opened, or 0.
    static inline int zadnjiOtkljucanNivo = 0;
    /// "Current level on the island": per world, the number (1 to 20) of the level where the hero stands.
    static inline std::array<int, worldCount> trenutniNivoNaOstrvu{1, 1, 1, 1, 1, 1};
    /// The text of the `BonusChests`.
    static inline std::string bonusLevels;
    /// Set when a level's result has been stored.
    static inline bool saving = false;

    // Between scenes

    /// The selected world and stage, and that level's number.
    static inline int currSetIndex = 0, currStageIndex = 0, currentLevel = 1;
    /// "Level to load": the `SceneIndex` that the loading scene opens.
    static inline int nivoZaUcitavanje = 0;
    static constexpr int randomTip = -1;
    /// The next loading screen's tip: 1, 2 and 3 are the tutorial's.
    static inline int loadingTip = randomTip;
    static inline int worldToFocus = 0;
    /// "Came back to all islands": the all-worlds screen is to open its own doors.
    static inline bool vratioSeNaSvaOstrva = false;
    /// The level in play is a bonus level; its chest's number (1 to 4) and object name.
    static inline bool bonusLevel = false;
    static inline int bonusID = 0;
    static inline std::string bonusName;
    /// "Extra check, left the bonus": a bonus level has just been left.
    static inline bool dodatnaProveraIzasaoIzBonusa = false;
    /// "The little monkey's position on the map" while a bonus level is played; zero for none.
    static inline Vec3 pozicijaMajmuncetaNaMapi{0};
    static inline bool bossStage = false;

    // Economy

    static inline int currentMoney = 0, currentBananas = 0, currentPoints = 0;
    static inline int powerup_doublecoins = 0, powerup_magnets = 0, powerup_shields = 0;
    /// Prices in coins, until the shop's catalogue replaces them.
    static inline int bananaCost = 2000, cost_magnet = 100, cost_doublecoins = 250, cost_shield = 500;
    /// Rewards in coins.
    static inline int LoginReward = 1000, InviteReward = 100, ShareReward = 100, likePageReward = 1000,
                      watchVideoReward = 2000;

    // Tutorial, outfit and cloud

    /// "Has watched the tutorial": its stage, from 0 (not played) to 3.
    static inline int odgledaoTutorial = 0;
    /// "Has ever opened the shop": 0 no, 1 yes, 2 the shop tutorial is due.
    static inline int otvaraoShopNekad = 0;
    /// "Head", "shirt", "back": the worn hat, shirt and backpack, or -1.
    static inline int glava = -1, majica = -1, ledja = -1;
    /// "Has ears", "has hair": the hat leaves them showing.
    static inline bool imaUsi = true, imaKosu = true;
    /// "Shirt colour".
    static inline Color bojaMajice;
    /// "All purchases" of hats, shirts and backpacks: "0#" or "1#" for each item.
    static inline std::string svekupovineGlava, svekupovineMajica, svekupovineLedja;

    enum CloudState { InStep, ChangedLocally, Uploaded, LoggingOut };
    /// A `CloudState`.
    static inline int ServerUpdate = InStep;
    static inline std::string lastLoggedUser;
    /// "Language changed": 1 once the player has picked one.
    static inline int jezikPromenjen = 0;
    /// The language before a cloud profile was read.
    static inline std::string languageBefore;
    /// "Dressed, signed in on another scene": the shop part of a cloud merge is still due.
    static inline bool obucenSeLogovaoNaDrugojSceni = false;
    /// The result of the probe at start-up.
    static inline bool internetOn = false;

    /// "Loading messages" not shown yet, and the "picture's number" of each.
    static inline std::vector<std::string> LoadingPoruke;
    static inline std::vector<int> RedniBrojSlike;

private:
    void onAwake() override;
    void buildWorlds();
    Routine probeConnection();
    /// Leaves `document` empty when it cannot be fetched.
    Routine readStarDocument(std::optional<Element>& document);
};
