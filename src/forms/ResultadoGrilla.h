#pragma once
// The result set a browse grid shows, as the ordering and paging operations see it: a row count,
// a current row with an absolute position (from 1) and fields by name. Two kinds: a record set
// already in memory, and a paged one that reads from the database only the pages asked for, so
// that a grid over a million rows never holds the whole set.
#include "platform/db/Connection.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace forms {

class ResultadoGrilla {
  public:
    virtual ~ResultadoGrilla() = default;
    virtual int CantidadFilas() = 0;
    // At the end (past the last row, or no rows).
    virtual bool EsFin() const = 0;
    // 1-based position of the current row; 0 when none.
    virtual int AbsolutePosition() const = 0;
    // Out of 1..CantidadFilas: the set is at its end.
    virtual void MoverA(int posicion) = 0;
    void MoveFirst() { MoverA(1); }
    void MoveLast() { MoverA(CantidadFilas()); }
    void MoveNext() { MoverA(AbsolutePosition() + 1); }
    void MovePrevious() { MoverA(AbsolutePosition() - 1); }
    // A field of the current row (throws at the end).
    virtual db::Value Campo(std::string_view nombre) = 0;
    // A field of any row, leaving the current row where it is (grids fill their visible rows).
    virtual db::Value CampoEn(int posicion, std::string_view nombre) = 0;
};

// Over a record set held in memory (small lookups, tests).
class ResultadoRecordSet : public ResultadoGrilla {
  public:
    explicit ResultadoRecordSet(db::RecordSet rs) : rs_(std::move(rs)) { rs_.moveFirst(); }
    int CantidadFilas() override { return rs_.recordCount(); }
    bool EsFin() const override { return rs_.eof(); }
    int AbsolutePosition() const override { return rs_.absolutePosition(); }
    void MoverA(int posicion) override;
    db::Value Campo(std::string_view nombre) override { return rs_.field(nombre); }
    db::Value CampoEn(int posicion, std::string_view nombre) override;
    db::RecordSet& recordSet() { return rs_; }

  private:
    db::RecordSet rs_;
};

// A query read page by page: the row count once, then pages of `tamanoPagina` rows with LIMIT and
// OFFSET, keeping the last few pages. The query must be ordered on a unique key (the grids' order
// lists end with one) so that pages neither repeat nor skip rows. Pages in the second half of the
// set are read from its end in the reverse order (the engine then skips fewer rows), when the
// order is the plain field list ArmarOrderBy writes. Parameters travel bound.
//
// Pages are read when asked for, so they show what other stations changed since the set was
// counted; the forms read the grid again after their own changes.
class ResultadoPaginado : public ResultadoGrilla {
  public:
    ResultadoPaginado(db::Connection& conexion, std::string select, db::Params parametros,
                      std::string orderBy, int tamanoPagina = 200, int paginasGuardadas = 8);
    // With the row count already known (a statement that read the same rows gave it): no count is run.
    ResultadoPaginado(db::Connection& conexion, std::string select, db::Params parametros,
                      std::string orderBy, int cantidad, int tamanoPagina, int paginasGuardadas);
    int CantidadFilas() override { return cantidad_; }
    bool EsFin() const override { return posicion_ < 1 || posicion_ > cantidad_; }
    int AbsolutePosition() const override { return EsFin() ? 0 : posicion_; }
    void MoverA(int posicion) override;
    db::Value Campo(std::string_view nombre) override;
    db::Value CampoEn(int posicion, std::string_view nombre) override;
    // The page holding the current row, standing on it; nullptr at the end.
    const db::RecordSet* FilaActual();
    // Page reads so far (for the benchmark and tests).
    int LecturasPagina() const { return lecturas_; }
    // The query's columns (of the page that holds the current row).
    const std::vector<db::Column>& Columnas();

    // " Order by A,B" -> " Order by A DESC,B DESC"; "" for any other text.
    static std::string InvertirOrderBy(const std::string& orderBy);

  private:
    db::RecordSet& pagina(int numero);
    db::RecordSet leerPagina(int numero);
    db::Connection& conexion_;
    std::string select_, orderBy_, orderByInverso_;
    db::Params parametros_;
    int tamano_, guardadas_;
    int cantidad_ = 0, posicion_ = 1, lecturas_ = 0;
    std::unordered_map<int, db::RecordSet> paginas_;
    std::list<int> uso_;  // most recent first
};

}  // namespace forms
