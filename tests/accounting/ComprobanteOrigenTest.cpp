// "Comprobante" of the journal-entry form: the document each movement class reaches, with its key
// and properties, the deletion test of the classes that make it, a malformed movement key, the
// permission asked first and the focus afterwards. On both engines.
#include "tests/accounting/FormularioAsientos.h"
#include "tests/support/Aperturas.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/Registro.h"

#include <map>
#include <optional>

namespace {

using namespace asientosform;

const char* const kFormularios[] = {"IEMFRMRecibos",         "IEMFRMDepositosBan",  "IEMFRMCanjes",
                                    "IEMFRMRechazosCheques", "IEMFRMOrdenesPago",   "IEMFRMTransfValores",
                                    "MFRMFacturaVarios",     "IEMFRMFacturaBancos", "IEMFRMAjustesIva"};

// Rebuilds one entry, number 50, with the source fields a case asks for, so that a test can go
// through many cases in the same company.
class ComprobanteOrigen : public Novedadesasientos {
  protected:
    // Entry 50 with the given source fields.
    void origen(std::optional<int> clase, const char* tipo, const char* clave, const char* baja) {
        // The lines and the header of the previous call are removed first, since the entry is
        // inserted again under the same number.
        admin->execute("DELETE FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 50");
        admin->execute("DELETE FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 50");
        // A null `baja` is inserted with the empty date and set to Null by the update that
        // follows.
        asiento(1, 50, "ASMAN", 1, {{kCaja, "D", "1"}}, baja ? baja : "1900-01-01");
        if (!baja)
            admin->execute("UPDATE IECTBASIENTO SET ASE_FECHABAJA = NULL WHERE ASE_NUMEROASIENTOINT = 50");
        // An absent class, type or key is stored as Null. The carátula is always 77, which is
        // where the "1/77" of the treasury documents comes from.
        admin->execute(
            "UPDATE IECTBASIENTO SET ASE_CLASEMOV = ?, ASE_TIPOCONCTACTE = ?, ASE_CLAVEMOVIMIENTO = ?, "
            "ASE_CARATULA = 77 WHERE ASE_NUMEROASIENTOINT = 50",
            {clase ? Value(std::int16_t(*clase)) : Value(), tipo ? Value(tipo) : Value(),
             clave ? Value(clave) : Value()});
    }
};

ORV_ON_BOTH_ENGINES(ComprobanteOrigen);

TEST_P(ComprobanteOrigen, EachClassReachesItsDocument) {
    // What each stand-in was opened with: "form key extra".
    std::vector<std::string> abiertos;
    std::vector<std::unique_ptr<prueba::AperturaSustituta>> sustitutas;
    for (const char* nombre : kFormularios)
        sustitutas.push_back(
            std::make_unique<prueba::AperturaSustituta>(nombre, [&, nombre](forms::Apertura& a) {
                // Reads as form, action, "P" on a first activation, then branch and number:
                // "IEMFRMRecibos 4P 1/77". The number is the carátula or, where that isn't passed,
                // the voucher's.
                std::string t =
                    std::string(nombre) + " " + a.propiedad("Action").toText() +
                    (a.propiedadBool("primeractivacion", false) ? "P" : "") + " " +
                    a.propiedad("GI_Cla_CAR_SUCURSAL").toText() + "/" +
                    a.propiedad("GL_Cla_CAR_CARATULA", a.propiedad("GL_Cla_CAR_COMPROBA")).toText();
                // The "-" default marks a property that was not passed, which is left out of the
                // text. One passed as Null is still written, so the two can be told apart.
                for (const char* extra : {"imput_cuentas", "imput_conceptos", "imput_varios", "imput_canjes",
                                          "altaseleccion", "FI_CodigoIva", "FI_CodigoPostal", "FI_Cuit"})
                    if (const Value v = a.propiedad(extra, Value("-")); v.isNull() || v.toText() != "-")
                        t += std::string(" ") + extra + "=" + v.toText();
                // No expected text below ends in this word, so a document opened with a caller
                // fails its case.
                if (a.llamador) t += " TABLA";
                abiertos.push_back(t);
            }));
    // The empty date, which counts as not deleted; a Null doesn't, as class 57 below shows.
    const char* vivo = "1900-01-01";
    const char* borrado = "2024-03-02";
    struct Caso {
        std::optional<int> clase;
        const char* tipo;
        const char* clave;
        const char* baja;  // nullptr: Null
        std::string abre;  // "" nothing
    };
    const std::string kImputCuentas = " imput_cuentas=0 imput_conceptos=0";
    const std::string kRecibido = " altaseleccion=False FI_CodigoIva=2 FI_CodigoPostal=0 FI_Cuit=";
    // The first five digits of a movement key are the branch and the rest the number:
    // "000030000001234" gives 3/1234. The received and bank vouchers need their own type, so class
    // 3 opens nothing with "XX" or Null, while class 41 opens without one.
    for (const Caso& c : {
             // The treasury documents open also for a deleted entry.
             Caso{5, nullptr, nullptr, borrado, "IEMFRMRecibos 4P 1/77" + kImputCuentas},
             Caso{15, nullptr, nullptr, vivo, "IEMFRMDepositosBan 4P 1/77"},
             Caso{16, "CT", nullptr, vivo, "IEMFRMCanjes 4P 1/77 imput_canjes=0"},
             Caso{17, nullptr, nullptr, nullptr, "IEMFRMRechazosCheques 4P 1/77"},
             Caso{18, nullptr, nullptr, vivo,
                  "IEMFRMOrdenesPago 4P 1/77" + kImputCuentas + " imput_varios=0"},
             Caso{36, nullptr, nullptr, vivo, "IEMFRMTransfValores 4P 1/77"},
             // Received and bank vouchers: the type first, then the deletion; the key cut from the
             // movement key.
             Caso{1, "CT", "000030000001234", vivo, "MFRMFacturaVarios 4P 3/1234" + kRecibido},
             Caso{58, "CT", "000030000001234", vivo, "MFRMFacturaVarios 4P 3/1234" + kRecibido},
             Caso{1, "CT", "000030000001234", borrado, ""},
             Caso{57, "CT", "000030000001234", nullptr, ""},  // a Null deletion date counts as deleted
             Caso{2, "MB", "000070000000042", vivo, "IEMFRMFacturaBancos 4P 7/42"},
             Caso{2, "MB", "000070000000042", borrado, ""},
             Caso{3, "XX", "000070000000042", vivo, ""},
             Caso{3, nullptr, "000070000000042", vivo, ""},
             Caso{41, nullptr, "000020000000009", vivo, "IEMFRMAjustesIva 4P 2/9"},
             Caso{41, nullptr, "000020000000009", borrado, ""},
             Caso{43, nullptr, "000020000000009", vivo, ""},
             Caso{std::nullopt, nullptr, nullptr, vivo, ""},
         }) {
        SCOPED_TRACE((c.clase ? std::to_string(*c.clase) : "Null") + " " + (c.tipo ? c.tipo : "-") + " " +
                     (c.baja ? c.baja : "Null"));
        origen(c.clase, c.tipo, c.clave, c.baja);
        // The list is shared by all the cases, so what the previous one opened has to go.
        abiertos.clear();
        auto f = abrir(4, 1, "50");
        // Puts the focus away from the close button, so that finding it there later is the work of
        // the click.
        f->ftxtprimerfoco.setFocus();
        // An entry with nothing to open says so.
        if (c.abre.empty()) ana_->host.expectMessage("", ui::MsgResult::OK, "Consultar comprobante");
        f->clickControl(f->ScmdConsultar);
        // Nothing pending means that the message expected for an entry without a document was
        // really shown.
        EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
        // Compares the whole list, so a second document opened by the same click would fail too.
        EXPECT_EQ(abiertos, c.abre.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.abre});
        // Whatever opened, the focus goes to the close button.
        EXPECT_EQ(f->activeControl(), &f->ScmdCancelar);
    }
}

