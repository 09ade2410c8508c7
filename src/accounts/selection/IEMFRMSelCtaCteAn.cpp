/*
 * Offers the uncancelled instalments of one account for picking and shows their totals. AlActivar
 * turns the opener's values into presets. Recargar then reads the account without grouping or
 * from-date, because the totals need the earlier rows too, and CargarGrilla fills the grid through
 * AbrirConsulta and LlenarCelda. When the grid's filters exclude nothing, the rows and amounts of
 * the first read pass on in mismasFilas_ and importes_, which sparing a second query and
 * calculation makes worthwhile. opciones_ must be set before either pass, since both figure
 * amounts with it.
 */
#include "accounts/selection/IEMFRMSelCtaCteAn.h"

#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "treasury/library/CuotasCtaCte.h"

namespace accounts {

IEMFRMSelCtaCteAn::IEMFRMSelCtaCteAn(data::Session& s)
    : SeleccionCtaCte(s, "IEMFRMSelCtaCteAn", "SAR_SPRCTACTE", kFilasPagina, Columnas, ColSaldo, ColNumero) {
    setCaption("Selección de Cuenta Corriente");
    // The column without a width takes what the others leave.
    DefinirColumnas({" ", "Fecha", "Vencimiento", "Agr.", "Tipo", "Comprobante", "Cta", "D/C", "Mo", "Debe",
                     "Haber", "Saldo", "Comprob."},
                    {4, 9, 10, 4, 5, 0, 4, 4, 4, 8, 8, 8, 8}, {ColFecha, ColVencimiento},
                    {ColDebe, ColHaber, ColSaldo});
    MLBLSaldoAnterior.setCaption("Saldo Anterior");
    MLBLDebe.setCaption("Debe");
    MLBLHaber.setCaption("Haber");
    MLBLSaldo.setCaption("Saldo");
    MLBLSaldoGlobal.setCaption("Saldo Global");
    CajasSaldo({&FdblSaldoAnterior, &FdblDebe, &FdblHaber, &FdblSaldo, &FdblSaldoGlobal});
    putInRow(
        {&MLBLTotal, &FdblTotal, &MLBLSaldoAnterior, &FdblSaldoAnterior, &MLBLSaldoGlobal, &FdblSaldoGlobal});
    putInRow({&MLBLDebe, &FdblDebe, &MLBLHaber, &FdblHaber, &MLBLSaldo, &FdblSaldo});
    putInRow({&ScmdSeleccionar, &ScmdMarcarTodos, &ScmdDesmarcarTodos, &ScmdSalir});
    // Every filter makes the next focus of the grid read it again.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FintUenCuenta, &FintCodigoCuenta, &McboAgrupacion, &FmskFechaDesde, &FdblCambio, &SOPTPesos,
             &SOPTSoloPesos, &SOPTDolares, &SchkCambioOriginal})
        RecargarTrasFiltro(c->onLostFocus);
    for (ui::Button* b : {&ScmdAyuCuenta, &ScmdCambios}) RecargarTrasFiltro(b->onClick);
    RecargarTrasFiltro(SchkCambioOriginal.onClick);
    // A new account starts the locator again.
    FintCodigoCuenta.onLostFocus = [this, antes = std::move(FintCodigoCuenta.onLostFocus)] {
        // The handler present before, which already includes the reload request added above, runs
        // first. Activa() is asked afterwards, so it answers for the account just typed.
        antes();
        if (Activa()) FintNumeroComprobante.setText("0");
    };
}

// The account properties shared with the base are tried first, and false tells the caller that no
// one took the name. An empty currency becomes 0 rather than the member's initial -1, and
// AlActivar tells them apart: 0 disables the three currency options.
bool IEMFRMSelCtaCteAn::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (AsignarPropiedadCuenta(nombre, valor)) return true;
    if (nombre == "FI_EnMoneda")
        FI_EnMoneda = valor.isEmpty() ? 0 : valor.toInt32();
    else if (nombre == "FI_Cambio")
        FI_Cambio = valor.isEmpty() ? db::Currency{} : valor.toCurrency();
    else if (nombre == "FI_AplicaMonedas")
        FI_AplicaMonedas = valor.isEmpty() ? 0 : valor.toInt32();
    else if (nombre == "FI_FechaContab")
        FI_FechaContab = TextoCampo(valor);
    else
        return false;
    return true;
}

// ---- presets

