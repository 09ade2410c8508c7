/*
 * Builds a dialog that picks one of five account criteria and rewrites the work marks of
 * maestroetiquetas from it. Each criterion is an option button paired by index with a frame, and
 * criterio_ holds the chosen index. The first activation loads the combo boxes; after that, clicks
 * enable one frame at a time and the postal code is resolved when its box loses focus. Marcar asks
 * for confirmation, checks the criterion, turns it into one parameterised UPDATE and runs it in a
 * transaction after clearing the old marks. The outcome reaches the caller through GLO_Respuesta
 * in the session.
 */
#include "accounts/labels/MFRMMailingMarcadoAvanzado.h"

#include "accounts/edit/LectorNovedadesCuentas.h"
#include "business/CodigosPostales.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace accounts {

namespace {

const std::string kCR = "\r";

// The balance of the account of MAESTROCUENTAS in the enclosing statement: debits less credits in
// pesos, of the movements due up to the bound date ("YYYYMMDD"); null when it has none.
std::string SaldoAl(const db::Dialect& d) {
    // A movement that is neither D nor H falls through the CASE as NULL and SUM skips it. A debit
    // of 100 and a credit of 30 give 100 + (-30) = 70. The single ? is the date, so it must be
    // bound ahead of any value placed after this text.
    return "(SELECT SUM(CASE DEU_AFECTACION WHEN 'D' THEN DEU_IMPORTELOCAL WHEN 'H' THEN (DEU_IMPORTELOCAL * "
           "(-1)) "
           "END) FROM IECTASCTES WHERE DEU_CODIGOUEN = MAE_CODIGOUEN AND DEU_CODIGOMAE = MAE_CODIGO AND " +
           d.yyyymmdd("DEU_FECHADEUDA") + " <= ?)";
}

// Every movement's balance, whatever its date.
constexpr const char* kSaldoTotal =
    "(SELECT SUM(CASE DEU_AFECTACION WHEN 'D' THEN DEU_IMPORTELOCAL WHEN 'H' THEN (DEU_IMPORTELOCAL * (-1)) "
    "END) "
    "FROM IECTASCTES WHERE DEU_CODIGOUEN = MAE_CODIGOUEN AND DEU_CODIGOMAE = MAE_CODIGO)";

// The marking of the label rows whose account meets `condicion` (a condition on MAESTROCUENTAS, or on
// the tables it names in `tablas`, joined by the account key).
std::string MarcarDonde(const std::string& tablas, const std::string& clave, const std::string& condicion) {
    // The subquery is correlated: met_codigouen and met_codigo in `clave` belong to the label row
    // being updated, so a label is marked once however many rows match. The pieces are joined as
    // text, so values have to come in as ? marks inside `condicion`.
    return "update maestroetiquetas set met_marcatrabajo = 1 where exists (select 1 from " + tablas +
           " where " + clave + " and " + condicion + ")";
}

constexpr const char* kClaveCuenta = "mae_codigouen = met_codigouen and mae_codigo = met_codigo";
constexpr const char* kClaveAgrupacion = "ACU_CODIGOUEN = met_codigouen and ACU_CODIGOMAE = met_codigo";

// Text that does not parse as an amount becomes zero instead of stopping the marking.
db::Value Importe(const ui::DecimalBox& caja) {
    const std::optional<db::Currency> c = db::Currency::parse(caja.value());
    return db::Value(c.value_or(db::Currency{}));
}

// With nothing selected the code falls back to 0, the same code LlenarCombo gives to the blank
// first item.
long Elegido(const ui::ComboBox& combo) {
    return combo.listIndex() < 0 ? 0 : combo.itemData(combo.listIndex());
}

}  // namespace

