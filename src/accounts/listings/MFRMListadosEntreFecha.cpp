/*
 * Turns a listing number and a selection of dates, currency, UENs, classifier and responsible into
 * a report preview. The number picks a Variante, which gives the caption, the template and the
 * procedure, while Form_Load shows only the controls that the listing uses. The first activation
 * runs Form_Load and then fills the fields and lists, in that order, because the initial focus
 * depends on what is visible. Printing checks the dates, describes the selection in the report's
 * parameters and takes the procedure's arguments from ArmarListado.
 */
#include "accounts/listings/MFRMListadosEntreFecha.h"

#include "business/CuentasAlertas.h"
#include "business/Monedas.h"
#include "data/FuncionesAPIs.h"
#include "forms/Validacion.h"
#include "treasury/library/Parametros.h"

#include <exception>

namespace accounts {

namespace {

// The pointers refer to string literals, which live as long as the program, so a Variante can be
// returned and copied freely.
struct Variante {
    const char* caption;
    const char* archivo;
    const char* procedimiento;
};

Variante variante(std::int16_t listado) {
    switch (listado) {
        case 3:
            return {"Saldos de Cta.Cte. por Fecha Emisión Por Clasificador", "SaldosPorEmisionPorClasif.rpt",
                    "List_SaldosPorEmisionPorClasif"};
        case 4:
            return {"Informe de Liquidaciones No Propias ", "ComprasVentasLiquidacionesNoPropias.rpt",
                    "List_ComposicionLiquidacionNoPropia"};
        // Listing 1 and any number without a case of its own.
        default:
            return {"Saldos de Cta.Cte. por Fecha Emisión", "SaldosPorEmision.rpt", "List_SaldosPorEmision"};
    }
}

// A day as the bare number yyyymmdd the balances by issue date take.
std::int32_t numeroFecha(const std::optional<db::DateTime>& f) {
    // 5 March 2024 gives 20240000 + 300 + 5 = 20240305. A missing date gives 0, which the print
    // button refuses before it gets here.
    return f ? f->year * 10000 + f->month * 100 + f->day : 0;
}

}  // namespace

MFRMListadosEntreFecha::MFRMListadosEntreFecha(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadosEntreFecha"), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    SOPTVenta.setCaption("Venta");
    SOPTCompra.setCaption("Compra");
    putInRow({&SOPTVenta, &SOPTCompra});
    // Only listing 4 shows this frame, and Form_Load does it. The responsible's fields below also
    // start hidden, until the lists are filled for listing 1 or 3.
    SSFRCompraVenta.setVisible(false);
    MLBLFechadesde.setCaption("Desde");
    MLBLFechahasta.setCaption("Hasta");
    putInRow({&MLBLFechadesde, &FPDTFechadesde, &MLBLFechahasta, &FPDTFechahasta});
    MLBLResponsableDeCuenta.setCaption("Resp.de Cuentas");
    MCBXResponsableDeCuenta.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLResponsableDeCuenta, &MCBXResponsableDeCuenta});
    MLBLResponsableDeCuenta.setVisible(false);
    MCBXResponsableDeCuenta.setVisible(false);
    MLBLClasificador.setCaption("Clasificador");
    MCBXClasificador.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLClasificador, &MCBXClasificador});
    SFRMUenes.setCaption("Uens");
    MOPTPropias.setCaption("Uens propias (1,2,3,...)");
    MOPTVtadirecta.setCaption("Uens de venta directa (51,52,53,...)");
    MOPTTodas.setCaption("Todas");
    putInRow({&MOPTPropias, &MOPTVtadirecta, &MOPTTodas});
    MLBLMoneda.setCaption("Mostrar importes en ");
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLMoneda, &MCBXMoneda});
    SCMDAceptar.setCaption("&Imprimir");
    SCMDSalir.setCaption("&Salir");
    // Lets the user leave although a date field holds something invalid, which would otherwise
    // keep the focus.
    SCMDSalir.setCausesValidation(false);
    putInRow({&SCMDAceptar, &SCMDSalir});
    // Each group of options starts with one chosen, since ArmarListado reads "none of the others"
    // as the remaining option.
    MOPTTodas.setValue(true);
    SOPTVenta.setValue(true);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    // A text that is no date is replaced by the session's date and the focus stays in the field,
    // so the user sees the replacement. The pointer is captured by value because the loop variable
    // is gone when the handler runs.
    for (ui::DateBox* d : {&FPDTFechadesde, &FPDTFechahasta})
        d->onValidate = [this, d](bool& cancel) {
            if (FechaListado(*d)) return;
            d->setText(s_.GLO_FechaResto.ddmmyyyy());
            cancel = true;
        };
    SCMDAceptar.onClick = [this] { SCMDAceptar_Click(); };
    SCMDSalir.onClick = [this] { hide(); };
}

// Sets a member by its name and returns false for a name it does not know. A listing without a
// usable number falls back to 1.
bool MFRMListadosEntreFecha::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "Listado")
        Listado = static_cast<std::int16_t>(valor.toInt32Or(1));
    else if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else
        return false;
    return true;
}

// What the form's load does by `Listado`, which its caller sets after loading it.
void MFRMListadosEntreFecha::Form_Load() {
    setCaption(variante(Listado).caption);
    // The other listings keep the constructor's layout. For 4 the hidden lists are still filled
    // later, but ArmarListado returns before it reads them.
    if (Listado != 4) return;
    SSFRCompraVenta.setVisible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MLBLMoneda, &MCBXMoneda, &SFRMUenes, &MLBLClasificador, &MCBXClasificador,
             &MLBLResponsableDeCuenta, &MCBXResponsableDeCuenta})
        c->setVisible(false);
}