// The receipt's own form, registered as the program registers it, shows the entry's carátula.
TEST_P(ComprobanteOrigen, TheReceiptFormShowsTheEntrysCaratula) {
    origen(5, nullptr, nullptr, "1900-01-01");
    // A receipt whose type, code and accounting document are there, so that it opens without a word.
    admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('RC', 'Recibos')");
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('RC', 'CL', "
        "'Recibo')");
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, 'RECIB', "
        "'Recibos')");
    // Its branch and number match the 1/77 that origen leaves in the entry, and its type, code and
    // document are the rows inserted above.
    admin->execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, "
        "CAR_CODDOCCONTABLE) VALUES (1, 77, 5, 'RC', 'CL', 'RECIB')");
    forms::Aperturas registro;
    treasury::receipt::RegistrarFormularios(registro);
    prueba::AperturaSustituta recibos("IEMFRMRecibos", [&](forms::Apertura& a) { registro.Abrir(a); });
    bool abierto = false;
    // Runs while the receipt is open and leaves it by its exit button, after which the click on
    // "Comprobante" can return.
    ana_->host.onModal("IEMFRMRecibos", [&](ui::Form& form) {
        auto& r = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(form);
        abierto = true;
        EXPECT_EQ(r.caption(), "Consulta de Recibos");
        EXPECT_EQ(r.GL_Cla_CAR_CARATULA, 77);
        ASSERT_TRUE(r.PR_Mae_Caratulas.has_value());
        EXPECT_FALSE(r.PR_Mae_Caratulas->eof());
        r.clickControl(r.ScmdSalir);
    });
    auto f = abrir(4, 1, "50");
    f->ftxtprimerfoco.setFocus();
    f->clickControl(f->ScmdConsultar);
    // The checks on the receipt are inside the handler; without this one the test would pass if
    // the form never opened.
    EXPECT_TRUE(abierto);
    EXPECT_EQ(f->activeControl(), &f->ScmdCancelar);
    EXPECT_TRUE(ana_->host.messages().empty());
}

