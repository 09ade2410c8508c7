// What a new user needs to fill a sales voucher's lines by hand beyond the invoice code and its
// first concept: a second VAT rate on a concept, the Buenos Aires gross-income perception on the
// invoice's journal model with its minimum, and a warehouse of the head office for a remito line.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The concept "VS" 3 (freight, VAT 10.5 %); the perception line "IB_PERCEPCION_002" of the invoices'
// document (Los Aromos' group 26 of tax 2, 6.5 %, over a non-taxable minimum of 1,000), and its VAT
// surcharge and internal-tax lines; the warehouse
// 1 of the head office. After poblarFacturacion.
void poblarRenglonesFacturacion(db::Connection& c) {
    insertar(c,
             "INSERT INTO ARTICULOS (ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, "
             "ART_IMPUTACIONVENTA, ART_UNIDAD, ART_TASAIVA, ART_PRECIOVENTA, ART_MONEDA, ART_TIPOINSUMO) "
             "VALUES ('VS', "
             "'VS', 3, 'FLETE CORTO', '00004000010000100004000010000000000', 1, 2, 420, 1, 'C')",
             {});
    insertar(
        c,
        "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
        "CTM_CLAVELOGICA, CTM_DESCRIPCION, CTM_TIPOENTRADA, CTM_CUENTAFISICA) VALUES (?, 'FACVT', 'H', 6, "
        "'IB_PERCEPCION_002_0000_B1900', 'Buenos Aires', 0, ?)",
        {db::Value(kUenCentral), db::Value(kPercIibb)});
    // The keys the entry's lines of a voucher with VAT surcharge or internal taxes carry; the internal
    // tax's line brings its own account.
    lineaModelo(c, "FACVT", "H", 7, "IVA_ACRECENTAMIENTO", 0, kIvaDebito);
    lineaModelo(c, "FACVT", "H", 8, "IMPUESTOS_INTERNOS", 0, "");
    insertar(c, "UPDATE IMPUESTOS SET ITO_MONTO = 1000 WHERE ITO_CODIGOIMPUESTO = 2 AND ITO_CODIGO = 26", {});
    insertar(c,
             "INSERT INTO DEPOSITOS (DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN) SELECT 1, 'Depósito Central', ? "
             "WHERE NOT EXISTS (SELECT 1 FROM DEPOSITOS WHERE DEP_DEPOSITO = 1)",
             {db::Value(kUenCentral)});
}

}  // namespace demo
