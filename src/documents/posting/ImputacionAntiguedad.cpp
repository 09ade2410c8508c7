/*
 * Spends a document's advance on the account's open debts, oldest first, and lists whatever is
 * left over. ActCtasCtes_ImputacionAntiguedad drives it: AbrirDeudasAbiertas gives the ordered
 * debts, leerDeuda turns each row into an instalment with its rates, the shared posting pays it,
 * and escribirLinea records the payment. The running total is kept in pesos, so debts in other
 * currencies are compared with the advance after conversion. The order of the query decides who is
 * paid, and the line number is shared with the caller, who passes in the last one used.
 */
#include "documents/posting/ImputacionAntiguedad.h"

#include "documents/CopiaCaratula.h"
#include "platform/db/Rounding.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace documents {

namespace {

using db::Currency;
using db::Value;

// The rate 1 in the scaled units Currency stores.
const Currency kUno = Currency::fromUnits(Currency::kScale);
constexpr const char* kAnticipo = "PAGO ANTICIPADO GENERADO";

bool vacio(const Value& v) {
    return v.isNull() || v.toText().empty();
}

// Null counts as zero, so a debt with no paid amount keeps its whole balance.
Currency monto(const Value& v) {
    return v.isNull() ? Currency{} : v.toCurrency();
}

// A rate that divides: 1 when missing, 0 or negative.
Currency usable(Currency c) {
    return c > Currency{} ? c : kUno;
}

// Returns finished SQL with no placeholder, so the caller adds no value for it. Only fixed texts
// and a number from 1 to 6 reach the query: 4 gives "= 4", while 0 gives all six codes, which
// still leaves out rows whose code is Null.
std::string condicionCodigoCtaCte(const Value& v) {
    const long long codigo = v.toInt32();
    if (codigo >= 1 && codigo <= 6) return "DEU_CODIGOCTACTE = " + std::to_string(codigo);
    if (codigo == -1) return "DEU_CODIGOCTACTE IN (1, 2)";
    if (codigo == -2) return "DEU_CODIGOCTACTE IN (3, 4, 5, 6)";
    return "DEU_CODIGOCTACTE IN (1, 2, 3, 4, 5, 6)";
}

// One open debt as the posting pays it.
struct Deuda {
    // Its pagoLocal is set later by the walk, once it is known how much of the advance remains.
    CuotaImputada cuota;
    std::string agrupacion;
    Currency saldoOrigen;  // the balance at the issue rate
};

// Builds the debt from the current row without moving the record set. It may ask for a quotation,
// so it needs the session as well as the row.
Deuda leerDeuda(data::Session& s, const DocumentoAntiguedad& d, const db::RecordSet& rs, std::int16_t pesos) {
    Deuda r;
    treasury::ClaveComprobanteCtaCte& k = r.cuota.clave;
    k.TipoEntidad = rs["DEU_TIPOENTIDAD"].toInt16();
    k.UenCuenta = rs["DEU_CODIGOUEN"].toInt16();
    k.CodigoCuenta = rs["DEU_CODIGOMAE"].toInt32();
    k.CodigoCtaCte = rs["DEU_CODIGOCTACTE"].isNull() ? 0 : rs["DEU_CODIGOCTACTE"].toInt32();
    k.TipoConcepto = rs["DEU_TIPOCONCTACTE"].toText();
    k.Concepto = rs["DEU_CONCEPTOCTACTE"].toText();
    k.Letra = rs["DEU_LETRACBANTE"].toText();
    k.PuntoVenta = rs["DEU_PUNTOVENTACBANTE"].toInt16();
    k.Numero = rs["DEU_NUMEROCBANTE"].toInt32();
    k.Fecha = rs["DEU_FECHACBANTE"].toDate().ddmmyyyy();
    k.Cuota = rs["DEU_CUOTA"].toInt16();
    CuotaImputada& c = r.cuota;
    c.afectacion = rs["DEU_AFECTACION"].toText();
    c.moneda = rs["DEU_MONEDA"].isNull() ? pesos : rs["DEU_MONEDA"].toInt16();
    // What is still owed in the debt's own currency: 1000 with 400 paid leaves 600.
    c.deuda = monto(rs["DEU_IMPORTEMONEDA"]) - monto(rs["DEU_IMPORTEPAGADO"]);
    c.cambioOrigen = usable(monto(rs["DEU_CAMBIO"]));
    c.totalLocal = monto(rs["DEU_IMPORTELOCAL"]);
    // The order of the cases matters. A debt in pesos takes 1 before any other rule, the debt's
    // own rate comes before the document's, and a quotation is looked up only for a currency that
    // is neither pesos nor the document's.
    if (c.moneda == pesos)
        c.cambio = kUno;
    else if (d.cambioPropioDeuda)
        c.cambio = c.cambioOrigen;
    else if (c.moneda == d.moneda)
        c.cambio = usable(d.cambio);
    else
        c.cambio = usable(treasury::ObtenerCotizacionMoneda(s, c.moneda, d.fechaCotizacion, ""));
    r.agrupacion = rs["DEU_AGRUPACION"].toText();
    // Uses the issue rate, not the payment rate: 100 issued at 20 and paid at 25 gives 2000 here,
    // against 2500 at the payment rate.
    r.saldoOrigen = db::multiplyHalfEven(c.deuda, c.cambioOrigen);
    return r;
}

// The names of the voucher codes the walk met, read once each: a walk over thousands of debts of a few
// codes reads a few rows.
class Denominaciones {
  public:
    explicit Denominaciones(data::Session& s) : s_(s) {}
    // The returned reference stays valid while this object lives, because later insertions in a
    // std::map do not move its entries.
    const std::string& de(const std::string& tipo, const std::string& concepto) {
        const auto clave = std::make_pair(tipo, concepto);
        auto it = nombres_.find(clave);
        if (it == nombres_.end())
            it = nombres_.emplace(clave, treasury::ObtenerDenominacionCodComprobante(s_, tipo, concepto))
                     .first;
        return it->second;
    }

