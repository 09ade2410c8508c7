// The quality-order selection on its own: the list each behaviour option gives with the purchase types'
// approvals, the critical supplier's confirmation of unevaluated orders, the view mode, and the header
// the user fills when the caller names no supplier; and the evaluation's figures, classes and colours.
#include "platform/ui/TestHost.h"
#include "tests/support/Aperturas.h"
#include "tests/vouchers/received/FacturaVarios.h"
#include "vouchers/received/IEMFRMSelOrdenCompraCalidad.h"
#include "vouchers/received/MFRMEvaluacionProveedor.h"

#include <tuple>

namespace facturavariostest {
namespace {

using vouchers::IEMFRMSelOrdenCompraCalidad;
using vouchers::MFRMEvaluacionProveedor;
namespace colocc = vouchers::colocc;

class SeleccionOrdenesCalidad : public FacturaVarios {
  protected:
    void SetUp() override {
        FacturaVarios::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO TIPOCOMPRA (TCL_CODIGO, TCL_DESCRIPCION, TCL_AUTORIZASUPERVISORCOMPRA, "
            "TCL_AUTORIZAGERENTEAREA, TCL_AUTORIZAGERENTEGENERAL) VALUES (1, 'COMUN', 'S', NULL, NULL), "
            "(2, 'BIENES DE USO', 'S', 'N', 'S')");
        // Orders count in the evaluation from 2024.
        admin->execute("INSERT INTO IMPLEMENTACIONESFECHA (IFH_CODIGO, IFH_FECHAVIGENCIA) VALUES (27, ?)",
                       {Value(db::DateTime::date(2024, 1, 1))});
    }
    // An order of supplier 3-125: its evaluation, state, purchase type and approvals (supervisor, area
    // manager, general manager; "" for null) and its no-more-invoicing letter.
    void orden(std::int32_t numero, const char* evaluada, const char* estado, std::int16_t tipo,
               const char* aprobaciones, const char* noFacturarMas = "") {
        auto texto = [](const char* t) { return *t ? Value(t) : Value(); };
        auto aprobacion = [&](int i) {
            return aprobaciones[i] == '-' ? Value() : Value(std::string(1, aprobaciones[i]));
        };
        admin->execute(
            "INSERT INTO ORDENCOMPRACALIDADCABEZA (OCC_UENORDEN, OCC_NUMEROORDEN, OCC_FECHAORDEN, "
            "OCC_UENPROVEEDOR, "
            "OCC_CODIGOPROVEEDOR, OCC_IMPUTACIONDESCRIPTIVA, OCC_TOTALCOMPRA, OCC_EVALUADA, OCC_ESTADO, "
            "OCC_TIPOCOMPRA, OCC_AUTORIZOSUPERVISORCOMPRA, OCC_AUTORIZOGERENTEAREA, "
            "OCC_AUTORIZOGERENTEGENERAL, "
            "OCC_NOFACTURARMAS, TRA_IDENTIFICACION) VALUES (1, ?, ?, 3, 125, 'INSUMOS', 100, ?, ?, ?, ?, ?, "
            "?, ?, ?)",
            {Value(numero), Value(db::DateTime::date(2024, 2, numero)), texto(evaluada), texto(estado),
             tipo ? Value(tipo) : Value(), aprobacion(0), aprobacion(1), aprobacion(2), texto(noFacturarMas),
             Value(numero * 10)});
    }
    void critica() {
        admin->execute(
            "INSERT INTO MAESTROCUENTASMARCASON (MCM_CODIGOUEN, MCM_CODIGOMAE, MCM_MARCA) VALUES (3, 125, "
            "2)");
    }
    std::unique_ptr<IEMFRMSelOrdenCompraCalidad> abrirSeleccion(std::uint8_t accion = 5) {
        auto d = std::make_unique<IEMFRMSelOrdenCompraCalidad>(s());
        d->Action = accion;
        d->FI_UenCuenta = 3;
        d->FI_CodigoCuenta = 125;
        d->FI_NombreCuenta = "Cuenta 125";
        d->show();
        return d;
    }
    // The evaluation of supplier 3-125, shown (silently with `soloCalculo`).
    std::unique_ptr<MFRMEvaluacionProveedor> evaluar(bool soloCalculo) {
        auto f = std::make_unique<MFRMEvaluacionProveedor>(s());
        f->PrimeraActivacion = true;
        f->CuentaUen = 3;
        f->CuentaCod = 125;
        f->SoloCalculo = soloCalculo;
        f->show();
        return f;
    }
    // The order numbers listed, in grid order.
    std::string listadas(IEMFRMSelOrdenCompraCalidad& d) {
        std::string r;
        for (int f = 1; f <= d.Ssprtabla.maxRows(); ++f)
            r += (r.empty() ? "" : ",") + d.Ssprtabla.value(f, colocc::Numero);
        return r;
    }
};
ORV_ON_BOTH_ENGINES(SeleccionOrdenesCalidad);

TEST_P(SeleccionOrdenesCalidad, ElListadoSigueLaOpcionYLasAprobacionesQueElTipoPide) {
    orden(1, "S", "P", 1, "S--");       // evaluated, approved as its type asks
    orden(2, "N", "P", 1, "S--");       // not evaluated
    orden(3, "S", "P", 2, "S--");       // its type needs the general manager too
    orden(4, "S", "P", 2, "S-S");       // and has it
    orden(5, "S", "", 0, "--S");        // no type, no state: one approval is enough
    orden(6, "S", "P", 1, "N--");       // no approval at all
    orden(7, "S", "P", 1, "S--", "S");  // not to be invoiced any more
    orden(8, "S", "N", 1, "S--");       // cancelled: never listed
    struct Caso {
        const char* opcion;
        bool critica;
        const char* ordenes;
    };
    for (const Caso& c :
         {Caso{"", false, "1,2,3,4,5,6,7"}, Caso{"7", false, "1,2,3,4,5,6,7"}, Caso{"1", false, "1,4,5"},
          Caso{"2", false, "1,2,4,5"}, Caso{"3", false, "1,2,4,5"}, Caso{"3", true, "1,4,5"}}) {
        SCOPED_TRACE(std::string(c.opcion) + (c.critica ? " critica" : ""));
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 91");
        admin->execute("DELETE FROM MAESTROCUENTASMARCASON");
        if (*c.opcion) prueba::opcion(*admin, 1, 91, c.opcion);
        if (c.critica) critica();
        auto d = abrirSeleccion();
        EXPECT_EQ(listadas(*d), c.ordenes);
        d->unload();
    }
}

TEST_P(SeleccionOrdenesCalidad, UnProveedorCriticoConfirmaCadaOrdenSinEvaluar) {
    critica();
    for (std::int32_t n : {1, 2, 3}) orden(n, n == 2 ? "S" : "N", "P", 1, "S--");
    auto d = abrirSeleccion();
    ASSERT_EQ(d->Ssprtabla.maxRows(), 3);

    // No on the first unevaluated order, Yes on the second: the evaluated one needs no question.
    d->ScmdMarcarTodos_Click();
    ana_->host.expectMessage(ui::MsgIcon::Exclamation,
                             "Desea realmente seleccionar la Orden ?\r\n\r\nUen=1\r\n\r\nOrden=1",
                             ui::MsgResult::No, "Advertencia Cuenta Crítica-Orden sin Evaluar");
    ana_->host.expectMessage("Orden=3", ui::MsgResult::Yes);
    d->ScmdSeleccionar_Click();
    EXPECT_EQ(d->filseleccionada, "2²3");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->Ssprtabla.value(1, colocc::Marca), "");