void IEMFRMSelCtaCteAn::AlActivar() {
    filseleccionada.clear();
    RecargarGrilla = true;
    ColumnaMarca();
    // Outside mode 5 just the old selection is dropped and a reload requested; none of the presets
    // below apply.
    if (Action != 5) return;
    // An opener without an account leaves the grid inactive until one is accepted.
    FijarCuentaRecibida();
    McboAgrupacion.setEnabled(true);
    CargarAgrupaciones();
    if (McboAgrupacion.listCount() > 0) {
        McboAgrupacion.setListIndex(0);
        std::string v = std::to_string(McboAgrupacion.itemData(0));
        forms::CMAsignaControl(*this, McboAgrupacion, false, "", v);
    }
    ui::OptionButton* elegida = &SOPTPesos;
    // A currency equal to one of the two codes fixes the frame: its option is chosen, all three
    // are disabled, and the original-rate check is off and disabled. With -1, when that is neither
    // code, SOPTPesos is chosen, the options stay open and the check starts on.
    const bool fija = FI_EnMoneda == MonedaPesos() || FI_EnMoneda == MonedaDolares();
    if (FI_EnMoneda == MonedaPesos())
        elegida = &SOPTSoloPesos;
    else if (FI_EnMoneda == MonedaDolares())
        elegida = &SOPTDolares;
    elegida->setValue(true);
    for (ui::OptionButton* o : {&SOPTPesos, &SOPTSoloPesos, &SOPTDolares})
        o->setEnabled(!fija && FI_EnMoneda != 0);
    FdblCambio.setValue("1");
    FdblCambio.setEnabled(false);
    ScmdCambios.setEnabled(false);
    SchkCambioOriginal.setEnabled(!fija);
    SchkCambioOriginal.setValue(!fija);
    // A from-date brought by the opener is binding, so its box is locked. Without one the box
    // stays as it was and the user may filter.
    if (!FI_FechaDesde.empty()) {
        std::string v = FI_FechaDesde;
        forms::CMAsignaControl(*this, FmskFechaDesde, false, "AAAAMMDD", v);
        FmskFechaDesde.setEnabled(false);
    }
    for (ui::Button* b : {&ScmdSeleccionar, &ScmdMarcarTodos, &ScmdDesmarcarTodos}) {
        b->setVisible(true);
        b->setEnabled(false);
    }
}

// ---- the query and its cells

FiltroCtaCte IEMFRMSelCtaCteAn::Filtro(bool todos) {
    FiltroCtaCte f;
    f.tipoEntidad = 1;
    // Empty or non-numeric text converts to 0, which Recargar takes as no account and does not
    // query.
    f.uen = static_cast<std::int16_t>(std::atoi(FintUenCuenta.text().c_str()));
    f.cuenta = static_cast<std::int32_t>(std::atol(FintCodigoCuenta.text().c_str()));
    f.noCancelados = true;
    f.monedaPesos = MonedaPesos();
    f.monedaDolares = MonedaDolares();
    f.modo = Modo();
    // The calling voucher's currency rule.
    if (FI_AplicaMonedas == 1 && FI_EnMoneda > 0) {
        // Rule 1 admits just the voucher's own currency. Without a positive currency it falls
        // through and the list stays empty, as it does for rules other than 1 and 2.
        f.monedas = {static_cast<std::int16_t>(FI_EnMoneda)};
    } else if (FI_AplicaMonedas == 2) {
        // Rule 2 admits pesos plus the voucher's currency. With FI_EnMoneda at 0 or -1 pesos stand
        // alone; with the peso code itself, that code is listed twice.
        f.monedas = {f.monedaPesos};
        if (FI_EnMoneda > 0) f.monedas.push_back(static_cast<std::int16_t>(FI_EnMoneda));
    }
    // The totals pass leaves here, before grouping and from-date are set: a previous balance
    // cannot be summed from rows the query has already cut off.
    if (todos) return f;
    f.agrupacion = AgrupacionElegida();
    f.fechaDesde = FechaDesde();
    return f;
}

db::RecordSet IEMFRMSelCtaCteAn::AbrirConsulta() {
    // Rows parked by Recargar are handed over once. The reset is needed because moving from the
    // value leaves the optional engaged, and the next call would deliver an emptied result. The
    // totals pass has walked these rows to the end, hence moveFirst.
    if (mismasFilas_) {
        db::RecordSet rs = std::move(*mismasFilas_);
        mismasFilas_.reset();
        rs.moveFirst();
        return rs;
    }
    return AbrirConsultaCtaCte(s_, Filtro(false));
}

const db::Value& IEMFRMSelCtaCteAn::Campo(const db::RecordSet& rs, CampoCuota c) {
    // The columns by position, found once per result: a load reads them for every row.
    static constexpr const char* kNombres[] = {
        "TRA_OPERACION",      "DEU_FECHACBANTE", "DEU_FECHADEUDA", "DEU_AGRUPACION", "DEU_TIPOCONCTACTE",
        "DEU_CONCEPTOCTACTE", "DEU_CUOTA",       "DEU_AFECTACION", "DEU_MONEDA",     "DEU_NUMEROCBANTE"};
    // The positions are remembered by the address of the record set, and a later result can occupy
    // the same address with other positions. Recargar therefore clears indicesDe_ before each
    // load. kNombres must keep the order of CampoCuota, which indexes it.
    if (indicesDe_ != &rs) {
        for (int i = 0; i < kCampos; ++i) indices_[i] = rs.columnIndex(kNombres[i]);
        indicesDe_ = &rs;
    }
    const int i = indices_[c];
    return i < 0 ? rs[std::string_view(kNombres[c])] : rs[i];  // a column the query lacks raises
}

