/*
 * Checks the table of open forms held by the library object, and the tab pages, startup values and
 * status helpers built around it. Registering a form pushes an entry and gives back its slot,
 * counted from 1, which the form keeps in fare; releasing pops it again, so forms have to leave in
 * the reverse of the order they came. The tab tests share one form whose list of pages records the
 * range of tab indexes on each page and whether it has been loaded. Focus, availability and the
 * error state are then worked out from that list.
 */
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "platform/ui/Edit.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>
#include <memory>

namespace forms {
namespace {

// The order of the members matters: they are destroyed from the last to the first, so the three
// forms go while the library's table and the host still exist. A form that goes while registered
// takes itself out of that table.
class RegistroTest : public testing::Test {
  protected:
    ui::TestHost host;
    Libreria lib{host};
    Formulario a{host, "MFRMA"}, b{host, "MFRMB"}, c{host, "MFRMC"};
};

// A release takes effect when the slot is the top one and the name agrees with it. With three
// entries, slots 2 and 1 are refused, and so is slot 3 under the name of b; slot 3 with c brings
// the table down to two.
TEST_F(RegistroTest, TheTableIsAStackReleasedFromTheTopOnly) {
    EXPECT_EQ(RegistrarFormulario(a), 1);
    EXPECT_EQ(RegistrarFormulario(b), 2);
    EXPECT_EQ(RegistrarFormulario(c), 3);
    EXPECT_EQ(c.fare, 3);
    LiberarFormulario(2, b);
    EXPECT_EQ(lib.TablaFormularios.size(), 3u);
    LiberarFormulario(1, a);
    EXPECT_EQ(lib.TablaFormularios.size(), 3u);
    LiberarFormulario(3, b);  // not the name of the last entry
    EXPECT_EQ(lib.TablaFormularios.size(), 3u);
    LiberarFormulario(3, c);
    EXPECT_EQ(lib.TablaFormularios.size(), 2u);
    LiberarFormulario(2, b);
    // Slot 1 alone is released even under another name.
    LiberarFormulario(1, c);
    EXPECT_TRUE(lib.TablaFormularios.empty());
}

// Sub-areas are numbered from 1 in the calls but from 0 in the vector: TablaSubArea(a, 2) is
// SubAreas[1]. The key number counts from 0, so sub-area 1 with key 1 gives "K2", while sub-area 0
// gives an empty text.
TEST_F(RegistroTest, AreasAndSecondInstances) {
    std::int16_t slot = RegistrarFormulario(a);
    AgregarSubArea(a, slot, "SAR_SPRSUC");
    AgregarSubArea(a, slot, "SAR_SPRCTACTE");
    EXPECT_EQ(lib.TablaFormularios[0].CantidadSubAreas(), 2);
    TablaSubArea(a, 2).TipoGrilla = kGrillaEdicion;
    EXPECT_EQ(lib.TablaFormularios[0].SubAreas[1].Tabla.TipoGrilla, kGrillaEdicion);
    lib.TablaFormularios[0].SubAreas[0].Claves = {"K1", "K2"};
    EXPECT_EQ(ObtenerClaveArea(lib, &a, "", kAreaSubArea, 1, 1), "K2");
    EXPECT_EQ(ObtenerClaveArea(lib, nullptr, "MFRMA", kAreaSubArea, 0, 1), "");
    Formulario otra(host, "MFRMA");
    EXPECT_EQ(RegistrarFormulario(otra), 2);
    // The search goes by name and stops at the first entry, so the second MFRMA gets slot 1
    // although it was registered in slot 2. Zero means that no entry was found, which is why slots
    // start at 1.
    EXPECT_EQ(BuscarFormulario(lib, &otra), 1);
    EXPECT_EQ(BuscarFormulario(lib, nullptr, "MFRMZ"), 0);
    LiberarFormulario(2, otra);
    LiberarFormulario(1, a);
    EXPECT_TRUE(lib.TablaFormularios.empty());
}

// A form gone without its exit handler (unloaded by code) leaves no entry naming it: the top entry is
// released as the exit handler would, one kept under a later entry is only unlinked.
TEST_F(RegistroTest, AFormGoneWithoutItsExitLeavesNoEntryNamingIt) {
    {
        Formulario cerrada(host, "MFRMA");
        AgregarSubArea(cerrada, RegistrarFormulario(cerrada), "SAR_SPRSUC");
    }
    EXPECT_TRUE(lib.TablaFormularios.empty());

    RegistrarFormulario(a);
    auto debajo = std::make_unique<Formulario>(host, "MFRMB");
    RegistrarFormulario(*debajo);
    RegistrarFormulario(c);
    // Taking the middle entry out would shift c down to slot 2 while its fare still said 3. The
    // entry therefore stays with a null form pointer, and the slots above it keep their numbers.
    debajo.reset();
    ASSERT_EQ(lib.TablaFormularios.size(), 3u);
    EXPECT_EQ(lib.TablaFormularios[1].Formulario, nullptr);
    EXPECT_EQ(SlotFormulario(c), 3);
    {
        // Released by its exit first: going later changes nothing more.
        Formulario salida(host, "MFRMD");
        EXPECT_EQ(RegistrarFormulario(salida), 4);
        LiberarFormulario(4, salida);
        // The release puts fare back to 0, the value of a form that is not registered, so the
        // destructor that runs at the end of this block finds nothing left to release.
        EXPECT_EQ(salida.fare, 0);
    }
    EXPECT_EQ(lib.TablaFormularios.size(), 3u);
    LiberarFormulario(3, c);
    LiberarFormulario(2, b);  // the unlinked entry still goes by its name
    EXPECT_EQ(lib.TablaFormularios.size(), 1u);
}

class SolapasTest : public testing::Test {
  protected:
    // The body runs after the members declared below it have been built, so the controls and the
    // list are ready here. Tab indexes 1 and 2 belong to the first page, 3 and 4 to the second.
    SolapasTest() {
        FTXTUno.setTabIndex(1);
        FTXTDos.setTabIndex(2);
        FTXTTres.setTabIndex(3);
        FTXTCuatro.setTabIndex(4);
        solapas.resize(2);
        solapas[0].PrimerTabIndex = 1;
        solapas[0].UltimoTabIndex = 2;
        solapas[1].PrimerTabIndex = 3;
        solapas[1].UltimoTabIndex = 4;
        RegistrarFormulario(form, &tabs);
        form.show();
    }
    ui::TestHost host;
    Libreria lib{host};
    Formulario form{host, "MFRMSolapas"};
    ui::TabControl& tabs = form.add<ui::TabControl>("SSTSolapas", 2);
    ui::TextBox& FTXTUno = form.addTo<ui::TextBox>(tabs.page(0), "FTXTUno");
    ui::TextBox& FTXTDos = form.addTo<ui::TextBox>(tabs.page(0), "FTXTDos");
    ui::TextBox& FTXTTres = form.addTo<ui::TextBox>(tabs.page(1), "FTXTTres");
    ui::TextBox& FTXTCuatro = form.addTo<ui::TextBox>(tabs.page(1), "FTXTCuatro");
    ListaSolapas solapas;
};

TEST_F(SolapasTest, TabListFromThePagesOfTheTabControl) {
    ListaSolapas armada = ArmarListaSolapas(tabs);
    ASSERT_EQ(armada.size(), 2u);
    EXPECT_EQ(armada[0].PrimerTabIndex, 1);
    EXPECT_EQ(armada[0].UltimoTabIndex, 2);
    EXPECT_EQ(armada[1].PrimerTabIndex, 3);
    EXPECT_EQ(armada[1].UltimoTabIndex, 4);
    EXPECT_FALSE(armada[1].Cargada);
}

// Without a tab control the loaded mark is not looked at, so page 2 counts as available at first;
// with one, it has to be marked as loaded. Disabling a page also disables its controls, and
// enabling it again makes them available without a new loaded mark.
TEST_F(SolapasTest, AvailabilityNeedsAnEnabledLoadedTab) {
    EXPECT_TRUE(EsSolapaDisponible(form, 2, nullptr, solapas));
    EXPECT_FALSE(EsSolapaDisponible(form, 2, &tabs, solapas));
    EXPECT_FALSE(EsSolapaCargada(host, 2, solapas));
    MarcarSolapaCargada(host, 2, solapas);
    EXPECT_TRUE(EsSolapaDisponible(form, 2, &tabs, solapas));
    DeshabilitarSolapa(form, tabs, 2, solapas);
    EXPECT_FALSE(FTXTTres.enabled());
    EXPECT_FALSE(EsSolapaDisponible(form, 2, &tabs, solapas));
    EXPECT_FALSE(EsControlDisponible(form, FTXTCuatro, &tabs, solapas));
    HabilitarSolapa(form, tabs, 2, solapas);
    EXPECT_TRUE(EsControlDisponible(form, FTXTCuatro, &tabs, solapas));
    // Index 4 lies in the range 3 to 4 and gives page 2, counted from 1; index 9 lies in no range
    // and gives 0.
    EXPECT_EQ(BuscarSolapaTabIndex(solapas, 4), 2);
    EXPECT_EQ(BuscarSolapaTabIndex(solapas, 9), 0);
}

TEST_F(SolapasTest, FocusAndTheTabOfTheActiveControl) {
    EnfocarPrimerControlSolapa(form, 2, solapas);
    EXPECT_EQ(form.activeControl(), &FTXTTres);
    MostrarSolapaControlActivo(form, tabs, solapas);
    // The tab control counts its pages from 0, so page 2 of the list is tab 1 here.
    EXPECT_EQ(tabs.tab(), 1);
    FTXTUno.setEnabled(false);
    FTXTDos.setEnabled(false);
    // Both fields of page 1 are disabled, so there is nothing to take the focus and it stays on
    // page 2.
    EnfocarPrimerControlSolapa(form, 1, solapas);
    EXPECT_EQ(form.activeControl(), &FTXTTres);
    // A validation error on a field of the first tab brings that tab forward.
    FTXTDos.setEnabled(true);
    ActivarEstadoError(form, FTXTDos, nullptr, &tabs, solapas);
    EXPECT_EQ(tabs.tab(), 0);
    EnfocarPrimerControlSolapa(form, 2, solapas);  // nothing while in the error state
    EXPECT_EQ(form.activeControl(), &FTXTDos);
    DesactivarEstadoError(form, FTXTDos, &tabs, solapas);
}

TEST(InicializarLibreria, SetsTheLibraryValuesAndOpensItsOwnWriteConnection) {
    const std::filesystem::path archivo = prueba::scratchFolder("forms_lib") / "libreria.db";
    const std::string conexion = "engine=sqlite;path=" + archivo.string();
    db::createDatabase(db::ConnectionString::parse(conexion));
    ui::TestHost host;
    Libreria lib{host};
    // Emptied beforehand so that the check below proves the call sets it, whatever the library
    // object starts with.
    lib.GLO_CrLf.clear();
    InicializarLibreria(lib, "SUPERVISOR", conexion);
    EXPECT_EQ(lib.GLO_CrLf, "\r\n");
    EXPECT_TRUE(lib.GLO_Nulo.isNull());
    EXPECT_EQ(lib.GLO_UsuarioBloqueo, "SUPERVISOR");
    ASSERT_NE(lib.Graba_conexion, nullptr);
    EXPECT_EQ(lib.Graba_conexion->scalar("SELECT 1 + 1").toInt32(), 2);
    EXPECT_EQ(Libreria::de(host), &lib);
    // The connection is closed before the files go, since an open database file cannot be removed
    // on every platform. The two suffixes are the side files SQLite uses in write-ahead mode;
    // removing one that does not exist is no error.
    lib.Graba_conexion.reset();
    for (const char* sufijo : {"", "-wal", "-shm"}) std::filesystem::remove(archivo.string() + sufijo);
}

TEST(Ventana, StatusPanelAndTimeLimit) {
    ui::TestHost host;
    Libreria lib{host};
    ui::Form fondo(host, "MFRMFondo");
    auto& sb = fondo.add<ui::StatusBar>("sb");
    sb.setPanelCount(4);
    MostrarMensajeEstado(host, "Pulse Doble Click para Ordenar");
    EXPECT_EQ(sb.panelText(3), "Pulse Doble Click para Ordenar");
    MostrarMensajeEstado(host);
    EXPECT_EQ(sb.panelText(3), "");
    auto& barra = fondo.add<ui::ProgressBar>("pgb");
    // Start 100, limit 50, time 140: 40 of 50 have passed, which puts the bar at 80 percent. At
    // 151 the 51 passed exceed the limit and the answer turns true.
    EXPECT_FALSE(EsTiempoCumplido(100, 50, &barra, 140));
    EXPECT_EQ(barra.value(), 80);
    EXPECT_TRUE(EsTiempoCumplido(100, 50, &barra, 151));
    EmitirPitidos(host, 3);
    // A negative count adds no beep, so the total stays at the 3 from the call before.
    EmitirPitidos(host, -1);
    EXPECT_EQ(host.beeps(), 3);
}

}  // namespace
}  // namespace forms
