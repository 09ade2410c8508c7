/*
 * Builds and runs the entry form for one CEREALES row, whether it is added, changed or deleted.
 * The constructor lays out the fixed fields and calls CrearTarifas, which makes the tariff boxes
 * from the constant tables below; loading walks the same tables, so their index order ties box,
 * column and call argument together. A stored row arrives through LeerRegistro and
 * MostrarRegistro, while PrepararAlta readies a new one. ValidarFormulario checks the fields, and
 * Argumentos turns them into the positional list that GrabarAlta and GrabarModificacion complete.
 * LOC_CampoOK is the flag shared by the loading methods, the click handlers and the duplicate-code
 * check.
 */
#include "catalogs/MFRMNovedadesCereales.h"

#include "business/Monedas.h"
#include "catalogs/TiposGrano.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"

#include <initializer_list>

namespace catalogs {

namespace {

constexpr const char* kAdvertencia = "Advertencia";

// The groups' control suffixes, their column suffixes and their tab captions.
struct Grupo {
    // Appended to control names: "Terceros" gives FPDSTarifaSecadoTerceros.
    const char* control;
    // Appended to column names: "TER" turns CER_TARIFASECADO into CER_TARIFASECADOTER. It is not
    // the control suffix, so the two cannot stand in for each other.
    const char* columna;
    const char* titulo;
};
// The row index is also the tab page and the index into Tarifas. Argumentos sends the groups by
// that index, so reordering the rows would put one group's amounts in another group's positions.
constexpr Grupo kGrupos[] = {{"", "", "Tarifas A Clientes (Moneda/QQ)"},
                             {"Terceros", "TER", "Tarifas a Terceros (Moneda/QQ)"},
                             {"Interna", "INT", "Tarifas Internas (Moneda/QQ)"}};
// The amounts in the order of the call (paritarias last here, first in the call) and their columns.
constexpr const char* kTarifas[] = {"Secado", "Zarandeo", "Fumigado", "Exeso", "Mezcla", "Paritarias"};
// Parallel to kTarifas: entry t of both tables is the same amount, so index 3 pairs "Exeso" with
// CER_TARIFAEXESO. A change to one table needs the same change in the other.
constexpr const char* kColumnasTarifa[] = {"CER_TARIFASECADO", "CER_TARIFAZARANDEO", "CER_TARIFAFUMIGADO",
                                           "CER_TARIFAEXESO",  "CER_TARIFAMEZCLA",   "CER_PARITARIAS"};
// Only four of the six amounts have a check, so the indexes part ways after Fumigado: Mezcla is 3
// here but 4 in kTarifas. CrearTarifas translates between them.
constexpr const char* kChecks[] = {"Secado", "Zarandeo", "Fumigado", "Mezcla"};
constexpr const char* kColumnasCheck[] = {"CER_PARITARIASSECADO", "CER_PARITARIASZARANDEO",
                                          "CER_PARITARIASFUMIGADO", "CER_PARITARIASMEZCLA"};

}  // namespace

MFRMNovedadesCereales::MFRMNovedadesCereales(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesCereales", ProtocoloGrabacion::RDO) {
    setCaption("Actualización de Cereales");
    MLBLCodigoCereal.setCaption("Cereal:");
    MLBLDescripcionCereal.setCaption("Descripción:");
    SFRMParametrosFormulaHumedad.setCaption("Parámetros Fórmula Humedad");
    MLBLHumedadMerma.setCaption("Humedad (Merma):");
    MLBLManipuleo.setCaption("Manipuleo:");
    MLBLCoeficiente.setCaption("Coeficiente:");
    MLBLReferencias.setCaption(
        "Arroz: 0.125 %\rAvena, Cebada, Centeno 0.20 %\rTrigo: 0.10 %\rGirasol, Maíz, Soja: 0.25 %");
    MLBLReferencias2.setCaption("Resto de los Cereales y Oleaginosas: 0.5 %\rSorgo: 1.5 %\rMaíz: 1 %");
    MLBLRebajaEspecial.setCaption("Rebaja Especial:");
    SFRMZarandeo.setCaption("&Zarandeo");
    SOPTZarandeoSi.setCaption("S&i");
    SOPTZarandeoNo.setCaption("&No");
    MLBLPorcentajeZarandeo.setCaption("Porcentaje:");
    SFRMHumedadesClientes.setCaption("&Humedades Clientes (Secado)");
    SFRMHumedadesTerceros.setCaption("&Humedades  Terceros (Secado)");
    SFRMHumedadesInternas.setCaption("&Humedades  Internas (Secado)");
    MLBLMoneda.setCaption("Moneda Tarifas:");
    MLBLTipoGrano.setCaption("Tipo Grano:");
    MLBLVariedad.setCaption("Variedad:");

    // The upper bound keeps the code well inside the std::int16_t that Entero returns. The box
    // accepts 0, which ValidarFormulario refuses later.
    FPLICodigoCereal.setRange("0", "999");
    FTXTDescripcionCereal.setMaxLength(60);
    FPDSManipuleo.setRange("0", "99999.99");
    FPDSCoeficiente.setRange("0", "999.9999");
    FPDSRebajaEspecial.setRange("0", "999.9999");
    FPDSPorcentajeZarandeo.setRange("0", "99999.99");
    for (ui::ComboBox* c : {&MCBXMoneda, &MDBCCodigoTipoGrano, &MDBCCodigoVariedad})
        c->setStyle(ui::ComboBox::Style::DropDownList);
    // Has to come before the tab order and layout below: until it runs, the pointers in Tarifas
    // are null and the loop over them would dereference nothing.
    CrearTarifas();

    // The fixed fields take tab positions 1 to 18. Each tariff group then takes ten, six amounts
    // and four checks, so clients get 19 to 28, Terceros 29 to 38 and internal 39 to 48.
    int tab = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FPLICodigoCereal, &FTXTDescripcionCereal, &FPDSHumedadMerma, &FPDSManipuleo, &FPDSCoeficiente,
             &FPDSRebajaEspecial, &SOPTZarandeoSi, &SOPTZarandeoNo, &FPDSPorcentajeZarandeo,
             &FPDSHumedadMinima, &FPDSHumedadMaxima, &FPDSHumedadMinimaTerceros, &FPDSHumedadMaximaTerceros,
             &FPDSHumedadMinimaInterna, &FPDSHumedadMaximaInterna, &MCBXMoneda, &MDBCCodigoTipoGrano,
             &MDBCCodigoVariedad})
        c->setTabIndex(tab++);
    for (GrupoTarifas& g : Tarifas) {
        for (ui::DecimalBox* d : g.tarifas) d->setTabIndex(tab++);
        for (ui::CheckBox* c : g.paritarias) c->setTabIndex(tab++);
    }
    // Pairs and frames side by side, so that the window fits the screen.
    const auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    // Row numbers count within the control's own container, which is why 1 and 2 come back for
    // controls of different frames.
    fila(1, {&MLBLCodigoCereal, &FPLICodigoCereal, &MLBLDescripcionCereal, &FTXTDescripcionCereal});
    fila(2, {&SFRMParametrosFormulaHumedad, &SFRMZarandeo});
    fila(1, {&MLBLHumedadMerma, &FPDSHumedadMerma, &MLBLManipuleo, &FPDSManipuleo, &MLBLCoeficiente,
             &FPDSCoeficiente});
    fila(2, {&MLBLReferencias, &MLBLReferencias2});
    fila(1, {&SOPTZarandeoSi, &SOPTZarandeoNo});
    fila(2, {&MLBLPorcentajeZarandeo, &FPDSPorcentajeZarandeo});
    fila(3, {&SPNLHumedades});
    fila(1, {&SFRMHumedadesClientes, &SFRMHumedadesTerceros, &SFRMHumedadesInternas});
    // Puts the minimum and maximum of each drying range on one line of their frame.
    for (ui::Frame* f : {&SFRMHumedadesClientes, &SFRMHumedadesTerceros, &SFRMHumedadesInternas})
        for (ui::Control* c : f->children()) c->setLayoutRow(1);
    fila(4, {&MLBLRebajaEspecial, &FPDSRebajaEspecial, &MLBLMoneda, &MCBXMoneda});
    fila(5, {&MLBLTipoGrano, &MDBCCodigoTipoGrano, &MLBLVariedad, &MDBCCodigoVariedad});
    fila(6, {&STABTarifas});
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    // Both options lead to the same method, which reads the state of "No" instead of being told
    // which one was clicked. Clicks have no effect while LOC_CampoOK is false.
    SOPTZarandeoSi.onClick = [this] {
        if (LOC_CampoOK) BloquearZarandeo();
    };
    SOPTZarandeoNo.onClick = [this] {
        if (LOC_CampoOK) BloquearZarandeo();
    };
    FPLICodigoCereal.onValidate = [this](bool& cancelar) { FPLICodigoCereal_Validate(cancelar); };
    // A change of a field the duplicate-code check looks at lets Grabar and Salir work again.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FPLICodigoCereal, &FPDSHumedadMerma,
                                                        &FPDSHumedadMinima, &FPDSHumedadMinimaTerceros})
        e->onChange = [this] { LOC_CampoOK = true; };
}

