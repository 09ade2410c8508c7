/*
 * Runs the monthly closing form: Form_Activate loads the last closings through CargarCierres, the
 * choice in the combo proposes a period, and "Ce&rrar" passes it through ValidarCierre, a
 * confirmation and GrabarCierre. Periods travel between the boxes and the helpers as six digits
 * "mmyyyy" and become a date, the last day of the month, just before the save. manual_ is the
 * state that changes the path: it unlocks the central period, skips the check of one closing per
 * day and leaves out the closings row. It is set when the two parameter dates differ on loading,
 * or by Shift+F12 with an authorisation.
 */
#include "accounts/closing/MFRMCierreCtasCtes.h"

#include "accounts/labels/MaestroEtiquetas.h"
#include "data/Auditoria.h"
#include "data/Errores.h"
#include "data/FuncionesAPIs.h"
#include "data/Grabacion.h"
#include "data/rdoQuery.h"
#include "database/procedures/ConsultaResumen.h"
#include "platform/os/Text.h"
#include "security/MFRMAutorizaTransaccion.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace accounts {

namespace {

using db::Value;

// Background of a period box that can't be typed in; Bloquear swaps it with white when the box is
// opened.
constexpr ui::Color kBloqueado = 15004891;
constexpr int kTeclaF12 = 123, kShift = 1;
const std::string kCR = "\r";

// Nothing is caught here: a read that raises goes on to the try blocks of CargarCierres and
// ValidarCierre, which show it and answer false.
db::RecordSet leer(data::Session& s, const std::string& sql, const db::Params& p) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    return rs;
}

// NULL becomes an invalid date, which periodoDe then turns into "". The time is dropped because
// the two parameter dates are compared for equality, and a time of day would make equal days
// differ.
db::DateTime fechaDe(const Value& v) {
    return v.isNull() ? db::DateTime() : v.toDate().dateOnly();
}

// The period "mmyyyy" of a date; "" for none.
std::string periodoDe(const db::DateTime& d) {
    if (!d.valid()) return {};
    char t[16];
    // March 2024 gives "032024": the zero padding keeps the length at six, which leerPeriodo
    // demands.
    std::snprintf(t, sizeof t, "%02d%04d", d.month, d.year);
    return t;
}

// Checks only the form, six digits, not the range: "132024" is accepted with mes 13, so each
// caller tests 1 to 12 itself. On false, mes and anio stay untouched.
bool leerPeriodo(const std::string& periodo, int& mes, int& anio) {
    if (periodo.size() != 6 || periodo.find_first_not_of("0123456789") != std::string::npos) return false;
    mes = std::atoi(periodo.substr(0, 2).c_str());
    anio = std::atoi(periodo.substr(2).c_str());
    return true;
}

}  // namespace

MFRMCierreCtasCtes::MFRMCierreCtasCtes(data::Session& s)
    : forms::Formulario(s.host, "MFRMCierreCtasCtes"), s_(s) {
    setCaption("Cierre de Orvanel");
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    MLBLCierrede.setCaption("Cierre de");
    MDBCCierrede.setStyle(ui::ComboBox::Style::DropDownList);
    MDBCCierrede.addItem("Sucursales", kSucursales);
    MDBCCierrede.addItem("Casa Central", kCentral);
    putInRow({&MLBLCierrede, &MDBCCierrede});
    MTXTReabrir.setCaption("<Shift><F12> Para reabrir períodos cerrados...");
    MTXTReabrir.setForeColor(0x000080);
    MTXTReabrir.setEnabled(false);
    SFRMSucursales.setCaption("Sucursales");
    MLBLCerradoalSucursal.setCaption("Cerrado al");
    MLBLCerraralSucursal.setCaption("Cerrar al");
    putInRow({&MLBLCerradoalSucursal, &FMSKCerradoalSucursal, &MLBLCerraralSucursal, &FMSKCerraralSucursal});
    SFRMCentral.setCaption("Central");
    MLBLCerradoalCentral.setCaption("Cerrado al");
    MLBLCerraralCentral.setCaption("Cerrar al");
    putInRow({&MLBLCerradoalCentral, &FMSKCerradoalCentral, &MLBLCerraralCentral, &FMSKCerraralCentral});
    for (ui::MaskBox* m :
         {&FMSKCerradoalSucursal, &FMSKCerradoalCentral, &FMSKCerraralSucursal, &FMSKCerraralCentral}) {
        m->setReadOnly(true);
        m->setBackColor(kBloqueado);
    }
    // Both frames start disabled; nothing can be closed until a kind is chosen, and
    // MDBCCierrede_Click enables a frame only in a manual closing.
    SFRMSucursales.setEnabled(false);
    SFRMCentral.setEnabled(false);
    MLBLCierreManual.setCaption("ATENCION: Cierre Manual..!!!");
    MLBLCierreManual.setForeColor(0x0000FF);
    ui::Font grande = MLBLCierreManual.font();
    grande.bold = true;
    grande.size = 14;
    MLBLCierreManual.setFont(grande);
    MLBLCierreManual.setVisible(false);
    SFRMMailing.setCaption("Inicialización de mailing para envíar resúmen de cuenta...");
    SCMDLimpiarMailing.setCaption("&Inicializar Mailing");
    MLBLAccion.setVisible(false);
    MPGBAvance.setVisible(false);
    putInRow({&SCMDLimpiarMailing, &MLBLAccion, &MPGBAvance});
    SCMDEfectuarcierre.setCaption("Ce&rrar");
    SCMDRestaurarCierre.setCaption("&Restaurar Cierre");
    SCMDRestaurarCierre.setVisible(false);
    SCMDCancelar.setCaption("&Cancelar");
    // Lets the user leave the form without the validation of the control that has the focus.
    SCMDCancelar.setCausesValidation(false);
    putInRow({&SCMDEfectuarcierre, &SCMDRestaurarCierre, &SCMDCancelar});

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    MDBCCierrede.onClick = [this] { MDBCCierrede_Click(); };
    MDBCCierrede.onKeyDown = [this](int& tecla, int shift) { MDBCCierrede_KeyDown(tecla, shift); };
    // The hint shows as enabled only while the combo has the focus and no kind is chosen, the same
    // condition under which MDBCCierrede_KeyDown accepts Shift+F12.
    MDBCCierrede.onGotFocus = [this] { MTXTReabrir.setEnabled(MDBCCierrede.listIndex() < 0); };
    MDBCCierrede.onLostFocus = [this] { MTXTReabrir.setEnabled(false); };
    SCMDRestaurarCierre.onClick = [this] { SCMDRestaurarCierre_Click(); };
    SCMDEfectuarcierre.onClick = [this] { SCMDEfectuarcierre_Click(); };
    SCMDLimpiarMailing.onClick = [this] { SCMDLimpiarMailing_Click(); };
    SCMDCancelar.onClick = [this] { hide(); };
}

// Answers true only for the one name it knows, so the caller can tell whether the property was
// taken. A value that can't be read as a boolean counts as false.
bool MFRMCierreCtasCtes::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "PrimeraActivacion") return false;
    PrimeraActivacion = valor.toBoolOr(false);
    return true;
}

std::string MFRMCierreCtasCtes::SiguientePeriodo(const std::string& periodo) {
    int mes = 0, anio = 0;
    if (!leerPeriodo(periodo, mes, anio) || mes < 1 || mes > 12) return {};
    // "122023" gives "012024" and "052024" gives "062024". December is a case of its own because
    // month 13 is no date.
    return periodoDe(mes == 12 ? db::DateTime::date(anio + 1, 1, 1) : db::DateTime::date(anio, mes + 1, 1));
}

