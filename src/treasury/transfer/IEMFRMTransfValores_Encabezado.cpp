// A new transfer's header: the numbered field checks (ValidarCampo), the whole check before the save
// (ValidarForm, ExisteFilaNoVacia), the fields' leave handlers, the cash-desk and voucher-code lookups
// and the acceptance of a voucher code (its accounting document, print choice, direction and tabs). A
// check that meets an unexpected error shows it and refuses, so that no unchecked transfer is posted.
#include "documents/EncabezadoCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

namespace treasury::transfer {

namespace {

// The one voucher code that makes a transfer outgoing. AceptarCodComprobante treats every other
// accepted code as incoming.
constexpr const char* kEnvioValores = "ENVAL";
// The movement class a voucher code must carry in TCC_CLASEMOV to be allowed here. The desk and
// code helper receives the same number.
constexpr std::int32_t kClaseTransferencia = 36;

// Returns a string of its own, so that a box holding only blanks compares as empty in the checks.
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}

// The desk and the voucher code on the transfer's boxes.
documents::EncabezadoCaratula caratula(IEMFRMTransfValores& f, data::Session& s) {
    // Built afresh for each call and bound to the live form. The three callbacks lead the shared
    // desk and code routines back into this form's own check, field fill and code acceptance, so a
    // change to those methods also changes what the shared routines do.
    return {f,
            s,
            f.SfrmFondo,
            f.StabSolapas,
            f.SCMDSalir,
            f.FintCaja,
            f.FtxtCaja,
            f.ScmdAyuCaja,
            f.FmskCodComp,
            f.ScmdAyuCodComp,
            f.FmskFechaIngreso,
            f.LOC_Sucursal,
            kClaseTransferencia,
            f.LOC_CodCompAnterior,
            [&f](int campo, ui::Control& c, const std::string& etiqueta) {
                return f.ValidarCampo(campo, c, etiqueta);
            },
            [&f](int campo, ui::Control* c) { f.LlenarCampo(campo, c); },
            [&f] { return f.AceptarCodComprobante(); }};
}

}  // namespace

// Each field is checked as the focus leaves it. A field that was never entered raises no such
// event, which is why ValidarForm runs the checks again before the save.
void IEMFRMTransfValores::ConectarEncabezado() {
    FintCaja.onLostFocus = [this] { FintCaja_LostFocus(); };
    FmskCodComp.onLostFocus = [this] { FmskCodComp_LostFocus(); };
    FmskFechaIngreso.onLostFocus = [this] { FmskFechaIngreso_LostFocus(); };
    FtxtReferencia.onLostFocus = [this] { FtxtReferencia_LostFocus(); };
    McboImprime.onLostFocus = [this] { McboImprime_LostFocus(); };
    ScmdAyuCaja.onClick = [this] { ScmdAyuCaja_Click(); };
    ScmdAyuCodComp.onClick = [this] { ScmdAyuCodComp_Click(); };
}

// ---- the field checks

