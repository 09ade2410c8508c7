#pragma once
// The save of an account: the row (Alta_MaestroCuentas, Modi_MaestroCuentas, Baja_MaestroCuentas),
// the main grouping of a new account (Alta_AgrupacionesCuenta), the seller of the potential
// customer with the same key, and the audit row, all in one transaction of the write connection
// Graba_conexion. The procedures go through the gateway (IniciarSP, AgregarArgumentoSP, ExecSP) on
// that connection; the audit row through GrabarAuditoria.
//
// A new account's code is taken inside the save, from the UEN's NUMERADOR_CUENTAS numerator (its
// value + 1, which the row then holds) or, when the UEN has none or it holds no value, from row 1 of
// NUMERADORES (its value, the row then holding the next one), through data::IEObtenerNumerador: the
// counter stays locked until the save ends, so two stations never take one code, and a rollback
// gives the number back. The save runs on Graba_conexion because the numerator's logical lock lives
// there (on SQLite a save on another connection would hold the file the lock must be written to).
//
//   accounts::DatosCuenta cuenta = ...;            // what the edit form holds
//   if (!accounts::GuardarCuenta(s, "A", cuenta)) return;   // the form stays open, as typed
//   // cuenta.MAE_CODIGO, GLO_UenElegida and GLO_CodigoElegido name the new account
#include "accounts/master/Cuenta.h"
#include "data/Session.h"

#include <string_view>

namespace accounts {

// Inside a save begun on Graba_conexion: the step of the mode ("A", "M", "B") and then the audit row.
// True only when both succeeded. A failed procedure has shown the gateway's box; an error raised by
// the step's own statements names the step in ProcesoGrabacion (unless a place is named already)
// and reaches the caller.
bool GrabarCuenta(data::Session& s, std::string_view modo, DatosCuenta& cuenta);
// The steps. Each leaves the account's key in GLO_UenElegida and GLO_CodigoElegido when it succeeds.
// GrabarAlta numbers the account (the code goes into `cuenta` before the insert); a numerator that
// refuses, or gives no account number, fails it without writing anything.
bool GrabarAlta(data::Session& s, DatosCuenta& cuenta);
// The account opened for a potential customer: it keeps the code it is given (the potential
// customer's, which the account counter gave when the potential customer was numbered), so the two
// keep sharing their key; a code 0 names no account and writes nothing. The rest as GrabarAlta.
bool GrabarAltaConCodigo(data::Session& s, DatosCuenta& cuenta);
bool GrabarModificacion(data::Session& s, const DatosCuenta& cuenta);
bool GrabarBaja(data::Session& s, const DatosCuenta& cuenta);

// The whole save: the field rules first (the real-address number), for a deletion the usage check
// (VerificarCuentaEnUso: an account in use calls no procedure), then the transaction with
// GrabarCuenta, committed only when every step succeeded. On any failure the database is as it was,
// the save error was shown, and `cuenta` and the chosen-account globals are as they were before.
bool GuardarCuenta(data::Session& s, std::string_view modo, DatosCuenta& cuenta);

// The whole save of an account opened for a potential customer: GrabarAltaConCodigo and the audit
// row in one transaction, as GuardarCuenta.
bool GuardarCuentaConCodigo(data::Session& s, DatosCuenta& cuenta);

}  // namespace accounts
