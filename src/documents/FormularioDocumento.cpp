/*
 * Carries out the steps that the carátula documents' forms share, from opening and filling the
 * header to printing, deleting and leaving. The functions keep no state of their own: they work on
 * the boxes, rows and keys that the form passes by reference. The lock key ties some of them
 * together, since PrepararEliminacion takes the lock and hands its key to the form, and
 * SalirDocumento releases it. The references of a document are opened in a fixed order (type,
 * code, accounting document) and the first one missing stops the rest.
 */
#include "documents/FormularioDocumento.h"

#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Operadores.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

namespace documents {

// The text shown for a deleted carátula, or "" when there is no row, no deletion date, or a date
// equal to the parameter PAR_GEN_FECHASINI, which here counts as no date. PrepararEliminacion
// takes a text that is not empty as already deleted.
std::string MarcaEliminado(data::Session& s, const data::Recordset& caratula) {
    if (!data::TieneFila(&caratula)) return "";
    const db::Value baja = data::CampoSiHay(&caratula, "CAR_FECHABAJA");
    if (baja.isNull()) return "";
    const db::DateTime fecha = baja.toDate();
    if (fecha.yyyymmdd() == treasury::ParametroIE(s, "PAR_GEN_FECHASINI").toText()) return "";
    return "Eliminado el " + fecha.ddmmyyyy();
}

void SalirDocumento(data::Session& s, const SalidaDocumento& d, std::int16_t slot, std::string& clave,
                    const std::function<void()>& cerrarCursores, ui::Form*& llamador) {
    for (ui::Button* b : {&d.grabar, &d.rehacer}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    d.eliminado.setVisible(false);
    d.solapas.setTab(0);
    // An empty key means that this form holds no lock. Emptying it after the release keeps a
    // second exit from releasing a lock that another user may have taken in the meantime.
    if (!clave.empty()) {
        data::IEDesbloquearReg(s, "BASE_DE_DATOS", "CARATULAS", clave);
        clave.clear();
    }
    forms::LiberarFormulario(slot, d.form);
    cerrarCursores();
    RefrescarFondoLlamador(llamador);
    d.form.hide();
}

// Without a carátula the column reads as null, so the callers need no separate test for a new
// document.
db::Value CampoCaratula::columna(const char* nombre) const {
    return caratula ? data::CampoSiHay(caratula, nombre) : db::Value();
}

std::string CampoCaratula::texto(const db::Value& v) {
    return v.toText();
}

std::string CampoCaratula::fecha(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().yyyymmdd();
}

// The default stands in only for a missing carátula. A null column of an existing one gives the
// text of the null value, not the default.
std::string CampoCaratula::deCaratula(const char* nombre, const std::string& sinCaratula) const {
    return caratula ? texto(columna(nombre)) : sinCaratula;
}

void CampoCaratula::mostrar(ui::Control* control, std::string valor, const std::string& formato) const {
    if (control) forms::CMAsignaControl(form, *control, false, formato, valor);
}

void CampoCaratula::importe(ui::Control* control, db::Currency monto) const {
    mostrar(control, monto.toString());
}

// A combo with no choice counts as 0 copies, which falls on the "copias < 1" side in
// ImprimirCaratulaGuardada.
long CopiasElegidas(const ui::ComboBox& c) {
    return c.listIndex() < 0 ? 0 : c.itemData(c.listIndex());
}

void ListarCaratula(data::Session& s, ui::Form& form, std::initializer_list<ui::Control*> durante,
                    const std::function<void()>& imprimir) {
    const bool permitido = forms::ConManejoError(form.host(), false, [&] {
        return permisos::VerificarPermisoTransaccion(s, s.GLO_Subsistema, form.name(), "SCMDListar", 0);
    });
    if (!permitido) return;
    for (ui::Control* c : durante) c->setEnabled(false);
    forms::MostrarMensajeEstado(form.host(), "Un momento por favor. Imprimiendo ...");
    // An error while printing ends here as a message, so the lines below still run and the
    // controls do not stay disabled. They end up enabled whatever their state was before, so
    // `durante` should hold only controls that are meant to be enabled afterwards.
    try {
        imprimir();
    } catch (const std::exception& e) {
        forms::MostrarError(form.host(), e);
    }
    for (ui::Control* c : durante) c->setEnabled(true);
    forms::MostrarMensajeEstado(form.host(), "");
}

// The key and the accounting entry are stored in the form's variables before `impresiones` runs,
// so the callback can read them there. A null CAR_ASIENTOINGRESO gives entry 0.
void ImprimirCaratulaGuardada(data::Session& s, std::int16_t sucursal, std::int32_t clave,
                              const data::Recordset& maestro, long copias, std::int32_t& caratula,
                              std::int32_t& asiento, const std::function<void()>& impresiones) {
    caratula = clave;
    const db::Value guardado = data::CampoSiHay(&maestro, "CAR_ASIENTOINGRESO");
    asiento = guardado.isNull() ? 0 : guardado.toInt32Or(0);
    // With no copies to print, ReescribirLstCaratula is still called, with a callback that does
    // nothing.
    if (copias < 1)
        treasury::ReescribirLstCaratula(s, sucursal, caratula, [] {});
    else
        impresiones();
}

// Closing from the window's control menu is cancelled and turned into the form's own exit, so that
// its locks and cursors are released on the same path as with the button. Other unload modes, and
// a form already hidden, go through untouched.
void SalirAlCerrar(ui::Form& form, std::function<void()> salir) {
    form.onQueryUnload = [&form, salir = std::move(salir)](bool& cancelar, ui::Form::UnloadMode modo) {
        if (modo != ui::Form::UnloadMode::ControlMenu || !form.isVisible()) return;
        cancelar = true;
        salir();
    };
}

// Takes a key property by its name. False means that the name is neither of the two and nothing
// was changed, so the caller can treat it as another property.
bool AsignarClaveCaratula(const std::string& nombre, const db::Value& valor, std::int16_t& sucursal,
                          std::int32_t& caratula) {
    if (nombre == "GI_Cla_CAR_SUCURSAL")
        sucursal = static_cast<std::int16_t>(valor.toInt32Or(0));
    else if (nombre == "GL_Cla_CAR_CARATULA")
        caratula = valor.toInt32Or(0);
    else
        return false;
    return true;
}

// The end of an activation: false when the form is no longer visible, and then no focus is moved.
// Action 1 goes to the first box to type in, 3 and 4 to the exit button unless it already has the
// focus, and other actions leave the focus where it is.
bool TerminarActivacion(ui::Form& form, std::uint8_t accion, ui::Control& salir,
                        const std::function<void()>& enfocarNuevo) {
    form.setMousePointer(ui::MousePointer::Default);
    forms::MostrarMensajeEstado(form.host(), "");
    if (!form.isVisible()) return false;
    if (accion == 1)
        enfocarNuevo();
    else if ((accion == 3 || accion == 4) && !forms::EsControlActivo(form, salir))
        salir.setFocus();
    return true;
}

void InicializarSolapasDocumento(ui::Form& form, const ui::TabControl& solapas,
                                 const std::function<std::pair<std::int16_t, std::int16_t>(int n)>& rango) {
    forms::RegistroFormulario* r = forms::EntradaFormulario(form);
    if (!r) return;
    // The list only grows here, so entries beyond this form's tabs are kept. Tabs count from 1 and
    // the list from 0: tab 3 is entry 2.
    if (r->Solapas.size() < static_cast<size_t>(solapas.tabs())) r->Solapas.resize(solapas.tabs());
    for (int n = 1; n <= solapas.tabs(); ++n) {
        forms::Solapa& t = r->Solapas[n - 1];
        // Marking the tab as not loaded makes EsSolapaCargadaDocumento stop reporting data left
        // from an earlier use of the form.
        t.Cargada = false;
        std::tie(t.PrimerTabIndex, t.UltimoTabIndex) = rango(n);
    }
}

void PonerCero(std::initializer_list<ui::DecimalBox*> cajas) {
    for (ui::DecimalBox* c : cajas) c->setValue("0");
}

void MarcarSolapaDocumento(ui::Form& form, int n) {
    if (forms::RegistroFormulario* r = forms::EntradaFormulario(form))
        forms::MarcarSolapaCargada(form.host(), n, r->Solapas);
}

bool EsSolapaCargadaDocumento(const ui::Form& form, int n) {
    const forms::RegistroFormulario* r = forms::EntradaFormulario(form);
    return r && forms::EsSolapaCargada(form.host(), n, r->Solapas);
}

void TeclaDocumento(ui::Form& form, ui::TabControl& solapas, int& tecla) {
    if (tecla == ui::keys::Return) {
        forms::EnfocarControlSiguiente(tecla, form);
    } else if (tecla == ui::keys::Escape) {
        const forms::RegistroFormulario* r = forms::EntradaFormulario(form);
        forms::EnfocarControlAnterior(form, &solapas, r ? r->Solapas : forms::SolapasVacias);
    }
}

// The options take consecutive numbers in the order given: with `primerDato` 1, two options carry
// 1 and 2. Reordering the list therefore changes the number each option stands for.
void LlenarComboImprime(ui::ComboBox& c, std::initializer_list<const char*> opciones, long primerDato) {
    c.setStyle(ui::ComboBox::Style::DropDownList);
    long dato = primerDato;
    for (const char* opcion : opciones) c.addItem(opcion, dato++);
}

void LlenarComboCopias(ui::ComboBox& c) {
    LlenarComboImprime(c, {"No Imprime", "Imprime 1 Copia", "Imprime 2 Copias"}, kCopiasNoImprime);
}

void SeleccionarCopias(ui::Form& f, ui::ComboBox& c, long copias) {
    std::string dato = std::to_string(copias);
    forms::CMAsignaControl(f, c, false, "", dato);
}

// The frame is looked for under both spellings because the forms do not agree on its name. The
// pointer is emptied afterwards, so a second call does nothing.
void RefrescarFondoLlamador(ui::Form*& llamador) {
    if (!llamador) return;
    for (const char* fondo : {"SFRMFondo", "SfrmFondo"})
        if (auto* c = dynamic_cast<ui::Container*>(llamador->findControl(fondo))) c->refresh();
    llamador = nullptr;
}

void LiberarBloqueosFilas(ui::Form& form, data::Session& s, ui::Grid& g, int columna, const char* tabla) {
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        const std::string clave = forms::ObtenerCelda(form, g, fila, columna, false, "");
        if (!clave.empty()) data::IEDesbloquearReg(s, "BASE_DE_DATOS", tabla, clave);
    }
}

// For grids whose rows hold locks in different tables: `tabla` picks the table from each row's
// key. Rows with an empty key cell are skipped, and `tabla` is not asked about them.
void LiberarBloqueosFilas(ui::Form& form, data::Session& s, ui::Grid& g, int columna,
                          const std::function<const char*(const std::string& clave)>& tabla) {
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        const std::string clave = forms::ObtenerCelda(form, g, fila, columna, false, "");
        if (!clave.empty()) data::IEDesbloquearReg(s, "BASE_DE_DATOS", tabla(clave), clave);
    }
}

