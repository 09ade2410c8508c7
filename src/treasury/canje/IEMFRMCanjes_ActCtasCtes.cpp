// The current-account posting of a new canje, read once at "Grabar" and written inside its save after the
// values and before the sundry payments (posting/GrabarCanje): the instalments of the current-account grid
// paid (the kit's ImputacionCtaCte, with the canje's own exchange difference), the D/C notes as movements
// of their accounts with their two tax rows, and the canje's own movement on its account, balancing what
// the payments applied currency by currency.
#include "data/Recordset.h"
#include "documents/CopiaCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/posting/DCCtaCte.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/canje/IEMFRMCanjes.h"

#include <string>

namespace treasury::canje {

namespace {

using db::Currency;
using db::Value;

constexpr const char* kFecha = "DD/MM/AAAA";

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
long long entero(const std::string& t, long long siFalta) {
    return documents::NumeroCopia(recortado(t)).value_or(siFalta);
}
std::string campoCodigo(data::Recordset& codigo, const char* columna, const char* siFalta) {
    const Value v = data::CampoSiHay(&codigo, columna);
    return v.isNull() ? std::string(siFalta) : v.toText();
}

// The D/C current-account grid's columns a note is posted from.
namespace coldc {
constexpr int Numero = 1, Cuenta = 2, Codigo = 6, CodigoCtaCte = 10, ClaseMov = 11, TipoEntidad = 12,
              Agrupacion = 14, Detalle = 18, Vencimiento = 19, Moneda = 21, Cambio = 24;
}

}  // namespace

CtaCteCanjeAGrabar IEMFRMCanjes::CtaCteAGrabar(std::int16_t sucursal) {
    CtaCteCanjeAGrabar c;
    c.fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const int n = documents::FilasDatos(*this, SsprCtaCte, Tabla(subarea::CtaCte));
    for (int fila = 1; fila <= n; ++fila)
        c.cuotas.push_back(documents::CuotaImputadaFila(*this, SsprCtaCte, fila, s_));
    c.propio = MovimientoPropio(sucursal, c.fecha);
    c.cuotasVarios = CuotasVarios();
    c.fechaVarios = std::string(os::trimSpaces(FmskFechaIngreso.text()));
    return c;
}

void IEMFRMCanjes::ActCtasCtes() {
    CanjeAGrabar c;
    c.sucursal = GI_Cla_CAR_SUCURSAL;
    c.ctaCte = CtaCteAGrabar(c.sucursal);
    c.notasDC = NotasDC(false);
    treasury::canje::ActCtasCtes(s_, c, GL_Cla_CAR_CARATULA);
}

documents::ColumnasDCCtaCte IEMFRMCanjes::ColumnasDC() {
    documents::ColumnasDCCtaCte c;
    c.numero = coldc::Numero;
    c.cuenta = coldc::Cuenta;
    c.codigo = coldc::Codigo;
    c.codigoCtaCte = coldc::CodigoCtaCte;
    c.claseMov = coldc::ClaseMov;
    c.tipoEntidad = coldc::TipoEntidad;
    c.detalle = coldc::Detalle;
    c.dh = coldcctacte::DH;
    c.monto = coldcctacte::Monto;
    c.agrupacion = coldc::Agrupacion;
    c.vencimiento = coldc::Vencimiento;
    c.moneda = coldc::Moneda;
    c.cambio = coldc::Cambio;
    c.abiertas = true;
    return c;
}

MovimientoPropioCanje IEMFRMCanjes::MovimientoPropio(std::int16_t sucursal, const std::string& fecha) {
    const auto caja = [&](ui::Control& c) {
        return forms::CMObtieneValorControl(*this, c, false, false, "");
    };
    MovimientoPropioCanje p;
    documents::MovimientoPropioCtaCte& m = p.movimiento;
    // The carátula (the voucher's number) is the save's.
    m.clave = {Value("1"),
               Value(caja(FintUenCuenta)),
               Value(caja(FintCodigoCuenta)),
               Value(std::to_string(LOC_CodigoCtaCteAgrupacion)),
               Value(campoCodigo(PR_Aux_CodComprobante, "TCC_TIPO", "CB")),
               Value(campoCodigo(PR_Aux_CodComprobante, "TCC_CODIGO", "CANJE")),
               Value("C"),
               Value(std::to_string(sucursal)),
               Value(),
               Value(fecha)};
    m.afectacion = "D";
    m.clasemov = Value(campoCodigo(PR_Aux_CodComprobante, "TCC_CLASEMOV", "16"));
    m.agrupacion = Value(std::to_string(LOC_Agrupacion));
    m.moneda = static_cast<std::int16_t>(entero(FintMoneda.value(), 0));
    m.cambio = documents::MontoCopia(FdblCambio.value());
    m.sucursal = sucursal;
    m.fecha = fecha;
    m.referencia = recortado(FtxtReferencia.value());

    // The withholdings are the pieces, every one but a withholding of 0 spread (a negative one leaves
    // nothing to spread: its distributed part starts above it); the positive ones count in the applied
    // part.
    const int n = documents::FilasDatos(*this, SsprRetenciones, Tabla(subarea::Retenciones));
    for (int fila = 1; fila <= n; ++fila) {
        documents::FuenteMovimientoPropio f;
        f.monto = documents::MontoCopia(
            forms::ObtenerCelda(*this, SsprRetenciones, fila, colretenciones::RetAplicada, false, ""));
        if (f.monto == Currency{}) continue;
        f.letra = f.afectacion = "D";
        f.vencimiento = fecha;
        f.detalle = forms::ObtenerCelda(*this, SsprRetenciones, fila, 4, false, "") + " - " + m.referencia;
        if (f.monto > Currency{}) p.retenciones = p.retenciones + f.monto;
        p.fuentes.push_back(std::move(f));
    }
    return p;
}

}  // namespace treasury::canje
