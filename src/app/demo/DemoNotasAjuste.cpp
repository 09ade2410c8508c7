// The demo's adjustment notes of purchases, sales and VAT.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <vector>

namespace demo {

// The adjustment notes' data: the purchase notes (types "CA"/"CC", the supplier's book at branch 0),
// the sales notes (the Sistema.ini types "NC"/"ND", a book at point of sale 1 with own numbering), the
// VAT adjustment's "CT" code "AJIVA" with the branch's "CT" book; each code with its grouping and an
// accounting document whose model names the ledger accounts of its lines. The notes post to the
// current account the demo's movements use (100). The entry numerator continues the demo's entries.
// Rows another part of the demo may hold already (numerator, "CT" book, ledger accounts) are added
// only when missing.
void poblarNotasAjuste(db::Connection& c) {
    const char* cuentas[][2] = {{kDeudores, "Deudores por Ventas"},
                                {kIvaCredito, "IVA Crédito Fiscal"},
                                {kPercIvaSufridas, "Percepciones de IVA Sufridas"},
                                {kPercIibbSufridas, "Percepciones de II.BB. Sufridas"},
                                {kProveedores, "Proveedores"},
                                {kIvaDebito, "IVA Débito Fiscal"},
                                {kPercIvaDepositar, "Percepciones de IVA a Depositar"}};
    for (const auto& [cuenta, nombre] : cuentas) cuentaContableSiFalta(c, cuenta, nombre);
    insertar(c,
             "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) SELECT ?, "
             "'NUMERADOR_ASIENTOS', (SELECT COALESCE(MAX(ASE_NUMEROASIENTOINT), 0) FROM IECTBASIENTO WHERE "
             "ASE_SUCURSAL = ?) WHERE NOT EXISTS (SELECT 1 FROM IESUCURSALESNUM WHERE SUN_CODIGO = ? AND "
             "SUN_NUMERADOR = 'NUMERADOR_ASIENTOS')",
             {db::Value(kUenCentral), db::Value(kUenCentral), db::Value(kUenCentral)});

    // The accounting documents: a debit note and a credit note of each side mirror each other; the
    // imputation rows carry their own account and side, so their keys stand on both columns.
    struct Linea {
        const char* columna;
        const char* clave;
        const char* cuenta;  // empty: the imputation row's
    };
    struct Documento {
        const char* codigo;
        const char* nombre;
        const char* subdiarioIva;
        std::vector<Linea> lineas;
    };
    const Documento documentos[] = {{"AJNDC",
                                     "Notas de Débito de Compras",
                                     "C",
                                     {{"H", "ACREEDORES_POR_COMPRAS", kProveedores},
                                      {"D", "COMPRAS", ""},
                                      {"D", "COMPRAS_NOGRAVADOS", ""},
                                      {"D", "IVA", kIvaCredito},
                                      {"D", "IVA_PERCEPCION", kPercIvaSufridas},
                                      {"D", "IB_PERCEPCION", kPercIibbSufridas},
                                      {"H", "COMPRAS", ""},
                                      {"H", "COMPRAS_NOGRAVADOS", ""}}},
                                    {"AJNCC",
                                     "Notas de Crédito de Compras",
                                     "C",
                                     {{"D", "ACREEDORES_POR_COMPRAS", kProveedores},
                                      {"H", "COMPRAS", ""},
                                      {"H", "COMPRAS_NOGRAVADOS", ""},
                                      {"H", "IVA", kIvaCredito},
                                      {"H", "IVA_PERCEPCION", kPercIvaSufridas},
                                      {"H", "IB_PERCEPCION", kPercIibbSufridas},
                                      {"D", "COMPRAS", ""},
                                      {"D", "COMPRAS_NOGRAVADOS", ""}}},
                                    {"AJNDV",
                                     "Notas de Débito de Ventas",
                                     "V",
                                     {{"D", "DEUDORES_POR_VENTAS", kDeudores},
                                      {"H", "VENTAS", ""},
                                      {"H", "VENTAS_NOGRAVADOS", ""},
                                      {"H", "IVA", kIvaDebito},
                                      {"H", "IVA_PERCEPCION", kPercIvaDepositar},
                                      {"D", "VENTAS", ""},
                                      {"D", "VENTAS_NOGRAVADOS", ""}}},
                                    {"AJNCV",
                                     "Notas de Crédito de Ventas",
                                     "V",
                                     {{"H", "DEUDORES_POR_VENTAS", kDeudores},
                                      {"D", "VENTAS", ""},
                                      {"D", "VENTAS_NOGRAVADOS", ""},
                                      {"D", "IVA", kIvaDebito},
                                      {"D", "IVA_PERCEPCION", kPercIvaDepositar},
                                      {"H", "VENTAS", ""},
                                      {"H", "VENTAS_NOGRAVADOS", ""}}},
                                    {"AJIVA",
                                     "Ajustes de I.V.A.",
                                     "C",
                                     {{"D", "IVA", kIvaCredito}, {"H", "CUENTA_CORRIENTE", kProveedores}}}};
    for (const Documento& d : documentos) {
        insertar(
            c,
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL, "
            "CTD_SUBDIARIOIVA) VALUES (?, ?, ?, 1, 0, 1, 1, 1, 0, ?)",
            {db::Value(kUenCentral), db::Value(d.codigo), db::Value(d.nombre), db::Value(d.subdiarioIva)});
        std::int16_t secuencia = 0;
        for (const Linea& l : d.lineas)
            lineaModelo(c, d.codigo, l.columna, ++secuencia, l.clave, 0, l.cuenta);
    }

    // The codes: a supplier's debit note raises what the company owes him (H), a customer's debit
    // note what he owes (D); credit notes the other way.
    for (const CodigoDemo& k :
         {CodigoDemo{"CA", "NDEB", "A", "Nota de Débito de Compra", 3, "H", "AJNDC"},
          CodigoDemo{"CA", "NCRE", "A", "Nota de Crédito de Compra", 2, "D", "AJNCC"},
          CodigoDemo{"CC", "NDEB", "B", "Nota de Débito de Compra", 3, "H", "AJNDC"},
          CodigoDemo{"CC", "NCRE", "B", "Nota de Crédito de Compra", 2, "D", "AJNCC"},
          CodigoDemo{"ND", "NDEB", "A", "Nota de Débito de Venta", 3, "D", "AJNDV"},
          CodigoDemo{"NC", "NCRE", "A", "Nota de Crédito de Venta", 2, "H", "AJNCV"},
          CodigoDemo{"CT", "AJIVA", "", "Ajuste de I.V.A. Compras", 40, "H", "AJIVA", "", "N", 1, 3}})
        codigoComprobante(c, k);
    insertar(c,
             "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) VALUES "
             "('CT', 'AJIVA', ?, 'AJIVA')",
             {db::Value(kUenCentral)});

    // The books: a received note keeps the supplier's number (branch 0, CAI book); the sales notes
    // number their own at point of sale 1 with AFIP's voucher codes (2 debit note A, 3 credit note A).
    struct Libro {
        const char* tipo;
        std::int16_t sucursal;
        const char* letra;
        std::int16_t tipoTalonario;
        std::int16_t codigoAfip;
    };
    for (const Libro& l : {Libro{"CA", 0, "A", 1, 0}, Libro{"CC", 0, "B", 1, 0}, Libro{"ND", 1, "A", 0, 2},
                           Libro{"NC", 1, "A", 0, 3}, Libro{"CT", kUenCentral, " ", 1, 0}})
        insertar(
            c,
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, "
            "TCO_CODIGOFECHA) SELECT ?, ?, ?, 0, 99999999, '2000-01-01', 0, ?, ?, 0 WHERE NOT EXISTS "
            "(SELECT 1 FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ? AND TCO_LETRA = ?)",
            {db::Value(l.tipo), db::Value(l.sucursal), db::Value(l.letra), db::Value(l.tipoTalonario),
             db::Value(l.codigoAfip), db::Value(l.tipo), db::Value(l.sucursal), db::Value(l.letra)});
    // The branch's "CT" book numbers every third-party voucher (received ones and VAT adjustments
    // alike): it continues after the stored ones.
    insertar(c,
             "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = (SELECT COALESCE(MAX(TCE_IDCOMPROBANTE), 0) FROM "
             "IETERCEROSCOM WHERE TCE_SUCURSAL = ?) WHERE TCO_TIPO = 'CT' AND TCO_SUCURSAL = ?",
             {db::Value(kUenCentral), db::Value(kUenCentral)});
}

}  // namespace demo
