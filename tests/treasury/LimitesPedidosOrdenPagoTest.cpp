// The payment-order requests as the payment order writes and reads them, on both engines: each field
// of the request's state change (a request paid, or given back payable) traced to its columns
// (MapeoGrabacion.h), and each filter of the request selection the order opens (its account, its kind,
// the payee's name prefix and the date up to which requests fall due) traced to the requests it lets
// in (LimitesLectura.h), over requests at each bound, one day or one step either side, and requests
// the selection never lists (payable only, live only, of a request's own classes).
#include "accounts/selection/IEMFRMSelCtaCtePops.h"
#include "data/Grabacion.h"
#include "forms/Libreria.h"
#include "tests/support/LimitesLectura.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/payment_order/posting/EstadoPop.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using accounts::IEMFRMSelCtaCtePops;
using db::Value;
using prueba::Clase;
namespace po = treasury::payment_order;

// A request stored for the selection: its carátula, branch, account key (15 digits, "" for a payee's),
// payee, movement class, state, deletion and due date.
struct Pedido {
    const char* nombre;
    std::int32_t caratula;
    std::int16_t sucursal;
    const char* cuenta;
    const char* beneficiario;
    std::int16_t clase;
    std::int16_t estado;
    db::DateTime vencimiento;
    db::DateTime baja = db::DateTime::date(1900, 1, 1);
    const char* tipo = "PO";
};

db::DateTime marzo(int dia) {
    return db::DateTime::date(2024, 3, dia);
}

class LimitesPedidosOrdenPago : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        lib_ = std::make_unique<forms::Libreria>(host());
        for (const char* tipo : {"PO", "OP"})
            admin->execute(
                "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_AFECTACION) VALUES (?, ?, 'D')",
                {Value(tipo), Value(std::string(tipo) + "P")});
    }
    void TearDown() override {
        lib_.reset();
        BaseTesoreria::TearDown();
    }

    void pedido(const Pedido& p) {
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", p.sucursal},
                      {"CAR_CARATULA", p.caratula},
                      {"CAR_TIPCONCTACTE", p.tipo},
                      {"CAR_CODCONCTACTE", std::string(p.tipo) + "P"},
                      {"CAR_CLASEMOV", p.clase},
                      {"CAR_CODIGOENTIDAD", p.cuenta},
                      {"CAR_NOMBREENTIDAD", p.beneficiario},
                      {"CAR_NETOLOCAL", tesoreriatest::pesos("1000.25")},
                      {"CAR_FECHAINGRESO", p.vencimiento},
                      {"CAR_FECHABAJA", p.baja},
                      {"CAR_IMPUTCTACTE", p.estado},
                      {"CAR_NROEXTERNO", std::to_string(p.caratula)}});
        nombres_[std::to_string(p.caratula)] = p.nombre;
    }

    // The filter the payment order opens the selection with (mode 5).
    struct Filtro {
        std::uint8_t tipo = IEMFRMSelCtaCtePops::kPopsCtaCte;
        std::int16_t uen = 1;
        std::int32_t cuenta = 10;
        std::string nombre = "Agro Norte S.A.";
        std::string hasta = "20240310";  // "yyyymmdd", "" for no date
    };
    std::vector<std::string> leer(const Filtro& f) {
        IEMFRMSelCtaCtePops d(s());
        d.Action = 5;
        d.primeractivacion = true;
        d.FI_TipoPops = f.tipo;
        d.FI_UenCuenta = f.uen;
        d.FI_CodigoCuenta = f.cuenta;
        d.FI_NombreCuenta = f.nombre;
        d.FI_FechaDesde = f.hasta;
        d.show();
        d.requestFocus(d.Ssprtabla);
        std::vector<std::string> v;
        for (int fila = 1; fila <= d.CantidadRegistros(); ++fila)
            v.push_back(nombres_[d.Ssprtabla.value(fila, IEMFRMSelCtaCtePops::ColCaratula)]);
        d.unload();
        return v;
    }

    // The requests 2-9, 3-9 and 2-10 in the state `c` finds them in, and its change written.
    db::Connection& cambiarEstado(const struct CambioPedido& c);

    std::unique_ptr<forms::Libreria> lib_;
    std::map<std::string, std::string> nombres_;
};
ORV_ON_BOTH_ENGINES(LimitesPedidosOrdenPago);

