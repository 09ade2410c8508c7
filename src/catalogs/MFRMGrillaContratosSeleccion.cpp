/*
 * Builds a lookup that lists contracts of one side and hands the chosen one back through the
 * session. The caller's properties arrive through AsignarPropiedad; TomarModo then fills in the
 * side if none came, and Presets locks or opens the account boxes. Consulta turns the same state
 * into the query. The account lives only in its two text boxes, so a preset, a typed value and a
 * lookup choice all reach the query the same way. Devolver writes the result to the GLO_ fields.
 */
#include "catalogs/MFRMGrillaContratosSeleccion.h"

#include "business/ValidadoresCodigo.h"
#include "platform/os/Text.h"

namespace catalogs {

namespace {

// Blank, non-numeric or out-of-range text gives 0, which the callers take as "no account".
// std::stoi stops at the first character that is not a digit, so "12a" gives 12.
std::int32_t enteroDe(const std::string& texto) {
    const std::string t = os::Trim(texto);
    try {
        return t.empty() ? 0 : std::stoi(t);
    } catch (const std::exception&) {
        return 0;
    }
}

// The broker's or the buyer's group: that party holds the contract's current account and is the
// filter account, with its own contract number when one is given.
std::string grupo(const std::string& parte, bool conContrato) {
    // The text of parte becomes part of the column names, so pass only fixed words such as
    // CORREDOR, never input. The group holds two markers, or three with conContrato, and the
    // caller must bind them in this order: UEN, code, contract number.
    std::string g = "(CTO_UEN" + parte + " = CTO_UENCUENTACORRIENTE AND CTO_CODIGO" + parte +
                    " = CTO_CODIGOCUENTACORRIENTE AND CTO_UENCUENTACORRIENTE = ? AND "
                    "CTO_CODIGOCUENTACORRIENTE = ?";
    if (conContrato) g += " AND CTO_CONTRATO" + parte + " = ?";
    return g + ")";
}

}  // namespace

// CEREAL and TIPOCONTRATO are aliases made in the SELECT of Consulta, not table columns, so a
// rename has to be made in both places.
MFRMGrillaContratosSeleccion::MFRMGrillaContratosSeleccion(data::Session& s)
    : Ayuda(s, "MFRMGrillaContratosSeleccion", "FSPRContratos",
            {.caption = "Contratos Internos",
             .area = "SAR_SPRCONTRATOS",
             .filasPagina = 13,
             .columnas = {{"Fecha Apertura", "CTO_FECHAAPERTURA", 1500, "TXT", "", "AAAAMMDD"},
                          {"UEN Cont.", "CTO_UENCONTRATO", 1100, "INT", ""},
                          {"Número Contrato", "CTO_NUMEROCONTRATO", 1800, "INT", ""},
                          {"Cereal", "CEREAL", 2000, "TXT", ""},
                          {"Tipo Contrato", "TIPOCONTRATO", 2400, "TXT", ""},
                          {"Kilos Contrato", "CTO_KILOSCONTRATO", 1700, "TXT", ""}}}) {
    SCMDCerrar.setCaption("&Cancelar");
    MLBLCorredor.setCaption("Cuenta:");
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&MLBLCorredor, &FPLIUENCorredor, &FPLICodigoCorredor,
                                             &SCMDAyudaCorredor, &FTXTRazonSocialCorredor})
        c->setLayoutRow(0);
    SCMDAyudaCorredor.setCaption("...");
    FTXTRazonSocialCorredor.setEnabled(false);
    FTXTRazonSocialCorredor.setTabStop(false);
    FTXTRazonSocialCorredor.setWidthChars(40);
    FPLIUENCorredor.setTabIndex(kTabCampos);
    FPLICodigoCorredor.setTabIndex(kTabCampos + 1);
    SCMDAyudaCorredor.setTabIndex(kTabCampos + 2);
    FPLICodigoCorredor.onLostFocus = [this] { FPLICodigoCorredor_LostFocus(); };
    SCMDAyudaCorredor.onClick = [this] { SCMDAyudaCorredor_Click(); };
}

