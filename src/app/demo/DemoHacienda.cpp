// The demo's livestock settlements made by consignees.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <utility>

namespace demo {

// The livestock settlements that consignees make ("Liquidaciones NO Propias"): the purchase (class
// 114, what the company owes the consignee, H) and the sale (class 113, D) under type "LH"; their book
// at branch 0 (the consignee's point of sale and number are typed as they stand); the items of each
// class (the livestock at 100 % of its price, its VAT at 10.5 %) and an entry model per side.
void poblarHacienda(db::Connection& c) {
    for (const auto& [cuenta, nombre] : {std::pair{kVentasHacienda, "Ventas de Hacienda"},
                                         std::pair{kComprasHacienda, "Compras de Hacienda"}})
        cuentaContableSiFalta(c, cuenta, nombre);
    struct Documento {
        const char* codigo;
        const char* nombre;
        const char* subdiarioIva;
        const char* ladoCuenta;
        const char* claveCuenta;
        const char* cuenta;
        const char* claveNeto;
        const char* iva;
    };
    for (const Documento& d : {Documento{"LIQHC", "Liquidaciones de Compra de Hacienda", "C", "H",
                                         "ACREEDORES_CEREAL", kProveedores, "COMPRAS", kIvaCredito},
                               Documento{"LIQHV", "Liquidaciones de Venta de Hacienda", "V", "D",
                                         "DEUDORES_CEREAL", kDeudores, "VENTAS", kIvaDebito}}) {
        insertar(
            c,
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL, "
            "CTD_SUBDIARIOIVA) VALUES (?, ?, ?, 1, 0, 1, 1, 1, 0, ?)",
            {db::Value(kUenCentral), db::Value(d.codigo), db::Value(d.nombre), db::Value(d.subdiarioIva)});
        const char* otroLado = *d.ladoCuenta == 'H' ? "D" : "H";
        lineaModelo(c, d.codigo, d.ladoCuenta, 1, d.claveCuenta, 0, d.cuenta);
        lineaModelo(c, d.codigo, otroLado, 2, d.claveNeto, 0, "");
        lineaModelo(c, d.codigo, otroLado, 3, "IVA", 0, d.iva);
    }
    for (const CodigoDemo& k :
         {CodigoDemo{"LH", "LHC", "A", "Liquidación de Compra de Hacienda", 114, "H", "LIQHC", "", "N", 10},
          CodigoDemo{"LH", "LHV", "A", "Liquidación de Venta de Hacienda", 113, "D", "LIQHV", "", "N", 10}})
        codigoComprobante(c, k);
    itemComprobante(c, 6, "Hacienda Bovina", "100", "D", "N", 114, kComprasHacienda);
    itemComprobante(c, 7, "I.V.A. 10,5 %", "10.5", "D", "I", 114, kIvaCredito);
    itemComprobante(c, 8, "Hacienda Bovina", "100", "D", "N", 113, kVentasHacienda);
    itemComprobante(c, 9, "I.V.A. 10,5 %", "10.5", "D", "I", 113, kIvaDebito);
    insertar(
        c,
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL, "
        "TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, TCO_CODIGOFECHA, "
        "TCO_DESCRIPCION, TCO_NUMEROIMPRESO) VALUES ('LH', 0, 'A', 0, 99999999, '2000-01-01', 0, 0, 0, 0, "
        "'Liquidaciones de Hacienda', 0)",
        {});
}

}  // namespace demo
