// The sales voucher form: its openers and modes, exit and unload, the account, point-of-sale and
// date checks, the voucher type, the legend, the deletion gates of a stored voucher, the batch
// membership fee, and the grain routines it calls.
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include <functional>

namespace {

using namespace retenciones;
using vouchers::MFRMVentasFacturacionRenglonPedido;
using F = MFRMVentasFacturacionRenglonPedido;

constexpr const char* kFormulario = "MFRMVentasFacturacionRenglonPedido";
const db::DateTime kFecha = db::DateTime::date(2024, 3, 5);

// The AFIP control as this form reads it: its named controls.
class LlamadorAFIP : public ui::Form {
  public:
    explicit LlamadorAFIP(ui::Host& h) : ui::Form(h, "MFRMComprobanteAFIPFE") {}
    ui::IntegerBox& FPLICantidadCuentas = add<ui::IntegerBox>("FPLICantidadCuentas");
    ui::IntegerBox& FPLICodigoUENCta = add<ui::IntegerBox>("FPLICodigoUENCta");
    ui::IntegerBox& FPLICodigoCuenta = add<ui::IntegerBox>("FPLICodigoCuenta");
    ui::IntegerBox& FPLISucursal = add<ui::IntegerBox>("FPLISucursal");
    ui::IntegerBox& FPLINumeroComprobante = add<ui::IntegerBox>("FPLINumeroComprobante");
    ui::DateBox& FPDTFecha = add<ui::DateBox>("FPDTFecha");
    ui::TextBox& FTXTCAE = add<ui::TextBox>("FTXTCAE");
    ui::DateBox& FPDTVtoCAE = add<ui::DateBox>("FPDTVtoCAE");
};

class VentasFacturacion : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        s().Ini.GLO_ComprobanteVentaA = "DA";
        s().Ini.GLO_ComprobanteVentaB = "DB";
        s().Ini.GLO_ComprobanteCreditoVentaA = "TA";
        s().Ini.GLO_ComprobanteCreditoVentaB = "TB";
        s().Ini.GLO_ComprobanteDebitoVentaA = "BA";
        s().Ini.GLO_ComprobanteDebitoVentaB = "BB";
        for (const auto& [codigo, discrimina] : {std::pair{1, "D"}, {5, "N"}})
            prueba::fila(*admin, "CONDICIONIVA",
                         {{"IVA_CODIGO", Value(i16(codigo))},
                          {"IVA_SITUACION", Value(codigo == 1 ? "Responsable Inscripto" : "Monotributo")},
                          {"IVA_DISCRIMINAIVA", Value(discrimina)}});
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(7))},
                      {"ITO_CODIGO", Value(i16(0))},
                      {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(3))},
                      {"ITO_MONTO", Value(db::Currency::fromDouble(100))}});
        prueba::fila(*admin, "AGRUPACIONES", {{"AGP_CODIGO", Value(1)}, {"AGP_DESCRIPCION", Value("General")}});
        prueba::fila(*admin, "AGRUPACIONESCUENTA",
                     {{"ACU_CODIGOUEN", Value(i16(1))}, {"ACU_CODIGOMAE", Value(100)}, {"ACU_CODIGOAGP", Value(1)}});
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_DNICUIT = '2012345678', MAE_CODIGOIDENTIFICACION = 80, "
            "MAE_SITUACIONIVA = 1, MAE_CODIGOPERCIVA3337 = 0 WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
        prueba::fila(*admin, "IECTBDOCCONTABLES",
                     {{"CTD_SUCURSAL", Value(i16(1))},
                      {"CTD_DOCCONTABLE", Value("FAV")},
                      {"CTD_SUBDIARIOIVA", Value("V")}});
        prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                     {{"CTM_SUCURSAL", Value(i16(1))},
                      {"CTM_CODIGO", Value("FAV")},
                      {"CTM_COLUMNA", Value("H")},
                      {"CTM_NROSECUENCIA", Value(i16(1))},
                      {"CTM_CLAVELOGICA", Value("VENTAS")}});
        codigoVenta("DA", "FV", 1, "D");
        codigoVenta("TA", "NCRE", 2, "H");
        codigoVenta("TB", "NCRE", 2, "H");
        codigoVenta("RA", "RP", 9, "D");
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVAVENTAS = '202312'");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        s().GLO_FechaResto = kFecha;
        s().GLO_UenProceso = 1;
    }
    void TearDown() override {
        for (const auto& m : host_.failures()) ADD_FAILURE() << m;
        Retenciones::TearDown();
    }
    void codigoVenta(const char* tipo, const char* codigo, int clase, const char* afectacion) {
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value(tipo)},
                      {"TCC_CODIGO", Value(codigo)},
                      {"TCC_LETRA", Value(std::string(1, tipo[1]))},
                      {"TCC_DENOMINACION", Value(std::string("Comprobante ") + tipo)},
                      {"TCC_CLASEMOV", Value(i16(clase))},
                      {"TCC_AFECTACION", Value(afectacion)},
                      {"TCC_DOCCONTABLE", Value("FAV")}});
        prueba::fila(*admin, "IECTACTEAGRCCOD",
                     {{"ACO_CODIGOAGP", Value(1)}, {"ACO_TIPO", Value(tipo)}, {"ACO_CODIGO", Value(codigo)}});
    }
    // A book: kind 0 own numbering, 3 electronic; its AFIP type; its last issue.
    void libro(const char* tipo, int sucursal, int clase = 0, int afip = 0,
               db::DateTime ultima = db::DateTime::date(2024, 2, 20)) {
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value(tipo)},
                      {"TCO_SUCURSAL", Value(i16(sucursal))},
                      {"TCO_LETRA", Value(std::string(1, tipo[1]))},
                      {"TCO_NUMEROINICIO", Value(41)},
                      {"TCO_ULTIMAGENERACION", Value(ultima)},
                      {"TCO_TIPOTALONARIO", Value(i16(clase))},
                      {"TCO_DOCCONTABLE", Value(std::to_string(afip))},
                      {"TCO_CODIGOFECHA", Value(i16(0))}});
    }
    void clave(const char* modo, const char* tipo, const char* codigo, int numero = 0, int cuenta = 0) {
        s().GLO_Modo = modo;
        s().GLO_TipoComprobante = tipo;
        s().GLO_CodigoComprobante = s().GLO_CodigoComprobanteAlta = codigo;
        s().GLO_LetraComprobante = numero ? std::string(1, tipo[1]) : " ";
        s().GLO_SucursalComprobante = numero ? 1 : 0;
        s().GLO_NumeroComprobante = numero;
        s().GLO_FechaComprobante = kFecha;
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = cuenta;
    }
    // The form opened by name as its callers open it; the script runs while it shows.
    void abrir(std::vector<forms::PropiedadApertura> propiedades, const std::function<void(F&)>& script,
               const ui::Form* llamador = nullptr) {
        host_.onModal(kFormulario, [&](ui::Form& f) {
            script(static_cast<F&>(f));
            if (f.isVisible()) f.hide();
        });
        forms::Apertura a{s(), kFormulario};
        a.propiedades = std::move(propiedades);
        a.llamador = const_cast<ui::Form*>(llamador);
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    static std::vector<forms::PropiedadApertura> directo() {
        return {{"PrimeraActivacion", Value(true)}, {"FacturaInterno", Value(false)}, {"FacturaDirecto", Value(true)}};
    }
    static bool dejar(F& f, ui::Edit& campo, const std::string& texto, ui::Control& siguiente) {
        f.requestFocus(campo);
        campo.setText(texto);
        f.requestFocus(siguiente);
        return f.activeControl() != &campo;
    }
    void facturaGuardada(const char* tipo, const char* codigo, int numero, int talonario) {
        prueba::fila(*admin, "FACTURAVENTACABEZA",
                     {{"FVE_TIPOCOMPROBANTE", Value(tipo)},
                      {"FVE_CODIGOCOMPROBANTE", Value(codigo)},
                      {"FVE_LETRACOMPROBANTE", Value("A")},
                      {"FVE_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"FVE_NUMEROCOMPROBANTE", Value(numero)},
                      {"FVE_FECHA", Value(kFecha)},
                      {"FVE_CODIGOUENCTA", Value(i16(1))},
                      {"FVE_CODIGOMAE", Value(100)},
                      {"FVE_RAZONSOCIALMAE", Value("Cuenta 100")},
                      {"FVE_IMPORTETOTAL", Value(121.0)}});
        if (talonario >= 0) libro(tipo, 1, talonario);
    }
    void renglonGuardado(const char* tipo, const char* codigo, int numero, const char* letraPedido,
                         const char* marca) {
        prueba::fila(*admin, "FACTURAVENTARENGLON",
                     {{"RVE_TIPOCOMPROBANTE", Value(tipo)},
                      {"RVE_CODIGOCOMPROBANTE", Value(codigo)},
                      {"RVE_LETRACOMPROBANTE", Value("A")},
                      {"RVE_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"RVE_NUMEROCOMPROBANTE", Value(numero)},
                      {"RVE_NUMERORENGLON", Value(i16(1))},
                      {"RVE_PEDIDOLETRA", Value(letraPedido)},
                      {"RVE_MARCACUENTAORDEN", marca ? Value(marca) : Value::null()}});
    }
};

// Each opener's mode and members, what the form shows for it, and how it is left: view and delete
// never ask; an add with saving enabled asks, and No keeps the form.
TEST_P(VentasFacturacion, TheOpenersAndTheirExits) {
    facturaGuardada("DA", "FV", 7, 1);
    struct Caso {
        const char* nombre;
        const char* modo;
        const char* caption;
        const char* boton;
        bool grabar;
    };
    for (const Caso& c : {Caso{"agregar", "A", "Alta de Comprobante: ", "&Grabar", true},
                          Caso{"consulta", "C", "Consulta de Comprobante", "&Grabar", false},
                          Caso{"baja", "B", "Baja de Comprobante", "&Borrar", true},
                          Caso{"otro modo", "X", "Novedades de Facturación", "&Grabar", true}}) {
        SCOPED_TRACE(c.nombre);
        const bool guardado = std::string(c.modo) == "C" || std::string(c.modo) == "B";
        clave(c.modo, guardado ? "DA" : "", "FV", guardado ? 7 : 0, guardado ? 100 : 0);
        abrir(directo(), [&](F& f) {
            EXPECT_EQ(f.caption(), c.caption);
            EXPECT_EQ(f.SCMDGrabar.caption(), c.boton);
            EXPECT_EQ(f.SCMDGrabar.enabled(), c.grabar);
            if (guardado) {
EXPECT_EQ(f.FPLINumeroComprobante.text(), "7");
}
            if (std::string(c.modo) == "A") {
                EXPECT_FALSE(f.FPLICodigoCuenta.readOnly());
                host_.expectMessage("Está seguro que desea descartar las modificaciones..?", ui::MsgResult::No,
                                    "Atención");
                f.clickControl(f.SCMDSalir);
                EXPECT_TRUE(f.isVisible());
                host_.expectMessage("descartar", ui::MsgResult::Yes);
            }
            s().GLO_Respuesta = Value(std::string(c.modo) != "A");
            f.clickControl(f.SCMDSalir);
            EXPECT_FALSE(f.isVisible());
            // Discarding a direct voucher answers True; leaving a stored one False.
            EXPECT_EQ(s().GLO_Respuesta.toBool(), std::string(c.modo) == "A");
        });
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// The caller's flags are gone once the form closes; a form shown with PrimeraActivacion False does
// nothing.
TEST_P(VentasFacturacion, UnloadClearsTheFlagsAndAnInactiveShowingDoesNothing) {
    clave("A", "", "FV");
    F f(s());
    f.FacturaInterno = f.FacturaDirecto = f.RemitirDesdePesadas = true;
    host_.onModal(kFormulario, [&](ui::Form& form) {
        EXPECT_EQ(form.caption(), "Novedades de Facturación");
        EXPECT_TRUE(f.LOC_Modo.empty());
        form.hide();
    });
    f.showModal();
    f.unload();
    EXPECT_FALSE(f.FacturaInterno);
    EXPECT_FALSE(f.FacturaDirecto);
    EXPECT_FALSE(f.RemitirDesdePesadas);
}

// Recording a voucher AFIP authorised: the caller's account, point of sale, number, date and CAE;
// one account on the caller locks the account fields.
TEST_P(VentasFacturacion, RecordingAVoucherAuthorisedAtAFIP) {
    libro("DA", 3, 3, 1);
    clave("A", "DA", "FV");
    LlamadorAFIP afip(host_);
    afip.FPLICantidadCuentas.setText("1");
    afip.FPLICodigoUENCta.setText("1");
    afip.FPLICodigoCuenta.setText("100");
    afip.FPLISucursal.setText("3");
    afip.FPLINumeroComprobante.setText("1234");
    afip.FPDTFecha.setText("05/03/2024");
    afip.FTXTCAE.setText("74123456789012");
    afip.FPDTVtoCAE.setText("15/03/2024");
    auto p = directo();
    p.emplace_back("AltaxAFIP", Value(true));
    abrir(
        p,
        [&](F& f) {
            EXPECT_TRUE(s().GLO_Respuesta.toBool());
            EXPECT_TRUE(f.FPLICodigoCuenta.readOnly());
            EXPECT_EQ(f.FTXTNombre.text(), "Cuenta 100");
            EXPECT_EQ(f.FPLINumeroComprobante.text(), "1234");
            EXPECT_EQ(f.FTXTCAE.text(), "74123456789012");
            EXPECT_TRUE(f.FTXTCAE.visible());
            EXPECT_EQ(f.FPMEObservaciones.text(), "Comprobante generado para consistir comprobante emitido en AFIP");
            EXPECT_EQ(s().GLO_TipoComprobante, "DA");
        },
        &afip);
}

// The account: unknown or 0 opens the lookup, and none chosen is refused and reset; a CUIT shows with
// its mask and leading zeros; a missing VAT condition is named; the account's own perception rate
// holds only while it has not expired.
TEST_P(VentasFacturacion, TheAccountCheck) {
    int consultas = 0;
    prueba::AperturaSustituta ayuda("MFRMGrillaMaestroCuentas", [&](forms::Apertura&) { ++consultas; });
    clave("A", "", "FV");
    abrir(directo(), [&](F& f) {
        for (const char* cuenta : {"0", "999"}) {
            SCOPED_TRACE(cuenta);
            host_.expectMessage("La Cuenta Seleccionada No Existe", ui::MsgResult::OK);
            host_.expectMessage("Se debe Ingresar un Valor Válido", ui::MsgResult::OK, "Atención");
            f.FPLICodigoUENCta.setText("2");
            EXPECT_FALSE(dejar(f, f.FPLICodigoCuenta, cuenta, f.FPMEObservaciones));
            EXPECT_EQ(f.FPLICodigoUENCta.value(), "1");
            EXPECT_EQ(f.FPLICodigoCuenta.value(), "0");
        }
        EXPECT_EQ(consultas, 2);
        EXPECT_TRUE(dejar(f, f.FPLICodigoCuenta, "100", f.FPMEObservaciones));
        EXPECT_EQ(f.FMSKDnicuit.text(), "02-01234567-8");
        EXPECT_EQ(f.FTXTCondicionIVA.text(), "Responsable Inscripto");
        EXPECT_EQ(f.MDBCAgrupacion.text(), "General");
        EXPECT_EQ(s().GLO_TipoComprobante, "DA");
        struct Caso {
            db::DateTime vence;
            double tasa;
        };
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIVA3337 = 0 WHERE MAE_CODIGO = 100");
        for (const Caso& c : {Caso{db::DateTime::date(2024, 3, 6), 1.5}, Caso{kFecha, 3}}) {
            admin->execute("UPDATE MAESTROCUENTAS SET MAE_PORCPERCIVA3337ALT = 1.5, MAE_VENCEPERCIVA3337ALT = ?, "
                           "MAE_CODIGOPERCIVA3337 = 1 WHERE MAE_CODIGO = 100",
                           {Value(c.vence)});
            admin->execute("UPDATE IMPUESTOS SET ITO_CODIGO = 1 WHERE ITO_CODIGOIMPUESTO = 7");
            EXPECT_TRUE(dejar(f, f.FPLICodigoCuenta, "100", f.FPMEObservaciones));
            EXPECT_DOUBLE_EQ(f.TasaPercepcionIVA, c.tasa);
        }
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 9 WHERE MAE_CODIGO = 100");
        host_.expectMessage(ui::MsgIcon::Exclamation, "Condición IVA Inexistente en Tabla", ui::MsgResult::OK,
                            "Atención");
        EXPECT_FALSE(dejar(f, f.FPLICodigoCuenta, "100", f.FPMEObservaciones));
        EXPECT_EQ(f.FTXTNombre.text(), "Cuenta 100");  // what the check filled stays
    });
}

// The voucher type of the code and of the account's VAT; an electronic book's type follows the
// voucher's side, and an invoice keeps its own.
TEST_P(VentasFacturacion, TheVoucherTypes) {
    struct Caso {
        const char* codigo;
        bool discrimina;
        const char* tipo;
    };
    for (const Caso& c : {Caso{"NCRE", true, "TA"}, Caso{"NCRE", false, "TB"}, Caso{"NDEB", false, "BB"},
                          Caso{"NDEB", true, "BA"}, Caso{"DEP", true, "DI"}, Caso{"DEP", false, "DI"},
                          Caso{"FV", false, "DB"}})
        EXPECT_EQ(F::TipoComprobanteVenta(s().Ini, c.codigo, c.discrimina), c.tipo) << c.codigo << c.discrimina;
    libro("TA", 5, 3, 3);
    libro("TB", 5, 3, 8);
    struct Electronico {
        const char* codigo;
        const char* afectacion;
        bool discrimina;
        const char* tipo;
    };
    for (const Electronico& c : {Electronico{"NCRE", "H", true, "TA"}, Electronico{"NCRE", "H", false, "TB"},
                                 Electronico{"FV", "D", true, "DA"}}) {
        SCOPED_TRACE(c.tipo);
        F f(s());
        f.LOC_Modo = "A";
        f.DiscriminaIVA = c.discrimina;
        f.FPLISucursal.setText("5");
        s().GLO_CodigoComprobante = c.codigo;
        s().GLO_AfectacionComprobante = c.afectacion;
        s().GLO_TipoComprobante = std::string(c.codigo) == "FV" ? "DA" : "XX";
        EXPECT_TRUE(f.AjustarTipoComprobanteElectronico());
        EXPECT_EQ(s().GLO_TipoComprobante, c.tipo);
        if (std::string(c.codigo) == "NCRE") {
EXPECT_EQ(f.FPLINumeroComprobante.text(), "41");
}
    }
}

// The point of sale loads its book: forced to 90 for the grain dictionary's supplier, point 0 for a
// purchase order, a MiPyme book only for a registered customer (or AFIP's own voucher), "Anula Total"
// only for a credit note; the date may not go before the book's last issue.
TEST_P(VentasFacturacion, ThePointOfSaleAndTheDate) {
    libro("DA", 90);
    libro("DA", 0);
    libro("DA", 2, 0, 201);
    libro("DA", 1);
    libro("TA", 1);
    struct Caso {
        const char* nombre;
        const char* codigo;
        std::vector<forms::PropiedadApertura> extra;
        const char* pv;
        bool acepta;
        const char* queda;
        bool anula;
    };
    const Caso casos[] = {
        {"zeriziri", "FV", {{"ParametroZeriziriScada", Value(true)}}, "4", true, "90", false},
        {"pedido de compra", "FV", {{"PedidoCodigo", Value("NP")}}, "7", true, "7", false},
        {"mipyme sin marca", "FV", {}, "2", false, "2", false},
        {"mipyme desde afip", "FV", {{"AltaxAFIP", Value(true)}}, "2", true, "2", false},
        {"nota de credito", "NCRE", {}, "1", true, "1", true},
        {"factura", "FV", {}, "1", true, "1", false},
    };
    LlamadorAFIP afip(host_);
    afip.FPLICodigoUENCta.setText("1");
    afip.FPLICodigoCuenta.setText("100");
    afip.FPLISucursal.setText("1");
    afip.FPDTFecha.setText("05/03/2024");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        clave("A", std::string(c.codigo) == "FV" ? "DA" : "TA", c.codigo);
        auto p = directo();
        for (const auto& e : c.extra) p.push_back(e);
        abrir(
            p,
            [&](F& f) {
                if (!f.AltaxAFIP) {
EXPECT_TRUE(dejar(f, f.FPLICodigoCuenta, "100", f.FPMEObservaciones));
}
                bool cancel = false;
                f.FPLISucursal.setText(c.pv);
                f.FPLISucursal_Validate(cancel);
                EXPECT_EQ(!cancel, c.acepta);
                EXPECT_EQ(f.FPLISucursal.value(), c.queda);
                if (c.acepta) {
                    EXPECT_EQ(f.SCHKAnulacion.enabled(), c.anula);
                }
            },
            &afip);
    }
    struct Fecha {
        bool afip;
        bool acepta;
        const char* queda;
    };
    for (const Fecha& c : {Fecha{false, false, "20/02/2024"}, Fecha{true, true, "10/02/2024"}}) {
        SCOPED_TRACE(c.afip);
        clave("A", "DA", "FV");
        auto p = directo();
        p.emplace_back("AltaxAFIP", Value(c.afip));
        abrir(
            p,
            [&](F& f) {
                if (!c.afip) {
                    EXPECT_TRUE(dejar(f, f.FPLICodigoCuenta, "100", f.FPMEObservaciones));
                    EXPECT_TRUE(dejar(f, f.FPLISucursal, "1", f.FPMEObservaciones));
                    host_.expectMessage("Se debe Ingresar una Fecha mayor ó igual a 20/02/2024", ui::MsgResult::OK);
                    host_.expectMessage("Se debe Ingresar una Fecha valida", ui::MsgResult::OK, "Atención");
                }
                bool cancel = false;
                f.FPDTFecha.setText("10/02/2024");
                f.FPDTFecha_Validate(cancel);
                EXPECT_EQ(!cancel, c.acepta);
                EXPECT_EQ(f.FPDTFecha.text(), c.queda);
            },
            &afip);
    }
}

// The legend's "......" takes option 146 with thousands and two decimals; without the option the
// legend stays as it is.
TEST_P(VentasFacturacion, TheLegendWithOption146) {
    F f(s());
    s().GLO_LeyendaComprobante = Value("Cuota social ...... pesos");
    for (const auto& [opcion, leyenda] : {std::pair{1234.5, "Cuota social 1,234.50 pesos"},
                                          std::pair{0.0, "Cuota social ...... pesos"}}) {
        f.LOC_Comportamiento146 = opcion;
        EXPECT_EQ(f.LeyendaComprobante(), leyenda);
    }
}

// The deletion gates of a stored voucher opened for deletion: "&Borrar" is enabled only when every
// gate lets it go, or when only its freight vouchers are to be unhooked.
TEST_P(VentasFacturacion, TheDeletionGates) {
    facturaGuardada("DC", "FV", 1, -1);   // no book at its point of sale
    facturaGuardada("DA", "FV", 2, 1);    // a CAI book, a plain invoice
    facturaGuardada("DA", "FK", 3, -1);   // a barter invoice with its VAT adjustment note pending
    facturaGuardada("DA", "FV", 4, -1);   // an input of a barter contract
    facturaGuardada("DA", "FV", 5, -1);   // settled on behalf of others
    facturaGuardada("DE", "FV", 6, 3);    // electronic
    facturaGuardada("DE", "LIQFL", 7, -1);  // an electronic freight settlement
    codigoVenta("DE", "LIQFL", 1, "D");
    codigoVenta("DA", "FK", 1, "D");
    renglonGuardado("DA", "FV", 5, " ", "S");
    renglonGuardado("DE", "LIQFL", 7, "A", nullptr);
    prueba::fila(*admin, "NODEBCREPENDIENTES",
                 {{"DCP_TIPOCOMPROBANTE", Value("DA")},    {"DCP_CODIGOCOMPROBANTE", Value("FK")},
                  {"DCP_LETRACOMPROBANTE", Value("A")},    {"DCP_SUCURSALCOMPROBANTE", Value(i16(1))},
                  {"DCP_NUMEROCOMPROBANTE", Value(3)},     {"DCP_FECHA", Value(kFecha)},
                  {"DCP_CODIGOUENCTA", Value(i16(1))},     {"DCP_CODIGOMAE", Value(100)},
                  {"DCP_NOTATIPO", Value("BA")},           {"DCP_NOTACODIGO", Value("NDEB")},
                  {"DCP_NOTALETRA", Value("A")},           {"DCP_NOTASUCURSAL", Value(i16(2))},
                  {"DCP_NOTANUMERO", Value(45)},           {"DCP_NOTAFECHA", Value(kFecha)}});
    prueba::fila(*admin, "COMPROBANTESENCANJE",
                 {{"CEC_COMPROBANTEINSUMOTIPO", Value("DA")},    {"CEC_COMPROBANTEINSUMOCODIGO", Value("FV")},
                  {"CEC_COMPROBANTEINSUMOLETRA", Value("A")},    {"CEC_COMPROBANTEINSUMOSUCURSAL", Value(i16(1))},
                  {"CEC_COMPROBANTEINSUMONUMERO", Value(4)},     {"CEC_COMPROBANTEINSUMOFECHA", Value(kFecha)},
                  {"CEC_UENCUENTA", Value(i16(1))},              {"CEC_CODIGOCUENTA", Value(100)},
                  {"CEC_UENCONTRATO", Value(i16(3))},            {"CEC_NUMEROCONTRATO", Value(77)},
                  {"CEC_SECUENCIACONTRATO", Value(i16(2))},      {"CEC_TIPOCONTRATO", Value("V")},
                  {"CEC_COMPROBANTECEREALTIPO", Value("LP")},    {"CEC_COMPROBANTECEREALCODIGO", Value("LPG")},
                  {"CEC_COMPROBANTECEREALLETRA", Value("A")},    {"CEC_COMPROBANTECEREALSUCURSAL", Value(i16(1))},
                  {"CEC_COMPROBANTECEREALNUMERO", Value(9)}});
    struct Caso {
        const char* nombre;
        const char* tipo;
        const char* codigo;
        int numero;
        const char* mensaje;
        ui::MsgResult respuesta;
        bool borrar;
    };
    const Caso casos[] = {
        {"sin punto de venta", "DC", "FV", 1,
         "No se encuentra Punto de Venta, no se puede Eliminar, consulte a Administración Central",
         ui::MsgResult::OK, false},
        {"factura", "DA", "FV", 2, nullptr, ui::MsgResult::OK, true},
        {"canje con nota", "DA", "FK", 3, "Comprobante de Canje con Ajuste de IVA Realizado\r\ren: NDEB A 0002-00000045 (05/03/2024)",
         ui::MsgResult::OK, false},
        {"contrato de canje", "DA", "FV", 4, "Comprobante afectado a un Canje \r\ren Contrato: 0003-00000077/002",
         ui::MsgResult::OK, false},
        {"cuenta y orden", "DA", "FV", 5, "Comprobante con Liquidacion de Cuenta y Orden Realizada", ui::MsgResult::OK,
         false},
        {"electronico", "DE", "FV", 6, "No se Puede Eliminar por ser Comprobante Autorización Electrónica",
         ui::MsgResult::OK, false},
        {"desenganchar si", "DE", "LIQFL", 7, "Desea desenganchar los Vales de Fletes", ui::MsgResult::Yes, true},
        {"desenganchar no", "DE", "LIQFL", 7, "Desea desenganchar los Vales de Fletes", ui::MsgResult::No, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        clave("B", c.tipo, c.codigo, c.numero, 100);
        s().GLO_LetraComprobante = "A";
        if (c.mensaje) host_.expectMessage(c.mensaje, c.respuesta);
        abrir({{"PrimeraActivacion", Value(true)}}, [&](F& f) {
            EXPECT_EQ(f.SCMDGrabar.enabled(), c.borrar);
            EXPECT_EQ(f.LOC_SoloDesenganchar, c.respuesta == ui::MsgResult::Yes);
        });
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// A remito: one applied to a barter note cannot go (no message); one whose freight voucher was
// settled cannot either, and the message names the voucher.
TEST_P(VentasFacturacion, TheRemitoDeletionChecks) {
    prueba::fila(*admin, "PESADAS",
                 {{"PES_TIPOPESADA", Value("I")},       {"PES_UENPESADA", Value(i16(1))},
                  {"PES_PESADA", Value(500)},           {"PES_OPERACION", Value("S")},
                  {"PES_UENPRODUCTOR", Value(i16(1))},  {"PES_CODIGOPRODUCTOR", Value(100)},
                  {"PES_TIPOREMITO", Value("RA")},      {"PES_CODIGOREMITO", Value("RP")},
                  {"PES_LETRAREMITO", Value("A")},      {"PES_SUCURSALREMITO", Value(i16(1))},
                  {"PES_NUMEROREMITO", Value(8)}});
    prueba::fila(*admin, "VALEFLETE",
                 {{"VAF_ENTRADASALIDA", Value("S")}, {"VAF_UENROMANEO", Value(i16(1))}, {"VAF_ROMANEO", Value(500)},
                  {"VAF_CODIGOUENVALE", Value(i16(4))}, {"VAF_NUMEROVALE", Value(123)},
                  {"VAF_SUCLIQUIDACION", Value(i16(1))}});
    F f(s());
    f.LOC_Modo = "B";
    clave("B", "RA", "RP", 8, 100);
    s().GLO_LetraComprobante = "A";
    s().GLO_ClaseMovimiento = 9;
    f.FSPRFacturaAplicacion.setMaxRows(1);
    f.FSPRFacturaAplicacion.setText(1, F::ColAplicacionCodigoRM, " NK ");
    EXPECT_TRUE(f.VerificoBajaFactura());
    EXPECT_EQ(host_.messages().size(), 0u);
    f.FSPRFacturaAplicacion.setText(1, F::ColAplicacionCodigoRM, "RP");
    host_.expectMessage("El Remito seleccionado generó el Vale de Flete Nro. 04-000123.\r", ui::MsgResult::OK,
                        "Atención");
    EXPECT_TRUE(f.VerificoBajaFactura());
    admin->execute("UPDATE VALEFLETE SET VAF_SUCLIQUIDACION = 0");
    EXPECT_FALSE(f.VerificoBajaFactura());
}

// Batch invoicing of the membership fee adds exactly one concept line before the save; a concept that
// cannot be used leaves no line and saves nothing.
TEST_P(VentasFacturacion, TheBatchMembershipFee) {
    libro("DA", 1);
    codigoVenta("DA", "CS", 1, "D");
    prueba::fila(*admin, "PARAMETROSCENTROACOPIADORES",
                 {{"PAR_CODIGO", Value(i16(1))}, {"PAR_CONCFACTCUOTASOCIAL", Value(12)}});
    prueba::fila(*admin, "ARTICULOS",
                 {{"ART_RUBRO", Value("VS")},
                  {"ART_SUBRUBRO", Value("VS")},
                  {"ART_ARTICULO", Value(12)},
                  {"ART_DESCRIPCION", Value("CUOTA SOCIAL")},
                  {"ART_TASAIVA", Value(i16(0))},
                  {"ART_PRECIOVENTA", Value(50.0)},
                  {"ART_MONEDA", Value(i16(1))}});
    for (const bool imputada : {true, false}) {
        SCOPED_TRACE(imputada);
        admin->execute("UPDATE ARTICULOS SET ART_IMPUTACIONVENTA = ?",
                       {imputada ? Value("00004000010000100001000010000000000") : Value::null()});
        // The save is reached only with the line in place.
        host_.expectMessage(imputada ? "Esta función todavía no está disponible."
                                     : "Imputación Pendiente de Cargar: (DA CS - VS000012)",
                            ui::MsgResult::OK);
        clave("A", "", "CS", 0, 100);
        s().GLO_SucursalComprobante = 1;
        abrir({{"PrimeraActivacion", Value(true)}, {"FacturaDirecto", Value(true)}, {"FacturaBatch", Value(true)}},
              [&](F& f) {
                  ASSERT_EQ(f.FSPRFacturaRenglon.maxRows(), imputada ? 1 : 0);
                  if (imputada) {
EXPECT_EQ(f.FSPRFacturaRenglon.text(1, 4), "CUOTA SOCIAL");
}
              });
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// The grain routines on a small fixture: an article's stock per warehouse, a dictionary rubro, a
// delivery place required by the article or by the account.
TEST_P(VentasFacturacion, TheGrainRoutines) {
    struct Movimiento {
        const char* lado;
        double cantidad;
        int deposito;
    };
    for (const Movimiento& m :
         {Movimiento{"E", 10, 1}, Movimiento{"S", 4, 1}, Movimiento{"E", 3, 2}, Movimiento{"X", 100, 2}})
        prueba::fila(*admin, "REMITOSRENGLON",
                     {{"RRE_RUBRO", Value("AG")},
                      {"RRE_SUBRUBRO", Value("AG")},
                      {"RRE_ARTICULO", Value(5)},
                      {"RRE_ENTRADASALIDA", Value(m.lado)},
                      {"RRE_CANTIDAD", Value(m.cantidad)},
                      {"RRE_DEPOSITO", Value(m.deposito)}});
    for (const auto& [deposito, existencia] : {std::pair{0, 9.0}, {1, 6.0}, {2, 3.0}, {3, 0.0}})
        EXPECT_DOUBLE_EQ(vouchers::ObtenerExistenciaArticulo(s(), "AG", "AG", 5, deposito), existencia) << deposito;
    prueba::fila(*admin, "DICMAESTROCUENTAS",
                 {{"DMA_CODIGOUENPROV", Value(i16(1))}, {"DMA_CODIGOPROV", Value(200)}, {"DMA_CATEGORIA", Value("Y")}});
    prueba::fila(*admin, "DICARTICULOS",
                 {{"DAR_CODIGOUENPROV", Value(i16(1))},
                  {"DAR_CODIGOPROV", Value(200)},
                  {"DAR_CODIGOPROVEEDOR", Value("PT")},
                  {"DAR_RUBRO", Value("AG")},
                  {"DAR_SUBRUBRO", Value("AG")},
                  {"DAR_ARTICULO", Value(5)}});
    EXPECT_TRUE(vouchers::EsRubroDiccionarioPT(s(), "AG"));
    EXPECT_FALSE(vouchers::EsRubroDiccionarioPT(s(), "VS"));
    ui::Form f(host_, "Renglones");
    ui::Grid& g = f.add<ui::Grid>("g");
    g.setMaxCols(3);
    g.setMaxRows(1);
    struct Caso {
        const char* rubro;
        int articulo;
        int cuenta;
        bool requiere;
    };
    prueba::fila(*admin, "MAESTROCUENTASLUGENTREGA",
                 {{"LEG_CODIGOUEN", Value(i16(1))}, {"LEG_CODIGOMAE", Value(200)}, {"LEG_LUGARENTREGA", Value(1)}});
    for (const Caso& c : {Caso{"AG", 5, 100, true}, Caso{"AG", 6, 100, false}, Caso{"VS", 5, 200, true}}) {
        g.setText(1, 2, c.rubro);
        g.setText(1, 3, std::to_string(c.articulo));
        EXPECT_EQ(vouchers::RequiereLugarEntrega(s(), g, 2, 2, 3, 1, c.cuenta), c.requiere)
            << c.rubro << c.articulo << c.cuenta;
    }
}

}  // namespace

ORV_ON_BOTH_ENGINES(VentasFacturacion);
