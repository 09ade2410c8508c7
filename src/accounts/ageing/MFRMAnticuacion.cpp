#include "accounts/ageing/MFRMAnticuacion.h"

#include "accounts/analyses/EncabezadoListado.h"
#include "accounts/analyses/Periodos.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"

namespace accounts {
namespace {

enum Columna {
    ColTextoCuenta = 1,
    ColLimite,
    Col90,
    Col60,
    Col30,
    ColVencido,
    ColDiferido,
    ColTotal,
    ColVendedor,
    ColUenCuenta
};
const std::vector<std::string> kTitulos = {"Cuenta",   "Lím.Créd.",  "60+",      "60",
                                           "30",       "Total Vdo.", "Diferido", "Saldo Total",
                                           "Vendedor", "Uen",        "Cuenta",   "Nombre"};

}  // namespace

MFRMAnticuacion::MFRMAnticuacion(data::Session& s) : FormularioSaldos(s, "MFRMAnticuacion", "Total Vdo") {
    setCaption("Anticuación de Deudas");
    MLBLFechas.setCaption("Fechas :");
    SCMDActualizarafechaproceso.setCaption("Fijar como fecha más reciente, la fecha de proceso actual");
    FilaDeFechas({&MLBLFechas, &FPDTFecha00, &FPDTFecha01, &FPDTFecha02, &SCMDActualizarafechaproceso});
    DefinirGrilla(kTitulos, {24, 10, 10, 10, 10, 10, 10, 10, 16}, ColLimite, ColTotal);
    MLBLTotales.setCaption("Totales");
    for (ui::DecimalBox* t : {&FPDSTotallimitecredito, &FPDSTotal02, &FPDSTotal01, &FPDSTotal00,
                              &FPDSTotalvencido, &FPDSTotaldiferido, &FPDSTotal}) {
        t->setThousandsSeparator(true);
        t->setReadOnly(true);
        t->setTabStop(false);
        t->setWidthChars(11);
    }
    putInRow({&MLBLTotales, &FPDSTotallimitecredito, &FPDSTotal02, &FPDSTotal01, &FPDSTotal00,
              &FPDSTotalvencido, &FPDSTotaldiferido, &FPDSTotal});
    putInRow({&MLBLOrdenar, &SCMDCuentaCorriente, &SCMDCopiaralportapapeles, &SCMDImprimir, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    for (ui::DateBox* d : {&FPDTFecha00, &FPDTFecha01, &FPDTFecha02})
        d->onValidate = [this, d](bool& cancel) { cancel = !FechaValida(*d); };
    FPDTFecha00.onLostFocus = [this] { CalcularFechasAnteriores(); };
    FPDTFecha01.onLostFocus = [this] { FPDTFecha01_LostFocus(); };
    MCBXIntervalo.onLostFocus = [this] { CalcularFechasAnteriores(); };
    MCBXIntervalo.onClick = [this] { FPDTFecha00.setFocus(); };
    MCBXMoneda.onClick = [this] { FPDTFecha00.setFocus(); };
    SCMDActualizarafechadecierre.onClick = [this] { FijarFechaReciente(FechaCierre()); };
    SCMDActualizarafechaproceso.onClick = [this] { FijarFechaReciente(FechaProceso()); };
    FSPRCuentas.onGotFocus = [this] { FSPRCuentas_GotFocus(); };
    FSPRCuentas.onCellDblClick = [this](int columna, int fila) { FSPRCuentas_DblClick(columna, fila); };
    SCMDCuentaCorriente.onClick = [this] {
        if (auto f = Fechas()) AbrirCuentaCorriente(ColUenCuenta, f->fecha02);
    };
    SCMDCopiaralportapapeles.onClick = [this] { CopiarAlPortapapeles(ColVendedor); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
}

void MFRMAnticuacion::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    PrepararFiltros();
    FPDTFecha00.setText(FechaProceso().ddmmyyyy());
    CalcularFechasAnteriores();
    MostrarTotales();
    FPLIUen.setFocus();
}

std::optional<FechasAnticuacion> MFRMAnticuacion::Fechas() const {
    auto leer = [](const ui::DateBox& d) -> std::optional<db::DateTime> {
        if (!d.isValidDate()) return std::nullopt;
        return db::DateTime::parse(d.text());
    };
    auto f0 = leer(FPDTFecha00), f1 = leer(FPDTFecha01), f2 = leer(FPDTFecha02);
    if (!f0 || !f1 || !f2) return std::nullopt;
    return FechasAnticuacion{f0->dateOnly(), f1->dateOnly(), f2->dateOnly()};
}

// Both earlier limits from the reference date, one and two periods back.
void MFRMAnticuacion::CalcularFechasAnteriores() {
    auto referencia = db::DateTime::parse(FPDTFecha00.text());
    if (!referencia || !FPDTFecha00.isValidDate()) return;
    const Intervalo& i = IntervaloElegido(MCBXIntervalo);
    FPDTFecha01.setText(SumarIntervalo(*referencia, i, -1).ddmmyyyy());
    FPDTFecha02.setText(SumarIntervalo(*referencia, i, -2).ddmmyyyy());
}

void MFRMAnticuacion::FPDTFecha01_LostFocus() {
    auto fecha = db::DateTime::parse(FPDTFecha01.text());
    if (!fecha || !FPDTFecha01.isValidDate()) return;
    FPDTFecha02.setText(SumarIntervalo(*fecha, IntervaloElegido(MCBXIntervalo), -1).ddmmyyyy());
}

void MFRMAnticuacion::FijarFechaReciente(const std::optional<db::DateTime>& fecha) {
    if (fecha) FPDTFecha00.setText(fecha->ddmmyyyy());
    CalcularFechasAnteriores();
    FPDTFecha00.setFocus();
}

void MFRMAnticuacion::FSPRCuentas_GotFocus() {
    if (!VerificarRangoCuentas()) return;
    const auto f = Fechas();
    if (!f || !(f->fecha02 < f->fecha01 && f->fecha01 < f->fecha00)) {
        Avisar("Las fechas deben ser descendientes");
        FPDTFecha00.setFocus();
        return;
    }
    ActualizarAnticuacion();
}

// The grid from the query, the column totals and the accounts over their credit limit in red.
void MFRMAnticuacion::ActualizarAnticuacion() {
    ui::Grid& g = FSPRCuentas;
    g.clear(ui::Block::all());
    g.setMaxRows(0);
    totales_ = {};
    HabilitarBotones(false);
    db::RecordSet filas;
    ArmarConsultaAnticuacion(filas);
    LlenarGrilla(filas);
    MostrarTotales();
    HabilitarBotones(true);
}

void MFRMAnticuacion::ArmarConsultaAnticuacion(db::RecordSet& filas) {
    const auto f = Fechas();
    if (!f) return;
    LeerTablaTemporal(TablaAnticuacion(Filtros(), *f),
                      ConsultaGrillaAnticuacion(Signo(), MCHKNomostrarconsaldocero.value(), orden_), filas);
}

void MFRMAnticuacion::LlenarGrilla(db::RecordSet& filas) {
    ui::Grid& g = FSPRCuentas;
    g.setReDraw(false);
    g.setMaxRows(filas.recordCount());
    int fila = 1;
    for (filas.moveFirst(); !filas.eof(); filas.moveNext(), ++fila) {
        for (int c = 1; c <= g.maxCols(); ++c) {
            const db::Value& v = filas[c - 1];
            if (c >= ColLimite && c <= ColTotal) {
                const db::Currency importe = v.toCurrencyOr(db::Currency{});
                g.setValue(fila, c, importe.toString());
                totales_[static_cast<std::size_t>(c - ColLimite)] =
                    db::roundHalfEven(totales_[static_cast<std::size_t>(c - ColLimite)] + importe, 2);
            } else {
                g.setValue(fila, c, os::Trim(v.toText()));
            }
        }
        // An overdue debt above the credit limit.
        const bool excedida = filas[ColLimite - 1].toCurrencyOr({}) < filas[ColVencido - 1].toCurrencyOr({});
        g.setForeColor(ui::Block::cell(fila, ColTextoCuenta),
                       excedida ? ui::rgb(255, 0, 0) : ui::colors::Black);
    }
    g.setReDraw(true);
    if (g.maxRows() > 0) g.setActiveCell(1, 1);
}

void MFRMAnticuacion::MostrarTotales() {
    ui::DecimalBox* cajas[] = {&FPDSTotallimitecredito, &FPDSTotal02,       &FPDSTotal01, &FPDSTotal00,
                               &FPDSTotalvencido,       &FPDSTotaldiferido, &FPDSTotal};
    for (std::size_t i = 0; i < totales_.size(); ++i) cajas[i]->setValue(totales_[i].toString());
}

// Column 1 toggles code and name order (from any other key it goes to code order); 6, 7 and 8 sort
// by overdue, deferred and total; any heading runs the query again.
void MFRMAnticuacion::FSPRCuentas_DblClick(int columna, int fila) {
    if (fila != 0) return;
    if (columna == ColTextoCuenta)
        orden_ = orden_ == "C" ? "A" : "C";
    else if (columna == ColVencido)
        orden_ = "V";
    else if (columna == ColDiferido)
        orden_ = "F";
    else if (columna == ColTotal)
        orden_ = "T";
    FSPRCuentas_GotFocus();
}

void MFRMAnticuacion::SCMDImprimir_Click() {
    const auto f = Fechas();
    if (!f) return;
    ui::Grid& g = FSPRCuentas;
    const DatosListado datos =
        forms::ConManejoError(host(), DatosListado{}, [this] { return LeerDatosListado(s_); });
    g.setPrintHeader(EncabezadoEmpresa(datos, FechaProceso().ddmmyyyy()) + "/n" +
                     CodigoFuente("Times New Roman", 14, true) + "/c ANTICUACION DE DEUDAS /n/n/n" +
                     CodigoFuente("Arial", 8));
    g.setPrintFooter(CodigoFuente("Arial", 10, false, true) + "/rPágina /p");
    g.setColumnHeader(Col30, f->fecha00.ddmmyyyy());
    g.setColumnHeader(Col60, f->fecha01.ddmmyyyy());
    g.setColumnHeader(Col90, f->fecha02.ddmmyyyy());
    g.setBold(ui::Block::rows(0, 0), true);
    const int datosFilas = g.maxRows();
    g.setMaxRows(datosFilas + 3);
    const int filaTotales = datosFilas + 2;
    g.setText(filaTotales, ColTextoCuenta, "         T O T A L E S");
    for (int c = Col90; c <= ColTotal; ++c)
        g.setValue(filaTotales, c, totales_[static_cast<std::size_t>(c - ColLimite)].toString());
    g.setBold(ui::Block::rows(filaTotales, filaTotales), true);
    g.print();
    // The totals rows go with the list: the query has to run again to see it.
    g.clear(ui::Block::all());
    g.setBold(ui::Block::all(), false);
    g.setMaxRows(0);
    for (int c : {Col90, Col60, Col30}) g.setColumnHeader(c, kTitulos[static_cast<std::size_t>(c - 1)]);
    totales_ = {};
    MostrarTotales();
    FPLIUen.setFocus();
}

}  // namespace accounts
