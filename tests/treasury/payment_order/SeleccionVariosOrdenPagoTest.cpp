// A new payment order's sundry selections and the removal of requests: the open sundry instalments
// chosen in IEMFRMSelComTerceros (duplicates, live requests, option 40, the rate of a foreign one, the
// empty row reused, a failed row, another station's lock), "Ingresar y Seleccionar", the requests of
// Varios loaded whole or not at all into both grids, and the removal of requests from the current
// account and from Varios with their locks, amount a saldo and observations. The dialogs are replaced by
// the answers a test sets. On both engines.
#include "data/Bloqueos.h"
#include "tests/support/FilasContables.h"
#include "tests/treasury/payment_order/Selecciones.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace seleccionestest;
namespace cv = treasury::payment_order::colvarios;
namespace sa = treasury::payment_order::subarea;
namespace col = documents::col;

constexpr std::int16_t kVarios = 8;

class SeleccionVarios : public Selecciones {
  protected:
    void SetUp() override {
        Selecciones::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_ENT_VARIOS = 8, PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, "
            "PAR_CTB_DIGITOSNIVEL5 = 2");
        treasury::IECargarParametros(s());
        admin->execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
            "CTA_IMPUTCAJA) VALUES (?, 'GASTOS VARIOS', 1, 1)",
            {Value(prueba::cuenta5(20))});
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES "
            "(1, 7, 5, 'GASTOS BANCARIOS')");
    }
    // A received sundry voucher 1-`id` (CT FACPR C 2-`id`, 01/11/2024) with `cuotas` open instalments of
    // `importe` in `moneda` at `cambio`.
    void comprobante(int id, int moneda, const char* importe, const char* cambio, int cuotas = 1,
                     const char* cuit = "20224446668") {
        cuotastest::comprobanteVarios(*admin, id, moneda, importe, cambio, cuotas, cuit);
    }
    // The chosen row of instalment `cuota` of voucher 1-`id`, as the dialog hands it over.
    std::map<std::string, Value> elegida(int id, int cuota = 1) {
        return cuotastest::elegidaVarios(*s().conexion, id, cuota);
    }
    // A request of Varios 1-`caratula` (number `numero`, state 3, entered on `dia`), its observations,
    // its sundry lines (voucher id, net) and its ledger lines (concept, key, side, net).
    void popVarios(
        int caratula, int numero, const std::vector<std::pair<int, const char*>>& varios,
        const std::vector<std::tuple<const char*, std::string, const char*, const char*>>& contables = {},
        const char* detalle = "", db::DateTime dia = db::DateTime::date(2024, 11, 28),
        db::DateTime baja = db::DateTime::date(1900, 1, 1)) {
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", std::int32_t{caratula}},
                      {"CAR_CLASEMOV", std::int16_t{52}},
                      {"CAR_TIPCONCTACTE", "PO"},
                      {"CAR_NROEXTERNO", std::to_string(numero)},
                      {"CAR_IMPUTCTACTE", std::int16_t{3}},
                      {"CAR_DETALLE", detalle},
                      {"CAR_FECHAINGRESO", dia},
                      {"CAR_FECHABAJA", baja}});
        std::int32_t grupo = 300000;
        for (const auto& [id, neto] : varios) {
            char clave[20];
            std::snprintf(clave, sizeof clave, "%05d%010d", 1, id);
            prueba::fila(*admin, "IECARATULASIMPDET",
                         {{"IMD_SUCURSAL", std::int16_t{1}},
                          {"IMD_CARATULA", std::int32_t{caratula}},
                          {"IMD_NROIMPUTACION", std::int16_t{1}},
                          {"IMD_GRUPOLINEA", ++grupo},
                          {"IMD_TIPOENTIDAD", kVarios},
                          {"IMD_TIPOCONCTACTE", "CT"},
                          {"IMD_CONCEPTOCTACTE", "FACPR"},
                          {"IMD_CLAVEMOVIMIENTO", clave},
                          {"IMD_DIVISMOVIMIENTO", "00001"},
                          {"IMD_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 1)},
                          {"IMD_AFECTACION", "H"},
                          {"IMD_MONEDA", std::int16_t{1}},
                          {"IMD_CAMBIO", pesos("1")},
                          {"IMD_NETOMONEDA", pesos(neto)},
                          {"IMD_REFERENCIA", "Reparación"}});
        }
        grupo = 200000;
        for (const auto& [concepto, clave, lado, neto] : contables)
            prueba::fila(*admin, "IECARATULASIMPDET",
                         {{"IMD_SUCURSAL", std::int16_t{1}},
                          {"IMD_CARATULA", std::int32_t{caratula}},
                          {"IMD_NROIMPUTACION", std::int16_t{1}},
                          {"IMD_GRUPOLINEA", ++grupo},
                          {"IMD_CONCEPTOCTACTE", concepto},
                          {"IMD_CLAVEMOVIMIENTO", clave},
                          {"IMD_AFECTACION", lado},
                          {"IMD_MONEDA", std::int16_t{1}},
                          {"IMD_CAMBIO", pesos("1")},
                          {"IMD_NETOMONEDA", pesos(neto)},
                          {"IMD_NETOLOCAL", pesos(neto)}});
    }
    static std::map<std::string, Value> pop(int caratula, int numero) {
        return {{"CAR_SUCURSAL", Value(std::int16_t{1})},
                {"CAR_CARATULA", Value(std::int32_t{caratula})},
                {"CAR_NROEXTERNO", Value(std::to_string(numero))}};
    }
    void elegirVarios(IEMFRMOrdenesPago& f, std::vector<std::map<std::string, Value>> filas) {
        filas_ = std::move(filas);
        f.MNU_SELECCIONMOVIMIENTOSVARIOS_Click();
    }
    void elegirPops(IEMFRMOrdenesPago& f, std::vector<std::map<std::string, Value>> filas) {
        filas_ = std::move(filas);
        f.MNU_SELECCIONPOPSVARIOS_Click();
    }
    void quitarPops(IEMFRMOrdenesPago& f, std::vector<std::map<std::string, Value>> filas, bool varios) {
        filas_ = std::move(filas);
        if (varios)
            f.MNU_ELIMINACIONPOPSVARIOS_Click();
        else
            f.MNU_ELIMINACIONPOPS_Click();
    }
    // A new payment order whose user is on the sundry tab (the header left).
    void nueva(IEMFRMOrdenesPago& f) {
        f.FmskFechaIngreso.setText("02/12/2024");
        f.SsprVarios_.setFocus();
    }
    int bloqueosVarios() {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IETERCEROSCOM'");
    }
    void avisa(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validación");
    }
    static std::optional<db::Currency> monto(const std::string& t) { return db::Currency::parse(t); }

    std::vector<std::map<std::string, Value>> filas_;
    int abiertos_ = 0, altas_ = 0;
    std::map<std::string, std::string> dado_;
    prueba::AperturaSustituta comTerceros_{"IEMFRMSelComTerceros", [this](forms::Apertura& a) {
                                               ++abiertos_;
                                               responderFilas(a, filas_);
                                           }};
    prueba::AperturaSustituta pops_{"IEMFRMSelCtaCtePops", [this](forms::Apertura& a) {
                                        ++abiertos_;
                                        dado_.clear();
                                        for (const auto& [n, v] : a.propiedades) dado_[n] = v.toText();
                                        responderFilas(a, filas_);
                                    }};
};

