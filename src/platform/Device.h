#pragma once

namespace platform {

/// The machine's physical memory.
int memoryMegabytes();

/// Logical processors; at least one.
int processorCount();

}  // namespace platform
