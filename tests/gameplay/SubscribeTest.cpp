/*
 * Drives the subscription screen from its button to the stored and uploaded address, and tests the
 * address encoding by itself. The fixture boots the engine on a temporary data folder and runs a
 * loopback server whose status code a test can change between uploads. Upload tests first
 * configure that server as the host, then type through the on-screen or the real keyboard and wait
 * for the result label. The other scene tests run without a host.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "gameplay/SubscribeScreen.h"
#include "platform/Files.h"
#include "progress/StagesParser.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "ui/SceneIndex.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// TempFolder comes first among the bases because bases are built in that order: path() must
// already work when it is handed to EngineTest.
class SubscribeTest : private support::TempFolder, public EngineTest {
protected:
    SubscribeTest() : EngineTest({.dataFolder = path()}) { driver.boot(); }

    void openWithHost(std::string_view scene) {
        script("config mailing_list_host " + server.url());
        driver.openScene(scene);
    }

    // Gives the label's text once there is some. If the wait runs out first, the text is still
    // empty and the caller's comparison fails.
    std::string outcome() {
        const TextMesh& label = driver.object("MAIL").get<TextMesh>();
        // Frames take no time here, and the server does.
        driver.runUntil([&] { return !label.text().empty(); }, 3000);
        return label.text();
    }

    // Declared before the server, whose handler reads it through `this`, so it is built earlier
    // and destroyed later. Being atomic, it can be changed while the handler runs on another
    // thread.
    std::atomic<int> status = 200;
    support::LoopbackServer server{[this](const auto&) { return support::LoopbackServer::Response{status, "thanks"}; }};
};

TEST(SubscribePayload, IsUtf16WithTheLowByteFirst) {
    EXPECT_EQ(SubscribeScreen::GetBytes("abc"), "a\0b\0c\0"s);
    // U+0436 gives 36 04 and U+20AC gives AC 20. U+1F412 needs a surrogate pair, D83D DC12, each
    // half again with its low byte first.
    EXPECT_EQ(SubscribeScreen::GetBytes("ж€\U0001F412"), "\x36\x04\xac\x20\x3d\xd8\x12\xdc"s);
}

TEST_F(SubscribeTest, WithNoHostTheClosingSceneStillSubscribesButAsksForNoAddress) {
    driver.openScene("Closing");
    script(R"(expect text BoardText_Congratulations Congratulations!
              expect active "Partikli Finalna scena" no
              wait 1
              expect active "Partikli Finalna scena" yes
              tap Button_Subscribe
              expect key MailSent 1
              expect active Button_Subscribe no
              wait 1
              expect reach "Keyboard Done" no
              expect reach Button_Back yes)");
    // The first tap set MailSent, so the button stays hidden in a newly opened scene too.
    driver.openScene("Subscribe");
    script("expect active Button_Subscribe no");
}

TEST_F(SubscribeTest, TheDancerNeverCoversTheBoard) {
    driver.openScene("Closing");
    script("wait 1.5");
    const Object& hero = driver.object("Dancer/PrinceGorilla");
    const Rect words = driver.object("BoardText_NewLevelsComingSoon").get<Renderer>().bounds();
    float highest = -100;
    // A whole turn of the dance, whose leap is its highest point.
    for (int frame = 0; frame < 3.2 * 60; ++frame) {
        step();
        for (const Renderer* part : hero.getAllBelow<Renderer>())
            if (part->object().active()) highest = std::max(highest, part->bounds().max.y);
    }
    EXPECT_LT(highest, words.min.y);
}

TEST_F(SubscribeTest, AnAddressIsTypedCheckedAndUploaded) {
    openWithHost("Closing");
    // "jo" is refused but stays in the field. "@" and "aé" follow, the erase key takes off the
    // whole é, and b makes it "jo@ab".
    script(R"(tap Button_Subscribe
              expect key MailSent 1
              key back
              tap Button_Subscribe
              type jo
              key enter
              until active IncorrectMail yes
              tap Button_Subscribe
              tap "Key @"
              type aé
              tap "Keyboard Erase"
              tap "Key b")");
    EXPECT_TRUE(server.requests().empty());
    driver.tap("Keyboard Done");
    EXPECT_EQ(outcome(), "SUCCESSFULLY UPLOAD:\nthanks");
    script("expect active IncorrectMail no \n expect active Button_Subscribe no");

    const std::string payload = "j\0o\0@\0a\0b\0"s;
    // An assertion, since front() on an empty list would be undefined.
    ASSERT_EQ(server.requests().size(), 1u);
    const auto request = server.requests().front();
    EXPECT_EQ(request.method + " " + request.target, "POST /content/Quonbarrow/");
    EXPECT_THAT(request.body, HasSubstr(R"(name="NekiNaziv"; filename="index.php")"));
    EXPECT_THAT(request.body, HasSubstr("\r\n\r\n" + payload + "\r\n--"));
    EXPECT_EQ(platform::readFile(Application::dataFolder() + "/mailList.txt"), payload);
}

TEST_F(SubscribeTest, AFailedUploadSaysSoAndCanBeTriedAgain) {
    status = 500;
    openWithHost("Subscribe");
    script("tap Button_Subscribe \n type a@b \n key enter");
    EXPECT_THAT(outcome(), testing::StartsWith("ERROR UPLOADING:\n"));
    status = 200;
    // Nothing is typed this time: the address of the failed try is still there to be sent.
    script("tap Button_Subscribe \n key enter");
    EXPECT_EQ(outcome(), "SUCCESSFULLY UPLOAD:\nthanks");
}

TEST_F(SubscribeTest, TheBackKeyOpensTheSceneOfTheStageWhenThereIsOneToOpen) {
    struct Case {
        int world, stage, scene;
    };
    // The number of the stage may name another island's map, the closing scene or no scene at all.
    const Case cases[] = {{0, 0, SceneIndex::mainMenu},
                          {0, 4, SceneIndex::mainMenu},
                          {1, 3, SceneIndex::closing},
                          {2, 0, SceneIndex::mainMenu}};
    for (const auto& [world, stage, scene] : cases) {
        StagesParser::currSetIndex = world;
        StagesParser::currStageIndex = stage;
        driver.openScene("Subscribe");
        script("wait 0.5\nkey back\nwait 2\nexpect scene " + std::to_string(scene));
    }
}

}  // namespace
