/*
 * Fills the grid of gross income perceptions, one row per perception line of the document's
 * accounting model, and works out the rate and minimum of each row. For a new voucher the rows are
 * loaded first and AlicuotasPercepciones then completes them from the customer's account; for a
 * stored one, MostrarPercepcionesGuardadas writes the saved figures over the rows. Both steps
 * match a row to its tax through JurisdiccionPercepcion, which decodes the logical key kept in the
 * grid, so the key column must be filled before either runs.
 */
#include "vouchers/PercepcionesIIBB.h"

#include "platform/os/Text.h"
#include "vouchers/NotaAjuste.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace vouchers {
namespace {

// Grid columns, counted from 1. The purchase loader fills only the first three.
constexpr int kDescripcion = 1, kImporte = 2, kClave = 3, kTasa = 4, kBase = 5, kMinimo = 6;

}  // namespace

namespace {

// The model's perception lines of the document at the UEN being processed, in `orden`.
db::RecordSet lineasPercepcion(data::Session& s, const std::string& docContable, const char* orden) {
    db::RecordSet rs;
    // The prefix compared is exactly 13 characters long, and what follows it in the key tells the
    // jurisdictions apart. `orden` is joined to the SQL text because a column name cannot be bound
    // as a parameter, so callers must pass a fixed column name and never input.
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       std::string("SELECT CTM_DESCRIPCION, CTM_CLAVELOGICA FROM IECTBDOCCONTABLESMOD WHERE "
                                   "CTM_SUCURSAL = ? AND CTM_CODIGO = ? AND SUBSTR(CTM_CLAVELOGICA, 1, 13) = "
                                   "'IB_PERCEPCION' ORDER BY ") +
                           orden,
                       {db::Value(s.GLO_UenProceso), db::Value(docContable)});
    return rs;
}

// The columns of a customer's MAESTROCUENTAS row naming its rate code, alternative rate and its
// validity for a jurisdiction (2 Buenos Aires, 13 the City).
struct ColumnasTasa {
    const char *codigo, *alternativa, *vence;
};
const ColumnasTasa& columnasTasa(int jurisdiccion) {
    static const ColumnasTasa kProvincia{"MAE_CODIGOPERCIIBB3895", "MAE_PORCPERCIIBB3895ALT",
                                         "MAE_VENCEPERCIIBB3895ALT"};
    static const ColumnasTasa kCiudad{"MAE_CODIGOPERCIIBBCABA", "MAE_PORCPERCIIBBCABAALT",
                                      "MAE_VENCEPERCIIBBCABAALT"};
    // Every number other than 2 gets the City's columns, so callers have to rule out other
    // jurisdictions first, as AlicuotasPercepciones does.
    return jurisdiccion == 2 ? kProvincia : kCiudad;
}
// The tax row of the customer's rate code for the jurisdiction.
db::RecordSet impuestoCuenta(data::Session& s, int jurisdiccion, const db::RecordSet& cuenta) {
    db::RecordSet impuesto;
    // The jurisdiction number serves directly as the tax code in IMPUESTOS. `cuenta` must include
    // the rate code column of that jurisdiction, and a null there is looked up as code 0.
    s.GLO_SQLADO.GetRS(
        impuesto, s.GLO_ConexionADO,
        "SELECT ITO_PORCENTAJE, ITO_TASAADICIONAL, ITO_MONTO FROM IMPUESTOS WHERE "
        "ITO_CODIGOIMPUESTO = ? AND ITO_CODIGO = ?",
        {db::Value(static_cast<std::int16_t>(jurisdiccion)),
         db::Value(static_cast<std::int16_t>(cuenta[columnasTasa(jurisdiccion).codigo].toInt32Or(0)))});
    return impuesto;
}

