/*
 * Corrects one stored voucher book: MostrarRegistro fills the boxes from the row LeerRegistro
 * finds, and GrabarModificacion sends them to Modi_TipoComprobante. Two copies taken at loading,
 * impresoCargado_ and inicioCargado_, tell later whether the user touched a number, while
 * LOC_NumeroInicio is the floor that ControlarNumeroInicio holds the next number to. That check
 * runs on leaving the box, on validating the form and once more inside the save against the row
 * just read. The user's rights decide which boxes open and whether the floor applies.
 */
#include "catalogs/MFRMNovedadesTipoComprobantes.h"

#include "data/Grabacion.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

namespace catalogs {

namespace {

constexpr const char* kAtencion = "Atención";

// The position is the item data and the value saved in the book, so "C.A.E." is 3; reordering
// would change what stored rows mean. The loop in MostrarRegistro runs to 5 and must grow with
// this list.
constexpr const char* kTiposTalonario[] = {"Interno", "C.A.I.", "C.A.C.", "C.A.E.", "C.O.E."};

// AFIP's voucher-type codes a book may carry; the number before the dash is the item data.
constexpr const char* kComprobantesAfip[] = {
    "001 - FACTURAS A",
    "002 - NOTAS DE DEBITO A",
    "003 - NOTAS DE CREDITO A",
    "006 - FACTURAS B",
    "007 - NOTAS DE DEBITO B",
    "008 - NOTAS DE CREDITO B",
    "011 - FACTURAS C",
    "012 - NOTAS DE DEBITO C",
    "013 - NOTAS DE CREDITO C",
    "019 - FACTURAS DE EXPORTACION",
    "020 - NOTAS DE DEBITO POR OPERACIONES CON EL EXTERIOR",
    "021 - NOTAS DE CREDITO POR OPERACIONES CON EL EXTERIOR",
    "033 - LIQUIDACION PRIMARIA DE GRANOS (COE)",
    "051 - FACTURAS M",
    "052 - NOTAS DE DEBITO M",
    "053 - NOTAS DE CREDITO M",
    "060 - CUENTAS DE VENTA Y LIQUIDO PRODUCTO A",
    "061 - CUENTAS DE VENTA Y LIQUIDO PRODUCTO B",
    "063 - LIQUIDACIONES A",
    "064 - LIQUIDACIONES B",
    "065 - NOTAS DE CREDITO DE COMPROBANTES CON COD. 34, 39, 58, 59, 60, 63, 96, 97",
    "068 - liquidacion C",
    "073 - FORMULARIO 1116 RT",
    "074 - CARTA DE PORTE PARA EL TRANSPORTE AUTOMOTOR PARA GRANOS",
    "075 - CARTA DE PORTE PARA EL TRANSPORTE FERROVIARIO PARA GRANOS",
    "080 - COMPROBANTE DIARIO DE CIERRE (ZETA)",
    "091 - REMITOS R",
    "096 - FORMULARIO 1116 B",
    "097 - FORMULARIO 1116 C",
    "201 - Factura de Crédito electrónica MiPyMEs (FCE) A",
    "202 - Nota de Débito electrónica MiPyMEs (FCE) A",
    "203 - Nota de Crédito electrónica MiPyMEs (FCE) A",
    "206 - Factura de Crédito electrónica MiPyMEs (FCE) B",
    "207 - Nota de Débito electrónica MiPyMEs (FCE) B",
    "208 - Nota de Crédito electrónica MiPyMEs (FCE) B",
    "211 - Factura de Crédito electrónica MiPyMEs (FCE) C",
    "212 - Nota de Débito electrónica MiPyMEs (FCE) C",
    "213 - Nota de Crédito electrónica MiPyMEs (FCE) C",
    "331 - LIQUIDACION SECUNDARIA DE GRANOS",
    "332 - CERTIFICADO DE DEPOSITO DE GRANOS EN PLANTA",
};

// The books whose pre-printed data only the user SUPERVISOR may change.
bool esTipoReservado(const std::string& tipo) {
    // The comparison is exact, capitals included: "LF" is reserved, "lf" is not.
    for (const char* t : {"LF", "CD", "NK", "OL", "PG"})
        if (tipo == t) return true;
    return false;
}

// The date boxes are sent back as text on saving, so a null date shown as 31/12/2100 goes to the
// procedure as that date unless the user changes it.
std::string fechaONula(const db::Value& v, const char* siNula) {
    return v.isNull() ? std::string(siNula) : v.toDate().ddmmyyyy();
}

// Trimmed, so that padding of a fixed-width column does not reach the box.
std::string textoONulo(const db::Value& v, const char* siNulo = "") {
    return v.isNull() ? std::string(siNulo) : os::Trim(v.toText());
}

// A number box as the procedure takes it: null when empty.
db::Value numeroONulo(const ui::Edit& campo) {
    // The empty test must come first: std::stol throws on text without digits. For the same reason
    // this is for number boxes only.
    const std::string t = os::Trim(campo.value());
    return t.empty() ? db::Value() : db::Value(static_cast<std::int32_t>(std::stol(t)));
}

// No selection gives 0, which is also the item data of the first entry of both lists ("Interno"
// and "Sin asignar").
long itemElegido(const ui::ComboBox& c) {
    return c.listIndex() < 0 ? 0 : c.itemData(c.listIndex());
}

}  // namespace

// Sets what does not depend on the row: captions, limits, tab order, rows and handlers. Rights and
// values wait for MostrarRegistro.
MFRMNovedadesTipoComprobantes::MFRMNovedadesTipoComprobantes(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesTipoComprobantes", ProtocoloGrabacion::RDO) {
    setCaption("Modificación de Tipo Comprobante");
    SCMDSalir.setCaption("&Cancelar");
    MLBLTipoComprobante.setCaption("Tipo Comprobante");
    MLBLSucursalComprobante.setCaption("Punto de Venta / Sucursal");
    MLBLDescripcion.setCaption("Descripción");
    MLBLNumeroImpreso.setCaption("Último Número Impreso");
    MLBLNumeroInicio.setCaption("Próximo Número de Alta");
    MLBLUltimageneracion.setCaption("Ultima Fecha de Generación");
    MLBLTipoAutorizacionAFIP.setCaption("Autorización AFIP");
    MLBLCodigoAFIP.setCaption("Comprobante AFIP");
    MLBLCuentaFisica.setCaption("Código Cta. y Orden");
    SFRMPrenumerado.setCaption("Tiene Preimpreso Prenumerado");
    MOPTSi.setCaption("&Sí");
    MOPTNo.setCaption("&No");
    SFRMPreimpreso.setCaption("Datos de Preimpresos");
    MLBLNumerofinal.setCaption("Ultimo Número Preimpreso");
    MLBLVencimiento.setCaption("Vencimiento Preimpreso");
    MLBLCantidademision.setCaption("Cantidad Adquirida");
    MLBLUltimaemision.setCaption("Fecha de Adquisición");
    MLBLAvisaquedan.setCaption("Avisar cuando queden menos de ");
    MLBLAvisaquedan2.setCaption("comprobantes,");
    MLBLAvisacada.setCaption("Avisar cada");
    MLBLAvisacada2.setCaption("comprobantes.");
    MLBLAvisavencim.setCaption("o llegado el día");

    // The casts give the braced list one element type, ui::Edit*, which the loop needs to deduce
    // it; the next loop does without them because its three boxes share a type. The upper limit
    // has eight digits and fits the int32 the checks work with.
    for (ui::Edit* e : {static_cast<ui::Edit*>(&FPLINumeroImpreso), static_cast<ui::Edit*>(&FPLINumeroInicio),
                        static_cast<ui::Edit*>(&FPLINumerofinal)})
        e->setRange("0", "99999999");
    for (ui::Edit* e : {&FPLICantidademision, &FPLIAvisaquedan, &FPLIAvisacada}) e->setRange("0", "99999999");
    FPLISucursalComprobante.setRange("0", "9999");
    FTXTCuentaFisica.setMaxLength(20);
    // The key and the description are shown only.
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTTipoComprobante, &FPLISucursalComprobante, &FTXTDescripcion}) {
        Bloquear(*e, true);
        e->setTabStop(false);
    }
    for (ui::ComboBox* c : {&MCBXTipoAutorizacionAFIP, &MCBXCodigoAFIP})
        c->setStyle(ui::ComboBox::Style::DropDownList);
    MCBXCodigoAFIP.setWidthChars(50);

    // Tab order follows this list and leaves out the three boxes that are shown only.
    int tab = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FPLINumeroImpreso, &FPLINumeroInicio, &FPDTUltimageneracion, &MCBXTipoAutorizacionAFIP,
             &MCBXCodigoAFIP, &FTXTCuentaFisica, &MOPTSi, &MOPTNo, &FPLINumerofinal, &FPDTVencimiento,
             &FPLICantidademision, &FPDTUltimaemision, &FPLIAvisaquedan, &FPLIAvisacada, &FPDTAvisavencim})
        c->setTabIndex(tab++);
    // The nine pairs take rows 1 to 9, a label and its box sharing one; the counter then puts
    // SFRMPrenumerado on row 10 and SFRMPreimpreso on row 11.
    int fila = 1;
    for (auto [etiqueta, campo] : std::initializer_list<std::pair<ui::Control*, ui::Control*>>{
             {&MLBLTipoComprobante, &FTXTTipoComprobante},
             {&MLBLSucursalComprobante, &FPLISucursalComprobante},
             {&MLBLDescripcion, &FTXTDescripcion},
             {&MLBLNumeroImpreso, &FPLINumeroImpreso},
             {&MLBLNumeroInicio, &FPLINumeroInicio},
             {&MLBLUltimageneracion, &FPDTUltimageneracion},
             {&MLBLTipoAutorizacionAFIP, &MCBXTipoAutorizacionAFIP},
             {&MLBLCodigoAFIP, &MCBXCodigoAFIP},
             {&MLBLCuentaFisica, &FTXTCuentaFisica}}) {
        etiqueta->setLayoutRow(fila);
        campo->setLayoutRow(fila++);
    }
    SFRMPrenumerado.setLayoutRow(fila++);
    MOPTSi.setLayoutRow(1);
    MOPTNo.setLayoutRow(1);
    SFRMPreimpreso.setLayoutRow(fila);
    // Rows inside SFRMPreimpreso count from 1 again.
    int interior = 1;
    for (auto [etiqueta, campo] : std::initializer_list<std::pair<ui::Control*, ui::Control*>>{
             {&MLBLNumerofinal, &FPLINumerofinal},
             {&MLBLVencimiento, &FPDTVencimiento},
             {&MLBLCantidademision, &FPLICantidademision},
             {&MLBLUltimaemision, &FPDTUltimaemision},
             {&MLBLAvisaquedan, &FPLIAvisaquedan},
             {&MLBLAvisacada, &FPLIAvisacada},
             {&MLBLAvisavencim, &FPDTAvisavencim}}) {
        etiqueta->setLayoutRow(interior);
        campo->setLayoutRow(interior++);
    }
    // These closing labels belong to the rows of FPLIAvisaquedan (5) and FPLIAvisacada (6) in the
    // list above; a pair inserted before them there moves these two numbers as well.
    MLBLAvisaquedan2.setLayoutRow(5);
    MLBLAvisacada2.setLayoutRow(6);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    MOPTSi.onClick = [this] { HabilitarPreimpreso(); };
    MOPTNo.onClick = [this] { HabilitarPreimpreso(); };
    // On leaving the box only the floor is checked, so the final number can still be corrected
    // afterwards; the remaining checks wait for the save.
    FPLINumeroInicio.onValidate = [this](bool& cancel) {
        if (!ControlarNumeroInicio(false)) cancel = true;
    };
}

