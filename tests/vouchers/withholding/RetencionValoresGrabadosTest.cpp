// What a new withholding voucher saved from its record stores, on both engines: the header's CAE
// columns on paper and on an electronic book, the entry number, the lines of the items that have one,
// the one current-account instalment (absolute, in its currency), and the register line: its
// certificate, month, due date, movement key and the regime and type the primary operation gives by
// the producers' registry.
#include "tests/support/FilasContables.h"
#include "tests/support/ValoresGrabados.h"
#include "tests/vouchers/withholding/RetencionesCampos.h"
#include "vouchers/withholding/posting/GrabarRetencion.h"

namespace {

using namespace retenciones;
namespace retencion = vouchers::withholding;

// Saves withholding records and checks single stored values by query. SetUp prepares the company
// and the session; registro() gives a small consistent voucher that a test adjusts; grabar adds
// what the session holds and saves it; EsperarValores then runs labelled queries against the same
// connection. Unlike a run that starts a new company per save, several vouchers of one test
// accumulate here. Tests that loop therefore give each voucher its own number, and either filter
// their queries by it or empty the tables they read between saves.
class RetencionValoresGrabados : public RetencionesCampos {
  protected:
    void SetUp() override {
        RetencionesCampos::SetUp();
        // The base SetUp may have skipped the test, which does not by itself leave this function.
        // Returning here keeps the inserts from running on an engine that is not ready.
        if (IsSkipped()) return;
        altaCompra();
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        // A save takes the value after the stored one, so the first entry number is expected to be
        // 501. Both counters start alike; the paper voucher's test moves the certificate's to tell
        // them apart.
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        s().GLO_CodigoUEN = 1;
        // Reaches the voucher through grabar and is read back as the movement class of the
        // instalment and of the journal entry.
        s().GLO_ClaseMovimiento = 210;
        s().GLO_CodigoCtaCteComprobante = 1;
        s().GLO_DenominacionComprobante = "Ret. IIBB";
        s().GLO_DocContable = "";
        s().GLO_TipoTalonario = 0;
    }

    // The purchase "RI"/"I129" A 0001-00000042 of account 1-100 dated 05/03/2024, due 05/04/2024: 20
    // in dollars at 4, on "H", two items of 10 and a fresh last row without an item.
    static retencion::RetencionAGrabar registro(std::int32_t numero = 42) {
        retencion::RetencionAGrabar r;
        r.modo = "A";
        // The number is a parameter because it is the part of the key that lets one test save
        // several vouchers in the same company. The fields are set by position: type, code,
        // letter, point of sale, number, UEN, account, date.
        r.clave = {"RI", "I129", "A", 1, numero, 1, 100, db::DateTime::date(2024, 3, 5)};
        r.denominacion = "Ret. IIBB";
        r.nombre = "Cuenta 100";
        r.cuenta.calle = Value("Córdoba");
        r.compraVenta = "C";
        // The figures agree with one another: 2 percent of the base of 1000 is 20, the two items
        // of 10 add up to 20, and at a rate of 4 the total is 5 in the voucher's currency.
        r.total = "20";
        r.agrupacion = 1;
        r.cotizacion = "4";
        r.descripcion = "Retención IIBB marzo";
        retencion::ContribuyenteAGrabar& c = r.contribuyente;
        c.uen = "1";
        c.cuenta = "100";
        c.razonSocial = "Cuenta 100";
        c.calle = "Córdoba";
        // The number and its text are equal here, so these tests do not show which of the two a
        // column takes.
        c.numero = c.numeroTexto = "840";
        c.dniCuit = "30712345671";
        r.baseImponible = "1000";
        r.tasa = "2";
        r.moneda = r.monedaCabeza = 2;
        r.fecha = "05/03/2024";
        r.vencimiento = "05/04/2024";
        r.letra = "A";
        r.sucursal = r.sucursalValor = "1";
        r.codigo = "I129";
        // The typed number follows the key's. A test that changes the code in the key likewise
        // sets r.codigo with it, so that key and typed text stay in step.
        r.numero = std::to_string(numero);
        r.debeHaber = "H";
        // The third row has item 0 and stands for a blank last row. It should leave nothing
        // behind: the line count expected after a save is 2. The first two each carry a base of
        // 500 at 2 percent, which gives their amount of 10.
        r.renglones = {{1, 5, 500, 2, 10, "H", ""}, {2, 6, 500, 2, 10, "H", ""}, {3, 0, 0, 0, 0, "", ""}};
        return r;
    }

