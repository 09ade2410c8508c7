/*
 * Resolves the schema folder and opens a company file in a fixed order: existence is noted before
 * creation, since afterwards a new file would pass for an old one.
 */
#include "database/CompanyDatabase.h"

#include "RutasProyecto.h"
#include "platform/db/Schema.h"
#include "platform/db/SqliteIntegrity.h"

#include <cstdlib>

namespace database {

std::filesystem::path schemaFolder() {
    // A variable set to an empty text counts as unset.
    if (const char* env = std::getenv("ORV_SCHEMA_DIR"); env && *env) return env;
    return ORV_SCHEMA_DIR;
}

std::unique_ptr<db::Connection> openCompanyDatabase(const db::ConnectionString& cs) {
    const bool nueva = !db::databaseExists(cs);
    if (nueva) db::createDatabase(cs);
    auto conn = db::open(cs);  // an empty or foreign file stops here (CorruptDatabase)
    if (!nueva) db::SqliteIntegrity::require(cs.value("path"), db::SqliteIntegrity::sample(*conn));
    db::SchemaRunner::apply(*conn, schemaFolder());
    return conn;
}

}  // namespace database