db::DateTime MFRMCierreCtasCtes::FechaCierrePeriodo(const std::string& periodo) {
    int mes = 0, anio = 0;
    if (!leerPeriodo(periodo, mes, anio) || mes < 1 || mes > 12 || anio < 1) return {};
    // The last day is found as the day before the first of the next month, so month lengths and
    // leap years need no table: "022024" goes to 1 March 2024 and back one day to 29 February
    // 2024.
    const db::DateTime siguiente =
        mes == 12 ? db::DateTime::date(anio + 1, 1, 1) : db::DateTime::date(anio, mes + 1, 1);
    return resumen::SumarDias(siguiente, -1);
}

// The opener must set PrimeraActivacion before showing the form, or nothing is loaded. The flag is
// lowered before loading so that a later activation doesn't run CargarCierres again, which would
// clear manual_ and the authorising user.
void MFRMCierreCtasCtes::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    if (!CargarCierres()) hide();
}

// The first row counts: the closing with the latest session date and, among those of the same day,
// the one with the latest closed date. No row, or a NULL date, gives an invalid date, shown as an
// empty period.
db::DateTime MFRMCierreCtasCtes::UltimoCierre(std::int16_t uen) {
    db::RecordSet rs = leer(s_,
                            "SELECT CIV_FECHACIERREENTIDAD FROM IECIERRESIVA WHERE CIV_ENTIDAD = 'C' AND "
                            "CIV_CODIGOUEN = ? ORDER BY CIV_FECHACIERRE DESC, CIV_FECHACIERREENTIDAD DESC",
                            {Value(uen)});
    return rs.eof() ? db::DateTime() : fechaDe(rs["CIV_FECHACIERREENTIDAD"]);
}

bool MFRMCierreCtasCtes::CargarCierres() {
    // Drops what an earlier load left, so that manual mode and the authorising user come only from
    // what follows.
    usuarioAutorizo_.clear();
    manual_ = false;
    try {
        // UEN 0 holds the closings of the branches, and the installation's own UEN those of the
        // central. GrabarCierre writes its rows with the same two codes.
        FMSKCerradoalSucursal.setUnFmtText(periodoDe(UltimoCierre(0)));
        FMSKCerradoalCentral.setUnFmtText(periodoDe(UltimoCierre(s_.GLO_CodigoUEN)));
        // Until a kind is chosen, "Cerrar al" just repeats the last closed period;
        // MDBCCierrede_Click replaces it with the proposal.
        FMSKCerraralSucursal.setUnFmtText(FMSKCerradoalSucursal.unFmtText());
        FMSKCerraralCentral.setUnFmtText(FMSKCerradoalCentral.unFmtText());
        db::RecordSet p = leer(s_,
                               "SELECT PAR_CIERRECTASCTES, PAR_CIERRECONTABILIDAD FROM PARAMETROSGRALES "
                               "WHERE PAR_REGISTRO = 1",
                               {});
        if (p.eof()) {
            host().msgBox("No se encuentran los parámetros generales (PARAMETROSGRALES).", ui::msg::Critical,
                          "Atención");
            return false;
        }
        parCierreCtasCtes_ = fechaDe(p["PAR_CIERRECTASCTES"]);
        parCierreContabilidad_ = fechaDe(p["PAR_CIERRECONTABILIDAD"]);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        return false;
    }
    // Only two dates that differ tell a manual closing in force; a missing one is no reopening.
    if (parCierreCtasCtes_.valid() && parCierreContabilidad_.valid() &&
        !(parCierreCtasCtes_ == parCierreContabilidad_)) {
        // A manual closing writes the parameters but no closings row, so the period really in
        // force is that of the parameter. It must be in the box before ActivarCierreManual,
        // because the proposal is computed from it: with 30/04/2024 in force the box shows
        // "042024" and the proposal is "052024".
        FMSKCerradoalCentral.setUnFmtText(periodoDe(parCierreCtasCtes_));
        ActivarCierreManual();
    }
    return true;
}

// Box and frame change together, as a box opened inside a disabled frame still couldn't be used.
void MFRMCierreCtasCtes::Bloquear(ui::MaskBox& campo, ui::Frame& marco, bool bloqueado) {
    campo.setReadOnly(bloqueado);
    campo.setBackColor(bloqueado ? kBloqueado : ui::colors::White);
    marco.setEnabled(!bloqueado);
}

