/*
 * Edits one row of ITEMSCOMPROBANTES, found through GLO_ItemElegido. PrepararItem brings the lists
 * and boxes to their starting values in each mode, and MostrarRegistro then lays the stored row
 * over them. The accumulator governs the VAT rate and the classification through
 * MCBXAcumulador_Click, so code that sets the three has to set the accumulator first. contable_,
 * decided in PrepararItem, says whether the item has a side and a ledger account, and the checks
 * and the save follow it. Add, change and delete go through the single call in
 * Nove_ItemsComprobantes, which turns list positions back into codes.
 */
#include "catalogs/MFRMNovedadesItemsComprobantes.h"

#include "business/LectoresComprobante.h"
#include "business/ValidadoresCodigo.h"
#include "business/journal/Comprobantes.h"
#include "catalogs/ItemsComprobantes.h"
#include "catalogs/TiposGrano.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/ClasificacionCuentas.h"
#include "treasury/library/Parametros.h"

#include <initializer_list>

namespace catalogs {

namespace {

constexpr const char* kAtencion = "Atención";
// Positions in the accumulator list, not stored codes. They hold as long as textosAcumulador and
// AcumuladoresItem both begin with these two.
constexpr int kNoGravado = 0, kGravado = 1;
// A load code handled apart: its description is fixed here and CARGAS is not consulted for it.
constexpr std::int16_t kPagoACuenta = 99;

// The edit form's texts of the accumulators (index as AcumuladoresItem).
std::vector<std::string> textosAcumulador(const std::string& compraVenta, const std::string& origen) {
    // The withholding texts need both a purchase and one of these two origins, while the cereal
    // VAT text depends on the purchase alone. With "C" and origin "V" the list says "I.V.A. Compra
    // Cereal" but plain "Ret.Iva.".
    const bool compra = compraVenta == "C" && (origen == "C" || origen == "H*");
    // The order is binding: the position chosen in the combo is the index used to take the code
    // from AcumuladoresItem when saving. A text inserted here alone would shift the codes after
    // it.
    return {"No Gravado",
            "Gravado",
            "I.V.A.",
            compraVenta == "C" ? "I.V.A. Compra Cereal" : "I.V.A. Venta Cereal",
            "Acrec. I.V.A.",
            "Perc.I.V.A.Sufrida",
            "Perc.I.V.A.Efectuada",
            "Perc.II.BB.Bs.As.Sufrida",
            "Perc.II.BB.Bs.As.Efectuada",
            "Perc.II.BB.CABA Sufrida",
            "Perc.II.BB.CABA Efectuada",
            compra ? "Ret.Iva.RG 2300 / 7" : "Ret.Iva.",
            compra ? "Ret. II. BB. Agrop." : "Ret. II. BB. 4396",
            compra ? "Ret. Ganancias RG 2118" : "Ret. Ganancias"};
}

template <typename T>
int indiceDe(const std::vector<T>& filas, const std::string& codigo) {
    // Gives the position of the first row with this code, or -1, which callers must test before
    // using it as a list index. The comparison is exact, so the callers trim the column first.
    for (std::size_t i = 0; i < filas.size(); ++i)
        if (codigo == filas[i].codigo) return static_cast<int>(i);
    return -1;
}

}  // namespace

MFRMNovedadesItemsComprobantes::MFRMNovedadesItemsComprobantes(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesItemsComprobantes", ProtocoloGrabacion::Unica) {
    // Stands for an add; PrepararModificacion and PrepararBaja replace it whole.
    setCaption("Alta de Items de Comprobantes");
    SFRMCuenta.setCaption("Item");
    MLBLCodigo.setCaption("Código");
    MLBLDescripcion.setCaption("Descripción");
    MLBLPorcentaje.setCaption("Porcentaje");
    MLBLUEN.setCaption("Uen");
    SCHKCereal.setCaption("Cereal");
    SFRMContable.setCaption("Contable");
    MLBLImputacion.setCaption("Imputación");
    MLBLClaseMovimiento.setCaption("Clase de Movimiento");
    MLBLAfectacion.setCaption("Afectación");
    SFRMComprobante.setCaption("Concepto");
    MLBLCodigoTasaIVA.setCaption("Tasa de I.V.A.");
    MLBLClasificacion.setCaption("Clasificación Concepto");
    MLBLAcumulador.setCaption("Acumulador");
    SCMDSalir.setCaption("&Cancelar");
    FTXTDescripcion.setMaxLength(60);
    FPDSPorcentaje.setRange("-100", "100");
    // 32767 is the largest value of the 16-bit argument this code is saved in. A larger one would
    // change in the cast: 40000 would become -25536.
    FPLICodigoCarga.setRange("0", "32767");
    FPLICodigoTasaIVA.setRange("0", "32767");
    for (ui::ComboBox* c :
         {&MCBXUEN, &MCBXClaseMovimiento, &MCBXAfectacion, &MCBXClasificacion, &MCBXAcumulador})
        c->setStyle(ui::ComboBox::Style::DropDownList);
    // The code comes from the database and the other three show what a check looked up, so the
    // user types in none of them.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FPLICodigo, &FTXTDescripcionCarga, &FTXTImputacion,
                                                        &FPDSValorIVA}) {
        Bloquear(*e, true);
        e->setTabStop(false);
    }
    // The accumulator comes before the rate and the classification because choosing it may rewrite
    // or lock both.
    int tab = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FTXTDescripcion, &FPDSPorcentaje, &MCBXUEN, &SCHKCereal, &FPLICodigoCarga, &FMSKImputacion,
             &MCBXClaseMovimiento, &MCBXAfectacion, &MCBXAcumulador, &FPLICodigoTasaIVA, &MCBXClasificacion})
        c->setTabIndex(tab++);
    // Row numbers start again at 1 inside each frame, which is why the same numbers return below.
    const auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    SFRMCuenta.setLayoutRow(1);
    fila(1, {&MLBLCodigo, &FPLICodigo});
    fila(2, {&MLBLDescripcion, &FTXTDescripcion});
    fila(3, {&MLBLPorcentaje, &FPDSPorcentaje});
    fila(4, {&MLBLUEN, &MCBXUEN});
    fila(5, {&SCHKCereal, &FPLICodigoCarga, &FTXTDescripcionCarga});
    SFRMContable.setLayoutRow(2);
    fila(1, {&MLBLImputacion, &FMSKImputacion, &FTXTImputacion});
    fila(2, {&MLBLClaseMovimiento, &MCBXClaseMovimiento});
    fila(3, {&MLBLAfectacion, &MCBXAfectacion});
    SFRMComprobante.setLayoutRow(3);
    fila(1, {&MLBLAcumulador, &MCBXAcumulador});
    fila(2, {&MLBLCodigoTasaIVA, &FPLICodigoTasaIVA, &FPDSValorIVA});
    fila(3, {&MLBLClasificacion, &MCBXClasificacion});
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    MCBXAcumulador.onClick = [this] { MCBXAcumulador_Click(); };
    SCHKCereal.onClick = [this] { SCHKCereal_Click(); };
    // A locked rate is the accumulator's: nothing to check.
    FPLICodigoTasaIVA.onValidate = [this](bool&) {
        if (!FPLICodigoTasaIVA.readOnly()) FPLICodigoTasaIVA_Validate();
    };
    FPLICodigoCarga.onValidate = [this](bool& cancelar) { FPLICodigoCarga_Validate(cancelar); };
    FMSKImputacion.onValidate = [this](bool& cancelar) { FMSKImputacion_Validate(cancelar); };
    FMSKImputacion.setMask(MascaraCuentas());
}

