/*
 * Carries out the steps that treasury document headers share: lookups, leave handlers, filling of
 * dependent fields, field checks and the checks made before a save. The form supplies validarCampo
 * and llenarCampo, and both go by field number. A box that is left is checked, or opens its lookup
 * when it holds 0, and only then are the fields that depend on it filled. That order matters
 * because the checks also load records: ValidarCuenta has the account's row loaded, and
 * DatosCuenta reads it afterwards. Text checks return an empty string for an accepted value, while
 * the combo checks have a separate mark for a value already refused.
 */
#include "documents/EncabezadoTesoreria.h"

#include "business/ConceptoContable.h"
#include "business/CuentaContable.h"
#include "business/CuentasAlertas.h"
#include "business/Cuit.h"
#include "business/ValidadoresCodigo.h"
#include "documents/FormularioDocumento.h"
#include "documents/LectorDocumento.h"
#include "documents/ServicioEmailCuenta.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/DifCotizacion.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Fechas.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Operadores.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "treasury/library/TablasReferencia.h"

#include <cstdlib>
#include <initializer_list>

namespace documents {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kAccesoDenegado = "Acceso Denegado por Módulo de Seguridad";

std::string texto(const db::Value& v) {
    return v.toText();
}
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
bool vacio(const ui::Edit& e) {
    return recortado(e.unFmtText()).empty();
}
void elegirItem(ui::ComboBox& c, long dato) {
    c.setListIndex(c.findItemData(dato));
}
// The local currency's code, read from its parameter on each call; 0 when the parameter holds no
// number.
std::int16_t pesos(data::Session& s) {
    return static_cast<std::int16_t>(treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt32Or(0));
}
// A cell as an amount; 0 when empty or not a number.
db::Currency montoCelda(const ui::Grid& g, int fila, int columna) {
    return db::Currency::parse(g.value(fila, columna)).value_or(db::Currency{});
}
// A currency cell; `local` when empty or not a number.
std::int32_t monedaCelda(const std::string& celda, std::int32_t local) {
    // Parsing as an amount only tests that the cell holds a number. A cell with "0" passes that
    // test, so it does not fall back to the local currency; an empty cell or one with letters
    // does.
    const std::string mo = recortado(celda);
    return !mo.empty() && db::Currency::parse(mo) ? NumeroTexto(mo) : local;
}
// One whole unit, the neutral rate used in place of a rate that is missing, zero or negative, so
// that multiplying or dividing by it leaves the amount as it is.
db::Currency uno() {
    return db::Currency::fromUnits(db::Currency::kScale);
}
// The restriction of the user on an entity of the header (its two boxes).
bool restriccion(data::Session& s, int accion, const char* tipo, const ui::IntegerBox& uen,
                 const ui::IntegerBox& codigo) {
    return permisos::VerificarRestriccionUsuario(s, s.GLO_CodigoUEN, s.GLO_Usuario, tipo,
                                                 recortado(uen.value()), recortado(codigo.value()), "", "",
                                                 treasury::ObtenerLetraAccion(accion));
}

}  // namespace

// Returns a reference in both cases: a form without an entry in the register gets the shared empty
// list, so callers can pass the result on without testing for null.
const forms::ListaSolapas& SolapasDe(ui::Form& form) {
    const forms::RegistroFormulario* r = forms::EntradaFormulario(form);
    return r ? r->Solapas : forms::SolapasVacias;
}

// Opens a lookup form and returns its result properties as the chosen row. Nothing comes back when
// the form did not open or when selfila is below 1; a selfila without a number reads as -1 and so
// counts as no choice. Callers must test the result before reading columns from it.
std::optional<FilaAyuda> ElegirEnAyuda(data::Session& s, ui::Form& llamador, const char* formulario,
                                       std::vector<forms::PropiedadApertura> propiedades) {
    forms::Apertura a{s, formulario};
    a.llamador = &llamador;
    a.propiedades = std::move(propiedades);
    // These two go in front of the caller's own properties, so they come first in the list the
    // form is opened with.
    a.propiedades.insert(a.propiedades.begin(),
                         {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}});
    const bool abierta = forms::AbrirFormulario(a);
    if (!abierta || a.resultado["selfila"].toInt32Or(-1) < 1) return std::nullopt;
    return a.resultado;
}

// A column the lookup did not return reads as empty text, the same as a column that came back
// empty.
std::string ColumnaAyuda(const FilaAyuda& fila, const char* nombre) {
    const auto v = fila.find(nombre);
    return v == fila.end() ? std::string() : texto(v->second);
}

// Resolves a voucher code, or a concept, to its accounting document, asking the most specific
// level first: the operator's row, then the branch's, then the code's own. With nothing for the
// operator, "RC" for the branch and "RX" on the code, the result is "RC". Returns the refusal
// text, or an empty one when resolved. On a refusal r is already partly filled, so it is to be
// used only after an empty result.
std::string ResolverCodigo(data::Session& s, std::int16_t sucursal, std::int16_t grupoOperador,
                           std::int16_t codigoOperador, const std::string& tipo, const std::string& codigo,
                           bool concepto, CodigoResuelto& r) {
    r.tipo = tipo;
    r.codigo = codigo;
    r.documento.clear();
    const auto tomar = [&](const data::Recordset& rs, const char* columna) {
        const db::Value v = data::CampoSiHay(&rs, columna);
        // Takes the column only while no document has been found. A column that is not null but
        // holds empty text leaves the document empty, so the next level is still asked.
        if (r.documento.empty() && !v.isNull()) r.documento = v.toText();
    };
    // A plain voucher code must exist before anything else is read. For a concept the code's row
    // is read later, as the last source of the document, and it is the voucher type's row that is
    // required.
    if (!concepto) {
        treasury::AbrirCodComprobante(s, tipo, codigo, r.codigoRow);
        if (!data::TieneFila(&r.codigoRow)) return "Codigo de Comprobante Inexistente: " + codigo;
    }
    treasury::AbrirOperadorCodComprobante(s, sucursal, grupoOperador, codigoOperador, tipo, codigo,
                                          r.operador);
    tomar(r.operador, "OCP_DOCCONTABLE");
    treasury::AbrirCodComprobanteSuc(s, tipo, codigo, sucursal, r.sucursal);
    tomar(r.sucursal, "CCO_DOCCONTABLE");
    if (concepto) treasury::AbrirCodComprobante(s, tipo, codigo, r.codigoRow);
    tomar(r.codigoRow, "TCC_DOCCONTABLE");
    if (concepto) {
        treasury::AbrirTipComprobante(s, tipo, r.tipoRow);
        if (!data::TieneFila(&r.tipoRow)) return "Tipo de Comprobante Inexistente: " + tipo;
    }
    // When no level named a document this looks up an empty one; if no row is found, the refusal
    // ends right after its colon.
    treasury::AbrirDocContable(s, sucursal, r.documento, r.docContable);
    if (!data::TieneFila(&r.docContable)) return "Documento Contable Inexistente: " + r.documento;
    return "";
}

// Shows why a choice was refused and undoes it, all between switching the control's error state on
// and off. The optional tells two cases apart: without a previous value a combo goes back to no
// selection and another control gets empty text; with one, the previous value is assigned, to a
// combo as well.
void RechazarEleccion(ui::Form& form, ui::TabControl& solapas, ui::Control& control,
                      const std::string& mensaje, const std::optional<std::string>& anterior) {
    forms::ActivarEstadoError(form, control, nullptr, &solapas, SolapasDe(form));
    form.host().msgBox(mensaje, ui::msg::Critical, "Mensaje de Error");
    form.setMousePointer(ui::MousePointer::Default);
    forms::MostrarMensajeEstado(form.host(), "");
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&control); combo && !anterior) {
        combo->setListIndex(-1);
    } else {
        std::string valor = anterior.value_or("");
        forms::CMAsignaControl(form, control, false, "", valor);
    }
    forms::DesactivarEstadoError(form, control, &solapas, SolapasDe(form));
}

// ---- the lookups and the fields that fill others

void AyudaCaja(EncabezadoTesoreria& e, ui::Control& siguiente) {
    e.form.setMousePointer(ui::MousePointer::Hourglass);
    const auto fila = ElegirEnAyuda(
        e.s, e.form, "MFRMAyuCajas",
        {{"ParSucursal", db::Value(e.sucursal)}, {"ParSucursalFisica", db::Value(e.s.GLO_CodigoUEN)}});
    e.fondo.refresh();
    e.form.setMousePointer(ui::MousePointer::Default);
    if (fila) e.caja.setValue(ColumnaAyuda(*fila, "CAJ_CODIGO"));
    // Checked even when the lookup was cancelled, because the box may hold a typed desk. In
    // ValidarCaja this check also has the desk's record read through field 9, so it comes before
    // the name is filled.
    if (!e.validarCampo(8, e.caja, "Código de Caja")) return;
    e.llenarCampo(10, &e.nombreCaja);
    siguiente.setFocus();
}

