#pragma once
// "Envío de Email", the older mail form: one attachment to the single address of the account record
// (MAE_EMAIL), copied to the installation's fixed copy and blind-copy addresses ([EMAIL] CC and CCO
// of Sistema.ini, shown in their boxes before the send). The rest (captions, checks, the transport of
// behaviour option 46 through the one SMTP client, GLO_Respuesta) is the mail form's
// (email/MFRMEnvioEmailNuevo.h). The opener sets CuentaUen, CuentaMae, ArchivoPDF (the full path),
// DireccionRta, the subject into FTXTAsunto and the body into FPMEObservaciones.
//
// It is the e-mail form of the report output's voucher mail: ConectarCorreoSaliente puts it, and the
// account's MAE_EMAIL as its addresses, into a reports::CorreoSaliente.
#include "accounts/email/MFRMEnvioEmailNuevo.h"
#include "reports/ComprobantePDF.h"

#include <cstdint>
#include <string>
#include <vector>

namespace accounts {

class MFRMEnvioEmail : public MFRMEnvioEmailNuevo {
  public:
    explicit MFRMEnvioEmail(data::Session& s);

  protected:
    bool PrepararDestinatario() override;
    std::vector<std::string> Adjuntos() const override;
};

// MAE_EMAIL of the account, trimmed; empty when blank or the account does not exist.
std::vector<std::string> DireccionesCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta);

// The voucher mail's e-mail form (MFRMEnvioEmail, shown modally; the answer is its GLO_Respuesta) and
// the account's addresses, for the session `s`, which must outlive `correo`.
void ConectarCorreoSaliente(data::Session& s, reports::CorreoSaliente& correo);

}  // namespace accounts