// Runs as a member initialiser, once the Formulario base exists. The array position is the
// criterion number, so it has to match the Criterio constants.
std::array<ui::OptionButton*, 5> MFRMMailingMarcadoAvanzado::opciones() {
    std::array<ui::OptionButton*, 5> out{};
    for (int i = 0; i < 5; ++i) out[i] = &addIndexed<ui::OptionButton>(nullptr, "MOPTOpcion", i);
    return out;
}

// Has to run before the controls declared after SFRMOpcion are initialised, because they are
// created inside these frames.
std::array<ui::Frame*, 5> MFRMMailingMarcadoAvanzado::marcos() {
    std::array<ui::Frame*, 5> out{};
    for (int i = 0; i < 5; ++i) out[i] = &addIndexed<ui::Frame>(nullptr, "SFRMOpcion", i);
    return out;
}

MFRMMailingMarcadoAvanzado::MFRMMailingMarcadoAvanzado(data::Session& s)
    : forms::Formulario(s.host, "MFRMMailingMarcadoAvanzado"), s_(s) {
    setCaption("Marcación Avanzada para Emisión de Mailing");
    setBorderStyle(BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartPosition(StartPosition::CenterOwner);
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };

    const char* captions[] = {"&Código Postal", "&Agrupación", "&Saldo", "&Fecha Operación",
                              "Situación &IVA"};
    for (int i = 0; i < 5; ++i) {
        MOPTOpcion[i]->setCaption(captions[i]);
        // Options take the odd rows and their frames the even row below: criterion 2 gets rows 5
        // and 6, and criterion 4 ends at row 10, which is why the buttons go on row 11.
        MOPTOpcion[i]->setLayoutRow(2 * i + 1);
        SFRMOpcion[i]->setLayoutRow(2 * i + 2);
        MOPTOpcion[i]->onClick = [this, i] { ElegirCriterio(i); };
    }
    MLBLCiudad.setCaption("Las cuentas de la ciudad de");
    FTXTCpostal.setWidthChars(8);
    FTXTCiudad.setWidthChars(30);
    FTXTCiudad.setReadOnly(true);
    FTXTCiudad.setTabStop(false);
    FTXTCiudad.setBackColor(ui::colors::ReadOnlyGreen);

    MOPTAgrupacion.setCaption("ctas. de la agrupación");
    MOPTVision.setCaption("las cuentas de las agrup. de la visión");
    MOPTAgrupacion.setValue(true);
    MOPTAgrupacion.setLayoutRow(1);
    MCBXAgrupacion.setLayoutRow(1);
    MOPTVision.setLayoutRow(2);
    MCBXVision.setLayoutRow(2);
    for (ui::ComboBox* c : {&MCBXAgrupacion, &MCBXVision, &MCBXCondicionIva})
        c->setStyle(ui::ComboBox::Style::DropDownList);

    MLBLSaldoAl.setCaption("Las cuentas cuyo saldo al");
    MLBLSea.setCaption("sea");
    MOPTMayorque.setCaption("> ");
    MOPTMenorque.setCaption("<");
    MOPTMayorlimite.setCaption("> límite de crédito");
    MOPTIgualcero.setCaption("= 0");
    MOPTMayorlimite.setValue(true);
    // The element type is spelled out because the pointers are of different control classes, from
    // which a plain braced list could not deduce a common type.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MLBLSaldoAl, &FPDTFechasaldo, &MLBLSea})
        c->setLayoutRow(1);
    MOPTMayorque.setLayoutRow(2);
    FPDSMayorque.setLayoutRow(2);
    MOPTMenorque.setLayoutRow(3);
    FPDSMenorque.setLayoutRow(3);
    MOPTMayorlimite.setLayoutRow(4);
    MOPTIgualcero.setLayoutRow(5);
    // Both amounts start disabled because the initial comparison is the one against the credit
    // limit, which takes no amount.
    for (ui::DecimalBox* d : {&FPDSMayorque, &FPDSMenorque}) {
        d->setWidthChars(14);
        d->setRange("-9000000000", "9000000000");
        d->setText("0.00");
        d->setEnabled(false);
    }

    MLBLVencimientos.setCaption("Las cuentas que no poseen vencimientos");
    MLBLDesde.setCaption("desde el");
    MOPTDeudores.setCaption("Deudores");
    MOPTAcreedores.setCaption("Acreedores");
    MOPTCualquier.setCaption("Cualquier");
    MOPTCualquier.setValue(true);
    MLBLVencimientos.setLayoutRow(1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MOPTDeudores, &MOPTAcreedores, &MOPTCualquier})
        c->setLayoutRow(2);
    MLBLDesde.setLayoutRow(3);
    FPDTFechaOperacion.setLayoutRow(3);
    const std::string hoy = db::DateTime::now().dateOnly().ddmmyyyy();
    FPDTFechasaldo.setText(hoy);
    FPDTFechaOperacion.setText(hoy);

    MLBLCondicionIva.setCaption("Las cuentas de");
    MLBLCondicionIva.setLayoutRow(1);
    MCBXCondicionIva.setLayoutRow(1);

    SCMDMarcar.setCaption("&Marcar");
    SCMDSalir.setCaption("&Salir");
    SCMDMarcar.setLayoutRow(11);
    SCMDSalir.setLayoutRow(11);

    // These handlers are attached after the default choices were set above, so setting the
    // defaults cannot move the focus or empty the amount boxes.
    onActivate = [this] { Form_Activate(); };
    FTXTCpostal.onLostFocus = [this] { FTXTCpostal_LostFocus(); };
    MOPTMayorque.onClick = [this] { ElegirComparacion(&FPDSMayorque); };
    MOPTMenorque.onClick = [this] { ElegirComparacion(&FPDSMenorque); };
    MOPTMayorlimite.onClick = [this] { ElegirComparacion(nullptr); };
    MOPTIgualcero.onClick = [this] { ElegirComparacion(nullptr); };
    MOPTAgrupacion.onClick = [this] { MCBXAgrupacion.setFocus(); };
    MOPTVision.onClick = [this] { MCBXVision.setFocus(); };
    for (ui::OptionButton* o : {&MOPTDeudores, &MOPTAcreedores, &MOPTCualquier})
        o->onClick = [this] { FPDTFechaOperacion.setFocus(); };
    FPDTFechasaldo.onLostFocus = [this] { ValidarFecha(FPDTFechasaldo); };
    FPDTFechaOperacion.onLostFocus = [this] { ValidarFecha(FPDTFechaOperacion); };
    SCMDMarcar.onClick = [this] { SCMDMarcar_Click(); };
    SCMDSalir.onClick = [this] {
        s_.GLO_Respuesta = false;
        hide();
    };
}

