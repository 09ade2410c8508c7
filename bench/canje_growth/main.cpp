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

#include <cstdio>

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

}  // namespace

int main(int argc, char** argv) {
    return medirCrecimiento("canje_growth", "canje lines", "canje shown (header, every section)",
                            argumentoNumero(argc, argv, "--lines", 2000), cargarCanje, abrir);
}
