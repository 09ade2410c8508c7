/*
 * Holds the filter dialog shared by the cheque lookups, the functions that turn its filters into
 * SQL conditions, and the single-choice lookup built on both. Presets fills the controls from the
 * caller's properties, Filtros gathers them into a FiltroCheques, and CondicionesFiltroCheques
 * adds one condition for each filter in use. A derived form supplies the query and the cell texts.
 * While a filter is being checked the load is held back, and it is allowed again only once the
 * value is valid. MFRMAyuCheques adds the state context and reads the bank name row by row.
 */
#include "lookups/MFRMAyuCheques.h"

#include "data/Recordset.h"
#include "forms/OrdenGrilla.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "lookups/AyudaBusqueda.h"
#include "platform/os/Text.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/LineaValor.h"

#include <initializer_list>

namespace lookups {

namespace {

constexpr const char* kFecha = "AAAAMMDD";
constexpr const char* kFechaInvalida = "Fecha Invalida";

// Looks the item up by its data value, not by its position in the list.
void seleccionar(ui::ComboBox& combo, long dato) {
    combo.setListIndex(combo.findItemData(dato));
}

// Returns -1 when nothing is selected. Codes such as class and origin start at 0, so 0 could not
// serve as "none".
int datoElegido(const ui::ComboBox& combo) {
    const int i = combo.listIndex();
    return i < 0 ? -1 : static_cast<int>(combo.itemData(i));
}

// Drops the time of day. A text that doesn't parse gives an empty value, so callers test for an
// empty filter first and add no condition at all for it.
db::Value dia(const std::string& yyyymmdd) {
    const std::optional<db::DateTime> d = db::DateTime::parse(yyyymmdd);
    return d ? db::Value(d->dateOnly()) : db::Value();
}

// Trimmed, so that a box yielding only blanks counts as empty for the callers.
std::string fechaCampo(ui::Form& form, ui::Control& campo) {
    return os::Trim(forms::CMObtieneValorControl(form, campo, false, false, kFecha));
}

}  // namespace

// ---- what the multi-selection shares

void CondicionContexto(ConsultaAyuda& c, std::uint8_t contexto) {
    using namespace treasury;
    // Widens the one-byte constants to the 16-bit integers that the other code filters here also
    // bind.
    const auto v = [](std::uint8_t n) { return db::Value(static_cast<std::int16_t>(n)); };
    switch (contexto) {
        case contextocheques::Cartera:
            c.Donde("(DOC_ESTADODOC = ?)", {v(kEstadoDocCartera)});
            break;
        case contextocheques::Rechazo:
            // The parentheses keep the OR together when this condition is combined with the others
            // of the query.
            c.Donde("(DOC_ESTADODOC = ? OR DOC_ESTADODOC = ?)",
                    {v(kEstadoDocDepositado), v(kEstadoDocSalida)});
            break;
        case contextocheques::Transito:
            c.Donde("(DOC_ESTADODOC = ? AND DOC_ORIGENDOC = ?)",
                    {v(kEstadoDocTransito), v(kOrigenDocTerceros)});
            break;
        case contextocheques::Rechazados:
            c.Donde("(DOC_ESTADODOC = ?)", {v(kEstadoDocRechazado)});
            break;
        case contextocheques::Diferidos:
            // Two kinds of document meet here: deferred ones of third parties, in portfolio or
            // gone out, and own ones only once gone out, whatever their class.
            c.Donde(
                "((DOC_ORIGENDOC = ? AND DOC_CLASEDOC = ? AND (DOC_ESTADODOC = ? OR DOC_ESTADODOC = ?)) OR "
                "(DOC_ORIGENDOC = ? AND DOC_ESTADODOC = ?))",
                {v(kOrigenDocTerceros), v(kClaseDocDiferido), v(kEstadoDocCartera), v(kEstadoDocSalida),
                 v(kOrigenDocPropio), v(kEstadoDocSalida)});
            break;
        // An unknown context, or none, adds no condition, so documents in any state are listed.
        default:
            break;
    }
}

// The value class is the one filter that is always applied; the rest are skipped when empty or
// negative. `campoFecha` goes into the SQL text as it is, so it must be a column name fixed in the
// code, as both callers here pass.
void CondicionesFiltroCheques(ConsultaAyuda& c, const FiltroCheques& f, const char* campoFecha) {
    c.Donde("DOC_CLASEVALOR = ?", {db::Value(static_cast<std::int16_t>(f.claseValor))});
    if (!f.sucursal.empty()) {
        if (const std::optional<std::int32_t> n = CodigoEntero(f.sucursal))
            c.Donde("DOC_ING_SUCURSAL = ?", {db::Value(*n)});
        else
            c.Donde("1 = 0");  // no UEN has such a code
    }
    // Bound as text, without the conversion used for the UEN: DOC_EMISOR is a text column, which
    // the multi-selection has to cast to join it with IEBANCOS.
    if (!f.banco.empty()) c.Donde("DOC_EMISOR = ?", {db::Value(f.banco)});
    if (f.claseCheque >= 0)
        c.Donde("DOC_CLASEDOC = ?", {db::Value(static_cast<std::int16_t>(f.claseCheque))});
    if (f.origen >= 0) c.Donde("DOC_ORIGENDOC = ?", {db::Value(static_cast<std::int16_t>(f.origen))});
    // Both ends are included, and either may be missing: with only `desde` at "20240110", the list
    // starts on 10 January 2024 and has no end.
    if (!f.desde.empty()) c.Donde(std::string(campoFecha) + " >= ?", {dia(f.desde)});
    if (!f.hasta.empty()) c.Donde(std::string(campoFecha) + " <= ?", {dia(f.hasta)});
}

// The single-choice lookup filters by issue date, where the multi-selection uses the due date. No
// bank or currency is joined, so a document stays listed even when its bank has no row.
ConsultaAyuda CondicionesCheques(const FiltroCheques& f) {
    ConsultaAyuda c{"SELECT * FROM IEDOCUMENTOS"};
    CondicionesFiltroCheques(c, f, "DOC_FECHAEMISION");
    CondicionDesde(c, "DOC_ING_ENTREGADOPOR", f.entregado);
    CondicionContexto(c, f.contexto);
    return c;
}

// Rebuilds the list and restores the former choice. The chosen code is taken before the list is
// cleared and searched again afterwards, since its position may have changed.
void LlenarComboClaseValor(data::Session& s, ui::Form& form, ui::ComboBox& combo) {
    const int dato = datoElegido(combo);
    combo.clear();
    forms::ConManejoError(form.host(), false, [&] {
        data::Recordset rs;
        treasury::AbrirClasesValores(s, rs);
        if (!rs) return false;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            const db::Value codigo = (*rs)["CVA_CODIGO"];
            // The code travels as item data, which is what datoElegido and seleccionar work with;
            // a code that isn't numeric is stored as 0.
            combo.addItem(forms::TextoItemCombo(codigo, (*rs)["CVA_ABREVIATURA"], 5),
                          codigo.isNumeric() ? codigo.toInt32() : 0);
        }
        return true;
    });
    // Starts from no selection, which is also how the combo stays when the classes can't be read
    // or nothing had been chosen before.
    combo.setListIndex(-1);
    if (combo.listCount() > 0 && dato >= 0) seleccionar(combo, dato);
}

