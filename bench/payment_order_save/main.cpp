// The current-account posting of a payment order, in an SQLite company database: 1,000 instalments of
// 250 received vouchers (a fifth in dollars) paid by its rows, then its advance spread by age over 5,000
// open debts of the same supplier (each checked, numbered, recorded, raised, with its imputation line and
// listing copy), and its own movement in pieces from 50 value lines; timed in the same run against the
// same rows read and written by bare prepared statements through the db layer in one transaction. Each
// run rolls back, so every run pays the same debts. Last line: "ratio: X" (medians).
//
//   bench_payment_order_save [--rows N] [--debts N] [--postgresql]
#include "bench/Comun.h"
#include "bench/PosteoCtaCte.h"
#include "data/Grabacion.h"
#include "documents/posting/ImputacionAntiguedad.h"
#include "documents/posting/ImputacionCtaCte.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace banco;
using db::Value;

// The received invoices a payment order pays.
constexpr CarteraPosteo kFacturas{"01", "3", "H"};
// The vouchers of the imputation by age are numbered after the rows' ones, at point of sale 2, dated later.
constexpr long kPrimerAntiguo = 100000;

void cargar(db::Connection& c, long filas, long deudas) {
    cargarCuenta(c);
    cargarCuotasPagadas(c, filas, kFacturas);
    // The open debts the advance pays oldest first, one instalment each.
    auto w = c.bulkWriter(
        "IECTASCTES", {"DEU_TIPOENTIDAD", "DEU_CODIGOUEN", "DEU_CODIGOMAE", "DEU_CODIGOCTACTE",
                       "DEU_TIPOCONCTACTE", "DEU_CONCEPTOCTACTE", "DEU_LETRACBANTE", "DEU_PUNTOVENTACBANTE",
                       "DEU_NUMEROCBANTE", "DEU_FECHACBANTE", "DEU_CUOTA", "DEU_FECHADEUDA", "DEU_AFECTACION",
                       "DEU_MONEDA", "DEU_CAMBIO", "DEU_IMPORTEMONEDA", "DEU_IMPORTELOCAL"});
    for (long i = 0; i < deudas; ++i)
        w->addRow({"1", "1", "10", kFacturas.codigoCtaCte, "FC", kFacturas.concepto, "A", "2",
                   std::to_string(kPrimerAntiguo + i), i % 2 ? "2015-03-10" : "2015-03-11", "1", "2015-04-10",
                   kFacturas.afectacion, "1", "1", "100", "100"});
    w->finish();
}

// The posting of one order, rolled back.
double postear(data::Session& s, const std::vector<documents::CuotaImputada>& filas, db::Currency total,
               db::Currency anticipo) {
    auto t0 = Clock::now();
    {
        data::TransaccionGrabacion t(s);
        const documents::DocumentoImputador orden{1, 900, "30/06/2015", "D"};
        documents::ImputacionCtaCte imputacion(s, orden);
        for (const documents::CuotaImputada& c : filas) imputacion.Imputar(c);
        documents::DocumentoAntiguedad d;
        d.documento = orden;
        d.uenLineas = Value("1");
        d.uenCuenta = 1;
        d.codigoCuenta = 10;
        d.moneda = 1;
        d.cambio = *db::Currency::parse("1");
        d.fechaCotizacion = "20150630";
        d.anticipo = anticipo;
        d.porAntiguedad = true;
        d.afectacionDeudas = "H";
        d.afectacionAnticipo = "H";
        std::int32_t linea = static_cast<std::int32_t>(filas.size());
        const db::Currency aplicado = documents::ActCtasCtes_ImputacionAntiguedad(s, d, linea);
        const db::Currency pagado = total + aplicado;
        documents::GrabarMovimientoPropio(s, movimientoPropio("3", "OP", "PR", "P", "D", "18", pagado),
                                          valoresPosteo(pagado, "D", "Efectivo - Pago"));
        t.RollbackTrans();
    }
    return ms(Clock::now() - t0);
}

// The columns the imputation line and its listing copy share, from the branch to the side; then from
// the auxiliary amount to the bank's due date.
constexpr const char* kColumnasClave =
    "IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, IMD_TIPOENTIDAD, IMD_CODIGOENTIDAD, "
    "IMD_CODIGOCTACTE, IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, IMD_FECHAMOVIMIENTO, IMD_CLAVEMOVIMIENTO, "
    "IMD_DIVISMOVIMIENTO, IMD_AFECTACION, ";
constexpr const char* kColumnasImportes =
    "IMD_AUXILIAR, IMD_MONEDA, IMD_CAMBIO, IMD_DEUDAMONEDA, IMD_DEUDALOCAL, IMD_BRUTOMONEDA, IMD_BRUTOLOCAL, "
    "IMD_TIPODRR, IMD_PORCDRR, IMD_CONCEPTORETEN, IMD_MONTODRRMONEDA, IMD_IMPORTEDRR1, IMD_MONTODRR, "
    "IMD_IMPORTEDRR2, IMD_NETOMONEDA, IMD_NETOLOCAL, IMD_REFERENCIA, IMD_BAN_TIPOCONCTACTE, "
    "IMD_BAN_CONCEPTOCTACTE, IMD_BAN_CLAVEMOVIMIENTO, IMD_BAN_DIVISMOVIMIENTO, IMD_BAN_DETALLE, "
    "IMD_BAN_FECHAMOVIMIENTO, IMD_BAN_FECHAVENCIMIENTO, ";

std::string marcas(int n) {
    std::string m;
    for (int i = 0; i < n; ++i) m += "?, ";
    return m;
}

