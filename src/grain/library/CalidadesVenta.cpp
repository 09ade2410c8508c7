/*
 * Builds a sales contract's quality listing in one forward pass over a query sorted by waybill.
 * Rows sharing a waybill number feed one record: the first gives the contract, kilos, grade and
 * factor, and each row's analysed item goes into the numbered column groups whose keyword occurs
 * in its description. A change of waybill writes the record and starts the next, and the last one
 * is written after the loop. The delete of the workstation's earlier rows and the inserts share
 * one transaction, so a failure midway keeps the old listing. The keyword tables are constant data
 * built on first use.
 */
#include "grain/library/CalidadesVenta.h"

#include "data/config/SistemaIni.h"
#include "grain/records/CLS_BusLogic.h"
#include "platform/db/ZeroPadding.h"
#include "platform/os/Text.h"

#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace grain {

namespace {

using db::Value;

constexpr const char* kTitulo = "Atención";

// A keyword of a cereal's table: the group it fills and the group's column abbreviation.
struct Entrada {
    // The number that ends the record's column names, as in LST_CODIGORUBRO3. It has to be from 1
    // to 30: miembrosGrupos resolves no others, a larger one makes asignar throw, and 0 would
    // reach a slot that names no group.
    int grupo;
    // Looked for anywhere inside the description, so a cut word covers its longer forms: "GRANOS
    // DA" finds "Granos dañados". Shortening a keyword widens what it catches.
    const char* palabra;
    const char* abreviatura;
};
using Tabla = std::vector<Entrada>;

// Keyed by the grain code the query returns as CAR_CODIGODGI. Code 17 is absent because its table
// depends on an installation option. Group numbers may leave gaps, and a group without an entry is
// never assigned for that grain.
const std::map<std::int32_t, Tabla>& tablasPorCereal() {
    static const std::map<std::int32_t, Tabla> tablas{
        {1,
         {{1, "MATERIAS EX", "M.E."},
          {2, "MATERIA GRASA", "M.G."},
          {3, "ACIDEZ", "ACID."},
          {4, "INSECTOS", "INS."},
          {5, "REVOLCADO EN TIERRA", "R.T."}}},
        {2,
         {{1, "MATERIAS EX", "M.E."},
          {2, "CHAMICO", "CHAM."},
          {3, "MATERIA GRASA", "M.G."},
          {4, "ACIDEZ", "ACID."},
          {5, "INSECTOS", "INS."},
          {6, "ESCLEROTOS", "ESC."}}},
        {9,
         {{1, "CONTENIDO MATERIA GRASA", "C.M.G."},
          {2, "ACIDEZ MATERIA GRASA", "A.M.G."},
          {3, "CUERPOS EXTRA", "C.E."},
          {4, "ACIDO ERUCICO", "A.E."},
          {5, "GLUCOSINOLATOS", "GLUC."}}},
        {11,
         {{1, "PESO HECT", "P.H."},
          {2, "TOTAL DA", "T.D."},
          {3, "GRANOS DA", "G.D."},
          {4, "GRANOS DE CARBON", "G.C."},
          {5, "GRANOS MANCHADOS", "G.M."},
          {6, "OTRO TIPO", "O.T."},
          {7, "GRANOS PICADOS", "G.P."}}},
        {12,
         {{1, "CAPACIDAD GERMINATIVA", "C.G."},
          {2, "DESECHOS TOTALES", "D.T."},
          {3, "MATERIAL BAJO ZARANDA", "M.B.Z"},
          {4, "GRANOS QUEB, PART, PEL, EXT", "G.Q.P.P.E."},
          {5, "GRANOS PICADOS", "G.P."},
          {6, "CARBON", "CARB."},
          {7, "MAT INERTES Y SEM EXTRAÑAS", "M.I."},
          {8, "HUMEDAD", "HUM."},
          {9, "PROTEINAS", "PROT."},
          {10, "CALIBRE", "CAL."}}},
        {14,
         {{1, "PESO HECT", "P.H."},
          {2, "MATERIAS EXTR", "M.E."},
          {3, "GRANOS AR", "G.A."},
          {4, "TOTAL DA", "T.D."},
          {5, "GRANOS CON CARBON", "G.C."},
          {6, "REVOLCADO EN TIERRA", "R.T."},
          {7, "PROTEINAS", "PROT."},
          {8, "GRANOS DE TRIGO PAN", "G.P.B."},
          {9, "GRANOS QUEBRADOS Y/O CHUZOS", "G.Q.y/oCH."},
          {10, "GRANOS QUEBRADOS Y/O CHUZOS", "G.Q.y/oCH."},
          {11, "GRANOS PICADOS", "G.P."},
          {12, "TREBOL DE OLOR", "T.O."},
          {13, "OLORES COMERCIALMENTE OBJETABLES", "O.C.O."},
          {15, "PUNTA NEGRA POR CARBON", "P.N.C."}}},
        {15,
         {{1, "PESO HECT", "P.H."},
          {2, "MATERIAS EXTR", "M.E."},
          {3, "GRANOS AR", "G.A."},
          {4, "TOTAL DA", "T.D."},
          {5, "GRANOS CON CARBON", "G.C."},
          {6, "REVOLCADO EN TIERRA", "R.T."},
          {7, "PROTEINAS", "PROT."},
          {8, "GRANOS PANZA BLANCA", "G.P.B."},
          {9, "GRANOS QUEBRADOS Y/O CHUZOS", "G.Q.y/oCH."},
          {10, "INSECTOS Y ARACNIDOS VIVOS", "I.y A.V."},
          {11, "GRANOS PICADOS", "G.P."},
          {12, "SEMILLAS DE TREBOL DE OLOR", "S.T.O."},
          {13, "OLORES COMERCIALMENTE OBJETABLES", "O.C.O."},
          {14, "PUNTA SOMBREADA POR TIERRA", "P.S.T."},
          {15, "PUNTA NEGRA POR CARBON", "P.N.C."},
          {16, "GRANOS VERDES", "P.S.C."}}},
        {16,
         {{1, "PESO HECT", "P.H."},
          {2, "MANCHADO", "MANCH."},
          {3, "GRANOS DA", "G.D."},
          {4, "GRANOS PICADOS", "G.P."},
          {5, "OLORES COMERCIALMENTE OBJETABLES", "G.P."},
          {6, "INSECTOS", "INS."},
          {7, "TOTAL DA", "T.D."}}},
        {19,
         {{1, "PESO HECT", "P.H."},
          {2, "GRANOS DA", "G.D."},
          {3, "GRANOS QUEBRADOS", "G.Q."},
          {4, "MATERIAS EXT", "M.E."},
          {5, "GRANOS PICADOS", "G.P."},
          {6, "COLOR", "COL."},
          {7, "OLORES COMERCIALMENTE OBJETABLES", "O.C.O."},
          {8, "GRANOS AMOHOSADOS", "G.A."},
          {9, "CHAMICO", "CHAM."},
          {10, "TIPO", "CHAM."}}},
        {23,
         {{1, "CUERPOS EXT", "CHAM."},
          {2, "GRANOS NEGROS", "G.N."},
          {3, "GRANOS QUEBRADOS Y/O PARTIDOS", "G.Q.P."},
          {4, "QUEMADOS O DE AVERIA", "G.D.Q.A."},
          {5, "CHAMICO", "CHAM."},
          {6, "INSECTOS", "INS."},
          {6, "TIERRA", "TIE."},
          {6, "GRANOS VERDES", "G.V."}}},
        {30,
         {{1, "COMUNES, DESCASCARADO Y ROTO", "C.E.C.D.R."},
          {2, "SIMILARES AL ALPISTE", "C.E.S.A."},
          {3, "GRANOS DA", "G.D."},
          {4, "GRANOS VERDE INTENSO", "G.V.I."},
          {5, "CORNEZUELO", "CORN."},
          {6, "CHAMICO", "CHAM."},
          {7, "EXCREMENTO DE ROEDORES", "E.R."},
          {8, "INSECTOS", "INS."}}},
    };
    return tablas;
}

// Cereal 17: group 13 stays empty in both layouts.
const Tabla& tablaGrano17(bool alternativa) {
    // Both layouts are function statics, so the reference handed back stays valid after the call.
    // The keyword "PEL" matches inside longer words too, such as "PELADOS".
    static const Tabla normal{{1, "PESO HECT", "P.H."},
                              {2, "CUERPOS EXT", "C.E."},
                              {3, "PEL", "G.P.R"},
                              {4, "GRANOS DA", "G.D."},
                              {5, "GRANOS DE CARBON", "G.D.C."},
                              {6, "MANCHADO", "MANCH."},
                              {7, "INSECTOS", "INS."},
                              {8, "CAPACIDAD GERMINATIVA", "C.G."},
                              {9, "DESECHOS TOTALES", "D.T."},
                              {10, "BAJO ZARANDA", "M.B.Z."},
                              {11, "CALIBRE", "CAL."},
                              {12, "PROTEINAS", "PROT."},
                              {14, "HUMEDAD", "HUM."}};
    static const Tabla alternativo{
        {1, "PESO HECT", "P.H."},        {2, "MATERIAS EXTRA", "M.E."}, {3, "GRANOS P/P", "G.P.P."},
        {4, "CAPACIDAD GERMIN", "C.G."}, {5, "BAJO ZARANDA", "B.Z."},   {6, "PROTEINA", "PROT."},
        {7, "GRANOS Q/P", "G.Q."},       {8, "HUMED", "HUM."},          {9, "CALIBRE", "CAL."},
        {10, "PAR.PEL.", "G.P.P.SC"},    {11, "CALIBRE", "CAL."},       {12, "ZAR.2.2", "ZAR.2.2"},
        {14, "CALIBRE S.Z", "CAL.SZ"}};
    return alternativa ? alternativo : normal;
}

// The members of each item group (1 to 30) of the listing's record, found once: a season's listing
// fills them row after row.
struct MiembrosGrupo {
    // Positions of the four columns of one group, as the record's Indice gives them for their
    // names.
    std::size_t codigo, descripcion, abreviatura, porcentaje;
};
// The first record passed in supplies the positions for all later ones, which holds because every
// caller passes the same record class. Slot 0 is only filler, so that group g sits at index g;
// hence 31 slots for 30 groups.
const std::vector<MiembrosGrupo>& miembrosGrupos(const CLS_LST_CalidVta& r) {
    static const std::vector<MiembrosGrupo> miembros = [&] {
        std::vector<MiembrosGrupo> m(31);
        for (int g = 1; g <= 30; ++g) {
            const std::string n = std::to_string(g);
            m[static_cast<std::size_t>(g)] = {
                r.Indice("LST_CODIGORUBRO" + n), r.Indice("LST_DESCRIPCIONRUBRO" + n),
                r.Indice("LST_ABREVIATURARUBRO" + n), r.Indice("LST_PORCENTAJERUBRO" + n)};
        }
        return m;
    }();
    return miembros;
}

// Every entry whose keyword occurs in the item's description (either letter case) fills its group.
void asignar(const Tabla& tabla, const db::RecordSet& fila, CLS_LST_CalidVta& r) {
    const Value& rubro = fila["ROB_RUBRO"];
    if (rubro.isNull()) return;  // a ticket without analysis places nothing
    // The trimmed text as stored goes into the record; the upper-cased copy serves only the
    // search.
    const std::string descripcion = os::Trim(fila["ROB_DESCRIPCION"].toText());
    const std::string mayusculas = os::upperCase(descripcion);
    const std::vector<MiembrosGrupo>& miembros = miembrosGrupos(r);
    for (const Entrada& e : tabla) {
        // The loop does not stop at the first match: an item whose description holds several
        // keywords fills each of their groups. When two items land in the same group the later row
        // overwrites the earlier, and the query's order makes that the higher item number.
        if (mayusculas.find(os::upperCase(e.palabra)) == std::string::npos) continue;
        const MiembrosGrupo& g = miembros.at(static_cast<std::size_t>(e.grupo));
        r.Asignar(g.codigo, rubro);
        r.Asignar(g.descripcion, Value(descripcion));
        r.Asignar(g.abreviatura, Value(e.abreviatura));
        r.Asignar(g.porcentaje, Value(fila["AVR_PORCENTAJE"].toDoubleOr(0)));
    }
}

// Rounds to the nearest whole number, halves away from zero: 1234.5 gives 1235. A null cell gives
// 0.
std::int32_t entero(const db::RecordSet& fila, const char* columna) {
    return static_cast<std::int32_t>(std::llround(fila[columna].toDoubleOr(0)));
}

// A fresh listing row from the first source row of a waybill.
void llenar(data::Session& s, const db::RecordSet& fila, CLS_LST_CalidVta& r) {
    // The module and workstation stored here are the key by which BorrarListadoCalidadesVenta
    // later finds these rows. Only values that hold for the whole waybill are set; the item groups
    // are left to asignar.
    r["LST_SUBSISTEMA"] = Value(s.GLO_Subsistema);
    r["LST_NOMBREPC"] = Value(s.GLO_NombrePC);
    r["LST_UENCONTRATO"] = fila["CTO_UENCONTRATO"];
    r["LST_NUMEROCONTRATO"] = fila["CTO_NUMEROCONTRATO"];
    r["LST_SUCUCARTAPORTE"] = Value(entero(fila, "SUCURSALCARTAPORTE"));
    r["LST_NUMECARTAPORTE"] = Value(entero(fila, "NUMEROCARTAPORTE"));
    r["LST_KILOSNETOSALIDA"] = Value(entero(fila, "KILOSSALIDA"));
    r["LST_KILOSNETODESCARGA"] = Value(entero(fila, "KILOSDESCARGA"));
    r["LST_GRADO"] = Value(entero(fila, "GRADO"));
    r["LST_FACTOR"] = Value(fila["FACTOR"].toDoubleOr(0));
}

// The net kilos after the four shrinks of one side of the trip, each 0 when missing.
std::string netos(const char* lado) {
    // `lado` is the column suffix, SALIDA or DESCARGA, and goes into the SQL text as it is, so it
    // must stay a literal from this code. With 30000 net kilos and shrinks of 300, 0, 150 and null
    // the expression yields 29550; without COALESCE that one null would make the whole result
    // null.
    const std::string l = lado;
    std::string r = "COALESCE(S.SAL_KILOSNETO" + l + ", 0)";
    for (const char* m : {"HUMEDAD", "ZARANDEO", "MANIPULEO", "VOLATIL"})
        r += " - COALESCE(S.SAL_MERMA" + std::string(m) + l + ", 0)";
    return r;
}

std::string consulta() {
    // The inner join drops a contract without its load, while the left joins keep contracts
    // without tickets and tickets without analysis. A contract with no tickets therefore still
    // returns one row, with 0 kilos and no item. The two parameters are the contract's UEN and
    // number, in that order. Ordering by waybill is what lets the caller group rows by comparing
    // neighbours; without it one waybill could be written several times. CARTAPORTE reads like
    // 0001-00002345.
    return "SELECT C.CTO_UENCONTRATO, C.CTO_NUMEROCONTRATO, G.CAR_CODIGODGI, " +
           db::zeroPadded("S.SAL_SUCUCARTAPORTE", 4) + " || '-' || " +
           db::zeroPadded("S.SAL_NUMECARTAPORTE", 8) +
           " AS CARTAPORTE, COALESCE(A.AVC_GRADO, 0) AS GRADO, COALESCE(A.AVC_FACTOR, 0) AS FACTOR, "
           "R.AVR_ITEM, "
           "COALESCE(S.SAL_SUCUCARTAPORTE, 0) AS SUCURSALCARTAPORTE, COALESCE(S.SAL_NUMECARTAPORTE, 0) AS "
           "NUMEROCARTAPORTE, " +
           netos("SALIDA") + " AS KILOSSALIDA, " + netos("DESCARGA") +
           " AS KILOSDESCARGA, O.ROB_RUBRO, O.ROB_DESCRIPCION, R.AVR_PORCENTAJE "
           "FROM CONTRATOS C INNER JOIN CARGAS G ON G.CAR_CODIGO = C.CTO_CARGA "
           "LEFT JOIN ROMANEOSSALIDA S ON S.SAL_UENCONTRATO = C.CTO_UENCONTRATO AND S.SAL_NUMEROCONTRATO = "
           "C.CTO_NUMEROCONTRATO "
           "LEFT JOIN ANALISISVENTACABEZA A ON A.AVC_OPERACIONROMANEO = 'S' AND A.AVC_UENROMANEO = "
           "S.SAL_UENROMANEO AND A.AVC_NUMEROROMANEO = S.SAL_NUMEROROMANEO AND A.AVC_SECUENCIA = "
           "S.SAL_SECUENCIA "
           "LEFT JOIN ANALISISVENTARENGLON R ON R.AVR_CAMARA = A.AVC_CAMARA AND R.AVR_NUMERO = A.AVC_NUMERO "
           "LEFT JOIN RUBROSOBSERVACIONES O ON O.ROB_CEREAL = G.CAR_CODIGODGI AND O.ROB_RUBRO = R.AVR_ITEM "
           "WHERE C.CTO_COMPRAVENTA = 'V' AND C.CTO_UENCONTRATO = ? AND C.CTO_NUMEROCONTRATO = ? "
           "ORDER BY SUCURSALCARTAPORTE, NUMEROCARTAPORTE, COALESCE(R.AVR_ITEM, 0)";
}

const char* const kErrorBorrar = "Hubo un Error al Intentar Borrar registros de la tabla LST_CALIDADESVENTA";

}  // namespace

