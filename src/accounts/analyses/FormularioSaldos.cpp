#include "accounts/analyses/FormularioSaldos.h"

#include "accounts/analyses/FiltrosAnalisis.h"
#include "accounts/analyses/Periodos.h"
#include "business/CuentasAlertas.h"
#include "business/Monedas.h"
#include "data/FuncionesAPIs.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

namespace accounts {

FormularioSaldos::FormularioSaldos(data::Session& s, std::string nombre, const std::string& saldoSigno)
    : forms::Formulario(s.host, std::move(nombre)), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };

    SCMDUen.setCaption("U&en");
    FPLIUen.setRange("0", "999");
    FTXTNombreuen.setReadOnly(true);
    FTXTNombreuen.setTabStop(false);
    FTXTNombreuen.setWidthChars(24);
    SCMDCuentas.setCaption("&Cuentas");
    FPLICuentadesde.setRange("0", "999999");
    FPLICuentahasta.setRange("0", "999999");
    SCMDResponsableDeCuenta.setCaption("Responsable de Cuenta");
    MLBLClasificador.setCaption("Clasificador");
    MLBLAgrupaciones.setCaption("Cuentas con las sig. Agrupaciones");
    MLSTAgrupaciones.setStyle(ui::ListBox::Style::CheckBox);
    MLBLMoneda.setCaption("Moneda");
    MLBLSignos.setCaption("Signo de los Saldos");
    MCHKNomostrarconsaldocero.setCaption("No mostrar cuentas con \"Saldo Total\" en cero");
    MLBLIntervalo.setCaption("Intervalos de :");
    SCMDActualizarafechadecierre.setCaption("Fijar como fecha más reciente, la del cierre de Ctas.Ctes.");
    for (ui::ComboBox* c :
         {&MCBXResponsableDeCuenta, &MCBXClasificador, &MCBXMoneda, &MCBXSignos, &MCBXIntervalo})
        c->setStyle(ui::ComboBox::Style::DropDownList);
    for (ui::Button* b : {&SCMDUen, &SCMDCuentas, &SCMDResponsableDeCuenta}) b->setTabStop(false);
    MCBXSignos.addItem("Todos");
    MCBXSignos.addItem("Solo Cuentas con \"" + saldoSigno + "\" Positivo");
    MCBXSignos.addItem("Solo Cuentas con \"" + saldoSigno + "\" Negativo");
    LlenarComboIntervalos(MCBXIntervalo);

    MLBLOrdenar.setCaption("DobleClik en tìtulo de columna para ordenar");
    SCMDCuentaCorriente.setCaption("&Cta.Cte.");
    SCMDCopiaralportapapeles.setCaption("Copiar al &Portapapeles");
    SCMDImprimir.setCaption("&Imprimir");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCausesValidation(false);
    FSPRCuentas.setOperationMode(ui::Grid::OperationMode::RowMode);
    FSPRCuentas.setMaxRows(0);
    // The grid and its buttons come after every filter and date of the form in the tab order.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FSPRCuentas, &SCMDCuentaCorriente, &SCMDCopiaralportapapeles, &SCMDImprimir, &SCMDSalir})
        c->setTabIndex(1);

    putInRow({&SCMDUen, &FPLIUen, &FTXTNombreuen, &SCMDCuentas, &FPLICuentadesde, &FPLICuentahasta});
    putInRow({&SCMDResponsableDeCuenta, &MCBXResponsableDeCuenta});
    putInRow({&MLBLClasificador, &MCBXClasificador});
    putInRow({&MLBLMoneda, &MCBXMoneda});
    putInRow({&MLBLSignos, &MCBXSignos});
    putInRow({&MCHKNomostrarconsaldocero});
    putInRow({&MLBLAgrupaciones, &MLSTAgrupaciones});
    putInRow({&MLBLIntervalo, &MCBXIntervalo, &SCMDActualizarafechadecierre});

    SCMDUen.onClick = [this] { FPLIUen.setFocus(); };
    FPLIUen.onLostFocus = [this] {
        forms::ConManejoError(host(), false, [this] {
            MostrarUenFiltro(s_, *this, FPLIUen, FTXTNombreuen);
            return true;
        });
    };
    MLSTAgrupaciones.onItemCheck = [this](int i) { MLSTAgrupaciones_ItemCheck(i); };
    SCMDCopiaralportapapeles.onClick = [this] { CopiarAlPortapapeles(FSPRCuentas.maxCols()); };
    SCMDSalir.onClick = [this] { hide(); };
}

void FormularioSaldos::DefinirGrilla(const std::vector<std::string>& titulos,
                                     const std::vector<double>& anchos, int primeraImporte,
                                     int ultimaImporte) {
    ui::Grid& g = FSPRCuentas;
    g.setMaxCols(static_cast<int>(titulos.size()));
    ui::CellFormat importe;
    importe.type = ui::CellType::Number;
    importe.decimals = 2;
    importe.thousands = true;
    importe.alignment = ui::Alignment::Right;
    for (int c = 1; c <= g.maxCols(); ++c) {
        g.setColumnHeader(c, titulos[static_cast<std::size_t>(c - 1)]);
        if (c >= primeraImporte && c <= ultimaImporte) g.setColumnFormat(c, importe);
        if (c <= static_cast<int>(anchos.size()))
            g.setColWidthChars(c, anchos[static_cast<std::size_t>(c - 1)]);
        else
            g.setColHidden(c, true);
    }
}

void FormularioSaldos::PrepararFiltros() {
    MCBXSignos.setListIndex(0);
    MCBXIntervalo.setListIndex(0);
    orden_.assign(1, 'C');  // code order
    FPLICuentadesde.setText("0");
    FPLICuentahasta.setText("999999");
    // Each list on its own: one that cannot be read (the gateway says so) leaves the others filled.
    auto paso = [this](auto&& llenar) {
        forms::ConManejoError(host(), false, [&] {
            llenar();
            return true;
        });
    };
    paso([this] { MostrarUenFiltroInicial(s_, *this, FPLIUen, FTXTNombreuen); });
    paso([this] {
        MLSTAgrupaciones.clear();
        codigosAgrupaciones_.assign(1, 0);
        MLSTAgrupaciones.addItem("Todos...");
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                            "SELECT AGP_DESCRIPCION, AGP_CODIGO FROM AGRUPACIONES ORDER BY AGP_CODIGO");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            MLSTAgrupaciones.addItem(os::Trim(rs[0].toText()));
            codigosAgrupaciones_.push_back(rs[1].toInt32());
        }
        MLSTAgrupaciones.setSelected(0, true);
    });
    paso([this] {
        // The parameter row names the local currency; the main menu loaded it, the analyses read it again.
        treasury::IECargarParametros(s_);
        const business::ContextoMonedas monedas = treasury::ContextoMonedasSesion(s_);
        monedaPesos_ = monedas.monedaPesos;
        business::LlenarComboMonedas(monedas, 0, 1, false, MCBXMoneda);
    });
    paso([this] { business::LlenarComboClasificador(s_, MCBXClasificador); });
    paso([this] { responsables_ = LlenarComboResponsables(s_, MCBXResponsableDeCuenta); });
}

void FormularioSaldos::MLSTAgrupaciones_ItemCheck(int indice) {
    if (!MLSTAgrupaciones.selected(indice)) return;
    if (indice == 0) {
        for (int i = 1; i < MLSTAgrupaciones.listCount(); ++i) MLSTAgrupaciones.setSelected(i, false);
    } else {
        MLSTAgrupaciones.setSelected(0, false);
    }
}

FiltroCuentasSaldos FormularioSaldos::Filtros() const {
    FiltroCuentasSaldos f;
    f.uen = static_cast<std::int16_t>(NumeroCampo(FPLIUen.text()));
    f.cuentaDesde = NumeroCampo(FPLICuentadesde.text());
    f.cuentaHasta = os::Trim(FPLICuentahasta.text()).empty() ? 999999 : NumeroCampo(FPLICuentahasta.text());
    // Nothing ticked lists no account: the user took "Todos..." off and chose no grouping.
    f.todasLasAgrupaciones = MLSTAgrupaciones.listCount() == 0 || MLSTAgrupaciones.selected(0);
    if (!f.todasLasAgrupaciones)
        for (int i = 1; i < MLSTAgrupaciones.listCount(); ++i)
            if (MLSTAgrupaciones.selected(i))
                f.agrupaciones.push_back(codigosAgrupaciones_[static_cast<std::size_t>(i)]);
    // "Todos..." by its text: a restricted user's list has no such item, and its first classifier
    // filters.
    const int clasificador = MCBXClasificador.listIndex();
    if (clasificador >= 0 && MCBXClasificador.list(clasificador) != "Todos...") {
        f.filtrarClasificador = true;
        f.clasificador = static_cast<std::int32_t>(MCBXClasificador.itemData(clasificador));
    }
    const ResponsableElegido responsable = LeerResponsableElegido(MCBXResponsableDeCuenta, responsables_);
    f.responsable = responsable.filtro;
    f.uenVendedor = responsable.uen;
    f.codigoVendedor = responsable.codigo;
    const int moneda = MCBXMoneda.listIndex();
    f.moneda = moneda >= 0 ? static_cast<std::int16_t>(MCBXMoneda.itemData(moneda)) : std::int16_t{0};
    f.monedaLocal = moneda < 0 || f.moneda == monedaPesos_;
    return f;
}

