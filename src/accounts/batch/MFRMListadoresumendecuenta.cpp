/*
 * Turns one screen of choices into an account query and a PedidoResumenLote, then shows the
 * statement form that works with both. Listado and PrimeraActivacion have to be set before the
 * form is shown, because the first activation uses them to settle the caption, the visible fields,
 * the starting dates and the lists. The print button checks the selection, then builds query and
 * request from the controls. The checks may fill in or reset date fields that the request reads
 * afterwards, so they have to run first.
 */
#include "accounts/batch/MFRMListadoresumendecuenta.h"

#include "accounts/statement/MFRMVercuentacorriente.h"
#include "business/CuentasAlertas.h"
#include "data/FuncionesAPIs.h"
#include "database/procedures/ConsultaResumen.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace accounts {

namespace {

using db::Value;

// Background of date fields that are shown but cannot be edited.
constexpr ui::Color kBloqueado = 15004891;
// Stands for "no upper limit" when a closing date is left open.
const db::DateTime kFinDeLosTiempos = db::DateTime::date(2100, 12, 31);
// Stands for "no lower limit" when the "Del" date is left empty.
const db::DateTime kSinDesde = db::DateTime::date(1980, 1, 1);

// Gives the date without its time of day, or nothing when the box holds no valid date, so callers
// choose their own fallback.
std::optional<db::DateTime> fechaDe(const ui::DateBox& d) {
    if (!d.isValidDate()) return std::nullopt;
    std::optional<db::DateTime> f = db::DateTime::parse(d.text());
    if (f) return f->dateOnly();
    return std::nullopt;
}

}  // namespace

std::string MFRMListadoresumendecuenta::CaptionListado(std::int16_t listado) {
    switch (listado) {
        case 1:
            return "Listado Resúmenes de Cuenta Histórico       (x  V E N C I M I E N T O)";
        case 3:
            return "Emisión de Resúmenes de Cuenta       (x  V E N C I M I E N T O)";
        case 4:
            return "Listado Resúmenes de Cuenta Histórico       (x  E M I S I O N) ";
        case 5:
            return "Emisión de Resúmenes de Cuenta Discriminado por Monedas";
        case 6:
            return "Emisión de Resúmenes de Cuenta Discriminado por Monedas + Contable";
        default:
            return {};
    }
}

MFRMListadoresumendecuenta::MFRMListadoresumendecuenta(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadoresumendecuenta"), s_(s) {
    // Lets the form see a key before the focused control does, which the Enter-to-Tab handler
    // below relies on.
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    MLBLAgrupaciones.setCaption("Cuentas de Agrupación");
    MDBCAgrupaciones.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLAgrupaciones, &MDBCAgrupaciones});
    MLBLClasificador.setCaption("Clasificador");
    MCBXClasificador.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLClasificador, &MCBXClasificador});
    MLBLMoneda.setCaption("Moneda");
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLMoneda, &MCBXMoneda});
    SFRMVtos.setCaption("Vencimientos");
    MLBLCierre.setCaption("Último Cierre Cta.Cte.");
    FPDTCierre.setReadOnly(true);
    FPDTCierre.setBackColor(kBloqueado);
    FPDTCierre.setTabStop(false);
    MLBLDesde.setCaption("Del");
    MLBLHasta.setCaption("");
    putInRow({&MLBLCierre, &FPDTCierre, &MLBLDesde, &FPDTDesde, &MLBLHasta, &FPDTHasta});
    SFRMSeimprimencuentas.setCaption("Rango a imprimir");
    MLBLFechaEmision.setCaption("Fecha de emisión de los comprobantes hasta el");
    MOPTPorVencimiento.setCaption("Por Vencimiento");
    MOPTPorEmision.setCaption("Por Emisión");
    // Form_Activate shows these two options for variants 5 and 6; in the others they stay hidden
    // and VencEmi does not consult them.
    MOPTPorVencimiento.setVisible(false);
    MOPTPorEmision.setVisible(false);
    putInRow({&MLBLFechaEmision, &FPDTAl, &MOPTPorVencimiento, &MOPTPorEmision});
    SFRMOrden.setCaption("Ordenamiento");
    SOPTOrdencuenta.setCaption("Cuenta");
    SOPTOrdennombre.setCaption("Nombre o Razón Social");
    putInRow({&SOPTOrdencuenta, &SOPTOrdennombre});
    SOPTPantalla.setCaption("Impresora");
    SOPTMail.setCaption("Mail (Solo a los que tienen email)");
    SOPTMailOImpresora.setCaption("Mail (Impresora si no tiene email)");
    putInRow({&SOPTPantalla, &SOPTMail, &SOPTMailOImpresora});
    SCMDImprimir.setCaption("&Imprimir");
    SCMDCancelar.setCaption("&Cancelar");
    // Cancelling must work even while the focused field holds an entry that would not validate.
    SCMDCancelar.setCausesValidation(false);
    putInRow({&SCMDImprimir, &SCMDCancelar});
    // The selection a new form shows, before any handler is in place.
    MOPTPorVencimiento.setValue(true);
    SOPTOrdencuenta.setValue(true);
    SOPTPantalla.setValue(true);

    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    // "Todas las cuentas" also brings the grouping back to "Todas".
    Rango.alElegirTodasLasCuentas = [this] {
        // The list is empty until CargarValoresIniciales has filled it, and an empty list has no
        // entry 0 to select.
        if (MDBCAgrupaciones.listCount() > 0) MDBCAgrupaciones.setListIndex(0);
    };
    SOPTMail.onClick = [this] { SCMDImprimir.setCaption("Enviar"); };
    SOPTPantalla.onClick = [this] { SCMDImprimir.setCaption("Imprimir"); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDCancelar.onClick = [this] { hide(); };
}

