// The order lines the order-line benchmarks load: orders of four lines spread over the accounts of UEN
// 1, each line of 10 with `aplicaciones` remittances of 1 not invoiced yet, and the article and codes
// the rows read. Written in one transaction through prepared statements.
#pragma once

#include "platform/db/Connection.h"

#include <cstdint>
#include <cstdio>

namespace banco {

inline void cargarPedidos(db::Connection& c, long renglones, int aplicaciones, std::int32_t cuentas = 100) {
    using db::Value;
    db::Transaction t(c);
    c.execute(
        "INSERT INTO ARTICULOS (ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, ART_TASAIVA) VALUES "
        "('01', '01', 15, 'Semilla de soja', 1)");
    c.execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
        "TCC_CANTIDADRENGLONES) VALUES ('FA', 'FV', 'Factura', 1, 20)");
    // All the accounts are created, even those no order reaches: 100 accounts need 397 lines
    // before the last one has an order.
    for (std::int32_t m = 1; m <= cuentas; ++m)
        c.execute("INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL) VALUES (1, ?, ?)",
                  {Value(m), Value("Cliente " + std::to_string(m))});
    auto cabeza = c.prepare(
        "INSERT INTO PEDIDOSCABEZA (CPE_TIPOCOMPROBANTE, CPE_CODIGOCOMPROBANTE, CPE_LETRACOMPROBANTE, "
        "CPE_SUCURSALCOMPROBANTE, CPE_NUMEROCOMPROBANTE, CPE_CODIGOUENCTA, CPE_CODIGOMAE, CPE_FECHA) VALUES "
        "('PE', "
        "'NV', 'X', 1, ?, 1, ?, ?)");
    auto renglon = c.prepare(
        "INSERT INTO PEDIDOSRENGLON (RPE_TIPOCOMPROBANTE, RPE_CODIGOCOMPROBANTE, RPE_LETRACOMPROBANTE, "
        "RPE_SUCURSALCOMPROBANTE, RPE_NUMEROCOMPROBANTE, RPE_RENGLON, RPE_CODIGOUENCTA, RPE_CODIGOMAE, "
        "RPE_FECHA, "
        "RPE_RUBRO, RPE_SUBRUBRO, RPE_ARTICULO, RPE_CANTIDADPEDIDA, RPE_PRECIOARTICULO, RPE_MONEDA, "
        "RPE_COMERCIALIZACION, TRA_OPERACION) VALUES ('PE', 'NV', 'X', 1, ?, ?, 1, ?, ?, '01', '01', 15, 10, "
        "100, 1, "
        "'COM', 'A')");
    auto aplicacion = c.prepare(
        "INSERT INTO APLIFACVTAREMITO (ARF_IDENTIFICACION, ARF_CODIGOUEN, ARF_CODIGOMAE, ARF_PEDIDOTIPO, "
        "ARF_PEDIDOCODIGO, ARF_PEDIDOLETRA, ARF_PEDIDOSUCURSAL, ARF_PEDIDONUMERO, ARF_PEDIDORENGLON, "
        "ARF_PEDIDOFECHA, "
        "ARF_RUBRO, ARF_SUBRUBRO, ARF_ARTICULO, ARF_REMITOTIPO, ARF_REMITOCODIGO, ARF_REMITOLETRA, "
        "ARF_REMITOSUCURSAL, ARF_REMITONUMERO, ARF_REMITORENGLON, ARF_REMITOFECHA, ARF_REMITOENTSAL, "
        "ARF_REMITOCANTIDAD, TRA_IDENTIFICACION, TRA_OPERACION) VALUES (?, 1, ?, 'PE', 'NV', 'X', 1, ?, ?, "
        "?, '01', "
        "'01', 15, 'RG', 'RP', 'R', 1, ?, 1, ?, 'S', 1, ?, 'A')");
    // Runs over the whole load without restarting, as it identifies each application and also
    // serves as its remittance number and TRA_IDENTIFICACION.
    std::int32_t id = 0;
    for (long i = 0; i < renglones; ++i) {
        const std::int32_t numero = static_cast<std::int32_t>(i / 4 + 1);
        const auto linea = static_cast<std::int16_t>(i % 4 + 1);
        const std::int32_t cuenta = static_cast<std::int32_t>((numero - 1) % cuentas + 1);
        // The day stays within 1 to 28, valid in any month. Order 101 is dated 18/06/2024. The
        // header, its lines and their applications all take this same date for the order.
        const db::DateTime fecha =
            db::DateTime::date(2024, 1 + static_cast<int>(numero % 12), 1 + numero % 28);
        // The header goes in with the first line, ahead of every line of its order.
        if (linea == 1) cabeza->execute({Value(numero), Value(cuenta), Value(fecha)});
        renglon->execute({Value(numero), Value(linea), Value(cuenta), Value(fecha)});
        // Each application delivers 1 of the 10 ordered, so 3 of them leave 7 pending, and 0
        // leaves the line without remittances. They are dated from 1 December on, one day apart,
        // which holds up to 31 applications a line.
        for (int a = 0; a < aplicaciones; ++a) {
            ++id;
            aplicacion->execute({Value(id), Value(cuenta), Value(numero), Value(linea), Value(fecha),
                                 Value(id), Value(db::DateTime::date(2024, 12, 1 + a)), Value(id)});
        }
    }
    t.commit();
}

}  // namespace banco
