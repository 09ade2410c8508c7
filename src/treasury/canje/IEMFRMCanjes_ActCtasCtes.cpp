// The current-account posting of a new canje inside its save, after the values and before the sundry
// payments: the instalments of the current-account grid paid (the kit's ImputacionCtaCte, with the canje's
// own exchange difference), the D/C notes as movements of their accounts with their two tax rows, and the
// canje's own movement on its account, balancing what the payments applied currency by currency.
#include "data/Recordset.h"
#include "documents/CopiaCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/posting/DCCtaCte.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "documents/posting/MovimientoPropioCtaCte.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/canje/IEMFRMCanjes.h"

#include <string>

namespace treasury::canje {

namespace {

using db::Currency;
using db::Value;

constexpr const char* kFecha = "DD/MM/AAAA";
const Currency kUno = Currency::fromUnits(Currency::kScale);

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

void IEMFRMCanjes::ActCtasCtes() {
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    documents::DocumentoImputador d{GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, fecha, "D", {}, true};
    d.diferencia = [this](const documents::CuotaImputada& c, const documents::PagoCuota& p) {
        ComprobanteDiferenciaCotizacion(c, p);
    };
    documents::ImputacionCtaCte imputacion(s_, d);
    const int n = documents::FilasDatos(*this, SsprCtaCte, Tabla(subarea::CtaCte));
    for (int fila = 1; fila <= n; ++fila)
        imputacion.Imputar(documents::CuotaImputadaFila(*this, SsprCtaCte, fila, s_));
    ActCtasCtes_DCCtaCte(fecha);
    if (s_.GLO_CantAcumuladosMoneda > 0 && documents::MetodoDiferenciaCambio(s_) < 3)
        ActCtasCtes_MovimientoPropio(fecha);
}

void IEMFRMCanjes::ActCtasCtes_DCCtaCte(const std::string& fecha) {
    documents::DocumentoDCCtaCte d;
    d.sucursal = GI_Cla_CAR_SUCURSAL;
    d.caratula = GL_Cla_CAR_CARATULA;
    d.fecha = fecha;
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
    documents::ActCtasCtes_DCCtaCte(s_, d, {*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), s_}, c);
}

void IEMFRMCanjes::ActCtasCtes_MovimientoPropio(const std::string& fecha) {
    const auto caja = [&](ui::Control& c) {
        return forms::CMObtieneValorControl(*this, c, false, false, "");
    };
    documents::MovimientoPropioCtaCte m;
    m.clave = {Value("1"),
               Value(caja(FintUenCuenta)),
               Value(caja(FintCodigoCuenta)),
               Value(std::to_string(LOC_CodigoCtaCteAgrupacion)),
               Value(campoCodigo(PR_Aux_CodComprobante, "TCC_TIPO", "CB")),
               Value(campoCodigo(PR_Aux_CodComprobante, "TCC_CODIGO", "CANJE")),
               Value("C"),
               Value(std::to_string(GI_Cla_CAR_SUCURSAL)),
               Value(std::to_string(GL_Cla_CAR_CARATULA)),
               Value(fecha)};
    m.afectacion = "D";
    m.clasemov = Value(campoCodigo(PR_Aux_CodComprobante, "TCC_CLASEMOV", "16"));
    m.agrupacion = Value(std::to_string(LOC_Agrupacion));
    m.moneda = static_cast<std::int16_t>(entero(FintMoneda.value(), 0));
    m.cambio = documents::MontoCopia(FdblCambio.value());
    m.sucursal = GI_Cla_CAR_SUCURSAL;
    m.caratula = GL_Cla_CAR_CARATULA;
    m.fecha = fecha;
    m.referencia = recortado(FtxtReferencia.value());

    // The withholdings are the pieces, every one but a withholding of 0 spread (a negative one leaves
    // nothing to spread: its distributed part starts above it). Every piece of a canje is wholly
    // applied, so the applied part is bounded by all it can write: the positive withholdings and every
    // currency's total.
    std::vector<documents::FuenteMovimientoPropio> fuentes;
    Currency todo;
    const int n = documents::FilasDatos(*this, SsprRetenciones, Tabla(subarea::Retenciones));
    for (int fila = 1; fila <= n; ++fila) {
        documents::FuenteMovimientoPropio f;
        f.monto = documents::MontoCopia(
            forms::ObtenerCelda(*this, SsprRetenciones, fila, colretenciones::RetAplicada, false, ""));
        if (f.monto == Currency{}) continue;
        f.letra = f.afectacion = "D";
        f.vencimiento = fecha;
        f.detalle = forms::ObtenerCelda(*this, SsprRetenciones, fila, 4, false, "") + " - " + m.referencia;
        if (f.monto > Currency{}) todo = todo + f.monto;
        fuentes.push_back(std::move(f));
    }
    auto& tabla = s_.GLO_AcumuladosMoneda;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(s_.GLO_CantAcumuladosMoneda); ++i) {
        // A currency paid nothing in its own money averages no rate: it converts at 1.
        if (tabla[i].CambioPromedio == Currency{}) tabla[i].CambioPromedio = kUno;
        todo = todo +
               (tabla[i].TotalLocal < Currency{} ? Currency{} - tabla[i].TotalLocal : tabla[i].TotalLocal);
    }
    m.aplicado = todo;
    documents::GrabarMovimientoPropio(s_, m, fuentes);
}

}  // namespace treasury::canje
