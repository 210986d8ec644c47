#include "platform/Device.h"

#include <SDL.h>

namespace platform {

int memoryMegabytes() { return SDL_GetSystemRAM(); }

int processorCount() { return SDL_GetCPUCount(); }

}  // namespace platform
