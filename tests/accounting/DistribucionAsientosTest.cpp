// The own-farm distribution of a manual journal entry: "Distribución" with its refusals and the
// dialog it prepares, the stored lines loaded with the entry and marked "Dist", the check of the
// lines against the grid and the way behaviour option 151 lets a disagreement through. On both
// engines.
#include "documents/distribution/MFRMFacturaVariosEPDetalle.h"
#include "security/IEMFRMSupervisor.h"
#include "tests/accounting/FormularioAsientos.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Filas.h"

#include <algorithm>
#include <optional>

namespace {

using namespace asientosform;

// Three bridge accounts of own farms: 1.01.03.01.01 to 1.01.03.01.03.
const std::string kPuente = "00001000010000300001000010000000000";
const std::string kOtroPuente = "00001000010000300001000020000000000";
const std::string kTercerPuente = "00001000010000300001000030000000000";
constexpr const char* kPuenteTipeado = "101030101";
constexpr const char* kPuenteMostrado = "1.01.03.01.01";

class DistribucionAsientos : public Novedadesasientos {
  protected:
    void SetUp() override {
        Novedadesasientos::SetUp();
        if (IsSkipped()) return;
        int exp = 0;
        for (const std::string& c : {kPuente, kOtroPuente, kTercerPuente}) {
            admin->execute(
                "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB) "
                "VALUES (?, 'PUENTE EXPLOTACIONES', 1)",
                {Value(c)});
            admin->execute(
                "INSERT INTO EXPLOTACIONESCUENTA (EXC_CODIGOUENCTA, EXC_CODIGOMAE, EXC_CODIGOEXP, "
                "EXC_DESCRIPCION, EXC_IMPUTACION) VALUES (1, 5001, ?, 'CAMPO', ?)",
                {Value(++exp), Value(c)});
        }
        // The dialog offers the codes of the row's side.
        for (const char* codigo : {"DAS", "CAS"})
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", Value("DI")},
                          {"TCC_CODIGO", Value(codigo)},
                          {"TCC_DENOMINACION", Value("Distribucion EP")},
                          {"TCC_DOCCONTABLE", Value("VTAEP")},
                          {"TCC_CLASEMOV", Value(std::int16_t{117})}});
    }

    struct Fila {
        std::string cuenta, lado, monto;
    };
    // The rows typed into the grid of a new entry, with the empty row after them.
    static void tipear(MFRMNovedadesasientos& f, const std::vector<Fila>& filas) {
        ui::Grid& g = f.SsprDCContabilidad;
        g.setMaxRows(static_cast<int>(filas.size()) + 1);
        int fila = 0;
        for (const Fila& r : filas) {
            ++fila;
            g.setValue(fila, col::Cuenta, r.cuenta);
            g.setValue(fila, col::DH, r.lado);
            g.setValue(fila, col::Monto, r.monto);
        }
    }
    static data::DistribucionEP linea(int fila, const char* importe, const char* codigo = "DAS",
                                      const char* concepto = kPuenteTipeado) {
        data::DistribucionEP d;
        d.TEP_LINEA = fila;
        d.TEP_IMPORTE = *db::Currency::parse(importe);
        d.TEP_TIPOCOMPROBANTE = "DI";
        d.TEP_CODIGOCOMPROBANTE = codigo;
        d.TEP_IMPUTACIONCONCEPTO = concepto;
        d.TEP_UEN = 1;
        d.TEP_CUENTA = 5001;
        return d;
    }
    // A stored own-farm row of document 1-`id` for grid row `fila`, its voucher numbered `numero`.
    void filaGuardada(std::int32_t id, int fila, std::int32_t numero, const char* codigo,
                      const char* importe) {
        admin->execute(
            "INSERT INTO IETERCEROSCOMEP (TEP_SUCURSAL, TEP_IDCOMPROBANTE, TEP_LINEA, TEP_TIPOCOMPROBANTE, "
            "TEP_CODIGOCOMPROBANTE, TEP_LETRACOMPROBANTE, TEP_SUCURSALCOMPROBANTE, TEP_NUMEROCOMPROBANTE, "
            "TEP_IMPUTACIONCONCEPTO, TEP_IMPORTE, TEP_UEN, TEP_CUENTA) VALUES (1, ?, ?, 'DI', ?, 'I', 1, ?, "
            "?, "
            "?, 1, 5001)",
            {Value(id), Value(fila), Value(codigo), Value(numero), Value(kPuenteTipeado),
             Value(*db::Currency::parse(importe))});
    }
    // Entry 1-14: a bridge debit of 150 against sales, distributed 100 + 50, and a received voucher
    // 1-14 whose own lines ("EGEP") are no part of it.
    void asientoDistribuido() {
        asiento(1, 14, "ASMAN", 0, {{kPuente, "D", "150"}, {kVentas, "H", "150"}});
        filaGuardada(14, 1, 1, "DAS", "100");
        filaGuardada(14, 1, 2, "DAS", "50");
        filaGuardada(14, 1, 3, "EGEP", "999");
    }
    void aceptar(MFRMNovedadesasientos& f) {
        f.ScmdAceptar.setFocus();
        f.clickControl(f.ScmdAceptar);
    }
};
ORV_ON_BOTH_ENGINES(DistribucionAsientos);

