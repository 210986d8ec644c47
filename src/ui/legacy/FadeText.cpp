/*
 * Releasing Q starts a routine that takes 0.005 off the text's alpha each frame, for about 200
 * frames.
 */
#include "ui/legacy/FadeText.h"

#include "engine/Engine.h"
#include "engine/text/TextMesh.h"

Routine FadeText::FadeOut(float step) {
    for (float t = 0; t < 1; t += step) {
        get<TextMesh>().color.a = 1 - t;
        co_await nextFrame();
    }
}

void FadeText::onUpdate() {
    constexpr float step = 0.005f;
    if (input().keyUp(Key::Q)) start(FadeOut(step));
}
