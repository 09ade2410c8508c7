// The customer-grain agreements on the company database: the browser's lists by key kind, its filters,
// its buttons and the selection it hands back; the agreement form's preparation by mode, the campaigns
// without an agreement, the start from the general terms, the freight codes, the paritarias rule, the
// checks before saving and the saves with their audit row in one transaction.
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "grain/customer_agreements/MFRMGrillaConveniosClienteCereal.h"
#include "grain/customer_agreements/MFRMNovedadesConveniosClienteCereal.h"
#include "grain/customer_agreements/Registro.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Empresa.h"
#include "tests/support/Filas.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using db::Value;
using grain::customer_agreements::MFRMGrillaConveniosClienteCereal;
using grain::customer_agreements::MFRMNovedadesConveniosClienteCereal;
using Lista = std::vector<std::string>;
using i16 = std::int16_t;

// Names the form twice over: AbrirFormulario opens it by this text and onModal hangs the script on
// it, so both uses in grilla() have to share the one constant.
constexpr const char* kGrilla = "MFRMGrillaConveniosClienteCereal";
constexpr const char* kFormulario = "MFRMNovedadesConveniosClienteCereal";

// Fixture for both forms: it seeds a small company, starts a session for ANA and drives the forms
// through host_. grilla() goes through the opener and runs its script while the modal is up;
// formulario() builds the agreement form itself; consulta() then reads the tables through admin
// rather than through the session under test.
class Convenios : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        // Registered ahead of any test body, since the browser is opened by name and not built
        // directly.
        grain::customer_agreements::RegistrarFormularios();
        EmpresaTest::SetUp();
        // A skip in the base SetUp does not stop this one, so it has to return by itself; TearDown
        // still runs afterwards and finds s_ empty.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::uen(*admin, 3, "SUCURSAL SUR");
        // PESOS is what a new agreement gets by default, while convenio() stores currency 2, so a
        // form showing DOLAR has taken its terms from a stored agreement.
        for (const auto& [c, d, uso] : {std::tuple{1, "PESOS", 0}, {2, "DOLAR", 1}})
            prueba::fila(*admin, "IEMONEDAS",
                         {{"MON_CODIGO", Value(i16(c))},
                          {"MON_DENOMINACION", Value(d)},
                          {"MON_TIPOUSO", Value(i16(uso))}});
        prueba::fila(*admin, "PARAMETROSGRALES",
                     {{"PAR_REGISTRO", Value(i16{1})}, {"PAR_IDENTIFICACION", Value(0)}});
        // Soy's 13.5 is the minimum humidity a new agreement proposes and the base of the limit in
        // the humidity checks. Changing it moves the expected numbers in several tests.
        for (const auto& [c, d, h] : {std::tuple{23, "Soja", 13.5}, {19, "Maíz", 14.5}})
            prueba::fila(*admin, "CEREALES",
                         {{"CER_CODIGO", Value(i16(c))},
                          {"CER_DESCRIPCION", Value(d)},
                          {"CER_HUMEDADINICIAL", Value(h)}});
        // Only the "A" campaigns are offered for adding: 3-45, who already has 2023, gets 2024 and
        // not 2022.
        for (const auto& [c, e] : {std::pair{2022, "C"}, {2023, "A"}, {2024, "A"}})
            prueba::fila(*admin, "CAMPANIAS", {{"CAM_CODIGO", Value(i16(c))}, {"CAM_ESTADO", Value(e)}});
        // The one freight agreement on file. Codes 98 and 99 have no row here, so what the form
        // does with them cannot come from this table.
        prueba::fila(*admin, "CONVENIOTARIFA",
                     {{"CTA_CODIGOCON", Value(i16{7})},
                      {"CTA_CODIGOTAR", Value("T7")},
                      {"CTA_DESCRIPCION", Value("Flete Zona Sur")}});
        // Account 45 gets an agreement below and 46 gets none, so tests that add use 46. Number
        // 999 is left out on purpose for the unknown producer test, so it must stay free.
        prueba::cuenta(*admin, 3, 45);
        prueba::cuenta(*admin, 3, 46);
        // The general agreements of both grains, UEN 3's of soy and producer 3-45's own of 2023.
        convenio(0, 0, 23, 2024, 1.5);
        // Each agreement has its own commission, which shows where a value came from: 1.5 can only
        // be the general soy terms of 2024, not these of 2023 (1.25) nor UEN 3's (1.75).
        convenio(0, 0, 23, 2023, 1.25);
        convenio(0, 0, 19, 2024, 2.0);
        convenio(3, 0, 23, 2024, 1.75);
        convenio(3, 45, 23, 2023, 1.0);
        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        s_->GLO_UenProceso = 1;
        s_->GLO_CodigoUEN = 1;
        lib_ = std::make_unique<forms::Libreria>(host_);
        // The process id keeps test processes running side by side from sharing one options file.
        ini_ = std::filesystem::temp_directory_path() / ("convenios-" + std::to_string(::getpid()) + ".ini");
        // A file left by an earlier process with the same id could switch the option on; with no
        // file the form works with its default, off.
        std::filesystem::remove(ini_);
        s_->ArchivoSistemaIni = ini_;
    }
    // Runs after a skipped SetUp too, hence the test on s_. The connections are dropped while the
    // session still exists, and the host is asked for its verdict last, so that anything it
    // recorded until then counts.
    void TearDown() override {
        if (s_) {
            s_->conexion.reset();
            s_->Graba_conexion.reset();
            s_->GLO_ConexionADO.reset();
        }
        s_.reset();
        std::filesystem::remove(ini_);
        // The text after << is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(host_.failures().empty()) << host_.failures().front();
        // A box announced with expectMessage that never came up leaves its answer waiting here, so
        // each announcement is also a check that the box was shown.
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    data::Session& s() { return *s_; }

    // Inserts one agreement directly, without the form, its checks or an audit row. The drying
    // tariff is ten times the commission, so 1.5 gives 15. The customer minimum of 13.4 sits
    // exactly on soy's limit and below the maximum of 20, so a soy agreement reopened and saved
    // unchanged raises no humidity question.
    void convenio(i16 uen, std::int32_t codigo, i16 cereal, i16 campania, double comision,
                  prueba::Columnas extra = {}) {
        prueba::Columnas c = {{"CCC_UENPRODUCTOR", Value(uen)},
                              {"CCC_CODIGOPRODUCTOR", Value(codigo)},
                              {"CCC_CEREAL", Value(cereal)},
                              {"CCC_CAMPANIA", Value(campania)},
                              {"CCC_COMISIONCOMPRA", Value(comision)},
                              {"CCC_MONEDASERVICIOS", Value(i16{2})},
                              {"CCC_HUMEDADINFERIORCLI", Value(13.4)},
                              {"CCC_HUMEDADSUPERIORCLI", Value(20.0)},
                              {"CCC_HUMEDADINFERIORINT", Value(13.4)},
                              {"CCC_HUMEDADSUPERIORINT", Value(20.0)},
                              {"CCC_TARIFASECADOCLI", Value(comision * 10)},
                              {"CCC_PORCENTAJEALIQUIDAR", Value(95.0)}};
        for (auto& e : extra) c.push_back(e);
        prueba::fila(*admin, "CONVENIOSCLIENTECEREAL", c);
    }
    // Replaces the whole options file that SetUp named in the session. The stream is a temporary,
    // closed at the end of the statement, so the text is on disk before the next form opens. Call
    // it before opening the form it should affect.
    void opcionGeneral(bool on) {
        std::ofstream(ini_) << "[OPCIONES]\nConveniosDesdeConvenioGeneral=" << (on ? "S" : "N") << "\n";
    }

    // The browser opened as a caller opens it (GLO_Modo, PrimeraActivacion), the script on it shown.
    void grilla(const std::string& modo, const std::function<void(MFRMGrillaConveniosClienteCereal&)>& script,
                forms::Apertura* salida = nullptr) {
        // The mode travels in the session and not in the Apertura, so it has to be set before the
        // form opens.
        s().GLO_Modo = modo;
        forms::Apertura a{s(), kGrilla};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        if (modo == "S") a.propiedades.emplace_back("Action", Value(5));
        // The hook must be in place before AbrirFormulario, which runs the form inside the call.
        // That is also why script can be captured by reference. The cast relies on kGrilla opening
        // exactly this class.
        host_.onModal(kGrilla,
                      [&](ui::Form& f) { script(static_cast<MFRMGrillaConveniosClienteCereal&>(f)); });
        // ASSERT_TRUE returns from this helper only, not from the test; after a failure the caller
        // goes on with its salida untouched.
        ASSERT_TRUE(forms::AbrirFormulario(a));
        // Copied out because the chosen campaign comes back in the result, while the other
        // selected values are left in the session.
        if (salida) salida->resultado = a.resultado;
    }
    // The agreement form as the browser opens it, the script on it shown (not run when it closed while
    // preparing).
    void alOpinar(const std::function<void(MFRMNovedadesConveniosClienteCereal&)>& script) {
        // The script is captured by value because it runs later, when a browser button opens the
        // form, long after this helper has returned. What the script itself captures by reference
        // must still be alive then. Call this before the click.
        host_.onModal(kFormulario, [script](ui::Form& f) {
            script(static_cast<MFRMNovedadesConveniosClienteCereal&>(f));
        });
    }
    // The form shown directly in a mode: for "A" the browser's presets, for the others the key.
    void formulario(const std::string& modo,
                    const std::function<void(MFRMNovedadesConveniosClienteCereal&)>& script, i16 uen = 0,
                    std::int32_t codigo = 0, i16 cereal = 23, i16 campania = 2024) {
        // The mode is set before the form is constructed, so that construction and preparation
        // both find it.
        s().GLO_Modo = modo;
        // The form lives on the stack and bypasses the opener, so show() comes back and the script
        // runs even when the form closed itself while preparing. Tests of such refusals rely on
        // this and check isVisible() first. A message raised during preparation must be queued
        // before calling this helper.
        MFRMNovedadesConveniosClienteCereal f(s());
        // When adding, campania is not passed on: the form offers the open campaigns itself. A
        // test that gives 2023 here with "A" therefore does not open on 2023 because of it.
        if (modo == "A") {
            f.AsignarPropiedad("FPLIUENProductor", Value(std::to_string(uen)));
            f.AsignarPropiedad("FPLICodigoProductor", Value(std::to_string(codigo)));
            f.AsignarPropiedad("FTXTRazonSocialProductor", Value("Productor"));
            f.AsignarPropiedad("FPLICodigoCereal", Value(std::to_string(cereal)));
            f.AsignarPropiedad("FTXTDescripcionCereal", Value(cereal == 23 ? "Soja" : "Maíz"));
        } else {
            // For an existing agreement the key goes through the session globals, as the browser
            // leaves them after a choice, except the campaign, which is a property of the form.
            s().GLO_UenElegida = uen;
            s().GLO_CodigoElegido = codigo;
            s().GLO_NombreElegido = "Productor";
            s().GLO_CerealElegido = cereal;
            s().GLO_DescripcionElegida = cereal == 23 ? "Soja" : "Maíz";
            f.AsignarPropiedad("GLO_CampaniaElegida", Value(campania));
        }
        // Set before show(), as the browser's opener does with its own property of the same name.
        f.PrimeraActivacion = true;
        f.show();
        script(f);
        f.unload();
    }
    // Grid rows count from 1 up to and including maxRows(); with 0 rows the result is an empty
    // list.
    static Lista columna(const ui::Grid& g, int col) {
        Lista out;
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, col));
        return out;
    }
    // The list is read when focus passes from a filter to the grid, so the filter is entered first
    // to make sure there is a move to react to. Tests that type a filter do the same by hand.
    static void listar(MFRMGrillaConveniosClienteCereal& g) {
        g.FPLIUENProductor.setFocus();
        g.FSPRConveniosClienteCereal.setFocus();
    }
    // Gives one string per row, its fields joined by "|" and a NULL written as "null", so a row
    // can be compared whole: "2024|2.5|1|A". Rows keep the order of the query, so a query
    // returning several needs its own ORDER BY.
    Lista consulta(const std::string& sql) {
        Lista out;
        db::RecordSet rs = admin->query(sql);
        for (; !rs.eof(); rs.moveNext()) {
            std::string fila;
            for (int i = 0; i < rs.fieldCount(); ++i)
                fila += (i ? "|" : "") + (rs[i].isNull() ? std::string("null") : rs[i].toText());
            out.push_back(fila);
        }
        return out;
    }

    // Declared first and so destroyed last: the session and the library are built on this host.
    ui::TestHost host_;
    std::unique_ptr<data::Session> s_;
    std::unique_ptr<forms::Libreria> lib_;
    std::filesystem::path ini_;
};
// Each TEST_P below runs once per engine, with SetUp seeding afresh for each run, so no test may
// count on what another one wrote.
ORV_ON_BOTH_ENGINES(Convenios);

