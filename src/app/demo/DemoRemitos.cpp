// What the remito services need by hand: the stock of the demo's article in two warehouses (what F8
// on an invoice line shows), and an inputs weighing carrying freight under a tariff agreement, whose
// remito writes its freight voucher when it is saved.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <tuple>

namespace demo {

// Warehouse 2 of the head office; an entry remito ("RA" "RP" 2) of 10 units of "VS" 1 into warehouse 1
// and 4 into warehouse 2; agreement 10 on tariff "CORTA" up to 200 km; the exit weighing 1 of the head
// office, 28,000 kilos over 40 + 10 km at the rates it stored, carried by Martínez. After
// poblarRenglonesFacturacion.
void poblarRemitos(db::Connection& c) {
    const db::Value uen(kUenCentral);
    const db::Value fecha(db::DateTime::date(2024, 3, 12));
    insertar(c,
             "INSERT INTO DEPOSITOS (DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN) SELECT 2, 'Depósito Norte', ? "
             "WHERE NOT EXISTS (SELECT 1 FROM DEPOSITOS WHERE DEP_DEPOSITO = 2)",
             {uen});
    insertar(
        c,
        "INSERT INTO REMITOSCABEZA (CRE_ENTRADASALIDA, CRE_TIPOCOMPROBANTE, CRE_CODIGOCOMPROBANTE, "
        "CRE_LETRACOMPROBANTE, CRE_SUCURSALCOMPROBANTE, CRE_NUMEROCOMPROBANTE, CRE_FECHA, CRE_CODIGOUENCTA, "
        "CRE_CODIGOMAE, CRE_RAZONSOCIALMAE, CRE_OBSERVACION) VALUES ('E', 'RA', 'RP', 'R', 1, 2, ?, 1, 1003, "
        "'Cooperativa Agrícola La Unión', 'Ingreso de stock')",
        {fecha});
    for (const auto& [renglon, cantidad, deposito] : {std::tuple{1, 10, 1}, std::tuple{2, 4, 2}})
        insertar(
            c,
            "INSERT INTO REMITOSRENGLON (RRE_TIPOCOMPROBANTE, RRE_CODIGOCOMPROBANTE, RRE_LETRACOMPROBANTE, "
            "RRE_SUCURSALCOMPROBANTE, RRE_NUMEROCOMPROBANTE, RRE_FECHA, RRE_CODIGOUENCTA, RRE_CODIGOMAE, "
            "RRE_RENGLON, RRE_ENTRADASALIDA, RRE_RUBRO, RRE_SUBRUBRO, RRE_ARTICULO, RRE_CANTIDAD, "
            "RRE_DEPOSITO) VALUES ('RA', 'RP', 'R', 1, 2, ?, 1, 1003, ?, 'E', 'VS', 'VS', 1, ?, ?)",
            {fecha, db::Value(renglon), db::Value(cantidad), db::Value(deposito)});
    insertar(c,
             "INSERT INTO CONVENIOTARIFA (CTA_CODIGOCON, CTA_CODIGOTAR, CTA_INHABILITADO, CTA_PORCENTAJE, "
             "CTA_ADICIONALTIERRA) VALUES (10, 'CORTA', 0, 0, 5)",
             {});
    for (int km : {100, 200})
        insertar(c, "INSERT INTO TARIFAS (TAR_Codigo, TAR_Kilometro, TAR_Monto) VALUES ('CORTA', ?, ?)",
                 {db::Value(km), db::Value(km * 12.0)});
    insertar(
        c,
        "INSERT INTO PESADAS (PES_TIPOPESADA, PES_OPERACION, PES_UENPESADA, PES_PESADA, PES_FECHA, "
        "PES_FLETE, "
        "PES_CODIGOCONVENIOFLETE, PES_UENTRANSPORTISTA, PES_CODIGOTRANSPORTISTA, PES_CODIGOCONDUCTOR, "
        "PES_KMSASFALTOFLETE, PES_KMSTIERRAFLETE, PES_BRUTO, PES_TARA, PES_NETO, PES_ADICIONALCEREALFLETE, "
        "PES_ADICIONALTIERRAFLETE, PES_TARIFATOTALFLETE, PES_TARIFATIERRAFLETE, PES_AFORADOFLETE, "
        "PES_KILOSAFORADOFLETE, PES_OBSERVACIONESFLETE) VALUES ('I', 'S', ?, 1, ?, 1, 10, 1, 1002, 1, 40, "
        "10, 43000, 15000, 28000, 0, 50, 1200, 300, 0, 0, 'Entrega en campo')",
        {uen, fecha});
}

}  // namespace demo