    // The save of `r` with the voucher code, book and CAE the session holds, as the form fills them once.
    void grabar(retencion::RetencionAGrabar r) {
        // Talonario type 3 is the electronic book; SetUp leaves 0, a paper one. The flag is worked
        // out from the session on each save, so setting it in the record has no effect.
        r.electronico = s().GLO_TipoTalonario == 3;
        // From here on, session values replace the record's. A test that needs a CAE, a
        // sub-journal or an accounting document must set it on s() before calling grabar. The
        // record is taken by value, so the caller's own stays unchanged.
        r.cae = s().GLO_CAEComprobante;
        r.vencimientoCae = s().GLO_VencimientoCAE;
        r.compraVentaCodigo = s().GLO_CompraVenta;
        r.subdiarioIva = s().GLO_SubdiarioIva;
        r.docContable = s().GLO_DocContable;
        r.claseMovimiento = s().GLO_ClaseMovimiento;
        r.denominacionCodigo = s().GLO_DenominacionComprobante;
        retencion::NumerosRetencion n;
        // A failed save prints the session's error text. ASSERT_TRUE leaves this helper only, so
        // the queries of the calling test still run afterwards and may add failures of their own;
        // the first one reported is the cause.
        ASSERT_TRUE(retencion::GrabarRetencion(s(), r, n)) << s().Err.Description;
    }
};
// Supplies the engine parameter to every TEST_P of this fixture; without an instantiation they
// would not run.
ORV_ON_BOTH_ENGINES(RetencionValoresGrabados);

// A paper voucher whose taxpayer, reference voucher and numbers all differ from the account's and from
// one another (the certificate counter at 700, the entry's at 500): each lands in its own column.
TEST_P(RetencionValoresGrabados, APaperVoucherStoresItsHeaderLinesInstalmentAndRegisterLine) {
    // Moves the certificate counter away from the entry's. The certificate is then expected as 701
    // and the entry as 501, so taking a number from the wrong counter shows up.
    admin->execute(
        "UPDATE IESUCURSALESNUM SET SUN_VALOR = 700 WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'");
    retencion::RetencionAGrabar r = registro();
    // Bound by reference, so the changes below land in r. They have to come before grabar, which
    // works on a copy made at the call.
    retencion::ContribuyenteAGrabar& c = r.contribuyente;
    // The account is 1-100 and the taxpayer 2-300: a taxpayer column filled from the account would
    // read 1 or 100.
    c.uen = "2";
    c.cuenta = "300";
    c.razonSocial = "Agro del Sur SA";
    c.bloque = "B";
    c.piso = "3";
    c.depto = "D";
    c.codigoPostal = 2000;
    c.identificacion = 80;
    c.condicionIva = 1;
    r.tipoReferencia = "DA";
    r.codigoReferencia = "FV";
    r.letraReferencia = "B";
    r.sucursalReferencia = "4";
    r.numeroReferencia = "77";
    r.fechaReferencia = "01/03/2024";
    r.producto = "SOJA";
    r.observaciones = "Marzo";
    grabar(r);
    // Each entry is a label, a query for one value and the text expected. The queries have no
    // filter on the voucher, as this is the single one saved. The movement key joins fixed-width
    // parts: "RI", "I129" padded with a space to 5, "A", 0001, 00000042, 01, 000100 and 20240305,
    // which is 2 + 5 + 1 + 4 + 8 + 2 + 6 + 8 = 36 characters. The account takes six digits in it.
    prueba::EsperarValores(
        *admin,
        {
            {"the account's name", "SELECT REC_RAZONSOCIALMAE FROM RETENCIONESCABEZA", "Cuenta 100"},
            {"the product", "SELECT REC_PRODUCTO FROM RETENCIONESCABEZA", "SOJA"},
            {"the total", "SELECT REC_IMPORTETOTAL FROM RETENCIONESCABEZA", "20"},
            {"the grouping", "SELECT REC_CODIGOAGP FROM RETENCIONESCABEZA", "1"},
            {"the header's rate", "SELECT REC_CAMBIO FROM RETENCIONESCABEZA", "4"},
            {"the observations", "SELECT REC_DETALLE FROM RETENCIONESCABEZA", "Marzo"},
            {"the taxpayer's UEN", "SELECT REC_CONTRIBUYENTEUEN FROM RETENCIONESCABEZA", "2"},
            {"the taxpayer's account", "SELECT REC_CONTRIBUYENTECODIGO FROM RETENCIONESCABEZA", "300"},
            {"the taxpayer's name", "SELECT REC_CONTRIBUYENTERAZONSOCIAL FROM RETENCIONESCABEZA",
             "Agro del Sur SA"},
            {"the taxpayer's street", "SELECT REC_CONTRIBUYENTECALLE FROM RETENCIONESCABEZA", "Córdoba"},
            {"the taxpayer's number", "SELECT REC_CONTRIBUYENTENUMERO FROM RETENCIONESCABEZA", "840"},
            {"the taxpayer's block", "SELECT REC_CONTRIBUYENTEBLOQUE FROM RETENCIONESCABEZA", "B"},
            {"the taxpayer's floor", "SELECT REC_CONTRIBUYENTEPISO FROM RETENCIONESCABEZA", "3"},
            {"the taxpayer's flat", "SELECT REC_CONTRIBUYENTEDEPTO FROM RETENCIONESCABEZA", "D"},
            {"the taxpayer's postal code", "SELECT REC_CONTRIBUYENTEPOSTAL FROM RETENCIONESCABEZA", "2000"},
            {"the taxpayer's identification", "SELECT REC_CONTRIBUYENTEIDENTIFICACIO FROM RETENCIONESCABEZA",
             "80"},
            {"the taxpayer's CUIT", "SELECT REC_CONTRIBUYENTEDNICUIT FROM RETENCIONESCABEZA", "30712345671"},
            {"the taxpayer's VAT", "SELECT REC_CONTRIBUYENTESITUACIONIVA FROM RETENCIONESCABEZA", "1"},
            {"the reference's type", "SELECT REC_COMPROBANTETIPO FROM RETENCIONESCABEZA", "DA"},
            {"the reference's code", "SELECT REC_COMPROBANTECODIGO FROM RETENCIONESCABEZA", "FV"},
            {"the reference's letter", "SELECT REC_COMPROBANTELETRA FROM RETENCIONESCABEZA", "B"},
            {"the reference's point of sale", "SELECT REC_COMPROBANTESUCURSAL FROM RETENCIONESCABEZA", "4"},
            {"the reference's number", "SELECT REC_COMPROBANTENUMERO FROM RETENCIONESCABEZA", "77"},
            {"the reference's date", "SELECT REC_COMPROBANTEFECHA FROM RETENCIONESCABEZA", "2024-03-01"},
            {"the taxable base", "SELECT REC_COMPROBANTEIMPORTE FROM RETENCIONESCABEZA", "1000"},
            {"the withholding rate", "SELECT REC_PORCENTAJERETENCION FROM RETENCIONESCABEZA", "2"},
            {"the number of the record", "SELECT REC_NUMEROCOMPROBANTE FROM RETENCIONESCABEZA", "42"},
            {"the entry numerator's next number", "SELECT REC_ASIENTO FROM RETENCIONESCABEZA", "501"},
            {"the entry's branch", "SELECT REC_SUCURSAL FROM RETENCIONESCABEZA", "1"},
            {"the currency", "SELECT REC_MONEDA FROM RETENCIONESCABEZA", "2"},
            {"on paper: an empty CAE", "SELECT COALESCE(REC_CAI, '') FROM RETENCIONESCABEZA", ""},
            {"on paper: the CAE due 01/01/1900", "SELECT REC_VENCIMIENTOCAI FROM RETENCIONESCABEZA",
             "1900-01-01"},
            {"a line per item, none for the row without one", "SELECT COUNT(*) FROM RETENCIONESRENGLON", "2"},
            {"the second item on line 2", "SELECT RER_ITEM FROM RETENCIONESRENGLON WHERE RER_RENGLON = 2",
             "6"},
            {"the account as the entity", "SELECT DEU_TIPOENTIDAD FROM IECTASCTES", "1"},
            {"the voucher code's current account", "SELECT DEU_CODIGOCTACTE FROM IECTASCTES", "1"},
            {"instalment 1", "SELECT DEU_CUOTA FROM IECTASCTES", "1"},
            {"the code's movement class", "SELECT DEU_CLASEMOV FROM IECTASCTES", "210"},
            {"the voucher's side", "SELECT DEU_AFECTACION FROM IECTASCTES", "H"},
            {"due on the due date", "SELECT DEU_FECHADEUDA FROM IECTASCTES", "2024-04-05"},
            {"the rate", "SELECT DEU_CAMBIO FROM IECTASCTES", "4"},
            {"in dollars: 20 / 4", "SELECT DEU_IMPORTEMONEDA FROM IECTASCTES", "5"},
            {"in pesos", "SELECT DEU_IMPORTELOCAL FROM IECTASCTES", "20"},
            {"the description as the detail", "SELECT DEU_DETALLE FROM IECTASCTES", "Retención IIBB marzo"},
            {"nothing paid", "SELECT DEU_IMPORTEPAGADO FROM IECTASCTES", "0"},
            {"not cancelled", "SELECT DEU_CANCELADA FROM IECTASCTES", "0"},
            {"no exchange difference", "SELECT DEU_DIFCAMBIO FROM IECTASCTES", "0"},
            {"no exchange difference amount", "SELECT DEU_IMPORTEDIFCAMBIO FROM IECTASCTES", "0"},
            {"the entry's branch as the movement's", "SELECT DEU_SUCURSAL FROM IECTASCTES", "1"},
            {"the certificate numerator's next number", "SELECT PRR_IDCERTIFICADO FROM IETIPOSENTRETEN",
             "701"},
            {"the certificate's name, the taxpayer's", "SELECT PRR_RAZONCERTIFICADO FROM IETIPOSENTRETEN",
             "Agro del Sur SA"},
            {"the certificate's CUIT", "SELECT PRR_CUITCERTIFICADO FROM IETIPOSENTRETEN", "30712345671"},
            {"the certificate's postal code", "SELECT PRR_CODIGOPOSTAL FROM IETIPOSENTRETEN", "2000"},
            {"the observations as the reference", "SELECT PRR_REFERENCIA FROM IETIPOSENTRETEN", "Marzo"},
            {"the base", "SELECT PRR_BASERETENCION FROM IETIPOSENTRETEN", "1000"},
            {"the rate", "SELECT PRR_TASA FROM IETIPOSENTRETEN", "2"},
            {"the amount", "SELECT PRR_TOTALRETENCION FROM IETIPOSENTRETEN", "20"},
            {"the certificate's branch", "SELECT PRR_SUCURSAL FROM IETIPOSENTRETEN", "1"},
            {"the voucher's month", "SELECT PRR_ANIOMES FROM IETIPOSENTRETEN", "202403"},
            {"not primary: the voucher's type", "SELECT PRR_TIPCOMRETENCION FROM IETIPOSENTRETEN", "RI"},
            {"any other voucher: the code as the regime", "SELECT PRR_CODCOMRETENCION FROM IETIPOSENTRETEN",
             "I129"},
            {"\"I129\" registers on its due date", "SELECT PRR_FECHAVENCIMIENTO FROM IETIPOSENTRETEN",
             "2024-04-05"},
            {"the movement key of 36 characters", "SELECT PRR_CLAVEMOVIMIENTO FROM IETIPOSENTRETEN",
             "RII129 A0001000000420100010020240305"},
            {"no income-tax category shown: 0", "SELECT PRR_CONCEPTO FROM IETIPOSENTRETEN", "0"},
            {"no non-taxable minimum", "SELECT PRR_MINIMONOIMPONIBLE FROM IETIPOSENTRETEN", "0"},
            {"one audit row", "SELECT COUNT(*) FROM AUDITORIA", "1"},
            {"the audit row's entry, not the certificate", "SELECT AUD_ASIENTO FROM AUDITORIA", "501"},
            {"the audit row's entry branch", "SELECT AUD_SUCURSAL FROM AUDITORIA", "1"},
        });
}

// The sign of the total and the side are independent. With -20 at a rate of 4 the instalment is
// expected as 20 in pesos and 5 in dollars, on the side the record names, while the register line
// still holds -20.
TEST_P(RetencionValoresGrabados, ANegativeTotalGoesAbsoluteIntoTheInstalment) {
    retencion::RetencionAGrabar r = registro();
    r.total = "-20";
    // Set by hand along with the sign: the save takes the side from this field, and the default
    // "H" would otherwise be stored.
    r.debeHaber = "D";
    grabar(r);
    prueba::EsperarValores(
        *admin,
        {
            {"the side given", "SELECT DEU_AFECTACION FROM IECTASCTES", "D"},
            {"in pesos, absolute", "SELECT DEU_IMPORTELOCAL FROM IECTASCTES", "20"},
            {"in dollars, absolute", "SELECT DEU_IMPORTEMONEDA FROM IECTASCTES", "5"},
            {"the register line keeps the sign", "SELECT PRR_TOTALRETENCION FROM IETIPOSENTRETEN", "-20"},
        });
}

// The register line's type and regime: a primary "RI" operation, an "R3" voucher and a "PI" voucher of
// code "I2459" take the regime of the producers' registry (registered, suspended, not registered; any
// other state keeps the code), the first two as "CB".
TEST_P(RetencionValoresGrabados, APrimaryOperationRegistersAsCBUnderTheRegimeOfTheRegistry) {
    // The first four fields are input to the record; tipoRegistro and regimen are the type and
    // regime the register line should then hold.
    struct Caso {
        const char *tipo, *codigo;
        bool primaria;
        std::int32_t registro;
        const char *tipoRegistro, *regimen;
    };
    // Goes up by one per case, because the vouchers stay in the company and several cases share
    // type and code.
    std::int32_t numero = 42;
    // For the primary "I129", state 1 keeps the code, 2 adds "S", 0 and 3 add "N", and 5 leaves it
    // alone. "R3" gets "CB" without the primary flag. "PI" with "I2459" switches to the regime
    // "I129" plus suffix but keeps its own type. The last case is the counter-example: the same
    // code "I2459" in state 2 under "RI", not primary, keeps both type and code.
    for (const Caso& c :
         {Caso{"RI", "I129", true, 1, "CB", "I129"}, Caso{"RI", "I129", true, 2, "CB", "I129S"},
          Caso{"RI", "I129", true, 0, "CB", "I129N"}, Caso{"RI", "I129", true, 3, "CB", "I129N"},
          Caso{"RI", "I129", true, 5, "CB", "I129"}, Caso{"R3", "I310", false, 1, "CB", "I310"},
          Caso{"R3", "I310", false, 2, "CB", "I310S"}, Caso{"PI", "I2459", false, 2, "PI", "I129S"},
          Caso{"PI", "I2459", false, 0, "PI", "I129N"}, Caso{"RI", "I2459", false, 2, "RI", "I2459"}}) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.codigo + " " + std::to_string(c.registro));
        retencion::RetencionAGrabar r = registro(numero);
        r.clave.Tipo = c.tipo;
        r.clave.Codigo = r.codigo = c.codigo;
        r.operacionPrimaria = c.primaria;
        r.registroProductoresEstado = c.registro;
        grabar(r);
        // Rebuilds the start of the movement key as a LIKE pattern; the sixth case gives "R3I310
        // A000100000047%". Codes may have at most 5 characters: with a longer one the unsigned
        // subtraction wraps round and the string constructor throws. The increment belongs here,
        // after registro(numero) has used the same value, or the pattern would look for the next
        // voucher.
        const std::string clave = std::string(c.tipo) + c.codigo +
                                  std::string(5 - std::string(c.codigo).size(), ' ') + "A0001" +
                                  prueba::conCeros(numero++, 8) + "%";
        // The pattern is bound as a parameter in both queries, which picks this case's row out of
        // those left by earlier cases.
        const std::string linea = " FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO LIKE ?";
        prueba::EsperarValores(
            *admin, {
                        {"the type", "SELECT PRR_TIPCOMRETENCION" + linea, c.tipoRegistro, {Value(clave)}},
                        {"the regime by the registry",
                         "SELECT PRR_CODCOMRETENCION" + linea,
                         c.regimen,
                         {Value(clave)}},
                    });
    }
}

