// The purchase adjustment note: the account and the voucher type it gives, the supplier's CAI data,
// the imputation grid's checks, the totals with their roundings and the gross-income perception
// field.
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/purchase_adjustment/TotalesAjusteCompra.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using namespace retenciones;
using vouchers::MFRMComprasAjustes;

constexpr const char* kCuitValida = "20123456786";
constexpr const char* kCompras = "00005000010000100001000010000000000";  // 5.01.01.01.01

class ComprasAjustes : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, "
            "PAR_CTB_DIGITOSNIVEL5 = 2, PAR_GEN_ANIOMESIVACOMPRAS = '202401'");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        for (const auto& [codigo, discrimina] : {std::pair{0, "D"}, {1, "D"}, {5, "N"}})
            prueba::fila(*admin, "CONDICIONIVA",
                         {{"IVA_CODIGO", Value(i16(codigo))},
                          {"IVA_SITUACION", Value(codigo == 5 ? "Monotributo" : "Responsable Inscripto")},
                          {"IVA_DISCRIMINAIVA", Value(discrimina)}});
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(1))},
                      {"ITO_CODIGO", Value(i16(1))},
                      {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(21))}});
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(7))},
                      {"ITO_CODIGO", Value(i16(2))},
                      {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(3))},
                      {"ITO_MONTO", Value(db::Currency::fromDouble(100))}});
        prueba::fila(*admin, "AGRUPACIONES",
                     {{"AGP_CODIGO", Value(1)}, {"AGP_DESCRIPCION", Value("General")}});
        prueba::fila(
            *admin, "AGRUPACIONESCUENTA",
            {{"ACU_CODIGOUEN", Value(i16(1))}, {"ACU_CODIGOMAE", Value(100)}, {"ACU_CODIGOAGP", Value(1)}});
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_DNICUIT = ?, MAE_CODIGOIDENTIFICACION = 80, MAE_SITUACIONIVA = 1 "
            "WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100",
            {Value(kCuitValida)});
        prueba::fila(*admin, "IECTBDOCCONTABLES",
                     {{"CTD_SUCURSAL", Value(i16(1))},
                      {"CTD_DOCCONTABLE", Value("AJC")},
                      {"CTD_SUBDIARIOIVA", Value("C")}});
        modelo(1, "COMPRAS");
        for (const char* tipo : {"CA", "CC"}) {
            nota(tipo, "NDEB", 3, "D");
            nota(tipo, "NCRE", 2, "H");
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", Value(tipo)},
                          {"TCO_SUCURSAL", Value(i16(0))},
                          {"TCO_LETRA", Value(tipo[1] == 'A' ? "A" : "B")},
                          {"TCO_NUMEROINICIO", Value(0)},
                          {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))},
                          {"TCO_TIPOTALONARIO", Value(i16(1))},
                          {"TCO_CODIGOFECHA", Value(i16(0))}});
        }
        admin->execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION) VALUES (?, 'COMPRAS')",
            {Value(kCompras)});
    }
    void modelo(int secuencia, const char* clave) {
        prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                     {{"CTM_SUCURSAL", Value(i16(1))},
                      {"CTM_CODIGO", Value("AJC")},
                      {"CTM_COLUMNA", Value("D")},
                      {"CTM_NROSECUENCIA", Value(i16(secuencia))},
                      {"CTM_CLAVELOGICA", Value(clave)},
                      {"CTM_DESCRIPCION", Value(std::string("Linea ") + clave)}});
    }
    void nota(const char* tipo, const char* codigo, int clase, const char* afectacion) {
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value(tipo)},
                      {"TCC_CODIGO", Value(codigo)},
                      {"TCC_LETRA", Value(tipo[1] == 'A' ? "A" : "B")},
                      {"tcc_denominacion", Value(std::string("Nota ") + codigo + " compra")},
                      {"TCC_CLASEMOV", Value(i16(clase))},
                      {"TCC_AFECTACION", Value(afectacion)},
                      {"TCC_DOCCONTABLE", Value("AJC")}});
        prueba::fila(*admin, "IECTACTEAGRCCOD",
                     {{"ACO_CODIGOAGP", Value(1)}, {"ACO_TIPO", Value(tipo)}, {"ACO_CODIGO", Value(codigo)}});
    }
    // The note opened as the statements open it: for account 1-100, in mode "A".
    void abrir(const char* codigo, const std::function<void(MFRMComprasAjustes&)>& script,
               std::vector<forms::PropiedadApertura> mas = {}) {
        s().GLO_Modo = "A";
        s().GLO_CodigoComprobante = codigo;
        host_.onModal("MFRMComprasAjustes", [&](ui::Form& f) {
            script(static_cast<MFRMComprasAjustes&>(f));
            f.hide();
        });
        forms::Apertura a{s(), "MFRMComprasAjustes"};
        a.propiedades = {{"LOC_SolounComprobante", Value(true)},
                         {"FPLICodigoUENCta", Value("1")},
                         {"FPLICodigoCuenta", Value("100")},
                         {"PrimeraActivacion", Value(true)}};
        for (auto& p : mas) a.propiedades.push_back(std::move(p));
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // The note CA NDEB A 0003-00000077 of 01/03/2024 of account 1-100, stored, and the session's
    // document key set to it in mode `modo`.
    void notaGuardada(const char* modo) {
        prueba::fila(*admin, "FACTURACOMPRACABEZA",
                     {{"FCO_TIPOCOMPROBANTE", Value("CA")},
                      {"FCO_CODIGOCOMPROBANTE", Value("NDEB")},
                      {"FCO_LETRACOMPROBANTE", Value("A")},
                      {"FCO_SUCURSALCOMPROBANTE", Value(i16(3))},
                      {"FCO_NUMEROCOMPROBANTE", Value(77)},
                      {"FCO_FECHA", Value(db::DateTime::date(2024, 3, 1))},
                      {"FCO_CODIGOUENCTA", Value(i16(1))},
                      {"FCO_CODIGOMAE", Value(100)},
                      {"FCO_DNICUITMAE", Value(kCuitValida)},
                      {"FCO_SITUACIONIVAMAE", Value(i16(1))},
                      {"FCO_IMPORTEIVA", Value(db::Currency::fromDouble(21))},
                      {"FCO_IMPORTETOTAL", Value(db::Currency::fromDouble(121))},
                      {"FCO_CODIGOAGP", Value(1)},
                      {"FCO_CAMBIO", Value(db::Currency::fromDouble(1))},
                      {"FCO_MONEDA", Value(i16(1))},
                      {"FCO_CAI", Value("12345678901234")},
                      {"FCO_VTOCAI", Value(db::DateTime::date(2024, 6, 30))},
                      {"FCO_CONFIS", Value("N")}});
        s().GLO_Modo = modo;
        s().GLO_TipoComprobante = "CA";
        s().GLO_CodigoComprobante = "NDEB";
        s().GLO_LetraComprobante = "A";
        s().GLO_SucursalComprobante = 3;
        s().GLO_NumeroComprobante = 77;
        s().GLO_FechaComprobante = db::DateTime::date(2024, 3, 1);
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 100;
    }
    static void renglon(MFRMComprasAjustes& f, int fila, const char* cuenta, const char* lado,
                        const char* importe) {
        ui::Grid& g = f.FSPRImputaciones;
        if (g.maxRows() < fila) g.setMaxRows(fila);
        g.setText(fila, 1, cuenta);
        g.setText(fila, 3, lado);
        g.setText(fila, 4, importe);
    }
};

