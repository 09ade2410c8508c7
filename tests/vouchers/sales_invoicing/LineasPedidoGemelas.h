#pragma once
// The order lines a voucher's lines consume, for the deletion tables (MapeoGrabacion.h) of the
// vouchers that count their quantity on them (the remito, the sales and the purchase invoice): order
// PE PED A 4-90 of 2024-03-01, lines 1 and 2, of account `cuenta`, beside a twin of line 1 apart in
// each part of its key, so that a deletion whose order key takes one part from another field gives
// the quantity back to the twin and its row shows it.
#include "tests/support/Filas.h"
#include "tests/support/MapeoGrabacion.h"
#include "vouchers/RenglonesFacturacionAGrabar.h"

#include <functional>
#include <string>
#include <vector>

namespace lineaspedido {

using db::Value;

// The order lines and the twins, each with nothing counted yet.
inline void Guardadas(db::Connection& c, int uenCuenta, int cuenta) {
    struct Linea {
        const char *tipo, *codigo, *letra;
        int sucursal, numero, renglon, dia;
    };
    for (const Linea& l : {Linea{"PE", "PED", "A", 4, 90, 1, 1}, Linea{"PE", "PED", "A", 4, 90, 2, 1},
                           Linea{"PX", "PED", "A", 4, 90, 1, 1}, Linea{"PE", "PEX", "A", 4, 90, 1, 1},
                           Linea{"PE", "PED", "B", 4, 90, 1, 1}, Linea{"PE", "PED", "A", 5, 90, 1, 1},
                           Linea{"PE", "PED", "A", 4, 91, 1, 1}, Linea{"PE", "PED", "A", 4, 90, 3, 1},
                           Linea{"PE", "PED", "A", 4, 90, 1, 2}})
        prueba::fila(c, "PEDIDOSRENGLON",
                     {{"RPE_TIPOCOMPROBANTE", Value(l.tipo)},
                      {"RPE_CODIGOCOMPROBANTE", Value(l.codigo)},
                      {"RPE_LETRACOMPROBANTE", Value(l.letra)},
                      {"RPE_SUCURSALCOMPROBANTE", Value(std::int16_t(l.sucursal))},
                      {"RPE_NUMEROCOMPROBANTE", Value(l.numero)},
                      {"RPE_RENGLON", Value(std::int16_t(l.renglon))},
                      {"RPE_FECHA", Value(db::DateTime::date(2024, 3, l.dia))},
                      {"RPE_CODIGOUENCTA", Value(std::int16_t(uenCuenta))},
                      {"RPE_CODIGOMAE", Value(cuenta)},
                      {"RPE_CANTIDADENTREGADA", Value(0.0)},
                      {"RPE_CANTIDADFACTURADA", Value(0.0)},
                      {"RPE_CANTIDADNC", Value(0.0)}});
}

// The voucher's line `fila` (from 0) on line fila + 1 of the order, older than the application rows
// (those started on 2024-03-04): its quantity is counted on the order line.
inline void EnPedido(vouchers::RenglonFacturacionAGrabar& l, std::size_t fila) {
    l.pedidoTipo = "PE";
    l.pedidoCodigo = "PED";
    l.pedidoLetra = "A";
    l.pedidoSucursal = 4;
    l.pedidoNumero = 90;
    l.pedidoRenglon = static_cast<std::int32_t>(fila + 1);
    l.fechaPedido = "01/03/2024";
    l.fechaImplementacion = "04/03/2024";
}

// The rows of the order fields of the line `linea` gives, each of which moves the count `columna`:
// each part of the key changed alone counts it back on the twin (the stored line keeps its count);
// an order dated from the application rows on was never counted, and nothing is counted back.
template <class R>
std::vector<prueba::CampoGrabado<R>> Filas(std::function<vouchers::RenglonFacturacionAGrabar&(R&)> linea,
                                           const std::string& columna) {
    using prueba::Clase;
    const std::vector<std::string> c = {"PEDIDOSRENGLON." + columna};
    return {
        {"the order's type", Clase::Codigo, "PE", [linea](R& r) { linea(r).pedidoTipo = "PX"; }, c},
        {"the order's code", Clase::Codigo, "PED", [linea](R& r) { linea(r).pedidoCodigo = "PEX"; }, c},
        {"the order's letter", Clase::Codigo, "A", [linea](R& r) { linea(r).pedidoLetra = "B"; }, c},
        {"the order's point of sale", Clase::Codigo, "4", [linea](R& r) { linea(r).pedidoSucursal = 5; }, c},
        {"the order's number", Clase::Codigo, "90", [linea](R& r) { linea(r).pedidoNumero = 91; }, c},
        {"the order's line", Clase::Codigo, "1", [linea](R& r) { linea(r).pedidoRenglon = 3; }, c},
        {"the order's date", Clase::Fecha, "2024-03-01",
         [linea](R& r) { linea(r).fechaPedido = "02/03/2024"; }, c},
        {"the application rows' start", Clase::Fecha, "2024-03-04",
         [linea](R& r) { linea(r).fechaImplementacion = "01/03/2024"; }, c},
    };
}

}  // namespace lineaspedido