// This lookup talks through the session instead of returning a row: the UEN typed goes in as
// GLO_FiltroUen, and the account chosen comes back in GLO_UenElegida and GLO_CodigoElegido.
void AyudaCuenta(EncabezadoTesoreria& e) {
    e.s.GLO_FiltroUen = static_cast<std::int16_t>(NumeroTexto(e.uenCuenta.value()));
    business::AbrirAyudaSeleccion(e.s, "MFRMGrillaMaestroCuentas", {{"SoloEP", db::Value(false)}});
    e.fondo.refresh();
    e.form.setMousePointer(ui::MousePointer::Default);
    // Both parts of the account's key must be above 0 to count as a choice. Otherwise the boxes
    // keep what they held and the focus returns to the UEN.
    if (e.s.GLO_UenElegida <= 0 || e.s.GLO_CodigoElegido <= 0) {
        e.uenCuenta.setFocus();
        return;
    }
    e.uenCuenta.setValue(std::to_string(e.s.GLO_UenElegida));
    e.codigoCuenta.setValue(std::to_string(e.s.GLO_CodigoElegido));
    if (!e.validarCampo(14, e.codigoCuenta, "Codigo de Cuenta")) return;
    // The groupings are not loaded on this path. SalirCodigoCuenta loads them, by calling
    // DatosCuenta with true when the account differs from the one it was given as previous.
    DatosCuenta(e, false);
    e.agrupacion.setFocus();
}

// Copies the account's data to the header. It reads cuentaRow, which ValidarCuenta has loaded
// through field 15, so it must follow an accepted account check; run before it, the boxes would
// show the data of whatever row was held.
void DatosCuenta(EncabezadoTesoreria& e, bool agrupaciones) {
    e.llenarCampo(16, &e.nombreCuenta);
    e.llenarCampo(17, &e.domicilio);
    e.codigoPostal = data::CampoSiHay(&e.cuentaRow, "MAE_CODIGOPOSTAL").toInt32Or(0);
    e.llenarCampo(18, nullptr);
    e.llenarCampo(19, &e.codigoPostalOficial);
    e.llenarCampo(21, &e.localidad);
    e.llenarCampo(22, &e.iva);
    e.llenarCampo(23, &e.cuit);
    ProponerMailADemanda(e);
    if (agrupaciones) {
        CargarAgrupaciones(e);
        ElegirPrimeraAgrupacion(e);
    }
}

void ProponerMailADemanda(EncabezadoTesoreria& e) {
    ProponerMailADemanda(e.s, e.uenCuenta, e.codigoCuenta, e.imprime, e.contactoMail, e.itemMail);
}

// Switches the print choice to mail when mailing is not turned off, both parts of the account are
// above 0 and the mail service finds recipients for it. Every other way out, an exception
// included, leaves the print choice as it was.
void ProponerMailADemanda(data::Session& s, const ui::IntegerBox& uenCuenta,
                          const ui::IntegerBox& codigoCuenta, ui::ComboBox& imprime, const char* contacto,
                          long itemMail) {
    try {
        if (s.GLO_EnvioEmail == "N") return;
        const std::int32_t uen = NumeroTexto(uenCuenta.value()), cuenta = NumeroTexto(codigoCuenta.value());
        if (uen <= 0 || cuenta <= 0) return;
        const ServicioEmailCuenta& correo = ServicioEmail();
        // The loader is a hook that may not be set; without it no mail is proposed.
        if (!correo.CargarDestinatariosEmail) return;
        std::string carpeta;
        if (!correo.CargarDestinatariosEmail(s, static_cast<std::int16_t>(uen), cuenta, "F", contacto,
                                             carpeta))
            return;
        // A combo with no selection is taken as kImprimeNo, so itemData is not called with a
        // negative index.
        const long actual = imprime.listIndex() < 0 ? kImprimeNo : imprime.itemData(imprime.listIndex());
        if (actual != itemMail) elegirItem(imprime, itemMail);
    } catch (const std::exception&) {
        // The mail check never stops the header.
    }
}

// Loads the groupings that fit both the voucher code and the account in the boxes. If reading them
// fails the combo is emptied before the error is shown, so no grouping of the previous account can
// be picked for the new one.
void CargarAgrupaciones(EncabezadoTesoreria& e) {
    try {
        data::Recordset filas;
        filas.emplace(LeerAgrupacionesCuenta(e.s, e.tipoComprobante, e.codigoComprobante,
                                             static_cast<std::int16_t>(NumeroTexto(e.uenCuenta.value())),
                                             NumeroTexto(e.codigoCuenta.value())));
        forms::LlenarComboCodigos(e.agrupacion, filas, "AGP_CODIGO", "AGP_DESCRIPCION", 30);
        if (e.agrupacion.listIndex() < 0) e.agrupacion.setText("");
    } catch (const std::exception& ex) {
        e.agrupacion.clear();
        forms::MostrarError(e.form.host(), ex);
    }
}

// Chooses a default only when the list has entries and none is selected, so a grouping already
// chosen is kept. The entry is assigned by its code and not by its position: a first entry with
// code 12 assigns "12".
void ElegirPrimeraAgrupacion(EncabezadoTesoreria& e) {
    if (e.agrupacion.listCount() == 0 || e.agrupacion.listIndex() >= 0) return;
    std::string primera = std::to_string(e.agrupacion.itemData(0));
    forms::CMAsignaControl(e.form, e.agrupacion, false, "", primera);
}

// Turns the official postal code in the box into the internal one. Field 20 loads the matching
// rows, and the internal code is taken only when there is exactly one: a single row with
// CPT_CODIGO 37 gives 37, while two rows give 0 and open the lookup so the user decides. An empty
// box gives 0 without a lookup.
void ResolverCodigoPostal(EncabezadoTesoreria& e) {
    e.llenarCampo(20, nullptr);
    const std::string oficial = recortado(e.codigoPostalOficial.text());
    e.codigoPostal = 0;
    if (data::TieneFila(&e.codigoPostalRow)) {
        db::RecordSet rs = *e.codigoPostalRow;
        int filas = 0;
        std::int32_t codigo = 0;
        // Each row overwrites codigo, which does no harm because the value is used only when the
        // count ends at 1.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++filas) codigo = rs["CPT_CODIGO"].toInt32Or(0);
        if (filas == 1) e.codigoPostal = codigo;
        // Puts the held rows back on the first one before fields 19 and 21 are filled.
        e.codigoPostalRow->moveFirst();
    }
    if (!oficial.empty() && e.codigoPostal == 0) {
        AyudaCodigoPostal(e);
        return;
    }
    e.llenarCampo(19, &e.codigoPostalOficial);
    e.llenarCampo(21, &e.localidad);
}

void AyudaCodigoPostal(EncabezadoTesoreria& e) {
    e.form.setMousePointer(ui::MousePointer::Hourglass);
    const std::string oficial = recortado(e.codigoPostalOficial.text());
    const auto fila =
        ElegirEnAyuda(e.s, e.form, "IEMFRMAyuCodigoPostal",
                      {{"parcodigooficial",
                        db::Value(data::TieneFila(&e.codigoPostalRow) && !oficial.empty() ? oficial : "")}});
    e.fondo.refresh();
    e.form.setMousePointer(ui::MousePointer::Default);
    if (fila) {
        e.codigoPostal = NumeroTexto(ColumnaAyuda(*fila, "CPT_CODIGO"));
        e.codigoPostalOficial.setText(ColumnaAyuda(*fila, "CPT_CODIGOOFICIAL"));
    }
    // ValidarCodigoPostal drops the held row and has it loaded again through field 18, so the
    // official code and the town are filled only after this check.
    if (!e.validarCampo(19, e.codigoPostalOficial, "Codigo Postal")) return;
    e.llenarCampo(19, &e.codigoPostalOficial);
    e.llenarCampo(21, &e.localidad);
    e.iva.setFocus();
}

void AyudaMoneda(EncabezadoTesoreria& e, ui::Control& siguienteLocal) {
    e.form.setMousePointer(ui::MousePointer::Hourglass);
    const auto fila = ElegirEnAyuda(e.s, e.form, "MFRMAyuMonedas", {{"TipoUso", db::Value::byte(1)}});
    e.fondo.refresh();
    e.form.setMousePointer(ui::MousePointer::Default);
    if (fila) e.moneda.setValue(ColumnaAyuda(*fila, "MON_CODIGO"));
    if (!e.validarCampo(28, e.moneda, "Codigo de Moneda")) return;
    // Applies the rate rule before the focus is placed, because the next control depends on
    // whether the rate box is enabled by then: if it is not, the focus goes to siguienteLocal.
    AceptarMoneda(e);
    (e.cambio.enabled() ? static_cast<ui::Control&>(e.cambio) : siguienteLocal).setFocus();
}

// Accepts the currency in the box, which must have passed check 28. codigoMoneda is set first
// because the rate rule reads it, and the advance is converted last because it needs the rate that
// rule leaves.
void AceptarMoneda(EncabezadoTesoreria& e) {
    e.codigoMoneda = static_cast<std::int16_t>(NumeroTexto(e.moneda.value()));
    e.llenarCampo(30, &e.nombreMoneda);
    ReglaCambio(e);
    AnticipoMoneda(e, true);
}

void ReglaCambio(EncabezadoTesoreria& e) {
    ReglaCambioMoneda(e.s, e.form, e.cambio, e.codigoMoneda, e.fechaIngreso);
}

// Sets print choice, currency and rate from the voucher code's row, so e.codComprobante must
// already be the new code's. Complete printing is the default; a TCC_IMPRIME of "N" turns printing
// off, and any other value, or none, keeps it complete. The advance is not converted again here.
void ImpresionMonedaCodigo(EncabezadoTesoreria& e) {
    elegirItem(e.imprime, kImprimeCompleto);
    const db::Value imprime = data::CampoSiHay(&e.codComprobante, "TCC_IMPRIME");
    if (!imprime.isNull()) elegirItem(e.imprime, imprime.toText() == "N" ? kImprimeNo : kImprimeCompleto);
    e.codigoMoneda =
        treasury::ObtenerMonedaCodComprobante(e.s, texto(data::CampoSiHay(&e.codComprobante, "TCC_TIPO")),
                                              texto(data::CampoSiHay(&e.codComprobante, "TCC_CODIGO")));
    e.moneda.setValue(std::to_string(e.codigoMoneda));
    e.nombreMoneda.setText(treasury::ObtenerDenominacionMoneda(e.s, e.codigoMoneda));
    ReglaCambio(e);
}

// The counterpart of ImpresionMonedaCodigo that does not depend on a voucher code: complete
// printing and the local currency, with the rate rule run after codigoMoneda is set.
void MonedaLocal(EncabezadoTesoreria& e) {
    elegirItem(e.imprime, kImprimeCompleto);
    e.codigoMoneda = pesos(e.s);
    e.moneda.setValue(std::to_string(e.codigoMoneda));
    e.nombreMoneda.setText(treasury::ObtenerDenominacionMoneda(e.s, e.codigoMoneda));
    ReglaCambio(e);
}

void RechazarDistribucion(ui::Form& form, ui::TabControl& solapas, ui::Button& distribucion) {
    forms::ActivarEstadoError(form, distribucion, nullptr, &solapas, SolapasDe(form));
    form.host().msgBox("Distribución no permitida", ui::msg::Exclamation, "Validación");
    forms::DesactivarEstadoError(form, distribucion, &solapas, SolapasDe(form));
}

// Shows the advance in the header's currency, rounded half to even at two decimals: 100 at a rate
// of 32 is 3.125 and gives 3.12. A rate of 0 or less copies the advance unchanged, which also
// avoids dividing by zero. With soloPositivo an advance of 0 or less leaves the box as it was.
void AnticipoMoneda(EncabezadoTesoreria& e, bool soloPositivo) {
    const db::Currency anticipo = MontoCaja(e.anticipo), cambio = MontoCaja(e.cambio);
    if (soloPositivo && anticipo <= db::Currency{}) return;
    e.anticipoMoneda.setValue(
        (cambio > db::Currency{} ? db::roundHalfEven(db::divideHalfEven(anticipo, cambio), 2) : anticipo)
            .toString());
}

void ReexpresarValores(EncabezadoTesoreria& e, ui::Grid& g, forms::DefinicionTabla& t,
                       const std::function<void(int)>& detalle) {
    ReexpresarValores(e.form, e.s, e.cambio, e.codigoMoneda, g, t, detalle);
}

// Applies the header's rate to the value rows that are in the header's currency. The amount in
// that currency stays and the local total is worked out again: 12.50 at a rate of 80 becomes 1000.
// Rows in another currency keep their own rate and total.
void ReexpresarValores(ui::Form& form, data::Session& s, const ui::DecimalBox& caja, std::int16_t moneda,
                       ui::Grid& g, forms::DefinicionTabla& t, const std::function<void(int)>& detalle) {
    constexpr int kMoneda = 21, kTotalMoneda = 22, kCambio = 23, kTotal = 25;
    const std::int32_t local = pesos(s);
    db::Currency cambio = MontoCaja(caja);
    if (cambio <= db::Currency{}) cambio = uno();
    // Goes through all the rows of the grid, blank ones too. A row without a currency counts as
    // local, so it is rewritten only when the header's currency is the local one.
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        if (monedaCelda(g.value(fila, kMoneda), local) != moneda) continue;
        const db::Currency monto = montoCelda(g, fila, kTotalMoneda);
        std::string valorCambio = cambio.toString(), total = db::multiplyHalfEven(monto, cambio).toString();
        forms::AsignarCelda(form, g, t, fila, kCambio, false, "", valorCambio);
        forms::AsignarCelda(form, g, t, fila, kTotal, false, "", total);
        // Called once rate and total are both in the row, so the caller's detail is built from the
        // new figures.
        detalle(fila);
    }
}

// Fills the accounting grid with the lines set up for a voucher code in a branch, one grid row per
// line. A line may name a concept, an account or both; what it names is written and locked, so
// that the user is left with the amount and, where it is open, the side.
void CargarLineasConcepto(ui::Form& form, data::Session& s, ui::Grid& g, forms::DefinicionTabla& t,
                          const std::string& tipo, const std::string& codigo, std::int16_t sucursal,
                          const std::function<void(int, int)>& llenarCelda) {
    constexpr int kConcepto = 1, kBotonConcepto = 2, kRecordConcepto = 3, kCuenta = 4, kBotonCuenta = 5,
                  kRecordCuenta = 6, kReferencia = 7, kAfPermitida = 8, kFilaObligatoria = 9, kDH = 17,
                  kMonto = 21, kFilaAutomatica = 22;
    db::RecordSet lineas = LeerLineasCodigo(s, tipo, codigo, sucursal);
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE);
    // Cuts the grid to one row so that the further rows of an earlier concept do not stay below
    // the new ones; rows are added again as the lines need them.
    g.setMaxRows(1);
    const auto poner = [&](int fila, int columna, std::string valor) {
        forms::AsignarCelda(form, g, t, fila, columna, false, "", valor);
    };
    int fila = 0;
    for (; !lineas.eof(); lineas.moveNext()) {
        ++fila;
        if (g.maxRows() < fila) g.setMaxRows(fila);
        const std::string afectacion = texto(lineas["CCT_AFECTACION"]);
        // Marks common to concept and account rows. They are written inside each branch and not
        // once per line, so a line that names neither gets no marks and no locks.
        const auto marcas = [&] {
            poner(fila, kAfPermitida, afectacion);
            poner(fila, kDH, afectacion);
            poner(fila, kFilaObligatoria, lineas["CCT_TIPOUSO"].toInt32Or(0) == 1 ? "O" : "");
            poner(fila, kFilaAutomatica, "A");
            poner(fila, kMonto, "0");
            for (int c : {kConcepto, kBotonConcepto, kCuenta, kBotonCuenta})
                forms::BloquearCeldas(form, g, fila, c, fila, c);
            // A single letter fixes the side, so its cell is locked; with a longer text, such as
            // "DH", the side stays open for the user to choose.
            if (afectacion.size() == 1) forms::BloquearCeldas(form, g, fila, kDH, fila, kDH);
        };
        if (const std::int32_t concepto = lineas["CCT_CODIGOCONCONTABLE"].toInt32Or(0); concepto > 0) {
            poner(fila, kConcepto,
                  business::CodigoConceptoContable(db::Value(lineas["CCT_GRUPOCONTABLE"].toInt32Or(0)),
                                                   db::Value(concepto)));
            llenarCelda(fila, kRecordConcepto);
            llenarCelda(fila, kReferencia);
            marcas();
        }
        // Only an account of exactly 35 characters is taken as complete; a shorter or empty one is
        // passed over. When the line also names a concept, this block runs second, so its fill of
        // the reference is the last.
        if (const std::string cuenta = texto(lineas["CCT_CUENTAFISICA"]); cuenta.size() == 35) {
            poner(fila, kCuenta, business::FormatearCuentaContable(formato, cuenta, false));
            llenarCelda(fila, kRecordCuenta);
            llenarCelda(fila, kReferencia);
            marcas();
        }
    }
    // Concept and account are locked by now, so the cursor goes to the amount of the first row,
    // provided at least one row holds data.
    if (FilasDatos(form, g, t) > 0) {
        t.PrimerIngreso = false;
        forms::PosicionarCelda(form, g, t, 1, false, kMonto);
    }
}

