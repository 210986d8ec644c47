/*
 * Registers the interface's components in the type table, each under a string that matches its
 * class name, after `addWidgetTypes` has added its own. The strings are separate from the classes,
 * so renaming a class leaves its registered name as it was until that is changed too.
 */
#include "ui/Components.h"

#include "engine/scene/Type.h"
#include "ui/DontDestroyOnLoad.h"
#include "ui/EventSystem.h"
#include "ui/FlyMouseInputModule.h"
#include "ui/LanguageManager.h"
#include "ui/Pinned.h"
#include "ui/PlaySounds.h"
#include "ui/SoundManager.h"
#include "ui/WidgetTypes.h"
#include "ui/legacy/LoadingManager.h"
#include "ui/legacy/LoadingScreen.h"

void addUiTypes(TypeTable& types) {
    addWidgetTypes(types);
    types.add<DontDestroyOnLoad>("DontDestroyOnLoad");
    types.add<EventSystem>("EventSystem");
    types.add<Button>("Button");
    types.add<PointerInputModule>("PointerInputModule");
    types.add<FlyMouse>("FlyMouse");
    types.add<FlyMouseInputModule>("FlyMouseInputModule");
    types.add<Pinned>("Pinned");
    types.add<LoadingManager>("LoadingManager");
    types.add<LoadingScreen>("LoadingScreen");
    types.add<LanguageManager>("LanguageManager");
    types.add<PlaySounds>("PlaySounds");
    types.add<SoundManager>("SoundManager");
}
