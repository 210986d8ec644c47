/*
 * Drives sign-in, upload, log-out, page likes and single-field requests from the game's menu, with
 * the online services replaced by wrappers that can spoil a numbered request. The fixture puts
 * Leo's records in the cloud and boots a device that has progress of its own; a test then adds
 * what it needs, signs Mia in and lets the engine run until nothing is outstanding. Preparation
 * and checks talk to the inner services directly, so the fault plan neither counts nor spoils
 * them. The table at the end runs the main flows again with their requests spoilt one at a time.
 */
#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Runtime.h"
#include "engine/text/TextMesh.h"
#include "online/CloudRecords.h"
#include "online/FacebookManager.h"
#include "online/FaultyServices.h"
#include "online/Online.h"
#include "platform/Files.h"
#include "progress/Progress.h"
#include "shop/ShopManagerFull.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "ui/CheckInternetConnection.h"
#include "ui/LanguageManager.h"
#include "ui/Spinner.h"

namespace {

using nlohmann::json;
using support::Fault;
using Social = FacebookManager;
using namespace CloudRecords;

/// The game at its menu, with a network of two profiles, the player Mia and her friend Leo, whose records are in the
/// cloud.
class OnlineTest : public EngineTest {
protected:
    OnlineTest() {
        auto socialOwned = std::make_unique<support::FaultySocial>(plan);
        auto cloudOwned = std::make_unique<support::FaultyCloud>(plan, cloudFile);
        // The plain pointers are taken before ownership passes to Online, and hold only while
        // Online keeps these two services.
        social = socialOwned.get(), cloud = cloudOwned.get();
        Online::use(std::move(socialOwned), std::move(cloudOwned));
        mia = makeProfile("Mia");
        leo = makeProfile("Leo");
        // Leo has won the first level with 700 points, and the second stands at 0 stars, which
        // agrees with his highest level of 2. The remaining levels hold -1.
        std::vector<int> scores(levelCount, 0), stars(levelCount, -1);
        scores[0] = 700, stars[0] = 2, stars[1] = 0;
        add(userClass, newUser(leo, "Leo", 40));
        add(levelsClass, {{idField, leo},
                          {"LevelScore", scores},
                          {"NumOfStars", stars},
                          {"MaxLevel", 2},
                          {"BonusLevels", "-1#-1#-1#-1"}});
        // The keys are set before the boot so that the game starts from them. An entry of
        // AllLevels is level, stars and points: "1#3#900" gives Progress::level(0) 3 stars and 900
        // points, since levels are counted from 0 in the code.
        script(R"(set int VecPokrenuto 1
                  set int TotalMoney 500
                  set text AllLevels 1#3#900_2#1#400_3#0#0
                  boot
                  wait 1)");
    }

    // The reply is read only after a poll of the inner network, which fills it in. Profiles are
    // listed in the order they are made, which the dialog test relies on.
    std::string makeProfile(const std::string& name) {
        const auto made = social->inner.createProfile(name);
        social->inner.poll();
        return json::parse(made->body)["id"];
    }

    void add(const char* className, const json& fields) {
        cloud->inner.create(className, fields);
        cloud->inner.poll();
    }

    // Asks for up to five records, not one, so that a duplicate made by a sign-in shows in the
    // size.
    std::vector<json> records(const char* className, const std::string& id) {
        const auto found = cloud->inner.find(className, idField, id, 5);
        cloud->inner.poll();
        return found->objects;
    }

    /// Mia's record of a class; null when she has none.
    json own(const char* className) {
        const auto found = records(className, mia);
        // The caller gets a copy, so changing it leaves the cloud's record as it was; a test that
        // wants to change the record calls update().
        return found.empty() ? json() : found[0];
    }

    /// Mia as a returning player: her cloud copy has 3000 coins and five won levels.
    void giveMiaACloudCopy() {
        // The values differ from the device's 500 coins, 900 points and 1 star, so a check can
        // tell which side won. Five levels are won and the sixth stands at 0 stars, hence a
        // highest level of 6.
        std::vector<int> scores(levelCount, 0), stars(levelCount, -1);
        for (int level = 0; level < 5; ++level) scores[level] = 1000, stars[level] = 3;
        stars[5] = 0;
        add(userClass, newUser(mia, "Mia", 3000));
        add(levelsClass, {{idField, mia},
                          {"LevelScore", scores},
                          {"NumOfStars", stars},
                          {"MaxLevel", 6},
                          {"BonusLevels", "0#-1#-1#-1"}});
    }

