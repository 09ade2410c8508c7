/*
 * Edits one row of CONVENIOSCLIENTECEREAL, keyed by producer UEN, producer code, grain and
 * campaign. An add starts in PrepararAlta with the preset producer and grain; CargarConvenio reads
 * a stored row from the selection globals plus the campaign property. CargarTerminos puts a row
 * into the controls, and Argumentos turns the controls back into the positional parameters that
 * LlamarRDO passes on. Customer and internal tariffs are two Lado records with the same 14 terms,
 * whose order TerminosLado fixes. PrepararAlta and CargarConvenio hold LOC_CampoOK at false while
 * they fill the controls.
 */
#include "grain/customer_agreements/MFRMNovedadesConveniosClienteCereal.h"

#include "business/Monedas.h"
#include "business/ValidadoresCodigo.h"
#include "data/config/SistemaIni.h"
#include "database/procedures/CatalogoRegistros.h"
#include "documents/ImportesDocumento.h"
#include "forms/Validacion.h"
#include "grain/library/ControlesFlete.h"
#include "grain/library/TarifasServicios.h"
#include "grain/services/ServiciosGranos.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>

namespace grain::customer_agreements {

namespace {

constexpr const char* kAdvertencia = "Advertencia";
// The two freight codes that go with a hand-entered figure. ValidarFlete refuses 98 when it is
// typed, yet MostrarFleteManual still displays it for a stored agreement; 99 can be typed.
constexpr std::int16_t kImporteManual = 98;
constexpr std::int16_t kTarifaManual = 99;
constexpr ui::Color kRojo = 255;
constexpr ui::Color kNegro = 0;

// One term of a side: its column (without the side's suffix) and its control.
struct TerminoLado {
    // CargarTerminos completes the name with "CCC_" in front and "CLI" or "INT" behind:
    // TARIFASECADO becomes CCC_TARIFASECADOCLI.
    const char* columna;
    // Exactly one of the two pointers is set; the code that walks the list tests this one and
    // takes the check box when it is null.
    ui::DecimalBox* numero;
    ui::CheckBox* marca;
};

// A side's 14 terms in the order of the writers' parameters (13 to 26, 27 to 40).
std::vector<TerminoLado> TerminosLado(const MFRMNovedadesConveniosClienteCereal::Lado& l) {
    // Loading finds a term by its column name, but Argumentos sends the terms by position, so
    // moving an entry here would silently save values under other parameters. Twelve values
    // precede the list there, which makes the customers' minimum humidity number 13 and the
    // internal one number 27.
    return {{"HUMEDADINFERIOR", l.minima, nullptr},      {"HUMEDADSUPERIOR", l.maxima, nullptr},
            {"TARIFAPARITARIAS", l.paritarias, nullptr}, {"TARIFASECADO", l.secado, nullptr},
            {"PARITARIASSECADO", nullptr, l.incluye[0]}, {"TARIFAEXESO", l.exeso, nullptr},
            {"TARIFAZARANDEO", l.zarandeo, nullptr},     {"PARITARIASZARANDEO", nullptr, l.incluye[1]},
            {"TARIFAFUMIGADO", l.fumigado, nullptr},     {"PARITARIASFUMIGADO", nullptr, l.incluye[2]},
            {"TARIFAMEZCLA", l.mezcla, nullptr},         {"PARITARIASMEZCLA", nullptr, l.incluye[3]},
            {"TARIFAALMACENAJE", l.almacenaje, nullptr}, {"PARITARIASALMACENAJE", nullptr, l.incluye[4]}};
}

// A humidity as the field keeps it, in single precision.
float Simple(const ui::Edit& e) {
    return static_cast<float>(catalogs::NovedadesCatalogo::DecimalCampo(e));
}

std::int16_t Entero16(const ui::Edit& e) {
    return static_cast<std::int16_t>(catalogs::NovedadesCatalogo::EnteroCampo(e));
}

// A stored freight code: a whole number, else none (a null or a text that is no number).
std::optional<std::int16_t> CodigoNumerico(const db::Value& v) {
    if (v.isNull()) return std::nullopt;
    const std::string t = os::Trim(v.toText());
    if (t.empty()) return std::nullopt;
    char* fin = nullptr;
    // Base 10 and the end pointer make sure the whole text is the number: "7" gives 7, while "12A"
    // and "12.5" stop early and give none. A value too large for long comes back as the largest
    // long, so the range test rejects it together with numbers such as 40000 that do not fit 16
    // bits.
    const long n = std::strtol(t.c_str(), &fin, 10);
    if (*fin != '\0' || n < -32768 || n > 32767) return std::nullopt;
    return static_cast<std::int16_t>(n);
}

// Keeps a freight amount and its label visible or hidden together.
void Mostrar(ui::Label& etiqueta, ui::DecimalBox& importe, bool visible) {
    etiqueta.setVisible(visible);
    importe.setVisible(visible);
}

}  // namespace

MFRMNovedadesConveniosClienteCereal::MFRMNovedadesConveniosClienteCereal(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesConveniosClienteCereal", catalogs::ProtocoloGrabacion::RDO) {
    setCaption("Actualización de Convenios Cliente-Cereal-Campaña");
    MLBLProductor.setCaption("Productor:");
    MLBLCereal.setCaption("Cereal:");
    MLBLCampania.setCaption("Campaña:");
    MLBLHumedadInicial.setCaption("Humedad Inicial:");
    MLBLComisionCompra.setCaption("Comisión Compra (%):");
    MLBLPorcentajeaLiquidar.setCaption("Porcentaje a Liquidar (%):");
    MLBLVolatil.setCaption("Volátil:");
    MLBLConvenioFleteCorto.setCaption("Convenio Flete a Planta:");
    MLBLConvenioFleteDestino.setCaption("Convenio Flete Destino:");
    MLBLTarifa_ImporteFleteCorto.setCaption("Tarifa ó Importe:   $");
    MLBLTarifa_ImporteFleteDestino.setCaption("Tarifa ó Importe:   $");
    MLBLFechaAlmacenajeDesde.setCaption("Fecha Almacenaje Desde:");
    MLBLDiasLibresAlmacenaje.setCaption("Días Libres Almacenaje:");
    MLBLMoneda.setCaption("Moneda Tarifas Servicios Planta:");
    STABTarifas.setTabCaption(0, "Clientes");
    STABTarifas.setTabCaption(1, "Internas");
    SFRMHumedades.setCaption("&Humedades Clientes (Secado)");
    SFRMTarifasAClientes.setCaption("Tarifas A Clientes (Moneda/QQ)");
    SFRMTarifasInternas.setCaption("Tarifas Internas (Moneda/QQ)");
    SFRMHumedadesInternas.setCaption("&Humedades  Internas (Secado)");
    // Both sides must be built before the tab order and the click handlers below, which use the
    // control pointers that CrearLado stores in them.
    CrearLado(Clientes, SFRMHumedades, SFRMTarifasAClientes, false);
    CrearLado(Internas, SFRMHumedadesInternas, SFRMTarifasInternas, true);

    FPLICodigoProductor.setRange("0", "99999");
    FPLICodigoCereal.setRange("0", "999");
    FPDSComisionCompra.setRange("0", "999.999");
    FPDSPorcentajeaLiquidar.setRange("0", "999.999");
    FPLIConvenioFleteCorto.setRange("0", "9999");
    FPLIConvenioFleteDestino.setRange("0", "9999");
    FPLIDiasLibresAlmacenaje.setRange("0", "999");
    // The terms keep what is typed, a "-" or an "e" too: the save's check names what it refuses
    // (ValidarValores) instead of the box dropping keys or cutting the number.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FPDSComisionCompra, &FPDSPorcentajeaLiquidar, &FPDSVolatil, &FPLIConvenioFleteCorto,
             &FPDSTarifa_ImporteFleteCorto, &FPLIConvenioFleteDestino, &FPDSTarifa_ImporteFleteDestino,
             &FPLIDiasLibresAlmacenaje})
        e->setFreeTyping(true);
    FTXTRazonSocialProductor.setWidthChars(36);
    FTXTDescripcionCereal.setWidthChars(25);
    FTXTDescripcionConvenioFleteCorto.setWidthChars(26);
    FTXTDescripcionConvenioFleteDestino.setWidthChars(26);
    // Fixed lists: campaign and currency are read back through the item data of the chosen entry,
    // which a freely typed text would not have.
    for (ui::ComboBox* c : {&MDBCCodigoCampania, &MCBXMoneda}) c->setStyle(ui::ComboBox::Style::DropDownList);
    // Shown only: no event of the form edits them.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FPLIUENProductor, &FPLICodigoProductor, &FTXTRazonSocialProductor, &FTXTDescripcionCereal,
             &FTXTDescripcionConvenioFleteCorto, &FTXTDescripcionConvenioFleteDestino, &FPDSHumedadInicial}) {
        e->setReadOnly(true);
        e->setBackColor(catalogs::kColorBloqueado);
        e->setTabStop(false);
    }
    // Hidden to begin with, because a freight amount applies to the manual codes alone;
    // MostrarFleteManual brings them up.
    Mostrar(MLBLTarifa_ImporteFleteCorto, FPDSTarifa_ImporteFleteCorto, false);
    Mostrar(MLBLTarifa_ImporteFleteDestino, FPDSTarifa_ImporteFleteDestino, false);

    // Twelve fields take 1 to 12, then the terms follow in TerminosLado's order: customers from 13
    // to 26, internal from 27 to 40.
    int tab = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FPLICodigoCereal, &MDBCCodigoCampania, &FPDSComisionCompra, &FPDSPorcentajeaLiquidar,
             &FPDSVolatil, &FPLIConvenioFleteCorto, &FPDSTarifa_ImporteFleteCorto, &FPLIConvenioFleteDestino,
             &FPDSTarifa_ImporteFleteDestino, &FPDTFechaAlmacenajeDesde, &FPLIDiasLibresAlmacenaje,
             &MCBXMoneda})
        c->setTabIndex(tab++);
    for (Lado* l : {&Clientes, &Internas})
        for (const TerminoLado& t : TerminosLado(*l))
            (t.numero ? static_cast<ui::Control*>(t.numero) : t.marca)->setTabIndex(tab++);

    const auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    fila(1, {&SPNLClave});
    fila(2, {&SPNLTerminos});
    fila(3, {&SPNLFletes});
    fila(4, {&STABTarifas});
    fila(1, {&MLBLProductor, &FPLIUENProductor, &FPLICodigoProductor, &FTXTRazonSocialProductor});
    fila(2, {&MLBLCereal, &FPLICodigoCereal, &FTXTDescripcionCereal, &MLBLCampania, &MDBCCodigoCampania});
    fila(1, {&MLBLHumedadInicial, &FPDSHumedadInicial, &MLBLComisionCompra, &FPDSComisionCompra,
             &MLBLPorcentajeaLiquidar, &FPDSPorcentajeaLiquidar});
    fila(2, {&MLBLVolatil, &FPDSVolatil, &MLBLFechaAlmacenajeDesde, &FPDTFechaAlmacenajeDesde,
             &MLBLDiasLibresAlmacenaje, &FPLIDiasLibresAlmacenaje});
    fila(3, {&MLBLMoneda, &MCBXMoneda});
    fila(1, {&MLBLConvenioFleteCorto, &FPLIConvenioFleteCorto, &FTXTDescripcionConvenioFleteCorto,
             &MLBLTarifa_ImporteFleteCorto, &FPDSTarifa_ImporteFleteCorto});
    fila(2, {&MLBLConvenioFleteDestino, &FPLIConvenioFleteDestino, &FTXTDescripcionConvenioFleteDestino,
             &MLBLTarifa_ImporteFleteDestino, &FPDSTarifa_ImporteFleteDestino});
    // Each tab: the humidities beside the tariffs.
    fila(1, {&SFRMHumedades, &SFRMTarifasAClientes, &SFRMTarifasInternas, &SFRMHumedadesInternas});
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    MDBCCodigoCampania.onValidate = [this](bool& cancelar) { MDBCCodigoCampania_Validate(cancelar); };
    // Both freight legs share one check, each passing its own code, description, label and amount.
    FPLIConvenioFleteCorto.onValidate = [this](bool& cancelar) {
        ValidarFlete(FPLIConvenioFleteCorto, FTXTDescripcionConvenioFleteCorto, MLBLTarifa_ImporteFleteCorto,
                     FPDSTarifa_ImporteFleteCorto, cancelar);
    };
    FPLIConvenioFleteDestino.onValidate = [this](bool& cancelar) {
        ValidarFlete(FPLIConvenioFleteDestino, FTXTDescripcionConvenioFleteDestino,
                     MLBLTarifa_ImporteFleteDestino, FPDSTarifa_ImporteFleteDestino, cancelar);
    };
    // Storage takes no part in the paritarias rule.
    for (std::size_t i = 0; i < 4; ++i) {
        // Ticking one of these services can take the paritarias out of the separate charge, so
        // each click has the side recalculated.
        Clientes.incluye[i]->onClick = [this] { ActualizarParitariasClientes(); };
        Internas.incluye[i]->onClick = [this] { ActualizarParitariasInternas(); };
    }
}

