/*
 * Edits one article of a rubro, added (A), changed (M), deleted (B) or shown (C) according to
 * ModoFormulario. MostrarRegistro resets the form with PrepararAlta, reads the row into registro_,
 * fills the fields and then locks what the installation, existing orders or the cost list
 * withhold. The validators resolve typed codes through lookups that answer in session globals, and
 * ValidarFormulario repeats the essential checks before a save. The Grabar methods build
 * positional argument lists for the procedures; a change also sends back columns of registro_ that
 * have no field, so the row must have been read first.
 */
#include "catalogs/MFRMNovedadesarticulos.h"

#include "business/CuentaContable.h"
#include "business/LectoresComprobante.h"
#include "business/Monedas.h"
#include "business/ValidadoresCodigo.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/catalog/BanderaTemporal.h"
#include "platform/db/Numbering.h"
#include "platform/os/Text.h"
#include "treasury/library/ClasificacionCuentas.h"

#include <cstdlib>

namespace catalogs {

namespace {

// Shared by the required-field tests of ValidarFormulario; the field at fault is shown by the
// focus.
constexpr const char* kValorValido = "Se debe Ingresar un Valor Válido";

// The position in this list is the value kept in ART_BIENDECAMBIO: "Otro Uso" is 0 and "bienes de
// cambio" is 4. Reordering or inserting an entry would change the meaning of the articles already
// stored.
constexpr const char* kTiposBien[] = {"Otro Uso",
                                      "locadores o prestadores de los mismos servicios",
                                      "conferencias, congresos, convenciones o eventos similares",
                                      "operaciones contempladas en la resolución general 74",
                                      "bienes de cambio",
                                      "ropa de utilización exclusiva en lugares de trabajo",
                                      "intermediario"};

// Diameter "x" length; the item data is the position + 1.
constexpr const char* kProductos[] = {"12x100", "12x60", "12x75", "12x60", "10x100", "10x45", "10x60",
                                      "10x75",  "10x90", "9x100", "9x45",  "9x50",   "9x60",  "9x75",
                                      "9x90",   "8x60",  "8x75",  "8x90",  "6x60",   "5x50",  "5x60",
                                      "5x45",   "4x60",  "3x60",  "Otros"};

std::string texto(const db::Value& v) {
    return v.toText();
}

// An empty box counts as 0, and so does text with no leading number, which lets the required
// checks test for 0 alone. It reads value() rather than text(), and strtod expects the decimal
// separator of the C locale in force.
double decimal(const ui::Edit& e) {
    const std::string t = os::Trim(e.value());
    return t.empty() ? 0.0 : std::strtod(t.c_str(), nullptr);
}

// Reads the leading whole number and drops the rest, so "12.75" gives 12; empty text gives 0.
std::int32_t entero(const ui::Edit& e) {
    const std::string t = os::Trim(e.value());
    return t.empty() ? 0 : static_cast<std::int32_t>(std::strtol(t.c_str(), nullptr, 10));
}

// Changes the letters A to Z alone. Accented letters and other bytes pass as they are, so a
// multibyte character is not broken.
std::string minusculas(std::string t) {
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
}

// The narrowing keeps the value just for -32768 to 32767. The package, unit and VAT boxes read
// through it have the range 0 to 32767 set in the constructor; a wider range there would need
// another type here.
std::int16_t entero16(const ui::Edit& e) {
    return static_cast<std::int16_t>(entero(e));
}

}  // namespace

MFRMNovedadesarticulos::MFRMNovedadesarticulos(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesarticulos", ProtocoloGrabacion::RDO) {
    setCaption("Novedades de Artículos");
    SFRMArticulo.setCaption(" Artículo ");
    MLBLRubro.setCaption("Rubro");
    MLBLArticulo.setCaption("Código");
    MLBLDescripcion.setCaption("Descripción");
    SCHKActivo.setCaption("Activo");
    SFRMCantidades.setCaption(" Cantidades ");
    MLBLPuntopedido.setCaption("Punto de pedido");
    MLBLExistenciacritica.setCaption("Existencia crítica");
    SFRMPresentacion.setCaption(" Presentación ");
    MLBLTipoenvase.setCaption("Tipo de envase");
    MLBLCantidadenvase.setCaption("Cantidad del envase");
    MLBLUnidad.setCaption("Unidad de medida");
    SFRMAdministracion.setCaption("Administración por");
    SOPTEnvase.setCaption("Envase");
    SOPTContenido.setCaption("Contenido");
    SFRMContables.setCaption(" Contables y tributarios ");
    MLBLTasaIVA.setCaption("Tasa de I.V.A.");
    MLBLTipoBien.setCaption("Tipo de Bien:");
    SFRMImputacion.setCaption("Imputación");
    MLBLImputacionCompra.setCaption("Compra");
    MLBLImputacionVenta.setCaption("Venta");
    SFRMPrecio.setCaption(" Precio y Costeo ");
    MLBLPrecioVenta.setCaption("Precio de Venta sugerido");
    MLBLPrecioCompra.setCaption("Precio de Compra sugerido");
    SCHKListacosto.setCaption("Participa en Lista de Costos");
    MLBLListaCosto.setCaption("Lista Nº");
    MLBLCosto.setCaption("Costo");
    MLBLMensajeListaCosto.setCaption("Se va a incorporar el Registro en Lista de Costo");
    SFRMOtros.setCaption(" Otros ");
    MLBLPrincipioactivo.setCaption("Principio Activo");
    MLBLCodigobarra.setCaption("Código de Barra");
    SCHKCuentayorden.setCaption("Permitir Cuenta y Orden");
    SFRMSemillas.setCaption("Semillas");
    MLBLGrado.setCaption("Grado ó Calibre");
    MLBLGerminativo.setCaption("P. Germinatrivo");
    MLBLPureza.setCaption("Pureza");
    SSCKSiloBolsa.setCaption("Es Silo Bolsa?");
    SFRMBalanza.setCaption("Administración desde balanza");
    SCHKPesadas.setCaption("Puede pesarse en balanza");
    MLBLRelacion.setCaption("Relación ");
    MLBLCodigoCot.setCaption("Código COT");
    FTXTRubro.setMaxLength(2);
    FTXTDescripcion.setMaxLength(60);
    FTXTPrincipioactivo.setMaxLength(60);
    FTXTCodigobarra.setMaxLength(30);
    FTXTCodigoCot.setMaxLength(6);
    FPLIPuntopedido.setRange("0", "9999999.99");
    FPLIExistenciacritica.setRange("0", "9999999.99");
    FPLICodigoenvase.setRange("0", "32767");
    FPLICantidadenvase.setRange("0", "99999999");
    FPLICodigoUnidad.setRange("0", "32767");
    FPLICodigoTasaIVA.setRange("0", "32767");
    FPDSValorIVA.setRange("0", "100");
    FPDSPrecioVenta.setRange("0", "9999999.9999");
    FPDSPrecioCompra.setRange("0", "9999999.9999");
    FPDSCosto.setRange("0", "9999999.9999");
    FPLIGrado.setRange("0", "9999");
    FPLIGerminativo.setRange("0", "9999");
    FPLIPureza.setRange("0", "32760");
    FPDSRelacionpesada.setRange("0", "999999");
    MCBXTipoBien.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXProducto.setStyle(ui::ComboBox::Style::DropDownList);
    // Both accounts share the chart's mask, which has to be set before MostrarCuentaCampo puts an
    // account in them.
    for (ui::MaskBox* m : {&FMSKImputacionCompra, &FMSKImputacionVenta}) m->setMask(MascaraCuentas());
    // These boxes show the description of the code beside them. They are filled by the validators
    // and by MostrarRegistro, so typing is locked and the tab key passes over them.
    for (ui::TextBox* t : {&FTXTTipoenvase, &FTXTUnidad, &FTXTImputacionCompra, &FTXTImputacionVenta}) {
        Bloquear(*t, true);
        t->setTabStop(false);
    }
    for (ui::TextBox* t : {&FTXTImputacionCompra, &FTXTImputacionVenta}) t->setWidthChars(30);
    // The article number is never typed: GrabarAlta works it out, and the other modes take it from
    // the row.
    Bloquear(FPLIArticulo, true);
    FPLIArticulo.setTabStop(false);
    Bloquear(FPDSValorIVA, true);
    FPDSValorIVA.setTabStop(false);
    for (const char* t : kTiposBien) MCBXTipoBien.addItem(t);
    // The item data starts at 1, so product 3 is kProductos[2]. Producto() returns it and it is
    // the number added to 9000 in the stored grade, so new sizes cannot be put between existing
    // ones without changing what stored rows mean.
    for (int i = 0; i < kOtros; ++i) MCBXProducto.addItem(kProductos[i], i + 1);

    // The article's frame, then two columns of frames (the panels), then the COT code.
    const auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    // Row numbers count inside each container, which is why 1 returns for the panels, for the
    // frames in each panel and for the fields in each frame.
    fila(1, {&SFRMArticulo});
    fila(2, {&SPNLIzquierda, &SPNLDerecha});
    fila(3, {&SFRMContables});
    fila(4, {&MLBLCodigoCot, &FTXTCodigoCot});
    fila(1, {&SFRMCantidades});
    fila(2, {&SFRMPresentacion});
    fila(3, {&SFRMSemillas});
    fila(1, {&SFRMPrecio});
    fila(2, {&SFRMBalanza});
    fila(3, {&SFRMOtros});
    fila(1, {&MLBLRubro, &FTXTRubro, &MLBLArticulo, &FPLIArticulo, &MLBLDescripcion, &FTXTDescripcion,
             &SCHKActivo});
    fila(1, {&MLBLPuntopedido, &FPLIPuntopedido, &MLBLExistenciacritica, &FPLIExistenciacritica});
    fila(1, {&MLBLTipoenvase, &FPLICodigoenvase, &FTXTTipoenvase});
    fila(2, {&MLBLCantidadenvase, &FPLICantidadenvase});
    fila(3, {&MLBLUnidad, &FPLICodigoUnidad, &FTXTUnidad});
    fila(4, {&SFRMAdministracion});
    fila(1, {&SOPTEnvase, &SOPTContenido});
    fila(1, {&MLBLTasaIVA, &FPLICodigoTasaIVA, &FPDSValorIVA, &MLBLTipoBien, &MCBXTipoBien});
    fila(2, {&SFRMImputacion});
    fila(1, {&MLBLImputacionCompra, &FMSKImputacionCompra, &FTXTImputacionCompra});
    fila(2, {&MLBLImputacionVenta, &FMSKImputacionVenta, &FTXTImputacionVenta});
    fila(1, {&MLBLPrecioVenta, &FPDSPrecioVenta, &MCBXMoneda});
    fila(2, {&MLBLPrecioCompra, &FPDSPrecioCompra, &SCHKListacosto});
    fila(3, {&MLBLListaCosto, &FPLILIstaCosto, &MLBLCosto, &FPDSCosto});
    fila(4, {&MLBLMensajeListaCosto});
    fila(1, {&MLBLPrincipioactivo, &FTXTPrincipioactivo});
    fila(2, {&MLBLCodigobarra, &FTXTCodigobarra});
    fila(3, {&SCHKCuentayorden});
    fila(1, {&SSCKSiloBolsa, &MLBLGrado, &FPLIGrado, &MCBXProducto});
    fila(2, {&MLBLGerminativo, &FPLIGerminativo, &MLBLPureza, &FPLIPureza});
    fila(1, {&SCHKPesadas, &MLBLRelacion, &FPDSRelacionpesada, &MLBLRelacionpesada});
    SCMDGrabar.setCaption("&Grabar");
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);
    // The tab order follows the frames as they read (the left column, the right, the accounting
    // frame), then the buttons.
    int tab = 1;
    // The index comes from the place in this list, so a new control is inserted where it should be
    // reached and the later ones move up by themselves.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FTXTRubro,
                                                              &FTXTDescripcion,
                                                              &SCHKActivo,
                                                              &FPLIPuntopedido,
                                                              &FPLIExistenciacritica,
                                                              &FPLICodigoenvase,
                                                              &FPLICantidadenvase,
                                                              &FPLICodigoUnidad,
                                                              &SOPTEnvase,
                                                              &SOPTContenido,
                                                              &SSCKSiloBolsa,
                                                              &FPLIGrado,
                                                              &MCBXProducto,
                                                              &FPLIGerminativo,
                                                              &FPLIPureza,
                                                              &FPDSPrecioVenta,
                                                              &MCBXMoneda,
                                                              &FPDSPrecioCompra,
                                                              &SCHKListacosto,
                                                              &FPLILIstaCosto,
                                                              &FPDSCosto,
                                                              &SCHKPesadas,
                                                              &FPDSRelacionpesada,
                                                              &FTXTPrincipioactivo,
                                                              &FTXTCodigobarra,
                                                              &SCHKCuentayorden,
                                                              &FPLICodigoTasaIVA,
                                                              &MCBXTipoBien,
                                                              &FMSKImputacionCompra,
                                                              &FMSKImputacionVenta,
                                                              &FTXTCodigoCot,
                                                              &SCMDGrabar,
                                                              &SCMDSalir})
        c->setTabIndex(tab++);

    // The handlers are attached after the lists, masks and locks are in place, so none of them can
    // run on a half-built form during the set-up above.
    SSCKSiloBolsa.onClick = [this] { SSCKSiloBolsa_Click(); };
    MCBXProducto.onClick = [this] { MCBXProducto_Click(); };
    SCHKPesadas.onClick = [this] { SCHKPesadas_Click(); };
    SCHKListacosto.onClick = [this] { SCHKListacosto_Click(); };
    FTXTRubro.onValidate = [this](bool& cancel) { FTXTRubro_Validate(cancel); };
    FTXTDescripcion.onValidate = [this](bool& cancel) {
        Obligatorio_Validate(FTXTDescripcion, false, cancel);
    };
    FPDSPrecioCompra.onValidate = [this](bool& cancel) {
        Obligatorio_Validate(FPDSPrecioCompra, true, cancel);
    };
    FPDSPrecioVenta.onValidate = [this](bool& cancel) {
        Obligatorio_Validate(FPDSPrecioVenta, true, cancel);
    };
    FPLICodigoenvase.onValidate = [this](bool& cancel) {
        // The package and the unit share CodigoConAyuda; each passes its own query, lookup and the
        // session field in which that lookup leaves the code chosen.
        CodigoConAyuda(FPLICodigoenvase, FTXTTipoenvase,
                       "SELECT ENV_DESCRIPCION FROM ENVASES WHERE ENV_CODIGO = ?", "MFRMGrillaEnvases",
                       s_.GLO_EnvaseElegido, cancel);
    };
    FPLICodigoUnidad.onValidate = [this](bool& cancel) {
        CodigoConAyuda(FPLICodigoUnidad, FTXTUnidad,
                       "SELECT UNI_ABREVIATURA FROM UNIDADES WHERE UNI_CODIGO = ?", "MFRMGrillaUnidades",
                       s_.GLO_UnidadElegida, cancel);
    };
    FPLICodigoTasaIVA.onValidate = [this](bool& cancel) { FPLICodigoTasaIVA_Validate(cancel); };
    FMSKImputacionCompra.onValidate = [this](bool& cancel) {
        ValidarCuentaImputacion(FMSKImputacionCompra, FTXTImputacionCompra, cancel);
    };
    FMSKImputacionVenta.onValidate = [this](bool& cancel) {
        ValidarCuentaImputacion(FMSKImputacionVenta, FTXTImputacionVenta, cancel);
    };
}