std::string IEMFRMTransfValores::FallaCampo(int campo, const std::string& etiqueta) {
    using documents::MontoCaja;
    using documents::ObligatorioEncabezado;
    // Returns the reason for a refusal, or an empty text when the field passes; showing it is left
    // to ValidarCampo. The checks are not pure: field 10 reopens the type and code rows, which
    // FallaTotalNeto tests later.
    switch (campo) {
        case 7:
            return documents::ValidarCajaDocumento(
                s_,
                {Fintuentransfvalores, FintCaja, LOC_Sucursal, LOC_GrupoOperador, LOC_CodigoOperador,
                 [this] { LlenarCampo(8); }, PR_Aux_Caja},
                Action, etiqueta);
        case 10: {
            if (recortado(FmskCodComp.unFmtText()).empty()) return ObligatorioEncabezado(etiqueta);
            // The type is opened and tested before the code, so the message names the part that is
            // wrong. Field 12 also rewrites LOC_TipoComprobante and LOC_CodComprobante from the
            // box.
            LlenarCampo(11);
            if (!data::TieneFila(&PR_Aux_TipComprobante)) return "Tipo de Comprobante Inexistente";
            LlenarCampo(12);
            if (!data::TieneFila(&PR_Aux_CodComprobante)) return "Código de Comprobante Inexistente";
            const auto campoCodigo = [&](const char* c) {
                return data::CampoSiHay(&PR_Aux_CodComprobante, c);
            };
            // All three conditions must hold: type "CB", class 36 and the entity type of the
            // accounting parameter. The fallbacks differ on purpose of the comparison: a null
            // entity type becomes -1 and a null parameter 0, so two absent values never match.
            if (campoCodigo("TCC_TIPO").toText() != "CB" ||
                campoCodigo("TCC_CLASEMOV").toInt32Or(0) != kClaseTransferencia ||
                campoCodigo("TCC_TIPOENTIDAD").toInt32Or(-1) !=
                    ParametroIE(s_, "PAR_ENT_CONTABILIDAD").toInt32Or(0))
                return "Código de Comprobante no Permitido";
            return "";
        }
        case 14: {
            // The routine hands back the parsed date through this argument. Only its message is
            // used here, and the date is dropped.
            std::optional<db::DateTime> fecha;
            return documents::ValidarFechaIngresoDocumento(s_, FmskFechaIngreso, etiqueta, fecha);
        }
        // An exchange rate of zero or less is refused with the same message as a field left blank.
        case 16:
            return MontoCaja(FdblCambio) <= db::Currency{} ? ObligatorioEncabezado(etiqueta) : "";
        case 17:
            return recortado(FtxtReferencia.text()).empty() ? ObligatorioEncabezado(etiqueta) : "";
        case 23:
            return MontoCaja(FdblValoresIngTotal) <= db::Currency{}
                       ? "El Total de Valores debe ser mayor a cero"
                       : "";
        // The outgoing total is held negative, so a good one is below zero: a single value of 150
        // reads -150. The cheques are looked at only once the total passes.
        case 25:
            if (MontoCaja(FdblValoresEgrTotal) >= db::Currency{})
                return "El Total de Valores debe ser menor a cero";
            return ChequeFueraDeCaja();
        case 35:
            return FallaTotalNeto();
        default:
            return "";
    }
}

// The first portfolio cheque of the outgoing grid that does not lie in the transfer's desk.
std::string IEMFRMTransfValores::ChequeFueraDeCaja() {
    // Branch and desk are read from their boxes at the moment of the check, so a desk changed
    // after the cheques were chosen is compared with the new number.
    return documents::ChequeFueraDeCaja(s_, SsprValoresEgr,
                                        documents::NumeroTexto(Fintuentransfvalores.value()),
                                        documents::NumeroTexto(FintCaja.value()));
}

// The header's rows as its fields left them, a net of zero and some movement.
std::string IEMFRMTransfValores::FallaTotalNeto() {
    // The rows are tested before the amounts because a net of zero says nothing about the header.
    // The desk's row must be known to exist before CajaFisicaAjena is asked about it.
    if (!data::TieneFila(&PR_Aux_Caja)) return "Caja Inexistente";
    if (documents::CajaFisicaAjena(s_, PR_Aux_Caja)) return "Caja no habilitada para UEN Física Local";
    if (!data::TieneFila(&PR_Aux_Operador)) return "Operador Inexistente";
    if (!data::TieneFila(&PR_Aux_DocContable)) return "Documento Contable Inexistente";
    if (!data::TieneFila(&PR_Aux_TipComprobante)) return "Tipo de Comprobante Inexistente";
    if (!data::TieneFila(&PR_Aux_CodComprobante)) return "Código de Comprobante Inexistente";
    // The comparison is exact, with no tolerance: on fixed-point amounts a net of 0.01 is enough
    // to refuse.
    if (documents::MontoCaja(FdblTotalNeto) != db::Currency{}) return "El Total Neto debe ser cero";
    // An entry with no lines also nets to zero, so the presence of a movement needs a test of its
    // own.
    if (!ExisteFilaNoVacia()) return "Debe Cargar algún Movimiento";
    return "";
}

// An unexpected error is shown and refuses the field.
bool IEMFRMTransfValores::ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    // The false given to ConManejoError is the answer when the check throws, which makes
    // ValidarForm stop as it does for an ordinary refusal.
    return forms::ConManejoError(host(), false, [&] {
        const std::string falla = FallaCampo(campo, etiqueta);
        if (falla.empty()) return true;
        documents::RechazarCampo(*this, StabSolapas, solapa::Totales, SCMDGrabar, control, falla,
                                 forms::kTituloValidacion);
        return false;
    });
}