void MFRMNovedadesConveniosClienteCereal::CrearLado(Lado& lado, ui::Frame& humedades, ui::Frame& tarifas,
                                                    bool interna) {
    // The suffix gives the two sides distinct control names from the same calls: FPDSTarifaSecado
    // and FPDSTarifaSecadoInterna. In the check boxes it goes in the middle, as in
    // SCHKSecadoInternaIncluyeParitarias.
    const std::string sufijo = interna ? "Interna" : "";
    const auto numero = [&](ui::Frame& marco, const std::string& nombre, const char* etiqueta, int decimales,
                            int filaMarco) {
        ui::Label& l = addTo<ui::Label>(marco, "MLBL" + nombre + sufijo);
        l.setCaption(etiqueta);
        l.setLayoutRow(filaMarco);
        ui::DecimalBox& d = addTo<ui::DecimalBox>(marco, "FPDS" + nombre + sufijo, decimales);
        // The decimals decide the range: the humidities are created with 2 and stop at 99.99, the
        // tariffs with 3 and stop at 999.999.
        d.setRange("0", decimales == 2 ? "99.99" : "999.999");
        // Typing is not restricted to the range, so a number outside it can stand in the box until
        // ValidarValores refuses it.
        d.setFreeTyping(true);
        d.setLayoutRow(filaMarco);
        return &d;
    };
    const auto marca = [&](const char* servicio, int filaMarco) {
        ui::CheckBox& c =
            addTo<ui::CheckBox>(tarifas, "SCHK" + std::string(servicio) + sufijo + "IncluyeParitarias");
        c.setCaption("Incluye Paritarias");
        c.setLayoutRow(filaMarco);
        return &c;
    };
    lado.minima = numero(humedades, "HumedadMinima", "Mínima:", 2, 1);
    lado.maxima = numero(humedades, "HumedadMaxima", "Máxima:", 2, 2);
    // The services with their checks on the left; paritarias and drying per point on the right.
    lado.secado = numero(tarifas, "TarifaSecado", "Tarifa Secado:", 3, 1);
    // The index is a contract: 0 drying, 1 sieving, 2 fumigation, 3 mixing, 4 storage.
    // TerminosLado pairs the same numbers with columns, and ActualizarParitarias looks at 0 to 3,
    // so storage has to stay last.
    lado.incluye[0] = marca("Secado", 1);
    lado.paritarias = numero(tarifas, "Paritarias", "Paritarias:", 3, 1);
    lado.zarandeo = numero(tarifas, "TarifaZarandeo", "Tarifa Zarandeo:", 3, 2);
    lado.incluye[1] = marca("Zarandeo", 2);
    lado.exeso =
        numero(tarifas, "TarifaExeso", interna ? "Tarifa Secado (xPto):" : "Tarifa Secado(x Pto.):", 3, 2);
    lado.fumigado = numero(tarifas, "TarifaFumigado", "Tarifa Fumigado:", 3, 3);
    lado.incluye[2] = marca("Fumigado", 3);
    lado.mezcla = numero(tarifas, "TarifaMezcla", "Tarifa Mezcla:", 3, 4);
    lado.incluye[3] = marca("Mezcla", 4);
    lado.almacenaje = numero(tarifas, "TarifaAlmacenaje", "Tarifa Almacenaje:", 3, 5);
    lado.incluye[4] = marca("Almacenaje", 5);
}

