/*
 * Edits one row of EP1PRESUPUESTO inside the cycle of NovedadesCatalogo. The caller's key arrives
 * through AsignarPropiedad, PrepararNiveles turns the levels into fixed combos and rewrites
 * missing ones as 0, and PrepararGrupo then opens the rubro and article boxes that the node's
 * group allows. The queries by key and the save rely on those rewritten levels, so PrepararNiveles
 * has to come before them. LOC_CampoOK is the flag the two field checks share: while it is false a
 * check returns at once, which keeps a lookup or message from starting another. The save methods
 * build their arguments from Clave, where position matters.
 */
#include "catalogs/MFRMNovedadesEP1Presupuesto.h"

#include "business/ValidadoresCodigo.h"
#include "documents/catalog/BanderaTemporal.h"
#include "platform/os/Text.h"

namespace catalogs {

namespace {

// Told both when the levels are set up and when an add is refused for lack of a group.
constexpr const char* kNivelInexistente = "El nivel del Master Plan indicado no existe.";
constexpr const char* kArticuloInvalido = "Debe ingresar un artículo/concepto válido.";

std::string texto(const db::Value& v) {
    return v.toText();
}

data::ArgumentoSP arg(int tipo, db::Value v) {
    return {"", tipo, 1, std::move(v)};
}

// The article with its package, unit and own master-plan levels; the rubro is both rubro and subrubro.
constexpr const char* kSqlArticulo =
    "SELECT ART_DESCRIPCION, ART_ENVASECONTENIDO, ENV_ABREVIATURA, UNI_ABREVIATURA, AN1_ARTICULO, "
    "AN1_NIVEL0, AN1_NIVEL1, AN1_NIVEL2, AN1_NIVEL3 FROM ARTICULOS "
    "LEFT JOIN ENVASES ON ENV_CODIGO = ART_TIPOENVASE "
    "LEFT JOIN UNIDADES ON UNI_CODIGO = ART_UNIDAD "
    "LEFT JOIN EP1ARTICULOSNIVELES ON AN1_RUBRO = ART_RUBRO AND AN1_SUBRUBRO = ART_SUBRUBRO AND "
    "AN1_ARTICULO = ART_ARTICULO "
    "WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND ART_ARTICULO = ?";

}  // namespace

MFRMNovedadesEP1Presupuesto::MFRMNovedadesEP1Presupuesto(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesEP1Presupuesto", ProtocoloGrabacion::ADO) {
    // The leading blank is needed: the mode's word is put in front later, so "Alta" + " del Master
    // Plan" reads "Alta del Master Plan". Running a Preparar method twice would put the word in
    // twice.
    setCaption(" del Master Plan");
    MLBLNivel.setCaption("Nivel del Master Plan al que Afecta");
    MLBLArticulo.setCaption("Artículo");
    MLBLCantidad.setCaption("Cantidad");
    MLBLImporte.setCaption("Importe U$s");
    for (ui::ComboBox* c : {&MCBXNivel0, &MCBXNivel1, &MCBXNivel2, &MCBXNivel3}) {
        c->setStyle(ui::ComboBox::Style::DropDownList);
        c->setWidthChars(30);
    }
    // The second argument is the level number that PrepararNiveles looks for with findItemData.
    // Nivel0 = 2 chooses EGRESOS; a given Nivel0 of 3 finds nothing and counts as a missing level.
    MCBXNivel0.addItem("INGRESOS", 1);
    MCBXNivel0.addItem("EGRESOS", 2);
    FTXTRubro.setMaxLength(2);
    FTXTRubro.setWidthChars(3);
    FPLIArticulo.setRange("0", "99999999");
    FPLIArticulo.setWidthChars(10);
    FTXTArticulo.setWidthChars(40);
    FTXTUnidad.setWidthChars(6);
    for (ui::DecimalBox* d : {&FPDSCantidad, &FPDSImporte}) d->setRange("-9999999.9999", "9999999.9999");
    // Rubro and article open once the node says what the entry is; description and unit only show.
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTRubro, &FPLIArticulo, &FTXTArticulo, &FTXTUnidad})
        Bloquear(*e, true);
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTArticulo, &FTXTUnidad}) e->setTabStop(false);
    // Hidden until PrepararGrupo has run, which shows it whether or not the node has a row.
    FTXTUnidad.setVisible(false);

    MLBLNivel.setLayoutRow(1);
    MCBXNivel0.setLayoutRow(1);
    MCBXNivel1.setLayoutRow(2);
    MCBXNivel2.setLayoutRow(3);
    MCBXNivel3.setLayoutRow(4);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MLBLArticulo, &FTXTRubro, &FPLIArticulo,
                                                              &FTXTArticulo, &FTXTUnidad})
        c->setLayoutRow(5);
    MLBLCantidad.setLayoutRow(6);
    FPDSCantidad.setLayoutRow(6);
    MLBLImporte.setLayoutRow(7);
    FPDSImporte.setLayoutRow(7);
    // The tab order passes over the description and the unit, which take no typing.
    int tab = 1;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&MCBXNivel0, &MCBXNivel1, &MCBXNivel2, &MCBXNivel3, &FTXTRubro,
                                             &FPLIArticulo, &FPDSCantidad, &FPDSImporte})
        c->setTabIndex(tab++);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    FTXTRubro.onValidate = [this](bool& cancel) { FTXTRubro_Validate(cancel); };
    FPLIArticulo.onValidate = [this](bool& cancel) { FPLIArticulo_Validate(cancel); };
}