  private:
    data::Session& s_;
    std::map<std::pair<std::string, std::string>, std::string> nombres_;
};

// The imputation line of one debt paid and its listing copy.
void escribirLinea(data::Session& s, const DocumentoAntiguedad& d, treasury::RegistroImputacion& r,
                   std::int32_t linea, const Deuda& deuda, const PagoCuota& p, const std::string& fechaVacia,
                   Denominaciones& denominaciones) {
    namespace campo = treasury::campoimp;
    const CuotaImputada& c = deuda.cuota;
    const treasury::ClaveComprobanteCtaCte& k = c.clave;
    // Only the first character is kept, and an empty letter stays empty.
    const std::string letra = k.Letra.substr(0, 1);
    r.poner(campo::GrupoLinea, Value(std::to_string(linea)));
    r.poner(campo::TipoEntidad, Value(std::to_string(k.TipoEntidad)));
    r.poner(campo::CodigoEntidad, Value(CerosCopia(k.UenCuenta, 5) + CerosCopia(k.CodigoCuenta, 10)));
    r.poner(campo::CodigoCtaCte, Value(std::to_string(k.CodigoCtaCte)));
    r.poner(campo::TipoConCtaCte, Value(k.TipoConcepto));
    r.poner(campo::ConceptoCtaCte, Value(k.Concepto));
    r.poner(campo::FechaMovimiento, Value(k.Fecha));
    // Point of sale and number go at fixed widths here, while Referencia below joins the same data
    // unpadded, with hyphens.
    r.directo(campo::ClaveMovimiento, letra + CerosCopia(k.PuntoVenta, 5) + CerosCopia(k.Numero, 10));
    r.poner(campo::DivisMovimiento, Value(std::to_string(k.Cuota.value_or(1))));
    r.poner(campo::Afectacion, Value(c.afectacion));
    r.poner(campo::Agrupacion, Value(deuda.agrupacion));
    r.poner(campo::Auxiliar, Value("0"));
    r.poner(campo::Moneda, Value(std::to_string(c.moneda)));
    r.poner(campo::Cambio, Value(c.cambio.toString()));
    r.poner(campo::DeudaMoneda, Value(c.deuda.toString()));
    // Recomputed at the payment rate, so it can differ from the balance at the issue rate written
    // in MontoDrr.
    r.poner(campo::DeudaLocal, Value(db::multiplyHalfEven(c.deuda, c.cambio).toString()));
    // Gross and net get the same amounts from the posting's result, as nothing is deducted between
    // them.
    r.poner(campo::BrutoMoneda, Value(p.moneda.toString()));
    r.poner(campo::BrutoLocal, Value(p.local.toString()));
    // Despite its name this field receives the issue rate, and MontoDrr the balance at that rate.
    r.poner(campo::MontoDrrMoneda, Value(c.cambioOrigen.toString()));
    r.poner(campo::MontoDrr, Value(deuda.saldoOrigen.toString()));
    r.poner(campo::NetoMoneda, Value(p.moneda.toString()));
    r.poner(campo::NetoLocal, Value(p.local.toString()));
    r.directo(campo::Referencia, k.TipoConcepto + "-" + k.Concepto + "-" + letra + "-" +
                                     std::to_string(k.PuntoVenta) + "-" + std::to_string(k.Numero) + "-" +
                                     k.Fecha);
    r.poner(campo::BanFechaMovimiento, Value(fechaVacia));
    r.poner(campo::BanFechaVencimiento, Value(fechaVacia));
    r.poner(campo::UenInstalacion, Value(s.GLO_CodigoUEN));
    // Runs after the common fields, so a document can replace them as well as add its own, and
    // before the call that sends the line.
    if (d.completarLinea) d.completarLinea(r);
    r.ejecutar(treasury::seccionlst::CtaCte, denominaciones.de(k.TipoConcepto, k.Concepto));
}

// The listing line of the advance the debts did not take.
void listarAnticipo(data::Session& s, const DocumentoAntiguedad& d, std::int32_t linea, Currency resto,
                    const std::string& fechaVacia) {
    // Writes to the listing only: no RegistroImputacion and no posting take part, since no debt
    // stands behind this amount.
    treasury::RegistroLst l(s, treasury::RegistroLst::Detalle);
    l.poner(1, d.uenLineas);
    l.poner(2, Value(std::to_string(d.documento.caratula)));
    l.poner(3, Value("1"));
    l.poner(4, Value(std::to_string(linea)));
    for (int i = 5; i <= 7; ++i) l.poner(i, Value("0"));
    l.directo(8, " ");
    l.directo(9, " ");
    l.poner(10, Value(fechaVacia));
    l.directo(11, kAnticipo);
    l.directo(12, " ");
    l.poner(13, Value(d.afectacionAnticipo));
    l.poner(14, Value("0"));
    l.poner(15, Value(treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toText()));
    l.poner(16, Value("1"));
    // `resto` is already in pesos, the currency put in position 15, so the same amount serves here
    // and in 28 and 29.
    for (int i = 17; i <= 20; ++i) l.poner(i, Value(resto.toString()));
    l.poner(28, Value(resto.toString()));
    l.poner(29, Value(resto.toString()));
    l.directo(30, "");
    l.poner(36, Value(fechaVacia));
    l.poner(37, Value(fechaVacia));
    l.poner(treasury::lstdet::Seccion, Value(static_cast<std::int32_t>(treasury::seccionlst::CtaCte)));
    l.directo(treasury::lstdet::Denominacion, kAnticipo);
    l.ejecutar();
}

}  // namespace