// Takes the opener's values by name. The five key fields are matched against the control's own
// name, a null becomes an empty text, and a name that matches nothing is ignored.
void MFRMNovedadesConveniosClienteCereal::AsignarPropiedad(const std::string& nombre,
                                                           const db::Value& valor) {
    const std::string texto = valor.isNull() ? std::string() : valor.toText();
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FPLIUENProductor, &FPLICodigoProductor, &FTXTRazonSocialProductor,
                                          &FPLICodigoCereal, &FTXTDescripcionCereal})
        if (e->name() == nombre) e->setText(texto);
    if (nombre == "PrimeraActivacion") PrimeraActivacion = !valor.isNull() && valor.toBool();
    // Becomes the last part of the key in LeerConvenio; without a usable number it is 0.
    if (nombre == "GLO_CampaniaElegida") CampaniaSeleccionada = static_cast<std::int16_t>(valor.toInt32Or(0));
}

// The focus skips what is already decided: an add comes with producer and grain preset and starts
// at the campaign, a consultation has nothing to type and starts at Salir.
ui::Control* MFRMNovedadesConveniosClienteCereal::PrimerCampo() {
    if (ModoFormulario == "A") return &MDBCCodigoCampania;
    if (ModoFormulario == "C") return &SCMDSalir;
    return &FPDSComisionCompra;
}

// While this installation option is on, an add for anything but the general agreement requires the
// general one to exist and starts from its terms (MDBCCodigoCampania_Validate).
bool MFRMNovedadesConveniosClienteCereal::OpcionConvenioGeneral() const {
    return config::OpcionInstalacion(s_.ArchivoSistemaIni, "ConveniosDesdeConvenioGeneral");
}