// The button's four refusals, each leaving the dialog closed, the list and the marker as they were.
TEST_P(DistribucionAsientos, TheButtonRefusesWhatCannotBeDistributed) {
    ana_->host.onModal("MFRMFacturaVariosEPDetalle", [](ui::Form& d) {
        ADD_FAILURE() << "the dialog opened";
        d.hide();
    });
    struct Caso {
        const char* nombre;
        int modo;
        Fila fila;
        const char* mensaje;
        int columna;  // where the cursor goes; 0 stays
    };
    for (const Caso& c :
         {Caso{"functional currency",
               2,
               {kPuenteTipeado, "D", "100"},
               "Distribución no permitida en Moneda Funcional",
               0},
          Caso{"no amount", 1, {kPuenteTipeado, "D", ""}, "Importe inválido", col::Monto},
          Caso{"no side", 1, {kPuenteTipeado, "", "100"}, "Importe inválido", col::Monto},
          Caso{"short account", 1, {"1010", "D", "100"}, "La cuenta contable no es válida", col::Cuenta},
          Caso{"ordinary account",
               1,
               {"101020304", "D", "100"},
               "La cuenta no es puente de Explotaciones Propias",
               col::Cuenta}}) {
        SCOPED_TRACE(c.nombre);
        auto f = abrir(1);
        tipear(*f, {c.fila});
        if (c.modo == 2) {
            for (int i = 0; i < f->McboMoneda.listCount(); ++i)
                if (f->McboMoneda.itemData(i) == 2) f->McboMoneda.setListIndex(i);
        }
        ana_->host.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Validación");
        f->clickControl(f->ScmdDistribucion);
        EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
        EXPECT_TRUE(f->RenglonDistribucionEP.empty());
        EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Distribucion), "");
        if (c.columna > 0) {
            EXPECT_EQ(f->SsprDCContabilidad.activeRow(), 1);
            EXPECT_EQ(f->SsprDCContabilidad.activeCol(), c.columna);
        }
    }
}

// A bridge row opens the dialog prepared for a journal entry; its answer sets or clears the marker.
// With option 49 "1" any account is distributed; in view mode the dialog is read-only.
TEST_P(DistribucionAsientos, TheButtonOpensTheDialogAndMarksTheRowByItsAnswer) {
    std::string respuesta;
    documents::MFRMFacturaVariosEPDetalle* visto = nullptr;
    std::uint8_t accion = 0;
    std::string lado, imputacion, mostrada, comprobante;
    db::Currency importe;
    std::int32_t fila = 0;
    std::int16_t origen = 0;
    ana_->host.onModal("MFRMFacturaVariosEPDetalle", [&](ui::Form& f) {
        auto& d = dynamic_cast<documents::MFRMFacturaVariosEPDetalle&>(f);
        visto = &d;
        accion = d.Action;
        origen = d.parOrigenMovimiento;
        lado = d.parafectacion;
        imputacion = d.parImputacion;
        mostrada = d.FtxtImputacion.text();
        importe = d.parImporteADistribuir;
        fila = d.parI;
        comprobante = d.ParComprobante;
        d.parestado = respuesta;
        d.hide();
    });
    auto f = abrir(1);
    f->FtxtReferencia.setText("Gastos de campo");
    tipear(*f, {{kPuenteTipeado, "H", "100"}, {"101020304", "D", "100"}});
    respuesta = "G";
    f->clickControl(f->ScmdDistribucion);
    ASSERT_NE(visto, nullptr);
    EXPECT_EQ(accion, 1);
    EXPECT_EQ(origen, 3);
    EXPECT_EQ(lado, "H");
    EXPECT_EQ(imputacion, kPuente);
    EXPECT_EQ(mostrada, kPuenteTipeado);
    EXPECT_EQ(importe, *db::Currency::parse("100"));
    EXPECT_EQ(fila, 1);
    EXPECT_EQ(comprobante, "Gastos de campo");
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Distribucion), "Dist");
    for (auto [estado, marca] : {std::pair{"S", "Dist"}, std::pair{"N", ""}, std::pair{"S", ""}}) {
        respuesta = estado;
        f->clickControl(f->ScmdDistribucion);
        EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Distribucion), marca) << estado;
    }
    // Option 49 "1": an ordinary account opens it too.
    prueba::opcion(*admin, 1, 49, "1");
    visto = nullptr;
    auto g = abrir(1);
    tipear(*g, {{"101020304", "D", "100"}});
    respuesta = "G";
    g->clickControl(g->ScmdDistribucion);
    EXPECT_NE(visto, nullptr);
    EXPECT_EQ(g->SsprDCContabilidad.value(1, col::Distribucion), "Dist");
}

TEST_P(DistribucionAsientos, InViewModeTheDialogIsReadOnlyAndLeavingKeepsTheMarker) {
    asientoDistribuido();
    std::uint8_t accion = 0;
    ana_->host.onModal("MFRMFacturaVariosEPDetalle", [&](ui::Form& f) {
        auto& d = dynamic_cast<documents::MFRMFacturaVariosEPDetalle&>(f);
        accion = d.Action;
        d.parestado = "S";
        d.hide();
    });
    auto f = abrir(4, 1, "14");
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Distribucion), "Dist");
    f->SsprDCContabilidad.setActiveCell(1, col::Cuenta);
    f->clickControl(f->ScmdDistribucion);
    EXPECT_EQ(accion, 4);
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Distribucion), "Dist");
    EXPECT_EQ(f->RenglonDistribucionEP.size(), 2u);
}

