/*
 * Writes one chequebook operation as a single unit: the bank's row is locked, the ranges are
 * checked, the stored chequebook is removed, the typed one is inserted, the format book is renewed
 * and the audit row is added. An edit runs both the removal and the insertion, an addition or a
 * deletion just one of them. Every step works on the session's write connection inside one
 * TransaccionGrabacion, and leaving before CommitTrans, by false or by an exception, abandons all
 * of it.
 */
#include "treasury/library/chequebooks/GrabarChequera.h"

#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/db/Connection.h"
#include "treasury/library/Chequeras.h"

#include <vector>

namespace treasury {

namespace {

constexpr const char* kConflicto = "Número de Cheque Inválido. Conflicto con otra chequera";

// An empty text goes to the procedures as Null, not as an empty string.
db::Value textoONulo(const std::string& t) {
    return t.empty() ? db::Value() : db::Value(t);
}

const char* letraOperacion(OperacionChequera o) {
    switch (o) {
        case OperacionChequera::Alta:
            return "A";
        case OperacionChequera::Modificacion:
            return "M";
        case OperacionChequera::Baja:
            return "B";
    }
    return "";
}

// The bank's other chequebooks, read again inside the save, for the numbers that changed.
void verificarRangos(db::Connection& c, OperacionChequera operacion, const DatosChequera& d,
                     const std::string& saltoLinea) {
    // The check runs before the removal, so on an edit the stored chequebook is still in the table
    // and would conflict with its own new range unless excluded.
    const bool edicion = operacion == OperacionChequera::Modificacion;
    const ClaveChequera* excluida = edicion ? &d.guardada : nullptr;
    for (const std::string* n : {&d.clave.desde, &d.clave.hasta}) {
        // On an edit an unchanged end is skipped: going from 101-150 to 101-200 checks 200 alone.
        // The pointer comparison tells which stored end belongs to the number in hand.
        if (edicion && *n == (n == &d.clave.desde ? d.guardada.desde : d.guardada.hasta)) continue;
        const std::string choque =
            ConflictoChequera(c, d.claseValor, d.clave.banco, *n, d.clave.desde, d.clave.hasta, excluida);
        if (!choque.empty()) throw RechazoChequera(kConflicto + saltoLinea + choque);
    }
}

bool baja(data::Session& s, const ClaveChequera& k) {
    return data::GrabarLlamada(
        s, "EliminarChequera", "{? = call Baja_Fisica_Chequera (?,?,?,?)}",
        {db::Value(k.banco), textoONulo(k.desde), textoONulo(k.hasta), db::Value(s.GLO_CodigoUEN)});
}

bool alta(data::Session& s, const DatosChequera& d, bool conFormato) {
    std::vector<db::Value> v{db::Value(d.clave.banco),   textoONulo(d.clave.desde),
                             textoONulo(d.clave.hasta),  textoONulo(d.cuenta),
                             textoONulo(d.fechaIngreso), db::Value(d.claseCheque == 0 ? "0" : "1"),
                             db::Value(s.GLO_CodigoUEN)};
    // The format is the last argument, so the list of seven serves both procedures and gains an
    // eighth value only where the format column exists.
    if (!conFormato)
        return data::GrabarLlamada(s, "GrabarChequera", "{? = call Alta_Chequera (?,?,?,?,?,?,?)}", v);
    v.emplace_back(std::to_string(d.formato));
    return data::GrabarLlamada(s, "GrabarChequera", "{? = call Alta_ChequeraFC (?,?,?,?,?,?,?,?)}", v);
}

}  // namespace

std::string InformacionAuditoriaChequera(const DatosChequera& d) {
    return std::to_string(d.clave.banco) + "-" + d.cuenta + "-" + d.clave.desde + "-" + d.clave.hasta;
}

bool GrabarChequera(data::Session& s, OperacionChequera operacion, const DatosChequera& d,
                    const std::string& saltoLinea) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "La conexión de grabación no está abierta");
    db::Connection& c = *s.Graba_conexion;
    const bool conFormato = TieneFormatoChequeras(c);
    data::TransaccionGrabacion grabacion(s);
    // The bank's row first: the chequebooks of one bank are saved one at a time.
    c.openForUpdate("IEBANCOS", {"BCO_CODIGO"}, "BCO_CODIGO = ?", {db::Value(d.clave.banco)});
    if (operacion != OperacionChequera::Baja) verificarRangos(c, operacion, d, saltoLinea);
    // Removal uses the stored key and insertion the typed one, which lets an edit change the
    // numbers that identify the chequebook.
    if (operacion != OperacionChequera::Alta && !baja(s, d.guardada)) return false;
    if (operacion != OperacionChequera::Baja) {
        if (!alta(s, d, conFormato)) return false;
        // Electronic chequebooks, and paper ones with no format chosen, leave the format books
        // untouched.
        if (d.claseValor != kClaseValorChequeElectronico && d.formato > 0) {
            RenovarLibroFormato(
                c, {d.clave.banco, d.cuenta, d.clave.desde, d.clave.hasta, d.claseCheque, d.formato},
                s.GLO_FechaResto, saltoLinea);
        }
    }
    // The audit row belongs to the same transaction, so a chequebook is not saved without it.
    if (!data::GrabarLlamada(
            s, "Auditoria", "{? = call Nove_Auditoria (?,?,?,?,?,?,?)}",
            {db::Value("A"), db::Value(letraOperacion(operacion)), db::Value(s.GLO_CodigoUEN),
             db::Value(s.GLO_Usuario), db::Value(InformacionAuditoriaChequera(d)),
             db::Value("Chequeras Bancarias"), db::Value("Caja y Contabilidad")}))
        return false;
    return grabacion.CommitTrans();
}

}  // namespace treasury