// Names are compared exactly, upper and lower case included. An unknown name gives false and
// changes nothing.
bool MFRMNovedadesEP1Presupuesto::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    // Null becomes 0, not -1. A level passed as null therefore counts as given, and
    // PrepararNiveles looks for its node instead of skipping it.
    const auto corto = [&] { return valor.isNull() ? std::int16_t{0} : valor.toInt16(); };
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "CuentaUen")
        CuentaUen = corto();
    else if (nombre == "CuentaMae")
        CuentaMae = valor.isNull() ? 0 : valor.toInt32();
    else if (nombre == "Subcuenta")
        Subcuenta = corto();
    else if (nombre == "Nivel0")
        Nivel0 = corto();
    else if (nombre == "Nivel1")
        Nivel1 = corto();
    else if (nombre == "Nivel2")
        Nivel2 = corto();
    else if (nombre == "Nivel3")
        Nivel3 = corto();
    else if (nombre == "Rubro")
        Rubro = texto(valor);
    else if (nombre == "Articulo")
        Articulo = valor.isNull() ? 0 : valor.toInt32();
    else
        return false;
    return true;
}

bool MFRMNovedadesEP1Presupuesto::SoloMuestra() const {
    return ModoFormulario != "A" && ModoFormulario != "M" && ModoFormulario != "B";
}

