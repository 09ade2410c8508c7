/*
 * Shows the payments applied to one voucher, converts them to the currency in use and sets their
 * sum against the voucher's total. AperturaDetallePagos packs an instalment row into named
 * properties, which AsignarPropiedad stores in the form. The first activation registers the form,
 * fills the header and then gives the grid the focus; that focus is what loads the payments,
 * totals them and fills the visible page. The header must come first, because the balance starts
 * from the voucher total computed there. Totals and cells share one cursor and one conversion,
 * which is rebuilt from the currency controls whenever it is needed.
 */
#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"

#include "accounts/analytic/LectorCtaCteAnalitica.h"
#include "accounts/analytic/PaginaGrilla.h"
#include "business/DocumentosOrigen.h"
#include "data/FuncionesAPIs.h"
#include "forms/OrdenGrilla.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "security/Permisos.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Denominaciones.h"
#include "treasury/library/DifCotizacion.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <vector>

namespace accounts {

namespace {

std::string texto(const db::Value& v) {
    return v.toText();
}

// One whole unit of Currency: the neutral rate, which leaves an amount unchanged.
const db::Currency kUno = db::Currency::fromUnits(db::Currency::kScale);

// A key value the caller passed: null or the empty text count as `defecto`.
bool vacio(const db::Value& v) {
    return v.isNull() || (v.type() == db::Type::Text && v.text().empty());
}
std::int16_t entero16(const db::Value& v, std::int16_t defecto) {
    // Only null or empty text gives way to the default; a 0 the caller passed stays 0.
    return vacio(v) ? defecto : v.toInt16();
}
std::int32_t entero32(const db::Value& v) {
    return vacio(v) ? 0 : v.toInt32();
}

// The classes whose paying document opens from a payment: receipt, canje, payment order.
bool AbreDocumentoPago(int clase) {
    // Class 38, which the grid shows as "Ajuste", is not among them, so such a row opens nothing.
    return clase == 5 || clase == 16 || clase == 18;
}

}  // namespace

// ---- the display-currency conversion

double ConversionMoneda::Factor(std::int16_t x, db::Currency r, std::int16_t y) const {
    // Gives the factor that turns an amount in currency x into currency y; r is the rate stored
    // with the amount and `cambio` the form's rate for y. The order of the branches matters: equal
    // currencies are settled first, so the later ones deal with two different currencies.
    double f = 1;
    // The form's rate is used as a divisor. A 0, which Conversion also yields for an unreadable
    // rate box, makes the factor 1 instead of dividing by zero.
    const double c = cambio.toDouble();
    // With a form rate of 1000, 50000 pesos become 50 dollars (factor 1/1000). Dollars to pesos
    // use r, say 900, at the original rate, or else the day's rate. Between two foreign currencies
    // the day's rate of x is divided by the form's rate.
    if (x == y)
        f = 1;
    else if (x == monedaPesos)
        f = c == 0 ? 1 : 1 / c;
    else if (y != monedaPesos)
        f = c == 0 ? 1 : cotizacionDia(x).toDouble() / c;
    else
        f = cambioOriginal ? r.toDouble() : cotizacionDia(x).toDouble();
    // A zero or negative rate would wipe out the amount or turn its sign, so it counts as 1.
    return f <= 0 ? 1 : f;
}

db::Currency ConversionMoneda::Convertir(db::Currency importe, std::int16_t x, db::Currency r,
                                         std::int16_t y) const {
    // Each amount returns to Currency on its own, so a total is a sum of amounts already converted
    // and not one conversion of a sum.
    return db::Currency::fromDouble(importe.toDouble() * Factor(x, r, y));
}

// ---- the form

IEMFRMDetallePagosAplicados::IEMFRMDetallePagosAplicados(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMDetallePagosAplicados"), s_(s) {
    setCaption("Detalle de Pagos Aplicados");
    setStartPosition(StartPosition::CenterScreen);
    Ftxtprimerfoco.setWidthChars(1);
    MLBLCuenta.setCaption("Cuenta :");
    FintUenCuenta.setWidthChars(4);
    FintCodigoCuenta.setWidthChars(8);
    FtxtNombreCuenta.setWidthChars(40);
    MLBLAgrupacion.setCaption("Agrupación:");
    FtxtNombreAgrupacion.setWidthChars(30);
    MLBLCodCbante.setCaption("Código : ");
    FtxtNombreCodCbante.setWidthChars(30);
    MLBLComprobante.setCaption("Comprobante:");
    FTXTComprobante.setWidthChars(20);
    MLBLFechaCbante.setCaption("Fecha:");
    MLBLAfectacion.setCaption("Afectación:");
    FtxtAfectacion.setWidthChars(3);
    MLBLCuota.setCaption("Cuota:");
    FintCuota.setWidthChars(4);
    MLBLDetalleCuota.setCaption("Detalle:");
    FtxtDetalleCuota.setWidthChars(30);
    MLBLTotalCuota.setCaption("Total Cuota:");
    MLBLTotalComprobante.setCaption("Total Comprobante:");
    MLBLTotalPagos.setCaption("Total Pagos Aplicados:");
    MLBLNetoDifCot.setCaption("Neto Dif. Cot. :");
    MLBLSaldoGlobal.setCaption("Saldo Comprobante :");
    for (ui::DecimalBox* b :
         {&FdblTotalCuota, &FdblTotalComprobante, &FdblTotalPagos, &FdblNetoDifCot, &FdblSaldoGlobal}) {
        // The range is symmetric because the balance is the voucher total less the payments, and
        // it goes below zero when more was applied than the total.
        b->setRange("-9000000000", "9000000000");
        b->setWidthChars(14);
    }
    // The totals under the grid are only shown.
    for (ui::DecimalBox* b : {&FdblTotalPagos, &FdblNetoDifCot, &FdblSaldoGlobal}) {
        b->setReadOnly(true);
        b->setTabStop(false);
    }
    SfrmMoneda.setCaption("Moneda");
    SOPTPesos.setCaption("$");
    SOPTDolares.setCaption("U$S");
    MLBLCambio.setCaption("Cambio:");
    FdblCambio.setWidthChars(10);
    SchkCambioOriginal.setCaption("A Cambio Original");
    putInRow({&SOPTPesos, &SOPTDolares, &MLBLCambio, &FdblCambio, &SchkCambioOriginal});

    putInRow({&Ftxtprimerfoco, &MLBLCuenta, &FintUenCuenta, &FintCodigoCuenta, &FtxtNombreCuenta});
    putInRow({&MLBLAgrupacion, &FtxtNombreAgrupacion});
    putInRow({&MLBLCodCbante, &FmskCodCbante, &FtxtNombreCodCbante});
    putInRow({&MLBLComprobante, &FTXTComprobante, &MLBLFechaCbante, &FmskFechaCbante, &MLBLAfectacion,
              &FtxtAfectacion});
    putInRow({&MLBLCuota, &FintCuota, &MLBLDetalleCuota, &FtxtDetalleCuota});
    putInRow({&MLBLTotalCuota, &FdblTotalCuota, &MLBLTotalComprobante, &FdblTotalComprobante});
    putInRow({&SfrmMoneda});
    putInRow({&SsprTabla});
    putInRow({&MLBLTotalPagos, &FdblTotalPagos, &MLBLNetoDifCot, &FdblNetoDifCot, &MLBLSaldoGlobal,
              &FdblSaldoGlobal});

    SsprTabla.setMaxCols(Columnas);
    SsprTabla.setMaxRows(0);
    // The same constant is the page size handed to PaginaGrilla; if the two differed, the rows
    // filled would not match the rows in view.
    SsprTabla.setVisibleRows(kFilasVisibles);
    SsprTabla.setDisplayRowHeaders(false);
    SsprTabla.setOperationMode(ui::Grid::OperationMode::ReadOnly);
    // One heading per column, in column order, the hidden one included: the loop takes cabeceras[c
    // - 1] up to Columnas, so a new column needs its entry here.
    const char* cabeceras[] = {"Sucursal",   "Caratula",    "Imputación", "Fecha", "Record Caratula",
                               "Movimiento", "Comprobante", "A Cuota",    "Pago",  "Dif Cot"};
    for (int c = 1; c <= Columnas; ++c) {
        SsprTabla.setColumnHeader(c, cabeceras[c - 1]);
        ui::CellFormat f;
        f.type = ui::CellType::Static;
        if (c == ColPago || c == ColDifCot) {
            f.type = ui::CellType::Number;
            f.decimals = 2;
            f.thousands = true;
            f.alignment = ui::Alignment::Right;
        }
        SsprTabla.setColumnFormat(c, f);
    }
    // The carátula's record column holds no value.
    SsprTabla.setColHidden(ColRecordCaratula, true);

    scmdconsultar.setCaption("&Consultar");
    ScmdCerrar.setCaption("C&errar");
    putInRow({&scmdconsultar, &ScmdCerrar});

    // Lets the form see the keys before the focused control, which the Enter-to-Tab conversion and
    // the Escape handling below rely on.
    setKeyPreview(true);
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    onKeyDown = [this](int& k, int shift) { Form_KeyDown(k, shift); };
    onActivate = [this] { Form_Activate(); };
    SfrmFondo.onMouseMove = [this](int, int) { forms::MostrarMensajeEstado(host()); };
    SOPTPesos.onLostFocus = [this] { SOPTPesos_LostFocus(); };
    SOPTDolares.onLostFocus = [this] { SOPTDolares_LostFocus(); };
    ScmdCerrar.onClick = [this] { ScmdCerrar_Click(); };
    scmdconsultar.onClick = [this] {
        forms::ConManejoError(
            host(), false,
            [this] {
                // The focus returns to the grid only if an opening was tried. Without a row or the
                // permission it stays where it is, but the pointer is reset in both cases.
                const bool abierto = AbrirDocumentoPago();
                setMousePointer(ui::MousePointer::Default);
                if (abierto) {
                    SfrmFondo.refresh();
                    SsprTabla.setFocus();
                }
                return true;
            },
            "ScmdConsultarClick - ");
    };
    SsprTabla.onGotFocus = [this] { Ssprtabla_GotFocus(); };
    SsprTabla.onKeyDown = [this](int& k, int shift) { Ssprtabla_KeyDown(k, shift); };
    SsprTabla.onCellDblClick = [this](int c, int f) { Ssprtabla_DblClick(c, f); };
    SsprTabla.onCellClick = [this](int, int f) {
        forms::ConManejoError(
            host(), false,
            [&] {
                // A click does nothing until payments are loaded, and again after a failed load,
                // when `pagos_` is null.
                if (forms::DefinicionTabla* t = tabla(); t && pagos_)
                    forms::SeleccionarFila(*this, SsprTabla, *t, *pagos_, f);
                return true;
            },
            "SsprtablaClick - ");
    };
    SsprTabla.onTopLeftChange = [this](int a, int b, int c, int d) { Ssprtabla_TopLeftChange(a, b, c, d); };
}

IEMFRMDetallePagosAplicados::~IEMFRMDetallePagosAplicados() = default;

// The key fields are kept as raw values, so null stays distinguishable from 0 or an empty text
// until entero16, entero32 or vacio applies the default. The remaining properties are converted on
// arrival. An unknown name returns false and changes nothing.
bool IEMFRMDetallePagosAplicados::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    struct Campo {
        const char* nombre;
        db::Value IEMFRMDetallePagosAplicados::*miembro;
    };
    // Name and member pairs spare one branch per field. A new raw property needs its member and
    // its entry here, with the name spelt as the caller sends it.
    static const Campo campos[] = {
        {"FI_TipoEntidad", &IEMFRMDetallePagosAplicados::FI_TipoEntidad},
        {"FI_CodigoSuc", &IEMFRMDetallePagosAplicados::FI_CodigoSuc},
        {"FI_CodigoMae", &IEMFRMDetallePagosAplicados::FI_CodigoMae},
        {"FI_CodigoCtaCte", &IEMFRMDetallePagosAplicados::FI_CodigoCtaCte},
        {"FI_TipoCbante", &IEMFRMDetallePagosAplicados::FI_TipoCbante},
        {"FI_CodigoCbante", &IEMFRMDetallePagosAplicados::FI_CodigoCbante},
        {"FI_LetraCbante", &IEMFRMDetallePagosAplicados::FI_LetraCbante},
        {"FI_PuntoVentaCbante", &IEMFRMDetallePagosAplicados::FI_PuntoVentaCbante},
        {"FI_NumeroCbante", &IEMFRMDetallePagosAplicados::FI_NumeroCbante},
        {"FI_FechaCbante", &IEMFRMDetallePagosAplicados::FI_FechaCbante},
        {"FI_AfectacionCbante", &IEMFRMDetallePagosAplicados::FI_AfectacionCbante},
        {"FI_CuotaCbante", &IEMFRMDetallePagosAplicados::FI_CuotaCbante},
        {"FI_AgrupacionCtaCte", &IEMFRMDetallePagosAplicados::FI_AgrupacionCtaCte},
        {"FI_DetalleCuota", &IEMFRMDetallePagosAplicados::FI_DetalleCuota},
        {"FI_MonedaCuota", &IEMFRMDetallePagosAplicados::FI_MonedaCuota},
        {"FI_CambioCuota", &IEMFRMDetallePagosAplicados::FI_CambioCuota},
    };
    for (const Campo& c : campos)
        if (nombre == c.nombre) {
            this->*c.miembro = valor;
            return true;
        }
    if (nombre == "LOC_Accion")
        LOC_Accion = valor.toByte();
    else if (nombre == "primeractivacion" || nombre == "PrimeraActivacion")
        primeractivacion = valor.toBoolOr(false);
    else if (nombre == "FI_TotalCuota")
        FI_TotalCuota = valor.toCurrencyOr({});
    else if (nombre == "FI_Cambio")
        FI_Cambio = valor.toCurrencyOr({});
    else if (nombre == "FI_EnMoneda")
        FI_EnMoneda = valor.isEmpty() ? std::int16_t{0} : valor.toInt16();
    else if (nombre == "FI_ACambioOriginal")
        FI_ACambioOriginal = valor.toBoolOr(false);
    else
        return false;
    return true;
}

// Returns nullptr while the form is not registered, that is before Form_Activate has set `fare`,
// so callers test the result before using it.
forms::DefinicionTabla* IEMFRMDetallePagosAplicados::tabla() const {
    if (fare <= 0 || !forms::EntradaFormulario(*this)) return nullptr;
    return &forms::TablaSubArea(*this, 1);
}

ConversionMoneda IEMFRMDetallePagosAplicados::Conversion() const {
    ConversionMoneda c;
    c.monedaPesos = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    // An empty or unreadable rate becomes 0, which Factor treats as no rate.
    c.cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
    c.cambioOriginal = SchkCambioOriginal.value();
    // The callback captures the session and not the form, so it does not depend on the form's
    // lifetime; the session must outlive it. As a callback, the day's rate is looked up only in
    // the branches of Factor that need it.
    data::Session& s = s_;
    c.cotizacionDia = [&s](std::int16_t moneda) {
        return treasury::ObtenerCotizacionMoneda(s, moneda, s.GLO_FechaResto.yyyymmdd(), "");
    };
    return c;
}

treasury::ClaveComprobanteCtaCte IEMFRMDetallePagosAplicados::ClaveCbante() const {
    treasury::ClaveComprobanteCtaCte k;
    // A missing entity type counts as 1, while the other numeric parts of the key fall back to 0.
    k.TipoEntidad = entero16(FI_TipoEntidad, 1);
    k.UenCuenta = entero16(FI_CodigoSuc, 0);
    k.CodigoCuenta = entero32(FI_CodigoMae);
    k.CodigoCtaCte = entero32(FI_CodigoCtaCte);
    k.TipoConcepto = texto(FI_TipoCbante);
    k.Concepto = texto(FI_CodigoCbante);
    k.Letra = texto(FI_LetraCbante);
    k.PuntoVenta = entero16(FI_PuntoVentaCbante, 0);
    k.Numero = entero32(FI_NumeroCbante);
    k.Fecha = texto(FI_FechaCbante);
    return k;
}

treasury::ClaveComprobanteCtaCte IEMFRMDetallePagosAplicados::ClaveCuota() const {
    // The exchange differences are looked up with this narrower key; the voucher total uses the
    // one without the instalment.
    return ClaveCbante().conCuota(entero16(FI_CuotaCbante, 0));
}

db::Currency IEMFRMDetallePagosAplicados::ImportePago(const ConversionMoneda& conversion,
                                                      std::int16_t y) const {
    // Works on the payment the cursor stands on, so `pagos_` must exist and be positioned by the
    // caller. A payment without currency counts as pesos and one without rate as rate 1. The total
    // and the payment column both use this method, which keeps them consistent.
    const db::Value moneda = pagos_->Campo("PAG_MONEDA"), cambio = pagos_->Campo("PAG_CAMBIO");
    return conversion.Convertir(treasury::ctacte::importe(pagos_->Campo("PAG_IMPORTEMONEDA")),
                                moneda.isNull() ? conversion.monedaPesos : moneda.toInt16(),
                                cambio.isNull() ? kUno : cambio.toCurrency(), y);
}

std::int16_t IEMFRMDetallePagosAplicados::MonedaPagos() const {
    // The target follows the option buttons as they stand now: dollars whenever "$" is not chosen.
    return treasury::ParametroIE(s_, SOPTPesos.value() ? "PAR_GEN_MONEDAPESOS" : "PAR_GEN_MONEDADOLARES")
        .toInt16();
}