// The register line's month and date and the tax item, by the voucher's code: income tax in the due
// date's month and on the due date; "I3337", "D3337", "I18" and any code not named in the voucher's
// month and on its date; the other named codes in the voucher's month on the due date, the gross
// income perceptions with their tax item (the last one read whole).
TEST_P(RetencionValoresGrabados, TheRegisterLineAndTaxItemByCode) {
    // The expected month, date and item count are kept as text, the form in which the query
    // results are compared.
    struct Caso {
        const char* codigo;
        const char* mes;
        const char* fecha;
        const char* items;  // tax items written
    };
    std::int32_t numero = 42;
    // The groups are flattened into one list so that a single loop checks them. Their order
    // matters at the end: the check after the loop reads the row left by the last case.
    std::vector<Caso> casos;
    // This group follows the due date in both columns: with 10/05/2024 the month is 202405 and the
    // date 2024-05-10.
    for (const char* ganancias : {"G2784", "D2784", "G2267", "D2267"})
        casos.push_back({ganancias, "202405", "2024-05-10", "0"});
    // These follow the voucher's own date, 05/03/2024, in both columns. "X100" stands for a code
    // with no rule of its own, so it covers the default.
    for (const char* periodo : {"I3337", "D3337", "I18", "X100"})
        casos.push_back({periodo, "202403", "2024-03-05", "0"});
    // The mixed group: the month comes from the voucher's date (202403) and the date from the due
    // date (2024-05-10).
    for (const char* vencimiento : {"B4396", "D4396", "BAGRO", "DAGRO", "I129", "I4325", "D4325", "DI129",
                                    "I129D", "C3337", "E3337", "C2459", "P4325", "E2459", "I310", "DI310"})
        casos.push_back({vencimiento, "202403", "2024-05-10", "0"});
    // Dated like the group before, but each writes one tax item. This group has to stay last and
    // end with "D939", the code expected after the loop.
    for (const char* detalle : {"B3895", "C3895", "B939", "D3895", "E3895", "D939"})
        casos.push_back({detalle, "202403", "2024-05-10", "1"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // The item count has no filter, so items of earlier vouchers must go first. Clearing at
        // the start of a pass, and not at its end, keeps the last voucher's item for the check
        // below.
        admin->execute("DELETE FROM IECTASCTESIM");
        retencion::RetencionAGrabar r = registro(numero);
        r.clave.Codigo = r.codigo = c.codigo;
        // Two months after the voucher's date, so the month column shows which of the two dates it
        // came from. The default due date, in April, would also differ, but the expected values
        // above are written for May.
        r.vencimiento = "10/05/2024";
        grabar(r);
        // The voucher number in eight digits, for example 00000042. The counter moves on here,
        // once the voucher with that number has been saved.
        const db::Params clave{Value(prueba::conCeros(numero++, 8))};
        const std::string linea = " FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO LIKE 'RI' || ? || '%'";
        // Code padded to 5, then "A0001" and the number; the query puts 'RI' in front and '%'
        // behind. For "I18", the seventh case, it is "I18" and two spaces followed by
        // "A000100000048". As above, a code of more than 5 characters would make the padding
        // length wrap.
        const db::Params codigo{Value(std::string(c.codigo) +
                                      std::string(5 - std::string(c.codigo).size(), ' ') + "A0001" +
                                      clave[0].toText())};
        prueba::EsperarValores(
            *admin, {
                        {"the month", "SELECT PRR_ANIOMES" + linea, c.mes, codigo},
                        {"the date", "SELECT PRR_FECHAVENCIMIENTO" + linea, c.fecha, codigo},
                        {"the code as the regime", "SELECT PRR_CODCOMRETENCION" + linea, c.codigo, codigo},
                        {"the tax items", "SELECT COUNT(*) FROM IECTASCTESIM", c.items},
                    });
    }
    // Just the "D939" item is left in the table. Its base is in the voucher's currency, the 1000
    // divided by the rate of 4, and it carries the type "CB" although the voucher is an "RI".
    prueba::EsperarValores(
        *admin, {
                    {"the gross income item: CB", "SELECT DIM_TIPCOMCONIMPOSITIV FROM IECTASCTESIM", "CB"},
                    {"its code", "SELECT DIM_CODCOMCONIMPOSITIV FROM IECTASCTESIM", "D939"},
                    {"the base in dollars: 1000 / 4", "SELECT DIM_BASEIMPONIBLE FROM IECTASCTESIM", "250"},
                    {"instalment 1", "SELECT DIM_CUOTA FROM IECTASCTESIM", "1"},
                });
}

// A "P4325" voucher under purchase contract 2-9 closing a settlement of it: the contract on its lines,
// the settlement closed under the contract as certificate "CT"/"CT", and the voucher set as the
// RG 2459 voucher of the grain voucher it refers to.
TEST_P(RetencionValoresGrabados, AContractVoucherStoresItsContractAndItsLinks) {
    // Called before the save, since the save is then expected to fill in the RG 2459 columns read
    // at the end from COMPROBANTESENCANJE.
    enlaceCanje(2, "FC", "FCA", 5);
    retencion::RetencionAGrabar r = registro();
    r.clave.Codigo = r.codigo = "P4325";
    // The contract is given as text, 2-9 with sequence 0. It is expected on the voucher's lines,
    // and again in CERTIFICADOSFINAL, where UEN and number serve as the certificate's branch and
    // number.
    r.uenContrato = "2";
    r.numeroContrato = "9";
    r.secuenciaContrato = "0";
    // Becomes the certificate's date, 2024-02-01. It differs from the reference voucher's date and
    // from the voucher's own, so each date column shows where it came from.
    r.fechaAperturaContrato = "01/02/2024";
    r.campaniaContrato = 2324;
    r.cargaContrato = 4;
    // The settlement "LP"/"LPC" A 3-7 plays two parts: here it is the voucher referred to, and
    // below it is also the one being closed.
    r.tipoReferencia = "LP";
    r.codigoReferencia = "LPC";
    r.letraReferencia = "A";
    r.sucursalReferencia = "3";
    r.numeroReferencia = "7";
    r.fechaReferencia = "01/03/2024";
    // The inner braces hold the settlement's type, code, letter, branch and number, and the text
    // after them its kilos. They repeat the reference above, and the kilos are stored as 30000 in
    // CYF_KILOSOPERACION.
    r.certificados = {{{"LP", "LPC", "A", "3", "7"}, "30000"}};
    grabar(r);
    // Neither this tail nor the next filters by key: both rely on the company holding one row in
    // each table for this test.
    const std::string certificado = " FROM CERTIFICADOSFINAL";
    const std::string enlace = " FROM COMPROBANTESENCANJE";
    prueba::EsperarValores(
        *admin,
        {
            {"a line's contract side",
             "SELECT RER_TIPOCONTRATO FROM RETENCIONESRENGLON WHERE RER_RENGLON = 1", "C"},
            {"its contract UEN", "SELECT RER_UENCONTRATO FROM RETENCIONESRENGLON WHERE RER_RENGLON = 1", "2"},
            {"its contract number", "SELECT RER_NUMEROCONTRATO FROM RETENCIONESRENGLON WHERE RER_RENGLON = 1",
             "9"},
            {"the contract as certificate type \"CT\"", "SELECT CYF_TIPOCERTIFICADO" + certificado, "CT"},
            {"and code \"CT\"", "SELECT CYF_CODIGOCERTIFICADO" + certificado, "CT"},
            {"the contract side as its letter", "SELECT CYF_LETRACERTIFICADO" + certificado, "C"},
            {"the contract UEN as its branch", "SELECT CYF_SUCURSALCERTIFICADO" + certificado, "2"},
            {"the contract number as its number", "SELECT CYF_NUMEROCERTIFICADO" + certificado, "9"},
            {"the contract's opening date", "SELECT CYF_FECHACERTIFICADO" + certificado, "2024-02-01"},
            {"the account", "SELECT CYF_CODIGOPRODUCTOR" + certificado, "100"},
            {"this voucher as the final one", "SELECT CYF_CODIGOCOMPROBANTEFINAL" + certificado, "P4325"},
            {"its number", "SELECT CYF_NUMEROCOMPROBANTEFINAL" + certificado, "42"},
            {"the settlement closed", "SELECT CYF_CODIGOCOMPROBANTEPARCIAL" + certificado, "LPC"},
            {"its number", "SELECT CYF_NUMEROCOMPROBANTEPARCIAL" + certificado, "7"},
            {"the voucher's date", "SELECT CYF_FECHAOPERACION" + certificado, "2024-03-05"},
            {"the settlement's kilos", "SELECT CYF_KILOSOPERACION" + certificado, "30000"},
            {"the contract's crop year", "SELECT CYF_CAMPANIA" + certificado, "2324"},
            {"and load", "SELECT CYF_CARGA" + certificado, "4"},
            {"the grain voucher's RG 2459 voucher: this one", "SELECT CEC_COMPROBANTERG2459CODIGO" + enlace,
             "P4325"},
            {"its type", "SELECT CEC_COMPROBANTERG2459TIPO" + enlace, "RI"},
            {"its number", "SELECT CEC_COMPROBANTERG2459NUMERO" + enlace, "42"},
            {"its date", "SELECT CEC_COMPROBANTERG2459FECHA" + enlace, "2024-03-05"},
        });
}

// The amounts in the voucher's currency: the total and the taxable base divided by the rate, to 4
// decimals; a rate left empty or at 0 counts as 1.
TEST_P(RetencionValoresGrabados, TheCurrencyAmountsByTheRate) {
    // The rate goes in; moneda and base are the expected instalment and taxable base in the
    // voucher's currency.
    struct Caso {
        const char *cotizacion, *moneda, *base;
    };
    std::int32_t numero = 42;
    // With 3 the total gives 20 / 3 = 6.6667 and the base 1000 / 3 = 333.3333. With 0 the division
    // must not be carried out as such: both amounts come back unchanged, 20 and 1000.
    for (const Caso& c : {Caso{"", "20", "1000"}, Caso{"0", "20", "1000"}, Caso{"3", "6.6667", "333.3333"}}) {
        SCOPED_TRACE(c.cotizacion);
        // The queries below read the tables without a filter, so each pass starts with both empty.
        // The other tables keep their rows, which is why the number still has to go up.
        admin->execute("DELETE FROM IECTASCTES");
        admin->execute("DELETE FROM IECTASCTESIM");
        retencion::RetencionAGrabar r = registro(numero++);
        // A code that writes a tax item. The default "I129" writes none, and the checks on
        // IECTASCTESIM would find no row.
        r.clave.Codigo = r.codigo = "B3895";
        r.cotizacion = c.cotizacion;
        grabar(r);
        // The tax item mixes units: its base is divided by the rate, while its amount stays at the
        // undivided total of 20 in all three cases.
        prueba::EsperarValores(
            *admin,
            {
                {"the instalment in its currency", "SELECT DEU_IMPORTEMONEDA FROM IECTASCTES", c.moneda},
                {"the tax item's base", "SELECT DIM_BASEIMPONIBLE FROM IECTASCTESIM", c.base},
                {"its rate", "SELECT DIM_TASA FROM IECTASCTESIM", "2"},
                {"its amount, the total", "SELECT DIM_TOTALIMPUESTO FROM IECTASCTESIM", "20"},
            });
    }
}

// A purchase on the VAT sub-journal posts its entry on the voucher's date and VAT month (loaded on the
// session's date), with the voucher, the taxpayer and the total: the account's line on "ACREEDORES_CEREAL",
// the items' on "IVA" on their side.
TEST_P(RetencionValoresGrabados, TheEntryOfAPurchaseOnTheVatSubJournal) {
    // An earlier month than the voucher's. The entry is expected in 202403, so its VAT month
    // follows the voucher's date and is not copied from this parameter.
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202312'");
    // The session holds the parameters as a query result. Reading them again after the UPDATE is
    // what lets the save see the new month.
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    // Registers the accounting document for branch 1, the branch the entry is expected under.
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_SUBDIARIO, CTD_RESUMECUENTAS) "
        "VALUES (1, 'RETCO', 0, 0)");
    // Two model lines for that document: "ACREEDORES_CEREAL" on "H" and "IVA" on "D", each with
    // its own physical account. The account number of the first is looked for again in the entry,
    // joined to its column letter.
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
        "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_CUENTAFISICA) VALUES (1, 'RETCO', 'H', 1, "
        "'ACREEDORES_CEREAL', 0, "
        "'00001000010000100000000000000000000'), (1, 'RETCO', 'D', 2, 'IVA', 0, "
        "'00002000010000100000000000000000000')");
    // The session values must be in place before grabar, which copies the sub-journal, the
    // purchase side and the document into the record.
    s().GLO_SubdiarioIva = "C";
    s().GLO_CompraVenta = "C";
    s().GLO_DocContable = "RETCO";
    // Fifteen days after the voucher's date, so the entry's date (2024-03-05) and its load date
    // (2024-03-20) can be told apart.
    s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
    retencion::RetencionAGrabar r = registro();
    // Puts the items opposite the account's line: 20 on "H" against 10 + 10 on "D". The loop needs
    // a reference to change the rows themselves. It also marks the row without an item, yet two
    // "D" lines are expected, so that row stays out of the entry.
    for (retencion::RenglonRetencionAGrabar& l : r.renglones) l.afectacion = "D";
    grabar(r);
    // 501 is the number after the counter's 500, and this is the first entry of the company.
    const std::string asiento = " FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 501";
    // The same voucher appears in several layouts: "A-1-42" without padding, "I129-A-0001-00000042
    // (01-00100)" in the reference, and the full movement key. The detail queries tell lines apart
    // by amount: 20 is the account's line and 10 an item's.
    prueba::EsperarValores(
        *admin,
        {
            {"on the voucher's date", "SELECT ASE_FECHA" + asiento, "2024-03-05"},
            {"in its VAT month", "SELECT ASE_ANIOMESIVA" + asiento, "202403"},
            {"the voucher", "SELECT ASE_IVACOMPROBANTE" + asiento, "A-1-42"},
            {"the taxpayer", "SELECT ASE_IVARAZONSOCIAL" + asiento, "Cuenta 100"},
            {"its CUIT", "SELECT ASE_IVACUIT" + asiento, "30712345671"},
            {"the total", "SELECT ASE_IMPORTE" + asiento, "20"},
            {"the reference", "SELECT ASE_REFERENCIA" + asiento,
             "Ret. IIBB- I129-A-0001-00000042 (01-00100) Cuenta 100"},
            {"the accounting document", "SELECT ASE_DOCCONTABLE" + asiento, "RETCO"},
            {"the account as the entity", "SELECT ASE_CODIGOENTIDAD" + asiento, "01000100"},
            {"the voucher's movement key", "SELECT ASE_CLAVEMOVIMIENTO" + asiento,
             "RII129 A0001000000420100010020240305"},
            {"the movement class", "SELECT ASE_CLASEMOV" + asiento, "210"},
            {"the account as entity type 1", "SELECT ASE_TIPOENTIDAD" + asiento, "1"},
            {"entry type 1", "SELECT ASE_TIPOASIENTO" + asiento, "1"},
            {"the voucher's type and code", "SELECT ASE_TIPOCONCTACTE || ASE_CONCEPTOCTACTE" + asiento,
             "RII129"},
            {"the session's date as the load date", "SELECT ASE_FECHACARGA" + asiento, "2024-03-20"},
            {"the lines' bank dates empty",
             "SELECT MIN(ASD_BAN_FECHAVENCIMIENTO) || ' ' || MAX(ASD_BAN_FECHAMOVIMIENTO) FROM "
             "IECTBASIENTODET",
             "1900-01-01 1900-01-01"},
            {"the account's line, without a grouping account, on the model's",
             "SELECT ASD_COLUMNA || ASD_CUENTAFISICA FROM IECTBASIENTODET WHERE ASD_TOTAL = 20",
             "H00001000010000100000000000000000000"},
            {"the items on the other side",
             "SELECT ASD_COLUMNA || COUNT(*) FROM IECTBASIENTODET WHERE ASD_TOTAL = 10 GROUP BY ASD_COLUMNA",
             "D2"},
        });
    // A branch posting its entries in dollars: the voucher's dollars at its rate.
    prueba::opcion(*admin, 1, 140, "2");
    // Details and headers of the first entry are removed, because the next queries pick the line
    // by its amount of 20 and would find the old one as well.
    admin->execute("DELETE FROM IECTBASIENTODET");
    admin->execute("DELETE FROM IECTBASIENTO");
    // Number 42 is still stored as a voucher, hence 43. The session keeps the sub-journal and
    // document set above, so this save posts an entry too.
    retencion::RetencionAGrabar dolares = registro(43);
    for (retencion::RenglonRetencionAGrabar& l : dolares.renglones) l.afectacion = "D";
    grabar(dolares);
    // The total of 20 at the voucher's rate of 4 makes 5 in currency 2, and ASD_TOTAL still holds
    // the 20.
    prueba::EsperarValores(*admin,
                           {
                               {"the account's line in dollars",
                                "SELECT ASD_CODIGOMONEDA FROM IECTBASIENTODET WHERE ASD_TOTAL = 20", "2"},
                               {"at the voucher's rate",
                                "SELECT ASD_TOTALMONEDA FROM IECTBASIENTODET WHERE ASD_TOTAL = 20", "5"},
                           });
}

