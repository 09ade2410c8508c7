// The note's header: the account and what it decides (voucher type, VAT rates, IVA perception),
// the voucher book with its branch, number, currency and groupings, and the checks that run when a
// header field is left.
#include "business/CuentasAlertas.h"
#include "business/Cuit.h"
#include "business/ValidacionesComprobante.h"
#include "business/ValidarControlesGeneral.h"
#include "business/journal/Comprobantes.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "vouchers/AgrupacionesComprobante.h"
#include "vouchers/SucursalTalonario.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"

#include <cstdlib>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kSinCondicionIva = "No exite Condicion de IVA en la Tabla";

// A null becomes 0, so an account with no MAE_SITUACIONIVA is handled as situation 0 by the
// comparisons below.
std::int16_t entero16(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(v.toInt32Or(0));
}

}  // namespace

// Sets the numeric limits, locks the boxes that the account and book fill, and wires the header's
// events. The handlers that check or reload test the operation mode themselves, so the same wiring
// serves a note that is only shown.
void MFRMVentasAjustes::conectarEncabezado() {
    conectarCuenta();
    FPDSValorIVA.setDecimals(2);
    FPDSValorIVA.setRange("0", "100");
    for (ui::DecimalBox* d : {&FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB}) {
        d->setDecimals(2);
        d->setRange("0", "9999999.99");
    }
    // Only the total accepts a negative amount; its parts are held between 0 and 9999999.99.
    FPDSTotal.setDecimals(2);
    FPDSTotal.setRange("-9999999.99", "9999999.99");
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTCodigoComprobante, &FTXTLetracomprobante,
                                                        &FTXTComprobante, &FTXTNombre, &FPLIDNICUIT,
                                                        &FMSKDnicuit, &FTXTCondicionIVA, &FTXTCAE})
        bloquear(*e, true);

    FPLICodigoUENCta.onChange = [this] {
        // An account number belongs to its UEN, so changing the UEN resets it. The readOnly test
        // keeps the number when the UEN box is locked and its text is set by code.
        if (ModoOperacion == "A" && !FPLICodigoUENCta.readOnly()) FPLICodigoCuenta.setText("0");
    };
    FPLICodigoCuenta.onLostFocus = [this] { FPLICodigoCuenta_LostFocus(); };
    FPLISucursal.onValidate = [this](bool& c) { FPLISucursal_Validate(c); };
    FPLISucursal.onLostFocus = [this] { FPLISucursal_LostFocus(); };
    FPDTFecha.onValidate = [this](bool& c) { FPDTFecha_Validate(c); };
    FPLICodigoTasaIVA.onValidate = [this](bool& c) { FPLICodigoTasaIVA_Validate(c); };
    SCMDObservaciones.onClick = [this] { FPMEObservaciones.setFocus(); };
    SCHKAnulacion.onClick = [this] {
        // The annulment mark bears on the perceptions, which are set up again on each click, but
        // only once there is an account to take them from.
        if (cuenta() > 0) InicializarPercepciones();
    };
}

// The first condition that holds decides: a grouped adjustment is "DI" whatever the account, then
// a settlement on behalf of others is "CA" or "CC", and only then does the voucher class count.
// Class 3 takes the debit type from the configuration; every other class, 0 included, takes the
// credit type. For example, class 3 with an account that discriminates IVA gives
// GLO_ComprobanteDebitoVentaA.
std::string MFRMVentasAjustes::tipoComprobanteCuenta(std::uint8_t clase) const {
    const config::ConfiguracionIni& ini = s_.Ini;
    if (AjusteAgrupado) return "DI";
    if (s_.GLO_CuentaYOrden == "S") return DiscriminaIVA ? "CA" : "CC";
    if (clase == 3) return DiscriminaIVA ? ini.GLO_ComprobanteDebitoVentaA : ini.GLO_ComprobanteDebitoVentaB;
    return DiscriminaIVA ? ini.GLO_ComprobanteCreditoVentaA : ini.GLO_ComprobanteCreditoVentaB;
}

// The VAT rate code's row of tax 1 into RsImpuesto; TasaIVA from it.
bool MFRMVentasAjustes::leerTasaIVA(std::int16_t codigo) {
    s_.GLO_SQLADO.GetRS(RsImpuesto, s_.GLO_ConexionADO,
                        "SELECT * FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 1 AND ITO_CODIGO = ?",
                        {db::Value(codigo)});
    // A missing code returns before TasaIVA is touched, so the former rate stays in force, but
    // RsImpuesto is left empty and callers must test it before reading it.
    if (RsImpuesto.eof()) return false;
    TasaIVA = RsImpuesto["ITO_PORCENTAJE"].toDoubleOr(0);
    mostrarImporte(FPDSValorIVA, TasaIVA);
    return true;
}

// Each step feeds the next: the account row, the voucher class, the IVA condition, the voucher
// type drawn from them, the rates, and at last InicializarControles, which loads the book for that
// type. False from any step refuses the account. The branch check calls this too, because a new
// branch means a new book.
bool MFRMVentasAjustes::InicializarControlesCuenta() {
    // A read that fails refuses the account, with the error shown.
    return forms::ConManejoError(host(), false, [&] {
        if (!mostrarCuenta(business::kMascaraDni)) return false;
        const db::RecordSet& c = RsCuenta;
        MLBLFacturaCredito.setVisible(business::TieneMarcaCuenta(s_, uenCuenta(), cuenta(), 8));
        leerCodigoPostalCuenta();
        // Blanked so that cargarTalonario does not hand the previous account's letter to the book
        // search.
        s_.GLO_LetraComprobante = " ";
        db::RecordSet clase;
        s_.GLO_SQLADO.GetRS(clase, s_.GLO_ConexionADO,
                            "SELECT TCC_CLASEMOV FROM IETCOMPROBTCODIGO WHERE TCC_CODIGO = ?",
                            {db::Value(s_.GLO_CodigoComprobante)});
        claseComprobante_ = clase.eof() ? 0 : static_cast<std::uint8_t>(clase[0].toInt32Or(0));
        const std::int16_t situacion = entero16(c["MAE_SITUACIONIVA"]);
        if (!leerCondicionIvaCuenta()) return false;
        MLBLIncluyeIVA.setVisible(!DiscriminaIVA && !automatica());
        s_.GLO_TipoComprobante = tipoComprobanteCuenta(claseComprobante_);
        // A grouped adjustment or an account in situation 3 goes straight to the book, without
        // reading the tax 1 rate or the IVA perception.
        if (AjusteAgrupado || situacion == 3) return InicializarControles();
        s_.GLO_CodigoImpuesto = 1;
        FPLICodigoTasaIVA.setText("1");
        if (!leerTasaIVA(1)) {
            host().msgBox(kSinCondicionIva, ui::msg::Exclamation, kAtencion);
            return false;
        }
        // Only situations 1 and 5 carry the additional rate; for the others it is set to 0 so that
        // none remains from an account taken before.
        TasaAdicional = situacion == 1 || situacion == 5 ? RsImpuesto["ITO_TASAADICIONAL"].toDoubleOr(0) : 0;
        if (situacion != 0) return InicializarControles();
        // Only situation 0 gets this far. The tax code is switched from 1 to 7 ahead of the IVA
        // perception read.
        s_.GLO_CodigoImpuesto = 7;
        if (!leerPercepcionIvaCuenta()) return false;
        return InicializarControles();
    });
}

