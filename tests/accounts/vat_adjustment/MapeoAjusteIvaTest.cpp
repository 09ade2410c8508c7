// Each field of a new VAT adjustment's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): a purchase adjustment in dollars at 4.25, each value of one kind its own,
// saved into a fresh company and then once per field with only that field changed.
#include "accounts/vat_adjustment/posting/GrabarAjusteIva.h"
#include "tests/accounts/vat_adjustment/AjusteNuevo.h"
#include "tests/support/MapeoGrabacion.h"

namespace ajustesivatest {
namespace {

using A = accounts::AjusteIvaAGrabar;
using prueba::Clase;

// Widens the inherited fixture so that two of the table's codes have somewhere to change to: the
// accounting document can go from 'AJI' to 'AJ2', and the voucher's branch from 1 to 2. SetUp adds
// those rows once per test, while grabar calls empresaNueva before each save, so the rows have to
// outlast that call.
class MapeoAjusteIva : public AjusteNuevo {
  protected:
    void SetUp() override {
        AjusteNuevo::SetUp();
        // A skip raised in the base SetUp only returns from that function, so control still comes
        // back here. Without this test the inserts below would run for a test that is already
        // skipped.
        if (IsSkipped()) return;
        // A second accounting document with the model of the first, so that the document can change.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS) VALUES (1, 'AJ2', 'Ajustes 2', 2, 0)");
        // Copies the model lines of 'AJI' under the code 'AJ2', keeping each line's branch, column
        // and accounts, so that a save with 'AJ2' differs from one with 'AJI' in the document code
        // alone. It has to run before the copy to branch 2 below, which takes the lines of both
        // documents.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) SELECT "
            "CTM_SUCURSAL, 'AJ2', CTM_COLUMNA, CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, "
            "CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA FROM IECTBDOCCONTABLESMOD WHERE CTM_CODIGO "
            "= "
            "'AJI'");
        // Branch 2 numbers its adjustments and entries as branch 1 does, from numbers of its own.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS) SELECT 2, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS "
            "FROM IECTBDOCCONTABLES D WHERE CTD_SUCURSAL = 1 AND NOT EXISTS (SELECT 1 FROM IECTBDOCCONTABLES "
            "O WHERE "
            "O.CTD_SUCURSAL = 2 AND O.CTD_DOCCONTABLE = D.CTD_DOCCONTABLE)");
        // Gives branch 2 the model lines of all the branch 1 documents, 'AJ2' included. Unlike the
        // document insert above, this one does not look for rows already there, so it counts on
        // branch 2 having no lines with the same keys.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) SELECT "
            "2, "
            "CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, "
            "CTM_CONCONTABLE, CTM_CUENTAFISICA FROM IECTBDOCCONTABLESMOD WHERE CTM_SUCURSAL = 1");
        libro("CT", 2, " ", 300);
        // The entry counter of branch 2. Its value must lead to another entry number than branch
        // 1's counter does: if both gave the same one, ASE_NUMEROASIENTOINT and TCE_ASIENTOINGRESO
        // would not move when the voucher's branch changes, and that case of the table expects
        // them to.
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (2, "
            "'NUMERADOR_ASIENTOS', 70)");
    }

    // Saves one adjustment and hands back the connection through which the stored rows are read.
    // The generated numbers in g and the status in estado are dropped, since the table compares
    // stored columns and not what the call returns.
    db::Connection& grabar(const A& a) {
        // Comes before every save, so that two runs differ only by the record's changed field.
        // Without it the second save would meet the first one's voucher and advanced counters, and
        // columns the field does not feed would move too.
        empresaNueva();
        accounts::AjusteIvaGrabado g;
        std::uint8_t estado = 0;
        // A refused save has to stop the test here: otherwise the tables would be read without an
        // adjustment in them, and its missing rows would be taken for the effect of the changed
        // field.
        if (!accounts::GrabarAjusteIva(s(), a, g, &estado)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};
// A TEST_P case runs only through an instantiation of its suite, which this line supplies for the
// fixture above.
ORV_ON_BOTH_ENGINES(MapeoAjusteIva);

// The fixture's "CT.AJIVA" purchase adjustment of branch 1 in dollars at 4.25, in the VAT month of its
// issue (so that the entry is dated on the issue day).
A registro() {
    A a;
    // Turning this off moves only the movement's detail and the entry's reference; no column of
    // the voucher's own row depends on it.
    a.conDescripcion = true;
    // Numbers the voucher and the entry, and is the branch stored on the entry and in the audit
    // row. It differs from the box below (1 against 6) so that a column fed from the wrong one of
    // the two shows. Its changed value must be a branch that SetUp has prepared, which is why the
    // table uses 2.
    a.uenComprobante = 1;
    a.uenCompro = "6";
    a.tipoEntidad = Value(std::int16_t{5});
    a.codigoCtaCte = Value(std::int16_t{8});
    a.tipo = Value("CT");
    a.codigo = Value("AJIVA");
    a.claseMov = Value(std::int16_t{40});
    // With "H" in place of "D" the entry keeps its amounts in pesos, and what moves in its lines
    // is the model key, the account and the amount in currency.
    a.afectacion = Value("D");
    // The code must have both a document row and model lines in the voucher's branch. A new value
    // in the table needs its rows in SetUp first.
    a.docContable = Value("AJI");
    // Reaches only the voucher's row. It is a value apart from the sub-journal 2 that SetUp gives
    // the document 'AJ2', and changing the document does not move TCE_SUBDIARIO.
    a.subdiario = Value(std::int16_t{11});
    a.codigoPostal = Value(std::int16_t{2700});
    a.telefono = Value("0341-4210000");
    // The UEN and the account code below have a column each in the movement, but share the entity
    // code of the entry and of the voucher. Changing either one, 13 to 23 or 125 to 135, therefore
    // moves both ASE_CODIGOENTIDAD and TCE_CODIGOENTIDAD.
    a.uenCuenta = "13";
    a.cuenta = "125";
    a.letra = "A";
    a.sucursal = "4";
    a.numero = "1234";
    a.emision = "15/03/2024";
    // One day before the typed date on purpose of the trace: with 15 and 14 March a column shows
    // which of the two texts it was read from. Making them equal would hide a swap between them.
    a.emisionAaaammdd = "20240314";
    a.trabajo = "06/03/2024";
    a.vencimiento = "25/03/2024";
    // Month then year. While it is the month of issue the entry takes the issue day; the table's
    // "042024" puts the VAT month after the March issue, and so moves ASE_FECHA as well as the two
    // month columns.
    a.mesIva = "032024";
    a.nombre = "Agro Insumos SA";
    a.domicilio = "Ruta 8 km 12";
    a.cuit = "30712345671";
    a.condicionIva = 0;
    a.agrupacion = 7;
    // Stored as given and not used to work out the VAT: going from 21 to 10.5 moves TCE_PORCIVA
    // and leaves the amounts in iva and total as they were.
    a.porcentajeIva = "21";
    // Goes into the texts of the movement and the entry as well as the voucher, whereas the detail
    // below stays in the voucher's row.
    a.referencia = "Ajuste marzo";
    a.detalle = "Diferencia de alicuota";
    // Going from 2 to 1 changes the voucher's amounts in currency but neither the stored rate nor
    // the movement's DEU_IMPORTEMONEDA, which follows the rate and the total.
    a.moneda = 2;
    a.monedaAsiento = "12";
    // The amounts below are in pesos, so another rate leaves the local columns alone and moves
    // those in currency. From 4.25 to 3.75, TCE_TOTALMONEDA changes and TCE_TOTALLOCAL does not.
    a.cambioTexto = "4.25";
    // Kept different from the total so that the columns of each can be told apart; with equal
    // amounts, a total stored in the VAT's column would go unseen.
    a.iva = "1210.31";
    a.total = "1464.47";
    return a;
}

// Each row holds a label, the kind of value, the base value as text, the change to make and the
// columns expected to move. The base text must follow registro(), with dates written year first:
// "15/03/2024" there is "2024-03-15" here. Within one kind the base values are all different, and
// a new field needs a value that its kind does not use yet.
TEST_P(MapeoAjusteIva, EachFieldOfANewAdjustmentFeedsItsColumns) {
    // An empty column list is a claim too: it says the field moves nothing, as with the entry's
    // currency. When a save begins to store a field in one more column, that column belongs in the
    // field's row. For example, the point of sale going from "4" to "24" reaches six columns,
    // because the voucher's printed number is also part of the audit, detail and reference texts.
    prueba::VerificarMapeo<A>(
        registro(),
        {
            {"the kind with a description",
             Clase::Opcion,
             "1",
             [](A& a) { a.conDescripcion = false; },
             {"IECTASCTES.DEU_DETALLE", "IECTBASIENTO.ASE_REFERENCIA"}},
            {"the voucher's branch",
             Clase::Codigo,
             "1",
             [](A& a) { a.uenComprobante = 2; },
             {"AUDITORIA.AUD_INFORMACION", "AUDITORIA.AUD_UEN", "IECTBASIENTO.ASE_CLAVEMOVIMIENTO",
              "IECTBASIENTO.ASE_NUMEROASIENTOINT", "IECTBASIENTO.ASE_SUCURSAL",
              "IECTBASIENTODET.ASD_NUMEROASIENTOINT", "IECTBASIENTODET.ASD_SUCURSAL",
              "IESUCURSALESNUM.SUN_VALOR", "IETCOMPROBSUC.TCO_NUMEROINICIO",
              "IETERCEROSCOM.TCE_ASIENTOINGRESO", "IETERCEROSCOM.TCE_IDCOMPROBANTE"}},
            // The movement's branch is the one the voucher's box shows, not the session's.
            {"the voucher's UEN box",
             Clase::Codigo,
             "6",
             [](A& a) { a.uenCompro = "16"; },
             {"IECTASCTES.DEU_SUCURSAL", "IETERCEROSCOM.TCE_SUCURSAL"}},
            {"the entity type",
             Clase::Codigo,
             "5",
             [](A& a) { a.tipoEntidad = Value(std::int16_t{15}); },
             {"IECTASCTES.DEU_TIPOENTIDAD", "IECTBASIENTO.ASE_TIPOENTIDAD", "IETERCEROSCOM.TCE_TIPOENTIDAD"}},
            {"the current-account code",
             Clase::Codigo,
             "8",
             [](A& a) { a.codigoCtaCte = Value(std::int16_t{18}); },
             {"IECTASCTES.DEU_CODIGOCTACTE", "IETERCEROSCOM.TCE_CODIGOCTACTE"}},
            {"the voucher type",
             Clase::Codigo,
             "CT",
             [](A& a) { a.tipo = Value("CX"); },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_DETALLE", "IECTASCTES.DEU_TIPOCONCTACTE",
              "IECTBASIENTO.ASE_REFERENCIA", "IECTBASIENTO.ASE_TIPOCONCTACTE",
              "IETERCEROSCOM.TCE_TIPOCONCTACTE"}},
            {"the voucher code",
             Clase::Codigo,
             "AJIVA",
             [](A& a) { a.codigo = Value("AJIV2"); },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_CONCEPTOCTACTE", "IECTASCTES.DEU_DETALLE",
              "IECTBASIENTO.ASE_CONCEPTOCTACTE", "IECTBASIENTO.ASE_REFERENCIA",
              "IETERCEROSCOM.TCE_CONCEPTOCTACTE"}},
            {"the movement class",
             Clase::Codigo,
             "40",
             [](A& a) { a.claseMov = Value(std::int16_t{42}); },
             {"IECTASCTES.DEU_CLASEMOV", "IECTBASIENTO.ASE_CLASEMOV", "IETERCEROSCOM.TCE_CLASEMOV"}},
            {"the side",
             Clase::Opcion,
             "D",
             [](A& a) { a.afectacion = Value("H"); },
             // The entry writer orders the lines by side: the two lines trade places.
             {"IECTASCTES.DEU_AFECTACION", "IECTBASIENTODET.ASD_CLAVELOGICAMODELO",
              "IECTBASIENTODET.ASD_CUENTAFISICA", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the accounting document",
             Clase::Codigo,
             "AJI",
             [](A& a) { a.docContable = Value("AJ2"); },
             {"IECTBASIENTO.ASE_DOCCONTABLE", "IETERCEROSCOM.TCE_CODDOCCONTABLE"}},
            {"the sub-journal",
             Clase::Codigo,
             "11",
             [](A& a) { a.subdiario = Value(std::int16_t{12}); },
             {"IETERCEROSCOM.TCE_SUBDIARIO"}},
            {"the postal code",
             Clase::Codigo,
             "2700",
             [](A& a) { a.codigoPostal = Value(std::int16_t{2701}); },
             {"IETERCEROSCOM.TCE_CODPOSTAL"}},
            {"the phone",
             Clase::Texto,
             "0341-4210000",
             [](A& a) { a.telefono = Value("0341-4210011"); },
             {"IETERCEROSCOM.TCE_TELEFONO"}},
            {"the account's UEN",
             Clase::Codigo,
             "13",
             [](A& a) { a.uenCuenta = "23"; },
             {"IECTASCTES.DEU_CODIGOUEN", "IECTBASIENTO.ASE_CODIGOENTIDAD",
              "IETERCEROSCOM.TCE_CODIGOENTIDAD"}},
            {"the account",
             Clase::Codigo,
             "125",
             [](A& a) { a.cuenta = "135"; },
             {"IECTASCTES.DEU_CODIGOMAE", "IECTBASIENTO.ASE_CODIGOENTIDAD",
              "IETERCEROSCOM.TCE_CODIGOENTIDAD"}},
            {"the letter",
             Clase::Codigo,
             "A",
             [](A& a) { a.letra = "B"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_DETALLE", "IECTASCTES.DEU_LETRACBANTE",
              "IECTBASIENTO.ASE_IVACOMPROBANTE", "IECTBASIENTO.ASE_REFERENCIA", "IETERCEROSCOM.TCE_LETRA"}},
            {"the point of sale",
             Clase::Codigo,
             "4",
             [](A& a) { a.sucursal = "24"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_DETALLE", "IECTASCTES.DEU_PUNTOVENTACBANTE",
              "IECTBASIENTO.ASE_IVACOMPROBANTE", "IECTBASIENTO.ASE_REFERENCIA",
              "IETERCEROSCOM.TCE_PUNTOVENTA"}},
            {"the number",
             Clase::Codigo,
             "1234",
             [](A& a) { a.numero = "1236"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_DETALLE", "IECTASCTES.DEU_NUMEROCBANTE",
              "IECTBASIENTO.ASE_IVACOMPROBANTE", "IECTBASIENTO.ASE_REFERENCIA",
              "IETERCEROSCOM.TCE_COMPROBANTE"}},
            // The issue date as typed goes to the voucher and its movement, as "yyyymmdd" it dates the entry.
            {"the issue date",
             Clase::Fecha,
             "2024-03-15",
             [](A& a) { a.emision = "18/03/2024"; },
             {"IECTASCTES.DEU_FECHACBANTE", "IETERCEROSCOM.TCE_FECHAEMISION"}},
            {"the issue date as yyyymmdd",
             Clase::Fecha,
             "2024-03-14",
             [](A& a) { a.emisionAaaammdd = "20240319"; },
             {"IECTBASIENTO.ASE_FECHA"}},
            {"the work date",
             Clase::Fecha,
             "2024-03-06",
             [](A& a) { a.trabajo = "08/03/2024"; },
             {"IETERCEROSCOM.TCE_FECHAINGRESO"}},
            {"the due date",
             Clase::Fecha,
             "2024-03-25",
             [](A& a) { a.vencimiento = "27/03/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA", "IETERCEROSCOM.TCE_FECHAVENC",
              "IETERCEROSCOM.TCE_FECHAVENCORIGINAL"}},
            {"the VAT month",
             Clase::Codigo,
             "032024",
             [](A& a) { a.mesIva = "042024"; },
             {"IECTBASIENTO.ASE_ANIOMESIVA", "IECTBASIENTO.ASE_FECHA", "IETERCEROSCOM.TCE_ANIOMESIVA"}},
            {"the name",
             Clase::Texto,
             "Agro Insumos SA",
             [](A& a) { a.nombre = "Agro Insumos SRL"; },
             {"IECTASCTES.DEU_DETALLE", "IECTBASIENTO.ASE_IVARAZONSOCIAL", "IECTBASIENTO.ASE_REFERENCIA",
              "IETERCEROSCOM.TCE_NOMBREENTIDAD"}},
            {"the address",
             Clase::Texto,
             "Ruta 8 km 12",
             [](A& a) { a.domicilio = "Ruta 8 km 14"; },
             {"IETERCEROSCOM.TCE_DOMICILIO"}},
            {"the tax id",
             Clase::Codigo,
             "30712345671",
             [](A& a) { a.cuit = "30712345689"; },
             {"IECTBASIENTO.ASE_IVACUIT", "IETERCEROSCOM.TCE_CUIT"}},
            {"the VAT condition",
             Clase::Codigo,
             "0",
             [](A& a) { a.condicionIva = 1; },
             {"IETERCEROSCOM.TCE_CODIGOIVA"}},
            {"the grouping",
             Clase::Codigo,
             "7",
             [](A& a) { a.agrupacion = 9; },
             {"IECTASCTES.DEU_AGRUPACION", "IETERCEROSCOM.TCE_AGRUPACIONCTACTE"}},
            {"the VAT rate",
             Clase::Cambio,
             "21",
             [](A& a) { a.porcentajeIva = "10.5"; },
             {"IETERCEROSCOM.TCE_PORCIVA"}},
            {"the reference",
             Clase::Texto,
             "Ajuste marzo",
             [](A& a) { a.referencia = "Ajuste abril"; },
             {"IECTASCTES.DEU_DETALLE", "IECTBASIENTO.ASE_REFERENCIA", "IETERCEROSCOM.TCE_REFERENCIA"}},
            {"the detail",
             Clase::Texto,
             "Diferencia de alicuota",
             [](A& a) { a.detalle = "Cambio de alicuota"; },
             {"IETERCEROSCOM.TCE_DETALLE"}},
            {"the currency",
             Clase::Codigo,
             "2",
             [](A& a) { a.moneda = 1; },
             {"IECTASCTES.DEU_MONEDA", "IETERCEROSCOM.TCE_IVAMONEDA", "IETERCEROSCOM.TCE_MONEDA",
              "IETERCEROSCOM.TCE_TOTALMONEDA"}},
            // The branch's entries are in pesos: neither the entry's currency nor the rate reaches a line.
            {"the entry's currency", Clase::Codigo, "12", [](A& a) { a.monedaAsiento = "22"; }, {}},
            {"the rate",
             Clase::Cambio,
             "4.25",
             [](A& a) { a.cambioTexto = "3.75"; },
             {"IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA", "IETERCEROSCOM.TCE_CAMBIO",
              "IETERCEROSCOM.TCE_COTIZACION", "IETERCEROSCOM.TCE_IVAMONEDA",
              "IETERCEROSCOM.TCE_TOTALMONEDA"}},
            // The VAT and the total are one amount in an adjustment; apart, the entry writer balances the
            // VAT line's pesos onto the total, so that the VAT keeps only its amount in currency.
            {"the VAT",
             Clase::Importe,
             "1210.31",
             [](A& a) { a.iva = "1220.36"; },
             {"IECTBASIENTODET.ASD_TOTALMONEDA", "IETERCEROSCOM.TCE_IVALOCAL",
              "IETERCEROSCOM.TCE_IVAMONEDA"}},
            {"the total",
             Clase::Importe,
             "1464.47",
             [](A& a) { a.total = "1474.52"; },
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA", "IECTBASIENTO.ASE_IMPORTE",
              "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA", "IETERCEROSCOM.TCE_TOTALLOCAL",
              "IETERCEROSCOM.TCE_TOTALMONEDA"}},
        },
        [&](const A& a) -> db::Connection& { return grabar(a); });
}

}  // namespace
}  // namespace ajustesivatest
