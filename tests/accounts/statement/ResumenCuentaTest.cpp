// The account statement headless on both engines: the periods of its modes, the running balance with
// its half-even steps and the due/deferred split, the discriminated statement's first-instalment
// rule, the secure-account check, the controls that follow the basis and the grouping, search, F9,
// and the journal-entry action.
#include "business/Cuit.h"
#include "tests/accounts/statement/Resumen.h"
#include "tests/support/Aperturas.h"

namespace {

using accounts::MFRMVercuentacorriente;
using resumentest::dia;
using resumentest::Movimiento;
using ui::MsgResult;

class ResumenCuenta : public resumentest::Resumen {};
ORV_ON_BOTH_ENGINES(ResumenCuenta);

TEST_P(ResumenCuenta, ModeCStartsTheDayAfterTheLastClosing) {
    mov(1, dia(15, 1, 2024), "D", "1000");  // before the closing: opening balance
    mov(2, dia(31, 1, 2024), "H", "250");   // on the closing day: still opening
    mov(3, dia(1, 2, 2024), "D", "40");
    MFRMVercuentacorriente& f = abrir("C");
    EXPECT_EQ(f.caption(), "Resumen de Cuenta    (x  V E N C I M I E N T O)");
    EXPECT_FALSE(f.FPDTDesde.visible());
    EXPECT_EQ(f.FPLIUen.value(), "1") << "the process UEN";
    elegirCuenta(f, 10);
    const ui::Grid& g = f.FSPRCuentascorrientes;
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, accounts::ColDescripcion), "Saldo inicial al 01/02/2024");
    EXPECT_EQ(g.text(1, accounts::ColDebe), "750.00");
    EXPECT_EQ(g.text(2, accounts::ColComprobante), "FAC-A 0001-00000003/01");
    EXPECT_EQ(g.text(2, accounts::ColSaldo), "790.00");
    EXPECT_EQ(f.MLBLVencido.caption(), "Vencido al 05/03/2024");
    EXPECT_EQ(f.FTXTNombre.text(), "Agro Norte S.A.");
    EXPECT_TRUE(g.hasFocus());
}

TEST_P(ResumenCuenta, HistoricModeOpensFrom1980ToTheOpenEndAndRefusesABadPeriod) {
    mov(1, dia(31, 12, 1979), "D", "5");  // before 02/01/1980: the opening balance
    mov(2, dia(1, 1, 1980), "D", "7");
    mov(3, dia(2, 1, 1980), "D", "11");
    mov(4, dia(30, 12, 2099), "H", "3");
    MFRMVercuentacorriente& f = abrir("h");
    EXPECT_TRUE(f.FPDTDesde.visible());
    elegirCuenta(f, 10);
    EXPECT_TRUE(f.FPDTDesde.hasFocus()) << "mode h waits for the period";
    EXPECT_EQ(f.MLBLSaldoCUenta.caption(), "Saldo Vtos.");
    EXPECT_FALSE(f.FPDSVencido.visible());
    periodo(f, "", "");
    const ui::Grid& g = f.FSPRCuentascorrientes;
    EXPECT_EQ(f.LOC_FechaDesde, dia(1, 1, 1980));
    EXPECT_EQ(f.LOC_FechaHasta, dia(31, 12, 2100));
    EXPECT_EQ(g.text(1, accounts::ColDescripcion), "Saldo inicial al 02/01/1980");
    EXPECT_EQ(g.text(1, accounts::ColSaldo), "12.00");
    EXPECT_EQ(columna(g, accounts::ColSaldo), (std::vector<std::string>{"12.00", "23.00", "20.00"}));

    // A typed period; then an inverted one and one that is no date: refused, nothing rebuilt.
    periodo(f, "02/01/1980", "31/12/1980");
    EXPECT_EQ(g.maxRows(), 2);
    // Only the end typed: from the historic start to that day.
    periodo(f, "", "02/01/1980");
    EXPECT_EQ(columna(g, accounts::ColSaldo), (std::vector<std::string>{"12.00", "23.00"}));
    struct Caso {
        const char *desde, *hasta, *mensaje;
    };
    for (const Caso& c : {Caso{"10/01/1980", "09/01/1980",
                               "Ingrese un período válida\r\nPeríodo: el hasta es anterior al desde."},
                          Caso{"31/02/1980", "", "Ingrese un período válida"}}) {
        const auto [desde, hasta, mensaje] = c;
        SCOPED_TRACE(desde);
        host_.expectMessage(ui::MsgIcon::Exclamation, mensaje, MsgResult::OK, "Atención");
        periodo(f, desde, hasta);
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_TRUE(f.FPDTDesde.hasFocus());
    }
}

// Every step of the running balance is rounded half to even to two decimals: two debits of 0.005
// leave 0.00 (rounded at the end they would make 0.01). Rows due up to the general date (05/03/2024)
// make the due balance, the later ones the deferred one.
TEST_P(ResumenCuenta, RunningBalanceRoundsEveryStepAndSplitsAtTheGeneralDate) {
    mov(1, dia(1, 2, 2024), "D", "0.005");
    mov(2, dia(2, 2, 2024), "D", "0.005");
    mov(3, dia(3, 2, 2024), "H", "150.125");  // -150.125 -> -150.12
    mov(4, dia(5, 3, 2024), "D", "0.0050");   // on the general date: still due
    mov(5, dia(6, 3, 2024), "D", "100");
    mov(6, dia(7, 4, 2024), "D", "50.12");
    mov(7, dia(1, 2, 2024), "D", "999", 20);  // another account
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    const ui::Grid& g = f.FSPRCuentascorrientes;
    EXPECT_EQ(columna(g, accounts::ColSaldo),
              (std::vector<std::string>{"0.00", "0.00", "0.00", "-150.12", "-150.12", "-50.12", "0.00"}));
    EXPECT_EQ(f.FPDSVencido.value(), "-150.12");
    EXPECT_EQ(f.FPDSDiferido.value(), "150.12");
    EXPECT_EQ(f.FPDSSaldo.value(), "0");
    // Negative in green, zero and positive in red.
    EXPECT_EQ(f.FPDSVencido.foreColor(), ui::rgb(0, 128, 0));
    EXPECT_EQ(f.FPDSDiferido.foreColor(), ui::rgb(255, 0, 0));
    EXPECT_EQ(f.FPDSSaldo.foreColor(), ui::rgb(255, 0, 0));
    // Due balances in blue, later ones in black.
    EXPECT_EQ(g.foreColor(5, accounts::ColSaldo), ui::colors::Blue);
    EXPECT_EQ(g.foreColor(6, accounts::ColSaldo), ui::colors::Black);
}

