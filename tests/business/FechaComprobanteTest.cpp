// The voucher date from the session and its change-date button.
#include "business/FechaComprobante.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestHost.h"
#include "security/MFRMAutorizaTransaccion.h"

#include <gtest/gtest.h>

namespace {

struct FormComprobante : ui::Form {
    explicit FormComprobante(ui::Host& h) : ui::Form(h, "MFRMComprobante") {}
    ui::DateBox& FPDTFecha = add<ui::DateBox>("FPDTFecha");
    ui::Button& SCMDCambiarFecha = add<ui::Button>("SCMDCambiarFecha");
    ui::TextBox& FTXTOtro = add<ui::TextBox>("FTXTOtro");
};

class FechaComprobante : public ::testing::Test {
  protected:
    FechaComprobante() : s_(host_), form_(host_) {
        // Two different dates, so the text shown reveals which entry was picked. The voucher book
        // code is a zero-based index into them: 1 gives 02/03/2026 and 0 gives 01/03/2026.
        s_.GLO_Fechas = {{db::DateTime::date(2026, 3, 1), "S"}, {db::DateTime::date(2026, 3, 2), "S"}};
        s_.GLO_CodigoFechaTalonario = 1;
        s_.GLO_Usuario = "ANA";
        form_.show();
        // The focus starts away from the date box; otherwise the later check that authorising
        // moves it there would prove nothing.
        form_.FTXTOtro.setFocus();
    }
    // Must stay declared before the session and the form: members are built in declaration order,
    // and both take this host in their constructors.
    ui::TestHost host_;
    data::Session s_;
    FormComprobante form_;
};

TEST_F(FechaComprobante, TheVoucherBookDateLockedOnlyWhereTheInstallationSaysSo) {
    s_.GLO_PermiteCambiarFechaCbte = "N";
    business::InicializarFechaComprobante(s_, form_.FPDTFecha, form_.SCMDCambiarFecha);
    EXPECT_EQ(form_.FPDTFecha.text(), "02/03/2026");
    EXPECT_TRUE(form_.FPDTFecha.readOnly());
    EXPECT_TRUE(form_.SCMDCambiarFecha.visible());

    // A fresh form, so the unlocked box and hidden button cannot be confused with state left by
    // the locked case above.
    FormComprobante otro(host_);
    s_.GLO_PermiteCambiarFechaCbte = "S";
    s_.GLO_CodigoFechaTalonario = 0;
    business::InicializarFechaComprobante(s_, otro.FPDTFecha, otro.SCMDCambiarFecha);
    EXPECT_EQ(otro.FPDTFecha.text(), "01/03/2026");
    EXPECT_FALSE(otro.FPDTFecha.readOnly());
    EXPECT_FALSE(otro.SCMDCambiarFecha.visible());
}

// The supervisor's own user name goes into the tag and no dialog opens, as the empty modal log
// confirms.
TEST_F(FechaComprobante, ASupervisorChangesTheDateAtOnce) {
    s_.GLO_EsSupervisor = true;
    form_.FPDTFecha.setReadOnly(true);
    business::AutorizarCambioFecha(s_, form_.FPDTFecha);
    EXPECT_FALSE(form_.FPDTFecha.readOnly());
    EXPECT_EQ(form_.FPDTFecha.tag(), "ANA");
    EXPECT_EQ(form_.activeControl(), &form_.FPDTFecha);
    EXPECT_TRUE(host_.modalLog().empty());
}

TEST_F(FechaComprobante, AnyOtherUserNeedsASupervisorWhoIsKeptAsTheTag) {
    // The refusal runs first and must leave the box locked with an empty tag; the approval then
    // unlocks it and stores the name of whoever approved, not that of the session user ANA.
    for (bool autoriza : {false, true}) {
        form_.FPDTFecha.setReadOnly(true);
        // Plays the supervisor inside the modal dialog. The answer travels by two routes, the yes
        // or no in the session's GLO_Respuesta and the name in the dialog itself, so both are set
        // before the dialog is hidden.
        host_.onModal("MFRMAutorizaTransaccion", [this, autoriza](ui::Form& f) {
            auto& dialogo = static_cast<permisos::MFRMAutorizaTransaccion&>(f);
            EXPECT_EQ(dialogo.caption(), "Autoriza cambio de fecha");
            EXPECT_EQ(dialogo.TipoAutorizacion, 1);
            dialogo.UsuarioQueAutorizo = autoriza ? "JEFE" : "";
            s_.GLO_Respuesta = autoriza;
            dialogo.hide();
        });
        business::AutorizarCambioFecha(s_, form_.FPDTFecha);
        EXPECT_EQ(form_.FPDTFecha.readOnly(), !autoriza);
        EXPECT_EQ(form_.FPDTFecha.tag(), autoriza ? "JEFE" : "");
    }
    // One dialog per pass: the earlier refusal does not spare the second request from asking
    // again.
    EXPECT_EQ(host_.modalLog().size(), 2u);
}

}  // namespace
