/*
 * Serialises the numbering of own cheques between saves with one row lock and writes the drawn
 * numbers into the values grid. GrabarConChequesPropios takes the lock, runs the save and then the
 * printing, and gives the lock back on every way out. The numbering functions are meant to run
 * inside that save: they take no lock themselves, so their caller must already hold it. Both
 * overloads of NumerarChequeFila draw the number in the same place, the one that works on a row
 * already read.
 */
#include "documents/posting/ChequesPropios.h"

#include "data/Bloqueos.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/GrabacionCaratula.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/NumeracionChequesPropios.h"

#include <exception>
#include <optional>
#include <string>

namespace documents {

namespace {

constexpr const char* kTablaChequesPropios = "IETCOMPROBSUC";
constexpr const char* kClaveChequesPropios = "FC";
constexpr const char* kTareaChequesPropios = "Impresion de Cheques Automaticos";
// The error that ends the wait for the own-cheque numbering.
constexpr std::int32_t kErrorEsperaBloqueo = 1;
// The values grid's columns of an own cheque.
constexpr int kColClase = 1, kColNumero = 5, kColEmisor = 6, kColCuentaEmisor = 7, kColDetalle = 24;
constexpr long long kClaseChequePropio = 2;

}  // namespace

void BloquearChequesPropios(data::Session& s) {
    const long long inicio = s.host.now();
    // In milliseconds: 180 seconds become 180000.
    const long long limite = static_cast<long long>(kSegundosEsperaBloqueo) * 1000;
    // The clock is looked at only after a refusal, so at least one attempt is made. A refusal at
    // exactly 180000 ms tries again; one at 180001 throws.
    while (!data::IEBloquearReg(s, data::kBaseDeDatos, kTablaChequesPropios, kClaveChequesPropios,
                                kTareaChequesPropios)) {
        if (s.host.now() - inicio > limite)
            throw config::ErrorEjecucion(
                kErrorEsperaBloqueo,
                "La numeración de cheques propios está tomada por otro usuario: intente grabar más tarde.");
    }
}

void DesbloquearChequesPropios(data::Session& s) {
    data::IEDesbloquearReg(s, data::kBaseDeDatos, kTablaChequesPropios, kClaveChequesPropios);
}

bool GrabarConChequesPropios(data::Session& s, bool tomar, const char* paso,
                             const std::function<bool()>& grabar, const std::function<void()>& imprimir) {
    if (tomar) {
        try {
            // A failed wait leaves before `liberar` exists, so a lock that was never obtained is
            // not released.
            BloquearChequesPropios(s);
        } catch (const std::exception&) {
            throw FallaPasoCaratula{paso, std::current_exception()};
        }
    }
    // The lock taken here is given back however the save ends, after the printing of a saved document.
    struct Liberar {
        data::Session& s;
        bool tomado;
        ~Liberar() {
            if (tomado) DesbloquearChequesPropios(s);
        }
    } liberar{s, tomar};
    // False or an exception skips the printing; the destructor of `liberar` still runs.
    if (!grabar()) return false;
    if (imprimir) imprimir();
    return true;
}

void NumerarChequeFila(const GrillaLineas& g, int fila) {
    FilaValor f = FilaValorGrilla(g, fila);
    // The detail must be read after the call, because the call rewrites it in `f`; `f` is only a
    // copy of the row, hence the two cell assignments below.
    std::string numero = NumerarChequeFila(g.s, f), detalle = f.celdas[kColDetalle];
    forms::AsignarCelda(g.form, g.grid, g.tabla, fila, kColNumero, false, "", numero);
    forms::AsignarCelda(g.form, g.grid, g.tabla, fila, kColDetalle, false, "", detalle);
}

std::string NumerarChequeFila(data::Session& s, FilaValor& f) {
    std::string numero =
        std::to_string(treasury::NumerarChequePropio(s, f.celdas[kColEmisor], f.celdas[kColCuentaEmisor]));
    // The number is drawn before the row is touched, so a failed draw leaves `f` as it was.
    f.celdas[kColDetalle] = treasury::DetalleChequeNumerado(f.celdas[kColDetalle], numero);
    f.celdas[kColNumero] = numero;
    return numero;
}

void GenerarNroChequesGrilla(const GrillaLineas& g) {
    const int n = FilasCopia(g);
    for (int fila = 1; fila <= n; ++fila)
        if (ChequePropioSinNumero(FilaValorGrilla(g, fila))) NumerarChequeFila(g, fila);
}

bool ChequePropioSinNumero(const FilaValor& f) {
    const std::optional<long long> clase = NumeroCopia(f.celdas[kColClase]);
    // A class that is empty or not a number gives no value and never equals 2; a number made only
    // of spaces counts as missing.
    return clase == kClaseChequePropio && os::Trim(f.celdas[kColNumero]).empty();
}

}  // namespace documents
