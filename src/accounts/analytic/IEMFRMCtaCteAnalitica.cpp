/*
 * Lists one account's instalments in a paged grid, with totals and balance boxes kept in step with
 * the header filters. A reload starts at Recargar and runs Totales, which sums the account in one
 * pass, fills the grid and then writes the boxes. Filtro turns the controls into the filter that
 * both the sums and the rows use, so the two agree as long as no control changes in between. The
 * row count travels from Totales to AbrirResultado through cantidadGrilla_, which is set only
 * around the fill. AlActivar applies an opener's presets, so the FI_ values must be assigned
 * before activation.
 */
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"

#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "treasury/library/CuotasCtaCte.h"

namespace accounts {

// Headings and widths pair up by position, in the column order that LlenarCelda fills. Two widths
// are 0, the cancelled mark and the balance; with the mark hidden, the balance alone takes the
// remaining space.
IEMFRMCtaCteAnalitica::IEMFRMCtaCteAnalitica(data::Session& s)
    : GrillaCtaCte(s, "IEMFRMCtaCteAnalitica", "SAR_SPRCTACTE", kFilasPagina, Columnas) {
    setCaption("Consulta de Cuenta Corriente Analítica");
    SchkNoCancelados.setCaption("Movimientos No Cancelados");
    SchkPorFechaVencimiento.setCaption("Por Fecha Vencimiento");
    SchkDetalleImputaciones.setCaption("Detalle de Imputaciones");
    putInRow({&SchkNoCancelados, &SchkPorFechaVencimiento, &SchkDetalleImputaciones});
    // The balance takes what the others leave.
    DefinirColumnas({"Fecha", "Vencimiento", "Agr.", "Tipo", "Comprobante", "Cta", "D/C", "Mo", "Debe",
                     "Haber", "", "Saldo"},
                    {10, 10, 4, 7, 20, 3, 3, 3, 10, 10, 0, 0}, {ColFecha, ColVencimiento},
                    {ColDebe, ColHaber, ColSaldo});
    // The cancelled mark has no heading: it stays out of sight.
    Ssprtabla.setColHidden(ColCancelada, true);
    // Room for the twelve headings.
    FtxtNombreCuenta.setWidthChars(40);
    MLBLDebe.setCaption("Debe");
    MLBLHaber.setCaption("Haber");
    MLBLSaldo.setCaption("Saldo");
    MLBLSaldoAnterior.setCaption("Saldo Anterior:");
    MLBLSaldoGlobal.setCaption("Saldo Global en Pesos");
    CajasSaldo({&FdblDebe, &FdblHaber, &FdblSaldo, &FdblSaldoAnterior, &FdblSaldoGlobal});
    putInRow({&MLBLDebe, &FdblDebe, &MLBLHaber, &FdblHaber, &MLBLSaldo, &FdblSaldo});
    putInRow({&MLBLSaldoAnterior, &FdblSaldoAnterior, &MLBLSaldoGlobal, &FdblSaldoGlobal, &Pgbdeuda});
    Pgbdeuda.setVisible(false);
    SCMDConsultar.setCaption("&Consultar");
    ScmdDetallePagos.setCaption("&Detalle Pagos Aplicados");
    ScmdListar.setCaption("Listar");
    putInRow({&SCMDConsultar, &ScmdDetallePagos, &ScmdListar, &ScmdSalir});
    SCMDConsultar.onClick = [this] { SCMDConsultar_Click(); };
    ScmdDetallePagos.onClick = [this] { ScmdDetallePagos_Click(); };
    ScmdListar.onClick = [this] { ScmdListar_Click(); };
}

// The shared account properties are tried first, then the four of this form. An empty value is
// stored as 0, which AlActivar takes as "no preset" for the two check boxes but as the SOPTPesos
// choice for FI_EnMoneda. An unknown name changes nothing and gives false.
bool IEMFRMCtaCteAnalitica::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (AsignarPropiedadCuenta(nombre, valor)) return true;
    if (nombre == "FI_NoCancelados")
        FI_NoCancelados = valor.isEmpty() ? 0 : valor.toInt32();
    else if (nombre == "FI_PorFechaVencimiento")
        FI_PorFechaVencimiento = valor.isEmpty() ? 0 : valor.toInt32();
    else if (nombre == "FI_EnMoneda")
        FI_EnMoneda = valor.isEmpty() ? 0 : valor.toInt32();
    else if (nombre == "FI_Cambio")
        FI_Cambio = valor.isEmpty() ? db::Currency{} : valor.toCurrency();
    else
        return false;
    return true;
}

reports::Reportes& IEMFRMCtaCteAnalitica::reportes() {
    return reportesPropios_.obtener(s_, Reportes);
}

// ---- presets

void IEMFRMCtaCteAnalitica::AlActivar() {
    // A query: Escape from any of its boxes closes it, after a load and after a document opened from
    // it as well, instead of stepping back through its filters.
    forms::CerrarConEscape(ScmdSalir);
    // The presets below belong to Action 4 alone; with any other value the header stays as the
    // template left it.
    if (Action != 4) return;
    FijarCuentaRecibida();
    McboAgrupacion.setEnabled(true);
    CargarAgrupaciones();
    // An empty list has no entry 0 to select.
    if (McboAgrupacion.listCount() > 0) McboAgrupacion.setListIndex(0);
    auto preset = [](ui::CheckBox& c, bool valor, bool libre) {
        c.setValue(valor);
        c.setEnabled(libre);
    };
    // 1 ticks the box and locks it, 2 clears it and locks it, and anything else ticks it but
    // leaves the user free to change it.
    switch (FI_NoCancelados) {
        case 1:
            preset(SchkNoCancelados, true, false);
            break;
        case 2:
            preset(SchkNoCancelados, false, false);
            break;
        default:
            preset(SchkNoCancelados, true, true);
            break;
    }
    // Same coding as above, except that without a preset the box starts cleared.
    switch (FI_PorFechaVencimiento) {
        case 1:
            preset(SchkPorFechaVencimiento, true, false);
            break;
        case 2:
            preset(SchkPorFechaVencimiento, false, false);
            break;
        default:
            preset(SchkPorFechaVencimiento, false, true);
            break;
    }
    // An unrecognised code keeps this initial choice and leaves all three options open. If the
    // peso and dollar codes were 1 and 2, then 0 would lock SOPTPesos, 1 SOPTSoloPesos and 2
    // SOPTDolares, while 7 would select SOPTPesos with nothing locked.
    ui::OptionButton* elegida = &SOPTPesos;
    bool fija = true;
    if (FI_EnMoneda == 0)
        elegida = &SOPTPesos;
    else if (FI_EnMoneda == MonedaPesos())
        elegida = &SOPTSoloPesos;
    else if (FI_EnMoneda == MonedaDolares())
        elegida = &SOPTDolares;
    else
        fija = false;
    elegida->setValue(true);
    for (ui::OptionButton* o : {&SOPTPesos, &SOPTSoloPesos, &SOPTDolares})
        o->setEnabled(!fija || o == elegida);
    FdblCambio.setValue("1");
    FdblCambio.setEnabled(false);
    ScmdCambios.setEnabled(false);
    const bool pesos = elegida == &SOPTPesos;
    // The original rate goes only with SOPTPesos: ticked and free there, cleared and disabled for
    // the other two.
    SchkCambioOriginal.setEnabled(pesos);
    SchkCambioOriginal.setValue(pesos);
    if (!FI_FechaDesde.empty()) {
        // The call works on a copy, so FI_FechaDesde keeps the opener's text.
        std::string v = FI_FechaDesde;
        forms::CMAsignaControl(*this, FmskFechaDesde, false, "AAAAMMDD", v);
        FmskFechaDesde.setEnabled(false);
    }
    // Nothing is listed yet; Totales turns these on once a load has brought rows.
    for (ui::Button* b : {&SCMDConsultar, &ScmdListar, &ScmdDetallePagos}) b->setEnabled(false);
}

// ---- the query and its cells

FiltroCtaCte IEMFRMCtaCteAnalitica::Filtro(bool todos) {
    FiltroCtaCte f;
    f.tipoEntidad = 1;
    // Blank text converts to 0 here and in the account below.
    f.uen = static_cast<std::int16_t>(std::atoi(FintUenCuenta.text().c_str()));
    f.cuenta = static_cast<std::int32_t>(std::atol(FintCodigoCuenta.text().c_str()));
    f.noCancelados = SchkNoCancelados.value();
    f.porVencimiento = SchkPorFechaVencimiento.value();
    f.monedaPesos = MonedaPesos();
    f.monedaDolares = MonedaDolares();
    if (todos) return f;
    f.agrupacion = AgrupacionElegida();
    f.fechaDesde = FechaDesde();
    f.modo = Modo();
    return f;
}

db::RecordSet IEMFRMCtaCteAnalitica::AbrirConsulta() {
    return AbrirConsultaCtaCte(s_, Filtro(false));
}

std::unique_ptr<forms::ResultadoGrilla> IEMFRMCtaCteAnalitica::AbrirResultado() {
    // A fill that did not come through Totales has no count to page by, so it reads the whole
    // query into memory.
    if (!cantidadGrilla_) return GrillaCtaCte::AbrirResultado();
    return AbrirPaginasCtaCte(s_, Filtro(false), *cantidadGrilla_);
}

