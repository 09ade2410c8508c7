// The payment order's current-account posting, through the treasury documents' shared posting: a
// dollar instalment paid at a new rate (its applied payment, paid total and difference, two rows of one
// voucher numbered n + 1 and n + 2), and the freight vouchers its rows settle linked to the own
// movement only when the account is set, carries the freight mark and option 20 is "1". On both engines.
#include "data/Grabacion.h"
#include "forms/ValorControl.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/payment_order/OrdenesPago.h"
#include "treasury/payment_order/posting/CtaCteOrdenPago.h"
#include "treasury/payment_order/posting/ValesOrdenPago.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
using tesoreriatest::pesos;
namespace po = treasury::payment_order;

class ActCtasCtesOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_DIFERENCIACAMBIO) "
            "VALUES "
            "('FC', '01', 'Factura de Compra', 1)");
        deudas();
    }
    void deudas() { cuotasFactura1534(); }
    // The row paying instalment `cuota` with `pago` pesos at `cambio`, on side `lado`, with its vale.
    static void fila(IEMFRMOrdenesPago& f, int r, const char* cuota, const char* pago, const char* cambio,
                     const char* lado = "H", const char* vale = "") {
        std::vector<std::pair<int, std::string>> celdas = {
            {1, "1"},     {2, "1"},    {3, "1004"}, {4, "3"},     {5, "FC"},  {6, "01"},
            {7, "A"},     {8, "2"},    {9, "1534"}, {15, cuota},  {17, lado}, {18, "2"},
            {19, "1200"}, {20, "600"}, {21, "2"},   {23, cambio}, {25, pago}};
        // The vale E 1-<vale> of 01/03/2021 carried by 3-1004 for the client 2-2001.
        if (*vale)
            celdas.insert(
                celdas.end(),
                {{27, "E"}, {28, "1"}, {29, vale}, {30, "3"}, {31, "1004"}, {33, "2"}, {34, "2001"}});
        for (auto [c, v] : celdas) f.SsprCtaCte_.setValue(r, c, v);
        std::string fecha = "20210305";
        forms::AsignarCelda(f, f.SsprCtaCte_, f.Tabla(po::subarea::CtaCte), r, 13, true, "AAAAMMDD", fecha);
        if (*vale) {
            std::string fechaVale = "20210301";
            forms::AsignarCelda(f, f.SsprCtaCte_, f.Tabla(po::subarea::CtaCte), r, 32, true, "AAAAMMDD",
                                fechaVale);
        }
    }
    // The posting alone inside a committed save of carátula 1-50.
    void postear(IEMFRMOrdenesPago& f) {
        f.SucursalOrdenPago = 1;
        f.NumeroCaratula = 50;
        data::TransaccionGrabacion t(s());
        f.ActCtasCtes();
        ASSERT_TRUE(t.CommitTrans());
    }
    int filas(const char* sql) { return contar(sql); }
    // The order's own movement 1-152 the freight links name.
    const documents::ClaveCtaCte propio{Value(std::int16_t{1}),
                                        Value(std::int16_t{1}),
                                        Value(std::int32_t{1004}),
                                        Value(std::int32_t{3}),
                                        Value("OP"),
                                        Value("PR"),
                                        Value("P"),
                                        Value(std::int16_t{1}),
                                        Value(std::int32_t{152}),
                                        Value("02/12/2024")};
};

