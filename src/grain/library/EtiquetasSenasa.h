#pragma once
// A scanned SENASA label read into a label parser for the remito's SENASA lines.
#include "grain/records/CLS_SNSA.h"

#include <string>

namespace grain {

// The parser with LECTURA set to the scanned text and parsed: the caller reads EtiquetaValida, the
// GTIN, dates, batch, serial and the article.
CLS_SNSA LeerEtiquetaSNSA(data::Session& s, const std::string& lectura);

}  // namespace grain
