// The note on the form as the record its save writes (purchase_adjustment/posting/GrabarAjusteCompra):
// the key, the account's row, the totals, the grids and the instalment editor's plan, read once at
// "Grabar".
#include "platform/os/Text.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"

namespace vouchers {

purchase_adjustment::AjusteCompraAGrabar MFRMComprasAjustes::ArmarAjusteCompraAGrabar() {
    purchase_adjustment::AjusteCompraAGrabar a;
    llenarNotaAGrabar(a);
    a.documentoMostrado = FMSKDnicuit.text();
    a.afectacion = s_.GLO_AfectacionComprobante;
    a.subdiarioIva = s_.GLO_SubdiarioIva;
    a.tasaPercepcionIibb = TasaPercepcionIIBB;
    a.cai = FTXTCAI.text();
    const std::string vto = os::Trim(FPDTVtoCAI.text());
    a.vencimientoCai = vto.empty() || !FPDTVtoCAI.isValidDate() ? std::string(kFechaVaciaAjuste) : vto;
    a.comprobanteFiscal = FTXTCompFiscal.text();
    a.porJurisdiccion = FSPRPercepciones.maxRows() > 1;
    for (int fila = 1; fila <= FSPRPercepciones.maxRows(); ++fila)
        a.percepciones.push_back(
            {FSPRPercepciones.text(fila, ColPercClave), FSPRPercepciones.text(fila, ColPercImporte)});
    return a;
}

}  // namespace vouchers
