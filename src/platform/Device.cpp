/*
 * Passes the hardware questions to SDL and the heap trimming to glibc's allocator.
 */
#include "platform/Device.h"

#include <SDL.h>
#include <malloc.h>

namespace platform {

int memoryMegabytes() { return SDL_GetSystemRAM(); }

int processorCount() { return SDL_GetCPUCount(); }

void returnFreeMemory() { malloc_trim(0); }

}  // namespace platform
