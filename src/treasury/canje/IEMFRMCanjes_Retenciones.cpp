// The canje's withholdings grid on the kit's documents/GrillaRetenciones.h: the stored lines with their
// certificate data, the row finder, the cell and row checks (no cell is mandatory), the mark and the
// leave-cell rule, the keys (rows come from the computation and the add button), and the base of a
// regime over the instalments and over the sundry vouchers the canje pays. A row search or a base that
// cannot be read is shown and keeps the canje from being saved: a withholding computed on a base of 0
// would be a wrong one nobody sees.
#include "documents/CalculoRetenciones.h"
#include "documents/GrillaRetenciones.h"
#include "forms/Libreria.h"
#include "treasury/FallosLectura.h"
#include "treasury/Parametros.h"
#include "treasury/canje/IEMFRMCanjes.h"

#include <string>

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

}  // namespace

documents::GrillaLineas IEMFRMCanjes::GrillaRetenciones() {
    return {*this, SsprRetenciones, Tabla(subarea::Retenciones), s_};
}

void IEMFRMCanjes::ConectarRetenciones() {
    documents::GrillaDocumento::Ganchos& r = Grilla(subarea::Retenciones).ganchos();
    r.validarCelda = [this](int fila, int columna) { return SsprRetenciones_ValidarCelda(fila, columna); };
    r.salirCelda = [this](int columna, int fila, int nuevaColumna, int nuevaFila) {
        return SsprRetenciones_SalirCelda(columna, fila, nuevaColumna, nuevaFila);
    };
    r.procesarTecla = [this](int fila, int columna, int& tecla, bool ingreso) {
        documents::ProcesarTeclaRetencion(Grilla(subarea::Retenciones), fila, columna, tecla, ingreso);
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
            documents::ComprobanteImputado fijos;
            fijos.tipoEntidad = ParametroIE(s_, "PAR_ENT_VARIOS").toInt16();
            fijos.ctacte = 1;
            const std::vector<documents::ComprobanteImputado> c = documents::LeerComprobantesImputados(
                {*this, SsprVarios, Tabla(subarea::Varios), s_}, kColumnasVarios, fijos);
            documents::LecturasRetencion l(s_, tipoRetencion);
            return documents::BaseRetencionComprobantes(l, c, impuesto, concepto, codigo,
                                                        documents::kSinRegimen, t);
        },
        impuestoOut);
}

// A new canje whose withholdings could not be read whole is not saved.
bool IEMFRMCanjes::ValidarRetenciones() {
    if (Action != 1 || !LOC_RetencionesFallidas) return true;
    host().msgBox(documents::kRetencionesNoCalculadas, ui::msg::Exclamation, "Mensaje de Validación");
    return false;
}

}  // namespace treasury::canje
