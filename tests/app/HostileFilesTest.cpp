/*
 * Starts the game on data folders that hold broken, endless or misleading files and checks that it
 * still runs, says what was wrong and touches nothing outside its folder. Each Hostile in the
 * table plants its files before the driver exists; the test then plays a fixed script, quits, and
 * runs the case's own check while the game object still lives. The log is read only after the
 * driver is gone, and the outside folder is compared with a snapshot taken before the start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/text/TextMesh.h"
#include "engine/text/Toast.h"
#include "platform/Files.h"
#include "platform/StoreFormat.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "ui/SceneIndex.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The game's data folder, and a folder beside it that stands for the rest of the player's disk.
struct Folders {
    // Declared first because the paths below are built from it.
    support::TempFolder root;
    std::string data = root / "data", outside = root / "outside";
    /// What the cloud server answers to every request.
    std::string answer = "{}";
    // The lambda reads answer through this at each request, so a case may set it after the server
    // is up, but a Folders must stay where it was made.
    support::LoopbackServer server{[this](const auto&) { return support::LoopbackServer::Response{.body = answer}; }};

    std::string in(const std::string& name) const { return data + "/" + name; }
};

/// A file of the game's folder, or what the hostile case put in its place.
struct Hostile {
    std::string name;
    std::function<void(Folders&)> plant;
    /// Parts of the debug log and the errors: the message that says what was wrong.
    std::vector<std::string> logged;
    /// Part of what the player is shown, when the player is to be told.
    std::string shown = {};
    std::function<void(const Folders&, Runtime&)> check = {};
    /// The data folder is named from the folder that holds it.
    bool relative = false;
    /// The message is an error: a setting that cannot be right.
    bool isError = false;
};

// Well-formed JSON, 100,000 arrays deep: its brackets match, so only the depth can trouble a
// reader, above all one that recurses.
const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');

void put(const std::string& path, const std::string& content) {
    // A failed ASSERT leaves only this helper; the caller goes on, with the test marked as failed.
    ASSERT_TRUE(platform::writeFileAtomically(path, content));
}

/// A file of that size that takes no room on the disk.
void huge(const std::string& path, const std::string& start) {
    put(path, start);
    // Lengthens the file to 2^30 bytes, 1 GiB, with zeros after the start.
    ASSERT_EQ(::truncate(path.c_str(), off_t{1} << 30), 0);
}

// Opening a pipe to read normally waits until something opens it to write, so a reader that does
// not look at the kind of file first would hang the test.
void fifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }

/// A sound save from before, in which the first level has three stars.
void previousSave(const Folders& folders) {
    put(folders.in("progress.sav.previous"),
        platform::encodeStore({{"AllLevels", std::string("1#3#900_2#1#300_3#0#0")}, {"TotalMoney", 1234}}));
}

void fromPreviousSave(const Folders&, Runtime& game) {
    // What follows the second level is left open, so only the entries before it are compared.
    EXPECT_THAT(game.store.getString("AllLevels"), testing::StartsWith("1#3#900_2#1#300_"));
}

/// The damaged file is kept aside whole, and a new profile is made beside it.
std::function<void(const Folders&, Runtime&)> keptAside(std::string file, std::string content) {
    // Captured by value, since the returned function runs long after the arguments are gone.
    return [file, content](const Folders& folders, Runtime&) {
        EXPECT_EQ(platform::readFile(folders.in(file + ".damaged")), content);
        EXPECT_THAT(platform::readFile(folders.in("profiles.json")).value_or(""), HasSubstr("\"Mia\""));
    };
}

void signedIn(const Folders& folders, Runtime& game) {
    // A sign-in counts as done when three places agree: the flag in the store, the new profile,
    // and the level record in the cloud file.
    EXPECT_EQ(game.store.getInt("Logovan"), 1);
    EXPECT_THAT(platform::readFile(folders.in("profiles.json")).value_or(""), HasSubstr("\"Mia\""));
    EXPECT_THAT(platform::readFile(folders.in("cloud.json")).value_or(""), HasSubstr("LevelScore"));
}

std::vector<Hostile> hostileCases() {
    const std::string cutShort = R"({"profiles": [{"id": "100000000000001", "name": "Leo", "score": 0})";
    return {
        {"NestedProfiles",
         [](Folders& f) { put(f.in("profiles.json"), deep); },
         {"The profiles of this computer cannot be read from "},
         "The profiles of this computer could not be read.",
         keptAside("profiles.json", deep)},
        {"CutShortProfiles",
         [cutShort](Folders& f) { put(f.in("profiles.json"), cutShort); },
         {"The profiles of this computer cannot be read from "},
         "The damaged file is kept as ",
         keptAside("profiles.json", cutShort)},
        {"NestedCloudFile",
         [](Folders& f) { put(f.in("cloud.json"), R"({"User": )" + deep + "}"); },
         {"The cloud saves of this computer cannot be read from "},
         "The cloud saves of this computer could not be read.",
         [](const Folders& f, Runtime&) {
             EXPECT_EQ(platform::readFile(f.in("cloud.json.damaged")), R"({"User": )" + deep + "}");
         }},
        {"NestedServerAnswer",
         [](Folders& f) {
             // The nesting sits in one field of an otherwise ordinary answer, and the server gives
             // it to every request.
             f.answer = R"({"results": [{"UserID": 1, "Coins": )" + deep + "}]}";
             put(f.in("settings.ini"), "cloud = parse\ncloud_url = " + f.server.url("/parse"));
         },
         {"The sign-in is undone: the player record: The cloud's answer cannot be read"}},
        {"LinksInTheWayOfWrites",
         [](Folders& f) {
             // A write through one of these drafts would change precious.txt, which the snapshot
             // of the outside folder would show.
             for (const char* draft : {"progress.sav.new", "profiles.json.new", "cloud.json.new", "signed-in.txt.new"})
                 fs::create_symlink(f.outside + "/precious.txt", f.in(draft));
             // This link points at nothing: taking the lock by creating a file through it would
             // leave a new file outside.
             fs::create_symlink(f.outside + "/made-by-a-lock", f.in("profiles.json.lock"));
             fs::create_symlink(f.outside + "/precious.txt", f.in("cloud.json.lock"));
         },
         {"The lock " +
          std::string("DATA/profiles.json.lock cannot be taken, since it is a link, which is not followed")},
         {},
         signedIn},
        {"DeviceOfZeros",
         [](Folders& f) {
             previousSave(f);
             // /dev/zero never ends, so a reader that went on to the end of the file would not
             // finish.
             for (const char* file : {"progress.sav", "settings.ini", "signed-in.txt", "profiles.json"})
                 fs::create_symlink("/dev/zero", f.in(file));
         },
         {"The save DATA/progress.sav is not used, since it is no regular file: it is kept as "
          "DATA/progress.sav.damaged",
          "No settings are taken from DATA/settings.ini, since it is no regular file",
          "Nobody is taken as signed in: DATA/signed-in.txt is not read, since it is no regular file",
          "The profiles of this computer cannot be read from DATA/profiles.json (it is no regular file)"},
         "The profiles of this computer could not be read.",
         fromPreviousSave},
        {"Pipes",
         [](Folders& f) {
             previousSave(f);
             for (const char* file : {"progress.sav", "settings.ini", "signed-in.txt", "profiles.json", "cloud.json"})
                 fifo(f.in(file));
         },
         {"The save DATA/progress.sav is not used, since it is no regular file",
          "No settings are taken from DATA/settings.ini, since it is no regular file",
          "The cloud saves of this computer cannot be read from DATA/cloud.json (it is no regular file)"},
         "The profiles of this computer could not be read.",
         [](const Folders& f, Runtime& game) {
             fromPreviousSave(f, game);
             // The pipe itself has been moved aside; reading it to compare content would block.
             EXPECT_TRUE(fs::is_fifo(f.in("progress.sav.damaged")));
         }},
        {"HugeFiles",
         [](Folders& f) {
             previousSave(f);
             // The first line would be a valid setting, so the check below can tell that an
             // oversized file is refused whole and not read up to the limit.
             huge(f.in("settings.ini"), "probe_url = http://127.0.0.1:9/\n");
             huge(f.in("progress.sav"), "");
         },
         {"No settings are taken from DATA/settings.ini, since it holds more than 1048576 bytes",
          "The save DATA/progress.sav is not used, since it holds more than 8388608 bytes"},
         {},
         [](const Folders& f, Runtime& game) {
             fromPreviousSave(f, game);
             EXPECT_EQ(game.config.text("probe_url"), "");
         }},
        {"BothSavesDamaged",
         [](Folders& f) {
             // With both copies spoiled there is nothing to fall back on, so this case expects a
             // toast as well as the log lines.
             put(f.in("progress.sav"), "Marrowvale progress 1\nint\tTotalMoney\t9");
             put(f.in("progress.sav.previous"), "scribbled over");
         },
         {"The save DATA/progress.sav is not used, since it is cut short or altered: it is kept as "
          "DATA/progress.sav.damaged",
          "The save DATA/progress.sav.previous is not used, since it is cut short or altered",
          "No copy of the save can be read: the game starts afresh"},
         "Your progress could not be read.\nThe damaged save is kept as ",
         [](const Folders& f, Runtime&) {
             EXPECT_EQ(platform::readFile(f.in("progress.sav.previous.damaged")), "scribbled over");
         }},
        {"RelativeDataFolder", [](Folders&) {}, {}, {}, signedIn, true},
        {"WrongAddresses",
         [](Folders& f) {
             // None of the five is a usable http address, the last because of its space. With
             // cloud_url left out, signing in must still work and put its record in cloud.json.
             put(f.in("settings.ini"),
                 "cloud = parse\ncloud_url = file:///etc/passwd\nprobe_url = ftp://example.org/\n"
                 "rate_url = javascript:alert(1)\ntime_host = file:///etc\nmailing_list_host = exa mple.org\n");
         },
         {R"(The setting cloud_url: "file:///etc/passwd" is no http or https address, and is left out)",
          R"(The setting probe_url: "ftp://example.org/" is no http or https address)",
          R"x(The setting rate_url: "javascript:alert(1)" is no http or https address)x",
          R"(The setting time_host: "file:///etc" is no http or https address)",
          R"(The setting mailing_list_host: "exa mple.org" is no http or https address)"},
         {},
         signedIn,
         false,
         true},
    };
}

/// Every file below a folder, with its kind, size, content and the time it last changed.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> seen;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // lstat describes a link itself, not its target, and the time in nanoseconds gives away a
        // file rewritten with the same content.
        struct ::stat status {};
        ::lstat(entry.path().c_str(), &status);
        seen[entry.path()] = fmt::format("{} {} {}.{} {}", status.st_mode, status.st_size, status.st_mtim.tv_sec,
                                         status.st_mtim.tv_nsec, platform::readFile(entry.path()).value_or(""));
    }
    return seen;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // The order of a directory iterator is unspecified, and the test compares with a fixed list.
    std::ranges::sort(names);
    return names;
}

/// Notes each text that a toast shows.
struct ToastWatch : Driver::FrameWatch {
    std::string seen;

    void ends() override {
        const Toast* toast = findComponent<Toast>();
        if (!toast) return;
        const std::string& text = toast->object().get<TextMesh>("Plank/Text").text();
        // A toast can stay up for many frames, so a text is added only when it is not already the
        // last one noted.
        if (!seen.ends_with(text + "\n")) seen += text + "\n";
    }
};

class HostileFile : public testing::TestWithParam<Hostile> {};

/// Each case starts the game on its folder, signs in with a new profile (or sees that fail), opens the leaderboard and
/// quits.
TEST_P(HostileFile, LeavesARunningGameAClearMessageAndAllElseAsItWas) {
    const Hostile& hostile = GetParam();
    Folders folders;
    fs::create_directories(folders.data);
    fs::create_directories(folders.outside);
    put(folders.outside + "/precious.txt", "the player's own");
    hostile.plant(folders);
    const auto outsideBefore = snapshot(folders.outside);
    if (hostile.relative) fs::current_path(folders.root.path());

    // The messages looked for below are in the debug log. Capturing starts before the driver is
    // made, so that what is logged while it starts is kept.
    setVerboseLog(true);
    testing::internal::CaptureStderr();
    ToastWatch toasts;
    std::string errors;
    {
        // The driver lives only in this block, so anything written or logged as it goes away is
        // covered by the checks after it.
        Driver driver({.dataFolder = hostile.relative ? "data" : folders.data});
        driver.watch = &toasts;
        const auto play = [&](std::string_view lines) {
            for (const ScriptLine& line : parseScript(lines)) {
                // Caught line by line, so a failure names its command and the remaining lines
                // still run.
                try {
                    runCommand(driver, line.words);
                } catch (const std::exception& error) {
                    ADD_FAILURE() << join(line.words, " ") << ": " << error.what();
                }
            }
        };
        play("set int VecPokrenuto 1\nset text OdgledaoTutorial 3#1");
        driver.boot();
        // Errors of the start are set aside here and those of the play are added below, so that a
        // case is judged on both.
        errors = takeLoggedErrors();
        play(R"(until scene 1
                tap ButtonFacebook
                until reach "Social New Profile" yes
                tap "Social New Profile"
                type Mia
                key enter
                wait 4)");
        // A sign-in that could not be made says so.
        if (driver.reach("Button_CheckOK")) play("tap Button_CheckOK\nwait 1");
        play("tap ButtonLeaderboard\nwait 2");
        EXPECT_EQ(Scenes::index(), SceneIndex::mainMenu);
        driver.game().quit();
        if (hostile.check) hostile.check(folders, driver.game());
    }
    errors += takeLoggedErrors();
    const std::string log = testing::internal::GetCapturedStderr();
    // Copied, because DATA is replaced by this run's folder: "DATA/settings.ini" becomes the path
    // inside the temporary folder.
    for (std::string message : hostile.logged) {
        for (std::size_t at; (at = message.find("DATA")) != std::string::npos;) message.replace(at, 4, folders.data);
        EXPECT_THAT(hostile.isError ? errors : log, HasSubstr(message));
    }
    // Only a wrong setting may log errors; for the other cases the message belongs in the debug
    // log and the error list stays empty.
    if (!hostile.isError) {
        EXPECT_EQ(errors, "");
    }
    if (!hostile.shown.empty()) {
        EXPECT_THAT(toasts.seen, HasSubstr(hostile.shown));
    }

    EXPECT_EQ(snapshot(folders.outside), outsideBefore);
    // Catches a file made beside the data folder, which the snapshot of the outside folder does
    // not cover.
    EXPECT_EQ(namesIn(folders.root.path()), (std::vector<std::string>{"data", "outside"}));
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Files, HostileFile, testing::ValuesIn(hostileCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