// Creates the boxes of the three tabs and stores pointers to them in Tarifas. Index t follows
// kTarifas, so the methods that load and send amounts can go by position and need no control
// names.
void MFRMNovedadesCereales::CrearTarifas() {
    for (int g = 0; g < 3; ++g) {
        ui::TabPage& pagina = STABTarifas.page(g);
        STABTarifas.setTabCaption(g, kGrupos[g].titulo);
        GrupoTarifas& grupo = Tarifas[static_cast<std::size_t>(g)];
        const std::string sufijo = kGrupos[g].control;
        // Two tariffs a row, each with its label and, beside it, its "Incluye Paritarias".
        constexpr int kFila[] = {1, 1, 2, 3, 2, 3};
        // Entry 3 is blank because that caption depends on the group and is chosen in the loop.
        constexpr const char* kEtiquetas[] = {"Tarifa Secado:", "Tarifa Zarandeo:", "Tarifa Fumigado:", "",
                                              "Tarifa Mezcla:", "Paritarias:"};
        for (std::size_t t = 0; t < 6; ++t) {
            // Amount 5 has no "Tarifa" in its name: for Terceros, t = 5 gives
            // FPDSParitariasTerceros while t = 0 gives FPDSTarifaSecadoTerceros.
            const std::string nombre =
                t == 5 ? "FPDSParitarias" + sufijo : "FPDSTarifa" + std::string(kTarifas[t]) + sufijo;
            // Dropping the four letters of "FPDS" leaves the stem for the label, so
            // FPDSTarifaSecado is paired with MLBLTarifaSecado.
            ui::Label& etiqueta = addTo<ui::Label>(pagina, "MLBL" + nombre.substr(4));
            etiqueta.setCaption(t == 3 ? (g == 0 ? "Tarifa Secado(x Pto.):" : "Tarifa Secado (xPto):")
                                       : kEtiquetas[t]);
            etiqueta.setLayoutRow(kFila[t]);
            grupo.tarifas[t] = &addTo<ui::DecimalBox>(pagina, nombre, 3);
            grupo.tarifas[t]->setRange("0", "999.999");
            grupo.tarifas[t]->setLayoutRow(kFila[t]);
            // Maps an amount to its check: 0, 1 and 2 keep their index, 4 becomes 3, and 3 and 5
            // give -1, meaning no check is created. The result fits the four places of paritarias.
            const int check = t < 3 ? static_cast<int>(t) : t == 4 ? 3 : -1;
            if (check < 0) continue;
            ui::CheckBox& c = addTo<ui::CheckBox>(
                pagina, "SCHK" + std::string(kChecks[check]) + sufijo + "IncluyeParitarias");
            c.setCaption("Incluye Paritarias");
            c.setLayoutRow(kFila[t]);
            grupo.paritarias[static_cast<std::size_t>(check)] = &c;
        }
    }
}

