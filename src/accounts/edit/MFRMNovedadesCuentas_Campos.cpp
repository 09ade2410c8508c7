// The account edit form's field rules, as each field is left, and ValidarFormulario, the ordered
// checks before an account is added or changed. Every message has the title "Atención".
#include "accounts/edit/LectorNovedadesCuentas.h"
#include "accounts/edit/MFRMNovedadesCuentas.h"
#include "business/Cuit.h"
#include "business/Textos.h"
#include "data/FuncionesAPIs.h"
#include "data/Numeradores.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <cstdio>
#include <exception>

namespace accounts {

namespace {

constexpr const char* kTitulo = "Atención";
constexpr ui::Color kFondoSoloLectura = ui::colors::ReadOnlyGreen;

// An empty box counts as 0, because std::stoll would throw on an empty string. Text that is not a
// number still throws.
long long numero(const ui::Edit& e) {
    const std::string v = e.value();
    return v.empty() ? 0 : std::stoll(v);
}

// Lock and background change together, so the colour tells the user whether the box can be typed
// in. ValidarFormulario does not look at the lock, but FPLICodigo_LostFocus does: a locked account
// code is not checked.
void soloLectura(ui::Edit& e, bool bloquear) {
    e.setReadOnly(bloquear);
    e.setBackColor(bloquear ? kFondoSoloLectura : ui::colors::White);
}

// The UEN is padded to two digits and the code to six: UEN 1 and code 123 give "01-000123". Wider
// numbers are not cut, and the longest possible pair still fits the 32 characters.
std::string claveCuenta(std::int16_t uen, std::int32_t codigo) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d-%06d", uen, codigo);
    return texto;
}

}  // namespace

// Connects each field to its rule. Rules wired through the regla lambda share its guards; handlers
// assigned directly have to test cargando_, cerrado_ or the mode themselves where it matters to
// them.
void MFRMNovedadesCuentas::EnlazarCampos() {
    auto regla = [this](ui::Control& c, void (MFRMNovedadesCuentas::*paso)()) {
        c.onLostFocus = [this, paso] {
            // While the program fills the fields, or once the form is closed, leaving a field must
            // not open lookups or move the focus.
            if (cargando_ || cerrado_) return;
            forms::ConManejoError(host(), false, [&] {
                (this->*paso)();
                return true;
            });
        };
    };
    // The regla helper only serves lost focus, so this handler carries its own loading test.
    FPLICodigouen.onGotFocus = [this] {
        if (!cargando_) FPLICodigouen_GotFocus();
    };
    regla(FPLICodigouen, &MFRMNovedadesCuentas::FPLICodigouen_LostFocus);
    regla(FPLICodigo, &MFRMNovedadesCuentas::FPLICodigo_LostFocus);
    regla(FTXTNombre, &MFRMNovedadesCuentas::FTXTNombre_LostFocus);
    regla(FPLICodigoagrupacion, &MFRMNovedadesCuentas::FPLICodigoagrupacion_LostFocus);
    MOPTUrbano.onClick = [this] { AplicarTipoDomicilio(); };
    MOPTRural.onClick = [this] { AplicarTipoDomicilio(); };
    // These four bypass regla because CopiarDomicilioLegal already stops while loading and outside
    // an add.
    FTXTCalle.onLostFocus = [this] { CopiarDomicilioLegal(FTXTCalle, FTXTCalle2); };
    FTXTBloque.onLostFocus = [this] { CopiarDomicilioLegal(FTXTBloque, FTXTBloque2); };
    FTXTPiso.onLostFocus = [this] { CopiarDomicilioLegal(FTXTPiso, FTXTPiso2); };
    FTXTDepto.onLostFocus = [this] { CopiarDomicilioLegal(FTXTDepto, FTXTDepto2); };
    FPLINumero.onLostFocus = [this] {
        // The street number follows the same idea as CopiarDomicilioLegal, with 0 as its blank:
        // legal 1250 and real 0 or empty gives real 1250, while a real 300 stays.
        if (!cargando_ && modo_ == "A" && numero(FPLINumero2) == 0) FPLINumero2.setText(FPLINumero.text());
    };
    regla(FTXTCpostal, &MFRMNovedadesCuentas::FTXTCpostal_LostFocus);
    regla(FTXTCalle2, &MFRMNovedadesCuentas::FTXTCalle2_LostFocus);
    regla(FTXTCpostal2, &MFRMNovedadesCuentas::FTXTCpostal2_LostFocus);
    // The record holds a small number: a larger one is refused here, not inside the save.
    FPLINumero2.onLostFocus = [this] {
        // When CMCancelLostFocus returns true the number is not checked, so the user can leave
        // without correcting it first.
        if (cargando_ || cerrado_ || forms::CMCancelLostFocus(*this, FPLINumero2, {&SCMDSalir})) return;
        if (!ValidarNumeroDomicilioReal(s_, static_cast<std::int32_t>(numero(FPLINumero2))))
            FPLINumero2.setFocus();
    };
    MCBXIdentificacion.onClick = [this] { MCBXIdentificacion_Click(); };
    regla(FMSKDnicuit, &MFRMNovedadesCuentas::FMSKDnicuit_LostFocus);
    regla(MCBXCondicionIva, &MFRMNovedadesCuentas::MCBXCondicionIva_LostFocus);
    MCBXClasificador.onClick = [this] {
        // Besides loading, the first activation is excluded: the permission question belongs to a
        // choice made by the user, not to the list being set up.
        if (!cargando_ && !PrimeraActivacion) MCBXClasificador_Click();
    };
    MCHKVendedor.onClick = [this] {
        if (!cargando_) MCHKVendedor_Click();
    };
    regla(FPLICodigovendedor, &MFRMNovedadesCuentas::FPLICodigovendedor_LostFocus);
    SCMDAyudaVendedor.onClick = [this] { SCMDAyudaVendedor_Click(); };
    regla(FPLICodigoUENVendedor, &MFRMNovedadesCuentas::FPLICodigoUENVendedor_LostFocus);
    regla(FPMEObservaciones, &MFRMNovedadesCuentas::FPMEObservaciones_LostFocus);
    ui::DateBox* fechas[] = {&FPDTVencimientoCuit};
    // The pointer is captured by value, so each handler keeps its own date box after the loop
    // ends.
    for (ui::DateBox* f : fechas) f->onLostFocus = [this, f] { FechaImpuesto_LostFocus(*f); };
}