// ---- the leave handlers

void PasoEncabezado(EncabezadoTesoreria e, const std::function<void(EncabezadoTesoreria&)>& paso) {
    // The step works on its own copy of the header bundle, made for this call, so a change to a
    // plain value in it would be lost at the end. A step that returns early still counts as done.
    forms::ConManejoError(e.form.host(), false, [&] {
        paso(e);
        return true;
    });
}

void SalirCaja(EncabezadoTesoreria& e, ui::Control& siguiente) {
    // The lookup and exit buttons are listed so that moving to one of them can skip the check;
    // otherwise a user could not leave an invalid desk to search for one or to close the form. The
    // other leave handlers begin the same way.
    if (forms::CMCancelLostFocus(e.form, e.caja, {&e.ayudaCaja, &e.salir})) return;
    if (recortado(e.caja.value()) == "0") {
        AyudaCaja(e, siguiente);
        return;
    }
    if (e.validarCampo(8, e.caja, "Codigo de Caja")) e.llenarCampo(10, &e.nombreCaja);
}

void SalirFechaIngreso(EncabezadoTesoreria& e) {
    if (forms::CMCancelLostFocus(e.form, e.fechaIngreso, {&e.salir})) return;
    if (!e.validarCampo(12, e.fechaIngreso, "Fecha de Ingreso")) return;
    // The rate rule takes the entry date, so a new date may bring another rate. The local currency
    // does not depend on it and is left alone.
    if (e.codigoMoneda != pesos(e.s)) ReglaCambio(e);
}

void SalirUenCuenta(EncabezadoTesoreria& e) {
    if (forms::CMCancelLostFocus(e.form, e.uenCuenta, {&e.ayudaCuenta, &e.salir})) return;
    if (recortado(e.uenCuenta.value()) == "0") AyudaCuenta(e);
    // Checked after the lookup as well, since a cancelled lookup leaves the 0 in the box.
    e.validarCampo(13, e.uenCuenta, "Uen de Cuenta");
}

void SalirCodigoCuenta(EncabezadoTesoreria& e, std::int16_t uenAnterior, std::int32_t cuentaAnterior) {
    // Moving back to the account's UEN, or a UEN that cannot be typed, skips the account's check.
    if (forms::CMCancelLostFocus(e.form, e.uenCuenta, {&e.codigoCuenta, &e.ayudaCuenta, &e.salir})) return;
    if (recortado(e.codigoCuenta.value()) == "0") AyudaCuenta(e);
    if (!e.validarCampo(14, e.codigoCuenta, "Codigo de Cuenta")) return;
    // The account's data is reloaded only when the account really changed. Leaving the box with
    // the same UEN and code keeps the address, CUIT and grouping already in the header.
    if (NumeroTexto(e.uenCuenta.value()) != uenAnterior ||
        NumeroTexto(e.codigoCuenta.value()) != cuentaAnterior)
        DatosCuenta(e, true);
    // Unless the grouping already has the focus, the error state is switched on and at once off,
    // with no message between, to bring the user to the grouping.
    if (!forms::EsControlActivo(e.form, e.agrupacion)) {
        forms::ActivarEstadoError(e.form, e.agrupacion, &e.primerFoco, &e.solapas, SolapasDe(e.form));
        forms::DesactivarEstadoError(e.form, e.agrupacion, &e.solapas, SolapasDe(e.form));
    }
}

void SalirCodigoPostal(EncabezadoTesoreria& e) {
    if (forms::CMCancelLostFocus(e.form, e.codigoPostalOficial, {&e.ayudaCodigoPostal, &e.salir})) return;
    ResolverCodigoPostal(e);
}

void SalirMoneda(EncabezadoTesoreria& e, ui::Control& siguienteLocal) {
    if (forms::CMCancelLostFocus(e.form, e.moneda, {&e.ayudaMoneda, &e.salir})) return;
    if (recortado(e.moneda.value()) == "0") {
        AyudaMoneda(e, siguienteLocal);
        return;
    }
    if (e.validarCampo(28, e.moneda, "Codigo de Moneda")) AceptarMoneda(e);
}

// Carries a new rate through the document: first the value rows, then the caller's refresh, which
// needs their new totals, then the advance. Nothing happens in the local currency, or when the
// rate is the same as before.
void SalirCambio(EncabezadoTesoreria& e, const std::string& anterior, ui::Grid& valores,
                 forms::DefinicionTabla& t, const std::function<void(int)>& detalle,
                 const std::function<void()>& refrescar) {
    if (e.codigoMoneda == pesos(e.s)) return;
    if (forms::CMCancelLostFocus(e.form, e.cambio, {&e.salir})) return;
    if (!e.validarCampo(31, e.cambio, "Cambio")) return;
    // Compared as amounts and not as text, so "80" and "80.00" are the same rate and do not cause
    // the rows to be rewritten.
    if (MontoCaja(e.cambio) == db::Currency::parse(anterior).value_or(db::Currency{})) return;
    ReexpresarValores(e, valores, t, detalle);
    refrescar();
    AnticipoMoneda(e, true);
}

// ---- the concept

void SalirConcepto(EncabezadoTesoreria& e, const std::string& etiqueta, std::string& anterior) {
    if (forms::CMCancelLostFocus(e.form, e.concepto, {&e.ayudaConcepto, &e.salir})) return;
    const std::string concepto = e.concepto.unFmtText();
    if (recortado(concepto).empty()) {
        // Goes through the button's own handler and not straight to AyudaConcepto, because that
        // call needs arguments this method does not have. A button without a handler does nothing.
        if (e.ayudaConcepto.onClick) e.ayudaConcepto.onClick();
        return;
    }
    if (!e.validarCampo(25, e.concepto, etiqueta)) return;
    if (concepto == anterior) return;
    // The first two characters are the voucher type and the rest is the code: "IN005" gives "IN"
    // and "005". A text of two characters or fewer gives an empty code.
    AceptarConcepto(e, recortado(concepto.substr(0, 2)),
                    recortado(concepto.size() > 2 ? concepto.substr(2) : ""), anterior);
}

void AyudaConcepto(EncabezadoTesoreria& e, const std::string& etiqueta, const char* tipoComprobante,
                   std::string& anterior, ui::Control& siguiente) {
    e.form.setMousePointer(ui::MousePointer::Hourglass);
    const auto fila =
        ElegirEnAyuda(e.s, e.form, "IEMFRMAyuConceptosSucursal",
                      {{"tipocomp", db::Value(tipoComprobante)}, {"Sucursal", db::Value(e.sucursal)}});
    e.fondo.refresh();
    std::string tipo, codigo;
    if (fila) {
        tipo = recortado(ColumnaAyuda(*fila, "CCO_TIPO"));
        codigo = recortado(ColumnaAyuda(*fila, "CCO_CODIGO"));
        // Taken before the box is overwritten, so that if AceptarConcepto refuses the new concept,
        // RechazarEleccion puts back what the box showed when the lookup was opened.
        anterior = e.concepto.unFmtText();
        std::string nuevo = tipo + codigo;
        forms::CMAsignaControl(e.form, e.concepto, false, "", nuevo);
    }
    e.form.setMousePointer(ui::MousePointer::Default);
    if (!e.validarCampo(25, e.concepto, etiqueta)) return;
    // Only a concept picked in the lookup is accepted again here. With a cancelled lookup the text
    // in the box has just been checked, and the focus moves on without loading its lines.
    if (fila && !AceptarConcepto(e, tipo, codigo, anterior)) return;
    siguiente.setFocus();
}

