/*
 * Tells the user in one critical box that no CAE was obtained, choosing the wording from the text
 * left in SinAcceso. An empty text gives a short fixed message. Otherwise the certificate file and
 * the start of that text select a cause and a remedy, while the technical text goes apart, as the
 * box's details.
 */
#include "documents/wsfe/AvisoCAE.h"

#include "business/TicketAccesoAFIP.h"

#include <filesystem>
#include <string>

namespace documents {

namespace {

constexpr const char* kAtencion = "Atención";

struct Motivo {
    const char* causa;
    const char* remedio;
};

Motivo MotivoSinAcceso(const std::string& falla, const std::string& certificado) {
    // The file is looked for before the failure's text is read, so a missing certificate wins over
    // any other cause. With ec the check does not throw, and an error while looking counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::exists(certificado, ec))
        return {
            "falta el certificado de la empresa",
            "Pida a su administrador que instale el certificado de AFIP de la empresa y vuelva a grabar."};
    if (falla.rfind("Fallo de Acceso", 0) == 0 || falla.rfind("Fallo al Iniciar", 0) == 0)
        return {
            "no se pudo iniciar la sesión en AFIP",
            "Verifique la conexión a Internet y que el certificado de la empresa esté vigente, y vuelva a "
            "grabar; si sigue sin poder, avise a su administrador."};
    return {"AFIP no respondió",
            "Verifique la conexión a Internet y vuelva a grabar; si sigue sin poder, avise a su "
            "administrador."};
}

}  // namespace

void AvisarCAENoObtenido(data::Session& s, const ComprobanteWSFE& c) {
    if (c.SinAcceso.empty()) {
        s.host.msgBox("No Se Pudo Obtener el CAE.-", ui::msg::Critical, kAtencion);
        return;
    }
    const std::string certificado = business::ArchivoCertificadoAFIP(s);
    const Motivo m = MotivoSinAcceso(c.SinAcceso, certificado);
    std::string detalle = c.SinAcceso;
    if (!c.DetalleSinAcceso.empty()) detalle += "\r\n" + c.DetalleSinAcceso;
    // The path is added only when the component's text does not already contain it, so it is not
    // shown twice.
    if (detalle.find(certificado) == std::string::npos)
        detalle += "\r\nCertificado de la empresa: " + certificado;
    s.host.msgBox(std::string("No se pudo autorizar el comprobante en AFIP: ") + m.causa +
                      ". El comprobante no se grabó.\r" + m.remedio,
                  ui::msg::Critical, kAtencion, detalle);
}

}  // namespace documents
