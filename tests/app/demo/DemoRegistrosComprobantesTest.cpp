// The vouchers typed by hand saved from records a test builds, with no form, against the same vouchers
// saved through their forms on the demo company (DemoRegistros.h): the rows of every table the save
// writes compared one by one, the audit's moment as set.
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounting/journal_entry/posting/GrabarAsientoManual.h"
#include "accounts/statement/ListadosCuentaCorriente.h"
#include "accounts/vat_adjustment/posting/GrabarAjusteIva.h"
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
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"
#include "vouchers/livestock/posting/GrabarLiquidacionHacienda.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/purchase_adjustment/posting/GrabarAjusteCompra.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"
#include "vouchers/withholding/posting/GrabarRetencion.h"

#include <cstdint>
#include <cstdio>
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
    CargarLibroComprobante(s, "RI", "G2784", 1, d);
    const auto corto = [](int n) { return Value(static_cast<std::int16_t>(n)); };
    const std::string hoy = s.GLO_FechaResto.ddmmyyyy();
    const std::string nombre = "Transportes del Litoral S.A.";
    vouchers::withholding::RetencionAGrabar r;
    r.modo = "A";
    r.clave = {"RI", "G2784", "A", 1, 1, 1, 1004, s.GLO_FechaResto.dateOnly()};
    r.denominacion = "Retención de Ganancias";
    r.nombre = nombre;
    r.cuenta.calle = Value("Av. Pellegrini");
    r.cuenta.numero = corto(840);
    r.cuenta.codigoPostal = corto(2600);
    r.cuenta.identificacion = corto(80);
    r.cuenta.dniCuit = Value("30711223343");
    r.cuenta.situacionIva = corto(0);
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
    r.electronico = s.GLO_TipoTalonario == 3;
    r.cae = s.GLO_CAEComprobante;
    r.vencimientoCae = s.GLO_VencimientoCAE;
    r.compraVentaCodigo = s.GLO_CompraVenta;
    r.subdiarioIva = s.GLO_SubdiarioIva;
    r.docContable = s.GLO_DocContable;
    r.claseMovimiento = s.GLO_ClaseMovimiento;
    r.denominacionCodigo = s.GLO_DenominacionComprobante;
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

// The tables a livestock settlement's save writes, its numerators included.
const std::vector<std::string> kTablasHacienda = {"PARCIALCABEZA",   "PARCIALRENGLON",  "FINALCABEZA",
                                                  "FINALRENGLON",    "IECTASCTES",      "IECTASCTESIM",
                                                  "IETIPOSENTRETEN", "IECTBASIENTO",    "IECTBASIENTODET",
                                                  "AUDITORIA",       "IESUCURSALESNUM", "IETCOMPROBSUC"};

// The consignee's purchase settlement, its side, type and code in the session as the list's "Agregar"
// sets them.
void sesionHacienda(data::Session& s) {
    s.GLO_Modo = "A";
    s.GLO_CompraVenta = "C";
    s.GLO_TipoComprobante = "LH";
    s.GLO_CodigoComprobante = "LHC";
    s.GLO_LetraComprobante = " ";
    s.GLO_SucursalComprobante = 0;
    s.GLO_NumeroComprobante = 0;
}

