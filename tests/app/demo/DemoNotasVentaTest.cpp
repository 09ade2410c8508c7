// The sales documents and the canje on the demo as a user meets them. The adjustment notes from
// "Novedades de Ajustes": the sale side, the note's code, "Agregar", "Manual", the account typed, one
// imputation, the instalments, "Grabar", the stored rows read back, and "Por Conceptos" through the invoice
// form; a book with no number left or gone told naming it on both roads; the branch and book the note takes
// or asks for, and "Cancelar" on a note typed into; the note a save cleared, closed by Escape without a
// question, and its imputation shown dotted; the list's quiet reload. A concept invoice typed, saved and
// viewed again as entered, and the date it opens with. The canje's current-account totals on screen and on
// paper. The purchase note's next note after a save, from the same list's purchase side.
#include "app/areas/RegistroAreas.h"
#include "app/menu/AccionesMenu.h"
#include "app/menu/MFRMMenuPrincipal.h"
#include "business/CuentaContable.h"
#include "business/DocumentosOrigen.h"
#include "business/journal/Comprobantes.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "forms/Libreria.h"
#include "platform/db/Connection.h"
#include "platform/os/Regional.h"
#include "platform/print/PageModel.h"
#include "platform/ui/TestHost.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/Impresos.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/Parametros.h"
#include "vouchers/exchange_difference/MFRMGrillaComprobanteCtasCtes.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/withholding/CodigosRetencion.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using db::Value;
using vouchers::MFRMVentasAjustes;

const char* const kCliente = "Agropecuaria Los Aromos S.R.L.";

// The session as the main menu leaves it, every area registered.
struct Escritorio {
    Escritorio(ui::TestHost& host, data::Session& s) : libreria(host), menu(s) {
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarParametros(s);
    }
    forms::Libreria libreria;
    menu::MFRMMenuPrincipal menu;
};

// "Novedades de Ajustes" from the menu, the sale side, the note's code chosen, "Agregar" and "Manual";
// `nota` drives the note's form, which it leaves hidden.
void AgregarNotaManual(ui::TestHost& host, Escritorio& e, const std::string& codigo,
                       const std::function<void(MFRMVentasAjustes&)>& nota) {
    host.onModal("MFRMGrillaComprobanteCtasCtes", [&](ui::Form& f) {
        auto& g = static_cast<vouchers::MFRMGrillaComprobanteCtasCtes&>(f);
        EXPECT_TRUE(g.SOPTVenta.value());
        for (int i = 0; i < g.MDBCComprobantes.listCount(); ++i)
            if (vouchers::LeerItemComprobante(g.MDBCComprobantes.list(i)).Codigo == codigo)
                g.MDBCComprobantes.setListIndex(i);
        g.clickControl(g.MDBCComprobantes);
        host.answerPopup("MNU_TipoFacturacionManual");
        g.clickControl(g.SCMDAgregar);
        if (g.isVisible()) g.clickControl(g.SCMDSalir);
    });
    bool vista = false;
    host.onModal("MFRMVentasAjustes", [&](ui::Form& f) {
        vista = true;
        nota(static_cast<MFRMVentasAjustes&>(f));
        if (f.isVisible()) f.hide();
    });
    e.menu.EjecutarAccion(*menu::BuscarAccion("MMNUAjustes"));
    EXPECT_TRUE(vista);
}

// The account typed as a user types it: the UEN proposed kept with Enter, the code, Enter.
void TeclearCuenta(MFRMVentasAjustes& v) {
    ASSERT_EQ(v.activeControl(), &v.FPLICodigoUENCta);
    v.pressKey(ui::keys::Return);
    ASSERT_EQ(v.activeControl(), &v.FPLICodigoCuenta);
    v.typeText("1001");
    v.pressKey(ui::keys::Return);
    EXPECT_EQ(v.FTXTNombre.text(), kCliente);
}

// A direct invoice's header typed as a user types it, up to its date: the UEN kept with Enter, the
// account, Enter past the grouping, branch 1.
void TeclearEncabezadoFactura(vouchers::MFRMVentasFacturacionRenglonPedido& v) {
    v.pressKey(ui::keys::Return);
    v.typeText("1001");
    v.pressKey(ui::keys::Return);
    v.pressKey(ui::keys::Return);
    ASSERT_EQ(v.activeControl(), &v.FPLISucursal);
    v.typeText("1");
    v.pressKey(ui::keys::Return);
    ASSERT_EQ(v.activeControl(), &v.FPDTFecha);
}

// One imputation to 4.1.01.04.001 on `lado` for 1,000.50, and F12 to total it.
void Imputar(MFRMVentasAjustes& v, const std::string& lado) {
    ui::Grid& g = v.FSPRImputaciones;
    v.requestFocus(g);
    g.setText(1, MFRMVentasAjustes::ColCuenta, "4.1.01.04.001");
    g.setText(1, MFRMVentasAjustes::ColLado, lado);
    g.setText(1, MFRMVentasAjustes::ColImporte, "1000.50");
    v.pressKey(ui::keys::F12);
}

// One imputation to 4.1.01.04.001 on `lado` for 1,000.50, F12; the instalment editor with its one
// instalment for the total (its description first left empty when `sinDescripcion`: refused, the
// message naming the field).
void ImputarYVencimientos(ui::TestHost& host, MFRMVentasAjustes& v, const std::string& lado,
                          bool sinDescripcion = false) {
    Imputar(v, lado);
    EXPECT_EQ(v.FPDSTotal.text(), "1210.61");
    host.onModal("MFRMNovedadesVencimientos", [&host, sinDescripcion](ui::Form& f) {
        auto& e = static_cast<documents::MFRMNovedadesVencimientos&>(f);
        if (sinDescripcion) {
            e.requestFocus(e.FTXTDescripcion);
            e.FTXTDescripcion.setText("");
            host.expectMessage("Se debe Ingresar un Valor Válido en \"Descripción Cta. Cte.\"",
                               ui::MsgResult::OK);
            e.requestFocus(e.FSPRVencimientos);
            EXPECT_EQ(e.activeControl(), &e.FTXTDescripcion);
        }
        e.FTXTDescripcion.setText("Ajuste de precio");
        e.requestFocus(e.FSPRVencimientos);
        e.clickControl(e.SCMDGrabar);
    });
    v.clickControl(v.SCMDVencimientos);
}

// "Novedades de Ajustes", the sale side, the note's code chosen, "Agregar" and "Por Conceptos": the
// invoice form's header typed for 1-1001 at branch 1 (the number left as proposed), the concept "VS" 1
// by F9, one at 420.00, F12 and its instalment (described "Flete corto", or as `vencimientos` does); `nota`
// saves it, and the form is then left hidden.
void AgregarNotaPorConceptos(ui::TestHost& host, Escritorio& e, data::Session& s, const std::string& codigo,
                             const std::function<void(vouchers::MFRMVentasFacturacionRenglonPedido&)>& nota,
                             std::function<void(ui::Form&)> vencimientos = {}) {
    host.onModal("MFRMGrillaConceptoFacturacion", [&](ui::Form& f) {
        s.GLO_RubroElegido = "VS";
        s.GLO_ArticuloElegido = 1;
        f.hide();
    });
    host.onModal("MFRMGrillaComprobanteCtasCtes", [&](ui::Form& f) {
        auto& g = static_cast<vouchers::MFRMGrillaComprobanteCtasCtes&>(f);
        for (int i = 0; i < g.MDBCComprobantes.listCount(); ++i)
            if (vouchers::LeerItemComprobante(g.MDBCComprobantes.list(i)).Codigo == codigo)
                g.MDBCComprobantes.setListIndex(i);
        g.clickControl(g.MDBCComprobantes);
        host.answerPopup("MNU_TipoFacuracionConceptos");
        g.clickControl(g.SCMDAgregar);
        if (g.isVisible()) g.clickControl(g.SCMDSalir);
    });
    if (!vencimientos)
        vencimientos = [](ui::Form& f) {
            auto& v = static_cast<documents::MFRMNovedadesVencimientos&>(f);
            v.FTXTDescripcion.setText("Flete corto");
            v.requestFocus(v.FSPRVencimientos);
            v.clickControl(v.SCMDGrabar);
        };
    host.onModal("MFRMNovedadesVencimientos", vencimientos);
    bool vista = false;
    host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
        auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
        vista = true;
        v.pressKey(ui::keys::Return);
        v.typeText("1001");
        v.pressKey(ui::keys::Return);
        v.pressKey(ui::keys::Return);
        ASSERT_EQ(v.activeControl(), &v.FPLISucursal);
        v.typeText("1");
        v.pressKey(ui::keys::Return);
        EXPECT_EQ(v.FTXTCodigoComprobante.text(), codigo);
        EXPECT_EQ(v.FTXTLetracomprobante.text(), "A");
        for (int i = 0; i < 10 && v.activeControl() != &v.FSPRFacturaRenglon; ++i)
            v.pressKey(ui::keys::Return);
        ASSERT_EQ(v.activeControl(), &v.FSPRFacturaRenglon);
        v.pressKey(ui::keys::F9);
        v.typeText("1");
        v.pressKey(ui::keys::Return);
        v.typeText("420");
        v.pressKey(ui::keys::Return);
        v.pressKey(ui::keys::F12);
        v.clickControl(v.SCMDVencimientos);
        nota(v);
        if (v.isVisible()) f.hide();
    });
    e.menu.EjecutarAccion(*menu::BuscarAccion("MMNUAjustes"));
    EXPECT_TRUE(vista);
}