// The two class limits have to be set before the form is prepared: they bound the list in
// LlenarClases and also decide in PrepararItem whether this is a withholding item. An unknown name
// gives false.
bool MFRMNovedadesItemsComprobantes::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "VienedelMenu")
        VienedelMenu = valor.toText();
    else if (nombre == "LOC_ClaseMovimientoInicial")
        LOC_ClaseMovimientoInicial = valor.toInt32Or(0);
    else if (nombre == "LOC_ClaseMovimientoFinal")
        LOC_ClaseMovimientoFinal = valor.toInt32Or(0);
    else if (nombre == "LOC_CLASIFICACIONNETO")
        LOC_CLASIFICACIONNETO = valor.toText();
    else
        return false;
    return true;
}

std::int32_t MFRMNovedadesItemsComprobantes::Entero(const ui::Edit& e) {
    const std::string v = e.value();
    // An empty box counts as 0; std::stoi would throw on empty text.
    return v.empty() ? 0 : std::stoi(v);
}

business::FormatoCuenta MFRMNovedadesItemsComprobantes::Formato() {
    // The accounting parameters are loaded on first use and then stay in the session for later
    // calls.
    if (!s_.GLO_ParametrosIE) treasury::IECargarParametros(s_);
    return business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
}

// The set-up of every mode, before the mode's own step.
void MFRMNovedadesItemsComprobantes::PrepararItem() {
    // Decided before anything else, because the steps below, the checks and the save depend on it.
    contable_ = business::RequiereDocContable(s_, s_.GLO_UenProceso);
    MCBXAfectacion.clear();
    if (contable_) {
        // Position 0 is the debit and 1 the credit; MostrarRegistro and Nove_ItemsComprobantes
        // translate them to and from "D" and "H" by position.
        MCBXAfectacion.addItem("Debe");
        MCBXAfectacion.addItem("Haber");
        MCBXAfectacion.setListIndex(0);
    } else {
        // Without accounting an item has no side and no ledger account.
        Bloquear(MCBXAfectacion, true);
        Bloquear(FMSKImputacion, true);
    }
    // Code 0 marks an item not saved yet. DespuesDeGrabar takes the code given by the database
    // when it finds 0 here.
    FPLICodigo.setText("0");
    FTXTDescripcion.setText("");
    FPLICodigoCarga.setText("0");
    // Opens when the cereal box is ticked, see SCHKCereal_Click.
    FPLICodigoCarga.setEnabled(false);
    FPDSPorcentaje.setText("0");
    FMSKImputacion.setText("");
    FTXTImputacion.setText("");
    LlenarUens();
    MCBXAcumulador.clear();
    const std::vector<std::string> textos = textosAcumulador(s_.GLO_CompraVenta, VienedelMenu);
    // In the LPG case the list ends after "No Gravado" and "Gravado". MostrarRegistro must
    // therefore compare a stored position with the list's length.
    for (std::size_t i = 0; i < (EsLPG() ? 2 : textos.size()); ++i)
        MCBXAcumulador.addItem(textos[i], static_cast<long>(i));
    MCBXClasificacion.clear();
    for (const Clasificacion& c : ClasificacionesItem()) MCBXClasificacion.addItem(c.texto);
    MCBXAcumulador.setListIndex(kNoGravado);
    LlenarClases();
    if (EsRangoRetenciones(LOC_ClaseMovimientoInicial, LOC_ClaseMovimientoFinal)) {
        // The user cannot reach the hidden boxes, yet their values are still saved, so they are
        // given here. Not taxed with the first classification passes ValidarFormulario, and 100
        // keeps the percentage from being refused as zero.
        SFRMComprobante.setVisible(false);
        FPLICodigoTasaIVA.setText("0");
        FPDSPorcentaje.setText("100");
        MCBXAcumulador.setListIndex(kNoGravado);
        MCBXClasificacion.setListIndex(0);
    } else if (!EsLPG()) {
        FPLICodigoTasaIVA.setText("0");
        MCBXClasificacion.setListIndex(0);
    } else {
        SFRMComprobante.setEnabled(false);
        // The frame is disabled, so an add has to bring acceptable values by itself. The other
        // modes take theirs from the stored row.
        if (ModoFormulario == "A") {
            // The order matters. MCBXAcumulador_Click writes rate 1 for a taxed item, so rate 2
            // has to be written after it, and the check then fills in the percentage shown. The
            // classification moves off position 0 because ValidarFormulario refuses a taxed item
            // there.
            MCBXAcumulador.setListIndex(kGravado);
            FPLICodigoTasaIVA.setText("2");
            FPLICodigoTasaIVA_Validate();
            FPDSPorcentaje.setText("100");
            MCBXClasificacion.setListIndex(1);
        }
    }
}

