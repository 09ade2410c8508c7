/*
 * Saves an addition, change or deletion of an account together with its audit row in one
 * transaction of Graba_conexion. GuardarCuenta makes the checks that can be done beforehand, then
 * GuardarEnTransaccion runs GrabarCuenta, which picks the step by mode and writes the audit last.
 * GuardarCuentaConCodigo follows the same path for an account whose code is already given. The
 * steps share the session: its pending procedure call, the chosen-account globals and
 * ProcesoGrabacion, which carries the name of the failing step to the error message. A step
 * reports failure by returning false or by throwing, and either prevents the commit.
 */
#include "accounts/master/posting/GrabarCuenta.h"

#include "accounts/master/LectorCuenta.h"
#include "data/Auditoria.h"
#include "data/Bloqueos.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "platform/os/Text.h"

#include <exception>

namespace accounts {

namespace {

constexpr const char* kTareaAlta = "Alta de Cuenta";

// Gives the write connection or throws when there is none, so no step goes on with an empty one.
data::ConexionADO& grabacion(data::Session& s) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion no está abierta");
    return s.Graba_conexion;
}

// Adds one input argument to the procedure last named by IniciarSP. Arguments are told apart by
// position alone here, so the order of the calls is part of the contract.
void entrada(data::Session& s, int tipo, db::Value valor) {
    data::AgregarArgumentoSP(s, tipo, data::ado::adParamInput, std::move(valor));
}

// An empty date is sent as 19000101, never as an empty text.
db::Value fecha(const std::string& yyyymmdd) {
    return db::Value(yyyymmdd.empty() ? std::string(kFechaVacia) : yyyymmdd);
}

// The 73 arguments of Alta_MaestroCuentas and Modi_MaestroCuentas, in their order; texts as typed.
void AgregarArgumentosCuenta(data::Session& s, const DatosCuenta& c) {
    entrada(s, db::adSmallInt, c.MAE_CODIGOUEN);
    entrada(s, db::adInteger, c.MAE_CODIGO);
    entrada(s, db::adVarChar, c.MAE_RAZONSOCIAL);
    entrada(s, db::adSmallInt, c.MAE_DOMICILIOURBANORURAL);
    entrada(s, db::adVarChar, c.MAE_CALLE);
    entrada(s, db::adSmallInt, c.MAE_NUMERO);
    entrada(s, db::adVarChar, c.MAE_BLOQUE);
    entrada(s, db::adVarChar, c.MAE_PISO);
    entrada(s, db::adVarChar, c.MAE_DEPTO);
    entrada(s, db::adSmallInt, c.MAE_CODIGOPOSTAL);
    entrada(s, db::adSmallInt, c.MAE_PROVINCIA);
    entrada(s, db::adVarChar, c.MAE_TELEFONO);
    entrada(s, db::adVarChar, c.MAE_FAX);
    entrada(s, db::adVarChar, c.MAE_CELULAR);
    entrada(s, db::adSmallInt, c.MAE_CODIGOIDENTIFICACION);
    entrada(s, db::adVarChar, c.MAE_DNICUIT);
    entrada(s, db::adSmallInt, c.MAE_SITUACIONIVA);
    // The same document number fills two positions, 16 and 18, with the VAT situation between
    // them.
    entrada(s, db::adVarChar, c.MAE_DNICUIT);
    // Eight regimes of three values each take positions 19 to 42, so the order of the enum Regimen
    // is also the order of the arguments.
    for (const RegimenCuenta& r : c.Regimenes) {
        entrada(s, db::adSmallInt, r.Codigo);
        entrada(s, db::adDouble, r.PorcentajeAlternativo);
        entrada(s, db::adVarChar, fecha(r.Vence));
    }
    entrada(s, db::adSmallInt, c.MAE_SITUACIONCABA);
    entrada(s, db::adVarChar, c.MAE_INSCRIPCIONCABA);
    entrada(s, db::adTinyInt, db::Value::byte(c.MAE_REGPRODUCTORES));
    entrada(s, db::adSmallInt, c.MAE_SITUACIONGCIAS);
    entrada(s, db::adDouble, c.MAE_TIPORETGCIASALT);
    entrada(s, db::adVarChar, fecha(c.MAE_VENCETIPORETGCIASALT));
    entrada(s, db::adVarChar, c.MAE_CALLE2);
    entrada(s, db::adSmallInt, c.MAE_NUMERO2);
    entrada(s, db::adVarChar, c.MAE_BLOQUE2);
    entrada(s, db::adVarChar, c.MAE_PISO2);
    entrada(s, db::adVarChar, c.MAE_DEPTO2);
    entrada(s, db::adSmallInt, c.MAE_CODIGOPOSTAL2);
    entrada(s, db::adVarChar, c.MAE_TELEFONO2);
    entrada(s, db::adVarChar, c.MAE_CONTACTO);
    entrada(s, db::adVarChar, c.MAE_ORDENCHEQUE);
    entrada(s, db::adDouble, c.MAE_LIMITECREDITO);
    entrada(s, db::adSmallInt, c.MAE_CONCEPTOGCIAS);
    entrada(s, db::adVarChar, c.MAE_FIRMANTENOMBRE);
    entrada(s, db::adVarChar, c.MAE_FIRMANTETIPODOC);
    entrada(s, db::adVarChar, c.MAE_FIRMANTENUMERODOC);
    entrada(s, db::adInteger, c.MAE_CODIGOACTIVIDAD);
    entrada(s, db::adInteger, c.MAE_CODOPONCCANOARANCELADO);
    entrada(s, db::adInteger, c.MAE_CODOPONCCAARANCELADO);
    entrada(s, db::adVarChar, fecha(c.MAE_VTOCUIT));
    entrada(s, db::adInteger, c.MAE_CLASIFICADOR);
    entrada(s, db::adSmallInt, c.MAE_CATEGORIAMONOTRIBUTO);
    entrada(s, db::adLongVarChar, c.MAE_OBSERVACIONES);
    // Without a seller code the UEN goes as 0 whatever the form holds: UEN -1 with code 0 is sent
    // as 0 and 0.
    entrada(s, db::adSmallInt, c.MAE_CODIGOVENDEDOR == 0 ? std::int16_t{0} : c.MAE_UENVENDEDOR);
    entrada(s, db::adInteger, c.MAE_CODIGOVENDEDOR);
    // The one text trimmed on its way out.
    entrada(s, db::adVarChar, os::Trim(c.MAE_TIPOCLIENTE));
    // Closes the list with the UEN of the session doing the work, which may differ from the
    // account's UEN in the first position.
    entrada(s, db::adInteger, static_cast<std::int32_t>(s.GLO_CodigoUEN));
}

// The call has three stages that must keep this order: name the procedure, add its arguments,
// execute on the write connection.
bool ejecutarCuenta(data::Session& s, const char* procedimiento, const DatosCuenta& c) {
    data::IniciarSP(s, procedimiento);
    AgregarArgumentosCuenta(s, c);
    return s.GLO_SQLADO.ExecSP(grabacion(s));
}

// The next code of the account's UEN, taken inside the save, 1 or more; -1 after the numerator's
// message.
std::int32_t NumerarCuenta(data::Session& s, std::int16_t uen) {
    db::Connection& c = *grabacion(s);
    const db::Value valor =
        c.scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = ?",
                 {db::Value(uen), db::Value(kNumeradorCuentas)});
    // The value read above only tells whether the UEN has a counter of its own; the number itself
    // comes from IEObtenerNumerador. A UEN with no row, or a null value in it, falls through to
    // the general counter in the NUMERADORES row with code 1.
    if (!valor.isNull())
        return data::IEObtenerNumerador(
            s, c, data::kBaseDeDatos, "IESUCURSALESNUM", kNumeradorCuentas,
            {{"SUN_CODIGO", db::Value(uen)}, {"SUN_NUMERADOR", db::Value(kNumeradorCuentas)}}, kTareaAlta,
            "SUN_VALOR", "SUN_TOPE");
    return data::IEObtenerNumerador(s, c, data::kBaseDeDatos, "NUMERADORES", "NUM_PROXIMACUENTA",
                                    {{"NUM_CODIGO", db::Value(std::int16_t{1})}}, kTareaAlta,
                                    "NUM_PROXIMACUENTA", {}, true);
}

