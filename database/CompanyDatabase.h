// The company database as a whole: where its schema files are, and opening a company database
// brought up to date (created from nothing when it does not exist yet).
#pragma once

#include "platform/db/Connection.h"

#include <filesystem>
#include <memory>

namespace database {

// database/schema of the source tree, or the folder named by ORV_SCHEMA_DIR in the environment.
std::filesystem::path schemaFolder();

// Opens the company database, creating it when missing, and applies the schema files not yet applied.
// An existing SQLite file is checked first (db::SqliteIntegrity::sample: a few pages whatever its size);
// a damaged or zero-byte one is db::CorruptDatabase naming the file, and is never given a new schema.
std::unique_ptr<db::Connection> openCompanyDatabase(const db::ConnectionString& cs);

}  // namespace database
