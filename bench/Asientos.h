// What the save benchmarks share: a company file holding only the base and the journal-entry tables,
// and one small voucher saved as a station saves it (a journal entry header and its lines in one
// transaction, acknowledged when the commit returns).
#pragma once

#include "database/CompanyDatabase.h"
#include "platform/db/Schema.h"

#include <filesystem>
#include <string>
#include <vector>

namespace banco {

// The file made anew with schema files 1 and 30, at `synchronous` ("full" or "normal").
inline db::ConnectionString baseAsientos(const std::filesystem::path& archivo, const char* synchronous) {
    for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(archivo.string() + s);
    auto cs = db::ConnectionString::sqlite(archivo.string());
    db::createDatabase(cs);
    std::vector<db::SchemaFile> archivos;
    for (auto& f : db::SchemaRunner::scan(database::schemaFolder()))
        if (f.number == 1 || f.number == 30) archivos.push_back(std::move(f));
    db::SchemaRunner::apply(*db::open(cs), archivos);
    cs.set("synchronous", synchronous);
    return cs;
}

inline void grabarAsiento(db::Connection& c, int numero, int lineas) {
    db::Transaction t(c);
    const db::DateTime hoy = db::DateTime::date(2024, 5, 17);
    c.execute(
        "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
        "ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA) "
        "VALUES (1, ?, ?, ?, 'FACVE', ?, ?, 1, ?, ?)",
        {db::Value(numero), db::Value(hoy), db::Value(numero),
         db::Value("Factura A 0001-" + std::to_string(numero)), db::Value(db::Currency{12345678}),
         db::Value(hoy), db::Value(db::DateTime::date(1900, 1, 1))});
    for (int l = 1; l <= lineas; ++l)
        c.execute(
            "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, ASD_COLUMNA, "
            "ASD_CUENTAFISICA, ASD_REFERENCIA, ASD_TOTAL, ASD_NROLINEA) VALUES (1, ?, ?, ?, ?, ?, ?, ?)",
            {db::Value(numero), db::Value(l), db::Value(l % 2 ? "D" : "H"),
             db::Value("1.1.01.0" + std::to_string(l)), db::Value("línea " + std::to_string(l)),
             db::Value(db::Currency{3086419}), db::Value(static_cast<std::int16_t>(l))});
    t.commit();
}

}  // namespace banco
