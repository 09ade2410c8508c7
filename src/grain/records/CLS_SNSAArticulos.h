#pragma once
// `CLS_SNSAArticulos`: one GTIN row of an article (SNSAARTICULOS) with its writers on the business
// connection GLO_ConexionNegocio, each inside the caller's transaction there. A writer that fails
// shows its own box ("Error al Intentar Alta SNSAArticulos - ", the function, the error number and
// description; title "Atención") and returns false.
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace business {

class CLS_SNSAArticulos {
  public:
    explicit CLS_SNSAArticulos(data::Session& s) : s_(s) {}

    std::string RUBRO;
    std::string SUBRUBRO;
    std::int32_t ARTICULO = 0;
    std::string Gtin;
    std::string PorSerie = "N";  // "S" packages by serial number
    std::string Descripcion;
    double CantidadEnvase = 0;
    std::string TRA_OPERACION;
    std::int32_t TRA_IDENTIFICACION = 0;
    std::int16_t TRA_SUCURSAL = 0;

    bool Alta_SNSAArticulos();
    bool Modi_SNSAArticulos();
    bool Baja_SNSAArticulos();
    // The row of that article and GTIN into the properties (on the business connection while one is
    // open, else on the read connection); false when it is not there.
    bool Get_SNSAArticulosXArtGtin(const std::string& rubro, const std::string& subrubro,
                                   std::int32_t articulo, const std::string& gtin);

  private:
    bool Llamar(const char* procedimiento, const char* accion, const std::vector<db::Value>& args);

    data::Session& s_;
};

}  // namespace business
