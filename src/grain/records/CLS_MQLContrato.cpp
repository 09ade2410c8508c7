/*
 * Reads, searches, writes, closes and lists contracts. The key read, the open test and the three
 * searches run on the record engine and pass their outcome through `encontrado`, which keeps
 * `NoExiste` in step with the result. The open test and the searches then copy columns from the
 * object's own set, so the read has to come first. The closing calls its procedure directly and
 * the browse builds its own statement; both turn an exception into a message box.
 */
#include "grain/records/CLS_MQLContrato.h"

#include "data/Errores.h"
#include "data/Procedimiento.h"
#include "data/config/ErrorEjecucion.h"
#include "database/procedures/granos/CatalogosGranos.h"
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/TextoConCeros.h"

namespace grain {

namespace {

// Stands for "no date" in the properties, where the table holds null. `ContratoAbierto` puts it in
// for a null reception end, and `Cierre_MQLContrato` recognises it through `vacia`.
const db::DateTime kFechaVacia{1899, 12, 30, 0, 0, 0};

// A number as `n` zero-padded digits: 10^n + x without its leading 1, alike on both engines; a number
// of more digits is written whole.
std::string ceros(const std::string& x, int n) {
    // With n = 2, `p` is "100": 7 gives 100 + 7 = 107 and, from the second character on, "07",
    // while 123 is not below 100 and comes out as "123". A null fails the comparison, reaches the
    // ELSE and stays null. `x` is pasted into the statement as it is, so it must be a column
    // expression and not a user's value.
    const std::string p = "1" + std::string(static_cast<std::size_t>(n), '0');
    return "CASE WHEN " + x + " < " + p + " THEN SUBSTR(CAST(" + p + " + " + x +
           " AS VARCHAR(20)), 2) ELSE CAST(" + x + " AS VARCHAR(20)) END";
}

std::string texto(const std::string& x) {
    return "CAST(" + x + " AS VARCHAR(20))";
}

// The box of the closing and the browse: the error's number and words alone.
void mostrarError(data::Session& s, const std::exception& e) {
    data::PalabrasError p = data::PalabrasDe(e);
    s.host.msgBox("Error Nº: " + std::to_string(data::NumeroErrorADO(e)) + p.tras("-"), ui::msg::Critical,
                  "Atención", p.delMotor);
}

bool vacia(const db::DateTime& d) {
    return d == kFechaVacia;
}

// The browse's statement and its values from the filters of `r`. The client column comes back null for an
// account of more than six digits or a UEN of more than two, as the certificates' grid shows one.
std::string consultaGrilla(const CLS_MQLContrato& r, db::Params& valores) {
    // The inner joins drop a contract whose account, load or article has no row in its table. The
    // columns built with `||` carry no alias except `CTO_CONTRATO`.
    std::string sql =
        "SELECT C.MQL_CTO_FECHAAPERTURA, " + ceros("C.MQL_CTO_UENCONTRATO", 2) + " || '-' || " +
        ceros("C.MQL_CTO_NUMEROCONTRATO", 8) + " AS CTO_CONTRATO, " + ConCeros("C.MQL_CTO_CODIGOUENCTA", 2) +
        " || '-' || " + ConCeros("C.MQL_CTO_CODIGOMAE", 6) +
        " || ' - ' || M.MAE_RAZONSOCIAL, C.MQL_CTO_CONTRATOEXTERNO, " + texto("C.MQL_CTO_CARGA") +
        " || '-' || RTRIM(G.CAR_DESCRIPCION) || ' (' || " + texto("C.MQL_CTO_CAMPANIA") +
        " || ')', C.MQL_CTO_RUBRO || " + texto("C.MQL_CTO_ARTICULO") +
        " || '-' || A.ART_DESCRIPCION, CASE WHEN C.MQL_CTO_RECEPCIONHASTA IS NULL OR "
        "C.MQL_CTO_RECEPCIONHASTA = ? THEN 0 ELSE 1 END, C.MQL_CTO_COMPRAVENTA, C.MQL_CTO_UENCONTRATO, "
        "C.MQL_CTO_NUMEROCONTRATO, C.MQL_CTO_CODIGOUENCTA, C.MQL_CTO_CODIGOMAE, C.MQL_CTO_CARGA FROM "
        "MQLCONTRATO C "
        "INNER JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = C.MQL_CTO_CODIGOUENCTA AND M.MAE_CODIGO = "
        "C.MQL_CTO_CODIGOMAE INNER JOIN CARGAS G ON G.CAR_CODIGO = C.MQL_CTO_CARGA INNER JOIN ARTICULOS A ON "
        "A.ART_RUBRO = C.MQL_CTO_RUBRO AND A.ART_SUBRUBRO = C.MQL_CTO_SUBRUBRO AND A.ART_ARTICULO = "
        "C.MQL_CTO_ARTICULO WHERE C.MQL_CTO_FECHAAPERTURA >= ? AND C.MQL_CTO_FECHAAPERTURA <= ?";
    // The first placeholder sits in the select list, in the CASE that gives 0 for a reception end
    // that is null or 1 January 1900 and 1 otherwise. Its value therefore comes before the two
    // bounds of the opening date.
    valores = {db::Value(db::DateTime{1900, 1, 1, 0, 0, 0}), r["FECHAAPERTURA"],
               db::Value(r.FFechaaperturaHasta)};
    // Adds a condition and its values in one step, which keeps placeholders and values in the same
    // order. `donde` needs one `?` for each property listed.
    auto condicion = [&](const std::string& donde, std::initializer_list<const char*> propiedades) {
        sql += " AND " + donde;
        for (const char* p : propiedades) valores.push_back(r[p]);
    };
    // A zero means the filter is not set, and the pair counts only when both parts are given: UEN
    // 3 with number 0 adds no condition. When it applies, it also limits the list to rows whose
    // `MQL_CTO_COMPRAVENTA` is 'C'.
    if (r["UENCONTRATO"].toInt32() != 0 && r["NUMEROCONTRATO"].toInt32() != 0)
        condicion(
            "C.MQL_CTO_COMPRAVENTA = 'C' AND C.MQL_CTO_UENCONTRATO = ? AND C.MQL_CTO_NUMEROCONTRATO = ?",
            {"UENCONTRATO", "NUMEROCONTRATO"});
    if (r["CARGA"].toInt32() != 0) condicion("C.MQL_CTO_CARGA = ?", {"CARGA"});
    // `SUBRUBRO` does not decide whether the filter applies, but its value is compared as it
    // stands once article and `RUBRO` are given.
    if (r["ARTICULO"].toInt32() != 0 && !r["RUBRO"].text().empty())
        condicion("C.MQL_CTO_RUBRO = ? AND C.MQL_CTO_SUBRUBRO = ? AND C.MQL_CTO_ARTICULO = ?",
                  {"RUBRO", "SUBRUBRO", "ARTICULO"});
    if (!r["CONTRATOEXTERNO"].text().empty()) condicion("C.MQL_CTO_CONTRATOEXTERNO = ?", {"CONTRATOEXTERNO"});
    if (r["CodigoUENCta"].toInt32() != 0 && r["CodigoMae"].toInt32() != 0)
        condicion("C.MQL_CTO_CODIGOUENCTA = ? AND C.MQL_CTO_CODIGOMAE = ?", {"CodigoUENCta", "CodigoMae"});
    if (r.FestadoACT == "A") sql += " AND C.MQL_CTO_RECEPCIONHASTA IS NULL";
    if (r.FestadoACT == "C") sql += " AND C.MQL_CTO_RECEPCIONHASTA IS NOT NULL";
    return sql + " ORDER BY C.MQL_CTO_FECHAAPERTURA DESC";
}

}  // namespace

CLS_MQLContrato::CLS_MQLContrato(data::Session& s) : ObjetoRegistro(s, registros::CatalogoMQLContrato()) {}

// Hands the flag back unchanged so callers can test it in the same expression; a successful read
// also resets `NoExiste` to false.
bool CLS_MQLContrato::encontrado(bool leido) {
    // A read that failed counts as not found too.
    NoExiste = !leido;
    return leido;
}

bool CLS_MQLContrato::Get_MQLContrato(const CLS_MQLContrato& registro) {
    return encontrado(Leer(registro.Clave()));
}

bool CLS_MQLContrato::ContratoAbierto(const CLS_MQLContrato& registro) {
    if (!encontrado(LeerLocal(RSPropio(), registro, "UnReg"))) return false;
    // True does not tell open from closed. An open contract returns true with 30 December 1899 in
    // `RECEPCIONHASTA`, a closed one returns true with its real date, and the caller has to
    // compare.
    const db::Value& hasta = (*RSPropio())["MQL_CTO_RECEPCIONHASTA"];
    (*this)["RECEPCIONHASTA"] = hasta.isNull() ? db::Value(kFechaVacia) : hasta;
    return true;
}

// Shared body of the three searches: `modo` picks the engine's query, and the key columns are
// copied from the set's current row. When nothing is found it returns before copying, so the
// properties keep their earlier values.
bool CLS_MQLContrato::buscar(const CLS_MQLContrato& registro, const char* modo, bool conCampania) {
    if (!encontrado(LeerLocal(RSPropio(), registro, modo))) return false;
    const db::RecordSet& rs = *RSPropio();
    (*this)["compraventa"] = rs["MQL_CTO_COMPRAVENTA"];
    (*this)["UENCONTRATO"] = rs["MQL_CTO_UENCONTRATO"];
    (*this)["NUMEROCONTRATO"] = rs["MQL_CTO_NUMEROCONTRATO"];
    // The search by grain alone passes false here, which leaves `Campania` untouched.
    if (conCampania) (*this)["Campania"] = rs["MQL_CTO_CAMPANIA"];
    return true;
}

bool CLS_MQLContrato::HayContratoAbiertoParaClienteCarga(const CLS_MQLContrato& registro) {
    return buscar(registro, "AbtoClteCar", false);
}

bool CLS_MQLContrato::HayContratoAbiertoParaClienteProductoFinalCarga(const CLS_MQLContrato& registro) {
    return buscar(registro, "AbtoCltePTCar", true);
}

bool CLS_MQLContrato::HayContratoAbiertoParaClienteProductoFinal(const CLS_MQLContrato& registro) {
    return buscar(registro, "AbtoCltePT", true);
}

bool CLS_MQLContrato::Get_MQLContrato_Local(data::Recordset& rs, const CLS_MQLContrato& registro,
                                            const std::string& tipo) {
    // Does not go through `encontrado`, so this method does not update `NoExiste` itself; the
    // caller has the result and `rs` to go by.
    return LeerLocal(rs, registro, tipo);
}

bool CLS_MQLContrato::Alta_MQLContrato(const CLS_MQLContrato& registro, data::ConexionADO* conexion) {
    return Alta(registro, conexion);
}

bool CLS_MQLContrato::Modi_MQLContrato(const CLS_MQLContrato& registro, data::ConexionADO* conexion) {
    return Modi(registro, conexion);
}

bool CLS_MQLContrato::Baja_MQLContrato(const CLS_MQLContrato& registro, data::ConexionADO* conexion) {
    return Baja(registro, conexion);
}

bool CLS_MQLContrato::Cierre_MQLContrato(const CLS_MQLContrato& registro, data::ConexionADO* conexion) {
    try {
        data::ConexionADO& c = conexion ? *conexion : s_.GLO_ConexionNegocio;
        if (!c) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
        const db::DateTime hasta = registro["RECEPCIONHASTA"].toDate();
        const std::size_t i = Indice("RECEPCIONHASTA");
        // The values go by position: side, UEN, number, reception end, branch. The empty date
        // becomes an empty text; another date is converted by `ValorEnviado` using the catalogue's
        // description of the `RECEPCIONHASTA` column, which is why its index is looked up first.
        std::vector<db::Value> args{
            registro["compraventa"], registro["UENCONTRATO"], registro["NUMEROCONTRATO"],
            vacia(hasta)
                ? db::Value(std::string())
                : registros::ValorEnviado(Catalogo(), Catalogo().columnas[i], db::Value(hasta), false),
            db::Value(registro["TRA_SUCURSAL"].toInt32())};
        data::EjecutarProcedimiento(*c, [&](db::Connection& en) {
            return s_.Catalogo->call(en, "Cierre_MQLContrato", std::move(args));
        });
        return true;
    } catch (const std::exception& e) {
        mostrarError(s_, e);
        return false;
    }
}

const data::Recordset& CLS_MQLContrato::ADO_SelectGrilla(const CLS_MQLContrato& registro) {
    try {
        db::Params valores;
        // This call also fills `valores`, so it has to run before the query that uses them.
        const std::string sql = consultaGrilla(registro, valores);
        db::Connection* lectura = business::CLS_BusLogic(s_).ConexionLectura();
        if (!lectura)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
        AsignarRS(lectura->query(sql, valores));
    } catch (const std::exception& e) {
        mostrarError(s_, e);
        // Without this, a failed browse would return the rows of the previous one. The caller
        // receives a reference to this object's slot, so a later browse changes what it sees.
        LimpiarRSGrilla();
    }
    return RSGrilla();
}

}  // namespace grain
