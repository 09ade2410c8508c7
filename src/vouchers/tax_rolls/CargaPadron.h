#pragma once
// The tax-roll files and their tables: each roll's layout (its fields in file order, each with the
// check its line must pass) and the one streaming loader the three roll imports share, over
// db::loadDelimitedFile: the file read once in chunks, Windows-1252 text made UTF-8, LF or CR LF lines,
// ARBA's trailing separator accepted, every line checked before it is loaded, the CUIT index built
// after the load.
//
// Before the load the file's form is read in one bounded pass (ExaminarArchivoPadron): a file in
// UTF-16 or UTF-32, with CR-only or CR CR LF line ends, or with a line longer than any of the roll's is
// refused at once (never a whole file held in memory for one line); a UTF-8 file (with or without its
// byte-order mark) is read as UTF-8, the agencies' own files as Windows-1252, each line past ASCII telling
// which it is in. The characters that show nothing (a soft hyphen, a zero-width space, a byte-order mark
// inside a name) are dropped from the texts before they are checked and stored; a name left blank by them (or
// empty, or only spaces, no-break or other Unicode blanks) refuses its line. After the load, a CUIT the file
// gives twice with different values for the update (its groups, the City's rates and contributor type) is
// refused with both lines: the account would get whichever row the engine returned first.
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
    Nombre,    // a name (razón social): a Texto that shows something, not only blanks or invisibles
    Cuit,      // 11 digits with their check digit
    Fecha,     // a valid date "ddmmyyyy" from 1900 on
    Grupo,     // 1 or 2 digits, as the agencies number their groups
    Alicuota,  // digits with an optional decimal comma ("0,00", "2,5")
};

struct ColumnaPadron {
    const char* nombre;
    CampoPadron campo;
    int ancho = 0;        // Texto only
    bool decide = false;  // read by the update of an account: a CUIT has one value of it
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

// "" when the line's fields, each valid, agree with each other (the validity period does not end
// before it starts), else why not.
std::string MotivoLinea(const DisenoPadron& diseno, const std::vector<std::string_view>& campos);

// What the file's bytes tell before a line is loaded.
struct FormaArchivoPadron {
    bool utf8 = false;       // else Windows-1252, as the agencies publish their rolls
    bool marcaUtf8 = false;  // the file starts with UTF-8's byte-order mark
};

// The longest line (in bytes, without its end) a roll of this layout can hold.
std::size_t LargoMaximoLinea(const DisenoPadron& diseno);

// Reads the file once, a line at a time with no more than LargoMaximoLinea bytes held. Raises
// db::LineError (in the users' words) for a file in UTF-16 or UTF-32, a line ended by CR alone, a line
// longer than the roll's, a file with UTF-8's mark holding a line that is not UTF-8, lines of both
// encodings, a byte Windows-1252 leaves undefined or a Unicode control in UTF-8; db::Error when it
// cannot be read.
FormaArchivoPadron ExaminarArchivoPadron(const DisenoPadron& diseno, const std::filesystem::path& archivo);

// The column names in file order, and the loader's options: the separator, the trailing separator,
// the file's encoding (Windows-1252 unless the file is UTF-8; its mark skipped), and every line's
// check.
std::vector<std::string> ColumnasPadron(const DisenoPadron& diseno);
db::DelimitedOptions OpcionesCarga(const DisenoPadron& diseno, FormaArchivoPadron forma = {});

// Loads `archivo` into `tabla` (the roll's own table or a staging copy) on `conexion`, which the caller
// has emptied; the file's form is examined first, the CUIT index `indice` is dropped and built after
// the load, then a CUIT given twice with different values is looked for. A refused line is a
// db::LineError (its number and reason); the caller drops what was loaded (its transaction, or the
// staging copy).
std::int64_t CargarPadron(db::Connection& conexion, const DisenoPadron& diseno, const std::string& tabla,
                          const std::string& indice, const std::filesystem::path& archivo);

}  // namespace vouchers