    // Goes past the dialog: the profile is logged in on the inner network, uncounted, and the
    // callback is called as if the dialog had succeeded. The requests that follow from it do go
    // through the fault plan, so the first of them is number 1 on a fresh plan.
    void signIn() {
        social->inner.logIn(mia);
        social->inner.poll();
        Social::MestoPozivanjaLogina = Social::MainMenu;
        Social::FacebookObject->LoginCallback(true);
        settle();
    }

    /// Runs until every answer is in or has been given up.
    void settle() {
        // The limit ends the wait even if something is still out. The steps after it let the game
        // act on the last answers before a test looks at the result.
        driver.runUntil([] { return !Online::busy(); }, 30);
        step(30);
    }

    // The network's state alone is not enough: a sign-in that was broken off must leave Logovan at
    // 0, so both are asked.
    bool signedIn() const { return Social::isLoggedIn() && store().getInt("Logovan", 0) == 1; }

    support::TempFolder folder;
    // Built from `folder`, which must therefore be declared before it. Both, and `plan`, are ready
    // before the constructor body hands them to the services.
    const std::string cloudFile = folder / "cloud.json";
    std::shared_ptr<support::FaultPlan> plan = std::make_shared<support::FaultPlan>();
    support::FaultySocial* social = nullptr;
    support::FaultyCloud* cloud = nullptr;
    std::string mia, leo;
};

// With no record of Mia in the cloud, the sign-in pays 1000 on top of the device's 500 and makes
// her records from the device's progress.
TEST_F(OnlineTest, TheFirstSignInPaysOnceAndKeepsTheDevicesProgress) {
    signIn();
    ASSERT_TRUE(signedIn());
    EXPECT_EQ(StagesParser::currentMoney, 1500);
    EXPECT_EQ(own(userClass)["Coins"], 1500);
    // The new record wears nothing yet: the next upload takes the outfit up.
    EXPECT_EQ(StagesParser::ServerUpdate, StagesParser::ChangedLocally);
    EXPECT_EQ(own(levelsClass)["LevelScore"].size(), levelCount);
    // The 900 points come from the device's AllLevels, not from anything the cloud held.
    EXPECT_EQ(own(levelsClass)["LevelScore"][0], 900);
    // The next start keeps this progress rather than taking the cloud's.
    EXPECT_EQ(store().getString("LastLoggedUser"), mia);
    EXPECT_EQ(store().getInt("Logout", 1), 0);
    EXPECT_FALSE(spinnerShown());

    // Both friends are listed with their levels and pictures.
    ASSERT_EQ(Social::ListaStructPrijatelja.size(), 2u);
    EXPECT_EQ(Social::ProfileSlikePrijatelja.size(), 2u);
    script("expect text \"Name 1\" Mia\nexpect text \"Name 2\" Leo");

    // Progress made since is newer than the cloud's copy, and a later sign-in of the same player keeps it.
    Progress::addCoins(300);
    signIn();
    EXPECT_EQ(StagesParser::currentMoney, 1800);
    // A sign-in uploads nothing, so the cloud still has 1500 while the device has 1800.
    EXPECT_EQ(own(userClass)["Coins"], 1500);

    // The log-out uploads the 1800 before it empties the device. The sign-in after it therefore
    // gets 1800 back, and neither pays the reward again nor starts from 0.
    Social::FacebookObject->logOut();
    settle();
    EXPECT_EQ(StagesParser::currentMoney, 0);
    signIn();
    EXPECT_EQ(StagesParser::currentMoney, 1800);
    EXPECT_EQ(Progress::level(0).points, 900);
    // Three sign-ins and an upload still share one record, because those after the first find the
    // one that is there.
    EXPECT_EQ(records(userClass, mia).size(), 1u);
}

TEST_F(OnlineTest, AReturningPlayerTakesTheCloudCopyOnceTheValuesAreSound) {
    giveMiaACloudCopy();
    json bad = newUser(mia, "Mia", 3000);
    // The update touches only the named fields, so the 3000 coins stay. A language the game lacks,
    // a hat number beyond the shop's, text for a count and a number for a yes or no are all
    // unsound; the score of 77 is sound and must be taken beside them.
    cloud->inner.update(userClass, own(userClass)["objectId"].get<std::string>(),
                        {{"Language", "_xx"}, {"GlavaItems", 40}, {"Banana", "many"}, {"Kosa", 0}, {"Score", 77}});
    cloud->inner.poll();
    // A count set apart from the rest, so that it can be recognised if the device's own is kept.
    StagesParser::currentBananas = 9;
    signIn();
    ASSERT_TRUE(signedIn());
    EXPECT_EQ(StagesParser::currentMoney, 3000);
    EXPECT_EQ(StagesParser::currentPoints, 77);
    EXPECT_EQ(Progress::level(4).points, 1000);
    EXPECT_EQ(Progress::level(5).stars, 0);
    // The bad values keep the device's own.
    EXPECT_EQ(LanguageManager::chosenLanguage, "_en");
    EXPECT_EQ(StagesParser::glava, -1);
    EXPECT_EQ(StagesParser::currentBananas, 9);
    EXPECT_TRUE(StagesParser::imaKosu);
    // Fields that were refused do not count as a local change, so no upload falls due.
    EXPECT_EQ(StagesParser::ServerUpdate, StagesParser::InStep);
}

TEST_F(OnlineTest, ASecondDeviceWearsWhatTheFirstWore) {
    // Owned items are one flag for each item in the order of the shop: in "0#1#" hat 1 is owned
    // and hat 0 is not. A worn item has to be owned, or the record's value would be refused when
    // it is read.
    StagesParser::svekupovineGlava = "0#1#", StagesParser::svekupovineMajica = "0#",
    StagesParser::svekupovineLedja = "";
    StagesParser::glava = 1, StagesParser::majica = StagesParser::ledja = -1;
    // Leaves the state at ChangedLocally, which gives the upload that follows something to send;
    // the outfit was set here without marking a change.
    signIn();
    // The game is left from the menu, which uploads what changed.
    Social::pushCloudCopy();
    settle();

    // The other device: nobody has played there yet.
    Social::FacebookLogout();
    EXPECT_EQ(StagesParser::glava, -1);
    signIn();
    ASSERT_TRUE(signedIn());
    EXPECT_EQ(StagesParser::svekupovineGlava, "0#1#");
    EXPECT_EQ((std::array{StagesParser::glava, StagesParser::majica, StagesParser::ledja}), (std::array{1, -1, -1}));
    // Hat, shirt and backpack in that order, with -1 where nothing is worn.
    EXPECT_EQ(store().getString("AktivniItemi"), "1#-1#-1");
}

TEST_F(OnlineTest, TheRecordsKnowAsManyItemsAsTheWardrobeHolds) {
    const Object* lists = ShopManagerFull::ShopObject->object().findBelow("3 Customize/Customize Tabovi");
    ASSERT_TRUE(lists);
    // The record checks take their limits from Wardrobe::itemCount, the shop from the children of
    // its lists. Were an item added to the shop alone, a record that owns it would be refused as
    // unsound, so the two must change together.
    for (const auto& [list, category] :
         {std::pair{"1Hats", Wardrobe::Hats}, {"2Shirts", Wardrobe::Shirts}, {"3BackPack", Wardrobe::Backpacks}})
        EXPECT_EQ(lists->findBelow(list)->childCount(), Wardrobe::itemCount(category)) << list;
}

TEST_F(OnlineTest, AnUnsoundLevelOfThePlayersOwnRecordKeepsTheLocalOneAndTheSignInGoesOn) {
    giveMiaACloudCopy();
    json stars = own(levelsClass)["NumOfStars"];
    // A level has at most 3 stars, so 4 makes the third level unsound and leaves its neighbours as
    // they were.
    stars[2] = 4;
    cloud->inner.update(levelsClass, own(levelsClass)["objectId"].get<std::string>(), {{"NumOfStars", stars}});
    cloud->inner.poll();
    signIn();
    ASSERT_TRUE(signedIn());
    // An unsound value is no connection failure, so the popup for one must stay closed.
    EXPECT_FALSE(findComponent<CheckInternetConnection>()->otvorenPopup);
    EXPECT_EQ(StagesParser::currentMoney, 3000);
    EXPECT_EQ(Progress::level(4).points, 1000);
    // The device had 1 star here, so 3 shows that the sound levels beside the bad one came from
    // the cloud.
    EXPECT_EQ(Progress::level(1).stars, 3);
    // The device had not played level 3.
    EXPECT_EQ(Progress::level(2).stars, 0);
    EXPECT_EQ(Progress::level(2).points, 0);
}

TEST_F(OnlineTest, TheLogOutWipesNothingThatChangedWhileItsUploadWasOnTheWay) {
    giveMiaACloudCopy();
    signIn();
    bool loggedOut = false;
    // The sign-in has used up numbers of its own; counting starts afresh so that the log-out's
    // requests are 1 to 4.
    plan->seen = 0;
    Social::FacebookObject->logOut([&](bool out) { loggedOut = out; });
    // A reward video pays under the spinner once the player record is on its way: find and save the levels, find
    // and save the player.
    driver.runUntil([&] { return plan->seen == 4; }, 30);
    // The fourth request was sent with 3000 coins. Finding 3050 in the cloud at the end shows that
    // the log-out noticed the change and uploaded again before it emptied the device.
    Progress::addCoins(50);
    Progress::markChanged();
    settle();
    EXPECT_TRUE(loggedOut);
    EXPECT_EQ(own(userClass)["Coins"], 3050);
    EXPECT_EQ(StagesParser::currentMoney, 0);
}

TEST_F(OnlineTest, TheDialogPagesThroughTheProfilesAndRefusesATakenName) {
    // With Mia and Leo these make seven profiles. Six fit a page, so the first ends with Dee and
    // the second holds Eve alone, who is index 6 of the list. The refused name must sign nobody
    // in, which is why Logovan is still absent before Eve is chosen.
    for (const char* name : {"Ana", "Bo", "Cy", "Dee", "Eve"}) makeProfile(name);
    script(R"(tap ButtonFacebook
              until reach "Profile 6" yes
              expect text "Profile 1/Name" Mia
              expect text "Profile 6/Name" Dee
              tap "Social More"
              expect text "Profile 1/Name" Eve
              expect active "SocialPanel/Choose/Profile 2" no
              tap "Social New Profile"
              type Leo
              key enter
              until text "SocialPanel/Choose/Note" "That name is taken"
              expect key Logovan absent
              tap "Profile 1"
              until key Logovan 1)");
    EXPECT_EQ(Social::User, social->inner.profiles().at(6).id);
    EXPECT_EQ(Social::UserName, "Eve");
}

TEST_F(OnlineTest, TheSignInDialogSaysWhatLeavesTheComputer) {
    const auto note = [&] {
        script("tap ButtonFacebook\nuntil reach \"Social New Profile\" yes");
        std::string shown = findObject("SocialPanel/Choose/Note")->get<TextMesh>().text();
        // The label breaks its text into lines, which the language string it is compared with does
        // not have.
        std::ranges::replace(shown, '\n', ' ');
        script("key back\nuntil reach ButtonFacebook yes");
        return shown;
    };
    EXPECT_EQ(note(), LanguageManager::ProfilesStayHere);
    // A cloud server keeps the name and progress of whoever signs in.
    Online::use(nullptr, std::make_unique<platform::ParseCloud>(
                             platform::ParseSettings{.url = "http://127.0.0.1:9/parse"}, driver.game().http));
    EXPECT_EQ(note(), LanguageManager::ProgressOnServer);
    EXPECT_EQ(store().getString("LastLoggedUser"), "");
}

TEST_F(OnlineTest, QuittingFromTheMenuStillUploadsTheLastChange) {
    giveMiaACloudCopy();
    signIn();
    Progress::addCoins(5);
    Progress::markChanged();
    script("tap \"Exit Button\"\nexpect quit yes");
    // Asking to quit uploads nothing yet. It is game().quit() that sends the change and sees it
    // through, so the 3005 can be checked directly after it.
    EXPECT_EQ(own(userClass)["Coins"], 3000);
    driver.game().quit();
    EXPECT_EQ(own(userClass)["Coins"], 3005);
    EXPECT_EQ(StagesParser::ServerUpdate, StagesParser::Uploaded);
}

TEST_F(OnlineTest, AQuitGivesWhatIsStillOutOneGraceOfTwoSeconds) {
    // A server that takes the request and never answers: the online services and the engine each waited the grace.
    const support::LoopbackServer hung([](const auto&) { return support::LoopbackServer::Response{.never = true}; });
    Online::use(nullptr, std::make_unique<platform::ParseCloud>(platform::ParseSettings{.url = hung.url("/parse")},
                                                                driver.game().http));
    // Stays false: a request given up at the quit must not call back, since what the callback
    // refers to may be gone by then.
    bool answered = false;
    Online::then(Online::cloud().find(userClass, idField, mia, 1), [&](const auto&) { answered = true; });
    const auto quitting = std::chrono::steady_clock::now();
    driver.game().quit();
    // An upper bound on the wait, which is a timeout's, not a figure of speed.
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::milliseconds(3000));
    EXPECT_FALSE(answered);
}