// ---- The browser ------------------------------------------------------------------------------------

TEST_P(Convenios, TheBrowserListsEachKeyKindGrainByGrainNewestCampaignFirst) {
    // Nothing is typed yet: the filters stand at zero, which means the general agreements and all
    // grains.
    grilla("M", [&](MFRMGrillaConveniosClienteCereal& g) {
        EXPECT_EQ(g.FTXTRazonSocialProductor.text(), "CONVENIO GENERAL PARA TODOS LOS CLIENTES");
        EXPECT_EQ(g.FTXTDescripcionCereal.text(), "TODOS LOS CEREALES");
        listar(g);
        // UEN 3's agreement and producer 3-45's stay out of the general list. Newest first holds
        // within a grain and not over the whole list: Soja-2023 comes last, but Maíz-2024 stands
        // before Soja-2024 because its grain goes first.
        EXPECT_EQ(columna(g.FSPRConveniosClienteCereal, 1),
                  (Lista{"(CONVENIO GENERAL PARA TODOS LOS CLIENTES)-Maíz-2024",
                         "(CONVENIO GENERAL PARA TODOS LOS CLIENTES)-Soja-2024",
                         "(CONVENIO GENERAL PARA TODOS LOS CLIENTES)-Soja-2023"}));
        EXPECT_EQ(columna(g.FSPRConveniosClienteCereal, 3), (Lista{"2024", "2024", "2023"}));
        // A UEN alone: that UEN's general agreements.
        g.FPLIUENProductor.setFocus();
        // The producer filter is still 0, so 3 alone picks the single agreement stored for UEN 3
        // with producer 0.
        g.FPLIUENProductor.setText("3");
        g.FSPRConveniosClienteCereal.setFocus();
        EXPECT_EQ(g.FTXTRazonSocialProductor.text(),
                  "(CONVENIO GENERAL PARA TODOS LOS CLIENTES DE LA UEN: 3");
        EXPECT_EQ(columna(g.FSPRConveniosClienteCereal, 1),
                  (Lista{"(CONVENIO GENERAL PARA TODOS LOS CLIENTES DE LA UEN: 3)-Soja-2024"}));
        // A producer: his own, his account in brackets with leading zeros.
        g.FPLICodigoProductor.setFocus();
        // UEN 3 is still in its filter and completes the key 3-45. A producer's row shows the
        // account, two digits for the UEN and six for the number, with neither grain nor campaign
        // in this column.
        g.FPLICodigoProductor.setText("45");
        g.FSPRConveniosClienteCereal.setFocus();
        EXPECT_EQ(columna(g.FSPRConveniosClienteCereal, 1), (Lista{"(03-000045)-Cuenta 45"}));
        // Scripts end by closing the browser, as the modal call that runs them belongs to a form
        // still open.
        g.clickControl(g.SCMDSalir);
    });
}