// ---- the key of a new account

void MFRMNovedadesCuentas::FPLICodigouen_GotFocus() {
    // On an add, each entry to the UEN field starts the key over: the UEN of the process is
    // proposed again and any code typed before is dropped and locked. The other modes keep the key
    // of the account they loaded.
    if (modo_ != "A") return;
    FPLICodigouen.setText(std::to_string(s_.GLO_UenProceso));
    FPLICodigo.setText("0");
    soloLectura(FPLICodigo, true);
}

// Decides where the number of a new account comes from. The form's own UEN, or another one with an
// account numerator, leaves the code at 0 and locked; another UEN without a numerator needs a
// typed code, allowed only after a confirmation. The tag of FPLICodigo carries the numerator's
// proposal to ValidarFormulario.
void MFRMNovedadesCuentas::FPLICodigouen_LostFocus() {
    if (modo_ != "A" || forms::CMCancelLostFocus(*this, FPLICodigouen, {&SCMDSalir})) return;
    // Cleared before anything else, so a number proposed for a previously typed UEN cannot vouch
    // for the new one.
    FPLICodigo.setTag("");
    auto uen = static_cast<std::int16_t>(numero(FPLICodigouen));
    if (!ExisteUen(s_, uen)) {
        forms::Apertura a{s_, "MFRMGrillaUen"};
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        AbrirAyuda(a);
        // A lookup that brings back no "Numerouen" leaves the UEN at 0, which then goes through
        // the same tests as a typed one.
        uen = a.resultado.count("Numerouen") ? a.resultado["Numerouen"].toInt16() : std::int16_t{0};
        FPLICodigouen.setText(std::to_string(uen));
    }
    if (uen != s_.GLO_CodigoUEN) {
        if (data::ExisteNumeradorSucursal(s_, uen, kNumeradorCuentas)) {
            // The proposal goes to the tag and not to the box. With a next number of 57 the tag
            // holds "57" while the user still sees 0.
            FPLICodigo.setTag(std::to_string(data::ObtenerProximoNumeroSucursal(s_, uen, kNumeradorCuentas)));
        } else if (data::SimulaOtraUen(s_)) {
            host().msgBox("Mientras simula otra Uen no se puede realizar la operación solicitada",
                          ui::msg::Critical, kTitulo);
            FPLICodigouen.setFocus();
            return;
        } else if (host().msgBox("Usted está a punto de ingresar una cuenta de otra UEN. Está correcto..?",
                                 ui::msg::YesNo | ui::msg::Exclamation | ui::msg::DefaultButton2,
                                 kTitulo) == ui::MsgResult::Yes) {
            // The only path that unlocks the code. It returns here because the common ending below
            // would set the code to 0 and lock it again.
            soloLectura(FPLICodigo, false);
            FPLICodigo.setFocus();
            return;
        } else {
            // The refusal is the default button, so a hasty Enter does not open an account in
            // another UEN. The focus goes back to the UEN, whose got-focus rule proposes the
            // starting value again.
            FPLICodigo.setText("0");
            soloLectura(FPLICodigo, true);
            FPLICodigouen.setFocus();
            return;
        }
    }
    FPLICodigo.setText("0");
    soloLectura(FPLICodigo, true);
    if (!HaciaBoton()) FTXTNombre.setFocus();
}

