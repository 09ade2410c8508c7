// The header's dialogs of a received voucher: the due-date editor (its instalments become the
// voucher's current-account movements and stay loaded until the header returns to its entry state),
// the issuer's voucher book whose CAI comes into the header, and the day's exchange rates.
#include "data/Recordset.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "forms/Aperturas.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/GrillaCambiosMonedas.h"
#include "treasury/library/Parametros.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <memory>

namespace vouchers {

namespace {

// Text that does not parse becomes a zero amount instead of an error, so an unreadable total takes
// the same early exit in ScmdVencimientos_Click as a total of zero.
db::Currency importe(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).value_or(db::Currency{});
}

// Lets the header total be matched against the plan's total without regard to its sign: -1500 and
// 1500 both give 1500.
db::Currency absoluto(db::Currency c) {
    return c < db::Currency{} ? db::Currency{} - c : c;
}

}  // namespace

// Opens the due-date editor in one of two modes. Data reaches it by two routes: named properties
// in the Apertura and the GLO_ fields of the session. In the editable mode the result comes back
// through the session's plan, which is read once before opening, to decide on a rebuild, and again
// after closing, to update the header.
void MFRMFacturaVarios::ScmdVencimientos_Click() {
    try {
        // Entry, or a modification whose VAT month is open: the instalments may change.
        const bool editable = Action == 1 || (Action == 2 && !PeriodoIvaCerrado);
        // Has to run before the total is read, so that the editor and the comparison below work
        // with the recalculated figure. A voucher shown read-only is not recalculated.
        if (editable) CalcularSubtotales();
        const db::Currency neto = importe(FdblTotalesGenNeto.value());
        // With a total of zero, or with no instalments further down, there is nothing to split, so
        // the click ends without a message and before any session field is touched.
        if (neto.units == 0) return;
        const std::int32_t cuotas = ValorEntero(FintCuotas);
        if (cuotas == 0) return;
        const std::string vencimiento =
            forms::CMObtieneValorControl(*this, FmskFechaVencimiento, false, false, "DD/MM/AAAA");
        forms::Apertura a{s_, "MFRMNovedadesVencimientos"};
        a.llamador = this;
        const auto poner = [&](const char* nombre, db::Value v) {
            a.propiedades.emplace_back(nombre, std::move(v));
        };
        // "A" goes with the editable branch and "C" with the read-only one. This is session state,
        // and this method does not put the earlier value back after the editor closes.
        s_.GLO_Modo = editable ? "A" : "C";
        poner("PrimeraActivacion", db::Value(true));
        // In the entity-type test the two fallbacks differ, -1 for the field and -2 for the
        // parameter, so that a missing field and a missing parameter never compare as equal and
        // pass for a match.
        if (!editable) {
            // The instalments stored in the current account, under the keys the save wrote them with.
            const bool varios = data::TieneFila(&PR_Mae_ComprobTerceros) &&
                                data::CampoSiHay(&PR_Mae_ComprobTerceros, "TCE_TIPOENTIDAD").toInt32Or(-1) ==
                                    treasury::ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(-2);
            // The key fields live in the session and may still hold another voucher's values. They
            // are reset first, with today's date and the header's account as defaults, so that
            // nothing stale remains when no voucher row is loaded.
            s_.GLO_TipoComprobante.clear();
            s_.GLO_CodigoComprobante.clear();
            s_.GLO_LetraComprobante.clear();
            s_.GLO_SucursalComprobante = 0;
            s_.GLO_NumeroComprobante = 0;
            s_.GLO_FechaComprobante = db::DateTime::now().dateOnly();
            s_.GLO_UenCuentaComprobante = static_cast<std::int16_t>(ValorEntero(FintUenCuenta));
            s_.GLO_CodigoCuentaComprobante = ValorEntero(FintCodigoCuenta);
            if (data::TieneFila(&PR_Mae_ComprobTerceros)) {
                const auto campo = [this](const char* c) {
                    return data::CampoSiHay(&PR_Mae_ComprobTerceros, c);
                };
                const auto textoDe = [](const db::Value& v) { return v.toText(); };
                s_.GLO_TipoComprobante = textoDe(campo("TCE_TIPOCONCTACTE"));
                s_.GLO_CodigoComprobante = textoDe(campo("TCE_CONCEPTOCTACTE"));
                s_.GLO_LetraComprobante = textoDe(campo("TCE_LETRA"));
                // The key columns depend on the entity type: the varios case takes TCE_SUCURSAL
                // and TCE_IDCOMPROBANTE, the others TCE_PUNTOVENTA and TCE_COMPROBANTE. A
                // non-varios row with point of sale 3 and voucher 1250 gives the key 3 / 1250.
                s_.GLO_SucursalComprobante =
                    static_cast<std::int16_t>(campo(varios ? "TCE_SUCURSAL" : "TCE_PUNTOVENTA").toInt32Or(0));
                s_.GLO_NumeroComprobante =
                    campo(varios ? "TCE_IDCOMPROBANTE" : "TCE_COMPROBANTE").toInt32Or(0);
                const db::Value emision = campo("TCE_FECHAEMISION");
                if (!emision.isNull()) s_.GLO_FechaComprobante = emision.toDate();
                // In the varios case the key carries account 0 / 0, which replaces the account
                // taken from the header above. This must therefore stay after those defaults.
                if (varios) {
                    s_.GLO_UenCuentaComprobante = 0;
                    s_.GLO_CodigoCuentaComprobante = 0;
                }
            }
            poner("FPDSTotal", db::Value(FdblTotalesGenNeto.value()));
            poner("LOC_ActualizoSpread", db::Value(true));
            poner("LOC_TipoVencimientos", db::Value("C"));
        } else {
            // The instalments are rebuilt when the header's due date, total or count changed since the
            // editor built them; otherwise the editor shows them as the user left them.
            const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
            // Stays true when no plan is loaded, so the first opening builds the instalments from
            // the header.
            bool rehacer = true;
            if (plan.Cargado) {
                const std::string& primero = plan.PrimerVencimientoCabecera;
                const std::string& total = plan.Total;
                const std::string& cantidad = plan.CantidadCuotas;
                // The date is compared as text, so both sides need the same DD/MM/AAAA form; total
                // and count are compared as numbers. With a plan of 1500 in 3 instalments and an
                // unchanged date, a header of -1500 and 3 keeps the plan, while a count of 4
                // rebuilds it. A blank value or a date of "0" also forces the rebuild.
                rehacer = primero.empty() || total.empty() || cantidad.empty() || primero == "0" ||
                          primero != vencimiento || importe(total) != absoluto(neto) ||
                          std::atol(cantidad.c_str()) != cuotas;
            }
            poner("LOC_ActualizoSpread", db::Value(rehacer));
            if (rehacer) {
                // First and last due date both start from the header's single date. These four
                // values are sent only for a rebuild.
                poner("FPDT1erVto", db::Value(vencimiento));
                poner("FPDTUltVto", db::Value(vencimiento));
                poner("FPDSTotal", db::Value(FdblTotalesGenNeto.value()));
                poner("FPLICuotas", db::Value(FintCuotas.value()));
            }
            const db::Value codigo = data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO");
            // Builds a text such as "CT: FAC-A-3-1250-R1-Proveedor" from code, letter, branch,
            // number, reference and account name. A null code leaves its place blank but keeps the
            // dash.
            poner("FTXTDescripcion",
                  db::Value("CT: " + (codigo.isNull() ? std::string() : os::Trim(codigo.toText())) + "-" +
                            FtxtLetra.text() + "-" + FintSucursal.value() + "-" + FintComprobante.value() +
                            "-" + os::Trim(FtxtReferencia.text()) + "-" + os::Trim(FtxtNombreCuenta.text())));
            poner("FPDSCotizacionDolar", db::Value(FdblCambio.value()));
            poner("MCBXMoneda", db::Value(FtxtMoneda.text()));
            poner("MCBXMonedaItemData", db::Value(ValorEntero(FintMoneda)));
        }
        if (!forms::AbrirFormularioOAvisar(a)) return;
        if (editable) {
            // Read again because the editor may have changed the plan. The header then follows it:
            // if 3 instalments became 4, FintCuotas shows 4 and the due date is that of the first
            // one. An empty plan leaves both fields alone, and a first date that does not parse
            // leaves only the date as it was.
            const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
            if (!plan.Cuotas.empty()) {
                const auto primero = db::DateTime::parse(plan.Cuotas.front().Vencimiento);
                if (primero) FmskFechaVencimiento.setText(primero->ddmmyyyy());
                FintCuotas.setValue(std::to_string(plan.Cuotas.size()));
            }
        }
        SfrmFondo.refresh();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdVencimientos_");
    }
}

// Needs the issuer's CUIT, which is passed to the grid along with letter, point of sale and
// number. Values return in a.resultado, and the header changes only if a CAI came back.
void MFRMFacturaVarios::ScmdRegistrarCai_Click() {
    if (os::Trim(FmskCuit.unFmtText()).empty()) return;
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        forms::Apertura a{s_, "IEMFRMGrillaTalonariosComprobantes"};
        a.llamador = this;
        // The index test comes first because -1 means that no item is selected, and there would be
        // no item data to read.
        const bool varios = McboFacturaa.listIndex() >= 0 &&
                            McboFacturaa.itemData(McboFacturaa.listIndex()) == facturaa::Varios;
        a.propiedades = {{"primeractivacion", db::Value(true)},
                         {"Action", db::Value::byte(5)},
                         {"ParCuit", db::Value(os::Trim(FmskCuit.unFmtText()))},
                         {"ParLetra", db::Value(FtxtLetra.text())},
                         {"ParPuntoVenta", db::Value(static_cast<std::int16_t>(ValorEntero(FintSucursal)))},
                         {"ParComprobante", db::Value(ValorEntero(FintComprobante))},
                         {"ParVarios", db::Value(varios)}};
        const bool abierto = forms::AbrirFormularioOAvisar(a);
        SfrmFondo.refresh();
        const std::string cai = abierto ? a.resultado["Sal_Cai"].toText() : std::string();
        if (!cai.empty()) {
            FtxtCAI.setText(cai);
            // Cleared before the new date is examined, so the expiry of the previous CAI cannot
            // remain beside the new one. A null date or 01/01/1900 leaves the field blank.
            FmskVencimientoCai.setText("");
            const db::Value& vto = a.resultado["Sal_VtoCai"];
            if (!vto.isNull() && vto.toDate().yyyymmdd() != "19000101")
                FmskVencimientoCai.setText(vto.toDate().ddmmyyyy());
            // Deselects first, so an empty answer leaves no choice. "S" then selects the item
            // whose data is 1, and any other text the one whose data is 0.
            McboControladorFiscal.setListIndex(-1);
            const std::string controlador = a.resultado["Sal_ControladorFiscal"].toText();
            if (!controlador.empty())
                McboControladorFiscal.setListIndex(
                    McboControladorFiscal.findItemData(controlador == "S" ? 1 : 0));
        }
        // The pointer is restored here and again in the handler, since an exception would skip
        // this line and leave the hourglass showing.
        setMousePointer(ui::MousePointer::Default);
        FmskFechaEmision.setFocus();
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e, "ScmdRegistrarCai_");
    }
}

// The rates requested are those of the voucher's issue date in the header, not those of the
// current day.
void MFRMFacturaVarios::ScmdCambios_Click() {
    treasury::AbrirGrillaCambiosMonedasDelDia(
        s_, *this, forms::CMObtieneValorControl(*this, FmskFechaEmision, false, false, "DD/MM/AAAA"));
}

}  // namespace vouchers
