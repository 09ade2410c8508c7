/*
 * Gives the accounting-line grids their common layout, their bank dialog and the values that go
 * with a saved line. The column numbers tie the pieces together: the layout hides the bank cells,
 * and DialogoBancarioFila reads and rewrites them by position. AsignarMonedaRenglon completes a
 * line whose local total is already set, and AuditoriaAsiento reports failure by throwing. The
 * functions keep no state of their own; they work on the session, form and grid they are given.
 */
#include "documents/accounting_grid/RenglonesContables.h"

#include "business/ConceptoContable.h"
#include "data/Grabacion.h"
#include "data/ParametrosQuery.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Aperturas.h"
#include "forms/ValorControl.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

namespace documents {

// The comparison is exact, so a code in lower case or with trailing blanks is not a closing
// document.
bool EsDocumentoCierre(const std::string& doc) {
    for (const char* d : {"ASAPM", "ASCIM", "REEGM", "REINM", "RECOM", "REVEM", "REGEM"})
        if (doc == d) return true;
    return false;
}

// Reads the row before the dialog opens and keeps those values, since the decision to write back
// rests on comparing them with what the dialog returns.
void DialogoBancarioFila(data::Session& s, ui::Form& llamador, ui::Grid& grid, forms::DefinicionTabla& tabla,
                         int fila, std::uint8_t modo, const std::string& cuentaInterna,
                         const std::string& fechaEmision) {
    auto celda = [&](int c) { return grid.value(fila, c); };
    auto asignar = [&](int c, std::string v) {
        forms::AsignarCelda(llamador, grid, tabla, fila, c, false, "", v);
    };
    auto numero = [&](int c, db::Currency siNo) { return db::Currency::parse(celda(c)).value_or(siNo); };
    forms::Apertura a{s, "MFRMCompBancario"};
    a.llamador = &llamador;
    const std::string moneda = celda(col::CodigoMoneda);
    // An empty or non-numeric currency cell is replaced by the local currency parameter.
    const db::Value codigoMoneda = !moneda.empty() && db::Value(moneda).isNumeric()
                                       ? db::Value(db::Value(moneda).toInt16())
                                       : treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS");
    // These texts, the names below and the six bank columns must stay in the same order: one index
    // walks all three, both when sending and when writing back.
    const std::string textos[] = {celda(col::BanCodComp),  celda(col::BanClaveComp),
                                  celda(col::BanDivComp),  celda(col::BanDetalleComp),
                                  celda(col::BanFechaMov), celda(col::BanFechaVen)};
    const char* nombres[] = {"codigocomp", "clavecomp", "divcomp", "detallecomp", "fechamov", "FechaVen"};
    // An unreadable rate becomes 1 and an unreadable amount 0; the same substitutes serve in the
    // later comparison, so filling a gap does not by itself count as a change.
    const db::Currency cambio = numero(col::Cambio, *db::Currency::parse("1"));
    const db::Currency totalMoneda = numero(col::MontoUss, {});
    a.propiedades = {{"Action", db::Value::byte(modo)},
                     {"primeractivacion", db::Value(true)},
                     {"CuentaContable", db::Value(cuentaInterna)},
                     {"afectacion", db::Value(celda(col::DH))},
                     {"codigomonedabancaria", codigoMoneda},
                     {"cambio", db::Value(cambio)},
                     {"TOTALMONEDA", db::Value(totalMoneda)},
                     {"Total", db::Value(numero(col::Monto, {}))},
                     {"FechaEmisionControl", db::Value(fechaEmision)}};
    for (int i = 0; i < 6; ++i) a.propiedades.emplace_back(nombres[i], db::Value(textos[i]));
    forms::AbrirFormularioOAvisar(a);
    // Done before the mode is tested, so the caller's panel is redrawn after viewing too. If the
    // control is missing or is no container, the cast gives null and the step is skipped.
    if (auto* fondo = dynamic_cast<ui::Container*>(llamador.findControl("sfrmfondo"))) fondo->refresh();
    // An empty result means the dialog returned no values, and the row stays as it was.
    if (modo != 2 || a.resultado.empty()) return;
    // Rate and amount are compared as numbers, so 1 and 1.00 are equal, while the six voucher
    // fields are compared as text, where any difference in writing counts.
    bool cambiado = a.resultado["TOTALMONEDA"].toCurrencyOr({}) != totalMoneda ||
                    a.resultado["cambio"].toCurrencyOr({}) != cambio;
    for (int i = 0; i < 6; ++i) cambiado = cambiado || a.resultado[nombres[i]].toText() != textos[i];
    // A change of the currency alone is not written back.
    if (!cambiado) return;
    // Relies on the bank columns being consecutive from BanCodComp: index 3, "detallecomp", lands
    // three columns further, in BanDetalleComp.
    for (int i = 0; i < 6; ++i) asignar(col::BanCodComp + i, a.resultado[nombres[i]].toText());
    // Currency, rate and amount in currency complete the write-back. The local amount was sent as
    // "Total" but is not read back, so the Monto cell keeps its value.
    asignar(col::CodigoMoneda, a.resultado["codigomonedabancaria"].toText());
    asignar(col::Cambio, a.resultado["cambio"].toCurrencyOr({}).toFixed());
    asignar(col::MontoUss, a.resultado["TOTALMONEDA"].toCurrencyOr({}).toFixed());
}

// A field absent from the result is passed on as null, the same as a field present without a
// value; find is used because the map is const and must not gain entries.
std::string ConceptoElegido(const std::map<std::string, db::Value, std::less<>>& resultado) {
    auto valor = [&](const char* nombre) {
        auto p = resultado.find(nombre);
        return p == resultado.end() ? db::Value() : p->second;
    };
    return business::CodigoConceptoContable(valor("CCT_GRUPOCONTABLE"), valor("CCT_CODIGO"));
}

void FormatearColumnasContables(ui::Grid& g, const std::string& montoMaximo,
                                const business::FormatoCuenta& formato) {
    const char* titulos[] = {"",
                             "Concepto",
                             "",
                             "Record Concepto",
                             "Cuenta",
                             "",
                             "Record Cuenta",
                             "Referencia",
                             "Af. Permitida",
                             "Fila Obligatoria",
                             "Bancaria",
                             "Ban. CodComp.",
                             "Ban. ClaveComp.",
                             "Ban. DivComp.",
                             "Ban. DetalleComp.",
                             "Ban. FechaMov.",
                             "Ban. FechaVen.",
                             "D/H",
                             "Codigo Moneda",
                             "Monto US$",
                             "Cambio",
                             "Monto",
                             "Fila Automatica"};
    // The title's index is the column number, which is why the list opens with an unused empty
    // entry. A column added in the middle needs its title at the same position, or the later
    // headings shift.
    for (int c = 1; c <= col::FilaAutomatica; ++c) g.setColumnHeader(c, titulos[c]);
    ui::CellFormat concepto;
    concepto.type = ui::CellType::Pic;
    concepto.mask = "99-99999";
    g.setColumnFormat(col::Concepto, concepto);
    // Starts as a copy of the concept format to keep the masked cell type; only the mask differs.
    ui::CellFormat cuenta = concepto;
    cuenta.mask = business::MascaraCuentaContable(formato);
    g.setColumnFormat(col::Cuenta, cuenta);
    ui::CellFormat boton;
    boton.type = ui::CellType::Button;
    boton.buttonText = "...";
    g.setColumnFormat(col::BotonConcepto, boton);
    g.setColumnFormat(col::BotonCuenta, boton);
    ui::CellFormat referencia;
    referencia.maxLength = 50;
    g.setColumnFormat(col::Referencia, referencia);
    ui::CellFormat lado;
    lado.maxLength = 1;
    g.setColumnFormat(col::DH, lado);
    ui::CellFormat moneda;
    moneda.type = ui::CellType::Number;
    g.setColumnFormat(col::CodigoMoneda, moneda);
    ui::CellFormat monto;
    monto.type = ui::CellType::Number;
    monto.decimals = 2;
    // Amounts cannot be negative in this layout. A form that accepts negative ones must set its
    // own format after this call, as FormatearColumnasTerceros does.
    monto.min = "0";
    monto.max = montoMaximo;
    monto.thousands = true;
    monto.alignment = ui::Alignment::Right;
    g.setColumnFormat(col::MontoUss, monto);
    g.setColumnFormat(col::Monto, monto);
    ui::CellFormat cambio;
    cambio.type = ui::CellType::Number;
    cambio.decimals = 4;
    g.setColumnFormat(col::Cambio, cambio);
    // Hidden columns still hold values: the bank dialog takes its voucher data, currency and rate
    // from them.
    for (int c : {col::RecordConcepto, col::RecordCuenta, col::AfPermitida, col::FilaObligatoria,
                  col::Bancaria, col::BanCodComp, col::BanClaveComp, col::BanDivComp, col::BanDetalleComp,
                  col::BanFechaMov, col::BanFechaVen, col::CodigoMoneda, col::Cambio, col::FilaAutomatica})
        g.setColHidden(c, true);
}

// `r.ASD_TOTAL` must be filled before the call, because every mode except 2 derives the amount in
// currency from it. `enMoneda` counts only in mode 2, `cambio` and `fecha` only in mode 3.
void AsignarMonedaRenglon(data::Session& s, int modo, db::Currency enMoneda, db::Currency cambio,
                          const db::DateTime& fecha, business::RenglonAsiento& r) {
    switch (modo) {
        case 2:
            r.ASD_CODIGOMONEDA = treasury::ParametroIE(s, "PAR_GEN_MONEDADOLARES").toInt16();
            r.ASD_TOTALMONEDA = enMoneda;
            r.ASD_CAMBIOMONEDA = db::Currency{};
            break;
        case 3:
            r.ASD_CODIGOMONEDA = treasury::ParametroIE(s, "PAR_GEN_MONEDADOLARES").toInt16();
            // The currency code is assigned first because the conversion takes it as input; the
            // rate and the amount in currency are its results.
            treasury::CalcularImporteEnDolares(s, r.ASD_CODIGOMONEDA, cambio, r.ASD_TOTAL, fecha,
                                               r.ASD_CAMBIOMONEDA, r.ASD_TOTALMONEDA);
            break;
        default:
            r.ASD_CODIGOMONEDA = treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();
            r.ASD_TOTALMONEDA = r.ASD_TOTAL;
            // Currency counts scaled units, so kScale units are exactly 1: a local total of
            // 1500.00 is written as 1500.00 at rate 1.
            r.ASD_CAMBIOMONEDA = db::Currency::fromUnits(db::Currency::kScale);
            break;
    }
}

void AuditoriaAsiento(data::Session& s, const std::string& operacion, const std::string& informacion,
                      const std::string& proceso) {
    // A call that gave no return value at all.
    constexpr std::int32_t kSinRetorno = 99999;
    // The empty values of the parameters' types become 0.
    constexpr std::uint8_t kVacioCero = 1;
    // Checked up front because the query is built on the dereferenced connection.
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion no está abierta");
    // The first mark is the procedure's return value; the seven in brackets take the values below
    // in that order.
    data::rdoQuery q(*s.Graba_conexion, "{? = call Nove_Auditoria (?,?,?,?,?,?,?)}", *s.Catalogo);
    const std::vector<db::Value> valores{db::Value("A"),
                                         db::Value(operacion),
                                         db::Value(s.GLO_CodigoUEN),
                                         db::Value(s.GLO_Usuario),
                                         db::Value(informacion),
                                         db::Value(proceso),
                                         db::Value("Caja y Contabilidad")};
    // Values start at position 1, leaving the return value's mark unassigned.
    for (std::size_t i = 0; i < valores.size(); ++i)
        data::AsignarParametroRDO(s, q, static_cast<std::int16_t>(i + 1), valores[i], kVacioCero);
    q.Execute();
    const db::Value r = q.valorRetorno();
    // A null answer turns into 99999, so a call that reported nothing is raised as an error and
    // not taken for the 0 of success.
    const std::int32_t numero = r.isNull() ? kSinRetorno : data::NumeroDeTexto(r.toText());
    if (numero != 0) throw config::ErrorEjecucion(numero, "Nove_Auditoria");
}

}  // namespace documents
