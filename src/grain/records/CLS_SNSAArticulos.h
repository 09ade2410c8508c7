#pragma once
// `CLS_SNSAArticulos`: one GTIN row of an article (SNSAARTICULOS) on the record engine, its properties
// named as the catalogue says (registros::CatalogoSNSAArticulos): the finders by article and GTIN and by
// GTIN alone (the first row of a GTIN mapped twice; through the table's GTIN index), and the writers
// on the business connection GLO_ConexionNegocio, each inside the caller's transaction there. A finder
// that finds nothing or fails sets NoExiste; a writer that fails shows its box and returns false.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace business {

class CLS_SNSAArticulos : public grain::ObjetoRegistro {
  public:
    explicit CLS_SNSAArticulos(data::Session& s);

    const data::Recordset& SNSAArticulos_RS() const { return RS(); }
    void SNSAArticulos_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_SNSAArticulosXArtGtin(const std::string& RUBRO, const std::string& SUBRUBRO,
                                   std::int32_t ARTICULO, const std::string& Gtin);
    bool Get_SNSAArticulosXGtin(const std::string& Gtin);
    // `tipo` "ArtGtin": the row of the article and GTIN; "Gtin": the rows of the GTIN; else every row.
    bool Get_SNSAArticulos_Local(data::Recordset& SNSAArticulos_RS, const std::string& RUBRO,
                                 const std::string& SUBRUBRO, std::int32_t ARTICULO, const std::string& Gtin,
                                 const std::string& tipo);
    bool Alta_SNSAArticulos(const CLS_SNSAArticulos& SNSAArticulos);
    bool Modi_SNSAArticulos(const CLS_SNSAArticulos& SNSAArticulos);
    bool Baja_SNSAArticulos(const CLS_SNSAArticulos& SNSAArticulos);

  private:
    bool encontrado(bool leido);
};

}  // namespace business