// The book is loaded into a local record and passed to the session only on success, so a failed
// search does not overwrite the session through PasarASesion. The type and code come from the
// session, and the branch from the form.
bool MFRMVentasAjustes::cargarTalonario() {
    business::DatosComprobante d;
    d.Letra = s_.GLO_LetraComprobante;
    const auto sucursal = static_cast<std::int16_t>(std::atoi(FPLISucursal.value().c_str()));
    if (!business::CargarTalonarioComprobante(s_, treasury::ParametrosContablesSesion(s_), nullptr,
                                              ModoOperacion, s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante,
                                              sucursal, d)) {
        FTXTComprobante.setText("");
        FPMEObservaciones.setText(s_.GLO_LeyendaComprobante.toText());
        host().msgBox("Comprobante Inexistente", ui::msg::Exclamation, kAtencion);
        return false;
    }
    business::PasarASesion(s_, d);
    s_.GLO_LeyendaComprobante = d.Leyenda;
    // A book with no legend, or a blank one, leaves the remarks already on the form untouched.
    if (!d.Leyenda.isNull() && !os::Trim(d.Leyenda.toText()).empty())
        FPMEObservaciones.setText(d.Leyenda.toText());
    return true;
}

// A settlement on behalf of others is adjusted only on a CAI book at a point of sale reserved for
// the account (or for none).
bool MFRMVentasAjustes::verificarCuentaYOrden() {
    db::RecordSet rs;
    // The widths 4 and 8 add up to the 12 characters compared with TCO_CUENTAFISICA; a change to
    // either must be matched in the SUBSTR.
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT TCO_SUCURSAL FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_TIPOTALONARIO = 1 AND "
        "TCO_SUCURSAL <> 0 AND (SUBSTR(TCO_CUENTAFISICA, 1, 12) = ? OR TCO_CUENTAFISICA IS NULL OR "
        "TRIM(TCO_CUENTAFISICA) = '') ORDER BY TCO_SUCURSAL",
        {db::Value(s_.GLO_TipoComprobante),
         db::Value(documents::ConCeros(uenCuenta(), 4) + documents::ConCeros(cuenta(), 8))});
    const auto sucursal = static_cast<std::int16_t>(std::atoi(FPLISucursal.value().c_str()));
    std::string posibles;
    bool reservada = false;
    // The loop does not stop at a match, because the message lists every point of sale found: 3
    // and 7 read "3, 7".
    for (; !rs.eof(); rs.moveNext()) {
        const std::int16_t pv = entero16(rs[0]);
        reservada = reservada || pv == sucursal;
        posibles += (posibles.empty() ? "" : ", ") + std::to_string(pv);
    }
    // Both conditions are needed. The query looks at the books of the type, while
    // GLO_TipoTalonario describes the one just loaded, so cargarTalonario must have run before.
    if (s_.GLO_TipoTalonario == 1 && reservada) return true;
    host().msgBox(
        "Para GENERAR un ajuste por Diferencia de Cambio de COMPRA-CUENTAyORDEN solo se permite Formularios "
        "CAI, es decir formularios preimpresos.\r\rPuntos de venta posibles : " +
            posibles,
        ui::msg::Exclamation, kAtencion);
    return false;
}

// A branch alone is not enough: InicializarControles writes the voucher code only after the book
// has passed its checks, so a filled code shows that it got that far.
bool MFRMVentasAjustes::talonarioCargado() const {
    return std::atoi(FPLISucursal.value().c_str()) != 0 && !os::Trim(FTXTCodigoComprobante.text()).empty();
}