// The settlement the demo's livestock test types: the consignee's number and CAI, the account 1-1001,
// ten head at 5,000 and one instalment for the whole total.
void haciendaConForm(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    sesionHacienda(s);
    host.onModal("MFRMNovedadesVencimientos", [](ui::Form& f) {
        auto& e = static_cast<documents::MFRMNovedadesVencimientos&>(f);
        e.requestFocus(e.FSPRVencimientos);
        e.clickControl(e.SCMDGrabar);
    });
    host.onModal("MFRMVentasComprasHacienda", [&](ui::Form& f) {
        auto& v = static_cast<vouchers::MFRMVentasComprasHacienda&>(f);
        auto tipear = [&v](ui::Control& campo, const char* texto, ui::Control& siguiente) {
            v.requestFocus(campo);
            static_cast<ui::Edit&>(campo).setText(texto);
            v.requestFocus(siguiente);
        };
        tipear(v.FPLISucursalComprobante, "5", v.FPLINumeroComprobante);
        tipear(v.FPLINumeroComprobante, "123", v.FTXTCAI);
        tipear(v.FTXTCAI, "12345678901234", v.FPDTVtoCAI);
        tipear(v.FPDTVtoCAI, "31/12/2030", v.FTXTCompFiscal);
        tipear(v.FTXTCompFiscal, "N", v.FPLICodigoUENCta);
        tipear(v.FPLICodigoUENCta, "1", v.FPLICodigoCuenta);
        tipear(v.FPLICodigoCuenta, "1001", v.FTXTLetracomprobante);
        v.requestFocus(v.FSPRItemsParcial);
        for (const auto& [col, texto] : {std::pair{1, "6"}, std::pair{3, "10"}, std::pair{4, "5000"}}) {
            v.FSPRItemsParcial.setActiveCell(1, col);
            v.FSPRItemsParcial.setValue(1, col, "");
            v.typeText(texto);
            v.pressKey(ui::keys::Tab);
        }
        EXPECT_EQ(v.FPDSTotal.value(), "50000");
        v.clickControl(v.SCMDVencimientos);
        v.clickControl(v.SCMDGrabar);
        f.hide();
    });
    forms::Apertura a{s, "MFRMVentasComprasHacienda"};
    ASSERT_TRUE(forms::AbrirFormulario(a));
}

// The same settlement as a test writes it down: the code's book loaded into the session as the form
// loads it, then the record with its one instalment.
vouchers::livestock::LiquidacionHaciendaAGrabar haciendaDeRegistros(data::Session& s) {
    sesionHacienda(s);
    business::DatosComprobante d;
    EXPECT_TRUE(business::CargarTalonarioComprobante(s, treasury::ParametrosContablesSesion(s), nullptr, "A",
                                                     "LH", "LHC", 0, d));
    business::PasarASesion(s, d);
    s.GLO_LetraComprobante = d.Letra;
    EXPECT_TRUE(
        business::VerificarModeloAsiento(s, s.GLO_UenProceso, s.GLO_DocContable, s.GLO_SubdiarioIva, ""));
    const std::string hoy = s.GLO_FechaResto.ddmmyyyy();
    const std::string nombre = "Agropecuaria Los Aromos S.R.L.",
                      denominacion = "Liquidación de Compra de Hacienda";
    vouchers::livestock::LiquidacionHaciendaAGrabar l;
    l.modo = "A";
    l.clave = {"LH", "LHC", "A", 5, 123, 1, 1001, s.GLO_FechaResto.dateOnly()};
    l.denominacion = denominacion;
    l.nombre = l.contribuyente.razonSocial = nombre;
    l.contribuyente.calle = "Ruta 8";
    l.contribuyente.numeroTexto = "371";
    l.contribuyente.codigoPostal = 2600;
    l.contribuyente.cpostal = "S2600";
    l.contribuyente.ciudad = "Venado Tuerto";
    l.contribuyente.identificacion = 80;
    l.contribuyente.dniCuit = "30700112256";
    l.iva = l.acrecIva = l.percIva = l.percIibb = "0";
    l.total = "50000";
    l.montoGravado = 50000;
    l.agrupacion = 1;
    l.conVencimientos = true;
    l.cotizacion = "1";
    l.moneda = l.monedaCabeza = 1;
    l.prenumerado = s.GLO_Prenumerado;
    l.tipoLiquidacion = s.GLO_TipoLiquidacion;
    l.compraVenta = s.GLO_CompraVenta;
    l.subdiarioIva = s.GLO_SubdiarioIva;
    l.docContable = s.GLO_DocContable;
    l.cai = "12345678901234";
    l.vencimientoCai = "31/12/2030";
    l.comprobanteFiscal = "N";
    l.puntoVenta = "5";
    l.debeHaber = "H";
    vouchers::livestock::RenglonHaciendaAGrabar r;
    r.fila = 1;
    r.item = 6;
    r.cantidad = 10;
    r.precio = 5000;
    r.porcentaje = 100;
    r.importe = 50000;
    r.afectacion = "D";
    r.acumulador = "N";
    r.imputacion = "00005000010000100002000010000000000";
    l.renglones = {r};
    const db::Currency total = *db::Currency::parse("50000");
    l.plan.Cargado = true;
    l.plan.Descripcion = denominacion;
    l.plan.Cuotas = {{hoy, total, total}};
    return l;
}

