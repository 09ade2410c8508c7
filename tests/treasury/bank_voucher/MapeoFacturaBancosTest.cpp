// Each field of a new bank voucher's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): a debit note of the bank 11 on its dollar account at 4.40, broken down by rows,
// with a concept's row at 21 % and an account's row on the other side, the VAT and both perceptions,
// each value of one kind its own, saved into a fresh company and then once per field with only that
// field changed. Through it the document kit's writers of the third-party tables, the bank movement,
// the journal entry and the perceptions' register.
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/PosicionesCaratula.h"
#include "tests/treasury/bank_voucher/ContableFacturaBancos.h"
#include "treasury/bank_voucher/posting/GrabarFacturaBancos.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace tesoreriatest;
using namespace facturabancostest;
namespace bv = treasury::bank_voucher;
using R = bv::FacturaBancosAGrabar;
using prueba::Clase;

// Fixture that stores the data a bank voucher's save reads and runs one save at a time. SetUp adds
// to the inherited company a second valid choice for the document, the concept, the branch and the
// bank account, so a field can move to another value and still be accepted. Registro builds the
// record to save, Posiciones describes its header, and the test joins the header's rows with its
// own table and hands both to VerificarMapeo, which saves through grabar. The three must stay in
// step: a value changed in Registro changes the expected numbers in the test.
class MapeoFacturaBancos : public ContableFacturaBancos {
  protected:
    // The rows added here are the targets of the changes in the test's table: document BANC2,
    // concept 01124, branch 2 for the entry, branch 15 for the voucher and the extra bank
    // accounts. Removing one leaves a change without the stored data it points to. The order
    // counts too, as the copies made for branch 2 read rows inserted further up.
    void SetUp() override {
        ContableFacturaBancos::SetUp();
        // A skip in the inherited SetUp returns only from that function, so without this check the
        // inserts below would still run for a test already marked as skipped.
        if (IsSkipped()) return;
        // A second bank document with the first one's model, so that the document can change.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS) VALUES (1, 'BANC2', 'Bancos 2', 0, 0)");
        // The rows keep their own branch and take only a new code, so BANC2 posts by the same
        // model as BANCO. That is why changing the entry's document is expected to move
        // ASE_DOCCONTABLE and none of the entry's lines. The SELECT has no filter by branch: run
        // after the copy for branch 2 further down, it would also create BANC2's model there.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) SELECT "
            "CTM_SUCURSAL, 'BANC2', CTM_COLUMNA, CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, "
            "CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA FROM IECTBDOCCONTABLESMOD WHERE CTM_CODIGO "
            "= "
            "'BANCO'");
        // A second concept of the group 01 and a peso account of the bank on a ledger account of its own.
        prueba::fila(*admin, "IECONCONTABLES",
                     {{"CCT_SUCURSAL", std::int16_t{1}},
                      {"CCT_GRUPOCONTABLE", std::int16_t{1}},
                      {"CCT_CODIGO", std::int32_t{124}},
                      {"CCT_DENOMINACION", "Mantenimiento de cuenta"}});
        // The values go by position: branch, group, concept code, ledger account and percentage.
        // With a single account at 100 the concept's whole amount falls on one entry line, as the
        // test expects: passing from 01123 to 01124 changes the line's account but neither its
        // amount nor the number of lines. A new column in this table would break the insert, since
        // it names none.
        admin->execute("INSERT INTO IECONCONTABLESCTAS VALUES (1, 1, 124, ?, ?)",
                       {Value(kMantenimiento), Value(*db::Currency::parse("100"))});
        prueba::fila(*admin, "IECTBPLANCUENTAS",
                     {{"CTA_CODIGOCUENTA", kMantenimiento}, {"CTA_DENOMINACION", "Mantenimiento"}});
        // The branch 2 keeps the document "BANCO" with the same model, so that the entry's branch can
        // change.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS) VALUES (2, 'BANCO', 'Bancos', 0, 0)");
        // This time the SELECT is limited to branch 1 and writes the constant 2 as the branch.
        // With the same model in both branches, an entry whose header says branch 2 gets the same
        // lines, and ASE_SUCURSAL is the only column that moves.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) SELECT "
            "2, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, "
            "CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA FROM IECTBDOCCONTABLESMOD WHERE "
            "CTM_SUCURSAL = "
            "1 AND CTM_CODIGO = 'BANCO'");
        // Copies branch 1's concepts, the 124 added above among them, so it has to stay after that
        // insert. Without the copy, branch 2 would have the document's model but not the concepts
        // that go with it.
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "SELECT 2, "
            "CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION FROM IECONCONTABLES WHERE CCT_SUCURSAL = 1");
        // The ledger accounts of the copied concepts, with their percentages unchanged. The target
        // columns are again taken by position, so the SELECT must keep the order branch, group,
        // code, account, percentage, and it must run after the insert for concept 124 to include
        // it.
        admin->execute(
            "INSERT INTO IECONCONTABLESCTAS SELECT 2, CCC_GRUPOCONTABLE, CCC_CODIGO, CCC_CUENTAFISICA, "
            "CCC_PORCENTAJE FROM IECONCONTABLESCTAS WHERE CCC_SUCURSAL = 1");
        // The bank 7 has an account of the same code on a ledger account of its own.
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", std::int16_t{7}},
                      {"BCT_CODIGOCTACTE", "4417/21"},
                      {"BCT_DENOMINACION", "Nación Cta. Cte."},
                      {"BCT_MONEDA", std::int16_t{1}},
                      {"BCT_CLASECUENTA", std::int16_t{1}},
                      {"BCT_CUENTAFISICA", kOtroBanco}});
        // One row of the chart of accounts serves both the account of bank 7 above and the 5530/08
        // of bank 11 below, as the two share this ledger account. It is also the account 101010202
        // that the test gives to the account row as its changed value.
        prueba::fila(*admin, "IECTBPLANCUENTAS",
                     {{"CTA_CODIGOCUENTA", kOtroBanco}, {"CTA_DENOMINACION", "Banco 2"}});
        // A second account of bank 11, the same bank as the record's movement. The test moves the
        // movement from "U$S 99" to this one, which must change DEU_CODIGOCTACTE and leave the
        // bank's code as it was.
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", std::int16_t{11}},
                      {"BCT_CODIGOCTACTE", "5530/08"},
                      {"BCT_DENOMINACION", "Galicia Caja de Ahorro"},
                      {"BCT_MONEDA", std::int16_t{1}},
                      {"BCT_CLASECUENTA", std::int16_t{1}},
                      {"BCT_CUENTAFISICA", kOtroBanco}});
        // The voucher's branch 14 and the branch 15 number their vouchers, entries and certificates from
        // numerators of their own, each apart from the other's.
        for (const auto& [sucursal, base] : {std::pair{14, 300}, std::pair{15, 500}}) {
            // TCO_NUMEROINICIO holds the last number used, not the next: with 500 stored, the
            // first voucher of branch 15 is 501 and the row is left at 501. The bases 300 and 500
            // are far enough apart that a number found in a stored row tells which branch's
            // numerator it came from.
            admin->execute(
                "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
                "TCO_NUMEROFINAL, TCO_TIPOTALONARIO, TCO_CODIGOFECHA) VALUES ('CT', ?, ' ', ?, 99999999, 1, "
                "0)",
                {Value(static_cast<std::int16_t>(sucursal)), Value(std::int32_t{base})});
            // The offsets keep the three series of a branch apart. For branch 15 the entries start
            // from 510 and the certificates from 520, so a save stores the entry 511 and the
            // certificates 521 and 522, one for the VAT perception and one for gross income, and
            // leaves the numerators at 511 and 522. Branch 14 stays at 310 and 320 when it is not
            // the one saving. The test states these numbers literally, so a change of base or
            // offset must be carried there.
            for (const auto& [numerador, valor] :
                 {std::pair{"NUMERADOR_ASIENTOS", base + 10}, std::pair{"NUMERADOR_CERTIFICADOS", base + 20}})
                prueba::fila(*admin, "IESUCURSALESNUM",
                             {{"SUN_CODIGO", static_cast<std::int16_t>(sucursal)},
                              {"SUN_NUMERADOR", numerador},
                              {"SUN_VALOR", std::int32_t{valor}},
                              {"SUN_TOPE", std::int32_t{999999}}});
        }
    }

    // Saves one record and returns the connection through which the result is read back. It starts
    // from a new company on each call, because two saves can be compared column by column only if
    // both began with the same rows and the same numerators; a second save on top of the first
    // would draw 302 where the first drew 301 and show differences that no field caused.
    db::Connection& grabar(const R& r) {
        empresaNueva();
        bv::FacturaBancosGrabada g;
        std::uint8_t estado = 0;
        // A refused save has to stop the check with an exception. Returning the connection after
        // it would compare a company without the voucher, and the missing rows would be taken for
        // the effect of the changed field.
        if (!bv::GrabarFacturaBancos(s(), r, g, estado)) throw std::runtime_error("nothing saved");
        return *admin;
    }

    // A ledger key is seven groups of five digits, one per level, with zeros in the unused ones:
    // 00001 00001 00001 00002 00002 00000 00000. The record writes the same account in its short
    // form, 101010202, with one digit for the first level and two for each of the next four.
    static constexpr const char* kOtroBanco = "00001000010000100002000020000000000";      // 1.01.01.02.02
    // Account of concept 01124. It differs from the account row's 501020304 only in the fifth
    // level, 05 against 04, so it is an account that no row of the record uses by itself.
    static constexpr const char* kMantenimiento = "00005000010000200003000050000000000";  // 5.01.02.03.05
};
// Gives the parameterized suite its engines. The test below is a TEST_P, which GoogleTest runs
// only for the parameters of an instantiation.
ORV_ON_BOTH_ENGINES(MapeoFacturaBancos);