bool BorrarListadoCalidadesVenta(data::Session& s, const std::string& subsistema, const std::string& nombrePC,
                                 data::ConexionADO* cn) {
    // Errors become false here, so a caller inside a transaction can leave it by returning and
    // have everything undone.
    try {
        s.GLO_SQLADO.ExecCmdSql(
            cn ? *cn : s.GLO_ConexionADO,
            "DELETE FROM LST_CALIDADESVENTA WHERE LST_SUBSISTEMA = ? AND LST_NOMBREPC = ?",
            {Value(subsistema), Value(nombrePC)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

bool alternativaGrano17(data::Session& s) {
    // Each call consults the installation option, which is why the listing keeps the answer in an
    // optional.
    return config::OpcionInstalacion(s.ArchivoSistemaIni, "RubrosCalidadGrano17Alternativos");
}

// The row's item by its cereal's table. Cereal 17's layout is read from the installation file only
// when `alternativa17` does not hold it yet: a listing reads it once for all its rows.
void asignarPorCereal(data::Session& s, const db::RecordSet& fila, CLS_LST_CalidVta& registro,
                      std::optional<bool>& alternativa17) {
    // A row with no grain code becomes 0, which has no table, so its item is placed nowhere.
    const std::int32_t cereal = fila["CAR_CODIGODGI"].toInt32Or(0);
    if (cereal == 17) {
        if (!alternativa17) alternativa17 = alternativaGrano17(s);
        return asignar(tablaGrano17(*alternativa17), fila, registro);
    }
    // A grain without a table is no error: its waybills are still listed, with their item groups
    // unassigned.
    const auto& tablas = tablasPorCereal();
    auto t = tablas.find(cereal);
    if (t != tablas.end()) asignar(t->second, fila, registro);
}

}  // namespace

bool AsignarRubroCalidadVenta(data::Session& s, const db::RecordSet& fila, CLS_LST_CalidVta& registro) {
    // Starts without a remembered layout, so every call for a grain 17 row consults the option
    // again. A loop over many rows should go through asignarPorCereal with one shared optional.
    std::optional<bool> alternativa17;
    asignarPorCereal(s, fila, registro, alternativa17);
    return true;
}

bool AsignarRubroCalidadGrano17(data::Session& s, const db::RecordSet& fila, CLS_LST_CalidVta& registro) {
    // Uses the grain 17 table without looking at the row's own grain code; the caller has to know
    // that the row belongs to it.
    asignar(tablaGrano17(alternativaGrano17(s)), fila, registro);
    return true;
}

bool GenerarListadoCalidadesVenta(data::Session& s, std::int16_t uenContrato, std::int32_t numeroContrato) {
    // The contract's rows are read on the business connection that then writes the listing, not on
    // GLO_ConexionADO (the same company). On SQLite a connection that reads after another one has
    // written drops its map of the file, and every page it reads next costs a fault: a listing run
    // contract after contract grew faster than its season did.
    if (!business::CLS_BusLogic(s).ConectarASQL()) return false;
    // Taken after ConectarASQL has succeeded, and used for the read, the delete and the inserts
    // alike.
    data::ConexionADO& cn = s.GLO_ConexionNegocio;
    db::RecordSet rs;
    try {
        s.GLO_SQLADO.GetRS(rs, cn, consulta(), {Value(uenContrato), Value(numeroContrato)});
    } catch (const std::exception&) {
        return false;  // the gateway has shown its box
    }
    // An unknown or purchase contract, or one without its load: nothing to list, the rows stay.
    if (rs.eof()) return false;
    try {
        // Opened only once there is something to list, so an empty result leaves the earlier rows
        // alone. Every return before commit() lets the transaction's destructor roll back.
        db::Transaction t(*cn);
        // Passing `cn` puts the delete inside this transaction. Without it the delete would run on
        // the main connection and could not be undone together with the inserts.
        if (!BorrarListadoCalidadesVenta(s, s.GLO_Subsistema, s.GLO_NombrePC, &cn)) {
            s.host.msgBox(kErrorBorrar, ui::msg::Exclamation, kTitulo);
            return false;
        }
        rs.moveFirst();
        // The waybill being gathered; the record always belongs to this key.
        std::string cartaPorte = os::Trim(rs["CARTAPORTE"].toText());
        auto registro = std::make_unique<CLS_LST_CalidVta>(s);
        llenar(s, rs, *registro);
        std::optional<bool> alternativa17;
        while (!rs.eof()) {
            // Only this branch advances the cursor. With waybills A, A, B the third row first
            // writes A and opens B without moving, then comes round again and places its own item
            // here. Advancing in the other branch would lose the first item of each new waybill.
            if (os::Trim(rs["CARTAPORTE"].toText()) == cartaPorte) {
                asignarPorCereal(s, rs, *registro, alternativa17);
                rs.moveNext();
                continue;
            }
            if (!registro->Alta_LST_CalidadesVenta(*registro)) return false;  // its box shown; rolled back
            cartaPorte = os::Trim(rs["CARTAPORTE"].toText());
            // A new record rather than a reused one, so groups filled for the previous waybill
            // cannot carry over into this one.
            registro = std::make_unique<CLS_LST_CalidVta>(s);
            llenar(s, rs, *registro);
        }
        // The loop writes a waybill only when the next one appears, so the last is still pending
        // here. This is also the only write for a contract with a single waybill.
        if (!registro->Alta_LST_CalidadesVenta(*registro)) return false;
        t.commit();
        return true;
    } catch (const std::exception& e) {
        s.host.msgBox(std::string("No se pudo preparar el listado de calidades: ") + e.what(),
                      ui::msg::Critical, kTitulo);
        return false;
    }
}

}  // namespace grain