// Takes one property and answers false for any other name. A null counts as false.
// MostrarRegistro, PrepararModificacion, PrimerCampo and ValidarFormulario all read the flag, so
// it has to be assigned before the form loads its article.
bool MFRMNovedadesarticulos::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "SetEnvaseContenidoTrazabilidad") return false;
    SetEnvaseContenidoTrazabilidad = !valor.isNull() && valor.toBool();
    return true;
}

// Puts the form in its blank state. MostrarRegistro calls it too, before reading the row, so what
// is set here must suit all modes; the title and the button caption of an add are therefore set at
// the end under their own test.
void MFRMNovedadesarticulos::PrepararAlta() {
    MCBXProducto.setVisible(false);
    FPLIGrado.setVisible(true);
    SCHKActivo.setVisible(false);
    SCHKActivo.setValue(false);
    SSCKSiloBolsa.setValue(false);
    FTXTRubro.setText(os::Trim(s_.GLO_RubroElegido));
    FPLIArticulo.setText("0");
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FTXTDescripcion, &FTXTTipoenvase, &FTXTUnidad, &FTXTPrincipioactivo, &FTXTCodigobarra,
             &FMSKImputacionCompra, &FTXTImputacionCompra, &FMSKImputacionVenta, &FTXTImputacionVenta,
             &FTXTCodigoCot})
        e->setText("");
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FPLIPuntopedido, &FPLIExistenciacritica, &FPLICodigoenvase, &FPLICantidadenvase,
             &FPLICodigoUnidad, &FPDSValorIVA, &FPLIGrado, &FPLIGerminativo, &FPLIPureza, &FPDSPrecioVenta,
             &FPDSPrecioCompra, &FPLILIstaCosto, &FPDSCosto})
        e->setText("0");
    // The tags keep the three measures as loaded. SSCKSiloBolsa_Click and MCBXProducto_Click write
    // them back to the boxes, so they must be reset with the boxes or the measures of an earlier
    // article would return.
    tagGrado_ = tagGerminativo_ = tagPureza_ = "0";
    FPLICodigoTasaIVA.setText("1");
    // Index 4 of kTiposBien, "bienes de cambio", is what a new article starts with.
    MCBXTipoBien.setListIndex(4);
    // Starting with content makes the package quantity compulsory on an add: ValidarFormulario
    // refuses 0 unless the user changes to package.
    SOPTContenido.setValue(true);
    SCHKListacosto.setValue(false);
    SCHKCuentayorden.setValue(false);
    SCHKPesadas.setValue(false);
    // The coefficient starts at 1 and not at 0 because ValidarFormulario refuses 0 even for an
    // article that is not weighed. The box stays locked until SCHKPesadas is ticked.
    FPDSRelacionpesada.setText("1.0000");
    Bloquear(FPDSRelacionpesada, true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MLBLListaCosto, &FPLILIstaCosto, &MLBLCosto,
                                                              &FPDSCosto, &MLBLMensajeListaCosto})
        c->setVisible(false);
    business::LlenarComboMonedas(business::ContextoMonedas{.conexion = conexion(), .cotizacion = {}}, 0, 1,
                                 false, MCBXMoneda);
    // The tag goes before the selection because MCBXProducto_Click compares the selected product
    // with it.
    tagProducto_ = kOtros;
    MCBXProducto.setListIndex(kOtros - 1);
    if (ModoFormulario == "A") {
        SCMDSalir.setCaption("&Cancelar");
        setCaption("Alta de Articulo");
    }
}

bool MFRMNovedadesarticulos::LeerRegistro() {
    // The extra columns are subqueries and not joins, so several matching rows cannot multiply the
    // article. MIN gives null when there is no match, which is how TieneGtin and the dictionary
    // test further on read SAR_RUBRO and DAR_RUBRO. PEDIDOS counts the order lines that name the
    // article.
    registro_ = conexion().query(
        "SELECT ARTICULOS.*, (SELECT MIN(SAR_RUBRO) FROM SNSAARTICULOS WHERE SAR_RUBRO = ART_RUBRO AND "
        "SAR_SUBRUBRO = ART_SUBRUBRO AND SAR_ARTICULO = ART_ARTICULO) AS SAR_RUBRO, "
        "(SELECT MIN(DAR_RUBRO) FROM DICARTICULOS JOIN DICMAESTROCUENTAS ON DMA_CODIGOUENPROV = "
        "DAR_CODIGOUENPROV AND DMA_CODIGOPROV = DAR_CODIGOPROV AND DMA_CATEGORIA = 'Y' WHERE DAR_RUBRO = "
        "ART_RUBRO AND DAR_SUBRUBRO = ART_SUBRUBRO) AS DAR_RUBRO, (SELECT COUNT(*) FROM PEDIDOSRENGLON WHERE "
        "RPE_RUBRO = ART_RUBRO AND RPE_SUBRUBRO = ART_SUBRUBRO AND RPE_ARTICULO = ART_ARTICULO) AS PEDIDOS "
        "FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND ART_ARTICULO = ?",
        {db::Value(s_.GLO_RubroElegido), db::Value(s_.GLO_SubrubroElegido),
         db::Value(static_cast<std::int32_t>(s_.GLO_ArticuloElegido))});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

bool MFRMNovedadesarticulos::TieneGtin() const {
    // The end test comes first because a column can be read just when there is a current row.
    return !registro_.eof() && !registro_["SAR_RUBRO"].isNull();
}

bool MFRMNovedadesarticulos::MostrarRegistro() {
    // The reset comes before the read, so fields that the code below fills under a condition, such
    // as the cost list number, start from their blank values and not from an earlier article.
    PrepararAlta();
    if (!LeerRegistro()) return false;
    const db::Value& r = registro_["ART_RUBRO"];
    const std::int32_t grado = registro_["ART_GRADO"].toInt32Or(0);
    // A grade above 9000 marks a silo bag and carries its product: 9003 gives product 3, the
    // "12x75" of kProductos. A grade of 9000 or less is a seed's, and the product then stays at
    // kOtros.
    SSCKSiloBolsa.setValue(grado > 9000);
    tagProducto_ = grado > 9000 ? grado - 9000 : kOtros;
    SCHKActivo.setVisible(true);
    SCHKActivo.setValue(registro_["ART_ACTIVO"].toInt32Or(0) != 0);
    FTXTRubro.setText(texto(r));
    // numero_ is what the change, the deletion, the audit text and DespuesDeGrabar use; the locked
    // box just shows it.
    numero_ = registro_["ART_ARTICULO"].toInt32();
    FPLIArticulo.setText(std::to_string(numero_));
    FTXTDescripcion.setText(texto(registro_["ART_DESCRIPCION"]));
    FPLIPuntopedido.setText(texto(registro_["ART_PUNTOPEDIDO"]));
    FPLIExistenciacritica.setText(texto(registro_["ART_EXISTENCIACRITICA"]));
    FPLICodigoenvase.setText(std::to_string(registro_["ART_TIPOENVASE"].toInt32Or(0)));
    // Descriptions are read here directly instead of through the validators, which would open a
    // lookup for a missing code while the form is loading. A package type that is gone simply
    // shows no description.
    db::RecordSet env = conexion().query("SELECT ENV_DESCRIPCION FROM ENVASES WHERE ENV_CODIGO = ?",
                                         {registro_["ART_TIPOENVASE"]});
    FTXTTipoenvase.setText(env.eof() ? std::string() : texto(env[0]));
    FPLICantidadenvase.setText(std::to_string(registro_["ART_CANTIDADENVASE"].toInt32Or(0)));
    FPLICodigoUnidad.setText(std::to_string(registro_["ART_UNIDAD"].toInt32Or(0)));
    db::RecordSet uni = conexion().query("SELECT UNI_ABREVIATURA FROM UNIDADES WHERE UNI_CODIGO = ?",
                                         {registro_["ART_UNIDAD"]});
    FTXTUnidad.setText(uni.eof() ? std::string() : texto(uni[0]));
    FPLICodigoTasaIVA.setText(std::to_string(registro_["ART_TASAIVA"].toInt32Or(0)));
    // The tax is left in the session for the VAT rate lookup, and the query below is fixed to the
    // same tax 1.
    s_.GLO_CodigoImpuesto = 1;
    db::RecordSet iva = conexion().query(
        "SELECT ITO_PORCENTAJE FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 1 AND ITO_CODIGO = ?",
        {registro_["ART_TASAIVA"]});
    FPDSValorIVA.setText(iva.eof() || iva[0].isNull() ? "0" : iva[0].toText());
    FTXTPrincipioactivo.setText(texto(registro_["ART_PRINCIPIOACTIVO"]));
    FTXTCodigobarra.setText(texto(registro_["ART_CODIGOBARRA"]));
    MostrarCuentaCampo(registro_["ART_IMPUTACIONCOMPRA"], FMSKImputacionCompra, FTXTImputacionCompra);
    MostrarCuentaCampo(registro_["ART_IMPUTACIONVENTA"], FMSKImputacionVenta, FTXTImputacionVenta);
    // The tags are set before SSCKSiloBolsa_Click is called further down, since it refills the
    // three boxes from them; the other way round a loaded silo bag would show zeros.
    tagGrado_ = std::to_string(grado);
    tagGerminativo_ = std::to_string(registro_["ART_GERMINATIVO"].toInt32Or(0));
    tagPureza_ = std::to_string(registro_["ART_PUREZA"].toInt32Or(0));
    FPLIGrado.setText(tagGrado_);
    FPLIGerminativo.setText(tagGerminativo_);
    FPLIPureza.setText(tagPureza_);
    FPDSPrecioCompra.setText(registro_["ART_PRECIOCOMPRA"].isNull() ? "0"
                                                                    : texto(registro_["ART_PRECIOCOMPRA"]));
    FPDSPrecioVenta.setText(registro_["ART_PRECIOVENTA"].isNull() ? "0"
                                                                  : texto(registro_["ART_PRECIOVENTA"]));
    SCHKListacosto.setValue(registro_["ART_LISTACOSTO"].toInt32Or(0) != 0);
    SCHKCuentayorden.setValue(registro_["ART_CUENTAYORDEN"].toInt32Or(0) != 0);
    const int bien = registro_["ART_BIENDECAMBIO"].toInt32Or(0);
    // A stored value outside the list selects nothing instead of failing. ArgumentosComunes sends
    // 0 for an empty selection, so saving such an article stores type 0.
    MCBXTipoBien.setListIndex(bien >= 0 && bien < MCBXTipoBien.listCount() ? bien : -1);
    (texto(registro_["ART_ENVASECONTENIDO"]) == "E" ? SOPTEnvase : SOPTContenido).setValue(true);
    business::LlenarComboMonedas(
        business::ContextoMonedas{.conexion = conexion(), .cotizacion = {}},
        registro_["ART_MONEDA"].isNull() ? std::int16_t{0} : registro_["ART_MONEDA"].toInt16(), 1, false,
        MCBXMoneda);
    // The tick comes before the coefficient because SCHKPesadas_Click puts 1.0000 when it is off;
    // the stored value, written afterwards, is the one that stays.
    SCHKPesadas.setValue(registro_["ART_ADMITEPESADAS"].toInt32Or(0) != 0);
    FPDSRelacionpesada.setText(texto(registro_["ART_COEFICIENTEPESADA"]));
    // Needs the package and unit texts and the choice between them, all set above, as the label is
    // built from them.
    EtiquetaRelacion();
    // The silo-bag product after the sizes, so that the loaded ones stay.
    if (EsSiloBolsa()) SSCKSiloBolsa_Click();
    // A product number beyond the list is shown as "Otros", so the index stays within range.
    // Product 3 selects index 2.
    MCBXProducto.setListIndex(tagProducto_ >= 1 && tagProducto_ <= kOtros ? tagProducto_ - 1 : kOtros - 1);
    FTXTCodigoCot.setText(texto(registro_["ART_CODIGOCOT"]));

    tienePedidos_ = registro_["PEDIDOS"].toInt32Or(0) > 0;
    // Once order lines name the article its package data is closed to all users but SUPERVISOR,
    // and a deletion loses its Grabar button. PrepararBaja keeps that button state.
    if (tienePedidos_) {
        if (s_.GLO_Usuario != "SUPERVISOR") SFRMPresentacion.setEnabled(false);
        if (ModoFormulario == "B") SCMDGrabar.setEnabled(false);
    }
    const bool central = s_.GLO_Unidad == "C";
    if (!central && ModoFormulario == "M") {
        // A change made where GLO_Unidad is not "C" finds these frames and the VAT code closed.
        // The accounting frame is not in the list, so the imputation accounts can be edited, and
        // PrimerCampo starts on them.
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&SFRMArticulo, &SFRMCantidades, &SFRMSemillas, &SFRMOtros,
                                                 &SFRMPrecio, &SFRMBalanza, &FPLICodigoTasaIVA})
            c->setEnabled(false);
        SFRMImputacion.setEnabled(true);
    }
    if (central) {
        const bool enLista = SCHKListacosto.value();
        // The number, the price lock and the message are cleared first, and set again just when a
        // line is found in the list in force. An article ticked for the cost list but absent from
        // that list keeps its sale price open.
        MLBLListaCosto.setVisible(false);
        FPLILIstaCosto.setVisible(false);
        FPDSPrecioVenta.setEnabled(true);
        MLBLMensajeListaCosto.setVisible(false);
        if (enLista) {
            db::RecordSet linea = conexion().query(
                "SELECT LIR_NUMEROLISTA, LIR_PRECIOVENTA FROM LCOSTORENGLON WHERE LIR_RUBRO = ? AND "
                "LIR_SUBRUBRO "
                "= ? AND LIR_CODIGOARTICULO = ? AND LIR_NUMEROLISTA = ?",
                {r, r, db::Value(numero_), db::Value(ListaCostoVigente())});
            if (!linea.eof()) {
                MLBLListaCosto.setVisible(true);
                FPLILIstaCosto.setVisible(true);
                // In the change, delete and view modes this is the one place that puts a number
                // above 0 in the box. GrabarBaja relies on it: with the box at 0 it leaves the
                // cost list alone.
                FPLILIstaCosto.setText(linea[0].toText());
                // The sale price of an article in the current list belongs to the costing, so it
                // cannot be typed here; the save still sends the value shown.
                FPDSPrecioVenta.setEnabled(false);
                if (ModoFormulario == "M") {
                    MLBLMensajeListaCosto.setCaption("Precio Venta se modifica desde Costeo");
                    MLBLMensajeListaCosto.setVisible(true);
                }
            }
        }
    }
    if (!registro_["DAR_RUBRO"].isNull()) {
        // An article of a supplier's dictionary: the same columns hold its replenishment parameters.
        SFRMCantidades.setCaption("Zeriziri I");
        MLBLPuntopedido.setCaption("Buffer size");
        MLBLExistenciacritica.setCaption("Last Batch Repl");
        SFRMSemillas.setCaption("Zeriziri II");
        MLBLGrado.setCaption("Repl Time");
        MLBLGerminativo.setCaption("Repl Multipl");
        MLBLPureza.setCaption("Min Repl");
        SSCKSiloBolsa.setVisible(false);
    }
    // The correction only for a traceable article managed by content without its package quantity;
    // any other closes at once.
    if (ModoFormulario == "M" && SetEnvaseContenidoTrazabilidad && central)
        return TieneGtin() && entero(FPLICantidadenvase) == 0 && SOPTContenido.value();
    return true;
}