// Besides confirming the grain it loads the shrink humidity, which serves as the default minimum
// humidity in an add and as the yardstick in ValidarLado. A null humidity counts as 0. On failure
// it has already told the user, so the callers just stop.
bool MFRMNovedadesConveniosClienteCereal::LeerCereal() {
    db::RecordSet rs;
    if (!business::ValidarCereal(s_, Entero16(FPLICodigoCereal), "L", rs) || rs.eof()) {
        host().msgBox("No se Puede Leer El Cereal", ui::msg::Exclamation, kAdvertencia);
        return false;
    }
    FPDSHumedadInicial.setValue(rs["CER_HUMEDADINICIAL"].isNull() ? "0" : rs["CER_HUMEDADINICIAL"].toText());
    return true;
}

void MFRMNovedadesConveniosClienteCereal::PrepararAlta() {
    LOC_CampoOK = false;
    // The grain is read first, and the campaigns are filled just while the list is empty, so a
    // list already loaded keeps its entries. If either step fails the form is left, with
    // LOC_CampoOK still false.
    if (!LeerCereal() || (MDBCCodigoCampania.listCount() == 0 && !LlenarCampaniasSinConvenio())) {
        SalirFormulario();
        return;
    }
    db::RecordSet carga = conexion().query("SELECT CAR_VOLATILIDAD FROM CARGAS WHERE CAR_CODIGODGI = ?",
                                           {db::Value(Entero16(FPLICodigoCereal))});
    // The volatility of the grain's load record is a proposal; without a record or a value the
    // field is not touched.
    if (!carga.eof() && !carga[0].isNull()) FPDSVolatil.setValue(carga[0].toText());
    LlenarMonedas(0);
    // Both minimums start at the shrink humidity itself, which is above the limit ValidarLado asks
    // about.
    Clientes.minima->setValue(FPDSHumedadInicial.value());
    Internas.minima->setValue(FPDSHumedadInicial.value());
    // Red marks any agreement without a producer code, so here it covers a UEN-wide agreement as
    // well as the general one.
    FTXTRazonSocialProductor.setForeColor(EnteroCampo(FPLICodigoProductor) == 0 ? kRojo : kNegro);
    LOC_CampoOK = true;
}

void MFRMNovedadesConveniosClienteCereal::LlenarMonedas(std::int16_t moneda) {
    // If the parameter cannot be read, the exception is swallowed and the context keeps its
    // initial value, so the combo is still filled.
    business::ContextoMonedas ctx{conexion()};
    // Without the parameter row loaded there is no local currency to fall back on.
    try {
        ctx.monedaPesos = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    } catch (const std::exception&) {
    }
    business::LlenarComboMonedas(ctx, moneda, 1, false, MCBXMoneda);
}

// Offers the active campaigns that have no agreement yet for this producer key and grain, which
// keeps an add from choosing a key already stored. Returns false, after a message, when none is
// left.
bool MFRMNovedadesConveniosClienteCereal::LlenarCampaniasSinConvenio() {
    db::RecordSet rs = conexion().query(
        "SELECT CAM_CODIGO FROM CAMPANIAS WHERE CAM_ESTADO = 'A' AND CAM_CODIGO NOT IN (SELECT CCC_CAMPANIA "
        "FROM CONVENIOSCLIENTECEREAL WHERE CCC_UENPRODUCTOR = ? AND CCC_CODIGOPRODUCTOR = ? AND CCC_CEREAL = "
        "?) "
        "ORDER BY CAM_CODIGO",
        {db::Value(Entero16(FPLIUENProductor)), db::Value(EnteroCampo(FPLICodigoProductor)),
         db::Value(Entero16(FPLICodigoCereal))});
    if (rs.eof()) {
        host().msgBox("No Hay Campañas Habilitadas\r Debe Habilitar una Campaña", ui::msg::Critical,
                      kAdvertencia);
        return false;
    }
    MDBCCodigoCampania.clear();
    // The blank entry carries 0, the value ValidarDatos reads as no campaign.
    MDBCCodigoCampania.addItem("", 0);
    for (; !rs.eof(); rs.moveNext()) MDBCCodigoCampania.addItem(rs[0].toText(), rs[0].toInt32Or(0));
    // The codes arrive in ascending order, so the last entry is the highest: with 2022, 2023 and
    // 2024 free the list has 4 entries and index 3 selects 2024.
    MDBCCodigoCampania.setListIndex(MDBCCodigoCampania.listCount() - 1);
    return true;
}

// Reads the code from the entry's item data, not from its text; no entry chosen gives 0, the same
// as the blank one.
std::int16_t MFRMNovedadesConveniosClienteCereal::CampaniaElegida() const {
    const int i = MDBCCodigoCampania.listIndex();
    return i < 0 ? std::int16_t{0} : static_cast<std::int16_t>(MDBCCodigoCampania.itemData(i));
}

void MFRMNovedadesConveniosClienteCereal::MDBCCodigoCampania_Validate(bool& /*cancelar*/) {
    // Applies to adds with the option on. The general agreement is exempt, since it is the one the
    // others are copied from, but a UEN-wide one (UEN n, code 0) is not.
    if (ModoFormulario != "A" || !OpcionConvenioGeneral()) return;
    if (EnteroCampo(FPLIUENProductor) == 0 && EnteroCampo(FPLICodigoProductor) == 0) return;
    // The call fills all of these, but the decision below uses just its result and general.
    double comision = 0, porcCorto = 0, porcDestino = 0, volatilidad = 0, almacenaje = 0, liquidar = 0;
    std::int16_t codCorto = 0, codDestino = 0, dias = 0, propio = 0, general = 0;
    db::DateTime desde;
    const bool hay = forms::ConManejoError(host(), false, [&] {
        return grain::ObtenerCondicionesConvenio(
            s_, Entero16(FPLIUENProductor), EnteroCampo(FPLICodigoProductor), Entero16(FPLICodigoCereal),
            CampaniaElegida(), comision, porcCorto, codCorto, porcDestino, codDestino, volatilidad, desde,
            dias, almacenaje, liquidar, propio, general);
    });
    // A failed lookup and a campaign without a general agreement end the same way: the message
    // appears and the form is left, as there are no terms to start from.
    if (hay && general != 0) {
        CopiarConvenioGeneral();
        return;
    }
    host().msgBox("Debe Cargar un Convenio Cereal-Campaña para Todos los Clientes", ui::msg::Critical,
                  kAdvertencia);
    SalirFormulario();
}