// Makes a concept the header's current one. It is resolved into a local r first, so a refusal
// returns false with the header's adopted code untouched and the previous text back in the box. On
// success the lines are loaded before the accounting tab is shown and marked as loaded.
bool AceptarConcepto(EncabezadoTesoreria& e, const std::string& tipo, const std::string& codigo,
                     std::string& anterior) {
    CodigoResuelto r;
    const std::string falla =
        ResolverCodigo(e.s, e.sucursal, e.grupoOperador, e.codigoOperador, tipo, codigo, true, r);
    if (!falla.empty()) {
        RechazarEleccion(e.form, e.solapas, e.concepto, falla, anterior);
        return false;
    }
    // Must come before ImpresionMonedaCodigo, which works from the voucher code the header holds.
    e.adoptarCodigo(r);
    anterior = e.concepto.unFmtText();
    e.llenarCampo(27, &e.nombreConcepto);
    ImpresionMonedaCodigo(e);
    e.habilitarSolapa(e.solapaContable);
    e.cargarConcepto(tipo, codigo);
    // solapaContable counts tabs from 1 and setTab from 0, so tab 3 is shown with setTab(2).
    e.solapas.setTab(e.solapaContable - 1);
    e.fondo.refresh();
    e.frameContable.refresh();
    e.marcarSolapaCargada(e.solapaContable);
    return true;
}

// Empties the payer's boxes and sets which can be typed in. With an account, only the UEN, the
// code and the grouping are open, because name, address and tax data come from the account's row;
// without one it is the reverse. The concept box is opened separately by its own flag.
void LimpiarPagador(EncabezadoTesoreria& e, bool cuenta, bool concepto) {
    for (ui::IntegerBox* c : {&e.uenCuenta, &e.codigoCuenta}) {
        c->setValue("0");
        c->setEnabled(cuenta);
    }
    e.ayudaCuenta.setEnabled(cuenta);
    for (ui::TextBox* t : {&e.nombreCuenta, &e.domicilio, &e.codigoPostalOficial, &e.localidad})
        t->setText("");
    e.codigoPostal = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &e.nombreCuenta, &e.domicilio, &e.codigoPostalOficial, &e.ayudaCodigoPostal, &e.iva, &e.cuit})
        c->setEnabled(!cuenta);
    // With an account the VAT condition waits for the account's data, so nothing is selected;
    // without one it starts on the entry whose item data is 2.
    if (cuenta) {
        e.iva.setListIndex(-1);
        e.iva.setText("");
    } else {
        elegirItem(e.iva, 2);
    }
    e.cuit.setText("");
    e.agrupacion.clear();
    e.agrupacion.setListIndex(-1);
    e.agrupacion.setText("");
    e.agrupacion.setEnabled(cuenta);
    e.concepto.setText("");
    e.concepto.setEnabled(concepto);
    e.ayudaConcepto.setEnabled(concepto);
    e.nombreConcepto.setText("");
}

// ---- the field checks

std::string ObligatorioEncabezado(const std::string& etiqueta) {
    return kCrLf + forms::MensajeDatoObligatorio(os::upperCase(etiqueta));
}

std::string MensajeInvalido(const std::string& etiqueta) {
    return std::string(kCrLf) + "El dato " + os::upperCase(etiqueta) + " es Inválido.";
}

// Checks a cash desk, returning the first refusal found. The user's restriction is tested before
// the desk is read, so a user without access gets the same answer whether or not the desk exists.
// After that come the desk's existence, the operator's right to it and its physical UEN.
std::string ValidarCajaDocumento(data::Session& s, const CajaDocumento& c, int accion,
                                 const std::string& etiqueta) {
    if (vacio(c.caja)) return ObligatorioEncabezado(etiqueta);
    if (!restriccion(s, accion, "7", c.uen, c.caja)) return kAccesoDenegado;
    // Loads the record that the next test and the physical UEN test read; without it they would
    // judge a desk held from before.
    c.abrir();
    if (!data::TieneFila(&c.registro)) return "Caja Inexistente";
    if (!treasury::EsCajaHabilitadaOperador(s, c.sucursal, c.grupo, c.operador, NumeroTexto(c.caja.value())))
        return "Caja no habilitada para Operador";
    return CajaFisicaAjena(s, c.registro) ? "Caja no habilitada para UEN Física Local" : "";
}

// A desk with no physical UEN belongs to none in particular and is accepted everywhere. A value
// that is not a number reads as -1 and so counts as another UEN's.
bool CajaFisicaAjena(data::Session& s, const data::Recordset& caja) {
    const db::Value fisica = data::CampoSiHay(&caja, "CAJ_SUCURSALFISICA");
    return !fisica.isNull() && fisica.toInt32Or(-1) != s.GLO_CodigoUEN;
}

// Checks the entry date and hands it back in fecha. The unformatted text is day, month, year:
// "05032021" gives 2021, 03 and 05. The format is checked before the text is cut up. fecha is set
// before the last test, so it may hold a date even when the result is a refusal.
std::string ValidarFechaIngresoDocumento(data::Session& s, const ui::MaskBox& fechaIngreso,
                                         const std::string& etiqueta, std::optional<db::DateTime>& fecha) {
    const std::string t = recortado(fechaIngreso.unFmtText());
    if (t.empty()) return ObligatorioEncabezado(etiqueta);
    if (!forms::ValidarFecha("DDMMAAAA", t)) return "Fecha Invalida";
    fecha = db::DateTime::date(std::atoi(t.substr(4, 4).c_str()), std::atoi(t.substr(2, 2).c_str()),
                               std::atoi(t.substr(0, 2).c_str()));
    if (!treasury::VerificarFechaIngreso(s, *fecha)) return "Fecha Invalida";
    return "";
}

std::string ValidarCaja(EncabezadoTesoreria& e, int accion, const std::string& etiqueta) {
    return ValidarCajaDocumento(e.s,
                                {e.uenDocumento, e.caja, e.sucursal, e.grupoOperador, e.codigoOperador,
                                 [&] { e.llenarCampo(9, nullptr); }, e.registroCaja},
                                accion, etiqueta);
}

std::string ValidarFechaIngreso(EncabezadoTesoreria& e, const std::string& etiqueta, bool periodoCtaCte) {
    std::optional<db::DateTime> fecha;
    const std::string falla = ValidarFechaIngresoDocumento(e.s, e.fechaIngreso, etiqueta, fecha);
    if (!falla.empty()) return falla;
    // fecha can be read here because an empty refusal text means the check before got as far as
    // setting it.
    if (periodoCtaCte && treasury::EsPeriodoCerradoCtaCte(e.s, treasury::conexionLectura(e.s), *fecha))
        return "Vencimiento corresponde a período cerrado de Cuenta Corriente";
    return "";
}

std::string ValidarUenCuenta(EncabezadoTesoreria& e, const std::string& etiqueta) {
    if (vacio(e.uenCuenta)) return ObligatorioEncabezado(etiqueta);
    if (treasury::conexionLectura(e.s)
            .query("SELECT UEN_CODIGO FROM UEN WHERE UEN_CODIGO = ?",
                   {db::Value(static_cast<std::int16_t>(NumeroTexto(e.uenCuenta.value())))})
            .eof())
        return "Uen Inexistente";
    return "";
}

std::string ValidarCuenta(EncabezadoTesoreria& e, int accion, const std::string& etiqueta, bool bloqueo) {
    if (vacio(e.codigoCuenta)) return ObligatorioEncabezado(etiqueta);
    if (!restriccion(e.s, accion, "1", e.uenCuenta, e.codigoCuenta)) return kAccesoDenegado;
    // Field 15 loads cuentaRow, which is tested next and from which DatosCuenta later fills the
    // header.
    e.llenarCampo(15, nullptr);
    if (!data::TieneFila(&e.cuentaRow)) return "Cuenta Inexistente";
    if (bloqueo && !vacio(e.uenCuenta) &&
        business::VerificarCuentaBloqueada(e.s, static_cast<std::int16_t>(NumeroTexto(e.uenCuenta.value())),
                                           NumeroTexto(e.codigoCuenta.value())))
        return "Cuenta Deshabilitada";
    return "";
}

std::string ValidarCodigoPostal(EncabezadoTesoreria& e) {
    // Dropped first so that a row held for an earlier code cannot make this one pass if field 18
    // loads nothing.
    e.codigoPostalRow.reset();
    if (e.codigoPostalOficial.text().empty()) {
        // An empty box is valid: the header then has no postal code, held as 0.
        e.codigoPostal = 0;
        return "";
    }
    e.llenarCampo(18, nullptr);
    return data::TieneFila(&e.codigoPostalRow) ? "" : "Codigo Postal Inexistente";
}

