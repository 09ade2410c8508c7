/*
 * Stores the detail of a receipt in three independent groups: accounting lines, values and
 * withholdings. Each writer returns at once when it has no rows, and all take the receipt's keys
 * and date from the same DestinoLineasRecibo. Accounting lines and withholdings fill a
 * RegistroImputacion field by field and then execute it, while values go through the shared
 * document routines. A bank row also produces a bank movement, and a withholding may add a monthly
 * record. RetencionReciboFila sets the flags that GrabarRetencionesRecibo obeys, so rows must be
 * built with it, or with both flags set, beforehand.
 */
#include "treasury/receipt/posting/DetalleRecibo.h"

#include "documents/GrabacionComprobante.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/LineasContablesCaratula.h"
#include "platform/os/Text.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/MovimientoBancarioCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/RegistroImputacion.h"

#include <optional>

namespace treasury::receipt {

namespace {

using db::Value;
namespace campo = campoimp;

// Blank or unreadable text counts as 0, so the comparisons with zero below need no separate test
// for a missing amount.
db::Currency montoOCero(const std::string& t) {
    return db::Currency::parse(os::trimSpaces(t)).value_or(db::Currency{});
}

// Guards substr, which throws when the position lies past the end: "CBDEP" from 2 gives "DEP", and
// "C" from 2 gives an empty text.
std::string desde(const std::string& t, std::size_t posicion) {
    return posicion < t.size() ? t.substr(posicion) : std::string();
}

// The bank movement of a bank row after its line.
void movimientoBancario(data::Session& s, const DestinoLineasRecibo& d, const ContableRecibo& f,
                        const std::string& recibo, const std::function<long()>& contarMovimiento) {
    namespace col = documents::col;
    constexpr const char* kPaso = "SsprDCContabilidad_GrabarDetalle";
    const documents::CeldasFila& c = f.fila.celdas;
    // The bank account whose ledger account the row names; none for a concept or an account no bank
    // account uses.
    treasury::MovimientoBancarioCaratula m = documents::MovimientoBancarioFilaContable(
        s, c, f.imputacion.esConcepto ? std::string() : f.imputacion.clave, f.fila.moneda);
    const std::string tipeado = c(col::BanClaveComp);
    std::int32_t numerado = 0;
    // A number is drawn from the branch's counter only when the user typed no key, so a typed one
    // uses none up.
    if (tipeado.empty()) {
        numerado = documents::NumeradorSucursal(s, kPaso, d.sucursal, "NUMERADOR_DEBCRE_BANCARIOS",
                                                "Numeración de un Debito/Credito Bancario",
                                                "el número de débito/crédito bancario");
    }
    // The movement count is taken once for each bank row, whether its key was typed or drawn.
    m.numero = documents::NumeroMovimientoBancario(tipeado, numerado, d.sucursal, d.caratula,
                                                   static_cast<std::int16_t>(contarMovimiento()));
    m.sucursal = d.sucursal;
    m.caratula = d.caratula;
    m.numeroDocumento = recibo;
    treasury::GrabarMovimientoBancarioCaratula(s, m);
}

}  // namespace

void GrabarLineasContablesRecibo(data::Session& s, const DestinoLineasRecibo& d,
                                 const std::vector<ContableRecibo>& filas, const std::string& recibo,
                                 const std::function<long()>& contarMovimiento) {
    namespace col = documents::col;
    if (filas.empty()) return;
    RegistroImputacion r(s);
    // The key is set once, ahead of the loop, and serves every line; the loop replaces the fields
    // that vary.
    r.clave(Value(d.uen), Value(d.caratula));
    const std::string vacia = FechaVaciaLst(s);
    int fila = 0;
    for (const ContableRecibo& f : filas) {
        // Lines are numbered from 1 by their place in filas, so the order of the vector decides
        // the GrupoLinea stored.
        ++fila;
        const documents::CeldasFila& c = f.fila.celdas;
        const documents::ImputacionContable& imp = f.imputacion;
        r.poner(campo::GrupoLinea, Value(GrupoLinea(grupos::DCContabilidad, fila)));
        r.poner(campo::TipoEntidad, ParametroIE(s, "PAR_ENT_CONTABILIDAD"));
        r.poner(campo::CodigoEntidad, Value("0"));
        r.poner(campo::CodigoCtaCte, Value("1"));
        r.poner(campo::TipoConCtaCte, Value("CB"));
        r.poner(campo::ConceptoCtaCte, Value(imp.esConcepto ? "CT" : "CB"));
        r.poner(campo::FechaMovimiento, Value(d.fecha));
        r.directo(campo::ClaveMovimiento, imp.clave);
        r.poner(campo::DivisMovimiento, Value("1"));
        const std::string lado = c(col::DH);
        r.poner(campo::Afectacion, Value(lado));
        // The listing shows every side but "D" as a credit.
        if (!lado.empty()) r.ponerCopia(campo::Afectacion, Value(lado == "D" ? "D" : "H"));
        r.poner(campo::Agrupacion, Value("0"));
        r.poner(campo::Auxiliar, Value("0"));
        const documents::MonedaContable& m = f.fila.moneda;
        r.poner(campo::Moneda, Value(m.moneda));
        // A blank or unreadable rate leaves no value, and the line is then stored with a rate of
        // 1.
        const std::optional<db::Currency> cambio =
            os::trimSpaces(m.cambio).empty() ? std::nullopt : db::Currency::parse(os::trimSpaces(m.cambio));
        r.poner(campo::Cambio,
                Value(cambio.value_or(db::Currency::fromUnits(db::Currency::kScale)).toString()));
        // A local-currency line of 100 stores 100 in both net fields. A foreign one with MontoUss
        // 10 and Monto 9000 stores 10 here and 9000 as the local net.
        r.poner(campo::NetoMoneda, Value(m.local ? c(col::Monto) : c(col::MontoUss)));
        r.poner(campo::NetoLocal, Value(c(col::Monto)));
        r.directo(campo::Referencia, imp.nombre);
        const bool bancaria = c(col::Bancaria) == "B";
        // Both dates are written for every line, so they start at the listing's empty date and
        // only a bank row replaces them.
        std::string fechaMovimiento = vacia, fechaVencimiento = vacia;
        if (bancaria) {
            const std::string comprobante = c(col::BanCodComp);
            if (!comprobante.empty()) {
                // The first two characters are the type and the rest the concept: "CBDEP" is split
                // into "CB" and "DEP".
                r.poner(campo::BanTipoConCtaCte, Value(comprobante.substr(0, 2)));
                r.poner(campo::BanConceptoCtaCte, Value(desde(comprobante, 2)));
            }
            r.poner(campo::BanClaveMovimiento, Value(c(col::BanClaveComp)));
            r.poner(campo::BanDivisMovimiento, Value(c(col::BanDivComp)));
            r.poner(campo::BanDetalle, Value(c(col::BanDetalleComp)));
            fechaMovimiento = FechaLst(c(col::BanFechaMov));
            fechaVencimiento = FechaLst(c(col::BanFechaVen));
        }
        r.poner(campo::BanFechaMovimiento, Value(fechaMovimiento));
        r.poner(campo::BanFechaVencimiento, Value(fechaVencimiento));
        r.poner(campo::UenInstalacion, Value(s.GLO_CodigoUEN));
        r.ejecutar(seccionlst::DCContabilidad, imp.codigoVisible);
        if (bancaria) movimientoBancario(s, d, f, recibo, contarMovimiento);
    }
}

void GrabarValoresRecibo(data::Session& s, const DestinoLineasRecibo& d, const ValoresRecibo& v,
                         const std::string& recibo, const std::function<long()>& contarMovimiento) {
    if (v.filas.empty()) return;
    // The values are stored first and copied to the listing afterwards; contarMovimiento is handed
    // on for the movements made there.
    documents::GrabarValoresIngreso(
        s, v.filas, {d.uen, d.sucursal, d.caratula, d.fecha, v.referencia, recibo, contarMovimiento});
    // The value lines' listing copy, as the print writes it.
    documents::CopiarValores(v.filas, {s, d.uen, d.caratula, d.sucursal, d.fecha, FechaVaciaLst(s)}, 1);
}

// Decides what a withholding row leaves behind. Computed 50 and applied 0 gives a line but no
// monthly record. Code G2784 with base 1000 and nothing computed or applied gives no line, yet a
// monthly record if asientos is true.
RetencionRecibo RetencionReciboFila(int fila, const documents::CeldasRetencion& c, bool asientos) {
    const db::Currency base = montoOCero(c.baseCalculada), calculada = montoOCero(c.retCalculada),
                       aplicada = montoOCero(c.retAplicada);
    RetencionRecibo r{fila, c};
    r.linea = aplicada > db::Currency{} || calculada > db::Currency{};
    // An income-tax row with a base and no withholding still counts its base for the month.
    r.mensual = asientos && (aplicada > db::Currency{} || (c.codigo == "G2784" && base > db::Currency{}));
    return r;
}

void GrabarRetencionesRecibo(
    data::Session& s, const DestinoLineasRecibo& d, const RetencionesRecibo& k,
    const std::function<void(int fila, int columna, const std::string& numero)>& numerada) {
    if (k.filas.empty()) return;
    const std::string vacia = FechaVaciaLst(s);
    std::optional<RegistroImputacion> r;
    for (const RetencionRecibo& f : k.filas) {
        if (f.linea) {
            // The record is created at the first row that needs a line, so a set with only monthly
            // records opens none.
            if (!r) {
                r.emplace(s);
                r->clave(Value(d.uen), Value(d.caratula));
            }
            r->poner(campo::GrupoLinea, Value(GrupoLinea(grupos::Retenciones, f.fila)));
            const std::string retencion = documents::PonerLineaRetencion(s, f.celdas, *r, d.fecha, "H");
            r->poner(campo::BanFechaMovimiento, Value(vacia));
            r->poner(campo::BanFechaVencimiento, Value(vacia));
            r->poner(campo::UenInstalacion, Value(s.GLO_CodigoUEN));
            // A withholding the user reduced to 0 keeps its line but prints nowhere.
            if (montoOCero(f.celdas.retAplicada) > db::Currency{})
                r->ejecutar(seccionlst::Retenciones, retencion);
            else
                r->ejecutarSinCopia();
        }
        // Tested apart from linea, because a row can have a monthly record without a line.
        if (!f.mensual) continue;
        // A fresh copy of the subject for each row, so nothing set for one withholding carries
        // over to the next.
        documents::RetencionMensualAGrabar m = k.sujeto;
        m.caratula = d.caratula;
        const int fila = f.fila;
        m.numerar = [&](int columna, const std::string& numero) {
            // The callback is optional, and calling an empty std::function would throw. It tells
            // the caller which row and column received the number.
            if (numerada) numerada(fila, columna, numero);
        };
        documents::GrabarRetencionMensual(s, m, f.celdas);
    }
}

}  // namespace treasury::receipt
