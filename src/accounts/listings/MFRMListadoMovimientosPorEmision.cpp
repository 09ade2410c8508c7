#include "accounts/listings/MFRMListadoMovimientosPorEmision.h"

#include "business/CuentasAlertas.h"
#include "business/Monedas.h"
#include "data/FuncionesAPIs.h"
#include "forms/Validacion.h"
#include "platform/db/Connection.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"

#include <exception>

namespace accounts {

namespace {

using db::Value;

// The voucher types with customer movements; the options narrow them to the printed vouchers of
// electronic books or to the received ones. Every type starts checked.
const char* kTiposComprobante =
    "SELECT DISTINCT DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, TCC_DENOMINACION, 1 AS LISTAR FROM IECTASCTES "
    "JOIN IETCOMPROBTCODIGO ON TCC_TIPO = DEU_TIPOCONCTACTE AND TCC_CODIGO = DEU_CONCEPTOCTACTE JOIN "
    "IETCOMPROBSUC ON TCO_TIPO = TCC_TIPO WHERE DEU_TIPOENTIDAD = 1";
const char* kEmitidos = " AND TCC_IMPRIME = 'S' AND TCC_INHABILITADO = 0 AND TCO_TIPOTALONARIO = 3";
const char* kRecibidos = " AND TCC_IMPRIME = 'N' AND TCC_INHABILITADO = 0 AND TCO_TIPOTALONARIO = 1";

}  // namespace

MFRMListadoMovimientosPorEmision::MFRMListadoMovimientosPorEmision(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadoMovimientosPorEmision"), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    setCaption("Listado de Movimientos por Fecha de Emisión");
    MLBLDesde.setCaption("Fecha desde");
    MLBLHasta.setCaption("hasta");
    putInRow({&MLBLDesde, &FPDTDesde, &MLBLHasta, &FPDTHasta});
    MLBLClasificador.setCaption("Clasificador");
    MCBXClasificador.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLClasificador, &MCBXClasificador});
    MLBLUenContabilizacion.setCaption("Uen de Contabilización");
    MCBXUenContabilizacion.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLUenContabilizacion, &MCBXUenContabilizacion});
    MLBLMoneda.setCaption("Mostrar importes en ");
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLMoneda, &MCBXMoneda});
    SFRMComprobantes.setCaption("Comprobantes");
    SOPTEmitidos.setCaption("Emitidos");
    SOPTRecibidos.setCaption("Recibidos");
    SOPTTodos.setCaption("Todos");
    putInRow({&SOPTEmitidos, &SOPTRecibidos, &SOPTTodos});
    ui::Grid& g = FSPRComprobantes;
    g.setMaxCols(ColListar);
    g.setMaxRows(0);
    g.setVisibleRows(8);
    g.setColumnHeader(ColTipo, "Tipo");
    g.setColumnHeader(ColCodigo, "Código");
    g.setColumnHeader(ColDescripcion, "Descripción");
    g.setColumnHeader(ColListar, " ");
    g.setColWidthChars(ColTipo, 5);
    g.setColWidthChars(ColCodigo, 7);
    g.setColWidthChars(ColDescripcion, 40);
    g.setColWidthChars(ColListar, 3);
    ui::CellFormat estatico;
    estatico.type = ui::CellType::Static;
    g.setColumnFormat(-1, estatico);
    ui::CellFormat tilde;
    tilde.type = ui::CellType::Check;
    g.setColumnFormat(ColListar, tilde);
    SFRMComprobantes.setVisible(false);
    SOPTTodos.setValue(true);
    SCMDImprimir.setCaption("&Imprimir");
    SCMDCancelar.setCaption("&Cancelar");
    SCMDCancelar.setCausesValidation(false);
    putInRow({&SCMDImprimir, &SCMDCancelar});

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    for (ui::OptionButton* o : {&SOPTEmitidos, &SOPTRecibidos, &SOPTTodos})
        o->onClick = [this] {
            forms::ConManejoError(host(), false, [this] {
                CargarTiposComprobante();
                return true;
            });
        };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDCancelar.onClick = [this] { SCMDCancelar_Click(); };
}

bool MFRMListadoMovimientosPorEmision::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "FiltroComprobantesMovimientos")
        FiltroComprobantesMovimientos = valor.toBoolOr(false);
    else
        return false;
    return true;
}

void MFRMListadoMovimientosPorEmision::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    try {
        InicializarMovimientosEmision();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        hide();
    }
}

void MFRMListadoMovimientosPorEmision::InicializarMovimientosEmision() {
    if (FiltroComprobantesMovimientos && s_.GLO_EsSupervisor) {
        SFRMComprobantes.setVisible(true);
        SOPTTodos.setValue(true);
        CargarTiposComprobante();
    }
    Rango.Reiniciar();
    FPDTDesde.setText(s_.GLO_FechaResto.ddmmyyyy());
    FPDTHasta.setText(s_.GLO_FechaResto.ddmmyyyy());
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
    MCBXUenContabilizacion.addItem("Distinta de la Uen de la Cuenta", 9999);
    MCBXUenContabilizacion.setListIndex(0);
    business::LlenarComboClasificador(s_, MCBXClasificador);
}

