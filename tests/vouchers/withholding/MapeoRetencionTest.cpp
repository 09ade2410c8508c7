// Each field of a new withholding voucher's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): a purchase voucher in dollars at 4.25 of account 1-100 whose taxpayer, reference
// voucher and items all differ, no journal entry (the entry's fields are the entry tests'), each value
// of one kind its own, saved into a fresh company and then once per field with only that field
// changed.
#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/withholding/RetencionesCampos.h"
#include "vouchers/withholding/posting/GrabarRetencion.h"

namespace {

using namespace retenciones;
namespace retencion = vouchers::withholding;
using R = retencion::RetencionAGrabar;
using prueba::Clase;

// Gives the mapping test a company in which a withholding can be saved, and the one route for
// saving it. SetUp lays down the master rows and session globals; grabar starts a new company,
// completes a copy of the record from the session, runs GrabarRetencion and hands back the
// connection to read from. registro() supplies the base record, and the test passes it to
// VerificarMapeo together with a list of one-field changes and grabar as the callback. Session and
// connection are shared by all of these, so SetUp has to finish before the first save.
class MapeoRetencion : public RetencionesCampos {
  protected:
    void SetUp() override {
        RetencionesCampos::SetUp();
        // A skip raised in the base SetUp ends that function and not this override. Without the
        // check, the inserts below would go on against an engine that was never prepared.
        if (IsSkipped()) return;
        altaCompra();
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        // Both counters start at the same 500. None of the cases lists a column filled from a
        // counter, so here they need not be told apart.
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        // The session's UEN equals the one in the record's key. One case moves the key's to 11 and
        // leaves this at 1, so the UEN columns it lists are shown to follow the record and not the
        // session.
        s().GLO_CodigoUEN = 1;
        s().GLO_ClaseMovimiento = 210;
        s().GLO_CodigoCtaCteComprobante = 1;
        // The same text as the record's denominacion. The case that changes the record's copy to
        // "Ret. IIBB A" expects AUD_TABLA to move with it while this global stays as it is.
        s().GLO_DenominacionComprobante = "Ret. IIBB";
        s().GLO_DocContable = "";
        s().GLO_TipoTalonario = 0;
    }
    // Serves as the save callback of the mapping check. Each call begins with a new company, so
    // the rows of an earlier save cannot mix with those of this one, and a voucher with the same
    // key can be saved again.
    db::Connection& grabar(const R& r) {
        empresaNueva();
        retencion::NumerosRetencion n;
        // The record arrives const and is the harness's own, so the session values go into a copy.
        R copia = r;
        // These three come from the session on every save and overwrite whatever the record held.
        // A case that changed one of them in the record would therefore show no effect, and the
        // list has none for them.
        copia.compraVentaCodigo = s().GLO_CompraVenta;
        copia.subdiarioIva = s().GLO_SubdiarioIva;
        copia.claseMovimiento = s().GLO_ClaseMovimiento;
        // A refused save must stop the run, or the comparison would read an empty company. It
        // throws because googletest's ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        if (!retencion::GrabarRetencion(s(), copia, n)) throw std::runtime_error("nothing saved");
        // Dereferenced after the save, so the caller gets the connection the fixture holds at that
        // point.
        return *admin;
    }
};
// A TEST_P body does not run until its suite is instantiated; this line does that for the fixture.
ORV_ON_BOTH_ENGINES(MapeoRetencion);

// Builds the base record that the cases start from. The literals here and the expected texts in
// the case list form pairs: changing the total "1100.20" here means changing it in "the total"
// too.
R registro() {
    R r;
    r.modo = "A";
    // Filled by position: type, code, letter, point of sale, number, account UEN, account, date.
    // The 3, 42, 1 and 100 are all integers, so two of them swapped would still compile and would
    // surface as wrong columns in the cases.
    r.clave = {"RI", "I129", "A", 3, 42, 1, 100, db::DateTime::date(2024, 3, 5)};
    r.denominacion = "Ret. IIBB";
    r.nombre = "Cuenta 100";
    // The account's own street, held as a database value. It goes to REC_CALLEMAE, while the
    // taxpayer's street further down goes to REC_CONTRIBUYENTECALLE; two different names keep the
    // pair distinguishable.
    r.cuenta.calle = Value("Cordoba");
    r.compraVenta = "C";
    r.uenContrato = "7";
    r.numeroContrato = "1234";
    r.secuenciaContrato = "6";
    r.producto = "SOJA";
    // Feeds the instalment in pesos as it is and the one in the voucher's currency divided by the
    // rate: 1100.20 / 4.25 is 258.8706 to four decimals. DEU_IMPORTEMONEDA is for that reason
    // listed under both the total and the rate.
    r.total = "1100.20";
    r.agrupacion = 9;
    r.cotizacion = "4.25";
    r.observaciones = "Segun certificado";
    r.descripcion = "Retencion IIBB marzo";
    // A reference into the record, not a copy: the assignments through it change r itself.
    retencion::ContribuyenteAGrabar& c = r.contribuyente;
    c.uen = "12";
    c.cuenta = "300";
    c.razonSocial = "Agro del Sur SA";
    c.calle = "San Martin";
    // The number and its text are one apart. With equal values, a header column filled from the
    // text instead of the number would store the same thing and go unnoticed.
    c.numero = "840";
    c.numeroTexto = "841";
    c.bloque = "B2";
    c.piso = "P3";
    c.depto = "DC";
    // The same arrangement as the street number: the numeric code reaches PRR_CODIGOPOSTAL and the
    // header, the text "S2600" reaches the certificate's address line.
    c.codigoPostal = 2600;
    c.cpostal = "S2600";
    c.ciudad = "Venado Tuerto";
    c.identificacion = 80;
    c.dniCuit = "30712345671";
    c.condicionIva = 15;
    r.tipoReferencia = "DA";
    r.codigoReferencia = "FV";
    r.letraReferencia = "B";
    r.sucursalReferencia = "4";
    r.numeroReferencia = "77";
    // Dates given as text are read day first: "01/03/2024" is expected in the column as
    // 2024-03-01. The day and month differ, so a reading in the other order would give 2024-01-03.
    r.fechaReferencia = "01/03/2024";
    // The base, the tax rate and the total do not agree with each other: 2.5 percent of 1200.30 is
    // about 30.01, not 1100.20. The cases for base and rate list no total column, so the save is
    // expected to store the figures as given and not recompute them.
    r.baseImponible = "1200.30";
    r.tasa = "2.5";
    // Two currencies, one for the instalment (DEU_MONEDA) and one for the header (REC_MONEDA).
    // They hold 2 and 22 so that each column shows its source.
    r.moneda = 2;
    r.monedaCabeza = 22;
    // One day after the date in the key. The date columns are listed under the key's date, and
    // this one is expected to reach none of them.
    r.fecha = "06/03/2024";
    r.vencimiento = "05/04/2024";
    // The letter, code and number as typed repeat the key's "A", "I129" and 42. Their values alone
    // could not tell the two sources apart; the separate change of each does.
    r.letra = "A";
    // Neither this text nor the value 13 on the next line has to agree with the key's 3, since the
    // point of sale in the stored columns comes from the key.
    r.sucursal = "0003";
    r.sucursalValor = "13";
    r.codigo = "I129";
    r.numero = "42";
    r.debeHaber = "H";
    // By position the row holds its line number, item, base, rate and amount, then texts. The
    // amounts add up to 1400.50 + 1600.70 = 3001.20 and not to the total of 1100.20, and the save
    // is still expected to succeed, so it does not compare them in this setup.
    r.renglones = {{1, 5, 1300.40, 3.5, 1400.50, "H", ""}, {2, 6, 1500.60, 4.5, 1600.70, "H", ""}};
    return r;
}

// A column built from several fields appears under each field that feeds it: the letter, point of
// sale, number, UEN, account and date all list PRR_CLAVEMOVIMIENTO, and the street, number text,
// block, floor, flat, postal text and town all list PRR_DOMICILIOCERTIFICADO. Both lines of the
// voucher write the same columns, so the first and the second line's base each name RER_CANTIDAD.
// An empty list is a statement too: the change is expected to alter no column.
TEST_P(MapeoRetencion, EachFieldOfANewVoucherFeedsItsColumns) {
    // The arguments are the base record, the cases and the save. A case holds a label, the kind of
    // value, the base value as text, the change and the columns it should reach. Dates are written
    // in year-month-day form there even where the record has day-first text. A change must really
    // differ from the base value, or its columns would look untouched. The callback captures the
    // fixture by reference and goes through grabar, so each save it makes lands in a new company.
    prueba::VerificarMapeo<R>(
        registro(),
        {
            {"the letter",
             Clase::Codigo,
             "A",
             [](R& r) { r.clave.Letra = "B"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_LETRACBANTE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "RETENCIONESCABEZA.REC_LETRACOMPROBANTE",
              "RETENCIONESRENGLON.RER_LETRACOMPROBANTE"}},
            {"the point of sale",
             Clase::Codigo,
             "3",
             [](R& r) { r.clave.Sucursal = 23; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_PUNTOVENTACBANTE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "RETENCIONESCABEZA.REC_SUCURSALCOMPROBANTE",
              "RETENCIONESRENGLON.RER_SUCURSALCOMPROBANTE"}},
            {"the number",
             Clase::Codigo,
             "42",
             [](R& r) { r.clave.Numero = 43; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_NUMEROCBANTE", "IETIPOSENTRETEN.PRR_CARATULA",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "RETENCIONESCABEZA.REC_NUMEROCOMPROBANTE",
              "RETENCIONESRENGLON.RER_NUMEROCOMPROBANTE"}},
            {"the account's UEN",
             Clase::Codigo,
             "1",
             [](R& r) { r.clave.UenCuenta = 11; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_CODIGOUEN", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CODIGOUEN", "RETENCIONESCABEZA.REC_CODIGOUENCTA",
              "RETENCIONESRENGLON.RER_CODIGOUENCTA"}},
            {"the account",
             Clase::Codigo,
             "100",
             [](R& r) { r.clave.CodigoCuenta = 110; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_CODIGOMAE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CODIGOMAE", "RETENCIONESCABEZA.REC_CODIGOMAE",
              "RETENCIONESRENGLON.RER_CODIGOMAE"}},
            {"the date",
             Clase::Fecha,
             "2024-03-05",
             [](R& r) { r.clave.Fecha = db::DateTime::date(2024, 3, 7); },
             {"IECTASCTES.DEU_FECHACBANTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_FECHACERTIFICADO", "RETENCIONESCABEZA.REC_FECHA",
              "RETENCIONESRENGLON.RER_FECHA"}},
            {"the voucher's name (the audit's)",
             Clase::Texto,
             "Ret. IIBB",
             [](R& r) { r.denominacion = "Ret. IIBB A"; },
             {"AUDITORIA.AUD_TABLA"}},
            {"the name",
             Clase::Texto,
             "Cuenta 100",
             [](R& r) { r.nombre = "Cuenta cien"; },
             {"AUDITORIA.AUD_INFORMACION", "RETENCIONESCABEZA.REC_RAZONSOCIALMAE"}},
            {"the account's street",
             Clase::Texto,
             "Cordoba",
             [](R& r) { r.cuenta.calle = Value("Corrientes"); },
             {"RETENCIONESCABEZA.REC_CALLEMAE"}},
            {"the contract's side",
             Clase::Opcion,
             "C",
             [](R& r) { r.compraVenta = "V"; },
             {"RETENCIONESCABEZA.REC_TIPOCONTRATO", "RETENCIONESRENGLON.RER_TIPOCONTRATO"}},
            {"the contract's UEN",
             Clase::Codigo,
             "7",
             [](R& r) { r.uenContrato = "17"; },
             {"RETENCIONESCABEZA.REC_UENCONTRATO", "RETENCIONESRENGLON.RER_UENCONTRATO"}},
            {"the contract's number",
             Clase::Codigo,
             "1234",
             [](R& r) { r.numeroContrato = "1235"; },
             {"RETENCIONESCABEZA.REC_NUMEROCONTRATO", "RETENCIONESRENGLON.RER_NUMEROCONTRATO"}},
            {"the contract's sequence",
             Clase::Codigo,
             "6",
             [](R& r) { r.secuenciaContrato = "16"; },
             {"RETENCIONESCABEZA.REC_SECUENCIACONTRATO"}},
            {"the product",
             Clase::Texto,
             "SOJA",
             [](R& r) { r.producto = "MAIZ"; },
             {"RETENCIONESCABEZA.REC_PRODUCTO"}},
            {"the total",
             Clase::Importe,
             "1100.20",
             [](R& r) { r.total = "1110.25"; },
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA",
              "IETIPOSENTRETEN.PRR_TOTALRETENCION", "RETENCIONESCABEZA.REC_IMPORTETOTAL"}},
            {"the grouping",
             Clase::Codigo,
             "9",
             [](R& r) { r.agrupacion = 19; },
             {"IECTASCTES.DEU_AGRUPACION", "RETENCIONESCABEZA.REC_CODIGOAGP"}},
            {"the rate",
             Clase::Cambio,
             "4.25",
             [](R& r) { r.cotizacion = "3.75"; },
             {"IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA", "RETENCIONESCABEZA.REC_CAMBIO"}},
            {"the observations",
             Clase::Texto,
             "Segun certificado",
             [](R& r) { r.observaciones = "Segun constancia"; },
             {"IETIPOSENTRETEN.PRR_REFERENCIA", "RETENCIONESCABEZA.REC_DETALLE"}},
            {"the description",
             Clase::Texto,
             "Retencion IIBB marzo",
             [](R& r) { r.descripcion = "Retencion IIBB abril"; },
             {"IECTASCTES.DEU_DETALLE"}},
            {"the taxpayer's UEN",
             Clase::Codigo,
             "12",
             [](R& r) { r.contribuyente.uen = "14"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTEUEN"}},
            {"the taxpayer's account",
             Clase::Codigo,
             "300",
             [](R& r) { r.contribuyente.cuenta = "310"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTECODIGO"}},
            {"the taxpayer's name",
             Clase::Texto,
             "Agro del Sur SA",
             [](R& r) { r.contribuyente.razonSocial = "Agro del Sur SRL"; },
             {"IETIPOSENTRETEN.PRR_RAZONCERTIFICADO", "RETENCIONESCABEZA.REC_CONTRIBUYENTERAZONSOCIAL"}},
            {"the taxpayer's street",
             Clase::Texto,
             "San Martin",
             [](R& r) { r.contribuyente.calle = "Moreno"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO", "RETENCIONESCABEZA.REC_CONTRIBUYENTECALLE"}},
            // The header takes the number's value, the register's address its box's text.
            {"the street number",
             Clase::Codigo,
             "840",
             [](R& r) { r.contribuyente.numero = "850"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTENUMERO"}},
            {"the street number's text",
             Clase::Codigo,
             "841",
             [](R& r) { r.contribuyente.numeroTexto = "851"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the block",
             Clase::Texto,
             "B2",
             [](R& r) { r.contribuyente.bloque = "B4"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO", "RETENCIONESCABEZA.REC_CONTRIBUYENTEBLOQUE"}},
            {"the floor",
             Clase::Texto,
             "P3",
             [](R& r) { r.contribuyente.piso = "P5"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO", "RETENCIONESCABEZA.REC_CONTRIBUYENTEPISO"}},
            {"the flat",
             Clase::Texto,
             "DC",
             [](R& r) { r.contribuyente.depto = "DE"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO", "RETENCIONESCABEZA.REC_CONTRIBUYENTEDEPTO"}},
            {"the postal code",
             Clase::Codigo,
             "2600",
             [](R& r) { r.contribuyente.codigoPostal = 2610; },
             {"IETIPOSENTRETEN.PRR_CODIGOPOSTAL", "RETENCIONESCABEZA.REC_CONTRIBUYENTEPOSTAL"}},
            {"the postal code's text",
             Clase::Codigo,
             "S2600",
             [](R& r) { r.contribuyente.cpostal = "S2610"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the town",
             Clase::Texto,
             "Venado Tuerto",
             [](R& r) { r.contribuyente.ciudad = "Firmat"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the id kind",
             Clase::Codigo,
             "80",
             [](R& r) { r.contribuyente.identificacion = 86; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTEIDENTIFICACIO"}},
            {"the tax id",
             Clase::Codigo,
             "30712345671",
             [](R& r) { r.contribuyente.dniCuit = "30712345689"; },
             {"IETIPOSENTRETEN.PRR_CUITCERTIFICADO", "RETENCIONESCABEZA.REC_CONTRIBUYENTEDNICUIT"}},
            {"the VAT condition",
             Clase::Codigo,
             "15",
             [](R& r) { r.contribuyente.condicionIva = 1; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTESITUACIONIVA"}},
            {"the reference's type",
             Clase::Codigo,
             "DA",
             [](R& r) { r.tipoReferencia = "DB"; },
             {"RETENCIONESCABEZA.REC_COMPROBANTETIPO"}},
            {"the reference's code",
             Clase::Codigo,
             "FV",
             [](R& r) { r.codigoReferencia = "FX"; },
             {"RETENCIONESCABEZA.REC_COMPROBANTECODIGO"}},
            {"the reference's letter",
             Clase::Codigo,
             "B",
             [](R& r) { r.letraReferencia = "C"; },
             {"RETENCIONESCABEZA.REC_COMPROBANTELETRA"}},
            {"the reference's point of sale",
             Clase::Codigo,
             "4",
             [](R& r) { r.sucursalReferencia = "24"; },
             {"RETENCIONESCABEZA.REC_COMPROBANTESUCURSAL"}},
            {"the reference's number",
             Clase::Codigo,
             "77",
             [](R& r) { r.numeroReferencia = "78"; },
             {"RETENCIONESCABEZA.REC_COMPROBANTENUMERO"}},
            {"the reference's date",
             Clase::Fecha,
             "2024-03-01",
             [](R& r) { r.fechaReferencia = "02/03/2024"; },
             {"RETENCIONESCABEZA.REC_COMPROBANTEFECHA"}},
            {"the taxable base",
             Clase::Importe,
             "1200.30",
             [](R& r) { r.baseImponible = "1210.35"; },
             {"IETIPOSENTRETEN.PRR_BASERETENCION", "RETENCIONESCABEZA.REC_COMPROBANTEIMPORTE"}},
            {"the rate of the tax",
             Clase::Cambio,
             "2.5",
             [](R& r) { r.tasa = "2.75"; },
             {"IETIPOSENTRETEN.PRR_TASA", "RETENCIONESCABEZA.REC_PORCENTAJERETENCION"}},
            {"the header's currency",
             Clase::Codigo,
             "22",
             [](R& r) { r.monedaCabeza = 32; },
             {"RETENCIONESCABEZA.REC_MONEDA"}},
            {"the currency", Clase::Codigo, "2", [](R& r) { r.moneda = 1; }, {"IECTASCTES.DEU_MONEDA"}},
            // The boxes as typed are the entry's and the refusals' texts: without an accounting document
            // they reach nothing.
            {"the date as typed", Clase::Fecha, "2024-03-06", [](R& r) { r.fecha = "08/03/2024"; }, {}},
            {"the due date",
             Clase::Fecha,
             "2024-04-05",
             [](R& r) { r.vencimiento = "09/04/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA", "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            {"the letter as typed", Clase::Opcion, "A", [](R& r) { r.letra = "B"; }, {}},
            {"the point of sale's text", Clase::Codigo, "0003", [](R& r) { r.sucursal = "0023"; }, {}},
            {"the point of sale's value", Clase::Codigo, "13", [](R& r) { r.sucursalValor = "33"; }, {}},
            {"the code as typed", Clase::Opcion, "I129", [](R& r) { r.codigo = "I130"; }, {}},
            {"the number as typed", Clase::Opcion, "42", [](R& r) { r.numero = "44"; }, {}},
            {"the side", Clase::Opcion, "H", [](R& r) { r.debeHaber = "D"; }, {"IECTASCTES.DEU_AFECTACION"}},
            {"the first line's item",
             Clase::Codigo,
             "5",
             [](R& r) { r.renglones[0].item = 8; },
             {"RETENCIONESRENGLON.RER_ITEM"}},
            {"the first line's base",
             Clase::Importe,
             "1300.40",
             [](R& r) { r.renglones[0].base = 1310.5; },
             {"RETENCIONESRENGLON.RER_CANTIDAD"}},
            {"the first line's rate",
             Clase::Cambio,
             "3.5",
             [](R& r) { r.renglones[0].tasa = 3.75; },
             {"RETENCIONESRENGLON.RER_PORCENTAJE"}},
            {"the first line's amount",
             Clase::Importe,
             "1400.50",
             [](R& r) { r.renglones[0].importe = 1410.5; },
             {"RETENCIONESRENGLON.RER_PRECIOVENTA"}},
            {"the second line's base",
             Clase::Importe,
             "1500.60",
             [](R& r) { r.renglones[1].base = 1510.5; },
             {"RETENCIONESRENGLON.RER_CANTIDAD"}},
            {"the second line's rate",
             Clase::Cambio,
             "4.5",
             [](R& r) { r.renglones[1].tasa = 4.75; },
             {"RETENCIONESRENGLON.RER_PORCENTAJE"}},
            {"the second line's amount",
             Clase::Importe,
             "1600.70",
             [](R& r) { r.renglones[1].importe = 1610.5; },
             {"RETENCIONESRENGLON.RER_PRECIOVENTA"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
