#pragma once

namespace platform {

/// The machine's physical memory.
int memoryMegabytes();

/// Logical processors; at least one.
int processorCount();

/// Gives the pages that the heap holds free back to the system, such as those of a scene that was left.
void returnFreeMemory();

}  // namespace platform