// Fills the terms from the general row of the same grain and campaign, replacing what the fields
// held. The key controls are not touched, so saving stores the copy under the producer's own key.
// Without such a row nothing changes.
void MFRMNovedadesConveniosClienteCereal::CopiarConvenioGeneral() {
    forms::ConManejoError(host(), false, [&] {
        db::RecordSet r = conexion().query(
            "SELECT * FROM CONVENIOSCLIENTECEREAL WHERE CCC_UENPRODUCTOR = 0 AND CCC_CODIGOPRODUCTOR = 0 AND "
            "CCC_CEREAL = ? AND CCC_CAMPANIA = ?",
            {db::Value(Entero16(FPLICodigoCereal)), db::Value(CampaniaElegida())});
        if (r.eof()) return false;
        CargarTerminos(r);
        return true;
    });
}

bool MFRMNovedadesConveniosClienteCereal::LeerConvenio() {
    // The key comes from two places, three parts from the selection globals and the campaign from
    // the property, so the opener has to set both before this runs. The row is kept in registro_
    // for CargarConvenio.
    registro_ = conexion().query(
        "SELECT * FROM CONVENIOSCLIENTECEREAL WHERE CCC_UENPRODUCTOR = ? AND CCC_CODIGOPRODUCTOR = ? AND "
        "CCC_CEREAL = ? AND CCC_CAMPANIA = ?",
        {db::Value(s_.GLO_UenElegida), db::Value(s_.GLO_CodigoElegido), db::Value(s_.GLO_CerealElegido),
         db::Value(CampaniaSeleccionada)});
    if (registro_.eof()) {
        host().msgBox("No se puede Leer el Convenio Selecionado", ui::msg::Critical, kAdvertencia);
        return false;
    }
    // True for key 0/0 alone; a UEN-wide agreement does not count as general here.
    convenioGeneral_ = s_.GLO_UenElegida == 0 && s_.GLO_CodigoElegido == 0;
    return true;
}

bool MFRMNovedadesConveniosClienteCereal::CargarConvenio() {
    if (!LeerConvenio()) return false;
    // Stays false to the end of the load, and remains so if the grain cannot be read and the
    // method returns early.
    LOC_CampoOK = false;
    // The key fields go first because LeerCereal takes the grain from its field, not from the
    // globals.
    FPLIUENProductor.setText(std::to_string(s_.GLO_UenElegida));
    FPLICodigoProductor.setText(std::to_string(s_.GLO_CodigoElegido));
    FTXTRazonSocialProductor.setText(s_.GLO_NombreElegido);
    FPLICodigoCereal.setText(std::to_string(s_.GLO_CerealElegido));
    FTXTDescripcionCereal.setText(s_.GLO_DescripcionElegida);
    if (!LeerCereal()) return false;
    // The record's campaign is passed along because a change or a delete later takes that part of
    // the key from this combo, through CampaniaElegida.
    grain::LlenarComboCampanias(s_, static_cast<std::int16_t>(registro_["CCC_CAMPANIA"].toInt32Or(0)),
                                MDBCCodigoCampania, 1, false);
    CargarTerminos(registro_);
    FTXTRazonSocialProductor.setForeColor(convenioGeneral_ ? kRojo : kNegro);
    LOC_CampoOK = true;
    return true;
}

// Every term of a stored row (parameters 5 to 42), each control from its own column.
void MFRMNovedadesConveniosClienteCereal::CargarTerminos(const db::RecordSet& r) {
    // A null number is shown as 0, so saving the row again stores 0 in its place.
    const auto numero = [&](const char* columna) {
        const db::Value& v = r[columna];
        return v.isNull() ? std::string("0") : v.toText();
    };
    FPDSComisionCompra.setValue(numero("CCC_COMISIONCOMPRA"));
    FPDSPorcentajeaLiquidar.setValue(numero("CCC_PORCENTAJEALIQUIDAR"));
    FPDSVolatil.setValue(numero("CCC_VOLATILIDAD"));
    CargarFlete(r, "CCC_CODIGOTARIFAFLETECORTO", "CCC_PORCTARIFAFLETECORTO", FPLIConvenioFleteCorto,
                FTXTDescripcionConvenioFleteCorto, FPDSTarifa_ImporteFleteCorto);
    CargarFlete(r, "CCC_CODIGOTARIFAFLETEDESTINO", "CCC_PORCTARIFAFLETEDESTINO", FPLIConvenioFleteDestino,
                FTXTDescripcionConvenioFleteDestino, FPDSTarifa_ImporteFleteDestino);
    // A null date becomes an empty field, which Argumentos turns back into null, so the absence of
    // a date survives a load and a save.
    const db::Value& desde = r["CCC_FECHAALMACENAJEDESDE"];
    FPDTFechaAlmacenajeDesde.setText(desde.isNull() ? std::string() : desde.toDate().ddmmyyyy());
    FPLIDiasLibresAlmacenaje.setText(numero("CCC_DIASLIBRESALMACENAJE"));
    // The currency list is rebuilt around the stored currency; a null is passed as 0, as in an
    // add.
    LlenarMonedas(static_cast<std::int16_t>(r["CCC_MONEDASERVICIOS"].toInt32Or(0)));
    // One loop serves both sides, with just the column suffix changing; a null check column loads
    // as not ticked.
    for (const auto& [lado, sufijo] : {std::pair<Lado*, const char*>{&Clientes, "CLI"}, {&Internas, "INT"}})
        for (const TerminoLado& t : TerminosLado(*lado)) {
            const std::string columna = "CCC_" + std::string(t.columna) + sufijo;
            if (t.numero)
                t.numero->setValue(numero(columna.c_str()));
            else
                t.marca->setValue(r[columna].toInt32Or(0) != 0);
        }
}