// Instalment 2 settled at 2.5 (1500 pesos for its 600 dollars) records a difference of 300 on "D"
// by totals; instalment 1 paid in part at 2 records none; their payments are numbers 1 and 2.
TEST_P(ActCtasCtesOrdenPago, ADollarInstalmentPaidAtANewRateRecordsItsDifference) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.SsprCtaCte_.setMaxRows(2);
        fila(f, 1, "2", "1500", "2.5");
        fila(f, 2, "1", "400", "2");
        postear(f);
        f.clickControl(f.SCMDSalir);
    });
    db::RecordSet p = admin->query("SELECT * FROM IECTASCTESPG ORDER BY PAG_NROPAGO");
    struct Pago {
        int cuota, numero;
        const char *enMoneda, *local, *cambio;
    };
    for (const Pago& e : {Pago{2, 1, "600", "1500", "2.5"}, Pago{1, 2, "200", "400", "2"}}) {
        ASSERT_FALSE(p.eof());
        EXPECT_EQ(p["PAG_CUOTA"].toInt32(), e.cuota);
        EXPECT_EQ(p["PAG_NROPAGO"].toInt32(), e.numero);
        EXPECT_EQ(p["PAG_IMPORTEMONEDA"].toCurrency(), pesos(e.enMoneda));
        EXPECT_EQ(p["PAG_IMPORTELOCAL"].toCurrency(), pesos(e.local));
        EXPECT_EQ(p["PAG_CAMBIO"].toCurrency(), pesos(e.cambio));
        EXPECT_EQ(p["PAG_CARATULA"].toInt32(), 50);
        p.moveNext();
    }
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CUOTA = 2 AND DEU_IMPORTEPAGADO = 600 AND "
                    "DEU_CANCELADA = 1"),
              1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CUOTA = 1 AND DEU_IMPORTEPAGADO = 200 AND "
                    "DEU_CANCELADA = 0"),
              1);
    db::RecordSet d = admin->query("SELECT * FROM IECTASCTESDC");
    ASSERT_FALSE(d.eof());
    EXPECT_EQ(d["DDC_CUOTA"].toInt32(), 2);
    EXPECT_EQ(d["DDC_NUMERODC"].toInt32(), 1);
    EXPECT_EQ(d["DDC_AFECTACION"].toText(), "D");
    EXPECT_EQ(d["DDC_IMPORTEFINAL"].toCurrency(), pesos("300"));
    EXPECT_EQ(d["DDC_CARATULA"].toInt32(), 50);
    EXPECT_EQ(d["TRA_OPERACION"].toText(), "A");
    d.moveNext();
    EXPECT_TRUE(d.eof());
}

// A row's "Cambio" empty, 0 or negative pays at rate 1, and a row without "Mo" pays in pesos.
TEST_P(ActCtasCtesOrdenPago, AnUnusableRateIsOneAndNoCurrencyIsPesos) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.SsprCtaCte_.setMaxRows(3);
        fila(f, 1, "1", "100", "");
        fila(f, 2, "2", "100", "0");
        fila(f, 3, "2", "100", "-2");
        f.SsprCtaCte_.setValue(3, 18, "");
        postear(f);
        f.clickControl(f.SCMDSalir);
    });
    db::RecordSet p = admin->query("SELECT * FROM IECTASCTESPG ORDER BY PAG_NROPAGO");
    for (int moneda : {2, 2, 1}) {
        ASSERT_FALSE(p.eof());
        EXPECT_EQ(p["PAG_CAMBIO"].toCurrency(), pesos("1"));
        EXPECT_EQ(p["PAG_IMPORTEMONEDA"].toCurrency(), pesos("100"));
        EXPECT_EQ(p["PAG_MONEDA"].toInt32(), moneda);
        p.moveNext();
    }
}

