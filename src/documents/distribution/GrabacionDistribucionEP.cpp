/*
 * Turns the lines of a document's distribution into internal vouchers, one voucher per line, and
 * takes them away again. For a line, the header step takes the voucher number and, where an entry
 * is due, the entry number; the detail, journal entry and audit steps then read those numbers from
 * the object, so the header has to run first. Writes go through Graba_conexion inside a save the
 * caller has opened: nothing here begins, commits or rolls back a transaction. A failed step is
 * shown with its routine's title and rethrown, which ends the save. BorrarEP works from the rows
 * stored by earlier saves, so a modification runs it before writing the lines again.
 */
#include "documents/distribution/GrabacionDistribucionEP.h"

#include "business/CuentaContable.h"
#include "business/ValidacionesComprobante.h"
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"

#include <cstdio>
#include <utility>

namespace documents {

namespace {
// Fills the record of one origin from positional arguments. The three code lists have the same
// type, so two of them swapped at a call would still compile: the order is debit, credit, load.
OrigenDistribucionEP origen(std::int16_t n, std::string formulario, std::string entidad, std::string baja,
                            std::size_t ancho, bool externo, std::vector<std::string> debe,
                            std::vector<std::string> haber, std::vector<std::string> carga) {
    OrigenDistribucionEP o;
    o.parOrigenMovimiento = n;
    o.Formulario = std::move(formulario);
    o.EntidadAuditoria = std::move(entidad);
    o.ProcedimientoBaja = std::move(baja);
    o.AnchoTipoClave = ancho;
    o.NumeroExternoAsiento = externo;
    o.CodigosDebe = std::move(debe);
    o.CodigosHaber = std::move(haber);
    o.CodigosCarga = std::move(carga);
    return o;
}
}  // namespace

// Built on the first call and kept for the whole run, so the reference handed out stays valid. The
// load list holds EGEP and INEP only, while BorrarEP searches the debit and credit lists together
// and so also finds vouchers of DEP and CEP.
const OrigenDistribucionEP& OrigenComprobanteRecibido() {
    static const OrigenDistribucionEP o =
        origen(1, "MFRMFacturaVarios", "Comprobante de Terceros EP", "Baja_ComprobantesTercerosEP", 2, true,
               {"EGEP", "DEP"}, {"INEP", "CEP"}, {"EGEP", "INEP"});
    return o;
}

// Entries of this origin carry 0 as external number, because its NumeroExternoAsiento is false.
// Its load list is the debit and credit codes together.
const OrigenDistribucionEP& OrigenCanje() {
    static const OrigenDistribucionEP o =
        origen(2, "IEMFRMCanjes", "Comprobante de Canje Contable EP", "Baja_ComprobantesCaratulasEP", 2,
               false, {"DCA"}, {"CCA"}, {"DCA", "CCA"});
    return o;
}

// The type is padded to 3 characters here instead of 2, which makes the movement key of its
// entries one character longer than that of the other origins.
const OrigenDistribucionEP& OrigenAsientoManual() {
    static const OrigenDistribucionEP o =
        origen(3, "MFRMNovedadesasientos", "Comprobante de Asiento Manual Contable EP",
               "Baja_ComprobantesAsientosEP", 3, false, {"DAS"}, {"CAS"}, {"DAS", "CAS"});
    return o;
}

// Looks up the origin by its number, 1 to 4. Any other number gives a null pointer, so the caller
// has to test the result before using it.
const OrigenDistribucionEP* OrigenDistribucion(std::int16_t parOrigenMovimiento) {
    static const OrigenDistribucionEP sinDocumento = origen(4, "", "", "", 2, true, {"DFL"}, {"CFL"}, {});
    switch (parOrigenMovimiento) {
        case 1:
            return &OrigenComprobanteRecibido();
        case 2:
            return &OrigenCanje();
        case 3:
            return &OrigenAsientoManual();
        case 4:
            return &sinDocumento;
        default:
            return nullptr;
    }
}

// Stores its arguments and does nothing else. Graba_conexion is first looked at when a step asks
// for it, so the object may be built before the save opens that connection.
GrabacionDistribucionEP::GrabacionDistribucionEP(data::Session& s, const OrigenDistribucionEP& origen,
                                                 DocumentoDistribucionEP documento)
    : s_(s), origen_(origen), documento_(std::move(documento)) {}

namespace {

using db::Value;

// The same letter goes to the numerator and into the voucher key; the two must agree, since the
// number is obtained for this letter.
constexpr const char* kLetra = "I";

// The write connection of the save in course. When none is open it raises a runtime error with a
// message, instead of dereferencing an empty pointer.
db::Connection& grabacion(data::Session& s) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion no está abierta");
    return *s.Graba_conexion;
}

// One stored procedure on Graba_conexion inside the caller's save; a return other than 0 (none at
// all included) is raised with its number, so that the save rolls back.
void llamar(data::Session& s, const std::string& procedimiento, const std::vector<Value>& valores) {
    // Stands for a return value that is missing or not a number. It must differ from 0, or a
    // procedure that returned nothing would pass for a success.
    constexpr std::int32_t kSinRetorno = 99999;
    data::rdoQuery q(
        grabacion(s),
        data::LlamadaProcedimiento(procedimiento, valores.size(), data::EstiloLlamada::Espaciado),
        *s.Catalogo);
    // Arguments are numbered from 1, so values[0] goes to parameter 1. The call text was built
    // with values.size() arguments, which keeps both counts equal.
    for (std::size_t i = 0; i < valores.size(); ++i) q(static_cast<int>(i + 1)).Value = valores[i];
    q.Execute();
    // The return value is read before the query is closed.
    const Value r = q.valorRetorno();
    const std::int32_t numero = r.isNull() ? kSinRetorno : r.toInt32Or(kSinRetorno);
    q.Close();
    if (numero != 0) throw config::ErrorEjecucion(numero, procedimiento);
}

// Pads with zeros on the left up to `ancho`, but cuts nothing: 42 in 8 gives "00000042", while
// 12345 in 4 stays "12345" and would lengthen a key built from it.
std::string conCeros(long v, int ancho) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*ld", ancho, v);
    return b;
}