ORV_ON_BOTH_ENGINES(SeleccionVarios);

// The selection of open instalments: one already in the grid adds nothing and says nothing; one in a
// live request of Varios is refused even with option 40 off, one only in a deleted request loads; a
// foreign instalment pays its balance at its recorded rate with "Cambio" locked; an empty row at the end
// is taken; each row holds its 20-character lock.
TEST_P(SeleccionVarios, EachChosenInstalmentLoadsOnce) {
    comprobante(901, 1, "500", "1");
    comprobante(902, 2, "100", "950");
    comprobante(903, 1, "70", "1");
    comprobante(904, 1, "80", "1");
    comprobante(905, 1, "90", "1");
    popVarios(95, 105, {{903, "70"}});
    popVarios(96, 106, {{904, "80"}}, {}, "", db::DateTime::date(2024, 11, 28),
              db::DateTime::date(2024, 11, 30));
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        ui::Grid& g = f.SsprVarios_;
        avisa(
            "Cuota imputada en otro POP.\r\n\r\nTipo=CT\r\nCódigo=FACPR\r\nLetra=C\r\nPunto "
            "Venta=2\r\nNúmero=903\r\n"
            "Fecha=01/11/2024\r\nCuota=1\r\nUen POP =1\r\nNumero POP =105\r\n");
        elegirVarios(f, {elegida(901), elegida(902), elegida(901), elegida(903), elegida(904)});
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.value(1, 3), "901");
        EXPECT_EQ(g.value(3, 3), "904");
        EXPECT_EQ(g.value(1, cv::Bloqueo), "00001000000090100001");
        EXPECT_EQ(monto(g.value(2, cv::Pago)), monto("95000"));
        EXPECT_EQ(monto(g.value(2, cv::Cambio)), monto("950"));
        EXPECT_TRUE(g.locked(2, cv::Cambio));
        EXPECT_FALSE(g.locked(2, cv::Pago));
        EXPECT_EQ(g.value(1, 10), "CT-FACPR-C-2-901-Reparación");
        EXPECT_EQ(bloqueosVarios(), 3);
        EXPECT_EQ(monto(f.FdblVariosDebe.value()), monto("95580"));
        g.setMaxRows(4);
        elegirVarios(f, {elegida(905)});
        EXPECT_EQ(g.maxRows(), 4);
        EXPECT_EQ(g.value(4, 3), "905");
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// With option 40 a request's row keeps the dialog closed; "Ingresar y Seleccionar" refuses before the
// voucher form opens, whatever option 40 says.
TEST_P(SeleccionVarios, RequestRowsRefuseTheManualSelections) {
    comprobante(901, 1, "500", "1");
    int facturas = 0;
    prueba::AperturaSustituta factura("MFRMFacturaVarios", [&](forms::Apertura&) { ++facturas; });
    for (bool conOpcion : {false, true}) {
        if (conOpcion) opcion(40, "1");
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            nueva(f);
            ui::Grid& g = f.SsprVarios_;
            g.setMaxRows(1);
            g.setValue(1, 4, "CT");
            g.setValue(1, 11, "1");
            g.setValue(1, cv::UenPop, "1");
            g.setValue(1, cv::CaratulaPop, "95");
            g.setValue(1, 25, "105");
            abiertos_ = 0;
            if (conOpcion)
                host().expectMessage("Ya existe una cuota imputada por POP", ui::MsgResult::OK,
                                     "Mensaje de Validación");
            elegirVarios(f, {elegida(901)});
            EXPECT_EQ(abiertos_, conOpcion ? 0 : 1) << conOpcion;
            avisa("No se permiten imputaciones de Varios manuales y por Pop simultaneamente");
            f.ScmdAltaSelVarios_Click();
            EXPECT_EQ(facturas, 0);
            EXPECT_EQ(host().pendingAnswers(), 0u);
            f.clickControl(f.SCMDSalir);
        });
    }
}

