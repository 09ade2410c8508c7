// The canje's ledger lines ("Contabilidad") in entry mode, on the accounting grids' engine
// documents::GrillaRenglonesContables as the receipt's and the payment order's: the checks of a treasury
// document's line for the canje's voucher code, the refresh of an accepted cell, the keys and the two
// lookups, the bank voucher of a bank line. What is the canje's own: a rejected cheques' account is taken
// as a regularisation line (kind "D" on side "H" for the debtors', "A" on side "D" for the creditors'),
// whose last cell opens the regularisation of the rejected cheque, and the voucher code's model lines
// are loaded into the grid.
#include "business/CuentaContable.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/GrillaValores.h"
#include "documents/LineasCaratula.h"
#include "documents/accounting_grid/CeldasContables.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/distribution/GrabacionDistribucionEP.h"
#include "documents/distribution/MFRMFacturaVariosEPDetalle.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/library/cheques/FilaRegularizacion.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace treasury::canje {

void IEMFRMCanjes::ConectarDCContabilidad() {
    documents::GrillaDocumento& grilla = Grilla(subarea::DCContabilidad);
    documents::GrillaDocumento::Ganchos& c = grilla.ganchos();
    c.validarCelda = [this](int fila, int columna) { return SsprDCContabilidad_ValidarCelda(fila, columna); };
    c.recalcularCelda = [this](int fila, int columna) { contable_->ActualizarCelda(fila, columna); };
    c.salirCelda = [this](int columna, int fila, int nuevaColumna, int nuevaFila) {
        return Grilla(subarea::DCContabilidad).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
    };
    // The row check: the grid's own permission, then the line's cells in order.
    grilla.RevisarFila(s_, "SsprDCContabilidad",
                       std::vector<int>(std::begin(documents::kColumnasFilaCaratula),
                                        std::end(documents::kColumnasFilaCaratula)));
    documents::GrillaRenglonesContables::Ganchos h = documents::GanchosLineasComprobante(
        s_, {[this]() -> forms::DefinicionTabla& { return Tabla(subarea::DCContabilidad); },
             [this](int fila, int columna) { return SsprDCContabilidad_ValidarCelda(fila, columna); },
             [this](int fila) { return Grilla(subarea::DCContabilidad).ValidarFila(fila); },
             [this](int fila, int columna) { contable_->ActualizarCelda(fila, columna); }, PR_Aux_DocContable,
             PR_Aux_ConceptoContable, PR_Aux_PlanCuentas,
             [this](int fila, int columna) { SsprDCContabilidad_LlenarCelda(fila, columna, nullptr); },
             [this] { return edicion(); }, [this] { TotalesDCContabilidad(); }});
    // The last cell of a bank line opens its voucher, of a regularisation line the rejected cheque it
    // settles: before the row check, whose cells they fill.
    h.dialogoBancario = [this](int fila, std::uint8_t modo) {
        SsprDCContabilidad_AbrirComprobanteBancario(fila, modo);
    };
    h.dialogoRegularizacion = [this](int fila, std::uint8_t modo) {
        SsprDCContabilidad_AbrirRegularizacion(fila, modo);
    };
    h.dialogoAntesDeFila = true;
    h.antesDeBorrar = [this](int fila) { documents::SeguirFilaBorrada(RenglonDistribucionEP, fila); };
    contable_ = std::make_unique<documents::GrillaRenglonesContables>(s_, *this, SsprDCContabilidad,
                                                                      grilla.Moviendo(), std::move(h));
    SsprDCContabilidad.onButtonClicked = [this](int columna, int fila, int) {
        if (edicion()) SsprDCContabilidad_ButtonClicked(columna, fila);
    };
    ScmdDistribucion.onClick = [this] { ScmdDistribucion_Click(); };
}

void IEMFRMCanjes::TotalesDCContabilidad() {
    LlenarCampo(34);
    LlenarSolapa(solapa::Totales);
    LlenarCampo(59, &FdblTotalIngresos);
    LlenarCampo(60, &FdblTotalEgresos);
    LlenarCampo(61, &FdblTotalNeto);
}

void IEMFRMCanjes::SsprDCContabilidad_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    documents::LlenarCeldaDCContabilidad({*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_},
                                         fila, columna, linea, SucursalEncabezado(),
                                         {PR_Aux_ConceptoContable, PR_Aux_PlanCuentas});
}

// A stored line's bank voucher tells a bank line from a rejected cheque's regularisation: the kind
// letter by the voucher's class and the line's side. A code that is not there stays a bank line.
void IEMFRMCanjes::SsprDCContabilidad_TipoBancario(int fila) {
    forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprDCContabilidad;
        if (g.value(fila, documents::col::Bancaria) != "B") return true;
        const std::string codigo = g.value(fila, documents::col::BanCodComp);
        data::Recordset rs;
        treasury::AbrirCodComprobante(s_, codigo.substr(0, 2), codigo.size() > 2 ? codigo.substr(2) : "", rs);
        if (!data::TieneFila(&rs)) return true;
        std::string tipo = treasury::TipoLineaBancaria(data::CampoSiHay(&rs, "TCC_CLASEMOV").toInt32Or(0),
                                                       g.value(fila, documents::col::DH));
        forms::AsignarCelda(*this, g, Tabla(subarea::DCContabilidad), fila, documents::col::Bancaria, false,
                            "", tipo);
        return true;
    });
}