// The account's requests: due on the 9th, the 10th (the bound) and the 11th, of both its classes; the
// same day's requests of another account, of another UEN, a payee's, and ones the selection never lists.
TEST_P(LimitesPedidosOrdenPago, EachFilterOfTheAccountsRequestsMovesItsRows) {
    const char* cuenta = "000010000000010";
    for (const Pedido& p : {
             Pedido{"due 9 (class 20)", 101, 1, cuenta, "Agro Norte S.A.", 20, 3, marzo(9)},
             Pedido{"due 10", 102, 1, cuenta, "Agro Norte S.A.", 19, 3, marzo(10)},
             Pedido{"due 11", 103, 1, cuenta, "Agro Norte S.A.", 19, 3, marzo(11)},
             Pedido{"branch 2 of the account", 104, 2, cuenta, "Agro Norte S.A.", 19, 3, marzo(9)},
             Pedido{"account 11", 105, 1, "000010000000011", "Agro Sur S.A.", 19, 3, marzo(9)},
             Pedido{"UEN 2 account 10", 106, 1, "000020000000010", "Agro Este S.A.", 20, 3, marzo(9)},
             Pedido{"a payee's", 107, 1, "", "Agro Norte S.A.", 52, 3, marzo(9)},
             Pedido{"class 18", 108, 1, cuenta, "Agro Norte S.A.", 18, 3, marzo(9)},
             Pedido{"class 21", 109, 1, cuenta, "Agro Norte S.A.", 21, 3, marzo(9)},
             Pedido{"state 2", 110, 1, cuenta, "Agro Norte S.A.", 19, 2, marzo(9)},
             Pedido{"paid (5)", 111, 1, cuenta, "Agro Norte S.A.", 19, 5, marzo(9)},
             Pedido{"deleted", 112, 1, cuenta, "Agro Norte S.A.", 19, 3, marzo(9), marzo(12)},
             Pedido{"a payment order", 113, 1, cuenta, "Agro Norte S.A.", 19, 3, marzo(9),
                    db::DateTime::date(1900, 1, 1), "OP"},
         })
        pedido(p);
    using F = Filtro;
    prueba::VerificarLimites<F>(
        F{}, {"due 9 (class 20)", "due 10", "branch 2 of the account"},
        {
            {"the date",
             Clase::Fecha,
             "2024-03-10",
             "a day later",
             [](F& f) { f.hasta = "20240311"; },
             {"due 11"},
             {}},
            {"the date",
             Clase::Fecha,
             "2024-03-10",
             "a day earlier",
             [](F& f) { f.hasta = "20240309"; },
             {},
             {"due 10"}},
            {"the date", Clase::Fecha, "2024-03-10", "none", [](F& f) { f.hasta.clear(); }, {"due 11"}, {}},
            // The account key is the UEN and the account as the boxes show them.
            {"the account's UEN",
             Clase::Codigo,
             "1",
             "2",
             [](F& f) { f.uen = 2; },
             {"UEN 2 account 10"},
             {"due 9 (class 20)", "due 10", "branch 2 of the account"}},
            {"the account",
             Clase::Codigo,
             "10",
             "11",
             [](F& f) { f.cuenta = 11; },
             {"account 11"},
             {"due 9 (class 20)", "due 10", "branch 2 of the account"}},
            // The sundry kind drops the account key; the classes still follow the account given, so every
            // account's requests of the account classes come in.
            {"the kind",
             Clase::Opcion,
             "19",
             "sundry",
             [](F& f) { f.tipo = IEMFRMSelCtaCtePops::kPopsVarios; },
             {"account 11", "UEN 2 account 10"},
             {}},
            // With an account the name is no filter.
            {"the payee's name",
             Clase::Texto,
             "Agro Norte S.A.",
             "another",
             [](F& f) { f.nombre = "Otro"; },
             {},
             {}},
        },
        [&](const F& f) { return leer(f); });
}

