// The accounting-document lookup and the sub-journal lookup on top of it: the documents the
// journal-entry form may use, the sub-journal field (refused, emptied and the sub-journal lookup
// opened; chosen there; preset and fixed), the VAT side and the name search, and the cells that name
// the sub-journal and the VAT side.
#include "forms/Aperturas.h"
#include "lookups/MFRMAyuDocContable.h"
#include "lookups/MFRMAyudasubdiario.h"
#include "tests/lookups/Ayudas.h"

namespace {

using lookups::MFRMAyuDocContable;

// Stored in the seeded documents and, in the last test, in the parameters, so both ways of opening
// the lookup ask for the same entity type.
constexpr std::int16_t kEntidadContabilidad = 7;

// Seeds sub-journals and documents before each test, then drives the lookup by focus moves, clicks
// and keys. The lists expected below depend on these rows: a further document that passes the
// filters would change them.
class DocumentosContables : public ayudastest::Ayudas {
  protected:
    void SetUp() override {
        Ayudas::SetUp();
        // A skip in the base SetUp returns from that function alone; without this check the
        // seeding below would still run.
        if (IsSkipped()) return;
        for (auto [codigo, nombre] : {std::pair<int, const char*>{1, "VENTAS"}, {2, "COMPRAS"}, {3, "CAJA"}})
            prueba::fila(*admin, "IECTBTIPOSUBDIARIOS",
                         {{"TSD_CODIGOSUBDIARIO", db::Value(std::int16_t(codigo))},
                          {"TSD_DENOMINACION", db::Value(nombre)}});
        // -1 in subdiario or origen and nullptr in iva are written as NULL by the loop below; 0 is
        // a real value, so origen 0 and no origen are separate cases.
        struct Doc {
            int suc;
            const char* codigo;
            const char* nombre;
            int subdiario;  // -1 null
            const char* iva;
            int automatico, entidad, origen;  // origen -1 null
        };
        // The first four rows pass the filters of abrirDocumentos and each of the others fails
        // one: AO has origin 3, AU is automatic, AE has entity type 1, and the second AS belongs
        // to branch 2. Origins null, 0 and 1 pass. BA has sub-journal 4, which has no row, and VAT
        // side X, to test codes without a name.
        const Doc docs[] = {
            {1, "AS", "ASIENTO MANUAL", -1, nullptr, 0, kEntidadContabilidad, -1},
            {1, "AM", "AJUSTE MANUAL", 2, "C", 0, kEntidadContabilidad, 0},
            {1, "AX", "APERTURA", 1, "V", 0, kEntidadContabilidad, 1},
            {1, "BA", "BALANCE", 4, "X", 0, kEntidadContabilidad, -1},
            {1, "AO", "DE OTRA UEN", 1, nullptr, 0, kEntidadContabilidad, 3},
            {1, "AU", "AUTOMATICO", 1, nullptr, 1, kEntidadContabilidad, 0},
            {1, "AE", "DE CUENTAS", 1, nullptr, 0, 1, 0},
            {2, "AS", "DE OTRA SUCURSAL", 1, nullptr, 0, kEntidadContabilidad, 0},
        };
        for (const Doc& d : docs)
            prueba::fila(*admin, "IECTBDOCCONTABLES",
                         {{"CTD_SUCURSAL", db::Value(std::int16_t(d.suc))},
                          {"CTD_DOCCONTABLE", db::Value(d.codigo)},
                          {"CTD_DENOMINACION", db::Value(d.nombre)},
                          {"CTD_SUBDIARIO",
                           d.subdiario < 0 ? db::Value::null() : db::Value(std::int16_t(d.subdiario))},
                          {"CTD_SUBDIARIOIVA", d.iva ? db::Value(d.iva) : db::Value::null()},
                          {"CTD_AUTOMATICO", db::Value(std::int16_t(d.automatico))},
                          {"CTD_TIPOENTIDAD", db::Value(std::int16_t(d.entidad))},
                          {"CTD_ORIGENSUCURSAL",
                           d.origen < 0 ? db::Value::null() : db::Value(std::int16_t(d.origen))}});
    }
    // As the journal-entry form opens it for an entry of UEN 1 processed at UEN 1.
    void abrirDocumentos(MFRMAyuDocContable& d, std::uint8_t subdiario = 255) {
        d.Sucursal = 1;
        d.Automatico = 0;
        d.tipoentidad = kEntidadContabilidad;
        // 255 means no preset and leaves the field open to typing; 1, as in the preset test, fills
        // and disables it.
        d.subdiario = subdiario;
        d.clasemovimiento = 0;
        d.origensucursal = 1;
        abrir(d);
    }
    static std::vector<std::string> listar(MFRMAyuDocContable& d) {
        // Entering the grid loads it, and leaving the current field runs that field's check. The
        // focus must move before maxRows() is read, or the rows of the earlier list would be
        // counted.
        d.requestFocus(d.grilla);
        return columna(d.grilla, 1, 1, d.grilla.maxRows());
    }
    // The sub-journal lookup's script: what it listed, and the code to pick (0: "Cerrar").
    void subdiarios(int elegir) {
        // The handler runs later, when the lookup opens, so it is registered before the step that
        // opens it and captures elegir by value.
        host_.onModal("MFRMAyudasubdiario", [this, elegir](ui::Form& f) {
            auto& sub = static_cast<lookups::MFRMAyudasubdiario&>(f);
            EXPECT_EQ(sub.caption(), "Consulta Tipos de Subdiarios");
            EXPECT_EQ(sub.activeControl(), &sub.SsprTabla) << "listed at once";
            listados = columna(sub.SsprTabla, 1, 1, sub.SsprTabla.maxRows());
            ++aperturas;
            if (elegir == 0) {
                sub.clickControl(sub.ScmdCerrar);
                return;
            }
            // elegir serves as a grid row here; it equals the code because the seeded codes 1, 2
            // and 3 are listed in that order.
            sub.SsprTabla.userClickCell(elegir, 1);
            sub.clickControl(sub.ScmdSeleccionar);
        });
    }
    std::vector<std::string> listados;
    int aperturas = 0;
};

TEST_P(DocumentosContables, TheJournalEntryFormSeesTheManualDocumentsItsUenMayUseByName) {
    MFRMAyuDocContable d(s());
    abrirDocumentos(d);
    EXPECT_EQ(d.activeControl(), &d.FtxtSubdiario);
    EXPECT_FALSE(d.SCMDSeleccionar.enabled()) << "nothing to choose before the list is loaded";
    // The names run AJUSTE MANUAL, APERTURA, ASIENTO MANUAL, BALANCE; by code, AS would come
    // before AX.
    EXPECT_EQ(listar(d), (std::vector<std::string>{"AM", "AX", "AS", "BA"}));
    // Code 2 finds its row and shows as 2-COMPRAS, a null leaves the cell empty, and 4 has no row,
    // so the bare code is shown.
    EXPECT_EQ(columna(d.grilla, 3, 1, 4), (std::vector<std::string>{"2-COMPRAS", "1-VENTAS", "", "4"}));
    EXPECT_EQ(columna(d.grilla, 4, 1, 4), (std::vector<std::string>{"C-Compras", "V-Ventas", "", "X"}));
    EXPECT_TRUE(d.SCMDSeleccionar.enabled());
    d.grilla.userClickCell(2, 1);
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.selfila, 2);
    EXPECT_EQ(d.GR_Det_DocContable->Campo("CTD_DOCCONTABLE").toText(), "AX");
}

