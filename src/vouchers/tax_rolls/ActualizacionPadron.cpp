/*
 * Loads a tax roll from a file and moves the company's accounts to the rate groups the roll gives
 * them. With the rolls in the company database, emptying the roll, loading it and comparing the
 * accounts share one transaction. With a separate roll database, the file fills a staging table,
 * the accounts are updated from it and committed together with a pending-replacement record, and
 * only then does the staging table take the roll's name. That record lets a later run finish a
 * swap that failed. Failures are raised as ErrorActualizacion with their stage, and
 * GLO_ConexionTransaccion is the transaction the inner steps share.
 */
#include "vouchers/tax_rolls/ActualizacionPadron.h"

#include "business/Padrones.h"
#include "data/Auditoria.h"
#include "data/CLS_SQLADO.h"
#include "data/Errores.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <system_error>
#include <vector>

namespace vouchers {

namespace {

using T = TipoActualizacion;
using Etapa = ErrorActualizacion::Etapa;

// NULL reads as 0, so an account without a group compares equal to a roll group of 0.
std::int16_t entero(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : v.toInt16();
}
std::string texto(const db::Value& v) {
    return v.toText();
}

// A rate in hundredths ("2,5" 250, "0,75" 75); -1 when it is no number of at most two decimals.
int centesimos(std::string_view a) {
    std::string t(a);
    for (char& c : t)
        if (c == ',') c = '.';
    const std::size_t punto = t.find('.');
    // Surplus zeros go, other surplus digits stay and are refused below: "10,500" gives "10" and
    // "50", hence 1050, while "2,505" keeps three decimals and gives -1.
    std::string entera = t.substr(0, punto), dec = punto == std::string::npos ? "" : t.substr(punto + 1);
    while (dec.size() > 2 && dec.back() == '0') dec.pop_back();
    // An integer part is required: an empty text or ",5" gives -1, and ObtenerGrupoAlicuota then
    // keeps its default group.
    if (entera.empty() || dec.size() > 2) return -1;
    for (char c : entera + dec)
        if (c < '0' || c > '9') return -1;
    while (dec.size() < 2) dec += '0';
    return std::stoi(entera) * 100 + std::stoi(dec);
}

// Turns any exception into one with a stage. The program's own wording is preferred as the
// description, with the engine's as the fallback; the engine's words go along as the detail in
// either case.
ErrorActualizacion errorDe(Etapa etapa, const std::exception& e) {
    const data::PalabrasError p = data::PalabrasDe(e);
    return ErrorActualizacion(etapa, data::NumeroErrorADO(e), p.propias.empty() ? p.delMotor : p.propias,
                              p.delMotor);
}

// A reason that starts with "it has " is replaced by a Spanish text about the field count; other
// reasons pass through as they are.
std::string motivoLinea(const db::LineError& e) {
    const std::string& r = e.reason();
    if (r.rfind("it has ", 0) == 0) return "la línea no tiene la cantidad de campos del padrón";
    return r;
}

ErrorActualizacion errorLectura(const std::string& descripcion) {
    return ErrorActualizacion(Etapa::Lectura, 0, descripcion);
}

// A roll file without one data line: a failed download leaves exactly this file, and loading it
// would empty the roll and move every account out of it.
constexpr const char* kArchivoVacio =
    "El archivo no tiene ningún registro del padrón (está vacío o solo tiene líneas en blanco). No se "
    "modificaron el padrón ni las cuentas.";

// The roll's file into `tabla` on `conexion`; a refused line, a file without rows, or any failure
// raised by stage.
void cargar(db::Connection& conexion, const DisenoPadron& d, const std::string& tabla,
            const std::string& indice, const std::filesystem::path& archivo) {
    try {
        // The error raised here for a count of 0 passes both handlers below untouched, because
        // ErrorActualizacion is a std::runtime_error and not a db::Error.
        if (CargarPadron(conexion, d, tabla, indice, archivo) == 0) throw errorLectura(kArchivoVacio);
    } catch (const db::LineError& e) {
        // The line number goes both into the text and into `linea`, so a caller can use it without
        // parsing the message.
        throw ErrorActualizacion(Etapa::Lectura, 0,
                                 "Línea " + std::to_string(e.line()) + ": " + motivoLinea(e), {}, e.line());
    } catch (const db::Error& e) {
        // A value a column refuses is a fault of the file too.
        if (e.kind() == db::ErrorKind::BadArgument) throw ErrorActualizacion(Etapa::Lectura, 0, e.what());
        throw errorDe(Etapa::Lectura, e);
    }
}

// What can be told of the file before anything is touched: that it is there, is a file, can be read
// and holds a line that is not blank.
void RevisarArchivo(const std::filesystem::path& archivo) {
    // The error_code overload does not throw, so a missing path reaches the user as the message
    // below and not as a filesystem exception.
    std::error_code ec;
    const std::filesystem::file_status estado = std::filesystem::status(archivo, ec);
    if (!std::filesystem::exists(estado)) throw errorLectura("El archivo no existe.");
    if (std::filesystem::is_directory(estado)) throw errorLectura("Es una carpeta, no un archivo de padrón.");
    // Binary mode hands over the bytes untranslated, which the test for the UTF-8 mark relies on.
    std::ifstream in(archivo, std::ios::binary);
    if (!std::filesystem::is_regular_file(estado) || !in) throw errorLectura("No se puede leer el archivo.");
    char bloque[4096];
    // UTF-8's mark is no line of the roll: a mark and blank lines are an empty file.
    bool primero = true;
    // A short last block makes read() fail although it delivered bytes, so gcount() is tested as
    // well: a 5000-byte file comes as 4096 bytes and then 904.
    while (in.read(bloque, sizeof bloque) || in.gcount() > 0) {
        const std::string_view leido(bloque, static_cast<std::size_t>(in.gcount()));
        // The mark is skipped only at the start of the first block; the same bytes anywhere else
        // count as content.
        std::size_t i = primero && leido.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        primero = false;
        for (; i < leido.size(); ++i)
            if (leido[i] != ' ' && leido[i] != '\t' && leido[i] != '\r' && leido[i] != '\n') return;
    }
    // Reached only when no block held content: a device error is told apart from a file that
    // simply ended.
    if (in.bad()) throw errorLectura("No se puede leer el archivo.");
    throw errorLectura(kArchivoVacio);
}

// Logs one account's change for this PC. It is written in the company transaction, so a rollback
// removes the log rows together with the account changes they describe.
void registrarLog(data::Session& s, const DecisionCuenta& d, const CuentaPadron& c) {
    s.GLO_SQLADO.ExecCmdSql(s.GLO_ConexionTransaccion,
                            "INSERT INTO LST_DN4212 (LST_NOMBREPC, LST_TIPO, LST_CODIGOUEN, LST_CODIGOMAE, "
                            "LST_GRUPOANTERIOR, LST_GRUPONUEVO) VALUES (?, ?, ?, ?, ?, ?)",
                            {db::Value(s.GLO_NombrePC), db::Value(d.tipoLog), db::Value(c.uen),
                             db::Value(c.codigo), db::Value(d.anterior), db::Value(d.nuevo)});
}

// Writes one account's groups through the stored procedure of its roll. Arguments go by position:
// unit, account, then only `ret` for Agropecuario, or `perc` and `ret` for the rest, with
// `tipoContrib` last for the CABA pair. Both groups are sent even when one changes, so
// DecidirCuenta must carry the other's current value in the decision.
void actualizarCuenta(data::Session& s, T t, const DecisionCuenta& d, const CuentaPadron& c) {
    if (t == T::Agropecuario) {
        data::IniciarSP(s, "Modi_MaestroCuentasAlicuotasIIBBAgrop");
    } else if (t == T::PercepcionCABA || t == T::RetencionCABA) {
        data::IniciarSP(s, "Modi_MaestroCuentasAlicuotasIIBBCaba");
    } else {
        data::IniciarSP(s, "Modi_MaestroCuentasAlicuotasIIBB");
    }
    data::AgregarArgumentoSP(s, db::adSmallInt, 1, db::Value(c.uen));
    data::AgregarArgumentoSP(s, db::adInteger, 1, db::Value(c.codigo));
    if (t == T::Agropecuario) {
        data::AgregarArgumentoSP(s, db::adSmallInt, 1, db::Value(d.ret));
    } else {
        data::AgregarArgumentoSP(s, db::adSmallInt, 1, db::Value(d.perc));
        data::AgregarArgumentoSP(s, db::adSmallInt, 1, db::Value(d.ret));
        if (t == T::PercepcionCABA || t == T::RetencionCABA)
            data::AgregarArgumentoSP(s, db::adSmallInt, 1, db::Value(d.tipoContrib));
    }
    // One refused account raises, and enTransaccion then undoes the accounts already updated in
    // this run. The key is padded: unit 2, account 123 reads "02-000123".
    if (!s.GLO_SQLADO.ExecSP(s.GLO_ConexionTransaccion)) {
        char clave[32];
        std::snprintf(clave, sizeof clave, "%02d-%06d", c.uen, c.codigo);
        throw ErrorActualizacion(Etapa::Proceso, 0,
                                 "No se pudo actualizar la cuenta " + std::string(clave) + ".");
    }
}

// Looks up one taxpayer in the roll; nullopt means it is not listed, which DecidirCuenta treats as
// a case of its own. If the roll repeats a CUIT, the first row returned is used. The table name is
// concatenated into the statement, so it must come from the roll designs and never from input.
std::optional<FilaPadron> leerFila(data::Session& s, data::ConexionADO& conexion, const std::string& tabla,
                                   const std::string& cuit) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, conexion, "SELECT * FROM " + tabla + " WHERE CUIT = ?", {db::Value(cuit)});
    if (rs.eof()) return std::nullopt;
    FilaPadron f;
    // Rolls differ in their columns: one the table lacks yields a null value, so its group becomes
    // 0 and does not raise.
    auto columna = [&](const char* n) { return rs.hasColumn(n) ? rs[n] : db::Value(); };
    f.grupo = entero(columna("GRUPO"));
    f.grupoPerc = entero(columna("GRUPOPERC"));
    f.grupoRet = entero(columna("GRUPORET"));
    f.alicuotaPerc = texto(columna("ALICUOTAPERC"));
    f.alicuotaRet = texto(columna("ALICUOTARET"));
    f.tipoContrib = texto(columna("TIPOCONTRIB"));
    return f;
}

// The comparison over every account, on the open company transaction, reading the roll `tabla` on
// `padron`; then the audit row.
ResultadoActualizacion comparar(data::Session& s, const PedidoActualizacion& p, data::ConexionADO& padron,
                                const std::string& tabla) {
    ResultadoActualizacion r;
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionTransaccion,
                       "SELECT MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL, MAE_DNICUIT, MAE_SITUACIONIVA, "
                       "MAE_CODIGOPERCIIBB3895, MAE_CODIGORETIIBB4396, MAE_CODIGORETIIBBPARCIAL, "
                       "MAE_CODIGOPERCIIBBCABA, MAE_CODIGORETIIBBCABA FROM MAESTROCUENTAS "
                       "ORDER BY MAE_CODIGOUEN, MAE_CODIGO");
    const auto total = static_cast<std::int32_t>(rs.recordCount());
    std::int32_t posicion = 0;
    for (; !rs.eof(); rs.moveNext()) {
        CuentaPadron c;
        c.uen = entero(rs["MAE_CODIGOUEN"]);
        c.codigo = rs["MAE_CODIGO"].toInt32();
        c.razonSocial = texto(rs["MAE_RAZONSOCIAL"]);
        c.cuit = texto(rs["MAE_DNICUIT"]);
        c.situacionIva = entero(rs["MAE_SITUACIONIVA"]);
        c.percIIBB = entero(rs["MAE_CODIGOPERCIIBB3895"]);
        c.retIIBB = entero(rs["MAE_CODIGORETIIBB4396"]);
        c.retAgrop = entero(rs["MAE_CODIGORETIIBBPARCIAL"]);
        c.percCaba = entero(rs["MAE_CODIGOPERCIIBBCABA"]);
        c.retCaba = entero(rs["MAE_CODIGORETIIBBCABA"]);
        if (p.avance)
            p.avance(++posicion, total,
                     "Procesando: " + std::to_string(c.uen) + "-" + std::to_string(c.codigo) + "-" +
                         c.razonSocial);
        // The roll is queried once per account, through `padron`, which is the company transaction
        // itself or the separate roll database.
        const DecisionCuenta d = DecidirCuenta(p.tipo, c, leerFila(s, padron, tabla, c.cuit));
        // The two counters do not overlap. With one account moved, one absent from the roll and
        // one already in its group, the result is procesadas 1 and sinRegistro 1, and the audit
        // text ends in "(1/1)".
        if (d.sinRegistro) ++r.sinRegistro;
        if (!d.actualiza) continue;
        if (!d.sinRegistro) ++r.procesadas;
        registrarLog(s, d, c);
        actualizarCuenta(s, p.tipo, d, c);
    }
    data::DatosAuditoria fila;
    fila.Uen = s.GLO_CodigoUEN;
    fila.Usuario = s.GLO_Usuario;
    fila.Informacion =
        p.informacion + " (" + std::to_string(r.procesadas) + "/" + std::to_string(r.sinRegistro) + ")";
    fila.Fecha = s.GLO_FechaResto;
    fila.Tabla = p.tipo == T::Agropecuario                                     ? "DN4212 BSAS"
                 : (p.tipo == T::PercepcionCABA || p.tipo == T::RetencionCABA) ? "DN93913 CABA"
                                                                               : "DN7007 BSAS";
    fila.Operacion = "M";
    fila.Subsistema = s.GLO_Subsistema;
    // The audit row belongs to the same transaction: if it cannot be written, the account changes
    // are undone too.
    if (!data::GrabarAuditoria_SQLADO(s, fila))
        throw ErrorActualizacion(Etapa::Proceso, 0, "No se pudo grabar la auditoría.");
    return r;
}

// Clears only this PC's log rows, so the log of a run on another PC stays. It must run before
// comparar, which adds the new rows.
void vaciarLog(data::Session& s) {
    s.GLO_SQLADO.ExecCmdSql(s.GLO_ConexionTransaccion, "DELETE FROM LST_DN4212 WHERE LST_NOMBREPC = ?",
                            {db::Value(s.GLO_NombrePC)});
}

// Runs inside exception handlers, so it lets nothing escape: a second exception would replace the
// one being reported.
void rollback(data::Session& s) {
    try {
        if (s.GLO_ConexionTransaccion) s.GLO_SQLADO.RollbackTransaccion(s.GLO_ConexionTransaccion);
    } catch (...) {
        // The connection is closed below: an open transaction goes with it.
    }
    s.GLO_ConexionTransaccion.reset();
}

// The company transaction around `cuerpo`: committed when it ends, rolled back when it raises.
template <class F>
ResultadoActualizacion enTransaccion(data::Session& s, F&& cuerpo) {
    try {
        // A transaction that cannot start is reported as Incorporacion, and there is nothing to
        // roll back yet.
        s.GLO_SQLADO.BeginTransaccion(s.GLO_ConexionTransaccion);
    } catch (const std::exception& e) {
        throw errorDe(Etapa::Incorporacion, e);
    }
    try {
        ResultadoActualizacion r = cuerpo();
        // A commit that fails also lands in the handlers below, so the caller gets a result only
        // for committed work.
        s.GLO_SQLADO.CommitTransaccion(s.GLO_ConexionTransaccion);
        s.GLO_ConexionTransaccion.reset();
        return r;
    } catch (const ErrorActualizacion&) {
        // Must come before the std::exception handler, which would also catch this type and
        // overwrite its stage with Proceso.
        rollback(s);
        throw;
    } catch (const std::exception& e) {
        rollback(s);
        throw errorDe(Etapa::Proceso, e);
    }
}

// The path for rolls kept in the company database. The comparison reads through the connection
// that loaded the roll, so it sees the new rows before they are committed.
ResultadoActualizacion enBaseEmpresa(data::Session& s, const PedidoActualizacion& p) {
    const DisenoPadron& d = DisenoDe(p.tipo);
    const std::string tabla = d.tabla;
    return enTransaccion(s, [&] {
        try {
            // The inner try reports a roll that cannot be emptied as Incorporacion; enTransaccion
            // alone would label it Proceso.
            s.GLO_ConexionTransaccion->execute(s.GLO_ConexionTransaccion->dialect().truncate(tabla));
        } catch (const std::exception& e) {
            throw errorDe(Etapa::Incorporacion, e);
        }
        cargar(*s.GLO_ConexionTransaccion, d, tabla, IndiceCuit(tabla), p.archivo);
        vaciarLog(s);
        return comparar(s, p, s.GLO_ConexionTransaccion, tabla);
    });
}

std::string tablaCarga(const std::string& tabla) {
    return tabla + "_CARGA";
}
// The staging index has a name of its own, so it can exist beside the index of the roll still in
// use.
std::string indiceCarga(const std::string& tabla) {
    return tabla + "_CUIT_CARGA";
}

// The roll tables a replacement may name (the name enters the statements).
bool EsTablaPadron(const std::string& tabla) {
    // RetencionCABA is left out because DisenoDe gives it the same design, and so the same table,
    // as PercepcionCABA. A roll with a new table must be added here, or its pending replacement
    // will be refused.
    for (T t : {T::PercepcionARBA, T::RetencionARBA, T::MonotributoLocal, T::Agropecuario, T::PercepcionCABA})
        if (tabla == DisenoDe(t).tabla) return true;
    return false;
}

