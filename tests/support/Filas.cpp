/*
 * Writes test rows through one generic insert, `fila`, which the other helpers call with the table
 * and column names they know. Parameters fill in what varies and the remaining values are fixed,
 * so rows from different helpers can refer to each other. Nothing here starts or ends a
 * transaction: the rows belong to whatever the caller has open on the connection.
 */
#include "tests/support/Filas.h"

#include "data/ClaveUsuario.h"

namespace prueba {

void fila(db::Connection& c, const std::string& tabla, const Columnas& columnas) {
    // Names, marks and values grow in step, so the nth mark binds the nth column. Columns A and B
    // on table T give "INSERT INTO T (A, B) VALUES (?, ?)". Table and column names go into the
    // text as they are; only the values are bound.
    std::string nombres, marcas;
    db::Params valores;
    for (const auto& [columna, valor] : columnas) {
        nombres += (nombres.empty() ? "" : ", ") + columna;
        marcas += marcas.empty() ? "?" : ", ?";
        valores.push_back(valor);
    }
    c.execute("INSERT INTO " + tabla + " (" + nombres + ") VALUES (" + marcas + ")", valores);
}

void uen(db::Connection& c, std::int16_t codigo, const std::string& nombre, int procesoCentralizado) {
    fila(c, "UEN",
         {{"UEN_CODIGO", db::Value(codigo)},
          {"UEN_NOMBRE", db::Value(nombre)},
          {"UEN_PROCESOCENTRALIZADO", db::Value(static_cast<std::int16_t>(procesoCentralizado))}});
}

void parametrosEmpresa(db::Connection& c, const Columnas& columnas) {
    // `columnas` must not bring PAR_REGISTRO again, or the INSERT would name that column twice.
    Columnas todas{{"PAR_REGISTRO", db::Value(std::int16_t{1})}};
    todas.insert(todas.end(), columnas.begin(), columnas.end());
    fila(c, "IEPARAMETROS", todas);
}

void opcion(db::Connection& c, std::int16_t uen, std::int32_t codigo, const std::string& valor) {
    // The value is bound as text even when it is a number: opcion(c, 1, 140, "2") stores PAR_VALOR
    // "2".
    fila(c, "PARAMETROSCOMPORTAMIENTO",
         {{"PAR_UEN", db::Value(uen)}, {"PAR_CODIGO", db::Value(codigo)}, {"PAR_VALOR", db::Value(valor)}});
}

void cuenta(db::Connection& c, std::int16_t uen, std::int32_t codigo, const std::string& cuit,
            int deshabilitada) {
    // With only uen 1 and codigo 7 given, this stores "Cuenta 7" with a NULL MAE_DNICUIT and
    // MAE_DESHABILITADO 0.
    fila(c, "MAESTROCUENTAS",
         {{"MAE_CODIGOUEN", db::Value(uen)},
          {"MAE_CODIGO", db::Value(codigo)},
          {"MAE_RAZONSOCIAL", db::Value("Cuenta " + std::to_string(codigo))},
          {"MAE_DNICUIT", cuit.empty() ? db::Value() : db::Value(cuit)},
          {"MAE_DESHABILITADO", db::Value(static_cast<std::int16_t>(deshabilitada))}});
}

void renglonPedido(db::Connection& c, std::int32_t numero, std::int32_t cuenta, const db::DateTime& fecha,
                   double cantidad, double precio, const std::string& codigo) {
    using db::Value;
    // The header and the line repeat the same type, code, letter, branch, number, account and
    // date; a change to one of these in either row must be made in both. Each call writes a header
    // of its own, so calling again with the same number and code repeats the header instead of
    // adding a second line.
    fila(c, "PEDIDOSCABEZA",
         {{"CPE_TIPOCOMPROBANTE", Value("PE")},
          {"CPE_CODIGOCOMPROBANTE", Value(codigo)},
          {"CPE_LETRACOMPROBANTE", Value("X")},
          {"CPE_SUCURSALCOMPROBANTE", Value(std::int16_t{1})},
          {"CPE_NUMEROCOMPROBANTE", Value(numero)},
          {"CPE_CODIGOUENCTA", Value(std::int16_t{1})},
          {"CPE_CODIGOMAE", Value(cuenta)},
          {"CPE_FECHA", Value(fecha)}});
    // The line number is fixed at 1, which is also the line `remitoPedido` points to. Quantity and
    // price arrive as doubles and are converted to Currency before they are bound.
    fila(c, "PEDIDOSRENGLON",
         {{"RPE_TIPOCOMPROBANTE", Value("PE")},
          {"RPE_CODIGOCOMPROBANTE", Value(codigo)},
          {"RPE_LETRACOMPROBANTE", Value("X")},
          {"RPE_SUCURSALCOMPROBANTE", Value(std::int16_t{1})},
          {"RPE_NUMEROCOMPROBANTE", Value(numero)},
          {"RPE_RENGLON", Value(std::int16_t{1})},
          {"RPE_CODIGOUENCTA", Value(std::int16_t{1})},
          {"RPE_CODIGOMAE", Value(cuenta)},
          {"RPE_FECHA", Value(fecha)},
          {"RPE_RUBRO", Value("01")},
          {"RPE_SUBRUBRO", Value("01")},
          {"RPE_ARTICULO", Value(15)},
          {"RPE_CANTIDADPEDIDA", Value(db::Currency::fromDouble(cantidad))},
          {"RPE_PRECIOARTICULO", Value(db::Currency::fromDouble(precio))},
          {"RPE_MONEDA", Value(std::int16_t{1})},
          {"RPE_COMERCIALIZACION", Value("COM")}});
}

void remitoPedido(db::Connection& c, std::int32_t identificacion, std::int32_t numero, std::int32_t cuenta,
                  const db::DateTime& fechaPedido, std::int32_t remito, const db::DateTime& fecha,
                  double cantidad) {
    using db::Value;
    fila(c, "APLIFACVTAREMITO",
         {{"ARF_IDENTIFICACION", Value(identificacion)},
          {"ARF_CODIGOUEN", Value(std::int16_t{1})},
          {"ARF_CODIGOMAE", Value(cuenta)},
          {"ARF_PEDIDOTIPO", Value("PE")},
          {"ARF_PEDIDOCODIGO", Value("NV")},
          {"ARF_PEDIDOLETRA", Value("X")},
          {"ARF_PEDIDOSUCURSAL", Value(std::int16_t{1})},
          {"ARF_PEDIDONUMERO", Value(numero)},
          {"ARF_PEDIDORENGLON", Value(std::int16_t{1})},
          {"ARF_PEDIDOFECHA", Value(fechaPedido)},
          {"ARF_REMITOTIPO", Value("RG")},
          {"ARF_REMITOCODIGO", Value("RP")},
          {"ARF_REMITOLETRA", Value("R")},
          {"ARF_REMITOSUCURSAL", Value(std::int16_t{1})},
          {"ARF_REMITONUMERO", Value(remito)},
          {"ARF_REMITORENGLON", Value(std::int16_t{1})},
          {"ARF_REMITOFECHA", Value(fecha)},
          {"ARF_REMITOENTSAL", Value("S")},
          {"ARF_REMITOCANTIDAD", Value(db::Currency::fromDouble(cantidad))},
          {"TRA_IDENTIFICACION", Value(identificacion)}});
}

void usuario(db::Connection& c, const std::string& nombre, const std::string& clave,
             const std::string& supervisor, const std::string& defineSeguridad, std::int16_t uen) {
    // The hash is made from the name together with the password, and the same `nombre` is stored
    // in USU_USUARIO. The call returns two results, one for USU_CONTRASENIA and one for
    // USU_CONTRASENIAMAYUSCULAS, and both columns are filled from the same call.
    const data::ClaveGuardada guardada = data::HashearClaves(nombre, clave, 1000);
    fila(c, "SEG_USUARIOS",
         {{"USU_UENUSUARIO", db::Value(uen)},
          {"USU_USUARIO", db::Value(nombre)},
          {"USU_CONTRASENIA", db::Value(guardada.contrasenia)},
          {"USU_CONTRASENIAMAYUSCULAS", db::Value(guardada.mayusculas)},
          {"USU_SUPERVISOR", db::Value(supervisor)},
          {"USU_DEFINESEGURIDAD", db::Value(defineSeguridad)}});
}

}  // namespace prueba
