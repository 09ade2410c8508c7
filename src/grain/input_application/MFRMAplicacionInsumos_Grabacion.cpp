// The save of the plan (one voucher per order line) and the deletion of a stored voucher, taken from the
// form into their record (posting/GrabarAplicacionInsumos writes it), and the print of the last voucher
// written.
#include "documents/ImpresionComprobante.h"
#include "forms/Libreria.h"
#include "grain/input_application/MFRMAplicacionInsumos.h"
#include "grain/input_application/posting/GrabarAplicacionInsumos.h"
#include "platform/os/Text.h"
#include "reports/ImprimirReporte.h"
#include "reports/Reportes.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace grain::input_application {
namespace {

using db::Value;

constexpr const char* kAtencion = "Atención";

std::string texto(const ui::Grid& g, int fila, int col) {
    return os::Trim(g.text(fila, col));
}

std::int32_t entero(const std::string& t) {
    return static_cast<std::int32_t>(std::atol(os::Trim(t).c_str()));
}

// The other part of an application: the one the pending voucher keeps.
std::string otroLado(const std::string& lado) {
    return lado == "F" ? "R" : lado == "R" ? "F" : "";
}

}  // namespace

business::ClaveDocumento MFRMAplicacionInsumos::claveTipeada() const {
    business::ClaveDocumento k;
    k.Tipo = s_.GLO_TipoComprobante;
    k.Codigo = os::Trim(FTXTCodigoComprobante.text());
    k.Letra = os::Trim(FTXTLetracomprobante.text());
    k.Sucursal = static_cast<std::int16_t>(entero(FPLISucursal.value()));
    k.Fecha = db::DateTime::parse(FPDTFecha.text()).value_or(s_.GLO_FechaResto).dateOnly();
    return k;
}

// One side of plan row `fila` (its shown fields from `primera`, its voucher key from `clave`) as the
// save writes it; nothing for a side left pending.
std::optional<LadoAplicacionAGrabar> MFRMAplicacionInsumos::ladoAGrabar(int fila, int primera,
                                                                        int clave) const {
    using Paso = LadoAplicacionAGrabar::Paso;
    const ui::Grid& p = FSPRAplicado;
    const std::string accion = texto(p, fila, primera + kLadoAccion);
    if (accion != kAccionAplicar && accion != kAccionCantidad) return std::nullopt;
    LadoAplicacionAGrabar l;
    l.identificacion = entero(p.text(fila, primera + kLadoId));
    l.cantidad = std::atof(p.value(fila, primera + kLadoCantidad).c_str());
    const std::string letra = texto(p, fila, clave);
    const std::string lado =
        ObtenerLadoAplicacion(letra, texto(p, fila, clave + 1), AplicaNotaCreditoDevolucion);
    if (accion == kAccionCantidad) {
        l.paso = Paso::Cantidad;
        l.parte = otroLado(lado);
        return l;
    }
    if (l.identificacion != 0) {
        l.paso = Paso::Completar;
        l.parte = lado;
        l.letra = LetraEspejo(letra);
        return l;
    }
    l.paso = Paso::Nueva;
    l.conLado = !lado.empty();
    l.comprobante = texto(p, fila, primera);
    documents::FilaAplicacion& a = l.fila;
    a.PedidoTipo = texto(p, fila, PlnPedidoTipo);
    a.PedidoCodigo = texto(p, fila, PlnPedidoCodigo);
    a.PedidoLetra = texto(p, fila, PlnPedidoLetra);
    a.PedidoSucursal = entero(p.text(fila, PlnPedidoSucursal));
    a.PedidoNumero = entero(p.text(fila, PlnPedidoNumero));
    a.PedidoRenglon = entero(p.text(fila, PlnPedidoRenglon));
    a.FechaPedido = texto(p, fila, PlnPedidoFecha);
    a.VinculadoTipo = texto(p, fila, clave + 1);
    a.VinculadoCodigo = texto(p, fila, clave + 2);
    a.VinculadoLetra = texto(p, fila, clave + 3);
    a.VinculadoSucursal = entero(p.text(fila, clave + 4));
    a.VinculadoNumero = entero(p.text(fila, clave + 5));
    a.VinculadoRenglon = entero(p.text(fila, clave + 6));
    a.FechaVinculado = texto(p, fila, primera + kLadoFecha);
    a.EntradaSalida = letra;
    a.Rubro = texto(p, fila, PlnRubro);
    a.Articulo = entero(p.text(fila, PlnArticulo));
    // The new voucher takes the side the rule gives, with the mirrored letter; the row's voucher keeps
    // its own.
    documents::LadoDocumento& d = l.lado;
    d.Remito = lado == "R";
    d.LetraRemito = d.Remito ? LetraEspejo(letra) : letra;
    d.LetraFactura = d.Remito ? letra : LetraEspejo(letra);
    return l;
}

