/*
 * Loads, assigns and writes one table row held as a vector of values, with the catalogue deciding
 * columns, key, SQL and messages. The reads build a SELECT and go through `consultar`, except the
 * grid's, which has its own box; a loaded row reaches the members only after all of it has been
 * converted. Inserts, updates and deletes meet in `escribir`, which runs either the catalogue's
 * own insert plan or a procedure. Vector positions are the catalogue's column indexes throughout,
 * so `valores_`, `revisadas_` and `cat_.columnas` must stay aligned.
 */
#include "grain/records/ObjetoRegistro.h"

#include "data/Errores.h"
#include "data/Procedimiento.h"
#include "data/config/ErrorEjecucion.h"
#include "grain/records/CLS_BusLogic.h"
#include "platform/os/Text.h"

#include <stdexcept>

namespace grain {

using registros::Columna;
using registros::Nulo;

// `funcion` may already carry a second line: escribir appends the "Clave: ..." text to it, which
// is how the key appears between the function and the error number.
void MostrarErrorRegistro(data::Session& s, const std::string& primeraLinea, std::string_view funcion,
                          const std::exception& e) {
    data::PalabrasError p = data::PalabrasDe(e);
    s.host.msgBox(primeraLinea + "\rFunción " + std::string(funcion) +
                      "\rError Nº: " + std::to_string(data::NumeroErrorADO(e)) + p.tras("-"),
                  ui::msg::Critical, "Atención", p.delMotor);
}

// The catalogue and its table of checked columns are held by reference, so both must outlive the
// object. The members start from the catalogue's initial values, one per column.
ObjetoRegistro::ObjetoRegistro(data::Session& s, const registros::Catalogo& cat)
    : s_(s),
      cat_(cat),
      revisadas_(registros::ColumnasRevisadas(cat)),
      valores_(registros::ValoresIniciales(cat)) {}

void ObjetoRegistro::Asignar(std::size_t i, const db::Value& v) {
    const registros::Columna& c = cat_.columnas[i];
    // The direct copy needs both conditions: a value already of the column's type and a column
    // without further checks. Anything else is converted or checked before it replaces the member.
    if (registros::DeSuTipo(c.tipo, v) && !revisadas_[i])
        valores_[i] = v;  // copied over the member: a text of its own keeps the member's room
    else
        registros::AsignarRevisado(c, valores_[i], v);
}

std::size_t ObjetoRegistro::Indice(std::string_view propiedad) const {
    // Property names are Spanish identifiers, whose letters keep their byte length in either case:
    // names of another length are passed over before the letter-by-letter comparison (a listing row
    // of a hundred and thirty properties is named property by property).
    for (std::size_t i = 0; i < cat_.columnas.size(); ++i) {
        const std::string_view nombre = cat_.columnas[i].propiedad;
        if (nombre.size() == propiedad.size() && os::equalsNoCase(nombre, propiedad)) return i;
    }
    throw std::out_of_range(std::string(cat_.clase) + " no tiene la propiedad " + std::string(propiedad));
}

// For a class of the Asignado style the set replaces the one RS() gives; for the others it goes to
// the grid slot and RS() still gives the last read.
void ObjetoRegistro::AsignarRS(db::RecordSet rs) {
    (cat_.estiloRS == registros::EstiloRS::Asignado ? rs_ : grilla_) = std::move(rs);
}

// Two key columns A and B give "A = ? AND B = ?", to be filled in that same order by Clave() or
// the caller. With no key columns the text is empty, and seleccion then reads the whole table.
std::string ObjetoRegistro::condicionClave() const {
    std::string donde;
    for (std::size_t i : registros::ColumnasClave(cat_))
        donde += std::string(donde.empty() ? "" : " AND ") + cat_.columnas[i].columna + " = ?";
    return donde;
}

bool ObjetoRegistro::LeerLocal(data::Recordset& rs, const db::Params& clave) {
    return LeerLocal(rs, condicionClave(), clave);
}

std::string ObjetoRegistro::seleccion(std::string_view donde) const {
    std::string sql = std::string("SELECT * FROM ") + cat_.tabla;
    if (!donde.empty()) sql += " WHERE " + std::string(donde);
    return sql;
}

bool ObjetoRegistro::LeerLocal(data::Recordset& rs, std::string_view donde, const db::Params& valores) {
    return LeerEn(rs, nullptr, seleccion(donde), valores);
}

db::Connection& ObjetoRegistro::conexionLectura(const data::ConexionADO* cn) {
    db::Connection* lectura = cn ? cn->get() : business::CLS_BusLogic(s_).ConexionLectura();
    // Covers both sources: a connection passed in but not set, and an auxiliary one that could not
    // be had.
    if (!lectura) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
    return *lectura;
}

bool ObjetoRegistro::LeerEn(data::Recordset& rs, const data::ConexionADO* cn, const std::string& sql,
                            const db::Params& valores, const char* mensaje) {
    // A caller's own message is shown alone, without the error number, even in a class that
    // normally adds it. The end-of-set test runs only after a query that completed, because after
    // a failure `rs` may hold nothing.
    return consultar(rs, cn, sql, valores, mensaje ? mensaje : cat_.mensajeLectura,
                     cat_.lecturaConError && !mensaje) &&
           !rs->eof();
}

// Unlike LeerEn, an empty result counts as success here, so the caller checks for rows itself. The
// WHERE is always written, so `donde` must not be empty.
bool ObjetoRegistro::LeerConjunto(data::Recordset& rs, std::string_view donde, const db::Params& valores,
                                  const std::string& mensaje) {
    return consultar(rs, nullptr, std::string("SELECT * FROM ") + cat_.tabla + " WHERE " + std::string(donde),
                     valores, mensaje, cat_.lecturaConError);
}

bool ObjetoRegistro::consultar(data::Recordset& rs, const data::ConexionADO* cn, const std::string& sql,
                               const db::Params& valores, const std::string& mensaje, bool conError) {
    try {
        // `rs` is assigned only once the query has returned; an exception from the connection or
        // the query leaves the previous set in place.
        rs = conexionLectura(cn).query(sql, valores);
        return true;
    } catch (const std::exception& e) {
        std::string texto = mensaje;
        std::string detalle;
        if (conError) {
            data::PalabrasError p = data::PalabrasDe(e);
            texto += "\rError: " + std::to_string(data::NumeroErrorADO(e)) + p.tras("-");
            detalle = p.delMotor;
        }
        // The button the user pressed is kept in the session, where code after the read can look
        // at it.
        s_.GLO_RespuestaMsg = db::Value(
            static_cast<std::int32_t>(s_.host.msgBox(texto, ui::msg::Critical, "Advertencia", detalle)));
        return false;
    }
}

// Gives the WHERE and fills `valores` with one value per placeholder, in the order of the mode's
// properties. "UnReg" is tested first, so a catalogue mode of that name would not be reached. An
// unknown mode returns an empty condition and no values, which stands for the whole table.
std::string ObjetoRegistro::condicionModo(const ObjetoRegistro& registro, std::string_view tipo,
                                          db::Params& valores) const {
    if (tipo == "UnReg") {
        valores = registro.Clave();
        return condicionClave();
    }
    for (const registros::ModoConsulta& m : cat_.modos) {
        if (tipo != m.nombre) continue;
        for (const char* p : m.propiedades) valores.push_back(registro[p]);
        return m.donde;
    }
    return {};
}

bool ObjetoRegistro::LeerLocal(data::Recordset& rs, const ObjetoRegistro& registro, std::string_view tipo) {
    db::Params valores;
    const std::string donde = condicionModo(registro, tipo, valores);
    return LeerLocal(rs, donde, valores);
}

// With a mode the class does not know, this loads the first row of the whole table.
bool ObjetoRegistro::Leer(const ObjetoRegistro& registro, std::string_view tipo) {
    db::Params valores;
    const std::string donde = condicionModo(registro, tipo, valores);
    return Leer(donde, valores);
}

const data::Recordset& ObjetoRegistro::LeerGrilla(const std::string& sql, const char* metodo) {
    try {
        grilla_ = conexionLectura(nullptr).query(sql);
    } catch (const std::exception& e) {
        // The old grid is dropped so that rows of an earlier query are not taken for the result of
        // this one.
        grilla_.reset();
        MostrarErrorRegistro(s_, std::string("Error al Intentar Leer la Grilla de ") + cat_.registro + " - ",
                             metodo, e);
    }
    return grilla_;
}

std::vector<db::Value> ObjetoRegistro::copiarFila(const db::RecordSet& rs) const {
    // The row goes into a copy first: a column that cannot be taken leaves the members as they were.
    std::vector<db::Value> nuevos = valores_;
    auto copiar = [&](std::size_t i) {
        const Columna& c = cat_.columnas[i];
        // Such a column is skipped before `rs` is asked for it; the member keeps its current
        // value.
        if (c.marcas & registros::kValorClaveNuevo) return;  // no column of its own
        const db::Value& v = rs[c.columna];
        // Null is stored as the empty value of the column's type: an empty text for a Variante,
        // otherwise the type's initial value.
        if (v.isNull() && c.nulo == Nulo::Guardado) {
            nuevos[i] = c.tipo == registros::Tipo::Variante ? db::Value(std::string())
                                                            : registros::ValorInicial(c.tipo);
            return;
        }
        // Null becomes 1 January 1980, as text in a Variante and as a date in any other type.
        if (v.isNull() && c.nulo == Nulo::Dia1980) {
            nuevos[i] = c.tipo == registros::Tipo::Variante ? db::Value("01/01/1980")
                                                            : db::Value(db::DateTime::date(1980, 1, 1));
            return;
        }
        // For the remaining null rules a typed column either refuses the null (Ninguno raises,
        // which abandons the whole copy) or keeps the member's earlier value. A null in a Variante
        // goes on to Convertir.
        if (v.isNull() && c.tipo != registros::Tipo::Variante) {
            if (c.nulo == Nulo::Ninguno)
                throw db::ConversionError(std::string("Uso no válido de Null en ") + c.columna);
            return;
        }
        nuevos[i] = registros::Convertir(c.tipo, v);
    };
    // When the catalogue gives an order, only the columns it lists are copied and the others keep
    // their earlier values. The order also settles which column raises first when several cannot
    // be taken.
    if (cat_.ordenCopia.empty())
        for (std::size_t i = 0; i < nuevos.size(); ++i) copiar(i);
    else
        for (std::size_t i : cat_.ordenCopia) copiar(i);
    return nuevos;
}

bool ObjetoRegistro::Leer(const db::Params& clave, const data::ConexionADO* cn) {
    return Leer(condicionClave(), clave, cn);
}

bool ObjetoRegistro::Leer(std::string_view donde, const db::Params& valores, const data::ConexionADO* cn) {
    NoExiste = false;
    if (!LeerEn(rs_, cn, seleccion(donde), valores)) {
        // has_value() comes first because a first read that fails leaves no set to ask for its
        // end.
        NoExiste = rs_.has_value() && rs_->eof();
        return false;
    }
    // If the conversion raises, the members stay as they were, but `rs_` already holds the new
    // set, so RS() and the members can then belong to different rows.
    valores_ = copiarFila(*rs_);
    return true;
}

// The order is that of condicionClave, since both walk the same list of key columns; the two must
// change together.
db::Params ObjetoRegistro::Clave() const {
    db::Params r;
    for (std::size_t i : registros::ColumnasClave(cat_)) r.push_back(valores_[i]);
    return r;
}

// For two properties worth 3 and 15 the line is "\rClave: 3,15"; the leading CR lets it be
// appended straight to the function's name.
std::string ObjetoRegistro::lineaClave(const std::vector<const char*>& propiedades,
                                       const ObjetoRegistro& registro) {
    if (propiedades.empty()) return {};
    std::string t = "\rClave: ";
    for (std::size_t k = 0; k < propiedades.size(); ++k)
        t += (k ? "," : "") + registro[propiedades[k]].toText();
    return t;
}

// Common path of the three writers. The values come from `registro`, while the catalogue, session
// and message texts come from this object, so both must be of the same class. Exceptions end in
// the box and a false; nothing is rolled back here, which leaves the transaction to the caller.
bool ObjetoRegistro::escribir(const char* procedimiento, const char* metodo, const char* accion,
                              const std::vector<std::size_t>& columnas, bool alta,
                              const ObjetoRegistro& registro, data::ConexionADO* conexion,
                              std::vector<db::Value>* salidas, bool baja) const {
    try {
        data::ConexionADO& c = conexion ? *conexion : s_.GLO_ConexionNegocio;
        if (!c) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
        // Only an insert can have a plan of its own; a null plan sends it down the procedure path
        // like an update or a delete.
        if (const registros::PlanAlta* propia =
                alta ? registros::AltaPropia(cat_, *s_.Catalogo, procedimiento) : nullptr)
            return altaPropia(*propia, registro, *c, salidas);
        // The arguments' room is kept by the thread from one write to the next: a form writes row
        // after row, each with a vector of one value a column.
        thread_local std::vector<db::Value> sobrante;
        // What the call takes, held together: the lambda then fits in std::function's own room and a
        // write allocates nothing for it.
        struct {
            const char* procedimiento;
            std::vector<db::Value> args;
        } llamada{procedimiento, std::move(sobrante)};
        registros::AgregarEnviados(cat_, columnas, registro.valores_, alta, 1, llamada.args);
        // One more, default-constructed argument follows the columns when the catalogue says so;
        // deletes have their own flag, inserts and updates share the other.
        if (baja ? cat_.retornoBaja : cat_.retornoAltaModi) llamada.args.emplace_back();
        // The arguments are moved out inside the lambda, so it is good for a single run: a second
        // call would send an empty list.
        db::CallResult r = data::EjecutarProcedimiento(*c, [this, &llamada](db::Connection& en) {
            if (const db::Procedure* p =
                    registros::ProcedimientoPropio(cat_, *s_.Catalogo, llamada.procedimiento))
                return s_.Catalogo->call(en, *p, std::move(llamada.args));
            return s_.Catalogo->call(en, llamada.procedimiento, std::move(llamada.args));
        });
        if (salidas) {
            *salidas = std::move(r.outputs);
            if (alta && retornaAlta()) salidas->push_back(std::move(r.returnValue));
        }
        // clear() destroys the values but keeps the vector's capacity, which is what the next
        // write on this thread reuses; without it the old arguments would stand before the new
        // ones. After an exception this is skipped and the next write starts with a fresh vector.
        r.arguments.clear();
        sobrante = std::move(r.arguments);
        return true;
    } catch (const std::exception& e) {
        // A delete uses its own first line when the catalogue has one. Otherwise the line is
        // composed: action "Grabar" and name "Pesada" give "Error al Intentar Grabar Pesada - ".
        // The tests read the first character, so the catalogue's texts may be empty but not null.
        MostrarErrorRegistro(
            s_,
            baja && *cat_.primeraLineaBaja
                ? std::string(cat_.primeraLineaBaja)
                : std::string("Error al Intentar ") + accion +
                      (*cat_.nombreEscritura ? std::string(" ") + cat_.nombreEscritura : "") + " - ",
            std::string(*metodo ? metodo : procedimiento) +
                lineaClave(baja ? cat_.claveMensajeBaja : cat_.claveMensaje, registro),
            e);
        return false;
    }
}

// Has no handler of its own: it must be called from inside escribir's try, whose box reports its
// errors.
bool ObjetoRegistro::altaPropia(const registros::PlanAlta& plan, const ObjetoRegistro& registro,
                                db::Connection& c, std::vector<db::Value>* salidas) const {
    // The values sent are kept by the thread from one insert to the next, each over the last row's
    // value of its column (a text keeps its room).
    thread_local registros::EnvioAlta sobrante;
    struct {
        const registros::PlanAlta& plan;
        registros::EnvioAlta envio;
    } alta{plan, std::move(sobrante)};
    registros::PrepararAlta(plan, registro.valores_, alta.envio);
    db::CallResult r = data::EjecutarProcedimiento(
        c, [&alta](db::Connection& en) { return registros::EjecutarAlta(alta.plan, en, alta.envio); });
    // Outputs first and the return value last, the same layout escribir builds, because
    // TomarSalidas tells them apart only by position.
    if (salidas) {
        *salidas = std::move(r.outputs);
        if (retornaAlta()) salidas->push_back(std::move(r.returnValue));
    }
    sobrante = std::move(alta.envio);
    return true;
}

bool ObjetoRegistro::Alta(const ObjetoRegistro& registro, data::ConexionADO* conexion,
                          std::vector<db::Value>* salidas) const {
    return escribir(cat_.alta, cat_.metodoAlta, cat_.accionAlta, registros::ColumnasAltaFijas(cat_), true,
                    registro, conexion, salidas);
}

bool ObjetoRegistro::retornaAlta() const {
    for (const Columna& c : cat_.columnas)
        if (c.marcas & registros::kRetornoAlta) return true;
    return false;
}

// Hands out the values by position: with two output columns and one return column, salidas[0] and
// salidas[1] go to the outputs in insert order and salidas[2] to the return member. A shorter list
// leaves the remaining members untouched. Asignar converts and can raise, in which case the values
// already handed out stay assigned.
void ObjetoRegistro::TomarSalidas(const std::vector<db::Value>& salidas) {
    std::size_t k = 0;
    for (std::size_t i : registros::ColumnasAltaFijas(cat_))
        if (cat_.columnas[i].marcas & registros::kSalidaAlta && k < salidas.size()) Asignar(i, salidas[k++]);
    // The return value comes after the output values.
    for (std::size_t i = 0; i < cat_.columnas.size() && k < salidas.size(); ++i)
        if (cat_.columnas[i].marcas & registros::kRetornoAlta) Asignar(i, salidas[k++]);
}

// The procedure and the method name are replaced independently: giving only a procedure still
// shows the catalogue's method in the box, and when the method's name is empty the box shows the
// procedure's.
bool ObjetoRegistro::Modi(const ObjetoRegistro& registro, data::ConexionADO* conexion,
                          const char* procedimiento, const char* metodo) const {
    return escribir(procedimiento ? procedimiento : cat_.modi, metodo ? metodo : cat_.metodoModi,
                    cat_.accionModi, registros::ColumnasModiFijas(cat_), false, registro, conexion);
}

bool ObjetoRegistro::Baja(const ObjetoRegistro& registro, data::ConexionADO* conexion,
                          const char* procedimiento, const char* metodo) const {
    // The final `true` selects the delete's own return flag, first line and key properties in
    // escribir; the `false` before it keeps the insert plan out.
    return escribir(procedimiento ? procedimiento : cat_.baja, metodo ? metodo : cat_.metodoBaja,
                    cat_.accionBaja, registros::ColumnasBajaFijas(cat_), false, registro, conexion, nullptr,
                    true);
}

}  // namespace grain
