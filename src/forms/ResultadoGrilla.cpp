/*
 * Serves a grid its rows by position, either from a record set in memory or from pages fetched on
 * demand. In the paged kind, moving only sets posicion_; after construction the database is
 * reached when a field, a row or the columns are asked for, through pagina(), which hands back a
 * kept page or has leerPagina() query one. The row count taken at construction bounds the
 * positions and picks the reading direction, so a row that has vanished since is answered with
 * null.
 */
#include "forms/ResultadoGrilla.h"

#include "platform/db/Error.h"

#include <algorithm>

namespace forms {

void ResultadoRecordSet::MoverA(int posicion) {
    rs_.setAbsolutePosition(posicion);
}

// rs_ has a single cursor, so reading another row means moving it and then putting it back. A set
// that was at its end, or on no row, is sent to recordCount() + 1, which is the end again.
db::Value ResultadoRecordSet::CampoEn(int posicion, std::string_view nombre) {
    const int actual = rs_.absolutePosition();
    const bool alFinal = rs_.eof();
    rs_.setAbsolutePosition(posicion);
    db::Value v = rs_.eof() ? db::Value::null() : rs_.field(nombre);
    if (alFinal || actual == 0)
        rs_.setAbsolutePosition(rs_.recordCount() + 1);
    else
        rs_.setAbsolutePosition(actual);
    return v;
}

namespace {
// A trailing semicolon would cut the statement short, because the text is later wrapped in a
// subquery or followed by the order and the LIMIT.
std::string sinPuntoYComa(std::string sql) {
    while (!sql.empty() &&
           (sql.back() == ';' || sql.back() == ' ' || sql.back() == '\n' || sql.back() == '\r'))
        sql.pop_back();
    return sql;
}
}  // namespace

// Delegates first with a count of 0, so select_ is already stripped and parametros_ stored when
// the count query uses them.
ResultadoPaginado::ResultadoPaginado(db::Connection& conexion, std::string select, db::Params parametros,
                                     std::string orderBy, int tamanoPagina, int paginasGuardadas)
    : ResultadoPaginado(conexion, std::move(select), std::move(parametros), std::move(orderBy), 0,
                        tamanoPagina, paginasGuardadas) {
    // The count needs no order: the engine counts without sorting.
    cantidad_ =
        conexion_.scalar("SELECT COUNT(*) FROM (" + select_ + ") AS orv_cuenta", parametros_).toInt32Or(0);
}

// Both sizes are raised to at least 1: a page size of 0 would divide by zero, and with no page to
// keep pagina() would take the back of an empty list. orderByInverso_ is built from orderBy_,
// which must stay declared before it.
ResultadoPaginado::ResultadoPaginado(db::Connection& conexion, std::string select, db::Params parametros,
                                     std::string orderBy, int cantidad, int tamanoPagina,
                                     int paginasGuardadas)
    : conexion_(conexion),
      select_(sinPuntoYComa(std::move(select))),
      orderBy_(sinPuntoYComa(std::move(orderBy))),
      orderByInverso_(InvertirOrderBy(orderBy_)),
      parametros_(std::move(parametros)),
      tamano_(std::max(1, tamanoPagina)),
      guardadas_(std::max(1, paginasGuardadas)),
      cantidad_(std::max(0, cantidad)) {}

// The pointer refers to a kept page. Reading another page may drop it, and CampoEn() on the same
// page moves its cursor, so use it before the next call.
const db::RecordSet* ResultadoPaginado::FilaActual() {
    if (EsFin()) return nullptr;
    const int indice = posicion_ - 1;
    db::RecordSet& pag = pagina(indice / tamano_);
    if (indice % tamano_ >= pag.recordCount()) return nullptr;  // the set shrank since it was counted
    pag.setAbsolutePosition(indice % tamano_ + 1);
    return &pag;
}

db::RecordSet& ResultadoPaginado::pagina(int numero) {
    if (auto it = paginas_.find(numero); it != paginas_.end()) {
        uso_.remove(numero);
        uso_.push_front(numero);
        return it->second;
    }
    db::RecordSet rs = leerPagina(numero);
    ++lecturas_;
    // The new page is read before an old one is dropped, so a query that throws leaves the cache
    // as it was. paginas_ and uso_ must hold the same numbers; the back of uso_ is the page unused
    // for longest.
    if (static_cast<int>(paginas_.size()) >= guardadas_) {
        paginas_.erase(uso_.back());
        uso_.pop_back();
    }
    uso_.push_front(numero);
    return paginas_.emplace(numero, std::move(rs)).first->second;
}

db::RecordSet ResultadoPaginado::leerPagina(int numero) {
    const long long desde = static_cast<long long>(numero) * tamano_;
    const long long hasta = std::min<long long>(desde + tamano_, cantidad_);
    db::Params p = parametros_;
    // With 1050 rows and pages of 200, page 4 covers rows 801 to 1000: desde is 800, past the
    // middle at 525, so it is read in reverse with LIMIT 200 OFFSET 50 instead of skipping 800
    // rows.
    if (orderByInverso_.empty() || desde <= cantidad_ / 2 || hasta <= desde) {
        p.emplace_back(static_cast<long long>(tamano_));
        p.emplace_back(desde);
        return conexion_.query(select_ + orderBy_ + " LIMIT ? OFFSET ?", p);
    }
    p.emplace_back(hasta - desde);
    p.emplace_back(cantidad_ - hasta);
    db::RecordSet inversa = conexion_.query(select_ + orderByInverso_ + " LIMIT ? OFFSET ?", p);
    std::vector<db::RecordSet::Row> filas;
    filas.reserve(static_cast<size_t>(inversa.recordCount()));
    // The rows arrived last to first; walking them backwards restores the grid's order.
    for (inversa.moveLast(); inversa.recordCount() > 0; inversa.movePrevious()) {
        filas.push_back(inversa.currentRow());
        if (inversa.absolutePosition() <= 1) break;
    }
    return db::RecordSet(inversa.columns(), std::move(filas));
}

std::string ResultadoPaginado::InvertirOrderBy(const std::string& orderBy) {
    static const std::string kPrefijo = " Order by ";
    if (orderBy.compare(0, kPrefijo.size(), kPrefijo) != 0 || orderBy.size() == kPrefijo.size()) return {};
    std::string out = kPrefijo;
    size_t inicio = kPrefijo.size();
    while (true) {
        const size_t coma = orderBy.find(',', inicio);
        const std::string campo =
            orderBy.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio);
        // Plain names only: anything else (a direction, an expression) keeps the forward reads.
        if (campo.empty() ||
            campo.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.") !=
                std::string::npos)
            return {};
        out += campo + " DESC";
        if (coma == std::string::npos) return out;
        out += ",";
        inicio = coma + 1;
    }
}

// At the end there is no current page, so page 0 is used, which is how an empty set gets its
// columns.
const std::vector<db::Column>& ResultadoPaginado::Columnas() {
    return pagina(EsFin() ? 0 : (posicion_ - 1) / tamano_).columns();
}

void ResultadoPaginado::MoverA(int posicion) {
    posicion_ = std::clamp(posicion, 0, cantidad_ + 1);
}

db::Value ResultadoPaginado::Campo(std::string_view nombre) {
    if (EsFin()) throw db::Error(db::ErrorKind::NotFound, "No hay fila actual");
    return CampoEn(posicion_, nombre);
}

db::Value ResultadoPaginado::CampoEn(int posicion, std::string_view nombre) {
    if (posicion < 1 || posicion > cantidad_) return db::Value::null();
    const int indice = posicion - 1;
    db::RecordSet& pag = pagina(indice / tamano_);
    const int enPagina = indice % tamano_;
    if (enPagina >= pag.recordCount()) return db::Value::null();  // the set shrank since it was counted
    pag.setAbsolutePosition(enPagina + 1);
    return pag.field(nombre);
}

}  // namespace forms