// Works on the grid's last row only, so it has to run after that row has been added. A 0 in
// CTD_CTB_TE_GRUPOS locks columns 1 and 2, and a 0 in CTD_CTB_TE_CUENTAS locks 4 and 5; a null
// leaves the cells as they are.
void BloquearCeldasDocContable(ui::Form& form, ui::Grid& g, const data::Recordset& docContable) {
    if (!data::TieneFila(&docContable)) return;
    const int ultima = g.maxRows();
    const db::Value grupos = data::CampoSiHay(&docContable, "CTD_CTB_TE_GRUPOS");
    if (!grupos.isNull() && grupos.toInt32Or(1) == 0) forms::BloquearCeldas(form, g, ultima, 1, ultima, 2);
    const db::Value cuentas = data::CampoSiHay(&docContable, "CTD_CTB_TE_CUENTAS");
    if (!cuentas.isNull() && cuentas.toInt32Or(1) == 0) forms::BloquearCeldas(form, g, ultima, 4, ultima, 5);
}

void VaciarGrillaSolapa(ui::Form& form, ui::Frame& marco, ui::Grid& g, forms::DefinicionTabla& t, int filas) {
    marco.setEnabled(true);
    g.setEnabled(true);
    forms::DesbloquearCeldas(form, g, -1, -1, -1, -1);
    // The row count is set after the clearing, so the tab starts with `filas` rows whatever number
    // the clearing leaves.
    forms::LimpiarGrilla(form, g, t);
    g.setMaxRows(filas);
}