// Sets a public member by its name. An unknown name changes nothing and returns false; a value
// that cannot be converted falls back to 0 or false.
bool MFRMListadoresumendecuenta::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "Listado")
        Listado = static_cast<std::int16_t>(valor.toInt32Or(0));
    else if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else
        return false;
    return true;
}

void MFRMListadoresumendecuenta::Form_Load() {
    // Without the e-mail service every statement is printed: there is no output to choose.
    if (s_.GLO_EnvioEmail == "N") {
        SOPTPantalla.setValue(true);
        SSFRPantallaImpresora.setVisible(false);
    }
}

void MFRMListadoresumendecuenta::Form_Activate() {
    // A form can be activated again, for instance when a modal window over it closes. Without this
    // guard the defaults would overwrite what the user has entered.
    if (!PrimeraActivacion) return;
    setCaption(CaptionListado(Listado));
    switch (Listado) {
        case 1:
            // The historic listing by due date has no issue-date limit, so the far date is shown
            // and locked.
            FPDTAl.setText(kFinDeLosTiempos.ddmmyyyy());
            FPDTAl.setReadOnly(true);
            FPDTAl.setBackColor(kBloqueado);
            break;
        case 4:
            FPDTAl.setText(kFinDeLosTiempos.ddmmyyyy());
            // ArmarPedido overwrites this field with the "Hasta" date for variant 4, so there is
            // nothing here for the user to enter.
            FPDTAl.setVisible(false);
            MLBLFechaEmision.setVisible(false);
            SFRMVtos.setCaption("Fecha de Emisión");
            break;
        case 5:
        case 6:
            FPDTAl.setText(s_.GLO_FechaResto.ddmmyyyy());
            MOPTPorVencimiento.setVisible(true);
            MOPTPorEmision.setVisible(true);
            break;
        default:
            FPDTAl.setText(s_.GLO_FechaResto.ddmmyyyy());
            break;
    }
    // Cleared before the loading, so an activation caused by the error message below does not
    // start it again.
    PrimeraActivacion = false;
    try {
        // The handler covers the whole loading, lists included. Any standard exception leads to
        // the same message and hides the form.
        CargarValoresIniciales();
    } catch (const std::exception&) {
        host().msgBox("Error al buscar la fecha de Cierre de Cta.Cte.", ui::msg::Critical, "Atención");
        hide();
    }
}

void MFRMListadoresumendecuenta::CargarValoresIniciales() {
    db::RecordSet p;
    s_.GLO_SQLADO.GetRS(p, s_.GLO_ConexionADO,
                        "Select PAR_CIERRECTASCTES from PARAMETROSGRALES where PAR_REGISTRO = 1",
                        db::Params{});
    // Without the parameter row there is no closing date to start from; the exception ends up in
    // Form_Activate, which closes the form.
    if (p.eof()) throw std::runtime_error("PARAMETROSGRALES");
    // Accounts never closed: no last closing, and the period starts with the first movement.
    if (p["PAR_CIERRECTASCTES"].isNull()) {
        FPDTCierre.setText("");
        FPDTDesde.setText("");
    } else {
        const db::DateTime cierre = p["PAR_CIERRECTASCTES"].toDate().dateOnly();
        FPDTCierre.setText(cierre.ddmmyyyy());
        // The period starts the day after the closing: accounts closed on 31 March propose 1
        // April.
        FPDTDesde.setText(resumen::SumarDias(cierre, 1).ddmmyyyy());
    }
    MDBCAgrupaciones.clear();
    // Item data 0 marks "no grouping", and ArmarCuentas leaves out the filter when it finds it.
    MDBCAgrupaciones.addItem("Todas", 0);
    db::RecordSet g;
    s_.GLO_SQLADO.GetRS(g, s_.GLO_ConexionADO,
                        "SELECT AGP_CODIGO, AGP_DESCRIPCION FROM AGRUPACIONES ORDER BY AGP_CODIGO",
                        db::Params{});
    for (g.moveFirst(); !g.eof(); g.moveNext())
        MDBCAgrupaciones.addItem(os::Trim(g["AGP_DESCRIPCION"].toText()), g["AGP_CODIGO"].toInt32Or(0));
    MDBCAgrupaciones.setListIndex(0);
    business::LlenarComboClasificador(s_, MCBXClasificador);
    MCBXMoneda.clear();
    if (Listado == 5 || Listado == 6) {
        // These variants offer a single entry. Its -1 is no currency code but is handed on as
        // p.moneda when it differs from the peso parameter.
        MCBXMoneda.addItem("Discriminado por Moneda", -1);
    } else {
        MCBXMoneda.addItem("En Pesos", 1);
        MCBXMoneda.addItem("En Dólares", 2);
    }
    MCBXMoneda.setListIndex(0);
    // The range values start at UEN 1 to 99 and account 1 to 999999: the panel is made with them
    // and a form is made afresh for each opening, so its fields stay as they were.
}

