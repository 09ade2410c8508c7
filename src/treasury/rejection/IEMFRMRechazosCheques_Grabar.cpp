// The posting of a new rejection and the deletion of a stored one, each one transaction on
// Graba_conexion. The posting takes the carátula and entry numbers, writes the header, the lines of the
// sides that apply (a note to the account or the accounting line; the bank line and the commission), the
// value line with the cheque's new state, the journal entry and the audit row. The deletion marks the
// header deleted, removes the notes (refused when one has payments applied), the bank movements and the
// freight applications, puts the cheque back where it was, deletes the entry and audits "B". Any failure
// shows its box once and rolls everything back; the form keeps what it shows.
#include "business/journal/Asientos.h"
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/ImportesDocumento.h"
#include "documents/TotalesDocumento.h"
#include "documents/posting/GrabacionCaratula.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/MovimientoBancarioCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/RegistroImputacion.h"
#include "treasury/library/ResolucionCuentas.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"

#include <exception>
#include <string>

namespace treasury::rejection {

namespace {

using db::Value;
using treasury::campoimp::Afectacion;

constexpr const char* kBase = "BASE_DE_DATOS";
// Dates go to the procedures as "dd/mm/yyyy".
constexpr const char* kFecha = "DD/MM/AAAA";
constexpr const char* kPasoGrabarForm = "IEMFRMRechazosCheques_GrabarForm";
constexpr std::int16_t kEntidadCuenta = 1;
constexpr std::int32_t kGrupoDCCtaCte = 100000, kGrupoDCContable = 200000;
constexpr std::uint8_t kClaseMovRechazo = 17;
// The errors of the posting and the deletion.
constexpr std::int32_t kErrorSinCuenta = 12, kErrorNotaPagada = 52;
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

// One D/C accounting line of the carátula (the accounting lines and the bank lines): positions 4 to 38
// of its imputation line that differ between them.
struct LineaDC {
    std::int32_t grupo = 0;
    std::string fecha, cuenta, afectacion;
    db::Currency pesos;
    Value banTipo, banConcepto, banClave, banDivis, banDetalle, banFechaMov, banFechaVen;
};

LineaDC lineaDC(std::int32_t grupo, const std::string& fecha, const std::string& cuenta,
                const std::string& afectacion, db::Currency pesos) {
    LineaDC l;
    l.grupo = grupo;
    l.fecha = fecha;
    l.cuenta = cuenta;
    l.afectacion = afectacion;
    l.pesos = pesos;
    return l;
}

void grabarLineaDC(data::Session& s, const Value& uen, std::int32_t caratula, const LineaDC& l) {
    namespace c = treasury::campoimp;
    treasury::RegistroImputacion r(s);
    r.clave(uen, Value(std::to_string(caratula)));
    r.poner(c::GrupoLinea, Value(l.grupo));
    r.poner(c::TipoEntidad, treasury::ParametroIE(s, "PAR_ENT_CONTABILIDAD"));
    r.poner(c::CodigoEntidad, Value("0"));
    r.poner(c::CodigoCtaCte, Value(std::int32_t{1}));
    r.poner(c::TipoConCtaCte, Value("CB"));
    r.poner(c::ConceptoCtaCte, Value("CB"));
    r.poner(c::FechaMovimiento, Value(l.fecha));
    r.directo(c::ClaveMovimiento, l.cuenta);
    r.poner(c::DivisMovimiento, Value("00001"));
    r.poner(Afectacion, Value(l.afectacion));
    r.poner(c::Agrupacion, Value("0"));
    r.poner(c::Auxiliar, Value("0"));
    r.poner(c::Moneda, treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS"));
    r.poner(c::Cambio, Value("1"));
    for (int campo : {c::BrutoMoneda, c::BrutoLocal, c::NetoMoneda, c::NetoLocal})
        r.poner(campo, Value(l.pesos.toString()));
    r.poner(c::BanTipoConCtaCte, l.banTipo);
    r.poner(c::BanConceptoCtaCte, l.banConcepto);
    r.poner(c::BanClaveMovimiento, l.banClave);
    r.poner(c::BanDivisMovimiento, l.banDivis);
    r.poner(c::BanDetalle, l.banDetalle);
    r.poner(c::BanFechaMovimiento, l.banFechaMov);
    r.poner(c::BanFechaVencimiento, l.banFechaVen);
    r.poner(c::UenInstalacion, Value(s.GLO_CodigoUEN));
    r.ejecutarSinCopia();
}

std::int32_t numeradorSucursal(data::Session& s, std::int16_t sucursal, const char* numerador,
                               const char* tarea) {
    return data::IEObtenerNumerador(s, *s.Graba_conexion, kBase, "IESUCURSALESNUM", numerador,
                                    {{"SUN_CODIGO", Value(sucursal)}, {"SUN_NUMERADOR", Value(numerador)}},
                                    tarea, "SUN_VALOR", "SUN_TOPE");
}

// A call by carátula (branch, carátula, the installation's UEN).
}  // namespace

// ---- the form's state the writers read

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
    LineaBancaria = 0;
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
        grabado = documents::GrabarCaratulaEnTransaccion(
            s_, [this] { return Action == 1 ? Grabar() : Borrar(); }, EstadoTransaccion, kPasoGrabarForm);
    } catch (const documents::FallaPasoCaratula& f) {
        try {
            std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            forms::MostrarError(host(), e);
        }
    }
    EstadoTransaccion = data::kGrabacionSinComenzar;
    // A posting that did not go through took no number: the form stays as the user left it.
    if (!grabado && Action == 1) {
        NumeroCaratula = NumeroAsiento = 0;
        GI_Cla_CAR_SUCURSAL = sucursal;
        GL_Cla_CAR_CARATULA = caratula;
        RenglonesAsiento.clear();
        CantidadRenglones = 0;
    }
    return grabado;
}