// Left-aligned in `ancho`, cut or padded with blanks.
std::string alineado(const std::string& t, std::size_t ancho) {
    std::string r = t.substr(0, ancho);
    r.resize(ancho, ' ');
    return r;
}

// A date with its time as the procedures take it: "dd/mm/yyyy hh:mm:ss".
std::string fechaHora(const db::DateTime& d) {
    char b[16];
    std::snprintf(b, sizeof b, " %02d:%02d:%02d", d.hour, d.minute, d.second);
    return d.ddmmyyyy() + b;
}

// The fixed 0 and 1 of the procedure calls are sent as 16-bit integers.
Value cero() {
    return Value(std::int16_t{0});
}
Value uno() {
    return Value(std::int16_t{1});
}

// The internal code of an account as it is displayed. The coding routine gets a local copy of the
// text, so the line's own field cannot be altered by it.
std::string interna(const business::FormatoCuenta& formato, const std::string& mostrada) {
    std::string tipeada = mostrada, codigo;
    business::CodificarCuentaContable(formato, tipeada, codigo);
    return codigo;
}

}  // namespace

// Joins form and routine for the error box: "MFRMFacturaVarios" with "GrabarDistribucion" gives
// "MFRMFacturaVarios_GrabarDistribucion_".
std::string GrabacionDistribucionEP::tituloError(const char* rutina) const {
    return origen_.Formulario + "_" + rutina + "_";
}

// Saves the lines in the order given and stops at the first that fails. Lines already written are
// undone by the caller's rollback, not here. The bare rethrow keeps the type of the exception, so
// the caller can still tell a GrabacionRehusada from other errors.
void GrabacionDistribucionEP::GrabarDistribucion(const std::vector<data::DistribucionEP>& lineas) {
    try {
        // A line whose TEP_LINEA is 0 is passed over and takes no number.
        for (const data::DistribucionEP& l : lineas)
            if (l.TEP_LINEA != 0) GrabarDistExpPropia(l);
    } catch (const std::exception& e) {
        forms::MostrarError(s_.host, e, tituloError("GrabarDistribucion"));
        throw;
    }
}

