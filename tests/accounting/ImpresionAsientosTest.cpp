// "&Listar" of the journal-entry form: the stored entry copied into the printout work tables (read
// back while the preview is open), the listing and template by currency mode, the PDF of the preview,
// the printout's lock with two stations, and failed steps that roll the copy back and release the
// lock. On both engines.
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/accounting/FormularioAsientos.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Scratch.h"

#include <functional>

namespace {

using namespace asientosform;

const std::string kSinPlan = "00009000090000900009000090000000000";

class ImpresionAsientos : public Novedadesasientos {
  protected:
    void TearDown() override {
        if (ana_) ana_->s->Catalogo = &db::Catalogue::global();
        Novedadesasientos::TearDown();
    }

    // Presses "&Listar" on the entry shown; `enVista` runs while the preview is open.
    void listar(MFRMNovedadesasientos& f, prueba::Estacion& e,
                const std::function<void(reports::MFRMCrystalReportViewer&)>& enVista) {
        bool mostrada = false;
        e.host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            mostrada = true;
            auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(v);
            enVista(visor);
            v.clickControl(visor.SCMDSalir);
        });
        f.clickControl(f.ScmdListar);
        EXPECT_TRUE(mostrada);
    }

    // A row of a work table as "col=value|..." ("~" for Null), in the table's column order.
    std::vector<std::string> filas(const std::string& sql) {
        std::vector<std::string> v;
        db::RecordSet rs = admin->query(sql);
        for (; !rs.eof(); rs.moveNext()) {
            std::string t;
            for (int i = 0; i < rs.fieldCount(); ++i)
                t += (i ? "|" : "") + (rs[i].isNull() ? std::string("~") : rs[i].toText());
            v.push_back(t);
        }
        return v;
    }
    std::vector<std::string> cabeceras() { return filas("SELECT * FROM LST_ASIENTOS"); }
    std::vector<std::string> renglones() {
        return filas(
            "SELECT LAD_SUCURSAL, LAD_NUMEROASIENTOINT, LAD_COLUMNA, LAD_NROSECUENCIA, LAD_CUENTA, "
            "LAD_CLAVELOGICAMODELO, LAD_DENOMINACION, LAD_RESERVADO1, LAD_DEBE, LAD_HABER, "
            "LAD_IMPORTEASIENTO, "
            "LAD_RESERVADO2 FROM LST_ASIENTOSDET ORDER BY LAD_NROSECUENCIA");
    }
    std::int64_t bloqueosListado() {
        return admin->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'LST_ASIENTO'").toInt32();
    }

    // Entry 40: no reference, amount 0, only debits, an account missing from the chart, a side that is
    // neither, a line without amount.
    void asientoRaro() {
        admin->execute(
            "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_DOCCONTABLE, "
            "ASE_REFERENCIA, ASE_IMPORTE, ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHABAJA) VALUES (1, 40, "
            "'2024-02-29', 'ASMAN', '', 0, 0, 1, '1900-01-01')");
        struct L {
            const char* lado;
            const std::string& cuenta;
            const char* importe;  // nullptr: Null
        };
        int n = 0;
        for (const L& l :
             {L{"D", kCaja, "10.005"}, L{"D", kSinPlan, "5"}, L{"X", kVentas, "3"}, L{"D", kCaja, nullptr}})
            admin->execute(
                "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, "
                "ASD_COLUMNA, "
                "ASD_CUENTAFISICA, ASD_TOTAL) VALUES (1, 40, ?, ?, ?, ?)",
                {Value(++n), Value(l.lado), Value(l.cuenta),
                 l.importe ? Value(*db::Currency::parse(l.importe)) : Value()});
    }
};

ORV_ON_BOTH_ENGINES(ImpresionAsientos);

