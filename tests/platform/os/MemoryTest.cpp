#include "platform/os/Memory.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <vector>

namespace {

// The address sanitizer keeps freed memory quarantined and ignores the C library's thresholds.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
long paginasNuevas() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_minflt;
}

// `cuantos` blocks of `tamano` bytes written whole, then freed.
void usarYLiberar(std::size_t tamano, std::size_t cuantos) {
    std::vector<char*> bloques;
    bloques.reserve(cuantos);
    for (std::size_t i = 0; i < cuantos; ++i) {
        bloques.push_back(static_cast<char*>(std::malloc(tamano)));
        std::memset(bloques.back(), 1, tamano);
    }
    for (char* b : bloques) std::free(b);
}

// A load's rows and texts (many small blocks) and a column of thousands of values (one large block),
// about 8 MiB each: loaded again, they reuse what the first load freed instead of faulting in new pages.
TEST(Memory, ASecondLoadReusesTheFreedMemory) {
    os::keepFreedMemory();
    const struct {
        const char* que;
        std::size_t tamano, cuantos;
    } casos[] = {{"small blocks", 240, 32768}, {"one large block", 8u << 20, 1}};
    for (const auto& c : casos) {
        usarYLiberar(c.tamano, c.cuantos);
        const long antes = paginasNuevas();
        usarYLiberar(c.tamano, c.cuantos);
        EXPECT_LT(paginasNuevas() - antes, 64) << c.que;
    }
}
#endif

}  // namespace