// Runs the steps for one line: header, detail, entry, audit row. The order matters, because the
// header sets the letter, point of sale, voucher number and entry number that the later steps use.
void GrabacionDistribucionEP::GrabarDistExpPropia(const data::DistribucionEP& linea) {
    try {
        // Cleared so that the check after the header looks at this line's number and not at one
        // left by the line before.
        NumeroVentaEP = 0;
        GrabarCabezaDistExpPropia(linea);
        if (NumeroVentaEP <= 0) throw config::ErrorEjecucion(1, "El comprobante interno no tiene número");
        GrabarDetalleDistExpPropia(linea);
        // The header leaves 0 here when the line needs no entry; the voucher is then saved without
        // one and still gets its audit row.
        if (NumeroAsientoEP > 0) GrabarAsientoDistExpPropia(linea);
        AuditoriaEP("A", linea);
    } catch (const std::exception& e) {
        forms::MostrarError(s_.host, e, tituloError("GrabarDistExpPropia"));
        throw;
    }
}

// Loads accounting document, name and movement class of the line's voucher code into the object.
// False means that no entry is to be made: the code does not exist or its accounting document is
// NULL.
bool GrabacionDistribucionEP::LeerCodigoComprobante(const data::DistribucionEP& linea) {
    // Emptied before the query, so a code that is not found cannot leave the values of the
    // previous line in place.
    docContable_.clear();
    denominacion_.clear();
    claseMovimiento_ = 0;
    db::RecordSet rs = grabacion(s_).query(
        "SELECT TCC_DOCCONTABLE, TCC_DENOMINACION, TCC_CLASEMOV FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? "
        "AND "
        "TCC_CODIGO = ?",
        {Value(linea.TEP_TIPOCOMPROBANTE), Value(linea.TEP_CODIGOCOMPROBANTE)});
    if (rs.eof() || rs["TCC_DOCCONTABLE"].isNull()) return false;
    docContable_ = os::Trim(rs["TCC_DOCCONTABLE"].toText());
    denominacion_ = rs["TCC_DENOMINACION"].isNull() ? "" : os::Trim(rs["TCC_DENOMINACION"].toText());
    // A NULL class counts as 0.
    claseMovimiento_ = static_cast<std::uint8_t>(rs["TCC_CLASEMOV"].toInt32Or(0));
    return true;
}

// Writes the voucher's header row and, before it, obtains the numbers the row needs. The account
// is read first because its address and tax columns are copied into the row.
void GrabacionDistribucionEP::GrabarCabezaDistExpPropia(const data::DistribucionEP& linea) {
    try {
        db::RecordSet cuenta = grabacion(s_).query(
            "SELECT MAE_CALLE, MAE_NUMERO, MAE_BLOQUE, MAE_PISO, MAE_DEPTO, MAE_CODIGOPOSTAL, "
            "MAE_CODIGOIDENTIFICACION, MAE_DNICUIT, MAE_SITUACIONIVA, MAE_REGPRODUCTORES, MAE_CONCEPTOGCIAS "
            "FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
            {Value(linea.TEP_UEN), Value(linea.TEP_CUENTA)});
        // Checked before the numerators are touched, so an unknown account ends the save without
        // asking for any number.
        if (cuenta.eof())
            throw config::ErrorEjecucion(3021, "Cuenta Inexistente: " + std::to_string(linea.TEP_UEN) + "-" +
                                                   std::to_string(linea.TEP_CUENTA));
        LetraVentaEP = kLetra;
        SucursalVentaEP = documento_.PuntoVenta;
        // Received in a local variable; NumeroVentaEP changes only once the numerator has
        // succeeded.
        std::int32_t numero = 0;
        // A book or numerator that gives no number has said why in its box: the save it ends tells
        // nothing more (the book's box says that nothing was saved, the numerator's gets the line).
        if (!data::ObtenerNumeroComprobante(s_, linea.TEP_TIPOCOMPROBANTE, kLetra, documento_.PuntoVenta,
                                            documento_.Fecha, numero))
            throw data::GrabacionRehusada(3, "Numeración del comprobante interno");
        NumeroVentaEP = numero;

        // An entry number is taken only for an entry that will be written: a voucher code without
        // accounting document, or an entry UEN that keeps no entries, leaves the voucher with 0 and 0.
        UenAsientoEP = 0;
        // Both are reset for every line, otherwise a line without entry would be stored with the
        // entry of the line before.
        NumeroAsientoEP = 0;
        // The line's own entry UEN wins when it is above 0, otherwise the document's is used: a
        // line with 0 in a document with 5 is entered in 5.
        const std::int16_t uen =
            linea.TEP_SUCURSALASIENTO > 0 ? linea.TEP_SUCURSALASIENTO : documento_.UenAsiento;
        // The code is looked up first and the UEN is asked about only if that succeeds. Both must
        // hold before a number is taken from IESUCURSALESNUM.
        if (LeerCodigoComprobante(linea) && treasury::GeneraAsientosSucursal(s_, uen)) {
            const std::int32_t n = data::IEObtenerNumerador(
                s_, grabacion(s_), data::kBaseDeDatos, "IESUCURSALESNUM", "NUMERADOR_ASIENTOS",
                {{"SUN_CODIGO", Value(uen)}, {"SUN_NUMERADOR", Value("NUMERADOR_ASIENTOS")}},
                "Numeración de un Asiento", "SUN_VALOR", "SUN_TOPE");
            if (n <= 0) {
                data::AvisarNadaGrabado(s_);
                throw data::GrabacionRehusada(3, "Numeración de un Asiento");
            }
            // Set together and only after a valid number, so the header row receives either a
            // complete pair or 0 and 0.
            UenAsientoEP = uen;
            NumeroAsientoEP = n;
        }

        // The arguments go by position, 46 in all, and the procedure's order is the only thing
        // that ties a value to its column. These are 1 to 8; adding or dropping one shifts
        // everything after it.
        std::vector<Value> v = {Value(linea.TEP_TIPOCOMPROBANTE),
                                Value(linea.TEP_CODIGOCOMPROBANTE),
                                Value(LetraVentaEP),
                                Value(SucursalVentaEP),
                                Value(NumeroVentaEP),
                                Value(linea.TEP_UEN),
                                Value(linea.TEP_CUENTA),
                                Value(linea.TEP_NOMBRECUENTA)};
        // Positions 9 to 19, copied as they were read from the account, in the same order as the
        // list.
        for (const char* c : {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO",
                              "MAE_CODIGOPOSTAL", "MAE_CODIGOIDENTIFICACION", "MAE_DNICUIT",
                              "MAE_SITUACIONIVA", "MAE_REGPRODUCTORES", "MAE_CONCEPTOGCIAS"})
            v.push_back(cuenta[c]);
        v.push_back(Value(documento_.Fecha.ddmmyyyy()));
        // The loop bounds are the argument positions, here nine zeros from 21 to 29, so the
        // sequence can be checked against the procedure: the date before it is 20 and the amount
        // after it is 30.
        for (int i = 21; i <= 29; ++i) v.push_back(cero());
        v.push_back(Value(linea.TEP_IMPORTE));
        v.push_back(Value(linea.TEP_AGRUPACION));
        v.push_back(uno());
        v.push_back(Value("CC"));
        for (int i = 34; i <= 37; ++i) v.push_back(cero());
        v.push_back(Value(linea.TEP_OBSERVACIONES));
        v.push_back(uno());
        v.push_back(Value(UenAsientoEP));
        v.push_back(Value(NumeroAsientoEP));
        v.push_back(Value(""));
        v.push_back(Value("01/01/1900"));
        v.push_back(Value(""));
        v.push_back(Value("A"));
        v.push_back(Value(s_.GLO_CodigoUEN));
        llamar(s_, "ALTA_FACTURAVENTACABEZA", v);
    } catch (const std::exception& e) {
        forms::MostrarError(s_.host, e, tituloError("GrabarCabezaDistExpPropia"));
        // Names the step that failed unless a name is already there, so the first one recorded is
        // kept.
        if (s_.ProcesoGrabacion.empty()) s_.ProcesoGrabacion = "GrabarCabezaDistExpPropia";
        throw;
    }
}

