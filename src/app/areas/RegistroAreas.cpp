#include "app/areas/RegistroAreas.h"

#include "accounting/Registro.h"
#include "accounts/Registro.h"
#include "accounts/email/ServicioEmail.h"
#include "app/RegistroDocumentos.h"
#include "app/admin/Registro.h"
#include "app/menu/Registro.h"
#include "app/security/Registro.h"
#include "catalogs/Registro.h"
#include "grain/Registro.h"
#include "lookups/Registro.h"
#include "treasury/library/Registro.h"
#include "vouchers/Registro.h"

namespace app {

void RegistrarAreas() {
    permisos::RegistrarFormularios();
    admin::RegistrarFormularios();
    menu::RegistrarFormularios();
    lookups::RegistrarFormularios();
    catalogs::RegistrarFormularios();
    accounts::RegistrarFormularios();
    accounts::InstalarServicioEmail();
    treasury::RegistrarFormularios();
    accounting::RegistrarFormularios();
    vouchers::RegistrarFormularios();
    grain::RegistrarFormularios();
    RegistrarDocumentos();
}

}  // namespace app