bool MFRMGrillaContratosSeleccion::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    const std::string texto = valor.toText();
    if (nombre == "ContratoCorredor") {
        ContratoCorredor = texto;
    } else if (nombre == "SeleccionKilosContable") {
        SeleccionKilosContable = texto;
    } else if (nombre == "CodigoCarga") {
        CodigoCarga = valor.toInt32Or(0);
    } else if (nombre == "CodigoCargaDGI") {
        CodigoCargaDGI = valor.toInt32Or(0);
    } else if (nombre == "CompraVenta") {
        LOC_CompraVenta = texto;
    } else if (nombre == "FPLIUENCorredor" || nombre == "UenCuenta") {
        // Each account box answers to two property names. The value is kept as the box's text, and
        // UenCuenta and CodigoCuenta parse it again at each call.
        FPLIUENCorredor.setText(texto);
    } else if (nombre == "FPLICodigoCorredor" || nombre == "CodigoCuenta") {
        FPLICodigoCorredor.setText(texto);
    } else {
        return Ayuda::AsignarPropiedad(nombre, valor);
    }
    return true;
}

std::int16_t MFRMGrillaContratosSeleccion::UenCuenta() const {
    return static_cast<std::int16_t>(enteroDe(FPLIUENCorredor.text()));
}

std::int32_t MFRMGrillaContratosSeleccion::CodigoCuenta() const {
    return enteroDe(FPLICodigoCorredor.text());
}

// Keeps the session's mode at opening so that Devolver can put it back after a choice. The side
// falls back to GLO_CompraVenta only when the caller gave none.
void MFRMGrillaContratosSeleccion::TomarModo() {
    ModoFormulario = s_.GLO_Modo;
    Action = 5;
    if (LOC_CompraVenta.empty()) LOC_CompraVenta = s_.GLO_CompraVenta;
}

void MFRMGrillaContratosSeleccion::Presets() {
    // Any side other than "C" gets the sales caption, while Consulta filters by the exact value.
    SFRMFondo.setCaption(LOC_CompraVenta == "C" ? "Contratos Internos de Compra"
                                                : "Contratos Internos de Venta");
    // A preset account stays fixed; without one the user may give it.
    const bool editable = CodigoCuenta() == 0;
    // The code alone decides: a caller that presets a UEN with code 0 still leaves both boxes
    // open, with that UEN as a starting value.
    FPLIUENCorredor.setEnabled(editable);
    FPLICodigoCorredor.setEnabled(editable);
    SCMDAyudaCorredor.setEnabled(editable);
    // Called directly because a preset code never passes through the box's focus event; this fills
    // in the account name.
    FPLICodigoCorredor_LostFocus();
    if (editable)
        FPLIUENCorredor.setFocus();
    else
        EnfocarGrilla();
}