// Discriminated by currency: a first instalment that an exchange-difference row (or one of its
// applications) names as applied voucher stays out of the local opening balance; its later
// instalments and the dollar movements count.
TEST_P(ResumenCuenta, DiscriminatedStatementLeavesOutFirstInstalmentsWithADifference) {
    auto cuota = [&](std::int32_t numero, std::int16_t n, const char* importe, std::int16_t moneda = 1) {
        Movimiento m;
        m.numero = numero;
        m.fechaCbte = dia(2, 1, 2024);
        m.cuota = n;
        m.fechaDeuda = dia(10 + n, 1, 2024);
        m.importe = importe;
        m.moneda = moneda;
        if (moneda == 2) m.importeMoneda = "10";
        mov(m);
    };
    cuota(5, 1, "100");   // named by IECTASCTESDC: out
    cuota(5, 2, "200");   // its second instalment: in
    cuota(6, 1, "1000");  // named by an application: out
    cuota(7, 1, "4");     // no difference: in
    cuota(8, 1, "900", 2);
    admin->execute(
        "INSERT INTO IECTASCTESDC (DDC_TIPOENTIDAD, DDC_CODIGOUEN, DDC_CODIGOMAE, DDC_TIPOCONCTACTE, "
        "DDC_CONCEPTOCTACTE, DDC_LETRACBANTE, DDC_PUNTOVENTACBANTE, DDC_NUMEROCBANTE, DDC_FECHACBANTE, "
        "DDC_CUOTA, DDC_NUMERODC, DDC_APL_TIPOCONCTACTE, DDC_APL_CONCEPTOCTACTE, DDC_APL_LETRACBANTE, "
        "DDC_APL_PUNTOVENTACBANTE, DDC_APL_NUMEROCBANTE, DDC_APL_FECHACBANTE) VALUES (1, 1, 10, 'FC', 'NDC', "
        "'A', 1, 90, '2024-01-20', 1, 1, 'FC', 'FAC', 'A', 1, 5, '2024-01-02')");
    admin->execute(
        "INSERT INTO iectasctesdcapl (dca_codigouen, dca_codigomae, dca_apl_tipoconctacte, "
        "dca_apl_conceptoctacte, dca_apl_letracbante, dca_apl_puntoventacbante, dca_apl_numerocbante, "
        "dca_apl_fechacbante) VALUES (1, 10, 'FC', 'FAC', 'A', 1, 6, '2024-01-02')");
    MFRMVercuentacorriente& f = abrir("d");
    ASSERT_EQ(f.MCBXMoneda.listCount(), 3) << "the currencies, then the discriminated statement";
    EXPECT_EQ(f.MCBXMoneda.text(), "PESOS");
    EXPECT_EQ(f.MCBXMoneda.list(2), "Discriminada");
    discriminada(f);
    elegirCuenta(f, 10);
    EXPECT_EQ(f.FPDTDesde.text(), "01/02/2024") << "proposed from the day after the closing";
    periodo(f, "01/02/2024", "");
    EXPECT_EQ(f.ResumenActual().inicial, *db::Currency::parse("204"));
    EXPECT_EQ(f.ResumenActual().inicialMoneda, *db::Currency::parse("10"));
    const ui::Grid& g = f.FSPRCuentascorrientes;
    EXPECT_EQ(g.columnHeader(accounts::ColDebe), "PESOS Debe");
    EXPECT_EQ(g.columnHeader(accounts::ColHaber), "PESOS Haber");
    EXPECT_EQ(g.columnHeader(accounts::ColSaldo), "PESOS Saldo");
    for (int c : {accounts::ColDolarDebe, accounts::ColDolarHaber, accounts::ColDolarSaldo})
        EXPECT_FALSE(g.colHidden(c)) << c;
    EXPECT_EQ(g.text(1, accounts::ColDolarSaldo), "10.00");
}

struct CasoSegura {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> autorizaciones;  // campo1, campo2
    bool abre40, abre41;
};

// A secure account (classifier below 0) opens with the general authorisation without a message, with
// its own authorisation only itself, and without either not at all.
TEST_P(ResumenCuenta, SecureAccountsNeedTheGeneralOrTheirOwnAuthorisation) {
    admin->execute(
        "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (-1, 'Cuenta Segura')");
    cuenta(1, 40, "Molinos del Sur", 0, 0, -1);
    cuenta(1, 41, "Silos del Este", 0, 0, -1);
    const CasoSegura casos[] = {{"general", {{"", ""}}, true, true},
                                {"solo la 40", {{"1", "40"}}, true, false},
                                {"ninguna", {}, false, false}};
    for (const CasoSegura& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM SEG_USUARIOSRESTRICCIONES");
        for (auto [c1, c2] : c.autorizaciones)
            admin->execute(
                "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
                "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_CAMPO3ENTIDAD, SUC_CAMPO4ENTIDAD, "
                "SUC_INCLUYEEXCLUYE, SUC_OPERACION) "
                "VALUES (1, 'ANA', '8', ?, ?, '', '', 'I', 'C')",
                {db::Value(c1), db::Value(c2)});
        for (auto [codigo, abre] : {std::pair{40, c.abre40}, std::pair{41, c.abre41}}) {
            SCOPED_TRACE(codigo);
            MFRMVercuentacorriente& f = abrir("C");
            if (!abre)
                host_.expectMessage(ui::MsgIcon::Critical,
                                    "Usuario NO AUTORIZADO a ingresar a una Cuenta Segura", MsgResult::OK,
                                    "Advertencia");
            elegirCuenta(f, codigo);
            EXPECT_EQ(f.FPLICuenta.hasFocus(), !abre) << "a refused account keeps the field";
            EXPECT_EQ(f.CodigoCuenta != 0 && f.FTXTNombre.text().size() > 0, abre);
            if (abre) {
                EXPECT_EQ(f.FTXTClasificador.text(), "Cuenta Segura (-1)");
            }
            EXPECT_EQ(host_.pendingAnswers(), 0u);
        }
    }
}