// Only matters after FPLICodigouen_LostFocus has unlocked the code; a locked code is always 0 here
// and needs no check.
void MFRMNovedadesCuentas::FPLICodigo_LostFocus() {
    if (modo_ != "A" || FPLICodigo.readOnly() || forms::CMCancelLostFocus(*this, FPLICodigo, {&SCMDSalir}))
        return;
    const auto codigo = static_cast<std::int32_t>(numero(FPLICodigo));
    // Nothing numbers the account on this path, so 0 is not accepted and the focus stays on the
    // code.
    if (codigo == 0) {
        FPLICodigo.setFocus();
        return;
    }
    if (std::optional<std::string> nombre =
            NombreCuenta(s_, static_cast<std::int16_t>(numero(FPLICodigouen)), codigo)) {
        host().msgBox("Cuenta existente :  " + *nombre, ui::msg::Exclamation, kTitulo);
        // Going back to the UEN rather than to the code makes the user choose the whole key again,
        // since entering that field resets both boxes.
        FPLICodigouen.setFocus();
    }
}

// Leaving the name opens the tabs for editing and shows the first one. An add continues at the
// grouping; the other modes go straight to the street, because the grouping rule only works on an
// add.
void MFRMNovedadesCuentas::FTXTNombre_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FTXTNombre, {&SCMDSalir})) return;
    MTABNovedadesCuenta.setEnabled(true);
    MTABNovedadesCuenta.setTab(0);
    if (!HaciaBoton())
        (modo_ == "A" ? static_cast<ui::Control&>(FPLICodigoagrupacion) : FTXTCalle).setFocus();
}

// The focus is leaving for a button: a rule that moves it on to the next field lets the button have it,
// so that a click on "&Grabar" saves.
bool MFRMNovedadesCuentas::HaciaBoton() const {
    // Relies on the active control already being the destination when a lost-focus rule runs. No
    // active control counts as not a button. The test is by kind, so a button on a tab counts as
    // well as those at the foot of the form.
    const ui::Control* destino = activeControl();
    return destino && destino->kind() == ui::Kind::Button;
}

void MFRMNovedadesCuentas::FPLICodigoagrupacion_LostFocus() {
    // The tab is tested too: if another page is already in front, the rule must not open a lookup
    // over it or pull the user back.
    if (modo_ != "A" || MTABNovedadesCuenta.tab() != 0 ||
        forms::CMCancelLostFocus(*this, FPLICodigoagrupacion, {&SCMDSalir}))
        return;
    const auto codigo = static_cast<std::int32_t>(numero(FPLICodigoagrupacion));
    if (std::optional<std::string> descripcion = DescripcionAgrupacion(s_, codigo)) {
        FTXTAgrupacion.setText(*descripcion);
        return;
    }
    // Reached only when the typed code has no description. If the lookup cannot be opened, the
    // boxes stay as they are.
    forms::Apertura a{s_, "MFRMGrillaAgrupaciones"};
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    if (!AbrirAyuda(a)) return;
    db::Value elegida;
    // The lookup may answer under either name. Both are read in this order and the last non-null
    // one wins, so "AGP_CODIGO" prevails when both come.
    for (const char* clave : {"GLO_AgrupacionElegida", "AGP_CODIGO"})
        if (auto it = a.resultado.find(clave); it != a.resultado.end() && !it->second.isNull())
            elegida = it->second;
    // No choice becomes grouping 0 with an empty description, which ValidarFormulario refuses on
    // an add.
    const std::int32_t agrupacion = elegida.isNull() ? 0 : elegida.toInt32();
    FPLICodigoagrupacion.setText(std::to_string(agrupacion));
    FTXTAgrupacion.setText(DescripcionAgrupacion(s_, agrupacion).value_or(""));
}

// ---- the addresses

void MFRMNovedadesCuentas::AplicarTipoDomicilio() {
    const bool urbano = MOPTUrbano.value();
    MLBLCalle.setCaption(urbano ? "Calle" : "Ruta");
    MLBLNumero.setCaption(urbano ? "Número" : "Kmtro.");
    for (ui::TextBox* t : {&FTXTBloque, &FTXTPiso, &FTXTDepto}) {
        if (!urbano) t->setText("");
        soloLectura(*t, !urbano);
    }
    for (ui::Label* l : {&MLBLBloque, &MLBLPiso, &MLBLDepto}) l->setEnabled(urbano);
}

void MFRMNovedadesCuentas::CopiarDomicilioLegal(ui::TextBox& legal, ui::TextBox& real) {
    if (cargando_ || modo_ != "A") return;
    // Only a blank real field is filled, so what the user typed there survives later changes to
    // the legal address. Each field is copied on its own.
    if (os::Trim(real.text()).empty()) real.setText(legal.text());
}