std::int32_t Contar(data::Session& s, const std::string& sql) {
    return s.conexion->scalar(sql).toInt32Or(-1);
}

}  // namespace

// A credit and a debit note added to 1-1001 from "Novedades de Ajustes" as the user adds them: the note
// takes the point of sale of its type's only book (the demo's 1, letter A) and its number, and saves its
// header, its instalment and its balanced entry with the imputation typed.
TEST_F(Demo, ASalesCreditAndDebitNoteAreSavedFromTheirFormsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        Escritorio e(host, s);
        struct Caso {
            const char* codigo;
            const char* tipo;
            const char* imputacion;  // the side of the typed line
            const char* cuentaCorriente;
        };
        for (const Caso& c : {Caso{"NCRE", "NC", "D", "H"}, Caso{"NDEB", "ND", "H", "D"}}) {
            SCOPED_TRACE(c.codigo);
            AgregarNotaManual(host, e, c.codigo, [&](MFRMVentasAjustes& v) {
                ASSERT_NO_FATAL_FAILURE(TeclearCuenta(v));
                EXPECT_EQ(v.FPLISucursal.text(), "1");
                EXPECT_EQ(v.FTXTCodigoComprobante.text(), c.codigo);
                EXPECT_EQ(v.FTXTLetracomprobante.text(), "A");
                ImputarYVencimientos(host, v, c.imputacion, std::string(c.codigo) == "NCRE");
                const std::size_t cajas = host.messages().size();
                v.clickControl(v.SCMDGrabar);
                EXPECT_EQ(host.messages().size(), cajas) << host.lastMessage()->text;
                // The next note waits, its header ready for the next account, nothing of the saved
                // one left in its totals; leaving it asks, as any new note typed into does.
                EXPECT_EQ(v.FPLICodigoCuenta.text(), "0");
                ASSERT_NO_FATAL_FAILURE(TeclearCuenta(v));
                EXPECT_EQ(v.FPDSSubtotal.text(), "0.00");
                EXPECT_EQ(v.FPDSTotal.text(), "0.00");
                host.expectMessage("descartar", ui::MsgResult::Yes);
                v.clickControl(v.SCMDSalir);
                EXPECT_FALSE(v.isVisible());
            });
            const std::string numero =
                s.conexion
                    ->scalar(std::string("SELECT MAX(FVE_NUMEROCOMPROBANTE) FROM FACTURAVENTACABEZA WHERE "
                                         "FVE_TIPOCOMPROBANTE = '") +
                             c.tipo + "'")
                    .toText();
            ASSERT_FALSE(numero.empty()) << "the note is stored";
            const std::string clave = std::string("FVE_TIPOCOMPROBANTE = '") + c.tipo +
                                      "' AND FVE_CODIGOCOMPROBANTE = '" + c.codigo +
                                      "' AND FVE_LETRACOMPROBANTE = 'A' AND FVE_SUCURSALCOMPROBANTE = 1 AND "
                                      "FVE_NUMEROCOMPROBANTE = " +
                                      numero + " AND FVE_CODIGOUENCTA = 1 AND FVE_CODIGOMAE = 1001";
            db::RecordSet cab = s.conexion->query(
                "SELECT FVE_IMPORTETOTAL, FVE_IMPORTEIVA, FVE_SUCURSAL, FVE_ASIENTO FROM FACTURAVENTACABEZA "
                "WHERE " +
                clave);
            ASSERT_FALSE(cab.eof());
            EXPECT_EQ(cab["FVE_IMPORTETOTAL"].toCurrency(), *db::Currency::parse("1210.61"));
            EXPECT_EQ(cab["FVE_IMPORTEIVA"].toCurrency(), *db::Currency::parse("210.11"));
            db::RecordSet cuotas = s.conexion->query(
                std::string("SELECT DEU_CUOTA, DEU_AFECTACION, DEU_IMPORTELOCAL, DEU_DETALLE FROM IECTASCTES "
                            "WHERE DEU_TIPOCONCTACTE = '") +
                c.tipo + "' AND DEU_CONCEPTOCTACTE = '" + c.codigo +
                "' AND DEU_PUNTOVENTACBANTE = 1 AND DEU_NUMEROCBANTE = " + numero +
                " AND DEU_CODIGOUEN = 1 AND DEU_CODIGOMAE = 1001");
            ASSERT_EQ(cuotas.recordCount(), 1);
            EXPECT_EQ(cuotas["DEU_AFECTACION"].toText(), c.cuentaCorriente);
            EXPECT_EQ(cuotas["DEU_IMPORTELOCAL"].toCurrency(), *db::Currency::parse("1210.61"));
            EXPECT_EQ(cuotas["DEU_DETALLE"].toText(), "Ajuste de precio");
            db::RecordSet asiento = s.conexion->query(
                "SELECT ASD_COLUMNA, ASD_CUENTAFISICA, ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? "
                "AND ASD_NUMEROASIENTOINT = ? ORDER BY ASD_NROSECUENCIA",
                {cab["FVE_SUCURSAL"], cab["FVE_ASIENTO"]});
            db::Currency debe, haber;
            bool imputada = false;
            const auto formato = business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE);
            for (; !asiento.eof(); asiento.moveNext()) {
                const db::Currency importe = asiento["ASD_TOTAL"].toCurrency();
                (asiento["ASD_COLUMNA"].toText() == "D" ? debe : haber) =
                    (asiento["ASD_COLUMNA"].toText() == "D" ? debe : haber) + importe;
                if (business::FormatearCuentaContable(formato, asiento["ASD_CUENTAFISICA"].toText(), true) ==
                    "4.1.01.04.001") {
                    imputada = true;
                    EXPECT_EQ(asiento["ASD_COLUMNA"].toText(), c.imputacion);
                    EXPECT_EQ(importe, *db::Currency::parse("1000.50"));
                }
            }
            EXPECT_TRUE(imputada) << "the entry holds the typed imputation";
            EXPECT_EQ(debe, haber);
            EXPECT_EQ(debe, *db::Currency::parse("1210.61"));
        }
    });
}

