// The taxpayer's address of a register line (see RegistrosRetencion.h).
#include "vouchers/RegistrosRetencion.h"

namespace vouchers {

std::string DomicilioContribuyente(const std::string& calle, const std::string& numero,
                                   const std::string& bloque, const std::string& piso,
                                   const std::string& depto, const std::string& postal,
                                   const std::string& ciudad) {
    return calle + " " + numero + " " + bloque + " " + piso + " " + depto + " (" + postal + ") " + ciudad;
}

std::string DomicilioContribuyente(const DatosContribuyenteAGrabar& c) {
    return DomicilioContribuyente(c.calle, c.numeroTexto, c.bloque, c.piso, c.depto, c.cpostal, c.ciudad);
}

}  // namespace vouchers
