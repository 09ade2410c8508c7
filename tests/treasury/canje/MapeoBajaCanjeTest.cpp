// Each field of a canje's deletion traced to the columns it changes, on both engines (MapeoGrabacion.h):
// a stored canje of branch 5 with its own movement, a D/C note's movement with its tax detail, a bank
// movement, a register row of its withholding, the documents it brought in and gave out and its entry,
// deleted from the records the form reads once before the deletion; once per field the deletion (or,
// for its key, the stored canje under it) changes that field alone. A deletion whose key finds no live
// canje (none there, another branch's, or one another station deleted first) is refused before anything
// is written.
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/MapeoTesoreria.h"
#include "tests/treasury/canje/ValoresCanje.h"
#include "treasury/canje/posting/GrabarCanje.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace canjestest {
namespace {

namespace cj = treasury::canje;
using prueba::Clase;

// The stored canje's key and the deletion run over it.
struct Baja {
    std::int16_t sucursal = 5;
    std::int32_t caratula = 123;
    cj::CanjeABorrar registro;
};
using M = Baja;

// A document of the register: its class, issuer, number and state.
struct Documento {
    std::int16_t clase;
    const char* emisor;
    const char* numero;
    std::int16_t estado, origen;
};

class MapeoBajaCanje : public ValoresCanje {
  protected:
    void SetUp() override {
        ValoresCanje::SetUp();
        if (IsSkipped()) return;
        s().GLO_FechaResto = db::DateTime::date(2024, 12, 5);
    }

    void documento(const Documento& d, const prueba::Columnas& otras = {}) {
        prueba::fila(*admin, "IEDOCUMENTOS",
                     tesoreriatest::conColumnas({{"DOC_CLASEVALOR", d.clase},
                                                 {"DOC_EMISOR", d.emisor},
                                                 {"DOC_NUMERODOC", d.numero},
                                                 {"DOC_ORIGENDOC", d.origen},
                                                 {"DOC_ESTADODOC", d.estado}},
                                                otras));
    }
    // The document, and a twin of it by class, by issuer and by number, which a deletion that names
    // another value undoes instead.
    void conGemelos(Documento d, const char* emisor, const char* numero, const prueba::Columnas& otras = {}) {
        documento(d, otras);
        Documento porClase = d;
        porClase.clase = 10;
        documento(porClase, otras);
        Documento porEmisor = d;
        porEmisor.emisor = emisor;
        documento(porEmisor, otras);
        Documento porNumero = d;
        porNumero.numero = numero;
        documento(porNumero, otras);
    }