// The tables a purchase adjustment note's save writes, its numerators included.
const std::vector<std::string> kTablasAjusteCompra = {
    "FACTURACOMPRACABEZA", "IECTASCTES", "IECTASCTESIM",    "IETIPOSENTRETEN", "IECTBASIENTO",
    "IECTBASIENTODET",     "AUDITORIA",  "IESUCURSALESNUM", "IETCOMPROBSUC"};

// The carrier's debit note as the account statement's "Nota de Débito" opens it: 1-1004, the supplier's
// 0003-00000077 with its CAI, one imputation of 1,000 to purchases and one instalment for the total.
void ajusteCompraConForm(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    forms::Formulario estado(host, "MFRMVercuentacorriente");
    host.onModal("MFRMNovedadesVencimientos", [](ui::Form& f) {
        auto& e = static_cast<documents::MFRMNovedadesVencimientos&>(f);
        // A note that settles nothing brings no description: the user types one.
        e.FTXTDescripcion.setText("Flete de marzo");
        e.requestFocus(e.FSPRVencimientos);
        e.clickControl(e.SCMDGrabar);
    });
    host.onModal("MFRMComprasAjustes", [&](ui::Form& f) {
        auto& c = static_cast<vouchers::MFRMComprasAjustes&>(f);
        auto tipear = [&c](ui::Control& campo, const char* texto, ui::Control& siguiente) {
            c.requestFocus(campo);
            static_cast<ui::Edit&>(campo).setText(texto);
            c.requestFocus(siguiente);
        };
        tipear(c.FPLISucursal, "3", c.FPLINumeroComprobante);
        tipear(c.FPLINumeroComprobante, "77", c.FTXTCAI);
        tipear(c.FTXTCAI, "12345678901234", c.FPDTVtoCAI);
        tipear(c.FPDTVtoCAI, "31/12/2030", c.FTXTCompFiscal);
        tipear(c.FTXTCompFiscal, "N", c.FSPRImputaciones);
        c.FSPRImputaciones.setText(1, 1, "5.1.01.02.001");
        c.FSPRImputaciones.setText(1, 3, "D");
        c.FSPRImputaciones.setText(1, 4, "1000");
        EXPECT_FALSE(c.ValidarGrillaImputaciones());
        EXPECT_EQ(c.FPDSTotal.text(), "1210.00");
        // Leaving the grid takes the focus to the VAT first.
        c.requestFocus(c.FPDSIVA);
        c.clickControl(c.SCMDVencimientos);
        c.clickControl(c.SCMDGrabar);
        f.hide();
    });
    const accounts::CuentaMostrada cuenta{s, estado, "1", "1004", "Transportes del Litoral S.A.", 1, 1004};
    ASSERT_TRUE(accounts::AbrirNotaAjuste(cuenta, "MFRMComprasAjustes", "NDEB", false));
    estado.unload();
}

