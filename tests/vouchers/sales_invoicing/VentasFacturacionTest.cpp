// The sales voucher form: its openers and modes, exit and unload, the account, point-of-sale and
// date checks, the voucher type, the legend, the deletion gates of a stored voucher, the batch
// membership fee, the grain routines it calls, the lines' formulas, the billing-concept lines and a
// stored voucher shown.
#include "accounts/Registro.h"
#include "tests/vouchers/sales_invoicing/MovimientosRemito.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

#include <array>
#include <functional>
#include <memory>

namespace {

using namespace retenciones;
using namespace vouchers;
using vouchers::MFRMVentasFacturacionRenglonPedido;
using F = MFRMVentasFacturacionRenglonPedido;

constexpr const char* kFormulario = "MFRMVentasFacturacionRenglonPedido";
const db::DateTime kFecha = db::DateTime::date(2024, 3, 5);
// The membership fee's accounts: its sales, the customers (the grouping's) and VAT.
constexpr const char* kVentas = "00004000010000100001000010000000000";
constexpr const char* kDeudores = "00001000010000100001000010000000000";
constexpr const char* kIva = "00002000010000100001000010000000000";

// The AFIP control as this form reads it: its named controls.
class LlamadorAFIP : public ui::Form {
  public:
    explicit LlamadorAFIP(ui::Host& h) : ui::Form(h, "MFRMComprobanteAFIPFE") {
        FSPRDetalleIVA.setMaxCols(3);
        FSPRDetalleTributo.setMaxCols(5);
    }
    ui::IntegerBox& FPLICantidadCuentas = add<ui::IntegerBox>("FPLICantidadCuentas");
    ui::IntegerBox& FPLICodigoUENCta = add<ui::IntegerBox>("FPLICodigoUENCta");
    ui::IntegerBox& FPLICodigoCuenta = add<ui::IntegerBox>("FPLICodigoCuenta");
    ui::IntegerBox& FPLISucursal = add<ui::IntegerBox>("FPLISucursal");
    ui::IntegerBox& FPLINumeroComprobante = add<ui::IntegerBox>("FPLINumeroComprobante");
    ui::DateBox& FPDTFecha = add<ui::DateBox>("FPDTFecha");
    ui::TextBox& FTXTCAE = add<ui::TextBox>("FTXTCAE");
    ui::DateBox& FPDTVtoCAE = add<ui::DateBox>("FPDTVtoCAE");
    ui::Grid& FSPRDetalleIVA = add<ui::Grid>("FSPRDetalleIVA");
    ui::Grid& FSPRDetalleTributo = add<ui::Grid>("FSPRDetalleTributo");
    ui::DecimalBox& FPDSImporteExento = add<ui::DecimalBox>("FPDSImporteExento");
    LlamadorAFIP(const LlamadorAFIP&) = delete;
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
        prueba::fila(*admin, "AGRUPACIONES",
                     {{"AGP_CODIGO", Value(1)}, {"AGP_DESCRIPCION", Value("General")}});
        prueba::fila(
            *admin, "AGRUPACIONESCUENTA",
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
    // The accounts' instalment editor, as the program registers it, for the life of the result.
    static std::unique_ptr<prueba::AperturaSustituta> editorVencimientos() {
        static forms::Aperturas cuentas;
        if (!cuentas.EstaRegistrado("MFRMNovedadesVencimientos")) accounts::RegistrarFormularios(cuentas);
        return std::make_unique<prueba::AperturaSustituta>("MFRMNovedadesVencimientos",
                                                           [](forms::Apertura& a) { cuentas.Abrir(a); });
    }
    // The membership fee the centre's parameters name: concept VS-12 "CUOTA SOCIAL" at 50 pesos, of VAT
    // rate code `tasaIva`, its sales account `imputacion`.
    void cuotaSocial(std::int16_t tasaIva, const Value& imputacion) {
        prueba::fila(*admin, "PARAMETROSCENTROACOPIADORES",
                     {{"PAR_CODIGO", Value(i16(1))}, {"PAR_CONCFACTCUOTASOCIAL", Value(12)}});
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value("VS")},
                      {"ART_SUBRUBRO", Value("VS")},
                      {"ART_ARTICULO", Value(12)},
                      {"ART_DESCRIPCION", Value("CUOTA SOCIAL")},
                      {"ART_TASAIVA", Value(tasaIva)},
                      {"ART_PRECIOVENTA", Value(50.0)},
                      {"ART_MONEDA", Value(i16(1))},
                      {"ART_IMPUTACIONVENTA", imputacion},
                      {"ART_BIENDECAMBIO", Value(i16(2))}});
    }
    // A company configured for the membership fee: the account format, the fee (article VS-12 at 50 plus
    // 21 % VAT, its sales account), a numbered book of code "CS" in pesos, the journal model and numerator.
    void cuotaSocialConfigurada() {
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = "
            "2, "
            "PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 2");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        // A numbered book: the save draws its next number.
        libro("DA", 1);
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 1, TCO_NUMEROFINAL = 99999999, "
            "TCO_VENCIMIENTO = ?",
            {Value(db::DateTime::date(2030, 12, 31))});
        codigoVenta("DA", "CS", 1, "D");
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_MONEDA = 1 WHERE TCC_CODIGO = 'CS'");
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 0, CTD_RESUMECUENTAS = 0");
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        prueba::fila(*admin, "IESUCURSALESNUM",
                     {{"SUN_CODIGO", Value(i16(1))},
                      {"SUN_NUMERADOR", Value("NUMERADOR_ASIENTOS")},
                      {"SUN_VALOR", Value(500)}});
        admin->execute("UPDATE AGRUPACIONES SET AGP_IMPUTACION = ?", {Value(kDeudores)});
        for (const auto& [columna, clave, cuenta] : {std::tuple{"H", "VENTAS", kVentas},
                                                     {"H", "IVA", kIva},
                                                     {"D", "DEUDORES_POR_VENTAS", kDeudores}})
            prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                         {{"CTM_SUCURSAL", Value(i16(1))},
                          {"CTM_CODIGO", Value("FAV")},
                          {"CTM_COLUMNA", Value(columna)},
                          {"CTM_NROSECUENCIA", Value(i16(std::string(clave) == "IVA" ? 2 : 3))},
                          {"CTM_CLAVELOGICA", Value(clave)},
                          {"CTM_CUENTAFISICA", Value(cuenta)}});
        for (const char* cuenta : {kVentas, kDeudores, kIva})
            prueba::fila(*admin, "IECTBPLANCUENTAS",
                         {{"CTA_CODIGOCUENTA", Value(cuenta)}, {"CTA_DENOMINACION", Value("Cuenta")}});
        cuotaSocial(5, Value(kVentas));
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(1))},
                      {"ITO_CODIGO", Value(i16(5))},
                      {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(21))}});
    }
    // One fee of a batch run for account 1-100; the script sees the form as the run leaves it, and the
    // opener's answer starts as `respuesta`, so that a test sees what the run sets.
    // The key of a batch fee for account 1-100 at point 1. The run's code is the one its caller, the
    // order-line selection, hands over; the code of the last voucher added from the menu is another.
    void claveLote() {
        clave("A", "", "CS", 0, 100);
        s().GLO_CodigoComprobanteEmitir = "CS";
        s().GLO_CodigoComprobanteAlta = "FV";
        s().GLO_SucursalComprobante = 1;
    }
    void facturarCuotaEnLote(
        const std::function<void(F&)>& script = [](F&) {}, bool respuesta = false) {
        claveLote();
        s().GLO_Respuesta = Value(respuesta);
        const auto editor = editorVencimientos();
        abrir({{"PrimeraActivacion", Value(true)},
               {"FacturaDirecto", Value(true)},
               {"FacturaBatch", Value(true)}},
              script);
    }
    static std::vector<forms::PropiedadApertura> directo() {
        return {{"PrimeraActivacion", Value(true)},
                {"FacturaInterno", Value(false)},
                {"FacturaDirecto", Value(true)}};
    }
    static bool dejar(F& f, ui::Edit& campo, const std::string& texto, ui::Control& siguiente) {
        f.requestFocus(campo);
        campo.setText(texto);
        f.requestFocus(siguiente);
        return f.activeControl() != &campo;
    }
    // A stored invoice of account 1-100 (121 in all) with one line, unless `conRenglon` is false.
    void facturaGuardada(const char* tipo, const char* codigo, int numero, int talonario,
                         bool conRenglon = true) {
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
                      {"FVE_SITUACIONIVAMAE", Value(i16(1))},
                      {"FVE_CODIGOAGP", Value(1)},
                      {"FVE_MONEDA", Value(i16(1))},
                      {"FVE_IMPORTETOTAL", Value(121.0)}});
        if (talonario >= 0) libro(tipo, 1, talonario);
        if (conRenglon) renglonGuardado(tipo, codigo, numero, " ", nullptr);
    }
    void renglonGuardado(const char* tipo, const char* codigo, int numero, const char* letraPedido,
                         const char* marca) {
        prueba::fila(*admin, "FACTURAVENTARENGLON",
                     {{"RVE_TIPOCOMPROBANTE", Value(tipo)},
                      {"RVE_CODIGOCOMPROBANTE", Value(codigo)},
                      {"RVE_LETRACOMPROBANTE", Value("A")},
                      {"RVE_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"RVE_NUMEROCOMPROBANTE", Value(numero)},
                      {"RVE_FECHA", Value(kFecha)},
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
                host_.expectMessage("Está seguro que desea descartar las modificaciones..?",
                                    ui::MsgResult::No, "Atención");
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
            EXPECT_EQ(f.FPMEObservaciones.text(),
                      "Comprobante generado para consistir comprobante emitido en AFIP");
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
            admin->execute(
                "UPDATE MAESTROCUENTAS SET MAE_PORCPERCIVA3337ALT = 1.5, MAE_VENCEPERCIVA3337ALT = ?, "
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
        EXPECT_EQ(F::TipoComprobanteVenta(s().Ini, c.codigo, c.discrimina), c.tipo)
            << c.codigo << c.discrimina;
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

// A book that numbers its vouchers shows the number the save will give, the one after its last (41);
// a book the user numbers shows what it holds, to be typed over.
TEST_P(VentasFacturacion, ANumberedBookShowsTheNumberTheVoucherWillGet) {
    libro("TA", 5, 3, 3);
    for (const auto& [prenumerado, numero] : {std::pair{0, "41"}, std::pair{1, "42"}}) {
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = ?, TCO_NUMEROFINAL = 99999, TCO_VENCIMIENTO "
            "= '2099-12-31' WHERE TCO_TIPO = 'TA'",
            {Value(std::int16_t(prenumerado))});
        F f(s());
        f.LOC_Modo = "A";
        f.DiscriminaIVA = true;
        f.FPLISucursal.setText("5");
        s().GLO_CodigoComprobante = "NCRE";
        s().GLO_AfectacionComprobante = "H";
        s().GLO_TipoComprobante = "XX";
        EXPECT_TRUE(f.AjustarTipoComprobanteElectronico());
        EXPECT_EQ(f.FPLINumeroComprobante.text(), numero) << prenumerado;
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
                    host_.expectMessage("Se debe Ingresar una Fecha mayor ó igual a 20/02/2024",
                                        ui::MsgResult::OK);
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

// A new voucher typed by concepts (an invoice, a note) proposes its point of sale as it opens, and its
// caption names the voucher at once: its type's only book, else the process UEN's (1) among several,
// else none. The type is the code's when it is one whether or not the customer discriminates VAT;
// otherwise the account decides it and the branch is proposed then. Leaving the field loads the
// proposed book as a typed one.
TEST_P(VentasFacturacion, ANewDirectVoucherProposesItsBranchAndNamesItself) {
    struct Caso {
        const char* nombre;
        const char* codigo;
        std::string config::ConfiguracionIni::*tipoB;  // the code's type for a customer without VAT apart
        const char* tipo;                              // with VAT apart, as account 1-100
        const char* otroTipoB;
        std::vector<int> libros;
        const char* alAbrir;
        const char* conCuenta;
        const char* sinIvaAparte;  // the account then changed to one that shows no VAT apart
    };
    using Ini = config::ConfiguracionIni;
    const Caso casos[] = {
        {"only book", "FV", &Ini::GLO_ComprobanteVentaB, "DA", "DA", {5}, "5", "5", "5"},
        {"the UEN's among several", "FV", &Ini::GLO_ComprobanteVentaB, "DA", "DA", {1, 5}, "1", "1", "1"},
        {"none the UEN's", "FV", &Ini::GLO_ComprobanteVentaB, "DA", "DA", {4, 5}, "", "", ""},
        {"the account decides", "FV", &Ini::GLO_ComprobanteVentaB, "DA", "DB", {5}, "", "5", ""},
        {"note by concepts", "NCRE", &Ini::GLO_ComprobanteCreditoVentaB, "TA", "TA", {3}, "3", "3", "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IETCOMPROBSUC");
        for (int pv : c.libros) libro(c.tipo, pv);
        if (std::string(c.otroTipoB) != c.tipo) codigoVenta(c.otroTipoB, c.codigo, 1, "D");  // no book
        const std::string antes = s().Ini.*c.tipoB;
        s().Ini.*c.tipoB = c.otroTipoB;
        const std::string nombre = std::string("Comprobante ") + c.tipo;
        const auto titulo = [&](const char* pv) {
            return std::string("Alta de Comprobante: ") + (*pv ? nombre : "");
        };
        clave("A", "", c.codigo);
        abrir(directo(), [&](F& f) {
            EXPECT_EQ(f.FPLISucursal.text(), c.alAbrir);
            EXPECT_EQ(f.caption(), titulo(c.alAbrir));
            EXPECT_TRUE(dejar(f, f.FPLICodigoCuenta, "100", f.FPMEObservaciones));
            EXPECT_EQ(f.FPLISucursal.text(), c.conCuenta);
            EXPECT_EQ(f.caption(), titulo(c.conCuenta));
            // A proposal whose book was not loaded yet follows the account's type.
            for (const auto& [situacion, pv] : {std::pair{5, c.sinIvaAparte}, std::pair{1, c.conCuenta}}) {
                admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = ? WHERE MAE_CODIGO = 100",
                               {Value(i16(situacion))});
                EXPECT_TRUE(dejar(f, f.FPLICodigoCuenta, "100", f.FPMEObservaciones));
                EXPECT_EQ(f.FPLISucursal.text(), pv) << situacion;
                EXPECT_EQ(f.caption(), titulo(pv)) << situacion;
            }
            if (*c.conCuenta) {
                EXPECT_TRUE(dejar(f, f.FPLISucursal, c.conCuenta, f.FPMEObservaciones));
                EXPECT_EQ(f.FTXTComprobante.text(), nombre);
                EXPECT_EQ(f.FPLINumeroComprobante.text(), "41");
                EXPECT_EQ(f.caption(), titulo(c.conCuenta));
            }
            host_.expectMessage("descartar", ui::MsgResult::Yes);
            f.clickControl(f.SCMDSalir);
        });
        s().Ini.*c.tipoB = antes;
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// The book's legend proposed in "Observaciones" as the branch is validated is typed over; what the user
// typed there stays when the branch is validated again (back to it and Enter), and an emptied box takes
// the legend again.
TEST_P(VentasFacturacion, TheObservationsKeepWhatWasTypedWhenTheBranchIsValidatedAgain) {
    libro("DA", 1);
    admin->execute(
        "UPDATE IETCOMPROBTCODIGO SET TCC_LEYENDA = 'Gracias por su compra' WHERE TCC_CODIGO = 'FV'");
    clave("A", "", "FV");
    abrir(directo(), [&](F& f) {
        const auto enter = [&] { f.pressKey(ui::keys::Return, 0); };
        const auto sucursalDeNuevo = [&] {
            f.clickControl(f.FPLISucursal);
            ASSERT_EQ(f.activeControl(), &f.FPLISucursal);
            enter();
            EXPECT_NE(f.activeControl(), &f.FPLISucursal);
        };
        f.requestFocus(f.FPLICodigoCuenta);
        f.typeText("100");
        enter();
        f.requestFocus(f.FPLISucursal);
        EXPECT_EQ(f.FPLISucursal.text(), "1");  // the type's only book, proposed
        enter();
        EXPECT_EQ(f.FPMEObservaciones.text(), "Gracias por su compra");
        for (int i = 0; i < 4 && f.activeControl() != &f.FPMEObservaciones; ++i) enter();
        ASSERT_EQ(f.activeControl(), &f.FPMEObservaciones);
        f.typeText("Flete corto");
        EXPECT_EQ(f.FPMEObservaciones.text(), "Flete corto");
        sucursalDeNuevo();
        EXPECT_EQ(f.FPMEObservaciones.text(), "FLETE CORTO");

        f.requestFocus(f.FPMEObservaciones);
        f.FPMEObservaciones.setText("");
        sucursalDeNuevo();
        EXPECT_EQ(f.FPMEObservaciones.text(), "Gracias por su compra");
        // The legend left in the box (written in capitals on leaving it) is the form's, not the user's.
        f.requestFocus(f.FPMEObservaciones);
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_LEYENDA = 'Otra leyenda' WHERE TCC_CODIGO = 'FV'");
        sucursalDeNuevo();
        EXPECT_EQ(f.FPMEObservaciones.text(), "Otra leyenda");
        host_.expectMessage("descartar", ui::MsgResult::Yes);
        f.clickControl(f.SCMDSalir);
    });
}

// The legend's "......" takes option 146 with thousands and two decimals; without the option the
// legend stays as it is.
TEST_P(VentasFacturacion, TheLegendWithOption146) {
    F f(s());
    s().GLO_LeyendaComprobante = Value("Cuota social ...... pesos");
    for (const auto& [opcion, leyenda] :
         {std::pair{1234.5, "Cuota social 1,234.50 pesos"}, std::pair{0.0, "Cuota social ...... pesos"}}) {
        f.LOC_Comportamiento146 = opcion;
        EXPECT_EQ(f.LeyendaComprobante(), leyenda);
    }
}

// The deletion gates of a stored voucher opened for deletion: "&Borrar" is enabled only when every
// gate lets it go, or when only its freight vouchers are to be unhooked.
TEST_P(VentasFacturacion, TheDeletionGates) {
    facturaGuardada("DC", "FV", 1, -1);     // no book at its point of sale
    facturaGuardada("DA", "FV", 2, 1);      // a CAI book, a plain invoice
    facturaGuardada("DA", "FK", 3, -1);     // a barter invoice with its VAT adjustment note pending
    facturaGuardada("DA", "FV", 4, -1);     // an input of a barter contract
    facturaGuardada("DA", "FV", 5, -1);     // settled on behalf of others
    facturaGuardada("DE", "FV", 6, 3);      // electronic
    facturaGuardada("DE", "LIQFL", 7, -1);  // an electronic freight settlement
    codigoVenta("DE", "LIQFL", 1, "D");
    codigoVenta("DA", "FK", 1, "D");
    codigoVenta("DC", "FV", 1, "D");
    codigoVenta("DE", "FV", 1, "D");
    admin->execute(
        "UPDATE FACTURAVENTARENGLON SET RVE_MARCACUENTAORDEN = 'S' WHERE RVE_NUMEROCOMPROBANTE = 5");
    // The unhooked settlement's line is also marked as settled on behalf of others: the content check,
    // if it ran, would refuse it.
    admin->execute(
        "UPDATE FACTURAVENTARENGLON SET RVE_PEDIDOLETRA = 'A', RVE_MARCACUENTAORDEN = 'S' WHERE "
        "RVE_NUMEROCOMPROBANTE = 7");
    prueba::fila(*admin, "NODEBCREPENDIENTES",
                 {{"DCP_TIPOCOMPROBANTE", Value("DA")},
                  {"DCP_CODIGOCOMPROBANTE", Value("FK")},
                  {"DCP_LETRACOMPROBANTE", Value("A")},
                  {"DCP_SUCURSALCOMPROBANTE", Value(i16(1))},
                  {"DCP_NUMEROCOMPROBANTE", Value(3)},
                  {"DCP_FECHA", Value(kFecha)},
                  {"DCP_CODIGOUENCTA", Value(i16(1))},
                  {"DCP_CODIGOMAE", Value(100)},
                  {"DCP_NOTATIPO", Value("BA")},
                  {"DCP_NOTACODIGO", Value("NDEB")},
                  {"DCP_NOTALETRA", Value("A")},
                  {"DCP_NOTASUCURSAL", Value(i16(2))},
                  {"DCP_NOTANUMERO", Value(45)},
                  {"DCP_NOTAFECHA", Value(kFecha)}});
    prueba::fila(*admin, "COMPROBANTESENCANJE",
                 {{"CEC_COMPROBANTEINSUMOTIPO", Value("DA")},
                  {"CEC_COMPROBANTEINSUMOCODIGO", Value("FV")},
                  {"CEC_COMPROBANTEINSUMOLETRA", Value("A")},
                  {"CEC_COMPROBANTEINSUMOSUCURSAL", Value(i16(1))},
                  {"CEC_COMPROBANTEINSUMONUMERO", Value(4)},
                  {"CEC_COMPROBANTEINSUMOFECHA", Value(kFecha)},
                  {"CEC_UENCUENTA", Value(i16(1))},
                  {"CEC_CODIGOCUENTA", Value(100)},
                  {"CEC_UENCONTRATO", Value(i16(3))},
                  {"CEC_NUMEROCONTRATO", Value(77)},
                  {"CEC_SECUENCIACONTRATO", Value(i16(2))},
                  {"CEC_TIPOCONTRATO", Value("V")},
                  {"CEC_COMPROBANTECEREALTIPO", Value("LP")},
                  {"CEC_COMPROBANTECEREALCODIGO", Value("LPG")},
                  {"CEC_COMPROBANTECEREALLETRA", Value("A")},
                  {"CEC_COMPROBANTECEREALSUCURSAL", Value(i16(1))},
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
        {"canje con nota", "DA", "FK", 3,
         "Comprobante de Canje con Ajuste de IVA Realizado\r\ren: NDEB A 0002-00000045 (05/03/2024)",
         ui::MsgResult::OK, false},
        {"contrato de canje", "DA", "FV", 4,
         "Comprobante afectado a un Canje \r\ren Contrato: 0003-00000077/002", ui::MsgResult::OK, false},
        {"cuenta y orden", "DA", "FV", 5, "Comprobante con Liquidacion de Cuenta y Orden Realizada",
         ui::MsgResult::OK, false},
        {"electronico", "DE", "FV", 6, "No se Puede Eliminar por ser Comprobante Autorización Electrónica",
         ui::MsgResult::OK, false},
        {"desenganchar si", "DE", "LIQFL", 7, "Desea desenganchar los Vales de Fletes", ui::MsgResult::Yes,
         true},
        {"desenganchar no", "DE", "LIQFL", 7, "Desea desenganchar los Vales de Fletes", ui::MsgResult::No,
         false},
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
                 {{"PES_TIPOPESADA", Value("I")},
                  {"PES_UENPESADA", Value(i16(1))},
                  {"PES_PESADA", Value(500)},
                  {"PES_OPERACION", Value("S")},
                  {"PES_UENPRODUCTOR", Value(i16(1))},
                  {"PES_CODIGOPRODUCTOR", Value(100)},
                  {"PES_TIPOREMITO", Value("RA")},
                  {"PES_CODIGOREMITO", Value("RP")},
                  {"PES_LETRAREMITO", Value("A")},
                  {"PES_SUCURSALREMITO", Value(i16(1))},
                  {"PES_NUMEROREMITO", Value(8)}});
    prueba::fila(*admin, "VALEFLETE",
                 {{"VAF_ENTRADASALIDA", Value("S")},
                  {"VAF_UENROMANEO", Value(i16(1))},
                  {"VAF_ROMANEO", Value(500)},
                  {"VAF_CODIGOUENVALE", Value(i16(4))},
                  {"VAF_NUMEROVALE", Value(123)},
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
    // A numbered book: a batch voucher on a book the user numbers waits for its number before the save.
    admin->execute(
        "UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 1, TCO_NUMEROFINAL = 99999999, TCO_VENCIMIENTO = ?",
        {Value(db::DateTime::date(2030, 12, 31))});
    codigoVenta("DA", "CS", 1, "D");
    cuotaSocial(0, Value::null());
    for (const bool imputada : {true, false}) {
        SCOPED_TRACE(imputada);
        admin->execute("UPDATE ARTICULOS SET ART_IMPUTACIONVENTA = ?",
                       {imputada ? Value("00004000010000100001000010000000000") : Value::null()});
        // The save is reached only with the line in place, priced (its line check then answers first:
        // this fixture gives no account format, so the line's account reads empty).
        host_.expectMessage(imputada ? "Falta Ingresar Imputación Contable"
                                     : "Imputación Pendiente de Cargar: (DA CS - VS000012)",
                            ui::MsgResult::OK);
        claveLote();
        const auto editor = editorVencimientos();
        abrir({{"PrimeraActivacion", Value(true)},
               {"FacturaDirecto", Value(true)},
               {"FacturaBatch", Value(true)}},
              [&](F& f) {
                  ASSERT_EQ(f.FSPRFacturaRenglon.maxRows(), imputada ? 1 : 0);
                  if (imputada) {
                      EXPECT_EQ(f.FSPRFacturaRenglon.text(1, 4), "CUOTA SOCIAL");
                      EXPECT_EQ(f.FSPRFacturaRenglon.text(1, vouchers::RenColPrecio), "50.00")
                          << "the fee at its sale price, in pesos";
                  }
              });
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// Batch invoicing of the membership fee on a configured company (account format, the fee with its
// account and VAT, the book, the journal numerator and model) goes all the way to the save: the
// header, its line, its VAT, its instalment adding up to the voucher, a balanced journal entry, and
// the book's next number.
TEST_P(VentasFacturacion, TheBatchMembershipFeeIsSaved) {
    cuotaSocialConfigurada();
    facturarCuotaEnLote();
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    const auto numero = [&](const std::string& sql) { return admin->scalar(sql).toDoubleOr(-1); };
    struct Esperado {
        const char* que;
        std::string sql;
        double valor;
    };
    const Esperado esperados[] = {
        {"one header", "SELECT COUNT(*) FROM FACTURAVENTACABEZA", 1},
        {"the book's next number",
         "SELECT FVE_NUMEROCOMPROBANTE FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'DA' AND "
         "FVE_CODIGOCOMPROBANTE = 'CS' AND FVE_LETRACOMPROBANTE = 'A' AND FVE_SUCURSALCOMPROBANTE = 1 AND "
         "FVE_CODIGOUENCTA = 1 AND FVE_CODIGOMAE = 100",
         42},
        {"the book moved on", "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'DA'", 42},
        {"the header's VAT", "SELECT FVE_IMPORTEIVA FROM FACTURAVENTACABEZA", 10.5},
        {"the header's total", "SELECT FVE_IMPORTETOTAL FROM FACTURAVENTACABEZA", 60.5},
        {"the header's entry", "SELECT FVE_ASIENTO FROM FACTURAVENTACABEZA", 501},
        {"one line", "SELECT COUNT(*) FROM FACTURAVENTARENGLON", 1},
        {"the fee",
         "SELECT RVE_ARTICULO FROM FACTURAVENTARENGLON WHERE RVE_RUBRO = 'VS' AND RVE_NUMEROCOMPROBANTE = 42",
         12},
        {"once", "SELECT RVE_CANTIDAD FROM FACTURAVENTARENGLON", 1},
        {"at its price", "SELECT RVE_PRECIOVENTA FROM FACTURAVENTARENGLON", 50},
        {"a concept's line, of no order",
         "SELECT COUNT(*) FROM FACTURAVENTARENGLON WHERE RVE_PEDIDOTIPO = 'XX' AND RVE_PEDIDOCODIGO = 'XX' "
         "AND RVE_PEDIDOLETRA = 'X' AND RVE_PEDIDONUMERO = 0",
         1},
        {"the fee's kind of good", "SELECT RVE_ITEMREMITO FROM FACTURAVENTARENGLON", 2},
        {"the line's rate", "SELECT RVE_PORCENTAJEIVA FROM FACTURAVENTARENGLON", 21},
        {"in pesos", "SELECT FVE_MONEDA FROM FACTURAVENTACABEZA", 1},
        {"one instalment, due on the voucher's date",
         "SELECT COUNT(*) FROM IECTASCTES WHERE DEU_FECHADEUDA = DEU_FECHACBANTE AND DEU_MONEDA = 1", 1},
        {"the instalments make the voucher",
         "SELECT SUM(DEU_IMPORTELOCAL) FROM IECTASCTES WHERE DEU_CODIGOUEN = 1 AND DEU_CODIGOMAE = 100 AND "
         "DEU_CONCEPTOCTACTE = 'CS' AND DEU_NUMEROCBANTE = 42",
         60.5},
        {"the entry drawn under the numerator", "SELECT SUN_VALOR FROM IESUCURSALESNUM", 501},
        {"one entry",
         "SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 501", 1},
        {"the debit", "SELECT SUM(ASD_TOTAL) FROM IECTBASIENTODET WHERE ASD_COLUMNA = 'D'", 60.5},
        {"the credit", "SELECT SUM(ASD_TOTAL) FROM IECTBASIENTODET WHERE ASD_COLUMNA = 'H'", 60.5},
        {"the VAT",
         std::string(
             "SELECT ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_COLUMNA = 'H' AND ASD_CUENTAFISICA = '") +
             kIva + "'",
         10.5},
        {"the customer",
         std::string("SELECT ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_COLUMNA = 'D' AND "
                     "ASD_CUENTAFISICA = '") +
             kDeudores + "'",
         60.5},
    };
    for (const Esperado& e : esperados) EXPECT_DOUBLE_EQ(numero(e.sql), e.valor) << e.que;

    // The next fee of the run gets the book's next number and a plan of its own.
    facturarCuotaEnLote();
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    EXPECT_DOUBLE_EQ(numero("SELECT MAX(FVE_NUMEROCOMPROBANTE) FROM FACTURAVENTACABEZA"), 43);
    EXPECT_DOUBLE_EQ(numero("SELECT SUM(DEU_IMPORTELOCAL) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 43"),
                     60.5);
    EXPECT_DOUBLE_EQ(numero("SELECT COUNT(*) FROM IECTASCTES"), 2);
}

// The batch fee is issued on the run's date, which need not be the work date: its header, line,
// instalment and entry carry it. A later fee dated before that voucher, the book's last issue, is
// refused with the date boxes and not saved.
TEST_P(VentasFacturacion, TheBatchFeeIsIssuedOnTheRunsDate) {
    cuotaSocialConfigurada();
    const auto fecha = [&](const std::string& sql) { return admin->scalar(sql).toDate().dateOnly(); };
    for (const auto& [dia, grabada] :
         {std::pair{db::DateTime::date(2024, 3, 4), true}, {db::DateTime::date(2024, 3, 1), false}}) {
        SCOPED_TRACE(dia.ddmmyyyy());
        claveLote();
        s().GLO_FechaComprobante = dia;
        s().GLO_Respuesta = Value(false);
        if (!grabada) {
            host_.expectMessage(
                "Se debe Ingresar una Fecha mayor ó igual a 04/03/2024 que es la del último "
                "comprobante generado",
                ui::MsgResult::OK);
            host_.expectMessage("Se debe Ingresar una Fecha valida", ui::MsgResult::OK);
        }
        const auto editor = editorVencimientos();
        abrir({{"PrimeraActivacion", Value(true)},
               {"FacturaDirecto", Value(true)},
               {"FacturaBatch", Value(true)}},
              [](F&) {});
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(s().GLO_Respuesta.toBoolOr(!grabada), grabada);
        EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM FACTURAVENTACABEZA").toInt32Or(-1), 1);
        if (!grabada) continue;
        EXPECT_EQ(fecha("SELECT FVE_FECHA FROM FACTURAVENTACABEZA"), dia);
        EXPECT_EQ(fecha("SELECT RVE_FECHA FROM FACTURAVENTARENGLON"), dia);
        EXPECT_EQ(fecha("SELECT DEU_FECHACBANTE FROM IECTASCTES"), dia);
        EXPECT_EQ(fecha("SELECT ASE_FECHA FROM IECTBASIENTO"), dia);
    }
}

// The journal's numerator refusing fails the batch save: nothing of the voucher is stored, the book
// keeps its number, the opener reads False and the form stays open with the fee's line.
TEST_P(VentasFacturacion, ABatchSaveThatFailsStoresNothing) {
    cuotaSocialConfigurada();
    admin->execute("DELETE FROM IESUCURSALESNUM");
    host_.expectMessage("Numerador Inexistente", ui::MsgResult::OK);
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
    facturarCuotaEnLote(
        [&](F& f) {
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.FSPRFacturaRenglon.maxRows(), 1);
            EXPECT_TRUE(f.SCMDGrabar.enabled());
        },
        true);
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(admin
                  ->scalar("SELECT (SELECT COUNT(*) FROM FACTURAVENTACABEZA) + (SELECT COUNT(*) FROM "
                           "FACTURAVENTARENGLON) + (SELECT COUNT(*) FROM IECTASCTES) + (SELECT COUNT(*) FROM "
                           "IECTBASIENTO) + (SELECT COUNT(*) FROM IECTBASIENTODET) + (SELECT COUNT(*) FROM "
                           "AUDITORIA)")
                  .toInt32Or(-1),
              0);
    EXPECT_EQ(admin->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'DA'").toInt32Or(-1),
              41);
}

// A book whose numbers the user types: the batch stores nothing under a number nobody typed. It stops
// on the voucher with its line and plan, the number box waiting, and the opener reads no saved voucher.
TEST_P(VentasFacturacion, ABatchOnABookTheUserNumbersWaitsForTheNumber) {
    cuotaSocialConfigurada();
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 0");
    host_.expectMessage("El talonario no numera sus comprobantes", ui::MsgResult::OK);
    facturarCuotaEnLote([&](F& f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.FSPRFacturaRenglon.maxRows(), 1);
        EXPECT_TRUE(f.FPLINumeroComprobante.hasFocus());
        EXPECT_FALSE(f.FPLINumeroComprobante.readOnly());
        EXPECT_TRUE(f.SCMDGrabar.enabled());
    });
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(admin
                  ->scalar("SELECT (SELECT COUNT(*) FROM FACTURAVENTACABEZA) + (SELECT COUNT(*) FROM "
                           "IECTASCTES) + (SELECT COUNT(*) FROM IECTBASIENTO)")
                  .toInt32Or(-1),
              0);
}

// The grain routines on a small fixture: an article's stock per warehouse, a dictionary rubro, a
// delivery place required by the article or by the account.
TEST_P(VentasFacturacion, TheGrainRoutines) {
    prueba::movimientosRemito(*admin, {{"E", 10, 1}, {"S", 4, 1}, {"E", 3, 2}, {"X", 100, 2}});
    for (const auto& [deposito, existencia] : {std::pair{0, 9.0}, {1, 6.0}, {2, 3.0}, {3, 0.0}})
        EXPECT_DOUBLE_EQ(vouchers::ObtenerExistenciaArticulo(s(), "AG", "AG", 5, deposito), existencia)
            << deposito;
    prueba::diccionarioGranosAG(*admin);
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
    prueba::fila(
        *admin, "MAESTROCUENTASLUGENTREGA",
        {{"LEG_CODIGOUEN", Value(i16(1))}, {"LEG_CODIGOMAE", Value(200)}, {"LEG_LUGARENTREGA", Value(1)}});
    for (const Caso& c : {Caso{"AG", 5, 100, true}, Caso{"AG", 6, 100, false}, Caso{"VS", 5, 200, true}}) {
        g.setText(1, 2, c.rubro);
        g.setText(1, 3, std::to_string(c.articulo));
        EXPECT_EQ(vouchers::RequiereLugarEntrega(s(), g, 2, 2, 3, 1, c.cuenta), c.requiere)
            << c.rubro << c.articulo << c.cuenta;
    }
}

// The lines' formulas, on a grid row: VAT apart or inside the amount, the surcharge of condition 5,
// the local-currency price and the spreadsheet's half rounding.
TEST_P(VentasFacturacion, TheLineFormulas) {
    struct Caso {
        const char* nombre;
        bool discrimina;
        int situacion;
        std::vector<std::pair<int, const char*>> celdas;
        std::vector<std::pair<int, double>> esperado;
    };
    const Caso casos[] = {
        {"iva aparte",
         true,
         1,
         {{RenColCantidad, "3"},
          {RenColPrecioPedido, "10.5"},
          {RenColCambioPedido, "1"},
          {RenColTasaIva, "21"}},
         {{RenColPrecio, 10.5}, {RenColImporte, 31.5}, {RenColIva, 6.615}}},
        {"iva incluido",
         false,
         1,
         {{RenColCantidad, "1"},
          {RenColPrecioPedido, "121"},
          {RenColCambioPedido, "1"},
          {RenColTasaIva, "21"}},
         {{RenColImporte, 121}, {RenColIva, 21}}},
        {"acrecentamiento aparte",
         true,
         5,
         {{RenColCantidad, "1"},
          {RenColPrecioPedido, "100"},
          {RenColCambioPedido, "1"},
          {RenColTasaIva, "21"},
          {RenColTasaAcrecentamiento, "50"}},
         {{RenColIva, 21}, {RenColAcrecentamiento, 12.71}}},
        {"acrecentamiento incluido",
         false,
         5,
         {{RenColCantidad, "1"},
          {RenColPrecioPedido, "100"},
          {RenColCambioPedido, "1"},
          {RenColTasaIva, "21"},
          {RenColTasaAcrecentamiento, "50"}},
         {{RenColAcrecentamiento, 10.5}}},
        {"moneda local",
         true,
         1,
         {{RenColCantidad, "1"}, {RenColPrecioPedido, "12.34567"}, {RenColCambioPedido, "1"}},
         {{RenColPrecio, 12.3457}}},
        {"mitad",
         true,
         1,
         {{RenColCantidad, "1"}, {RenColPrecioPedido, "0.125"}, {RenColCambioPedido, "1"}},
         {{RenColImporte, 0.13}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        F f(s());
        f.LOC_Modo = "A";
        f.DiscriminaIVA = c.discrimina;
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = ? WHERE MAE_CODIGO = 100",
                       {Value(i16(c.situacion))});
        f.RsCuenta = admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGO = 100");
        f.InicializarFormulas();
        ui::Grid& g = f.FSPRFacturaRenglon;
        g.setMaxRows(1);
        for (const auto& [col, v] : c.celdas) g.setText(1, col, v);
        g.setFormulas({{1, RenColPrecio, f.LOC_FormulaPrecio},
                       {1, RenColImporte, f.LOC_FormulaImporte},
                       {1, RenColIva, f.LOC_FormulaIVA},
                       {1, RenColAcrecentamiento, f.LOC_FormulaAcrecIVA}});
        for (const auto& [col, v] : c.esperado)
            EXPECT_NEAR(std::atof(g.value(1, col).c_str()), v, 1e-9) << col;
    }
}

// The billing-concept lines: one VAT rate per voucher, the missing imputation named, the lines'
// capacity, AFIP's authorised voucher reproduced (one rate only; a province without its perception
// row added), the "FS" bonus and the "FN" quantity.
TEST_P(VentasFacturacion, TheBillingConceptLines) {
    for (const auto& [articulo, tasa, imputada] :
         {std::tuple{1, 1, true}, {2, 2, true}, {3, 1, false}, {7, 0, true}})
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value("AG")},
                      {"ART_SUBRUBRO", Value("AG")},
                      {"ART_ARTICULO", Value(articulo)},
                      {"ART_DESCRIPCION", Value("CONCEPTO " + std::to_string(articulo))},
                      {"ART_TASAIVA", Value(i16(tasa))},
                      {"ART_PRECIOVENTA", Value(10.0)},
                      {"ART_MONEDA", Value(i16(1))},
                      {"ART_IMPUTACIONVENTA",
                       imputada ? Value("00004000010000100001000010000000000") : Value::null()}});
    for (const auto& [codigo, porcentaje] : {std::pair{1, 21.0}, {2, 10.5}})
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(1))},
                      {"ITO_CODIGO", Value(i16(codigo))},
                      {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(porcentaje))}});
    s().GLO_TipoComprobante = "DA";
    const auto nuevo = [&](const char* codigo, int situacion) {
        auto f = std::make_unique<F>(s());
        f->LOC_Modo = "A";
        s().GLO_CodigoComprobante = codigo;
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = ? WHERE MAE_CODIGO = 100",
                       {Value(i16(situacion))});
        f->RsCuenta = admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGO = 100");
        f->DiscriminaIVA = situacion == 1;
        f->InicializarFormulas();
        return f;
    };
    const auto concepto = [](F& f, int articulo) {
        ui::Grid& g = f.FSPRFacturaRenglon;
        g.setMaxRows(g.maxRows() + 1);
        int fila = g.maxRows();
        return f.InicializoConceptoFacturacion("AG", articulo, fila);
    };
    {
        SCOPED_TRACE("otra tasa");
        auto f = nuevo("FV", 1);
        ASSERT_TRUE(concepto(*f, 1));
        EXPECT_EQ(f->FSPRFacturaRenglon.text(1, RenColPedidoTipo), "XX");
        EXPECT_EQ(f->CodigoTasaIVA, 1);
        host_.expectMessage("Esta seleccionando renglones con diferente Tasa de IVA", ui::MsgResult::OK,
                            "Atención");
        EXPECT_FALSE(concepto(*f, 2));
    }
    {
        SCOPED_TRACE("sin imputacion");
        auto f = nuevo("FV", 1);
        host_.expectMessage(ui::MsgIcon::Exclamation, "Imputación Pendiente de Cargar: (DA FV - AG000003)",
                            ui::MsgResult::OK, "Atención");
        EXPECT_FALSE(concepto(*f, 3));
    }
    {
        SCOPED_TRACE("capacidad");
        auto f = nuevo("FV", 1);
        s().GLO_CantidadRenglones = 1;
        f->FSPRFacturaRenglon.setMaxRows(1);
        host_.expectMessage("Se ha completado la capacidad de renglones del Comprobante", ui::MsgResult::OK);
        f->AgregaConcepto();
        EXPECT_EQ(f->FSPRFacturaRenglon.maxRows(), 1);
    }
    {
        SCOPED_TRACE("F9");
        std::int32_t elegido = 1;
        prueba::AperturaSustituta ayuda("MFRMGrillaConceptoFacturacion", [&](forms::Apertura& a) {
            EXPECT_EQ(a.propiedad("FacturacionExplotacion").toText(), "C");
            EXPECT_EQ(a.propiedad("compraventa").toText(), "V");
            s().GLO_RubroElegido = "AG";
            s().GLO_ArticuloElegido = elegido;
        });
        auto f = nuevo("FV", 1);
        s().GLO_CantidadRenglones = 5;
        f->AgregaConcepto();
        EXPECT_EQ(f->FSPRFacturaRenglon.maxRows(), 1);
        EXPECT_EQ(f->FSPRFacturaRenglon.text(1, RenColDescripcion), "CONCEPTO 1");
        // The user goes on with the concept's quantity.
        EXPECT_EQ(f->FSPRFacturaRenglon.activeRow(), 1);
        EXPECT_EQ(f->FSPRFacturaRenglon.activeCol(), RenColCantidad);
        elegido = 3;  // no imputation: the row goes again
        host_.expectMessage("Imputación Pendiente de Cargar", ui::MsgResult::OK);
        f->AgregaConcepto();
        EXPECT_EQ(f->FSPRFacturaRenglon.maxRows(), 1);
    }
    {
        SCOPED_TRACE("bonificacion");
        auto f = nuevo("FS", 1);
        f->LOC_TipoEmpresa = "C";
        ui::Grid& g = f->FSPRFacturaRenglon;
        g.setMaxRows(3);
        // Two order lines (their quantity locked) and a concept line, which the bonus leaves out.
        for (const auto& [fila, precio, pedido] :
             {std::tuple{1, "100", true}, {2, "50", true}, {3, "30", false}}) {
            g.setText(fila, RenColPrecioPedido, precio);
            g.setLock(ui::Block::cell(fila, RenColCantidad), pedido);
        }
        ASSERT_TRUE(concepto(*f, 7));
        EXPECT_EQ(g.text(4, RenColPrecioPedido), "-15.00");
    }
    {
        // An account that is not shown VAT apart pays the concept's price with its VAT, at a rate with
        // decimals.
        SCOPED_TRACE("sin discriminar");
        auto f = nuevo("FV", 5);
        ASSERT_TRUE(concepto(*f, 2));
        EXPECT_EQ(f->FSPRFacturaRenglon.text(1, RenColTasaIva), "10.50");
        EXPECT_EQ(f->FSPRFacturaRenglon.text(1, RenColPrecioPedido), "11.05");
    }
    {
        SCOPED_TRACE("FN");
        auto f = nuevo("FN", 1);
        ui::Grid& a = f->FSPRFacturaAplicacion;
        a.setMaxRows(3);
        for (const auto& [fila, cantidad] : {std::pair{1, "2"}, {2, "3"}, {3, "5"}}) {
            a.setText(fila, AplColCantidad, cantidad);
            a.setLock(ui::Block::cell(fila, AplColCantidad), true);
        }
        ASSERT_TRUE(concepto(*f, 1));
        EXPECT_DOUBLE_EQ(std::atof(f->FSPRFacturaRenglon.text(1, RenColCantidad).c_str()), 10);
    }
    // AFIP's voucher: VAT id 4 is 10.5 % (code 2), grossed up for an account that does not show VAT apart;
    // two rates cannot be held; a province's perception without its row gets one.
    struct Afip {
        const char* nombre;
        std::vector<const char*> ids;
        const char* provincia;
        bool acepta;
    };
    for (const Afip& c : {Afip{"una tasa", {"4"}, "Perc. IIBB          Santa Fe", true},
                          Afip{"dos tasas", {"4", "5"}, "", false}}) {
        SCOPED_TRACE(c.nombre);
        LlamadorAFIP afip(host_);
        int fila = 0;
        afip.FSPRDetalleIVA.setMaxRows(static_cast<int>(c.ids.size()));
        for (const char* id : c.ids) {
            ++fila;
            afip.FSPRDetalleIVA.setText(fila, 1, id);
            afip.FSPRDetalleIVA.setText(fila, 2, "100");
            afip.FSPRDetalleIVA.setText(fila, 3, "10.50");
        }
        afip.FSPRDetalleTributo.setMaxRows(1);
        afip.FSPRDetalleTributo.setText(1, 1, "2");
        afip.FSPRDetalleTributo.setText(1, 2, c.provincia);
        afip.FSPRDetalleTributo.setText(1, 3, "100");
        afip.FSPRDetalleTributo.setText(1, 4, "3.5");
        afip.FSPRDetalleTributo.setText(1, 5, "3.50");
        auto f = nuevo("FV", 5);
        f->AltaxAFIP = true;
        f->ObjetoLlamador = &afip;
        f->FSPRPercepciones.setMaxRows(1);
        f->FSPRPercepciones.setText(1, PercColDescripcion, "Buenos Aires");
        if (!c.acepta) {
            host_.expectMessage("más de una tasa de I.V.A. (10.50 %, 21.00 %)", ui::MsgResult::OK,
                                "Atención");
        }
        EXPECT_EQ(concepto(*f, 1), c.acepta);
        if (!c.acepta) {
            continue;
        }
        ui::Grid& g = f->FSPRFacturaRenglon;
        EXPECT_EQ(std::atof(g.text(1, RenColTasaIva).c_str()), 10.5);
        EXPECT_EQ(f->CodigoTasaIVA, 2);
        EXPECT_EQ(g.text(1, RenColPrecioPedido), "110.50");
        ASSERT_EQ(f->FSPRPercepciones.maxRows(), 2);
        EXPECT_EQ(f->FSPRPercepciones.text(2, PercColDescripcion), "Santa Fe NO EXISTENTE ");
        EXPECT_EQ(f->FSPRPercepciones.text(2, PercColImporte), "3.50");
    }
}

// A stored invoice in mode "C": its caption, no save, the focus on "&Cancelar", its totals with the
// subtotal as the rest, its CUIT in its mask, its lines and its applications.
TEST_P(VentasFacturacion, AStoredInvoiceInView) {
    facturaGuardada("DA", "FV", 7, 1);
    admin->execute(
        "UPDATE FACTURAVENTACABEZA SET FVE_IMPORTEIVA = 21, FVE_IMPORTEPERIVA = 3, FVE_IMPORTETOTAL = 124, "
        "FVE_CODIGOIDENTIFICACIONMAE = 80, FVE_DNICUITMAE = '2012345678', FVE_SITUACIONIVAMAE = 1, "
        "FVE_CODIGOAGP = 1, "
        "FVE_MONEDA = 1, FVE_CAMBIO = 1");
    admin->execute(
        "UPDATE FACTURAVENTARENGLON SET RVE_RUBRO = 'AG', RVE_SUBRUBRO = 'AG', RVE_ARTICULO = 1, "
        "RVE_CANTIDAD = 2, RVE_PRECIOVENTA = 50");
    clave("C", "DA", "FV", 7, 100);
    s().GLO_LetraComprobante = "A";
    abrir({{"PrimeraActivacion", Value(true)}}, [&](F& f) {
        EXPECT_EQ(f.caption(), "Consulta de Comprobante");
        EXPECT_FALSE(f.SCMDGrabar.enabled());
        EXPECT_EQ(f.activeControl(), &f.SCMDSalir);
        EXPECT_EQ(f.FPDSTotal.text(), "124.00");
        EXPECT_EQ(f.FPDSSubtotal.text(), "100.00");
        EXPECT_EQ(f.FMSKDnicuit.text(), "02-01234567-8");
        EXPECT_EQ(f.FTXTComprobante.text(), "Comprobante DA");
        EXPECT_EQ(f.FTXTCondicionIVA.text(), "Responsable Inscripto");
        EXPECT_EQ(f.MDBCAgrupacion.text(), "General");
        ASSERT_EQ(f.FSPRFacturaRenglon.maxRows(), 1);
        EXPECT_EQ(f.FSPRFacturaRenglon.text(1, RenColDescripcion), "(AG-000001) ");
        EXPECT_DOUBLE_EQ(std::atof(f.FSPRFacturaRenglon.value(1, RenColImporte).c_str()), 100);
    });
}

// A read that finds nothing shows its message, disables the save and the load goes on; a key with an
// apostrophe loads as any other.
TEST_P(VentasFacturacion, AFailedReadGoesOnAndAnApostropheLoads) {
    codigoVenta("DA", "F'V", 1, "D");
    facturaGuardada("DA", "F'V", 8, 1, false);
    clave("C", "DA", "F'V", 8, 100);
    s().GLO_LetraComprobante = "A";
    host_.expectMessage(ui::MsgIcon::Critical, "No se Pueden Leer los Renglones del Movimiento seleccionado",
                        ui::MsgResult::OK, "Advertencia");
    abrir({{"PrimeraActivacion", Value(true)}}, [&](F& f) {
        EXPECT_FALSE(f.SCMDGrabar.enabled());
        EXPECT_EQ(f.FTXTCodigoComprobante.text(), "F'V");
        EXPECT_EQ(f.FTXTNombre.text(), "Cuenta 100");  // read after the failed one
        EXPECT_EQ(f.MDBCAgrupacion.text(), "General");
    });
}

// The applications of a stored voucher: "FN" lists every row of the voucher whatever account it names,
// any other code the account's own only.
TEST_P(VentasFacturacion, TheApplicationsOfAStoredVoucher) {
    codigoVenta("DA", "FN", 1, "D");
    for (const char* codigo : {"FN", "FV"}) {
        SCOPED_TRACE(codigo);
        admin->execute("DELETE FROM FACTURAVENTACABEZA");
        admin->execute("DELETE FROM FACTURAVENTARENGLON");
        admin->execute("DELETE FROM APLIFACVTAREMITO");
        admin->execute("DELETE FROM IETCOMPROBSUC");
        facturaGuardada("DA", codigo, 9, 1);
        int identificacion = 0;
        for (int cuenta : {100, 200})
            prueba::fila(*admin, "APLIFACVTAREMITO",
                         {{"ARF_FACTURATIPO", Value("DA")},
                          {"ARF_FACTURACODIGO", Value(codigo)},
                          {"ARF_FACTURALETRA", Value("A")},
                          {"ARF_FACTURASUCURSAL", Value(i16(1))},
                          {"ARF_FACTURANUMERO", Value(9)},
                          {"ARF_FACTURAFECHA", Value(kFecha)},
                          {"ARF_CODIGOUEN", Value(i16(1))},
                          {"ARF_CODIGOMAE", Value(cuenta)},
                          {"ARF_PEDIDOCODIGO", Value("NV")},
                          {"ARF_FACTURACANTIDAD", Value(4.0)},
                          {"ARF_IDENTIFICACION", Value(++identificacion)}});
        clave("C", "DA", codigo, 9, 100);
        s().GLO_LetraComprobante = "A";
        abrir({{"PrimeraActivacion", Value(true)}}, [&](F& f) {
            EXPECT_EQ(f.FSPRFacturaAplicacion.maxRows(), std::string(codigo) == "FN" ? 2 : 1);
            EXPECT_DOUBLE_EQ(std::atof(f.FSPRFacturaAplicacion.text(1, AplColCantidad).c_str()), 4);
        });
    }
}

// Remito RA RP A `sucursal`-8 of account 1-100, an exit ("S"), with one line, its application row and
// the inputs weighing 2-345 (operation "S") that names it.
void remitoConPesada(db::Connection& admin, std::int16_t sucursal = 1) {
    prueba::fila(admin, "REMITOSCABEZA",
                 {{"CRE_ENTRADASALIDA", Value("S")},
                  {"CRE_TIPOCOMPROBANTE", Value("RA")},
                  {"CRE_CODIGOCOMPROBANTE", Value("RP")},
                  {"CRE_LETRACOMPROBANTE", Value("A")},
                  {"CRE_SUCURSALCOMPROBANTE", Value(sucursal)},
                  {"CRE_NUMEROCOMPROBANTE", Value(8)},
                  {"CRE_FECHA", Value(kFecha)},
                  {"CRE_CODIGOUENCTA", Value(i16(1))},
                  {"CRE_CODIGOMAE", Value(100)},
                  {"CRE_BRUTO", Value(30000)},
                  {"CRE_TARA", Value(10000)},
                  {"CRE_NETO", Value(20000)}});
    prueba::fila(admin, "REMITOSRENGLON",
                 {{"RRE_ENTRADASALIDA", Value("S")},
                  {"RRE_TIPOCOMPROBANTE", Value("RA")},
                  {"RRE_CODIGOCOMPROBANTE", Value("RP")},
                  {"RRE_LETRACOMPROBANTE", Value("A")},
                  {"RRE_SUCURSALCOMPROBANTE", Value(sucursal)},
                  {"RRE_NUMEROCOMPROBANTE", Value(8)},
                  {"RRE_FECHA", Value(kFecha)},
                  {"RRE_CODIGOUENCTA", Value(i16(1))},
                  {"RRE_CODIGOMAE", Value(100)},
                  {"RRE_RENGLON", Value(i16(1))},
                  {"RRE_CANTIDAD", Value(20000.0)}});
    prueba::fila(admin, "APLIFACVTAREMITO",
                 {{"ARF_REMITOTIPO", Value("RA")},
                  {"ARF_REMITOCODIGO", Value("RP")},
                  {"ARF_REMITOLETRA", Value("A")},
                  {"ARF_REMITOSUCURSAL", Value(sucursal)},
                  {"ARF_REMITONUMERO", Value(8)},
                  {"ARF_REMITOFECHA", Value(kFecha)},
                  {"ARF_CODIGOUEN", Value(i16(1))},
                  {"ARF_CODIGOMAE", Value(100)},
                  {"ARF_REMITOCANTIDAD", Value(20000.0)},
                  {"ARF_IDENTIFICACION", Value(1)},
                  {"TRA_IDENTIFICACION", Value(1)}});
    prueba::fila(admin, "PESADAS",
                 {{"PES_TIPOPESADA", Value("I")},
                  {"PES_OPERACION", Value("S")},
                  {"PES_UENPESADA", Value(i16(2))},
                  {"PES_PESADA", Value(345)},
                  {"PES_TIPOREMITO", Value("RA")},
                  {"PES_CODIGOREMITO", Value("RP")},
                  {"PES_LETRAREMITO", Value("A")},
                  {"PES_SUCURSALREMITO", Value(sucursal)},
                  {"PES_NUMEROREMITO", Value(8)}});
}

// A stored remito whose weighing exists shows it, and marks the remito as issued from weighings.
TEST_P(VentasFacturacion, AStoredRemitoWithItsWeighing) {
    remitoConPesada(*admin);
    clave("C", "RA", "RP", 8, 100);
    s().GLO_LetraComprobante = "A";
    abrir({{"PrimeraActivacion", Value(true)}}, [&](F& f) {
        EXPECT_EQ(f.FTXTPesada.text(), "2-345");
        EXPECT_TRUE(f.FTXTPesada.visible());
        EXPECT_TRUE(f.RemitirDesdePesadas);
        EXPECT_EQ(f.NumeroPesada, 345);
        EXPECT_TRUE(f.Stabsolapas.tabVisible(2));
        EXPECT_EQ(f.FPLINeto.text(), "20000");
        EXPECT_EQ(f.Stabsolapas.tabCaption(0), "Remisión");
        EXPECT_TRUE(f.MLBLPesada.visible());
    });
}

// A stored remito opened for deletion unhooks the weighing that names it, whichever weighing the
// session's last remito left in its weighing key: weighing 1-700 stays linked to its own remito 9 and
// keeps its freight voucher, 2-345 lets go of remito 4-8, and the remito goes.
TEST_P(VentasFacturacion, ADeletedRemitoUnhooksTheWeighingThatNamesIt) {
    remitoConPesada(*admin, 4);
    prueba::fila(*admin, "PESADAS",
                 {{"PES_TIPOPESADA", Value("I")},
                  {"PES_OPERACION", Value("E")},
                  {"PES_UENPESADA", Value(i16(1))},
                  {"PES_PESADA", Value(700)},
                  {"PES_FLETE", Value(i16(1))},
                  {"PES_TIPOREMITO", Value("RA")},
                  {"PES_CODIGOREMITO", Value("RP")},
                  {"PES_LETRAREMITO", Value("A")},
                  {"PES_SUCURSALREMITO", Value(i16(1))},
                  {"PES_NUMEROREMITO", Value(9)}});
    prueba::fila(*admin, "VALEFLETE",
                 {{"VAF_ENTRADASALIDA", Value("E")},
                  {"VAF_CODIGOUENVALE", Value(i16(1))},
                  {"VAF_NUMEROVALE", Value(31)},
                  {"VAF_TIPOVALE", Value("I")},
                  {"VAF_UENROMANEO", Value(i16(1))},
                  {"VAF_ROMANEO", Value(700)}});
    s().GLO_TipoPesada = "I";
    s().GLO_OperacionPesada = "E";
    s().GLO_UenPesada = 1;
    s().GLO_Pesada = 700;
    s().GLO_EntradaSalidaRemito = "S";
    clave("B", "RA", "RP", 8, 100);
    s().GLO_LetraComprobante = "A";
    s().GLO_SucursalComprobante = 4;
    vouchers::sales_invoicing::FacturaVentaAGrabar r;
    abrir({{"PrimeraActivacion", Value(true)}}, [&](F& f) {
        EXPECT_TRUE(f.SCMDGrabar.enabled());
        r = f.ArmarFacturaVentaAGrabar();
    });
    EXPECT_TRUE(r.remitirDesdePesadas);
    EXPECT_EQ(r.pesada.tipo + r.pesada.operacion, "IS");
    EXPECT_EQ(r.pesada.uen, 2);
    EXPECT_EQ(r.pesada.pesada, 345);
    vouchers::sales_invoicing::NumerosFacturaVenta n;
    ASSERT_TRUE(vouchers::sales_invoicing::GrabarFacturaVenta(s(), r, n));
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM REMITOSCABEZA").toInt32(), 0);
    EXPECT_TRUE(admin->scalar("SELECT PES_NUMEROREMITO FROM PESADAS WHERE PES_PESADA = 345").isNull());
    EXPECT_EQ(admin->scalar("SELECT PES_NUMEROREMITO FROM PESADAS WHERE PES_PESADA = 700").toInt32Or(0), 9);
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM VALEFLETE").toInt32(), 1);
}

// A remito issued from no weighing opens for deletion whole all the same: the save stays enabled, the
// weighing's box hidden, and its deletion unhooks no weighing.
TEST_P(VentasFacturacion, ARemitoFromNoWeighingOpensForDeletion) {
    remitoConPesada(*admin);
    admin->execute("DELETE FROM PESADAS");
    clave("B", "RA", "RP", 8, 100);
    s().GLO_LetraComprobante = "A";
    abrir({{"PrimeraActivacion", Value(true)}}, [&](F& f) {
        EXPECT_TRUE(f.SCMDGrabar.enabled());
        EXPECT_FALSE(f.FTXTPesada.visible());
        EXPECT_FALSE(f.ArmarFacturaVentaAGrabar().remitirDesdePesadas);
    });
}

}  // namespace

// A form entering a voucher for account 1-100, its formulas built for VAT apart or contained, with
// one line per entry {quantity, order price, VAT rate, VAT perception rate}.
std::unique_ptr<F> formularioRenglones(data::Session& s, db::Connection& admin, bool discrimina,
                                       const std::vector<std::array<const char*, 4>>& lineas) {
    auto f = std::make_unique<F>(s);
    f->LOC_Modo = "A";
    f->DiscriminaIVA = discrimina;
    f->RsCuenta = admin.query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGO = 100");
    f->InicializarFormulas();
    ui::Grid& g = f->FSPRFacturaRenglon;
    g.setMaxRows(static_cast<int>(lineas.size()));
    int fila = 0;
    for (const auto& l : lineas) {
        ++fila;
        g.setText(fila, RenColPedido, "P" + std::to_string(fila));
        g.setText(fila, RenColCantidad, l[0]);
        g.setText(fila, RenColPrecioPedido, l[1]);
        g.setText(fila, RenColCambioPedido, "1");
        g.setText(fila, RenColTasaIva, l[2]);
        g.setText(fila, RenColTasaPercepcionIva, l[3]);
        g.setText(fila, RenColImputacion, "4.01.01.01.01");
    }
    f->AsignarFormulasRenglon(0);
    return f;
}

// The totals from the cells: VAT contained in the price, the rate table in the order the rates
// occur, the VAT perception under its minimum, typed totals and the two roundings of a half cent.
TEST_P(VentasFacturacion, TheTotals) {
    s().GLO_ClaseMovimiento = 1;
    {
        SCOPED_TRACE("iva incluido");
        auto f = formularioRenglones(s(), *admin, false, {{"1", "121", "21", "0"}});
        f->FPDSIVA.setText("9.99");
        f->CalcularTotales();
        EXPECT_EQ(f->FSPRFacturaRenglon.value(1, RenColIva), "21");
        EXPECT_DOUBLE_EQ(f->TotalIva, 21);
        ASSERT_EQ(f->CantidadAlicuotasIva(), 1);
        EXPECT_DOUBLE_EQ(f->TablaAlicuotasIva[0].Neto.toDouble(), 100);
        EXPECT_EQ(f->FPDSSubtotal.text(), "121.00");
        EXPECT_EQ(f->FPDSIVA.text(), "9.99");
        EXPECT_EQ(f->FPDSTotal.text(), "130.99");
    }
    {
        SCOPED_TRACE("dos tasas");
        auto f = formularioRenglones(
            s(), *admin, true, {{"1", "100", "21", "0"}, {"1", "100", "10.5", "0"}, {"2", "50", "21", "0"}});
        f->CalcularTotales();
        ASSERT_EQ(f->CantidadAlicuotasIva(), 2);
        EXPECT_DOUBLE_EQ(f->TablaAlicuotasIva[0].Tasa, 21);
        EXPECT_DOUBLE_EQ(f->TablaAlicuotasIva[0].Neto.toDouble(), 200);
        EXPECT_DOUBLE_EQ(f->TablaAlicuotasIva[0].Iva.toDouble(), 42);
        EXPECT_DOUBLE_EQ(f->TablaAlicuotasIva[1].Iva.toDouble(), 10.5);
        EXPECT_EQ(f->FPDSIVA.text(), "52.50");
        EXPECT_EQ(f->FPDSTotal.text(), "352.50");
    }
    {
        SCOPED_TRACE("percepcion bajo el minimo");
        auto f = formularioRenglones(s(), *admin, true, {{"1", "100", "21", "3"}});
        f->MinimoPercepcionIVA = 100;
        f->CalcularTotales();
        EXPECT_EQ(f->FSPRFacturaRenglon.value(1, RenColPercepcionIva), "3");
        EXPECT_EQ(f->FPDSPercIVa.text(), "0.00");
        EXPECT_DOUBLE_EQ(f->BasePercepcionIva, 0);
        f->MinimoPercepcionIVA = 1;
        f->CalcularTotales();
        EXPECT_EQ(f->FPDSPercIVa.text(), "3.00");
        EXPECT_DOUBLE_EQ(f->BasePercepcionIva, 100);
    }
    {
        SCOPED_TRACE("totales tipeados");
        auto f = formularioRenglones(s(), *admin, true, {});
        f->RecalculoHabilitado = true;
        f->FPDSSubtotal.setText("100.01");
        f->FPDSIVA.setText("21.00");
        EXPECT_EQ(f->FPDSTotal.text(), "121.01");
        f->FPDSImpuestosInternos.setText("0.10");
        EXPECT_EQ(f->FPDSTotal.text(), "121.11");
    }
    {
        SCOPED_TRACE("medio centavo");
        // The cell formula sends 0.125 away from zero; the totals round the VAT 0.165 to even.
        auto f = formularioRenglones(s(), *admin, true, {{"1", "0.125", "0", "0"}});
        ui::Grid& g = f->FSPRFacturaRenglon;
        g.setFormula(1, RenColIva, "");
        g.setText(1, RenColIva, "0.165");
        f->CalcularTotales();
        EXPECT_EQ(g.value(1, RenColImporte), "0.13");
        EXPECT_DOUBLE_EQ(f->TotalIva, 0.16);
    }
    {
        SCOPED_TRACE("remito");
        s().GLO_ClaseMovimiento = 9;
        auto f = formularioRenglones(s(), *admin, true, {{"1", "100", "21", "0"}});
        f->FPDSSubtotal.setText("5.00");
        f->CalcularTotales();
        EXPECT_EQ(f->FPDSSubtotal.text(), "5.00");
        s().GLO_ClaseMovimiento = 1;
    }
}

// The line check's fault letters with their messages, a remito's warehouse, and the cost of a
// cost-entry voucher.
TEST_P(VentasFacturacion, TheLineChecks) {
    s().GLO_ClaseMovimiento = 1;
    s().GLO_CodigoComprobante = "FV";
    struct Caso {
        const char* nombre;
        std::vector<std::array<const char*, 4>> lineas;
        std::function<void(ui::Grid&)> cambio;
        const char* codigo;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"correcto", {{"1", "10", "21", "0"}}, nullptr, "", nullptr},
        {"sin precio", {{"1", "0", "21", "0"}}, nullptr, "P", "Falta Ingresar Precio Unitario"},
        {"cantidad", {{"0", "10", "21", "0"}}, nullptr, "C", "Valor Cantidad Invalido"},
        {"sin imputacion",
         {{"1", "10", "21", "0"}},
         [](ui::Grid& g) { g.setText(1, RenColImputacion, ""); },
         "B",
         "Falta Ingresar Imputación Contable"},
        {"importe cero",
         {{"1", "0.001", "21", "0"}},
         nullptr,
         "T",
         "Importe Total del renglon no puede ser 0"},
        {"sin item",
         {{"1", "10", "21", "0"}},
         [](ui::Grid& g) { g.setLock(ui::Block::cell(1, RenColPrecio), true); },
         "I",
         "Falta Ingresar Item correspondiente al Concepto de Facturación"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = formularioRenglones(s(), *admin, true, c.lineas);
        if (c.cambio) c.cambio(f->FSPRFacturaRenglon);
        std::string codigo;
        EXPECT_EQ(f->Correcto_FSPRFacturaRenglon(codigo), c.mensaje == nullptr);
        EXPECT_EQ(codigo, c.codigo);
        if (c.mensaje)
            host_.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Atención");
        EXPECT_EQ(f->ValidarRenglonesFactura(), c.mensaje != nullptr);
    }
    {
        SCOPED_TRACE("costo erroneo");
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value("AG")},
                      {"ART_SUBRUBRO", Value("AG")},
                      {"ART_ARTICULO", Value(9)},
                      {"ART_DESCRIPCION", Value("SIN COSTO")},
                      {"ART_MONEDA", Value(i16(1))}});
        auto f = formularioRenglones(s(), *admin, true, {{"1", "10", "21", "0"}});
        f->FSPRFacturaRenglon.setText(1, RenColRubro, "AG");
        f->FSPRFacturaRenglon.setText(1, RenColArticulo, "9");
        f->CuentaContableComprobante = "ORDEN";
        host_.expectMessage("Costo Erroneo en Nota de Venta ", ui::MsgResult::OK, "Atención");
        EXPECT_TRUE(f->ValidarRenglonesFactura());
        admin->execute("UPDATE ARTICULOS SET ART_PRECIOCOMPRA = 4 WHERE ART_ARTICULO = 9");
        EXPECT_FALSE(f->ValidarRenglonesFactura());
    }
    {
        SCOPED_TRACE("deposito del remito");
        s().GLO_ClaseMovimiento = 9;
        for (const auto& [deposito, uen] : {std::pair{3, 1}, {4, 2}})
            prueba::fila(*admin, "DEPOSITOS",
                         {{"DEP_DEPOSITO", Value(i16(deposito))},
                          {"DEP_UEN", Value(i16(uen))},
                          {"DEP_DESCRIPCION", Value("DEPOSITO " + std::to_string(deposito))}});
        int elegido = 3, abierta = 0;
        prueba::AperturaSustituta ayuda("MFRMGrillaDepositos", [&](forms::Apertura&) {
            ++abierta;
            EXPECT_EQ(s().GLO_Modo, "S");
            s().GLO_DepositoElegido = static_cast<std::int16_t>(elegido);
        });
        auto f = formularioRenglones(s(), *admin, true, {{"1", "0", "0", "0"}});
        ui::Grid& g = f->FSPRFacturaRenglon;
        g.setFormula(1, RenColPrecio, "");
        g.setText(1, RenColPrecio, "3");
        std::string codigo;
        EXPECT_TRUE(f->Correcto_FSPRFacturaRenglon(codigo));
        EXPECT_EQ(abierta, 0);
        g.setText(1, RenColPrecio, "4");  // another UEN's
        EXPECT_TRUE(f->Correcto_FSPRFacturaRenglon(codigo));
        EXPECT_EQ(abierta, 1);
        EXPECT_EQ(g.value(1, RenColPrecio), "3");
        g.setText(1, RenColPrecio, "8");  // none; nothing chosen either
        elegido = 0;
        EXPECT_FALSE(f->Correcto_FSPRFacturaRenglon(codigo));
        EXPECT_EQ(codigo, "D");
        s().GLO_ClaseMovimiento = 1;
    }
}

