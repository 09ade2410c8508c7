#include "database/procedures/CatalogoRegistros.h"

#include "platform/db/Error.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace registros {

namespace {

const db::DateTime kFechaCero{1899, 12, 30, 0, 0, 0};

std::string etiqueta(const Columna& c) {
    return *c.parametro ? c.parametro : c.columna;
}

std::string tipoSql(const Columna& c) {
    switch (c.tipo) {
        case Tipo::Texto:
            return "VARCHAR(" + std::to_string(c.ancho) + ")";
        case Tipo::Corto:
        case Tipo::Marca:
            return "SMALLINT";
        case Tipo::Entero:
            return "INTEGER";
        case Tipo::Doble:
            return "DOUBLE PRECISION";
        case Tipo::Fecha:
        case Tipo::Hora:
            return "TIMESTAMP";
        case Tipo::Variante:
            return c.marcas & kVarianteFecha ? "VARCHAR(8)" : "TEXT";
    }
    return "TEXT";
}

// Digits written and read by hand: every value of a record goes through here on each write.
void digitos(char* destino, int valor, int cuantos) {
    for (int i = cuantos - 1; i >= 0; --i, valor /= 10) destino[i] = static_cast<char>('0' + valor % 10);
}
bool leerDigitos(std::string_view t, std::size_t desde, std::size_t cuantos, int& valor) {
    valor = 0;
    for (std::size_t i = desde; i < desde + cuantos; ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        valor = valor * 10 + (t[i] - '0');
    }
    return true;
}

// "hh:mm:ss" as the time of day of the zero date.
db::Value hora(const db::Value& v) {
    if (v.isNull()) return {};
    const std::string& t = v.text();
    int h = 0, m = 0, s = 0;
    if (t.size() != 8 || t[2] != ':' || t[5] != ':' || !leerDigitos(t, 0, 2, h) || !leerDigitos(t, 3, 2, m) ||
        !leerDigitos(t, 6, 2, s) || h > 23 || m > 59 || s > 59)
        throw db::ConversionError("hora inválida: " + t);
    return db::Value(db::DateTime{1899, 12, 30, h, m, s});
}

// "yyyymmdd" as a date.
db::Value fecha(const db::Value& v) {
    if (v.isNull()) return {};
    // The writers' own text, read by hand (every date of every row comes this way); any other text,
    // or a day that does not exist, goes through the ordinary reading and its error.
    if (v.type() == db::Type::Text && v.text().size() == 8) {
        int a = 0, m = 0, d = 0;
        const std::string& t = v.text();
        if (leerDigitos(t, 0, 4, a) && leerDigitos(t, 4, 2, m) && leerDigitos(t, 6, 2, d))
            if (const db::DateTime f = db::DateTime::date(a, m, d); f.valid()) return db::Value(f);
    }
    auto d = v.type() == db::Type::Text ? db::DateTime::parse(v.text()) : db::DateTime::parse(v.toText());
    if (!d) throw db::ConversionError("fecha inválida: " + v.toText());
    return db::Value(*d);
}

// Whether the column receives its value as a text it stores as a date or a time.
bool deFechaOHora(const Columna& c) {
    return c.tipo == Tipo::Fecha || c.tipo == Tipo::Hora;
}

// The received text of a date or time column as the column stores it.
db::Value fechaOHora(const Columna& c, const db::Value& v) {
    return c.tipo == Tipo::Fecha ? fecha(v) : hora(v);
}

// A received argument taken into `valores` as the column stores it.
void almacenar(const Columna& c, db::Value& v, db::Params& valores) {
    if (deFechaOHora(c))
        valores.push_back(fechaOHora(c, v));
    else
        valores.push_back(std::move(v));
}

std::vector<db::Parameter> parametros(const Catalogo& cat, const std::vector<std::size_t>& cols,
                                      bool alta = false, bool retorno = false, bool baja = false) {
    std::vector<db::Parameter> p;
    p.reserve(cols.size() + 1);
    for (std::size_t i : cols)
        p.push_back({baja && *cat.columnas[i].parametroBaja ? std::string(cat.columnas[i].parametroBaja)
                                                            : etiqueta(cat.columnas[i]),
                     TipoEnviado(cat, cat.columnas[i]),
                     alta && (cat.columnas[i].marcas & kSalidaAlta) ? db::Direction::InputOutput
                                                                    : db::Direction::Input});
    if (retorno) p.push_back({"RETORNO", db::adInteger, db::Direction::Output});
    return p;
}

// The trailing RETORNO after the `n` values, when the writer has one: 0, never read.
void responderRetorno(db::ProcedureCall& c, bool retorno, std::size_t n) {
    if (retorno) c.setOutput(static_cast<int>(n), db::Value(std::int32_t{0}));
    c.setReturn(db::Value(std::int32_t{0}));
}

std::string condicion(const Catalogo& cat, const std::vector<std::size_t>& clave) {
    std::string w;
    for (std::size_t i : clave) w += std::string(w.empty() ? "" : " AND ") + cat.columnas[i].columna + " = ?";
    return w;
}

std::string condicionClave(const Catalogo& cat) {
    return condicion(cat, ColumnasClave(cat));
}

// The columns naming the row the update writes.
std::vector<std::size_t> columnasFilaModi(const Catalogo& cat) {
    if (cat.claveModi.empty()) return ColumnasClave(cat);
    std::vector<std::size_t> r;
    for (const char* p : cat.claveModi) r.push_back(IndicePropiedad(cat, p));
    return r;
}

// Where each of the columns `clave` stands among the parameters `cols`, in that order.
std::vector<std::size_t> posiciones(const std::vector<std::size_t>& clave,
                                    const std::vector<std::size_t>& cols) {
    std::vector<std::size_t> r;
    for (std::size_t i : clave)
        r.push_back(static_cast<std::size_t>(std::find(cols.begin(), cols.end(), i) - cols.begin()));
    return r;
}

std::vector<std::size_t> posicionesClave(const Catalogo& cat, const std::vector<std::size_t>& cols) {
    return posiciones(ColumnasClave(cat), cols);
}

template <class Incluida>
std::vector<std::size_t> columnas(const Catalogo& cat, Incluida incluida) {
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < cat.columnas.size(); ++i)
        if (incluida(cat.columnas[i])) r.push_back(i);
    return r;
}

