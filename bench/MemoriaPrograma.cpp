// Linked into every benchmark: its process keeps the memory it frees as the program does from its start,
// so a benchmark times our code under the allocator settings users run it with.
#include "platform/os/Memory.h"

namespace {

const bool kMemoriaComoElPrograma = (os::keepFreedMemory(), true);

}  // namespace
