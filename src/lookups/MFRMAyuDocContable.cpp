/*
 * Lists a branch's accounting documents, narrowed by sub-journal, VAT side, a starting text for
 * the name and conditions set by the caller. The caller's properties are stored first, Presets
 * copies a fixed sub-journal into its field, and Consulta reads fields and properties together to
 * build one bound query. AbrirSubdiario serves both the check of the typed sub-journal and the
 * name shown in the grid, so both accept the same range of codes.
 */
#include "lookups/MFRMAyuDocContable.h"

#include "forms/OrdenGrilla.h"
#include "forms/ValorControl.h"
#include "lookups/AyudaBusqueda.h"

namespace lookups {

namespace {
// As a preset, 255 means that the caller fixes no sub-journal, so that code cannot be preset;
// typed in the field it is queried like the others.
constexpr std::uint8_t kSubdiarioLibre = 255;
constexpr const char* kTituloError = "Mensaje de Error";
}  // namespace

MFRMAyuDocContable::MFRMAyuDocContable(data::Session& s)
    : AyudaFiltros(s, "MFRMAyuDocContable", "FSPRGrillaDocContab",
                   {.caption = "Consulta de Documentos Contables",
                    .area = "SAR_SPRDOCCONTAB",
                    .filasPagina = 13,
                    .ordenPorDefecto = "2¶CTD_DENOMINACION",
                    .columnas = {{"Código", "CTD_DOCCONTABLE", 900, "TXT", "1¶CTD_DOCCONTABLE"},
                                 {"Denominación", "CTD_DENOMINACION", 3600, "TXT", "2¶CTD_DENOMINACION"},
                                 {"Subdiario", "CTD_SUBDIARIO", 2400, "TXT"},
                                 {"Iva", "CTD_SUBDIARIOIVA", 1200, "TXT"}},
                    .cargaCondicionada = true,
                    .campoCodigo = "CTD_DOCCONTABLE",
                    .campoNombre = "CTD_DENOMINACION"}),
      subdiario_(AgregarCampo({.codigo = &FtxtSubdiario,
                               .nombre = &FtxtDescSubdiario,
                               .boton = &ScmdAyuSubdiario,
                               .columnaNombre = "TSD_DENOMINACION",
                               .mensajeInexistente = "Tipo Subdiario Inválido",
                               .salidas = {&ScmdAyuSubdiario, &SCMDCerrar},
                               .abrir = [this](const std::string& c) { return AbrirSubdiario(c, "*"); },
                               .titulo = kTituloError,
                               .alRechazar =
                                   [this] {
                                       // A refused code is cleared before the lookup opens, so
                                       // cancelling there leaves an empty field and not the
                                       // refused code. The lambda uses subdiario_, the reference
                                       // being initialised here, so it must not run before that
                                       // binding is complete.
                                       EscribirCodigo(subdiario_, "");
                                       FtxtDescSubdiario.setText("");
                                       ScmdAyuSubdiario_Click();
                                   }})) {
    MLBLSubdiario.setCaption("Subdiario:");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLSubdiario), static_cast<ui::Control*>(&FtxtSubdiario),
          static_cast<ui::Control*>(&ScmdAyuSubdiario), static_cast<ui::Control*>(&FtxtDescSubdiario)})
        c->setLayoutRow(1);
    FtxtSubdiario.setTabIndex(kTabCampos);
    FtxtSubdiario.setMaxLength(3);
    // Digits only, but three of them reach 999, so the limit of 255 still has to be checked where
    // the code is used.
    FtxtSubdiario.setAllowedChars("0123456789");
    FtxtDescSubdiario.setWidthChars(30);
    MLBLIva.setCaption("Iva :");
    MLBLIva.setLayoutRow(2);
    McboIva.setLayoutRow(2);
    McboIva.setTabIndex(kTabCampos + 1);
    // The item data 0, 1 and 2 are what Consulta switches on; the captions play no part in the
    // query.
    McboIva.addItem("Todos", 0);
    McboIva.addItem("Compras", 1);
    McboIva.addItem("Ventas", 2);
    SCMDBuscar.setCaption("B&uscar :");
    SCMDBuscar.setTabStop(false);
    SCMDBuscar.setLayoutRow(3);
    FTXTBuscar.setLayoutRow(3);
    FTXTBuscar.setTabIndex(kTabCampos + 2);
    SCMDCerrar.setTabStop(false);

    ScmdAyuSubdiario.onClick = [this] { ScmdAyuSubdiario_Click(); };
    SCMDBuscar.onClick = [this] { FTXTBuscar.setFocus(); };
    McboIva.onLostFocus = [this] { McboIva_LostFocus(); };
}

// The sub-journal and the movement class are held as bytes, the other properties as 16-bit
// integers; unknown names go to the base class.
bool MFRMAyuDocContable::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "tipoentidad")
        tipoentidad = valor.toInt16();
    else if (nombre == "Automatico")
        Automatico = valor.toInt16();
    else if (nombre == "Sucursal")
        Sucursal = valor.toInt16();
    else if (nombre == "subdiario")
        subdiario = valor.toByte();
    else if (nombre == "clasemovimiento")
        clasemovimiento = valor.toByte();
    else if (nombre == "origensucursal")
        origensucursal = valor.toInt16();
    else
        return AyudaFiltros::AsignarPropiedad(nombre, valor);
    return true;
}