void IEMFRMSelCtaCteAn::LlenarCelda(int fila, int columna, const db::RecordSet& rs) {
    switch (columna) {
        case ColMarca:
            Celda(fila, columna, TextoCampo(Campo(rs, kOperacion)) == "E" ? "E" : "");
            break;
        case ColFecha:
            Celda(fila, columna, FechaCampo(Campo(rs, kFecha)), true, "AAAAMMDD");
            break;
        case ColVencimiento:
            Celda(fila, columna, FechaCampo(Campo(rs, kVencimiento)), true, "AAAAMMDD");
            break;
        case ColAgrupacion:
            Celda(fila, columna, TextoCampo(Campo(rs, kAgrupacion)));
            break;
        case ColTipo: {
            std::string t = TextoCampo(Campo(rs, kTipo));
            const db::Value& concepto = Campo(rs, kConcepto);
            // The concept follows the type after a dash: type "FC" with concept 2 reads "FC-2". A
            // null concept leaves the type alone.
            if (!concepto.isNull()) t += "-" + concepto.toText();
            Celda(fila, columna, t);
            break;
        }
        case ColComprobante:
            Celda(fila, columna, TextoComprobanteCuota(s_, rs));
            break;
        case ColCuota:
            Celda(fila, columna, TextoCampo(Campo(rs, kCuota)));
            break;
        case ColAfectacion:
            Celda(fila, columna, TextoCampo(Campo(rs, kAfectacion)));
            break;
        case ColMoneda: {
            const db::Value& moneda = Campo(rs, kMoneda);
            // A null currency counts as pesos here, with the same code that LeerCuota receives
            // below, so the cell agrees with the amounts beside it.
            Celda(fila, columna, moneda.isNull() ? std::to_string(opciones_.monedaPesos) : moneda.toText());
            break;
        }
        // One calculation fills debit, credit and balance together. Grid rows count from 1 and
        // importes_ from 0: row 1 takes element 0. With an empty vector, as when the grid is
        // filtered, row 1 is already beyond its size and the amounts are figured from the record.
        case ColDebe: {
            // The totals pass figured the same rows already when the grid lists them all.
            const ImportesCuota i =
                fila <= static_cast<int>(importes_.size())
                    ? importes_[static_cast<std::size_t>(fila - 1)]
                    : CalcularImportesCuota(LeerCuota(rs, opciones_.monedaPesos), opciones_);
            Celda(fila, ColDebe, i.debe.toFixed());
            Celda(fila, ColHaber, i.haber.toFixed());
            Celda(fila, ColSaldo, i.saldo.toFixed());
            break;
        }
        case ColNumero:
            Celda(fila, columna, TextoCampo(Campo(rs, kNumero)));
            break;
        default:
            break;  // columns 11 and 12 come with column 10
    }
}

// ---- the reload

void IEMFRMSelCtaCteAn::Recargar() {
    // Focus alone does not cost a query: the reading goes ahead when a filter, an accepted account
    // or the activation has asked for it.
    if (!RecargarGrilla) return;
    try {
        const FiltroCtaCte todos = Filtro(true);
        // A UEN alone is no account: nothing is read until one is accepted.
        if (todos.uen <= 0 || todos.cuenta <= 0) return;
        GrillaRecargada = true;
        const FiltroCtaCte filtro = Filtro(false);
        // The frame's options once for the load: every row is figured with the same.
        opciones_ = Opciones();
        indicesDe_ = nullptr;
        db::RecordSet rs = AbrirConsultaCtaCte(s_, todos);
        // Grouping 0 and no from-date mean that the grid lists exactly the rows of the totals
        // pass. With either one set, the rows differ, so neither they nor their amounts may be
        // kept for the grid.
        const bool mismas = filtro.agrupacion == 0 && filtro.fechaDesde.empty();
        importes_.clear();
        const TotalesCtaCte t = SumarTotalesCtaCte(rs, filtro.fechaDesde, filtro.agrupacion, false, opciones_,
                                                   mismas ? &importes_ : nullptr);
        // The rows are parked after the summing, which still needs rs, and before CargarGrilla,
        // which collects them through AbrirConsulta.
        if (mismas) mismasFilas_ = std::move(rs);
        PintarSaldo(FdblSaldoAnterior, t.anterior);
        CargarGrilla();
        // Whatever the load did not collect is dropped, so a later AbrirConsulta queries afresh
        // instead of delivering old rows. Emptying importes_ likewise sends later cells to the
        // calculation.
        mismasFilas_.reset();
        importes_.clear();
        // Halves go to the even digit: 10.125 shows as 10.12 and 10.135 as 10.14.
        FdblDebe.setValue(db::roundHalfEven(t.debe, 2).toFixed());
        FdblHaber.setValue(db::roundHalfEven(t.haber, 2).toFixed());
        PintarSaldo(FdblSaldo, t.saldo);
        // The global balance is asked for separately with just the entity kind, 1 as in Filtro,
        // and the account, so neither the date, the grouping nor the currency rule changes it.
        PintarSaldo(FdblSaldoGlobal, treasury::ObtenerSaldoCtaCte(s_, 1, todos.uen, todos.cuenta));
    } catch (const std::exception& e) {
        // An exception can strike between parking and collecting; without this the next load could
        // show rows left from the failed one.
        mismasFilas_.reset();
        importes_.clear();
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounts
