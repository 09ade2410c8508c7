// The demo's withholdings on a new receipt.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The company withholds gross income and income tax; account 1-1001 (under IIBB group 23 since its
// creation) is a registered payee of the income-tax concept 94 ("Servicios"), and its two open invoices carry
// their taxable base for both, so that a new receipt paying them computes its withholdings. The dates of the
// implementations the withholding rules ask for (12, 13 and 32) are recorded unless they already are.
void poblarRetencionesRecibo(db::Connection& c) {
    insertar(c, "UPDATE IEEMPRESA SET EMP_RETENCIONGAN = 'S', EMP_RETENCIONIBR = 'S'", {});
    insertar(c,
             "UPDATE MAESTROCUENTAS SET MAE_SITUACIONGCIAS = 1, MAE_CONCEPTOGCIAS = 94 "
             "WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = 1001",
             {db::Value(kUenCentral)});
    const struct {
        std::int16_t codigo;
        db::DateTime desde;
    } implementaciones[] = {{12, db::DateTime::date(2006, 1, 1)},
                            {13, db::DateTime::date(2008, 4, 1)},
                            {32, db::DateTime::date(2021, 1, 1)}};
    for (const auto& i : implementaciones)
        insertar(
            c,
            "INSERT INTO IMPLEMENTACIONESFECHA (IFH_CODIGO, IFH_FECHAVIGENCIA) SELECT ?, ? WHERE NOT EXISTS "
            "(SELECT 1 FROM IMPLEMENTACIONESFECHA WHERE IFH_CODIGO = ?)",
            {db::Value(i.codigo), db::Value(i.desde), db::Value(i.codigo)});
    // The invoices' taxable base: their amount net of a 21 % VAT.
    for (const char* codigo : {"B4396", "G2784"})
        insertar(
            c,
            "INSERT INTO IECTASCTESIM (DIM_TIPOENTIDAD, DIM_CODIGOUEN, DIM_CODIGOMAE, DIM_CODIGOCTACTE, "
            "DIM_TIPOCONCTACTE, DIM_CONCEPTOCTACTE, DIM_LETRACBANTE, DIM_PUNTOVENTACBANTE, "
            "DIM_NUMEROCBANTE, DIM_FECHACBANTE, DIM_CUOTA, DIM_IMPUESTO, DIM_TIPCOMCONIMPOSITIV, "
            "DIM_CODCOMCONIMPOSITIV, DIM_BASEIMPONIBLE, DIM_TOTALIMPUESTO) SELECT DEU_TIPOENTIDAD, "
            "DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_CODIGOCTACTE, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, "
            "DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, DEU_CUOTA, ?, 'CB', "
            "?, ROUND(DEU_IMPORTELOCAL / 1.21, 2), 0 FROM IECTASCTES WHERE DEU_CODIGOUEN = ? AND "
            "DEU_CODIGOMAE = 1001 AND DEU_TIPOCONCTACTE = 'FC'",
            {db::Value(static_cast<std::int16_t>(codigo[0] == 'B' ? 4 : 6)), db::Value(codigo),
             db::Value(kUenCentral)});
}

}  // namespace demo