// "Ingresar y Seleccionar": the voucher entered brings its first instalment only; the payee fields fill
// the header only when all five were empty; a voucher form left without saving adds nothing.
TEST_P(SeleccionVarios, EnterAndSelectTakesTheNewVouchersFirstInstalment) {
    int id = 0;
    prueba::AperturaSustituta factura("MFRMFacturaVarios", [&](forms::Apertura& a) {
        a.resultado["GI_Cla_CAR_SUCURSAL"] = Value(std::int16_t{static_cast<std::int16_t>(id ? 1 : 0)});
        a.resultado["GL_Cla_CAR_COMPROBA"] = Value(std::int32_t{id});
        a.resultado["FI_Beneficiario"] = Value("Herrería Los Álamos");
        a.resultado["FI_Domicilio"] = Value("Bv. Oroño 1450");
        a.resultado["FI_Cuit"] = Value("20224446668");
        a.resultado["FI_Referencia"] = Value("Portón");
        a.resultado["FI_CodigoPostal"] = Value(std::int32_t{0});
        a.resultado["FI_CodigoIva"] = Value(std::int16_t{2});
        if (id) comprobante(id, 1, "300", "1", 2);
    });
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        ui::Grid& g = f.SsprVarios_;
        f.ScmdAltaSelVarios_Click();
        EXPECT_EQ(g.maxRows(), 0);
        id = 920;
        f.ScmdAltaSelVarios_Click();
        ASSERT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.value(1, 11), "1");
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "Herrería Los Álamos");
        EXPECT_EQ(f.FtxtReferencia.text(), "Portón");
        f.FtxtReferencia.setText("Otra referencia");
        id = 921;
        f.ScmdAltaSelVarios_Click();
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(f.FtxtReferencia.text(), "Otra referencia");
        EXPECT_EQ(bloqueosVarios(), 2);
        f.clickControl(f.SCMDSalir);
    });
}

