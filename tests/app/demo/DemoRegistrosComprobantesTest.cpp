// The vouchers typed by hand saved from records a test builds, with no form, against the same vouchers
// saved through their forms on the demo company (DemoRegistros.h): the rows of every table the save
// writes compared one by one, the audit's moment as set.
#include "business/journal/Comprobantes.h"
#include "forms/Libreria.h"
#include "platform/db/Connection.h"
#include "tests/app/demo/DemoRegistros.h"
#include "treasury/library/Monedas.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"
#include "vouchers/withholding/posting/GrabarRetencion.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using db::Value;
using namespace pruebademo;

// The tables a withholding voucher's save writes, its numerators included.
const std::vector<std::string> kTablasRetencion = {
    "RETENCIONESCABEZA", "RETENCIONESRENGLON", "CERTIFICADOSFINAL", "COMPROBANTESENCANJE", "FACTURAVENTAQR",
    "IECTASCTES",        "IECTASCTESIM",       "IETIPOSENTRETEN",   "IECTBASIENTO",        "IECTBASIENTODET",
    "AUDITORIA",         "IESUCURSALESNUM",    "IETCOMPROBSUC"};

// The demo's income-tax withholding on the carrier: its side, type and code in the session, as the list
// sets them before it opens the voucher.
void sesionRetencion(data::Session& s) {
    s.GLO_Modo = "A";
    s.GLO_CompraVenta = "C";
    s.GLO_TipoComprobante = "RI";
    s.GLO_CodigoComprobante = "G2784";
}

// The withholding the demo's withholding test types: the carrier 1-1004, the last income-tax concept and
// one item of 100,000 withheld 2,000.
void retencionConForm(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    sesionRetencion(s);
    host.onModal("MFRMVentasComprasRetenciones", [&](ui::Form& f) {
        auto& v = static_cast<vouchers::MFRMVentasComprasRetenciones&>(f);
        v.requestFocus(v.FPLICodigoUENCta);
        v.FPLICodigoUENCta.setText("1");
        v.requestFocus(v.FPLICodigoCuenta);
        v.FPLICodigoCuenta.setText("1004");
        v.requestFocus(v.FPDTFecha);
        v.MDBCCategoriaGanancias.setListIndex(v.MDBCCategoriaGanancias.listCount() - 1);
        v.requestFocus(v.FSPRItemsParcial);
        v.FSPRItemsParcial.setActiveCell(1, 1);
        v.typeText("1");
        v.pressKey(ui::keys::Tab);
        v.FSPRItemsParcial.setActiveCell(1, 3);
        v.typeText("100000");
        v.pressKey(ui::keys::Tab);
        EXPECT_EQ(v.FPDSTotal.value(), "2000");
        host.expectMessage("Se va a imprimir: Retención de Ganancias", ui::MsgResult::No, "Atención");
        v.clickControl(v.SCMDGrabar);
        f.hide();
    });
    forms::Apertura a{s, "MFRMVentasComprasRetenciones"};
    ASSERT_TRUE(forms::AbrirFormulario(a));
}

// The same withholding as a test writes it down: the code's book loaded into the session as the form
// loads it, then the record.
vouchers::withholding::RetencionAGrabar retencionDeRegistros(data::Session& s) {
    sesionRetencion(s);
    business::DatosComprobante d;
    EXPECT_TRUE(business::CargarTalonarioComprobante(s, treasury::ParametrosContablesSesion(s), nullptr, "A",
                                                     "RI", "G2784", 1, d));
    business::PasarASesion(s, d);
    EXPECT_TRUE(
        business::VerificarModeloAsiento(s, s.GLO_UenProceso, s.GLO_DocContable, s.GLO_SubdiarioIva, "A"));
    const auto corto = [](int n) { return Value(static_cast<std::int16_t>(n)); };
    const std::string hoy = s.GLO_FechaResto.ddmmyyyy();
    const std::string nombre = "Transportes del Litoral S.A.";
    vouchers::withholding::RetencionAGrabar r;
    r.modo = "A";
    r.clave = {"RI", "G2784", "A", 1, 1, 1, 1004, s.GLO_FechaResto.dateOnly()};
    r.denominacion = "Retención de Ganancias";
    r.nombre = nombre;
    r.domicilioCuenta = {
        Value("Av. Pellegrini"), corto(840), Value(), Value(), Value(), corto(2600), corto(80),
        Value("30711223343"),    corto(0)};
    r.compraVenta = "C";
    r.total = "2000";
    r.agrupacion = 1;
    r.cotizacion = "1";
    r.descripcion = "Retención de Ganancias";
    vouchers::withholding::ContribuyenteAGrabar& c = r.contribuyente;
    c.uen = "1";
    c.cuenta = "1004";
    c.razonSocial = nombre;
    c.calle = "Av. Pellegrini";
    c.numero = c.numeroTexto = "840";
    c.codigoPostal = 2600;
    c.cpostal = "S2600";
    c.ciudad = "Venado Tuerto";
    c.identificacion = 80;
    c.dniCuit = "30711223343";
    r.baseImponible = "100000";
    r.tasa = "2";
    r.moneda = r.monedaCabeza = 1;
    r.fecha = r.vencimiento = hoy;
    r.letra = "A";
    r.sucursal = r.sucursalValor = "1";
    r.codigo = "G2784";
    r.numero = "1";
    r.numeraSistema = true;
    r.debeHaber = "H";
    r.conCategoria = true;
    r.categoria = 2;
    r.textoCategoria = "2 - Tasa reducida";
    vouchers::withholding::RenglonRetencionAGrabar l;
    l.fila = 1;
    l.item = 1;
    l.base = 100000;
    l.tasa = 2;
    l.importe = 2000;
    l.afectacion = "D";
    l.imputacionCuenta = "2.1.01.01.001";
    r.renglones = {l};
    return r;
}

}  // namespace

// The withholding typed into its form on one demo and saved with "Grabar", the same withholding saved
// from its record on another: the same numbers drawn and the same rows written.
TEST_F(DemoRegistros, FromRecordsAWithholdingPostsTheRowsItsFormPostsOnTheDemo) {
    const std::vector<std::string> conForm =
        filasNuevas(kTablasRetencion, retencionConForm, "Se va a imprimir: Retención de Ganancias");
    ASSERT_FALSE(conForm.empty());
    vouchers::withholding::NumerosRetencion n;
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablasRetencion, [&](ui::TestHost&, data::Session& s) {
            ASSERT_TRUE(vouchers::withholding::GrabarRetencion(s, retencionDeRegistros(s), n));
        });
    EXPECT_EQ(deRegistros, conForm);
    EXPECT_NE(n.asientoNumero, 0);
    EXPECT_EQ(n.certificado.value_or(0), 3);
}