// ---- activation and header

void IEMFRMDetallePagosAplicados::Form_Activate() {
    // The caller sets this flag for each opening. Later activations, such as coming back from an
    // opened document, must not register or load again.
    if (!primeractivacion) return;
    // Cleared before the work starts, so an activation arriving in the middle, or after an error,
    // does not repeat it.
    primeractivacion = false;
    forms::ConManejoError(
        host(), false,
        [this] {
            SfrmFondo.refresh();
            // The order is fixed: the sub-area needs the number that registration returns, and
            // Ssprtabla_SalvaSpread then describes the table of that sub-area.
            fare = forms::RegistrarFormulario(*this);
            forms::AgregarSubArea(*this, fare, "SAR_SPRPAG");
            Ssprtabla_SalvaSpread();
            forms::ArmarOrdenTabulacion(*this);
            pagos_.reset();
            if (LOC_Accion == 4) CargarEncabezado();
            setMousePointer(ui::MousePointer::Default);
            forms::MostrarMensajeEstado(host());
            // The focus first goes to another control so that the grid receives it afresh, since
            // it is Ssprtabla_GotFocus that loads the payments. By now the header has left the
            // voucher total ready for the balance.
            Ftxtprimerfoco.setFocus();
            if (!forms::EsControlActivo(*this, SsprTabla)) SsprTabla.setFocus();
            return true;
        },
        "FormActivate - ");
}

void IEMFRMDetallePagosAplicados::CargarEncabezado() {
    // Writes a header box and locks it at once, because the header only identifies the voucher and
    // is not for editing.
    auto asignar = [this](ui::Control& c, std::string valor, const std::string& formato = "") {
        forms::CMAsignaControl(*this, c, false, formato, valor);
        c.setEnabled(false);
    };
    asignar(FintUenCuenta, texto(FI_CodigoSuc));
    asignar(FintCodigoCuenta, texto(FI_CodigoMae));
    // The calls depend on each other: field 1 opens the account that field 2 reads, and field 4
    // opens the voucher code that field 5 reads. Swapping either pair leaves the name empty or
    // taken from an earlier record.
    LlenarCampo(1, FintCodigoCuenta);
    LlenarCampo(2, FtxtNombreCuenta);
    LlenarCampo(3, FtxtNombreAgrupacion);
    // The type is cut to two characters because LlenarCampo splits the joined text after the
    // second one: type "FAC" with code "12" is written as "FA12" and read back as "FA" and "12".
    const std::string tipo = texto(FI_TipoCbante).substr(0, 2);
    asignar(FmskCodCbante, tipo + texto(FI_CodigoCbante));
    LlenarCampo(4, FmskCodCbante);
    LlenarCampo(5, FtxtNombreCodCbante);
    asignar(FTXTComprobante,
            texto(FI_LetraCbante) + "-" + texto(FI_PuntoVentaCbante) + "-" + texto(FI_NumeroCbante));
    asignar(FmskFechaCbante, texto(FI_FechaCbante), "DD/MM/AAAA");
    asignar(FtxtAfectacion, texto(FI_AfectacionCbante));
    asignar(FintCuota, texto(FI_CuotaCbante));
    // Must run before field 6: the voucher total is converted with the rate and the original-rate
    // box that are set here.
    MarcoMoneda();
    asignar(FtxtDetalleCuota, texto(FI_DetalleCuota));
    asignar(FdblTotalCuota, db::roundHalfEven(FI_TotalCuota, 2).toFixed());
    LlenarCampo(6, FdblTotalComprobante);
    // Stays disabled until the grid receives the focus and turns out to have rows.
    scmdconsultar.setEnabled(false);
    scmdconsultar.setVisible(true);
}

void IEMFRMDetallePagosAplicados::LlenarCampo(int campo, ui::Control& control) {
    forms::ConManejoError(
        host(), false,
        [&] {
            std::string valor;
            // Fields 1 and 4 only open a cursor and return without touching the control. The
            // others produce a text, which is written and locked after the switch.
            switch (campo) {
                case 1:
                    cuenta_.reset();
                    // Both boxes must hold something, since std::stoi throws on an empty text.
                    // Otherwise `cuenta_` stays null and the name is left blank.
                    if (!FintUenCuenta.value().empty() && !FintCodigoCuenta.value().empty())
                        treasury::AbrirMaestroCuenta(
                            s_, static_cast<std::int16_t>(std::stoi(FintUenCuenta.value())),
                            std::stoi(FintCodigoCuenta.value()), cuenta_);
                    return true;
                case 2:
                    if (cuenta_ && !cuenta_->eof()) valor = texto((*cuenta_)["MAE_RAZONSOCIAL"]);
                    break;
                case 3:
                    valor = treasury::ObtenerDescripcionAgrupacion(s_, entero32(FI_AgrupacionCtaCte));
                    break;
                case 4: {
                    // The first two characters are the type and the rest is the code. The length
                    // test is needed because substr(2) throws on a text shorter than two
                    // characters.
                    const std::string t = FmskCodCbante.unFmtText();
                    codigo_.reset();
                    treasury::AbrirCodComprobante(s_, t.substr(0, 2), t.size() > 2 ? t.substr(2) : "",
                                                  codigo_);
                    return true;
                }
                case 5:
                    if (codigo_ && !codigo_->eof()) valor = texto((*codigo_)["tcc_denominacion"]);
                    break;
                case 6: {
                    std::int16_t cantidad = 0;
                    const db::Currency total =
                        treasury::ObtenerTotalComprobanteCtaCte(s_, ClaveCbante(), cantidad);
                    const std::int16_t pesos = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
                    // The total is taken to be in the instalment's currency, pesos if none was
                    // passed, with rate 1 if that is missing. A total of 200.00 dollars stored at
                    // 900 becomes 180000.00 in pesos at the original rate.
                    const std::int16_t moneda = entero16(FI_MonedaCuota, pesos);
                    const db::Currency r = vacio(FI_CambioCuota) ? kUno : FI_CambioCuota.toCurrency();
                    // The member keeps the unrounded amount for the balance; only the text shown
                    // is rounded to two decimals.
                    totalComprobante_ = Conversion().Convertir(total, moneda, r, FI_EnMoneda);
                    valor = db::roundHalfEven(totalComprobante_, 2).toFixed();
                    break;
                }
                default:
                    return true;
            }
            forms::CMAsignaControl(*this, control, false, "", valor);
            control.setEnabled(false);
            return true;
        },
        "Numero: ");
}

