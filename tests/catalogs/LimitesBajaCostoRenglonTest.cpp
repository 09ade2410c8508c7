// The key of a cost-list line's deletion (BAJA_LCOSTORENGLON, the article deletion's step for its
// cost-list line) traced to the line it removes, on both engines (LimitesLectura.h): list 12, rubro
// "FE", subrubro "FA", article 40, among lines each one key part apart. Each deletion starts from the
// same lines; a key that names no line is refused and removes nothing.
#include "platform/db/Catalogue.h"
#include "tests/support/Empresa.h"
#include "tests/support/LimitesLectura.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using db::Value;
using prueba::Clase;

// Runs the deletion of a cost-list line with one key part changed at a time and reports which
// lines disappeared. For each key, borradas restores the five lines, takes a snapshot, calls the
// procedure and returns the difference as text, or "refused" when the procedure rejects the key.
// The limits helper compares that result with the one for the unchanged key, so every case must
// start from the same lines.
class LimitesBajaCostoRenglon : public prueba::EmpresaTest {
  protected:
    // The defaults are the reference key, so Clave{13} changes only the list and Clave{12, "FE",
    // "FB"} only the subrubro.
    struct Clave {
        std::int32_t lista = 12;
        std::string rubro = "FE", subrubro = "FA";
        std::int32_t articulo = 40;
    };
    // Empties the table before inserting, because the deletion under test takes one of these lines
    // away on each run.
    void reponer() {
        admin->execute("DELETE FROM LCOSTORENGLON");
        // The reference line and four neighbours, each differing in a single key part. If the
        // deletion ignored one part, it would take a neighbour along with the line named.
        for (const Clave& c :
             {Clave{}, Clave{13}, Clave{12, "FF"}, Clave{12, "FE", "FB"}, Clave{12, "FE", "FA", 41}})
            prueba::fila(*admin, "LCOSTORENGLON",
                         {{"LIR_NUMEROLISTA", Value(c.lista)},
                          {"LIR_RUBRO", Value(c.rubro)},
                          {"LIR_SUBRUBRO", Value(c.subrubro)},
                          {"LIR_CODIGOARTICULO", Value(c.articulo)},
                          {"LIR_COSTO", Value(db::Currency::fromDouble(1250.35))},
                          {"TRA_OPERACION", Value("A")}});
    }
    std::set<std::string> lineas() {
        std::set<std::string> r;
        for (db::RecordSet rs = admin->query(
                 "SELECT LIR_NUMEROLISTA, LIR_RUBRO, LIR_SUBRUBRO, LIR_CODIGOARTICULO FROM LCOSTORENGLON");
             !rs.eof(); rs.moveNext())
            r.insert(rs[0].toText() + " " + rs[1].toText() + "-" + rs[2].toText() + "-" + rs[3].toText());
        return r;
    }
    // The lines the deletion removed, or "refused" when it named none.
    std::vector<std::string> borradas(const Clave& c) {
        reponer();
        // Taken after the restore and before the call: both the difference and the check after a
        // refusal are measured against it.
        const std::set<std::string> antes = lineas();
        try {
            // The key parts go by position, so their order has to match the procedure's
            // parameters.
            db::Catalogue::global().call(*admin, "BAJA_LCOSTORENGLON",
                                         {Value(c.lista), Value(c.rubro), Value(c.subrubro),
                                          Value(c.articulo), Value(std::int16_t{3})});
        } catch (const db::ProcedureRefusal& e) {
            // A refusal must come before any deletion, so the lines have to equal the snapshot.
            EXPECT_EQ(lineas(), antes);
            // The refusal names the article as the article forms show it.
            EXPECT_EQ(std::string(e.what()), "La línea de costo del artículo " + c.rubro + "-" +
                                                 std::to_string(c.articulo) + " no existe.");
            return {"refused"};
        }
        // Reached only when the call was accepted. A call that removed nothing would give an empty
        // list and not "refused", so the two outcomes stay apart.
        const std::set<std::string> despues = lineas();
        // Collects every line that is gone, not just the first, so a deletion that takes too many
        // shows up as extra entries.
        std::vector<std::string> r;
        for (const std::string& l : antes)
            if (!despues.count(l)) r.push_back(l);
        return r;
    }
};
ORV_ON_BOTH_ENGINES(LimitesBajaCostoRenglon);

TEST_P(LimitesBajaCostoRenglon, EachPartOfTheKeyRemovesTheLineItNames) {
    using C = Clave;
    // After the changed key, each case lists what the result gains and then what it loses. With
    // list 13 the deletion takes "13 FE-FA-40" in place of "12 FE-FA-40"; with list 11, which has
    // no line, "refused" counts as the gain.
    prueba::VerificarLimites<C>(C{}, {"12 FE-FA-40"},
                                {
                                    {"the list",
                                     Clase::Codigo,
                                     "12",
                                     "one up",
                                     [](C& c) { c.lista = 13; },
                                     {"13 FE-FA-40"},
                                     {"12 FE-FA-40"}},
                                    {"the list",
                                     Clase::Codigo,
                                     "12",
                                     "one down (no such line)",
                                     [](C& c) { c.lista = 11; },
                                     {"refused"},
                                     {"12 FE-FA-40"}},
                                    {"the rubro",
                                     Clase::Texto,
                                     "FE",
                                     "FF",
                                     [](C& c) { c.rubro = "FF"; },
                                     {"12 FF-FA-40"},
                                     {"12 FE-FA-40"}},
                                    {"the subrubro",
                                     Clase::Texto,
                                     "FA",
                                     "FB",
                                     [](C& c) { c.subrubro = "FB"; },
                                     {"12 FE-FB-40"},
                                     {"12 FE-FA-40"}},
                                    {"the article",
                                     Clase::Codigo,
                                     "40",
                                     "one up",
                                     [](C& c) { c.articulo = 41; },
                                     {"12 FE-FA-41"},
                                     {"12 FE-FA-40"}},
                                },
                                [&](const C& c) { return borradas(c); });
}

}  // namespace