// The name is compared in capitals, so "Supervisor" counts too.
bool MFRMNovedadesTipoComprobantes::EsSupervisor() const {
    return os::asciiUpper(s_.GLO_Usuario) == "SUPERVISOR";
}

bool MFRMNovedadesTipoComprobantes::DerechosExtendidos() {
    // The user SUPERVISOR passes without the option being read; for others GLO_EsSupervisor is
    // tested first, so the option is looked up only for supervisors. Nothing is kept between
    // calls: each one evaluates the rights again.
    if (EsSupervisor()) return true;
    return s_.GLO_EsSupervisor && permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 14) == "1";
}

bool MFRMNovedadesTipoComprobantes::LeerRegistro() {
    // The key used here leaves out TCO_LETRA; should several letters match, the form shows the
    // first in letter order.
    registro_ = conexion().query(
        "SELECT * FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ? ORDER BY TCO_LETRA",
        {db::Value(s_.GLO_TipoComprobante), db::Value(s_.GLO_SucursalComprobante)});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

bool MFRMNovedadesTipoComprobantes::MostrarRegistro() {
    // The lists are filled before the row is read because findItemData below searches them. They
    // are cleared first, so a second call does not double the entries.
    MCBXTipoAutorizacionAFIP.clear();
    for (int i = 0; i < 5; ++i) MCBXTipoAutorizacionAFIP.addItem(kTiposTalonario[i], i);
    MCBXTipoAutorizacionAFIP.setListIndex(0);
    MCBXCodigoAFIP.clear();
    MCBXCodigoAFIP.addItem("Sin asignar", 0);
    // The first three characters become the item data, read as decimal: "033 - ..." gives 33. A
    // new entry must keep the three-digit prefix, since std::stol throws if no number starts
    // there.
    for (const char* c : kComprobantesAfip) MCBXCodigoAFIP.addItem(c, std::stol(std::string(c, 3)));
    MCBXCodigoAFIP.setListIndex(0);
    if (!LeerRegistro()) return false;

    const bool extendidos = DerechosExtendidos();
    Bloquear(FPDTUltimageneracion, !extendidos);
    Bloquear(FTXTCuentaFisica, !extendidos);
    MCBXTipoAutorizacionAFIP.setEnabled(EsSupervisor());

    FTXTTipoComprobante.setText(textoONulo(registro_["TCO_TIPO"]));
    FPLISucursalComprobante.setText(textoONulo(registro_["TCO_SUCURSAL"]));
    FTXTDescripcion.setText(textoONulo(registro_["TCO_DESCRIPCION"]));
    FPLINumeroImpreso.setText(textoONulo(registro_["TCO_NUMEROIMPRESO"]));
    FPLINumeroInicio.setText(textoONulo(registro_["TCO_NUMEROINICIO"], "0"));
    // Copied from the box after it is filled, not from the row, so the comparison at the save sees
    // the same formatting on both sides and an untouched box counts as unchanged.
    impresoCargado_ = FPLINumeroImpreso.value();
    inicioCargado_ = FPLINumeroInicio.value();
    LOC_NumeroInicio = EnteroCampo(FPLINumeroInicio);
    FPDTUltimageneracion.setText(fechaONula(registro_["TCO_ULTIMAGENERACION"], "01/01/1900"));
    // The list is searched by item data, not by position. A null column counts as 0, and a value
    // the list lacks shows the first entry.
    const int tipo = MCBXTipoAutorizacionAFIP.findItemData(registro_["TCO_TIPOTALONARIO"].toInt32Or(0));
    MCBXTipoAutorizacionAFIP.setListIndex(tipo >= 0 ? tipo : 0);
    const int afip = MCBXCodigoAFIP.findItemData(registro_["TCO_DOCCONTABLE"].toInt32Or(0));
    MCBXCodigoAFIP.setListIndex(afip >= 0 ? afip : 0);
    FTXTCuentaFisica.setText(textoONulo(registro_["TCO_CUENTAFISICA"]));
    FPLINumerofinal.setText(textoONulo(registro_["TCO_NUMEROFINAL"]));
    FPDTVencimiento.setText(fechaONula(registro_["TCO_VENCIMIENTO"], "31/12/2100"));
    FPLICantidademision.setText(textoONulo(registro_["TCO_CANTIDADEMISION"]));
    FPDTUltimaemision.setText(fechaONula(registro_["TCO_ULTIMAEMISION"], "01/01/1900"));
    FPLIAvisaquedan.setText(textoONulo(registro_["TCO_AVISAQUEDAN"]));
    FPLIAvisacada.setText(textoONulo(registro_["TCO_AVISACADA"]));
    FPDTAvisavencim.setText(fechaONula(registro_["TCO_AVISAVENCIM"], "31/12/2100"));
    // Only 1 selects Sí; null and other values select No.
    const bool prenumerado = registro_["TCO_PRENUMERADO"].toInt32Or(0) == 1;
    (prenumerado ? MOPTSi : MOPTNo).setValue(true);
    // Comes after the type box and the options are filled, as it reads both.
    HabilitarPreimpreso();
    // A reserved book's choice itself is the user SUPERVISOR's.
    if (prenumerado && !EsSupervisor() && esTipoReservado(FTXTTipoComprobante.text())) {
        MOPTSi.setEnabled(false);
        MOPTNo.setEnabled(false);
    }
    return true;
}

void MFRMNovedadesTipoComprobantes::PrepararModificacion() {
    // Grabar keeps its caption.
}

void MFRMNovedadesTipoComprobantes::HabilitarPreimpreso() {
    // For a book "LF" opened by another user than SUPERVISOR the frame stays disabled even with Sí
    // chosen. Disabling does not empty the boxes: the save still sends what they hold.
    const bool reservado = !EsSupervisor() && esTipoReservado(FTXTTipoComprobante.text());
    SFRMPreimpreso.setEnabled(MOPTSi.value() && !reservado);
}

// Returns false so that a failed check can be answered in one statement. It moves the focus to the
// next number, so it suits complaints about that box alone.
bool MFRMNovedadesTipoComprobantes::Rechazar(const char* mensaje) {
    host().msgBox(mensaje, ui::msg::Exclamation, kAtencion);
    FPLINumeroInicio.setFocus();
    return false;
}

// The checks of the next number: 0 and the pre-printed final number only on saving; a number below
// the stored one needs extended rights (on saving the box gets the stored number back).
bool MFRMNovedadesTipoComprobantes::ControlarNumeroInicio(bool grabando) {
    const std::int32_t inicio = EnteroCampo(FPLINumeroInicio);
    if (grabando) {
        // Applies to an untouched number too: a book stored with null or 0 shows 0 and cannot be
        // saved until a number is given.
        if (inicio == 0) return Rechazar("El número no puede ser cero");
        // A book without pre-printed forms and without a final number has no final number to keep.
        const bool conFinal = MOPTSi.value() || !FPLINumerofinal.isEmpty();
        // The final number itself may still be the next one: with 1000 as final, 1000 passes and
        // 1001 is refused.
        if (conFinal && EnteroCampo(FPLINumerofinal) < inicio)
            return Rechazar("El número no puede ser mayor que el último de la resma");
    }
    // With 500 stored and 450 typed, a user without extended rights is refused; 500 itself passes.
    // The rights are looked up only when the number is lower.
    if (inicio < LOC_NumeroInicio && !DerechosExtendidos()) {
        if (grabando) FPLINumeroInicio.setText(std::to_string(LOC_NumeroInicio));
        return Rechazar("El número no puede ser menor al último generado");
    }
    return true;
}

bool MFRMNovedadesTipoComprobantes::ValidarFormulario() {
    // Compares with LOC_NumeroInicio as it stands, before the row is locked; GrabarModificacion
    // repeats the checks on a changed number.
    return ControlarNumeroInicio(true);
}

// Inside the save's transaction: the book as it is stored now (locked until the save ends), so that
// numbers issued since the form opened are neither lowered nor overwritten.
bool MFRMNovedadesTipoComprobantes::GrabarModificacion() {
    s_.ProcesoGrabacion = "GrabarModi";
    db::RecordSet actual = s_.Graba_conexion->openForUpdate(
        "IETCOMPROBSUC", {"TCO_TIPO", "TCO_SUCURSAL", "TCO_LETRA"}, "TCO_TIPO = ? AND TCO_SUCURSAL = ?",
        {db::Value(s_.GLO_TipoComprobante), db::Value(s_.GLO_SucursalComprobante)});
    // The row may have gone since the form was loaded; returning false here means the procedure is
    // not called.
    if (actual.eof()) {
        host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
        return false;
    }
    // Two readings of one column: the integer, with null as 0, serves the check, while the
    // db::Value keeps a null as null when the number is written back untouched.
    const std::int32_t inicioGuardado = actual["TCO_NUMEROINICIO"].toInt32Or(0);
    db::Value inicio = actual["TCO_NUMEROINICIO"];
    // Say the form loaded 100 and the book has reached 120 since. Untouched, the box still reads
    // 100 and 120 is written back. With 110 typed, the floor becomes 120 and, without extended
    // rights, the save is refused and the box set to 120. LOC_NumeroInicio has to be replaced
    // before the check, or 110 would pass against the old 100.
    if (FPLINumeroInicio.value() != inicioCargado_) {
        LOC_NumeroInicio = inicioGuardado;
        if (!ControlarNumeroInicio(true)) return false;
        inicio = numeroONulo(FPLINumeroInicio);
    }
    // The same rule for the last printed number, but a changed one is taken without a comparison,
    // and an emptied box sends null.
    const db::Value impreso = FPLINumeroImpreso.value() != impresoCargado_ ? numeroONulo(FPLINumeroImpreso)
                                                                           : actual["TCO_NUMEROIMPRESO"];
    char afip[8];
    // The voucher type goes as text padded to three digits: item 6 becomes "006" and "Sin asignar"
    // becomes "000".
    std::snprintf(afip, sizeof afip, "%03ld", itemElegido(MCBXCodigoAFIP));
    // The values are matched to the markers by position, so their order must follow the
    // procedure's parameters; the marker before "call" is its return value. The book kind goes as
    // text and the Sí/No choice as 1 or 0.
    return data::GrabarLlamada(
        s_, "GrabarModi", "{? = call Modi_TipoComprobante(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}",
        {db::Value(s_.GLO_TipoComprobante), db::Value(s_.GLO_SucursalComprobante), impreso, inicio,
         db::Value(FPDTUltimageneracion.text()), numeroONulo(FPLINumerofinal),
         db::Value(FPDTVencimiento.text()), numeroONulo(FPLICantidademision),
         db::Value(FPDTUltimaemision.text()), numeroONulo(FPLIAvisaquedan), numeroONulo(FPLIAvisacada),
         db::Value(FPDTAvisavencim.text()), db::Value(std::to_string(itemElegido(MCBXTipoAutorizacionAFIP))),
         db::Value(std::int16_t(MOPTSi.value() ? 1 : 0)), db::Value(os::Trim(FTXTCuentaFisica.text())),
         db::Value(std::string(afip))});
}

std::string MFRMNovedadesTipoComprobantes::InformacionAuditoria() {
    // Joined by spaces, with the point of sale unpadded: type "LF", point of sale 3 and
    // description "Varios" give "LF 3 Varios".
    return s_.GLO_TipoComprobante + " " + std::to_string(s_.GLO_SucursalComprobante) + " " +
           os::Trim(FTXTDescripcion.text());
}

void MFRMNovedadesTipoComprobantes::DespuesDeGrabar() {
    s_.GLO_Respuesta = db::Value(true);
}

bool MFRMNovedadesTipoComprobantes::ConfirmarSalida() {
    // False keeps the form open, with the focus back on the first box the user can edit.
    if (ConfirmarDescarte()) return true;
    FPLINumeroImpreso.setFocus();
    return false;
}

void MFRMNovedadesTipoComprobantes::AntesDeSalir() {
    s_.GLO_Respuesta = db::Value(false);
}

}  // namespace catalogs
