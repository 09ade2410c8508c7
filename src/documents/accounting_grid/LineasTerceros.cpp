/*
 * Translates between stored voucher lines and the cells of an accounting grid, then adds up what
 * the grid holds. Formatting builds on the shared accounting columns and replaces part of what
 * they set. A stored line reaches the grid cell by cell through CeldaLineaTerceros, where the sign
 * of the amount moves into the side column. SumarGrillaContable later reads the grid's texts, not
 * the records, and rebuilds the sign from that side. Nothing is kept between calls.
 */
#include "documents/accounting_grid/LineasTerceros.h"

#include "business/ConceptoContable.h"
#include "business/CuentaContable.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "treasury/library/CalculoImpuestos.h"
#include "treasury/library/Parametros.h"

#include <cstdint>
#include <limits>

namespace documents {

namespace {

// A missing record set, one standing before its first or past its last row, and an absent column
// all give a null value, so the cells below need just one test for their defaults.
db::Value campo(const db::RecordSet* rs, const char* nombre) {
    if (!rs || rs->eof() || rs->bof() || !rs->hasColumn(nombre)) return {};
    return (*rs)[nombre];
}

std::string texto(const db::Value& v) {
    return v.toText();
}

// Guards std::stoll and std::stoi, which throw on an empty text and accept signs and leading
// blanks that a key must not have.
bool digitos(const std::string& t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

// Null stays an empty text instead of a zero amount; a negative amount is turned by subtracting it
// from zero.
std::string absoluto(const db::Value& v) {
    if (v.isNull()) return "";
    db::Currency c = v.toCurrency();
    if (c.units < 0) c = db::Currency{} - c;
    return c.toFixed();
}

// Text that is no number counts as zero.
db::Currency importe(const std::string& t) {
    return db::Currency::parse(t).value_or(db::Currency{});
}

}  // namespace

void FormatearColumnasTerceros(ui::Grid& g, const business::FormatoCuenta& formato) {
    // Has to run first: it gives these same columns titles and formats, with amounts starting at
    // 0, and would undo the negative ranges set below.
    FormatearColumnasContables(g, "999999999.99", formato);
    g.setColumnHeader(col::MontoUss, "Monto Moneda");
    g.setColumnHeader(col::Monto, "Monto $");
    g.setColumnHeader(kColPorcIva, "%IVA");
    // The amounts with separators, as the totals beside them; codes, rates and percentages without.
    const auto numero = [&](int c, int decimales, const char* min, const char* max, bool miles = false) {
        ui::CellFormat f;
        f.type = ui::CellType::Number;
        f.decimals = decimales;
        f.min = min;
        f.max = max;
        f.thousands = miles;
        f.alignment = ui::Alignment::Right;
        g.setColumnFormat(c, f);
    };
    numero(col::CodigoMoneda, 0, "-9999999.99", "9999999.99");
    numero(col::MontoUss, 2, "-999999999.99", "999999999.99", true);
    numero(col::Cambio, 4, "-9999999.99", "9999999.99");
    numero(col::Monto, 2, "-999999999.99", "999999999.99", true);
    numero(kColPorcIva, 2, "0", "100");
    // The shared formatting already hides the currency code and the rate but leaves this column
    // visible.
    g.setColHidden(col::MontoUss, true);
}

void InicializarTablaTerceros(forms::DefinicionTabla& t, ui::Grid& g) {
    InicializarTablaContable(t, g,
                             {{col::Concepto, "TXT", "Concepto", true, true, true},
                              {col::Cuenta, "TXT", "Cuenta", true, true, true},
                              {col::DH, "TXT", "Afectacion", true, true, false},
                              {col::CodigoMoneda, "INT", "", false, false, false},
                              {col::MontoUss, "DBL", "", false, false, false},
                              {col::Cambio, "DBL", "", false, false, false},
                              {col::Monto, "DBL", "Monto Pesos", true, true, true},
                              {kColPorcIva, "DBL", "% IVA", true, true, true}});
}

// An empty string and nullopt are different answers: the first is a cell to show blank, the second
// a column this function does not handle.
std::optional<std::string> CeldaLineaTerceros(data::Session& s, int columna, const db::RecordSet* linea,
                                              const db::RecordSet* cabecera) {
    const std::string clase = texto(campo(linea, "TCD_CTB_CONCEPTOCTACTE")),
                      clave = texto(campo(linea, "TCD_CLAVEMOVIMIENTO"));
    switch (columna) {
        case col::Concepto: {
            // The key is five digits of group followed by ten of code: "000000000000123" gives
            // group 0 and code 123. Another length or class leaves the cell blank.
            if (clase != "CT" || clave.size() != 15 || !digitos(clave)) return std::string();
            // Ten digits reach 9999999999, so they are read as 64 bits before the range test; the
            // five of the group always fit an int.
            const long long numero = std::stoll(clave.substr(5));
            // A number beyond 32 bits names no concept.
            if (numero > std::numeric_limits<std::int32_t>::max()) return std::string();
            return business::CodigoConceptoContable(db::Value(std::stoi(clave.substr(0, 5))),
                                                    db::Value(static_cast<std::int32_t>(numero)));
        }
        case col::Cuenta:
            if (clase != "CB" || clave.size() != 35 || !digitos(clave)) return std::string();
            return business::FormatearCuentaContable(
                business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE), clave, false);
        case col::BanCodComp:
            return texto(campo(linea, "TCD_CTB_TIPOCONCTACTE")) + clase;
        case col::BanClaveComp:
            return clave;
        case col::BanDetalleComp:
            return std::string();
        case col::DH: {
            const db::Value claseMov = campo(cabecera, "TCE_CLASEMOV");
            // Without a voucher class the line is treated as class 1, which starts on the debit
            // side.
            const std::int32_t c = claseMov.isNull() ? 1 : claseMov.toInt32();
            bool debe = c == 1 || c == 3 || c == 56 || c == 58;
            // The amount cells drop the sign, so the side has to carry it: class 1 with -50.00
            // shows "H" and 50.00. A null or zero total keeps the voucher's side.
            const db::Value total = campo(linea, "TCD_TOTALLOCAL");
            // A negative line is the other side of the voucher.
            if (!total.isNull() && total.toCurrency().units < 0) debe = !debe;
            return std::string(debe ? "D" : "H");
        }
        case col::CodigoMoneda: {
            // A voucher without currency takes the local currency's code from the parameters.
            const db::Value moneda = campo(cabecera, "TCE_MONEDA");
            return moneda.isNull() ? std::to_string(treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16())
                                   : std::to_string(moneda.toInt32());
        }
        case col::MontoUss:
            return absoluto(campo(linea, "TCD_TOTALMONEDA"));
        case col::Cambio: {
            const db::Value cambio = campo(cabecera, "TCE_CAMBIO");
            return cambio.isNull() ? std::string("1") : cambio.toCurrency().toFixed();
        }
        case col::Monto:
            return absoluto(campo(linea, "TCD_TOTALLOCAL"));
        case kColPorcIva: {
            const db::Value porcentaje = campo(linea, "TCD_PORCIVA");
            return porcentaje.isNull() ? std::string("0.00") : porcentaje.toCurrency().toFixed();
        }
        default:
            return std::nullopt;
    }
}

SumasGrillaContable SumarGrillaContable(const ui::Grid& g, const std::string& lado,
                                        const std::string& modoRni, db::Currency alicuotaRni) {
    SumasGrillaContable t;
    const int filas = g.dataRowCnt();
    for (int fila = 1; fila <= filas; ++fila) {
        // Rows whose amount cannot be read are left out of every sum, whatever their rate.
        const auto monto = db::Currency::parse(g.value(fila, col::Monto));
        if (!monto) continue;
        const std::string dh = g.value(fila, col::DH);
        const db::Currency porcentaje = importe(g.value(fila, kColPorcIva));
        // With a side given, a row whose side cell is empty also subtracts, because it differs
        // from `lado`.
        const bool resta = !lado.empty() && dh != lado;
        const auto signo = [&](db::Currency c) { return resta ? db::Currency{} - c : c; };
        if (porcentaje.units == 0) {
            t.noGravado = t.noGravado + signo(*monto);
            continue;
        }
        t.gravado = t.gravado + signo(*monto);
        // The tax is worked out on the amount as typed and signed afterwards, so equal rows on
        // opposite sides cancel exactly despite rounding. With `lado` "D", an "H" row of 100.00 at
        // 21 adds -100.00 to `gravado` and -21.00 to `general`.
        const db::Currency iva = signo(treasury::aplicarTasa(*monto, porcentaje));
        if (modoRni == "1" && alicuotaRni.units > 0 && porcentaje == alicuotaRni)
            t.recargo = t.recargo + iva;
        else
            t.general = t.general + iva;
    }
    return t;
}

}  // namespace documents