// A credit and a debit note by concepts added to 1-1001 from "Novedades de Ajustes" ("Agregar", "Por
// Conceptos"): the invoice form takes the note's book at branch 1 (letter A, a book the system does not
// number) and the note, saved without a number typed, takes the book's next one; its header, its concept
// line, its instalment and its balanced entry are stored.
TEST_F(Demo, ASalesNoteByConceptsIsSavedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        Escritorio e(host, s);
        struct Caso {
            const char* codigo;
            const char* tipo;
            const char* cuentaCorriente;  // the instalment's side
        };
        for (const Caso& c : {Caso{"NCRE", "NC", "H"}, Caso{"NDEB", "ND", "D"}}) {
            SCOPED_TRACE(c.codigo);
            const std::string clave = std::string("FVE_TIPOCOMPROBANTE = '") + c.tipo +
                                      "' AND FVE_CODIGOCOMPROBANTE = '" + c.codigo +
                                      "' AND FVE_LETRACOMPROBANTE = 'A' AND FVE_SUCURSALCOMPROBANTE = 1 AND "
                                      "FVE_CODIGOUENCTA = 1 AND FVE_CODIGOMAE = 1001";
            const std::int32_t antes = Contar(s, "SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE " + clave);
            AgregarNotaPorConceptos(host, e, s, c.codigo,
                                    [&](vouchers::MFRMVentasFacturacionRenglonPedido& v) {
                                        const std::size_t cajas = host.messages().size();
                                        v.clickControl(v.SCMDGrabar);
                                        EXPECT_EQ(host.messages().size(), cajas) << host.lastMessage()->text;
                                    });
            EXPECT_EQ(host.pendingAnswers(), 0u);
            db::RecordSet cab = s.conexion->query(
                "SELECT FVE_NUMEROCOMPROBANTE, FVE_IMPORTETOTAL, FVE_SUCURSAL, FVE_ASIENTO FROM "
                "FACTURAVENTACABEZA WHERE " +
                clave + " ORDER BY FVE_NUMEROCOMPROBANTE DESC");
            ASSERT_EQ(cab.recordCount(), antes + 1) << "the note is stored";
            const std::int32_t numero = cab["FVE_NUMEROCOMPROBANTE"].toInt32();
            EXPECT_GE(numero, 1) << "the book's next number";
            const db::Currency total = cab["FVE_IMPORTETOTAL"].toCurrency();
            EXPECT_GT(total, *db::Currency::parse("420"));
            EXPECT_EQ(
                Contar(s, std::string("SELECT COUNT(*) FROM FACTURAVENTARENGLON WHERE "
                                      "RVE_TIPOCOMPROBANTE = '") +
                              c.tipo + "' AND RVE_SUCURSALCOMPROBANTE = 1 AND RVE_NUMEROCOMPROBANTE = " +
                              std::to_string(numero)),
                1);
            db::RecordSet cuotas = s.conexion->query(
                std::string("SELECT DEU_AFECTACION, DEU_IMPORTELOCAL, DEU_DETALLE FROM IECTASCTES WHERE "
                            "DEU_TIPOCONCTACTE = '") +
                c.tipo + "' AND DEU_CONCEPTOCTACTE = '" + c.codigo +
                "' AND DEU_PUNTOVENTACBANTE = 1 AND DEU_NUMEROCBANTE = " + std::to_string(numero) +
                " AND DEU_CODIGOUEN = 1 AND DEU_CODIGOMAE = 1001");
            ASSERT_EQ(cuotas.recordCount(), 1);
            EXPECT_EQ(cuotas["DEU_AFECTACION"].toText(), c.cuentaCorriente);
            EXPECT_EQ(cuotas["DEU_IMPORTELOCAL"].toCurrency(), total);
            EXPECT_EQ(cuotas["DEU_DETALLE"].toText(), "Flete corto");
            db::RecordSet asiento = s.conexion->query(
                "SELECT ASD_COLUMNA, ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND "
                "ASD_NUMEROASIENTOINT = ?",
                {cab["FVE_SUCURSAL"], cab["FVE_ASIENTO"]});
            db::Currency debe, haber;
            for (; !asiento.eof(); asiento.moveNext())
                (asiento["ASD_COLUMNA"].toText() == "D" ? debe : haber) =
                    (asiento["ASD_COLUMNA"].toText() == "D" ? debe : haber) +
                    asiento["ASD_TOTAL"].toCurrency();
            EXPECT_EQ(debe, haber);
            EXPECT_EQ(debe, total);
        }
    });
}

// A debit note on a book that numbers its notes and has none left, or whose book is gone when the note
// is saved: "Grabar" tells it naming the book, and that nothing was saved, in one box (no save error box
// after it); nothing is stored and the note stays as typed. Both roads, manual and by concepts.
TEST_F(Demo, ASalesNoteWhoseBookGivesNoNumberIsToldNamingTheBook) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        Escritorio e(host, s);
        const std::string libro = "talonario de comprobantes ND de la sucursal 1, letra A";
        struct Caso {
            const char* nombre;
            bool porConceptos;
            bool borrarLibro;  // the book gone once the note holds it; else at its final number
            std::string texto;
            const char* titulo;
        };
        const std::string agotado = "El " + libro +
                                    " no tiene más números: ya dio el 7, su número final.\r\nSolicite mas "
                                    "números a su Administrador y luego reintente.\r\nNo se grabó nada.";
        const std::string inexistente = "No existe el " + libro +
                                        ".\r\nAvise por favor a su Administrador para que lo dé de "
                                        "alta.\r\nNo se grabó nada.";
        const Caso casos[] = {
            {"manual, exhausted", false, false, agotado, "Numerador Agotado"},
            {"by concepts, exhausted", true, false, agotado, "Numerador Agotado"},
            {"manual, missing", false, true, inexistente, "Talonario Inexistente"},
            {"by concepts, missing", true, true, inexistente, "Talonario Inexistente"},
        };
        const std::string cuenta = "SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'ND'";
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            s.conexion->execute(
                "UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 1, TCO_NUMEROINICIO = 7, TCO_NUMEROFINAL = 7, "
                "TCO_VENCIMIENTO = '2099-12-31' WHERE TCO_TIPO = 'ND'");
            const std::int32_t notas = Contar(s, cuenta);
            const auto grabar = [&](ui::Form& v, ui::Button& grabar) {
                if (c.borrarLibro) s.conexion->execute("DELETE FROM IETCOMPROBSUC WHERE TCO_TIPO = 'ND'");
                host.expectMessage(ui::MsgIcon::Exclamation, c.texto, ui::MsgResult::OK, c.titulo);
                const std::size_t cajas = host.messages().size();
                v.clickControl(grabar);
                EXPECT_EQ(host.messages().size(), cajas + 1) << host.lastMessage()->text;
                EXPECT_EQ(Contar(s, cuenta), notas);
                EXPECT_TRUE(v.isVisible()) << "the note stays as typed";
            };
            if (c.porConceptos) {
                AgregarNotaPorConceptos(host, e, s, "NDEB",
                                        [&](vouchers::MFRMVentasFacturacionRenglonPedido& v) {
                                            grabar(v, v.SCMDGrabar);
                                            EXPECT_EQ(v.FSPRFacturaRenglon.maxRows(), 1);
                                            EXPECT_EQ(v.FTXTCodigoComprobante.text(), "NDEB");
                                        });
            } else {
                AgregarNotaManual(host, e, "NDEB", [&](MFRMVentasAjustes& v) {
                    ASSERT_NO_FATAL_FAILURE(TeclearCuenta(v));
                    ImputarYVencimientos(host, v, "H");
                    grabar(v, v.SCMDGrabar);
                    EXPECT_EQ(v.FSPRImputaciones.value(1, MFRMVentasAjustes::ColImporte), "1000.5");
                    host.expectMessage("descartar", ui::MsgResult::Yes);
                    v.clickControl(v.SCMDSalir);
                });
            }
            EXPECT_EQ(host.pendingAnswers(), 0u);
            if (c.borrarLibro)
                s.conexion->execute(
                    "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
                    "TCO_NUMEROFINAL, TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, "
                    "TCO_DOCCONTABLE, "
                    "TCO_CODIGOFECHA) VALUES ('ND', 1, 'A', 0, 99999999, '2000-01-01', 0, 0, 2, 0)");
        }
    });
}

