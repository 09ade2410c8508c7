#pragma once
// What the entry tables (MapeoGrabacion.h) of the sales and purchase invoices share: the groupings
// 41 and 42 of the customer's or supplier's line, the entry's input with its line (each value its
// own and apart from the invoice's header), and a branch that posts in dollars. Each invoice keeps
// its own model, side, accounts and rows.
//
//   asientofacturacion::agrupaciones(*admin, "Proveedores", {"0000200002...", "0000200002..."});
//   vouchers::DatosAsientoFacturacion& e = r.asiento;
//   asientofacturacion::entrada(e, "H", "FACCO", "C");
//   vouchers::RenglonAsientoFacturacion l = asientofacturacion::renglon("5.01.01.01.01", "5.01.01.05.01");
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "tests/support/Filas.h"
#include "vouchers/LineasAsientoFacturacion.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace asientofacturacion {

// The groupings 41 (the record's) and 42 (its changed row's), each on its own ledger account.
inline void agrupaciones(db::Connection& admin, const std::string& descripcion,
                         const std::array<const char*, 2>& cuentas) {
    for (auto [codigo, cuenta] : {std::pair{41, cuentas[0]}, std::pair{42, cuentas[1]}})
        prueba::fila(admin, "AGRUPACIONES",
                     {{"AGP_CODIGO", db::Value(codigo)},
                      {"AGP_DESCRIPCION", db::Value(descripcion)},
                      {"AGP_IMPUTACION", db::Value(cuenta)}});
}

// The entry's input on the side, accounting document and VAT sub-journal of the invoice: branch 7,
// currency 5 at 3.15, the account 23-225 of grouping 41, the taxes' totals, dated the day before its
// entry's date. The lines, perceptions and total are the invoice's own.
inline void entrada(vouchers::DatosAsientoFacturacion& e, const std::string& afectacion,
                    const std::string& docContable, const std::string& subdiarioIva) {
    e.Afectacion = afectacion;
    e.DocContable = docContable;
    e.SubdiarioIva = subdiarioIva;
    e.Sucursal = 7;
    e.Moneda = 5;
    e.Cotizacion = 3.15;
    e.Agrupacion = 41;
    e.UenCuenta = 23;
    e.Cuenta = 225;
    e.TotalIva = 1210.25;
    e.TotalAcrecentamiento = 1310.35;
    e.PercepcionIva = 1410.45;
    e.PercepcionIIBB = 1520.65;
    e.ImpuestosInternos = 1620.85;
    e.Fecha = db::DateTime::date(2024, 3, 11);
    e.FechaAsiento = db::DateTime::date(2024, 3, 12);
}

// The entry's line on its ledger account and internal-tax account.
inline vouchers::RenglonAsientoFacturacion renglon(const std::string& imputacion,
                                                   const std::string& imputacionImpuestoInterno) {
    vouchers::RenglonAsientoFacturacion l;
    l.Rubro = "VS";
    l.Articulo = 37;
    l.Cantidad = 1230.45;
    l.Importe = 2200.15;
    l.Imputacion = imputacion;
    l.TasaIva = 21;
    l.Iva = 1240.55;
    l.ImpuestoInterno = 1610.75;
    l.ImputacionImpuestoInterno = imputacionImpuestoInterno;
    return l;
}

// Branch 1 posts in dollars (option 140 = 2; pesos are currency 1, dollars 2): the dollar's rate of
// the day is 4.05 from 2024-03-06 and 4.45 from 2024-03-10.
inline void enDolares(db::Connection& admin, data::Session& s) {
    prueba::opcion(admin, 1, 140, "2");
    admin.execute("UPDATE IEPARAMETROS SET PAR_GEN_MONEDAPESOS = 1, PAR_GEN_MONEDADOLARES = 2");
    s.GLO_ParametrosIE = admin.query("SELECT * FROM IEPARAMETROS");
    for (auto [dia, cambio] : {std::pair{6, 4.05}, std::pair{10, 4.45}})
        prueba::fila(admin, "IECAMBIOSDIARIOS",
                     {{"CMD_MONEDA", db::Value(std::int16_t{2})},
                      {"CMD_FECHA", db::Value(db::DateTime::date(2024, 3, dia))},
                      {"CMD_CAMBIO", db::Value(cambio)}});
}

}  // namespace asientofacturacion
