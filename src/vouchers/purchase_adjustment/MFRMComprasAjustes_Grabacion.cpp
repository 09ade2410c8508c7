// The note on the form as the record its save writes (purchase_adjustment/posting/GrabarAjusteCompra):
// the key, the account's row, the totals, the grids and the instalment editor's plan, read once at
// "Grabar".
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/CuentaComprobante.h"
#include "platform/os/Text.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"

namespace vouchers {

purchase_adjustment::AjusteCompraAGrabar MFRMComprasAjustes::ArmarAjusteCompraAGrabar() {
    purchase_adjustment::AjusteCompraAGrabar a;
    a.modo = ModoOperacion;
    a.clave.Tipo = s_.GLO_TipoComprobante;
    a.clave.Codigo = FTXTCodigoComprobante.text();
    a.clave.Letra = FTXTLetracomprobante.text();
    a.clave.Sucursal = static_cast<std::int16_t>(std::atoi(FPLISucursal.value().c_str()));
    a.clave.Numero = static_cast<std::int32_t>(std::atol(FPLINumeroComprobante.value().c_str()));
    a.clave.UenCuenta = uenCuenta();
    a.clave.CodigoCuenta = cuenta();
    a.clave.Fecha = fechaNota();
    a.denominacion = FTXTComprobante.text();
    a.nombre = FTXTNombre.text();
    a.puntoVenta = FPLISucursal.text();
    a.documentoMostrado = FMSKDnicuit.text();
    a.cuenta = documents::LeerCuentaComprobante(RsCuenta, RsCodigoPostal);
    a.subtotal = FPDSSubtotal.value();
    a.iva = FPDSIVA.value();
    a.acrecIva = FPDSAcrecIVA.value();
    a.percIva = FPDSPercIVa.value();
    a.percIibb = FPDSPercIIBB.value();
    a.total = FPDSTotal.value();
    a.tasaPercepcionIibb = TasaPercepcionIIBB;
    a.minimoPercepcionIva = MinimoPercepcionIVA;
    a.agrupacion = agrupacionNota();
    a.moneda = monedaNota();
    a.cotizacion = FPDSCotizacionDolar.value();
    a.observaciones = FPMEObservaciones.text();
    a.cai = FTXTCAI.text();
    const std::string vto = os::Trim(FPDTVtoCAI.text());
    a.vencimientoCai = vto.empty() || !FPDTVtoCAI.isValidDate() ? std::string(kFechaVaciaAjuste) : vto;
    a.comprobanteFiscal = FTXTCompFiscal.text();
    a.automatica = automatica();
    a.multipleAplicacion = LOC_ComprasConMultipleAplicacion;
    a.porJurisdiccion = FSPRPercepciones.maxRows() > 1;
    using C = ColumnasImputacion;
    for (int fila = 1; fila <= FSPRImputaciones.maxRows(); ++fila)
        a.imputaciones.push_back({FSPRImputaciones.text(fila, C::Cuenta),
                                  FSPRImputaciones.text(fila, C::Lado),
                                  FSPRImputaciones.text(fila, C::Importe)});
    for (int fila = 1; fila <= FSPRPercepciones.maxRows(); ++fila)
        a.percepciones.push_back(
            {FSPRPercepciones.text(fila, ColPercClave), FSPRPercepciones.text(fila, ColPercImporte)});
    a.plan = documents::LeerPlanVencimientos(s_);
    a.asientoSucursal = SucursalAsiento;
    a.asientoNumero = NumeroAsiento;
    return a;
}

}  // namespace vouchers
