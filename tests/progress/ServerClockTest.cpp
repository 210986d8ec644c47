/*
 * Checks the date fetched from a server: reading the reply, building the address and asking at
 * boot and on resume. A loopback server answers with whatever the test has put in reply, or not at
 * all while hung is set. A good answer sets TimeManager::currentDate, which a pause writes to the
 * store; a bad or absent one leaves noDate and no stored date.
 */
#include "progress/Download.h"
#include "progress/TimeManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using support::LoopbackServer;

TEST(ServerClockReply, TakesFiveNumbersAndNothingElse) {
    EXPECT_EQ(TimeManager::parseReply("14/5/2016/9/30"), platform::DateTime(2016, 5, 14, 9, 30));
    // The day comes before the month, so this is 1 December. Space in front and text after the
    // fifth number are tolerated, but a date that does not exist, such as 31 February, is refused.
    EXPECT_EQ(TimeManager::parseReply(" 1/12/2020/23/59/ignored\n"), platform::DateTime(2020, 12, 1, 23, 59));
    for (const char* rubbish : {"", "14/5/2016/9", "<html>14/5/2016/9/30</html>", "31/2/2016/9/30", "a/b/c/d/e"})
        EXPECT_EQ(TimeManager::parseReply(rubbish), std::nullopt) << rubbish;
}

using HostAddress = EngineTest;

TEST_F(HostAddress, IsThePathOnTheNamedHostAndNoneWithoutOne) {
    // A host without a scheme gets https, and slashes at its end are dropped before the path is
    // joined. A host of nothing but a slash counts as none.
    const struct {
        const char* host;
        const char* address;
    } cases[] = {
        {"time.example.org", "https://time.example.org/index.php"},
        {"http://127.0.0.1:8080//", "http://127.0.0.1:8080/index.php"},
        {"/", ""},
    };
    for (const auto& [host, address] : cases) {
        script(fmt::format("config time_host \"{}\"", host));
        EXPECT_EQ(Download::addressOn("time_host", "/index.php"), address) << host;
    }
    EXPECT_EQ(Download::addressOn("no_such_host", "/index.php"), "");
}

class ServerClockTest : public EngineTest {
protected:
    // The host and the key must be set before boot, which sends the request; the wait gives the
    // answer time to arrive.
    void bootAsking() { script("config time_host " + server.url() + "\nset int VecPokrenuto 1\nboot\nwait 1"); }

    // The server's handler reads these two at each request, so a test can change them between
    // requests. Declared before the server, they also outlive it.
    std::string reply = "14/5/2016/9/30";
    bool hung = false;
    LoopbackServer server{
        [this](const LoopbackServer::Request&) { return LoopbackServer::Response{.body = reply, .never = hung}; }};
};

TEST_F(ServerClockTest, TheServersDateRunsOnAndIsStoredOnPause) {
    bootAsking();
    ASSERT_EQ(server.requests().at(0).target, "/content/Plinthwise/index.php");
    EXPECT_EQ(TimeManager::currentDate.toDateString(), "2016-05-14");
    script("expect key scheduledNotification 1\nexpect key minutessNotification 30\nexpect key yearsNotification 2016");
    // The clock has moved on some eleven seconds from 9:30, so the minute stored is still 30.
    script("wait 10\npause\nexpect key minutes 30\nexpect key hours 9\nexpect key day 14");

    // A later answer moves the date but writes no reference again.
    reply = "1/6/2017/10/0";
    script("resume\nwait 1\nexpect key yearsNotification 2016");
    EXPECT_EQ(TimeManager::currentDate.year(), 2017);
}

TEST_F(ServerClockTest, RubbishAndSilenceGiveTheNoDateValue) {
    reply = "Service unavailable";
    bootAsking();
    EXPECT_EQ(TimeManager::currentDate, TimeManager::noDate);
    hung = true;
    // Without a date the pause writes no year. The resume asks again, and this time no answer
    // comes.
    script("pause\nexpect key year absent\nresume\nwait 6");
    EXPECT_EQ(TimeManager::currentDate, TimeManager::noDate);
    script("expect key scheduledNotification absent");
}

TEST_F(ServerClockTest, WithoutAHostNothingIsAsked) {
    script("set int VecPokrenuto 1\nboot\nwait 1");
    // The server is running all the same, so an empty list shows that no request reached it.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(TimeManager::currentDate, TimeManager::noDate);
}

}  // namespace