TEST_F(OnlineTest, TheReturnToTheGameDoesNotDropASignInThatIsLoading) {
    giveMiaACloudCopy();
    social->inner.logIn(mia);
    social->inner.poll();
    // Does not settle first, so the pause and the resume fall while the sign-in's requests are
    // still out.
    Social::FacebookObject->LoginCallback(true);
    script("pause\nresume");
    settle();
    EXPECT_TRUE(signedIn());
    EXPECT_EQ(StagesParser::currentMoney, 3000);
}

TEST_F(OnlineTest, NothingIsUploadedBeforeTheMergeOfASignIn) {
    giveMiaACloudCopy();
    // The device changed something while signed out; an upload, then a log-out, fall due while the sign-in loads.
    Progress::addCoins(5);
    Progress::markChanged();
    for (const bool loggingOut : {false, true}) {
        social->inner.logIn(mia);
        social->inner.poll();
        // The requests are left outstanding on purpose; the upload or the log-out has to be asked
        // for before the answers arrive.
        Social::FacebookObject->LoginCallback(true);
        bool loggedOut = false;
        if (loggingOut)
            Social::FacebookObject->logOut([&](bool out) { loggedOut = out; });
        else
            Social::pushCloudCopy();
        // What the cloud holds at every frame: never the device's copy.
        std::set<int> seen;
        driver.runUntil(
            [&] {
                // Reading the record also polls the inner cloud, so this check moves the
                // outstanding requests on as well as looking at them.
                seen.insert(own(userClass)["Coins"].get<int>());
                seen.insert(own(levelsClass)["LevelScore"][4].get<int>());
                return !Online::busy();
            },
            30);
        settle();
        // 3000 is the coins and 1000 the points of the fifth level. A 505 or a 0 in the set would
        // mean that the device's copy went up, even if it was put right later.
        EXPECT_EQ(seen, (std::set{1000, 3000})) << loggingOut;
        EXPECT_EQ(loggedOut, loggingOut);
        EXPECT_EQ(StagesParser::currentMoney, loggingOut ? 0 : 3000);
    }
}

