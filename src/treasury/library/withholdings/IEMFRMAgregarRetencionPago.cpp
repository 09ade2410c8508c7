/*
 * Runs a modal dialog in which leaving the class combo drives the rest: the class fixes a voucher
 * type and code, these load the read-only voucher fields, and the class's concepts are read into
 * the second combo. The public fields carry both input and output: AbrirAgregarRetencionPago sets
 * them from the caller's properties before showing the form and reads them back afterwards.
 * Closing only hides the window and clears its controls, not those fields, so the results are
 * still there for the opener.
 */
#include "treasury/library/withholdings/IEMFRMAgregarRetencionPago.h"

#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/value_lines/DialogoValor.h"

#include <charconv>
#include <cstdio>

namespace treasury {

namespace {

constexpr const char* kTitulo = "Agregar Retención";

// One row ties the text shown in the class combo to the number kept as its item data and to the
// voucher key AbrirMaestro looks up. Class 2, for example, leads to type "RJ" and code "G2784".
struct ClaseDialogo {
    const char* nombre;
    std::int16_t clase;
    const char* tipo;
    const char* codigo;
};
// The numbers also choose the concept query in McboClaseRet_LostFocus, so a class added here needs
// a branch there too.
constexpr ClaseDialogo kClases[] = {{"Ingresos Brutos 43/96", 1, "RB", "B4396"},
                                    {"Ganancias 830", 2, "RJ", "G2784"},
                                    {"Iva 18", 3, "RH", "I18"}};

// Answers null for a number outside the table, such as the initial 0, so the result must be tested
// before use.
const ClaseDialogo* clase(std::int16_t n) {
    for (const ClaseDialogo& c : kClases)
        if (c.clase == n) return &c;
    return nullptr;
}

// Pads on the right and never cuts: a text already as long as the width comes back whole. The
// width counts bytes, not characters.
std::string rellenar(std::string t, std::size_t ancho) {
    if (t.size() < ancho) t.append(ancho - t.size(), ' ');
    return t;
}

// The whole trimmed text must be a number that fits a long; otherwise the result is 0. "12" gives
// 12, while "12a", an empty text and an overflowing number give 0.
long numero(const std::string& t) {
    const std::string s = os::Trim(t);
    long n = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() ? n : 0;
}

// The three concept queries rename their columns to CODIGO and NOMBRE, the names LlenarConceptos
// reads whatever the table.
constexpr const char* kConceptosIIBB =
    "SELECT ITO_CODIGO AS CODIGO, ITO_DESCRIPCION AS NOMBRE FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 4 AND "
    "ITO_CODIGO > 0 ORDER BY ITO_CODIGO";
constexpr const char* kConceptosGanancias =
    "SELECT GNO_CONCEPTO AS CODIGO, GNO_DENOMINACION AS NOMBRE FROM IEGANNORMALES ORDER BY GNO_CONCEPTO";
constexpr const char* kConceptosIva =
    "SELECT ITO_CODIGO AS CODIGO, ITO_DESCRIPCION AS NOMBRE FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 8 AND "
    "ITO_CODIGO > 0 ORDER BY ITO_CODIGO";

}  // namespace

std::string ItemConceptoRetencion(const std::string& codigo, const std::string& nombre) {
    // Code "7" with name "Iva" gives "7   - IVA" followed by 17 spaces. Only the code is trimmed
    // before padding.
    return rellenar(os::Trim(codigo), 3) + " - " + rellenar(os::asciiUpper(nombre), 20);
}

IEMFRMAgregarRetencionPago::IEMFRMAgregarRetencionPago(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMAgregarRetencionPago"), s_(s) {
    PrepararVentanaValor(*this);
    setCaption(kTitulo);
    // Code can send the focus here but Tab does not stop on it; Form_Activate passes through it on
    // the way to the class combo.
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);
    MlblClaseRet.setCaption("Clase de Retención :");
    MlblTipo.setCaption("Tipo de Comprobante :");
    MlblCodigo.setCaption("Código de Comprobante :");
    MlblDenominacion.setCaption("Denominación :");
    MlblConceptosRetencion.setCaption("Concepto de la Retención :");
    ScmdAceptar.setCaption("&Aceptar");
    ScmdCancelar.setCaption("&Cancelar");
    for (ui::TextBox* t : {&FtxtTipo, &FtxtDenominacionComprob, &FtxtCodigo, &FtxtDenominacion}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    McboClaseRet.setWidthChars(24);
    McboConceptosRetencion.setWidthChars(32);
    FtxtDenominacionComprob.setWidthChars(30);
    FtxtDenominacion.setWidthChars(30);
    // "++fila" opens a new layout row and a plain "fila" stays on it, so the row of a control
    // depends on where its call stands in this sequence.
    int fila = 0;
    McboClaseRet.setLayoutRow(++fila);
    MlblClaseRet.setLayoutRow(fila);
    MlblTipo.setLayoutRow(++fila);
    FtxtTipo.setLayoutRow(fila);
    FtxtDenominacionComprob.setLayoutRow(fila);
    MlblCodigo.setLayoutRow(++fila);
    FtxtCodigo.setLayoutRow(fila);
    MlblDenominacion.setLayoutRow(++fila);
    FtxtDenominacion.setLayoutRow(fila);
    MlblConceptosRetencion.setLayoutRow(++fila);
    McboConceptosRetencion.setLayoutRow(fila);
    ScmdAceptar.setLayoutRow(++fila);
    ScmdCancelar.setLayoutRow(fila);
    McboClaseRet.setTabIndex(0);
    McboConceptosRetencion.setTabIndex(1);
    ScmdAceptar.setTabIndex(2);
    ScmdCancelar.setTabIndex(3);
    // The class number travels as item data: ValidarCampo reads it back from the selection and
    // LlenarCampo(1) searches by it.
    for (const ClaseDialogo& c : kClases) McboClaseRet.addItem(c.nombre, c.clase);

    onActivate = [this] { Form_Activate(); };
    McboClaseRet.onLostFocus = [this] { McboClaseRet_LostFocus(); };
    McboConceptosRetencion.onLostFocus = [this] { McboConceptosRetencion_LostFocus(); };
    ScmdAceptar.onClick = [this] { SCMDAceptar_Click(); };
    ScmdCancelar.onClick = [this] { SCMDCancelar_Click(); };
}

// Matches the property names exactly and answers false for an unknown one. A null becomes the
// neutral value of its field: 0 for the action and the class, -1 for the concept.
bool IEMFRMAgregarRetencionPago::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (nombre == "Action")
        Action = v.isNull() ? 0 : v.toByte();
    else if (nombre == "primeractivacion")
        primeractivacion = !v.isNull() && v.toBool();
    else if (nombre == "GI_ClaseRetencion")
        GI_ClaseRetencion = v.isNull() ? 0 : v.toInt16();
    else if (nombre == "GS_Cla_TCC_TIPO")
        GS_Cla_TCC_TIPO = v.toText();
    else if (nombre == "GS_Cla_TCC_CODIGO")
        GS_Cla_TCC_CODIGO = v.toText();
    else if (nombre == "GI_ConceptoRetencion")
        GI_ConceptoRetencion = v.isNull() ? -1 : v.toInt16();
    else
        return false;
    return true;
}

void IEMFRMAgregarRetencionPago::Form_Activate() {
    // The loading runs on the first activation only, and only if the caller passed
    // primeractivacion as true, since it starts out false.
    if (!primeractivacion) return;
    primeractivacion = false;
    // Drops a concept the caller passed in, so that a cancelled dialog cannot hand the incoming
    // value back as if it had been chosen.
    GI_ConceptoRetencion = -1;
    forms::ConManejoError(host(), false, [&] {
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this);
        forms::ArmarOrdenTabulacion(*this);
        PR_Mae_Comprob.reset();
        if (Action == 1) {
            setCaption(kTitulo);
            LimpiarForm();
            ScmdAceptar.setVisible(true);
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        if (Action == 1 && activeControl() != &McboClaseRet) {
            ftxtprimerfoco.setFocus();
            McboClaseRet.setFocus();
        }
        return true;
    });
}

void IEMFRMAgregarRetencionPago::McboClaseRet_LostFocus() {
    if (forms::CMCancelLostFocus(*this, McboClaseRet, {&ScmdCancelar})) return;
    // This check also stores the selected class in GI_ClaseRetencion, which the lookup below
    // depends on.
    if (!ValidarCampo(1, McboClaseRet, "Clase de Retención")) return;
    forms::ConManejoError(host(), false, [&] {
        const ClaseDialogo* c = clase(GI_ClaseRetencion);
        if (!c) return true;
        GS_Cla_TCC_TIPO = c->tipo;
        GS_Cla_TCC_CODIGO = c->codigo;
        AbrirMaestro(1, GS_Cla_TCC_TIPO, GS_Cla_TCC_CODIGO);
        // The order counts: field 2 shows the voucher type, 3 queries the type's description using
        // that text, and 4 shows what 3 found.
        for (int campo = 2; campo <= 6; ++campo) LlenarCampo(campo);
        if (c->clase == 1) LlenarComboConceptosIngresosBrutos();
        if (c->clase == 2) LlenarComboConceptosGanancias();
        if (c->clase == 3) LlenarComboConceptosIva();
        return true;
    });
}

