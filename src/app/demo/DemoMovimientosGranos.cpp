// The demo's grain movements: the loads and campaigns, and for the producer Agropecuaria Los Aromos
// (1-1001) deliveries for storage and services, transfers with Martínez (1-1002) both ways, a sale,
// a barter note, withdrawals and the opening balances, so that every tab of its movements shows rows.
#include "app/demo/AreasDemo.h"
#include "app/demo/EmpresaDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

namespace {

using db::Value;

// Two helpers write one grain ticket each, entrada for incoming and salida for outgoing, and
// poblarMovimientosGranos calls them after filling the code tables their rows refer to. The rows
// are tied together only by repeated values: grain code 1, the campaign year taken once from the
// clock, the account numbers below, and the ticket number with its sequence. The waybill and
// certificate rows find their ticket through that last key. The inserts made here have no exists
// check, so the function expects a database that doesn't hold these rows yet.
constexpr std::int32_t kLosAromos = 1001, kMartinez = 1002;

// An incoming ticket of soy at the head office's plant, with its waybill.
void entrada(db::Connection& c, std::int16_t campania, std::int32_t numero, std::int16_t secuencia,
             std::int16_t tipo, std::int32_t productor, std::int32_t recibe, std::int32_t bruto,
             std::int32_t neto, int dia) {
    // The parameters fill the question marks by position, so a new column must keep both lists in
    // step. The month is 3 + numero % 3, which spreads tickets over March to May: ticket 1 falls
    // in April, 2 in May, 3 in March. The waybill number depends on numero alone, so both
    // sequences of ticket 1 carry 7001. Sequence 1 gets the delivery text and any other sequence
    // the transfer text.
    insertar(
        c,
        "INSERT INTO ROMANEOSENTRADA (ROE_UENROMANEO, ROE_NUMEROROMANEO, ROE_SECUENCIA, ROE_FECHA, "
        "ROE_UENPRODUCTOR, ROE_CODIGOPRODUCTOR, ROE_UENRECIBE, ROE_CODIGORECIBE, ROE_CARGA, ROE_CAMPANIA, "
        "ROE_ESTADO, ROE_TIPOENTRADA, ROE_UENPLANTA, ROE_PROCEDENCIA, ROE_KILOSBRUTOORIGEN, "
        "ROE_KILOSNETOORIGEN, ROE_HUMEDAD, ROE_DETALLE, ROE_TIPOCARTAPORTE, ROE_CODIGOCARTAPORTE, "
        "ROE_LETRACARTAPORTE, ROE_SUCUCARTAPORTE, ROE_NUMECARTAPORTE) VALUES (?, ?, ?, ?, 1, ?, 1, ?, 1, ?, "
        "'R', ?, 1, 1, ?, ?, 13.5, ?, 'CP', 'CP', 'R', 1, ?)",
        {Value(kUenCentral), Value(numero), Value(secuencia),
         Value(db::DateTime::date(campania, 3 + numero % 3, dia)), Value(productor), Value(recibe),
         Value(campania), Value(tipo), Value(bruto), Value(neto),
         Value(secuencia == 1 ? "Entrega de cosecha" : "Transferencia entre productores"),
         Value(7000 + numero)});
}

// An outgoing ticket; unlike entrada it has no producer parameter and books to Los Aromos, at
// sequence 1 and in June.
void salida(db::Connection& c, std::int16_t campania, std::int32_t numero, std::int16_t tipo,
            std::int32_t neto, int dia) {
    // The unloaded weight is derived as 80 kg under the net one, so 12000 leaves 11920; the
    // humidity loss stays at 120 whatever the weight.
    insertar(
        c,
        "INSERT INTO ROMANEOSSALIDA (SAL_UENROMANEO, SAL_NUMEROROMANEO, SAL_SECUENCIA, SAL_FECHA, "
        "SAL_UENPRODUCTOR, SAL_CODIGOPRODUCTOR, SAL_CARGA, SAL_CAMPANIA, SAL_ESTADO, SAL_TIPOSALIDA, "
        "SAL_UENPLANTA, SAL_KILOSNETOSALIDA, SAL_MERMAHUMEDADSALIDA, SAL_KILOSNETODESCARGA, SAL_DETALLE, "
        "SAL_TIPOCARTAPORTE, SAL_CODIGOCARTAPORTE, SAL_LETRACARTAPORTE, SAL_SUCUCARTAPORTE, "
        "SAL_NUMECARTAPORTE) VALUES (?, ?, 1, ?, 1, ?, 1, ?, 'R', ?, 1, ?, 120, ?, 'Retiro del productor', "
        "'CP', 'CP', 'R', 1, ?)",
        {Value(kUenCentral), Value(numero), Value(db::DateTime::date(campania, 6, dia)), Value(kLosAromos),
         Value(campania), Value(tipo), Value(neto), Value(neto - 80), Value(8000 + numero)});
}

}  // namespace