// Serves the view mode as well, which leaves early with the whole container disabled and the exit
// button as its first field.
void MFRMNovedadesarticulos::PrepararModificacion() {
    SCMDSalir.setCaption("&Cancelar");
    if (ModoFormulario == "C") {
        // Shown only: Grabar checks and closes without writing.
        setCaption("Consulta de Articulo");
        SFRMContenedor.setEnabled(false);
        return;
    }
    setCaption("Modificación de Articulo");
    // The rubro is part of the article's key and cannot change. FTXTRubro_Validate skips a
    // read-only box, so the lock also keeps the rubro lookup from opening.
    Bloquear(FTXTRubro, true);
    if (!SetEnvaseContenidoTrazabilidad || s_.GLO_Unidad != "C") return;
    // The correction leaves just the package quantity to type. The package code, the unit and the
    // management choice share its frame, so they are disabled one by one instead of through the
    // frame.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SFRMArticulo, &SFRMCantidades, &SFRMContables, &SFRMSemillas, &SFRMOtros, &SFRMAdministracion,
             &SFRMPrecio, &SFRMBalanza, &FPLICodigoenvase, &FPLICodigoUnidad, &FTXTCodigoCot})
        c->setEnabled(false);
    // Opened explicitly because MostrarRegistro may have closed this frame for an article with
    // orders, and the quantity inside it is what the correction is for.
    SFRMPresentacion.setEnabled(true);
    setCaption("PROVISORIO:  CORRECCION DE CANTIDAD ENVASE");
}