void IEMFRMAgregarRetencionPago::McboConceptosRetencion_LostFocus() {
    if (forms::CMCancelLostFocus(*this, McboConceptosRetencion, {&ScmdCancelar})) return;
    ValidarCampo(7, McboConceptosRetencion, "Concepto de Retención");
}

// The combo examined follows from the field number alone; "control" is only where the "Dato
// Obligatorio" message is placed.
bool IEMFRMAgregarRetencionPago::ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    if (campo != 1 && campo != 7) return true;
    ui::ComboBox& combo = campo == 1 ? McboClaseRet : McboConceptosRetencion;
    bool valido = false;
    // The lambda answers true even when it refuses the field: its result says that the check ran,
    // while the verdict travels in "valido", set only after the last test.
    const bool corrio = forms::ConManejoError(host(), false, [&] {
        if (!forms::ValidarCombo(*this, combo, etiqueta)) return true;
        // With nothing selected there is no item data to read, so this test has to come before the
        // class is taken.
        if (combo.listIndex() < 0) {
            forms::MostrarErrorValidacion(*this, control, "Dato Obligatorio");
            return true;
        }
        if (campo == 1) GI_ClaseRetencion = static_cast<std::int16_t>(combo.itemData(combo.listIndex()));
        valido = true;
        return true;
    });
    // A check that could not run lets nothing unchecked through.
    return corrio && valido;
}

// The class goes first because the concepts on offer depend on it, and its refusal ends the check
// before the concept is looked at. A disabled class combo is not checked.
bool IEMFRMAgregarRetencionPago::ValidarForm() {
    return forms::ConManejoError(host(), false, [&] {
        if (McboClaseRet.enabled() && !ValidarCampo(1, McboClaseRet, "Clase de Retención")) return false;
        return ValidarCampo(7, McboConceptosRetencion, "Concepto de Retención");
    });
}

void IEMFRMAgregarRetencionPago::SCMDAceptar_Click() {
    if (Action == 1) {
        if (!ValidarForm()) return;
        const int i = McboConceptosRetencion.listIndex();
        // The concept is written only after both combos passed; the index is tested because
        // itemData needs a selected item.
        GI_ConceptoRetencion =
            i < 0 ? std::int16_t{-1} : static_cast<std::int16_t>(McboConceptosRetencion.itemData(i));
    }
    // Accepting closes by the same path as cancelling. What tells them apart for the caller is the
    // concept set just above, since the closing steps leave it alone.
    SCMDCancelar_Click();
}

void IEMFRMAgregarRetencionPago::SCMDCancelar_Click() {
    forms::ConManejoError(host(), false, [&] {
        hide();
        // The caller's frame is repainted only if there is a caller and its SfrmFondo is a
        // container; any other caller is passed over quietly.
        if (TABLA) {
            if (auto* fondo = dynamic_cast<ui::Container*>(TABLA->findControl("SfrmFondo"))) fondo->refresh();
        }
        LimpiarForm();
        TABLA = nullptr;
        forms::LiberarFormulario(fare, *this);
        PR_Mae_Comprob.reset();
        RsTipo.reset();
        return true;
    });
}

// The class combo loses its selection but keeps its items, which the constructor adds only once.
// The concept combo is emptied altogether, because its items belong to the class that was chosen.
void IEMFRMAgregarRetencionPago::LimpiarForm() {
    McboClaseRet.setEnabled(true);
    McboConceptosRetencion.setEnabled(true);
    McboClaseRet.setListIndex(-1);
    McboClaseRet.setText("");
    for (ui::TextBox* t : {&FtxtTipo, &FtxtDenominacionComprob, &FtxtCodigo, &FtxtDenominacion})
        t->setText("");
    McboConceptosRetencion.clear();
    McboConceptosRetencion.setListIndex(-1);
    McboConceptosRetencion.setText("");
}