// The positions among `cols` of the columns `elegida` picks.
template <class Elegida>
std::vector<std::size_t> posicionesDe(const Catalogo& cat, const std::vector<std::size_t>& cols,
                                      Elegida elegida) {
    std::vector<std::size_t> r;
    for (std::size_t k = 0; k < cols.size(); ++k)
        if (elegida(cat.columnas[cols[k]])) r.push_back(k);
    return r;
}

// The kind a column's value travels as when it is sent as held; Null when it always goes through
// ValorEnviado's rules (dates, times, variants, texts a writer may cut).
db::Type viajaTalCual(const Catalogo& cat, const Columna& col) {
    const bool porReglas = col.tipo == Tipo::Fecha || col.tipo == Tipo::Hora || col.tipo == Tipo::Variante ||
                           (col.tipo == Tipo::Texto && (col.marcas & kCorta));
    return porReglas ? db::Type::Null : db::typeOfAdo(TipoEnviado(cat, col));
}

}  // namespace

// How our insert writes the arguments it received, and how a writer of the catalogue sends it its
// members directly: worked out at registration.
struct PlanAlta {
    // One a column the insert sends, in its order.
    struct Posicion {
        std::size_t columna;
        db::Type viaja;      // as TiposEnviadosTalCual
        db::Type declarado;  // the kind of its parameter
        db::Type talCual;    // the kind of a member bound as held: viaja, a date's, a 16-bit one (Null: none)
        bool fechaOHora;
    };
    const Catalogo* cat = nullptr;
    std::string sql;
    std::vector<std::size_t> cols;
    std::vector<std::size_t> fechas;   // positions of the dates and times
    std::vector<std::size_t> salidas;  // positions of the values given back
    std::vector<std::size_t> textos;   // positions of the other values that travel as texts
    std::vector<Posicion> posiciones;
    // The procedure, once it is in the program's catalogue.
    const db::Procedure* procedimiento = nullptr;

    static const PlanAlta* de(const Catalogo& c) {
        return c.derivados.planAlta_.load(std::memory_order_acquire);
    }
    static void registrado(const Catalogo& c, const PlanAlta* plan) {
        c.derivados.planAlta_.store(plan, std::memory_order_release);
    }
};

namespace {

// Whether the argument at `k` is one the insert gives back (setOutput has written it).
bool esSalida(const PlanAlta& plan, std::size_t k) {
    return std::find(plan.salidas.begin(), plan.salidas.end(), k) != plan.salidas.end();
}

// A value taken over by the body, as a move leaves it (a text is left empty, the rest as it was).
void tomado(db::Value& v) {
    db::Value llevado(std::move(v));
}

// The arguments taken over by a copy of their own, as the columns store them: what antesDeAlta works
// on, its changes never shown in the call's arguments.
void insertarAparte(const Catalogo& cat, const PlanAlta& plan, db::ProcedureCall& c) {
    std::vector<db::Value>& args = c.arguments();
    const auto primero = std::make_move_iterator(args.begin());
    db::Params valores(primero, primero + static_cast<std::ptrdiff_t>(plan.cols.size()));
    // A date's or a time's text goes back to its argument, read as the column stores it.
    for (std::size_t k : plan.fechas) {
        args[k] = std::move(valores[k]);
        valores[k] = fechaOHora(cat.columnas[plan.cols[k]], args[k]);
    }
    if (cat.antesDeAlta) cat.antesDeAlta(c.connection(), valores);
    c.connection().execute(plan.sql, valores);
    for (std::size_t k : plan.salidas) c.setOutput(static_cast<int>(k), valores[k]);
}

// The same written from the arguments where they are (no second vector): a date or a time is stored
// in its place while its text waits aside, and the arguments are then left as insertarAparte leaves
// them.
void insertarEnSuLugar(const Catalogo& cat, const PlanAlta& plan, db::ProcedureCall& c) {
    std::vector<db::Value>& args = c.arguments();
    std::vector<db::Value> textosFecha;
    textosFecha.reserve(plan.fechas.size());
    for (std::size_t k : plan.fechas) {
        textosFecha.push_back(std::move(args[k]));
        args[k] = fechaOHora(cat.columnas[plan.cols[k]], textosFecha.back());
    }
    c.connection().execute(plan.sql, args);
    for (std::size_t k : plan.salidas) c.setOutput(static_cast<int>(k), args[k]);
    for (std::size_t j = 0; j < plan.fechas.size(); ++j)
        if (!esSalida(plan, plan.fechas[j])) args[plan.fechas[j]] = std::move(textosFecha[j]);
    for (std::size_t k : plan.textos) tomado(args[k]);
}

void registrarAlta(db::Catalogue& catalogo, const Catalogo& cat) {
    auto nuevo = std::make_shared<PlanAlta>();
    PlanAlta& plan = *nuevo;
    plan.cat = &cat;
    plan.cols = ColumnasAlta(cat);
    std::string nombres, marcas;
    for (std::size_t i : plan.cols) {
        nombres += std::string(nombres.empty() ? "" : ", ") + cat.columnas[i].columna;
        marcas += marcas.empty() ? "?" : ", ?";
    }
    plan.sql = std::string("INSERT INTO ") + cat.tabla + " (" + nombres + ") VALUES (" + marcas + ")";
    plan.fechas = posicionesDe(cat, plan.cols, deFechaOHora);
    plan.salidas =
        posicionesDe(cat, plan.cols, [](const Columna& col) { return (col.marcas & kSalidaAlta) != 0; });
    plan.textos = posicionesDe(cat, plan.cols, [&cat](const Columna& col) {
        return !deFechaOHora(col) && !(col.marcas & kSalidaAlta) &&
               db::typeOfAdo(TipoEnviado(cat, col)) == db::Type::Text;
    });
    for (std::size_t i : plan.cols) {
        const Columna& col = cat.columnas[i];
        const db::Type viaja = viajaTalCual(cat, col);
        // A 16-bit member that travels as a 32-bit integer is bound as it is: both engines bind the two
        // kinds alike (SQLite's integer, PostgreSQL's text of the number).
        const db::Type talCual = deFechaOHora(col)                                     ? db::Type::Date
                                 : col.tipo == Tipo::Corto && viaja == db::Type::Int32 ? db::Type::Int16
                                                                                       : viaja;
        plan.posiciones.push_back(
            {i, viaja, db::typeOfAdo(TipoEnviado(cat, col)), talCual, deFechaOHora(col)});
    }
    catalogo.add({cat.alta, parametros(cat, plan.cols, true, cat.retornoAltaModi), db::adInteger,
                  [&cat, plan = std::shared_ptr<const PlanAlta>(nuevo)](db::ProcedureCall& c) {
                      // In place when the arguments are the row's values alone and nobody changes them
                      // before they are written.
                      if (cat.antesDeAlta || cat.retornoAltaModi)
                          insertarAparte(cat, *plan, c);
                      else
                          insertarEnSuLugar(cat, *plan, c);
                      responderRetorno(c, cat.retornoAltaModi, plan->cols.size());
                  }});
    // The program's catalogue keeps its procedures, and so the plan, while it runs.
    if (&catalogo == &db::Catalogue::global()) {
        plan.procedimiento = catalogo.find(cat.alta);
        PlanAlta::registrado(cat, nuevo.get());
    }
}

// A date's or a time's member as our insert stores the text its writer sends for it (fecha(), hora()
// of ValorEnviado's text): from the member itself wherever that text reads back as written, else
// through the text, with its error.
db::Value fechaOHoraDeMiembro(const Catalogo& cat, const Columna& c, const db::Value& v) {
    const db::DateTime d = v.toDate();
    if (c.tipo == Tipo::Fecha) {
        // A day that exists has the four digits of its year and the two of its month and its day.
        if (const db::DateTime f = d.dateOnly(); f.valid()) return db::Value(f);
    } else if (d.hour >= 0 && d.minute >= 0 && d.second >= 0) {
        return db::Value(db::DateTime{1899, 12, 30, d.hour % 24, d.minute % 60, d.second % 60});
    }
    return fechaOHora(c, ValorEnviado(cat, c, v, true));
}

// A date as "yyyymmdd".
db::Value textoFecha(const db::DateTime& d) {
    std::string t(8, '0');
    digitos(t.data(), d.year, 4);
    digitos(t.data() + 4, d.month, 2);
    digitos(t.data() + 6, d.day, 2);
    return db::Value(std::move(t));
}

}  // namespace

