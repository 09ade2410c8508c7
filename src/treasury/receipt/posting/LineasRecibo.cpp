/*
 * Writes the current-account part of a receipt in two stages. The two line writers turn grid rows
 * and D/C notes into imputation lines, filling one record field by field and executing it once per
 * row, with the listing section and the code's description. The posting then applies the
 * instalments, the imputation by age, the notes and the receipt's own movement to the accounts.
 * The note writer has to run before the posting, since it stores in each note the number it drew.
 */
#include "treasury/receipt/posting/LineasRecibo.h"

#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/RegistroImputacion.h"
#include "treasury/library/TablasReferencia.h"

#include <string_view>
#include <utility>

namespace treasury::receipt {

namespace {

using db::Value;
namespace campo = campoimp;

constexpr std::int32_t kDivisionPorCero = 11;

// Text that isn't a number counts as 0, so blank key parts still yield a key of full width.
long long numeroOCero(std::string_view t) {
    return documents::NumeroCopia(t).value_or(0);
}
std::string ceros(long long n, std::size_t ancho) {
    return documents::CerosCopia(n, ancho);
}
// Nothing for a blank cell, which lets callers tell it from a typed zero.
std::optional<db::Currency> montoSiHay(const std::string& t) {
    const std::string_view limpio = os::trimSpaces(t);
    if (limpio.empty()) return std::nullopt;
    return db::Currency::parse(limpio);
}
// Empty when the text is too short, where substr would throw for a position past the end.
std::string desde(const std::string& t, std::size_t posicion) {
    return posicion < t.size() ? t.substr(posicion) : std::string();
}

// The empty date and the installation's UEN every line ends with.
void cierreLinea(RegistroImputacion& r, const std::string& fechaVacia, std::int16_t uen) {
    r.poner(campo::BanFechaMovimiento, Value(fechaVacia));
    r.poner(campo::BanFechaVencimiento, Value(fechaVacia));
    r.poner(campo::UenInstalacion, Value(uen));
}

}  // namespace

void GrabarLineasCtaCte(data::Session& s, const DestinoLineasRecibo& d,
                        const std::vector<LineaCtaCteRecibo>& l) {
    if (l.empty()) return;
    RegistroImputacion r(s);
    // Set once, before the loop: the rows share the receipt's UEN and carátula.
    r.clave(Value(d.uen), Value(d.caratula));
    const std::string vacia = FechaVaciaLst(s);
    for (std::size_t i = 0; i < l.size(); ++i) {
        const LineaCtaCteRecibo& c = l[i];
        // Rows are numbered from 1 within their group, in grid order.
        r.poner(campo::GrupoLinea, Value(GrupoLinea(grupos::CtaCte, static_cast<int>(i + 1))));
        r.poner(campo::TipoEntidad, Value(c.tipoEntidad));
        // Fifteen digits, five for the UEN and ten for the account: UEN 1 and account 123 give
        // "000010000000123".
        r.poner(campo::CodigoEntidad, Value(ceros(numeroOCero(c.uen), 5) + ceros(numeroOCero(c.cuenta), 10)));
        r.poner(campo::CodigoCtaCte, Value(c.codigoCtaCte));
        r.poner(campo::TipoConCtaCte, Value(c.tipo));
        r.poner(campo::ConceptoCtaCte, Value(c.codigo));
        r.poner(campo::FechaMovimiento, Value(c.fecha));
        const long long puntoVenta = numeroOCero(c.puntoVenta), numero = numeroOCero(c.numero);
        const std::string letra = c.letra.substr(0, 1);
        // Letter, five digits and ten digits: A, 3 and 120 give "A000030000000120". The reference
        // below shows the same numbers without padding.
        r.directo(campo::ClaveMovimiento, letra + ceros(puntoVenta, 5) + ceros(numero, 10));
        // A cell without a number means the first instalment.
        r.poner(campo::DivisMovimiento, Value(std::to_string(documents::NumeroCopia(c.cuota).value_or(1))));
        r.poner(campo::Afectacion, Value(c.lado));
        r.poner(campo::Agrupacion, Value(c.agrupacion));
        r.poner(campo::Auxiliar, Value("0"));
        r.poner(campo::Moneda, Value(c.moneda));
        // The payment in the debt's currency at the row's rate (1 when the cell holds none).
        const std::optional<db::Currency> cambio = montoSiHay(c.cambio);
        // A blank rate is written as blank, although the conversion below uses 1 for it.
        r.poner(campo::Cambio, Value(cambio ? c.cambio : std::string()));
        const double tasa = cambio ? cambio->toDouble() : 1.0;
        // Dividing a double by zero raises nothing by itself, so a typed 0 has to be caught before
        // the division. A blank rate doesn't get here as 0. The rows already written are undone by
        // the save's rollback.
        if (tasa == 0.0) throw config::ErrorEjecucion(kDivisionPorCero, "División por cero");
        // A payment of 1500 at a rate of 1000 becomes 1.5, and a blank payment counts as zero.
        // Gross and net both take this amount, while the local ones take the cell's text as it is.
        const db::Currency enMoneda =
            db::Currency::fromDouble(montoSiHay(c.pago).value_or(db::Currency{}).toDouble() / tasa);
        r.poner(campo::DeudaMoneda, Value(montoSiHay(c.deudaMoneda) ? c.deudaMoneda : std::string()));
        r.poner(campo::DeudaLocal, Value(c.deudaLocal));
        r.poner(campo::BrutoMoneda, Value(enMoneda.toString()));
        r.poner(campo::BrutoLocal, Value(c.pago));
        r.poner(campo::MontoDrrMoneda, Value(c.drrMoneda));
        r.poner(campo::MontoDrr, Value(c.drr));
        r.poner(campo::NetoMoneda, Value(enMoneda.toString()));
        r.poner(campo::NetoLocal, Value(c.pago));
        std::string referencia = c.tipo + "-" + c.codigo + "-" + letra + "-" + std::to_string(puntoVenta) +
                                 "-" + std::to_string(numero) + "-" + c.fecha;
        const std::string filtrada = FiltrarReferenciaComprobante(c.tipo, c.detalle);
        // The dash is added only with a detail, so the reference never ends in a bare separator.
        if (!filtrada.empty()) referencia += "-" + filtrada;
        r.directo(campo::Referencia, referencia);
        cierreLinea(r, vacia, s.GLO_CodigoUEN);
        r.ejecutar(seccionlst::CtaCte, ObtenerDenominacionCodComprobante(s, c.tipo, c.codigo));
    }
}

void GrabarLineasDCCtaCte(data::Session& s, const DestinoLineasRecibo& d, const std::string& agrupacion,
                          std::vector<documents::NotaDCCtaCte>& notas,
                          const std::function<void(int fila, std::int32_t nota)>& numerada) {
    if (notas.empty()) return;
    RegistroImputacion r(s);
    r.clave(Value(d.uen), Value(d.caratula));
    const std::string vacia = FechaVaciaLst(s);
    // Notes are written in the local currency, read once for all of them, and therefore at a rate
    // of 1.
    const std::string local = ParametroIE(s, "PAR_GEN_MONEDAPESOS").toText();
    data::Recordset codigoDC;
    for (std::size_t i = 0; i < notas.size(); ++i) {
        documents::NotaDCCtaCte& c = notas[i];
        const int fila = static_cast<int>(i + 1);
        r.poner(campo::GrupoLinea, Value(GrupoLinea(grupos::DCCtaCte, fila)));
        r.poner(campo::TipoEntidad, Value("1"));
        const std::string& cuenta = c.cuenta;
        // The account cell holds the UEN in its first two characters and the account in the rest:
        // "01123" gives "00001" and "0000000123". A cell that isn't a number gives fifteen zeros.
        const bool conCuenta = documents::NumeroCopia(cuenta).has_value();
        r.poner(campo::CodigoEntidad, Value(conCuenta ? ceros(numeroOCero(cuenta.substr(0, 2)), 5) +
                                                            ceros(numeroOCero(desde(cuenta, 2)), 10)
                                                      : std::string(15, '0')));
        // The code cell is split the same way, two characters of type and then the code.
        const std::string tipo = c.codigo.substr(0, 2), codigo = desde(c.codigo, 2);
        // Cleared for each row, so that a note with an incomplete code doesn't read the record of
        // the one before. When the field comes back Null, the line takes "1".
        codigoDC.reset();
        if (!tipo.empty() && !codigo.empty()) AbrirCodComprobante(s, tipo, codigo, codigoDC);
        const Value codigoCtaCte = data::CampoSiHay(&codigoDC, "TCC_CODIGOCTACTE");
        r.poner(campo::CodigoCtaCte, Value(codigoCtaCte.isNull() ? std::string("1") : codigoCtaCte.toText()));
        r.poner(campo::TipoConCtaCte, Value(tipo));
        r.poner(campo::ConceptoCtaCte, Value(codigo));
        r.poner(campo::FechaMovimiento, Value(d.fecha));
        // Anything other than "D" gets the letter C in the key, but the side itself is written as
        // it came.
        const std::string lado = c.dh, letra = lado == "D" ? "D" : "C";
        // One note number per row, in row order; none fails the save (no two notes share a key).
        const std::int32_t nota = documents::NumeroDebCreCuentas(s, "SsprDCCtaCte_GrabarDetalle", d.sucursal);
        // Written into the caller's note, from which the posting later reads it.
        c.numero = std::to_string(nota);
        if (numerada) numerada(fila, nota);
        r.directo(campo::ClaveMovimiento, letra + ceros(d.sucursal, 5) + ceros(nota, 10));
        r.poner(campo::DivisMovimiento, Value("1"));
        r.poner(campo::Afectacion, Value(lado));
        r.poner(campo::Agrupacion, Value(agrupacion));
        r.poner(campo::Auxiliar, Value("0"));
        r.poner(campo::Moneda, Value(local));
        r.poner(campo::Cambio, Value("1"));
        // One amount fills the four fields, gross and net in both currencies, because the rate is
        // 1. A blank amount is written as zero.
        const std::string monto = montoSiHay(c.monto).value_or(db::Currency{}).toString();
        for (int p : {campo::BrutoMoneda, campo::BrutoLocal, campo::NetoMoneda, campo::NetoLocal})
            r.poner(p, Value(monto));
        std::string referencia = tipo + "-" + codigo + "-" + letra + "-" + std::to_string(d.sucursal) + "-" +
                                 std::to_string(nota) + "-" + d.fecha;
        if (!c.detalle.empty()) referencia += "-" + c.detalle;
        r.directo(campo::Referencia, referencia);
        cierreLinea(r, vacia, s.GLO_CodigoUEN);
        r.ejecutar(seccionlst::DCCtaCte, ObtenerDenominacionCodComprobante(s, tipo, codigo));
    }
    codigoDC.reset();
}

// Takes its record by value: the carátula, the receipt's number and the added advance go into a
// copy, and the caller's record stays as it was.
db::Currency ActCtasCtesRecibo(data::Session& s, CtaCteRecibo c, const std::vector<LineaCtaCteRecibo>& lineas,
                               const std::vector<documents::NotaDCCtaCte>& notas, std::int32_t caratula,
                               std::int32_t recibo) {
    // Must come before the imputer is built from the document, and covers the three documents that
    // carry the carátula.
    c.documento.caratula = c.antiguedad.documento.caratula = c.dc.caratula = caratula;
    documents::ImputacionCtaCte imputacion(s, c.documento);
    for (const LineaCtaCteRecibo& l : lineas) imputacion.Imputar(l.imputada);
    // The imputation by age starts from the count of grid lines: after three rows it is handed 3.
    std::int32_t linea = static_cast<std::int32_t>(lineas.size());
    const db::Currency aplicado = documents::ActCtasCtes_ImputacionAntiguedad(s, c.antiguedad, linea);
    documents::ActCtasCtes_DCCtaCte(s, c.dc, notas, false);
    // Without an own movement the posting ends here, and the applied amount is still returned for
    // the journal entry.
    if (!c.movimiento) return aplicado;
    // Moving out is harmless to the caller, since the record is this call's own copy.
    documents::MovimientoPropioCtaCte m = std::move(*c.movimiento);
    m.clave.NUMEROCBANTE = Value(recibo);
    m.caratula = caratula;
    // Added to what the movement already counts as applied: 500 there and 200 by age make 700.
    m.aplicado = m.aplicado + aplicado;
    documents::GrabarMovimientoPropio(s, m, c.fuentes);
    return aplicado;
}

}  // namespace treasury::receipt