// Reads a literal of this table into a currency value, for rates such as 4.40 as well as for
// amounts. The result of the parse is dereferenced without asking whether there is one, so the
// text must be a valid number with a point as its decimal separator.
db::Currency pesos(const char* t) {
    return *db::Currency::parse(t);
}

// The record's value of a header position.
db::Value& Celda(R& r, int n) {
    // Positions count from 1 and the vector from 0: position 1 is element 0 and position 64 is
    // element 63. The index is not checked, so the header must have been resized first, as
    // Registro does. The reference returned is writable, which lets the same function serve to
    // fill the record and to change a single position of it.
    return r.cabecera[static_cast<std::size_t>(n - 1)];
}

// The header's values by position, each passed through to its column of IETERCEROSCOM but the order
// number (2) and the entry (17), which the save puts; a position without a column is not stored.
const std::vector<Posicion>& Posiciones() {
    // A row gives the position, the kind of value, the value saved, the value it changes to and
    // the columns that must move; an empty list means that the change must reach no column. The
    // amounts carry their own position, so 2042.01 is position 42 and 2059.01 is position 59, and
    // an amount found in the wrong column tells where it came from. Positions 33 to 36 are not
    // listed and keep the empty value left by the resize.
    static const std::vector<Posicion> p = {
        {1, Clase::Codigo, "6", "16", {"IETERCEROSCOM.TCE_SUCURSAL"}},
        {2, Clase::Codigo, "901", "902", {}},
        {3, Clase::Codigo, "34", "44", {"IETERCEROSCOM.TCE_TIPOENTIDAD"}},
        {4, Clase::Codigo, "21", "31", {"IETERCEROSCOM.TCE_CODIGOENTIDAD"}},
        {5, Clase::Opcion, "1", "3", {"IETERCEROSCOM.TCE_CLASEMOV"}},
        {6, Clase::Codigo, "A", "B", {"IETERCEROSCOM.TCE_LETRA"}},
        {7, Clase::Codigo, "12", "32", {"IETERCEROSCOM.TCE_PUNTOVENTA"}},
        {8, Clase::Codigo, "5566", "5568", {"IETERCEROSCOM.TCE_COMPROBANTE"}},
        {9, Clase::Texto, "nueve", "otro nueve", {}},
        {10, Clase::Fecha, "20/01/2021", "24/01/2021", {"IETERCEROSCOM.TCE_FECHAEMISION"}},
        {11, Clase::Fecha, "22/01/2021", "25/01/2021", {"IETERCEROSCOM.TCE_FECHAINGRESO"}},
        {12, Clase::Fecha, "01/01/1900", "02/01/1900", {"IETERCEROSCOM.TCE_FECHABAJA"}},
        {13, Clase::Fecha, "20/02/2021", "26/02/2021", {"IETERCEROSCOM.TCE_FECHAVENC"}},
        {14, Clase::Fecha, "21/02/2021", "27/02/2021", {"IETERCEROSCOM.TCE_FECHAVENCORIGINAL"}},
        {15, Clase::Codigo, "DOCB1", "DOCB2", {"IETERCEROSCOM.TCE_CODDOCCONTABLE"}},
        {16, Clase::Codigo, "47", "57", {"IETERCEROSCOM.TCE_SUBDIARIO"}},
        {17, Clase::Codigo, "903", "904", {}},
        {18, Clase::Codigo, "4417/29", "4417/23", {"IETERCEROSCOM.TCE_CODIGOCTACTE"}},
        {19, Clase::Cambio, "3.50", "3.60", {"IETERCEROSCOM.TCE_COTIZACION"}},
        {20, Clase::Codigo, "MT", "MX", {"IETERCEROSCOM.TCE_TIPOCONCTACTE"}},
        {21, Clase::Codigo, "NDBAT", "NDBAX", {"IETERCEROSCOM.TCE_CONCEPTOCTACTE"}},
        {22, Clase::Texto, "Banco Galicia", "Banco de Galicia", {"IETERCEROSCOM.TCE_NOMBREENTIDAD"}},
        {23, Clase::Texto, "veintitres", "otro veintitres", {}},
        {24, Clase::Texto, "Av. Corrientes 1234", "Av. Corrientes 1236", {"IETERCEROSCOM.TCE_DOMICILIO"}},
        {25, Clase::Codigo, "1043", "1045", {"IETERCEROSCOM.TCE_CODPOSTAL"}},
        {26, Clase::Texto, "4311-2200", "4311-2211", {"IETERCEROSCOM.TCE_TELEFONO"}},
        {27, Clase::Codigo, "27", "37", {"IETERCEROSCOM.TCE_CODIGOIVA"}},
        {28, Clase::Codigo, "30500001735", "30500001743", {"IETERCEROSCOM.TCE_CUIT"}},
        {29, Clase::Codigo, "9", "19", {"IETERCEROSCOM.TCE_AGRUPACIONCTACTE"}},
        {30, Clase::Texto, "treinta", "otro treinta", {}},
        {31, Clase::Cambio, "27.50", "27.60", {"IETERCEROSCOM.TCE_PORCIVA"}},
        {32, Clase::Texto, "treinta y dos", "otro treinta y dos", {}},
        {37, Clase::Texto, "treinta y siete", "otro treinta y siete", {}},
        {38, Clase::Texto, "Comisiones", "Comisiones de enero", {"IETERCEROSCOM.TCE_REFERENCIA"}},
        {39, Clase::Texto, "Detalle", "Otro detalle", {"IETERCEROSCOM.TCE_DETALLE"}},
        {40, Clase::Codigo, "26", "36", {"IETERCEROSCOM.TCE_MONEDA"}},
        {41, Clase::Cambio, "4.25", "4.35", {"IETERCEROSCOM.TCE_CAMBIO"}},
        {42, Clase::Importe, "2042.01", "2042.11", {"IETERCEROSCOM.TCE_SUBTOTALMONEDA"}},
        {43, Clase::Importe, "2043.01", "2043.11", {"IETERCEROSCOM.TCE_SUBTOTALLOCAL"}},
        {44, Clase::Importe, "2044.01", "2044.11", {"IETERCEROSCOM.TCE_NOGRAVADOMONEDA"}},
        {45, Clase::Importe, "2045.01", "2045.11", {"IETERCEROSCOM.TCE_NOGRAVADOLOCAL"}},
        {46, Clase::Importe, "2046.01", "2046.11", {"IETERCEROSCOM.TCE_NETOMONEDA"}},
        {47, Clase::Importe, "2047.01", "2047.11", {"IETERCEROSCOM.TCE_NETOLOCAL"}},
        {48, Clase::Importe, "2048.01", "2048.11", {"IETERCEROSCOM.TCE_IVAMONEDA"}},
        {49, Clase::Importe, "2049.01", "2049.11", {"IETERCEROSCOM.TCE_IVALOCAL"}},
        {50, Clase::Importe, "2050.01", "2050.11", {"IETERCEROSCOM.TCE_IVARNIMONEDA"}},
        {51, Clase::Importe, "2051.01", "2051.11", {"IETERCEROSCOM.TCE_IVARNILOCAL"}},
        {52, Clase::Importe, "2052.01", "2052.11", {"IETERCEROSCOM.TCE_PERIVAMONEDA"}},
        {53, Clase::Importe, "2053.01", "2053.11", {"IETERCEROSCOM.TCE_PERIVALOCAL"}},
        {54, Clase::Importe, "2054.01", "2054.11", {"IETERCEROSCOM.TCE_OTROSIMPMONEDA"}},
        {55, Clase::Importe, "2055.01", "2055.11", {"IETERCEROSCOM.TCE_OTROSIMPLOCAL"}},
        {56, Clase::Importe, "2056.01", "2056.11", {"IETERCEROSCOM.TCE_INGBRUMONEDA"}},
        {57, Clase::Importe, "2057.01", "2057.11", {"IETERCEROSCOM.TCE_INGBRULOCAL"}},
        {58, Clase::Importe, "2058.01", "2058.11", {"IETERCEROSCOM.TCE_TOTALMONEDA"}},
        {59, Clase::Importe, "2059.01", "2059.11", {"IETERCEROSCOM.TCE_TOTALLOCAL"}},
        {60, Clase::Codigo, "202103", "202104", {"IETERCEROSCOM.TCE_ANIOMESIVA"}},
        {61, Clase::Codigo, "8", "18", {"IETERCEROSCOM.TRA_SUCURSAL"}},
        {62, Clase::Codigo, "71234567890123", "71234567890124", {"IETERCEROSCOM.TCE_CAI"}},
        {63, Clase::Fecha, "30/06/2021", "29/06/2021", {"IETERCEROSCOM.TCE_VTOCAI"}},
        {64, Clase::Codigo, "S", "N", {"IETERCEROSCOM.TCE_CONFIS"}},
    };
    return p;
}

