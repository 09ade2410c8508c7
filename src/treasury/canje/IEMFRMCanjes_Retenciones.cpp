// The canje's withholdings grid on the kit's documents/GrillaRetenciones.h: the stored lines with their
// certificate data, the row finder, the cell and row checks (no cell is mandatory), the mark and the
// leave-cell rule, the keys (rows come from the computation and the add button), and the base of a
// regime over the instalments and over the sundry vouchers the canje pays. A row search or a base that
// cannot be read is shown and keeps the canje from being saved: a withholding computed on a base of 0
// would be a wrong one nobody sees.
#include "documents/CalculoRetenciones.h"
#include "documents/GrillaRetenciones.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/CalculoImpuestos.h"
#include "treasury/library/FallosLectura.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/Retenciones.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace treasury::canje {

namespace {

// Where the current-account and the sundry grids keep what the base reads of a paid voucher; a sundry
// voucher is keyed by its branch and unique number, on no account.
constexpr documents::ColumnasComprobante kColumnasCtaCte{1,
                                                         2,
                                                         3,
                                                         4,
                                                         colctacte::TipoComprobante,
                                                         colctacte::CodigoComprobante,
                                                         7,
                                                         colctacte::PuntoVenta,
                                                         colctacte::Numero,
                                                         13,
                                                         colctacte::DH,
                                                         20,
                                                         21,
                                                         colctacte::Cambio,
                                                         colctacte::Pago,
                                                         28};
constexpr documents::ColumnasComprobante kColumnasVarios{
    0, 0, 0, 0, 4, 5, 6, 2, 3, 9, colvarios::DH, 16, 17, 19, colvarios::Pago, 24};

namespace col = documents::colretencion;

// The rows the sundry vouchers bring: IIBB by their codes' regimes, income tax and VAT only by the
// letter rule.
void agregarFilasVarios(documents::LecturasRetencion& l, const documents::GrillaLineas& g,
                        const std::vector<documents::ComprobanteImputado>& varios,
                        const std::optional<db::DateTime>& fecha) {
    std::vector<std::int16_t> iibb;
    documents::AgregarRegimenesComprobantes(l, varios, kImpuestoRetencionIIBB, false, iibb);
    documents::AgregarFilasFaltantes(g, *documents::ClasePorCodigo("B4396"), iibb);
    const std::vector<std::int16_t> porLetra = documents::ConceptosPorLetra(g.s, varios, fecha);
    documents::AgregarFilasFaltantes(g, *documents::ClasePorCodigo("G2784"), porLetra);
    documents::AgregarFilasFaltantes(g, *documents::ClasePorCodigo("I18"), porLetra);
}

// The rows the sundry vouchers bear on: IIBB of any concept but 0, income tax and VAT of 101, 201 and
// 301.
bool aplicaVarios(const std::string& codigo, std::int16_t c) {
    return codigo == "B4396" ? c != 0 : esConceptoDN1575(c);
}

// The sundry vouchers' withholding of each row they can bear, at the table rate and as for a
// registered payee without the month's accumulation. A row the sundry vouchers leave without base
// keeps what the instalments gave it.
void calcularFilasVarios(documents::LecturasRetencion& l, const documents::GrillaLineas& g,
                         const documents::DatosRetencion& varios) {
    const int n = documents::FilasDatos(g);
    for (int fila = 1; fila <= n; ++fila) {
        const std::string codigo =
            os::Trim(forms::ObtenerCelda(g.form, g.grid, fila, col::Codigo, false, ""));
        const documents::ClaseRetencion* k = documents::ClasePorCodigo(codigo);
        if (!k) continue;
        const std::int16_t c = documents::ConceptoFila(g, fila);
        if (!aplicaVarios(codigo, c)) continue;
        documents::ResultadoRetencion r;
        db::Currency t;
        r.base = documents::BaseRetencionComprobantes(l, varios.comprobantes, k->impuesto, c, codigo,
                                                      documents::kSinRegimen, t);
        if (r.base.units <= 0) continue;
        documents::CalcularImporteRetencion(g.s, codigo, c, kGananciasInscripto, false, varios, t, r);
        documents::EscribirRetencionCalculada(g, fila, c, r);
    }
}

// A row's typed applied base at the table rate when the sundry vouchers bear on its concept; for VAT of 101,
// 201 and 301 the vouchers' tax in the typed base's proportion.
void recalcularFilaVarios(const documents::GrillaLineas& g, int fila, db::Currency base,
                          const documents::DatosRetencion& varios) {
    const std::string codigo = os::Trim(forms::ObtenerCelda(g.form, g.grid, fila, col::Codigo, false, ""));
    const documents::ClaseRetencion* k = documents::ClasePorCodigo(codigo);
    const std::int16_t c = documents::ConceptoFila(g, fila);
    if (!k || !aplicaVarios(codigo, c)) return;
    documents::ResultadoRetencion r;
    r.base = base;
    if (r.base.units <= 0) return;
    treasury::VigilanciaLecturas v;
    db::Currency t;
    if (codigo == "I18") {
        documents::LecturasRetencion l(g.s, varios.tipoRetencion);
        const db::Currency j = documents::BaseRetencionComprobantes(l, varios.comprobantes, k->impuesto, c,
                                                                    codigo, documents::kSinRegimen, t);
        t = j.units > 0 ? proporcion(r.base, t, j) : db::Currency{};
    }
    documents::CalcularImporteRetencion(g.s, codigo, c, kGananciasInscripto, false, varios, t, r);
    v.Verificar();
    documents::EscribirRetencionRecalculada(g, fila, c, r);
}

}  // namespace