// A credit note whose voucher code prints (the demo's notes do not) asks, once saved, to print it under the
// number it took, on both roads; declined, nothing is printed and the note stays saved.
TEST_F(Demo, ASavedSalesNoteWhoseCodePrintsAsksToPrintItsNumber) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        Escritorio e(host, s);
        s.conexion->execute("UPDATE IETCOMPROBTCODIGO SET TCC_IMPRIME = 'S' WHERE TCC_TIPO = 'NC'");
        const std::string ultimo =
            "SELECT COALESCE(MAX(FVE_NUMEROCOMPROBANTE), 0) FROM FACTURAVENTACABEZA WHERE "
            "FVE_TIPOCOMPROBANTE "
            "= 'NC' AND FVE_SUCURSALCOMPROBANTE = 1";
        for (const bool porConceptos : {false, true}) {
            SCOPED_TRACE(porConceptos ? "by concepts" : "manual");
            // The book's forms are printed up to the last stored note.
            s.conexion->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = (" + ultimo +
                                ") WHERE TCO_TIPO = 'NC' AND TCO_SUCURSAL = 1");
            const std::int32_t siguiente = Contar(s, ultimo) + 1;
            const std::string pregunta =
                "Se va a imprimir: Nota de Crédito de Venta Nº " + std::to_string(siguiente) + ".";
            const auto grabar = [&](ui::Form& v, ui::Button& boton) {
                host.expectMessage(pregunta, ui::MsgResult::No, "Atención");
                v.clickControl(boton);
                EXPECT_EQ(host.pendingAnswers(), 0u) << "the print question after the save";
            };
            if (porConceptos) {
                AgregarNotaPorConceptos(
                    host, e, s, "NCRE",
                    [&](vouchers::MFRMVentasFacturacionRenglonPedido& v) { grabar(v, v.SCMDGrabar); });
            } else {
                AgregarNotaManual(host, e, "NCRE", [&](MFRMVentasAjustes& v) {
                    ASSERT_NO_FATAL_FAILURE(TeclearCuenta(v));
                    ImputarYVencimientos(host, v, "D");
                    grabar(v, v.SCMDGrabar);
                    v.pressKey(ui::keys::Escape);
                });
            }
            EXPECT_EQ(Contar(s, ultimo), siguiente) << "the note is saved under the number asked";
        }
    });
}

// With two books for the credit notes' type the note proposes none: the account taken, the branch is
// asked next and not left empty (the message names it); a branch with no book disables "Grabar", and
// "Cancelar" still asks before dropping the typed note; the book's branch then saves it.
TEST_F(Demo, ASalesNoteWithoutItsBookAsksForTheBranchAndKeepsWhatWasTyped) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        s.conexion->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, "
            "TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, TCO_CODIGOFECHA) "
            "VALUES ('NC', 2, 'A', 0, 99999999, '2000-01-01', 0, 0, 3, 0)");
        Escritorio e(host, s);
        const std::int32_t notas = Contar(s, "SELECT COUNT(*) FROM FACTURAVENTACABEZA");
        AgregarNotaManual(host, e, "NCRE", [&](MFRMVentasAjustes& v) {
            ASSERT_NO_FATAL_FAILURE(TeclearCuenta(v));
            EXPECT_EQ(v.activeControl(), &v.FPLISucursal) << "the branch is asked next";
            EXPECT_EQ(v.FPLISucursal.text(), "0");
            host.expectMessage(ui::MsgIcon::Exclamation, "Se debe Ingresar un Valor en \"Sucursal\"",
                               ui::MsgResult::OK, "Atención");
            v.pressKey(ui::keys::Return);
            EXPECT_EQ(v.activeControl(), &v.FPLISucursal);
            // A branch with no book: refused, "Grabar" off; the typed note is not dropped unasked.
            v.typeText("7");
            host.expectMessage("Comprobante Inexistente", ui::MsgResult::OK);
            v.pressKey(ui::keys::Return);
            EXPECT_EQ(v.activeControl(), &v.FPLISucursal);
            EXPECT_FALSE(v.SCMDGrabar.enabled());
            host.expectMessage("descartar", ui::MsgResult::No);
            v.clickControl(v.SCMDSalir);
            ASSERT_TRUE(v.isVisible());
            EXPECT_EQ(v.FTXTNombre.text(), kCliente);
            // The book's own branch: loaded, and the note saves.
            v.requestFocus(v.FPLISucursal);
            v.FPLISucursal.setText("2");
            v.pressKey(ui::keys::Return);
            EXPECT_EQ(v.FTXTCodigoComprobante.text(), "NCRE");
            ImputarYVencimientos(host, v, "D");
            EXPECT_TRUE(v.SCMDGrabar.enabled());
            const std::size_t cajas = host.messages().size();
            v.clickControl(v.SCMDGrabar);
            EXPECT_EQ(host.messages().size(), cajas) << host.lastMessage()->text;
            host.expectMessage("descartar", ui::MsgResult::Yes);
            v.clickControl(v.SCMDSalir);
        });
        EXPECT_EQ(Contar(s, "SELECT COUNT(*) FROM FACTURAVENTACABEZA"), notas + 1);
        EXPECT_EQ(Contar(s,
                         "SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_SUCURSALCOMPROBANTE = 2 AND "
                         "FVE_CODIGOMAE = 1001"),
                  1);
    });
}