void MFRMNovedadesItemsComprobantes::LlenarUens() {
    MCBXUEN.clear();
    // Value 0 stands for every UEN and is what the save sends when this line is chosen. Being
    // first, it is also the choice MostrarRegistro falls back on.
    MCBXUEN.addItem("Todas", 0);
    db::RecordSet rs = conexion().query("SELECT UEN_CODIGO, UEN_NOMBRE FROM UEN ORDER BY UEN_CODIGO");
    for (; !rs.eof(); rs.moveNext())
        MCBXUEN.addItem(rs["UEN_NOMBRE"].toText(), rs["UEN_CODIGO"].toInt32Or(0));
    MCBXUEN.setListIndex(0);
}

void MFRMNovedadesItemsComprobantes::LlenarClases() {
    MCBXClaseMovimiento.clear();
    db::RecordSet rs = conexion().query(
        "SELECT CMO_CODIGO, CMO_DENOMINACION FROM IECLASESMOVIMIENTOS WHERE CMO_CODIGO BETWEEN ? AND ? ORDER "
        "BY "
        "CMO_CODIGO",
        {db::Value(LOC_ClaseMovimientoInicial), db::Value(LOC_ClaseMovimientoFinal)});
    for (; !rs.eof(); rs.moveNext())
        MCBXClaseMovimiento.addItem(rs["CMO_DENOMINACION"].toText(), rs["CMO_CODIGO"].toInt32Or(0));
    // The limits are inclusive, and a range without classes leaves nothing chosen; the save then
    // sends class 0.
    MCBXClaseMovimiento.setListIndex(MCBXClaseMovimiento.listCount() > 0 ? 0 : -1);
}