// The sundry requests of a payee's name prefix: each of their four classes, due on either side of the
// bound, a name that starts otherwise, and classes next to theirs.
TEST_P(LimitesPedidosOrdenPago, EachFilterOfThePayeesRequestsMovesItsRows) {
    for (const Pedido& p : {
             Pedido{"Fletes due 9 (52)", 201, 1, "", "Fletes Sur", 52, 3, marzo(9)},
             Pedido{"Fletes due 10 (55)", 202, 1, "", "Fletes Norte", 55, 3, marzo(10)},
             Pedido{"Fletes due 11 (53)", 203, 1, "", "FLETES ESTE", 53, 3, marzo(11)},
             Pedido{"Flores due 9 (54)", 204, 1, "", "Flores SRL", 54, 3, marzo(9)},
             Pedido{"Fletes class 51", 205, 1, "", "Fletes Oeste", 51, 3, marzo(9)},
             Pedido{"Fletes class 56", 206, 1, "", "Fletes Centro", 56, 3, marzo(9)},
             Pedido{"Fletes of an account", 207, 1, "000010000000010", "Fletes Agro", 19, 3, marzo(9)},
             Pedido{"Fletes paid", 208, 1, "", "Fletes Pagados", 52, 5, marzo(9)},
         })
        pedido(p);
    using F = Filtro;
    F base;
    base.tipo = IEMFRMSelCtaCtePops::kPopsVarios;
    base.uen = 0;
    base.cuenta = 0;
    base.nombre = "Fle";
    prueba::VerificarLimites<F>(
        base, {"Fletes due 9 (52)", "Fletes due 10 (55)"},
        {
            {"the date",
             Clase::Fecha,
             "2024-03-10",
             "a day later",
             [](F& f) { f.hasta = "20240311"; },
             {"Fletes due 11 (53)"},
             {}},
            {"the date",
             Clase::Fecha,
             "2024-03-10",
             "a day earlier",
             [](F& f) { f.hasta = "20240309"; },
             {},
             {"Fletes due 10 (55)"}},
            // The names compare without case; a prefix that every payee starts with lets all in.
            {"the payee's name",
             Clase::Texto,
             "Fle",
             "shorter",
             [](F& f) { f.nombre = "Fl"; },
             {"Flores due 9 (54)"},
             {}},
            {"the payee's name",
             Clase::Texto,
             "Fle",
             "longer",
             [](F& f) { f.nombre = "Fletes S"; },
             {},
             {"Fletes due 10 (55)"}},
            {"the payee's name",
             Clase::Texto,
             "Fle",
             "empty",
             [](F& f) { f.nombre.clear(); },
             {"Flores due 9 (54)"},
             {}},
            // An account given turns the classes to an account's, under its key.
            {"the account",
             Clase::Codigo,
             "0",
             "10",
             [](F& f) {
                 f.cuenta = 10;
                 f.uen = 1;
             },
             {"Fletes of an account"},
             {"Fletes due 9 (52)", "Fletes due 10 (55)"}},
        },
        [&](const F& f) { return leer(f); });
}

// The request's state as the payment order writes it: each field of the change to its columns, over the
// request 2-9 and its twins by branch and by number, all in the state the change finds them in: payable
// for an order that pays it, paid for one whose deletion gives it back.
struct CambioPedido {
    std::int16_t sucursal = 2;
    std::int32_t caratula = 9;
    std::uint8_t estado = po::kPopPagado;
    std::int16_t sucursalOrden = 4;
    std::int32_t caratulaOrden = 152;
    std::int16_t guardado = po::kPopPagable;
};

db::Connection& LimitesPedidosOrdenPago::cambiarEstado(const CambioPedido& c) {
    empresaNueva();
    s().GLO_CodigoUEN = 7;
    for (const auto& [sucursal, caratula] : {std::pair{2, 9}, std::pair{3, 9}, std::pair{2, 10}})
        prueba::fila(
            *admin, "IECARATULAS",
            {{"CAR_SUCURSAL", std::int16_t(sucursal)},
             {"CAR_CARATULA", std::int32_t(caratula)},
             {"CAR_TIPCONCTACTE", "PO"},
             {"CAR_IMPUTCTACTE", c.guardado},
             {"CAR_SUCURSALPAGO", static_cast<std::int16_t>(c.guardado == po::kPopPagado ? 8 : 0)},
             {"CAR_CARATULAPAGO", static_cast<std::int32_t>(c.guardado == po::kPopPagado ? 160 : 0)}});
    data::GrabarEnTransaccionPropia(s(), [&] {
        po::CambiarEstadoPop(s(), c.sucursal, c.caratula, c.estado, c.sucursalOrden, c.caratulaOrden);
        return true;
    });
    return *admin;
}

const std::vector<std::string>& ColumnasEstado() {
    static const std::vector<std::string> c = {"IECARATULAS.CAR_IMPUTCTACTE", "IECARATULAS.CAR_SUCURSALPAGO",
                                               "IECARATULAS.CAR_CARATULAPAGO", "IECARATULAS.TRA_OPERACION",
                                               "IECARATULAS.TRA_SUCURSAL"};
    return c;
}

TEST_P(LimitesPedidosOrdenPago, EachFieldOfARequestPaidFeedsItsColumns) {
    using C = CambioPedido;
    // The two rows a moved key changes: the request left as it was found (payable, no order, no stamp:
    // "-") and the other one paid, by the order's key, under the installation's UEN.
    const std::vector<std::pair<std::string, std::string>> pagado = {
        {"IECARATULAS.CAR_IMPUTCTACTE", "3"},  {"IECARATULAS.CAR_IMPUTCTACTE", "5"},
        {"IECARATULAS.CAR_SUCURSALPAGO", "0"}, {"IECARATULAS.CAR_SUCURSALPAGO", "4"},
        {"IECARATULAS.CAR_CARATULAPAGO", "0"}, {"IECARATULAS.CAR_CARATULAPAGO", "152"},
        {"IECARATULAS.TRA_OPERACION", "-"},    {"IECARATULAS.TRA_OPERACION", "M"},
        {"IECARATULAS.TRA_SUCURSAL", "-"},     {"IECARATULAS.TRA_SUCURSAL", "7"}};
    prueba::VerificarMapeo<C>(
        C{},
        {
            // Another request is the one paid: the row written moves to it.
            {"the request's branch", Clase::Codigo, "2", [](C& c) { c.sucursal = 3; }, ColumnasEstado(),
             pagado},
            {"the request", Clase::Codigo, "9", [](C& c) { c.caratula = 10; }, ColumnasEstado(), pagado},
            // Given back payable, the request already is: nothing is written.
            {"the state", Clase::Opcion, "5", [](C& c) { c.estado = po::kPopPagable; }, ColumnasEstado()},
            {"the paying order's branch",
             Clase::Codigo,
             "4",
             [](C& c) { c.sucursalOrden = 6; },
             {"IECARATULAS.CAR_SUCURSALPAGO"}},
            {"the paying order",
             Clase::Codigo,
             "152",
             [](C& c) { c.caratulaOrden = 153; },
             {"IECARATULAS.CAR_CARATULAPAGO"},
             {{"IECARATULAS.CAR_CARATULAPAGO", "153"}}},
        },
        [&](const C& c) -> db::Connection& { return cambiarEstado(c); });
}

// An order's deletion gives its request back payable: the paying order's key goes, whatever the order
// names.
TEST_P(LimitesPedidosOrdenPago, EachFieldOfARequestGivenBackFeedsItsColumns) {
    using C = CambioPedido;
    C base;
    base.estado = po::kPopPagable;
    base.guardado = po::kPopPagado;
    // The request left paid by the order 8-160, and the other one payable with no order.
    const std::vector<std::pair<std::string, std::string>> devuelto = {
        {"IECARATULAS.CAR_IMPUTCTACTE", "5"},    {"IECARATULAS.CAR_IMPUTCTACTE", "3"},
        {"IECARATULAS.CAR_SUCURSALPAGO", "8"},   {"IECARATULAS.CAR_SUCURSALPAGO", "0"},
        {"IECARATULAS.CAR_CARATULAPAGO", "160"}, {"IECARATULAS.CAR_CARATULAPAGO", "0"},
        {"IECARATULAS.TRA_OPERACION", "-"},      {"IECARATULAS.TRA_OPERACION", "M"},
        {"IECARATULAS.TRA_SUCURSAL", "-"},       {"IECARATULAS.TRA_SUCURSAL", "7"}};
    prueba::VerificarMapeo<C>(
        base,
        {
            {"the request's branch", Clase::Codigo, "2", [](C& c) { c.sucursal = 3; }, ColumnasEstado(),
             devuelto},
            {"the request", Clase::Codigo, "9", [](C& c) { c.caratula = 10; }, ColumnasEstado(), devuelto},
            // Paid, the request already is: nothing is written.
            {"the state", Clase::Opcion, "3", [](C& c) { c.estado = po::kPopPagado; }, ColumnasEstado()},
            {"the paying order's branch", Clase::Codigo, "4", [](C& c) { c.sucursalOrden = 6; }, {}},
            {"the paying order", Clase::Codigo, "152", [](C& c) { c.caratulaOrden = 153; }, {}},
        },
        [&](const C& c) -> db::Connection& { return cambiarEstado(c); });
}

}  // namespace
