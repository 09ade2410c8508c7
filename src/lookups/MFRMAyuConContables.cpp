/*
 * Builds the query and the cell texts for one branch's accounting concepts, adding a single group
 * filter to the shared filter dialog. Properties arrive through AsignarPropiedad, Presets may then
 * fix the group field, and Consulta turns that field and the special values of Grupo into bound
 * conditions. RechazoGrupo and Consulta both look up the automatic-entry group, so a typed code
 * and an unfiltered list follow the same exclusion.
 */
#include "lookups/MFRMAyuConContables.h"

#include "lookups/MFRMAyuGruContables.h"

#include <cstdio>

namespace lookups {

namespace {
// Values of Grupo that name no group: neither is written to the group field, and Consulta tells
// them apart when that field is empty.
constexpr std::int16_t kTodosLosGrupos = -1, kSinGrupoAutomatico = -2;
}  // namespace

MFRMAyuConContables::MFRMAyuConContables(data::Session& s)
    : AyudaFiltros(s, "MFRMAyuConContables", "FSPRGrillaConContables",
                   {.caption = "Consulta de Conceptos Contables",
                    .area = "SAR_SPRCONCONTABLES",
                    .filasPagina = 14,
                    .ordenPorDefecto = "1¶CCT_GRUPOCONTABLE²2¶CCT_CODIGO",
                    .columnas = {{"Grupo Contable", "CCT_GRUPOCONTABLE", 0, "TXT"},
                                 {"Codigo Contable", "CCT_CODIGO", 0, "TXT"},
                                 {"Código", "CCT_CODIGO", 1080, "TXT", "1¶CCT_GRUPOCONTABLE²2¶CCT_CODIGO"},
                                 {"Denominación", "CCT_DENOMINACION", 4455, "TXT", "4¶CCT_DENOMINACION"}},
                    .cargaCondicionada = true,
                    .campoCodigo = "CCT_CODIGO",
                    .campoNombre = "CCT_DENOMINACION"}),
      grupo_(AgregarCampo({.codigo = &FintCodigoGrupo,
                           .nombre = &FtxtNombreGrupo,
                           .boton = &ScmdAyuGrupo,
                           .columnaNombre = "GCT_DENOMINACION",
                           .mensajeInexistente = "Grupo Contable Inexistente",
                           .salidas = {&SCMDCerrar},
                           .abrir =
                               [this](const std::string& codigo) {
                                   // Text that yields no integer gives an empty recordset without
                                   // running a query.
                                   const std::optional<std::int32_t> n = CodigoEntero(codigo);
                                   if (!n) return db::RecordSet();  // no group has such a code
                                   return conexion().query(
                                       "SELECT * FROM IECONCONTABLESGRU WHERE GCT_CODIGO = ?",
                                       {db::Value(*n)});
                               },
                           .rechazo = [this](const db::RecordSet& g) { return RechazoGrupo(g); }})) {
    MLBLGrupo.setCaption("Grupo Contable :");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLGrupo), static_cast<ui::Control*>(&FintCodigoGrupo),
          static_cast<ui::Control*>(&ScmdAyuGrupo), static_cast<ui::Control*>(&FtxtNombreGrupo)})
        c->setLayoutRow(1);
    FintCodigoGrupo.setTabIndex(kTabCampos);
    FintCodigoGrupo.setMaxLength(5);
    FtxtNombreGrupo.setWidthChars(30);
    ScmdAyuGrupo.onClick = [this] { ScmdAyuGrupo_Click(); };
}

// Grupo has to be set before Presets runs, because that is where it is copied to the field.
bool MFRMAyuConContables::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "Sucursal")
        Sucursal = valor.toInt16();
    else if (nombre == "Grupo")
        Grupo = valor.toInt16();
    else
        return AyudaFiltros::AsignarPropiedad(nombre, valor);
    return true;
}

