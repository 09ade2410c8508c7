#pragma once
// Código de Partidos Oncca (read-only): the AFIP districts with their province, by name.
#include "catalogs/Geografia.h"

namespace catalogs {

class MFRMGrillaPartidos : public GrillaGeografia {
  public:
    explicit MFRMGrillaPartidos(data::Session& s);

    ui::Grid& FSPRPartidos = grilla;
};

}  // namespace catalogs