TEST_P(DocumentosContables, TheVatSideAndTheNameSearchNarrowTheList) {
    MFRMAyuDocContable d(s());
    abrirDocumentos(d);
    // Item 1 keeps side C, item 2 side V, and item 0 lifts the condition. Item 0 comes last so
    // that the name search below starts from the whole list.
    for (auto [item, codigos] :
         {std::pair<int, std::vector<std::string>>{1, {"AM"}}, {2, {"AX"}}, {0, {"AM", "AX", "AS", "BA"}}}) {
        // The last listar left the focus on the grid; going back to the combo makes the next one
        // enter the grid anew and reload it.
        d.requestFocus(d.McboIva);
        d.McboIva.setListIndex(item);
        EXPECT_EQ(listar(d), codigos) << d.McboIva.text();
    }
    d.requestFocus(d.FTXTBuscar);
    // A lower bound, not a prefix: AJUSTE MANUAL sorts before AP and drops out, while ASIENTO
    // MANUAL and BALANCE stay.
    d.FTXTBuscar.setText("AP");
    EXPECT_EQ(listar(d), (std::vector<std::string>{"AX", "AS", "BA"})) << "names from the text on";
    // Row 0 is the header. The new order keeps the search in force, so AM is still left out.
    d.grilla.userDblClickCell(0, 1);
    EXPECT_EQ(columna(d.grilla, 1, 1, 3), (std::vector<std::string>{"AS", "AX", "BA"})) << "by code";
}