bool MFRMListadoresumendecuenta::VerificarSeleccion() {
    auto rechazar = [this](const char* texto, ui::Control& foco) {
        host().msgBox(texto, ui::msg::Exclamation, "Atención");
        foco.setFocus();
        return false;
    };
    // The UEN and account range is checked before the dates, so the date fields stay unchanged
    // when the range is refused.
    if (!Rango.VerificarRango()) return false;
    // The open end is written into the field itself, so ArmarPedido later reads the same date that
    // was checked here.
    if (os::Trim(FPDTHasta.text()).empty()) FPDTHasta.setText(kFinDeLosTiempos.ddmmyyyy());
    // Empty and invalid are kept apart: an empty "Del" means from 1980 on, while an unreadable one
    // yields no date and is refused below.
    const std::optional<db::DateTime> desde =
        os::Trim(FPDTDesde.text()).empty() ? std::optional<db::DateTime>(kSinDesde) : fechaDe(FPDTDesde);
    const std::optional<db::DateTime> hasta = fechaDe(FPDTHasta);
    // An empty issue-date limit follows "Hasta".
    const std::optional<db::DateTime> al = os::Trim(FPDTAl.text()).empty() ? hasta : fechaDe(FPDTAl);
    // A date that is no date is refused as an inverted period is; the inverted period is named.
    if (!desde || !hasta || !al || *hasta < *desde) {
        const bool invertido = desde && hasta && al && *hasta < *desde;
        const std::string hoy = db::DateTime::now().dateOnly().ddmmyyyy();
        // Both dates go back to today even when only one of them, or the issue-date limit, was
        // wrong.
        FPDTDesde.setText(hoy);
        FPDTHasta.setText(hoy);
        if (invertido)
            return forms::RechazarRangoInvertido(*this, "Verifique las fechas solicitadas",
                                                 SFRMVtos.caption(), FPDTDesde, true);
        return rechazar("Verifique las fechas solicitadas", FPDTDesde);
    }
    return true;
}