void MFRMNovedadesarticulos::PrepararBaja() {
    // The button's state is kept across the base call and put back, so a deletion that
    // MostrarRegistro barred because of orders stays barred whatever the base does with the
    // button.
    const bool grabar = SCMDGrabar.enabled();
    NovedadesCatalogo::PrepararBaja();
    SCMDSalir.setCaption("&Cancelar");
    setCaption("Baja del Articulo");
    SCMDGrabar.setEnabled(grabar);
}

ui::Control* MFRMNovedadesarticulos::PrimerCampo() {
    // Each answer is a control left open in its case: a view has the container disabled, a change
    // outside "C" has the description's frame closed, and the correction opens the quantity alone.
    // The "C" test precedes the correction because the correction applies just there.
    if (ModoFormulario == "C") return &SCMDSalir;
    if (ModoFormulario == "M" && s_.GLO_Unidad != "C") return &FMSKImputacionCompra;
    if (ModoFormulario == "M" && SetEnvaseContenidoTrazabilidad) return &FPLICantidadenvase;
    return &FTXTDescripcion;
}

int MFRMNovedadesarticulos::Producto() const {
    const int i = MCBXProducto.listIndex();
    // No selection counts as "Otros", so a caller gets a product number and never a negative
    // index.
    return i < 0 ? kOtros : static_cast<int>(MCBXProducto.itemData(i));
}

void MFRMNovedadesarticulos::SSCKSiloBolsa_Click() {
    // A silo bag uses the columns of a seed: the grade holds its code, the germinative power its
    // diameter and the purity its length. The captions change accordingly, and the product list
    // takes the place of the grade box.
    const bool silo = EsSiloBolsa();
    SFRMSemillas.setCaption(silo ? "Caracteristicas" : "Semillas");
    MLBLGrado.setCaption(silo ? "Código" : "Grado ó Calibre");
    MLBLGerminativo.setCaption(silo ? "Diámetro" : "P. Germinatrivo");
    MLBLPureza.setCaption(silo ? "Largo" : "Pureza");
    MCBXProducto.setVisible(silo);
    FPLIGrado.setVisible(!silo);
    // The boxes go back to the loaded measures, 0 on an add, so figures typed as a seed's are not
    // left to be read as a bag's diameter and length, or the reverse.
    FPLIGrado.setText(tagGrado_);
    FPLIGerminativo.setText(tagGerminativo_);
    FPLIPureza.setText(tagPureza_);
}