    // What the stored canje left under its key.
    void canjeGuardado(std::int16_t sucursal, std::int32_t numero) {
        // In place of the suite's canje 5-123, which names no entry.
        admin->execute("DELETE FROM IECARATULAS");
        caratula(sucursal, numero, {{"CAR_ASIENTOINGRESO", std::int32_t{51}}});
        // Its own movement on the account, born applied.
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                      {"DEU_CODIGOUEN", std::int16_t{1}},
                      {"DEU_CODIGOMAE", std::int32_t{1001}},
                      {"DEU_TIPOCONCTACTE", "CB"},
                      {"DEU_CONCEPTOCTACTE", "CJ"},
                      {"DEU_LETRACBANTE", "X"},
                      {"DEU_PUNTOVENTACBANTE", std::int32_t{sucursal}},
                      {"DEU_NUMEROCBANTE", numero},
                      {"DEU_FECHACBANTE", db::DateTime::date(2024, 12, 2)},
                      {"DEU_CUOTA", std::int16_t{1}},
                      {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 2)},
                      {"DEU_SUCURSAL", sucursal},
                      {"DEU_CARATULA", numero}});
        // The D/C note's movement and its tax detail, kept outside the carátula's key so that only the
        // line's own deletion can reach them.
        const prueba::Columnas nota = {{"TIPOENTIDAD", std::int16_t{1}},
                                       {"CODIGOUEN", std::int16_t{2}},
                                       {"CODIGOMAE", std::int32_t{1002}},
                                       {"TIPOCONCTACTE", "ND"},
                                       {"CONCEPTOCTACTE", "DC"},
                                       {"LETRACBANTE", "D"},
                                       {"PUNTOVENTACBANTE", std::int32_t{sucursal}},
                                       {"NUMEROCBANTE", std::int32_t{41}},
                                       {"FECHACBANTE", db::DateTime::date(2024, 12, 2)}};
        for (const auto& [tabla, prefijo] :
             {std::pair{"IECTASCTES", "DEU_"}, std::pair{"IECTASCTESIM", "DIM_"}}) {
            prueba::Columnas c;
            for (const auto& [columna, valor] : nota) c.emplace_back(prefijo + columna, valor);
            c.emplace_back(std::string(prefijo) + "CUOTA", db::Value(std::int16_t{1}));
            c.emplace_back(
                std::string(prefijo) + (prefijo == std::string("DEU_") ? "FECHADEUDA" : "IMPUESTO"),
                prefijo == std::string("DEU_") ? db::Value(db::DateTime::date(2024, 12, 20))
                                               : db::Value(std::int16_t{3}));
            prueba::fila(*admin, tabla, c);
        }
        prueba::fila(
            *admin, "IEBANCOSCTACTE",
            {{"DEU_CODIGOBANCO", std::int16_t{7}},
             {"DEU_CODIGOCTACTE", "123/1"},
             {"DEU_FECHAMOVIMIENTO", db::DateTime::date(2024, 12, 3)},
             {"DEU_TIPOCONCTACTE", "MB"},
             {"DEU_CONCEPTOCTACTE", "BDTER"},
             {"DEU_CLAVEMOVIMIENTO", "C:" + std::to_string(sucursal) + "-" + std::to_string(numero) + "-1"},
             {"DEU_DIVISMOVIMIENTO", "00001"},
             {"DEU_CAR_SUCURSAL", sucursal},
             {"DEU_CAR_CARATULA", numero}});
        prueba::fila(
            *admin, "IETIPOSENTRETEN",
            {{"PRR_SUCURSAL", sucursal}, {"PRR_IDCERTIFICADO", std::int32_t{311}}, {"PRR_CARATULA", numero}});
        // The entries the loaded header may name.
        for (const auto& [suc, asiento] : {std::pair{1, 51}, std::pair{1, 52}, std::pair{5, 51}})
            prueba::fila(*admin, "IECTBASIENTO",
                         {{"ASE_SUCURSAL", std::int16_t(suc)},
                          {"ASE_NUMEROASIENTOINT", std::int32_t{asiento}},
                          {"ASE_FECHA", db::DateTime::date(2024, 12, 2)},
                          {"ASE_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
        // A third party's cheque it brought into the portfolio, an own cheque it issued, a portfolio
        // cheque it gave out, each with its twins.
        conGemelos({2, "7", "9001", 1, 0}, "17", "9002");
        conGemelos({2, "8", "200", 5, 1}, "18", "201");
        conGemelos({2, "9", "9010", 5, 0}, "19", "9011",
                   {{"DOC_SAL_SUCURSAL", sucursal},
                    {"DOC_SAL_CARATULA", numero},
                    {"DOC_SAL_ENTREGADOA", "Transportes"},
                    {"DOC_SAL_FECHA", db::DateTime::date(2024, 12, 2)}});
    }

    db::Connection& borrar(const M& m) {
        empresaNueva();
        s().GLO_FechaResto = db::DateTime::date(2024, 12, 5);
        canjeGuardado(m.sucursal, m.caratula);
        cj::CanjeABorrar c = m.registro;
        std::uint8_t estado = 0;
        tesoreriatest::GrabarNombrandoPaso([&] { return cj::BorrarCanje(s(), c, estado); });
        return *admin;
    }

    // The deletion of the stored canje 5-123 as the form reads it.
    static cj::CanjeABorrar registro() {
        cj::CanjeABorrar c;
        c.sucursal = 5;
        c.caratula = 123;
        c.codigo = "CB-CJ";
        c.advertencia = "ADVERTENCIA REGULARIZACION";
        c.sucursalAsiento = 1;
        c.asiento = 51;
        c.ctaCte.sucursal = 5;
        c.ctaCte.caratula = 123;
        c.ctaCte.fecha = "02/12/2024";
        documents::LineaDCABorrar l;
        l.tipoEntidad = 1;
        l.cuenta = "021002";
        l.codigoDC = "NDDC";
        l.codigoCtaCte = 27;
        l.numero = "41";
        l.debeHaber = "D";
        c.ctaCte.lineasDC = {l};
        c.valoresIng = {{2, 0, 0, "7", "9001"}};
        c.valoresEgr = {{2, 1, 0, "8", "200"}, {2, 0, 1, "9", "9010"}};
        c.distribucion.Sucursal = c.distribucion.SucursalAuditoria = c.distribucion.PuntoVenta =
            c.distribucion.UenAsiento = 5;
        c.distribucion.IdComprobante = 123;
        return c;
    }
};
ORV_ON_BOTH_ENGINES(MapeoBajaCanje);

// The rows of a value of the deletion's records: the document it names is undone in a twin's place. A
// document removed leaves its twin, which differs from it in that field alone; a cheque given back to
// the portfolio leaves the other one given out (`devuelto`, the columns of that exit).
std::vector<prueba::CampoGrabado<M>> FilasValor(const std::string& que,
                                                std::function<cj::ValorCanjeABorrar&(M&)> v,
                                                const char* emisor, const char* otroEmisor,
                                                const char* numero, const char* otroNumero,
                                                const std::vector<std::string>& devuelto) {
    const auto columnas = [&](const char* columna) {
        return devuelto.empty() ? std::vector<std::string>{std::string("IEDOCUMENTOS.") + columna} : devuelto;
    };
    return {
        {que + "'s issuer", Clase::Codigo, emisor, [v, otroEmisor](M& m) { v(m).emisor = otroEmisor; },
         columnas("DOC_EMISOR")},
        {que + "'s number", Clase::Codigo, numero, [v, otroNumero](M& m) { v(m).numero = otroNumero; },
         columnas("DOC_NUMERODOC")},
        {que + "'s class", Clase::Opcion, "2", [v](M& m) { v(m).clase = 10; }, columnas("DOC_CLASEVALOR")},
    };
}

TEST_P(MapeoBajaCanje, EachFieldOfADeletionFeedsItsColumns) {
    const std::vector<std::string> auditoria = {"AUDITORIA.AUD_INFORMACION"};
    const std::vector<std::string> asiento = {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION",
                                              "IECTBASIENTO.TRA_SUCURSAL"};
    // A line that no longer names the note's movement leaves it and its tax detail.
    const std::vector<std::string> nota = {"IECTASCTES.*", "IECTASCTESIM.*"};
    const auto linea = [](M& m) -> documents::LineaDCABorrar& { return m.registro.ctaCte.lineasDC[0]; };
    const auto ingreso = [](M& m) -> cj::ValorCanjeABorrar& { return m.registro.valoresIng[0]; };
    const auto emitido = [](M& m) -> cj::ValorCanjeABorrar& { return m.registro.valoresEgr[0]; };
    const auto entregado = [](M& m) -> cj::ValorCanjeABorrar& { return m.registro.valoresEgr[1]; };
    // A cheque given back to the portfolio ("EN CARTERA", its exit cleared and the station's stamp).
    const std::vector<std::string> devuelto = {
        "IEDOCUMENTOS.DOC_ESTADODOC",      "IEDOCUMENTOS.DOC_SAL_SUCURSAL", "IEDOCUMENTOS.DOC_SAL_CARATULA",
        "IEDOCUMENTOS.DOC_SAL_ENTREGADOA", "IEDOCUMENTOS.DOC_SAL_FECHA",    "IEDOCUMENTOS.DOC_SAL_NROLINEA",
        "IEDOCUMENTOS.TRA_OPERACION",      "IEDOCUMENTOS.TRA_SUCURSAL"};
    std::vector<prueba::CampoGrabado<M>> tabla = {
        // The key: the stored canje is another one, and so is every row it keeps; what is left of it
        // after the deletion is its header, the audit row naming it and the exit of the twin cheques it
        // gave out.
        {"the canje's branch",
         Clase::Codigo,
         "5",
         [](M& m) { m.sucursal = m.registro.sucursal = m.registro.ctaCte.sucursal = 6; },
         {"IECARATULAS.CAR_SUCURSAL", "AUDITORIA.AUD_UEN", "IEDOCUMENTOS.DOC_SAL_SUCURSAL"}},
        {"the carátula",
         Clase::Codigo,
         "123",
         [](M& m) { m.caratula = m.registro.caratula = m.registro.ctaCte.caratula = 124; },
         {"IECARATULAS.CAR_CARATULA", "AUDITORIA.AUD_INFORMACION", "IEDOCUMENTOS.DOC_SAL_CARATULA"}},
        {"the voucher code",
         Clase::Texto,
         "CB-CJ",
         [](M& m) { m.registro.codigo = "CB-CK"; },
         auditoria,
         {{"AUDITORIA.AUD_INFORMACION", "CB-CK-C:123-ADVERTENCIA REGULARIZACION"},
          {"AUDITORIA.AUD_OPERACION", "B"}}},
        {"the partial regularisation's warning", Clase::Texto, "ADVERTENCIA REGULARIZACION",
         [](M& m) { m.registro.advertencia.clear(); }, auditoria},
        // The entry the loaded header named: the mark moves to the other one.
        {"the entry's branch", Clase::Codigo, "1", [](M& m) { m.registro.sucursalAsiento = 5; }, asiento},
        {"the entry", Clase::Codigo, "51", [](M& m) { m.registro.asiento = 52; }, asiento},
        // A canje of a branch that makes no entries names none: no entry is marked.
        {"the entry named", Clase::Opcion, "51 (named)", [](M& m) { m.registro.asiento = 0; }, asiento},
        // The current-account side's key alone: the carátula's own movement stays (and so does the
        // note's, whose point of sale is the branch).
        {"the current accounts' carátula",
         Clase::Codigo,
         "123 (current accounts)",
         [](M& m) { m.registro.ctaCte.caratula = 124; },
         {"IECTASCTES.*"}},
        {"the current accounts' date", Clase::Fecha, "2024-12-02",
         [](M& m) { m.registro.ctaCte.fecha = "03/12/2024"; }, nota},
        {"the D/C line's account", Clase::Codigo, "021002", [=](M& m) { linea(m).cuenta = "021003"; }, nota},
        {"the D/C line's code", Clase::Codigo, "NDDC", [=](M& m) { linea(m).codigoDC = "NDDX"; }, nota},
        {"the D/C line's number", Clase::Codigo, "41", [=](M& m) { linea(m).numero = "42"; }, nota},
        {"the D/C line's side", Clase::Opcion, "D", [=](M& m) { linea(m).debeHaber = "H"; }, nota},
        // Neither is part of the movement's key.
        {"the D/C line's entity type", Clase::Opcion, "1", [=](M& m) { linea(m).tipoEntidad = 2; }, {}},
        {"the D/C line's current-account code",
         Clase::Codigo,
         "27",
         [=](M& m) { linea(m).codigoCtaCte = 28; },
         {}},
        // A value the save did not move (found in the portfolio, or one the canje took from it) is left.
        {"the incoming cheque's origin",
         Clase::Opcion,
         "0",
         [=](M& m) { ingreso(m).origen = 1; },
         {"IEDOCUMENTOS.*"}},
        {"the incoming cheque's state",
         Clase::Opcion,
         "0 (incoming)",
         [=](M& m) { ingreso(m).estado = 1; },
         {"IEDOCUMENTOS.*"}},
        {"the own cheque's origin",
         Clase::Opcion,
         "1",
         [=](M& m) { emitido(m).origen = 0; },
         {"IEDOCUMENTOS.*"}},
        {"the portfolio cheque's state", Clase::Opcion, "1", [=](M& m) { entregado(m).estado = 0; },
         devuelto},
    };
    for (const auto& filas :
         {FilasValor("the incoming cheque", ingreso, "7", "17", "9001", "9002", {}),
          FilasValor("the own cheque", emitido, "8", "18", "200", "201", {}),
          FilasValor("the portfolio cheque", entregado, "9", "19", "9010", "9011", devuelto)})
        tabla.insert(tabla.end(), filas.begin(), filas.end());
    prueba::VerificarMapeo<M>(M{5, 123, registro()}, tabla,
                              [&](const M& m) -> db::Connection& { return borrar(m); });
}

// The refusal a deletion met, by its step and its message; "" when it went through.
std::string Rechazo(const std::function<bool()>& borrar) {
    try {
        if (!borrar()) return "nothing deleted";
    } catch (const documents::FallaPasoCaratula& f) {
        try {
            if (f.error) std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            return f.paso + ": " + e.what();
        }
        return f.paso;
    }
    return "";
}

// A key that finds no live canje is no canje: the deletion is refused at its first step, naming the
// carátula, and nothing is written, not even the audit row.
TEST_P(MapeoBajaCanje, ADeletionThatFindsNothingIsRefusedAndWritesNothing) {
    const struct {
        const char* caso;
        std::function<void(cj::CanjeABorrar&)> cambiar;
        bool borradaAntes;
        const char* rechazo;
    } casos[] = {
        {"another branch", [](cj::CanjeABorrar& c) { c.sucursal = c.ctaCte.sucursal = 6; }, false,
         "La carátula 123 de la sucursal 6 no existe."},
        {"another carátula", [](cj::CanjeABorrar& c) { c.caratula = c.ctaCte.caratula = 124; }, false,
         "La carátula 124 de la sucursal 5 no existe."},
        {"deleted already", [](cj::CanjeABorrar&) {}, true,
         "La carátula 123 de la sucursal 5 ya fue eliminada."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        empresaNueva();
        s().GLO_FechaResto = db::DateTime::date(2024, 12, 5);
        canjeGuardado(5, 123);
        if (k.borradaAntes)
            admin->execute("UPDATE IECARATULAS SET CAR_FECHABAJA = ? WHERE CAR_CARATULA = 123",
                           {db::Value(db::DateTime::date(2024, 12, 4))});
        const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
        cj::CanjeABorrar c = registro();
        k.cambiar(c);
        std::uint8_t estado = 0;
        EXPECT_EQ(Rechazo([&] { return cj::BorrarCanje(s(), c, estado); }),
                  std::string("IEMFRMCanjes_BorrarMaestro: ") + k.rechazo);
        EXPECT_EQ(prueba::mapeo::Lista(
                      prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
                  "");
    }
}

// Two stations deleting one canje: the second waits for the first one's deletion and then finds the canje
// deleted, so its movements, documents and entry are undone once and one "B" audit row is written.
TEST_P(MapeoBajaCanje, TwoStationsDeletingOneCanjeDeleteItOnce) {
    canjeGuardado(5, 123);
    auto luis = otraEstacionComo(s());
    data::Session& otra = **luis;
    std::string suya;
    // The other station starts once this one has marked the header and undone the documents, before
    // its commit.
    carreraEnPaso(
        s(), "Baja_RetencionesMensuales",
        [&] {
            cj::CanjeABorrar c = registro();
            std::uint8_t estado = 0;
            suya = Rechazo([&] { return cj::BorrarCanje(otra, c, estado); });
        },
        [&] {
            cj::CanjeABorrar c = registro();
            std::uint8_t estado = 0;
            EXPECT_TRUE(cj::BorrarCanje(s(), c, estado));
        });
    EXPECT_EQ(suya, "IEMFRMCanjes_BorrarMaestro: La carátula 123 de la sucursal 5 ya fue eliminada.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION LIKE 'CB-CJ-C:123%'"), 1);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 AND DOC_EMISOR IN ('7', '8') "
               "AND DOC_NUMERODOC IN ('9001', '200')"),
        0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_FECHABAJA = ?",
                     {db::Value(db::DateTime::date(2024, 12, 5))}),
              1);
}

}  // namespace
}  // namespace canjestest