void MFRMCierreCtasCtes::MDBCCierrede_Click() {
    const bool central = MDBCCierrede.listIndex() == kCentral;
    if (MDBCCierrede.listIndex() < 0) return;
    ui::MaskBox& cerrado = central ? FMSKCerradoalCentral : FMSKCerradoalSucursal;
    ui::MaskBox& cerrar = central ? FMSKCerraralCentral : FMSKCerraralSucursal;
    ui::MaskBox& otro = central ? FMSKCerraralSucursal : FMSKCerraralCentral;
    // The proposal follows from what "Cerrado al" shows. With nothing closed and a session date of
    // 15/03/2024, it comes from the day before 1 March, 29/02/2024, as "022024".
    std::string siguiente = SiguientePeriodo(cerrado.unFmtText());
    // A kind never closed proposes the month before the session date's.
    if (siguiente.empty() && cerrado.unFmtText().empty())
        siguiente = periodoDe(
            resumen::SumarDias(db::DateTime::date(s_.GLO_FechaResto.year, s_.GLO_FechaResto.month, 1), -1));
    cerrar.setUnFmtText(siguiente);
    // The proposed period can be typed over only in a manual closing; a normal one takes the month
    // after the last, with no gaps.
    Bloquear(cerrar, central ? SFRMCentral : SFRMSucursales, !manual_);
    // The kind not chosen loses its proposal and is locked, so a period left from an earlier
    // choice doesn't stay on view.
    otro.setUnFmtText("");
    Bloquear(otro, central ? SFRMSucursales : SFRMCentral, true);
}

void MFRMCierreCtasCtes::MDBCCierrede_KeyDown(int& tecla, int shift) {
    // The shift state is compared for equality, so other keys held together with Shift don't
    // count. A kind already chosen or a manual closing already on also rules the key out.
    if (tecla != kTeclaF12 || shift != kShift || MDBCCierrede.listIndex() >= 0 || manual_) return;
    // Consumes the key, so the combo doesn't act on it as well.
    tecla = 0;
    // Cleared before the dialog, since a true left by an earlier one would pass for an
    // authorisation.
    s_.GLO_Respuesta = false;
    std::string usuario;
    {
        permisos::MFRMAutorizaTransaccion autoriza(s_);
        autoriza.PrimeraActivacion = true;
        autoriza.TipoAutorizacion = 1;
        autoriza.setCaption("Autoriza apertura cuenta corriente");
        autoriza.showModal();
        // Read while the dialog still exists; it is gone at the end of this block.
        usuario = autoriza.UsuarioQueAutorizo;
        autoriza.unload();
    }
    if (s_.Finalizado || !s_.GLO_Respuesta.toBoolOr(false)) return;
    usuarioAutorizo_ = usuario;
    ActivarCierreManual();
}

void MFRMCierreCtasCtes::ActivarCierreManual() {
    // Set before the combo is touched: MDBCCierrede_Click reads manual_ to decide whether the
    // period box stays locked.
    manual_ = true;
    if (MDBCCierrede.listIndex() == kCentral)
        MDBCCierrede_Click();
    else
        MDBCCierrede.setListIndex(kCentral);
    // Fixes the choice on central. From here on manual_ goes together with kCentral, which
    // ValidarCierre and GrabarCierre count on.
    MDBCCierrede.setEnabled(false);
    Bloquear(FMSKCerraralCentral, SFRMCentral, false);
    MLBLCierreManual.setVisible(true);
    SCMDRestaurarCierre.setVisible(true);
    FMSKCerraralCentral.setFocus();
}

// Changes the form only; the database follows when "Ce&rrar" is pressed. With accounts at
// 30/04/2024 and accounting at 31/05/2024 the box gets "052024", and the save writes 31/05/2024,
// which makes the two dates equal again. The box is locked so that this period can't be altered
// before the save.
void MFRMCierreCtasCtes::SCMDRestaurarCierre_Click() {
    FMSKCerraralCentral.setUnFmtText(periodoDe(parCierreContabilidad_));
    Bloquear(FMSKCerraralCentral, SFRMCentral, true);
}