// With a branch, loads its book, checks it and shows its data; without one, that block is skipped
// and only the lines, perceptions and totals are set up. The checks stand before the code and
// number are shown, so a refused book does not put its own on the form.
bool MFRMVentasAjustes::InicializarControles() {
    // A note typed with no branch yet takes the point of sale of its type's only book; with several
    // (or a settlement on behalf of others, whose points of sale are the account's) the user types it.
    if (ModoOperacion == "A" && std::atoi(FPLISucursal.value().c_str()) == 0 && !AjusteAgrupado &&
        s_.GLO_CuentaYOrden != "S") {
        // A result of 0 means there is no single branch to propose, and the box stays at 0 for the
        // user.
        if (const std::int16_t unica = SucursalPropuestaTalonario(s_, s_.GLO_TipoComprobante); unica != 0)
            FPLISucursal.setText(std::to_string(unica));
    }
    if (std::atoi(FPLISucursal.value().c_str()) != 0) {
        if (!cargarTalonario()) return false;
        const int afip = s_.GLO_DocContableAFIP;
        // The label covers 201 to 203, 206 to 208 and 211 to 213, and the choice box only the
        // first of each three: 202 shows the label without the box. ArmarComprobanteElectronico
        // looks at the label's visibility to decide whether to add the FCE optional data, so
        // hiding it changes the request too.
        const bool fce =
            (afip >= 201 && afip <= 203) || (afip >= 206 && afip <= 208) || (afip >= 211 && afip <= 213);
        MLBLComprobanteFCE.setVisible(fce);
        MCBXFEMipymeComercializa.setVisible(afip == 201 || afip == 206 || afip == 211);
        if (s_.GLO_CuentaYOrden == "S" && !verificarCuentaYOrden()) return false;
        // This may switch the voucher type and load another book, so it has to run before the
        // session's denomination, code, letter and number are copied to the form.
        if (s_.GLO_TipoTalonario == 3 && !PrepararComprobanteElectronico()) return false;
        // Annulment is offered only for movement class 2, and not when the note settles an
        // exchange difference.
        SCHKAnulacion.setEnabled(s_.GLO_ClaseMovimiento == 2 && !LOC_DiferenciaCambio);
        if (!business::VerificarModeloAsiento(s_, s_.GLO_UenProceso, s_.GLO_DocContable, s_.GLO_SubdiarioIva,
                                              ModoOperacion)) {
            FTXTComprobante.setText("");
            return false;
        }
        if (!business::ActualizarCotizacionMoneda(contextoMonedas(), "M", s_.GLO_MonedaComprobante, false,
                                                  fechaNota(), FPDSCotizacionDolar, MCBXMoneda))
            return false;
        // The rate follows the currency the book set at once, as leaving the date does: pesos at 1 and
        // locked (Enter passes the box by, as on the other documents), another currency its day's rate.
        actualizarCotizacion();
        FTXTComprobante.setText(s_.GLO_DenominacionComprobante);
        nombrarComprobanteEnTitulo();
        FTXTCodigoComprobante.setText(s_.GLO_CodigoComprobante);
        FPLINumeroComprobante.setText(std::to_string(s_.GLO_NumeroInicioTalonario));
        FTXTLetracomprobante.setText(s_.GLO_LetraComprobante);
        // On a prenumbered book the number box is left as it is; otherwise it is opened for
        // typing, starting from the book's number.
        if (!s_.GLO_Prenumerado) bloquear(FPLINumeroComprobante, false);
        // Without journal entries the amounts are typed by hand, so their boxes are opened.
        // FPDSTotal is not among them.
        if (!generaAsientos_)
            for (ui::DecimalBox* d : {&FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB})
                bloquear(*d, false);
        if (!RsCuenta.eof() &&
            !LlenarAgrupacionesComprobante(s_, MDBCAgrupacion, uenCuenta(), cuenta(), s_.GLO_TipoComprobante,
                                           s_.GLO_CodigoComprobante))
            return false;
    }
    if (generaAsientos_ && FSPRImputaciones.maxRows() >= 1) InicializarRenglon(1);
    // The perceptions are loaded and then initialized, and the totals come last so that they are
    // worked out on the new state.
    CargarPercepciones();
    InicializarPercepciones();
    CalcularTotales();
    return true;
}

void MFRMVentasAjustes::FPLISucursal_Validate(bool& cancel) {
    if (saliendo() || ModoOperacion != "A") return;
    if (std::atoi(FPLISucursal.value().c_str()) == 0) {
        host().msgBox(kSinSucursal, ui::msg::Exclamation, kAtencion);
        cancel = true;
        return;
    }
    // The branch may be left before an account is chosen; the book is then loaded when the account
    // is taken.
    if (cuenta() <= 0) return;
    // The mark was set under the former branch's book, so it is cleared before the account and
    // book are read again.
    SCHKAnulacion.setValue(false);
    if (InicializarControlesCuenta()) return;
    SCMDGrabar.setEnabled(false);
    cancel = true;
}

// An account taken while the note has no voucher book yet asks for its branch next, as a note opened
// on an account does.
void MFRMVentasAjustes::FPLICodigoCuenta_LostFocus() {
    if (!esActivo() || saliendo() || ModoOperacion != "A" || cuenta() <= 0) return;
    if (std::atoi(FPLISucursal.value().c_str()) == 0 && !FPLISucursal.readOnly()) FPLISucursal.setFocus();
}

void MFRMVentasAjustes::FPLISucursal_LostFocus() {
    if (!esActivo() || saliendo()) return;
    // Focus goes to the number when the user has to type it, and otherwise to the annulment box of
    // a credit note if it can be used.
    if (!FPLINumeroComprobante.readOnly() && !s_.GLO_Prenumerado)
        FPLINumeroComprobante.setFocus();
    else if (esCredito() && SCHKAnulacion.enabled() && SCHKAnulacion.visible())
        SCHKAnulacion.setFocus();
}

// A date that does not parse keeps the focus in the field. A valid one goes through the voucher
// date check, except on a grouped adjustment, and then the exchange rate is brought up to the new
// date.
void MFRMVentasAjustes::FPDTFecha_Validate(bool& cancel) {
    if (saliendo() || ModoOperacion != "A") return;
    std::optional<db::DateTime> dia = db::DateTime::parse(FPDTFecha.text());
    if (!dia) {
        host().msgBox("Se debe Ingresar una Fecha valida", ui::msg::Exclamation, kAtencion);
        cancel = true;
        return;
    }
    if (!AjusteAgrupado) {
        db::DateTime fecha = dia->dateOnly();
        if (!business::ValidarFechaComprobante(s_, business::PeriodosIvaSesion(s_), fecha,
                                               s_.GLO_UltimaGeneracion, s_.GLO_FechaResto, "N",
                                               s_.GLO_SubdiarioIva, ModoOperacion)) {
            // The box is rewritten from the date as it stands after the check, before the field is
            // refused.
            FPDTFecha.setText(fecha.ddmmyyyy());
            cancel = true;
            return;
        }
    }
    actualizarCotizacion();
}

void MFRMVentasAjustes::FPLICodigoTasaIVA_Validate(bool&) {
    if (saliendo() || ModoOperacion != "A") return;
    s_.GLO_CodigoImpuesto = 1;
    const auto codigo = static_cast<std::int16_t>(std::atoi(FPLICodigoTasaIVA.value().c_str()));
    if (!leerTasaIVA(codigo)) {
        // An unknown code opens the tax grid with the session in mode "S". The form's own mode is
        // put back whether or not the grid opened, since later steps depend on it.
        s_.GLO_Modo = "S";
        forms::Apertura a{s_, "MFRMGrillaImpuestos"};
        a.llamador = this;
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        const bool abierta = forms::AbrirFormularioOAvisar(a);
        s_.GLO_Modo = ModoOperacion;
        if (abierta) {
            FPLICodigoTasaIVA.setText(std::to_string(s_.GLO_TasaElegida));
            mostrarImporte(FPDSValorIVA, s_.GLO_PorcentajeElegido);
        }
        // The field is never refused: a code still missing leaves the rate as it was.
        leerTasaIVA(static_cast<std::int16_t>(std::atoi(FPLICodigoTasaIVA.value().c_str())));
    }
    // The second read may also have found nothing, so RsImpuesto is tested again before its
    // additional rate is taken.
    if (!RsImpuesto.eof() && entero16(RsCuenta.eof() ? db::Value() : RsCuenta["MAE_SITUACIONIVA"]) == 5)
        TasaAdicional = RsImpuesto["ITO_TASAADICIONAL"].toDoubleOr(0);
    // The totals are worked out again even when the code was not found, with whatever rate is then
    // in force.
    CalcularTotales();
}

}  // namespace vouchers