// The number picks both the rule and the type the control is cast to, so 1, 8 and 9 must come with
// a combo box. Fields 2 and 5, the UEN and the bank, are checked by AyudaCheques before reaching
// this point, and any other number passes.
bool ValidarFiltroCheque(ui::Form& form, int numero, ui::Control& campo, const std::string& etiqueta) {
    return forms::AplicarReglaCampo(form, campo, [&] {
        switch (numero) {
            case 1: {
                auto& combo = static_cast<ui::ComboBox&>(campo);
                if (!forms::ValidarCombo(form, combo, etiqueta)) return false;
                // Only the value class is mandatory; class and origin of the cheque may stay
                // without a choice and then filter nothing.
                if (combo.listIndex() >= 0) return true;
                forms::MostrarErrorValidacion(form, campo, "Dato Obligatorio");
                return false;
            }
            case 8:
            case 9:
                return forms::ValidarCombo(form, static_cast<ui::ComboBox&>(campo), etiqueta);
            case 10:
            case 11: {
                // An empty date is valid and means that end of the range is open.
                const std::string fecha = fechaCampo(form, campo);
                if (fecha.empty() || forms::ValidarFecha(kFecha, fecha)) return true;
                forms::MostrarErrorValidacion(form, campo, kFechaInvalida);
                return false;
            }
            default:
                return true;
        }
    });
}

