/*
 * Takes the selection for a current-account balance listing and sends it to a print preview, with
 * `tipo` choosing between balances, movements, balances by currency and a summary. The caller sets
 * `tipo`, `VencEmi` and `PrimeraActivacion` before the form shows, since the first activation uses
 * them to choose the visible fields, the caption and the combo contents. Printing checks the
 * account range and the date, gathers the template parameters and the heading, and then builds the
 * procedure's arguments. Both the parameters and the arguments go by position, so a change for one
 * `tipo` has to be matched in its procedure and template.
 */
#include "accounts/listings/MFRMListadosaldosctacte.h"

#include "business/CuentasAlertas.h"
#include "business/Monedas.h"
#include "data/FuncionesAPIs.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"

#include <exception>
#include <optional>

namespace accounts {

namespace {

using db::Value;

// Caption and date label of each `tipo`.
struct Variante {
    const char* caption;
    const char* fecha;
    // This pair goes together to the preview, and ArmarListado chooses its argument order by the
    // same `tipo`, so a new variant needs an entry here and a matching case there.
    const char* procedimiento;
    const char* archivo;
};

Variante variante(std::int16_t tipo) {
    switch (tipo) {
        case 2:
            return {"Movimientos de Cuenta Corriente", "Fecha de emisión", "List_SaldosMovimientos",
                    "saldosmovimientos.rpt"};
        case 3:
            return {"Saldos de Cuenta Corriente por Moneda", "Corte Vdo/A Vencer y Emisión",
                    "List_SaldosCuentasPorMoneda", "saldoscuentapormoneda.rpt"};
        case 4:
            // The trailing space in the caption is needed: Form_Activate appends "(por
            // Vencimiento)" or "(por Emisión)" straight after it.
            return {"Resúmen de Saldos por Cuenta ", "Saldos al cierre del ", "List_ResumenSaldosPorCuenta",
                    "resumensaldosporcuenta.rpt"};
        // Covers `tipo` 1, the value AsignarPropiedad falls back to.
        default:
            return {"Saldos de Cuenta Corriente", "Fecha de vencimiento", "List_SaldosCuentas",
                    "saldoscuenta.rpt"};
    }
}

// What the listing covers, for its heading: the date under the form's label and the ranges chosen.
std::string alcance(const MFRMListadosaldosctacte& f) {
    const std::optional<db::DateTime> fecha = FechaListado(f.FPDTDesde);
    // A combo hidden for this `tipo` still holds a selection, so its text is replaced by an empty
    // one; otherwise the heading would name a filter the listing doesn't use. For `tipo` 4, for
    // example, "Agrupación" goes out empty.
    const auto siSeVe = [](const ui::ComboBox& c) { return c.visible() ? TextoElegido(c) : std::string(); };
    return AlcanceListado({{f.MLBLFecha.caption(), fecha ? fecha->ddmmyyyy() : std::string()},
                           {"U.E.N.", RangoImpreso(f.Rango.UenDesde(), f.Rango.UenHasta())},
                           {"Cuenta", RangoImpreso(f.Rango.CuentaDesde(), f.Rango.CuentaHasta())},
                           {"Agrupación", siSeVe(f.MDBCAgrupaciones)},
                           {"Clasificador", siSeVe(f.MCBXClasificador)},
                           {"U.E.N. de Contabilización", siSeVe(f.MCBXUenContabilizacion)}});
}

}  // namespace

MFRMListadosaldosctacte::MFRMListadosaldosctacte(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadosaldosctacte"), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    setCaption("Listado Saldos de Cuenta Corriente");
    putInRow({&MLBLFecha, &FPDTDesde});
    MLBLSignos.setCaption("Total Vencido");
    MCBXSignos.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLSignos, &MCBXSignos});
    MLBLClasificador.setCaption("Clasificador");
    MCBXClasificador.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLClasificador, &MCBXClasificador});
    MLBLUenContabilizacion.setCaption("Uen de Contabilización");
    MCBXUenContabilizacion.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLUenContabilizacion, &MCBXUenContabilizacion});
    MLBLMoneda.setCaption("Importes en ");
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLMoneda, &MCBXMoneda});
    MLBLAgrupaciones.setCaption("Agrupación");
    MDBCAgrupaciones.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLAgrupaciones, &MDBCAgrupaciones});
    SCHKMuestrasaldocero.setCaption("Muestra cuentas con saldo cero");
    SFRMOrden.setCaption("Ordenamiento");
    SOPTOrdensaldo.setCaption("Saldo");
    SOPTOrdencuenta.setCaption("Cuenta");
    SOPTOrdennombre.setCaption("Nombre o Razón Social");
    putInRow({&SOPTOrdensaldo, &SOPTOrdencuenta, &SOPTOrdennombre});
    SCMDImprimir.setCaption("&Imprimir");
    SCMDCancelar.setCaption("&Cancelar");
    SCMDCancelar.setCausesValidation(false);
    putInRow({&SCMDImprimir, &SCMDCancelar});
    // With the account option marked from the start, Orden gives "N" until the user picks another.
    SOPTOrdencuenta.setValue(true);
    // These two pairs start hidden and MostrarControlesTipo reveals them: the signs for `tipo` 1,
    // the accounting UEN for `tipo` 2.
    MLBLSignos.setVisible(false);
    MCBXSignos.setVisible(false);
    MLBLUenContabilizacion.setVisible(false);
    MCBXUenContabilizacion.setVisible(false);
    // Choosing all accounts puts the grouping back to "Todas", its first item. The count is tested
    // because the combo stays empty until the first activation fills it.
    Rango.alElegirTodasLasCuentas = [this] {
        if (MDBCAgrupaciones.listCount() > 0) MDBCAgrupaciones.setListIndex(0);
    };

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDCancelar.onClick = [this] { hide(); };
}

// Only stores the value; the controls follow at the first activation. A name that isn't one of
// these three changes nothing and returns false, so the caller can tell it was not taken.
bool MFRMListadosaldosctacte::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "tipo")
        tipo = static_cast<std::int16_t>(valor.toInt32Or(1));
    else if (nombre == "VencEmi")
        VencEmi = valor.toText();
    else if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else
        return false;
    return true;
}

// The controls of the `tipo`: its caller sets `tipo` after the form is loaded, before it shows.
void MFRMListadosaldosctacte::MostrarControlesTipo() {
    // Works from the visibility left by the constructor and changes only what differs for the
    // `tipo`. Orden and alcance read this visibility later, so hiding a control here also affects
    // what is printed.
    switch (tipo) {
        case 1:
            MLBLSignos.setVisible(true);
            MCBXSignos.setVisible(true);
            break;
        case 2:
            MLBLUenContabilizacion.setVisible(true);
            MCBXUenContabilizacion.setVisible(true);
            SFRMOrden.setVisible(false);
            SCHKMuestrasaldocero.setVisible(false);
            break;
        case 3:
            SOPTOrdensaldo.setVisible(false);
            MLBLMoneda.setVisible(false);
            MCBXMoneda.setVisible(false);
            break;
        case 4:
            SOPTOrdensaldo.setVisible(false);
            MLBLMoneda.setVisible(false);
            MCBXMoneda.setVisible(false);
            SCHKMuestrasaldocero.setVisible(false);
            MLBLAgrupaciones.setVisible(false);
            MDBCAgrupaciones.setVisible(false);
            break;
        default:
            break;
    }
}

void MFRMListadosaldosctacte::Form_Activate() {
    // A form can be activated again on returning from another window; without this test the user's
    // selection would be reset each time. The flag is cleared before the loading, so an activation
    // during it doesn't start it over.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    MostrarControlesTipo();
    const Variante v = variante(tipo);
    std::string titulo = v.caption;
    if (tipo == 4) titulo += VencEmi == "V" ? "(por Vencimiento)" : "(por Emisión)";
    setCaption(titulo);
    MLBLFecha.setCaption(v.fecha);
    FPDTDesde.setText(s_.GLO_FechaResto.ddmmyyyy());
    try {
        CargarCombosSaldos();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        hide();
    }
}

void MFRMListadosaldosctacte::CargarCombosSaldos() {
    MDBCAgrupaciones.clear();
    // Item data 0 stands for no filter; ArmarListado turns it into the range 1 to 9999.
    MDBCAgrupaciones.addItem("Todas", 0);
    db::RecordSet g;
    s_.GLO_SQLADO.GetRS(g, s_.GLO_ConexionADO,
                        "SELECT AGP_CODIGO, AGP_DESCRIPCION FROM AGRUPACIONES ORDER BY AGP_CODIGO",
                        db::Params{});
    for (g.moveFirst(); !g.eof(); g.moveNext())
        MDBCAgrupaciones.addItem(os::Trim(g["AGP_DESCRIPCION"].toText()), g["AGP_CODIGO"].toInt32Or(0));
    MDBCAgrupaciones.setListIndex(0);
    business::LlenarComboClasificador(s_, MCBXClasificador);
    business::LlenarComboMonedas(business::ContextoMonedas{.conexion = *s_.conexion, .cotizacion = {}}, 0, 1,
                                 false, MCBXMoneda);
    if (MCBXMoneda.listCount() > 0) MCBXMoneda.setListIndex(0);
    MCBXUenContabilizacion.clear();
    MCBXUenContabilizacion.addItem("Todas", 0);
    db::RecordSet u;
    s_.GLO_SQLADO.GetRS(u, s_.GLO_ConexionADO, "SELECT UEN_CODIGO, UEN_NOMBRE FROM UEN ORDER BY UEN_CODIGO",
                        db::Params{});
    for (u.moveFirst(); !u.eof(); u.moveNext())
        MCBXUenContabilizacion.addItem(os::Trim(u["UEN_NOMBRE"].toText()), u["UEN_CODIGO"].toInt32Or(0));
    // 9999 is an option, not a UEN read from the table, and reaches the procedure unchanged as the
    // accounting UEN.
    MCBXUenContabilizacion.addItem("Distinta de la Uen de la Cuenta", 9999);
    MCBXUenContabilizacion.setListIndex(0);
    MCBXSignos.clear();
    // The order of these three items matters: the template receives the list index, 0 for all, 1
    // for positive and 2 for negative.
    MCBXSignos.addItem("Todos");
    MCBXSignos.addItem("Solo Cuentas con \"Saldo Vencido\" Positivo");
    MCBXSignos.addItem("Solo Cuentas con \"Saldo Vencido\" Negativo");
    MCBXSignos.setListIndex(0);
    Rango.Reiniciar();
}