// Shows one freight leg of a stored row. A code that CodigoNumerico cannot read clears code,
// description and amount together, so no amount is left without its code.
void MFRMNovedadesConveniosClienteCereal::CargarFlete(const db::RecordSet& r, const char* codigo,
                                                      const char* porcentaje, ui::IntegerBox& campo,
                                                      ui::TextBox& descripcion, ui::DecimalBox& importe) {
    const std::optional<std::int16_t> guardado = CodigoNumerico(r[codigo]);
    if (!guardado) {
        campo.setText("0");
        descripcion.setText("");
        importe.setValue("0");
        return;
    }
    importe.setValue(r[porcentaje].isNull() ? "0" : r[porcentaje].toText());
    std::int16_t convenio = *guardado;
    std::string texto;
    db::RecordSet rs;
    // The lookup's result is not tested, because a stored agreement has to be shown in any case;
    // code and description are taken from the variables as the call leaves them.
    grain::ValidarConvenioTarifaFlete(s_, convenio, texto, "L", rs);
    campo.setText(std::to_string(convenio));
    descripcion.setText(texto);
}

// Grain and campaign identify the row being changed or deleted, so they may no longer be edited;
// the producer is read-only from the constructor on. The freight amounts, hidden at the start, are
// brought up here if the loaded codes are manual.
void MFRMNovedadesConveniosClienteCereal::BloquearClave() {
    Bloquear(FPLICodigoCereal, true);
    Bloquear(MDBCCodigoCampania, true);
    MostrarFleteManual(FPLIConvenioFleteCorto, FTXTDescripcionConvenioFleteCorto,
                       MLBLTarifa_ImporteFleteCorto, FPDSTarifa_ImporteFleteCorto);
    MostrarFleteManual(FPLIConvenioFleteDestino, FTXTDescripcionConvenioFleteDestino,
                       MLBLTarifa_ImporteFleteDestino, FPDSTarifa_ImporteFleteDestino);
}

void MFRMNovedadesConveniosClienteCereal::MostrarFleteManual(ui::IntegerBox& campo, ui::TextBox& descripcion,
                                                             ui::Label& etiqueta, ui::DecimalBox& importe) {
    const std::int32_t codigo = EnteroCampo(campo);
    // Any other code leaves description, label and amount as they are, so it can be called after
    // every load.
    if (codigo != kImporteManual && codigo != kTarifaManual) return;
    const char* texto = codigo == kImporteManual ? "Importe Manual" : "Tarifa Manual";
    descripcion.setText(texto);
    // The label takes the kind of figure as its caption: code 99 turns it into "Tarifa Manual", 98
    // into "Importe Manual".
    etiqueta.setCaption(texto);
    Mostrar(etiqueta, importe, true);
}

void MFRMNovedadesConveniosClienteCereal::PrepararModificacion() {
    LOC_CampoOK = false;
    NovedadesCatalogo::PrepararModificacion();
    // A consultation locks everything and disables the save button; otherwise just the key is
    // locked. BloquearControles locks the key itself, so either branch does it once.
    if (ModoFormulario == "C") {
        BloquearControles();
        SCMDGrabar.setCaption("&Aceptar");
        SCMDGrabar.setEnabled(false);
    } else {
        BloquearClave();
    }
    LOC_CampoOK = true;
}

// Locks the loose fields one by one and the tariff tabs through their frames, which covers the 14
// terms of each side without naming them. A field added outside those frames has to be added to
// the list.
void MFRMNovedadesConveniosClienteCereal::BloquearControles() {
    BloquearClave();
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FPDSVolatil, &MCBXMoneda, &FPDSComisionCompra, &FPDSPorcentajeaLiquidar,
             &FPDTFechaAlmacenajeDesde, &FPLIDiasLibresAlmacenaje, &FPLIConvenioFleteCorto,
             &FPLIConvenioFleteDestino, &FPDSTarifa_ImporteFleteCorto, &FPDSTarifa_ImporteFleteDestino})
        Bloquear(*c, true);
    for (ui::Frame* f : {&SFRMHumedades, &SFRMTarifasAClientes, &SFRMHumedadesInternas, &SFRMTarifasInternas})
        f->setEnabled(false);
    if (ModoFormulario == "B") SCMDGrabar.setCaption("&Borrar");
}

void MFRMNovedadesConveniosClienteCereal::ValidarFlete(ui::IntegerBox& campo, ui::TextBox& descripcion,
                                                       ui::Label& etiqueta, ui::DecimalBox& importe,
                                                       bool& cancelar) {
    const std::int32_t tipeado = EnteroCampo(campo);
    // Code 0 means no freight agreement and is accepted without a lookup.
    if (tipeado == 0) return;
    // Refused before the lookup, and the field goes back to 0 so that the code cannot remain there
    // and be saved.
    if (tipeado == kImporteManual) {
        campo.setText("0");
        descripcion.setText("");
        host().msgBox("No se Permite Aplicar Convenio de Importe Manual", ui::msg::Exclamation, kAdvertencia);
        cancelar = true;
        return;
    }
    std::int16_t convenio = static_cast<std::int16_t>(tipeado);
    std::string texto;
    db::RecordSet rs;
    bool hallado = false;
    // The lambda returns true whether or not the agreement exists, so a false here means that the
    // lookup itself failed. The outcome of the search travels separately in hallado.
    if (!forms::ConManejoError(host(), false, [&] {
            hallado = grain::ValidarConvenioTarifaFlete(s_, convenio, texto, "V", rs);
            return true;
        })) {
        cancelar = true;
        return;
    }
    // The field takes the code as the lookup leaves it, and the tests below go by that value, not
    // by the one typed.
    campo.setText(std::to_string(convenio));
    descripcion.setText(texto);
    if (hallado) {
        etiqueta.setVisible(false);
        // An agreement found in the table needs no manual figure; the amount is zeroed as well as
        // hidden, because Argumentos sends it even when it cannot be seen.
        importe.setValue("0");
        importe.setVisible(false);
        return;
    }
    // A manual code has no table entry to be found, so it is accepted here and the amount is
    // opened for typing. Any other unknown code hides the amount and cancels.
    if (convenio == kImporteManual || convenio == kTarifaManual) {
        MostrarFleteManual(campo, descripcion, etiqueta, importe);
        return;
    }
    Mostrar(etiqueta, importe, false);
    cancelar = true;
}

// Paritarias charged apart unless one of the four services already includes them.
void MFRMNovedadesConveniosClienteCereal::ActualizarParitarias(Lado& lado) {
    // Ticking mixing, for example, sets the paritarias to 0 and locks them, so they are not
    // charged twice. Clearing the last tick unlocks the field but does not bring the old figure
    // back; it stays 0 until typed.
    bool incluidas = false;
    for (std::size_t i = 0; i < 4; ++i) incluidas = incluidas || lado.incluye[i]->value();
    if (incluidas) lado.paritarias->setValue("0");
    Bloquear(*lado.paritarias, incluidas);
}

