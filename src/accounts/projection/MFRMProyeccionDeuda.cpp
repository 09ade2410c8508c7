/*
 * Shows the debt per account by due period, with the pending orders when asked, in a grid that is
 * filled when it gets the focus. The four dates are computed from the reference date and can be
 * changed by hand. Entering the grid checks accounts and dates, renews the pending lines if their
 * kind changed, reads the projection and writes rows and totals. Double-clicking a heading changes
 * the order and takes the same path. The pending lines are kept in the database under the
 * workstation's name, so they are deleted on unload.
 */
#include "accounts/projection/MFRMProyeccionDeuda.h"

#include "accounts/analyses/EncabezadoListado.h"
#include "accounts/analyses/Periodos.h"
#include "forms/Aperturas.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

namespace accounts {
namespace {

// Grid columns, counted from 1. Their order must match the titles and the select list of
// ConsultaGrillaProyeccion, where ColTotalPendiente has no counterpart. ColPeriodo4 is 3 + 3 = 6,
// so the names after it run on from 7 and ColUenCuenta is 13; the account's code and name follow
// in 14 and 15.
enum Columna {
    ColTextoCuenta = 1,
    ColVencido,
    ColPeriodo1,
    ColPeriodo4 = ColPeriodo1 + 3,
    ColPosterior,
    ColDiferido,
    ColTotal,
    ColPendiente,
    ColTotalPendiente,
    ColVendedor,
    ColUenCuenta
};
const std::vector<std::string> kTitulos = {"Cuenta",
                                           "Vencido",
                                           "+1per",
                                           "+2per",
                                           "+3per",
                                           "+4per",
                                           "Posterior",
                                           "Total Diferido",
                                           "Saldo Total",
                                           "Pendiente",
                                           "Total CtaCte + Pendiente",
                                           "Vendedor",
                                           "Uen",
                                           "Cuenta",
                                           "Nombre"};
constexpr const char* kAdvertenciaPrecio =
    "ATENCION: Existen pedidos pendientes que no tienen el precio definido.";

}  // namespace

MFRMProyeccionDeuda::MFRMProyeccionDeuda(data::Session& s)
    : FormularioSaldos(s, "MFRMProyeccionDeuda", "Vencido") {
    setCaption("Proyección de Deudas");
    MLBLFechas.setCaption("Períodos :");
    SCMDActualizarafechaproceso.setCaption("Fijar como fecha más reciente, la fecha de proceso actual");
    FilaDeFechas(
        {&MLBLFechas, &FPDTFecha01, &FPDTFecha02, &FPDTFecha03, &FPDTFecha04, &SCMDActualizarafechaproceso});
    SFRMPendientes.setCaption("Muestra Pendientes Facturar");
    MOPTPendientesNo.setCaption("No");
    MOPTPendientesSoloVentas.setCaption("Solo Ventas");
    MOPTPendientesSoloCompras.setCaption("Solo Compras");
    MOPTPendientesNo.setValue(true);
    putInRow({&SFRMPendientes});
    DefinirGrilla(kTitulos, {6, 8.75, 8.75, 8.75, 8.75, 8.75, 7, 11, 9, 7.5, 19, 7}, ColVencido,
                  ColTotalPendiente);
    putInRow({&MLBLAdvertencia});
    putInRow({&MLBLOrdenar, &SCMDCuentaCorriente, &SCMDCopiaralportapapeles, &SCMDImprimir, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    // The lambda copies the pointer d, since the loop variable is gone by the time the event
    // fires. The first date has its own check because it must also be later than the reference
    // date.
    for (ui::DateBox* d : {&FPDTFecha02, &FPDTFecha03, &FPDTFecha04})
        d->onValidate = [this, d](bool& cancel) { cancel = !FechaValida(*d); };
    FPDTFecha01.onValidate = [this](bool& cancel) { FPDTFecha01_Validate(cancel); };
    FPDTFecha01.onLostFocus = [this] { CalcularFechas(&FPDTFecha01); };
    FPDTFecha02.onLostFocus = [this] { CalcularFechas(&FPDTFecha02); };
    FPDTFecha03.onLostFocus = [this] { CalcularFechas(&FPDTFecha03); };
    MCBXIntervalo.onLostFocus = [this] { CalcularFechas(nullptr); };
    MCBXIntervalo.onClick = [this] { FPDTFecha01.setFocus(); };
    MCBXMoneda.onClick = [this] { FPDTFecha01.setFocus(); };
    SCMDActualizarafechadecierre.onClick = [this] { FijarFechaReferencia(FechaCierre()); };
    SCMDActualizarafechaproceso.onClick = [this] { FijarFechaReferencia(FechaProceso()); };
    // Getting the focus is what runs the query, and losing it brings the date boxes back.
    FSPRCuentas.onGotFocus = [this] { FSPRCuentas_GotFocus(); };
    FSPRCuentas.onLostFocus = [this] { MostrarFechas(true); };
    FSPRCuentas.onCellDblClick = [this](int columna, int fila) { FSPRCuentas_DblClick(columna, fila); };
    SCMDCuentaCorriente.onClick = [this] { AbrirCuentaCorriente(ColUenCuenta, referencia_); };
    SCMDCopiaralportapapeles.onClick = [this] { CopiarAlPortapapeles(ColVendedor); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
}

void MFRMProyeccionDeuda::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    PrepararFiltros();
    pendientesGenerados_.clear();
    // The four periods start one interval apart from the session date, so that the grid can be
    // entered at once.
    FijarFechaReferencia(FechaProceso());
    FPLIUen.setFocus();
}

// Gives the five dates without their time, or nothing when one box cannot be read or is not valid.
// The order among them is not checked here; FSPRCuentas_GotFocus does that before it uses them.
std::optional<FechasProyeccion> MFRMProyeccionDeuda::Fechas() const {
    FechasProyeccion f{referencia_, {}, {}, {}, {}};
    db::DateTime* destino[] = {&f.fecha01, &f.fecha02, &f.fecha03, &f.fecha04};
    const ui::DateBox* cajas[] = {&FPDTFecha01, &FPDTFecha02, &FPDTFecha03, &FPDTFecha04};
    for (int i = 0; i < 4; ++i) {
        auto d = db::DateTime::parse(cajas[i]->text());
        if (!d || !cajas[i]->isValidDate()) return std::nullopt;
        *destino[i] = d->dateOnly();
    }
    return f;
}

// The dates after the one left (all four from the reference date after the interval), each a whole
// number of periods from it.
void MFRMProyeccionDeuda::CalcularFechas(ui::DateBox* desde) {
    ui::DateBox* cajas[] = {&FPDTFecha01, &FPDTFecha02, &FPDTFecha03, &FPDTFecha04};
    int inicio = -1;
    db::DateTime base = referencia_;
    if (desde) {
        for (int i = 0; i < 4; ++i)
            if (cajas[i] == desde) inicio = i;
        auto d = db::DateTime::parse(desde->text());
        if (!d || !desde->isValidDate()) return;
        base = d->dateOnly();
    }
    const Intervalo& intervalo = IntervaloElegido(MCBXIntervalo);
    // Each date is counted from the base, not from the box before it. After date 2, inicio is 1,
    // so date 3 gets one interval and date 4 two; from the reference date, inicio is -1 and the
    // four boxes get one to four.
    for (int i = inicio + 1; i < 4; ++i)
        cajas[i]->setText(SumarIntervalo(base, intervalo, i - inicio).ddmmyyyy());
}

void MFRMProyeccionDeuda::FPDTFecha01_Validate(bool& cancel) {
    const auto d = FechaValida(FPDTFecha01);
    if (!d) {
        cancel = true;
        return;
    }
    // Strictly later, so an equal date is refused: the first period runs from the reference date
    // up to this one and would be empty.
    if (!(referencia_ < *d)) {
        Avisar("La fecha debe ser posterior al " + referencia_.ddmmyyyy());
        cancel = true;
    }
}

// Without a date the old reference stays, but the heading and the four dates are still renewed,
// which replaces dates typed by hand. The reference has to be set before CalcularFechas, which
// counts from it.
void MFRMProyeccionDeuda::FijarFechaReferencia(const std::optional<db::DateTime>& fecha) {
    if (fecha) referencia_ = fecha->dateOnly();
    FSPRCuentas.setColumnHeader(ColVencido, referencia_.ddmmyyyy());
    CalcularFechas(nullptr);
    FPDTFecha01.setFocus();
}

void MFRMProyeccionDeuda::MostrarFechas(bool visibles) {
    for (ui::DateBox* d : {&FPDTFecha01, &FPDTFecha02, &FPDTFecha03, &FPDTFecha04}) d->setVisible(visibles);
}

// Builds the whole list; the heading double-click also calls it directly. When a check fails it
// returns before it touches the grid, so the list already there stays.
void MFRMProyeccionDeuda::FSPRCuentas_GotFocus() {
    if (!VerificarRangoCuentas()) return;
    const auto f = Fechas();
    if (!f || !(f->fecha01 < f->fecha02 && f->fecha02 < f->fecha03 && f->fecha03 < f->fecha04)) {
        Avisar("Las fechas deben ser ascendentes");
        FPDTFecha01.setFocus();
        return;
    }
    ui::Grid& g = FSPRCuentas;
    g.setColumnHeader(ColVencido, referencia_.ddmmyyyy());
    const db::DateTime* fechas[] = {&f->fecha01, &f->fecha02, &f->fecha03, &f->fecha04};
    for (int i = 0; i < 4; ++i) g.setColumnHeader(ColPeriodo1 + i, fechas[i]->ddmmyyyy());
    MostrarFechas(false);
    // GenerarPendientes sets the warning but never clears it, so the one of the last list has to
    // go here.
    advertencia_.clear();
    MLBLAdvertencia.setCaption("");
    // Emptied before the pending lines are renewed, so that a failure there leaves an empty grid
    // and not the amounts of the last list.
    g.clear(ui::Block::all());
    g.setMaxRows(0);
    // Lines that could not be replaced would price the other kind's orders: no list then.
    if (!forms::ConManejoError(host(), false, [this] {
            GenerarPendientes();
            return true;
        }))
        return;
    HabilitarBotones(false);
    db::RecordSet filas;
    ArmarConsultaProyeccion(filas);
    LlenarGrilla(filas);
    HabilitarBotones(true);
}

// The pending lines are generated again only when the kind asked for changed.
void MFRMProyeccionDeuda::GenerarPendientes() {
    // With no pending asked this is empty and the block below is skipped, so the stored lines and
    // their kind stay: going from sales to none and back to sales does not generate them again,
    // while going to purchases does.
    const std::string tipo = MOPTPendientesSoloVentas.value()    ? "V"
                             : MOPTPendientesSoloCompras.value() ? "C"
                                                                 : "";
    if (!tipo.empty() && tipo != pendientesGenerados_) {
        // Taken as generated only once the old lines are gone, so that a failed delete tries again.
        pendientesGenerados_.clear();
        BorrarPendientes();
        pendientesGenerados_ = tipo;
        s_.GLO_Respuesta = db::Value(false);
        std::string fechaInicio;
        try {
            fechaInicio = os::Trim(treasury::ParametroIE(s_, "PAR_FECHAINICIO_RESTO").toText());
        } catch (const std::exception&) {
            // No start date of the current accounts: the generator takes its own.
        }
        // The generator is opened by name and gets its filters as named properties. The ranges are
        // fixed and do not follow the form's filters; the grid's query joins the lines to the
        // accounts it lists, so a change of those filters needs no new run. An empty start date
        // passes through substr as an empty text and does not throw.
        forms::Apertura a{s_, "MFRMGeneraPendientes"};
        a.llamador = this;
        a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                         {"periodo", db::Value(kPeriodoProyeccion)},
                         {"RFC", db::Value("Facturar")},
                         {"compraventa", db::Value(tipo == "V" ? "Venta" : "Compra")},
                         {"Comercializacion", db::Value("Todas")},
                         {"RubroDesde", db::Value(" ")},
                         {"ArticuloDesde", db::Value(std::int32_t{1})},
                         {"RubroHasta", db::Value("zz")},
                         {"ArticuloHasta", db::Value(std::int32_t{999999})},
                         {"Uendesde", db::Value(std::int16_t{1})},
                         {"Cuentadesde", db::Value(std::int32_t{1})},
                         {"Uenhasta", db::Value(std::int16_t{99})},
                         {"Cuentahasta", db::Value(std::int32_t{999999})},
                         {"FechaFacturacionDesde", db::Value(fechaInicio.substr(0, 8))},
                         {"FechaFacturacionHasta", db::Value("21001231")},
                         {"UenVendedorDesde", db::Value(std::int16_t{0})},
                         {"CuentaVendedorDesde", db::Value(std::int32_t{0})},
                         {"UenVendedorHasta", db::Value(std::int16_t{99})},
                         {"CuentaVendedorHasta", db::Value(std::int32_t{9999})},
                         {"NombrePC", db::Value(s_.GLO_NombrePC)}};
        // Not built yet: the box says so, and without lines the pending column is 0.
        forms::AbrirFormularioOAvisar(a);
    }
    // Asked on each list, even when the lines were not generated again, because the caller has
    // just cleared the warning.
    db::RecordSet rs;
    const SentenciaSql sinPrecio = ConsultaPendientesSinPrecio(s_.GLO_NombrePC);
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sinPrecio.sql, sinPrecio.parametros);
    if (!rs.eof() && rs[0].toInt32Or(0) > 0) {
        advertencia_ = kAdvertenciaPrecio;
        MLBLAdvertencia.setCaption(advertencia_);
    }
}

void MFRMProyeccionDeuda::ArmarConsultaProyeccion(db::RecordSet& filas) {
    const auto f = Fechas();
    if (!f) return;
    const FiltroCuentasSaldos filtro = Filtros();
    ValorPendientes p;
    p.incluir = !MOPTPendientesNo.value();
    p.nombrePC = s_.GLO_NombrePC;
    p.monedaLocal = filtro.monedaLocal;
    // Currencies and rate are read only when pending lines are to be valued, since the query
    // without them does not use them. The rate is that of the process date, not of the reference
    // date.
    if (p.incluir) {
        const business::ContextoMonedas monedas = treasury::ContextoMonedasSesion(s_);
        p.monedaPesos = monedas.monedaPesos;
        p.monedaDolares = monedas.monedaDolares;
        p.cotizacionDolar =
            treasury::ObtenerCotizacionMoneda(s_, monedas.monedaDolares, FechaProceso().yyyymmdd(), "");
    }
    LeerTablaTemporal(TablaProyeccion(filtro, *f),
                      ConsultaGrillaProyeccion(p, Signo(), MCHKNomostrarconsaldocero.value(), orden_), filas);
}

void MFRMProyeccionDeuda::LlenarGrilla(db::RecordSet& filas) {
    ui::Grid& g = FSPRCuentas;
    // One total for each column from ColVencido to ColPendiente, nine in all, at the column's
    // number minus ColVencido: the overdue is at 0, the pending at 8.
    std::array<db::Currency, ColPendiente - ColVencido + 1> totales{};
    g.setReDraw(false);
    filasDatos_ = filas.recordCount();
    // With three accounts there are five rows and the totals go in row 5; with none there are two,
    // and the totals are zeros.
    g.setMaxRows(filasDatos_ + 2);
    int fila = 1;
    for (filas.moveFirst(); !filas.eof(); filas.moveNext(), ++fila) {
        // The query's columns are the grid's but for column 11, computed here.
        for (int c = 1; c <= g.maxCols(); ++c) {
            if (c == ColTotalPendiente) continue;
            // Fields count from 0 and columns from 1, so column 10 reads field 9. Past the
            // computed column the shift is two: column 12 reads field 10, VENDEDOR.
            const db::Value& v = filas[c < ColTotalPendiente ? c - 1 : c - 2];
            if (c >= ColVencido && c <= ColPendiente) {
                const db::Currency importe = v.toCurrencyOr(db::Currency{});
                g.setValue(fila, c, importe.toString());
                // Counted as the cell shows it: to the cent, half away from zero, as the grid and the
                // query's ROUND round it, so that the totals add up the amounts on the screen.
                auto& t = totales[static_cast<std::size_t>(c - ColVencido)];
                t = t + db::roundHalfAwayFromZero(importe, 2);
            } else {
                g.setValue(fila, c, os::Trim(v.toText()));
            }
        }
        // Both amounts are rounded before they are added, so the sum agrees with the two cells it
        // comes from: 10.004 and 5.004 show as 10.00 and 5.00 and give 15.00, where the raw sum
        // 15.008 would show 15.01.
        const db::Currency total = db::roundHalfAwayFromZero(filas[ColTotal - 1].toCurrencyOr({}), 2) +
                                   db::roundHalfAwayFromZero(filas[ColPendiente - 1].toCurrencyOr({}), 2);
        g.setValue(fila, ColTotalPendiente, total.toString());
    }
    // An empty row, then the totals.
    const int filaTotales = filasDatos_ + 2;
    g.setText(filaTotales, ColTextoCuenta, "T O T A L E S");
    for (int c = ColVencido; c <= ColPendiente; ++c)
        g.setValue(filaTotales, c, totales[static_cast<std::size_t>(c - ColVencido)].toString());
    g.setValue(filaTotales, ColTotalPendiente,
               (totales[ColTotal - ColVencido] + totales[ColPendiente - ColVencido]).toString());
    g.setBold(ui::Block::rows(filaTotales, filaTotales), true);
    g.setReDraw(true);
    if (filasDatos_ > 0) g.setActiveCell(1, 1);
}

// Column 1 toggles code and name; 2 the overdue, 3 to 6 the periods, 7 later, 8 deferred, 9 total,
// 10 pending; any heading runs the query again.
void MFRMProyeccionDeuda::FSPRCuentas_DblClick(int columna, int fila) {
    if (fila != 0) return;
    // From any other order the first double-click goes to the code and the second to the name.
    if (columna == ColTextoCuenta)
        orden_ = orden_ == "C" ? "A" : "C";
    else if (columna == ColVencido)
        orden_ = "0";
    else if (columna >= ColPeriodo1 && columna <= ColPeriodo4)
        orden_ = std::to_string(columna - ColPeriodo1 + 1);
    else if (columna == ColPosterior)
        orden_ = "P";
    else if (columna == ColDiferido)
        orden_ = "D";
    else if (columna == ColTotal)
        orden_ = "T";
    else if (columna == ColPendiente)
        orden_ = "N";
    // Columns from ColTotalPendiente on have no key of their own: the order stays and the list is
    // only built again.
    FSPRCuentas_GotFocus();
}

void MFRMProyeccionDeuda::SCMDImprimir_Click() {
    ui::Grid& g = FSPRCuentas;
    const DatosListado datos =
        forms::ConManejoError(host(), DatosListado{}, [this] { return LeerDatosListado(s_); });
    g.setPrintHeader(EncabezadoEmpresa(datos, FechaProceso().ddmmyyyy()) + "/n" +
                     CodigoFuente("Times New Roman", 14, true) + "/c PROYECCION DE DEUDAS /n/n/n" +
                     CodigoFuente("Arial", 8));
    g.setPrintFooter(CodigoFuente("Arial", 10, false, true) + advertencia_ + "/rPágina /p");
    g.setBold(ui::Block::rows(0, 0), true);
    g.setMaxRows(g.maxRows() + 1);
    g.print();
    // Printing uses up the list: the grid is emptied, the bold of headings and totals is taken off
    // and the focus goes back to the filters. Entering the grid builds the list again.
    g.clear(ui::Block::all());
    g.setBold(ui::Block::all(), false);
    g.setMaxRows(0);
    FPLIUen.setFocus();
}

// Deletes only this workstation's lines of the projection's period. It handles no errors itself:
// both callers run inside ConManejoError, and a failure under GenerarPendientes has to get that
// far to stop the list.
void MFRMProyeccionDeuda::BorrarPendientes() {
    const SentenciaSql borrar = BorrarPendientesProyeccion(s_.GLO_NombrePC);
    s_.GLO_SQLADO.ExecCmdSql(s_.GLO_ConexionADO, borrar.sql, borrar.parametros);
}

// A failed delete does not hold the form open, since the result is ignored and the cancel flag of
// the event is not passed on.
void MFRMProyeccionDeuda::Form_Unload() {
    forms::ConManejoError(host(), false, [this] {
        BorrarPendientes();
        return true;
    });
}

}  // namespace accounts