TEST_F(OnlineTest, ASignInWhosePlayerRecordCannotBeReadTakesWhatIsSoundAndPaysNothing) {
    giveMiaACloudCopy();
    // Mia's player record is in a form the cloud cannot read, and then it is gone, beside her sound level record.
    for (const json& users : {json::parse(R"([5, "x", null])"), json::array()}) {
        // The file is edited behind the service, because create() and update() could not put
        // entries of this form into it.
        json file = json::parse(*platform::readFile(cloudFile));
        file[userClass] = users;
        // Leo's record goes in again because the whole class was replaced. It is put last so that
        // the unreadable entries keep the indices compared below.
        file[userClass].push_back(records(userClass, leo).at(0));
        ASSERT_TRUE(platform::writeFileAtomically(cloudFile, file.dump()));
        const int coins = StagesParser::currentMoney;
        signIn();
        ASSERT_TRUE(signedIn()) << users;
        // No second reward; the cloud's levels are taken.
        EXPECT_EQ(StagesParser::currentMoney, coins);
        EXPECT_EQ(Progress::level(4).points, 1000);
        // The next upload holds them too, and what could not be read is still there.
        Progress::addCoins(1);
        Progress::markChanged();
        Social::pushCloudCopy();
        settle();
        EXPECT_EQ(StagesParser::ServerUpdate, StagesParser::Uploaded);
        // The player record found here was made by the upload: the sign-in had none to update, and
        // the damaged entries must not be taken for hers.
        EXPECT_EQ(own(userClass)["Coins"], coins + 1);
        EXPECT_EQ(own(levelsClass)["LevelScore"][4], 1000);
        const json kept = json::parse(*platform::readFile(cloudFile))[userClass];
        // Compares the unreadable entries one by one, so rewriting the file may add records but
        // not drop or alter these. The round with an empty list has nothing to compare.
        for (std::size_t i = 0; i < users.size(); ++i) EXPECT_EQ(kept[i], users[i]);
        Social::FacebookLogout();
    }
}

