// The chequebook save's key and range traced to the chequebooks they reach, on both engines
// (LimitesLectura.h): a deletion (Baja_Fisica_Chequera) removes exactly the chequebook its bank, first
// and last number name, among stored ones one number or one bank apart; an addition (Alta_ChequeraFC)
// of bank 7's cheques 1001 to 1050, or an edit, is refused exactly by the chequebook of its bank and
// value class that one of its ends, moved past it, reaches. Each read starts from the same stored
// chequebooks.
#include "tests/support/LimitesLectura.h"
#include "tests/treasury/chequebooks/Chequeras.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/chequebooks/GrabarChequera.h"

#include <functional>
#include <string>
#include <utility>

namespace {

using prueba::Clase;
using treasury::DatosChequera;
using treasury::OperacionChequera;

class LimitesGrabacionChequera : public chequerastest::Chequeras {
  protected:
    // The stored chequebooks, as "bank first-last", put back before each save.
    void guardadas(const std::vector<std::tuple<std::int16_t, const char*, const char*, std::int32_t>>& cs) {
        guardadas_ = cs;
    }
    void reponer() {
        admin->execute("DELETE FROM IEBANCOSCHEQUERAS");
        admin->execute("DELETE FROM AUDITORIA");
        for (const auto& [banco, desde, hasta, formato] : guardadas_)
            chequera("555/0", desde, hasta, db::Value(formato), 0, banco);
    }
    std::set<std::string> nombres() {
        std::set<std::string> r;
        for (db::RecordSet rs = admin->query(
                 "SELECT BCQ_CODIGOBANCO, BCQ_DESDECHEQUE, BCQ_HASTACHEQUE FROM IEBANCOSCHEQUERAS");
             !rs.eof(); rs.moveNext())
            r.insert(rs[0].toText() + " " + rs[1].toText() + "-" + rs[2].toText());
        return r;
    }
    // The chequebooks a deletion removed.
    std::vector<std::string> borradas(const DatosChequera& d) {
        reponer();
        const std::set<std::string> antes = nombres();
        EXPECT_TRUE(treasury::GrabarChequera(s(), OperacionChequera::Baja, d, "\r\n"));
        const std::set<std::string> despues = nombres();
        std::vector<std::string> r;
        for (const std::string& n : antes)
            if (!despues.count(n)) r.push_back(n);
        return r;
    }
    // "saved", or the stored chequebook ("first-last") whose numbers the addition's refusal names.
    std::vector<std::string> choques(const DatosChequera& d, OperacionChequera operacion) {
        reponer();
        try {
            EXPECT_TRUE(treasury::GrabarChequera(s(), operacion, d, "\r\n"));
            return {"saved"};
        } catch (const treasury::RechazoChequera& e) {
            const std::string m = e.what();
            const std::size_t desde = m.find("Desde:"), hasta = m.find("-Hasta:");
            if (desde == std::string::npos || hasta == std::string::npos) return {m};
            return {"refused by " + m.substr(desde + 6, hasta - desde - 6) + "-" + m.substr(hasta + 7)};
        }
    }
    std::vector<std::tuple<std::int16_t, const char*, const char*, std::int32_t>> guardadas_;
};
ORV_ON_BOTH_ENGINES(LimitesGrabacionChequera);

using D = DatosChequera;

// An end (or the bank, or the value class) moved onto a stored chequebook: the save is refused by
// that chequebook ("first-last"), where the record as given is saved.
prueba::LimiteLeido<D> Choca(std::string limite, Clase clase, std::string valor, std::string como,
                             std::function<void(D&)> mover, const std::string& chequera) {
    return {std::move(limite),          clase,    std::move(valor), std::move(como), std::move(mover),
            {"refused by " + chequera}, {"saved"}};
}

TEST_P(LimitesGrabacionChequera, EachPartOfTheKeyOfADeletionRemovesTheChequebookItNames) {
    guardadas(
        {{7, "1001", "1050", 0}, {7, "1002", "1050", 0}, {7, "1001", "1049", 0}, {11, "1001", "1050", 0}});
    const D d{{7, "1001", "1050"}, {7, "1001", "1050"}, "555/0", "15/10/2024", 2, 0, 0};
    prueba::VerificarLimites<D>(
        d, {"7 1001-1050"},
        {
            {"the bank",
             Clase::Codigo,
             "7",
             "bank 11",
             [](D& x) { x.guardada.banco = 11; },
             {"11 1001-1050"},
             {"7 1001-1050"}},
            {"the first number",
             Clase::Codigo,
             "1001",
             "one up",
             [](D& x) { x.guardada.desde = "1002"; },
             {"7 1002-1050"},
             {"7 1001-1050"}},
            {"the last number",
             Clase::Codigo,
             "1050",
             "one down",
             [](D& x) { x.guardada.hasta = "1049"; },
             {"7 1001-1049"},
             {"7 1001-1050"}},
            // What the window shows as typed is not the stored key: it names nothing here.
            {"the typed chequebook",
             Clase::Texto,
             "7 1001-1050",
             "another",
             [](D& x) {
                 x.clave = {11, "1002", "1049"};
             },
             {},
             {}},
        },
        [&](const D& x) { return borradas(x); });
}

TEST_P(LimitesGrabacionChequera, EachEndOfAnAdditionIsRefusedByTheChequebookItReaches) {
    // Paper chequebooks of bank 7 on either side, bank 11's holding the new numbers (only a number
    // inside it meets it) and bank 7's electronic cheques within them (only the range holds them).
    guardadas(
        {{7, "951", "1000", 0}, {7, "1051", "1100", 0}, {11, "951", "1100", 0}, {7, "1010", "1020", 32767}});
    const D d{{7, "1001", "1050"}, {}, "555/0", "15/10/2024", 2, 0, 0};
    prueba::VerificarLimites<D>(
        d, {"saved"},
        {
            {"the first number",
             Clase::Codigo,
             "1001",
             "one up",
             [](D& x) { x.clave.desde = "1002"; },
             {},
             {}},
            Choca(
                "the first number", Clase::Codigo, "1001", "one down", [](D& x) { x.clave.desde = "1000"; },
                "951-1000"),
            {"the last number",
             Clase::Codigo,
             "1050",
             "one down",
             [](D& x) { x.clave.hasta = "1049"; },
             {},
             {}},
            Choca(
                "the last number", Clase::Codigo, "1050", "one up", [](D& x) { x.clave.hasta = "1051"; },
                "1051-1100"),
            Choca(
                "the bank", Clase::Codigo, "7", "bank 11", [](D& x) { x.clave.banco = 11; }, "951-1100"),
            Choca(
                "the value class", Clase::Opcion, "paper cheque", "electronic cheque",
                [](D& x) { x.claseValor = treasury::kClaseValorChequeElectronico; }, "1010-1020"),
        },
        [&](const D& x) { return choques(x, OperacionChequera::Alta); });
}

// An edit of bank 7's 1001-1050 to end at 1049 is checked against the bank's other chequebooks, never
// against the one it replaces; an end it did not change is not checked again.
TEST_P(LimitesGrabacionChequera, EachChangedEndOfAnEditIsRefusedByAnotherChequebookItReaches) {
    guardadas({{7, "951", "1000", 0}, {7, "1001", "1050", 0}, {7, "1051", "1100", 0}});
    const D d{{7, "1001", "1049"}, {7, "1001", "1050"}, "555/0", "15/10/2024", 2, 0, 0};
    prueba::VerificarLimites<D>(d, {"saved"},
                                {
                                    Choca(
                                        "the first number", Clase::Codigo, "1001", "one down",
                                        [](D& x) { x.clave.desde = "1000"; }, "951-1000"),
                                    Choca(
                                        "the last number", Clase::Codigo, "1049", "two up",
                                        [](D& x) { x.clave.hasta = "1051"; }, "1051-1100"),
                                },
                                [&](const D& x) { return choques(x, OperacionChequera::Modificacion); });
}

}  // namespace