TEST_P(ComprobanteOrigen, AMovementKeyThatIsNoNumberShowsTheErrorAndChangesNothing) {
    bool abierto = false;
    prueba::AperturaSustituta facturas("MFRMFacturaVarios", [&](forms::Apertura&) { abierto = true; });
    // A letter within the branch's five digits, a branch with no number after it, and an empty
    // key.
    for (const char* clave : {"0000A0000001234", "00003", ""}) {
        SCOPED_TRACE(clave);
        // Class 1 with type "CT" and no deletion passes the tests that come before the key, so
        // only the key can stop it.
        origen(1, "CT", clave, "1900-01-01");
        auto f = abrir(4, 1, "50");
        // The focus starts on the button itself and has to stay there: after an error it doesn't
        // move to the close button as it does when a document opens.
        f->ScmdConsultar.setFocus();
        ana_->host.expectMessage("Numero: 13", ui::MsgResult::OK, "Mensaje de Error");
        f->clickControl(f->ScmdConsultar);
        EXPECT_FALSE(abierto);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->activeControl(), &f->ScmdConsultar);
    }
}

TEST_P(ComprobanteOrigen, ThePermissionIsAskedFirstAndAFormNotBuiltSaysSo) {
    origen(5, nullptr, nullptr, "1900-01-01");
    auto f = abrir(4, 1, "50");
    // Set once the form is open, so that the question comes from the click.
    ana_->s->GLO_DefineSeguridad = "S";
    // Answering No doesn't end the click: it goes on to open the receipt, which gives the second
    // message.
    ana_->host.expectMessage("Nombre:SCMDConsultar", ui::MsgResult::No);
    // The receipt's form is not registered: the registry's placeholder.
    prueba::AperturaAusente sinRecibos("IEMFRMRecibos");
    ana_->host.expectMessage(std::string(forms::kFuncionNoDisponible), ui::MsgResult::OK);
    f->clickControl(f->ScmdConsultar);
    // Exactly the question and the notice, with no further error after them.
    EXPECT_EQ(ana_->host.messages().size(), 2u);
}

}  // namespace