void MFRMListadosEntreFecha::Form_Activate() {
    if (!PrimeraActivacion) return;
    // Cleared first, so that coming back to the form does not reset the user's selection. If the
    // preparation fails the error is shown and the form hides, and no half-filled form can be
    // used.
    PrimeraActivacion = false;
    Form_Load();
    try {
        InicializarListadoEntreFechas();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        hide();
    }
}

void MFRMListadosEntreFecha::InicializarListadoEntreFechas() {
    // Both ends start at the session's date, a range of a single day.
    FPDTFechadesde.setText(s_.GLO_FechaResto.ddmmyyyy());
    FPDTFechahasta.setText(s_.GLO_FechaResto.ddmmyyyy());
    business::LlenarComboClasificador(s_, MCBXClasificador);
    if (Listado == 1 || Listado == 3) {
        // The returned list belongs to the combo just filled: LeerResponsableElegido needs both to
        // tell who was chosen, so they must be refilled together.
        responsables_ = LlenarComboResponsables(s_, MCBXResponsableDeCuenta);
        MLBLResponsableDeCuenta.setVisible(true);
        MCBXResponsableDeCuenta.setVisible(true);
    }
    business::LlenarComboMonedas(business::ContextoMonedas{.conexion = *s_.conexion, .cotizacion = {}}, 0, 1,
                                 false, MCBXMoneda);
    if (MCBXMoneda.listCount() > 0) MCBXMoneda.setListIndex(0);
    if (SSFRCompraVenta.visible())
        SOPTVenta.setFocus();
    else
        FPDTFechadesde.setFocus();
}

// Reads the controls and changes nothing. The arguments go in the order in which the procedure
// takes them, so a new one must be added at its place in the chain.
MFRMListadosEntreFecha::ListadoEntreFechas MFRMListadosEntreFecha::ArmarListado() const {
    const Variante v = variante(Listado);
    ListadoEntreFechas l{v.procedimiento, v.archivo, {}};
    ArgumentosListado& a = l.argumentos;
    const std::int32_t desde = numeroFecha(FechaListado(FPDTFechadesde));
    const std::int32_t hasta = numeroFecha(FechaListado(FPDTFechahasta));
    // This listing takes three arguments: sales for May 2024 give "V", 20240501, 20240531.
    if (Listado == 4) {
        a.texto(SOPTVenta.value() ? "V" : "C").entero(desde).entero(hasta);
        return l;
    }
    std::int32_t moneda = DatoElegido(MCBXMoneda);
    // The peso goes as 0 and any other currency by its own code. With the parameter at 1, choosing
    // 1 sends 0 and choosing 2 sends 2; a parameter without a number counts as 1.
    if (moneda == treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(1)) moneda = 0;
    const std::int32_t tipoUen = MOPTPropias.value() ? 1 : MOPTVtadirecta.value() ? -1 : 0;
    a.entero(desde).entero(hasta).entero(moneda).entero(tipoUen).entero(DatoElegido(MCBXClasificador));
    // Every account (-99, -9999), those without a responsible (0, 0), or the chosen one's UEN and code.
    std::int32_t uenResp = -99, codResp = -9999;
    // The two defaults stay unless the choice is one of the filters below. A responsible of UEN 2
    // with code 15 goes as 2, 15.
    const ResponsableElegido r = LeerResponsableElegido(MCBXResponsableDeCuenta, responsables_);
    if (r.filtro == FiltroResponsable::SinAsignar) {
        uenResp = codResp = 0;
    } else if (r.filtro == FiltroResponsable::Vendedor) {
        uenResp = r.uen;
        codResp = r.codigo;
    }
    a.entero(uenResp).entero(codResp);
    return l;
}

void MFRMListadosEntreFecha::SCMDAceptar_Click() {
    const std::optional<db::DateTime> desde = FechaListado(FPDTFechadesde),
                                      hasta = FechaListado(FPDTFechahasta);
    // Must come before the comparison below, which reads both optionals.
    if (!desde || !hasta) {
        host().msgBox("Verifique las fechas seleccionadas", ui::msg::Exclamation, "Atención");
        FPDTFechadesde.setFocus();
        return;
    }
    // Equal dates pass, as a listing of one day.
    if (*hasta < *desde) {
        forms::RechazarRangoInvertido(*this, "Verifique las fechas seleccionadas", "Fechas", FPDTFechadesde,
                                      true);
        return;
    }
    try {
        reports::Reportes& r = Salida.reportes(s_);
        reports::ColeccionCampos& p = r.GLO_ParametrosReporte;
        reports::VaciarColeccion(p);
        // Listing 4 gets no report parameters, as it shows neither currency nor UENs, classifier
        // or responsible.
        if (Listado != 4) {
            reports::AgregarParametroReporte(p, 1, "1", db::Value(TextoElegido(MCBXMoneda)));
            // The same order of tests as for `tipoUen` in ArmarListado, so the printed scope names
            // the option that was really sent.
            const ui::OptionButton& uenes = MOPTPropias.value()      ? MOPTPropias
                                            : MOPTVtadirecta.value() ? MOPTVtadirecta
                                                                     : MOPTTodas;
            AgregarAlcanceListado(
                p, AlcanceListado(
                       {{"Emisión", FechasImpresas(FPDTFechadesde, FPDTFechahasta)},
                        {"U.E.N.", uenes.caption()},
                        {"Resp.de Cuentas",
                         MCBXResponsableDeCuenta.visible() ? TextoElegido(MCBXResponsableDeCuenta) : ""},
                        {"Clasificador", TextoElegido(MCBXClasificador)}}));
        }
        const ListadoEntreFechas l = ArmarListado();
        ImprimirListadoVistaPrevia(r, l.archivo, l.procedimiento, l.argumentos.valores, caption());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounts
