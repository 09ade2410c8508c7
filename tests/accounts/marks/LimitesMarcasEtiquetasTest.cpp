// The label marks' writers traced to the labels they mark, on both engines (LimitesLectura.h): the
// range marking (Modi_MaestroEtiquetasRango) of UENs 2 to 5 apart from accounts 500 to 800 marks
// exactly the labels within both ranges, each label of UEN 3 and account 600 unless its name says
// otherwise, unmarked before; the choice of a marking (Modi_MaestroEtiquetasMarca) changes exactly the
// working marks that the chosen marking holds otherwise. Each save starts from the same labels.
#include "accounts/labels/MaestroEtiquetas.h"
#include "data/Grabacion.h"
#include "data/rdoQuery.h"
#include "tests/accounts/Cuentas.h"
#include "tests/support/LimitesLectura.h"

#include <map>

namespace {

using db::Value;
using prueba::Clase;

class LimitesMarcasEtiquetas : public cuentastest::Cuentas {
  protected:
    struct Etiqueta {
        std::string nombre;
        std::int16_t uen = 3;
        std::int32_t cuenta = 600;
        std::int16_t trabajo = 0, personalizada = 0, resumen = 0;
        const char* marcacion = "F";
    };
    void reponer() {
        admin->execute("DELETE FROM MAESTROETIQUETAS");
        for (const Etiqueta& e : etiquetas_)
            prueba::fila(*admin, "MAESTROETIQUETAS",
                         {{"MET_CODIGOUEN", Value(e.uen)},
                          {"MET_CODIGO", Value(e.cuenta)},
                          {"MET_MARCATRABAJO", Value(e.trabajo)},
                          {"MET_MARCAPERSONALIZADA", Value(e.personalizada)},
                          {"MET_MARCARESUMEN", Value(e.resumen)},
                          {"MET_MARCACION", Value(e.marcacion)}});
    }
    // Each label's marks, working, statement-issue and personalised, by its name.
    std::map<std::string, std::string> marcas() {
        std::map<std::string, std::string> r;
        for (db::RecordSet rs = admin->query("SELECT MET_CODIGOUEN, MET_CODIGO, MET_MARCATRABAJO, "
                                             "MET_MARCARESUMEN, MET_MARCAPERSONALIZADA "
                                             "FROM MAESTROETIQUETAS");
             !rs.eof(); rs.moveNext())
            for (const Etiqueta& e : etiquetas_)
                if (e.uen == rs[0].toInt32() && e.cuenta == rs[1].toInt32())
                    r[e.nombre] = rs[2].toText() + rs[3].toText() + rs[4].toText();
        return r;
    }
    // The labels whose working or statement-issue mark the step changed, in a save of its own, and
    // apart those whose personalised mark it changed.
    std::vector<std::string> cambiadas(const std::function<bool()>& paso) {
        reponer();
        const std::map<std::string, std::string> antes = marcas();
        {
            data::TransaccionGrabacion grabacion(s());
            EXPECT_TRUE(paso() && grabacion.CommitTrans());
        }
        const std::map<std::string, std::string> despues = marcas();
        std::vector<std::string> r;
        for (const auto& [n, m] : antes)
            if (despues.at(n).substr(0, 2) != m.substr(0, 2)) r.push_back(n);
        for (const auto& [n, m] : antes)
            if (despues.at(n)[2] != m[2]) r.push_back(n + " (personalised)");
        return r;
    }
    std::vector<Etiqueta> etiquetas_;
};
ORV_ON_BOTH_ENGINES(LimitesMarcasEtiquetas);

TEST_P(LimitesMarcasEtiquetas, EachBoundOfTheRangeMarkingMarksTheLabelsAtIt) {
    struct Rango {
        std::int32_t uenDesde = 2, uenHasta = 5, cuentaDesde = 500, cuentaHasta = 800;
        bool marca = true;
    };
    for (std::int16_t u : {1, 2, 5, 6}) etiquetas_.push_back({"UEN " + std::to_string(u), u});
    for (std::int32_t c : {499, 500, 800, 801}) etiquetas_.push_back({"account " + std::to_string(c), 3, c});
    // Marked already in the personalised marking: the range leaves that mark as it is.
    etiquetas_.push_back({"personalised", 4, 700, 0, 1, 0});
    const std::vector<std::string> dentro = {"UEN 2", "UEN 5", "account 500", "account 800", "personalised"};
    prueba::VerificarLimites<Rango>(
        Rango{}, dentro,
        prueba::Unir<Rango>(
            {prueba::Rango<Rango>("UEN", &Rango::uenDesde, 2, &Rango::uenHasta, 5, "UEN "),
             prueba::Rango<Rango>("account", &Rango::cuentaDesde, 500, &Rango::cuentaHasta, 800, "account "),
             {{"the mark",
               Clase::Opcion,
               "marked",
               "unmarked",
               [](Rango& r) { r.marca = false; },
               {},
               dentro}}}),
        [&](const Rango& r) {
            return cambiadas([&] {
                return accounts::MarcarEtiquetasRango(s(), static_cast<std::int16_t>(r.uenDesde),
                                                      r.cuentaDesde, static_cast<std::int16_t>(r.uenHasta),
                                                      r.cuentaHasta, r.marca);
            });
        });
}

// The personalised marking shown ("F") keeps its working marks as the personalised ones before
// another marking is shown; the statement-issue marking ("R") shows its own.
TEST_P(LimitesMarcasEtiquetas, TheMarkingChosenChangesTheWorkingMarksItHoldsOtherwise) {
    struct Marcacion {
        std::string cual = "R";
    };
    etiquetas_ = {
        {"issue only", 3, 601, 0, 0, 1, "F"},
        {"personalised only, not shown", 3, 602, 0, 1, 0, "R"},
        {"ticked while personalised shown", 3, 603, 1, 0, 0, "F"},
        {"in both", 3, 604, 1, 1, 1, "F"},
    };
    prueba::VerificarLimites<Marcacion>(
        Marcacion{},
        {"issue only", "ticked while personalised shown (personalised)", "ticked while personalised shown"},
        {{"the marking",
          Clase::Opcion,
          "statement issue",
          "personalised",
          [](Marcacion& m) { m.cual = "F"; },
          {"personalised only, not shown"},
          {"issue only", "ticked while personalised shown"}}},
        [&](const Marcacion& m) {
            return cambiadas([&] {
                s().ElQuery = data::rdoQuery(*s().Graba_conexion, "{?=CALL Modi_MaestroEtiquetasMarca(?,?)}",
                                             *s().Catalogo);
                s().ElQuery(1).Value = Value(m.cual);
                s().ElQuery(2).Value = Value(std::int16_t{0});
                Value resultado;
                return data::GrabarSP(s(), resultado, true);
            });
        });
}

}  // namespace
