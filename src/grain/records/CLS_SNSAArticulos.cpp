#include "grain/records/CLS_SNSAArticulos.h"

#include "data/Errores.h"
#include "data/Procedimiento.h"
#include "data/config/ErrorEjecucion.h"

namespace business {

bool CLS_SNSAArticulos::Llamar(const char* procedimiento, const char* accion,
                               const std::vector<db::Value>& args) {
    try {
        if (!s_.GLO_ConexionNegocio)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
        data::EjecutarProcedimiento(*s_.GLO_ConexionNegocio, [&](db::Connection& en) {
            return s_.Catalogo->call(en, procedimiento, args);
        });
        return true;
    } catch (const std::exception& e) {
        data::PalabrasError p = data::PalabrasDe(e);
        s_.host.msgBox(std::string("Error al Intentar ") + accion + " SNSAArticulos - \rFunción " +
                           procedimiento + "\rError Nº: " + std::to_string(data::NumeroErrorADO(e)) +
                           p.tras("-"),
                       ui::msg::Critical, "Atención", p.delMotor);
        return false;
    }
}

bool CLS_SNSAArticulos::Alta_SNSAArticulos() {
    return Llamar(
        "Alta_SNSAArticulos", "Alta",
        {db::Value(RUBRO), db::Value(SUBRUBRO), db::Value(ARTICULO), db::Value(Gtin), db::Value(PorSerie),
         db::Value(Descripcion), db::Value(CantidadEnvase), db::Value(TRA_SUCURSAL)});
}

bool CLS_SNSAArticulos::Modi_SNSAArticulos() {
    return Llamar(
        "Modi_SNSAArticulos", "Modificación",
        {db::Value(RUBRO), db::Value(SUBRUBRO), db::Value(ARTICULO), db::Value(Gtin), db::Value(PorSerie),
         db::Value(Descripcion), db::Value(CantidadEnvase), db::Value(TRA_SUCURSAL)});
}

bool CLS_SNSAArticulos::Baja_SNSAArticulos() {
    return Llamar("Baja_SNSAArticulos", "Borrar",
                  {db::Value(RUBRO), db::Value(SUBRUBRO), db::Value(ARTICULO), db::Value(Gtin),
                   db::Value(TRA_SUCURSAL)});
}

bool CLS_SNSAArticulos::Get_SNSAArticulosXArtGtin(const std::string& rubro, const std::string& subrubro,
                                                  std::int32_t articulo, const std::string& gtin) {
    data::ConexionADO& c = s_.GLO_ConexionNegocio ? s_.GLO_ConexionNegocio : s_.GLO_ConexionADO;
    if (!c) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
    db::RecordSet rs = c->query(
        "SELECT * FROM SNSAARTICULOS WHERE SAR_RUBRO = ? AND SAR_SUBRUBRO = ? AND SAR_ARTICULO = ? AND "
        "SAR_GTIN = ?",
        {db::Value(rubro), db::Value(subrubro), db::Value(articulo), db::Value(gtin)});
    if (rs.eof()) return false;
    RUBRO = rs["SAR_RUBRO"].toText();
    SUBRUBRO = rs["SAR_SUBRUBRO"].toText();
    ARTICULO = rs["SAR_ARTICULO"].toInt32();
    Gtin = rs["SAR_GTIN"].toText();
    PorSerie = rs["SAR_PORSERIE"].isNull() ? "N" : rs["SAR_PORSERIE"].toText();
    Descripcion = rs["SAR_DESCRIPCION"].isNull() ? "" : rs["SAR_DESCRIPCION"].toText();
    CantidadEnvase = rs["SAR_CANTIDADENVASE"].isNull() ? 0 : rs["SAR_CANTIDADENVASE"].toDouble();
    TRA_OPERACION = rs["TRA_OPERACION"].isNull() ? "" : rs["TRA_OPERACION"].toText();
    TRA_IDENTIFICACION = rs["TRA_IDENTIFICACION"].isNull() ? 0 : rs["TRA_IDENTIFICACION"].toInt32();
    TRA_SUCURSAL = rs["TRA_SUCURSAL"].isNull() ? std::int16_t{0} : rs["TRA_SUCURSAL"].toInt16();
    return true;
}

}  // namespace business
