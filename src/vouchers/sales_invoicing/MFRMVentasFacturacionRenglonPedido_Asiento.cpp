// The voucher's journal entries inside the save: the voucher entry, its lines from the form's totals,
// lines and perceptions through the entry's line builder (LineasAsientoFacturacion.h) with the sales
// rules; and the cost entry of the input lines ("COSTOS" against "COMPRAS" at the article's cost).
#include "business/ValidadoresCodigo.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <cmath>
#include <cstdlib>

namespace vouchers {

DatosAsientoFacturacion MFRMVentasFacturacionRenglonPedido::DatosAsientoVenta() {
    DatosAsientoFacturacion d = DatosAsientoDeFormulario(s_, *this);
    d.Moneda = static_cast<std::int16_t>(monedaNota());
    d.Cotizacion = cotizacionNota();
    d.Agrupacion = agrupacionNota();
    d.FacturaInterno = FacturaInterno;
    d.FacturaInternoConCtaCte = FacturaInternoconCtaCte;
    d.UenCuenta = uenCuenta();
    d.Cuenta = cuenta();
    d.ComprobanteCanje = ComprobanteCanje;
    d.CodigoTasaIVA = CodigoTasaIVA;
    d.TotalIva = TotalIva;
    d.TotalAcrecentamiento = TotalAcrecIva;
    d.Fecha = fechaNota();
    d.FechaAsiento = CabeceraAsientoFactura.ASE_FECHA.valid() ? CabeceraAsientoFactura.ASE_FECHA : d.Fecha;
    return d;
}

void MFRMVentasFacturacionRenglonPedido::Llenar_Linea_Asiento_Venta(std::int32_t& cantidad) {
    cantidad = 0;
    RenglonesAsiento.clear();
    try {
        documents::PasoGrabacion(s_, "Llenar_Linea_Asiento_Venta", [&] {
            cantidad = LlenarLineasAsientoFacturacion(s_, ReglasAsientoVenta(), DatosAsientoVenta(),
                                                      RenglonesAsiento);
        });
    } catch (...) {
        // Half an entry is never handed on: the save rolls back with the error.
        RenglonesAsiento.clear();
        cantidad = 0;
        throw;
    }
}

namespace {

// Error 19 of the cost entry: its text reaches the save's message.
constexpr std::int32_t kErrorCosto = 19;

std::string articuloTexto(const std::string& rubro, std::int32_t articulo, const std::string& descripcion) {
    return "(" + rubro + "-" + documents::ConCeros(articulo, 6) + ") " + descripcion;
}

}  // namespace

DatosAsientoAjuste MFRMVentasFacturacionRenglonPedido::datosAsientoFactura(std::int16_t sucursal,
                                                                           std::int32_t numero) {
    DatosAsientoAjuste d;
    d.Denominacion = FTXTComprobante.text();
    d.Nombre = FTXTNombre.text();
    d.Cuit = FMSKDnicuit.text();
    d.PuntoVentaTexto = FPLISucursal.text();
    d.Total = importeCampo(FPDSTotal);
    d.Sucursal = sucursal;
    d.Numero = numero;
    d.Moneda = monedaNota();
    d.Cotizacion = cotizacionNota();
    return d;
}

void MFRMVentasFacturacionRenglonPedido::GrabarAsientoFactura() {
    if (LOC_SucursalAsiento == 0) return;
    DatosAsientoAjuste d = datosAsientoFactura(LOC_SucursalAsiento, LOC_NumeroAsiento);
    // The line builder converts each line itself, dated by the header it is given first.
    d.MonedaEnRenglones = true;
    d.Cabecera = &CabeceraAsientoFactura;
    GrabarAsientoAjuste(s_, business::ClaveDeSesion(s_), d, RenglonesAsiento,
                        [this](std::int32_t& cantidad) { Llenar_Linea_Asiento_Venta(cantidad); });
}

void MFRMVentasFacturacionRenglonPedido::GrabarAsientoCosto() {
    if (AltaxAFIP || os::Trim(CuentaContableComprobante).empty() ||
        !treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso))
        return;
    ui::Grid& g = FSPRFacturaRenglon;
    const bool diccionario = os::Trim(LOC_Comportamiento99) == "S";
    bool insumos = false, marcados = false;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        if (os::Trim(g.text(fila, RenColTipoInsumo)) != "A") continue;
        insumos = true;
        if (!diccionario) continue;
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT 1 FROM DICARTICULOS WHERE DAR_RUBRO = ?",
                            {db::Value(os::Trim(g.text(fila, RenColRubro)))});
        if (!rs.eof()) {
            g.setText(fila, RenColTipoInsumo, "AN");
            marcados = true;
        }
    }
    if (!insumos || (diccionario && (!marcados || os::Trim(CuentaEnDiccionario) == "S"))) return;
    std::int32_t numero = 0;
    documents::PasoGrabacion(s_, "GrabarAsientoCosto", [&] {
        numero =
            documents::NumeradorSucursal(s_, "GrabarAsientoCosto", s_.GLO_UenProceso, "NUMERADOR_ASIENTOS",
                                         "Numeración de un Asiento", "el número del asiento");
    });
    DatosAsientoAjuste d = datosAsientoFactura(LOC_SucursalAsiento, numero);
    d.DocContable = CuentaContableComprobante;
    GrabarAsientoAjuste(s_, business::ClaveDeSesion(s_), d, RenglonesAsiento,
                        [this](std::int32_t& cantidad) { CargarRenglonesCosto(cantidad); });
}