// PrimeraActivacion starts as false, so the lists load only if the flag was set to true before the
// activation. It is cleared at once, so later activations keep what the user has chosen.
void MFRMMailingMarcadoAvanzado::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    forms::ConManejoError(host(), false, [this] {
        InicializarOpcionesMarcado();
        return true;
    });
}

// Leaves every criterion unselected and its frame disabled until an option is clicked. The first
// two lists get a blank first item, which ValidarMarcado needs to tell that nothing was chosen;
// the VAT list has none, so its first row is preselected.
void MFRMMailingMarcadoAvanzado::InicializarOpcionesMarcado() {
    criterio_ = -1;
    for (int i = 0; i < 5; ++i) {
        MOPTOpcion[i]->setValue(false);
        SFRMOpcion[i]->setEnabled(false);
    }
    LlenarCombo(MCBXAgrupacion, "SELECT AGP_DESCRIPCION, AGP_CODIGO FROM AGRUPACIONES ORDER BY AGP_CODIGO",
                true);
    LlenarCombo(MCBXVision,
                "SELECT CCC_DENOMINACION, CCC_CODIGOCTACTE FROM IECTACTECODIGOS ORDER BY CCC_CODIGOCTACTE",
                true);
    LlenarCombo(MCBXCondicionIva, "SELECT IVA_SITUACION, IVA_CODIGO FROM CONDICIONIVA ORDER BY IVA_CODIGO",
                false);
}

