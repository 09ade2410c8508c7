// The line writers of a new receipt's save, run inside its transaction after the header: the
// current-account lines it pays, its D/C notes on accounts (each numbered from the branch's
// NUMERADOR_DEBCRE_CUENTAS) and the withholdings the payer kept (each with its register line and
// certificate). Every line goes through the treasury's imputation-line record with its listing copy.
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrabacionComprobante.h"
#include "documents/GrillaRetenciones.h"
#include "documents/SalidasDocumento.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/RetencionMensualFila.h"
#include "documents/posting/ValoresCaratula.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/RegistroImputacion.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/posting/LineasRecibo.h"

#include <optional>
#include <string_view>

namespace treasury::receipt {

namespace {

using db::Value;
namespace campo = campoimp;

constexpr const char* kFecha = "DD/MM/AAAA";
constexpr std::int32_t kDivisionPorCero = 11;

long long numeroOCero(std::string_view t) {
    return documents::NumeroCopia(t).value_or(0);
}
std::string ceros(long long n, std::size_t ancho) {
    return documents::CerosCopia(n, ancho);
}
std::optional<db::Currency> montoSiHay(const std::string& t) {
    const std::string_view limpio = os::trimSpaces(t);
    if (limpio.empty()) return std::nullopt;
    return db::Currency::parse(limpio);
}
std::string desde(const std::string& t, std::size_t posicion) {
    return posicion < t.size() ? t.substr(posicion) : std::string();
}

// The cells of one grid row, read as the writers read them (no zero default, no quotes).
struct CeldasFila {
    IEMFRMRecibos& f;
    ui::Grid& grid;
    int fila;
    std::string operator()(int columna) const {
        return forms::ObtenerCelda(f, grid, fila, columna, false, "");
    }
    std::string fecha(int columna) const {
        return forms::ObtenerCelda(f, grid, fila, columna, false, kFecha);
    }
};

// The grid's rows a writer writes: the data rows less an empty last one.
int filasAGrabar(IEMFRMRecibos& f, ui::Grid& grid, forms::DefinicionTabla& tabla, data::Session& s) {
    return documents::FilasCopia({f, grid, tabla, s});
}

// The empty date and the installation's UEN every line ends with.
void cierreLinea(RegistroImputacion& r, const std::string& fechaVacia, std::int16_t uen) {
    r.poner(campo::BanFechaMovimiento, Value(fechaVacia));
    r.poner(campo::BanFechaVencimiento, Value(fechaVacia));
    r.poner(campo::UenInstalacion, Value(uen));
}

}  // namespace

bool IEMFRMRecibos::SolapaAGrabar(int n) {
    MarcarSolapaCargada(n);
    const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
    if (!r) return true;
    return forms::EsSolapaDisponible(*this, n, &StabSolapas, r->Solapas);
}

void IEMFRMRecibos::NumerarCelda(ui::Grid& g, int subArea, int fila, int columna, const std::string& numero) {
    CeldasNumeradas.push_back(
        {&g, subArea, fila, columna, forms::ObtenerCelda(*this, g, fila, columna, false, "")});
    std::string valor = numero;
    forms::AsignarCelda(*this, g, Tabla(subArea), fila, columna, false, "", valor);
}

void IEMFRMRecibos::DevolverCeldasNumeradas() {
    for (auto it = CeldasNumeradas.rbegin(); it != CeldasNumeradas.rend(); ++it)
        forms::AsignarCelda(*this, *it->grid, Tabla(it->subArea), it->fila, it->columna, false, "",
                            it->anterior);
    CeldasNumeradas.clear();
}

// ---- the current-account lines and the D/C notes on accounts

DestinoLineasRecibo IEMFRMRecibos::DestinoLineas() {
    return {forms::CMObtieneValorControl(*this, FintUenRecibo, false, false, ""), SucursalRecibo,
            GL_Cla_CAR_CARATULA, forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha)};
}

