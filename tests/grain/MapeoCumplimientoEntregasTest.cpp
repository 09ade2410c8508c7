// The delivery-compliance listing's work rows traced to their sources, on both engines: each value of
// an order line and of the remito line that delivers it, and of the workstation, changed alone, changes
// exactly the work row's columns it feeds (MapeoGrabacion.h); and each bound of the listing's filter
// moves exactly the remito lines at it (LimitesLectura.h).
#include "grain/library/CumplimientoEntregas.h"
#include "tests/support/Empresa.h"
#include "tests/support/LimitesLectura.h"
#include "tests/support/MapeoGrabacion.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using db::Value;
using prueba::Clase;
using i16 = std::int16_t;

db::DateTime marzo(int dia) {
    return db::DateTime::date(2024, 3, dia);
}

// An order line and one remito line of it, the remito's line naming the order's by its six parts.
struct Entrega {
    std::string pedidoTipo = "PG", pedidoCodigo = "NV", pedidoLetra = "X";
    i16 pedidoSucursal = 2;
    std::int32_t pedidoNumero = 7;
    i16 pedidoRenglon = 3;
    db::DateTime fechaPedido = marzo(1), fechaEntrega = marzo(11);
    double cantidad = 1040.25;
    std::string remitoTipo = "PH", remitoCodigo = "RP", remitoLetra = "R";
    i16 remitoSucursal = 4;
    std::int32_t remitoNumero = 55;
    i16 remitoRenglon = 5;
    db::DateTime fechaRemito = marzo(6);
    i16 uenCuenta = 6;
    std::int32_t cuenta = 300;
    std::string rubro = "AG";
    std::int32_t articulo = 12;
};

class MapeoCumplimientoEntregas : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        (**ana).GLO_Subsistema = "Ventas";
    }
    void pedido(const Entrega& e) {
        prueba::fila(*admin, "PEDIDOSRENGLON",
                     {{"RPE_TIPOCOMPROBANTE", Value(e.pedidoTipo)},
                      {"RPE_CODIGOCOMPROBANTE", Value(e.pedidoCodigo)},
                      {"RPE_LETRACOMPROBANTE", Value(e.pedidoLetra)},
                      {"RPE_SUCURSALCOMPROBANTE", Value(e.pedidoSucursal)},
                      {"RPE_NUMEROCOMPROBANTE", Value(e.pedidoNumero)},
                      {"RPE_RENGLON", Value(e.pedidoRenglon)},
                      {"RPE_FECHA", Value(e.fechaPedido)},
                      {"RPE_FECHAENTREGA", Value(e.fechaEntrega)},
                      {"RPE_CANTIDAD", Value(e.cantidad)}});
    }
    void remito(const Entrega& e) {
        prueba::fila(*admin, "REMITOSRENGLON",
                     {{"RRE_PEDIDOTIPO", Value(e.pedidoTipo)},
                      {"RRE_PEDIDOCODIGO", Value(e.pedidoCodigo)},
                      {"RRE_PEDIDOLETRA", Value(e.pedidoLetra)},
                      {"RRE_PEDIDOSUCURSAL", Value(e.pedidoSucursal)},
                      {"RRE_PEDIDONUMERO", Value(e.pedidoNumero)},
                      {"RRE_PEDIDORENGLON", Value(e.pedidoRenglon)},
                      {"RRE_TIPOCOMPROBANTE", Value(e.remitoTipo)},
                      {"RRE_CODIGOCOMPROBANTE", Value(e.remitoCodigo)},
                      {"RRE_LETRACOMPROBANTE", Value(e.remitoLetra)},
                      {"RRE_SUCURSALCOMPROBANTE", Value(e.remitoSucursal)},
                      {"RRE_NUMEROCOMPROBANTE", Value(e.remitoNumero)},
                      {"RRE_RENGLON", Value(e.remitoRenglon)},
                      {"RRE_CODIGOUENCTA", Value(e.uenCuenta)},
                      {"RRE_CODIGOMAE", Value(e.cuenta)},
                      {"RRE_FECHA", Value(e.fechaRemito)},
                      {"RRE_RUBRO", Value(e.rubro)},
                      {"RRE_ARTICULO", Value(e.articulo)}});
    }
    data::Session& s() { return **ana; }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(MapeoCumplimientoEntregas);

TEST_P(MapeoCumplimientoEntregas, EachValueOfTheDeliveryFeedsItsWorkRowColumns) {
    struct Corrida {
        Entrega e;
        std::string subsistema = "Ventas", puesto = "PC-ANA";
    };
    const std::string lst = "LST_COEFCUMPLIMIENTOENTREGAS.";
    const auto col = [&](std::initializer_list<const char*> cs) {
        std::vector<std::string> r;
        for (const char* c : cs) r.push_back(lst + c);
        return r;
    };
    prueba::VerificarMapeo<Corrida>(
        Corrida{},
        {
            // A part of the order's key is changed on the order line and on the remito's reference to it
            // alike (the two no longer joined, the remito line gives no row).
            {"the order's type", Clase::Codigo, "PG", [](Corrida& c) { c.e.pedidoTipo = "PF"; },
             col({"PEDIDOTIPO"})},
            {"the order's code", Clase::Codigo, "NV", [](Corrida& c) { c.e.pedidoCodigo = "NP"; },
             col({"PEDIDOCODIGO"})},
            {"the order's letter", Clase::Codigo, "X", [](Corrida& c) { c.e.pedidoLetra = "Y"; },
             col({"PEDIDOLETRA"})},
            {"the order's branch", Clase::Codigo, "2", [](Corrida& c) { c.e.pedidoSucursal = 8; },
             col({"PEDIDOSUCURSAL"})},
            {"the order's number", Clase::Codigo, "7", [](Corrida& c) { c.e.pedidoNumero = 9; },
             col({"PEDIDONUMERO"})},
            {"the order's line", Clase::Codigo, "3", [](Corrida& c) { c.e.pedidoRenglon = 10; },
             col({"PEDIDORENGLON"})},
            // The coefficient of an early delivery: the days from the order to its promised date over
            // those from the remito to it (10 / 5).
            {"the order's date", Clase::Fecha, "2024-03-01", [](Corrida& c) { c.e.fechaPedido = marzo(2); },
             col({"FECHAPEDIDO", "DIF_PREVISTO_PEDIDO", "DIF_REMITO_PEDIDO", "COEFICIENTE"})},
            {"the promised date", Clase::Fecha, "2024-03-11",
             [](Corrida& c) { c.e.fechaEntrega = marzo(12); },
             col({"FECHAPREVISTA", "DIF_PREVISTO_PEDIDO", "DIF_PREVISTO_REMITO", "COEFICIENTE"})},
            {"the quantity", Clase::Importe, "1040.25", [](Corrida& c) { c.e.cantidad = 1041.75; },
             col({"CANTIDAD"})},
            {"the remito's type", Clase::Codigo, "PH", [](Corrida& c) { c.e.remitoTipo = "PJ"; },
             col({"REMITOTIPO"})},
            {"the remito's code", Clase::Codigo, "RP", [](Corrida& c) { c.e.remitoCodigo = "DN"; },
             col({"REMITOCODIGO"})},
            {"the remito's letter", Clase::Codigo, "R", [](Corrida& c) { c.e.remitoLetra = "S"; },
             col({"REMITOLETRA"})},
            {"the remito's branch", Clase::Codigo, "4", [](Corrida& c) { c.e.remitoSucursal = 11; },
             col({"REMITOSUCURSAL"})},
            {"the remito's number", Clase::Codigo, "55", [](Corrida& c) { c.e.remitoNumero = 56; },
             col({"REMITONUMERO"})},
            {"the remito's line", Clase::Codigo, "5", [](Corrida& c) { c.e.remitoRenglon = 13; },
             col({"REMITORENGLON"})},
            {"the remito's date", Clase::Fecha, "2024-03-06", [](Corrida& c) { c.e.fechaRemito = marzo(7); },
             col({"FECHAREMITO", "DIF_REMITO_PEDIDO", "DIF_PREVISTO_REMITO", "COEFICIENTE"})},
            // The account and the article filter the remitos; the work row does not keep them.
            {"the account's UEN", Clase::Codigo, "6", [](Corrida& c) { c.e.uenCuenta = 14; }, {}},
            {"the account", Clase::Codigo, "300", [](Corrida& c) { c.e.cuenta = 301; }, {}},
            {"the article's group", Clase::Codigo, "AG", [](Corrida& c) { c.e.rubro = "AH"; }, {}},
            {"the article", Clase::Codigo, "12", [](Corrida& c) { c.e.articulo = 15; }, {}},
            // The workstation's rows are its subsystem's and computer's.
            {"the subsystem", Clase::Texto, "Ventas", [](Corrida& c) { c.subsistema = "Granos"; },
             col({"LST_SUBSISTEMA"})},
            {"the computer", Clase::Texto, "PC-ANA", [](Corrida& c) { c.puesto = "PC-OTRA"; },
             col({"LST_NOMBREPC"})},
        },
        [&](const Corrida& c) -> db::Connection& {
            ana.reset();
            empresaNueva();
            pedido(c.e);
            remito(c.e);
            s().GLO_Subsistema = c.subsistema;
            s().GLO_NombrePC = c.puesto;
            if (!grain::GenerarListadoCoefCumplimientoEntregas(s(), "", "", 0, 0, 0,
                                                               db::DateTime::date(2024, 1, 1),
                                                               db::DateTime::date(2024, 12, 31), 0, 0, "", 0))
                throw std::runtime_error("the listing failed");
            return *admin;
        },
        // The order and remito lines are the fixture's own rows: the listing writes its work rows alone.
        {{}, {"PEDIDOSRENGLON", "REMITOSRENGLON"}});
    // The table tells which columns move; the dates themselves are the lines' days (the last copy saved,
    // the computer's, keeps the record's).
    db::RecordSet rs =
        admin->query("SELECT FECHAPEDIDO, FECHAPREVISTA, FECHAREMITO FROM LST_COEFCUMPLIMIENTOENTREGAS");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs[0].toDate().dateOnly(), marzo(1));
    EXPECT_EQ(rs[1].toDate().dateOnly(), marzo(11));
    EXPECT_EQ(rs[2].toDate().dateOnly(), marzo(6));
}

// A number names an order's line under an order's code ("NV", "NP"), a remito's line under a remito's
// ("RP", "DN", "PP"); under any other code it names nothing and every line is listed.
TEST_P(MapeoCumplimientoEntregas, TheCodeSaysWhetherTheNumberNamesAnOrderOrARemito) {
    const std::vector<std::string> codigos{"NV", "NP", "RP", "DN", "PP", "FA"};
    // One order and one remito of each code, each of its own number.
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        Entrega e;
        e.pedidoCodigo = e.remitoCodigo = codigos[i];
        e.remitoTipo = "PG";
        e.pedidoNumero = static_cast<std::int32_t>(10 + i);
        e.remitoNumero = static_cast<std::int32_t>(20 + i);
        pedido(e);
        remito(e);
    }
    struct Caso {
        const char* codigo;
        std::int32_t numero, renglon;
        std::vector<std::int32_t> remitos;
    };
    const std::vector<std::int32_t> todos{20, 21, 22, 23, 24, 25};
    for (const Caso& c :
         {Caso{"NV", 10, 3, {20}}, Caso{"NP", 11, 3, {21}}, Caso{"RP", 22, 5, {22}}, Caso{"DN", 23, 5, {23}},
          Caso{"PP", 24, 5, {24}}, Caso{"FA", 25, 5, todos}, Caso{"NV", 10, 4, {}}, Caso{"RP", 22, 6, {}}}) {
        SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.numero) + " line " +
                     std::to_string(c.renglon));
        const Entrega e;
        const bool pedidoDe = c.codigo[0] == 'N';
        ASSERT_TRUE(grain::GenerarListadoCoefCumplimientoEntregas(
            s(), c.codigo, pedidoDe ? e.pedidoLetra : e.remitoLetra,
            pedidoDe ? e.pedidoSucursal : e.remitoSucursal, c.numero, static_cast<i16>(c.renglon), marzo(1),
            marzo(1), 0, 0, "", 0));
        std::vector<std::int32_t> leidos;
        for (db::RecordSet rs =
                 admin->query("SELECT REMITONUMERO FROM LST_COEFCUMPLIMIENTOENTREGAS ORDER BY REMITONUMERO");
             !rs.eof(); rs.moveNext())
            leidos.push_back(rs[0].toInt32());
        EXPECT_EQ(leidos, c.remitos);
    }
}

// The listing by dates, account and article: remito lines of order NV X 2-7 line 3 dated 10/03 to
// 20/03/2024 of account 6-300 and article AG 12, each line its own remito number, dated 15/03 unless
// its name says otherwise; and by an order's or a remito's key.
TEST_P(MapeoCumplimientoEntregas, EachBoundOfTheListingsFilterMovesTheRemitoLinesAtIt) {
    struct Filtro {
        std::string codigo, letra;
        i16 sucursal = 0;
        std::int32_t numero = 0;
        i16 renglon = 0;
        db::DateTime desde = marzo(10), hasta = marzo(20);
        i16 uenCuenta = 6;
        std::int32_t cuenta = 300;
        std::string rubro = "AG";
        std::int32_t articulo = 12;
    };
    Entrega base;
    base.remitoTipo = "PG";  // a remito is named by its key among the own remitos "PG"
    base.fechaRemito = marzo(15);
    pedido(base);
    std::int32_t numero = 100;
    std::map<std::int32_t, std::string> nombres;
    const auto linea = [&](const std::string& nombre, auto cambio) {
        Entrega e = base;
        e.remitoNumero = ++numero;
        cambio(e);
        nombres[e.remitoNumero] = nombre;
        remito(e);
    };
    const auto igual = [](Entrega&) {};
    linea("inside", igual);
    for (int d : {9, 10, 20, 21})
        linea("dated " + std::to_string(d) + "/03", [d](Entrega& e) { e.fechaRemito = marzo(d); });
    linea("account UEN 7", [](Entrega& e) { e.uenCuenta = 7; });
    linea("account 301", [](Entrega& e) { e.cuenta = 301; });
    linea("group AH", [](Entrega& e) { e.rubro = "AH"; });
    linea("article 13", [](Entrega& e) { e.articulo = 13; });
    const std::vector<std::string> todas{"inside",      "dated 9/03",  "dated 10/03",
                                         "dated 20/03", "dated 21/03", "account UEN 7",
                                         "account 301", "group AH",    "article 13"};
    const auto leer = [&](const Filtro& f) {
        EXPECT_TRUE(grain::GenerarListadoCoefCumplimientoEntregas(
            s(), f.codigo, f.letra, f.sucursal, f.numero, f.renglon, f.desde, f.hasta, f.uenCuenta, f.cuenta,
            f.rubro, f.articulo));
        std::vector<std::string> r;
        for (db::RecordSet rs = admin->query("SELECT REMITONUMERO FROM LST_COEFCUMPLIMIENTOENTREGAS");
             !rs.eof(); rs.moveNext())
            r.push_back(nombres[rs[0].toInt32()]);
        return r;
    };
    const auto quitar = [&](std::vector<std::string> de, const std::vector<std::string>& sin) {
        for (const std::string& n : sin) de.erase(std::remove(de.begin(), de.end(), n), de.end());
        return de;
    };
    prueba::VerificarLimites<Filtro>(
        Filtro{}, {"inside", "dated 10/03", "dated 20/03"},
        {
            {"the first date",
             Clase::Fecha,
             "2024-03-10",
             "a day later",
             [](Filtro& f) { f.desde = marzo(11); },
             {},
             {"dated 10/03"}},
            {"the first date",
             Clase::Fecha,
             "2024-03-10",
             "a day earlier",
             [](Filtro& f) { f.desde = marzo(9); },
             {"dated 9/03"},
             {}},
            {"the last date",
             Clase::Fecha,
             "2024-03-20",
             "a day earlier",
             [](Filtro& f) { f.hasta = marzo(19); },
             {},
             {"dated 20/03"}},
            {"the last date",
             Clase::Fecha,
             "2024-03-20",
             "a day later",
             [](Filtro& f) { f.hasta = marzo(21); },
             {"dated 21/03"},
             {}},
            // The account's UEN names the account with its code; 0 takes every account.
            {"the account's UEN",
             Clase::Codigo,
             "6",
             "another",
             [](Filtro& f) { f.uenCuenta = 7; },
             {"account UEN 7"},
             {"inside", "dated 10/03", "dated 20/03"}},
            {"the account's UEN",
             Clase::Codigo,
             "6",
             "none",
             [](Filtro& f) { f.uenCuenta = 0; },
             {"account UEN 7", "account 301"},
             {}},
            {"the account",
             Clase::Codigo,
             "300",
             "another",
             [](Filtro& f) { f.cuenta = 301; },
             {"account 301"},
             {"inside", "dated 10/03", "dated 20/03"}},
            // The group names the article with its number; an empty group takes every article.
            {"the article's group",
             Clase::Codigo,
             "AG",
             "another",
             [](Filtro& f) { f.rubro = "AH"; },
             {"group AH"},
             {"inside", "dated 10/03", "dated 20/03"}},
            {"the article's group",
             Clase::Codigo,
             "AG",
             "none",
             [](Filtro& f) { f.rubro = ""; },
             {"group AH", "article 13"},
             {}},
            {"the article",
             Clase::Codigo,
             "12",
             "another",
             [](Filtro& f) { f.articulo = 13; },
             {"article 13"},
             {"inside", "dated 10/03", "dated 20/03"}},
            // With neither an account nor an article the group given filters nothing.
            {"the article",
             Clase::Codigo,
             "12",
             "none, with no account",
             [](Filtro& f) {
                 f.articulo = 0;
                 f.uenCuenta = 0;
             },
             {"account UEN 7", "account 301", "group AH", "article 13"},
             {}},
            // A number names one order line (or one remito line) whatever the dates, account and article.
            {"the order's number",
             Clase::Codigo,
             "0",
             "the order's line",
             [](Filtro& f) {
                 f.codigo = "NV";
                 f.letra = "X";
                 f.sucursal = 2;
                 f.numero = 7;
                 f.renglon = 3;
             },
             quitar(todas, {"inside", "dated 10/03", "dated 20/03"}),
             {}},
            {"the order's number",
             Clase::Codigo,
             "0",
             "a remito's line",
             [](Filtro& f) {
                 f.codigo = "RP";
                 f.letra = "R";
                 f.sucursal = 4;
                 f.numero = 101;
                 f.renglon = 5;
             },
             {},
             {"dated 10/03", "dated 20/03"}},
        },
        leer);
}

}  // namespace
