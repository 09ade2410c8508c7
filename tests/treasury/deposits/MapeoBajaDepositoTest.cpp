// Each field of a bank deposit's deletion traced to the columns it changes, on both engines
// (MapeoGrabacion.h): deposit 1234 (slip "0001", entry 71, cash and the cheques 7-00000101 and
// 7-00000102) saved by the posting beside a twin of every key it is found by: deposit 1235 (slip "0002",
// entry 72, the cheques 7-00000103 and 8-00000101), carátula 1234 of branch 2 with a bank movement of its
// own and entry 71 of branch 2. The deletion is made once,
// then once per field with that field changed alone. A key that finds no live deposit, or a cheque no
// longer deposited by it, is refused before anything is written.
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/deposits/Grabaciones.h"
#include "treasury/library/ListadoCaratula.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace depositostest;
using prueba::Clase;
using treasury::deposits::DepositoABorrar;
using treasury::deposits::DepositoAGrabar;

// The refusal a deletion met, by its step and its message; "" when it went through.
std::string Rechazo(const std::function<bool()>& borrar) {
    try {
        if (!borrar()) return "nothing deleted";
    } catch (const treasury::deposits::FallaPasoDeposito& f) {
        try {
            if (f.error) std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            return f.paso + ": " + e.what();
        }
        return f.paso;
    }
    return "";
}

