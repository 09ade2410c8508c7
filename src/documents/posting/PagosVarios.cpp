/*
 * Turns the rows of a document's sundry grid into instalments, then either posts a payment on each
 * or takes the payments back. CuotaVariosFila is the one reader of the grid, so posting and
 * deletion build the same key from the same row. The grid overloads read the whole range of rows
 * first and hand the result to the overloads that work on plain records. Posting sends the
 * instalments through one ImputacionCtaCte. Deletion reverts key by key and ends with one
 * procedure for the whole carátula.
 */
#include "documents/posting/PagosVarios.h"

#include "documents/CopiaCaratula.h"
#include "documents/posting/BajaCaratula.h"
#include "documents/posting/BajaCtaCteCaratula.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"

#include <optional>
#include <string>

namespace documents {

namespace {

using db::Currency;

const Currency kUno = Currency::fromUnits(Currency::kScale);

// Empty when the text is no amount, which leaves the fallback to the caller: 0 for an amount, 1
// for a rate.
std::optional<Currency> monto(const std::string& t) {
    return Currency::parse(os::trimSpaces(t));
}
// The result is always above zero: "0", "-2" and text that does not parse all give 1.
Currency cambio(const std::string& t) {
    const std::optional<Currency> c = monto(t);
    return c && *c > Currency{} ? *c : kUno;
}

}  // namespace

CuotaImputada CuotaVariosFila(ui::Form& form, ui::Grid& grid, int fila, data::Session& s) {
    const auto celda = [&](int columna, const char* formato = "") {
        return forms::ObtenerCelda(form, grid, fila, columna, false, formato);
    };
    const auto entero = [&](int columna) { return NumeroCopia(celda(columna)).value_or(0); };
    CuotaImputada c;
    treasury::ClaveComprobanteCtaCte& k = c.clave;
    const db::Value& entidad = treasury::ParametroIE(s, "PAR_ENT_VARIOS");
    k.TipoEntidad = static_cast<std::int16_t>(entidad.isNull() ? 0 : entidad.toInt32Or(0));
    k.UenCuenta = 0;
    k.CodigoCuenta = 0;
    k.CodigoCtaCte = 1;
    k.TipoConcepto = celda(colvarios::Tipo);
    k.Concepto = celda(colvarios::Codigo);
    k.Letra = celda(colvarios::Letra);
    k.PuntoVenta = static_cast<std::int16_t>(entero(colvarios::Sucursal));
    k.Numero = static_cast<std::int32_t>(entero(colvarios::NroUnico));
    k.Fecha = celda(colvarios::Fecha, "DD/MM/AAAA");
    // An empty cell takes the date of PAR_GEN_FECHASINI; if that does not parse either, the key's
    // date stays empty.
    if (k.Fecha.empty()) {
        const std::optional<db::DateTime> vacia =
            db::DateTime::parse(treasury::ParametroIE(s, "PAR_GEN_FECHASINI").toText());
        if (vacia) k.Fecha = vacia->ddmmyyyy();
    }
    k.Cuota = static_cast<std::int16_t>(entero(colvarios::Cuota));
    c.afectacion = celda(colvarios::DH);
    // Read without `entero`, whose 0 for a non-numeric cell could not be told from a typed
    // currency 0. Here a typed 0 is kept and only an unreadable cell falls back to pesos.
    const std::optional<long long> moneda = NumeroCopia(celda(colvarios::Moneda));
    c.moneda = moneda ? static_cast<std::int16_t>(*moneda)
                      : treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();
    c.totalLocal = monto(celda(colvarios::TotalLocal)).value_or(Currency{});
    c.deuda = monto(celda(colvarios::Deuda)).value_or(Currency{});
    c.cambioOrigen = cambio(celda(colvarios::CambioOrigen));
    c.cambio = cambio(celda(colvarios::Cambio));
    c.pagoLocal = monto(celda(colvarios::Pago)).value_or(Currency{});
    return c;
}

void ActPagosVarios(data::Session& s, ui::Form& form, ui::Grid& grid, int filas, const PagosVarios& v) {
    std::vector<CuotaImputada> cuotas;
    for (int fila = 1; fila <= filas; ++fila) cuotas.push_back(CuotaVariosFila(form, grid, fila, s));
    ActPagosVarios(s, cuotas, v);
}

void ActPagosVarios(data::Session& s, const std::vector<CuotaImputada>& cuotas, const PagosVarios& v) {
    if (cuotas.empty()) return;
    DocumentoImputador d = v.documento;
    // Set on a copy, so the flag is off whatever the caller's document holds, and that document is
    // left unchanged.
    d.acumulaMonedas = false;
    ImputacionCtaCte imputacion(s, d, false);
    for (const CuotaImputada& cuota : cuotas) imputacion.Imputar(cuota);
}

void BajaPagosVarios(data::Session& s, ui::Form& form, ui::Grid& grid, int filas, const PagosVarios& v) {
    std::vector<treasury::ClaveComprobanteCtaCte> claves;
    // Only the key of each row is kept; the amounts in the grid play no part in the deletion.
    for (int fila = 1; fila <= filas; ++fila) claves.push_back(CuotaVariosFila(form, grid, fila, s).clave);
    BajaPagosVarios(s, claves, v);
}

// Unlike the posting, there is no early exit on an empty list, because the closing procedure must
// run anyway. With two keys the order is revert, notify 1, revert, notify 2, then the procedure;
// an exception on the way leaves the procedure unrun.
void BajaPagosVarios(data::Session& s, const std::vector<treasury::ClaveComprobanteCtaCte>& claves,
                     const PagosVarios& v) {
    ReversionPagos pagos(s, v.documento.sucursal, v.documento.caratula);
    for (std::size_t i = 0; i < claves.size(); ++i) {
        pagos.Revertir(claves[i]);
        // The test is needed because calling an empty std::function throws.
        if (v.filaRevertida) v.filaRevertida(static_cast<int>(i) + 1);
    }
    BajaPorCaratula(s, "Baja_CtaCteDC_X_Caratula", v.documento.sucursal, v.documento.caratula);
}

}  // namespace documents
