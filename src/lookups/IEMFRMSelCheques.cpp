/*
 * Lets the user mark any number of cheques and coupons in a grid and hands the marked rows back to
 * the caller. AbrirSelCheques builds the dialog and MostrarAyuda runs it; Presets writes the
 * caller's properties into the filters and Consulta turns the filters into the query. The marks
 * live only in column 1 of the grid: clicks, Enter and the select-all button change them there,
 * and SCMDSeleccionar_Click reads them into filseleccionada just before closing. AbrirSelCheques
 * then copies that string and the chosen rows' columns into the result.
 */
#include "lookups/IEMFRMSelCheques.h"

#include "forms/OrdenGrilla.h"
#include "forms/Seleccion.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "lookups/Apertura.h"
#include "lookups/AyudaBusqueda.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/DocumentosCheque.h"

namespace lookups {

namespace {

constexpr const char* kFecha = "AAAAMMDD";
// Grid positions, counted from 1 in the order of the `columnas` list below. Inserting a column
// before one of these means changing its number here.
constexpr int kColumnaMarca = 1, kColumnaImporte = 9, kColumnaEntregado = 11;

}  // namespace

// An account class that no case names admits every value, so 0, the default of FB_clasecuentaBCT,
// restricts nothing. With account class 11, value 11 passes and 12 fails; with account class 1,
// both pass.
bool ClaseValorAdmitida(std::uint8_t claseCuenta, int claseValor) {
    switch (claseCuenta) {
        case 1:
        case 2:
            return claseValor == 1 || claseValor == 2 || claseValor == 10 || claseValor == 11 ||
                   claseValor == 12;
        case 11:
        case 12:
            return claseValor == claseCuenta;
        case 90:
            return false;
        default:
            return true;
    }
}

IEMFRMSelCheques::IEMFRMSelCheques(data::Session& s)
    : AyudaCheques(s, "IEMFRMSelCheques", "Ssprtabla",
                   {.caption = "Selección de Cheques / Cupones",
                    .area = "SAR_SPRCHEQUES",
                    .filasPagina = 12,
                    .ordenPorDefecto = "",
                    .columnas = {{" ", "", 315, "TXT"},  // the mark
                                 {"Banco", "DOC_EMISOR", 720, "INT"},
                                 {"Denominación", "BCO_DENOMINACION", 2010, "TXT"},
                                 {"Cheque/Cupon", "DOC_NUMERODOC", 1785, "TXT"},
                                 {"Clase", "DOC_CLASEDOC", 765, "TXT"},
                                 {"Origen", "DOC_ORIGENDOC", 750, "TXT"},
                                 {"Fec. Emi.", "DOC_FECHAEMISION", 1020, "TXT", "", kFecha},
                                 {"Moneda", "MON_DENOMINACION", 780, "TXT"},
                                 {"Importe", "DOC_TOTALMONEDA", 1080, "DBL"},
                                 {"Vencimiento", "DOC_FECHAVENC", 1215, "TXT", "", kFecha},
                                 {"Entregado", "DOC_ING_ENTREGADOPOR", 1845, "TXT"},
                                 {"Localidad", "DOC_ING_CODPOSTAL", 1545, "TXT"}},
                    .cargaCondicionada = true,
                    .tipoGrilla = forms::kGrillaConsultaDesde2}) {
    setMovable(false);
    MLBLFechaDesde.setCaption("Fecha Desde : ");
    MLBLFechaHasta.setCaption("Fecha Hasta : ");
    MLBLEntregado.setCaption("Entregado Por/A:");
    ScmdSeleccionarTodo.setCaption("Sel. &Todo");
    ScmdSeleccionarTodo.setTabIndex(kTabGrilla + 2);
    ScmdSeleccionarTodo.setLayoutRow(11);
    SCMDSalir.setTabIndex(kTabGrilla + 3);
    FormatoImporte(kColumnaImporte);

    // Assigned after the base constructor has run, so these handlers replace any that it set on
    // the same buttons and grid.
    SCMDSeleccionar.onClick = [this] { SCMDSeleccionar_Click(); };
    ScmdSeleccionarTodo.onClick = [this] { ScmdSeleccionarTodo_Click(); };
    Ssprtabla.onCellClick = [this](int c, int f) { Ssprtabla_Click(c, f); };
    Ssprtabla.onCellDblClick = nullptr;  // a double click chooses nothing, and no column sorts
}

// `paruen` lands in the inherited Sucursal, so the base Presets fills the UEN filter from it. A
// null puts each of these properties back to the value that restricts nothing.
bool IEMFRMSelCheques::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "paruen")
        Sucursal = valor.isNull() ? 0 : valor.toInt16();
    else if (nombre == "parestado")
        parestado = valor.isNull() ? 0 : valor.toByte();
    else if (nombre == "ParFechaHasta")
        ParFechaHasta = valor.isNull() ? std::string() : os::Trim(valor.toText());
    else if (nombre == "parmoneda")
        parmoneda = valor.isNull() ? 0 : valor.toInt16();
    else if (nombre == "FB_clasecuentaBCT")
        FB_clasecuentaBCT = valor.isNull() ? 0 : valor.toByte();
    else
        return AyudaCheques::AsignarPropiedad(nombre, valor);
    return true;
}

