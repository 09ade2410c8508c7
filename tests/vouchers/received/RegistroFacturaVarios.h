// The received voucher that the field tables of a new voucher save, and that a modification's table
// starts from: every date, code, amount and text its own.
#pragma once

#include "vouchers/received/posting/GrabarFacturaVarios.h"

#include <cstdint>

namespace facturavariostest {

// Supplier 3-125's invoice "A" 4-1500 of branch 1 in dollars at 4.25: two grid lines on two
// concepts, every header amount and every entry tax amount its own.
inline vouchers::received::FacturaVariosAGrabar RegistroFacturaVarios() {
    vouchers::received::FacturaVariosAGrabar r;
    r.accion = 1;
    r.sucursalComprobante = 1;
    r.tipoEntidad = db::Value(std::int16_t{5});
    r.codigoCtaCte = "8";
    r.tipo = "CT";
    r.codigo = "FACPR";
    r.conCodigo = true;
    r.docContable = "DCCOM";
    r.subdiario = "11";
    r.uenCompro = "6";
    r.uenCuenta = "3";
    r.codigoCuenta = "125";
    r.uenCuentaValor = 13;
    r.codigoCuentaValor = 126;
    r.tipoMovimiento = 1;
    r.letra = "A";
    r.sucursal = "4";
    r.sucursalValor = 14;
    r.comprobante = "1500";
    r.comprobanteValor = 1501;
    r.fechaEmision = "04/03/2024";
    r.fechaTrabajo = "06/03/2024";
    r.fechaVencimiento = "04/04/2024";
    r.cambio = "4.25";
    r.nombreCuenta = "Agro Insumos SA";
    r.domicilio = "Ruta 8 km 12";
    r.codigoPostalTexto = "B2700";
    r.localidad = "Pergamino";
    r.codigoPostal = db::Value(std::int16_t{2700});
    r.telefono = "4412-3344";
    r.condicionIva = 0;
    r.cuit = "30712345671";
    r.agrupacion = 7;
    r.agrupacionTexto = "17";
    r.referencia = "Honorarios de marzo";
    r.moneda = 2;
    r.monedaAsiento = 12;
    r.subtotal = "2100.10";
    r.noGravado = "1100.20";
    r.iva = "1200.30";
    r.ivaRni = "1300.40";
    r.ivaPercepcion = "1400.50";
    r.impuestos = "1500.60";
    r.ingresosBrutos = "1600.70";
    r.total = "10202.80";
    r.asientoImpuestos = {"1210.31", "1310.41", "1410.51", "1610.71", "1510.61", "9152.80"};
    r.periodoIva = "032024";
    r.cai = "71234567890123";
    r.vencimientoCai = "30/06/2024";
    r.controladorFiscal = false;
    r.afectacionComprobante = "D";
    r.renglones = {{"057", "", "D", "1040.12", "21", "", "", "", "", "", ""},
                   {"058", "", "D", "1060.13", "10.5", "", "", "", "", "", ""}};
    r.cuotas = 1;
    return r;
}

}  // namespace facturavariostest
