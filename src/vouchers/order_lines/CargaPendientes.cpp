#include "vouchers/order_lines/CargaPendientes.h"

#include "platform/db/Functions.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vouchers::pendientes {
namespace {

using db::Value;

// The first `n` characters of a text.
std::string primeros(const std::string& t, std::size_t n) {
    return std::string(os::utf8Prefix(t, n));
}

// The first `n` characters of a field's text, "" for none; a text is cut where it stands.
Value primerosDe(const Value& v, std::size_t n) {
    if (v.type() == db::Type::Text) return Value(os::utf8Prefix(v.text(), n));
    return Value(primeros(texto(v), n));
}

std::int32_t entero(std::string_view t) {
    std::int32_t n = 0;
    for (char c : t)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

// ---- the rule: each column of the work table from the listing's fields. The one-statement fill calls
// the same through SQL functions, which read a field as a column without a declared type is read (by
// its storage): the listing's columns that these read are texts built by the statement, its quantities
// (numbers by construction) and dates kept as text, which a declared type would read to the same value,
// or refuse alike.

// The article text of a row; on a barter-note row, what follows the barter note's own text.
std::string textoArticulo(const Value& v) {
    std::string t = texto(v);
    const std::size_t p = t.find("**|**");
    if (p != std::string::npos) t = std::string(os::trimSpaces(std::string_view(t).substr(p + 5)));
    return primeros(t, 255);
}
// The rubro (and subrubro): the article text's second and third bytes, as they stand.
Value rubroDe(const std::string& articulo) {
    return Value(articulo.size() >= 3 ? std::string_view(articulo).substr(1, 2) : std::string_view());
}
Value codigoArticuloDe(const std::string& articulo) {
    return Value(entero(articulo.size() > 4 ? std::string_view(articulo).substr(4, 6) : std::string_view()));
}
Value unidadDe(const Value& v) {
    return primerosDe(v, 5);
}
Value cuentaDe(const Value& v) {
    std::string cuenta = texto(v);
    std::replace(cuenta.begin(), cuenta.end(), '\'', ' ');
    std::replace(cuenta.begin(), cuenta.end(), ',', ' ');
    return Value(primeros(cuenta, 50));
}
// A date of the listing for the work table: 1 January 1900 when it has none.
Value fechaOMinima(const Value& v) {
    if (v.isNull()) return Value(db::DateTime::date(1900, 1, 1));
    return Value(v.toDate().dateOnly());
}
Value textoDe(const Value& v) {
    return primerosDe(v, 50);
}
Value identificacionDe(const Value& v) {
    return Value(static_cast<std::int32_t>(numero(v)));
}
Value volcadaDe(double cantidad) {
    return Value(procedimientos::CantidadVolcada(cantidad));
}
Value ceroSiNulo(const Value& v, Value cero) {
    return v.isNull() ? cero : v;
}
// The mark is not kept, but one that is no number still stops the fill, as it did.
void marcaDe(const Value& v) {
    static_cast<void>(numero(v));
}

// The listing's fields the row-by-row fill reads, in its order; each is found by its name once, and
// then read by position in every row.
enum CampoListado {
    kArticulo,
    kCuenta,
    kCantidad,
    kEnvaunid,
    kCodigouenmae,
    kCodigomae,
    kRpeTipocomprobante,
    kRpeCodigocomprobante,
    kRpeLetracomprobante,
    kRpeSucursalcomprobante,
    kRpeNumerocomprobante,
    kRpeRenglon,
    kPedidofecha,
    kPedido,
    kEntradasalida,
    kComprobantetipo,
    kComprobantecodigo,
    kComprobanteletra,
    kComprobantesucursal,
    kComprobantenumero,
    kComprobanterenglon,
    kComprobantefecha,
    kComprobante,
    kRpeCantidadpedida,
    kCantidadfacturada,
    kCantidadnc,
    kMarca,
    kRpeComercializacion,
    kTraidentificacion3n,
    kCamposListado
};
constexpr const char* kNombresListado[kCamposListado] = {"ARTICULO",
                                                         "cuenta",
                                                         "Cantidad",
                                                         "ENVAUNID",
                                                         "CodigoUenMae",
                                                         "CodigoMae",
                                                         "RPE_TIPOCOMPROBANTE",
                                                         "RPE_CODIGOCOMPROBANTE",
                                                         "RPE_LETRACOMPROBANTE",
                                                         "RPE_SUCURSALCOMPROBANTE",
                                                         "RPE_NUMEROCOMPROBANTE",
                                                         "RPE_RENGLON",
                                                         "PEDIDOFECHA",
                                                         "Pedido",
                                                         "ENTRADASALIDA",
                                                         "ComprobanteTipo",
                                                         "ComprobanteCodigo",
                                                         "ComprobanteLetra",
                                                         "ComprobanteSucursal",
                                                         "ComprobanteNumero",
                                                         "COMPROBANTERENGLON",
                                                         "ComprobanteFecha",
                                                         "Comprobante",
                                                         "RPE_CANTIDADPEDIDA",
                                                         "CANTIDADFACTURADA",
                                                         "CANTIDADNC",
                                                         "marca",
                                                         "RPE_COMERCIALIZACION",
                                                         "TRAIDENTIFICACION3N"};

// Where each field lies; a field the listing lacks fails as its first read by name would (a set
// without rows is never read).
std::array<int, kCamposListado> posiciones(db::RecordSet& rs) {
    std::array<int, kCamposListado> p{};
    rs.moveFirst();
    for (int i = 0; i < kCamposListado; ++i) {
        p[static_cast<std::size_t>(i)] = rs.columnIndex(kNombresListado[i]);
        if (p[static_cast<std::size_t>(i)] < 0 && !rs.eof()) rs.field(kNombresListado[i]);
    }
    return p;
}

// The rule's conversions as functions of the work connection's SQL.
using Conversion = Value (*)(const Value*);
struct Funcion {
    const char* nombre;
    int argumentos;
    Conversion cuerpo;
};
const Funcion kFunciones[] = {
    {"orv_pend_rubro", 1, [](const Value* a) { return rubroDe(textoArticulo(a[0])); }},
    {"orv_pend_codarticulo", 1, [](const Value* a) { return codigoArticuloDe(textoArticulo(a[0])); }},
    {"orv_pend_fecha", 1, [](const Value* a) { return fechaOMinima(a[0]); }},
    {"orv_pend_volcada", 1, [](const Value* a) { return volcadaDe(numero(a[0])); }},
    {"orv_pend_identificacion", 1, [](const Value* a) { return identificacionDe(a[0]); }},
    // CANTIDADNC, then the mark, which only has to be a number.
    {"orv_pend_nc", 2,
     [](const Value* a) {
         Value nc(numero(a[0]));
         marcaDe(a[1]);
         return nc;
     }},
};

// The work table's columns from the listing's fields in one SELECT (FILA: the row's number, from 1 in
// the listing's order). Where the rule has an SQL form that gives the same, the SQL says it: a text cut
// to its first characters (SUBSTR counts them as utf8Prefix does, in the valid UTF-8 the program
// writes), the account's quotes and commas, 0 for a voucher's missing sucursal, number or line, and a
// quantity, which the listing computes (a number, or NULL: 0), as the work table's NUMERIC column
// keeps the double of the rule. The rest is the rule's own code.
constexpr std::pair<const char*, const char*> kColumnasUnaSentencia[] = {
    {"RUBRO", "orv_pend_rubro(ARTICULO)"},
    {"SUBRUBRO", "orv_pend_rubro(ARTICULO)"},
    {"CODARTICULO", "orv_pend_codarticulo(ARTICULO)"},
    {"UMA", "COALESCE(SUBSTR(ENVAUNID, 1, 5), '')"},
    {"CUENTAUEN", "CodigoUenMae"},
    {"CUENTAMAE", "CodigoMae"},
    {"CUENTA", "SUBSTR(REPLACE(REPLACE(COALESCE(cuenta, ''), '''', ' '), ',', ' '), 1, 50)"},
    {"PEDTIPO", "RPE_TIPOCOMPROBANTE"},
    {"PEDCODIGO", "RPE_CODIGOCOMPROBANTE"},
    {"PEDLETRA", "RPE_LETRACOMPROBANTE"},
    {"PEDSUCURSAL", "RPE_SUCURSALCOMPROBANTE"},
    {"PEDNUMERO", "RPE_NUMEROCOMPROBANTE"},
    {"PEDRENGLON", "RPE_RENGLON"},
    {"PEDFECHA", "orv_pend_fecha(PEDIDOFECHA)"},
    {"PEDIDO", "COALESCE(SUBSTR(Pedido, 1, 50), '')"},
    {"CBTEENTRADASALIDA", "ENTRADASALIDA"},
    {"CBTETIPO", "ComprobanteTipo"},
    {"CBTECODIGO", "ComprobanteCodigo"},
    {"CBTELETRA", "ComprobanteLetra"},
    {"CBTESUCURSAL", "COALESCE(ComprobanteSucursal, 0)"},
    {"CBTENUMERO", "COALESCE(ComprobanteNumero, 0)"},
    {"CBTERENGLON", "COALESCE(COMPROBANTERENGLON, 0)"},
    {"CBTEFECHA", "orv_pend_fecha(ComprobanteFecha)"},
    {"COMPROBANTE", "COALESCE(SUBSTR(Comprobante, 1, 50), '')"},
    {"CANTIDAD", "COALESCE(Cantidad, 0)"},
    {"CANTIDADPEDIDA", "COALESCE(RPE_CANTIDADPEDIDA, 0)"},
    {"CANTIDADFACTURADA", "COALESCE(CANTIDADFACTURADA, 0)"},
    {"CANTIDADNC", "orv_pend_nc(CANTIDADNC, marca)"},
    {"COMERCIALIZACION", "RPE_COMERCIALIZACION"},
    {"IDENTIFICACION", "orv_pend_identificacion(TRAIDENTIFICACION3N)"},
    {"CANTIDADVOLCADA", "orv_pend_volcada(Cantidad)"},
};

std::string sentenciaUnica(const std::string& tabla, const std::string& listado) {
    std::string columnas, valores;
    for (const auto& [columna, valor] : kColumnasUnaSentencia) {
        columnas += columnas.empty() ? "" : ", ";
        columnas += columna;
        valores += valores.empty() ? "" : ", ";
        valores += valor;
    }
    return "INSERT INTO " + tabla + " (" + columnas + ") SELECT " + valores + " FROM (" + listado + ") L";
}

}  // namespace

std::string texto(const Value& v) {
    return v.isNull() ? std::string() : v.toText();
}

double numero(const Value& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

int CargarFilaPorFila(db::Connection& cn, const std::string& tabla, db::RecordSet& rs,
                      const std::function<void(int)>& avanzar) {
    std::string marcas;
    for (int i = 0; i < procedimientos::kCantidadColumnasTrabajoPendientes; ++i) marcas += i ? ", ?" : "?";
    auto inserta = cn.prepare("INSERT INTO " + tabla + " VALUES (" + marcas + ")");
    db::Transaction t(cn, db::TransactionMode::Read);
    // One row of values, refilled for each row of the listing: a field keeps its text's room from the
    // row before.
    db::Params fila(procedimientos::kCantidadColumnasTrabajoPendientes);
    int n = 0;
    const std::array<int, kCamposListado> c = posiciones(rs);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const db::RecordSet::Row& r = rs.currentRow();
        auto campo = [&r, &c](CampoListado k) -> const Value& { return r[static_cast<std::size_t>(c[k])]; };
        const std::string articulo = textoArticulo(campo(kArticulo));
        fila[7] = cuentaDe(campo(kCuenta));
        const double cantidad = numero(campo(kCantidad));
        fila[0] = Value(++n);
        fila[1] = rubroDe(articulo);
        fila[2] = fila[1];
        fila[3] = codigoArticuloDe(articulo);
        fila[4] = unidadDe(campo(kEnvaunid));
        fila[5] = campo(kCodigouenmae);
        fila[6] = campo(kCodigomae);
        fila[8] = campo(kRpeTipocomprobante);
        fila[9] = campo(kRpeCodigocomprobante);
        fila[10] = campo(kRpeLetracomprobante);
        fila[11] = campo(kRpeSucursalcomprobante);
        fila[12] = campo(kRpeNumerocomprobante);
        fila[13] = campo(kRpeRenglon);
        fila[14] = fechaOMinima(campo(kPedidofecha));
        fila[15] = textoDe(campo(kPedido));
        fila[16] = campo(kEntradasalida);
        fila[17] = campo(kComprobantetipo);
        fila[18] = campo(kComprobantecodigo);
        fila[19] = campo(kComprobanteletra);
        fila[20] = ceroSiNulo(campo(kComprobantesucursal), Value(std::int16_t{0}));
        fila[21] = ceroSiNulo(campo(kComprobantenumero), Value(std::int32_t{0}));
        fila[22] = ceroSiNulo(campo(kComprobanterenglon), Value(std::int16_t{0}));
        fila[23] = fechaOMinima(campo(kComprobantefecha));
        fila[24] = textoDe(campo(kComprobante));
        fila[25] = Value(cantidad);
        fila[26] = Value(numero(campo(kRpeCantidadpedida)));
        fila[27] = Value(numero(campo(kCantidadfacturada)));
        fila[28] = Value(numero(campo(kCantidadnc)));
        marcaDe(campo(kMarca));
        fila[29] = campo(kRpeComercializacion);
        fila[30] = identificacionDe(campo(kTraidentificacion3n));
        fila[31] = volcadaDe(cantidad);
        inserta->execute(fila);
        avanzar(n);
    }
    t.commit();
    return n;
}

std::optional<int> CargarEnUnaSentencia(db::Connection& cn, const std::string& tabla,
                                        const procedimientos::ConsultaPendientes& listado) {
    for (const Funcion& f : kFunciones)
        if (!db::registerFunction(cn, {f.nombre, f.argumentos, f.cuerpo})) return std::nullopt;
    try {
        db::Transaction t(cn, db::TransactionMode::Read);
        const std::int64_t filas = cn.execute(sentenciaUnica(tabla, listado.sql), listado.parametros);
        t.commit();
        return static_cast<int>(filas);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace vouchers::pendientes
