// Each field of a receipt's deletion traced to the columns it changes, on both engines (MapeoGrabacion.h):
// the stored receipt 1-10 of the deletion tests, deleted from the records the form reads once before the
// deletion, its entry deleted by the journal engine among entries of its own; once per field the
// deletion changes that field alone. A deletion whose key finds no live receipt (none there, or one
// another station deleted first) is refused before anything is written.
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/receipt/BajaRecibo.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using prueba::Clase;
using treasury::receipt::ReciboABorrar;

// The refusal a deletion met, by its step and its message; "" when it went through.
std::string Rechazo(const std::function<bool()>& borrar) {
    try {
        if (!borrar()) return "nothing deleted";
    } catch (const treasury::receipt::FallaPasoRecibo& f) {
        try {
            if (f.error) std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            return f.paso + ": " + e.what();
        }
        return f.paso;
    }
    return "";
}

class MapeoBajaRecibo : public bajarecibotest::BajaRecibo {
  protected:
    // The entries the loaded header may name: the receipt's 2-1, the same number of branch 3 and the
    // next one of branch 2.
    void asientos() {
        for (const auto& [sucursal, numero] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{3, 1}})
            prueba::fila(*admin, "IECTBASIENTO",
                         {{"ASE_SUCURSAL", std::int16_t(sucursal)},
                          {"ASE_NUMEROASIENTOINT", std::int32_t(numero)},
                          {"ASE_FECHA", db::DateTime::date(2024, 12, 2)},
                          {"ASE_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
    }
    // The deletion's records, its entry left to the journal engine.
    ReciboABorrar registro() {
        ReciboABorrar r = recibo();
        r.BajaLogicaAsiento = nullptr;
        return r;
    }
    db::Connection& borrar(const ReciboABorrar& r) {
        empresaNueva();
        asientos();
        std::uint8_t e = 0;
        const std::string rechazo = Rechazo([&] { return treasury::receipt::BorrarRecibo(s(), r, e); });
        if (!rechazo.empty()) throw std::runtime_error(rechazo);
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoBajaRecibo);

TEST_P(MapeoBajaRecibo, EachFieldOfADeletionFeedsItsColumns) {
    const std::vector<std::string> auditoria = {"AUDITORIA.AUD_INFORMACION"};
    const std::vector<std::string> asiento = {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION",
                                              "IECTBASIENTO.TRA_SUCURSAL"};
    // A movement no longer named stays where the deletion took it before.
    const std::vector<std::string> queda = {"IECTASCTES.*"};
    const auto propio = [](ReciboABorrar& r) -> treasury::receipt::MovimientoPropioABorrar& {
        return *r.movimientoPropio;
    };
    const auto nota = [](ReciboABorrar& r) -> treasury::receipt::LineaDCABorrar& { return r.lineasDC[0]; };
    const auto cheque = [](ReciboABorrar& r) -> treasury::receipt::ValorABorrar& { return r.valores[0]; };
    prueba::VerificarMapeo<ReciboABorrar>(
        registro(),
        {
            // The receipt's number names its own movement and the audit row: 78 takes the other
            // receipt's movement instead.
            {"the receipt's number",
             Clase::Codigo,
             "77",
             [](ReciboABorrar& r) { r.recibo = 78; },
             {"IECTASCTES.DEU_NUMEROCBANTE", "AUDITORIA.AUD_INFORMACION"}},
            // Its date dates the D/C note's and its own movement's keys: another day finds neither.
            {"the receipt's date", Clase::Fecha, "2024-12-02",
             [](ReciboABorrar& r) { r.fecha = "03/12/2024"; }, queda},
            {"the audit's voucher type", Clase::Codigo, "RC",
             [](ReciboABorrar& r) { r.auditoria.tipo = db::Value("RD"); }, auditoria},
            {"the audit's voucher code", Clase::Codigo, "CL",
             [](ReciboABorrar& r) { r.auditoria.codigo = db::Value("CM"); }, auditoria},
            // The manual number follows the audit text, both its parts, once either is given.
            {"the audit's manual point of sale",
             Clase::Codigo,
             "0",
             [](ReciboABorrar& r) { r.auditoria.puntoVentaManual = 4; },
             auditoria,
             {{"AUDITORIA.AUD_INFORMACION", "RC.CL-C:10-R:77(4-0)"}}},
            {"the audit's manual number",
             Clase::Codigo,
             "0 (manual)",
             [](ReciboABorrar& r) { r.auditoria.numeroManual = 4001; },
             auditoria,
             {{"AUDITORIA.AUD_INFORMACION", "RC.CL-C:10-R:77(0-4001)"}}},
            // The D/C line: another number takes the other receipt's note; another account, code or side
            // finds none.
            {"the D/C line's number",
             Clase::Codigo,
             "41",
             [=](ReciboABorrar& r) { nota(r).numero = "42"; },
             {"IECTASCTES.DEU_NUMEROCBANTE"}},
            {"the D/C line's account", Clase::Codigo, "01500",
             [=](ReciboABorrar& r) { nota(r).cuenta = "01501"; }, queda},
            {"the D/C line's code", Clase::Codigo, "NDDEB",
             [=](ReciboABorrar& r) { nota(r).codigoDC = "NDDEC"; }, queda},
            {"the D/C line's side", Clase::Opcion, "D", [=](ReciboABorrar& r) { nota(r).debeHaber = "H"; },
             queda},
            // Neither is part of the movement's key.
            {"the D/C line's entity type",
             Clase::Opcion,
             "1",
             [=](ReciboABorrar& r) { nota(r).tipoEntidad = 2; },
             {}},
            {"the D/C line's current-account code",
             Clase::Opcion,
             "1 (D/C)",
             [=](ReciboABorrar& r) { nota(r).codigoCtaCte = 3; },
             {}},
            // The own movement's key as the boxes and the code row give it.
            {"the own movement's UEN", Clase::Codigo, "1 (own)",
             [=](ReciboABorrar& r) { propio(r).uenCuenta = "2"; }, queda},
            {"the own movement's account", Clase::Codigo, "500",
             [=](ReciboABorrar& r) { propio(r).codigoCuenta = "501"; }, queda},
            {"the own movement's type", Clase::Codigo, "RC (own)",
             [=](ReciboABorrar& r) { propio(r).tipo = "RD"; }, queda},
            {"the own movement's code", Clase::Codigo, "CL (own)",
             [=](ReciboABorrar& r) { propio(r).codigo = "CM"; }, queda},
            {"the own movement's current-account code",
             Clase::Codigo,
             "0 (own)",
             [=](ReciboABorrar& r) { propio(r).codigoCtaCte = "4"; },
             {}},
            // A code that posts by total values writes no own movement: none is taken away.
            {"the own movement", Clase::Opcion, "written",
             [](ReciboABorrar& r) { r.movimientoPropio.reset(); }, queda},
            // A cheque the receipt did not bring in (an own one) is not its to remove.
            {"the cheque's origin",
             Clase::Opcion,
             "0",
             [=](ReciboABorrar& r) { cheque(r).origen = 1; },
             {"IEDOCUMENTOS.*"}},
            {"the cheque's class",
             Clase::Opcion,
             "2 (cheque)",
             [=](ReciboABorrar& r) { cheque(r).clase = 1; },
             {"IEDOCUMENTOS.*"}},
            // The entry the loaded header named: the mark moves to the other one.
            {"the entry's branch", Clase::Codigo, "2", [](ReciboABorrar& r) { r.sucursalAsiento = 3; },
             asiento},
            {"the entry", Clase::Codigo, "1", [](ReciboABorrar& r) { r.asiento = 2; }, asiento},
        },
        [&](const ReciboABorrar& r) -> db::Connection& { return borrar(r); });
}

// A key that finds no live receipt is no receipt: the deletion is refused when it comes to the header,
// naming the carátula, and nothing is written, not even the audit row.
TEST_P(MapeoBajaRecibo, ADeletionThatFindsNothingIsRefusedAndWritesNothing) {
    const struct {
        const char* caso;
        std::function<void(ReciboABorrar&)> cambiar;
        int borradoAntes;  // 1: the header marked; 2: the whole receipt deleted, its cheques with it
        const char* rechazo;
    } casos[] = {
        {"another branch", [](ReciboABorrar& r) { r.sucursal = 2; }, 0,
         "La carátula 10 de la sucursal 2 no existe."},
        {"another carátula", [](ReciboABorrar& r) { r.caratula = 11; }, 0,
         "La carátula 11 de la sucursal 1 no existe."},
        {"deleted already", [](ReciboABorrar&) {}, 1, "La carátula 10 de la sucursal 1 ya fue eliminada."},
        {"deleted by another station", [](ReciboABorrar&) {}, 2,
         "La carátula 10 de la sucursal 1 ya fue eliminada."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        empresaNueva();
        asientos();
        if (k.borradoAntes == 1)
            admin->execute("UPDATE IECARATULAS SET CAR_FECHABAJA = ?",
                           {db::Value(db::DateTime::date(2024, 11, 30))});
        std::uint8_t e = 0;
        if (k.borradoAntes == 2) {
            ASSERT_TRUE(treasury::receipt::BorrarRecibo(s(), registro(), e));
        }
        const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
        ReciboABorrar r = registro();
        k.cambiar(r);
        EXPECT_EQ(Rechazo([&] { return treasury::receipt::BorrarRecibo(s(), r, e); }),
                  std::string("IEMFRMRecibos_BorrarMaestro: ") + k.rechazo);
        EXPECT_EQ(prueba::mapeo::Lista(
                      prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
                  "");
    }
}

// Two stations deleting one receipt: the second waits for the first one's deletion and then finds the
// receipt deleted, so the debt's payment, the movements and the cheques are taken back once and one audit
// row is written.
TEST_P(MapeoBajaRecibo, TwoStationsDeletingOneReceiptDeleteItOnce) {
    asientos();
    auto luis = otraEstacionComo(s());
    data::Session& otra = **luis;
    otra.GLO_Usuario = "LUIS";
    std::string suya;
    // The other station starts once this one has marked the header and taken the debt's payment back,
    // before its commit.
    carreraEnPaso(
        s(), "Baja_RetencionesMensuales",
        [&] {
            std::uint8_t e = 0;
            suya = Rechazo([&] { return treasury::receipt::BorrarRecibo(otra, registro(), e); });
        },
        [&] {
            std::uint8_t e = 0;
            EXPECT_TRUE(treasury::receipt::BorrarRecibo(s(), registro(), e));
        });
    EXPECT_EQ(suya, "IEMFRMRecibos_BorrarMaestro: La carátula 10 de la sucursal 1 ya fue eliminada.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION LIKE 'RC.CL-C:10%'"), 1);
    EXPECT_EQ(
        admin->scalar("SELECT DEU_IMPORTEPAGADO FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 100").toDoubleOr(-1),
        30.0)
        << "the debt is given back this receipt's payment once";
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 2 AND ASE_NUMEROASIENTOINT = 1 AND "
               "ASE_FECHABAJA <> ?",
               {db::Value(db::DateTime::date(1900, 1, 1))}),
        1);
}

}  // namespace