namespace {
// The layout of the yyyymmdd() texts given to the date boxes below; the two must change together.
constexpr const char* kFecha = "AAAAMMDD";
}

// Fills the operator, cash desk, document type and branch of a new document. The desk's box is set
// before loaders 9 and 10 run, and the branch's before loader 5, so a loader that reads its box
// finds the new value.
void EncabezadoNuevoOperador(EncabezadoNuevo& e, const std::string& tipo, std::int16_t sucursal,
                             std::int16_t grupoOperador, std::int16_t codigoOperador) {
    e.llenarCampo(1, nullptr);
    e.llenarCampo(2, &e.operador);
    const db::Value caja = data::CampoSiHay(&e.registroOperador, "OPE_CAJA");
    std::string texto = caja.toText();
    forms::CMAsignaControl(e.form, e.caja, false, "", texto);
    e.llenarCampo(9, nullptr);
    e.llenarCampo(10, &e.nombreCaja);
    // The desk can be changed only by an operator who has several; otherwise the box and its
    // lookup stay locked on the desk of the operator's row.
    const bool variasCajas = treasury::TieneVariasCajasOperador(e.s, sucursal, grupoOperador, codigoOperador);
    e.caja.setEnabled(variasCajas);
    e.ayudaCaja.setEnabled(variasCajas);
    std::string fechaCaja = e.s.GLO_FechaCaja.yyyymmdd();
    forms::CMAsignaControl(e.form, e.fechaCaja, false, kFecha, fechaCaja);
    treasury::AbrirTipComprobante(e.s, tipo, e.registroTipo);
    // A missing type is reported, but the rest of the header is still filled.
    if (!data::TieneFila(&e.registroTipo))
        e.form.host().msgBox("Tipo de Comprobante Inexistente: " + tipo, ui::msg::Critical,
                             "Mensaje de Error");
    std::string textoSucursal = std::to_string(sucursal);
    forms::CMAsignaControl(e.form, e.uen, false, "", textoSucursal);
    e.llenarCampo(5, &e.nombreUen);
}