// Turns the coded columns into words and leaves the others as their plain text. A null gives an
// empty cell in every column.
std::string TextoCeldaCheque(const std::string& campo, const db::Value& valor) {
    if (valor.isNull()) return {};
    if (campo == "DOC_ESTADODOC" || campo == "DOC_CLASEDOC" || campo == "DOC_ORIGENDOC") {
        const std::int32_t n = valor.toInt32Or(-1);
        if (campo == "DOC_ESTADODOC")
            return n < 0 ? std::string() : treasury::ObtenerNombreEstadoLista(static_cast<std::uint8_t>(n));
        // Class and origin have only the codes 0 and 1; anything else, including the -1 of a value
        // that can't be read as a number, leaves the cell empty.
        if (n != 0 && n != 1) return {};
        const auto b = static_cast<std::uint8_t>(n);
        return os::upperCase(campo == "DOC_CLASEDOC" ? treasury::ObtenerDescripcionClaseDoc(b)
                                                     : treasury::ObtenerDescripcionOrigenDoc(b));
    }
    return valor.toText();
}

// ---- the filter dialog

AyudaCheques::AyudaCheques(data::Session& s, const std::string& formulario, const std::string& nombreGrilla,
                           DisenoAyuda diseno)
    : AyudaFiltros(s, formulario, nombreGrilla, std::move(diseno)),
      sucursal_(AgregarCampo({.codigo = &FintSucursal,
                              .nombre = &FtxtSucNombre,
                              .boton = &ScmdAyuSucursal,
                              .columnaNombre = "SUC_DENOMINACION",
                              .mensajeInexistente = "Uen Inexistente",
                              .salidas = {&ScmdAyuSucursal, &SCMDCerrar},
                              .abrir = [this](const std::string& c) { return AbrirSucursal(c); }})),
      banco_(AgregarCampo({.codigo = &FintBanco,
                           .nombre = &FtxtBanco,
                           .boton = &ScmdAyuBanco,
                           .columnaNombre = "BCO_DENOMINACION",
                           .mensajeInexistente = "Banco Inexistente",
                           .salidas = {&ScmdAyuBanco, &SCMDCerrar},
                           .abrir = [this](const std::string& c) { return AbrirBanco(c); }})) {
    MLBLClaseValor.setCaption("Tipo :");
    MLBLSucursal.setCaption("U.E.N. :");
    MLBLBanco.setCaption("Banco :");
    MLBLClaseCheque.setCaption("Clase:");
    MLBLOrigenCheque.setCaption("Origen:");
    MLBLFechaDesde.setCaption("Desde : ");
    MLBLFechaHasta.setCaption("Hasta : ");
    MLBLEntregado.setCaption("Entregado:");
    McboClaseCheque.addItem("Normal", treasury::kClaseDocNormal);
    McboClaseCheque.addItem("Diferido", treasury::kClaseDocDiferido);
    McboOrigenCheque.addItem("Terceros", treasury::kOrigenDocTerceros);
    McboOrigenCheque.addItem("Propio", treasury::kOrigenDocPropio);
    McboClaseValor.setWidthChars(16);
    FintSucursal.setMaxLength(5);
    FintBanco.setMaxLength(5);
    FtxtSucNombre.setReadOnly(true);
    FtxtBanco.setReadOnly(true);
    FtxtSucNombre.setWidthChars(25);
    FtxtBanco.setWidthChars(25);
    FtxtEntregado.setMaxLength(60);
    FtxtEntregado.setWidthChars(30);

    const auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    fila(1, {&MLBLClaseValor, &McboClaseValor, &MLBLClaseCheque, &McboClaseCheque, &MLBLOrigenCheque,
             &McboOrigenCheque});
    fila(2, {&MLBLSucursal, &FintSucursal, &ScmdAyuSucursal, &FtxtSucNombre});
    fila(3, {&MLBLBanco, &FintBanco, &ScmdAyuBanco, &FtxtBanco});
    fila(4, {&MLBLFechaDesde, &FmskFechaDesde, &MLBLFechaHasta, &FmskFechaHasta, &MLBLEntregado,
             &FtxtEntregado});
    // Tabbing doesn't follow the rows on screen: the UEN and the bank come before the cheque's
    // class and origin, although those share row 1 with the value class. The eight controls take
    // kTabCampos to kTabCampos + 7.
    int orden = kTabCampos;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &McboClaseValor, &FintSucursal, &FintBanco, &McboClaseCheque, &McboOrigenCheque, &FmskFechaDesde,
             &FmskFechaHasta, &FtxtEntregado})
        c->setTabIndex(orden++);

    // Leaving the value class only validates it; the class, origin and date filters go through
    // Filtro_LostFocus, which also controls the load.
    McboClaseValor.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, McboClaseValor, {&SCMDCerrar})) return;
        ValidarCampo(1, McboClaseValor, "Tipo de Valor");
    };
    McboClaseCheque.onLostFocus = [this] { Filtro_LostFocus(8, McboClaseCheque, "Clase de Cheque"); };
    McboOrigenCheque.onLostFocus = [this] { Filtro_LostFocus(9, McboOrigenCheque, "Origen de Cheque"); };
    FmskFechaDesde.onLostFocus = [this] { Filtro_LostFocus(10, FmskFechaDesde, "Fecha Desde"); };
    FmskFechaHasta.onLostFocus = [this] { Filtro_LostFocus(11, FmskFechaHasta, "Fecha Hasta"); };
    ScmdAyuSucursal.onClick = [this] { ScmdAyuSucursal_Click(); };
    ScmdAyuBanco.onClick = [this] { ScmdAyuBanco_Click(); };
}