void RegistrarModi(db::Catalogue& catalogo, const Catalogo& cat, const char* nombre) {
    if (!*nombre) return;
    const std::vector<std::size_t> cols = ColumnasModi(cat);
    const std::vector<std::size_t> fila = columnasFilaModi(cat);
    const std::vector<std::size_t> clave = posiciones(fila, cols);
    std::vector<std::size_t> fijadas;
    std::string sets;
    for (std::size_t k = 0; k < cols.size(); ++k) {
        const Columna& c = cat.columnas[cols[k]];
        if (c.marcas & kClave) continue;
        fijadas.push_back(k);
        sets += std::string(sets.empty() ? "" : ", ") + c.columna + " = ?";
    }
    const std::string sql =
        std::string("UPDATE ") + cat.tabla + " SET " + sets + " WHERE " + condicion(cat, fila);
    catalogo.add({nombre, parametros(cat, cols, false, cat.retornoAltaModi), db::adInteger,
                  [&cat, cols, fijadas, clave, sql](db::ProcedureCall& c) {
                      db::Params valores;
                      valores.reserve(cols.size());
                      for (std::size_t k : fijadas)
                          almacenar(cat.columnas[cols[k]], c.arguments()[k], valores);
                      for (std::size_t k : clave) almacenar(cat.columnas[cols[k]], c.arguments()[k], valores);
                      if (c.connection().execute(sql, valores) == 0)
                          throw db::Error(db::ErrorKind::NotFound, std::string("No existe en ") + cat.tabla +
                                                                       " el registro a modificar");
                      responderRetorno(c, cat.retornoAltaModi, cols.size());
                  }});
}

void RegistrarBaja(db::Catalogue& catalogo, const Catalogo& cat, const char* nombre) {
    const std::vector<std::size_t> cols = ColumnasBaja(cat);
    std::vector<db::Parameter> p = parametros(cat, cols, false, cat.retornoBaja, true);
    const std::vector<std::size_t> clave = posicionesClave(cat, cols);
    const std::string sql = std::string("DELETE FROM ") + cat.tabla + " WHERE " + condicionClave(cat);
    catalogo.add({nombre, std::move(p), db::adInteger, [&cat, cols, clave, sql](db::ProcedureCall& c) {
                      if (clave.empty()) {
                          c.setReturn(db::Value(std::int32_t{0}));
                          return;
                      }
                      db::Params valores;
                      for (std::size_t k : clave) almacenar(cat.columnas[cols[k]], c.arguments()[k], valores);
                      if (c.connection().execute(sql, valores) == 0 && cat.bajaExigeFila)
                          throw db::Error(db::ErrorKind::NotFound,
                                          std::string("No existe en ") + cat.tabla + " el registro a borrar");
                      responderRetorno(c, cat.retornoBaja, cols.size());
                  }});
}

Columna ColumnaSinPrefijo(const char* propiedad, const char* columna, Tipo tipo, int ancho,
                          std::uint16_t marcas) {
    const char* parametro = std::strchr(columna, '_');
    return {propiedad,
            columna,
            tipo,
            ancho,
            static_cast<std::uint16_t>(marcas | (tipo == Tipo::Texto ? kCorta : 0)),
            Nulo::Ninguno,
            0,
            parametro ? parametro + 1 : ""};
}

int TipoEnviado(const Catalogo& cat, const Columna& col) {
    if (col.enviado) return col.enviado;
    switch (col.tipo) {
        case Tipo::Texto:
        case Tipo::Fecha:
        case Tipo::Hora:
            return db::adVarChar;
        case Tipo::Corto:
            return cat.cortoComoSmallint ? db::adSmallInt : db::adInteger;
        case Tipo::Entero:
            return db::adInteger;
        case Tipo::Doble:
            return db::adDouble;
        case Tipo::Marca:
            return db::adBoolean;
        case Tipo::Variante:
            return col.marcas & kVarianteFecha ? db::adVarChar : db::adLongVarChar;
    }
    return db::adVarChar;
}