// The imputation line of the debt of voucher `numero` dated `fecha` ("yyyy-mm-dd") paid whole, as line
// `grupo`, and its listing copy, by bare inserts of the columns and values the posting stores: the
// line's 39 fields, the copy's 37 of them with its section and code name.
void lineaDesnuda(db::Connection& c, long grupo, long numero, const char* fecha) {
    static const std::string linea = std::string("INSERT INTO IECARATULASIMPDET (") + kColumnasClave +
                                     "IMD_AGRUPACION, " + kColumnasImportes +
                                     "TRA_SUCURSAL, TRA_OPERACION) VALUES (" + marcas(39) + "'A')";
    static const std::string copia =
        std::string("INSERT INTO LST_CARATULASIMPDET (") + kColumnasClave + kColumnasImportes +
        "IMD_SECCION, IMD_DENOMINACION, TRA_OPERACION) VALUES (" + marcas(39) + "'A')";
    const std::string dia =
        std::string(fecha + 8, 2) + "/" + std::string(fecha + 5, 2) + "/" + std::string(fecha, 4);
    char clave[32], referencia[64];
    std::snprintf(clave, sizeof clave, "A00002%010ld", numero);
    std::snprintf(referencia, sizeof referencia, "FC-%s-A-2-%ld-%s", kFacturas.concepto, numero, dia.c_str());
    const Value cien(*db::Currency::parse("100")), uno(*db::Currency::parse("1")), cero(db::Currency{});
    const Value vacia(db::DateTime::date(1900, 1, 1));
    std::vector<Value> claves = {Value(std::int16_t{1}),
                                 Value(std::int32_t{900}),
                                 Value(std::int16_t{1}),
                                 Value(static_cast<std::int32_t>(grupo)),
                                 Value(std::int16_t{1}),
                                 Value("000010000000010"),
                                 Value(std::int32_t{3}),
                                 Value("FC"),
                                 Value(kFacturas.concepto),
                                 Value(*db::DateTime::parse(dia)),
                                 Value(clave),
                                 Value("1"),
                                 Value(kFacturas.afectacion)};
    // The amounts from the auxiliary one: no withholding, the bank's fields empty but its dates.
    const auto importes = [&](const Value& sinDato, const Value& fechaBanco) {
        return std::vector<Value>{cero,
                                  Value(std::int16_t{1}),
                                  uno,
                                  cien,
                                  cien,
                                  cien,
                                  cien,
                                  Value(),
                                  sinDato,
                                  sinDato,
                                  uno,
                                  sinDato,
                                  cien,
                                  sinDato,
                                  cien,
                                  cien,
                                  Value(referencia),
                                  Value(),
                                  Value(),
                                  Value(),
                                  Value(),
                                  Value(),
                                  fechaBanco,
                                  fechaBanco};
    };
    std::vector<Value> v = claves;
    v.emplace_back();
    for (Value& x : importes(Value(), vacia)) v.push_back(std::move(x));
    v.emplace_back(std::int16_t{1});
    c.execute(linea, v);
    // The copy keeps the date as the grid shows it, and a number left empty as 0.
    claves[9] = Value(dia);
    v = std::move(claves);
    for (Value& x : importes(cero, Value("01/01/1900"))) v.push_back(std::move(x));
    v.emplace_back(std::int16_t{1});
    v.emplace_back("");
    c.execute(copia, v);
}

// The same rows by bare statements: per instalment its payment; the open debts read once, and per debt
// its payment, its line and copy; per piece one row.
double desnudo(db::Connection& c, long filas, long deudas, long piezas) {
    auto t0 = Clock::now();
    c.begin();
    pagosDesnudos(c, filas, kFacturas);
    recorrerConsulta(
        c,
        "SELECT * FROM IECTASCTES WHERE DEU_TIPOENTIDAD = 1 AND DEU_CODIGOUEN = 1 AND DEU_CODIGOMAE "
        "= 10 AND DEU_AFECTACION = 'H' AND DEU_IMPORTEMONEDA > DEU_IMPORTEPAGADO ORDER BY "
        "DEU_FECHACBANTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_CUOTA");
    const ImportePago pesos = importePago(false);
    for (long i = 0; i < deudas; ++i) {
        const char* fecha = i % 2 ? "2015-03-10" : "2015-03-11";
        pagoDesnudo(c, kFacturas, Value(std::int16_t{2}),
                    Value(static_cast<std::int32_t>(kPrimerAntiguo + i)), Value(fecha),
                    Value(std::int16_t{1}), pesos);
        lineaDesnuda(c, filas + i + 1, kPrimerAntiguo + i, fecha);
    }
    piezasDesnudas(c, piezas, "OP", "PR", "P", "D");
    c.rollback();
    return ms(Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
    if (!banco::elegirMotor(argc, argv)) return 1;
    const long filas = argumentoNumero(argc, argv, "--rows", 1000);
    const long deudas = argumentoNumero(argc, argv, "--debts", 5000);
    BaseBanco base = baseCargada("payment_order_save.db", "instalments and open debts", filas + deudas,
                                 [&](db::Connection& c, long) { cargar(c, filas, deudas); });
    const std::vector<documents::CuotaImputada> pagadas = filasPagadas(filas, kFacturas);
    db::Currency total;
    for (const documents::CuotaImputada& c : pagadas) total = total + c.pagoLocal;
    // Enough to pay every open debt.
    const db::Currency anticipo = db::Currency::fromUnits(db::Currency::kScale * 100 * deudas);
    // The pieces: one per value at least, more where a value covers several currencies' entries.
    medirPosteo(
        base, [&](data::Session& s) { return postear(s, pagadas, total, anticipo); },
        [&](db::Connection& c) { return desnudo(c, filas, deudas, kValoresPosteo + 2); });
    return 0;
}
