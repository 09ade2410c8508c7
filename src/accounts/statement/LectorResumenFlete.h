#pragma once
// The rows of the freight statement: the account's own movements by due date, less the freight
// voucher lines applied to each, and the freight voucher lines (IECTASCTESFL) in which the account is
// the carrier, of any date. Read through the gateway on the read connection (GLO_ConexionADO), values
// bound; the open-voucher work table lives on that connection during one read only.
//
//   FiltroFlete f{.uen = 1, .cuenta = 10, .desde = cierre, .hasta = fin, .excluirCancelados = true};
//   std::vector<RenglonFlete> r = CargarMovimientosCuentaFlete(s, f);
//   ActualizarSaldosFlete(r, s.GLO_FechaResto);
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace accounts {

struct FiltroFlete {
    std::int16_t uen = 0;
    std::int32_t cuenta = 0;
    db::DateTime desde;  // the own movements fall due after this day ...
    db::DateTime hasta;  // ... and on or before this one
    // "Excluir movimientos de vales cancelados": only the lines of freight vouchers that do not net
    // to 0.
    bool excluirCancelados = false;
};

// One row of the freight statement, in the grid's column order.
struct RenglonFlete {
    db::DateTime vencimiento;  // may be empty
    std::string vale;          // "01-000123"; empty for an own movement
    std::string comprobante;   // "FT-A 0001-00001234/01", "VALE 0001-00000123"
    std::string detalle;
    db::Currency importe;   // signed: debit positive
    std::string saldoVale;  // on the voucher group's last row, "#######0.00"
    db::Currency saldo;     // running balance
    std::string tipo;
    db::DateTime fechaCbte;
    std::int32_t codigoCtaCte = 0;
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    db::DateTime vtoReal;  // the date that says whether the balance is due
    std::int16_t cuentaUen = 0;
    std::int32_t cuentaMae = 0;
    std::int32_t identificacion = 0;
    bool vencido = false;  // vtoReal on or before the general date
};

// The rows query, ordered by the line's account, freight voucher and identification: the own
// movements first within each account, then each freight voucher's lines together.
std::vector<RenglonFlete> CargarMovimientosCuentaFlete(data::Session& s, const FiltroFlete& f);

// The voucher-group balance on each group's last row and the running balance, every step rounded
// half to even to two decimals; a row is due when its VtoReal is on or before `fechaResto`.
void ActualizarSaldosFlete(std::vector<RenglonFlete>& renglones, const db::DateTime& fechaResto);

// CPT_DESCRIPCION of a postal code; "" without a row.
std::string LeerCiudad(data::Session& s, const db::Value& codigoPostal);

}  // namespace accounts