std::string MFRMListadosaldosctacte::Orden() const {
    // The balance option is hidden for `tipo` 3 and 4, so it counts only while visible; if marked
    // but hidden, the result falls to "N", the account order.
    if (SOPTOrdensaldo.value() && SOPTOrdensaldo.visible()) return "S";
    return SOPTOrdennombre.value() ? "A" : "N";
}

MFRMListadosaldosctacte::Listado MFRMListadosaldosctacte::ArmarListado() const {
    const Variante v = variante(tipo);
    Listado l{v.procedimiento, v.archivo, {}};
    ArgumentosListado& a = l.argumentos;
    // Both lower bounds go first, then both upper ones: UEN 1 to 2 with accounts 10 to 20 gives 1,
    // 10, 2, 20.
    a.entero(Rango.UenDesde())
        .entero(Rango.CuentaDesde())
        .entero(Rango.UenHasta())
        .entero(Rango.CuentaHasta());
    std::optional<db::DateTime> f = db::DateTime::parse(FPDTDesde.text());
    // The date travels as text, year first: 05/03/2024 becomes "20240305". A date that can't be
    // parsed would become empty text, which SCMDImprimir_Click rules out beforehand.
    a.texto(f ? f->dateOnly().yyyymmdd() : std::string());
    const std::int32_t agrupacion = DatoElegido(MDBCAgrupaciones);
    auto agrupaciones = [&] {
        if (agrupacion == 0)
            a.entero(1).entero(9999);
        else
            a.entero(agrupacion).entero(agrupacion);
    };
    std::int32_t moneda = DatoElegido(MCBXMoneda);
    const std::int32_t pesos = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(1);
    // The peso currency is passed as 0. With the parameter at 1, choosing currency 1 sends 0,
    // while currency 2 stays 2.
    if (moneda == pesos) moneda = 0;
    const std::int32_t clasificador = DatoElegido(MCBXClasificador);
    const std::int32_t ceros = SCHKMuestrasaldocero.value() ? 1 : 0;
    switch (tipo) {
        case 2:
            agrupaciones();
            a.entero(moneda).entero(DatoElegido(MCBXUenContabilizacion)).entero(clasificador);
            break;
        case 3:
            agrupaciones();
            a.entero(ceros).entero(clasificador).texto(Orden());
            break;
        case 4:
            a.entero(clasificador).texto(VencEmi == "E" ? "E" : "V").texto(Orden());
            break;
        default:
            // Here the currency precedes the grouping range, whereas `tipo` 2 puts it after. With
            // pesos, all groupings, no zero balances, classifier 3 and account order, the tail is
            // 0, 1, 9999, 0, 3, "N".
            a.entero(moneda);
            agrupaciones();
            a.entero(ceros).entero(clasificador).texto(Orden());
            break;
    }
    return l;
}

void MFRMListadosaldosctacte::SCMDImprimir_Click() {
    if (!Rango.VerificarRango()) return;
    if (!FPDTDesde.isValidDate() || !db::DateTime::parse(FPDTDesde.text())) {
        host().msgBox("Verifique la fecha ingresada", ui::msg::Exclamation, "Atención");
        FPDTDesde.setFocus();
        return;
    }
    try {
        reports::Reportes& r = Salida.reportes(s_);
        reports::ColeccionCampos& p = r.GLO_ParametrosReporte;
        // Emptied first so that parameters from an earlier print don't mix with this one's.
        reports::VaciarColeccion(p);
        switch (tipo) {
            case 1:
                reports::AgregarParametroReporte(p, 1, "1", Value(TextoElegido(MCBXMoneda)));
                reports::AgregarParametroReporte(p, 2, "1", Value(Orden()));
                reports::AgregarParametroReporte(p, 3, "3",
                                                 Value(static_cast<std::int32_t>(MCBXSignos.listIndex())));
                break;
            case 2:
                reports::AgregarParametroReporte(p, 1, "1", Value(TextoElegido(MCBXMoneda)));
                break;
            case 3:
                reports::AgregarParametroReporte(p, 1, "1", Value(Orden()));
                break;
            default:
                break;
        }
        AgregarAlcanceListado(p, alcance(*this));
        const Listado l = ArmarListado();
        // The form's caption is passed along too, so for `tipo` 4 it carries the due-date or
        // issue-date suffix.
        ImprimirListadoVistaPrevia(r, l.archivo, l.procedimiento, l.argumentos.valores, caption());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounts
