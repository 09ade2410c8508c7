/*
 * Gives the adjustment notes and the two voucher forms their common screen behaviour as a base
 * class template that reaches the derived form through nota(). Values are not cached: each getter
 * reads its control again, so the result follows whatever the field holds at that moment. The
 * session and the form's record sets are the shared state. leerCuenta fills RsCuenta first, and
 * the postal code, VAT condition and perception reads then take their codes from that row.
 * Validating the account field drives the sequence for a new note, and closing the note resets the
 * instalment editor and the session values it used.
 */
#include "vouchers/NotaAjuste.h"

#include "business/CuentasAlertas.h"
#include "business/Cuit.h"
#include "business/ValidarControlesGeneral.h"
#include "data/FuncionesAPIs.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "vouchers/ImputacionesAjuste.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/purchase_invoicing/MFRMComprasFacturacionRenglonPedido.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/sales_adjustment/TotalesAjuste.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <cstdio>
#include <cstdlib>

namespace vouchers {

// The value is rounded before it is formatted, because printf rounds by its own rule: 0.125 shows
// "0.13" here, while "%.2f" alone may give "0.12". snprintf cuts a text that does not fit the
// buffer instead of writing past it.
std::string DosDecimales(double importe) {
    char b[40];
    std::snprintf(b, sizeof b, "%.2f", db::roundHalfAwayFromZero(importe, 2));
    return b;
}

std::string CuatroDecimales(double precio) {
    char b[48];
    std::snprintf(b, sizeof b, "%.4f", db::roundHalfAwayFromZero(precio, 4));
    return b;
}

template <class Nota>
void NotaAjuste<Nota>::prepararAuxiliar() {
    ui::TextBox& auxiliar = nota().Auxiliar;
    auxiliar.setFocusStop(true);
    auxiliar.setTabStop(false);
}

template <class Nota>
void NotaAjuste<Nota>::bloquear(ui::Edit& campo, bool bloqueado) {
    // A locked field is read-only, not disabled, so it can still take part in focus moves and
    // validation. That is why the account and UEN checks test readOnly() themselves before doing
    // anything.
    campo.setReadOnly(bloqueado);
    campo.setBackColor(bloqueado ? ui::colors::ReadOnlyGreen : ui::colors::White);
}

template <class Nota>
bool NotaAjuste<Nota>::esActivo() const {
    return nota().host().activeForm() == &nota();
}

template <class Nota>
bool NotaAjuste<Nota>::saliendo() const {
    const Nota& n = nota();
    // Two states count as leaving: the focus still heading for the button, and the button already
    // being the active control. A field's check may run in either one.
    return n.focusTarget() == &n.SCMDSalir || n.activeControl() == &n.SCMDSalir;
}

template <class Nota>
business::ContextoMonedas NotaAjuste<Nota>::contextoMonedas() {
    return treasury::ContextoMonedasSesion(nota().s_);
}

template <class Nota>
db::DateTime NotaAjuste<Nota>::fechaNota() const {
    // A text that does not parse falls back to GLO_FechaResto instead of failing, and the time of
    // day is dropped so that the note's date compares and stores as a plain date.
    return db::DateTime::parse(nota().FPDTFecha.text()).value_or(nota().s_.GLO_FechaResto).dateOnly();
}

template <class Nota>
std::int16_t NotaAjuste<Nota>::uenCuenta() const {
    return static_cast<std::int16_t>(std::atoi(nota().FPLICodigoUENCta.value().c_str()));
}

template <class Nota>
std::int32_t NotaAjuste<Nota>::cuenta() const {
    // Empty or non-numeric text reads as 0, which FPLICodigoCuenta_Validate takes as no account
    // typed.
    return static_cast<std::int32_t>(std::atol(nota().FPLICodigoCuenta.value().c_str()));
}

template <class Nota>
std::int32_t NotaAjuste<Nota>::agrupacionNota() const {
    const ui::ComboBox& c = nota().MDBCAgrupacion;
    const int i = c.listIndex();
    // The code lives in the item's data, not in its position in the list. With nothing selected
    // listIndex() is negative and the result is 0, so itemData is not asked for a row that does
    // not exist.
    return i >= 0 ? static_cast<std::int32_t>(c.itemData(i)) : 0;
}

template <class Nota>
std::int32_t NotaAjuste<Nota>::monedaNota() const {
    const ui::ComboBox& c = nota().MCBXMoneda;
    const int i = c.listIndex();
    return i >= 0 ? static_cast<std::int32_t>(c.itemData(i)) : 0;
}

template <class Nota>
double NotaAjuste<Nota>::cotizacionNota() const {
    return NumeroTexto(nota().FPDSCotizacionDolar.value());
}

template <class Nota>
business::ClaveDocumento NotaAjuste<Nota>::claveNota() const {
    return business::ClaveDeSesion(nota().s_);
}

template <class Nota>
bool NotaAjuste<Nota>::vencimientosCoinciden(double total) const {
    const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(nota().s_);
    // The comparison is exact, with no tolerance: a plan of 1210.00 does not match a total of
    // 1210.01. A plan without a currency counts as 0, the same value monedaNota() gives when none
    // is chosen, so those two match each other.
    return plan.Cargado && plan.ImporteAcumulado.toDouble() == total &&
           plan.Moneda.value_or(0) == monedaNota() && plan.Cotizacion.toDouble() == cotizacionNota();
}

template <class Nota>
double NotaAjuste<Nota>::importeCampo(const ui::DecimalBox& campo) const {
    return NumeroTexto(campo.value());
}

template <class Nota>
void NotaAjuste<Nota>::mostrarImporte(ui::DecimalBox& campo, double importe) {
    campo.setText(DosDecimales(importe));
}

template <class Nota>
bool NotaAjuste<Nota>::leerCuenta(std::int16_t uen, std::int32_t codigo) {
    data::Session& s = nota().s_;
    // This replaces the row in RsCuenta that the postal code, VAT condition, perception and saving
    // steps read afterwards, so it has to run before them whenever the account changes.
    s.GLO_SQLADO.GetRS(nota().RsCuenta, s.GLO_ConexionADO,
                       "SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                       {db::Value(uen), db::Value(codigo)});
    return !nota().RsCuenta.eof();
}

namespace {

// A null becomes 0. Callers that must tell a null code from a real 0 test isNull() before they
// come here.
std::int16_t entero16(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(v.toInt32Or(0));
}

}  // namespace

template <class Nota>
bool NotaAjuste<Nota>::mostrarCuenta(const char* mascaraDni) {
    Nota& n = nota();
    // The fields are written only after the row was found and its CUIT passed, so a False leaves
    // the name and document shown as they were. RsCuenta has already moved to the account just
    // read, though, and no longer matches those fields after a failed CUIT.
    if (!leerCuenta(uenCuenta(), cuenta())) return false;
    const db::RecordSet& c = n.RsCuenta;
    const std::string identificacion = os::Trim(c["MAE_CODIGOIDENTIFICACION"].toText());
    // Only accounts identified with code "80" have their number checked as a CUIT; with another
    // code the number is shown without that check.
    if (identificacion == "80" && !business::ValidarCuit(os::Trim(c["MAE_DNICUIT"].toText()))) {
        n.host().msgBox("La CUIT no es válida.", ui::msg::Exclamation, "Atención");
        return false;
    }
    n.FTXTNombre.setText(c["MAE_RAZONSOCIAL"].toText());
    n.FPLIDNICUIT.setText(identificacion);
    business::MostrarDocumento(n.FMSKDnicuit, identificacion, c["MAE_DNICUIT"].toText(), mascaraDni);
    return true;
}

template <class Nota>
void NotaAjuste<Nota>::leerCodigoPostalCuenta() {
    Nota& n = nota();
    // A null postal code is passed on as an empty value and not as 0, so an account without one is
    // not looked up under code 0.
    const db::Value& cp = n.RsCuenta["MAE_CODIGOPOSTAL"];
    n.s_.GLO_SQLADO.GetRS(n.RsCodigoPostal, n.s_.GLO_ConexionADO,
                          "SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
                          {cp.isNull() ? db::Value() : db::Value(entero16(cp))});
}

template <class Nota>
bool NotaAjuste<Nota>::leerCondicionIvaCuenta(const char* sinFila) {
    Nota& n = nota();
    const db::Value& situacion = n.RsCuenta["MAE_SITUACIONIVA"];
    n.s_.GLO_SQLADO.GetRS(n.RsCondicionIva, n.s_.GLO_ConexionADO,
                          "SELECT * FROM CONDICIONIVA WHERE IVA_CODIGO = ?",
                          {situacion.isNull() ? db::Value() : db::Value(entero16(situacion))});
    // On a missing row the method returns before touching the shown condition or DiscriminaIVA,
    // which keep what the previous account left there. Callers have to act on the False and not go
    // on with those values.
    if (n.RsCondicionIva.eof()) {
        n.host().msgBox(sinFila, ui::msg::Exclamation, "Atención");
        return false;
    }
    n.FTXTCondicionIVA.setText(n.RsCondicionIva["IVA_SITUACION"].toText());
    // Only a trimmed "D" turns itemised VAT on; a blank, a null read as empty text or another
    // letter leaves it off.
    n.DiscriminaIVA = os::Trim(n.RsCondicionIva["IVA_DISCRIMINAIVA"].toText()) == "D";
    return true;
}

template <class Nota>
bool NotaAjuste<Nota>::leerPercepcionIvaCuenta(const char* sinFila) {
    Nota& n = nota();
    // The row is read into a local set, so that when the table has none, RsImpuesto and the rate
    // and minimum in use stay as they were. A null code on the account is looked up as 0 here,
    // unlike in the VAT condition.
    db::RecordSet percepcion;
    n.s_.GLO_SQLADO.GetRS(percepcion, n.s_.GLO_ConexionADO,
                          "SELECT * FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 7 AND ITO_CODIGO = ?",
                          {db::Value(entero16(n.RsCuenta["MAE_CODIGOPERCIVA3337"]))});
    if (percepcion.eof()) {
        n.host().msgBox(sinFila, ui::msg::Exclamation, "Atención");
        return false;
    }
    n.TasaPercepcionIVA = percepcion["ITO_PORCENTAJE"].toDoubleOr(0);
    n.MinimoPercepcionIVA = percepcion["ITO_MONTO"].toDoubleOr(0);
    // The set is moved away last, after the rate and minimum were read from it; nothing may read
    // `percepcion` beyond this point.
    n.RsImpuesto = std::move(percepcion);
    return true;
}

template <class Nota>
void NotaAjuste<Nota>::tomarClaveFormulario() {
    Nota& n = nota();
    data::Session& s = n.s_;
    // claveNota() builds its key from the session and not from the controls, so a change typed
    // after this call does not reach that key until this runs again.
    s.GLO_CodigoComprobante = n.FTXTCodigoComprobante.text();
    s.GLO_LetraComprobante = n.FTXTLetracomprobante.text();
    s.GLO_SucursalComprobante = static_cast<std::int16_t>(std::atoi(n.FPLISucursal.value().c_str()));
    s.GLO_NumeroComprobante = static_cast<std::int32_t>(std::atol(n.FPLINumeroComprobante.value().c_str()));
    s.GLO_FechaComprobante = fechaNota();
    s.GLO_UenCuentaComprobante = uenCuenta();
    s.GLO_CodigoCuentaComprobante = cuenta();
}

template <class Nota>
void NotaAjuste<Nota>::llenarNotaAGrabar(NotaAjusteAGrabar& a) const {
    // RsCuenta and RsCodigoPostal must already hold the note's account, since the account part of
    // the record is taken from them and not read again. The key, in contrast, comes straight from
    // the controls except for its type, which is the session's.
    const Nota& n = nota();
    a.modo = n.ModoOperacion;
    a.clave.Tipo = n.s_.GLO_TipoComprobante;
    a.clave.Codigo = n.FTXTCodigoComprobante.text();
    a.clave.Letra = n.FTXTLetracomprobante.text();
    a.clave.Sucursal = static_cast<std::int16_t>(std::atoi(n.FPLISucursal.value().c_str()));
    a.clave.Numero = static_cast<std::int32_t>(std::atol(n.FPLINumeroComprobante.value().c_str()));
    a.clave.UenCuenta = uenCuenta();
    a.clave.CodigoCuenta = cuenta();
    a.clave.Fecha = fechaNota();
    a.denominacion = n.FTXTComprobante.text();
    a.nombre = n.FTXTNombre.text();
    // The sales point is kept as the text the field displays, while the key above holds the same
    // field as a number.
    a.puntoVenta = n.FPLISucursal.text();
    a.cuenta = documents::LeerCuentaComprobante(n.RsCuenta, n.RsCodigoPostal);
    // The amounts are handed over as the fields hold them, without going through NumeroTexto and a
    // double as importeCampo does.
    a.subtotal = n.FPDSSubtotal.value();
    a.iva = n.FPDSIVA.value();
    a.acrecIva = n.FPDSAcrecIVA.value();
    a.percIva = n.FPDSPercIVa.value();
    a.percIibb = n.FPDSPercIIBB.value();
    a.total = n.FPDSTotal.value();
    a.minimoPercepcionIva = n.MinimoPercepcionIVA;
    a.agrupacion = agrupacionNota();
    a.moneda = monedaNota();
    a.cotizacion = n.FPDSCotizacionDolar.value();
    a.observaciones = n.FPMEObservaciones.text();
    a.automatica = n.automatica();
    a.multipleAplicacion = n.LOC_ComprasConMultipleAplicacion;
    a.diferencias = n.s_.GLO_DifCambioSeleccionadas;
    using C = ColumnasImputacion;
    const ui::Grid& g = n.FSPRImputaciones;
    // Grid rows count from 1, and an empty grid adds nothing. Lines are appended, so `a` has to
    // arrive with no imputations or the earlier ones would be saved along with these.
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        a.imputaciones.push_back({g.text(fila, C::Cuenta), g.text(fila, C::Lado), g.text(fila, C::Importe)});
    a.plan = documents::LeerPlanVencimientos(n.s_);
    a.asientoSucursal = n.SucursalAsiento;
    a.asientoNumero = n.NumeroAsiento;
}

template <class Nota>
void NotaAjuste<Nota>::SumarTotal() {
    Nota& n = nota();
    // The sum works on the amounts as shown, so the total agrees with what the user can add up on
    // screen: 1000.00, 210.00, 0.00, 30.00 and 25.00 give 1265.00.
    mostrarImporte(n.FPDSTotal, SumarTotalAjuste(importeCampo(n.FPDSSubtotal), importeCampo(n.FPDSIVA),
                                                 importeCampo(n.FPDSAcrecIVA), importeCampo(n.FPDSPercIVa),
                                                 importeCampo(n.FPDSPercIIBB)));
}

template <class Nota>
void NotaAjuste<Nota>::FSPRPercepciones_KeyDown(int& tecla) {
    if (tecla != ui::keys::F12) return;
    // The key is cleared through the reference so that F12 is used up here and does not act a
    // second time after the focus has moved.
    tecla = 0;
    Nota& n = nota();
    if (n.FPMEObservaciones.enabled() && n.FPMEObservaciones.visible())
        n.FPMEObservaciones.setFocus();
    else if (n.SCMDGrabar.enabled() && n.SCMDGrabar.visible())
        n.SCMDGrabar.setFocus();
    else
        n.SCMDSalir.setFocus();
}

template <class Nota>
void NotaAjuste<Nota>::conectarCuenta() {
    Nota& n = nota();
    // The branch limit of 9999 fits the 16-bit field it is later cast to, and the voucher number
    // and account limits fit 32 bits. Widening a range means checking the casts in
    // tomarClaveFormulario, llenarNotaAGrabar and cuenta().
    n.FPLISucursal.setRange("0", "9999");
    n.FPLINumeroComprobante.setRange("0", "99999999");
    n.FPLICodigoCuenta.setRange("0", "99999");
    n.FPLIDNICUIT.setRange("0", "999");
    n.FPDSCotizacionDolar.setDecimals(4);
    n.FPDSCotizacionDolar.setRange("0", "999.9999");
    // The handlers capture `this`, so the note must stay at the same address once they are
    // connected; a copied or moved form would call back into the old object.
    n.FPLICodigoUENCta.onValidate = [this](bool& c) { FPLICodigoUENCta_Validate(c); };
    // The focus is pushed to the account code only while this note is the active form and the user
    // is not heading for Salir. Without the first test, losing the focus to another form would
    // pull it back here.
    n.FPLICodigoUENCta.onLostFocus = [this] {
        if (esActivo() && !saliendo()) nota().FPLICodigoCuenta.setFocus();
    };
    n.FPLICodigoCuenta.onValidate = [this](bool& c) { FPLICodigoCuenta_Validate(c); };
    // Only a new note takes the rate of the currency picked. In other modes, selecting the
    // currency while a stored note is displayed leaves the rate field alone.
    n.MCBXMoneda.onClick = [this] {
        if (nota().ModoOperacion == "A") actualizarCotizacion();
    };
    n.FPMEObservaciones.onValidate = [this](bool&) {
        ui::TextBox& memo = nota().FPMEObservaciones;
        memo.setText(os::asciiUpper(memo.text()));
    };
}

template <class Nota>
void NotaAjuste<Nota>::FPLICodigoUENCta_Validate(bool&) {
    Nota& n = nota();
    data::Session& s = n.s_;
    // The check works only for a new note with an open field; a user leaving through Salir is not
    // held up by a lookup.
    if (saliendo() || n.ModoOperacion != "A" || n.FPLICodigoUENCta.readOnly()) return;
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                       {db::Value(uenCuenta())});
    // A UEN that exists needs nothing more. Only an unknown code goes on to open the selection
    // grid.
    if (!rs.eof()) return;
    s.GLO_Modo = "S";
    forms::Apertura a{s, "MFRMGrillaUen"};
    a.llamador = &n;
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    // Zero remains when the grid cannot open or returns no choice, and it then replaces the
    // unknown code in the field. The focus is not held in that case, because this check never sets
    // its cancel flag.
    std::int16_t elegida = 0;
    if (forms::AbrirFormularioOAvisar(a) && !a.resultado["Numerouen"].isNull())
        elegida = a.resultado["Numerouen"].toInt16();
    if (Nota::kModoTrasAyudaUen) s.GLO_Modo = n.ModoOperacion;
    n.FPLICodigoUENCta.setText(std::to_string(elegida));
}

template <class Nota>
void NotaAjuste<Nota>::FPLICodigoCuenta_Validate(bool& cancel) {
    Nota& n = nota();
    data::Session& s = n.s_;
    if (saliendo() || n.ModoOperacion != "A" || n.FPLICodigoCuenta.readOnly()) return;
    // A code of 0 or less passes without a lookup, so the user can move through the field before
    // choosing an account.
    if (cuenta() <= 0) return;
    constexpr bool guarda = Nota::kGuardaCuentaElegida;
    // The account lookup opens on a code that does not exist; the chosen one comes back.
    db::RecordSet elegida;
    // The typed UEN and code go into the session before the check, together with the "S" mode and
    // a cleared name, so that nothing chosen earlier is mistaken for this lookup's result.
    s.GLO_Modo = "S";
    s.GLO_UenElegida = uenCuenta();
    s.GLO_CodigoElegido = cuenta();
    s.GLO_NombreElegido.clear();
    const bool valida = forms::ConManejoError(n.host(), false, [&] {
        return business::ValidarCuenta(s, uenCuenta(), cuenta(), "V", "C", elegida);
    });
    // The mode is given back before the result is examined, so the rejected path returns with the
    // note's own mode in the session too.
    s.GLO_Modo = n.ModoOperacion;
    if (!guarda) {
        s.GLO_UenElegida = 0;
        s.GLO_CodigoElegido = 0;
    }
    // Rejecting zeroes the code and holds the focus in the field. The UEN field is left as it is.
    const auto rechazar = [&] {
        n.FPLICodigoCuenta.setText("0");
        if (guarda) s.GLO_CodigoElegido = 0;
        cancel = true;
    };
    if (!valida) return rechazar();
    // The row may belong to another account than the one typed. If 999 does not exist and 120 is
    // chosen, the field now reads 120, and the uenCuenta() and cuenta() calls below work with the
    // chosen account.
    n.FPLICodigoUENCta.setText(elegida["MAE_CODIGOUEN"].toText());
    n.FPLICodigoCuenta.setText(elegida["MAE_CODIGO"].toText());
    if (guarda) s.GLO_CodigoElegido = cuenta();
    // A blocked account holds the focus but keeps its code on screen, and cuentaTomada_ is not
    // updated, so the note does not count it as taken.
    if (business::VerificarCuentaBloqueada(s, uenCuenta(), cuenta())) {
        cancel = true;
        return;
    }
    const std::pair<std::int16_t, std::int32_t> tipeada{uenCuenta(), cuenta()};
    if (tipeada == cuentaTomada_) return;
    // Forgotten before the set-up starts: if it fails halfway, the former account no longer counts
    // as applied, and typing it again runs the whole set-up instead of returning early.
    cuentaTomada_ = {};
    if (n.InicializarControlesCuenta()) {
        cuentaTomada_ = tipeada;
        return;
    }
    // A failed set-up may have left the controls half filled, so saving is disabled along with
    // rejecting the code.
    n.SCMDGrabar.setEnabled(false);
    rechazar();
}

template <class Nota>
void NotaAjuste<Nota>::actualizarCotizacion() {
    Nota& n = nota();
    // With a currency selected its code is sent with "C"; with none, the session's voucher
    // currency goes with "M". The date is the note's own, so changing the date and calling this
    // again updates the rate.
    const bool sinMoneda = n.MCBXMoneda.listIndex() < 0;
    const auto moneda = sinMoneda
                            ? n.s_.GLO_MonedaComprobante
                            : static_cast<std::int16_t>(n.MCBXMoneda.itemData(n.MCBXMoneda.listIndex()));
    business::ActualizarCotizacionMoneda(contextoMonedas(), sinMoneda ? "M" : "C", moneda, false, fechaNota(),
                                         n.FPDSCotizacionDolar, n.MCBXMoneda);
}

template <class Nota>
void NotaAjuste<Nota>::abrirVencimientos(bool permiteNegativos, bool otroTotalSoloReemplaza) {
    Nota& n = nota();
    // The leading members are filled by position, so this list has to follow the order in which
    // EntregaVencimientos declares them. The remaining ones are set by name below.
    EntregaVencimientos e{n.s_,
                          n,
                          n.FPDSCotizacionDolar,
                          n.MCBXMoneda,
                          n.ModoOperacion,
                          n.FPDTFecha.text(),
                          n.DifCambio_DescripcionCtaCte};
    e.total = importeCampo(n.FPDSTotal);
    e.totalTexto = n.FPDSTotal.text();
    e.automatica = n.automatica();
    e.importeDiferencia = n.DifCambio_Importe;
    e.permiteNegativos = permiteNegativos;
    e.otroTotalSoloReemplaza = otroTotalSoloReemplaza;
    AbrirVencimientosNota(e, n.totalVencimientos_);
    // Nothing opened for a total not above 0: the focus stays.
    if (e.total <= 0) return;
    (n.ModoOperacion == "A" ? n.SCMDGrabar : n.SCMDSalir).setFocus();
}

template <class Nota>
void NotaAjuste<Nota>::titularNotaManual(const std::string& titulo, const std::string& sufijo) {
    tituloManual_ = titulo;
    sufijoManual_ = sufijo;
    nombrarComprobanteEnTitulo();
}

template <class Nota>
void NotaAjuste<Nota>::nombrarComprobanteEnTitulo() {
    // With no title given there is nothing to compose and the caption stays untouched. This lets
    // the voucher's book load before titularNotaManual, which then calls here itself.
    if (tituloManual_.empty()) return;
    const std::string comprobante = os::Trim(nota().FTXTComprobante.text());
    // The suffix is joined without a separator and must bring its own leading space. A blank
    // denomination also drops the colon, so no dangling ": " appears.
    nota().setCaption(tituloManual_ + (comprobante.empty() ? "" : ": " + comprobante) + sufijoManual_);
}

template <class Nota>
void NotaAjuste<Nota>::teclaNota(int& tecla) {
    // Tested on the key as pressed, before Enter is turned into a Tab. Enter (13), Tab (9) and
    // Escape (27) fall below 32 and do not count as typing; Back (8) does too, so it needs its own
    // test because it edits the field.
    if (tecla >= 32 || tecla == ui::keys::Back) tecleado_ = true;
    data::ConvertirEnterEnTab(nota(), tecla);
}

template <class Nota>
void NotaAjuste<Nota>::empezarNota() {
    Nota& n = nota();
    tecleado_ = false;
    // Without this, entering the same account in the next note would look like a mere pass through
    // the field, and its set-up would be skipped.
    cuentaTomada_ = {};
    // The note saved before this one leaves nothing behind: its net and totals would be shown again
    // (and given to the instalments) as soon as the next account is taken, over an empty grid.
    n.NetoImputaciones = 0;
    n.Totales = {};
    n.inputSettled();
}

template <class Nota>
void NotaAjuste<Nota>::escapeGrilla() {
    Nota& n = nota();
    // The direct close applies only to an untouched new note. Every other case goes through Salir,
    // which decides whether to ask.
    if (n.ModoOperacion == "A" && !tecleado_)
        cerrarNota();
    else
        SCMDSalir_Click();
}

template <class Nota>
void NotaAjuste<Nota>::SCMDSalir_Click() {
    Nota& n = nota();
    // The question comes last in the condition, so it appears only for a new note with something
    // to lose. Declining it returns with the note still open and unchanged.
    if (n.ModoOperacion == "A" && (n.SCMDGrabar.enabled() || tecleado_) &&
        !forms::ConfirmarDescartarModificaciones(n.host()))
        return;
    cerrarNota();
}

template <class Nota>
void NotaAjuste<Nota>::cerrarNota() {
    Nota& n = nota();
    // The editor and totalVencimientos_ are cleared together, since the remembered total has no
    // meaning without the plan it goes with.
    n.s_.GLO_EditorVencimientos.reset();
    n.totalVencimientos_.clear();
    business::MostrarCotizacion(contextoMonedas(), false, 0, n.s_.GLO_FechaResto);
    n.RsComprobante = db::RecordSet();
    n.s_.GLO_Respuesta = db::Value(false);
    // The form is hidden, not destroyed, so its members survive until the next opening. That is
    // why the note's state has to be cleared explicitly here, in olvidarNota and in empezarNota.
    n.hide();
}

template <class Nota>
void NotaAjuste<Nota>::olvidarNota() {
    Nota& n = nota();
    n.LOC_SolounComprobante = false;
    n.s_.GLO_CodigoElegido = 0;
    // The list is reset to one blank entry and not emptied, so its first element still exists for
    // code that indexes it.
    n.s_.GLO_DifCambioSeleccionadas.assign(1, data::DiferenciaCambioSeleccionada{});
    n.LOC_DiferenciaCambio = n.DifCambio_Automatica = false;
    n.DifCambio_Moneda = 0;
    n.DifCambio_Importe = 0;
    n.DifCambio_DebeHaberGrilla.clear();
    n.DifCambio_DescripcionCtaCte.clear();
    // However the note closed (Cancelar, Escape, the close box), its instalment editor goes with it: a
    // later note of the same total would otherwise take this one's plan and description.
    n.s_.GLO_EditorVencimientos.reset();
    n.totalVencimientos_.clear();
    business::MostrarCotizacion(contextoMonedas(), false, 0, n.s_.GLO_FechaResto);
}

// The member definitions live in this source file, so a form can link only against what is
// instantiated here. The two adjustment notes get the whole class, which requires them to provide
// every control, constant and method it names.
template class NotaAjuste<MFRMComprasAjustes>;
template class NotaAjuste<MFRMVentasAjustes>;
// The sales voucher form shares the account's reads and the header's values.
using Facturacion = NotaAjuste<MFRMVentasFacturacionRenglonPedido>;
// Listed member by member because instantiating the whole class would compile members that need
// things such as kGuardaCuentaElegida or InicializarControlesCuenta. When this form starts calling
// another shared member, that member needs its own line.
template void Facturacion::bloquear(ui::Edit&, bool);
template bool Facturacion::esActivo() const;
template bool Facturacion::saliendo() const;
template business::ContextoMonedas Facturacion::contextoMonedas();
template db::DateTime Facturacion::fechaNota() const;
template std::int16_t Facturacion::uenCuenta() const;
template std::int32_t Facturacion::cuenta() const;
template bool Facturacion::leerCuenta(std::int16_t, std::int32_t);
template void Facturacion::leerCodigoPostalCuenta();
template bool Facturacion::leerCondicionIvaCuenta(const char*);
template bool Facturacion::leerPercepcionIvaCuenta(const char*);
template void Facturacion::actualizarCotizacion();
template void Facturacion::mostrarImporte(ui::DecimalBox&, double);
template std::int32_t Facturacion::monedaNota() const;
template std::int32_t Facturacion::agrupacionNota() const;
template double Facturacion::cotizacionNota() const;
template business::ClaveDocumento Facturacion::claveNota() const;
template double Facturacion::importeCampo(const ui::DecimalBox&) const;
template bool Facturacion::vencimientosCoinciden(double) const;
template void Facturacion::FSPRPercepciones_KeyDown(int&);
template void Facturacion::tomarClaveFormulario();

// The purchase voucher form too.
using FacturacionCompra = NotaAjuste<MFRMComprasFacturacionRenglonPedido>;
// The selection differs from the sales form's: mostrarCuenta is included, while
// leerPercepcionIvaCuenta and actualizarCotizacion are not.
template void FacturacionCompra::bloquear(ui::Edit&, bool);
template bool FacturacionCompra::esActivo() const;
template bool FacturacionCompra::saliendo() const;
template business::ContextoMonedas FacturacionCompra::contextoMonedas();
template db::DateTime FacturacionCompra::fechaNota() const;
template std::int16_t FacturacionCompra::uenCuenta() const;
template std::int32_t FacturacionCompra::cuenta() const;
template bool FacturacionCompra::leerCuenta(std::int16_t, std::int32_t);
template bool FacturacionCompra::mostrarCuenta(const char*);
template void FacturacionCompra::leerCodigoPostalCuenta();
template bool FacturacionCompra::leerCondicionIvaCuenta(const char*);
template void FacturacionCompra::mostrarImporte(ui::DecimalBox&, double);
template std::int32_t FacturacionCompra::monedaNota() const;
template std::int32_t FacturacionCompra::agrupacionNota() const;
template double FacturacionCompra::cotizacionNota() const;
template business::ClaveDocumento FacturacionCompra::claveNota() const;
template double FacturacionCompra::importeCampo(const ui::DecimalBox&) const;
template bool FacturacionCompra::vencimientosCoinciden(double) const;
template void FacturacionCompra::FSPRPercepciones_KeyDown(int&);
template void FacturacionCompra::tomarClaveFormulario();

}  // namespace vouchers