// A row that fails half-way goes with its lock; an instalment another station holds is skipped after
// the lock box.
TEST_P(SeleccionVarios, AFailedOrHeldInstalmentLeavesNoRowAndNoLock) {
    comprobante(901, 1, "500", "1");
    comprobante(902, 1, "600", "1");
    auto beto = estacion("BETO", "PC-BETO");
    ASSERT_TRUE(
        data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "IETERCEROSCOM", "00001000000090200001", "otra"));
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        ui::Grid& g = f.SsprVarios_;
        std::map<std::string, Value> mala = elegida(901);
        mala["DEU_IMPORTEMONEDA"] = Value("sin importe");
        host().expectMessage("Cargar_MovVarios_Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                             ui::MsgResult::Cancel);
        elegirVarios(f, {mala, elegida(902)});
        EXPECT_EQ(g.maxRows(), 0);
        EXPECT_EQ(bloqueosVarios(), 1);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// The requests of Varios, as one table: each case on a new order, what it shows and what it leaves.
TEST_P(SeleccionVarios, RequestsOfVariosLoadWholeOrNotAtAll) {
    comprobante(901, 1, "500", "1");
    comprobante(902, 1, "100", "1");
    comprobante(903, 1, "100", "1");
    const std::string cuenta = prueba::cuenta5(20);
    popVarios(90, 101, {{901, "500"}}, {{"CT", "000070000000005", "D", "20"}, {"CB", cuenta, "H", "20"}},
              "Pagar el viernes");
    popVarios(91, 102, {{901, "200"}});
    popVarios(92, 103, {{902, "100.009"}});
    popVarios(93, 104, {{903, "100.01"}});
    popVarios(94, 107, {{903, "50"}}, {}, "Para la semana próxima", db::DateTime::date(2024, 12, 3));
    popVarios(97, 108, {}, {{"CT", "000070000000005", "D", "30"}, {"XX", "000070000000005", "H", "30"}});
    popVarios(98, 109, {{902, "40"}, {903, "40"}});
    auto beto = estacion("BETO", "PC-BETO");
    ASSERT_TRUE(
        data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "IETERCEROSCOM", "00001000000090300001", "otra"));
    struct Caso {
        const char* nombre;
        std::function<void(IEMFRMOrdenesPago&)> antes;
        std::vector<std::map<std::string, Value>> pops;
        const char* mensaje;  // a part of it; nullptr: none
        int varios, contables, bloqueos;
        std::function<void(IEMFRMOrdenesPago&)> despues = nullptr;
    };
    const Caso casos[] = {
        {"sundry and ledger lines",
         nullptr,
         {pop(90, 101)},
         nullptr,
         1,
         2,
         2,
         [&](IEMFRMOrdenesPago& f) {
             ui::Grid& c = f.SsprDCContabilidad;
             EXPECT_EQ(c.value(1, col::Concepto), "075");
             EXPECT_EQ(c.value(2, col::Concepto), "");
             EXPECT_EQ(c.value(2, col::Cuenta), prueba::tipeada5(20));
             EXPECT_EQ(c.value(2, col::Referencia), "GASTOS VARIOS");
             EXPECT_TRUE(c.locked(1, col::Monto));
             EXPECT_EQ(c.value(1, treasury::payment_order::coldccontab::CaratulaPop), "90");
             EXPECT_TRUE(f.SsprVarios_.locked(1, cv::Pago));
             EXPECT_EQ(f.Observaciones, "Pop=1-101\r\nPagar el viernes");
         }},
        {"two requests on one instalment", nullptr, {pop(90, 101), pop(91, 102)}, "Cuota Existente", 1, 2, 2},
        {"a manual sundry row",
         [](IEMFRMOrdenesPago& f) {
             f.SsprVarios_.setMaxRows(1);
             f.SsprVarios_.setValue(1, 4, "CT");
             f.SsprVarios_.setValue(1, 11, "1");
         },
         {pop(90, 101)},
         "Ya existe una cuota imputada en forma manual",
         1,
         0,
         0},
        {"a typed ledger row",
         [](IEMFRMOrdenesPago& f) {
             f.SsprDCContabilidad.setMaxRows(1);
             f.SsprDCContabilidad.setValue(1, col::Cuenta, "50000000");
         },
         {pop(90, 101)},
         "Ya existe una cuenta contable imputada en forma manual\r\n\r\nCuenta=50000000",
         0,
         1,
         0},
        {"0.009 above the balance",
         nullptr,
         {pop(92, 103)},
         nullptr,
         1,
         0,
         2,
         [](IEMFRMOrdenesPago& f) { EXPECT_EQ(monto(f.SsprVarios_.value(1, 16)), monto("100")); }},
        {"0.01 above the balance", nullptr, {pop(93, 104)}, "Cuota sin Saldo en Moneda", 0, 0, 0},
        {"dated after the order",
         nullptr,
         {pop(94, 107)},
         nullptr,
         0,
         0,
         0,
         [](IEMFRMOrdenesPago& f) { EXPECT_EQ(f.Observaciones, "Pop=1-107\r\nPara la semana próxima"); }},
        {"ledger lines only",
         nullptr,
         {pop(97, 108)},
         nullptr,
         0,
         2,
         1,
         [](IEMFRMOrdenesPago& f) {
             EXPECT_EQ(f.SsprDCContabilidad.value(1, col::Concepto), "075");
             EXPECT_EQ(f.SsprDCContabilidad.value(2, col::Concepto), "");
         }},
        {"a refused line lock", nullptr, {pop(98, 109)}, "El Recurso se encuentra", 0, 0, 0},
    };
    for (const Caso& c : casos) {
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            nueva(f);
            if (c.antes) c.antes(f);
            admin->execute("DELETE FROM IEBLOQUEOS WHERE BLO_USUARIO = 'ANA'");
            if (c.mensaje) {
                if (std::string(c.mensaje).rfind("El Recurso", 0) == 0)
                    host().expectMessage(c.mensaje, ui::MsgResult::Cancel);
                else
                    host().expectMessage(c.mensaje, ui::MsgResult::OK, "Mensaje de Validación");
            }
            elegirPops(f, c.pops);
            EXPECT_EQ(f.SsprVarios_.dataRowCnt(), c.varios) << c.nombre;
            EXPECT_EQ(f.SsprDCContabilidad.dataRowCnt(), c.contables) << c.nombre;
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_USUARIO = 'ANA' AND BLO_TABLA <> "
                             "'CARATULAS'"),
                      c.bloqueos)
                << c.nombre;
            if (c.despues) c.despues(f);
            EXPECT_EQ(host().pendingAnswers(), 0u) << c.nombre;
            f.clickControl(f.SCMDSalir);
        });
    }
}

