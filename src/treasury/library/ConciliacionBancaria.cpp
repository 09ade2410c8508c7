#include "treasury/library/ConciliacionBancaria.h"

#include "data/Errores.h"
#include "data/Grabacion.h"
#include "data/rdoQuery.h"
#include "platform/os/Text.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"

#include <array>
#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace treasury {

namespace {

// The run-time errors these routines raise of their own.
constexpr std::int32_t kErrorArgumentoNoValido = 5;
constexpr std::int32_t kErrorEnTransaccion = 3246;  // an operation a transaction in course does not allow
constexpr std::int32_t kErrorSinRetorno = 99999;

constexpr std::chrono::seconds kTiempoConciliacion{600};

db::Connection& conexionGrabacion(data::Session& s) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "La conexión de grabación no está abierta");
    return *s.Graba_conexion;
}

// The write connection for a routine that is a transaction of its own: refused while a save is open,
// which the routine must neither join nor end.
db::Connection& conexionPropia(data::Session& s) {
    db::Connection& c = conexionGrabacion(s);
    if (c.inTransaction())
        throw config::ErrorEjecucion(
            kErrorEnTransaccion,
            "Hay una grabación en curso: la operación no se puede realizar dentro de ella.");
    return c;
}

// Runs one call of the save protocol on the write connection; a return value other than 0 is raised
// as an error with that number.
void llamar(data::Session& s, std::string_view llamada, const std::vector<db::Value>& parametros) {
    data::rdoQuery q(conexionGrabacion(s), llamada, *s.Catalogo);
    for (std::size_t i = 0; i < parametros.size(); ++i) q(static_cast<int>(i) + 1).Value = parametros[i];
    q.Execute();
    db::Value retorno = q.valorRetorno();
    q.Close();
    std::int32_t numero = retorno.isNull() ? kErrorSinRetorno : retorno.toInt32();
    if (numero != 0)
        throw config::ErrorEjecucion(
            numero, "El procedimiento " + q.Name + " devolvió el error " + std::to_string(numero) + ".");
}

// A reconciliation update inside the caller's save. The original only showed the box and let the
// save go on; here the failure is also counted as a failed step, so the save cannot commit half a
// reconciliation.
bool actualizar(data::Session& s, const char* rutina, std::string_view llamada,
                const std::vector<db::Value>& parametros) {
    try {
        llamar(s, llamada, parametros);
        return true;
    } catch (const std::exception& e) {
        ++s.PasosFallidos;
        data::MostrarErrorRDO(s, e, std::string(rutina) + "_Numero: ");
        return false;
    }
}

db::Value texto(const std::string& t) {
    return db::Value(t);
}

// A movement key up to its first "-C:", trimmed.
std::string_view claveSinSufijo(std::string_view clave) {
    return os::trimSpaces(clave.substr(0, clave.find("-C:")));
}

std::string_view recortarDerecha(std::string_view t) {
    std::size_t n = t.find_last_not_of(' ');
    return n == std::string_view::npos ? std::string_view() : t.substr(0, n + 1);
}

// The movement keys that can name `buscada` up to their suffix, as two ranges of the key in the order
// of its bytes, each served by the index: those that begin with it and go on, if at all, with a blank
// or the "-" of the suffix (both sort before "."), and those that begin with a blank.
std::array<Condicion, 2> clavesCandidatas(db::Engine motor, std::string_view buscada) {
    const std::string clave =
        motor == db::Engine::PostgreSQL ? "DEU_CLAVEMOVIMIENTO COLLATE \"C\"" : "DEU_CLAVEMOVIMIENTO";
    const std::string rango = clave + " >= ? AND " + clave + " < ?";
    const std::string desde(buscada);
    return {Condicion{rango, {db::Value(desde), db::Value(desde + ".")}},
            Condicion{rango, {db::Value(" "), db::Value("!")}}};
}

}  // namespace