// The check of the lines against the grid, one disagreement per case. Rows: 1 bridge account, 2 an
// ordinary one.
TEST_P(DistribucionAsientos, TheCheckFindsEachDisagreement) {
    struct Caso {
        const char* nombre;
        std::vector<Fila> filas;
        std::vector<data::DistribucionEP> lineas;
        std::int16_t codigo;
        std::string cuenta;
        int fila;
    };
    const Fila puente{kPuenteTipeado, "D", "100"}, ventas{"401010101", "H", "100"};
    const std::vector<Caso> casos = {
        {"agrees", {puente, ventas}, {linea(1, "60"), linea(1, "40")}, 0, "", 0},
        {"credit row with CAS",
         {{kPuenteTipeado, "H", "100"}, {"101020304", "D", "100"}},
         {linea(1, "100", "CAS")},
         0,
         "",
         0},
        {"bridge row without lines", {puente, ventas}, {}, 187, kPuenteMostrado, 1},
        {"bridge row of 0", {{kPuenteTipeado, "D", "0"}, ventas}, {}, 190, kPuenteMostrado, 1},
        {"short of the amount", {puente, ventas}, {linea(1, "60")}, 190, kPuenteMostrado, 1},
        {"voucher of the other side", {puente, ventas}, {linea(1, "100", "CAS")}, 188, kPuenteMostrado, 1},
        {"another bridge account",
         {puente, ventas},
         {linea(1, "100", "DAS", "101030102")},
         189,
         kPuenteMostrado,
         1},
        {"ordinary row with its own lines",
         {puente, ventas},
         {linea(1, "100"), linea(2, "5", "CAS", "401010101")},
         186,
         "4.01.01.01.01",
         2},
        // Distributed, then switched to an ordinary account: found by the grand-total pass.
        {"switched to an ordinary account",
         {{"101020304", "D", "100"}, ventas},
         {linea(1, "100")},
         186,
         "1.01.02.03.04",
         1},
        {"released lines never count", {puente, ventas}, {linea(1, "100"), linea(0, "70")}, 0, "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = abrir(1);
        tipear(*f, c.filas);
        f->RenglonDistribucionEP = c.lineas;
        std::string cuenta = "x";
        int fila = -1;
        EXPECT_EQ(f->VerificarDistribucionEP(cuenta, fila), c.codigo);
        EXPECT_EQ(cuenta, c.cuenta);
        EXPECT_EQ(fila, c.fila);
    }
}

// Lines on a row the grid does not count (its last row, holding nothing the user can edit: here the
// account column taken out of the editable ones) make the grand totals differ.
TEST_P(DistribucionAsientos, GrandTotalsThatDifferNameTheWholeDistribution) {
    auto f = abrir(1);
    tipear(*f, {{kPuenteTipeado, "D", "100"}, {kPuenteTipeado, "", ""}});
    f->SsprDCContabilidad.setMaxRows(2);
    f->Tabla().Columna(col::Cuenta).Editable = false;
    f->RenglonDistribucionEP = {linea(1, "100"), linea(2, "50")};
    std::string cuenta;
    int fila = 0;
    EXPECT_EQ(f->VerificarDistribucionEP(cuenta, fila), 190);
    EXPECT_EQ(cuenta, "TOTAL GENERAL DISTRIBUIDO");
    EXPECT_EQ(fila, 1);
    // Option 49 "1" switches the whole check off.
    prueba::opcion(*admin, 1, 49, "1");
    EXPECT_EQ(f->VerificarDistribucionEP(cuenta, fila), 0);
    EXPECT_EQ(cuenta, "");
}

// The totals field runs the check in add and modify modes; option 151 of the entry's UEN decides
// what a disagreement does.
TEST_P(DistribucionAsientos, Option151DecidesWhetherADisagreementIsRefusedOrConfirmed) {
    const std::string bridge =
        "La cuenta es puente de Explotaciones Propias y no tiene Distribución: 1.01.03.01.01";
    const std::string cruzado =
        "La cuenta puente de Explotaciones Propias tiene Comprobante de Distribución con signo cruzado: "
        "1.01.03.01.01";
    const std::string confirmar = bridge +
                                  "\r\rTenga en cuenta que puede haber algún otro caso similar\r\r¿Desea "
                                  "continuar o cancelar y corregir?\r";
    enum class Supervisor { No, Autoriza, Rehusa };
    struct Caso {
        const char* opcion;
        bool cruzado;  // a line with the wrong voucher (188) instead of none (187)
        Supervisor supervisor;
        const char* caja;  // the box expected: "confirm", "refuse" or ""
        ui::MsgResult boton;
        bool valido;
    };
    for (const Caso& c : {Caso{"2", false, Supervisor::No, "", ui::MsgResult::OK, true},
                          Caso{"1", false, Supervisor::No, "confirm", ui::MsgResult::OK, true},
                          Caso{"1", false, Supervisor::No, "confirm", ui::MsgResult::Cancel, false},
                          Caso{"1", true, Supervisor::No, "refuse", ui::MsgResult::OK, false},
                          Caso{"0", false, Supervisor::Autoriza, "confirm", ui::MsgResult::OK, true},
                          Caso{"", false, Supervisor::Rehusa, "", ui::MsgResult::OK, false},
                          Caso{"5", false, Supervisor::No, "refuse", ui::MsgResult::OK, false}}) {
        SCOPED_TRACE(std::string("option '") + c.opcion + "'" + (c.cruzado ? " crossed" : ""));
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 151");
        if (*c.opcion) prueba::opcion(*admin, 1, 151, c.opcion);
        int supervisores = 0;
        ana_->host.onModal("IEMFRMSupervisor", [&](ui::Form& f) {
            ++supervisores;
            dynamic_cast<permisos::IEMFRMSupervisor&>(f).EsSupervisor = c.supervisor == Supervisor::Autoriza;
            f.hide();
        });
        auto f = abrir(1);
        tipear(*f, {{kPuenteTipeado, "D", "100"}, {"401010101", "H", "100"}});
        if (c.cruzado) f->RenglonDistribucionEP = {linea(1, "100", "CAS")};
        f->FdblDCContabilidadDebe.setValue("100");
        f->FdblDCContabilidadHaber.setValue("100");
        if (std::string(c.caja) == "confirm")
            ana_->host.expectMessage(ui::MsgIcon::None, confirmar, c.boton, "Distribución Explotaciones");
        else if (std::string(c.caja) == "refuse")
            ana_->host.expectMessage(ui::MsgIcon::Exclamation, c.cruzado ? cruzado : bridge, c.boton,
                                     "Mensaje de Validación");
        EXPECT_EQ(f->ValidarCampo(15, &f->FdblDCContabilidadDebe, "Total Debe/Haber"), c.valido);
        EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
        EXPECT_EQ(supervisores, c.supervisor == Supervisor::No ? 0 : 1);
        if (std::string(c.caja) == "refuse") {
            EXPECT_EQ(f->SsprDCContabilidad.activeRow(), 1);
            EXPECT_EQ(f->SsprDCContabilidad.activeCol(), col::Cuenta);
        }
    }
}

// A check that cannot be made refuses the save with the error shown (it never lets it through).
TEST_P(DistribucionAsientos, ACheckThatFailsRefusesTheField) {
    auto f = abrir(1);
    tipear(*f, {{kPuenteTipeado, "D", "100"}, {"401010101", "H", "100"}});
    f->FdblDCContabilidadDebe.setValue("100");
    f->FdblDCContabilidadHaber.setValue("100");
    admin->execute("DROP TABLE EXPLOTACIONESCUENTA");
    ana_->host.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(f->ValidarCampo(15, &f->FdblDCContabilidadDebe, "Total Debe/Haber"));
    EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
}

// The stored lines of the entry come with it (its "DAS"/"CAS" rows only, each with the branch of the
// entry of the voucher written for it) and mark their rows; each form keeps its own list, so another
// entry opened meanwhile leaves it alone.
TEST_P(DistribucionAsientos, TheStoredLinesLoadWithTheEntryAndStayItsOwn) {
    asientoDistribuido();
    admin->execute(
        "INSERT INTO FACTURAVENTACABEZA (FVE_TIPOCOMPROBANTE, FVE_CODIGOCOMPROBANTE, FVE_LETRACOMPROBANTE, "
        "FVE_SUCURSALCOMPROBANTE, FVE_NUMEROCOMPROBANTE, FVE_CODIGOUENCTA, FVE_CODIGOMAE, FVE_FECHA, "
        "FVE_SUCURSAL, FVE_ASIENTO) VALUES ('DI', 'DAS', 'I', 1, 2, 1, 5001, '2024-03-01', 7, 300)");
    auto visto = abrir(4, 1, "14");
    auto& lista = visto->RenglonDistribucionEP;
    ASSERT_EQ(lista.size(), 2u);
    std::vector<std::int16_t> sucursales;
    for (const data::DistribucionEP& d : lista) {
        EXPECT_EQ(d.TEP_LINEA, 1);
        EXPECT_EQ(d.TEP_CODIGOCOMPROBANTE, "DAS");
        sucursales.push_back(d.TEP_SUCURSALASIENTO);
    }
    std::sort(sucursales.begin(), sucursales.end());
    EXPECT_EQ(sucursales, (std::vector<std::int16_t>{0, 7}));
    EXPECT_EQ(visto->SsprDCContabilidad.value(1, col::Distribucion), "Dist");
    EXPECT_EQ(visto->SsprDCContabilidad.value(2, col::Distribucion), "");
    {
        // Another entry in modify mode, opened and closed meanwhile.
        auto otro = abrir(2, 1, "12");
        EXPECT_TRUE(otro->RenglonDistribucionEP.empty());
        otro->clickControl(otro->ScmdCancelar);
    }
    EXPECT_EQ(lista.size(), 2u);
    EXPECT_TRUE(ana_->s->RenglonDistribucionEP.empty());
}

// Deleting row 2 of 4 releases its lines; those of rows 3 and 4 move up with their rows, so the
// check still finds every row distributed.
TEST_P(DistribucionAsientos, DeletingARowKeepsTheLaterLinesOnTheirRows) {
    auto f = abrir(2);
    tipear(*f, {{kPuenteTipeado, "D", "10"},
                {"101030102", "D", "20"},
                {"101030103", "D", "30"},
                {"401010101", "H", "60"}});
    f->RenglonDistribucionEP = {linea(1, "10"), linea(2, "20", "DAS", "101030102"),
                                linea(3, "30", "DAS", "101030103"), linea(4, "60", "CAS", "401010101")};
    f->SsprDCContabilidad_AlternarMarcaFila(2);
    ana_->host.answer(ui::MsgResult::OK);
    int tecla = 46;
    f->SsprDCContabilidad_ProcesarTecla(2, col::Cuenta, tecla, true);
    std::vector<int> filas;
    for (const data::DistribucionEP& d : f->RenglonDistribucionEP) filas.push_back(d.TEP_LINEA);
    EXPECT_EQ(filas, (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(f->SsprDCContabilidad.value(2, col::Monto), "30");
    f->RenglonDistribucionEP.pop_back();
    std::string cuenta;
    int fila = 0;
    EXPECT_EQ(f->VerificarDistribucionEP(cuenta, fila), 0) << cuenta << " " << fila;
}

// ---- the save: the internal vouchers of the distribution

// The company as the save needs it: the farms' accounts 5001 to 5003 of UEN 1, the "DI" voucher book
// of branch 1 with letter "I", the accounting document "VTAEP" of the codes "DAS" and "CAS" (debtors
// against sales) in branches 1 and 7, and the entry numerators of both.
class GrabacionDistribucion : public DistribucionAsientos {
  protected:
    void SetUp() override {
        DistribucionAsientos::SetUp();
        if (IsSkipped()) return;
        for (std::int32_t c : {5001, 5002, 5003}) prueba::cuenta(*admin, 1, c);
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value("DI")},
                      {"TCO_SUCURSAL", Value(std::int16_t{1})},
                      {"TCO_LETRA", Value("I")},
                      {"TCO_NUMEROINICIO", Value(0)}});
        for (std::int16_t suc : {1, 7}) {
            admin->execute(
                "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, "
                "CTD_SUBDIARIO, "
                "CTD_RESUMECUENTAS) VALUES (?, 'VTAEP', 'Ventas EP', 1, 0)",
                {Value(suc)});
            if (suc == 7)
                admin->execute(
                    "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, "
                    "CTD_SUBDIARIO, CTD_RESUMECUENTAS) VALUES (7, 'ASMAN', 'Manual', 1, 0)");
            for (auto [columna, clave] : {std::tuple{"D", "DEUDORES_POR_VENTAS"}, std::tuple{"H", "VENTAS"}})
                admin->execute(
                    "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, "
                    "CTM_NROSECUENCIA, "
                    "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE) VALUES (?, "
                    "'VTAEP', ?, 1, "
                    "?, 0, -1, 0)",
                    {Value(suc), Value(columna), Value(clave)});
            admin->execute(
                "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (?, "
                "'NUMERADOR_ASIENTOS', ?)",
                {Value(suc), Value(suc == 1 ? 40 : 700)});
        }
        for (auto [columna, clave] : {std::pair{"D", "DEBE"}, std::pair{"H", "HABER"}})
            admin->execute(
                "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
                "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE) VALUES (1, 'ASMAN', "
                "?, 1, ?, "
                "0, -1, 0)",
                {Value(columna), Value(clave)});
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_RESUMECUENTAS = 0 WHERE CTD_RESUMECUENTAS IS NULL");
        ana_->s->GLO_RsEmpresa = ana_->s->conexion->query("SELECT * FROM IEEMPRESA");
        ana_->s->GLO_Usuario = "ANA";
        ana_->s->Hoy = [] { return db::DateTime::date(2024, 3, 7); };
    }

    // A share of a farm as the dialog leaves it.
    static data::DistribucionEP parte(int fila, std::int32_t cuenta, const char* importe,
                                      const char* codigo) {
        data::DistribucionEP d = linea(fila, importe, codigo);
        d.TEP_CUENTA = cuenta;
        d.TEP_NOMBRECUENTA = "Cuenta " + std::to_string(cuenta);
        d.TEP_IMPUTACIONARTICULO = "401010101";
        d.TEP_OBSERVACIONES = "Campo " + std::to_string(cuenta);
        d.TEP_RUBRO = "R1";
        d.TEP_ARTICULO = 77;
        return d;
    }
    // A new entry: bridge debit 90 over three farms, bridge credit 60 over three farms, sales 30.
    void entradaConDosFilas(MFRMNovedadesasientos& f) {
        f.FtxtDocumcontab.setText("ASMAN");
        f.FtxtReferencia.setText("Gastos de campo");
        tipear(f, {{kPuenteTipeado, "D", "90"}, {kPuenteTipeado, "H", "60"}, {"401010101", "H", "30"}});
        f.FdblDCContabilidadDebe.setValue("90");
        f.FdblDCContabilidadHaber.setValue("90");
        f.RenglonDistribucionEP.clear();
        for (std::int32_t c : {5001, 5002, 5003}) f.RenglonDistribucionEP.push_back(parte(1, c, "30", "DAS"));
        for (std::int32_t c : {5001, 5002, 5003}) f.RenglonDistribucionEP.push_back(parte(2, c, "20", "CAS"));
    }

    std::int64_t contar(const std::string& sql) { return admin->scalar(sql).toInt32(); }
    // The internal vouchers as "code number account amount entry-branch/entry", in number order.
    std::vector<std::string> vouchers() {
        std::vector<std::string> v;
        db::RecordSet rs = admin->query(
            "SELECT FVE_CODIGOCOMPROBANTE, FVE_NUMEROCOMPROBANTE, FVE_CODIGOMAE, FVE_IMPORTETOTAL, "
            "FVE_SUCURSAL, "
            "FVE_ASIENTO FROM FACTURAVENTACABEZA ORDER BY FVE_NUMEROCOMPROBANTE");
        for (; !rs.eof(); rs.moveNext())
            v.push_back(rs["FVE_CODIGOCOMPROBANTE"].toText() + " " + rs["FVE_NUMEROCOMPROBANTE"].toText() +
                        " " + rs["FVE_CODIGOMAE"].toText() + " " +
                        rs["FVE_IMPORTETOTAL"].toCurrency().toString() + " " + rs["FVE_SUCURSAL"].toText() +
                        "/" + rs["FVE_ASIENTO"].toText());
        return v;
    }
    // The live entries of document VTAEP as "branch/number".
    std::vector<std::string> asientosEP() {
        std::vector<std::string> v;
        db::RecordSet rs = admin->query(
            "SELECT ASE_SUCURSAL, ASE_NUMEROASIENTOINT FROM IECTBASIENTO WHERE ASE_DOCCONTABLE = 'VTAEP' AND "
            "ASE_FECHABAJA = '1900-01-01' ORDER BY ASE_SUCURSAL, ASE_NUMEROASIENTOINT");
        for (; !rs.eof(); rs.moveNext())
            v.push_back(rs["ASE_SUCURSAL"].toText() + "/" + rs["ASE_NUMEROASIENTOINT"].toText());
        return v;
    }
    std::vector<std::string> auditoriasEP() {
        std::vector<std::string> v;
        db::RecordSet rs = admin->query(
            "SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA FROM AUDITORIA ORDER BY AUD_FECHA");
        for (; !rs.eof(); rs.moveNext())
            if (rs["AUD_TABLA"].toText().rfind("Comprobante de Asiento Manual", 0) == 0)
                v.push_back(rs["AUD_OPERACION"].toText() + " " + rs["AUD_INFORMACION"].toText());
        return v;
    }
};
ORV_ON_BOTH_ENGINES(GrabacionDistribucion);