std::string ValidarCuitEncabezado(EncabezadoTesoreria& e) {
    const std::string cuit = recortado(e.cuit.unFmtText());
    // The CUIT is optional, so an empty one passes. One that is given must have exactly 11
    // characters before its validity is tested.
    if (!cuit.empty() && (cuit.size() != 11 || !business::ValidarCuit(cuit))) return "Codigo Cuit Inválido";
    return "";
}

// Accepts a concept only if its code exists, belongs to the income and expense entity named by its
// parameter, has the movement class claseMov, and is set up for the document's branch. The first
// three failures give the caller's text `inexistente`; the last has its own.
std::string ValidarConcepto(EncabezadoTesoreria& e, const std::string& etiqueta, std::int32_t claseMov,
                            const std::string& inexistente) {
    const std::string concepto = recortado(e.concepto.unFmtText());
    if (concepto.empty()) return ObligatorioEncabezado(etiqueta);
    // Read apart: the accepted concept's row stays until another is accepted.
    data::Recordset codigo;
    treasury::AbrirCodComprobante(e.s, recortado(concepto.substr(0, 2)),
                                  recortado(concepto.size() > 2 ? concepto.substr(2) : ""), codigo);
    if (!data::TieneFila(&codigo)) return inexistente;
    const db::Value entidad = data::CampoSiHay(&codigo, "TCC_TIPOENTIDAD"),
                    clase = data::CampoSiHay(&codigo, "TCC_CLASEMOV");
    // The two fallbacks differ on purpose of the comparison: an unreadable entity gives -1 and an
    // unreadable parameter -2, so two missing values are not taken as equal.
    if (entidad.isNull() ||
        entidad.toInt32Or(-1) != treasury::ParametroIE(e.s, "PAR_ENT_CONINGEGR").toInt32Or(-2) ||
        clase.isNull() || clase.toInt32Or(0) != claseMov)
        return inexistente;
    if (treasury::conexionLectura(e.s)
            .query("SELECT CCO_TIPO FROM IETCOMPROBTCODIGOSUC WHERE CCO_TIPO = ? AND CCO_CODIGO = ? "
                   "AND CCO_SUCURSAL = ?",
                   {data::CampoSiHay(&codigo, "TCC_TIPO"), data::CampoSiHay(&codigo, "TCC_CODIGO"),
                    db::Value(static_cast<std::int16_t>(NumeroTexto(e.uenDocumento.value())))})
            .eof())
        return "Código de Comprobante no Permitido";
    return "";
}

// Checks the currency and loads its record through field 29. A use type above 1 is refused, and a
// missing one counts as 0 and passes. A voucher code with a currency of its own allows no other:
// with TCC_MONEDA 2, typing 1 is refused. Without one, or with 0, the code sets no limit.
std::string ValidarMoneda(EncabezadoTesoreria& e, const std::string& etiqueta) {
    if (vacio(e.moneda)) return ObligatorioEncabezado(etiqueta);
    e.llenarCampo(29, nullptr);
    if (!data::TieneFila(&e.registroMoneda)) return "Moneda Inexistente";
    if (data::CampoSiHay(&e.registroMoneda, "MON_TIPOUSO").toInt32Or(0) > 1) return "Moneda no Permitida";
    const db::Value propia = data::CampoSiHay(&e.codComprobante, "TCC_MONEDA");
    if (!propia.isNull() && propia.toInt32Or(0) > 0 && propia.toInt32Or(0) != NumeroTexto(e.moneda.value()))
        return "Moneda no Permitida";
    return "";
}

std::string ValidarAnticipo(EncabezadoTesoreria& e, const ui::Control& control) {
    const db::Currency anticipo = MontoCaja(e.anticipo);
    if (anticipo < db::Currency{}) return "Importe no puede ser Negativo";
    // The permission is asked for only when there is an advance, so a user without it can still
    // save a document whose advance is 0.
    if (anticipo > db::Currency{} &&
        !permisos::VerificarPermisoTransaccion(e.s, e.s.GLO_Subsistema, e.form.name(), control.name(), 0))
        return kAccesoDenegado;
    return "";
}

// An empty text here does not mean accepted by itself: when forms::ValidarCombo refuses the combo,
// rechazado becomes true and no text is returned. Callers must look at the flag first.
std::string ValidarComboObligatorio(ui::Form& form, ui::ComboBox& c, const std::string& etiqueta,
                                    bool& rechazado) {
    rechazado = !forms::ValidarCombo(form, c, etiqueta);
    if (rechazado) return "";
    return c.listIndex() < 0 ? ObligatorioEncabezado(etiqueta) : std::string();
}

// Folds the flag into the text by returning kComboRechazado, so a caller with only a string to go
// by can tell a combo already refused from one that is valid.
std::string ComboObligatorio(ui::Form& form, ui::ComboBox& c, const std::string& etiqueta) {
    bool rechazado = false;
    const std::string m = ValidarComboObligatorio(form, c, etiqueta, rechazado);
    return rechazado ? kComboRechazado : m;
}

// Routes a field number to its shared check. The result says whether the number is one of these
// fields, not whether the value is valid; that is in falla, empty when accepted. For an unknown
// number it returns false and leaves falla untouched, so the form can apply its own check.
bool ValidarCampoComun(EncabezadoTesoreria& e, const ReglasCampoEncabezado& r, int campo,
                       const std::string& etiqueta, std::string& falla) {
    switch (campo) {
        case 8:
            falla = ValidarCaja(e, r.accion, etiqueta);
            return true;
        case 12:
            falla = ValidarFechaIngreso(e, etiqueta, r.periodoCtaCte);
            return true;
        case 13:
            falla = ValidarUenCuenta(e, etiqueta);
            return true;
        case 14:
            falla = ValidarCuenta(e, r.accion, etiqueta, r.cuentaBloqueada);
            return true;
        case 16:
            // The name is required only for a payer without an account, whose data is typed by
            // hand; the VAT condition in case 22 follows the same rule.
            falla = r.pagadorVarios && e.nombreCuenta.text().empty() ? ObligatorioEncabezado(etiqueta) : "";
            return true;
        case 19:
            falla = ValidarCodigoPostal(e);
            return true;
        case 22:
            if (!forms::ValidarCombo(e.form, e.iva, etiqueta))
                falla = kComboRechazado;
            else
                falla = r.pagadorVarios && e.iva.listIndex() < 0 ? ObligatorioEncabezado(etiqueta) : "";
            return true;
        case 23:
            falla = ValidarCuitEncabezado(e);
            return true;
        case 24:
            falla = ComboObligatorio(e.form, e.agrupacion, etiqueta);
            return true;
        case 25:
            falla = ValidarConcepto(e, etiqueta, r.claseConcepto, r.conceptoInexistente);
            return true;
        case 28:
            falla = ValidarMoneda(e, etiqueta);
            return true;
        case 31:
            // A rate of 0 or below is treated as missing, so the user gets the message for a
            // required field.
            falla = MontoCaja(e.cambio) <= db::Currency{} ? ObligatorioEncabezado(etiqueta) : "";
            return true;
        case 32:
            falla = r.referencia.text().empty() ? ObligatorioEncabezado(etiqueta) : "";
            return true;
        default:
            return false;
    }
}

void RechazarCampo(ui::Form& form, ui::TabControl& solapas, int totales, ui::Button& grabar,
                   ui::Control& control, const std::string& falla, const std::string& titulo) {
    // tab counts from 0 and totales from 1: with the totals on tab 5, the caption is "Grabar" when
    // tab() gives 4 and "Aceptar" on the others.
    grabar.setCaption(solapas.tab() + 1 == totales ? "Grabar" : "Aceptar");
    // Only a refusal under the standard validation title is shown with the tabs passed along;
    // another title goes to the overload that takes it.
    if (titulo == forms::kTituloValidacion)
        forms::MostrarErrorValidacion(form, control, falla, &solapas, SolapasDe(form));
    else
        forms::MostrarErrorValidacion(form, control, falla, titulo);
}

// ---- the checks before a save

std::string ChequeFueraDeCaja(data::Session& s, const ui::Grid& g, std::int32_t uen, std::int32_t caja) {
    // Looks for the first cheque in the grid that is not held by the given desk and returns the
    // message naming it and where it is. Rows that are not cheques, or that have a number other
    // than 0 in column 13, are passed over.
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        const auto clase = static_cast<std::uint8_t>(NumeroTexto(g.value(fila, 1)));
        if (!treasury::EsClaseCheque(clase) || NumeroTexto(g.value(fila, 13)) != 0) continue;
        // These start at 0, so a cheque for which the lookup sets no desk fails the test below and
        // is reported with branch 0 and desk 0.
        std::int16_t sucursalCheque = 0;
        std::int32_t cajaCheque = 0;
        treasury::ObtenerCajaChequeCartera(s, clase, static_cast<std::int16_t>(NumeroTexto(g.value(fila, 6))),
                                           g.value(fila, 5), sucursalCheque, cajaCheque);
        if (sucursalCheque >= 1 && cajaCheque >= 1 && sucursalCheque == uen && cajaCheque == caja) continue;
        return "La Caja seleccionada no puede darle Salida al Cheque " + g.value(fila, 6) + "-" +
               recortado(g.value(fila, 5)) + "\r\n" + "CAJA ACTUAL -> " +
               "Sucursal : " + std::to_string(sucursalCheque) + " " + "Caja : " + std::to_string(cajaCheque);
    }
    return "";
}

// Only the last data row is tested for being empty. With 5 data rows and the fifth empty the
// result is 4, even if the fourth is empty too, so loops over this count must cope with blank
// rows.
int FilasDatos(ui::Form& f, ui::Grid& g, forms::DefinicionTabla& t) {
    int n = g.dataRowCnt();
    if (n > 0 && forms::EsFilaVacia(f, g, t, n)) --n;
    return n;
}

// Gives the month of a date as "yyyymm", from either "yyyymmdd" or "dd/mm/yyyy": "05/03/2021" is
// turned into "20210305" and gives "202103". Nothing comes back for another shape, an invalid
// date, or 19000101, which stands for an empty date. Eight digits are read year first here, unlike
// the entry date's box.
std::optional<std::string> MesFecha(const std::string& valor) {
    const std::string t = recortado(valor);
    std::string ymd;
    if (t.size() == 8 && t.find_first_not_of("0123456789") == std::string::npos) {
        ymd = t;
    } else if (t.size() == 10 && t[2] == '/' && t[5] == '/') {
        ymd = t.substr(6, 4) + t.substr(3, 2) + t.substr(0, 2);
    } else {
        return std::nullopt;
    }
    if (ymd == "19000101" || !forms::ValidarFecha("AAAAMMDD", ymd)) return std::nullopt;
    return ymd.substr(0, 6);
}

// The box's eight digits are day first, so they cannot go through MesFecha: "05032021" gives
// "202103", in the same form as MesFecha's result. An incomplete date gives empty text.
std::string MesIngreso(const ui::MaskBox& fechaIngreso) {
    const std::string ingreso = recortado(fechaIngreso.unFmtText());
    return ingreso.size() == 8 ? ingreso.substr(4, 4) + ingreso.substr(2, 2) : "";
}

// Confirms before a save that the records the document rests on are held, and returns the first
// one missing. These are the rows loaded earlier by the field checks and passed in, not read
// again. The net total must be exactly 0, with no tolerance for cents.
std::string ValidarReferencias(EncabezadoTesoreria& e, const data::Recordset& operador,
                               const data::Recordset& docContable, const data::Recordset& tipoComprobante,
                               const ui::DecimalBox& neto) {
    if (!data::TieneFila(&e.registroCaja)) return "Caja Inexistente";
    if (CajaFisicaAjena(e.s, e.registroCaja)) return "Caja no habilitada para UEN Física Local";
    if (!data::TieneFila(&operador)) return "Operador Inexistente";
    if (!data::TieneFila(&docContable)) return "Documento Contable Inexistente";
    if (!data::TieneFila(&tipoComprobante)) return "Tipo de Comprobante Inexistente";
    if (!data::TieneFila(&e.codComprobante)) return "Codigo de Comprobante Inexistente";
    if (MontoCaja(neto) != db::Currency{}) return "El Total Neto debe ser cero";
    return "";
}

// Adds up the applications per currency in the session and refuses when a total makes no sense.
// False also comes back when anything raises, so a failed reading counts as a refusal. The totals
// stay in the session's GLO_AcumuladosMoneda after the call.
bool ValidarAplicacionesPorMoneda(EncabezadoTesoreria& e, ui::Grid& g, forms::DefinicionTabla& t,
                                  const char* ladoNulo) {
    constexpr int kDH = 17, kMoneda = 18, kCambio = 23, kPago = 25;
    try {
        // The totals live in the session, so those of an earlier run must go first or the rows
        // would be added on top of them.
        treasury::vaciarAcumuladosMoneda(e.s);
        const std::int16_t local = pesos(e.s);
        // With the parameter at 3 or more the rows are still accumulated, but with zero amounts.
        const bool importes = treasury::ParametroIE(e.s, "PAR_CTB_CONTDCCTASCTES").toInt32Or(0) < 3;
        const std::string afectacion = texto(data::CampoSiHay(&e.codComprobante, "TCC_AFECTACION"));
        const int filas = FilasDatos(e.form, g, t);
        for (int fila = 1; fila <= filas; ++fila) {
            const auto moneda = static_cast<std::int16_t>(monedaCelda(g.value(fila, kMoneda), local));
            db::Currency cambio = montoCelda(g, fila, kCambio);
            if (cambio <= db::Currency{}) cambio = uno();
            db::Currency enLocal, enMoneda;
            if (importes) {
                enLocal = montoCelda(g, fila, kPago);
                // The payment is in local currency and is brought back to the row's own: 1000 at a
                // rate of 80 gives 12.50. The rate has been forced above 0 just before, so the
                // division is always possible.
                enMoneda = db::roundHalfEven(db::divideHalfEven(enLocal, cambio), 2);
            }
            treasury::AcumularAplicacionMoneda(e.s, moneda, enMoneda, enLocal,
                                               afectacion.empty() ? ladoNulo : afectacion,
                                               g.value(fila, kDH));
        }
        const db::Currency anticipo = MontoCaja(e.anticipo);
        for (const data::AcumuladoMonedaDifCambio& a : e.s.GLO_AcumuladosMoneda) {
            if (SignoCruzado(a)) return false;
            // When an advance is given, a currency whose total is below zero is refused as well.
            if (anticipo > db::Currency{} && a.TotalMoneda < db::Currency{}) return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Tells whether a currency's local and foreign totals contradict each other: opposite signs, one
// of them zero while the other is not, or no average rate although amounts remain. A foreign
// remainder of up to one cent is tolerated as rounding when the local total is 0: 0.01 passes and
// 0.02 does not. A local remainder has no such margin.
bool SignoCruzado(const data::AcumuladoMonedaDifCambio& a) {
    const db::Currency cero{}, centavo = db::Currency::fromUnits(100);
    const auto abs = [](db::Currency c) { return c < db::Currency{} ? db::Currency{} - c : c; };
    return (a.TotalLocal < cero && a.TotalMoneda > cero) || (a.TotalLocal > cero && a.TotalMoneda < cero) ||
           (a.TotalLocal == cero && abs(a.TotalMoneda) > centavo) ||
           (a.TotalLocal != cero && a.TotalMoneda == cero) ||
           (a.CambioPromedio == cero && (a.TotalLocal != cero || abs(a.TotalMoneda) > centavo));
}

// A row refers to a request when both its UEN and its carátula are above 0. The result is true as
// soon as a row without a request comes after one that has it.
bool MezclaPops(const ui::Grid& g, int filas, int colUen, int colCaratula) {
    bool referencia = false;
    for (int fila = 1; fila <= filas; ++fila) {
        const bool pop =
            NumeroTexto(g.value(fila, colUen)) > 0 && NumeroTexto(g.value(fila, colCaratula)) > 0;
        if (pop)
            referencia = true;
        else if (referencia)
            return true;
    }
    return false;
}

// Returns a text naming the row when its accounting UEN is neither 0 nor the one being processed
// and that UEN's behaviour parameter 69 is "1"; otherwise empty. The parameter is read only for a
// UEN that differs from the current one.
std::string UenAjena(data::Session& s, const std::string& uenContable, const std::string& comprobante) {
    const auto uen = static_cast<std::int16_t>(NumeroTexto(uenContable));
    if (uen > 0 && uen != s.GLO_UenProceso &&
        recortado(permisos::ObtenerParametroComportamiento(s, uen, 69)) == "1")
        return "Uen:" + std::to_string(uen) + "-" + comprobante;
    return "";
}

int ValidarImputacionesCtaCte(EncabezadoTesoreria& e, ui::Grid& g, forms::DefinicionTabla& t,
                              const ColumnasImputacion& c, std::int16_t uen, std::int32_t cuenta, bool unica,
                              std::string& texto) {
    return ValidarImputacionesCtaCte(e.form, e.s, g, t, c, uen, cuenta, unica, texto);
}

// Checks the applied lines row by row and stops at the first problem: 0 all right, 1 a different
// account, 2 a payment above the debt, 3 rows without a request after rows with one, 4 a UEN
// refused by UenAjena, the only case in which texto is filled. An exception also gives 1. The
// check writes to the grid: it refreshes the local debt of rows in foreign currency.
int ValidarImputacionesCtaCte(ui::Form& form, data::Session& s, ui::Grid& g, forms::DefinicionTabla& t,
                              const ColumnasImputacion& c, std::int16_t uen, std::int32_t cuenta, bool unica,
                              std::string& texto) {
    texto.clear();
    try {
        const std::int32_t local = pesos(s);
        const int filas = FilasDatos(form, g, t);
        std::int16_t uenReferencia = 0;
        std::int32_t cuentaReferencia = 0;
        bool pop = false;
        for (int fila = 1; fila <= filas; ++fila) {
            const auto uenFila = static_cast<std::int16_t>(NumeroTexto(g.value(fila, 2)));
            const std::int32_t cuentaFila = NumeroTexto(g.value(fila, 3));
            // The first row's account becomes the reference the others are compared with. A row
            // with both numbers at 0 does not fix it, so the next row is taken instead.
            if (uenReferencia == 0 && cuentaReferencia == 0) {
                uenReferencia = uenFila;
                cuentaReferencia = cuentaFila;
            }
            if (monedaCelda(g.value(fila, c.moneda), local) != local) {
                db::Currency cambio = montoCelda(g, fila, c.cambio);
                if (cambio <= db::Currency{}) cambio = uno();
                // The debt is converted before the payment is compared with it further down: 12.50
                // at a rate of 80 is written as 1000, so a payment of 1000 passes and one of
                // 1000.01 gives 2.
                std::string deudaLocal =
                    db::multiplyHalfEven(montoCelda(g, fila, c.deuda), cambio).toString();
                forms::AsignarCelda(form, g, t, fila, c.deudaLocal, false, "", deudaLocal);
            }
            if (unica) {
                // The header's account counts only when both its parts are above 0; without it the
                // rows must still agree among themselves, which the next test sees to.
                if (uen > 0 && cuenta > 0 && (uenFila != uen || cuentaFila != cuenta)) return 1;
                if (uenFila != uenReferencia || cuentaFila != cuentaReferencia) return 1;
            }
            if (montoCelda(g, fila, c.deudaLocal) < montoCelda(g, fila, c.pago)) return 2;
            // A grid without the request columns passes 0 here and skips this rule.
            if (c.uenPop > 0) {
                const bool filaPop =
                    NumeroTexto(g.value(fila, c.uenPop)) > 0 && NumeroTexto(g.value(fila, c.caratulaPop)) > 0;
                if (filaPop)
                    pop = true;
                else if (pop)
                    return 3;
            }
            texto = UenAjena(s, g.value(fila, c.uenContable), g.value(fila, 14));
            if (!texto.empty()) return 4;
        }
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

// Builds the current-account key of the document itself from the header's boxes, for the search in
// ValidarPedidosPago. A type or code the voucher row does not give is replaced by the caller's
// fallback. The date is written with slashes, "05032021" as "05/03/2021", and stays empty when the
// box does not hold eight characters.
treasury::ClaveComprobanteCtaCte ClaveDocumentoPropio(EncabezadoTesoreria& e, const char* tipoNulo,
                                                      const char* codigoNulo, const char* letra,
                                                      const ui::IntegerBox& numero) {
    const std::string ingreso = recortado(e.fechaIngreso.unFmtText());
    treasury::ClaveComprobanteCtaCte k;
    k.TipoEntidad = 1;
    k.UenCuenta = static_cast<std::int16_t>(NumeroTexto(e.uenCuenta.value()));
    k.CodigoCuenta = NumeroTexto(e.codigoCuenta.value());
    const std::string tipo = texto(data::CampoSiHay(&e.codComprobante, "TCC_TIPO")),
                      codigo = texto(data::CampoSiHay(&e.codComprobante, "TCC_CODIGO"));
    k.TipoConcepto = tipo.empty() ? tipoNulo : tipo;
    k.Concepto = codigo.empty() ? codigoNulo : codigo;
    k.Letra = letra;
    k.PuntoVenta = static_cast<std::int16_t>(NumeroTexto(e.uenDocumento.value()));
    k.Numero = NumeroTexto(numero.value());
    k.Fecha = ingreso.size() == 8
                  ? ingreso.substr(0, 2) + "/" + ingreso.substr(2, 2) + "/" + ingreso.substr(4, 4)
                  : "";
    return k;
}

// Looks for a payment request that already holds one of the document's movements, and returns the
// message for the first one found. The document's own key is tried first, then each row of the
// grid; the later rate differences are looked at only when no request was found. An empty text
// lets the save go on.
std::string ValidarPedidosPago(data::Session& s, const treasury::ClaveComprobanteCtaCte& propio,
                               ui::Form& form, ui::Grid& g, forms::DefinicionTabla& t, int colDH,
                               std::int16_t sucursalCaratula, std::int32_t caratula) {
    const auto buscar = [&](const treasury::ClaveComprobanteCtaCte& k, std::int16_t cuota) -> std::string {
        std::int16_t uenPop = 0;
        std::int32_t numeroPop = 0, caratulaPop = 0;
        if (!treasury::BuscarPopMovimiento(s, k, cuota, uenPop, numeroPop, caratulaPop)) return "";
        return std::string("Movimiento Existente en Pop") + kCrLf + "Tipo=" + k.TipoConcepto + kCrLf +
               "Código=" + k.Concepto + kCrLf + "Letra=" + k.Letra + kCrLf +
               "Punto Venta=" + std::to_string(k.PuntoVenta) + kCrLf + "Número=" + std::to_string(k.Numero) +
               kCrLf + "Fecha=" + k.Fecha + kCrLf + "Cuota=" + std::to_string(cuota) + kCrLf +
               "Uen Pop =" + std::to_string(uenPop) + kCrLf + "Numero POP =" + std::to_string(numeroPop) +
               kCrLf + "Caratula POP =" + std::to_string(caratulaPop);
    };
    // The document itself is searched as instalment 0, the grid's rows below as instalment 1.
    if (std::string m = buscar(propio, 0); !m.empty()) return m;
    const int filas = FilasDatos(form, g, t);
    const auto partes = [](const std::string& v, std::string& primera, std::string& resto) {
        // Cuts a cell into its first two characters and the rest, both trimmed: "010250" gives
        // "01" and "0250", that is UEN 1 and account 250. The same cut serves column 6 for type
        // and code. A cell of two characters or fewer has an empty rest.
        primera = recortado(v.substr(0, std::min<std::size_t>(2, v.size())));
        resto = recortado(v.size() > 2 ? v.substr(2) : "");
    };
    for (int fila = 1; fila <= filas; ++fila) {
        treasury::ClaveComprobanteCtaCte k;
        const std::string entidad = recortado(g.value(fila, 12));
        // An entity that is empty, or that reads as 0, becomes 1, the entity ClaveDocumentoPropio
        // also uses.
        k.TipoEntidad = static_cast<std::int16_t>(
            entidad.empty() ? 1 : (NumeroTexto(entidad) ? NumeroTexto(entidad) : 1));
        std::string uen, cuenta;
        partes(g.value(fila, 2), uen, cuenta);
        k.UenCuenta = static_cast<std::int16_t>(NumeroTexto(uen));
        k.CodigoCuenta = NumeroTexto(cuenta);
        partes(g.value(fila, 6), k.TipoConcepto, k.Concepto);
        // The row's side serves as the letter of its key, and anything other than "D" counts as
        // "H". Point of sale and date are the document's own, since the rows are movements of this
        // document.
        k.Letra = g.value(fila, colDH) == "D" ? "D" : "H";
        k.PuntoVenta = propio.PuntoVenta;
        k.Numero = NumeroTexto(g.value(fila, 1));
        k.Fecha = propio.Fecha;
        if (std::string m = buscar(k, 1); !m.empty()) return m;
    }
    if (treasury::ExisteDifCotizacionPosterior(s, sucursalCaratula, caratula))
        return "La carátula imputa cuotas con diferencias de cotización posteriores";
    return "";
}

}  // namespace documents