// Builds the record from which the test's changes start. What a real voucher would repeat is given
// a different value in each place: the VAT month is 202103 in the header, 202102 for the entry,
// 202108 in the entry's own header and 202105 in the register. A column filled from the wrong copy
// then shows a value that belongs elsewhere. Keep that separation when adding a field, and keep
// the entry balanced.
R Registro() {
    R r;
    // Must be a branch with numerators in SetUp. With 14 the save draws the order 301, the entry
    // 311 and the certificates 321 and 322.
    r.sucursal = 14;
    // Reaches only the stored lines, in TCD_SUCURSAL. The audit row's AUD_UEN does not come from
    // here but from the branch above, which is why the test expects 15 there when the branch
    // becomes 15.
    r.uen = "3";
    // Has to come before the positions are filled, since Celda indexes the vector without making
    // it grow. The size is the one of the document kit's parameter list and must reach at least
    // position 64.
    r.cabecera.resize(documents::kParametrosComprobanteTerceros);
    LlenarPosiciones<R>(r, Posiciones(), Celda);

    bv::RenglonFacturaBancos concepto;
    // The rows are numbered 2 and 5 although they are elements 0 and 1 of the vector. The number
    // goes into TCD_GRUPOLINEA and into the bank line's division, and with these values a place in
    // the vector cannot be mistaken for it.
    concepto.fila = 2;
    // Two digits of group and three of code: group 01, concept 123. The stored line widens them to
    // five and ten digits, 000010000000123.
    concepto.concepto = "01123";
    concepto.porcentaje = "21";
    concepto.dh = "D";
    // The two amounts of a row differ by 1.10 because they go to different places: this one to the
    // entry's line, the signed one below to the stored line and the bank line. If they were equal,
    // a writer that took the wrong one would go unnoticed.
    concepto.monto = pesos("1200.15");
    concepto.montoConLado = pesos("1201.25");
    concepto.referencia = "Comisiones bancarias";
    // Type and code in one text: the first two letters are the type MB and the rest the code
    // NDBAN. The test changes it to MBNCBAN, which keeps the type, so only ASD_BAN_CONCEPTOCTACTE
    // is expected to move.
    concepto.banCodigo = "MBNDBAN";
    concepto.banClave = "555";
    concepto.banDivision = "00007";
    concepto.banDetalle = "Gastos de cuenta";
    // The row's bank dates are written as year, month and day without separators, while the
    // movement's dates further down are day/month/year. Both end as dates in their columns, so the
    // form of the text matters here.
    concepto.banFechaMovimiento = "20210111";
    concepto.banFechaVencimiento = "20210112";
    bv::RenglonFacturaBancos cuenta;
    cuenta.fila = 5;
    // The row names an account and leaves its concept empty, the reverse of the row above. That
    // makes it an account's row: its stored line takes the kind CB where a concept's takes CT.
    cuenta.cuenta = "501020304";
    cuenta.porcentaje = "0";
    cuenta.dh = "H";
    cuenta.monto = pesos("1050.35");
    // The sign comes from the row's side against the voucher's: the concept row on D is positive
    // and this one on H is negative. In the account's dollars the bank line is -1051.45 / 4.40 =
    // -238.9659.
    cuenta.montoConLado = pesos("-1051.45");
    cuenta.referencia = "Gastos bancarios";
    // The order is part of the contract with the test, whose accessors take the concept row as
    // element 0 and the account row as element 1.
    r.renglones = {concepto, cuenta};

    bv::CtaCteBancariaFacturaBancos& b = r.ctaCteBancaria;
    // With this breakdown the bank gets one line per row and one per tax component, seven in all:
    // the two rows, then VAT, added VAT, VAT perception, gross income and other taxes. The
    // concepts' component is replaced by the rows and the total is not written, so the test
    // expects changes in those two to reach no column.
    b.desglose = bv::desglose::Completo;
    // The components are 10.10 apart, from 1300.05 to 1360.65, so that each amount is recognizable
    // in its line. The total is not the sum of the others; the test relies on the save accepting
    // each of them changed alone.
    b.componentes.conceptos = pesos("1300.05");
    b.componentes.iva = pesos("1310.15");
    b.componentes.ivaAcrecentado = pesos("1320.25");
    b.componentes.percepcionIva = pesos("1330.35");
    b.componentes.percepcionIngresosBrutos = pesos("1340.45");
    b.componentes.impuestos = pesos("1350.55");
    b.componentes.total = pesos("1360.65");
    // Divides the pesos of each bank line to get its dollars, with four decimals: the concept
    // row's 1201.25 / 4.40 = 273.0114 and the VAT's 1310.15 / 4.40 = 297.7614. It is not the rate
    // stored with the movement, which is 4.60 below and goes to DEU_CAMBIOMONEDA without entering
    // the division.
    b.cambio = pesos("4.40");
    // Decides whether that division is made. When false, the currency amount repeats the pesos, so
    // 1201.25 is stored in both columns and the rate has no effect.
    b.extranjera = true;
    // Letter, point of sale and number together make the bank line's DEU_CLAVEMOVIMIENTO. They
    // differ from the header's A 12 5566, which fills only the voucher's own columns, so the key
    // can be seen to come from these three.
    b.letra = "M";
    b.puntoVenta = "00017";
    b.numero = "5577";
    // Shared by the bank lines: bank, account, dates, voucher code and the rest are the same in
    // each, and only the amounts, the division and what the save numbers are put per line or per
    // voucher.
    treasury::MovimientoBancarioCaratula& m = b.movimiento;
    m.banco = Value("11");
    m.cuenta = Value("U$S 99");
    m.fechaMovimiento = "13/01/2021";
    m.fechaVencimiento = "14/02/2021";
    m.tipo = "MB";
    m.codigo = "NDBAN";
    m.claseMov = "1";
    m.lado = "H";
    m.moneda = "2";
    m.cambio = "4.60";
    m.detalle = "Comisiones del banco";
    // From here to the value currency the fields take the consecutive numbers 41 to 46, and their
    // changed values avoid that range, so two columns swapped in the writer would show at once.
    m.caratula = 41;
    m.nroLinea = 42;
    m.claseValor = "43";
    m.claseDoc = "44";
    m.origenDoc = "45";
    m.monedaValor = "46";

    bv::AsientoFacturaBancos& a = r.asiento;
    // An emission in January with the VAT month 202102 dates the entry on 2021-02-01. Changing the
    // day to 19/01 leaves the emission in January and the entry's date as it was. If the VAT month
    // were brought back to January this date would no longer be without effect, and the test's
    // empty list for it would fail.
    a.fechaEmision = "18/01/2021";
    a.periodoIva = "202102";
    // The test changes these amounts by their place in the list: 0 is the VAT, 1 the VAT
    // perception and 2 gross income. Keep the order when adding a tax.
    a.impuestos = {{"IVA", pesos("1410.15")},
                   {"IVA_PERCEPCION", pesos("1420.25")},
                   {"INGRESOS_BRUTOS", pesos("1430.35")}};
    // The entry balances: the concept row, the VAT and the perceptions on "D", the account row and
    // the total on "H".
    a.total = pesos("4410.55");
    // The total goes on the side opposite to the taxes. The sums are 1200.15 + 1410.15 + 1420.25 +
    // 1430.35 = 5460.90 on D and 1050.35 + 4410.55 = 5460.90 on H. The writer would cover a
    // difference by adding it to a line, and the test's expected amounts assume there is none at
    // the start.
    a.columnaTotal = "H";
    // Bank and account number together find the ledger account of the total's line. Bank 11 has an
    // account with this same number on another ledger account, so changing only the bank moves
    // ASD_CUENTAFISICA; it also differs from the movement's bank 11, which the entry does not
    // read.
    a.banco = 7;
    a.cuentaBanco = "4417/21";
    a.moneda = 92;
    a.cambio = pesos("4.80");
    // Part of this header is stored as given and part is replaced by the save. The number, the
    // date, the movement key and the VAT month are replaced, so their values here, such as 905,
    // must not appear in any stored row; the test checks it by changing them and expecting no
    // column to move.
    business::CabeceraAsiento& h = a.cabecera;
    // Not the voucher's branch, which is 14: the entry's header is stored with 1 while its lines
    // carry 14. The document BANCO and its model must exist in the branch given here, which is why
    // SetUp prepares branch 2 for the test's change.
    h.ASE_SUCURSAL = 1;
    h.ASE_NUMEROASIENTOINT = 905;
    h.ASE_FECHA = db::DateTime::date(2021, 1, 5);
    h.ASE_CLAVEMOVIMIENTO = "000010000000905";
    h.ASE_ANIOMESIVA = "202108";
    h.ASE_NROIMPUTACION = 88;
    h.ASE_TIPOENTIDAD = 4;
    h.ASE_CODIGOENTIDAD = "19";
    // The voucher code appears in four places with a different last letter or type in each:
    // MT/NDBAT in the header, MB/NDBAN in the bank movement, MV/NDBAV here and MR/NDBAR in the
    // register.
    h.ASE_TIPOCONCTACTE = "MV";
    h.ASE_CONCEPTOCTACTE = "NDBAV";
    h.ASE_DOCCONTABLE = "BANCO";
    // Stored as it comes. The save does not compose it again from the letter, the number or the
    // bank, so changing those in the header leaves this text alone.
    h.ASE_REFERENCIA = "COMPR. BANC.-MB: NDBAN-A-12-5566-Banco Galicia-4417/21";
    h.ASE_TIPOASIENTO = 1;
    // Unlike ASE_FECHA, the load date passes to its column unchanged.
    h.ASE_FECHACARGA = db::DateTime::date(2021, 1, 15);
    h.ASE_CLASEMOV = 1;
    h.ASE_IVACOMPROBANTE = "A-12-5566";
    h.ASE_IVARAZONSOCIAL = "Banco Galicia S.A.";
    // A third value beside the header's tax id, ending in 35, and the certificate's, ending in 69,
    // as the three columns are filled independently.
    h.ASE_IVACUIT = "30500001751";

    // Source of the two register lines. Each perception makes one, with its own certificate,
    // amount, rate and regime, and both share the base, the due date and the fields of the line
    // below.
    bv::RetencionesFacturaBancos& q = r.retenciones;
    q.percepcionIva = pesos("1510.15");
    q.ingresosBrutos = pesos("1520.25");
    // The base of both rates, taken as a percentage with four decimals: 1510.15 over 1530.35 gives
    // 98.6800 for the VAT and 1520.25 over 1530.35 gives 99.3400 for gross income. A change of
    // base therefore moves two rates, while a change of one perception moves only its own.
    q.subtotal = pesos("1530.35");
    // Put before the regime number to form PRR_CODCOMRETENCION: C3337 for the VAT perception and
    // C3895 for gross income.
    q.inicial = "C";
    q.vencimiento = "16/02/2021";
    // Template for both register lines. The save replaces its first six fields, from the branch to
    // the withheld amount, with the voucher's branch, the certificate drawn, the voucher's key,
    // the due date above and the rate and amount of each perception. The values given to them
    // here, such as the rate 31.50, are there to show that they are not stored; the remaining
    // fields reach their columns as given.
    documents::RetencionMensual& l = q.linea;
    l.SUCURSAL = Value("71");
    l.IDCERTIFICADO = Value("73");
    l.CLAVEMOVIMIENTO = Value("000010000000907");
    l.FECHAVENCIMIENTO = Value("04/01/2021");
    l.TASA = Value("31.50");
    l.TOTALRETENCION = Value("1570.75");
    l.CODIGOUEN = Value("51");
    l.CODIGOMAE = Value("52");
    // The register's month is stored from here and is not derived from the entry's VAT month:
    // changing that one to 202106 moves only columns of the entry.
    l.ANIOMES = Value("202105");
    l.TIPCOMRETENCION = Value("CB");
    l.MINIMONOIMPONIBLE = Value("1540.45");
    l.IMPORTEACUMULADO = Value("1550.55");
    l.RETENIDOANTERIOR = Value("1560.65");
    l.CONCEPTO = Value("53");
    l.TIPOCONCTACTE = Value("MR");
    l.CONCEPTOCTACTE = Value("NDBAR");
    l.SUCURSALIMPUTACION = Value("54");
    l.NROIMPUTACION = Value("55");
    l.CARATULA = Value("56");
    l.FECHACERTIFICADO = Value("17/01/2021");
    l.RAZONCERTIFICADO = Value("11-Banco Galicia-4417/21-Galicia Cta. Cte.");
    l.DOMICILIOCERTIFICADO = Value("Av. Corrientes 1234 () ");
    l.CUITCERTIFICADO = Value("30500001769");
    l.LEYENDA = Value("Percepciones bancarias");
    // Goes to the column TRA_SUCURSAL, whereas CODIGOUEN above goes to PRR_CODIGOUEN. The values
    // 57 and 51 keep the two apart.
    l.UEN = Value("57");
    // A number and not a text, unlike the other fields of this line; the test's changed value has
    // to be built with the same type.
    l.CODIGOPOSTAL = Value(std::int32_t{1047});
    l.REFERENCIA = Value("Percepciones de enero");

    // This code and the voucher text below end in the same column, AUD_INFORMACION, so the test
    // expects either change to move that column alone.
    r.auditoriaCodigo = "MB.NDBAN";
    r.auditoriaComprobante = "A 12 5566";
    return r;
}

