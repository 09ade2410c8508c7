/*
 * Lists the agreements stored under one producer key, narrowed to a grain when one is given, and
 * hands the chosen row on to the agreement form or to the opener. The producer fields and the
 * grain field are the filter: their checks normalise them, and Consulta reads them through Uen,
 * Codigo and Cereal. ObtenerConvenioSeleccionado writes the chosen key into the session's
 * selection globals and the campaign into LOC_CampaniaElegida. PropiedadesEdicion gives the form
 * presets for an add and that campaign for the other modes, so the row has to be read before the
 * form opens.
 */
#include "grain/customer_agreements/MFRMGrillaConveniosClienteCereal.h"

#include "business/ValidadoresCodigo.h"
#include "business/ValidarControlesGeneral.h"
#include "documents/catalog/BanderaTemporal.h"
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/os/Text.h"

#include <initializer_list>

namespace grain::customer_agreements {

namespace {

// Both texts are shown in the filter and also spliced into a quoted SQL literal by Consulta, so an
// apostrophe in either would break the query.
constexpr const char* kGeneral = "CONVENIO GENERAL PARA TODOS LOS CLIENTES";
constexpr const char* kGeneralUen = "CONVENIO GENERAL PARA TODOS LOS CLIENTES DE LA UEN: ";
constexpr const char* kTodos = "TODOS LOS CEREALES";

// A whole number as text with leading zeros to `n` digits, in SQL both engines read.
std::string ConCeros(const std::string& columna, int n) {
    // Puts n zeros in front and cuts as many characters as the number has: 123 to 6 digits is
    // '000000123' read from position 4, '000123'. The result has n characters whatever the number,
    // so n must be at least its digit count; 123 to 2 digits would give '23'.
    const std::string texto = "CAST(" + columna + " AS VARCHAR(10))";
    return "SUBSTR('" + std::string(static_cast<std::size_t>(n), '0') + "' || " + texto + ", LENGTH(" +
           texto + ") + 1)";
}

}  // namespace

MFRMGrillaConveniosClienteCereal::MFRMGrillaConveniosClienteCereal(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaConveniosClienteCereal", "FSPRConveniosClienteCereal",
                     {.caption = "Actualización de Convenios Cliente-Cereal-Campaña",
                      .area = "SAR_SPRCONVENIOSCLIENTECEREAL",
                      .filasPagina = 14,
                      .columnas = {{"Cliente", "CCC_PRODUCTOR", 6600, "TXT", ""},
                                   {"Cereal", "CER_DESCRIPCION", 2400, "TXT", ""},
                                   {"Campaña", "CCC_CAMPANIA", 1100, "INT", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesConveniosClienteCereal",
             .agregarEnSeleccion = true,
             .permisoConsulta = true});
    SFRMFondo.setCaption("Tabla de Convenios de Cliente-Cereal-Campaña");
    MLBLProductor.setCaption("Productor:");
    MLBLCereal.setCaption("Cereal:");
    SCMDConsultar.setCaption("&Consultar");
    SCMDSeleccionar.setCaption("Se&leccionar");
    SCMDSalir.setCaption("&Salir");
    FPLICodigoProductor.setRange("0", "99999");
    FPLICodigoCereal.setRange("0", "999");
    // These two hold descriptions that the checks and presets write, so they are locked and left
    // out of the tab order.
    for (ui::TextBox* t : {&FTXTRazonSocialProductor, &FTXTDescripcionCereal}) {
        t->setReadOnly(true);
        t->setBackColor(catalogs::kColorBloqueado);
        t->setTabStop(false);
    }
    FTXTRazonSocialProductor.setWidthChars(45);
    FTXTDescripcionCereal.setWidthChars(25);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MLBLProductor, &FPLIUENProductor, &FPLICodigoProductor, &FTXTRazonSocialProductor})
        c->setLayoutRow(0);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&MLBLCereal, &FPLICodigoCereal, &FTXTDescripcionCereal})
        c->setLayoutRow(1);
    int tab = 1;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FPLIUENProductor, &FPLICodigoProductor, &FPLICodigoCereal})
        c->setTabIndex(tab++);
    // Between Modificar and Borrar.
    SCMDConsultar.setLayoutRow(SCMDModificar.layoutRow());
    // Shares Modificar's tab index as well as its row, which keeps it next to that button.
    SCMDConsultar.setTabIndex(SCMDModificar.tabIndex());
    // The list is the key's whole: nothing to search.
    FTXTBuscar.setVisible(false);
    SCMDBuscar.setVisible(false);

    FPLIUENProductor.onValidate = [this](bool&) { FPLIUENProductor_Validate(); };
    FPLICodigoProductor.onValidate = [this](bool&) { FPLICodigoProductor_Validate(); };
    FPLICodigoCereal.onValidate = [this](bool&) { FPLICodigoCereal_Validate(); };
    // A key typed in the grain field arms the checks again, so the grain just typed gets looked
    // up.
    FPLICodigoCereal.onKeyPress = [this](int&) { LOC_Validar = true; };
    // The three handlers ask for a grain before opening the form, because the list can be showing
    // all grains while an agreement belongs to one.
    SCMDAgregar.onClick = [this] {
        if (ValidarCerealInformado()) Editar("A", SCMDAgregar);
    };
    SCMDModificar.onClick = [this] {
        if (ValidarCerealInformado()) Editar("M", SCMDModificar);
    };
    SCMDConsultar.onClick = [this] {
        if (ValidarCerealInformado()) Editar("C", SCMDConsultar);
    };
}

