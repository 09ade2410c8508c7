// Each field of a received voucher's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): a supplier's invoice in dollars at 4.25 with two grid lines, every tax amount
// and the perceptions, each value of one kind its own, saved new into a fresh company and then once
// per field with only that field changed. Through it the document kit's shared writers: the header
// and lines of the third-party tables, the current-account movement and its instalment, the tax rows,
// the journal entry and the perception records.
#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/received/CuotasFacturaVarios.h"
#include "tests/vouchers/received/GrabacionFacturaVarios.h"
#include "tests/vouchers/received/RegistroFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

namespace facturavariostest {
namespace {

namespace rv = vouchers::received;
using prueba::Clase;
using R = rv::FacturaVariosAGrabar;

// Kept as its own constant because the concept 058 needs an account different from the one behind
// 057. Both concept cases expect IECTBASIENTODET.ASD_CUENTAFISICA to change, and that can only
// happen if the two concepts post to different accounts. Giving this the account that the first
// concept uses would leave the column still and fail both cases.
constexpr const char* kCuentaFletes = "00005000020000100000000000000000000";

// Fixture for both tests below. It adds to the inherited company the rows that the changed records
// need: a second concept, a second accounting document and a certificate counter for each of the
// two branches. It also supplies the one save operation the mapping check runs over and over. A
// case that changes a field to a code the company doesn't hold yet needs its master rows added
// here first, otherwise the save has nothing to resolve the new code against.
class MapeoFacturaVarios : public GrabacionFacturaVarios {
  protected:
    // The base SetUp has to run first, because every insert here goes through the admin connection
    // and the second document is copied from rows that must already exist. The IsSkipped() test is
    // needed because a skip raised inside the base SetUp only leaves that function: control comes
    // back here, and without the early return the inserts would run on an engine that was never
    // prepared.
    void SetUp() override {
        GrabacionFacturaVarios::SetUp();
        if (IsSkipped()) return;
        // Both branches need the counter: the base record is numbered by branch 1 and the first
        // case moves sucursalComprobante to 2. The perceptions draw on certificates, so a branch
        // without its row would leave that case without a counter to use. Both rows start at 700,
        // so what differs between the two saves is which branch's row advances, and this is why
        // the case lists IESUCURSALESNUM.SUN_VALOR. The cast gives Value a 16-bit integer in place
        // of the loop's int.
        for (int sucursal : {1, 2})
            admin->execute(
                "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR, SUN_TOPE) VALUES (?, "
                "'NUMERADOR_CERTIFICADOS', 700, 999999)",
                {Value(static_cast<std::int16_t>(sucursal))});
        // A second concept of the grid's group on an account of its own.
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES (1, 5, 8, 'FLETES')");
        // The key 1, 5, 8 must repeat the concept row inserted just above, since this row is what
        // ties that concept to its account. The statement names no columns, so the five values go
        // in by position: a change in the table's column order or number has to be followed here.
        // The amount is bound as a db::Currency rather than written into the SQL text, so both
        // engines receive it in the same way.
        admin->execute("INSERT INTO IECONCONTABLESCTAS VALUES (1, 5, 8, ?, ?)",
                       {Value(kCuentaFletes), Value(*db::Currency::parse("100"))});
        // A second purchases document with the model of the first, so that the document can change.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS, CTD_CTB_TE_REPCUENTAS) VALUES (1, 'DCCO2', 'Compras 2', 0, 0, 2)");
        // Copies every model line of DCCOM under the code DCCO2, changing nothing but the code.
        // The identical model is what lets the accounting document's case list just two columns,
        // ASE_DOCCONTABLE and TCE_CODDOCCONTABLE: if one line differed, the entry's detail rows
        // would move too. The SELECT reads what the base SetUp left, and if it found no DCCOM rows
        // it would insert none without raising an error, so the failure would only show later, in
        // that case.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) SELECT "
            "CTM_SUCURSAL, 'DCCO2', CTM_COLUMNA, CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, "
            "CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA FROM IECTBDOCCONTABLESMOD WHERE CTM_CODIGO "
            "= "
            "'DCCOM'");
        // Ties DCCO2 to concept group 5, the group of the concept added above, so that the grid's
        // lines can still be posted when the document changes. Unlike the model lines, this row is
        // written out and not copied from DCCOM. If the first document's row for the group changes
        // in the base fixture, this one has to be changed with it, or the two documents stop being
        // equivalent and the case sees extra columns move.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESGRU (CTG_SUCURSAL, CTG_DOCCONTABLE, CTG_TABLACONTABLE, "
            "CTG_GRUPOCONCEPTOS, CTG_COLUMNA, CTG_TIPOUSO) VALUES (1, 'DCCO2', 1, 5, NULL, 0)");
    }

