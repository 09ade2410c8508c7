/*
 * Runs the save of a new receipt as one list of steps handed to the shared transaction runner. The
 * numbers come first, because the header, the destination of the lines, the entry and the audit
 * text are all built from them. Each writer then runs inside a named step, so that a failure says
 * where it happened. Two results pass between steps: the notes' numbers, from the note writer to
 * the posting, and the applied advance, from the posting to the journal entry.
 */
#include "treasury/receipt/posting/GrabarRecibo.h"

#include "platform/os/Text.h"

#include <utility>

namespace treasury::receipt {

namespace {

constexpr const char* kLibroRecibos = "RC";

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}

// The entry's records completed with what the save drew and applied.
documents::AsientoCaratula asientoGrabado(const AsientoRecibo& a, std::int16_t sucursal,
                                          const NumerosRecibo& n, db::Currency aplicado) {
    // Works on a copy, so the records the caller handed in keep their values.
    documents::AsientoCaratula r = a.registros;
    r.sucursal = sucursal;
    r.caratula = n.caratula;
    r.asiento = n.asiento;
    r.referencia = ReferenciaAsientoRecibo(a.referencia, n.recibo);
    // The pair used for the imputation by age is the receipt's own branch and carátula, the same
    // as the entry's.
    r.sucursalAntiguedad = sucursal;
    r.caratulaAntiguedad = n.caratula;
    r.anticipoAplicado = aplicado;
    return r;
}

// The carátula, entry and receipt numbers in that order; false as soon as one numerator refuses.
bool tomarNumeros(data::Session& s, std::int16_t sucursal, NumerosRecibo& n) {
    documents::NumerosCaratula t;
    const bool tomados =
        documents::TomarNumerosCaratula(s, sucursal, kLibroRecibos, "Numeración de un Recibo", t);
    // Filled by position, in the field order of NumerosRecibo, and also when a numerator refused.
    n = {t.caratula, t.asiento, t.externo};
    return tomados;
}

}  // namespace

std::string ReferenciaAsientoRecibo(const ReferenciaRecibo& r, std::int32_t recibo) {
    std::string primera;
    if (!r.titulo.empty()) {
        primera = r.titulo + "-RC: " + std::to_string(recibo);
        // Either part is enough to show the pair: 0 and 120 give "(0-120)".
        if (r.puntoVentaManual != 0 || r.numeroManual != 0)
            primera += "(" + std::to_string(r.puntoVentaManual) + "-" + std::to_string(r.numeroManual) + ")";
        primera += "-" + recortado(r.nombre);
    }
    // The dash is added even when there is no title, so a reference of "PAGO" alone gives "-PAGO".
    return primera + "-" + recortado(r.referencia);
}

std::string InformacionAuditoria(const AuditoriaRecibo& a, std::int32_t caratula, std::int32_t recibo) {
    std::string t = documents::PrefijoAuditoria(a.tipo, a.codigo);
    t += "-C:" + std::to_string(caratula) + "-R:" + std::to_string(recibo);
    if (a.puntoVentaManual != 0 || a.numeroManual != 0)
        t += "(" + std::to_string(a.puntoVentaManual) + "-" + std::to_string(a.numeroManual) + ")";
    return t;
}

void Auditoria(data::Session& s, const std::string& operacion, std::int16_t sucursal,
               const std::string& informacion) {
    documents::AuditoriaCaratula(s, operacion, sucursal, informacion, "Recibo de Cobro");
}

void GrabarMaestro(data::Session& s, const CabeceraRecibo& c, std::int16_t sucursal, const NumerosRecibo& n) {
    documents::GrabarCabeceraCaratula(s, c, sucursal, {n.caratula, n.asiento, n.recibo});
}

bool GrabarRecibo(data::Session& s, ReciboAGrabar& r, NumerosRecibo& n, std::uint8_t& estado) {
    // Clears what an earlier save left in the caller's record.
    n = NumerosRecibo{};
    const auto pasos = [&] {
        // Returning false here ends the steps before any row is written.
        if (!tomarNumeros(s, r.sucursal, n)) return false;
        // Runs inside the transaction, so a later failure can still give back the numbers just
        // shown.
        if (r.numerados) r.numerados(n);
        documents::PasoCaratula("IEMFRMRecibos_GrabarMaestro",
                                [&] { GrabarMaestro(s, r.cabecera, r.sucursal, n); });
        const LineasRecibo& l = r.lineas;
        const DestinoLineasRecibo destino{l.uen, r.sucursal, n.caratula, l.fecha};
        if (l.grabaCtaCte)
            documents::PasoCaratula("SsprCtaCte_GrabarDetalle",
                                    [&] { GrabarLineasCtaCte(s, destino, l.ctaCte); });
        // The notes take their numbers here; the posting names them by those.
        std::vector<documents::NotaDCCtaCte> notas = l.dcCtaCte;
        if (l.grabaDCCtaCte)
            documents::PasoCaratula("SsprDCCtaCte_GrabarDetalle", [&] {
                GrabarLineasDCCtaCte(s, destino, l.agrupacion, notas, r.notaNumerada);
            });
        // The accounting lines' and the values' bank movements, counted from 1.
        long movimientos = 0;
        // One counter is shared by reference: if the accounting lines write two bank movements,
        // the first one of the values is number 3. The accounting step must therefore stay ahead
        // of the values.
        const std::function<long()> contar = [&] { return ++movimientos; };
        const std::string recibo = std::to_string(n.recibo);
        if (!r.contables.empty())
            documents::PasoCaratula("SsprDCContabilidad_GrabarDetalle", [&] {
                GrabarLineasContablesRecibo(s, destino, r.contables, recibo, contar);
            });
        if (!r.retenciones.filas.empty())
            documents::PasoCaratula("SsprRetenciones_GrabarDetalle", [&] {
                GrabarRetencionesRecibo(s, destino, r.retenciones, r.retencionNumerada);
            });
        if (!r.valores.filas.empty())
            documents::PasoCaratula("SsprValores_GrabarDetalle",
                                    [&] { GrabarValoresRecibo(s, destino, r.valores, recibo, contar); });
        // Stays at its default when the posting doesn't run, and the entry then takes that amount
        // as its applied advance.
        db::Currency aplicado;
        if (r.aCuentas && r.ctaCte)
            documents::PasoCaratula("IEMFRMRecibos_ActCtasCtes", [&] {
                aplicado = ActCtasCtesRecibo(s, *r.ctaCte, l.ctaCte, notas, n.caratula, n.recibo);
            });
        // Must follow the posting, which sets the applied amount copied into the entry.
        if (r.asiento)
            documents::PasoCaratula("IEMFRMRecibos_GrabarAsiento", [&] {
                documents::GrabarAsientoCaratula(s, asientoGrabado(*r.asiento, r.sucursal, n, aplicado));
            });
        // The last step, reached only when the earlier ones raised nothing.
        documents::PasoCaratula("IEMFRMRecibos_Auditoria", [&] {
            Auditoria(s, "A", r.sucursal, InformacionAuditoria(r.auditoria, n.caratula, n.recibo));
        });
        return true;
    };
    return documents::GrabarCaratulaEnTransaccion(s, pasos, estado, kPasoGrabarForm);
}

}  // namespace treasury::receipt