// Two distributed rows of three farms each: six vouchers numbered one after the other, six own-farm
// rows tied to the entry and its grid rows, six journal entries after the entry's own, six audit rows.
TEST_P(GrabacionDistribucion, AddWritesOneVoucherEntryAndAuditRowPerShare) {
    auto f = abrir(1);
    entradaConDosFilas(*f);
    aceptar(*f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(vouchers(),
              (std::vector<std::string>{"DAS 1 5001 30 1/42", "DAS 2 5002 30 1/43", "DAS 3 5003 30 1/44",
                                        "CAS 4 5001 20 1/45", "CAS 5 5002 20 1/46", "CAS 6 5003 20 1/47"}));
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = 1 AND TEP_IDCOMPROBANTE = 41 AND "
               "TEP_LINEA = 1 AND TEP_CODIGOCOMPROBANTE = 'DAS'"),
        3);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = 1 AND TEP_IDCOMPROBANTE = 41 AND "
               "TEP_LINEA = 2 AND TEP_CODIGOCOMPROBANTE = 'CAS'"),
        3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTARENGLON"), 6);
    EXPECT_EQ(asientosEP(), (std::vector<std::string>{"1/42", "1/43", "1/44", "1/45", "1/46", "1/47"}));
    EXPECT_EQ(auditoriasEP(), (std::vector<std::string>{"A DI.DAS-Campo 5001", "A DI.DAS-Campo 5002",
                                                        "A DI.DAS-Campo 5003", "A DI.CAS-Campo 5001",
                                                        "A DI.CAS-Campo 5002", "A DI.CAS-Campo 5003"}));
    // The voucher line is dated today by the workstation's clock.
    for (db::RecordSet rs = admin->query("SELECT RVE_FECHAALTA FROM FACTURAVENTARENGLON"); !rs.eof();
         rs.moveNext())
        EXPECT_EQ(rs["RVE_FECHAALTA"].toDate().yyyymmdd(), "20240307");
    // Loaded again, the entry shows its rows distributed.
    auto visto = abrir(4, 1, "41");
    EXPECT_EQ(visto->RenglonDistribucionEP.size(), 6u);
    EXPECT_EQ(visto->SsprDCContabilidad.value(1, col::Distribucion), "Dist");
    EXPECT_EQ(visto->SsprDCContabilidad.value(2, col::Distribucion), "Dist");
    EXPECT_EQ(visto->SsprDCContabilidad.value(3, col::Distribucion), "");
}

