// The journal entry of a new settlement, its save's last write: the account's line and one line per
// item, keyed by the side and each item's accumulator, handed to the journal-entry engine through
// the shared entry of the vouchers typed by hand (dated in the first open VAT period when the
// settlement's is closed, in dollars beside pesos when the branch posts so).
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"

#include <cmath>
#include <cstdlib>

namespace vouchers {
namespace {

constexpr int ColImporte = 6, ColAfectacion = 7, ColAcumulador = 8, ColImputacion = 9, ColTasaIva = 10;

double numero(const std::string& t) {
    return std::atof(os::Trim(t).c_str());
}

// The model's logical key of a grid row by its accumulator; empty for one the model does not know.
std::string claveAcumulador(const std::string& a, bool compra, bool acrecentamiento) {
    if (a == "N") return compra ? "COMPRAS" : "VENTAS";
    if (a == "O") return compra ? "COMPRAS_NOGRAVADOS" : "VENTAS_NOGRAVADOS";
    if (a == "I" || a == "ICER") return acrecentamiento ? "IVA_ACRECENTAMIENTO" : "IVA";
    if (a == "A") return "IVA_ACRECENTAMIENTO";
    if (a == "P" || a == "PE") return "IVA_PERCEPCION";
    if (a == "B" || a == "BE" || a == "BCABA" || a == "BECAB") return "IB_PERCEPCION";
    if (a == "RETIV") return "RETENCION_IVA";
    if (a == "RETIB") return "RETENCION_INGRESOS_BRUTOS";
    if (a == "RETGA") return "RETENCION_GANANCIAS";
    return "";
}

}  // namespace

void MFRMVentasComprasHacienda::Llenar_Linea_Asiento(std::int32_t& cantidad) {
    documents::PasoGrabacion(s_, "Llenar_Linea_Asiento", [&] {
        RenglonesAsiento.clear();
        const business::ParametrosContables par = treasury::ParametrosContablesSesion(s_);
        const bool compra = s_.GLO_CompraVenta == "C";
        std::string cuentaAgrupacion;
        const db::Value imputacion =
            s_.Graba_conexion->scalar("SELECT AGP_IMPUTACION FROM AGRUPACIONES WHERE AGP_CODIGO = ?",
                                      {db::Value(datoCombo(MDBCAgrupacion))});
        if (!imputacion.isNull()) cuentaAgrupacion = os::Trim(imputacion.toText());
        RenglonesAsiento.push_back(RenglonAsientoAjuste(
            par, s_.GLO_UenProceso, LOC_DebeHaber, compra ? "ACREEDORES_CEREAL" : "DEUDORES_CEREAL",
            cuentaAgrupacion, std::abs(numero(FPDSTotal.value()))));
        // On a sale the VAT at rate code 2 may go to the surcharge account (behaviour option 19).
        const bool acrecentamiento =
            !compra && os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 19)) == "1";
        const ui::Grid& g = FSPRItemsParcial;
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            const bool tasa2 = std::atoi(os::Trim(g.text(fila, ColTasaIva)).c_str()) == 2;
            RenglonesAsiento.push_back(RenglonAsientoAjuste(
                par, s_.GLO_UenProceso, os::Trim(g.text(fila, ColAfectacion)) == "D" ? "D" : "H",
                claveAcumulador(os::Trim(g.text(fila, ColAcumulador)), compra, acrecentamiento && tasa2),
                os::Trim(g.text(fila, ColImputacion)), std::abs(numero(g.value(fila, ColImporte)))));
        }
        cantidad = static_cast<std::int32_t>(RenglonesAsiento.size());
    });
}

void MFRMVentasComprasHacienda::GrabarAlta_Asiento() {
    DatosAsientoAjuste d;
    d.Denominacion = FTXTComprobante.text();
    d.Nombre = FTXTContribuyenteRazonSocial.text();
    d.Cuit = FMSKContribuyenteDNICUIT.value();
    d.PuntoVentaTexto = FPLISucursalComprobante.text();
    d.Total = std::abs(numero(FPDSTotal.value()));
    d.Sucursal = LOC_AsientoSucursal;
    d.Numero = LOC_AsientoNumero;
    d.Moneda = datoCombo(MCBXMoneda);
    d.Cotizacion = numero(FPDSCotizacionDolar.value());
    GrabarAsientoAjuste(s_, clave(), d, RenglonesAsiento,
                        [this](std::int32_t& n) { Llenar_Linea_Asiento(n); });
}

}  // namespace vouchers
