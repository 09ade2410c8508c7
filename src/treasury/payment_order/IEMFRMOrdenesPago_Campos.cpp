// The payment order's fields by their number: the header, from the stored carátula when one is given,
// else from the form's lookups; the stored lines of the grids and the tabs' totals, added as fixed-point
// values; the load of a stored payment order with its deletion lock; and the IVA and grouping combos.
#include "data/Bloqueos.h"
#include "documents/CamposEncabezado.h"
#include "documents/FormularioDocumento.h"
#include "documents/LectorDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/LectorOrdenPago.h"

#include <charconv>
#include <initializer_list>

namespace treasury::payment_order {

namespace {

// The difference of the values against the net to pay: light green, light red while they pay too much.
constexpr ui::Color kDiferenciaCubierta = ui::rgb(219, 244, 228);
constexpr ui::Color kDiferenciaExcedida = ui::rgb(244, 219, 224);
// The observations button's caption: red when there are observations, navy when there are none.
constexpr ui::Color kConObservaciones = ui::rgb(255, 0, 0);
constexpr ui::Color kSinObservaciones = ui::rgb(0, 0, 128);

using documents::MontoCaja;
using documents::NumeroTexto;

// The currency code of a cell; `pesos` when it is not a whole number.
std::int32_t monedaCelda(const std::string& celda, std::int32_t pesos) {
    // The whole trimmed text has to be the number: " 2 " gives 2, while an empty cell, "2,5", "2
    // x" or a number too big for 32 bits gives `pesos`. A cell that cannot be read therefore
    // counts as local currency and never as a foreign one.
    const std::string_view t = os::trimSpaces(celda);
    std::int32_t n = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    return !t.empty() && ec == std::errc() && p == t.data() + t.size() ? n : pesos;
}

}  // namespace

std::int32_t IEMFRMOrdenesPago::NumeroCaja(const ui::Edit& caja) {
    return NumeroTexto(caja.value());
}

// One field; a failure shows the error box and leaves the field as it was.
void IEMFRMOrdenesPago::LlenarCampo(int campo, ui::Control* control, data::Recordset* rs) {
    forms::ConManejoError(host(), false, [&] {
        // The shared header fields are tried first. Only a number that LlenarCampoEncabezado does
        // not take reaches the switch below, so a case added here for a field it already handles
        // would never run.
        if (documents::LlenarCampoEncabezado(CamposEncabezado(), campo, control, rs)) return true;
        // Lets a case run without a recordset: the column then reads as a default Value instead of
        // going through a null pointer.
        auto car = [&](const char* columna) { return rs ? data::CampoSiHay(rs, columna) : db::Value(); };
        auto texto = [](const db::Value& v) { return v.toText(); };
        // A null control is accepted because LlenarCampo may be called with a field number alone;
        // the amount is then worked out but shown nowhere.
        auto importe = [&](ui::Control* c, db::Currency m) {
            std::string valor = m.toString();
            if (c) forms::CMAsignaControl(*this, *c, false, "", valor);
        };
        // For the sections with two boxes. The cases that use it write to the form's own members
        // and ignore the `control` argument.
        auto lados = [&](ui::DecimalBox& debe, ui::DecimalBox& haber, const documents::LadosTotales& l) {
            importe(&debe, l.debe);
            importe(&haber, l.haber);
        };
        switch (campo) {
            // The payee kind is not read from one column but derived from the entity type and, for
            // type 1, from the voucher code. Type 1 with "TR" gives CtaCteTransportistas; type 1
            // with a code not listed, a null type or a type that matches nothing stays at
            // CtaCteProveedores.
            case 11: {
                long pago = pagoa::CtaCteProveedores;
                const db::Value entidad = car("CAR_TIPOENTIDAD");
                if (!entidad.isNull()) {
                    const std::int32_t e = entidad.toInt32Or(-1);
                    if (e == 1) {
                        const std::string codigo = texto(car("CAR_CODCONCTACTE"));
                        if (codigo == "AC") pago = pagoa::CtaCteAcreedoresCereal;
                        if (codigo == "TR") pago = pagoa::CtaCteTransportistas;
                        if (codigo == "PT") pago = pagoa::CtaCtePrestadores;
                    } else if (e == ParametroIE(s_, "PAR_ENT_CONINGEGR").toInt32Or(-1)) {
                        pago = pagoa::ConceptosEgresos;
                    } else if (e == ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(-1)) {
                        pago = pagoa::Varios;
                    }
                }
                // The item is found by its data, not by its position, so the order of the combo's
                // rows does not matter here.
                McboPagoa.setListIndex(McboPagoa.findItemData(pago));
                break;
            }
            // This field has no control of its own: it fills the Observaciones member and colours
            // the button that opens it, which is why LlenarEncabezado passes a null control for
            // it.
            case 33:
                Observaciones = texto(car("CAR_DETALLE"));
                SCMDObservaciones.setForeColor(Observaciones.empty() ? kSinObservaciones : kConObservaciones);
                break;
            // The stored lines, in view and deletion modes only: the cursor on row 1, no row to type on,
            // read-only sets.
            case 34:
                if (!edicion()) SsprCtaCte_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            case 39:
                if (!edicion()) SsprDCCtaCte_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            case 41:
                // Unlike the other grids, this one also receives PR_Mae_DocContable. LlenarForm
                // opens that row before it fills the tabs, and the order has to stay that way.
                if (!edicion())
                    SsprDCContabilidad_LlenarSpread(true, false, apertura::SoloLectura, &PR_Mae_DocContable,
                                                    1);
                break;
            case 43:
                if (!edicion()) SsprVarios_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            case 45:
                if (!edicion()) SsprRetenciones_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            case 47:
                if (!edicion()) SsprValores_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            // The advance and its counterpart in the order's currency. The rate comes from the
            // FdblCambio box, not from the recordset, so field 31 must be filled first. With
            // 1000.00 and a rate of 4 the second box shows 250.00; with a rate of zero it repeats
            // the 1000.00. A null advance counts as zero.
            case 35: {
                const db::Value anticipo = car("CAR_PAGOASALDOCTACTE");
                const db::Currency monto = anticipo.isNull() ? db::Currency{} : anticipo.toCurrency();
                importe(&FdblPagoAnticipado, monto);
                const db::Currency cambio = MontoCaja(FdblCambio);
                importe(&FdblAnticipoMoneda,
                        cambio > db::Currency{} ? db::divideHalfEven(monto, cambio) : monto);
                // Both codes at zero mean that the reference has not been read yet. Once either is
                // set, filling the field again keeps the first reference and skips the lookup; an
                // advance of zero or a set without a row never starts it.
                if (monto > db::Currency{} && CodigoUenPopASaldo_ == 0 && NumeroCaratulaPopASaldo_ == 0 &&
                    data::TieneFila(rs)) {
                    const db::Value uen = car("CAR_PUNTOVENTARECIBO"), pop = car("CAR_NUMERORECIBO");
                    if (!uen.isNull()) CodigoUenPopASaldo_ = uen.toInt16();
                    if (!pop.isNull()) NumeroCaratulaPopASaldo_ = pop.toInt32();
                    // Runs after the two assignments above because the lookup takes both codes. A
                    // null column leaves its code at zero, and the call is made all the same.
                    NumeroPopASaldo =
                        NumeroTexto(ObtenerNumeroPop(s_, CodigoUenPopASaldo_, NumeroCaratulaPopASaldo_));
                }
                break;
            }
            case 36: {
                // The box is ticked for the value 3 alone. A null column, or one that cannot be
                // read as a number and so becomes 0, leaves it unticked.
                const db::Value imputacion = car("CAR_IMPUTCTACTE");
                Schkimpantiguedad.setValue(!imputacion.isNull() && imputacion.toInt32Or(0) == 3);
                break;
            }
            // Totals of the current-account grid, summed from its cells in four figures: both
            // sides in local currency and both in foreign currency. They go straight to the form's
            // boxes, which NetoValores and TotalGeneral read later.
            case 37: {
                db::Currency debe, haber, debeUss, haberUss;
                const std::int32_t pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(0);
                const ui::Grid& g = SsprCtaCte_;
                for (int fila = 1; fila <= g.maxRows(); ++fila) {
                    const std::optional<db::Currency> monto =
                        db::Currency::parse(g.value(fila, colctacte::Pago));
                    // A row whose payment cell holds no amount, such as a blank one, adds to no
                    // total.
                    if (!monto) continue;
                    const std::optional<db::Currency> leido =
                        db::Currency::parse(g.value(fila, colctacte::Cambio));
                    // A rate that cannot be read becomes 1, so a foreign row still counts, with
                    // its amount unchanged. A rate that is read as zero or less is different: the
                    // row then adds nothing to the foreign totals.
                    const db::Currency cambio = leido ? *leido : db::Currency::parse("1").value();
                    const bool extranjera = monedaCelda(g.value(fila, colctacte::Moneda), pesos) != pesos;
                    // Only rows in another currency than pesos have a foreign amount: 500.00 at a
                    // rate of 4 adds 125.00. The test for a positive rate also keeps the division
                    // from being reached with zero.
                    const db::Currency dolares = extranjera && cambio > db::Currency{}
                                                     ? db::divideHalfEven(*monto, cambio)
                                                     : db::Currency{};
                    const std::string lado = g.value(fila, colctacte::DH);
                    // The sides cross: an item on "H" adds to the debit box and one on "D" to the
                    // credit box. Paying an "H" item of 500.00 thus raises the debit by 500.00,
                    // and with it the net in NetoValores. Any other mark adds to neither side.
                    if (lado == "H") debe = debe + *monto, debeUss = debeUss + dolares;
                    if (lado == "D") haber = haber + *monto, haberUss = haberUss + dolares;
                }
                importe(&FdblCtaCteDebe, debe);
                importe(&FdblCtaCteHaber, haber);
                importe(&FdblCtaCteDebeUss, debeUss);
                importe(&FdblCtaCteHaberUss, haberUss);
                break;
            }
            // Both boxes are set to zero whatever the grid holds, so after this the discount and
            // surcharge terms in NetoValores and TotalGeneral add nothing until something else
            // writes to the boxes.
            case 38:
                importe(&FdblCtaCteDescuentos, db::Currency{});
                importe(&FdblCtaCteRecargos, db::Currency{});
                break;
            case 40:
                lados(FdblDCCtaCteDebe, FdblDCCtaCteHaber,
                      documents::SumaLados(SsprDCCtaCte, coldcctacte::Monto, coldcctacte::DH, true));
                break;
            case 42:
                lados(FdblDCContabilidadDebe, FdblDCContabilidadHaber,
                      documents::SumaLados(SsprDCContabilidad, coldccontab::Monto, coldccontab::DH, false));
                break;
            case 44:
                lados(FdblVariosDebe, FdblVariosHaber,
                      documents::SumaLados(SsprVarios_, colvarios::Pago, colvarios::DH, true));
                break;
            case 46:
                importe(control, documents::SumaColumna(SsprRetenciones, colretenciones::RetAplicada));
                break;
            // The total of the values is kept with its sign turned: values of 900.00 are shown as
            // -900.00. Case 50 and the boxes 66, 67 and 71 of the totals tab count on that sign.
            case 48:
                importe(control, db::Currency{} - documents::SumaColumna(SsprValores, colvalores::Total));
                break;
            // Reads the boxes of the other sections and not their grids, so fields 35, 37, 38, 40,
            // 42, 44 and 46 have to be up to date before this one is asked for.
            case 49:
                importe(control, NetoValores());
                break;
            // A sum, because the values total is already negative. With a net of 1000.00, values
            // of 900.00 leave 100.00 and values of 1100.00 leave -100.00. Fields 48 and 49 must be
            // filled before it.
            case 50: {
                const db::Currency diferencia = MontoCaja(FdblValoresTotal) + MontoCaja(FdblValoresNeto);
                importe(control, diferencia);
                // An exact match gives zero and takes the green; the red is for a negative
                // difference only. The colour goes to FdblDiferenciaValores itself, whichever
                // control was passed in.
                FdblDiferenciaValores.setBackColor(diferencia < db::Currency{} ? kDiferenciaExcedida
                                                                               : kDiferenciaCubierta);
                break;
            }
            default:
                // A number outside 51 to 75 with no case above is passed over without a message,
                // and the call still ends as a success.
                if (campo >= 51 && campo <= 75) importe(control, TotalGeneral(campo));
                break;
        }
        return true;
    });
}

// The net the values pay: the sides of the four imputation grids, the surcharges less the discounts,
// the advance, less the withholdings.
db::Currency IEMFRMOrdenesPago::NetoValores() const {
    // Debits, surcharges and the advance add; credits, discounts and withholdings deduct. With
    // debits of 1000.00, credits of 200.00, an advance of 100.00 and withholdings of 50.00 the net
    // is 850.00. It is as fresh as the boxes it reads, since no grid is summed again here.
    return MontoCaja(FdblCtaCteDebe) + MontoCaja(FdblDCCtaCteDebe) + MontoCaja(FdblDCContabilidadDebe) +
           MontoCaja(FdblVariosDebe) - MontoCaja(FdblCtaCteHaber) - MontoCaja(FdblDCCtaCteHaber) -
           MontoCaja(FdblDCContabilidadHaber) - MontoCaja(FdblVariosHaber) + MontoCaja(FdblCtaCteRecargos) -
           MontoCaja(FdblCtaCteDescuentos) + MontoCaja(FdblPagoAnticipado) - MontoCaja(FdblRetencionesTotal);
}

// The "Totales" tab's boxes, 51 to 75: a section's box as it is, or a sum of the sections' boxes (and,
// for the later ones, of earlier boxes of the tab).
db::Currency IEMFRMOrdenesPago::TotalGeneral(int campo) const {
    const auto m = [](const ui::DecimalBox& c) { return MontoCaja(c); };
    // The fields that repeat one box unchanged, sign included. They return from the loop below, so
    // the switch has no case for them. Discounts and surcharges appear twice, as 53 and 54 and
    // again as 72 and 73.
    const std::pair<int, const ui::DecimalBox*> copias[] = {
        {51, &FdblCtaCteDebe},         {52, &FdblCtaCteHaber},         {53, &FdblCtaCteDescuentos},
        {54, &FdblCtaCteRecargos},     {56, &FdblDCCtaCteDebe},        {57, &FdblDCCtaCteHaber},
        {60, &FdblDCContabilidadDebe}, {61, &FdblDCContabilidadHaber}, {63, &FdblVariosDebe},
        {64, &FdblVariosHaber},        {67, &FdblValoresTotal},        {68, &FdblRetencionesTotal},
        {72, &FdblCtaCteDescuentos},   {73, &FdblCtaCteRecargos},      {74, &FdblTotalesDCCtaCteCredito}};
    for (const auto& [numero, caja] : copias)
        if (numero == campo) return m(*caja);
    const db::Currency cero;
    // The four debit and the four credit boxes summed for cases 70 and 71. Discounts, surcharges
    // and the advance are left out of both.
    const db::Currency debes = m(FdblCtaCteDebe) + m(FdblDCCtaCteDebe) + m(FdblDCContabilidadDebe) +
                               m(FdblVariosDebe),
                       haberes = m(FdblCtaCteHaber) + m(FdblDCCtaCteHaber) + m(FdblDCContabilidadHaber) +
                                 m(FdblVariosHaber);
    switch (campo) {
        // Net of the current account: a debit of 1000.00 less a credit of 200.00, plus surcharges
        // of 30.00, less discounts of 10.00, gives 820.00.
        case 55:
            return m(FdblCtaCteDebe) - m(FdblCtaCteHaber) + m(FdblCtaCteRecargos) - m(FdblCtaCteDescuentos);
        case 58: {
            // The advance "a saldo" is a credit only of a current-account payment.
            const long pago = McboPagoa.listIndex() < 0 ? 0 : McboPagoa.itemData(McboPagoa.listIndex());
            // The range test relies on the current-account kinds having consecutive numbers from
            // CtaCteProveedores to CtaCtePrestadores. With nothing chosen the kind is 0, which
            // falls below the range and gives zero.
            return pago >= pagoa::CtaCteProveedores && pago <= pagoa::CtaCtePrestadores
                       ? m(FdblPagoAnticipado)
                       : cero;
        }
        // Takes in FdblTotalesDCCtaCteCredito, a box of the totals tab itself, so that box has to
        // be written before 59 is asked for; 74 depends on it in the same way.
        case 59:
            return m(FdblDCCtaCteDebe) - m(FdblDCCtaCteHaber) + m(FdblTotalesDCCtaCteCredito);
        case 62:
            return m(FdblDCContabilidadDebe) - m(FdblDCContabilidadHaber);
        case 65:
            return m(FdblVariosDebe) - m(FdblVariosHaber);
        // Turns the sign back: the box holds -900.00 for values of 900.00, and this field gives
        // 900.00.
        case 66:
            return cero - m(FdblValoresTotal);
        case 69:
            return cero - m(FdblRetencionesTotal);
        case 70:
            return debes;
        // The values box is negative, so subtracting it adds the values to the credits: credits of
        // 200.00, values of 900.00 and withholdings of 50.00 give 1150.00.
        case 71:
            return haberes - m(FdblValoresTotal) + m(FdblRetencionesTotal);
        // The grand total adds the six section nets as their boxes show them, so it must be asked
        // for after all of them or it sums old figures.
        case 75:
            return m(FdblTotalesCtaCteNeto) + m(FdblTotalesDCCtaCteNeto) + m(FdblTotalesDCContabilidadNeto) +
                   m(FdblTotalesVariosNeto) + m(FdblTotalesValoresNeto) + m(FdblTotalesRetencionesNeto);
        default:
            return cero;
    }
}

// The members are listed by position and must follow the order that documents::CamposEncabezado
// expects. Two neighbours of the same type put the wrong way round would still compile and fill
// the wrong field.
documents::CamposEncabezado IEMFRMOrdenesPago::CamposEncabezado() {
    return {*this,
            s_,
            SucursalOrdenPago,
            GrupoOperador,
            CodigoOperador,
            NumeroCaratula,
            NumeroOrdenPago,
            FechaCaja,
            CodigoPostalInterno,
            FintUenOrdenPago,
            FintCaja,
            FintUenCuenta,
            FintCodigoCuenta,
            FtxtCodigoPostal,
            McboIva,
            McboAgrupacion,
            FmskConcepto,
            FintMoneda,
            PR_Mae_Operador,
            PR_Mae_Caja,
            PR_Mae_Cuenta,
            PR_Mae_CodigoPostal,
            PR_Mae_CodComprobante,
            PR_Mae_Moneda};
}

void IEMFRMOrdenesPago::AbrirMaestro() {
    TablaCaratulas = "IECARATULAS";
    // Emptied before the key is checked, so that an incomplete key cannot leave the row of an
    // earlier order in place; LlenarForm then finds no row and stops.
    PR_Mae_Caratulas.reset();
    // An empty part of the key opens nothing.
    if (GI_Cla_CAR_SUCURSAL == 0 || GL_Cla_CAR_CARATULA == 0) return;
    PR_Mae_Caratulas.emplace(documents::LeerCaratula(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA));
}

void IEMFRMOrdenesPago::LlenarForm() {
    forms::ConManejoError(host(), false, [&] {
        AbrirMaestro();
        // A payment order that is not there loads nothing and says nothing.
        if (!data::TieneFila(&PR_Mae_Caratulas)) return true;
        auto columna = [&](const char* nombre) { return data::CampoSiHay(&PR_Mae_Caratulas, nombre); };
        auto texto = [](const db::Value& v) { return v.toText(); };
        const db::Value sucursal = columna("CAR_SUCURSAL"), grupo = columna("CAR_GRUPOOPERADOR"),
                        operador = columna("CAR_CODIGOOPERADOR");
        // The branch, group and operator come from the stored order, and the session's own are
        // used only for a null column. They are set first because the accounting document is
        // looked up by branch and the header fields receive all three.
        SucursalOrdenPago = sucursal.isNull() ? s_.GLO_UenProceso : sucursal.toInt16();
        GrupoOperador = grupo.isNull() ? s_.GLO_OperadorGrupo : grupo.toInt16();
        CodigoOperador = operador.isNull() ? s_.GLO_OperadorCodigo : operador.toInt16();
        const db::Value tipo = columna("CAR_TIPCONCTACTE");
        TipoComprobante = tipo.isNull() ? "OP" : tipo.toText();
        AbrirTipComprobante(s_, TipoComprobante, PR_Mae_TipComprobante);
        // A missing type is reported but does not stop the load, and the same goes for the voucher
        // code and the accounting document below. One order can therefore show up to three boxes
        // and still be displayed.
        if (!data::TieneFila(&PR_Mae_TipComprobante))
            host().msgBox("Tipo de Comprobante Inexistente: " + TipoComprobante, ui::msg::Critical,
                          "Mensaje de Error");
        CodigoComprobante = texto(columna("CAR_CODCONCTACTE"));
        AbrirCodComprobante(s_, TipoComprobante, CodigoComprobante, PR_Mae_CodComprobante);
        if (!data::TieneFila(&PR_Mae_CodComprobante))
            host().msgBox("Codigo de Comprobante Inexistente: " + CodigoComprobante, ui::msg::Critical,
                          "Mensaje de Error");
        DocContable = texto(columna("CAR_CODDOCCONTABLE"));
        AbrirDocContable(s_, SucursalOrdenPago, DocContable, PR_Mae_DocContable);
        if (!data::TieneFila(&PR_Mae_DocContable))
            host().msgBox("Documento Contable Inexistente: " + DocContable, ui::msg::Critical,
                          "Mensaje de Error");
        const db::Value moneda = columna("CAR_MONEDA");
        MonedaOrdenPago =
            moneda.isNull() ? ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16() : moneda.toInt16();
        const db::Value asiento = columna("CAR_ASIENTOINGRESO");
        AsientoIngreso = asiento.isNull() ? 0 : asiento.toInt32();
        // The header goes in before the tabs because the body needs it: the advance, for example,
        // is divided by the rate in the header's box. The members set above come earlier still,
        // since CamposEncabezado hands them to every field.
        LlenarEncabezado();
        LlenarCuerpo();
        // Emptied on each load, before the mode is looked at, so that a key kept from an earlier
        // order does not remain when this one is only viewed.
        ClaveBloqueoCaratula.clear();
        if (Action != 3) return true;
        // A payment order deleted already is not offered for deletion again: its reversal would undo its
        // current-account, bank and cheque rows a second time.
        if (documents::PrepararEliminacion(s_, *this, MarcaEliminado(), FtxtEliminado, SCMDGrabar,
                                           GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA,
                                           "Eliminación de Orden de Pago", ClaveBloqueoCaratula))
            return true;
        // Reached when PrepararEliminacion refuses the deletion. The pointer and the status
        // message are put back first, and then the form is left through its own exit button.
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host(), "");
        SCMDSalir_Click();
        return true;
    });
}

std::string IEMFRMOrdenesPago::MarcaEliminado() const {
    return documents::MarcaEliminado(s_, PR_Mae_Caratulas);
}

// The stored header, shown and disabled: a stored payment order is only looked at (or deleted whole).
void IEMFRMOrdenesPago::LlenarEncabezado() {
    forms::ConManejoError(host(), false, [&] {
        data::Recordset* c = &PR_Mae_Caratulas;
        LlenarCampo(1);
        LlenarCampo(2, &FtxtOperador);
        LlenarCampo(3, &FmskFechaCaja, c);
        LlenarCampo(4, &FintUenOrdenPago, c);
        LlenarCampo(5, &FtxtUenNombre);
        LlenarCampo(6, &FintCaratula, c);
        LlenarCampo(7, &FintOrdenPago, c);
        LlenarCampo(8, &FintCaja, c);
        LlenarCampo(9);
        LlenarCampo(10, &FtxtCaja);
        LlenarCampo(11, &McboPagoa, c);
        LlenarCampo(12, &FmskFechaIngreso, c);
        // Code first, name last: 28 shows the stored currency, 29 gets neither a control nor the
        // set, and 30 gets no set, so the name depends on what the steps before it left behind.
        // The cash desk in 8 to 10 follows the same pattern.
        LlenarCampo(28, &FintMoneda, c);
        LlenarCampo(29);
        LlenarCampo(30, &FtxtMoneda);
        LlenarCampo(31, &FdblCambio, c);
        // The list has to be there before field 22 picks the stored condition from it. It is left
        // blank in between, so an order whose entity matches none of the kinds below shows no
        // condition.
        LlenarComboIva();
        McboIva.setListIndex(-1);
        McboIva.setText("");
        const db::Value entidad = data::CampoSiHay(c, "CAR_TIPOENTIDAD");
        const std::int32_t e = entidad.isNull() ? -1 : entidad.toInt32Or(-1);
        // The entity type decides which payee fields are shown: type 1 is an account, and the
        // other two are compared with parameters. A type that matches none skips the whole payee
        // block.
        const bool cuenta = e == 1, concepto = e == ParametroIE(s_, "PAR_ENT_CONINGEGR").toInt32Or(-1),
                   varios = e == ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(-1);
        if (cuenta || concepto || varios) {
            if (cuenta) {
                LlenarCampo(13, &FintUenCuenta, c);
                LlenarCampo(14, &FintCodigoCuenta, c);
                LlenarCampo(15);
                // The account's name of today, not the one stored with the payment order.
                LlenarCampo(16, &FtxtNombreCuenta);
            } else {
                LlenarCampo(16, &FtxtNombreCuenta, c);
            }
            LlenarCampo(17, &FtxtDomicilio, c);
            const db::Value postal = data::CampoSiHay(c, "CAR_CODPOSTAL");
            // Field 18 and the two after it get no set, so the stored internal code must be in the
            // member before they run. A null or unreadable code becomes 0.
            CodigoPostalInterno = postal.isNull() ? 0 : postal.toInt32Or(0);
            LlenarCampo(18);
            LlenarCampo(19, &FtxtCodigoPostal);
            LlenarCampo(21, &FtxtLocalidad);
            LlenarCampo(22, &McboIva, c);
            LlenarCampo(23, &FmskCuit, c);
            // The grouping belongs to accounts alone, just as the concept fields below belong to
            // concepts; for the other kinds those boxes are not touched.
            if (cuenta) LlenarCampo(24, &McboAgrupacion, c);
            if (concepto) {
                LlenarCampo(25, &FmskConcepto, c);
                LlenarCampo(26);
                LlenarCampo(27, &FtxtNombreConcepto);
            }
        }
        LlenarCampo(32, &FtxtReferencia, c);
        LlenarCampo(33, nullptr, c);
        // Done last, once every field has its value. The help buttons are listed along with their
        // boxes, because an enabled one would still offer a way to replace a stored code.
        for (ui::Control* control : std::initializer_list<ui::Control*>{
                 &FintCaja,         &ScmdAyuCaja,         &McboPagoa,        &FmskFechaIngreso,
                 &FintMoneda,       &ScmdAyuMoneda,       &FdblCambio,       &FintUenCuenta,
                 &FintCodigoCuenta, &ScmdAyuCuenta,       &FtxtNombreCuenta, &FtxtDomicilio,
                 &FtxtCodigoPostal, &ScmdAyuCodigoPostal, &McboIva,          &FmskCuit,
                 &McboAgrupacion,   &FmskConcepto,        &ScmdAyuConcepto,  &FtxtReferencia})
            control->setEnabled(false);
        return true;
    });
}

