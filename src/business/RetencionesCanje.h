#pragma once
// Withholdings on a grain settlement paid partly with inputs (a canje): computed on the part of the
// price the exchanged input vouchers cover, net of their taxes and perceptions. The income-tax
// withholding's rate follows the producer's state in the grain-operator registry (RG 2300); the
// RG 2459 withholding's rate follows the producer's registration kind. Both are tax number 11 of
// IMPUESTOS and round half to the even cent.
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db {
class Connection;
}
namespace ui {
class Form;
}

namespace business {

inline constexpr std::int16_t kImpuestoRetencionesGranos = 11;

// The account, contract and grain voucher whose exchanged inputs make the base.
struct ClaveCanje {
    std::int32_t uenCuenta = 0;
    std::int32_t cuenta = 0;
    std::string tipoContrato;
    std::int32_t uenContrato = 0;
    std::int32_t numeroContrato = 0;
    std::string secuenciaContrato;
    std::string tipo;  // the grain voucher
    std::string codigo;
    std::string letra;
    std::int32_t sucursal = 0;
    std::int32_t numero = 0;
};

// What one exchanged input voucher contributes: its exchanged amount times the share of its
// voucher's total that is net of taxes (total and net of the sales invoice or partial voucher),
// ROUND(amount x net / total, 2) with halves away from zero; a voucher of type 'SA' with no such
// table contributes its whole amount, any other nothing. A missing voucher or amount contributes 0;
// a voucher total of 0 is refused (std::domain_error): its share cannot be known.
struct InsumoCanje {
    std::string tablaMaestra;  // TCC_TCB_COM_TABLAMAESTRA of the input voucher's code
    std::string tipoInsumo;    // CEC_COMPROBANTEINSUMOTIPO
    std::optional<db::Currency> importe;
    std::optional<db::Currency> totalComprobante;
    std::optional<db::Currency> netoComprobante;
    std::string descripcion;  // names the voucher in a refusal
};
db::Currency ImporteInsumoCanje(const InsumoCanje& insumo);

// The base: the sum over the exchanged inputs of the key; 0 without a contract (UEN and number 0).
double BaseInsumosCanje(db::Connection& conexion, const ClaveCanje& clave);

// A tax item of IMPUESTOS: ITO_DESCRIPCION, ITO_PORCENTAJE, ITO_TASAADICIONAL, ITO_MONTO (the
// minimum), nulls as "" and 0. The one reader of the table by its key: the treasury library's tax
// readers and withholding computations read the row through it too. Raises what the read raises.
struct DatosImpuesto {
    std::string descripcion;
    db::Currency porcentaje;
    db::Currency tasaAdicional;
    db::Currency monto;
};
std::optional<DatosImpuesto> LeerImpuesto(db::Connection& conexion, std::int16_t impuesto, std::int16_t item);

// Registry state -> income-tax category item of tax 11: 0 -> 431, 2 -> 254, 3 -> 255, others 0.
void ObtenerCodigoCategoriaGanancias(std::int32_t estado, std::int16_t& item);

// base x rate / 100 to the even cent; 0 when the minimum is reached (amount <= minimum).
double ImporteRetencion(double base, double alicuota, double minimo);

// The income-tax withholding of the canje; `base` receives the base even when nothing is withheld.
// A registry state that is not a whole number is refused (db::ConversionError).
double CalcularRetencionGananciasCanje(db::Connection& conexion, std::string_view estadoRegistro,
                                       const ClaveCanje& clave, double& base, double& alicuota,
                                       std::int16_t& categoria);

// The RG 2459 withholding: the additional rate for registration kinds 0 and 3, the ordinary rate
// otherwise. A missing IMPUESTOS row of tax 11, item 1 is refused (std::runtime_error).
double CalcularRetencionRG2459Canje(db::Connection& conexion, std::int16_t tipoInscripcion,
                                    const ClaveCanje& clave, double& base, double& alicuota);

// `LeerEstadoRG2300`: the producer's row in the registry. Mode "A" reads the row in force on the
// date; any other mode the registry generated that day. True when a row was found. With `mostrar`
// "S" the registry window's controls are filled (`ventana` must then be given).
struct EstadoRG2300 {
    std::int32_t estado = 0;
    std::string marcaCbu = "N";
    std::int16_t categoria = 0;
    std::string situacion;
};
bool LeerEstadoRG2300(db::Connection& conexion, std::string_view cuit, const db::DateTime& fecha,
                      std::string_view modoLectura, std::string_view codigoLiquidacion,
                      EstadoRG2300& resultado, std::string_view mostrar = "N", ui::Form* ventana = nullptr);

// The tax item and withholding voucher code of a grain settlement by kind ("LPG", "LSG", "COM").
// `codigoComprobante` is in-out: kinds that do not set it leave it as it came.
void ObtenerCodigosRegimenGranos(std::string_view tipoLiquidacion, bool regimenNuevo,
                                 std::int16_t tipoInscripcion, std::int16_t estadoRegistro,
                                 std::int16_t& item, std::string& codigoComprobante);
void ObtenerCodigosRegimenGranosPorProducto(std::string_view tipoLiquidacion, bool marca,
                                            std::int16_t producto, std::int16_t estadoRegistro,
                                            std::string_view modo, std::int16_t& item,
                                            std::string& codigoComprobante);

}  // namespace business
