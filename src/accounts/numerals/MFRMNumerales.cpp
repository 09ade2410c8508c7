/*
 * Lists the interest that accounts lose and earn over a period, one row per account with a
 * balance. The filters and rates feed Parametros and the two daily tables, deudora_ and
 * acreedora_, which are shared by the whole run and refilled for each account. Calcular runs when
 * the grid gains focus with recalcular_ set; losing focus sets it, and actions that return to the
 * grid clear it to keep the rows shown. The detail and statement actions find their account by
 * reading the key back from the active row's text.
 */
#include "accounts/numerals/MFRMNumerales.h"

#include "accounts/analyses/EncabezadoListado.h"
#include "accounts/analyses/FiltrosAnalisis.h"
#include "accounts/numerals/MFRMNovedadesTasaDiaria.h"
#include "accounts/numerals/MFRMNumeralesDetalleDiario.h"
#include "business/CuentasAlertas.h"
#include "business/Monedas.h"
#include "data/FuncionesAPIs.h"
#include "forms/Validacion.h"
#include "platform/db/Rounding.h"
#include "platform/os/Regional.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <cstdio>

namespace accounts {
namespace {

// The numbers are tied to positions used elsewhere: the titles and widths in the constructor, the
// columns 3 and 5 above the totals, the order of the values in CalcularNumeralesCuenta, and the
// letters C and E in the net formula. Moving a column means changing them together.
enum Columna {
    ColTextoCuenta = 1,
    ColNumeralDeudor,
    ColInteresDeudor,
    ColNumeralAcreedor,
    ColInteresAcreedor,
    ColNeto
};

// Empty text is taken as 0 before std::stod, which would throw on it.
double numero(const ui::Edit& e) {
    const std::string v = e.value();
    return v.empty() ? 0 : std::stod(v);
}

// LeerCuentaFila cuts the key out of this text by character position, so the format and its
// offsets must change together. UEN 3 and account 125 give "(03-000125)-" followed by the name.
std::string cuentaTexto(std::int16_t uen, std::int32_t codigo, const std::string& nombre) {
    char b[32];
    std::snprintf(b, sizeof b, "(%02d-%06d)-", static_cast<int>(uen), static_cast<int>(codigo));
    return b + os::Trim(nombre);
}

}  // namespace

MFRMNumerales::MFRMNumerales(data::Session& s) : forms::Formulario(s.host, "MFRMNumerales"), s_(s) {
    setCaption("Intereses a Devengar por Cálculo de Numerales");
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };

    SCMDUen.setCaption("U&en :");
    FPLIUen.setRange("0", "999");
    FTXTNombreuen.setReadOnly(true);
    FTXTNombreuen.setTabStop(false);
    FTXTNombreuen.setWidthChars(24);
    SCMDCuenta.setCaption("Cuen&ta :");
    FPLICuentadesde.setRange("0", "999999");
    FPLICuentahasta.setRange("0", "999999");
    MLBLClasificador.setCaption("Clasificador de la Cuenta");
    MLBLMoneda.setCaption("Moneda de Cálculo");
    for (ui::ComboBox* c : {&MCBXClasificador, &MCBXMoneda}) c->setStyle(ui::ComboBox::Style::DropDownList);
    SCMDPeriodo.setCaption("P&eríodo :");
    MLBLAl.setCaption("al");
    SCMDTasadeudora.setCaption("Tasa &Deud. :");
    SCMDTasaacreedora.setCaption("Tasa &Acreed. :");
    MLBLMensualDeudora.setCaption("% mens.");
    MLBLMensualAcreedora.setCaption("% mens.");
    SCMDTasaDiariaDeudora.setCaption("Tasa &Diaria");
    SCMDTasaDiariaAcreedora.setCaption("&Tasa Diaria");
    // One caption over two boxes where the boxes sat on its blanks; here each box follows its word.
    MLBLDiasdeGracia.setCaption("Días de gracia");
    MLBLGraciaDeudor.setCaption("Deud:");
    MLBLGraciaAcreedor.setCaption("Acreed:");
    FPLIDiasdeGraciaDeudor.setRange("0", "999");
    FPLIDiasdeGraciaAcreedor.setRange("0", "999");
    for (ui::Button* b : {&SCMDUen, &SCMDCuenta, &SCMDPeriodo, &SCMDTasadeudora, &SCMDTasaacreedora})
        b->setTabStop(false);
    putInRow({&SCMDUen, &FPLIUen, &FTXTNombreuen, &SCMDCuenta, &FPLICuentadesde, &FPLICuentahasta});
    putInRow({&MLBLClasificador, &MCBXClasificador, &MLBLMoneda, &MCBXMoneda});
    putInRow({&SCMDPeriodo, &FPDTFechadesde, &MLBLAl, &FPDTFechahasta});
    putInRow({&SCMDTasadeudora, &FPDSTasaDeudoraMensual, &MLBLMensualDeudora, &SCMDTasaDiariaDeudora,
              &MLBLTasaDeudoraDiariaUniforme});
    putInRow({&SCMDTasaacreedora, &FPDSTasaAcreedoraMensual, &MLBLMensualAcreedora, &SCMDTasaDiariaAcreedora,
              &MLBLTasaAcreedoraDiariaUniforme});
    putInRow({&MLBLDiasdeGracia, &MLBLGraciaDeudor, &FPLIDiasdeGraciaDeudor, &MLBLGraciaAcreedor,
              &FPLIDiasdeGraciaAcreedor});

