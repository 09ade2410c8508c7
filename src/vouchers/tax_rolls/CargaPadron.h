#pragma once
// The tax-roll files and their tables: each roll's layout (its fields in file order, each with the
// check its line must pass) and the one streaming loader the three roll imports share, over
// db::loadDelimitedFile: the file read once in chunks, Windows-1252 text made UTF-8, LF or CR LF lines,
// ARBA's trailing separator accepted, every line checked before it is loaded, the CUIT index built
// after the load.
#include "platform/db/BulkLoad.h"
#include "platform/db/Connection.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vouchers {

// What a field must hold.
enum class CampoPadron {
    Texto,     // up to `ancho` characters
    Cuit,      // 11 digits
    Fecha,     // a valid date "ddmmyyyy"
    Grupo,     // 1 to 4 digits
    Alicuota,  // digits with an optional decimal comma ("0,00", "2,5")
};

struct ColumnaPadron {
    const char* nombre;
    CampoPadron campo;
    int ancho = 0;  // Texto only
};

struct DisenoPadron {
    const char* tabla;
    char separador;
    std::vector<ColumnaPadron> columnas;
};

const DisenoPadron& DisenoDN7007Per();
const DisenoPadron& DisenoDN7007Ret();
const DisenoPadron& DisenoDN1821();
const DisenoPadron& DisenoDN4212();
const DisenoPadron& DisenoDN93913();

// The name of a roll table's CUIT index.
std::string IndiceCuit(const std::string& tabla);

// "" when `valor` is what the column holds, else why not (in the users' words).
std::string MotivoCampo(const ColumnaPadron& columna, std::string_view valor);

// The column names in file order, and the loader's options: the separator, the trailing separator,
// Windows-1252, and every field's check.
std::vector<std::string> ColumnasPadron(const DisenoPadron& diseno);
db::DelimitedOptions OpcionesCarga(const DisenoPadron& diseno);

// Loads `archivo` into `tabla` (the roll's own table or a staging copy) on `conexion`, which the caller
// has emptied; the CUIT index `indice` is dropped first and built after the load. A refused line is a
// db::LineError (its number and reason); nothing is kept unless the caller's transaction goes on.
std::int64_t CargarPadron(db::Connection& conexion, const DisenoPadron& diseno, const std::string& tabla,
                          const std::string& indice, const std::filesystem::path& archivo);

}  // namespace vouchers
