#pragma once
// The data backup of a company database, in the shared folder <GLO_Path>/Backup:
//   full       "<name>.dat": a zip archive holding the database image ("<name>.db", taken with
//              SQLite's online backup) or the server's dump ("<name>.dump", pg_dump custom format);
//   data only  every user table (but LST_ and REC_) exported to "<table>.TXT", counted in the
//              control file "_DatosGeneracionZip.TXT", and the text files packed into "<name>.zip".
// Archives are written under a temporary name and renamed at the end: a backup that fails or is
// killed part-way never leaves a file under the final name.
//
// Everything a backup writes (archives, exports, temporaries, copies) is readable by its owner only
// (0600), and a backup folder it creates is 0700: they carry the users' password hashes and the AFIP
// ticket. Temporaries are hidden (".<archive>.tmp-<pid>..."), removed when a backup fails, and the
// ones a killed backup could not remove are swept by the next backup into the folder that finds no
// other at work there. The programs a backup runs (pg_dump, pg_restore) end with it (os/Process.h).
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "platform/os/Process.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace admin {

inline constexpr const char* kArchivoControl = "_DatosGeneracionZip.TXT";
// Ends each exported row: the bulk-copy row terminator of the original files.
inline constexpr const char* kFinDeFila = "\xC3\x82\n";  // "Â" LF

// A table that could not be exported (error 22).
class ErrorTabla : public std::runtime_error {
  public:
    ErrorTabla(std::string tabla, const std::string& detalle)
        : std::runtime_error(detalle), tabla(std::move(tabla)) {}
    std::string tabla;
};

// A backup folder (or the folder a backup is copied to) that does not exist: the backup stops
// before writing anything, with error 76 "No existe la carpeta de destino del backup: <folder>".
void ExigirCarpetaBackup(const std::filesystem::path& carpeta);

// The next sequence digit of the day: one more than the highest digit found at character position
// 14 (1-based) of the names "<base>?.zip" and "<base>?.dat" of the folder, 0 when there is none,
// -1 when 9 is taken. Full backups count too, so that a second one of the day is not written over
// the first.
int SiguienteDigitoBackup(const std::vector<std::string>& nombres, std::string_view base);

// The backup's name without extension: "Backup" unless named by day; otherwise prefix + "B" + UEN
// (2 digits) + yyyymmdd + the sequence digit, or "X" when the day's ten names are taken.
std::string NombreBackup(bool nombrePorDia, const std::string& prefijo, std::int16_t uen,
                         const db::DateTime& hoy, const std::filesystem::path& carpeta);

// The pause after each exported table: [BACKUP] Delay in seconds ("2.5" -> 2500 ms); 1000 ms when
// the value is not a number.
std::chrono::milliseconds DemoraBackup(std::string_view valorIni);

// Tables of a data-only backup: the user tables except those beginning with "LST_" or "REC_"
// (any letter case), in name order.
std::vector<std::string> TablasBackup(db::Connection& conn);

// Called between steps of a backup (pages copied, tables exported) with the table and the
// percentage done: the window shows it and keeps its events flowing.
using AvanceBackup = std::function<void(const std::string& tabla, int porcentaje)>;

// Full backup into `destino` ("<folder>/<name>.dat"). Throws on any failure, leaving `destino` as
// it was. SQLite: the database is checked first (quick_check) and a damaged one is refused with a
// message that says so, before anything is written. PostgreSQL: pg_dump gets the connection without
// its password, which reaches it through its own environment only (pg_dump itself stops at a
// damaged table).
void BackupCompleto(const db::ConnectionString& cs, const std::filesystem::path& destino,
                    const AvanceBackup& avance = {});

// The argument list of pg_dump for a connection: connection data without the password (the caller
// hands that to the child's environment as PGPASSWORD), custom format into `volcado`.
std::vector<std::string> ArgumentosPgDump(const db::ConnectionString& cs,
                                          const std::filesystem::path& volcado);

// Restores a full backup into an empty database `destino` (a new SQLite file, or an existing empty
// PostgreSQL database). Throws on failure, with nothing installed: the image is unpacked as a
// stream into a private temporary (bounded in size and in compression ratio) and checked there
// before it replaces anything: an SQLite image must have the SQLite header, be whole and pass
// integrity_check; a dump must be one pg_restore can read (and it restores in one transaction). An
// empty, cut or foreign file is refused with a message naming the archive.
void RestaurarBackupCompleto(const std::filesystem::path& archivo, const db::ConnectionString& destino);

struct OpcionesSoloDatos {
    std::chrono::milliseconds demora{0};  // pause after each table
    AvanceBackup avance;
    os::PumpEvents pump;
};

// Phase 1 of a data-only backup: "<table>.TXT" per table and the control file, all read in one
// snapshot so that the files and their counts agree. Old "*.txt" and "*.err" of the folder are
// removed first. A table that fails leaves "<table>.err" with the reason and throws ErrorTabla;
// any failure removes the exports already written (a full disk must not stay full).
void ExportarTablas(db::Connection& conn, const std::filesystem::path& carpeta,
                    const OpcionesSoloDatos& op = {});

// Phase 2: packs every "*.txt" of the folder (letter case ignored) into "<folder>/<name>.zip". When
// packing fails the exports are removed as well.
void CompactarBackup(const std::filesystem::path& carpeta, const std::string& nombre);

// Removes the exports ("*.txt") of a data-only backup that is not going to be packed, keeping the
// "*.err" that tell why a table failed.
void DescartarExportaciones(const std::filesystem::path& carpeta);

// Removes "*.txt" and "*.err" of the folder, ignoring failures.
void BorrarTemporalesBackup(const std::filesystem::path& carpeta);

// Copies a finished backup into another folder (written under a temporary name, then renamed).
void ResguardarBackup(const std::filesystem::path& archivo, const std::filesystem::path& carpetaDestino);

}  // namespace admin
