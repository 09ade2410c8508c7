#pragma once
// The rows a save wrote, one text each, to compare two saves that must write alike (a document saved
// through its form and the same one saved from records a test built) or a failed save with the data
// it found:
//
//   const auto conForm = prueba::FilasEscritas(*admin, {"SELECT * FROM IECARATULAS", ...});
//   ...
//   EXPECT_EQ(prueba::FilasEscritas(*admin, {...}), conForm);
//
// Each row is "<query>: NAME=value ..." with every column (NULL as "-"); the rows of one query are
// sorted, the queries kept in the order given. The columns a save stamps with its own moment (the
// audit row's) are not compared by value, only as set or not; given `desde`, each must be set and not
// before it.
#include "platform/db/Connection.h"
#include "platform/db/RecordSet.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace prueba {

// PostgreSQL names the columns in lower case, SQLite as the schema writes them.
inline bool EsColumnaDeMomento(std::string columna) {
    for (char& c : columna) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return columna == "AUD_FECHA" || columna == "AUD_HORA" || columna == "AUD_FECHAHORA";
}

inline std::vector<std::string> FilasEscritas(db::Connection& c, const std::vector<std::string>& consultas,
                                              const std::optional<db::DateTime>& desde = std::nullopt) {
    std::vector<std::string> todas;
    for (const std::string& consulta : consultas) {
        std::vector<std::string> filas;
        for (db::RecordSet rs = c.query(consulta); !rs.eof(); rs.moveNext()) {
            std::string fila = consulta + ":";
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const std::string& columna = rs.column(i).name;
                const db::Value& v = rs[i];
                fila += " " + columna + "=";
                if (EsColumnaDeMomento(columna)) {
                    fila += v.isNull() ? "<sin>" : "<puesto>";
                    if (desde) {
                        EXPECT_FALSE(v.isNull()) << columna;
                        if (!v.isNull()) {
                            EXPECT_GE(v.toDate().dateOnly(), desde->dateOnly()) << columna;
                        }
                    }
                } else {
                    fila += v.isNull() ? std::string("-") : v.toText();
                }
            }
            filas.push_back(std::move(fila));
        }
        std::sort(filas.begin(), filas.end());
        todas.insert(todas.end(), filas.begin(), filas.end());
    }
    return todas;
}

// Every row of each table, as FilasEscritas gives them.
inline std::vector<std::string> FilasDeTablas(db::Connection& c, const std::vector<std::string>& tablas,
                                              const std::optional<db::DateTime>& desde = std::nullopt) {
    std::vector<std::string> consultas;
    for (const std::string& t : tablas) consultas.push_back("SELECT * FROM " + t);
    return FilasEscritas(c, consultas, desde);
}

}  // namespace prueba