void IEMFRMDetallePagosAplicados::MarcoMoneda() {
    const std::int16_t pesos = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    const std::int16_t dolares = treasury::ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16();
    // At most one of the two is true. When one is, the caller has fixed the currency and the
    // options are locked; when neither is, "$" is preselected at the original rate and the user
    // may change it.
    const bool esPesos = FI_EnMoneda == pesos, esDolar = FI_EnMoneda == dolares && !esPesos;
    SOPTPesos.setValue(!esDolar);
    SOPTDolares.setValue(esDolar);
    SOPTPesos.setEnabled(!esPesos && !esDolar);
    SOPTDolares.setEnabled(!esPesos && !esDolar);
    db::Currency cambio = kUno;
    // In dollars the caller's rate wins if it is above 0, otherwise the rate of the session's date
    // is looked up. In any other case the rate is 1.
    if (esDolar)
        cambio = FI_Cambio > db::Currency{}
                     ? FI_Cambio
                     : treasury::ObtenerCotizacionMoneda(s_, FI_EnMoneda, s_.GLO_FechaResto.yyyymmdd(), "");
    FdblCambio.setValue(cambio.toFixed());
    FdblCambio.setEnabled(false);
    SchkCambioOriginal.setValue(esPesos ? FI_ACambioOriginal : !esDolar);
    SchkCambioOriginal.setEnabled(!esPesos && !esDolar);
}

void IEMFRMDetallePagosAplicados::SOPTPesos_LostFocus() {
    // Leaving an option that is locked or not chosen changes nothing, so tabbing through the frame
    // keeps the rate as it was.
    if (!SOPTPesos.enabled() || !SOPTPesos.value()) return;
    FdblCambio.setValue("1");
    FdblCambio.setEnabled(false);
    SchkCambioOriginal.setEnabled(true);
    SchkCambioOriginal.setValue(false);
}

void IEMFRMDetallePagosAplicados::SOPTDolares_LostFocus() {
    if (!SOPTDolares.enabled() || !SOPTDolares.value()) return;
    forms::ConManejoError(host(), false, [this] {
        const std::int16_t dolares = treasury::ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16();
        // A rate given by the caller is shown locked, while one that had to be looked up can be
        // edited.
        if (FI_EnMoneda == dolares && FI_Cambio > db::Currency{}) {
            FdblCambio.setValue(FI_Cambio.toFixed());
            FdblCambio.setEnabled(false);
        } else {
            FdblCambio.setValue(
                treasury::ObtenerCotizacionMoneda(s_, dolares, s_.GLO_FechaResto.yyyymmdd(), "").toFixed());
            FdblCambio.setEnabled(true);
        }
        // Factor looks at the original-rate flag only when the target is pesos, so for dollars the
        // box is cleared and locked.
        SchkCambioOriginal.setEnabled(false);
        SchkCambioOriginal.setValue(false);
        return true;
    });
}

void IEMFRMDetallePagosAplicados::Form_KeyDown(int& keyCode, int) {
    forms::ConManejoError(
        host(), false,
        [&] {
            if (keyCode != ui::keys::Escape) return true;
            // Escape moves the focus to the previous control. The key is consumed only if the
            // focus really moved; otherwise it goes on to its normal handling.
            ui::Control* antes = activeControl();
            forms::EnfocarControlAnterior(*this, nullptr, forms::SolapasVacias);
            if (forms::EsEstadoEsc(*this)) forms::DesactivarEstadoEsc(*this);
            if (activeControl() != antes) keyCode = 0;
            return true;
        },
        "FormKeyDown - ");
}

void IEMFRMDetallePagosAplicados::ScmdCerrar_Click() {
    forms::ConManejoError(
        host(), false,
        [this] {
            // The registration is released while `fare` still identifies the form, and the cursors
            // are closed before it disappears. The form is only hidden, so showing it again needs
            // `primeractivacion` set once more.
            forms::LiberarFormulario(fare, *this);
            CerrarCursores();
            hide();
            return true;
        },
        "ScmdCerrarClick - ");
}

void IEMFRMDetallePagosAplicados::CerrarCursores() {
    pagos_.reset();
    cuenta_.reset();
    codigo_.reset();
}

// ---- the grid

void IEMFRMDetallePagosAplicados::Ssprtabla_SalvaSpread() {
    forms::ConManejoError(
        host(), false,
        [this] {
            forms::DefinicionTabla& t = forms::TablaSubArea(*this, 1);
            DefinirTablaPaginada(t, SsprTabla, kFilasVisibles, true);
            const char* tipos[] = {"INT", "LNG", "INT", "TXT", "TXT", "TXT", "TXT", "INT", "SNG", "SNG"};
            // The types match the columns by position, and CantidadColumnas drives the loop, so
            // the array must have an entry for every column.
            for (int c = 1; c <= t.CantidadColumnas(); ++c) t.Columna(c).TipoDato = tipos[c - 1];
            return true;
        },
        "Ssprtabla_SalvaSpread - ");
}