// The whole key is dropped, not just the bad half: UEN 3 exists, yet it goes back to 0 together
// with producer 999.
TEST_P(Convenios, AnUnknownProducerPutsTheFilterBackToTheGeneralAgreement) {
    grilla("M", [&](MFRMGrillaConveniosClienteCereal& g) {
        g.FPLIUENProductor.setFocus();
        g.FPLIUENProductor.setText("3");
        g.FPLICodigoProductor.setFocus();
        g.FPLICodigoProductor.setText("999");
        // The account lookup offers nothing to choose.
        host_.expectMessage("MFRMGrillaMaestroCuentas", ui::MsgResult::OK);
        // Both answers are queued before the focus moves, in the order they are needed: first the
        // lookup, then the box that follows when nothing was chosen there.
        host_.expectMessage("La Cuenta Seleccionada No Existe", ui::MsgResult::OK);
        g.FSPRConveniosClienteCereal.setFocus();
        EXPECT_EQ(g.FPLIUENProductor.text(), "0");
        EXPECT_EQ(g.FPLICodigoProductor.text(), "0");
        EXPECT_EQ(g.FTXTRazonSocialProductor.text(), "CONVENIO GENERAL PARA TODOS LOS CLIENTES");
        // Three rows are the general agreements again, so the list was read with the filter put
        // back and not with the one typed.
        EXPECT_EQ(g.FSPRConveniosClienteCereal.maxRows(), 3);
        g.clickControl(g.SCMDSalir);
    });
}