std::string IEMFRMCtaCteAnalitica::TextoComprobante(const db::RecordSet& rs) const {
    return TextoComprobanteCuota(s_, rs);
}

void IEMFRMCtaCteAnalitica::LlenarCelda(int fila, int columna, const db::RecordSet& rs) {
    switch (columna) {
        case ColFecha:
            EscribirCelda(fila, columna, FechaCampo(rs["DEU_FECHACBANTE"]), true, "AAAAMMDD");
            break;
        case ColVencimiento:
            EscribirCelda(fila, columna, FechaCampo(rs["DEU_FECHADEUDA"]), true, "AAAAMMDD");
            break;
        case ColAgrupacion:
            EscribirCelda(fila, columna, TextoCampo(rs["DEU_AGRUPACION"]));
            break;
        case ColTipo: {
            std::string t = TextoCampo(rs["DEU_TIPOCONCTACTE"]);
            // Type 1 with concept 3 shows "1-3"; a null concept leaves just "1", with no dash.
            if (!rs["DEU_CONCEPTOCTACTE"].isNull()) t += "-" + rs["DEU_CONCEPTOCTACTE"].toText();
            EscribirCelda(fila, columna, t);
            break;
        }
        case ColComprobante:
            EscribirCelda(fila, columna, TextoComprobante(rs));
            break;
        case ColCuota:
            EscribirCelda(fila, columna, TextoCampo(rs["DEU_CUOTA"]));
            break;
        case ColAfectacion:
            EscribirCelda(fila, columna, TextoCampo(rs["DEU_AFECTACION"]));
            break;
        case ColMoneda:
            // A null currency is shown as the peso code rather than as a blank cell.
            EscribirCelda(
                fila, columna,
                rs["DEU_MONEDA"].isNull() ? std::to_string(MonedaPesos()) : rs["DEU_MONEDA"].toText());
            break;
        case ColDebe: {
            // The options are read again for each row, so a page filled while scrolling follows
            // the currency choice and rate in the header at that moment.
            const OpcionesMoneda o = Opciones();
            EscribirImportes(fila, ColDebe, CalcularImportesCuota(LeerCuota(rs, o.monedaPesos), o));
            break;
        }
        default:
            break;  // columns 10 to 12 come with column 9
    }
}

// ---- the totals pass and the reload

void IEMFRMCtaCteAnalitica::Recargar() {
    // Both balance queries in Totales run before anything is painted, so if one of them fails the
    // message appears over the previous grid and boxes.
    try {
        Totales();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void IEMFRMCtaCteAnalitica::Totales() {
    const FiltroCtaCte filtro = Filtro(false);
    // One statement over every instalment of the account: the totals, the balance before the date and
    // how many rows the grid lists, which it then reads a page at a time.
    const TotalesCtaCte t = SumarTotalesCtaCte(s_, filtro, Opciones());
    const db::Currency debe = t.debe, haber = t.haber, saldo = t.saldo, anterior = t.anterior;
    saldoAnterior_ = anterior;
    // Must be set before the fill below, because AbrirResultado chooses paging by its presence.
    cantidadGrilla_ = t.cantidad;
    // The separate balance query runs only when the totals carry no account balance. It takes just
    // the account, so grouping and from-date do not narrow it.
    saldoGlobal_ =
        t.saldoCuenta ? *t.saldoCuenta : treasury::ObtenerSaldoCtaCte(s_, 1, filtro.uen, filtro.cuenta);
    PintarSaldo(FdblSaldoAnterior, anterior);
    Ssprtabla_LlenarSpread(true);
    // The count holds only for the filter just summed; kept longer, it could page a later fill
    // with the wrong number of rows.
    cantidadGrilla_.reset();
    // Ties go to the even digit: 10.125 shows as 10.12 and 10.135 as 10.14.
    FdblDebe.setValue(db::roundHalfEven(debe, 2).toFixed());
    FdblHaber.setValue(db::roundHalfEven(haber, 2).toFixed());
    PintarSaldo(FdblSaldo, saldo);
    PintarSaldo(FdblSaldoGlobal, saldoGlobal_);
    if (Action != 4) return;
    // Read after the fill, so it reflects the rows of this load and not of the previous one.
    const bool hay = CantidadRegistros() > 0;
    for (ui::Button* b : {&ScmdListar, &SCMDConsultar, &ScmdDetallePagos}) b->setEnabled(hay);
    // With no rows the three buttons are disabled, so the focus moves to the exit button.
    if (!hay) ScmdSalir.setFocus();
}

// Gives nullptr when the grid has no current row, so callers must test it before reading a column.
const db::RecordSet* IEMFRMCtaCteAnalitica::FilaActual() const {
    return FilaDetalle();
}

}  // namespace accounts