db::Value ValorEnviado(const Catalogo& cat, const Columna& col, const db::Value& valor, bool alta) {
    switch (col.tipo) {
        case Tipo::Fecha:
            return textoFecha(valor.toDate());
        case Tipo::Hora: {
            const db::DateTime d = valor.toDate();
            std::string t = "00:00:00";
            digitos(t.data(), d.hour % 24, 2);
            digitos(t.data() + 3, d.minute % 60, 2);
            digitos(t.data() + 6, d.second % 60, 2);
            return db::Value(std::move(t));
        }
        case Tipo::Texto: {
            // The width counts characters, as the column does: a cut by bytes kept fewer of them and
            // could split an accented letter, a text the server refuses.
            const auto ancho = static_cast<std::size_t>(col.corte ? col.corte : col.ancho);
            if (col.marcas & (alta ? kCortaAlta : kCortaModi) && valor.text().size() > ancho) {
                const std::string_view cortado = os::utf8Prefix(valor.text(), ancho);
                if (cortado.size() < valor.text().size()) return db::Value(std::string(cortado));
            }
            return valor;
        }
        case Tipo::Variante:
            if (!(col.marcas & kVarianteFecha) || valor.isEmpty()) return valor;
            return textoFecha(valor.toDate());
        default:
            break;
    }
    const int tipo = TipoEnviado(cat, col);
    if (valor.type() == db::typeOfAdo(tipo)) return valor;  // already of the type it travels as
    return tipo == db::adVarChar ? db::Value(valor.toText()) : db::Value::ofAdo(tipo, valor);
}

db::Value EnviadoConvertido(const Catalogo& cat, std::size_t i, db::Type viaja, const db::Value& valor,
                            bool alta) {
    // A 16-bit member sent as a 32-bit integer (most catalogues send them so): widened as convert does,
    // without its switch.
    if (viaja == db::Type::Int32 && valor.type() == db::Type::Int16) return db::Value(valor.toInt32());
    // A number of another kind for a number or a flag is converted as ofAdo would (its text rules only
    // matter for a text or a null, which keep to ValorEnviado).
    if (viaja != db::Type::Null && viaja != db::Type::Text && valor.type() != db::Type::Text &&
        !valor.isNull())
        return valor.convert(viaja);
    return ValorEnviado(cat, cat.columnas[i], valor, alta);
}

void AgregarEnviados(const Catalogo& cat, const std::vector<std::size_t>& columnas,
                     const std::vector<db::Value>& valores, bool alta, std::size_t libres,
                     std::vector<db::Value>& enviados) {
    enviados.reserve(enviados.size() + columnas.size() + libres);
    const std::vector<db::Type>& viajan = TiposEnviadosTalCual(cat);
    for (std::size_t i : columnas) AgregarEnviado(cat, i, viajan[i], valores[i], alta, enviados);
}

db::Value ValorInicial(Tipo tipo) {
    switch (tipo) {
        case Tipo::Texto:
            return db::Value(std::string());
        case Tipo::Corto:
            return db::Value(std::int16_t{0});
        case Tipo::Entero:
            return db::Value(std::int32_t{0});
        case Tipo::Doble:
            return db::Value(0.0);
        case Tipo::Marca:
            return db::Value(false);
        case Tipo::Fecha:
        case Tipo::Hora:
            return db::Value(kFechaCero);
        case Tipo::Variante:
            return {};
    }
    return {};
}

db::Value ValorInicial(const Columna& col) {
    if (col.tipo == Tipo::Variante && col.marcas & kVarianteFecha) return db::Value(std::string());
    return ValorInicial(col.tipo);
}

db::Value Convertir(Tipo tipo, const db::Value& valor) {
    if (DeSuTipo(tipo, valor)) return valor;
    if (valor.isNull()) throw db::ConversionError("Uso no válido de Null");
    switch (tipo) {
        case Tipo::Texto:
            return db::Value(valor.toText());
        case Tipo::Corto:
            return db::Value(valor.toInt16());
        case Tipo::Entero:
            return db::Value(valor.toInt32());
        case Tipo::Doble:
            return db::Value(valor.toDouble());
        case Tipo::Marca:
            return db::Value(valor.toBool());
        case Tipo::Fecha:
        case Tipo::Hora:
            return db::Value(valor.toDate());
        case Tipo::Variante:
            break;
    }
    return valor;
}

namespace {

bool fechaDeTrabajo(const db::DateTime& d) {
    return d.dateOnly() == kFechaCero || (d >= kFechaMinima && d <= kFechaMaxima);
}

bool conRango(const Columna& col) {
    return (col.marcas & kRango) != 0;
}

// The words of a maximum, made once from its limit.
std::string maximo(const char* formato, double limite) {
    char texto[64];
    std::snprintf(texto, sizeof texto, formato, limite);
    return texto;
}

// Why the number `d` lies outside the range the marks of `col` give; empty when it lies inside.
std::string causaFueraDeRango(const Columna& col, double d) {
    static const std::string kSobrePorcentaje = maximo("supera el máximo de %.0f %%", kPorcentajeMaximo);
    static const std::string kSobreBalanza =
        maximo("supera el máximo de una balanza (%.0f kg)", kPesoMaximoBalanza);
    static const std::string kSobreImporte = maximo("supera el máximo de %.2f", kImporteMaximoRegistro);
    static const std::string kBajoImporte = maximo("es menor que el mínimo de -%.2f", kImporteMaximoRegistro);
    const std::uint16_t m = col.marcas;
    if (d < 0 && (m & (kNoNegativo | kPorcentaje | kPesoBalanza))) return "no puede ser negativo";
    if ((m & kPorcentaje) && d > kPorcentajeMaximo) return kSobrePorcentaje;
    if ((m & kPesoBalanza) && d > kPesoMaximoBalanza) return kSobreBalanza;
    if (m & kImporte) {
        if (d > kImporteMaximoRegistro) return kSobreImporte;
        if (d < -kImporteMaximoRegistro) return kBajoImporte;
    }
    return {};
}

}  // namespace

