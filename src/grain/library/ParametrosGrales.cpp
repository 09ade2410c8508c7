/*
 * Turns one PARAMETROSGRALES row into a typed record, all or nothing. The business gateway fills a
 * record set, a small row wrapper checks and converts each column by name, and the finished record
 * is assigned to the destination only at the end. An absent row is an ordinary false, while a
 * failed read, a null or a bad value is an exception, so callers have to handle both outcomes.
 */
#include "grain/library/ParametrosGrales.h"

#include "grain/records/CLS_BusLogic.h"
#include "platform/db/Error.h"

#include <string_view>

namespace grain {

namespace {

// One column of the row, refused when null. The message names the column only: a value (the mail
// password among them) never reaches a message.
class Fila {
  public:
    // Keeps only a reference to the record set and reads its current row, so the set must outlive
    // this object and already be on a row. The reader below meets both: it tests eof() first and
    // uses the wrapper within a single expression.
    explicit Fila(const db::RecordSet& rs) : rs_(rs) {}
    const db::Value& operator()(std::string_view columna) const {
        const db::Value& v = rs_[columna];
        if (v.isNull()) throw db::ConversionError("PARAMETROSGRALES." + std::string(columna) + " es nulo");
        return v;
    }
    // A conversion's own message may hold the value: it is replaced by one naming the column.
    template <class F>
    auto convertir(std::string_view columna, F f) const {
        // Fetched outside the try block on purpose: a null column raises its own "es nulo" error,
        // which the catch below would otherwise turn into "no se puede convertir".
        const db::Value& v = (*this)(columna);
        try {
            return f(v);
        } catch (const std::exception&) {
            // The caught exception is dropped, not nested, so nothing of its text travels on. Both
            // this error and the null one are db::ConversionError, and only the message tells them
            // apart.
            throw db::ConversionError("PARAMETROSGRALES." + std::string(columna) + " no se puede convertir");
        }
    }
    std::int16_t corto(std::string_view c) const {
        return convertir(c, [](const db::Value& v) { return v.toInt16(); });
    }
    std::int32_t entero(std::string_view c) const {
        return convertir(c, [](const db::Value& v) { return v.toInt32(); });
    }
    double doble(std::string_view c) const {
        return convertir(c, [](const db::Value& v) { return v.toDouble(); });
    }
    db::DateTime fecha(std::string_view c) const {
        return convertir(c, [](const db::Value& v) { return v.toDate(); });
    }
    // Goes straight through the null check without the conversion wrapper. A text that is empty
    // but not null is accepted as it is.
    std::string texto(std::string_view c) const { return (*this)(c).toText(); }
    // True becomes -1 and false 0, so code that reads such a field must compare with 0 or -1; a
    // test for 1 would fail for a true flag.
    std::int16_t logico(std::string_view c) const {
        return convertir(c,
                         [](const db::Value& v) { return static_cast<std::int16_t>(v.toBool() ? -1 : 0); });
    }

