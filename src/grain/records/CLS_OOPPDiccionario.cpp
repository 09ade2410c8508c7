/*
 * Looks up, lists and maintains dictionary rows through the record engine. The three finders go
 * through one helper, which copies the five search values into a scratch record and lets a mode
 * name select the query. The reader into a caller's set builds the same kind of scratch record
 * from plain arguments, while the full-key read passes its values directly. The grid listing
 * bypasses the catalogue's queries with a fixed SELECT of its own.
 */
#include "grain/records/CLS_OOPPDiccionario.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

namespace {

// The article is left-padded with zeros to six digits: 42 has length 2, so SUBSTR takes 4 zeros
// and gives 000042, which follows the rubro directly. The outer joins keep a dictionary row in the
// list even when its article or grain has no match. The raw key columns are selected as well, so a
// row need not be parsed back from its display text.
constexpr const char* kGrilla =
    "SELECT OOPP_DIC_RUBRO || SUBSTR('000000', 1, 6 - LENGTH(CAST(OOPP_DIC_ARTICULO AS VARCHAR(10)))) || "
    "CAST(OOPP_DIC_ARTICULO AS VARCHAR(10)) || ' - ' || ART_DESCRIPCION AS ARTICULO, "
    "CAST(OOPP_DIC_CARGA AS VARCHAR(6)) || ' - ' || CAR_DESCRIPCION AS CARGA, OOPP_DIC_CEREALENARCHIVO, "
    "OOPP_DIC_RUBRO, OOPP_DIC_ARTICULO, OOPP_DIC_CARGA FROM OOPPDICCIONARIO "
    "LEFT OUTER JOIN ARTICULOS ON ART_RUBRO = OOPP_DIC_RUBRO AND ART_SUBRUBRO = OOPP_DIC_SUBRUBRO AND "
    "ART_ARTICULO = OOPP_DIC_ARTICULO "
    "LEFT OUTER JOIN CARGAS ON CAR_CODIGO = OOPP_DIC_CARGA "
    "ORDER BY OOPP_DIC_CARGA";

}  // namespace

CLS_OOPPDiccionario::CLS_OOPPDiccionario(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoOOPPDiccionario()) {}

bool CLS_OOPPDiccionario::buscar(const CLS_OOPPDiccionario& Dicc, const char* tipo) {
    // The search values are copied first: `Dicc` is often this record, which the read overwrites.
    CLS_OOPPDiccionario busqueda(s_);
    // Just the five plain key values are copied; the members ending in 1 serve the update and have
    // no part in a search.
    for (const char* p : {"RUBRO", "SUBRUBRO", "ARTICULO", "CARGA", "CerealEnArchivo"}) busqueda[p] = Dicc[p];
    return Leer(busqueda, tipo);
}

bool CLS_OOPPDiccionario::Get_OOPPDiccionarioXArticulo(const CLS_OOPPDiccionario& Dicc) {
    return buscar(Dicc, "Articulo");
}

bool CLS_OOPPDiccionario::Get_OOPPDiccionarioXCarga(const CLS_OOPPDiccionario& Dicc) {
    return buscar(Dicc, "Carga");
}

bool CLS_OOPPDiccionario::Get_OOPPDiccionarioXCerealEnArchivo(const CLS_OOPPDiccionario& Dicc) {
    return buscar(Dicc, "CerealEnArchivo");
}

bool CLS_OOPPDiccionario::Get_OOPPDiccionario(const std::string& RUBRO, const std::string& SUBRUBRO,
                                              std::int32_t ARTICULO, std::int16_t CARGA,
                                              const std::string& CerealEnArchivo) {
    // The values must stay in this order, since nothing but position says which key column each
    // belongs to.
    return Leer({db::Value(RUBRO), db::Value(SUBRUBRO), db::Value(ARTICULO), db::Value(CARGA),
                 db::Value(CerealEnArchivo)});
}

bool CLS_OOPPDiccionario::Get_OOPPDiccionario_Local(data::Recordset& rs, const std::string& RUBRO,
                                                    const std::string& SUBRUBRO, std::int32_t ARTICULO,
                                                    std::int16_t CARGA, const std::string& CerealEnArchivo,
                                                    const std::string& tipo) {
    // A read by mode takes its values from a record, so the arguments go into a temporary one and
    // this instance's own properties play no part in the search.
    CLS_OOPPDiccionario busqueda(s_);
    busqueda["RUBRO"] = db::Value(RUBRO);
    busqueda["SUBRUBRO"] = db::Value(SUBRUBRO);
    busqueda["ARTICULO"] = db::Value(ARTICULO);
    busqueda["CARGA"] = db::Value(CARGA);
    busqueda["CerealEnArchivo"] = db::Value(CerealEnArchivo);
    return LeerLocal(rs, busqueda, tipo);
}

bool CLS_OOPPDiccionario::Alta_OOPPDiccionario(const CLS_OOPPDiccionario& OOPPDiccionario,
                                               data::ConexionADO* Conexion) {
    return Alta(OOPPDiccionario, Conexion);
}

bool CLS_OOPPDiccionario::Modi_OOPPDiccionario(const CLS_OOPPDiccionario& OOPPDiccionario,
                                               data::ConexionADO* Conexion) {
    // The caller must fill both sets of key members. To move a row from grain 5 to 7, CARGA stays
    // 5 and its counterpart ending in 1 holds 7, while the other four counterparts repeat their
    // plain values.
    return Modi(OOPPDiccionario, Conexion);
}

bool CLS_OOPPDiccionario::Baja_OOPPDiccionario(const CLS_OOPPDiccionario& OOPPDiccionario,
                                               data::ConexionADO* Conexion) {
    return Baja(OOPPDiccionario, Conexion);
}

const data::Recordset& CLS_OOPPDiccionario::ADO_SelectGrilla() {
    return LeerGrilla(kGrilla, "ADO_SelectGrilla");
}

}  // namespace grain