// The account decides the voucher type; the code gives its denomination, letter and grouping.
TEST_P(ComprasAjustes, TheAccountAndTheVoucherCode) {
    struct Caso {
        int situacion;
        const char* tipo;
        const char* letra;
    };
    for (const Caso& c : {Caso{1, "CA", "A"}, Caso{5, "CC", "B"}}) {
        SCOPED_TRACE(c.tipo);
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = ? WHERE MAE_CODIGO = 100",
                       {Value(i16(c.situacion))});
        abrir("NCRE", [&](MFRMComprasAjustes& f) {
            EXPECT_EQ(f.caption(), "Alta de Comprobante de Compra");
            EXPECT_EQ(s().GLO_TipoComprobante, c.tipo);
            EXPECT_EQ(f.FTXTComprobante.text(), "Nota NCRE compra");
            EXPECT_EQ(f.FTXTCodigoComprobante.text(), "NCRE");
            EXPECT_EQ(f.FTXTLetracomprobante.text(), c.letra);
            EXPECT_EQ(f.MDBCAgrupacion.text(), "General");
            EXPECT_TRUE(f.FPLICodigoCuenta.readOnly());
            EXPECT_TRUE(f.FPLICodigoUENCta.readOnly());
            EXPECT_EQ(f.FPLINumeroComprobante.text(), "0");
            EXPECT_FALSE(f.SCMDAsiento.visible());  // a new note has no entry yet
            EXPECT_EQ((std::vector<std::string>{f.MLBLNumero.caption(), f.MLBLVtoCAI.caption(),
                                                f.MLBLDnicuit.caption(), f.SCMDObservaciones.caption(),
                                                f.MLBLPercIVA.caption(), f.SCMDGrabar.caption()}),
                      (std::vector<std::string>{"Número", "Vto.", "DNI/CUIT", "&Observaciones",
                                                "Perc. I.V.A.", "&Grabar"}));
            EXPECT_EQ(f.activeControl(), &f.MDBCAgrupacion);
        });
    }
}

