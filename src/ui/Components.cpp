#include "ui/Components.h"

#include "engine/scene/Type.h"
#include "ui/LanguageManager.h"
#include "ui/PlaySounds.h"
#include "ui/SoundManager.h"

void addUiTypes(TypeTable& types) {
    types.add<LanguageManager>("LanguageManager");
    types.add<PlaySounds>("PlaySounds");
    types.add<SoundManager>("SoundManager");
}