// Counts on the write connection, so it also sees rows written earlier in the same transaction.
bool CuentaExiste(data::Session& s, std::int16_t uen, std::int32_t codigo) {
    return grabacion(s)
               ->scalar("SELECT COUNT(*) FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                        {db::Value(uen), db::Value(codigo)})
               .toInt32Or(0) > 0;
}

// The potential customer with the account's key takes its seller (only a seller: UEN above 0).
void ActualizarVendedorPotencial(data::Session& s, const DatosCuenta& c) {
    // A UEN of 0 or -1 leaves the potential customer's seller as it was. Where no potential
    // customer has this key, the update matches no row and changes nothing.
    if (c.MAE_UENVENDEDOR <= 0) return;
    s.GLO_SQLADO.ExecCmdSql(
        grabacion(s),
        "UPDATE POTENCIALESCLIENTES SET PCL_UENVENDEDOR = ?, PCL_CODIGOVENDEDOR = ?, TRA_OPERACION = 'M', "
        "TRA_SUCURSAL = ? WHERE PCL_UENCLIENTEPOTENCIAL = ? AND PCL_CODIGOCLIENTEPOTENCIAL = ?",
        {db::Value(c.MAE_CODIGOVENDEDOR == 0 ? std::int16_t{0} : c.MAE_UENVENDEDOR),
         db::Value(c.MAE_CODIGOVENDEDOR), db::Value(s.GLO_CodigoUEN), db::Value(c.MAE_CODIGOUEN),
         db::Value(c.MAE_CODIGO)});
}

// Tells the rest of the program which account was worked on. GuardarEnTransaccion puts the earlier
// values back if the save fails later.
void elegir(data::Session& s, const DatosCuenta& c) {
    s.GLO_UenElegida = c.MAE_CODIGOUEN;
    s.GLO_CodigoElegido = c.MAE_CODIGO;
}

// A step's own error names the step as the failing place, unless one is named already.
template <class Paso>
bool enPaso(data::Session& s, const char* nombre, Paso&& paso) {
    try {
        return paso();
    } catch (...) {
        // The innermost step catches first and writes its name; outer ones find it filled and
        // leave it. The bare throw passes the same exception on to GuardarEnTransaccion, which
        // shows it.
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = nombre;
        throw;
    }
}

bool GrabarAuditoriaCuenta(data::Session& s, std::string_view modo, const DatosCuenta& c) {
    data::DatosAuditoria fila;
    // This is the session's UEN; the account's own UEN goes in the information text, for example
    // "0012-00007 ACME".
    fila.Uen = s.GLO_CodigoUEN;
    fila.Usuario = s.GLO_Usuario;
    fila.Informacion = InformacionAuditoriaCuenta(c.MAE_CODIGOUEN, c.MAE_CODIGO, c.MAE_RAZONSOCIAL);
    fila.Fecha = s.GLO_FechaResto;
    fila.Tabla = "MAESTROCUENTAS";
    fila.Operacion = std::string(modo);
    fila.Subsistema = s.GLO_Subsistema;
    // Named before the call and cleared only on success, so that both a false result and an
    // exception leave the audit as the failing place.
    s.ProcesoGrabacion = "GrabarAuditoria";
    const bool ok = data::GrabarAuditoria(s, fila);
    if (ok) s.ProcesoGrabacion.clear();
    return ok;
}

// The row of a new account whose code is set, its main grouping and the potential customer's seller.
bool AltaConCodigo(data::Session& s, DatosCuenta& cuenta) {
    // The account row goes first, followed by the grouping that refers to its key. A false from
    // either procedure ends the addition, and the transaction then drops what was already written.
    if (!ejecutarCuenta(s, "Alta_MaestroCuentas", cuenta)) return false;
    elegir(s, cuenta);
    data::IniciarSP(s, "Alta_AgrupacionesCuenta");
    entrada(s, db::adSmallInt, cuenta.MAE_CODIGOUEN);
    entrada(s, db::adInteger, cuenta.MAE_CODIGO);
    entrada(s, db::adInteger, cuenta.Agrupacion);
    entrada(s, db::adInteger, static_cast<std::int32_t>(s.GLO_CodigoUEN));
    if (!s.GLO_SQLADO.ExecSP(grabacion(s))) return false;
    ActualizarVendedorPotencial(s, cuenta);
    return true;
}

}  // namespace