// Each level the caller gives is chosen and fixed; one the model has no row for is told once and
// chosen nowhere. Levels not given are 0 from here on.
void MFRMNovedadesEP1Presupuesto::PrepararNiveles() {
    bool falta = false;
    // Level 0 is looked up in the two items loaded by the constructor, not in the model table. A
    // miss leaves the combo disabled with nothing chosen.
    if (Nivel0 >= 0) {
        const int i = MCBXNivel0.findItemData(Nivel0);
        MCBXNivel0.setListIndex(i);
        MCBXNivel0.setEnabled(false);
        falta = i < 0;
    }
    // The copies have 0 for a level not given and go into the queries, while the members keep -1 a
    // little longer, because fijar still has to tell "not given" from a real 0.
    const std::int16_t n0 = Nivel(Nivel0), n1 = Nivel(Nivel1), n2 = Nivel(Nivel2), n3 = Nivel(Nivel3);
    const auto fijar = [&](std::int16_t dado, ui::ComboBox& combo, const db::Params& clave) {
        // A level not given leaves its combo as it was, neither cleared nor disabled.
        if (dado < 0) return;
        combo.clear();
        combo.setEnabled(false);
        db::RecordSet rs = conexion().query(
            "SELECT MP1_DESCRIPCION FROM EP1MODELOPRESENTACION WHERE MP1_NIVEL0 = ? AND MP1_NIVEL1 = ? AND "
            "MP1_NIVEL2 = ? AND MP1_NIVEL3 = ?",
            clave);
        // The miss is only noted here, so that several missing levels end in one message after the
        // last query.
        if (rs.eof()) {
            falta = true;
            return;
        }
        combo.addItem(texto(rs[0]), dado);
        combo.setListIndex(0);
    };
    using V = db::Value;
    const V c0(std::int16_t{0});
    // A level's description is in the row whose deeper levels are 0. For levels 2, 4, 7, 1 the
    // three queries ask for (2,4,0,0), (2,4,7,0) and (2,4,7,1).
    fijar(Nivel1, MCBXNivel1, {V(n0), V(n1), c0, c0});
    fijar(Nivel2, MCBXNivel2, {V(n0), V(n1), V(n2), c0});
    fijar(Nivel3, MCBXNivel3, {V(n0), V(n1), V(n2), V(n3)});
    // Has to wait until the calls above have tested for -1, and has to precede PrepararGrupo,
    // which queries with the members. LeerRegistro, ValidarArticulo and Clave use these values
    // later too. With 1, 3, -1, -1 given, the node is (1,3,0,0) from here on.
    Nivel0 = n0;
    Nivel1 = n1;
    Nivel2 = n2;
    Nivel3 = n3;
    if (falta) host().msgBox(kNivelInexistente, ui::msg::Exclamation, "Atención");
    PrepararGrupo();
}

void MFRMNovedadesEP1Presupuesto::PrepararGrupo() {
    FTXTUnidad.setVisible(true);
    db::RecordSet rs = conexion().query(
        "SELECT MP1_GRUPODELCOMPROBANTE FROM EP1MODELOPRESENTACION WHERE MP1_NIVEL0 = ? AND MP1_NIVEL1 = ? "
        "AND MP1_NIVEL2 = ? AND MP1_NIVEL3 = ?",
        {db::Value(Nivel0), db::Value(Nivel1), db::Value(Nivel2), db::Value(Nivel3)});
    // Without a row the group stays 0 and both boxes stay locked as the constructor left them;
    // ValidarFormulario refuses the add later. A null group in the row ends the same way.
    if (rs.eof()) return;
    GrupoDelComprobante = rs[0].isNull() ? std::int16_t{0} : rs[0].toInt16();
    if (GrupoDelComprobante == 1) {
        MLBLArticulo.setCaption("Artículo");
        Bloquear(FTXTRubro, false);
        Bloquear(FPLIArticulo, false);
    } else if (GrupoDelComprobante == 2) {
        MLBLArticulo.setCaption("Concepto Gasto EP");
        // The rubro is written but its box stays locked, so FTXTRubro_Validate returns at once for
        // concepts and the user types just the article number.
        FTXTRubro.setText(kRubroConcepto);
        Bloquear(FPLIArticulo, false);
    }
}

void MFRMNovedadesEP1Presupuesto::PrepararAlta() {
    PrepararNiveles();
    SCMDSalir.setCaption("&Cancelar");
    setCaption("Alta" + caption());
}

// Picks the first box that the mode and group leave open. On an add, group 1 starts at the rubro,
// group 2 at the article because its rubro is fixed, and a node without a group at the quantity. A
// change starts at the quantity since its key is locked.
ui::Control* MFRMNovedadesEP1Presupuesto::PrimerCampo() {
    if (ModoFormulario == "M") return &FPDSCantidad;
    if (ModoFormulario != "A") return &SCMDSalir;
    if (!FTXTRubro.readOnly()) return &FTXTRubro;
    if (FPLIArticulo.readOnly()) return &FPDSCantidad;
    return &FPLIArticulo;
}

