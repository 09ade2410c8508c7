// The printer ports of this computer's dot-matrix reports: each computer sees and edits only its own
// rows of REPORTES; the edit form's checks, its statements (a modification changes only the port and
// the margin, a second add of a report writes nothing) and the permission asked once per click.
#include "catalogs/MFRMGrillaComprobantesPuertos.h"
#include "catalogs/MFRMNovedadesComprobantesPuertos.h"
#include "platform/os/Printers.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/support/Filas.h"

#include <string>
#include <vector>

namespace {

using Lista = std::vector<std::string>;
using db::Value;
using i16 = std::int16_t;
using G = catalogs::MFRMGrillaComprobantesPuertos;
using E = catalogs::MFRMNovedadesComprobantesPuertos;

class Puertos : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        E::FuentePuertos() = [this] { return puertos_; };
        for (const auto& [r, d] :
             {std::pair{"FacturaMat", "Factura"}, {"RemitoMat", "Remito"}, {"Rec'Mat", "Recibo O'Brien"}})
            prueba::fila(
                *admin, "REPORTESBAT",
                {{"REB_REPORTE", Value(r)}, {"REB_DESCRIPCION", Value(d)}, {"REB_PUERTO", Value("LPT1")}});
        prueba::fila(*admin, "REPORTES",
                     {{"REP_PC", Value("PC-LUIS")},
                      {"REP_REPORTE", Value("FacturaMat")},
                      {"REP_PUERTO", Value("LPT3")},
                      {"REP_MARGENTOP", Value(i16{5})}});
        s().GLO_Subsistema = "Orvanel";
        s().GLO_NombrePC = "PC-ANA";
        s().GLO_Modo = "";
    }
    void TearDown() override {
        E::FuentePuertos() = [] { return os::ListarPuertosLPT(); };
        Catalogos::TearDown();
    }

    Lista reportes() {
        Lista out;
        for (db::RecordSet rs = admin->query("SELECT REP_PC, REP_REPORTE, REP_PUERTO, REP_MARGENTOP, "
                                             "REP_COPIAS, REP_NOMBREIMPRESORA FROM "
                                             "REPORTES ORDER BY REP_PC, REP_REPORTE");
             !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + " " + rs[1].toText() + " " + rs[2].toText() + " " +
                          rs[3].toText() + " " + rs[4].toText() + " " + rs[5].toText());
        return out;
    }
    // The grid of this computer, with a script while it is shown.
    void grilla(const std::function<void(G&)>& script) {
        host_.onModal("MFRMGrillaComprobantesPuertos", [&](ui::Form& f) { script(static_cast<G&>(f)); });
        forms::Apertura a{s(), "MFRMGrillaComprobantesPuertos"};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // Agregar, with the report at `indice` (in name order), a port and a margin; the script checks.
    void agregar(G& g, int indice, int puerto, const std::string& margen,
                 const std::function<void(E&)>& despues = {}) {
        host_.onModal("MFRMNovedadesComprobantesPuertos", [&](ui::Form& f) {
            auto& e = static_cast<E&>(f);
            EXPECT_EQ(e.FTXTNombrePC.text(), "PC-ANA");
            e.MDBCComprobante.setListIndex(indice);
            e.MDBCPuerto.setListIndex(puerto);
            e.FPLIMargensuperior.setText(margen);
            e.clickControl(e.SCMDGrabar);
            if (despues) despues(e);
        });
        g.clickControl(g.SCMDAgregar);
    }

    std::vector<std::string> puertos_ = {"LPT1", "LPT2"};
};