// Starts from the format the first row already has, so whatever isn't set here is kept, and then
// applies the result to the whole column. The column counts from 1.
void AyudaCheques::FormatoImporte(int columna) {
    ui::CellFormat importe = grilla.cellFormat(1, columna);
    importe.type = ui::CellType::Number;
    importe.decimals = 2;
    importe.thousands = true;
    importe.alignment = ui::Alignment::Right;
    grilla.setColumnFormat(columna, importe);
}

// Class and origin fall back to -1 on a null because 0 is a real code for both; for the other
// three, 0 means that nothing was passed.
bool AyudaCheques::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "FI_ClaseValor")
        FI_ClaseValor = valor.isNull() ? 0 : valor.toByte();
    else if (nombre == "Sucursal")
        Sucursal = valor.isNull() ? 0 : valor.toInt16();
    else if (nombre == "codigobanco")
        codigobanco = valor.isNull() ? 0 : valor.toInt16();
    else if (nombre == "clasecheque")
        clasecheque = valor.isNull() ? -1 : valor.toInt16();
    else if (nombre == "origencheque")
        origencheque = valor.isNull() ? -1 : valor.toInt16();
    else
        return AyudaFiltros::AsignarPropiedad(nombre, valor);
    return true;
}

// The combo is filled first, since a value class can only be selected once its item exists.
// Outside the mode where Action is 5, the caller's values are ignored and the filters remain open
// to the user.
void AyudaCheques::Presets() {
    LlenarComboClaseValor(s_, *this, McboClaseValor);
    // Undoes the disabling that an earlier preset may have left on these controls.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &McboClaseValor, &FintSucursal, &ScmdAyuSucursal, &McboClaseCheque, &McboOrigenCheque})
        c->setEnabled(true);
    if (Action != 5) return;
    if (FI_ClaseValor != 0) {
        // A class outside the list selects nothing; the list then shows cheques (2).
        seleccionar(McboClaseValor, FI_ClaseValor);
        McboClaseValor.setEnabled(false);
    }
    if (Sucursal > 0) Presetear(sucursal_, std::to_string(Sucursal));
    if (codigobanco > 0) {
        // Unlike the UEN, the bank is written step by step instead of through Presetear, and
        // nothing here disables it: the caller's bank is a suggestion the user may change. The
        // code must be in the field before it is opened and its name shown.
        EscribirCodigo(banco_, std::to_string(codigobanco));
        LlenarCampo(ModoCampo::Abrir, banco_);
        LlenarCampo(ModoCampo::Mostrar, banco_);
    }
    if (clasecheque >= 0) {
        seleccionar(McboClaseCheque, clasecheque);
        McboClaseCheque.setEnabled(false);
    }
    if (origencheque >= 0) {
        seleccionar(McboOrigenCheque, origencheque);
        McboOrigenCheque.setEnabled(false);
    }
}