// The engine's check of a treasury document's line for the canje's voucher code, rejected cheques'
// accounts taken as regularisation lines; an unexpected error refuses the cell.
bool IEMFRMCanjes::SsprDCContabilidad_ValidarCelda(int fila, int columna) {
    return contable_->ValidarCeldaComprobante(
        fila, columna, data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_TIPO").toText(),
        data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_CODIGO").toText(), nullptr, true);
}

bool IEMFRMCanjes::SsprDCContabilidad_ValidarFila(int fila) {
    return Grilla(subarea::DCContabilidad).ValidarFila(fila);
}

void IEMFRMCanjes::SsprDCContabilidad_ActualizarCelda(int fila, int columna) {
    contable_->ActualizarCelda(fila, columna);
}

// "MFRMCompBancario" of a bank line, with the canje's entry date for its date checks.
void IEMFRMCanjes::SsprDCContabilidad_AbrirComprobanteBancario(int fila, std::uint8_t modo) {
    contable_->AbrirComprobanteBancario(fila, modo, FmskFechaIngreso.text());
}

// "IEMFRMRegulCheque" of a regularisation line: the row's kind, cheque, reference and amount; in entry
// mode values that came back changed rewrite the row, dated the canje's entry date, in pesos. A kind
// outside the eight keeps the row's own.
void IEMFRMCanjes::SsprDCContabilidad_AbrirRegularizacion(int fila, std::uint8_t modo) {
    forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprDCContabilidad;
        const treasury::Regularizacion antes = treasury::LeerFilaRegularizacion(g, fila);
        forms::Apertura a{s_, "IEMFRMRegulCheque"};
        a.llamador = this;
        a.propiedades = treasury::PropiedadesRegularizacion(antes, modo);
        forms::AbrirFormularioOAvisar(a);
        SfrmFondo.refresh();
        if (modo != 2 || a.resultado.empty()) return true;
        const treasury::Regularizacion despues = treasury::RegularizacionDevuelta(a, antes);
        if (despues == antes) return true;
        const std::string tipo = g.value(fila, documents::col::Bancaria);
        const std::optional<db::DateTime> ingreso = db::DateTime::parse(FmskFechaIngreso.text());
        treasury::EscribirFilaRegularizacion(g, fila, despues, ingreso ? ingreso->yyyymmdd() : "",
                                             treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16());
        if (treasury::CodigoRegularizacion(despues.RegTipo).empty())
            g.setValue(fila, documents::col::Bancaria, tipo);
        Tabla(subarea::DCContabilidad).Modificada = true;
        return true;
    });
}

// The concept lookup offers the concepts of the canje's UEN; the chart lookup, accounts imputable in cash.
void IEMFRMCanjes::SsprDCContabilidad_ButtonClicked(int columna, int fila) {
    contable_->ButtonClicked(columna, fila, SucursalEncabezado(), false, true);
}

// The voucher code's model lines, one row each from row 1, each with amount 0 to type.
void IEMFRMCanjes::SsprDCContabilidad_CargarConcepto(const std::string& tipo, const std::string& codigo) {
    forms::ConManejoError(host(), false, [&] {
        documents::CargarLineasConcepto(
            *this, s_, SsprDCContabilidad, Tabla(subarea::DCContabilidad), tipo, codigo, SucursalEncabezado(),
            [this](int fila, int columna) { SsprDCContabilidad_LlenarCelda(fila, columna, nullptr); });
        return true;
    });
}

}  // namespace treasury::canje

namespace treasury::canje {

// "Distribución": the own-farm lines of the active row's bridge account, into the canje's own list; the
// dialog's answer sets ("G") or clears ("N") the row's mark.
void IEMFRMCanjes::ScmdDistribucion_Click() {
    ui::Grid& g = SsprDCContabilidad;
    const int fila = g.activeRow();
    try {
        if (fila < 1 || fila > g.maxRows()) return;
        const std::string cuenta = g.value(fila, documents::col::Cuenta);
        std::string tipeada = cuenta, interna;
        business::CodificarCuentaContable(business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE),
                                          tipeada, interna);
        if (const auto r = documents::RevisarFilaDistribucion(s_, g.value(fila, documents::col::Monto),
                                                              g.value(fila, documents::col::DH), interna)) {
            documents::AvisoGrillaSolapa(*this, g, StabSolapas, r->mensaje, "Validación");
            forms::PosicionarCelda(*this, g, Tabla(subarea::DCContabilidad), fila, true,
                                   r->enCuenta ? documents::col::Cuenta : documents::col::Monto);
            return;
        }
        documents::PedidoDistribucionEP p;
        p.Action = Action;
        p.parOrigenMovimiento = documents::OrigenCanje().parOrigenMovimiento;
        p.parafectacion = g.value(fila, documents::col::DH);
        p.parImputacion = interna;
        p.ImputacionMostrada = cuenta;
        p.parImporteADistribuir =
            db::Currency::parse(g.value(fila, documents::col::Monto)).value_or(db::Currency{});
        p.parI = fila;
        p.ParComprobante = FtxtReferencia.text();
        p.parCuentaFC =
            FintUenCuenta.value() + "-" + FintCodigoCuenta.value() + "-" + FtxtNombreCuenta.text();
        const std::string estado = documents::MostrarDistribucionEP(s_, RenglonDistribucionEP, p);
        std::string marca = estado == "G" ? "Dist" : "";
        if (estado == "G" || estado == "N")
            forms::AsignarCelda(*this, g, Tabla(subarea::DCContabilidad), fila, documents::col::Distribucion,
                                false, "", marca);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdDistribucion_");
    }
}

}  // namespace treasury::canje