// The staging copy replaces the roll, in one transaction of the roll database. With the staging copy
// gone the replacement was done already: nothing left to do.
void reemplazar(db::Connection& padron, const std::string& tabla, const std::function<void()>& durante) {
    db::Transaction t(padron);
    if (!padron.tableExists(tablaCarga(tabla))) return;
    // The old roll goes first to free its name for the rename.
    padron.execute("DROP TABLE IF EXISTS " + tabla);
    padron.execute("ALTER TABLE " + tablaCarga(tabla) + " RENAME TO " + tabla);
    // The callback runs between the rename and the commit, so an exception from it leaves before
    // the swap is committed.
    if (durante) durante();
    // Renaming a table does not rename its index, so the staging index is dropped and rebuilt
    // under the roll's usual name. Otherwise the next load would find the staging name taken.
    padron.execute("DROP INDEX IF EXISTS " + indiceCarga(tabla));
    padron.execute("CREATE INDEX " + IndiceCuit(tabla) + " ON " + tabla + " (CUIT)");
    t.commit();
}

// The record of the replacement, inside the company transaction that updates the accounts.
void registrarReemplazo(data::Session& s, const std::string& tabla, const std::string& base) {
    // Deleting first keeps a single record per roll table.
    s.GLO_SQLADO.ExecCmdSql(s.GLO_ConexionTransaccion, "DELETE FROM PADRONESREEMPLAZOS WHERE PRM_TABLA = ?",
                            {db::Value(tabla)});
    s.GLO_SQLADO.ExecCmdSql(
        s.GLO_ConexionTransaccion,
        "INSERT INTO PADRONESREEMPLAZOS (PRM_TABLA, PRM_BASE, PRM_NOMBREPC, PRM_FECHA) VALUES "
        "(?, ?, ?, ?)",
        {db::Value(tabla), db::Value(base), db::Value(s.GLO_NombrePC), db::Value(db::DateTime::now())});
}

// Uses the plain connection because the company transaction has already ended. If this fails after
// a finished swap, the record stays, and the next completion finds no staging table, skips the
// swap and deletes it.
void quitarReemplazo(data::Session& s, const std::string& tabla) {
    s.GLO_SQLADO.ExecCmdSql(s.GLO_ConexionADO, "DELETE FROM PADRONESREEMPLAZOS WHERE PRM_TABLA = ?",
                            {db::Value(tabla)});
}

// The connection to the roll database is derived from the company's own, so that one must be open.
db::ConnectionString conexionPadron(data::Session& s, const std::string& base) {
    if (!s.GLO_ConexionADO)
        throw ErrorActualizacion(Etapa::Incorporacion, data::kErrorConexion,
                                 "GLO_ConexionADO no está abierta");
    return business::ConexionPadrones(s.GLO_ConexionADO->connectionString(), base, true);
}