bool MFRMCierreCtasCtes::PeriodoValido(const std::string& periodo) const {
    int mes = 0, anio = 0;
    // Accepts the session's year and one on either side: in 2024, "122023" and "012025" pass and
    // "122022" doesn't.
    return leerPeriodo(periodo, mes, anio) && mes >= 1 && mes <= 12 &&
           std::abs(anio - s_.GLO_FechaResto.year) <= 1;
}

bool MFRMCierreCtasCtes::ValidarCierre() {
    // Returns false so that a check can tell, move the focus and refuse in one statement. The
    // focus moves only if the control can take it, as the period box sits in a disabled frame
    // after "&Restaurar Cierre".
    auto rechazar = [this](const std::string& texto, ui::Control* foco = nullptr) {
        host().msgBox(texto, ui::msg::Exclamation, "Atención");
        if (foco && foco->canTakeFocus()) foco->setFocus();
        return false;
    };
    const bool central = MDBCCierrede.listIndex() == kCentral;
    if (manual_) {
        // A typed period is checked before it is read as a date.
        if (!PeriodoValido(FMSKCerraralCentral.unFmtText()))
            return rechazar("Período a cerrar incorrecto", &FMSKCerraralCentral);
        const std::string periodo = FMSKCerraralCentral.unFmtText();
        const db::DateTime primerDia = db::DateTime::date(std::atoi(periodo.substr(2).c_str()),
                                                          std::atoi(periodo.substr(0, 2).c_str()), 1);
        // Compares with the first day of the typed month, so the month of the accounting closing
        // itself is allowed. With accounting at 31/05/2024, "052024" passes (1 May isn't later)
        // and "062024" is refused (1 June is).
        if (!parCierreContabilidad_.valid() || parCierreContabilidad_ < primerDia)
            return rechazar("El cierre normal de central está hecho al " + parCierreContabilidad_.ddmmyyyy() +
                                ", por lo tanto no puede abrir más allá de esa fecha.",
                            &FMSKCerraralCentral);
        // Asked while the accounts and accounting dates are still equal, that is, when this save
        // is what would part them. Once they differ the question is skipped.
        if (parCierreCtasCtes_ == parCierreContabilidad_ &&
            host().msgBox(
                "Usted está a punto de abrir un período manualmente con el riesgo que ello implica." + kCR +
                    "Asegúrese de que nadie efectúe modificaciones indeseadas y una vez efectuadas las "
                    "tareas previstas, vuelva el cierre al " +
                    parCierreCtasCtes_.ddmmyyyy() + " mediante el botón <Restaurar Cierre>." + kCR + kCR +
                    "Desea continuar y efectuar el cierre..?",
                ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2,
                "Atención") != ui::MsgResult::Yes)
            return false;
    }
    if (MDBCCierrede.listIndex() < 0)
        return rechazar("Debe seleccionar si desea cerrar sucursales o central", &MDBCCierrede);
    // The manual path ends here: its period was checked above, and it may be repeated within a day
    // because it adds no closings row.
    if (central && manual_) return true;
    try {
        db::RecordSet hoy =
            leer(s_,
                 "SELECT COUNT(*) AS n FROM IECIERRESIVA WHERE CIV_ENTIDAD = 'C' AND "
                 "CIV_CODIGOUEN = ? AND CIV_FECHACIERRE = ?",
                 {Value(central ? s_.GLO_CodigoUEN : std::int16_t{0}), Value(s_.GLO_FechaResto.dateOnly())});
        if (!hoy.eof() && hoy["n"].toInt32Or(0) > 0)
            return rechazar(
                central ? "El día de hoy (" + s_.GLO_FechaResto.ddmmyyyy() +
                              ") ya ha efectuado un cierre para central , solo puede hacer uno por día"
                        : "El día de hoy (" + s_.GLO_FechaResto.ddmmyyyy() +
                              ") ya ha efectuado un cierre para las sucursales, solo puede hacer "
                              "uno por día",
                &MDBCCierrede);
    } catch (const std::exception& e) {
        // A check that cannot read refuses.
        forms::MostrarError(host(), e);
        return false;
    }
    // An implausible period stops every user, a supervisor included.
    if (!PeriodoValido((central ? FMSKCerraralCentral : FMSKCerraralSucursal).unFmtText()))
        return rechazar("Período a cerrar incorrecto");
    return true;
}

