// The account edit form's life cycle: the window, the first activation by mode, the lists, the
// defaults of a new account, the loading of a stored one, the save, the cancel and the closing, and
// the two extra buttons ("&Alta Pot. Cliente", "&Reg. SISA").
#include "accounts/edit/MFRMNovedadesCuentas.h"

#include "accounts/edit/LectorNovedadesCuentas.h"
#include "accounts/master/LectorCuenta.h"
#include "accounts/master/posting/GrabarCuenta.h"
#include "accounts/potential_customers/LectorPotencialesClientes.h"
#include "data/FuncionesAPIs.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "reports/ImprimirReporte.h"
#include "reports/Reportes.h"
#include "security/Permisos.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace accounts {

namespace {

constexpr ui::Color kFondoSoloLectura = ui::colors::ReadOnlyGreen;
// Doubles as the "no date" value: the tax rows of a new account start with it, and a stored CUIT
// expiry equal to it is shown as an empty field.
constexpr const char* kFechaInicial = "01/01/1900";

// Two is the minimum width, not a limit: 5 gives "05", 80 gives "80" and 123 stays "123".
std::string dosDigitos(long codigo) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02ld", codigo);
    return texto;
}

// Appends without clearing, so callers clear first and may put a leading entry such as
// "Ninguno..." at position 0. The code travels as item data, which is what posicionDe searches and
// what the save reads back.
void llenar(ui::ComboBox& lista, const std::vector<ItemLista>& items) {
    for (const ItemLista& i : items) lista.addItem(i.texto, i.codigo);
}

// The entry whose code is `codigo`; -1 when the list has none.
int posicionDe(const ui::ComboBox& lista, long codigo) {
    return lista.findItemData(codigo);
}

std::string texto(const db::Value& v) {
    return v.toText();
}

// A null column reads as 0, which is also the code of the "Ninguno..." entries and of the blank
// monotributo category, so a missing code lands on them.
std::int32_t entero(const db::Value& v) {
    return v.isNull() ? 0 : v.toInt32();
}

// "yyyymmdd" or a stored date as the screen shows it; empty for none.
std::string fechaPantalla(const db::Value& v) {
    if (v.isNull()) return {};
    // Text that does not parse as a date gives an empty string too, so the caller cannot tell a
    // null from an unreadable value.
    std::optional<db::DateTime> d = db::DateTime::parse(v.toText());
    return d ? d->ddmmyyyy() : std::string();
}

}  // namespace

