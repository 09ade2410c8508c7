#pragma once
// The listing copy of a carátula that the treasury documents' reports read (LST_CARATULAS, its lines
// LST_CARATULASIMPDET and its values LST_CARATULASVAL), shared by the receipt, the payment order and
// the canje. The whole copy is rewritten in one transaction of Graba_conexion, committed before the
// report runs: the removal (Baja_Lst_Caratulas) serialises two stations printing one carátula, and a
// failure leaves the previous copy whole.
//
//   treasury::ReescribirLstCaratula(s, sucursal, caratula, [&] {
//       treasury::RegistroLst cab(s, treasury::RegistroLst::Maestro);
//       cab.poner(1, sucursal); ...; cab.ejecutar();
//   });
#include "data/LlamadaListado.h"
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace treasury {

// The copy removed and `escribir` run in one transaction, committed; a failure anywhere rolls it
// back and is raised.
void ReescribirLstCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                           const std::function<void()>& escribir);

// One record of the copy, its values by position from 1: an unset value, an empty text or a Null
// travels as the parameter's empty value (Null for a text, 0 for a number); a value given `directo`
// travels as the text it is, also when empty. A value given `fijo` is every record's from then on:
// the place's value when a record does not put its own. `ejecutar` inserts the record; the next
// record starts from the empty values (a fixed place from its fixed value), and the call stays
// prepared for it.
class RegistroLst {
  public:
    enum Registro { Maestro, Detalle, Valor };
    // The parameters of each record: the header 43, a line 39, a value 27.
    static int Cantidad(Registro r);

    RegistroLst(data::Session& s, Registro r);
    void poner(int posicion, db::Value valor);
    void directo(int posicion, std::string texto);
    void fijo(int posicion, db::Value valor);
    void ejecutar();

  private:
    // What a place holds: its empty (or fixed) value, a value put for this record, or one the record
    // before put (sent no more: the place goes back to its empty value when this record is sent).
    enum Estado : std::uint8_t { Vacio, Puesto, Anterior };

    // Place `i` put for this record.
    void marcar(std::size_t i);

    data::LlamadaListado llamada_;
    std::vector<Estado> estados_;
    std::vector<std::uint8_t> puestos_;  // the places not at their empty value (put or put before)
    std::vector<int> tipos_;             // each parameter's ODBC type, read once for every record
    // The kind of value a place takes as it is put: a number parameter's own kind, Text for the others
    // (a text that says something).
    std::vector<db::Type> propios_;
    std::vector<db::Value> vacios_;  // and its empty value, or its fixed one
    std::vector<db::Value> valores_;
};

// The copy's lines' parameters that the writers name (the rest by their position, see the
// procedures).
namespace lstdet {
inline constexpr int Sucursal = 1, Caratula = 2, NroImputacion = 3, GrupoLinea = 4, ClaveMovimiento = 11,
                     Referencia = 30, Seccion = 38, Denominacion = 39;
}
// The sections of the lines.
namespace seccionlst {
inline constexpr int CtaCte = 1, DCCtaCte = 2, DCContabilidad = 3, Varios = 4, Retenciones = 5;
}

// The empty date of the copy: PAR_GEN_FECHASINI (yyyymmdd) as "dd/mm/yyyy".
std::string FechaVaciaLst(const data::Session& s);
// A stored date "yyyymmdd" as "dd/mm/yyyy"; "" for a text that is not 8 characters.
std::string FechaLst(const std::string& yyyymmdd);

}  // namespace treasury
