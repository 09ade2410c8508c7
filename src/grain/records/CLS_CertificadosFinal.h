#pragma once
// `CLS_CertificadosFinal`: one application of a grain certificate to a final and a partial voucher
// (CERTIFICADOSFINAL) on the record engine (registros::CatalogoCertificadosFinal): the read of the
// first row of the certificate's key and sequence (the application's kind keeps its value), and the
// insert through ALTA_CERTIFICADOFINAL on GLO_ConexionNegocio, inside the caller's transaction.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_CertificadosFinal : public ObjetoRegistro {
  public:
    explicit CLS_CertificadosFinal(data::Session& s);

    const data::Recordset& CertificadoFinal_RS() const { return RS(); }
    void CertificadoFinal_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_CertificadoFinal(const std::string& TIPOCERTIFICADO, const std::string& CODIGOCERTIFICADO,
                              const std::string& LETRACERTIFICADO, std::int16_t SUCURSALCERTIFICADO,
                              std::int32_t NUMEROCERTIFICADO, std::int16_t Secuencia);
    bool Get_CertificadoFinal_Local(data::Recordset& CertificadoFinal_RS, const std::string& TIPOCERTIFICADO,
                                    const std::string& CODIGOCERTIFICADO, const std::string& LETRACERTIFICADO,
                                    std::int16_t SUCURSALCERTIFICADO, std::int32_t NUMEROCERTIFICADO,
                                    std::int16_t Secuencia);
    bool Alta_CertificadoFinal(const CLS_CertificadosFinal& CertificadoFinal);
};

}  // namespace grain
