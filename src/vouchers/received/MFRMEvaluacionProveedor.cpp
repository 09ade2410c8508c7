/*
 * Rates a supplier: it turns the stored incidents and, for a critical account, the evaluated
 * purchase orders into an aptitude percentage, and looks up the class for it. The caller sets the
 * account, and optionally a limit date and `SoloCalculo`, before the form is shown. The first
 * activation runs CalcularEvaluacion, which fills the fields and, once its reads have succeeded,
 * the `Eval_` members. With `SoloCalculo` the form then hides itself at once. Hiding keeps the
 * results for the caller to read, while unloading clears them.
 */
#include "vouchers/received/MFRMEvaluacionProveedor.h"

#include "business/ValidarControlesGeneral.h"
#include "data/Numeradores.h"
#include "forms/Aperturas.h"
#include "platform/db/Error.h"
#include "platform/db/Rounding.h"
#include "platform/ui/Types.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace vouchers {

namespace {
// The implementation whose start date opens the order statistics.
constexpr std::int16_t kImplementacionEvaluacion = 27;
// The date the members carry when there is none.
const db::DateTime kSinFecha = db::DateTime::date(1900, 1, 1);

// Four decimals match the rounding of the averages, deviations and percentage, so the text shows
// the same figure that was calculated: 75 gives "75.0000".
std::string cuatroDecimales(double v) {
    char t[48];
    std::snprintf(t, sizeof t, "%.4f", v);
    return t;
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char may hold for accented letters.
std::string mayusculas(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// The error raised here ends in the handler of CalcularEvaluacion, which covers LeerCuenta as
// well, so a closed connection becomes a message and a hidden form.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw db::Error(db::ErrorKind::Connection, "conexion no está abierta");
    return *s.conexion;
}

// Columns are taken by position, so a query passed here must select the date first and the
// percentage second. The order of the rows is kept.
std::vector<std::pair<db::DateTime, double>> leer(db::RecordSet rs) {
    std::vector<std::pair<db::DateTime, double>> v;
    // A percentage left null counts as 0.
    for (; !rs.eof(); rs.moveNext()) v.emplace_back(rs[0].toDate(), rs[1].isNull() ? 0.0 : rs[1].toDouble());
    return v;
}
}  // namespace

// The list must come sorted by date, because the first and last dates are simply its two ends. An
// empty list returns early, which leaves both dates unset and avoids dividing by zero. For 10, 20
// and 30 the average is 20 and the squares add up to 200; 200 / 3 is 66.6667, and its root gives a
// deviation of 8.1650.
EstadisticaEvaluacion CalcularEstadistica(const std::vector<std::pair<db::DateTime, double>>& valores) {
    EstadisticaEvaluacion e;
    if (valores.empty()) return e;
    e.cantidad = static_cast<std::int32_t>(valores.size());
    e.primera = valores.front().first;
    e.ultima = valores.back().first;
    double suma = 0;
    for (const auto& [f, x] : valores) suma += x;
    e.promedio = db::roundHalfEven(suma / e.cantidad, 4);
    double cuadrados = 0;
    // The distances are measured from the average already rounded to four decimals, and the sum is
    // divided by the count, not by the count less one, so a single value has a deviation of 0 or
    // next to it.
    for (const auto& [f, x] : valores) cuadrados += (x - e.promedio) * (x - e.promedio);
    e.desviacion = db::roundHalfEven(std::sqrt(cuadrados / e.cantidad), 4);
    return e;
}

// Starts from 100 and averages in one percentage after another, so the latest event weighs one
// half, the one before it a quarter, and so on. The order therefore changes the result: 80 then 60
// gives 90 and then 75, while 60 then 80 gives 80 and then 80. With no events the supplier keeps
// 100. Rounding waits until the end so that it does not build up.
double PorcentajeAptitud(const std::vector<double>& porcentajes) {
    double p = 100;
    for (double x : porcentajes) p = (p + x) / 2;
    return db::roundHalfEven(p, 4);
}

MFRMEvaluacionProveedor::MFRMEvaluacionProveedor(data::Session& s)
    : forms::Formulario(s.host, "MFRMEvaluacionProveedor"), s_(s) {
    setCaption("Evaluación de Proveedor");
    setSize(9000, 1980);
    MlblCuenta.setCaption("Cuenta");
    MlblCuenta.setGeometry(120, 150, 700, 300);
    FPLIUen.setGeometry(850, 120, 600, 315);
    FPLICodigoCuenta.setGeometry(1500, 120, 1100, 315);
    FTXTNombre.setGeometry(2650, 120, 4200, 315);
    MCHKEsCuentaCritica.setCaption("Cuenta Crítica");
    MCHKEsCuentaCritica.setGeometry(7000, 120, 1800, 315);
    MlblPorcentaje.setCaption("% aptitud");
    MlblPorcentaje.setGeometry(120, 570, 1000, 300);
    FPDSPorcentajeAptitud.setGeometry(1150, 540, 1200, 315);
    MlblAptitud.setCaption("Aptitud");
    MlblAptitud.setGeometry(2500, 570, 800, 300);
    FTXTAptitud.setGeometry(3350, 540, 2600, 315);
    SCMDMostrar.setCaption("Mostrar Detalle");
    SCMDMostrar.setGeometry(6050, 510, 1650, 375);
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setGeometry(7800, 510, 1050, 375);
    SFRMEvaluacion.setGeometry(120, 1000, 8700, 2200);
    SFRMEvaluacion.setVisible(false);
    MFRAIncidentes.setCaption("Incidentes");
    MFRAIncidentes.setGeometry(0, 0, 4300, 2150);
    MFRAOrdenCompra.setCaption("Ordenes de Compra");
    MFRAOrdenCompra.setGeometry(4400, 0, 4300, 2150);
    MlblIncidentes.setCaption(" Porcentaje Incidencia ");
    MlblIncidentes.setGeometry(1500, 250, 2200, 300);
    MlblOrdenes.setCaption(" ICP ");
    MlblOrdenes.setGeometry(1500, 250, 2200, 300);
    // Titles and fields are paired by position and the loop counts the fields, so `titulos` needs
    // at least as many entries as `campos`. Row n sits 300 units below the one before: the fields'
    // tops go from 580 to 1780.
    const auto bloque = [this](ui::Frame& marco, std::initializer_list<const char*> titulos,
                               std::initializer_list<ui::TextBox*> campos, const std::string& prefijo) {
        int n = 0;
        auto t = titulos.begin();
        for (ui::TextBox* c : campos) {
            ui::Label& l = addTo<ui::Label>(marco, prefijo + std::to_string(n));
            l.setCaption(*t++);
            l.setGeometry(120, 600 + n * 300, 1100, 285);
            c->setGeometry(1300, 580 + n * 300, 1500, 285);
            c->setEnabled(false);
            etiquetas.push_back(&l);
            ++n;
        }
    };
    bloque(MFRAIncidentes, {"Cantidad", "Primero", "Ultimo", "Promedio", "Desv.Std."},
           {&FPLICantidadIncidentes, &FPDTFechaPrimerIncidente, &FPDTFechaUltimoIncidente,
            &FPDSPromedioIncidente, &FPDSDesviacionStrdIncidente},
           "MlblIncidente");
    bloque(MFRAOrdenCompra, {"Cantidad", "Primera", "Ultima", "Promedio", "Desv.Std."},
           {&FPLICantidadOOCC, &FPDTFechaPrimerOOCC, &FPDTFechaUltimaOOCC, &FPDSPromedioICP,
            &FPDSDesviacionStrdICP},
           "MlblOrden");
    SCMDDetalleIncidentes.setCaption("Det");
    SCMDDetalleIncidentes.setGeometry(3000, 580, 600, 315);
    SCMDDetalleOOCC.setCaption("Det");
    SCMDDetalleOOCC.setGeometry(3000, 580, 600, 315);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FPLIUen, &FPLICodigoCuenta, &FTXTNombre,
                                                              &MCHKEsCuentaCritica, &FPDSPorcentajeAptitud})
        c->setEnabled(false);
    // Read-only rather than disabled: a disabled field would hide the class's colours.
    FTXTAptitud.setReadOnly(true);
    // `SoloCalculo` has to be set before the form loads, or a calculation meant to be silent would
    // appear at full size.
    onLoad = [this] {
        if (SoloCalculo) setSize(1, 1);
    };
    onActivate = [this] { Form_Activate(); };
    // A form loaded again for another account starts from nothing.
    onUnload = [this](bool&) {
        // The caller must copy the `Eval_` results before it unloads the form.
        CuentaUen = 0;
        CuentaCod = 0;
        SoloCalculo = false;
        Eval_Critico = false;
        Eval_PorcentajeApt = 0;
        Eval_Aptitud.clear();
        Eval_CantidadIncidentes = Eval_CantidadOOCC = 0;
        Eval_PromedioIncidente = Eval_DesviacionStrdIncidente = Eval_PromedioICP = Eval_DesviacionStrdICP = 0;
    };
    SCMDMostrar.onClick = [this] { SCMDMostrar_Click(); };
    SCMDDetalleIncidentes.onClick = [this] { SCMDDetalleIncidentes_Click(); };
    SCMDSalir.onClick = [this] { CerrarFormulario(); };
}

// The flag is cleared before the calculation, so a later activation, such as the return from the
// incidents grid, does not calculate again. A failed calculation hides the form at once, because
// there is nothing complete to show.
void MFRMEvaluacionProveedor::Form_Activate() {
    if (PrimeraActivacion) {
        PrimeraActivacion = false;
        if (!CalcularEvaluacion()) {
            hide();
            return;
        }
    }
    if (SoloCalculo) CerrarFormulario();
}

// The row stays in `cuenta_`, from which CalcularEvaluacion takes the name. A missing account
// gives a message and false; a failed query is not caught here and goes up to the caller's
// handler.
bool MFRMEvaluacionProveedor::LeerCuenta() {
    cuenta_ = lectura(s_).query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                                {db::Value(CuentaUen), db::Value(CuentaCod)});
    if (cuenta_.eof()) {
        host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
        return false;
    }
    return true;
}

// A date that is not set is shown blank here, while the matching `Eval_` member receives
// kSinFecha.
void MFRMEvaluacionProveedor::Mostrar(const EstadisticaEvaluacion& e, ui::TextBox& cantidad,
                                      ui::TextBox& primera, ui::TextBox& ultima, ui::TextBox& promedio,
                                      ui::TextBox& desviacion) {
    cantidad.setText(std::to_string(e.cantidad));
    primera.setText(e.primera ? e.primera->ddmmyyyy() : "");
    ultima.setText(e.ultima ? e.ultima->ddmmyyyy() : "");
    promedio.setText(cuatroDecimales(e.promedio));
    desviacion.setText(cuatroDecimales(e.desviacion));
}