TEST_F(OnlineTest, TheSignInRewardIsPaidWhenTheSignInCompletes) {
    // The name, both finds, the player record made; then the cloud refuses the level record.
    plan->request = 5;
    plan->fault = Fault::Fails;
    signIn();
    EXPECT_FALSE(signedIn());
    EXPECT_FALSE(own(userClass).is_null());
    EXPECT_TRUE(own(levelsClass).is_null());
    // The player record already exists, but the device is paid only once the whole sign-in is
    // through. Paying here as well would let a repeated attempt pay twice.
    EXPECT_EQ(StagesParser::currentMoney, 500);
    EXPECT_EQ(store().getString("LastLoggedUser"), "");
    // The next sign-in completes, and the reward that the record holds comes with it, once.
    signIn();
    ASSERT_TRUE(signedIn());
    EXPECT_EQ(StagesParser::currentMoney, 1500);
    signIn();
    EXPECT_EQ(StagesParser::currentMoney, 1500);
}

TEST_F(OnlineTest, AProgressResetPublishesZeroAndReloadsTheFriends) {
    giveMiaACloudCopy();
    signIn();
    script("tap ButtonSettings\ntap \"4 Reset Progres\"\ntap Button_ResetYES");
    settle();
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(StagesParser::ServerUpdate, StagesParser::ChangedLocally);
    const auto own = std::ranges::find(Social::ListaStructPrijatelja, mia, &Social::StrukturaPrijatelja::PrijateljID);
    // Mia stands in her own friends list. Her row must show the 0 already, while the state still
    // says that an upload is due.
    ASSERT_NE(own, Social::ListaStructPrijatelja.end());
    EXPECT_EQ(own->scores[0], 0);
    // The next upload takes the emptied levels up.
    Social::pushCloudCopy();
    settle();
    // `this->` is needed because the iterator above hides the method of the same name.
    EXPECT_EQ(this->own(levelsClass)["LevelScore"][0], 0);
    EXPECT_EQ(StagesParser::ServerUpdate, StagesParser::Uploaded);
}