bool IEMFRMRechazosCheques::Grabar() {
    NumeroCaratula = NumeroAsiento = 0;
    TablaMaestro = "IECARATULAS";
    documents::NumerosCaratula n;
    if (!documents::TomarNumerosCaratula(s_, SucursalComprobante, nullptr, nullptr, n)) return false;
    NumeroCaratula = n.caratula;
    NumeroAsiento = n.asiento;
    GI_Cla_CAR_SUCURSAL = SucursalComprobante;
    GL_Cla_CAR_CARATULA = NumeroCaratula;
    GrabarMaestro();
    LineaDCContable = LineaDCCtaCte = CantidadRenglones = 0;
    RenglonesAsiento.clear();
    CargarCabeceraAsiento();
    const db::Value o = data::CampoSiHay(&PR_Aux_Documento, "DOC_ORIGENDOC");
    const db::Value e = data::CampoSiHay(&PR_Aux_Documento, "DOC_ESTADODOC");
    const int origen = o.isNull() ? -1 : o.toInt32(), estado = e.isNull() ? -1 : e.toInt32();
    if (origen == kOrigenDocTerceros) {
        if (Ing()) {
            if (!GrabarDCCtaCte("I")) return false;
        } else {
            GrabarDeudoresRechazados();
        }
    } else if (origen == kOrigenDocPropio) {
        GrabarDCBancario();
        GrabarComisionContable();
    }
    if (estado == kEstadoDocDepositado) {
        GrabarDCBancario();
        GrabarComisionBancaria();
    } else if (estado == kEstadoDocSalida) {
        if (Sal()) {
            if (!GrabarDCCtaCte("E")) return false;
        } else {
            GrabarAcreedoresRechazados();
        }
    }
    GrabarValor();
    GrabarAsiento();
    Auditoria("A");
    return true;
}