// Reads the controls, not the caller's properties, so a preset counts only through what it put on
// screen. The context is not set here; MFRMAyuCheques adds its own.
FiltroCheques AyudaCheques::Filtros() {
    FiltroCheques f;
    const int clase = datoElegido(McboClaseValor);
    // Without a chosen class the query still needs one, as its condition is always added, so
    // cheques are taken.
    f.claseValor = clase < 0 ? treasury::kValorCheque : static_cast<std::uint8_t>(clase);
    f.sucursal = os::Trim(Valor(sucursal_));
    f.banco = os::Trim(Valor(banco_));
    f.claseCheque = datoElegido(McboClaseCheque);
    f.origen = datoElegido(McboOrigenCheque);
    f.desde = fechaCampo(*this, FmskFechaDesde);
    f.hasta = fechaCampo(*this, FmskFechaHasta);
    f.entregado = FtxtEntregado.text();
    return f;
}

// The UEN and the bank have a code, a name and a lookup button, and are checked as registered
// fields; the remaining numbers follow the shared filter rules.
bool AyudaCheques::ValidarCampo(int numero, ui::Control& campo, const std::string& etiqueta) {
    if (numero == 2) return ValidarCampo(sucursal_);
    if (numero == 5) return ValidarCampo(banco_);
    return ValidarFiltroCheque(*this, numero, campo, etiqueta);
}

void AyudaCheques::Filtro_LostFocus(int numero, ui::Control& campo, const char* etiqueta) {
    // Nothing is checked or held back when the focus goes to the close button, so a half-typed
    // filter doesn't stand in the way of leaving.
    if (forms::CMCancelLostFocus(*this, campo, {&SCMDCerrar})) return;
    // Held back before the check and released only after it passes, so an invalid filter can't
    // start a load. An early return leaves the load disabled until a later check succeeds.
    HabilitarCarga(false);
    if (!ValidarCampo(numero, campo, etiqueta)) return;
    HabilitarCarga(true);
    // Clears the keys even if the filter kept its value, as the previous one isn't remembered. The
    // table may not exist yet, hence the test.
    if (forms::DefinicionTabla* t = tabla()) forms::LimpiarClaves(*this, *t);
}

void AyudaCheques::ScmdAyuSucursal_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (auto codigo = ElegirCodigo("MFRMAyuSucursales", "SUC_CODIGO")) EscribirCodigo(sucursal_, *codigo);
        // Done whether or not a UEN was picked, unlike the bank button, which keeps the keys when
        // the code is the same.
        if (forms::DefinicionTabla* t = tabla()) forms::LimpiarClaves(*this, *t);
        if (ValidarCampo(sucursal_)) {
            HabilitarCarga(true);
            LlenarCampo(ModoCampo::Mostrar, sucursal_);
            // Moves on to the next filter in tab order; when the check fails the focus isn't moved
            // from here.
            FintBanco.setFocus();
        }
        return true;
    });
}

void AyudaCheques::ScmdAyuBanco_Click() {
    forms::ConManejoError(host(), false, [&] {
        std::optional<std::string> codigo = ElegirCodigo("MFRMAyuBancos", "BCO_CODIGO");
        // Only a different bank rewrites the field and clears the keys; a cancelled lookup or the
        // same choice leaves the table as it was.
        if (codigo && *codigo != Valor(banco_)) {
            EscribirCodigo(banco_, *codigo);
            if (forms::DefinicionTabla* t = tabla()) forms::LimpiarClaves(*this, *t);
        }
        if (ValidarCampo(banco_)) {
            HabilitarCarga(true);
            LlenarCampo(ModoCampo::Mostrar, banco_);
            McboClaseCheque.setFocus();
        }
        return true;
    });
}