TEST_F(OnlineTest, APageLikedPaysOnceForEachProfileAndCancelPaysNothing) {
    signIn();
    const int coins = StagesParser::currentMoney;
    // Sets the page, has the manager open it and answers the question that appears. The wait at
    // the end gives the payment time to arrive before the coins are checked.
    const auto like = [&](const char* page, const char* answer) {
        Social::stranica = page;
        sceneObject("FacebookManager").send("OpenPage");
        script(fmt::format("until reach \"{0}\" yes\ntap \"{0}\"\nwait 1", answer));
    };
    // A page the game does not know must not be noted as visited, or a later return to the game
    // could take it for a like.
    Social::stranica = "Somewhere";
    sceneObject("FacebookManager").send("OpenPage");
    EXPECT_FALSE(store().has("otisaoDaLajkuje"));

    like("Marrowvale", "Social No");
    EXPECT_EQ(StagesParser::currentMoney, coins);
    EXPECT_FALSE(store().has("LikeMarrowvale"));
    script("pause\nresume\nwait 1");
    EXPECT_EQ(StagesParser::currentMoney, coins) << "the return to the game pays no like that was cancelled";

    like("Marrowvale", "Social Yes");
    // `coins` was read after the sign-in, so its reward is already in it and the 1000 here is the
    // like's alone.
    EXPECT_EQ(StagesParser::currentMoney, coins + 1000);
    EXPECT_TRUE(store().has("LikeMarrowvale"));
    EXPECT_EQ(store().getString("stranica"), "Marrowvale");
    EXPECT_EQ(StagesParser::ServerUpdate, StagesParser::ChangedLocally);
    script("pause\nresume\nwait 1");
    EXPECT_EQ(StagesParser::currentMoney, coins + 1000);

    // Another computer, or this one after a log-out, knows nothing of the like; the network does.
    store().erase("LikeMarrowvale");
    // The network still holds the like, so the key comes back without a second payment. The coins
    // are compared with the same sum as before the key was erased.
    like("Marrowvale", "Social Yes");
    EXPECT_EQ(StagesParser::currentMoney, coins + 1000);
    EXPECT_TRUE(store().has("LikeMarrowvale"));
    store().erase("LikeMarrowvale");
    // Restores the key from the network alone, without a dialog. Only the page that was liked gets
    // one.
    sceneObject("FacebookManager").send("CheckLikes");
    script("wait 1");
    EXPECT_TRUE(store().has("LikeMarrowvale"));
    EXPECT_FALSE(store().has("LikeOrvantel"));
    EXPECT_EQ(StagesParser::currentMoney, coins + 1000);
}