// The entry by its whole key: two entries of one article under two nodes are two entries.
bool MFRMNovedadesEP1Presupuesto::LeerRegistro() {
    using V = db::Value;
    // Searches with the Rubro and Articulo properties, not with the boxes, which are filled from
    // the result. Rubro goes in twice because the subrubro is the same code. The left joins let an
    // entry be found even when its article, package or unit has no row.
    db::RecordSet rs = conexion().query(
        "SELECT PR1_RUBRO, PR1_ARTICULO, PR1_CANTIDAD, PR1_IMPORTE, ART_DESCRIPCION, ART_ENVASECONTENIDO, "
        "ENV_ABREVIATURA, UNI_ABREVIATURA FROM EP1PRESUPUESTO "
        "LEFT JOIN ARTICULOS ON ART_RUBRO = PR1_RUBRO AND ART_SUBRUBRO = PR1_SUBRUBRO AND ART_ARTICULO = "
        "PR1_ARTICULO "
        "LEFT JOIN ENVASES ON ENV_CODIGO = ART_TIPOENVASE LEFT JOIN UNIDADES ON UNI_CODIGO = ART_UNIDAD "
        "WHERE PR1_CUENTAUEN = ? AND PR1_CUENTAMAE = ? AND PR1_SUBCUENTA = ? AND PR1_NIVEL0 = ? AND "
        "PR1_NIVEL1 = ? AND PR1_NIVEL2 = ? AND PR1_NIVEL3 = ? AND PR1_RUBRO = ? AND PR1_SUBRUBRO = ? AND "
        "PR1_ARTICULO = ?",
        {V(CuentaUen), V(CuentaMae), V(Subcuenta), V(Nivel0), V(Nivel1), V(Nivel2), V(Nivel3), V(Rubro),
         V(Rubro), V(Articulo)});
    if (rs.eof()) {
        host().msgBox("No se encuentra el registro solicitado", ui::msg::Critical, "Atención");
        return false;
    }
    FTXTRubro.setText(texto(rs["PR1_RUBRO"]));
    FPLIArticulo.setText(texto(rs["PR1_ARTICULO"]));
    FTXTArticulo.setText(texto(rs["ART_DESCRIPCION"]));
    FPDSCantidad.setText(texto(rs["PR1_CANTIDAD"]));
    FPDSImporte.setText(texto(rs["PR1_IMPORTE"]));
    // Null also when the article itself was not found by the join; the unit box is then left
    // alone.
    if (!rs["ART_ENVASECONTENIDO"].isNull()) MostrarUnidad(rs);
    return true;
}

bool MFRMNovedadesEP1Presupuesto::MostrarRegistro() {
    // The levels come first: the key search needs them as 0 where the caller gave -1, which is how
    // Clave sends them when an entry is saved.
    PrepararNiveles();
    // Any other mode sets the levels up and only shows them.
    if (SoloMuestra()) return true;
    return LeerRegistro();
}

void MFRMNovedadesEP1Presupuesto::PrepararModificacion() {
    if (SoloMuestra()) {
        SCMDGrabar.setVisible(false);
        return;
    }
    // PrepararGrupo may have opened these two. They are part of the key that Clave reads from the
    // boxes, and the call carries no former key, so a changed rubro or article would point at
    // another entry.
    Bloquear(FTXTRubro, true);
    Bloquear(FPLIArticulo, true);
    SCMDSalir.setCaption("&Cancelar");
    setCaption("Modificación" + caption());
}

void MFRMNovedadesEP1Presupuesto::PrepararBaja() {
    // The locked boxes still feed the deletion: Clave takes the rubro and the article from them.
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTRubro, &FPLIArticulo, &FPDSCantidad, &FPDSImporte})
        Bloquear(*e, true);
    SCMDGrabar.setCaption("&Borrar");
    SCMDSalir.setCaption("&Cancelar");
    setCaption("Baja" + caption());
}

void MFRMNovedadesEP1Presupuesto::MostrarUnidad(const db::RecordSet& rs) {
    // Content "C" shows the unit of measure; other contents show the package's abbreviation. Works
    // on the rows of both LeerRegistro and LeerArticulo, as the two queries select these three
    // columns under the same names.
    FTXTUnidad.setText(texto(rs["ART_ENVASECONTENIDO"]) == "C" ? texto(rs["UNI_ABREVIATURA"])
                                                               : texto(rs["ENV_ABREVIATURA"]));
}