// Checks the whole table in both directions: a column that moves without being listed is as much a
// failure as a listed one that stays. A row holds a name, the kind of value, the value in the
// record, the change, the columns that must move and, where the amount matters, the values they
// must then hold. An empty list states that the field has no effect, and a table name with an
// asterisk stands for rows that appear or disappear.
TEST_P(MapeoFacturaBancos, EachFieldOfANewBankVoucherFeedsItsColumns) {
    // The header's rows are generated from Posiciones, so a new position is added there and not in
    // the table below.
    std::vector<prueba::CampoGrabado<R>> tabla = FilasPosiciones<R>(Posiciones(), Celda);
    // Makes an accessor for the row at a given place instead of a reference to it, because a
    // change is applied to the record it receives as r and not to one that exists here.
    const auto fila = [](std::size_t n) {
        // The return type has to be written out: without the reference the lambda would return a
        // copy of the row, the assignment would be lost and the field would seem to have no
        // effect. The index is captured by value, as the outer call has ended by the time it is
        // used.
        return [n](R& r) -> bv::RenglonFacturaBancos& { return r.renglones[n]; };
    };
    // Captured by value in the changes below, so those keep working on their own when they are
    // copied into the full table. The places 0 and 1 are the order in which Registro lists the
    // rows.
    const auto concepto = fila(0), cuenta = fila(1);
    // The entry's amounts follow from its balancing. With the concept row at 1205.17 the debit
    // side adds up to 5465.92 against 5460.90, and the missing 5.02 goes to the first credit line,
    // which becomes 1055.37 in pesos and keeps 1050.35 as its currency amount. So a change in one
    // amount moves two lines and the entry's total. When a value of Registro changes, the literal
    // amounts here must be worked out again.
    const std::vector<prueba::CampoGrabado<R>> campos = {
        // The branch draws the voucher's order number, its entry's and the perceptions' certificates from
        // its own numerators: they key the stored voucher, its lines, the bank lines, the entry and the
        // register; the lines of the entry and of the bank are the branch's, and so is the audit row.
        {"the voucher's branch",
         Clase::Codigo,
         "14",
         [](R& r) { r.sucursal = 15; },
         {"AUDITORIA.AUD_INFORMACION", "AUDITORIA.AUD_UEN", "IEBANCOSCTACTE.DEU_CAR_SUCURSAL",
          "IEBANCOSCTACTE.DEU_NUMERORECIBO", "IECTBASIENTO.ASE_CLAVEMOVIMIENTO",
          "IECTBASIENTO.ASE_NUMEROASIENTOINT", "IECTBASIENTODET.ASD_NUMEROASIENTOINT",
          "IECTBASIENTODET.ASD_SUCURSAL", "IESUCURSALESNUM.SUN_VALOR", "IETCOMPROBSUC.TCO_NUMEROINICIO",
          "IETERCEROSCOM.TCE_ASIENTOINGRESO", "IETERCEROSCOM.TCE_IDCOMPROBANTE",
          "IETERCEROSCOMIMP.TCD_IDCOMPROBANTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
          "IETIPOSENTRETEN.PRR_IDCERTIFICADO", "IETIPOSENTRETEN.PRR_SUCURSAL"},
         // Branch 15's numbers follow its own numerators; branch 14's are left as they stood.
         {{"IETERCEROSCOM.TCE_IDCOMPROBANTE", "501"},
          {"IECTBASIENTO.ASE_NUMEROASIENTOINT", "511"},
          {"IECTBASIENTO.ASE_CLAVEMOVIMIENTO", "000150000000501"},
          {"IETIPOSENTRETEN.PRR_IDCERTIFICADO", "521"},
          {"IETIPOSENTRETEN.PRR_IDCERTIFICADO", "522"},
          {"IESUCURSALESNUM.SUN_VALOR", "511"},
          {"IESUCURSALESNUM.SUN_VALOR", "522"},
          {"IESUCURSALESNUM.SUN_VALOR", "310"},
          {"IESUCURSALESNUM.SUN_VALOR", "320"},
          {"IETCOMPROBSUC.TCO_NUMEROINICIO", "501"},
          {"IETCOMPROBSUC.TCO_NUMEROINICIO", "300"},
          {"AUDITORIA.AUD_UEN", "15"}}},
        {"the lines' UEN", Clase::Codigo, "3", [](R& r) { r.uen = "13"; }, {"IETERCEROSCOMIMP.TCD_SUCURSAL"}},
        {"the concept row's number",
         Clase::Codigo,
         "2",
         [=](R& r) { concepto(r).fila = 3; },
         {"IEBANCOSCTACTE.DEU_DIVISMOVIMIENTO", "IETERCEROSCOMIMP.TCD_GRUPOLINEA"}},
        {"the concept",
         Clase::Codigo,
         "01123",
         [=](R& r) { concepto(r).concepto = "01124"; },
         {"IECTBASIENTODET.ASD_CUENTAFISICA", "IETERCEROSCOMIMP.TCD_CLAVEMOVIMIENTO"},
         // The stored line keys a concept by its group in five digits and its code in ten.
         {{"IETERCEROSCOMIMP.TCD_CLAVEMOVIMIENTO", "000010000000124"}}},
        {"the concept row's VAT rate",
         Clase::Cambio,
         "21",
         [=](R& r) { concepto(r).porcentaje = "10.5"; },
         {"IETERCEROSCOMIMP.TCD_PORCIVA"}},
        // A row's side moves its entry line to the other side: the entry's lines are others, in another
        // order.
        {"the concept row's side",
         Clase::Opcion,
         "D",
         [=](R& r) { concepto(r).dh = "H"; },
         {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_BAN_CLAVEMOVIMIENTO",
          "IECTBASIENTODET.ASD_BAN_CONCEPTOCTACTE", "IECTBASIENTODET.ASD_BAN_DETALLE",
          "IECTBASIENTODET.ASD_BAN_DIVISMOVIMIENTO", "IECTBASIENTODET.ASD_BAN_FECHAMOVIMIENTO",
          "IECTBASIENTODET.ASD_BAN_FECHAVENCIMIENTO", "IECTBASIENTODET.ASD_BAN_TIPOCONCTACTE",
          "IECTBASIENTODET.ASD_CLAVELOGICAMODELO", "IECTBASIENTODET.ASD_COLUMNA",
          "IECTBASIENTODET.ASD_CUENTAFISICA", "IECTBASIENTODET.ASD_NROIMPUTACION",
          "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
        // A row without a side is a debit's.
        {"the concept row's side left empty", Clase::Opcion, "D", [=](R& r) { concepto(r).dh = ""; }, {}},
        // "Monto $" is the entry line's amount; the stored lines and the bank lines take the amount signed
        // by the voucher's side. A changed amount unbalances the entry, and the entry writer adds the
        // difference, in pesos only, to the first line of the smaller side: the columns of the entry's
        // lines move, not a line of their own.
        {"the concept row's amount",
         Clase::Importe,
         "1200.15",
         [=](R& r) { concepto(r).monto = pesos("1205.17"); },
         {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
        {"the concept row's signed amount",
         Clase::Importe,
         "1201.25",
         [=](R& r) { concepto(r).montoConLado = pesos("1206.27"); },
         {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IEBANCOSCTACTE.DEU_IMPORTEMONEDA",
          "IETERCEROSCOMIMP.TCD_TOTALLOCAL", "IETERCEROSCOMIMP.TCD_TOTALMONEDA"},
         // The bank line in the account's dollars at 4.40 (four decimals); the stored line keeps the amount
         // as typed in both its amounts, and its kind "CT" of a concept's row.
         {{"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "1206.27"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "274.1523"},
          {"IETERCEROSCOMIMP.TCD_TOTALLOCAL", "1206.27"},
          {"IETERCEROSCOMIMP.TCD_TOTALMONEDA", "1206.27"},
          {"IETERCEROSCOMIMP.TCD_CTB_TIPOCONCTACTE", "CB"},
          {"IETERCEROSCOMIMP.TCD_CTB_CONCEPTOCTACTE", "CT"}}},
        {"the concept row's reference",
         Clase::Texto,
         "Comisiones bancarias",
         [=](R& r) { concepto(r).referencia = "Comisiones"; },
         {"IEBANCOSCTACTE.DEU_DIVISMOVIMIENTO"}},
        {"the concept row's bank voucher",
         Clase::Codigo,
         "MBNDBAN",
         [=](R& r) { concepto(r).banCodigo = "MBNCBAN"; },
         {"IECTBASIENTODET.ASD_BAN_CONCEPTOCTACTE"}},
        {"the concept row's bank key",
         Clase::Codigo,
         "555",
         [=](R& r) { concepto(r).banClave = "556"; },
         {"IECTBASIENTODET.ASD_BAN_CLAVEMOVIMIENTO"}},
        {"the concept row's bank division",
         Clase::Codigo,
         "00007",
         [=](R& r) { concepto(r).banDivision = "00008"; },
         {"IECTBASIENTODET.ASD_BAN_DIVISMOVIMIENTO"}},
        {"the concept row's bank detail",
         Clase::Texto,
         "Gastos de cuenta",
         [=](R& r) { concepto(r).banDetalle = "Gastos de la cuenta"; },
         {"IECTBASIENTODET.ASD_BAN_DETALLE"}},
        {"the concept row's bank date",
         Clase::Fecha,
         "2021-01-11",
         [=](R& r) { concepto(r).banFechaMovimiento = "20210109"; },
         {"IECTBASIENTODET.ASD_BAN_FECHAMOVIMIENTO"}},
        {"the concept row's bank due date",
         Clase::Fecha,
         "2021-01-12",
         [=](R& r) { concepto(r).banFechaVencimiento = "20210110"; },
         {"IECTBASIENTODET.ASD_BAN_FECHAVENCIMIENTO"}},
        {"the account row's number",
         Clase::Codigo,
         "5",
         [=](R& r) { cuenta(r).fila = 6; },
         {"IEBANCOSCTACTE.DEU_DIVISMOVIMIENTO", "IETERCEROSCOMIMP.TCD_GRUPOLINEA"}},
        {"the account",
         Clase::Codigo,
         "501020304",
         [=](R& r) { cuenta(r).cuenta = "101010202"; },
         {"IECTBASIENTODET.ASD_CUENTAFISICA", "IETERCEROSCOMIMP.TCD_CLAVEMOVIMIENTO"}},
        // A rate of 0 is a not-taxed row; another rate makes it taxed.
        {"the account row's VAT rate",
         Clase::Texto,
         "0",
         [=](R& r) { cuenta(r).porcentaje = "10.5"; },
         {"IECTBASIENTODET.ASD_CLAVELOGICAMODELO", "IETERCEROSCOMIMP.TCD_GRAVADO",
          "IETERCEROSCOMIMP.TCD_PORCIVA"}},
        {"the account row's side",
         Clase::Opcion,
         "H",
         [=](R& r) { cuenta(r).dh = "D"; },
         {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_CLAVELOGICAMODELO", "IECTBASIENTODET.ASD_COLUMNA",
          "IECTBASIENTODET.ASD_CUENTAFISICA", "IECTBASIENTODET.ASD_NROIMPUTACION",
          "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
        {"the account row's amount",
         Clase::Importe,
         "1050.35",
         [=](R& r) { cuenta(r).monto = pesos("1055.37"); },
         {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
        {"the account row's signed amount",
         Clase::Importe,
         "-1051.45",
         [=](R& r) { cuenta(r).montoConLado = pesos("-1056.47"); },
         {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IEBANCOSCTACTE.DEU_IMPORTEMONEDA",
          "IETERCEROSCOMIMP.TCD_TOTALLOCAL", "IETERCEROSCOMIMP.TCD_TOTALMONEDA"},
         {{"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "-1056.47"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "-240.1068"},
          {"IETERCEROSCOMIMP.TCD_TOTALLOCAL", "-1056.47"},
          {"IETERCEROSCOMIMP.TCD_TOTALMONEDA", "-1056.47"},
          {"IETERCEROSCOMIMP.TCD_CTB_TIPOCONCTACTE", "CB"},
          {"IETERCEROSCOMIMP.TCD_CTB_CONCEPTOCTACTE", "CB"}}},
        {"the account row's reference",
         Clase::Texto,
         "Gastos bancarios",
         [=](R& r) { cuenta(r).referencia = "Gastos"; },
         {"IEBANCOSCTACTE.DEU_DIVISMOVIMIENTO"}},
        // By rows the rows replace the concepts' component and the total is written only without a
        // breakdown: those two components reach nothing here.
        {"the breakdown",
         Clase::Opcion,
         "3",
         [](R& r) { r.ctaCteBancaria.desglose = bv::desglose::Impositivo; },
         {"IEBANCOSCTACTE.*", "IEBANCOSCTACTE.DEU_DIVISMOVIMIENTO", "IEBANCOSCTACTE.DEU_IMPORTELOCAL",
          "IEBANCOSCTACTE.DEU_IMPORTEMONEDA"}},
        {"the concepts' component",
         Clase::Importe,
         "1300.05",
         [](R& r) { r.ctaCteBancaria.componentes.conceptos = pesos("1301.06"); },
         {}},
        {"the VAT component",
         Clase::Importe,
         "1310.15",
         [](R& r) { r.ctaCteBancaria.componentes.iva = pesos("1311.16"); },
         {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IEBANCOSCTACTE.DEU_IMPORTEMONEDA"}},
        {"the added VAT component",
         Clase::Importe,
         "1320.25",
         [](R& r) { r.ctaCteBancaria.componentes.ivaAcrecentado = pesos("1321.26"); },
         {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IEBANCOSCTACTE.DEU_IMPORTEMONEDA"}},
        {"the VAT perception component",
         Clase::Importe,
         "1330.35",
         [](R& r) { r.ctaCteBancaria.componentes.percepcionIva = pesos("1331.36"); },
         {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IEBANCOSCTACTE.DEU_IMPORTEMONEDA"}},
        {"the gross income component",
         Clase::Importe,
         "1340.45",
         [](R& r) { r.ctaCteBancaria.componentes.percepcionIngresosBrutos = pesos("1341.46"); },
         {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IEBANCOSCTACTE.DEU_IMPORTEMONEDA"}},
        {"the other taxes component",
         Clase::Importe,
         "1350.55",
         [](R& r) { r.ctaCteBancaria.componentes.impuestos = pesos("1351.56"); },
         {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IEBANCOSCTACTE.DEU_IMPORTEMONEDA"}},
        {"the total component",
         Clase::Importe,
         "1360.65",
         [](R& r) { r.ctaCteBancaria.componentes.total = pesos("1361.66"); },
         {}},
        {"the bank lines' rate",
         Clase::Cambio,
         "4.40",
         [](R& r) { r.ctaCteBancaria.cambio = pesos("4.45"); },
         {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA"},
         // Each bank line's pesos at 4.45: the two rows, then the VAT, added VAT, perceptions and taxes.
         {{"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "269.9438"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "-236.2809"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "294.4157"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "296.6854"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "298.9551"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "301.2247"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "303.4944"}}},
        {"the account in a foreign currency",
         Clase::Opcion,
         "1",
         [](R& r) { r.ctaCteBancaria.extranjera = false; },
         {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA"},
         // An account in pesos keeps each line's pesos as its currency amount.
         {{"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "1201.25"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "-1051.45"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "1310.15"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "1320.25"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "1330.35"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "1340.45"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "1350.55"}}},
        {"the bank lines' letter",
         Clase::Codigo,
         "M",
         [](R& r) { r.ctaCteBancaria.letra = "E"; },
         {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO"}},
        {"the bank lines' point of sale",
         Clase::Codigo,
         "00017",
         [](R& r) { r.ctaCteBancaria.puntoVenta = "00018"; },
         {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO"}},
        {"the bank lines' number",
         Clase::Codigo,
         "5577",
         [](R& r) { r.ctaCteBancaria.numero = "5578"; },
         {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO"}},
        // The bank movement as the form gives it; the save puts its branch and its document's number.
        {"the movement's bank",
         Clase::Codigo,
         "11",
         [](R& r) { r.ctaCteBancaria.movimiento.banco = Value("7"); },
         {"IEBANCOSCTACTE.DEU_CODIGOBANCO"}},
        {"the movement's account",
         Clase::Codigo,
         "U$S 99",
         [](R& r) { r.ctaCteBancaria.movimiento.cuenta = Value("5530/08"); },
         {"IEBANCOSCTACTE.DEU_CODIGOCTACTE"}},
        {"the movement's date",
         Clase::Fecha,
         "2021-01-13",
         [](R& r) { r.ctaCteBancaria.movimiento.fechaMovimiento = "10/01/2021"; },
         {"IEBANCOSCTACTE.DEU_FECHAMOVIMIENTO"}},
        {"the movement's due date",
         Clase::Fecha,
         "2021-02-14",
         [](R& r) { r.ctaCteBancaria.movimiento.fechaVencimiento = "15/02/2021"; },
         {"IEBANCOSCTACTE.DEU_FECHAVENCIMIENTO"}},
        {"the movement's type",
         Clase::Codigo,
         "MB",
         [](R& r) { r.ctaCteBancaria.movimiento.tipo = "MC"; },
         {"IEBANCOSCTACTE.DEU_TIPOCONCTACTE"}},
        {"the movement's code",
         Clase::Codigo,
         "NDBAN",
         [](R& r) { r.ctaCteBancaria.movimiento.codigo = "NDBAC"; },
         {"IEBANCOSCTACTE.DEU_CONCEPTOCTACTE"}},
        {"the movement's class",
         Clase::Opcion,
         "1",
         [](R& r) { r.ctaCteBancaria.movimiento.claseMov = "3"; },
         {"IEBANCOSCTACTE.DEU_CLASEMOV"}},
        {"the movement's side",
         Clase::Opcion,
         "H",
         [](R& r) { r.ctaCteBancaria.movimiento.lado = "D"; },
         {"IEBANCOSCTACTE.DEU_AFECTACION"}},
        {"the movement's currency",
         Clase::Codigo,
         "22",
         [](R& r) { r.ctaCteBancaria.movimiento.moneda = "23"; },
         {"IEBANCOSCTACTE.DEU_CODIGOMONEDA"}},
        {"the movement's rate",
         Clase::Cambio,
         "4.60",
         [](R& r) { r.ctaCteBancaria.movimiento.cambio = "4.65"; },
         {"IEBANCOSCTACTE.DEU_CAMBIOMONEDA"}},
        {"the movement's detail",
         Clase::Texto,
         "Comisiones del banco",
         [](R& r) { r.ctaCteBancaria.movimiento.detalle = "Comisiones del mes"; },
         {"IEBANCOSCTACTE.DEU_DETALLE"}},
        {"the movement's carátula",
         Clase::Codigo,
         "41",
         [](R& r) { r.ctaCteBancaria.movimiento.caratula = 47; },
         {"IEBANCOSCTACTE.DEU_CAR_CARATULA"}},
        {"the movement's value line",
         Clase::Codigo,
         "42",
         [](R& r) { r.ctaCteBancaria.movimiento.nroLinea = 48; },
         {"IEBANCOSCTACTE.DEU_CAR_NROLINEA"}},
        {"the movement's value class",
         Clase::Codigo,
         "43",
         [](R& r) { r.ctaCteBancaria.movimiento.claseValor = "49"; },
         {"IEBANCOSCTACTE.DEU_CLASEVALOR"}},
        {"the movement's document class",
         Clase::Codigo,
         "44",
         [](R& r) { r.ctaCteBancaria.movimiento.claseDoc = "58"; },
         {"IEBANCOSCTACTE.DEU_CLASEDOC"}},
        {"the movement's document origin",
         Clase::Codigo,
         "45",
         [](R& r) { r.ctaCteBancaria.movimiento.origenDoc = "59"; },
         {"IEBANCOSCTACTE.DEU_ORIGENDOC"}},
        {"the movement's value currency",
         Clase::Codigo,
         "46",
         [](R& r) { r.ctaCteBancaria.movimiento.monedaValor = "60"; },
         {"IEBANCOSCTACTE.DEU_CODIGOMONEDAVALOR"}},
        // Declared in a VAT month after the emission's, the entry is dated on that month's first day: the
        // emission date reaches nothing here (the header's position 10 is its stored copy).
        {"the entry's emission date",
         Clase::Fecha,
         "2021-01-18",
         [](R& r) { r.asiento.fechaEmision = "19/01/2021"; },
         {}},
        {"the entry's VAT month",
         Clase::Codigo,
         "202102",
         [](R& r) { r.asiento.periodoIva = "202106"; },
         {"IECTBASIENTO.ASE_ANIOMESIVA", "IECTBASIENTO.ASE_FECHA"}},
        {"the entry's VAT",
         Clase::Importe,
         "1410.15",
         [](R& r) { r.asiento.impuestos[0].second = pesos("1411.16"); },
         {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"},
         // The VAT's line and, 1.01 short, the first line of the credit side (the account row's); the
         // balancing adds to the pesos only, the second amount stays the line's own; the entry's amount is
         // the debit side's.
         {{"IECTBASIENTODET.ASD_TOTAL", "1411.16"},
          {"IECTBASIENTODET.ASD_TOTAL", "1051.36"},
          {"IECTBASIENTODET.ASD_TOTALMONEDA", "1411.16"},
          {"IECTBASIENTODET.ASD_TOTALMONEDA", "1050.35"},
          {"IECTBASIENTO.ASE_IMPORTE", "5461.91"}}},
        {"the entry's VAT perception",
         Clase::Importe,
         "1420.25",
         [](R& r) { r.asiento.impuestos[1].second = pesos("1421.26"); },
         {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
        {"the entry's gross income",
         Clase::Importe,
         "1430.35",
         [](R& r) { r.asiento.impuestos[2].second = pesos("1431.36"); },
         {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
        {"the entry's total",
         Clase::Importe,
         "4410.55",
         [](R& r) { r.asiento.total = pesos("4411.56"); },
         {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"},
         // The total's line and, 1.01 short, the first line of the debit side (the concept row's).
         {{"IECTBASIENTODET.ASD_TOTAL", "4411.56"},
          {"IECTBASIENTODET.ASD_TOTAL", "1201.16"},
          {"IECTBASIENTODET.ASD_TOTALMONEDA", "4411.56"},
          {"IECTBASIENTODET.ASD_TOTALMONEDA", "1200.15"},
          {"IECTBASIENTO.ASE_IMPORTE", "5461.91"}}},
        {"the total's side",
         Clase::Opcion,
         "H",
         [](R& r) { r.asiento.columnaTotal = "D"; },
         {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_CLAVELOGICAMODELO", "IECTBASIENTODET.ASD_COLUMNA",
          "IECTBASIENTODET.ASD_CUENTAFISICA", "IECTBASIENTODET.ASD_NROIMPUTACION",
          "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
        // The counter line's ledger account is the bank account's, found by bank and account.
        {"the entry's bank",
         Clase::Codigo,
         "7",
         [](R& r) { r.asiento.banco = 11; },
         {"IECTBASIENTODET.ASD_CUENTAFISICA"}},
        {"the entry's bank account",
         Clase::Codigo,
         "4417/21",
         [](R& r) { r.asiento.cuentaBanco = "5530/08"; },
         {"IECTBASIENTODET.ASD_CUENTAFISICA"}},
        // The branch's entries are in pesos: the entry's currency and rate reach no line.
        {"the entry's currency", Clase::Codigo, "92", [](R& r) { r.asiento.moneda = 93; }, {}},
        {"the entry's rate", Clase::Cambio, "4.80", [](R& r) { r.asiento.cambio = pesos("4.85"); }, {}},
        // The lines are the voucher's branch's whatever the entry's header says.
        {"the entry's branch",
         Clase::Codigo,
         "1",
         [](R& r) { r.asiento.cabecera.ASE_SUCURSAL = 2; },
         {"IECTBASIENTO.ASE_SUCURSAL"}},
        {"the entry's imputation",
         Clase::Codigo,
         "88",
         [](R& r) { r.asiento.cabecera.ASE_NROIMPUTACION = 89; },
         {"IECTBASIENTO.ASE_NROIMPUTACION"}},
        {"the entry's entity type",
         Clase::Codigo,
         "4",
         [](R& r) { r.asiento.cabecera.ASE_TIPOENTIDAD = 24; },
         {"IECTBASIENTO.ASE_TIPOENTIDAD"}},
        {"the entry's entity",
         Clase::Codigo,
         "19",
         [](R& r) { r.asiento.cabecera.ASE_CODIGOENTIDAD = "25"; },
         {"IECTBASIENTO.ASE_CODIGOENTIDAD"}},
        {"the entry's voucher type",
         Clase::Codigo,
         "MV",
         [](R& r) { r.asiento.cabecera.ASE_TIPOCONCTACTE = "MD"; },
         {"IECTBASIENTO.ASE_TIPOCONCTACTE"}},
        {"the entry's voucher code",
         Clase::Codigo,
         "NDBAV",
         [](R& r) { r.asiento.cabecera.ASE_CONCEPTOCTACTE = "NDBAD"; },
         {"IECTBASIENTO.ASE_CONCEPTOCTACTE"}},
        {"the entry's document",
         Clase::Codigo,
         "BANCO",
         [](R& r) { r.asiento.cabecera.ASE_DOCCONTABLE = "BANC2"; },
         {"IECTBASIENTO.ASE_DOCCONTABLE"}},
        {"the entry's reference",
         Clase::Texto,
         "COMPR. BANC.-MB: NDBAN-A-12-5566-Banco Galicia-4417/21",
         [](R& r) { r.asiento.cabecera.ASE_REFERENCIA = "COMPR. BANC. DE ENERO"; },
         {"IECTBASIENTO.ASE_REFERENCIA"}},
        {"the entry's type",
         Clase::Opcion,
         "1",
         [](R& r) { r.asiento.cabecera.ASE_TIPOASIENTO = 2; },
         {"IECTBASIENTO.ASE_TIPOASIENTO"}},
        {"the entry's load date",
         Clase::Fecha,
         "2021-01-15",
         [](R& r) { r.asiento.cabecera.ASE_FECHACARGA = db::DateTime::date(2021, 1, 16); },
         {"IECTBASIENTO.ASE_FECHACARGA"}},
        {"the entry's movement class",
         Clase::Opcion,
         "1",
         [](R& r) { r.asiento.cabecera.ASE_CLASEMOV = 3; },
         {"IECTBASIENTO.ASE_CLASEMOV"}},
        {"the entry's VAT voucher",
         Clase::Texto,
         "A-12-5566",
         [](R& r) { r.asiento.cabecera.ASE_IVACOMPROBANTE = "A-12-5567"; },
         {"IECTBASIENTO.ASE_IVACOMPROBANTE"}},
        {"the entry's VAT name",
         Clase::Texto,
         "Banco Galicia S.A.",
         [](R& r) { r.asiento.cabecera.ASE_IVARAZONSOCIAL = "Banco de Galicia S.A."; },
         {"IECTBASIENTO.ASE_IVARAZONSOCIAL"}},
        {"the entry's VAT tax id",
         Clase::Codigo,
         "30500001751",
         [](R& r) { r.asiento.cabecera.ASE_IVACUIT = "30500001777"; },
         {"IECTBASIENTO.ASE_IVACUIT"}},
        // What the save puts in the entry's header and the register's lines over what the record brings.
        {"the entry's own number",
         Clase::Codigo,
         "905",
         [](R& r) { r.asiento.cabecera.ASE_NUMEROASIENTOINT = 906; },
         {}},
        {"the entry's own date",
         Clase::Fecha,
         "2021-01-05",
         [](R& r) { r.asiento.cabecera.ASE_FECHA = db::DateTime::date(2021, 1, 6); },
         {}},
        {"the entry's own key",
         Clase::Codigo,
         "000010000000905",
         [](R& r) { r.asiento.cabecera.ASE_CLAVEMOVIMIENTO = "000010000000906"; },
         {}},
        {"the entry's own VAT month",
         Clase::Codigo,
         "202108",
         [](R& r) { r.asiento.cabecera.ASE_ANIOMESIVA = "202109"; },
         {}},
        {"the register's own branch",
         Clase::Codigo,
         "71",
         [](R& r) { r.retenciones.linea.SUCURSAL = Value("72"); },
         {}},
        {"the register's own certificate",
         Clase::Codigo,
         "73",
         [](R& r) { r.retenciones.linea.IDCERTIFICADO = Value("74"); },
         {}},
        {"the register's own voucher key",
         Clase::Codigo,
         "000010000000907",
         [](R& r) { r.retenciones.linea.CLAVEMOVIMIENTO = Value("000010000000908"); },
         {}},
        {"the register's own due date",
         Clase::Fecha,
         "2021-01-04",
         [](R& r) { r.retenciones.linea.FECHAVENCIMIENTO = Value("03/01/2021"); },
         {}},
        {"the register's own rate",
         Clase::Cambio,
         "31.50",
         [](R& r) { r.retenciones.linea.TASA = Value("31.60"); },
         {}},
        {"the register's own amount",
         Clase::Importe,
         "1570.75",
         [](R& r) { r.retenciones.linea.TOTALRETENCION = Value("1571.76"); },
         {}},
        {"the VAT perception",
         Clase::Importe,
         "1510.15",
         [](R& r) { r.retenciones.percepcionIva = pesos("1511.16"); },
         {"IETIPOSENTRETEN.PRR_TASA", "IETIPOSENTRETEN.PRR_TOTALRETENCION"},
         // The rate is the perception over the base, in hundredths; the VAT perception's regime 3337.
         {{"IETIPOSENTRETEN.PRR_TOTALRETENCION", "1511.16"},
          {"IETIPOSENTRETEN.PRR_TASA", "98.7460"},
          {"IETIPOSENTRETEN.PRR_BASERETENCION", "1530.35"},
          {"IETIPOSENTRETEN.PRR_CODCOMRETENCION", "C3337"}}},
        {"the gross income perception",
         Clase::Importe,
         "1520.25",
         [](R& r) { r.retenciones.ingresosBrutos = pesos("1521.26"); },
         {"IETIPOSENTRETEN.PRR_TASA", "IETIPOSENTRETEN.PRR_TOTALRETENCION"},
         {{"IETIPOSENTRETEN.PRR_TOTALRETENCION", "1521.26"},
          {"IETIPOSENTRETEN.PRR_TASA", "99.4060"},
          {"IETIPOSENTRETEN.PRR_BASERETENCION", "1530.35"},
          {"IETIPOSENTRETEN.PRR_CODCOMRETENCION", "C3895"}}},
        {"the perceptions' base",
         Clase::Importe,
         "1530.35",
         [](R& r) { r.retenciones.subtotal = pesos("1531.36"); },
         {"IETIPOSENTRETEN.PRR_BASERETENCION", "IETIPOSENTRETEN.PRR_TASA"},
         {{"IETIPOSENTRETEN.PRR_BASERETENCION", "1531.36"},
          {"IETIPOSENTRETEN.PRR_BASERETENCION", "1531.36"},
          {"IETIPOSENTRETEN.PRR_TASA", "98.6150"},
          {"IETIPOSENTRETEN.PRR_TASA", "99.2745"}}},
        {"the perceptions' initial",
         Clase::Opcion,
         "C",
         [](R& r) { r.retenciones.inicial = "E"; },
         {"IETIPOSENTRETEN.PRR_CODCOMRETENCION"}},
        {"the perceptions' due date",
         Clase::Fecha,
         "2021-02-16",
         [](R& r) { r.retenciones.vencimiento = "17/02/2021"; },
         {"IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
        {"the register's account UEN",
         Clase::Codigo,
         "51",
         [](R& r) { r.retenciones.linea.CODIGOUEN = Value("61"); },
         {"IETIPOSENTRETEN.PRR_CODIGOUEN"}},
        {"the register's account",
         Clase::Codigo,
         "52",
         [](R& r) { r.retenciones.linea.CODIGOMAE = Value("62"); },
         {"IETIPOSENTRETEN.PRR_CODIGOMAE"}},
        {"the register's month",
         Clase::Codigo,
         "202105",
         [](R& r) { r.retenciones.linea.ANIOMES = Value("202107"); },
         {"IETIPOSENTRETEN.PRR_ANIOMES"}},
        {"the register's origin",
         Clase::Codigo,
         "CB",
         [](R& r) { r.retenciones.linea.TIPCOMRETENCION = Value("CX"); },
         {"IETIPOSENTRETEN.PRR_TIPCOMRETENCION"}},
        {"the register's minimum",
         Clase::Importe,
         "1540.45",
         [](R& r) { r.retenciones.linea.MINIMONOIMPONIBLE = Value("1541.46"); },
         {"IETIPOSENTRETEN.PRR_MINIMONOIMPONIBLE"}},
        {"the register's accumulated",
         Clase::Importe,
         "1550.55",
         [](R& r) { r.retenciones.linea.IMPORTEACUMULADO = Value("1551.56"); },
         {"IETIPOSENTRETEN.PRR_IMPORTEACUMULADO"}},
        {"the register's withheld before",
         Clase::Importe,
         "1560.65",
         [](R& r) { r.retenciones.linea.RETENIDOANTERIOR = Value("1561.66"); },
         {"IETIPOSENTRETEN.PRR_RETENIDOANTERIOR"}},
        {"the register's concept",
         Clase::Codigo,
         "53",
         [](R& r) { r.retenciones.linea.CONCEPTO = Value("63"); },
         {"IETIPOSENTRETEN.PRR_CONCEPTO"}},
        {"the register's voucher type",
         Clase::Codigo,
         "MR",
         [](R& r) { r.retenciones.linea.TIPOCONCTACTE = Value("MS"); },
         {"IETIPOSENTRETEN.PRR_TIPOCONCTACTE"}},
        {"the register's voucher code",
         Clase::Codigo,
         "NDBAR",
         [](R& r) { r.retenciones.linea.CONCEPTOCTACTE = Value("NDBAS"); },
         {"IETIPOSENTRETEN.PRR_CONCEPTOCTACTE"}},
        {"the register's imputation branch",
         Clase::Codigo,
         "54",
         [](R& r) { r.retenciones.linea.SUCURSALIMPUTACION = Value("64"); },
         {"IETIPOSENTRETEN.PRR_SUCURSALIMPUTACION"}},
        {"the register's imputation",
         Clase::Codigo,
         "55",
         [](R& r) { r.retenciones.linea.NROIMPUTACION = Value("65"); },
         {"IETIPOSENTRETEN.PRR_NROIMPUTACION"}},
        {"the register's carátula",
         Clase::Codigo,
         "56",
         [](R& r) { r.retenciones.linea.CARATULA = Value("66"); },
         {"IETIPOSENTRETEN.PRR_CARATULA"}},
        {"the certificate's date",
         Clase::Fecha,
         "2021-01-17",
         [](R& r) { r.retenciones.linea.FECHACERTIFICADO = Value("08/01/2021"); },
         {"IETIPOSENTRETEN.PRR_FECHACERTIFICADO"}},
        {"the certificate's name",
         Clase::Texto,
         "11-Banco Galicia-4417/21-Galicia Cta. Cte.",
         [](R& r) { r.retenciones.linea.RAZONCERTIFICADO = Value("11-Banco Galicia"); },
         {"IETIPOSENTRETEN.PRR_RAZONCERTIFICADO"}},
        {"the certificate's address",
         Clase::Texto,
         "Av. Corrientes 1234 () ",
         [](R& r) { r.retenciones.linea.DOMICILIOCERTIFICADO = Value("Av. Corrientes 1240 () "); },
         {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
        {"the certificate's tax id",
         Clase::Codigo,
         "30500001769",
         [](R& r) { r.retenciones.linea.CUITCERTIFICADO = Value("30500001785"); },
         {"IETIPOSENTRETEN.PRR_CUITCERTIFICADO"}},
        {"the register's legend",
         Clase::Texto,
         "Percepciones bancarias",
         [](R& r) { r.retenciones.linea.LEYENDA = Value("Percepciones"); },
         {"IETIPOSENTRETEN.PRR_LEYENDA"}},
        {"the register's UEN",
         Clase::Codigo,
         "57",
         [](R& r) { r.retenciones.linea.UEN = Value("67"); },
         {"IETIPOSENTRETEN.TRA_SUCURSAL"}},
        {"the register's postal code",
         Clase::Codigo,
         "1047",
         [](R& r) { r.retenciones.linea.CODIGOPOSTAL = Value(std::int32_t{1049}); },
         {"IETIPOSENTRETEN.PRR_CODIGOPOSTAL"}},
        {"the register's reference",
         Clase::Texto,
         "Percepciones de enero",
         [](R& r) { r.retenciones.linea.REFERENCIA = Value("Percepciones de febrero"); },
         {"IETIPOSENTRETEN.PRR_REFERENCIA"}},
        {"the audit's voucher code",
         Clase::Codigo,
         "MB.NDBAN",
         [](R& r) { r.auditoriaCodigo = "MB.NCBAN"; },
         {"AUDITORIA.AUD_INFORMACION"}},
        {"the audit's voucher",
         Clase::Texto,
         "A 12 5566",
         [](R& r) { r.auditoriaComprobante = "A 12 5567"; },
         {"AUDITORIA.AUD_INFORMACION"}},
    };
    // Joins both parts in one table, so header and remaining fields are checked against the same
    // saved record.
    tabla.insert(tabla.end(), campos.begin(), campos.end());
    // The lambda states its return type because a deduced one would drop the reference and try to
    // copy the connection. It receives the record already changed and only saves it; the reading
    // and the comparison are left to VerificarMapeo.
    prueba::VerificarMapeo<R>(Registro(), tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
