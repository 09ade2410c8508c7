// Each field of a new livestock settlement's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): a sale in dollars at 4.25 to account 1-100 with two item lines and two
// instalments, no journal entry (the entry's fields are the entry tests'), each value of one kind its
// own, saved into a fresh company and then once per field with only that field changed. A settlement is
// never modified (the form offers add, view and delete): its deletion has a table of its own.
#include "tests/support/MapeoDiaTrabajo.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/livestock/Hacienda.h"
#include "vouchers/livestock/posting/GrabarLiquidacionHacienda.h"

#include <optional>

namespace {

using namespace hacienda;
namespace liquidacion = vouchers::livestock;
using L = liquidacion::LiquidacionHaciendaAGrabar;
using prueba::Clase;

// The two accounts differ in a single digit, the fifteenth (1 against 2). The first goes to line
// one of the record and the second to line two, and the account row swaps the first for the
// second, so the changed record still holds a value the fixture already uses.
constexpr const char* kCuenta = "00001000010000100000000000000000000";
constexpr const char* kOtraCuenta = "00001000010000200000000000000000000";

// Fixture for the saves. SetUp prepares the session and the rows a save needs, and grabar() turns
// one record into one stored settlement in a company of its own, so two results can be compared
// column by column without leftovers from the save before.
class MapeoHacienda : public Hacienda {
  protected:
    void SetUp() override {
        Hacienda::SetUp();
        // A skip raised in the base SetUp only ends that function, not this one. Without this
        // return the lines below would go on to use a connection the base may not have opened.
        if (IsSkipped()) return;
        // Item 9 is the one the record's second line carries with "BE", the accumulator whose tax
        // item and register columns the table follows.
        item(9, "BE", 3);
        // Two counters under the same code, each starting at 500: one for journal entries, one for
        // certificates. They differ in nothing but SUN_NUMERADOR.
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        // These session values stay the same for every save of a test, so a column fed by them
        // cannot differ between the base record and a changed one.
        s().GLO_CodigoUEN = 1;
        s().GLO_ClaseMovimiento = 114;
        s().GLO_CodigoCtaCteComprobante = 1;
        // What another voucher left in the session: the save reads its record's.
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
        // Unlike the record's own date, 2024-03-05. If the save took the voucher's date from the
        // session, the date row would find 2024-06-30 in its columns and changing the record would
        // move nothing.
        s().GLO_FechaComprobante = db::DateTime::date(2024, 6, 30);
    }
    // Saved on the fixture's working day, or on `dia` where a row changes it.
    db::Connection& grabar(const L& l, const std::optional<db::DateTime>& dia = std::nullopt) {
        // The company comes first: two saves of the same key, letter A, 3-42, would otherwise meet
        // in the same tables, and a comparison would show the clash rather than the field that was
        // changed.
        empresaNueva();
        // The day is written to the session after the company is renewed and before the save reads
        // it. Without `dia` the session's date is left as it stands, 2024-03-20 from SetUp.
        if (dia) s().GLO_FechaResto = *dia;
        liquidacion::NumerosLiquidacionHacienda n;
        // A refused save throws instead of returning, because an empty company compared with
        // another would look like a field that reaches no column.
        if (!liquidacion::GrabarLiquidacionHacienda(s(), l, n)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoHacienda);

// The base record of both tables. Every call builds a new one, so a row may change its copy
// freely. The expected texts in the rows repeat the values set here; changing one here means
// changing its row as well, along with any figure derived from it.
L registro() {
    L l;
    // Mode "A" adds and registroBaja() turns it into "B" to delete. It is separate from the "A"
    // inside the key below, which is the voucher's letter.
    l.modo = "A";
    // Positional: after the two type codes come Letra "A", Sucursal 3, Numero 42, UenCuenta 1,
    // CodigoCuenta 100 and Fecha. Several neighbours are plain integers, so swapping two of them
    // would still compile and only the rows would notice.
    l.clave = {"LP", "LPH", "A", 3, 42, 1, 100, db::DateTime::date(2024, 3, 5)};
    l.denominacion = "Liquidacion Hacienda";
    l.nombre = "Cuenta 100";
    vouchers::DatosContribuyenteAGrabar& c = l.contribuyente;
    c.razonSocial = "Ganadera del Sur SA";
    c.calle = "Cordoba";
    // The number and its text are set apart on purpose of the check, 1200 against 1201. With equal
    // values nobody could tell which of the two reached PAV_NUMEROMAE; the rows show it is the
    // text.
    c.numero = "1200";
    c.numeroTexto = "1201";
    c.bloque = "B2";
    c.piso = "P3";
    c.depto = "DC";
    // The numeric code and the text are two fields with different targets: 7 goes to the postal
    // code columns, while "S2000" only appears inside the register's address.
    c.codigoPostal = 7;
    c.cpostal = "S2000";
    c.ciudad = "Rosario";
    c.identificacion = 80;
    c.dniCuit = kCuitValida;
    c.condicionIva = 15;
    // The taxes and the total are given as text, the taxed amount as a number. Each amount is
    // different, so a tax stored in its neighbour's column shows up as the wrong value.
    l.iva = "1110.10";
    l.acrecIva = "1120.20";
    l.percIva = "1130.30";
    l.percIibb = "1140.40";
    // Has to equal the sum of the instalments in local currency: 2500.10 + 2600.20 = 5100.30. It
    // is not worked out from the taxes above, so a row can change one tax and leave the total
    // alone.
    l.total = "5100.30";
    l.montoGravado = 1150.50;
    l.agrupacion = 4;
    l.conVencimientos = true;
    l.cotizacion = "4.25";
    // Two currencies with two targets: 2 goes to the account movement (DEU_MONEDA) and 12 to the
    // header (PAV_MONEDA).
    l.moneda = 2;
    l.monedaCabeza = 12;
    l.prenumerado = false;
    // "P" stores the header and lines in the PARCIAL tables, which is why the first table names
    // PARCIALCABEZA and PARCIALRENGLON. "F" would send them to the final tables.
    l.tipoLiquidacion = "P";
    l.compraVenta = "V";
    l.subdiarioIva = "";
    l.docContable = "";
    l.cai = "12345678901234";
    // Day, month, year as text; the column holds the date 2024-06-30. The instalments' due dates
    // use the same form, so "05/04/2024" is 5 April and not 4 May.
    l.vencimientoCai = "30/06/2024";
    l.comprobanteFiscal = "N";
    l.puntoVenta = "0003";
    l.categoria = 6;
    l.debeHaber = "H";
    // Positional: line number, item, quantity, price, percentage, amount, two codes, account and a
    // last number. The amount is not quantity times price; each figure is independent, so a change
    // to one does not call for another. The lines differ in their accumulator, "N" and "BE", and
    // that decides how far their figures travel.
    l.renglones = {{1, 5, 1200.25, 1300.35, 10, 1400.45, "D", "N", kCuenta, 0},
                   {2, 9, 1500.55, 1600.65, 3.5, 1700.75, "D", "BE", kOtraCuenta, 0}};
    l.plan.Cargado = true;
    l.plan.Descripcion = "Hacienda marzo";
    // Each instalment is due date, amount in currency, amount in local currency. At 4.25, 2500.10
    // gives 588.2588, rounded to 588.26, and 2600.20 gives 611.8118, rounded to 611.81. A new
    // total or rate needs these figures worked out again.
    l.plan.Cuotas = {{"05/04/2024", *db::Currency::parse("588.26"), *db::Currency::parse("2500.10")},
                     {"06/05/2024", *db::Currency::parse("611.81"), *db::Currency::parse("2600.20")}};
    return l;
}

// Gives a reference into the record, so assigning to its fields changes the record itself. The
// index starts at zero: 0 is the "N" line and 1 the "BE" line. It is not checked, and registro()
// builds just these two.
liquidacion::RenglonHaciendaAGrabar& linea(L& l, std::size_t i) {
    return l.renglones[i];
}

// Each row gives a label, the kind of value, the base value as text, a change to the record and
// the columns that change must reach. An empty list is a claim too: the field may move no column
// at all. A new column fed by a field must be added to that field's row.
TEST_P(MapeoHacienda, EachFieldOfANewSettlementFeedsItsColumns) {
    // Saved on a working day of its own, after the voucher's date.
    prueba::VerificarConDiaDeTrabajo<L>(
        registro(),
        {
            {"the letter",
             Clase::Codigo,
             "A",
             [](L& l) { l.clave.Letra = "B"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_LETRACBANTE", "IECTASCTESIM.DIM_LETRACBANTE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "PARCIALCABEZA.PAV_LETRACOMPROBANTE",
              "PARCIALRENGLON.PVR_LETRACOMPROBANTE"}},
            {"the point of sale",
             Clase::Codigo,
             "3",
             [](L& l) { l.clave.Sucursal = 13; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_PUNTOVENTACBANTE",
              "IECTASCTESIM.DIM_PUNTOVENTACBANTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "PARCIALCABEZA.PAV_SUCURSALCOMPROBANTE", "PARCIALRENGLON.PVR_SUCURSALCOMPROBANTE"}},
            {"the number",
             Clase::Codigo,
             "42",
             [](L& l) { l.clave.Numero = 43; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_NUMEROCBANTE", "IECTASCTESIM.DIM_NUMEROCBANTE",
              "IETIPOSENTRETEN.PRR_CARATULA", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "PARCIALCABEZA.PAV_NUMEROCOMPROBANTE", "PARCIALRENGLON.PVR_NUMEROCOMPROBANTE"}},
            {"the account's UEN",
             Clase::Codigo,
             "1",
             [](L& l) { l.clave.UenCuenta = 11; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_CODIGOUEN", "IECTASCTESIM.DIM_CODIGOUEN",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_CODIGOUEN",
              "PARCIALCABEZA.PAV_CODIGOUENCTA", "PARCIALRENGLON.PVR_CODIGOUENCTA"}},
            {"the account",
             Clase::Codigo,
             "100",
             [](L& l) { l.clave.CodigoCuenta = 200; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_CODIGOMAE", "IECTASCTESIM.DIM_CODIGOMAE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_CODIGOMAE",
              "PARCIALCABEZA.PAV_CODIGOMAE", "PARCIALRENGLON.PVR_CODIGOMAE"}},
            {"the date",
             Clase::Fecha,
             "2024-03-05",
             [](L& l) { l.clave.Fecha = db::DateTime::date(2024, 3, 7); },
             {"IECTASCTES.DEU_FECHACBANTE", "IECTASCTESIM.DIM_FECHACBANTE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_FECHACERTIFICADO",
              "PARCIALCABEZA.PAV_FECHA"}},
            {"the voucher's name",
             Clase::Texto,
             "Liquidacion Hacienda",
             [](L& l) { l.denominacion = "Liquidacion"; },
             {"AUDITORIA.AUD_TABLA"}},
            {"the name (the audit's)",
             Clase::Texto,
             "Cuenta 100",
             [](L& l) { l.nombre = "Cuenta cien"; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the taxpayer's name",
             Clase::Texto,
             "Ganadera del Sur SA",
             [](L& l) { l.contribuyente.razonSocial = "Ganadera del Sur SRL"; },
             {"IETIPOSENTRETEN.PRR_RAZONCERTIFICADO", "PARCIALCABEZA.PAV_RAZONSOCIALMAE"}},
            {"the street",
             Clase::Texto,
             "Cordoba",
             [](L& l) { l.contribuyente.calle = "Corrientes"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO", "PARCIALCABEZA.PAV_CALLEMAE"}},
            // The header and the register's address take the number as its box's text.
            {"the street number", Clase::Codigo, "1200", [](L& l) { l.contribuyente.numero = "1210"; }, {}},
            {"the street number's text",
             Clase::Codigo,
             "1201",
             [](L& l) { l.contribuyente.numeroTexto = "1211"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO", "PARCIALCABEZA.PAV_NUMEROMAE"}},
            {"the block",
             Clase::Texto,
             "B2",
             [](L& l) { l.contribuyente.bloque = "B4"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO", "PARCIALCABEZA.PAV_BLOQUEMAE"}},
            {"the floor",
             Clase::Texto,
             "P3",
             [](L& l) { l.contribuyente.piso = "P5"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO", "PARCIALCABEZA.PAV_PISOMAE"}},
            {"the flat",
             Clase::Texto,
             "DC",
             [](L& l) { l.contribuyente.depto = "DE"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO", "PARCIALCABEZA.PAV_DEPTOMAE"}},
            {"the postal code",
             Clase::Codigo,
             "7",
             [](L& l) { l.contribuyente.codigoPostal = 17; },
             {"IETIPOSENTRETEN.PRR_CODIGOPOSTAL", "PARCIALCABEZA.PAV_CODIGOPOSTALMAE"}},
            {"the postal code's text",
             Clase::Codigo,
             "S2000",
             [](L& l) { l.contribuyente.cpostal = "S2001"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the town",
             Clase::Texto,
             "Rosario",
             [](L& l) { l.contribuyente.ciudad = "Funes"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the id kind",
             Clase::Codigo,
             "80",
             [](L& l) { l.contribuyente.identificacion = 86; },
             {"PARCIALCABEZA.PAV_CODIGOIDENTIFICACIONMAE"}},
            {"the tax id",
             Clase::Codigo,
             kCuitValida,
             [](L& l) { l.contribuyente.dniCuit = "20123456794"; },
             {"IETIPOSENTRETEN.PRR_CUITCERTIFICADO", "PARCIALCABEZA.PAV_DNICUITMAE"}},
            {"the VAT condition",
             Clase::Codigo,
             "15",
             [](L& l) { l.contribuyente.condicionIva = 1; },
             {"PARCIALCABEZA.PAV_SITUACIONIVAMAE"}},
            {"the VAT",
             Clase::Importe,
             "1110.10",
             [](L& l) { l.iva = "1111.15"; },
             {"PARCIALCABEZA.PAV_IMPORTEIVA"}},
            {"the VAT surcharge",
             Clase::Importe,
             "1120.20",
             [](L& l) { l.acrecIva = "1121.25"; },
             {"PARCIALCABEZA.PAV_IMPORTEACRIVA"}},
            {"the VAT perception",
             Clase::Importe,
             "1130.30",
             [](L& l) { l.percIva = "1131.35"; },
             {"PARCIALCABEZA.PAV_IMPORTEPERIVA"}},
            {"the gross income perception",
             Clase::Importe,
             "1140.40",
             [](L& l) { l.percIibb = "1141.45"; },
             {"PARCIALCABEZA.PAV_IMPORTEPERIIBB"}},
            // The instalments add up to the total: the second follows it, in both currencies.
            {"the total",
             Clase::Importe,
             "5100.30",
             [](L& l) {
                 // Raised by 12.75, from 5100.30 to 5113.05. All of the difference goes to the
                 // second instalment, so the first one stays as it was.
                 l.total = "5113.05";
                 // 2500.10 + 2612.95 = 5113.05, and 2612.95 / 4.25 = 614.8118, rounded to 614.81.
                 // The due date is repeated unchanged, otherwise DEU_FECHADEUDA would move too and
                 // the row would no longer be about the total.
                 l.plan.Cuotas[1] = {"06/05/2024", *db::Currency::parse("614.81"),
                                     *db::Currency::parse("2612.95")};
             },
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA",
              "PARCIALCABEZA.PAV_IMPORTETOTAL"}},
            // The taxed amount is the base of the accumulators "I" and their kind: none here.
            {"the taxed amount", Clase::Importe, "1150.50", [](L& l) { l.montoGravado = 1151.55; }, {}},
            {"the grouping",
             Clase::Codigo,
             "4",
             [](L& l) { l.agrupacion = 14; },
             {"IECTASCTES.DEU_AGRUPACION", "PARCIALCABEZA.PAV_CODIGOAGP"}},
            // The instalments in currency follow the rate.
            {"the rate",
             Clase::Cambio,
             "4.25",
             [](L& l) {
                 // Only amounts in currency follow the rate. The local amounts stay, so
                 // DEU_IMPORTELOCAL is not among this row's columns, while DEU_IMPORTEMONEDA is.
                 l.cotizacion = "3.75";
                 // 2500.10 / 3.75 = 666.6933, rounded to 666.69.
                 l.plan.Cuotas[0].ImporteMoneda = *db::Currency::parse("666.69");
                 // 2600.20 / 3.75 = 693.3867, rounded to 693.39.
                 l.plan.Cuotas[1].ImporteMoneda = *db::Currency::parse("693.39");
             },
             {"IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTESIM.DIM_BASEIMPONIBLE",
              "PARCIALCABEZA.PAV_CAMBIO"}},
            {"the currency", Clase::Codigo, "2", [](L& l) { l.moneda = 1; }, {"IECTASCTES.DEU_MONEDA"}},
            {"the header's currency",
             Clase::Codigo,
             "12",
             [](L& l) { l.monedaCabeza = 22; },
             {"PARCIALCABEZA.PAV_MONEDA"}},
            {"the CAI",
             Clase::Codigo,
             "12345678901234",
             [](L& l) { l.cai = "12345678901235"; },
             {"PARCIALCABEZA.PAV_CAI"}},
            {"the CAI's due date",
             Clase::Fecha,
             "2024-06-30",
             [](L& l) { l.vencimientoCai = "15/07/2024"; },
             {"PARCIALCABEZA.PAV_VTOCAI"}},
            {"the fiscal printer",
             Clase::Opcion,
             "N",
             [](L& l) { l.comprobanteFiscal = "S"; },
             {"PARCIALCABEZA.PAV_IMPRESORAFISCAL"}},
            // No accounting document: the entry's fields reach nothing.
            {"the point of sale's text", Clase::Codigo, "0003", [](L& l) { l.puntoVenta = "0013"; }, {}},
            {"the income-tax category",
             Clase::Codigo,
             "6",
             [](L& l) { l.categoria = 16; },
             {"IETIPOSENTRETEN.PRR_CONCEPTO"}},
            {"the side", Clase::Opcion, "H", [](L& l) { l.debeHaber = "D"; }, {"IECTASCTES.DEU_AFECTACION"}},
            {"the first instalment's date",
             Clase::Fecha,
             "2024-04-05",
             [](L& l) { l.plan.Cuotas[0].Vencimiento = "08/04/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA", "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            {"the second instalment's date",
             Clase::Fecha,
             "2024-05-06",
             [](L& l) { l.plan.Cuotas[1].Vencimiento = "09/05/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            {"the instalments' description",
             Clase::Texto,
             "Hacienda marzo",
             [](L& l) { l.plan.Descripcion = "Hacienda abril"; },
             {"IECTASCTES.DEU_DETALLE", "IETIPOSENTRETEN.PRR_REFERENCIA"}},
            {"the first line's item",
             Clase::Codigo,
             "5",
             [](L& l) { linea(l, 0).item = 8; },
             {"PARCIALRENGLON.PVR_ITEM"}},
            {"the first line's quantity",
             Clase::Importe,
             "1200.25",
             [](L& l) { linea(l, 0).cantidad = 1210.5; },
             {"PARCIALRENGLON.PVR_CANTIDAD"}},
            {"the first line's price",
             Clase::Importe,
             "1300.35",
             [](L& l) { linea(l, 0).precio = 1310.5; },
             {"PARCIALRENGLON.PVR_PRECIOVENTA"}},
            {"the first line's percentage",
             Clase::Cambio,
             "10",
             [](L& l) { linea(l, 0).porcentaje = 11; },
             {"PARCIALRENGLON.PVR_PORCENTAJE"}},
            // A line's amount is the register's and the tax item's for the accumulators that keep one
            // ("BE"); a line "N" keeps quantity, price and percentage.
            {"the first line's amount",
             Clase::Importe,
             "1400.45",
             [](L& l) { linea(l, 0).importe = 1410.5; },
             {}},
            {"the second line's quantity",
             Clase::Importe,
             "1500.55",
             [](L& l) { linea(l, 1).cantidad = 1510.5; },
             {"IECTASCTESIM.DIM_BASEIMPONIBLE", "IETIPOSENTRETEN.PRR_BASERETENCION",
              "PARCIALRENGLON.PVR_CANTIDAD"}},
            {"the second line's price",
             Clase::Importe,
             "1600.65",
             [](L& l) { linea(l, 1).precio = 1610.5; },
             {"IECTASCTESIM.DIM_BASEIMPONIBLE", "IETIPOSENTRETEN.PRR_BASERETENCION",
              "PARCIALRENGLON.PVR_PRECIOVENTA"}},
            {"the second line's percentage",
             Clase::Cambio,
             "3.5",
             [](L& l) { linea(l, 1).porcentaje = 4.5; },
             {"IECTASCTESIM.DIM_TASA", "IETIPOSENTRETEN.PRR_TASA", "PARCIALRENGLON.PVR_PORCENTAJE"}},
            {"the second line's amount",
             Clase::Importe,
             "1700.75",
             [](L& l) { linea(l, 1).importe = 1710.5; },
             {"IECTASCTESIM.DIM_IMPORTE", "IECTASCTESIM.DIM_TOTALIMPUESTO",
              "IETIPOSENTRETEN.PRR_TOTALRETENCION"}},
            // The line's account is the entry's.
            {"the first line's account",
             Clase::Codigo,
             kCuenta,
             [](L& l) { linea(l, 0).imputacion = kOtraCuenta; },
             {}},
        },
        {"2024-03-20", "2024-03-22"},
        [&](const L& l, const db::DateTime& dia) -> db::Connection& { return grabar(l, dia); });
}

// A deletion ("B"): the stored settlement and the deletion saved over it, each copy over its own
// stored settlement in a fresh company.
struct Baja {
    // Saved first, in mode "A". Its values other than the key and the kind are gone once the
    // deletion has run.
    L guardada;
    // Saved second, in mode "B". Held apart from the stored one so that a row can change both
    // alike, or one side alone.
    L baja;
};

// Adds the second step to the inherited fixture: borrar() stores a settlement through grabar() and
// then deletes it in that same company, so what is compared is the state after both saves.
class MapeoHaciendaBaja : public MapeoHacienda {
  protected:
    // Both halves start from equal records, so the deletion's key matches the stored settlement
    // until a case changes it. Only the deletion names an entry, branch 4 number 601; the stored
    // settlement was saved without one.
    static Baja registroBaja() {
        Baja b{registro(), registro()};
        b.baja.modo = "B";
        b.baja.asientoSucursal = 4;
        b.baja.asientoNumero = 601;
        return b;
    }
    // The stored settlement, two live entries of branches 4 and 5 (each with the other's number too)
    // for the deletion to mark, and the deletion.
    db::Connection& borrar(const Baja& b, const std::optional<db::DateTime>& dia = std::nullopt) {
        // Must come before the entries are inserted, because grabar() starts a fresh company. It
        // also sets the working day, which the deletion below then shares.
        grabar(b.guardada, dia);
        // Makes four entries: 4-601, 4-602, 5-601 and 5-602. The base deletion marks 4-601; with
        // the number changed it marks 4-602, with the branch changed 5-601. Each changed key finds
        // a live entry, and a deletion that looked at only half the key would mark two.
        for (std::int16_t sucursal : {4, 5})
            for (std::int32_t numero : {601, 602})
                prueba::fila(*admin, "IECTBASIENTO",
                             {{"ASE_SUCURSAL", Value(sucursal)},
                              {"ASE_NUMEROASIENTOINT", Value(numero)},
                              {"ASE_REFERENCIA", Value("Hacienda")},
                              {"ASE_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
        liquidacion::NumerosLiquidacionHacienda n;
        // Saved over the same company, with no renewal in between, since the deletion has to find
        // what grabar() stored. A refusal throws, so a row whose key no longer matches cannot pass
        // as one that reaches nothing.
        if (!liquidacion::GrabarLiquidacionHacienda(s(), b.baja, n))
            throw std::runtime_error("nothing deleted");
        return *admin;
    }
};
// Parameterized tests are instantiated by suite name, so the derived fixture needs a line of its
// own; the base's does not cover it.
ORV_ON_BOTH_ENGINES(MapeoHaciendaBaja);

// The deletion takes the header, lines, movements, tax items and register lines of its key away and
// marks the entry the loaded header named; the audit row names the key, the account's name, the
// voucher's name and the entry. A key field is changed in the stored settlement and in the deletion
// alike, so the deletion must find the settlement by every field of its key; the stored settlement's
// own values reach nothing.
TEST_P(MapeoHaciendaBaja, EachFieldOfADeletionFeedsItsColumns) {
    // Turns a change to a key into a change to the whole pair, applied to both halves. For the
    // number row, 42 becomes 52 in the stored settlement and in the deletion, so the deletion
    // still finds its target. `cambiar` is captured by copy because the returned function is run
    // later, after this call has ended.
    const auto clave = [](auto cambiar) {
        return [cambiar](Baja& b) {
            cambiar(b.guardada.clave);
            cambiar(b.baja.clave);
        };
    };
    using K = business::ClaveDocumento;
    // For a key field the audit text is the only trace left: the rows that held the key have been
    // deleted in the base run and in the changed one alike.
    const std::vector<std::string> auditoria = {"AUDITORIA.AUD_INFORMACION"};
    // Columns of the entry that carry the mark. They change when the deletion names another entry,
    // since the mark leaves one row and appears on another.
    const std::vector<std::string> marca = {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION",
                                            "IECTBASIENTO.TRA_SUCURSAL"};
    // Adds to a copy of the list, so the number row and the branch row each get the three mark
    // columns plus their own audit column and neither sees the other's.
    const auto conMarca = [&](const char* auditada) {
        std::vector<std::string> c = marca;
        c.push_back(auditada);
        return c;
    };
    // The stored settlement and its deletion are both saved on the working day, which dates both audit
    // rows and the mark on the deleted entry.
    prueba::VerificarConDiaDeTrabajo<Baja>(
        registroBaja(),
        {
            {"the letter", Clase::Codigo, "A", clave([](K& k) { k.Letra = "B"; }), auditoria},
            {"the point of sale", Clase::Codigo, "3", clave([](K& k) { k.Sucursal = 13; }), auditoria},
            {"the number", Clase::Codigo, "42", clave([](K& k) { k.Numero = 52; }), auditoria},
            // The audit text names the key but its date.
            {"the date",
             Clase::Fecha,
             "2024-03-05",
             clave([](K& k) { k.Fecha = db::DateTime::date(2024, 3, 8); }),
             {}},
            {"the account's UEN", Clase::Codigo, "1", clave([](K& k) { k.UenCuenta = 2; }), auditoria},
            {"the account", Clase::Codigo, "100", clave([](K& k) { k.CodigoCuenta = 200; }), auditoria},
            // A final settlement is stored and deleted in the final tables.
            {"the settlement's kind",
             Clase::Opcion,
             "P",
             [](Baja& b) { b.guardada.tipoLiquidacion = b.baja.tipoLiquidacion = "F"; },
             {}},
            {"the name (audit)", Clase::Texto, "Cuenta 100", [](Baja& b) { b.baja.nombre = "Cuenta 110"; },
             auditoria},
            {"the voucher's name (audit)",
             Clase::Texto,
             "Liquidacion Hacienda",
             [](Baja& b) { b.baja.denominacion = "Liquidacion Ganado"; },
             {"AUDITORIA.AUD_TABLA"}},
            {"the entry's number", Clase::Codigo, "601", [](Baja& b) { b.baja.asientoNumero = 602; },
             conMarca("AUDITORIA.AUD_ASIENTO")},
            {"the entry's branch", Clase::Codigo, "4", [](Baja& b) { b.baja.asientoSucursal = 5; },
             conMarca("AUDITORIA.AUD_SUCURSAL")},
            {"the stored VAT", Clase::Importe, "1110.10", [](Baja& b) { b.guardada.iva = "1115.15"; }, {}},
            {"the stored first line's quantity",
             Clase::Importe,
             "1200.25",
             [](Baja& b) { linea(b.guardada, 0).cantidad = 1210.5; },
             {}},
            {"the stored first due date",
             Clase::Fecha,
             "2024-04-05",
             [](Baja& b) { b.guardada.plan.Cuotas[0].Vencimiento = "08/04/2024"; },
             {}},
        },
        {"2024-03-20", "2024-03-22", {"IECTBASIENTO.ASE_FECHABAJA"}, 2},
        [&](const Baja& b, const db::DateTime& dia) -> db::Connection& { return borrar(b, dia); });
}

// A key that finds no settlement is refused and writes nothing: not the lines, movements or register
// lines its other fields would still find, not the entry's mark, not the audit row.
TEST_P(MapeoHaciendaBaja, ADeletionThatFindsNoSettlementWritesNothing) {
    // Here only the deletion is changed, unlike the table above, so its key no longer matches what
    // was stored. The date is the telling case: it reaches no audit column, yet a deletion dated 8
    // March must not find the settlement of 5 March.
    const std::vector<std::pair<const char*, std::function<void(Baja&)>>> casos = {
        {"the letter", [](Baja& b) { b.baja.clave.Letra = "B"; }},
        {"the point of sale", [](Baja& b) { b.baja.clave.Sucursal = 13; }},
        {"the number", [](Baja& b) { b.baja.clave.Numero = 52; }},
        {"the date", [](Baja& b) { b.baja.clave.Fecha = db::DateTime::date(2024, 3, 8); }},
        {"the account's UEN", [](Baja& b) { b.baja.clave.UenCuenta = 2; }},
        {"the account", [](Baja& b) { b.baja.clave.CodigoCuenta = 200; }},
        {"the settlement's kind", [](Baja& b) { b.baja.tipoLiquidacion = "F"; }},
    };
    // Each case stores its own settlement in a fresh company, so one that did delete something
    // would not spoil the next.
    for (const auto& [campo, cambiar] : casos) {
        // Names the changed field in any failure below, as all the cases share the same
        // assertions.
        SCOPED_TRACE(campo);
        Baja b = registroBaja();
        cambiar(b);
        grabar(b.guardada);
        // Taken after the settlement is stored and before the deletion is tried, so the first
        // save's own rows, its audit row included, count as the starting point and not as a
        // difference.
        const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
        // Has to be announced before the save that raises it. The text stops partway through the
        // procedure's name, so one expectation serves the partial settlements and the case of kind
        // "F".
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_", ui::MsgResult::OK);
        liquidacion::NumerosLiquidacionHacienda n;
        // Called directly and not through borrar(), which would throw on the refusal that is the
        // expected result here.
        EXPECT_FALSE(liquidacion::GrabarLiquidacionHacienda(s(), b.baja, n));
        // Compares the tables before and after, and the joined list of differing columns must be
        // empty. Comparing it as text makes a failure print the columns that were touched.
        EXPECT_EQ(prueba::mapeo::Lista(
                      prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
                  "");
    }
}

}  // namespace