// A modification removes what the earlier save wrote (its journal entries leave through the engine,
// its vouchers and rows go) and writes the list again; a farm line keeps the branch of the entry of its
// earlier voucher, and a branch that keeps no entries gives its voucher branch and number 0.
TEST_P(GrabacionDistribucion, ModifyReplacesTheVouchersKeepingEachLinesEntryBranch) {
    struct Caso {
        const char* nombre;
        bool sieteSinAsientos;
        const char* asiento;  // the entry of the new voucher of farm 5001's debit share
    };
    for (const Caso& c :
         {Caso{"branch 7 keeps entries", false, "7/701"}, Caso{"branch 7 keeps none", true, "0/0"}}) {
        SCOPED_TRACE(c.nombre);
        for (const char* t : {"IETERCEROSCOMEP", "FACTURAVENTACABEZA", "FACTURAVENTARENGLON", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("DELETE FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT > 40");
        admin->execute("DELETE FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT > 40");
        admin->execute(
            "UPDATE IESUCURSALESNUM SET SUN_VALOR = CASE WHEN SUN_CODIGO = 1 THEN 40 ELSE 700 END");
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 0");
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = ? WHERE SUC_CODIGO = 7",
                       {Value(std::int16_t(c.sieteSinAsientos ? 2 : 0))});
        {
            auto f = abrir(1);
            entradaConDosFilas(*f);
            aceptar(*f);
            ASSERT_FALSE(f->isVisible());
        }
        // The entry of farm 5001's debit voucher was numbered in branch 7.
        const std::int32_t anterior =
            admin
                ->scalar(
                    "SELECT FVE_ASIENTO FROM FACTURAVENTACABEZA WHERE FVE_CODIGOCOMPROBANTE = 'DAS' AND "
                    "FVE_CODIGOMAE = 5001")
                .toInt32();
        admin->execute("UPDATE FACTURAVENTACABEZA SET FVE_SUCURSAL = 7 WHERE FVE_ASIENTO = ?",
                       {Value(anterior)});
        admin->execute("UPDATE IECTBASIENTO SET ASE_SUCURSAL = 7 WHERE ASE_NUMEROASIENTOINT = ?",
                       {Value(anterior)});
        admin->execute("UPDATE IECTBASIENTODET SET ASD_SUCURSAL = 7 WHERE ASD_NUMEROASIENTOINT = ?",
                       {Value(anterior)});
        auto f = abrir(2, 1, "41");
        ASSERT_EQ(f->RenglonDistribucionEP.size(), 6u);
        aceptar(*f);
        EXPECT_FALSE(f->isVisible());
        // Six new vouchers numbered after the old ones, which are gone.
        const std::vector<std::string> v = vouchers();
        ASSERT_EQ(v.size(), 6u);
        EXPECT_EQ(v.front().substr(0, 6), "CAS 7 ");
        EXPECT_EQ(v.back().substr(0, 7), "DAS 12 ");
        db::RecordSet nuevo = admin->query(
            "SELECT FVE_SUCURSAL, FVE_ASIENTO FROM FACTURAVENTACABEZA WHERE FVE_CODIGOCOMPROBANTE = 'DAS' "
            "AND "
            "FVE_CODIGOMAE = 5001");
        ASSERT_FALSE(nuevo.eof());
        EXPECT_EQ(nuevo["FVE_SUCURSAL"].toText() + "/" + nuevo["FVE_ASIENTO"].toText(), c.asiento);
        // The old vouchers' entries of branch 1 left through the engine; the new ones are live.
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_DOCCONTABLE = 'VTAEP' AND ASE_SUCURSAL = 1 "
                   "AND ASE_NUMEROASIENTOINT < 48 AND ASE_FECHABAJA = '1900-01-01'"),
            0);
        std::vector<std::string> nuevos;
        for (const std::string& e : asientosEP())
            if (e == "7/701" || (e.rfind("1/", 0) == 0 && std::stoi(e.substr(2)) >= 48)) nuevos.push_back(e);
        EXPECT_EQ(nuevos.size(), c.sieteSinAsientos ? 5u : 6u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_IDCOMPROBANTE = 41"), 6);
        const std::vector<std::string> a = auditoriasEP();
        ASSERT_EQ(a.size(), 13u);
        EXPECT_EQ(a[6], "B 1-41");
    }
}

