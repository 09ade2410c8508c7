/*
 * Loads combo boxes with text-and-code pairs, the code kept as item data, and picks an item by its
 * code or text rather than by a fixed position. The fixed lists go through one helper that clears
 * and refills; the contract types are read from the database instead. When no item has the code,
 * one selection helper leaves the selection alone and another falls back to the first item. The
 * last two functions use the session's read connection: one copies a UEN into destinations, the
 * other loops between the stored account row, a question and the account form until the signer
 * data is complete or the loop has to give up.
 */
#include "grain/library/ListasGranos.h"

#include "data/FuncionesAPIs.h"
#include "data/config/ErrorEjecucion.h"
#include "forms/Aperturas.h"
#include "platform/ui/Host.h"

#include <charconv>
#include <initializer_list>
#include <utility>

namespace grain {

namespace {

using Item = std::pair<const char*, std::int16_t>;

// Gives the read connection as a reference, so the queries below need no null test of their own; a
// session without one raises here, before any SQL is built.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// Clearing first lets a form call a filler repeatedly without doubling the items. The order of the
// pairs matters: the first one is what seleccionarCodigoOPrimero falls back to.
void llenar(ui::ComboBox& combo, std::initializer_list<Item> items) {
    combo.clear();
    for (const auto& [texto, codigo] : items) combo.addItem(texto, codigo);
}

// The first item of the code, -1 when none.
int posicionCodigo(const ui::ComboBox& combo, std::int16_t codigo) {
    return combo.findItemData(codigo);
}

// A code that no item has is skipped instead of passing -1 to setListIndex, which would ask for no
// selection rather than keep the current one.
void seleccionarCodigo(ui::ComboBox& combo, std::int16_t codigo) {
    const int i = posicionCodigo(combo, codigo);
    if (i >= 0) combo.setListIndex(i);
}

// Presumes a filled list, since index 0 is selected without looking at the count.
void seleccionarCodigoOPrimero(ui::ComboBox& combo, std::int16_t codigo) {
    const int i = posicionCodigo(combo, codigo);
    combo.setListIndex(i >= 0 ? i : 0);
}

// A contract type's stored text as the number the forms hold; a text that is no number is none.
long codigoTipoContrato(const std::string& texto) {
    // from_chars skips no blanks and may stop early, so the end pointer is compared too: "12"
    // gives 12, while "", " 12", "12A" and a number too large for long all give -1.
    long n = -1;
    const char* fin = texto.data() + texto.size();
    const auto r = std::from_chars(texto.data(), fin, n);
    return r.ec == std::errc() && r.ptr == fin ? n : -1;
}

// An empty text counts as blank, because find_first_not_of finds nothing in it either. Only the
// space character is ignored; a tab makes the text non-blank.
bool enBlanco(const std::string& t) {
    return t.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

std::string LlenarComboTiposContrato(data::Session& s, std::int16_t codigo, ui::ComboBox& combo,
                                     std::int16_t seleccionar, std::int16_t conTodos) {
    db::RecordSet rs;
    // The codes are digits stored as text: by length first, so that "10" comes after "9".
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       "SELECT * FROM TIPOCONTRATO ORDER BY LENGTH(TCT_CODIGO), TCT_CODIGO", db::Params{});
    // Tested before clear(), so that an empty table does not wipe a list the form already shows.
    if (rs.eof()) {
        s.host.msgBox("No Hay Tipos de Contrato Disponibles", ui::msg::Critical, "Advertencia");
        return "";
    }
    combo.clear();
    if (conTodos == -1) combo.addItem("TODOS", 0);
    int elegida = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // A type whose text is not a number is still listed, with item data -1.
        const long tipo = codigoTipoContrato(rs["TCT_CODIGO"].toText());
        combo.addItem(rs["TCT_DESCRIPCION"].toText(), tipo);
        if (tipo == codigo) elegida = combo.listCount() - 1;
    }
    if (seleccionar != 0) combo.setListIndex(elegida);
    return combo.text();
}

std::string LlenarComboProductorComerciante(std::int16_t codigo, ui::ComboBox& combo,
                                            std::int16_t seleccionar) {
    llenar(combo, {{"Productor", 1}, {"Comerciante", 2}});
    // With an unknown code the selection stays as the refill left it, and the text returned is
    // whatever the combo then shows.
    if (seleccionar != 0) seleccionarCodigo(combo, codigo);
    return combo.text();
}

std::string LlenarComboEstadosOtorgamiento(const std::string& texto, ui::ComboBox& combo, std::int16_t) {
    llenar(combo, {{"INDEFINIDO", 0},
                   {"OTORGADO", 1},
                   {"CONFIRMADO", 2},
                   {"CONFIRMACIÓN DEFINITIVA", 3},
                   {"RECHAZADO", 4},
                   {"DESVIADO", 5},
                   {"ANULADO", 6}});
    // The text can be compared only through the selected item, so each item is selected in turn
    // and the loop stops on the match: "CONFIRMADO" ends at index 2. The comparison is exact,
    // including capitals and accents.
    for (int i = 0; i < combo.listCount(); ++i) {
        combo.setListIndex(i);
        if (combo.text() == texto) break;
    }
    return combo.text();
}

void SeleccionarItemCombo(std::string_view modo, ui::ComboBox& combo, std::int16_t codigo) {
    if (modo == "P") seleccionarCodigo(combo, codigo);
}

void LlenarComboProcedenciaGrano(std::string_view modo, ui::ComboBox& combo, std::int16_t codigo) {
    // Leaves before the refill, so in any other mode the old items stay as well as the selection.
    if (modo != "P") return;
    llenar(combo, {{"N/A", 0},
                   {"Silo Bolsa", 1},
                   {"Acopio", 2},
                   {"Silo Propio", 3},
                   {"Cosecha Directa", 4},
                   {"Otra", 5}});
    if (codigo != -1) seleccionarCodigo(combo, codigo);
}

void LlenarComboMotivosTraslado(std::string_view modo, ui::ComboBox& combo, std::int16_t codigo) {
    if (modo != "P") return;
    llenar(combo, {{"N/A", 0},
                   {"Rechazo a Puerto", 1},
                   {"Previo Entrega a Puerto", 2},
                   {"Rechazo Industria", 3},
                   {"Previo Entrega a Industria", 4},
                   {"Otras", 5},
                   {"Traspile", 6},
                   {"Rechazo Propio", 7}});
    if (codigo != -1) seleccionarCodigo(combo, codigo);
}

void LlenarComboTipoProduccion(std::int16_t codigo, ui::ComboBox& combo) {
    // Code 0 is placed last, so position and code differ here: code 0 selects "Otras" at index 3,
    // while an unlisted code such as 9 selects "Producción Propia", whose code is 1.
    llenar(combo, {{"Producción Propia", 1}, {"Consignación", 2}, {"NO Produccion Propia", 3}, {"Otras", 0}});
    seleccionarCodigoOPrimero(combo, codigo);
}

void LlenarComboTiposGrano(std::int16_t codigo, ui::ComboBox& combo) {
    // Codes match positions up to 11, but 99 sits at index 12, so the item has to be found by its
    // data and not by using the code as an index.
    llenar(combo, {{"Unico", 0},
                   {"Duro", 1},
                   {"Semiduro", 2},
                   {"Dentado", 3},
                   {"Semidentado", 4},
                   {"Largo Ancho", 5},
                   {"Largo Fino", 6},
                   {"Mediano", 7},
                   {"Corto", 8},
                   {"Alubia Seleccionado", 9},
                   {"Alubia Natural", 10},
                   {"Maní Confitería", 11},
                   {"Alto Oleico", 99}});
    seleccionarCodigoOPrimero(combo, codigo);
}

void AsignarUenSiImporte(data::Session& s, std::int16_t uen, std::int16_t& codigo, std::string& nombre,
                         const std::array<DestinoUen, 5>& destinos) {
    const db::RecordSet rs =
        lectura(s).query("SELECT UEN_CODIGO, UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?", {db::Value(uen)});
    const std::int16_t codigoUen = rs.eof() ? std::int16_t{0} : rs["UEN_CODIGO"].toInt16();
    const std::string nombreUen = rs.eof() ? std::string() : rs["UEN_NOMBRE"].toText();
    // The array is const, yet its elements hold references, so these assignments write to the
    // caller's variables. With UEN 5 stored and amounts 0 and 120.5, the first destination gets 0
    // and "", the second gets 5 and the name. A negative amount counts as an amount.
    for (const DestinoUen& d : destinos) {
        d.codigo = d.importe == 0 ? std::int16_t{0} : codigoUen;
        d.nombre = d.importe == 0 ? std::string() : nombreUen;
    }
    // Written after the loop, so if a destination refers to the same variables as this pair, the
    // UEN's values are the ones that remain.
    codigo = codigoUen;
    nombre = nombreUen;
}

void VerificarDatosFirmante(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta) {
    // The row is read again on each turn, so what counts is what was stored, not that the form was
    // opened. A user who returns without completing the data is asked again; answering anything
    // but Yes ends the loop.
    for (;;) {
        const db::RecordSet rs = lectura(s).query(
            "SELECT MAE_FIRMANTENOMBRE, MAE_FIRMANTETIPODOC, MAE_FIRMANTENUMERODOC FROM MAESTROCUENTAS WHERE "
            "MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
            {db::Value(uenCuenta), db::Value(cuenta)});
        // An account that is not stored has no signer data to complete.
        if (rs.eof()) return;
        if (!enBlanco(rs["MAE_FIRMANTENOMBRE"].toText()) && !enBlanco(rs["MAE_FIRMANTETIPODOC"].toText()) &&
            !enBlanco(rs["MAE_FIRMANTENUMERODOC"].toText()))
            return;
        const ui::MsgResult r = s.host.msgBox(
            "Faltan definir datos del firmante los cuales son usados en la impresión de las liquidaciones y "
            "su "
            "posterior Certificación.\r\rSI NO INGRESA ESTA INFORMACION EN FORMA COMPLETA, LAS LIQUIDACIONES "
            "1116B/C NO SERAN INCLUIDAS EN LA PRESENTACION PARA CERTIFICACION.\r\rDesea ingresar esta "
            "información ahora..?",
            ui::msg::YesNo | ui::msg::Question, "Atención");
        if (r != ui::MsgResult::Yes) return;
        if (data::SimulaOtraUen(s)) {
            s.host.msgBox("Mientras simula otra Uen no se puede realizar la operación solicitada",
                          ui::msg::Critical, "Atención");
            s.host.msgBox(
                "Los datos del firmante siguen incompletos.\rSi prosigue no saldran impresos cuando se los "
                "requieran.",
                ui::msg::Critical, "Atención");
            return;
        }
        // The mode and the account travel to the form through these session globals, so they must
        // be set before it is opened. This function does not put their former values back.
        s.GLO_Modo = "M";
        s.GLO_UenElegida = uenCuenta;
        s.GLO_CodigoElegido = cuenta;
        forms::Apertura a{s, "MFRMNovedadesCuentas"};
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        // Without the account form there is nothing the user can complete here.
        if (!forms::AbrirFormularioOAvisar(a)) return;
    }
}

}  // namespace grain