void poblarMovimientosGranos(db::Connection& c) {
    insertar(c,
             "INSERT INTO CARGAS (CAR_CODIGO, CAR_DESCRIPCION, CAR_CODIGODGI) VALUES (1, 'SOJA', 1), (2, "
             "'MAIZ', 2), "
             "(3, 'TRIGO', 3)",
             {});
    // The campaigns are crop years: this year's and the last one.
    const auto campania = static_cast<std::int16_t>(db::DateTime::now().year);
    // Last year's campaign gets no movement here, but poblarNotasCanje dates its note's grain to
    // it, so both rows are needed.
    insertar(c, "INSERT INTO CAMPANIAS (CAM_CODIGO, CAM_ESTADO) VALUES (?, 'A'), (?, 'A')",
             {Value(static_cast<std::int16_t>(campania - 1)), Value(campania)});
    insertar(c, "INSERT INTO LUGARES (LUG_CODIGO, LUG_DESCRIPCION) VALUES (1, 'Pergamino'), (2, 'Junín')",
             {});
    // Sequence 1 rows are the producer's own deliveries, with 0 as the receiving account. Net
    // kilos add up to 88200 for type 1 and 30600 for type 4.
    entrada(c, campania, 1, 1, 1, kLosAromos, 0, 30500, 29800, 4);
    entrada(c, campania, 2, 1, 1, kLosAromos, 0, 28700, 28100, 6);
    entrada(c, campania, 3, 1, 1, kLosAromos, 0, 31200, 30300, 9);
    entrada(c, campania, 4, 1, 4, kLosAromos, 0, 15000, 14600, 12);
    entrada(c, campania, 5, 1, 4, kLosAromos, 0, 16400, 16000, 15);
    // Sequence 2 marks a transfer: the first account is the one credited, the second the one the
    // kilos come from. This row shares ticket 1 with the delivery above, so only the sequence
    // tells them apart. Gross equals net.
    entrada(c, campania, 1, 2, 1, kMartinez, kLosAromos, 5000, 5000, 20);  // Los Aromos passes 5000 kg
    entrada(c, campania, 6, 2, 1, kLosAromos, kMartinez, 2000, 2000, 22);  // and receives 2000 kg
    // The key is written as literals while entrada binds kUenCentral, so this row and the
    // certificate below meet ticket 1, sequence 1 only while that constant is 1.
    insertar(c,
             "INSERT INTO CARTAPORTE (POR_OPERACION, POR_UENROMANEO, POR_NUMEROROMANEO, POR_SECUENCIA, "
             "POR_UENTRANSPORTISTA, POR_CODIGOTRANSPORTISTA, POR_RAZONSOCIALTRANSPORTISTA, POR_TARIFAFLETE) "
             "VALUES "
             "('E', 1, 1, 1, 1, 1003, 'Cooperativa Agrícola La Unión', 18.5)",
             {});
    insertar(c,
             "INSERT INTO ROMANEOSBOLETINCERTIFICADO (RBC_ENTRADASALIDA, RBC_UENROMANEO, RBC_NUMEROROMANEO, "
             "RBC_SECUENCIA, RBC_SUCURSALC1116A, RBC_NUMEROC1116A) VALUES ('E', 1, 1, 1, 1, 4501)",
             {});
    insertar(
        c,
        "INSERT INTO PARCIALCOMPRA (PAC_TIPOCOMPROBANTE, PAC_CODIGOCOMPROBANTE, PAC_UENOFICIAL, "
        "PAC_NUMEROOFICIAL, PAC_SUCURSALCOMPROBANTE, PAC_NUMEROCOMPROBANTE, PAC_FECHA, PAC_UENPRODUCTOR, "
        "PAC_CODIGOPRODUCTOR, PAC_RAZONSOCIAL, PAC_DETALLE, PAC_CARGA, PAC_CAMPANIA, PAC_UENPLANTA, "
        "PAC_TIPOMOVIMIENTO, PAC_KILOS, PAC_PRECIOQUINTAL) VALUES ('LP', 'LP', 1, 9001, 1, 9001, ?, 1, ?, "
        "'Agropecuaria Los Aromos', 'Venta de soja', 1, ?, 1, 'A', 20000, 3150)",
        {Value(db::DateTime::date(campania, 5, 10)), Value(kLosAromos), Value(campania)});
    // A header without lines, under its own code and number, so it stays apart from the "NK" note
    // that poblarNotasCanje stores with a line.
    insertar(
        c,
        "INSERT INTO NOTACANJECABEZA (CNC_TIPOCOMPROBANTE, CNC_CODIGOCOMPROBANTE, CNC_LETRACOMPROBANTE, "
        "CNC_SUCURSALCOMPROBANTE, CNC_NUMEROCOMPROBANTE, CNC_CODIGOUENCTA, CNC_CODIGOMAE, CNC_FECHA, "
        "CNC_RAZONSOCIALMAE, CNC_CARGA, CNC_CAMPANIA, CNC_CANTIDADDEVOLVER, CNC_DETALLE, CNC_PARCIALNUMERO) "
        "VALUES ('NC', 'NCJ', 'X', 1, 15, 1, ?, ?, 'Agropecuaria Los Aromos', 1, ?, 3500, 'Canje por "
        "fertilizante', 0)",
        {Value(kLosAromos), Value(db::DateTime::date(campania, 2, 14)), Value(campania)});
    salida(c, campania, 1, 1, 12000, 3);
    salida(c, campania, 2, 7, 6000, 8);
    // Two balances of the same grain and campaign, 8000 kg under "A" and 1500 under "S", told
    // apart by the balance type. Account and campaign are bound once per row, and the plant is 0
    // here, not 1 as on the tickets.
    insertar(
        c,
        "INSERT INTO SALDOSCEREAL (SCA_TIPOSALDO, SCA_UENCUENTA, SCA_NUMEROCUENTA, SCA_CEREAL, SCA_CAMPANIA, "
        "SCA_UENPLANTA, SCA_KILOSSALDO, SCA_CANCELAKILOS) VALUES ('A', 1, ?, 1, ?, 0, 8000, 0), ('S', 1, ?, "
        "1, "
        "?, 0, 1500, 0)",
        {Value(kLosAromos), Value(campania), Value(kLosAromos), Value(campania)});
}

}  // namespace demo
