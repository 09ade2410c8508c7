#pragma once
// Freight of a grain weighing under a freight agreement, and the humidity shrink of a load.
//
// A weighing's freight is its kilos at the agreement's tariff per freight unit (tons or quintals,
// behaviour option 24), plus a dirt-road surcharge, an optional cereal surcharge and, for a split
// charge, a discount. Every amount is kilos / unit x tariff written with two decimals (halves away
// from zero, as the amount is formatted and read back); the total is their plain sum.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace db {
class Connection;
}
namespace ui {
class Host;
}

namespace business {

// Agreements 98 and 99 carry no tariff code: their distance is not checked against a tariff.
inline constexpr std::int16_t kConvenioFleteSinTarifa98 = 98;
inline constexpr std::int16_t kConvenioFleteSinTarifa99 = 99;

// Arguments 1 to 17 of the computation, in their order; the caller passes the weighing's columns.
struct DatosFlete {
    bool flete = false;             // PES_FLETE
    std::int16_t convenio = 0;      // PES_CODIGOCONVENIOFLETE
    std::string codigoTarifa;       // CTA_CODIGOTAR (0 for 98 and 99)
    double porcentajeConvenio = 0;  // CTA_PORCENTAJE
    bool aplicaAdicionalCereal = false;
    std::int16_t umbralTierra = 0;         // CTA_ADICIONALTIERRA, km
    std::int16_t kmsAsfalto = 0;           // PES_KMSASFALTOFLETE
    std::int16_t kmsTierra = 0;            // PES_KMSTIERRAFLETE
    std::int32_t kilosNetos = 0;           // PES_NETO
    double porcentajeAdicionalCereal = 0;  // PES_ADICIONALCEREALFLETE
    double porcentajeAdicionalTierra = 0;  // PES_ADICIONALTIERRAFLETE
    bool cobroDividido = false;
    std::int16_t kmsAdicionalesDivididos = 0;
    std::int32_t kilosDivididos = 0;
    double descuentoDividido = 0;    // per freight unit
    bool aforado = false;            // PES_AFORADOFLETE
    std::int32_t kilosAforados = 0;  // PES_KILOSAFORADOFLETE
};

// Arguments 18 to 24: the two tariffs come in and may change; the five amounts go out.
struct ResultadosFlete {
    double tarifa = 0;        // PES_TARIFATOTALFLETE
    double tarifaTierra = 0;  // PES_TARIFATIERRAFLETE
    double importeFlete = 0;
    double importeTierra = 0;
    double importeAdicionalCereal = 0;
    double descuento = 0;
    double total = 0;
};

// The tariff table TARIFAS: the longest distance of a tariff (0 when it has no rows) and the amount
// at an exact distance.
struct TarifasFlete {
    std::function<std::int32_t(const std::string& codigo)> kilometroMaximo;
    std::function<std::optional<double>(const std::string& codigo, double kilometro)> monto;
};
TarifasFlete TarifasDeBase(db::Connection& conexion);

// 100 kilos per unit (quintals), or 1000 when option 24 is "TN" (tons).
double DivisorUnidadFlete(std::string_view unidadFlete);

// `LimpiarResultadosFlete`: the seven outputs to 0.
void LimpiarResultadosFlete(ResultadosFlete& resultados);

// `CalcularTarifaFlete`: True with the amounts computed. Refusals show their warning (title
// "Advertencia") and clear the outputs: freight not charged, no agreement, a route longer than the
// tariff's longest distance. A split charge whose tariff is missing shows "No se Encontró la
// Tarifa" and leaves the outputs as they are.
bool CalcularTarifaFlete(ui::Host& host, const TarifasFlete& tarifas, std::string_view unidadFlete,
                         const DatosFlete& datos, ResultadosFlete& resultados);

// `ExisteTarifaOficial`: TARIFASOFICIAL has the tariff code.
bool ExisteTarifaOficial(db::Connection& conexion, std::string_view codigoTarifa);

// The cereal columns of the shrink: CER_HUMEDADINICIAL, CER_COEFICIENTE (points), CER_MANIPULEO (%).
struct DatosMermaCereal {
    double humedadInicial = 0;
    double coeficiente = 0;
    double manipuleo = 0;
};
// The cereal of a load code (CARGAS.CAR_CODIGODGI = CEREALES.CER_CODIGO); nullopt without a row.
std::optional<DatosMermaCereal> LeerDatosMermaCereal(db::Connection& conexion, std::int16_t codigoCarga);

// The shrink fraction (not a percentage) of a load at a humidity: 0 below the base humidity, else
// (humidity - B) / (100 - B) + handling / 100 with B = base - 0.1 - coefficient. 0 without a cereal.
float CalcularMermaHumedad(double humedad, const std::optional<DatosMermaCereal>& cereal);
float CalcularMermaHumedad(db::Connection& conexion, double humedad, std::int16_t codigoCarga);

}  // namespace business
