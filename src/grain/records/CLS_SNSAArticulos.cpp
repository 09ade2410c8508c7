/*
 * Finds, lists and writes the rows that map a GTIN to an article, by giving the record engine this
 * table's catalogue, a key or a WHERE. The finders load the row into the object's members and pass
 * the outcome through `encontrado`, while the local reader only fills the caller's record set.
 */
#include "grain/records/CLS_SNSAArticulos.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace business {

namespace {

constexpr const char* kPorGtin = "SAR_GTIN = ?";

// The placeholders are positional, so these four values must stay in the order of the catalogue's
// key columns.
db::Params clave(const std::string& rubro, const std::string& subrubro, std::int32_t articulo,
                 const std::string& gtin) {
    return {db::Value(rubro), db::Value(subrubro), db::Value(articulo), db::Value(gtin)};
}

}  // namespace

CLS_SNSAArticulos::CLS_SNSAArticulos(data::Session& s)
    : grain::ObjetoRegistro(s, registros::CatalogoSNSAArticulos()) {}

bool CLS_SNSAArticulos::encontrado(bool leido) {
    // A read that failed counts as not found too.
    if (!leido) NoExiste = true;
    // Leer clears NoExiste on entry, so a mark left by an earlier search does not survive a
    // successful one.
    return leido;
}

bool CLS_SNSAArticulos::Get_SNSAArticulosXArtGtin(const std::string& RUBRO, const std::string& SUBRUBRO,
                                                  std::int32_t ARTICULO, const std::string& Gtin) {
    return encontrado(Leer(clave(RUBRO, SUBRUBRO, ARTICULO, Gtin)));
}

bool CLS_SNSAArticulos::Get_SNSAArticulosXGtin(const std::string& Gtin) {
    return encontrado(Leer(kPorGtin, {db::Value(Gtin)}));
}

bool CLS_SNSAArticulos::Get_SNSAArticulos_Local(data::Recordset& rs, const std::string& RUBRO,
                                                const std::string& SUBRUBRO, std::int32_t ARTICULO,
                                                const std::string& Gtin, const std::string& tipo) {
    if (tipo == "ArtGtin") return LeerLocal(rs, clave(RUBRO, SUBRUBRO, ARTICULO, Gtin));
    if (tipo == "Gtin") return LeerLocal(rs, kPorGtin, {db::Value(Gtin)});
    // An empty WHERE reads the whole table; `tipo` is compared exactly, so "gtin" in lower case
    // lands here too.
    return LeerLocal(rs, "", {});
}

bool CLS_SNSAArticulos::Alta_SNSAArticulos(const CLS_SNSAArticulos& SNSAArticulos) {
    // The values written are the argument's, not this object's own.
    return Alta(SNSAArticulos);
}

bool CLS_SNSAArticulos::Modi_SNSAArticulos(const CLS_SNSAArticulos& SNSAArticulos) {
    return Modi(SNSAArticulos);
}

bool CLS_SNSAArticulos::Baja_SNSAArticulos(const CLS_SNSAArticulos& SNSAArticulos) {
    return Baja(SNSAArticulos);
}

}  // namespace business
