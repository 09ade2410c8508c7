// A new deposit's header: the numbered field checks (ValidarCampo), the whole check before the save or
// the deletion (ValidarForm), the fields' leave and enter handlers, the cash-desk, bank and account
// lookups and the slip numerator. A check that meets an unexpected error shows it and refuses, so that
// no unchecked deposit is posted.
#include "data/Bloqueos.h"
#include "data/Numeradores.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/ImportesDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/library/ConciliacionBancaria.h"
#include "treasury/library/TablasReferencia.h"

#include <functional>

namespace treasury::deposits {

namespace {

constexpr const char* kNumerador = "NUMERADOR_DEBCRE_BANCARIOS";
// Largest clearing accepted; the range is 0 to 7, both included.
constexpr int kClearingMaximo = 7;

// The empty checks go through this, so a box with only spaces counts as empty.
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}

}  // namespace

void IEMFRMDepositosBan::ConectarEncabezado() {
    // Desk, bank and account have handlers of their own because leaving them can open a lookup
    // and, once checked, shows a name or the currency.
    FintCaja.onLostFocus = [this] { FintCaja_LostFocus(); };
    FintBanco.onLostFocus = [this] { FintBanco_LostFocus(); };
    FtxtCuentaBanco.onLostFocus = [this] { FtxtCuentaBanco_LostFocus(); };
    FtxtBoletaDeposito.onGotFocus = [this] { FtxtBoletaDeposito_GotFocus(); };
    FtxtReferencia.onGotFocus = [this] { FtxtReferencia_GotFocus(); };
    ScmdAyuCaja.onClick = [this] { ScmdAyuCaja_Click(); };
    ScmdAyuBancos.onClick = [this] { ScmdAyuBancos_Click(); };
    ScmdAyuCuentaBanco.onClick = [this] { ScmdAyuCuentaBanco_Click(); };
    // The fields whose leaving only checks them.
    const struct {
        ui::Control& control;
        int campo;
        const char* etiqueta;
    } simples[] = {{FtxtBoletaDeposito, 15, "Boleta de Deposito"},
                   {FmskFechaIngreso, 16, "Fecha de Ingreso"},
                   {FdblCambio, 18, "Cambio"},
                   {FintClearing, 19, "Clearing"},
                   {FtxtReferencia, 20, "Referencia"},
                   {McboImprime, 22, "Tipo de Impresión"}};
    // The handlers outlive this local table. Each one refers to the form's control itself and
    // copies the number and the label pointer, so nothing in it points into the table.
    for (const auto& c : simples)
        c.control.onLostFocus = [this, &control = c.control, campo = c.campo, etiqueta = c.etiqueta] {
            forms::ConManejoError(host(), false, [&] {
                // The result is dropped because ValidarCampo shows its own message.
                if (!Omitir(control)) ValidarCampo(campo, control, etiqueta);
                return true;
            });
        };
}

// Leaving for Salir, or for the field's own lookup button when it has one, must not trigger the
// check. Otherwise a click on ScmdAyuCaja with an empty desk would open the lookup from the lost
// focus and again from the click.
bool IEMFRMDepositosBan::Omitir(ui::Control& control, ui::Control* ayuda) {
    if (ayuda) return forms::CMCancelLostFocus(*this, control, {ayuda, &ScmdSalir});
    return forms::CMCancelLostFocus(*this, control, {&ScmdSalir});
}

// ---- the field checks

