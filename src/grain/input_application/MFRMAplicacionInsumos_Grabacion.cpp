// The save of the plan (one header per order line, its applications and its audit row, in one
// transaction), the deletion of a stored voucher, and the print of the last voucher written.
#include "business/BajasComprobantes.h"
#include "business/ValidarControlesGeneral.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/ImpresionComprobante.h"
#include "documents/order_lines/AplicacionesPedido.h"
#include "documents/posting/CabezaAplicacion.h"
#include "forms/Libreria.h"
#include "grain/input_application/MFRMAplicacionInsumos.h"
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
// The type the header keeps where a sales note passes its sale condition.
constexpr const char* kCondicion = "AI";
// A save that cannot go on for want of a datum it needs (the account, the side of an application).
constexpr std::int32_t kErrorSinDato = 3;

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

bool MFRMAplicacionInsumos::GrabarAltaCabeza() {
    documents::CabezaAplicacion c;
    c.Prenumerado = s_.GLO_Prenumerado;
    c.Nombre = FTXTNombre.text();
    c.Cuenta = &RsCuenta;
    c.Condicion = kCondicion;
    c.Observaciones = FPMEObservaciones.text();
    if (!documents::GrabarCabezaAplicacion(s_, "GrabarAltaCabeza", clave_, c)) return false;
    FPLINumeroComprobante.setText(std::to_string(clave_.Numero));
    business::ClaveASesion(s_, clave_);
    ++escritos_;
    return true;
}

bool MFRMAplicacionInsumos::GrabarAuditoriaComprobante() {
    return documents::GrabarAuditoriaVoucher(s_, documents::InformacionAuditoria(clave_, FTXTNombre.text()),
                                             FTXTComprobante.text(), ModoOperacion);
}

// The header of the order line that starts at plan row `fila`: its account shown and validated, its
// lines counted from 1.
bool MFRMAplicacionInsumos::nuevoComprobante(int fila) {
    const ui::Grid& p = FSPRAplicado;
    clave_.UenCuenta = static_cast<std::int16_t>(entero(p.text(fila, PlnUenCuenta)));
    clave_.CodigoCuenta = entero(p.text(fila, PlnCodigoCuenta));
    clave_.Numero = 0;
    renglon_ = 1;
    FPLICodigoUENCta.setText(std::to_string(clave_.UenCuenta));
    FPLICodigoCuenta.setText(std::to_string(clave_.CodigoCuenta));
    if (!business::ValidarCuenta(s_, clave_.UenCuenta, clave_.CodigoCuenta, "L", "C", RsCuenta)) {
        s_.ProcesoGrabacion = "SCMDGrabar";
        throw config::ErrorEjecucion(kErrorSinDato, "No se puede leer la cuenta del comprobante");
    }
    FTXTNombre.setText(RsCuenta.hasColumn("MAE_RAZONSOCIAL") && !RsCuenta["MAE_RAZONSOCIAL"].isNull()
                           ? os::Trim(RsCuenta["MAE_RAZONSOCIAL"].toText())
                           : "");
    return GrabarAltaCabeza();
}

// One side of plan row `fila` (its shown fields from `primera`, its voucher key from `clave`).
bool MFRMAplicacionInsumos::grabarLado(int fila, int primera, int clave) {
    const ui::Grid& p = FSPRAplicado;
    const std::string accion = texto(p, fila, primera + kLadoAccion);
    if (accion != kAccionAplicar && accion != kAccionCantidad) return true;
    const std::int32_t id = entero(p.text(fila, primera + kLadoId));
    const double q = std::atof(p.value(fila, primera + kLadoCantidad).c_str());
    const std::string letra = texto(p, fila, clave);
    const std::string lado =
        ObtenerLadoAplicacion(letra, texto(p, fila, clave + 1), AplicaNotaCreditoDevolucion);
    if (accion == kAccionCantidad) return documents::ModiCantApliFacVtaRemito(s_, otroLado(lado), q, id);
    bool bien = false;
    if (id != 0) {
        bien = documents::ModiApliFacVtaRemito(s_, LetraEspejo(letra), renglon_, q, q, lado, id);
    } else {
        if (lado.empty()) {
            // Without its side the new voucher would not be on the row at all.
            s_.ProcesoGrabacion = "AltaApliFacVtaRemito";
            throw config::ErrorEjecucion(kErrorSinDato, "La aplicación de " + texto(p, fila, primera) +
                                                            " no indica si es remito o factura");
        }
        documents::FilaAplicacion a;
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
        // The new voucher takes the side the rule gives, with the mirrored letter; the row's voucher
        // keeps its own.
        documents::LadoDocumento d;
        d.Remito = lado == "R";
        d.LetraRemito = d.Remito ? LetraEspejo(letra) : letra;
        d.LetraFactura = d.Remito ? letra : LetraEspejo(letra);
        bien = documents::AltaApliFacVtaRemito(s_, a, renglon_, q, d);
    }
    if (bien) ++renglon_;
    return bien;
}

bool MFRMAplicacionInsumos::grabarAlta() {
    const ui::Grid& p = FSPRAplicado;
    escritos_ = 0;
    clave_ = claveTipeada();
    business::ClaveASesion(s_, clave_);
    std::string anterior;
    for (int i = 1; i <= p.maxRows(); ++i) {
        const std::string pedido = p.text(i, PlnRepitePedido);
        if (i == 1 || pedido != anterior) {
            if (escritos_ > 0 && !GrabarAuditoriaComprobante()) return false;
            if (!nuevoComprobante(i)) return false;
            anterior = pedido;
        }
        if (!grabarLado(i, PlnPositivo, PlnClavePositivo) || !grabarLado(i, PlnNegativo, PlnClaveNegativo))
            return false;
    }
    // An empty plan writes nothing: there is nothing to commit.
    return escritos_ > 0 && GrabarAuditoriaComprobante();
}

bool MFRMAplicacionInsumos::grabarBaja() {
    const ui::Grid& g = FSPRFacturaAplicacion;
    clave_ = claveTipeada();
    clave_.Numero = entero(FPLINumeroComprobante.value());
    clave_.UenCuenta = static_cast<std::int16_t>(entero(FPLICodigoUENCta.value()));
    clave_.CodigoCuenta = entero(FPLICodigoCuenta.value());
    business::ClaveASesion(s_, clave_);
    if (!documents::PasoGrabacion(s_, "GrabarBajaFacturaVenta",
                                  [&] { return business::BajaFacturaVenta(s_, clave_, s_.GLO_CodigoUEN); }))
        return false;
    for (int i = 1; i <= g.maxRows(); ++i) {
        const std::string letra = texto(g, i, AplEntradaSalida);
        const std::string lado = letra == "S" || letra == "E" ? "F" : "R";
        if (!documents::PasoGrabacion(s_, "GrabarBajaApliFacVtaRemito", [&] {
                return business::BajaApliFacVtaRemito(s_, lado, entero(g.text(i, AplIdentificacion)),
                                                      s_.GLO_CodigoUEN);
            }))
            return false;
    }
    return GrabarAuditoriaComprobante();
}

bool MFRMAplicacionInsumos::GrabarComprobante() {
    return documents::GrabarEnTransaccion(s_,
                                          [&] { return ModoOperacion == "B" ? grabarBaja() : grabarAlta(); });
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