// The keys: Supr on the only line of an order voucher deletes nothing but recomputes; a deleted
// line takes all its application rows; F8 in the group or article column does nothing.
TEST_P(VentasFacturacion, TheLineKeys) {
    s().GLO_ClaseMovimiento = 1;
    {
        SCOPED_TRACE("unico renglon");
        auto f = formularioRenglones(s(), *admin, true, {{"1", "10", "21", "0"}});
        f->FSPRFacturaRenglon.setActiveCell(1, RenColCantidad);
        int tecla = ui::keys::Delete;
        f->FSPRFacturaRenglon_KeyDown(tecla);
        EXPECT_EQ(f->FSPRFacturaRenglon.maxRows(), 1);
        EXPECT_EQ(f->FPDSTotal.text(), "12.10");
    }
    {
        SCOPED_TRACE("aplicaciones del renglon");
        auto f = formularioRenglones(s(), *admin, true, {{"1", "10", "21", "0"}, {"1", "20", "21", "0"}});
        ui::Grid& a = f->FSPRFacturaAplicacion;
        a.setMaxRows(4);
        for (int fila = 1; fila <= 4; ++fila) a.setText(fila, AplColPedido, fila == 2 ? "P2" : "P1");
        a.setText(4, AplColPedido, "P1");
        f->FSPRFacturaRenglon.setActiveCell(1, RenColCantidad);
        int tecla = ui::keys::Delete;
        f->FSPRFacturaRenglon_KeyDown(tecla);
        ASSERT_EQ(f->FSPRFacturaRenglon.maxRows(), 1);
        EXPECT_EQ(f->FSPRFacturaRenglon.text(1, RenColPedido), "P2");
        ASSERT_EQ(a.maxRows(), 1);
        EXPECT_EQ(a.text(1, AplColPedido), "P2");
        EXPECT_EQ(f->FPDSTotal.text(), "24.20");
    }
    {
        SCOPED_TRACE("F8");
        int abierta = 0;
        prueba::AperturaSustituta stock("MFRMExistenciasXDeposito", [&](forms::Apertura& a) {
            ++abierta;
            EXPECT_EQ(a.propiedad("RUBRO").toText(), "AG");
        });
        auto f = formularioRenglones(s(), *admin, true, {{"1", "10", "21", "0"}});
        f->FSPRFacturaRenglon.setText(1, RenColRubro, "AG");
        for (int col : {RenColRubro, RenColArticulo, RenColCantidad}) {
            f->FSPRFacturaRenglon.setActiveCell(1, col);
            int tecla = ui::keys::F8;
            f->FSPRFacturaRenglon_KeyDown(tecla);
        }
        EXPECT_EQ(abierta, 1);
    }
}