    // Saves one record as a new voucher and hands back the connection through which the stored
    // rows can be read. The mapping check calls it for the base record and again for each changed
    // one, so it must not let anything carry over from one call to the next except the master
    // rows. The record is taken as const: a save can't alter the base that later cases start from.
    db::Connection& grabar(const R& r) {
        // Renewing the company before every save makes the results comparable. Without it the
        // second save would meet the first one's voucher and counters that had already advanced,
        // for example a certificate number past 700, and columns would differ for reasons
        // unrelated to the changed field. SetUp's extra rows are inserted once per test, not here,
        // so the cases rely on finding them still in place after this call.
        empresaNueva();
        // Built anew on each call, so that no state of a previous save can reach this one.
        rv::EstadoFacturaVarios e;
        // Passed because the call requires it. Its value isn't looked at afterwards: the boolean
        // result alone decides whether the save counts.
        std::uint8_t estado = 0;
        // A refused save has to stop the check, because comparing tables in which nothing was
        // written would report every column of the voucher as changed. It throws because the fatal
        // ASSERT macros of GoogleTest only work in functions returning void, and this one returns
        // a reference. GoogleTest reports the exception as a failure of the running test.
        if (!rv::GrabarFacturaVarios(s(), r, e, estado)) throw std::runtime_error("nothing saved");
        // The pointer is followed only here, once the company has been renewed and the voucher
        // saved. The fixture keeps the connection, and the caller only borrows it.
        return *admin;
    }
};
// A TEST_P body runs only for a suite that has been given its parameters, and this line does that
// for the fixture. It covers both tests, including the one in the reopened namespace further down,
// because an unnamed namespace opened twice in the same source is the same namespace.
ORV_ON_BOTH_ENGINES(MapeoFacturaVarios);

// Returns a new record on each call, so a test can change its copy freely. The header's amounts
// must add up: 2100.10 + 1100.20 + 1200.30 + 1300.40 + 1400.50 + 1500.60 + 1600.70 = 10202.80, the
// total. The cases then break that sum on purpose, one amount at a time, to see which columns
// follow the amount and which follow the total.
R registro() {
    return RegistroFacturaVarios();
}