// The account's header: its identification (a CUIT by code 80, any other a DNI), VAT condition,
// address with the postal code's official code and town, and its responsible (a seller of UEN 0 or
// above, an empty UEN read as 0, a responsible of a negative UEN without the word, none without a
// seller's code). Each code of the
// account differs from the others, so that one read for another names another row (or none).
TEST_P(ResumenCuenta, TheHeaderShowsTheAccountsIdentificationConditionAddressAndResponsible) {
    admin->execute(
        "INSERT INTO IDENTIFICACION (IDE_CODIGO, IDE_DESCRIPCION) VALUES (80, 'CUIT'), (96, 'DNI')");
    admin->execute(
        "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_SITUACION) VALUES (1, 'Responsable Inscripto'), (5, "
        "'Consumidor Final')");
    admin->execute(
        "INSERT INTO CODIGOPOSTAL (CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION) VALUES (2600, 'S2600', "
        "'Venado Tuerto')");
    admin->execute(
        "INSERT INTO MAESTROVENDEDORES (VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_RAZONSOCIAL) VALUES (7, 4, "
        "'Gómez, Ana'), (1, 1, 'Oficina'), (0, 3, 'Pérez, Luis'), (-2, 5, 'Cobranzas')");
    cuenta(1, 30, "Tres S.R.L.", 0, 3);
    cuenta(1, 40, "Cuatro S.A.", -2, 5);
    admin->execute(
        "UPDATE MAESTROCUENTAS SET MAE_CODIGOIDENTIFICACION = 80, MAE_DNICUIT = '20145556667', "
        "MAE_SITUACIONIVA = 1, MAE_CALLE = 'Belgrano ', MAE_NUMERO = 455, MAE_BLOQUE = 'B1', MAE_PISO = "
        "'3', MAE_DEPTO = '4C', MAE_CODIGOPOSTAL = 2600, MAE_UENVENDEDOR = 7, MAE_CODIGOVENDEDOR = 4 WHERE "
        "MAE_CODIGO = 10");
    admin->execute(
        "UPDATE MAESTROCUENTAS SET MAE_CODIGOIDENTIFICACION = 96, MAE_DNICUIT = '22333444', "
        "MAE_SITUACIONIVA = 5, MAE_CALLE = 'Mitre', MAE_NUMERO = 12, MAE_UENVENDEDOR = 1, "
        "MAE_CODIGOVENDEDOR = NULL WHERE MAE_CODIGO = 20");
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_UENVENDEDOR = NULL WHERE MAE_CODIGO = 30");
    const struct {
        std::int32_t cuenta;
        const char *identificacion, *mascara, *condicion, *direccion, *responsable;
    } casos[] = {{10, "CUIT", business::kMascaraCuit, "Responsable Inscripto",
                  "Belgrano 455 B1 3 4C // (S2600)-Venado Tuerto", "Vendedor 07/0004 Gómez, Ana"},
                 {20, "DNI", business::kMascaraDni, "Consumidor Final", "Mitre 12   ", "sin asignar..."},
                 {30, "", business::kMascaraDni, "", "    ", "Vendedor 00/0003 Pérez, Luis"},
                 {40, "", business::kMascaraDni, "", "    ", "-2/0005 Cobranzas"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuenta);
        MFRMVercuentacorriente& f = abrir("C");
        elegirCuenta(f, c.cuenta);
        if (*c.identificacion) {
            EXPECT_EQ(f.MLBLDnicuit.caption(), c.identificacion);
        }
        EXPECT_EQ(f.FMSKDnicuit.mask().pattern(), c.mascara);
        EXPECT_EQ(f.FTXTCondicioniva.text(), c.condicion);
        EXPECT_EQ(f.FTXTDireccion.text(), c.direccion);
        EXPECT_EQ(f.FTXTResponsable.text(), c.responsable);
    }
}

