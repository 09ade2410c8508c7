// The ledger account of a grouping (see ImputacionAgrupacion.h).
#include "documents/posting/ImputacionAgrupacion.h"

#include "platform/os/Text.h"

namespace documents {

std::string ImputacionAgrupacion(data::Session& s, std::int32_t agrupacion) {
    const db::Value imputacion = s.Graba_conexion->scalar(
        "SELECT AGP_IMPUTACION FROM AGRUPACIONES WHERE AGP_CODIGO = ?", {db::Value(agrupacion)});
    return imputacion.isNull() ? std::string() : os::Trim(imputacion.toText());
}

}  // namespace documents