// The non-taxable minimum of each perception voucher `k` stored, by tax number (those of
// `jurisdicciones`): the one its register line kept (IETIPOSENTRETEN, written where the branch keeps
// entries); without one, the customer's tax row's, as the voucher's entry showed it.
std::map<int, double> minimosGuardados(data::Session& s, const business::ClaveDocumento& k,
                                       const std::set<int>& jurisdicciones) {
    std::map<int, double> minimos;
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       "SELECT PRR_CODCOMRETENCION, PRR_MINIMONOIMPONIBLE FROM IETIPOSENTRETEN WHERE "
                       "PRR_CLAVEMOVIMIENTO = ? AND PRR_TIPCOMRETENCION = 'CB' AND PRR_CODCOMRETENCION IN "
                       "('B3895', 'D3895', 'B939', 'D939')",
                       {db::Value(business::ClaveMovimiento(k))});
    // The ending tells the tax: "B939" and "D939" go to 13, "B3895" and "D3895" to 2. When several
    // register lines share a tax, the last one read stays.
    for (; !rs.eof(); rs.moveNext())
        minimos[os::Trim(rs[0].toText()).ends_with("939") ? 13 : 2] = rs[1].toDoubleOr(0);
    // When the register covers every jurisdiction asked for, the account and tax tables are not
    // read at all.
    if (std::all_of(jurisdicciones.begin(), jurisdicciones.end(), [&](int j) { return minimos.count(j); }))
        return minimos;
    db::RecordSet cuenta;
    s.GLO_SQLADO.GetRS(cuenta, s.GLO_ConexionADO,
                       "SELECT MAE_CODIGOPERCIIBB3895, MAE_CODIGOPERCIIBBCABA FROM MAESTROCUENTAS WHERE "
                       "MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                       {db::Value(k.UenCuenta), db::Value(k.CodigoCuenta)});
    // If the account is gone, the minimums found in the register are still returned.
    if (cuenta.eof()) return minimos;
    for (int jurisdiccion : jurisdicciones) {
        // A minimum from the register wins over the current tax row, which may have changed since
        // the voucher was saved.
        if (minimos.count(jurisdiccion)) continue;
        db::RecordSet impuesto = impuestoCuenta(s, jurisdiccion, cuenta);
        // A jurisdiction without a tax row is left out of the map and not stored as 0; the caller
        // shows 0 for a missing entry.
        if (!impuesto.eof()) minimos[jurisdiccion] = impuesto["ITO_MONTO"].toDoubleOr(0);
    }
    return minimos;
}

}  // namespace

int CargarFilasPercepciones(data::Session& s, const std::string& docContable, ui::Grid& p) {
    // Emptying the grid first removes the rows of an earlier document, so a model without
    // perception lines leaves it empty and the result is 0.
    p.setMaxRows(0);
    db::RecordSet rs = lineasPercepcion(s, docContable, "CTM_DESCRIPCION");
    int fila = 0;
    for (; !rs.eof(); rs.moveNext()) {
        p.setMaxRows(++fila);
        const std::string descripcion = os::Trim(rs[0].toText());
        // A blank description is shown as "Buenos Aires", whatever jurisdiction the row's key
        // holds.
        p.setText(fila, kDescripcion, descripcion.empty() ? "Buenos Aires" : descripcion);
        p.setText(fila, kImporte, "0");
        p.setText(fila, kClave, rs[1].toText());
        for (int col : {kTasa, kBase, kMinimo}) p.setText(fila, col, "0");
    }
    return fila;
}

int CargarFilasPercepcionesCompra(data::Session& s, const std::string& docContable, ui::Grid& p) {
    p.setMaxRows(0);
    // Purchases order the rows by account instead of by description, keep a blank description
    // blank, and leave the rate, base and minimum columns unset.
    db::RecordSet rs = lineasPercepcion(s, docContable, "CTM_CUENTAFISICA");
    int fila = 0;
    for (; !rs.eof(); rs.moveNext()) {
        p.setMaxRows(++fila);
        p.setText(fila, kDescripcion, os::Trim(rs[0].toText()));
        p.setText(fila, kImporte, "0");
        p.setText(fila, kClave, rs[1].toText());
    }
    return fila;
}

void AlicuotasPercepciones(data::Session& s, ui::Grid& p, const db::RecordSet& cuenta, db::DateTime fecha,
                           bool sinTasa) {
    for (int fila = 1; fila <= p.maxRows(); ++fila) {
        // The amount becomes a formula on each row, even one that ends with a zero rate, so the
        // grid calculates it instead of keeping the "0" loaded earlier.
        p.setFormula(fila, kImporte, FormulaPercepcionIIBBGrilla);
        const int jurisdiccion = JurisdiccionPercepcion(p, fila);
        double tasa = 0, minimo = 0;
        // Rows of another jurisdiction, or an account without a row, keep a rate and minimum of
        // 0.00.
        if ((jurisdiccion == 2 || jurisdiccion == 13) && !cuenta.eof()) {
            const ColumnasTasa& c = columnasTasa(jurisdiccion);
            db::RecordSet impuesto = impuestoCuenta(s, jurisdiccion, cuenta);
            // Without a tax row the alternative rate is not used either, even if it is still
            // valid.
            if (!impuesto.eof()) {
                const db::Value vence = cuenta[c.vence];
                // The alternative rate applies only while its expiry is later than the voucher's
                // date. With an expiry of 30 June, a voucher of 29 June takes it and one of 30
                // June takes the tax row's rate. A null expiry means there is no alternative.
                const bool alternativa = !vence.isNull() && vence.toDate().dateOnly() > fecha.dateOnly();
                const bool situacion4 = cuenta["MAE_SITUACIONIVA"].toInt32Or(0) == 4;
                // `sinTasa` suppresses only the rate; the minimum below is still read and shown.
                if (!sinTasa)
                    tasa = alternativa
                               ? cuenta[c.alternativa].toDoubleOr(0)
                               : impuesto[situacion4 ? "ITO_TASAADICIONAL" : "ITO_PORCENTAJE"].toDoubleOr(0);
                minimo = impuesto["ITO_MONTO"].toDoubleOr(0);
            }
        }
        p.setText(fila, kTasa, DosDecimales(tasa));
        p.setText(fila, kMinimo, DosDecimales(minimo));
    }
}