// Always returns false, so a check can warn and fail in a single return statement. The tab is
// changed before the focus, since the field may be on the page not showing; a negative tab stands
// for a field outside the tabs.
bool MFRMNovedadesConveniosClienteCereal::Avisar(const std::string& mensaje, ui::Control& campo, int tab) {
    host().msgBox(mensaje, ui::msg::Exclamation, kAdvertencia);
    if (tab >= 0) STABTarifas.setTab(tab);
    campo.setFocus();
    return false;
}

bool MFRMNovedadesConveniosClienteCereal::ValidarLado(const Lado& lado, int tab, const char* quien,
                                                      const char* quienMayor) {
    // The shrink humidity less a tenth, rounded to single precision as the fields keep it.
    const float limite = static_cast<float>(static_cast<double>(Simple(FPDSHumedadInicial)) - 0.1);
    // With a shrink humidity of 14.5 the limit is 14.4: a minimum of 14.4 passes in silence and
    // 14.3 asks. Both sides have to be in single precision, because 14.4 as a float is about
    // 14.3999996 and would fall below a limit kept in double.
    if (Simple(*lado.minima) < limite) {
        const std::string pregunta =
            std::string("La Humedad Mínima de Secado ") + quien +
            "\rEs Menor que la Humedad de Merma - 0.1\r¿ Confirma Humedad Mínima de Secado " + quien + " ?: ";
        const ui::MsgResult r = host().msgBox(pregunta, ui::msg::YesNo | ui::msg::Exclamation, kAdvertencia);
        // The answer is also left in the session as text. Anything but Yes returns to the field;
        // Yes accepts the low minimum and goes on to the next rule.
        s_.GLO_RespuestaMsg = db::Value(std::to_string(static_cast<int>(r)));
        if (r != ui::MsgResult::Yes) {
            STABTarifas.setTab(tab);
            lado.minima->setFocus();
            return false;
        }
    }
    // This one cannot be confirmed away. Equal values pass, but a maximum left at 0 is refused as
    // soon as there is a minimum.
    if (Simple(*lado.minima) > Simple(*lado.maxima))
        return Avisar(
            std::string("La Humedad Mínima de Secado ") + quienMayor + "\rNo Puede ser Mayor que la Máxima",
            *lado.minima, tab);
    return true;
}

namespace {

// Why the number typed in `caja` is refused: the amount rule (a number, not negative, 13 whole digits at
// most, the box's decimals; a whole number for a box without decimals) and the box's range; empty when
// it passes.
std::string CausaNumeroCaja(const ui::Edit& caja) {
    const std::string texto = documents::TextoImporteCaja(caja);
    // A box without decimals holds a code or a number of days, so it has to be a whole number.
    const bool entero = caja.decimals() == 0;
    // Beyond the box's own maximum, that one is named (it is the smaller).
    std::string causa =
        caja.maxValue().empty()
            ? documents::CausaImporteInvalido(texto, documents::SignoImporte::NoNegativo, caja.decimals())
            : documents::CausaImporteInvalido(texto, documents::SignoImporte::NoNegativo, caja.decimals(),
                                              caja.maxValue());
    // The prefix test recognises the refusal that states how many places are allowed; for a
    // whole-number box it is replaced by a plainer reason.
    if (entero && causa.rfind("admite hasta", 0) == 0) causa = "no es un número entero";
    return causa;
}

}  // namespace

// Checks the typed numbers and the storage date, and stops at the first one refused, with its tab
// shown and the focus on it.
bool MFRMNovedadesConveniosClienteCereal::ValidarValores() {
    const auto rechazar = [&](const std::string& mensaje, ui::Control& campo, int tab) {
        host().msgBox(mensaje, ui::msg::Exclamation, forms::kTituloValidacion);
        if (tab >= 0) STABTarifas.setTab(tab);
        campo.setFocus();
        return false;
    };
    struct Campo {
        ui::Edit* caja;
        std::string nombre;
        int tab;
    };
    // The names go straight into the message and -1 marks a field outside the tabs. The order of
    // the list is the order of checking, so the first wrong field from the top is the one
    // reported.
    std::vector<Campo> campos = {{&FPDSComisionCompra, "Comisión Compra (%)", -1},
                                 {&FPDSPorcentajeaLiquidar, "Porcentaje a Liquidar (%)", -1},
                                 {&FPDSVolatil, "Volátil", -1},
                                 {&FPLIConvenioFleteCorto, "Convenio Flete a Planta", -1},
                                 {&FPDSTarifa_ImporteFleteCorto, "Tarifa ó Importe Flete a Planta", -1},
                                 {&FPLIConvenioFleteDestino, "Convenio Flete Destino", -1},
                                 {&FPDSTarifa_ImporteFleteDestino, "Tarifa ó Importe Flete Destino", -1},
                                 {&FPLIDiasLibresAlmacenaje, "Días Libres Almacenaje", -1}};
    // The side's name is added to the term, so that equal fields can be told apart: "Tarifa Mezcla
    // (Clientes)" and "Tarifa Mezcla (Internas)".
    for (const auto& [lado, tab, quien] :
         {std::tuple{&Clientes, 0, " (Clientes)"}, {&Internas, 1, " (Internas)"}})
        for (const auto& [caja, nombre] : std::initializer_list<std::pair<ui::Edit*, const char*>>{
                 {lado->minima, "Humedad Mínima"},
                 {lado->maxima, "Humedad Máxima"},
                 {lado->paritarias, "Paritarias"},
                 {lado->secado, "Tarifa Secado"},
                 {lado->exeso, "Tarifa Secado (x Pto.)"},
                 {lado->zarandeo, "Tarifa Zarandeo"},
                 {lado->fumigado, "Tarifa Fumigado"},
                 {lado->mezcla, "Tarifa Mezcla"},
                 {lado->almacenaje, "Tarifa Almacenaje"}})
            campos.push_back({caja, nombre + std::string(quien), tab});
    for (const Campo& c : campos)
        if (const std::string causa = CausaNumeroCaja(*c.caja); !causa.empty())
            return rechazar((c.caja->decimals() == 0 ? "Valor" : "Importe") + std::string(" inválido en ") +
                                c.nombre + ": " + causa + ".",
                            *c.caja, c.tab);
    // A storage date typed: a calendar date of the company's range (the records' own).
    const std::string desde = os::Trim(FPDTFechaAlmacenajeDesde.text());
    // The date is optional, so an empty field passes and is saved as null.
    if (!desde.empty()) {
        const std::optional<db::DateTime> d = db::DateTime::parse(desde);
        // The test for a parsed date must come first, as the comparisons dereference it. Both
        // limits of the range are themselves accepted.
        if (!d || !FPDTFechaAlmacenajeDesde.isValidDate() || *d < registros::kFechaMinima ||
            *d > registros::kFechaMaxima)
            return rechazar("Fecha inválida en Fecha Almacenaje Desde: debe ser una fecha del " +
                                registros::kFechaMinima.ddmmyyyy() + " al " +
                                registros::kFechaMaxima.ddmmyyyy() + ".",
                            FPDTFechaAlmacenajeDesde, -1);
    }
    return true;
}