// Rows on "H" of 50 and on "D" of 20 of the vale E 1-88 make one link of 30 with the vale's carrier,
// date and client, written only with the own movement, the account's freight mark and option 20 "1". A
// row without the vale's mark, UEN or number names none; the vale E 1-1 (the lowest number) one of its
// own. An account of UEN 0 or number 0 is no account typed, whatever marks the table holds.
TEST_P(ActCtasCtesOrdenPago, TheFreightVouchersAreLinkedOnlyWhenTheAccountTakesThem) {
    struct Caso {
        const char* nombre;
        bool movimiento, marca, opcion;
        int vinculos;
        const char* cuenta = "1004";  // the payee's account
        const char* uen = "1";
    } casos[] = {
        {"all three", true, true, true, 1},
        {"all three on the account 1, the lowest", true, true, true, 1, "1"},
        {"a marked account of UEN 0: none typed", true, true, true, 0, "1004", "0"},
        {"a marked account 0: none typed", true, true, true, 0, "0"},
        {"no own movement", false, true, true, 0},
        {"no freight mark", true, false, true, 0},
        {"option 20 off", true, true, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IECTASCTESFL");
        admin->execute("DELETE FROM IECTASCTESPG");
        admin->execute("DELETE FROM MAESTROCUENTASMARCASON");
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        if (c.marca)
            prueba::fila(*admin, "MAESTROCUENTASMARCASON",
                         {{"MCM_CODIGOUEN", static_cast<std::int16_t>(std::stoi(c.uen))},
                          {"MCM_CODIGOMAE", static_cast<std::int32_t>(std::stoi(c.cuenta))},
                          {"MCM_MARCA", 6}});
        prueba::opcion(*admin, 1, 20, c.opcion ? "1" : "0");
        std::vector<po::AcumuladoVale> vales;
        std::vector<std::string> reservados;
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            f.MovimientoPropioOrdenPago = [&] { return c.movimiento ? std::optional(propio) : std::nullopt; };
            f.FintUenCuenta.setValue(c.uen);
            f.FintCodigoCuenta.setValue(c.cuenta);
            f.SsprCtaCte_.setMaxRows(6);
            fila(f, 1, "1", "50", "2", "H", "88");
            fila(f, 2, "2", "20", "2", "D", "88");
            fila(f, 3, "2", "5", "2", "H", "89");
            f.SsprCtaCte_.setValue(3, 27, "");
            fila(f, 4, "2", "5", "2", "H", "89");
            f.SsprCtaCte_.setValue(4, 28, "0");
            fila(f, 5, "2", "5", "2", "H", "0");
            f.SsprCtaCte_.setValue(5, 27, "E");
            f.SsprCtaCte_.setValue(5, 28, "1");
            fila(f, 6, "2", "5", "2", "H", "1");
            // The company's procedure reads its arguments by position: the reserved 17th goes as 1.
            prueba::CatalogoConPaso catalogo("Alta_IectasctesFL", [&](db::ProcedureCall& k) {
                reservados.push_back(k.arg(16).isNull() ? "-" : k.arg(16).toText());
            });
            s().Catalogo = catalogo.get();
            postear(f);
            s().Catalogo = &db::Catalogue::global();
            vales = f.AcumuladosVale;
            f.clickControl(f.SCMDSalir);
        });
        ASSERT_EQ(vales.size(), 2u);
        EXPECT_EQ(vales[0].importe, pesos("30"));
        EXPECT_EQ(vales[1].numeroVale, 1);
        EXPECT_EQ(vales[1].importe, pesos("5"));
        EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTESFL"), 2 * c.vinculos);
        EXPECT_EQ(reservados, std::vector<std::string>(2 * static_cast<std::size_t>(c.vinculos), "1"));
        if (c.vinculos == 0) continue;
        db::RecordSet l = admin->query("SELECT * FROM IECTASCTESFL WHERE DFL_NUMEROVALE = 88");
        EXPECT_EQ(l["DFL_ENTRADASALIDA"].toText(), "E");
        EXPECT_EQ(l["DFL_NUMEROVALE"].toInt32(), 88);
        EXPECT_EQ(l["DFL_CODIGOUEN"].toInt32(), 1);
        EXPECT_EQ(l["DFL_CODIGOMAE"].toInt32(), 1004);
        EXPECT_EQ(l["DFL_TIPOCONCTACTE"].toText(), "OP");
        EXPECT_EQ(l["DFL_CONCEPTOCTACTE"].toText(), "PR");
        EXPECT_EQ(l["DFL_LETRACBANTE"].toText(), "P");
        EXPECT_EQ(l["DFL_PUNTOVENTACBANTE"].toInt32(), 1);
        EXPECT_EQ(l["DFL_NUMEROCBANTE"].toInt32(), 152);
        EXPECT_EQ(l["DFL_CUOTA"].toInt32(), 1);
        EXPECT_EQ(l["DFL_SUCURSAL"].toInt32(), 1);
        EXPECT_EQ(l["DFL_CARATULA"].toInt32(), 50);
        EXPECT_EQ(l["TRA_SUCURSAL"].toInt32(), s().GLO_CodigoUEN) << "the installation's UEN";
        EXPECT_EQ(l["DFL_AFECTACION"].toText(), "D");
        EXPECT_EQ(l["DFL_CODIGOUENVALE"].toInt32(), 1);
        EXPECT_EQ(l["DFL_UENTRANSPORTISTA"].toInt32(), 3);
        EXPECT_EQ(l["DFL_CODIGOTRANSPORTISTA"].toInt32(), 1004);
        EXPECT_EQ(l["DFL_FECHAVALE"].toDate(), db::DateTime::date(2021, 3, 1));
        EXPECT_EQ(l["DFL_CODIGOUENCTACLIENTE"].toInt32(), 2);
        EXPECT_EQ(l["DFL_CODIGOCUENTACLIENTE"].toInt32(), 2001);
        EXPECT_EQ(l["DFL_IMPORTE"].toCurrency(), pesos("30"));
    }
}