void MFRMNovedadesItemsComprobantes::MCBXAcumulador_Click() {
    const int i = MCBXAcumulador.listIndex();
    // Nothing chosen, as after the list is cleared: rate and classification stay as they are.
    if (i < 0) return;
    // A null text keeps the rate code that is in the box and just locks or opens it. Locking also
    // sets the percentage shown to 0, since FPLICodigoTasaIVA_Validate is not run for a locked
    // rate.
    const auto tasa = [this](bool editable, const char* valor) {
        if (valor) FPLICodigoTasaIVA.setText(valor);
        Bloquear(FPLICodigoTasaIVA, !editable);
        if (!editable) FPDSValorIVA.setText("0");
    };
    // Disabling goes back to position 0, which ValidarFormulario accepts for accumulators other
    // than "Gravado".
    const auto clasificacion = [this](bool habilitada) {
        MCBXClasificacion.setEnabled(habilitada);
        if (!habilitada) MCBXClasificacion.setListIndex(0);
    };
    if (i == kNoGravado) {
        tasa(false, "0");
        clasificacion(true);
        MCBXClasificacion.setListIndex(0);
    } else if (i == kGravado) {
        // Starts at rate 1 and leaves the classification as chosen, so coming from "No Gravado" it
        // is still at position 0 and the user has to pick one before saving.
        tasa(true, "1");
        clasificacion(true);
    } else if (i <= 3) {
        // The VAT items take their rate only where the installation says so (option 19).
        if (permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 19) == "1")
            tasa(true, "1");
        else
            tasa(false, nullptr);
        // Reached for positions 2 and 3, the two VAT lines, since 0 and 1 were taken above. The
        // classification is closed with or without the option.
        clasificacion(false);
    } else {
        tasa(false, "0");
        clasificacion(false);
    }
}

