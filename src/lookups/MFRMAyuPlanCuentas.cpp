/*
 * Lists chart accounts by turning the digits typed in the masked field into conditions on the
 * stored internal code. Presets prepares the mask and puts in the caller's code; from then on
 * Digitos reads the field, and Codificar turns its digits into the internal form. Both the account
 * check (AbrirCuenta) and the list query (Consulta) go through these two, so they agree on what
 * was typed. Formato supplies the level structure to all of them, and TextoCelda uses it the other
 * way round, to show a stored code in readable form.
 */
#include "lookups/MFRMAyuPlanCuentas.h"

#include "forms/OrdenGrilla.h"
#include "lookups/AyudaBusqueda.h"
#include "treasury/library/Parametros.h"

#include <algorithm>

namespace lookups {

namespace {
// Every internal code has this fixed length: one block of equal width for each level.
constexpr std::size_t kLargoCodigo = business::kNivelesCuenta * business::kAnchoBloqueCuenta;
// These follow the positions of the grid's columns, code first and name second; reordering the
// columns means changing them too.
constexpr std::int16_t kOrdenCodigo = 1, kOrdenNombre = 2;

// The length test also rejects the empty string, for which all_of alone would answer true.
bool esCodigoInterno(const std::string& codigo) {
    return codigo.size() == kLargoCodigo &&
           std::all_of(codigo.begin(), codigo.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

// cuenta_ is declared after the controls in the class, so the fields whose addresses it receives
// already exist when AgregarCampo runs. The callbacks capture `this` and read the form's state
// when they are called, not when they are registered.
MFRMAyuPlanCuentas::MFRMAyuPlanCuentas(data::Session& s)
    : AyudaFiltros(s, "MFRMAyuPlanCuentas", "FSPRGrillaPlanCuentas",
                   {.caption = "Consulta del Plan de Cuentas",
                    .area = "SAR_SPRPCTA",
                    .filasPagina = 14,
                    .ordenPorDefecto = "1¶CTA_CODIGOCUENTA",
                    .columnas = {{"Código", "CTA_CODIGOCUENTA", 2400, "TXT", "1¶CTA_CODIGOCUENTA"},
                                 {"Denominación", "CTA_DENOMINACION", 4800, "TXT",
                                  "2¶CTA_DENOMINACION²1¶CTA_CODIGOCUENTA"}},
                    .cargaCondicionada = true,
                    .filasPorLectura = 200,
                    .campoNombre = "CTA_CODIGOCUENTA"}),
      cuenta_(AgregarCampo({.codigo = &FmskCodigoCuentaAux,
                            .nombre = &FtxtDenominacionCuentaCtble,
                            .columnaNombre = "CTA_DENOMINACION",
                            .mensajeInexistente = "Cuenta Inexistente",
                            .salidas = {&SCMDCerrar},
                            .abrir = [this](const std::string& c) { return AbrirCuenta(c); },
                            .completo =
                                [this](const std::string&) {
                                    // The code counts as complete once it has as many digits as
                                    // all the levels together; the argument is ignored because the
                                    // count is taken from the field through Digitos.
                                    return static_cast<int>(Digitos().size()) == Formato().totalDigitos();
                                }})) {
    MLBLDenominacion.setCaption("Denominación :");
    MLBLMascara.setCaption("Máscara Contable :");
    MLBLDenominacion.setLayoutRow(1);
    FtxtDenominacion.setLayoutRow(1);
    FtxtDenominacion.setTabIndex(kTabCampos);
    FtxtDenominacion.setWidthChars(40);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLMascara), static_cast<ui::Control*>(&FmskCodigoCuentaAux),
          static_cast<ui::Control*>(&FtxtDenominacionCuentaCtble)})
        c->setLayoutRow(2);
    FmskCodigoCuentaAux.setTabIndex(kTabCampos + 1);
    FtxtDenominacionCuentaCtble.setReadOnly(true);
    FtxtDenominacionCuentaCtble.setWidthChars(30);
    FtxtDenominacion.onLostFocus = [this] { FtxtDenominacion_LostFocus(); };
}

bool MFRMAyuPlanCuentas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "CodigoCuenta") {
        CodigoCuenta = valor.toText();
        return true;
    }
    if (nombre != "ImputCaja") return AyudaFiltros::AsignarPropiedad(nombre, valor);
    ImputCaja = valor.toBoolOr(false);
    return true;
}

// Built afresh from the session's parameters on each call, so no copy is held here that could fall
// behind them.
business::FormatoCuenta MFRMAyuPlanCuentas::Formato() const {
    return business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
}

