// The purchase adjustment note's field tables (MapeoGrabacion.h): the withholding company with the
// note's code and supplier, and the new debit note whose values of one kind all differ.
#pragma once

#include "documents/posting/CuentaComprobante.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/MapeoCuentaComprobante.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/purchase_adjustment/posting/GrabarAjusteCompra.h"

#include <optional>
#include <stdexcept>

namespace mapeoajustecompra {

using namespace retenciones;
namespace pa = vouchers::purchase_adjustment;
using A = pa::AjusteCompraAGrabar;

// Base of the note's mapping fixtures: the plain table, the deletion and the journal entry tests
// all start from the company prepared here. A derived SetUp calls this one first and then adds its
// own rows, as the entry's fixture does with its model lines.
class MapeoAjusteCompra : public Retenciones {
  protected:
    // A skip raised in the base SetUp only returns from that function, so the skip is checked
    // again before `admin` is used. A derived SetUp needs the same check after calling this one.
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        // Runs before the query below, so that the session's parameters carry it. The value lies
        // before the note's own month (March 2024), which the VAT sub-journal's row counts on when
        // it expects no change.
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202312'");
        // The session holds the result of this query, so a later change to IEPARAMETROS has to be
        // followed by another read, as the entry's fixture does after setting the account format.
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        // The same 1 as the branch row and the two numerator rows inserted above.
        s().GLO_CodigoUEN = 1;
        // What another voucher left in the session: the save reads its record's.
        s().GLO_AfectacionComprobante = "X";
        // Both values differ from the record's ("D" and "C" in registro()). A save that took the
        // side from the session would store "X", and the row that turns "D" into "H" would then
        // find no change in DEU_AFECTACION.
        s().GLO_SubdiarioIva = "V";
    }
    // Saved on the fixture's working day, or on `dia` where a row changes it.
    db::Connection& grabar(const A& a, const std::optional<db::DateTime>& dia = std::nullopt) {
        // Each save gets its own company, because most rows of the table keep the note's key and
        // would otherwise meet the note saved for the row before.
        empresaNueva();
        // Set after the company is made, so that nothing in its set-up replaces the day, and
        // before the save that works on it. Without `dia` the fixture's own day stays.
        if (dia) s().GLO_FechaResto = *dia;
        pa::NumerosAjusteCompra n;
        // A save that returns false becomes an exception, so a note that was not stored can't be
        // read as one whose fields reach nothing.
        if (!pa::GrabarAjusteCompra(s(), a, n)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};

// Returns a fresh record on each call, so a test may change its copy freely. The tables repeat
// these values as literals ("2100.10", "NDEB"), as do the entry's expected lines, so a value
// changed here must be changed there too. Distinct values let a column fed from the wrong field
// show.
inline A registro() {
    A a;
    // Fills the part shared with other vouchers, whose rows Con() adds to the table. It goes
    // first, so the note's own assignments below have the last word.
    mapeocuentacomprobante::Llenar(a);
    a.modo = "A";
    // Filled by position: after "CA" come Codigo, Letra, Sucursal, Numero, UenCuenta, CodigoCuenta
    // and Fecha. Four neighbouring members are plain numbers, so a swap would go unnoticed here.
    a.clave = {"CA", "NDEB", "A", 3, 77, 1, 100, db::DateTime::date(2024, 3, 6)};
    a.denominacion = "Nota de Debito";
    // Kept apart from clave.Sucursal: the entry's "A-0013-77" takes its middle part from this
    // text, while the key columns follow the number.
    a.puntoVenta = "0003";
    a.subtotal = "2100.10";
    a.iva = "1200.30";
    a.acrecIva = "1300.40";
    a.percIva = "1400.50";
    a.percIibb = "1500.60";
    // The sum of the five amounts above: 2100.10 + 1200.30 + 1300.40 + 1400.50 + 1500.60 =
    // 7501.90.
    a.total = "7501.90";
    a.cotizacion = "4.25";
    a.observaciones = "Diferencia de precio";
    a.afectacion = "D";
    a.subdiarioIva = "C";
    // Stored as given in FCO_TASAIIBB. PRR_TASA does not follow it: that column moves with the
    // subtotal and the perceptions.
    a.tasaPercepcionIibb = 2.5;
    a.cai = "12345678901234";
    a.vencimientoCai = "30/06/2024";
    a.comprobanteFiscal = "S";
    a.plan.Cargado = true;
    a.plan.Descripcion = "Ajuste compra";
    // The amount in currency comes before the local one: 7501.90 / 4.25 = 1765.15, rounded to
    // cents.
    a.plan.Cuotas = {{"05/04/2024", *db::Currency::parse("1765.15"), *db::Currency::parse("7501.90")}};
    return a;
}

// What each field of registro() feeds when the note is saved without a journal entry; the entry's
// tables add what the same fields reach there.
inline std::vector<prueba::CampoGrabado<A>> FilasAlta() {
    using prueba::Clase;
    // Con() joins these rows to those of the shared account fields, such as "the name" and "the
    // grouping". A row gives its name, kind, original value, change and the columns expected to
    // differ; an empty list expects none. Amounts are typed, not recomputed: a new subtotal leaves
    // FCO_IMPORTETOTAL alone. The entry's table refers to rows by name, so renaming one here means
    // renaming it there.
    return mapeocuentacomprobante::Con<A>(
        "FACTURACOMPRACABEZA.FCO_",
        {
            {"the code",
             Clase::Codigo,
             "NDEB",
             [](A& a) { a.clave.Codigo = "NDEX"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_CODIGOCOMPROBANTE",
              "IECTASCTES.DEU_CONCEPTOCTACTE", "IECTASCTESIM.DIM_CONCEPTOCTACTE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_CONCEPTOCTACTE"}},
            {"the letter",
             Clase::Codigo,
             "A",
             [](A& a) { a.clave.Letra = "B"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_LETRACOMPROBANTE",
              "IECTASCTES.DEU_LETRACBANTE", "IECTASCTESIM.DIM_LETRACBANTE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO"}},
            {"the point of sale",
             Clase::Codigo,
             "3",
             [](A& a) { a.clave.Sucursal = 13; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_SUCURSALCOMPROBANTE",
              "IECTASCTES.DEU_PUNTOVENTACBANTE", "IECTASCTESIM.DIM_PUNTOVENTACBANTE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO"}},
            {"the number",
             Clase::Codigo,
             "77",
             [](A& a) { a.clave.Numero = 78; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_NUMEROCOMPROBANTE",
              "IECTASCTES.DEU_NUMEROCBANTE", "IECTASCTESIM.DIM_NUMEROCBANTE", "IETIPOSENTRETEN.PRR_CARATULA",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO"}},
            {"the account's UEN",
             Clase::Codigo,
             "1",
             [](A& a) { a.clave.UenCuenta = 11; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_CODIGOUENCTA", "IECTASCTES.DEU_CODIGOUEN",
              "IECTASCTESIM.DIM_CODIGOUEN", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CODIGOUEN"}},
            {"the account",
             Clase::Codigo,
             "100",
             [](A& a) { a.clave.CodigoCuenta = 110; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_CODIGOMAE", "IECTASCTES.DEU_CODIGOMAE",
              "IECTASCTESIM.DIM_CODIGOMAE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CODIGOMAE"}},
            {"the date",
             Clase::Fecha,
             "2024-03-06",
             [](A& a) { a.clave.Fecha = db::DateTime::date(2024, 3, 8); },
             {"FACTURACOMPRACABEZA.FCO_FECHA", "IECTASCTES.DEU_FECHACBANTE", "IECTASCTESIM.DIM_FECHACBANTE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_FECHACERTIFICADO",
              "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            {"the voucher's name",
             Clase::Texto,
             "Nota de Debito",
             [](A& a) { a.denominacion = "Nota de Debito A"; },
             {"AUDITORIA.AUD_TABLA"}},
            // Without an accounting document the entry's fields reach nothing.
            {"the point of sale's text", Clase::Codigo, "0003", [](A& a) { a.puntoVenta = "0013"; }, {}},
            // The purchase header takes the address alone: the producers' register and the income-tax
            // concept reach nothing.
            {"the producers' register",
             Clase::Codigo,
             "RP123",
             [](A& a) { a.cuenta.regProductores = Value("RP124"); },
             {}},
            {"the income-tax concept",
             Clase::Codigo,
             "19",
             [](A& a) { a.cuenta.conceptoGcias = Value(std::int16_t{29}); },
             {}},
            {"the subtotal",
             Clase::Importe,
             "2100.10",
             [](A& a) { a.subtotal = "2110.15"; },
             {"IECTASCTESIM.DIM_BASEIMPONIBLE", "IETIPOSENTRETEN.PRR_BASERETENCION",
              "IETIPOSENTRETEN.PRR_TASA"}},
            {"the VAT",
             Clase::Importe,
             "1200.30",
             [](A& a) { a.iva = "1220.35"; },
             {"FACTURACOMPRACABEZA.FCO_IMPORTEIVA", "IECTASCTESIM.DIM_IMPORTE"}},
            {"the VAT surcharge",
             Clase::Importe,
             "1300.40",
             [](A& a) { a.acrecIva = "1330.45"; },
             {"FACTURACOMPRACABEZA.FCO_IMPORTEACRIVA", "IECTASCTESIM.DIM_IMPORTE"}},
            {"the VAT perception",
             Clase::Importe,
             "1400.50",
             [](A& a) { a.percIva = "1440.55"; },
             {"FACTURACOMPRACABEZA.FCO_IMPORTEPERIVA", "IETIPOSENTRETEN.PRR_TASA",
              "IETIPOSENTRETEN.PRR_TOTALRETENCION"}},
            {"the gross income perception",
             Clase::Importe,
             "1500.60",
             [](A& a) { a.percIibb = "1550.65"; },
             {"FACTURACOMPRACABEZA.FCO_IMPORTEPERIIBB", "IETIPOSENTRETEN.PRR_TASA",
              "IETIPOSENTRETEN.PRR_TOTALRETENCION"}},
            // The instalments add up to the total: the instalment follows it, in both currencies.
            {"the total",
             Clase::Importe,
             "7501.90",
             [](A& a) {
                 // The total grows by 12.75, which is exactly 3.00 at 4.25, so the instalment goes
                 // from 1765.15 to 1768.15 in currency. In the entry the same 12.75 takes the
                 // imputation from 3400.50 to 3413.25.
                 a.total = "7514.65";
                 // The whole instalment is replaced, so its date is repeated unchanged to keep
                 // DEU_FECHADEUDA out of this row.
                 a.plan.Cuotas[0] = {"05/04/2024", *db::Currency::parse("1768.15"),
                                     *db::Currency::parse("7514.65")};
             },
             {"FACTURACOMPRACABEZA.FCO_IMPORTETOTAL", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA"}},
            {"the rate",
             Clase::Cambio,
             "4.25",
             [](A& a) {
                 a.cotizacion = "3.75";
                 // 7501.90 / 3.75 = 2000.51, rounded to cents. The local amount stays as it was,
                 // which is why DEU_IMPORTELOCAL is not among the columns.
                 a.plan.Cuotas[0].ImporteMoneda = *db::Currency::parse("2000.51");
             },
             {"FACTURACOMPRACABEZA.FCO_CAMBIO", "IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA",
              "IECTASCTESIM.DIM_BASEIMPONIBLE", "IECTASCTESIM.DIM_IMPORTE"}},
            {"the observations",
             Clase::Texto,
             "Diferencia de precio",
             [](A& a) { a.observaciones = "Diferencia de flete"; },
             {"FACTURACOMPRACABEZA.FCO_OBSERVACIONES"}},
            {"the side",
             Clase::Opcion,
             "D",
             [](A& a) { a.afectacion = "H"; },
             {"IECTASCTES.DEU_AFECTACION", "IETIPOSENTRETEN.PRR_CODCOMRETENCION"}},
            // Both sub-journals' periods are open: the register's period stays the note's month.
            {"the VAT sub-journal", Clase::Codigo, "C", [](A& a) { a.subdiarioIva = "V"; }, {}},
            {"the gross income rate",
             Clase::Cambio,
             "2.5",
             [](A& a) { a.tasaPercepcionIibb = 3.5; },
             {"FACTURACOMPRACABEZA.FCO_TASAIIBB"}},
            {"the CAI",
             Clase::Codigo,
             "12345678901234",
             [](A& a) { a.cai = "12345678901235"; },
             {"FACTURACOMPRACABEZA.FCO_CAI"}},
            {"the CAI's due date",
             Clase::Fecha,
             "2024-06-30",
             [](A& a) { a.vencimientoCai = "15/07/2024"; },
             {"FACTURACOMPRACABEZA.FCO_VTOCAI"}},
            {"the fiscal printer",
             Clase::Opcion,
             "S",
             [](A& a) { a.comprobanteFiscal = "N"; },
             {"FACTURACOMPRACABEZA.FCO_CONFIS"}},
            {"the instalment's date",
             Clase::Fecha,
             "2024-04-05",
             [](A& a) { a.plan.Cuotas[0].Vencimiento = "08/04/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA", "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            {"the instalments' description",
             Clase::Texto,
             "Ajuste compra",
             [](A& a) { a.plan.Descripcion = "Ajuste de compra"; },
             {"IECTASCTES.DEU_DETALLE", "IETIPOSENTRETEN.PRR_REFERENCIA"}},
        });
}

}  // namespace mapeoajustecompra
