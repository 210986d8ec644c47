// Measures how quickly the game starts, loads its scenes and draws its runs, in a real window; see docs/benchmarks.md.

#include <time.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <vector>

#include "app/Game.h"
#include "autopilot/Autopilot.h"
#include "driver/Driver.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "platform/Window.h"
#include "progress/StagesParser.h"

namespace {

using Wall = std::chrono::steady_clock;
// Set during static initialisation, before main runs, so it leaves out what the system does before
// that, such as loading the program.
const Wall::time_point launched = Wall::now();

double millisecondsSince(Wall::time_point start) {
    return std::chrono::duration<double, std::milli>(Wall::now() - start).count();
}

/// Of every thread of the process, the renderer's among them, or of the calling thread alone.
double processorMilliseconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The game's own thread: unlike the clock, it does not count the time that other work on the machine takes it away.
double ownProcessorMilliseconds() { return processorMilliseconds(CLOCK_THREAD_CPUTIME_ID); }

/// A line of /proc/self/status, in MiB.
double statusMiB(std::string_view field) {
    // The field includes its colon, as in "VmRSS:". The number behind it is in kB, and stod stops
    // at that unit, so a line with 204800 kB gives 200. A field that is not found gives 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

// Times are in milliseconds. The picture times are parts of wall and own, and stay 0 on frames
// that are not shown, so subtracting them leaves the simulation in either case.
struct Frame {
    double wall = 0, processor = 0, picture = 0;
    /// The game thread's processor time, in all and in drawing.
    double own = 0, ownPicture = 0;
    int drawCalls = 0;
};

/// Times each frame, and shows it in the window unless `drawing` is off.
class Stopwatch : public Driver::FrameWatch {
public:
    Stopwatch(platform::Window& window, bool drawing) : window_(window), drawing_(drawing) {}

    // Clears the frame as well, so that one without a picture does not keep the picture times of
    // the one before.
    void begins() override {
        start_ = Wall::now();
        startProcessor_ = processorMilliseconds();
        startOwn_ = ownProcessorMilliseconds();
        current_ = {};
    }
    void draw() override {
        // The counter moves only when drawing is off: frames 30, 60, 90 and so on get past this
        // line.
        if (!drawing_ && ++skipped_ % drawOneIn != 0) return;
        const Wall::time_point start = Wall::now();
        const double startOwn = ownProcessorMilliseconds();
        Graphics& graphics = service<Graphics>();
        graphics.draw(window_.drawableWidth(), window_.drawableHeight());
        window_.swap();
        window_.poll();
        // Includes the swap, which can wait for the display, and the polling of events, so it can
        // be far more than the processor time.
        current_.picture = millisecondsSince(start);
        current_.ownPicture = ownProcessorMilliseconds() - startOwn;
        current_.drawCalls = graphics.drawCalls();
    }
    void ends() override {
        // begins must have run for this frame, as the differences are taken from its start values.
        current_.wall = millisecondsSince(start_);
        current_.processor = processorMilliseconds() - startProcessor_;
        current_.own = ownProcessorMilliseconds() - startOwn_;
        frames.push_back(current_);
    }

    std::vector<Frame> frames;
    /// Without drawing, one frame in this many is still shown, so that every picture is loaded as in play.
    static constexpr int drawOneIn = 30;

private:
    platform::Window& window_;
    bool drawing_;
    int skipped_ = 0;
    Wall::time_point start_;
    double startProcessor_ = 0, startOwn_ = 0;
    Frame current_;
};

// Takes a copy, since it sorts. The index is the fraction of the count, rounded down and held to
// the last entry: 150 values at 0.99 give index 148, the second largest, and a fraction of 1 gives
// the largest.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(values.size())))];
}

// Field is a pointer to a member of Frame, so that one function serves both the times and the
// whole-numbered draw calls.
template <class Field>
std::vector<double> column(const std::vector<Frame>& frames, Field field) {
    std::vector<double> values;
    values.reserve(frames.size());
    for (const Frame& frame : frames) values.push_back(static_cast<double>(frame.*field));
    return values;
}

double mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The wall, processor, late and call figures come from the drawn run, the simulation figures from
// the undrawn one.
void reportRun(std::string_view name, const std::vector<Frame>& drawn, const std::vector<Frame>& simulated) {
    constexpr double frameBudget = 1000.0 / Time::framesPerSecond;
    const auto wall = column(drawn, &Frame::wall), processor = column(drawn, &Frame::processor),
               calls = column(drawn, &Frame::drawCalls);
    std::vector<double> simulation, ownSimulation;
    for (const Frame& frame : simulated) {
        // An undrawn run still shows one frame in thirty, and its picture time has to come off.
        simulation.push_back(frame.wall - frame.picture);
        ownSimulation.push_back(frame.own - frame.ownPicture);
    }
    const auto late = std::ranges::count_if(wall, [](double ms) { return ms > frameBudget; });
    fmt::print("{:<8} {:>7.2f} {:>7.2f} {:>7.2f} {:>6.1f}% {:>6.2f} {:>7.2f} {:>7.2f} {:>6.0f} {:>6.0f}\n", name,
               mean(wall), mean(processor), percentile(processor, 0.99),
               100.0 * static_cast<double>(late) / static_cast<double>(wall.size()), mean(simulation),
               percentile(simulation, 0.999), percentile(ownSimulation, 0.999), mean(calls), percentile(calls, 1));
}

/// Frames of a level played by the autopilot, drawn or not.
std::vector<Frame> play(Driver& driver, platform::Window& window, int level, float seconds, bool drawing) {
    // The level is opened before the watch is set, so its loading is not among the frames.
    openLevel(driver, level);
    Stopwatch watch(window, drawing);
    driver.watch = &watch;
    Autopilot(driver).playFor(seconds);
    // The driver holds a plain pointer to a local object, so it must be cleared before that object
    // goes away.
    driver.watch = nullptr;
    // A member of a local is not moved out by itself; without std::move the frames would be
    // copied.
    return std::move(watch.frames);
}

// The load time covers loadRequestedScene alone; the second figure runs on until one step is done
// as well. The watch serves here only to draw, and its frames are not read.
void measureScenes(Driver& driver, platform::Window& window) {
    fmt::print("\n{:<14} {:>9} {:>14}\n", "scene", "load ms", "+ 1st picture");
    double slowest = 0;
    for (const char* file :
         {"MainMenu", "AllMaps", "Island1", "Island2", "Island3", "Island4", "Island5", "Island6", "Run1", "Run2",
          "Run3", "Run4", "Run5", "Run6", "Tutorial", "Bonus", "Closing", "Loading"}) {
        // The set index counts from 0, so "Island3" sets 2 before the scene loads.
        if (const std::string_view name = file; name.starts_with("Island"))
            StagesParser::currSetIndex = name.back() - '1';
        Scenes::loadFile(file);
        const Wall::time_point start = Wall::now();
        driver.game().loadRequestedScene();
        const double load = millisecondsSince(start);
        Stopwatch watch(window, true);
        driver.watch = &watch;
        driver.step();
        driver.watch = nullptr;
        const double total = millisecondsSince(start);
        slowest = std::max(slowest, total);
        fmt::print("{:<14} {:>9.1f} {:>14.1f}\n", file, load, total);
    }
    fmt::print("slowest scene with its first picture: {:.1f} ms\n", slowest);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string size = "1280x720";
    float seconds = 30;
    bool campaign = false;
    CLI::App commandLine("Measures the game's speed and memory in a real window; see docs/benchmarks.md.");
    commandLine.add_option("--size", size, "The window's size, as WIDTHxHEIGHT")->capture_default_str();
    commandLine.add_option("--seconds", seconds, "How long each world's run is played")->capture_default_str();
    commandLine.add_flag("--campaign", campaign, "Also play all 120 levels, and follow the memory");
    // Returns from main by itself for --help or arguments it cannot parse, before a window opens.
    CLI11_PARSE(commandLine, argc, argv);
    const auto screen = parseScreenSize(size);
    if (!screen) throw Error("the size must be like 1280x720");

    std::string data = std::filesystem::temp_directory_path() / "marrowvale-bench-XXXXXX";
    // mkdtemp writes the final name over the X's in data, so the driver gets a new, empty folder.
    if (!mkdtemp(data.data())) throw Error("cannot make a temporary data folder");
    platform::Window window({.title = "Marrowvale benchmark", .width = screen->x, .height = screen->y});
    Driver driver({.dataFolder = data, .seed = 1, .size = {window.drawableWidth(), window.drawableHeight()}});

    {
        // The watch is set before boot, so that frames on the way to the menu are drawn as well.
        // runUntil stops at scene index 1, and one more step follows before the time is taken.
        Stopwatch watch(window, true);
        driver.watch = &watch;
        driver.boot();
        driver.runUntil([] { return Scenes::index() == 1; });
        driver.step();
        driver.watch = nullptr;
    }
    fmt::print("first picture of the menu: {:.0f} ms after launch; {:.0f} MiB resident\n", millisecondsSince(launched),
               statusMiB("VmRSS:"));

    measureScenes(driver, window);

    fmt::print("\n{:<8} {:>7} {:>7} {:>7} {:>7} {:>6} {:>7} {:>7} {:>6} {:>6}\n", "run", "wall", "cpu", "cpu p99",
               "late", "sim", "sim 999", "own 999", "calls", "max");
    for (int world = 1; world <= 6; ++world) {
        // The last stage before the boss: the fullest level of its world.
        const int level = world * 20 - 1;
        const std::vector<Frame> drawn = play(driver, window, level, seconds, true);
        const std::vector<Frame> simulated = play(driver, window, level, seconds, false);
        reportRun(fmt::format("world {}", world), drawn, simulated);
    }
    fmt::print(
        "(milliseconds a frame; late: frames over 1/60 s; sim: the simulation alone; own: its thread's processor "
        "time)\n");
    fmt::print(
        "resident {:.0f} MiB ({:.0f} of it mapped from files, such as the renderer's code), at most {:.0f} MiB\n",
        statusMiB("VmRSS:"), statusMiB("RssFile:"), statusMiB("VmHWM:"));

    // Follows the resident memory over the levels within one process, with a line after every
    // tenth. The last figure is VmHWM, the peak since the process began, so it includes the scenes
    // and runs above.
    if (campaign) {
        fmt::print("\n{:<6} {:>12}\n", "level", "resident MiB");
        for (int level = 1; level <= 120; ++level) {
            openLevel(driver, level);
            Stopwatch watch(window, false);
            driver.watch = &watch;
            const RunResult result = Autopilot(driver).play();
            driver.watch = nullptr;
            if (level % 10 == 0) fmt::print("{:<6} {:>12.0f}  {}\n", level, statusMiB("VmRSS:"), result.toString());
        }
        fmt::print("at most {:.0f} MiB resident\n", statusMiB("VmHWM:"));
    }
    driver.game().quit();
    std::filesystem::remove_all(data);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "marrowvale-bench: {}\n", error.what());
    return 1;
}