db::RecordSet AbrirDeudasAbiertas(data::Session& s, const FiltrosDeudas& filtros, std::int32_t aplicaMonedas,
                                  std::int16_t moneda) {
    std::vector<std::string> condiciones;
    std::vector<Value> valores;
    // Adds the condition and its value together. The two lists must grow in the same order,
    // because the placeholders are matched by position.
    const auto igual = [&](const char* columna, const Value& v) {
        condiciones.push_back(std::string(columna) + " = ?");
        valores.push_back(v);
    };
    if (!vacio(filtros[0])) igual("DEU_TIPOENTIDAD", Value(static_cast<std::int16_t>(filtros[0].toInt32())));
    if (!vacio(filtros[1])) igual("DEU_CODIGOUEN", Value(static_cast<std::int16_t>(filtros[1].toInt32())));
    if (!vacio(filtros[2])) igual("DEU_CODIGOMAE", Value(static_cast<std::int32_t>(filtros[2].toInt32())));
    if (!vacio(filtros[3])) condiciones.push_back(condicionCodigoCtaCte(filtros[3]));
    // A text other than "0" or "1" adds no condition, so both open and cancelled debts come back.
    if (!vacio(filtros[4])) {
        // A missing paid amount or mark counts as none.
        if (filtros[4].toText() == "1")
            condiciones.emplace_back("DEU_CANCELADA = 1");
        else if (filtros[4].toText() == "0")
            condiciones.emplace_back(
                "COALESCE(DEU_CANCELADA, 0) <> 1 AND DEU_IMPORTEMONEDA > COALESCE(DEU_IMPORTEPAGADO, 0)");
    }
    if (!vacio(filtros[5])) igual("DEU_AFECTACION", Value(filtros[5].toText()));
    const std::int16_t pesos = treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();
    // With rule 1 and no document currency, or with a rule other than 1 and 2, debts of every
    // currency are read.
    if (aplicaMonedas == 1 && moneda > 0) {
        igual("DEU_MONEDA", Value(moneda));
    } else if (aplicaMonedas == 2) {
        if (moneda <= 0) {
            igual("DEU_MONEDA", Value(pesos));
        } else {
            // The parentheses keep the OR together once the conditions are joined with AND;
            // without them rows of other accounts would match.
            condiciones.emplace_back("(DEU_MONEDA = ? OR DEU_MONEDA = ?)");
            valores.emplace_back(pesos);
            valores.emplace_back(moneda);
        }
    }
    std::string sql = "SELECT * FROM IECTASCTES";
    // The first condition opens the WHERE and the rest follow with AND. With no filters and no
    // currency rule the whole table is read.
    for (std::size_t i = 0; i < condiciones.size(); ++i) sql += (i ? " AND " : " WHERE ") + condiciones[i];
    // The walk pays in the order the rows arrive, so this clause is what makes it go by age; the
    // later columns settle debts of the same date.
    sql += " ORDER BY DEU_FECHACBANTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_CUOTA";
    return s.Graba_conexion->query(sql, valores);
}