// Writes the voucher's single detail row and then the row that ties the voucher to the line of the
// source document. Both repeat the key the header step left in LetraVentaEP, SucursalVentaEP and
// NumeroVentaEP.
void GrabacionDistribucionEP::GrabarDetalleDistExpPropia(const data::DistribucionEP& linea) {
    try {
        // The moment of saving with its time, used twice in the detail row; `fecha` is the
        // document's date without time.
        const std::string ahora = fechaHora(s_.Hoy());
        const std::string fecha = documento_.Fecha.ddmmyyyy();
        // Positions 1 to 18 of 37. As in the header, the loops below are written with the
        // positions they fill.
        std::vector<Value> r = {Value(linea.TEP_TIPOCOMPROBANTE),
                                Value(linea.TEP_CODIGOCOMPROBANTE),
                                Value(LetraVentaEP),
                                Value(SucursalVentaEP),
                                Value(NumeroVentaEP),
                                uno(),
                                Value(linea.TEP_RUBRO),
                                Value(linea.TEP_RUBRO),
                                Value(linea.TEP_ARTICULO),
                                cero(),
                                cero(),
                                Value(linea.TEP_UEN),
                                Value(linea.TEP_CUENTA),
                                Value(fecha),
                                uno(),
                                Value(linea.TEP_IMPORTE),
                                cero(),
                                uno()};
        for (int i = 19; i <= 22; ++i) r.push_back(cero());
        for (int i = 23; i <= 25; ++i) r.push_back(Value(""));
        for (int i = 26; i <= 28; ++i) r.push_back(cero());
        r.push_back(Value(ahora));
        r.push_back(cero());
        r.push_back(cero());
        r.push_back(Value(ahora));
        for (int i = 33; i <= 35; ++i) r.push_back(cero());
        r.push_back(Value("A"));
        r.push_back(Value(s_.GLO_CodigoUEN));
        llamar(s_, "ALTA_FACTURAVENTARENGLON", r);

        // This row holds the document's branch and identification together with the voucher's key.
        // BorrarEP starts from such a pair to find the vouchers of a document.
        llamar(s_, "Alta_ComprobantesTercerosEP",
               {Value(documento_.Sucursal),
                Value(documento_.IdComprobante),
                Value(linea.TEP_LINEA),
                Value(linea.TEP_TIPOCOMPROBANTE),
                Value(linea.TEP_CODIGOCOMPROBANTE),
                Value(LetraVentaEP),
                Value(SucursalVentaEP),
                Value(NumeroVentaEP),
                Value(fecha),
                Value(linea.TEP_NOMBRECUENTA),
                Value(linea.TEP_NOMBRECONCEPTO),
                Value(linea.TEP_IMPUTACIONCONCEPTO),
                Value(linea.TEP_COMPROBANTE),
                Value(linea.TEP_NOMBREARTICULO),
                Value(linea.TEP_IMPUTACIONARTICULO),
                Value(linea.TEP_IMPORTE),
                Value(linea.TEP_UEN),
                Value(linea.TEP_CUENTA),
                Value(linea.TEP_RUBRO),
                Value(linea.TEP_ARTICULO),
                Value(linea.TEP_AGRUPACION),
                Value(linea.TEP_OBSERVACIONES),
                Value(s_.GLO_CodigoUEN)});
    } catch (const std::exception& e) {
        forms::MostrarError(s_.host, e, tituloError("GrabarDetalleDistExpPropia"));
        if (s_.ProcesoGrabacion.empty()) s_.ProcesoGrabacion = "GrabarDetalleDistExpPropia";
        throw;
    }
}

// Without a VAT period the entry takes the document's own date, time removed, and an empty period.
// With one, both date and period come from the period rule.
void GrabacionDistribucionEP::FechaPeriodoAsientoEP(const db::DateTime& fecha, const std::string& periodoIva,
                                                    db::DateTime& fechaAsiento, std::string& periodo) {
    if (periodoIva.empty()) {
        fechaAsiento = fecha.dateOnly();
        periodo.clear();
        return;
    }
    const business::FechaPeriodoAsiento fp = business::FechaAsientoPorPeriodoIva(fecha, periodoIva);
    fechaAsiento = fp.Fecha;
    periodo = fp.Periodo;
}