// The same note as a test writes it down: the session as the statement and the account leave it, the
// code's book loaded as the form loads it, the account's row and its postal code as stored, then the
// record with its one instalment.
vouchers::purchase_adjustment::AjusteCompraAGrabar ajusteCompraDeRegistros(data::Session& s) {
    accounts::PrepararNotaAjuste(s, "NDEB", false);
    s.GLO_TipoComprobante = "CA";
    business::DatosComprobante d;
    CargarLibroComprobante(s, "CA", "NDEB", 0, d);
    const auto [cuenta, postal] = LeerCuentaGuardada(s, 1004);
    vouchers::purchase_adjustment::AjusteCompraAGrabar a;
    a.modo = "A";
    a.clave = {"CA", "NDEB", "A", 3, 77, 1, 1004, s.GLO_FechaResto.dateOnly()};
    a.denominacion = "Nota de Débito de Compra";
    a.nombre = "Transportes del Litoral S.A.";
    a.puntoVenta = "3";
    a.documentoMostrado = "30-71122334-3";
    a.cuenta = documents::LeerCuentaComprobante(cuenta, postal);
    a.subtotal = "1000";
    a.iva = "210";
    a.acrecIva = a.percIva = a.percIibb = "0";
    a.total = "1210";
    a.agrupacion = 1;
    a.moneda = 1;
    a.cotizacion = "1";
    a.cai = "12345678901234";
    a.vencimientoCai = "31/12/2030";
    a.comprobanteFiscal = "N";
    a.afectacion = s.GLO_AfectacionComprobante;
    a.subdiarioIva = s.GLO_SubdiarioIva;
    a.imputaciones = {{"5.1.01.02.001", "D", "1000"}};
    const db::Currency total = *db::Currency::parse("1210");
    a.plan.Cargado = true;
    a.plan.Descripcion = "Flete de marzo";
    a.plan.Cuotas = {{s.GLO_FechaResto.ddmmyyyy(), total, total}};
    return a;
}