// The header: the value's class and entity by where the value had gone (the bank it was deposited in,
// or the account it was delivered to), the rejection's total in pesos.
void IEMFRMRechazosCheques::GrabarMaestro() {
    documents::CabeceraCaratula c;
    auto& v = c.caratula;
    const auto valor = [&](ui::Control& control, const char* formato = "") {
        return oNulo(forms::CMObtieneValorControl(*this, control, false, false, formato));
    };
    const auto codigo = [&](const char* columna) {
        return data::CampoSiHay(&PR_Aux_CodComprobante, columna);
    };
    const db::Value e = data::CampoSiHay(&PR_Aux_Documento, "DOC_ESTADODOC");
    const int estado = e.isNull() ? -1 : e.toInt32();
    const bool salidaACuenta = estado == kEstadoDocSalida && fijado(LadoSalida.uenCuenta);
    v[3] = valor(FmskFechaIngreso, kFecha);
    v[4] = data::CampoSiHay(&PR_Aux_Operador, "OPE_GRUPO");
    v[5] = data::CampoSiHay(&PR_Aux_Operador, "OPE_CODIGO");
    v[6] = codigo("TCC_TIPOENTIDAD");
    v[7] = codigo("TCC_CLASEMOV");
    v[8] = codigo("TCC_CCA_IMPUTACIONUNICA");
    v[9] = codigo("TCC_TIPO");
    v[10] = codigo("TCC_CODIGO");
    v[11] = valor(FintCaja);
    v[12] = valor(FmskFechaCaja, kFecha);
    v[13] = Value(s_.GLO_NombrePC);
    v[14] = Value(treasury::FechaVaciaLst(s_));
    v[15] = data::CampoSiHay(&PR_Aux_DocContable, "CTD_DOCCONTABLE");
    v[17] = data::CampoSiHay(&PR_Aux_DocContable, "CTD_SUBDIARIO");
    if (estado == kEstadoDocDepositado) {
        v[19] = valor(FintBancoCtaBan);
        v[20] = oNulo(FtxtBancoCtaBan.text());
        // The header's current-account code is a number: a bank account such as "4417/21" cannot be
        // kept there (the value line and the bank movements keep it).
        const auto cuenta = ctacte::numeroTexto(FtxtCtaCteCtaBan.text());
        if (cuenta) v[29] = Value(static_cast<std::int32_t>(*cuenta));
    } else if (estado == kEstadoDocSalida) {
        if (salidaACuenta) {
            v[19] = Value(
                documents::ConCeros(NumeroCaja(LadoSalida.uenCuenta), 5) +
                documents::ConCeros(ctacte::numeroTexto(LadoSalida.codigoCuenta.value()).value_or(0), 10));
            const db::Value ctacte = codigo("TCC_CODIGOCTACTE");
            v[29] = ctacte.isNull() ? Value("3") : ctacte;
            if (LadoSalida.agrupacion.listIndex() >= 0)
                v[25] = Value(forms::ObtenerItemDataCombo(LadoSalida.agrupacion));
        }
        v[20] = oNulo(LadoSalida.nombreCuenta.text());
    }
    v[22] = v[23] = Value("0");
    v[26] = data::CampoSiHay(&s_.GLO_EmpresaIE, "EMP_APROPIACIONIVA");
    v[27] = oNulo(FtxtReferencia.text());
    c.observaciones = TextoObservaciones;
    v[31] = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS");
    v[32] = Value(std::int16_t{1});
    v[33] = v[34] = v[35] = Value(documents::MontoCaja(FdblValoresTotal).toString());
    v[36] = v[39] = Value("1");
    v[40] = v[41] = Value("0");
    documents::NumerosCaratula n;
    n.caratula = NumeroCaratula;
    n.asiento = NumeroAsiento;
    documents::AltaCaratula(s_, c, SucursalComprobante, n);
}

void IEMFRMRechazosCheques::CargarCabeceraAsiento() {
    s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
    business::CabeceraAsiento& h = CabeceraAsientoRechazo;
    h = business::CabeceraAsiento{};
    const auto codigo = [&](const char* columna) {
        return texto(data::CampoSiHay(&PR_Aux_CodComprobante, columna));
    };
    const db::Value e = data::CampoSiHay(&PR_Aux_Documento, "DOC_ESTADODOC");
    const int estado = e.isNull() ? -1 : e.toInt32();
    h.ASE_NUMEROASIENTOINT = NumeroAsiento;
    h.ASE_FECHA = fecha(forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha));
    h.ASE_SUCURSAL = SucursalComprobante;
    h.ASE_CARATULA = NumeroCaratula;
    h.ASE_NROIMPUTACION = 1;
    h.ASE_TIPOENTIDAD =
        static_cast<std::int16_t>(data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_TIPOENTIDAD").toInt32Or(0));
    if (estado == kEstadoDocDepositado)
        h.ASE_CODIGOENTIDAD = recortado(FintBancoCtaBan.value());
    else if (estado == kEstadoDocSalida && fijado(LadoSalida.uenCuenta))
        h.ASE_CODIGOENTIDAD =
            documents::ConCeros(NumeroCaja(LadoSalida.uenCuenta), 2) +
            documents::ConCeros(ctacte::numeroTexto(LadoSalida.codigoCuenta.value()).value_or(0), 6);
    h.ASE_TIPOCONCTACTE = codigo("TCC_TIPO");
    h.ASE_CONCEPTOCTACTE = codigo("TCC_CODIGO");
    h.ASE_DOCCONTABLE = texto(data::CampoSiHay(&PR_Aux_DocContable, "CTD_DOCCONTABLE"));
    h.ASE_REFERENCIA = TextoReferencia();
    h.ASE_TIPOASIENTO = 1;
    h.ASE_FECHACARGA = s_.GLO_FechaResto;
    h.ASE_CLASEMOV = kClaseMovRechazo;
}

