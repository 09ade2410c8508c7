// The friendly debt-reminder note headless on both engines, mailing through the SMTP sink: the
// instalments picked in the selection dialog with their totals, the computer's work rows, one note
// file per account and run, the "NOTA_MODELO" recipients and their "GENERAL" fall-back, and the
// service switches checked at the opening.
#include "accounts/email/ServicioEmail.h"
#include "accounts/reminder/MFRMNotaAmigableDeReclamoDeuda.h"
#include "accounts/selection/IEMFRMSelCtaCteAn.h"
#include "forms/Libreria.h"
#include "tests/accounts/email/Correo.h"
#include "tests/accounts/statement/Resumen.h"
#include "tests/support/Aperturas.h"

#include <functional>

namespace {

using accounts::IEMFRMSelCtaCteAn;
using accounts::MFRMNotaAmigableDeReclamoDeuda;
using db::Value;
using resumentest::dia;
using resumentest::Movimiento;
using ui::MsgResult;

class NotaAmigable : public resumentest::Resumen {
  protected:
    void SetUp() override {
        Resumen::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked again
        // here. TearDown still runs after a skip, which is why f_ is tested for null there.
        if (IsSkipped()) return;
        lib_ = std::make_unique<forms::Libreria>(host_);
        servidor_.preparar(*admin, s());
        sustituto_ = std::make_unique<documents::ServicioEmailSustituto>(accounts::ServicioMOD_Emails());
        // This station name keys the work rows: the tests count LST_NOMBREPC = 'CAJA1' as their
        // own.
        s().GLO_NombrePC = "CAJA1";
        s().GLO_Empresa = "Acopios del Sur S.A.";
        // The working date is fixed because it becomes part of the attachment name, as in
        // "Nota_01-000010_15-04-2024_".
        s().GLO_FechaResto = dia(15, 4, 2024);
        // Stands in for the account chooser and answers through the session globals. The lambda
        // captures this, so it reads cuenta_ when the chooser opens, not when the fixture is
        // built.
        elegida_ =
            std::make_unique<prueba::AperturaSustituta>("MFRMSeleccionCuentas", [this](forms::Apertura& a) {
                a.sesion.GLO_UenCuentaComprobante = 1;
                a.sesion.GLO_CodigoCuentaComprobante = cuenta_;
                a.sesion.GLO_DescripcionElegida = cuenta_ == 10 ? "Agro Norte S.A." : "Martínez, Juan";
            });
    }
    // The form goes first, while the session, the substitutes and the base fixture it was opened
    // against still exist. lib_ is released after the base teardown.
    void TearDown() override {
        if (f_) f_->unload();
        f_.reset();
        elegida_.reset();
        sustituto_.reset();
        Resumen::TearDown();
        lib_.reset();
    }