// Starts a new document on the cash date and in the local currency, with the rate locked at 1. The
// currency's number is returned so that the form can keep it as the document's.
std::int16_t EncabezadoNuevoMoneda(EncabezadoNuevo& e, const std::function<void()>& llenarComboIva) {
    std::string fechaIngreso = e.s.GLO_FechaCaja.yyyymmdd();
    forms::CMAsignaControl(e.form, e.fechaIngreso, false, kFecha, fechaIngreso);
    const std::int16_t moneda = treasury::ParametroIE(e.s, "PAR_GEN_MONEDAPESOS").toInt16();
    e.moneda.setValue(std::to_string(moneda));
    e.nombreMoneda.setText(treasury::ObtenerDenominacionMoneda(e.s, moneda));
    e.cambio.setValue("1");
    e.cambio.setEnabled(false);
    llenarComboIva();
    // The combo is left without a choice after it is filled, so no IVA condition is proposed to
    // the user.
    e.iva.setListIndex(-1);
    e.iva.setText("");
    return moneda;
}

void ReglaCambioMoneda(data::Session& s, ui::Form& form, ui::DecimalBox& cambio, std::int16_t moneda,
                       const ui::MaskBox& fecha) {
    if (moneda == treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt32Or(0)) {
        cambio.setEnabled(true);
        cambio.setValue("1");
        cambio.setEnabled(false);
        return;
    }
    cambio.setEnabled(true);
    const std::string t(os::trimSpaces(fecha.unFmtText()));
    // The box holds day, month and year without separators, and the rate is looked up by year,
    // month and day: "05032024" becomes "20240305". A text that is not 8 characters long takes the
    // session's GLO_FechaResto instead.
    const std::string dia =
        t.size() == 8 ? t.substr(4, 4) + t.substr(2, 2) + t.substr(0, 2) : s.GLO_FechaResto.yyyymmdd();
    std::string valor = treasury::ObtenerCotizacionMoneda(s, moneda, dia, "").toString();
    forms::CMAsignaControl(form, cambio, false, "", valor);
}