TEST_P(ResumenCuenta, AnUndefinedBasisSaysSoAndLoadsNoRows) {
    mov(1, dia(1, 2, 2024), "D", "10");
    MFRMVercuentacorriente& f = abrir("C", "X");
    host_.expectMessage(
        ui::MsgIcon::Critical,
        "No se definió si se requiere por Vencimiento o por Emisión. Los resultados pueden no ser "
        "los esperados. Avisar a Kelvora",
        MsgResult::OK, "Atención");
    host_.expectMessage(
        ui::MsgIcon::Critical,
        "No se definió si se requiere por Vencimiento o por Emisión. Los resultados pueden no ser "
        "los esperados",
        MsgResult::OK, "Atención");
    elegirCuenta(f, 10);
    EXPECT_EQ(f.FSPRCuentascorrientes.maxRows(), 1) << "the opening row alone";
    EXPECT_TRUE(f.ResumenActual().renglones.empty());
    // Its print warns once, at the opening balance, and finds nothing to print.
    host_.expectMessage(
        ui::MsgIcon::Critical,
        "No se definió si se requiere por Vencimiento o por Emisión. Los resultados pueden no ser "
        "los esperados. Avisar a Kelvora",
        MsgResult::OK, "Atención");
    host_.expectMessage("La cuenta no posee movimientos ni saldo", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(host_.pendingAnswers(), 0u);

    // Discriminated, the opening balance warns for each currency before the rows warn.
    MFRMVercuentacorriente& d = abrir("d", "X");
    discriminada(d);
    elegirCuenta(d, 10);
    for (const char* aviso : {". Avisar a Kelvora", ". Avisar a Kelvora", ""})
        host_.expectMessage(ui::MsgIcon::Critical,
                            "No se definió si se requiere por Vencimiento o por Emisión. Los resultados "
                            "pueden no ser los esperados" +
                                std::string(aviso),
                            MsgResult::OK, "Atención");
    periodo(d, "01/02/2024", "");
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_TRUE(d.ResumenActual().renglones.empty());
}

// By issue date one row per voucher; F9 marks the vouchers with an instalment due after the general
// date (of this account only), and the description and due-date changes are off. By due date F9
// does nothing.
TEST_P(ResumenCuenta, IssueDateBasisMarksLaterDueDatesWithF9) {
    auto cuota = [&](std::int32_t cuenta, std::int32_t numero, std::int16_t n, db::DateTime vto) {
        Movimiento m;
        m.cuenta = cuenta;
        m.numero = numero;
        m.fechaCbte = dia(5, 2, 2024);
        m.cuota = n;
        m.fechaDeuda = vto;
        m.importe = "10";
        mov(m);
    };
    cuota(10, 1, 1, dia(1, 3, 2024));
    cuota(10, 1, 2, dia(1, 4, 2024));  // its last instalment falls due later: marked
    cuota(10, 2, 1, dia(1, 3, 2024));
    cuota(10, 3, 1, dia(2, 3, 2024));
    cuota(20, 3, 1, dia(9, 9, 2024));  // the same voucher number of another account
    cuota(10, 4, 1, dia(1, 3, 2024));
    cuota(10, 4, 2, dia(6, 3, 2024));  // the day after the general date: later, marked
    cuota(10, 5, 1, dia(1, 3, 2024));
    cuota(10, 5, 2, dia(5, 3, 2024));  // on the general date itself: not later
    MFRMVercuentacorriente& f = abrir("C", "E");
    EXPECT_EQ(f.caption(), "Resumen de Cuenta    (x  E M I S I O N)");
    EXPECT_FALSE(f.mnuModificardescripcion.enabled());
    EXPECT_FALSE(f.MNUModificarfechavto.enabled());
    elegirCuenta(f, 10);
    ui::Grid& g = f.FSPRCuentascorrientes;
    ASSERT_EQ(g.maxRows(), 6);
    EXPECT_EQ(g.text(2, accounts::ColComprobante), "FAC-A 0001-00000001");
    EXPECT_EQ(g.text(2, accounts::ColDebe), "20.00");
    EXPECT_TRUE(f.MLBLVencimientosPosteriores.visible());
    f.pressKey(ui::keys::F9);
    EXPECT_EQ(g.backColor(2, accounts::ColFecha), ui::rgb(0, 255, 255));
    EXPECT_NE(g.backColor(3, accounts::ColFecha), ui::rgb(0, 255, 255));
    EXPECT_NE(g.backColor(4, accounts::ColFecha), ui::rgb(0, 255, 255));
    EXPECT_EQ(g.backColor(5, accounts::ColFecha), ui::rgb(0, 255, 255));
    EXPECT_NE(g.backColor(6, accounts::ColFecha), ui::rgb(0, 255, 255));
    EXPECT_EQ(f.MLBLVencimientosPosteriores.caption(), "<F9> Vencimientos posteriores a Fecha General");

    MFRMVercuentacorriente& v = abrir("C", "V");
    elegirCuenta(v, 10);
    v.pressKey(ui::keys::F9);
    for (int r = 1; r <= v.FSPRCuentascorrientes.maxRows(); ++r)
        EXPECT_NE(v.FSPRCuentascorrientes.backColor(r, accounts::ColFecha), ui::rgb(0, 255, 255));
    EXPECT_TRUE(v.mnuModificardescripcion.enabled());
}

TEST_P(ResumenCuenta, AGroupingOtherThanAllDisablesPrintingForTheWindowsLife) {
    admin->execute(
        "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (1, 'Granos'), (2, 'Insumos')");
    admin->execute(
        "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP) VALUES (1, 10, 1), (1, "
        "10, "
        "2)");
    Movimiento m;
    m.fechaDeuda = dia(1, 2, 2024);
    m.importe = "10";
    mov(m);
    m.numero = 2;
    m.agrupacion = 2;
    m.importe = "7";
    mov(m);
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    ASSERT_EQ(f.MDBCAgrupacion.listCount(), 3);
    EXPECT_EQ(f.MDBCAgrupacion.list(0), "Todas");
    EXPECT_EQ(f.MDBCAgrupacion.list(2), "Insumos");
    EXPECT_TRUE(f.SCMDImprimir.enabled());
    f.MDBCAgrupacion.setListIndex(2);
    EXPECT_EQ(f.FSPRCuentascorrientes.maxRows(), 2) << "only the grouping's movement";
    EXPECT_FALSE(f.SCMDImprimir.enabled());
    f.MDBCAgrupacion.setListIndex(0);
    EXPECT_EQ(f.FSPRCuentascorrientes.maxRows(), 3);
    EXPECT_FALSE(f.SCMDImprimir.enabled()) << "also after going back to Todas";
}

TEST_P(ResumenCuenta, SearchFindsTheNextRowThatHoldsTheText) {
    Movimiento m;
    for (int i = 1; i <= 4; ++i) {
        m.numero = i;
        m.fechaDeuda = dia(i, 2, 2024);
        m.importe = std::to_string(i * 10);
        m.detalle = i % 2 ? "Flete camión" : "Factura";
        mov(m);
    }
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    EXPECT_FALSE(f.SCMDBuscar.enabled());
    f.FTXTBuscar.setText("flete");
    EXPECT_FALSE(f.SCMDBuscar.enabled()) << "no option chosen";
    f.MOPTDescripcion.setValue(true);
    EXPECT_TRUE(f.SCMDBuscar.enabled());
    f.clickControl(f.SCMDBuscar);
    EXPECT_EQ(f.FSPRCuentascorrientes.activeRow(), 2);
    f.clickControl(f.SCMDBuscar);
    EXPECT_EQ(f.FSPRCuentascorrientes.activeRow(), 4);
    f.MOPTDebe.setValue(true);
    f.FTXTBuscar.setText("30.00");
    f.FSPRCuentascorrientes.setActiveCell(1, 1);
    f.clickControl(f.SCMDBuscar);
    EXPECT_EQ(f.FSPRCuentascorrientes.activeRow(), 4);
    f.FTXTBuscar.setText("40.00");
    f.clickControl(f.SCMDBuscar);
    EXPECT_EQ(f.FSPRCuentascorrientes.activeRow(), 5) << "the last row is searched too";
    // A text no row holds finds nothing: the grid keeps its row and the focus stays on the search.
    f.FTXTBuscar.setText("999.99");
    f.clickControl(f.SCMDBuscar);
    EXPECT_EQ(f.FSPRCuentascorrientes.activeRow(), 5);
    EXPECT_FALSE(f.FSPRCuentascorrientes.hasFocus());
    f.FTXTBuscar.setText("   ");
    EXPECT_FALSE(f.SCMDBuscar.enabled());
}

// The journal entry opens in the journal-entry view of the manual entries; until that view is there
// the action says the function is not available. A movement without an entry opens nothing.
TEST_P(ResumenCuenta, TheJournalEntryActionOpensTheEntryViewByName) {
    Movimiento m;
    m.fechaDeuda = dia(1, 2, 2024);
    m.importe = "10";
    mov(m);
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    {
        prueba::AperturaAusente sinVista("MFRMNovedadesasientos");
        host_.answerPopup("mnu_Asientocontable");
        host_.expectMessage(std::string(forms::kFuncionNoDisponible), MsgResult::OK);
        f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    }

    int abiertas = 0;
    std::map<std::string, db::Value> propiedades;
    prueba::AperturaSustituta vista("MFRMNovedadesasientos", [&](forms::Apertura& a) {
        ++abiertas;
        for (const auto& [n, v] : a.propiedades) propiedades[n] = v;
    });
    host_.answerPopup("mnu_Asientocontable");
    f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    EXPECT_EQ(abiertas, 0) << "no entry recorded the voucher";
    EXPECT_EQ(s().GLO_NumeroComprobante, 1);
    EXPECT_EQ(s().GLO_Respuesta.toText(), "FAC-A 0001-00000001");

    // The entry whose movement key ends with the voucher's letter, point of sale, number, account and
    // issue date.
    admin->execute(
        "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_TIPOCONCTACTE, "
        "ASE_CONCEPTOCTACTE, "
        "ASE_CLAVEMOVIMIENTO, ASE_FECHABAJA) VALUES (3, 77, 'FC', 'FAC', 'FCFAC  "
        "A0001000000010100001020240201', "
        "'1900-01-01'), (1, 5, 'FC', 'FAC', 'FCFAC  A0001000000010100001020240201', '2024-02-10')");
    host_.answerPopup("mnu_Asientocontable");
    f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    ASSERT_EQ(abiertas, 1);
    EXPECT_EQ(propiedades["Action"], db::Value(std::int16_t{4}));
    EXPECT_EQ(propiedades["GS_Cla_ASE_SUCURSAL"], db::Value(std::int16_t{3}));
    EXPECT_EQ(propiedades["GS_Cla_ASE_NUMEROASIENTOINT"], db::Value("77"));
    EXPECT_EQ(propiedades["ScmdAceptar.Enabled"], db::Value(false)) << "the entry view's own property";
    EXPECT_TRUE(f.FSPRCuentascorrientes.hasFocus());
    // The opening-balance row has no pop-up menu.
    f.FSPRCuentascorrientes.userRightClick(1, 2, 0, 0);
}

}  // namespace

