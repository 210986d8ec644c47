/*
 * Runs the same calls against a cloud kept in a file and one reached over HTTP, and exercises a
 * social network kept in local files. Calls return a shared handle at once and finish only while
 * something polls, so each test goes through a small helper that polls and then copies out the
 * answer. The HTTP cloud talks to a scripted loopback server, or to a real one named in the
 * environment. The damaged-file tests write broken JSON first and then expect the intact records
 * to stay usable.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/CloudObjects.h"
#include "platform/Config.h"
#include "platform/FileCloud.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/LocalSocialNetwork.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using nlohmann::json;
using support::LoopbackServer;

// HTTP is polled before the cloud so that a reply arriving in a round can be taken up in that same
// round. After 2,000 rounds the helper gives up and returns the reply as it stands, with done
// still false.
CloudReply wait(CloudObjects& cloud, HttpClient& http, const CloudCall& call) {
    for (int round = 0; !call->done && round < 2000; ++round) {
        http.poll(5);
        cloud.poll();
    }
    return *call;
}

/// What every store must do, whichever kind it is.
void roundTrip(CloudObjects& cloud, HttpClient& http, const std::string& className) {
    const std::string id = "player-" + std::to_string(std::rand());
    const CloudReply first = wait(cloud, http, cloud.create(className, {{"UserID", id}, {"Coins", 1}}));
    ASSERT_TRUE(first.ok()) << first.error;
    // Duplicates are accepted, so finds are oldest first.
    ASSERT_TRUE(wait(cloud, http, cloud.create(className, {{"UserID", id}, {"Coins", 2}})).ok());
    // The id with an extra "x" must stay out of the finds below, which shows that a value is
    // matched whole and not by its beginning.
    wait(cloud, http, cloud.create(className, {{"UserID", id + "x"}, {"Coins", 3}}));

    const std::string objectId = first.objects.at(0).at("objectId");
    // Coins replaces a field the record has and Name adds one it lacks, so the update must merge
    // into the record. The second record keeps its 2 coins.
    ASSERT_TRUE(wait(cloud, http, cloud.update(className, objectId, {{"Coins", 10}, {"Name", "Mia"}})).ok());
    const CloudReply found = wait(cloud, http, cloud.find(className, "UserID", id, 5));
    ASSERT_TRUE(found.ok()) << found.error;
    ASSERT_EQ(found.objects.size(), 2u);
    // The updated record still comes first, so the order follows creation and not the last change.
    EXPECT_EQ(found.objects[0]["objectId"], objectId);
    EXPECT_EQ(found.objects[0]["Coins"], 10);
    EXPECT_EQ(found.objects[0]["Name"], "Mia");
    EXPECT_EQ(found.objects[1]["Coins"], 2);
    // Two records match, and the limit of 1 cuts the list.
    EXPECT_EQ(wait(cloud, http, cloud.find(className, "UserID", id, 1)).objects.size(), 1u);

    // Finding nothing is a success with an empty list, whereas updating an unknown record is a
    // failure.
    const CloudReply none = wait(cloud, http, cloud.find(className, "UserID", "nobody", 1));
    EXPECT_TRUE(none.ok() && none.objects.empty());
    EXPECT_FALSE(wait(cloud, http, cloud.update(className, "noSuchRecord", {{"Coins", 1}})).ok());
}

TEST(CloudFile, KeepsRecordsForEveryCopyOfTheGameThatSharesIt) {
    const support::TempFolder folder;
    HttpClient http;
    FileCloud cloud(folder / "cloud.json");
    roundTrip(cloud, http, "User");
    // The second cloud is opened while the first still exists and shares nothing with it but the
    // path, so whatever it finds has come through the file.
    FileCloud other(folder / "cloud.json");
    // Coins holds numbers in these records. Comparing them with a text must simply match nothing.
    EXPECT_EQ(wait(other, http, other.find("User", "Coins", "x", 9)).objects.size(), 0u);
    // Three records were created, but only the updated one was given a name.
    const CloudReply seen = wait(other, http, other.find("User", "Name", "Mia", 9));
    EXPECT_EQ(seen.objects.size(), 1u);
}

TEST(CloudFile, ADamagedFileLosesOnlyWhatIsDamaged) {
    // Each of these threw out of the cloud's calls, and so out of the game.
    const struct {
        const char* file;
        // In the first case neither class is a list, so nothing is found. In the second the 5 is
        // skipped, while the record with a numeric objectId still counts beside the sound one,
        // giving 2. In the third only LevelScore is damaged, and the one user is found.
        std::size_t found;
    } cases[] = {
        {R"({"User": "none", "LevelScore": 4})", 0},
        {R"({"User": [5, {"objectId": 7, "Name": "Mia"}, {"objectId": "a", "Name": "Mia"}]})", 2},
        {R"({"User": [{"objectId": "a", "Name": "Mia"}], "LevelScore": {"a": 1}})", 1},
    };
    for (const auto& [file, found] : cases) {
        const support::TempFolder folder;
        HttpClient http;
        ASSERT_TRUE(writeFileAtomically(folder / "cloud.json", file));
        FileCloud cloud(folder / "cloud.json");
        EXPECT_EQ(wait(cloud, http, cloud.find("User", "Name", "Mia", 9)).objects.size(), found) << file;
        // Record "a" exists in just the cases where something is found, so the same number also
        // tells whether the update succeeds.
        EXPECT_EQ(wait(cloud, http, cloud.update("User", "a", {{"Coins", 5}})).error.empty(), found > 0) << file;
        // A new record must be accepted whether LevelScore was a number, absent or an object
        // instead of a list.
        EXPECT_TRUE(wait(cloud, http, cloud.create("LevelScore", {{"MaxLevel", 2}})).error.empty()) << file;
    }
}

// Pairs a cloud client with a server whose answers are scripted by class name. The cloud is built
// from the server's address and the HTTP client, so it has to be declared after both; it is also
// destroyed before them.
class CloudServer : public testing::Test {
protected:
    // The class names are matched as prefixes because a find appends its query to the target. They
    // are tested before the method, so the general GET and creation answers serve only the
    // remaining classes.
    LoopbackServer::Response route(const LoopbackServer::Request& request) {
        if (request.target.starts_with("/parse/classes/Rubbish")) return {.body = "<html>It works!</html>"};
        if (request.target.starts_with("/parse/classes/Empty")) return {.body = "{}"};
        if (request.target.starts_with("/parse/classes/Broken")) return {.status = 500, .body = R"({"results":[]})"};
        if (request.target.starts_with("/parse/classes/Hung")) return {.never = true};
        if (request.target.starts_with("/parse/classes/Cut"))
            return {.body = R"({"results":[{"objectId":"a","Coins":4}]})", .cutShort = true};
        // The brackets balance, so this is well-formed JSON and its depth of 100,000 is the only
        // thing that can make it fail.
        if (request.target.starts_with("/parse/classes/Deep"))
            return {.body = R"({"results":[{"objectId":"a","Coins":)" + std::string(100'000, '[') +
                            std::string(100'000, ']') + "}]}"};
        // The stray 7 is no record; a find that gets this answer must return one object, not two.
        if (request.method == "GET") return {.body = R"({"results":[{"objectId":"a","Coins":4}, 7]})"};
        return {.status = 201, .body = R"({"objectId":"b","createdAt":"2026-01-01T00:00:00.000Z"})"};
    }

    LoopbackServer server{[this](const auto& request) { return route(request); }};
    HttpClient http;
    // The one-second timeout is what ends the call to the class that never answers, well within
    // the rounds the polling helper allows.
    ParseCloud cloud{{.url = server.url("/parse/"), .applicationId = "app", .restKey = "key", .timeoutSeconds = 1},
                     http};
};

TEST_F(CloudServer, SendsOnlyTheGivenFieldsAndJudgesByStatus) {
    EXPECT_TRUE(wait(cloud, http, cloud.create("User", {{"UserID", "7"}, {"Coins", 4}})).ok());
    // The quote and the ampersand need two layers of escaping: JSON turns the value into "7\"&x",
    // and URL encoding then keeps the & from starting a new query parameter.
    const CloudReply found = wait(cloud, http, cloud.find("User", "UserID", "7\"&x", 1));
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found.objects.size(), 1u);

    const auto seen = server.requests();
    // Checked before indexing, and before the failing finds below add requests of their own.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method + seen[0].target, "POST/parse/classes/User");
    // Comparing parsed JSON ignores the order of the keys but still catches any field beyond the
    // two given.
    EXPECT_EQ(json::parse(seen[0].body), json({{"UserID", "7"}, {"Coins", 4}}));
    EXPECT_EQ(seen[0].headers.at("content-type"), "application/json");
    EXPECT_EQ(seen[0].headers.at("x-parse-application-id"), "app");
    EXPECT_EQ(seen[0].headers.at("x-parse-rest-api-key"), "key");
    EXPECT_EQ(seen[1].target,
              "/parse/classes/User?where=" + urlEncode(R"({"UserID":"7\"&x"})") + "&order=createdAt&limit=1");

    // Rubbish, a missing list, an error status with a well-formed body, silence, an answer that breaks off after its
    // status and one nested far too deep all fail; none names the key.
    const struct {
        const char* className;
        // The texts are compared exactly. Those for Hung and Cut contain libcurl's own wording, so
        // a change of that library can alter them.
        const char* error;
    } failures[] = {
        {"Rubbish", "The cloud's answer cannot be read"},
        {"Empty", "The cloud's answer has no results"},
        {"Broken", "The cloud answered 500"},
        {"Hung", "Timeout was reached"},
        {"Cut", "The cloud's answer after 200 failed: Transferred a partial file"},
        {"Deep", "The cloud's answer cannot be read"},
    };
    for (const auto& [className, error] : failures) {
        const CloudReply reply = wait(cloud, http, cloud.find(className, "UserID", "7", 1));
        EXPECT_TRUE(reply.done && !reply.ok()) << className;
        EXPECT_EQ(reply.error, error) << className;
        EXPECT_EQ(reply.error.find("key"), std::string::npos) << reply.error;
    }
}

TEST(CloudChoice, TheSettingsChooseTheServerAndAFileIsTheDefault) {
    HttpClient http;
    EXPECT_NE(dynamic_cast<FileCloud*>(makeCloud(Config::parse(""), "/tmp", http).get()), nullptr);
    // Asking for the server without giving its address falls back to the file.
    EXPECT_NE(dynamic_cast<FileCloud*>(makeCloud(Config::parse("cloud = parse"), "/tmp", http).get()), nullptr);
    // Only the type of the result is checked and no call is made, so nothing needs to listen at
    // this address.
    const Config server = Config::parse("cloud = parse\ncloud_url = http://127.0.0.1:1/parse");
    EXPECT_NE(dynamic_cast<ParseCloud*>(makeCloud(server, "/tmp", http).get()), nullptr);
}

// Run by the cloud-server test, which starts a real server and names it in the environment.
class RealServer : public testing::Test {
protected:
    static std::string setting(const char* name) {
        // getenv gives null for an unset name, and a std::string must not be built from null,
        // hence the empty text.
        const char* value = std::getenv(name);
        return value ? value : "";
    }

    HttpClient http;
    ParseCloud cloud{{.url = setting("MARROWVALE_CLOUD_URL"),
                      .applicationId = setting("MARROWVALE_CLOUD_APPLICATION_ID"),
                      .restKey = setting("MARROWVALE_CLOUD_REST_KEY")},
                     http};
};

TEST_F(RealServer, KeepsRecordsOfBothClasses) {
    // Without an address the test fails here and does not skip. The cloud member has already been
    // built from the empty setting by then, but no call has been made.
    ASSERT_NE(setting("MARROWVALE_CLOUD_URL"), "");
    // A fatal assertion inside the helper leaves only the helper, so the second class is still
    // tried after the first one fails.
    roundTrip(cloud, http, "User");
    roundTrip(cloud, http, "LevelScore");
}

TEST_F(RealServer, RefusesAWrongKey) {
    ParseCloud stranger{{.url = setting("MARROWVALE_CLOUD_URL"), .applicationId = "someone-else", .restKey = "?"},
                        http};
    EXPECT_FALSE(wait(stranger, http, stranger.find("User", "UserID", "1", 1)).ok());
}

// The social network of this computer.

TEST(LocalNetwork, ProfilesAreEachOthersFriendsAndAnswerInJson) {
    const support::TempFolder folder;
    // The first folder holds the profiles that players share, the second belongs to one copy of
    // the game and keeps its sign-in. The last argument reappears as the first part of the scores
    // path.
    LocalSocialNetwork network(folder.path(), folder / "mine", "marrowvale");
    // One poll must be enough to finish any call made here, since nothing repeats it.
    const auto answer = [&](SocialCall call) {
        network.poll();
        EXPECT_TRUE(call->done);
        return *call;
    };
    // A name of blanks is refused, as are a name already taken and a question about "me" before
    // anyone has signed in.
    EXPECT_FALSE(answer(network.createProfile("  ")).ok());
    const std::string mia = json::parse(answer(network.createProfile("Mia")).body)["id"];
    const std::string leo = json::parse(answer(network.createProfile("Leo")).body)["id"];
    EXPECT_FALSE(answer(network.createProfile("Mia")).ok());
    EXPECT_FALSE(answer(network.graph("GET", "me?fields=id,name")).ok());

    answer(network.logIn(mia));
    EXPECT_EQ(json::parse(answer(network.graph("GET", "me?fields=id,name")).body),
              json({{"id", mia}, {"name", "Mia"}}));
    // The path is accepted with a leading slash and an empty query as well as without them. The
    // score goes in as the text "250" and comes back as the number 250.
    answer(network.graph("POST", "/me/scores?", {{"score", "250"}}));
    const json scores = json::parse(answer(network.graph("GET", "marrowvale/scores")).body);
    // Leo has posted no score, yet he is listed too, after Mia.
    ASSERT_EQ(scores["data"].size(), 2u);
    EXPECT_EQ(scores["data"][0], json({{"user", {{"id", mia}, {"name", "Mia"}}}, {"score", 250}}));
    EXPECT_EQ(scores["data"][1]["user"]["id"], leo);
    const json permissions = json::parse(answer(network.graph("GET", "/me/permissions")).body);
    EXPECT_EQ(permissions["data"][1], json({{"permission", "publish_actions"}, {"status", "granted"}}));
    // Of the three recipients, the sender herself and the unknown id are dropped, which leaves Leo
    // alone.
    EXPECT_EQ(json::parse(answer(network.appRequest({leo, mia, "nobody"}, "Play")).body)["to"], json({leo}));
    // The signed-in player is left out of this list, so only Leo is returned.
    const json players = json::parse(answer(network.graph("GET", "/fql?q=SELECT+uid,name+FROM+user")).body);
    EXPECT_EQ(players["data"], json({{{"uid", leo}, {"name", "Leo"}, {"pic_square", ""}}}));
    // An unknown field is omitted from the answer and does not make the call fail.
    EXPECT_FALSE(json::parse(answer(network.graph("GET", "/me?fields=birthday")).body).contains("birthday"));

    const SocialAnswer picture = answer(network.graph("GET", leo + "/picture?redirect=true&height=64&width=64"));
    // Four bytes for each pixel; the check uses the size reported in the answer and not the 64
    // asked for.
    EXPECT_EQ(picture.width * picture.height * 4, std::ssize(picture.rgba));
    EXPECT_EQ(picture.rgba, LocalSocialNetwork::picture(leo, 1).rgba);
    EXPECT_NE(picture.rgba, LocalSocialNetwork::picture(mia, 0).rgba);
    EXPECT_FALSE(answer(network.graph("GET", "nobody/picture")).ok());

    // The sign-in is remembered by this data folder alone.
    EXPECT_EQ(LocalSocialNetwork(folder.path(), folder / "mine", "marrowvale").userId(), mia);
    // Same shared folder but another data folder, so the profiles are common while the sign-in is
    // not.
    EXPECT_FALSE(LocalSocialNetwork(folder.path(), folder / "theirs", "marrowvale").loggedIn());
    network.logOut();
    // Signing out must reach the disk as well: a fresh object on the same data folder no longer
    // finds Mia signed in.
    EXPECT_FALSE(LocalSocialNetwork(folder.path(), folder / "mine", "marrowvale").loggedIn());
}

TEST(LocalNetwork, ADamagedFileLosesOnlyWhatIsDamaged) {
    // Each of these threw out of the network's calls, and so out of the game.
    const struct {
        const char* file;
        // A profile whose id is not text is dropped, as is an entry that is no object, so the
        // first case keeps 1 and the second 2. A score or name of the wrong type costs only that
        // field, and the third case still keeps both profiles.
        std::size_t profiles;
    } cases[] = {
        {R"({"profiles": [{"id": 5, "name": "Mia"}, {"id": "2", "name": "Leo"}]})", 1},
        {R"({"profiles": [7, {"id": "1", "name": "Mia"}, {"id": "2", "name": "Leo"}]})", 2},
        {R"({"profiles": [{"id": "1", "name": "Mia", "score": "lots"}, {"id": "2", "name": ["Leo"]}]})", 2},
        {R"({"profiles": [{"id": "1", "name": "Mia"}, {"id": "2", "name": "Leo"}], "requests": "none", "feed": 3})", 2},
    };
    for (const auto& [file, profiles] : cases) {
        const support::TempFolder folder;
        ASSERT_TRUE(writeFileAtomically(folder / "profiles.json", file));
        LocalSocialNetwork network(folder.path(), folder / "mine", "marrowvale");
        const auto answer = [&](SocialCall call) {
            network.poll();
            return *call;
        };
        EXPECT_EQ(network.profiles().size(), profiles) << file;
        // Profile "2" survives in every case, though in the third its name is a list and not text.
        EXPECT_TRUE(answer(network.logIn("2")).ok()) << file;
        EXPECT_TRUE(answer(network.graph("GET", "marrowvale/scores")).ok()) << file;
        EXPECT_TRUE(answer(network.graph("GET", "me?fields=scores")).ok()) << file;
        // In the first case no profile has the id "1", and the request must still succeed. In the
        // last one, requests and feed are not lists, so this call and the next must cope with
        // that.
        EXPECT_TRUE(answer(network.appRequest({"1"}, "Play")).ok()) << file;
        EXPECT_TRUE(answer(network.feed("I won")).ok()) << file;
    }
}

}  // namespace
}  // namespace platform