bool ActualizarConciliacionCtaCteBan(data::Session& s, const MovimientoBancario& m, std::uint8_t tipo,
                                     std::int32_t nroResumen, const db::DateTime& fechaConciliacion,
                                     const MovimientoBancario& contrapartida) {
    const char* rutina = "ActualizarConciliacionCtaCteBan";
    if (tipo > 3) {
        ++s.PasosFallidos;
        data::MostrarErrorRDO(
            s,
            config::ErrorEjecucion(kErrorArgumentoNoValido,
                                   "Tipo de conciliación no válido: " + std::to_string(tipo) + "."),
            std::string(rutina) + "_Numero: ");
        return false;
    }
    const bool concilia = tipo > 0, conOtroMovimiento = tipo >= 2;
    const std::string cuenta = os::Trim(m.Cuenta);
    auto siContra = [&](db::Value v) { return conOtroMovimiento ? v : db::Value(); };
    return actualizar(s, rutina, "{? = call Modi_CtaCteBancaria_Concil (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}",
                      {texto(std::to_string(m.Banco)), texto(cuenta), db::Value(m.Fecha),
                       texto(m.TipoConcepto), texto(m.Concepto), texto(m.Clave), texto(m.Division),
                       concilia ? db::Value::byte(tipo) : db::Value(std::int16_t{0}),
                       concilia ? db::Value(nroResumen) : db::Value(std::int16_t{0}),
                       concilia ? texto(cuenta) : db::Value(), siContra(db::Value(contrapartida.Fecha)),
                       siContra(texto(contrapartida.TipoConcepto)), siContra(texto(contrapartida.Concepto)),
                       siContra(texto(contrapartida.Clave)), siContra(texto(contrapartida.Division)),
                       concilia ? db::Value(fechaConciliacion) : db::Value(), db::Value(s.GLO_CodigoUEN)});
}

bool ActualizarConciliacionExtractoBan(data::Session& s, std::int16_t banco, const std::string& cuenta,
                                       const db::DateTime& fecha, const std::string& tipoConcepto,
                                       const std::string& concepto, const std::string& division,
                                       const std::string& claveRenglon, std::uint8_t tipo,
                                       std::int32_t numero, const db::DateTime& fechaConciliacion,
                                       const std::string& claveMovimiento) {
    const bool concilia = tipo > 0;
    const std::string recortada = os::Trim(cuenta);
    return actualizar(
        s, "ActualizarConciliacionExtractoBan",
        "{? = call Modi_ExtractoBancario_Concil (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}",
        {texto(std::to_string(banco)), texto(recortada), db::Value(fecha), texto(tipoConcepto),
         texto(concepto), texto(division), texto(claveRenglon.substr(0, 12)), db::Value::byte(tipo),
         db::Value(numero), concilia ? texto(recortada) : db::Value(), db::Value(), db::Value(), db::Value(),
         concilia ? texto(claveMovimiento) : db::Value(), db::Value(),
         concilia ? db::Value(fechaConciliacion) : db::Value(), db::Value(s.GLO_CodigoUEN)});
}

bool ConciliarResumenAutomatico(data::Session& s, std::int32_t nroResumen) {
    try {
        db::Connection& c = conexionPropia(s);
        TiempoLectura tiempo(c, kTiempoConciliacion);
        data::TransaccionGrabacion grabacion(s);
        llamar(s, "{? = call Modi_BancoResumenConcAuto (?, ?, ?)}",
               {db::Value(nroResumen), db::Value(s.GLO_CodigoUEN), db::Value(s.GLO_CodigoUEN)});
        if (!grabacion.CommitTrans())
            throw config::ErrorEjecucion(
                data::kErrorRdo,
                "No se pudo confirmar la conciliación del resumen " + std::to_string(nroResumen) + ".");
        return true;
    } catch (const std::exception& e) {
        // By now the transaction is rolled back and the connection has its time-out back.
        data::MostrarErrorRDO(s, e);
        return false;
    }
}

bool BorrarListadoConciliacionCombinada(data::Session& s, const std::string& clave) {
    if (clave.empty()) return true;
    try {
        conexionPropia(s);
        data::TransaccionGrabacion grabacion(s);
        llamar(s, "{? = call Baja_Lst_ConciliacionCombinada(?)}", {texto(clave)});
        return grabacion.CommitTrans();
    } catch (const std::exception&) {
        return false;
    }
}