// The account typed in a line: a cash desk's and a current account's are refused with their
// message, a missing one opens the chart lookup, a sales account passes.
TEST_P(VentasFacturacion, TheLineAccountCell) {
    admin->execute(
        "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, PAR_CTB_DIGITOSNIVEL2 = "
        "2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 2");
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    const char* caja = "00001000010000200003000040000000000";    // 1.01.02.03.04
    const char* ctaCte = "00001000010000200003000050000000000";  // 1.01.02.03.05
    const char* ventas = "00004000010000100001000010000000000";  // 4.01.01.01.01
    for (const char* c : {caja, ctaCte, ventas})
        prueba::fila(*admin, "IECTBPLANCUENTAS",
                     {{"CTA_CODIGOCUENTA", Value(c)}, {"CTA_DENOMINACION", Value("X")}});
    prueba::fila(*admin, "IECAJASCTAS",
                 {{"CAC_SUCURSAL", Value(i16(1))},
                  {"CAC_CAJA", Value(1)},
                  {"CAC_MONEDA", Value(i16(1))},
                  {"CAC_CLAVE", Value("CAJA_EFECTIVO")},
                  {"CAC_CUENTAFISICA", Value(caja)}});
    admin->execute("UPDATE AGRUPACIONES SET AGP_IMPUTACION = ? WHERE AGP_CODIGO = 1", {Value(ctaCte)});
    s().GLO_ClaseMovimiento = 1;
    auto f = formularioRenglones(s(), *admin, true, {{"1", "10", "21", "0"}});
    f->ControlCeldaActivo = true;
    ui::Grid& g = f->FSPRFacturaRenglon;
    const auto dejar = [&](const char* cuenta) {
        g.setText(1, RenColImputacion, cuenta);
        bool cancel = false;
        f->FSPRFacturaRenglon_LeaveCell(RenColImputacion, 1, RenColImputacion + 1, 1, cancel);
        EXPECT_TRUE(f->ControlCeldaActivo);
        return cancel;
    };
    host_.expectMessage("La Cuenta ingresada es una Cuenta Caja", ui::MsgResult::OK, "Atención");
    EXPECT_TRUE(dejar("1.01.02.03.04"));
    host_.expectMessage("La Cuenta ingresada es una Cuenta de Cta. Cte.", ui::MsgResult::OK, "Atención");
    EXPECT_TRUE(dejar("1.01.02.03.05"));
    EXPECT_FALSE(dejar("4.01.01.01.01"));
    int abierta = 0;
    prueba::AperturaSustituta ayuda("MFRMAyuPlanCuentas", [&](forms::Apertura& a) {
        ++abierta;
        EXPECT_TRUE(a.propiedad("ImputCaja").toBoolOr(false));
        a.resultado["selfila"] = Value(1);
        a.resultado["CTA_CODIGOCUENTA"] = Value(ventas);
    });
    EXPECT_FALSE(dejar("9.99.99.99.99"));
    EXPECT_EQ(abierta, 1);
    EXPECT_EQ(g.text(1, RenColImputacion), "4.01.01.01.01");
    // A classification that cannot read refuses the account after its box.
    s().conexion.reset();
    host_.expectMessage("", ui::MsgResult::OK);
    EXPECT_TRUE(dejar("4.01.01.01.01"));
}