// A journal line in pesos, or in dollars by the cheque's currency and rate when the entries of the
// branch carry dollars.
void IEMFRMRechazosCheques::AgregarRenglon(const char* columna, const char* clave, const std::string& cuenta,
                                           db::Currency pesos, const std::string& banConcepto,
                                           const std::string& banDetalle, const std::string& fechaMovimiento,
                                           const std::string& fechaVencimiento) {
    business::RenglonAsiento r;
    r.ASD_COLUMNA = columna;
    r.ASD_CLAVELOGICAMODELO = clave;
    r.ASD_CUENTAFISICA = cuenta;
    r.ASD_TOTAL = pesos;
    r.ASD_SUCURSAL = NumeroCaja(FintUenRechazo);
    r.ASD_CARATULA = NumeroCaratula;
    r.ASD_NROIMPUTACION = 1;
    r.ASD_NROLINEA = 1;
    if (!banConcepto.empty()) r.ASD_BAN_TIPOCONCTACTE = "MB";
    r.ASD_BAN_CONCEPTOCTACTE = banConcepto;
    r.ASD_BAN_DETALLE = banDetalle;
    r.ASD_BAN_FECHAMOVIMIENTO = fecha(fechaMovimiento);
    r.ASD_BAN_FECHAVENCIMIENTO = fecha(fechaVencimiento);
    if (s_.GLO_MonedaAsientos == "2") {
        r.ASD_CODIGOMONEDA = treasury::ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16();
        const auto moneda = ctacte::numeroTexto(FintMoneda.value());
        const db::Currency cambio = documents::MontoCaja(FdblCambio);
        treasury::CalcularImporteEnDolares(
            s_,
            moneda ? static_cast<std::int16_t>(*moneda)
                   : treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16(),
            cambio > db::Currency{} ? cambio : db::Currency::fromUnits(db::Currency::kScale), pesos,
            CabeceraAsientoRechazo.ASE_FECHA, r.ASD_CAMBIOMONEDA, r.ASD_TOTALMONEDA);
    } else {
        r.ASD_CODIGOMONEDA = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
        r.ASD_TOTALMONEDA = pesos;
        r.ASD_CAMBIOMONEDA = db::Currency::fromUnits(db::Currency::kScale);
    }
    RenglonesAsiento.push_back(std::move(r));
    CantidadRenglones = static_cast<std::int32_t>(RenglonesAsiento.size());
}

// ---- the accounting lines: the rejected cheques' debtor and creditor, the commission

void IEMFRMRechazosCheques::GrabarDeudoresRechazados() {
    GrabarLineaCheques("D", "DEUDORES_CHEQUES_RECHAZADOS", "RZDEU", "DEUDORES_CHEQUES_RECHAZADOS");
}

void IEMFRMRechazosCheques::GrabarAcreedoresRechazados() {
    GrabarLineaCheques("H", "ACREEDORES_CHEQUES_RECHAZADOS", "RZACR", "ACREED_CHEQUES_RECHAZADOS");
}

