// The posting of a new rejection from its record: the steps in their fixed order, each writer taking
// what the form read once at "Grabar".
#include "treasury/rejection/posting/GrabarRechazo.h"

#include "business/journal/Asientos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/ImportesDocumento.h"
#include "documents/TotalesDocumento.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/MovimientoBancarioCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/RegistroImputacion.h"
#include "treasury/library/ResolucionCuentas.h"

#include <string>

namespace treasury::rejection {

namespace {

using db::Value;

constexpr const char* kBase = "BASE_DE_DATOS";
constexpr std::int16_t kEntidadCuenta = 1;
constexpr std::int32_t kGrupoDCCtaCte = 100000, kGrupoDCContable = 200000;
constexpr std::uint8_t kClaseMovRechazo = 17;
constexpr std::int32_t kErrorSinCuenta = 12;

// A text that goes as the parameter's empty value when blank.
Value oNulo(const std::string& t) {
    return os::trimSpaces(t).empty() ? Value() : Value(t);
}
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
// A text that isn't a date gives the default DateTime instead of an error, and the time of day is
// dropped.
db::DateTime fecha(const std::string& t) {
    const auto d = db::DateTime::parse(t);
    return d ? d->dateOnly() : db::DateTime();
}

// Takes the next number of the branch's numerator. An answer below 1 means that none was obtained,
// and the callers differ on it: a bank line goes on without the number, a note ends the posting.
std::int32_t numeradorSucursal(data::Session& s, std::int16_t sucursal, const char* numerador,
                               const char* tarea) {
    return data::IEObtenerNumerador(s, *s.Graba_conexion, kBase, "IESUCURSALESNUM", numerador,
                                    {{"SUN_CODIGO", Value(sucursal)}, {"SUN_NUMERADOR", Value(numerador)}},
                                    tarea, "SUN_VALOR", "SUN_TOPE");
}

// One D/C accounting line of the carátula (the accounting lines and the bank lines): the fields of its
// imputation line that differ between them.
struct LineaDC {
    std::int32_t grupo = 0;
    std::string fecha, cuenta, afectacion;
    db::Currency pesos;
    // These stay empty unless the caller fills them: a cheque or bank line sets its type and
    // concept, the accounting line of the commission just the two dates.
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
    r.poner(c::Afectacion, Value(l.afectacion));
    r.poner(c::Agrupacion, Value("0"));
    r.poner(c::Auxiliar, Value("0"));
    r.poner(c::Moneda, treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS"));
    r.poner(c::Cambio, Value("1"));
    // The line is in pesos at a rate of 1, so gross and net, in currency and in local money, are
    // all the same amount.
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

// A journal line in pesos, or in dollars by the cheque's currency and rate when the entries of the
// branch carry dollars.
business::RenglonAsiento renglon(data::Session& s, const RechazoAGrabar& r, std::int32_t caratula,
                                 const char* columna, const char* clave, const std::string& cuenta,
                                 db::Currency pesos, const std::string& banConcepto,
                                 const std::string& banDetalle, const std::string& fechaMovimiento,
                                 const std::string& fechaVencimiento) {
    business::RenglonAsiento l;
    l.ASD_COLUMNA = columna;
    l.ASD_CLAVELOGICAMODELO = clave;
    l.ASD_CUENTAFISICA = cuenta;
    l.ASD_TOTAL = pesos;
    l.ASD_SUCURSAL = r.uenNumero;
    l.ASD_CARATULA = caratula;
    l.ASD_NROIMPUTACION = 1;
    l.ASD_NROLINEA = 1;
    // The type goes in just with a concept, so a line that is no bank movement carries neither.
    if (!banConcepto.empty()) l.ASD_BAN_TIPOCONCTACTE = "MB";
    l.ASD_BAN_CONCEPTOCTACTE = banConcepto;
    l.ASD_BAN_DETALLE = banDetalle;
    l.ASD_BAN_FECHAMOVIMIENTO = fecha(fechaMovimiento);
    l.ASD_BAN_FECHAVENCIMIENTO = fecha(fechaVencimiento);
    // The mode is read from the session, where CargarCabeceraAsiento puts it. A line built before
    // that call would use whatever mode the session held.
    if (s.GLO_MonedaAsientos == "2") {
        l.ASD_CODIGOMONEDA = treasury::ParametroIE(s, "PAR_GEN_MONEDADOLARES").toInt16();
        const db::Currency cambio = r.valor.cambio;
        // A cheque without a currency is taken as pesos, and a rate of zero or less as 1
        // (fromUnits(kScale) is 1.0000). The conversion fills the line's rate and currency amount
        // through its last two arguments.
        treasury::CalcularImporteEnDolares(
            s,
            r.valor.moneda ? static_cast<std::int16_t>(*r.valor.moneda)
                           : treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16(),
            cambio > db::Currency{} ? cambio : db::Currency::fromUnits(db::Currency::kScale), pesos,
            fecha(r.fechaIngreso), l.ASD_CAMBIOMONEDA, l.ASD_TOTALMONEDA);
    } else {
        l.ASD_CODIGOMONEDA = treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();
        l.ASD_TOTALMONEDA = pesos;
        l.ASD_CAMBIOMONEDA = db::Currency::fromUnits(db::Currency::kScale);
    }
    return l;
}

// One posting's running state: the numbers taken, the lines' counters and the entry being built.
class Posteo {
  public:
    Posteo(data::Session& s, const RechazoAGrabar& r) : s_(s), r_(r), ctaCte_(s) {}
    bool Grabar();

  private:
    void GrabarMaestro();
    void CargarCabeceraAsiento();
    void GrabarDeudoresRechazados() {
        GrabarLineaCheques("D", "DEUDORES_CHEQUES_RECHAZADOS", "RZDEU", "DEUDORES_CHEQUES_RECHAZADOS");
    }
    void GrabarAcreedoresRechazados() {
        GrabarLineaCheques("H", "ACREEDORES_CHEQUES_RECHAZADOS", "RZACR", "ACREED_CHEQUES_RECHAZADOS");
    }
    void GrabarLineaCheques(const char* afectacion, const char* claveCuenta, const char* concepto,
                            const char* claveModelo);
    void GrabarComisionContable();
    void GrabarDCBancario() { GrabarLineaBancaria(false); }
    void GrabarComisionBancaria() {
        if (r_.comision > db::Currency{}) GrabarLineaBancaria(true);
    }
    void GrabarLineaBancaria(bool comision);
    void GrabarValor();
    void GrabarAsiento();
    void AgregarRenglon(const char* columna, const char* clave, const std::string& cuenta, db::Currency pesos,
                        const std::string& banConcepto, const std::string& banDetalle,
                        const std::string& fechaMovimiento, const std::string& fechaVencimiento) {
        renglones_.push_back(renglon(s_, r_, n_.caratula, columna, clave, cuenta, pesos, banConcepto,
                                     banDetalle, fechaMovimiento, fechaVencimiento));
    }

    // Both are borrowed, not copied. GrabarRechazo builds the object inside the call that runs the
    // transaction, so they outlive it, and each posting starts with its counters at zero and no
    // journal lines.
    data::Session& s_;
    const RechazoAGrabar& r_;
    documents::NumerosCaratula n_;
    business::CabeceraAsiento cabeceraAsiento_;
    std::vector<business::RenglonAsiento> renglones_;
    std::int32_t lineaDCContable_ = 0, lineaDCCtaCte_ = 0;
    std::int16_t lineaBancaria_ = 0;
    documents::EscritorMovimientoCtaCte ctaCte_;
};

bool Posteo::Grabar() {
    // The numbers come first because every line, movement and journal row below carries the
    // carátula's number. Without them nothing is written and the answer is false.
    if (!documents::TomarNumerosCaratula(s_, r_.sucursal, nullptr, nullptr, n_)) return false;
    // The optional callback gets the numbers before any line is written.
    if (r_.numerados) r_.numerados(n_);
    GrabarMaestro();
    CargarCabeceraAsiento();
    // Origin and state are handled one after the other, each giving its side of the entry. With
    // 1000.00 and 50.00 of commission, a third-party cheque that went out gives D 1050.00 and H
    // 1050.00. An own cheque without a boleta gives D 1000.00 on the bank and D 50.00 of
    // commission against H 1050.00 on the side it went to.
    const int origen = r_.valor.origen, estado = r_.valor.estado;
    if (origen == kOrigenDocTerceros) {
        // With a note the amount goes to the account's current account; without one it goes to the
        // general account of rejected cheques. The Salida side makes the same choice below.
        if (r_.notaIngreso) {
            if (!GrabarDCCtaCte(s_, r_, *r_.notaIngreso, n_.caratula, lineaDCCtaCte_, ctaCte_, renglones_))
                return false;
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
        if (r_.notaSalida) {
            if (!GrabarDCCtaCte(s_, r_, *r_.notaSalida, n_.caratula, lineaDCCtaCte_, ctaCte_, renglones_))
                return false;
        } else {
            GrabarAcreedoresRechazados();
        }
    }
    // The value comes after the notes, and the journal entry after every call that adds to
    // renglones_, as it is generated from the whole list at once.
    GrabarValor();
    GrabarAsiento();
    Auditoria(s_, "A", r_.sucursal, n_.caratula, r_.auditoria);
    return true;
}

void Posteo::GrabarMaestro() {
    documents::AltaCaratula(s_, r_.cabecera, r_.sucursal, n_);
}

void Posteo::CargarCabeceraAsiento() {
    // Has to run before the first journal line, because renglon() chooses pesos or dollars by this
    // session field.
    s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
    // Works on a copy of the form's header, as the record is const, and completes it with the
    // numbers just taken.
    cabeceraAsiento_ = r_.asiento;
    cabeceraAsiento_.ASE_NUMEROASIENTOINT = n_.asiento;
    cabeceraAsiento_.ASE_CARATULA = n_.caratula;
}

// The rejection's total on the rejected cheques' account of the branch's pesos (`claveCuenta`), under
// the model's `claveModelo`, with the cheque as its bank key.
void Posteo::GrabarLineaCheques(const char* afectacion, const char* claveCuenta, const char* concepto,
                                const char* claveModelo) {
    const std::string cuenta = treasury::ObtenerCuentaMoneda(
        s_, r_.sucursal, treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16(), claveCuenta);
    LineaDC l = lineaDC(kGrupoDCContable + ++lineaDCContable_, r_.fechaIngreso, cuenta, afectacion, r_.total);
    l.banTipo = Value("RZ");
    l.banConcepto = Value(concepto);
    // The bank goes in five digits ahead of the cheque, so bank 7 with cheque "12345678" gives
    // "0000712345678". The fixed width keeps two banks from producing the same key.
    l.banClave = Value(documents::ConCeros(r_.valor.bancoNumero, 5) + r_.valor.cheque);
    l.banDivis = Value("0");
    l.banDetalle = oNulo(r_.referencia);
    l.banFechaMov = l.banFechaVen = Value(r_.fechaIngreso);
    grabarLineaDC(s_, oNulo(r_.uen), n_.caratula, l);
    AgregarRenglon(afectacion, claveModelo, cuenta, r_.total, "", "", r_.fechaIngreso, r_.fechaIngreso);
}

void Posteo::GrabarComisionContable() {
    // Without a commission there is neither a line nor a journal row, and the group counter
    // doesn't move.
    if (r_.comision <= db::Currency{}) return;
    const std::string vacia = treasury::FechaVaciaLst(s_);
    const std::string cuenta =
        treasury::ObtenerCuentaClaveDocContable(s_, r_.sucursal, r_.docContable, "COMISION", "D");
    LineaDC l = lineaDC(kGrupoDCContable + ++lineaDCContable_, r_.fechaIngreso, cuenta, "D", r_.comision);
    l.banFechaMov = l.banFechaVen = Value(vacia);
    grabarLineaDC(s_, oNulo(r_.uen), n_.caratula, l);
    // The journal row goes with the COMISION key and an empty account, while the carátula's line
    // above carries the account that was found. Both take the empty date as their bank dates.
    AgregarRenglon("D", "COMISION", "", r_.comision, "", "", vacia, vacia);
}

// The value back out of the bank account, or the bank's commission: the carátula's line, the entry's
// and the bank movement.
void Posteo::GrabarLineaBancaria(bool comision) {
    const CuentaBancariaRechazo& b = r_.cuentaBancaria;
    // Tested before anything of this line is written or numbered. It throws instead of returning,
    // so the posting can't go on with one side of the entry missing.
    if (b.cuentaContable.isNull())
        throw config::ErrorEjecucion(kErrorSinCuenta, "La cuenta bancaria " + recortado(b.banco) + " - " +
                                                          recortado(b.ctaCte) + " no tiene cuenta contable.");
    const std::string cuenta = b.cuentaContable.toText();
    // A commission is always a credit to the bank. The cheque's own amount is a credit when there
    // is a boleta (RZCCR) and a debit otherwise (RZCDB).
    const bool haber = comision || b.boleta;
    const std::string concepto = comision ? "RZCOM" : b.boleta ? "RZCCR" : "RZCDB";
    const std::string lado = haber ? "H" : "D";
    // The amount leaves the commission out, since that has a line of its own: for 1000.00 plus
    // 50.00 a deposited cheque gives two bank lines, one of each amount, and not one of 1050.00.
    const db::Currency pesos = comision ? r_.comision : r_.totalPesos;
    const std::string& referencia = r_.textoReferencia;
    LineaDC l = lineaDC(kGrupoDCContable + ++lineaDCContable_, r_.fechaIngreso, cuenta, lado, pesos);
    l.banTipo = Value("MB");
    l.banConcepto = Value(concepto);
    l.banDetalle = Value(referencia);
    l.banFechaMov = oNulo(r_.fechaIngreso);
    l.banFechaVen = oNulo(b.vencimiento);
    grabarLineaDC(s_, oNulo(r_.uen), n_.caratula, l);
    const std::string detalle =
        comision ? recortado(r_.valor.banco) + "-" + r_.valor.cheque + "-" + recortado(r_.nombreCuentaIngreso)
                 : referencia;
    AgregarRenglon(lado.c_str(), "BANCO", cuenta, pesos, concepto, detalle, r_.fechaIngreso, b.vencimiento);

    const std::int32_t numero = numeradorSucursal(s_, r_.sucursal, "NUMERADOR_DEBCRE_BANCARIOS",
                                                  "Numeración de un Debito/Credito Bancario");
    // Number 42 for UEN 3, carátula 500 and its first bank line gives "0000000042-C:3-500-1".
    // Without a number the key is "C:3-500-1", and the line counter still keeps two movements of
    // one carátula apart.
    const std::string clave = (numero >= 1 ? documents::ConCeros(numero, 10) + "-" : std::string()) +
                              "C:" + recortado(r_.uen) + "-" + std::to_string(n_.caratula) + "-" +
                              std::to_string(++lineaBancaria_);
    treasury::MovimientoBancarioCaratula m;
    m.banco = oNulo(b.banco);
    m.cuenta = oNulo(b.ctaCte);
    m.fechaMovimiento = r_.fechaIngreso;
    m.fechaVencimiento = b.vencimiento;
    m.tipo = "MB";
    m.codigo = concepto;
    m.numero = clave;
    m.division = "00001";
    m.lado = lado;
    m.moneda = recortado(r_.valor.monedaTexto);
    m.cambio = recortado(r_.valor.cambioTexto);
    // The commission is typed in pesos and so converted at the cheque's rate: 50.00 at 800 gives
    // 0.0625, and with no rate it stays 50.00. The cheque's own amount in its currency is already
    // in the record and is passed as it stands.
    if (comision) {
        const db::Currency cambio = r_.valor.cambio;
        m.enMoneda = (cambio > db::Currency{} ? db::divideHalfEven(pesos, cambio) : pesos).toString();
    } else {
        m.enMoneda = recortado(r_.valor.totalMoneda);
    }
    m.local = pesos.toString();
    m.detalle = referencia;
    m.sucursal = r_.uenNumero;
    m.caratula = n_.caratula;
    m.numeroDocumento = "0";
    treasury::GrabarMovimientoBancarioCaratula(s_, m);
}

// The value line and the cheque's new state.
void Posteo::GrabarValor() {
    const ValorRechazo& v = r_.valor;
    const std::string clase = std::to_string(v.clase);
    const Value uen = oNulo(r_.uen);
    {
        data::LlamadaListado alta(
            s_, data::LlamadaProcedimiento("Alta_ValorCaratula", 26, data::EstiloLlamada::Espaciado));
        // Gives each of the 26 parameters an empty value first, so that those not set below, such
        // as 8 to 10 and 16 to 21, still go in the call. A later poner() replaces the empty one.
        for (std::int16_t p = 1; p <= 26; ++p) alta.poner(p, Value());
        alta.poner(1, uen);
        alta.poner(2, Value(std::to_string(n_.caratula)));
        alta.poner(3, Value("1"));
        alta.poner(4, Value::byte(1));
        alta.poner(5, Value::byte(v.clase));
        alta.poner(6, oNulo(v.cheque));
        alta.poner(7, oNulo(v.banco));
        alta.poner(11, oNulo(v.fechaEmision));
        alta.poner(12, oNulo(v.fechaVencimiento));
        alta.poner(13, v.claseDoc);
        alta.poner(14, v.origenDoc);
        // The value line is recorded as rejected even when the cheque itself ends as regularised
        // below.
        alta.poner(15, Value::byte(kEstadoDocRechazado));
        alta.poner(22, v.codigoMoneda);
        alta.poner(23, oNulo(v.totalMoneda));
        alta.poner(24, oNulo(v.cambioTexto));
        alta.poner(25, oNulo(v.totalPesosTexto));
        alta.poner(26, Value(s_.GLO_CodigoUEN));
        alta.ejecutar();
    }
    // The cheque's new state: settled at once (4) when the rejection charges the side it came in by and
    // the value came back from the bank or was also credited where it went; else rejected (3).
    const bool terceros = v.origen == kOrigenDocTerceros;
    const bool ing = r_.notaIngreso.has_value(), sal = r_.notaSalida.has_value();
    // A third-party cheque with both notes is settled, and so is one with just the Ingreso note
    // when there is a boleta. With the Salida note alone it stays rejected, boleta or not. An own
    // cheque is settled by its Salida note.
    const bool regulariza = (terceros && ing && r_.cuentaBancaria.boleta) ||
                            (v.origen == kOrigenDocPropio && sal) || (terceros && ing && sal);
    // The same procedure serves both states for a third-party cheque with at least one note;
    // parameter 4 tells them apart.
    if (regulariza || (terceros && (ing || sal))) {
        data::LlamadaListado q(
            s_, data::LlamadaProcedimiento("Rechazo_Y_Regula_Cheque", 9, data::EstiloLlamada::Espaciado));
        q.poner(1, Value(clase));
        q.poner(2, oNulo(v.banco));
        q.poner(3, oNulo(v.cheque));
        q.poner(4, Value::byte(regulariza ? kEstadoDocRegularizado : kEstadoDocRechazado));
        q.poner(5, uen);
        q.poner(6, Value(n_.caratula));
        q.poner(7, Value(std::int16_t{1}));
        q.poner(8, oNulo(r_.fechaIngreso));
        q.poner(9, Value(s_.GLO_CodigoUEN));
        q.ejecutar();
        return;
    }
    // Reached by a third-party cheque without notes and by an own one without its Salida note: the
    // cheque is marked as rejected and tied to this carátula and its first imputation.
    data::LlamadaListado q(
        s_, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 25, data::EstiloLlamada::Espaciado));
    // As above, the parameters not set below (6 to 8, 10 to 13 and 18 to 24) go empty.
    for (std::int16_t p = 1; p <= 25; ++p) q.poner(p, Value());
    q.poner(1, Value(clase));
    q.poner(2, oNulo(v.banco));
    q.poner(3, oNulo(v.cheque));
    q.ponerTexto(4, v.fechaEmision);
    q.ponerTexto(5, v.fechaVencimiento);
    q.poner(9, Value::byte(kEstadoDocRechazado));
    q.poner(14, uen);
    q.poner(15, Value(n_.caratula));
    q.poner(16, Value(std::int16_t{1}));
    q.poner(17, oNulo(r_.fechaIngreso));
    q.poner(25, Value(s_.GLO_CodigoUEN));
    q.ejecutar();
}

void Posteo::GrabarAsiento() {
    business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
    // A refusal by the engine is thrown and not returned, so a rejection can't be reported as
    // saved without its journal entry.
    if (!motor.GenerarAsiento(cabeceraAsiento_, renglones_))
        throw config::ErrorEjecucion(business::kErrorAsiento, "No se pudo grabar el asiento del rechazo.");
}

}  // namespace

bool GrabarRechazo(data::Session& s, const RechazoAGrabar& r, std::uint8_t& estado) {
    // `estado` is shared with the transaction while it runs and goes back to "not begun" on both
    // ways out, including the exception that is passed on, so the caller isn't left with the mark
    // of a posting that has ended.
    estado = data::kGrabacionSinComenzar;
    bool grabado = false;
    try {
        grabado = documents::GrabarCaratulaEnTransaccion(
            s, [&] { return Posteo(s, r).Grabar(); }, estado, kPasoGrabarForm);
    } catch (...) {
        estado = data::kGrabacionSinComenzar;
        throw;
    }
    estado = data::kGrabacionSinComenzar;
    return grabado;
}

// A side's note: its imputation line, its movement on the account's current account and the journal
// line on the ledger account of its grouping.
bool GrabarDCCtaCte(data::Session& s, const RechazoAGrabar& r, const NotaRechazo& l, std::int32_t caratula,
                    std::int32_t& linea, documents::EscritorMovimientoCtaCte& ctaCte,
                    std::vector<business::RenglonAsiento>& renglones) {
    namespace c = treasury::campoimp;
    // The three marks go together: an Ingreso note is RZCDB, letter D, effect D; a Salida note is
    // RZCCR, letter C, effect H. FallaPop looks for a note by the same concept and letter.
    const char* concepto = l.ingreso ? "RZCDB" : "RZCCR";
    const char* letra = l.ingreso ? "D" : "C";
    const char* afectacion = l.ingreso ? "D" : "H";
    const std::string vacia = treasury::FechaVaciaLst(s);

    // The counter belongs to the caller and is raised through the reference, so a rejection with
    // two notes gets groups 100001 and 100002.
    const std::int32_t grupo = kGrupoDCCtaCte + ++linea;
    const std::int32_t numero = numeradorSucursal(s, r.sucursal, "NUMERADOR_DEBCRE_CUENTAS",
                                                  "Numeración de un Debito/Credito a Cuentas");
    // A note without a number would share its key with every other such note: the save ends, after the
    // numerator's box said why.
    if (numero < 1) {
        data::AvisarNadaGrabado(s);
        return false;
    }

    treasury::RegistroImputacion i(s);
    i.clave(oNulo(r.uen), Value(std::to_string(caratula)));
    i.poner(c::GrupoLinea, Value(grupo));
    i.poner(c::TipoEntidad, Value(kEntidadCuenta));
    // The entity code is five digits of UEN and ten of account: UEN 3 with account 120 gives
    // "000030000000120". An account that isn't a number counts as 0.
    i.poner(c::CodigoEntidad, Value(documents::ConCeros(l.uenCuentaNumero, 5) +
                                    documents::ConCeros(ctacte::numeroTexto(l.cuenta).value_or(0), 10)));
    i.poner(c::CodigoCtaCte, Value(l.codigoCtaCte));
    i.poner(c::TipoConCtaCte, Value("MC"));
    i.poner(c::ConceptoCtaCte, Value(concepto));
    i.poner(c::FechaMovimiento, oNulo(l.vencimiento));
    // Letter, five digits of UEN, ten of number. FallaPop cuts the number out from position 6 on,
    // so these widths can't change here alone.
    i.directo(c::ClaveMovimiento,
              letra + documents::ConCeros(r.uenNumero, 5) + documents::ConCeros(numero, 10));
    i.poner(c::DivisMovimiento, Value("00001"));
    i.poner(c::Afectacion, Value(afectacion));
    // Grouping 0 is left out of the imputation line, though the current-account movement below
    // carries it as 0.
    if (l.agrupacion != 0) i.poner(c::Agrupacion, Value(l.agrupacion));
    i.poner(c::Moneda, Value(l.moneda));
    i.poner(c::Cambio, oNulo(l.cambio));
    i.poner(c::BrutoMoneda, oNulo(l.enMoneda));
    i.poner(c::BrutoLocal, Value(r.total.toString()));
    // An empty currency amount is sent as an empty gross but as a "0" net. The local amounts are
    // the rejection's total in pesos, commission included.
    i.poner(c::NetoMoneda, Value(l.enMoneda.empty() ? "0" : l.enMoneda));
    i.poner(c::NetoLocal, Value(r.total.toString()));
    i.directo(c::Referencia, l.detalle);
    i.poner(c::BanFechaMovimiento, Value(vacia));
    i.poner(c::BanFechaVencimiento, Value(vacia));
    i.poner(c::UenInstalacion, Value(s.GLO_CodigoUEN));
    i.ejecutarSinCopia();

    documents::MovimientoCtaCte m;
    // Uses the number already taken for the imputation line, so the carátula and the current
    // account point at the same note. Its date is the entry date, while the due date goes in
    // FECHADEUDA.
    m.Clave = {
        Value(kEntidadCuenta), oNulo(l.uenCuenta),   oNulo(l.cuenta), Value(l.codigoCtaCte),
        Value("MC"),           Value(concepto),      Value(letra),    Value(std::to_string(r.uenNumero)),
        Value(numero),         oNulo(r.fechaIngreso)};
    m.CUOTA = Value(std::int16_t{1});
    m.FECHADEUDA = oNulo(l.vencimiento);
    // The load date is the session's today, which may differ from the entry date in the key.
    m.FECHACARGA = Value(s.Hoy().ddmmyyyy());
    m.CLASEMOV = Value::byte(kClaseMovRechazo);
    m.AFECTACION = Value(afectacion);
    m.AGRUPACION = Value(l.agrupacion);
    m.MONEDA = Value(l.moneda);
    m.CAMBIO = oNulo(l.cambio);
    m.IMPORTEMONEDA = oNulo(l.enMoneda);
    m.IMPORTELOCAL = Value(r.total.toString());
    m.IMPORTEDIFCAMBIO = Value(db::Currency{});
    m.DETALLE = Value(r.textoReferencia);
    m.DIFCAMBIO = Value(std::int16_t{0});
    m.UENPROCESO = Value(std::to_string(r.uenNumero));
    m.CERO2 = Value(caratula);
    m.CERO3 = m.CERO4 = Value(std::int16_t{1});
    m.UEN = Value(s.GLO_CodigoUEN);
    ctaCte.escribir(m);

    const std::string ctaContable =
        treasury::ObtenerCuentaAgrupacion(s, l.agrupacion, kEntidadCuenta, l.codigoCtaCte);
    // By now the imputation and the movement are written, so a missing ledger account has to end
    // the posting with an error; returning true would leave the note without its journal row.
    if (ctaContable.empty())
        throw config::ErrorEjecucion(kErrorSinCuenta, "La agrupación " + std::to_string(l.agrupacion) +
                                                          " de la cuenta " + l.uenCuenta + "-" + l.cuenta +
                                                          " no tiene cuenta contable.");
    renglones.push_back(renglon(s, r, caratula, afectacion,
                                l.ingreso ? "DEUDORES_CHEQUES_RECHAZADOS" : "ACREED_CHEQUES_RECHAZADOS",
                                ctaContable, r.total, "", "", vacia, vacia));
    return true;
}

void Auditoria(data::Session& s, const std::string& operacion, std::int16_t sucursal, std::int32_t caratula,
               const AuditoriaRechazo& a) {
    // Identifies the document by the prefix of its type and code plus the carátula, so carátula
    // 500 ends in "-C:500". Grabar calls it last, with operation "A", once the journal entry has
    // been generated.
    documents::AuditoriaCaratula(
        s, operacion, sucursal,
        documents::PrefijoAuditoria(a.tipo, a.codigo) + "-C:" + std::to_string(caratula), a.documento);
}

}  // namespace treasury::rejection
