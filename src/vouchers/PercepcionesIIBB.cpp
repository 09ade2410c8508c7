#include "vouchers/PercepcionesIIBB.h"

#include "platform/os/Text.h"
#include "vouchers/NotaAjuste.h"

#include <cstdlib>

namespace vouchers {
namespace {

constexpr int kDescripcion = 1, kImporte = 2, kClave = 3, kTasa = 4, kBase = 5, kMinimo = 6;

}  // namespace

namespace {

// The model's perception lines of the document at the UEN being processed, in `orden`.
db::RecordSet lineasPercepcion(data::Session& s, const std::string& docContable, const char* orden) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       std::string("SELECT CTM_DESCRIPCION, CTM_CLAVELOGICA FROM IECTBDOCCONTABLESMOD WHERE "
                                   "CTM_SUCURSAL = ? AND CTM_CODIGO = ? AND SUBSTR(CTM_CLAVELOGICA, 1, 13) = "
                                   "'IB_PERCEPCION' ORDER BY ") +
                           orden,
                       {db::Value(s.GLO_UenProceso), db::Value(docContable)});
    return rs;
}

}  // namespace

int CargarFilasPercepciones(data::Session& s, const std::string& docContable, ui::Grid& p) {
    p.setMaxRows(0);
    db::RecordSet rs = lineasPercepcion(s, docContable, "CTM_DESCRIPCION");
    int fila = 0;
    for (; !rs.eof(); rs.moveNext()) {
        p.setMaxRows(++fila);
        const std::string descripcion = os::Trim(rs[0].toText());
        p.setText(fila, kDescripcion, descripcion.empty() ? "Buenos Aires" : descripcion);
        p.setText(fila, kImporte, "0");
        p.setText(fila, kClave, rs[1].toText());
        for (int col : {kTasa, kBase, kMinimo}) p.setText(fila, col, "0");
    }
    return fila;
}

int CargarFilasPercepcionesCompra(data::Session& s, const std::string& docContable, ui::Grid& p) {
    p.setMaxRows(0);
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
        p.setFormula(fila, kImporte, FormulaPercepcionIIBBGrilla);
        const std::string clave = p.text(fila, kClave);
        const int jurisdiccion =
            p.maxRows() == 1 ? 2 : std::atoi(clave.size() > 14 ? clave.substr(14, 3).c_str() : "0");
        double tasa = 0, minimo = 0;
        const char* columnas[2][3] = {
            {"MAE_CODIGOPERCIIBB3895", "MAE_PORCPERCIIBB3895ALT", "MAE_VENCEPERCIIBB3895ALT"},
            {"MAE_CODIGOPERCIIBBCABA", "MAE_PORCPERCIIBBCABAALT", "MAE_VENCEPERCIIBBCABAALT"}};
        if ((jurisdiccion == 2 || jurisdiccion == 13) && !cuenta.eof()) {
            const char* const* c = columnas[jurisdiccion == 2 ? 0 : 1];
            db::RecordSet impuesto;
            s.GLO_SQLADO.GetRS(impuesto, s.GLO_ConexionADO,
                               "SELECT ITO_PORCENTAJE, ITO_TASAADICIONAL, ITO_MONTO FROM IMPUESTOS WHERE "
                               "ITO_CODIGOIMPUESTO = ? AND ITO_CODIGO = ?",
                               {db::Value(static_cast<std::int16_t>(jurisdiccion)),
                                db::Value(static_cast<std::int16_t>(cuenta[c[0]].toInt32Or(0)))});
            if (!impuesto.eof()) {
                const db::Value vence = cuenta[c[2]];
                const bool alternativa = !vence.isNull() && vence.toDate().dateOnly() > fecha.dateOnly();
                const bool situacion4 = cuenta["MAE_SITUACIONIVA"].toInt32Or(0) == 4;
                if (!sinTasa)
                    tasa = alternativa
                               ? cuenta[c[1]].toDoubleOr(0)
                               : impuesto[situacion4 ? "ITO_TASAADICIONAL" : "ITO_PORCENTAJE"].toDoubleOr(0);
                minimo = impuesto["ITO_MONTO"].toDoubleOr(0);
            }
        }
        p.setText(fila, kTasa, DosDecimales(tasa));
        p.setText(fila, kMinimo, DosDecimales(minimo));
    }
}

}  // namespace vouchers