void IEMFRMOrdenesPago::LlenarCuerpo() {
    // Relies on the tab numbers being consecutive from CtaCte to Valores; a tab numbered between
    // them is loaded without a change here.
    for (int n = solapa::CtaCte; n <= solapa::Valores; ++n) LlenarSolapa(n);
}

void IEMFRMOrdenesPago::LlenarComboIva() {
    forms::ConManejoError(host(), false, [&] {
        std::optional<db::RecordSet> condiciones;
        condiciones.emplace(documents::LeerCondicionesIva(s_));
        forms::LlenarComboCodigos(McboIva, condiciones, "IVA_CODIGO", "IVA_SITUACION", 20);
        if (McboIva.listIndex() < 0) McboIva.setText("");
        return true;
    });
}

void IEMFRMOrdenesPago::LlenarComboAgrupaciones() {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::CargarAgrupaciones(e);
}

// Entering an empty grouping list fills it and takes the first grouping.
void IEMFRMOrdenesPago::McboAgrupacion_GotFocus() {
    forms::ConManejoError(host(), false, [&] {
        documents::EncabezadoTesoreria e = Encabezado();
        if (McboAgrupacion.listCount() == 0) documents::CargarAgrupaciones(e);
        // Runs on every entry and not just after a load, so a list that was already filled goes
        // through the same choice.
        documents::ElegirPrimeraAgrupacion(e);
        return true;
    });
}

}  // namespace treasury::payment_order