    // Shown again as it was left; Cancel on the first question keeps it open and that row unmarked.
    d->primeractivacion = false;
    d->show();
    EXPECT_EQ(d->filseleccionada, "2²3");
    EXPECT_EQ(d->Ssprtabla.value(3, colocc::Marca), "x");
    d->Ssprtabla_Click(colocc::Marca, 1);
    ana_->host.expectMessage("Orden=1", ui::MsgResult::Cancel);
    d->ScmdSeleccionar_Click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Ssprtabla.value(1, colocc::Marca), "");
    EXPECT_EQ(d->Ssprtabla.value(3, colocc::Marca), "x");
    EXPECT_EQ(d->filseleccionada, "2²3");
    EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
    d->unload();
}

TEST_P(SeleccionOrdenesCalidad, LaConsultaNoMarcaYEscondeLosBotonesDeMarcas) {
    orden(1, "S", "P", 1, "S--");
    orden(2, "S", "P", 1, "S--");
    admin->execute(
        "INSERT INTO APLICACIONCOMPROBANTES (TRA_IDENTIFICACION, ACP_TIPOAPLICACION, ACP_COMPROBANTE1TIPO, "
        "ACP_COMPROBANTE1SUCURSAL, ACP_COMPROBANTE1NUMERO, ACP_COMPROBANTE1UENCUENTA, "
        "ACP_COMPROBANTE1CODIGOCUENTA, "
        "ACP_COMPROBANTE2TIPO, ACP_COMPROBANTE2SUCURSAL, ACP_COMPROBANTE2NUMERO, ACP_CANTIDAD) VALUES (501, "
        "2, 'CT', "
        "1, 77, 3, 125, 'OC', 1, 2, 1)");
    auto d = std::make_unique<IEMFRMSelOrdenCompraCalidad>(s());
    d->Action = 4;
    d->FI_UenCuenta = 3;
    d->FI_CodigoCuenta = 125;
    d->FI_NombreCuenta = "Cuenta 125";
    d->FI_UenComprobante = 1;
    d->FI_NumeroComprobante = 77;
    d->show();
    EXPECT_EQ(d->caption(), "Consulta de Ordenes de Calidad");
    ASSERT_EQ(listadas(*d), "2");
    EXPECT_EQ(d->Ssprtabla.value(1, colocc::Identificacion), "501");
    d->Ssprtabla_Click(colocc::Marca, 1);
    EXPECT_EQ(d->Ssprtabla.value(1, colocc::Marca), "");
    for (ui::Button* b :
         {&d->ScmdSeleccionar, &d->ScmdMarcarTodos, &d->ScmdDesmarcarTodos, &d->ScmdNoFacturarMas}) {
        EXPECT_FALSE(b->visible()) << b->name();
        EXPECT_FALSE(b->enabled()) << b->name();
    }
    EXPECT_TRUE(d->SCMDConsultar.enabled());
    d->unload();
}

