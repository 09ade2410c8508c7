// The three roll-import forms headless on the test host: the company flags, the file list and its
// question, the checks before an update, the boxes of a malformed file, and the listing of the
// accounts changed, which is previewed only when a counter is not 0.
#include "forms/Aperturas.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/vouchers/tax_rolls/Padrones.h"
#include "vouchers/tax_rolls/MFRMDn4212.h"
#include "vouchers/tax_rolls/MFRMDn7007ActualizacionAlicuota.h"
#include "vouchers/tax_rolls/MFRMDn93913CABA.h"

#include <gtest/gtest.h>

namespace padronestest {
namespace {

using vouchers::MFRMDn4212;
using vouchers::MFRMDn7007ActualizacionAlicuota;
using vouchers::MFRMDn93913CABA;

// The second and third dates, 1 and 31 March 2024, enclose the session date of 5 March that SetUp
// fixes. The CUIT has the eleven digits a line needs and is the one the tests give to account 1.
constexpr const char* kLinea = "P;26022024;01032024;31032024;20123456786;D;N;N;0,00;00;";

class Formularios : public Padrones {
  protected:
    // Sets the properties before show(), so the form finds them when it loads. A form may raise a
    // message and close itself while it is being shown, so a message expected from the opening has
    // to be queued before this call.
    template <class F>
    std::unique_ptr<F> abrir(bool monotributo = false) {
        auto f = std::make_unique<F>(s());
        // The branch is discarded at compile time for the other two forms, so they need no
        // MonotributistaLocal member, and passing true for them has no effect.
        if constexpr (std::is_same_v<F, MFRMDn7007ActualizacionAlicuota>)
            f->MonotributistaLocal = monotributo;
        f->PrimeraActivacion = true;
        f->show();
        return f;
    }
    // Clicks the file in the list, answering its question.
    template <class F>
    void elegir(F& f, const std::string& nombre) {
        f.MFILArchivos.refresh();
        // Queued before the click, because selecting the entry raises the question at once. If the
        // name is not in the list no click happens, the answer stays pending and TearDown reports
        // it.
        host_.expectMessage("Se va a realizar la importación de los registros del archivo ",
                            ui::MsgResult::OK);
        for (int i = 0; i < f.MFILArchivos.listCount(); ++i)
            if (f.MFILArchivos.list(i) == nombre) f.MFILArchivos.setListIndex(i);  // the click
    }
};
ORV_ON_BOTH_ENGINES(Formularios);

TEST_P(Formularios, TheCompanyFlagsEnableTheOptions) {
    // sinRet and sinPerc carry the flag as stored, and S enables the option. With both at S
    // nothing is preselected and the user must choose. With N and S only percepción is enabled,
    // and it comes chosen. With both at N the two options are disabled, yet retención still shows
    // as chosen.
    const struct {
        const char* sinRet;
        const char* sinPerc;
        bool retencion, percepcion, eligeRet, eligePerc;
    } casos[] = {{"S", "S", true, true, false, false},
                 {"N", "S", false, true, false, true},
                 {"S", "N", true, false, true, false},
                 {"N", "N", false, false, true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sinRet) + c.sinPerc);
        // Both columns of a pair take the same value, so one row of the table describes the ARBA
        // form and the CABA form alike.
        agente({"EMP_RETENCIONIBR", "EMP_RBARCIBA939"}, c.sinRet);
        agente({"EMP_PERCIIBB3895", "EMP_PBARCIBA939"}, c.sinPerc);
        // Opened anew in each round, after agente() has reloaded the company row, because the
        // options are checked as the opening leaves them.
        auto arba = abrir<MFRMDn7007ActualizacionAlicuota>();
        auto caba = abrir<MFRMDn93913CABA>();
        for (auto [ret, perc] : {std::pair{&arba->MOPTRetencion, &arba->MOPTPercepcion},
                                 std::pair{&caba->MOPTRetencion, &caba->MOPTPercepcion}}) {
            EXPECT_EQ(ret->enabled(), c.retencion);
            EXPECT_EQ(perc->enabled(), c.percepcion);
            EXPECT_EQ(ret->value(), c.eligeRet);
            EXPECT_EQ(perc->value(), c.eligePerc);
        }
        EXPECT_EQ(arba->MFILArchivos.path(), (carpeta_ / "Importaciones").string());
    }
    // The monotributo list needs one of the two: without both the form says so and closes.
    host_.expectMessage(
        ui::MsgIcon::Exclamation,
        "Solo se puede actualizar Monotributista Local, si la empresa Retiene o Percibe IIBB ARBA",
        ui::MsgResult::OK, "Atención");
    // The last row of the table left the four flags at N, which is what makes this opening fail.
    // Reordering the rows would change the starting point here.
    auto mono = abrir<MFRMDn7007ActualizacionAlicuota>(true);
    EXPECT_FALSE(mono->isVisible());
    // One flag is enough: retención is still at N from the loop, and the form now stays open.
    agente({"EMP_PERCIIBB3895"}, "S");
    mono = abrir<MFRMDn7007ActualizacionAlicuota>(true);
    // This mode sets both rates to zero, so there is no choice between them to offer.
    EXPECT_FALSE(mono->MOPTRetencion.visible());
    EXPECT_FALSE(mono->MOPTPercepcion.visible());
    EXPECT_EQ(mono->caption(), "Exención de Perc y Ret IIBB ARBA a Monotributistas Locales");
    EXPECT_EQ(mono->MLBLActualizar.caption(), "Actualización de Percepción y Retención a Alícuota 0 (cero)");
    // A company without agricultural withholding: the DN 42/12 form closes after its message.
    agente({"EMP_RETIIBBAGROPEC"}, "N");
    host_.expectMessage(ui::MsgIcon::Critical,
                        "La empresa no tiene habilitada la liquidación de este impuesto", ui::MsgResult::OK,
                        "Atención");
    auto agro = abrir<MFRMDn4212>();
    EXPECT_FALSE(agro->isVisible());
    EXPECT_FALSE(agro->SCHKRetenciones.enabled());
}

TEST_P(Formularios, TheChecksBeforeAnUpdate) {
    cuenta(1, "20123456786");
    const std::string antes = cuentas();
    archivo("PadronRGSRetMMAAAA.txt", {kLinea});
    auto f = abrir<MFRMDn7007ActualizacionAlicuota>();
    // The checks run in a fixed order: the file, then the option, then the file's name. Each step
    // below puts right just what the previous message complained of, so the next check is reached
    // on the same form.
    host_.expectMessage(ui::MsgIcon::Critical, "Debe seleccionar un archivo.", ui::MsgResult::OK, "Atención");
    f->clickControl(f->SCMDAceptar);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->SCMDAceptar.enabled());
    elegir(*f, "PadronRGSRetMMAAAA.txt");
    EXPECT_EQ(f->FTXTArchivo.text(), (carpeta_ / "Importaciones" / "PadronRGSRetMMAAAA.txt").string());
    // elegir() gives only the start of the question, so the creation date further on is checked
    // here. The DN 42/12 form asks without it, as checked below.
    EXPECT_NE(host_.lastMessage()->text.find(" creado con fecha "), std::string::npos);
    // Reached because SetUp leaves the flags at S, the case in which neither option comes
    // preselected.
    host_.expectMessage(ui::MsgIcon::Critical, "No se ha seleccionado una alícuota a actualizar.",
                        ui::MsgResult::OK, "Atención");
    f->clickControl(f->SCMDAceptar);
    // "Ret" at position 10 while "Percepción" is chosen: the question, and No changes nothing.
    f->MOPTPercepcion.setValue(true);
    host_.expectMessage(
        ui::MsgIcon::Question,
        "El archivo seleccionado parece no ser el correcto.\rAntes del mes/año MMAAAA (en el nombre "
        "del mismo), debería aparecer Per o Ret según Ud haya seleccionado Percepción ó "
        "Retención\rDesea continuar de todas formas..?",
        ui::MsgResult::No, "Atención");
    f->clickControl(f->SCMDAceptar);
    EXPECT_EQ(host_.messages().back().box.defaultButton, 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(cuentas(), antes);
    // The roll table is still empty, so the refusal came before any line was loaded.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN7007PER"), 0);
    // The monotributo question; No refuses before anything else.
    auto m = abrir<MFRMDn7007ActualizacionAlicuota>(true);
    // No file has been chosen on this form, yet the message expected is this question and not the
    // one about the file, so the question has to come first.
    host_.expectMessage(
        ui::MsgIcon::Question,
        "Esta Actualización DEBE ser hecha DESPUES de cada Actualización del padron de Retención o de "
        "Percepción, ya que redefine a CERO la alícuota de ambos para los CUITS incluídos en el "
        "Padrón NOMINA MONOTRIBUTISTAS LOCALES.\rTambién es mensual como los Padrones de Retención "
        "y Percepción de IIBB ARBA.\rSi no Actualizó el Padrón de RET y de Perc, SE RECOMIENDA NO "
        "SEGUIR.\r\rDesea continuar..?",
        ui::MsgResult::No, "Atención");
    m->clickControl(m->SCMDAceptar);
    EXPECT_TRUE(m->isVisible());
    // DN 42/12: the tick.
    auto a = abrir<MFRMDn4212>();
    elegir(*a, "PadronRGSRetMMAAAA.txt");
    EXPECT_EQ(host_.lastMessage()->text.find(" creado con fecha "), std::string::npos);
    // SCHKRetenciones is left unticked on purpose; the file is already chosen, so the tick is the
    // one thing the form can object to.
    host_.expectMessage(ui::MsgIcon::Critical, "No ha seleccionado actualizar las alícuotas de retención.",
                        ui::MsgResult::OK, "Atención");
    a->clickControl(a->SCMDAceptar);
    EXPECT_EQ(cuentas(), antes);
}

// A malformed file: the path, then the line and why; the form closes and nothing changed.
TEST_P(Formularios, AMalformedFileSaysWhichLine) {
    cuenta(1, "20123456786");
    const std::string antes = cuentas();
    // The first line is good and matches account 1, and the second has a CUIT of ten digits. The
    // unchanged accounts below therefore show that a good line before the bad one has no effect
    // either. The name has Per at position 10, which agrees with the option chosen, so no question
    // about the name gets in the way.
    archivo("PadronRGSPer032024.txt", {kLinea, "P;26022024;01032024;31032024;2012345678;D;N;N;0,00;00;"});
    auto f = abrir<MFRMDn7007ActualizacionAlicuota>();
    f->MOPTPercepcion.setValue(true);
    elegir(*f, "PadronRGSPer032024.txt");
    host_.expectMessage(ui::MsgIcon::Critical,
                        "Se encontró un error al Leer el Archivo " + std::string(f->FTXTArchivo.text()) +
                            "\rLínea 2: el CUIT \"2012345678\" no tiene 11 dígitos",
                        ui::MsgResult::OK, "Atención");
    f->clickControl(f->SCMDAceptar);
    // Unlike the refusals before an update, which leave the form open to be corrected, a failed
    // read closes it.
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(cuentas(), antes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'DN7007 BSAS'"), 0);
}

// The summary, then the listing of this workstation's log, only when a counter is not 0; the path
// reaches the listing as a value, a quote in it included.
TEST_P(Formularios, TheListingOnlyWhenSomethingChanged) {
    cuenta(1, "20123456786", 1, 0);
    // The byte F1 is ñ in Windows-1252. The literal is split after it because a hexadecimal escape
    // takes every hex digit that follows, and the "a" of "Peña" is one.
    archivo("CABA'939.txt", {"26022024;01032024;31032024;20123456786;D;N;S;0;0;1;1;Pe\xF1"
                             "a;"});
    std::string texto;
    // Stays at -1 if no viewer opens or it has no record set, which keeps those cases apart from a
    // listing of 0 rows.
    int filas = -1;
    int vistas = 0;
    // Stands in for the user while the viewer is modal: it copies what the test needs and then
    // leaves through the exit button. It stays in place for the second update too, so an unwanted
    // listing would raise vistas to 2.
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
        texto = visor.TextoSQL;
        filas = visor.GLO_RsReporte ? visor.GLO_RsReporte->recordCount() : -1;
        ++vistas;
        visor.clickControl(visor.SCMDSalir);
    });
    auto f = abrir<MFRMDn93913CABA>();
    f->MOPTPercepcion.setValue(true);
    elegir(*f, "CABA'939.txt");
    host_.expectMessage(
        ui::MsgIcon::Information,
        "Se Concluyó satisfactoriamente.\r\rCuentas procesadas: 1\rCuentas sin registro en el Padrón: 0",
        ui::MsgResult::OK, "Atención");
    f->clickControl(f->SCMDAceptar);
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(filas, 1);
    // The text is checked in two pieces because the folder between them contains the process id
    // and changes from run to run.
    EXPECT_NE(texto.find("List_MaestroCuentasIIBBSinReg 'ANA', '"), std::string::npos) << texto;
    // The quote of CABA'939.txt arrives doubled. Left single, it would end the SQL literal in the
    // middle of the path.
    EXPECT_NE(texto.find("CABA''939.txt', '1', '0', 'PC-ANA', '939130'"), std::string::npos) << texto;
    EXPECT_FALSE(f->isVisible());
    // Nothing changes the second time: 0 and 0, no listing.
    f = abrir<MFRMDn93913CABA>();
    f->MOPTPercepcion.setValue(true);
    elegir(*f, "CABA'939.txt");
    // The first run already moved the account to its new group, so the same file finds nothing to
    // change. Only the tail of the summary is given here, since the counters are what matters.
    host_.expectMessage("Cuentas procesadas: 0\rCuentas sin registro en el Padrón: 0", ui::MsgResult::OK);
    f->clickControl(f->SCMDAceptar);
    EXPECT_EQ(vistas, 1);
}

TEST_P(Formularios, TheMenuOpensThemByName) {
    // The names are known because SetUp calls RegistrarFormularios() before each test.
    for (const char* nombre : {"MFRMDn7007ActualizacionAlicuota", "MFRMDn4212", "MFRMDn93913CABA"})
        EXPECT_TRUE(forms::EstaRegistrado(nombre)) << nombre;
    bool monotributo = false;
    // The form is opened by name and the test holds no pointer to it, so the property is read from
    // inside the handler while the form is open.
    host_.onModal("MFRMDn7007ActualizacionAlicuota", [&](ui::Form& form) {
        auto& f = static_cast<MFRMDn7007ActualizacionAlicuota&>(form);
        monotributo = f.MonotributistaLocal;
        f.clickControl(f.SCMDSalir);
    });
    forms::Apertura a(s(), "MFRMDn7007ActualizacionAlicuota");
    // Properties travel by name as database values. If the second one did not reach the form's
    // member, monotributo would stay false and the last check would fail.
    a.propiedades = {{"PrimeraActivacion", db::Value(true)}, {"MonotributistaLocal", db::Value(true)}};
    forms::AbrirFormulario(a);
    EXPECT_TRUE(monotributo);
}

}  // namespace
}  // namespace padronestest