// A procedure of the posting that answers an error fails it, and the save it runs in leaves nothing:
// no applied payment, paid total, difference, audit row or freight link.
TEST_P(ActCtasCtesOrdenPago, AFailingProcedureAnywhereInThePostingLeavesNothing) {
    prueba::fila(
        *admin, "MAESTROCUENTASMARCASON",
        {{"MCM_CODIGOUEN", std::int16_t{1}}, {"MCM_CODIGOMAE", std::int32_t{1004}}, {"MCM_MARCA", 6}});
    prueba::opcion(*admin, 1, 20, "1");
    for (const char* procedimiento : {"Alta_PagoAplicadoCtaCte", "Modi_NetoImputadoCtaCte",
                                      "Alta_IectasctesDC", "Nove_Auditoria", "Alta_IectasctesFL"}) {
        SCOPED_TRACE(procedimiento);
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            f.MovimientoPropioOrdenPago = [&] { return std::optional(propio); };
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("1004");
            f.SsprCtaCte_.setMaxRows(1);
            fila(f, 1, "2", "1500", "2.5", "H", "88");
            f.SucursalOrdenPago = 1;
            f.NumeroCaratula = 50;
            prueba::CatalogoConFalla falla(procedimiento, 547);
            const db::Catalogue* propio_ = s().Catalogo;
            s().Catalogo = falla.get();
            {
                data::TransaccionGrabacion t(s());
                EXPECT_ANY_THROW(f.ActCtasCtes());
            }
            s().Catalogo = propio_;
            f.clickControl(f.SCMDSalir);
        });
        for (const char* tabla : {"IECTASCTESPG", "IECTASCTESDC", "IECTASCTESFL", "AUDITORIA"})
            EXPECT_EQ(filas((std::string("SELECT COUNT(*) FROM ") + tabla).c_str()), 0) << tabla;
        EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_IMPORTEPAGADO <> 0"), 0);
    }
}

// The refusal of instalment 1 of the dollar invoice, paid whole by another save.
constexpr const char* kCuotaPagada =
    "No se puede imputar 600 a la cuota 1 del comprobante FC 01 A 2-1534 del 05/03/2021: resta pagar 0";

// Instalment 1 paid whole by another station after the order's row was selected: the posting refuses,
// naming the instalment and what it still owes, and the save stores nothing of it.
TEST_P(ActCtasCtesOrdenPago, AnInstalmentPaidMeanwhileRefusesThePosting) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.SsprCtaCte_.setMaxRows(1);
        fila(f, 1, "1", "1200", "2");
        admin->execute(
            "UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 600, DEU_CANCELADA = 1 WHERE DEU_CUOTA = 1");
        f.SucursalOrdenPago = 1;
        f.NumeroCaratula = 50;
        std::string falla;
        {
            data::TransaccionGrabacion t(s());
            try {
                f.ActCtasCtes();
            } catch (const std::exception& e) {
                falla = e.what();
            }
        }
        EXPECT_NE(falla.find(kCuotaPagada), std::string::npos) << falla;
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTESPG"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_IMPORTEPAGADO = 600"), 1);
}

// Two stations, each a process of its own with its own order, paying instalment 1 whole at once: one
// posting is saved, the other refused naming the instalment; the instalment is paid once.
TEST_P(ActCtasCtesOrdenPago, TwoStationsPayingOneInstalmentAtOnceSaveOneOrder) {
    constexpr int kGrabada = 0, kRechazada = 5;
    const std::vector<int> salidas = tesoreriatest::SalidasDosEstaciones([&](int i, const auto& salida) {
        auto e = estacion(i == 0 ? "LUIS" : "EVA", i == 0 ? "PC-LUIS" : "PC-EVA");
        data::Session& es = *e->s;
        es.GLO_CodigoUEN = es.GLO_UenProceso = 1;
        es.GLO_FechaResto = s().GLO_FechaResto;
        treasury::IECargarParametros(es);
        forms::Libreria libreria(e->host);
        int rc = 4;
        abrirEn(*e, 1, [&](IEMFRMOrdenesPago& f) {
            f.SsprCtaCte_.setMaxRows(1);
            fila(f, 1, "1", "1200", "2");
            f.SucursalOrdenPago = 1;
            f.NumeroCaratula = 50 + i;
            salida();
            try {
                data::TransaccionGrabacion t(es);
                f.ActCtasCtes();
                // Held a moment, so the other station's save meets it open.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                if (t.CommitTrans()) rc = kGrabada;
            } catch (const std::exception& ex) {
                if (std::string(ex.what()).find(kCuotaPagada) != std::string::npos)
                    rc = kRechazada;
                else
                    std::fprintf(stderr, "station %d: %s\n", i, ex.what());
            }
            f.clickControl(f.SCMDSalir);
        });
        return rc;
    });
    std::vector<int> ordenadas = salidas;
    std::sort(ordenadas.begin(), ordenadas.end());
    EXPECT_EQ(ordenadas, (std::vector<int>{kGrabada, kRechazada}));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTESPG"), 1);
    EXPECT_EQ(
        filas("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 1534 AND DEU_IMPORTEPAGADO = 600"),
        1);
}