TEST_P(Convenios, ModificarAndConsultarWantAGrainBorrarOpensTheRowsOwnAgreement) {
    grilla("M", [&](MFRMGrillaConveniosClienteCereal& g) {
        listar(g);
        // Both buttons refuse while the grain filter is 0, even though rows are listed, and both
        // send the focus to the grain. The message is queued once per pass, so each button has to
        // raise its own.
        for (ui::Button* b : {&g.SCMDModificar, &g.SCMDConsultar}) {
            SCOPED_TRACE(b->name());
            host_.expectMessage(ui::MsgIcon::Exclamation, "Debe Informar una Cereal", ui::MsgResult::OK);
            g.clickControl(*b);
            EXPECT_EQ(g.activeControl(), &g.FPLICodigoCereal);
        }
        // Grain filter 0 ("all"): the chosen row's grain is handed over, so its agreement opens.
        g.FSPRConveniosClienteCereal.setFocus();
        // Row 1 is Maíz 2024, the first of the general list, hence the 19 and 2024 expected below.
        g.FSPRConveniosClienteCereal.userClickCell(1, 1);
        // Set only inside the hook. Without this flag a form that never opened would skip the
        // expectations in the script and the test would pass.
        bool abierto = false;
        alOpinar([&](MFRMNovedadesConveniosClienteCereal& f) {
            abierto = true;
            EXPECT_EQ(f.FTXTDescripcionCereal.text(), "Maíz");
            EXPECT_EQ(f.MDBCCodigoCampania.text(), "2024");
            EXPECT_EQ(f.SCMDGrabar.caption(), "&Borrar");
            // Leaving by Salir deletes nothing, so the five seeded agreements are still counted at
            // the end.
            f.clickControl(f.SCMDSalir);
        });
        g.clickControl(g.SCMDBorrar);
        EXPECT_TRUE(abierto) << "no \"No se puede Leer el Convenio Selecionado\"";
        EXPECT_EQ(s().GLO_CerealElegido, 19);
        EXPECT_EQ(g.LOC_CampaniaElegida, 2024);
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM CONVENIOSCLIENTECEREAL"), (Lista{"5"}));
}

TEST_P(Convenios, SelectionReturnsTheSixGlobalsAndSalirReturnsThemEmpty) {
    // Lives outside both runs to receive the result of each; grilla() overwrites resultado every
    // time.
    forms::Apertura salida{s(), kGrilla};
    grilla(
        "S",
        [&](MFRMGrillaConveniosClienteCereal& g) {
            // With mode "S" the buttons that change or delete are hidden, but adding stays
            // possible, so a missing agreement can be created while choosing.
            EXPECT_FALSE(g.SCMDModificar.isEffectivelyVisible());
            EXPECT_FALSE(g.SCMDBorrar.isEffectivelyVisible());
            EXPECT_TRUE(g.SCMDAgregar.isEffectivelyVisible());
            g.FPLIUENProductor.setFocus();
            g.FPLIUENProductor.setText("3");
            g.FPLICodigoProductor.setFocus();
            g.FPLICodigoProductor.setText("45");
            g.FSPRConveniosClienteCereal.setFocus();
            g.FSPRConveniosClienteCereal.userClickCell(1, 1);
            g.clickControl(g.SCMDSeleccionar);
        },
        &salida);
    EXPECT_EQ(s().GLO_UenElegida, 3);
    EXPECT_EQ(s().GLO_CodigoElegido, 45);
    EXPECT_EQ(s().GLO_NombreElegido, "Cuenta 45");
    EXPECT_EQ(s().GLO_CerealElegido, 23);
    EXPECT_EQ(s().GLO_DescripcionElegida, "Soja");
    // 2023 is the only campaign 3-45 has. The fallback 0 differs from it, so a missing result
    // fails.
    EXPECT_EQ(salida.resultado["GLO_CampaniaElegida"].toInt32Or(0), 2023);
    // The globals still hold 3-45 from the first run, so the zeros and empty texts below show that
    // they were cleared and not merely never filled.
    grilla(
        "S",
        [&](MFRMGrillaConveniosClienteCereal& g) {
            listar(g);
            g.clickControl(g.SCMDSalir);
        },
        &salida);
    EXPECT_EQ(s().GLO_UenElegida, 0);
    EXPECT_EQ(s().GLO_CodigoElegido, 0);
    EXPECT_EQ(s().GLO_NombreElegido, "");
    EXPECT_EQ(s().GLO_CerealElegido, 0);
    EXPECT_EQ(s().GLO_DescripcionElegida, "");
    // The fallback is -1 here, so a campaign missing from the result cannot pass for the 0 that
    // Salir has to hand back.
    EXPECT_EQ(salida.resultado["GLO_CampaniaElegida"].toInt32Or(-1), 0);
}

// Every way to the agreement form asks its button's permission, the view's too; a refusal opens
// nothing.
TEST_P(Convenios, EveryEditingButtonAsksItsPermission) {
    // Must equal the subsystem named in the permission row inserted below, as the row is tied to
    // subsystem, form and button.
    s().GLO_Subsistema = "Orvanel";
    int abiertas = 0;
    alOpinar([&](MFRMNovedadesConveniosClienteCereal& f) {
        ++abiertas;
        f.clickControl(f.SCMDSalir);
    });
    for (const char* boton : {"SCMDAgregar", "SCMDModificar", "SCMDConsultar", "SCMDBorrar"}) {
        SCOPED_TRACE(boton);
        // Emptied on each pass so that just the button under test has a permission row and the
        // refusal cannot come from another one's.
        admin->execute("DELETE FROM SEG_TRANSACCIONES");
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES "
            "('Orvanel', 'MFRMGrillaConveniosClienteCereal', ?, 0, 'x', 0, 9, 0)",
            {Value(boton)});
        abiertas = 0;
        grilla("M", [&](MFRMGrillaConveniosClienteCereal& g) {
            // Grain and row are given first. Otherwise Modificar and Consultar would stop at the
            // missing grain, and the permission would never be asked.
            g.FPLICodigoCereal.setFocus();
            g.FPLICodigoCereal.setText("23");
            g.FSPRConveniosClienteCereal.setFocus();
            g.FSPRConveniosClienteCereal.userClickCell(1, 1);
            host_.expectMessage("NO AUTORIZADO", ui::MsgResult::OK);
            // findControl looks the control up by name and the cast is unchecked; it holds because
            // the four names in the loop are buttons.
            g.clickControl(*static_cast<ui::Button*>(g.findControl(boton)));
            g.clickControl(g.SCMDSalir);
        });
        // The hook counts openings, so 0 shows that the refusal came before the form and not after
        // it.
        EXPECT_EQ(abiertas, 0);
    }
}

// Agregar from the browser on producer 3-46, who has none: the form gets the filter's key and grain,
// and the agreement saved shows in the list.
TEST_P(Convenios, AnAgreementAddedFromTheBrowserIsSavedWithItsAuditRowAndListed) {
    grilla("M", [&](MFRMGrillaConveniosClienteCereal& g) {
        g.FPLIUENProductor.setFocus();
        g.FPLIUENProductor.setText("3");
        g.FPLICodigoProductor.setFocus();
        g.FPLICodigoProductor.setText("46");
        g.FPLICodigoCereal.setFocus();
        g.FPLICodigoCereal.setText("23");
        g.FSPRConveniosClienteCereal.setFocus();
        EXPECT_EQ(g.FTXTDescripcionCereal.text(), "Soja");
        // Account 46 has nothing listed, so the row expected after the save can only be the new
        // one.
        EXPECT_EQ(g.FSPRConveniosClienteCereal.maxRows(), 0);
        alOpinar([&](MFRMNovedadesConveniosClienteCereal& f) {
            EXPECT_EQ(f.FTXTRazonSocialProductor.text(), "Cuenta 46");
            // Both 2023 and 2024 are open to this producer, and the newest is already chosen.
            EXPECT_EQ(f.MDBCCodigoCampania.text(), "2024");
            // Soy's initial humidity is proposed for both sides, the customers' and the internal
            // one.
            EXPECT_EQ(f.Clientes.minima->value(), "13.5");
            EXPECT_EQ(f.Internas.minima->value(), "13.5");
            EXPECT_EQ(f.MCBXMoneda.text(), "PESOS") << "the default currency";
            f.FPDSComisionCompra.setText("2.5");
            // The maximums are typed above the proposed 13.5, as a minimum above its maximum is
            // refused at the save. They differ, 20 and 21, like two separate fields.
            f.Clientes.maxima->setText("20");
            f.Internas.maxima->setText("21");
            f.clickControl(f.SCMDGrabar);
            EXPECT_FALSE(f.isVisible());
        });
        g.clickControl(g.SCMDAgregar);
        // Read without touching the filters or the focus: the browser lists again by itself once
        // the form has closed.
        EXPECT_EQ(columna(g.FSPRConveniosClienteCereal, 1), (Lista{"(03-000046)-Cuenta 46"}));
        g.clickControl(g.SCMDSalir);
    });
    // 2024 and currency 1 were never typed: they are the campaign and the default PESOS the form
    // proposed, and they must reach the table as shown.
    EXPECT_EQ(consulta("SELECT CCC_CAMPANIA, CCC_COMISIONCOMPRA, CCC_MONEDASERVICIOS, TRA_OPERACION FROM "
                       "CONVENIOSCLIENTECEREAL WHERE CCC_UENPRODUCTOR = 3 AND CCC_CODIGOPRODUCTOR = 46"),
              (Lista{"2024|2.5|1|A"}));
    // The replication identification the numerator gave inside the save.
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM CONVENIOSCLIENTECEREAL WHERE CCC_CODIGOPRODUCTOR = 46 AND "
                       "TRA_IDENTIFICACION > 0"),
              (Lista{"1"}));
    // The audit text is made of the grain's description and the producer's name. The query has no
    // filter, so it also shows that a save writes a single audit row.
    EXPECT_EQ(consulta("SELECT AUD_TABLA, AUD_OPERACION, AUD_INFORMACION FROM AUDITORIA"),
              (Lista{"CONVENIOSCLIENTECEREAL|A|Soja - Cuenta 46"}));
}

