#pragma once
// The demo company, so that a new user can log in and reach the main menu: a start-up database
// with one company, its company database (UENs, parameters, dates, a supervisor user, a few
// accounts) and the program's Sistema.ini naming the start-up database. The company database is an
// SQLite file of the demo folder, or a database of a PostgreSQL server the tool is given, which
// several stations then share. The supervisor's password is generated at creation, stored hashed,
// and kept for the user in a file only its owner can read.
#include "data/ClaveUsuario.h"
#include "platform/db/Connection.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace demo {

inline constexpr const char* kArchivoBaseInicio = "CerealesIn.db";
inline constexpr const char* kArchivoEmpresa = "empresa-demo.db";
inline constexpr const char* kArchivoClave = "clave-supervisor.txt";
inline constexpr const char* kUsuarioDemo = "SUPERVISOR";
inline constexpr std::int16_t kUenCentral = 1;
inline constexpr std::int16_t kUenSucursal = 2;

// Where the demo lives: $XDG_DATA_HOME/orvanel/demo (when absolute), else ~/.local/share/orvanel/demo.
std::filesystem::path CarpetaDemo();

// The PostgreSQL server of a demo: the environment variable naming it, the database it gets when the
// connection data name none, and the connection data read from libpq's form ("host=db1 port=5432
// user=orv dbname=orvanel_demo", or a postgresql:// address). The password, when the data carry
// none, is libpq's PGPASSWORD; it is kept only in the start-up database, never printed.
inline constexpr const char* kVariableServidor = "ORV_DEMO_POSTGRESQL";
inline constexpr const char* kBaseServidorDemo = "orvanel_demo";
db::ConnectionString ServidorDemo(std::string_view conninfo);
// The server of kVariableServidor, none when it is not set (the demo is an SQLite file).
std::optional<db::ConnectionString> ServidorDemoDelEntorno();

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
    // True when this run named a demo another station had made on the server: its password is
    // the one that station got.
    bool delServidor = false;
    std::string clave;  // the new password, only when created
    std::filesystem::path archivoClave;
    std::filesystem::path baseInicio;
    std::filesystem::path sistemaIni;
    std::string baseEmpresa;  // where the company database is: its file, or "<database> en <server>"
};

// Creates the demo in `carpetaDemo` where it is missing and makes Sistema.ini of `carpetaPrograma`
// name its start-up database (a new Sistema.ini gets every key the program needs; an existing one
// only gains [PATHS] datos when it names none, or a start-up database that no longer exists). Throws on
// failure, leaving no half-built demo.
// With `servidor` the company database is that server's database: created and filled when missing
// (or empty), named as it is when it holds the demo already (a demo another station made), refused
// when it holds anything else. A demo whose start-up database names another company database is
// replaced by it; without `servidor`, the demo there is kept whichever engine it is on.
ResultadoDemo CrearDemo(const std::filesystem::path& carpetaDemo,
                        const std::filesystem::path& carpetaPrograma,
                        const std::optional<db::ConnectionString>& servidor);
// The same on the server of the environment (ServidorDemoDelEntorno), or as an SQLite file.
ResultadoDemo CrearDemo(const std::filesystem::path& carpetaDemo,
                        const std::filesystem::path& carpetaPrograma);

}  // namespace demo
