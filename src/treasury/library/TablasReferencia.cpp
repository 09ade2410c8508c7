/*
 * Opens rows of reference tables by key through one shared path. A typed function passes its own
 * name and key values to abrir, TablaDe finds the row of that name in a static table, sentencia
 * returns the SQL text already written for that row, and the Lectura helpers run it with the
 * values bound. The table and the statements are built on first use and are matched by position,
 * so they must keep the same order and size. ObtenerTablaCaratulaDistribucion stays outside this
 * path: it builds its own reading and handles its own errors.
 */
#include "treasury/library/TablasReferencia.h"

#include "data/Errores.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/os/Text.h"
#include "treasury/library/Lectura.h"

#include <functional>
#include <stdexcept>

namespace treasury {

// Returns the same vector on every call, built at the first one. TablaDe hands out references into
// it and sentencia computes positions from its addresses, so it must not become a copy or be
// changed after it is built.
const std::vector<TablaReferencia>& TablasReferencia() {
    // The key columns of a row must stand in the order in which its typed function passes the
    // values, because values are bound by position. The first text must match the name given to
    // abrir letter by letter; the compiler checks neither. A row without keys carries the column
    // that orders its rows.
    static const std::vector<TablaReferencia> tabla{
        {"AbrirCaja", "IECAJAS", {"CAJ_SUCURSAL", "CAJ_CODIGO"}, {}},
        {"AbrirDocContable", "IECTBDOCCONTABLES", {"CTD_SUCURSAL", "CTD_DOCCONTABLE"}, {}},
        {"AbrirTipoSubdiario", "IECTBTIPOSUBDIARIOS", {"TSD_CODIGOSUBDIARIO"}, {}},
        {"AbrirTipComprobante", "IETCOMPROB", {"TCB_TIPO"}, {}},
        {"AbrirNumeracionComprobante", "IETCOMPROBSUC", {"TCO_TIPO", "TCO_SUCURSAL"}, {}},
        {"AbrirCodComprobante", "IETCOMPROBTCODIGO", {"TCC_TIPO", "TCC_CODIGO"}, {}},
        {"AbrirCodComprobanteSuc", "IETCOMPROBTCODIGOSUC", {"CCO_TIPO", "CCO_CODIGO", "CCO_SUCURSAL"}, {}},
        {"AbrirOperadorCodComprobante",
         "IEOPERCODCOMP",
         {"OCP_SUCURSAL", "OCP_GRUPO", "OCP_OPERADOR", "OCP_TIPOCOMPROBANTE", "OCP_CODIGOCOMPROBANTE"},
         {}},
        {"AbrirValoresCodComprobante",
         "IETCOMPROBTCODIGOVAL",
         {"CCV_TIPO", "CCV_CODIGO", "CCV_TABLAVALORES"},
         {}},
        {"AbrirClaseValor", "IECLASESVALORES", {"CVA_CODIGO"}, {}},
        {"AbrirMoneda", "IEMONEDAS", {"MON_CODIGO"}, {}},
        {"AbrirBanco", "IEBANCOS", {"BCO_CODIGO"}, {}},
        {"AbrirTarjeta", "IETARCREDITO", {"TAR_CODIGO"}, {}},
        {"AbrirMaestroCuenta", "MAESTROCUENTAS", {"MAE_CODIGOUEN", "MAE_CODIGO"}, {}},
        {"AbrirComprobanteTerceros", "IETERCEROSCOM", {"TCE_SUCURSAL", "TCE_IDCOMPROBANTE"}, {}},
        {"AbrirGrupoDocContable",
         "IECTBDOCCONTABLESGRU",
         {"CTG_SUCURSAL", "CTG_DOCCONTABLE", "CTG_TABLACONTABLE"},
         {}},
        {"AbrirCuentaDocContable",
         "IECTBDOCCONTABLESCTA",
         {"CTC_SUCURSAL", "CTC_DOCCONTABLE", "CTC_TABLACONTABLE"},
         {}},
        {"AbrirAsiento", "IECTBASIENTO", {"ASE_SUCURSAL", "ASE_NUMEROASIENTOINT"}, {}},
        {"AbrirImpuesto", "IMPUESTOS", {"ITO_CODIGOIMPUESTO", "ITO_CODIGO"}, {}},
        {"AbrirConceptoGanancias", "IEGANNORMALES", {"GNO_CONCEPTO"}, {}},
        {"AbrirEscalaGanancias", "IEGANPROFESIONALES", {}, "GPR_HASTAMONTO"},
    };
    return tabla;
}

// Compares the names one by one and returns a reference into the static vector, which stays valid
// for the whole run and is what sentencia needs to find the statement.
const TablaReferencia& TablaDe(std::string_view rutina) {
    for (const TablaReferencia& t : TablasReferencia())
        if (t.rutina == rutina) return t;
    // A name mistyped in a typed function still compiles and ends here at its first call.
    throw std::out_of_range("No hay una tabla de referencia para " + std::string(rutina));
}

namespace {

// The statement of each opener of the table, written once: a load opens one of them for each row.
const std::string& sentencia(const TablaReferencia& t) {
    // Filled in the order of TablasReferencia(), so element i here is the statement of row i
    // there.
    static const std::vector<std::string> sentencias = [] {
        std::vector<std::string> v;
        for (const TablaReferencia& r : TablasReferencia()) {
            Lectura l{std::string(r.tabla), {}};
            // Only the SQL text is kept from this reading, so the key values are left null; the
            // real ones arrive as parameters with each open.
            for (std::string_view clave : r.claves) l.claves.push_back({std::string(clave), db::Value()});
            l.orden = std::string(r.orden);
            v.push_back(l.sql());
        }
        return v;
    }();
    const std::vector<TablaReferencia>& tablas = TablasReferencia();
    // std::less orders any two pointers, even those of different arrays, where a plain < gives no
    // guaranteed answer. The test must precede the subtraction below, which is defined only inside
    // the array. A copy of a row is refused too, even with equal fields, since its address lies
    // elsewhere.
    if (std::less<>{}(&t, tablas.data()) || !std::less<>{}(&t, tablas.data() + tablas.size()))
        throw std::out_of_range("La tabla de referencia " + std::string(t.rutina) + " no es de la librería");
    // The distance from the first row is the index: the row of AbrirDocContable is the second, so
    // it gives 1 and takes the second statement.
    return sentencias[static_cast<std::size_t>(&t - tablas.data())];
}

}  // namespace

void abrirReferencia(data::Session& s, const TablaReferencia& t, const db::Params& valores,
                     data::Recordset& rs) {
    // Keeps a statement from running with too few or too many values: AbrirCaja has two keys, so
    // one value alone stops here. The test comes before sentencia, so a wrong count ends quietly
    // even for a row that sentencia would refuse.
    if (valores.size() != t.claves.size()) {
        // A call with another number of keys names no row: no object.
        rs.reset();
        return;
    }
    abrirPorClave(s, sentencia(t), valores, rs, true);
}

std::string textoReferencia(data::Session& s, const TablaReferencia& t, const db::Params& valores,
                            std::string_view columna) {
    // Same test as in abrirReferencia, with the empty text in place of the missing object.
    if (valores.size() != t.claves.size()) return {};
    return textoPorClave(s, sentencia(t), valores, columna);
}

namespace {

// Joins the name to the shared opener. The exception of TablaDe is not caught here and reaches the
// caller of the typed function.
void abrir(data::Session& s, std::string_view rutina, const db::Params& valores, data::Recordset& rs) {
    abrirReferencia(s, TablaDe(rutina), valores, rs);
}

}  // namespace

// Values follow the key columns of the row: sucursal 3 and caja 12 look for CAJ_SUCURSAL 3 and
// CAJ_CODIGO 12.
void AbrirCaja(data::Session& s, std::int16_t sucursal, std::int32_t caja, data::Recordset& rs) {
    abrir(s, "AbrirCaja", {sucursal, caja}, rs);
}
void AbrirDocContable(data::Session& s, std::int16_t sucursal, const std::string& docContable,
                      data::Recordset& rs) {
    abrir(s, "AbrirDocContable", {sucursal, docContable}, rs);
}
void AbrirTipoSubdiario(data::Session& s, std::int16_t subdiario, data::Recordset& rs) {
    abrir(s, "AbrirTipoSubdiario", {subdiario}, rs);
}
void AbrirTipComprobante(data::Session& s, const std::string& tipo, data::Recordset& rs) {
    abrir(s, "AbrirTipComprobante", {tipo}, rs);
}
void AbrirNumeracionComprobante(data::Session& s, const std::string& tipo, std::int16_t sucursal,
                                data::Recordset& rs) {
    abrir(s, "AbrirNumeracionComprobante", {tipo, sucursal}, rs);
}
// Both keys are texts, so exchanging them would compile and look for the wrong row.
void AbrirCodComprobante(data::Session& s, const std::string& tipo, const std::string& codigo,
                         data::Recordset& rs) {
    abrir(s, "AbrirCodComprobante", {tipo, codigo}, rs);
}
void AbrirCodComprobanteSuc(data::Session& s, const std::string& tipo, const std::string& codigo,
                            std::int16_t sucursal, data::Recordset& rs) {
    abrir(s, "AbrirCodComprobanteSuc", {tipo, codigo, sucursal}, rs);
}
void AbrirOperadorCodComprobante(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                                 std::int16_t operador, const std::string& tipo, const std::string& codigo,
                                 data::Recordset& rs) {
    // The first three values share one type and the last two another; only their order ties them
    // to the OCP_ columns.
    abrir(s, "AbrirOperadorCodComprobante", {sucursal, grupo, operador, tipo, codigo}, rs);
}
void AbrirValoresCodComprobante(data::Session& s, const std::string& tipo, const std::string& codigo,
                                std::uint8_t tablaValores, data::Recordset& rs) {
    // Byte keys are wrapped explicitly with db::Value::byte, here and in the other openers that
    // take a std::uint8_t.
    abrir(s, "AbrirValoresCodComprobante", {tipo, codigo, db::Value::byte(tablaValores)}, rs);
}
void AbrirClaseValor(data::Session& s, std::uint8_t claseValor, data::Recordset& rs) {
    abrir(s, "AbrirClaseValor", {db::Value::byte(claseValor)}, rs);
}
std::string NombreClaseValor(data::Session& s, std::uint8_t claseValor) {
    // The search by name is done once, at the first call; the reference can be kept because the
    // table does not change.
    static const TablaReferencia& t = TablaDe("AbrirClaseValor");
    return textoReferencia(s, t, {db::Value::byte(claseValor)}, "CVA_DENOMINACION");
}
void AbrirMoneda(data::Session& s, std::int16_t moneda, data::Recordset& rs) {
    abrir(s, "AbrirMoneda", {moneda}, rs);
}
void AbrirBanco(data::Session& s, std::int16_t banco, data::Recordset& rs) {
    abrir(s, "AbrirBanco", {banco}, rs);
}
void AbrirTarjeta(data::Session& s, std::int16_t tarjeta, data::Recordset& rs) {
    abrir(s, "AbrirTarjeta", {tarjeta}, rs);
}
void AbrirMaestroCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta, data::Recordset& rs) {
    abrir(s, "AbrirMaestroCuenta", {uen, cuenta}, rs);
}
void AbrirComprobanteTerceros(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante,
                              data::Recordset& rs) {
    abrir(s, "AbrirComprobanteTerceros", {sucursal, idComprobante}, rs);
}
void AbrirGrupoDocContable(data::Session& s, std::int16_t sucursal, const std::string& docContable,
                           std::uint8_t tablaContable, data::Recordset& rs) {
    abrir(s, "AbrirGrupoDocContable", {sucursal, docContable, db::Value::byte(tablaContable)}, rs);
}
// Takes the same arguments as AbrirGrupoDocContable; only the name passed to abrir decides which
// of the two tables is read.
void AbrirCuentaDocContable(data::Session& s, std::int16_t sucursal, const std::string& docContable,
                            std::uint8_t tablaContable, data::Recordset& rs) {
    abrir(s, "AbrirCuentaDocContable", {sucursal, docContable, db::Value::byte(tablaContable)}, rs);
}
bool AbrirAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numeroInterno, data::Recordset& rs) {
    abrir(s, "AbrirAsiento", {sucursal, numeroInterno}, rs);
    // The object is tested first because a failed open leaves none, and eof() can be asked only of
    // an existing set.
    return rs && !rs->eof();
}
// Both keys are 16-bit integers: the tax code comes first, then the item within it.
void AbrirImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t codigo, data::Recordset& rs) {
    abrir(s, "AbrirImpuesto", {impuesto, codigo}, rs);
}
void AbrirConceptoGanancias(data::Session& s, std::int16_t concepto, data::Recordset& rs) {
    abrir(s, "AbrirConceptoGanancias", {concepto}, rs);
}
void AbrirEscalaGanancias(data::Session& s, data::Recordset& rs) {
    // No values against no keys passes the count test, so the whole table is read. The order
    // matters to a search that takes the first bracket whose upper bound is above a base.
    abrir(s, "AbrirEscalaGanancias", {}, rs);
}

std::string ObtenerTablaCaratulaDistribucion(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    try {
        Lectura l{"IECARATDISTRIB", {{"CAD_SUCURSAL", sucursal}, {"CAD_CARATULA", caratula}}};
        db::RecordSet rs = conexionLectura(s).query(l.sql(1), l.parametros());
        if (rs.eof()) return {};
        // A null name is raised as an error so that it takes the same way out as a failed read,
        // through the catch below; a missing row has already returned without a message.
        if (rs["CAD_TABLACARATULAS"].isNull())
            throw config::ErrorEjecucion(config::kErrorUsoNoValidoDeNull, "Uso no válido de Null");
        return os::Trim(rs["CAD_TABLACARATULAS"].toText());
    } catch (const std::exception& e) {
        data::MostrarErrorRDO(s, e);
        return {};
    }
}

}  // namespace treasury