// ---- The form ---------------------------------------------------------------------------------------

TEST_P(Convenios, AProducerWithAnAgreementForEveryOpenCampaignHasNoCampaignToAdd) {
    // With 2023 from SetUp this covers both open campaigns. 2022 is free but closed, so nothing is
    // left to offer.
    convenio(3, 45, 23, 2024, 1.0);
    // Queued before the form is built because the box comes up inside show(), ahead of the script.
    host_.expectMessage(ui::MsgIcon::Critical, "No Hay Campañas Habilitadas\r Debe Habilitar una Campaña",
                        ui::MsgResult::OK);
    formulario(
        "A", [](MFRMNovedadesConveniosClienteCereal& f) { EXPECT_FALSE(f.isVisible()); }, 3, 45);
}

TEST_P(Convenios, TheEmptyFirstCampaignItemRefusesTheSave) {
    formulario(
        "A",
        [&](MFRMNovedadesConveniosClienteCereal& f) {
            // 3-45 has 2023: only 2024 is offered, after the empty item.
            EXPECT_EQ(f.MDBCCodigoCampania.listCount(), 2);
            // Index 0 has to be chosen by hand, as the form starts on a real campaign and would
            // otherwise save.
            f.MDBCCodigoCampania.setListIndex(0);
            host_.expectMessage(ui::MsgIcon::Exclamation, "Debe Informar una Campaña", ui::MsgResult::OK);
            f.clickControl(f.SCMDGrabar);
            EXPECT_TRUE(f.isVisible());
            // The form stays open with the focus on the field to be corrected.
            EXPECT_EQ(f.activeControl(), &f.MDBCCodigoCampania);
        },
        3, 45);
}

TEST_P(Convenios, TheGeneralTermsAreTheStartOnlyWithTheOptionOn) {
    // Off (the default): the form starts empty.
    formulario(
        "A",
        [&](MFRMNovedadesConveniosClienteCereal& f) {
            // Entering the commission is the moment the general terms are loaded. The same step is
            // taken with the option off and on, so the option alone makes the difference.
            f.FPDSComisionCompra.setFocus();
            EXPECT_EQ(f.FPDSComisionCompra.value(), "");
            EXPECT_TRUE(f.isVisible());
        },
        3, 46);
    // From here on the file exists with "S"; the remaining forms of this test work with the option
    // on.
    opcionGeneral(true);
    // On: a producer without his own agreement starts from the general terms of the campaign chosen.
    formulario(
        "A",
        [&](MFRMNovedadesConveniosClienteCereal& f) {
            f.FPDSComisionCompra.setFocus();
            // 1.5 is the general soy agreement of 2024, the campaign proposed. UEN 3's own general
            // agreement, 1.75, is not used although the producer belongs to that UEN.
            EXPECT_EQ(f.FPDSComisionCompra.value(), "1.5");
            // Ten times the commission of 1.5, as convenio() stored it.
            EXPECT_EQ(f.Clientes.secado->value(), "15");
            EXPECT_EQ(f.FPDSPorcentajeaLiquidar.value(), "95");
            EXPECT_EQ(f.MCBXMoneda.text(), "DOLAR");
        },
        3, 46);
    // A UEN-wide key never has a general start: the form says so and closes.
    formulario(
        "A",
        [&](MFRMNovedadesConveniosClienteCereal& f) {
            // Queued inside the script and not before the form, because preparation succeeds and
            // the box appears only when the focus moves. Maize has general terms for 2024,
            // commission 2, but they are not offered to a key without a producer.
            host_.expectMessage(ui::MsgIcon::Critical,
                                "Debe Cargar un Convenio Cereal-Campaña para Todos los Clientes",
                                ui::MsgResult::OK);
            f.FPDSComisionCompra.setFocus();
            EXPECT_FALSE(f.isVisible());
        },
        3, 0, 19);
}

