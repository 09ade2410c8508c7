/*
 * Computes the freight charge of a weighing and the humidity shrink of a load. CalcularTarifaFlete
 * takes its tariff lookups as functions, which TarifasDeBase binds to the database, so the
 * arithmetic itself runs no SQL. The results structure is both input and output: its two tariffs
 * must be filled before the call, and a refusal through rechazar wipes them too. The shrink
 * functions are separate and share nothing with the freight.
 */
#include "business/Fletes.h"

#include "platform/db/Connection.h"
#include "platform/db/Rounding.h"
#include "platform/db/Value.h"
#include "platform/ui/Host.h"

#include <algorithm>

namespace business {

namespace {

constexpr const char* kTituloFlete = "Advertencia";

bool esSinTarifa(std::int16_t convenio) {
    return convenio == kConvenioFleteSinTarifa98 || convenio == kConvenioFleteSinTarifa99;
}

// Kilos at a tariff per unit, as the amount is shown: two decimals, halves away from zero.
double importeKilos(double kilos, double divisor, double tarifa) {
    // 28500 kilos at 12.50 per ton give 28.5 x 12.50 = 356.25.
    return db::roundHalfAwayFromZero(kilos / divisor * tarifa, 2);
}

// Returns false so that a check can warn, clear the results and leave in one statement.
bool rechazar(ui::Host& host, const std::string& mensaje, ResultadosFlete& resultados) {
    host.msgBox(mensaje, ui::msg::Exclamation, kTituloFlete);
    LimpiarResultadosFlete(resultados);
    return false;
}

// The kilos carried: the gauged kilos of a gauged load, the net kilos otherwise.
std::int32_t kilosTransportados(const DatosFlete& d) {
    // A load marked as gauged but with no gauged kilos falls back to the net kilos.
    return d.aforado && d.kilosAforados > 0 ? d.kilosAforados : d.kilosNetos;
}

}  // namespace

// The returned functions hold a reference to the connection, which must outlive them.
TarifasFlete TarifasDeBase(db::Connection& conexion) {
    TarifasFlete tarifas;
    tarifas.kilometroMaximo = [&conexion](const std::string& codigo) {
        return conexion
            .scalar("SELECT MAX(TAR_Kilometro) FROM TARIFAS WHERE TAR_Codigo = ?", {db::Value(codigo)})
            .toInt32Or(0);
    };
    tarifas.monto = [&conexion](const std::string& codigo, double kilometro) -> std::optional<double> {
        db::RecordSet rs =
            conexion.query("SELECT TAR_Monto FROM TARIFAS WHERE TAR_Codigo = ? AND TAR_Kilometro = ?",
                           {db::Value(codigo), db::Value(kilometro)});
        // No row means there is no tariff at that exact distance, which the caller reports; a row
        // with a null amount counts as a tariff of 0.
        if (rs.eof()) return std::nullopt;
        return rs["TAR_Monto"].toDoubleOr(0);
    };
    return tarifas;
}

double DivisorUnidadFlete(std::string_view unidadFlete) {
    // The match is exact: any other text, including an empty one, means quintals.
    return unidadFlete == "TN" ? 1000.0 : 100.0;
}

void LimpiarResultadosFlete(ResultadosFlete& r) {
    r = ResultadosFlete{};
}

bool CalcularTarifaFlete(ui::Host& host, const TarifasFlete& tarifas, std::string_view unidadFlete,
                         const DatosFlete& d, ResultadosFlete& r) {
    if (!d.flete) return rechazar(host, "No esta Informado el Flete", r);
    if (d.convenio == 0) return rechazar(host, "Debe Informar un Convenio", r);
    const int kms = d.kmsAsfalto + d.kmsTierra;
    if (!esSinTarifa(d.convenio)) {
        std::int32_t maximo = tarifas.kilometroMaximo(d.codigoTarifa);
        // A route exactly as long as the maximum is accepted. A code without rows has maximum 0,
        // so any route above 0 km is refused.
        if (maximo < kms)
            return rechazar(
                host,
                "Los Kilometros de Recorrido Exeden el Máximo Permitido Para la Tarifa Relacionada: " +
                    std::to_string(maximo),
                r);
    }
    const double divisor = DivisorUnidadFlete(unidadFlete);
    // A split charge needs at least one additional kilometre; without it the load is charged whole
    // and gets no discount.
    const bool dividido = d.cobroDividido && d.kmsAdicionalesDivididos >= 1;
    double importeFlete = 0;
    if (!dividido) {
        // Agreement 98 is charged on the net kilos even for a gauged load.
        bool usaAforo = d.aforado && d.kilosAforados > 0 && d.convenio != kConvenioFleteSinTarifa98;
        importeFlete = importeKilos(usaAforo ? d.kilosAforados : d.kilosNetos, divisor, r.tarifa);
    } else {
        const std::int32_t total = kilosTransportados(d);
        // When the split kilos cover the whole load, everything pays the incoming tariff and no
        // lookup is made. The charge still counts as split, so the discount below applies.
        if (d.kilosDivididos >= total) {
            importeFlete = importeKilos(total, divisor, r.tarifa);
        } else if (esSinTarifa(d.convenio)) {
            // Both parts pay the same tariff but are rounded separately, so their sum can differ
            // by a cent from rounding the whole.
            importeFlete = importeKilos(d.kilosDivididos, divisor, r.tarifa) +
                           importeKilos(total - d.kilosDivididos, divisor, r.tarifa);
        } else {
            // The split kilos pay the tariff of a distance extended by a percentage of the
            // additional kilometres: 180 km plus 50 at 40 % looks up 200 km. The lookup is by
            // equality, so the table needs a row at exactly that distance.
            auto tarifa1 =
                tarifas.monto(d.codigoTarifa, kms + d.kmsAdicionalesDivididos * d.porcentajeConvenio / 100);
            auto tarifa2 = tarifa1 ? tarifas.monto(d.codigoTarifa, kms) : std::nullopt;
            if (!tarifa1 || !tarifa2) {
                host.msgBox("No se Encontró la Tarifa", ui::msg::Critical, kTituloFlete);
                return false;
            }
            // With 10000 of 28000 kilos split, tons, t1 = 15 and t2 = 14, the freight is 150 + 252
            // = 402. The caller gets back t2, the tariff of the plain route.
            double t1 = db::roundHalfEven(*tarifa1, 4), t2 = db::roundHalfEven(*tarifa2, 4);
            r.tarifa = t2;
            importeFlete = importeKilos(d.kilosDivididos, divisor, t1) +
                           importeKilos(total - d.kilosDivididos, divisor, t2);
        }
    }
    r.importeFlete = importeFlete;

    // The test for 1 km keeps a threshold of 0 from charging a route without dirt road. The
    // kilometres only decide whether the surcharge applies: 28000 kilos at 2 per ton and 50 % give
    // 28, whatever the distance.
    if (d.kmsTierra >= d.umbralTierra && d.kmsTierra >= 1) {
        r.importeTierra = db::roundHalfAwayFromZero(
            kilosTransportados(d) / divisor * r.tarifaTierra * d.porcentajeAdicionalTierra / 100, 2);
    } else {
        r.importeTierra = 0;
        r.tarifaTierra = 0;
    }
    // Taken on the rounded freight plus dirt-road amounts, so both must be set by now: 10 % of 402
    // + 28 is 43.
    r.importeAdicionalCereal =
        d.aplicaAdicionalCereal && d.porcentajeAdicionalCereal > 0
            ? db::roundHalfAwayFromZero(
                  (r.importeFlete + r.importeTierra) * d.porcentajeAdicionalCereal / 100, 2)
            : 0;
    // Limited by the net kilos even for a gauged load. 10000 split kilos at 1.50 per ton give 15,
    // and the total of the running example is 402 + 28 + 43 - 15 = 458.
    r.descuento =
        dividido ? importeKilos(std::min(d.kilosNetos, d.kilosDivididos), divisor, d.descuentoDividido) : 0;
    r.total = r.importeFlete + r.importeTierra + r.importeAdicionalCereal - r.descuento;
    return true;
}

bool ExisteTarifaOficial(db::Connection& conexion, std::string_view codigoTarifa) {
    return !conexion
                .query("SELECT TAO_TARIFA FROM TARIFASOFICIAL WHERE TAO_TARIFA = ?",
                       {db::Value(codigoTarifa)})
                .eof();
}

std::optional<DatosMermaCereal> LeerDatosMermaCereal(db::Connection& conexion, std::int16_t codigoCarga) {
    db::RecordSet rs = conexion.query(
        "SELECT CER_HUMEDADINICIAL, CER_COEFICIENTE, CER_MANIPULEO FROM CARGAS INNER JOIN CEREALES "
        "ON CAR_CODIGODGI = CER_CODIGO WHERE CAR_CODIGO = ?",
        {db::Value(codigoCarga)});
    // The inner join also gives no row when the load exists but its cereal does not.
    if (rs.eof()) return std::nullopt;
    return DatosMermaCereal{rs["CER_HUMEDADINICIAL"].toDoubleOr(0), rs["CER_COEFICIENTE"].toDoubleOr(0),
                            rs["CER_MANIPULEO"].toDoubleOr(0)};
}

float CalcularMermaHumedad(double humedad, const std::optional<DatosMermaCereal>& cereal) {
    if (!cereal || humedad < cereal->humedadInicial) return 0;
    // With initial humidity 14.5, coefficient 0 and handling 0.25, B is 14.4, and a humidity of 16
    // gives 1.6 / 85.6 + 0.0025, about 0.0212. Because of the 0.1, a load exactly at the initial
    // humidity already shrinks a little.
    double base = cereal->humedadInicial - 0.1 - cereal->coeficiente;
    return static_cast<float>((humedad - base) / (100 - base) + cereal->manipuleo / 100);
}

float CalcularMermaHumedad(db::Connection& conexion, double humedad, std::int16_t codigoCarga) {
    return CalcularMermaHumedad(humedad, LeerDatosMermaCereal(conexion, codigoCarga));
}

}  // namespace business
