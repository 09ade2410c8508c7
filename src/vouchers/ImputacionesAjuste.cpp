/*
 * Turns a grid of ledger accounts, sides and amounts into the signed sum from which a note's net
 * is taken, and checks what the user types on the way. All state lives in the grid, so each
 * function reads it afresh. Checks within a row depend on the cell to the left: a side needs an
 * account and an amount needs a side. The account check comes in as a callback, which lets a note
 * put its own code around ValidarCuentaImputacion. RenglonesCompletos repeats the cell rules
 * silently over whole rows, which matters because CalcularNetoImputaciones skips a row without a
 * side instead of refusing it.
 */
#include "vouchers/ImputacionesAjuste.h"

#include "business/CuentaContable.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "treasury/library/ClasificacionCuentas.h"

#include <cmath>
#include <cstdlib>
#include <exception>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";
using C = ColumnasImputacion;

// Blank or non-numeric text gives 0, so it fails the "above 0" tests below without a separate
// check.
double numero(const std::string& t) {
    return std::atof(os::Trim(t).c_str());
}

}  // namespace

void PrepararGrillaImputaciones(ui::Grid& g) {
    g.setMaxCols(C::Importe);
    g.setMaxRows(0);
    g.setProcessTab(true);
    const std::pair<int, const char*> cabeceras[] = {{C::Cuenta, "Imputación"},
                                                     {C::Descripcion, "Descripción"},
                                                     {C::Lado, "D/H"},
                                                     {C::Importe, "Importe"}};
    for (const auto& [col, texto] : cabeceras) g.setColumnHeader(col, texto);
    // The numbers 1 to 4 are the positions in ColumnasImputacion; a column moved there has to be
    // moved here too.
    const std::pair<int, double> anchos[] = {{1, 9.37}, {2, 23.37}, {3, 3.37}, {4, 7.87}};
    for (const auto& [col, ancho] : anchos) g.setColWidthChars(col, ancho);
    g.setRowHeight(-1, 13 * ui::TwipsPerPixel);
    ui::CellFormat lado;
    lado.maxLength = 1;
    g.setColumnFormat(C::Lado, lado);
    ui::CellFormat monto;
    monto.type = ui::CellType::Float;
    monto.decimals = 2;
    // The format itself admits negative amounts; zero and below are refused later, when the cell
    // is left.
    monto.min = "-9999999.99";
    monto.max = "9999999.99";
    g.setColumnFormat(C::Importe, monto);
    g.setLock(ui::Block::cols(C::Descripcion, C::Descripcion), true);
}

void AplicarMascaraCuenta(const data::Session& s, ui::Grid& g) {
    const data::Recordset& p = s.GLO_ParametrosIE;
    // Without parameters, without the mask column or without a current row, the account column
    // keeps the format it had. The null test has to come first because the others dereference p.
    if (!p || !p->hasColumn("PAR_CTB_MASCARA") || p->eof()) return;
    const db::Value mascara = (*p)["PAR_CTB_MASCARA"];
    if (mascara.isNull()) return;
    ui::CellFormat cuenta;
    cuenta.type = ui::CellType::Pic;
    cuenta.mask = os::Trim(mascara.toText());
    g.setColumnFormat(C::Cuenta, cuenta);
}

// A class not listed here, the empty one included, falls through to nullptr and is accepted, so a
// further class to be refused needs its own line.
const char* MensajeClaseCuenta(const std::string& clase) {
    if (clase == "B") return "La Cuenta ingresada es una Cuenta Bancaria";
    if (clase == "J") return "La Cuenta ingresada es una Cuenta Caja";
    if (clase == "C") return "La Cuenta ingresada es una Cuenta de Cta. Cte.";
    if (clase == "I") return "La Cuenta ingresada es una Cuenta Impositiva";
    if (clase == "A") return "La Cuenta ingresada es una Cuenta Automática";
    if (clase == "R") return "La Cuenta ingresada es una Cuenta de Rechazos de Cheques";
    return nullptr;
}