void IEMFRMDetallePagosAplicados::Ssprtabla_AbrirDetalle() {
    // Dropped before the read: if that throws, no rows of an earlier load remain to be shown as
    // current.
    pagos_.reset();
    // The values are positional and identify the voucher without an instalment number, so the rows
    // are not limited to the instalment in the header. The "A Cuota" column tells which one each
    // payment went to.
    const std::vector<db::Value> clave = {FI_TipoEntidad,      FI_CodigoSuc,    FI_CodigoMae,
                                          FI_TipoCbante,       FI_CodigoCbante, FI_LetraCbante,
                                          FI_PuntoVentaCbante, FI_NumeroCbante, FI_FechaCbante};
    pagos_ = std::make_unique<forms::ResultadoRecordSet>(AbrirDetallePagos(s_, clave));
}

void IEMFRMDetallePagosAplicados::Ssprtabla_GotFocus() {
    forms::ConManejoError(
        host(), false,
        [this] {
            forms::DefinicionTabla* t = tabla();
            if (!t) return true;
            // The grid reloads only when its table asks for it; merely coming back to it keeps the
            // rows already read.
            if (t->RecargaHabilitada) Ssprtabla_LlenarSpread(true);
            // Evaluated after the load, so that the button follows the new row count.
            if (LOC_Accion == 4) scmdconsultar.setEnabled(t->CantidadFilas > 0);
            return true;
        },
        "SsprtablaGotFocus - ");
}

// Empties the grid, reads the payments again, totals them all and then fills the page in view. The
// remaining rows get their cells when scrolling reaches them. Redrawing is off meanwhile, and both
// ways out of the try turn it on again.
void IEMFRMDetallePagosAplicados::Ssprtabla_LlenarSpread(bool reposicionar) {
    forms::DefinicionTabla* t = tabla();
    if (!t) return;
    setMousePointer(ui::MousePointer::Hourglass);
    SsprTabla.setReDraw(false);
    try {
        // Read before the grid is emptied, because clearing may lose the position that the fill
        // wants to restore.
        const int arriba = SsprTabla.topRow();
        forms::LimpiarGrilla(*this, SsprTabla, *t);
        Ssprtabla_AbrirDetalle();
        const int n = pagos_->CantidadFilas();
        SsprTabla.setMaxRows(n);
        // Comes before the page fill because it runs the shared cursor over every payment and
        // rewinds it. Done afterwards, it would take the cursor off the row the fill had settled
        // on.
        Ssprtabla_CalcularTotales();
        PaginaGrilla{*this, SsprTabla, *t, kFilasVisibles, [this](int f) { Ssprtabla_LlenarFila(f); }}.Llenar(
            *pagos_, arriba, reposicionar);
    } catch (const std::exception& e) {
        // A failed read leaves an empty grid, not the rows of the previous one.
        pagos_.reset();
        forms::LimpiarGrilla(*this, SsprTabla, *t);
        SsprTabla.setMaxRows(0);
        // The table's own counters must agree with the empty grid; Ssprtabla_GotFocus then finds
        // no rows and disables the button.
        t->PrimeraFila = 1;
        t->Desplazamiento = 0;
        t->CantidadFilas = 0;
        SsprTabla.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e, "Ssprtabla_LlenarSpread - ");
        return;
    }
    SsprTabla.setReDraw(true);
    setMousePointer(ui::MousePointer::Default);
}

void IEMFRMDetallePagosAplicados::Ssprtabla_CalcularTotales() {
    // Conversion and target currency are read once, so every payment in the sum is converted under
    // the same settings.
    const ConversionMoneda conversion = Conversion();
    const std::int16_t y = MonedaPagos();
    db::Currency total{};
    if (pagos_) {
        // Goes through the whole result and not only the visible page, so the total is complete
        // before any scrolling.
        const int n = pagos_->CantidadFilas();
        for (int r = 1; r <= n; ++r) {
            pagos_->MoverA(r);
            total = total + ImportePago(conversion, y);
        }
        pagos_->MoveFirst();
    }
    // Shown for information only: the difference belongs to the instalment and enters neither the
    // payments total nor the balance.
    EscribirImporte(FdblNetoDifCot,
                    treasury::ObtenerTotalDifCotizacionCuota(treasury::conexionLectura(s_), ClaveCuota()));
    totalPagos_ = total;
    EscribirImporte(FdblTotalPagos, totalPagos_);
    // For a voucher of 1000.00 with payments of 300.00 and 250.50, the total is 550.50 and the
    // balance 449.50. The subtraction uses unrounded amounts, and EscribirImporte rounds the
    // result.
    EscribirImporte(FdblSaldoGlobal, totalComprobante_ - totalPagos_);
}

void IEMFRMDetallePagosAplicados::Ssprtabla_LlenarFila(int fila) {
    try {
        // The cursor must already stand on the payment for this grid row, which is PaginaGrilla's
        // part. Past the end the row stays blank.
        if (!pagos_ || pagos_->EsFin()) return;
        for (int c = 1; c <= SsprTabla.maxCols(); ++c) Ssprtabla_LlenarCelda(fila, c);
        // Counts only rows filled to the last column; an exception on the way skips it.
        ++FilasLlenadas;
    } catch (const std::exception& e) {
        // Handled row by row, so one unreadable payment does not send the whole load into the
        // catch of Ssprtabla_LlenarSpread.
        forms::MostrarError(host(), e, "Ssprtabla_LlenarFila - ");
    }
}

