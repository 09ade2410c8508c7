// The offscreen form table (FormulariosQt.h): accounting and treasury: journal entries, their modification,
// bank vouchers, received vouchers.
#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientosConsulta.h"
#include "tests/app/qt/FormulariosQt.h"
#include "treasury/value_lines/MFRMCompBancario.h"

#include <memory>
#include <string>

namespace formulariosqt {

namespace {

const Caso kCasos[] = {
    {"MFRMNovedadesasientos", [](Entorno& e) { return enModo<accounting::MFRMNovedadesasientos>(e, 1); }},
    // The read-only viewer on the demo company's first manual entry, as the audit viewer opens it.
    {"MFRMNovedadesasientosConsulta",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = enModo<accounting::MFRMNovedadesasientosConsulta>(e, 4);
         auto& v = dynamic_cast<accounting::MFRMNovedadesasientosConsulta&>(*f);
         v.GS_Cla_ASE_SUCURSAL = 1;
         v.GS_Cla_ASE_NUMEROASIENTOINT = "1";
         return f;
     }},
    // Opened without a key: the branch and number wait for the user.
    {"MFRMModificacionAsientos",
     [](Entorno& e) { return enModo<accounting::MFRMModificacionAsientos>(e, 2); }},
    {"MFRMCompBancario", [](Entorno& e) { return enModo<treasury::MFRMCompBancario>(e, 2); }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Todos, FormulariosQt, ::testing::ValuesIn(kCasos), nombreDelCaso);

}  // namespace formulariosqt