// Reads a box in single precision, with an empty box counting as 0. The validations therefore
// cannot tell a blank field from a typed zero.
float MFRMNovedadesCereales::Simple(const ui::Edit& e) {
    const std::string v = e.value();
    return v.empty() ? 0.0f : std::stof(v);
}

// An empty box counts as 0, the value ValidarFormulario treats as no code given. The narrowing
// cast relies on the box's range, since std::stoi returns an int.
std::int16_t MFRMNovedadesCereales::Entero(const ui::Edit& e) {
    const std::string v = e.value();
    return v.empty() ? std::int16_t{0} : static_cast<std::int16_t>(std::stoi(v));
}

// Refills the currency list with the given code passed along as the one wanted; a new cereal
// passes 0. A failure to read the parameter is swallowed, so the list is still filled.
void MFRMNovedadesCereales::LlenarMonedas(std::int16_t moneda) {
    business::ContextoMonedas ctx{conexion()};
    // Without the parameter row loaded there is no local currency to fall back on.
    try {
        ctx.monedaPesos = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    } catch (const std::exception&) {
    }
    business::LlenarComboMonedas(ctx, moneda, 1, false, MCBXMoneda);
}

// Zeroes the percentage before locking it, so that a figure typed earlier cannot be saved with
// screening set to "No". With "Si" the number stays and the box is unlocked.
void MFRMNovedadesCereales::BloquearZarandeo() {
    if (SOPTZarandeoNo.value()) FPDSPorcentajeZarandeo.setText("0");
    Bloquear(FPDSPorcentajeZarandeo, SOPTZarandeoNo.value());
}