void IEMFRMDetallePagosAplicados::Ssprtabla_LlenarCelda(int fila, int columna) {
    forms::ResultadoGrilla& p = *pagos_;
    auto campo = [&](const char* nombre) { return p.Campo(nombre); };
    auto conDefecto = [&](const char* nombre, const char* defecto) {
        const db::Value v = campo(nombre);
        return v.isNull() ? std::string(defecto) : v.toText();
    };
    switch (columna) {
        case ColSucursal:
            // Branch and carátula must remain plain numbers in their cells, because
            // AbrirDocumentoPago reads them back from there.
            EscribirCelda(fila, columna, conDefecto("PAG_SUCURSAL", "0"));
            break;
        case ColCaratula:
            EscribirCelda(fila, columna, conDefecto("PAG_CARATULA", "0"));
            break;
        case ColImputacion:
            EscribirCelda(fila, columna, conDefecto("PAG_NROIMPUTACION", "1"));
            break;
        case ColFecha: {
            const db::Value f = campo("PAG_FECHAPAGO");
            EscribirCelda(fila, columna, f.isNull() ? std::string() : f.toDate().ddmmyyyy());
            break;
        }
        case ColMovimiento: {
            // Type "RC", code 1 and name "Recibo" give "RC-1 Recibo". A null code or name is left
            // out together with its separator.
            std::string t = texto(campo("CAR_TIPCONCTACTE"));
            if (const db::Value c = campo("CAR_CODCONCTACTE"); !c.isNull()) t += "-" + c.toText();
            if (const db::Value d = campo("TCC_DENOMINACION"); !d.isNull()) t += " " + d.toText();
            EscribirCelda(fila, columna, t);
            break;
        }
        case ColComprobante: {
            const db::Value clase = campo("CAR_CLASEMOV");
            const int c = clase.isNull() ? 0 : clase.toInt32();
            std::string t;
            // Class 18 with branch 2 and external number 77 gives "P-2-77". Class 16 ends with the
            // carátula number instead, and a null part drops out with its dash.
            auto partes = [&](const char* letra, const char* ultimo) {
                t = letra;
                for (const char* n : {"CAR_SUCURSAL", ultimo})
                    if (const db::Value v = campo(n); !v.isNull()) t += "-" + v.toText();
            };
            if (c == 5)
                partes("R", "CAR_NROEXTERNO");
            else if (c == 18)
                partes("P", "CAR_NROEXTERNO");
            else if (c == 16)
                partes("C", "CAR_CARATULA");
            else if (c == 38)
                t = "Ajuste";
            EscribirCelda(fila, columna, t);
            break;
        }
        case ColACuota:
            // The last argument blanks a zero, so a payment with no instalment number shows an
            // empty cell and not 0.
            EscribirCelda(fila, columna, conDefecto("PAG_CUOTA", "0"), true);
            break;
        case ColPago: {
            EscribirCelda(fila, columna, ImportePago(Conversion(), MonedaPagos()).toFixed());
            break;
        }
        case ColDifCot: {
            const db::Value suc = campo("PAG_SUCURSAL"), car = campo("PAG_CARATULA");
            db::Currency dif{};
            // The difference is looked up only with both numbers present and a branch above 0; a
            // carátula of 0 is accepted. Any other payment shows 0 without a query.
            if (!suc.isNull() && !car.isNull() && suc.toInt32() > 0 && car.toInt32() >= 0) {
                dif = treasury::ObtenerTotalDifCotizacionCuotaCaratula(
                    treasury::conexionLectura(s_), ClaveCuota(), suc.toInt16(), car.toInt32());
            }
            EscribirCelda(fila, columna, dif.toFixed());
            break;
        }
        default:
            break;  // the carátula's record column holds no value
    }
}

void IEMFRMDetallePagosAplicados::EscribirCelda(int fila, int columna, const std::string& valor,
                                                bool blanquearCero) {
    // `tabla()` is dereferenced without a test: cells are written only during a fill, and both
    // places that start one have checked it.
    std::string v = valor;
    forms::AsignarCelda(*this, SsprTabla, *tabla(), fila, columna, blanquearCero, "", v);
}

void IEMFRMDetallePagosAplicados::EscribirImporte(ui::DecimalBox& caja, db::Currency importe) {
    // A tie goes to the even digit: 10.125 shows as 10.12 and 10.135 as 10.14.
    caja.setValue(db::roundHalfEven(importe, 2).toFixed());
}

void IEMFRMDetallePagosAplicados::Ssprtabla_TopChange(int anterior, int nueva) {
    forms::DefinicionTabla* t = tabla();
    // Nothing is filled while no payments are loaded, when the top row did not move, or when the
    // previous top is 0 and there is no page to move from.
    if (!t || !pagos_ || anterior == nueva || anterior == 0) return;
    forms::ConManejoError(
        host(), false,
        [&] {
            PaginaGrilla{*this, SsprTabla, *t, kFilasVisibles, [this](int f) { Ssprtabla_LlenarFila(f); }}
                .CambiarPagina(*pagos_, anterior, nueva);
            return true;
        },
        "Ssprtabla_TopChange - ");
}

void IEMFRMDetallePagosAplicados::Ssprtabla_TopLeftChange(int, int anteriorArriba, int, int nuevaArriba) {
    // A scroll that moves the top row fills what it brings into view, also when it moves the columns
    // in the same step (a trackpad scrolls both at once); one across the columns only fills nothing.
    forms::ConManejoError(
        host(), false,
        [&] {
            if (anteriorArriba == nuevaArriba || anteriorArriba == 0) return true;
            Ssprtabla_TopChange(anteriorArriba, nuevaArriba);
            return true;
        },
        "SsprtablaTopLeftChange - ");
}

void IEMFRMDetallePagosAplicados::Ssprtabla_KeyDown(int& keyCode, int) {
    forms::ConManejoError(
        host(), false,
        [&] {
            // Movement keys are tried first and may change the current row; only what is left over
            // is tested for Return.
            if (TeclaNavegacion(*this, SsprTabla, tabla(), pagos_.get(), keyCode)) return true;
            if (keyCode != ui::keys::Return) return true;
            // Consumed even when the form's action opens nothing, so Return has no further effect
            // on the grid.
            keyCode = 0;
            if (LOC_Accion == 4) {
                AbrirDocumentoPago();
                SfrmFondo.refresh();
                setMousePointer(ui::MousePointer::Default);
            }
            return true;
        },
        "SsprtablaKeyDown - ");
}

