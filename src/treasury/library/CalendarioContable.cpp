#include "treasury/library/CalendarioContable.h"

#include "business/Calendario.h"
#include "platform/db/Error.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"

#include <exception>

namespace treasury {

namespace {

db::DateTime fechaDe(const std::string& yyyymmdd) {
    auto d = db::DateTime::parse(yyyymmdd);
    if (!d) throw db::ConversionError("No es una fecha: \"" + yyyymmdd + "\"");
    return *d;
}

// "all but the last `n` digits" + "/" + the last `n`; the number as it is when it is shorter.
std::string cortar(const std::string& digitos, std::size_t n) {
    if (digitos.size() < n) return digitos;
    return digitos.substr(0, digitos.size() - n) + "/" + digitos.substr(digitos.size() - n);
}

}  // namespace

void ObtenerEjercicioContable(data::Session& s, const db::DateTime& fecha, db::DateTime& inicio,
                              db::DateTime& fin) {
    std::string desde, hasta;
    business::ObtenerEjercicioContable(fecha.yyyymmdd(), ParametroIE(s, "PAR_CTB_FINEJERCICIO").toText(),
                                       desde, hasta);
    inicio = fechaDe(desde);
    fin = fechaDe(hasta);
}

std::string FormatearNumeroAsiento(data::Session& s, std::uint8_t subdiario, std::int32_t numero) {
    const std::string digitos = std::to_string(numero);
    std::int32_t modo = 0;
    try {
        modo = ParametroIE(s, subdiario != 0 ? "PAR_CTB_NUMERACIONSUBDIARIO" : "PAR_CTB_NUMERACIONDIARIO")
                   .toInt32Or(0);
    } catch (const std::exception&) {
        return digitos;
    }
    switch (modo) {
        case 2:
        case 3:
            return cortar(digitos, 2);
        case 4:
            return cortar(digitos, subdiario != 0 ? 2 : 4);
        case 5:
        case 6:
            if (subdiario == 0 || digitos.size() < 4) return digitos;
            return cortar(digitos.substr(0, digitos.size() - 2), 2) + "/" +
                   digitos.substr(digitos.size() - 2);
        default:
            return digitos;
    }
}

double ObtenerCoeficienteAjuste(data::Session& s, const db::DateTime& fechaCierre,
                                const std::string& anioMes) {
    if (anioMes.empty()) return 0;
    try {
        Lectura l{"IECTBCOEFICIENTESAJUSTES", {{"CAJ_ANIOMES", anioMes}}, "CAJ_COEFICIENTE"};
        l.donde(fechaIgual("CAJ_FECHACIERRE", fechaCierre.yyyymmdd()));
        return obtenerPorClave(s, l, 0.0);
    } catch (const std::exception&) {
        return 0;
    }
}

void CargarDiferenciaCambioMinima(data::Session& s) {
    s.DiferenciaCambioMinima = db::Currency{};
    try {
        if (!s.GLO_ParametrosIE || s.GLO_ParametrosIE->eof()) return;
        const db::Value& minima = ParametroIE(s, "PAR_CTB_CONTDCMINIMA");
        if (!minima.isNull()) s.DiferenciaCambioMinima = minima.toCurrency();
    } catch (const std::exception&) {
        s.DiferenciaCambioMinima = db::Currency{};
    }
}

}  // namespace treasury
