// The note's journal entry, the last write of its save: the creditor line with the total, one line
// per imputation row, the VAT, the VAT perception and the gross-income perceptions, handed to the
// journal-entry engine, which expands them through the note's accounting model.
#include "business/CuentaContable.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/ResolucionCuentas.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"

#include <cstdlib>

namespace vouchers {
namespace {

using C = ColumnasImputacion;

}  // namespace

void MFRMComprasAjustes::Llenar_Linea_Asiento(std::int32_t& cantidad) {
    documents::PasoGrabacion(s_, "Llenar_Linea_Asiento", [&] {
        RenglonesAsiento.clear();
        const business::ParametrosContables par = treasury::ParametrosContablesSesion(s_);
        auto linea = [&](const std::string& lado, const std::string& clave, const std::string& cuenta,
                         double importe) {
            RenglonesAsiento.push_back(
                RenglonAsientoAjuste(par, s_.GLO_UenProceso, lado, clave, cuenta, importe));
        };
        std::string acreedor;
        if (cuenta() == 0) {
            acreedor = treasury::ObtenerCuentaMoneda(s_, s_.GLO_UenProceso, par.PAR_GEN_MONEDAPESOS,
                                                     "FACTURAS_A_PAGAR");
        } else {
            const db::Value imputacion =
                s_.Graba_conexion->scalar("SELECT AGP_IMPUTACION FROM AGRUPACIONES WHERE AGP_CODIGO = ?",
                                          {db::Value(agrupacionNota())});
            if (!imputacion.isNull()) acreedor = os::Trim(imputacion.toText());
        }
        linea(s_.GLO_AfectacionComprobante, "ACREEDORES_POR_COMPRAS", acreedor,
              NumeroTexto(FPDSTotal.value()));

        const std::string clave = NumeroTexto(FPDSIVA.value()) == 0 ? "COMPRAS_NOGRAVADOS" : "COMPRAS";
        const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
        const ui::Grid& g = FSPRImputaciones;
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            std::string tipeada = g.text(fila, C::Cuenta), interna;
            business::CodificarCuentaContable(formato, tipeada, interna);
            linea(g.text(fila, C::Lado), clave, interna, NumeroTexto(g.text(fila, C::Importe)));
        }
        linea("", "IVA", "", NumeroTexto(FPDSIVA.value()));
        linea("", "IVA_PERCEPCION", "", NumeroTexto(FPDSPercIVa.value()));
        if (perceptionsPorJurisdiccion()) {
            const ui::Grid& p = FSPRPercepciones;
            for (int fila = 1; fila <= p.maxRows(); ++fila) {
                const double importe = NumeroTexto(p.text(fila, ColPercImporte));
                if (importe > 0) linea("", p.text(fila, ColPercClave), "", importe);
            }
        } else {
            linea("", "IB_PERCEPCION", "", NumeroTexto(FPDSPercIIBB.value()));
        }
        cantidad = static_cast<std::int32_t>(RenglonesAsiento.size());
    });
}

// The entry's header takes the document as shown.
void MFRMComprasAjustes::GrabarAlta_Asiento() {
    grabarAsientoNota(FMSKDnicuit.text());
}

}  // namespace vouchers
