// The invoicing, pending-service and contact listings headless on both engines: the invoicing
// period and UEN list, the commercialisation codes, the item-group checks and the reset after each
// print; the statement's pending services; the contact listing's ranges and kinds.
#include "accounts/listings/MFRMListadoContactos.h"
#include "accounts/listings/MFRMListadoServiciosPendientesFacturar.h"
#include "accounts/listings/MFRMListadosGenerales.h"
#include "accounts/statement/MFRMVercuentacorriente.h"
#include "platform/print/Template.h"
#include "platform/print/TemplateNames.h"
#include "tests/accounts/listings/Listados.h"
#include "tests/support/Aperturas.h"

namespace {

using accounts::MFRMListadoContactos;
using accounts::MFRMListadoServiciosPendientesFacturar;
using accounts::MFRMListadosGenerales;
using db::Value;
using listadostest::dia;
using ui::MsgResult;
namespace fs = std::filesystem;

class ListadosFacturacion : public listadostest::Listados {
  protected:
    void SetUp() override {
        Listados::SetUp();
        if (IsSkipped()) return;
        escucha_ = std::make_unique<listadostest::CatalogoEscucha>(std::vector<std::string>{
            "List_FacturacionPeriodo", "List_FacturacionPeriodoCabeza", "List_ServiciosAFacturar",
            "List_MAD_Contactos", "List_NoDebCrePendientes", "List_MovimientosDeposito",
            "List_MovimientosDepositoTipo", "List_ImpuestoInterno", "List_StockxFacturacion"});
        s().Catalogo = &escucha_->catalogo;
    }
    MFRMListadosGenerales& generales(std::int16_t listado) {
        MFRMListadosGenerales& f = abrir(gen_);
        f.Listado = listado;
        f.show();
        return f;
    }
    void excluirUen(const char* uen) {
        admin->execute(
            "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
            "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (1, 'ANA', '1', "
            "?, "
            "'', 'C', 'E')",
            {Value(uen)});
    }
    // Types into a field and leaves it for `siguiente`, as the user does.
    static void tipear(ui::Form& f, ui::Edit& campo, const std::string& texto, ui::Control& siguiente) {
        f.requestFocus(campo);
        campo.setText(texto);
        f.requestFocus(siguiente);
    }
    static std::vector<std::string> items(const ui::ComboBox& c) {
        std::vector<std::string> out;
        for (int i = 0; i < c.listCount(); ++i) out.push_back(c.list(i));
        return out;
    }
    bool vistaPreviaAbierta() const {
        for (const std::string& m : host_.modalLog())
            if (m == "MFRMCrystalReportViewer") return true;
        return false;
    }
    std::unique_ptr<MFRMListadosGenerales> gen_;
};
ORV_ON_BOTH_ENGINES(ListadosFacturacion);

TEST(FechaDesdeInicial, TheInvoicingPeriodStartsOnTheLastFirstOfMarch) {
    struct Caso {
        db::DateTime resto, desde;
    };
    for (const Caso& c : {Caso{dia(15, 2, 2024), dia(1, 3, 2023)}, Caso{dia(1, 3, 2024), dia(1, 3, 2024)},
                          Caso{dia(1, 1, 2024), dia(1, 3, 2023)}, Caso{dia(31, 12, 2024), dia(1, 3, 2024)}}) {
        SCOPED_TRACE(c.resto.ddmmyyyy());
        EXPECT_EQ(MFRMListadosGenerales::FechaDesdeInicial(c.resto), c.desde);
    }
}

// Every template of these listings is found whatever the letter case its caller writes, the
// campaign's "ñ" included, and reads as a template.
TEST(PlantillasListados, EachTemplateIsFoundInAnyLetterCaseAndReads) {
    const fs::path carpeta = reports::carpetaReportesPorDefecto();
    for (const char* nombre :
         {"SaldosMovimientosEmi.rpt", "saldosporemision.rpt", "SALDOSPOREMISIONPORCLASIF.RPT",
          "ComprasVentasLiquidacionesNoPropias.rpt", "facturacionperiodo.rpt", "FacturacionPeriodoCabeza.rpt",
          "serviciospendientesfacturar.rpt", "ServiciosPendientesFacturarC1116.rpt",
          "SERVICIOSFACTURADOSCEREALCAMPAÑA.RPT", "MAD_Contactos.rpt", "NoDebCrePendientes.rpt",
          "movimientosdeposito.rpt", "movimientosdepositotipo.rpt", "ImpuestosInternosComprasVentas.rpt",
          "StockxFacturacion.rpt", "DiferenciaCotizacionPendiente.rpt"}) {
        SCOPED_TRACE(nombre);
        const std::optional<fs::path> archivo = print::findTemplateFile(carpeta, nombre);
        ASSERT_TRUE(archivo.has_value());
        EXPECT_NO_THROW(print::loadTemplate(*archivo));
    }
}

TEST_P(ListadosFacturacion, TheArticleInvoicingSendsItsSelectionAndStartsAfreshAfterThePrint) {
    s().GLO_FechaResto = dia(15, 2, 2024);
    MFRMListadosGenerales& f = generales(2);
    EXPECT_EQ(f.caption(), "Detalle Facturación de Artículos entre Fechas");
    EXPECT_TRUE(f.SFRMRubro.visible());
    EXPECT_FALSE(f.MCBXClasificador.visible());
    EXPECT_EQ(f.FPDTFechadesde.text(), "01/03/2023");
    EXPECT_EQ(f.FPDTFechahasta.text(), "15/02/2024");
    EXPECT_EQ(items(f.MCBXUen),
              (std::vector<std::string>{"Todas...", "CASA CENTRAL", "PLANTA SIETE", "SUCURSAL DOCE"}));
    EXPECT_TRUE(f.SOPTVenta.value());
    EXPECT_TRUE(f.MOPTPorEmision.value());
    EXPECT_EQ(f.MDBCComercializacion.list(14), "Maquila (MAQ)");

    f.clickControl(f.SCHKTodos);
    EXPECT_EQ(f.FTXTRubroFinal.text(), "ZZ");
    EXPECT_FALSE(f.FTXTRubroInicial.enabled());
    EXPECT_FALSE(f.SCMDAyudaRubroFinal.enabled());
    f.MDBCComercializacion.setListIndex(14);
    f.SOPTCompra.setValue(true);
    f.MOPTPor1erVto.setValue(true);
    f.FPDTFechadesde.setText("01/01/2024");
    // The invoicing is not built yet: nothing to list, no output.
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDAceptar);
    EXPECT_EQ(llamada("List_FacturacionPeriodo"),
              (std::vector<std::string>{" ", "ZZ", "20240101", "20240215", "0", "9999", "1", "MQL", "V"}));
    EXPECT_FALSE(vistaPreviaAbierta());
    EXPECT_TRUE(f.SCMDAceptar.enabled());
    EXPECT_EQ(host_.screenPointer(), ui::MousePointer::Default);