// The counterpart of the paper voucher, whose CAE date is stored as 1900-01-01. Here the number
// and the date must come through from the session.
TEST_P(RetencionValoresGrabados, AnElectronicVoucherCarriesItsCaeAndItsDueDate) {
    // Makes grabar set the electronic flag. All three values go on the session, since grabar
    // overwrites what the record has in those fields.
    s().GLO_TipoTalonario = 3;
    s().GLO_CAEComprobante = "74123456789012";
    s().GLO_VencimientoCAE = db::DateTime::date(2024, 3, 15);
    grabar(registro());
    prueba::EsperarValores(
        *admin, {
                    {"the CAE", "SELECT REC_CAI FROM RETENCIONESCABEZA", "74123456789012"},
                    {"its due date", "SELECT REC_VENCIMIENTOCAI FROM RETENCIONESCABEZA", "2024-03-15"},
                });
}

// A voucher given in a canje links itself to the grain voucher it refers to.
TEST_P(RetencionValoresGrabados, ACanjeVoucherLinksItselfToItsGrainVoucher) {
    prueba::fila(*admin, "PARAMETROSGRALES",
                 {{"PAR_REGISTRO", Value(i16(1))}, {"PAR_IDENTIFICACION", Value(0)}});
    retencion::RetencionAGrabar r = registro();
    // Asks for the link. No link is put in place beforehand, unlike in the contract test, so the
    // row read below must come from this save.
    r.comprobanteEnCanje = "S";
    r.uenContrato = "2";
    r.numeroContrato = "9";
    r.secuenciaContrato = "0";
    // Names the grain voucher "LP"/"LPC" A 3-7; its number and date identify it in the link, next
    // to this voucher's own code, number and date.
    r.tipoReferencia = "LP";
    r.codigoReferencia = "LPC";
    r.letraReferencia = "A";
    r.sucursalReferencia = "3";
    r.numeroReferencia = "7";
    r.fechaReferencia = "01/03/2024";
    grabar(r);
    // No filter is needed: the link of this save is the one row expected in the table.
    const std::string enlace = " FROM COMPROBANTESENCANJE";
    // The link takes the voucher's total of 20 as it is, not the 5 it makes at the rate of 4.
    prueba::EsperarValores(*admin,
                           {
                               {"the account", "SELECT CEC_CODIGOCUENTA" + enlace, "100"},
                               {"the contract", "SELECT CEC_NUMEROCONTRATO" + enlace, "9"},
                               {"the grain voucher", "SELECT CEC_COMPROBANTECEREALNUMERO" + enlace, "7"},
                               {"its date", "SELECT CEC_COMPROBANTECEREALFECHA" + enlace, "2024-03-01"},
                               {"this voucher", "SELECT CEC_COMPROBANTEINSUMOCODIGO" + enlace, "I129"},
                               {"its number", "SELECT CEC_COMPROBANTEINSUMONUMERO" + enlace, "42"},
                               {"its date", "SELECT CEC_COMPROBANTEINSUMOFECHA" + enlace, "2024-03-05"},
                               {"its total", "SELECT CEC_COMPROBANTEINSUMOIMPORTE" + enlace, "20"},
                           });
}

}  // namespace
