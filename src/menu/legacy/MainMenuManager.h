#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class Animation;

/// A template of a main menu. It acts on presses, and its two switches change nothing but their own looks.
class MainMenuManager : public Component {
public:
    /// Field: arrayOfButtonMeshes.
    static void describe(Type<MainMenuManager>& type);

    /// The object under the pointer, if any.
    static Object* GetClickedObject();
    static Routine WaitForAnimation(Ref<Animation> animation, bool loadAnotherScene, int indexOfSceneToLoad);

    /// The models for sound on, sound off, music on and music off.
    std::vector<std::string> arrayOfButtonMeshes;

private:
    void onUpdate() override;
    void toggle(const Object& button, bool& on, int onMesh) const;

    bool soundOn = true, musicOn = true;
};