namespace {

// An account that does not exist opens the account lookup on the typed UEN: its choice is the
// account shown, and leaving it without a choice keeps the field. A UEN that does not exist opens
// the UEN lookup.
TEST_P(ResumenCuenta, UnknownUenAndAccountOpenTheirLookupsAndAnAccountNotChosenKeepsTheField) {
    mov(1, dia(1, 2, 2024), "D", "10");
    bool elegir = true;
    std::string modoAyuda;
    prueba::AperturaSustituta ayuda("MFRMGrillaMaestroCuentas", [&](forms::Apertura& a) {
        modoAyuda = a.sesion.GLO_Modo;
        EXPECT_EQ(a.propiedad("FPLIUen"), db::Value(std::int16_t{1}));
        a.sesion.GLO_UenElegida = elegir ? 1 : 0;
        a.sesion.GLO_CodigoElegido = elegir ? 10 : 0;
        a.sesion.GLO_Respuesta = db::Value(elegir);
    });
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 999);
    EXPECT_EQ(modoAyuda, "S");
    EXPECT_EQ(s().GLO_Modo, "C") << "the statement's mode is put back";
    EXPECT_EQ(f.FPLICuenta.value(), "10");
    EXPECT_EQ(f.FSPRCuentascorrientes.maxRows(), 2);

    // An unknown UEN opens the UEN lookup and takes its choice, without a message.
    prueba::AperturaSustituta uenes("MFRMGrillaUen", [](forms::Apertura& a) {
        EXPECT_EQ(a.sesion.GLO_Modo, "S");
        a.resultado["Numerouen"] = db::Value(std::int16_t{12});
    });
    MFRMVercuentacorriente& u = abrir("C");
    u.requestFocus(u.FPLIUen);
    u.FPLIUen.setText("88");
    u.requestFocus(u.FPLICuenta);
    EXPECT_EQ(u.FPLIUen.value(), "12");
    EXPECT_TRUE(u.FPLICuenta.hasFocus());

    elegir = false;
    MFRMVercuentacorriente& g = abrir("C");
    elegirCuenta(g, 999);
    EXPECT_TRUE(g.FPLICuenta.hasFocus());
    EXPECT_EQ(g.FSPRCuentascorrientes.maxRows(), 0);
}

// The opening-balance button stays for the supervisor, and for the others while the general date is
// within a year of the start of the current accounts.
TEST_P(ResumenCuenta, TheOpeningBalanceButtonHidesAYearAfterTheStartForUsersOtherThanTheSupervisor) {
    struct {
        const char* usuario;
        db::DateTime fecha;
        bool visible;
    } casos[] = {{"ANA", dia(30, 12, 2024), true},
                 {"ANA", dia(31, 12, 2024), true},  // day 365 of the leap year 2024
                 {"ANA", dia(1, 1, 2025), false},
                 {"SUPERVISOR", dia(1, 1, 2026), true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + c.fecha.ddmmyyyy());
        s().GLO_Usuario = c.usuario;
        s().GLO_FechaResto = c.fecha;
        MFRMVercuentacorriente& f = abrir("C");
        EXPECT_EQ(f.SCMDApertura.visible(), c.visible);
    }
}

}  // namespace

namespace {

// The analyses open the historic statement of one account by name, with the account and the date
// of their analysis: those fields are read-only and the statement is built from that date.
TEST_P(ResumenCuenta, TheAnalysesOpenTheHistoricStatementOfTheirAccountByName) {
    mov(1, dia(1, 2, 2024), "D", "10");
    mov(2, dia(1, 3, 2024), "D", "5");
    s().GLO_Modo = "h";
    forms::Apertura a{s(), "MFRMVercuentacorriente"};
    a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                     {"VencEmi", db::Value("V")},
                     {"UenCuenta", db::Value(std::int16_t{1})},
                     {"CodigoCuenta", db::Value(std::int32_t{10})},
                     {"LOC_FechaDesde", db::Value(dia(15, 2, 2024))}};
    bool visto = false;
    host_.onModal("MFRMVercuentacorriente", [&](ui::Form& v) {
        auto& f = dynamic_cast<MFRMVercuentacorriente&>(v);
        visto = true;
        EXPECT_EQ(f.FPLICuenta.value(), "10");
        EXPECT_EQ(f.FPDTDesde.text(), "15/02/2024");
        EXPECT_TRUE(f.FPLIUen.readOnly());
        EXPECT_TRUE(f.FPLICuenta.readOnly());
        EXPECT_TRUE(f.FPDTDesde.readOnly());
        EXPECT_TRUE(f.FPDTHasta.readOnly());
        EXPECT_EQ(f.FSPRCuentascorrientes.text(1, accounts::ColDescripcion), "Saldo inicial al 15/02/2024");
        EXPECT_EQ(f.FSPRCuentascorrientes.text(1, accounts::ColSaldo), "10.00");
        EXPECT_EQ(f.FSPRCuentascorrientes.maxRows(), 2);
        f.clickControl(f.SCMDSalir);
    });
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_TRUE(visto);
}

}  // namespace