void MFRMNovedadesEP1Presupuesto::FTXTRubro_Validate(bool& cancel) {
    // A locked rubro was set by the form, not typed, so there is nothing to check.
    if (!LOC_CampoOK || FTXTRubro.readOnly()) return;
    const bool ok = forms::ConManejoError(host(), false, [&] {
        bool valido = false;
        {
            // The inner block ends before the article is checked on purpose. FPLIArticulo_Validate
            // does nothing while LOC_CampoOK is false, so the flag must have its former value back
            // by then.
            BanderaTemporal ocupado(LOC_CampoOK, false);
            const auto existe = [&] {
                return !conexion()
                            .query("SELECT RUB_CODIGO FROM RUBROARTICULO WHERE RUB_CODIGO = ?",
                                   {db::Value(FTXTRubro.text())})
                            .eof();
            };
            valido = existe();
            if (!valido) {
                // GLO_Modo is shared by the whole session. It is put back after the lookup so that
                // whatever the grid leaves in it does not reach this form.
                const std::string modo = s_.GLO_Modo;
                business::AbrirAyudaSeleccion(s_, "MFRMGrillaRubros");
                s_.GLO_Modo = modo;
                FTXTRubro.setText(s_.GLO_RubroElegido);
                // The choice is checked like a typed code, so leaving the lookup with a rubro that
                // has no row ends in the message below.
                valido = existe();
            }
            if (!valido) {
                host().msgBox("Debe ingresar un rubro válido.", ui::msg::Exclamation, "Atención");
                return false;
            }
        }
        // The article typed under the old rubro is checked again; its outcome keeps this field.
        if (EnteroCampo(FPLIArticulo) != 0) {
            // A separate flag takes the article's refusal, so a valid rubro can be left even when
            // the old article does not belong to it. An article of 0 is not checked, which would
            // open its lookup before anything was typed.
            bool otro = false;
            FPLIArticulo_Validate(otro);
        }
        return true;
    });
    if (!ok) cancel = true;
}

void MFRMNovedadesEP1Presupuesto::FPLIArticulo_Validate(bool& cancel) {
    if (!LOC_CampoOK || FPLIArticulo.readOnly()) return;
    BanderaTemporal ocupado(LOC_CampoOK, false);
    if (!forms::ConManejoError(host(), false, [&] { return ValidarArticulo(); })) cancel = true;
}

// Reads the boxes instead of the properties, so ValidarArticulo can call it again once the
// lookup's choice has been written into them.
db::RecordSet MFRMNovedadesEP1Presupuesto::LeerArticulo() {
    return conexion().query(kSqlArticulo, {db::Value(FTXTRubro.text()), db::Value(FTXTRubro.text()),
                                           db::Value(EnteroCampo(FPLIArticulo))});
}

bool MFRMNovedadesEP1Presupuesto::RechazarArticulo() {
    host().msgBox(kArticuloInvalido, ui::msg::Exclamation, "Atención");
    return false;
}