bool MFRMNovedadesConveniosClienteCereal::ValidarDatos() {
    // A delete uses nothing but the key of the row loaded, so the terms are not checked.
    if (ModoFormulario == "B") return true;
    if (EnteroCampo(FPLICodigoCereal) == 0) return Avisar("Debe Informar un Cereal", FPLICodigoCereal);
    if (CampaniaElegida() == 0) return Avisar("Debe Informar una Campaña", MDBCCodigoCampania);
    // Has to precede the humidity rules: ValidarLado converts the texts to numbers, and its
    // comparisons and questions make sense just for fields already known to hold valid ones.
    if (!ValidarValores()) return false;
    // Customers first; if that side fails, the internal one is not examined and the user gets one
    // message at a time.
    return ValidarLado(Clientes, 0, "para Clientes", "para Clientes") &&
           ValidarLado(Internas, 1, "Interna", "para Servicios Internos");
}

// Parameters 1 to 42 of the add and the change.
std::vector<db::Value> MFRMNovedadesConveniosClienteCereal::Argumentos() const {
    const auto d = [](const ui::Edit& e) { return db::Value(DecimalCampo(e)); };
    // An empty or unreadable text gives no date here, and the parameter is then null.
    const std::optional<db::DateTime> desde = db::DateTime::parse(os::Trim(FPDTFechaAlmacenajeDesde.text()));
    // These are parameters 1 to 12, matched by position. For either freight leg the amount goes
    // before the code, the reverse of the screen: 6 and 7 for the plant leg, 8 and 9 for the
    // destination.
    std::vector<db::Value> a = {db::Value(Entero16(FPLIUENProductor)),
                                db::Value(EnteroCampo(FPLICodigoProductor)),
                                db::Value(Entero16(FPLICodigoCereal)),
                                db::Value(CampaniaElegida()),
                                d(FPDSComisionCompra),
                                d(FPDSTarifa_ImporteFleteCorto),
                                db::Value(Entero16(FPLIConvenioFleteCorto)),
                                d(FPDSTarifa_ImporteFleteDestino),
                                db::Value(Entero16(FPLIConvenioFleteDestino)),
                                d(FPDSVolatil),
                                desde ? db::Value(desde->yyyymmdd()) : db::Value(),
                                db::Value(Entero16(FPLIDiasLibresAlmacenaje))};
    // Adds 14 values per side, 13 to 26 for customers and 27 to 40 for internal, numbers as
    // decimals and checks as booleans.
    for (const Lado* lado : {&Clientes, &Internas})
        for (const TerminoLado& t : TerminosLado(*lado))
            a.push_back(t.numero ? d(*t.numero) : db::Value(t.marca->value()));
    // Parameter 41 is the currency's code from the item data, or 0 when no entry is chosen.
    const int moneda = MCBXMoneda.listIndex();
    a.push_back(db::Value(static_cast<std::int32_t>(moneda < 0 ? 0 : MCBXMoneda.itemData(moneda))));
    // Parameter 42 is sent as the text of the field and not converted like the other numbers, so
    // an empty field needs its own "0".
    const std::string liquidar = os::Trim(FPDSPorcentajeaLiquidar.value());
    a.push_back(db::Value(liquidar.empty() ? std::string("0") : liquidar));
    return a;
}

bool MFRMNovedadesConveniosClienteCereal::GrabarAlta() {
    std::vector<db::Value> a = Argumentos();
    // The add goes on with parameters 43 to 46: the mode, the identification, the session's UEN
    // and a 1.
    a.insert(a.end(), {db::Value("A"), db::Value(LOC_Identificacion), db::Value(s_.GLO_CodigoUEN),
                       db::Value(std::int16_t{1})});
    return LlamarRDO("GrabarAlta", "Alta_ConveniosClienteCereal", a);
}

bool MFRMNovedadesConveniosClienteCereal::GrabarModificacion() {
    std::vector<db::Value> a = Argumentos();
    // Three values follow here and not four: a change sends no identification, so its UEN is
    // parameter 44 where the add has it at 45.
    a.insert(a.end(), {db::Value("M"), db::Value(s_.GLO_CodigoUEN), db::Value(std::int16_t{1})});
    return LlamarRDO("GrabarModificacion", "Modi_ConveniosClienteCereal", a);
}

bool MFRMNovedadesConveniosClienteCereal::GrabarBaja() {
    // The delete has a short list of its own: the four key parts, then mode, UEN and 1. The key is
    // read from the controls, which is why BloquearClave must keep grain and campaign as they were
    // loaded.
    return LlamarRDO("GrabarBaja", "Baja_ConveniosClienteCereal",
                     {db::Value(Entero16(FPLIUENProductor)), db::Value(EnteroCampo(FPLICodigoProductor)),
                      db::Value(Entero16(FPLICodigoCereal)), db::Value(CampaniaElegida()), db::Value("B"),
                      db::Value(s_.GLO_CodigoUEN), db::Value(std::int16_t{1})});
}

}  // namespace grain::customer_agreements