// False only when the lock could not be taken. A carátula already deleted gives true with `clave`
// untouched, its mark shown and the save button hidden, so there is nothing to release on leaving.
bool PrepararEliminacion(data::Session& s, ui::Form& form, const std::string& marca, ui::TextBox& eliminado,
                         ui::Button& grabar, std::int16_t sucursal, std::int32_t caratula, const char* tarea,
                         std::string& clave) {
    if (!marca.empty()) {
        form.host().msgBox(marca, ui::msg::Exclamation, "Mensaje de Error");
        eliminado.setText(marca);
        eliminado.setVisible(true);
        grabar.setVisible(false);
        return true;
    }
    const std::string propia = data::ClaveBloqueoSucursalNumero(sucursal, caratula);
    if (!data::IEBloquearReg(s, "BASE_DE_DATOS", "CARATULAS", propia, tarea)) return false;
    // The key is handed over only once the lock is held, because SalirDocumento releases whatever
    // key it finds.
    clave = propia;
    return true;
}

// Reads the carátula's keys into the form's variables and then opens the rows they name. A null
// branch or operator takes the session's, and a null type takes `tipoNulo`. The keys are stored
// even when a reference turns out to be missing.
ReferenciaFaltante LeerReferenciasCaratula(data::Session& s, ui::Form& form, const data::Recordset& caratula,
                                           const std::string& tipoNulo, const ReferenciasCaratula& r) {
    auto columna = [&](const char* nombre) { return data::CampoSiHay(&caratula, nombre); };
    auto texto = [](const db::Value& v) { return v.toText(); };
    const db::Value sucursal = columna("CAR_SUCURSAL"), grupo = columna("CAR_GRUPOOPERADOR"),
                    operador = columna("CAR_CODIGOOPERADOR");
    r.sucursal = sucursal.isNull() ? s.GLO_UenProceso : sucursal.toInt16();
    r.grupoOperador = grupo.isNull() ? s.GLO_OperadorGrupo : grupo.toInt16();
    r.codigoOperador = operador.isNull() ? s.GLO_OperadorCodigo : operador.toInt16();
    const db::Value tipo = columna("CAR_TIPCONCTACTE");
    r.tipo = tipo.isNull() ? tipoNulo : tipo.toText();
    r.codigo = texto(columna("CAR_CODCONCTACTE"));
    r.docContable = texto(columna("CAR_CODDOCCONTABLE"));
    return AbrirReferenciasDocumento(s, form,
                                     {r.sucursal, r.tipo, r.codigo, r.docContable, r.registroTipo,
                                      r.registroCodigo, r.registroDocContable});
}