void MFRMAyuPlanCuentas::Presets() {
    const db::Value& mascara = treasury::ParametroIE(s_, "PAR_CTB_MASCARA");
    if (!mascara.isNull()) {
        FmskCodigoCuentaAux.setMask(mascara.toText());
    } else {
        // Without the chart's mask the field still takes digits only, as the levels are typed.
        FmskCodigoCuentaAux.setAllowedChars("0123456789");
    }
    // Taken after the mask is set, since the width depends on its slots: 15 slots give 17
    // characters, while 8 would give 10 and are raised to 12.
    FmskCodigoCuentaAux.setWidthChars(std::max(12, FmskCodigoCuentaAux.mask().slotCount() + 2));
    if (!CodigoCuenta.empty()) FmskCodigoCuentaAux.setText(CodigoCuenta);
}

// Only blanks at the end are cut; one between digits stays and counts towards the length that the
// callers compare with the level total.
std::string MFRMAyuPlanCuentas::Digitos() const {
    std::string d = FmskCodigoCuentaAux.unFmtText();
    while (!d.empty() && d.back() == ' ') d.pop_back();
    return d;
}

// `digitos` is taken by value, so the caller's string stays as it was whatever the encoding does
// with its argument.
std::string MFRMAyuPlanCuentas::Codificar(std::string digitos) const {
    std::string interna;
    business::CodificarCuentaContable(Formato(), digitos, interna);
    return interna;
}

// Ignores the text it is handed and reads the field's digits again, so that the code looked up is
// the one Consulta would filter by. A code that cannot be encoded returns an empty record set
// without a trip to the database.
db::RecordSet MFRMAyuPlanCuentas::AbrirCuenta(const std::string&) {
    const std::string interna = Codificar(Digitos());
    if (!esCodigoInterno(interna)) return db::RecordSet();  // no account has such a code
    return conexion().query("SELECT CTA_DENOMINACION FROM IECTBPLANCUENTAS WHERE CTA_CODIGOCUENTA = ?",
                            {db::Value(interna)});
}

ConsultaAyuda MFRMAyuPlanCuentas::Consulta() {
    ConsultaAyuda c{"SELECT CTA_CODIGOCUENTA, CTA_DENOMINACION FROM IECTBPLANCUENTAS"};
    c.Donde("CTA_IMPUTCONTAB = 1");
    if (ImputCaja) c.Donde("CTA_IMPUTCAJA = 1");
    const std::string d = Digitos();
    // When the parameters give no levels, the total is 0 and neither branch below applies, so the
    // digits typed add no condition.
    const auto largo = static_cast<int>(d.size()), total = Formato().totalDigitos();
    if (largo > 0 && largo == total) {
        c.Donde("CTA_CODIGOCUENTA = ?", {db::Value(Codificar(d))});
    } else if (largo > 0 && largo < total) {
        // Each level's digits are right-aligned in a zero-filled block, so the codes that begin with
        // the digits typed lie between the lowest and the highest code they can be completed to.
        const auto resto = static_cast<std::size_t>(total - largo);
        // With 8 digits in all and "12" typed, the bounds are the encodings of 12000000 and
        // 12999999. Comparing them as text works because internal codes share one length and hold
        // digits only, so text order and numeric order agree.
        c.Donde("CTA_CODIGOCUENTA >= ? AND CTA_CODIGOCUENTA <= ?",
                {db::Value(Codificar(d + std::string(resto, '0'))),
                 db::Value(Codificar(d + std::string(resto, '9')))});
    }
    CondicionContiene(c, conexion(), "CTA_DENOMINACION", FtxtDenominacion.text());
    return c;
}

// Only the first column, the code, is reformatted; the name passes as the base gives it. This
// changes the text of the cell, not the internal code in the result.
std::string MFRMAyuPlanCuentas::TextoCelda(int columna, const ColumnaAyuda& col) {
    std::string texto = AyudaFiltros::TextoCelda(columna, col);
    return columna == 1 ? business::FormatearCuentaContable(Formato(), texto, true) : texto;
}

void MFRMAyuPlanCuentas::FtxtDenominacion_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        // Without a table there is nothing to reorder, and the handler ends with false before
        // touching any state.
        forms::DefinicionTabla* t = tabla();
        if (!t) return false;
        // Decided each time the focus leaves the field, whether or not its text changed.
        // LimpiarClaves runs after the new order column is in place.
        t->ColumnaOrden = FtxtDenominacion.text().empty() ? kOrdenCodigo : kOrdenNombre;
        forms::LimpiarClaves(*this, *t);
        return true;
    });
}

}  // namespace lookups
