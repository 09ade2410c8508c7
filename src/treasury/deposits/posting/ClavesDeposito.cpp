#include "treasury/deposits/posting/ClavesDeposito.h"

#include "treasury/library/LineaValor.h"

namespace treasury::deposits {

namespace {

// PAR_CLEARINGBANCARIO: the clearing days count as they are typed; any other setting adds the deposit's
// own day.
constexpr std::int32_t kClearingSinDiaPropio = 2;
// Every listed day is skipped, the company's own holidays too: the bank does not clear on them.
constexpr std::uint8_t kTodosLosFeriados = 1;

}  // namespace

std::string FechaValorDeposito(std::uint8_t claseValor, const std::string& fechaDeposito,
                               std::int32_t clearing, std::int32_t parametroClearing,
                               const business::ConsultaDiaNoLaborable& noLaborable) {
    if (!EsClaseCheque(claseValor)) return fechaDeposito;
    const std::int32_t dias = parametroClearing == kClearingSinDiaPropio ? clearing : clearing + 1;
    return business::SumarDiasFecha(fechaDeposito, static_cast<std::int16_t>(dias), true, kTodosLosFeriados,
                                    noLaborable);
}

std::string ReferenciaMovimientoDeposito(const std::string& boleta, std::int16_t sucursal,
                                         std::int32_t caratula, std::int32_t contador) {
    return (boleta.empty() ? std::string("C:") : boleta + "-C:") + std::to_string(sucursal) + "-" +
           std::to_string(caratula) + "-" + std::to_string(contador);
}

std::string InformacionAuditoriaDeposito(const std::string& tipo, const std::string& codigo,
                                         std::int32_t caratula, const std::string& boleta) {
    const std::string comprobante = tipo.empty() && codigo.empty() ? std::string() : tipo + "." + codigo;
    return comprobante + "-C:" + std::to_string(caratula) + "-B:" + boleta;
}

}  // namespace treasury::deposits
