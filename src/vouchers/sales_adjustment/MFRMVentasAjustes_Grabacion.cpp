// The note on the form as the record its save writes (sales_adjustment/posting/GrabarAjusteVenta):
// the key, the voucher code's and book's data, the account's row, the totals, the grids and the
// instalment editor's plan, read once at "Grabar"; and the save's single writes on the note as the
// form holds it, run inside a save the caller opened, with the numbers they draw shown.
#include "documents/GrabacionComprobante.h"
#include "documents/posting/PasoProcedimiento.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/GrabacionVenta.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"

#include <cstdlib>

namespace vouchers {

using sales_adjustment::AjusteVentaAGrabar;
using sales_adjustment::NumerosAjusteVenta;
using sales_adjustment::PasosAjusteVenta;

// The name depends only on the session's path, the company's CUIT and the note's type, branch and
// number, so the same key leads to the same file each time. ArmarAjusteVentaAGrabar uses it to see
// whether the image exists, and GrabarNota keeps it in ArchivoQR for the image stored after the
// commit.
std::string MFRMVentasAjustes::archivoQR(const business::ClaveDocumento& k) const {
    return s_.GLO_PathWSFE + "\\QR_" + s_.GLO_CuitEmpresa + "_" + k.Tipo +
           documents::ConCeros(k.Sucursal, 4) + documents::ConCeros(k.Numero, 8) + ".jpg";
}

AjusteVentaAGrabar MFRMVentasAjustes::ArmarAjusteVentaAGrabar() {
    AjusteVentaAGrabar a;
    llenarNotaAGrabar(a);
    a.documentoMostrado = FMSKDnicuit.value();
    a.afectacion = s_.GLO_AfectacionComprobante;
    a.docContable = s_.GLO_DocContable;
    a.cuentaYOrden = s_.GLO_CuentaYOrden == "S";
    a.prenumerado = s_.GLO_Prenumerado;
    a.electronico = s_.GLO_TipoTalonario == 3;
    a.cae = s_.GLO_CAEComprobante;
    a.vencimientoCae = s_.GLO_VencimientoCAE;
    // SCMDGrabar_Click resets caeAjuste_ before each attempt, so a note that asked for no
    // authorisation carries the default values here, not those of an earlier note.
    a.caePendiente = {caeAjuste_.CbteTipo, caeAjuste_.PtoVta, caeAjuste_.CbteNro};
    // Has to come after llenarNotaAGrabar, the only call above that can have filled a.clave, from
    // which the file name is built.
    a.conQR = documents::ExisteArchivo(archivoQR(a.clave));
    // Taken from the last CalcularTotales, not from the VAT box on the form.
    a.importeIva = Totales.ImporteIVA;
    // An empty box gives 0, the code for which ValidarGrabacion asks the user to confirm a 0%
    // rate.
    a.codigoTasaIva = static_cast<std::int32_t>(std::atoi(FPLICodigoTasaIVA.value().c_str()));
    a.tasaPercepcionIva = TasaPercepcionIVA;
    const ui::Grid& p = FSPRPercepciones;
    for (int fila = 1; fila <= p.maxRows(); ++fila)
        a.percepciones.push_back({p.text(fila, ColPercClave), p.text(fila, ColPercImporte),
                                  p.text(fila, ColPercTasa), p.text(fila, ColPercBase),
                                  p.text(fila, ColPercMinimo)});
    a.desenganchar = Desenganchar;
    const ComprobanteAsociadoAjuste& c = ComprobanteAsociado;
    a.asociado = {
        c.TipoComprobante, c.CodigoComprobante, c.LetraComprobante, c.PuntoVenta, c.Numero, c.Fecha};
    return a;
}

void MFRMVentasAjustes::mostrarNumeros(const NumerosAjusteVenta& n) {
    FPLINumeroComprobante.setText(std::to_string(n.numero));
    SucursalAsiento = n.asientoSucursal;
    NumeroAsiento = n.asientoNumero;
}

// Common frame of the single writes: it builds the record afresh, replaces its key and QR mark
// with the form's key and the caller's conQR, and runs one step through PasosComprobante.
bool MFRMVentasAjustes::pasoNota(const std::function<bool(PasosAjusteVenta&)>& paso, bool conQR) {
    AjusteVentaAGrabar a = ArmarAjusteVentaAGrabar();
    a.clave = claveNota();
    a.conQR = conQR;
    // Starts from the numbers the form already holds, so a step that draws none leaves them on
    // screen unchanged.
    NumerosAjusteVenta n{a.clave.Numero, SucursalAsiento, NumeroAsiento};
    PasosAjusteVenta pasos(s_, a, n);
    const bool ok = documents::PasosComprobante(s_, [&] { return paso(pasos); });
    mostrarNumeros(n);
    return ok;
}

// The step returns no result of its own, so the lambda answers true and a false can only come from
// PasosComprobante. The next three writes work the same way.
bool MFRMVentasAjustes::GrabarAltaCabeza() {
    return pasoNota([](PasosAjusteVenta& p) {
        p.AltaCabeza();
        return true;
    });
}

bool MFRMVentasAjustes::GrabarAltaLiquidacionCtaOrdenCabeza() {
    return pasoNota([](PasosAjusteVenta& p) {
        p.AltaLiquidacionCtaOrdenCabeza();
        return true;
    });
}

bool MFRMVentasAjustes::GrabarAltaCtaCte(std::int16_t fila) {
    return pasoNota([fila](PasosAjusteVenta& p) {
        p.AltaCtaCte(fila);
        return true;
    });
}

bool MFRMVentasAjustes::GrabarImpuestos() {
    return pasoNota([](PasosAjusteVenta& p) {
        p.Impuestos();
        return true;
    });
}

// Here the step's own result is passed on, so a refusal by Alta reaches PasosComprobante.
bool MFRMVentasAjustes::GrabarAltaNota(bool conQR) {
    return pasoNota([](PasosAjusteVenta& p) { return p.Alta(); }, conQR);
}

void MFRMVentasAjustes::GrabarAlta_Asiento() {
    pasoNota([](PasosAjusteVenta& p) {
        p.Asiento();
        return true;
    });
}

}  // namespace vouchers
