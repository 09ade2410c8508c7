#pragma once
// One imputation line of a treasury document's carátula as its save writes it: the live line
// (Alta_DetalleImputacionCaratula, 39 fields, IECARATULASIMPDET) and, beside it, its listing copy
// (Alta_Lst_DetCaratulas, 39 fields), both on Graba_conexion inside the document's save. Every grid
// writer of the receipt, the payment order and the canje fills the same record; each gives only its
// own values. The line number (IMD_GRUPOLINEA) carries the grid the line comes from by its range
// (treasury::grupos) and the copy names the same grid by its section (treasury::seccionlst).
//
//   treasury::RegistroImputacion r(s);
//   r.clave(db::Value(uen), db::Value(caratula));
//   for (row...) {
//       r.poner(campoimp::GrupoLinea, db::Value(treasury::GrupoLinea(treasury::grupos::CtaCte, fila)));
//       ...; r.directo(campoimp::ClaveMovimiento, clave);
//       r.ejecutar(treasury::seccionlst::CtaCte, denominacion);
//   }
//
// Values go in as the texts the grids show: a Null or an empty text travels as the parameter's empty
// value (Null for a text, 0 for a number); a field given `directo` travels as the text it is, also
// when empty. The copy carries the value of its paired field unless the writer gives one of its own
// (`ponerCopia`). A return value other than 0 of either procedure is raised as that error number
// (data::ErrorProcedimiento). This is the one writer of IECARATULASIMPDET's lines.
#include "data/LlamadaListado.h"
#include "data/Session.h"
#include "platform/db/Value.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/ListadoCaratula.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace treasury {

// The fields of the live line, by position.
namespace campoimp {
inline constexpr int Sucursal = 1, Caratula = 2, NroImputacion = 3, GrupoLinea = 4, TipoEntidad = 5,
                     CodigoEntidad = 6, CodigoCtaCte = 7, TipoConCtaCte = 8, ConceptoCtaCte = 9,
                     FechaMovimiento = 10, ClaveMovimiento = 11, DivisMovimiento = 12, Afectacion = 13,
                     Agrupacion = 14, Auxiliar = 15, Moneda = 16, Cambio = 17, DeudaMoneda = 18,
                     DeudaLocal = 19, BrutoMoneda = 20, BrutoLocal = 21, TipoDrr = 22, PorcDrr = 23,
                     ConceptoReten = 24, MontoDrrMoneda = 25, ImporteDrr1 = 26, MontoDrr = 27,
                     ImporteDrr2 = 28, NetoMoneda = 29, NetoLocal = 30, Referencia = 31,
                     BanTipoConCtaCte = 32, BanConceptoCtaCte = 33, BanClaveMovimiento = 34,
                     BanDivisMovimiento = 35, BanDetalle = 36, BanFechaMovimiento = 37,
                     BanFechaVencimiento = 38, UenInstalacion = 39;
// The fields of Alta_DetalleImputacionCaratula.
inline constexpr int Cantidad = 39;
}  // namespace campoimp

// The line number of grid row `fila` (from 1) in the range of its grid.
constexpr std::int32_t GrupoLinea(RangoGrupos rango, int fila) {
    return rango.desde - 1 + fila;
}

// The live line's call: the 39 fields of Alta_DetalleImputacionCaratula by default; a document that
// stores more (the payment order's request) names its own procedure and count, its extra fields after
// 39 having no pair in the copy.
// `comoSon`: the fields travel as the values they are, a Null as Null (a writer whose values are typed
// already: the entry modification re-pointing a carátula's lines).
struct LlamadaImputacion {
    std::string_view procedimiento = "Alta_DetalleImputacionCaratula";
    int campos = campoimp::Cantidad;
    bool comoSon = false;
};

class RegistroImputacion {
  public:
    explicit RegistroImputacion(data::Session& s, LlamadaImputacion llamada = {});

    // Fields 1 to 3 of every line and its copy: the carátula's branch and number, imputation "1".
    void clave(db::Value sucursal, db::Value caratula);
    // A field of the line (4 on), and its copy's pair.
    void poner(int campo, db::Value valor);
    // A field always sent as the text it is, also when empty (the movement key, the reference).
    void directo(int campo, std::string texto);
    // A copy field of the writer's own, where its listing shows something else than the line.
    void ponerCopia(int campoCopia, db::Value valor);
    // Writes the line, then its copy with the grid's section and the line's code text (always sent);
    // the fields from 4 on are emptied for the next line, the key stays.
    void ejecutar(int seccion, std::string denominacion);
    // Writes the line alone, for a line the listing does not show; its copy fields are dropped too.
    void ejecutarSinCopia();

    // The copy's field that carries a line field (1 to 13 the same, 15 to 38 one before); 0 for the
    // grouping (14), the installation's UEN (39) and any field after it.
    static int CampoCopia(int campo);

  private:
    struct Valor {
        db::Value valor;
        bool directo = false;
    };
    void enviar(data::LlamadaListado& llamada, int indice, const Valor& v);
    // Sends the line's fields, executes it and empties them from 4 on; the copy's fields, paired.
    std::vector<Valor> escribirLinea();

    bool comoSon_;
    data::LlamadaListado linea_;
    data::LlamadaListado copia_;
    std::vector<Valor> campos_;
    std::vector<Valor> propiosCopia_;
};

}  // namespace treasury