// The note saved from its record, then opened for deletion ("B") as the statement opens a stored one,
// and deleted with "&Borrar".
void bajaAjusteCompraConForm(ui::TestHost& host, data::Session& s) {
    vouchers::purchase_adjustment::NumerosAjusteCompra n;
    ASSERT_TRUE(vouchers::purchase_adjustment::GrabarAjusteCompra(s, ajusteCompraDeRegistros(s), n));
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    s.GLO_Modo = "B";
    business::ClaveASesion(s, {"CA", "NDEB", "A", 3, 77, 1, 1004, s.GLO_FechaResto.dateOnly()});
    host.onModal("MFRMComprasAjustes", [&](ui::Form& f) {
        auto& c = static_cast<vouchers::MFRMComprasAjustes&>(f);
        EXPECT_TRUE(c.SCMDGrabar.enabled());
        c.clickControl(c.SCMDGrabar);
        if (f.isVisible()) f.hide();
    });
    forms::Apertura a{s, "MFRMComprasAjustes"};
    a.propiedades = {{"PrimeraActivacion", Value(true)}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
}

// The same deletion from the record: the stored note's key and entry.
void bajaAjusteCompraDeRegistros(data::Session& s) {
    vouchers::purchase_adjustment::NumerosAjusteCompra n;
    vouchers::purchase_adjustment::AjusteCompraAGrabar a = ajusteCompraDeRegistros(s);
    ASSERT_TRUE(vouchers::purchase_adjustment::GrabarAjusteCompra(s, a, n));
    s.GLO_Modo = a.modo = "B";
    a.asientoSucursal = n.asientoSucursal;
    a.asientoNumero = n.asientoNumero;
    ASSERT_TRUE(vouchers::purchase_adjustment::GrabarAjusteCompra(s, a, n));
}

// The tables a manual journal entry's save writes, its numerator included.
const std::vector<std::string> kTablasAsiento = {"IECTBASIENTO", "IECTBASIENTODET", "AUDITORIA",
                                                 "IESUCURSALESNUM", "IETERCEROSCOMEP"};

// The company's row the main menu loads at its start, which the entry's branch checks read.
void empresaAsiento(data::Session& s) {
    treasury::IECargarEmpresa(s);
}

// A manual entry typed into its form in add mode: office expenses paid in cash, 1,500.
void asientoConForm(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    empresaAsiento(s);
    accounting::MFRMNovedadesasientos f(s);
    f.Action = 1;
    f.primeractivacion = true;
    f.GS_Cla_ASE_SUCURSAL = 1;
    f.GS_Cla_ASE_NUMEROASIENTOINT = "";
    f.show();
    f.FtxtDocumcontab.setText("ASMAN");
    f.FtxtReferencia.setText("Gastos de caja");
    ui::Grid& g = f.SsprDCContabilidad;
    g.setMaxRows(3);
    for (auto [fila, cuenta, lado] : {std::tuple{1, "510101001", "D"}, std::tuple{2, "110101001", "H"}}) {
        g.setValue(fila, documents::col::Cuenta, cuenta);
        g.setValue(fila, documents::col::DH, lado);
        g.setValue(fila, documents::col::Monto, "1500");
    }
    f.FdblDCContabilidadDebe.setValue("1500");
    f.FdblDCContabilidadHaber.setValue("1500");
    EXPECT_EQ(f.GrabarForm(), accounting::MFRMNovedadesasientos::ResultadoGrabacion::Grabada);
    f.unload();
}

// The same entry as a test writes it down: a new entry of the central branch on the session's date.
accounting::AsientoManualAGrabar asientoDeRegistros(data::Session& s) {
    empresaAsiento(s);
    const db::Currency importe = *db::Currency::parse("1500");
    accounting::AsientoManualAGrabar a;
    a.accion = 1;
    a.sucursal = 1;
    a.uenTexto = "1";
    a.claveSucursal = 1;
    a.fecha = s.GLO_FechaResto.dateOnly();
    a.docContable = "ASMAN";
    a.referencia = "Gastos de caja";
    a.importe = "1500";
    a.cambio = *db::Currency::parse("1");
    a.renglones = {{"D", "", "00005000010000100001000010000000000", importe, {}},
                   {"H", "", "00001000010000100001000010000000000", importe, {}}};
    return a;
}

// The tables a VAT adjustment's save writes, its numerators included.
const std::vector<std::string> kTablasAjusteIva = {"IETERCEROSCOM",   "IECTASCTES", "IECTBASIENTO",
                                                   "IECTBASIENTODET", "AUDITORIA",  "IESUCURSALESNUM",
                                                   "IETCOMPROBSUC"};

// The demo's VAT adjustment of the supplier's purchase invoice, typed as the accounts' demo test types
// it, saved with "Grabar".
void ajusteIvaConForm(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    accounts::IEMFRMAjustesIva ajuste(s);
    nuevoAjusteProveedor(ajuste);
    tipearAjuste(ajuste, ajuste.FmskConcepto, "CTAJIVA");
    tipearAjuste(ajuste, ajuste.McboAgrupacion, "1");
    tipearAjuste(ajuste, ajuste.FtxtLetra, "A");
    tipearAjuste(ajuste, ajuste.FintSucursal, "3");
    tipearAjuste(ajuste, ajuste.FintComprobante, "15873");
    const db::DateTime hoy = s.GLO_FechaResto;
    char fecha[16];
    std::snprintf(fecha, sizeof fecha, "%02d%02d%04d", hoy.day, hoy.month, hoy.year);
    tipearAjuste(ajuste, ajuste.FmskFechaEmision, fecha);
    tipearAjuste(ajuste, ajuste.FtxtReferencia, "Ajuste de fletes");
    tipearAjuste(ajuste, ajuste.FmemDetalle, "Diferencia de alícuota");
    tipearAjuste(ajuste, ajuste.FdblPorcentajeIva, "21");
    tipearAjuste(ajuste, ajuste.Fdbliva, "2100");
    ajuste.ScmdGrabar.setFocus();
    ajuste.SCMDGrabar_Click();
    EXPECT_NE(ajuste.caption().find("Grabado el ajuste Nº 1-"), std::string::npos) << ajuste.caption();
    ajuste.unload();
}

// The same adjustment as a test writes it down: the "CT" code "AJIVA" of the demo, its document and
// the supplier's rows as the form reads them.
accounts::AjusteIvaAGrabar ajusteIvaDeRegistros(data::Session& s) {
    const auto corto = [](int n) { return Value(static_cast<std::int16_t>(n)); };
    const std::string hoy = s.GLO_FechaResto.ddmmyyyy();
    accounts::AjusteIvaAGrabar a;
    a.conDescripcion = true;
    a.uenComprobante = 1;
    a.uenCompro = "1";
    a.tipoEntidad = corto(1);
    a.codigoCtaCte = corto(3);
    a.tipo = Value("CT");
    a.codigo = Value("AJIVA");
    a.claseMov = corto(40);
    a.afectacion = Value("H");
    a.docContable = Value("AJIVA");
    a.subdiario = corto(1);
    a.codigoPostal = corto(2600);
    a.telefono = Value("0341-4400000");
    a.uenCuenta = "1";
    a.cuenta = "1004";
    a.letra = "A";
    a.sucursal = "3";
    a.numero = "15873";
    a.emision = a.trabajo = a.vencimiento = hoy;
    a.emisionAaaammdd = s.GLO_FechaResto.yyyymmdd();
    a.mesIva = hoy.substr(3, 2) + hoy.substr(6, 4);
    a.nombre = "Transportes del Litoral S.A.";
    a.domicilio = "Av. Pellegrini 840";
    a.cuit = "30711223343";
    a.agrupacion = 1;
    a.porcentajeIva = "21";
    a.referencia = "Ajuste de fletes";
    a.detalle = "Diferencia de alícuota";
    a.moneda = 1;
    a.monedaAsiento = a.cambioTexto = "1";
    a.iva = a.total = "2100";
    return a;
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

// The settlement typed into its form on one demo and saved with "Grabar", the same settlement saved
// from its record on another: the same entry drawn and the same rows written.
TEST_F(DemoRegistros, FromRecordsALivestockSettlementPostsTheRowsItsFormPostsOnTheDemo) {
    const std::vector<std::string> conForm = filasNuevas(kTablasHacienda, haciendaConForm);
    ASSERT_FALSE(conForm.empty());
    vouchers::livestock::NumerosLiquidacionHacienda n;
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablasHacienda, [&](ui::TestHost&, data::Session& s) {
            ASSERT_TRUE(vouchers::livestock::GrabarLiquidacionHacienda(s, haciendaDeRegistros(s), n));
        });
    EXPECT_EQ(deRegistros, conForm);
    EXPECT_NE(n.asientoNumero, 0);
}

// The entry typed into its form on one demo and accepted, the same entry saved from its record on
// another: the same number drawn and the same rows written.
TEST_F(DemoRegistros, FromRecordsAManualJournalEntryPostsTheRowsItsFormPostsOnTheDemo) {
    const std::vector<std::string> conForm = filasNuevas(kTablasAsiento, asientoConForm);
    ASSERT_FALSE(conForm.empty());
    accounting::AsientoManualGrabado g;
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablasAsiento, [&](ui::TestHost&, data::Session& s) {
            ASSERT_TRUE(accounting::GrabarAsientoManual(s, asientoDeRegistros(s), g));
        });
    EXPECT_EQ(deRegistros, conForm);
    EXPECT_EQ(g.numero, std::to_string(g.cabecera.ASE_NUMEROASIENTOINT));
}