    // Back to the starting selection.
    EXPECT_FALSE(f.SCHKTodos.value());
    EXPECT_EQ(f.FTXTRubroFinal.text(), "");
    EXPECT_TRUE(f.FTXTRubroInicial.enabled());
    EXPECT_TRUE(f.SCMDAyudaRubroFinal.enabled());
    EXPECT_EQ(f.FPDTFechadesde.text(), "01/03/2023");
    EXPECT_EQ(f.MCBXUen.listIndex(), 0);
}

// The listings no menu item opens: each shows its own fields and sends them in its order; a code
// holding a quote reaches the listing as typed.
TEST_P(ListadosFacturacion, TheOtherListingsShowTheirFieldsAndSendThemInOrder) {
    admin->execute(
        "INSERT INTO DEPOSITOS (DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN) VALUES (3, 'Norte', 1), "
        "(8, 'Sur', 1)");
    s().GLO_UsaDepositosAjenos = true;
    struct Caso {
        std::int16_t listado;
        const char* procedimiento;
        std::function<void(MFRMListadosGenerales&)> elegir;
        std::vector<std::string> argumentos;
    };
    auto depositos = [](MFRMListadosGenerales& f) {
        f.FPLIDeposito.setText("3");
        f.FPLIDepositofinal.setText("8");
        f.FTXTRubroInicial.setText("A'");
        f.FTXTRubroFinal.setText("ZZ");
    };
    const Caso casos[] = {
        {4, "List_NoDebCrePendientes", [](auto&) {}, {"FK", "0"}},
        {5, "List_NoDebCrePendientes", [](auto& f) { f.MCBXUen.setListIndex(2); }, {"FK", "7"}},
        {6, "List_MovimientosDeposito", depositos, {"3", "8", "20240301", "20240305", "A'", "ZZ"}},
        {16, "List_MovimientosDepositoTipo", depositos, {"", "3", "8", "20240301", "20240305", "A'", "ZZ"}},
        {18,
         "List_ImpuestoInterno",
         [](auto& f) {
             f.SOPTCompra.setValue(true);
             f.FmskPeriodo.setText("02/2024");
         },
         {"C", "202402", "20240301", "20240305"}},
        {23,
         "List_StockxFacturacion",
         [](auto& f) {
             f.FPLIArticuloDesde.setText("10");
             f.FPLIArticuloHasta.setText("20");
         },
         {"VS", "VS", "10", "20", "20240301", "20240305"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.listado);
        MFRMListadosGenerales& f = generales(c.listado);
        EXPECT_EQ(f.MCBXUen.visible(), c.listado == 4 || c.listado == 5);
        EXPECT_EQ(f.SFRMDeposito.visible(), c.listado == 6 || c.listado == 16);
        EXPECT_EQ(f.SFRMPeriodo.visible(), c.listado > 5);
        EXPECT_EQ(f.SFRMContable.visible(), c.listado == 18);
        EXPECT_FALSE(f.SFRMRubro.visible() && c.listado == 23);
        c.elegir(f);
        host_.expectMessage("No hay datos para listar", MsgResult::OK);
        f.clickControl(f.SCMDAceptar);
        EXPECT_EQ(llamada(c.procedimiento), c.argumentos);
        f.unload();
    }
    EXPECT_EQ(generales(23).SFRMArticulos.caption(), "Concepto");
}

TEST_P(ListadosFacturacion, TheWarehouseRangeAndTheAccountingMonthAreChecked) {
    admin->execute("INSERT INTO DEPOSITOS (DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN) VALUES (5, 'Norte', 1)");
    s().GLO_UsaDepositosAjenos = true;
    MFRMListadosGenerales& f = generales(7);
    f.FTXTRubroFinal.setText("ZZ");
    f.FPLIDeposito.setText("5");
    f.FPLIDepositofinal.setText("0");
    host_.expectMessage("Verifique los depósitos seleccionados", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDAceptar);
    EXPECT_TRUE(f.FPLIDeposito.hasFocus());
    f.unload();
    MFRMListadosGenerales& g = generales(18);
    g.FmskPeriodo.setText("13/2024");
    host_.expectMessage("Verifique el mes contable", MsgResult::OK, "Atención");
    g.clickControl(g.SCMDAceptar);
    EXPECT_TRUE(g.FmskPeriodo.hasFocus());
    EXPECT_TRUE(llamada("List_MovimientosDepositoTipo").empty());
    EXPECT_TRUE(llamada("List_ImpuestoInterno").empty()) << "nothing printed";
}

TEST_P(ListadosFacturacion, TheItemGroupsAreCheckedAndLookedUpAndARefusalKeepsWhatWasTyped) {
    admin->execute(
        "INSERT INTO RUBROARTICULO (RUB_CODIGO, RUB_DESCRIPCION) VALUES ('AG', 'Agroquímicos'), "
        "('SE', 'Semillas')");
    MFRMListadosGenerales& f = generales(2);
    tipear(f, f.FTXTRubroInicial, "SE", f.FTXTRubroFinal);
    EXPECT_EQ(f.FTXTDescripcionInicial.text(), "Semillas");
    int consultas = 0;
    prueba::AperturaSustituta rubros("MFRMGrillaRubros", [&](forms::Apertura& a) {
        ++consultas;
        a.sesion.GLO_RubroElegido = "AG";
        a.sesion.GLO_DescripcionElegida = "Agroquímicos";
    });
    tipear(f, f.FTXTRubroFinal, "XX", f.FPDTFechadesde);
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(f.FTXTRubroFinal.text(), "AG");
    EXPECT_EQ(f.FTXTdescripcionFinal.text(), "Agroquímicos");

    host_.expectMessage("El Rubro Inicial no puede ser mayor que el Final", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDAceptar);
    EXPECT_TRUE(f.FTXTRubroInicial.hasFocus());
    EXPECT_EQ(f.FTXTRubroInicial.text(), "SE");
    f.FTXTRubroInicial.setText("");
    f.FTXTRubroFinal.setText("");
    host_.expectMessage("Debe indicar al menos el rubro final", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDAceptar);
    f.FTXTRubroFinal.setText("SE");
    f.FPDTFechadesde.setText("06/03/2024");
    host_.expectMessage("Verifique las fechas seleccionadas", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDAceptar);
    EXPECT_TRUE(llamada("List_FacturacionPeriodo").empty()) << "nothing printed";
    EXPECT_EQ(f.FTXTRubroFinal.text(), "SE");
    EXPECT_TRUE(f.SCMDAceptar.enabled());
    EXPECT_EQ(consultas, 1);
}

TEST_P(ListadosFacturacion, AUserWithAnExcludedUenListsOneUenAtATime) {
    MFRMListadosGenerales& todas = generales(19);
    EXPECT_EQ(todas.caption(), "Detalle Facturación entre Fechas");
    EXPECT_TRUE(todas.MCBXClasificador.visible());
    EXPECT_FALSE(todas.SFRMRubro.visible());
    EXPECT_EQ(todas.MCBXClasificador.list(0), "Todos...");
    EXPECT_EQ(todas.MCBXClasificador.itemData(0), -1);
    EXPECT_EQ(todas.MCBXClasificador.list(1), "Sin Clasificar");
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    todas.clickControl(todas.SCMDAceptar);
    EXPECT_EQ(llamada("List_FacturacionPeriodoCabeza"),
              (std::vector<std::string>{"0", "9999", "20240301", "20240305", "-1"}));
    todas.unload();

    excluirUen("7");
    MFRMListadosGenerales& f = generales(19);
    EXPECT_EQ(items(f.MCBXUen), (std::vector<std::string>{"CASA CENTRAL", "SUCURSAL DOCE"}));
    EXPECT_EQ(f.MCBXUen.listIndex(), 0);
    f.MCBXUen.setListIndex(1);
    f.MCBXClasificador.setListIndex(1);
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDAceptar);
    EXPECT_EQ(llamada("List_FacturacionPeriodoCabeza"),
              (std::vector<std::string>{"12", "12", "20240301", "20240305", "0"}));
    EXPECT_EQ(f.MCBXUen.listIndex(), 0);
    EXPECT_EQ(f.MCBXClasificador.listIndex(), 0);
    f.unload();

    // Every UEN excluded: the form says so and closes.
    excluirUen("1");
    excluirUen("12");
    host_.expectMessage("El usuario tiene inhabilitadas todas las uens..!", MsgResult::OK, "Atención");
    MFRMListadosGenerales& ninguna = generales(2);
    EXPECT_FALSE(ninguna.isVisible());
}