void MFRMNovedadesCereales::PrepararAlta() {
    LOC_CampoOK = false;
    FPLICodigoCereal.setText("");
    FTXTDescripcionCereal.setText("");
    SOPTZarandeoSi.setValue(true);
    LlenarMonedas(0);
    LlenarTiposGrano(MDBCCodigoTipoGrano, false);
    LlenarVariedades(MDBCCodigoVariedad);
    // Raised last, once the lists are filled, so that the click handlers and the code check
    // respond to the user from here on.
    LOC_CampoOK = true;
}

// Reads by the key held in the session, not by the code box, which is still to be filled at this
// point. The row stays in registro_ for MostrarRegistro.
bool MFRMNovedadesCereales::LeerRegistro() {
    registro_ =
        conexion().query("SELECT * FROM CEREALES WHERE CER_CODIGO = ?", {db::Value(s_.GLO_CerealElegido)});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, kAdvertencia);
    return false;
}

bool MFRMNovedadesCereales::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    LOC_CampoOK = false;
    const db::RecordSet& r = registro_;
    FPLICodigoCereal.setText(r["CER_CODIGO"].toText());
    FTXTDescripcionCereal.setText(r["CER_DESCRIPCION"].toText());
    // Pairs each box with its column, so a new moisture or percentage field needs one more line
    // here and a place in Argumentos.
    const std::pair<ui::DecimalBox*, const char*> campos[] = {
        {&FPDSHumedadMerma, "CER_HUMEDADINICIAL"},
        {&FPDSManipuleo, "CER_MANIPULEO"},
        {&FPDSCoeficiente, "CER_COEFICIENTE"},
        {&FPDSRebajaEspecial, "CER_REBAJAESPECIAL"},
        {&FPDSPorcentajeZarandeo, "CER_ZARANDEOPORC"},
        {&FPDSHumedadMinima, "CER_HUMEDADINFERIOR"},
        {&FPDSHumedadMaxima, "CER_HUMEDADSUPERIOR"},
        {&FPDSHumedadMinimaTerceros, "CER_TERCEROSINFERIOR"},
        {&FPDSHumedadMaximaTerceros, "CER_TERCEROSSUPERIOR"},
        {&FPDSHumedadMinimaInterna, "CER_INTERNAINFERIOR"},
        {&FPDSHumedadMaximaInterna, "CER_INTERNASUPERIOR"}};
    for (auto [campo, columna] : campos) campo->setValue(r[columna].toText());
    (r["CER_ZARANDEO"].toInt32Or(0) != 0 ? SOPTZarandeoSi : SOPTZarandeoNo).setValue(true);
    // Rebuilds each column name from the base and the group's suffix: g = 2 and c = 0 read
    // CER_PARITARIASSECADOINT. A null check column counts as not ticked.
    for (std::size_t g = 0; g < 3; ++g) {
        const std::string sufijo = kGrupos[g].columna;
        for (std::size_t t = 0; t < 6; ++t)
            Tarifas[g].tarifas[t]->setValue(r[kColumnasTarifa[t] + sufijo].toText());
        for (std::size_t c = 0; c < 4; ++c)
            Tarifas[g].paritarias[c]->setValue(r[kColumnasCheck[c] + sufijo].toInt32Or(0) != 0);
    }
    LlenarMonedas(static_cast<std::int16_t>(r["CER_MONEDATARIFAS"].toInt32Or(0)));
    // The lists must be filled before ElegirItem runs, because the stored type and variety are
    // looked up among their items. A null column is passed as -1.
    LlenarTiposGrano(MDBCCodigoTipoGrano, false);
    LlenarVariedades(MDBCCodigoVariedad);
    ElegirItem(MDBCCodigoTipoGrano, r["CER_CODIGOTIPOGRANO"].toInt32Or(-1));
    ElegirItem(MDBCCodigoVariedad, r["CER_CODIGOVARIEDAD"].toInt32Or(-1));
    LOC_CampoOK = true;
    return true;
}