// The limit date narrows the two blocks of statistics alone. The percentage comes from the
// supplier's incidents whatever their date, plus, if the account is critical, the evaluated orders
// since the start date.
bool MFRMEvaluacionProveedor::CalcularEvaluacion() {
    try {
        if (!LeerCuenta()) return false;
        FPLIUen.setValue(std::to_string(CuentaUen));
        FPLICodigoCuenta.setValue(std::to_string(CuentaCod));
        const db::Value nombre = cuenta_["MAE_RAZONSOCIAL"];
        FTXTNombre.setText(nombre.toText());
        // A mark that cannot be read stops the evaluation rather than rate the supplier as not critical.
        const bool critica = business::LeerMarcaCuenta(s_, CuentaUen, CuentaCod, 2);
        MCHKEsCuentaCritica.setValue(critica);
        db::Connection& cn = lectura(s_);
        const db::Params cuenta{db::Value(CuentaUen), db::Value(CuentaCod)};
        db::Params conHasta = cuenta;
        // The limit's whole day, whatever time of day a row stores.
        const std::optional<db::Value> diaSiguiente =
            FechaOOCCHasta ? std::optional<db::Value>(db::Value(db::DateTime::fromSerial(
                                 std::floor(FechaOOCCHasta->dateOnly().toSerial()) + 1)))
                           : std::nullopt;
        // A limit of 15 March at 14:30 becomes "before 16 March 00:00", so an incident at 23:59 on
        // the 15th counts and one at midnight does not. The condition is the last one in the text,
        // so its value must also be the last one bound.
        const std::string hasta = diaSiguiente ? " AND ICD_FECHA < ?" : "";
        if (diaSiguiente) conHasta.push_back(*diaSiguiente);
        const auto incidentes = leer(cn.query(
            "SELECT ICD_FECHA, ICD_PORCENTAJE FROM EVAL_INCIDENTESPROVEEDOR WHERE ICD_CODIGOUEN = ? AND "
            "ICD_CODIGOMAE = ?" +
                hasta + " ORDER BY ICD_FECHA",
            conHasta));
        const EstadisticaEvaluacion ei = CalcularEstadistica(incidentes);
        Mostrar(ei, FPLICantidadIncidentes, FPDTFechaPrimerIncidente, FPDTFechaUltimoIncidente,
                FPDSPromedioIncidente, FPDSDesviacionStrdIncidente);
        // This start date applies to the orders; the incidents have no lower limit.
        const db::DateTime inicio = data::ObtenerFechaVigenciaImplementacion(s_, kImplementacionEvaluacion);
        const std::string ordenes =
            "SELECT OCC_FECHAORDEN, OCC_ICP FROM ORDENCOMPRACALIDADCABEZA WHERE OCC_UENPROVEEDOR = ? AND "
            "OCC_CODIGOPROVEEDOR = ? AND OCC_FECHAORDEN >= ? AND OCC_EVALUADA = 'S'";
        db::Params p = cuenta;
        p.push_back(db::Value(inicio));
        // The copy takes the limit for the statistics, while `p` stays without it for the critical
        // supplier's query further down, which reuses the text of `ordenes`.
        db::Params pHasta = p;
        if (diaSiguiente) pHasta.push_back(*diaSiguiente);
        const EstadisticaEvaluacion eo = CalcularEstadistica(leer(cn.query(
            ordenes + (diaSiguiente ? " AND OCC_FECHAORDEN < ?" : "") + " ORDER BY OCC_FECHAORDEN", pHasta)));
        Mostrar(eo, FPLICantidadOOCC, FPDTFechaPrimerOOCC, FPDTFechaUltimaOOCC, FPDSPromedioICP,
                FPDSDesviacionStrdICP);
        // Every incident and, for a critical supplier, every evaluated order, by date; on a tie the
        // incident goes first.
        std::vector<std::pair<db::DateTime, double>> sucesos = leer(cn.query(
            "SELECT ICD_FECHA, ICD_PORCENTAJE FROM EVAL_INCIDENTESPROVEEDOR WHERE ICD_CODIGOUEN = ? AND "
            "ICD_CODIGOMAE = ? ORDER BY ICD_FECHA",
            cuenta));
        if (critica) {
            const auto o = leer(cn.query(ordenes + " ORDER BY OCC_FECHAORDEN", p));
            std::vector<std::pair<db::DateTime, double>> juntos;
            // Merges two lists that are already sorted by date. The end of `o` is tested first so
            // that `o[j]` is not read past its end. Incidents on days 3 and 8 with orders on days
            // 3 and 5 give incident 3, order 3, order 5, incident 8. The order matters because
            // PorcentajeAptitud weighs later events more.
            std::size_t i = 0, j = 0;
            while (i < sucesos.size() || j < o.size())
                if (j == o.size() || (i < sucesos.size() && !(o[j].first < sucesos[i].first)))
                    juntos.push_back(sucesos[i++]);
                else
                    juntos.push_back(o[j++]);
            sucesos = std::move(juntos);
        }
        std::vector<double> porcentajes;
        for (const auto& [f, x] : sucesos) porcentajes.push_back(x);
        const double aptitud = PorcentajeAptitud(porcentajes);
        FPDSPorcentajeAptitud.setText(cuatroDecimales(aptitud));
        // Both ends of a range are included, so a percentage on a shared border matches two rows
        // and the lower range wins: with 0 to 60 and 60 to 100, a 60 takes the first. With no
        // matching range the class is empty and the evaluation still succeeds.
        db::RecordSet rango = cn.query(
            "SELECT APT_APTITUD FROM EVAL_RANGOSDEAPTITUD WHERE APT_RANGODESDE <= ? AND APT_RANGOHASTA >= ? "
            "ORDER BY APT_RANGODESDE",
            {db::Value(aptitud), db::Value(aptitud)});
        std::string clase;
        if (!rango.eof() && !rango[0].isNull()) clase = rango[0].toText();
        FTXTAptitud.setText(clase);
        // Upper case serves the comparison alone; the field and `Eval_Aptitud` keep the class as
        // stored. A class other than these three leaves the colours as they were.
        const std::string c = mayusculas(clase);
        if (c == "APTO") {
            FTXTAptitud.setBackColor(ui::rgb(0, 255, 0));
            FTXTAptitud.setForeColor(ui::rgb(255, 255, 255));
        } else if (c == "APTO CONDICIONAL") {
            FTXTAptitud.setBackColor(ui::rgb(255, 255, 0));
            FTXTAptitud.setForeColor(ui::rgb(0, 0, 0));
        } else if (c == "NO APTO") {
            FTXTAptitud.setBackColor(ui::rgb(255, 0, 0));
            FTXTAptitud.setForeColor(ui::rgb(255, 255, 255));
        }
        // The results are assigned after the last read, so an evaluation that fails half way does
        // not mix new figures with earlier ones.
        Eval_Critico = critica;
        Eval_PorcentajeApt = aptitud;
        Eval_Aptitud = clase;
        Eval_CantidadIncidentes = ei.cantidad;
        Eval_FechaPrimerIncidente = ei.primera.value_or(kSinFecha);
        Eval_FechaUltimoIncidente = ei.ultima.value_or(kSinFecha);
        Eval_PromedioIncidente = ei.promedio;
        Eval_DesviacionStrdIncidente = ei.desviacion;
        Eval_CantidadOOCC = eo.cantidad;
        Eval_FechaPrimerOOCC = eo.primera.value_or(kSinFecha);
        Eval_FechaUltimaOOCC = eo.ultima.value_or(kSinFecha);
        Eval_PromedioICP = eo.promedio;
        Eval_DesviacionStrdICP = eo.desviacion;
        return true;
    } catch (const std::exception& e) {
        // An evaluation that could not be read in full is not shown (a silent caller reads no class).
        forms::MostrarError(host(), e);
        return false;
    }
}

