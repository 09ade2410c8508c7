#pragma once
// `CLS_SNSA`: the text a scanner read from a product's GS1-128 traceability label (`LECTURA`) split into
// its fields (GTIN "01", production date "11", expiry date "17", batch "10", serial "21"; batch and
// serial end at the group separator, character 29), whether the label is complete (`EtiquetaValida`)
// and the article mapped to its GTIN (business::CLS_SNSAArticulos). A label whose GTIN has no mapping
// is still valid, with an empty `RUBRO`; a missing date is 1 January 1900.
#include "data/Recordset.h"
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_SNSA {
  public:
    explicit CLS_SNSA(data::Session& s) : s_(s) {}

    bool EtiquetaValida = false;
    std::string LECTURA;
    std::string RUBRO;
    std::string SUBRUBRO;
    std::int32_t ARTICULO = 0;
    std::string Gtin;
    std::string SERIE;
    std::string LOTE;
    db::DateTime FELABORACION{1899, 12, 30, 0, 0, 0};
    db::DateTime FVENCIMIENTO{1899, 12, 30, 0, 0, 0};
    data::Recordset SNSAArticulos_RS;

    // Parses LECTURA into the properties and sets EtiquetaValida, the outcome; returns false always.
    // RUBRO, SUBRUBRO and ARTICULO change only for a complete label.
    bool DesagregarLectura();

  private:
    data::Session& s_;
};

}  // namespace grain