// The replacements left pending (of `soloTabla`, or of every roll): each completed and its record
// removed. Raises what failed, without the roll database's password; the record then stays.
void completarPendientes(data::Session& s, const std::string& soloTabla) {
    struct Pendiente {
        std::string tabla, base;
    };
    // The records are read into memory first, so the recordset is closed before the loop deletes
    // from the same table on the same connection.
    std::vector<Pendiente> pendientes;
    {
        db::RecordSet rs;
        s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                           "SELECT PRM_TABLA, PRM_BASE FROM PADRONESREEMPLAZOS ORDER BY PRM_TABLA");
        for (; !rs.eof(); rs.moveNext()) {
            Pendiente p{texto(rs["PRM_TABLA"]), texto(rs["PRM_BASE"])};
            if (soloTabla.empty() || p.tabla == soloTabla) pendientes.push_back(std::move(p));
        }
    }
    for (const Pendiente& p : pendientes) {
        // The name comes from a stored row and enters DROP and ALTER statements, so it is checked
        // before the roll database is opened.
        if (!EsTablaPadron(p.tabla))
            throw ErrorActualizacion(
                Etapa::Reemplazo, 0,
                "El reemplazo pendiente nombra la tabla " + p.tabla + ", que no es un padrón.");
        const db::ConnectionString cs = conexionPadron(s, p.base);
        try {
            auto padron = db::open(cs);
            reemplazar(*padron, p.tabla, nullptr);
        } catch (const std::exception& e) {
            // Both texts are stripped of the password, since the engine's words can appear in the
            // description as well as in the detail.
            ErrorActualizacion err = errorDe(Etapa::Reemplazo, e);
            err.descripcion = business::SinClave(err.descripcion, cs);
            err.detalle = business::SinClave(err.detalle, cs);
            throw err;
        }
        // Only after the swap is committed; the first failure above ends the loop and leaves its
        // record and the following ones for another attempt.
        quitarReemplazo(s, p.tabla);
    }
}

// The path for a separate roll database. No transaction spans both databases, so the order
// protects the data: load the staging table, commit the accounts with the replacement record, swap
// the tables, delete the record. Up to the company commit a failure discards the staging table;
// after it, the staging table must survive.
ResultadoActualizacion enBaseSeparada(data::Session& s, const PedidoActualizacion& p) {
    const DisenoPadron& d = DisenoDe(p.tipo);
    const std::string tabla = d.tabla, carga = tablaCarga(tabla);
    // A replacement an earlier run left pending goes first: its staging copy is the roll the
    // accounts were updated from.
    try {
        // Must precede the DROP of the staging table below, which would otherwise destroy the only
        // copy of a roll the accounts already follow.
        completarPendientes(s, tabla);
    } catch (const ErrorActualizacion& e) {
        // Restaged as Incorporacion: this import has not read its file or touched an account yet.
        throw ErrorActualizacion(
            Etapa::Incorporacion, e.numero,
            "No se pudo completar el reemplazo pendiente del padrón " + tabla + ": " + e.descripcion,
            e.detalle);
    } catch (const std::exception& e) {
        throw errorDe(Etapa::Incorporacion, e);
    }
    const db::ConnectionString cs = conexionPadron(s, p.nombreBase);
    data::ConexionADO padron;
    try {
        padron = db::open(cs);
        // A staging copy without a pending replacement is what a run cut short before its commit
        // left: stale.
        padron->execute("DROP TABLE IF EXISTS " + carga);
        // The condition is false for every row, so only the columns are copied and the staging
        // table starts empty.
        padron->execute("CREATE TABLE " + carga + " AS SELECT * FROM " + tabla + " WHERE 1 = 0");
    } catch (const std::exception& e) {
        ErrorActualizacion err = errorDe(Etapa::Incorporacion, e);
        err.descripcion = business::SinClave(err.descripcion, cs);
        err.detalle = business::SinClave(err.detalle, cs);
        throw err;
    }
    ResultadoActualizacion r;
    try {
        // The load runs before the company transaction opens, so a refused file changes neither
        // the accounts nor the roll in use.
        cargar(*padron, d, carga, indiceCarga(tabla), p.archivo);
        r = enTransaccion(s, [&] {
            vaciarLog(s);
            // Compares against the staging table, since the roll's own name still holds the
            // previous data.
            ResultadoActualizacion res = comparar(s, p, padron, carga);
            // Committed with the accounts, so the record exists exactly when accounts were updated
            // from a staging table not yet swapped in.
            registrarReemplazo(s, tabla, p.nombreBase);
            return res;
        });
    } catch (...) {
        try {
            padron->execute("DROP TABLE IF EXISTS " + carga);
        } catch (...) {
            // Left for the next import, which drops it first.
        }
        throw;
    }
    // From here the accounts follow the staging copy: a replacement that fails keeps it and its
    // record, and the next import or start of the program completes it.
    try {
        reemplazar(*padron, tabla, p.alReemplazar);
        quitarReemplazo(s, tabla);
    } catch (const std::exception& e) {
        // Stage Reemplazo tells the caller that the account changes are already committed and only
        // the swap, or the deletion of its record, is outstanding.
        throw errorDe(Etapa::Reemplazo, e);
    }
    return r;
}

}  // namespace