// Removal from the current account: the request's rows at 2, 3 and 5 go with each row's lock and the
// request's lock, the others move up; the request a saldo gives up the advance (the box stays
// disabled); the totals are refreshed.
TEST_P(SeleccionVarios, RemovingACurrentAccountRequest) {
    opcion(40, "1");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        ui::Grid& g = f.SsprCtaCte_;
        g.setMaxRows(5);
        for (int r = 1; r <= 5; ++r) {
            const bool dePop = r == 2 || r == 3 || r == 5;
            const std::string clave = claveCuota("FCA", 100 + r);
            g.setValue(r, 3, "1004");
            g.setValue(r, 9, std::to_string(100 + r));
            g.setValue(r, cc::Bloqueo, clave);
            g.setValue(r, cc::DH, "D");
            g.setValue(r, cc::Pago, "10");
            g.setValue(r, cc::UenPop, dePop ? "1" : "0");
            g.setValue(r, cc::CaratulaPop, dePop ? "77" : "0");
            ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IECTASCTES", clave, "prueba"));
        }
        for (int caratula : {77, 78}) {
            ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "POPS",
                                            documents::Ceros(1, 5) + documents::Ceros(caratula, 10),
                                            "prueba"));
            f.RecordarBloqueoPop(1, caratula);
        }
        f.CodigoUenPopASaldo_ = 1;
        f.NumeroCaratulaPopASaldo_ = 78;
        f.NumeroPopASaldo = 13;
        f.FdblPagoAnticipado.setValue("500");
        f.FdblAnticipoMoneda.setValue("500");
        f.FdblPagoAnticipado.setEnabled(false);
        f.Observaciones = "Pop=1-12\r\nUno\r\n\r\nPop=1-13\r\nDos";
        quitarPops(f, {pop(77, 12), pop(78, 13)}, false);
        EXPECT_EQ(dado_["Action"], "3");
        EXPECT_EQ(dado_["FI_TipoPops"], "19");
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(1, 9), "101");
        EXPECT_EQ(g.value(2, 9), "104");
        EXPECT_EQ(bloqueosTabla("IECTASCTES"), 2);
        EXPECT_EQ(bloqueosTabla("POPS"), 0);
        EXPECT_EQ(monto(f.FdblPagoAnticipado.value()), monto("0"));
        EXPECT_EQ(monto(f.FdblAnticipoMoneda.value()), monto("0"));
        EXPECT_FALSE(f.FdblPagoAnticipado.enabled());
        EXPECT_EQ(f.CodigoUenPopASaldo_, 0);
        EXPECT_EQ(f.NumeroCaratulaPopASaldo_, 0);
        EXPECT_EQ(f.NumeroPopASaldo, 0);
        EXPECT_EQ(f.Observaciones, "");
        EXPECT_EQ(monto(f.FdblCtaCteHaber.value()), monto("20"));
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// The observations without a request's segment, as one table: a note kept with its two line breaks; the
// text from the next segment on; a single segment leaves nothing and the button navy.
TEST_P(SeleccionVarios, TheRequestsObservationSegmentGoes) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        const std::tuple<const char*, const char*> casos[] = {
            {"Nota\r\n\r\nPop=3-15\r\nDetalle", "Nota\r\n\r\n"},
            {"Pop=3-15\r\nA\r\n\r\nPop=3-16\r\nB", "Pop=3-16\r\nB"},
            {"Antes Pop=3-15\r\nA\r\n\r\nPop=3-16\r\nB", "Antes Pop=3-16\r\nB"},
            {"Pop=3-15\r\nA", ""},
            {"Pop=3-16\r\nB", "Pop=3-16\r\nB"},
        };
        for (const auto& [antes, despues] : casos) {
            f.Observaciones = antes;
            f.QuitarObservacionPop(3, 15);
            EXPECT_EQ(f.Observaciones, despues) << antes;
            EXPECT_EQ(f.SCMDObservaciones.foreColor(),
                      std::string(despues).empty() ? ui::rgb(0, 0, 128) : ui::rgb(255, 0, 0))
                << antes;
        }
        f.clickControl(f.SCMDSalir);
    });
}

