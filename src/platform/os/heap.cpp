#include "platform/os/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace platform::os {

namespace {
// Large enough for the heap to serve it, small enough to stay under the size that gets a mapping.
constexpr std::size_t kProbe = std::size_t{64} * 1024;
}  // namespace

void PrepareHeap(std::size_t bytes) {
  // The heap grows by this much beyond each request, and keeps it when memory is given back.
  mallopt(M_TOP_PAD, static_cast<int>(bytes));
  // A request the heap (not a mapping of its own) serves makes the heap grow now.
  void* probe = std::malloc(kProbe);
  if (probe == nullptr) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto at = reinterpret_cast<std::uintptr_t>(probe);
  const auto from = (at + page - 1) & ~(page - 1);
  const auto to = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  // Only the fresh top of the heap that holds the probe: an allocator of another kind (the
  // sanitizers bring their own) leaves the break elsewhere, and nothing is populated.
#ifdef MADV_POPULATE_WRITE
  // The first whole page is reached from the probe itself, so the address stays a pointer.
  if (to > from && to - from <= bytes + kProbe)
    ::madvise(static_cast<char*>(probe) + (from - at), to - from, MADV_POPULATE_WRITE);
#endif
  std::free(probe);
}

}  // namespace platform::os