// Takes a number, checks that it is free and only then writes. All of it happens inside the
// caller's transaction, on the connection that does the insert.
bool GrabarAlta(data::Session& s, DatosCuenta& cuenta) {
    return enPaso(s, "GrabarAlta", [&] {
        // The numerator gives 1 or more (a counter that would give account 0 refuses too), or has said
        // in its box why it gives none: the save says nothing was saved.
        const std::int32_t codigo = NumerarCuenta(s, cuenta.MAE_CODIGOUEN);
        if (codigo < 1) {
            data::AvisarNadaGrabado(s);
            return false;
        }
        if (CuentaExiste(s, cuenta.MAE_CODIGOUEN, codigo)) {
            // A counter behind the stored accounts: the number is said, not a duplicate key.
            data::AvisarNumeroOcupado(
                s, *grabacion(s),
                "La cuenta " + std::to_string(codigo) + " de la UEN " + std::to_string(cuenta.MAE_CODIGOUEN),
                "el numerador de cuentas de esa UEN");
            return false;
        }
        // Written into the caller's record, because the insert, the grouping and the later audit
        // text all read the code from there. If the save fails, GuardarEnTransaccion restores the
        // record as typed.
        cuenta.MAE_CODIGO = codigo;
        return AltaConCodigo(s, cuenta);
    });
}

