#pragma once
// One row of a grain table in memory, driven by the table's column catalogue
// (database/procedures/CatalogoRegistros.h): one member per column, its property named as the catalogue
// says, the record set of its last read, the reader, the loader and the three writers. The record
// classes (CLS_Pesadas, CLS_RomaneosEntrada, ...) are this object on their catalogue with their
// methods' names.
//
//   grain::ObjetoRegistro p(s, kPesadas);
//   p["Campania"] = db::Value("2021");         // converted; a value it refuses raises, naming it
//   if (p.Leer({uen, numero, secuencia})) ...  // the row into the members; false when not stored
//   p.Alta(p);                                 // on GLO_ConexionNegocio, inside the caller's transaction
//
// Reads run on the session's auxiliary connection GLO_ConexionAux, opened through CLS_BusLogic the
// first time and kept (no connection per read); a read that fails shows the class's read message
// (title "Advertencia") and returns false. Writes run on the connection given, else on
// GLO_ConexionNegocio, and open, begin, commit and roll back nothing; one that fails shows the
// three-line box ("Error al Intentar <acción> <registro> - ", "Función <método>", "Error Nº: ...";
// title "Atención"; a class whose boxes name the row adds "Clave: ..." before the error) and returns
// false. A loader that meets a value it cannot take raises the
// conversion error and leaves every member as it was.
#include "data/Recordset.h"
#include "data/Session.h"
#include "database/procedures/CatalogoRegistros.h"
#include "platform/db/Value.h"

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grain {

// The writers' box: `primeraLinea`, "Función <funcion>", "Error Nº: <n>-<descripción>" (CR between them),
// critical icon, title "Atención"; the engine's words as its detail.
void MostrarErrorRegistro(data::Session& s, const std::string& primeraLinea, std::string_view funcion,
                          const std::exception& e);

class ObjetoRegistro {
  public:
    ObjetoRegistro(data::Session& s, const registros::Catalogo& cat);

    // A property, read as its member's value and assigned with the member type's conversion.
    class Propiedad {
      public:
        Propiedad& operator=(const db::Value& v) {
            o_.Asignar(i_, v);
            return *this;
        }
        Propiedad& operator=(db::Value&& v) {
            o_.Asignar(i_, std::move(v));
            return *this;
        }
        operator const db::Value&() const { return o_.Valor(i_); }
        const db::Value& valor() const { return o_.Valor(i_); }

      private:
        friend class ObjetoRegistro;
        Propiedad(ObjetoRegistro& o, std::size_t i) : o_(o), i_(i) {}
        ObjetoRegistro& o_;
        std::size_t i_;
    };
    Propiedad operator[](std::string_view propiedad) { return Propiedad(*this, Indice(propiedad)); }
    const db::Value& operator[](std::string_view propiedad) const { return Valor(Indice(propiedad)); }

    // The member of the catalogue's column `i`. A value that does not convert, does not fit the member
    // (a number beyond its column) or that the column cannot take (a date outside the company's range,
    // a measure outside its column's range: registros::CausaValorRechazado) raises db::ValueRefused naming
    // the property, and leaves the member as it was.
    const db::Value& Valor(std::size_t i) const { return valores_[i]; }
    void Asignar(std::size_t i, const db::Value& v);
    // The same taking the value given up (no copy when it is of the member's kind); a form fills every
    // member this way, so it is built where it is called.
    void Asignar(std::size_t i, db::Value&& v) {
        const registros::Columna& c = cat_.columnas[i];
        if (!registros::DeSuTipo(c.tipo, v)) return registros::AsignarRevisado(c, valores_[i], v);
        if (revisadas_[i]) registros::RevisarValor(c, v);
        valores_[i] = std::move(v);
    }
    // The column index of a property (any letter case); std::out_of_range for a name the class lacks.
    std::size_t Indice(std::string_view propiedad) const;

    const registros::Catalogo& Catalogo() const { return cat_; }

    // <X>_RS: the record set of the last read that completed (none before any read); assigning one
    // follows the class's rule (the one the getter gives, or the grid slot).
    const data::Recordset& RS() const { return rs_; }
    void AsignarRS(db::RecordSet rs);
    const data::Recordset& RSGrilla() const { return grilla_; }

    // Set by the loader when the key was not stored.
    bool NoExiste = false;

    // Get_<X>_Local: the rows of the key (one value per key column, in the catalogue's order) into `rs`;
    // true when there is one. `rs` is left as it was after a failure.
    bool LeerLocal(data::Recordset& rs, const db::Params& clave);
    // The same with a WHERE ("" for the whole table) and its values.
    bool LeerLocal(data::Recordset& rs, std::string_view donde, const db::Params& valores);
    // The query-mode shape: "UnReg" reads the key of `registro`, a mode of the class its WHERE with the
    // record's values, and a mode the class does not know the whole table.
    bool LeerLocal(data::Recordset& rs, const ObjetoRegistro& registro, std::string_view tipo);
    // Get_<X>: the row of the key into the members (the read set kept for RS()); false when it is
    // not stored (members unchanged, NoExiste set) or the read failed. On `*cn` when given (a
    // writer's own connection, to see what its open transaction changed), else the auxiliary one.
    bool Leer(const db::Params& clave, const data::ConexionADO* cn = nullptr);
    // The same with a WHERE of the class's own and its values: the first row it gives.
    bool Leer(std::string_view donde, const db::Params& valores, const data::ConexionADO* cn = nullptr);
    // The same by query mode, as LeerLocal takes it: the first row the mode gives for `registro`.
    bool Leer(const ObjetoRegistro& registro, std::string_view tipo);
    // The key of this object's members, as Leer takes it (the query mode "UnReg").
    db::Params Clave() const;

    // Alta_<X>, Modi_<X>, Baja_<X>: the values of `registro` (an object of the same class, often this
    // one) through the class's procedure, on `conexion` or GLO_ConexionNegocio.
    // `salidas`, when given, receives the insert's output values (in its parameters' order), then
    // its return value when a member takes it (kRetornoAlta).
    bool Alta(const ObjetoRegistro& registro, data::ConexionADO* conexion = nullptr,
              std::vector<db::Value>* salidas = nullptr) const;
    // The insert's output values (Alta's `salidas`) into the members they come back for.
    void TomarSalidas(const std::vector<db::Value>& salidas);
    // `procedimiento` and `metodo` name a second update or delete of the class (its own procedure).
    bool Modi(const ObjetoRegistro& registro, data::ConexionADO* conexion = nullptr,
              const char* procedimiento = nullptr, const char* metodo = nullptr) const;
    bool Baja(const ObjetoRegistro& registro, data::ConexionADO* conexion = nullptr,
              const char* procedimiento = nullptr, const char* metodo = nullptr) const;

  protected:
    // The grid query: the rows of `sql` on the auxiliary connection into the grid slot, read-only. A
    // failure shows the writers' box ("Error al Intentar Leer la Grilla de <registro> - ", "Función
    // <metodo>") and empties the slot.
    const data::Recordset& LeerGrilla(const std::string& sql, const char* metodo);
    // The record set of the last read, for a class whose own reads fill it without taking the row.
    data::Recordset& RSPropio() { return rs_; }
    // The grid slot emptied (no object), as a browse leaves it after a failure.
    void LimpiarRSGrilla() { grilla_.reset(); }
    // The rows of `sql` on `*cn` (the auxiliary connection when `cn` is null) into `rs`, as LeerLocal reads:
    // true when there is one, the class's read message (or `mensaje`, alone) and `rs` as it was after
    // a failure.
    bool LeerEn(data::Recordset& rs, const data::ConexionADO* cn, const std::string& sql,
                const db::Params& valores, const char* mensaje = nullptr);
    // The rows of a WHERE of the class's own into `rs`, on the auxiliary connection: true when the query
    // ran, whatever it found; `mensaje` (title "Advertencia") and `rs` as it was after a failure.
    bool LeerConjunto(data::Recordset& rs, std::string_view donde, const db::Params& valores,
                      const std::string& mensaje);

    data::Session& s_;

  private:
    bool escribir(const char* procedimiento, const char* metodo, const char* accion,
                  const std::vector<std::size_t>& columnas, bool alta, const ObjetoRegistro& registro,
                  data::ConexionADO* conexion, std::vector<db::Value>* salidas = nullptr,
                  bool baja = false) const;
    // Our own insert of the catalogue, run on the members of `registro` where they are (escribir's
    // inside: its errors go to escribir's box).
    bool altaPropia(const registros::PlanAlta& plan, const ObjetoRegistro& registro, db::Connection& c,
                    std::vector<db::Value>* salidas) const;
    bool consultar(data::Recordset& rs, const data::ConexionADO* cn, const std::string& sql,
                   const db::Params& valores, const std::string& mensaje, bool conError);
    // `*cn`, else the auxiliary connection; error 91 when there is none.
    db::Connection& conexionLectura(const data::ConexionADO* cn);
    std::vector<db::Value> copiarFila(const db::RecordSet& rs) const;
    bool retornaAlta() const;
    // "\rClave: " and the values of `propiedades` of `registro` joined by ","; "" for none.
    static std::string lineaClave(const std::vector<const char*>& propiedades,
                                  const ObjetoRegistro& registro);
    std::string condicionClave() const;
    // SELECT * of the table, with the WHERE `donde` unless it is empty.
    std::string seleccion(std::string_view donde) const;
    // The WHERE of the query mode `tipo` and its values from `registro`.
    std::string condicionModo(const ObjetoRegistro& registro, std::string_view tipo,
                              db::Params& valores) const;

    const registros::Catalogo& cat_;
    // Which members are looked at beyond their kind (registros::SeRevisa), the catalogue's.
    const std::vector<char>& revisadas_;
    std::vector<db::Value> valores_;
    data::Recordset rs_;
    data::Recordset grilla_;
};

}  // namespace grain
