/*
 * Plays a script against the game and turns the outcome into an exit status. The lines are cut at
 * each restart: what comes before one plays in a forked child, and the last stretch plays in the
 * process itself. The data folder and the remembered answers are what one stretch hands on to the
 * next, the answers through a pipe. A failing line ends its stretch, and the stretches after it
 * are not played.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <span>

#include "app/Game.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/Files.h"

namespace {

using Lines = std::span<const ScriptLine>;

/// One start of the game, from launch to quit.
void play(const Driver::Options& options, Lines lines) {
    // Declared outside the driver's block, so the folder stays locked until the game is destroyed.
    const platform::FolderLock lock(options.dataFolder);
    if (lock.takenByAnother()) throw Error("the game is already running with this data folder");
    {
        Driver driver(options);
        for (const ScriptLine& line : lines) {
            try {
                runCommand(driver, line.words);
                std::fflush(stdout);
            } catch (const std::exception& error) {
                throw Error(fmt::format("line {}: {}: {}", line.number, join(line.words, " "), error.what()));
            }
        }
        driver.game().quit();
    }
    // Looked at after the block, so that errors logged while the driver is being destroyed count
    // as well.
    if (!takeLoggedErrors().empty()) throw Error("the game logged an error while quitting");
}

bool playAndReport(const Driver::Options& options, Lines lines) {
    try {
        play(options, lines);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "marrowvale-drive: {}\n", error.what());
        return false;
    }
}

/// The data folder that `restart FOLDER` goes on with: one of that name in the script's first data folder.
std::string nextDataFolder(const ScriptLine& restart, const std::string& first, const std::string& current) {
    // A bare restart stays in the current folder. A name is looked up in the first folder, not the
    // current one: after restart a, restart b goes on in first/b and not in first/a/b.
    if (restart.words.size() == 1) return current;
    const std::string& name = restart.words[1];
    // These names are refused so that the new folder lies directly in the first one. When that is
    // a temporary folder, main() then removes them together.
    if (restart.words.size() > 2 || name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        throw Error(fmt::format("line {}: restart takes at most the name of a folder", restart.number));
    const std::filesystem::path folder = std::filesystem::path(first) / name;
    std::filesystem::create_directories(folder);
    return folder.string();
}

/// Class-wide fields outlive a game, so what comes before each `restart` runs in a process of its own.
bool playWithRestarts(const Driver::Options& options, Lines lines, const std::string& first) {
    // The parser keeps no line without a word, so front() has one to read.
    const auto restart =
        std::ranges::find_if(lines, [](const ScriptLine& line) { return line.words.front() == "restart"; });
    if (restart == lines.end()) return playAndReport(options, lines);
    // Worked out before the fork, so a malformed restart fails before the lines ahead of it are
    // played.
    Driver::Options next = options;
    next.dataFolder = nextDataFolder(*restart, first, options.dataFolder);
    // The child hands what it remembered back through a pipe, for the starts after it.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw Error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // The range ends before the restart line, which is never run as a command itself.
        const bool played = playAndReport(options, {lines.begin(), restart});
        const std::string remembered = writeRemembered(rememberedAnswers());
        const bool handed = write(pipeEnds[1], remembered.data(), remembered.size()) == std::ssize(remembered);
        // Leaves from here and not through main(), so the child does not remove the temporary
        // folder that the parent goes on with.
        std::exit(played && handed ? 0 : 1);
    }
    // With this end still open in the parent, the reading below would never come to an end.
    close(pipeEnds[1]);
    std::string remembered;
    char buffer[4096];
    // Reads everything before waiting for the child. The other way round, a child with more to
    // write than the pipe holds would block, and waitpid() with it.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) remembered.append(buffer, got);
    close(pipeEnds[0]);
    // Replaces the whole map. The child began with a copy of it, so earlier answers come back
    // along with the new ones.
    rememberedAnswers() = readRemembered(remembered);
    int status = 1;
    waitpid(child, &status, 0);
    // A child that fails with an exception prints its own message; one killed by a signal cannot,
    // so it is reported here.
    if (WIFSIGNALED(status)) fmt::print(stderr, "marrowvale-drive: the game crashed before line {}\n", restart->number);
    // The status is 0 only for a normal exit with code 0, and only then does the rest of the
    // script run. That rest may hold further restarts, each handled by another call.
    return status == 0 && playWithRestarts(next, {restart + 1, lines.end()}, first);
}

std::string readScript(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (auto text = platform::readFile(file)) return *text;
    throw Error("cannot read " + file);
}

}  // namespace

int main(int argc, char** argv) try {
    Driver::Options options;
    std::string size = "1280x720", file;
    bool verbose = false;
    CLI::App commandLine("Plays Marrowvale from a script; see docs/driver.md.");
    commandLine.add_option("--data", options.dataFolder, "The data folder (default: a fresh temporary one)");
    commandLine.add_option("--seed", options.seed, "The seed of the random numbers")->capture_default_str();
    commandLine.add_option("--size", size, "The screen's size, as WIDTHxHEIGHT")->capture_default_str();
    commandLine.add_flag("--verbose", verbose, "Show the debug log");
    commandLine.add_option("SCRIPT", file, "The script; - is standard input")->required();
    CLI11_PARSE(commandLine, argc, argv);
    setVerboseLog(verbose);

    const auto screen = parseScreenSize(size);
    if (!screen) throw Error("the size must be like 1280x720");
    options.size = *screen;
    const std::vector<ScriptLine> script = parseScript(readScript(file));
    // For standard input the folder stays at its default, the current directory.
    if (file != "-") scriptFolder() = std::filesystem::path(file).parent_path().string();

    const bool temporary = options.dataFolder.empty();
    if (temporary) {
        options.dataFolder = std::filesystem::temp_directory_path() / "marrowvale-XXXXXX";
        // Fills in the X's within the string itself, so the options then hold the real name.
        if (!mkdtemp(options.dataFolder.data())) throw Error("cannot make a temporary data folder");
    }
    const bool succeeded = playWithRestarts(options, script, options.dataFolder);
    if (temporary) std::filesystem::remove_all(options.dataFolder);
    return succeeded ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "marrowvale-drive: {}\n", error.what());
    return 1;
}