documents::GrillaLineas IEMFRMCanjes::GrillaRetenciones() {
    return {*this, SsprRetenciones, Tabla(subarea::Retenciones), s_};
}

void IEMFRMCanjes::ConectarRetenciones() {
    documents::GrillaDocumento::Ganchos& r = Grilla(subarea::Retenciones).ganchos();
    r.validarCelda = [this](int fila, int columna) { return SsprRetenciones_ValidarCelda(fila, columna); };
    ScmdAgregarRetencion.onClick = [this] { ScmdAgregarRetencion_Click(); };
    r.recalcularCelda = [this](int fila, int columna) { SsprRetenciones_RecalcularFila(fila, columna); };
    r.salirCelda = [this](int columna, int fila, int nuevaColumna, int nuevaFila) {
        return SsprRetenciones_SalirCelda(columna, fila, nuevaColumna, nuevaFila);
    };
}

void IEMFRMCanjes::SsprRetenciones_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    const data::Recordset sinLinea;
    documents::LlenarCeldaRetencion(GrillaRetenciones(), fila, columna, linea ? *linea : sinLinea,
                                    PR_Aux_Certificado);
}

int IEMFRMCanjes::SsprRetenciones_BuscarFila(const std::string& tipo, const std::string& codigo,
                                             int concepto) {
    return forms::ConManejoError(host(), 0, [&] {
        try {
            return documents::BuscarFilaRetencionOFalla(GrillaRetenciones(), tipo, codigo, concepto);
        } catch (...) {
            LOC_RetencionesFallidas = true;
            throw;
        }
    });
}

bool IEMFRMCanjes::SsprRetenciones_ValidarCelda(int, int) {
    return documents::ValidarCeldaRetencion(*this);
}
bool IEMFRMCanjes::SsprRetenciones_ValidarFila(int fila) {
    return Grilla(subarea::Retenciones).ValidarFila(fila);
}
void IEMFRMCanjes::SsprRetenciones_MarcarDesmarcarFila(int fila) {
    Grilla(subarea::Retenciones).MarcarDesmarcarFila(fila);
}
bool IEMFRMCanjes::SsprRetenciones_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    return Grilla(subarea::Retenciones).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}