void MFRMNovedadesItemsComprobantes::SCHKCereal_Click() {
    FPLICodigoCarga.setEnabled(SCHKCereal.value());
    // Unticking falls through to empty the code, so an item no longer marked as cereal does not
    // save the one typed before.
    if (SCHKCereal.value()) return;
    FPLICodigoCarga.setText("0");
    FTXTDescripcionCarga.setText("");
}

// Never refused: a rate that is not there, or rate 0 of a taxed item, is chosen in the lookup.
void MFRMNovedadesItemsComprobantes::FPLICodigoTasaIVA_Validate() {
    forms::ConManejoError(host(), false, [&] {
        // Tells the lookup which tax to list; it has to be the same tax 1 that the query below
        // filters by.
        s_.GLO_CodigoImpuesto = 1;
        const std::int32_t tasa = Entero(FPLICodigoTasaIVA);
        db::RecordSet rs = conexion().query(
            "SELECT ITO_PORCENTAJE FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 1 AND ITO_CODIGO = ?",
            {db::Value(static_cast<std::int16_t>(tasa))});
        // Rate 0 may well have a row in IMPUESTOS, but it does not suit a taxed item. With
        // "Gravado" and rate 0 the lookup opens; with another accumulator the same 0 is taken and
        // its percentage shown.
        if (!rs.eof() && !(tasa == 0 && MCBXAcumulador.listIndex() == kGravado)) {
            FPDSValorIVA.setValue(rs["ITO_PORCENTAJE"].toText());
            return true;
        }
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaImpuestos");
        FPLICodigoTasaIVA.setText(std::to_string(s_.GLO_TasaElegida));
        FPDSValorIVA.setValue(std::to_string(s_.GLO_PorcentajeElegido));
        return true;
    });
}

void MFRMNovedadesItemsComprobantes::FPLICodigoCarga_Validate(bool& cancelar) {
    const bool ok = forms::ConManejoError(host(), false, [&] {
        const auto carga = static_cast<std::int16_t>(Entero(FPLICodigoCarga));
        // Answered before the query, so this code needs no row in CARGAS.
        if (carga == kPagoACuenta) {
            FTXTDescripcionCarga.setText("Pago a Cuenta");
            return true;
        }
        const auto leer = [this](std::int16_t c) {
            return conexion().query("SELECT CAR_DESCRIPCION FROM CARGAS WHERE CAR_CODIGO = ?",
                                    {db::Value(c)});
        };
        db::RecordSet rs = leer(carga);
        if (rs.eof()) {
            business::AbrirAyudaSeleccion(s_, "MFRMGrillaCargas");
            // Load 0 means that nothing was chosen, and the field is refused.
            if (s_.GLO_CargaElegida == 0) return false;
            FPLICodigoCarga.setText(std::to_string(s_.GLO_CargaElegida));
            // The chosen load is read like a typed one, which gives its description and refuses a
            // code without a row.
            rs = leer(s_.GLO_CargaElegida);
            if (rs.eof()) return false;
        }
        FTXTDescripcionCarga.setText(rs["CAR_DESCRIPCION"].toText());
        return true;
    });
    if (!ok) cancelar = true;
}

// The account as it is stored, made from what is typed without the mask's separators. A blank box
// gives an empty account, without calling the encoder.
std::string MFRMNovedadesItemsComprobantes::CuentaInterna() {
    std::string tipeada = os::Trim(FMSKImputacion.unFmtText());
    if (tipeada.empty()) return {};
    std::string interna;
    business::CodificarCuentaContable(Formato(), tipeada, interna);
    return interna;
}

void MFRMNovedadesItemsComprobantes::FMSKImputacion_Validate(bool& cancelar) {
    // Without accounting PrepararItem has locked the box, and there is no account to check.
    if (!contable_) return;
    const bool ok = forms::ConManejoError(host(), false, [&] {
        std::string tipeada = os::Trim(FMSKImputacion.unFmtText());
        // A blank account may be left for the moment, with its name cleared. ValidarFormulario is
        // where an item with accounting is refused without one.
        if (tipeada.empty()) {
            FTXTImputacion.setText("");
            return true;
        }
        db::RecordSet rs;
        const business::FormatoCuenta formato = Formato();
        // Tax accounts are accepted here: the items are the taxes' own lines.
        if (!business::ValidarCuentaContable(
                s_, formato, treasury::ClasificadorCuentaContable(s_, 0, "", "", "SSSNSS"), tipeada, "V", rs))
            return false;
        // The box is rewritten from the code found in the plan, so what the user sees, and what
        // CuentaInterna later encodes, is the account that was accepted.
        FMSKImputacion.setText(
            business::FormatearCuentaContable(formato, rs["CTA_CODIGOCUENTA"].toText(), false));
        FTXTImputacion.setText(rs["CTA_DENOMINACION"].toText());
        return true;
    });
    if (!ok) cancelar = true;
}

void MFRMNovedadesItemsComprobantes::PrepararAlta() {
    PrepararItem();
    // The database gives the code.
    Bloquear(FPLICodigo, true);
}

bool MFRMNovedadesItemsComprobantes::LeerRegistro() {
    // The row stays in registro_, where MostrarRegistro reads it right after.
    registro_ = conexion().query("SELECT * FROM ITEMSCOMPROBANTES WHERE ITC_CODIGO = ?",
                                 {db::Value(s_.GLO_ItemElegido)});
    return !registro_.eof();
}

// An item that is no longer there opens with the set-up values.
bool MFRMNovedadesItemsComprobantes::MostrarRegistro() {
    // Has to come before the row is shown: it clears the boxes, fills the lists that the stored
    // codes are searched in and sets contable_.
    PrepararItem();
    if (!LeerRegistro()) return true;
    const db::RecordSet& r = registro_;
    FPLICodigo.setText(r["ITC_CODIGO"].toText());
    FTXTDescripcion.setText(r["ITC_DESCRIPCION"].toText());
    FPDSPorcentaje.setValue(r["ITC_PORCENTAJE"].toText());
    const std::string cuenta = os::Trim(r["ITC_IMPUTACION"].toText());
    if (!cuenta.empty()) {
        // Stored accounts are in internal form and are formatted for the box; the name is read
        // apart and left blank if the plan lacks the account.
        FMSKImputacion.setText(business::FormatearCuentaContable(Formato(), cuenta, false));
        db::RecordSet c = conexion().query(
            "SELECT CTA_DENOMINACION FROM IECTBPLANCUENTAS WHERE CTA_CODIGOCUENTA = ?", {db::Value(cuenta)});
        FTXTImputacion.setText(c.eof() ? std::string() : c["CTA_DENOMINACION"].toText());
    }
    const int uen = MCBXUEN.findItemData(r["ITC_UEN"].toInt32Or(0));
    // A UEN that is not in the list is shown as "Todas".
    MCBXUEN.setListIndex(uen >= 0 ? uen : 0);
    if (contable_) {
        const std::string lado = r["ITC_AFECTACION"].toText();
        // A side other than "D" or "H" leaves nothing chosen, which the save sends as null.
        MCBXAfectacion.setListIndex(lado == "D" ? 0 : lado == "H" ? 1 : -1);
    }
    const int acumulador = indiceDe(AcumuladoresItem(), os::Trim(r["ITC_ACUMULADOR"].toText()));
    // The second test is for the short LPG list: a stored accumulator at position 5 has no line
    // among two, and the one from the set-up stays.
    if (acumulador >= 0 && acumulador < MCBXAcumulador.listCount()) MCBXAcumulador.setListIndex(acumulador);
    const std::int16_t tasa = static_cast<std::int16_t>(r["ITC_CODIGOIVA"].toInt32Or(0));
    // Written after the accumulator, whose click puts in a rate of its own and would cover the
    // stored one.
    FPLICodigoTasaIVA.setText(std::to_string(tasa));
    db::RecordSet iva = conexion().query(
        "SELECT ITO_PORCENTAJE FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 1 AND ITO_CODIGO = ?",
        {db::Value(tasa)});
    FPDSValorIVA.setValue(iva.eof() ? std::string() : iva["ITO_PORCENTAJE"].toText());
    const int clasificacion = indiceDe(ClasificacionesItem(), os::Trim(r["ITC_CLASIFICACIONNETO"].toText()));
    // Also after the accumulator, which may send the classification back to position 0. An unknown
    // code leaves the present choice.
    if (clasificacion >= 0) MCBXClasificacion.setListIndex(clasificacion);
    ElegirItem(MCBXClaseMovimiento, r["ITC_CLASEMOVIMIENTO"].toInt32Or(0));
    const std::int16_t carga = static_cast<std::int16_t>(r["ITC_CODIGOCARGA"].toInt32Or(0));
    FPLICodigoCarga.setText(std::to_string(carga));
    // The tick is worked out from the code: 0 is no load and 99 is the payment on account, so
    // neither counts as cereal. Code 23 would tick the box and open the code.
    SCHKCereal.setValue(carga != 0 && carga != kPagoACuenta);
    FPLICodigoCarga.setEnabled(carga != 0 && carga != kPagoACuenta);
    if (carga == kPagoACuenta) {
        FTXTDescripcionCarga.setText("Pago a Cuenta");
    } else if (carga != 0) {
        db::RecordSet c =
            conexion().query("SELECT CAR_DESCRIPCION FROM CARGAS WHERE CAR_CODIGO = ?", {db::Value(carga)});
        FTXTDescripcionCarga.setText(c.eof() ? std::string() : c["CAR_DESCRIPCION"].toText());
    }
    return true;
}

