// The posting of a new rejection and the deletion of a stored one, each one transaction on
// Graba_conexion. At "Grabar" the form fills the posting's record once (ArmarRechazoAGrabar) and hands
// it to the posting (posting/GrabarRechazo.h), which reads nothing of the form. The deletion marks the
// header deleted, removes the notes (refused when one has payments applied), the bank movements and the
// freight applications, puts the cheque back where it was, deletes the entry and audits "B". Any failure
// shows its box once and rolls everything back; the form keeps what it shows.
#include "business/journal/Asientos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/ImportesDocumento.h"
#include "documents/TotalesDocumento.h"
#include "documents/posting/GrabacionCaratula.h"
#include "documents/posting/PosicionesCaratula.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"
#include "treasury/rejection/posting/GrabarRechazo.h"

#include <exception>
#include <string>

namespace treasury::rejection {

namespace {

using db::Value;

// Dates go to the procedures as "dd/mm/yyyy".
constexpr const char* kFecha = "DD/MM/AAAA";
constexpr std::uint8_t kClaseMovRechazo = 17;
// The errors of the deletion.
constexpr std::int32_t kErrorNotaPagada = 52;
constexpr std::int32_t kOpcionValesFlete = 20;

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
std::string texto(const db::Value& v) {
    return v.toText();
}
// A text that goes as the parameter's empty value when blank.
Value oNulo(const std::string& t) {
    return recortado(t).empty() ? Value() : Value(t);
}
db::DateTime fecha(const std::string& t) {
    const auto d = db::DateTime::parse(t);
    return d ? d->dateOnly() : db::DateTime();
}
bool fijado(const ui::Edit& caja) {
    const std::string t = recortado(caja.value());
    return !t.empty() && t != "0";
}
int entero(const db::Value& v) {
    return v.isNull() ? -1 : v.toInt32();
}

}  // namespace

// ---- the form's state the record reads

bool IEMFRMRechazosCheques::Ing() const {
    return CuentaFijada(LadoIngreso) && !recortado(LadoIngreso.codNota.text()).empty();
}
bool IEMFRMRechazosCheques::Sal() const {
    return CuentaFijada(LadoSalida) && !recortado(LadoSalida.codNota.text()).empty();
}
bool IEMFRMRechazosCheques::Boleta() const {
    return !recortado(FtxtBoletaCtaBan.text()).empty();
}

// ---- the save

bool IEMFRMRechazosCheques::GrabarForm() {
    EstadoTransaccion = data::kGrabacionSinComenzar;
    if (Action == 3) {
        if (host().msgBox("Está a punto de Eliminar el siguiente Rechazo.\r\nRechazo= " +
                              recortado(FintBanco.value()) + " - " + FtxtCheque.text(),
                          ui::msg::OKCancel, "Eliminar Rechazo") != ui::MsgResult::OK)
            return false;
    } else if (Action != 1) {
        return false;
    } else if (!documents::VerificarImporteCaja(host(), FdblComision, "Comisión",
                                                documents::SignoImporte::NoNegativo)) {
        return false;
    }
    const std::int16_t sucursal = GI_Cla_CAR_SUCURSAL;
    const std::int32_t caratula = GL_Cla_CAR_CARATULA;
    bool grabado = false;
    try {
        if (Action == 1) {
            NumeroCaratula = NumeroAsiento = 0;
            TablaMaestro = "IECARATULAS";
            RechazoAGrabar r = ArmarRechazoAGrabar();
            r.numerados = [this](const documents::NumerosCaratula& n) {
                NumeroCaratula = n.caratula;
                NumeroAsiento = n.asiento;
                GI_Cla_CAR_SUCURSAL = SucursalComprobante;
                GL_Cla_CAR_CARATULA = n.caratula;
            };
            grabado = GrabarRechazo(s_, r, EstadoTransaccion);
        } else {
            grabado = documents::GrabarCaratulaEnTransaccion(
                s_, [this] { return Borrar(); }, EstadoTransaccion, kPasoGrabarForm);
        }
    } catch (const documents::FallaPasoCaratula& f) {
        try {
            std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            forms::MostrarError(host(), e);
        }
    } catch (const std::exception& e) {
        // The record could not be read (a lookup failed before the transaction): nothing was written.
        forms::MostrarError(host(), e);
    }
    EstadoTransaccion = data::kGrabacionSinComenzar;
    // A posting that did not go through took no number: the form stays as the user left it.
    if (!grabado && Action == 1) {
        NumeroCaratula = NumeroAsiento = 0;
        GI_Cla_CAR_SUCURSAL = sucursal;
        GL_Cla_CAR_CARATULA = caratula;
    }
    return grabado;
}

// The record of the posting, read once from the boxes, the value's document and the lookups the form
// holds.
RechazoAGrabar IEMFRMRechazosCheques::ArmarRechazoAGrabar() {
    RechazoAGrabar r;
    r.sucursal = SucursalComprobante;
    const auto valorCaja = [&](ui::Control& control, const char* formato = "") {
        return oNulo(forms::CMObtieneValorControl(*this, control, false, false, formato));
    };
    const auto codigo = [&](const char* columna) {
        return data::CampoSiHay(&PR_Aux_CodComprobante, columna);
    };
    const auto doc = [&](const char* columna) { return data::CampoSiHay(&PR_Aux_Documento, columna); };
    const auto fechaDoc = [&](const char* columna) {
        const db::Value v = doc(columna);
        return v.isNull() ? std::string() : v.toDate().ddmmyyyy();
    };

    r.uen = FintUenRechazo.value();
    r.uenNumero = NumeroCaja(FintUenRechazo);
    r.fechaIngreso = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    r.textoReferencia = TextoReferencia();
    r.referencia = FtxtReferencia.text();
    r.nombreCuentaIngreso = LadoIngreso.nombreCuenta.text();
    r.total = documents::MontoCaja(FdblValoresTotal);
    r.totalPesos = documents::MontoCaja(FdblTotalPesos);
    r.comision = documents::MontoCaja(FdblComision);
    r.docContable = texto(data::CampoSiHay(&PR_Aux_DocContable, "CTD_DOCCONTABLE"));

    ValorRechazo& v = r.valor;
    v.clase = ClaseValor();
    v.banco = FintBanco.value();
    v.bancoNumero = NumeroCaja(FintBanco);
    v.cheque = FtxtCheque.text();
    v.fechaEmision = fechaDoc("DOC_FECHAEMISION");
    v.fechaVencimiento = fechaDoc("DOC_FECHAVENC");
    v.claseDoc = doc("DOC_CLASEDOC");
    v.origenDoc = doc("DOC_ORIGENDOC");
    v.codigoMoneda = doc("DOC_CODIGOMONEDA");
    v.origen = entero(v.origenDoc);
    v.estado = entero(doc("DOC_ESTADODOC"));
    v.moneda = ctacte::numeroTexto(FintMoneda.value());
    v.monedaTexto = FintMoneda.value();
    v.totalMoneda = FdblTotalMoneda.value();
    v.cambioTexto = FdblCambio.value();
    v.totalPesosTexto = FdblTotalPesos.value();
    v.cambio = documents::MontoCaja(FdblCambio);

    if (Ing()) r.notaIngreso = ArmarNota(LadoIngreso, true);
    if (Sal()) r.notaSalida = ArmarNota(LadoSalida, false);

    CuentaBancariaRechazo& b = r.cuentaBancaria;
    b.cuentaContable = data::CampoSiHay(&PR_Aux_BancoCuenta, "BCT_CUENTAFISICA");
    b.banco = FintBancoCtaBan.value();
    b.ctaCte = FtxtCtaCteCtaBan.text();
    b.vencimiento = forms::CMObtieneValorControl(*this, FmskVenCtaBan, false, false, kFecha);
    b.boleta = Boleta();

    r.auditoria = ArmarAuditoria();

    // The header: the value's class and entity by where the value had gone (the bank it was deposited
    // in, or the account it was delivered to), the rejection's total in pesos.
    documents::CabeceraCaratula& c = r.cabecera;
    auto& h = c.caratula;
    const int estado = v.estado;
    const bool salidaACuenta = estado == kEstadoDocSalida && fijado(LadoSalida.uenCuenta);
    documents::PosicionesOperadorCodigo(s_, &PR_Aux_Operador, &PR_Aux_CodComprobante, h);
    h[3] = valorCaja(FmskFechaIngreso, kFecha);
    h[6] = codigo("TCC_TIPOENTIDAD");
    h[11] = valorCaja(FintCaja);
    h[12] = valorCaja(FmskFechaCaja, kFecha);
    h[15] = data::CampoSiHay(&PR_Aux_DocContable, "CTD_DOCCONTABLE");
    h[17] = data::CampoSiHay(&PR_Aux_DocContable, "CTD_SUBDIARIO");
    if (estado == kEstadoDocDepositado) {
        h[19] = valorCaja(FintBancoCtaBan);
        h[20] = oNulo(FtxtBancoCtaBan.text());
        // The header's current-account code is a number: a bank account such as "4417/21" cannot be
        // kept there (the value line and the bank movements keep it).
        const auto cuenta = ctacte::numeroTexto(FtxtCtaCteCtaBan.text());
        if (cuenta) h[29] = Value(static_cast<std::int32_t>(*cuenta));
    } else if (estado == kEstadoDocSalida) {
        if (salidaACuenta) {
            h[19] = Value(
                documents::ConCeros(NumeroCaja(LadoSalida.uenCuenta), 5) +
                documents::ConCeros(ctacte::numeroTexto(LadoSalida.codigoCuenta.value()).value_or(0), 10));
            const db::Value ctacte = codigo("TCC_CODIGOCTACTE");
            h[29] = ctacte.isNull() ? Value("3") : ctacte;
            if (LadoSalida.agrupacion.listIndex() >= 0)
                h[25] = Value(forms::ObtenerItemDataCombo(LadoSalida.agrupacion));
        }
        h[20] = oNulo(LadoSalida.nombreCuenta.text());
    }
    h[22] = h[23] = Value("0");
    h[26] = data::CampoSiHay(&s_.GLO_EmpresaIE, "EMP_APROPIACIONIVA");
    h[27] = oNulo(FtxtReferencia.text());
    c.observaciones = TextoObservaciones;
    h[31] = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS");
    h[32] = Value(std::int16_t{1});
    h[33] = h[34] = h[35] = Value(r.total.toString());
    h[36] = h[39] = Value("1");
    h[40] = h[41] = Value("0");

    // The journal entry's header; the posting puts its number and the carátula's.
    business::CabeceraAsiento& a = r.asiento;
    a.ASE_FECHA = fecha(r.fechaIngreso);
    a.ASE_SUCURSAL = SucursalComprobante;
    a.ASE_NROIMPUTACION = 1;
    a.ASE_TIPOENTIDAD = static_cast<std::int16_t>(codigo("TCC_TIPOENTIDAD").toInt32Or(0));
    if (estado == kEstadoDocDepositado)
        a.ASE_CODIGOENTIDAD = recortado(FintBancoCtaBan.value());
    else if (estado == kEstadoDocSalida && fijado(LadoSalida.uenCuenta))
        a.ASE_CODIGOENTIDAD =
            documents::ConCeros(NumeroCaja(LadoSalida.uenCuenta), 2) +
            documents::ConCeros(ctacte::numeroTexto(LadoSalida.codigoCuenta.value()).value_or(0), 6);
    a.ASE_TIPOCONCTACTE = texto(codigo("TCC_TIPO"));
    a.ASE_CONCEPTOCTACTE = texto(codigo("TCC_CODIGO"));
    a.ASE_DOCCONTABLE = r.docContable;
    a.ASE_REFERENCIA = r.textoReferencia;
    a.ASE_TIPOASIENTO = 1;
    a.ASE_FECHACARGA = s_.GLO_FechaResto;
    a.ASE_CLASEMOV = kClaseMovRechazo;
    return r;
}

// One side's note as its boxes hold it.
NotaRechazo IEMFRMRechazosCheques::ArmarNota(Lado& l, bool ingreso) {
    NotaRechazo n;
    n.ingreso = ingreso;
    const db::Value cc = data::CampoSiHay(&l.codigo, "TCC_CODIGOCTACTE");
    n.codigoCtaCte = cc.isNull() || texto(cc).empty() ? (ingreso ? 1 : 3) : cc.toInt32();
    n.agrupacion = l.agrupacion.listIndex() >= 0 ? forms::ObtenerItemDataCombo(l.agrupacion) : 0;
    n.uenCuenta = recortado(l.uenCuenta.value());
    n.cuenta = recortado(l.codigoCuenta.value());
    n.uenCuentaNumero = NumeroCaja(l.uenCuenta);
    n.moneda = NumeroCaja(l.codigoMoneda);
    n.enMoneda = recortado(l.importe.value());
    n.cambio = recortado(l.cambio.value());
    n.vencimiento = forms::CMObtieneValorControl(*this, l.vencimiento, false, false, kFecha);
    n.detalle = l.detalle.text();
    return n;
}

AuditoriaRechazo IEMFRMRechazosCheques::ArmarAuditoria() {
    AuditoriaRechazo a;
    if (data::TieneFila(&PR_Aux_CodComprobante)) {
        a.tipo = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_TIPO");
        a.codigo = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_CODIGO");
    }
    const std::uint8_t clase = ClaseValor();
    a.documento = clase == 11 || clase == 12 ? "Rechazo de Cupon" : "Rechazo de Cheque";
    return a;
}

void IEMFRMRechazosCheques::Auditoria(const std::string& operacion) {
    treasury::rejection::Auditoria(s_, operacion, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, ArmarAuditoria());
}

// ---- the deletion

bool IEMFRMRechazosCheques::Borrar() {
    BorrarMaestro();
    BajaCtaCte();
    RevertirRechazo();
    const db::Value sucursal = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_SUCURSAL");
    const db::Value asiento = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_ASIENTOINGRESO");
    // A rejection of a branch without entries has none to delete.
    if (asiento.toInt32Or(0) != 0 &&
        !business::LAPL_NORAX(s_, treasury::ParametrosContablesSesion(s_))
             .BajaLogicaAsiento(static_cast<std::int16_t>(sucursal.toInt32Or(0)), asiento.toInt32()))
        throw config::ErrorEjecucion(business::kErrorAsiento,
                                     "No se pudo eliminar el asiento " + asiento.toText() + " del rechazo.");
    Auditoria("B");
    return true;
}

void IEMFRMRechazosCheques::BorrarMaestro() {
    documents::BajaLogicaCaratula(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
}

// The notes go only while nobody paid them; the bank movements of a value that had come back from the
// bank or of the company's own cheque; the freight applications where they are kept.
void IEMFRMRechazosCheques::BajaCtaCte() {
    const db::Value sucursal = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_SUCURSAL");
    const db::Value caratula = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_CARATULA");
    for (const Lado* l : {&LadoIngreso, &LadoSalida}) {
        if (!fijado(l->uenCuenta) || recortado(l->codNota.text()).empty()) continue;
        const db::Value pagadas = data::ConexionGrabacion(s_).scalar(
            "SELECT COUNT(*) FROM IECTASCTES WHERE DEU_SUCURSAL = ? AND DEU_CARATULA = ? AND DEU_CODIGOUEN = "
            "? "
            "AND DEU_CODIGOMAE = ? AND DEU_IMPORTEPAGADO <> 0",
            {sucursal, caratula, Value(NumeroCaja(l->uenCuenta)),
             Value(static_cast<std::int32_t>(ctacte::numeroTexto(l->codigoCuenta.value()).value_or(0)))});
        if (pagadas.toInt32Or(0) > 0)
            throw config::ErrorEjecucion(kErrorNotaPagada,
                                         "El Débito/Crédito del Rechazo tiene pagos aplicados");
        documents::BajaPorCaratula(s_, "Baja_CtaCte_X_Caratula",
                                   static_cast<std::int16_t>(sucursal.toInt32Or(0)), caratula.toInt32Or(0));
    }
    const db::Value o = data::CampoSiHay(&PR_Aux_Documento, "DOC_ORIGENDOC");
    const int origen = o.isNull() ? -1 : o.toInt32();
    if ((origen == kOrigenDocTerceros && Boleta()) || origen == kOrigenDocPropio)
        documents::BajaPorCaratula(s_, "Baja_CtaCteBancaria_X_Caratula", GI_Cla_CAR_SUCURSAL,
                                   GL_Cla_CAR_CARATULA);
    if (os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, kOpcionValesFlete)) == "1")
        documents::BajaPorCaratula(s_, "Baja_IectasctesFLCaratula", GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
}

// Back to deposited when the value had come back from a deposit, else to delivered.
void IEMFRMRechazosCheques::RevertirRechazo() {
    const db::Value o = data::CampoSiHay(&PR_Aux_Documento, "DOC_ORIGENDOC");
    const auto positivo = [&](const char* columna) {
        return data::CampoSiHay(&PR_Aux_Documento, columna).toInt32Or(0) > 0;
    };
    const bool depositado = !o.isNull() && o.toInt32() == kOrigenDocTerceros &&
                            positivo("DOC_DEP_SUCURSAL") && positivo("DOC_DEP_CARATULA");
    data::LlamadaListado q(
        s_, data::LlamadaProcedimiento("Revierte_Rechazo_Cheque", 7, data::EstiloLlamada::Espaciado));
    q.poner(1, Value(std::to_string(ClaseValor())));
    q.poner(2, oNulo(FintBanco.value()));
    q.poner(3, oNulo(FtxtCheque.text()));
    q.poner(4, Value::byte(depositado ? kEstadoDocDepositado : kEstadoDocSalida));
    q.poner(5, Value(s_.GLO_CodigoUEN));
    q.poner(6, Value(GI_Cla_CAR_SUCURSAL));
    q.poner(7, Value(GL_Cla_CAR_CARATULA));
    q.ejecutar();
}

}  // namespace treasury::rejection