// The shrink humidity of soy is 13.5: its limit is 13.4 as single precision holds it.
TEST_P(Convenios, TheHumidityChecks) {
    // One row per attempt, with the dialogue expected. The cases share one stored agreement, but
    // each sets both humidities, so the one that saves does not affect those after it.
    struct Caso {
        const char* nombre;
        const char* minima;
        const char* maxima;
        const char* pregunta;  // answered as `respuesta`, "" none
        ui::MsgResult respuesta;
        const char* rechazo;  // "" saved
        int tab;
    };
    const char* kPregunta = "¿ Confirma Humedad Mínima de Secado para Clientes ?";
    const char* kMayor = "La Humedad Mínima de Secado para Clientes\rNo Puede ser Mayor que la Máxima";
    // 13.4 in single precision is about 13.3999996, so 13.4 typed is not below it, while 13.39 is
    // and asks. Answering Yes only passes the question: 13.39 is then compared with 13.2 and
    // refused. With 14 nothing is asked, but a maximum of 0 counts as a real limit, not as "none".
    for (const Caso& c :
         {Caso{"exactly H - 0.1", "13.4", "20", "", ui::MsgResult::OK, "", 0},
          {"a hundredth below, No", "13.39", "20", kPregunta, ui::MsgResult::No, "", 0},
          {"above the maximum after Yes", "13.39", "13.2", kPregunta, ui::MsgResult::Yes, kMayor, 0},
          {"maximum 0", "14", "0", "", ui::MsgResult::OK, kMayor, 0}}) {
        SCOPED_TRACE(c.nombre);
        formulario("M", [&](MFRMNovedadesConveniosClienteCereal& f) {
            // Starts on the other tab, so a refusal has to bring tab 0 back before the minimum can
            // take the focus.
            f.STABTarifas.setTab(1);
            f.Clientes.minima->setText(c.minima);
            f.Clientes.maxima->setText(c.maxima);
            // The empty text stands for no box. The question is queued ahead of the refusal
            // because that is the order in which they appear.
            if (*c.pregunta) host_.expectMessage(c.pregunta, c.respuesta);
            if (*c.rechazo) host_.expectMessage(ui::MsgIcon::Exclamation, c.rechazo, ui::MsgResult::OK);
            f.clickControl(f.SCMDGrabar);
            // The answer counts only as a "No"; in the rows without a question the OK is just a
            // filler.
            const bool guardado = !*c.rechazo && c.respuesta != ui::MsgResult::No;
            EXPECT_EQ(f.isVisible(), !guardado);
            if (!guardado) {
                EXPECT_EQ(f.STABTarifas.tab(), c.tab);
                // The focus goes to the minimum even when the maximum is the number typed too low.
                EXPECT_EQ(f.activeControl(), f.Clientes.minima);
            }
        });
    }
}

TEST_P(Convenios, FreightNinetyEightIsRefusedAndNinetyNineShowsTheManualTariff) {
    formulario("M", [&](MFRMNovedadesConveniosClienteCereal& f) {
        // The code is checked on leaving the field, so the box is queued before the Tab.
        f.FPLIConvenioFleteCorto.setFocus();
        f.FPLIConvenioFleteCorto.setText("98");
        host_.expectMessage(ui::MsgIcon::Exclamation, "No se Permite Aplicar Convenio de Importe Manual",
                            ui::MsgResult::OK);
        f.pressKey(ui::keys::Tab);
        // A refused code becomes 0 and the focus does not move on, which is why 99 is typed next
        // without setFocus().
        EXPECT_EQ(f.FPLIConvenioFleteCorto.text(), "0");
        EXPECT_EQ(f.activeControl(), &f.FPLIConvenioFleteCorto);
        f.FPLIConvenioFleteCorto.setText("99");
        f.pressKey(ui::keys::Tab);
        // A fixed text, as 99 has no row in CONVENIOTARIFA. The tariff box appears with it, for
        // the amount to be typed.
        EXPECT_EQ(f.FTXTDescripcionConvenioFleteCorto.text(), "Tarifa Manual");
        EXPECT_EQ(f.MLBLTarifa_ImporteFleteCorto.caption(), "Tarifa Manual");
        EXPECT_TRUE(f.FPDSTarifa_ImporteFleteCorto.visible());
        // The accepted 99 let the Tab leave the field, so it has to be entered again.
        f.FPLIConvenioFleteCorto.setFocus();
        f.FPLIConvenioFleteCorto.setText("7");
        f.pressKey(ui::keys::Tab);
        // An ordinary code takes its description from the table and hides the manual tariff box
        // again.
        EXPECT_EQ(f.FTXTDescripcionConvenioFleteCorto.text(), "Flete Zona Sur");
        EXPECT_FALSE(f.FPDSTarifa_ImporteFleteCorto.visible());
    });
}

TEST_P(Convenios, AnyOfTheFourCustomerChecksLocksParitarias) {
    formulario("M", [&](MFRMNovedadesConveniosClienteCereal& f) {
        // Indexes 0 to 3 are the checks that lock paritarias; index 4, storage, is tried on its
        // own below.
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(f.Clientes.incluye[i]->name());
            // Typed afresh on each pass, because the lock sets it to 0 and a 0 already there would
            // prove nothing.
            f.Clientes.paritarias->setText("3");
            f.clickControl(*f.Clientes.incluye[i]);
            EXPECT_EQ(f.Clientes.paritarias->value(), "0");
            EXPECT_TRUE(f.Clientes.paritarias->readOnly());
            EXPECT_EQ(f.Clientes.paritarias->backColor(), catalogs::kColorBloqueado);
            // Clicking again clears the check. The box opens, but the 3 is not brought back.
            f.clickControl(*f.Clientes.incluye[i]);
            EXPECT_FALSE(f.Clientes.paritarias->readOnly());
            EXPECT_EQ(f.Clientes.paritarias->value(), "0");
        }
        // Storage takes no part; one check left on keeps it locked.
        f.clickControl(*f.Clientes.incluye[4]);
        EXPECT_FALSE(f.Clientes.paritarias->readOnly());
        f.clickControl(*f.Clientes.incluye[0]);
        f.clickControl(*f.Clientes.incluye[1]);
        // Check 0 goes off while check 1 stays on: the lock depends on all four together and not
        // on the last one clicked.
        f.clickControl(*f.Clientes.incluye[0]);
        EXPECT_TRUE(f.Clientes.paritarias->readOnly());
        EXPECT_FALSE(f.Internas.paritarias->readOnly()) << "each side its own";
    });
}

