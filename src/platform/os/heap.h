#pragma once
// The heap a process is about to fill, asked of the kernel in one call.
#include <cstddef>

namespace platform::os {

// Makes the next `bytes` of heap growth present at once. A program that builds all its windows at
// start-up touches a few megabytes of fresh heap; taking them page by page costs a page fault each,
// which on a virtual machine is most of the start-up time. The memory stays with the heap (malloc
// keeps that much free at its top from now on). Does nothing where the kernel cannot populate.
void PrepareHeap(std::size_t bytes);

}  // namespace platform::os