// Fields that come in pairs, as text and as a number, carry different values here on purpose: the
// point of sale is "4" and 14, the voucher number "1500" and 1501, the account's code "125" and
// 126. The header's VAT, 1200.30, and the entry's, 1210.31, are kept apart in the same way. A
// column fed from the wrong member of a pair then shows up, whereas equal values would hide the
// mix-up. A new case should keep its value distinct too.
TEST_P(MapeoFacturaVarios, EachFieldOfANewVoucherFeedsItsColumns) {
    // Each case gives a name, a kind, the base value, the change and the columns expected to move;
    // an empty list says that none does. Changes write dates day first, as in "15/07/2024", while
    // base values are in ISO form. The size of a change matters: the first line's rate goes from
    // 21 to 27 and moves only TCD_PORCIVA, while the second's drops to 0 and also moves
    // TCD_GRAVADO. The final lambda spells out its return type because a deduced one would drop
    // the reference and try to copy the connection.
    prueba::VerificarMapeo<R>(
        registro(),
        {
            {"the branch that numbers it",
             Clase::Codigo,
             "1",
             [](R& r) { r.sucursalComprobante = 2; },
             {"AUDITORIA.AUD_INFORMACION", "AUDITORIA.AUD_UEN", "IECTBASIENTO.*", "IECTBASIENTODET.*",
              "IESUCURSALESNUM.SUN_VALOR", "IETCOMPROBSUC.TCO_NUMEROINICIO",
              "IETERCEROSCOM.TCE_ASIENTOINGRESO", "IETERCEROSCOM.TCE_IDCOMPROBANTE",
              "IETERCEROSCOMIMP.TCD_IDCOMPROBANTE", "IETIPOSENTRETEN.*"}},
            {"the entity type",
             Clase::Codigo,
             "5",
             [](R& r) { r.tipoEntidad = Value(std::int16_t{15}); },
             {"IECTASCTES.DEU_TIPOENTIDAD", "IECTASCTESIM.DIM_TIPOENTIDAD", "IECTBASIENTO.ASE_TIPOENTIDAD",
              "IETERCEROSCOM.TCE_TIPOENTIDAD"}},
            {"the current-account code",
             Clase::Codigo,
             "8",
             [](R& r) { r.codigoCtaCte = "18"; },
             {"IECTASCTES.DEU_CODIGOCTACTE", "IECTASCTESIM.DIM_CODIGOCTACTE",
              "IETERCEROSCOM.TCE_CODIGOCTACTE"}},
            // The movements and tax rows are of type "CT" whatever the code's type.
            {"the voucher type",
             Clase::Codigo,
             "CT",
             [](R& r) { r.tipo = "CX"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTBASIENTO.ASE_TIPOCONCTACTE",
              "IETERCEROSCOM.TCE_TIPOCONCTACTE", "IETIPOSENTRETEN.PRR_TIPOCONCTACTE"}},
            {"the voucher code",
             Clase::Codigo,
             "FACPR",
             [](R& r) { r.codigo = "FACP2"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_CONCEPTOCTACTE", "IECTASCTES.DEU_DETALLE",
              "IECTASCTESIM.DIM_CONCEPTOCTACTE", "IECTBASIENTO.ASE_CONCEPTOCTACTE",
              "IECTBASIENTO.ASE_REFERENCIA", "IETERCEROSCOM.TCE_CONCEPTOCTACTE",
              "IETIPOSENTRETEN.PRR_CONCEPTOCTACTE"}},
            {"the code named in the audit",
             Clase::Opcion,
             "1",
             [](R& r) { r.conCodigo = false; },
             {"AUDITORIA.AUD_INFORMACION"}},
            // The movement's side is the code's own; the voucher's side only signs the grid's lines.
            {"the code's side",
             Clase::Opcion,
             "",
             [](R& r) { r.afectacion = "H"; },
             {"IECTASCTES.DEU_AFECTACION"}},
            {"the accounting document",
             Clase::Codigo,
             "DCCOM",
             [](R& r) { r.docContable = "DCCO2"; },
             {"IECTBASIENTO.ASE_DOCCONTABLE", "IETERCEROSCOM.TCE_CODDOCCONTABLE"}},
            {"the sub-journal",
             Clase::Codigo,
             "11",
             [](R& r) { r.subdiario = "12"; },
             {"IETERCEROSCOM.TCE_SUBDIARIO"}},
            {"the voucher's UEN box",
             Clase::Codigo,
             "6",
             [](R& r) { r.uenCompro = "16"; },
             {"IETERCEROSCOM.TCE_SUCURSAL", "IETERCEROSCOMIMP.TCD_SUCURSAL"}},
            {"the account's UEN",
             Clase::Codigo,
             "3",
             [](R& r) { r.uenCuenta = "23"; },
             {"IECTASCTES.DEU_CODIGOUEN", "IECTASCTESIM.DIM_CODIGOUEN", "IETERCEROSCOM.TCE_CODIGOENTIDAD"}},
            {"the account's code",
             Clase::Codigo,
             "125",
             [](R& r) { r.codigoCuenta = "135"; },
             {"IECTASCTES.DEU_CODIGOMAE", "IECTASCTESIM.DIM_CODIGOMAE", "IETERCEROSCOM.TCE_CODIGOENTIDAD"}},
            {"the account's UEN as a number",
             Clase::Codigo,
             "13",
             [](R& r) { r.uenCuentaValor = 33; },
             {"IECTBASIENTO.ASE_CODIGOENTIDAD", "IETIPOSENTRETEN.PRR_CODIGOUEN"}},
            {"the account's code as a number",
             Clase::Codigo,
             "126",
             [](R& r) { r.codigoCuentaValor = 136; },
             {"IECTBASIENTO.ASE_CODIGOENTIDAD", "IETIPOSENTRETEN.PRR_CODIGOMAE"}},
            {"the movement type",
             Clase::Opcion,
             "1",
             [](R& r) { r.tipoMovimiento = 3; },
             {"IECTASCTES.DEU_CLASEMOV", "IECTBASIENTO.ASE_CLASEMOV", "IETERCEROSCOM.TCE_CLASEMOV"}},
            {"the letter",
             Clase::Codigo,
             "A",
             [](R& r) { r.letra = "B"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_DETALLE", "IECTASCTES.DEU_LETRACBANTE",
              "IECTASCTESIM.DIM_LETRACBANTE", "IECTBASIENTO.ASE_IVACOMPROBANTE",
              "IECTBASIENTO.ASE_REFERENCIA", "IETERCEROSCOM.TCE_LETRA"}},
            {"the point of sale",
             Clase::Codigo,
             "4",
             [](R& r) { r.sucursal = "24"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_DETALLE", "IECTASCTES.DEU_PUNTOVENTACBANTE",
              "IECTASCTESIM.DIM_PUNTOVENTACBANTE", "IECTBASIENTO.ASE_IVACOMPROBANTE",
              "IETERCEROSCOM.TCE_PUNTOVENTA"}},
            // The entry's reference quotes point of sale and number as numbers, without leading zeros.
            {"the point of sale as a number",
             Clase::Codigo,
             "14",
             [](R& r) { r.sucursalValor = 34; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
            {"the number",
             Clase::Codigo,
             "1500",
             [](R& r) { r.comprobante = "1502"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_DETALLE", "IECTASCTES.DEU_NUMEROCBANTE",
              "IECTASCTESIM.DIM_NUMEROCBANTE", "IECTBASIENTO.ASE_IVACOMPROBANTE",
              "IETERCEROSCOM.TCE_COMPROBANTE"}},
            {"the number as a number",
             Clase::Codigo,
             "1501",
             [](R& r) { r.comprobanteValor = 1503; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
            {"the issue date",
             Clase::Fecha,
             "2024-03-04",
             [](R& r) { r.fechaEmision = "07/03/2024"; },
             {"IECTASCTES.DEU_FECHACBANTE", "IECTASCTESIM.DIM_FECHACBANTE", "IECTBASIENTO.ASE_FECHA",
              "IETERCEROSCOM.TCE_FECHAEMISION", "IETIPOSENTRETEN.PRR_FECHACERTIFICADO"}},
            // The movement's load date is sent and not kept: only the header stores the work date.
            {"the work date",
             Clase::Fecha,
             "2024-03-06",
             [](R& r) { r.fechaTrabajo = "08/03/2024"; },
             {"IETERCEROSCOM.TCE_FECHAINGRESO"}},
            {"the due date",
             Clase::Fecha,
             "2024-04-04",
             [](R& r) { r.fechaVencimiento = "09/04/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA", "IETERCEROSCOM.TCE_FECHAVENC",
              "IETERCEROSCOM.TCE_FECHAVENCORIGINAL", "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            {"the rate",
             Clase::Cambio,
             "4.25",
             [](R& r) { r.cambio = "3.75"; },
             {"IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTESIM.DIM_BASEIMPONIBLE",
              "IECTASCTESIM.DIM_IMPORTE", "IECTASCTESIM.DIM_TOTALIMPUESTO", "IETERCEROSCOM.TCE_CAMBIO",
              "IETERCEROSCOM.TCE_COTIZACION", "IETERCEROSCOM.TCE_INGBRUMONEDA", "IETERCEROSCOM.TCE_IVAMONEDA",
              "IETERCEROSCOM.TCE_IVARNIMONEDA", "IETERCEROSCOM.TCE_NETOMONEDA",
              "IETERCEROSCOM.TCE_NOGRAVADOMONEDA", "IETERCEROSCOM.TCE_OTROSIMPMONEDA",
              "IETERCEROSCOM.TCE_PERIVAMONEDA", "IETERCEROSCOM.TCE_SUBTOTALMONEDA",
              "IETERCEROSCOM.TCE_TOTALMONEDA", "IETERCEROSCOMIMP.TCD_TOTALMONEDA"}},
            {"the payee's name",
             Clase::Texto,
             "Agro Insumos SA",
             [](R& r) { r.nombreCuenta = "Agro Insumos SRL"; },
             {"IECTASCTES.DEU_DETALLE", "IECTBASIENTO.ASE_IVARAZONSOCIAL", "IECTBASIENTO.ASE_REFERENCIA",
              "IETERCEROSCOM.TCE_NOMBREENTIDAD", "IETIPOSENTRETEN.PRR_RAZONCERTIFICADO"}},
            {"the address",
             Clase::Texto,
             "Ruta 8 km 12",
             [](R& r) { r.domicilio = "Ruta 8 km 14"; },
             {"IETERCEROSCOM.TCE_DOMICILIO", "IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the postal code's text",
             Clase::Texto,
             "B2700",
             [](R& r) { r.codigoPostalTexto = "B2701"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the town",
             Clase::Texto,
             "Pergamino",
             [](R& r) { r.localidad = "Colon"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the postal code",
             Clase::Codigo,
             "2700",
             [](R& r) { r.codigoPostal = Value(std::int16_t{2701}); },
             {"IETERCEROSCOM.TCE_CODPOSTAL", "IETIPOSENTRETEN.PRR_CODIGOPOSTAL"}},
            {"the phone",
             Clase::Texto,
             "4412-3344",
             [](R& r) { r.telefono = "4412-3355"; },
             {"IETERCEROSCOM.TCE_TELEFONO"}},
            {"the VAT condition",
             Clase::Codigo,
             "0",
             [](R& r) { r.condicionIva = 1; },
             {"IETERCEROSCOM.TCE_CODIGOIVA"}},
            {"the tax id",
             Clase::Codigo,
             "30712345671",
             [](R& r) { r.cuit = "30712345689"; },
             {"IECTBASIENTO.ASE_IVACUIT", "IETERCEROSCOM.TCE_CUIT", "IETIPOSENTRETEN.PRR_CUITCERTIFICADO"}},
            {"the grouping",
             Clase::Codigo,
             "7",
             [](R& r) { r.agrupacion = 3; },
             {"IECTASCTES.DEU_AGRUPACION", "IETERCEROSCOM.TCE_AGRUPACIONCTACTE"}},
            // Only a modification in a closed VAT month rewrites the entry from the grouping's text.
            {"the grouping's text (a rewritten entry's)",
             Clase::Codigo,
             "17",
             [](R& r) { r.agrupacionTexto = "19"; },
             {}},
            {"the reference",
             Clase::Texto,
             "Honorarios de marzo",
             [](R& r) { r.referencia = "Honorarios de abril"; },
             {"IECTASCTES.DEU_DETALLE", "IECTBASIENTO.ASE_REFERENCIA", "IETERCEROSCOM.TCE_REFERENCIA",
              "IETIPOSENTRETEN.PRR_REFERENCIA"}},
            // The movement's amount in currency is the total at the rate whatever the currency; the
            // header's, the lines' and the tax rows' convert only a foreign one.
            {"the currency",
             Clase::Codigo,
             "2",
             [](R& r) { r.moneda = 1; },
             {"IECTASCTES.DEU_MONEDA", "IECTASCTESIM.DIM_BASEIMPONIBLE", "IECTASCTESIM.DIM_IMPORTE",
              "IECTASCTESIM.DIM_TOTALIMPUESTO", "IETERCEROSCOM.TCE_INGBRUMONEDA",
              "IETERCEROSCOM.TCE_IVAMONEDA", "IETERCEROSCOM.TCE_IVARNIMONEDA", "IETERCEROSCOM.TCE_MONEDA",
              "IETERCEROSCOM.TCE_NETOMONEDA", "IETERCEROSCOM.TCE_NOGRAVADOMONEDA",
              "IETERCEROSCOM.TCE_OTROSIMPMONEDA", "IETERCEROSCOM.TCE_PERIVAMONEDA",
              "IETERCEROSCOM.TCE_SUBTOTALMONEDA", "IETERCEROSCOM.TCE_TOTALMONEDA",
              "IETERCEROSCOMIMP.TCD_TOTALMONEDA"}},
            // The branch's entries are in pesos: the entry's currency reaches no line.
            {"the entry's currency", Clase::Codigo, "12", [](R& r) { r.monedaAsiento = 22; }, {}},
            {"the subtotal",
             Clase::Importe,
             "2100.10",
             [](R& r) { r.subtotal = "2110.15"; },
             {"IECTASCTESIM.DIM_BASEIMPONIBLE", "IETERCEROSCOM.TCE_NETOLOCAL", "IETERCEROSCOM.TCE_NETOMONEDA",
              "IETERCEROSCOM.TCE_SUBTOTALLOCAL", "IETERCEROSCOM.TCE_SUBTOTALMONEDA",
              "IETIPOSENTRETEN.PRR_BASERETENCION", "IETIPOSENTRETEN.PRR_TASA"}},
            {"the not-taxed amount",
             Clase::Importe,
             "1100.20",
             [](R& r) { r.noGravado = "1110.25"; },
             {"IECTASCTESIM.DIM_BASEIMPONIBLE", "IETERCEROSCOM.TCE_NETOLOCAL", "IETERCEROSCOM.TCE_NETOMONEDA",
              "IETERCEROSCOM.TCE_NOGRAVADOLOCAL", "IETERCEROSCOM.TCE_NOGRAVADOMONEDA",
              "IETIPOSENTRETEN.PRR_BASERETENCION", "IETIPOSENTRETEN.PRR_TASA"}},
            {"the VAT",
             Clase::Importe,
             "1200.30",
             [](R& r) { r.iva = "1220.35"; },
             {"IECTASCTESIM.DIM_IMPORTE", "IECTASCTESIM.DIM_TOTALIMPUESTO", "IETERCEROSCOM.TCE_IVALOCAL",
              "IETERCEROSCOM.TCE_IVAMONEDA"}},
            {"the VAT of the not registered",
             Clase::Importe,
             "1300.40",
             [](R& r) { r.ivaRni = "1330.45"; },
             {"IECTASCTESIM.DIM_IMPORTE", "IECTASCTESIM.DIM_TOTALIMPUESTO", "IETERCEROSCOM.TCE_IVARNILOCAL",
              "IETERCEROSCOM.TCE_IVARNIMONEDA"}},
            {"the VAT perception",
             Clase::Importe,
             "1400.50",
             [](R& r) { r.ivaPercepcion = "1440.55"; },
             {"IETERCEROSCOM.TCE_PERIVALOCAL", "IETERCEROSCOM.TCE_PERIVAMONEDA", "IETIPOSENTRETEN.PRR_TASA",
              "IETIPOSENTRETEN.PRR_TOTALRETENCION"}},
            {"the other taxes",
             Clase::Importe,
             "1500.60",
             [](R& r) { r.impuestos = "1550.65"; },
             {"IETERCEROSCOM.TCE_OTROSIMPLOCAL", "IETERCEROSCOM.TCE_OTROSIMPMONEDA"}},
            {"the gross income perception",
             Clase::Importe,
             "1600.70",
             [](R& r) { r.ingresosBrutos = "1660.75"; },
             {"IETERCEROSCOM.TCE_INGBRULOCAL", "IETERCEROSCOM.TCE_INGBRUMONEDA", "IETIPOSENTRETEN.PRR_TASA",
              "IETIPOSENTRETEN.PRR_TOTALRETENCION"}},
            {"the total",
             Clase::Importe,
             "10202.80",
             [](R& r) { r.total = "10302.85"; },
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA", "IETERCEROSCOM.TCE_TOTALLOCAL",
              "IETERCEROSCOM.TCE_TOTALMONEDA"}},
            // The entry's amounts: the entry writer balances a difference onto the first line of the
            // shorter side, so that each moves its own line, that one and the entry's amount.
            {"the entry's VAT",
             Clase::Importe,
             "1210.31",
             [](R& r) { r.asientoImpuestos.iva = "1211.36"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the entry's VAT of the not registered",
             Clase::Importe,
             "1310.41",
             [](R& r) { r.asientoImpuestos.ivaRni = "1311.46"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the entry's VAT perception",
             Clase::Importe,
             "1410.51",
             [](R& r) { r.asientoImpuestos.ivaPercepcion = "1411.56"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the entry's gross income",
             Clase::Importe,
             "1610.71",
             [](R& r) { r.asientoImpuestos.ingresosBrutos = "1611.76"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the entry's other taxes",
             Clase::Importe,
             "1510.61",
             [](R& r) { r.asientoImpuestos.impuestos = "1511.66"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the entry's total",
             Clase::Importe,
             "9152.80",
             [](R& r) { r.asientoImpuestos.total = "9153.85"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the VAT period",
             Clase::Codigo,
             "032024",
             [](R& r) { r.periodoIva = "042024"; },
             {"IECTBASIENTO.ASE_ANIOMESIVA", "IECTBASIENTO.ASE_FECHA", "IETERCEROSCOM.TCE_ANIOMESIVA",
              "IETIPOSENTRETEN.PRR_ANIOMES"}},
            {"the CAI",
             Clase::Codigo,
             "71234567890123",
             [](R& r) { r.cai = "71234567890124"; },
             {"IETERCEROSCOM.TCE_CAI"}},
            {"the CAI's due date",
             Clase::Fecha,
             "2024-06-30",
             [](R& r) { r.vencimientoCai = "15/07/2024"; },
             {"IETERCEROSCOM.TCE_VTOCAI"}},
            {"the fiscal printer",
             Clase::Opcion,
             "0",
             [](R& r) { r.controladorFiscal = true; },
             {"IETERCEROSCOM.TCE_CONFIS"}},
            {"the voucher's side",
             Clase::Opcion,
             "D",
             [](R& r) { r.afectacionComprobante = "H"; },
             {"IETERCEROSCOMIMP.TCD_TOTALLOCAL", "IETERCEROSCOMIMP.TCD_TOTALMONEDA"}},
            {"the first line's concept",
             Clase::Codigo,
             "057",
             [](R& r) { r.renglones[0].concepto = "058"; },
             {"IECTBASIENTODET.ASD_CUENTAFISICA", "IETERCEROSCOMIMP.TCD_CLAVEMOVIMIENTO"}},
            {"the second line's concept",
             Clase::Codigo,
             "058",
             [](R& r) { r.renglones[1].concepto = "057"; },
             {"IECTBASIENTODET.ASD_CUENTAFISICA", "IETERCEROSCOMIMP.TCD_CLAVEMOVIMIENTO"}},
            {"the first line's side",
             Clase::Opcion,
             "D",
             [](R& r) { r.renglones[0].dh = "H"; },
             // A credit line goes after the debits: the entry's lines under their numbers change.
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_COLUMNA", "IECTBASIENTODET.ASD_TOTAL",
              "IECTBASIENTODET.ASD_CLAVELOGICAMODELO", "IECTBASIENTODET.ASD_CUENTAFISICA",
              "IECTBASIENTODET.ASD_NROIMPUTACION", "IECTBASIENTODET.ASD_TOTALMONEDA",
              "IETERCEROSCOMIMP.TCD_TOTALLOCAL", "IETERCEROSCOMIMP.TCD_TOTALMONEDA"}},
            {"the first line's amount",
             Clase::Importe,
             "1040.12",
             [](R& r) { r.renglones[0].monto = "1041.17"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA",
              "IETERCEROSCOMIMP.TCD_TOTALLOCAL", "IETERCEROSCOMIMP.TCD_TOTALMONEDA"}},
            {"the second line's amount",
             Clase::Importe,
             "1060.13",
             [](R& r) { r.renglones[1].monto = "1061.18"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA",
              "IETERCEROSCOMIMP.TCD_TOTALLOCAL", "IETERCEROSCOMIMP.TCD_TOTALMONEDA"}},
            {"the first line's VAT rate",
             Clase::Cambio,
             "21",
             [](R& r) { r.renglones[0].porcentaje = "27"; },
             {"IETERCEROSCOMIMP.TCD_PORCIVA"}},
            {"the second line's VAT rate",
             Clase::Cambio,
             "10.5",
             [](R& r) { r.renglones[1].porcentaje = "0"; },
             {"IECTBASIENTODET.ASD_CLAVELOGICAMODELO", "IETERCEROSCOMIMP.TCD_GRAVADO",
              "IETERCEROSCOMIMP.TCD_PORCIVA"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
}  // namespace facturavariostest

namespace facturavariostest {
namespace {

// The same voucher in two instalments of the due-date editor: each instalment's date and amounts
// reach its own movement; the header's due date then only the header and the perception records.
TEST_P(MapeoFacturaVarios, EachFieldOfTheInstalmentsFeedsItsMovement) {
    // A copy of the test's own and not const, since the plan is written into it before the first
    // save.
    R base = registro();
    // Must come before the check, because the cases index plan.Cuotas[0] and plan.Cuotas[1]
    // directly and need both instalments to exist in the base record. It also changes what the
    // header's due date feeds: in the test above that date reaches DEU_FECHADEUDA, while here the
    // instalments' dates take its place.
    DosCuotas(base);
    // The first instalment's 5100.40 pesos at 4.25 are its 1200.09 dollars, and 5102.40 pesos
    // remain for the second to reach 10202.80. Moving 100.10 between them keeps that sum, so the
    // header's total and the entry stay still and only DEU_IMPORTELOCAL changes. DEU_IMPORTEMONEDA
    // isn't listed for that case: an instalment's dollars are stored as the plan gives them and
    // not worked out again from its pesos, unlike the single movement above, where they follow the
    // total and the rate.
    prueba::VerificarMapeo<R>(
        base,
        {
            {"the header's due date",
             Clase::Fecha,
             "2024-04-04",
             [](R& r) { r.fechaVencimiento = "02/04/2024"; },
             {"IETERCEROSCOM.TCE_FECHAVENC", "IETERCEROSCOM.TCE_FECHAVENCORIGINAL",
              "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            {"the first instalment's date",
             Clase::Fecha,
             "2024-04-05",
             [](R& r) { r.plan.Cuotas[0].Vencimiento = "08/04/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            {"the second instalment's date",
             Clase::Fecha,
             "2024-05-06",
             [](R& r) { r.plan.Cuotas[1].Vencimiento = "07/05/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            // The instalments add up to the total: an amount moves from one to the other.
            {"the instalments' pesos",
             Clase::Importe,
             "5100.40",
             [](R& r) { MoverEntreCuotas(r, "pesos", "100.10"); },
             {"IECTASCTES.DEU_IMPORTELOCAL"}},
            {"the instalments' dollars",
             Clase::Importe,
             "1200.09",
             [](R& r) { MoverEntreCuotas(r, "moneda", "10.01"); },
             {"IECTASCTES.DEU_IMPORTEMONEDA"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
}  // namespace facturavariostest
