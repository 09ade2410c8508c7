// The plant-presentation check of the grain side and its lookup, as the voucher-book window's
// plant number uses them.
#include "business/ValidadoresCodigo.h"
#include "lookups/MFRMAyuPresentacionesPlanta.h"
#include "tests/lookups/voucher_books/Talonarios.h"

namespace {

// Seeds two presentations, 7 for plant 70500 and 8 for plant 80600, and scripts what the user does
// in the lookup, so that the plant number returned tells which row was taken.
class PresentacionesPlanta : public talonariostest::Talonarios {
  protected:
    void SetUp() override {
        Talonarios::SetUp();
        // A skip in the base SetUp only returns from that function, so it must be checked again
        // before admin is used.
        if (IsSkipped()) return;
        for (auto [codigo, planta] : {std::pair<int, int>{7, 70500}, {8, 80600}})
            prueba::fila(*admin, "PRESENTACIONESPLANTA",
                         {{"PPL_CODIGO", db::Value(codigo)}, {"PPL_CODIGOPLANTA", db::Value(planta)}});
    }
    // The lookup chooses the presentation of this code, or closes without a choice (0).
    void enLaAyuda(int codigo) {
        // The code is captured by value because the handler runs after enLaAyuda() has returned.
        host_.onModal("MFRMAyuPresentacionesPlanta", [codigo](ui::Form& f) {
            auto& d = static_cast<lookups::MFRMAyuPresentacionesPlanta&>(f);
            EXPECT_EQ(d.caption(), "Consulta de Presentaciones Planta");
            EXPECT_EQ(d.FSPRGrillaPresentaciones.maxRows(), 2);
            // Rows count from 1. Code 0 matches neither 7 nor 8, so nothing is clicked and the
            // form is left open for the close button below.
            for (int r = 1; r <= d.FSPRGrillaPresentaciones.maxRows(); ++r)
                if (d.FSPRGrillaPresentaciones.text(r, 1) == std::to_string(codigo)) {
                    d.FSPRGrillaPresentaciones.userClickCell(r, 1);
                    d.FSPRGrillaPresentaciones.userDblClickCell(r, 1);
                }
            if (d.isVisible()) d.clickControl(d.SCMDCerrar);
        });
    }
};
ORV_ON_BOTH_ENGINES(PresentacionesPlanta);

TEST_P(PresentacionesPlanta, AMissingPresentationIsChosenInTheLookupOrRefused) {
    struct Caso {
        const char* nombre;
        std::int32_t codigo;
        const char* modo;
        int enAyuda;  // -1: the lookup does not open
        bool existe;
        int planta;
    };
    const Caso casos[] = {
        {"found", 7, "V", -1, true, 70500},
        {"missing, chosen in the lookup", 99, "V", 8, true, 80600},
        {"missing, nothing chosen", 99, "V", 0, false, 0},
        {"missing while a book is loaded", 99, "L", -1, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The log keeps growing across the cases, as they share host_, so each one is measured
        // from its own start.
        const std::size_t modales = host_.modalLog().size();
        if (c.enAyuda >= 0) enLaAyuda(c.enAyuda);
        // Closing without a choice must warn the user; this has to be registered before the call
        // that shows the message.
        if (c.enAyuda == 0)
            host_.expectMessage(ui::MsgIcon::Exclamation, "La Presentación Planta Seleccionada No Existe",
                                ui::MsgResult::OK, "Advertencia");
        // A new record set per case, so a row found earlier cannot satisfy a later check.
        db::RecordSet rs;
        EXPECT_EQ(business::ValidarPresentacionPlanta(s(), c.codigo, c.modo, rs), c.existe);
        EXPECT_EQ(host_.modalLog().size(), modales + (c.enAyuda >= 0 ? 1 : 0));
        // The plant is read only after success; the 0 in the refused cases is never compared.
        if (c.existe) {
            EXPECT_EQ(rs["PPL_CODIGOPLANTA"].toInt32(), c.planta);
        }
    }
}

}  // namespace