void MFRMNovedadesCereales::PrepararModificacion() {
    NovedadesCatalogo::PrepararModificacion();
    // The code is locked because Modi_Cereales receives it from this box as its first argument; an
    // edited code would point the change at a different cereal.
    Bloquear(FPLICodigoCereal, true);
    // The shrink formula of a stored cereal is the supervisor's.
    if (s_.GLO_Usuario != "SUPERVISOR") SFRMParametrosFormulaHumedad.setEnabled(false);
    // Called directly so that the lock matches the option now shown, whether or not a click
    // handler ran while the fields were being set.
    BloquearZarandeo();
}

// Checks a typed code against the table, only while adding. For a code that exists, LOC_CampoOK is
// left false, so leaving the box again unchanged returns at the first line with no second query,
// message or cancel.
void MFRMNovedadesCereales::FPLICodigoCereal_Validate(bool& cancelar) {
    if (ModoFormulario != "A" || !LOC_CampoOK) return;
    LOC_CampoOK = false;
    const bool existe = forms::ConManejoError(host(), true, [&] {
        return !conexion()
                    .query("SELECT CER_CODIGO FROM CEREALES WHERE CER_CODIGO = ?",
                           {db::Value(Entero(FPLICodigoCereal))})
                    .eof();
    });
    if (!existe) {
        LOC_CampoOK = true;
        return;
    }
    host().msgBox("El Código Ingresado Ya Existe", ui::msg::Exclamation, kAdvertencia);
    cancelar = true;
}

// Shows the message, moves the focus to the field at fault and returns false, so that a check can
// end with a single return.
bool MFRMNovedadesCereales::Avisar(const char* mensaje, ui::Control& campo) {
    host().msgBox(mensaje, ui::msg::Exclamation, kAdvertencia);
    campo.setFocus();
    return false;
}

