// The start-up database: a local SQLite file whose table CerealesIn holds one row per company with
// the engine and connection data of its company database.
//
//   database::StartupDatabase startup("/opt/orvanel/CerealesIn.db");
//   for (const auto& c : startup.companies()) list(c.IN_EMPRESA, c.IN_CODIGO);
//   auto conn = db::open(startup.companies(7).front().connectionString());
//
// IN_MOTOR is "sqlite" (IN_BASESQL is the company file; a relative path is taken from the start-up
// file's folder) or "postgresql" (IN_SERVIDOR "host" or "host:port", the host also a local server's
// socket folder; IN_BASESQL the database name, IN_UIDBASESQL / IN_CLAVEBASESQL the login). The
// password is a protected setting: never log it.
#pragma once

#include "platform/db/Connection.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace database {

struct Company {
    std::int32_t IN_CODIGO = 0;
    std::string IN_EMPRESA;
    std::string IN_SERVIDOR;
    std::string IN_BASESQL;
    std::string IN_UIDBASESQL;
    std::optional<std::string> IN_CLAVEBASESQL;
    std::string IN_DRIVERBASESQL;
    std::string IN_PRODUCTO;
    db::Engine IN_MOTOR = db::Engine::SQLite;

    // Connection data of the company database; folder resolves a relative SQLite path.
    db::ConnectionString connectionString(const std::filesystem::path& folder = {}) const;
};

class StartupDatabase {
  public:
    // Creates the file with its CerealesIn table (the folder too). Throws when the file exists.
    static void create(const std::filesystem::path& file);
    // Opens an existing file; a missing file is a db::Error (NotFound).
    explicit StartupDatabase(const std::filesystem::path& file);

    // Every company ordered by IN_CODIGO, or the one with that code (the -E switch).
    std::vector<Company> companies(std::optional<std::int32_t> code = std::nullopt);
    void add(const Company& company);
    db::Connection& connection() { return *conn_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    std::unique_ptr<db::Connection> conn_;
};

}  // namespace database