// The view lists the orders applied to the voucher through applications of type "CT" only.
TEST_P(SeleccionOrdenesCalidad, TheViewListsOnlyTheVouchersCTApplications) {
    orden(1, "S", "P", 1, "S--");
    orden(2, "S", "P", 1, "S--");
    for (auto [id, tipo, numero] : {std::tuple{501, "CT", 2}, {502, "FC", 1}})
        admin->execute(
            "INSERT INTO APLICACIONCOMPROBANTES (TRA_IDENTIFICACION, ACP_TIPOAPLICACION, "
            "ACP_COMPROBANTE1TIPO, "
            "ACP_COMPROBANTE1SUCURSAL, ACP_COMPROBANTE1NUMERO, ACP_COMPROBANTE1UENCUENTA, "
            "ACP_COMPROBANTE1CODIGOCUENTA, ACP_COMPROBANTE2TIPO, ACP_COMPROBANTE2SUCURSAL, "
            "ACP_COMPROBANTE2NUMERO, ACP_CANTIDAD) VALUES (?, 2, ?, 1, 77, 3, 125, 'OC', 1, ?, 1)",
            {Value(id), Value(tipo), Value(numero)});
    auto d = std::make_unique<IEMFRMSelOrdenCompraCalidad>(s());
    d->Action = 4;
    d->FI_UenCuenta = 3;
    d->FI_CodigoCuenta = 125;
    d->FI_NombreCuenta = "Cuenta 125";
    d->FI_UenComprobante = 1;
    d->FI_NumeroComprobante = 77;
    d->show();
    EXPECT_EQ(listadas(*d), "2");
    d->unload();
}