// The list read again as a note opened from it closes says nothing of being empty: a new note cancelled
// leaves the list as it was, with no warning; the user's own load of an empty list still warns.
TEST_F(Demo, ClosingANoteOpenedFromAnEmptyListShowsNoWarning) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        Escritorio e(host, s);
        host.onModal("MFRMVentasAjustes", [&](ui::Form& f) {
            auto& v = static_cast<MFRMVentasAjustes&>(f);
            host.expectMessage("descartar", ui::MsgResult::Yes);
            v.clickControl(v.SCMDSalir);
        });
        bool vista = false;
        host.onModal("MFRMGrillaComprobanteCtasCtes", [&](ui::Form& f) {
            auto& g = static_cast<vouchers::MFRMGrillaComprobanteCtasCtes&>(f);
            vista = true;
            g.FPDTFechadesde.setText("01/01/2099");
            g.FPDTFechahasta.setText("31/12/2099");
            for (int i = 0; i < g.MDBCComprobantes.listCount(); ++i)
                if (vouchers::LeerItemComprobante(g.MDBCComprobantes.list(i)).Codigo == "NCRE")
                    g.MDBCComprobantes.setListIndex(i);
            g.clickControl(g.MDBCComprobantes);
            host.answerPopup("MNU_TipoFacturacionManual");
            const std::size_t cajas = host.messages().size();
            g.clickControl(g.SCMDAgregar);
            EXPECT_EQ(host.messages().size(), cajas + 1) << "only the note's own question";
            EXPECT_EQ(g.activeControl(), &g.SCMDAgregar) << "an empty list of a chosen code offers Agregar";
            host.expectMessage(ui::MsgIcon::Exclamation, "No Hay Registros para Visualizar",
                               ui::MsgResult::OK, "Advertencia");
            g.requestFocus(g.FSPRComprobantes);
            g.clickControl(g.SCMDSalir);
        });
        e.menu.EjecutarAccion(*menu::BuscarAccion("MMNUAjustes"));
        EXPECT_TRUE(vista);
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A sales invoice of billing concepts typed on the demo for Los Aromos as a user types it (the concept
// "VS" 1 by F9, two of them at 1,500.55, Buenos Aires' perception of 6.5 %), saved, and opened again to
// view it and to delete it: its line with its account and no order key, the perception as it was entered
// (its non-taxable minimum of 1,000.00 the one stored, whatever the tax table says now).
TEST_F(Demo, AReopenedSalesInvoiceShowsItsLinesAccountsAndPerceptionsAsEntered) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        Escritorio e(host, s);
        host.onModal("MFRMGrillaConceptoFacturacion", [&](ui::Form& f) {
            s.GLO_RubroElegido = "VS";
            s.GLO_ArticuloElegido = 1;
            f.hide();
        });
        host.onModal("MFRMNovedadesVencimientos", [](ui::Form& f) {
            auto& v = static_cast<documents::MFRMNovedadesVencimientos&>(f);
            v.requestFocus(v.FSPRVencimientos);
            v.clickControl(v.SCMDGrabar);
        });
        using vouchers::MFRMVentasFacturacionRenglonPedido;
        struct Percepcion {
            std::string descripcion, importe, tasa, base, minimo;
            bool operator==(const Percepcion&) const = default;
        };
        const auto percepciones = [](const ui::Grid& p) {
            std::vector<Percepcion> v;
            for (int r = 1; r <= p.maxRows(); ++r)
                v.push_back({p.text(r, vouchers::PercColDescripcion), p.text(r, vouchers::PercColImporte),
                             p.text(r, vouchers::PercColTasa), p.text(r, vouchers::PercColBase),
                             p.text(r, vouchers::PercColMinimo)});
            return v;
        };
        std::string imputacion, total;
        std::vector<Percepcion> tipeadas;
        const std::string listado = os::formatearNumero(
            s.conexion
                ->scalar(
                    "SELECT ART_PRECIOVENTA FROM ARTICULOS WHERE ART_RUBRO = 'VS' AND ART_SUBRUBRO = 'VS' "
                    "AND ART_ARTICULO = 1")
                .toDoubleOr(0),
            2, true);
        ASSERT_NE(listado, "0.00");
        host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
            auto& v = dynamic_cast<MFRMVentasFacturacionRenglonPedido&>(f);
            ASSERT_NO_FATAL_FAILURE(TeclearEncabezadoFactura(v));
            v.typeText(s.GLO_FechaResto.dateOnly().ddmmyyyy());
            for (int i = 0; i < 8 && v.activeControl() != &v.FSPRFacturaRenglon; ++i)
                v.pressKey(ui::keys::Return);
            ui::Grid& g = v.FSPRFacturaRenglon;
            ASSERT_EQ(v.activeControl(), &g);
            v.pressKey(ui::keys::F9);
            ASSERT_EQ(g.maxRows(), 1);
            // The concept comes in at the price the lookup lists (its sale price, in pesos), to be typed
            // over.
            EXPECT_EQ(g.text(1, vouchers::RenColPrecio), listado);
            v.typeText("2");
            v.pressKey(ui::keys::Return);
            v.typeText("1500.55");
            v.pressKey(ui::keys::Return);
            v.pressKey(ui::keys::F12);
            imputacion = g.text(1, vouchers::RenColImputacion);
            tipeadas = percepciones(v.FSPRPercepciones);
            EXPECT_EQ(v.FPDSPercIIBB.text(), "195.07");
            total = v.FPDSTotal.text();
            v.clickControl(v.SCMDVencimientos);
            host.expectMessage("Se va a imprimir: Factura de Venta", ui::MsgResult::No, "Atención");
            const std::size_t cajas = host.messages().size();
            v.clickControl(v.SCMDGrabar);
            EXPECT_EQ(host.messages().size(), cajas + 1) << host.lastMessage()->text;
            if (v.isVisible()) f.hide();
        });
        host.onModal("MFRMGrillaComprobanteCtasCtes", [&](ui::Form& f) {
            auto& g = static_cast<vouchers::MFRMGrillaComprobanteCtasCtes&>(f);
            for (int i = 0; i < g.MDBCComprobantes.listCount(); ++i)
                if (vouchers::LeerItemComprobante(g.MDBCComprobantes.list(i)).Codigo == "FV")
                    g.MDBCComprobantes.setListIndex(i);
            g.clickControl(g.MDBCComprobantes);
            g.clickControl(g.SCMDAgregar);
            if (g.isVisible()) g.clickControl(g.SCMDSalir);
        });
        e.menu.EjecutarAccion(*menu::BuscarAccion("MMNUAjustes"));
        ASSERT_EQ(imputacion, "4.1.01.04.001");
        ASSERT_EQ(tipeadas,
                  (std::vector<Percepcion>{{"Buenos Aires", "195.07", "6.50", "3,001.10", "1,000.00"}}));
        const Value numero = s.conexion->scalar(
            "SELECT MAX(FVE_NUMEROCOMPROBANTE) FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'FC' AND "
            "FVE_CODIGOCOMPROBANTE = 'FV' AND FVE_SUCURSALCOMPROBANTE = 1");
        ASSERT_FALSE(numero.isNull());
        EXPECT_EQ(
            s.conexion
                ->scalar("SELECT RVE_PEDIDOTIPO FROM FACTURAVENTARENGLON WHERE RVE_TIPOCOMPROBANTE = 'FC' "
                         "AND RVE_SUCURSALCOMPROBANTE = 1 AND RVE_NUMEROCOMPROBANTE = ?",
                         {numero})
                .toText(),
            "XX");

        // The province's non-taxable minimum changes after the save: the invoice shows the one it was
        // saved with.
        s.conexion->execute("UPDATE IMPUESTOS SET ITO_MONTO = 2500 WHERE ITO_CODIGOIMPUESTO = 2");

        // The stored invoice opened from its row of the list, to view it ("Consulta") and to delete it
        // ("Borrar", the deletion declined): both show it as it was typed, before and after the question.
        const auto comoSeTipeo = [&](MFRMVentasFacturacionRenglonPedido& v, const std::string& cuando) {
            SCOPED_TRACE(cuando);
            const ui::Grid& g = v.FSPRFacturaRenglon;
            ASSERT_EQ(g.maxRows(), 1);
            EXPECT_EQ(g.text(1, vouchers::RenColPedido), "") << "a concept's line has no order";
            EXPECT_EQ(g.text(1, vouchers::RenColImputacion), imputacion);
            EXPECT_EQ(v.FPDSPercIIBB.text(), "195.07");
            EXPECT_EQ(v.FPDSTotal.text(), total);
            EXPECT_EQ(percepciones(v.FSPRPercepciones), tipeadas);
            EXPECT_TRUE(v.SCMDPercIIBB.enabled()) << "the perceptions can be looked at";
        };
        std::vector<std::string> abiertas;
        host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
            auto& v = dynamic_cast<MFRMVentasFacturacionRenglonPedido&>(f);
            abiertas.push_back(v.caption());
            comoSeTipeo(v, v.caption());
            if (v.caption() == "Baja de Comprobante") {
                // The user goes through the header's account and looks at the perceptions (a check of
                // the account re-rated them and zeroed the total), then declines the deletion.
                EXPECT_TRUE(v.FPLICodigoCuenta.readOnly()) << "a stored invoice's account is not typed again";
                EXPECT_FALSE(v.SCHKAnulacion.enabled());
                v.requestFocus(v.FPLICodigoUENCta);
                v.requestFocus(v.FPLICodigoCuenta);
                v.clickControl(v.SCMDPercIIBB);
                comoSeTipeo(v, "perceptions shown");
                host.expectMessage("Está seguro que desea borrar el comprobante..?", ui::MsgResult::No,
                                   "Atención");
                v.clickControl(v.SCMDGrabar);
                comoSeTipeo(v, "deletion declined");
            }
            v.clickControl(v.SCMDSalir);
            if (v.isVisible()) f.hide();
        });
        host.onModal("MFRMGrillaComprobanteCtasCtes", [&](ui::Form& f) {
            auto& g = static_cast<vouchers::MFRMGrillaComprobanteCtasCtes&>(f);
            g.FPDTFechadesde.setText("01/01/1900");
            g.FPDTFechahasta.setText("31/12/2099");
            for (int i = 0; i < g.MDBCComprobantes.listCount(); ++i)
                if (vouchers::LeerItemComprobante(g.MDBCComprobantes.list(i)).Codigo == "FV")
                    g.MDBCComprobantes.setListIndex(i);
            g.clickControl(g.MDBCComprobantes);
            ui::Grid& lista = g.FSPRComprobantes;
            g.requestFocus(lista);
            int fila = 0;
            for (int r = 1; r <= lista.maxRows(); ++r)
                for (int c = 1; c <= lista.maxCols(); ++c)
                    if (lista.text(r, c) == std::to_string(numero.toInt32())) fila = r;
            ASSERT_GT(fila, 0) << "the invoice is listed";
            for (ui::Button* boton : {&g.SCMDConsultar, &g.SCMDBorrar}) {
                lista.setActiveCell(fila, 1);
                g.clickControl(*boton);
            }
            g.clickControl(g.SCMDSalir);
        });
        e.menu.EjecutarAccion(*menu::BuscarAccion("MMNUAjustes"));
        EXPECT_EQ(abiertas, (std::vector<std::string>{"Consulta de Comprobante", "Baja de Comprobante"}));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(s.conexion
                      ->scalar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'FC' AND "
                               "FVE_CODIGOCOMPROBANTE = 'FV' AND FVE_SUCURSALCOMPROBANTE = 1 AND "
                               "FVE_NUMEROCOMPROBANTE = ?",
                               {numero})
                      .toInt32(),
                  1)
            << "the declined deletion left the invoice";

        // Without its register line (a branch that keeps no entries writes none) the minimum shown is
        // the customer's tax row's.
        const business::ClaveDocumento clave{
            "FC", "FV", "A", 1, numero.toInt32(), 1, 1001, s.GLO_FechaResto.dateOnly()};
        s.conexion->execute("DELETE FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO = ?",
                            {Value(business::ClaveMovimiento(clave))});
        s.GLO_Modo = "C";
        business::ClaveASesion(s, clave);
        std::string minimo;
        host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
            auto& v = dynamic_cast<MFRMVentasFacturacionRenglonPedido&>(f);
            if (v.FSPRPercepciones.maxRows() >= 1)
                minimo = v.FSPRPercepciones.text(1, vouchers::PercColMinimo);
            v.clickControl(v.SCMDSalir);
            if (v.isVisible()) f.hide();
        });
        forms::Apertura a{s, "MFRMVentasFacturacionRenglonPedido"};
        a.propiedades = {{"PrimeraActivacion", Value(true)},
                         {"FacturaInterno", Value(false)},
                         {"FacturaDirecto", Value(true)}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(minimo, "2,500.00");
    });
}

