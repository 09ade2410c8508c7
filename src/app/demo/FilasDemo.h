#pragma once
// The small pieces the demo's areas build their rows with: the ledger accounts the vouchers' entry
// models post to, and the inserts that an accounting document's model line, a voucher item, a voucher
// code or a ledger account take.
#include "app/demo/EmpresaDemo.h"
#include "platform/db/Connection.h"

#include <cstdint>

namespace demo {

// The ledger accounts the vouchers' entry models post to.
inline constexpr const char* kDeudores = "00001000010000100003000010000000000";
inline constexpr const char* kIvaCredito = "00001000010000100004000010000000000";
inline constexpr const char* kPercIvaSufridas = "00001000010000100004000020000000000";
inline constexpr const char* kPercIibbSufridas = "00001000010000100004000030000000000";
inline constexpr const char* kProveedores = "00002000010000100001000010000000000";
inline constexpr const char* kIvaDebito = "00002000010000100002000010000000000";
inline constexpr const char* kPercIvaDepositar = "00002000010000100002000020000000000";
inline constexpr const char* kRetGanancias = "00002000010000100003000010000000000";
inline constexpr const char* kRetIibb = "00002000010000100003000020000000000";
inline constexpr const char* kPercIibb = "00002000010000100003000030000000000";
inline constexpr const char* kVentasHacienda = "00004000010000100002000010000000000";
inline constexpr const char* kComprasHacienda = "00005000010000100002000010000000000";
inline constexpr const char* kDiferenciasCambio = "00004000010000100003000010000000000";

void insertar(db::Connection& c, const char* sql, db::Params p);

// One line of an accounting document's entry model at the head office: its side, order, logical key,
// entry kind and the ledger account it posts to (none: the one the voucher brings).
void lineaModelo(db::Connection& c, const char* documento, const char* columna, std::int16_t secuencia,
                 const char* clave, std::int16_t tipoEntrada, const char* cuenta);

// An item of the vouchers of a movement class, posting to a ledger account; its accumulator (the
// total it adds to) only where the vouchers' lines have one.
void itemComprobante(db::Connection& c, std::int16_t codigo, const char* descripcion, const char* porcentaje,
                     const char* afectacion, const char* acumulador, std::int32_t clase, const char* cuenta);

// A voucher code of the demo's vouchers, allowed in grouping 1: its letter, accounting document and report
// null when empty, its sales/purchases group null when 0.
struct CodigoDemo {
    const char* tipo;
    const char* codigo;
    const char* letra;
    const char* nombre;
    std::int16_t clase;
    const char* afectacion;
    const char* documento;
    const char* reporte = "";
    const char* imprime = "N";
    std::int16_t renglones = 1;
    std::int16_t codigoCtaCte = 100;
    std::int32_t grupo = 0;
};

void codigoComprobante(db::Connection& c, const CodigoDemo& k);

// A D/C note of accounts (letter "X", no accounting document) of `tipo` with its ledger account `cuenta`,
// as the documents' "D/C Cta. Cte." tabs post it.
void notaDC(db::Connection& c, const char* tipo, const char* codigo, const char* nombre, std::int16_t clase,
            const char* lado, const char* cuenta);

// The next id of a received voucher of branch `uen`, after what is stored and the start of its book
// "CT", which goes on to it.
std::int32_t siguienteComprobanteTerceros(db::Connection& c, std::int16_t uen);

// The journal entry `asiento` of the head office names the received voucher it posts (branch, id):
// its class, voucher code and movement key (the branch in 5 digits, the id in 10), so that the
// entry's "Comprobante" opens the voucher.
void nombrarComprobanteRecibido(db::Connection& c, std::int32_t asiento, std::int16_t sucursal,
                                std::int32_t id, const db::Value& clase, const db::Value& tipo,
                                const db::Value& concepto, const db::Value& entidad);

// A received sundry bill (letter C, entity type PAR_ENT_VARIOS, code FACPR on the "CT" book of the head
// office, numbered by siguienteComprobanteTerceros) and its one open instalment, which names the voucher
// by branch and id (a sundry payee has no account). Its id.
struct ComprobanteVarios {
    std::int16_t puntoVenta;
    std::int32_t numero;
    const char *nombre, *domicilio, *cuit, *referencia;
    std::int16_t moneda;
    const char *cambio, *total;
    db::DateTime emision, vence;
};
std::int32_t comprobanteVarios(db::Connection& c, const ComprobanteVarios& v);

// A ledger account for entries (not for cash), unless the chart already has it under the same name
// (under another name it is a clash of two areas' codes: the demo refuses it).
void cuentaContableSiFalta(db::Connection& c, const char* cuenta, const char* nombre);
// An automatic accounting line of a voucher code at a branch: a ledger account on a side ("" either),
// mandatory when `uso` is 1.
void lineaCuentaCodigo(db::Connection& c, const char* tipo, const char* codigo, std::int16_t sucursal,
                       std::int32_t secuencia, const char* lado, const char* cuenta, std::int16_t uso);

// The certificate of a stored carátula's withholding of the central UEN in the register of withholdings
// (its monthly row, imputation 1, certificate number 1 of its book), for the account `cuenta` of the
// central UEN; its id the next of the UEN's certificate numerator, which goes on from it.
struct CertificadoDemo {
    std::int32_t caratula, cuenta;
    const char *tipo, *codigo, *base, *tasa;
    std::int16_t concepto;
    const char* total;
};
void certificadoCaratula(db::Connection& c, const CertificadoDemo& k);

// The treasury's voucher type "CB" ("Comprobantes de Caja", accounts as its entity), which the canje's
// and the value transfer's codes share; created by whichever area comes first.
void tipoComprobanteCaja(db::Connection& c);

// A voucher code of the system's own (type and code alike, letter "X") with its report and a book in
// each UEN, as the statement's opening rows ("SA") and the mailing labels ("QQ") read them.
void comprobanteSistema(db::Connection& c, const char* tipo, const char* denominacion, const char* imprime,
                        const char* docContable, std::int16_t claseMov, const char* reporte,
                        std::int16_t codigoCtaCte);

}  // namespace demo
