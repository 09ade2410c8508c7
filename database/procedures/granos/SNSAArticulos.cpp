// The articles' GTIN rows' catalogue (SNSAARTICULOS, the SENASA traceability mapping of an article to
// its GTIN) and their procedures (see CatalogosGranos.h). The insert refuses a GTIN the article already
// has; the update and the delete refuse a row that is not there.
#include "database/procedures/Procedures.h"
#include "database/procedures/granos/CatalogosGranos.h"
#include "platform/db/Error.h"

namespace registros {

namespace {

// The columns after the key were added to the table later: older rows hold nulls there, read as empty.
// Neither writer sends the operation and identification stamps.
std::vector<Columna> columnasSNSAArticulos() {
    return {{"RUBRO", "SAR_RUBRO", Tipo::Texto, 2, kClave},
            {"SUBRUBRO", "SAR_SUBRUBRO", Tipo::Texto, 2, kClave},
            {"ARTICULO", "SAR_ARTICULO", Tipo::Entero, 0, kClave},
            {"Gtin", "SAR_GTIN", Tipo::Texto, 14, kClave, Nulo::Ninguno, 0, "GTIN"},
            {"PorSerie", "SAR_PORSERIE", Tipo::Texto, 1, 0, Nulo::Guardado},
            {"Descripcion", "SAR_DESCRIPCION", Tipo::Texto, 50, 0, Nulo::Guardado},
            {"CantidadEnvase", "SAR_CANTIDADENVASE", Tipo::Doble, 0, kNoNegativo, Nulo::Guardado},
            {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, kNoEnviada, Nulo::Guardado},
            {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kNoEnviada, Nulo::Guardado},
            {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Guardado, 0, "SUCURSAL"}};
}

// The key's values come first in the insert's values.
void rechazarRepetido(db::Connection& cn, db::Params& valores) {
    if (cn.scalar("SELECT COUNT(*) FROM SNSAARTICULOS WHERE SAR_RUBRO = ? AND SAR_SUBRUBRO = ? AND "
                  "SAR_ARTICULO = ? AND SAR_GTIN = ?",
                  {valores[0], valores[1], valores[2], valores[3]})
            .toInt32() > 0)
        throw db::ProcedureRefusal(db::ErrorKind::UniqueViolation,
                                   "El GTIN " + valores[3].toText() + " del artículo " + valores[0].toText() +
                                       "-" + valores[2].toText() + " ya existe.");
}

}  // namespace

const Catalogo& CatalogoSNSAArticulos() {
    static const Catalogo cat{.clase = "CLS_SNSAArticulos",
                              .registro = "SNSAArticulos",
                              .tabla = "SNSAARTICULOS",
                              .columnas = columnasSNSAArticulos(),
                              .alta = "Alta_SNSAArticulos",
                              .modi = "Modi_SNSAArticulos",
                              .baja = "Baja_SNSAArticulos",
                              .mensajeLectura = "No se Puede Leer el Gtin seleccionado",
                              .nombreEscritura = "SNSAArticulos",
                              .accionModi = "Modificación",
                              .bajaExigeFila = true,
                              .antesDeAlta = rechazarRepetido};
    return cat;
}

namespace {

const Registracion kSNSAArticulos{CatalogoSNSAArticulos()};

}  // namespace

}  // namespace registros
