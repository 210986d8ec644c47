/*
 * Checks the settings store against real files in a temporary folder, from a plain round trip to a
 * process killed in the middle of saving. Stores are opened one after another on the same folder,
 * so what a later one reads must have come from disk. Notices gather in a shared queue that told()
 * empties, so a test first discards the earlier ones and then compares the exact text.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <random>

#include "platform/Files.h"
#include "platform/Notices.h"
#include "platform/StoreFormat.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace std::string_literals;
using support::TempFolder;

// Each call opens its own store, like one run of the game. Two calls leave the older number in
// progress.sav.previous and the newer in progress.sav.
void saveCoins(const std::string& folder, int coins) {
    SettingsStore store(folder);
    store.setInt("coins", coins);
    store.save();
}

TEST(SettingsStore, ValuesOfEveryTypeOutliveARestart) {
    const TempFolder folder;
    // The s suffix keeps the length of the literal; built from a plain C string, the text would
    // end at the nul.
    const std::string awkward = "tab\t line\n\r slash\\n nul\0 ไทย\\"s;
    {
        SettingsStore store(folder / "not/made/yet");
        store.setInt("lowest", std::numeric_limits<int>::min());
        store.setFloat("third", 1.0f / 3);
        store.setString(awkward, awkward);
        store.setString("empty", "");
        store.setInt("gone", 1);
        // Puts "gone" on disk first, so that the erase has to reach the file and not just memory.
        store.flush();
        store.erase("gone");
        store.save();
        // Set after the last save, so the end of the scope must not write it: keys() below lacks
        // it.
        store.setInt("never saved", 1);
    }
    const SettingsStore store(folder / "not/made/yet");
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"empty", "lowest", awkward, "third"}));
    EXPECT_EQ(store.getInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getFloat("third"), 1.0f / 3);
    EXPECT_EQ(store.getString(awkward), awkward);
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_EQ(store.getInt("third", 7), 7) << "another type reads as the fallback";
    EXPECT_EQ(store.asText("lowest"), "-2147483648");
    EXPECT_EQ(store.asText("gone"), std::nullopt);
}

TEST(SettingsStore, NoCutOrAlteredSaveIsAccepted) {
    const std::string good = encodeStore({{"coins", 120}, {"name", "Mo"}, {"seconds", 1.5f}});
    ASSERT_TRUE(decodeStore(good));
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string altered = good;
        // Flipping the lowest bit changes the byte whatever its value, as 'M' becomes 'L'. The
        // cuts run from length 0, so empty input must be refused too.
        altered[i] ^= 1;
        EXPECT_FALSE(decodeStore(altered)) << i;
        EXPECT_FALSE(decodeStore(good.substr(0, i))) << i;
    }
}

/// What the store told, the debug log's and the player's apart.
std::pair<std::string, std::string> told() {
    std::string log, player;
    for (const Notice& notice : takeNotices()) log += notice.log + "\n", player += notice.player;
    return {log, player};
}

TEST(SettingsStore, ADamagedSaveGivesWayToThePreviousAndIsKept) {
    const TempFolder folder;
    saveCoins(folder.path(), 1);
    saveCoins(folder.path(), 2);
    writeFileAtomically(folder / "progress.sav", "first accident");
    takeNotices();
    EXPECT_EQ(SettingsStore(folder.path()).getInt("coins"), 1);
    // The previous copy stood in, so the player needs to hear nothing.
    EXPECT_EQ(told(), std::pair("The save " + folder / "progress.sav" +
                                    " is not used, since it is cut short or altered: " + "it is kept as " +
                                    folder / "progress.sav.damaged\n",
                                std::string()));

    // The damaged file was moved aside when it was read, so this save finds no current file to
    // turn into the previous copy. That copy still holds 1, and the 3 is lost with the second
    // accident.
    saveCoins(folder.path(), 3);
    writeFileAtomically(folder / "progress.sav", "second accident");
    EXPECT_EQ(SettingsStore(folder.path()).getInt("coins"), 1) << "the damaged file never became the backup";
    EXPECT_EQ(readFile(folder / "progress.sav.damaged"), "first accident");
    EXPECT_EQ(readFile(folder / "progress.sav.damaged2"), "second accident");

    // progress.sav was moved aside by the read above, so spoiling the previous copy leaves nothing
    // to load. An empty file counts as damaged, not as a store without keys.
    writeFileAtomically(folder / "progress.sav.previous", "");
    takeNotices();
    EXPECT_TRUE(SettingsStore(folder.path()).keys().empty());
    EXPECT_EQ(told().second, "Your progress could not be read.\nThe damaged save is kept as " +
                                 folder / "progress.sav.previous.damaged");
}

TEST(SettingsStore, KeepsWorkingWhileItCannotWriteAndCatchesUpLater) {
    const TempFolder folder;
    // A plain file in the folder's place makes every path below it fail, even for root, whom
    // missing permissions would not stop.
    writeFileAtomically(folder / "data", "a file where the folder should be");
    // A lock that cannot be made is not reported as another owner.
    EXPECT_FALSE(FolderLock(folder / "data").takenByAnother());

    SettingsStore store(folder / "data");
    store.setInt("coins", 5);
    takeNotices();
    store.flush();
    EXPECT_TRUE(store.failing());
    EXPECT_EQ(store.getInt("coins"), 5);
    store.setInt("coins", 6);
    store.flush();
    EXPECT_EQ(told().first, "The progress cannot be saved in " + folder / "data/progress.sav: Not a directory\n")
        << "once, not at every save";

    std::filesystem::remove(folder / "data");
    // Nothing was set since the failed flush, so the store itself must remember that 6 is still
    // unsaved.
    store.flush();
    EXPECT_FALSE(store.failing());
    EXPECT_EQ(told().first, "The progress is saved in " + folder / "data/progress.sav again\n");
    EXPECT_EQ(SettingsStore(folder / "data").getInt("coins"), 6);
}

// All keys of one save hold the same number, so a mixture of two saves would show up as unequal
// keys.
constexpr int keysPerGeneration = 200;

/// Gives all keys the next number, again and again, and reports each number that the disk is known to have.
[[noreturn]] void saveForEver(const std::string& folder, int report) {
    SettingsStore store(folder);
    for (int generation = store.getInt("0") + 1;; ++generation) {
        for (int key = 0; key < keysPerGeneration; ++key) store.setInt(std::to_string(key), generation);
        store.flush();
        // So small a pipe write is never split, so the reader gets whole numbers. _exit leaves
        // alone the output buffers and exit handlers inherited from the parent.
        if (store.failing() || ::write(report, &generation, sizeof generation) < 0) ::_exit(1);
    }
}

TEST(SettingsStore, AKilledProcessLeavesTheOldSaveOrTheNew) {
    const TempFolder folder;
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never returns from here. The parent then closes its own writing end, without
        // which the draining loop below would wait for ever after the kill.
        if (child == 0) saveForEver(folder.path(), reports[1]);
        ::close(reports[1]);

        int confirmed = 0;
        // Waits for one confirmed save before the random delay, and fails if the child gave up,
        // since read then returns 0.
        ASSERT_GT(::read(reports[0], &confirmed, sizeof confirmed), 0);
        ::usleep(random() % 5000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        while (::read(reports[0], &confirmed, sizeof confirmed) > 0) continue;
        ::close(reports[0]);

        const SettingsStore store(folder.path());
        const int found = store.getInt("0");
        // The kill may fall between a finished save and its report. With 12 confirmed, 13 may be
        // on disk already, but not 14, as 13 is reported before 14 is begun.
        ASSERT_TRUE(found == confirmed || found == confirmed + 1) << found << " after " << confirmed;
        for (int key = 0; key < keysPerGeneration; ++key) ASSERT_EQ(store.getInt(std::to_string(key)), found);
        ASSERT_FALSE(std::filesystem::exists(folder / "progress.sav.damaged"));
    }
}

TEST(FolderLock, IsHeldByOneOwnerAtATime) {
    const TempFolder folder;
    {
        const FolderLock first(folder / "new");
        EXPECT_FALSE(first.takenByAnother());
        // Both owners live in one process, so the lock must tell objects apart, which POSIX record
        // locks would not do.
        EXPECT_TRUE(FolderLock(folder / "new").takenByAnother());
        EXPECT_TRUE(FolderLock(folder / "new").takenByAnother()) << "a refused copy must not free the folder";
    }
    EXPECT_FALSE(FolderLock(folder / "new").takenByAnother());
}

}  // namespace
}  // namespace platform
