// The column catalogue of a grain table, written once as data: what its record object holds, how its
// loader treats a null, what its writers send and what our Alta_/Modi_/Baja_ procedures write. The
// record objects (src/grain/records/ObjetoRegistro.h), the procedures (RegistrarProcedimientos) and the
// table's CREATE text (SentenciaCreacion, which the schema file must match) all come from it; a
// class's departures from the common shape are flags of its columns, never code of its own.
//
//   const registros::Catalogo kPesadas{
//       .clase = "CLS_Pesadas", .registro = "Pesadas", .tabla = "PESADAS", ...,
//       .columnas = {{"UEN", "PES_UEN", registros::Tipo::Corto, 0, registros::kClave}, ...}};
#pragma once

#include "platform/db/Catalogue.h"
#include "platform/db/Value.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace registros {

// The member's type.
enum class Tipo : std::uint8_t { Texto, Corto, Entero, Doble, Marca, Fecha, Hora, Variante };

// What the loader does with a null in the column: raise the conversion error (Ninguno), take the
// type's empty value (Guardado: "" or 0), keep the member's value (Conservado), or take the date
// 1 January 1980 (Dia1980; a variant takes the text "01/01/1980").
enum class Nulo : std::uint8_t { Ninguno, Guardado, Conservado, Dia1980 };

// Departures of a column, or-ed together.
enum Marca : std::uint16_t {
    kClave = 1 << 0,    // part of the key: the read's and the update's and delete's WHERE, sent by the delete
    kSinAlta = 1 << 1,  // not sent by the insert
    kSinModi = 1 << 2,  // not sent by the update
    kEnBaja = 1 << 3,   // sent by the delete after the key (the stamp's UEN)
    kCortaAlta = 1 << 4,  // the insert sends its first `ancho` characters only
    kCortaModi = 1 << 5,  // the update likewise
    kSalidaAlta =
        1 << 6,  // the insert's parameter is input and output: the procedure gives the stored value back
    kRetornoAlta = 1 << 7,    // the insert's return value is this member's (an identity the procedure draws)
    kVarianteFecha = 1 << 8,  // a variant written as a date, "yyyymmdd" (null as null, empty as empty):
                              // a new object holds the empty text, the column its text of 8
    // A member with no column of its own: the new value the update gives the key column `columna` (an
    // update that moves the row), sent by the update only; the loader leaves it, the table lacks it.
    kValorClaveNuevo = 1 << 9,
    // A weight, a quantity, a distance, an amount or a tariff: never negative, so the record refuses a
    // negative value. Balances, differences and adjustments are signed and never carry it.
    kNoNegativo = 1 << 10,
    // A percentage (a moisture, a screening, volatile matter, a VAT rate): 0 to 100.
    kPorcentaje = 1 << 11,
    // A reading of one vehicle on the scale (its gross, tare or net kilos): 0 to kPesoMaximoBalanza.
    kPesoBalanza = 1 << 12,
    // An amount or a tariff: no further from zero than kImporteMaximoRegistro (with kNoNegativo, 0 to it).
    kImporte = 1 << 13,
    // A tariff, a fee or an amount that is never negative.
    kTarifa = kNoNegativo | kImporte,
    // The marks of a column's range, which the record looks at on every assignment.
    kRango = kNoNegativo | kPorcentaje | kPesoBalanza | kImporte,
    kClaveNueva = kValorClaveNuevo | kSinAlta,
    kSoloAlta = kSinModi,
    kNoEnviada = kSinAlta | kSinModi,
    kCorta = kCortaAlta | kCortaModi,
};

struct Columna {
    const char* propiedad;
    const char* columna;
    Tipo tipo;
    int ancho = 0;  // texts: VARCHAR(ancho); 0 for the other types
    std::uint16_t marcas = 0;
    Nulo nulo = Nulo::Ninguno;
    int enviado = 0;             // ADO type of the parameter sent; 0: the type's own (see TipoEnviado)
    const char* parametro = "";  // the parameter's label; "" for the column's name
    int corte = 0;               // texts: the width the writers cut to when the column is wider (0: ancho)
    const char* parametroBaja = "";  // the delete's label when it departs (the stamp's branch as "UEN")
};