// The save's record: a new one's plan, one voucher per order line (consecutive rows of the same
// order-line text), its sides in plan order; a deletion's key and listed applications.
AplicacionInsumosAGrabar MFRMAplicacionInsumos::ArmarAplicacionInsumosAGrabar() const {
    AplicacionInsumosAGrabar a;
    a.modo = ModoOperacion;
    a.clave = claveTipeada();
    a.prenumerado = s_.GLO_Prenumerado;
    a.comprobante = FTXTComprobante.text();
    a.observaciones = FPMEObservaciones.text();
    if (ModoOperacion == "B") {
        a.clave.Numero = entero(FPLINumeroComprobante.value());
        a.clave.UenCuenta = static_cast<std::int16_t>(entero(FPLICodigoUENCta.value()));
        a.clave.CodigoCuenta = entero(FPLICodigoCuenta.value());
        a.nombre = FTXTNombre.text();
        const ui::Grid& g = FSPRFacturaAplicacion;
        for (int i = 1; i <= g.maxRows(); ++i) {
            const std::string letra = texto(g, i, AplEntradaSalida);
            a.bajas.push_back(
                {letra == "S" || letra == "E" ? "F" : "R", entero(g.text(i, AplIdentificacion))});
        }
        return a;
    }
    const ui::Grid& p = FSPRAplicado;
    std::string anterior;
    for (int i = 1; i <= p.maxRows(); ++i) {
        const std::string pedido = p.text(i, PlnRepitePedido);
        if (i == 1 || pedido != anterior) {
            ComprobanteAplicacionAGrabar c;
            c.uenCuenta = static_cast<std::int16_t>(entero(p.text(i, PlnUenCuenta)));
            c.codigoCuenta = entero(p.text(i, PlnCodigoCuenta));
            a.comprobantes.push_back(std::move(c));
            anterior = pedido;
        }
        for (const auto& [primera, clave] :
             {std::pair{PlnPositivo, PlnClavePositivo}, std::pair{PlnNegativo, PlnClaveNegativo}})
            if (std::optional<LadoAplicacionAGrabar> l = ladoAGrabar(i, primera, clave))
                a.comprobantes.back().lados.push_back(std::move(*l));
    }
    return a;
}

// The record written; once committed, the last voucher's key and account shown (the one printed).
bool MFRMAplicacionInsumos::GrabarComprobante() {
    const AplicacionInsumosAGrabar a = ArmarAplicacionInsumosAGrabar();
    NumerosAplicacionInsumos n;
    if (!GrabarAplicacionInsumos(s_, a, n)) return false;
    clave_ = n.escrito ? n.clave : a.clave;
    if (n.escrito) {
        FPLICodigoUENCta.setText(std::to_string(n.clave.UenCuenta));
        FPLICodigoCuenta.setText(std::to_string(n.clave.CodigoCuenta));
        FTXTNombre.setText(n.nombre);
        FPLINumeroComprobante.setText(std::to_string(n.clave.Numero));
    }
    return true;
}

