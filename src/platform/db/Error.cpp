#include "platform/db/Error.h"

namespace db {

InvalidText::InvalidText(std::size_t position, bool nul)
    : Error(ErrorKind::BadArgument, "Texto no admitido por la base de datos: el valor " +
                                        std::to_string(position) +
                                        (nul ? " contiene un carácter nulo (código 0)."
                                             : " tiene caracteres mal codificados (no es UTF-8 válido).")) {}

}  // namespace db