// The adjustment typed into its form on one demo and saved with "Grabar", the same adjustment saved
// from its record on another: the same numbers drawn and the same rows written.
TEST_F(DemoRegistros, FromRecordsAVatAdjustmentPostsTheRowsItsFormPostsOnTheDemo) {
    const std::vector<std::string> conForm = filasNuevas(kTablasAjusteIva, ajusteIvaConForm);
    ASSERT_FALSE(conForm.empty());
    accounts::AjusteIvaGrabado g;
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablasAjusteIva, [&](ui::TestHost&, data::Session& s) {
            std::uint8_t estado = 0;
            ASSERT_TRUE(accounts::GrabarAjusteIva(s, ajusteIvaDeRegistros(s), g, &estado));
        });
    EXPECT_EQ(deRegistros, conForm);
    EXPECT_GT(g.numeroInterno, 0);
    EXPECT_EQ(g.numero, g.numeroInterno);
}

// The debit note typed into its form on one demo and saved with "Grabar", the same note saved from its
// record on another: the same entry drawn and the same rows written.
TEST_F(DemoRegistros, FromRecordsAPurchaseAdjustmentPostsTheRowsItsFormPostsOnTheDemo) {
    const std::vector<std::string> conForm = filasNuevas(kTablasAjusteCompra, ajusteCompraConForm);
    ASSERT_FALSE(conForm.empty());
    vouchers::purchase_adjustment::NumerosAjusteCompra n;
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablasAjusteCompra, [&](ui::TestHost&, data::Session& s) {
            ASSERT_TRUE(vouchers::purchase_adjustment::GrabarAjusteCompra(s, ajusteCompraDeRegistros(s), n));
        });
    EXPECT_EQ(deRegistros, conForm);
    EXPECT_NE(n.asientoNumero, 0);
}

