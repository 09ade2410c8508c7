// The sales adjustment note saved and deleted from records a test builds, with no form, against the same
// note saved and deleted through its form on the demo company (DemoRegistros.h): the rows of every table
// the save writes compared one by one, the audit's moment as set.
#include "accounts/statement/ListadosCuentaCorriente.h"
#include "business/journal/Comprobantes.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/CuentaComprobante.h"
#include "forms/Libreria.h"
#include "platform/db/Connection.h"
#include "tests/app/demo/DemoRegistros.h"
#include "tests/app/demo/RegistrosDemo.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/sales_adjustment/posting/GrabarAjusteVenta.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using db::Value;
using namespace pruebademo;
namespace ventas = vouchers::sales_adjustment;

// The tables a sales adjustment note's save writes, its numerators included.
const std::vector<std::string> kTablasAjusteVenta = {
    "FACTURAVENTACABEZA", "FACTURAVENTAQR",  "IECTASCTES",      "IECTASCTESIM",  "IETIPOSENTRETEN",
    "IECTBASIENTO",       "IECTBASIENTODET", "IESUCURSALESNUM", "IETCOMPROBSUC", "AUDITORIA"};

const char* const kCliente = "Agropecuaria Los Aromos S.R.L.";

// The customer's debit note as the account statement's "Nota de Débito" opens it: 1-1001, point of sale
// 1 of the note's own-numbered book at the number it offers, one imputation of 1,000 to sales at the
// VAT rate the account takes, one instalment for the total.
void ajusteVentaConForm(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    forms::Formulario estado(host, "MFRMVercuentacorriente");
    host.onModal("MFRMNovedadesVencimientos", [](ui::Form& f) {
        auto& e = static_cast<documents::MFRMNovedadesVencimientos&>(f);
        e.FTXTDescripcion.setText("Intereses de marzo");
        e.requestFocus(e.FSPRVencimientos);
        e.clickControl(e.SCMDGrabar);
    });
    host.onModal("MFRMVentasAjustes", [&](ui::Form& f) {
        auto& v = static_cast<vouchers::MFRMVentasAjustes&>(f);
        v.requestFocus(v.FPLISucursal);
        v.FPLISucursal.setText("1");
        v.requestFocus(v.FPDTFecha);
        ui::Grid& g = v.FSPRImputaciones;
        if (g.maxRows() < 1) g.setMaxRows(1);
        g.setText(1, vouchers::MFRMVentasAjustes::ColCuenta, "4.1.01.01.001");
        g.setText(1, vouchers::MFRMVentasAjustes::ColLado, "H");
        g.setText(1, vouchers::MFRMVentasAjustes::ColImporte, "1000");
        EXPECT_FALSE(v.ValidarGrillaImputaciones());
        EXPECT_EQ(v.FPDSTotal.text(), "1210.00");
        v.requestFocus(v.FPDSIVA);
        v.clickControl(v.SCMDVencimientos);
        v.clickControl(v.SCMDGrabar);
        if (f.isVisible()) f.hide();
    });
    const accounts::CuentaMostrada cuenta{s, estado, "1", "1001", kCliente, 1, 1001};
    ASSERT_TRUE(accounts::AbrirNotaAjuste(cuenta, "MFRMVentasAjustes", "NDEB", true));
    estado.unload();
}

// The same note as a test writes it down: the session as the statement and the account leave it, the
// code's book loaded as the form loads it, the account's row and its postal code as stored, then the
// record with its one instalment, numbered as the book offers it.
ventas::AjusteVentaAGrabar ajusteVentaDeRegistros(data::Session& s) {
    accounts::PrepararNotaAjuste(s, "NDEB", true);
    s.GLO_TipoComprobante = "ND";
    business::DatosComprobante d;
    d.Letra = " ";
    CargarLibroComprobante(s, "ND", "NDEB", 1, d);
    const auto [cuenta, postal] = LeerCuentaGuardada(s, 1001);
    ventas::AjusteVentaAGrabar a;
    a.modo = "A";
    a.clave = {"ND", "NDEB", "A", 1, s.GLO_NumeroInicioTalonario, 1, 1001, s.GLO_FechaResto.dateOnly()};
    a.denominacion = "Nota de Débito de Venta";
    a.nombre = kCliente;
    a.puntoVenta = "1";
    a.documentoMostrado = cuenta["MAE_DNICUIT"].toText();
    a.afectacion = "D";
    a.docContable = s.GLO_DocContable;
    a.cuenta = documents::LeerCuentaComprobante(cuenta, postal);
    a.subtotal = "1000";
    a.iva = "210";
    a.acrecIva = a.percIva = a.percIibb = "0";
    a.total = "1210";
    a.importeIva = 210;
    a.codigoTasaIva = 1;
    a.agrupacion = 1;
    a.moneda = 1;
    a.cotizacion = "1";
    a.imputaciones = {{"4.1.01.01.001", "H", "1000"}};
    const db::Currency total = *db::Currency::parse("1210");
    a.plan.Cargado = true;
    a.plan.Descripcion = "Intereses de marzo";
    a.plan.Cuotas = {{s.GLO_FechaResto.ddmmyyyy(), total, total}};
    return a;
}