TEST_P(ListadosFacturacion, ThePendingServicesOfTheStatementsAccountListItsCereal) {
    admin->execute("INSERT INTO CARGAS (CAR_CODIGO, CAR_DESCRIPCION) VALUES (2, 'SOJA'), (5, 'TRIGO')");
    accounts::MFRMVercuentacorriente& resumen = resumentest::Resumen::abrir("C");
    elegirCuenta(resumen, 10);
    bool abierto = false;
    host_.onModal("MFRMListadoServiciosPendientesFacturar", [&](ui::Form& v) {
        abierto = true;
        auto& f = dynamic_cast<MFRMListadoServiciosPendientesFacturar&>(v);
        f.Salida.Reportes = reportes_.get();
        EXPECT_EQ(f.caption(), "Listado Servicios  Pendientes de Facturar");
        EXPECT_EQ(f.MLBLCuenta.caption(), "1-10-Agro Norte S.A.");
        EXPECT_TRUE(f.MLBLCuenta.visible());
        EXPECT_FALSE(f.FPLICodigoUEN.visible());
        EXPECT_TRUE(f.SFRMDatos.visible());
        EXPECT_TRUE(f.FPLICodigoCarga.hasFocus());
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "Todas");
        tipear(f, f.FPLICodigoCarga, "5", f.SCMDAceptar);
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "TRIGO");
        // A code that is no load is chosen in the load lookup.
        prueba::AperturaSustituta cargas("MFRMGrillaCargas", [](forms::Apertura& a) {
            a.sesion.GLO_CargaElegida = 2;
            a.sesion.GLO_DescripcionElegida = "SOJA";
        });
        tipear(f, f.FPLICodigoCarga, "9", f.SCMDAceptar);
        EXPECT_EQ(f.FPLICodigoCarga.text(), "2");
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "SOJA");
        host_.expectMessage("No hay datos para listar", MsgResult::OK);
        f.clickControl(f.SCMDAceptar);
        EXPECT_EQ(reportes_->GLO_ParametrosReporte.size(), 1u);
        EXPECT_EQ(reportes_->GLO_ParametrosReporte.at(0).valor.toText(), "*");
        f.clickControl(f.SCMDSalir);
    });
    host_.answerPopup("MNUPendientesdeservicios");
    resumen.clickControl(resumen.SCMDConsultasVarias);
    EXPECT_TRUE(abierto);
    EXPECT_EQ(llamada("List_ServiciosAFacturar"),
              (std::vector<std::string>{"1", "2", "10", "19800101", "22001231"}));
    for (ui::Form* f : host_.forms())
        EXPECT_NE(f->name(), "MFRMListadoServiciosPendientesFacturar") << "unloaded";
}