std::int16_t MFRMGrillaConveniosClienteCereal::Uen() const {
    return static_cast<std::int16_t>(catalogs::NovedadesCatalogo::EnteroCampo(FPLIUENProductor));
}
std::int32_t MFRMGrillaConveniosClienteCereal::Codigo() const {
    return catalogs::NovedadesCatalogo::EnteroCampo(FPLICodigoProductor);
}
std::int16_t MFRMGrillaConveniosClienteCereal::Cereal() const {
    return static_cast<std::int16_t>(catalogs::NovedadesCatalogo::EnteroCampo(FPLICodigoCereal));
}

// Resets the producer half of the filter to key 0/0 and its label together, so the two never
// disagree; the grain half is left as it is.
void MFRMGrillaConveniosClienteCereal::FiltroGeneral() {
    FPLIUENProductor.setText("0");
    FPLICodigoProductor.setText("0");
    FTXTRazonSocialProductor.setText(kGeneral);
}

void MFRMGrillaConveniosClienteCereal::Presets() {
    // The base presets go first, so the filter values and the visible Consultar button set below
    // are what remains.
    GrillaCatalogo::Presets();
    FiltroGeneral();
    FPLICodigoCereal.setText("0");
    FTXTDescripcionCereal.setText(kTodos);
    SCMDConsultar.setVisible(true);
    LOC_Validar = true;
    // It opens on the general agreements of every grain.
    FSPRConveniosClienteCereal.setFocus();
}

lookups::ConsultaAyuda MFRMGrillaConveniosClienteCereal::Consulta() {
    // The campaign is cast to text because it is joined to the row's label with ||.
    const std::string campania = "CAST(CCC_CAMPANIA AS VARCHAR(6))";
    // The first CASE branch must stay ahead of the second, since key 0/0 satisfies both. With
    // campaign 2024, UEN 3 and code 0 read "(... DE LA UEN: 3)-grain-2024", while UEN 1 and code
    // 123 read "(01-000123)-" and the account's name. The LEFT JOIN keeps agreements without an
    // account row, as the general ones may be, and COALESCE stops a missing name from turning the
    // whole label null. CCC_CEREAL has no grid column but is selected because
    // ObtenerConvenioSeleccionado reads it.
    lookups::ConsultaAyuda c{
        "SELECT CASE WHEN CCC_UENPRODUCTOR = 0 AND CCC_CODIGOPRODUCTOR = 0 THEN '(" + std::string(kGeneral) +
        ")-' || RTRIM(CER_DESCRIPCION) || '-' || " + campania + " WHEN CCC_CODIGOPRODUCTOR = 0 THEN '(" +
        kGeneralUen +
        "' || CAST(CCC_UENPRODUCTOR AS VARCHAR(6)) || ')-' || RTRIM(CER_DESCRIPCION) || '-' || " + campania +
        " ELSE '(' || " + ConCeros("CCC_UENPRODUCTOR", 2) + " || '-' || " +
        ConCeros("CCC_CODIGOPRODUCTOR", 6) +
        " || ')-' || RTRIM(COALESCE(MAE_RAZONSOCIAL, '')) END AS CCC_PRODUCTOR, CER_DESCRIPCION, "
        "CCC_CAMPANIA, "
        "CCC_CEREAL FROM CONVENIOSCLIENTECEREAL INNER JOIN CEREALES ON CER_CODIGO = CCC_CEREAL LEFT JOIN "
        "MAESTROCUENTAS ON MAE_CODIGOUEN = CCC_UENPRODUCTOR AND MAE_CODIGO = CCC_CODIGOPRODUCTOR"};
    // The producer key is always compared exactly, zeros included: 0/0 lists the general
    // agreements and not those of every producer. For the grain, 0 means no condition.
    c.Donde("CCC_UENPRODUCTOR = ? AND CCC_CODIGOPRODUCTOR = ?", {db::Value(Uen()), db::Value(Codigo())});
    if (Cereal() != 0) c.Donde("CCC_CEREAL = ?", {db::Value(Cereal())});
    return c;
}