// Only the first row of each grid is read: a movement is a first row with an amount.
bool IEMFRMTransfValores::ExisteFilaNoVacia() {
    return forms::ConManejoError(host(), false, [&] {
        // Pairs each grid with its tab, whose table definition is needed to count the rows, and
        // with the column that holds its amount.
        const struct {
            ui::Grid& grilla;
            int subArea, columna;
        } grillas[] = {{SsprDCContabilidad, solapa::Contabilidad, coldccontab::Monto},
                       {SsprValoresIng, solapa::ValoresIng, colvalores::Total},
                       {SsprValoresEgr, solapa::ValoresEgr, colvalores::Total}};
        // The row count is tested first, so row 1 is read only where there is one. An amount that
        // cannot be parsed counts as zero and therefore as no movement. One grid that qualifies is
        // enough.
        for (const auto& g : grillas)
            if (documents::FilasDatos(*this, g.grilla, Tabla(g.subArea)) > 0 &&
                db::Currency::parse(g.grilla.value(1, g.columna)).value_or(db::Currency{}) > db::Currency{})
                return true;
        return false;
    });
}

// The header's fields in order, the direction's values total, then the net; an unexpected error is
// shown and refuses the save.
bool IEMFRMTransfValores::ValidarForm() {
    return forms::ConManejoError(host(), false, [&] {
        // Where this test on the save button fails, the save is refused before any field is
        // checked and without a message from here.
        if (!forms::EsControlActivo(*this, SCMDGrabar)) return false;
        const struct {
            int campo;
            ui::Control& control;
            const char* etiqueta;
        } campos[] = {{7, FintCaja, "Codigo de Caja"},
                      {10, FmskCodComp, "Código de Comprobante"},
                      {14, FmskFechaIngreso, "Fecha de Ingreso"},
                      {16, FdblCambio, "Cambio"},
                      {17, FtxtReferencia, "Referencia"},
                      {19, McboImprime, "Tipo de Impresión"}};
        // Stops at the first refusal, so the operator gets one message at a time, in the order of
        // the table.
        for (const auto& c : campos)
            if (!ValidarCampo(c.campo, c.control, c.etiqueta)) return false;
        // For the totals, which are corrected in the grids and not in their own boxes: the save
        // button is enabled and takes the focus. Enabling comes first because a disabled control
        // cannot take the focus. It returns false so that callers can return it directly.
        const auto volverAGrabar = [&] {
            SCMDGrabar.setEnabled(true);
            SCMDGrabar.setFocus();
            return false;
        };
        // Only the side that matches the code's direction is checked, because
        // AceptarCodComprobante disables the other values tab. Asking both for an amount would
        // refuse every transfer.
        if (LOC_Ingreso ? !ValidarCampo(23, FdblValoresIngTotal, "Total de Valores Ingresos")
                        : !ValidarCampo(25, FdblValoresEgrTotal, "Total de Valores Egresos"))
            return volverAGrabar();
        if (!ValidarCampo(35, FdblTotalNeto, "Total Neto")) return volverAGrabar();
        return true;
    });
}

// ---- the leave handlers and the lookups

void IEMFRMTransfValores::FintCaja_LostFocus() {
    documents::EncabezadoCaratula e = caratula(*this, s_);
    documents::SalirCajaCaratula(e);
}

// Uses the same bundle of boxes and callbacks as the leave handler, so a desk taken from the
// lookup and a typed one work on the same fields.
void IEMFRMTransfValores::ScmdAyuCaja_Click() {
    documents::EncabezadoCaratula e = caratula(*this, s_);
    documents::AyudaCajaCaratula(e);
}

// The bundle carries AceptarCodComprobante as its callback, and that is where the accounting
// document, the direction and the tabs of a code are settled.
void IEMFRMTransfValores::FmskCodComp_LostFocus() {
    documents::EncabezadoCaratula e = caratula(*this, s_);
    documents::SalirCodigoCaratula(e);
}

void IEMFRMTransfValores::ScmdAyuCodComp_Click() {
    documents::EncabezadoCaratula e = caratula(*this, s_);
    documents::AyudaCodigoCaratula(e);
}

