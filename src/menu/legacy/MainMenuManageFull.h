#pragma once

#include "menu/legacy/OlderMenu.h"

/// An older main menu, with a sliding leaderboard and a strip of flags that changes no texts. It acts on whatever lies
/// under a release.
class MainMenuManageFull : public OlderMenu {
public:
    static void describe(Type<MainMenuManageFull>& type);

    /// "Languages active": the strip of flags is open.
    static inline bool LanguagesAktivan = false;

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

    void release(const std::string& name);
    void toggleLeaderboard();
    void openFlags();
    void closeFlags();
    void slideFlags(std::string_view button, float step, float limit) const;
    void pickFlag(std::string_view name);
    void showFlag(int number, std::string_view pictured) const;
    static void logIn();
    /// "Show the flags" once their panel has opened.
    Routine PrikaziZastave();
    /// "Open the next level".
    Routine otvoriSledeciNivo();

    Ref<Object> LeaderBoard, Languages;
    /// "Current flag", the strip of "flags", and the "language text" with the current flag's label.
    Ref<Object> TrenutnaZastava, Zastave, TextJezik;
    /// "Leaderboard active": its panel is out.
    bool LeaderBoardAktivan = false;
};