void MFRMNovedadesarticulos::MCBXProducto_Click() {
    const int producto = Producto();
    const bool otros = producto == kOtros;
    // A listed size fixes diameter and length, so both boxes are locked; "Otros" has no size of
    // its own and leaves them to be typed.
    Bloquear(FPLIGerminativo, !otros);
    Bloquear(FPLIPureza, !otros);
    // Choosing again the product that was loaded brings back the article's stored measures and not
    // those of the table, in case the two differ.
    if (otros || producto == tagProducto_) {
        FPLIGerminativo.setText(tagGerminativo_);
        FPLIPureza.setText(tagPureza_);
        return;
    }
    const std::string medida = kProductos[producto - 1];
    // Splits the size at the "x": product 5 is "10x100", which gives diameter 10 and length 100.
    // "Otros", the entry without an "x", has already returned above.
    const std::size_t x = medida.find('x');
    FPLIGerminativo.setText(medida.substr(0, x));
    FPLIPureza.setText(medida.substr(x + 1));
}

void MFRMNovedadesarticulos::EtiquetaRelacion() {
    // Locks the coefficient but leaves its value alone; putting it back to 1 is left to
    // SCHKPesadas_Click. MostrarRegistro can therefore call this after loading without losing the
    // stored coefficient.
    if (!SCHKPesadas.value()) {
        MLBLRelacionpesada.setCaption("");
        Bloquear(FPDSRelacionpesada, true);
        return;
    }
    Bloquear(FPDSRelacionpesada, false);
    // Names what one kilogram figure is divided by: the package when managed by package, otherwise
    // the unit. A unit "LT" managed by content gives "kilogramos / lt".
    MLBLRelacionpesada.setCaption("kilogramos / " +
                                  minusculas(SOPTEnvase.value() ? FTXTTipoenvase.text() : FTXTUnidad.text()));
}

void MFRMNovedadesarticulos::SCHKPesadas_Click() {
    // Unticking discards a typed coefficient, so an article that is not weighed is saved with 1.
    if (!SCHKPesadas.value()) FPDSRelacionpesada.setText("1.0000");
    EtiquetaRelacion();
}

// The highest list in force on the session's date (0 when none).
std::int32_t MFRMNovedadesarticulos::ListaCostoVigente() {
    // The same date is passed for both limits, and both are inclusive: a list is in force on its
    // first and its last day. Where lists overlap the higher number wins.
    const db::Value hoy(s_.GLO_FechaResto);
    return conexion()
        .scalar(
            "SELECT COALESCE(MAX(LIS_NUMEROLISTA), 0) FROM LCOSTOCABEZA WHERE LIS_FECHAINICIAL <= ? AND "
            "LIS_FECHAFINAL >= ?",
            {hoy, hoy})
        .toInt32Or(0);
}

void MFRMNovedadesarticulos::SCHKListacosto_Click() {
    // Outside an add the number shown is the one MostrarRegistro found, and GrabarBaja acts on it,
    // so a click must not replace it.
    if (ModoFormulario != "A") return;
    const bool en = SCHKListacosto.value();
    // The number taken here is the list in which GrabarAlta adds the cost line. Unticking returns
    // it to 0, and either way the cost starts again from 0.
    FPLILIstaCosto.setText(en ? std::to_string(ListaCostoVigente()) : "0");
    FPDSCosto.setText("0");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MLBLListaCosto, &FPLILIstaCosto, &MLBLCosto,
                                                              &FPDSCosto, &MLBLMensajeListaCosto})
        c->setVisible(en);
}

// A rubro that does not exist opens the rubro lookup; whatever it gives is taken.
void MFRMNovedadesarticulos::FTXTRubro_Validate(bool& cancel) {
    // No check is made while LOC_CampoOK is false, nor on a rubro locked by a change.
    if (!LOC_CampoOK || FTXTRubro.readOnly()) return;
    // A check that cannot be made refuses.
    if (!forms::ConManejoError(host(), false, [&] {
            db::RecordSet rs;
            if (business::ValidarRubro(s_, os::Trim(FTXTRubro.text()), "L", rs)) return true;
            // GLO_Modo is shared by the session and a lookup may leave its own value there, so it
            // is kept and put back around the call.
            const std::string modo = s_.GLO_Modo;
            business::AbrirAyudaSeleccion(s_, "MFRMGrillaRubros");
            s_.GLO_Modo = modo;
            FTXTRubro.setText(s_.GLO_RubroElegido);
            return true;
        }))
        cancel = true;
}

void MFRMNovedadesarticulos::Obligatorio_Validate(const ui::Edit& campo, bool esDecimal, bool& cancel) {
    if (!LOC_CampoOK) return;
    // A number is tested by its value, so an empty box, "0" and "0.00" all fail; a text fails when
    // it holds nothing but blanks. ValidarFormulario repeats the test at the save, for fields the
    // user never entered.
    const bool falta = esDecimal ? decimal(campo) == 0 : os::Trim(campo.text()).empty();
    if (!falta) return;
    host().msgBox("Debe Ingresar un Valor Valido", ui::msg::Exclamation, "Atención");
    cancel = true;
}

// The package type and the unit: a code that is not there opens its lookup, whose choice is taken.
void MFRMNovedadesarticulos::CodigoConAyuda(ui::IntegerBox& codigo, ui::TextBox& descripcion,
                                            const char* consulta, const char* ayuda,
                                            const std::int16_t& elegido, bool& cancel) {
    if (!LOC_CampoOK) return;
    if (!forms::ConManejoError(host(), false, [&] {
            db::RecordSet rs = conexion().query(consulta, {db::Value(entero16(codigo))});
            if (!rs.eof()) {
                descripcion.setText(texto(rs[0]));
            } else {
                const std::string modo = s_.GLO_Modo;
                business::AbrirAyudaSeleccion(s_, ayuda);
                s_.GLO_Modo = modo;
                // elegido is a reference to the session field, so it is read here after the lookup
                // has filled it. Passed by value it would hold the code from before the lookup
                // opened.
                codigo.setText(std::to_string(elegido));
                descripcion.setText(s_.GLO_DescripcionElegida);
            }
            // The new package or unit may be the one named in the weighing label, so the label is
            // rebuilt after both branches.
            EtiquetaRelacion();
            return true;
        }))
        cancel = true;
}

// The VAT rate is one of tax 1's; a missing one opens that tax's rate lookup.
void MFRMNovedadesarticulos::FPLICodigoTasaIVA_Validate(bool& cancel) {
    if (!LOC_CampoOK) return;
    if (!forms::ConManejoError(host(), false, [&] {
            // Set before the rate is searched, because the lookup opened for a missing rate
            // depends on this session value to list the rates of tax 1.
            s_.GLO_CodigoImpuesto = 1;
            db::RecordSet rs = conexion().query(
                "SELECT ITO_PORCENTAJE FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 1 AND ITO_CODIGO = ?",
                {db::Value(entero16(FPLICodigoTasaIVA))});
            if (!rs.eof()) {
                // A rate stored without a percentage is accepted and shown as 0, as
                // MostrarRegistro does.
                FPDSValorIVA.setText(rs[0].isNull() ? "0" : rs[0].toText());
                return true;
            }
            const std::string modo = s_.GLO_Modo;
            business::AbrirAyudaSeleccion(s_, "MFRMGrillaImpuestos");
            s_.GLO_Modo = modo;
            // The lookup leaves both the code and its percentage in the session, so the rate is
            // not queried again.
            FPLICodigoTasaIVA.setText(std::to_string(s_.GLO_TasaElegida));
            FPDSValorIVA.setText(db::Value(s_.GLO_PorcentajeElegido).toText());
            return true;
        }))
        cancel = true;
}