void MFRMAplicacionInsumos::SCMDGrabar_Click() {
    const bool alta = ModoOperacion == "A";
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    s_.ProcesoGrabacion.clear();
    // What a failed save must give back: the caller's key and the fields the save moved on.
    const business::ClaveDocumento antes = business::ClaveDeSesion(s_);
    const std::string numero = FPLINumeroComprobante.text(), uen = FPLICodigoUENCta.text(),
                      cuenta = FPLICodigoCuenta.text(), nombre = FTXTNombre.text();
    const bool ok = GrabarComprobante();
    if (ok) {
        if (alta && s_.GLO_ImprimeComprobante) ImprimirUltimo();
        s_.GLO_Modo = ModoOperacion;
    } else {
        business::ClaveASesion(s_, antes);
        FPLINumeroComprobante.setText(numero);
        FPLICodigoUENCta.setText(uen);
        FPLICodigoCuenta.setText(cuenta);
        FTXTNombre.setText(nombre);
    }
    s_.GLO_Respuesta = Value(ok);
    limpiarCotizacion();
    SCMDGrabar.setEnabled(true);
    setMousePointer(ui::MousePointer::Default);
    // A failed save keeps the form open with its plan, to try again or cancel.
    if (ok) hide();
}

// The listing of the voucher code's report, chosen as the reprint chooses it; none for a code without
// a report, or whose report does not print from the voucher's key.
std::optional<documents::ListadoReimpresion> MFRMAplicacionInsumos::ListadoComprobante(
    documents::NombresReporte& n) const {
    const std::string reporte = os::Trim(s_.GLO_ReporteComprobante);
    if (reporte.empty()) return std::nullopt;
    n = documents::NombresReporteReimpresion(reporte, clave_.Tipo, s_.GLO_TipoTalonario);
    auto l = documents::ListadoDeReporte(n.Base);
    using A = documents::ArgumentosReimpresion;
    if (!l || l->Procedimiento.empty() ||
        (l->Argumentos != A::Comprobante && l->Argumentos != A::PrimerosCinco))
        return std::nullopt;
    return l;
}

void MFRMAplicacionInsumos::Imprimir() {
    documents::NombresReporte n;
    const auto l = ListadoComprobante(n);
    if (!l) return;
    reports::Reportes& r = reportesPropios_.obtener(s_, Reportes);
    reports::CargarConfiguracionReporte(r, s_.GLO_ReporteComprobante);
    reports::ColeccionCampos v = documents::ValoresListadoComprobante(clave_);
    if (l->Argumentos == documents::ArgumentosReimpresion::PrimerosCinco) v.resize(5);
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = r.RutaReporte(n.Plantilla);
    pedido.TextoSQL = reports::ArmarExecReporte(l->Procedimiento, v);
    pedido.Titulo = "Impresión de " + clave_.Codigo + "-" + clave_.Letra + "-" +
                    std::to_string(clave_.Sucursal) + "-" + std::to_string(clave_.Numero);
    pedido.Parametros = &r.GLO_ParametrosReporte;
    pedido.Destino = reports::PrevisualizaEnLugarDeImprimir(r.GLO_ConfigReporte) ? "P" : "I";
    pedido.Copias = s_.GLO_CopiasComprobante > 0 ? s_.GLO_CopiasComprobante : std::int16_t{1};
    reports::ImprimirReporte(r, pedido);
}

void MFRMAplicacionInsumos::ImprimirUltimo() {
    documents::NombresReporte n;
    if (!ListadoComprobante(n)) {
        host().msgBox("El comprobante " + clave_.Codigo + " no tiene un reporte para imprimir.",
                      ui::msg::Information, kAtencion);
        return;
    }
    forms::ConManejoError(host(), false, [&] {
        reports::ImprimirComprobanteNumerado(reportesPropios_.obtener(s_, Reportes), *this, true, false,
                                             clave_.Sucursal, clave_.Numero, clave_.Letra, clave_.Tipo,
                                             clave_.Codigo, clave_.UenCuenta, clave_.CodigoCuenta,
                                             clave_.Fecha, false);
        return true;
    });
}

}  // namespace grain::input_application
