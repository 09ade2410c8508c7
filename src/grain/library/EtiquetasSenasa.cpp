#include "grain/library/EtiquetasSenasa.h"

namespace grain {

CLS_SNSA LeerEtiquetaSNSA(data::Session& s, const std::string& lectura) {
    CLS_SNSA etiqueta(s);
    etiqueta.LECTURA = lectura;
    etiqueta.DesagregarLectura();
    return etiqueta;
}

}  // namespace grain