// Builds the entry's header and its two lines in the object and hands them to the accounting
// engine. It expects UenAsientoEP and NumeroAsientoEP already taken by the header step. A false
// answer from the engine is turned into an error, so that the voucher is not kept without its
// entry.
void GrabacionDistribucionEP::GrabarAsientoDistExpPropia(const data::DistribucionEP& linea) {
    try {
        if (!LeerCodigoComprobante(linea)) return;
        db::DateTime fecha;
        std::string periodo;
        FechaPeriodoAsientoEP(documento_.Fecha, documento_.PeriodoIva, fecha, periodo);
        // Fixed widths keep the parts of the key in place: "DEP" becomes "DEP" and two blanks, and
        // a longer code is cut to 5.
        const std::string tipo = alineado(linea.TEP_TIPOCOMPROBANTE, origen_.AnchoTipoClave);
        const std::string codigo = alineado(linea.TEP_CODIGOCOMPROBANTE, 5);
        const std::string sucursal = conCeros(SucursalVentaEP, 4), numero = conCeros(NumeroVentaEP, 8),
                          uen = conCeros(linea.TEP_UEN, 2), cuenta = conCeros(linea.TEP_CUENTA, 6);
        business::CabeceraAsiento& c = AsientoEP;
        // Starts from an empty header, so a field that is not set below cannot carry over from the
        // previous line's entry.
        c = business::CabeceraAsiento{};
        c.ASE_NUMEROASIENTOINT = NumeroAsientoEP;
        c.ASE_FECHA = fecha;
        // The entry number is repeated as external number for the origins that ask for it; the
        // others store 0.
        c.ASE_NUMEROASIENTOEXT = origen_.NumeroExternoAsiento ? NumeroAsientoEP : 0;
        c.ASE_SUCURSAL = UenAsientoEP;
        c.ASE_CARATULA = 0;
        c.ASE_NROIMPUTACION = 0;
        c.ASE_TIPOENTIDAD = 1;
        // UEN and account as one text of 2 and 6 digits: UEN 1 and account 123 give "01000123".
        c.ASE_CODIGOENTIDAD = uen + cuenta;
        c.ASE_TIPOCONCTACTE = linea.TEP_TIPOCOMPROBANTE;
        c.ASE_CONCEPTOCTACTE = linea.TEP_CODIGOCOMPROBANTE;
        // One unbroken text without separators, so the padding is what lets the parts be told
        // apart. Type "FC", code "DEP", point of sale 3, number 1250, UEN 1 and account 123 give
        // "FC", "DEP  ", "I", "0003", "00001250", "01", "000123" and the date as yyyymmdd: 36
        // characters with a type width of 2.
        c.ASE_CLAVEMOVIMIENTO =
            tipo + codigo + LetraVentaEP + sucursal + numero + uen + cuenta + documento_.Fecha.yyyymmdd();
        c.ASE_DOCCONTABLE = docContable_;
        c.ASE_REFERENCIA = denominacion_ + "-" + tipo + "-" + codigo + "-" + LetraVentaEP + "-" + sucursal +
                           "-" + numero + "-" + uen + "-" + cuenta + ") " + linea.TEP_NOMBRECUENTA;
        c.ASE_IMPORTE = linea.TEP_IMPORTE;
        c.ASE_TIPOASIENTO = 1;
        c.ASE_FECHACARGA = s_.GLO_FechaResto;
        c.ASE_CLASEMOV = claseMovimiento_;
        c.ASE_ANIOMESIVA = periodo;
        // Here the numbers are not padded: "I-3-1250" for the same voucher.
        c.ASE_IVACOMPROBANTE =
            LetraVentaEP + "-" + std::to_string(SucursalVentaEP) + "-" + std::to_string(NumeroVentaEP);
        c.ASE_IVARAZONSOCIAL = linea.TEP_NOMBRECUENTA;
        c.ASE_IVACUIT.clear();

        RenglonesAsientoEP.clear();
        // The lines go with the entry, also when it fails.
        struct Vaciar {
            std::vector<business::RenglonAsiento>& r;
            // Runs on a normal end and also while an exception leaves the block, before the
            // handler below shows its box.
            ~Vaciar() { r.clear(); }
        } vaciar{RenglonesAsientoEP};
        int cantidad = 0;
        // Comes after the header is filled, because the lines use its date for the dollar
        // conversion.
        Llenar_Linea_AsientoEP(cantidad, linea, docContable_);
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        if (!motor.GenerarAsiento(AsientoEP, RenglonesAsientoEP))
            throw config::ErrorEjecucion(3, "GenerarAsiento");
    } catch (const std::exception& e) {
        forms::MostrarError(s_.host, e, tituloError("GrabarAsientoDistExpPropia"));
        throw;
    }
}