// A minimum below the shrink moisture - 0.1 stays only when the user confirms it.
bool MFRMNovedadesCereales::ConfirmarMinima(const ui::DecimalBox& minima, const char* quien) {
    // With a shrink moisture of 14.5 the limit is 14.4: a minimum of 14.45 passes without a
    // question, while 14.0 asks and is kept only on Yes.
    if (!(Simple(minima) < Simple(FPDSHumedadMerma) - 0.1f)) return true;
    const std::string q =
        std::string("La Humedad Mínima de Secado para ") + quien +
        "\rEs Menor que la Humedad de Merma - 0.1\r¿ Confirma Humedad Mínima de Secado para " + quien +
        " ?: ";
    return host().msgBox(q, ui::msg::YesNo | ui::msg::Exclamation, kAdvertencia) == ui::MsgResult::Yes;
}

// Stops at the first failed check, so the user sees one message at a time. The closing question is
// reached only when every earlier check has passed.
bool MFRMNovedadesCereales::ValidarFormulario() {
    if (Entero(FPLICodigoCereal) == 0) return Avisar("Debe Informar un Cereal", FPLICodigoCereal);
    if (os::Trim(FTXTDescripcionCereal.text()).empty())
        return Avisar("Debe Informar una Descripción", FTXTDescripcionCereal);
    // Comes before the minimum checks because they compare against this value: at 0 their limit
    // would be -0.1, and no minimum of 0 or more would ever raise the question.
    if (Simple(FPDSHumedadMerma) == 0.0f)
        return Avisar(
            "La Humedad de Merma Debe Ser la Correspondiente\ra la Primera que Aparece en Tabla para este "
            "Cereal",
            FPDSHumedadMerma);
    if (!ConfirmarMinima(FPDSHumedadMinima, "Clientes")) {
        FPDSHumedadMinima.setFocus();
        return false;
    }
    // Equal minimum and maximum are accepted; only a minimum above the maximum is refused.
    if (Simple(FPDSHumedadMinima) > Simple(FPDSHumedadMaxima))
        return Avisar("La Humedad Mínima de Secado para Clientes\rNo Puede ser Mayor que la Máxima",
                      FPDSHumedadMinima);
    if (!ConfirmarMinima(FPDSHumedadMinimaTerceros, "Terceros")) {
        FPDSHumedadMinimaTerceros.setFocus();
        return false;
    }
    if (Simple(FPDSHumedadMinimaTerceros) > Simple(FPDSHumedadMaximaTerceros))
        return Avisar("La Humedad Mínima de Secado para Terceros\rNo Puede ser Mayor que la Máxima",
                      FPDSHumedadMinimaTerceros);
    if (MDBCCodigoTipoGrano.listIndex() < 0)
        return Avisar("Debe Seleccionar un Tipo de Grano", MDBCCodigoTipoGrano);
    if (MDBCCodigoVariedad.listIndex() < 0)
        return Avisar("Debe Seleccionar una Variedad", MDBCCodigoVariedad);
    // "No" is the default button, so pressing Enter by reflex does not confirm. Any answer but Yes
    // makes the validation fail.
    return host().msgBox(
               "Verifique los Parámetros de la Fórmula de Humedad\rLos Rangos de Humedades Clientes "
               "(Secado)\rLos Rangos de Humedades Terceros (Secado)\rLos Mismos Intervienen para el Cálculo "
               "de "
               "Merma por Húmedad\r           ¿ Confirma ?",
               ui::msg::YesNo | ui::msg::Exclamation | ui::msg::DefaultButton2,
               kAdvertencia) == ui::MsgResult::Yes;
}

// No leaves without saving.
bool MFRMNovedadesCereales::ConfirmarGrabacion() {
    if (host().msgBox("¿ Confirma la Actualización ?", ui::msg::YesNo | ui::msg::Question, kAdvertencia) ==
        ui::MsgResult::Yes)
        return true;
    // The form is closed here, before returning false, so the caller must not go on to save.
    SalirFormulario();
    return false;
}

