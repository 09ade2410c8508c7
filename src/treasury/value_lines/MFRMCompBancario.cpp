/*
 * Carries the voucher data from the caller to the window and back through the public fields.
 * AsignarPropiedad fills them, Form_Activate shows them once, ScmdGrabar_Click copies the controls
 * into them and Devolver reads them. Since Devolver looks at the fields and not at the controls,
 * typed text counts only after "Grabar" has copied it. AbrirCompBancario keeps the calls in that
 * order.
 */
#include "treasury/value_lines/MFRMCompBancario.h"

#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "treasury/Parametros.h"
#include "treasury/value_lines/DialogoValor.h"

namespace treasury {

namespace {
// Removes trailing spaces only: "AB  " becomes "AB", " AB" stays as it is, and a text of spaces
// alone becomes empty.
std::string recortar(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}
}  // namespace

MFRMCompBancario::MFRMCompBancario(data::Session& s) : forms::Formulario(s.host, "MFRMCompBancario"), s_(s) {
    setCaption("Comprobante Bancario");
    PrepararVentanaValor(*this);
    FtxtClaveComp.setMaxLength(50);
    FtxtDivComp.setMaxLength(30);
    FtxtDetalle.setMaxLength(50);
    PrepararImportesValor({&FdblCambio, &FdblTotalMoneda, &FdblTotal});
    // Neither amount is typed: Total comes from the caller and TOTALMONEDA is worked out from it
    // at "Grabar". Form_Activate does not enable them in either mode.
    FdblTotalMoneda.setEnabled(false);
    FdblTotal.setEnabled(false);
    ScmdGrabar.setCaption("Grabar");
    ScmdSalir.setCaption("&Salir");
    onActivate = [this] { Form_Activate(); };
    ScmdGrabar.onClick = [this] { ScmdGrabar_Click(); };
    ScmdSalir.onClick = [this] { Cerrar(); };
}

// Names are matched exactly, upper and lower case included, so "Total" and "TOTALMONEDA" are
// different properties. Amounts that cannot be read as currency become zero, and a null currency
// code becomes 0.
bool MFRMCompBancario::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (nombre == "primeractivacion" || nombre == "PrimeraActivacion")
        primeractivacion = v.toBool();
    else if (nombre == "Action")
        Action = v.toByte();
    else if (nombre == "CuentaContable")
        CuentaContable = v.toText();
    else if (nombre == "afectacion")
        afectacion = v.toText();
    else if (nombre == "codigocomp")
        codigocomp = v.toText();
    else if (nombre == "clavecomp")
        clavecomp = v.toText();
    else if (nombre == "divcomp")
        divcomp = v.toText();
    else if (nombre == "detallecomp")
        detallecomp = v.toText();
    else if (nombre == "fechamov")
        fechamov = v.toText();
    else if (nombre == "FechaVen")
        FechaVen = v.toText();
    else if (nombre == "TOTALMONEDA")
        TOTALMONEDA = v.toCurrencyOr({});
    else if (nombre == "cambio")
        cambio = v.toCurrencyOr({});
    else if (nombre == "Total")
        Total = v.toCurrencyOr({});
    else if (nombre == "codigomonedabancaria")
        codigomonedabancaria = v.isNull() ? 0 : v.toInt16();
    else if (nombre == "FechaEmisionControl")
        FechaEmisionControl = v.toText();
    else
        return false;
    return true;
}

// The keys are the names that AsignarPropiedad takes. CuentaContable, afectacion and
// FechaEmisionControl are input only and are not returned.
void MFRMCompBancario::Devolver(forms::Apertura& a) const {
    a.resultado["codigocomp"] = db::Value(codigocomp);
    a.resultado["clavecomp"] = db::Value(clavecomp);
    a.resultado["divcomp"] = db::Value(divcomp);
    a.resultado["detallecomp"] = db::Value(detallecomp);
    a.resultado["fechamov"] = db::Value(fechamov);
    a.resultado["FechaVen"] = db::Value(FechaVen);
    a.resultado["TOTALMONEDA"] = db::Value(TOTALMONEDA);
    a.resultado["cambio"] = db::Value(cambio);
    a.resultado["Total"] = db::Value(Total);
    a.resultado["codigomonedabancaria"] = db::Value(codigomonedabancaria);
}

void MFRMCompBancario::Form_Activate() {
    // The caller has to pass the flag as true, since it starts false and the window would stay
    // unfilled. Clearing it keeps a later activation from writing the passed values over what the
    // user has typed.
    if (!primeractivacion) return;
    primeractivacion = false;
    forms::ConManejoError(host(), false, [&] {
        // Any other mode, the initial 0 included, leaves the controls unfilled; the flag is
        // already cleared, so a later activation does not try again.
        if (Action != 2 && Action != 4) return false;
        fare = forms::RegistrarFormulario(*this);
        forms::ArmarOrdenTabulacion(*this);
        auto mostrar = [this](ui::Control& c, std::string valor, const std::string& formato = "") {
            forms::CMAsignaControl(*this, c, false, formato, valor);
        };
        FmskCodComp.setUnFmtText(codigocomp);
        mostrar(FtxtClaveComp, clavecomp);
        mostrar(FtxtDivComp, divcomp);
        mostrar(FtxtDetalle, detallecomp);
        mostrar(FmskFechaMov, fechamov, "AAAAMMDD");
        mostrar(FmskFechaVen, FechaVen, "AAAAMMDD");
        mostrar(FintMoneda, std::to_string(codigomonedabancaria));
        mostrar(FdblCambio, cambio.toFixed());
        mostrar(FdblTotalMoneda, TOTALMONEDA.toFixed());
        mostrar(FdblTotal, Total.toFixed());
        // Past the check above, Action is 2 or 4, so false here means view mode.
        const bool edicion = Action == 2;
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&FmskCodComp, &FtxtClaveComp, &FtxtDivComp, &FtxtDetalle,
                                                 &FmskFechaMov, &FmskFechaVen, &FintMoneda, &FdblCambio})
            c->setEnabled(edicion);
        // In view mode the focus has to go to "Salir", because the voucher code box has just been
        // disabled.
        ScmdGrabar.setVisible(edicion);
        (edicion ? static_cast<ui::Control&>(FmskCodComp) : ScmdSalir).setFocus();
        return true;
    });
}

// For example, a Total of 1000.00 at a rate of 300 gives 3.33, and 0.25 at a rate of 2 gives
// 0.125, which rounds to the even 0.12.
db::Currency MFRMCompBancario::ImporteMoneda(std::int16_t moneda, db::Currency tasa) const {
    std::int16_t pesos = 1;
    try {
        pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    } catch (const std::exception&) {
        // Without the parameter row the local currency is the first one.
    }
    // A zero or negative rate returns the pesos unchanged, which also keeps the division below
    // from dividing by zero.
    if (moneda == pesos || tasa <= db::Currency{}) return Total;
    return db::roundHalfEven(db::divideHalfEven(Total, tasa), 2);
}

void MFRMCompBancario::ScmdGrabar_Click() {
    forms::ConManejoError(host(), false, [&] {
        // Currency and rate are read before any field is assigned, so an error in reading them
        // leaves the fields as the caller passed them. An empty currency box counts as 0 and an
        // unreadable rate as zero.
        const std::int16_t moneda = static_cast<std::int16_t>(
            db::Value(FintMoneda.value().empty() ? std::string("0") : FintMoneda.value()).toInt32());
        const db::Currency tasa = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
        codigocomp = recortar(FmskCodComp.unFmtText());
        clavecomp = recortar(FtxtClaveComp.text());
        divcomp = recortar(FtxtDivComp.text());
        detallecomp = recortar(FtxtDetalle.text());
        // Dates go back in the same layout in which Form_Activate took them, so the caller sees
        // one format both ways.
        fechamov = forms::CMObtieneValorControl(*this, FmskFechaMov, false, false, "AAAAMMDD");
        FechaVen = forms::CMObtieneValorControl(*this, FmskFechaVen, false, false, "AAAAMMDD");
        codigomonedabancaria = moneda;
        cambio = tasa;
        // Uses the currency and rate just read from the window, not the ones passed in; Total
        // itself does not change.
        TOTALMONEDA = ImporteMoneda(moneda, tasa);
        Cerrar();
        return true;
    });
}

// Hides without unloading: AbrirCompBancario still has to read the fields through Devolver. `fare`
// is the value obtained when Form_Activate registered the window.
void MFRMCompBancario::Cerrar() {
    hide();
    forms::LiberarFormulario(fare, *this);
}

void AbrirCompBancario(forms::Apertura& a) {
    MFRMCompBancario f(a.sesion);
    // Has to come before showModal, since the first activation fills the controls from these
    // fields. The result is not checked, so a name the window does not know is passed over.
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.Devolver(a);
    f.unload();
}

}  // namespace treasury