    ui::Grid& g = FSPRNumerales;
    g.setMaxCols(ColNeto);
    g.setMaxRows(0);
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
    const char* titulos[] = {"Cuenta",         "Numeral Deudor",    "Intereses Perdidos",
                             "Numerales Acr.", "Intereses Ganados", "Interes Neto"};
    ui::CellFormat importe;
    importe.type = ui::CellType::Number;
    importe.decimals = 2;
    importe.thousands = true;
    importe.alignment = ui::Alignment::Right;
    for (int c = 1; c <= ColNeto; ++c) {
        g.setColumnHeader(c, titulos[c - 1]);
        const double anchos[] = {28, 13, 15, 13, 15, 13};
        g.setColWidthChars(c, anchos[c - 1]);
        if (c != ColTextoCuenta) g.setColumnFormat(c, importe);
    }
    MLBLTotales.setCaption("Totales");
    for (ui::DecimalBox* t : {&FPDSTotalD, &FPDSTotalH, &FPDSTotalNeto}) {
        t->setThousandsSeparator(true);
        t->setReadOnly(true);
        t->setTabStop(false);
        t->setWidthChars(11);
    }
    putInRow({&MLBLTotales, &FPDSTotalD, &FPDSTotalH, &FPDSTotalNeto});
    // Each under its column: the interest lost, the interest earned and the net interest.
    FPDSTotalD.setUnderColumn(g, 3);
    FPDSTotalH.setUnderColumn(g, 5);
    FPDSTotalNeto.setUnderColumn(g, ColNeto);
    SFRMProcesando.setCaption("Procesando Cuentas...");
    SFRMProcesando.setVisible(false);
    SCMDCopiaralportapapeles.setCaption("Copiar al &Portapapeles");
    SCMDImprimir.setCaption("&Imprimir");
    SCMDSalir.setCaption("&Salir");
    // Lets the user leave the form while a date box holds a date that ValidarFecha would reject.
    SCMDSalir.setCausesValidation(false);
    putInRow({&SCMDCopiaralportapapeles, &SCMDImprimir, &SCMDSalir});

    mnu_popupcuentacorriente.setCaption("PopUp");
    mnu_popupcuentacorriente.setVisible(false);
    MNUDetallediariodeudor.setCaption("Detalle Diario &Deudor");
    MNUDetallediarioacreedor.setCaption("Detalle Diario &Acreedor");
    MNUCuentacorriente.setCaption("C&uenta Corriente");
    mnuImprimirresumendecuenta.setCaption("&Imprimir Resúmen de Cuenta");