void MFRMListadoresumendecuenta::SCMDImprimir_Click() {
    if (!VerificarSeleccion()) return;
    try {
        // Failures of the query or of the statement form are shown here and leave this form open.
        EjecutarResumen();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

db::RecordSet MFRMListadoresumendecuenta::ArmarCuentas() {
    std::string sql =
        "SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN BETWEEN ? AND ? AND MAE_CODIGO BETWEEN ? AND ?";
    db::Params p{Value(Rango.UenDesde()), Value(Rango.UenHasta()), Value(Rango.CuentaDesde()),
                 Value(Rango.CuentaHasta())};
    // No selected entry counts as 0, the same as "Todas".
    const long agrupacion =
        MDBCAgrupaciones.listIndex() < 0 ? 0 : MDBCAgrupaciones.itemData(MDBCAgrupaciones.listIndex());
    // EXISTS tests membership without joining, so an account appears once however many matching
    // rows the grouping table holds. The value is appended after the four range values, in the
    // order of the question marks.
    if (agrupacion != 0) {
        sql +=
            " AND EXISTS (SELECT 1 FROM AGRUPACIONESCUENTA WHERE ACU_CODIGOUEN = MAE_CODIGOUEN AND "
            "ACU_CODIGOMAE = MAE_CODIGO AND ACU_CODIGOAGP = ?)";
        p.push_back(Value(static_cast<std::int32_t>(agrupacion)));
    }
    const int clasificador = MCBXClasificador.listIndex();
    // "No classifier" is recognised by its text and not by its item data, so this literal must
    // match the entry that LlenarComboClasificador puts in the list.
    if (clasificador >= 0 && MCBXClasificador.list(clasificador) != "Todos...") {
        sql += " AND MAE_CLASIFICADOR = ?";
        p.push_back(Value(static_cast<std::int32_t>(MCBXClasificador.itemData(clasificador))));
    }
    // Names can repeat, so UEN and account follow as tie-breakers and keep the order stable
    // between runs.
    sql += SOPTOrdencuenta.value() ? " ORDER BY MAE_CODIGOUEN, MAE_CODIGO"
                                   : " ORDER BY MAE_RAZONSOCIAL, MAE_CODIGOUEN, MAE_CODIGO";
    return s_.conexion->query(sql, p);
}

std::string MFRMListadoresumendecuenta::ModoLote() const {
    switch (Listado) {
        case 3:
            return "I";
        case 5:
            return "D";
        case 6:
            return "DC";
        // Variants 1 and 4 end here and are told apart by VencEmi; any other number is also
        // treated as historic.
        default:
            return "H";
    }
}

std::string MFRMListadoresumendecuenta::VencEmi() const {
    if (Listado == 4) return "E";
    // The option counts for variants 5 and 6 alone, since only they show it. Everything else but
    // variant 4 goes by due date.
    if ((Listado == 5 || Listado == 6) && MOPTPorEmision.value()) return "E";
    return "V";
}

PedidoResumenLote MFRMListadoresumendecuenta::ArmarPedido() {
    PedidoResumenLote p;
    p.modo = ModoLote();
    p.vencEmi = VencEmi();
    // The issue-date statement has no "Al" of its own: its Hasta is the issue-date limit.
    if (Listado == 4) FPDTAl.setText(FPDTHasta.text());
    const std::optional<db::DateTime> desde = fechaDe(FPDTDesde);
    // One day is taken off because the request carries the day before "Del". With the proposed
    // start, a closing on 31 March shows 1 April and hands over 31 March again. An empty or
    // unreadable date gives the day before 1 January 1980.
    p.desde = resumen::SumarDias(os::Trim(FPDTDesde.text()).empty() || !desde ? kSinDesde : *desde, -1);
    p.hasta = fechaDe(FPDTHasta).value_or(kFinDeLosTiempos);
    // Without a usable issue-date limit the end of the period serves as one.
    p.tope = fechaDe(FPDTAl).value_or(p.hasta);
    const int i = MCBXMoneda.listIndex();
    const long codigo = i < 0 ? 1 : MCBXMoneda.itemData(i);
    // Currency code 1 is taken for pesos unless the parameter says otherwise; a failed read must
    // not stop the run.
    std::int16_t pesos = 1;
    try {
        pesos = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    } catch (const std::exception&) {
        pesos = 1;
    }
    // Pesos travel as kMonedaLocal and not as their list code. With the parameter at 1, "En Pesos"
    // sets p.pesos, while "En Dólares" leaves it false and hands over 2.
    p.pesos = codigo == pesos;
    p.moneda = p.pesos ? resumen::kMonedaLocal : static_cast<std::int16_t>(codigo);
    p.descripcionMoneda = i < 0 ? std::string() : MCBXMoneda.list(i);
    // Mail alone gives "M", mail with the printer as substitute gives "A", and anything else falls
    // to the printer, "I".
    p.impresoraMail = SOPTMail.value() ? "M" : SOPTMailOImpresora.value() ? "A" : "I";
    // Without the e-mail service the statements are always printed.
    if (s_.GLO_EnvioEmail == "N") p.impresoraMail = "I";
    return p;
}

void MFRMListadoresumendecuenta::EjecutarResumen() {
    db::RecordSet cuentas = ArmarCuentas();
    const PedidoResumenLote p = ArmarPedido();
    // Kept before the statement is shown, so UltimoPedido reports the request even if the run
    // fails later.
    ultimo_ = p;
    // The mode travels through the session and not as a member of the statement, so it has to be
    // in place before the statement is shown.
    s_.GLO_Modo = p.modo;
    MFRMVercuentacorriente resumen(s_);
    // The record set is handed over by move, so cuentas must not be used after this line.
    resumen.RDO_Maestrocuentas = std::move(cuentas);
    resumen.VencEmi = p.vencEmi;
    resumen.LOC_FechaDesde = p.desde;
    resumen.LOC_FechaHasta = p.hasta;
    resumen.LOC_FechaTopeCbte = p.tope;
    resumen.LOC_Pesos = p.pesos;
    resumen.LOC_MONEDA = p.moneda;
    resumen.LOC_DescripcionMoneda = p.descripcionMoneda;
    resumen.LOC_ImpresoraMail = p.impresoraMail;
    // May be null, in which case the statement makes its own output.
    resumen.Reportes = Reportes;
    resumen.PrimeraActivacion = true;
    resumen.LOC_Agrupacion = 0;
    // All inputs have to be set by now: the call returns when the statement closes, and only then
    // is it unloaded.
    resumen.showModal();
    resumen.unload();
}

}  // namespace accounts
