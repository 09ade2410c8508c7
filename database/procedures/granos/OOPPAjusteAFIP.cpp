// The weigh-ticket adjustments' catalogue (OOPPAJUSTEAFIP: one row per weigh ticket the toll processing
// wrote that is to be reported to AFIP as an adjustment) and its procedures (see CatalogosGranos.h).
// The key names the ticket: "E" incoming or "S" outgoing, its UEN, number and sequence.
#include "database/procedures/Procedures.h"
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

// The reference travels under the label "OPERACION", like the stamp's operation after it; the delete
// sends the stamp's operation and UEN after the key.
std::vector<Columna> columnasOOPPAjusteAFIP() {
    return {
        {"ENTRADASALIDA", "OOPP_AJU_ENTRADASALIDA", Tipo::Texto, 1, kClave},
        {"UenRomaneo", "OOPP_AJU_UENROMANEO", Tipo::Corto, 0, kClave, Nulo::Ninguno, 0, "UENROMANEO"},
        {"NumeroRomaneo", "OOPP_AJU_NUMEROROMANEO", Tipo::Entero, 0, kClave, Nulo::Ninguno, 0,
         "NUMEROROMANEO"},
        {"SecuenciaRomaneo", "OOPP_AJU_SECUENCIAROMANEO", Tipo::Corto, 0, kClave, Nulo::Ninguno, 0,
         "SECUENCIAROMANEO"},
        {"Fecha", "OOPP_AJU_FECHA", Tipo::Fecha, 0, 0, Nulo::Ninguno, 0, "FECHA"},
        {"Kilos", "OOPP_AJU_KILOS", Tipo::Entero, 0, 0, Nulo::Ninguno, 0, "KILOS"},
        {"Referencia", "OOPP_AJU_REFERENCIA", Tipo::Texto, 255, 0, Nulo::Ninguno, 0, "OPERACION"},
        {"GENERADOENAFIP", "OOPP_AJU_GENERADOENAFIP", Tipo::Texto, 1},
        {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, kEnBaja, Nulo::Ninguno, 0, "OPERACION"},
        {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSinModi, Nulo::Ninguno, 0,
         "IDENTIFICACION"},
        {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, db::adInteger, "SUCURSAL"}};
}

}  // namespace

const Catalogo& CatalogoOOPPAjusteAFIP() {
    static const Catalogo cat{.clase = "CLS_OOPPAJUSTEAFIP",
                              .registro = "OOPPAJUSTEAFIP",
                              .tabla = "OOPPAJUSTEAFIP",
                              .columnas = columnasOOPPAjusteAFIP(),
                              .alta = "Alta_OOPPPTESAJUSTEAFIP",
                              .modi = "Modi_OOPPPTESAJUSTEAFIP",
                              .baja = "Baja_OOPPPTESAJUSTEAFIP",
                              .mensajeLectura = "No se Puede Leer las RomaneoAjusteAFIP seleccionada",
                              .nombreEscritura = "",
                              .accionAlta = "Alta_OOPPPTESAJUSTEAFIP",
                              .accionModi = "Modi_OOPPPTESAJUSTEAFIP",
                              .accionBaja = "Baja_OOPPPTESAJUSTEAFIP",
                              .cortoComoSmallint = true,
                              .modos = {{"TodasCargasDeUnaSec", "OOPP_AJU_ENTRADASALIDA <> ''", {}}}};
    return cat;
}

namespace {

const Registracion kOOPPAjusteAFIP{CatalogoOOPPAjusteAFIP()};

}  // namespace

}  // namespace registros