// A column whose parameter is its name after the table's prefix ("OCC_USUARIO" sends "USUARIO"); a
// text is cut to its width by the insert and the update. `columna` must outlive the catalogue (a literal).
Columna ColumnaSinPrefijo(const char* propiedad, const char* columna, Tipo tipo, int ancho = 0,
                          std::uint16_t marcas = 0);

// A query mode of a reader of the query-mode shape: its word, its WHERE and the properties of the
// record whose values fill its markers, in order. "UnReg" (the full key) needs no entry.
struct ModoConsulta {
    const char* nombre;
    const char* donde;
    std::vector<const char*> propiedades;
};

// Who owns the record set that `<X>_RS` gives after an assignment.
enum class EstiloRS : std::uint8_t {
    Asignado,  // the assigned record set, until the next read replaces it
    Grilla,    // the assignment fills the grid slot; the getter keeps the last read's set
};

struct PlanAlta;

// What a catalogue's record objects work out from its columns at their first use and keep: the column
// lists its writers send, the kinds their values travel as and a new object's members, and our insert's
// plan once the catalogue has registered it in the program's catalogue. A copy of the catalogue starts
// without them (its columns may differ).
class DerivadosCatalogo {
  public:
    DerivadosCatalogo() = default;
    DerivadosCatalogo(const DerivadosCatalogo&) {}
    DerivadosCatalogo& operator=(const DerivadosCatalogo&) {
        std::lock_guard<std::mutex> l(m_);
        for (auto& x : listas_) x.reset();
        iniciales_.reset();
        enviados_.reset();
        revisadas_.reset();
        for (auto& p : procedimientos_) p.store(nullptr, std::memory_order_relaxed);
        planAlta_.store(nullptr, std::memory_order_relaxed);
        return *this;
    }
    enum Escritura { kAlta, kModi, kBaja };

  private:
    friend const std::vector<std::size_t>& listaEscritura(const struct Catalogo& cat, Escritura e);
    friend const std::vector<db::Value>& ValoresIniciales(const struct Catalogo& cat);
    friend const std::vector<char>& ColumnasRevisadas(const struct Catalogo& cat);
    friend const std::vector<db::Type>& TiposEnviadosTalCual(const struct Catalogo& cat);
    friend const db::Procedure* ProcedimientoPropio(const struct Catalogo& cat, const db::Catalogue& en,
                                                    const char* nombre);
    friend struct PlanAlta;
    mutable std::mutex m_;
    mutable std::unique_ptr<const std::vector<std::size_t>> listas_[3];
    mutable std::unique_ptr<const std::vector<db::Value>> iniciales_;
    mutable std::unique_ptr<const std::vector<char>> revisadas_;
    mutable std::unique_ptr<const std::vector<db::Type>> enviados_;
    // The insert's, the update's and the delete's procedures in the program's catalogue, once found.
    mutable std::atomic<const db::Procedure*> procedimientos_[3] = {};
    // Our insert's plan (owned by the procedure, which the program's catalogue keeps while it runs).
    mutable std::atomic<const PlanAlta*> planAlta_ = nullptr;
};