// The same note deleted through its form on one demo and from its record on another: the same rows
// left behind (the entry marked deleted, both audit rows).
TEST_F(DemoRegistros, FromRecordsAPurchaseAdjustmentsDeletionLeavesTheRowsItsFormLeavesOnTheDemo) {
    const std::vector<std::string> conForm = filasNuevas(kTablasAjusteCompra, bajaAjusteCompraConForm);
    ASSERT_FALSE(conForm.empty());
    const std::vector<std::string> deRegistros = filasNuevas(
        kTablasAjusteCompra, [](ui::TestHost&, data::Session& s) { bajaAjusteCompraDeRegistros(s); });
    EXPECT_EQ(deRegistros, conForm);
    // Nothing of the note is left but its deleted entry and the two audit rows.
    int bajas = 0;
    for (const std::string& f : conForm) {
        EXPECT_NE(f.rfind("FACTURACOMPRACABEZA", 0), 0u) << f;
        EXPECT_NE(f.rfind("IECTASCTES", 0), 0u) << f;
        // PostgreSQL names the columns in lower case.
        if (f.find("AUD_OPERACION=B") != std::string::npos || f.find("aud_operacion=B") != std::string::npos)
            ++bajas;
    }
    EXPECT_EQ(bajas, 1);
}

// The records above for the tests of the postings' shared rules (RegistrosDemo.h).
vouchers::purchase_adjustment::AjusteCompraAGrabar pruebademo::AjusteCompraDeRegistros(data::Session& s) {
    return ajusteCompraDeRegistros(s);
}
vouchers::livestock::LiquidacionHaciendaAGrabar pruebademo::HaciendaDeRegistros(data::Session& s) {
    return haciendaDeRegistros(s);
}
vouchers::withholding::RetencionAGrabar pruebademo::RetencionDeRegistros(data::Session& s) {
    return retencionDeRegistros(s);
}
accounting::AsientoManualAGrabar pruebademo::AsientoDeRegistros(data::Session& s) {
    return asientoDeRegistros(s);
}
accounts::AjusteIvaAGrabar pruebademo::AjusteIvaDeRegistros(data::Session& s) {
    return ajusteIvaDeRegistros(s);
}