TEST_F(OnlineTest, TheSingleFieldRequestsChangeAndReadOnlyTheirFields) {
    giveMiaACloudCopy();
    signIn();
    Social& social = *Social::FacebookObject;
    const json before = own(userClass);
    social.SacuvajSveMoci(4, 5, 6);
    social.SacuvajKupljeneStvari("1#0#", "1#", "0#1#");
    social.SacuvajLanguage("_xx");
    // Sends a number that the device does not have, so that 3007 in the cloud shows the argument
    // was written and the local 3000 was left alone.
    social.SacuvajBrojNovcica(StagesParser::currentMoney + 7);
    settle();
    const json after = own(userClass);
    EXPECT_EQ(after["PowerShield"], 4);
    EXPECT_EQ(after["PowerDoubleCoins"], 6);
    EXPECT_EQ(after["UserSveKupovineBackPacks"], "0#1#");
    EXPECT_EQ(after["Coins"], StagesParser::currentMoney + 7);
    // The score was in none of the requests above, so it must come through them unchanged.
    EXPECT_EQ(after["Score"], before["Score"]);

    std::vector<int> powers;
    bool languageRead = false;
    int maxLevel = 0;
    social.ProcitajSveMoci([&](int shields, int magnets, int doubleCoins) {
        powers = {shields, magnets, doubleCoins};
    });
    // The cloud holds "_xx" from the write above. The callback must not run at all, so a flag is
    // enough to tell.
    social.ProcitajLanguage([&](const std::string&) { languageRead = true; });
    social.ProcitajScoreNaNivoima([&](int highest, const auto&, const auto&, const auto&) { maxLevel = highest; });
    social.ProcitajKupljeneStvari();
    // Cleared first, so that finding it true later can only come from the read started on the next
    // line.
    Social::KorisnikoviPodaciSpremni = false;
    social.ProcitajPodatkeKorisnika();
    settle();
    EXPECT_EQ(powers, (std::vector<int>{4, 5, 6}));
    // A code that is no language of the game is not handed on.
    EXPECT_FALSE(languageRead);
    EXPECT_EQ(maxLevel, own(levelsClass)["MaxLevel"]);
    EXPECT_EQ(Social::UserSveKupovineHats, "1#0#");
    // The whole record is read into the mirrors; the unsound language keeps the device's.
    EXPECT_TRUE(Social::KorisnikoviPodaciSpremni);
    // Reading fills the mirrors only: they hold 3007 while the device's own coins are still 3000.
    EXPECT_EQ(Social::UserCoins, StagesParser::currentMoney + 7);
    EXPECT_EQ(Social::UserPowerMagnet, 5);
    EXPECT_EQ(Social::UserLanguage, LanguageManager::chosenLanguage);

    // Signed out, nothing is sent.
    Social::FacebookObject->logOut();
    settle();
    // With nobody signed in there is no record to write to, and the call must end quietly instead
    // of changing the one last used.
    social.SacuvajScore(5);
    settle();
    EXPECT_EQ(own(userClass)["Score"], after["Score"]);
}

// Each request of a sign-in, an upload and a log-out fails, goes unanswered or is answered with rubbish in turn. No
// progress is lost on either side, and no spinner stays up.
enum class Flow { FirstSignIn, ReturningSignIn, Upload, LogOut };

struct FaultCase {
    Flow flow;
    Fault fault;
    int request;
};

std::string nameOf(const testing::TestParamInfo<FaultCase>& info) {
    // Both arrays are indexed by the enum values and must keep their order. An upload whose third
    // request goes unanswered is named "Upload_Silent_3".
    static const char* flows[] = {"FirstSignIn", "ReturningSignIn", "Upload", "LogOut"};
    static const char* faults[] = {"None", "Fails", "Silent", "Rubbish"};
    return fmt::format("{}_{}_{}", flows[int(info.param.flow)], faults[int(info.param.fault)], info.param.request);
}

// The number beside a flow is how many of its requests are spoilt in turn: 11 + 7 + 6 + 4 makes
// 28, and three faults make 84 cases. A number beyond the last request of a flow strikes nothing,
// but a flow that gains a request needs its number raised, or the new one goes untested.
std::vector<FaultCase> faultTable() {
    std::vector<FaultCase> cases;
    for (const auto& [flow, requests] :
         {std::pair{Flow::FirstSignIn, 11}, {Flow::ReturningSignIn, 7}, {Flow::Upload, 6}, {Flow::LogOut, 4}})
        for (const Fault fault : {Fault::Fails, Fault::Silent, Fault::Rubbish})
            for (int request = 1; request <= requests; ++request) cases.push_back({flow, fault, request});
    return cases;
}

class FaultTableTest : public OnlineTest, public testing::WithParamInterface<FaultCase> {
protected:
    // The count starts again so that request 1 is the first of the flow under test, not of the
    // sign-in that prepared it.
    void spoil() {
        plan->seen = 0;
        plan->request = GetParam().request;
        plan->fault = GetParam().fault;
    }
    // Needed before a second attempt: a flow that broke off early may not have reached the chosen
    // number, and the count would run into it during the retry.
    void heal() { plan->fault = Fault::None; }