// An official code can belong to several localities. One match is taken without asking, several
// open the lookup filtered by the code, and none opens it unfiltered. The chosen key, not the
// typed text, is what the form keeps in codigoPostal_.
void MFRMNovedadesCuentas::FTXTCpostal_LostFocus() {
    if (modo_ != "A" && modo_ != "M") return;
    if (forms::CMCancelLostFocus(*this, FTXTCpostal, {&SCMDSalir})) return;
    const std::string typed = os::Trim(FTXTCpostal.text());
    const std::vector<std::int16_t> filas = BuscarCodigoPostalOficial(s_, typed);
    std::optional<std::int16_t> clave;
    if (filas.size() == 1)
        clave = filas.front();
    else
        clave = ElegirCodigoPostal(filas.empty() ? std::string() : typed);
    // No choice and a postal code refused by the DN 3789 check end alike: keys and text go back to
    // 0 and the focus stays here, so no earlier locality remains behind the new text.
    if (!clave || !VerificarDatosDN3789(*clave)) {
        FTXTCpostal.setText("0");
        codigoPostal_ = provincia_ = 0;
        FTXTCpostal.setFocus();
        return;
    }
    // Read only after the check, since that check may have opened the postal code for editing; the
    // fields then show the completed data.
    std::optional<CodigoPostalCuenta> cp = LeerCodigoPostal(s_, *clave);
    if (!cp) return;
    MostrarCodigoPostalLegal(*cp);
    const std::string real = os::Trim(FTXTCpostal2.text());
    // A real address without a postal code takes the legal one. codigoPostal2_ has to be set
    // together with the text, because ValidarFormulario tests the key and not what the box shows.
    if (real.empty() || real == "0") {
        FTXTCpostal2.setText(cp->oficial);
        FTXTCiudad2.setText(cp->ciudad);
        FTXTProvincia2.setText(cp->provincia);
        codigoPostal2_ = cp->codigo;
    }
}

// The DN 3789 files need the postal code's SAGPyA locality and its DN 3789 locality and district:
// a branch asks the central administration, the central one may complete it now. False when the
// postal code cannot be taken.
bool MFRMNovedadesCuentas::VerificarDatosDN3789(std::int16_t codigo) {
    // An installation that does not generate these files takes any postal code without reading its
    // data.
    if (!GeneraArchivosDN3789(s_)) return true;
    std::optional<CodigoPostalCuenta> cp = LeerCodigoPostal(s_, codigo);
    if (!cp) return false;
    // Each missing item adds its own line, so an empty text means the data are complete. With only
    // the district missing, the message lists just that line.
    std::string faltan;
    if (forms::EsValorVacio(cp->sagpya)) faltan += "\rLocalidad según Sagpya L26";
    if (forms::EsValorVacio(cp->localidad3789)) faltan += "\rLocalidad según DN3789/03";
    if (forms::EsValorVacio(cp->partido3789)) faltan += "\rPartido según DN3789/03";
    if (faltan.empty()) return true;
    const std::string lista = "Los siguientes datos faltan en el código postal:" + faltan + "\r\r";
    if (s_.GLO_Unidad != "C") {
        host().msgBox(lista +
                          "Debe solicitar a la administración central que le completen los datos geográficos "
                          "del código postal selecionado",
                      ui::msg::Exclamation, kTitulo);
        return false;
    }
    if (host().msgBox(lista + "Desea actualizarlo ahora..?", ui::msg::YesNo | ui::msg::Question, kTitulo) !=
        ui::MsgResult::Yes)
        return false;
    s_.GLO_Modo = "M";
    // Set to false before opening, so a form closed without an answer counts as a no instead of
    // repeating an older reply.
    s_.GLO_Respuesta = false;
    s_.GLO_CodigoPostalElegido = codigo;
    forms::Apertura a{s_, "MFRMNovedadesCodigoPostal"};
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    forms::AbrirFormularioOAvisar(a);
    // The postal-code form was opened in mode "M". The global must return to this form's own mode,
    // which may be "A", before anything else reads it.
    s_.GLO_Modo = modo_;
    return s_.GLO_Respuesta.toBoolOr(false);
}

// The real street decides whether the rest of the real address can be filled in. An empty street
// disables those fields and drops the postal data.
void MFRMNovedadesCuentas::FTXTCalle2_LostFocus() {
    if (modo_ != "A" && modo_ != "M") return;
    const bool conCalle = !os::Trim(FTXTCalle2.text()).empty();
    HabilitarDomicilioReal(conCalle);
    if (conCalle) {
        if (!HaciaBoton()) FPLINumero2.setFocus();
        return;
    }
    // The casts give the list a single element type, since the boxes may be of different classes.
    for (ui::Edit* e : {static_cast<ui::Edit*>(&FTXTCpostal2), static_cast<ui::Edit*>(&FTXTCiudad2),
                        static_cast<ui::Edit*>(&FTXTProvincia2), static_cast<ui::Edit*>(&FTXTTelefono2)})
        e->setText("");
    FPLITelediscado2.setText("");
    // The key is dropped with its text, so the form does not hold a locality it no longer shows.
    // Leaving the legal postal code can fill both again.
    codigoPostal2_ = 0;
}

