#include "grain/Registro.h"

#include "grain/ServiciosGranos.h"
#include "platform/ui/Host.h"

namespace grain {

namespace {

// The reprint's AFIP road: the PDF by name, kind and service; `Descargado` True only when the file
// was written, AFIP's reason shown otherwise (the access failures show their own).
void AbrirDescargaPdf(forms::Apertura& a) {
    std::string error;
    const bool descargado = DescargarPdfComprobanteAFIP(a.sesion, a.propiedad("NombreArchivo").toText(),
                                                        a.propiedad("TipoComprobanteAFIP").toText(),
                                                        a.propiedad("ServicioAFIP").toText(), &error);
    if (!descargado && !error.empty())
        a.sesion.host.msgBox("No se pudo obtener de AFIP el PDF del comprobante.\r" + error,
                             ui::msg::Exclamation, "Atención");
    a.resultado["Descargado"] = db::Value(descargado);
    a.resultado["TextoError"] = db::Value(error);
}

}  // namespace

void RegistrarFormularios(forms::Aperturas& registro) {
    registro.Registrar("DescargarPdfComprobanteAFIP", AbrirDescargaPdf);
}

}  // namespace grain
