// Memory the kernel may back with large pages (2 MB): a process pays a page
// fault for each page it touches first, dear for a long list's tens of
// megabytes of 4 kB pages (dearer still in a virtual machine), so that the
// buffers a long member file fills are asked for in large pages where the
// system gives them on request (transparent huge pages in "madvise" mode). A
// hint only: nothing changes where the system gives none.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace largepages {

// A large page, and the size from which a buffer is worth the hint: two of them.
constexpr size_t kLargePage = size_t(2) << 20;
constexpr size_t kWorthIt = 2 * kLargePage;

// Asks for large pages for the whole large pages inside [data, data + size).
inline void advise(void* data, size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr uintptr_t kLarge = kLargePage;
  if (size < kWorthIt) return;
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + kLarge - 1) & ~(kLarge - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kLarge - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)size;
#endif
}

}  // namespace largepages
