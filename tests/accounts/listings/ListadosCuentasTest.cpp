// The account listings headless on both engines: the range panel ("Todas" shows 0 and lists the
// whole range, an inverted range is refused and reset, a UEN left at 0 asks for one), the arguments
// of each roll's listing, the accounts of a grouping read back from the preview, and the contact
// export: its lines, its format, nothing with no accounts, and a failed write that keeps the file.
#include "accounts/listings/MFRMListadoCuentas.h"
#include "accounts/listings/MFRMListadoCuentasAgrupacion.h"
#include "forms/Aperturas.h"
#include "tests/accounts/listings/Listados.h"
#include "tests/support/Aperturas.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace {

using accounts::MFRMListadoCuentas;
using accounts::MFRMListadoCuentasAgrupacion;
using db::Value;
namespace fs = std::filesystem;
using ui::MsgResult;

// The fixture of the account listings and the contact export: `padron` opens the form for one
// listing number, `teclear` enters range values as a user does, and `exportado` reads back the
// file the form wrote. The arguments come from the base's `escucha_` and the printed text from its
// `texto_`.
class ListadosCuentas : public listadostest::Listados {
  protected:
    void SetUp() override {
        Listados::SetUp();
        if (IsSkipped()) return;
        // The export's folder hangs from this path, so keeping it under `tmp_` gives the test a
        // file of its own.
        s().GLO_Path = (tmp_ / "compartido").string();
    }
    // `Listado` has to be set before `show()`, which acts on it: with 6 the whole export runs
    // inside this call, so a test arms its expected message before calling `padron`. The reference
    // holds until the next call, which replaces the form.
    MFRMListadoCuentas& padron(int listado) {
        MFRMListadoCuentas& f = abrir(padron_);
        f.Listado = static_cast<std::int16_t>(listado);
        f.show();
        return f;
    }
    // Types a value into a range field and leaves it, as the user does.
    static void teclear(MFRMListadoCuentas& f, ui::IntegerBox& campo, const std::string& valor) {
        // Moving the focus in and then out to the print button is what makes the form react to the
        // value; `setText` alone would leave out the step that opens the UEN lookup for a 0.
        f.requestFocus(campo);
        campo.setText(valor);
        f.requestFocus(f.SCMDImprimir);
    }
    // Needs a form opened by `padron`, visible or not, since the path comes from it. Read as
    // binary so that CR LF arrives untouched; a file that cannot be opened gives an empty string.
    std::string exportado() {
        std::ifstream in(padron_->ArchivoInfoContacto(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Three addresses under one contact of account 1/10, so the export has to repeat that account
    // on three lines.
    void correos() {
        for (const char* e : {"a@agro.com.ar", "b@agro.com.ar", "c@agro.com.ar"})
            admin->execute(
                "INSERT INTO MAD_MAESTROCUENTASCONTACTOSEMAILS (EML_CODIGOUEN, EML_CODIGOMAE, "
                "EML_TIPOCONTACTO, "
                "EML_IDCONTACTO, EML_EMAIL) VALUES (1, 10, 'C', 'Compras', ?)",
                {Value(e)});
    }
    std::unique_ptr<MFRMListadoCuentas> padron_;
};
ORV_ON_BOTH_ENGINES(ListadosCuentas);

TEST_P(ListadosCuentas, TodasShowsZeroButListsTheWholeRangeAndAnInvertedRangeIsResetAndRefused) {
    MFRMListadoCuentas& f = padron(0);
    EXPECT_EQ(f.caption(), "Listado de Cuentas - General");
    EXPECT_TRUE(f.MCBXMarcacionCtaCte.visible());
    // Choosing the range first puts 1 in its fields, so the 0 read below is the doing of "Todas"
    // and not merely what the form opened with.
    f.Rango.SOPTRangouen.setValue(true);
    f.Rango.SOPTTodasuen.setValue(true);
    f.Rango.SOPTRangocuentas.setValue(true);
    f.Rango.SOPTTodascuentas.setValue(true);
    EXPECT_EQ(f.Rango.FPLIUendesde.text(), "0");
    EXPECT_EQ(f.Rango.FPLICuentahasta.text(), "0");
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    // The first four arguments are the UEN and account bounds: the fields show 0, yet 1 to 99 and
    // 1 to 999999 are sent.
    EXPECT_EQ(llamada("List_MaestroCuentasNum"),
              (std::vector<std::string>{"1", "99", "1", "999999", "0", "0", "0", "1", "0", "9999", "-9999",
                                        "9999", "-99", "-9999", "0"}));
    for (const char* n : {"Agro Norte S.A.", "Martínez, Juan", "Zeta S.A."})
        EXPECT_NE(texto_.find(n), std::string::npos) << n << texto_;

    // One row for each frame of the range; `finRango` is the upper bound its second field must
    // show after the reset.
    struct Caso {
        ui::OptionButton* rango;
        ui::IntegerBox *desde, *hasta;
        const char* finRango;
    };
    const Caso casos[] = {
        {&f.Rango.SOPTRangouen, &f.Rango.FPLIUendesde, &f.Rango.FPLIUenhasta, "99"},
        {&f.Rango.SOPTRangocuentas, &f.Rango.FPLICuentadesde, &f.Rango.FPLICuentahasta, "999999"}};
    for (const Caso& c : casos) {
        // The counter grows with each call of a listened listing, so an equal value after the
        // click proves that the check stopped the print before the catalogue.
        const int antes = escucha_->cantidad;
        c.rango->setValue(true);
        // 7 to 2 is inverted. The refusal leaves 1 to 99 for the UENs, or 1 to 999999 for the
        // accounts, written out in the fields instead of the 0 that "Todas" shows.
        teclear(f, *c.desde, "7");
        teclear(f, *c.hasta, "2");
        host_.expectMessage("Verifique el rango solicitado", MsgResult::OK, "Atención");
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(escucha_->cantidad, antes) << "nothing listed";
        EXPECT_EQ(c.desde->text(), "1");
        EXPECT_EQ(c.hasta->text(), c.finRango);
        EXPECT_TRUE(c.desde->hasFocus());
    }
    // The range reset is the one listed next.
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    // Only the four bounds matter here. They are the last call's, as each call replaces the
    // arguments kept for its listing.
    EXPECT_EQ((std::vector<std::string>(llamada("List_MaestroCuentasNum").begin(),
                                        llamada("List_MaestroCuentasNum").begin() + 4)),
              (std::vector<std::string>{"1", "99", "1", "999999"}));
}

// The lookup opens on leaving the field, and only for a 0 or an empty field; the count runs
// through the whole test, so it goes 1, 1, 2.
TEST_P(ListadosCuentas, AUenFieldLeftAtZeroAsksForAUenThroughTheLookup) {
    int abiertas = 0;
    // Stands in for the lookup form and answers as it would, by leaving the chosen UEN in the
    // session, where the panel picks it up.
    prueba::AperturaSustituta uen("MFRMGrillaUen", [&](forms::Apertura& a) {
        ++abiertas;
        a.sesion.GLO_UenElegida = 7;
    });
    MFRMListadoCuentas& f = padron(0);
    f.Rango.SOPTRangouen.setValue(true);
    teclear(f, f.Rango.FPLIUendesde, "0");
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(f.Rango.FPLIUendesde.text(), "7");
    // The number the panel hands on has to follow the text that the lookup filled in.
    EXPECT_EQ(f.Rango.UenDesde(), 7);
    teclear(f, f.Rango.FPLIUenhasta, "12");
    EXPECT_EQ(abiertas, 1) << "a UEN typed is taken as it is";
    teclear(f, f.Rango.FPLIUenhasta, "");
    EXPECT_EQ(abiertas, 2) << "a field emptied is left at 0";
    EXPECT_EQ(f.Rango.FPLIUenhasta.text(), "7");
}

// Typing in a range field under "Todas" chooses "En el rango de" and keeps what was typed (the other
// field of the range shows 1), and the listing takes it.
TEST_P(ListadosCuentas, TypingInARangeFieldChoosesTheRangeAndKeepsTheDigits) {
    MFRMListadoCuentas& f = padron(2);
    f.requestFocus(f.Rango.FPLIUenhasta);
    EXPECT_TRUE(f.Rango.SOPTTodasuen.value()) << "here the focus alone chooses nothing";
    f.Rango.FPLIUenhasta.selectAll();  // as when the focus arrives by Tab
    // The first digit chooses the range, which by itself puts 1 in both fields; the typed 5 must
    // survive that, leaving 1 to 5.
    f.typeText("5");
    EXPECT_TRUE(f.Rango.SOPTRangouen.value());
    EXPECT_TRUE(f.Rango.FPLIUenhasta.hasFocus()) << "the next digit lands in the same field";
    EXPECT_EQ(f.Rango.FPLIUenhasta.text(), "5");
    EXPECT_EQ(f.Rango.FPLIUendesde.text(), "1");
    f.requestFocus(f.Rango.FPLICuentadesde);
    EXPECT_TRUE(f.Rango.SOPTTodascuentas.value());
    f.Rango.FPLICuentadesde.selectAll();
    // Two digits show that the change of option between them neither moves the focus nor selects
    // the text again: the result is 10, with the 1 kept.
    f.typeText("10");
    EXPECT_TRUE(f.Rango.SOPTRangocuentas.value());
    EXPECT_EQ(f.Rango.FPLICuentadesde.text(), "10");
    f.requestFocus(f.Rango.FPLICuentahasta);
    f.Rango.FPLICuentahasta.setText("10");  // a range of one account
    f.requestFocus(f.SCMDImprimir);
    // The arguments are kept before the listing runs its query, so they can be checked even though
    // it finds nothing to print.
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ((std::vector<std::string>(llamada("List_MaestroCuentasNum").begin(),
                                        llamada("List_MaestroCuentasNum").begin() + 4)),
              (std::vector<std::string>{"1", "5", "10", "10"}));
}

// Each option of the range as the clerk clicks it: "Todas" and "Solo la propia" show 0 in both fields,
// "En el rango de" 1 in both, with the focus on the first field and "Todas las cuentas" unticked;
// ticking "Todas las cuentas" chooses "Todas" in both frames.
TEST_P(ListadosCuentas, EachRangeOptionShowsItsValuesInTheFields) {
    MFRMListadoCuentas& f = padron(2);
    accounts::PanelRangoCuentas& r = f.Rango;
    const auto campos = [](const ui::IntegerBox& a, const ui::IntegerBox& b) {
        return a.text() + " " + b.text();
    };
    // The focus starts away from the range fields so that finding it on the first one shows that
    // the option moved it.
    f.requestFocus(f.SCMDImprimir);
    r.SCHKTodaslascuentas.setValue(true);
    r.SOPTRangouen.setValue(true);
    EXPECT_EQ(campos(r.FPLIUendesde, r.FPLIUenhasta), "1 1");
    EXPECT_TRUE(r.FPLIUendesde.hasFocus());
    EXPECT_FALSE(r.SCHKTodaslascuentas.value());
    r.SOPTPropiauen.setValue(true);
    EXPECT_EQ(campos(r.FPLIUendesde, r.FPLIUenhasta), "0 0");
    r.SOPTRangouen.setValue(true);
    r.SOPTTodasuen.setValue(true);
    EXPECT_EQ(campos(r.FPLIUendesde, r.FPLIUenhasta), "0 0");
    r.SOPTRangocuentas.setValue(true);
    r.SOPTTodascuentas.setValue(true);
    EXPECT_EQ(campos(r.FPLICuentadesde, r.FPLICuentahasta), "0 0");
    f.requestFocus(f.SCMDImprimir);
    // Ticked again so that choosing the account range has something to untick; the UEN range was
    // tried the same way above.
    r.SCHKTodaslascuentas.setValue(true);
    r.SOPTRangocuentas.setValue(true);
    EXPECT_EQ(campos(r.FPLICuentadesde, r.FPLICuentahasta), "1 1");
    EXPECT_TRUE(r.FPLICuentadesde.hasFocus());
    EXPECT_FALSE(r.SCHKTodaslascuentas.value());
    // Both frames are left on their range, so the tick has to change the two of them.
    r.SOPTRangouen.setValue(true);
    r.SOPTRangocuentas.setValue(true);
    r.SCHKTodaslascuentas.setValue(true);
    EXPECT_TRUE(r.SOPTTodasuen.value());
    EXPECT_TRUE(r.SOPTTodascuentas.value());
}

// The listings take their arguments by position, so the whole vector is compared, order included.
// The name order is what turns the general roll from `List_MaestroCuentasNum` to
// `List_MaestroCuentasAlf`.
TEST_P(ListadosCuentas, EachRollCallsItsListingWithItsArgumentsInOrder) {
    struct Caso {
        int listado;
        bool porNombre;
        const char* procedimiento;
        std::vector<std::string> argumentos;
    };
    const Caso casos[] = {
        {0,
         true,
         "List_MaestroCuentasAlf",
         {"1", "99", "1", "999999", "0", "0", "0", "1", "0", "9999", "-9999", "9999", "-99", "-9999", "0"}},
        {1,
         false,
         "List_MaestroCuentasImpoAlf",
         {"1", "99", "1", "999999", "20240305", "0", "1", "0", "9999", "-9999", "9999", "-99", "-9999", "N"}},
        {2,
         false,
         "List_MaestroCuentasNum",
         {"1", "99", "1", "999999", "1", "999999", "0", "1", "0", "999", "-9999", "9999", "-99", "-9999",
          "0"}},
        {4,
         false,
         "List_ExcencionesCuitPorVencer",
         {"1", "99", "1", "999999", "19800101", "21001231", "-9999", "9999", "-99", "-9999"}},
    };
    // Gives account 10 a CUIT expiry for the last case to print.
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_VTOCUIT = '2024-04-01' WHERE MAE_CODIGO = 10");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.procedimiento);
        MFRMListadoCuentas& f = padron(c.listado);
        if (c.porNombre) f.SOPTOrdennombre.setValue(true);
        if (c.listado == 2) host_.expectMessage("No hay datos para listar", MsgResult::OK);  // no own farms
        if (c.listado == 4) {
            EXPECT_FALSE(f.SFRMOrden.enabled());
            // Emptied dates do not go out empty: the listing receives 19800101 and 21001231, wide
            // enough to take in the expiry of 2024-04-01.
            f.FPDTDesde.setText("");
            f.FPDTHasta.setText("");
        }
        // Roll 2 finds nothing and shows a message in place of a preview, so no reader is armed
        // for it.
        if (c.listado != 2) leerVistaPrevia();
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(llamada(c.procedimiento), c.argumentos);
        f.unload();
    }
    // Each preview overwrites `texto_`, so what is left here is the expiry listing of the last
    // case.
    EXPECT_NE(texto_.find("Agro Norte S.A."), std::string::npos) << "the CUIT about to expire" << texto_;
}

// Each expiry of an account lists under its own concept, in the order of the dates.
TEST_P(ListadosCuentas, EachExpiryListsUnderItsOwnConcept) {
    // The order of this list is also the expected order of the rows, because each column gets a
    // date one day after the previous one.
    const std::pair<const char*, const char*> vencimientos[] = {
        {"MAE_VENCETIPORETGCIASALT", "Retención Ganancias"},
        {"MAE_VENCEPERCIIBBCABAALT", "Percepción IIBB CABA"},
        {"MAE_VENCERETIIBBCABAALT", "Retención IIBB CABA"},
        {"MAE_VENCEPERCIIBB3895ALT", "Percepción IIBB"},
        {"MAE_VENCERETIIBB4396ALT", "Retención IIBB"},
        {"MAE_VENCEPERCIVA3337ALT", "Percepción IVA"},
        {"MAE_VENCERETIVAALT", "Retención IVA"},
        {"MAE_VTOCUIT", "CUIT"}};
    std::vector<std::string> esperadas;
    int d = 1;
    for (const auto& [columna, concepto] : vencimientos) {
        // The days run from 1 to 8 April, all inside the range of 1 to 30 April asked for below.
        const db::DateTime vence = listadostest::dia(d++, 4, 2024);
        admin->execute(std::string("UPDATE MAESTROCUENTAS SET ") + columna + " = ? WHERE MAE_CODIGO = 10",
                       {Value(vence)});
        esperadas.push_back(std::string(concepto) + " " + vence.ddmmyyyy());
    }
    std::vector<Value> a;
    for (const char* x : {"1", "99", "1", "999999", "20240401", "20240430", "-9999", "9999", "-99", "-9999"})
        a.emplace_back(x);
    // Called straight from the program's catalogue, without form or preview, so that concept and
    // date can be read from the columns instead of from laid-out text.
    db::RecordSet rs =
        db::Catalogue::global().call(*s().conexion, "List_ExcencionesCuitPorVencer", a).firstResult();
    std::vector<std::string> filas;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        filas.push_back(rs["CONCEPTO"].toText() + " " + rs["VENCE"].toDate().ddmmyyyy());
    EXPECT_EQ(filas, esperadas);
}

// Grouping 3 holds accounts 1/20 and 7/30 but not 1/10, so "Agro Norte" in the preview would mean
// that the grouping was not applied.
TEST_P(ListadosCuentas, TheAccountsOfAGroupingAreListedByAccountOrByName) {
    admin->execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (3, 'Acopiadores')");
    admin->execute(
        "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP) VALUES (1, 20, 3), (7, "
        "30, 3)");
    std::unique_ptr<MFRMListadoCuentasAgrupacion> p;
    MFRMListadoCuentasAgrupacion& f = abrir(p);
    f.show();
    for (bool porCuenta : {true, false}) {
        (porCuenta ? f.SOPTOrdencuenta : f.SOPTOrdennombre).setValue(true);
        leerVistaPrevia();
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(llamada(porCuenta ? "List_AgrupacionesCuentasNum" : "List_AgrupacionesCuentasAlf"),
                  (std::vector<std::string>{"3"}));
        const std::size_t martinez = texto_.find("Martínez"), zeta = texto_.find("Zeta S.A.");
        // Both names must be found before their positions are compared: `npos` is the largest
        // value, so a missing "Zeta" would otherwise pass as coming last.
        ASSERT_NE(martinez, std::string::npos) << texto_;
        ASSERT_NE(zeta, std::string::npos) << texto_;
        // Both orders put Martínez first, so it is the name of the listing called, checked above,
        // that tells one order from the other.
        EXPECT_EQ(martinez < zeta, true) << "UEN 1 first, and M before Z";
        EXPECT_EQ(texto_.find("Agro Norte"), std::string::npos);
    }
}

TEST_P(ListadosCuentas, TheContactExportWritesOneLinePerAddressTabSeparatedWithCrLf) {
    correos();
    admin->execute(
        "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (4, 'Acopiadores')");
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_CLASIFICADOR = 4 WHERE MAE_CODIGO = 10");
    // Being a potential client is what puts the `*` in the second column of this account's lines.
    admin->execute(
        "INSERT INTO POTENCIALESCLIENTES (PCL_UENCLIENTEPOTENCIAL, PCL_CODIGOCLIENTEPOTENCIAL, "
        "PCL_RAZONSOCIAL) "
        "VALUES (1, 10, 'Agro Norte S.A.')");
    host_.expectMessage("en formato texto separado por tabulador.", MsgResult::OK, "Atención");
    MFRMListadoCuentas& f = padron(6);
    EXPECT_FALSE(f.isVisible()) << "the export closes the form";
    const std::string t = exportado();
    ASSERT_FALSE(t.empty());
    std::vector<std::string> lineas;
    std::size_t i = 0;
    // Cuts at each CR LF and leaves `i` just after the last one, so `i` equals the size only when
    // nothing follows the final line ending.
    for (std::size_t j; (j = t.find("\r\n", i)) != std::string::npos; i = j + 2)
        lineas.push_back(t.substr(i, j - i));
    EXPECT_EQ(i, t.size()) << "every line ends with CR LF";
    EXPECT_EQ(t.find('\n'), t.find("\r\n") + 1) << "no bare LF";
    ASSERT_EQ(lineas.size(), 6u) << "the header, three addresses and two accounts without one";
    EXPECT_EQ(lineas[0],
              "Cuenta\tPotencial Cliente\tResponsable\tClasificador\tTipo Contacto\tId Contacto\tEmail");
    // The two tabs after `*` enclose an empty "Responsable": a field without a value keeps its
    // place, and the columns stay aligned with the header.
    EXPECT_EQ(lineas[1], "(01-000010) Agro Norte S.A.\t*\t\tAcopiadores\tC\tCompras\ta@agro.com.ar");
    EXPECT_EQ(lineas[3].substr(lineas[3].rfind('\t') + 1), "c@agro.com.ar");
    // The 22 characters are the code with its UEN in two digits and its account in six, the name,
    // and the tab that closes the field.
    EXPECT_EQ(lineas[5].substr(0, 22), "(07-000030) Zeta S.A.\t");
    EXPECT_EQ(lineas[5].substr(lineas[5].size() - 3), "\t\t\t") << "no contact fields";
}

// An empty result leaves neither a file with a lone header nor a message.
TEST_P(ListadosCuentas, WithNoAccountsTheExportWritesNothing) {
    admin->execute("DELETE FROM MAESTROCUENTAS");
    MFRMListadoCuentas& f = padron(6);
    EXPECT_FALSE(fs::exists(f.ArchivoInfoContacto()));
    EXPECT_TRUE(host_.messages().empty());
}

TEST_P(ListadosCuentas, AFailedExportIsReportedAndLeavesThePreviousFile) {
    correos();
    // Written out by hand because the file must exist before any form does. `exportado` later asks
    // the form for its path, so finding "anterior" there also shows that the two paths agree.
    const fs::path archivo = fs::path(s().GLO_Path) / "Exportaciones" / "InfoContacto.txt";
    fs::create_directories(archivo.parent_path());
    // The temporary stream closes at the end of the statement, so the old content is on disk
    // before the limit applies.
    std::ofstream(archivo) << "anterior";
    // A file size limit makes the write fail, as a full disk would, for any user.
    struct Limite {
        rlimit antes{};
        Limite() {
            // By default this signal ends the process; ignored, the write past the limit returns
            // an error that the export can report.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &antes);
            rlimit l = antes;
            // The header alone takes 81 bytes, so no export fits in 64. Only the soft limit is
            // lowered, which lets the destructor raise it again without privileges.
            l.rlim_cur = 64;
            setrlimit(RLIMIT_FSIZE, &l);
        }
        ~Limite() { setrlimit(RLIMIT_FSIZE, &antes); }
    };
    host_.expectMessage("No se pudo guardar la info en:", MsgResult::OK, "Atención");
    {
        // The limit holds for every file the process writes, so its life is cut down to the export
        // and ends before the checks.
        Limite limite;
        padron(6);
    }
    EXPECT_EQ(host_.messages().back().box.icon, ui::MsgIcon::Critical);
    EXPECT_EQ(exportado(), "anterior");
}

}  // namespace