// Adds an account whose code the caller has set, so no numerator is taken. A code of 0 or less is
// refused with a message before anything is written.
bool GrabarAltaConCodigo(data::Session& s, DatosCuenta& cuenta) {
    return enPaso(s, "GrabarAltaMaestroCuentas", [&] {
        if (cuenta.MAE_CODIGO <= 0) {
            data::MostrarFueraDeGrabacion(s, *grabacion(s),
                                          "La cuenta no tiene un número de cuenta válido.\r"
                                          "Avise por favor a su Administrador.",
                                          ui::msg::Critical, "Mensaje de Error");
            return false;
        }
        return AltaConCodigo(s, cuenta);
    });
}

// The key in the record selects the account to change, so it must already hold the stored UEN and
// code. The chosen account is set last, once both writes are through.
bool GrabarModificacion(data::Session& s, const DatosCuenta& cuenta) {
    return enPaso(s, "GrabarModificacion", [&] {
        if (!ejecutarCuenta(s, "Modi_MaestroCuentas", cuenta)) return false;
        ActualizarVendedorPotencial(s, cuenta);
        elegir(s, cuenta);
        return true;
    });
}

// Needs only the key and the session's UEN; the rest of the record serves the audit text. The
// check for records that name the account is not made here but in GuardarCuenta, before the
// transaction.
bool GrabarBaja(data::Session& s, const DatosCuenta& cuenta) {
    return enPaso(s, "GrabarBaja", [&] {
        data::IniciarSP(s, "Baja_MaestroCuentas");
        entrada(s, db::adSmallInt, cuenta.MAE_CODIGOUEN);
        entrada(s, db::adInteger, cuenta.MAE_CODIGO);
        entrada(s, db::adInteger, static_cast<std::int32_t>(s.GLO_CodigoUEN));
        if (!s.GLO_SQLADO.ExecSP(grabacion(s))) return false;
        elegir(s, cuenta);
        return true;
    });
}