// The rejection's total on the rejected cheques' account of the branch's pesos (`claveCuenta`), under
// the model's `claveModelo`, with the cheque as its bank key.
void IEMFRMRechazosCheques::GrabarLineaCheques(const char* afectacion, const char* claveCuenta,
                                               const char* concepto, const char* claveModelo) {
    const std::string fechaIngreso =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const std::string cuenta = treasury::ObtenerCuentaMoneda(
        s_, SucursalComprobante, treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16(), claveCuenta);
    const db::Currency total = documents::MontoCaja(FdblValoresTotal);
    LineaDC l = lineaDC(kGrupoDCContable + ++LineaDCContable, fechaIngreso, cuenta, afectacion, total);
    l.banTipo = Value("RZ");
    l.banConcepto = Value(concepto);
    l.banClave = Value(documents::ConCeros(NumeroCaja(FintBanco), 5) + FtxtCheque.text());
    l.banDivis = Value("0");
    l.banDetalle = oNulo(FtxtReferencia.text());
    l.banFechaMov = l.banFechaVen = Value(fechaIngreso);
    grabarLineaDC(s_, oNulo(FintUenRechazo.value()), NumeroCaratula, l);
    AgregarRenglon(afectacion, claveModelo, cuenta, total, "", "", fechaIngreso, fechaIngreso);
}

void IEMFRMRechazosCheques::GrabarComisionContable() {
    const db::Currency comision = documents::MontoCaja(FdblComision);
    if (comision <= db::Currency{}) return;
    const std::string fechaIngreso =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const std::string vacia = treasury::FechaVaciaLst(s_);
    const std::string cuenta = treasury::ObtenerCuentaClaveDocContable(
        s_, SucursalComprobante, texto(data::CampoSiHay(&PR_Aux_DocContable, "CTD_DOCCONTABLE")), "COMISION",
        "D");
    LineaDC l = lineaDC(kGrupoDCContable + ++LineaDCContable, fechaIngreso, cuenta, "D", comision);
    l.banFechaMov = l.banFechaVen = Value(vacia);
    grabarLineaDC(s_, oNulo(FintUenRechazo.value()), NumeroCaratula, l);
    AgregarRenglon("D", "COMISION", "", comision, "", "", vacia, vacia);
}

// ---- the bank lines: the value back out of the bank account, and the bank's commission

void IEMFRMRechazosCheques::GrabarDCBancario() {
    GrabarLineaBancaria(false);
}

void IEMFRMRechazosCheques::GrabarComisionBancaria() {
    if (documents::MontoCaja(FdblComision) <= db::Currency{}) return;
    GrabarLineaBancaria(true);
}

void IEMFRMRechazosCheques::GrabarLineaBancaria(bool comision) {
    const db::Value cuentaBanco = data::CampoSiHay(&PR_Aux_BancoCuenta, "BCT_CUENTAFISICA");
    if (cuentaBanco.isNull())
        throw config::ErrorEjecucion(kErrorSinCuenta,
                                     "La cuenta bancaria " + recortado(FintBancoCtaBan.value()) + " - " +
                                         recortado(FtxtCtaCteCtaBan.text()) + " no tiene cuenta contable.");
    const std::string cuenta = cuentaBanco.toText();
    const std::string fechaIngreso =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const std::string vencimiento = forms::CMObtieneValorControl(*this, FmskVenCtaBan, false, false, kFecha);
    const bool haber = comision || Boleta();
    const std::string concepto = comision ? "RZCOM" : Boleta() ? "RZCCR" : "RZCDB";
    const std::string lado = haber ? "H" : "D";
    const db::Currency pesos = documents::MontoCaja(comision ? FdblComision : FdblTotalPesos);
    const std::string referencia = TextoReferencia();
    LineaDC l = lineaDC(kGrupoDCContable + ++LineaDCContable, fechaIngreso, cuenta, lado, pesos);
    l.banTipo = Value("MB");
    l.banConcepto = Value(concepto);
    l.banDetalle = Value(referencia);
    l.banFechaMov = oNulo(fechaIngreso);
    l.banFechaVen = oNulo(vencimiento);
    grabarLineaDC(s_, oNulo(FintUenRechazo.value()), NumeroCaratula, l);
    const std::string detalle = comision ? recortado(FintBanco.value()) + "-" + FtxtCheque.text() + "-" +
                                               recortado(LadoIngreso.nombreCuenta.text())
                                         : referencia;
    AgregarRenglon(lado.c_str(), "BANCO", cuenta, pesos, concepto, detalle, fechaIngreso, vencimiento);

    const std::string uen = recortado(FintUenRechazo.value());
    const std::int32_t numero = numeradorSucursal(s_, SucursalComprobante, "NUMERADOR_DEBCRE_BANCARIOS",
                                                  "Numeración de un Debito/Credito Bancario");
    const std::string clave = (numero >= 1 ? documents::ConCeros(numero, 10) + "-" : std::string()) +
                              "C:" + uen + "-" + std::to_string(NumeroCaratula) + "-" +
                              std::to_string(++LineaBancaria);
    treasury::MovimientoBancarioCaratula m;
    m.banco = oNulo(FintBancoCtaBan.value());
    m.cuenta = oNulo(FtxtCtaCteCtaBan.text());
    m.fechaMovimiento = fechaIngreso;
    m.fechaVencimiento = vencimiento;
    m.tipo = "MB";
    m.codigo = concepto;
    m.numero = clave;
    m.division = "00001";
    m.lado = lado;
    m.moneda = recortado(FintMoneda.value());
    m.cambio = recortado(FdblCambio.value());
    if (comision) {
        const db::Currency cambio = documents::MontoCaja(FdblCambio);
        m.enMoneda = (cambio > db::Currency{} ? db::divideHalfEven(pesos, cambio) : pesos).toString();
    } else {
        m.enMoneda = recortado(FdblTotalMoneda.value());
    }
    m.local = pesos.toString();
    m.detalle = referencia;
    m.sucursal = NumeroCaja(FintUenRechazo);
    m.caratula = NumeroCaratula;
    m.numeroDocumento = "0";
    treasury::GrabarMovimientoBancarioCaratula(s_, m);
}