ErrorActualizacion::ErrorActualizacion(Etapa e, std::int32_t n, const std::string& d, std::string det,
                                       std::int64_t l)
    : std::runtime_error(d), etapa(e), numero(n), descripcion(d), detalle(std::move(det)), linea(l) {}

// Both CABA types fall to the default: one roll serves them, with the perception and retention
// groups in separate columns.
const DisenoPadron& DisenoDe(T t) {
    switch (t) {
        case T::PercepcionARBA:
            return DisenoDN7007Per();
        case T::RetencionARBA:
            return DisenoDN7007Ret();
        case T::MonotributoLocal:
            return DisenoDN1821();
        case T::Agropecuario:
            return DisenoDN4212();
        default:
            return DisenoDN93913();
    }
}

// The key that ends a log type, as in "MODIF70070" or "NOEXIST939131". DecidirCuenta spells the
// 1821 and 4212 ones out as literals, so a change here must be repeated there.
std::string TipoListado(T t) {
    switch (t) {
        case T::PercepcionARBA:
            return "70070";
        case T::RetencionARBA:
            return "70071";
        case T::MonotributoLocal:
            return "1821";
        case T::Agropecuario:
            return "4212";
        case T::PercepcionCABA:
            return "939130";
        default:
            return "939131";
    }
}

// Maps a rate text to its group by exact match, with no rounding to a neighbour. "2,5" is 250
// hundredths: position 7 of the perception table, so group 8, but position 11 of the retention
// table, so group 12. "0,75" is group 5 for retentions and absent from the perception table, which
// returns `porDefecto`.
std::int16_t ObtenerGrupoAlicuota(std::string_view tipo, std::int16_t porDefecto, std::string_view alicuota) {
    // Rates in hundredths, group i + 1 at position i.
    static constexpr int kPercepcion[] = {0,   10,  20,  30,  50,  100, 150, 250,
                                          260, 270, 300, 320, 350, 400, 500, 600};
    static constexpr int kRetencion[] = {0,   10,  20,  50,  75,  90,  100, 125,
                                         150, 175, 200, 250, 275, 300, 400, 450};
    const int valor = centesimos(alicuota);
    if (valor < 0) return porDefecto;
    // Anything other than "P" selects the retention table.
    const int* tabla = tipo == "P" ? kPercepcion : kRetencion;
    // The bound is the length of both tables and must change with them.
    for (int i = 0; i < 16; ++i)
        if (tabla[i] == valor) return static_cast<std::int16_t>(i + 1);
    return porDefecto;
}