// `leer` runs under the watch of the lenient tax readers: a failure is shown, the base and its tax are
// 0, and the canje is not saved until a computation runs through.
db::Currency IEMFRMCanjes::BaseRetencion(const std::function<db::Currency(db::Currency&)>& leer,
                                         db::Currency& impuestoOut) {
    db::Currency impuesto;
    bool leido = false;
    const db::Currency base = forms::ConManejoError(host(), db::Currency{}, [&] {
        VigilanciaLecturas v;
        const db::Currency b = leer(impuesto);
        v.Verificar();
        leido = true;
        return b;
    });
    if (!leido) LOC_RetencionesFallidas = true;
    impuestoOut = leido ? impuesto : db::Currency{};
    return leido ? base : db::Currency{};
}

db::Currency IEMFRMCanjes::CalcularBaseRetencionCtaCte(std::int16_t impuesto, std::int16_t concepto,
                                                       const std::string& tipoRetencion,
                                                       const std::string& codigo, std::int16_t regimenDefecto,
                                                       db::Currency& impuestoOut) {
    return BaseRetencion(
        [&](db::Currency& t) {
            const std::vector<documents::ComprobanteImputado> c = documents::LeerComprobantesImputados(
                {*this, SsprCtaCte, Tabla(subarea::CtaCte), s_}, kColumnasCtaCte);
            documents::LecturasRetencion l(s_, tipoRetencion);
            return documents::BaseRetencionComprobantes(l, c, impuesto, concepto, codigo, regimenDefecto, t);
        },
        impuestoOut);
}

// A sundry voucher whose code records no regime for the tax does not count.
db::Currency IEMFRMCanjes::CalcularBaseRetencionVarios(std::int16_t impuesto, std::int16_t concepto,
                                                       const std::string& tipoRetencion,
                                                       const std::string& codigo, db::Currency& impuestoOut) {
    return BaseRetencion(
        [&](db::Currency& t) {
            const std::vector<documents::ComprobanteImputado> c = ComprobantesVarios();
            documents::LecturasRetencion l(s_, tipoRetencion);
            return documents::BaseRetencionComprobantes(l, c, impuesto, concepto, codigo,
                                                        documents::kSinRegimen, t);
        },
        impuestoOut);
}

std::vector<documents::ComprobanteImputado> IEMFRMCanjes::ComprobantesVarios() {
    documents::ComprobanteImputado fijos;
    fijos.tipoEntidad = static_cast<std::int16_t>(ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(0));
    fijos.ctacte = 1;
    return documents::LeerComprobantesImputados({*this, SsprVarios, Tabla(subarea::Varios), s_},
                                                kColumnasVarios, fijos);
}

// What the computation reads of the canje: the account's settings and instalments when it has an
// account, and apart the sundry vouchers while the Varios tab is on.
IEMFRMCanjes::DatosRetencionCanje IEMFRMCanjes::DatosRetenciones() {
    DatosRetencionCanje r;
    documents::DatosRetencion& d = r.cuenta;
    if (!os::trimSpaces(FmskFechaIngreso.unFmtText()).empty()) {
        d.fechaIngreso = db::DateTime::parse(FmskFechaIngreso.text());
        // A date that is none cannot place the regimes in time: nothing is computed on it.
        if (!d.fechaIngreso) throw std::runtime_error("La Fecha de Ingreso no es una fecha válida.");
    }
    d.ctaCte = LOC_UenCuenta > 0 && LOC_CodigoCuenta > 0;
    d.uenCuenta = static_cast<std::int16_t>(documents::NumeroTexto(FintUenCuenta.value()));
    d.codigoCuenta = documents::NumeroTexto(FintCodigoCuenta.value());
    if (d.ctaCte) d.cuenta = documents::LeerCuentaRetenciones(&PR_Aux_Cuenta);
    if (d.ctaCte && documents::FilasDatos({*this, SsprCtaCte, Tabla(subarea::CtaCte), s_}) > 0) {
        d.comprobantes = documents::LeerComprobantesImputados({*this, SsprCtaCte, Tabla(subarea::CtaCte), s_},
                                                              kColumnasCtaCte);
    }
    r.varios = d;
    r.varios.comprobantes.clear();
    if (StabSolapas.tabEnabled(solapa::Varios - 1) &&
        documents::FilasDatos({*this, SsprVarios, Tabla(subarea::Varios), s_}) > 0)
        r.varios.comprobantes = ComprobantesVarios();
    return r;
}

// The instalments on the account's regimes first, then the sundry vouchers, whose base takes the place
// of the instalments' where both bear on a row. A failure is shown and the canje is not saved until a
// computation runs through: the grid holds only what was written up to it.
void IEMFRMCanjes::CalcularRetenciones() {
    if (Action != 1) return;
    LOC_RetencionesFallidas = true;
    forms::ConManejoError(host(), false, [&] {
        const DatosRetencionCanje d = DatosRetenciones();
        const documents::GrillaLineas g = GrillaRetenciones();
        const bool conVarios = !d.varios.comprobantes.empty();
        VigilanciaLecturas v;
        documents::LecturasRetencion l(s_, d.cuenta.tipoRetencion);
        if (conVarios) {
            // The instalments' rows first, so that each tax's rows stay together.
            if (d.cuenta.ctaCte) documents::AgregarFilasRetencion(l, g, d.cuenta);
            agregarFilasVarios(l, g, d.varios.comprobantes, d.cuenta.fechaIngreso);
            v.Verificar();
        }
        documents::CalcularRetenciones(g, d.cuenta);
        if (conVarios) calcularFilasVarios(l, g, d.varios);
        v.Verificar();
        LOC_RetencionesFallidas = false;
        return true;
    });
}

// The applied base typed in a row: the row recomputed on it as the automatic run would, the sundry
// vouchers' rule last, and marked edited; the totals refreshed also when the base did not change.
void IEMFRMCanjes::SsprRetenciones_RecalcularFila(int fila, int columna) {
    if (Action != 1 || columna != documents::colretencion::BaseAplicada) return;
    forms::ConManejoError(host(), false, [&] {
        const documents::GrillaLineas g = GrillaRetenciones();
        documents::RecalcularSiCambio(g, fila, columna, [&] {
            const DatosRetencionCanje d = DatosRetenciones();
            const db::Currency base = documents::BaseAplicadaFila(g, fila);
            documents::RecalcularFilaRetencion(g, fila, d.cuenta);
            if (!d.varios.comprobantes.empty()) recalcularFilaVarios(g, fila, base, d.varios);
        });
        LlenarCampo(36, &FdblRetencionesTotal);
        const auto cajas = CajasTotales();
        for (int campo = 59; campo <= 61; ++campo) LlenarCampo(campo, cajas[campo - 41]);
        return true;
    });
}

// "Agregar Retención": the dialog's type and concept as a new row, unless the row is already there, a
// canje without account paying sundry vouchers would take an income-tax category of its own, or the
// concept's regime change is not yet in force on the canje's date.
void IEMFRMCanjes::ScmdAgregarRetencion_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdAgregarRetencion", 0))
            return true;
        const bool varios = StabSolapas.tabEnabled(solapa::Varios - 1);
        if (!StabSolapas.tabEnabled(solapa::CtaCte - 1) && !varios) return true;
        documents::AgregarRetencionManual(
            GrillaRetenciones(), SfrmFondo,
            [&] { return varios && LOC_UenCuenta == 0 && LOC_CodigoCuenta == 0; },
            db::DateTime::parse(FmskFechaIngreso.text()));
        return true;
    });
}

// A new canje whose withholdings could not be read whole is not saved.
bool IEMFRMCanjes::ValidarRetenciones() {
    if (Action != 1 || !LOC_RetencionesFallidas) return true;
    host().msgBox(documents::kRetencionesNoCalculadas, ui::msg::Exclamation, "Mensaje de Validación");
    return false;
}

}  // namespace treasury::canje