namespace {

// One refresh of the statement: the movements, the mode, basis and currency chosen, and the grid's
// voucher, debit, credit and balance cells row by row (row 1 the opening balance), the dollar
// columns when discriminated, the balances' colours and the three totals.
struct CasoRefresco {
    const char* nombre;
    std::vector<Movimiento> movimientos;
    const char* modo = "C";
    const char* vencEmi = "V";
    const char* moneda = "";  // the currency chosen after the account; "" the first one
    std::vector<std::vector<std::string>> filas;
    std::vector<std::vector<std::string>> dolares = {};
    std::vector<ui::Color> colores = {};
    const char* vencido = "";
    const char* diferido = "";
    const char* saldo = "";
};

// One instalment of account 10 (voucher FAC-A 0001-<numero>), issued on its due date unless told.
Movimiento mv(std::int32_t numero, db::DateTime vto, const char* afectacion, const char* importe,
              std::int16_t moneda = 1, const char* importeMoneda = "", std::int16_t cuota = 1,
              db::DateTime emitido = {}) {
    Movimiento m;
    m.numero = numero;
    m.fechaDeuda = vto;
    m.afectacion = afectacion;
    m.importe = importe;
    m.moneda = moneda;
    m.importeMoneda = importeMoneda;
    m.cuota = cuota;
    m.fechaCbte = emitido;
    return m;
}

// The general date is 05/03/2024 and mode "C" starts after the closing of 31/01/2024.
const CasoRefresco kRefrescos[] = {
    {"no movements: the opening row alone",
     {mv(1, dia(15, 1, 2024), "D", "300.25")},
     "C",
     "V",
     "",
     {{"", "300.25", "", "300.25"}},
     {},
     {ui::colors::Blue},
     "300.25",
     "0",
     "300.25"},
    {"a negative opening balance under Haber without sign",
     {mv(1, dia(15, 1, 2024), "H", "120.45")},
     "C",
     "V",
     "",
     {{"", "", "120.45", "-120.45"}},
     {},
     {},
     "-120.45",
     "0",
     "-120.45"},
    {"due on the general date is due, the next day deferred",
     {mv(1, dia(5, 3, 2024), "D", "10.25"), mv(2, dia(6, 3, 2024), "D", "20.52")},
     "C",
     "V",
     "",
     {{"", "", "", "0.00"},
      {"FAC-A 0001-00000001/01", "10.25", "", "10.25"},
      {"FAC-A 0001-00000002/01", "20.52", "", "30.77"}},
     {},
     {ui::colors::Blue, ui::colors::Blue, ui::colors::Black},
     "10.25",
     "20.52",
     "30.77"},
    {"four decimals: every balance rounded half to even, Saldo is due plus deferred",
     {mv(1, dia(1, 2, 2024), "D", "10.0050"), mv(2, dia(6, 3, 2024), "D", "0.0150")},
     "C",
     "V",
     "",
     {{"", "", "", "0.00"},
      {"FAC-A 0001-00000001/01", "10.01", "", "10.00"},
      {"FAC-A 0001-00000002/01", "0.02", "", "10.02"}},
     {},
     {},
     "10",
     "0.02",
     "10.02"},
    {"by issue date two instalments are one summed row without /nn",
     {mv(7, dia(1, 3, 2024), "D", "100", 1, "", 1, dia(2, 2, 2024)),
      mv(7, dia(1, 4, 2024), "D", "50.25", 1, "", 2, dia(2, 2, 2024))},
     "C",
     "E",
     "",
     {{"", "", "", "0.00"}, {"FAC-A 0001-00000007", "150.25", "", "150.25"}},
     {},
     {},
     "150.25",
     "0",
     "150.25"},
    {"another foreign currency: its own amounts of its own movements",
     {mv(1, dia(1, 2, 2024), "D", "44000", 3, "40"), mv(2, dia(2, 2, 2024), "D", "10700", 2, "10"),
      mv(3, dia(3, 2, 2024), "H", "5")},
     "C",
     "V",
     "EURO",
     {{"", "", "", "0.00"}, {"FAC-A 0001-00000001/01", "40.00", "", "40.00"}},
     {},
     {},
     "40",
     "0",
     "40"},
    {"discriminated: pesos and dollars each in their own columns",
     {mv(1, dia(10, 2, 2024), "D", "100"), mv(2, dia(12, 2, 2024), "D", "10700", 2, "10")},
     "d",
     "V",
     "Discriminada",
     {{"", "", "", "0.00"},
      {"FAC-A 0001-00000001/01", "100.00", "", "100.00"},
      {"FAC-A 0001-00000002/01", "", "", "100.00"}},
     {{"", "", "0.00"}, {"", "", "0.00"}, {"10.00", "", "10.00"}},
     {},
     "100",
     "0",
     "100"},
    {"discriminated: a third currency's movement listed without amounts, the balances untouched",
     {mv(1, dia(10, 2, 2024), "D", "100"), mv(2, dia(11, 2, 2024), "H", "44000", 3, "40"),
      mv(3, dia(12, 2, 2024), "D", "10700", 2, "10")},
     "d",
     "V",
     "Discriminada",
     {{"", "", "", "0.00"},
      {"FAC-A 0001-00000001/01", "100.00", "", "100.00"},
      {"FAC-A 0001-00000002/01", "", "", "100.00"},
      {"FAC-A 0001-00000003/01", "", "", "100.00"}},
     {{"", "", "0.00"}, {"", "", "0.00"}, {"", "", "0.00"}, {"10.00", "", "10.00"}},
     {},
     "100",
     "0",
     "100"},
    {"discriminated: each credit under its own currency's Haber, a dollar opening balance in credit",
     {mv(1, dia(20, 1, 2024), "H", "5350", 2, "5"), mv(2, dia(10, 2, 2024), "H", "100"),
      mv(3, dia(12, 2, 2024), "H", "2140", 2, "2"), mv(4, dia(6, 3, 2024), "D", "10")},
     "d",
     "V",
     "Discriminada",
     {{"", "", "", "0.00"},
      {"FAC-A 0001-00000002/01", "", "100.00", "-100.00"},
      {"FAC-A 0001-00000003/01", "", "", "-100.00"},
      {"FAC-A 0001-00000004/01", "10.00", "", "-90.00"}},
     {{"", "5.00", "-5.00"}, {"", "", "-5.00"}, {"", "2.00", "-7.00"}, {"", "", "-7.00"}},
     {ui::colors::Blue, ui::colors::Blue, ui::colors::Blue, ui::colors::Black},
     "-100",
     "10",
     "-90"},
};

TEST_P(ResumenCuenta, EachRefreshShowsItsRowsRunningBalanceColoursAndTotals) {
    admin->execute(
        "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_SIGLA, MON_TIPOUSO) VALUES (3, 'EURO', "
        "'EUR', 1)");
    for (const CasoRefresco& c : kRefrescos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IECTASCTES");
        for (const Movimiento& m : c.movimientos) mov(m);
        MFRMVercuentacorriente& f = abrir(c.modo, c.vencEmi);
        elegirCuenta(f, 10);
        for (int i = 0; *c.moneda && i < f.MCBXMoneda.listCount(); ++i)
            if (f.MCBXMoneda.list(i) == c.moneda) f.MCBXMoneda.setListIndex(i);
        if (std::string(c.modo) == "d") periodo(f, "01/02/2024", "");
        const ui::Grid& g = f.FSPRCuentascorrientes;
        ASSERT_EQ(g.maxRows(), static_cast<int>(c.filas.size()));
        for (int r = 1; r <= g.maxRows(); ++r) {
            SCOPED_TRACE(r);
            const auto fila = static_cast<std::size_t>(r - 1);
            EXPECT_EQ(
                (std::vector<std::string>{g.text(r, accounts::ColComprobante), g.text(r, accounts::ColDebe),
                                          g.text(r, accounts::ColHaber), g.text(r, accounts::ColSaldo)}),
                c.filas[fila]);
            if (!c.dolares.empty()) {
                EXPECT_EQ((std::vector<std::string>{g.text(r, accounts::ColDolarDebe),
                                                    g.text(r, accounts::ColDolarHaber),
                                                    g.text(r, accounts::ColDolarSaldo)}),
                          c.dolares[fila]);
            }
            if (!c.colores.empty()) {
                EXPECT_EQ(g.foreColor(r, accounts::ColSaldo), c.colores[fila]);
                if (!c.dolares.empty()) {
                    EXPECT_EQ(g.foreColor(r, accounts::ColDolarSaldo), c.colores[fila]);
                }
            }
        }
        EXPECT_EQ(f.FPDSVencido.value(), c.vencido);
        EXPECT_EQ(f.FPDSDiferido.value(), c.diferido);
        EXPECT_EQ(f.FPDSSaldo.value(), c.saldo);
    }
}

// Each row keeps the caratula it was posted from, by due date and by issue date: the document
// actions open it through these hidden columns.
TEST_P(ResumenCuenta, EachRowKeepsTheCaratulaItWasPostedFrom) {
    Movimiento m;
    m.fechaDeuda = dia(10, 2, 2024);
    m.importe = "10";
    m.cuota = 2;
    mov(m);
    admin->execute("UPDATE IECTASCTES SET DEU_SUCURSAL = 3, DEU_CARATULA = 77, DEU_CODIGOCTACTE = 41");
    for (const char* base : {"V", "E"}) {
        SCOPED_TRACE(base);
        MFRMVercuentacorriente& f = abrir("d", base);
        elegirCuenta(f, 10);
        periodo(f, "01/02/2024", "");
        const ui::Grid& g = f.FSPRCuentascorrientes;
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(
            (std::vector<std::string>{g.text(2, accounts::ColCodCtaCte), g.text(2, accounts::ColSucursal),
                                      g.text(2, accounts::ColCaratula), g.text(2, accounts::ColCuota)}),
            (std::vector<std::string>{"41", "3", "77", "2"}));
    }
}

// A row without a date is deferred, and counted once: not as undated and again as not yet due.
TEST(SaldosResumen, ARowWithoutADateCountsOnceAsDeferred) {
    resumen::Resumen r;
    r.inicial = *db::Currency::parse("10");
    resumen::Renglon sinFecha;
    sinFecha.debe = *db::Currency::parse("5");
    resumen::Renglon vencida;
    vencida.fecha = dia(1, 2, 2024);
    vencida.haber = *db::Currency::parse("1");
    r.renglones = {vencida, sinFecha};
    resumen::CalcularSaldos(r, dia(5, 3, 2024));
    EXPECT_FALSE(r.renglones[1].vencido);
    EXPECT_EQ(r.vencido, *db::Currency::parse("9"));
    EXPECT_EQ(r.diferido, *db::Currency::parse("5"));
    EXPECT_EQ(r.saldo, *db::Currency::parse("14"));
}

}  // namespace

namespace {

// A received voucher's row finds its entry through IETERCEROSCOM (the number compared as a number,
// the entity as UEN and account zero-filled); the stand-in entry view gets its branch and number. A
// refused permission opens nothing.
TEST_P(ResumenCuenta, AReceivedVouchersRowOpensItsEntryUnlessThePermissionIsRefused) {
    Movimiento m;
    m.tipo = "FC";
    m.codigo = "FCR";
    m.puntoVenta = 3;
    m.numero = 45;
    m.fechaCbte = dia(2, 2, 2024);
    m.fechaDeuda = dia(2, 2, 2024);
    m.importe = "10";
    mov(m);
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_LETRA, TCC_TCB_COM_TABLAMAESTRA) VALUES "
        "('FC', "
        "'FCR', 'A', 'IETERCEROSCOM')");
    admin->execute(
        "INSERT INTO IETERCEROSCOM (TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_CODIGOENTIDAD, TCE_LETRA, "
        "TCE_PUNTOVENTA, TCE_COMPROBANTE, TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, TCE_FECHAEMISION, "
        "TCE_ASIENTOINGRESO) VALUES (2, 1, '000010000000010', 'A', 3, 45, 'FC', 'FCR', '2024-02-02', 812), "
        "(4, 2, '000010000000020', 'A', 3, 45, 'FC', 'FCR', '2024-02-02', 999)");
    int abiertas = 0;
    std::map<std::string, db::Value> propiedades;
    prueba::AperturaSustituta vista("MFRMNovedadesasientos", [&](forms::Apertura& a) {
        ++abiertas;
        for (const auto& [n, v] : a.propiedades) propiedades[n] = v;
    });
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    host_.answerPopup("mnu_Asientocontable");
    f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    ASSERT_EQ(abiertas, 1);
    EXPECT_EQ(propiedades["Action"], db::Value(std::int16_t{4}));
    EXPECT_EQ(propiedades["GS_Cla_ASE_SUCURSAL"], db::Value(std::int16_t{2}));
    EXPECT_EQ(propiedades["GS_Cla_ASE_NUMEROASIENTOINT"], db::Value("812"));

    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) VALUES ('Orvanel', "
        "'MFRMVercuentacorriente', 'mnu_Asientocontable', 0, 0, 99, 0)");
    host_.expectMessage("NO AUTORIZADO", MsgResult::OK);
    host_.answerPopup("mnu_Asientocontable");
    f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    EXPECT_EQ(abiertas, 1) << "refused: nothing opened";
    EXPECT_TRUE(f.FSPRCuentascorrientes.hasFocus());
}