    // Seeds one instalment, using the same date for the voucher and for the debt. Afectacion "D"
    // raises the debt and "H" lowers it, so an "H" of 30 shows as -30. The number ends up in the
    // voucher text: 777 gives FAC-A-0001-00000777/01.
    void cuota(std::int32_t cuenta, std::int32_t numero, const std::string& afectacion,
               const std::string& importe, db::DateTime fecha = dia(10, 2, 2024)) {
        Movimiento m;
        m.cuenta = cuenta;
        m.numero = numero;
        m.fechaCbte = fecha;
        m.fechaDeuda = fecha;
        m.afectacion = afectacion;
        m.importe = importe;
        mov(m);
    }
    // The note for `cuenta`, opened as the menu does (not modally, so that the test drives it).
    MFRMNotaAmigableDeReclamoDeuda& abrir(std::int32_t cuenta = 10) {
        // One note is open at a time. The previous form is unloaded before it is replaced, so a
        // reference returned by an earlier call is dead after this one.
        if (f_) f_->unload();
        cuenta_ = cuenta;
        f_ = std::make_unique<MFRMNotaAmigableDeReclamoDeuda>(s());
        f_->Reportes = reportes_.get();
        f_->PrimeraActivacion = true;
        f_->show();
        return *f_;
    }
    // Picks the given rows of the selection dialog.
    void elegir(MFRMNotaAmigableDeReclamoDeuda& f, std::vector<int> filas) {
        // The handler is registered before the click below, since that click opens the modal
        // dialog and the handler has to drive it to its end.
        host_.onModal("IEMFRMSelCtaCteAn", [filas](ui::Form& form) {
            auto& d = dynamic_cast<IEMFRMSelCtaCteAn&>(form);
            d.requestFocus(d.McboAgrupacion);
            d.requestFocus(d.Ssprtabla);
            d.Ssprtabla.userClickCell(1, 2);  // row 1 marks at once
            for (int r : filas) {
                if (r == 1) continue;
                d.Ssprtabla.userClickCell(r, 2);
                // A click toggles the mark, so the second click is given just when the first one
                // did not leave the row marked.
                if (d.FilasMarcadas().find(std::to_string(r)) == std::string::npos)
                    d.Ssprtabla.userClickCell(r, 2);
            }
            // Row 1 was marked above in any case; when it is not wanted, another click clears it.
            // For {3}, row 1 is marked, row 3 is marked, then row 1 is cleared, leaving row 3
            // alone.
            if (std::find(filas.begin(), filas.end(), 1) == filas.end()) d.Ssprtabla.userClickCell(1, 2);
            d.clickControl(d.ScmdSeleccionar);
        });
        f.clickControl(f.SCMDComprobantes);
    }
    void enviar(MFRMNotaAmigableDeReclamoDeuda& f) {
        // The answer is queued first because the question comes up inside the click.
        host_.expectMessage("Está seguro que desea enviar la Nota Amigable", MsgResult::Yes, "Atención");
        f.clickControl(f.SCMDEnviar);
    }
    // The attachments of the mails the sink received, as file name and text.
    std::vector<std::pair<std::string, std::string>> notas() {
        std::vector<std::pair<std::string, std::string>> v;
        int i = 0;
        for (const auto& m : servidor_.sink->mails()) {
            const testnet::MimePart mime = testnet::parseMime(m.data);
            // A mail without a second part still adds an empty pair, so the result keeps one entry
            // per mail, in the order received.
            if (mime.parts.size() < 2) {
                v.emplace_back("", "");
                continue;
            }
            // The PDF text is read from a file, so the decoded attachment is written to the
            // temporary folder first, under a number that differs for each attachment of the call.
            const std::filesystem::path pdf = tmp_ / ("nota" + std::to_string(++i) + ".pdf");
            prueba::writeFile(pdf, mime.parts[1].decoded());
            v.emplace_back(mime.parts[1].param("Content-Disposition", "filename"), prueba::pdfText(pdf));
        }
        return v;
    }
    // Normalises the box text through Currency, so expectations don't depend on how the box
    // formats it. Text that doesn't parse counts as the default amount.
    static std::string numero(const ui::DecimalBox& b) {
        return db::Currency::parse(b.value()).value_or(db::Currency{}).toString();
    }
    int filasTrabajo(const std::string& pc) {
        return admin
            ->scalar("SELECT COUNT(*) FROM LST_NOTAAMIGABLEDERECLAMODEUDA WHERE LST_NOMBREPC = ?",
                     {Value(pc)})
            .toInt32();
    }

