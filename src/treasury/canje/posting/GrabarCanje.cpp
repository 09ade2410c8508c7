/*
 * Runs the save and the deletion of a canje, each as a fixed list of named steps in one
 * transaction. The save's steps share the canje's record and change it as they go: cheque numbers
 * land in the outgoing rows, note numbers in the D/C movements, and the bank-movement counter
 * passes from the accounting lines to the values received and then to the values given. The order
 * of the steps is therefore part of the result. The deletion marks the header first and then
 * undoes each side from a record filled beforehand.
 */
#include "treasury/canje/posting/GrabarCanje.h"

#include "business/journal/Asientos.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/BajaCaratula.h"
#include "documents/posting/ChequesPropios.h"
#include "documents/posting/PagosVarios.h"
#include "treasury/canje/posting/CtaCteCanje.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/RegistroImputacion.h"

#include <stdexcept>

namespace treasury::canje {

namespace {

using documents::PasoCaratula;

// The error of an entry that could not be deleted.
constexpr std::int32_t kErrorAsientoNoBorrado = 1;

// Exactly 1 as a currency amount, since kScale units make one whole; ActCtasCtes uses it as the
// rate of a currency without an average.
const db::Currency kUno = db::Currency::fromUnits(db::Currency::kScale);
// The values grid's columns of an own cheque's number and detail.
constexpr std::size_t kColNumero = 5, kColDetalle = 24;

// The values' document on the carátula drawn, counting on the save's own counter when none is given.
documents::DocumentoValoresCaratula documentoValores(CanjeAGrabar& c, std::int32_t caratula) {
    // The document is a copy, but the default counter captures the canje by reference, so each
    // movement counted stays in the record for the next step. With the counter left at 3 by the
    // accounting lines, the first value movement takes 4. The canje must outlive the returned
    // document.
    documents::DocumentoValoresCaratula d = c.valores.documento;
    d.caratula = caratula;
    if (!d.contarMovimiento) d.contarMovimiento = [&c] { return ++c.valores.contador; };
    return d;
}

// One line's fields into the writer, then the line written.
void escribirLinea(RegistroImputacion& r, const LineaImputacionCanje& l) {
    // The key is not set here: the caller gives it to the writer once, before the first line.
    for (const auto& [campo, valor] : l.campos) r.poner(campo, valor);
    for (const auto& [campo, texto] : l.directos) r.directo(campo, texto);
    r.ejecutarSinCopia();
}

// The steps return false only when the numbers are refused, before any writer has run; a failure
// in a later step has to throw. The numbers drawn go into `n`, which the steps after it read.
bool grabarEnTransaccion(data::Session& s, CanjeAGrabar& c, documents::NumerosCaratula& n,
                         std::uint8_t& estado) {
    const auto pasos = [&] {
        // A canje has no book of its own: its voucher number stays 0.
        if (!documents::TomarNumerosCaratula(s, c.sucursal, nullptr, nullptr, n)) return false;
        if (c.numerados) c.numerados(n);
        // Runs ahead of the writers so that the outgoing rows already hold their cheque numbers
        // when GrabarValoresEgreso writes them.
        PasoCaratula("IEMFRMCanjes_GenerarNroCheques", [&] { GenerarNroCheques(s, c); });
        PasoCaratula("IEMFRMCanjes_GrabarMaestro", [&] { GrabarMaestro(s, c.cabecera, c.sucursal, n); });
        PasoCaratula("IEMFRMCanjes_SsprCtaCte_GrabarDetalle",
                     [&] { GrabarLineasImputacion(s, c.uen, n.caratula, c.lineasCtaCte); });
        // Must come before ActCtasCtes, which writes the notes' movements with the numbers drawn
        // here.
        PasoCaratula("IEMFRMCanjes_SsprDCCtaCte_GrabarDetalle", [&] { GrabarNotasDC(s, c, n.caratula); });
        PasoCaratula("IEMFRMCanjes_SsprVarios_GrabarDetalle",
                     [&] { GrabarLineasImputacion(s, c.uen, n.caratula, c.lineasVarios); });
        // Must come before both values steps: it sets the counter that they go on from, so running
        // it later would overwrite what they had counted.
        PasoCaratula("IEMFRMCanjes_SsprDCContabilidad_GrabarDetalle",
                     [&] { GrabarLineasContables(s, c, n.caratula); });
        PasoCaratula("IEMFRMCanjes_SsprRetenciones_GrabarDetalle",
                     [&] { GrabarRetenciones(s, c, n.caratula); });
        PasoCaratula("IEMFRMCanjes_SsprValoresIng_GrabarDetalle",
                     [&] { GrabarValoresIngreso(s, c, n.caratula); });
        PasoCaratula("IEMFRMCanjes_SsprValoresEgr_GrabarDetalle",
                     [&] { GrabarValoresEgreso(s, c, n.caratula); });
        PasoCaratula("IEMFRMCanjes_ActCtasCtes", [&] { ActCtasCtes(s, c, n.caratula); });
        PasoCaratula("IEMFRMCanjes_ActPagosVarios", [&] { ActPagosVarios(s, c, n.caratula); });
        PasoCaratula("IEMFRMCanjes_GrabarAsiento", [&] { GrabarAsiento(s, c, n); });
        PasoCaratula("IEMFRMCanjes_Auditoria",
                     [&] { Auditoria(s, "A", c.sucursal, InformacionAuditoria(c.codigo, n.caratula, "")); });
        PasoCaratula("IEMFRMCanjes_GrabarDistribucion", [&] { GrabarDistribucion(s, c, n.caratula); });
        return true;
    };
    return documents::GrabarCaratulaEnTransaccion(s, pasos, estado, kPasoGrabarForm);
}

}  // namespace

void GrabarLineasImputacion(data::Session& s, const db::Value& uen, std::int32_t caratula,
                            const std::vector<LineaImputacionCanje>& lineas) {
    // An empty grid returns before a writer is created.
    if (lineas.empty()) return;
    RegistroImputacion r(s);
    // Set once for the batch: the loop relies on the writer keeping the UEN and carátula from line
    // to line.
    r.clave(uen, db::Value(caratula));
    for (const LineaImputacionCanje& l : lineas) escribirLinea(r, l);
}

void GrabarNotasDC(data::Session& s, CanjeAGrabar& c, std::int32_t caratula) {
    // The writer is created at the first note that has a line, so a canje whose notes have none
    // never opens it.
    std::optional<RegistroImputacion> r;
    for (NotaDCCanje& nota : c.notasDC) {
        // Such a note draws no number either; its movement stays in the record and ActCtasCtes
        // still writes it.
        if (!nota.linea) continue;
        if (!r) {
            r.emplace(s);
            r->clave(c.uen, db::Value(caratula));
        }
        // One note number per row, in row order; none fails the save (no two notes share a key).
        const std::int32_t numero =
            documents::NumeroDebCreCuentas(s, "SsprDCCtaCte_GrabarDetalle", c.sucursal);
        // Stored in the canje's record, not in a local, because ActCtasCtes later copies this
        // movement to write it on the account.
        nota.movimiento.numero = std::to_string(numero);
        if (c.notaNumerada) c.notaNumerada(nota.fila, numero);
        // The key is added to a copy, so the record's own line keeps just the fields it was filled
        // with.
        LineaImputacionCanje l = *nota.linea;
        // A side other than "D" is keyed as "C". Branch and number are laid out with widths of 5
        // and 10, and the number is the one just given to the movement.
        l.directos.emplace_back(campoimp::ClaveMovimiento, (nota.movimiento.dh == "D" ? "D" : "C") +
                                                               documents::CerosCopia(c.sucursal, 5) +
                                                               documents::CerosCopia(numero, 10));
        escribirLinea(*r, l);
    }
}

void GenerarNroCheques(data::Session& s, CanjeAGrabar& c) {
    for (std::size_t i = 0; i < c.valores.egresos.size(); ++i) {
        // Taken by reference: the number and detail put in the cells have to remain in the row for
        // the later writing of the values.
        documents::FilaValor& f = c.valores.egresos[i];
        // A row that already has its number is skipped and draws nothing. Rows are reported from
        // 1, so index 2 reaches the callback as row 3.
        if (!documents::ChequePropioSinNumero(f)) continue;
        documents::NumerarChequeFila(s, f);
        if (c.chequeNumerado)
            c.chequeNumerado(static_cast<int>(i) + 1, f.celdas[kColNumero], f.celdas[kColDetalle]);
    }
}

void GrabarValoresIngreso(data::Session& s, CanjeAGrabar& c, std::int32_t caratula) {
    // Counts on the save's counter before the values given do, so the received values' bank
    // movements come first.
    documents::GrabarValoresIngreso(s, c.valores.ingresos, documentoValores(c, caratula));
}

void GrabarValoresEgreso(data::Session& s, CanjeAGrabar& c, std::int32_t caratula) {
    // A fresh document for this side, still on the same counter unless the record brings its own,
    // so numbering continues after the values received.
    documents::DocumentoValoresCaratula d = documentoValores(c, caratula);
    // A row the numbering before the header left empty is numbered here.
    d.numerarFila = [&](int fila, documents::FilaValor& f) {
        documents::NumerarChequeFila(s, f);
        if (c.chequeNumerado) c.chequeNumerado(fila, f.celdas[kColNumero], f.celdas[kColDetalle]);
    };
    documents::GrabarValoresEgreso(s, c.valores.egresos, d);
}

// Each row has two independent outputs, the imputation line and the monthly register entry; a row
// may take either, both or neither.
void GrabarRetenciones(data::Session& s, const CanjeAGrabar& c, std::int32_t caratula) {
    const RetencionesCanjeAGrabar& k = c.retenciones;
    if (k.filas.empty()) return;
    // The session's empty date, read once and used for both bank dates of each line.
    const std::string vacia = FechaVaciaLst(s);
    std::optional<RegistroImputacion> r;
    for (const RetencionCanje& f : k.filas) {
        if (f.linea) {
            if (!r) {
                r.emplace(s);
                r->clave(c.uen, db::Value(caratula));
            }
            // The group code joins the withholdings group with the grid's row number, which keeps
            // the line tied to its row.
            r->poner(campoimp::GrupoLinea, db::Value(GrupoLinea(grupos::Retenciones, f.fila)));
            documents::PonerLineaRetencion(s, f.celdas, *r, k.fecha, "D");
            // A withholding line has no bank movement to date, so both bank dates go out as the
            // empty date, after the kit has filled in its own fields.
            r->poner(campoimp::BanFechaMovimiento, db::Value(vacia));
            r->poner(campoimp::BanFechaVencimiento, db::Value(vacia));
            r->poner(campoimp::UenInstalacion, db::Value(s.GLO_CodigoUEN));
            r->ejecutarSinCopia();
        }
        if (!f.mensual) continue;
        // A copy for each row, because the carátula and the numbering callback are set on it while
        // the payee's record stays as it was given.
        documents::RetencionMensualAGrabar m = k.sujeto;
        m.caratula = caratula;
        const int fila = f.fila;
        // The callback learns only the column from the kit; the row is added here so that the
        // caller can place the number in its cell.
        m.numerar = [&](int columna, const std::string& numero) {
            if (c.retencionNumerada) c.retencionNumerada(fila, columna, numero);
        };
        documents::GrabarRetencionMensual(s, m, f.celdas);
    }
}

void ActCtasCtes(data::Session& s, const CanjeAGrabar& c, std::int32_t caratula) {
    const CtaCteCanjeAGrabar& k = c.ctaCte;
    // The canje pays on side "D". The exchange-difference rule is attached next, before the first
    // instalment is imputed.
    documents::DocumentoImputador d{c.sucursal, caratula, k.fecha, "D", {}, true};
    d.diferencia = [&](const documents::CuotaImputada& cuota, const documents::PagoCuota& pago) {
        ComprobanteDiferenciaCotizacion(s, c.sucursal, caratula, cuota, pago);
    };
    // One object handles all the instalments, in the order of the record.
    documents::ImputacionCtaCte imputacion(s, d);
    for (const documents::CuotaImputada& cuota : k.cuotas) imputacion.Imputar(cuota);
    documents::DocumentoDCCtaCte dc;
    dc.sucursal = c.sucursal;
    dc.caratula = caratula;
    dc.fecha = k.fecha;
    std::vector<documents::NotaDCCtaCte> notas;
    // By now GrabarNotasDC has put the drawn numbers in the movements; a note without a line keeps
    // the number its row showed.
    for (const NotaDCCanje& nota : c.notasDC) notas.push_back(nota.movimiento);
    documents::ActCtasCtes_DCCtaCte(s, dc, notas, true);
    // Instalments and notes are already written at this point; only the canje's own movement
    // depends on this test. With two currencies and method 2 it goes on, with method 3 or no
    // currency totals it stops here.
    if (s.GLO_CantAcumuladosMoneda <= 0 || documents::MetodoDiferenciaCambio(s) >= 3) return;
    // Every piece of a canje is wholly applied, so the applied part is bounded by all it can write: the
    // positive withholdings and every currency's total paid in this save.
    documents::MovimientoPropioCtaCte m = k.propio.movimiento;
    // The own movement is numbered with the carátula, as a canje has no voucher book.
    m.clave.NUMEROCBANTE = db::Value(std::to_string(caratula));
    m.sucursal = c.sucursal;
    m.caratula = caratula;
    db::Currency todo = k.propio.retenciones;
    // A reference to the session's table, so a rate set to 1 below is in place when
    // GrabarMovimientoPropio runs on the same session.
    auto& tabla = s.GLO_AcumuladosMoneda;
    // The table is read from position 1 up to and including the count; position 0 is not used.
    for (std::size_t i = 1; i <= static_cast<std::size_t>(s.GLO_CantAcumuladosMoneda); ++i) {
        // A currency paid nothing in its own money averages no rate: it converts at 1.
        if (tabla[i].CambioPromedio == db::Currency{}) tabla[i].CambioPromedio = kUno;
        // Totals are added by their absolute value, so opposite signs do not cancel out:
        // withholdings of 100 with totals of 250 and -40 give 390, not 310.
        todo = todo + (tabla[i].TotalLocal < db::Currency{} ? db::Currency{} - tabla[i].TotalLocal
                                                            : tabla[i].TotalLocal);
    }
    m.aplicado = todo;
    documents::GrabarMovimientoPropio(s, m, k.propio.fuentes);
}

void ActPagosVarios(data::Session& s, const CanjeAGrabar& c, std::int32_t caratula) {
    documents::PagosVarios v;
    v.documento.sucursal = c.sucursal;
    v.documento.caratula = caratula;
    // The sundry vouchers use their own date text, separate from the date of the current-account
    // instalments.
    v.documento.fecha = c.ctaCte.fechaVarios;
    // The canje's exchange difference is its own (the canje is the paying document of both sides).
    v.documento.diferencia = [&](const documents::CuotaImputada& cuota, const documents::PagoCuota& pago) {
        ComprobanteDiferenciaCotizacion(s, c.sucursal, caratula, cuota, pago);
    };
    documents::ActPagosVarios(s, c.ctaCte.cuotasVarios, v);
}

void GrabarDistribucion(data::Session& s, const CanjeAGrabar& c, std::int32_t caratula) {
    // Works on a copy; the carátula, known only inside the save, completes both the document's
    // identifier and its removal text.
    documents::DocumentoDistribucionEP d = c.distribucion.documento;
    d.IdComprobante = caratula;
    d.InformacionBaja = c.distribucion.informacionBaja + std::to_string(caratula);
    documents::GrabacionDistribucionEP(s, documents::OrigenCanje(), d)
        .GrabarDistribucion(c.distribucion.lineas);
}

void GrabarAsiento(data::Session& s, CanjeAGrabar& c, const documents::NumerosCaratula& n) {
    // Taken by reference, so the numbers are written into the canje's own record, and the entry
    // engine receives that same header and lines.
    AsientoCanje& a = c.asiento;
    a.cabecera.ASE_NUMEROASIENTOINT = n.asiento;
    a.cabecera.ASE_CARATULA = n.caratula;
    a.cabecera.ASE_REFERENCIA = "CANJE-CARATULA: " + std::to_string(n.caratula) + "-" + a.referencia;
    // Header and lines must carry the same carátula, so each line is stamped before the engine
    // sees them.
    for (business::RenglonAsiento& r : a.renglones) r.ASD_CARATULA = n.caratula;
    const bool generado =
        c.GenerarAsiento
            ? c.GenerarAsiento(a.cabecera, a.renglones)
            : business::LAPL_NORAX(s, ParametrosContablesSesion(s)).GenerarAsiento(a.cabecera, a.renglones);
    // A refusal is raised, not returned: the earlier steps have already written, and the error is
    // what rolls them back.
    if (!generado) throw std::runtime_error("GenerarAsiento");
}

void GrabarMaestro(data::Session& s, const documents::CabeceraCaratula& c, std::int16_t sucursal,
                   const documents::NumerosCaratula& n) {
    documents::GrabarCabeceraCaratula(s, c, sucursal, n);
}

// Code "CB-CJ", carátula 152 and the warning "ADVERTENCIA REGULARIZACION" give
// "CB-CJ-C:152-ADVERTENCIA REGULARIZACION"; an empty warning adds no trailing dash.
std::string InformacionAuditoria(const std::string& codigo, std::int32_t caratula,
                                 const std::string& advertencia) {
    std::string t = codigo + "-C:" + std::to_string(caratula);
    if (!advertencia.empty()) t += "-" + advertencia;
    return t;
}

void Auditoria(data::Session& s, const std::string& operacion, std::int16_t sucursal,
               const std::string& informacion) {
    // Save and deletion are audited under the same document label; only the operation letter and
    // the text differ.
    documents::AuditoriaCaratula(s, operacion, sucursal, informacion, "Canje Contable");
}

void BorrarMaestro(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    documents::BajaLogicaCaratula(s, sucursal, caratula);
}

void BajaCtaCteBancaria(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    documents::BajaPorCaratula(s, "Baja_CtaCteBancaria_X_Caratula", sucursal, caratula);
}

void BajaRetenciones(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    documents::BajaPorCaratula(s, "Baja_RetencionesMensuales", sucursal, caratula);
}

bool GrabarCanje(data::Session& s, CanjeAGrabar& c, documents::NumerosCaratula& n, std::uint8_t& estado) {
    // Cleared first, so that numbers from an earlier save do not remain if this one stops before
    // drawing its own.
    n = documents::NumerosCaratula{};
    // `chequesSinNumero` has to be true whenever an outgoing own cheque lacks its number:
    // GenerarNroCheques numbers such rows without looking at the flag, and the lock depends on it.
    return documents::GrabarConChequesPropios(
        s, c.chequesSinNumero, kPasoGrabarForm, [&] { return grabarEnTransaccion(s, c, n, estado); },
        c.imprimir);
}

bool BorrarCanje(data::Session& s, CanjeABorrar& c, std::uint8_t& estado) {
    const auto pasos = [&] {
        // Goes first so that a canje already deleted from another station is refused before any
        // reversal is made.
        PasoCaratula("IEMFRMCanjes_BorrarMaestro", [&] { BorrarMaestro(s, c.sucursal, c.caratula); });
        PasoCaratula("IEMFRMCanjes_BajaCtaCte", [&] { BajaCtaCte(s, c.ctaCte); });
        PasoCaratula("IEMFRMCanjes_BajaPagosVarios", [&] { BajaPagosVarios(s, c); });
        PasoCaratula("IEMFRMCanjes_BajaCtaCteBancaria",
                     [&] { BajaCtaCteBancaria(s, c.sucursal, c.caratula); });
        PasoCaratula("IEMFRMCanjes_RevertirRegularizacionCheques",
                     [&] { RevertirRegularizacionCheques(s, c.regularizaciones); });
        // The last argument is the direction: 1 undoes the values received, 2 the values given.
        PasoCaratula("IEMFRMCanjes_BajaDocumentosIng", [&] { BajaDocumentos(s, c.valoresIng, 1); });
        PasoCaratula("IEMFRMCanjes_BajaDocumentosEgr", [&] { BajaDocumentos(s, c.valoresEgr, 2); });
        PasoCaratula("IEMFRMCanjes_BajaRetenciones", [&] { BajaRetenciones(s, c.sucursal, c.caratula); });
        PasoCaratula("IEMFRMCanjes_BajaLogicaAsiento", [&] {
            // A canje of a branch without entries has none to delete.
            if (c.asiento == 0) return;
            // The caller's function, when set, replaces the engine; either way false means the
            // entry was not deleted.
            const bool borrado = c.BajaLogicaAsiento ? c.BajaLogicaAsiento(c.sucursalAsiento, c.asiento)
                                                     : business::LAPL_NORAX(s, ParametrosContablesSesion(s))
                                                           .BajaLogicaAsiento(c.sucursalAsiento, c.asiento);
            // Throwing undoes the header mark and the reversals already made, so the canje is not
            // left deleted with its entry still standing.
            if (!borrado)
                throw config::ErrorEjecucion(
                    kErrorAsientoNoBorrado,
                    "No se pudo eliminar el asiento " + std::to_string(c.asiento) + " del canje.");
        });
        // Written inside the transaction, so a deletion that fails leaves no "B" row.
        PasoCaratula("IEMFRMCanjes_Auditoria", [&] {
            Auditoria(s, "B", c.sucursal, InformacionAuditoria(c.codigo, c.caratula, c.advertencia));
        });
        PasoCaratula("IEMFRMCanjes_BorrarEP", [&] { BorrarEP(s, c.distribucion); });
        return true;
    };
    // The deletion shares the save's step name for failures of the transaction itself. Its steps
    // never return false: they finish or throw.
    return documents::GrabarCaratulaEnTransaccion(s, pasos, estado, kPasoGrabarForm);
}

}  // namespace treasury::canje
