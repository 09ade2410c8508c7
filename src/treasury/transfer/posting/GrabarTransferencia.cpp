/*
 * Runs the save as a fixed series of named steps inside one callback given to
 * GrabarCaratulaEnTransaccion. The numbers are taken first because the later steps that store the
 * document, its lines, its entry and its audit text read them from the same NumerosCaratula. The
 * journal entry is not read back from stored rows: ArmarAsientoTransferencia builds it from the
 * records that the grid steps write.
 */
#include "treasury/transfer/posting/GrabarTransferencia.h"

#include "documents/posting/LineasContablesCaratula.h"
#include "documents/posting/RenglonesAsiento.h"
#include "documents/posting/ValoresTransito.h"
#include "treasury/library/Monedas.h"

namespace treasury::transfer {

namespace {

constexpr std::uint8_t kIngreso = 1, kEgreso = 2;

// The number in a cell's text, or `siNo` when NumeroCopia finds none in it, so a cell without a
// number never stops the entry from being built.
long long entero(const std::string& t, long long siNo) {
    return documents::NumeroCopia(t).value_or(siNo);
}

// `sentido` picks the rows and also marks the document, so the two cannot disagree; a value other
// than kEgreso takes the incoming rows.
void grabarValores(data::Session& s, const TransferenciaAGrabar& t, const documents::NumerosCaratula& n,
                   std::uint8_t sentido) {
    documents::DocumentoValores d;
    d.uen = t.uen;
    d.caratula = n.caratula;
    d.fechaIngreso = t.fechaIngreso;
    d.sentido = sentido;
    documents::GrabarValoresTransito(s, sentido == kEgreso ? t.valoresEgr : t.valoresIng, d);
}

}  // namespace

// For example, code "TV" and carátula 125 give "TV-C:125"; the number is not padded.
std::string InformacionAuditoriaTransferencia(const std::string& codigo, std::int32_t caratula) {
    return codigo + "-C:" + std::to_string(caratula);
}

AsientoTransferencia ArmarAsientoTransferencia(data::Session& s, const TransferenciaAGrabar& t,
                                               const documents::NumerosCaratula& n) {
    const documents::ContextoAsiento k(s, t.sucursal, n.caratula, t.asiento.ASE_FECHA);
    AsientoTransferencia a;
    a.cabecera = t.asiento;
    // The header is a copy, so the numbers and reference set here leave the caller's record as it
    // was.
    a.cabecera.ASE_NUMEROASIENTOINT = n.asiento;
    a.cabecera.ASE_CARATULA = n.caratula;
    // With code "TV", carátula 125 and referencia "CAJA" this reads "TV-CARATULA: 125-CAJA"; an
    // empty referencia leaves the final dash in place.
    a.cabecera.ASE_REFERENCIA =
        t.codigoComprobante + "-CARATULA: " + std::to_string(n.caratula) + "-" + t.referencia;
    std::vector<business::RenglonAsiento>& renglones = a.renglones;
    // Incoming values come before outgoing ones and the accounting lines last, which fixes the
    // order of the lines handed to the engine. `fila` restarts at 1 for each grid.
    for (std::uint8_t sentido : {kIngreso, kEgreso}) {
        int fila = 0;
        for (const documents::CeldasFila& celda : sentido == kEgreso ? t.valoresEgr : t.valoresIng) {
            documents::ValorAsiento v;
            v.fila = ++fila;
            v.clase = static_cast<std::uint8_t>(entero(celda(1), 0));
            v.emisor = static_cast<std::int16_t>(entero(celda(6), 0));
            v.claseDoc = static_cast<std::uint8_t>(entero(celda(12), 0));
            v.origenDoc = static_cast<std::uint8_t>(entero(celda(13), 0));
            // Without a currency in the cell the value counts as pesos, while the codes above fall
            // back to 0.
            v.moneda = static_cast<std::int16_t>(entero(celda(21), k.pesos));
            v.totalMoneda = documents::MontoCelda(celda(22));
            v.cambio = documents::TasaCelda(celda(23));
            v.totalLocal = documents::MontoCelda(celda(25));
            // Outgoing values go to "H" and incoming ones to "D".
            const std::string lado = sentido == kEgreso ? "H" : "D";
            documents::AgregarRenglonesValorEnCuenta(
                k, documents::CuentaValorCaratula(k, t.caja, v, sentido == kEgreso), v, lado, lado,
                renglones);
        }
    }
    for (const documents::FilaContableAGrabar& f : t.contabilidad)
        renglones.push_back(documents::RenglonContable(
            k, [&](int columna) { return f.celdas(columna); }, true));
    return a;
}

bool GrabarTransferencia(data::Session& s, const TransferenciaAGrabar& t, std::uint8_t& estado) {
    return documents::GrabarCaratulaEnTransaccion(
        s,
        [&] {
            documents::NumerosCaratula n;
            if (!documents::TomarNumerosCaratula(s, t.sucursal, nullptr, "", n)) return false;
            // Optional. It runs inside the transaction, so the numbers it receives can still be
            // rolled back if a later step fails.
            if (t.numerados) t.numerados(n);
            documents::PasoCaratula("IEMFRMTransfValores_GrabarMaestro",
                                    [&] { documents::GrabarCabeceraCaratula(s, t.cabecera, t.sucursal, n); });
            documents::PasoCaratula("SsprDCContabilidad_GrabarDetalle", [&] {
                // Leaves this step only; the steps after it still run.
                if (!t.grabarContabilidad) return;
                documents::DocumentoLineasContables d;
                d.uen = t.uen;
                d.sucursal = t.sucursal;
                d.caratula = n.caratula;
                d.fechaIngreso = t.fechaIngreso;
                documents::GrabarLineasContablesCaratula(s, t.contabilidad, d);
            });
            documents::PasoCaratula("SsprValoresIng_GrabarDetalle", [&] {
                if (t.grabarValoresIng) grabarValores(s, t, n, kIngreso);
            });
            documents::PasoCaratula("SsprValoresEgr_GrabarDetalle", [&] {
                if (t.grabarValoresEgr) grabarValores(s, t, n, kEgreso);
            });
            documents::PasoCaratula("IEMFRMTransfValores_GrabarAsiento", [&] {
                // Built inside the step, so an error while the lines are being put together is
                // reported under this step's name as well.
                AsientoTransferencia a = ArmarAsientoTransferencia(s, t, n);
                business::LAPL_NORAX motor(s, ParametrosContablesSesion(s));
                motor.GenerarAsiento(a.cabecera, a.renglones);
            });
            documents::PasoCaratula("IEMFRMTransfValores_Auditoria", [&] {
                documents::AuditoriaCaratula(s, "A", t.sucursal,
                                             InformacionAuditoriaTransferencia(t.codigoAuditoria, n.caratula),
                                             "Transferencia de Valores");
            });
            return true;
        },
        estado, kPasoGrabarForm);
}

}  // namespace treasury::transfer