// The "Cta. Cte." and "D/C Cta. Cte." tabs the caller's mask closes for a supplier store no lines, so the
// posting pays nothing and writes no note from rows left in their grids: a deletion, which takes back
// what the stored lines name, then finds nothing it cannot take back. With the tabs open both post.
TEST_P(ActCtasCtesOrdenPago, AClosedTabPostsNothingOfItsRows) {
    for (const auto& [mascara, pagos, notas] : {std::tuple{7, 1, 1}, std::tuple{0, 0, 0}}) {
        SCOPED_TRACE(mascara);
        admin->execute("DELETE FROM IECTASCTESPG");
        admin->execute("DELETE FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'ND'");
        admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 0, DEU_CANCELADA = 0");
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            f.imput_cuentas = static_cast<std::uint8_t>(mascara);
            f.McboPagoa.setListIndex(f.McboPagoa.findItemData(po::pagoa::CtaCteProveedores));
            f.ftxtprimerfoco.setFocus();
            f.McboPagoa_LostFocus();
            // Rows the user could not type into a closed tab, there all the same.
            f.SsprCtaCte_.setMaxRows(1);
            fila(f, 1, "1", "400", "2");
            f.SsprDCCtaCte.setMaxRows(1);
            for (auto [c, v] :
                 {std::pair{1, "57"}, {2, "011004"}, {6, "ND05"}, {14, "Ajuste"}, {15, "D"}, {16, "100"}})
                f.SsprDCCtaCte.setValue(1, c, v);
            postear(f);
            f.clickControl(f.SCMDSalir);
        });
        EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTESPG"), pagos);
        EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_IMPORTEPAGADO <> 0 AND DEU_TIPOCONCTACTE "
                        "= 'FC'"),
                  pagos);
        EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'ND'"), notas);
    }
}

