// The whole check (ctest) runs every benchmark once on its smallest data, with ORV_BENCH_SMOKE set
// (bench/CMakeLists.txt): its own checks and closing lines as always, in a few seconds; its figures
// mean nothing then. Only the standard library, so that a benchmark of the platform alone takes it too.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace banco {

inline bool enPrueba() {
    static const bool prueba = std::getenv("ORV_BENCH_SMOKE") != nullptr;
    return prueba;
}

// A size as the run takes it: itself, or under ORV_BENCH_SMOKE a twentieth of it (never below 10, nor
// above itself).
inline long tamanoCorrida(long n) {
    return enPrueba() ? std::max(std::min(n, 10L), n / 20) : n;
}

}  // namespace banco
