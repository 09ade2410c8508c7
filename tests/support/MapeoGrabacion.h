#pragma once
// Each field of a save's record traced to the stored columns it feeds, one row of a table per field:
// what the field is, its kind and its value as text, a change to another valid value of its kind, and
// the columns ("TABLE.COLUMN") that change with it.
//
//   prueba::VerificarMapeo<AsientoAGrabar>(registro,
//       {{"the date", prueba::Clase::Fecha, "2024-03-15", [](AsientoAGrabar& a) { a.fecha = ...; },
//         {"IECTBASIENTO.ASE_FECHA", "IECTBASIENTODET.ASD_FECHA"}},
//        {"the note", prueba::Clase::Texto, "Arqueo", [](AsientoAGrabar& a) { a.nota = "Cierre"; }, {}}},
//       [&](const AsientoAGrabar& a) -> db::Connection& { empresaNueva(); grabar(a); return *admin; });
//
// The record is saved into a fresh company and every row of every table is kept; then, once per field,
// a copy with only that field changed is saved into a fresh company of its own, and exactly the columns
// of the field's row must differ from the first save. A field that feeds no column has an empty row; a
// column that several fields feed (a total, an entry's line, an instalment) is listed under each. A
// table whose number of rows changes is written "TABLE.*". The fixture must give the fields of one kind
// values that all differ, or a field written from its sibling passes unseen: a fixture with two alike
// is refused, naming both, before anything is saved. Each field that fails gets one failure that names
// the columns that changed but are not in its row and those of its row that did not change.
//
// Which columns move does not say what they hold: a derived column computed wrong (an amount in pesos
// that forgot the rate) still moves with its field, and a constant written wrong never moves. A row may
// then give `valores`, "TABLE.COLUMN" and the value the copy must hold there in each row the change
// wrote anew; a failure names the values held and expected.
//
// Both saves start from companies made alike, so the numbers they draw and the ids they take are the
// same; the audit's moment is compared only as set or not (FilasEscritas), and `regla` writes any
// other column that differs between two saves of one record (a moment of its own) by its role. Where
// the audit writer dates its row with the session's working day and only the time of day is the
// clock's (Alta_Auditoria_NUE), `diaAuditoria` compares AUD_FECHA by that day ("yyyy-mm-dd"): the
// working date's row lists it and `valores` pins the day it holds.
#include "platform/db/Connection.h"
#include "tests/support/FilasEscritas.h"
#include "tests/support/ValoresGrabados.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace prueba {

// A field's kind: the fields of one kind must hold values that all differ. A date is a day
// ("yyyy-mm-dd"); a code is any key (a UEN, a branch, a sub-journal, an account, a currency, a
// voucher's type or number); an amount is above 1,000 with cents (or below -1,000); a rate is not 1; a text
// is not empty. Amounts and rates are one kind (a rate written as an amount). An option (a flag, a mode) is
// not compared with the others.
enum class Clase { Fecha, Codigo, Importe, Cambio, Texto, Opcion };

inline const char* NombreClase(Clase c) {
    switch (c) {
        case Clase::Fecha:
            return "date";
        case Clase::Codigo:
            return "code";
        case Clase::Importe:
            return "amount";
        case Clase::Cambio:
            return "rate";
        case Clase::Texto:
            return "text";
        case Clase::Opcion:
            return "option";
    }
    return "?";
}

template <class R>
struct CampoGrabado {
    std::string campo;                  // the field, as its failures name it
    Clase clase;                        // its kind
    std::string valor;                  // its value in the record, as text
    std::function<void(R&)> cambiar;    // only this field to another valid value of its kind
    std::vector<std::string> columnas;  // "TABLE.COLUMN", each column the field feeds
    // Optional: "TABLE.COLUMN" and a value the copy's save must hold there, once for each row of that
    // table the change wrote anew (the rows the copy holds and the first save does not). A column listed
    // above is seen to move with its field; this pins what it moved to (a total, an amount in pesos, an
    // entry's line); a column it does not list, written alike by both saves, is pinned on the rows the
    // change touched (a label, a constant). A column given twice holds one value per changed row.
    // (Sized 0, not braced: GCC 12 stops with an internal error on a braced default in this template.)
    std::vector<std::pair<std::string, std::string>> valores =
        std::vector<std::pair<std::string, std::string>>(0);
};