void MFRMVentasFacturacionRenglonPedido::CargarRenglonesCosto(std::int32_t& cantidad) {
    cantidad = 0;
    const ui::Grid& g = FSPRFacturaRenglon;
    const std::string marca = os::Trim(LOC_Comportamiento99) == "S" ? "AN" : "A";
    const business::ParametrosContables par = treasury::ParametrosContablesSesion(s_);
    const std::string& lado = s_.GLO_AfectacionComprobante;
    const std::string contrario = lado == "D" ? "H" : "D";
    const auto imputacion = [&](const std::string& rubro, std::int32_t articulo, const char* tipo,
                                const char* codigo, const char* clave) {
        db::RecordSet rs;
        if (!business::ObtenerImputacionLiquidacion(s_, rubro, articulo, tipo, codigo, 0, "",
                                                    s_.GLO_UenProceso, rs) ||
            rs.eof() || os::Trim(rs["ASL_IMPUTACION"].toText()).empty())
            throw config::ErrorEjecucion(kErrorCosto, "Falta pase Contable: (" + s_.GLO_TipoComprobante +
                                                          " " + s_.GLO_CodigoComprobante + " - " + clave +
                                                          ")");
        return os::Trim(rs["ASL_IMPUTACION"].toText());
    };
    documents::PasoGrabacion(s_, "CargarRenglonesCosto", [&] {
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            if (os::Trim(g.text(fila, RenColTipoInsumo)) != marca) continue;
            const std::string rubro = os::Trim(g.text(fila, RenColRubro));
            const auto articulo = static_cast<std::int32_t>(NumeroTexto(g.value(fila, RenColArticulo)));
            double costo = NumeroTexto(g.value(fila, RenColCostoMoneda));
            double cambio = NumeroTexto(g.value(fila, RenColCambioCosto));
            std::string descripcion = os::Trim(g.text(fila, RenColDescripcion));
            if (costo == 0) costoCompraArticulo(rubro, articulo, costo, cambio, descripcion);
            if (costo == 0)
                throw config::ErrorEjecucion(kErrorCosto, "Falta precio Compra Articulo: " +
                                                              articuloTexto(rubro, articulo, descripcion));
            const double importe =
                std::abs(db::roundHalfEven(NumeroTexto(g.value(fila, RenColCantidad)) * costo * cambio, 2)) +
                NumeroTexto(g.value(fila, RenColImporteImpuestoInterno));
            if (importe == 0)
                throw config::ErrorEjecucion(kErrorCosto, "Costo en Nota de Venta erroneo del Articulo: " +
                                                              articuloTexto(rubro, articulo, descripcion));
            RenglonesAsiento.push_back(RenglonAsientoAjuste(
                par, s_.GLO_UenProceso, lado, "COSTOS",
                imputacion(rubro, articulo, FacturaInterno ? "E*" : "V*", "COSTO", "COSTOS"), importe));
            RenglonesAsiento.push_back(RenglonAsientoAjuste(par, s_.GLO_UenProceso, contrario, "COMPRAS",
                                                            imputacion(rubro, articulo, "C", "", "COMPRAS"),
                                                            importe));
        }
    });
    cantidad = static_cast<std::int32_t>(RenglonesAsiento.size());
}

}  // namespace vouchers