// ---- the side's note to the account

bool IEMFRMRechazosCheques::GrabarDCCtaCte(const std::string& lado) {
    namespace c = treasury::campoimp;
    const bool ingreso = lado == "I";
    Lado& l = ingreso ? LadoIngreso : LadoSalida;
    const char* concepto = ingreso ? "RZCDB" : "RZCCR";
    const char* letra = ingreso ? "D" : "C";
    const char* afectacion = ingreso ? "D" : "H";
    const db::Value cc = data::CampoSiHay(&l.codigo, "TCC_CODIGOCTACTE");
    const std::int32_t codigoCtaCte = cc.isNull() || texto(cc).empty() ? (ingreso ? 1 : 3) : cc.toInt32();
    const std::int32_t agrupacion =
        l.agrupacion.listIndex() >= 0 ? forms::ObtenerItemDataCombo(l.agrupacion) : 0;
    const std::string fechaIngreso =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const std::string vencimiento = forms::CMObtieneValorControl(*this, l.vencimiento, false, false, kFecha);
    const std::string vacia = treasury::FechaVaciaLst(s_);
    const std::int16_t uenRechazo = NumeroCaja(FintUenRechazo);
    const std::int16_t moneda = NumeroCaja(l.codigoMoneda);
    const db::Currency total = documents::MontoCaja(FdblValoresTotal);
    const std::string enMoneda = recortado(l.importe.value()), cambio = recortado(l.cambio.value());
    const std::string uenCuenta = recortado(l.uenCuenta.value()), cuenta = recortado(l.codigoCuenta.value());

    const std::int32_t grupo = kGrupoDCCtaCte + ++LineaDCCtaCte;
    const std::int32_t numero = numeradorSucursal(s_, SucursalComprobante, "NUMERADOR_DEBCRE_CUENTAS",
                                                  "Numeración de un Debito/Credito a Cuentas");
    // A note without a number would share its key with every other such note: the save ends.
    if (numero < 1) return false;

    treasury::RegistroImputacion r(s_);
    r.clave(oNulo(FintUenRechazo.value()), Value(std::to_string(NumeroCaratula)));
    r.poner(c::GrupoLinea, Value(grupo));
    r.poner(c::TipoEntidad, Value(kEntidadCuenta));
    r.poner(c::CodigoEntidad, Value(documents::ConCeros(NumeroCaja(l.uenCuenta), 5) +
                                    documents::ConCeros(ctacte::numeroTexto(cuenta).value_or(0), 10)));
    r.poner(c::CodigoCtaCte, Value(codigoCtaCte));
    r.poner(c::TipoConCtaCte, Value("MC"));
    r.poner(c::ConceptoCtaCte, Value(concepto));
    r.poner(c::FechaMovimiento, oNulo(vencimiento));
    r.directo(c::ClaveMovimiento,
              letra + documents::ConCeros(uenRechazo, 5) + documents::ConCeros(numero, 10));
    r.poner(c::DivisMovimiento, Value("00001"));
    r.poner(Afectacion, Value(afectacion));
    if (agrupacion != 0) r.poner(c::Agrupacion, Value(agrupacion));
    r.poner(c::Moneda, Value(moneda));
    r.poner(c::Cambio, oNulo(cambio));
    r.poner(c::BrutoMoneda, oNulo(enMoneda));
    r.poner(c::BrutoLocal, Value(total.toString()));
    r.poner(c::NetoMoneda, Value(enMoneda.empty() ? "0" : enMoneda));
    r.poner(c::NetoLocal, Value(total.toString()));
    r.directo(c::Referencia, l.detalle.text());
    r.poner(c::BanFechaMovimiento, Value(vacia));
    r.poner(c::BanFechaVencimiento, Value(vacia));
    r.poner(c::UenInstalacion, Value(s_.GLO_CodigoUEN));
    r.ejecutarSinCopia();

    documents::MovimientoCtaCte m;
    m.Clave = {Value(kEntidadCuenta), oNulo(uenCuenta),   oNulo(cuenta), Value(codigoCtaCte),
               Value("MC"),           Value(concepto),    Value(letra),  Value(std::to_string(uenRechazo)),
               Value(numero),         oNulo(fechaIngreso)};
    m.CUOTA = Value(std::int16_t{1});
    m.FECHADEUDA = oNulo(vencimiento);
    m.FECHACARGA = Value(s_.Hoy().ddmmyyyy());
    m.CLASEMOV = Value::byte(kClaseMovRechazo);
    m.AFECTACION = Value(afectacion);
    m.AGRUPACION = Value(agrupacion);
    m.MONEDA = Value(moneda);
    m.CAMBIO = oNulo(cambio);
    m.IMPORTEMONEDA = oNulo(enMoneda);
    m.IMPORTELOCAL = Value(total.toString());
    m.IMPORTEDIFCAMBIO = Value(db::Currency{});
    m.DETALLE = Value(TextoReferencia());
    m.DIFCAMBIO = Value(std::int16_t{0});
    m.UENPROCESO = Value(std::to_string(uenRechazo));
    m.CERO2 = Value(NumeroCaratula);
    m.CERO3 = m.CERO4 = Value(std::int16_t{1});
    m.UEN = Value(s_.GLO_CodigoUEN);
    documents::EscribirMovimientoCtaCte(s_, m);

    const std::string ctaContable =
        treasury::ObtenerCuentaAgrupacion(s_, agrupacion, kEntidadCuenta, codigoCtaCte);
    if (ctaContable.empty())
        throw config::ErrorEjecucion(kErrorSinCuenta, "La agrupación " + std::to_string(agrupacion) +
                                                          " de la cuenta " + uenCuenta + "-" + cuenta +
                                                          " no tiene cuenta contable.");
    AgregarRenglon(afectacion, ingreso ? "DEUDORES_CHEQUES_RECHAZADOS" : "ACREED_CHEQUES_RECHAZADOS",
                   ctaContable, total, "", "", vacia, vacia);
    return true;
}