void MFRMNovedadesCuentas::HabilitarDomicilioReal(bool habilitar) {
    for (ui::Control* c :
         {static_cast<ui::Control*>(&FPLINumero2), static_cast<ui::Control*>(&FTXTBloque2),
          static_cast<ui::Control*>(&FTXTPiso2), static_cast<ui::Control*>(&FTXTDepto2),
          static_cast<ui::Control*>(&FTXTCpostal2), static_cast<ui::Control*>(&FTXTCiudad2),
          static_cast<ui::Control*>(&FTXTProvincia2), static_cast<ui::Control*>(&FPLITelediscado2),
          static_cast<ui::Control*>(&FTXTTelefono2)})
        c->setEnabled(habilitar);
}

// Differs from the legal postal code in two ways: an unknown code is announced before the lookup
// opens, and the DN 3789 data are not required.
void MFRMNovedadesCuentas::FTXTCpostal2_LostFocus() {
    if (modo_ != "A" && modo_ != "M") return;
    if (forms::CMCancelLostFocus(*this, FTXTCpostal2, {&SCMDSalir})) return;
    const std::string typed = os::Trim(FTXTCpostal2.text());
    std::optional<std::int16_t> clave;
    // "0" means the same as blank here, so it goes directly to the lookup without the message for
    // an unknown code.
    if (typed.empty() || typed == "0") {
        clave = ElegirCodigoPostal("");
    } else {
        const std::vector<std::int16_t> filas = BuscarCodigoPostalOficial(s_, typed);
        if (filas.empty()) {
            host().msgBox("Código Postal inexistente", ui::msg::Critical, kTitulo);
            clave = ElegirCodigoPostal("");
        } else if (filas.size() == 1) {
            clave = filas.front();
        } else {
            clave = ElegirCodigoPostal(typed);
        }
    }
    if (!clave) {
        // Nothing chosen: no real postal code, which the validation then asks for.
        for (ui::Edit* e : {static_cast<ui::Edit*>(&FTXTCpostal2), static_cast<ui::Edit*>(&FTXTCiudad2),
                            static_cast<ui::Edit*>(&FTXTProvincia2)})
            e->setText("");
        codigoPostal2_ = 0;
        return;
    }
    // The real address shows its own province; the account keeps the legal one's.
    if (std::optional<CodigoPostalCuenta> cp = LeerCodigoPostal(s_, *clave)) MostrarCodigoPostalReal(*cp);
}

// The lookup leaves the key in GLO_CodigoPostalElegido, which may also hold an earlier choice, so
// the returned row number is consulted first.
std::optional<std::int16_t> MFRMNovedadesCuentas::ElegirCodigoPostal(const std::string& filtro) {
    forms::Apertura a{s_, "MFRMGrillaCodigopostal"};
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    if (!filtro.empty()) a.propiedades.emplace_back("CodPostal", db::Value(filtro));
    if (!AbrirAyuda(a)) return std::nullopt;
    auto fila = a.resultado.find("selfila");
    // When "selfila" comes back it decides: a value of 0 with a key of 57 in the global is no
    // choice. Only without it does the global alone count. A key of 0 is refused in both cases.
    const bool elegido =
        fila == a.resultado.end() ? s_.GLO_CodigoPostalElegido != 0 : fila->second.toInt32Or(-1) > 0;
    if (!elegido || s_.GLO_CodigoPostalElegido == 0) return std::nullopt;
    return s_.GLO_CodigoPostalElegido;
}

// Each lookup has to go through here: it runs with GLO_Modo at "S" and the form's mode is put back
// whether it opened or not. The result says only that it opened; the caller must find out whether
// something was chosen.
bool MFRMNovedadesCuentas::AbrirAyuda(forms::Apertura& a) {
    a.llamador = this;
    s_.GLO_Modo = "S";
    const bool abierta = forms::AbrirFormularioOAvisar(a);
    s_.GLO_Modo = modo_;
    return abierta;
}

// ---- the document

std::int16_t MFRMNovedadesCuentas::TipoDocumento() const {
    const int i = MCBXIdentificacion.listIndex();
    return i < 0 ? std::int16_t{0} : static_cast<std::int16_t>(MCBXIdentificacion.itemData(i));
}