void MFRMListadoMovimientosPorEmision::CargarTiposComprobante() {
    ui::Grid& g = FSPRComprobantes;
    g.setMaxRows(0);
    std::string sql = kTiposComprobante;
    if (SOPTEmitidos.value()) sql += kEmitidos;
    if (SOPTRecibidos.value()) sql += kRecibidos;
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql + " ORDER BY TCC_DENOMINACION", db::Params{});
    int fila = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        g.setMaxRows(++fila);
        g.setText(fila, ColTipo, os::Trim(rs[0].toText()));
        g.setText(fila, ColCodigo, os::Trim(rs[1].toText()));
        g.setText(fila, ColDescripcion, os::Trim(rs[2].toText()));
        g.setValue(fila, ColListar, "1");
    }
}

bool MFRMListadoMovimientosPorEmision::VerificarFechas() {
    auto rechazar = [this](const char* mensaje, ui::DateBox& foco) {
        host().msgBox(mensaje, ui::msg::Exclamation, "Atención");
        foco.setFocus();
        return false;
    };
    const std::optional<db::DateTime> desde = FechaListado(FPDTDesde);
    if (!desde) return rechazar("Verifique la fecha ingresada", FPDTDesde);
    const std::optional<db::DateTime> hasta = FechaListado(FPDTHasta);
    if (!hasta) return rechazar("Verifique la fecha ingresada", FPDTHasta);
    if (*hasta < *desde)
        return forms::RechazarRangoInvertido(*this, "Verifique el rango solicitado", "Fechas", FPDTDesde,
                                             true);
    return true;
}

ArgumentosListado MFRMListadoMovimientosPorEmision::ArgumentosMovimientosEmision() const {
    ArgumentosListado a;
    a.entero(Rango.UenDesde())
        .entero(Rango.CuentaDesde())
        .entero(Rango.UenHasta())
        .entero(Rango.CuentaHasta());
    const std::optional<db::DateTime> desde = FechaListado(FPDTDesde), hasta = FechaListado(FPDTHasta);
    a.texto(desde ? desde->yyyymmdd() : std::string()).texto(hasta ? hasta->yyyymmdd() : std::string());
    std::int32_t moneda = DatoElegido(MCBXMoneda);
    if (moneda == treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(1)) moneda = 0;
    a.entero(moneda).entero(DatoElegido(MCBXUenContabilizacion)).entero(DatoElegido(MCBXClasificador));
    a.texto(SFRMComprobantes.visible() ? "LST" : "");
    // The work table's rows are this module's and this computer's.
    a.texto(s_.GLO_Subsistema).texto(s_.GLO_NombrePC);
    return a;
}

void MFRMListadoMovimientosPorEmision::GrabarComprobantesAListar() {
    db::Connection& cn = s_.Graba_conexion ? *s_.Graba_conexion : *s_.conexion;
    db::Transaction t(cn);
    cn.execute("DELETE FROM LST_COMPROBANTESALISTAR WHERE LST_SUBSISTEMA = ? AND LST_NOMBREPC = ?",
               {Value(s_.GLO_Subsistema), Value(s_.GLO_NombrePC)});
    const ui::Grid& g = FSPRComprobantes;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        if (g.value(fila, ColListar) != "1") continue;
        cn.execute(
            "INSERT INTO LST_COMPROBANTESALISTAR (LST_SUBSISTEMA, LST_NOMBREPC, LST_TIPOCOMPROBANTE, "
            "LST_CODIGOCOMPROBANTE, LST_DESCRIPCIONCOMPROBANTE) VALUES (?, ?, ?, ?, ?)",
            {Value(s_.GLO_Subsistema), Value(s_.GLO_NombrePC), Value(g.text(fila, ColTipo)),
             Value(g.text(fila, ColCodigo)), Value(g.text(fila, ColDescripcion))});
    }
    t.commit();
}

void MFRMListadoMovimientosPorEmision::BorrarComprobantesAListar() {
    db::Connection& cn = s_.Graba_conexion ? *s_.Graba_conexion : *s_.conexion;
    cn.execute("DELETE FROM LST_COMPROBANTESALISTAR WHERE LST_SUBSISTEMA = ? AND LST_NOMBREPC = ?",
               {Value(s_.GLO_Subsistema), Value(s_.GLO_NombrePC)});
}

void MFRMListadoMovimientosPorEmision::SCMDImprimir_Click() {
    Rango.UenCeroEsUno();
    if (!Rango.VerificarRango() || !VerificarFechas()) return;
    try {
        if (SFRMComprobantes.visible()) GrabarComprobantesAListar();
        reports::Reportes& r = Salida.reportes(s_);
        reports::ColeccionCampos& p = r.GLO_ParametrosReporte;
        reports::VaciarColeccion(p);
        reports::AgregarParametroReporte(p, 1, "1", Value(TextoElegido(MCBXMoneda)));
        AgregarAlcanceListado(
            p, AlcanceListado({{"Emisión", FechasImpresas(FPDTDesde, FPDTHasta)},
                               {"U.E.N.", RangoImpreso(Rango.UenDesde(), Rango.UenHasta())},
                               {"Cuenta", RangoImpreso(Rango.CuentaDesde(), Rango.CuentaHasta())},
                               {"Clasificador", TextoElegido(MCBXClasificador)},
                               {"U.E.N. de Contabilización", TextoElegido(MCBXUenContabilizacion)}}));
        ImprimirListadoVistaPrevia(r, "SaldosMovimientosEmi.rpt", "List_SaldosMovimientosEmi",
                                   ArgumentosMovimientosEmision().valores, caption());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void MFRMListadoMovimientosPorEmision::SCMDCancelar_Click() {
    // This station's types go; another station's listing keeps its own.
    forms::ConManejoError(host(), false, [this] {
        BorrarComprobantesAListar();
        return true;
    });
    hide();
}

}  // namespace accounts
