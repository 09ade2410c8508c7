#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

#include "business/BajasComprobantes.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/PasoProcedimiento.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/NotaAjuste.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include <cmath>

namespace vouchers::sales_invoicing {
namespace {

using db::Value;
using Valores = std::vector<Value>;

Value fechaTexto(const std::string& t) {
    return t.empty() ? Value() : Value(t);
}

// The line's order is dated before the application rows came in, so its quantities are kept on the
// order line itself. A line without order (number 0) or without either date is not.
bool pedidoAnteriorImplementacion(const RenglonFacturaVentaAGrabar& r) {
    if (r.pedidoNumero <= 0 || r.fechaPedido.empty() || r.fechaImplementacion.empty()) return false;
    const auto pedido = db::DateTime::parse(r.fechaPedido);
    const auto vigencia = db::DateTime::parse(r.fechaImplementacion);
    return pedido && vigencia && pedido->dateOnly() < vigencia->dateOnly();
}

class Grabacion {
  public:
    Grabacion(data::Session& s, const FacturaVentaAGrabar& f) : s_(s), f_(f) {}

    bool Baja() {
        if (f_.soloDesenganchar) return Desenganchar();
        const business::ClaveDocumento& k = f_.clave;
        const std::int16_t uen = s_.GLO_CodigoUEN;
        const std::string& es = f_.entradaSalidaRemito;
        if (!(f_.remito ? business::BajaRemitoCabeza(s_, es, k, uen)
                        : business::BajaFacturaVenta(s_, k, uen)))
            return false;
        for (std::size_t i = 0; i < f_.renglones.size(); ++i) {
            const auto fila = static_cast<std::int16_t>(i + 1);
            if (f_.remito && !business::BajaRemitoRenglon(s_, es, k, fila, uen)) return false;
            VinculosRenglon(f_.renglones[i]);
        }
        for (const AplicacionFacturaVentaAGrabar& a : f_.aplicaciones) {
            const std::string lado =
                f_.remito || !(a.tipoVinculado.empty() || a.tipoVinculado == "RG") ? "R" : "F";
            if (!business::BajaApliFacVtaRemito(s_, lado, a.identificacion, uen)) return false;
        }
        if (f_.remito) return !f_.remitirDesdePesadas || GrabarModiPesada(s_, "B");
        const std::string codigo = os::Trim(k.Codigo);
        if ((codigo == "FK" || codigo == "NCFK") && !business::BajaNoDebCrePendientes(s_, k, uen))
            return false;
        if (!business::BajaCtaCte(s_, 1, k, uen) || !business::BajaCtaCteIm(s_, k, uen) ||
            !business::BajaRetencionesMensuales(s_, k, uen))
            return false;
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        if (f_.asientoNumero != 0 && !motor.BajaLogicaAsiento(f_.asientoSucursal, f_.asientoNumero))
            return false;
        return f_.asientoCostoNumero == 0 ||
               motor.BajaLogicaAsiento(f_.asientoCostoSucursal, f_.asientoCostoNumero);
    }

    bool Auditoria() {
        const bool desengancha = f_.soloDesenganchar;
        return documents::GrabarAuditoriaVoucher(
            s_,
            documents::InformacionAuditoria(
                f_.clave, desengancha ? std::string("Desengancha Comprobantes Asociados") : f_.nombre),
            f_.denominacion, desengancha ? "M" : f_.modo, f_.asientoSucursal, f_.asientoNumero);
    }

  private:
    // Only the associated vouchers unhooked, through the code's master table; a code without one
    // unhooks nothing and fails the save.
    bool Desenganchar() {
        const business::ClaveDocumento& k = f_.clave;
        const Value tabla = s_.Graba_conexion->scalar(
            "SELECT TCC_TCB_COM_TABLAMAESTRA FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
            {Value(k.Tipo), Value(k.Codigo)});
        if (tabla.isNull()) return false;
        return business::MODI_DesenganchaComprobanteAsociado(s_, os::Trim(tabla.toText()), k,
                                                             s_.GLO_CodigoUEN);
    }

    // The order line's counters of a line whose order predates the application rows (a remito's
    // quantity with its sign, an invoice's absolute with flag 1 for a credit), then a "DIFFL" note's
    // freight voucher.
    void VinculosRenglon(const RenglonFacturaVentaAGrabar& r) {
        if (pedidoAnteriorImplementacion(r)) {
            if (f_.remito)
                Pedido("ModiRemitoPedido", "MODI_REMITOPEDIDO", r, {Value(r.cantidad)});
            else
                Pedido("ModiFacturaPedido", "MODI_FACTURAPEDIDO", r,
                       {ValorCorto(r.cantidad < 0 ? 1 : 0), Value(std::fabs(r.cantidad))});
        }
        if (os::Trim(f_.clave.Codigo) == "DIFFL") ValesNC(r);
    }

    void Pedido(const char* paso, const char* procedimiento, const RenglonFacturaVentaAGrabar& r,
                std::initializer_list<Value> medio) {
        documents::PasoEscrituraComprobante(s_, paso, [&] {
            const business::ClaveDocumento& k = f_.clave;
            Valores p{Value(k.Codigo),        Value(r.pedidoTipo),       Value(r.pedidoCodigo),
                      Value(r.pedidoLetra),   Value(r.pedidoSucursal),   Value(r.pedidoNumero),
                      Value(r.pedidoRenglon), fechaTexto(r.fechaPedido), Value(k.UenCuenta),
                      Value(k.CodigoCuenta)};
            p.insert(p.end(), medio);
            p.insert(p.end(), {Value(f_.modo), Value(s_.GLO_CodigoUEN)});
            documents::EscribirProcedimientoComprobante(s_, procedimiento, p);
        });
    }

    void ValesNC(const RenglonFacturaVentaAGrabar& r) {
        documents::PasoEscrituraComprobante(s_, "GrabarModiValesNC", [&] {
            const business::ClaveDocumento& k = f_.clave;
            documents::EscribirProcedimientoComprobante(
                s_, "MODI_VALEFLETENC",
                {ValorCorto(r.pedidoSucursal), Value(r.pedidoNumero), Value(k.UenCuenta),
                 Value(k.CodigoCuenta), Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal),
                 Value(k.Numero), Value(k.Fecha.yyyymmdd()), Value(f_.modo), Value(s_.GLO_CodigoUEN)});
        });
    }

    data::Session& s_;
    const FacturaVentaAGrabar& f_;
};

}  // namespace

bool GrabarFacturaVenta(data::Session& s, const FacturaVentaAGrabar& f, NumerosFacturaVenta& n) {
    n = NumerosFacturaVenta{};
    return documents::GrabarEnTransaccion(s, [&] {
        business::ClaveASesion(s, f.clave);
        s.GLO_EntradaSalidaRemito = f.entradaSalidaRemito;
        Grabacion g(s, f);
        return documents::PasosComprobante(s, [&] { return g.Baja(); }) && g.Auditoria();
    });
}

}  // namespace vouchers::sales_invoicing