Currency ActCtasCtes_ImputacionAntiguedad(data::Session& s, const DocumentoAntiguedad& d,
                                          std::int32_t& linea) {
    Currency aplicado;
    const Currency A = d.anticipo;
    // An advance of zero or less pays nothing, lists nothing and leaves `linea` as it was.
    if (!(A > Currency{})) return aplicado;
    const std::string fechaVacia = treasury::FechaVaciaLst(s);
    if (d.porAntiguedad) {
        // Entity type 1, the given account, code 0 for all six current-account codes, and "0" for
        // debts still open.
        const FiltrosDeudas filtros{Value(std::int16_t{1}), Value(d.uenCuenta), Value(d.codigoCuenta),
                                    Value(std::int32_t{0}), Value("0"),         Value(d.afectacionDeudas)};
        db::RecordSet deudas = AbrirDeudasAbiertas(s, filtros, d.aplicaMonedas, d.moneda);
        const std::int16_t pesos = treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();
        // Built on the first debt found, so an account without open debts starts no posting.
        std::optional<ImputacionCtaCte> imputacion;
        std::optional<treasury::RegistroImputacion> lineas;
        Denominaciones denominaciones(s);
        // Stops as soon as the advance is used up, leaving younger debts unread and unnumbered.
        for (deudas.moveFirst(); !deudas.eof() && aplicado < A; deudas.moveNext()) {
            ++linea;
            Deuda deuda = leerDeuda(s, d, deudas, pesos);
            // Older debts are paid whole before a younger one gets anything.
            const Currency actual = db::multiplyHalfEven(deuda.cuota.deuda, deuda.cuota.cambio);
            // The last debt reached may be paid in part. An advance of 1000 over debts of 600, 300
            // and 250 pays 600, 300 and 100. The cap keeps `aplicado` from passing A, which the
            // remainder below relies on.
            deuda.cuota.pagoLocal = aplicado + actual > A ? A - aplicado : actual;
            aplicado = aplicado + deuda.cuota.pagoLocal;
            if (!imputacion) {
                imputacion.emplace(s, d.documento, false);
                lineas.emplace(s, d.llamada);
                lineas->clave(d.uenLineas, Value(std::to_string(d.documento.caratula)));
            }
            // pagoLocal must be set by now. The result gives the payment in the debt's currency
            // and in pesos, and the line records those amounts.
            const PagoCuota p = imputacion->Imputar(deuda.cuota);
            escribirLinea(s, d, *lineas, linea, deuda, p, fechaVacia, denominaciones);
        }
    }
    // Also reached when payment by age is off: nothing was applied, so the whole advance is
    // listed. With 1000 and a single debt of 600, 400 is listed on the next line number.
    if (aplicado < A) listarAnticipo(s, d, ++linea, A - aplicado, fechaVacia);
    return aplicado;
}

}  // namespace documents