// The notice of the exemption certificates that expire after the general date and before 45 days
// from today, in the order of the taxes, under its two heading rows; none when nothing expires.
TEST_P(ResumenCuenta, TheExemptionNoticeListsTheCertificatesExpiringWithinFortyFiveDays) {
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    s().GLO_FechaResto = hoy;
    auto enDias = [&](int n) { return db::Value(resumen::SumarDias(hoy, n)); };
    auto vence = [&](int n) { return ".    Fecha vencimiento: " + resumen::SumarDias(hoy, n).ddmmyyyy(); };
    // Each tax's row under its own code, so that a code or a tax read from another treatment names
    // another row (or none).
    admin->execute(
        "INSERT INTO IMPUESTOS (ITO_CODIGOIMPUESTO, ITO_CODIGO, ITO_DESCRIPCION) VALUES (2, 7, 'Percepción "
        "IIBB 3895  '), (3, 4, 'Retención IVA'), (4, 3, 'Retención IIBB 4396'), (5, 5, 'Retención IIBB "
        "Parcial'), (6, 2, 'Ganancias'), (7, 6, 'Percepción IVA 3337'), (8, 1, 'IVA 3125'), (8, 9, "
        "'Retención "
        "IVA 3125')");
    admin->execute(
        "UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIIBB3895 = 7, MAE_PORCPERCIIBB3895ALT = 1.5, "
        "MAE_VENCEPERCIIBB3895ALT = ?, MAE_CODIGORETIVA = 4, MAE_PORCRETIVAALT = 2, MAE_VENCERETIVAALT = ?, "
        "MAE_CODIGORETIIBB4396 = 3, MAE_PORCRETIIBB4396ALT = 1, MAE_VENCERETIIBB4396ALT = ?, "
        "MAE_CODIGORETIIBBPARCIAL = 5, MAE_PORCRETIIBBPARCIALALT = 1, MAE_VENCERETIIBBPARCIALALT = ?, "
        "MAE_CODIGORETIVA3125 = 1, MAE_PORCRETIVA3125ALT = 0, MAE_VENCERETIVA3125ALT = ?, "
        "MAE_CODIGOPERCIVA3337 = 6, MAE_PORCPERCIVA3337ALT = 3, MAE_VENCEPERCIVA3337ALT = ?, "
        "MAE_TIPORETGCIASALT = 2, MAE_VENCETIPORETGCIASALT = ? WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 10",
        {enDias(44), enDias(45), enDias(2), enDias(3), enDias(10), enDias(5), enDias(1)});
    int descripciones = 0;
    prueba::AperturaSustituta dialogo("MFRMModificacionDescripcionVtos",
                                      [&](forms::Apertura&) { ++descripciones; });
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    ui::Grid& g = f.FSPRCuentascorrientes;
    const int filas = g.maxRows();
    f.AgregarAvisoVencimientoExenciones();
    ASSERT_EQ(g.maxRows(), filas + 7);
    EXPECT_EQ(g.text(filas + 1, accounts::ColFecha), "Estimado Cliente:");
    EXPECT_EQ(g.text(filas + 2, accounts::ColFecha),
              "Según nuestros registros, a Ud. se le vencen las siguientes certificados de excenciones "
              "impositivas:");
    EXPECT_EQ(columna(g, accounts::ColComprobante),
              (std::vector<std::string>{"", "", "", "Percepción IIBB 3895" + vence(44),
                                        "Retención IIBB 4396" + vence(2), "Retención IIBB Parcial" + vence(3),
                                        "Percepción IVA 3337" + vence(5), "Ganancias" + vence(1)}))
        << "44 days: announced; 45 days: not; a rate of 0: not";
    // A notice row is no movement: its pop-up changes no description.
    host_.answerPopup("mnuModificardescripcion");
    g.userRightClick(filas + 1, 2, 0, 0);
    EXPECT_EQ(descripciones, 0);

    // Expiring on the general date or earlier, or on the 45th day: no notice, no heading.
    admin->execute(
        "UPDATE MAESTROCUENTAS SET MAE_VENCEPERCIIBB3895ALT = ?, MAE_VENCETIPORETGCIASALT = ?, "
        "MAE_VENCERETIIBB4396ALT = ?, MAE_VENCERETIIBBPARCIALALT = ?, MAE_VENCEPERCIVA3337ALT = ? WHERE "
        "MAE_CODIGO = 10",
        {enDias(0), enDias(-3), enDias(45), enDias(0), enDias(-1)});
    MFRMVercuentacorriente& h = abrir("C");
    elegirCuenta(h, 10);
    const int antes = h.FSPRCuentascorrientes.maxRows();
    h.AgregarAvisoVencimientoExenciones();
    EXPECT_EQ(h.FSPRCuentascorrientes.maxRows(), antes);

    // Another account: the VAT withholdings announced, a rate of 0 or a withholding type of 0 not,
    // whatever the other treatments hold.
    admin->execute(
        "UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIIBB3895 = 7, MAE_PORCPERCIIBB3895ALT = 1.5, "
        "MAE_VENCEPERCIIBB3895ALT = ?, MAE_CODIGORETIVA = 4, MAE_PORCRETIVAALT = 2, MAE_VENCERETIVAALT = ?, "
        "MAE_CODIGORETIVA3125 = 9, MAE_PORCRETIVA3125ALT = 1, MAE_VENCERETIVA3125ALT = ?, "
        "MAE_CODIGOPERCIVA3337 = 6, MAE_PORCPERCIVA3337ALT = 0, MAE_VENCEPERCIVA3337ALT = ?, "
        "MAE_TIPORETGCIASALT = 0, MAE_VENCETIPORETGCIASALT = ? WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 20",
        {enDias(0), enDias(20), enDias(5), enDias(5), enDias(5)});
    MFRMVercuentacorriente& o = abrir("C");
    elegirCuenta(o, 20);
    const int base = o.FSPRCuentascorrientes.maxRows();
    o.AgregarAvisoVencimientoExenciones();
    ASSERT_EQ(o.FSPRCuentascorrientes.maxRows(), base + 4);
    EXPECT_EQ(o.FSPRCuentascorrientes.text(base + 3, accounts::ColComprobante), "Retención IVA" + vence(20));
    EXPECT_EQ(o.FSPRCuentascorrientes.text(base + 4, accounts::ColComprobante),
              "Retención IVA 3125" + vence(5));
}

}  // namespace