// Adds the two lines of the entry, the account of the concept and that of the article, both for
// the full amount of the distribution line. Currency and exchange rate are settled once, before
// the loop, so the two lines cannot differ in them.
void GrabacionDistribucionEP::Llenar_Linea_AsientoEP(int& cantidad, const data::DistribucionEP& linea,
                                                     const std::string& /*docContable*/) {
    try {
        const business::ParametrosContables par = treasury::ParametrosContablesSesion(s_);
        const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
        MonedaDistribucionEP::Modo modo = documento_.moneda.modo;
        // The document leaves the choice to the session: the mode is read for the UEN in process
        // and also stored in GLO_MonedaAsientos. "2" means dollars, any other value pesos.
        if (modo == MonedaDistribucionEP::Modo::SegunSesion) {
            s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
            modo = s_.GLO_MonedaAsientos == "2" ? MonedaDistribucionEP::Modo::Dolares
                                                : MonedaDistribucionEP::Modo::Pesos;
        }
        // A document whose currency mode was refused stops here, before any line is added.
        if (modo == MonedaDistribucionEP::Modo::Rechazada)
            throw config::ErrorEjecucion(51, "Modo de moneda no admitido para la distribución");
        std::int16_t moneda = par.PAR_GEN_MONEDAPESOS;
        // The values for pesos: the currency total equals the amount and the rate is 1, so 1500 is
        // stored as 1500 at 1.
        db::Currency totalMoneda = linea.TEP_IMPORTE, cambio = db::Currency::fromUnits(db::Currency::kScale);
        if (modo == MonedaDistribucionEP::Modo::Dolares) {
            // Replaces rate and currency total with those for the entry's date. If they cannot be
            // worked out the save stops, rather than writing a peso amount under the dollar code.
            if (!treasury::CalcularImporteEnDolares(s_, documento_.moneda.Moneda, documento_.moneda.Cambio,
                                                    linea.TEP_IMPORTE, AsientoEP.ASE_FECHA, cambio,
                                                    totalMoneda))
                throw config::ErrorEjecucion(5, "CalcularImporteEnDolares");
            moneda = par.PAR_GEN_MONEDADOLARES;
        }
        const db::DateTime vacia = par.fechaVacia();
        cantidad = 0;
        // Only the logical key and the account differ between the two lines; all other fields are
        // the same.
        for (const auto& [clave, cuenta] : {std::pair<const char*, const std::string*>{
                                                "DEUDORES_POR_VENTAS", &linea.TEP_IMPUTACIONCONCEPTO},
                                            {"VENTAS", &linea.TEP_IMPUTACIONARTICULO}}) {
            business::RenglonAsiento r;
            r.ASD_CLAVELOGICAMODELO = clave;
            r.ASD_CUENTAFISICA = interna(formato, *cuenta);
            r.ASD_CODIGOMONEDA = moneda;
            r.ASD_TOTALMONEDA = totalMoneda;
            r.ASD_CAMBIOMONEDA = cambio;
            // Stays in the amount of the distribution line, also when the entry is kept in
            // dollars.
            r.ASD_TOTAL = linea.TEP_IMPORTE;
            r.ASD_SUCURSAL = UenAsientoEP;
            r.ASD_BAN_FECHAMOVIMIENTO = vacia;
            r.ASD_BAN_FECHAVENCIMIENTO = vacia;
            RenglonesAsientoEP.push_back(std::move(r));
            ++cantidad;
        }
    } catch (const std::exception& e) {
        // An entry with a missing line would be written unbalanced or wrong: the save stops.
        forms::MostrarError(s_.host, e, "Llenar_Linea_AsientoEP_");
        throw;
    }
}

// One audit row per line saved. Its text is type, code and remarks, as in "FC.DEP-" followed by
// the remarks. It goes through the same connection as the voucher, so a rollback takes it away
// too.
void GrabacionDistribucionEP::AuditoriaEP(const std::string& operacion, const data::DistribucionEP& linea) {
    try {
        llamar(s_, "Nove_Auditoria",
               {Value("A"), Value(operacion), Value(documento_.SucursalAuditoria), Value(s_.GLO_Usuario),
                Value(linea.TEP_TIPOCOMPROBANTE + "." + linea.TEP_CODIGOCOMPROBANTE + "-" +
                      linea.TEP_OBSERVACIONES),
                Value(origen_.EntidadAuditoria), Value("Caja y Contabilidad")});
    } catch (const std::exception& e) {
        forms::MostrarError(s_.host, e, tituloError("AuditoriaEP"));
        throw;
    }
}