// In local-and-functional mode each share's entry carries dollars at the entry's rate; a rate of 0
// counts as 1.
TEST_P(GrabacionDistribucion, LocalAndFunctionalModeConvertsEachShareWithTheEntrysRate) {
    prueba::opcion(*admin, 1, 140, "2");
    for (auto [cambio, dolares] : {std::pair{"4", "7.5"}, std::pair{"0", "30"}}) {
        SCOPED_TRACE(cambio);
        auto f = abrir(1);
        ASSERT_EQ(f->ModoMoneda(), 3);
        entradaConDosFilas(*f);
        f->FdblCambio.setValue(cambio);
        EXPECT_EQ(f->GrabarForm(), MFRMNovedadesasientos::ResultadoGrabacion::Grabada);
        const std::int32_t primero =
            admin
                ->scalar(
                    "SELECT MIN(ASE_NUMEROASIENTOINT) FROM IECTBASIENTO WHERE ASE_DOCCONTABLE = 'VTAEP' "
                    "AND ASE_NUMEROASIENTOINT > ?",
                    {Value(f->Cabecera().ASE_NUMEROASIENTOINT)})
                .toInt32();
        db::RecordSet rs = admin->query(
            "SELECT ASD_CODIGOMONEDA, ASD_TOTALMONEDA, ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 "
            "AND "
            "ASD_NUMEROASIENTOINT = ?",
            {Value(primero)});
        ASSERT_FALSE(rs.eof());
        for (; !rs.eof(); rs.moveNext()) {
            EXPECT_EQ(rs["ASD_CODIGOMONEDA"].toInt32(), 2);
            EXPECT_EQ(rs["ASD_TOTALMONEDA"].toCurrency().toString(), dolares);
            EXPECT_EQ(rs["ASD_TOTAL"].toCurrency().toString(), "30");
        }
    }
}