MFRMNovedadesCuentas::MFRMNovedadesCuentas(data::Session& s)
    : forms::Formulario(s.host, "MFRMNovedadesCuentas"), s_(s) {
    setCaption("Novedades de Cuentas");
    setBorderStyle(BorderStyle::FixedDialog);
    setStartPosition(StartPosition::CenterScreen);
    setMinButton(false);
    setMaxButton(false);
    // Form_KeyPress has to see the keys typed in the fields, so that Enter can move on as Tab
    // does.
    setKeyPreview(true);

    MLBLInhabilitar.setCaption("C U E N T A    D E S H A B I L I T A D A");
    MLBLInhabilitar.setForeColor(ui::colors::Red);
    // Starts hidden; CargarCuentaLeida shows it when MAE_DESHABILITADO is other than 0, and a new
    // account hides it again.
    MLBLInhabilitar.setVisible(false);
    SFRMCuenta.setCaption("Cuenta");
    MLBLCodigouen.setCaption("U.E.N.");
    MLBLCodigo.setCaption("Código");
    MLBLNombre.setCaption("Razon Social");
    FPLICodigouen.setRange("0", "32767");
    FPLICodigo.setRange("0", "99999");
    FTXTNombre.setMaxLength(40);
    FTXTNombre.setWidthChars(40);

    MTABNovedadesCuenta.setTabCaption(0, "G&enerales");
    MTABNovedadesCuenta.setTabCaption(1, "&Impuestos");
    MTABNovedadesCuenta.setTabCaption(2, "&Otros");
    MTABNovedadesCuenta.setTabCaption(3, "Varios");

    MLBLAgrupacion.setCaption("Agrupación principal");
    FPLICodigoagrupacion.setRange("0", "2147483647");
    FTXTAgrupacion.setReadOnly(true);
    FTXTAgrupacion.setTabStop(false);
    FTXTAgrupacion.setWidthChars(30);
    SFRMDomicilio.setCaption("Domicilio Legal o Fiscal");
    MLBLTipoDomicilio.setCaption("Tipo de domicilio");
    MOPTUrbano.setCaption("Urbano");
    MOPTRural.setCaption("Rural");
    MLBLCalle.setCaption("Calle");
    FTXTCalle.setMaxLength(25);
    MLBLNumero.setCaption("Número");
    // Negative numbers reach the validation, which says what is wrong.
    FPLINumero.setRange("-32000", "32000");
    MLBLBloque.setCaption("Bloque");
    FTXTBloque.setMaxLength(2);
    MLBLPiso.setCaption("Piso");
    FTXTPiso.setMaxLength(2);
    MLBLDepto.setCaption("Depto");
    FTXTDepto.setMaxLength(3);
    MLBLCpostal.setCaption("C.Postal");
    FTXTCpostal.setMaxLength(8);
    MLBLProvincia.setCaption("Pcia");
    MLBLTelediscado.setCaption("Telediscado");
    // These fields show looked-up data: city, province and dialling code come from the postal
    // code, the name from the seller's code. They are read-only and out of the tab order because
    // none of them is read back by DatosDelFormulario. The casts give the braced list a single
    // element type, which the loop needs.
    for (ui::Edit* e : {static_cast<ui::Edit*>(&FTXTCiudad), static_cast<ui::Edit*>(&FTXTProvincia),
                        static_cast<ui::Edit*>(&FPLITelediscado), static_cast<ui::Edit*>(&FTXTCiudad2),
                        static_cast<ui::Edit*>(&FTXTProvincia2), static_cast<ui::Edit*>(&FPLITelediscado2),
                        static_cast<ui::Edit*>(&FTXTNombrevendedor)}) {
        e->setReadOnly(true);
        e->setTabStop(false);
        e->setBackColor(kFondoSoloLectura);
    }
    FTXTCiudad.setWidthChars(25);
    FTXTProvincia.setWidthChars(20);
    FTXTCiudad2.setWidthChars(25);
    FTXTProvincia2.setWidthChars(20);
    FPLITelediscado.setWidthChars(6);
    FPLITelediscado2.setWidthChars(6);
    MLBLTituloOncca.setCaption("Datos ONCCA: ");
    MLBLDatosoncca.setWidthChars(60);
    MLBLTelefono.setCaption("Teléfono");
    FTXTTelefono.setMaxLength(15);
    MLBLCelular.setCaption("Celular");
    FTXTCelular.setMaxLength(15);
    MLBLFax.setCaption("Fax");
    FTXTFax.setMaxLength(15);
    MLBLContacto.setCaption("Persona a contactar");
    FTXTContacto.setMaxLength(40);
    MLBLIdentificacion.setCaption("C.U.I.T. o DNI / CI / etc");
    MCBXIdentificacion.setStyle(ui::ComboBox::Style::DropDownList);
    MLBLVencimientoCuit.setCaption("Vencimiento CUIT");
    MLBLCondicionIva.setCaption("Situación en IVA");
    MCBXCondicionIva.setStyle(ui::ComboBox::Style::DropDownList);
    MLBLCatMonotributista.setCaption("Categoría Monotributista");
    MCBXCatMonotributista.setStyle(ui::ComboBox::Style::DropDownList);
    // The category makes sense for one IVA condition alone, so label and list stay hidden until
    // the condition equals kCondicionMonotributo.
    MLBLCatMonotributista.setVisible(false);
    MCBXCatMonotributista.setVisible(false);
    MLBLClasificador.setCaption("Clasificador de la Cuenta");
    MCBXClasificador.setStyle(ui::ComboBox::Style::DropDownList);

    MLBLLimitecredito.setCaption("Límite de Crédito");
    // The top of the range does not fit in 32 bits; DatosDelFormulario reads this field as a
    // double, not as an integer.
    FPCULimitecredito.setRange("0", "9000000000");
    SFRMDomicilioReal.setCaption("Domicilio Real");
    MLBLCalle2.setCaption("Calle");
    FTXTCalle2.setMaxLength(25);
    MLBLNumero2.setCaption("Número");
    // Wider than the range of FPLINumero because this number is saved as 32 bits, while the one of
    // the legal address is cast to 16 bits, where 32767 is the ceiling.
    FPLINumero2.setRange("0", "999999");
    MLBLBloque2.setCaption("Bloque");
    FTXTBloque2.setMaxLength(2);
    MLBLPiso2.setCaption("Piso");
    FTXTPiso2.setMaxLength(2);
    MLBLDepto2.setCaption("Depto");
    FTXTDepto2.setMaxLength(3);
    MLBLCpostal2.setCaption("C.Postal");
    FTXTCpostal2.setMaxLength(8);
    MLBLProvincia2.setCaption("Pcia");
    MLBLTelediscado2.setCaption("Telediscado");
    MLBLTelefono2.setCaption("Teléfono");
    FTXTTelefono2.setMaxLength(15);
    MLBLOrdenCheque.setCaption("Cheques a la orden de");
    FTXTOrdenCheque.setMaxLength(80);
    FTXTOrdenCheque.setWidthChars(40);
    MLBLTipoCliente.setCaption("Tipo de Cliente");
    MCBXTipoCliente.setStyle(ui::ComboBox::Style::DropDownList);
    SFRMCentro.setCaption("ONCCA");
    MLBLCodigoOperadorOnccaNOAr.setCaption("Código Operador ONCCA No Arancelado");
    FPLICodigoOperadorOnccaNOAr.setRange("0", "99999999");
    MLBLCodigoOperadorOnccaAr.setCaption("Código Operador ONCCA Arancelado");
    FPLICodigoOperadorOnccaAr.setRange("0", "99999999");
    MLBLCodigoActividadOncca.setCaption("Código Actividad ONCCA");
    MCBXCodigoActividadOncca.setStyle(ui::ComboBox::Style::DropDownList);
    SFRMFirmante.setCaption("Firmante p/ CERTIFICACION");
    MLBLFirmantenombre.setCaption("Nombre");
    FTXTFirmantenombre.setMaxLength(30);
    MLBLFirmanteTipoDoc.setCaption("Doc.");
    MDBCFirmanteTipoDoc.setStyle(ui::ComboBox::Style::DropDownList);
    // Entries without a code: the stored type is matched by its text and the text itself is saved.
    // Changing a spelling here would leave accounts stored with the old one without a selection.
    for (const char* tipo : {"DNI", "LC", "LE", "DU", "CI"}) MDBCFirmanteTipoDoc.addItem(tipo);
    FTXTFirmantenumerodocumento.setMaxLength(15);
    FTXTFirmantenumerodocumento.setAllowedChars("0123456789.");

    SFRMResponsable.setCaption("Responsable de la Cuenta");
    MCHKVendedor.setCaption("Es Vendedor");
    // The upper bounds of the integer fields matter beyond the screen: DatosDelFormulario casts
    // their values to 16 or 32 bits without checking. Widen a range only after looking at the type
    // of the member it fills.
    FPLICodigoUENVendedor.setRange("-1", "99");
    FPLICodigovendedor.setRange("0", "99999");
    FTXTNombrevendedor.setWidthChars(30);
    SCMDAyudaVendedor.setCaption("...");
    MLBLObservaciones.setCaption("Observación");

    SCMDSalir.setCaption("&Salir");
    // Lets the user leave through this button even while the field with the focus holds something
    // its validation would reject.
    SCMDSalir.setCausesValidation(false);
    SCMDGrabar.setCaption("&Grabar");
    SCMDAltaPotCliente.setCaption("&Alta Pot. Cliente");
    SCMDAltaPotCliente.setVisible(false);
    // Shares its click handler with SCMDRegSISA. Consultation shows this one, in the bottom row
    // beside the exit button, and hides the other, which sits in the row of the producers'
    // registry.
    SCMDRegSISAConsulta.setCaption("&Reg. SISA");
    SCMDRegSISAConsulta.setVisible(false);
    SCMDRegSISA.setCaption("&Reg. SISA");

    // Comes before the layout, since the loop further down asks Fila(i) for the controls of every
    // tax row.
    CrearFilasImpuesto();

    putInRow({&MLBLInhabilitar});
    putInRow({&MLBLCodigouen, &FPLICodigouen, &MLBLCodigo, &FPLICodigo});
    putInRow({&MLBLNombre, &FTXTNombre});
    putInRow({&MLBLAgrupacion, &FPLICodigoagrupacion, &FTXTAgrupacion});
    putInRow({&MLBLTipoDomicilio, &MOPTUrbano, &MOPTRural});
    putInRow({&MLBLCalle, &FTXTCalle, &MLBLNumero, &FPLINumero});
    putInRow({&MLBLBloque, &FTXTBloque, &MLBLPiso, &FTXTPiso, &MLBLDepto, &FTXTDepto});
    putInRow({&MLBLCpostal, &FTXTCpostal, &FTXTCiudad, &MLBLProvincia, &FTXTProvincia});
    putInRow({&MLBLTelediscado, &FPLITelediscado, &MLBLTelefono, &FTXTTelefono});
    putInRow({&MLBLCelular, &FTXTCelular, &MLBLFax, &FTXTFax});
    putInRow({&MLBLTituloOncca, &MLBLDatosoncca});
    putInRow({&MLBLContacto, &FTXTContacto});
    putInRow({&MLBLIdentificacion, &MCBXIdentificacion, &FMSKDnicuit});
    putInRow({&MLBLVencimientoCuit, &FPDTVencimientoCuit});
    putInRow({&MLBLCondicionIva, &MCBXCondicionIva});
    putInRow({&MLBLCatMonotributista, &MCBXCatMonotributista});
    putInRow({&MLBLClasificador, &MCBXClasificador});
    for (int i = 0; i < CantidadFilasImpuesto; ++i) {
        FilaImpuesto& f = Fila(i);
        putInRow({&f.etiqueta, &f.lista, &f.tasa, &f.porcentaje, &f.signo, &f.hasta, &f.fecha});
    }
    putInRow({&MLBLInscripcionCABA, &FTXTInscripcionCABA, &MCBXSituacionCABA});
    putInRow({&MLBLRegistroProductores, &MCBXRegistroProductores, &SCMDRegSISA});
    putInRow({&MLBLSituaciongcias, &MCBXSituaciongcias});
    putInRow({&MLBLLimitecredito, &FPCULimitecredito});
    putInRow({&MLBLCalle2, &FTXTCalle2, &MLBLNumero2, &FPLINumero2});
    putInRow({&MLBLBloque2, &FTXTBloque2, &MLBLPiso2, &FTXTPiso2, &MLBLDepto2, &FTXTDepto2});
    putInRow({&MLBLCpostal2, &FTXTCpostal2, &FTXTCiudad2, &MLBLProvincia2, &FTXTProvincia2});
    putInRow({&MLBLTelediscado2, &FPLITelediscado2, &MLBLTelefono2, &FTXTTelefono2});
    putInRow({&MLBLOrdenCheque, &FTXTOrdenCheque});
    putInRow({&MLBLTipoCliente, &MCBXTipoCliente});
    putInRow({&MLBLCodigoOperadorOnccaNOAr, &FPLICodigoOperadorOnccaNOAr});
    putInRow({&MLBLCodigoOperadorOnccaAr, &FPLICodigoOperadorOnccaAr});
    putInRow({&MLBLCodigoActividadOncca, &MCBXCodigoActividadOncca});
    putInRow({&MLBLFirmantenombre, &FTXTFirmantenombre, &MLBLFirmanteTipoDoc, &MDBCFirmanteTipoDoc,
              &FTXTFirmantenumerodocumento});
    putInRow({&MCHKVendedor, &FPLICodigoUENVendedor, &FPLICodigovendedor, &FTXTNombrevendedor,
              &SCMDAyudaVendedor});
    putInRow({&MLBLObservaciones, &FPMEObservaciones});
    putInRow({&SCMDSalir, &SCMDGrabar, &SCMDAltaPotCliente, &SCMDRegSISAConsulta});

    // The handlers capture this, so the form must stay at the same address while they are bound;
    // the opener keeps it as a local variable and neither copies nor moves it.
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { Form_KeyPress(k); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    // Undoes what SCMDGrabar_Click does on entry, so that the button and the pointer go back to
    // normal when the focus moves elsewhere.
    SCMDGrabar.onLostFocus = [this] {
        SCMDGrabar.setEnabled(true);
        setMousePointer(ui::MousePointer::Default);
    };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    SCMDAltaPotCliente.onClick = [this] { SCMDAltaPotCliente_Click(); };
    SCMDRegSISA.onClick = [this] { SCMDRegSISA_Click(); };
    SCMDRegSISAConsulta.onClick = [this] { SCMDRegSISA_Click(); };
    EnlazarCampos();
}

void MFRMNovedadesCuentas::Form_Load() {
    // The exception does not leave the handler: the user gets the message and the opening goes on
    // with whatever had been set up until the failure.
    try {
        HabilitarImpuestosEmpresa();
        // The rate lists are filled before the window is shown, so that it is centred on the width
        // their rates give it.
        CargarListasImpuestos();
    } catch (const std::exception& e) {
        host().msgBox(std::string(e.what()) + "\rSolucione la situación mencionada e intente nuevamente",
                      ui::msg::Critical, "Atención");
    }
}

// The key is passed by reference so that the helper can change it before the control receives it.
void MFRMNovedadesCuentas::Form_KeyPress(int& key) {
    data::ConvertirEnterEnTab(*this, key);
}

// ---- first activation

void MFRMNovedadesCuentas::Form_Activate() {
    // A window can be activated again, for instance when the potential customer's form closes, and
    // a second pass would overwrite what the user has typed. The flag is cleared before the work
    // starts, so an activation that arrives while a message box is open during the load does
    // nothing either.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // True while the code, not the user, fills the fields. It is cleared after the catch, so a
    // load that fails halfway also leaves it false.
    cargando_ = true;
    try {
        // The session's mode is shared with other forms and changes while this one is open, as
        // SCMDAltaPotCliente_Click shows; from here on the form goes by its own copy. "A" adds,
        // "B" deletes, "M" modifies, and whatever else falls into consultation.
        modo_ = s_.GLO_Modo;
        const bool alta = modo_ == "A";
        // The main grouping is asked for when the account is created and at no other time, since a
        // load does not fill it.
        MLBLAgrupacion.setVisible(alta);
        FPLICodigoagrupacion.setVisible(alta);
        FTXTAgrupacion.setVisible(alta);
        SFRMCentro.setVisible(true);
        SFRMFirmante.setVisible(true);
        MLBLTipoCliente.setVisible(true);
        MCBXTipoCliente.setVisible(true);
        // Offered in consultation alone, when the account belongs to the unit in process or that
        // unit is of type "C", and no potential customer exists for it. The lookup stands last, so
        // it runs only when the other conditions hold.
        SCMDAltaPotCliente.setVisible(
            modo_ == "C" && (s_.GLO_UenElegida == s_.GLO_UenProceso || s_.GLO_TipoUenProceso == "C") &&
            !ExistePotencialCliente(s_, s_.GLO_UenElegida, s_.GLO_CodigoElegido));
        // Has to come after modo_ is set, because it reads it, and before the fields are filled,
        // because both InicializarAlta and CargarCuenta pick entries in these lists.
        CargarCombos();
        SCMDSalir.setCaption("&Cancelar");
        if (alta) {
            setCaption("Alta de Cuenta Corriente");
            InicializarAlta();
            FPLICodigouen.setFocus();
        } else if (modo_ == "B") {
            setCaption("Baja de Cuenta Corriente");
            CargarCuenta();
            SCMDGrabar.setCaption("&Borrar");
            BloquearMarcos(true);
            // CargarCuenta may have cancelled and hidden the form, in which case there is no field
            // to give the focus to. The same check guards the modification.
            if (!cerrado_) SCMDSalir.setFocus();
        } else if (modo_ == "M") {
            setCaption("Modificación de Cuenta Corriente");
            CargarCuenta();
            // Unit and code identify the stored account, and DatosDelFormulario reads them back
            // from these two fields for the save; editing them would aim the save at another
            // account.
            for (ui::Edit* e :
                 {static_cast<ui::Edit*>(&FPLICodigouen), static_cast<ui::Edit*>(&FPLICodigo)}) {
                e->setReadOnly(true);
                e->setBackColor(kFondoSoloLectura);
            }
            if (!cerrado_) FTXTNombre.setFocus();
        } else {
            setCaption("Consulta de Cuenta Corriente");
            CargarCuenta();
            // Nothing can be saved from here, so the button goes away, and SCMDGrabar_Click has a
            // branch of its own that returns without saving in this mode.
            SCMDGrabar.setVisible(false);
            BloquearMarcos(true);
            SCMDRegSISAConsulta.setVisible(true);
            SCMDRegSISA.setVisible(false);
            SCMDSalir.setCaption("&Salir");
            SCMDSalir.setEnabled(true);
        }
    } catch (const std::exception& e) {
        host().msgBox(std::string(e.what()) + "\rSolucione la situación mencionada e intente nuevamente",
                      ui::msg::Critical, "Atención");
    }
    cargando_ = false;
}

// Locks by frame instead of field by field. The buttons of the bottom row must remain usable,
// since a deletion is still confirmed or cancelled with them after the lock.
void MFRMNovedadesCuentas::BloquearMarcos(bool bloquear) {
    for (ui::Control* c : {static_cast<ui::Control*>(&SFRMCuenta), static_cast<ui::Control*>(&MFRMGenerales),
                           static_cast<ui::Control*>(&MFRMImpuestos), static_cast<ui::Control*>(&MFRMOtros)})
        c->setEnabled(!bloquear);
}

void MFRMNovedadesCuentas::CargarCombos() {
    MCBXIdentificacion.clear();
    // The visible text starts with the code in two digits, so code 5 reads "05-" and its
    // description. Searches still go by item data and do not depend on this format.
    for (const ItemLista& i :
         ItemsTabla(s_, "SELECT IDE_CODIGO, IDE_DESCRIPCION FROM IDENTIFICACION ORDER BY IDE_CODIGO"))
        MCBXIdentificacion.addItem(dosDigitos(i.codigo) + "-" + i.texto, i.codigo);
    MCBXCondicionIva.clear();
    llenar(MCBXCondicionIva,
           ItemsTabla(s_, "SELECT IVA_CODIGO, IVA_SITUACION FROM CONDICIONIVA ORDER BY IVA_CODIGO"));
    MCBXCodigoActividadOncca.clear();
    // Code 0 at position 0: it is the initial choice, the fallback for a stored activity that the
    // table lacks, and what is saved as "none".
    MCBXCodigoActividadOncca.addItem("Ninguno...", 0);
    llenar(MCBXCodigoActividadOncca,
           ItemsTabla(s_, "SELECT AOP_CODIGO, AOP_DESCRIPCION FROM ACTIVIDADOPERADOR ORDER BY AOP_CODIGO"));
    // For a stored account the list depends on the account's own classifier, which is not known
    // yet; CargarCuentaLeida fills it once the row is read.
    if (modo_ == "A") CargarClasificadores(std::nullopt);
    MCBXCatMonotributista.clear();
    MCBXCatMonotributista.addItem("", 0);
    llenar(MCBXCatMonotributista,
           ItemsTabla(
               s_, "SELECT MTR_CODIGO, MTR_DENOMINACION FROM CATEGORIASMONOTRIBUTISTAS ORDER BY MTR_CODIGO"));
    MCBXTipoCliente.clear();
    // The table has no code worth keeping here: the constant 0 fills the code column of the pair,
    // and just the text goes into the list. The type is therefore matched and saved by its text.
    for (const ItemLista& i :
         ItemsTabla(s_, "SELECT 0, TCL_TIPO FROM MAESTROCUENTASTIPOCLIENTE ORDER BY TCL_TIPO"))
        MCBXTipoCliente.addItem(i.texto);
    // An empty table leaves no position to select, hence the -1.
    MCBXCondicionIva.setListIndex(MCBXCondicionIva.listCount() > 0 ? 0 : -1);
    MCBXCodigoActividadOncca.setListIndex(0);
    if (MCBXCatMonotributista.listCount() > 0) MCBXCatMonotributista.setListIndex(0);
    MCBXTipoCliente.setListIndex(-1);
    if (modo_ == "A") {
        // Identification 80 and the CUIT mask go together as the starting point. The mask is set
        // before the text, so that the zeros are laid out in the mask already in place. If the
        // table has no code 80, the list is left without a choice.
        MCBXIdentificacion.setListIndex(posicionDe(MCBXIdentificacion, 80));
        FMSKDnicuit.setMask(business::kMascaraCuit);
        FMSKDnicuit.setText("00-00000000-0");
    }
}

// "Ninguno..." and the classifiers the user may give: all of them for a user who may define secure
// accounts; otherwise those of the account's sign (above 0 for a new account or one that is not
// secure, below 0 for a secure one, whose list is then locked).
void MFRMNovedadesCuentas::CargarClasificadores(std::optional<std::int32_t> clasificadorCuenta) {
    const bool autorizado = permisos::VerificarAutorizacionEntidad(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "8",
                                                                   "", "", "", "", "B");
    // No value means a new account, which counts as not secure, and so does 0. For a user without
    // the permission, a stored -3 gives "Ninguno..." plus the negative codes, with -3 selected and
    // the list locked; a stored 4 gives the positive ones, with the list open. A locked list still
    // holds its code, so DatosDelFormulario returns the -3 unchanged.
    const bool segura = clasificadorCuenta && *clasificadorCuenta < 0;
    std::string sql = "SELECT MCC_CODIGO, MCC_DESCRIPCION FROM MAESTROCUENTASCLASIF";
    if (!autorizado) sql += segura ? " WHERE MCC_CODIGO < 0" : " WHERE MCC_CODIGO > 0";
    MCBXClasificador.clear();
    MCBXClasificador.addItem("Ninguno...", 0);
    llenar(MCBXClasificador, ItemsTabla(s_, sql + " ORDER BY MCC_CODIGO"));
    const int posicion = clasificadorCuenta ? posicionDe(MCBXClasificador, *clasificadorCuenta) : 0;
    // A classifier that is not in the list falls back to "Ninguno...", whose code is 0.
    MCBXClasificador.setListIndex(posicion < 0 ? 0 : posicion);
    MCBXClasificador.setEnabled(autorizado || !segura);
}

// ---- a new account

void MFRMNovedadesCuentas::InicializarAlta() {
    MCBXRegistroProductores.setListIndex(0);
    MCBXSituacionCABA.setListIndex(0);
    // The save takes this member and not the position in the list, so the two must be set
    // together: here the first entry goes with 1.
    situacionCaba_ = 1;
    MOPTUrbano.setValue(true);
    // Called after the option has been chosen, in the same order as when an account is loaded.
    AplicarTipoDomicilio();
    FPLICodigouen.setText(std::to_string(s_.GLO_UenProceso));
    FPLICodigo.setText("0");
    // The code is not for the user to give: it stays at 0 until the save assigns one, which
    // SCMDGrabar_Click then shows.
    FPLICodigo.setReadOnly(true);
    FPLICodigo.setTag("");
    for (ui::Edit* e : {static_cast<ui::Edit*>(&FTXTNombre),
                        static_cast<ui::Edit*>(&FTXTAgrupacion),
                        static_cast<ui::Edit*>(&FTXTCalle),
                        static_cast<ui::Edit*>(&FTXTBloque),
                        static_cast<ui::Edit*>(&FTXTPiso),
                        static_cast<ui::Edit*>(&FTXTDepto),
                        static_cast<ui::Edit*>(&FTXTTelefono),
                        static_cast<ui::Edit*>(&FTXTFax),
                        static_cast<ui::Edit*>(&FTXTCelular),
                        static_cast<ui::Edit*>(&FTXTCalle2),
                        static_cast<ui::Edit*>(&FTXTBloque2),
                        static_cast<ui::Edit*>(&FTXTPiso2),
                        static_cast<ui::Edit*>(&FTXTDepto2),
                        static_cast<ui::Edit*>(&FTXTCpostal2),
                        static_cast<ui::Edit*>(&FTXTCiudad2),
                        static_cast<ui::Edit*>(&FTXTProvincia2),
                        static_cast<ui::Edit*>(&FTXTTelefono2),
                        static_cast<ui::Edit*>(&FTXTContacto),
                        static_cast<ui::Edit*>(&FTXTOrdenCheque),
                        static_cast<ui::Edit*>(&FTXTFirmantenombre),
                        static_cast<ui::Edit*>(&FTXTFirmantenumerodocumento)})
        e->setText("");
    FPLICodigoagrupacion.setText("0");
    FPLINumero.setText("0");
    FPLINumero2.setText("0");
    FPLITelediscado2.setText("0");
    // 0 stands for "no second postal code", as it does for a loaded account without a second
    // address.
    codigoPostal2_ = 0;
    FPCULimitecredito.setValue("0");
    FPLICodigoOperadorOnccaNOAr.setText("0");
    FPLICodigoOperadorOnccaAr.setText("0");
    for (int i = 0; i < CantidadFilasImpuesto; ++i) Fila(i).fecha.setText(kFechaInicial);
    // The position itself is saved as MAE_SITUACIONGCIAS, so a new account starts with the value
    // 1, and the order of that list cannot change without changing the meaning of stored data.
    MCBXSituaciongcias.setListIndex(1);
    MLBLInhabilitar.setVisible(false);
    MCHKVendedor.setValue(false);
    // Called by hand so that the seller's fields follow the box, whether or not setting the value
    // raises the click.
    MCHKVendedor_Click();
    // The company's own postal code.
    codigoPostal_ = provincia_ = 0;
    FTXTCpostal.setText("");
    // An official code can belong to several internal ones; the first is taken. With no match, or
    // if its row cannot be read, the postal code stays blank and both members keep the 0 given
    // just above.
    const std::vector<std::int16_t> propios = BuscarCodigoPostalOficial(s_, s_.GLO_CodigoPostal);
    if (!propios.empty())
        if (std::optional<CodigoPostalCuenta> cp = LeerCodigoPostal(s_, propios.front()))
            MostrarCodigoPostalLegal(*cp);
}

// The screen shows the official code while codigoPostal_ holds the internal one, and the members
// are what gets saved. Whoever changes the text must change codigoPostal_ and provincia_ too, or
// the previous code would be stored under the new text.
void MFRMNovedadesCuentas::MostrarCodigoPostalLegal(const CodigoPostalCuenta& cp) {
    FTXTCpostal.setText(cp.oficial);
    FTXTCiudad.setText(cp.ciudad);
    FTXTProvincia.setText(cp.provincia);
    FPLITelediscado.setText(cp.telediscado);
    MostrarDatosOncca(cp);
    codigoPostal_ = cp.codigo;
    provincia_ = cp.codigoProvincia;
}

void MFRMNovedadesCuentas::MostrarDatosOncca(const CodigoPostalCuenta& cp) {
    MLBLDatosoncca.setCaption(TextoDatosOncca(cp));
}

void MFRMNovedadesCuentas::MostrarCodigoPostalReal(const CodigoPostalCuenta& cp) {
    FTXTCpostal2.setText(cp.oficial);
    FTXTCiudad2.setText(cp.ciudad);
    FPLITelediscado2.setText(cp.telediscado);
    // The notice stands in the province field when the postal code has no province name. It is
    // display text: for this address the save takes codigoPostal2_ alone, with no province of its
    // own.
    FTXTProvincia2.setText(cp.provincia.empty() ? std::string("Datos sin cargar") : cp.provincia);
    codigoPostal2_ = cp.codigo;
}

// ---- a stored account

void MFRMNovedadesCuentas::CargarCuenta() {
    // The unit and code chosen by the caller arrive through the session. The row is kept in
    // cuenta_ until the form closes, because CargarCuentaLeida works on it by reference.
    cuenta_ = LeerCuentaEdicion(s_, s_.GLO_UenElegida, s_.GLO_CodigoElegido);
    if (!cuenta_) {
        Cancelar("No existe la cuenta " + dosDigitos(s_.GLO_UenElegida) + "-" +
                 std::to_string(s_.GLO_CodigoElegido));
        return;
    }
    if (!CargarCuentaLeida(*cuenta_)) return;
}

// Returns false when the load was abandoned. Cancelar closes the form and that resets cuenta_, the
// owner of rs, so after a Cancelar nothing more may be read from rs: the branches that cancel
// return at once.
bool MFRMNovedadesCuentas::CargarCuentaLeida(const db::RecordSet& rs) {
    // Type and number are kept as stored, apart from the fields, and further down they choose the
    // identification and fill the document.
    tipoDocumentoCargado_ = static_cast<std::int16_t>(entero(rs["MAE_CODIGOIDENTIFICACION"]));
    documentoCargado_ = os::Trim(texto(rs["MAE_DNICUIT"]));
    const std::int32_t iva = entero(rs["MAE_SITUACIONIVA"]);
    MLBLCatMonotributista.setVisible(iva == kCondicionMonotributo);
    MCBXCatMonotributista.setVisible(iva == kCondicionMonotributo);
    // Chosen even while the list is hidden, so that it holds a valid entry if it is shown later.
    // An unknown category falls back to the blank entry with code 0.
    const int categoria = posicionDe(MCBXCatMonotributista, entero(rs["MAE_CATEGORIAMONOTRIBUTO"]));
    MCBXCatMonotributista.setListIndex(categoria < 0 ? 0 : categoria);

    FPLICodigouen.setText(std::to_string(entero(rs["MAE_CODIGOUEN"])));
    FPLICodigo.setText(std::to_string(entero(rs["MAE_CODIGO"])));
    FTXTNombre.setText(texto(rs["MAE_RAZONSOCIAL"]));
    (entero(rs["MAE_DOMICILIOURBANORURAL"]) == 1 ? MOPTUrbano : MOPTRural).setValue(true);
    // Follows the option set just before: a stored 1 is urban and whatever else, null included, is
    // rural. The save writes 1 or 2 back.
    AplicarTipoDomicilio();
    FTXTCalle.setText(texto(rs["MAE_CALLE"]));
    FPLINumero.setText(std::to_string(entero(rs["MAE_NUMERO"])));
    FTXTBloque.setText(texto(rs["MAE_BLOQUE"]));
    FTXTPiso.setText(texto(rs["MAE_PISO"]));
    FTXTDepto.setText(texto(rs["MAE_DEPTO"]));

    // Without this row the load cannot go on. The result is kept because it also serves as a
    // replacement when the second address has an unknown postal code.
    std::optional<CodigoPostalCuenta> legal =
        LeerCodigoPostal(s_, static_cast<std::int16_t>(entero(rs["MAE_CODIGOPOSTAL"])));
    if (!legal) {
        Cancelar("No existe el Codigo Postal que indica la cuenta");
        return false;
    }
    MostrarCodigoPostalLegal(*legal);
    if (GeneraArchivosDN3789(s_) && (legal->localidad3789.isEmpty() || legal->partido3789.isEmpty())) {
        host().msgBox(
            "Código de localidad o de partido inexistente en el código postal asociado a esta cuenta.\r"
            "Se borrará el código postal de la cuenta",
            ui::msg::Question, "Atención");
        // The visible text and the two members are cleared together; with the text alone, the save
        // would still store the rejected code.
        FTXTCpostal.setText("");
        codigoPostal_ = provincia_ = 0;
    }
    FTXTTelefono.setText(texto(rs["MAE_TELEFONO"]));
    FTXTFax.setText(texto(rs["MAE_FAX"]));
    FTXTCelular.setText(texto(rs["MAE_CELULAR"]));
    const int tipo = posicionDe(MCBXIdentificacion, tipoDocumentoCargado_);
    if (tipo < 0) {
        Cancelar("No existe el Codigo de Identificación que indica la cuenta");
        return false;
    }
    // The order is type, mask, text: the mask is asked for once the type is chosen, and the number
    // goes into a mask already in place.
    MCBXIdentificacion.setListIndex(tipo);
    FMSKDnicuit.setMask(MascaraDocumento());
    FMSKDnicuit.setText(documentoCargado_);

    // A false ends the load here, before the fields of the second address and the rest are
    // touched.
    if (!PosicionarImpuestos(rs)) return false;

    FTXTCalle2.setText(texto(rs["MAE_CALLE2"]));
    FPLINumero2.setText(std::to_string(entero(rs["MAE_NUMERO2"])));
    FTXTBloque2.setText(texto(rs["MAE_BLOQUE2"]));
    FTXTPiso2.setText(texto(rs["MAE_PISO2"]));
    FTXTDepto2.setText(texto(rs["MAE_DEPTO2"]));
    // Three outcomes: a known code is shown; an unknown one with a street gives the warning and
    // takes the legal address's code; an unknown one without a street is simply no second address,
    // and gives 0 with no message. The street is trimmed, so one made of blanks counts as missing.
    // It is read from the field, which is why FTXTCalle2 is filled earlier.
    if (std::optional<CodigoPostalCuenta> real =
            LeerCodigoPostal(s_, static_cast<std::int16_t>(entero(rs["MAE_CODIGOPOSTAL2"])))) {
        MostrarCodigoPostalReal(*real);
    } else if (!os::Trim(FTXTCalle2.text()).empty()) {
        host().msgBox(
            "No existe el segundo Codigo Postal que indica la cuenta, se utilizará el Código Postal de la "
            "dirección.",
            ui::msg::Exclamation, "Atención");
        MostrarCodigoPostalReal(*legal);
    } else {
        codigoPostal2_ = 0;
    }

    // By code: a code the table lacks leaves the list without a choice, so that the save asks for one
    // instead of storing another condition.
    MCBXCondicionIva.setListIndex(posicionDe(MCBXCondicionIva, iva));
    FTXTTelefono2.setText(texto(rs["MAE_TELEFONO2"]));
    FPCULimitecredito.setValue(
        rs["MAE_LIMITECREDITO"].isNull() ? "0" : ui::canonicalNumber(rs["MAE_LIMITECREDITO"].toText()));
    FTXTContacto.setText(texto(rs["MAE_CONTACTO"]));
    FTXTOrdenCheque.setText(texto(rs["MAE_ORDENCHEQUE"]));

    AplicarEstadoRegistro(rs["ESTADOREGISTRO"], static_cast<std::uint8_t>(entero(rs["MAE_REGPRODUCTORES"])));

    FTXTFirmantenombre.setText(texto(rs["MAE_FIRMANTENOMBRE"]));
    FTXTFirmantenumerodocumento.setText(texto(rs["MAE_FIRMANTENUMERODOC"]));
    // Matched by text, with the stored value trimmed so that padding does not prevent a match. A
    // type outside the fixed list leaves no selection.
    MDBCFirmanteTipoDoc.setListIndex(-1);
    for (int i = 0; i < MDBCFirmanteTipoDoc.listCount(); ++i)
        if (MDBCFirmanteTipoDoc.list(i) == os::Trim(texto(rs["MAE_FIRMANTETIPODOC"])))
            MDBCFirmanteTipoDoc.setListIndex(i);
    const std::int32_t actividad = entero(rs["MAE_CODIGOACTIVIDAD"]);
    const int posicionActividad = posicionDe(MCBXCodigoActividadOncca, actividad);
    // Unlike the IVA condition, an activity the table lacks falls back to "Ninguno...", and a
    // later save would then store 0.
    MCBXCodigoActividadOncca.setListIndex(posicionActividad < 0 ? 0 : posicionActividad);
    FPLICodigoOperadorOnccaNOAr.setText(std::to_string(entero(rs["MAE_CODOPONCCANOARANCELADO"])));
    FPLICodigoOperadorOnccaAr.setText(std::to_string(entero(rs["MAE_CODOPONCCAARANCELADO"])));
    // 01/01/1900 is stored for accounts without an expiry and is shown as an empty field; another
    // date, such as 20250331, appears as 31/03/2025.
    FPDTVencimientoCuit.setText(
        fechaPantalla(rs["MAE_VTOCUIT"]) == kFechaInicial ? std::string() : fechaPantalla(rs["MAE_VTOCUIT"]));
    MLBLInhabilitar.setVisible(entero(rs["MAE_DESHABILITADO"]) != 0);
    // A null classifier arrives as 0 and not as an absent value, so a stored account is looked up
    // by code, and 0 finds "Ninguno...".
    CargarClasificadores(entero(rs["MAE_CLASIFICADOR"]));
    FPMEObservaciones.setText(texto(rs["MAE_OBSERVACIONES"]));

    const std::int32_t uenVendedor = entero(rs["MAE_UENVENDEDOR"]),
                       vendedor = entero(rs["MAE_CODIGOVENDEDOR"]);
    MCHKVendedor.setValue(uenVendedor >= 1);
    // Runs before the seller's codes are written, so whatever it does to those fields cannot wipe
    // the stored ones.
    MCHKVendedor_Click();
    if (uenVendedor != 0 && vendedor != 0) {
        FPLICodigoUENVendedor.setText(std::to_string(uenVendedor));
        FPLICodigovendedor.setText(std::to_string(vendedor));
        // A seller whose name is not found keeps the codes on the form; just the name is left as
        // it was.
        if (std::optional<std::string> nombre =
                NombreVendedor(s_, static_cast<std::int16_t>(uenVendedor), vendedor))
            FTXTNombrevendedor.setText(*nombre);
    }
    const std::string tipoCliente = os::Trim(texto(rs["MAE_TIPOCLIENTE"]));
    // No match leaves the list at -1, as CargarCombos set it, and the save turns that into an
    // empty string.
    for (int i = 0; i < MCBXTipoCliente.listCount(); ++i)
        if (MCBXTipoCliente.list(i) == tipoCliente) MCBXTipoCliente.setListIndex(i);
    return true;
}

// A code the account holds that no list offers, or a row that is not there: the message, and the
// form closes without saving.
void MFRMNovedadesCuentas::Cancelar(const std::string& mensaje, const std::string& titulo) {
    host().msgBox(mensaje, ui::msg::Critical, titulo);
    // Hides the form and releases the loaded row, so callers must return right after and drop
    // their references to it.
    CerrarFormulario();
}

// ---- the account as typed

DatosCuenta MFRMNovedadesCuentas::DatosDelFormulario() const {
    // An empty field counts as 0; text that is not a number makes stoll throw, which the handlers
    // that call this method turn into a message. The narrowing casts below rely on the ranges set
    // in the constructor: 32767 for the unit, for example, is the largest value of its 16-bit
    // member.
    auto numero = [](const ui::Edit& e) -> long long {
        const std::string v = e.value();
        return v.empty() ? 0 : std::stoll(v);
    };
    // No selection gives 0, the same as an entry with code 0, so the result cannot tell
    // "Ninguno..." from a list left without a choice.
    auto codigo = [](const ui::ComboBox& l) -> long {
        return l.listIndex() < 0 ? 0 : l.itemData(l.listIndex());
    };
    // Dates leave the form as yyyymmdd. An empty or unreadable one becomes kFechaVacia, so the
    // record receives a value in either case.
    auto dia = [](const ui::DateBox& d) -> std::string {
        std::optional<db::DateTime> f = db::DateTime::parse(os::Trim(d.text()));
        return f ? f->yyyymmdd() : std::string(kFechaVacia);
    };
    auto porcentaje = [](const ui::DecimalBox& d) -> double {
        const std::string v = d.value();
        return v.empty() ? 0.0 : std::stod(v);
    };
    DatosCuenta c;
    c.MAE_CODIGOUEN = static_cast<std::int16_t>(numero(FPLICodigouen));
    c.MAE_CODIGO = static_cast<std::int32_t>(numero(FPLICodigo));
    c.MAE_RAZONSOCIAL = FTXTNombre.text();
    c.MAE_DOMICILIOURBANORURAL = MOPTUrbano.value() ? 1 : 2;
    c.MAE_CALLE = FTXTCalle.text();
    c.MAE_NUMERO = static_cast<std::int16_t>(numero(FPLINumero));
    c.MAE_BLOQUE = FTXTBloque.text();
    c.MAE_PISO = FTXTPiso.text();
    c.MAE_DEPTO = FTXTDepto.text();
    // Taken from the members because the fields show the official code, not the internal one that
    // identifies the postal code's row.
    c.MAE_CODIGOPOSTAL = codigoPostal_;
    c.MAE_PROVINCIA = provincia_;
    c.MAE_TELEFONO = FTXTTelefono.text();
    c.MAE_FAX = FTXTFax.text();
    c.MAE_CELULAR = FTXTCelular.text();
    c.MAE_CODIGOIDENTIFICACION = TipoDocumento();
    c.MAE_DNICUIT = DocumentoTipeado();
    // A negative result, meaning no condition chosen, is raised to 0.
    c.MAE_SITUACIONIVA = static_cast<std::int16_t>(std::max(CondicionIvaElegida(), 0L));
    // The first CantidadRegimenes rows of filas_ match c.Regimenes position by position, so
    // reordering either one would save a rate under another tax. The withholding of Ganancias does
    // not travel here: it has members of its own, filled below.
    for (int i = 0; i < CantidadRegimenes; ++i) {
        const FilaImpuesto& f = *filas_[static_cast<std::size_t>(i)];
        RegimenCuenta& r = c.Regimenes[static_cast<std::size_t>(i)];
        r.Codigo = static_cast<std::int16_t>(codigo(f.lista));
        r.PorcentajeAlternativo = porcentaje(f.porcentaje);
        r.Vence = dia(f.fecha);
    }
    c.MAE_SITUACIONCABA = situacionCaba_;
    c.MAE_INSCRIPCIONCABA = FTXTInscripcionCABA.text();
    const int registro = MCBXRegistroProductores.listIndex();
    // Positions 1 and 2 are saved as they are; the others, including -1 for no selection, are
    // stored as 0.
    c.MAE_REGPRODUCTORES = static_cast<std::uint8_t>(registro == 1 || registro == 2 ? registro : 0);
    c.MAE_SITUACIONGCIAS =
        static_cast<std::int16_t>(MCBXSituaciongcias.listIndex() < 0 ? 0 : MCBXSituaciongcias.listIndex());
    c.MAE_TIPORETGCIASALT = porcentaje(FPDSRetencionGanancias);
    c.MAE_VENCETIPORETGCIASALT = dia(FPDTRetencionGanancias);
    c.MAE_CALLE2 = FTXTCalle2.text();
    c.MAE_NUMERO2 = static_cast<std::int32_t>(numero(FPLINumero2));
    c.MAE_BLOQUE2 = FTXTBloque2.text();
    c.MAE_PISO2 = FTXTPiso2.text();
    c.MAE_DEPTO2 = FTXTDepto2.text();
    c.MAE_CODIGOPOSTAL2 = codigoPostal2_;
    c.MAE_TELEFONO2 = FTXTTelefono2.text();
    c.MAE_CONTACTO = FTXTContacto.text();
    c.MAE_ORDENCHEQUE = FTXTOrdenCheque.text();
    c.MAE_LIMITECREDITO = FPCULimitecredito.value().empty() ? 0.0 : std::stod(FPCULimitecredito.value());
    c.MAE_CONCEPTOGCIAS = static_cast<std::int16_t>(codigo(MCBXRetencionGanancias));
    c.MAE_FIRMANTENOMBRE = FTXTFirmantenombre.text();
    c.MAE_FIRMANTETIPODOC = MDBCFirmanteTipoDoc.text();
    c.MAE_FIRMANTENUMERODOC = FTXTFirmantenumerodocumento.text();
    c.MAE_CODIGOACTIVIDAD = static_cast<std::int32_t>(codigo(MCBXCodigoActividadOncca));
    c.MAE_CODOPONCCANOARANCELADO = static_cast<std::int32_t>(numero(FPLICodigoOperadorOnccaNOAr));
    c.MAE_CODOPONCCAARANCELADO = static_cast<std::int32_t>(numero(FPLICodigoOperadorOnccaAr));
    // An empty expiry is sent as an empty string, where dia() alone would give kFechaVacia. Text
    // that is present but unreadable does become kFechaVacia.
    c.MAE_VTOCUIT = os::Trim(FPDTVencimientoCuit.text()).empty() ? std::string() : dia(FPDTVencimientoCuit);
    c.MAE_CLASIFICADOR = static_cast<std::int32_t>(codigo(MCBXClasificador));
    c.MAE_CATEGORIAMONOTRIBUTO = static_cast<std::int16_t>(codigo(MCBXCatMonotributista));
    c.MAE_OBSERVACIONES = FPMEObservaciones.text();
    c.MAE_UENVENDEDOR = static_cast<std::int16_t>(numero(FPLICodigoUENVendedor));
    c.MAE_CODIGOVENDEDOR = static_cast<std::int32_t>(numero(FPLICodigovendedor));
    c.MAE_TIPOCLIENTE = MCBXTipoCliente.listIndex() < 0 ? std::string() : MCBXTipoCliente.text();
    c.Agrupacion = static_cast<std::int32_t>(numero(FPLICodigoagrupacion));
    return c;
}

// ---- saving, cancelling, closing

void MFRMNovedadesCuentas::SCMDGrabar_Click() {
    // Disabled while the work is under way, so that a second click cannot start another save.
    // Every way out of the handler goes through restaurar.
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    auto restaurar = [this] {
        setMousePointer(ui::MousePointer::Default);
        SCMDGrabar.setEnabled(true);
    };
    try {
        // The deletion works with this first reading. Adding and modifying replace it after the
        // validation, which can change fields.
        DatosCuenta cuenta = DatosDelFormulario();
        if (modo_ == "A" || modo_ == "M") {
            if (!ValidarFormulario()) return restaurar();
            // The validation may have put the rate lists on their first entry.
            cuenta = DatosDelFormulario();
        } else if (modo_ == "B") {
            // An account in use cannot be deleted: the handler returns and the form stays open.
            if (VerificarCuentaEnUso(s_, cuenta.MAE_CODIGOUEN, cuenta.MAE_CODIGO)) return restaurar();
            // The second button, No, is the default, so a careless Enter does not delete.
            // Answering No also closes the form instead of going back to it.
            if (host().msgBox("Esté seguro que desea eliminar la cuenta..?",
                              ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2,
                              "Atención") != ui::MsgResult::Yes) {
                restaurar();
                CerrarFormulario();
                return;
            }
        } else {
            return restaurar();
        }
        // The record is passed as a variable, not a temporary, because the save puts the new
        // account's code into it and the message below reads it from there.
        if (!GuardarCuenta(s_, modo_, cuenta)) {
            // The save said why; nothing was written and the form keeps what the user typed.
            restaurar();
            return;
        }
        restaurar();
        // A new account's code is drawn by the save: say which one it got.
        if (modo_ == "A")
            host().msgBox("Se dio de alta la cuenta " + std::to_string(cuenta.MAE_CODIGOUEN) + "-" +
                              std::to_string(cuenta.MAE_CODIGO) + " " + cuenta.MAE_RAZONSOCIAL + ".",
                          ui::msg::Information, "Alta de Cuenta");
        CerrarFormulario();
    } catch (const std::exception& e) {
        // After an exception the form stays open with its data, so the user can try again.
        restaurar();
        forms::MostrarError(host(), e, "SCMDGrabar_Click - ");
    }
}

void MFRMNovedadesCuentas::SCMDSalir_Click() {
    // The question is put only where there may be typed changes to lose; deletion and consultation
    // close straight away. If the user chooses to stay, the focus goes back to the name.
    if ((modo_ == "A" || modo_ == "M") && !forms::ConfirmarDescartarModificaciones(host())) {
        FTXTNombre.setFocus();
        return;
    }
    CerrarFormulario();
}

void MFRMNovedadesCuentas::CerrarFormulario() {
    // Leaves the session with the mode this form was opened in, whatever other forms have written
    // there meanwhile.
    s_.GLO_Modo = modo_;
    setMousePointer(ui::MousePointer::Default);
    SCMDGrabar.setEnabled(true);
    cuenta_.reset();
    // Tells Form_Activate that the load ended in a cancellation, so that it does not set the focus
    // on a hidden form.
    cerrado_ = true;
    // Hides without destroying: the form object is still in use by the handler that called this,
    // and AbrirNovedadesCuentas unloads it once showModal returns.
    hide();
}

// ---- the potential customer and the registry listing

void MFRMNovedadesCuentas::SCMDAltaPotCliente_Click() {
    forms::ConManejoError(host(), false, [this] {
        const DatosCuenta c = DatosDelFormulario();
        // The other form takes its mode and chosen record from the session, so it is told to add,
        // with none chosen. The account's data was read just before and goes as properties
        // instead.
        s_.GLO_Modo = "A";
        s_.GLO_UenElegida = 0;
        s_.GLO_CodigoElegido = 0;
        forms::Apertura a{s_, "MFRMNovedadesPotencialesClientes"};
        a.llamador = this;
        // The names are those of the other form's fields, matched as text, so a misspelt one is
        // not caught by the compiler. The postal code goes twice: the internal code in
        // LOC_CODIGOPOSTAL and the official one, as shown, in FTXTCpostal.
        a.propiedades = {
            {"PrimeraActivacion", db::Value(true)},
            {"FPLIUENPotencialCliente", db::Value(c.MAE_CODIGOUEN)},
            {"FPLICodigoPotencialCliente", db::Value(c.MAE_CODIGO)},
            {"FTXTRazonSocialPotencialCliente", db::Value(c.MAE_RAZONSOCIAL)},
            {"FTXTCalle", db::Value(c.MAE_CALLE)},
            {"FPLINumero", db::Value(c.MAE_NUMERO)},
            {"FTXTBloque", db::Value(c.MAE_BLOQUE)},
            {"FTXTPiso", db::Value(c.MAE_PISO)},
            {"FTXTDepto", db::Value(c.MAE_DEPTO)},
            {"LOC_CODIGOPOSTAL", db::Value(c.MAE_CODIGOPOSTAL)},
            {"FTXTCpostal", db::Value(FTXTCpostal.text())},
            {"FTXTCiudad", db::Value(FTXTCiudad.text())},
            {"FTXTTelefono", db::Value(c.MAE_TELEFONO)},
            {"FTXTCelular", db::Value(c.MAE_CELULAR)},
            {"FTXTRepresentante", db::Value(c.MAE_CONTACTO)},
            {"FTXTCorreoElectronico", db::Value("")},
            {"SCHKPoseeCtaCte", db::Value(true)},
            // The account exists already: the potential customer's form does not offer to open one.
            {"SCMDAbrirCtaCte.Visible", db::Value(false)},
            {"FPLIUENVendedor", db::Value(s_.GLO_UenVendedor)},
            {"FPLICodigovendedor", db::Value(s_.GLO_CodigoVendedor)},
            {"FTXTRazonSocialVendedor", db::Value("")},
        };
        forms::AbrirFormularioOAvisar(a);
        // Gives the session its mode back once the other form returns, since "A" was meant for
        // that form alone.
        s_.GLO_Modo = modo_;
        return true;
    });
}

// The registry's rows of the account's CUIT since December 2018, previewed; the data is the listing
// call, its values quoted.
void MFRMNovedadesCuentas::SCMDRegSISA_Click() {
    try {
        reports::Reportes r(s_);
        reports::ColeccionCampos valores;
        // The document is the one on the form at this moment, so a number typed but not yet saved
        // is the one consulted. The other two parameters are the first and last day of the period,
        // the last being today.
        reports::AgregarParametroReporte(valores, 1, "1", db::Value(DocumentoTipeado()));
        reports::AgregarParametroReporte(valores, 2, "1", db::Value("20181201"));
        reports::AgregarParametroReporte(valores, 3, "1", db::Value(db::DateTime::now().yyyymmdd()));
        // The values travel inside TextoSQL, so the report's own parameter list is left empty.
        r.GLO_ParametrosReporte.clear();
        reports::SolicitudReporte pedido;
        pedido.ArchivoReporte = r.RutaReporte("MaeCuentasRG2300.rpt");
        pedido.Destino = "P";
        pedido.Copias = 1;
        pedido.OrigenDatos = "OLEDB";
        pedido.TextoSQL = reports::ArmarExecReporte("List_MaestroCuentasRG2300", valores);
        // The preview takes the window's title, which depends on the mode, for example "Consulta
        // de Cuenta Corriente".
        pedido.Titulo = caption();
        reports::ImprimirReporte(r, pedido);
    } catch (const reports::ErrorReporte&) {
        // The report said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "SCMDRegSISA_Click - ");
    }
}

// ---- the opener

void AbrirNovedadesCuentas(forms::Apertura& a) {
    MFRMNovedadesCuentas f(a.sesion);
    // The properties go in before showModal, because the first activation happens inside it and
    // reads this flag. It defaults to true; a caller that passes false gets a form that loads
    // nothing.
    f.PrimeraActivacion = a.propiedadBool("PrimeraActivacion", true);
    f.ClasificadorObligatorio = a.propiedadBool("ClasificadorObligatorio", false);
    const db::Value padrones = a.propiedad("BaseDatosPadrones");
    // Without the property, the form keeps the value it was built with.
    if (!padrones.isNull()) f.BaseDatosPadrones = padrones.toText();
    f.showModal();
    // showModal returns when CerrarFormulario hides the window; the form is then unloaded, before
    // the local object is destroyed.
    f.unload();
}

}  // namespace accounts