bool ExisteMovimientoBancario(data::Session& s, std::int16_t banco, const std::string& cuenta,
                              const db::DateTime& fecha, const std::string& tipoConcepto,
                              const std::string& concepto, const std::string& clave) {
    if (cuenta.empty() || tipoConcepto.empty() || concepto.empty() || clave.empty()) return false;
    return ctacte::verificar(s, true, [&] {
        db::Connection& c = conexionLectura(s);
        const std::string_view buscada = recortarDerecha(clave);
        // The index serves bank, account, concept and each range of the key; the keys of the ranges are
        // compared here.
        std::string sql;
        db::Params valores;
        for (Condicion& rango : clavesCandidatas(c.engine(), buscada)) {
            Lectura l{"IEBANCOSCTACTE",
                      {{"DEU_CODIGOBANCO", banco},
                       {"DEU_CODIGOCTACTE", cuenta},
                       {"DEU_TIPOCONCTACTE", tipoConcepto},
                       {"DEU_CONCEPTOCTACTE", concepto}},
                      "DEU_CLAVEMOVIMIENTO"};
            l.donde(std::move(rango));
            if (fecha.yyyymmdd() != "19000101") l.donde(fechaIgual("DEU_FECHAMOVIMIENTO", fecha.yyyymmdd()));
            sql += (sql.empty() ? "" : " UNION ALL ") + l.sql();
            const db::Params p = l.parametros();
            valores.insert(valores.end(), p.begin(), p.end());
        }
        for (db::RecordSet rs = c.query(sql, valores); !rs.eof(); rs.moveNext())
            if (claveSinSufijo(rs[0].toText()) == buscada) return true;
        return false;
    });
}

bool ExisteMovimientoConciliadoResumen(data::Session& s, std::int16_t banco, const std::string& cuenta,
                                       std::int32_t nroResumen) {
    if (cuenta.empty()) return false;
    return ctacte::verificar(s, true, [&] {
        Lectura l{
            "IEBANCOSCTACTE",
            {{"DEU_CODIGOBANCO", banco}, {"DEU_CODIGOCTACTE", cuenta}, {"DEU_CONC_NRORESUMEN", nroResumen}},
            "DEU_CODIGOBANCO"};
        return !conexionLectura(s).query(l.sql(1), l.parametros()).eof();
    });
}

bool ExisteRenglonResumenSinConciliar(data::Session& s, std::int32_t nroResumen,
                                      const std::string& afectacion, db::Currency importe) {
    Lectura l{"IEBANCOSRESUMENESDET", {{"BRD_NRORESUMEN", nroResumen}}, "BRD_CLAVEMOVIMIENTO"};
    l.donde({"BRD_CONC_TIPO = 0", {}});
    if (importe != db::Currency{}) l.donde({"BRD_IMPORTEMONEDA = ?", {db::Value(importe)}});
    if (!afectacion.empty()) l.donde({"BRD_AFECTACION = ?", {db::Value(afectacion)}});
    return existePorClave(s, l);
}

bool ExisteConciliacionRepetidaResumen(data::Session& s, std::int32_t nroResumen, std::int32_t claveRenglon,
                                       std::int16_t banco, const std::string& cuenta,
                                       const std::string& afectacion, db::Currency importe,
                                       const std::string& cuentaConciliada,
                                       const db::DateTime& fechaConciliada, const std::string& tipoConciliado,
                                       const std::string& conceptoConciliado,
                                       const std::string& claveConciliada,
                                       const std::string& divisionConciliada) {
    return ctacte::verificar(s, true, [&] {
        Lectura l{"IEBANCOSRESUMENESDET", {}, "BRD_CLAVEMOVIMIENTO"};
        l.donde(
             {"BRD_CODIGOBANCO = ? AND BRD_CODIGOCTACTE = ? AND BRD_NRORESUMEN = ? AND BRD_IMPORTEMONEDA = ? "
              "AND BRD_AFECTACION = ? AND BRD_CONC_TIPO > 0 AND COALESCE(BRD_CONC_CODIGOCTACTE, '') = ? AND "
              "COALESCE(BRD_CONC_TIPOCONCTACTE, '') = ? AND COALESCE(BRD_CONC_CONCEPTOCTACTE, '') = ? AND "
              "COALESCE(BRD_CONC_CLAVEMOVIMIENTO, '') = ? AND COALESCE(BRD_CONC_DIVISMOVIMIENTO, '') = ?",
              {db::Value(banco), texto(cuenta), db::Value(nroResumen), db::Value(importe), texto(afectacion),
               texto(cuentaConciliada), texto(tipoConciliado), texto(conceptoConciliado),
               texto(claveConciliada), texto(divisionConciliada)}})
            .donde(fechaIgual("BRD_CONC_FECHAMOVIMIENTO", fechaConciliada.yyyymmdd()));
        // A line is never its own repetition. Line keys are whole numbers; one that is not cannot be
        // the line asked about.
        for (db::RecordSet rs = conexionLectura(s).query(l.sql(), l.parametros()); !rs.eof(); rs.moveNext())
            if (ctacte::numeroTexto(rs[0].toText()) != claveRenglon) return true;
        return false;
    });
}

}  // namespace treasury