struct Catalogo {
    const char* clase;     // "CLS_Pesadas"
    const char* registro;  // <X> of <X>_RS and of the messages ("Pesadas")
    const char* tabla;
    std::vector<Columna> columnas;
    // The procedures and the writers' method names (the box's "Función" line; "" for the procedure's).
    const char* alta;
    const char* modi;
    const char* baja;
    const char* metodoAlta = "";
    const char* metodoModi = "";
    const char* metodoBaja = "";
    // The key's properties in the order the read and the delete take them; none: the kClave columns in
    // the members' order.
    std::vector<const char*> clave = {};
    // The properties the update sends, in its order; none: every column without kSinModi, in the
    // members' order.
    std::vector<const char*> columnasModi = {};
    // The insert and the delete are procedures of their own file, registered there (a table other
    // areas wrote first): the catalogue registers its update only.
    bool altaYBajaPropias = false;
    // The read message and the first line's words of each write ("Alta", "Modificar", "Borrar") and
    // the record's name there ("" when the action's words name it).
    std::string mensajeLectura;
    const char* nombreEscritura;
    const char* accionAlta = "Alta";
    const char* accionModi = "Modificar";
    const char* accionBaja = "Borrar";
    // The delete's first line when it departs from "Error al Intentar <accionBaja> <nombreEscritura> - ".
    const char* primeraLineaBaja = "";
    // The read message goes on with a line "Error: <n>-<descripción>".
    bool lecturaConError = false;
    EstiloRS estiloRS = EstiloRS::Asignado;
    // A 16-bit member travels as a 32-bit integer (adInteger) unless the class sends smallint.
    bool cortoComoSmallint = false;
    // The delete's trailing RETORNO: an integer output, never read.
    bool retornoBaja = false;
    // The same after the insert's and the update's values.
    bool retornoAltaModi = false;
    // Our delete fails when no row has the key (else a missing row is no error).
    bool bajaExigeFila = false;
    // The reader's own query modes.
    std::vector<ModoConsulta> modos = {};
    // The row the update writes when the key names several (a bulletin's analysis lines): these
    // properties' columns; none: the key.
    std::vector<const char*> claveModi = {};
    // The writers' boxes name the row: a line "Clave: " with these properties' values joined by ","
    // after the "Función" line; the insert's and update's, then the delete's. None: no such line.
    std::vector<const char*> claveMensaje = {};
    std::vector<const char*> claveMensajeBaja = {};
    // The order the loader copies the columns in, when it departs from the members' (indexes).
    std::vector<std::size_t> ordenCopia = {};
    // What our insert procedure does before it writes the row (the insert's values in the order it
    // received them, as the columns store them): a table that numbers its rows draws the number here.
    std::function<void(db::Connection&, db::Params&)> antesDeAlta = {};
    // Kept by ColumnasAltaFijas, its siblings, TiposEnviadosTalCual and ValoresIniciales.
    DerivadosCatalogo derivados = {};
};

// The ADO type a column's value travels as.
int TipoEnviado(const Catalogo& cat, const Columna& col);
// The member's value as its writer sends it: a date as "yyyymmdd", a time as "hh:mm:ss", a text cut
// where the column says so (`alta` picks the insert's rule), the rest as held.
db::Value ValorEnviado(const Catalogo& cat, const Columna& col, const db::Value& valor, bool alta);
// The value of member `i` as ValorEnviado gives it, for one that is not already of the kind `viaja`
// its column travels as (TiposEnviadosTalCual(cat)[i]); such a one goes as it is (see AgregarEnviado).
db::Value EnviadoConvertido(const Catalogo& cat, std::size_t i, db::Type viaja, const db::Value& valor,
                            bool alta);
// Whether member `i` goes as it is held, by the kind it travels as.
inline bool VaTalCual(db::Type viaja, const db::Value& valor) {
    return viaja != db::Type::Null && valor.type() == viaja;
}
// The value of member `i` as ValorEnviado gives it, added at the end of `enviados`.
inline void AgregarEnviado(const Catalogo& cat, std::size_t i, db::Type viaja, const db::Value& valor,
                           bool alta, std::vector<db::Value>& enviados) {
    if (VaTalCual(viaja, valor))
        enviados.push_back(valor);
    else
        enviados.push_back(EnviadoConvertido(cat, i, viaja, valor, alta));
}
// A writer's arguments, built for every row it writes: AgregarEnviado of the members `valores[i]` of
// `columnas`, in their order, with room for `libres` more values at the end. ValorEnviado's refusal of
// one leaves `enviados` with part of them.
void AgregarEnviados(const Catalogo& cat, const std::vector<std::size_t>& columnas,
                     const std::vector<db::Value>& valores, bool alta, std::size_t libres,
                     std::vector<db::Value>& enviados);