bool FormularioSaldos::LeerTablaTemporal(const TablaSaldos& t, const SentenciaSql& consulta,
                                         db::RecordSet& filas) {
    data::CLS_SQLADO& g = s_.GLO_SQLADO;
    bool leido = false;
    try {
        // A table a failed run left on this connection goes first.
        g.ExecCmdSql(s_.GLO_ConexionADO, t.borrar);
        g.ExecCmdSql(s_.GLO_ConexionADO, t.crear);
        g.ExecCmdSql(s_.GLO_ConexionADO, t.llenar.sql, t.llenar.parametros);
        g.GetRS(filas, s_.GLO_ConexionADO, consulta.sql, consulta.parametros);
        leido = true;
    } catch (const std::exception&) {
        // The gateway showed what failed.
    }
    try {
        g.ExecCmdSql(s_.GLO_ConexionADO, t.borrar);
    } catch (const std::exception&) {
    }
    return leido;
}

void FormularioSaldos::FilaDeFechas(std::initializer_list<ui::Control*> controles) {
    // Rows follow the declaration order; the grid's own place less one is free (the control declared
    // just before the grid sits in the interval's row).
    for (ui::Control* c : controles) c->setLayoutRow(FSPRCuentas.layoutRow() - 1);
}

void FormularioSaldos::HabilitarBotones(bool on) {
    for (ui::Button* b : {&SCMDSalir, &SCMDImprimir, &SCMDCuentaCorriente}) b->setEnabled(on);
    setMousePointer(on ? ui::MousePointer::Default : ui::MousePointer::Hourglass);
}

void FormularioSaldos::CopiarAlPortapapeles(int ultimaColumna) {
    ui::Grid& g = FSPRCuentas;
    const ui::Block bloque{0, 1, g.maxRows(), ultimaColumna};
    g.setOperationMode(ui::Grid::OperationMode::Normal);
    g.setSelection(bloque);
    host().setClipboardText(g.clipText(bloque));
    g.clearSelection();
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
}

void FormularioSaldos::AbrirCuentaCorriente(int columnaUen, const db::DateTime& desde) {
    ui::Grid& g = FSPRCuentas;
    const int fila = g.activeRow();
    if (fila < 1 || fila > g.maxRows()) return;
    const auto uen = static_cast<std::int16_t>(NumeroCampo(g.value(fila, columnaUen)));
    const std::int32_t codigo = NumeroCampo(g.value(fila, columnaUen + 1));
    if (uen == 0 && codigo == 0) return;  // the empty and totals rows name no account
    AbrirResumenHistorico(s_, *this, uen, codigo, os::Trim(g.text(fila, columnaUen + 2)),
                          {{"UenCuenta", db::Value(uen)},
                           {"CodigoCuenta", db::Value(codigo)},
                           {"LOC_FechaDesde", db::Value(desde)}});
    g.setFocus();
}

std::optional<db::DateTime> FormularioSaldos::FechaCierre() {
    return forms::ConManejoError(host(), std::optional<db::DateTime>{},
                                 [this] { return LeerFechaCierreCtasCtes(s_); });
}

std::optional<db::DateTime> FormularioSaldos::FechaValida(ui::DateBox& caja) {
    std::optional<db::DateTime> d = db::DateTime::parse(caja.text());
    if (!d || !caja.isValidDate() || os::Trim(caja.text()).empty()) {
        Avisar("Fecha inválida");
        return std::nullopt;
    }
    return d->dateOnly();
}

bool FormularioSaldos::VerificarRangoCuentas() {
    const FiltroCuentasSaldos f = Filtros();
    if (f.cuentaHasta >= f.cuentaDesde) return true;
    return forms::RechazarRangoInvertido(*this, "Verifique el rango de cuentas", "Cuentas", FPLICuentadesde);
}

void FormularioSaldos::Avisar(const std::string& texto) {
    host().msgBox(texto, ui::msg::Exclamation, "Atención");
}

}  // namespace accounts