// The query has to return the text in column 0 and the numeric code in column 1; the code is kept
// as item data, where Elegido reads it back. A null description becomes empty text and a null code
// 0.
void MFRMMailingMarcadoAvanzado::LlenarCombo(ui::ComboBox& combo, const char* sql, bool itemVacio) {
    combo.clear();
    if (itemVacio) combo.addItem("", 0);
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql);
    for (; !rs.eof(); rs.moveNext())
        combo.addItem(rs[0].isNull() ? std::string() : os::Trim(rs[0].toText()), rs[1].toInt32Or(0));
    if (combo.listCount() > 0) combo.setListIndex(0);
}

void MFRMMailingMarcadoAvanzado::ElegirCriterio(int criterio) {
    criterio_ = criterio;
    for (int i = 0; i < 5; ++i) SFRMOpcion[i]->setEnabled(i == criterio);
    switch (criterio) {
        case CriterioCodigoPostal:
            FTXTCpostal.setFocus();
            break;
        case CriterioAgrupacion:
            MOPTAgrupacion.setFocus();
            break;
        case CriterioSaldo:
            // Within the frame, only the amount of the selected comparison may be edited, so both
            // boxes are set again from the option buttons.
            FPDSMayorque.setEnabled(MOPTMayorque.value());
            FPDSMenorque.setEnabled(MOPTMenorque.value());
            FPDTFechasaldo.setFocus();
            break;
        case CriterioSituacionIva:
            MCBXCondicionIva.setFocus();
            break;
        default:
            break;
    }
}

// `importe` is the box the comparison needs, or null for the two comparisons without an amount.
// The other box is emptied and disabled, so an amount typed for one comparison does not linger
// after switching to another.
void MFRMMailingMarcadoAvanzado::ElegirComparacion(ui::DecimalBox* importe) {
    for (ui::DecimalBox* d : {&FPDSMayorque, &FPDSMenorque}) {
        if (d == importe) continue;
        d->setText("");
        d->setEnabled(false);
    }
    if (!importe) return;
    importe->setEnabled(true);
    importe->setFocus();
}

// An invalid date is replaced by today's and the focus goes back to the box, so the user sees the
// substituted date.
void MFRMMailingMarcadoAvanzado::ValidarFecha(ui::DateBox& fecha) {
    if (fecha.isValidDate()) return;
    fecha.setText(db::DateTime::now().dateOnly().ddmmyyyy());
    fecha.setFocus();
}

// Resolves the typed official code into codigoPostal_, the internal code that the UPDATE compares.
// An empty box resolves to 0, which ValidarMarcado rejects.
void MFRMMailingMarcadoAvanzado::FTXTCpostal_LostFocus() {
    const ui::Control* destino = activeControl();
    // Focus going to Salir or to a criterion option means the postal code is being left aside, so
    // it is cleared without a lookup or a message.
    const bool salida =
        destino == &SCMDSalir || std::find(MOPTOpcion.begin(), MOPTOpcion.end(), destino) != MOPTOpcion.end();
    if (!listo_ || salida) {
        FTXTCpostal.setText("");
        FTXTCiudad.setText("");
        codigoPostal_ = 0;
        return;
    }
    const std::string oficial = os::Trim(FTXTCpostal.text());
    if (oficial.empty()) {
        FTXTCiudad.setText("");
        codigoPostal_ = 0;
        return;
    }
    // While the lookup runs, listo_ is false: a nested loss of focus only clears the fields, and
    // SCMDMarcar_Click ignores the click.
    listo_ = false;
    forms::ConManejoError(host(), false, [&] {
        if (BuscarCodigoPostalOficial(s_, oficial).empty())
            host().msgBox("Código Postal inexistente", ui::msg::Critical, "Atención");
        // The choice comes back in session fields and is copied here at once. If none was taken,
        // the code and both texts are cleared together, so the screen and codigoPostal_ stay in
        // step.
        const bool tomado = business::ElegirCodigoPostalOficial(s_, oficial);
        codigoPostal_ = tomado ? s_.GLO_CodigoPostalElegido : std::int16_t{0};
        FTXTCpostal.setText(tomado ? os::Trim(s_.GLO_CodigoOficialElegido) : std::string());
        FTXTCiudad.setText(tomado ? os::Trim(s_.GLO_DescripcionElegida) : std::string());
        return true;
    });
    listo_ = true;
}