void MFRMAyuConContables::Presets() {
    // A real group such as 7 goes into the field as "7"; -1 and -2 leave the field free.
    if (Action == 5 && Grupo != kTodosLosGrupos && Grupo != kSinGrupoAutomatico)
        Presetear(grupo_, std::to_string(Grupo));
}

// Returns the refusal text, or an empty string to accept. Only -2 refuses a code: if the
// automatic-entry group is 9, code 9 is refused and 8 passes. With no automatic-entry group
// defined, nothing is refused.
std::string MFRMAyuConContables::RechazoGrupo(const db::RecordSet& g) const {
    if (Grupo != kSinGrupoAutomatico || g["GCT_CODIGO"].isNull()) return {};
    const std::optional<std::int32_t> automatico = GrupoAsientoAutomatico(s_);
    if (automatico && g["GCT_CODIGO"].toInt32() == *automatico) return "Grupo Contable no Permitido";
    return {};
}

ConsultaAyuda MFRMAyuConContables::Consulta() {
    ConsultaAyuda c{"SELECT * FROM IECONCONTABLES"};
    c.Donde("CCT_SUCURSAL = ?", {db::Value(Sucursal)});
    c.Donde("CCT_FECHABAJA <= ?", {FechaVacia()});
    // A group in the field takes precedence over the special values, so with -2 the exclusion is
    // added only while the field is empty.
    if (const std::string g = Valor(grupo_); !g.empty()) {
        // Without the false condition an unusable code would drop the filter and list concepts of
        // other groups.
        if (const std::optional<std::int32_t> n = CodigoEntero(g))
            c.Donde("CCT_GRUPOCONTABLE = ?", {db::Value(*n)});
        else
            c.Donde("1 = 0");  // no group has such a code
    } else if (Grupo == kSinGrupoAutomatico) {
        if (const std::optional<std::int32_t> automatico = GrupoAsientoAutomatico(s_))
            c.Donde("CCT_GRUPOCONTABLE <> ?", {db::Value(*automatico)});
    }
    return c;
}

std::string MFRMAyuConContables::TextoCelda(int columna, const ColumnaAyuda& col) {
    // Columns count from 1, so 3 is the visible "Código"; the two before it have width 0 and keep
    // the base class's text.
    if (columna != 3 || !GR_Det || GR_Det->EsFin()) return AyudaFiltros::TextoCelda(columna, col);
    // The concept as the callers write it: the group in two digits, then the code.
    const db::Value grupo = GR_Det->Campo("CCT_GRUPOCONTABLE"), codigo = GR_Det->Campo("CCT_CODIGO");
    std::string texto;
    if (!grupo.isNull()) {
        // Two digits are a minimum and the code is not padded: group 3 with code 15 gives "0315",
        // group 123 with code 15 gives "12315". The buffer holds any 32-bit integer with its sign.
        char dos[16];
        std::snprintf(dos, sizeof dos, "%02d", grupo.toInt32());
        texto = dos;
    }
    if (!codigo.isNull()) texto += std::to_string(codigo.toInt32());
    return texto;
}

void MFRMAyuConContables::ScmdAyuGrupo_Click() {
    forms::ConManejoError(host(), false, [&] {
        const std::optional<std::string> codigo =
            ElegirCodigo("MFRMAyuGruContables", "GCT_CODIGO", {{"Grupoautomatico", db::Value(false)}});
        if (codigo) EscribirCodigo(grupo_, *codigo);
        // The group lookup already left the automatic-entry group out: the group is shown, not checked,
        // and the list keeps its page.
        LlenarCampo(ModoCampo::Abrir, grupo_);
        LlenarCampo(ModoCampo::Mostrar, grupo_);
        // Cancelling the lookup leaves the loading switch as it was, yet the focus still moves to
        // the grid. After a choice, loading is enabled before the grid takes the focus.
        if (codigo) HabilitarCarga(true);
        EnfocarGrilla();
        return true;
    });
}

}  // namespace lookups
