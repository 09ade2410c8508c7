// The received voucher's save from its record held to the values its rules fix: the numbers a new
// voucher takes (the "CT" book and the entry numerator of its branch; none of the entry's for a
// branch without entries), the audit row's constant texts, and each perception record's regime by
// the voucher's kind with its base and its constant columns. The record is the one the form builds
// for a typed invoice; each case changes in it only what the case is about.
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "tests/vouchers/received/GrabacionFacturaVarios.h"
#include "treasury/library/Parametros.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace facturavariostest {
namespace {

namespace rv = vouchers::received;

class PosteoFacturaVarios : public GrabacionFacturaVarios {
  protected:
    void SetUp() override {
        GrabacionFacturaVarios::SetUp();
        if (IsSkipped()) return;
        for (int sucursal : {1, 2})
            admin->execute(
                "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR, SUN_TOPE) VALUES (?, "
                "'NUMERADOR_CERTIFICADOS', 700, 999999)",
                {Value(static_cast<std::int16_t>(sucursal))});
    }
    // The typed invoice's record: account 3-125, "A" 4-`numero`, lines 100 and 200 at 21 %. Each
    // save types a number of its own (the form asks before typing one stored).
    rv::FacturaVariosAGrabar registro(std::int16_t sucursal = 1) {
        auto f = tipeada(sucursal, std::to_string(++numero_).c_str());
        rv::FacturaVariosAGrabar r = f->ArmarFacturaVariosAGrabar();
        f->ScmdSalir_Click();
        return r;
    }
    bool grabar(const rv::FacturaVariosAGrabar& r, rv::EstadoFacturaVarios& e) {
        std::uint8_t estado = 0;
        return rv::GrabarFacturaVarios(s(), r, e, estado);
    }
    // The perception step of a save on a voucher already numbered `e`, committed.
    void retenciones(const rv::FacturaVariosAGrabar& r, const rv::EstadoFacturaVarios& e) {
        data::TransaccionGrabacion grabacion(s());
        rv::GrabarRetenciones(s(), r, e);
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    int numero_ = 1499;
};

ORV_ON_BOTH_ENGINES(PosteoFacturaVarios);

// A new voucher takes the next "CT" number of its branch as its order and, at a branch that keeps
// entries, the next entry number; a branch without entries stores entry 0 and leaves no entry. The
// audit row names the voucher by its code, order, letter, point of sale and number, under the
// constant table and subsystem texts.
TEST_P(PosteoFacturaVarios, TheNumbersAndTheAuditRowOfANewVoucher) {
    struct Caso {
        std::int16_t sucursal;
        std::int32_t numerador;  // the entry numerator's value before the save
        std::int32_t orden, asiento, asientos;
    };
    // A numerator at 0 gives entry 1, which is written like any other.
    for (const Caso& c : {Caso{1, 0, 101, 1, 1}, Caso{1, 50, 102, 51, 1}, Caso{2, 50, 57, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.sucursal) + " " + std::to_string(c.numerador));
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = ? WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'",
                       {Value(c.numerador)});
        rv::EstadoFacturaVarios e;
        ASSERT_TRUE(grabar(registro(c.sucursal), e));
        EXPECT_EQ(e.numeros.sucursal, c.sucursal);
        EXPECT_EQ(e.numeros.orden, c.orden);
        db::RecordSet h =
            admin->query("SELECT * FROM IETERCEROSCOM WHERE TCE_SUCURSAL = ? AND TCE_IDCOMPROBANTE = ?",
                         {Value(c.sucursal), Value(c.orden)});
        ASSERT_FALSE(h.eof());
        EXPECT_EQ(h["TCE_IDCOMPROBANTE"].toInt32(), c.orden);
        EXPECT_EQ(h["TCE_ASIENTOINGRESO"].toInt32Or(-1), c.asiento);
        EXPECT_EQ(
            admin
                ->scalar(
                    "SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT = ?",
                    {Value(c.sucursal), Value(c.asiento)})
                .toInt32(),
            c.asientos);
        db::RecordSet a = admin->query("SELECT * FROM AUDITORIA WHERE AUD_UEN = ? AND AUD_INFORMACION LIKE ?",
                                       {Value(c.sucursal), Value("%-C:" + std::to_string(c.orden) + "-%")});
        ASSERT_FALSE(a.eof());
        EXPECT_EQ(a["AUD_OPERACION"].toText(), "A");
        EXPECT_EQ(a["AUD_INFORMACION"].toText(),
                  "CT.FACPR-C:" + std::to_string(c.orden) + "-N:A 4 " + std::to_string(numero_));
        EXPECT_EQ(a["AUD_TABLA"].toText(), "Comprobante de Terceros");
        EXPECT_EQ(a["AUD_SUBSISTEMA"].toText(), "Caja y Contabilidad");
    }
    EXPECT_EQ(libroCT(1), 102);
    EXPECT_EQ(libroCT(2), 57);
    // The branch without entries, saved last, took no entry number.
    EXPECT_EQ(asientos(), 50);
}

// The perception step from the record: each record's regime by the voucher's kind ("C" for an invoice, "E"
// for the credit movements 2 and 57), the VAT perception's base the subtotal and the gross income's the
// subtotal and the not-taxed amount (the rate on that base), and the columns every record takes alike: "CB",
// the voucher's type, its key of branch and order, its own certificate.
TEST_P(PosteoFacturaVarios, ThePerceptionRecordsByKind) {
    struct Caso {
        const char* nombre;
        std::function<void(rv::FacturaVariosAGrabar&)> preparar;
        std::vector<std::string> regimenes;
        const char *base, *tasa;
        const char* vence = "20240404";  // PRR_FECHAVENCIMIENTO
        int entidad = 1;                 // PRR_TIPOENTIDAD
    };
    // The perception added to the typed 300 + 63.
    const auto iva = [](rv::FacturaVariosAGrabar& r) { r.ivaPercepcion = "30"; };
    const auto ingresos = [](rv::FacturaVariosAGrabar& r) {
        r.ingresosBrutos = "16";
        r.noGravado = "500";
    };
    const std::vector<Caso> casos = {
        {"VAT perception of an invoice", iva, {"C3337"}, "300", "10"},
        {"VAT perception of movement 2",
         [&](rv::FacturaVariosAGrabar& r) {
             iva(r);
             r.tipoMovimiento = 2;
         },
         {"E3337"},
         "300",
         "10"},
        {"VAT perception of movement 57",
         [&](rv::FacturaVariosAGrabar& r) {
             iva(r);
             r.tipoMovimiento = 57;
         },
         {"E3337"},
         "300",
         "10"},
        // The header's perceptions keep the rate to four decimals.
        {"VAT perception of a third",
         [](rv::FacturaVariosAGrabar& r) { r.ivaPercepcion = "10"; },
         {"C3337"},
         "300",
         "3.3333"},
        // A sundry payee's record from the header is of the sundry entity type.
        {"VAT perception of a sundry payee",
         [&](rv::FacturaVariosAGrabar& r) {
             iva(r);
             r.varios = true;
         },
         {"C3337"},
         "300",
         "10",
         "20240404",
         2},  // PAR_ENT_VARIOS
        {"VAT perception without a subtotal",
         [&](rv::FacturaVariosAGrabar& r) {
             iva(r);
             r.subtotal = "0";
         },
         {"C3337"},
         "0",
         "0"},
        // Without a due date the record is due on the installation's empty date.
        {"VAT perception without a due date",
         [&](rv::FacturaVariosAGrabar& r) {
             iva(r);
             r.fechaVencimiento = "";
         },
         {"C3337"},
         "300",
         "10",
         "19000101"},
        {"gross income without a grid", ingresos, {"C3895"}, "800", "2"},
        {"gross income of a credit note",
         [&](rv::FacturaVariosAGrabar& r) {
             ingresos(r);
             r.tipoMovimiento = 57;
         },
         {"E3895"},
         "800",
         "2"},
    };
    std::int32_t certificado = 700, orden = 200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        rv::FacturaVariosAGrabar r = registro();
        c.preparar(r);
        rv::EstadoFacturaVarios e;
        e.numeros = {1, ++orden, orden, 0};
        retenciones(r, e);
        db::RecordSet p = admin->query("SELECT * FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO = ?",
                                       {Value("00001" + documents::ConCeros(e.numeros.orden, 10))});
        std::vector<std::string> regimenes;
        for (; !p.eof(); p.moveNext()) {
            regimenes.push_back(p["PRR_CODCOMRETENCION"].toText());
            EXPECT_EQ(p["PRR_TIPCOMRETENCION"].toText(), "CB");
            EXPECT_EQ(p["PRR_TIPOCONCTACTE"].toText(), "CT");
            EXPECT_EQ(p["PRR_CONCEPTOCTACTE"].toText(), "FACPR");
            EXPECT_EQ(p["PRR_BASERETENCION"].toCurrency(), monto(c.base));
            EXPECT_EQ(p["PRR_TASA"].toCurrency(), monto(c.tasa));
            EXPECT_EQ(p["PRR_FECHAVENCIMIENTO"].toDate().yyyymmdd(), c.vence);
            EXPECT_EQ(p["PRR_IDCERTIFICADO"].toInt32(), ++certificado);
            EXPECT_EQ(p["PRR_CODIGOUEN"].toInt32(), 3);
            EXPECT_EQ(p["PRR_CODIGOMAE"].toInt32(), 125);
            EXPECT_EQ(p["PRR_TIPOENTIDAD"].toInt32(), c.entidad);
        }
        EXPECT_EQ(regimenes, c.regimenes);
    }
    // The gross income by jurisdiction: each record at its key's postal code with that code's official
    // code and locality; a key without postal code, or a code without its locality, takes the
    // installation's default address.
    {
        jurisdicciones();
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(std::int16_t{3000})}, {"CPT_CODIGOOFICIAL", Value("S3000")}});
        rv::FacturaVariosAGrabar r = registro();
        r.domicilio = "Ruta 5 km 3";
        r.ingresosBrutos = "16";
        r.percepciones = {{"10", "INGRESOS_BRUTOS_01900"}, {"4", "INGRESOS_BRUTOS_03000"}, {"2", ""}};
        rv::EstadoFacturaVarios e;
        e.numeros = {1, ++orden, orden, 0};
        retenciones(r, e);
        db::RecordSet p = admin->query(
            "SELECT * FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO = ? ORDER BY PRR_IDCERTIFICADO",
            {Value("00001" + documents::ConCeros(e.numeros.orden, 10))});
        std::vector<std::string> filas;
        for (; !p.eof(); p.moveNext())
            filas.push_back(std::to_string(p["PRR_CODIGOPOSTAL"].toInt32Or(-1)) + " " +
                            os::Trim(p["PRR_DOMICILIOCERTIFICADO"].toText()));
        EXPECT_EQ(filas, (std::vector<std::string>{"1900 Ruta 5 km 3 (B1900) LA PLATA CENTRO",
                                                   "3000 Ruta 5 km 3 (1900) LA PLATA",
                                                   "1923 Ruta 5 km 3 (1900) LA PLATA"}));
    }
    // A branch without entries records none.
    rv::FacturaVariosAGrabar r = registro(2);
    iva(r);
    rv::EstadoFacturaVarios e;
    e.numeros = {2, 300, 300, 0};
    retenciones(r, e);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_SUCURSAL = 2"), 0);
}