bool SeRevisa(const Columna& col) {
    switch (col.tipo) {
        case Tipo::Fecha:
        case Tipo::Doble:
            return true;
        case Tipo::Corto:
        case Tipo::Entero:
            return conRango(col);
        case Tipo::Variante:
            return (col.marcas & kVarianteFecha) != 0;
        default:
            return false;
    }
}

const std::vector<char>& ColumnasRevisadas(const Catalogo& cat) {
    const DerivadosCatalogo& c = cat.derivados;
    std::lock_guard<std::mutex> l(c.m_);
    if (!c.revisadas_) {
        std::vector<char> v;
        v.reserve(cat.columnas.size());
        for (const Columna& col : cat.columnas) v.push_back(SeRevisa(col) ? 1 : 0);
        c.revisadas_ = std::make_unique<const std::vector<char>>(std::move(v));
    }
    return *c.revisadas_;
}

std::string CausaValorRechazado(const Columna& col, const db::Value& valor) {
    switch (col.tipo) {
        case Tipo::Fecha: {
            if (valor.type() != db::Type::Date) return {};
            const db::DateTime d = valor.toDate();
            if (!d.dateOnly().valid()) return "no es una fecha";
            if (!fechaDeTrabajo(d))
                return "fecha fuera del rango " + kFechaMinima.ddmmyyyy() + " a " + kFechaMaxima.ddmmyyyy();
            return {};
        }
        case Tipo::Doble: {
            if (valor.type() != db::Type::Double) return {};
            const double d = valor.toDouble();
            if (!std::isfinite(d)) return "no es un número";
            return conRango(col) ? causaFueraDeRango(col, d) : std::string();
        }
        case Tipo::Corto:
        case Tipo::Entero: {
            const db::Type t = valor.type();
            if ((t == db::Type::Int16 || t == db::Type::Int32) && conRango(col))
                return causaFueraDeRango(col, valor.toInt32());
            return {};
        }
        case Tipo::Variante: {
            if (!(col.marcas & kVarianteFecha) || valor.isNull() || valor.isEmpty()) return {};
            const std::optional<db::DateTime> d = valor.type() == db::Type::Date
                                                      ? std::optional(valor.toDate())
                                                      : db::DateTime::parse(valor.toText());
            // A text that is no date is the writer's to convert, as it always was.
            if (d && !fechaDeTrabajo(*d))
                return "fecha fuera del rango " + kFechaMinima.ddmmyyyy() + " a " + kFechaMaxima.ddmmyyyy();
            return {};
        }
        default:
            return {};
    }
}

namespace {

db::ValueRefused rechazoDe(const Columna& col, const std::string& causa) {
    return db::ValueRefused("Valor inválido en " + std::string(col.propiedad) + ": " + causa + ".");
}

}  // namespace

void RevisarValor(const Columna& col, const db::Value& valor) {
    if (std::string causa = CausaValorRechazado(col, valor); !causa.empty()) throw rechazoDe(col, causa);
}

void AsignarRevisado(const Columna& col, db::Value& miembro, const db::Value& valor) {
    if (DeSuTipo(col.tipo, valor)) {
        RevisarValor(col, valor);
        miembro = valor;
        return;
    }
    const auto rechazo = [&](const std::string& causa) { return rechazoDe(col, causa); };
    db::Value nuevo;
    try {
        nuevo = Convertir(col.tipo, valor);
    } catch (const db::ValueRefused&) {
        throw;
    } catch (const db::ConversionError&) {
        // The member's kind names the refusal: a number beyond it, a text that is none.
        const bool numero = valor.type() != db::Type::Text && !valor.isNull();
        switch (col.tipo) {
            case Tipo::Corto:
            case Tipo::Entero:
                throw rechazo(
                    numero
                        ? "no cabe en la columna (" +
                              std::string(col.tipo == Tipo::Corto ? "hasta 32767" : "hasta 2147483647") + ")"
                    : valor.isNull() ? "falta el valor"
                                     : "no es un número entero");
            case Tipo::Fecha:
            case Tipo::Hora:
                throw rechazo(valor.isNull() ? "falta la fecha" : "no es una fecha");
            default:
                throw rechazo(valor.isNull() ? "falta el valor" : "no es un número");
        }
    }
    if (const std::string causa = CausaValorRechazado(col, nuevo); !causa.empty()) throw rechazo(causa);
    miembro = std::move(nuevo);
}

