// The demo company's barter notes: the book of the code "NK" at the head office, a sale place, and one
// stored note of Los Aromos taking 10 of the 30 delivered against order NV X-1-000101 (soy of last
// year's campaign to return), so that a note can be shown, changed and deleted and another one made
// from the 20 still delivered. After poblarPedidos and poblarMovimientosGranos.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

namespace {

using db::Value;

constexpr std::int32_t kNumeroNota = 1;

}  // namespace

void poblarNotasCanje(db::Connection& c) {
    insertar(
        c,
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL, "
        "TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_CODIGOFECHA) VALUES ('NK', 1, 'X', 2, "
        "99999999, '2000-01-01', 0, 0, 0)",
        {});
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_REPORTE = 'ComprobanteNotaCanje.rpt' WHERE TCC_CODIGO = 'NK'",
             {});
    insertar(c, "INSERT INTO PLAZASVENTA (PLA_CODIGO, PLA_DESCRIPCION) VALUES (1, 'Rosario')", {});
    const db::DateTime fecha =
        db::DateTime::fromSerial(db::DateTime::now().dateOnly().toSerial() - 3).dateOnly();
    const auto campania = static_cast<std::int16_t>(db::DateTime::now().year - 1);
    const db::Params clave{Value("NK"),        Value("NK"),
                           Value("X"),         Value(std::int16_t{1}),
                           Value(kNumeroNota), Value(std::int16_t{1}),
                           Value(1001),        Value(fecha)};
    db::Params cabeza = clave;
    cabeza.insert(cabeza.end(), {Value(campania)});
    insertar(
        c,
        "INSERT INTO NOTACANJECABEZA (CNC_TIPOCOMPROBANTE, CNC_CODIGOCOMPROBANTE, CNC_LETRACOMPROBANTE, "
        "CNC_SUCURSALCOMPROBANTE, CNC_NUMEROCOMPROBANTE, CNC_CODIGOUENCTA, CNC_CODIGOMAE, CNC_FECHA, "
        "CNC_CAMPANIA, CNC_RAZONSOCIALMAE, CNC_CARGA, CNC_PRECIO, CNC_MONEDA, CNC_CAMBIO, CNC_PLAZAVENTA, "
        "CNC_CANTIDADDEVOLVER, CNC_OBSERVACIONES, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, ?, "
        "?, ?, 'Agropecuaria Los Aromos S.R.L.', 1, 250000, 1, 1, 1, 1500, 'SOJA A ENTREGAR EN COSECHA', "
        "'A', 1)",
        cabeza);
    db::Params renglon = clave;
    renglon.insert(renglon.end(),
                   {Value(db::DateTime::date(2024, 2, 15)), Value(db::DateTime::date(2024, 2, 20))});
    insertar(
        c,
        "INSERT INTO NOTACANJERENGLON (RNC_TIPOCOMPROBANTE, RNC_CODIGOCOMPROBANTE, RNC_LETRACOMPROBANTE, "
        "RNC_SUCURSALCOMPROBANTE, RNC_NUMEROCOMPROBANTE, RNC_CODIGOUENCTA, RNC_CODIGOMAE, RNC_FECHA, "
        "RNC_NUMERORENGLON, RNC_RUBRO, RNC_SUBRUBRO, RNC_ARTICULO, RNC_CANTIDAD, RNC_RELACIONCANJE, "
        "RNC_PEDIDOTIPO, RNC_PEDIDOCODIGO, RNC_PEDIDOLETRA, RNC_PEDIDOSUCURSAL, RNC_PEDIDONUMERO, "
        "RNC_PEDIDORENGLON, RNC_PEDIDOFECHA, RNC_REMITOENTRADASALIDA, RNC_REMITOTIPO, RNC_REMITOCODIGO, "
        "RNC_REMITOLETRA, RNC_REMITOSUCURSAL, RNC_REMITONUMERO, RNC_REMITORENGLON, RNC_REMITOFECHA, "
        "TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 'VS', 'VS', 1, 10, 150, 'PE', "
        "'NV', 'X', 1, 101, 1, ?, 'S', 'RA', 'RP', 'R', 1, 2, 1, ?, 'A', 1)",
        renglon);
    // The note settles 10 of the remittance's 30: the application row holds the note as its invoice
    // part, the other 20 stay pending in a row of their own.
    insertar(
        c,
        "INSERT INTO APLIFACVTAREMITO (ARF_IDENTIFICACION, ARF_CODIGOUEN, ARF_CODIGOMAE, ARF_PEDIDOTIPO, "
        "ARF_PEDIDOCODIGO, ARF_PEDIDOLETRA, ARF_PEDIDOSUCURSAL, ARF_PEDIDONUMERO, ARF_PEDIDORENGLON, "
        "ARF_PEDIDOFECHA, ARF_RUBRO, ARF_SUBRUBRO, ARF_ARTICULO, ARF_REMITOTIPO, ARF_REMITOCODIGO, "
        "ARF_REMITOLETRA, ARF_REMITOSUCURSAL, ARF_REMITONUMERO, ARF_REMITORENGLON, ARF_REMITOFECHA, "
        "ARF_REMITOENTSAL, ARF_REMITOCANTIDAD, TRA_IDENTIFICACION, TRA_OPERACION) SELECT 102, ARF_CODIGOUEN, "
        "ARF_CODIGOMAE, ARF_PEDIDOTIPO, ARF_PEDIDOCODIGO, ARF_PEDIDOLETRA, ARF_PEDIDOSUCURSAL, "
        "ARF_PEDIDONUMERO, ARF_PEDIDORENGLON, ARF_PEDIDOFECHA, ARF_RUBRO, ARF_SUBRUBRO, ARF_ARTICULO, "
        "ARF_REMITOTIPO, ARF_REMITOCODIGO, ARF_REMITOLETRA, ARF_REMITOSUCURSAL, ARF_REMITONUMERO, "
        "ARF_REMITORENGLON, ARF_REMITOFECHA, ARF_REMITOENTSAL, 20, 102, 'A' FROM APLIFACVTAREMITO WHERE "
        "TRA_IDENTIFICACION = 101",
        {});
    insertar(c,
             "UPDATE APLIFACVTAREMITO SET ARF_FACTURATIPO = 'NK', ARF_FACTURACODIGO = 'NK', ARF_FACTURALETRA "
             "= 'X', "
             "ARF_FACTURASUCURSAL = 1, ARF_FACTURANUMERO = ?, ARF_FACTURARENGLON = 1, ARF_FACTURAFECHA = ?, "
             "ARF_FACTURACANTIDAD = 10, ARF_AFECTACION = 'D', ARF_REMITOCANTIDAD = 10 WHERE "
             "TRA_IDENTIFICACION = 101",
             {Value(kNumeroNota), Value(fecha)});
}

}  // namespace demo