TEST_P(DocumentosContables, AnUnknownSubJournalIsRefusedEmptiedAndTheSubJournalLookupOpens) {
    // Registered before the field is left, because the lookup opens during that focus move.
    subdiarios(0);
    MFRMAyuDocContable d(s());
    abrirDocumentos(d);
    d.FtxtSubdiario.setText("8");
    host_.expectMessage(ui::MsgIcon::Exclamation, "Tipo Subdiario Inválido", ui::MsgResult::OK,
                        "Mensaje de Error");
    d.requestFocus(d.McboIva);
    EXPECT_EQ(aperturas, 1);
    EXPECT_EQ(listados, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(d.FtxtSubdiario.text(), "");
    EXPECT_EQ(d.FtxtDescSubdiario.text(), "");
    EXPECT_EQ(listar(d), (std::vector<std::string>{"AM", "AX", "AS", "BA"})) << "no sub-journal: unfiltered";
}

TEST_P(DocumentosContables, ASubJournalChosenInItsLookupFiltersTheList) {
    subdiarios(2);
    MFRMAyuDocContable d(s());
    abrirDocumentos(d);
    d.clickControl(d.ScmdAyuSubdiario);
    EXPECT_EQ(d.FtxtSubdiario.text(), "2");
    EXPECT_EQ(d.FtxtDescSubdiario.text(), "COMPRAS");
    EXPECT_EQ(d.activeControl(), &d.McboIva);
    EXPECT_EQ(listar(d), (std::vector<std::string>{"AM"}));

    // Emptied by hand, the name goes with it and the list is whole again.
    d.requestFocus(d.FtxtSubdiario);
    d.FtxtSubdiario.setText("");
    EXPECT_EQ(listar(d), (std::vector<std::string>{"AM", "AX", "AS", "BA"}));
    EXPECT_EQ(d.FtxtDescSubdiario.text(), "");
}

TEST_P(DocumentosContables, APresetSubJournalIsShownAndCannotBeChanged) {
    MFRMAyuDocContable d(s());
    abrirDocumentos(d, 1);
    EXPECT_EQ(d.FtxtSubdiario.text(), "1");
    EXPECT_EQ(d.FtxtDescSubdiario.text(), "VENTAS");
    EXPECT_FALSE(d.FtxtSubdiario.enabled());
    EXPECT_FALSE(d.ScmdAyuSubdiario.enabled());
    EXPECT_EQ(d.activeControl(), &d.McboIva);
    // AO, AU, AE and the AS of branch 2 also have sub-journal 1, but each fails another filter:
    // the preset adds a condition and replaces none.
    EXPECT_EQ(listar(d), (std::vector<std::string>{"AX"}));
}

// Opened by name as the journal-entry form's document button does: its UEN, manual documents, the
// accounting entity type of the parameters and the UEN being processed; the document chosen comes
// back in `resultado`.
TEST_P(DocumentosContables, OpenedByNameWithTheJournalEntryFormsPropertiesItGivesTheChosenDocument) {
    // The parameter has to be stored before IECargarParametros reads it; ParametroIE below then
    // gives 7.
    admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_CONTABILIDAD = ?", {db::Value(kEntidadContabilidad)});
    treasury::IECargarParametros(s());
    s().GLO_UenProceso = 1;
    std::vector<std::string> listados;
    host_.onModal("MFRMAyuDocContable", [&](ui::Form& f) {
        auto& d = static_cast<MFRMAyuDocContable&>(f);
        listados = listar(d);
        d.grilla.userClickCell(3, 1);
        d.pressKey(ui::keys::Return);
    });
    forms::Apertura a{s(), "MFRMAyuDocContable"};
    // The keys are the property names that abrirDocumentos sets directly, with the same values for
    // the filters.
    a.propiedades = {{"Sucursal", db::Value(std::int16_t{1})},
                     {"Automatico", db::Value(std::int16_t{0})},
                     {"tipoentidad", treasury::ParametroIE(s(), "PAR_ENT_CONTABILIDAD")},
                     {"subdiario", db::Value::byte(255)},
                     {"clasemovimiento", db::Value::byte(0)},
                     {"origensucursal", db::Value(s().GLO_UenProceso)},
                     {"primeractivacion", db::Value(true)}};
    // ASSERT ends the test on failure, since the checks below make sense only with a filled
    // result.
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(listados, (std::vector<std::string>{"AM", "AX", "AS", "BA"}));
    EXPECT_EQ(a.resultado["selfila"].toInt32(), 3);
    EXPECT_EQ(a.resultado["CTD_DOCCONTABLE"].toText(), "AS");
}

ORV_ON_BOTH_ENGINES(DocumentosContables);

}  // namespace