// The kind each column's value travels as when it is sent as held (numbers, flags, texts never cut);
// Null for a column whose value always goes through ValorEnviado's rules (dates, times, variants, texts
// a writer cuts). Worked out once per catalogue.
const std::vector<db::Type>& TiposEnviadosTalCual(const Catalogo& cat);
// The empty value of a type (the new object's): "", 0, false, 30/12/1899 00:00:00, null.
db::Value ValorInicial(Tipo tipo);
// A new object's member of the column: its type's empty value (a variant written as a date: "").
db::Value ValorInicial(const Columna& col);
// A new object's members, one a column, worked out once per catalogue (every object starts from them).
const std::vector<db::Value>& ValoresIniciales(const Catalogo& cat);
// `valor` as the member's type, by the ordinary conversion rules; ConversionError when they refuse,
// and for a null outside a variant.
db::Value Convertir(Tipo tipo, const db::Value& valor);
// The kind a member of the type holds; a variant's (Null) stands for any.
inline db::Type TipoMiembro(Tipo tipo) {
    switch (tipo) {
        case Tipo::Texto:
            return db::Type::Text;
        case Tipo::Corto:
            return db::Type::Int16;
        case Tipo::Entero:
            return db::Type::Int32;
        case Tipo::Doble:
            return db::Type::Double;
        case Tipo::Marca:
            return db::Type::Bool;
        case Tipo::Fecha:
        case Tipo::Hora:
            return db::Type::Date;
        case Tipo::Variante:
            break;
    }
    return db::Type::Null;
}
// Whether `valor` can be a member of the type as it stands.
inline bool DeSuTipo(Tipo tipo, const db::Value& valor) {
    return tipo == Tipo::Variante || valor.type() == TipoMiembro(tipo);
}
// The dates a record takes: the company's working range, 01/01/1900 to 31/12/2100 (the date boxes' own
// upper limit), and the empty date 30/12/1899 that a never-set member holds.
inline constexpr db::DateTime kFechaMinima{1900, 1, 1, 0, 0, 0};
inline constexpr db::DateTime kFechaMaxima{2100, 12, 31, 23, 59, 59};
// The limits of the range marks, kept here alone. A scale's reading: one vehicle at a time (a truck with
// its trailer, a rail wagon) on the plant's truck or rail scale, whose largest models weigh up to 200 t;
// a reading above that comes from no scale. An amount or a tariff: what the company's amount columns
// keep exactly (13 whole digits and the cents, 15 significant digits, as a binary double still carries
// them), the largest amount a document takes.
inline constexpr double kPorcentajeMaximo = 100;
inline constexpr std::int32_t kPesoMaximoBalanza = 200000;
inline constexpr double kImporteMaximoRegistro = 9999999999999.99;
// Whether the member of `col` must be looked at beyond its kind before it takes a value: a date (its
// range), a double (a finite number, within its range marks), a whole number with a range mark
// (kRango) and a variant written as a date.
bool SeRevisa(const Columna& col);
// SeRevisa of each member of `cat`, worked out once for the catalogue (a record asks on every
// assignment).
const std::vector<char>& ColumnasRevisadas(const Catalogo& cat);
// Why `valor`, of the member's kind, cannot be the member of `col` ("fecha fuera del rango ...", "no
// puede ser negativo", "supera el máximo de 100", ...); empty when it can. Which columns take no
// negative value or have a maximum is the catalogue's range marks (kRango), never the column's name.
std::string CausaValorRechazado(const Columna& col, const db::Value& valor);
// `valor` converted to the member of `col` and looked at as CausaValorRechazado does; a refusal of
// either is db::ValueRefused, "Valor inválido en <propiedad>: <causa>.", and `miembro` stays as it was.
void AsignarRevisado(const Columna& col, db::Value& miembro, const db::Value& valor);
// The refusal of AsignarRevisado for `valor` already of the member's kind; nothing when it passes.
void RevisarValor(const Columna& col, const db::Value& valor);

// The procedure a writer calls by `nombre` when that is the catalogue's own insert, update or delete
// (the very text of alta, modi or baja), found once in `en` when it is the program's catalogue, whose
// procedures stay where they are while it runs; null otherwise (another catalogue, another name, or
// a procedure it lacks), and the writer calls by name.
const db::Procedure* ProcedimientoPropio(const Catalogo& cat, const db::Catalogue& en, const char* nombre);