// A mode other than "A", "M" or "B" leaves ok false, so nothing is audited or committed. The audit
// has to follow the step: in an addition the code exists only afterwards, so an account entered
// with code 0 and numbered 46 is audited as 46.
bool GrabarCuenta(data::Session& s, std::string_view modo, DatosCuenta& cuenta) {
    bool ok = false;
    if (modo == "A")
        ok = GrabarAlta(s, cuenta);
    else if (modo == "M")
        ok = GrabarModificacion(s, cuenta);
    else if (modo == "B")
        ok = GrabarBaja(s, cuenta);
    return ok && GrabarAuditoriaCuenta(s, modo, cuenta);
}

namespace {

// One transaction of Graba_conexion holding `pasos`, committed only when they succeeded. On any
// failure the save error was shown (naming `lugar` when no step named itself), and `cuenta` and the
// chosen-account globals are as they were before.
template <class Pasos>
bool GuardarEnTransaccion(data::Session& s, const char* lugar, DatosCuenta& cuenta, Pasos&& pasos) {
    // Copies of everything the steps may change in memory; the database rollback does not reach
    // these.
    const DatosCuenta tipeado = cuenta;
    const std::int16_t uenElegida = s.GLO_UenElegida;
    const std::int32_t codigoElegido = s.GLO_CodigoElegido;
    // A name left over from an earlier save would keep enPaso from recording the step that fails
    // now.
    s.ProcesoGrabacion.clear();
    bool ok = false;
    try {
        // Declared inside the try so that it is destroyed before the catch body runs: the
        // transaction has ended by the time the error box waits for the user.
        data::TransaccionGrabacion transaccion(s);
        // The short circuit keeps CommitTrans from running when a step returned false; a commit
        // that fails counts as a failed save too.
        ok = pasos() && transaccion.CommitTrans();
    } catch (const std::exception& e) {
        // Rolled back by the transaction's end; the place was named by the step that failed.
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = lugar;
        data::TomarError(s, e, data::NumeroErrorRDO(e));
        data::MostrarErrorGrabacion(s, 0);
        ok = false;
    }
    // Covers exceptions and plain false results alike. After a failed addition the record shows
    // the code it had before, so a retry takes a new number.
    if (!ok) {
        cuenta = tipeado;
        s.GLO_UenElegida = uenElegida;
        s.GLO_CodigoElegido = codigoElegido;
    }
    return ok;
}

}  // namespace

bool GuardarCuenta(data::Session& s, std::string_view modo, DatosCuenta& cuenta) {
    // MAE_NUMERO2 is a 32-bit field sent as a small integer, so a value outside 0 to 32767 stops
    // the save here, whatever the mode.
    if (!ValidarNumeroDomicilioReal(s, cuenta.MAE_NUMERO2)) return false;
    // Runs before the transaction opens, so its message box does not hold one open while the user
    // reads. Only a deletion needs it.
    if (modo == "B" && VerificarCuentaEnUso(s, cuenta.MAE_CODIGOUEN, cuenta.MAE_CODIGO)) return false;
    return GuardarEnTransaccion(s, "GrabarCuenta", cuenta, [&] { return GrabarCuenta(s, modo, cuenta); });
}

// The audit records this as an ordinary addition, mode "A", and && skips it when the account was
// not written.
bool GuardarCuentaConCodigo(data::Session& s, DatosCuenta& cuenta) {
    return GuardarEnTransaccion(s, "GrabarAltaMaestroCuentas", cuenta, [&] {
        return GrabarAltaConCodigo(s, cuenta) && GrabarAuditoriaCuenta(s, "A", cuenta);
    });
}

}  // namespace accounts
