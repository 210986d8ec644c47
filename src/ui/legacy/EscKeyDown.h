#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

struct Element;

/// Gives the back key a meaning in a scene that has no controller of its own.
class EscKeyDown : public Component {
public:
    enum class EscType { BackScene, QuitGame, CallAction };

    static void describe(Type<EscKeyDown>& type);

    EscType escType = EscType::BackScene;
    std::string loadScene;
    std::string quitTips = "Press again to exit the game";

private:
    struct Call {
        Ref<Object> receiver;
        std::string method;
        Argument argument;
    };

    void readCalls(const Element& element);
    void onUpdate() override;
    void askOrQuit();

    std::vector<Call> backEvent;
    /// A first press waits for its second, for `duration` more seconds.
    bool firstClick = false;
    float duration = 0;
};