// ---- the lookup

MFRMAyuCheques::MFRMAyuCheques(data::Session& s)
    : AyudaCheques(s, "MFRMAyuCheques", "FSPRGrillaCheques",
                   {.caption = "Consulta de Cheques/Cupones",
                    .area = "SAR_SPRCHEQUES",
                    .filasPagina = 18,
                    .ordenPorDefecto = "",
                    // The widths of the old lookup, less the number's and the postal code's
                    // ("Localidad") spare room: its thirteen columns fill a 1024 screen with a
                    // window manager's frame, "Localidad" in view without a sideways scroll.
                    .columnas = {{"Banco", "DOC_EMISOR", 675, "INT"},
                                 {"Record Banco", "", 0, "TXT"},
                                 {"Denominación", "BCO_DENOMINACION", 2025, "TXT"},
                                 {"Cheque/Cupon", "DOC_NUMERODOC", 1740, "TXT"},
                                 {"Estado", "DOC_ESTADODOC", 1125, "TXT"},
                                 {"Clase", "DOC_CLASEDOC", 765, "TXT"},
                                 {"Origen", "DOC_ORIGENDOC", 765, "TXT"},
                                 {"Fecha", "DOC_FECHAEMISION", 1140, "TXT", "", kFecha},
                                 {"Moneda", "DOC_CODIGOMONEDA", 780, "TXT"},
                                 {"Importe", "DOC_TOTALMONEDA", 1170, "DBL"},
                                 {"Vencimiento", "DOC_FECHAVENC", 1215, "TXT", "", kFecha},
                                 {"Entregado", "DOC_ING_ENTREGADOPOR", 1845, "TXT"},
                                 {"Localidad", "DOC_ING_CODPOSTAL", 900, "TXT"}},
                    .cargaCondicionada = true,
                    .filasPorLectura = 200,
                    .campoCodigo = "DOC_EMISOR",
                    .campoNombre = "DOC_NUMERODOC"}) {
    // "Importe" is the tenth column of the list above, counting the zero-width second one.
    FormatoImporte(10);
}

bool MFRMAyuCheques::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "Contexto") return AyudaCheques::AsignarPropiedad(nombre, valor);
    Contexto = valor.isNull() ? 0 : valor.toByte();
    return true;
}

// The context isn't a control of the dialog, so it is added to the filters here, after they have
// been read from the screen.
ConsultaAyuda MFRMAyuCheques::Consulta() {
    FiltroCheques f = Filtros();
    f.contexto = Contexto;
    return CondicionesCheques(f);
}

std::string MFRMAyuCheques::TextoCelda(int columna, const ColumnaAyuda& col) {
    if (!GR_Det || GR_Det->EsFin()) return {};
    // Column 3, the bank's name, is not part of IEDOCUMENTOS and needs its own query; the others
    // come from the current row, dates through their format and codes as words.
    if (columna != 3) {
        if (!col.formato.empty()) return AyudaFiltros::TextoCelda(columna, col);
        return TextoCeldaCheque(col.campo, GR_Det->Campo(col.campo));
    }
    // The bank's name, read for the row being written.
    RsBancoFila = db::RecordSet();
    const std::optional<std::int32_t> banco = CodigoEntero(os::Trim(GR_Det->Campo("DOC_EMISOR").toText()));
    if (!banco) return {};
    // One small query for each row written. A code that has no row in IEBANCOS gives an empty
    // name, and the document stays in the list.
    RsBancoFila =
        conexion().query("SELECT BCO_DENOMINACION FROM IEBANCOS WHERE BCO_CODIGO = ?", {db::Value(*banco)});
    return RsBancoFila.eof() ? std::string() : RsBancoFila["BCO_DENOMINACION"].toText();
}

// The bank's record set belongs to this class and is unknown to the base, so it has to be released
// here along with the others.
void MFRMAyuCheques::CerrarRecordsets() {
    AyudaFiltros::CerrarRecordsets();
    RsBancoFila = db::RecordSet();
}

}  // namespace lookups