std::string IEMFRMDepositosBan::FallaCampo(int campo, const std::string& etiqueta) {
    using documents::ObligatorioEncabezado;
    // Returns an empty text when the field passes, otherwise the message to show. Fields 7, 11 and
    // 14 also leave their row loaded, and the name or currency is then shown from it without a
    // second read. Errors are not caught here; ValidarCampo turns them into a refusal.
    switch (campo) {
        case 7:
            return documents::ValidarCajaDocumento(
                s_,
                {FintUenDeposito, FintCaja, LOC_Sucursal, LOC_GrupoOperador, LOC_CodigoOperador,
                 [this] { LlenarCampo(8); }, PR_Cajas},
                Action, etiqueta);
        case 11:
            if (recortado(FintBanco.value()).empty()) return ObligatorioEncabezado(etiqueta);
            // Read here, not through the field loader, so that a failed read refuses the field.
            AbrirBanco(s_, static_cast<std::int16_t>(documents::NumeroTexto(FintBanco.value())), PR_Bancos);
            return data::TieneFila(&PR_Bancos) ? "" : "Banco Inexistente";
        case 14: {
            if (recortado(FtxtCuentaBanco.text()).empty()) return ObligatorioEncabezado(etiqueta);
            AbrirCuentaBancaria();
            if (!data::TieneFila(&PR_BancosCuenta)) return "Cuenta Inexistente";
            // A null class becomes 0 and is refused like any class other than 1 or 2.
            const std::int32_t clase = data::CampoSiHay(&PR_BancosCuenta, "BCT_CLASECUENTA").toInt32Or(0);
            return clase == 1 || clase == 2 ? "" : "Clase de Cuenta Inválida";
        }
        case 15:
            return recortado(FtxtBoletaDeposito.text()).empty() ? ObligatorioEncabezado(etiqueta) : "";
        // Besides the date itself, this looks for an existing bank movement with the same bank,
        // account, date, voucher and slip number. The answer depends on several boxes, so
        // ValidarForm runs it again before the save, when some of them may have changed since the
        // date was left.
        case 16: {
            std::optional<db::DateTime> fecha;
            std::string falla =
                documents::ValidarFechaIngresoDocumento(s_, FmskFechaIngreso, etiqueta, fecha);
            // The date is dereferenced below, so a failed date check has to return first.
            if (!falla.empty()) return falla;
            // A null or absent voucher type is searched as "MB".
            const db::Value tipo = data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO");
            const db::Value codigo = data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO");
            if (ExisteMovimientoBancario(s_,
                                         static_cast<std::int16_t>(documents::NumeroTexto(FintBanco.value())),
                                         FtxtCuentaBanco.text(), *fecha, tipo.isNull() ? "MB" : tipo.toText(),
                                         codigo.toText(), recortado(FtxtBoletaDeposito.text())))
                return "Comprobante Existente";
            return "";
        }
        case 18:
            return recortado(FdblCambio.value()).empty() ? ObligatorioEncabezado(etiqueta) : "";
        case 19: {
            const std::int32_t dias = documents::NumeroTexto(FintClearing.value());
            // 0 and 7 pass; -1 and 8 are refused.
            return dias < 0 || dias > kClearingMaximo ? documents::MensajeInvalido(etiqueta) : "";
        }
        case 20:
            return recortado(FtxtReferencia.text()).empty() ? ObligatorioEncabezado(etiqueta) : "";
        case 24:
            return FallaTotal();
        default:
            // A number without a case passes, so a new check needs its own case above.
            return "";
    }
}

// The header's rows as its fields left them, a positive total and every customer's cheque in the desk.
std::string IEMFRMDepositosBan::FallaTotal() {
    // The first failure is the one reported. The desk's row is tested before CajaFisicaAjena,
    // which works on that row.
    if (!data::TieneFila(&PR_Cajas)) return "Caja Inexistente";
    if (documents::CajaFisicaAjena(s_, PR_Cajas)) return "Caja no habilitada para UEN Física Local";
    if (!data::TieneFila(&PR_Operadores)) return "Operador Inexistente";
    if (!data::TieneFila(&PR_DocContable)) return "Documento Contable Inexistente";
    if (!data::TieneFila(&PR_TipComprobante)) return "Tipo de Comprobante Inexistente";
    if (!data::TieneFila(&PR_CodComprobante)) return "Codigo de Comprobante Inexistente";
    // A value that is no number is named before the total it left at zero.
    if (std::string causa = documents::CausaValoresGrilla(
            SsprValores, documents::FilasDatos(*this, SsprValores, Tabla()), "Valores", false);
        !causa.empty())
        return causa;
    // Compared as a fixed-point amount: 0.01 passes, while 0.00 and negative totals are refused.
    // The figure is the one field 24 last left in the box.
    if (documents::MontoCaja(FdblValoresTotal) <= db::Currency{})
        return "El Total de Valores debe ser mayor a cero";
    // This is the last test, so its answer is the result of the whole check: empty when no cheque
    // is out of the desk.
    return documents::ChequeFueraDeCaja(s_, SsprValores, documents::NumeroTexto(FintUenDeposito.value()),
                                        documents::NumeroTexto(FintCaja.value()));
}

