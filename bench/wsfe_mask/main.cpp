// What the masking of an exchange copy costs on the worst answers that fit AFIP's bound (8 MB by
// default): each of the hostile texts of the network tests (a credential's opening repeated, each one's
// content never readable, then one credential that closes) masked, against a plain reading of the same
// text (a copy of it and a count of its tags, what any pass over it does). The mask reads the text once:
// it stays within a small multiple of the reading whatever the text holds. Each mask must be the text
// with its last credential masked. Last line: "ratio: X", the slowest text's mask over its reading.
//
//   bench_wsfe_mask [--bytes N]
#include "bench/Prueba.h"
#include "platform/net/Http.h"
#include "platform/net/Wsfe.h"
#include "support/HostileXml.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRondas = 5;

long argumento(int argc, char** argv, const char* opcion, long porDefecto) {
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], opcion)) return std::atol(argv[i + 1]);
    return banco::tamanoCorrida(porDefecto);
}

// The median of the rounds' milliseconds of `f`.
template <class F>
double medir(F&& f) {
    std::vector<double> t;
    for (int r = 0; r < kRondas; ++r) {
        const auto t0 = Clock::now();
        f();
        t.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// A plain reading of the text: a copy of it and its tags counted.
std::size_t leer(const std::string& texto) {
    const std::string copia = texto;
    return static_cast<std::size_t>(std::count(copia.begin(), copia.end(), '<'));
}

}  // namespace

int main(int argc, char** argv) {
    const long bytes = argumento(argc, argv, "--bytes", static_cast<long>(net::kMaxAnswerBytes));
    double peor = 0;
    for (const testnet::HostileMaskText& h : testnet::hostileMaskTexts(static_cast<std::size_t>(bytes))) {
        std::string mascara;
        std::size_t etiquetas = 0;
        const double tMascara = medir([&] { mascara = net::wsfe::maskCredentials(h.text); });
        const double tLectura = medir([&] { etiquetas = leer(h.text); });
        if (mascara != testnet::maskedHostile(h.text)) {
            std::fprintf(stderr, "%s: the mask is not the text with its last credential masked\n", h.name);
            return 1;
        }
        const double cociente = tLectura > 0 ? tMascara / tLectura : 0;
        std::printf("%-36s %9zu bytes, %8zu tags: mask %8.2f ms, reading %6.2f ms (x%.2f)\n", h.name,
                    h.text.size(), etiquetas, tMascara, tLectura, cociente);
        peor = std::max(peor, cociente);
    }
    std::printf("ratio: %.2f\n", peor);
    return 0;
}