void IEMFRMDetallePagosAplicados::Ssprtabla_DblClick(int, int fila) {
    // No column is sortable: a double click on a heading changes nothing.
    if (fila <= 0 || LOC_Accion != 4) return;
    forms::ConManejoError(
        host(), false,
        [&] {
            AbrirDocumentoPago();
            SfrmFondo.refresh();
            setMousePointer(ui::MousePointer::Default);
            return true;
        },
        "SsprtablaDblClick - ");
}

// False means that nothing was tried: no row, or no permission. True also covers a payment whose
// class has no document to open. The hourglass is set here but reset by the callers.
bool IEMFRMDetallePagosAplicados::AbrirDocumentoPago() {
    forms::DefinicionTabla* t = tabla();
    if (!t || !pagos_ || pagos_->EsFin()) return false;
    // Every way of opening asks the button's permission.
    if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDConsultar", 0))
        return false;
    setMousePointer(ui::MousePointer::Hourglass);
    forms::GuardarClaves(*this, *t, pagos_.get());
    auto numero = [this](int columna) {
        // The numbers come from the active row's cells and not from the cursor, which paging moves
        // about, so what opens is what the row shows. An unreadable cell counts as 0.
        const std::string v = forms::ObtenerCelda(*this, SsprTabla, SsprTabla.activeRow(), columna, true, "");
        return treasury::ctacte::numeroTexto(v).value_or(0);
    };
    const std::int32_t sucursal = numero(ColSucursal), caratula = numero(ColCaratula);
    // The class is asked of the carátula itself, since the grid shows it only as a letter within
    // the voucher text.
    const int clase = treasury::ObtenerClaseMovCaratula(s_, static_cast<std::int16_t>(sucursal), caratula);
    const business::DocumentoOrigen* d =
        AbreDocumentoPago(clase) ? business::BuscarDocumentoOrigen(clase, db::Value()) : nullptr;
    if (!d) return true;
    forms::Apertura a =
        business::AperturaDocumentoOrigen(s_, *d, static_cast<std::int16_t>(sucursal), caratula, this);
    forms::AbrirFormularioOAvisar(a);
    return true;
}

// ---- the callers' opening

forms::Apertura AperturaDetallePagos(data::Session& s, ui::Form& llamador, const db::RecordSet& rs,
                                     ModoMoneda modo, std::int16_t pesos, std::int16_t dolares) {
    const std::int16_t moneda = rs["DEU_MONEDA"].isNull() ? pesos : rs["DEU_MONEDA"].toInt16();
    // The stored rate goes to the form as it is, for the voucher total; the corrected `cambio`
    // below serves only the instalment total.
    const db::Currency cambioGuardado = rs["DEU_CAMBIO"].isNull() ? kUno : rs["DEU_CAMBIO"].toCurrency();
    // In "$" a foreign instalment counts at its own rate; a rate not above 0 counts as 1.
    db::Currency cambio = (modo == ModoMoneda::Pesos && moneda != pesos) ? cambioGuardado : kUno;
    if (cambio <= db::Currency{}) cambio = kUno;
    // An instalment of 150.00 dollars at 1000 gives 150000.00 in "$" mode and stays 150.00 in the
    // other modes, where the rate is 1.
    const db::Currency total =
        treasury::ctacte::producto(treasury::ctacte::importe(rs["DEU_IMPORTEMONEDA"]), cambio);
    std::int16_t enMoneda = pesos;
    if (modo == ModoMoneda::SoloDolares) enMoneda = dolares;
    forms::Apertura a{s, "IEMFRMDetallePagosAplicados"};
    a.llamador = &llamador;
    // The names must be spelt as AsignarPropiedad knows them. `primeractivacion` makes
    // Form_Activate do its work, and 4 is the action that fills the header and allows documents to
    // be opened. Null columns travel as null and get their defaults in the form.
    a.propiedades = {
        {"LOC_Accion", db::Value::byte(4)},
        {"primeractivacion", db::Value(true)},
        {"FI_TipoEntidad", rs["DEU_TIPOENTIDAD"]},
        {"FI_CodigoSuc", rs["DEU_CODIGOUEN"]},
        {"FI_CodigoMae", rs["DEU_CODIGOMAE"]},
        {"FI_CodigoCtaCte", rs["DEU_CODIGOCTACTE"]},
        {"FI_TipoCbante", rs["DEU_TIPOCONCTACTE"]},
        {"FI_CodigoCbante", rs["DEU_CONCEPTOCTACTE"]},
        {"FI_LetraCbante", rs["DEU_LETRACBANTE"]},
        {"FI_PuntoVentaCbante", rs["DEU_PUNTOVENTACBANTE"]},
        {"FI_NumeroCbante", rs["DEU_NUMEROCBANTE"]},
        {"FI_FechaCbante",
         db::Value(rs["DEU_FECHACBANTE"].isNull() ? std::string()
                                                  : rs["DEU_FECHACBANTE"].toDate().ddmmyyyy())},
        {"FI_AfectacionCbante", rs["DEU_AFECTACION"]},
        {"FI_CuotaCbante", rs["DEU_CUOTA"]},
        {"FI_AgrupacionCtaCte", db::Value(rs["DEU_AGRUPACION"].toInt32Or(0))},
        {"FI_DetalleCuota", db::Value(texto(rs["DEU_DETALLE"]))},
        {"FI_MonedaCuota", db::Value(moneda)},
        {"FI_CambioCuota", db::Value(cambioGuardado)},
        {"FI_TotalCuota", db::Value(total)},
        {"FI_EnMoneda", db::Value(enMoneda)},
        {"FI_ACambioOriginal", db::Value(modo == ModoMoneda::Pesos)},
        {"FI_Cambio", db::Value(kUno)},
    };
    return a;
}

}  // namespace accounts
