#pragma once
// The stored lines of a carátula as the treasury documents' grids load them: the imputation lines
// (IECARATULASIMPDET) of one imputation and one range of line groups, and the value lines
// (IECARATULASVAL), each opened from a key list; and the current-account code row an imputation line
// shows. Values are bound; a read that fails raises (the document's error box shows it).
//
//   data::Recordset det;
//   treasury::AbrirDetalleImputaciones(conexionLectura(s), treasury::apertura::SoloLectura,
//                                      {Value(suc), Value(car), Value(1), Value(1), Value(100000)}, det);
//   treasury::AbrirDetalleImputaciones(c, modo, clave, det, columnas);   // only the columns named
#include "data/Recordset.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace treasury {

// The open modes a document's detail opener takes: 1 static, 2 keyset with optimistic concurrency
// (also any other value), 3 keyset read-only. Every stored line is shown, not edited in place, so all
// three open the same read-only set; the mode is kept for the callers that name it.
namespace apertura {
inline constexpr int Estatico = 1, Optimista = 2, SoloLectura = 3;
}

// The line-group ranges of an imputation, both ends included.
struct RangoGrupos {
    std::int32_t desde, hasta;
};
namespace grupos {
inline constexpr RangoGrupos CtaCte{1, 100000}, DCCtaCte{100001, 200000}, DCContabilidad{200001, 300000},
    Varios{300001, 400000}, Retenciones{400001, 500000};
}

// The key list of an imputation detail: branch, carátula, imputation number and the group range.
std::vector<db::Value> ClaveDetalleImputaciones(std::int16_t sucursal, std::int32_t caratula,
                                                std::int16_t imputacion, RangoGrupos rango);

// The columns of its lines a detail opener reads: only these (each a column of the table, named as
// declared), or every column when empty. A document that keeps thousands of lines keeps only the
// columns its cells read.
using ColumnasDetalle = std::span<const std::string_view>;

// While one lives on the thread, the openers read every column whatever they are told: a check loads
// a document both ways and compares what it shows.
class LecturaCompletaDetalle {
  public:
    LecturaCompletaDetalle();
    ~LecturaCompletaDetalle();
    LecturaCompletaDetalle(const LecturaCompletaDetalle&) = delete;
    LecturaCompletaDetalle& operator=(const LecturaCompletaDetalle&) = delete;

  private:
    bool anterior_;
};

// The imputation lines whose branch, carátula and imputation number equal key 1 to 3 and whose line
// group lies between key 4 and key 5, in group order: every column, or only `columnas`. `rs` is closed
// first; a key value that is null or empty text leaves no object without reading.
void AbrirDetalleImputaciones(db::Connection& c, int modo, const std::vector<db::Value>& clave,
                              data::Recordset& rs, ColumnasDetalle columnas = {});
// Every column of the value lines of the carátula (branch key 1, carátula key 2), in line order; with a
// key 3, only the lines of that direction (VAL_VALORINGEGR: 1 incoming, 2 outgoing). An incomplete key
// leaves no object without reading.
void AbrirDetalleValores(db::Connection& c, int modo, const std::vector<db::Value>& clave,
                         data::Recordset& rs);
// The value lines of one direction (key 3: VAL_VALORINGEGR, 1 incoming, 2 outgoing), in line order.
void AbrirDetalleValoresSentido(db::Connection& c, int modo, const std::vector<db::Value>& clave,
                                data::Recordset& rs);

// The current-account code row (IECTACTECODIGOS) of an entity type, on the read connection.
db::RecordSet LeerCtaCteCodigo(data::Session& s, std::int16_t tipoEntidad, std::int32_t codigoCtaCte);
// The account of the master (MAESTROCUENTAS) of a UEN, every column, on the read connection.
db::RecordSet LeerCuentaMaestro(data::Session& s, std::int16_t uen, std::int32_t codigo);

}  // namespace treasury