// The button's caption is the state of the panel, so its two wordings must stay the same here and
// in the constructor. The height of 1980 is the constructor's collapsed one.
void MFRMEvaluacionProveedor::SCMDMostrar_Click() {
    const bool mostrar = SCMDMostrar.caption() == "Mostrar Detalle";
    SFRMEvaluacion.setVisible(mostrar);
    setSize(width(), mostrar ? 4305 : 1980);
    SCMDMostrar.setCaption(mostrar ? "Ocultar Detalle" : "Mostrar Detalle");
}

void MFRMEvaluacionProveedor::SCMDDetalleIncidentes_Click() {
    // The account goes over from the members the evaluation used, and the name from the field it
    // filled. `GLO_Modo` belongs to the session, not to this form, so it is set before the grid
    // opens and is not restored here.
    forms::Apertura a{s_, "MFRMGrillaMaestroCuentasIncidentes"};
    a.llamador = this;
    s_.GLO_Modo = "S";
    a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                     {"FPLIUen", db::Value(CuentaUen)},
                     {"FPLICodigoCuenta", db::Value(CuentaCod)},
                     {"FTXTNombre", db::Value(FTXTNombre.text())}};
    forms::AbrirFormularioOAvisar(a);
}

// Hides without unloading, so the `Eval_` members can still be read after the dialog closes.
void MFRMEvaluacionProveedor::CerrarFormulario() {
    hide();
}

}  // namespace vouchers
