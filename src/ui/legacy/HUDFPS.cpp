#include "ui/legacy/HUDFPS.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/text/TextMesh.h"
#include "ui/legacy/ScreenElement.h"

namespace {

constexpr float poorRate = 15, goodRate = 25;
constexpr int linesPerScreen = 20;
constexpr Color red{1, 0, 0}, yellow{1, 0.92f, 0}, green{0, 1, 0};

}  // namespace

void HUDFPS1::describe(Type<HUDFPS1>& type) { type.field("updateInterval", &HUDFPS1::updateInterval); }

void HUDFPS1::onStart() {
    timeleft = updateInterval;
    picturesSeen_ = service<Graphics>().picturesDrawn();
    lastPicture_ = std::chrono::steady_clock::now();
}

// The game's own frames always come 60 to the second, so it is the pictures that are timed.
void HUDFPS1::onUpdate() {
    const int pictures = service<Graphics>().picturesDrawn();
    if (std::exchange(picturesSeen_, pictures) == pictures) return;
    const auto now = std::chrono::steady_clock::now();
    count(std::chrono::duration<float>(now - std::exchange(lastPicture_, now)).count(), Time::scale());
}

void HUDFPS1::count(float seconds, float timeScale) {
    timeleft -= seconds;
    // Game frames to the second: a slowed game reads slower, a paused one 0.
    accum += timeScale / seconds;
    ++frames;
    if (timeleft > 0) return;

    const float rate = accum / static_cast<float>(frames);
    TextMesh& text = get<TextMesh>();
    text.setText(fmt::format("{:.2f} FPS", rate));
    text.color = rate < poorRate ? red : rate < goodRate ? yellow : green;
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}

void HUDFPS::describe(Type<HUDFPS>& type) { type.base<HUDFPS1>(); }

void HUDFPS::onStart() {
    HUDFPS1::onStart();
    get<ScreenElement>().fontSize = Screen::height() / linesPerScreen;
}
