/*
 * Turns each D/C line of a treasury document into a current-account movement, plus two tax rows
 * when the notes stay open. NotasDCCtaCte first reads the grid into plain records, and the posting
 * overload works only from those, so a caller that already has the records can post without a
 * grid. For each note the posting splits the account, settles currency and rate, converts the peso
 * amount and writes the movement before its tax rows. It opens no transaction: a failure halfway
 * leaves the earlier notes for the caller to roll back.
 */
#include "documents/posting/DCCtaCte.h"

#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"

#include <string>

namespace documents {

namespace {

using db::Currency;
using db::Value;

constexpr std::int32_t kDivisionPorCero = 11;
constexpr std::int32_t kCuentaInexistente = 12;
// One whole unit in the scaled integer form Currency keeps, that is, a rate of 1.
const Currency kUno = Currency::fromUnits(Currency::kScale);

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
// "NN-NNNNNN" or "AA-AAAAA": the two characters before the dash and the rest from the third, trimmed.
std::string primeraParte(const std::string& t) {
    return recortado(t.substr(0, 2));
}
// "01000123" splits into "01" and "000123". The size test matters because substr(2) throws on a
// text shorter than two characters.
std::string segundaParte(const std::string& t) {
    return t.size() > 2 ? recortado(t.substr(2)) : std::string();
}
// A whole-number cell, or `siFalta` when empty or not a number.
long long enteroO(const std::string& t, long long siFalta) {
    return NumeroCopia(recortado(t)).value_or(siFalta);
}

}  // namespace

std::vector<NotaDCCtaCte> NotasDCCtaCte(const GrillaLineas& g, const ColumnasDCCtaCte& c) {
    std::vector<NotaDCCtaCte> notas;
    const int n = FilasCopia(g);
    for (int fila = 1; fila <= n; ++fila) {
        const auto celda = [&](int columna, const char* formato = "") {
            return forms::ObtenerCelda(g.form, g.grid, fila, columna, false, formato);
        };
        NotaDCCtaCte k;
        k.numero = celda(c.numero);
        k.cuenta = celda(c.cuenta);
        k.codigo = celda(c.codigo);
        k.codigoCtaCte = celda(c.codigoCtaCte);
        k.claseMov = celda(c.claseMov);
        k.tipoEntidad = celda(c.tipoEntidad);
        k.detalle = celda(c.detalle);
        k.dh = celda(c.dh);
        k.monto = celda(c.monto);
        if (c.vencimiento) k.vencimiento = recortado(celda(c.vencimiento, "DD/MM/AAAA"));
        // An empty cell still counts as the note's own grouping: the document's is used only when
        // the grid has no such column.
        if (c.agrupacion) k.agrupacion = celda(c.agrupacion);
        // The rate is read only together with a currency column; a rate column alone is ignored.
        if (c.moneda) {
            k.moneda = celda(c.moneda);
            k.cambio = celda(c.cambio);
        }
        notas.push_back(std::move(k));
    }
    return notas;
}

void ActCtasCtes_DCCtaCte(data::Session& s, const DocumentoDCCtaCte& d, const GrillaLineas& g,
                          const ColumnasDCCtaCte& c) {
    ActCtasCtes_DCCtaCte(s, d, NotasDCCtaCte(g, c), c.abiertas);
}

void ActCtasCtes_DCCtaCte(data::Session& s, const DocumentoDCCtaCte& d,
                          const std::vector<NotaDCCtaCte>& notas, bool abiertas) {
    if (notas.empty()) return;
    const std::int16_t pesos = treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();
    bool delDocumento = false;
    // The document's rate matters only if some note lacks its own currency. The test runs before
    // the first write, so error 11 leaves no note posted. A peso document with rate 0 passes,
    // since nothing is divided.
    for (const NotaDCCtaCte& k : notas) delDocumento = delDocumento || !k.moneda;
    if (delDocumento && d.moneda != pesos && d.cambio == Currency{})
        throw config::ErrorEjecucion(kDivisionPorCero, "División por cero: el documento está en moneda " +
                                                           std::to_string(d.moneda) + " con cambio 0");
    EscritorMovimientoCtaCte movimientos(s);
    EscritorImpuestoCtaCte impuestos(s);
    // Taken once, so every note of the posting carries the same loading date.
    const std::string hoy = db::DateTime::now().ddmmyyyy();
    for (const NotaDCCtaCte& k : notas) {
        const std::string &cuenta = k.cuenta, &codigo = k.codigo, &dh = k.dh;
        std::string uen = primeraParte(cuenta), codigoCuenta = segundaParte(cuenta);
        if (abiertas) {
            // Open notes store the account as plain numbers: "01" and "000123" become "1" and
            // "123", and text that is not a number becomes "0". Only 0 in both parts is refused; 0
            // with 5 goes through.
            uen = std::to_string(enteroO(uen, 0));
            codigoCuenta = std::to_string(enteroO(codigoCuenta, 0));
            if (uen == "0" && codigoCuenta == "0")
                throw config::ErrorEjecucion(kCuentaInexistente, "CUENTA INEXISTENTE");
        }
        std::int16_t moneda = d.moneda;
        Currency cambio = d.cambio;
        if (k.moneda) {
            // An empty or unreadable currency cell means pesos.
            moneda = static_cast<std::int16_t>(enteroO(*k.moneda, pesos));
            // A rate that is unreadable, zero or negative becomes 1, which also keeps the division
            // below from dividing by zero.
            cambio = Currency::parse(recortado(k.cambio.value_or(""))).value_or(kUno);
            if (!(cambio > Currency{})) cambio = kUno;
        }
        const Currency local = Currency::parse(recortado(k.monto)).value_or(Currency{});
        // The cell holds pesos: 1000 at a rate of 4 gives 250 in the note's currency. For a peso
        // note both amounts are the same and the rate is not applied.
        const Currency enMoneda = moneda == pesos ? local : db::divideHalfEven(local, cambio);
        // A note without a due date falls due on the document's date: the movement cannot be stored
        // without one.
        const std::string& vencimiento = k.vencimiento;

        MovimientoCtaCte m;
        // The tax rows reuse this key, so it must be complete before they are written. Entity type
        // and account code fall back to 1, and any side other than "D" is keyed as "H".
        m.Clave = {Value(std::to_string(enteroO(k.tipoEntidad, 1))),
                   Value(uen),
                   Value(codigoCuenta),
                   Value(std::to_string(enteroO(k.codigoCtaCte, 1))),
                   Value(primeraParte(codigo)),
                   Value(segundaParte(codigo)),
                   Value(dh == "D" ? "D" : "H"),
                   Value(std::to_string(d.sucursal)),
                   Value(k.numero),
                   Value(d.fecha)};
        m.CUOTA = Value("1");
        m.FECHADEUDA = Value(vencimiento.empty() ? d.fecha : vencimiento);
        m.FECHACARGA = Value(hoy);
        m.CLASEMOV = Value(k.claseMov);
        // The side goes here as the cell has it, without the key's fallback to "H".
        m.AFECTACION = Value(dh);
        m.AGRUPACION = k.agrupacion ? Value(*k.agrupacion) : d.agrupacion;
        m.MONEDA = Value(std::to_string(moneda));
        m.CAMBIO = Value(cambio.toString());
        m.IMPORTEMONEDA = Value(enMoneda.toString());
        m.IMPORTELOCAL = Value(local.toString());
        // The open mark, the part applied in its currency and the cancelled mark.
        m.UNO = Value(abiertas ? "1" : "0");
        m.CERO1 = Value("0");
        // A closed note carries its whole amount as applied, 250 in the example above; an open one
        // sends an empty text.
        m.IMPORTEDIFCAMBIO = Value(abiertas ? std::string() : enMoneda.toString());
        m.DETALLE = Value(k.detalle);
        m.DIFCAMBIO = Value(abiertas ? "0" : "1");
        m.UENPROCESO = Value(std::to_string(d.sucursal));
        m.CERO2 = Value(std::to_string(d.caratula));
        m.CERO3 = Value("1");
        m.CERO4 = Value("0");
        m.UEN = Value(s.GLO_CodigoUEN);
        movimientos.escribir(m);
        // Closed notes, and open ones whose converted amount is not above 0, get no tax rows.
        if (!abiertas || !(enMoneda > Currency{})) continue;
        for (const char* regimen : {"B4396", "G2784"}) {
            ImpuestoCtaCte i;
            i.Clave = m.Clave;
            i.CODCOMCONIMPOSITIV = Value(regimen);
            i.BASEIMPONIBLE = Value(enMoneda);
            // Only the base carries an amount, in the note's currency; rate, tax and balance start
            // at 0.
            i.TASA = i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(std::int16_t{0});
            i.UEN = Value(s.GLO_CodigoUEN);
            impuestos.escribir(i);
        }
    }
}

}  // namespace documents