// A request of Varios leaves both grids; only its sundry rows give back a lock of their own. "Pop
// inválido" stops that request only, and the totals are refreshed at the end.
TEST_P(SeleccionVarios, RemovingARequestOfVarios) {
    comprobante(901, 1, "500", "1");
    popVarios(90, 101, {{901, "500"}}, {{"CT", "000070000000005", "D", "20"}}, "Pagar el viernes");
    opcion(40, "1");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        elegirPops(f, {pop(90, 101)});
        ASSERT_EQ(f.SsprVarios_.dataRowCnt(), 1);
        ASSERT_EQ(f.SsprDCContabilidad.dataRowCnt(), 1);
        ASSERT_EQ(bloqueosVarios(), 1);
        avisa("Pop inválido\r\n\r\nUen Pop=1\r\nNúmero POP=0\r\nCaratula POP=90");
        quitarPops(f, {pop(90, 0), pop(90, 101)}, true);
        EXPECT_EQ(dado_["FI_TipoPops"], "52");
        EXPECT_EQ(f.SsprVarios_.dataRowCnt(), 0);
        EXPECT_EQ(f.SsprDCContabilidad.dataRowCnt(), 0);
        EXPECT_EQ(bloqueosVarios(), 0);
        EXPECT_EQ(bloqueosTabla("POPS"), 0);
        EXPECT_EQ(f.Observaciones, "");
        EXPECT_EQ(monto(f.FdblVariosDebe.value()), monto("0"));
        EXPECT_EQ(monto(f.FdblDCContabilidadDebe.value()), monto("0"));
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

}  // namespace