    onActivate = [this] { Form_Activate(); };
    SCMDUen.onClick = [this] { FPLIUen.setFocus(); };
    SCMDCuenta.onClick = [this] { FPLICuentadesde.setFocus(); };
    SCMDPeriodo.onClick = [this] { FPDTFechadesde.setFocus(); };
    SCMDTasadeudora.onClick = [this] { FPDSTasaDeudoraMensual.setFocus(); };
    SCMDTasaacreedora.onClick = [this] { FPDSTasaAcreedoraMensual.setFocus(); };
    FPLIUen.onLostFocus = [this] {
        forms::ConManejoError(host(), false, [this] {
            MostrarUenFiltro(s_, *this, FPLIUen, FTXTNombreuen);
            return true;
        });
    };
    FPDTFechadesde.onValidate = [this](bool& cancel) { ValidarFecha(FPDTFechadesde, cancel); };
    FPDTFechahasta.onValidate = [this](bool& cancel) { ValidarFecha(FPDTFechahasta, cancel); };
    // Leaving a monthly rate box rebuilds that side's table even if the rate did not change, so
    // rates typed day by day are replaced.
    FPDSTasaDeudoraMensual.onLostFocus = [this] { RearmarTasas(true); };
    FPDSTasaAcreedoraMensual.onLostFocus = [this] { RearmarTasas(false); };
    SCMDTasaDiariaDeudora.onClick = [this] { SCMDTasaDiaria_Click(true); };
    SCMDTasaDiariaAcreedora.onClick = [this] { SCMDTasaDiaria_Click(false); };
    g.onGotFocus = [this] { FSPRNumerales_GotFocus(); };
    // Filters can change only while focus is elsewhere, so leaving the grid marks its rows as
    // stale and coming back recalculates them.
    g.onLostFocus = [this] { recalcular_ = true; };
    // Row 0 is the header. A double click on the account title switches between order by code
    // ("C") and by name ("A"), which Calcular reads when it next builds its query.
    g.onCellDblClick = [this](int columna, int fila) {
        if (fila != 0) return;
        if (columna == ColTextoCuenta) orden_ = orden_ == "C" ? "A" : "C";
        if (recalcular_) Calcular();
    };
    g.onRightClick = [this](int, int, int fila, int, int) { FSPRNumerales_RightClick(fila); };
    MNUDetallediariodeudor.onClick = [this] { MostrarDetalle(true); };
    MNUDetallediarioacreedor.onClick = [this] { MostrarDetalle(false); };
    MNUCuentacorriente.onClick = [this] { AbrirCuentaCorriente(false); };
    mnuImprimirresumendecuenta.onClick = [this] { AbrirCuentaCorriente(true); };
    SCMDCopiaralportapapeles.onClick = [this] { SCMDCopiaralportapapeles_Click(); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDSalir.onClick = [this] { hide(); };
}

void MFRMNumerales::Form_Activate() {
    // Later activations, such as the return from a dialog, must not reset the filters the user has
    // typed.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Each list on its own: one that cannot be read (the gateway says so) leaves the others filled.
    auto paso = [this](auto&& llenar) {
        forms::ConManejoError(host(), false, [&] {
            llenar();
            return true;
        });
    };
    paso([this] { MostrarUenFiltroInicial(s_, *this, FPLIUen, FTXTNombreuen); });
    paso([this] {
        treasury::IECargarParametros(s_);  // the local currency
        const business::ContextoMonedas monedas = treasury::ContextoMonedasSesion(s_);
        // Parametros compares the chosen currency with this one to decide between local and
        // foreign amounts.
        monedaPesos_ = monedas.monedaPesos;
        business::LlenarComboMonedas(monedas, 0, 1, false, MCBXMoneda);
    });
    paso([this] { business::LlenarComboClasificador(s_, MCBXClasificador); });
    FPLICuentadesde.setText("0");
    FPLICuentahasta.setText("999999");
    // The period starts as the month of the session date up to that date.
    const db::DateTime hoy = s_.GLO_FechaResto.dateOnly();
    FPDTFechadesde.setText(db::DateTime::date(hoy.year, hoy.month, 1).ddmmyyyy());
    FPDTFechahasta.setText(hoy.ddmmyyyy());
    FPDSTasaDeudoraMensual.setValue("0");
    FPDSTasaAcreedoraMensual.setValue("0");
    FPLIDiasdeGraciaDeudor.setText("0");
    FPLIDiasdeGraciaAcreedor.setText("0");
    orden_ = "C";
    // Makes the first entry into the grid calculate; the focus goes to the UEN box below, so
    // nothing is queried yet.
    recalcular_ = true;
    MostrarTotales();
    FPLIUen.setFocus();
}

// Reads the boxes afresh at each call. A date that cannot be parsed falls back to the session
// date, so callers get usable dates, though not necessarily in order: Calcular checks that itself.
ParametrosNumerales MFRMNumerales::Parametros() const {
    ParametrosNumerales p;
    p.desde = db::DateTime::parse(FPDTFechadesde.text()).value_or(s_.GLO_FechaResto).dateOnly();
    p.hasta = db::DateTime::parse(FPDTFechahasta.text()).value_or(s_.GLO_FechaResto).dateOnly();
    const int moneda = MCBXMoneda.listIndex();
    // With nothing selected the local currency is used. That choice sums the local amounts of
    // movements in all currencies, while another currency reads just its own movements in their
    // own amounts.
    p.moneda = moneda >= 0 ? static_cast<std::int16_t>(MCBXMoneda.itemData(moneda)) : monedaPesos_;
    p.monedaLocal = p.moneda == monedaPesos_;
    p.graciaDeudor = NumeroCampo(FPLIDiasdeGraciaDeudor.text());
    p.graciaAcreedor = NumeroCampo(FPLIDiasdeGraciaAcreedor.text());
    return p;
}

void MFRMNumerales::ValidarFecha(ui::DateBox& caja, bool& cancel) {
    if (caja.isValidDate() && db::DateTime::parse(caja.text())) return;
    host().msgBox("Se debe Ingresar una Fecha valida", ui::msg::Exclamation, "Atención");
    // The session date replaces the bad text, so the box holds a valid date when the user tries to
    // leave it again.
    caja.setText(s_.GLO_FechaResto.ddmmyyyy());
    cancel = true;
}

// The side's daily rates from its monthly rate; its "(*)" goes.
void MFRMNumerales::RearmarTasas(bool deudora) {
    // Clearing the mark matters beyond the display: Calcular rebuilds a table whose mark is empty
    // and keeps a marked one while it fits the period.
    const ParametrosNumerales p = Parametros();
    (deudora ? deudora_ : acreedora_) =
        TasasUniformes(p.desde, p.hasta, numero(deudora ? FPDSTasaDeudoraMensual : FPDSTasaAcreedoraMensual));
    (deudora ? MLBLTasaDeudoraDiariaUniforme : MLBLTasaAcreedoraDiariaUniforme).setCaption("");
}

void MFRMNumerales::SCMDTasaDiaria_Click(bool deudora) {
    TablaDiaria& tabla = deudora ? deudora_ : acreedora_;
    const ParametrosNumerales p = Parametros();
    ui::DecimalBox& mensual = deudora ? FPDSTasaDeudoraMensual : FPDSTasaAcreedoraMensual;
    ui::Label& marca = deudora ? MLBLTasaDeudoraDiariaUniforme : MLBLTasaAcreedoraDiariaUniforme;
    // A table typed for another period starts again from the monthly rate.
    if (tabla.empty() || tabla.front().fecha.dateOnly() != p.desde ||
        tabla.size() != TasasUniformes(p.desde, p.hasta, 0).size())
        RearmarTasas(deudora);
    // The dialog lives in this scope. It is loaded before its grid is filled and unloaded after
    // its rows have been read back.
    MFRMNovedadesTasaDiaria d(s_);
    d.load();
    d.TipoTasa = deudora ? "D" : "A";
    d.FSPRTasas.setMaxRows(static_cast<int>(tabla.size()));
    for (int r = 1; r <= d.FSPRTasas.maxRows(); ++r) {
        const DiaNumeral& dia = tabla[static_cast<std::size_t>(r - 1)];
        d.FSPRTasas.setText(r, 1, dia.fecha.ddmmyyyy());
        d.FSPRTasas.setValue(r, 2, db::Currency::fromDouble(dia.tasa).toString());
    }
    d.FPDSTasaMensual.setValue(mensual.value());
    d.PrimeraActivacion = true;
    d.showModal();
    // Row r belongs to record r - 1. Escape and the exit button both just hide the dialog, so the
    // edits are taken either way and there is no cancel. The balances and interest left by the
    // last account are zeroed, and an empty rate counts as 0.
    for (int r = 1; r <= d.FSPRTasas.maxRows(); ++r) {
        const std::string v = d.FSPRTasas.value(r, 2);
        tabla[static_cast<std::size_t>(r - 1)] = {tabla[static_cast<std::size_t>(r - 1)].fecha,
                                                  db::roundHalfEven(v.empty() ? 0 : std::stod(v), 4), 0, 0};
    }
    marca.setCaption(TasasDistintas(tabla) ? "(*)" : "");
    d.unload();
    // Focus moves on to the next input, not back to this side's monthly box, since leaving that
    // box would rebuild the table and lose the rates just typed.
    if (deudora)
        FPDSTasaAcreedoraMensual.setFocus();
    else
        FSPRNumerales.setFocus();
}

void MFRMNumerales::FSPRNumerales_GotFocus() {
    if (recalcular_) Calcular();
}

void MFRMNumerales::Calcular() {
    // Cleared before the checks, so a rejected range or a failed query is not tried again until
    // something sets the flag.
    recalcular_ = false;
    if (NumeroCampo(FPLICuentadesde.text()) > NumeroCampo(FPLICuentahasta.text())) {
        forms::RechazarRangoInvertido(*this, "Verifique el rango de cuentas", "Cuenta", FPLICuentadesde);
        return;
    }
    const ParametrosNumerales p = Parametros();
    if (p.hasta < p.desde) {
        forms::RechazarRangoInvertido(*this, "Verifique el rango de fechas", "Período", FPDTFechadesde, true);
        return;
    }
    // Counted with the same function that builds the tables, so both include the first and last
    // day: the 1st to the 31st is 31.
    const std::size_t dias = TasasUniformes(p.desde, p.hasta, 0).size();
    // The size is tested before front() is used. The date check above guarantees at least one day,
    // so an empty table already fails on size and is rebuilt.
    for (bool deudora : {true, false}) {
        const TablaDiaria& t = deudora ? deudora_ : acreedora_;
        const ui::Label& marca = deudora ? MLBLTasaDeudoraDiariaUniforme : MLBLTasaAcreedoraDiariaUniforme;
        // Typed rates stand while they cover the period.
        if (marca.caption().empty() || t.size() != dias || t.front().fecha.dateOnly() != p.desde)
            RearmarTasas(deudora);
    }

    std::string sql = "SELECT MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE 1=1";
    db::Params parametros;
    // UEN 0 means no filter, so accounts of all UENs are listed.
    if (const auto uen = static_cast<std::int16_t>(NumeroCampo(FPLIUen.text())); uen != 0) {
        sql += " AND MAE_CODIGOUEN = ?";
        parametros.emplace_back(uen);
    }
    sql += " AND MAE_CODIGO >= ? AND MAE_CODIGO <= ?";
    parametros.emplace_back(NumeroCampo(FPLICuentadesde.text()));
    parametros.emplace_back(NumeroCampo(FPLICuentahasta.text()));
    const int clasificador = MCBXClasificador.listIndex();
    if (clasificador >= 0 && MCBXClasificador.list(clasificador) != "Todos...") {
        sql += " AND MAE_CLASIFICADOR = ?";
        parametros.emplace_back(static_cast<std::int32_t>(MCBXClasificador.itemData(clasificador)));
    }
    // Equal names are ordered by key, which keeps their rows in a fixed order between runs.
    sql += orden_ == "A" ? " ORDER BY MAE_RAZONSOCIAL, MAE_CODIGOUEN, MAE_CODIGO"
                         : " ORDER BY MAE_CODIGOUEN, MAE_CODIGO";
    db::RecordSet cuentas;
    // The grid and the totals are not touched until accounts have been found, so a failed query or
    // an empty result leaves the previous listing in place.
    try {
        s_.GLO_SQLADO.GetRS(cuentas, s_.GLO_ConexionADO, sql, parametros);
    } catch (const std::exception&) {
        return;  // the gateway said what failed
    }
    if (cuentas.eof()) {
        host().msgBox("No existen Cuentas para la Uen solicitada", ui::msg::Exclamation, "Atención");
        return;
    }
    SFRMProcesando.setVisible(true);
    MPBRAvance.setMax(cuentas.recordCount());
    // The totals restart together with the rows, because CalcularNumeralesCuenta adds to both.
    totalD_ = totalH_ = 0;
    ui::Grid& g = FSPRNumerales;
    g.setReDraw(false);
    g.clear(ui::Block::all());
    // CalcularNumeralesCuenta appends at maxRows + 1, so the grid has to start with no rows.
    g.setMaxRows(0);
    int posicion = 0;
    for (cuentas.moveFirst(); !cuentas.eof(); cuentas.moveNext()) {
        const std::int16_t uen = cuentas[0].toInt16();
        const std::int32_t codigo = cuentas[1].toInt32();
        const std::string nombre = cuentas[2].toText();
        MLBLUenCuenta.setCaption(std::to_string(uen));
        MLBLCodigoCuenta.setCaption(std::to_string(codigo));
        MLBLRazonSocialCuenta.setCaption(os::Trim(nombre));
        MPBRAvance.setValue(++posicion);
        CalcularNumeralesCuenta(uen, codigo, false, nombre);
    }
    // The net interest of each row is a formula, all set at once when the rows are written: every write
    // to the grid evaluates its formulas again.
    std::vector<ui::Grid::CellFormula> netos;
    // C and E are the interest lost and the interest earned, and # is the row. Interest earned is
    // negative, so adding gives the net: 12.50 and -4.20 leave 8.30.
    for (int fila = 1; fila <= g.maxRows(); ++fila) netos.push_back({fila, ColNeto, "C# + E#"});
    g.setFormulas(netos);
    g.setReDraw(true);
    SFRMProcesando.setVisible(false);
    MostrarTotales();
    if (g.maxRows() > 0) g.setActiveCell(1, 1);
}

// Refills deudora_ and acreedora_ for one account and, unless soloCalcular is set, appends its row
// and adds to the totals. With soloCalcular the result is the filled tables, which MostrarDetalle
// then shows. False means that something threw on the way.
bool MFRMNumerales::CalcularNumeralesCuenta(std::int16_t uen, std::int32_t codigo, bool soloCalcular,
                                            const std::string& nombre) {
    try {
        const ParametrosNumerales p = Parametros();
        // LeerMovimientos, when set, supplies the movements in place of the query; the calculation
        // after it is the same.
        const std::vector<MovimientoNumeral> movimientos =
            LeerMovimientos ? LeerMovimientos(uen, codigo, p)
                            : LeerMovimientosNumerales(*s_.GLO_ConexionADO, uen, codigo, p);
        CalcularSaldosDiarios(movimientos, p, deudora_, acreedora_);
        const double numeralDeudor = CalcularNumeralDeudor(deudora_);
        const double numeralAcreedor = CalcularNumeralAcreedor(acreedora_);
        // Debtor numerals are never negative and creditor ones never positive, so two zero sums
        // mean a zero balance on each day, and the account gets no row. An account with a balance
        // but a zero rate is still listed.
        if ((numeralDeudor == 0 && numeralAcreedor == 0) || soloCalcular) return true;
        const double interesDeudor = CalcularInteresDeudor(deudora_);
        const double interesAcreedor = CalcularInteresAcreedor(acreedora_);
        ui::Grid& g = FSPRNumerales;
        const int fila = g.maxRows() + 1;
        g.setMaxRows(fila);
        g.setText(fila, ColTextoCuenta, cuentaTexto(uen, codigo, nombre));
        const double valores[] = {numeralDeudor, interesDeudor, numeralAcreedor, interesAcreedor};
        for (int c = ColNumeralDeudor; c <= ColInteresAcreedor; ++c)
            g.setValue(fila, c, db::Currency::fromDouble(valores[c - ColNumeralDeudor]).toString());
        // The totals add the unrounded interest, so they can differ from the sum of the figures
        // shown: three rows of 0.004 appear as 0.00 each, yet their total of 0.012 appears as
        // 0.01.
        totalD_ += interesDeudor;
        totalH_ += interesAcreedor;
        return true;
    } catch (const std::exception&) {
        return false;  // this account only: the run goes on with the next
    }
}

void MFRMNumerales::MostrarTotales() {
    FPDSTotalD.setText(os::formatearNumero(totalD_, 2));
    FPDSTotalH.setText(os::formatearNumero(totalH_, 2));
    // The creditor total is negative or zero, so the net is a sum, as in the rows.
    FPDSTotalNeto.setText(os::formatearNumero(totalD_ + totalH_, 2));
}

// The account of the active row, from its text "(UU-CCCCCC)-Name".
bool MFRMNumerales::LeerCuentaFila(std::int16_t& uen, std::int32_t& codigo) {
    const ui::Grid& g = FSPRNumerales;
    const int fila = g.activeRow();
    if (fila < 1 || fila > g.maxRows()) return false;
    const std::string t = g.text(fila, ColTextoCuenta);
    // The key part "(UU-CCCCCC" takes 10 characters: the UEN starts at offset 1 and the account
    // code at offset 4. In "(03-000125)-" they read as 3 and 125.
    if (t.size() < 10) return false;
    uen = static_cast<std::int16_t>(NumeroCampo(t.substr(1, 2)));
    codigo = NumeroCampo(t.substr(4, 6));
    // The key also goes into the session's chosen-account globals, and just when a row was read;
    // on failure they keep their earlier values.
    s_.GLO_UenElegida = uen;
    s_.GLO_CodigoElegido = codigo;
    return true;
}

void MFRMNumerales::FSPRNumerales_RightClick(int fila) {
    ui::Grid& g = FSPRNumerales;
    if (fila < 1 || fila > g.maxRows()) return;
    // The menu's actions work on the active row, so the clicked row must become active before the
    // menu opens.
    g.setActiveCell(fila, 1);
    // The pop-up menu is no menu of the window: shown only over the grid.
    popupMenu(mnu_popupcuentacorriente);
}

void MFRMNumerales::MostrarDetalle(bool deudora) {
    std::int16_t uen = 0;
    std::int32_t codigo = 0;
    if (!LeerCuentaFila(uen, codigo)) return;
    ui::Grid& g = FSPRNumerales;
    const int fila = g.activeRow();
    // After a run the tables hold the last account processed, so the chosen one is calculated
    // again before its days are shown.
    if (!CalcularNumeralesCuenta(uen, codigo, true)) {
        host().msgBox("No es posible mostrar el detalle diario", ui::msg::Exclamation, "Atención");
    } else {
        MFRMNumeralesDetalleDiario d(s_);
        d.load();
        d.FTXTCuenta.setText(g.text(fila, ColTextoCuenta));
        d.FPDTFechadesde.setText(FPDTFechadesde.text());
        d.FPDTFechahasta.setText(FPDTFechahasta.text());
        d.FTXTMoneda.setText(MCBXMoneda.text());
        d.setCaption(d.caption() + (deudora ? " (Deudor)" : " (Acreedor)"));
        d.FPDSTasaMensual.setValue((deudora ? FPDSTasaDeudoraMensual : FPDSTasaAcreedoraMensual).value());
        d.LlenarDetalle(deudora ? deudora_ : acreedora_);
        // The total comes from the row's own text, so the dialog shows the same figure as the
        // listing.
        d.FPDSTotal.setText(g.text(fila, deudora ? ColInteresDeudor : ColInteresAcreedor));
        d.LOC_DeuAcr = deudora ? "D" : "A";
        d.PrimeraActivacion = true;
        d.showModal();
        d.unload();
    }
    // Showing the dialog may have taken focus from the grid and set the flag; clearing it before
    // setFocus keeps the rows and the active row from being rebuilt.
    recalcular_ = false;
    g.setFocus();
}

void MFRMNumerales::AbrirCuentaCorriente(bool imprimir) {
    std::int16_t uen = 0;
    std::int32_t codigo = 0;
    if (!LeerCuentaFila(uen, codigo)) return;
    const std::string nombre = FSPRNumerales.text(FSPRNumerales.activeRow(), ColTextoCuenta);
    std::vector<forms::PropiedadApertura> propiedades;
    if (imprimir) {
        // The statement prints the account in batch mode; it reads the account by its key.
        propiedades = {{"UenCuenta", db::Value(uen)},
                       {"CodigoCuenta", db::Value(codigo)},
                       {"LOC_FechaDesde", db::Value(Parametros().desde)},
                       {"LOC_FechaHasta", db::Value(Parametros().hasta)},
                       {"LOC_Agrupacion", db::Value(std::int32_t{0})}};
    } else {
        // On screen, the account goes into the filter boxes of the window being opened.
        propiedades = {{"FPLIUen", db::Value(uen)}, {"FPLICuenta", db::Value(codigo)}};
    }
    AbrirResumenHistorico(s_, *this, uen, codigo, nombre, std::move(propiedades), imprimir ? "H" : "h");
    recalcular_ = false;
    FSPRNumerales.setFocus();
}

void MFRMNumerales::SCMDCopiaralportapapeles_Click() {
    ui::Grid& g = FSPRNumerales;
    // The block starts at row 0, so the column titles are copied along with the rows.
    const ui::Block bloque{0, 1, g.maxRows(), ColNeto};
    g.setSelection(bloque);
    host().setClipboardText(g.clipText(bloque));
    g.clearSelection();
    recalcular_ = false;
}

void MFRMNumerales::SCMDImprimir_Click() {
    // If reading the heading data fails, a default DatosListado is used and the listing still
    // prints.
    const DatosListado datos =
        forms::ConManejoError(host(), DatosListado{}, [this] { return LeerDatosListado(s_); });
    auto tasa = [](const ui::Edit& e) {
        return os::formatearNumero(e.value().empty() ? "0" : e.value(), 4, false);
    };
    ui::Grid& g = FSPRNumerales;
    // In the header and footer texts /n starts a new line, /c centres and /p prints the page
    // number.
    g.setPrintHeader(EncabezadoEmpresa(datos, s_.GLO_FechaResto.ddmmyyyy()) + "/n" +
                     CodigoFuente("Arial", 12, true) + "/cINTERESES POR NUMERALES/n/n" +
                     CodigoFuente("Arial", 9) + "Tasa Deudora Mensual     : " + tasa(FPDSTasaDeudoraMensual) +
                     " %/nTasa Acreedora Mensual : " + tasa(FPDSTasaAcreedoraMensual) + " %/nDesde el " +
                     FPDTFechadesde.text() + " hasta el " + FPDTFechahasta.text() + "/nUen : (" +
                     FPLIUen.text() + ")-" + FTXTNombreuen.text() + "/n");
    g.setPrintFooter(CodigoFuente("Arial", 9) + "/cPágina /p");
    const int filas = g.maxRows();
    // Two rows are added just for the printout, a blank one and the totals: with 10 accounts, row
    // 11 stays empty and row 12 holds the totals.
    g.setMaxRows(filas + 2);
    g.setText(filas + 2, ColTextoCuenta, "T O T A L E S");
    g.setValue(filas + 2, ColInteresDeudor, db::Currency::fromDouble(totalD_).toString());
    g.setValue(filas + 2, ColInteresAcreedor, db::Currency::fromDouble(totalH_).toString());
    // Written as a value, because the net formulas were set for the account rows alone.
    g.setValue(filas + 2, ColNeto, db::Currency::fromDouble(totalD_ + totalH_).toString());
    g.print();
    // Drops the two extra rows, so the grid again holds nothing but accounts for the menu actions
    // and the clipboard copy.
    g.setMaxRows(filas);
    recalcular_ = false;
}

}  // namespace accounts