ui::Control* MFRMMailingMarcadoAvanzado::ValidarMarcado() {
    const char* mensaje = nullptr;
    ui::Control* campo = nullptr;
    // The text alone is not enough: it counts only once the lookup has given it a nonzero
    // codigoPostal_. In the lists below, index 0 is the blank item and -1 is no selection, hence
    // the <= 0 tests.
    if (criterio_ == CriterioCodigoPostal && (os::Trim(FTXTCpostal.text()).empty() || codigoPostal_ == 0)) {
        mensaje = "Debe informar un código postal";
        campo = &FTXTCpostal;
    } else if (criterio_ == CriterioAgrupacion && MOPTAgrupacion.value() && MCBXAgrupacion.listIndex() <= 0) {
        mensaje = "Debe informar una agrupación";
        campo = &MCBXAgrupacion;
    } else if (criterio_ == CriterioAgrupacion && MOPTVision.value() && MCBXVision.listIndex() <= 0) {
        mensaje = "Debe informar una visión";
        campo = &MCBXVision;
    }
    if (!campo) return nullptr;
    host().msgBox(mensaje, ui::msg::Exclamation, "Atención");
    campo->setFocus();
    return campo;
}

// Values are pushed in the order in which their ? marks appear in the returned text; a change to
// one has to be matched in the other.
std::string MFRMMailingMarcadoAvanzado::SentenciaCriterio(db::Params& p) const {
    switch (criterio_) {
        case CriterioCodigoPostal:
            p.push_back(db::Value(codigoPostal_));
            return MarcarDonde("maestrocuentas", kClaveCuenta, "mae_codigopostal = ?");
        case CriterioAgrupacion:
            if (MOPTVision.value()) {
                p.push_back(db::Value(static_cast<std::int32_t>(Elegido(MCBXVision))));
                // The view is reached in two steps: from the account to its groupings, and from
                // those to the ones whose agp_codigoctacte is the chosen code.
                return MarcarDonde("agrupacionescuenta, agrupaciones", kClaveAgrupacion,
                                   "ACU_CODIGOAGP = agp_codigo and agp_codigoctacte = ?");
            }
            p.push_back(db::Value(static_cast<std::int32_t>(Elegido(MCBXAgrupacion))));
            return MarcarDonde("agrupacionescuenta", kClaveAgrupacion, "ACU_CODIGOAGP = ?");
        case CriterioSaldo: {
            const std::optional<db::DateTime> fecha = db::DateTime::parse(FPDTFechasaldo.text());
            p.push_back(db::Value(fecha ? fecha->yyyymmdd() : db::DateTime::now().yyyymmdd()));
            const std::string saldo = SaldoAl(s_.conexion->dialect());
            std::string condicion;
            // An account without movements up to the date has a NULL sum, and NULL > ? or NULL < ?
            // is not true, so it is not marked. Under "<" with 100, a balance of 40 is marked but
            // a missing balance is not.
            if (MOPTMayorque.value()) {
                condicion = saldo + " > ?";
                p.push_back(Importe(FPDSMayorque));
            } else if (MOPTMenorque.value()) {
                condicion = saldo + " < ?";
                p.push_back(Importe(FPDSMenorque));
            } else if (MOPTIgualcero.value()) {
                // No movement up to the date is a balance of 0 as well.
                condicion = "COALESCE(" + saldo + ", 0) = 0";
            } else {
                // The limit is a column of the same account row, so the date is the only bound
                // value here.
                condicion = saldo + " > MAESTROCUENTAS.MAE_LIMITECREDITO";
            }
            return MarcarDonde("maestrocuentas", kClaveCuenta, condicion);
        }
        case CriterioFechaOperacion: {
            // Accounts none of whose movements falls due on or after the date; debtors and creditors
            // by the sign of their whole balance.
            const std::optional<db::DateTime> fecha = db::DateTime::parse(FPDTFechaOperacion.text());
            p.push_back(db::Value(fecha ? fecha->yyyymmdd() : db::DateTime::now().yyyymmdd()));
            // NOT EXISTS also holds for an account without any movement, so Cualquier marks it.
            // Deudores and Acreedores leave it out, because its total is NULL and passes neither
            // sign test.
            std::string condicion =
                "not exists (select 1 from IECTASCTES where DEU_CODIGOUEN = mae_codigouen and DEU_CODIGOMAE "
                "= "
                "mae_codigo and " +
                s_.conexion->dialect().yyyymmdd("DEU_FECHADEUDA") + " >= ?)";
            if (MOPTDeudores.value()) condicion += std::string(" and ") + kSaldoTotal + " > 0";
            if (MOPTAcreedores.value()) condicion += std::string(" and ") + kSaldoTotal + " < 0";
            return MarcarDonde("maestrocuentas", kClaveCuenta, condicion);
        }
        case CriterioSituacionIva:
            p.push_back(db::Value(static_cast<std::int16_t>(Elegido(MCBXCondicionIva))));
            return MarcarDonde("maestrocuentas", kClaveCuenta, "mae_situacioniva = ?");
        default:
            return {};
    }
}

bool MFRMMailingMarcadoAvanzado::Marcar() {
    db::Connection& cn = *s_.conexion;
    cn.begin();
    try {
        s_.GLO_SQLADO.ExecCmdSql(s_.conexion, "update maestroetiquetas set met_marcatrabajo = 0");
        db::Params p;
        const std::string sentencia = SentenciaCriterio(p);
        // With no criterion chosen the statement is empty: only the clearing is committed, no
        // label stays marked, and the result is still true.
        if (!sentencia.empty()) s_.GLO_SQLADO.ExecCmdSql(s_.conexion, sentencia, p);
        cn.commit();
        return true;
    } catch (const std::exception&) {
        // The command's failure was shown; the previous marks stay.
        cn.rollback();
        return false;
    }
}

void MFRMMailingMarcadoAvanzado::SCMDMarcar_Click() {
    if (!listo_) return;
    // Set before the question, so that declining or failing a check leaves false; only a completed
    // Marcar turns it into true.
    s_.GLO_Respuesta = false;
    setMousePointer(ui::MousePointer::Hourglass);
    const std::string aviso = "Si efectúa esta operación, perderá las marcaciones personalizadas existentes" +
                              kCR + kCR + "Desea continuar..?";
    if (host().msgBox(aviso, ui::msg::YesNo + ui::msg::Question, "Atención") != ui::MsgResult::Yes) {
        setMousePointer(ui::MousePointer::Default);
        hide();
        return;
    }
    // A null result means the criterion is complete; otherwise the marking is skipped and the
    // existing marks stay.
    if (!ValidarMarcado()) {
        s_.GLO_Respuesta = forms::ConManejoError(host(), false, [this] {
            // Tested before Marcar, which dereferences the connection without a check of its own.
            if (!s_.conexion) throw std::runtime_error("No hay conexión con la base de datos");
            return Marcar();
        });
    }
    setMousePointer(ui::MousePointer::Default);
    listo_ = true;
    hide();
}

}  // namespace accounts