// The canje 1-60's "Cta. Cte." tab and its printout read alike: the line prints the side the tab shows
// for it, D (what the account owes), and both total it under Haber, the canje's side "Totales" shows it
// on; the printed cash value's rate reads in the program's one number format.
TEST_F(Demo, TheCanjesCurrentAccountTabAndPrintoutTotalAlike) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        print::Document paginas;
        host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
            if (visor.Report) paginas = *visor.Report;
            visor.clickControl(visor.SCMDSalir);
        });
        std::optional<long long> debe, haber, totalesHaber;
        std::string lado;
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            debe = pruebademo::Centavos(k.FdblCtaCteDebe.text());
            haber = pruebademo::Centavos(k.FdblCtaCteHaber.text());
            totalesHaber = pruebademo::Centavos(k.FdblTotalesCtaCteHaber.text());
            lado = k.SsprCtaCte.text(1, 17);
            k.McboImprime.setListIndex(k.McboImprime.findItemData(treasury::canje::impresion::Pantalla));
            host.expectMessage("Existen cheques pendientes de imprimir", ui::MsgResult::No);
            k.clickControl(k.ScmdListar);
            k.clickControl(k.ScmdSalir);
        });
        const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(16, db::Value());
        ASSERT_NE(d, nullptr);
        forms::Apertura a = business::AperturaDocumentoOrigen(s, *d, 1, 60, nullptr);
        forms::AbrirFormulario(a);
        ASSERT_TRUE(debe && haber);
        EXPECT_EQ(*debe, 0);
        EXPECT_EQ(*haber, 20000000) << "the D line of 200,000.00 under Haber";
        EXPECT_EQ(totalesHaber, haber) << "as \"Totales\" shows it";
        EXPECT_EQ(lado, "D");
        bool seccion = false, total = false;
        std::vector<std::string> lados;
        for (const auto& r : pruebademo::RenglonesImpresos(paginas)) {
            if (r.size() == 1) seccion = r[0] == "Cuentas corrientes";
            if (seccion && r.size() >= 3 && r[0] != "Total" && pruebademo::Centavos(r.back()))
                lados.push_back(r[r.size() - 2]);
            if (!seccion || r.size() != 5 || r[0] != "Total") continue;
            total = true;
            EXPECT_EQ(pruebademo::Centavos(r[2]), debe) << pruebademo::Linea(r);
            EXPECT_EQ(pruebademo::Centavos(r[4]), haber) << pruebademo::Linea(r);
            break;
        }
        const std::string impreso = pruebademo::TextoImpreso(paginas);
        EXPECT_TRUE(total) << impreso;
        EXPECT_EQ(lados, std::vector<std::string>{lado}) << "the line reads as on its tab\n" << impreso;
        // The cash value's rate reads as every amount does, not with four zeros.
        EXPECT_NE(impreso.find("Pesos - 40,000.00 - Cambio: 1.00 |"), std::string::npos) << impreso;
    });
}

// A save that fails inside its transaction (its audit row cannot be written) leaves nothing written and
// the note as typed, its book still loaded: once the table is back the same "Grabar" saves it.
TEST_F(Demo, AFailedSaveOfASalesNoteKeepsItAsTypedForTheNextTry) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        Escritorio e(host, s);
        const std::int32_t notas = Contar(s, "SELECT COUNT(*) FROM FACTURAVENTACABEZA");
        AgregarNotaManual(host, e, "NCRE", [&](MFRMVentasAjustes& v) {
            ASSERT_NO_FATAL_FAILURE(TeclearCuenta(v));
            ImputarYVencimientos(host, v, "D");
            s.conexion->execute("ALTER TABLE AUDITORIA RENAME TO AUDITORIA_APARTE");
            host.expectMessage("", ui::MsgResult::OK);
            v.clickControl(v.SCMDGrabar);
            EXPECT_EQ(Contar(s, "SELECT COUNT(*) FROM FACTURAVENTACABEZA"), notas);
            EXPECT_EQ(v.FTXTCodigoComprobante.text(), "NCRE");
            EXPECT_EQ(v.FSPRImputaciones.value(1, MFRMVentasAjustes::ColImporte), "1000.5");
            s.conexion->execute("ALTER TABLE AUDITORIA_APARTE RENAME TO AUDITORIA");
            const std::size_t cajas = host.messages().size();
            v.clickControl(v.SCMDGrabar);
            EXPECT_EQ(host.messages().size(), cajas) << host.lastMessage()->text;
            host.expectMessage("descartar", ui::MsgResult::Yes);
            v.clickControl(v.SCMDSalir);
        });
        EXPECT_EQ(Contar(s, "SELECT COUNT(*) FROM FACTURAVENTACABEZA"), notas + 1);
    });
}

// A note typed into and closed by Escape from one of its fields asks first (the desktop's rule for a
// window typed into) and takes its instalments with it: the next note of the same total, saved without
// opening its own, is refused instead of saving the dropped note's plan.
TEST_F(Demo, ANoteClosedByEscapeTakesItsInstalmentsWithIt) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        Escritorio e(host, s);
        const std::int32_t notas = Contar(s, "SELECT COUNT(*) FROM FACTURAVENTACABEZA");
        AgregarNotaManual(host, e, "NCRE", [&](MFRMVentasAjustes& v) {
            ASSERT_NO_FATAL_FAILURE(TeclearCuenta(v));
            ImputarYVencimientos(host, v, "D");
            v.requestFocus(v.FPDTFecha);
            host.expectMessage("descartar", ui::MsgResult::Yes);
            v.pressKey(ui::keys::Escape);
            EXPECT_FALSE(v.isVisible());
        });
        AgregarNotaManual(host, e, "NCRE", [&](MFRMVentasAjustes& v) {
            ASSERT_NO_FATAL_FAILURE(TeclearCuenta(v));
            Imputar(v, "D");
            host.expectMessage("No coincide Total Facturado con Total Vencimientos", ui::MsgResult::OK);
            v.clickControl(v.SCMDGrabar);
            host.expectMessage("descartar", ui::MsgResult::Yes);
            v.clickControl(v.SCMDSalir);
        });
        EXPECT_EQ(Contar(s, "SELECT COUNT(*) FROM FACTURAVENTACABEZA"), notas);
    });
}

// A note saved leaves its form cleared for the next one: an Escape from it, nothing typed yet, closes
// it without a question, from its first field as from the imputation grid; once the next account is
// typed the Escape asks. The imputation typed without dots shows dotted once accepted.
TEST_F(Demo, TheNoteClearedAfterASaveClosesOnEscapeWithoutAsking) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        Escritorio e(host, s);
        struct Caso {
            const char* nombre;
            bool desdeGrilla, teclear;
        };
        for (const Caso& c : {Caso{"first field", false, false}, Caso{"imputation grid", true, false},
                              Caso{"account typed", false, true}}) {
            SCOPED_TRACE(c.nombre);
            AgregarNotaManual(host, e, "NCRE", [&](MFRMVentasAjustes& v) {
                ASSERT_NO_FATAL_FAILURE(TeclearCuenta(v));
                ui::Grid& g = v.FSPRImputaciones;
                v.requestFocus(g);
                g.setActiveCell(1, MFRMVentasAjustes::ColCuenta);
                v.typeText("410104001");
                v.pressKey(ui::keys::Tab);
                EXPECT_EQ(g.text(1, MFRMVentasAjustes::ColCuenta), "4.1.01.04.001");
                EXPECT_EQ(g.text(1, MFRMVentasAjustes::ColDescripcion), "Ventas de Servicios");
                ImputarYVencimientos(host, v, "D");
                v.clickControl(v.SCMDGrabar);
                ASSERT_EQ(v.FPLICodigoCuenta.text(), "0") << "cleared for the next note";
                if (c.teclear) {
                    ASSERT_NO_FATAL_FAILURE(TeclearCuenta(v));
                    v.requestFocus(v.FPDTFecha);
                    host.expectMessage("descartar", ui::MsgResult::Yes);
                }
                if (c.desdeGrilla) v.requestFocus(g);
                const std::size_t cajas = host.messages().size();
                v.pressKey(ui::keys::Escape);
                EXPECT_FALSE(v.isVisible());
                EXPECT_EQ(host.messages().size(), cajas + (c.teclear ? 1 : 0));
            });
            EXPECT_EQ(host.pendingAnswers(), 0u);
        }
    });
}

// "Novedades de Ajustes", the purchase side, the note's code chosen and "Agregar" (a purchase note asks
// no kind of invoicing); `nota` drives the note's form, which it leaves hidden.
void AgregarNotaCompra(ui::TestHost& host, Escritorio& e, const std::string& codigo,
                       const std::function<void(vouchers::MFRMComprasAjustes&)>& nota) {
    host.onModal("MFRMGrillaComprobanteCtasCtes", [&](ui::Form& f) {
        auto& g = static_cast<vouchers::MFRMGrillaComprobanteCtasCtes&>(f);
        g.clickControl(g.SOPTCompra);
        for (int i = 0; i < g.MDBCComprobantes.listCount(); ++i)
            if (vouchers::LeerItemComprobante(g.MDBCComprobantes.list(i)).Codigo == codigo)
                g.MDBCComprobantes.setListIndex(i);
        g.clickControl(g.MDBCComprobantes);
        g.clickControl(g.SCMDAgregar);
        if (g.isVisible()) g.clickControl(g.SCMDSalir);
    });
    bool vista = false;
    host.onModal("MFRMComprasAjustes", [&](ui::Form& f) {
        vista = true;
        nota(static_cast<vouchers::MFRMComprasAjustes&>(f));
        if (f.isVisible()) f.hide();
    });
    e.menu.EjecutarAccion(*menu::BuscarAccion("MMNUAjustes"));
    EXPECT_TRUE(vista);
}

// A purchase note saved from the list leaves its form cleared for the next one: once the next account is
// typed, its subtotal, VAT and total are the new note's (nothing), and its observations are empty; the
// saved note's rows hold what was typed. The CAI, its due date and the fiscal-printer flag belong to the
// supplier's book: the next note starts without them, a CAI typed for one supplier stays while the same
// account is taken again and goes when another supplier's account is, and the second supplier's note is
// stored with none (no book of his gives one).
TEST_F(Demo, APurchaseNoteStartedAfterASaveShowsNothingOfTheSavedOne) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        Escritorio e(host, s);
        using vouchers::MFRMComprasAjustes;
        auto teclearCuenta = [](MFRMComprasAjustes& c, const char* codigo, const char* nombre) {
            ASSERT_EQ(c.activeControl(), &c.FPLICodigoUENCta);
            c.pressKey(ui::keys::Return);
            ASSERT_EQ(c.activeControl(), &c.FPLICodigoCuenta);
            c.typeText(codigo);
            c.pressKey(ui::keys::Return);
            EXPECT_EQ(c.FTXTNombre.text(), nombre);
        };
        const auto cai = [](MFRMComprasAjustes& c) {
            return std::vector<std::string>{c.FTXTCAI.text(), c.FPDTVtoCAI.text(), c.FTXTCompFiscal.text()};
        };
        const std::vector<std::string> sinCAI{"", "", ""};
        host.onModal("MFRMNovedadesVencimientos", [](ui::Form& f) {
            auto& v = static_cast<documents::MFRMNovedadesVencimientos&>(f);
            v.FTXTDescripcion.setText("Flete de marzo");
            v.requestFocus(v.FSPRVencimientos);
            v.clickControl(v.SCMDGrabar);
        });
        AgregarNotaCompra(host, e, "NDEB", [&](MFRMComprasAjustes& c) {
            ASSERT_NO_FATAL_FAILURE(teclearCuenta(c, "1004", "Transportes del Litoral S.A."));
            auto tipear = [&c](ui::Control& campo, const char* texto, ui::Control& siguiente) {
                c.requestFocus(campo);
                static_cast<ui::Edit&>(campo).setText(texto);
                c.requestFocus(siguiente);
            };
            auto imputar = [&c](const char* importe) {
                c.FSPRImputaciones.setText(1, 1, "5.1.01.02.001");
                c.FSPRImputaciones.setText(1, 3, "D");
                c.FSPRImputaciones.setText(1, 4, importe);
                EXPECT_FALSE(c.ValidarGrillaImputaciones());
            };
            tipear(c.FPLISucursal, "3", c.FPLINumeroComprobante);
            tipear(c.FPLINumeroComprobante, "88", c.FTXTCAI);
            tipear(c.FTXTCAI, "12345678901234", c.FPDTVtoCAI);
            tipear(c.FPDTVtoCAI, "31/12/2030", c.FTXTCompFiscal);
            tipear(c.FTXTCompFiscal, "N", c.FPMEObservaciones);
            tipear(c.FPMEObservaciones, "FLETE DE MARZO", c.FSPRImputaciones);
            imputar("1000");
            EXPECT_EQ(c.FPDSSubtotal.text(), "1000.00");
            EXPECT_EQ(c.FPDSIVA.text(), "210.00");
            EXPECT_EQ(c.FPDSTotal.text(), "1210.00");
            c.requestFocus(c.FPDSIVA);
            c.clickControl(c.SCMDVencimientos);
            std::size_t cajas = host.messages().size();
            c.clickControl(c.SCMDGrabar);
            ASSERT_EQ(host.messages().size(), cajas) << host.lastMessage()->text;
            ASSERT_EQ(c.FPLICodigoCuenta.text(), "0") << "cleared for the next note";
            EXPECT_EQ(cai(c), sinCAI) << "the next note starts without the saved one's CAI";
            ASSERT_NO_FATAL_FAILURE(teclearCuenta(c, "1004", "Transportes del Litoral S.A."));
            EXPECT_EQ(cai(c), sinCAI);
            // A CAI typed for this supplier stays while his account is taken again, and goes with
            // another supplier's account.
            tipear(c.FTXTCAI, "12345678901234", c.FPDTVtoCAI);
            tipear(c.FPDTVtoCAI, "31/12/2030", c.FTXTCompFiscal);
            tipear(c.FTXTCompFiscal, "N", c.FPMEObservaciones);
            const auto otraCuenta = [&](const char* codigo) {
                c.requestFocus(c.FPLICodigoCuenta);
                c.FPLICodigoCuenta.setText(codigo);
                c.requestFocus(c.FPLISucursal);
            };
            otraCuenta("1004");
            EXPECT_EQ(cai(c), (std::vector<std::string>{"12345678901234", "31/12/2030", "N"}));
            otraCuenta("1003");
            EXPECT_EQ(c.FTXTNombre.text(), "Cooperativa Agrícola La Unión");
            EXPECT_EQ(cai(c), sinCAI) << "another supplier's account takes none of the first one's CAI";
            tipear(c.FPLISucursal, "5", c.FPLINumeroComprobante);
            tipear(c.FPLINumeroComprobante, "12", c.FSPRImputaciones);
            EXPECT_EQ(cai(c), sinCAI) << "no book of the supplier gives one";
            for (const ui::DecimalBox* campo : {&c.FPDSSubtotal, &c.FPDSIVA, &c.FPDSAcrecIVA, &c.FPDSPercIVa,
                                                &c.FPDSPercIIBB, &c.FPDSTotal})
                EXPECT_EQ(campo->text(), "0.00") << campo->name();
            EXPECT_EQ(c.FPMEObservaciones.text(), "");
            imputar("500");
            c.requestFocus(c.FPDSIVA);
            c.clickControl(c.SCMDVencimientos);
            cajas = host.messages().size();
            c.clickControl(c.SCMDGrabar);
            ASSERT_EQ(host.messages().size(), cajas) << host.lastMessage()->text;
            ASSERT_EQ(c.FPLICodigoCuenta.text(), "0");
            host.expectMessage("descartar", ui::MsgResult::Yes);
            c.clickControl(c.SCMDSalir);
            EXPECT_FALSE(c.isVisible());
        });
        EXPECT_EQ(host.pendingAnswers(), 0u);
        db::RecordSet cab = s.conexion->query(
            "SELECT FCO_IMPORTETOTAL, FCO_IMPORTEIVA, FCO_OBSERVACIONES, FCO_CAI, FCO_VTOCAI, FCO_CONFIS "
            "FROM "
            "FACTURACOMPRACABEZA WHERE FCO_CODIGOCOMPROBANTE = 'NDEB' AND FCO_SUCURSALCOMPROBANTE = 3 AND "
            "FCO_NUMEROCOMPROBANTE = 88 AND FCO_CODIGOUENCTA = 1 AND FCO_CODIGOMAE = 1004");
        ASSERT_EQ(cab.recordCount(), 1);
        EXPECT_EQ(cab["FCO_IMPORTETOTAL"].toCurrency(), *db::Currency::parse("1210"));
        EXPECT_EQ(cab["FCO_IMPORTEIVA"].toCurrency(), *db::Currency::parse("210"));
        EXPECT_EQ(cab["FCO_OBSERVACIONES"].toText(), "FLETE DE MARZO");
        EXPECT_EQ(cab["FCO_CAI"].toText(), "12345678901234");
        EXPECT_EQ(cab["FCO_VTOCAI"].toDate().dateOnly().ddmmyyyy(), "31/12/2030");
        EXPECT_EQ(cab["FCO_CONFIS"].toText(), "N");
        db::RecordSet otra = s.conexion->query(
            "SELECT FCO_CAI, FCO_VTOCAI, FCO_CONFIS FROM FACTURACOMPRACABEZA WHERE FCO_CODIGOCOMPROBANTE = "
            "'NDEB' AND FCO_SUCURSALCOMPROBANTE = 5 AND FCO_NUMEROCOMPROBANTE = 12 AND FCO_CODIGOUENCTA = 1 "
            "AND "
            "FCO_CODIGOMAE = 1003");
        ASSERT_EQ(otra.recordCount(), 1) << "the second supplier's note is stored";
        EXPECT_EQ(os::Trim(otra["FCO_CAI"].toText()), "");
        EXPECT_EQ(os::Trim(otra["FCO_CONFIS"].toText()), "");
        EXPECT_NE(
            otra["FCO_VTOCAI"].isNull() ? std::string() : otra["FCO_VTOCAI"].toDate().dateOnly().ddmmyyyy(),
            "31/12/2030");
    });
}