std::string MFRMNovedadesCuentas::DocumentoTipeado() const {
    const std::string digitos = os::Trim(FMSKDnicuit.unFmtText());
    // An empty text gives the same result as all zeros, so callers have one single test for a
    // missing document.
    return digitos.find_first_not_of('0') == std::string::npos ? std::string() : digitos;
}

std::string MFRMNovedadesCuentas::MascaraDocumento() const {
    // Any type other than 80, including none chosen, takes the DNI mask.
    return TipoDocumento() == 80 ? business::kMascaraCuit : business::kMascaraDni;
}

void MFRMNovedadesCuentas::MCBXIdentificacion_Click() {
    if (cargando_) return;
    FMSKDnicuit.setMask(MascaraDocumento());
}

// Applies only to type 80. The order is format, then duplicates, then the tax rolls, so a document
// the user gives up as a duplicate never starts the pre-load.
void MFRMNovedadesCuentas::FMSKDnicuit_LostFocus() {
    if (TipoDocumento() != 80 || forms::CMCancelLostFocus(*this, FMSKDnicuit, {&SCMDSalir})) return;
    const std::string cuit = DocumentoTipeado();
    // Nothing typed (an internal account): the validation asks about it.
    if (cuit.empty()) return;
    if (!business::ValidarCuit(cuit)) host().msgBox("CUIT inválido.", ui::msg::Exclamation, kTitulo);
    // Type and number are both compared with the loaded ones. Passing through the field of an
    // existing account without touching it therefore does not ask again about a duplicate accepted
    // earlier.
    const bool cambiado = TipoDocumento() != tipoDocumentoCargado_ || cuit != documentoCargado_;
    if (modo_ == "A" || (modo_ == "M" && cambiado)) {
        if (std::optional<CuentaDocumento> otra = ExisteDocumentoEnOtraCuenta(s_, TipoDocumento(), cuit)) {
            if (host().msgBox("El número de CUIT,DNI,etc. está ingresado en la cuenta " +
                                  claveCuenta(otra->uen, otra->codigo) + " de " + os::Trim(otra->nombre) +
                                  "\rDesea continuar de todas maneras..?",
                              ui::msg::YesNo | ui::msg::Exclamation | ui::msg::DefaultButton2,
                              kTitulo) != ui::MsgResult::Yes) {
                // The mask is set before the text, which must be written in its format. An add
                // goes back to zeros, which DocumentoTipeado reads as nothing typed; a change goes
                // back to the loaded document.
                FMSKDnicuit.setMask(MascaraDocumento());
                if (modo_ == "A")
                    FMSKDnicuit.setText(TipoDocumento() == 80 ? "00-00000000-0" : "00.000.000");
                else
                    FMSKDnicuit.setText(documentoCargado_);
                FMSKDnicuit.setFocus();
                return;
            }
        }
    }
    // Only a new account takes its rates from the rolls here; changing the document of an existing
    // one leaves its tax rows alone.
    if (modo_ == "A") PrecargarImpuestosPadron(cuit);
}

// Sets the income-tax situation each time the condition is left, replacing a choice made by hand.
// The values 3 and 1 are positions in that list, so they depend on the order in which it is
// filled.
void MFRMNovedadesCuentas::MCBXCondicionIva_LostFocus() {
    const bool monotributo = CondicionIvaElegida() == kCondicionMonotributo;
    MCBXSituaciongcias.setListIndex(monotributo ? 3 : 1);
    MLBLCatMonotributista.setVisible(monotributo);
    MCBXCatMonotributista.setVisible(monotributo);
    // The category list receives the focus only after it has been made visible.
    if (monotributo) MCBXCatMonotributista.setFocus();
}

void MFRMNovedadesCuentas::MCBXClasificador_Click() {
    const int i = MCBXClasificador.listIndex();
    // A negative item value marks the classifier that needs permission; the rest pass without a
    // check.
    if (i < 0 || MCBXClasificador.itemData(i) >= 0) return;
    if (!permisos::VerificarAutorizacionEntidad(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "8", "", "", "", "",
                                                "B")) {
        host().msgBox("Usuario NO autorizado para definir una cuenta como Cuenta Segura",
                      ui::msg::Exclamation, kTitulo);
        // Falls back to the first entry, which ValidarFormulario treats as no classifier when one
        // is obligatory.
        MCBXClasificador.setListIndex(0);
    }
}

// ---- the responsible of the account

void MFRMNovedadesCuentas::MCHKVendedor_Click() {
    const bool vendedor = MCHKVendedor.value();
    FPLICodigoUENVendedor.setText(vendedor ? "0" : "-1");
    soloLectura(FPLICodigoUENVendedor, !vendedor);
    FPLICodigovendedor.setText("0");
    FTXTNombrevendedor.setText("");
}