void MFRMNovedadesItemsComprobantes::PrepararModificacion() {
    NovedadesCatalogo::PrepararModificacion();
    // Set after the base class has done its part, so that this caption is the one that stays.
    setCaption("Modificación de Items de Comprobantes");
}

void MFRMNovedadesItemsComprobantes::PrepararBaja() {
    NovedadesCatalogo::PrepararBaja();
    setCaption("Baja de Items de Comprobantes");
    // An item that voucher lines use stays: there is nothing to delete it with.
    const std::int32_t usos =
        conexion()
            .scalar("SELECT COUNT(*) FROM PARCIALRENGLON WHERE PVR_ITEM = ?", {db::Value(s_.GLO_ItemElegido)})
            .toInt32Or(0) +
        conexion()
            .scalar("SELECT COUNT(*) FROM FINALRENGLON WHERE FVR_ITEM = ?", {db::Value(s_.GLO_ItemElegido)})
            .toInt32Or(0) +
        conexion()
            .scalar("SELECT COUNT(*) FROM RETENCIONESRENGLON WHERE RER_ITEM = ?",
                    {db::Value(s_.GLO_ItemElegido)})
            .toInt32Or(0);
    // The three counts are added, so a single line in one table is enough: 0 + 2 + 0 hides the
    // button.
    if (usos > 0) SCMDGrabar.setVisible(false);
}

// Gives false in every case, so a check can show its message, place the focus and refuse in one
// return.
bool MFRMNovedadesItemsComprobantes::Avisar(const char* mensaje, ui::Control& campo) {
    host().msgBox(mensaje, ui::msg::Exclamation, kAtencion);
    campo.setFocus();
    return false;
}

bool MFRMNovedadesItemsComprobantes::ValidarFormulario() {
    if (os::Trim(FTXTDescripcion.text()).empty())
        return Avisar("La descripcion no puede estar vacía", FTXTDescripcion);
    // Position 0 serves as "no classification" for a taxed item; for other accumulators it is
    // accepted.
    if (MCBXAcumulador.listIndex() == kGravado && MCBXClasificacion.listIndex() == 0)
        return Avisar("Se debe informar la Clasificación del Item.", MCBXClasificacion);
    const std::string porcentaje = FPDSPorcentaje.value();
    // Empty is tested first because std::stod throws on empty text.
    if (porcentaje.empty() || std::stod(porcentaje) == 0.0)
        return Avisar("El porcentaje debe ser mayor que cero.", FPDSPorcentaje);
    if (SCHKCereal.value() && Entero(FPLICodigoCarga) == 0)
        return Avisar("Ha marcado que es cereal pero no ha indicado el código de cereal.", FPLICodigoCarga);
    // The account check lets a blank box pass, so this is where it is required.
    if (contable_ && os::Trim(FMSKImputacion.unFmtText()).empty())
        return Avisar("Debe indicar una cuenta contable.", FMSKImputacion);
    return true;
}

bool MFRMNovedadesItemsComprobantes::Nove_ItemsComprobantes() {
    // Turns a list position into its code, or into null when nothing is chosen, so the code tables
    // are not indexed with -1.
    const auto lista = [](const ui::ComboBox& c, const auto& codigo) {
        return c.listIndex() < 0 ? db::Value() : db::Value(codigo(c.listIndex()));
    };
    const std::string porcentaje = FPDSPorcentaje.value();
    // A mode other than "A" and "B" is saved as a change.
    const char* modo = ModoFormulario == "A" ? "A" : ModoFormulario == "B" ? "B" : "M";
    // The arguments go by position, so their order has to stay that of the procedure. A new item
    // travels with code 0. Class and UEN are raised to at least 0 in case their list has nothing
    // chosen. The purchase or sale mark comes from the session, not from a box of the form.
    return LlamarRDO(
        modo[0] == 'A'   ? "GrabarAlta"
        : modo[0] == 'B' ? "GrabarBaja"
                         : "GrabarModificacion",
        "Nove_ItemsComprobantes",
        {db::Value(static_cast<std::int16_t>(Entero(FPLICodigo))),
         db::Value(FTXTDescripcion.text()),
         db::Value(porcentaje.empty() ? 0.0 : std::stod(porcentaje)),
         db::Value(contable_ ? CuentaInterna() : ""),
         contable_ ? lista(MCBXAfectacion, [](int i) { return std::string(i == 0 ? "D" : "H"); })
                   : db::Value(""),
         db::Value("*"),
         lista(MCBXAcumulador, [](int i) { return std::string(AcumuladoresItem()[i].codigo); }),
         lista(MCBXClasificacion, [](int i) { return std::string(ClasificacionesItem()[i].codigo); }),
         db::Value(s_.GLO_CompraVenta),
         db::Value(static_cast<std::int16_t>(Entero(FPLICodigoTasaIVA))),
         db::Value(static_cast<std::int32_t>(std::max(0L, ValorElegido(MCBXClaseMovimiento)))),
         db::Value(static_cast<std::int16_t>(std::max(0L, ValorElegido(MCBXUEN)))),
         db::Value(static_cast<std::int16_t>(Entero(FPLICodigoCarga))),
         db::Value(modo),
         db::Value(std::int16_t{0}),
         db::Value(s_.GLO_CodigoUEN),
         db::Value(s_.GLO_Usuario),
         db::Value("ITEMS_COMPROBANTES"),
         db::Value(s_.GLO_Subsistema),
         db::Value(std::int16_t{1})});
}

void MFRMNovedadesItemsComprobantes::DespuesDeGrabar() {
    // Code 0 means that this was an add. If the database gave 57, the box goes from 0 to 57 and
    // the caller finds 57 in GLO_ItemElegido; a change of item 12 keeps 12.
    if (Entero(FPLICodigo) == 0) FPLICodigo.setText(std::to_string(s_.IdentificacionGrabada.toInt32Or(0)));
    s_.GLO_ItemElegido = static_cast<std::int16_t>(Entero(FPLICodigo));
}

bool MFRMNovedadesItemsComprobantes::ConfirmarSalida() {
    return ConfirmarDescarte();
}

void MFRMNovedadesItemsComprobantes::AntesDeSalir() {
    // Tells the caller which item the form ended with. After an add given up before saving the box
    // still holds 0, so the caller receives 0 and not the item chosen earlier.
    s_.GLO_ItemElegido = static_cast<std::int16_t>(Entero(FPLICodigo));
}

}  // namespace catalogs