// A dollar voucher at 2.5 as users meet it: a line without VAT besides the typed two, every tax box,
// the gross income in two jurisdictions and the VAT perception on an account of its own, two
// instalments on different due dates, a payee's name that makes the movement's detail overflow, the
// work date, the issue date and the session's date all different, and a session UEN other than the
// voucher's branch. Each column the save fixes is read back: the header's amounts in pesos and in
// dollars, the lines, the movements and their tax rows, the entry and the perception records.
TEST_P(PosteoFacturaVarios, EveryColumnOfADollarVoucherInTwoInstalments) {
    jurisdicciones();
    const std::string kCuentaPercepcionIva = "00001000040000100000000000000000000";
    admin->execute(
        "UPDATE IECTBDOCCONTABLESMOD SET CTM_CUENTAFISICA = ? WHERE CTM_CLAVELOGICA = 'IVA_PERCEPCION'",
        {Value(kCuentaPercepcionIva)});
    rv::FacturaVariosAGrabar r = registro();
    rv::RenglonFacturaVariosAGrabar sinIva = r.renglones.front();
    sinIva.monto = "50";
    sinIva.porcentaje = "0";
    // Typed by its concept alone ("0512": group 5, concept 12): the entry takes the concept's account.
    const std::string kCuentaFletes = "00005000020000100000000000000000000";
    admin->execute("INSERT INTO IECONCONTABLESCTAS VALUES (1, 5, 12, ?, ?)",
                   {Value(kCuentaFletes), Value(*db::Currency::parse("100"))});
    sinIva.concepto = "0512";
    sinIva.cuenta = "";
    r.renglones.push_back(sinIva);
    // The first line names a bank movement, each of its fields other than the rest.
    rv::RenglonFacturaVariosAGrabar& banco = r.renglones.front();
    banco.banCodigo = "BCDEP";
    banco.banClave = "000010000000099";
    banco.banDivision = "2";
    banco.banDetalle = "Deposito 99";
    banco.banFechaMovimiento = "20240306";
    banco.banFechaVencimiento = "20240308";
    r.moneda = 2;
    r.cambio = "2.5";
    r.fechaTrabajo = "07/03/2024";
    r.fechaVencimiento = "10/04/2024";
    r.nombreCuenta = "Cooperativa Agropecuaria del Sudoeste";
    r.domicilio = "Ruta 5 km 3";
    r.codigoPostal = Value(std::int32_t{6300});
    r.codigoPostalTexto = "6300";
    r.localidad = "SANTA ROSA";
    r.telefono = "02954-421000";
    r.condicionIva = 1;
    r.noGravado = "50";
    r.ivaRni = "7";
    r.ivaPercepcion = "30";
    r.impuestos = "4";
    r.ingresosBrutos = "16";
    r.total = "470";
    r.asientoImpuestos = {"63", "7", "30", "16", "4", "470"};
    r.percepciones = {{"10", "INGRESOS_BRUTOS_01900"}, {"6", "INGRESOS_BRUTOS_02000"}};
    r.cuotas = 2;
    r.plan.Cuotas = {{"10/04/2024", monto("94"), monto("235")}, {"10/05/2024", monto("94"), monto("235")}};
    r.cai = "74123456789012";
    r.vencimientoCai = "30/06/2025";
    r.controladorFiscal = true;
    r.subdiario = "3";
    s().GLO_CodigoUEN = 2;
    // The company's "no date" is one whose day cannot be read as a month.
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_FECHASINI = '18991230'");
    treasury::IECargarParametros(s());
    rv::EstadoFacturaVarios e;
    ASSERT_TRUE(grabar(r, e));
    ASSERT_EQ(e.numeros.orden, 101);
    // What the header row fixed goes back to the form.
    EXPECT_EQ(e.tipoEntidad, 1);
    EXPECT_EQ(e.docContable, "DCCOM");
    EXPECT_EQ(e.codigoCtaCte, 3);
    EXPECT_EQ(e.codigoAgrupacion, 3);

    // A column as text: "NULL", a date as yyyymmdd, an amount to two decimals, else trimmed.
    const auto leer = [](const Value& v, char como) -> std::string {
        if (v.isNull()) return "NULL";
        switch (como) {
            case 'F':
                return v.toDate().yyyymmdd();
            case 'M':
                return v.toCurrency().toFixed();
            case 'N':
                return std::to_string(v.toInt32Or(-1));
            default:
                return os::Trim(v.toText());
        }
    };
    struct Columna {
        const char* nombre;
        char como;
        const char* valor;
    };
    const auto comparar = [&](db::RecordSet& fila, const std::vector<Columna>& columnas) {
        for (const Columna& c : columnas) EXPECT_EQ(leer(fila[c.nombre], c.como), c.valor) << c.nombre;
    };

    db::RecordSet h =
        admin->query("SELECT * FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 1 AND TCE_IDCOMPROBANTE = 101");
    ASSERT_FALSE(h.eof());
    comparar(h, {{"TCE_TIPOENTIDAD", 'N', "1"},
                 {"TCE_CODIGOENTIDAD", 'T', "000030000000125"},
                 {"TCE_CLASEMOV", 'N', "1"},
                 {"TCE_LETRA", 'T', "A"},
                 {"TCE_PUNTOVENTA", 'N', "4"},
                 {"TCE_COMPROBANTE", 'N', "1500"},
                 {"TCE_FECHAEMISION", 'F', "20240304"},
                 {"TCE_FECHAINGRESO", 'F', "20240307"},
                 {"TCE_FECHABAJA", 'F', "18991230"},
                 {"TCE_FECHAVENC", 'F', "20240410"},
                 {"TCE_FECHAVENCORIGINAL", 'F', "20240410"},
                 {"TCE_CODDOCCONTABLE", 'T', "DCCOM"},
                 {"TCE_SUBDIARIO", 'N', "3"},
                 {"TCE_ASIENTOINGRESO", 'N', "51"},
                 {"TCE_CODIGOCTACTE", 'T', "3"},
                 {"TCE_COTIZACION", 'M', "2.5000"},
                 {"TCE_TIPOCONCTACTE", 'T', "CT"},
                 {"TCE_CONCEPTOCTACTE", 'T', "FACPR"},
                 {"TCE_NOMBREENTIDAD", 'T', "Cooperativa Agropecuaria del Sudoeste"},
                 {"TCE_DOMICILIO", 'T', "Ruta 5 km 3"},
                 {"TCE_CODPOSTAL", 'N', "6300"},
                 {"TCE_TELEFONO", 'T', "02954-421000"},
                 {"TCE_CODIGOIVA", 'N', "1"},
                 {"TCE_CUIT", 'T', "30712345671"},
                 {"TCE_AGRUPACIONCTACTE", 'N', "3"},
                 {"TCE_REFERENCIA", 'T', "Honorarios de marzo"},
                 {"TCE_MONEDA", 'N', "2"},
                 {"TCE_CAMBIO", 'M', "2.5000"},
                 {"TCE_SUBTOTALMONEDA", 'M', "120.0000"},
                 {"TCE_SUBTOTALLOCAL", 'M', "300.0000"},
                 {"TCE_NOGRAVADOMONEDA", 'M', "20.0000"},
                 {"TCE_NOGRAVADOLOCAL", 'M', "50.0000"},
                 {"TCE_NETOMONEDA", 'M', "140.0000"},
                 {"TCE_NETOLOCAL", 'M', "350.0000"},
                 {"TCE_IVAMONEDA", 'M', "25.2000"},
                 {"TCE_IVALOCAL", 'M', "63.0000"},
                 {"TCE_IVARNIMONEDA", 'M', "2.8000"},
                 {"TCE_IVARNILOCAL", 'M', "7.0000"},
                 {"TCE_PERIVAMONEDA", 'M', "12.0000"},
                 {"TCE_PERIVALOCAL", 'M', "30.0000"},
                 {"TCE_OTROSIMPMONEDA", 'M', "1.6000"},
                 {"TCE_OTROSIMPLOCAL", 'M', "4.0000"},
                 {"TCE_INGBRUMONEDA", 'M', "6.4000"},
                 {"TCE_INGBRULOCAL", 'M', "16.0000"},
                 {"TCE_TOTALMONEDA", 'M', "188.0000"},
                 {"TCE_TOTALLOCAL", 'M', "470.0000"},
                 {"TCE_ANIOMESIVA", 'T', "202403"},
                 {"TRA_SUCURSAL", 'N', "2"},
                 {"TCE_CAI", 'T', "74123456789012"},
                 {"TCE_VTOCAI", 'F', "20250630"},
                 {"TCE_CONFIS", 'T', "S"}});

    // The lines in dollars to the cent, the one without VAT not taxed.
    db::RecordSet l = admin->query(
        "SELECT * FROM IETERCEROSCOMIMP WHERE TCD_SUCURSAL = 1 AND TCD_IDCOMPROBANTE = 101 ORDER BY "
        "TCD_GRUPOLINEA");
    ASSERT_EQ(l.recordCount(), 3);
    for (auto [gravado, moneda, local] :
         {std::tuple{"1", "40.0000", "100.0000"}, std::tuple{"1", "80.0000", "200.0000"},
          std::tuple{"0", "20.0000", "50.0000"}}) {
        SCOPED_TRACE(local);
        comparar(l, {{"TCD_GRAVADO", 'T', gravado},
                     {"TCD_TOTALMONEDA", 'M', moneda},
                     {"TCD_TOTALLOCAL", 'M', local},
                     {"TRA_SUCURSAL", 'N', "2"}});
        l.moveNext();
    }

    // One movement per instalment, each on its own due date, under the process UEN and the session's;
    // the detail is cut to its 60 characters.
    db::RecordSet m = admin->query("SELECT * FROM IECTASCTES ORDER BY DEU_CUOTA");
    ASSERT_EQ(m.recordCount(), 2);
    for (auto [cuota, vence] : {std::pair{"1", "20240410"}, std::pair{"2", "20240510"}}) {
        SCOPED_TRACE(cuota);
        comparar(m, {{"DEU_CUOTA", 'N', cuota},
                     {"DEU_FECHADEUDA", 'F', vence},
                     {"DEU_CLASEMOV", 'N', "1"},
                     {"DEU_AFECTACION", 'T', "D"},
                     {"DEU_AGRUPACION", 'N', "3"},
                     {"DEU_SUCURSAL", 'N', "1"},
                     {"TRA_SUCURSAL", 'N', "2"},
                     {"DEU_FECHACBANTE", 'F', "20240304"},
                     {"DEU_MONEDA", 'N', "2"},
                     {"DEU_CAMBIO", 'M', "2.5000"},
                     {"DEU_IMPORTEMONEDA", 'M', "94.0000"},
                     {"DEU_IMPORTELOCAL", 'M', "235.0000"},
                     {"DEU_DIFCAMBIO", 'N', "0"},
                     {"DEU_IMPORTEDIFCAMBIO", 'M', "0.0000"},
                     {"DEU_DETALLE", 'T', "CT: FACPR-A-4-1500-Honorarios de marzo-Cooperativa Agropecua"}});
        m.moveNext();
    }
    // The tax rows of the first instalment, in dollars.
    db::RecordSet t = admin->query("SELECT * FROM IECTASCTESIM ORDER BY DIM_CODCOMCONIMPOSITIV");
    ASSERT_EQ(t.recordCount(), 3);
    for (auto [regimen, base, impuesto] :
         {std::tuple{"B4396", "140.0000", "0.0000"}, std::tuple{"G2784", "140.0000", "0.0000"},
          std::tuple{"I18", "140.0000", "28.0000"}}) {
        SCOPED_TRACE(regimen);
        comparar(t, {{"DIM_CODCOMCONIMPOSITIV", 'T', regimen},
                     {"DIM_CUOTA", 'N', "1"},
                     {"DIM_BASEIMPONIBLE", 'M', base},
                     {"DIM_TOTALIMPUESTO", 'M', impuesto},
                     {"DIM_IMPORTE", 'M', impuesto}});
        t.moveNext();
    }

    // The entry: dated by the VAT month, loaded on the session's date, each tax on its model's account.
    db::RecordSet a =
        admin->query("SELECT * FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 51");
    ASSERT_FALSE(a.eof());
    comparar(a, {{"ASE_FECHA", 'F', "20240304"},
                 {"ASE_FECHACARGA", 'F', "20240305"},
                 {"ASE_CLASEMOV", 'N', "1"},
                 {"ASE_TIPOENTIDAD", 'N', "1"},
                 {"ASE_CODIGOENTIDAD", 'T', "03000125"},
                 {"ASE_ANIOMESIVA", 'T', "202403"},
                 {"ASE_IVACOMPROBANTE", 'T', "A-4-1500"},
                 {"ASE_IVARAZONSOCIAL", 'T', "Cooperativa Agropecuaria del Sudoeste"},
                 {"ASE_TIPOCONCTACTE", 'T', "CT"},
                 {"ASE_CONCEPTOCTACTE", 'T', "FACPR"},
                 {"ASE_REFERENCIA", 'T',
                  "CT: FACPR-A-4-1500-Honorarios de marzo-Cooperativa Agropecuaria del Sudoeste"}});
    std::vector<std::string> lineas;
    for (db::RecordSet d =
             admin->query("SELECT ASD_CLAVELOGICAMODELO, ASD_COLUMNA, ASD_CUENTAFISICA, ASD_TOTAL FROM "
                          "IECTBASIENTODET WHERE "
                          "ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = 51 ORDER BY ASD_NROLINEA");
         !d.eof(); d.moveNext())
        lineas.push_back(leer(d[0], 'T') + " " + leer(d[1], 'T') + " " + leer(d[2], 'T') + " " +
                         leer(d[3], 'M'));
    const std::string gasto = kCuentaGasto, proveedores = kCuentaProveedores, impuestos = kCuentaImpuestos,
                      segundaJurisdiccion = impuestos.substr(0, 34) + "1";
    EXPECT_EQ(lineas, (std::vector<std::string>{
                          "IMPUTACIONES_GRAVADAS D " + gasto + " 100.0000",
                          "IMPUTACIONES_GRAVADAS D " + gasto + " 200.0000",
                          "IMPUTACIONES_NO_GRAVADAS D " + kCuentaFletes + " 50.0000",
                          "IVA D " + impuestos + " 63.0000",
                          "IVA_NO_INSCRIPTO D " + impuestos + " 7.0000",
                          "IVA_PERCEPCION D " + kCuentaPercepcionIva + " 30.0000",
                          "INGRESOS_BRUTOS_01900 D " + impuestos + " 10.0000",
                          "INGRESOS_BRUTOS_02000 D " + segundaJurisdiccion + " 6.0000",
                          "OTROS_IMPUESTOS D " + impuestos + " 4.0000",
                          "CUENTA_CORRIENTE H " + proveedores + " 470.0000",
                      }));

    // The bank movement of the first line, each field in its column; the others name none.
    db::RecordSet b = admin->query(
        "SELECT * FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = 51 ORDER BY "
        "ASD_NROLINEA");
    comparar(b, {{"ASD_BAN_TIPOCONCTACTE", 'T', "BC"},
                 {"ASD_BAN_CONCEPTOCTACTE", 'T', "DEP"},
                 {"ASD_BAN_CLAVEMOVIMIENTO", 'T', "000010000000099"},
                 {"ASD_BAN_DIVISMOVIMIENTO", 'T', "2"},
                 {"ASD_BAN_DETALLE", 'T', "Deposito 99"},
                 {"ASD_BAN_FECHAMOVIMIENTO", 'F', "20240306"},
                 {"ASD_BAN_FECHAVENCIMIENTO", 'F', "20240308"}});
    b.moveNext();
    comparar(b, {{"ASD_BAN_DIVISMOVIMIENTO", 'T', "NULL"}, {"ASD_BAN_DETALLE", 'T', "NULL"}});

    // The perception records: the VAT one on the subtotal, one per jurisdiction on the net with the
    // rate to two decimals, each with its postal code and address, and all due on the header's date.
    db::RecordSet p =
        admin->query("SELECT * FROM IETIPOSENTRETEN WHERE PRR_SUCURSAL = 1 ORDER BY PRR_IDCERTIFICADO");
    ASSERT_EQ(p.recordCount(), 3);
    for (auto [regimen, base, tasa, total, postal, domicilio] :
         {std::tuple{"C3337", "300.0000", "10.0000", "30.0000", "6300", "Ruta 5 km 3 (6300) SANTA ROSA"},
          std::tuple{"C3895", "350.0000", "2.8600", "10.0000", "1900", "Ruta 5 km 3 (B1900) LA PLATA CENTRO"},
          std::tuple{"C3895", "350.0000", "1.7100", "6.0000", "2000",
                     "Ruta 5 km 3 (S2000) ROSARIO CENTRO"}}) {
        SCOPED_TRACE(total);
        comparar(p, {{"PRR_CODCOMRETENCION", 'T', regimen},
                     {"PRR_BASERETENCION", 'M', base},
                     {"PRR_TASA", 'M', tasa},
                     {"PRR_TOTALRETENCION", 'M', total},
                     {"PRR_CODIGOPOSTAL", 'N', postal},
                     {"PRR_ANIOMES", 'T', "202403"},
                     {"PRR_FECHACERTIFICADO", 'F', "20240304"},
                     {"PRR_FECHAVENCIMIENTO", 'F', "20240410"},
                     {"PRR_RAZONCERTIFICADO", 'T', "Cooperativa Agropecuaria del Sudoeste"},
                     {"PRR_CUITCERTIFICADO", 'T', "30712345671"},
                     {"PRR_TIPOENTIDAD", 'N', "1"},
                     {"PRR_CODIGOUEN", 'N', "3"},
                     {"PRR_CODIGOMAE", 'N', "125"},
                     {"PRR_CONCEPTO", 'N', "0"},
                     {"PRR_NROIMPUTACION", 'N', "0"},
                     {"PRR_CARATULA", 'N', "0"}});
        EXPECT_EQ(leer(p["PRR_DOMICILIOCERTIFICADO"], 'T'), domicilio);
        p.moveNext();
    }
}

// A rewrite of a closed VAT month reaches the distribution with nothing before it reading the issue
// date: without one the step names itself in its box and the save goes no further.
TEST_P(PosteoFacturaVarios, TheDistributionRefusesAVoucherWithoutAnIssueDate) {
    rv::FacturaVariosAGrabar r = registro();
    r.fechaEmision = "";
    rv::EstadoFacturaVarios e;
    e.numeros = {1, 40, 40, 0};
    host().expectMessage("MFRMFacturaVarios_GrabarDistribucion_", ui::MsgResult::OK, "Mensaje de Error");
    {
        data::TransaccionGrabacion grabacion(s());
        EXPECT_ANY_THROW(rv::GrabarDistribucion(s(), r, e));
    }
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_TRUE(mostro("La fecha de emisión del comprobante no es válida."));
}

}  // namespace
}  // namespace facturavariostest