void MFRMNovedadesCuentas::FPLICodigovendedor_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FPLICodigovendedor, {&SCMDSalir})) return;
    const auto uen = static_cast<std::int16_t>(numero(FPLICodigoUENVendedor));
    const auto codigo = static_cast<std::int32_t>(numero(FPLICodigovendedor));
    // Without the seller mark the UEN is -1, so testing it would start a search even with no code.
    // Thus -1 and 0 just clear the name, while a marked seller with UEN 3 and code 0 is searched.
    const bool buscar = MCHKVendedor.value() ? (uen != 0 || codigo != 0) : codigo != 0;
    if (!buscar) {
        FTXTNombrevendedor.setText("");
        return;
    }
    if (std::optional<std::string> nombre = NombreVendedor(s_, uen, codigo)) {
        FTXTNombrevendedor.setText(*nombre);
        return;
    }
    // The pair names nobody, so the user picks from the lookup. If nothing is picked, the typed
    // numbers stay.
    ElegirVendedor();
}

void MFRMNovedadesCuentas::SCMDAyudaVendedor_Click() {
    // Buttons do not go through regla, so the error handling is added here.
    forms::ConManejoError(host(), false, [this] { return ElegirVendedor(); });
}

// The seller lookup ("V" sellers, "R" other responsibles); its choice fills the three fields.
bool MFRMNovedadesCuentas::ElegirVendedor() {
    // These globals name the account being edited and the lookup writes its choice over them, so
    // they are kept aside first.
    const std::int16_t uenCuenta = s_.GLO_UenElegida;
    const std::int32_t codigoCuenta = s_.GLO_CodigoElegido;
    s_.GLO_Respuesta = false;
    forms::Apertura a{s_, "MFRMGrillaVendedores"};
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    a.propiedades.emplace_back("Figura", db::Value(MCHKVendedor.value() ? "V" : "R"));
    const bool abierta = AbrirAyuda(a);
    // Both conditions are needed: the lookup opened and it answered yes. GLO_Respuesta was cleared
    // above, so an old yes cannot count.
    const bool elegido = abierta && s_.GLO_Respuesta.toBoolOr(false);
    if (elegido) {
        // The choice is copied to the boxes before the globals are restored; in the other order
        // the fields would receive the account instead of the seller.
        FPLICodigoUENVendedor.setText(std::to_string(s_.GLO_UenElegida));
        FPLICodigovendedor.setText(std::to_string(s_.GLO_CodigoElegido));
        FTXTNombrevendedor.setText(s_.GLO_NombreElegido);
    }
    // The lookup hands its choice in the chosen-account globals; they name this account again.
    s_.GLO_UenElegida = uenCuenta;
    s_.GLO_CodigoElegido = codigoCuenta;
    return elegido;
}

void MFRMNovedadesCuentas::FPLICodigoUENVendedor_LostFocus() {
    // A new UEN makes the shown name doubtful. Sending the focus to the code makes its own rule
    // look up the pair again when it is left. Code 0 has no name to recheck.
    if (numero(FPLICodigovendedor) != 0 && activeControl() != &FPLICodigovendedor)
        FPLICodigovendedor.setFocus();
}

void MFRMNovedadesCuentas::FPMEObservaciones_LostFocus() {
    FPMEObservaciones.setText(business::LimpiarTextoObservaciones(db::Value(FPMEObservaciones.text())));
}

void MFRMNovedadesCuentas::FechaImpuesto_LostFocus(ui::DateBox& fecha) {
    // Wired without regla, so it makes the loading and closed tests itself.
    if (cargando_ || cerrado_ || forms::CMCancelLostFocus(*this, fecha, {&SCMDSalir})) return;
    if (fecha.isValidDate()) return;
    host().msgBox("La fecha ingresada no es válida", ui::msg::Exclamation, kTitulo);
    fecha.setFocus();
}

// ---- the checks before saving

long MFRMNovedadesCuentas::CondicionIvaElegida() const {
    const int i = MCBXCondicionIva.listIndex();
    // -1 keeps "none chosen" apart from every valid code, so comparisons with a given condition
    // simply fail.
    return i < 0 ? -1 : MCBXCondicionIva.itemData(i);
}

// Always returns false so that a check can show its message and leave in one statement. The page
// is brought forward before the focus is moved, since the control may be on a hidden one. For the
// key and the name, which are outside the tabs, the page is only the one left in view.
bool MFRMNovedadesCuentas::Fallar(const std::string& mensaje, int tab, ui::Control& foco) {
    host().msgBox(mensaje, ui::msg::Exclamation, kTitulo);
    MTABNovedadesCuenta.setEnabled(true);
    MTABNovedadesCuenta.setTab(tab);
    foco.setFocus();
    return false;
}