// Decides what happens to one account without touching the database; comparar does the writing. An
// account that needs no change comes back without `actualiza` set.
DecisionCuenta DecidirCuenta(T t, const CuentaPadron& c, const std::optional<FilaPadron>& fila) {
    DecisionCuenta d;
    d.perc = c.percIIBB;
    d.ret = c.retIIBB;
    // These two situations give an account missing from an ARBA roll group 0; others get 26 for
    // perceptions or 23 for retentions.
    const bool sinGrupoIva = c.situacionIva == 7 || c.situacionIva == 2;
    const std::string k = TipoListado(t);
    switch (t) {
        case T::PercepcionARBA:
        case T::RetencionARBA: {
            const bool perc = t == T::PercepcionARBA;
            const std::int16_t actual = perc ? c.percIIBB : c.retIIBB;
            if (fila) {
                if (fila->grupo == actual) return d;
                // The log gets the old and new group, and both current groups are carried along.
                // An account with perception 5 and retention 3 whose roll row says 8 logs 5 to 8
                // and is written as 8 and 3, once the line after the branches replaces its own
                // side.
                d = {true, false, "MODIF" + k, actual, fila->grupo, c.percIIBB, c.retIIBB, 0};
            } else {
                const std::int16_t nuevo = sinGrupoIva ? 0 : (perc ? 26 : 23);
                // An account missing from the roll is updated and logged on each run, whatever
                // group it already has, and its previous group is logged as 0.
                d = {true, true, "NOEXIST" + k, 0, nuevo, c.percIIBB, c.retIIBB, 0};
            }
            (perc ? d.perc : d.ret) = d.nuevo;
            return d;
        }
        case T::MonotributoLocal:
            // Here being listed is what matters: a listed account with either group set has both
            // cleared to 0, and an unlisted one is left alone.
            if (fila && (c.percIIBB != 0 || c.retIIBB != 0)) return {true, false, "MODIF1821", 0, 0, 0, 0, 0};
            return d;
        case T::Agropecuario:
            // An account missing from this roll goes to group 1, without looking at the one it
            // has.
            if (!fila) return {true, true, "NOEXIST4212", 0, 1, 0, 1, 0};
            if (fila->grupoRet == c.retAgrop) return d;
            // The perception field is 0 because actualizarCuenta sends only `ret` for this roll.
            return {true, false, "MODIF4212", c.retAgrop, fila->grupoRet, 0, fila->grupoRet, 0};
        case T::PercepcionCABA:
        case T::RetencionCABA: {
            const bool perc = t == T::PercepcionCABA;
            const std::int16_t actual = perc ? c.percCaba : c.retCaba;
            DecisionCuenta r;
            // The CABA groups replace the ones set at the top, because the procedure writes both
            // and the untouched side must keep its CABA value.
            r.perc = c.percCaba;
            r.ret = c.retCaba;
            if (!fila) {
                r.actualiza = r.sinRegistro = true;
                r.tipoLog = "NOEXIST" + k;
                r.tipoContrib = 4;
                (perc ? r.perc : r.ret) = 0;
                return r;
            }
            // The rate text takes precedence and the roll's group number is only the fallback: a
            // retention row with group 5 and rate "1,75" gives group 10, and with an unreadable
            // rate it gives 5.
            const std::int16_t grupo = perc ? ObtenerGrupoAlicuota("P", fila->grupoPerc, fila->alicuotaPerc)
                                            : ObtenerGrupoAlicuota("R", fila->grupoRet, fila->alicuotaRet);
            // An equal group ends here, so the contributor type is written only along with a group
            // change.
            if (grupo == actual) return r;
            r.actualiza = true;
            r.tipoLog = "MODIF" + k;
            r.anterior = actual;
            r.nuevo = grupo;
            (perc ? r.perc : r.ret) = grupo;
            // "D" becomes 1, "C" becomes 2, and any other text 4, the value an unlisted account
            // also gets.
            r.tipoContrib = fila->tipoContrib == "D" ? 1 : fila->tipoContrib == "C" ? 2 : 4;
            return r;
        }
    }
    return d;
}

// Compares again with the roll already in the company database, loading no file; the log is
// rebuilt from scratch.
ResultadoActualizacion CompararPadron(data::Session& s, const PedidoActualizacion& p) {
    return enTransaccion(s, [&] {
        vaciarLog(s);
        return comparar(s, p, s.GLO_ConexionTransaccion, DisenoDe(p.tipo).tabla);
    });
}

ResultadoActualizacion ActualizarPadron(data::Session& s, const PedidoActualizacion& p) {
    // Runs before any database work, so a missing or blank file is refused while the roll is still
    // intact.
    RevisarArchivo(p.archivo);
    bool separados = false;
    try {
        separados = business::PadronesSeparados(s);
    } catch (const std::exception& e) {
        throw errorDe(Etapa::Incorporacion, e);
    }
    return separados ? enBaseSeparada(s, p) : enBaseEmpresa(s, p);
}

// Finishes the pending swaps of every roll. It shows failures in a message box instead of raising
// them, and returns true also when nothing was pending.
bool CompletarReemplazosPadron(data::Session& s) {
    try {
        // An empty table name selects all the records.
        completarPendientes(s, {});
        return true;
    } catch (const ErrorActualizacion& e) {
        s.host.msgBox(
            "No se pudo completar el reemplazo pendiente de un padrón en la base de datos de "
            "padrones.\r" +
                std::to_string(e.numero) + "-" + e.descripcion,
            ui::msg::Critical, "Atención", e.detalle);
    } catch (const std::exception& e) {
        s.host.msgBox(
            "No se pudo completar el reemplazo pendiente de un padrón en la base de datos de "
            "padrones.\r" +
                std::string(e.what()),
            ui::msg::Critical, "Atención");
    }
    return false;
}

}  // namespace vouchers
