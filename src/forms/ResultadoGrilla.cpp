#include "forms/ResultadoGrilla.h"

#include "platform/db/Error.h"

#include <algorithm>

namespace forms {

void ResultadoRecordSet::MoverA(int posicion) {
    rs_.setAbsolutePosition(posicion);
}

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
std::string sinPuntoYComa(std::string sql) {
    while (!sql.empty() &&
           (sql.back() == ';' || sql.back() == ' ' || sql.back() == '\n' || sql.back() == '\r'))
        sql.pop_back();
    return sql;
}
}  // namespace

ResultadoPaginado::ResultadoPaginado(db::Connection& conexion, std::string select, db::Params parametros,
                                     std::string orderBy, int tamanoPagina, int paginasGuardadas)
    : conexion_(conexion),
      select_(sinPuntoYComa(std::move(select))),
      orderBy_(sinPuntoYComa(std::move(orderBy))),
      parametros_(std::move(parametros)),
      tamano_(std::max(1, tamanoPagina)),
      guardadas_(std::max(1, paginasGuardadas)) {
    // The count needs no order: the engine counts without sorting.
    cantidad_ =
        conexion_.scalar("SELECT COUNT(*) FROM (" + select_ + ") AS orv_cuenta", parametros_).toInt32Or(0);
}

db::RecordSet& ResultadoPaginado::pagina(int numero) {
    if (auto it = paginas_.find(numero); it != paginas_.end()) {
        uso_.remove(numero);
        uso_.push_front(numero);
        return it->second;
    }
    db::Params p = parametros_;
    p.emplace_back(static_cast<std::int64_t>(tamano_));
    p.emplace_back(static_cast<std::int64_t>(numero) * tamano_);
    db::RecordSet rs = conexion_.query(select_ + orderBy_ + " LIMIT ? OFFSET ?", p);
    ++lecturas_;
    if (static_cast<int>(paginas_.size()) >= guardadas_) {
        paginas_.erase(uso_.back());
        uso_.pop_back();
    }
    uso_.push_front(numero);
    return paginas_.emplace(numero, std::move(rs)).first->second;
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
