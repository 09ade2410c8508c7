#pragma once
// Bank reconciliation: tying each line of a bank's statement (IEBANCOSRESUMENESDET) to the movement
// of the bank account it corresponds to (IEBANCOSCTACTE), or two movements to each other; the
// automatic reconciliation of a statement; the cleanup of the combined-reconciliation listing; and
// the tests the documents and the reconciliation windows need.
//
//   if (treasury::ExisteMovimientoBancario(s, banco, cuenta, fecha, "MB", "BDTER", os::Trim(boleta)))
//       ... "Comprobante Existente": refuse the entry
//
// Reconciliation kinds: 0 none (removes a reconciliation), 1 a statement line with a movement, 2 and
// 3 two movements of the same bank account.
//
// The writes go through the stored procedures of database/procedures/bancos.cpp on the write
// connection. The two updates run inside their caller's save; the automatic reconciliation and the
// listing's cleanup are each one transaction of their own, and refuse while a save is open.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace treasury {

// The key of a movement of a bank account.
struct MovimientoBancario {
    std::int16_t Banco = 0;
    std::string Cuenta;
    db::DateTime Fecha;
    std::string TipoConcepto;  // the type and code of the voucher that made it ("MB", "BDTER")
    std::string Concepto;
    std::string Clave;  // the document number, perhaps followed by "-C:" and a suffix
    std::string Division;
};

// Records (kinds 1 to 3) or removes (kind 0) the reconciliation of a bank movement with the
// statement `nroResumen` and, for kinds 2 and 3, with `contrapartida`, another movement of the same
// account (its bank and account are not read). Inside the caller's save: a failure shows the error
// box ("ActualizarConciliacionCtaCteBan_Numero: ..."), answers False and the save cannot commit. A
// kind above 3 is refused so.
bool ActualizarConciliacionCtaCteBan(data::Session& s, const MovimientoBancario& movimiento,
                                     std::uint8_t tipo, std::int32_t nroResumen,
                                     const db::DateTime& fechaConciliacion,
                                     const MovimientoBancario& contrapartida = {});
// Records (kind above 0) or removes (kind 0) the reconciliation of the statement line `claveRenglon`
// (its first 12 characters) of statement `numero` of the bank account with the movement of that
// account of `fecha`, `tipoConcepto`, `concepto`, `division` and `claveMovimiento`. A failure as
// above ("ActualizarConciliacionExtractoBan_Numero: ...").
bool ActualizarConciliacionExtractoBan(data::Session& s, std::int16_t banco, const std::string& cuenta,
                                       const db::DateTime& fecha, const std::string& tipoConcepto,
                                       const std::string& concepto, const std::string& division,
                                       const std::string& claveRenglon, std::uint8_t tipo,
                                       std::int32_t numero, const db::DateTime& fechaConciliacion,
                                       const std::string& claveMovimiento);
// Reconciles the statement automatically, in a transaction of its own (time-out 600 s; the write
// connection is left at 30 s). A failure rolls back every change, shows the library's error box and
// answers False; called while a save is open it refuses so and changes nothing.
bool ConciliarResumenAutomatico(data::Session& s, std::int32_t nroResumen);
// Removes the combined-reconciliation listing of the key, in a transaction of its own. True for an
// empty key without calling anything; False, without a message, when it fails (rolled back) or a save
// is open (nothing changed).
bool BorrarListadoConciliacionCombinada(data::Session& s, const std::string& clave);

// Whether the movement exists: same bank, account, voucher type and code, on that date (01/01/1900:
// any date), with a movement key that up to its first "-C:" and trimmed equals `clave` trimmed on the
// right. False without reading when the account, the type, the code or the key is empty. The callers
// refuse the entry on True: a read that fails shows the library's error box and answers True.
bool ExisteMovimientoBancario(data::Session& s, std::int16_t banco, const std::string& cuenta,
                              const db::DateTime& fecha, const std::string& tipoConcepto,
                              const std::string& concepto, const std::string& clave);
// Whether a movement of the account is reconciled with the statement; False for an empty account
// without reading. A failed read shows the error box and answers True.
bool ExisteMovimientoConciliadoResumen(data::Session& s, std::int16_t banco, const std::string& cuenta,
                                       std::int32_t nroResumen);
// Whether the statement has an unreconciled line of that amount (any amount when 0) and side (any
// when empty); False when the read fails.
bool ExisteRenglonResumenSinConciliar(data::Session& s, std::int32_t nroResumen,
                                      const std::string& afectacion, db::Currency importe);
// Whether another line (its key other than `claveRenglon`) of the statement, of the same bank
// account, amount and side, is already reconciled with the movement named by the last six
// arguments. A failed read shows the error box and answers True.
bool ExisteConciliacionRepetidaResumen(data::Session& s, std::int32_t nroResumen, std::int32_t claveRenglon,
                                       std::int16_t banco, const std::string& cuenta,
                                       const std::string& afectacion, db::Currency importe,
                                       const std::string& cuentaConciliada,
                                       const db::DateTime& fechaConciliada, const std::string& tipoConciliado,
                                       const std::string& conceptoConciliado,
                                       const std::string& claveConciliada,
                                       const std::string& divisionConciliada);

}  // namespace treasury
