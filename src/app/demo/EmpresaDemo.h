#pragma once
// The demo company, so that a new user can log in and reach the main menu: a start-up database
// with one company, its SQLite company database (UENs, parameters, dates, a supervisor user, a few
// accounts) and the program's Sistema.ini naming the start-up database. The supervisor's password
// is generated at creation, stored hashed, and kept for the user in a file only its owner can read.
#include "data/ClaveUsuario.h"
#include "platform/db/Connection.h"

#include <filesystem>
#include <string>

namespace demo {

inline constexpr const char* kArchivoBaseInicio = "CerealesIn.db";
inline constexpr const char* kArchivoEmpresa = "empresa-demo.db";
inline constexpr const char* kArchivoClave = "clave-supervisor.txt";
inline constexpr const char* kUsuarioDemo = "SUPERVISOR";
inline constexpr std::int16_t kUenCentral = 1;
inline constexpr std::int16_t kUenSucursal = 2;

// Where the demo lives: $XDG_DATA_HOME/orvanel/demo (when absolute), else ~/.local/share/orvanel/demo.
std::filesystem::path CarpetaDemo();

// The demo company's shared folder (PAR_DIRECTORIO, the session's GLO_Path), with the folders the
// program writes into (Backup, COT) and reads from (Importaciones, with this month's DN 70/07 rolls).
std::filesystem::path CarpetaCompartida(const std::filesystem::path& carpetaDemo);

// Fills a company database whose schema is applied: parameters, company (an agent of the DN 70/07
// IIBB regimes, behaviour option 60), two UENs, four session dates, the weighbridge head, the user
// SUPERVISOR with these stored password values (the supervising operator of both UENs), the VAT
// conditions from 0 with AFIP's ids, a few accounts with their VAT condition and IIBB groups, vouchers
// with their journal entries, cereals; every counter continues after the stored rows.
// `carpetaArchivos` is the root of the shared files (PAR_DIRECTORIO).
void PoblarEmpresaDemo(db::Connection& c, const data::ClaveGuardada& claveAlmacenada,
                       const std::string& carpetaArchivos);

struct ResultadoDemo {
    bool creada = false;  // false: it existed already and nothing was changed
    std::string clave;    // the new password, only when created
    std::filesystem::path archivoClave;
    std::filesystem::path baseInicio;
    std::filesystem::path sistemaIni;
};

// Creates the demo in `carpetaDemo` where it is missing and makes Sistema.ini of `carpetaPrograma`
// name its start-up database (a new Sistema.ini gets every key the program needs; an existing one
// only gains [PATHS] datos when it names none, or a start-up database that no longer exists). Throws on
// failure, leaving no half-built demo.
ResultadoDemo CrearDemo(const std::filesystem::path& carpetaDemo,
                        const std::filesystem::path& carpetaPrograma);

}  // namespace demo