// From the keyboard: Enter on the grid marks and unmarks the active row and leaves an "E", in view mode
// it changes nothing; Enter and Escape move between the header's fields. The first click after the dialog
// filled its own list marks its row; the click that brings the focus into the grid and refills it does
// not. A later showing puts the focus on the grid.
TEST_P(SeleccionOrdenesCalidad, TheKeyboardMarksTheActiveRowAndMovesBetweenTheFields) {
    for (std::int32_t n : {1, 2, 3}) orden(n, "S", "P", 1, "S--");
    auto d = abrirSeleccion();
    ASSERT_EQ(d->Ssprtabla.maxRows(), 3);
    EXPECT_EQ(d->activeControl(), &d->Ssprtabla);
    d->Ssprtabla_Click(colocc::Marca, 3);
    EXPECT_EQ(d->Ssprtabla.value(3, colocc::Marca), "x");
    d->Ssprtabla.setValue(2, colocc::Marca, "E");
    d->Ssprtabla.setActiveCell(1, colocc::Marca);
    for (const char* marca : {"x", "", "x"}) {
        d->pressKey(13);
        EXPECT_EQ(d->Ssprtabla.value(1, colocc::Marca), marca);
        EXPECT_EQ(d->activeControl(), &d->Ssprtabla);
    }
    d->Ssprtabla.setActiveCell(2, colocc::Marca);
    d->pressKey(13);
    EXPECT_EQ(d->Ssprtabla.value(2, colocc::Marca), "E");

    // Shown again: the focus back on the grid, the marks as they were.
    d->hide();
    d->primeractivacion = false;
    d->show();
    EXPECT_EQ(d->activeControl(), &d->Ssprtabla);
    EXPECT_EQ(d->Ssprtabla.value(1, colocc::Marca), "x");
    d->unload();

    // In view mode Enter marks nothing.
    admin->execute(
        "INSERT INTO APLICACIONCOMPROBANTES (TRA_IDENTIFICACION, ACP_TIPOAPLICACION, ACP_COMPROBANTE1TIPO, "
        "ACP_COMPROBANTE1SUCURSAL, ACP_COMPROBANTE1NUMERO, ACP_COMPROBANTE1UENCUENTA, "
        "ACP_COMPROBANTE1CODIGOCUENTA, ACP_COMPROBANTE2TIPO, ACP_COMPROBANTE2SUCURSAL, "
        "ACP_COMPROBANTE2NUMERO, "
        "ACP_CANTIDAD) VALUES (501, 2, 'CT', 1, 77, 3, 125, 'OC', 1, 2, 1)");
    auto v = std::make_unique<IEMFRMSelOrdenCompraCalidad>(s());
    v->Action = 4;
    v->FI_UenCuenta = 3;
    v->FI_CodigoCuenta = 125;
    v->FI_NombreCuenta = "Cuenta 125";
    v->FI_UenComprobante = 1;
    v->FI_NumeroComprobante = 77;
    v->show();
    ASSERT_EQ(v->Ssprtabla.maxRows(), 1);
    v->Ssprtabla.setActiveCell(1, colocc::Marca);
    v->pressKey(13);
    EXPECT_EQ(v->Ssprtabla.value(1, colocc::Marca), "");
    v->unload();

    // A supplier named without its name is not taken as given: the header is the user's, and the list
    // waits for it (no box says it is empty).
    if (admin->scalar("SELECT COUNT(*) FROM UEN WHERE UEN_CODIGO = 3").toInt32() == 0)
        prueba::uen(*admin, 3, "NORTE");
    auto h = std::make_unique<IEMFRMSelOrdenCompraCalidad>(s());
    h->FI_UenCuenta = 3;
    h->FI_CodigoCuenta = 125;
    h->show();
    EXPECT_TRUE(h->FintUenCuenta.enabled());
    EXPECT_EQ(h->FintUenCuenta.value(), "");
    EXPECT_EQ(h->Ssprtabla.maxRows(), 0);
    EXPECT_EQ(h->activeControl(), &h->ScmdSalir);
    h->FintUenCuenta.setFocus();
    h->FintUenCuenta.setValue("3");
    h->pressKey(13);
    EXPECT_EQ(h->activeControl(), &h->FintCodigoCuenta);
    h->pressKey(27);
    EXPECT_EQ(h->activeControl(), &h->FintUenCuenta);
    h->FintCodigoCuenta.setFocus();
    h->FintCodigoCuenta.setValue("125");
    // Clicking into the grid validates the account and refills the list: that click marks nothing,
    // the next one does.
    h->Ssprtabla.setFocus();
    ASSERT_EQ(h->Ssprtabla.maxRows(), 3);
    h->Ssprtabla_Click(colocc::Marca, 2);
    EXPECT_EQ(h->Ssprtabla.value(2, colocc::Marca), "");
    h->Ssprtabla_Click(colocc::Marca, 2);
    EXPECT_EQ(h->Ssprtabla.value(2, colocc::Marca), "x");
    EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
    h->unload();
}

