// Each field a payment order's deletion reads traced to what it takes back, on both engines
// (MapeoGrabacion.h): the stored order 1-50 (number 7 of 28/11/2024, entry 61) paid instalment 2 of the
// dollar invoice FC 01 A 12-1534 of 5-1005, wrote a D/C note and its own movement with their pieces, an
// exchange difference, a freight link, a bank movement, the withholdings' register rows, issued an own
// cheque and handed over one from the portfolio, and paid two requests (one by a row, one on account).
// Every place the deletion reaches holds a twin the deletion must leave: another order's rows, the
// requests and the entry beside the ones named. The form reads the record's fields into its header and
// grids and deletes ("Eliminar Orden de Pago", OK); once per field the record changes that field alone.
// A key that finds no payment, no order or an order deleted already refuses the whole deletion, and two
// stations deleting one order delete it once.
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/payment_order/MapeoOrdenPago.h"
#include "tests/treasury/payment_order/OrdenesCompraVinculadas.h"
#include "tests/treasury/payment_order/OrdenesPago.h"
#include "tests/vouchers/MapeoBajaComprobante.h"
#include "treasury/payment_order/posting/GrabarOrdenPago.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
using documents::ResultadoGrabacion;
using prueba::Clase;
using tesoreriatest::pesos;
namespace po = treasury::payment_order;

// What the deletion reads of the stored order, as the form holds it once loaded, and what it runs on.
struct BajaOP {
    std::int16_t sucursal = 1;
    std::int32_t caratula = 50;
    // The header's boxes.
    std::string ordenPago = "7", fecha = "28/11/2024", uenCuenta = "4", codigoCuenta = "1004";
    // The voucher code's row: its current-account code, type, code and whether it posts by total values.
    std::string codigoCtaCte = "6", tipo = "OP", codigo = "PR", totValores = "0";
    // The "Cta. Cte." row by column, its voucher date as the grid keeps it (yyyymmdd).
    std::map<int, std::string> ctaCte = {{1, "1"},     {2, "5"},        {3, "1005"}, {4, "8"},    {5, "FC"},
                                         {6, "01"},    {7, "A"},        {8, "12"},   {9, "1534"}, {15, "2"},
                                         {23, "1.65"}, {25, "1980.50"}, {35, "13"},  {36, "90"}};
    std::string fechaCtaCte = "20210305";
    // The "D/C Cta. Cte." row by column.
    std::map<int, std::string> dc = {{1, "15"},  {2, "9 1006"}, {6, "NDDEB"},
                                     {10, "11"}, {12, "1"},     {15, "X"}};
    // The "Valores" rows by column: the own cheque it issued, the cheque it handed over, an electronic
    // cheque, a credit and a debit card coupon it handed over (the last with its origin empty: received),
    // and cash.
    std::vector<std::map<int, std::string>> valores = {{{1, "2"}, {5, "00012345"}, {6, "17"}, {13, "1"}},
                                                       {{1, "2"}, {5, "00023456"}, {6, "18"}, {13, "0"}},
                                                       {{1, "10"}, {5, "00045678"}, {6, "18"}, {13, "0"}},
                                                       {{1, "11"}, {5, "00056789"}, {6, "18"}, {13, "0"}},
                                                       {{1, "12"}, {5, "00067890"}, {6, "18"}, {13, ""}},
                                                       {{1, "1"}, {25, "1500.35"}}};
    // The "Varios" rows by column (an order to sundry vouchers; none here), their date as the grid keeps it.
    std::map<int, std::string> varios;
    std::string fechaVarios;
    // The "Contabilidad" row that paid a request: its side, amount and request.
    std::map<int, std::string> contable = {{17, "D"}, {21, "2200.85"}, {24, "33"}, {25, "98"}};
    // The request paid on account.
    std::int16_t uenPopASaldo = 14;
    std::int32_t caratulaPopASaldo = 91;
    // The stored header's entry.
    std::int32_t asiento = 61;
    // The session: the installation's UEN, the login's date, the user; the installation's options 20
    // (freight links) and 90 (purchase-order links).
    std::int16_t uenInstalacion = 1;
    std::string fechaBaja = "2024-12-02", usuario = "ANA", opcion20 = "1", opcion90 = "1";
};