    // These are the device's values from AllLevels; Mia's cloud copy would show 1000 points and 3
    // stars instead.
    void expectLocalLevelsKept() {
        EXPECT_EQ(Progress::level(0).points, 900);
        EXPECT_EQ(Progress::level(1).stars, 1);
    }
};

TEST_P(FaultTableTest, NoProgressIsLostAndNoSpinnerStays) {
    const Flow flow = GetParam().flow;
    if (flow != Flow::FirstSignIn) giveMiaACloudCopy();
    if (flow == Flow::Upload || flow == Flow::LogOut) {
        signIn();
        ASSERT_TRUE(signedIn());
        // Makes 3200 on the device against 3000 in the cloud, and marks it so that the upload or
        // the log-out has something to send.
        Progress::addCoins(200);
        Progress::markChanged();
    }

    spoil();
    bool loggedOut = false;
    if (flow == Flow::FirstSignIn || flow == Flow::ReturningSignIn) signIn();
    if (flow == Flow::Upload) Social::pushCloudCopy();
    if (flow == Flow::LogOut) Social::FacebookObject->logOut([&](bool out) { loggedOut = out; });
    settle();
    heal();
    EXPECT_FALSE(spinnerShown());

    switch (flow) {
        case Flow::FirstSignIn: {
            // Paid only with a record that holds the reward; a record whose answer was lost pays with the next sign-in.
            const bool paid = StagesParser::currentMoney == 1500;
            // Two outcomes pass: 1500 coins with a record in the cloud, or exactly the 500 from
            // before. A payment without a record fails, and so does any other sum.
            EXPECT_TRUE(paid ? !own(userClass).is_null() : StagesParser::currentMoney == 500);
            if (signedIn()) {
                EXPECT_FALSE(own(levelsClass).is_null());
            }
            expectLocalLevelsKept();
            if (!signedIn()) signIn();
            ASSERT_TRUE(signedIn());
            EXPECT_EQ(StagesParser::currentMoney, 1500);
            EXPECT_EQ(own(userClass)["Coins"], 1500);
            // A request that was carried out but lost its answer has already made the record. The
            // next sign-in must find that one and not add a second.
            EXPECT_EQ(records(userClass, mia).size(), 1u);
            break;
        }
        case Flow::ReturningSignIn:
            // A sign-in uploads nothing.
            EXPECT_EQ(own(userClass)["Coins"], 3000);
            EXPECT_EQ(own(levelsClass)["LevelScore"][0], 1000);
            // All or nothing: a completed sign-in has the cloud's coins and levels, a broken one
            // has the device's, and a mixture of both fails.
            if (signedIn()) {
                EXPECT_EQ(StagesParser::currentMoney, 3000);
                EXPECT_EQ(Progress::level(4).points, 1000);
            } else {
                EXPECT_EQ(StagesParser::currentMoney, 500);
                expectLocalLevelsKept();
                EXPECT_EQ(store().getInt("Logovan", 0), 0);
            }
            break;
        case Flow::Upload:
            EXPECT_EQ(StagesParser::currentMoney, 3200);
            // Uploaded may be claimed only when the cloud has the 3200. Otherwise the change must
            // stay marked, so that it is sent again. What the cloud holds is then not checked, as
            // a request without an answer may still have been carried out.
            if (StagesParser::ServerUpdate == StagesParser::Uploaded)
                EXPECT_EQ(own(userClass)["Coins"], 3200);
            else
                EXPECT_EQ(StagesParser::ServerUpdate, StagesParser::ChangedLocally);
            break;
        case Flow::LogOut:
            // The device may be emptied only when both records are up. A log-out that fails keeps
            // the player signed in with the coins and the mark, and asking again once the fault is
            // gone must go through.
            if (loggedOut) {
                EXPECT_EQ(own(userClass)["Coins"], 3200);
                EXPECT_EQ(own(levelsClass)["LevelScore"][4], 1000);
                EXPECT_EQ(StagesParser::currentMoney, 0);
            } else {
                EXPECT_TRUE(Social::isLoggedIn());
                EXPECT_EQ(StagesParser::currentMoney, 3200);
                EXPECT_EQ(StagesParser::ServerUpdate, StagesParser::ChangedLocally);
                Social::FacebookObject->logOut([&](bool out) { loggedOut = out; });
                settle();
                EXPECT_TRUE(loggedOut);
                EXPECT_EQ(own(userClass)["Coins"], 3200);
            }
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, FaultTableTest, testing::ValuesIn(faultTable()), nameOf);

}  // namespace
