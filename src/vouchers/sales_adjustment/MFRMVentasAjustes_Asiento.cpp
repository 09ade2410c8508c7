// The note's journal entry, the last write of its save: the header and the input lines (total,
// imputation rows, VAT, increased VAT, perceptions) handed to the journal-entry engine, which
// expands them through the note's accounting model, balances and writes them. The lines carry the
// model's logical keys; the model supplies the sides and accounts the note leaves empty.
#include "business/CuentaContable.h"
#include "business/ValidacionesComprobante.h"
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"

#include <cstdio>
#include <cstdlib>

namespace vouchers {
namespace {}  // namespace

void MFRMVentasAjustes::Llenar_Linea_Asiento(std::int32_t& cantidad) {
    documents::PasoGrabacion(s_, "Llenar_Linea_Asiento", [&] {
        RenglonesAsiento.clear();
        const business::ParametrosContables par = treasury::ParametrosContablesSesion(s_);
        const bool cuentaYOrden = s_.GLO_CuentaYOrden == "S";
        auto linea = [&](const std::string& lado, const std::string& clave, const std::string& cuenta,
                         double importe) {
            RenglonesAsiento.push_back(
                RenglonAsientoAjuste(par, s_.GLO_UenProceso, lado, clave, cuenta, importe));
        };
        std::string cuentaTotal;
        const db::Value imputacion = s_.Graba_conexion->scalar(
            "SELECT AGP_IMPUTACION FROM AGRUPACIONES WHERE AGP_CODIGO = ?", {db::Value(agrupacionNota())});
        if (!imputacion.isNull()) cuentaTotal = os::Trim(imputacion.toText());
        linea(s_.GLO_AfectacionComprobante, cuentaYOrden ? "ACREEDORES_POR_COMPRAS" : "DEUDORES_POR_VENTAS",
              cuentaTotal, NumeroTexto(FPDSTotal.value()));

        const bool gravado = std::atoi(FPLICodigoTasaIVA.value().c_str()) != 0;
        const std::string claveVentas =
            std::string(cuentaYOrden ? "COMPRAS" : "VENTAS") + (gravado ? "" : "_NOGRAVADOS");
        const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
        const ui::Grid& g = FSPRImputaciones;
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            std::string tipeada = g.text(fila, ColCuenta), interna;
            business::CodificarCuentaContable(formato, tipeada, interna);
            linea(g.text(fila, ColLado), claveVentas, interna, NumeroTexto(g.text(fila, ColImporte)));
        }

        if (Totales.ImporteIVA > 0) {
            const bool acrecentamiento =
                os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 19)) == "1" &&
                std::atoi(FPLICodigoTasaIVA.value().c_str()) == 2;
            linea("", acrecentamiento ? "IVA_ACRECENTAMIENTO" : "IVA", "", Totales.ImporteIVA);
        }
        if (NumeroTexto(FPDSAcrecIVA.value()) > 0)
            linea("", "IVA_ACRECENTAMIENTO", "", NumeroTexto(FPDSAcrecIVA.value()));
        if (NumeroTexto(FPDSPercIVa.value()) > 0)
            linea("", "IVA_PERCEPCION", "", NumeroTexto(FPDSPercIVa.value()));
        if (NumeroTexto(FPDSPercIIBB.value()) > 0) {
            const ui::Grid& p = FSPRPercepciones;
            for (int fila = 1; fila <= p.maxRows(); ++fila) {
                const double importe = NumeroTexto(p.text(fila, ColPercImporte));
                if (importe > 0) linea("", p.text(fila, ColPercClave), "", importe);
            }
        }
        cantidad = static_cast<std::int32_t>(RenglonesAsiento.size());
    });
}

// The entry's header takes the document's digits.
void MFRMVentasAjustes::GrabarAlta_Asiento() {
    grabarAsientoNota(FMSKDnicuit.value());
}

}  // namespace vouchers