class ListadosContactos : public ListadosFacturacion {
  protected:
    void SetUp() override {
        ListadosFacturacion::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO MAD_MAESTROCUENTASCONTACTOS (MCC_CODIGOUEN, MCC_CODIGOMAE, MCC_TIPOCONTACTO, "
            "MCC_IDCONTACTO, MCC_NOMBRECOMPLETO) VALUES (1, 10, 'F', 'GENERAL', 'Mesa de entradas'), (1, 10, "
            "'P', "
            "'Contador', 'Luis Paz'), (7, 30, 'F', 'RESUMEN_CUENTA', 'Cobranzas')");
        admin->execute(
            "INSERT INTO MAD_MAESTROCUENTASCONTACTOSEMAILS (EML_CODIGOUEN, EML_CODIGOMAE, EML_TIPOCONTACTO, "
            "EML_IDCONTACTO, EML_EMAIL) VALUES (1, 10, 'F', 'GENERAL', 'info@agronorte.com.ar'), (7, 30, "
            "'F', "
            "'RESUMEN_CUENTA', 'cobranzas@zeta.com.ar')");
    }
    MFRMListadoContactos& contactos() {
        MFRMListadoContactos& f = abrir(con_);
        f.show();
        return f;
    }
    std::unique_ptr<MFRMListadoContactos> con_;
};
ORV_ON_BOTH_ENGINES(ListadosContactos);

TEST_P(ListadosContactos, TheRangesKindAndFixedContactReachTheListing) {
    struct Caso {
        const char* nombre;
        std::function<void(MFRMListadoContactos&)> elegir;
        std::vector<std::string> argumentos;
        std::vector<const char*> listados, omitidos;
    };
    auto kind = [](MFRMListadoContactos& f, int tipo, const char* id) {
        f.MCBXTipoContacto.setListIndex(tipo);
        for (int i = 0; i < f.MCBXIdContacto.listCount(); ++i)
            if (f.MCBXIdContacto.list(i) == id) f.MCBXIdContacto.setListIndex(i);
    };
    const Caso casos[] = {
        {"every UEN and account",
         [](MFRMListadoContactos& f) {
             f.clickControl(f.Rango.SOPTRangouen);
             f.clickControl(f.Rango.SOPTTodasuen);
         },
         {"1", "99", "1", "999999", "T", ""},
         {"info@agronorte.com.ar", "Contador", "cobranzas@zeta.com.ar"},
         {}},
        {"only the UEN in process",
         [](MFRMListadoContactos& f) { f.clickControl(f.Rango.SOPTPropiauen); },
         {"1", "1", "1", "999999", "T", ""},
         {"info@agronorte.com.ar"},
         {"cobranzas@zeta.com.ar"}},
        {"a fixed contact of the fixed kind",
         [&](MFRMListadoContactos& f) { kind(f, 0, "RESUMEN_CUENTA"); },
         {"1", "99", "1", "999999", "F", "RESUMEN_CUENTA"},
         {"cobranzas@zeta.com.ar"},
         {"info@agronorte.com.ar", "Contador"}},
        {"a fixed contact under the personalised kind",
         [&](MFRMListadoContactos& f) { kind(f, 1, "RESUMEN_CUENTA"); },
         {"1", "99", "1", "999999", "P", ""},
         {"Contador"},
         {"cobranzas@zeta.com.ar"}},
        {"a fixed contact under every kind",
         [&](MFRMListadoContactos& f) { kind(f, 2, "GENERAL"); },
         {"1", "99", "1", "999999", "T", ""},
         {"cobranzas@zeta.com.ar", "info@agronorte.com.ar"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MFRMListadoContactos& f = contactos();
        EXPECT_EQ(f.MCBXTipoContacto.list(f.MCBXTipoContacto.listIndex()), "Todos");
        EXPECT_EQ(f.MCBXIdContacto.list(0), "Todos...");
        c.elegir(f);
        leerVistaPrevia();
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(llamada("List_MAD_Contactos"), c.argumentos);
        for (const char* t : c.listados) EXPECT_NE(texto_.find(t), std::string::npos) << t << "\n" << texto_;
        for (const char* t : c.omitidos) EXPECT_EQ(texto_.find(t), std::string::npos) << t << "\n" << texto_;
        f.unload();
    }
}

TEST_P(ListadosContactos, AReversedUenRangeIsRefusedBeforeTheAccountRangeIsLookedAt) {
    MFRMListadoContactos& f = contactos();
    auto rango = [&f](ui::OptionButton& opcion, ui::IntegerBox& desde, ui::IntegerBox& hasta, const char* d,
                      const char* h) {
        opcion.setValue(true);
        tipear(f, desde, d, hasta);
        tipear(f, hasta, h, f.MCBXTipoContacto);
    };
    rango(f.Rango.SOPTRangouen, f.Rango.FPLIUendesde, f.Rango.FPLIUenhasta, "7", "1");
    rango(f.Rango.SOPTRangocuentas, f.Rango.FPLICuentadesde, f.Rango.FPLICuentahasta, "30", "10");
    EXPECT_TRUE(f.Rango.SOPTRangouen.value());
    host_.expectMessage("Verifique el rango solicitado", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDImprimir);
    EXPECT_TRUE(f.Rango.FPLIUendesde.hasFocus());
    EXPECT_EQ(f.Rango.FPLIUendesde.text(), "1");
    EXPECT_EQ(f.Rango.FPLIUenhasta.text(), "99");
    EXPECT_EQ(f.Rango.FPLICuentadesde.text(), "30") << "the account range is not looked at yet";
    host_.expectMessage("Verifique el rango solicitado", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDImprimir);
    EXPECT_TRUE(f.Rango.FPLICuentadesde.hasFocus());
    EXPECT_EQ(f.Rango.FPLICuentahasta.text(), "999999");
    EXPECT_TRUE(llamada("List_MAD_Contactos").empty()) << "nothing printed";
}

}  // namespace