// The same rows posted from records built without a form (the "Cta. Cte." rows as the lines take them,
// the posting's record) write the rows the form's posting writes: applied payments, paid totals, the
// difference with its audit row and the freight link, compared column by column.
TEST_P(ActCtasCtesOrdenPago, TheRecordsPostTheRowsTheFormPosts) {
    prueba::fila(
        *admin, "MAESTROCUENTASMARCASON",
        {{"MCM_CODIGOUEN", std::int16_t{1}}, {"MCM_CODIGOMAE", std::int32_t{1004}}, {"MCM_MARCA", 6}});
    prueba::opcion(*admin, 1, 20, "1");
    const auto huella = [&] {
        std::vector<std::string> v;
        for (const char* sql :
             {"SELECT * FROM IECTASCTES ORDER BY DEU_NUMEROCBANTE, DEU_CUOTA",
              "SELECT * FROM IECTASCTESPG ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12",
              "SELECT * FROM IECTASCTESDC ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12",
              "SELECT * FROM IECTASCTESFL", "SELECT * FROM AUDITORIA ORDER BY AUD_INFORMACION"})
            for (db::RecordSet r = admin->query(sql); !r.eof(); r.moveNext()) {
                std::string fila = sql;
                for (int i = 0; i < r.fieldCount(); ++i) {
                    std::string nombre = r.column(i).name;
                    std::transform(nombre.begin(), nombre.end(), nombre.begin(),
                                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
                    // The audit row's moment is the save's own, compared as set.
                    const bool momento =
                        nombre == "AUD_FECHA" || nombre == "AUD_HORA" || nombre == "AUD_FECHAHORA";
                    fila += " " + nombre + "=" +
                            (r.field(i).isNull() ? std::string("-")
                             : momento           ? std::string("set")
                                                 : r.field(i).toText());
                }
                v.push_back(fila);
            }
        return v;
    };
    const auto deshacer = [&] {
        for (const char* tabla : {"IECTASCTES", "IECTASCTESPG", "IECTASCTESDC", "IECTASCTESFL", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + tabla);
        deudas();
    };
    const auto antes = huella();
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.MovimientoPropioOrdenPago = [&] { return std::optional(propio); };
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1004");
        f.FintUenOrdenPago.setValue("1");
        f.FmskFechaIngreso.setText("05/03/2021");
        f.SsprCtaCte_.setMaxRows(2);
        fila(f, 1, "2", "1500", "2.5", "H", "88");
        fila(f, 2, "1", "400", "2");
        postear(f);
        f.clickControl(f.SCMDSalir);
    });
    const auto porForm = huella();
    ASSERT_NE(porForm, antes);
    deshacer();
    ASSERT_EQ(huella(), antes);

    po::GrillaGrabacion filas{true, {}};
    for (const auto& [cuota, pago, cambio, vale] :
         {std::tuple{"2", "1500", "2.5", true}, std::tuple{"1", "400", "2", false}}) {
        po::FilaGrabacion r{static_cast<int>(filas.filas.size()) + 1,
                            std::vector<std::string>(po::colctacte::Cantidad + 1)};
        for (const auto& [c, v] : std::vector<std::pair<int, std::string>>{{1, "1"},
                                                                           {2, "1"},
                                                                           {3, "1004"},
                                                                           {4, "3"},
                                                                           {5, "FC"},
                                                                           {6, "01"},
                                                                           {7, "A"},
                                                                           {8, "2"},
                                                                           {9, "1534"},
                                                                           {13, "05/03/2021"},
                                                                           {15, cuota},
                                                                           {17, "H"},
                                                                           {18, "2"},
                                                                           {19, "1200"},
                                                                           {20, "600"},
                                                                           {21, "2"},
                                                                           {23, cambio},
                                                                           {25, pago}})
            r.celdas[static_cast<std::size_t>(c)] = v;
        if (vale)
            for (const auto& [c, v] : std::vector<std::pair<int, std::string>>{{27, "E"},
                                                                               {28, "1"},
                                                                               {29, "88"},
                                                                               {30, "3"},
                                                                               {31, "1004"},
                                                                               {32, "01/03/2021"},
                                                                               {33, "2"},
                                                                               {34, "2001"}})
                r.celdas[static_cast<std::size_t>(c)] = v;
        filas.filas.push_back(std::move(r));
    }
    po::CtaCteOrdenPagoAGrabar c;
    c.sucursal = 1;
    c.fecha = "05/03/2021";
    c.afectacion = "D";
    c.antiguedad.documento = {1, 0, c.fecha, "D"};
    c.antiguedad.uenLineas = Value("1");
    c.antiguedad.uenCuenta = 1;
    c.antiguedad.codigoCuenta = 1004;
    c.antiguedad.fechaCotizacion = "20210305";
    c.antiguedad.afectacionDeudas = c.antiguedad.afectacionAnticipo = "H";
    c.aCuentas = true;
    c.uenCuenta = 1;
    c.codigoCuenta = 1004;
    po::CtaCteOrdenPagoGrabada r;
    {
        data::TransaccionGrabacion t(s());
        r = po::ActCtasCtesOrdenPago(s(), c, filas, {50, 0}, [&] { return std::optional(propio); });
        ASSERT_TRUE(t.CommitTrans());
    }
    ASSERT_EQ(r.vales.size(), 1u);
    EXPECT_EQ(r.vales[0].importe, pesos("1500"));
    const auto porRegistros = huella();
    EXPECT_EQ(porRegistros.size(), porForm.size());
    for (std::size_t i = 0; i < std::min(porForm.size(), porRegistros.size()); ++i)
        EXPECT_EQ(porForm[i], porRegistros[i]) << "row " << i + 1;
}

ORV_ON_BOTH_ENGINES(ActCtasCtesOrdenPago);

}  // namespace
