/*
 * Starts the game from the command line and drives it until something asks to quit. The parsed
 * options go to play(), which takes the folder lock, opens the window and audio device and builds
 * the engine on them. runUntilQuit() then sleeps, hands on events, simulates the frames that are
 * due and draws once per pass. An exception thrown anywhere on the way ends in main(), which
 * prints it and returns 1.
 */
#include <CLI/CLI.hpp>
#include <random>
#include <thread>

#include "app/FramePacer.h"
#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Resources.h"
#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "platform/Window.h"

namespace {

struct Options {
    std::string size = "1280x720";
    std::string dataFolder = platform::defaultDataFolder();
    bool fullscreen = false, verbose = false;
};

void runUntilQuit(Runtime& game, platform::Window& window, platform::AudioDevice* audio) {
    const auto draw = [&window] { service<Graphics>().draw(window.drawableWidth(), window.drawableHeight()); };
    FramePacer pacer(FramePacer::Clock::now());
    while (!game.quitRequested) {
        std::this_thread::sleep_until(pacer.wakeAt());
        for (const platform::Event& event : window.poll()) game.handle(event);
        // Runs all due frames but the last, undrawn. With three frames due, two run here and the
        // third draws below.
        for (int frames = pacer.framesAt(FramePacer::Clock::now()); frames > 1; --frames) game.frame();
        // frame() returns at once while paused and would not call draw, so the picture is drawn
        // directly.
        if (game.paused())
            draw();
        else
            game.frame(draw);
        window.swap();
        if (audio) audio->update();
        if (game.paused()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    game.quit();
}

void play(const Options& options) {
    const auto size = parseScreenSize(options.size);
    if (!size) throw Error("the size must be like 1280x720");
    // Declared first, so it is released last: the game is gone before another process can take the
    // folder.
    const platform::FolderLock lock(options.dataFolder);
    if (lock.takenByAnother()) throw Error("the game is already running with this data folder");

    platform::Window window({.width = size->x, .height = size->y, .fullscreen = options.fullscreen});
    const auto audio = platform::AudioDevice::open();
    // The game keeps bare pointers to the window and the audio device, so it must be declared
    // after them and be destroyed before them.
    const auto game = makeGame({.dataFolder = options.dataFolder,
                                .seed = std::random_device()(),
                                .screenSize = {window.drawableWidth(), window.drawableHeight()},
                                .window = &window,
                                .audio = audio.get()});
    if (const auto icon = Resources::locate("icon.png")) window.setIcon(*icon);
    boot(*game);
    runUntilQuit(*game, window, audio.get());
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Marrowvale: run, jump, glide and swing over six islands.");
    commandLine.add_option("--size", options.size, "The window's size, as WIDTHxHEIGHT")->capture_default_str();
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.add_option("--data", options.dataFolder, "The folder for progress and settings")->capture_default_str();
    commandLine.add_flag("--verbose", options.verbose, "Show the debug log");
    // The macro returns from main() itself, after help as well as after a wrong option, so nothing
    // below runs then.
    CLI11_PARSE(commandLine, argc, argv);
    setVerboseLog(options.verbose);
    play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "marrowvale: {}\n", error.what());
    return 1;
}
