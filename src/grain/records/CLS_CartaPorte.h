#pragma once
// `CLS_CartaPorte`: one waybill row (CARTAPORTE) as it bears on one weigh ticket, on the record engine,
// its 264 properties named as the catalogue says (registros::CatalogoCartaPorte). The key is ten
// values: the form number (type, code, letter, branch, number) and the ticket (direction, operation
// type, UEN, number, sequence). The load's nulls follow the catalogue (0, empty, 1 January 1980, the
// text "01/01/1980" for `FECHACUPO`, 00:00:00); a null elsewhere raises and leaves the object as it
// was. The writers and the delete run on GLO_ConexionNegocio inside the caller's transaction.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_CartaPorte : public ObjetoRegistro {
  public:
    explicit CLS_CartaPorte(data::Session& s);

    const data::Recordset& CartaPorte_RS() const { return RS(); }
    void CartaPorte_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    // The row of the ten values into the properties; false when it is not stored or the read failed.
    bool Get_CartaPorte(const std::string& TIPOCARTAPORTE, const std::string& CODIGOCARTAPORTE,
                        const std::string& LETRACARTAPORTE, std::int16_t SucursalCartaPorte,
                        std::int32_t NumeroCartaPorte, const std::string& Operacion,
                        std::int16_t TipoOperacion, std::int16_t UenRomaneo, std::int32_t NumeroRomaneo,
                        std::int16_t SecuenciaRomaneo);
    // The rows of the ten values into `CartaPorte_RS` (handed back empty when there is none).
    bool Get_CartaPorte_Local(data::Recordset& CartaPorte_RS, const std::string& TIPOCARTAPORTE,
                              const std::string& CODIGOCARTAPORTE, const std::string& LETRACARTAPORTE,
                              std::int16_t SucursalCartaPorte, std::int32_t NumeroCartaPorte,
                              const std::string& Operacion, std::int16_t TipoOperacion,
                              std::int16_t UenRomaneo, std::int32_t NumeroRomaneo,
                              std::int16_t SecuenciaRomaneo, std::int32_t Template = 0,
                              std::int32_t ExpansionType = 0, const std::string& Match = {});
    // Every row of one form number and direction, whatever its operation type and ticket: true when
    // the query ran, also with no row ("No se Puede Obtener el Conjunto de Resultado" else).
    bool Gets_CPXOperacionNumero(data::Recordset& CartaPorte_RS, const std::string& TIPOCARTAPORTE,
                                 const std::string& CODIGOCARTAPORTE, const std::string& LETRACARTAPORTE,
                                 std::int16_t SucursalCartaPorte, std::int32_t NumeroCartaPorte,
                                 const std::string& Operacion, std::int32_t Template = 0,
                                 std::int32_t ExpansionType = 0, const std::string& Match = {});
    bool Alta_CartaPorte(const CLS_CartaPorte& CartaPorte);
    bool Modi_CartaPorte(const CLS_CartaPorte& CartaPorte);
    bool Modi_CartaPorteXRomaneo(const CLS_CartaPorte& CartaPorte);
    // The row of `CartaPorte`'s key; true whatever the procedure leaves in RETORNO.
    bool Baja_CartaPorte(const CLS_CartaPorte& CartaPorte);
};

}  // namespace grain