// A note of an own-numbered book is never deleted from this office: for the deletion the demo's book
// is a pre-printed one.
void libroPreimpreso(data::Session& s) {
    s.conexion->execute("UPDATE IETCOMPROBSUC SET TCO_TIPOTALONARIO = 1 WHERE TCO_TIPO = 'ND'");
}

// The note saved from its record, then opened for deletion ("B") as the voucher grid opens a stored
// one, and deleted with "&Borrar".
void bajaAjusteVentaConForm(ui::TestHost& host, data::Session& s) {
    libroPreimpreso(s);
    ventas::AjusteVentaAGrabar a = ajusteVentaDeRegistros(s);
    ventas::NumerosAjusteVenta n;
    ASSERT_TRUE(ventas::GrabarAjusteVenta(s, a, n));
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    s.GLO_Modo = "B";
    a.clave.Numero = n.numero;
    business::ClaveASesion(s, a.clave);
    host.onModal("MFRMVentasAjustes", [&](ui::Form& f) {
        auto& v = static_cast<vouchers::MFRMVentasAjustes&>(f);
        EXPECT_TRUE(v.SCMDGrabar.enabled());
        v.clickControl(v.SCMDGrabar);
        if (f.isVisible()) f.hide();
    });
    forms::Apertura apertura{s, "MFRMVentasAjustes"};
    apertura.propiedades = {{"PrimeraActivacion", Value(true)}};
    ASSERT_TRUE(forms::AbrirFormulario(apertura));
}

// The same deletion from the record: the stored note's key and entry.
void bajaAjusteVentaDeRegistros(data::Session& s) {
    libroPreimpreso(s);
    ventas::AjusteVentaAGrabar a = ajusteVentaDeRegistros(s);
    ventas::NumerosAjusteVenta n;
    ASSERT_TRUE(ventas::GrabarAjusteVenta(s, a, n));
    s.GLO_Modo = a.modo = "B";
    a.clave.Numero = n.numero;
    a.asientoSucursal = n.asientoSucursal;
    a.asientoNumero = n.asientoNumero;
    ASSERT_TRUE(ventas::GrabarAjusteVenta(s, a, n));
}

}  // namespace

// The debit note typed into its form on one demo and saved with "Grabar", the same note saved from its
// record on another: the same numbers drawn and the same rows written.
TEST_F(DemoRegistros, FromRecordsASalesAdjustmentPostsTheRowsItsFormPostsOnTheDemo) {
    const std::vector<std::string> conForm = filasNuevas(kTablasAjusteVenta, ajusteVentaConForm);
    ASSERT_FALSE(conForm.empty());
    ventas::NumerosAjusteVenta n;
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablasAjusteVenta, [&](ui::TestHost&, data::Session& s) {
            ASSERT_TRUE(ventas::GrabarAjusteVenta(s, ajusteVentaDeRegistros(s), n));
        });
    EXPECT_EQ(deRegistros, conForm);
    EXPECT_GT(n.numero, 0);
    EXPECT_NE(n.asientoNumero, 0);
}

// The same note deleted through its form on one demo and from its record on another: the same rows
// left behind (the entry marked deleted, both audit rows).
TEST_F(DemoRegistros, FromRecordsASalesAdjustmentsDeletionLeavesTheRowsItsFormLeavesOnTheDemo) {
    const std::vector<std::string> conForm = filasNuevas(kTablasAjusteVenta, bajaAjusteVentaConForm);
    ASSERT_FALSE(conForm.empty());
    const std::vector<std::string> deRegistros = filasNuevas(
        kTablasAjusteVenta, [](ui::TestHost&, data::Session& s) { bajaAjusteVentaDeRegistros(s); });
    EXPECT_EQ(deRegistros, conForm);
    // Nothing of the note is left but its deleted entry and the two audit rows.
    int bajas = 0;
    for (const std::string& f : conForm) {
        EXPECT_NE(f.rfind("FACTURAVENTACABEZA", 0), 0u) << f;
        EXPECT_NE(f.rfind("IECTASCTES", 0), 0u) << f;
        // PostgreSQL names the columns in lower case.
        if (f.find("AUD_OPERACION=B") != std::string::npos || f.find("aud_operacion=B") != std::string::npos)
            ++bajas;
    }
    EXPECT_EQ(bajas, 1);
}

// The records above for the tests of the postings' shared rules (RegistrosDemo.h).
vouchers::sales_adjustment::AjusteVentaAGrabar pruebademo::AjusteVentaDeRegistros(data::Session& s) {
    return ajusteVentaDeRegistros(s);
}
