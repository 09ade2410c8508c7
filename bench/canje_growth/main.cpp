// How the canje's load grows with the canje: the canje form opened headless in view mode on a stored
// canje of N lines and on one of 10 N (the lines of bench/canje_load_print, each in a fresh SQLite
// company database); its first activation loads the header and every section. Prints every run and the
// medians; last line "ratio: X", the time's growth over the lines' (1 or less: it grows no faster than
// the lines).
//
//   bench_canje_growth [--lines N]
#include "bench/Canje.h"
#include "bench/Crecimiento.h"
#include "treasury/canje/IEMFRMCanjes.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

// The canje opened and shown: its milliseconds, -1 when a section does not hold its lines whole.
double abrir(data::Session& s, long lineas) {
    treasury::canje::IEMFRMCanjes f(s);
    f.Action = 4;
    f.primeractivacion = true;
    f.GI_Cla_CAR_SUCURSAL = 1;
    f.GL_Cla_CAR_CARATULA = 1;
    const auto t0 = Clock::now();
    f.show();
    const double t = ms(Clock::now() - t0);
    const long cargadas = f.SsprCtaCte.maxRows() + f.SsprDCContabilidad.maxRows() +
                          f.SsprValoresIng.maxRows() + f.SsprValoresEgr.maxRows();
    f.unload();
    if (cargadas != lineas) {
        std::fprintf(stderr, "the canje showed %ld lines (of %ld)\n", cargadas, lineas);
        return -1;
    }
    return t;
}

// The runs on a canje of `lineas` lines; empty when it did not show them.
std::vector<double> medir(long lineas) {
    return medirSobreBase("canje_growth_" + std::to_string(lineas) + ".db", "canje lines", lineas,
                          cargarCanje, abrir);
}

}  // namespace

int main(int argc, char** argv) {
    const long lineas = argumentoNumero(argc, argv, "--lines", 2000);
    const std::vector<double> base = medir(lineas), diez = medir(10 * lineas);
    if (base.empty() || diez.empty()) return 1;
    imprimirCrecimiento("canje shown (header, every section)", lineas, base, 10 * lineas, diez);
    return 0;
}
