#pragma once
// Código de Países Oncca (read-only): the AFIP countries, by name.
#include "catalogs/Geografia.h"

namespace catalogs {

class MFRMGrillaPaises : public GrillaGeografia {
  public:
    explicit MFRMGrillaPaises(data::Session& s);

    ui::Grid& FSPRPaises = grilla;
};

}  // namespace catalogs