int JurisdiccionPercepcion(const ui::Grid& p, int fila) {
    // A single row counts as Buenos Aires without looking at its key, so adding a second row makes
    // the first one's key matter.
    if (p.maxRows() == 1) return 2;
    const std::string clave = p.text(fila, kClave);
    // The code starts after the 13-character prefix and one separator: with "013" at offset 14 the
    // result is 13. A shorter key gives 0, which matches neither jurisdiction, and the length test
    // also keeps substr from throwing on an offset past the end.
    return std::atoi(clave.size() > 14 ? clave.substr(14, 3).c_str() : "0");
}

int MostrarPercepcionesGuardadas(data::Session& s, const business::ClaveDocumento& k, double cotizacion,
                                 ui::Grid& p) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       "SELECT DIM_CODCOMCONIMPOSITIV, DIM_TOTALIMPUESTO, DIM_TASA, DIM_BASEIMPONIBLE FROM "
                       "IECTASCTESIM WHERE DIM_TIPOCONCTACTE = ? AND DIM_CONCEPTOCTACTE = ? AND "
                       "DIM_LETRACBANTE = ? AND DIM_PUNTOVENTACBANTE = ? AND DIM_NUMEROCBANTE = ? AND "
                       "DIM_FECHACBANTE = ? AND DIM_CODIGOUEN = ? AND DIM_CODIGOMAE = ? AND "
                       "DIM_CODCOMCONIMPOSITIV IN ('B3895', 'B939') ORDER BY DIM_CODCOMCONIMPOSITIV",
                       {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
                        db::Value(k.Numero), db::Value(k.Fecha.dateOnly()), db::Value(k.UenCuenta),
                        db::Value(k.CodigoCuenta)});
    // The query admits only two codes, so whatever is not "B939" here is "B3895".
    const auto jurisdiccionDe = [](const std::string& codigo) { return codigo == "B939" ? 13 : 2; };
    std::set<int> jurisdicciones;
    for (; !rs.eof(); rs.moveNext()) jurisdicciones.insert(jurisdiccionDe(os::Trim(rs[0].toText())));
    // The first pass only collects the jurisdictions, so their minimums come from one call; with
    // no stored perceptions that lookup is skipped.
    const std::map<int, double> minimos =
        jurisdicciones.empty() ? std::map<int, double>{} : minimosGuardados(s, k, jurisdicciones);
    int mostradas = 0;
    // The set was read to its end above and has to be rewound. The count is of stored lines, not
    // of grid rows.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++mostradas) {
        const std::string codigo = os::Trim(rs[0].toText());
        const int jurisdiccion = jurisdiccionDe(codigo);
        int fila = 0;
        // The first row of the same jurisdiction is reused. In a grid with one row, "B3895" falls
        // on it, while "B939" finds no row for 13 and adds a second.
        for (int r = 1; r <= p.maxRows() && fila == 0; ++r)
            if (JurisdiccionPercepcion(p, r) == jurisdiccion) fila = r;
        if (fila == 0) {
            p.setMaxRows(fila = p.maxRows() + 1);
            p.setText(fila, kDescripcion, codigo);
            p.setText(fila, kClave, "");
        }
        const auto minimo = minimos.find(jurisdiccion);
        p.setText(fila, kMinimo, DosDecimales(minimo == minimos.end() ? 0 : minimo->second));
        // The stored base is multiplied by the voucher's rate, with 0 taken as 1 so that a missing
        // rate does not wipe it out: a base of 100 at 1050 shows 105000.00. The amount and the tax
        // rate are shown as stored.
        const double base = rs[3].toDoubleOr(0) * (cotizacion != 0 ? cotizacion : 1);
        p.setText(fila, kImporte, DosDecimales(rs[1].toDoubleOr(0)));
        p.setText(fila, kTasa, DosDecimales(rs[2].toDoubleOr(0)));
        p.setText(fila, kBase, DosDecimales(base));
    }
    return mostradas;
}

}  // namespace vouchers