class MapeoOrdenPagoBaja : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        clasesChequeYBancos();
        // The entity type of sundry vouchers' instalments.
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_VARIOS = 6");
        treasury::IECargarParametros(s());
    }

    // The stored order's rows and their twins, as `b` names them, the order paying the account
    // `uenPagada`-`pagada`.
    void guardada(const BajaOP& b, std::int16_t uenPagada = 4, std::int32_t pagada = 1004) {
        admin->execute(
            "UPDATE IECARATULAS SET CAR_ASIENTOINGRESO = ? WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 50",
            {Value(b.asiento)});
        // Another order of the branch, whose rows the deletion must leave.
        caratula(1, 51, {{"CAR_NROEXTERNO", "8"}});
        prueba::opcion(*admin, 1, 20, b.opcion20.c_str());
        prueba::opcion(*admin, 1, 90, b.opcion90.c_str());
        // The payee's purchase orders 26-301 and 26-302, linked to this order and to the other.
        for (std::int32_t orden : {301, 302})
            ordenescompratest::OrdenCompra(*admin, 26, orden, db::DateTime::date(2024, 10, 20), uenPagada,
                                           pagada);
        ordenescompratest::Vinculo(*admin, 71, 4, "OP", 50, uenPagada, pagada, 26, 301);
        ordenescompratest::Vinculo(*admin, 72, 4, "OP", 51, uenPagada, pagada, 26, 302);
        // The invoice's instalments 2 (paid 1200.30 by this order and 300.25 by the order 1-49) and 3
        // (paid by the order 1-51).
        for (auto [cuota, pagado] : {std::pair{2, "1500.55"}, std::pair{3, "1100.35"}})
            prueba::fila(*admin, "IECTASCTES",
                         {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                          {"DEU_CODIGOUEN", std::int16_t{5}},
                          {"DEU_CODIGOMAE", std::int32_t{1005}},
                          {"DEU_CODIGOCTACTE", std::int32_t{8}},
                          {"DEU_TIPOCONCTACTE", "FC"},
                          {"DEU_CONCEPTOCTACTE", "01"},
                          {"DEU_LETRACBANTE", "A"},
                          {"DEU_PUNTOVENTACBANTE", std::int16_t{12}},
                          {"DEU_NUMEROCBANTE", std::int32_t{1534}},
                          {"DEU_FECHACBANTE", db::DateTime::date(2021, 3, 5)},
                          {"DEU_CUOTA", static_cast<std::int16_t>(cuota)},
                          {"DEU_FECHADEUDA", db::DateTime::date(2021, 4, 5)},
                          {"DEU_AFECTACION", "H"},
                          {"DEU_MONEDA", std::int16_t{2}},
                          {"DEU_CAMBIO", pesos("1.5")},
                          {"DEU_IMPORTEMONEDA", pesos("2400.30")},
                          {"DEU_IMPORTELOCAL", pesos("3600.45")},
                          {"DEU_IMPORTEPAGADO", pesos(pagado)},
                          {"DEU_CANCELADA", std::int16_t{0}}});
        for (auto [caratula, cuota, nro, moneda, local] :
             {std::tuple{50, 2, 1, "1200.30", "1980.50"}, std::tuple{49, 2, 2, "300.25", "450.35"},
              std::tuple{51, 3, 3, "1100.35", "1650.55"}})
            prueba::fila(*admin, "IECTASCTESPG",
                         {{"PAG_TIPOENTIDAD", std::int16_t{1}},
                          {"PAG_CODIGOUEN", std::int16_t{5}},
                          {"PAG_CODIGOMAE", std::int32_t{1005}},
                          {"PAG_CODIGOCTACTE", std::int32_t{8}},
                          {"PAG_TIPOCONCTACTE", "FC"},
                          {"PAG_CONCEPTOCTACTE", "01"},
                          {"PAG_LETRACBANTE", "A"},
                          {"PAG_PUNTOVENTACBANTE", std::int16_t{12}},
                          {"PAG_NUMEROCBANTE", std::int32_t{1534}},
                          {"PAG_FECHACBANTE", db::DateTime::date(2021, 3, 5)},
                          {"PAG_NROPAGO", static_cast<std::int16_t>(nro)},
                          {"PAG_CUOTA", static_cast<std::int16_t>(cuota)},
                          {"PAG_IMPORTEMONEDA", pesos(moneda)},
                          {"PAG_IMPORTELOCAL", pesos(local)},
                          {"PAG_SUCURSAL", std::int16_t{1}},
                          {"PAG_CARATULA", std::int32_t{caratula}},
                          {"PAG_NROIMPUTACION", std::int16_t{1}}});
        // The order's D/C note 15 ("X": letter H) of 9-1006 and another order's note 16.
        for (std::int32_t numero : {15, 16})
            movimiento({{"TIPOENTIDAD", std::int16_t{1}},
                        {"CODIGOUEN", std::int16_t{9}},
                        {"CODIGOMAE", std::int32_t{1006}},
                        {"CODIGOCTACTE", std::int32_t{11}},
                        {"TIPOCONCTACTE", "ND"},
                        {"CONCEPTOCTACTE", "DEB"},
                        {"LETRACBANTE", "H"},
                        {"PUNTOVENTACBANTE", std::int16_t{1}},
                        {"NUMEROCBANTE", numero},
                        {"FECHACBANTE", db::DateTime::date(2024, 11, 28)},
                        {"CUOTA", std::int16_t{1}}},
                       false);
        // The own movements OP PR P 1-7 (this order's) and 1-8 (the other's) of 4-1004, instalments 1 and 2,
        // the tax detail on the first.
        for (std::int32_t numero : {7, 8})
            for (std::int16_t cuota : {std::int16_t{1}, std::int16_t{2}})
                movimiento({{"TIPOENTIDAD", std::int16_t{1}},
                            {"CODIGOUEN", uenPagada},
                            {"CODIGOMAE", pagada},
                            {"CODIGOCTACTE", std::int32_t{6}},
                            {"TIPOCONCTACTE", "OP"},
                            {"CONCEPTOCTACTE", "PR"},
                            {"LETRACBANTE", "P"},
                            {"PUNTOVENTACBANTE", std::int16_t{1}},
                            {"NUMEROCBANTE", numero},
                            {"FECHACBANTE", db::DateTime::date(2024, 11, 28)},
                            {"CUOTA", cuota}},
                           cuota == 1);
        for (std::int32_t caratula : {50, 51}) {
            prueba::fila(*admin, "IECTASCTESDC",
                         {{"DDC_TIPOENTIDAD", std::int16_t{1}},
                          {"DDC_CODIGOUEN", std::int16_t{5}},
                          {"DDC_CODIGOMAE", std::int32_t{1005}},
                          {"DDC_CODIGOCTACTE", std::int32_t{8}},
                          {"DDC_TIPOCONCTACTE", "FC"},
                          {"DDC_CONCEPTOCTACTE", "01"},
                          {"DDC_LETRACBANTE", "A"},
                          {"DDC_PUNTOVENTACBANTE", std::int16_t{12}},
                          {"DDC_NUMEROCBANTE", std::int32_t{1534}},
                          {"DDC_FECHACBANTE", db::DateTime::date(2021, 3, 5)},
                          {"DDC_CUOTA", static_cast<std::int16_t>(caratula - 48)},
                          {"DDC_NUMERODC", std::int16_t{1}},
                          {"DDC_SUCURSAL", std::int16_t{1}},
                          {"DDC_CARATULA", caratula}});
            prueba::fila(*admin, "IECTASCTESFL",
                         {{"DFL_CODIGOUEN", uenPagada},
                          {"DFL_CODIGOMAE", pagada},
                          {"DFL_TIPOCONCTACTE", "OP"},
                          {"DFL_CONCEPTOCTACTE", "PR"},
                          {"DFL_LETRACBANTE", "P"},
                          {"DFL_PUNTOVENTACBANTE", std::int16_t{1}},
                          {"DFL_NUMEROCBANTE", caratula - 43},
                          {"DFL_FECHACBANTE", db::DateTime::date(2024, 11, 28)},
                          {"DFL_FECHADEUDA", db::DateTime::date(2024, 11, 28)},
                          {"DFL_NUMEROVALE", caratula + 38},
                          {"DFL_SUCURSAL", std::int16_t{1}},
                          {"DFL_CARATULA", caratula}});
            prueba::fila(*admin, "IEBANCOSCTACTE",
                         {{"DEU_CODIGOBANCO", std::int16_t{17}},
                          {"DEU_CODIGOCTACTE", "4417/21"},
                          {"DEU_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 28)},
                          {"DEU_TIPOCONCTACTE", "MB"},
                          {"DEU_CONCEPTOCTACTE", "CHPRO"},
                          {"DEU_CLAVEMOVIMIENTO", std::to_string(caratula)},
                          {"DEU_DIVISMOVIMIENTO", "0"},
                          {"DEU_CAR_SUCURSAL", std::int16_t{1}},
                          {"DEU_CAR_CARATULA", caratula}});
            prueba::fila(*admin, "IETIPOSENTRETEN",
                         {{"PRR_SUCURSAL", std::int16_t{1}},
                          {"PRR_CARATULA", caratula},
                          {"PRR_CLAVEMOVIMIENTO", "RET-" + std::to_string(caratula)},
                          {"PRR_TIPCOMRETENCION", "RB"},
                          {"PRR_CODCOMRETENCION", "B4396"}});
        }
        // The own cheque issued, the portfolio cheque handed over, and a third the order did not touch.
        for (auto [clase, emisor, numero, origen] :
             {std::tuple{2, "17", "00012345", 1}, std::tuple{2, "18", "00023456", 0},
              std::tuple{2, "19", "00034567", 0}, std::tuple{10, "18", "00045678", 0},
              std::tuple{11, "18", "00056789", 0}, std::tuple{12, "18", "00067890", 0}})
            prueba::fila(*admin, "IEDOCUMENTOS",
                         {{"DOC_CLASEVALOR", static_cast<std::int16_t>(clase)},
                          {"DOC_EMISOR", emisor},
                          {"DOC_NUMERODOC", numero},
                          {"DOC_ORIGENDOC", static_cast<std::int16_t>(origen)},
                          {"DOC_ESTADODOC", std::int16_t{5}},
                          {"DOC_SAL_SUCURSAL", std::int16_t{1}},
                          {"DOC_SAL_CARATULA", std::int32_t{50}},
                          {"DOC_SAL_FECHA", db::DateTime::date(2024, 11, 28)}});
        // The requests paid: 13-90 by the row, 14-91 on account, each beside twins of the other UEN and
        // number.
        for (auto [uen, numero] : {std::pair{13, 90}, std::pair{13, 92}, std::pair{15, 90}, std::pair{14, 91},
                                   std::pair{14, 93}, std::pair{16, 91}, std::pair{1, 95}, std::pair{1, 97},
                                   std::pair{3, 95}, std::pair{33, 98}, std::pair{33, 99}, std::pair{35, 98}})
            prueba::fila(*admin, "IECARATULAS",
                         {{"CAR_SUCURSAL", static_cast<std::int16_t>(uen)},
                          {"CAR_CARATULA", std::int32_t{numero}},
                          {"CAR_TIPCONCTACTE", "PO"},
                          {"CAR_IMPUTCTACTE", std::int16_t{5}},
                          {"CAR_SUCURSALPAGO", std::int16_t{1}},
                          {"CAR_CARATULAPAGO", std::int32_t{50}}});
        // The order's value and withholding lines with their listing copy, and the copy's header: they stay
        // with the header marked deleted.
        for (std::int16_t n : {std::int16_t{1}, std::int16_t{2}})
            for (const char* t : {"IECARATULASIMPDET", "LST_CARATULASIMPDET"})
                prueba::fila(*admin, t,
                             {{"IMD_SUCURSAL", std::int16_t{1}},
                              {"IMD_CARATULA", std::int32_t{50}},
                              {"IMD_NROIMPUTACION", n},
                              {"IMD_GRUPOLINEA", std::int32_t{n == 1 ? 6 : 5}},
                              {"IMD_BRUTOLOCAL", pesos(n == 1 ? "2500.45" : "1050.55")}});
        prueba::fila(*admin, "LST_CARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", std::int32_t{50}},
                      {"CAR_TITULO", "PAGO A CUENTAS"}});
        // The sundry voucher's instalment 4 (unique number 2207) paid 1400.65 by this order and 200.15 by
        // the order 1-49, and its instalment 5 paid by the order 1-51.
        for (auto [cuota, pagado] : {std::pair{4, "1600.8"}, std::pair{5, "1300.70"}})
            prueba::fila(*admin, "IECTASCTES",
                         {{"DEU_TIPOENTIDAD", std::int16_t{6}},
                          {"DEU_CODIGOUEN", std::int16_t{0}},
                          {"DEU_CODIGOMAE", std::int32_t{0}},
                          {"DEU_CODIGOCTACTE", std::int32_t{1}},
                          {"DEU_TIPOCONCTACTE", "FV"},
                          {"DEU_CONCEPTOCTACTE", "FLETE"},
                          {"DEU_LETRACBANTE", "C"},
                          {"DEU_PUNTOVENTACBANTE", std::int16_t{22}},
                          {"DEU_NUMEROCBANTE", std::int32_t{2207}},
                          {"DEU_FECHACBANTE", db::DateTime::date(2024, 10, 9)},
                          {"DEU_CUOTA", static_cast<std::int16_t>(cuota)},
                          {"DEU_FECHADEUDA", db::DateTime::date(2024, 11, 9)},
                          {"DEU_AFECTACION", "H"},
                          {"DEU_MONEDA", std::int16_t{1}},
                          {"DEU_CAMBIO", pesos("1")},
                          {"DEU_IMPORTEMONEDA", pesos("2100.90")},
                          {"DEU_IMPORTELOCAL", pesos("2100.90")},
                          {"DEU_IMPORTEPAGADO", pesos(pagado)},
                          {"DEU_CANCELADA", std::int16_t{0}}});
        for (auto [caratula, cuota, nro, importe] :
             {std::tuple{50, 4, 1, "1400.65"}, std::tuple{49, 4, 2, "200.15"},
              std::tuple{51, 5, 3, "1300.70"}})
            prueba::fila(*admin, "IECTASCTESPG",
                         {{"PAG_TIPOENTIDAD", std::int16_t{6}},
                          {"PAG_CODIGOUEN", std::int16_t{0}},
                          {"PAG_CODIGOMAE", std::int32_t{0}},
                          {"PAG_CODIGOCTACTE", std::int32_t{1}},
                          {"PAG_TIPOCONCTACTE", "FV"},
                          {"PAG_CONCEPTOCTACTE", "FLETE"},
                          {"PAG_LETRACBANTE", "C"},
                          {"PAG_PUNTOVENTACBANTE", std::int16_t{22}},
                          {"PAG_NUMEROCBANTE", std::int32_t{2207}},
                          {"PAG_FECHACBANTE", db::DateTime::date(2024, 10, 9)},
                          {"PAG_NROPAGO", static_cast<std::int16_t>(nro)},
                          {"PAG_CUOTA", static_cast<std::int16_t>(cuota)},
                          {"PAG_IMPORTEMONEDA", pesos(importe)},
                          {"PAG_IMPORTELOCAL", pesos(importe)},
                          {"PAG_SUCURSAL", std::int16_t{1}},
                          {"PAG_CARATULA", std::int32_t{caratula}},
                          {"PAG_NROIMPUTACION", std::int16_t{1}}});
        // The order's entry and the branch's next one.
        for (std::int32_t numero : {61, 62}) mapeobaja::AsientoGuardado(*admin, 1, numero);
    }
    // A movement of an account by its key after the prefix, with its tax detail.
    void movimiento(const prueba::Columnas& clave, bool impuestos) {
        prueba::Columnas deu{{"DEU_FECHADEUDA", db::DateTime::date(2024, 11, 28)}},
            dim{{"DIM_IMPUESTO", std::int16_t{1}}};
        for (const auto& [c, v] : clave) deu.emplace_back("DEU_" + c, v), dim.emplace_back("DIM_" + c, v);
        prueba::fila(*admin, "IECTASCTES", deu);
        if (impuestos) prueba::fila(*admin, "IECTASCTESIM", dim);
    }

    // The form holding `b` as it loaded it.
    void cargar(IEMFRMOrdenesPago& f, const BajaOP& b) {
        f.GI_Cla_CAR_SUCURSAL = b.sucursal;
        f.GL_Cla_CAR_CARATULA = b.caratula;
        f.FintUenCuenta.setValue(b.uenCuenta);
        f.FintCodigoCuenta.setValue(b.codigoCuenta);
        f.FintOrdenPago.setValue(b.ordenPago);
        f.FmskFechaIngreso.setText(b.fecha);
        f.PR_Mae_Caratulas =
            s().conexion->query("SELECT * FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                                {Value(b.sucursal), Value(b.caratula)});
        f.PR_Mae_CodComprobante = s().conexion->query(
            "SELECT CAST(? AS VARCHAR(5)) AS TCC_TIPO, CAST(? AS VARCHAR(5)) AS TCC_CODIGO, CAST(? AS "
            "INTEGER) AS TCC_CODIGOCTACTE, CAST(? AS INTEGER) AS TCC_CTACTE_TOTVALORES",
            {Value(b.tipo), Value(b.codigo), Value(std::stoi(b.codigoCtaCte)),
             Value(std::stoi(b.totValores))});
        if (!b.ctaCte.empty()) {
            f.SsprCtaCte_.setMaxRows(1);
            for (const auto& [c, v] : b.ctaCte) f.SsprCtaCte_.setValue(1, c, v);
            std::string fecha = b.fechaCtaCte;
            forms::AsignarCelda(f, f.SsprCtaCte_, f.Tabla(po::subarea::CtaCte), 1, 13, true, "AAAAMMDD",
                                fecha);
        }
        f.SsprDCCtaCte.setMaxRows(1);
        for (const auto& [c, v] : b.dc) f.SsprDCCtaCte.setValue(1, c, v);
        f.SsprValores.setMaxRows(static_cast<int>(b.valores.size()));
        for (std::size_t r = 0; r < b.valores.size(); ++r)
            for (const auto& [c, v] : b.valores[r]) f.SsprValores.setValue(static_cast<int>(r) + 1, c, v);
        if (!b.varios.empty()) {
            f.SsprVarios_.setMaxRows(1);
            for (const auto& [c, v] : b.varios) f.SsprVarios_.setValue(1, c, v);
            std::string dia = b.fechaVarios;
            forms::AsignarCelda(f, f.SsprVarios_, f.Tabla(po::subarea::Varios), 1,
                                documents::colvarios::Fecha, true, "AAAAMMDD", dia);
        }
        f.SsprDCContabilidad.setMaxRows(1);
        for (const auto& [c, v] : b.contable) f.SsprDCContabilidad.setValue(1, c, v);
        f.CodigoUenPopASaldo_ = b.uenPopASaldo;
        f.NumeroCaratulaPopASaldo_ = b.caratulaPopASaldo;
    }
    void sesion(const BajaOP& b) {
        s().GLO_CodigoUEN = b.uenInstalacion;
        s().GLO_FechaResto = *db::DateTime::parse(b.fechaBaja);
        s().GLO_UsuarioBloqueo = b.usuario;
    }

    // The form's deletion of `b`: what it answers, with the boxes a refused one shows (its step's, then the
    // save's) when `paso` names the step.
    ResultadoGrabacion borrar(const BajaOP& b, const char* paso = nullptr) {
        sesion(b);
        ResultadoGrabacion r = ResultadoGrabacion::Cancelado;
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            cargar(f, b);
            host().expectMessage("Está a punto de Eliminar", ui::MsgResult::OK, "Eliminar Orden de Pago");
            if (paso) {
                host().expectMessage(std::string("IEMFRMOrdenesPago_") + paso + "_Numero: ",
                                     ui::MsgResult::OK, "Mensaje de Error");
                host().expectMessage("IEMFRMOrdenesPago_GrabarForm_Numero: ", ui::MsgResult::OK,
                                     "Mensaje de Error");
            }
            r = f.BorrarForm();
            f.clickControl(f.SCMDSalir);
        });
        EXPECT_EQ(host().pendingAnswers(), 0u);
        return r;
    }
    db::Connection& grabar(const BajaOP& b) {
        empresaNueva();
        guardada(b);
        if (borrar(b) != ResultadoGrabacion::Grabado) throw std::runtime_error("the deletion was refused");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoOrdenPagoBaja);