// The instalment editor opens on every road of the notes with its description proposed, the voucher's
// name, to be typed over; emptied, it is refused naming the field however "Grabar" is reached (here with
// the focus already in the grid), and the plan is confirmed once it has one again.
TEST_F(Demo, TheInstalmentEditorProposesItsDescriptionAndRefusesAnEmptyOneOnEveryRoad) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        Escritorio e(host, s);
        std::vector<std::string> vistos;
        const auto editor = [&](ui::Form& f) {
            auto& v = static_cast<documents::MFRMNovedadesVencimientos&>(f);
            const std::string propuesta = v.FTXTDescripcion.text();
            vistos.push_back(propuesta);
            v.requestFocus(v.FSPRVencimientos);
            v.FTXTDescripcion.setText("");
            host.expectMessage("Se debe Ingresar un Valor Válido en \"Descripción Cta. Cte.\"",
                               ui::MsgResult::OK);
            v.clickControl(v.SCMDGrabar);
            EXPECT_TRUE(v.isVisible()) << "not confirmed without a description";
            EXPECT_EQ(v.activeControl(), &v.FTXTDescripcion);
            v.FTXTDescripcion.setText(propuesta.empty() ? "Ajuste" : propuesta);
            v.requestFocus(v.FSPRVencimientos);
            v.clickControl(v.SCMDGrabar);
            EXPECT_FALSE(v.isVisible()) << "confirmed";
        };
        AgregarNotaManual(host, e, "NCRE", [&](MFRMVentasAjustes& v) {
            ASSERT_NO_FATAL_FAILURE(TeclearCuenta(v));
            Imputar(v, "D");
            host.onModal("MFRMNovedadesVencimientos", editor);
            v.clickControl(v.SCMDVencimientos);
            host.expectMessage("descartar", ui::MsgResult::Yes);
            v.clickControl(v.SCMDSalir);
        });
        AgregarNotaPorConceptos(
            host, e, s, "NDEB", [](vouchers::MFRMVentasFacturacionRenglonPedido&) {}, editor);
        host.onModal("MFRMNovedadesVencimientos", editor);
        AgregarNotaCompra(host, e, "NDEB", [&](vouchers::MFRMComprasAjustes& c) {
            c.pressKey(ui::keys::Return);
            c.typeText("1004");
            c.pressKey(ui::keys::Return);
            c.requestFocus(c.FSPRImputaciones);
            c.FSPRImputaciones.setText(1, 1, "5.1.01.02.001");
            c.FSPRImputaciones.setText(1, 3, "D");
            c.FSPRImputaciones.setText(1, 4, "1000");
            EXPECT_FALSE(c.ValidarGrillaImputaciones());
            c.requestFocus(c.FPDSIVA);
            c.clickControl(c.SCMDVencimientos);
            host.expectMessage("descartar", ui::MsgResult::Yes);
            c.clickControl(c.SCMDSalir);
        });
        EXPECT_EQ(vistos, (std::vector<std::string>{"Nota de Crédito de Venta", "Nota de Débito de Venta",
                                                    "Nota de Débito de Compra"}));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A sales invoice by concepts ("Agregar" with "FV") opens with a new voucher's date, the general date,
// kept when the branch loads its book (the demo's issued last before it): Enter takes it; a date typed
// over it is taken and stays when the branch is checked again.
TEST_F(Demo, ASalesInvoiceByConceptsOpensWithItsDateAndTakesTheOneTyped) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        Escritorio e(host, s);
        const db::DateTime hoy = s.GLO_FechaResto.dateOnly();
        s.GLO_FechaResto = db::DateTime::date(hoy.year, hoy.month, 15);
        const std::string general = s.GLO_FechaResto.ddmmyyyy();
        const std::string tecleada = db::DateTime::date(hoy.year, hoy.month, 10).ddmmyyyy();
        host.onModal("MFRMGrillaComprobanteCtasCtes", [&](ui::Form& f) {
            auto& g = static_cast<vouchers::MFRMGrillaComprobanteCtasCtes&>(f);
            for (int i = 0; i < g.MDBCComprobantes.listCount(); ++i)
                if (vouchers::LeerItemComprobante(g.MDBCComprobantes.list(i)).Codigo == "FV")
                    g.MDBCComprobantes.setListIndex(i);
            g.clickControl(g.MDBCComprobantes);
            g.clickControl(g.SCMDAgregar);
            if (g.isVisible()) g.clickControl(g.SCMDSalir);
        });
        for (const std::string& tipear : {std::string(), tecleada}) {
            SCOPED_TRACE(tipear.empty() ? "proposed" : "typed");
            bool vista = false;
            host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
                auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
                vista = true;
                EXPECT_EQ(v.FPDTFecha.text(), general);
                ASSERT_NO_FATAL_FAILURE(TeclearEncabezadoFactura(v));
                EXPECT_EQ(v.FPDTFecha.text(), general);
                const std::size_t cajas = host.messages().size();
                if (!tipear.empty()) v.typeText(tipear);
                v.pressKey(ui::keys::Return);
                EXPECT_EQ(host.messages().size(), cajas) << host.lastMessage()->text;
                EXPECT_NE(v.activeControl(), &v.FPDTFecha) << "the date is taken";
                const std::string esperada = tipear.empty() ? general : tipear;
                EXPECT_EQ(v.FPDTFecha.text(), esperada);
                v.requestFocus(v.FPLISucursal);
                v.pressKey(ui::keys::Return);
                EXPECT_EQ(v.FTXTCodigoComprobante.text(), "FV");
                EXPECT_EQ(v.FPDTFecha.text(), esperada);
                f.hide();
            });
            e.menu.EjecutarAccion(*menu::BuscarAccion("MMNUAjustes"));
            EXPECT_TRUE(vista);
            EXPECT_EQ(host.pendingAnswers(), 0u);
        }
    });
}
