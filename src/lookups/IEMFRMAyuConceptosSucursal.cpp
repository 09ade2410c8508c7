/*
 * Lists the voucher concepts of each UEN, filtered by a voucher type and a UEN, either of which
 * may be left empty. Both are filter fields whose checks, names and rows are handled by
 * AyudaFiltros; here they only get their controls, messages and row readers. Inputs from the
 * caller become preset, locked fields, and Consulta reads the fields, so typed, chosen and preset
 * codes take the same path. The two lookup buttons differ: the type is taken without a check, the
 * UEN is validated.
 */
#include "lookups/IEMFRMAyuConceptosSucursal.h"

#include "treasury/library/TablasReferencia.h"

namespace lookups {

// AgregarCampo already uses the controls it is given, so the control members must be constructed
// before tipo_ and uen_. The `abrir` functions only capture `this` here and run later, when a code
// is read.
IEMFRMAyuConceptosSucursal::IEMFRMAyuConceptosSucursal(data::Session& s)
    : AyudaFiltros(s, "IEMFRMAyuConceptosSucursal", "FSPRGrillaConceptosSuc",
                   {.caption = "Conceptos por Sucursal",
                    .area = "SAR_SPRCODCOMPROB",
                    .filasPagina = 15,
                    .ordenPorDefecto = "1¶CCO_TIPO²2¶CCO_CODIGO²3¶CCO_SUCURSAL",
                    .columnas = {{"Tipo", "CCO_TIPO", 765, "TXT", "1¶CCO_TIPO²2¶CCO_CODIGO²3¶CCO_SUCURSAL"},
                                 {"Código", "CCO_CODIGO", 1020, "TXT"},
                                 {"UEN", "CCO_SUCURSAL", 765, "TXT"},
                                 {"Denominación", "TCC_DENOMINACION", 4410, "TXT",
                                  "4¶TCC_DENOMINACION²1¶CCO_TIPO²2¶CCO_CODIGO²3¶CCO_SUCURSAL"}},
                    .cargaCondicionada = true,
                    .campoUen = "CCO_SUCURSAL",
                    .campoNombre = "TCC_DENOMINACION"}),
      tipo_(AgregarCampo({.codigo = &FtxtTipoComprob,
                          .nombre = &FtxtDenominacionComprob,
                          .boton = &ScmdAyuTComprob,
                          .columnaNombre = "TCB_DENOMINACION",
                          .mensajeInexistente = "Tipo de Comprobante Inexistente",
                          .salidas = {&SCMDCerrar},
                          .abrir =
                              [this](const std::string& codigo) {
                                  data::Recordset rs;
                                  treasury::AbrirTipComprobante(s_, codigo, rs);
                                  // Without a record set an empty one is returned, so the field
                                  // still holds an object and the code is not treated as partial.
                                  return rs ? std::move(*rs) : db::RecordSet();
                              }})),
      uen_(AgregarCampo({.codigo = &FintUen,
                         .nombre = &FtxtUenNombre,
                         .boton = &ScmdAyuSucursal,
                         .columnaNombre = "SUC_DENOMINACION",
                         .mensajeInexistente = "Sucursal Inexistente",
                         .salidas = {&SCMDCerrar},
                         .abrir = [this](const std::string& c) { return AbrirSucursal(c); }})) {
    MLBLTipoComprob.setCaption("Tipo de Comprobante :");
    // The casts give the braced list a single pointer type, which the loop needs in order to
    // deduce it.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLTipoComprob), static_cast<ui::Control*>(&FtxtTipoComprob),
          static_cast<ui::Control*>(&ScmdAyuTComprob), static_cast<ui::Control*>(&FtxtDenominacionComprob)})
        c->setLayoutRow(1);
    MLBLUen.setCaption("U.E.N. :");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLUen), static_cast<ui::Control*>(&FintUen),
          static_cast<ui::Control*>(&ScmdAyuSucursal), static_cast<ui::Control*>(&FtxtUenNombre)})
        c->setLayoutRow(2);
    FtxtTipoComprob.setTabIndex(kTabCampos);
    FtxtTipoComprob.setMaxLength(2);
    FtxtTipoComprob.setWidthChars(4);
    FintUen.setTabIndex(kTabCampos + 1);
    FintUen.setMaxLength(5);
    ScmdAyuTComprob.onClick = [this] { ScmdAyuTComprob_Click(); };
    ScmdAyuSucursal.onClick = [this] { ScmdAyuSucursal_Click(); };
}

bool IEMFRMAyuConceptosSucursal::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "tipocomp")
        tipocomp = valor.toText();
    else if (nombre == "Sucursal")
        Sucursal = valor.toInt16();
    else
        return AyudaFiltros::AsignarPropiedad(nombre, valor);
    return true;
}

void IEMFRMAyuConceptosSucursal::Presets() {
    // Both fields are cleared before any preset. The names are wiped directly, since no row has
    // been opened from which LlenarCampo could show one.
    EscribirCodigo(tipo_, "");
    FtxtDenominacionComprob.setText("");
    EscribirCodigo(uen_, "");
    FtxtUenNombre.setText("");
    if (Action != 5) return;
    // A given input locks its field and button; an empty type or a UEN of 0 or less leaves that
    // field free. With "FA" and 0, the type is fixed and the user can still pick the UEN.
    if (!tipocomp.empty()) Presetear(tipo_, tipocomp);
    if (Sucursal > 0) Presetear(uen_, std::to_string(Sucursal));
}

ConsultaAyuda IEMFRMAyuConceptosSucursal::Consulta() {
    ConsultaAyuda c{
        "SELECT CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, TCC_DENOMINACION FROM IETCOMPROBTCODIGOSUC JOIN "
        "IETCOMPROBTCODIGO ON CCO_TIPO = TCC_TIPO AND CCO_CODIGO = TCC_CODIGO"};
    // An empty field adds no condition, so with both empty all the joined concepts are listed.
    if (const std::string t = Valor(tipo_); !t.empty()) c.Donde("CCO_TIPO = ?", {db::Value(t)});
    if (const std::string u = Valor(uen_); !u.empty()) {
        // "12" binds the number 12. A text that is no whole number in range takes the other
        // branch, whose false condition gives an empty list; leaving the condition out would list
        // every UEN.
        if (const std::optional<std::int32_t> n = CodigoEntero(u))
            c.Donde("CCO_SUCURSAL = ?", {db::Value(*n)});
        else
            c.Donde("1 = 0");
    }
    return c;
}

// The chosen type is shown without a message.
void IEMFRMAyuConceptosSucursal::ScmdAyuTComprob_Click() {
    // The inner lookup gets tipoentidad 0 as its input. If the code in the field names no row, the
    // name is emptied and the load flag stays as it was.
    ElegirSinValidar(tipo_, "MFRMAyuTipComprobante", "TCB_TIPO",
                     {{"tipoentidad", db::Value(std::int16_t{0})}});
}

void IEMFRMAyuConceptosSucursal::ScmdAyuSucursal_Click() {
    forms::ConManejoError(host(), false, [&] {
        // When nothing is chosen the field keeps its code, and the steps below check that code
        // again; an empty field passes, because the UEN is not obligatory.
        if (auto codigo = ElegirCodigo("MFRMAyuSucursales", "SUC_CODIGO")) EscribirCodigo(uen_, *codigo);
        // Cleared before the check so that a refused UEN leaves the list unable to load;
        // ValidarDesdeBoton sets the flag again when the code is right.
        HabilitarCarga(false);
        return ValidarDesdeBoton(uen_);
    });
}

}  // namespace lookups
