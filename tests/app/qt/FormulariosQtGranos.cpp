// The offscreen form table (FormulariosQt.h): the grain windows: a producer's movements as a statement
// opens it from "&Servicios", on the demo producer 1-1001.
#include "grain/producer_movements/MFRMMovimientosProductor.h"
#include "tests/app/qt/FormulariosQt.h"

#include <memory>

namespace formulariosqt {

namespace {

const Caso kCasos[] = {
    {"MFRMMovimientosProductor",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "C";
         auto f = std::make_unique<grain::MFRMMovimientosProductor>(e.s);
         f->Reportes = e.reportes.get();
         f->TipoMovimiento = 2;
         f->FPLIUenCuenta.setText("1");
         f->FPLICodigoCuenta.setText("1001");
         f->FTXTRazonSocialCuenta.setText("Agropecuaria Los Aromos S.R.L.");
         f->PrimeraActivacion = true;
         return f;
     }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Todos, FormulariosQt, ::testing::ValuesIn(kCasos), nombreDelCaso);

}  // namespace formulariosqt