std::vector<std::size_t> ColumnasAlta(const Catalogo& cat) {
    return columnas(cat, [](const Columna& c) { return !(c.marcas & kSinAlta); });
}

std::vector<std::size_t> ColumnasModi(const Catalogo& cat) {
    if (cat.columnasModi.empty())
        return columnas(cat, [](const Columna& c) { return !(c.marcas & kSinModi); });
    std::vector<std::size_t> r;
    for (const char* p : cat.columnasModi) r.push_back(IndicePropiedad(cat, p));
    return r;
}

std::vector<std::size_t> ColumnasBaja(const Catalogo& cat) {
    std::vector<std::size_t> r = ColumnasClave(cat);
    for (std::size_t i : columnas(cat, [](const Columna& c) { return (c.marcas & kEnBaja) != 0; }))
        r.push_back(i);
    return r;
}

const std::vector<std::size_t>& listaEscritura(const Catalogo& cat, DerivadosCatalogo::Escritura e) {
    const DerivadosCatalogo& c = cat.derivados;
    std::lock_guard<std::mutex> l(c.m_);
    auto& lista = c.listas_[e];
    if (!lista)
        lista = std::make_unique<const std::vector<std::size_t>>(
            e == DerivadosCatalogo::kAlta   ? ColumnasAlta(cat)
            : e == DerivadosCatalogo::kModi ? ColumnasModi(cat)
                                            : ColumnasBaja(cat));
    return *lista;
}

const std::vector<std::size_t>& ColumnasAltaFijas(const Catalogo& cat) {
    return listaEscritura(cat, DerivadosCatalogo::kAlta);
}

const std::vector<std::size_t>& ColumnasModiFijas(const Catalogo& cat) {
    return listaEscritura(cat, DerivadosCatalogo::kModi);
}

const std::vector<std::size_t>& ColumnasBajaFijas(const Catalogo& cat) {
    return listaEscritura(cat, DerivadosCatalogo::kBaja);
}

const std::vector<db::Type>& TiposEnviadosTalCual(const Catalogo& cat) {
    const DerivadosCatalogo& c = cat.derivados;
    std::lock_guard<std::mutex> l(c.m_);
    if (!c.enviados_) {
        std::vector<db::Type> v;
        v.reserve(cat.columnas.size());
        for (const Columna& col : cat.columnas) v.push_back(viajaTalCual(cat, col));
        c.enviados_ = std::make_unique<const std::vector<db::Type>>(std::move(v));
    }
    return *c.enviados_;
}

const db::Procedure* ProcedimientoPropio(const Catalogo& cat, const db::Catalogue& en, const char* nombre) {
    if (&en != &db::Catalogue::global()) return nullptr;
    const std::size_t e = nombre == cat.alta   ? DerivadosCatalogo::kAlta
                          : nombre == cat.modi ? DerivadosCatalogo::kModi
                          : nombre == cat.baja ? DerivadosCatalogo::kBaja
                                               : 3;
    if (e == 3) return nullptr;
    std::atomic<const db::Procedure*>& hallado = cat.derivados.procedimientos_[e];
    const db::Procedure* p = hallado.load(std::memory_order_acquire);
    // One not registered yet is looked for again next time (it may come later).
    if (!p && (p = en.find(nombre))) hallado.store(p, std::memory_order_release);
    return p;
}

const PlanAlta* AltaPropia(const Catalogo& cat, const db::Catalogue& en, const char* nombre) {
    if (nombre != cat.alta || cat.antesDeAlta || cat.retornoAltaModi || &en != &db::Catalogue::global())
        return nullptr;
    return PlanAlta::de(cat);
}

void PrepararAlta(const PlanAlta& plan, const std::vector<db::Value>& valores, EnvioAlta& envio) {
    const std::size_t n = plan.posiciones.size();
    std::vector<db::Value>& enviados = envio.valores;
    enviados.resize(n);
    envio.revisar.clear();
    for (std::size_t k = 0; k < n; ++k) {
        const PlanAlta::Posicion& p = plan.posiciones[k];
        const db::Value& m = valores[p.columna];
        // Copied over the value the last row left there: a text keeps its room.
        if (p.talCual != db::Type::Null && m.type() == p.talCual) {
            enviados[k] = m;
            continue;
        }
        db::Value& v = enviados[k];
        v = EnviadoConvertido(*plan.cat, p.columna, p.viaja, m, true);
        if (!v.isNull() && v.type() != p.declarado) envio.revisar.push_back(k);
    }
}

db::CallResult EjecutarAlta(const PlanAlta& plan, db::Connection& c, EnvioAlta& envio) {
    const db::Procedure& proc = *plan.procedimiento;
    // What the call does to its arguments before the body: a value not of its parameter's kind is
    // converted, or refused in the call's words (every other one is of its kind, or a date's member).
    for (std::size_t k : envio.revisar)
        envio.valores[k] = db::Catalogue::argumentFor(proc, k, envio.valores[k]);
    struct {
        const PlanAlta& plan;
        std::vector<db::Value>& valores;
        std::vector<db::Value> salidas;
    } alta{plan, envio.valores, {}};
    // The body runs as the procedure, with no arguments of its own: the call words its errors as ever.
    const db::Procedure cuerpo{
        proc.name, {}, proc.returnType, [&alta](db::ProcedureCall& llamada) {
            const PlanAlta& p = alta.plan;
            std::vector<db::Value>& v = alta.valores;
            for (std::size_t k : p.fechas) {
                const Columna& col = p.cat->columnas[p.cols[k]];
                v[k] = v[k].type() == db::Type::Date ? fechaOHoraDeMiembro(*p.cat, col, v[k])
                                                     : fechaOHora(col, v[k]);
            }
            llamada.connection().execute(p.sql, v);
            for (std::size_t k : p.salidas)
                alta.salidas.push_back(db::Value::ofAdo(p.procedimiento->parameters[k].type, v[k]));
            llamada.setReturn(db::Value(std::int32_t{0}));
        }};
    db::CallResult r = db::Catalogue::global().call(c, cuerpo, {});
    r.outputs = std::move(alta.salidas);
    return r;
}

const std::vector<db::Value>& ValoresIniciales(const Catalogo& cat) {
    const DerivadosCatalogo& c = cat.derivados;
    std::lock_guard<std::mutex> l(c.m_);
    if (!c.iniciales_) {
        std::vector<db::Value> v;
        v.reserve(cat.columnas.size());
        for (const Columna& col : cat.columnas) v.push_back(ValorInicial(col));
        c.iniciales_ = std::make_unique<const std::vector<db::Value>>(std::move(v));
    }
    return *c.iniciales_;
}

std::vector<std::size_t> ColumnasClave(const Catalogo& cat) {
    if (cat.clave.empty()) return columnas(cat, [](const Columna& c) { return (c.marcas & kClave) != 0; });
    std::vector<std::size_t> r;
    for (const char* p : cat.clave)
        for (std::size_t i = 0; i < cat.columnas.size(); ++i)
            if (std::string_view(cat.columnas[i].propiedad) == p) r.push_back(i);
    return r;
}

std::size_t IndicePropiedad(const Catalogo& cat, const char* propiedad) {
    for (std::size_t i = 0; i < cat.columnas.size(); ++i)
        if (std::string_view(cat.columnas[i].propiedad) == propiedad) return i;
    throw std::out_of_range(std::string("sin la propiedad ") + propiedad);
}

std::vector<std::size_t> OrdenCopia(std::size_t columnas, std::size_t tras,
                                    const std::vector<std::size_t>& movidas) {
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < columnas; ++i) {
        if (std::find(movidas.begin(), movidas.end(), i) != movidas.end()) continue;
        r.push_back(i);
        if (i == tras) r.insert(r.end(), movidas.begin(), movidas.end());
    }
    return r;
}

void RegistrarProcedimientos(db::Catalogue& catalogo, const Catalogo& cat) {
    if (!cat.altaYBajaPropias) registrarAlta(catalogo, cat);
    RegistrarModi(catalogo, cat, cat.modi);
    if (!cat.altaYBajaPropias) RegistrarBaja(catalogo, cat, cat.baja);
}

std::string SentenciaCreacion(const Catalogo& cat) {
    std::string cols;
    for (const Columna& c : cat.columnas)
        if (!(c.marcas & kValorClaveNuevo))
            cols += std::string(cols.empty() ? "" : ",\n") + "    " + c.columna + " " + tipoSql(c);
    std::string t = std::string("CREATE TABLE ") + cat.tabla + " (\n" + cols + "\n);\n";
    std::string clave;
    for (std::size_t i : ColumnasClave(cat))
        clave += std::string(clave.empty() ? "" : ", ") + cat.columnas[i].columna;
    if (!clave.empty())
        t += std::string("CREATE UNIQUE INDEX ") + cat.tabla + "_CLAVE ON " + cat.tabla + " (" + clave +
             ");\n";
    return t;
}

std::vector<const Catalogo*>& Registrados() {
    static std::vector<const Catalogo*> lista;
    return lista;
}

Registracion::Registracion(const Catalogo& cat) {
    RegistrarProcedimientos(db::Catalogue::global(), cat);
    Registrados().push_back(&cat);
}

}  // namespace registros