std::vector<LineaCtaCteRecibo> IEMFRMRecibos::LineasCtaCte() {
    std::vector<LineaCtaCteRecibo> lineas;
    const int n = filasAGrabar(*this, SsprCtaCte, Tabla(solapa::CtaCte), s_);
    for (int i = 1; i <= n; ++i) {
        const CeldasFila c{*this, SsprCtaCte, i};
        LineaCtaCteRecibo l;
        l.tipoEntidad = c(1);
        l.uen = c(2);
        l.cuenta = c(3);
        l.codigoCtaCte = c(4);
        l.tipo = c(5);
        l.codigo = c(6);
        l.letra = c(7);
        l.puntoVenta = c(8);
        l.numero = c(9);
        l.agrupacion = c(12);
        l.fecha = c.fecha(13);
        l.detalle = c(14);
        l.cuota = c(15);
        l.lado = c(colctacte::DH);
        l.moneda = c(colctacte::Moneda);
        l.cambio = c(colctacte::Cambio);
        l.pago = c(colctacte::Pago);
        l.deudaMoneda = c(20);
        l.drrMoneda = c(21);
        l.drr = c(22);
        l.deudaLocal = c(24);
        l.imputada = documents::CuotaImputadaFila(*this, SsprCtaCte, i, s_);
        lineas.push_back(std::move(l));
    }
    return lineas;
}

std::vector<documents::NotaDCCtaCte> IEMFRMRecibos::NotasDCCtaCte() {
    return documents::NotasDCCtaCte({*this, SsprDCCtaCte, Tabla(solapa::DCCtaCte), s_});
}

void IEMFRMRecibos::NumerarNotaDC(int fila, std::int32_t nota) {
    NumerarCelda(SsprDCCtaCte, solapa::DCCtaCte, fila, 1, std::to_string(nota));
}

void IEMFRMRecibos::SsprCtaCte_GrabarDetalle() {
    if (!SolapaAGrabar(solapa::CtaCte)) return;
    GrabarLineasCtaCte(s_, DestinoLineas(), LineasCtaCte());
}

void IEMFRMRecibos::SsprDCCtaCte_GrabarDetalle() {
    if (!SolapaAGrabar(solapa::DCCtaCte)) return;
    std::vector<documents::NotaDCCtaCte> notas = NotasDCCtaCte();
    GrabarLineasDCCtaCte(s_, DestinoLineas(),
                         forms::CMObtieneValorControl(*this, McboAgrupacion, false, false, ""), notas,
                         [this](int fila, std::int32_t nota) { NumerarNotaDC(fila, nota); });
}

// ---- the withholdings

void IEMFRMRecibos::SsprRetenciones_GrabarDetalle() {
    namespace col = documents::colretencion;
    if (!SolapaAGrabar(solapa::Retenciones)) return;
    const documents::GrillaLineas g{*this, SsprRetenciones, Tabla(solapa::Retenciones), s_};
    const int n = filasAGrabar(*this, SsprRetenciones, Tabla(solapa::Retenciones), s_);
    if (n < 1) return;
    const std::string uen = forms::CMObtieneValorControl(*this, FintUenRecibo, false, false, "");
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const std::string vacia = FechaVaciaLst(s_);
    const bool asientos = GeneraAsientosSucursal(s_, SucursalRecibo);
    std::optional<RegistroImputacion> r;
    for (int i = 1; i <= n; ++i) {
        const CeldasFila c{*this, SsprRetenciones, i};
        const auto monto = [&](int columna) { return montoSiHay(c(columna)).value_or(db::Currency{}); };
        const db::Currency base = monto(col::BaseCalculada), calculada = monto(col::RetCalculada),
                           aplicada = monto(col::RetAplicada);
        if (aplicada > db::Currency{} || calculada > db::Currency{}) {
            if (!r) {
                r.emplace(s_);
                r->clave(Value(uen), Value(GL_Cla_CAR_CARATULA));
            }
            r->poner(campo::GrupoLinea, Value(GrupoLinea(grupos::Retenciones, i)));
            const std::string retencion = documents::PonerLineaRetencion(s_, g, i, *r, fecha, "H");
            cierreLinea(*r, vacia, s_.GLO_CodigoUEN);
            // A withholding the user reduced to 0 keeps its line but prints nowhere.
            if (aplicada > db::Currency{})
                r->ejecutar(seccionlst::Retenciones, retencion);
            else
                r->ejecutarSinCopia();
        }
        // An income-tax row with a base and no withholding still counts its base for the month.
        const bool mensual =
            aplicada > db::Currency{} || (c(col::Codigo) == "G2784" && base > db::Currency{});
        if (asientos && mensual) GrabarRetencionMensualRecibo(i);
    }
}

void IEMFRMRecibos::GrabarRetencionMensualRecibo(int fila) {
    const auto control = [&](ui::Control& k, const char* formato = "") {
        return forms::CMObtieneValorControl(*this, k, false, false, formato);
    };
    const documents::GrillaLineas g{*this, SsprRetenciones, Tabla(solapa::Retenciones), s_};
    documents::RetencionFila k{g,
                               fila,
                               "SsprRetenciones_GrabarDetalle",
                               SucursalRecibo,
                               control(FintUenRecibo),
                               GL_Cla_CAR_CARATULA};
    k.tipoEntidad = Value(ReciboACuentas() ? "1" : "0");
    documents::PonerSujetoEncabezado(k, *this, PR_CodComprobante, PR_CodigoPostal);
    k.numerar = [&](int columna, const std::string& numero) {
        NumerarCelda(SsprRetenciones, solapa::Retenciones, fila, columna, numero);
    };
    documents::GrabarRetencionMensualFila(s_, k);
}

// ---- the D/C accounting lines

void IEMFRMRecibos::SsprDCContabilidad_GrabarDetalle() {
    namespace col = documents::col;
    if (!SolapaAGrabar(solapa::DCContabilidad)) return;
    const documents::GrillaLineas g{*this, SsprDCContabilidad, Tabla(solapa::DCContabilidad), s_};
    const int n = documents::FilasCopia(g);
    if (n < 1) return;
    RegistroImputacion r(s_);
    const std::string uen = forms::CMObtieneValorControl(*this, FintUenRecibo, false, false, "");
    r.clave(Value(uen), Value(GL_Cla_CAR_CARATULA));
    const std::string vacia = FechaVaciaLst(s_);
    const documents::BusquedasDCContabilidad busquedas{PR_ConceptoContable, PR_CuentaContable};
    for (int i = 1; i <= n; ++i) {
        const CeldasFila c{*this, SsprDCContabilidad, i};
        r.poner(campo::GrupoLinea, Value(GrupoLinea(grupos::DCContabilidad, i)));
        r.poner(campo::TipoEntidad, ParametroIE(s_, "PAR_ENT_CONTABILIDAD"));
        r.poner(campo::CodigoEntidad, Value("0"));
        r.poner(campo::CodigoCtaCte, Value("1"));
        r.poner(campo::TipoConCtaCte, Value("CB"));
        const documents::ImputacionContable imp =
            documents::ImputacionContableFila(g, i, static_cast<std::int16_t>(numeroOCero(uen)), busquedas);
        r.poner(campo::ConceptoCtaCte, Value(imp.esConcepto ? "CT" : "CB"));
        r.poner(campo::FechaMovimiento,
                Value(forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha)));
        r.directo(campo::ClaveMovimiento, imp.clave);
        r.poner(campo::DivisMovimiento, Value("1"));
        const std::string lado = c(col::DH);
        r.poner(campo::Afectacion, Value(lado));
        // The listing shows every side but "D" as a credit.
        if (!lado.empty()) r.ponerCopia(campo::Afectacion, Value(lado == "D" ? "D" : "H"));
        r.poner(campo::Agrupacion, Value("0"));
        r.poner(campo::Auxiliar, Value("0"));
        const documents::MonedaContable m = documents::MonedaFilaContable(g, i);
        r.poner(campo::Moneda, Value(m.moneda));
        r.poner(
            campo::Cambio,
            Value(montoSiHay(m.cambio).value_or(db::Currency::fromUnits(db::Currency::kScale)).toString()));
        const std::string enMoneda = m.local ? c(col::Monto) : c(col::MontoUss);
        r.poner(campo::NetoMoneda, Value(enMoneda));
        r.poner(campo::NetoLocal, Value(c(col::Monto)));
        r.directo(campo::Referencia, imp.nombre);
        const bool bancaria = c(col::Bancaria) == "B";
        MovimientoBancario mov;
        mov.fechaMovimiento = mov.fechaVencimiento = vacia;
        mov.moneda = m.moneda;
        mov.cambio = m.cambio;
        mov.enMoneda = enMoneda;
        if (bancaria) {
            const std::string comprobante = c(col::BanCodComp);
            if (!comprobante.empty()) {
                mov.tipo = comprobante.substr(0, 2);
                mov.codigo = desde(comprobante, 2);
                r.poner(campo::BanTipoConCtaCte, Value(mov.tipo));
                r.poner(campo::BanConceptoCtaCte, Value(mov.codigo));
            }
            r.poner(campo::BanClaveMovimiento, Value(c(col::BanClaveComp)));
            r.poner(campo::BanDivisMovimiento, Value(c(col::BanDivComp)));
            r.poner(campo::BanDetalle, Value(c(col::BanDetalleComp)));
            mov.fechaMovimiento = FechaLst(c(col::BanFechaMov));
            mov.fechaVencimiento = FechaLst(c(col::BanFechaVen));
        }
        r.poner(campo::BanFechaMovimiento, Value(mov.fechaMovimiento));
        r.poner(campo::BanFechaVencimiento, Value(mov.fechaVencimiento));
        r.poner(campo::UenInstalacion, Value(s_.GLO_CodigoUEN));
        r.ejecutar(seccionlst::DCContabilidad, imp.codigoVisible);
        if (bancaria) MovimientoBancarioContable(i, imp.esConcepto ? std::string() : imp.clave, mov);
    }
}

void IEMFRMRecibos::MovimientoBancarioContable(int fila, const std::string& cuentaInterna,
                                               MovimientoBancario m) {
    namespace col = documents::col;
    constexpr const char* kPaso = "SsprDCContabilidad_GrabarDetalle";
    const CeldasFila c{*this, SsprDCContabilidad, fila};
    // The bank account whose ledger account the row names; none for a concept or an account no bank
    // account uses.
    if (!cuentaInterna.empty()) {
        db::RecordSet cuenta = conexionLectura(s_).query(
            "SELECT BCT_CODIGOBANCO, BCT_CODIGOCTACTE FROM IEBANCOSCUENTA WHERE BCT_CUENTAFISICA = ?",
            {Value(cuentaInterna)});
        if (!cuenta.eof()) m.banco = cuenta["BCT_CODIGOBANCO"], m.cuenta = cuenta["BCT_CODIGOCTACTE"];
    }
    m.prefijo = c(col::BanClaveComp);
    if (m.prefijo.empty()) {
        const std::int32_t numero = documents::NumeradorSucursal(
            s_, kPaso, SucursalRecibo, "NUMERADOR_DEBCRE_BANCARIOS",
            "Numeración de un Debito/Credito Bancario", "el número de débito/crédito bancario");
        if (numero < 1) documents::SinNumeroGrabacion(s_, kPaso, "el número de débito/crédito bancario");
        m.prefijo = ceros(numero, 10);
    }
    const std::string division = c(col::BanDivComp);
    m.division = division.empty() ? std::string("0") : division;
    m.lado = c(col::DH);
    m.local = c(col::Monto);
    m.detalle = c(col::BanDetalleComp);
    GrabarMovimientoBancario(m);
}

void IEMFRMRecibos::GrabarMovimientoBancario(const MovimientoBancario& m) {
    treasury::MovimientoBancarioCaratula t = m;
    ++GI_SecuenciaCtaCteBancaria;
    t.numero = (m.prefijo.empty() ? std::string() : m.prefijo + "-") + "C:" + std::to_string(SucursalRecibo) +
               "-" + std::to_string(GL_Cla_CAR_CARATULA) + "-" + std::to_string(GI_SecuenciaCtaCteBancaria);
    t.sucursal = SucursalRecibo;
    t.caratula = GL_Cla_CAR_CARATULA;
    t.numeroDocumento = FintRecibo.value();
    treasury::GrabarMovimientoBancarioCaratula(s_, t);
}

// ---- the values

void IEMFRMRecibos::SsprValores_GrabarDetalle() {
    if (!SolapaAGrabar(solapa::Valores)) return;
    const documents::GrillaLineas g{*this, SsprValores, Tabla(solapa::Valores), s_};
    if (documents::FilasCopia(g) < 1) return;
    const std::string uen = forms::CMObtieneValorControl(*this, FintUenRecibo, false, false, "");
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    documents::GrabarValoresIngreso(
        s_, g,
        {uen, SucursalRecibo, GL_Cla_CAR_CARATULA, fecha, FtxtNombreCuenta.text(), FintRecibo.value(),
         [this] { return static_cast<long>(++GI_SecuenciaCtaCteBancaria); }});
    // The value lines' listing copy, as the print writes it.
    documents::CopiarValores(g, {s_, uen, GL_Cla_CAR_CARATULA, SucursalRecibo, fecha, FechaVaciaLst(s_)}, 1);
}

}  // namespace treasury::receipt
