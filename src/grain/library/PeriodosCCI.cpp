/*
 * Steps a six-digit year-and-month text by one month and reads the highest stored period from two
 * tables. Both parts answer with the same all-zero text instead of raising an error, so callers
 * compare with that value to detect failure or no data.
 */
#include "grain/library/PeriodosCCI.h"

#include <cstdio>
#include <exception>

namespace grain {

namespace {

constexpr const char* kSinPeriodo = "000000";

// The number the characters [desde, desde + largo) spell; false when they are not all digits.
bool numero(const std::string& texto, std::size_t desde, std::size_t largo, int& valor) {
    if (texto.size() < desde + largo) return false;
    valor = 0;
    for (std::size_t i = desde; i < desde + largo; ++i) {
        if (texto[i] < '0' || texto[i] > '9') return false;
        valor = valor * 10 + (texto[i] - '0');
    }
    return true;
}

std::string ultimo(data::Session& s, const char* sql) {
    try {
        db::RecordSet rs;
        s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, db::Params{});
        // MAX over no rows still returns one row, holding null, so the eof test alone would not
        // catch an empty table.
        return rs.eof() || rs[0].isNull() ? kSinPeriodo : rs[0].toText();
    } catch (const std::exception&) {
        return kSinPeriodo;
    }
}

}  // namespace

std::string CalcularPeriodoContiguo(const std::string& periodo, const std::string& direccion) {
    int anio = 0, mes = 0;
    // Only the first six characters are read, and the month's range is not checked.
    if (!numero(periodo, 0, 4, anio) || !numero(periodo, 4, 2, mes)) return kSinPeriodo;
    // "202412" with "PROXIMO" gives "202501"; "202401" with "ANTERIOR" gives "202312".
    if (direccion == "PROXIMO") {
        if (mes > 11) {
            mes = 1;
            ++anio;
        } else {
            ++mes;
        }
    } else if (direccion == "ANTERIOR") {
        if (mes < 2) {
            mes = 12;
            --anio;
        } else {
            --mes;
        }
    }
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d%02d", anio, mes);
    return texto;
}

std::string ObtenerUltimoPeriodoPendientesCCI(data::Session& s) {
    return ultimo(s,
                  "SELECT MAX(CCP_PERIODO) AS PERIODO FROM CCIPENDIENTES WHERE CCP_NOMBREPC = 'ExecProcCCI'");
}

std::string ObtenerUltimoPeriodoDetalleCCI(data::Session& s) {
    return ultimo(s, "SELECT MAX(CCD_PERIODO) AS PERIODO FROM CCIDETALLE");
}

}  // namespace grain
