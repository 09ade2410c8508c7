#pragma once
// The session's globals of the AFIP access ticket: the component's version and the certificate's
// expiry.
#include "platform/db/Value.h"

#include <string>

namespace data {

struct GlobalesTicketAFIP {
    // Set by ObtenerTicketAccesoAFIP: the AFIP component's version text and code, and the expiry
    // date of the company's AFIP certificate.
    std::string GLO_VersionWSAFIP;
    std::string GLO_CodigoWSAFIP;
    db::DateTime GLO_VenceCertificadoAFIP;
};

}  // namespace data
