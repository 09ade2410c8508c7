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
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace prueba {

// PostgreSQL names the columns in lower case, SQLite as the schema writes them.
inline bool EsColumnaDeMomento(std::string columna) {
    for (char& c : columna) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return columna == "AUD_FECHA" || columna == "AUD_HORA" || columna == "AUD_FECHAHORA";
}

// A query whose rows are named by `nombre` rather than by its text, so that the queries of two saves
// that differ only by the number each drew (WHERE CAR_CARATULA = 101 and = 102) name their rows alike.
struct ConsultaNombrada {
    std::string nombre, sql;
};

// The text a column's value is compared by: given the column's name in capitals and the value as
// FilasEscritas writes it (never a Null), the value the other save must have written (a number one save
// drew written as the other drew it, by its role). The moment's columns never reach it.
using ReglaColumna = std::function<std::string(const std::string& columna, const std::string& valor)>;

// A row as read, to be written as text later (once the numbers a save drew are known): its query's
// name and its columns by name.
struct FilaLeida {
    std::string nombre;
    std::vector<std::pair<std::string, db::Value>> columnas;
};

inline std::vector<FilaLeida> LeerFilas(db::Connection& c, const std::vector<ConsultaNombrada>& consultas) {
    std::vector<FilaLeida> todas;
    for (const ConsultaNombrada& consulta : consultas)
        for (db::RecordSet rs = c.query(consulta.sql); !rs.eof(); rs.moveNext()) {
            FilaLeida f{consulta.nombre, {}};
            for (int i = 0; i < rs.fieldCount(); ++i) f.columnas.emplace_back(rs.column(i).name, rs[i]);
            todas.push_back(std::move(f));
        }
    return todas;
}

// The row as FilasEscritas writes it, each value through `regla` (none: as it is).
inline std::string TextoFila(const FilaLeida& f, const ReglaColumna& regla = {},
                             const std::optional<db::DateTime>& desde = std::nullopt) {
    std::string fila = f.nombre + ":";
    for (const auto& [columna, v] : f.columnas) {
        fila += " " + columna + "=";
        if (EsColumnaDeMomento(columna)) {
            fila += v.isNull() ? "<sin>" : "<puesto>";
            if (desde) {
                EXPECT_FALSE(v.isNull()) << columna;
                if (!v.isNull()) {
                    EXPECT_GE(v.toDate().dateOnly(), desde->dateOnly()) << columna;
                }
            }
        } else if (v.isNull()) {
            fila += "-";
        } else if (regla) {
            std::string mayusculas = columna;
            for (char& ch : mayusculas) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            fila += regla(mayusculas, v.toText());
        } else {
            fila += v.toText();
        }
    }
    return fila;
}

// The rows `despues` holds that `antes` did not (a row as often as it was added), each written through
// `regla`, sorted: what a save added to the tables read before and after it.
inline std::vector<std::string> FilasNuevas(const std::vector<FilaLeida>& antes,
                                            const std::vector<FilaLeida>& despues,
                                            const ReglaColumna& regla = {},
                                            const std::optional<db::DateTime>& desde = std::nullopt) {
    std::multiset<std::string> habia;
    for (const FilaLeida& f : antes) habia.insert(TextoFila(f));
    std::vector<std::string> nuevas;
    for (const FilaLeida& f : despues) {
        const auto h = habia.find(TextoFila(f));
        if (h != habia.end())
            habia.erase(h);
        else
            nuevas.push_back(TextoFila(f, regla, desde));
    }
    std::sort(nuevas.begin(), nuevas.end());
    return nuevas;
}

// The same as FilasEscritas below, each row named by its query's `nombre` and each value through `regla`
// (none: as it is); the rows sorted after the rule.
inline std::vector<std::string> FilasEscritas(db::Connection& c,
                                              const std::vector<ConsultaNombrada>& consultas,
                                              const ReglaColumna& regla,
                                              const std::optional<db::DateTime>& desde = std::nullopt) {
    std::vector<std::string> todas;
    for (const ConsultaNombrada& consulta : consultas) {
        std::vector<std::string> filas;
        for (const FilaLeida& f : LeerFilas(c, {consulta})) filas.push_back(TextoFila(f, regla, desde));
        std::sort(filas.begin(), filas.end());
        todas.insert(todas.end(), filas.begin(), filas.end());
    }
    return todas;
}

inline std::vector<std::string> FilasEscritas(db::Connection& c, const std::vector<std::string>& consultas,
                                              const std::optional<db::DateTime>& desde = std::nullopt) {
    std::vector<ConsultaNombrada> nombradas;
    for (const std::string& consulta : consultas) nombradas.push_back({consulta, consulta});
    return FilasEscritas(c, nombradas, ReglaColumna(), desde);
}

// Every row of each table, as FilasEscritas gives them.
inline std::vector<std::string> FilasDeTablas(db::Connection& c, const std::vector<std::string>& tablas,
                                              const std::optional<db::DateTime>& desde = std::nullopt) {
    std::vector<std::string> consultas;
    for (const std::string& t : tablas) consultas.push_back("SELECT * FROM " + t);
    return FilasEscritas(c, consultas, desde);
}

}  // namespace prueba