  private:
    const db::RecordSet& rs_;
};

// The record is local and is returned only after the last column has converted; the first failing
// column throws and the partial record is lost. A column added here therefore becomes mandatory: a
// null in it fails the whole read, not just its own field. The helper chosen must suit the field's
// type, since it fixes the width of the conversion. The column name is a separate upper-case text,
// even where the field is spelled otherwise, as in PAR_CodigoUEN, and it is what an error message
// shows.
data::RegistroParametrosGrales convertir(const Fila& f) {
    data::RegistroParametrosGrales r;
    r.PAR_REGISTRO = f.corto("PAR_REGISTRO");
    r.PAR_CODIGOCABEZAL = f.corto("PAR_CODIGOCABEZAL");
    r.PAR_IDENTIFICACION = f.entero("PAR_IDENTIFICACION");
    r.PAR_CIERRECTASCTES = f.fecha("PAR_CIERRECTASCTES");
    r.PAR_CIERRECONTABILIDAD = f.fecha("PAR_CIERRECONTABILIDAD");
    r.PAR_NUMERAPLANILLASIGUAL = f.texto("PAR_NUMERAPLANILLASIGUAL");
    r.PAR_MARCAINTEGRACION = f.corto("PAR_MARCAINTEGRACION");
    r.PAR_UNIDAD = f.texto("PAR_UNIDAD");
    r.PAR_PROCESOCENTRALIZADO = f.corto("PAR_PROCESOCENTRALIZADO");
    r.PAR_REGISTROSAGPYA = f.texto("PAR_REGISTROSAGPYA");
    r.PAR_ROMANEOSCORRELATIVOS = f.texto("PAR_ROMANEOSCORRELATIVOS");
    r.PAR_IMPUTACANJECOMPRA = f.texto("PAR_IMPUTACANJECOMPRA");
    r.PAR_PERCEPCIONIIBBFLETE = f.texto("PAR_PERCEPCIONIIBBFLETE");
    r.PAR_ABREVIATURAZIP = f.texto("PAR_ABREVIATURAZIP");
    r.par_secuenciazip = f.entero("PAR_SECUENCIAZIP");
    r.PAR_MODOCABEZALDEFAULT = f.texto("PAR_MODOCABEZALDEFAULT");
    r.PAR_USADEPOSITOSAJENOS = f.corto("PAR_USADEPOSITOSAJENOS");
    r.PAR_USAPLANTASAJENAS = f.corto("PAR_USAPLANTASAJENAS");
    r.PAR_IMPRIMETICKETPESADA = f.texto("PAR_IMPRIMETICKETPESADA");
    r.PAR_IMPRIMEVALEFLETE = f.texto("PAR_IMPRIMEVALEFLETE");
    r.PAR_CONFIRMAROMANEOS = f.texto("PAR_CONFIRMAROMANEOS");
    r.PAR_GENERAVALEFLETE = f.texto("PAR_GENERAVALEFLETE");
    r.PAR_GENERASERVICIOS = f.texto("PAR_GENERASERVICIOS");
    r.PAR_TARAMANUAL = f.texto("PAR_TARAMANUAL");
    r.PAR_BRUTOMANUAL = f.texto("PAR_BRUTOMANUAL");
    r.PAR_DN3789_ARCHIVOS_A_GENERAR = f.texto("PAR_DN3789_ARCHIVOS_A_GENERAR");
    r.PAR_PERMITECAMBIARFECHACBTE = f.texto("PAR_PERMITECAMBIARFECHACBTE");
    r.PAR_INTEGRASOLOCUENTASPROPIAS = f.texto("PAR_INTEGRASOLOCUENTASPROPIAS");
    r.PAR_CENTRALOPERATIVA = f.corto("PAR_CENTRALOPERATIVA");
    r.PAR_UENCUENTAEMPRESA = f.corto("PAR_UENCUENTAEMPRESA");
    r.PAR_CODIGOCUENTAEMPRESA = f.entero("PAR_CODIGOCUENTAEMPRESA");
    r.PAR_CodigoUEN = f.corto("PAR_CODIGOUEN");
    r.PAR_FiltroUen = f.corto("PAR_FILTROUEN");
    r.PAR_DIRECTORIO = f.texto("PAR_DIRECTORIO");
    r.PAR_ACTUALIZASALDOCEREAL = f.texto("PAR_ACTUALIZASALDOCEREAL");
    // Of all these fields, this one and PAR_SEESTAPROCESANDORECEPCIONENTRX are the two held as -1
    // or 0 through logico; the others keep the stored number, date or text.
    r.PAR_INHIBEINGRESOSINOFINTRX = f.logico("PAR_INHIBEINGRESOSINOFINTRX");
    r.PAR_INTRX = f.texto("PAR_INTRX");
    r.PAR_COTAUTOMATICO = f.texto("PAR_COTAUTOMATICO");
    r.PAR_DIRECTORIOCOT = f.texto("PAR_DIRECTORIOCOT");
    r.PAR_WEBCOT = f.texto("PAR_WEBCOT");
    r.PAR_CAMPANIAACTIVA = f.corto("PAR_CAMPANIAACTIVA");
    r.PAR_TOLERANCIACONTRATOSVENTA = f.doble("PAR_TOLERANCIACONTRATOSVENTA");
    r.PAR_TOLERANCIACONTRATOSCOMPRA = f.doble("PAR_TOLERANCIACONTRATOSCOMPRA");
    r.PAR_CARGAPARAMERMA = f.corto("PAR_CARGAPARAMERMA");
    r.PAR_TIPOACTIVIDADOPERADORONCCA = f.corto("PAR_TIPOACTIVIDADOPERADORONCCA");
    r.PAR_UENPLANTAMERMAS = f.corto("PAR_UENPLANTAMERMAS");
    r.PAR_CODIGOPLANTAMERMAS = f.corto("PAR_CODIGOPLANTAMERMAS");
    r.PAR_CODIGOSILOMERMAS = f.corto("PAR_CODIGOSILOMERMAS");
    r.PAR_SEESTAPROCESANDORECEPCIONENTRX = f.logico("PAR_SEESTAPROCESANDORECEPCIONENTRX");
    r.PAR_MODELOEXPLOTACIONESPROPIAS = f.corto("PAR_MODELOEXPLOTACIONESPROPIAS");
    r.PAR_FECHAINICIOPENDIENTESINSUMOS = f.fecha("PAR_FECHAINICIOPENDIENTESINSUMOS");
    r.PAR_ENVIOEMAILSERVIDORSMTP = f.texto("PAR_ENVIOEMAILSERVIDORSMTP");
    r.PAR_ENVIOEMAILPUERTOSMTP = f.corto("PAR_ENVIOEMAILPUERTOSMTP");
    r.PAR_ENVIOEMAILCUENTA = f.texto("PAR_ENVIOEMAILCUENTA");
    r.PAR_ENVIOEMAILCONTRASENIA = f.texto("PAR_ENVIOEMAILCONTRASENIA");
    return r;
}

}  // namespace

bool LeerRegistroParametrosGrales(data::Session& s, std::int16_t Registro,
                                  data::RegistroParametrosGrales& Registro_) {
    // The gateway answers false on a failed read (with no message) and an empty set when there is no
    // row: only the second is "no row".
    db::RecordSet rs;
    if (!business::CLS_BusLogic(s).Get_ParametrosGrales(rs, Registro))
        throw db::Error(db::ErrorKind::Connection, "No se pudo leer PARAMETROSGRALES");
    if (rs.eof()) return false;
    // The right side runs to its end before the assignment starts, which is what keeps a
    // conversion error from touching the destination. Only the row the set is on is read; further
    // rows would be ignored.
    Registro_ = convertir(Fila(rs));
    return true;
}

// Passes the shared record as the destination. After false or an exception the session still holds
// the values of an earlier read, if there was one, so the return value is the only sign that they
// are fresh.
bool LeerRegistroParametrosGrales(data::Session& s, std::int16_t Registro) {
    return LeerRegistroParametrosGrales(s, Registro, s.GLO_RegistroParametrosGrales);
}

}  // namespace grain
