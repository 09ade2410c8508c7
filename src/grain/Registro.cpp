#include "grain/Registro.h"

#include "grain/producer_movements/MFRMMovimientosProductor.h"
#include "grain/services/ServiciosGranos.h"
#include "platform/ui/Host.h"

namespace grain {

namespace {

// The reprint's AFIP road: the PDF by name, kind and service; `Descargado` True only when the file
// was written, AFIP's reason shown otherwise (the access failures show their own).
void AbrirDescargaPdf(forms::Apertura& a) {
    std::string error, detalle;
    const bool descargado = DescargarPdfComprobanteAFIP(
        a.sesion, a.propiedad("NombreArchivo").toText(), a.propiedad("TipoComprobanteAFIP").toText(),
        a.propiedad("ServicioAFIP").toText(), &error, &detalle);
    if (!descargado && !error.empty())
        a.sesion.host.msgBox("No se pudo obtener de AFIP el PDF del comprobante.\r" + error,
                             ui::msg::Exclamation, "Atención", detalle);
    a.resultado["Descargado"] = db::Value(descargado);
    a.resultado["TextoError"] = db::Value(error);
}

// The statements' "&Acopio", "&Servicios" and "&Otros": the account as the statement shows it, the
// movement kind and the session's mode, which the window puts back when it closes.
void AbrirMovimientosProductor(forms::Apertura& a) {
    MFRMMovimientosProductor f(a.sesion);
    f.PrimeraActivacion = a.propiedadBool("PrimeraActivacion", true);
    f.TipoMovimiento =
        static_cast<std::int16_t>(a.propiedad("TipoMovimiento", db::Value(std::int16_t{1})).toInt32Or(1));
    f.FPLIUenCuenta.setText(a.propiedad("FPLIUENCuenta", db::Value("")).toText());
    f.FPLICodigoCuenta.setText(a.propiedad("FPLICodigoCuenta", db::Value("")).toText());
    f.FTXTRazonSocialCuenta.setText(a.propiedad("FTXTRazonSocialCuenta", db::Value("")).toText());
    f.showModal();
    f.unload();
}

}  // namespace

void RegistrarFormularios(forms::Aperturas& registro) {
    registro.Registrar("DescargarPdfComprobanteAFIP", AbrirDescargaPdf);
    registro.Registrar("MFRMMovimientosProductor", AbrirMovimientosProductor);
}

}  // namespace grain