// Our insert of the catalogue when its writer may run it on the members where they are: the catalogue
// registered it in the program's catalogue, `en` is that one and `nombre` its `alta`, and nothing
// changes the row's values before they are written (no antesDeAlta) or comes after them (no trailing
// RETORNO). Null otherwise: the writer builds the arguments (AgregarEnviados) and calls the procedure.
const PlanAlta* AltaPropia(const Catalogo& cat, const db::Catalogue& en, const char* nombre);
// What such an insert sends, kept by its writer from one row to the next (the room and the texts).
struct EnvioAlta {
    std::vector<db::Value> valores;    // one a column the insert sends, in its order
    std::vector<std::size_t> revisar;  // those converted to a kind other than their parameter's
};
// The values of the insert's columns from the members `valores` of an object of its catalogue: each as
// AgregarEnviados sends it, except that a date's or a time's member is kept as it is for EjecutarAlta
// to store, and a 16-bit one as it is where it travels as a 32-bit integer (bound alike). ValorEnviado's
// refusal of one raises as there.
void PrepararAlta(const PlanAlta& plan, const std::vector<db::Value>& valores, EnvioAlta& envio);
// The insert of what PrepararAlta gave, on `c`: the same row, outputs, return value and errors as a call
// of the procedure with the writer's arguments; the values are checked, stored and bound where they
// are (no arguments built, no date's text read back). Leaves `envio` changed.
db::CallResult EjecutarAlta(const PlanAlta& plan, db::Connection& c, EnvioAlta& envio);

// The columns each writer sends, in order (indexes into columnas); a trailing RETORNO is not among
// them.
std::vector<std::size_t> ColumnasAlta(const Catalogo& cat);
std::vector<std::size_t> ColumnasModi(const Catalogo& cat);
std::vector<std::size_t> ColumnasBaja(const Catalogo& cat);
std::vector<std::size_t> ColumnasClave(const Catalogo& cat);
// The same three lists, worked out once per catalogue (the record objects' writes).
const std::vector<std::size_t>& ColumnasAltaFijas(const Catalogo& cat);
const std::vector<std::size_t>& ColumnasModiFijas(const Catalogo& cat);
const std::vector<std::size_t>& ColumnasBajaFijas(const Catalogo& cat);

// Registers the table's Alta_/Modi_/Baja_ procedures. The insert writes every column it receives;
// the update writes its non-key columns on the row of the key and fails when no row has that key;
// the delete removes the row of the key (a missing row is no error). A catalogue whose insert and
// delete are its own (altaYBajaPropias) registers the update alone; a table without an update
// (modi "") has none; a table without a key (a listing's work table) has a delete that removes no row,
// since it names none.
void RegistrarProcedimientos(db::Catalogue& catalogo, const Catalogo& cat);
// An update procedure of the table's shape under another name (a table with two updates).
void RegistrarModi(db::Catalogue& catalogo, const Catalogo& cat, const char* nombre);
// A delete procedure of the table's shape under another name (a table with two deletes).
void RegistrarBaja(db::Catalogue& catalogo, const Catalogo& cat, const char* nombre);
// The index of the column of `propiedad` (spelt as the catalogue does); out_of_range when it has none.
std::size_t IndicePropiedad(const Catalogo& cat, const char* propiedad);
// The copy order of `columnas` members with `movidas` taken right after member `tras`.
std::vector<std::size_t> OrdenCopia(std::size_t columnas, std::size_t tras,
                                    const std::vector<std::size_t>& movidas);
// CREATE TABLE with every column (SQL common to both engines, the new key values left out) and the key
// as a unique index.
std::string SentenciaCreacion(const Catalogo& cat);

// The program's grain catalogues, in the order they were registered (the area's tests walk them).
std::vector<const Catalogo*>& Registrados();
// Registers a catalogue's procedures in the program's stored-procedure catalogue and lists it.
struct Registracion {
    explicit Registracion(const Catalogo& cat);
};

}  // namespace registros