// The accounting document (the operator's for the code, else the branch's, else the code's), the
// name, the print choice, the direction and the tabs, which start afresh and give back their locks.
// Without an accounting document the previous code comes back.
bool IEMFRMTransfValores::AceptarCodComprobante() {
    // Expects PR_Aux_CodComprobante to be open for this code already, as the check of field 10
    // leaves it: it is read below but not opened here.
    const std::string valor = FmskCodComp.unFmtText();
    // Kept now: the field's focus coming back with the error box takes the refused code as its own.
    const std::string anterior = LOC_CodCompAnterior;
    LOC_TipoComprobante = valor.substr(0, 2);
    LOC_CodComprobante = valor.size() > 2 ? valor.substr(2) : std::string();
    // Has to be emptied before the search, because tomar writes only while it is empty; a document
    // left from the previous code would otherwise win over all three sources.
    LOC_DocContable.clear();
    PR_Aux_OperadorCodComp.reset();
    PR_Aux_DocContable.reset();
    PR_Aux_CodComprobanteSuc.reset();
    // The first source with a non-empty value wins, so the order of the three calls is the order
    // of precedence. With a null operator value, a branch value of 7 is taken whatever the code's
    // own row says.
    const auto tomar = [&](const data::Recordset& rs, const char* columna) {
        const db::Value v = data::CampoSiHay(&rs, columna);
        if (LOC_DocContable.empty() && !v.isNull()) LOC_DocContable = v.toText();
    };
    AbrirOperadorCodComprobante(s_, LOC_Sucursal, LOC_GrupoOperador, LOC_CodigoOperador, LOC_TipoComprobante,
                                LOC_CodComprobante, PR_Aux_OperadorCodComp);
    tomar(PR_Aux_OperadorCodComp, "OCP_DOCCONTABLE");
    AbrirCodComprobanteSuc(s_, LOC_TipoComprobante, LOC_CodComprobante, LOC_Sucursal,
                           PR_Aux_CodComprobanteSuc);
    tomar(PR_Aux_CodComprobanteSuc, "CCO_DOCCONTABLE");
    tomar(PR_Aux_CodComprobante, "TCC_DOCCONTABLE");
    AbrirDocContable(s_, LOC_Sucursal, LOC_DocContable, PR_Aux_DocContable);
    // The test is on the row and not on the key, so a key that matches no document is refused too.
    // The tabs have not been touched yet at this point, and the lines already typed are still
    // there.
    if (!data::TieneFila(&PR_Aux_DocContable)) {
        documents::EncabezadoCaratula e = caratula(*this, s_);
        documents::RechazarDocContable(e, LOC_DocContable, anterior);
        return false;
    }
    // Only an accepted code gets here, so this becomes the one to go back to at the next refusal.
    LOC_CodCompAnterior = valor;
    LlenarCampo(13, &FtxtNombreCodComp);
    const std::uint8_t copias = ObtenerCopiasCodComprobante(s_, LOC_TipoComprobante, LOC_CodComprobante);
    // Counts of 0, 1 and 2 select the entry with that item data; a higher one, such as 3, falls
    // back to the entry with 0.
    McboImprime.setListIndex(McboImprime.findItemData(copias <= 2 ? copias : 0));
    // Set before the tabs because it decides which values tab opens, and read again by ValidarForm
    // to choose the total to check.
    LOC_Ingreso = LOC_CodComprobante != kEnvioValores;
    HabilitarSolapa(solapa::Contabilidad);
    if (LOC_Ingreso) {
        HabilitarSolapa(solapa::ValoresIng);
        DeshabilitarSolapa(solapa::ValoresEgr);
    } else {
        DeshabilitarSolapa(solapa::ValoresIng);
        HabilitarSolapa(solapa::ValoresEgr);
    }
    HabilitarSolapa(solapa::Totales);
    return true;
}

void IEMFRMTransfValores::FmskFechaIngreso_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        // The date is checked only if the leave is not cancelled. The exit button is handed over
        // as the control to consider, so that leaving the form does not depend on a valid date.
        if (!forms::CMCancelLostFocus(*this, FmskFechaIngreso, {&SCMDSalir}))
            ValidarCampo(14, FmskFechaIngreso, "Fecha de Ingreso");
        return true;
    });
}

void IEMFRMTransfValores::FtxtReferencia_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FtxtReferencia, {&SCMDSalir})) return true;
        // The tab of the active control is brought forward only after the reference passes; on a
        // refusal the display is left to RechazarCampo.
        if (ValidarCampo(17, FtxtReferencia, "Referencia"))
            forms::MostrarSolapaControlActivo(*this, StabSolapas, documents::SolapasDe(*this));
        return true;
    });
}

void IEMFRMTransfValores::McboImprime_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (!forms::CMCancelLostFocus(*this, McboImprime, {&SCMDSalir}))
            ValidarCampo(19, McboImprime, "Tipo de Impresión");
        return true;
    });
}

}  // namespace treasury::transfer