// Each computer keeps its own rows and sees only them; the margin takes -255 to 255; a report added
// twice is refused and nothing more is written; a report name with a quote is stored as it is.
TEST_P(Puertos, EachComputerAddsAndSeesOnlyItsOwnRows) {
    host_.expectMessage("No hay Reportes con puertos definidos.", ui::MsgResult::OK, "Advertencia");
    grilla([&](G& g) {
        EXPECT_EQ(g.FTXTNombrePC.text(), "PC-ANA");
        EXPECT_EQ(g.grilla.maxRows(), 0);
        agregar(g, 0, 1, "-255");
        host_.expectMessage("Elija un Valor entre -255 y 255", ui::MsgResult::OK, "Advertencia");
        agregar(g, 1, 0, "256", [&](E& e) {
            EXPECT_TRUE(e.isVisible());
            e.FPLIMargensuperior.setText("255");
            e.clickControl(e.SCMDGrabar);
            EXPECT_FALSE(e.isVisible());
        });
        host_.expectMessage("El registro que se intenta dar de Alta ya Existe", ui::MsgResult::OK,
                            "Advertencia");
        agregar(g, 0, 0, "0", [&](E& e) {
            EXPECT_TRUE(e.isVisible());
            e.clickControl(e.SCMDSalir);
        });
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"Factura", "Recibo O'Brien"}));
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"LPT2", "LPT1"}));
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(reportes(), (Lista{"PC-ANA FacturaMat LPT2 -255 0 ", "PC-ANA Rec'Mat LPT1 255 0 ",
                                 "PC-LUIS FacturaMat LPT3 5  "}));
    EXPECT_EQ(host_.messages().size(), 3u);  // the empty list, the margin, the second add
}

// A modification changes only the port and the margin; a deletion removes the row; a computer
// without LPT ports cannot save.
TEST_P(Puertos, AModificationChangesOnlyThePortAndTheMargin) {
    prueba::fila(*admin, "REPORTES",
                 {{"REP_PC", Value("PC-ANA")},
                  {"REP_REPORTE", Value("RemitoMat")},
                  {"REP_PUERTO", Value("LPT1")},
                  {"REP_COPIAS", Value(i16{3})},
                  {"REP_NOMBREIMPRESORA", Value("EPSON")},
                  {"REP_MARGENTOP", Value(i16{0})}});
    grilla([&](G& g) {
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"RemitoMat"}));
        host_.onModal("MFRMNovedadesComprobantesPuertos", [&](ui::Form& f) {
            auto& e = static_cast<E&>(f);
            EXPECT_EQ(e.SCMDGrabar.caption(), "&Aceptar");
            EXPECT_EQ(e.MDBCComprobante.text(), "Remito");
            EXPECT_FALSE(e.MDBCComprobante.enabled());
            EXPECT_EQ(e.MDBCPuerto.text(), "LPT1");
            e.MDBCPuerto.setListIndex(1);
            e.FPLIMargensuperior.setText("-12");
            e.clickControl(e.SCMDGrabar);
        });
        g.grilla.userDblClickCell(1, 1);
        EXPECT_EQ(reportes().front(), "PC-ANA RemitoMat LPT2 -12 3 EPSON");

        puertos_.clear();
        host_.onModal("MFRMNovedadesComprobantesPuertos", [&](ui::Form& f) {
            auto& e = static_cast<E&>(f);
            host_.expectMessage("Debe Informar un puerto", ui::MsgResult::OK, "Advertencia");
            e.clickControl(e.SCMDGrabar);
            EXPECT_TRUE(e.isVisible());
            e.clickControl(e.SCMDSalir);
        });
        g.clickControl(g.SCMDModificar);

        puertos_ = {"LPT2"};
        host_.onModal("MFRMNovedadesComprobantesPuertos", [&](ui::Form& f) {
            auto& e = static_cast<E&>(f);
            EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
            e.clickControl(e.SCMDGrabar);
        });
        host_.expectMessage("No hay Reportes con puertos definidos.", ui::MsgResult::OK, "Advertencia");
        g.clickControl(g.SCMDEliminar);
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(reportes(), (Lista{"PC-LUIS FacturaMat LPT3 5  "}));
}

// A password-protected Agregar asks for the authorisation once per click; refused, nothing opens.
TEST_P(Puertos, APasswordProtectedButtonAsksOnce) {
    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) VALUES "
        "('Orvanel', 'MFRMGrillaComprobantesPuertos', 'SCMDAgregar', 0, 'x', 0, 0, 7)");
    int autorizaciones = 0;
    host_.onModal("MFRMAutorizaTransaccion", [&](ui::Form& f) {
        ++autorizaciones;
        f.hide();
    });
    host_.expectMessage("No hay Reportes con puertos definidos.", ui::MsgResult::OK);
    host_.expectMessage("Requiere Autorización por Contraseña", ui::MsgResult::OK);
    grilla([&](G& g) {
        g.clickControl(g.SCMDAgregar);
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(autorizaciones, 1);
    EXPECT_EQ(host_.modalLog(), (Lista{"MFRMGrillaComprobantesPuertos", "MFRMAutorizaTransaccion"}));
}

ORV_ON_BOTH_ENGINES(Puertos);

}  // namespace