    std::unique_ptr<forms::Libreria> lib_;
    correotest::ServidorCorreo servidor_;
    std::unique_ptr<documents::ServicioEmailSustituto> sustituto_;
    std::unique_ptr<prueba::AperturaSustituta> elegida_;
    std::unique_ptr<MFRMNotaAmigableDeReclamoDeuda> f_;
    std::int32_t cuenta_ = 10;
};

ORV_ON_BOTH_ENGINES(NotaAmigable);

// Rows 1 and 2 give 100 - 30 = 70. Had the second choice been added to the first, row 3 would
// bring the total to 120.
TEST_P(NotaAmigable, PickedInstalmentsAndTheirTotalsCreditsLowering) {
    cuota(10, 1, "D", "100", dia(1, 2, 2024));
    cuota(10, 2, "H", "30", dia(2, 2, 2024));
    cuota(10, 3, "D", "50", dia(3, 2, 2024));
    correotest::ServidorCorreo::direccion(*admin, 1, 10, "F", "NOTA_MODELO", "cobranzas@agronorte.test");
    MFRMNotaAmigableDeReclamoDeuda& f = abrir();
    // Unit 1 and account 10 are padded to two and six digits.
    EXPECT_EQ(f.FTXTNombre.text(), "(01-000010) Agro Norte S.A.");
    EXPECT_EQ(f.FPMEPara.text(), "cobranzas@agronorte.test\n");
    elegir(f, {3});
    elegir(f, {1, 2});
    // The second choice replaced the first.
    ASSERT_EQ(f.FSPRVencimientosAReclamar.maxRows(), 2);
    EXPECT_EQ(f.FSPRVencimientosAReclamar.value(1, 1), "FAC-A-0001-00000001/01");
    EXPECT_EQ(f.FSPRVencimientosAReclamar.value(2, MFRMNotaAmigableDeReclamoDeuda::ColTotal), "-30");
    EXPECT_EQ(f.FSPRVencimientosAReclamar.value(2, MFRMNotaAmigableDeReclamoDeuda::ColSaldo), "-30");
    EXPECT_EQ(numero(f.FPDSTotal), "70");
    EXPECT_EQ(numero(f.FPDSSaldo), "70");
    EXPECT_EQ(numero(f.FPDSCancelado), "0");
}

// Two accounts are sent on the same day from one station, and each note must carry its own data,
// recipient and file name.
TEST_P(NotaAmigable, EachAccountAndRunMailsItsOwnNote) {
    cuota(10, 1, "D", "100");
    cuota(20, 777, "D", "250");
    correotest::ServidorCorreo::direccion(*admin, 1, 10, "F", "NOTA_MODELO", "cobranzas@agronorte.test");
    correotest::ServidorCorreo::direccion(*admin, 1, 20, "F", "NOTA_MODELO", "juan@martinez.test");
    // Another station's rows, staged at the same time, are neither mailed nor touched.
    admin->execute(
        "INSERT INTO LST_NOTAAMIGABLEDERECLAMODEUDA (LST_NOMBREPC, LST_ORDEN, LST_COMPROBANTE, "
        "LST_NOMBRECUENTA) "
        "VALUES ('CAJA2', 1, 'FAC-A-0009-99999999/01', 'Otra Cuenta')");
    for (std::int32_t cuenta : {10, 20}) {
        MFRMNotaAmigableDeReclamoDeuda& f = abrir(cuenta);
        f.FTXTCodigoReferenciaNota.setText("REF-" + std::to_string(cuenta));
        elegir(f, {1});
        enviar(f);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    }
    EXPECT_EQ(servidor_.destinos(),
              (std::vector<std::vector<std::string>>{{"cobranzas@agronorte.test"}, {"juan@martinez.test"}}));
    const auto v = notas();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NE(v[0].first, v[1].first) << "the same day, two files";
    // rfind with position 0 tests for a prefix; what follows the date is left open.
    EXPECT_EQ(v[0].first.rfind("Nota_01-000010_15-04-2024_", 0), 0u) << v[0].first;
    EXPECT_NE(v[0].second.find("Agro Norte S.A."), std::string::npos) << v[0].second;
    EXPECT_NE(v[0].second.find("REF-10"), std::string::npos) << v[0].second;
    EXPECT_EQ(v[0].second.find("Martínez"), std::string::npos);
    EXPECT_NE(v[1].second.find("FAC-A-0001-00000777/01"), std::string::npos) << v[1].second;
    for (const auto& n : v) EXPECT_EQ(n.second.find("Otra Cuenta"), std::string::npos);
    EXPECT_EQ(filasTrabajo("CAJA2"), 1);
    // Two sends of one row each leave one row, not two, because the second send deletes the first
    // one's.
    EXPECT_EQ(filasTrabajo("CAJA1"), 1) << "the last send's rows, kept until the next";
}

// The account has a GENERAL address and none for NOTA_MODELO, so the memo is empty in both cases
// and the switch alone decides whether a mail goes out.
TEST_P(NotaAmigable, RecipientsOfTheModelNoteOrTheGeneralFallBack) {
    cuota(10, 1, "D", "100");
    correotest::ServidorCorreo::direccion(*admin, 1, 10, "F", "GENERAL", "info@agronorte.test");
    struct Caso {
        const char* nombre;
        int aGeneral;
        std::vector<std::vector<std::string>> destinos;
    };
    const Caso casos[] = {
        {"falls back to GENERAL although the memo shows none", 1, {{"info@agronorte.test"}}},
        {"no recipients: no report and no mail", 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Starts the sink afresh, so that the mail of the first case is not counted in the second,
        // which expects none.
        servidor_.iniciarSink(*admin, {});
        admin->execute(
            "UPDATE MAD_CONTACTOSFIJOS SET FIJ_ENVIARAGENERALSINOTIENEEMAILS = ? WHERE "
            "FIJ_DENOMINACION = 'NOTA_MODELO'",
            {Value(static_cast<std::int16_t>(c.aGeneral))});
        MFRMNotaAmigableDeReclamoDeuda& f = abrir();
        EXPECT_EQ(f.FPMEPara.text(), "");
        elegir(f, {1});
        enviar(f);
        EXPECT_EQ(servidor_.destinos(), c.destinos);
        // The form closes after the confirmed send even when there was nobody to mail.
        EXPECT_FALSE(f.isVisible());
    }
}

TEST_P(NotaAmigable, TheServiceSwitchesAndAnEmptyGridStopBeforeAnything) {
    cuota(10, 1, "D", "100");
    {
        s().GLO_EnvioEmail = "N";
        host_.expectMessage("Servicio de envío de emails, deshabilitado.", MsgResult::OK, "Atención");
        MFRMNotaAmigableDeReclamoDeuda& f = abrir();
        EXPECT_FALSE(f.isVisible());
        // Restored so that the next opening gets past this check and reaches the one for
        // NOTA_MODELO.
        s().GLO_EnvioEmail = "S";
    }
    {
        admin->execute(
            "UPDATE MAD_CONTACTOSFIJOS SET FIJ_ENVIAMAIL = 0, FIJ_ENVIARAGENERALSINOTIENEEMAILS = 0 "
            "WHERE FIJ_DENOMINACION = 'NOTA_MODELO'");
        host_.expectMessage("Servicio de Envío de Email para NOTA_MODELO deshabilitado.", MsgResult::OK,
                            "Atención");
        MFRMNotaAmigableDeReclamoDeuda& f = abrir();
        EXPECT_FALSE(f.isVisible());
        admin->execute(
            "UPDATE MAD_CONTACTOSFIJOS SET FIJ_ENVIAMAIL = 1 WHERE FIJ_DENOMINACION = 'NOTA_MODELO'");
    }
    MFRMNotaAmigableDeReclamoDeuda& f = abrir();
    // With an empty grid this message comes instead of the confirmation, the form stays open and
    // no work row is written.
    host_.expectMessage("No ha seleccionado comprobantes a reclamar", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDEnviar);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(filasTrabajo("CAJA1"), 0);
}

// The send replaces this station's work rows, so a failure halfway must bring back the old row,
// send no mail and keep the form open with its picked instalment.
TEST_P(NotaAmigable, AFailedWorkRowLeavesTheFormAndThePreviousRows) {
    cuota(10, 1, "D", "100");
    correotest::ServidorCorreo::direccion(*admin, 1, 10, "F", "NOTA_MODELO", "cobranzas@agronorte.test");
    admin->execute(
        "INSERT INTO LST_NOTAAMIGABLEDERECLAMODEUDA (LST_NOMBREPC, LST_ORDEN, LST_COMPROBANTE) VALUES "
        "('CAJA1', 1, "
        "'ANTERIOR')");
    MFRMNotaAmigableDeReclamoDeuda& f = abrir();
    elegir(f, {1});
    // The work row's procedure fails after this station's rows were deleted.
    db::Catalogue sin = resumentest::catalogoSin({"Alta_NotaAmigableDeReclamoDeuda"});
    // Swapped in after opening and picking, so that the send is what meets the missing procedure.
    s().Catalogo = &sin;
    host_.expectMessage("Está seguro que desea enviar la Nota Amigable", MsgResult::Yes, "Atención");
    host_.expectMessage("", MsgResult::OK);
    f.clickControl(f.SCMDEnviar);
    // The session holds a bare pointer to the local catalogue, so the global one is put back
    // before sin goes out of scope and TearDown unloads the form.
    s().Catalogo = &db::Catalogue::global();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.FSPRVencimientosAReclamar.maxRows(), 1);
    EXPECT_TRUE(servidor_.destinos().empty());
    // Finding 'ANTERIOR' again shows that the delete was undone together with the failed insert.
    EXPECT_EQ(admin
                  ->scalar("SELECT LST_COMPROBANTE FROM LST_NOTAAMIGABLEDERECLAMODEUDA WHERE LST_NOMBREPC = "
                           "'CAJA1'")
                  .toText(),
              "ANTERIOR");
}

}  // namespace