ReferenciaFaltante AbrirReferenciasDocumento(data::Session& s, ui::Form& form,
                                             const ReferenciasDocumento& r) {
    // Besides the message, the pointer and the status bar are reset here, because the opening
    // stops at this point and the form must not be left looking busy.
    auto falta = [&](const std::string& mensaje) {
        form.host().msgBox(mensaje, ui::msg::Critical, "Mensaje de Error");
        form.setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(form.host(), "");
    };
    treasury::AbrirTipComprobante(s, r.tipo, r.registroTipo);
    if (!data::TieneFila(&r.registroTipo)) {
        falta("Tipo de Comprobante Inexistente: " + r.tipo);
        return ReferenciaFaltante::Tipo;
    }
    treasury::AbrirCodComprobante(s, r.tipo, r.codigo, r.registroCodigo);
    if (!data::TieneFila(&r.registroCodigo)) {
        falta("Codigo de Comprobante Inexistente: " + r.codigo);
        return ReferenciaFaltante::Codigo;
    }
    // The accounting document is looked up within the branch, so `r.sucursal` must already hold
    // the document's own branch.
    treasury::AbrirDocContable(s, r.sucursal, r.docContable, r.registroDocContable);
    if (!data::TieneFila(&r.registroDocContable)) {
        falta("Documento Contable Inexistente: " + r.docContable);
        return ReferenciaFaltante::DocContable;
    }
    return ReferenciaFaltante::Ninguna;
}

void PerderFocoGrabar(ui::Form& form, ui::Button& grabar, ui::Control& salida, ui::TabControl& solapas,
                      bool& grabando) {
    grabar.setCaption("Aceptar");
    // The focus was lost because of the save itself: the flag is used up once and no tab is shown,
    // so the next loss of focus is handled as usual.
    if (grabando) {
        grabando = false;
        return;
    }
    // Leaving towards the exit control skips the change of tab; otherwise the tab of the control
    // that now has the focus is brought forward.
    if (forms::CMCancelLostFocus(form, grabar, {&salida})) return;
    const forms::RegistroFormulario* r = forms::EntradaFormulario(form);
    forms::MostrarSolapaControlActivo(form, solapas, r ? r->Solapas : forms::SolapasVacias);
}

// Opens the observations with Action 6 to edit or 4 otherwise. `texto` stays as it was when the
// form did not open.
void ObservacionesDocumento(data::Session& s, ui::Form& form, bool edita, std::string& texto) {
    form.setMousePointer(ui::MousePointer::Hourglass);
    forms::Apertura a{s, "IEMFRMObservaciones"};
    a.llamador = &form;
    a.propiedades = {{"Action", db::Value::byte(edita ? 6 : 4)},
                     {"primeractivacion", db::Value(true)},
                     {"FI_Observaciones", db::Value(texto)}};
    const bool abierta = forms::AbrirFormulario(a);
    form.setMousePointer(ui::MousePointer::Default);
    if (auto* fondo = dynamic_cast<ui::Container*>(form.findControl("SfrmFondo"))) fondo->refresh();
    if (!abierta) return;
    const db::Value vuelta = a.resultado["FI_Observaciones"];
    const std::string nuevo = vuelta.toText();
    if (nuevo != texto) texto = nuevo;
}

namespace {
// The twips a caption needs: about seven pixels a character ("&" marks the access key and takes no
// room), and a margin.
int anchoEtiqueta(const std::string& caption) {
    int caracteres = 0;
    for (unsigned char c : caption)
        if ((c & 0xC0) != 0x80 && c != '&') ++caracteres;
    return caracteres * 105 + 45;
}
}  // namespace

// Places the controls from left to right, starting at 120 and 60 twips apart. A label grows when
// its caption needs more than the width given, and pushes the rest along: "Caja" with width 300
// takes 465, so the next control starts at 645. Other controls keep their width.
void ColocarFila(int y, std::initializer_list<PosicionControl> controles, int alto) {
    int x = 120;
    for (const PosicionControl& p : controles) {
        int ancho = p.ancho;
        if (const auto* etiqueta = dynamic_cast<const ui::Label*>(p.control))
            ancho = std::max(ancho, anchoEtiqueta(etiqueta->caption()));
        p.control->setGeometry(x, y, ancho, alto);
        x += ancho + 60;
    }
}

}  // namespace documents