TEST_P(Convenios, AFailingAuditRollsTheAgreementBackAndKeepsTheFormOpen) {
    // Without its table the audit insert cannot succeed, so a save that needs both rows has
    // nothing it may keep.
    admin->execute("DROP TABLE AUDITORIA");
    formulario(
        "A",
        [&](MFRMNovedadesConveniosClienteCereal& f) {
            f.FPDSComisionCompra.setText("4");
            host_.expectMessage("", ui::MsgResult::OK);
            f.clickControl(f.SCMDGrabar);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.FPDSComisionCompra.value(), "4");
        },
        3, 46);
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM CONVENIOSCLIENTECEREAL WHERE CCC_CODIGOPRODUCTOR = 46"),
              (Lista{"0"}));
}

// A term typed key by key that the agreement cannot take is refused at the save, named in one box, with
// nothing written and the form still holding it as typed: a negative commission, a text or a number in
// scientific notation, an amount beyond the 13 whole digits, a percentage or humidity above its range, a
// tariff below zero, a whole number too large for its column, a storage date outside the company's range.
// The boxes keep every key ("-", "e", a digit past the range), so nothing is turned into another number.
TEST_P(Convenios, EveryTermTheAgreementCannotTakeIsRefusedNamedAndNothingIsWritten) {
    using F = MFRMNovedadesConveniosClienteCereal;
    // Amounts and percentages are refused as "Importe", whole numbers as "Valor"; dates have a
    // text of their own.
    const std::string importe = "Importe inválido en ", valor = "Valor inválido en ";
    const struct {
        // A function and not a pointer to the box, because every attempt builds its own form and a
        // box from an earlier one would no longer exist.
        ui::Edit& (*caja)(F&);
        const char* tecleado;
        std::string mensaje;
        int tab;  // the tab shown after the refusal; -1 for a field outside the tabs
    } casos[] = {
        {[](F& f) -> ui::Edit& { return f.FPDSComisionCompra; }, "-5",
         importe + "Comisión Compra (%): no puede ser negativo.", -1},
        {[](F& f) -> ui::Edit& { return f.FPDSComisionCompra; }, "1e15",
         importe + "Comisión Compra (%): no es un número.", -1},
        {[](F& f) -> ui::Edit& { return f.FPDSComisionCompra; }, "abc",
         importe + "Comisión Compra (%): no es un número.", -1},
        {[](F& f) -> ui::Edit& { return f.FPDSComisionCompra; }, "1000",
         importe + "Comisión Compra (%): supera el máximo de 999.999.", -1},
        {[](F& f) -> ui::Edit& { return f.FPDSComisionCompra; }, "1.23456",
         importe + "Comisión Compra (%): admite hasta 3 decimales.", -1},
        {[](F& f) -> ui::Edit& { return f.FPDSPorcentajeaLiquidar; }, "-10",
         importe + "Porcentaje a Liquidar (%): no puede ser negativo.", -1},
        {[](F& f) -> ui::Edit& { return f.FPDSPorcentajeaLiquidar; }, "1000",
         importe + "Porcentaje a Liquidar (%): supera el máximo de 999.999.", -1},
        {[](F& f) -> ui::Edit& { return f.FPDSVolatil; }, "99999999999999.99",
         importe + "Volátil: supera el máximo de 9,999,999,999,999.99.", -1},
        {[](F& f) -> ui::Edit& { return f.FPLIDiasLibresAlmacenaje; }, "99999999999",
         valor + "Días Libres Almacenaje: supera el máximo de 999.", -1},
        {[](F& f) -> ui::Edit& { return f.FPLIDiasLibresAlmacenaje; }, "1000",
         valor + "Días Libres Almacenaje: supera el máximo de 999.", -1},
        {[](F& f) -> ui::Edit& { return f.FPLIDiasLibresAlmacenaje; }, "1.5",
         valor + "Días Libres Almacenaje: no es un número entero.", -1},
        {[](F& f) -> ui::Edit& { return *f.Clientes.secado; }, "-100",
         importe + "Tarifa Secado (Clientes): no puede ser negativo.", 0},
        {[](F& f) -> ui::Edit& { return *f.Internas.almacenaje; }, "1e15",
         importe + "Tarifa Almacenaje (Internas): no es un número.", 1},
        {[](F& f) -> ui::Edit& { return *f.Clientes.maxima; }, "101",
         importe + "Humedad Máxima (Clientes): supera el máximo de 99.99.", 0},
        {[](F& f) -> ui::Edit& { return f.FPDTFechaAlmacenajeDesde; }, "01010001",
         "Fecha inválida en Fecha Almacenaje Desde: debe ser una fecha del 01/01/1900 al 31/12/2100.", -1},
        {[](F& f) -> ui::Edit& { return f.FPDTFechaAlmacenajeDesde; }, "31129999",
         "Fecha inválida en Fecha Almacenaje Desde: debe ser una fecha del 01/01/1900 al 31/12/2100.", -1},
    };
    // Every column of every agreement, in a fixed order, so the comparison at the end catches a
    // change in any field and not only in the one typed.
    const Lista antes = consulta("SELECT * FROM CONVENIOSCLIENTECEREAL ORDER BY 1, 2, 3, 4");
    // Each term is tried both on a new agreement and on an existing one, so neither way of saving
    // may skip the check.
    for (const auto& c : casos)
        for (const char* modo : {"A", "M"}) {
            SCOPED_TRACE(std::string(modo) + ": " + c.tecleado);
            formulario(
                modo,
                [&](F& f) {
                    // Valid maximums leave the term under test as the only reason to refuse. The
                    // case that tests the maximum itself types over this 20 afterwards.
                    f.Clientes.maxima->setText("20");
                    f.Internas.maxima->setText("21");
                    // The box's tab is brought up before the box is entered; fields outside the
                    // tabs need none.
                    if (c.tab >= 0) f.STABTarifas.setTab(c.tab);
                    ui::Edit& caja = c.caja(f);
                    caja.setFocus();
                    caja.selectAll();
                    // Typed key by key over the selected text, unlike setText(), so that the box's
                    // own handling of each key takes part.
                    f.typeText(c.tecleado);
                    // What the box holds: its number, or its text when it holds none (the decimals it
                    // shows once left are no change).
                    const auto tiene = [&caja] { return caja.value().empty() ? caja.text() : caja.value(); };
                    // Read back from the box and compared after the refusal, instead of the
                    // literal, since the box may show the same number in another form.
                    const std::string tecleado = tiene();
                    // Moves to the tab the box is not on, so the refusal must find the right one:
                    // tab 0 goes to 1, tab 1 goes to 0.
                    f.STABTarifas.setTab(c.tab == 0 ? 1 : 0);
                    host_.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                                        "Mensaje de Validacion");
                    f.clickControl(f.SCMDGrabar);
                    EXPECT_TRUE(f.isVisible());
                    EXPECT_EQ(f.activeControl(), &caja);
                    if (c.tab >= 0) {
                        EXPECT_EQ(f.STABTarifas.tab(), c.tab);
                    }
                    EXPECT_EQ(tiene(), tecleado);
                    // For "-5" or "1e15" the sign or the exponent must still be in the text.
                    // Dropping it would leave 5 or 115, valid-looking numbers nobody typed.
                    if (std::string(c.tecleado).find_first_of("e-") != std::string::npos) {
                        EXPECT_NE(caja.text().find_first_of("e-"), std::string::npos) << caja.text();
                    }
                    f.clickControl(f.SCMDSalir);
                },
                3, std::string(modo) == "A" ? 46 : 45, 23, 2023);
        }
    EXPECT_EQ(consulta("SELECT * FROM CONVENIOSCLIENTECEREAL ORDER BY 1, 2, 3, 4"), antes);
    // A refused save leaves no audit row either.
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM AUDITORIA"), (Lista{"0"}));
    // The edges pass: 0 and the box's maximum, a percentage of 100 where the box allows it.
    formulario(
        "M",
        [&](F& f) {
            // All edges go into one form and one save. The humidities keep the stored 13.4 and 20,
            // which pass, so a refusal here could only come from a limit that is too strict.
            for (auto [caja, texto] : std::initializer_list<std::pair<ui::Edit*, const char*>>{
                     {&f.FPDSComisionCompra, "999.999"},
                     {&f.FPDSPorcentajeaLiquidar, "100"},
                     {&f.FPLIDiasLibresAlmacenaje, "999"},
                     {f.Clientes.secado, "0"},
                     {&f.FPDTFechaAlmacenajeDesde, "01011900"}}) {
                caja->setFocus();
                caja->selectAll();
                f.typeText(texto);
            }
            f.clickControl(f.SCMDGrabar);
            EXPECT_FALSE(f.isVisible());
        },
        3, 45, 23, 2023);
    // 45 has a single agreement, so one row is enough. The tariff was 10 before, so its 0 shows
    // that a typed zero is stored as a value.
    EXPECT_EQ(consulta("SELECT CCC_COMISIONCOMPRA, CCC_PORCENTAJEALIQUIDAR, CCC_DIASLIBRESALMACENAJE, "
                       "CCC_TARIFASECADOCLI FROM CONVENIOSCLIENTECEREAL WHERE CCC_CODIGOPRODUCTOR = 45"),
              (Lista{"999.999|100|999|0"}));
}