// A supplier without listable orders: no box, the buttons disabled and the focus on Salir.
TEST_P(SeleccionOrdenesCalidad, ASupplierWithoutOrdersShowsAnEmptyListWithoutABox) {
    auto d = abrirSeleccion();
    EXPECT_EQ(d->Ssprtabla.maxRows(), 0);
    EXPECT_TRUE(ana_->host.messages().empty());
    EXPECT_FALSE(d->ScmdSeleccionar.enabled());
    EXPECT_EQ(d->activeControl(), &d->ScmdSalir);
    d->unload();
}

TEST_P(SeleccionOrdenesCalidad, SinProveedorElUsuarioLoEligeYCadaCampoSeControla) {
    orden(1, "S", "P", 1, "S--");
    auto d = std::make_unique<IEMFRMSelOrdenCompraCalidad>(s());
    d->show();
    EXPECT_TRUE(d->FintUenCuenta.enabled());
    EXPECT_TRUE(d->ScmdAyuCuenta.enabled());
    EXPECT_EQ(d->Ssprtabla.maxRows(), 0);
    EXPECT_FALSE(d->ScmdSeleccionar.enabled());

    // The lookup's choice is checked and lists its orders.
    std::int16_t uenAyuda = -1;
    {
        prueba::AperturaSustituta grilla("MFRMGrillaMaestroCuentas", [&](forms::Apertura& a) {
            uenAyuda = a.propiedad("FPLIUen").toInt16();
            a.sesion.GLO_UenElegida = 3;
            a.sesion.GLO_CodigoElegido = 125;
        });
        d->FintUenCuenta.setValue("3");
        d->ScmdAyuCuenta_Click();
    }
    EXPECT_EQ(uenAyuda, 3);
    EXPECT_EQ(d->FintCodigoCuenta.value(), "125");
    EXPECT_FALSE(d->FtxtNombreCuenta.text().empty());
    EXPECT_EQ(listadas(*d), "1");
    EXPECT_TRUE(d->ScmdSeleccionar.enabled());

    admin->execute(
        "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
        "SUC_CAMPO1ENTIDAD, "
        "SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (?, ?, '1', '3', '126', 'C', 'E')",
        {Value(s().GLO_CodigoUEN), Value(s().GLO_Usuario)});
    prueba::cuenta(*admin, 3, 126, "30712345672");
    struct Caso {
        int campo;
        const char* uen;
        const char* codigo;
        const char* mensaje;
    };
    for (const Caso& c : {Caso{1, "", "125", "\r\nEl dato UEN DE CUENTA es obligatorio."},
                          Caso{1, "8", "125", "Uen Inexistente"},
                          Caso{2, "3", "", "\r\nEl dato CODIGO DE CUENTA es obligatorio."},
                          Caso{2, "3", "4242", "Cuenta Inexistente"},
                          Caso{2, "3", "126", "Acceso Denegado por Módulo de Seguridad"}}) {
        SCOPED_TRACE(c.mensaje);
        d->FintUenCuenta.setValue(c.uen);
        d->FintCodigoCuenta.setValue(c.codigo);
        ana_->host.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                                 "Mensaje de Validacion");
        EXPECT_FALSE(d->ValidarCampo(c.campo,
                                     c.campo == 1 ? static_cast<ui::Control&>(d->FintUenCuenta)
                                                  : static_cast<ui::Control&>(d->FintCodigoCuenta),
                                     c.campo == 1 ? "Uen de Cuenta" : "Codigo de Cuenta"));
    }
    EXPECT_EQ(ana_->host.pendingAnswers(), 0u);

    // A check that cannot read refuses the field, and the list waits for a valid account.
    d->FintUenCuenta.setValue("3");
    d->FintCodigoCuenta.setValue("125");
    admin->execute("DROP TABLE UEN");
    ana_->host.expectMessage("", ui::MsgResult::OK, "Mensaje de Error");
    d->FintUenCuenta_LostFocus();
    EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
    d->Ssprtabla.setMaxRows(0);
    d->Ssprtabla_GotFocus();
    EXPECT_EQ(d->Ssprtabla.maxRows(), 0);
    d->unload();
}

