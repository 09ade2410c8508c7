/*
 * Describes the columns of two document grids, the values grid and the accounting debit and credit
 * grid, and hands each description to DefinirGrillaDocumento. Both public functions build a table
 * with one entry per column and pass it through definir, which can add a last column before the
 * grid is set up. Columns that only carry data have width 0 and keep their place, because other
 * code reaches cells by column number.
 */
#include "documents/ColumnasCaratula.h"

#include "documents/GrillaDocumento.h"

#include <string>
#include <vector>

namespace documents {

namespace {

// A column of width 0 without limits or decimals. The type is compared as std::string because
// comparing the two pointers would test addresses, not text; "TXT" gives a text cell and any other
// type, such as "INT", a numeric one.
ColumnaDocumento oculta(int col, const char* enc, const char* tipo = "TXT") {
    return ColumnaDocumento{
        col, enc, tipo, "", "", 0, std::string(tipo) == "TXT" ? CeldaColumna::Texto : CeldaColumna::Numero};
}

void definir(ui::Grid& g, forms::DefinicionTabla& t, int columnas, int filasVisibles,
             std::vector<ColumnaDocumento> tabla, bool columnaFinal) {
    // The extra column has no heading and width 0. It goes into the function's own copy of the
    // table, and the column count below must grow with it: 22 columns become 23, with the new one
    // numbered 23.
    if (columnaFinal) tabla.push_back({columnas + 1, nullptr, "TXT", "", "", 0, CeldaColumna::Texto});
    DefinirGrillaDocumento(g, t, {columnas + (columnaFinal ? 1 : 0), filasVisibles, true, true}, tabla);
}

}  // namespace

void DefinirGrillaValores(ui::Grid& g, forms::DefinicionTabla& t, int filasVisibles, bool columnaFinal,
                          const FormatoGrillaValores& f) {
    // The same columns serve both kinds of document; only some headings differ in their wording or
    // accents, chosen by `egreso`.
    const auto enc = [&](const char* ingreso, const char* egreso) { return f.egreso ? egreso : ingreso; };
    // The lower limits mirror the upper ones, so a maximum of "999.99" gives "-999.99"; the maxima
    // must therefore come without a sign. The strings are named locals because the table holds
    // pointers into them, which must stay valid until definir returns.
    const std::string minimoTotal = std::string("-") + f.maximoTotal,
                      minimoCambio = std::string("-") + f.maximoCambio;
    // Columns 22 and 23 also have width 0 but are written out in full, since oculta cannot give
    // them their decimals (2 and 4) or the limits of the rate. The decimals and limits of "Total
    // $" come from the caller's format.
    definir(g, t, colvalores::Cantidad, filasVisibles,
            {{colvalores::Clase, "Valor", "INT", "RM", "Tipo de Valor", 720, CeldaColumna::Numero},
             {2, nullptr, "TXT", "", "", 360, CeldaColumna::Boton},
             oculta(3, "Record Valor"),
             {colvalores::Descripcion, "Descripción", "TXT", "", "", 3105, CeldaColumna::Texto},
             oculta(5, enc("Numero Doc.", "Número Doc.")),
             oculta(6, "Emisor"),
             oculta(7, "Emi. Ban. Cta. Cte."),
             oculta(8, "Receptor"),
             oculta(9, "Rec. Ban. Cta. Cte."),
             oculta(10, enc("Fecha Emision", "Fecha Emisión")),
             oculta(11, "Fecha Vencimiento"),
             oculta(12, "Clase Doc.", "INT"),
             oculta(13, "Origen Doc.", "INT"),
             oculta(14, "Estado Doc.", "INT"),
             oculta(15, "Clearing", "INT"),
             oculta(16, "Entregado"),
             oculta(17, enc("Codigo Postal", "Código Postal"), "INT"),
             oculta(18, enc("Observacion", "Obser.")),
             oculta(19, enc("Numero Tarjeta", "Número Tarjeta")),
             oculta(20, enc("Cuenta Fisica", "Cuenta Física")),
             oculta(21, enc("Codigo Moneda", "Código Moneda"), "INT"),
             {22, "Total Moneda", "DBL", "", "", 0, CeldaColumna::Numero, 2},
             {23, "Cambio", "DBL", "", "", 0, CeldaColumna::Numero, 4, minimoCambio.c_str(), f.maximoCambio},
             {colvalores::Detalle, "Detalle", "TXT", "", "", 5025, CeldaColumna::Texto},
             {colvalores::Total, "Total $", "DBL", "", "Total de Valor", 1440, CeldaColumna::Numero,
              f.decimalesTotal, minimoTotal.c_str(), f.maximoTotal},
             oculta(colvalores::ClaveBloqueo, "Clave Bloqueo")},
            columnaFinal);
}

void DefinirGrillaDCContabilidad(ui::Grid& g, forms::DefinicionTabla& t,
                                 const business::FormatoCuenta& formato, int filasVisibles,
                                 bool columnaFinal) {
    // Kept in a local for the whole call, because the "Cuenta" entry points into its text.
    const std::string mascara = business::MascaraCuentaContable(formato);
    // The concept has a fixed mask of two and five digits, while the account's follows the format
    // received. Each of the two is followed by its button and its hidden record column, so their
    // order has to be kept. The amount accepts both signs within the same limit, and columns 18 to
    // 20 hold the currency data at width 0.
    definir(g, t, coldccontab::Cantidad, filasVisibles,
            {{coldccontab::Concepto, "Concepto", "TXT", "RM", "Concepto", 1095, CeldaColumna::Mascara, 0, "",
              "", "99-99999"},
             {2, nullptr, "TXT", "", "", 315, CeldaColumna::Boton},
             oculta(3, "Record Concepto"),
             {coldccontab::Cuenta, "Cuenta", "TXT", "RM", "Cuenta", 1620, CeldaColumna::Mascara, 0, "", "",
              mascara.c_str()},
             {5, nullptr, "TXT", "", "", 315, CeldaColumna::Boton},
             oculta(6, "Record Cuenta"),
             {coldccontab::Referencia, "Referencia", "TXT", "", "", 5010, CeldaColumna::Edicion},
             oculta(8, "Af. Permitida"),
             oculta(9, "Fila Obligatoria"),
             oculta(10, "Bancaria"),
             oculta(11, "Ban. CodComp."),
             oculta(12, "Ban. ClaveComp."),
             oculta(13, "Ban. DivComp."),
             oculta(14, "Ban. DetalleComp."),
             oculta(15, "Ban. FechaMov."),
             oculta(16, "Ban. FechaVen."),
             {coldccontab::DH, "D/H", "TXT", "R", "Afectacion", 495, CeldaColumna::Edicion},
             {18, "Codigo Moneda", "INT", "", "", 0, CeldaColumna::Numero},
             {19, "Monto Moneda", "DBL", "", "", 0, CeldaColumna::Numero, 2},
             {20, "Cambio", "DBL", "", "", 0, CeldaColumna::Numero, 4},
             {coldccontab::Monto, "Monto $", "DBL", "RM", "Monto Pesos", 1740, CeldaColumna::Numero, 2,
              "-999999999.99", "999999999.99"},
             oculta(22, "Fila Automatica")},
            columnaFinal);
}

}  // namespace documents