bool ValidarCuentaImputacion(data::Session& s, ui::Form& form, ui::Grid& g, int fila,
                             const std::string& codigo, const std::string& codigoComprobante, int colCuenta,
                             int colDescripcion) {
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE);
    // Answers true only when the typed text yields an internal code and the chart has it; rs then
    // stays on that row for the code below. The text is taken by value, so the caller's string
    // stays as typed.
    auto buscar = [&](std::string tipeada, db::RecordSet& rs) {
        std::string interna;
        business::CodificarCuentaContable(formato, tipeada, interna);
        s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                           "SELECT CTA_CODIGOCUENTA, CTA_DENOMINACION FROM IECTBPLANCUENTAS WHERE "
                           "CTA_CODIGOCUENTA = ?",
                           {db::Value(interna)});
        return !interna.empty() && !rs.eof();
    };
    db::RecordSet rs;
    if (!buscar(codigo, rs)) {
        forms::Apertura a{s, "MFRMAyuPlanCuentas"};
        a.llamador = &form;
        a.propiedades = {{"Action", db::Value::byte(5)},
                         {"primeractivacion", db::Value(true)},
                         {"ImputCaja", db::Value(true)}};
        forms::AbrirFormularioOAvisar(a);
        // A missing "selfila", or one not above 0, counts as nothing chosen: `otro` is still the
        // typed code, and the second search decides with it.
        const auto elegido = a.resultado.find("selfila");
        std::string otro = codigo;
        if (elegido != a.resultado.end() && elegido->second.toInt32Or(-1) > 0) {
            const db::Value cta = a.resultado["CTA_CODIGOCUENTA"];
            otro = business::FormatearCuentaContable(formato, cta.toText(), true);
            // Written before the second search, so the cell shows the chosen account even if that
            // search fails.
            g.setText(fila, colCuenta, otro);
        }
        if (!buscar(otro, rs)) return true;
    }
    // The account as every grid shows one, dotted by the chart's layout, however it was typed.
    g.setText(fila, colCuenta,
              business::FormatearCuentaContable(formato, rs["CTA_CODIGOCUENTA"].toText(), true));
    if (colDescripcion > 0 && !rs["CTA_DENOMINACION"].isNull())
        g.setText(fila, colDescripcion, rs["CTA_DENOMINACION"].toText());
    // A classification that cannot be read refuses the account.
    std::string clase;
    try {
        clase = treasury::ClasificarCuentaContable(s, rs["CTA_CODIGOCUENTA"].toText(), 0,
                                                   s.GLO_TipoComprobante, codigoComprobante, "SSSSSS");
    } catch (const std::exception& e) {
        forms::MostrarError(form.host(), e);
        return true;
    }
    // Account and name are already in the grid by now; a refusal keeps the focus but does not
    // clear them.
    if (const char* mensaje = MensajeClaseCuenta(clase)) {
        form.host().msgBox(mensaje, ui::msg::Exclamation, kAtencion);
        return true;
    }
    return false;
}

// For the side and amount columns `cancel` is only ever set to true, so the caller has to pass it
// in as false; the account column overwrites it either way.
void ValidarCeldaImputacion(ui::Host& host, ui::Grid& g, int col, int fila, bool& cancel,
                            const std::function<bool(int, const std::string&)>& validarCuenta) {
    if (col == C::Cuenta) {
        cancel = validarCuenta(fila, g.text(fila, C::Cuenta));
    } else if (col == C::Lado) {
        if (os::Trim(g.text(fila, C::Cuenta)).empty()) {
            cancel = true;
            g.setActiveCell(fila, C::Cuenta);
        } else {
            const std::string lado = os::asciiUpper(os::Trim(g.text(fila, C::Lado)));
            if (lado != "D" && lado != "H") {
                host.msgBox("Valor inválido", ui::msg::Exclamation, kAtencion);
                cancel = true;
            } else {
                // The upper-cased side must be stored: RenglonesCompletos and
                // CalcularNetoImputaciones compare with capital letters only, and a "d" left in
                // the cell would be summed as a credit.
                g.setText(fila, C::Lado, lado);
            }
        }
    } else if (col == C::Importe) {
        if (os::Trim(g.text(fila, C::Lado)).empty()) {
            cancel = true;
            g.setActiveCell(fila, C::Lado);
        } else if (os::Trim(g.text(fila, C::Importe)).empty() || numero(g.value(fila, C::Importe)) <= 0) {
            host.msgBox("Debe ingresar un importe", ui::msg::Exclamation, kAtencion);
            cancel = true;
        }
    }
}

// A grid with no rows from `desde` on counts as complete; an empty grid is stopped later by the
// zero test of the net.
bool RenglonesCompletos(const ui::Grid& g, int desde) {
    for (int fila = desde < 1 ? 1 : desde; fila <= g.maxRows(); ++fila) {
        const std::string lado = os::Trim(g.text(fila, C::Lado));
        if (os::Trim(g.text(fila, C::Cuenta)).empty() || (lado != "D" && lado != "H") ||
            numero(g.value(fila, C::Importe)) <= 0)
            return false;
    }
    return true;
}

bool CalcularNetoImputaciones(ui::Host& host, const ui::Grid& g, const std::string& afectacion,
                              double& neto) {
    long long centavos = 0;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        const std::string lado = os::Trim(g.text(fila, C::Lado));
        if (lado.empty()) continue;
        // Rounding repairs binary fractions: 1.15 * 100 comes out just under 115 and is stored as
        // 115. In cents, debits of 0.10 and 0.20 against a credit of 0.30 give 10 + 20 - 30 = 0,
        // where doubles would leave a tiny remainder.
        const long long importe = std::llround(numero(g.value(fila, C::Importe)) * 100);
        centavos += lado == "D" ? importe : -importe;
    }
    if (centavos == 0) {
        host.msgBox("El total de los importes no puede ser cero", ui::msg::Exclamation, kAtencion);
        return false;
    }
    // Example with `afectacion` "D": a debit of 100 and a credit of 150 give -5000 cents, which
    // passes, and `neto` becomes 50. With the amounts swapped the sum is +5000 and is refused. On
    // a refusal `neto` is left untouched.
    if (afectacion == "D" && centavos > 0) {
        host.msgBox("La sumatoria debe ser crédito", ui::msg::Exclamation, kAtencion);
        return false;
    }
    if (afectacion == "H" && centavos < 0) {
        host.msgBox("La sumatoria debe ser débito", ui::msg::Exclamation, kAtencion);
        return false;
    }
    neto = static_cast<double>(centavos < 0 ? -centavos : centavos) / 100.0;
    return true;
}

}  // namespace vouchers