// Incidents give the aptitude; each class its colours; a bound belongs to its range; a tie rounds to
// the even digit.
TEST_P(SeleccionOrdenesCalidad, LaEvaluacionClasificaYColoreaPorSuRango) {
    admin->execute(
        "INSERT INTO EVAL_RANGOSDEAPTITUD (APT_RANGODESDE, APT_RANGOHASTA, APT_APTITUD) VALUES (0, 49.9999, "
        "'no "
        "apto'), (50, 75, 'APTO CONDICIONAL'), (75.0001, 99.9999, 'APTO'), (100, 100, 'EXCELENTE')");
    struct Caso {
        std::vector<double> incidentes;
        double aptitud;
        const char* clase;
        ui::Color fondo, letra;
    };
    const ui::Color blanco = ui::rgb(255, 255, 255), negro = ui::rgb(0, 0, 0);
    for (const Caso& c : {Caso{{80, 60}, 75.0, "APTO CONDICIONAL", ui::rgb(255, 255, 0), negro},
                          Caso{{90}, 95.0, "APTO", ui::rgb(0, 255, 0), blanco},
                          Caso{{0, 0}, 25.0, "no apto", ui::rgb(255, 0, 0), blanco},
                          Caso{{}, 100.0, "EXCELENTE", blanco, negro}}) {
        SCOPED_TRACE(c.clase);
        admin->execute("DELETE FROM EVAL_INCIDENTESPROVEEDOR");
        int item = 0;
        for (double x : c.incidentes)
            admin->execute(
                "INSERT INTO EVAL_INCIDENTESPROVEEDOR (ICD_CODIGOUEN, ICD_CODIGOMAE, ICD_ITEM, ICD_FECHA, "
                "ICD_PORCENTAJE) "
                "VALUES (3, 125, ?, ?, ?)",
                {Value(std::int32_t(++item)), Value(db::DateTime::date(2024, item, 1)), Value(x)});
        auto e = evaluar(false);
        MFRMEvaluacionProveedor& f = *e;
        EXPECT_TRUE(f.isVisible());
        EXPECT_DOUBLE_EQ(f.Eval_PorcentajeApt, c.aptitud);
        EXPECT_EQ(f.FTXTAptitud.text(), c.clase);
        EXPECT_EQ(f.FTXTAptitud.backColor(), c.fondo);
        EXPECT_EQ(f.FTXTAptitud.foreColor(), c.letra);
        f.unload();
        EXPECT_EQ(f.Eval_Aptitud, "");  // the unload clears what it handed back
    }
    // 0.03125 and 0.09375 are exact halves at the fifth decimal.
    EXPECT_DOUBLE_EQ(vouchers::PorcentajeAptitud({-99.9375}), 0.0312);
    EXPECT_DOUBLE_EQ(vouchers::PorcentajeAptitud({-99.8125}), 0.0938);
}

TEST_P(SeleccionOrdenesCalidad, LaEvaluacionSilenciosaNoSeMuestraYUnaMarcaIlegibleNoLaCalifica) {
    admin->execute(
        "INSERT INTO EVAL_RANGOSDEAPTITUD (APT_RANGODESDE, APT_RANGOHASTA, APT_APTITUD) VALUES (0, 100, "
        "'APTO')");
    critica();
    auto e = evaluar(true);
    MFRMEvaluacionProveedor& f = *e;
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.width(), 1);
    EXPECT_EQ(f.Eval_Aptitud, "APTO");
    EXPECT_TRUE(f.Eval_Critico);
    f.unload();

    // The marks cannot be read: the evaluation is not given rather than given for a non-critical one.
    admin->execute("DROP TABLE MAESTROCUENTASMARCASON");
    ana_->host.expectMessage("", ui::MsgResult::OK, "Mensaje de Error");
    auto otra = evaluar(true);
    MFRMEvaluacionProveedor& g = *otra;
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(g.Eval_Aptitud, "");
    EXPECT_FALSE(g.Eval_Critico);
    EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
    g.unload();
}

}  // namespace
}  // namespace facturavariostest
