#pragma once
// Ledger-account classification and the accounting documents' permissions. Some accounts move only
// through the documents that own them: the accounts of bank accounts and cash desks, the control
// accounts of current accounts, the tax accounts, the automatic accounts (invoices to pay, the
// balancing differences of entries) and the rejected-cheque accounts. A field where the user types an
// account asks ClasificarCuentaContable which of those kinds it is and refuses the kinds it does not
// allow; a journal-entry line also asks whether its accounting document admits the account and the
// concept group.
//
//   std::string tipo = treasury::ClasificarCuentaContable(s, cuenta, 0, "CC", "FCV", "NSSSSS");
//   if (tipo == "J") ... "La Cuenta ingresada es una Cuenta Caja"
//
// The mask has one letter per kind, in the order they are tested, and the first kind found answers:
//   1 "B" bank account   2 "J" cash desk   3 "C" current account   4 "I" tax   5 "A" automatic
//   6 "R" rejected cheques
// "S" asks for that test, any other letter (or a missing one) skips it. A tax, automatic or rejected-
// cheque account can be released for one voucher code (IEMONEDASCTASCBTES): for that voucher it is
// no longer of that kind. An empty voucher type or code consults no exception. The branch limits the
// settings read to one branch; 0 or less reads those of every branch (what every caller passes).
//
// Accounts are the 35-character internal code; an empty account, and one of another length where
// the routine says so, gives False or "" without a read. Nothing is cached but the test whether this
// database has PAR_CTB_CUENTADIFERENCIABM, made once per load of the parameters.
//
// Failed reads: the single tests answer False (or ""), as a missing row. The classification and the
// permission tests never let a failed read pass an account: ClasificarCuentaContable raises the error
// to the field that asked (whose handler shows it and keeps the account out), the permission tests
// refuse.
#include "business/LectoresComprobante.h"
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace treasury {

// The kind letter of the first asked test that holds, or "". Raises what a failed read raised.
std::string ClasificarCuentaContable(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                                     const std::string& tipoComprobante, const std::string& codigoComprobante,
                                     const std::string& mascara);

// The classification as the account check of the shared business library asks it.
business::ClasificarCuenta ClasificadorCuentaContable(data::Session& s, std::int16_t sucursal,
                                                      std::string tipoComprobante,
                                                      std::string codigoComprobante, std::string mascara);

// An account of a bank account of IEBANCOSCUENTA whose class is neither 0 (or null) nor 90.
bool EsCuentaBancaria(data::Session& s, const std::string& cuenta);
// An account of a cash desk: of IECAJASCTAS (any currency and key), else the desk's general account.
bool EsCuentaCaja(data::Session& s, const std::string& cuenta);
// The account of a grouping (AGP_IMPUTACION) or of a current-account code (CCC_CUENTAFISICA).
bool EsCuentaCtaCte(data::Session& s, const std::string& cuenta);
// The local-currency account of one of the tax keys, the account of a tax voucher item or of a tax
// line of an accounting-document model (not the balancing-difference account).
bool EsCuentaImpositiva(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                        const std::string& tipoComprobante, const std::string& codigoComprobante);
// The local-currency account of a VAT key (credit and debit, registered or not).
bool EsCuentaIva(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                 const std::string& tipoComprobante, const std::string& codigoComprobante);
// The key's account for the currency (IEMONEDASCTAS). With a voucher: some row holds the account
// and none of the rows that hold it is released for the voucher. Only an empty account is refused.
bool EsCuentaMonedaClave(data::Session& s, std::int16_t sucursal, std::int16_t moneda,
                         const std::string& clave, const std::string& cuenta,
                         const std::string& tipoComprobante, const std::string& codigoComprobante);
// The account of a voucher item whose accumulator begins with I, A or P, unless the voucher has a
// local-currency exception under any key.
bool EsCuentaImpositivaItem(data::Session& s, std::int16_t sucursal, const std::string& cuenta,
                            const std::string& tipoComprobante, const std::string& codigoComprobante);
// The account of a model line under one of the tax logical keys, other than the balancing-difference
// account, with the same exception rule as the items.
bool EsCuentaImpositivaModelo(data::Session& s, std::int16_t sucursal, const std::string& cuenta,
                              const std::string& tipoComprobante, const std::string& codigoComprobante);
// Invoices to pay (FACTURAS_A_PAGAR in the local currency) or a balancing-difference account of the
// parameters (PAR_CTB_CUENTADIFERENCIA, and PAR_CTB_CUENTADIFERENCIABM where the database has it).
bool EsCuentaAutomatica(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                        const std::string& tipoComprobante, const std::string& codigoComprobante);
// "D" debtors' or "A" creditors' rejected-cheque account, or "".
std::string ObtenerTipoCuentaRechazo(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                                     const std::string& tipoComprobante,
                                     const std::string& codigoComprobante);
// A bridge account of own farms (EXPLOTACIONESCUENTA) that is not switched off.
bool EsCuentaExplotacion(data::Session& s, const std::string& cuenta);
// Whether the account adjusts for inflation: mode 1 adjustment, 2 de-adjustment, any other either.
// The central branch's account of the mode's key, else the account type of the chart as behaviour
// option 126 groups them ("3" or "4": types 0, 2 and 11 to 20; otherwise 1, 3 and 21 to 30).
bool EsCuentaAjusteInflacion(data::Session& s, const std::string& cuenta, std::uint8_t modo);

// Whether the accounting document admits the account on its accounting table (1 or 2). A document
// that lists no account on that table admits every one; a listed entry that is not a number admits
// every one too. On an exact match `columna` is the side the entry fixes ("" when none) and `uso`
// "O" when its CTC_TIPOUSO is 1. An account of another length or an empty document: False, and the
// outputs are left as they were; otherwise they start empty. A failed read refuses.
bool EsCuentaPermitidaDocContable(data::Session& s, std::int16_t sucursal, const std::string& docContable,
                                  std::uint8_t tablaContable, const std::string& cuenta, std::string& columna,
                                  std::string& uso);
// The same for a concept group: no rows admit every group, otherwise only a listed one.
bool EsGrupoPermitidoDocContable(data::Session& s, std::int16_t sucursal, const std::string& docContable,
                                 std::uint8_t tablaContable, std::int16_t grupo, std::string& columna,
                                 std::string& uso);

}  // namespace treasury