// The article or concept of the fields; a missing one is chosen in the group's lookup. A concept
// placed at other levels than the form's is refused; one placed nowhere passes.
bool MFRMNovedadesEP1Presupuesto::ValidarArticulo() {
    db::RecordSet rs = LeerArticulo();
    if (rs.eof()) {
        const std::string modo = s_.GLO_Modo;
        // Without a group there is no telling which lookup to open.
        if (GrupoDelComprobante != 1 && GrupoDelComprobante != 2) return RechazarArticulo();
        if (GrupoDelComprobante == 1) {
            // The article grid gets its rubro through the session; the concept grid gets the node
            // through properties instead.
            s_.GLO_RubroElegido = FTXTRubro.text();
            business::AbrirAyudaSeleccion(s_, "MFRMGrillaArticulo");
        } else {
            business::AbrirAyudaSeleccion(s_, "MFRMGrillaConceptoFacturacion",
                                          {{"FacturacionExplotacion", db::Value("E")},
                                           {"compraventa", db::Value("V")},
                                           {"Nivel0", db::Value(Nivel0)},
                                           {"Nivel1", db::Value(Nivel1)},
                                           {"Nivel2", db::Value(Nivel2)},
                                           {"Nivel3", db::Value(Nivel3)}});
        }
        // Put back before the outcome is looked at, so the refusals below also leave the mode as
        // it was.
        s_.GLO_Modo = modo;
        // An empty rubro or article 0 means that the lookup gave no choice.
        if (os::Trim(s_.GLO_RubroElegido).empty() || s_.GLO_ArticuloElegido == 0) return RechazarArticulo();
        FTXTRubro.setText(s_.GLO_RubroElegido);
        FPLIArticulo.setText(std::to_string(static_cast<std::int32_t>(s_.GLO_ArticuloElegido)));
        FTXTArticulo.setText(s_.GLO_DescripcionElegida);
        // Read again because the session variables carry no unit or own levels, and the checks
        // below need both.
        rs = LeerArticulo();
        if (rs.eof()) return RechazarArticulo();
    }
    FTXTArticulo.setText(texto(rs["ART_DESCRIPCION"]));
    MostrarUnidad(rs);
    // AN1_ARTICULO is a key column of the left join, so null means that the concept has no row in
    // EP1ARTICULOSNIVELES.
    if (GrupoDelComprobante != 2 || rs["AN1_ARTICULO"].isNull()) return true;
    const char* columnas[] = {"AN1_NIVEL0", "AN1_NIVEL1", "AN1_NIVEL2", "AN1_NIVEL3"};
    const std::int16_t niveles[] = {Nivel0, Nivel1, Nivel2, Nivel3};
    for (int n = 0; n < 4; ++n) {
        const db::Value& v = rs[columnas[n]];
        // A null level counts as 0, as a level not given does in the form. A concept at 2, 4,
        // null, null fits the node 2, 4, 0, 0; one at 2, 5, 0, 0 is refused at the second turn,
        // with one message.
        if ((v.isNull() ? 0 : v.toInt32()) == niveles[n]) continue;
        host().msgBox("El Concepto de Gasto de EP, no coincide con los niveles del Master Plan seleccionado.",
                      ui::msg::Exclamation, "Atención");
        return false;
    }
    return true;
}

bool MFRMNovedadesEP1Presupuesto::ValidarFormulario() {
    const auto rechazar = [&](const char* mensaje, ui::Control& foco) {
        host().msgBox(mensaje, ui::msg::Exclamation, "Atención");
        // The message may name a box that is disabled at that moment; the focus then stays where
        // it is.
        if (foco.isEffectivelyEnabled()) foco.setFocus();
        return false;
    };
    if (ModoFormulario == "A") {
        // A node the model does not have gives the entry nothing to be.
        if (GrupoDelComprobante != 1 && GrupoDelComprobante != 2) {
            host().msgBox(kNivelInexistente, ui::msg::Exclamation, "Atención");
            return false;
        }
        if (os::Trim(FTXTRubro.text()).empty()) return rechazar("No ha ingresado el Rubro", FTXTRubro);
        if (EnteroCampo(FPLIArticulo) == 0)
            return rechazar("No ha ingresado el Código de Artículo/Concepto", FTXTRubro);
        // What the field's check refuses is refused here too, though the field was never left.
        bool cancel = false;
        {
            // Raised for this one call: with the flag down the check would return without looking,
            // and cancel would stay false as if the article were good.
            BanderaTemporal ocupado(LOC_CampoOK, true);
            FPLIArticulo_Validate(cancel);
        }
        // ValidarArticulo has already told the reason, so no second message is shown.
        if (cancel) {
            FPLIArticulo.setFocus();
            return false;
        }
    }
    // Zero stands for "not typed", and an empty box is expected to read as such; negative
    // quantities and amounts pass.
    if (DecimalCampo(FPDSCantidad) == 0) return rechazar("No ha ingresado la cantidad", FPDSCantidad);
    if (DecimalCampo(FPDSImporte) == 0) return rechazar("No han ingresado el importe", FPDSImporte);
    return true;
}