void MFRMCierreCtasCtes::SCMDEfectuarcierre_Click() {
    if (!ValidarCierre()) return;
    const bool central = MDBCCierrede.listIndex() == kCentral;
    // The date is a valid one: every way in which ValidarCierre answers true has passed
    // PeriodoValido on this same box.
    const db::DateTime cierre =
        FechaCierrePeriodo((central ? FMSKCerraralCentral : FMSKCerraralSucursal).unFmtText());
    if (host().msgBox(std::string("Desea concretar definitivamente el cierre ") +
                          (central ? "de Central al " : "de Sucursales al ") + cierre.ddmmyyyy() + "..?",
                      ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2,
                      "Atención") != ui::MsgResult::Yes)
        return;
    // A failed closing leaves the form as it was, so that the user may try again.
    if (GrabarCierre(cierre)) hide();
}

// Up to three steps, each run only if the one before succeeded. Branches: closings row and audit
// row. Normal central closing: parameters, closings row and audit row. Manual closing: parameters
// and audit row. The answer is true only after the commit.
bool MFRMCierreCtasCtes::GrabarCierre(const db::DateTime& cierre) {
    const bool central = MDBCCierrede.listIndex() == kCentral;
    s_.ProcesoGrabacion.clear();
    bool hecho = false;
    try {
        data::TransaccionGrabacion grabacion(s_);
        bool ok = true;
        if (central) {
            s_.ElQuery =
                data::rdoQuery(*s_.Graba_conexion, "{? = call Nove_ParametrosGrales (?,?,?)}", *s_.Catalogo);
            // Record 1 is the row of PARAMETROSGRALES that CargarCierres reads.
            s_.ElQuery(1).Value = Value(std::int16_t{1});
            s_.ElQuery(2).Value = Value(cierre.yyyymmdd());
            // The third argument tells the procedure a manual closing (0) from a normal one (1).
            s_.ElQuery(3).Value = Value(static_cast<std::int16_t>(manual_ ? 0 : 1));
            s_.ProcesoGrabacion = "Nove_ParametrosGrales";
            std::vector<Value> salida;
            ok = data::Grabar(s_, salida);
        }
        if (ok && !manual_) {
            s_.ElQuery = data::rdoQuery(*s_.Graba_conexion, "{? = call Alta_CierresIVA (?,?,?,?,?,?,?,?)}",
                                        *s_.Catalogo);
            s_.ElQuery(1).Value = Value("C");
            // Parameters 1 to 3 carry what the daily check of ValidarCierre searches for: "C", the
            // UEN of the kind and the session date. The eighth is the installation's UEN for both
            // kinds.
            s_.ElQuery(2).Value = Value(central ? s_.GLO_CodigoUEN : std::int16_t{0});
            s_.ElQuery(3).Value = Value(s_.GLO_FechaResto.yyyymmdd());
            s_.ElQuery(4).Value = Value();
            s_.ElQuery(5).Value = Value();
            s_.ElQuery(6).Value = Value(cierre.yyyymmdd());
            s_.ElQuery(7).Value = Value("A");
            s_.ElQuery(8).Value = Value(s_.GLO_CodigoUEN);
            s_.ProcesoGrabacion = "Alta_CierresIVA";
            Value resultado;
            ok = data::GrabarSP_1(s_, resultado);
        }
        if (ok) {
            data::DatosAuditoria fila;
            fila.Uen = s_.GLO_CodigoUEN;
            fila.Usuario = s_.GLO_Usuario;
            fila.Informacion = std::string("Cierre CtaCte ") + (central ? "Cent" : "Sucu") + " a " +
                               (central ? FMSKCerraralCentral : FMSKCerraralSucursal).text();
            // The accounting closing as it was read on loading, before this save.
            if (central) fila.Informacion += " (" + parCierreContabilidad_.ddmmyyyy() + ")";
            // Present only when Shift+F12 was authorised in this session of the form; a manual
            // closing found on loading has no authorising user.
            if (!os::Trim(usuarioAutorizo_).empty()) fila.Informacion += " Aut." + os::Trim(usuarioAutorizo_);
            fila.Fecha = s_.GLO_FechaResto;
            fila.Tabla = "CIERRE CTACTE";
            fila.Operacion = "M";
            fila.Subsistema = s_.GLO_Subsistema;
            s_.ProcesoGrabacion = "Alta_Auditoria_NUE";
            ok = data::GrabarAuditoria(s_, fila);
        }
        // The commit is reached only if every step succeeded; otherwise grabacion goes out of
        // scope uncommitted.
        hecho = ok && grabacion.CommitTrans();
    } catch (const std::exception& e) {
        data::TomarError(s_, e, data::NumeroErrorRDO(e));
        hecho = false;
    }
    // Shown after the try block, when grabacion is already destroyed, so the transaction doesn't
    // stay open while the user reads the message.
    if (!hecho)
        host().msgBox("No se ha conseguido realizar el cierre de cuentas corrientes" + kCR + "(" +
                          std::to_string(s_.Err.Number) + ")-" + s_.Err.Description,
                      ui::msg::Critical, "Atención", s_.Err.Detalle);
    return hecho;
}