// An unexpected error is shown and refuses the field.
bool IEMFRMDepositosBan::ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    return forms::ConManejoError(host(), false, [&] {
        const std::string falla = FallaCampo(campo, etiqueta);
        if (falla.empty()) return true;
        // The field is marked as in error while the message is open and restored once it is
        // closed.
        forms::ActivarEstadoError(*this, control, nullptr, nullptr, forms::SolapasVacias);
        host().msgBox(falla, ui::msg::Exclamation, forms::kTituloValidacion);
        forms::DesactivarEstadoError(*this, control, nullptr, forms::SolapasVacias);
        return false;
    });
}

bool IEMFRMDepositosBan::ValidarForm() {
    return forms::ConManejoError(host(), false, [&] {
        // Refuses without a message unless ScmdGrabar is the active control, so this check can
        // only pass from the save button.
        if (!forms::EsControlActivo(*this, ScmdGrabar)) return false;
        // A deletion checks just the desk, since the header comes from the stored deposit and its
        // boxes are disabled.
        if (Action == 3) return ValidarCampo(7, FintCaja, "Codigo de Caja");
        const struct {
            int campo;
            ui::Control& control;
            const char* etiqueta;
        } campos[] = {{15, FtxtBoletaDeposito, "Boleta de Deposito"},
                      {16, FmskFechaIngreso, "Fecha de Ingreso"},
                      {19, FintClearing, "Clearing"},
                      {20, FtxtReferencia, "Referencia"},
                      {22, McboImprime, "Tipo de Impresión"}};
        // Stops at the first failure, so the user gets one message at a time, in the order of the
        // table. The total comes afterwards, once the single fields have passed.
        for (const auto& c : campos)
            if (!ValidarCampo(c.campo, c.control, c.etiqueta)) return false;
        if (!ValidarCampo(24, FdblValoresTotal, "Total de Valores")) {
            // The focus goes back to the button because ValidarForm requires it to be the active
            // control on the next attempt. It is enabled first so that it can take the focus.
            ScmdGrabar.setEnabled(true);
            ScmdGrabar.setFocus();
            return false;
        }
        return true;
    });
}

// ---- the leave and enter handlers

void IEMFRMDepositosBan::FintCaja_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (Omitir(FintCaja, &ScmdAyuCaja)) return true;
        // Blank or 0 opens the lookup, which runs the same check itself, so only a typed code is
        // checked here.
        if (documents::NumeroTexto(FintCaja.value()) == 0) {
            ScmdAyuCaja_Click();
        } else if (ValidarCampo(7, FintCaja, "Codigo de Caja")) {
            LlenarCampo(9, &FtxtCaja);
        }
        return true;
    });
}

void IEMFRMDepositosBan::FintBanco_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (Omitir(FintBanco, &ScmdAyuBancos)) return true;
        if (documents::NumeroTexto(FintBanco.value()) == 0) {
            ScmdAyuBancos_Click();
        } else if (ValidarCampo(11, FintBanco, "Codigo de Banco")) {
            // Check 11 has just loaded the bank's row, so its name is shown without running field
            // 10 again.
            LlenarCampo(12, &FtxtNombreBanco);
        }
        return true;
    });
}

void IEMFRMDepositosBan::FtxtCuentaBanco_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (Omitir(FtxtCuentaBanco, &ScmdAyuCuentaBanco)) return true;
        // The account is tested as text, not as a number, so an account written as 0 counts as
        // given and goes on to the check.
        if (recortado(FtxtCuentaBanco.text()).empty()) {
            ScmdAyuCuentaBanco_Click();
        } else if (ValidarCampo(14, FtxtCuentaBanco, "Codigo de Cuenta Bancaria")) {
            // Besides the currency's name, this sets LOC_MonedaCuenta and puts the rate back to 1,
            // from the account row check 14 loaded.
            LlenarCampo(17, &FtxtMoneda);
        }
        return true;
    });
}

// An empty slip takes the reserved number, drawn once and kept until a deposit uses it. The draw runs
// on the write connection in a short transaction of its own, outside any save.
void IEMFRMDepositosBan::FtxtBoletaDeposito_GotFocus() {
    forms::ConManejoError(host(), false, [&] {
        // A number already in the box, typed or drawn, is kept and no new one is drawn.
        if (!FtxtBoletaDeposito.text().empty()) return true;
        // If 1501 was drawn and the user clears the box, coming back shows 1501 again instead of
        // using up 1502.
        if (LOC_BoletaReservada == 0) {
            const std::int32_t n = data::IEObtenerNumerador(
                s_, *s_.Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM", kNumerador,
                {{"SUN_CODIGO", db::Value(s_.GLO_UenProceso)}, {"SUN_NUMERADOR", db::Value(kNumerador)}},
                "Numeración de un Depósito Bancario", "SUN_VALOR", "SUN_TOPE");
            // A draw that gives no positive number reserves nothing: the box stays empty, check 15
            // refuses it and the next entry tries again.
            if (n > 0) LOC_BoletaReservada = n;
        }
        if (LOC_BoletaReservada > 0) FtxtBoletaDeposito.setText(std::to_string(LOC_BoletaReservada));
        return true;
    });
}