// An exchange-difference note: only its amounts are typed (the account and the side of its lines are
// given); a manual one starts its observation with "Dif.Cambio ", an automatic one keeps it closed.
TEST_P(ComprasAjustes, AnExchangeDifferenceNote) {
    for (const bool automatica : {false, true}) {
        SCOPED_TRACE(automatica);
        abrir("NDEB",
              [&](MFRMComprasAjustes& f) {
                  // The manual note names its voucher, as the note entered by concepts does.
                  EXPECT_EQ(f.caption(),
                            automatica
                                ? "Alta de Comprobante de Compra (Diferencia de Cambio de Generación "
                                  "Automática)"
                                : "Alta de Comprobante de Compra: Nota NDEB compra (Diferencia de Cambio "
                                  "de Generación Manual)");
                  ui::Grid& g = f.FSPRImputaciones;
                  EXPECT_TRUE(g.locked(1, 1));
                  EXPECT_TRUE(g.locked(1, 3));
                  EXPECT_FALSE(g.locked(1, 4));
                  EXPECT_EQ(f.FPMEObservaciones.text(), automatica ? "" : "Dif.Cambio ");
                  EXPECT_EQ(f.FPMEObservaciones.enabled(), !automatica);
              },
              {{"LOC_DiferenciaCambio", Value(true)},
               {"DifCambio_Automatica", Value(automatica)},
               {"DifCambio_Importe", Value(50.0)},
               {"DifCambio_DebeHaberGrilla", Value("H")}});
    }
}

