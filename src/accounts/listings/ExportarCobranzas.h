#pragma once
// The collection export of the obligations form: the open instalments of a range of accounts and
// their unapplied payments on account, one tab-separated line each with the account's balance, in
// `GLO_Path`\Exportaciones\COBRANZA_<user>.CSV (CR LF, Windows-1252, no heading line). Amounts are
// in local money at the newest dollar rate of the session date.
#include "data/Session.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace accounts {

// What the export selects, as the obligations form reads it.
struct PedidoCobranzas {
    std::int32_t uenDesde = 1, cuentaDesde = 1, uenHasta = 99, cuentaHasta = 999999;
    std::string fechaDesde, fechaHasta;  // "yyyymmdd"
    std::int32_t ladoDesde = 1, ladoHasta = 2;
    std::int32_t moneda = 1;                          // 1: every currency; above 1 only that one
    std::int32_t agrupacionModo = 0, agrupacion = 0;  // 0 all, 1 only, -1 all but
    std::int32_t clasificador = 0;                    // 0 all
};

struct ResultadoCobranzas {
    std::filesystem::path archivo;
    int registros = 0;
};

// The file the export writes for the session user, whose name is made one plain file-name part.
std::filesystem::path ArchivoCobranzas(const data::Session& s);

// The file could not be written: its message names the file and the cause.
struct ErrorArchivoCobranzas : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes the file under a temporary name and renames it over the last export only when complete:
// a failure to write throws ErrorArchivoCobranzas and leaves the previous file as it was. `progreso` gets
// each step's text and, while the instalments are read and written, "Cuenta: ...   Cbte: ..." and
// "Exportando Cuenta: ...   Cbte: ..." for the first row and one in every 500.
ResultadoCobranzas ExportarCobranzas(data::Session& s, const PedidoCobranzas& p,
                                     const std::function<void(const std::string&)>& progreso = {});

// An amount as the file writes it: a point, no thousands separator, at most four decimals.
std::string ImporteCobranza(db::Currency importe);

}  // namespace accounts