// An empty account is none; one not in the chart opens the chart's lookup (nothing chosen: both
// boxes emptied and accepted); bank, cash, current-account, tax, automatic and rejection accounts
// are refused with their kind's message. A check that cannot be made refuses.
void MFRMNovedadesarticulos::ValidarCuentaImputacion(ui::MaskBox& campo, ui::TextBox& nombre, bool& cancel) {
    ValidarCampoCuenta(campo, nombre, cancel, true);
}

bool MFRMNovedadesarticulos::Rechazar(const std::string& mensaje, ui::Control& foco) {
    host().msgBox(mensaje, ui::msg::Exclamation, "Atención");
    // The focus moves just to a control that can take it, since the field at fault may lie in a
    // frame closed for this mode. The result is false in all cases, so a caller can return the
    // refusal directly.
    if (foco.isEffectivelyEnabled() && foco.isEffectivelyVisible()) foco.setFocus();
    return false;
}

bool MFRMNovedadesarticulos::ValidarFormulario() {
    // An article managed by content is counted in what its package holds, so a quantity of 0 is a
    // fault there and harmless when managed by package.
    const bool sinCantidad = entero(FPLICantidadenvase) == 0 && SOPTContenido.value();
    constexpr const char* kCantidad = "Si se administra por Contenido, DEBE ingresar la Cantidad del Envase.";
    if (ModoFormulario == "M") {
        // On a change the quantity is demanded just from an article found in SNSAARTICULOS; other
        // stored articles may keep 0. An add always needs it when managed by content.
        if (TieneGtin() && sinCantidad) return Rechazar(kCantidad, FPLICantidadenvase);
        // The correction has a single open field, already checked above, so a fault in a locked
        // field cannot stop it.
        if (SetEnvaseContenidoTrazabilidad) return true;
    } else if (ModoFormulario == "A" && sinCantidad) {
        return Rechazar(kCantidad, FPLICantidadenvase);
    }
    if (os::Trim(FTXTRubro.text()).empty()) return Rechazar(kValorValido, FTXTRubro);
    if (os::Trim(FTXTDescripcion.text()).empty()) return Rechazar(kValorValido, FTXTDescripcion);
    if (entero(FPLICodigoUnidad) == 0) return Rechazar(kValorValido, FPLICodigoUnidad);
    if (entero(FPLICodigoenvase) == 0) return Rechazar(kValorValido, FPLICodigoenvase);
    if (decimal(FPDSPrecioVenta) == 0) return Rechazar(kValorValido, FPDSPrecioVenta);
    if (decimal(FPDSPrecioCompra) == 0) return Rechazar(kValorValido, FPDSPrecioCompra);
    // A coefficient of 0 is refused whether or not the article is weighed. When it is not, the
    // coefficient box is locked, so the focus goes to the tick box that opens it.
    if (decimal(FPDSRelacionpesada) == 0)
        return Rechazar(kValorValido, SCHKPesadas.value() ? static_cast<ui::Control&>(FPDSRelacionpesada)
                                                          : static_cast<ui::Control&>(SCHKPesadas));
    const std::string cot = FTXTCodigoCot.text();
    // Empty means that no code is given; otherwise the length must be exactly 6, so "12345" is
    // refused.
    if (!cot.empty() && cot.size() != 6)
        return Rechazar(
            "El código para el Cot debe tener una extensión de 6 caracteres numéricos. Si no desea "
            "consignar este dato dejar el campo en blanco.",
            FTXTCodigoCot);
    // A listed size brings its own diameter and length, so just "Otros" can leave them at 0. If
    // either is missing the focus goes to the diameter.
    if (EsSiloBolsa() && Producto() == kOtros && (entero(FPLIGerminativo) == 0 || entero(FPLIPureza) == 0))
        return Rechazar("Diámetro o Largo sin valor ", FPLIGerminativo);
    return true;
}

bool MFRMNovedadesarticulos::ConfirmarGrabacion() {
    // Adds and changes go on without a question. For a deletion the second button, No, is the
    // default, so pressing Enter does not delete.
    if (ModoFormulario != "B") return true;
    return host().msgBox("Está seguro que desea borrar el Articulo ...?",
                         ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2,
                         "Atención") == ui::MsgResult::Yes;
}

// Arguments 1 to 14 of both writers.
std::vector<db::Value> MFRMNovedadesarticulos::ArgumentosComunes(std::int32_t numero) {
    // The values are positional, so their order must stay that of the procedures. The rubro goes
    // twice, as rubro and as subrubro, which are the same for articles kept by this form.
    const std::string rubro = FTXTRubro.text();
    // The two lists are sent differently: the currency by the item data of its row, the type of
    // goods by its index in kTiposBien. No selection sends 0 for either.
    const int moneda = MCBXMoneda.listIndex();
    const int bien = MCBXTipoBien.listIndex();
    return {db::Value(numero),
            db::Value(rubro),
            db::Value(rubro),
            db::Value(FTXTDescripcion.text()),
            db::Value(decimal(FPLIPuntopedido)),
            db::Value(decimal(FPLIExistenciacritica)),
            db::Value(CodificarCuentaCampo(FMSKImputacionCompra)),
            db::Value(CodificarCuentaCampo(FMSKImputacionVenta)),
            db::Value(static_cast<std::int16_t>(bien < 0 ? 0 : bien)),
            db::Value(decimal(FPDSPrecioCompra)),
            db::Value(decimal(FPDSPrecioVenta)),
            db::Value(static_cast<std::int16_t>(moneda < 0 ? 0 : MCBXMoneda.itemData(moneda))),
            db::Value(FTXTCodigobarra.text()),
            db::Value(entero16(FPLICodigoTasaIVA))};
}

// Argument 28 on: the grade (a silo bag's 9000 + product), then germinative power and purity in the
// order of the writer (the add's, or the change's the other way round), the weighbridge and its
// coefficient.
std::vector<db::Value> MFRMNovedadesarticulos::ArgumentosSemillas(bool altaOrden) {
    // The reverse of the split in MostrarRegistro: product 3 is stored as 9003, while a seed keeps
    // the grade typed. The product is read from the list because the grade box is hidden for a
    // bag.
    const db::Value grado(EsSiloBolsa() ? 9000 + Producto() : entero(FPLIGrado));
    const db::Value germinativo(entero(FPLIGerminativo)), pureza(entero(FPLIPureza));
    return {grado, altaOrden ? germinativo : pureza, altaOrden ? pureza : germinativo,
            db::Value(SCHKPesadas.value()), db::Value(decimal(FPDSRelacionpesada))};
}