TEST_P(ImpresionAsientos, TheWorkRowsHoldTheStoredEntryAsThePrintoutSendsIt) {
    asientoRaro();
    // A sub-journal description with an apostrophe reaches the listing as a value, not as SQL.
    admin->execute("UPDATE IECTBTIPOSUBDIARIOS SET TSD_DENOMINACION = 'Gral. d''Ana'");
    struct Caso {
        const char* numero;
        std::vector<std::string> cabecera, lineas;
    };
    for (const Caso& c : {
             Caso{"12",
                  {"1|12|01/03/2024|0|ASMAN|ASMAN|Gral. d'Ana|~|~|~|~|Ajuste de caja|150.00|1|1"},
                  {"1|12|D|1|1.01.02.03.04|~|CAJA|~|150.00|~|150.00|~",
                   "1|12|H|2|4.01.01.01.01|~|VENTAS|~|~|150.00|150.00|~"}},
             // Empty values go as Null, never as an empty text; an amount of 0 as "0.00".
             Caso{"40",
                  {"1|40|29/02/2024|0|ASMAN|ASMAN|Gral. d'Ana|~|~|~|~|~|0.00|1|1"},
                  {"1|40|D|1|1.01.02.03.04|~|CAJA|~|10.01|~|0.00|~",
                   "1|40|D|2|9.09.09.09.09|~|~|~|5.00|~|0.00|~",
                   "1|40|X|3|4.01.01.01.01|~|VENTAS|~|~|~|0.00|~",
                   "1|40|D|4|1.01.02.03.04|~|CAJA|~|~|~|0.00|~"}},
         }) {
        SCOPED_TRACE(c.numero);
        auto f = abrir(4, 1, c.numero);
        int filasListado = -1;
        std::string subdiario, llamada;
        listar(*f, *ana_, [&](reports::MFRMCrystalReportViewer& v) {
            EXPECT_EQ(cabeceras(), c.cabecera);
            EXPECT_EQ(renglones(), c.lineas);
            EXPECT_EQ(bloqueosListado(), 1);  // held while the preview is open
            filasListado = v.GLO_RsReporte ? v.GLO_RsReporte->recordCount() : -1;
            if (v.GLO_RsReporte) {
                v.GLO_RsReporte->moveFirst();
                subdiario = (*v.GLO_RsReporte)["SUBDIARIO"].toText();
            }
            llamada = v.TextoSQL;
            EXPECT_EQ(v.caption(), "Consulta de Asientos");
        });
        EXPECT_EQ(filasListado, static_cast<int>(c.lineas.size()));
        EXPECT_EQ(subdiario, "1   Gral. d'Ana");
        EXPECT_EQ(llamada.rfind("Exec List_Asientos 'LISTADO DE ASIENTOS'", 0), 0u) << llamada;
        EXPECT_EQ(bloqueosListado(), 0);
        EXPECT_TRUE(f->isVisible());
    }
}

