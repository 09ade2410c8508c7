#include "platform/os/Memory.h"

#include <cstdlib>  // the C library says whether it is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace os {

void keepFreedMemory() {
#if defined(__GLIBC__)
    constexpr int kMiB = 1024 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
    ::mallopt(M_TRIM_THRESHOLD, 64 * kMiB);
#endif
}

}  // namespace os