void MFRMAyuDocContable::Presets() {
    // Both controls are enabled first, so the state found below comes from this run's preset and
    // not from an earlier one.
    FtxtSubdiario.setEnabled(true);
    ScmdAyuSubdiario.setEnabled(true);
    // A preset sub-journal stays for the dialog's whole life.
    if (subdiario != kSubdiarioLibre) Presetear(subdiario_, std::to_string(subdiario));
    // The focus starts on the sub-journal field, or on the VAT combo when a preset has locked that
    // field.
    ui::Control& primero = FtxtSubdiario.enabled() ? static_cast<ui::Control&>(FtxtSubdiario) : McboIva;
    if (activeControl() != &primero) primero.setFocus();
}

// The code is bound, but `columnas` is pasted into the SQL text, so pass only fixed column lists
// such as "*" or "TSD_DENOMINACION", never typed text.
db::RecordSet MFRMAyuDocContable::AbrirSubdiario(const std::string& codigo, const std::string& columnas) {
    const std::optional<std::int32_t> n = CodigoEntero(codigo);
    // A typed "300" fits the field but ends here as an empty recordset, with no query run.
    if (!n || *n < 0 || *n > 255) return db::RecordSet();  // no sub-journal has such a code
    return conexion().query("SELECT " + columnas + " FROM IECTBTIPOSUBDIARIOS WHERE TSD_CODIGOSUBDIARIO = ?",
                            {db::Value(*n)});
}

ConsultaAyuda MFRMAyuDocContable::Consulta() {
    ConsultaAyuda c{"SELECT * FROM IECTBDOCCONTABLES"};
    c.Donde("CTD_SUCURSAL = ?", {db::Value(Sucursal)});
    // Here -1 means no condition, so 0 is a real value that filters; for the entity type, movement
    // class and origin branch below, 0 means no condition.
    if (Automatico != -1) c.Donde("CTD_AUTOMATICO = ?", {db::Value(Automatico)});
    if (const std::string sub = Valor(subdiario_); !sub.empty()) {
        const std::optional<std::int32_t> n = CodigoEntero(sub);
        // An out-of-range code must empty the list; skipping the condition would show documents of
        // other sub-journals.
        if (n && *n >= 0 && *n <= 255)
            c.Donde("CTD_SUBDIARIO = ?", {db::Value(*n)});
        else
            c.Donde("1 = 0");  // no sub-journal has such a code
    }
    switch (forms::ObtenerItemDataCombo(McboIva)) {
        case 1:
            c.Donde("CTD_SUBDIARIOIVA = ?", {db::Value("C")});
            break;
        case 2:
            c.Donde("CTD_SUBDIARIOIVA = ?", {db::Value("V")});
            break;
        default:
            break;
    }
    if (tipoentidad > 0) c.Donde("CTD_TIPOENTIDAD = ?", {db::Value(tipoentidad)});
    if (clasemovimiento != 0) c.Donde("CTD_CLASEMOV = ?", {db::Value(std::int16_t{clasemovimiento})});
    // Documents with a null or zero origin belong to no particular branch and stay listed: for
    // origin 3 the list holds null, 0 and 3, but not 5.
    if (origensucursal > 0)
        c.Donde("(COALESCE(CTD_ORIGENSUCURSAL, 0) = 0 OR CTD_ORIGENSUCURSAL = ?)",
                {db::Value(origensucursal)});
    CondicionDesde(c, "CTD_DENOMINACION", FTXTBuscar.text());
    return c;
}

// Extends the base text and does not replace it: an empty cell stays empty, and a code without a
// known name is shown alone.
std::string MFRMAyuDocContable::TextoCelda(int columna, const ColumnaAyuda& col) {
    std::string texto = AyudaFiltros::TextoCelda(columna, col);
    if (texto.empty()) return texto;
    if (columna == 3) {
        // The sub-journal's name, read for each row brought into view.
        db::RecordSet rs = AbrirSubdiario(texto, "TSD_DENOMINACION");
        // Sub-journal 12 named "Caja" is shown as "12-Caja"; if the row or its name is missing,
        // the cell stays "12".
        if (!rs.eof() && !rs["TSD_DENOMINACION"].isNull()) texto += "-" + rs["TSD_DENOMINACION"].toText();
    } else if (columna == 4) {
        if (texto == "C")
            texto += "-Compras";
        else if (texto == "V")
            texto += "-Ventas";
    }
    return texto;
}

void MFRMAyuDocContable::ScmdAyuSubdiario_Click() {
    forms::ConManejoError(
        host(), false,
        [&] {
            // A cancelled lookup skips this block, but the field's current content is still
            // checked below.
            if (auto codigo = ElegirCodigo("MFRMAyudasubdiario", "TSD_CODIGOSUBDIARIO")) {
                EscribirCodigo(subdiario_, *codigo);
                LlenarCampo(ModoCampo::Abrir, subdiario_);
                LlenarCampo(ModoCampo::Mostrar, subdiario_);
            }
            // Loading is switched off before the check, so a refused sub-journal returns with it
            // still off; only an accepted one turns it on again.
            HabilitarCarga(false);
            if (!ValidarCampo(subdiario_)) return false;
            HabilitarCarga(true);
            // The table definition may be absent, so its keys are cleared only when there is one.
            if (forms::DefinicionTabla* t = tabla()) forms::LimpiarClaves(*this, *t);
            McboIva.setFocus();
            return true;
        },
        "ScmdAyuSubdiario - ");
}

void MFRMAyuDocContable::McboIva_LostFocus() {
    // Leaving for the close button skips the check, so an invalid combo text does not get in the
    // way of closing the dialog.
    if (forms::CMCancelLostFocus(*this, McboIva, {&SCMDCerrar})) return;
    forms::ValidarCombo(*this, McboIva, "Iva");
}

}  // namespace lookups
