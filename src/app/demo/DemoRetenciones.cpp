// The demo's withholding and perception vouchers.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The withholding and perception vouchers: the income-tax and gross-income withholdings of a purchase
// ("RI", numbered by the branch's book, printing their certificates), the VAT perception of RG 2459
// ("PI") and the gross-income perception debit and credit notes ("BA"/"TA") of a sale on electronic
// books, which the AFIP control and the reprint list. Each code has its items, its grouping and an
// accounting document whose model takes the counterpart account on either side (the items carry
// their own); the certificates take their numbers from "NUMERADOR_CERTIFICADOS" of each UEN.
void poblarRetenciones(db::Connection& c) {
    const char* cuentas[][2] = {{kRetGanancias, "Retenciones de Ganancias a Depositar"},
                                {kRetIibb, "Retenciones de II.BB. a Depositar"},
                                {kPercIibb, "Percepciones de II.BB. a Depositar"}};
    for (const auto& [cuenta, nombre] : cuentas) cuentaContableSiFalta(c, cuenta, nombre);
    const char* documentos[][3] = {{"RETGA", "Retenciones de Ganancias", kRetGanancias},
                                   {"RETIB", "Retenciones de II.BB.", kRetIibb},
                                   {"PERVT", "Percepciones de Ventas", kDeudores}};
    for (const auto& [codigo, nombre, contrapartida] : documentos) {
        insertar(
            c,
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) "
            "VALUES (?, ?, ?, 1, 0, 1, 1, 1, 0)",
            {db::Value(kUenCentral), db::Value(codigo), db::Value(nombre)});
        std::int16_t secuencia = 0;
        for (const char* columna : {"D", "H"})
            lineaModelo(c, codigo, columna, ++secuencia, "PASE", 0, contrapartida);
    }
    for (const CodigoDemo& k :
         {CodigoDemo{"RI", "G2784", "A", "Retención de Ganancias", 210, "H", "RETGA", "CertifG2784.rpt", "S"},
          CodigoDemo{"RI", "B4396", "A", "Retención de II.BB.", 211, "H", "RETIB", "CertifB4396.rpt", "S"},
          CodigoDemo{"PI", "I2459", "A", "Percepción I.V.A. RG 2459", 237, "D", "PERVT",
                     "ComprobantePercepcionI2459.rpt", "S"},
          CodigoDemo{"BA", "B3895", "A", "Débito Percepción II.BB.", 235, "D", "PERVT",
                     "ComprobanteRetencionI129.rpt", "S"},
          CodigoDemo{"TA", "D3895", "A", "Crédito Percepción II.BB.", 236, "H", "PERVT",
                     "ComprobanteRetencionI129.rpt", "S"}})
        codigoComprobante(c, k);
    // The items of each code's class, on the account each posts to.
    itemComprobante(c, 1, "Retención de Ganancias", "2", "D", nullptr, 210, kProveedores);
    itemComprobante(c, 2, "Retención de II.BB.", "1.5", "D", nullptr, 211, kProveedores);
    itemComprobante(c, 3, "Percepción de II.BB.", "3", "H", nullptr, 235, kPercIibb);
    itemComprobante(c, 4, "Percepción de II.BB.", "3", "D", nullptr, 236, kPercIibb);
    itemComprobante(c, 5, "Percepción de I.V.A.", "3", "H", nullptr, 237, kPercIvaDepositar);
    // The books at point of sale 1: the withholdings and the VAT perception numbered by the branch, the
    // debit and credit notes authorised by AFIP (its codes 2 and 3).
    struct Libro {
        const char* tipo;
        std::int16_t tipoTalonario;
        std::int16_t codigoAfip;
        const char* descripcion;
    };
    for (const Libro& l :
         {Libro{"RI", 0, 0, "Retenciones"}, Libro{"PI", 0, 0, "Percepciones I.V.A."},
          Libro{"BA", 3, 2, "Débitos A Electrónicos"}, Libro{"TA", 3, 3, "Créditos A Electrónicos"}})
        insertar(
            c,
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, "
            "TCO_CODIGOFECHA, TCO_DESCRIPCION, TCO_NUMEROIMPRESO) VALUES (?, 1, 'A', 0, 99999999, "
            "'2000-01-01', 0, ?, ?, 0, ?, 0)",
            {db::Value(l.tipo), db::Value(l.tipoTalonario), db::Value(l.codigoAfip),
             db::Value(l.descripcion)});
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(c,
                 "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (?, "
                 "'NUMERADOR_CERTIFICADOS', 0)",
                 {db::Value(uen)});
}

}  // namespace demo