// The default button follows the list: Seleccionar or Modificar while there are rows, none of them
// when it is empty. An empty list in selection mode still has to offer a way on, so Agregar and
// Salir are enabled and Agregar becomes the default.
void MFRMGrillaConveniosClienteCereal::ListaCargada(bool vacia) {
    ui::Button& predeterminado = EnModoSeleccion() ? SCMDSeleccionar : SCMDModificar;
    predeterminado.setDefault(!vacia);
    if (vacia && EnModoSeleccion()) {
        SCMDAgregar.setEnabled(true);
        SCMDSalir.setEnabled(true);
        SCMDAgregar.setDefault(true);
    }
}

void MFRMGrillaConveniosClienteCereal::FPLIUENProductor_Validate() {
    // UEN 0 is a valid filter value, so it needs no lookup.
    if (!LOC_Validar || Uen() == 0) return;
    db::RecordSet rs;
    // A lookup that ends without a row counts as not found, just like one that returns false, and
    // puts the UEN back to 0.
    const bool hallada = forms::ConManejoError(
        host(), false, [&] { return business::ValidarUen(s_, Uen(), "V", ModoFormulario, rs) && !rs.eof(); });
    if (!hallada) {
        FPLIUENProductor.setText("0");
        return;
    }
    FPLIUENProductor.setText(rs["UEN_Codigo"].toText());
    FTXTRazonSocialProductor.setText("(" + std::string(kGeneralUen) + FPLIUENProductor.text());
}

void MFRMGrillaConveniosClienteCereal::FPLICodigoProductor_Validate() {
    // Key 0/0 is the general agreement and has no account to look up, so just its label is
    // restored.
    if (Uen() == 0 && Codigo() == 0) {
        FTXTRazonSocialProductor.setText(kGeneral);
        return;
    }
    // With one half of the key still 0 there is no single account to check; the fields stay as
    // typed.
    if (Uen() == 0 || Codigo() == 0) return;
    db::RecordSet rs;
    const bool hallada = forms::ConManejoError(host(), false, [&] {
        return business::ValidarCuenta(s_, Uen(), Codigo(), "V", "L", rs) && !rs.eof();
    });
    if (!hallada) {
        // An unknown account drops the whole key, UEN included, and not just the code, so the
        // filter falls back to the general agreements.
        FiltroGeneral();
        return;
    }
    FPLIUENProductor.setText(rs["MAE_CODIGOUEN"].toText());
    FPLICodigoProductor.setText(rs["MAE_CODIGO"].toText());
    FTXTRazonSocialProductor.setText(os::Trim(rs["MAE_RAZONSOCIAL"].toText()));
}

void MFRMGrillaConveniosClienteCereal::FPLICodigoCereal_Validate() {
    if (!LOC_Validar) return;
    // The flag stays down during the lookup, so a call that gets back in here meanwhile returns at
    // the test above.
    catalogs::BanderaTemporal ocupado(LOC_Validar, false);
    db::RecordSet rs;
    // Grain 0 skips the lookup and ends, like an unknown grain, in the "all grains" state at the
    // bottom.
    const bool hallado = Cereal() != 0 && forms::ConManejoError(host(), false, [&] {
                             return business::ValidarCereal(s_, Cereal(), "V", rs) && !rs.eof();
                         });
    if (hallado) {
        FPLICodigoCereal.setText(rs["CER_CODIGO"].toText());
        FTXTDescripcionCereal.setText(os::Trim(rs["CER_DESCRIPCION"].toText()));
        return;
    }
    FPLICodigoCereal.setText("0");
    FTXTDescripcionCereal.setText(kTodos);
}