// A failure deep in the chain rolls the whole save back, the entry included; the form stays as typed.
TEST_P(GrabacionDistribucion, AFailureWritingAVoucherRollsTheWholeEntryBack) {
    struct Caso {
        const char* nombre;
        const char* procedimiento;  // answers 547; "" none
        std::int32_t cuenta;        // the first share's farm
        std::vector<std::string> cajas;
    };
    for (const Caso& c : {Caso{"missing farm account",
                               "",
                               5999,
                               {"MFRMNovedadesasientos_GrabarCabezaDistExpPropia_Numero: 3021",
                                "MFRMNovedadesasientos_GrabarDistExpPropia_Numero: 3021",
                                "MFRMNovedadesasientos_GrabarDistribucion_Numero: 3021",
                                "MFRMNovedadesasientosGrabarForm - Numero: 3021"}},
                          Caso{"voucher item refused",
                               "ALTA_FACTURAVENTARENGLON",
                               5001,
                               {"MFRMNovedadesasientos_GrabarDetalleDistExpPropia_Numero: 547",
                                "MFRMNovedadesasientos_GrabarDistExpPropia_Numero: 547",
                                "MFRMNovedadesasientos_GrabarDistribucion_Numero: 547",
                                "MFRMNovedadesasientosGrabarForm - Numero: 547"}},
                          Caso{"own-farm row refused",
                               "Alta_ComprobantesTercerosEP",
                               5001,
                               {"MFRMNovedadesasientos_GrabarDetalleDistExpPropia_Numero: 547",
                                "MFRMNovedadesasientos_GrabarDistExpPropia_Numero: 547",
                                "MFRMNovedadesasientos_GrabarDistribucion_Numero: 547",
                                "MFRMNovedadesasientosGrabarForm - Numero: 547"}}}) {
        SCOPED_TRACE(c.nombre);
        std::optional<prueba::CatalogoConFalla> catalogo;
        if (*c.procedimiento) {
            catalogo.emplace(c.procedimiento, 547);
            ana_->s->Catalogo = catalogo->get();
        }
        auto f = abrir(1);
        entradaConDosFilas(*f);
        f->RenglonDistribucionEP.front().TEP_CUENTA = c.cuenta;
        for (const std::string& caja : c.cajas)
            ana_->host.expectMessage(caja, ui::MsgResult::OK, "Mensaje de Error");
        aceptar(*f);
        ana_->s->Catalogo = &db::Catalogue::global();
        EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->SsprDCContabilidad.value(2, col::Monto), "60");
        EXPECT_EQ(f->RenglonDistribucionEP.size(), 6u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT > 40"), 0);
        EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1"), 40);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
        f->clickControl(f->ScmdCancelar);
    }
}

// The entry writes its own distribution, whatever a document opened from it did with the session's
// list (the received voucher and the canje fill and empty that one).
TEST_P(GrabacionDistribucion, TheEntryWritesItsOwnListNotTheSessions) {
    {
        auto f = abrir(1);
        entradaConDosFilas(*f);
        aceptar(*f);
    }
    auto f = abrir(2, 1, "41");
    ASSERT_EQ(f->RenglonDistribucionEP.size(), 6u);
    ana_->s->RenglonDistribucionEP = {parte(1, 5003, "999", "DAS")};
    {
        auto otro = abrir(4, 1, "12");
        otro->clickControl(otro->ScmdCancelar);
    }
    aceptar(*f);
    EXPECT_FALSE(f->isVisible());
    const std::vector<std::string> v = vouchers();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_CODIGOMAE = 5003"), 2);
    EXPECT_EQ(contar("SELECT SUM(FVE_IMPORTETOTAL) FROM FACTURAVENTACABEZA"), 150);
}

// As a user does it: "Distribución" on the bridge row, two farms' shares added in the dialog and
// saved, the row marked "Dist", the entry accepted with its two vouchers.
TEST_P(GrabacionDistribucion, TheDialogFromABridgeRowThenTheEntrySaved) {
    admin->execute(
        "INSERT INTO EXPLOTACIONESCUENTA (EXC_CODIGOUENCTA, EXC_CODIGOMAE, EXC_CODIGOEXP, EXC_DESCRIPCION, "
        "EXC_IMPUTACION) VALUES (1, 5002, 1, 'LOTE', ?)",
        {Value(kPuente)});
    prueba::fila(*admin, "AGRUPACIONES", {{"AGP_CODIGO", Value(9)}, {"AGP_DESCRIPCION", Value("CAMPOS")}});
    prueba::fila(*admin, "IECTACTEAGRCCOD",
                 {{"ACO_CODIGOAGP", Value(9)}, {"ACO_TIPO", Value("DI")}, {"ACO_CODIGO", Value("DAS")}});
    for (std::int32_t c : {5001, 5002})
        prueba::fila(*admin, "AGRUPACIONESCUENTA",
                     {{"ACU_CODIGOUEN", Value(std::int16_t{1})},
                      {"ACU_CODIGOMAE", Value(c)},
                      {"ACU_CODIGOAGP", Value(9)}});
    prueba::fila(*admin, "ARTICULOS",
                 {{"ART_RUBRO", Value("R1")},
                  {"ART_SUBRUBRO", Value("R1")},
                  {"ART_ARTICULO", Value(77)},
                  {"ART_DESCRIPCION", Value("SEMILLA")},
                  {"ART_IMPUTACIONCOMPRA", Value(kVentas)},
                  {"ART_TIPOINSUMO", Value("E")}});
    ana_->host.onModal("MFRMFacturaVariosEPDetalle", [](ui::Form& f) {
        auto& d = dynamic_cast<documents::MFRMFacturaVariosEPDetalle&>(f);
        for (auto [cuenta, importe] : {std::pair{"5001", "60"}, std::pair{"5002", "30"}}) {
            EXPECT_TRUE(d.ValidarCampo(d.MCBXComprobante));
            d.FintUenCuenta.setValue("1");
            d.FintCodigoCuenta.setValue(cuenta);
            EXPECT_TRUE(d.ValidarCampo(d.FintCodigoCuenta));
            EXPECT_TRUE(d.ValidarCampo(d.MCBXAgrupacion));
            d.FTXTRubro.setText("R1");
            d.FPLIArticulo.setValue("77");
            d.BuscarConcepto();
            d.FdblImporte.setValue(importe);
            d.clickControl(d.ScmdAgregarTabla);
        }
        d.clickControl(d.ScmdGrabar);
    });
    auto f = abrir(1);
    f->FtxtDocumcontab.setText("ASMAN");
    f->FtxtReferencia.setText("Siembra");
    tipear(*f, {{kPuenteTipeado, "D", "90"}, {"401010101", "H", "90"}});
    f->FdblDCContabilidadDebe.setValue("90");
    f->FdblDCContabilidadHaber.setValue("90");
    f->clickControl(f->ScmdDistribucion);
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Distribucion), "Dist");
    ASSERT_EQ(f->RenglonDistribucionEP.size(), 2u);
    aceptar(*f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(vouchers(), (std::vector<std::string>{"DAS 1 5001 60 1/42", "DAS 2 5002 30 1/43"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_IDCOMPROBANTE = 41 AND TEP_LINEA = 1"),
              2);
}

// A stored distribution that could not be read whole is said, and a modification is then refused: it
// would remove every voucher and write only the lines read.
TEST_P(GrabacionDistribucion, AnUnreadDistributionRefusesTheModification) {
    {
        auto f = abrir(1);
        entradaConDosFilas(*f);
        aceptar(*f);
    }
    admin->execute("ALTER TABLE IETERCEROSCOMEP RENAME COLUMN TEP_CODIGOCOMPROBANTE TO TEP_CODIGO");
    ana_->host.expectMessage("CargarDistribucionEP_Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    auto f = abrir(2, 1, "41");
    admin->execute("ALTER TABLE IETERCEROSCOMEP RENAME COLUMN TEP_CODIGO TO TEP_CODIGOCOMPROBANTE");
    EXPECT_TRUE(f->RenglonDistribucionEP.empty());
    ana_->host.expectMessage(
        "Numero: 99999\r\nLa distribución de Explotaciones Propias del asiento no pudo leerse",
        ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_EQ(f->GrabarForm(), MFRMNovedadesasientos::ResultadoGrabacion::Fallida);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 6);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP"), 6);
}

}  // namespace
