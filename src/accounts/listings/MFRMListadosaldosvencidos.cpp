/*
 * Fills the date, UEN and currency choices once per showing, checks them when printing and
 * previews List_SaldosVencidos through "SALDOSVENCIDOS.rpt". Control runs from Form_Activate,
 * which loads the combos, to SCMDImprimir_Click, which validates, adds the report parameters and
 * takes the procedure's arguments from ArgumentosSaldosVencidos. PrimeraActivacion must be set
 * through AsignarPropiedad or directly before the form is shown, or the combos stay empty.
 */
#include "accounts/listings/MFRMListadosaldosvencidos.h"

#include "business/Monedas.h"
#include "data/FuncionesAPIs.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Parametros.h"

#include <exception>
#include <optional>

namespace accounts {

MFRMListadosaldosvencidos::MFRMListadosaldosvencidos(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadosaldosvencidos"), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    setCaption("Listado Saldos Vencidos");
    MLBLFecha.setCaption("Fecha");
    putInRow({&MLBLFecha, &FPDTFecha});
    MLBLUen.setCaption("U.E.N.");
    MCBXUen.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLUen, &MCBXUen});
    MLBLMoneda.setCaption("Mostrar importes en ");
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLMoneda, &MCBXMoneda});
    SCMDImprimir.setCaption("&Imprimir");
    SCMDCancelar.setCaption("&Cancelar");
    SCMDCancelar.setCausesValidation(false);
    putInRow({&SCMDImprimir, &SCMDCancelar});
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDCancelar.onClick = [this] { hide(); };
}

bool MFRMListadosaldosvencidos::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "PrimeraActivacion") return false;
    PrimeraActivacion = valor.toBoolOr(false);
    return true;
}

// The flag is cleared before loading, so a later activation of the same showing keeps the user's
// selection. If loading throws, the error is shown and the form hides itself.
void MFRMListadosaldosvencidos::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    try {
        FPDTFecha.setText(s_.GLO_FechaResto.ddmmyyyy());
        MCBXUen.clear();
        db::RecordSet u;
        s_.GLO_SQLADO.GetRS(u, s_.GLO_ConexionADO,
                            "SELECT UEN_CODIGO, UEN_NOMBRE FROM UEN ORDER BY UEN_NOMBRE", db::Params{});
        for (u.moveFirst(); !u.eof(); u.moveNext()) {
            const std::int16_t uen = u["UEN_CODIGO"].toInt16();
            // The UEN code travels as the item's data, which ArgumentosSaldosVencidos reads back.
            // With every UEN excluded the combo stays empty, and SCMDImprimir_Click refuses to
            // print.
            if (permisos::EsUenExcluidaUsuario(s_, uen)) continue;
            MCBXUen.addItem(os::Trim(u["UEN_NOMBRE"].toText()), uen);
        }
        if (MCBXUen.listCount() > 0) MCBXUen.setListIndex(0);
        business::LlenarComboMonedas(business::ContextoMonedas{.conexion = *s_.conexion, .cotizacion = {}}, 0,
                                     1, false, MCBXMoneda);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        hide();
    }
}

ArgumentosListado MFRMListadosaldosvencidos::ArgumentosSaldosVencidos() const {
    ArgumentosListado a;
    a.entero(DatoElegido(MCBXUen));
    std::optional<db::DateTime> f = db::DateTime::parse(FPDTFecha.text());
    a.texto(f ? f->dateOnly().yyyymmdd() : std::string());
    const std::int32_t moneda = DatoElegido(MCBXMoneda);
    const std::int32_t pesos = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(1);
    // The peso currency goes to the procedure as 0 and another one as its own code. With
    // PAR_GEN_MONEDAPESOS at 1, choosing currency 1 sends 0 and choosing 2 sends 2; a parameter
    // without a number counts as 1.
    a.entero(moneda == pesos ? 0 : moneda);
    return a;
}

void MFRMListadosaldosvencidos::SCMDImprimir_Click() {
    // Both tests must pass, because ArgumentosSaldosVencidos turns a date it cannot parse into an
    // empty text instead of failing.
    if (!FPDTFecha.isValidDate() || !db::DateTime::parse(FPDTFecha.text())) {
        host().msgBox("Verifique la fecha ingresada", ui::msg::Exclamation, "Atención");
        FPDTFecha.setFocus();
        return;
    }
    if (MCBXUen.listIndex() < 0) {
        host().msgBox("El usuario tiene inhabilitadas todas las uens..!", ui::msg::Exclamation, "Atención");
        return;
    }
    try {
        reports::Reportes& r = Salida.reportes(s_);
        // The report gets the currency's name as parameter 1, while the procedure gets its code.
        reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1",
                                         db::Value(TextoElegido(MCBXMoneda)));
        const std::optional<db::DateTime> fecha = FechaListado(FPDTFecha);
        AgregarAlcanceListado(r.GLO_ParametrosReporte,
                              AlcanceListado({{"Vencido al ", fecha ? fecha->ddmmyyyy() : std::string()},
                                              {"U.E.N.", TextoElegido(MCBXUen)}}));
        ImprimirListadoVistaPrevia(r, "SALDOSVENCIDOS.rpt", "List_SaldosVencidos",
                                   ArgumentosSaldosVencidos().valores, caption());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounts
