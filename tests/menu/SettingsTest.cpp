/*
 * Resets the progress of a signed-in player and checks that the spinner appears, then goes, both
 * without a connection and when the cloud refuses. A shared helper boots, signs in and taps
 * through the reset, and each test then looks at the spinner and the connection popup.
 */
#include <nlohmann/json.hpp>

#include "online/FacebookManager.h"
#include "online/Online.h"
#include "support/EngineTest.h"
#include "ui/CheckInternetConnection.h"
#include "ui/Spinner.h"

// A signed-in player's reset waits under the spinner for the cloud, and the spinner goes whatever the cloud answers.
class ResetTest : public EngineTest {
protected:
    // The extra script line may be empty and needs no line break of its own.
    void resetSignedIn(const std::string& setUp) {
        script(setUp + "\nset int VecPokrenuto 1\nset text AllLevels 1#3#10_2#2#20_3#0#0\nboot\nuntil scene 1");
        signIn();
        script("tap ButtonSettings\nwait 1.1\ntap \"4 Reset Progres\"\ntap Button_ResetYES");
        // Read straight after the tap, because the half second waited below is enough for the
        // spinner to go.
        shownAtFirst = spinnerShown();
        script("expect key AllLevels 1#0#0_2#-1#0_*\nwait 0.5");
        // The flag is static and would outlast this test.
        FacebookManager::Ulogovan = false;
    }

    /// A profile of this machine, signed in as the social manager would.
    void signIn() {
        platform::SocialNetwork& social = Online::social();
        const platform::SocialCall made = social.createProfile("Resetter");
        ASSERT_TRUE(driver.runUntil([&] { return made->done; }, 1)) << made->error;
        // The newest profile is taken from the end of the list, so it must have been created
        // before this point.
        const platform::SocialCall in = social.logIn(social.profiles().back().id);
        ASSERT_TRUE(driver.runUntil([&] { return in->done; }, 1)) << in->error;
        FacebookManager::Ulogovan = true;
    }

    bool shownAtFirst = false;
};

TEST_F(ResetTest, WithoutAConnectionTheSpinnerMakesWayForThePopup) {
    resetSignedIn("config probe_url http://127.0.0.1:1/");
    EXPECT_TRUE(shownAtFirst);
    EXPECT_FALSE(spinnerShown());
    EXPECT_TRUE(CheckInternetConnection::Instance()->otvorenPopup);
}

TEST_F(ResetTest, ACloudThatRefusesTheResetStillTakesTheSpinnerAway) {
    resetSignedIn("");
    EXPECT_FALSE(spinnerShown());
    // A refusal is not a lost connection, so the popup must stay closed.
    EXPECT_FALSE(CheckInternetConnection::Instance()->otvorenPopup);
}