// An empty text hides both the label and the bar. The refresh is needed because the work goes on
// inside the same click, which would otherwise leave the old picture on the screen.
void MFRMCierreCtasCtes::MostrarAvance(const std::string& accion) {
    MLBLAccion.setCaption(accion);
    MLBLAccion.setVisible(!accion.empty());
    MPGBAvance.setVisible(!accion.empty());
    refresh();
}

void MFRMCierreCtasCtes::SCMDLimpiarMailing_Click() {
    if (host().msgBox("Está seguro que desea limpiar TODAS las marcas de mailing para resúmenes de cuenta..?",
                      ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2,
                      "Atención") != ui::MsgResult::Yes)
        return;
    bool hecho = false;
    try {
        // The missing labels and the clearing are one save: a failure keeps every mark as it was.
        data::TransaccionGrabacion grabacion(s_);
        MostrarAvance("Actualizando mailing");
        MPGBAvance.setValue(0);
        std::int32_t agregadas = 0;
        // The master is completed first, so the marking that follows also covers the labels just
        // added. If either step answers false, the commit is never reached.
        if (CompletarMaestroEtiquetas(s_, kTodasLasUen, agregadas)) {
            MPGBAvance.setValue(100);
            MostrarAvance("Limpiando mailing");
            MPGBAvance.setValue(25);
            MPGBAvance.setValue(50);
            hecho = MarcarEtiquetasRango(s_, 0, 0, 99, 999999, false) && grabacion.CommitTrans();
        }
    } catch (const std::exception& e) {
        data::TomarError(s_, e, data::NumeroErrorRDO(e));
        // Gives the message a step to name when the failure came before any step had set one.
        if (s_.ProcesoGrabacion.empty()) s_.ProcesoGrabacion = "Modi_MaestroEtiquetasRango";
        data::MostrarErrorGrabacion(s_, 0);
    }
    if (hecho) {
        MPGBAvance.setValue(100);
        host().msgBox("Se han limpiado las marcas de mailing", ui::msg::Information, "Atención");
    }
    // Reached after success and failure alike, so the progress controls don't stay on view.
    MostrarAvance("");
}

}  // namespace accounts