class MapeoBajaDeposito : public GrabacionDepositos {
  protected:
    void grabar(const DepositoAGrabar& d) {
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        if (treasury::deposits::GrabarDeposito(s(), d, n, estado) != treasury::deposits::FinDeposito::Grabado)
            throw std::runtime_error(std::string("deposit ") + d.boletaTexto + " not saved");
    }
    // A fresh company holding the deposit and its twins.
    void guardados() {
        empresaNueva();
        admin->execute(
            "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_CLASEDOC, "
            "DOC_ORIGENDOC, "
            "DOC_ESTADODOC, DOC_ING_SUCURSAL, DOC_ING_CARATULA) VALUES (2, '7', '00000103', 0, 0, 1, 1, 41), "
            "(2, '8', '00000101', 1, 0, 1, 1, 41)");
        grabar(deposito("0001", {{"7", "00000101"}, {"7", "00000102"}}));
        grabar(deposito("0002", {{"7", "00000103"}, {"8", "00000101"}}));
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{2}},
                      {"CAR_CARATULA", std::int32_t{1234}},
                      {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2025, 1, 24)},
                      {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
        prueba::fila(*admin, "IEBANCOSCTACTE",
                     {{"DEU_CODIGOBANCO", std::int16_t{11}},
                      {"DEU_CODIGOCTACTE", "CC-2"},
                      {"DEU_FECHAMOVIMIENTO", db::DateTime::date(2025, 1, 24)},
                      {"DEU_TIPOCONCTACTE", "MB"},
                      {"DEU_CONCEPTOCTACTE", "BD"},
                      {"DEU_CLAVEMOVIMIENTO", "0009"},
                      {"DEU_DIVISMOVIMIENTO", "1"},
                      {"DEU_IMPORTEMONEDA", *db::Currency::parse("2300.35")},
                      {"DEU_CAR_SUCURSAL", std::int16_t{2}},
                      {"DEU_CAR_CARATULA", std::int32_t{1234}}});
        prueba::fila(*admin, "IECTBASIENTO",
                     {{"ASE_SUCURSAL", std::int16_t{2}},
                      {"ASE_NUMEROASIENTOINT", std::int32_t{71}},
                      {"ASE_FECHA", db::DateTime::date(2025, 1, 25)},
                      {"ASE_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
    }
    // The deletion of 1234 as the form gives it, its entry left to the journal engine.
    DepositoABorrar registro() {
        DepositoABorrar d;
        d.sucursal = 1;
        d.caratula = 1234;
        d.sucursalAsiento = 1;
        d.asiento = 71;
        d.boleta = {11, "CC-2", db::DateTime::date(2025, 1, 31), "MB", "BD", "0001"};
        d.valores = {{"1", "", ""}, {"2", "7", "00000101"}, {"2", "7", "00000102"}};
        return d;
    }
    db::Connection& borrar(const DepositoABorrar& d) {
        guardados();
        std::uint8_t e = 0;
        const std::string rechazo = Rechazo([&] { return treasury::deposits::BorrarDeposito(s(), d, e); });
        if (!rechazo.empty()) throw std::runtime_error(rechazo);
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoBajaDeposito);

TEST_P(MapeoBajaDeposito, EachFieldOfADeletionFeedsItsColumns) {
    const std::vector<std::string> auditoria = {"AUDITORIA.AUD_INFORMACION"};
    const std::vector<std::string> asiento = {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION",
                                              "IECTBASIENTO.TRA_SUCURSAL"};
    // A cheque left out stays deposited: its row keeps the state, the leaving and the deposit's key.
    const std::vector<std::string> cheque = {"IEDOCUMENTOS.DOC_ESTADODOC", "IEDOCUMENTOS.DOC_SAL_CARATULA",
                                             "IEDOCUMENTOS.DOC_SAL_FECHA", "IEDOCUMENTOS.DOC_SAL_NROLINEA",
                                             "IEDOCUMENTOS.DOC_SAL_SUCURSAL"};
    // Within the branch the station's mark on the entry is the same whichever entry takes it.
    const std::vector<std::string> marca = {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION"};
    prueba::VerificarMapeo<DepositoABorrar>(
        registro(),
        {
            {"the audit's voucher type", Clase::Codigo, "MB",
             [](DepositoABorrar& d) { d.boleta.tipo = "MC"; }, auditoria},
            {"the audit's voucher code", Clase::Codigo, "BD",
             [](DepositoABorrar& d) { d.boleta.codigo = "BE"; }, auditoria},
            {"the audit's slip",
             Clase::Codigo,
             "0001",
             [](DepositoABorrar& d) { d.boleta.boleta = "0003"; },
             auditoria,
             {{"AUDITORIA.AUD_INFORMACION", "MB.BD-C:1234-B:0003"}}},
            // The bank, the account and the date of the slip find the deposit only when it is saved;
            // the deletion goes by the carátula.
            {"the slip's bank", Clase::Codigo, "11", [](DepositoABorrar& d) { d.boleta.banco = 12; }, {}},
            {"the slip's account",
             Clase::Codigo,
             "CC-2",
             [](DepositoABorrar& d) { d.boleta.cuenta = "CC-3"; },
             {}},
            {"the slip's date",
             Clase::Fecha,
             "2025-01-31",
             [](DepositoABorrar& d) { d.boleta.fecha = db::DateTime::date(2025, 2, 3); },
             {}},
            // Cash goes back to no desk: a cash row's issuer and number are never looked at.
            {"the cash row's issuer",
             Clase::Codigo,
             "(cash) none",
             [](DepositoABorrar& d) { d.valores[0].emisor = "8"; },
             {}},
            // Class 0 is no class of value: passed over as cash is.
            {"the cash row's class",
             Clase::Opcion,
             "1 (cash)",
             [](DepositoABorrar& d) { d.valores[0].clase = "0"; },
             {}},
            // A row of another class than a cheque or coupon (cash) leaves its cheque deposited.
            {"the first cheque's class", Clase::Opcion, "2",
             [](DepositoABorrar& d) { d.valores[1].clase = "1"; }, cheque},
            {"the second cheque's class", Clase::Opcion, "2 (second)",
             [](DepositoABorrar& d) { d.valores[2].clase = "1"; }, cheque},
            // A row the grid no longer has: its cheque stays deposited.
            {"the rows", Clase::Opcion, "three", [](DepositoABorrar& d) { d.valores.pop_back(); }, cheque},
            // The entry the header named: the mark moves to the twin, of the other branch or the other
            // deposit; none named deletes none.
            {"the entry's branch", Clase::Codigo, "1 (entry)",
             [](DepositoABorrar& d) { d.sucursalAsiento = 2; }, asiento},
            {"the entry", Clase::Codigo, "71", [](DepositoABorrar& d) { d.asiento = 72; }, marca},
            {"the entry named", Clase::Opcion, "71 (named)", [](DepositoABorrar& d) { d.asiento = 0; },
             marca},
            // The journal engine takes an entry it does not hold as gone already: the deposit is
            // deleted all the same, and no entry is marked.
            {"the entry held", Clase::Opcion, "71 (held)", [](DepositoABorrar& d) { d.asiento = 73; }, marca},
        },
        [&](const DepositoABorrar& d) -> db::Connection& { return borrar(d); });
}

// A key that finds no live deposit, or a row that names a cheque the deposit no longer holds, is refused
// naming its step, and nothing is written, not even the audit row.
TEST_P(MapeoBajaDeposito, ADeletionThatFindsNothingIsRefusedAndWritesNothing) {
    const struct {
        const char* caso;
        std::function<void(DepositoABorrar&)> cambiar;
        bool borradoAntes;
        const char* rechazo;
    } casos[] = {
        // The other branch's carátula 1234 is marked and its movement removed, but this deposit's
        // cheques are not its own.
        {"another branch", [](DepositoABorrar& d) { d.sucursal = 2; }, false,
         "IEMFRMDepositosBan_BajaDocumentos: El Cheque/Cupon 7-00000101 ya no está depositado por este "
         "depósito (estado 2): no se puede eliminar el depósito."},
        {"a branch without it", [](DepositoABorrar& d) { d.sucursal = 3; }, false,
         "IEMFRMDepositosBan_BajaMaestro: La carátula 1234 de la sucursal 3 no existe."},
        {"a carátula that is none", [](DepositoABorrar& d) { d.caratula = 1236; }, false,
         "IEMFRMDepositosBan_BajaMaestro: La carátula 1236 de la sucursal 1 no existe."},
        {"deleted already", [](DepositoABorrar&) {}, true,
         "IEMFRMDepositosBan_BajaMaestro: La carátula 1234 de la sucursal 1 ya fue eliminada."},
        // The twin's carátula with this deposit's cheques: they are not deposited by it.
        {"the other deposit's carátula", [](DepositoABorrar& d) { d.caratula = 1235; }, false,
         "IEMFRMDepositosBan_BajaDocumentos: El Cheque/Cupon 7-00000101 ya no está depositado por este "
         "depósito (estado 2): no se puede eliminar el depósito."},
        {"a cheque of the other deposit's issuer", [](DepositoABorrar& d) { d.valores[1].emisor = "8"; },
         false,
         "IEMFRMDepositosBan_BajaDocumentos: El Cheque/Cupon 8-00000101 ya no está depositado por este "
         "depósito (estado 2): no se puede eliminar el depósito."},
        {"a cheque of the other deposit's number",
         [](DepositoABorrar& d) { d.valores[1].numero = "00000103"; }, false,
         "IEMFRMDepositosBan_BajaDocumentos: El Cheque/Cupon 7-00000103 ya no está depositado por este "
         "depósito (estado 2): no se puede eliminar el depósito."},
        {"a cheque never registered", [](DepositoABorrar& d) { d.valores[2].numero = "00000109"; }, false,
         "IEMFRMDepositosBan_BajaDocumentos: El Cheque/Cupon 7-00000109 no está registrado: no se puede "
         "eliminar el depósito."},
        {"a class beyond a byte", [](DepositoABorrar& d) { d.valores[2].clase = "256"; }, false,
         "IEMFRMDepositosBan_BajaDocumentos: La clase de valor de la fila 3 no es un número."},
        {"a class that is no number", [](DepositoABorrar& d) { d.valores[2].clase = "Cheque"; }, false,
         "IEMFRMDepositosBan_BajaDocumentos: La clase de valor de la fila 3 no es un número."},
        {"the cash row read as a cheque", [](DepositoABorrar& d) { d.valores[0].clase = "2"; }, false,
         "IEMFRMDepositosBan_BajaDocumentos: El Cheque/Cupon - no está registrado: no se puede eliminar el "
         "depósito."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        guardados();
        if (k.borradoAntes) {
            std::uint8_t e = 0;
            ASSERT_TRUE(treasury::deposits::BorrarDeposito(s(), registro(), e));
        }
        const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
        DepositoABorrar d = registro();
        k.cambiar(d);
        std::uint8_t e = 0;
        EXPECT_EQ(Rechazo([&] { return treasury::deposits::BorrarDeposito(s(), d, e); }), k.rechazo);
        EXPECT_EQ(e, 0);
        EXPECT_EQ(prueba::mapeo::Lista(
                      prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
                  "");
    }
}

// The deletion takes only what is this deposit's: every twin of its keys stays as it was.
TEST_P(MapeoBajaDeposito, TheDeletionLeavesEveryTwin) {
    guardados();
    // The station's UEN apart from the process's: the cheques given back name the station's.
    s().GLO_CodigoUEN = 4;
    std::uint8_t e = 0;
    ASSERT_EQ(Rechazo([&] { return treasury::deposits::BorrarDeposito(s(), registro(), e); }), "");
    // A live header or entry is dated deleted on the empty date.
    const db::Params vacia = {db::Value(db::DateTime::date(1900, 1, 1))};
    const struct {
        const char* que;
        const char* sql;
        db::Params p;
        int cuantos;
    } casos[] = {
        {"one header deleted", "SELECT COUNT(*) FROM IECARATULAS WHERE CAR_FECHABAJA <> ?", vacia, 1},
        {"it is 1234 of branch 1",
         "SELECT COUNT(*) FROM IECARATULAS WHERE CAR_FECHABAJA <> ? AND CAR_SUCURSAL = 1 AND "
         "CAR_CARATULA = 1234",
         vacia, 1},
        {"the deposit's movements gone",
         "SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_SUCURSAL = 1 AND DEU_CAR_CARATULA = 1234",
         {},
         0},
        {"the other deposit's movements kept",
         "SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = 1235",
         {},
         3},
        {"the other branch's movement kept",
         "SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_SUCURSAL = 2",
         {},
         1},
        {"the deposit's cheques in the desk",
         "SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ESTADODOC = 1 AND DOC_EMISOR = '7' AND "
         "DOC_NUMERODOC IN ('00000101', '00000102')",
         {},
         2},
        {"the cheques given back by this station's UEN",
         "SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ESTADODOC = 1 AND TRA_SUCURSAL = 4",
         {},
         2},
        {"the other deposit's cheques still deposited by it",
         "SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ESTADODOC = 2 AND DOC_SAL_CARATULA = 1235",
         {},
         2},
        {"one entry deleted", "SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_FECHABAJA <> ?", vacia, 1},
        {"it is 71 of branch 1",
         "SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_FECHABAJA <> ? AND ASE_SUCURSAL = 1 AND "
         "ASE_NUMEROASIENTOINT = 71",
         vacia, 1},
        {"one audit row of the deletion",
         "SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND AUD_INFORMACION = "
         "'MB.BD-C:1234-B:0001'",
         {},
         1},
    };
    for (const auto& k : casos) EXPECT_EQ(contar(k.sql, k.p), k.cuantos) << k.que;
}

// Two stations deleting one deposit: the second waits for the first one's deletion and then finds the
// carátula deleted, so the cheques go back to the desk once, the entry is deleted once and one audit row
// is written.
TEST_P(MapeoBajaDeposito, TwoStationsDeletingOneDepositDeleteItOnce) {
    guardados();
    prueba::Estacion luis(base->cs(), "LUIS", "PC-LUIS");
    data::Session& otra = *luis.s;
    otra.GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    otra.GLO_Subsistema = s().GLO_Subsistema;
    otra.GLO_UenProceso = s().GLO_UenProceso;
    otra.GLO_FechaResto = s().GLO_FechaResto;
    otra.GLO_CodigoUEN = s().GLO_CodigoUEN;
    otra.GLO_Usuario = "LUIS";
    std::optional<prueba::EstacionEnHilo> estacion;
    std::string suya;
    // The other station starts once this one has marked the header, removed the bank movements and
    // given the cheques back, as it comes to the entry, before its commit.
    prueba::CatalogoConPaso catalogo("Baja_Logica_Asientos", [&](db::ProcedureCall&) {
        otraEstacionDentro(estacion, [&] {
            std::uint8_t e = 0;
            suya = Rechazo([&] { return treasury::deposits::BorrarDeposito(otra, registro(), e); });
        });
    });
    s().Catalogo = catalogo.get();
    std::uint8_t e = 0;
    EXPECT_TRUE(treasury::deposits::BorrarDeposito(s(), registro(), e));
    s().Catalogo = &db::Catalogue::global();
    if (estacion) estacion->terminar();
    EXPECT_EQ(suya, "IEMFRMDepositosBan_BajaMaestro: La carátula 1234 de la sucursal 1 ya fue eliminada.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ESTADODOC = 1"), 2)
        << "the deposit's two cheques back in the desk, the twin's still deposited";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = 1235"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_FECHABAJA <> ?",
                     {db::Value(db::DateTime::date(1900, 1, 1))}),
              1);
}

}  // namespace
