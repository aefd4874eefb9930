#include "platform/os/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace platform::os {

void PrepareHeap(std::size_t bytes) {
  // The heap grows by this much beyond each request, and keeps it when memory is given back.
  mallopt(M_TOP_PAD, static_cast<int>(bytes));
  // A request the heap (not a mapping of its own) serves makes the heap grow now.
  void* probe = std::malloc(64 * 1024);
  if (probe == nullptr) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto from = (reinterpret_cast<std::uintptr_t>(probe) + page - 1) & ~(page - 1);
  const auto to = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  // Only the fresh top of the heap that holds the probe: an allocator of another kind (the
  // sanitizers bring their own) leaves the break elsewhere, and nothing is populated.
#ifdef MADV_POPULATE_WRITE
  if (to > from && to - from <= bytes + 64 * 1024)
    ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#endif
  std::free(probe);
}

}  // namespace platform::os