TEST_P(Convenios, AnEmptyStorageDateIsStoredNullAndShowsEmptyAgain) {
    formulario(
        "M",
        [&](MFRMNovedadesConveniosClienteCereal& f) {
            // convenio() gives this column no value, so the agreement starts without a date.
            EXPECT_EQ(f.FPDTFechaAlmacenajeDesde.text(), "");
            f.FPDTFechaAlmacenajeDesde.setText("");
            // Changes the commission from 1 to 9, so the row read below shows that the save really
            // took place.
            f.FPDSComisionCompra.setText("9");
            f.clickControl(f.SCMDGrabar);
            EXPECT_FALSE(f.isVisible());
        },
        3, 45, 23, 2023);
    // A true NULL and not some earliest date; the M marks the row as modified.
    EXPECT_EQ(
        consulta(
            "SELECT CCC_FECHAALMACENAJEDESDE, CCC_COMISIONCOMPRA, TRA_OPERACION FROM CONVENIOSCLIENTECEREAL "
            "WHERE CCC_CODIGOPRODUCTOR = 45"),
        (Lista{"null|9|M"}));
    // Opened again from the table, so the empty date has gone the whole way: shown, saved, read
    // and shown.
    formulario(
        "C",
        [&](MFRMNovedadesConveniosClienteCereal& f) {
            EXPECT_EQ(f.FPDTFechaAlmacenajeDesde.text(), "");
            EXPECT_EQ(f.FPDSComisionCompra.value(), "9");
        },
        3, 45, 23, 2023);
}

TEST_P(Convenios, DeleteRunsNoCheckAndViewCannotSave) {
    // With no key given the helper opens the general soy agreement of 2024.
    formulario("C", [&](MFRMNovedadesConveniosClienteCereal& f) {
        EXPECT_FALSE(f.SCMDGrabar.enabled());
        // Saving is disabled, so the focus starts on the way out.
        EXPECT_EQ(f.activeControl(), &f.SCMDSalir);
        EXPECT_TRUE(f.FPDSComisionCompra.readOnly());
    });
    // A minimum above the maximum would be refused in any other mode.
    admin->execute(
        "UPDATE CONVENIOSCLIENTECEREAL SET CCC_HUMEDADINFERIORCLI = 30 WHERE CCC_CEREAL = 23 AND "
        "CCC_CAMPANIA = 2024 AND CCC_UENPRODUCTOR = 0");
    formulario("B", [&](MFRMNovedadesConveniosClienteCereal& f) {
        EXPECT_EQ(f.SCMDGrabar.caption(), "&Borrar");
        // No answer is queued: deleting must neither ask about the humidity nor refuse it.
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    // Of the two general soy agreements only 2023's is left, so the delete kept to the campaign of
    // its key.
    EXPECT_EQ(
        consulta(
            "SELECT COUNT(*) FROM CONVENIOSCLIENTECEREAL WHERE CCC_UENPRODUCTOR = 0 AND CCC_CEREAL = 23"),
        (Lista{"1"}));
    EXPECT_EQ(consulta("SELECT AUD_OPERACION FROM AUDITORIA"), (Lista{"B"}));
}

TEST_P(Convenios, AStoredAgreementThatIsGoneClosesTheForm) {
    // 3-45 exists but has only 2023, so the key with 2024 finds no row. The box comes up inside
    // show() and is queued before it; the script then finds the form already closed.
    host_.expectMessage(ui::MsgIcon::Critical, "No se puede Leer el Convenio Selecionado", ui::MsgResult::OK);
    formulario(
        "M", [](MFRMNovedadesConveniosClienteCereal& f) { EXPECT_FALSE(f.isVisible()); }, 3, 45, 23, 2024);
}

}  // namespace
