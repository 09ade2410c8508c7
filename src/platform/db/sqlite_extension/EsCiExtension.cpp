// Entry point of the loadable extension: registers es_ci on the connection that loads it. The name
// is the one SQLite derives from the file name orvanel_es_ci (its letters after "sqlite3_"), so
// ".load build/bin/orvanel_es_ci" needs no entry-point argument.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "platform/db/Collation.h"

#include <exception>

extern "C" __attribute__((visibility("default"))) int sqlite3_orvanelesci_init(
    sqlite3* db, char** errorMessage, const sqlite3_api_routines* api) {
    SQLITE_EXTENSION_INIT2(api);
    // The collator is opened here, where a missing ICU locale can still be reported: an exception
    // out of the comparison callback would end the host program.
    try {
        db::compareSpanish("a", "b");
    } catch (const std::exception& e) {
        if (errorMessage) *errorMessage = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
    return sqlite3_create_collation_v2(db, db::kSpanishCollation, SQLITE_UTF8, nullptr, db::collateSpanish,
                                       nullptr);
}
