// Anchor of the procedures library: the areas' files register their procedures beside it.
#include "database/procedures/Procedures.h"

#include "platform/db/Error.h"
#include "platform/db/Numbering.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace procedimientos {

namespace {

// "?, ?, ..." for n values.
std::string marcas(std::size_t n) {
    std::string t;
    for (std::size_t i = 0; i < n; ++i) t += i ? ", ?" : "?";
    return t;
}

// The date a text names. A save sends the same few dates on every row (the movement's, the due date, the
// empty date): the last texts read are kept with their dates.
db::Value fechaDeTexto(const std::string& t) {
    struct Leida {
        std::string texto;
        db::Value fecha;
    };
    thread_local std::array<Leida, 4> leidas;
    thread_local std::size_t siguiente = 0;
    for (const Leida& l : leidas)
        if (!l.fecha.isNull() && l.texto == t) return l.fecha;
    if (t.find_first_not_of(' ') == std::string::npos) return {};
    auto d = db::DateTime::parse(t);
    if (!d) throw db::ConversionError("fecha inválida: " + t);
    Leida& nueva = leidas[siguiente];
    siguiente = (siguiente + 1) % leidas.size();
    nueva.texto = t;
    nueva.fecha = db::Value(*d);
    return nueva.fecha;
}

}  // namespace

db::Value fecha(const db::Value& v) {
    if (v.isNull()) return {};
    if (v.type() != db::Type::Text) return fechaDeTexto(v.toText());
    return fechaDeTexto(v.text());
}

std::vector<db::Parameter> parametros(const std::vector<Argumento>& args) {
    std::vector<db::Parameter> p;
    int reservado = 0;
    for (const Argumento& a : args)
        p.push_back({*a.columna ? a.columna : "RESERVADO_" + std::to_string(++reservado), a.tipo});
    return p;
}

namespace {

// The insert of `tabla` with the named columns of `args`, stamped "A"; built once per table and columns
// (compared by their names), as a document's save runs the same insert for every line. A caller names
// them with the same literals on every call, so a name at the address it had is taken as equal without
// reading it.
const std::string& textoInsercion(const char* tabla, const std::vector<Argumento>& args) {
    struct Texto {
        const char* tablaDada;
        std::string tabla;
        std::vector<const char*> dadas;
        std::vector<std::string> columnas;
        std::string sql;
    };
    thread_local std::deque<Texto> textos;
    const auto mismas = [&](const Texto& t, bool porDireccion) {
        if (t.tablaDada != tabla && (porDireccion || t.tabla != tabla)) return false;
        std::size_t k = 0;
        for (const Argumento& a : args) {
            if (!*a.columna) continue;
            if (k == t.columnas.size() || (t.dadas[k] != a.columna && t.columnas[k] != a.columna))
                return false;
            ++k;
        }
        return k == t.columnas.size();
    };
    // The table's literal found first (no text read), then any text of the same name.
    for (bool porDireccion : {true, false})
        for (const Texto& t : textos)
            if (mismas(t, porDireccion)) return t.sql;
    Texto t{tabla, tabla, {}, {}, "INSERT INTO "};
    t.sql += tabla;
    t.sql += " (";
    for (const Argumento& a : args) {
        if (!*a.columna) continue;
        t.dadas.push_back(a.columna);
        t.columnas.emplace_back(a.columna);
        t.sql += a.columna;
        t.sql += ", ";
    }
    t.sql += "TRA_OPERACION) VALUES (";
    for (std::size_t i = 0; i < t.columnas.size(); ++i) t.sql += "?, ";
    t.sql += "'A')";
    return textos.emplace_back(std::move(t)).sql;
}

// Runs `sql` with the call's arguments as its values, in order. Each position `esFecha` names arrives
// as "dd/mm/yyyy" text: it is read as a date in its place and its text put back when the statement
// ends, whichever way, so that the arguments stay as they came and no value is copied.
template <typename EsFecha>
void ejecutarEnSuLugar(db::ProcedureCall& c, std::string_view sql, EsFecha esFecha) {
    std::vector<db::Value>& dados = c.argumentsInPlace();
    // A row has a few dates: their texts are kept beside the call, more of them in a list of their own.
    struct Textos {
        std::vector<db::Value>& dados;
        std::array<std::pair<std::size_t, db::Value>, 8> pocos{};
        std::size_t cuantos = 0;
        std::vector<std::pair<std::size_t, db::Value>> resto;
        void guardar(std::size_t i) {
            if (cuantos < pocos.size())
                pocos[cuantos++] = {i, std::move(dados[i])};
            else
                resto.emplace_back(i, std::move(dados[i]));
        }
        ~Textos() {
            for (std::size_t k = 0; k < cuantos; ++k) dados[pocos[k].first] = std::move(pocos[k].second);
            for (auto& [i, texto] : resto) dados[i] = std::move(texto);
        }
    } textos{dados, {}, 0, {}};
    for (std::size_t i = 0; i < dados.size(); ++i) {
        if (!esFecha(i)) continue;
        db::Value leida = fecha(dados[i]);
        textos.guardar(i);
        dados[i] = std::move(leida);
    }
    c.connection().execute(sql, dados);
}

// Some position no column takes: the values of the columns are lent to the insert and given back when it
// ends, whichever way; a date is read into a value of its own.
void insertarPrestando(db::ProcedureCall& c, const std::string& sql, const std::vector<Argumento>& args) {
    std::vector<db::Value>& dados = c.argumentsInPlace();
    db::Params valores;
    valores.reserve(args.size());
    struct Devolucion {
        const std::vector<Argumento>& args;
        std::vector<db::Value>& dados;
        db::Params& valores;
        ~Devolucion() {
            std::size_t k = 0;
            for (std::size_t i = 0; i < args.size() && k < valores.size(); ++i) {
                if (!*args[i].columna) continue;
                if (!args[i].esFecha) dados[i] = std::move(valores[k]);
                ++k;
            }
        }
    } devolucion{args, dados, valores};
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!*args[i].columna) continue;
        const db::Value& v = c.arg(static_cast<int>(i));
        if (args[i].esFecha)
            valores.push_back(fecha(v));
        else
            valores.push_back(std::move(dados[i]));
    }
    c.connection().execute(sql, valores);
}

}  // namespace

void insertar(db::ProcedureCall& c, const char* tabla, const std::vector<Argumento>& args) {
    const std::string& sql = textoInsercion(tabla, args);
    // The call's arguments stay as they came; no value is copied.
    const bool cadaPosicionUnaColumna =
        c.readArguments().size() == args.size() &&
        std::all_of(args.begin(), args.end(), [](const Argumento& a) { return *a.columna != '\0'; });
    if (cadaPosicionUnaColumna)
        ejecutarEnSuLugar(c, sql, [&](std::size_t i) { return args[i].esFecha; });
    else
        insertarPrestando(c, sql, args);
    c.setReturn(db::Value(std::int32_t{0}));
}

void ejecutarConArgumentos(db::ProcedureCall& c, std::string_view sql,
                           std::initializer_list<std::size_t> fechas) {
    ejecutarEnSuLugar(
        c, sql, [&](std::size_t i) { return std::find(fechas.begin(), fechas.end(), i) != fechas.end(); });
}

db::Value cero() {
    return db::Value(std::int32_t{0});
}

std::string CuitImpreso(std::string_view cuit) {
    const std::string_view t = os::trimSpaces(cuit);
    const bool digitos =
        t.size() == 11 && std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    if (!digitos) return std::string(t);
    return std::string(t.substr(0, 2)) + "-" + std::string(t.substr(2, 8)) + "-" + std::string(t.substr(10));
}

db::RecordSet ConCuitsImpresos(db::RecordSet rs, std::initializer_list<std::string_view> columnas) {
    std::vector<int> indices;
    for (std::string_view c : columnas)
        if (const int i = rs.columnIndex(c); i >= 0) indices.push_back(i);
    if (indices.empty()) return rs;
    std::vector<db::RecordSet::Row> filas;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        db::RecordSet::Row r = rs.currentRow();
        for (int i : indices)
            if (!r[static_cast<std::size_t>(i)].isNull())
                r[static_cast<std::size_t>(i)] =
                    db::Value(CuitImpreso(r[static_cast<std::size_t>(i)].toText()));
        filas.push_back(std::move(r));
    }
    return db::RecordSet(rs.columns(), std::move(filas));
}

void borrarMovimientosBancarios(db::Connection& cn, const std::string& donde, const db::Params& clave) {
    db::RecordSet mov =
        cn.openForUpdate("IEBANCOSCTACTE",
                         {"DEU_CODIGOBANCO", "DEU_CODIGOCTACTE", "DEU_FECHAMOVIMIENTO", "DEU_TIPOCONCTACTE",
                          "DEU_CONCEPTOCTACTE", "DEU_CLAVEMOVIMIENTO", "DEU_DIVISMOVIMIENTO"},
                         donde, clave);
    for (; !mov.eof(); mov.moveNext())
        if (mov["DEU_CONC_TIPO"].toInt32Or(0) != 0)
            throw db::ProcedureRefusal(db::ErrorKind::General,
                                       "El movimiento bancario " + mov["DEU_CLAVEMOVIMIENTO"].toText() +
                                           " del banco " + mov["DEU_CODIGOBANCO"].toText() + ", cuenta " +
                                           mov["DEU_CODIGOCTACTE"].toText() +
                                           ", está conciliado: desconcílielo antes de eliminarlo.");
    cn.execute("DELETE FROM IEBANCOSCTACTE WHERE " + donde, clave);
}

std::string TextoInsercion::sql(std::string_view tabla) const {
    return "INSERT INTO " + std::string(tabla) + " (" + columnas_ + ") VALUES (" + marcas(cuantas_) + ")";
}

void insertar(db::ProcedureCall& c, const std::string& tabla, const Fila& fila) {
    TextoInsercion texto;
    db::Params valores;
    for (const auto& [columna, valor] : fila) {
        texto.columna(columna);
        valores.push_back(valor);
    }
    c.connection().execute(texto.sql(tabla), valores);
}

void bloquearNumeracion(db::Connection& cn, std::string_view tabla, const db::Params& valores) {
    std::string nombre(tabla);
    for (const db::Value& v : valores) nombre += "|" + (v.isNull() ? std::string() : v.toText());
    db::lockNumbering(cn, nombre);
}

}  // namespace procedimientos
