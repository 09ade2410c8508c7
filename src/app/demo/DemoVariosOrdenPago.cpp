// What a new payment order's sundry tab finds on the demo: a sundry payee's open bills to choose by hand
// and a live request of Varios to take and to remove.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdio>

namespace demo {

namespace {
// The request of Varios at the head office, and its own number.
constexpr std::int32_t kPopVarios = 190;
constexpr const char* kNumeroPopVarios = "110";
}  // namespace

// The tyre shop "Gomería El Cruce", a sundry payee without an account: bills C 2-520 (18,000 pesos) and
// C 2-521 (US$ 300 at 1,050) open to choose by hand, and bill C 2-522 (7,500 pesos) which the live
// request of Varios 1-190 (no. 110, state 3) asks to pay together with 250 pesos of bank charges (concept
// 07-5 of the payment orders' document). After poblarDCOrdenPago (the concept) and
// poblarSeleccionesOrdenPago (option 40 and the requests' voucher code).
void poblarVariosOrdenPago(db::Connection& c) {
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    const auto dia = [&](int dias) { return db::DateTime::fromSerial(hoy.toSerial() + dias).dateOnly(); };
    const char* nombre = "Gomería El Cruce";
    const char* domicilio = "Ruta 33 km 4";
    const char* cuit = "20301112223";
    comprobanteVarios(
        c, {2, 520, nombre, domicilio, cuit, "Cubiertas para el camión", 1, "1", "18000", dia(-8), dia(22)});
    comprobanteVarios(
        c, {2, 521, nombre, domicilio, cuit, "Cámaras importadas", 2, "1050", "300", dia(-6), dia(24)});
    const std::int32_t pedida = comprobanteVarios(
        c, {2, 522, nombre, domicilio, cuit, "Alineación y balanceo", 1, "1", "7500", dia(-5), dia(25)});

    const db::Value uen(kUenCentral), caratula(kPopVarios), ingreso(dia(-1));
    insertar(
        c,
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, CAR_NROEXTERNO, CAR_MONEDA, CAR_CAMBIO, CAR_FECHAMOVIMIENTO, CAR_FECHAINGRESO, "
        "CAR_TIPOENTIDAD, CAR_CODIGOENTIDAD, CAR_NOMBREENTIDAD, CAR_REFERENCIA, CAR_DETALLE, "
        "CAR_IMPUTCTACTE, CAR_PAGOASALDOCTACTE, CAR_NETOLOCAL, CAR_FECHABAJA) SELECT ?, ?, 52, 'PO', 'POP', "
        "?, 1, 1, ?, ?, PAR_ENT_VARIOS, '000000000000000', ?, 'Pedido de pago de gomería', "
        "'Pagar antes del viernes', 3, 0, 7750, '1900-01-01' FROM IEPARAMETROS WHERE PAR_REGISTRO = 1",
        {uen, caratula, db::Value(kNumeroPopVarios), ingreso, ingreso, db::Value(nombre)});
    char clave[20];
    std::snprintf(clave, sizeof clave, "%05d%010d", kUenCentral, pedida);
    insertar(
        c,
        "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
        "IMD_TIPOENTIDAD, IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, "
        "IMD_FECHAMOVIMIENTO, IMD_DIVISMOVIMIENTO, IMD_MONEDA, IMD_CAMBIO, IMD_NETOMONEDA, IMD_NETOLOCAL, "
        "IMD_REFERENCIA) SELECT ?, ?, 1, 300001, PAR_ENT_VARIOS, 'CT', 'FACPR', ?, 'H', ?, '00001', 1, 1, "
        "7500, 7500, 'Alineación y balanceo' FROM IEPARAMETROS WHERE PAR_REGISTRO = 1",
        {uen, caratula, db::Value(std::string(clave)), db::Value(dia(-5))});
    insertar(
        c,
        "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
        "IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_MONEDA, IMD_CAMBIO, IMD_NETOMONEDA, "
        "IMD_NETOLOCAL, IMD_REFERENCIA) VALUES (?, ?, 1, 200001, 'CT', '000070000000005', 'D', 1, 1, 250, "
        "250, 'Gastos de la transferencia')",
        {uen, caratula});
}

}  // namespace demo