// Removes what earlier saves wrote for the document: first the entries that are still live, then
// the voucher rows through the origin's procedure, then one audit row. A failure in any step is
// rethrown, so the caller can undo the steps before it.
void GrabacionDistribucionEP::BorrarEP() {
    try {
        // The internal vouchers that earlier saves wrote go with their rows: their journal entries
        // are taken away first (the removal procedure deletes the vouchers), so a modification that
        // writes every line again with new numbers never counts a share twice.
        std::vector<std::string> codigos = origen_.CodigosDebe;
        codigos.insert(codigos.end(), origen_.CodigosHaber.begin(), origen_.CodigosHaber.end());
        // One placeholder per code, built in step with the parameters: four codes give "?, ?, ?,
        // ?" and six parameters, because branch and identification come first. The codes must
        // follow in that order to match the query.
        std::string marcas;
        db::Params p = {Value(documento_.Sucursal), Value(documento_.IdComprobante)};
        for (const std::string& c : codigos) {
            marcas += marcas.empty() ? "?" : ", ?";
            p.push_back(Value(c));
        }
        // Without codes the IN list would be empty, which is not valid SQL, so the search for
        // entries is skipped.
        if (!codigos.empty()) {
            db::RecordSet rs = grabacion(s_).query(
                "SELECT DISTINCT F.FVE_SUCURSAL, F.FVE_ASIENTO FROM IETERCEROSCOMEP T JOIN "
                "FACTURAVENTACABEZA F ON "
                "F.FVE_TIPOCOMPROBANTE = T.TEP_TIPOCOMPROBANTE AND F.FVE_CODIGOCOMPROBANTE = "
                "T.TEP_CODIGOCOMPROBANTE AND F.FVE_LETRACOMPROBANTE = T.TEP_LETRACOMPROBANTE AND "
                "F.FVE_SUCURSALCOMPROBANTE = T.TEP_SUCURSALCOMPROBANTE AND F.FVE_NUMEROCOMPROBANTE = "
                "T.TEP_NUMEROCOMPROBANTE AND F.FVE_CODIGOUENCTA = T.TEP_UEN AND F.FVE_CODIGOMAE = "
                "T.TEP_CUENTA "
                "WHERE T.TEP_SUCURSAL = ? AND T.TEP_IDCOMPROBANTE = ? AND T.TEP_CODIGOCOMPROBANTE IN (" +
                    marcas + ")",
                p);
            // The pairs are collected first, so the result has been read to its end before the
            // engine begins to change entries.
            std::vector<std::pair<std::int16_t, std::int32_t>> asientos;
            for (; !rs.eof(); rs.moveNext()) {
                const auto suc = static_cast<std::int16_t>(rs["FVE_SUCURSAL"].toInt32Or(0));
                const std::int32_t numero = rs["FVE_ASIENTO"].toInt32Or(0);
                // Vouchers saved without an entry have 0 here and are left out; a NULL counts as 0
                // too.
                if (suc > 0 && numero > 0) asientos.emplace_back(suc, numero);
            }
            business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
            const db::DateTime vacia = motor.parametros().fechaVacia();
            for (const auto& [suc, numero] : asientos) {
                // Only a live entry: one already taken away is not taken from its summary twice.
                const Value vivo = grabacion(s_).scalar(
                    "SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT = ? "
                    "AND "
                    "(ASE_FECHABAJA IS NULL OR ASE_FECHABAJA = ?)",
                    {Value(suc), Value(numero), Value(vacia)});
                // An entry with no live row is skipped without error. One that is live and cannot
                // be removed stops the whole save.
                if (vivo.toInt32Or(0) > 0 && !motor.BajaLogicaAsiento(suc, numero))
                    throw config::ErrorEjecucion(3, "BajaLogicaAsiento");
            }
        }
        llamar(s_, origen_.ProcedimientoBaja,
               {Value(documento_.Sucursal), Value(documento_.IdComprobante), Value(s_.GLO_CodigoUEN),
                Value(s_.GLO_FechaResto.ddmmyyyy())});
        AuditoriaEPBaja();
    } catch (const std::exception& e) {
        forms::MostrarError(s_.host, e, tituloError("BorrarEP"));
        throw;
    }
}

// A single row for the whole document, with the text prepared in InformacionBaja, where
// AuditoriaEP writes one for each line.
void GrabacionDistribucionEP::AuditoriaEPBaja() {
    try {
        llamar(s_, "Nove_Auditoria",
               {Value("A"), Value("B"), Value(documento_.SucursalAuditoria), Value(s_.GLO_Usuario),
                Value(documento_.InformacionBaja), Value(origen_.EntidadAuditoria),
                Value("Caja y Contabilidad")});
    } catch (const std::exception& e) {
        forms::MostrarError(s_.host, e, tituloError("AuditoriaEPBaja"));
        throw;
    }
}

}  // namespace documents