// Positions 1 to 57 of the add and the change.
std::vector<db::Value> MFRMNovedadesCereales::Argumentos() const {
    // Widens the single-precision value to double without rounding it again, so 0.1 goes out as
    // about 0.1000000015.
    const auto d = [](const ui::Edit& e) { return db::Value(static_cast<double>(Simple(e))); };
    std::vector<db::Value> a = {db::Value(Entero(FPLICodigoCereal)),
                                db::Value(FTXTDescripcionCereal.text()),
                                d(FPDSHumedadMerma),
                                d(FPDSManipuleo),
                                d(FPDSCoeficiente),
                                d(FPDSRebajaEspecial),
                                d(FPDSHumedadMinima),
                                d(FPDSHumedadMaxima),
                                d(FPDSHumedadMinimaTerceros),
                                d(FPDSHumedadMaximaTerceros),
                                db::Value(SOPTZarandeoSi.value())};
    // Appends 13 values for a group. For clients these are positions 12 to 24: Paritarias at 12,
    // the five tariffs at 13 to 17, two constants at 18 and 19, the checks at 20 to 23 and a
    // constant false at 24.
    const auto grupo = [&](const GrupoTarifas& g) {
        a.push_back(d(*g.tarifas[5]));
        for (std::size_t t = 0; t < 5; ++t) a.push_back(d(*g.tarifas[t]));
        a.insert(a.end(), {db::Value(0.0), db::Value("01/01/1980")});
        for (ui::CheckBox* c : g.paritarias) a.push_back(db::Value(c->value()));
        a.push_back(db::Value(false));
    };
    grupo(Tarifas[0]);
    grupo(Tarifas[1]);
    // Positions 38 to 41 sit between the second and third groups, so the three groups cannot be
    // sent in one loop. Terceros end at 37 and the internal group starts at 42.
    a.push_back(db::Value(0.0));
    a.push_back(d(FPDSPorcentajeZarandeo));
    a.push_back(d(FPDSHumedadMinimaInterna));
    a.push_back(d(FPDSHumedadMaximaInterna));
    grupo(Tarifas[2]);
    // With no currency chosen a 0 is sent. The grain type and variety have no such substitute, as
    // ValidarFormulario insists on a selection in both.
    a.push_back(
        db::Value(static_cast<std::int16_t>(ValorElegido(MCBXMoneda) < 0 ? 0 : ValorElegido(MCBXMoneda))));
    a.push_back(db::Value(static_cast<std::int32_t>(ValorElegido(MDBCCodigoTipoGrano))));
    a.push_back(db::Value(static_cast<std::int32_t>(ValorElegido(MDBCCodigoVariedad))));
    return a;
}

bool MFRMNovedadesCereales::GrabarAlta() {
    std::vector<db::Value> a = Argumentos();
    // These become positions 58 to 61. The add carries LOC_Identificacion at 59, which the change
    // does not, so the two tails differ in length and order.
    a.insert(a.end(), {db::Value("A"), db::Value(LOC_Identificacion), db::Value(s_.GLO_CodigoUEN),
                       db::Value(std::int16_t{1})});
    return LlamarRDO("GrabarAlta", "Alta_Cereales", a);
}

bool MFRMNovedadesCereales::GrabarModificacion() {
    std::vector<db::Value> a = Argumentos();
    a.insert(a.end(), {db::Value("M"), db::Value(s_.GLO_CodigoUEN), db::Value(std::int16_t{1})});
    return LlamarRDO("GrabarModificacion", "Modi_Cereales", a);
}

bool MFRMNovedadesCereales::GrabarBaja() {
    // The delete needs no field values, only the code shown in the box and the three closing
    // arguments.
    return LlamarRDO("GrabarBaja", "Baja_Cereales",
                     {db::Value(Entero(FPLICodigoCereal)), db::Value("B"), db::Value(s_.GLO_CodigoUEN),
                      db::Value(std::int16_t{1})});
}

}  // namespace catalogs