// ---- the value line, the cheque's state, the entry and the audit

void IEMFRMRechazosCheques::GrabarValor() {
    const auto fechaDoc = [&](const char* columna) {
        const db::Value v = data::CampoSiHay(&PR_Aux_Documento, columna);
        return v.isNull() ? std::string() : v.toDate().ddmmyyyy();
    };
    const std::string clase = std::to_string(ClaseValor());
    const Value uen = oNulo(FintUenRechazo.value());
    const std::string fechaIngreso =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    {
        data::LlamadaListado alta(
            s_, data::LlamadaProcedimiento("Alta_ValorCaratula", 26, data::EstiloLlamada::Espaciado));
        for (std::int16_t p = 1; p <= 26; ++p) alta.poner(p, Value());
        alta.poner(1, uen);
        alta.poner(2, Value(std::to_string(NumeroCaratula)));
        alta.poner(3, Value("1"));
        alta.poner(4, Value::byte(1));
        alta.poner(5, Value::byte(ClaseValor()));
        alta.poner(6, oNulo(FtxtCheque.text()));
        alta.poner(7, oNulo(FintBanco.value()));
        alta.poner(11, oNulo(fechaDoc("DOC_FECHAEMISION")));
        alta.poner(12, oNulo(fechaDoc("DOC_FECHAVENC")));
        alta.poner(13, data::CampoSiHay(&PR_Aux_Documento, "DOC_CLASEDOC"));
        alta.poner(14, data::CampoSiHay(&PR_Aux_Documento, "DOC_ORIGENDOC"));
        alta.poner(15, Value::byte(kEstadoDocRechazado));
        alta.poner(22, data::CampoSiHay(&PR_Aux_Documento, "DOC_CODIGOMONEDA"));
        alta.poner(23, oNulo(FdblTotalMoneda.value()));
        alta.poner(24, oNulo(FdblCambio.value()));
        alta.poner(25, oNulo(FdblTotalPesos.value()));
        alta.poner(26, Value(s_.GLO_CodigoUEN));
        alta.ejecutar();
    }
    // The cheque's new state: settled at once (4) when the rejection charges the side it came in by and
    // the value came back from the bank or was also credited where it went; else rejected (3).
    const db::Value o = data::CampoSiHay(&PR_Aux_Documento, "DOC_ORIGENDOC");
    const int origen = o.isNull() ? -1 : o.toInt32();
    const bool terceros = origen == kOrigenDocTerceros;
    const bool regulariza = (terceros && Ing() && Boleta()) || (origen == kOrigenDocPropio && Sal()) ||
                            (terceros && Ing() && Sal());
    if (regulariza || (terceros && (Ing() || Sal()))) {
        data::LlamadaListado q(
            s_, data::LlamadaProcedimiento("Rechazo_Y_Regula_Cheque", 9, data::EstiloLlamada::Espaciado));
        q.poner(1, Value(clase));
        q.poner(2, oNulo(FintBanco.value()));
        q.poner(3, oNulo(FtxtCheque.text()));
        q.poner(4, Value::byte(regulariza ? kEstadoDocRegularizado : kEstadoDocRechazado));
        q.poner(5, uen);
        q.poner(6, Value(NumeroCaratula));
        q.poner(7, Value(std::int16_t{1}));
        q.poner(8, oNulo(fechaIngreso));
        q.poner(9, Value(s_.GLO_CodigoUEN));
        q.ejecutar();
        return;
    }
    data::LlamadaListado q(
        s_, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 25, data::EstiloLlamada::Espaciado));
    for (std::int16_t p = 1; p <= 25; ++p) q.poner(p, Value());
    q.poner(1, Value(clase));
    q.poner(2, oNulo(FintBanco.value()));
    q.poner(3, oNulo(FtxtCheque.text()));
    q.ponerTexto(4, fechaDoc("DOC_FECHAEMISION"));
    q.ponerTexto(5, fechaDoc("DOC_FECHAVENC"));
    q.poner(9, Value::byte(kEstadoDocRechazado));
    q.poner(14, uen);
    q.poner(15, Value(NumeroCaratula));
    q.poner(16, Value(std::int16_t{1}));
    q.poner(17, oNulo(fechaIngreso));
    q.poner(25, Value(s_.GLO_CodigoUEN));
    q.ejecutar();
}

void IEMFRMRechazosCheques::GrabarAsiento() {
    business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
    if (!motor.GenerarAsiento(CabeceraAsientoRechazo, RenglonesAsiento))
        throw config::ErrorEjecucion(business::kErrorAsiento, "No se pudo grabar el asiento del rechazo.");
    RenglonesAsiento.clear();
}

void IEMFRMRechazosCheques::Auditoria(const std::string& operacion) {
    const bool conCodigo = data::TieneFila(&PR_Aux_CodComprobante);
    const db::Value tipo = conCodigo ? data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_TIPO") : db::Value();
    const db::Value codigo = conCodigo ? data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_CODIGO") : db::Value();
    const std::uint8_t clase = ClaseValor();
    documents::AuditoriaCaratula(
        s_, operacion, GI_Cla_CAR_SUCURSAL,
        documents::PrefijoAuditoria(tipo, codigo) + "-C:" + std::to_string(GL_Cla_CAR_CARATULA),
        clase == 11 || clase == 12 ? "Rechazo de Cupon" : "Rechazo de Cheque");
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