// Guard for the buttons that need one grain: warns, moves the focus to the field and returns false
// when the filter says all grains.
bool MFRMGrillaConveniosClienteCereal::ValidarCerealInformado() {
    if (Cereal() != 0) return true;
    host().msgBox("Debe Informar una Cereal", ui::msg::Exclamation, "Atención");
    FPLICodigoCereal.setFocus();
    return false;
}

// Empties every value a selection consists of. It serves leaving without a choice and also the
// start of a new reading, so that no earlier choice survives.
void MFRMGrillaConveniosClienteCereal::LimpiarSeleccion() {
    s_.GLO_UenElegida = 0;
    s_.GLO_CodigoElegido = 0;
    s_.GLO_NombreElegido.clear();
    s_.GLO_CerealElegido = 0;
    s_.GLO_DescripcionElegida.clear();
    LOC_CampaniaElegida = 0;
}

// The chosen row's key into the selection globals; its grain is the row's, whatever the filter says.
bool MFRMGrillaConveniosClienteCereal::ObtenerConvenioSeleccionado() {
    // Cleared before the row test: with no row chosen the globals end up empty, not holding the
    // previous agreement.
    LimpiarSeleccion();
    if (!HayFilaElegida()) return false;
    // The producer key comes from the filter fields and not from the row, which works because
    // Consulta lists rows of exactly that UEN and code.
    if (Uen() != 0 && Codigo() != 0) {
        s_.GLO_UenElegida = Uen();
        s_.GLO_CodigoElegido = Codigo();
        s_.GLO_NombreElegido = FTXTRazonSocialProductor.text();
    } else {
        // For a UEN-wide agreement the code stays at the 0 left by LimpiarSeleccion, and the name
        // is the row's own label, as no account name exists.
        if (Uen() != 0) s_.GLO_UenElegida = Uen();
        if (!(Uen() == 0 && Codigo() != 0)) s_.GLO_NombreElegido = Texto("CCC_PRODUCTOR");
    }
    s_.GLO_CerealElegido = Entero16("CCC_CEREAL");
    s_.GLO_DescripcionElegida = os::Trim(Texto("CER_DESCRIPCION"));
    LOC_CampaniaElegida = Entero16("CCC_CAMPANIA");
    return true;
}

// Agregar's presets of the agreement form: the filter's producer key and grain.
std::vector<forms::PropiedadApertura> MFRMGrillaConveniosClienteCereal::PropiedadesEdicion() {
    // Depends on AntesDeEditar having stored the mode. Outside an add the campaign is enough,
    // because the rest of the key travels in the selection globals.
    if (modoEdicion_ != "A") return {{"GLO_CampaniaElegida", db::Value(LOC_CampaniaElegida)}};
    std::vector<forms::PropiedadApertura> p;
    const auto productor = [&](std::int16_t uen, std::int32_t codigo, const std::string& nombre) {
        p.emplace_back("FPLIUENProductor", db::Value(std::to_string(uen)));
        p.emplace_back("FPLICodigoProductor", db::Value(std::to_string(codigo)));
        p.emplace_back("FTXTRazonSocialProductor", db::Value(nombre));
    };
    // One case for a producer, one for a UEN and one for everybody: UEN 3 with code 0 presets "3",
    // "0" and the label ending in "UEN: 3". A code without a UEN matches none of them, and then no
    // producer property is sent.
    if (Uen() != 0 && Codigo() != 0)
        productor(Uen(), Codigo(), FTXTRazonSocialProductor.text());
    else if (Uen() != 0)
        productor(Uen(), 0, kGeneralUen + std::to_string(Uen()));
    else if (Codigo() == 0)
        productor(0, 0, kGeneral);
    p.emplace_back("FPLICodigoCereal", db::Value(std::to_string(Cereal())));
    p.emplace_back("FTXTDescripcionCereal", db::Value(FTXTDescripcionCereal.text()));
    return p;
}

}  // namespace grain::customer_agreements