// The checks run from the key to the document and the first failure ends them, so the user gets
// one message at a time. The question about a missing document comes after the plain checks, so it
// is asked only when the rest is in order.
bool MFRMNovedadesCuentas::ValidarFormulario() {
    // The values are the page positions of MTABNovedadesCuenta and must follow any change in the
    // order of its tabs.
    enum { Generales = 0, Impuestos = 1, Otros = 2 };
    const auto uen = static_cast<std::int16_t>(numero(FPLICodigouen));
    const std::string documento = DocumentoTipeado();
    const long codigoIva = CondicionIvaElegida();
    // For another UEN a code of 0 passes only with a number in the tag: UEN 5, code 0 and tag "57"
    // is accepted, the same with an empty tag is not. The form's own UEN may always go on with 0.
    if (uen != s_.GLO_CodigoUEN && numero(FPLICodigo) == 0 && FPLICodigo.tag().empty())
        return Fallar("Para cuentas de otras uen, debe ingresar el código de la uen y el numero de cuenta.",
                      Generales, FPLICodigouen);
    if (os::Trim(FTXTNombre.text()).empty())
        return Fallar("La razón social no ha sido ingresada", Generales, FTXTNombre);
    if (os::Trim(FTXTCalle.text()).empty())
        return Fallar("La calle no ha sido ingresada", Generales, FTXTCalle);
    if (numero(FPLINumero) < 0)
        return Fallar("El número de la dirección no ha sido ingresado", Generales, FPLINumero);
    // This and the next check look at the keys set by the postal-code rules, so typed text that
    // was never resolved to a locality does not pass.
    if (codigoPostal_ == 0)
        return Fallar("El código postal no ha sido correctamente ingresado", Generales, FTXTCpostal);
    if (codigoPostal2_ == 0)
        return Fallar("El código postal de la segunda dirección no ha sido correctamente ingresado", Otros,
                      FTXTCpostal2);
    if (MCBXIdentificacion.listIndex() < 0)
        return Fallar("El código de identificación no ha sido ingresado", Generales, MCBXIdentificacion);
    if (codigoIva < 0) return Fallar("La condicion de iva no ha sido ingresada", Generales, MCBXCondicionIva);
    if (modo_ == "A" && numero(FPLICodigoagrupacion) == 0)
        return Fallar("La agrupación no ha sido ingresada", Generales, FPLICodigoagrupacion);
    if (MCBXSituaciongcias.listIndex() < 0)
        return Fallar("La situación de Ganancias no ha sido ingresada", Impuestos, MCBXSituaciongcias);
    if (MCBXRegistroProductores.listIndex() < 0)
        return Fallar("Debe seleccionar la situación en el Registro de Productores", Impuestos,
                      MCBXRegistroProductores);
    if (MCBXPercepcionIIBB.enabled() && MCBXPercepcionIIBB.listIndex() == 0)
        return Fallar(
            "No ha definido ningún grupo para Percepción IIBB DN 70/07. Si prosigue se utilizará la "
            "alícuota correspondiente al grupo de mayor tasa tal cual lo exige la Disposición Normativa.",
            Impuestos, MCBXPercepcionIIBB);
    if (MCBXRetencionIIBB.enabled() && MCBXRetencionIIBB.listIndex() == 0)
        return Fallar(
            "No ha definido ningún grupo para Retención IIBB DN 70/07. Si prosigue se utilizará la "
            "alícuota correspondiente al grupo de mayor tasa tal cual lo exige la Disposición Normativa.",
            Impuestos, MCBXRetencionIIBB);
    // A given document must be type 80 with 11 digits, except under VAT condition 2. An 8-digit
    // DNI passes with condition 2 and fails with 4. A missing document skips this and is asked
    // about below.
    if (!documento.empty() && (documento.size() != 11 || TipoDocumento() != 80) && codigoIva != 2)
        return Fallar(
            "Para la condicion de iva seleccionada debe indicar un CUIT (Tipo='80' y Cuit con 11 dígitos",
            Generales, MCBXIdentificacion);
    // Position 0 counts as unchosen, just like -1. The rule is active only when the caller turns
    // ClasificadorObligatorio on.
    if (!documento.empty() && MCBXClasificador.listIndex() <= 0 && ClasificadorObligatorio)
        return Fallar("Debe seleccionar un Clasificador", Generales, MCBXClasificador);
    if (documento.empty() &&
        host().msgBox(
            "El número de dni/cuit/etc no ha sido ingresado. Unicamente se permite esta situación, si se "
            "trata de una cuenta de uso interno.\rDesea continuar..?",
            ui::msg::YesNo | ui::msg::Question, kTitulo) != ui::MsgResult::Yes) {
        MTABNovedadesCuenta.setTab(Generales);
        FMSKDnicuit.setFocus();
        return false;
    }
    // Placed after every check, so a form that was refused does not reach this call.
    if (codigoIva == 2 || codigoIva == 7) ListasEnPrimeraTasa();
    return true;
}

}  // namespace accounts