TEST_P(ImpresionAsientos, ThePreviewExportsTheEntryJustWritten) {
    const std::filesystem::path pdf = prueba::scratchFolder("asiento") / "asiento.pdf";
    auto f = abrir(4);
    ana_->host.answerFile(pdf.string());
    ana_->host.expectMessage("se exportó en el archivo", ui::MsgResult::OK, "Exportar");
    std::string plantilla;
    std::string ventana;
    listar(*f, *ana_, [&](reports::MFRMCrystalReportViewer& v) {
        plantilla = v.NombreReporte;
        ventana = v.caption();
        v.clickControl(v.cmdExportar);
    });
    EXPECT_NE(plantilla.find("LibroAsientos.rpt"), std::string::npos) << plantilla;
    const std::string texto = prueba::pdfText(pdf);
    for (const char* t : {"LISTADO DE ASIENTOS", "ASIENTO INDIVIDUAL", "Asiento: 1-12", "Ajuste de caja",
                          "1.01.02.03.04", "CAJA", "VENTAS", "150.00", "Documento: ASMAN - Documento ASMAN"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    EXPECT_EQ(texto.find("ASMAN ASMAN"), std::string::npos) << texto;
    // The export proposes the entry's name, while the window keeps the form's caption.
    EXPECT_EQ(ventana, "Consulta de Asientos");
    ASSERT_EQ(ana_->host.fileDialogs().size(), 1u);
    EXPECT_EQ(ana_->host.fileDialogs()[0].fileName, "Consulta de Asientos - Asiento 1-12.pdf");
}

// An entry of thousands prints its lines' amounts as it prints its totals, the money of every
// printout: "1,912.50", never "1912.50"; the side a line is not on stays empty.
TEST_P(ImpresionAsientos, TheLinesPrintTheirAmountsAsTheTotalsDo) {
    asiento(1, 13, "ASMAN", 0, {{kCaja, "D", "1912.50"}, {kVentas, "H", "1500"}, {kVentas, "H", "412.50"}});
    const std::filesystem::path pdf = prueba::scratchFolder("asiento") / "miles.pdf";
    auto f = abrir(4, 1, "13");
    ana_->host.answerFile(pdf.string());
    ana_->host.expectMessage("se exportó en el archivo", ui::MsgResult::OK, "Exportar");
    listar(*f, *ana_, [&](reports::MFRMCrystalReportViewer& v) { v.clickControl(v.cmdExportar); });
    const std::string texto = prueba::pdfText(pdf);
    const auto veces = [&](const std::string& t) {
        std::size_t n = 0;
        for (std::size_t p = texto.find(t); p != std::string::npos; p = texto.find(t, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(veces("1,912.50"), 3u) << texto;  // the debit line and both totals
    EXPECT_EQ(veces("1,500.00"), 1u) << texto;
    EXPECT_EQ(veces("412.50"), 1u) << texto;
    for (const char* t : {"1912.50", "1500.00", " 0.00"}) EXPECT_EQ(texto.find(t), std::string::npos) << t;
}

TEST_P(ImpresionAsientos, CurrencyMode2ChangesOnlyTheTemplateAndTheListing) {
    prueba::opcion(*admin, 1, 140, "2");
    auto f = abrir(4);
    std::string plantilla, llamada;
    std::vector<std::string> lineas;
    listar(*f, *ana_, [&](reports::MFRMCrystalReportViewer& v) {
        plantilla = v.NombreReporte;
        llamada = v.TextoSQL;
        lineas = renglones();
    });
    EXPECT_NE(plantilla.find("LibroAsientosBM.rpt"), std::string::npos) << plantilla;
    EXPECT_EQ(llamada.rfind("Exec List_AsientosBM ", 0), 0u) << llamada;
    EXPECT_EQ(lineas.size(), 2u);
}

TEST_P(ImpresionAsientos, ASecondStationWaitsForTheFirstsPreviewAndWritesNothing) {
    asiento(1, 13, "ASMAN", 0, {{kVentas, "D", "7"}});
    auto beto = estacion("BETO", "PC-BETO");
    preparar(**beto);
    forms::Libreria libBeto(beto->host);
    auto f = abrir(4);
    auto g = abrir(4, 1, "13", beto.get());
    listar(*f, *ana_, [&](reports::MFRMCrystalReportViewer&) {
        beto->host.respuestaBloqueo = ui::MsgResult::Cancel;
        g->clickControl(g->ScmdListar);
        EXPECT_EQ(beto->host.cajasBloqueo, 1);
        EXPECT_EQ(renglones().size(), 2u);
        EXPECT_EQ(cabeceras().front().rfind("1|12|", 0), 0u);
    });
    EXPECT_TRUE(std::find(beto->host.modalLog().begin(), beto->host.modalLog().end(),
                          "MFRMCrystalReportViewer") == beto->host.modalLog().end());
    // Once the first preview has closed the second station prints its own entry.
    std::vector<std::string> suyas;
    listar(*g, *beto, [&](reports::MFRMCrystalReportViewer&) { suyas = renglones(); });
    EXPECT_EQ(suyas, (std::vector<std::string>{"1|13|D|1|4.01.01.01.01|~|VENTAS|~|7.00|~|150.00|~"}));
    EXPECT_EQ(bloqueosListado(), 0);
    for (const std::string& falla : beto->host.failures()) ADD_FAILURE() << falla;
}

TEST_P(ImpresionAsientos, AFailedStepRollsTheCopyBackAndReleasesTheLock) {
    asiento(1, 13, "ASMAN", 0, {{kVentas, "D", "7"}});
    {
        auto f = abrir(4);
        listar(*f, *ana_, [](reports::MFRMCrystalReportViewer&) {});
    }
    for (const char* procedimiento : {"Baja_Lst_Asientos", "Alta_Lst_Asientos", "Alta_Lst_AsientosDet"}) {
        SCOPED_TRACE(procedimiento);
        prueba::CatalogoConFalla catalogo(procedimiento, 547);
        ana_->s->Catalogo = catalogo.get();
        auto f = abrir(4, 1, "13");
        ana_->host.expectMessage("Listar_Click - Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
        const std::size_t vistas = ana_->host.modalLog().size();
        f->clickControl(f->ScmdListar);
        EXPECT_EQ(ana_->host.modalLog().size(), vistas);  // no preview
        // The previous printout's rows are still there, untouched.
        EXPECT_EQ(cabeceras().size(), 1u);
        EXPECT_EQ(cabeceras().front().rfind("1|12|", 0), 0u);
        EXPECT_EQ(renglones().size(), 2u);
        EXPECT_EQ(bloqueosListado(), 0);
        EXPECT_TRUE(f->isVisible());
        ana_->s->Catalogo = &db::Catalogue::global();
    }
}

}  // namespace
