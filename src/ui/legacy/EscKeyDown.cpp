/*
 * Runs down a confirmation timer each frame and, when the back key goes down, loads a scene, asks
 * before quitting, or sends the messages that readCalls gathered from the component's child
 * elements.
 */
#include "ui/legacy/EscKeyDown.h"

#include "engine/Engine.h"

namespace {

constexpr float secondPressSeconds = 2;

}  // namespace

void EscKeyDown::describe(Type<EscKeyDown>& type) {
    type.choice("escType", &EscKeyDown::escType, "BackScene QuitGame CallAction")
        .field("loadScene", &EscKeyDown::loadScene)
        .field("quitTips", &EscKeyDown::quitTips)
        .content(&EscKeyDown::readCalls);
}

void EscKeyDown::readCalls(const Element& element) {
    for (const Element& call : element.children) {
        call.allowOnly("on method with");
        const std::string* argument = call.find("with");
        backEvent.push_back({Field{call.required("on"), call, &object()}.object(), call.required("method"),
                             argument ? Argument(*argument) : Argument()});
    }
}

void EscKeyDown::onUpdate() {
    // The timer runs before the key is read, so a press in the frame that ends the two seconds
    // counts as a first press.
    duration -= Time::delta();
    if (duration <= 0) firstClick = false;
    if (!input().keyDown(Key::Back)) return;

    if (escType == EscType::BackScene) {
        Scenes::load(loadScene);
    } else if (escType == EscType::QuitGame) {
        askOrQuit();
    } else {
        for (const Call& call : backEvent)
            if (call.receiver) call.receiver->send(call.method, call.argument);
    }
}

void EscKeyDown::askOrQuit() {
    // The first press reads false and starts the timer; one within the two seconds reads true and
    // quits.
    if (std::exchange(firstClick, true)) {
        logDebug("quit");
        Application::quit();
    } else {
        duration = secondPressSeconds;
        Application::toast(quitTips);
    }
}
