#include "database/CompanyDatabase.h"

#include "platform/db/Schema.h"

#include <cstdlib>

namespace database {

std::filesystem::path schemaFolder() {
    if (const char* env = std::getenv("ORV_SCHEMA_DIR"); env && *env) return env;
    return ORV_SCHEMA_DIR;
}

std::unique_ptr<db::Connection> openCompanyDatabase(const db::ConnectionString& cs) {
    if (!db::databaseExists(cs)) db::createDatabase(cs);
    auto conn = db::open(cs);
    db::SchemaRunner::apply(*conn, schemaFolder());
    return conn;
}

}  // namespace database