lookups::ConsultaAyuda MFRMGrillaContratosSeleccion::Consulta() {
    // The inner joins drop a contract whose load or contract type has no row. The campaign is cut
    // to its first four characters, so 20242025 shows as 2024.
    lookups::ConsultaAyuda c{
        "SELECT CTO_FECHAAPERTURA, CTO_UENCONTRATO, CTO_NUMEROCONTRATO, CAR_DESCRIPCION || ' ' || "
        "SUBSTR(CAST(CTO_CAMPANIA AS VARCHAR(12)), 1, 4) AS CEREAL, SUBSTR(CTO_TIPOCONTRATO, 1, 2) || ' - ' "
        "|| TCT_DESCRIPCION AS TIPOCONTRATO, CTO_KILOSCONTRATO FROM CONTRATOS INNER JOIN CARGAS ON "
        "CAR_CODIGO = CTO_CARGA INNER JOIN TIPOCONTRATO ON TCT_CODIGO = CTO_TIPOCONTRATO"};
    c.Donde("CTO_COMPRAVENTA = ?", {db::Value(LOC_CompraVenta)});
    const std::int32_t cuenta = CodigoCuenta();
    if (cuenta != 0) {
        const bool conContrato = !ContratoCorredor.empty();
        db::Params p;
        // One round for each grupo in the condition below, as both repeat the same markers.
        // Account 3/1500 with contract "A7" binds 3, 1500, A7, 3, 1500, A7; without a contract
        // number it binds 3, 1500, 3, 1500. ContratoCorredor has no effect when the account code
        // is 0.
        for (int i = 0; i < 2; ++i) {
            p.emplace_back(UenCuenta());
            p.emplace_back(cuenta);
            if (conContrato) p.emplace_back(ContratoCorredor);
        }
        c.Donde("(" + grupo("CORREDOR", conContrato) + " OR " + grupo("COMPRADOR", conContrato) + ")", p);
    }
    // Values other than "K" and "C" add no state condition, so contracts in any state are listed.
    if (SeleccionKilosContable == "K") c.Donde("CTO_ESTADO = 'A'");
    if (SeleccionKilosContable == "C") c.Donde("TCT_CONTABILIZA = 'S' AND CTO_ESTADO <> 'T'");
    if (CodigoCarga != 0) c.Donde("CTO_CARGA = ?", {db::Value(CodigoCarga)});
    if (CodigoCargaDGI != 0) c.Donde("CAR_CODIGODGI = ?", {db::Value(CodigoCargaDGI)});
    return c;
}

// Never refuses: an account that is not there only has no name.
void MFRMGrillaContratosSeleccion::FPLICodigoCorredor_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        // Cleared first so that code 0 or an unknown account does not keep the name of the
        // previous one.
        FTXTRazonSocialCorredor.setText("");
        if (CodigoCuenta() == 0) return true;
        db::RecordSet rs = conexion().query(
            "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
            {db::Value(UenCuenta()), db::Value(CodigoCuenta())});
        if (!rs.eof()) FTXTRazonSocialCorredor.setText(rs[0].toText());
        return true;
    });
}

void MFRMGrillaContratosSeleccion::SCMDAyudaCorredor_Click() {
    forms::ConManejoError(host(), false, [&] {
        // The UEN typed so far is passed on as the lookup's starting filter, and the answer comes
        // back in the GLO_ fields read below. The name is taken from there too, without another
        // query.
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas", {{"FPLIUen", db::Value(UenCuenta())}});
        SFRMFondo.refresh();
        FPLIUENCorredor.setText(std::to_string(s_.GLO_UenElegida));
        FPLICodigoCorredor.setText(std::to_string(s_.GLO_CodigoElegido));
        FTXTRazonSocialCorredor.setText(s_.GLO_NombreElegido);
        return true;
    });
}

void MFRMGrillaContratosSeleccion::Devolver() {
    // GLO_UenElegida also brings back the account's UEN from SCMDAyudaCorredor_Click, so without
    // this reset a cancel could return that UEN as if it were a contract's.
    s_.GLO_UenElegida = 0;
    s_.GLO_NumeroContratoElegido = 0;
    // Needs a selected row and a record set that is not at its end; otherwise both results stay 0
    // and GLO_Respuesta becomes False. A null UEN or number is returned as 0.
    if (selfila > 0 && GR_Det && !GR_Det->EsFin()) {
        const db::Value uen = GR_Det->Campo("CTO_UENCONTRATO");
        const db::Value numero = GR_Det->Campo("CTO_NUMEROCONTRATO");
        s_.GLO_UenElegida = uen.isNull() ? std::int16_t{0} : uen.toInt16();
        s_.GLO_NumeroContratoElegido = numero.toInt32Or(0);
        s_.GLO_Modo = ModoFormulario;
        return;
    }
    s_.GLO_Respuesta = db::Value(false);
}

}  // namespace catalogs