void IEMFRMSelCheques::Presets() {
    // Emptied first, so a dialog that is then closed without choosing hands back no earlier
    // selection.
    filseleccionada.clear();
    FmskFechaHasta.setEnabled(true);
    AyudaCheques::Presets();
    if (Action != 5) return;
    if (!ParFechaHasta.empty()) {
        // The property comes as day, month, year, while Filtros reads the box back as year, month,
        // day: "31122024" is shown as a date and reaches the query from "20241231".
        std::string fecha = ParFechaHasta;
        forms::CMAsignaControl(*this, FmskFechaHasta, false, "DDMMAAAA", fecha);
        FmskFechaHasta.setEnabled(false);
    }
    ScmdSeleccionarTodo.setVisible(true);
    ScmdSeleccionarTodo.setEnabled(false);
}

ConsultaAyuda IEMFRMSelCheques::Consulta() {
    const FiltroCheques f = Filtros();
    ConsultaAyuda c{
        "SELECT DOC_EMISOR, DOC_NUMERODOC, DOC_CLASEDOC, DOC_ORIGENDOC, DOC_FECHAEMISION, DOC_CODIGOMONEDA, "
        "DOC_TOTALMONEDA, DOC_FECHAVENC, DOC_CAMBIOMONEDA, DOC_TOTAL, DOC_ESTADODOC, DOC_ING_ENTREGADOPOR, "
        "DOC_ING_CODPOSTAL, DOC_SAL_ENTREGADOA, BCO_DENOMINACION, MON_DENOMINACION, DOC_CLASEVALOR "
        "FROM IEDOCUMENTOS, IEBANCOS, IEMONEDAS"};
    CondicionesFiltroCheques(c, f, "DOC_FECHAVENC");
    // Who delivered a third party's document, or whom an own one went to; without an origin, nothing.
    if (f.origen >= 0)
        CondicionContiene(
            c, conexion(),
            f.origen == treasury::kOrigenDocTerceros ? "DOC_ING_ENTREGADOPOR" : "DOC_SAL_ENTREGADOA",
            f.entregado);
    if (parestado != 0) c.Donde("DOC_ESTADODOC = ?", {db::Value(static_cast<std::int16_t>(parestado))});
    if (parmoneda != 0) c.Donde("DOC_CODIGOMONEDA = ?", {db::Value(parmoneda)});
    // These two conditions are the joins of the three tables in the FROM list; without them each
    // document would be paired with every bank and currency. The cast is needed because DOC_EMISOR
    // holds the bank code as text.
    c.Donde("CAST(DOC_EMISOR AS INTEGER) = BCO_CODIGO");
    c.Donde("DOC_CODIGOMONEDA = MON_CODIGO");
    return c;
}

// Works on the current row of GR_Det. The columns with a format (both dates) go to the base class,
// and "Entregado" picks its field by the origin of the row itself, so a list loaded without an
// origin filter can show both kinds.
std::string IEMFRMSelCheques::TextoCelda(int columna, const ColumnaAyuda& col) {
    if (!GR_Det || GR_Det->EsFin()) return {};
    if (!col.formato.empty()) return AyudaCheques::TextoCelda(columna, col);
    if (columna == kColumnaEntregado) {
        const db::Value origen = GR_Det->Campo("DOC_ORIGENDOC");
        if (origen.isNull()) return {};
        switch (origen.toInt32Or(-1)) {
            case treasury::kOrigenDocTerceros:
                return GR_Det->Campo("DOC_ING_ENTREGADOPOR").toText();
            case treasury::kOrigenDocPropio:
                return GR_Det->Campo("DOC_SAL_ENTREGADOA").toText();
            default:
                return {};
        }
    }
    return TextoCeldaCheque(col.campo, GR_Det->Campo(col.campo));
}