void IEMFRMAgregarRetencionPago::AbrirMaestro(int, const std::string& tipo, const std::string& codigo) {
    PR_Mae_Comprob.reset();
    // A blank type or code leaves the recordset reset instead of running a query that has no key.
    if (os::trimSpaces(tipo).empty() || os::trimSpaces(codigo).empty()) return;
    PR_Mae_Comprob =
        conexionLectura(s_).query("SELECT * FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
                                  {db::Value(tipo), db::Value(codigo)});
}

void IEMFRMAgregarRetencionPago::LlenarCampo(int campo) {
    const auto texto = [](const data::Recordset* rs, const char* columna) {
        const db::Value v = data::CampoSiHay(rs, columna);
        return v.toText();
    };
    switch (campo) {
        case 1: {
            const int i = McboClaseRet.findItemData(GI_ClaseRetencion);
            McboClaseRet.setListIndex(i);
            break;
        }
        case 2:
            FtxtTipo.setText(texto(&PR_Mae_Comprob, "TCC_TIPO"));
            break;
        case 3: {
            const std::string tipo = os::Trim(FtxtTipo.text());
            RsTipo = tipo.empty()
                         ? conexionLectura(s_).query("SELECT TCB_TIPO, TCB_DENOMINACION FROM IETCOMPROB")
                         : conexionLectura(s_).query(
                               "SELECT TCB_TIPO, TCB_DENOMINACION FROM IETCOMPROB WHERE TCB_TIPO = ?",
                               {db::Value(tipo)});
            break;
        }
        case 4:
            FtxtDenominacionComprob.setText(texto(&RsTipo, "TCB_DENOMINACION"));
            break;
        case 5:
            FtxtCodigo.setText(texto(&PR_Mae_Comprob, "TCC_CODIGO"));
            break;
        case 6:
            FtxtDenominacion.setText(texto(&PR_Mae_Comprob, "TCC_DENOMINACION"));
            break;
        default:
            break;
    }
}

void IEMFRMAgregarRetencionPago::LlenarConceptos(const std::string& sql) {
    ui::ComboBox& c = McboConceptosRetencion;
    // Positions mean nothing once the list is cleared, so the selection is carried over by code.
    // With concept 5 chosen at index 2, a new list holding 5 at index 4 ends up with index 4
    // selected.
    const int elegido = c.listIndex();
    const bool habia = elegido >= 0;
    const long concepto = habia ? c.itemData(elegido) : 0;
    c.clear();
    db::RecordSet rs = conexionLectura(s_).query(sql);
    for (; !rs.eof(); rs.moveNext()) {
        const db::Value codigo = rs["CODIGO"], nombre = rs["NOMBRE"];
        const std::string textoCodigo = codigo.toText();
        c.addItem(ItemConceptoRetencion(textoCodigo, nombre.toText()), numero(textoCodigo));
    }
    c.setListIndex(-1);
    c.setText("");
    if (habia && c.listCount() > 0) c.setListIndex(c.findItemData(concepto));
}

void IEMFRMAgregarRetencionPago::LlenarComboConceptosIngresosBrutos() {
    LlenarConceptos(kConceptosIIBB);
}
void IEMFRMAgregarRetencionPago::LlenarComboConceptosGanancias() {
    LlenarConceptos(kConceptosGanancias);
}
void IEMFRMAgregarRetencionPago::LlenarComboConceptosIva() {
    LlenarConceptos(kConceptosIva);
}

// The properties must be set before showModal, because the first activation reads Action and
// primeractivacion. The four results are copied whether or not the user accepted, and before the
// form is unloaded.
void AbrirAgregarRetencionPago(forms::Apertura& a) {
    IEMFRMAgregarRetencionPago d(a.sesion);
    d.TABLA = a.llamador;
    for (const auto& [nombre, valor] : a.propiedades) d.AsignarPropiedad(nombre, valor);
    d.showModal();
    a.resultado["GI_ClaseRetencion"] = db::Value(d.GI_ClaseRetencion);
    a.resultado["GS_Cla_TCC_TIPO"] = db::Value(d.GS_Cla_TCC_TIPO);
    a.resultado["GS_Cla_TCC_CODIGO"] = db::Value(d.GS_Cla_TCC_CODIGO);
    a.resultado["GI_ConceptoRetencion"] = db::Value(d.GI_ConceptoRetencion);
    d.unload();
}

}  // namespace treasury
