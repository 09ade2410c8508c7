#pragma once
// Código de Localidades Oncca (read-only): the AFIP localities with their province and district, by name.
#include "catalogs/Geografia.h"

namespace catalogs {

class MFRMGrillaLocalidades : public GrillaGeografia {
  public:
    explicit MFRMGrillaLocalidades(data::Session& s);

    ui::Grid& FSPRLocalidades = grilla;
};

}  // namespace catalogs