// The base check runs first and already refuses an empty value class, so the rule added here only
// has to compare the chosen one with the account. With FB_clasecuentaBCT at 12, choosing value
// class 11 gives the error.
bool IEMFRMSelCheques::ValidarCampo(int numero, ui::Control& campo, const std::string& etiqueta) {
    if (!AyudaCheques::ValidarCampo(numero, campo, etiqueta)) return false;
    if (numero != 1) return true;
    return forms::AplicarReglaCampo(*this, campo, [&] {
        const int i = McboClaseValor.listIndex();
        if (i < 0 || ClaseValorAdmitida(FB_clasecuentaBCT, static_cast<int>(McboClaseValor.itemData(i))))
            return true;
        forms::MostrarErrorValidacion(*this, campo, "Valor no Permitido");
        return false;
    });
}

void IEMFRMSelCheques::DespuesDeCargar() {
    AyudaCheques::DespuesDeCargar();
    guardaClick_ = true;
    // Follows the state of the select button, so the base class must have finished its own work
    // after the load before this is read.
    if (Action == 5) ScmdSeleccionarTodo.setEnabled(SCMDSeleccionar.enabled());
}

// ---- marking

void IEMFRMSelCheques::Ssprtabla_LlenarCelda(int fila) {
    forms::DefinicionTabla* t = tabla();
    if (!t) return;
    // The cell itself is the only record of the mark; there is no separate list of marked rows to
    // keep in step.
    std::string marca = Ssprtabla.value(fila, kColumnaMarca) == forms::kMarcaSeleccion
                            ? ""
                            : std::string(forms::kMarcaSeleccion);
    forms::AsignarCelda(*this, Ssprtabla, *t, fila, kColumnaMarca, false, "", marca);
}

void IEMFRMSelCheques::Ssprtabla_Click(int, int fila) {
    forms::ConManejoError(host(), false, [&] {
        forms::DefinicionTabla* t = tabla();
        if (!t || !GR_Det || fila < 1 || fila > Ssprtabla.maxRows()) return false;
        // The click that brought the focus (and with it the load) marks nothing.
        if (guardaClick_ && fila > 1) {
            // After a load, a click on row 4 only disarms the guard and the next one marks it. A
            // click on row 1 marks at once and leaves the guard armed.
            guardaClick_ = false;
            return true;
        }
        forms::SeleccionarFila(*this, Ssprtabla, *t, *GR_Det, fila);
        Ssprtabla_LlenarCelda(fila);
        return true;
    });
}

// Replaces the base class's choice of one row: the active row is toggled and the dialog stays
// open. The click guard plays no part here.
void IEMFRMSelCheques::ElegirFila() {
    const int fila = Ssprtabla.activeRow();
    if (fila >= 1 && fila <= Ssprtabla.maxRows()) Ssprtabla_LlenarCelda(fila);
}

void IEMFRMSelCheques::SCMDSeleccionar_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDSeleccionar", 0))
            return false;
        // Collected before Cerrar, because AbrirSelCheques relies on filseleccionada once the
        // dialog has closed. When the permission is refused, nothing is collected and the dialog
        // stays open.
        filseleccionada = forms::FilasMarcadas(Ssprtabla, kColumnaMarca, Ssprtabla.maxRows());
        Cerrar();
        return true;
    });
}

void IEMFRMSelCheques::ScmdSeleccionarTodo_Click() {
    const bool permitido = forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdSeleccionarTodo", 0))
            return false;
        // Each row is toggled, not set: with five rows and 2 and 4 marked, rows 1, 3 and 5 end up
        // selected. With no marks beforehand, all rows are selected.
        for (int f = 1; f <= Ssprtabla.maxRows(); ++f) Ssprtabla_LlenarCelda(f);
        return true;
    });
    // Goes through the ordinary selection, which checks its own permission, so the user needs
    // both. If the second is refused, the inverted marks remain in the grid.
    if (permitido) SCMDSeleccionar_Click();
}

void AbrirSelCheques(forms::Apertura& a) {
    IEMFRMSelCheques d(a.sesion);
    MostrarAyuda(d, a, [](Ayuda& x, forms::Apertura& ap) {
        auto& sel = static_cast<IEMFRMSelCheques&>(x);
        ap.resultado["filseleccionada"] = db::Value(sel.filseleccionada);
        // The row numbers alone mean nothing to the caller, so the columns of those rows are read
        // from the result set while the local form still owns it.
        if (sel.GR_Det)
            forms::LeerFilasElegidas(*sel.GR_Det, sel.GR_Det->Columnas(), sel.filseleccionada, ap.resultado);
    });
}

}  // namespace lookups