struct OpcionesMapeo {
    ReglaColumna regla;              // a column that differs between two saves of one record, by its role
    std::vector<std::string> fuera;  // tables not compared (a log of the session's own)
    // AUD_FECHA compared by its day: only for saves whose every audit row is dated with the session's
    // working day (a row stamped by the clock would change its day at midnight between two saves).
    bool diaAuditoria = false;
};

namespace mapeo {

inline std::string Mayusculas(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// The text the distinct values of a kind are compared by: an amount by its value (1500.5 is 1500.50).
inline std::string Clave(Clase c, const std::string& valor) {
    if (c == Clase::Importe || c == Clase::Cambio)
        if (const auto v = db::Currency::parse(valor)) return v->toString();
    return valor;
}

// Why a field's value is not one of its kind, or "".
inline std::string FueraDeClase(Clase c, const std::string& valor) {
    switch (c) {
        case Clase::Fecha:
            return EsDia(valor) ? "" : "a date is written yyyy-mm-dd";
        case Clase::Importe: {
            const auto v = db::Currency::parse(valor);
            if (!v) return "not an amount";
            // A line of the other side may be stored negative: its size is what counts.
            const auto tamano = v->units < 0 ? -v->units : v->units;
            if (tamano <= 1000 * db::Currency::kScale) return "an amount is above 1,000";
            if (tamano % db::Currency::kScale == 0) return "an amount has cents";
            return "";
        }
        case Clase::Cambio: {
            const auto v = db::Currency::parse(valor);
            if (!v) return "not a rate";
            if (v->units == db::Currency::kScale || v->units == 0) return "a rate is neither 1 nor 0";
            return "";
        }
        case Clase::Codigo:
        case Clase::Texto:
            return valor.empty() ? "empty" : "";
        case Clase::Opcion:
            return "";
    }
    return "";
}

// A stored row: its columns by name in capitals, each value as FilasEscritas writes it.
using Fila = std::map<std::string, std::string>;
// A table's rows and the columns of its primary key (none: a table without one).
struct TablaLeida {
    std::vector<std::string> clave;
    std::vector<Fila> filas;
};
using Tablas = std::map<std::string, TablaLeida>;

// The primary key's columns of `tabla`, in capitals.
inline std::vector<std::string> ClavePrimaria(db::Connection& c, const std::string& tabla) {
    const char* sql =
        c.engine() == db::Engine::SQLite
            ? "SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"
            : "SELECT a.attname FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid "
              "AND a.attnum = ANY(i.indkey) WHERE i.indrelid = to_regclass(?) AND i.indisprimary "
              "ORDER BY a.attname";
    std::vector<std::string> columnas;
    for (db::RecordSet rs = c.query(sql, {db::Value(tabla)}); !rs.eof(); rs.moveNext())
        columnas.push_back(Mayusculas(rs[0].toText()));
    return columnas;
}

inline Tablas LeerTodas(db::Connection& c, const OpcionesMapeo& o) {
    std::set<std::string> fuera;
    for (const std::string& t : o.fuera) fuera.insert(Mayusculas(t));
    Tablas tablas;
    for (const std::string& t : c.tables()) {
        const std::string tabla = Mayusculas(t);
        if (fuera.count(tabla)) continue;
        TablaLeida& leidas = tablas[tabla];
        leidas.clave = ClavePrimaria(c, t);
        for (const FilaLeida& leida : LeerFilas(c, {{tabla, "SELECT * FROM " + t}})) {
            Fila f;
            for (const auto& columna : leida.columnas) {
                FilaLeida una{"", {columna}};
                // " NAME=value": the value as TextoFila writes it, the moment by its rule.
                const std::string texto = TextoFila(una, o.regla);
                const std::string nombre = Mayusculas(columna.first);
                f[nombre] = o.diaAuditoria && nombre == "AUD_FECHA" && !columna.second.isNull()
                                ? columna.second.toDate().iso().substr(0, 10)
                                : texto.substr(texto.find('=') + 1);
            }
            leidas.filas.push_back(std::move(f));
        }
    }
    return tablas;
}

inline std::size_t Diferencias(const Fila& a, const Fila& b) {
    std::size_t n = 0;
    for (const auto& [columna, valor] : a) {
        const auto otro = b.find(columna);
        if (otro == b.end() || otro->second != valor) ++n;
    }
    return n;
}

// The text of a row's primary key ("" for a table without one).
inline std::string TextoClave(const Fila& f, const std::vector<std::string>& clave) {
    std::string t;
    for (const std::string& c : clave) {
        const auto v = f.find(c);
        t += (v == f.end() ? std::string("?") : v->second) + '\x1f';
    }
    return t;
}

// The columns ("TABLE.COLUMN") in which `copia` differs from `base`: the rows alike in both set
// aside; each other row of the one paired with the row of the other under the same primary key, or
// else (a key that changed, a table without one) with the row it differs from least; "TABLE.*" where
// a table holds another number of rows.
inline std::set<std::string> ColumnasDistintas(const Tablas& base, const Tablas& copia) {
    std::set<std::string> distintas;
    std::set<std::string> nombres;
    for (const auto& t : base) nombres.insert(t.first);
    for (const auto& t : copia) nombres.insert(t.first);
    for (const std::string& tabla : nombres) {
        static const TablaLeida ninguna;
        const auto ia = base.find(tabla), ib = copia.find(tabla);
        const TablaLeida& ta = ia == base.end() ? ninguna : ia->second;
        const TablaLeida& tb = ib == copia.end() ? ninguna : ib->second;
        const std::vector<std::string>& clave = ta.clave.empty() ? tb.clave : ta.clave;
        if (ta.filas.size() != tb.filas.size()) distintas.insert(tabla + ".*");
        std::multiset<Fila> enB(tb.filas.begin(), tb.filas.end());
        std::vector<Fila> soloA;
        for (const Fila& f : ta.filas) {
            const auto igual = enB.find(f);
            if (igual != enB.end())
                enB.erase(igual);
            else
                soloA.push_back(f);
        }
        std::sort(soloA.begin(), soloA.end());
        std::vector<Fila> soloB(enB.begin(), enB.end());
        std::vector<bool> usada(soloB.size(), false), pareada(soloA.size(), false);
        const auto parear = [&](std::size_t i, std::size_t j) {
            pareada[i] = usada[j] = true;
            for (const auto& [columna, valor] : soloA[i]) {
                const auto otro = soloB[j].find(columna);
                if (otro == soloB[j].end() || otro->second != valor) distintas.insert(tabla + "." + columna);
            }
        };
        if (!clave.empty())
            for (std::size_t i = 0; i < soloA.size(); ++i)
                for (std::size_t j = 0; j < soloB.size(); ++j)
                    if (!usada[j] && TextoClave(soloA[i], clave) == TextoClave(soloB[j], clave)) {
                        parear(i, j);
                        break;
                    }
        for (std::size_t i = 0; i < soloA.size(); ++i) {
            if (pareada[i]) continue;
            std::size_t mejor = soloB.size(), menos = std::numeric_limits<std::size_t>::max();
            for (std::size_t j = 0; j < soloB.size(); ++j)
                if (!usada[j] && Diferencias(soloA[i], soloB[j]) < menos) {
                    menos = Diferencias(soloA[i], soloB[j]);
                    mejor = j;
                }
            if (mejor == soloB.size()) break;  // no row left to pair: the count is told by "*"
            parear(i, mejor);
        }
    }
    return distintas;
}

inline std::string Lista(const std::set<std::string>& columnas) {
    std::string t;
    for (const std::string& c : columnas) t += (t.empty() ? "" : ", ") + c;
    return t;
}

// Refuses two fields of one kind alike and a value not of its kind: false, with a failure naming them.
template <class R>
bool FixtureValido(const std::vector<CampoGrabado<R>>& tabla) {
    bool valido = true;
    std::map<std::pair<int, std::string>, std::string> vistos;
    for (const CampoGrabado<R>& c : tabla) {
        if (const std::string por = FueraDeClase(c.clase, c.valor); !por.empty()) {
            ADD_FAILURE() << "the fixture's value of " << c.campo << " (\"" << c.valor << "\") is no "
                          << NombreClase(c.clase) << ": " << por;
            valido = false;
        }
        if (c.clase == Clase::Opcion) continue;
        // Amounts and rates are told apart from each other too.
        const int grupo =
            c.clase == Clase::Cambio ? static_cast<int>(Clase::Importe) : static_cast<int>(c.clase);
        const auto [donde, nuevo] = vistos.emplace(std::pair{grupo, Clave(c.clase, c.valor)}, c.campo);
        if (!nuevo) {
            ADD_FAILURE() << "the fixture gives " << donde->second << " and " << c.campo << " the same "
                          << NombreClase(c.clase) << " \"" << c.valor
                          << "\": a field written from the other would pass";
            valido = false;
        }
    }
    return valido;
}

// The copy's rows of `tabla` that the first save does not hold, as often as the copy holds them.
inline std::vector<Fila> FilasCambiadas(const Tablas& base, const Tablas& copia, const std::string& tabla) {
    std::vector<Fila> nuevas;
    const auto ib = copia.find(tabla);
    if (ib == copia.end()) return nuevas;
    std::multiset<Fila> enBase;
    if (const auto ia = base.find(tabla); ia != base.end())
        enBase.insert(ia->second.filas.begin(), ia->second.filas.end());
    for (const Fila& f : ib->second.filas) {
        const auto igual = enBase.find(f);
        if (igual != enBase.end())
            enBase.erase(igual);
        else
            nuevas.push_back(f);
    }
    return nuevas;
}

// A stored value as the expected one is written: an amount by its value (1500.5 is 1500.50, whatever
// the column's scale), any other text as it is.
inline bool MismoValor(const std::string& guardado, const std::string& esperado) {
    if (guardado == esperado) return true;
    if (esperado.find('.') == std::string::npos) return false;
    const auto g = db::Currency::parse(guardado), e = db::Currency::parse(esperado);
    return g && e && g->units == e->units;
}

// Where the copy's changed rows do not hold the values `valores` gives: "" when they all do.
inline std::string ValoresDistintos(const Tablas& base, const Tablas& copia,
                                    const std::vector<std::pair<std::string, std::string>>& valores) {
    std::map<std::string, std::vector<std::string>> porColumna;
    for (const auto& [columna, valor] : valores) porColumna[Mayusculas(columna)].push_back(valor);
    std::string falla;
    for (auto& [columna, esperados] : porColumna) {
        const auto punto = columna.find('.');
        const std::string tabla = columna.substr(0, punto);
        const std::string nombre = punto == std::string::npos ? "" : columna.substr(punto + 1);
        std::vector<std::string> guardados;
        for (const Fila& f : FilasCambiadas(base, copia, tabla)) {
            const auto v = f.find(nombre);
            guardados.push_back(v == f.end() ? std::string("(no such column)") : v->second);
        }
        std::sort(esperados.begin(), esperados.end());
        std::sort(guardados.begin(), guardados.end());
        // Each expected value taken by a stored one of its own.
        std::vector<bool> tomado(guardados.size(), false);
        bool iguales = esperados.size() == guardados.size();
        for (std::size_t i = 0; iguales && i < esperados.size(); ++i) {
            bool hallado = false;
            for (std::size_t j = 0; j < guardados.size() && !hallado; ++j)
                if (!tomado[j] && MismoValor(guardados[j], esperados[i])) tomado[j] = hallado = true;
            iguales = hallado;
        }
        if (iguales) continue;
        std::string e, g;
        for (const std::string& t : esperados) e += (e.empty() ? "" : ", ") + t;
        // An amount shown by its value, as either engine gives it.
        for (const std::string& t : guardados) {
            const auto v = t.find('.') == std::string::npos ? std::nullopt : db::Currency::parse(t);
            g += (g.empty() ? "" : ", ") + (v ? v->toString() : t);
        }
        falla += "\n  " + columna + " holds " + (g.empty() ? "no changed row" : g) + ", expected " + e;
    }
    return falla;
}

}  // namespace mapeo

// A record held beside a value the save takes from the session rather than from the record (the
// working date its audit row is dated with), so that a row of the table can change that value alone.
template <class R, class S>
struct EnSesion {
    R registro;
    S sesion;
};

// The rows of a record's table for the record held EnSesion: each still changes the record alone.
template <class R, class S>
std::vector<CampoGrabado<EnSesion<R, S>>> EnSesionDe(const std::vector<CampoGrabado<R>>& tabla) {
    std::vector<CampoGrabado<EnSesion<R, S>>> filas;
    for (const CampoGrabado<R>& c : tabla)
        filas.push_back({c.campo, c.clase, c.valor, [f = c.cambiar](EnSesion<R, S>& x) { f(x.registro); },
                         c.columnas, c.valores});
    return filas;
}

// The save of `registro` and of each field's copy, each into a fresh company: `grabar` makes the
// company, saves the record into it and gives the connection that reads it.
template <class R>
void VerificarMapeo(const R& registro, const std::vector<CampoGrabado<R>>& tabla,
                    const std::function<db::Connection&(const R&)>& grabar,
                    const OpcionesMapeo& opciones = {}) {
    if (!mapeo::FixtureValido(tabla)) return;
    mapeo::Tablas base;
    try {
        base = mapeo::LeerTodas(grabar(registro), opciones);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the record's own save failed: " << e.what();
        return;
    } catch (...) {
        ADD_FAILURE() << "the record's own save failed";
        return;
    }
    std::set<std::string> existentes;
    for (const auto& [nombre, leida] : base) {
        existentes.insert(nombre + ".*");
        for (const mapeo::Fila& f : leida.filas)
            for (const auto& columna : f) existentes.insert(nombre + "." + columna.first);
    }
    for (const CampoGrabado<R>& c : tabla) {
        R copia = registro;
        c.cambiar(copia);
        mapeo::Tablas otra;
        try {
            otra = mapeo::LeerTodas(grabar(copia), opciones);
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.campo << ": the copy's save failed: " << e.what();
            continue;
        } catch (...) {
            ADD_FAILURE() << c.campo << ": the copy's save failed";
            continue;
        }
        std::set<std::string> conocidas = existentes;
        for (const auto& [nombre, leida] : otra)
            for (const mapeo::Fila& f : leida.filas)
                for (const auto& columna : f) conocidas.insert(nombre + "." + columna.first);
        std::set<std::string> listadas;
        for (const std::string& col : c.columnas) listadas.insert(mapeo::Mayusculas(col));
        const std::set<std::string> distintas = mapeo::ColumnasDistintas(base, otra);
        std::set<std::string> sinListar, sinCambio, inexistentes;
        for (const std::string& d : distintas)
            if (!listadas.count(d)) sinListar.insert(d);
        for (const std::string& l : listadas)
            if (!distintas.count(l)) (conocidas.count(l) ? sinCambio : inexistentes).insert(l);
        const std::string valoresMal = mapeo::ValoresDistintos(base, otra, c.valores);
        if (sinListar.empty() && sinCambio.empty() && inexistentes.empty() && valoresMal.empty()) continue;
        std::string falla = c.campo + " (" + NombreClase(c.clase) + " \"" + c.valor + "\"):";
        if (!sinListar.empty()) falla += "\n  changed, not listed: " + mapeo::Lista(sinListar);
        if (!sinCambio.empty()) falla += "\n  listed, unchanged: " + mapeo::Lista(sinCambio);
        if (!inexistentes.empty())
            falla += "\n  listed, no such stored column: " + mapeo::Lista(inexistentes);
        falla += valoresMal;
        ADD_FAILURE() << falla;
    }
}

}  // namespace prueba
