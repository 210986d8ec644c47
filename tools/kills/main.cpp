// Pulls the plug on the game at random moments of a campaign and of shopping, and checks that it starts again every
// time with nothing of the player's taken back: see docs/robustness.md.

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <array>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Strings.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

namespace {

// Entries stored beyond this many are not read, and levels missing from the store count as locked.
constexpr int levelCount = 120;
// The order matters: shelf i of the owned items comes from key i, and losses() names the shelf by
// the same index.
constexpr std::array<const char*, 3> ownedKeys{"UserSveKupovineHats", "UserSveKupovineShirts",
                                               "UserSveKupovineBackPacks"};

/// What the player may not lose: every level's stars and points (-1 stars is locked), the items owned and the coins.
struct Belongings {
    std::array<int, levelCount> stars{}, points{};
    std::vector<std::vector<bool>> owned;
    int coins = 0;

    int ownedCount() const {
        int count = 0;
        for (const auto& shelf : owned) count += static_cast<int>(std::ranges::count(shelf, true));
        return count;
    }
};

// Reads the levels as entries joined by _, each of three fields joined by #, the second being the
// stars and the third the points. From 1#3#4200_2#-1#0 the first level gets 3 stars and 4200
// points, and the second is locked. The place in the list decides the level, not the first field.
// main() calls this only while no game is running on the folder.
Belongings read(const std::string& folder) {
    const platform::SettingsStore store(folder);
    Belongings belongings;
    // Left at 0, a level missing from the store would pass for one that is open without stars.
    belongings.stars.fill(-1);
    const std::vector<std::string> levels = split(store.getString("AllLevels"), '_');
    for (int index = 0; index < levelCount && index < std::ssize(levels); ++index) {
        const std::vector<std::string> fields = split(levels[index], '#');
        // A malformed entry keeps -1 stars and 0 points, so if the level was open before, losses()
        // reports it.
        if (fields.size() != 3) continue;
        belongings.stars[index] = parseInt(fields[1]).value_or(-1);
        belongings.points[index] = parseInt(fields[2]).value_or(0);
    }
    for (const char* key : ownedKeys) {
        std::vector<bool>& shelf = belongings.owned.emplace_back();
        for (const std::string& flag : split(store.getString(key), '#')) shelf.push_back(flag == "1");
    }
    belongings.coins = store.getInt("TotalMoney");
    return belongings;
}

/// What went back from `before` to `after`, one line each.
std::vector<std::string> losses(const Belongings& before, const Belongings& after) {
    std::vector<std::string> lost;
    for (int index = 0; index < levelCount; ++index) {
        // As locked is -1, a level that goes from open without stars back to locked is a loss as
        // well. Gains are not reported.
        if (after.stars[index] < before.stars[index])
            lost.push_back(
                fmt::format("level {} went from {} stars to {}", index + 1, before.stars[index], after.stars[index]));
        if (after.points[index] < before.points[index])
            lost.push_back(fmt::format("level {} went from {} points to {}", index + 1, before.points[index],
                                       after.points[index]));
    }
    // Both sides have one shelf for each key, but the shelves may differ in length, and an owned
    // item beyond the end of the later shelf is lost. Coins are left out, since shopping may lower
    // them.
    for (std::size_t shelf = 0; shelf < before.owned.size(); ++shelf)
        for (std::size_t item = 0; item < before.owned[shelf].size(); ++item)
            if (before.owned[shelf][item] && (item >= after.owned[shelf].size() || !after.owned[shelf][item]))
                lost.push_back(fmt::format("{} lost item {}", ownedKeys.at(shelf), item + 1));
    return lost;
}

/// While only shopping goes on, coins go down exactly when an item is bought.
std::vector<std::string> unpaid(const Belongings& before, const Belongings& after) {
    // Compares directions and not prices: 5000 coins going to 4000 with the same number of items
    // is reported as 1000 taken for nothing, while with one more item it passes.
    const bool paid = after.coins<before.coins, bought = after.ownedCount()> before.ownedCount();
    if (paid && !bought) return {fmt::format("{} coins were taken for no item", before.coins - after.coins)};
    if (bought && !paid) return {"an item came for no coins"};
    return {};
}

/// Watches the data folder for finished writes of the store.
class Writes {
public:
    // Without blocking, the reading loop in wait() ends once the queue is empty. The close-on-exec
    // flag keeps the descriptor out of the game that launch() starts.
    explicit Writes(const std::string& folder) : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Sees a file closed after writing and a file renamed into the folder, so a temporary file
        // written here and then renamed counts twice. Folders below this one are not watched.
        if (fd < 0 || inotify_add_watch(fd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0)
            throw std::runtime_error("cannot watch " + folder);
    }
    // A copy would close the same descriptor a second time.
    Writes(const Writes&) = delete;
    Writes& operator=(const Writes&) = delete;
    ~Writes() { close(fd); }