bool MFRMNovedadesEP1Presupuesto::ConfirmarGrabacion() {
    return ConfirmarBaja("Está seguro que desea eliminar la entrada el MasterPlan (Presupuesto)..?");
}

// The key in the order the three procedures take it. Account, subaccount and levels come from the
// properties, but rubro and article from the boxes, since on an add the user types them there. The
// rubro is sent as rubro and again as subrubro.
std::vector<data::ArgumentoSP> MFRMNovedadesEP1Presupuesto::Clave(int tipoSubcuenta) {
    // Value and declared type must agree in width. Modi_EP1Presupuesto is called with the
    // subaccount as a 32-bit integer, Alta_ and Baja_ with 16 bits.
    const db::Value subcuenta = tipoSubcuenta == db::adInteger
                                    ? db::Value(static_cast<std::int32_t>(Subcuenta))
                                    : db::Value(Subcuenta);
    return {arg(db::adSmallInt, db::Value(CuentaUen)),
            arg(db::adInteger, db::Value(CuentaMae)),
            arg(tipoSubcuenta, subcuenta),
            arg(db::adSmallInt, db::Value(Nivel0)),
            arg(db::adSmallInt, db::Value(Nivel1)),
            arg(db::adSmallInt, db::Value(Nivel2)),
            arg(db::adSmallInt, db::Value(Nivel3)),
            arg(db::adVarChar, db::Value(FTXTRubro.text())),
            arg(db::adVarChar, db::Value(FTXTRubro.text())),
            arg(db::adInteger, db::Value(EnteroCampo(FPLIArticulo)))};
}

bool MFRMNovedadesEP1Presupuesto::Grabar(const char* rutina, const char* procedimiento, int tipoSubcuenta) {
    std::vector<data::ArgumentoSP> a = Clave(tipoSubcuenta);
    // These follow the key in this order; GrabarBaja sends the key and the UEN without the two
    // figures.
    a.push_back(arg(db::adDouble, db::Value(DecimalCampo(FPDSCantidad))));
    a.push_back(arg(db::adDouble, db::Value(DecimalCampo(FPDSImporte))));
    a.push_back(arg(db::adSmallInt, db::Value(s_.GLO_CodigoUEN)));
    return LlamarADO(rutina, procedimiento, a);
}

bool MFRMNovedadesEP1Presupuesto::GrabarAlta() {
    return Grabar("GrabarAlta", "Alta_EP1Presupuesto", db::adSmallInt);
}

bool MFRMNovedadesEP1Presupuesto::GrabarModificacion() {
    return Grabar("GrabarModificacion", "Modi_EP1Presupuesto", db::adInteger);
}

bool MFRMNovedadesEP1Presupuesto::GrabarBaja() {
    std::vector<data::ArgumentoSP> a = Clave(db::adSmallInt);
    a.push_back(arg(db::adSmallInt, db::Value(s_.GLO_CodigoUEN)));
    return LlamarADO("GrabarBaja", "Baja_EP1Presupuesto", a);
}

std::string MFRMNovedadesEP1Presupuesto::InformacionAuditoria() {
    // The four levels are joined without separators. UEN 12, account 3456, levels 2, 4, 0, 0,
    // rubro EX and article 15 give "MasterPlan (Presupuesto): 12-3456/2400/EX-15".
    return "MasterPlan (Presupuesto): " + std::to_string(CuentaUen) + "-" + std::to_string(CuentaMae) + "/" +
           std::to_string(Nivel0) + std::to_string(Nivel1) + std::to_string(Nivel2) + std::to_string(Nivel3) +
           "/" + FTXTRubro.text() + "-" + std::to_string(EnteroCampo(FPLIArticulo));
}

bool MFRMNovedadesEP1Presupuesto::ConfirmarSalida() {
    // Mode "C" closes without asking, having nothing typed to lose.
    return ModoFormulario == "C" || ConfirmarDescarte();
}

}  // namespace catalogs