void IEMFRMDepositosBan::FtxtReferencia_GotFocus() {
    forms::ConManejoError(host(), false, [&] {
        // Slip 1501 and account 123 give "BD: 1501 CTA: 123". It is built only while the box is
        // empty, so a later change of slip or account does not alter it.
        if (FtxtReferencia.text().empty())
            FtxtReferencia.setText("BD: " + FtxtBoletaDeposito.text() + " CTA: " + FtxtCuentaBanco.text());
        return true;
    });
}

// ---- the lookups: the chosen code into its box, the field checked (also with none chosen), then the
// name shown and the next field

namespace {

// One lookup: the form to open, the properties it is given, and the column of the chosen row that
// goes into the box.
struct Ayuda {
    const char* formulario;
    std::vector<forms::PropiedadApertura> propiedades;
    const char* columna;
};

// Shared path of the three lookups. `validar` must load the row that `aceptar` shows from, and
// `aceptar` also moves the focus on.
void elegir(data::Session& s, IEMFRMDepositosBan& f, const Ayuda& a, ui::Control& caja,
            const std::function<bool()>& validar, const std::function<void()>& aceptar) {
    f.setMousePointer(ui::MousePointer::Hourglass);
    const auto fila = documents::ElegirEnAyuda(s, f, a.formulario, a.propiedades);
    f.SfrmFondo.refresh();
    f.setMousePointer(ui::MousePointer::Default);
    // With nothing chosen the box keeps its content, and the check below judges that: a valid
    // earlier code still moves on, while an empty bank or account is refused with its message.
    if (fila) {
        std::string valor = documents::ColumnaAyuda(*fila, a.columna);
        forms::CMAsignaControl(f, caja, false, "", valor);
    }
    if (validar()) aceptar();
}

}  // namespace

void IEMFRMDepositosBan::ScmdAyuCaja_Click() {
    forms::ConManejoError(host(), false, [&] {
        elegir(
            s_, *this,
            {"MFRMAyuCajas",
             {{"ParSucursal", db::Value(LOC_Sucursal)}, {"ParSucursalFisica", db::Value(s_.GLO_CodigoUEN)}},
             "CAJ_CODIGO"},
            FintCaja, [this] { return ValidarCampo(7, FintCaja, "Código de Caja"); },
            [this] {
                // The name comes from the desk row that check 7 loaded just before.
                LlenarCampo(9, &FtxtCaja);
                FintBanco.setFocus();
            });
        return true;
    });
}

void IEMFRMDepositosBan::ScmdAyuBancos_Click() {
    forms::ConManejoError(host(), false, [&] {
        elegir(
            s_, *this, {"MFRMAyuBancos", {}, "BCO_CODIGO"}, FintBanco,
            [this] { return ValidarCampo(11, FintBanco, "Codigo de Banco"); },
            [this] {
                LlenarCampo(12, &FtxtNombreBanco);
                FtxtCuentaBanco.setFocus();
            });
        return true;
    });
}

void IEMFRMDepositosBan::ScmdAyuCuentaBanco_Click() {
    forms::ConManejoError(host(), false, [&] {
        elegir(
            s_, *this,
            {"MFRMAyuBancosCuentas",
             {{"Automatico", db::Value(false)},
              {"codigobanco",
               db::Value(static_cast<std::int16_t>(documents::NumeroTexto(FintBanco.value())))}},
             "BCT_CODIGOCTACTE"},
            FtxtCuentaBanco, [this] { return ValidarCampo(14, FtxtCuentaBanco, "Cuenta Bancaria"); },
            [this] {
                LlenarCampo(17, &FtxtMoneda);
                // Entering the slip box runs its enter handler, which may draw a number from the
                // numerator; on this path that happens only after the account has passed.
                FtxtBoletaDeposito.setFocus();
            });
        return true;
    });
}

}  // namespace treasury::deposits