    /// How many writes finished in up to `milliseconds`.
    int wait(int milliseconds) {
        pollfd watched{fd, POLLIN, 0};
        // A timeout and a failed poll both count as no writes, and the caller simply asks again.
        if (poll(&watched, 1, milliseconds) <= 0) return 0;
        // Aligned because the events are read in place, as structures within the buffer.
        alignas(inotify_event) char buffer[4096];
        int count = 0;
        for (ssize_t length; (length = ::read(fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // The name follows the structure and its length varies, so the next event starts
                // after both: with 16 bytes of structure and 16 of name, 32 further on.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                ++count;
            }
        return count;
    }

private:
    int fd;
};

// Starts the driver as a child and returns its id at once; the caller has to wait for it. The
// child never returns from here, or a second copy of this program would carry on with the rounds.
pid_t launch(const std::string& drive, const std::string& folder, int seed, const std::string& script) {
    const pid_t child = fork();
    if (child != 0) return child;
    const std::string seedText = std::to_string(seed);
    // The game's own output would drown the report.
    if (!std::freopen("/dev/null", "w", stdout)) std::_Exit(2);
    execl(drive.c_str(), drive.c_str(), "--data", folder.c_str(), "--seed", seedText.c_str(), script.c_str(),
          static_cast<char*>(nullptr));
    // Reached only when the program could not be started. The code is not 0, so callers see a run
    // that failed.
    std::_Exit(127);
}

/// Runs a script and kills it after `writes` writes of the store and a further `delayMicroseconds`, or after
/// `seconds`, whichever is first. Says whether it was killed; otherwise whether it ended well is in `ok`.
bool runAndKill(const std::string& drive, const std::string& folder, int seed, const std::string& script, int writes,
                int delayMicroseconds, double seconds, bool& ok) {
    // Set up before the launch, so that the first writes are not missed.
    Writes watch(folder);
    const pid_t child = launch(drive, folder, seed, script);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int seen = 0, status = 0;
    // Each turn waits at most 5 milliseconds for writes, then looks whether the game has ended by
    // itself. If it has, it is already waited for and its id may go to another process, so the
    // function leaves without killing.
    while (seen < writes && std::chrono::steady_clock::now() < deadline) {
        seen += watch.wait(5);
        if (waitpid(child, &status, WNOHANG) == child) {
            ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            return false;
        }
    }
    usleep(static_cast<useconds_t>(delayMicroseconds));
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    // The game may still have ended by itself during the delay. The kill then does nothing, and
    // the status tells of a normal exit.
    return WIFSIGNALED(status);
}

bool runToEnd(const std::string& drive, const std::string& folder, int seed, const std::string& script) {
    const pid_t child = launch(drive, folder, seed, script);
    int status = 0;
    waitpid(child, &status, 0);
    // A crash is an end by signal, not an exit, so it gives false as well.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Returns the path, so a call can stand where a script's name is wanted.
std::string writeScript(const std::string& path, const std::string& text) {
    if (!platform::writeFileAtomically(path, text)) throw std::runtime_error("cannot write " + path);
    return path;
}

/// Into the wardrobe, and one item of a shelf bought.
std::string shopping(std::mt19937& random) {
    constexpr std::array<std::pair<const char*, const char*>, 3> shelves{
        {{"1HatsShopTab", "Hats"}, {"2TShirtsShopTab", "Shirts"}, {"3BackPackShopTab", "BackPacks"}}};
    // Draws twice, for the shelf here and for an item from 1 to 3 below; both draws move the
    // caller's generator on.
    const auto& [tab, item] = shelves[random() % shelves.size()];
    // The item's name is quoted because it holds a blank: Hats 2 would otherwise reach the tap
    // command as two words.
    return fmt::format(
        "boot\nuntil scene 1\ntap Custumization\nuntil active Head/0/Item yes\ntap {}\nwait 0.5\n"
        "tap \"{} {}\"\ntap \"Buy Button\"\nwait 1\n",
        tab, item, random() % 3 + 1);
}

}  // namespace

int main(int argc, char** argv) try {
    int rounds = 40, seed = 1;
    std::string drive, folder;
    CLI::App commandLine("Kills the game at random moments of a campaign and checks that nothing is lost.");
    commandLine.add_option("--rounds", rounds, "How many times the game is killed")->capture_default_str();
    commandLine.add_option("--seed", seed, "The seed of the moments")->capture_default_str();
    commandLine.add_option("--drive", drive, "The script driver")->required();
    commandLine.add_option("--data", folder, "The data folder (default: a fresh temporary one)");
    CLI11_PARSE(commandLine, argc, argv);

    // Holds the scripts even when the data folder is given on the command line.
    const support::TempFolder scratch;
    if (folder.empty()) folder = scratch.path() + "/data";
    std::filesystem::create_directories(folder);
    const std::string campaign = writeScript(scratch.path() + "/campaign.drive", "boot\nuntil scene 1\ncampaign 120\n");
    // Enough coins to buy something in every shopping round.
    if (!runToEnd(drive, folder, seed,
                  writeScript(scratch.path() + "/first.drive", "set int TotalMoney 20000\nboot\nuntil scene 1\n")))
        throw std::runtime_error("the game cannot be started");
    const std::string boots = writeScript(scratch.path() + "/boot.drive", "boot\nuntil scene 1\nwait 1\n");

    // The same seed gives the same scripts, write counts and delays. The moment of a kill still
    // depends on how fast the game runs.
    std::mt19937 random(static_cast<unsigned>(seed));
    int killed = 0, failures = 0;
    Belongings before = read(folder);
    for (int round = 1; round <= rounds; ++round) {
        // Every third round goes shopping; the others play on through the campaign.
        const bool shop = round % 3 == 0;
        const std::string script = shop ? writeScript(scratch.path() + "/shop.drive", shopping(random)) : campaign;
        // From 1 to 8 writes for shopping and from 1 to 80 for the campaign, never 0, so the kill
        // waits for a write unless the time runs out first.
        const int writes = static_cast<int>(random() % (shop ? 8 : 80)) + 1;
        // Up to 2999 microseconds, so that kills fall at varying distances from the write that was
        // counted last.
        const int delay = static_cast<int>(random() % 3000);
        bool ok = true;
        // Each round plays with a seed of its own: round 7 of seed 1 uses 1007.
        const bool wasKilled = runAndKill(drive, folder, seed * 1000 + round, script, writes, delay, 60, ok);
        killed += wasKilled;
        const Belongings afterKill = read(folder);
        // Checked before the game starts again, so this shows what the kill itself left in the
        // store.
        std::vector<std::string> faults = losses(before, afterKill);
        if (shop && wasKilled) {
            const auto bill = unpaid(before, afterKill);
            faults.insert(faults.end(), bill.begin(), bill.end());
        }
        if (!wasKilled && !ok && !shop) faults.push_back("the campaign failed on its own");
        if (!runToEnd(drive, folder, round, boots)) faults.push_back("the game did not start again");
        const Belongings afterBoot = read(folder);
        // Compared with the state after the kill and not before it, so a loss made by the kill is
        // not listed again as one of starting.
        for (const std::string& lost : losses(afterKill, afterBoot)) faults.push_back("on starting again, " + lost);

        fmt::print("round {}: {} after {} writes, {} levels won, {} items, {} coins{}\n", round,
                   shop ? "shopping" : "campaign", wasKilled ? writes : 0,
                   std::ranges::count_if(afterBoot.stars, [](int stars) { return stars > 0; }), afterBoot.ownedCount(),
                   afterBoot.coins, wasKilled ? "" : " (ended before the kill)");
        for (const std::string& fault : faults) fmt::print("    FAULT: {}\n", fault);
        // Counts rounds and not single faults: three faults in one round add 1.
        failures += !faults.empty();
        std::fflush(stdout);
        // The next round is measured from here, so a loss is reported in the round where it
        // happened and not in those after it.
        before = afterBoot;
    }
    fmt::print("unplug: {} rounds, {} kills, {} with faults\n", rounds, killed, failures);
    return failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "marrowvale-unplug: {}\n", error.what());
    return 1;
}