// The applications: a group's rows add up into its line, a row deleted leaves the rest, the last
// row of a group takes its line; a pending quantity bounds the quantity with its sign.
TEST_P(VentasFacturacion, TheApplicationRows) {
    s().GLO_ClaseMovimiento = 1;
    s().GLO_CodigoComprobante = "FV";
    auto f = formularioRenglones(s(), *admin, true, {{"0", "10", "21", "0"}, {"0", "5", "21", "0"}});
    ui::Grid& a = f->FSPRFacturaAplicacion;
    a.setMaxRows(3);
    for (const auto& [fila, clave, cantidad] : {std::tuple{1, "P1", "3"}, {2, "P1", "4"}, {3, "P2", "2"}}) {
        a.setText(fila, AplColPedido, clave);
        a.setText(fila, AplColPendiente, cantidad);
        a.setText(fila, AplColCantidad, cantidad);
    }
    const auto acumular = [&] {
        f->AcumularAplicaciones(RenColPedido, RenColPendiente, RenColCantidad, AplColPedido, AplColPendiente,
                                AplColCantidad);
    };
    acumular();
    ui::Grid& g = f->FSPRFacturaRenglon;
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_DOUBLE_EQ(std::atof(g.value(1, RenColCantidad).c_str()), 7);
    EXPECT_EQ(g.value(1, RenColImporte), "70");
    f->requestFocus(a);
    const auto suprimir = [&](int fila) {
        a.setActiveCell(fila, AplColCantidad);
        int tecla = ui::keys::Delete;
        f->FSPRFacturaAplicacion_KeyDown(tecla);
    };
    suprimir(1);
    EXPECT_DOUBLE_EQ(std::atof(g.value(1, RenColCantidad).c_str()), 4);
    EXPECT_EQ(f->FPDSSubtotal.text(), "50.00");
    suprimir(2);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, RenColPedido), "P1");
    // -10 pending: -10 and -1 pass, 0, 1 and -11 do not, and saving goes off.
    a.setText(1, AplColPendiente, "-10");
    f->ControlCeldaActivo = true;
    for (const auto& [cantidad, acepta] :
         {std::pair{"-10", true}, {"-1", true}, {"0", false}, {"1", false}, {"-11", false}}) {
        SCOPED_TRACE(cantidad);
        f->SCMDGrabar.setEnabled(true);
        a.setText(1, AplColCantidad, cantidad);
        if (!acepta)
            host_.expectMessage(
                "Cantidad a Facturar debe ser Mayor que 0 y Menor o Igual a Pendiente de Facturar",
                ui::MsgResult::OK, "Atención");
        bool cancel = false;
        f->FSPRFacturaAplicacion_LeaveCell(AplColCantidad, 1, AplColUnidad, 1, cancel);
        EXPECT_EQ(cancel, !acepta);
        EXPECT_EQ(f->SCMDGrabar.enabled(), acepta);
    }
}

// The perception rows: one row is Buenos Aires whatever its key, a credit note without "Anula Total"
// rates 0, a base equal to the minimum perceives nothing, an alternative rate valid to the voucher
// date is no longer used, and the company may put the internal taxes into the base.
TEST_P(VentasFacturacion, ThePerceptionRows) {
    for (const auto& [impuesto, porcentaje, minimo] : {std::tuple{2, 3.0, 100.0}, {13, 2.0, 0.0}})
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(impuesto))},
                      {"ITO_CODIGO", Value(i16(1))},
                      {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(porcentaje))},
                      {"ITO_MONTO", Value(db::Currency::fromDouble(minimo))}});
    admin->execute(
        "UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIIBB3895 = 1, MAE_CODIGOPERCIIBBCABA = 1, "
        "MAE_PORCPERCIIBB3895ALT = 9, MAE_VENCEPERCIIBB3895ALT = ? WHERE MAE_CODIGO = 100",
        {Value(kFecha)});
    const auto modelo = [&](int secuencia, const char* clave, const char* descripcion) {
        prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                     {{"CTM_SUCURSAL", Value(i16(1))},
                      {"CTM_CODIGO", Value("FAV")},
                      {"CTM_COLUMNA", Value("H")},
                      {"CTM_NROSECUENCIA", Value(i16(secuencia))},
                      {"CTM_CLAVELOGICA", Value(clave)},
                      {"CTM_DESCRIPCION", Value(descripcion)}});
    };
    modelo(5, "IB_PERCEPCION_013_0000_C1000", "");
    s().GLO_DocContable = "FAV";
    s().GLO_ClaseMovimiento = 1;
    const auto tasa = [](F& f, int fila) {
        return std::atof(f.FSPRPercepciones.value(fila, PercColTasa).c_str());
    };
    {
        SCOPED_TRACE("una fila");
        auto f = formularioRenglones(s(), *admin, true, {{"1", "200", "21", "0"}});
        f->FPDTFecha.setText(kFecha.ddmmyyyy());
        f->CargarPercepciones();
        ASSERT_EQ(f->FSPRPercepciones.maxRows(), 1);
        EXPECT_EQ(f->FSPRPercepciones.text(1, PercColDescripcion), "Buenos Aires");
        EXPECT_TRUE(f->SCMDPercIIBB.enabled());
        f->CalcularAlicuotasPercepciones();
        EXPECT_DOUBLE_EQ(tasa(*f, 1), 3);  // the alternative rate ends on the voucher date
        EXPECT_EQ(f->FSPRPercepciones.value(1, PercColBase), "200");
        EXPECT_EQ(f->FPDSPercIIBB.text(), "6.00");
        f->FSPRFacturaRenglon.setText(1, RenColPrecioPedido, "100");  // base 100 = minimum
        f->CalcularTotales();
        EXPECT_EQ(f->FPDSPercIIBB.text(), "0.00");
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_VENCEPERCIIBB3895ALT = ? WHERE MAE_CODIGO = 100",
                       {Value(db::DateTime::date(2024, 3, 6))});
        f->RsCuenta = admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGO = 100");
        f->CalcularAlicuotasPercepciones();
        EXPECT_DOUBLE_EQ(tasa(*f, 1), 9);
    }
    modelo(6, "IB_PERCEPCION_002_0000_B1900", "Buenos Aires");
    {
        SCOPED_TRACE("nota de credito");
        s().GLO_ClaseMovimiento = 2;
        auto f = formularioRenglones(s(), *admin, true, {{"1", "200", "21", "0"}});
        f->FPDTFecha.setText(kFecha.ddmmyyyy());
        f->CargarPercepciones();
        ASSERT_EQ(f->FSPRPercepciones.maxRows(), 2);
        f->CalcularAlicuotasPercepciones();
        EXPECT_DOUBLE_EQ(tasa(*f, 1), 0);
        EXPECT_DOUBLE_EQ(tasa(*f, 2), 0);
        f->SCHKAnulacion.setValue(true);
        f->CalcularAlicuotasPercepciones();
        EXPECT_DOUBLE_EQ(tasa(*f, 1), 2);  // the City (blank description first)
        EXPECT_DOUBLE_EQ(tasa(*f, 2), 9);  // Buenos Aires, its alternative rate still valid
        s().GLO_ClaseMovimiento = 1;
    }
    {
        SCOPED_TRACE("impuestos internos");
        admin->execute("INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_PIBRIMPINT) VALUES ('Acopios', 1)");
        s().GLO_EmpresaIE = admin->query("SELECT * FROM IEEMPRESA");
        auto f = formularioRenglones(s(), *admin, true, {{"2", "100", "21", "0"}});
        f->FSPRFacturaRenglon.setText(1, RenColImpuestoInterno, "5");
        f->FPDTFecha.setText(kFecha.ddmmyyyy());
        f->CargarPercepciones();
        f->CalcularAlicuotasPercepciones();
        EXPECT_DOUBLE_EQ(f->BasePercepcionIIBB, 210);
        EXPECT_EQ(f->FPDSImpuestosInternos.text(), "10.00");
    }
    {
        SCOPED_TRACE("situacion 4");  // the additional rate; none on the tax row rates 0
        admin->execute("UPDATE IMPUESTOS SET ITO_TASAADICIONAL = 1.5 WHERE ITO_CODIGOIMPUESTO = 2");
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 4, MAE_VENCEPERCIIBB3895ALT = NULL WHERE "
            "MAE_CODIGO = 100");
        auto f = formularioRenglones(s(), *admin, true, {{"1", "200", "21", "0"}});
        f->FPDTFecha.setText(kFecha.ddmmyyyy());
        f->CargarPercepciones();
        f->CalcularAlicuotasPercepciones();
        EXPECT_DOUBLE_EQ(tasa(*f, 1), 0);  // the City
        EXPECT_DOUBLE_EQ(tasa(*f, 2), 1.5);
    }
}

// A stored invoice's perceptions on its model's rows: Buenos Aires ("B3895") on its row with the
// minimum its register line kept, the City ("B939"), which the model lacks, on a row of its own with
// the minimum of the customer's tax row, a model row the voucher did not perceive at 0; the base in
// pesos at the voucher's rate (a rate of 0 taken as 1).
TEST_P(VentasFacturacion, AStoredInvoicesPerceptions) {
    facturaGuardada("DA", "FV", 7, 1);
    for (const auto& [impuesto, minimo] : {std::pair{2, 100.0}, {13, 50.0}})
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(impuesto))},
                      {"ITO_CODIGO", Value(i16(1))},
                      {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(3))},
                      {"ITO_MONTO", Value(db::Currency::fromDouble(minimo))}});
    admin->execute(
        "UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIIBB3895 = 1, MAE_CODIGOPERCIIBBCABA = 1 WHERE MAE_CODIGO = "
        "100");
    for (const auto& [secuencia, clave, descripcion] :
         {std::tuple{5, "IB_PERCEPCION_002_0000_B1900", "Buenos Aires"},
          {6, "IB_PERCEPCION_901_0000_C2000", "Santa Fe"}})
        prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                     {{"CTM_SUCURSAL", Value(i16(1))},
                      {"CTM_CODIGO", Value("FAV")},
                      {"CTM_COLUMNA", Value("H")},
                      {"CTM_NROSECUENCIA", Value(i16(secuencia))},
                      {"CTM_CLAVELOGICA", Value(clave)},
                      {"CTM_DESCRIPCION", Value(descripcion)}});
    for (const auto& [codigo, total, tasa, base] :
         {std::tuple{"B3895", 6.0, 3.0, 100.0}, {"B939", 1.5, 1.5, 50.0}})
        prueba::fila(*admin, "IECTASCTESIM",
                     {{"DIM_CODIGOUEN", Value(i16(1))},
                      {"DIM_CODIGOMAE", Value(100)},
                      {"DIM_TIPOCONCTACTE", Value("DA")},
                      {"DIM_CONCEPTOCTACTE", Value("FV")},
                      {"DIM_LETRACBANTE", Value("A")},
                      {"DIM_PUNTOVENTACBANTE", Value(i16(1))},
                      {"DIM_NUMEROCBANTE", Value(7)},
                      {"DIM_FECHACBANTE", Value(kFecha)},
                      {"DIM_IMPUESTO", Value(i16(2))},
                      {"DIM_CODCOMCONIMPOSITIV", Value(codigo)},
                      {"DIM_TOTALIMPUESTO", Value(total)},
                      {"DIM_TASA", Value(tasa)},
                      {"DIM_BASEIMPONIBLE", Value(base)}});
    clave("C", "DA", "FV", 7, 100);
    s().GLO_LetraComprobante = "A";
    prueba::fila(*admin, "IETIPOSENTRETEN",
                 {{"PRR_CLAVEMOVIMIENTO", Value(business::ClaveMovimiento(business::ClaveDeSesion(s())))},
                  {"PRR_TIPCOMRETENCION", Value("CB")},
                  {"PRR_CODCOMRETENCION", Value("B3895")},
                  {"PRR_MINIMONOIMPONIBLE", Value(150.0)}});
    for (const auto& [cambio, provincia, ciudad] :
         {std::tuple{2.0, "200.00", "100.00"}, {0.0, "100.00", "50.00"}}) {
        SCOPED_TRACE(cambio);
        admin->execute("UPDATE FACTURAVENTACABEZA SET FVE_MONEDA = 2, FVE_CAMBIO = ?", {Value(cambio)});
        abrir({{"PrimeraActivacion", Value(true)}}, [&](F& f) {
            ui::Grid& p = f.FSPRPercepciones;
            ASSERT_EQ(p.maxRows(), 3);
            const std::vector<std::vector<std::string>> esperadas = {
                {"Buenos Aires", "6.00", "IB_PERCEPCION_002_0000_B1900", "3.00", provincia, "150.00"},
                {"Santa Fe", "0.00", "IB_PERCEPCION_901_0000_C2000", "0.00", "0.00", "0.00"},
                {"B939", "1.50", "", "1.50", ciudad, "50.00"}};
            for (int fila = 1; fila <= 3; ++fila) {
                std::vector<std::string> vista;
                for (int col = PercColDescripcion; col <= PercColMinimo; ++col)
                    vista.push_back(p.text(fila, col));
                EXPECT_EQ(vista, esperadas[static_cast<std::size_t>(fila - 1)]) << "fila " << fila;
            }
            EXPECT_TRUE(f.SCMDPercIIBB.enabled());
        });
    }
}

// "&Vencimientos": nothing opens for a TOTAL of 0; the applied vouchers reload after the period
// changed, the marks gone, and none marked is reported without refusing.
TEST_P(VentasFacturacion, TheDueDatesAndTheAppliedVouchers) {
    s().GLO_ClaseMovimiento = 1;
    {
        SCOPED_TRACE("total cero");
        int abierta = 0;
        prueba::AperturaSustituta editor("MFRMNovedadesVencimientos", [&](forms::Apertura&) { ++abierta; });
        auto f = formularioRenglones(s(), *admin, true, {});
        f->CalcularTotales();
        f->SCMDVencimientos_Click();
        EXPECT_EQ(abierta, 0);
        f = formularioRenglones(s(), *admin, true, {{"1", "100", "21", "0"}});
        f->CalcularTotales();
        f->SCMDVencimientos_Click();
        EXPECT_EQ(abierta, 1);
    }
    facturaGuardada("DA", "FV", 7, 1);
    auto f = formularioRenglones(s(), *admin, true, {});
    f->FPLICodigoUENCta.setText("1");
    f->FPLICodigoCuenta.setText("100");
    f->FPDTFechaDesde.setText("01/03/2024");
    f->FPDTFechaHasta.setText("31/03/2024");
    f->FSPRAplicacionComprobantes_GotFocus();
    ui::Grid& c = f->FSPRAplicacionComprobantes;
    ASSERT_EQ(c.maxRows(), 1);
    EXPECT_EQ(c.text(1, CbteColComprobante), "FV A 0001-00000007");
    host_.expectMessage("Falta Ingresar Item correspondiente al Comprobante Aplicados", ui::MsgResult::OK,
                        "Atención");
    EXPECT_FALSE(f->ValidarComprobantesAplicados());
    c.setText(1, CbteColMarca, "1");
    f->FSPRAplicacionComprobantes_GotFocus();  // the period did not change: the mark stays
    EXPECT_EQ(c.value(1, CbteColMarca), "1");
    f->FPDTFechaDesde.setText("02/03/2024");
    f->FSPRAplicacionComprobantes_GotFocus();
    ASSERT_EQ(c.maxRows(), 1);
    EXPECT_EQ(c.value(1, CbteColMarca), "0");
}

ORV_ON_BOTH_ENGINES(VentasFacturacion);