// What a request taken back stores: payable again, no paying order, the installation's stamp.
std::vector<std::string> Pedido() {
    return {"IECARATULAS.CAR_CARATULAPAGO", "IECARATULAS.CAR_IMPUTCTACTE", "IECARATULAS.CAR_SUCURSALPAGO",
            "IECARATULAS.TRA_OPERACION", "IECARATULAS.TRA_SUCURSAL"};
}

TEST_P(MapeoOrdenPagoBaja, EachFieldOfADeletionFeedsItsColumns) {
    const auto celda = [](int c, const char* v) { return [c, v](BajaOP& b) { b.ctaCte[c] = v; }; };
    const auto dc = [](int c, const char* v) { return [c, v](BajaOP& b) { b.dc[c] = v; }; };
    const auto valor = [](std::size_t r, int c, const char* v) {
        return [r, c, v](BajaOP& b) { b.valores[r][c] = v; };
    };
    // A key part of the own movement changed alone finds no movement: the order's stays with its tax
    // detail (a movement's removal by a key that names none is no error: an order may have none).
    const std::vector<std::string> propioQueda = {"IECTASCTES.*", "IECTASCTESIM.*"};
    const std::vector<std::string> conVinculos = {"IECTASCTES.*", "IECTASCTESIM.*",
                                                  "APLICACIONCOMPROBANTES.*"};
    const std::vector<prueba::CampoGrabado<BajaOP>> tabla = {
        // The other order's own movement goes in its place; the audit names the number shown.
        {"the order's number",
         Clase::Codigo,
         "7",
         [](BajaOP& b) { b.ordenPago = "8"; },
         {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_NUMEROCBANTE", "IECTASCTESIM.DIM_NUMEROCBANTE"}},
        // The own movement's and the note's date.
        {"the order's date", Clase::Fecha, "2024-11-28", [](BajaOP& b) { b.fecha = "29/11/2024"; },
         propioQueda},
        // The payee's purchase orders are found by the payee too: their links stay.
        {"the payee's UEN", Clase::Codigo, "4", [](BajaOP& b) { b.uenCuenta = "3"; }, conVinculos},
        {"the payee's account", Clase::Codigo, "1004", [](BajaOP& b) { b.codigoCuenta = "1003"; },
         conVinculos},
        // The own movement is found by its voucher and account: a voucher of the branch's "OP" book is
        // one, whatever current account it was posted to.
        {"the code's current account", Clase::Codigo, "6", [](BajaOP& b) { b.codigoCtaCte = "10"; }, {}},
        {"the code's voucher type",
         Clase::Codigo,
         "OP",
         [](BajaOP& b) { b.tipo = "OX"; },
         {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.*", "IECTASCTESIM.*"}},
        {"the code's voucher code",
         Clase::Codigo,
         "PR",
         [](BajaOP& b) { b.codigo = "PX"; },
         {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.*", "IECTASCTESIM.*"}},
        // A code that posts its values to the account keeps its own movement.
        {"the code posting by total values", Clase::Opcion, "0", [](BajaOP& b) { b.totValores = "1"; },
         propioQueda},
        // The instalment is found by its voucher, account and instalment, not by its current account.
        {"the row's current account", Clase::Codigo, "8", celda(4, "18"), {}},
        // The paid total goes back by the payment stored, not by the row's pesos at its rate: what
        // was paid comes back exactly, also when the save cut a payment by less than a cent.
        {"the row's rate", Clase::Cambio, "1.65", celda(23, "1.75"), {}},
        {"the row's payment", Clase::Importe, "1980.50", celda(25, "1990.60"), {}},
        // The twin request is payable again instead.
        {"the row's request UEN", Clase::Codigo, "13", celda(35, "15"), Pedido()},
        {"the row's request", Clase::Codigo, "90", celda(36, "92"), Pedido()},
        // The other order's note goes instead.
        {"the note's number", Clase::Codigo, "15", dc(1, "16"), {"IECTASCTES.DEU_NUMEROCBANTE"}},
        {"the note's account", Clase::Codigo, "9 1006", dc(2, "9 1007"), {"IECTASCTES.*"}},
        {"the note's type and code", Clase::Codigo, "NDDEB", dc(6, "NDDEX"), {"IECTASCTES.*"}},
        // The note is found by its voucher, account and instalment.
        {"the note's current account", Clase::Codigo, "11", dc(10, "21"), {}},
        {"the note's entity type", Clase::Opcion, "1", dc(12, "2"), {}},
        // "D" names the note written on "D"; any other side the one on "H".
        {"the note's side", Clase::Opcion, "X", dc(15, "D"), {"IECTASCTES.*"}},
        // Cash needs nothing in the register: the cheque stays.
        {"the own cheque's class", Clase::Opcion, "2", valor(0, 1, "1"), {"IEDOCUMENTOS.*"}},
        // Received: back in the portfolio instead of out of the register.
        {"the own cheque's origin", Clase::Opcion, "1", valor(0, 13, "0"), {"IEDOCUMENTOS.*"}},
        {"the request on account's UEN", Clase::Codigo, "14", [](BajaOP& b) { b.uenPopASaldo = 16; },
         Pedido()},
        {"the request on account", Clase::Codigo, "91", [](BajaOP& b) { b.caratulaPopASaldo = 93; },
         Pedido()},
        {"the stored entry",
         Clase::Codigo,
         "61",
         [](BajaOP& b) { b.asiento = 62; },
         {"IECARATULAS.CAR_ASIENTOINGRESO", "IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION"}},
        // The stamps of what the deletion marks; option 20 is the installation's (the freight links stay
        // where it is not "1").
        {"the installation's UEN",
         Clase::Codigo,
         "1",
         [](BajaOP& b) { b.uenInstalacion = 3; },
         {"IECARATULAS.TRA_SUCURSAL", "IECTASCTESFL.*", "IECTBASIENTO.TRA_SUCURSAL",
          "IEDOCUMENTOS.TRA_SUCURSAL", "APLICACIONCOMPROBANTES.*"}},
        {"the login's date",
         Clase::Fecha,
         "2024-12-02",
         [](BajaOP& b) { b.fechaBaja = "2024-12-03"; },
         {"IECARATULAS.CAR_FECHABAJA", "IECTBASIENTO.ASE_FECHABAJA"}},
        {"the user", Clase::Texto, "ANA", [](BajaOP& b) { b.usuario = "LUIS"; }, {"AUDITORIA.AUD_USUARIO"}},
        {"the installation's option 20",
         Clase::Opcion,
         "1",
         [](BajaOP& b) { b.opcion20 = "0"; },
         {"IECTASCTESFL.*", "PARAMETROSCOMPORTAMIENTO.PAR_VALOR"}},
        {"the installation's option 90",
         Clase::Opcion,
         "1",
         [](BajaOP& b) { b.opcion90 = "0"; },
         {"APLICACIONCOMPROBANTES.*", "PARAMETROSCOMPORTAMIENTO.PAR_VALOR"}},
        // The ledger row's request: the twin is payable again instead.
        {"the ledger row's request UEN", Clase::Codigo, "33", [](BajaOP& b) { b.contable[24] = "35"; },
         Pedido()},
        {"the ledger row's request", Clase::Codigo, "98", [](BajaOP& b) { b.contable[25] = "99"; }, Pedido()},
    };
    prueba::VerificarMapeo<BajaOP>(BajaOP{}, tabla,
                                   [&](const BajaOP& b) -> db::Connection& { return grabar(b); });
}

// What the deletion of the record leaves, each place by its own count or value: the order's part gone
// or given back exactly, its twins as they were.
TEST_P(MapeoOrdenPagoBaja, TheDeletionTakesBackWhatTheOrderWroteAndLeavesItsTwins) {
    grabar(BajaOP{});
    const auto texto = [&](const std::string& sql) {
        const Value v = admin->scalar(sql);
        return v.isNull() ? std::string("(null)") : v.toText();
    };
    const auto importe = [&](const std::string& sql) { return admin->scalar(sql).toCurrency().toString(); };
    const std::string cuota =
        "SELECT DEU_IMPORTEPAGADO FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 1534 AND DEU_CUOTA = ";
    struct Caso {
        const char* que;
        std::string obtenido, esperado;
    } casos[] = {
        {"the instalment paid: 1500.55 less the order's 1200.30", importe(cuota + "2"), "300.25"},
        {"the other order's instalment", importe(cuota + "3"), "1100.35"},
        {"the instalment open again",
         texto("SELECT DEU_CANCELADA FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 1534 AND DEU_CUOTA = 2"), "0"},
        {"the payments left (of 1-49 and 1-51)",
         texto(
             "SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = 1534 AND PAG_CARATULA IN (49, 51)"),
         "2"},
        {"the order's payment",
         texto("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = 1534 AND PAG_CARATULA = 50"), "0"},
        {"the notes left (the other order's 16)",
         texto("SELECT MIN(DEU_NUMEROCBANTE) || '/' || COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = "
               "'ND'"),
         "16/1"},
        {"the own movements' instalments left (the other order's 8)",
         texto("SELECT MIN(DEU_NUMEROCBANTE) || '/' || COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = "
               "'OP'"),
         "8/2"},
        {"their tax detail left", texto("SELECT MIN(DIM_NUMEROCBANTE) || '/' || COUNT(*) FROM IECTASCTESIM"),
         "8/1"},
        {"the exchange differences left",
         texto("SELECT MIN(DDC_CARATULA) || '/' || COUNT(*) FROM IECTASCTESDC"), "51/1"},
        {"the freight links left", texto("SELECT MIN(DFL_CARATULA) || '/' || COUNT(*) FROM IECTASCTESFL"),
         "51/1"},
        {"the bank movements left",
         texto("SELECT MIN(DEU_CAR_CARATULA) || '/' || COUNT(*) FROM IEBANCOSCTACTE"), "51/1"},
        {"the register rows left", texto("SELECT MIN(PRR_CARATULA) || '/' || COUNT(*) FROM IETIPOSENTRETEN"),
         "51/1"},
        {"the own cheque", texto("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_EMISOR = '17'"), "0"},
        {"the cheque handed over, back in the portfolio with no exit",
         texto("SELECT DOC_ESTADODOC || '/' || COALESCE(DOC_SAL_CARATULA, 0) || '/' || "
               "COALESCE(DOC_SAL_SUCURSAL, 0) FROM IEDOCUMENTOS WHERE DOC_EMISOR = '18' AND DOC_CLASEVALOR = "
               "2"),
         "1/0/0"},
        {"its exit date",
         texto("SELECT DOC_SAL_FECHA FROM IEDOCUMENTOS WHERE DOC_EMISOR = '18' AND DOC_CLASEVALOR = 2"),
         "(null)"},
        {"the electronic cheque and the card coupons handed over, back in the portfolio",
         texto("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR IN (10, 11, 12) AND DOC_ESTADODOC = 1 "
               "AND "
               "DOC_SAL_FECHA IS NULL"),
         "3"},
        {"the cheque it did not touch",
         texto("SELECT DOC_ESTADODOC FROM IEDOCUMENTOS WHERE DOC_EMISOR = '19'"), "5"},
        {"the requests payable again (13-90 of the row, 14-91 on account, 33-98 of the ledger row)",
         texto("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_TIPCONCTACTE = 'PO' AND CAR_IMPUTCTACTE = 3 AND "
               "COALESCE(CAR_CARATULAPAGO, 0) = 0 AND ((CAR_SUCURSAL = 13 AND CAR_CARATULA = 90) OR "
               "(CAR_SUCURSAL = 14 AND CAR_CARATULA = 91) OR (CAR_SUCURSAL = 33 AND CAR_CARATULA = 98))"),
         "3"},
        {"the twin requests still paid",
         texto("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_TIPCONCTACTE = 'PO' AND CAR_IMPUTCTACTE = 5"),
         "9"},
        {"the purchase-order links left (the other order's)",
         texto("SELECT MIN(TRA_IDENTIFICACION) || '/' || COUNT(*) FROM APLICACIONCOMPROBANTES"), "72/1"},
        {"the lines and their copy, with the copy's header",
         texto("SELECT (SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 50) || '/' || (SELECT "
               "COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 50) || '/' || (SELECT COUNT(*) FROM "
               "LST_CARATULAS WHERE CAR_CARATULA = 50)"),
         "2/2/1"},
        {"the sundry voucher no row of this order named",
         importe("SELECT DEU_IMPORTEPAGADO FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 2207 AND DEU_CUOTA = 4"),
         "1600.8"},
        {"the order marked deleted on the login's date by the installation",
         texto("SELECT TRA_OPERACION || '/' || TRA_SUCURSAL FROM IECARATULAS WHERE CAR_CARATULA = 50"),
         "B/1"},
        {"the other order not deleted",
         texto("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 51 AND CAR_FECHABAJA = '1900-01-01'"),
         "1"},
        {"the entries deleted (61)",
         texto("SELECT MIN(ASE_NUMEROASIENTOINT) || '/' || COUNT(*) FROM IECTBASIENTO WHERE ASE_FECHABAJA > "
               "'1900-01-01'"),
         "61/1"},
        {"the audit row",
         texto("SELECT AUD_OPERACION || ' ' || AUD_INFORMACION || ' ' || AUD_USUARIO FROM AUDITORIA"),
         "B OP.PR-C:50-P:7 ANA"},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.obtenido, c.esperado) << c.que;
    EXPECT_EQ(
        admin->scalar("SELECT CAR_FECHABAJA FROM IECARATULAS WHERE CAR_CARATULA = 50").toDate().yyyymmdd(),
        "20241202");
    EXPECT_EQ(admin->scalar("SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 61")
                  .toDate()
                  .yyyymmdd(),
              "20241202");
}

// The order 1-50 as an order to sundry vouchers: no current-account row, one "Varios" row paying
// instalment 4 of the sundry voucher FV FLETE C 22-2207 of 09/10/2024, from the request 1-95 (of the branch
// itself).
BajaOP Varios() {
    BajaOP b;
    b.ctaCte.clear();
    b.varios = {{2, "22"}, {3, "2207"}, {4, "FV"},       {5, "FLETE"}, {6, "C"},
                {11, "4"}, {13, "H"},   {21, "1400.65"}, {23, "1"},    {24, "95"}};
    b.fechaVarios = "20241009";
    return b;
}

TEST_P(MapeoOrdenPagoBaja, EachCellOfASundryRowFeedsItsColumns) {
    const auto celda = [](int c, const char* v) { return [c, v](BajaOP& b) { b.varios[c] = v; }; };
    prueba::VerificarMapeo<BajaOP>(
        Varios(),
        {
            // What was paid goes back as stored (the payment row), as for a current-account row.
            {"the row's payment", Clase::Importe, "1400.65", celda(21, "1410.75"), {}},
            // A payment is taken back whatever its side.
            {"the row's side", Clase::Opcion, "H", celda(13, "D"), {}},
            {"the row's request UEN", Clase::Codigo, "1", celda(23, "3"), Pedido()},
            {"the row's request", Clase::Codigo, "95", celda(24, "97"), Pedido()},
        },
        [&](const BajaOP& b) -> db::Connection& { return grabar(b); });
    grabar(Varios());
    EXPECT_EQ(
        admin
            ->scalar(
                "SELECT DEU_IMPORTEPAGADO FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 2207 AND DEU_CUOTA = 4")
            .toCurrency()
            .toString(),
        "200.15");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = 2207"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 95 AND "
                     "CAR_IMPUTCTACTE = 3"),
              1);
    // The current account's instalment no row named keeps its payment.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = 1534"), 3);
}

// The lowest keys a payee and a request take, each still taken back: the payee 1-1 (its own movement and
// its purchase-order links) and the branch's own requests of the row (a current-account or a sundry one),
// on account and of the ledger row, one of them in turn the branch's first carátula 1-1.
TEST_P(MapeoOrdenPagoBaja, ThePayeeAndTheRequestsOfTheLowestKeysAreTakenBack) {
    struct Caso {
        const char* primera;
        std::int32_t fila, aSaldo, contable;
        bool varios = false;
    } casos[] = {
        {"the row's", 1, 62, 63},
        {"the sundry row's", 1, 62, 63, true},
        {"the one on account", 61, 1, 63},
        {"the ledger row's", 61, 62, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.primera) + " request is 1-1");
        BajaOP b = c.varios ? Varios() : BajaOP{};
        b.uenCuenta = b.codigoCuenta = "1";
        (c.varios ? b.varios[23] : b.ctaCte[35]) = "1";
        (c.varios ? b.varios[24] : b.ctaCte[36]) = std::to_string(c.fila);
        b.uenPopASaldo = 1;
        b.caratulaPopASaldo = c.aSaldo;
        b.contable[24] = "1";
        b.contable[25] = std::to_string(c.contable);
        empresaNueva();
        guardada(b, 1, 1);
        for (std::int32_t numero : {c.fila, c.aSaldo, c.contable})
            prueba::fila(*admin, "IECARATULAS",
                         {{"CAR_SUCURSAL", std::int16_t{1}},
                          {"CAR_CARATULA", numero},
                          {"CAR_TIPCONCTACTE", "PO"},
                          {"CAR_IMPUTCTACTE", std::int16_t{5}},
                          {"CAR_SUCURSALPAGO", std::int16_t{1}},
                          {"CAR_CARATULAPAGO", std::int32_t{50}}});
        ASSERT_EQ(borrar(b), ResultadoGrabacion::Grabado);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'OP' AND DEU_NUMEROCBANTE = 7"),
            0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES WHERE TRA_IDENTIFICACION = 71"), 0);
        EXPECT_EQ(
            contar(
                "SELECT COUNT(*) FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA IN (?, ?, ?) AND "
                "CAR_IMPUTCTACTE = 3",
                {Value(c.fila), Value(c.aSaldo), Value(c.contable)}),
            3);
    }
}

// A deletion whose key finds no order, an order deleted already, a payment that is not there or a cheque
// the register does not hold as the order left it: the step's box and the save's, the form kept, and
// nothing written anywhere (not even the audit row).
TEST_P(MapeoOrdenPagoBaja, ADeletionThatFindsNothingIsRefusedAndWritesNothing) {
    const auto celda = [](int c, const char* v) { return [c, v](BajaOP& b) { b.ctaCte[c] = v; }; };
    const auto valor = [](std::size_t r, int c, const char* v) {
        return [r, c, v](BajaOP& b) { b.valores[r][c] = v; };
    };
    const auto varios = [](int c, const char* v) {
        return [c, v](BajaOP& b) {
            b = Varios();
            b.varios[c] = v;
        };
    };
    struct Caso {
        const char* caso;
        std::function<void(BajaOP&)> cambiar;
        const char* paso;
        std::function<void()> preparar = nullptr;
    } casos[] = {
        {"another branch", [](BajaOP& b) { b.sucursal = 2; }, "BorrarMaestro"},
        {"a carátula not stored", [](BajaOP& b) { b.caratula = 52; }, "BorrarMaestro"},
        {"an order another station deleted", [](BajaOP&) {}, "BorrarMaestro",
         [&] {
             admin->execute(
                 "UPDATE IECARATULAS SET CAR_FECHABAJA = '2024-11-30', TRA_OPERACION = 'B' WHERE "
                 "CAR_CARATULA = 50");
         }},
        {"the row's entity type", celda(1, "2"), "BajaCtaCte"},
        {"the row's account UEN", celda(2, "6"), "BajaCtaCte"},
        {"the row's account", celda(3, "1006"), "BajaCtaCte"},
        {"the row's voucher type", celda(5, "FX"), "BajaCtaCte"},
        {"the row's voucher code", celda(6, "02"), "BajaCtaCte"},
        {"the row's letter", celda(7, "B"), "BajaCtaCte"},
        {"the row's point of sale", celda(8, "13"), "BajaCtaCte"},
        {"the row's number", celda(9, "1535"), "BajaCtaCte"},
        {"the row's instalment", celda(15, "1"), "BajaCtaCte"},
        {"the row's date", [](BajaOP& b) { b.fechaCtaCte = "20210306"; }, "BajaCtaCte"},
        {"the own cheque's number", valor(0, 5, "00034567"), "BajaDocumentos"},
        {"the own cheque's bank", valor(0, 6, "19"), "BajaDocumentos"},
        {"the handed cheque's number", valor(1, 5, "00034568"), "BajaDocumentos"},
        // Handed over, it is delivered in the register: not one this order issued.
        {"the handed cheque's origin", valor(1, 13, "1"), "BajaDocumentos"},
        {"the sundry row's point of sale", varios(2, "21"), "BajaPagosVarios"},
        {"the sundry row's unique number", varios(3, "2208"), "BajaPagosVarios"},
        {"the sundry row's voucher type", varios(4, "FW"), "BajaPagosVarios"},
        {"the sundry row's voucher code", varios(5, "FLETX"), "BajaPagosVarios"},
        {"the sundry row's letter", varios(6, "B"), "BajaPagosVarios"},
        {"the sundry row's instalment", varios(11, "5"), "BajaPagosVarios"},
        {"the sundry row's date", [](BajaOP& b) { b = Varios(), b.fechaVarios = "20241010"; },
         "BajaPagosVarios"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        empresaNueva();
        guardada(BajaOP{});
        if (c.preparar) c.preparar();
        const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
        BajaOP b;
        c.cambiar(b);
        EXPECT_EQ(borrar(b, c.paso), ResultadoGrabacion::Fallido);
        EXPECT_EQ(prueba::mapeo::Lista(
                      prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
                  "");
    }
}

// Two stations deleting one order at once: the second waits for the first's rows and finds the order
// deleted, so it is refused and the order is taken back once, with one audit row.
TEST_P(MapeoOrdenPagoBaja, TwoStationsDeletingOneOrderDeleteItOnce) {
    empresaNueva();
    guardada(BajaOP{});
    prueba::Estacion luis(base->cs(), "LUIS", "PC-LUIS");
    data::Session& otra = *luis.s;
    otra.GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    otra.GLO_Subsistema = s().GLO_Subsistema;
    otra.GLO_UenProceso = otra.GLO_CodigoUEN = 1;
    otra.GLO_FechaResto = db::DateTime::date(2024, 12, 4);
    otra.GLO_UsuarioBloqueo = "LUIS";
    po::OrdenPagoABorrar o;
    o.sucursal = 1;
    o.caratula = 50;
    o.ordenPago = 7;
    o.fecha = "28/11/2024";
    o.comprobante = {Value("OP"), Value("PR")};
    o.sucursalAsiento = 1;
    o.asiento = 61;
    std::optional<bool> suya;
    std::string falla;
    // The other station starts once this one has marked the order and taken its bank movements back.
    carreraEnPaso(
        s(), "Baja_CtaCteBancaria_X_Caratula",
        [&] {
            std::uint8_t estado = 0;
            try {
                suya = po::BorrarOrdenPago(otra, o, estado);
            } catch (const documents::FallaPasoCaratula& f) {
                suya = false;
                falla = f.paso;
                try {
                    std::rethrow_exception(f.error);
                } catch (const std::exception& e) {
                    falla += std::string(": ") + e.what();
                }
            }
        },
        [&] { EXPECT_EQ(borrar(BajaOP{}), ResultadoGrabacion::Grabado); });
    EXPECT_EQ(suya, std::optional<bool>(false));
    EXPECT_NE(falla.find("ya fue eliminada"), std::string::npos) << falla;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
    EXPECT_EQ(
        admin->scalar("SELECT CAR_FECHABAJA FROM IECARATULAS WHERE CAR_CARATULA = 50").toDate().yyyymmdd(),
        "20241202");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_FECHABAJA > '1900-01-01'"), 1);
}

// An order saved by the save (the new order of the add tables: its withholding's register rows under its
// carátula, its own movement, its header and copy) and deleted as the form reads it back: the register
// rows the save wrote go by the carátula it drew, the header is marked, its entry number (drawn, though
// the order posted no entry) is looked for and the audit names the order.
class MapeoOrdenPagoBajaGrabada : public mapeoordenpago::MapeoOrdenPago {};
ORV_ON_BOTH_ENGINES(MapeoOrdenPagoBajaGrabada);

TEST_P(MapeoOrdenPagoBajaGrabada, TheDeletionOfASavedOrderTakesBackWhatItsCaratulaKeys) {
    mapeoordenpago::R o = mapeoordenpago::Registro();
    // The form writes the register's UEN from the order's UEN box, the branch it draws the carátula under
    // (the add table gives them apart to tell the two fields).
    o.retenciones.sujeto.uen = "1";
    documents::NumerosCaratula n;
    std::uint8_t estado = 0;
    ASSERT_TRUE(po::GrabarOrdenPago(s(), o, n, estado));
    const auto enCaratula = [&](const char* sql) { return contar(sql, {Value(n.caratula)}); };
    ASSERT_EQ(enCaratula("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_SUCURSAL = 1 AND PRR_CARATULA = ?"),
              1);
    po::OrdenPagoABorrar b;
    b.sucursal = 1;
    b.caratula = n.caratula;
    b.ordenPago = n.externo;
    b.fecha = o.fecha;
    b.comprobante = o.comprobante;
    const db::RecordSet cabecera = admin->query(
        "SELECT CAR_SUCURSAL, CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND "
        "CAR_CARATULA = ?",
        {Value(n.caratula)});
    b.sucursalAsiento = cabecera["CAR_SUCURSAL"].toInt16();
    b.asiento = cabecera["CAR_ASIENTOINGRESO"].toInt32();
    EXPECT_TRUE(po::BorrarOrdenPago(s(), b, estado));
    EXPECT_EQ(enCaratula("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CARATULA = ?"), 0);
    EXPECT_EQ(
        enCaratula("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = ? AND TRA_OPERACION = 'B' AND "
                   "CAR_FECHABAJA > '1900-01-01'"),
        1);
    // The lines and the listing copy stay with the marked header.
    EXPECT_EQ(enCaratula("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = ?"), 1);
    EXPECT_EQ(enCaratula("SELECT COUNT(*) FROM LST_CARATULAS WHERE CAR_CARATULA = ?"), 1);
    EXPECT_EQ(admin->scalar("SELECT AUD_INFORMACION FROM AUDITORIA WHERE AUD_OPERACION = 'B'").toText(),
              "OA.PA-C:" + std::to_string(n.caratula) + "-P:" + std::to_string(n.externo));
}

}  // namespace
