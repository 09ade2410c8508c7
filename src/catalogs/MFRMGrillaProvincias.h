#pragma once
// Códigos de Provincias (read-only): the provinces with their fiscal, SAGPyA and AFIP codes (the last column
// has no header), by name.
#include "catalogs/Geografia.h"

namespace catalogs {

class MFRMGrillaProvincias : public GrillaGeografia {
  public:
    explicit MFRMGrillaProvincias(data::Session& s);

    ui::Grid& FSPRProvincias = grilla;
};

}  // namespace catalogs