// The number is the highest of the rubro + 1, read inside the save's transaction after its
// identification (whose counter serialises the adds) and under the rubro's numbering lock, which the
// billing concepts' adds to the rubro take too; the key refuses any number stored otherwise.
bool MFRMNovedadesarticulos::GrabarAlta() {
    // The number has to be read on the connection that will store it; without that connection the
    // add stops here instead of numbering outside the transaction.
    if (!s_.Graba_conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion");
    // The lock comes before the highest number is read; the other way round two adds could read
    // the same one. Its name includes the rubro, so adds to different rubros do not wait for each
    // other.
    db::lockNumbering(*s_.Graba_conexion, "ARTICULOS|" + FTXTRubro.text());
    const std::int32_t mayor =
        s_.Graba_conexion
            ->scalar("SELECT COALESCE(MAX(ART_ARTICULO), 0) FROM ARTICULOS WHERE ART_RUBRO = ?",
                     {db::Value(FTXTRubro.text())})
            .toInt32Or(0);
    // The last number allowed is 32767: a highest of 32766 still gives 32767, after which the
    // rubro is full and the add is refused with nothing written. An empty rubro starts at 1.
    if (mayor >= 32767) {
        host().msgBox("No quedan números de artículo para el rubro.", ui::msg::Exclamation, "Atención");
        return false;
    }
    const std::int32_t numero = mayor + 1;
    std::vector<db::Value> a = ArgumentosComunes(numero);
    // Arguments 15 to 27, in the order of GrabarModificacion. What a change takes from the row is
    // fixed here: no last supplier, no last purchase or sale, and no stock. Active is a literal
    // true because PrepararAlta leaves the hidden SCHKActivo unticked.
    a.insert(a.end(),
             {db::Value(std::int16_t{0}), db::Value(std::int32_t{0}), db::Value(SCHKListacosto.value()),
              db::Value(SCHKCuentayorden.value()), db::Value(entero16(FPLICodigoenvase)),
              db::Value(entero(FPLICantidadenvase)), db::Value(SOPTEnvase.value() ? "E" : "C"),
              db::Value(entero16(FPLICodigoUnidad)), db::Value(FTXTPrincipioactivo.text()), db::Value(""),
              db::Value(""), db::Value(0.0), db::Value(true)});
    for (db::Value& v : ArgumentosSemillas(true)) a.push_back(std::move(v));
    // The tail has one argument more than the change's, the "A" before the COT code, so the two
    // lists are not interchangeable.
    a.insert(a.end(),
             {db::Value("A"), db::Value(FTXTCodigoCot.text()), db::Value("A"), db::Value(s_.GLO_CodigoUEN)});
    if (!LlamarRDO("GrabarAltaArticulo", "ALTA_ARTICULOS", a)) return false;
    // The number is kept once the procedure has accepted it; the audit text and DespuesDeGrabar
    // read it from numero_.
    numero_ = numero;
    FPLIArticulo.setText(std::to_string(numero));
    // The cost line is optional: without the tick, or with a cost of 0, the add ends here as done.
    // When a line is due, its failure is returned as the failure of the add.
    if (!SCHKListacosto.value() || decimal(FPDSCosto) <= 0) return true;
    const std::string rubro = FTXTRubro.text();
    return LlamarRDO(
        "GrabarAltaRenglon", "ALTA_LCOSTORENGLON",
        {db::Value(entero(FPLILIstaCosto)), db::Value(rubro), db::Value(rubro), db::Value(numero),
         db::Value(decimal(FPDSCosto)), db::Value(0.0), db::Value(decimal(FPDSPrecioVenta)), db::Value(""),
         db::Value(""), db::Value("A"), db::Value(s_.GLO_CodigoUEN)});
}

bool MFRMNovedadesarticulos::GrabarModificacion() {
    std::vector<db::Value> a = ArgumentosComunes(numero_);
    // Last supplier, last purchase and sale, and stock have no field on the form. They are sent
    // back as read, since the procedure receives them as arguments and other values would replace
    // them.
    a.insert(a.end(), {registro_["ART_UENULTIMOPROV"], registro_["ART_NUMEROULTIMOPROV"],
                       db::Value(SCHKListacosto.value()), db::Value(SCHKCuentayorden.value()),
                       db::Value(entero16(FPLICodigoenvase)), db::Value(entero(FPLICantidadenvase)),
                       db::Value(SOPTEnvase.value() ? "E" : "C"), db::Value(entero16(FPLICodigoUnidad)),
                       db::Value(FTXTPrincipioactivo.text()), db::Value(texto(registro_["ART_ULTIMACOMPRA"])),
                       db::Value(texto(registro_["ART_ULTIMAVENTA"])), registro_["ART_EXISTENCIA"],
                       db::Value(SCHKActivo.value())});
    // False puts purity before germinative power, the order of this procedure; the add's order
    // would store each in the other's column.
    for (db::Value& v : ArgumentosSemillas(false)) a.push_back(std::move(v));
    a.insert(a.end(), {db::Value(FTXTCodigoCot.text()), db::Value("M"), db::Value(s_.GLO_CodigoUEN)});
    return LlamarRDO("GrabarModiArticulo", "MODI_ARTICULOS", a);
}

bool MFRMNovedadesarticulos::GrabarBaja() {
    const std::string rubro = FTXTRubro.text();
    if (!LlamarRDO("GrabarBajaArticulo", "BAJA_ARTICULOS",
                   {db::Value(rubro), db::Value(rubro), db::Value(numero_), db::Value(s_.GLO_CodigoUEN)}))
        return false;
    // The article goes first and its cost line second. The line is deleted just when
    // MostrarRegistro found one in the list in force, which is when the box holds a number above
    // 0.
    if (!SCHKListacosto.value() || entero(FPLILIstaCosto) <= 0) return true;
    return LlamarRDO("GrabarBajaRenglon", "BAJA_LCOSTORENGLON",
                     {db::Value(entero(FPLILIstaCosto)), db::Value(rubro), db::Value(rubro),
                      db::Value(numero_), db::Value(s_.GLO_CodigoUEN)});
}

std::string MFRMNovedadesarticulos::InformacionAuditoria() {
    // Rubro "05" and number 12 give "05-12", then three blanks and the description. On an add
    // numero_ has its value once GrabarAlta succeeds.
    return FTXTRubro.text() + "-" + std::to_string(numero_) + "   " + FTXTDescripcion.text();
}

void MFRMNovedadesarticulos::DespuesDeGrabar() {
    // Leaves the saved article as the session's chosen one, with the rubro also as subrubro, so
    // that LeerRegistro would find it by the same three values.
    s_.GLO_RubroElegido = FTXTRubro.text();
    s_.GLO_SubrubroElegido = FTXTRubro.text();
    s_.GLO_ArticuloElegido = numero_;
}

bool MFRMNovedadesarticulos::ConfirmarSalida() {
    if (ConfirmarDescarte()) return true;
    // When the user decides to stay, the focus returns to the rubro if it can take it; with its
    // frame closed the focus is left where it was.
    if (FTXTRubro.isEffectivelyEnabled() && FTXTRubro.isEffectivelyVisible()) FTXTRubro.setFocus();
    return false;
}

}  // namespace catalogs