// An account refused when the opener gave it closes the form at once.
TEST_P(ComprasAjustes, AnAccountRefusedFromTheStatementClosesTheNote) {
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_DNICUIT = '20123456780' WHERE MAE_CODIGO = 100");
    host_.expectMessage("La CUIT no es válida.", ui::MsgResult::OK, "Atención");
    bool abierta = false;
    abrir("NDEB", [&](MFRMComprasAjustes& f) { abierta = f.isVisible(); });
    EXPECT_FALSE(abierta);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// The supplier's CAI: a due date on the note date passes, one day earlier holds saving; the typed
// number fills the book's data; the register's choice is taken unless its due date is not set; the
// fiscal flag is "S" or "N".
TEST_P(ComprasAjustes, TheSuppliersCaiData) {
    prueba::fila(*admin, "COMPROBANTES",
                 {{"CBT_CUIT", Value(kCuitValida)},
                  {"CBT_TIPO", Value("**")},
                  {"CBT_LETRA", Value("A")},
                  {"CBT_PUNTOVENTA", Value(i16(3))},
                  {"CBT_PRIMERNUMERO", Value(1)},
                  {"CBT_ULTIMONUMERO", Value(500)},
                  {"CBT_CAI", Value("12345678901234")},
                  {"CBT_VTOCAI", Value(db::DateTime::date(2024, 6, 30))},
                  {"CBT_CONFIS", Value("N")}});
    db::Value vtoRegistro;
    prueba::AperturaSustituta registro("IEMFRMGrillaTalonariosComprobantes", [&](forms::Apertura& a) {
        a.resultado["Sal_Cai"] = Value("99999999999999");
        a.resultado["Sal_VtoCai"] = vtoRegistro;
        a.resultado["Sal_ControladorFiscal"] = Value("S");
    });
    abrir("NDEB", [&](MFRMComprasAjustes& f) {
        f.requestFocus(f.FPLISucursal);
        f.FPLISucursal.setText("3");
        f.requestFocus(f.FPLINumeroComprobante);
        f.FPLINumeroComprobante.setText("77");
        f.requestFocus(f.FTXTCAI);
        EXPECT_EQ(f.FTXTCAI.text(), "12345678901234");
        EXPECT_EQ(f.FPDTVtoCAI.text(), "30/06/2024");
        EXPECT_EQ(f.FTXTCompFiscal.text(), "N");

        // A number no book holds leaves the three fields as they were.
        f.requestFocus(f.FPLINumeroComprobante);
        f.FPLINumeroComprobante.setText("900");
        f.requestFocus(f.FTXTCAI);
        EXPECT_EQ(f.FTXTCAI.text(), "12345678901234");

        f.FPDTFecha.setText("05/03/2024");
        f.requestFocus(f.FPDTVtoCAI);
        f.FPDTVtoCAI.setText("04/03/2024");
        host_.expectMessage("El C.A.I. se encuentra vencido, No ingrese este Comprobante", ui::MsgResult::OK,
                            "Atención");
        f.requestFocus(f.FTXTCompFiscal);
        EXPECT_EQ(f.activeControl(), &f.FPDTVtoCAI);
        EXPECT_FALSE(f.SCMDGrabar.enabled());
        f.FPDTVtoCAI.setText("05/03/2024");
        f.requestFocus(f.FTXTCompFiscal);
        EXPECT_EQ(f.activeControl(), &f.FTXTCompFiscal);
        EXPECT_TRUE(f.SCMDGrabar.enabled());

        f.FTXTCompFiscal.setText("X");
        host_.expectMessage("Valor invalido", ui::MsgResult::OK, "Atención");
        f.requestFocus(f.FTXTCAI);
        EXPECT_EQ(f.activeControl(), &f.FTXTCompFiscal);
        f.FTXTCompFiscal.setText("N");

        vtoRegistro = Value(db::DateTime::date(1900, 1, 1));
        f.clickControl(f.SCMDCAI);
        EXPECT_EQ(f.FTXTCAI.text(), "99999999999999");
        EXPECT_EQ(f.FPDTVtoCAI.text(), "05/03/2024");
        EXPECT_EQ(f.FTXTCompFiscal.text(), "S");
        vtoRegistro = Value(db::DateTime::date(2025, 1, 31));
        f.clickControl(f.SCMDCAI);
        EXPECT_EQ(f.FPDTVtoCAI.text(), "31/01/2025");
        EXPECT_EQ(f.activeControl(), &f.FPDTFecha);
    });
}

// "&Registrar CAI" opens the register also with no CAI typed (it is where an unknown one is chosen);
// an error of the register shows the library's error box and leaves the three fields as they were.
TEST_P(ComprasAjustes, TheVoucherBookRegister) {
    bool falla = false;
    prueba::AperturaSustituta registro("IEMFRMGrillaTalonariosComprobantes", [&](forms::Apertura& a) {
        if (falla) throw std::runtime_error("El registro de talonarios no responde");
        a.resultado["Sal_Cai"] = Value("99999999999999");
        a.resultado["Sal_VtoCai"] = Value(db::DateTime::date(2025, 1, 31));
        a.resultado["Sal_ControladorFiscal"] = Value("S");
    });
    abrir("NDEB", [&](MFRMComprasAjustes& f) {
        f.FTXTCAI.setText("");
        f.clickControl(f.SCMDCAI);
        EXPECT_EQ(f.FTXTCAI.text(), "99999999999999");
        EXPECT_EQ(f.FPDTVtoCAI.text(), "31/01/2025");
        EXPECT_EQ(f.FTXTCompFiscal.text(), "S");

        falla = true;
        host_.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        f.clickControl(f.SCMDCAI);
        ASSERT_NE(host_.lastMessage(), nullptr);
        EXPECT_NE(host_.lastMessage()->text.find("El registro de talonarios no responde"), std::string::npos);
        EXPECT_EQ(f.FTXTCAI.text(), "99999999999999");
        EXPECT_EQ(f.FPDTVtoCAI.text(), "31/01/2025");
        EXPECT_EQ(f.FTXTCompFiscal.text(), "S");
        EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
        EXPECT_EQ(f.activeControl(), &f.FPDTFecha);
    });
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// The imputations lie on the side opposite to the note's own effect and never net to zero.
TEST_P(ComprasAjustes, TheImputationGridsChecks) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, const char*>> filas;  // side, amount
        const char* mensaje;                                     // nullptr: accepted
        const char* subtotal;
    };
    const Caso casos[] = {
        {"credito", {{"H", "100.00"}}, nullptr, "100.00"},
        {"debito", {{"D", "100.00"}}, "La sumatoria debe ser crédito", nullptr},
        {"cero", {{"H", "100"}, {"D", "100"}}, "El total de los importes no puede ser cero", nullptr},
        {"incompleto",
         {{"H", "0"}},
         "Verifique la completitud y corrección de los datos en renglones",
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        abrir("NDEB", [&](MFRMComprasAjustes& f) {
            int fila = 0;
            for (const auto& [lado, importe] : c.filas) renglon(f, ++fila, "5.01.01.01.01", lado, importe);
            if (c.mensaje) host_.expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
            EXPECT_EQ(f.ValidarGrillaImputaciones(), c.mensaje != nullptr);
            if (c.subtotal) {
                EXPECT_EQ(f.FPDSSubtotal.text(), c.subtotal);
                EXPECT_EQ(f.FPDSIVA.text(), "21.00");
                EXPECT_EQ(f.FPDSTotal.text(), "121.00");
            }
            EXPECT_EQ(host_.pendingAnswers(), 0u);
        });
    }
}

// A note typed from the menu (no account given): the focus passing through the account it took
// again, or a Tab past "&Cancelar" round to the first field, keeps its lines, totals and instalments; another
// account starts the grid again, and the totals, the taxes and the instalments of the lines dropped go with
// them, the typing starting again at the first row's account.
TEST_P(ComprasAjustes, TheAccountTakenAgainKeepsTheLinesAndAnotherDropsThemWithTheirTotals) {
    admin->execute(
        "UPDATE MAESTROCUENTAS SET MAE_DNICUIT = ?, MAE_CODIGOIDENTIFICACION = 80, MAE_SITUACIONIVA = 1 "
        "WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 200",
        {Value(kCuitValida)});
    prueba::fila(
        *admin, "AGRUPACIONESCUENTA",
        {{"ACU_CODIGOUEN", Value(i16(1))}, {"ACU_CODIGOMAE", Value(200)}, {"ACU_CODIGOAGP", Value(1)}});
    struct Caso {
        const char* nombre;
        const char* cuenta;  // the code in the field as the focus passes through it again; nullptr: a
                             // Tab past "&Cancelar" wraps round to the first field instead
        bool guarda;
    };
    for (const Caso& c : {Caso{"the same account", "100", true}, Caso{"another account", "200", false},
                          Caso{"a Tab past Cancelar", nullptr, true}}) {
        SCOPED_TRACE(c.nombre);
        s().GLO_Modo = "A";
        s().GLO_CodigoComprobante = "NDEB";
        host_.onModal("MFRMComprasAjustes", [&](ui::Form& form) {
            auto& f = static_cast<MFRMComprasAjustes&>(form);
            ui::Grid& g = f.FSPRImputaciones;
            ASSERT_EQ(f.activeControl(), &f.FPLICodigoUENCta);
            f.requestFocus(f.FPLICodigoCuenta);
            f.FPLICodigoCuenta.setText("100");
            f.requestFocus(f.MDBCAgrupacion);
            ASSERT_EQ(f.FTXTComprobante.text(), "Nota NDEB compra");
            renglon(f, 1, "5.01.01.01.01", "H", "300.00");
            renglon(f, 2, "5.01.01.01.01", "H", "200.00");
            ASSERT_FALSE(f.ValidarGrillaImputaciones());
            ASSERT_EQ(f.FPDSTotal.text(), "605.00");
            s().GLO_EditorVencimientos = std::make_shared<int>(605);  // the plan typed for that total
            f.FTXTCAI.setText("12345678901234");
            f.ValidacionCeldaActiva = false;
            g.setActiveCell(2, 4);  // where the typing of the lines ended
            f.ValidacionCeldaActiva = true;

            if (c.cuenta) {
                f.requestFocus(f.FPLICodigoCuenta);
                f.FPLICodigoCuenta.setText(c.cuenta);
                f.requestFocus(f.MDBCAgrupacion);
                EXPECT_EQ(f.activeControl(), &f.MDBCAgrupacion);
            } else {
                f.requestFocus(f.SCMDSalir);
                f.pressKey(ui::keys::Tab);
                EXPECT_EQ(f.activeControl(), &f.FTXTLetracomprobante);
                EXPECT_EQ(f.FPLICodigoCuenta.text(), "100");
            }
            EXPECT_EQ(g.maxRows(), c.guarda ? 2 : 1);
            EXPECT_EQ(g.text(1, 1), c.guarda ? "5.01.01.01.01" : "");
            EXPECT_EQ(g.value(1, 4), c.guarda ? "300" : "0");
            EXPECT_EQ(f.FPDSSubtotal.text(), c.guarda ? "500.00" : "0.00");
            EXPECT_EQ(f.FPDSIVA.text(), c.guarda ? "105.00" : "0.00");
            EXPECT_EQ(f.FPDSTotal.text(), c.guarda ? "605.00" : "0.00");
            EXPECT_EQ(s().GLO_EditorVencimientos != nullptr, c.guarda);
            EXPECT_EQ(f.FTXTCAI.text(), c.guarda ? "12345678901234" : "");
            // The lines typed again start at the first row's account.
            EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), c.guarda ? std::pair(2, 4) : std::pair(1, 1));
            form.hide();
        });
        forms::Apertura a{s(), "MFRMComprasAjustes"};
        a.propiedades = {{"PrimeraActivacion", Value(true)}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// A new note the opener set up for its account: an Escape in the imputation grid closes it without a
// question while nothing is typed into it, and asks once the user typed (No keeps it, Yes drops it);
// an account typed without dots shows dotted once accepted.
TEST_P(ComprasAjustes, EscapeInTheImputationGridAsksOnlyOnceTypedInto) {
    for (const bool teclear : {false, true}) {
        SCOPED_TRACE(teclear ? "typed into" : "untouched");
        abrir("NDEB", [&](MFRMComprasAjustes& f) {
            ui::Grid& g = f.FSPRImputaciones;
            f.requestFocus(g);
            g.setActiveCell(1, 1);
            const std::size_t cajas = host_.messages().size();
            if (teclear) {
                f.typeText("501010101");
                f.pressKey(ui::keys::Tab);
                EXPECT_EQ(g.text(1, 1), "5.01.01.01.01");
                EXPECT_EQ(g.text(1, 2), "COMPRAS");
                host_.expectMessage("descartar", ui::MsgResult::No);
                f.pressKey(ui::keys::Escape);
                EXPECT_TRUE(f.isVisible());
                host_.expectMessage("descartar", ui::MsgResult::Yes);
            }
            f.pressKey(ui::keys::Escape);
            EXPECT_FALSE(f.isVisible());
            EXPECT_EQ(host_.messages().size(), cajas + (teclear ? 2 : 0));
        });
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// A supplier not categorised (situation 0) at 21 % with a VAT perception of 3 % over a minimum of
// 100: the perception appears only once it reaches the minimum.
TEST_P(ComprasAjustes, TheVatPerceptionAndItsMinimum) {
    admin->execute(
        "UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 0, MAE_CODIGOPERCIVA3337 = 2 WHERE MAE_CODIGO = 100");
    struct Caso {
        const char* neto;
        const char* iva;
        const char* percepcion;
        const char* total;
    };
    for (const Caso& c :
         {Caso{"1000.00", "210.00", "0.00", "1210.00"}, Caso{"5000.00", "1050.00", "150.00", "6200.00"}}) {
        SCOPED_TRACE(c.neto);
        abrir("NDEB", [&](MFRMComprasAjustes& f) {
            renglon(f, 1, "5.01.01.01.01", "H", c.neto);
            EXPECT_FALSE(f.ValidarGrillaImputaciones());
            EXPECT_EQ(f.FPDSIVA.text(), c.iva);
            EXPECT_EQ(f.FPDSPercIVa.text(), c.percepcion);
            EXPECT_EQ(f.FPDSTotal.text(), c.total);
        });
    }
}

// Each amount takes its own rounding: the VAT and the VAT perception half away from zero, the
// gross-income perception half to even; a supplier that does not discriminate VAT totals the
// subtotal alone, and an exempt one carries no VAT.
TEST_P(ComprasAjustes, TheTotalsAndTheirRoundings) {
    struct Caso {
        const char* nombre;
        vouchers::DatosTotalesCompra d;
        double vouchers::TotalesAjusteCompra::*campo;
        double esperado;
    };
    using T = vouchers::TotalesAjusteCompra;
    vouchers::DatosTotalesCompra iva;
    iva.Neto = 10.5;
    iva.TasaIVA = 5;  // 0.525
    iva.DiscriminaIVA = true;
    vouchers::DatosTotalesCompra iibb = iva;
    iibb.TasaPercepcionIIBB = 5;  // 0.525
    vouchers::DatosTotalesCompra exento = iva;
    exento.SituacionIVA = 3;
    vouchers::DatosTotalesCompra sinDiscriminar = iibb;
    sinDiscriminar.DiscriminaIVA = false;
    vouchers::DatosTotalesCompra automatica = iibb;
    automatica.Automatica = true;
    const Caso casos[] = {
        {"iva", iva, &T::IVA, 0.53},
        {"iibb", iibb, &T::PercepcionIIBB, 0.52},
        {"total", iibb, &T::Total, 11.55},
        {"exento", exento, &T::IVA, 0},
        {"sin discriminar", sinDiscriminar, &T::Total, 10.5},
        {"automatica", automatica, &T::Total, 10.5},
        {"automatica sin iva", automatica, &T::IVA, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_DOUBLE_EQ(vouchers::CalcularTotalesCompra(c.d).*c.campo, c.esperado);
    }
}

// One gross-income line in the model: the field is typed; with more, the grid's sum fills it.
TEST_P(ComprasAjustes, TheGrossIncomePerceptionField) {
    modelo(2, "IB_PERCEPCION");
    abrir("NDEB", [&](MFRMComprasAjustes& f) {
        EXPECT_EQ(f.FSPRPercepciones.maxRows(), 1);
        EXPECT_FALSE(f.SCMDPercIIBB.enabled());
        EXPECT_FALSE(f.FPDSPercIIBB.readOnly());
        EXPECT_EQ(f.FPDSPercIIBB.backColor(), ui::colors::White);
    });
    modelo(3, "IB_PERCEPCION_01900");
    abrir("NDEB", [&](MFRMComprasAjustes& f) {
        EXPECT_EQ(f.FSPRPercepciones.maxRows(), 2);
        EXPECT_TRUE(f.SCMDPercIIBB.enabled());
        EXPECT_TRUE(f.FPDSPercIIBB.readOnly());
        EXPECT_EQ(f.FPDSPercIIBB.backColor(), ui::Color(15004891));
    });
}

// A stored note shown for consult: its header, amounts and CAI, no entry (so no "&Asiento" and no
// imputation rows), and nothing to save.
TEST_P(ComprasAjustes, AStoredNoteForConsult) {
    notaGuardada("C");
    host_.onModal("MFRMComprasAjustes", [&](ui::Form& form) {
        auto& f = static_cast<MFRMComprasAjustes&>(form);
        EXPECT_EQ(f.caption(), "Consulta de Comprobante");
        EXPECT_EQ(f.FTXTComprobante.text(), "Nota NDEB compra");
        EXPECT_EQ(f.FPDSSubtotal.text(), "100.00");
        EXPECT_EQ(f.FPDSTotal.text(), "121.00");
        EXPECT_EQ(f.FTXTCAI.text(), "12345678901234");
        EXPECT_EQ(f.FPDTVtoCAI.text(), "30/06/2024");
        EXPECT_EQ(f.MDBCAgrupacion.text(), "General");
        EXPECT_FALSE(f.SCMDAsiento.visible());
        EXPECT_EQ(f.FSPRImputaciones.maxRows(), 0);
        EXPECT_FALSE(f.SCMDGrabar.enabled());
        EXPECT_EQ(f.activeControl(), &f.SCMDSalir);
        form.hide();
    });
    forms::Apertura a{s(), "MFRMComprasAjustes"};
    a.propiedades = {{"PrimeraActivacion", Value(true)}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// A stored note opened for deletion: one taken into a barter or with paid instalments cannot be
// deleted (its message, "&Borrar" disabled, nothing goes); a free one goes with its movements.
TEST_P(ComprasAjustes, AStoredNoteForDeletion) {
    s().GLO_CodigoUEN = 1;
    struct Caso {
        const char* nombre;
        bool canje;
        double pagado;
        const char* mensaje;  // nullptr: the note may be deleted
    };
    const Caso casos[] = {
        {"in a barter", true, 0, "Comprobante afectado a un Canje \r\ren Contrato: 0001-00000012/003"},
        {"paid instalments", false, 10, " Vencimientos con Pagos Aplicados "},
        {"free", false, 0, nullptr},
    };
    const db::DateTime fecha = db::DateTime::date(2024, 3, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* tabla : {"FACTURACOMPRACABEZA", "IECTASCTES", "COMPROBANTESENCANJE"})
            admin->execute(std::string("DELETE FROM ") + tabla);
        notaGuardada("B");
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", Value(i16(1))},
                      {"DEU_CODIGOUEN", Value(i16(1))},
                      {"DEU_CODIGOMAE", Value(100)},
                      {"DEU_CODIGOCTACTE", Value(1)},
                      {"DEU_TIPOCONCTACTE", Value("CA")},
                      {"DEU_CONCEPTOCTACTE", Value("NDEB")},
                      {"DEU_LETRACBANTE", Value("A")},
                      {"DEU_PUNTOVENTACBANTE", Value(i16(3))},
                      {"DEU_NUMEROCBANTE", Value(77)},
                      {"DEU_FECHACBANTE", Value(fecha)},
                      {"DEU_FECHADEUDA", Value(fecha)},
                      {"DEU_CUOTA", Value(i16(1))},
                      {"DEU_IMPORTEPAGADO", Value(db::Currency::fromDouble(c.pagado))}});
        if (c.canje)
            prueba::fila(*admin, "COMPROBANTESENCANJE",
                         {{"CEC_UENCUENTA", Value(1)},
                          {"CEC_CODIGOCUENTA", Value(100)},
                          {"CEC_TIPOCONTRATO", Value("C")},
                          {"CEC_UENCONTRATO", Value(1)},
                          {"CEC_NUMEROCONTRATO", Value(12)},
                          {"CEC_SECUENCIACONTRATO", Value("3")},
                          {"CEC_COMPROBANTECEREALTIPO", Value("LP")},
                          {"CEC_COMPROBANTECEREALCODIGO", Value("LPG")},
                          {"CEC_COMPROBANTECEREALLETRA", Value("A")},
                          {"CEC_COMPROBANTECEREALSUCURSAL", Value(1)},
                          {"CEC_COMPROBANTECEREALNUMERO", Value(5)},
                          {"CEC_COMPROBANTEINSUMOTIPO", Value("CA")},
                          {"CEC_COMPROBANTEINSUMOCODIGO", Value("NDEB")},
                          {"CEC_COMPROBANTEINSUMOLETRA", Value("A")},
                          {"CEC_COMPROBANTEINSUMOSUCURSAL", Value(3)},
                          {"CEC_COMPROBANTEINSUMONUMERO", Value(77)},
                          {"CEC_COMPROBANTEINSUMOFECHA", Value(fecha)}});
        if (c.mensaje) host_.expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
        host_.onModal("MFRMComprasAjustes", [&](ui::Form& form) {
            auto& f = static_cast<MFRMComprasAjustes&>(form);
            EXPECT_EQ(f.caption(), "Baja de Comprobante");
            EXPECT_EQ(f.SCMDGrabar.caption(), "&Borrar");
            EXPECT_EQ(f.SCMDGrabar.enabled(), c.mensaje == nullptr);
            if (f.SCMDGrabar.enabled()) f.clickControl(f.SCMDGrabar);
            if (form.isVisible()) form.hide();
        });
        forms::Apertura a{s(), "MFRMComprasAjustes"};
        a.propiedades = {{"PrimeraActivacion", Value(true)}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        const int quedan = c.mensaje ? 1 : 0;
        EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM FACTURACOMPRACABEZA").toInt32Or(-1), quedan);
        EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM IECTASCTES").toInt32Or(-1), quedan);
    }
}

ORV_ON_BOTH_ENGINES(ComprasAjustes);

}  // namespace
