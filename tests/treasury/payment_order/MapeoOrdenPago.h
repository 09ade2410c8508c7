// What the payment order's field tables share: a company with the branch's numerators and "OP" book, the
// save of a record into a fresh company (a failing step named with its error for the helper's message),
// the header's positions each with its own value, and an order of the branch 1 to the supplier 1-1004 in
// dollars at 4.25 with its own current-account movement from one withholding source and one withholding
// row applied.
#pragma once

#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/MapeoTesoreria.h"
#include "tests/treasury/PosicionesCaratula.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/payment_order/posting/GrabarOrdenPago.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace mapeoordenpago {

using namespace tesoreriatest;
using db::Value;
namespace po = treasury::payment_order;
using R = po::OrdenPagoAGrabar;
using prueba::Clase;

// A ledger account of its own for each branch and use.
inline std::string Cuenta(std::int16_t sucursal, int uso) {
    std::string c = std::to_string(sucursal * 10000 + uso);
    return std::string(35 - c.size(), '0') + c;
}
inline const char* const kAgrupacion97 = "00030000000000000000000000000000097";
inline const char* const kAgrupacion98 = "00030000000000000000000000000000098";

// A stored instalment of a current account: its key and what it was issued for.
struct DeudaCtaCte {
    std::int16_t tipoEntidad, uen;
    std::int32_t cuenta, ctaCte;
    const char *tipo, *codigo, *letra;
    std::int16_t puntoVenta;
    std::int32_t numero;
    db::DateTime fecha;
    std::int16_t cuota;
    db::DateTime vencimiento;
    std::int16_t moneda;
    const char *cambio, *importeMoneda, *importeLocal;
};

class MapeoOrdenPago : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        sucursalYOperador();
        s().GLO_UsuarioBloqueo = "ANA";
        // The branch's carátula (40151: past what 16 bits hold, as a branch's counter of every treasury
        // document reaches), entry (50) and "OP" book (47) counters, and withholding certificates' (310)
        // counters.
        Numeradores(
            *admin, 1,
            {{"NUMERADOR_CARATULAS", 40151}, {"NUMERADOR_ASIENTOS", 50}, {"NUMERADOR_CERTIFICADOS", 310}});
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) VALUES ('OP', 1, 'X', 47, 999999)");
    }

    // The accounting document "ORDPA" of the branches 1 and 2 with its model (values, two withholding
    // regimes and the current account), the cash accounts of the desks 73 and 74 in pesos and dollars, and
    // the groupings 97 and 98 with accounts of their own: what the entry of AsientoOrden() posts to.
    void contabilidad() {
        // The document's model on the branches 1 and 2, each of its own accounts.
        for (std::int16_t sucursal : {std::int16_t{1}, std::int16_t{2}}) {
            prueba::fila(*admin, "IECTBDOCCONTABLES",
                         {{"CTD_SUCURSAL", sucursal},
                          {"CTD_DOCCONTABLE", "ORDPA"},
                          {"CTD_DENOMINACION", "Ordenes de Pago"},
                          {"CTD_SUBDIARIO", std::int16_t{1}},
                          {"CTD_RESUMECUENTAS", std::int16_t{0}}});
            std::int16_t secuencia = 0;
            for (auto [columna, clave, cuenta] : {std::tuple{"H", "VALORES", std::string()},
                                                  std::tuple{"H", "RETENCION_B4396", Cuenta(sucursal, 1)},
                                                  std::tuple{"H", "RETENCION_G2784", Cuenta(sucursal, 2)},
                                                  std::tuple{"D", "CUENTA_CORRIENTE", std::string()}})
                admin->execute(
                    "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, "
                    "CTM_NROSECUENCIA, "
                    "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) "
                    "VALUES (?, 'ORDPA', ?, ?, ?, 0, -1, 0, ?)",
                    {Value(sucursal), Value(columna), Value(++secuencia), Value(clave), Value(cuenta)});
            // The cash accounts of the desks 73 and 74 in pesos (1) and dollars (2).
            for (std::int32_t caja : {73, 74})
                for (std::int16_t moneda : {std::int16_t{1}, std::int16_t{2}})
                    prueba::fila(*admin, "IECAJASCTAS",
                                 {{"CAC_SUCURSAL", sucursal},
                                  {"CAC_CAJA", caja},
                                  {"CAC_MONEDA", moneda},
                                  {"CAC_CLAVE", "CAJA_EFECTIVO"},
                                  {"CAC_CUENTAFISICA", Cuenta(sucursal, caja * 10 + moneda)}});
        }
        admin->execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_IMPUTACION) VALUES (97, ?), (98, ?)",
                       {Value(kAgrupacion97), Value(kAgrupacion98)});
    }

    // Open payment requests ("PO", to be paid on account) a row or the order may settle, by UEN and number.
    void pedidos(std::initializer_list<std::pair<int, int>> claves) {
        for (auto [uen, caratula] : claves)
            prueba::fila(*admin, "IECARATULAS",
                         {{"CAR_SUCURSAL", static_cast<std::int16_t>(uen)},
                          {"CAR_CARATULA", std::int32_t{caratula}},
                          {"CAR_TIPCONCTACTE", "PO"},
                          {"CAR_IMPUTCTACTE", std::int16_t{3}},
                          {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 20)},
                          {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
    }
    // A stored instalment on "H", in a foreign currency.
    void deuda(const DeudaCtaCte& e) {
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", e.tipoEntidad},
                      {"DEU_CODIGOUEN", e.uen},
                      {"DEU_CODIGOMAE", e.cuenta},
                      {"DEU_CODIGOCTACTE", e.ctaCte},
                      {"DEU_TIPOCONCTACTE", e.tipo},
                      {"DEU_CONCEPTOCTACTE", e.codigo},
                      {"DEU_LETRACBANTE", e.letra},
                      {"DEU_PUNTOVENTACBANTE", e.puntoVenta},
                      {"DEU_NUMEROCBANTE", e.numero},
                      {"DEU_FECHACBANTE", e.fecha},
                      {"DEU_CUOTA", e.cuota},
                      {"DEU_FECHADEUDA", e.vencimiento},
                      {"DEU_AFECTACION", "H"},
                      {"DEU_MONEDA", e.moneda},
                      {"DEU_CAMBIO", tesoreriatest::pesos(e.cambio)},
                      {"DEU_IMPORTEMONEDA", tesoreriatest::pesos(e.importeMoneda)},
                      {"DEU_IMPORTELOCAL", tesoreriatest::pesos(e.importeLocal)}});
    }

    db::Connection& grabar(const R& r) {
        empresaNueva();
        R o = r;
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        GrabarNombrandoPaso([&] { return po::GrabarOrdenPago(s(), o, n, estado); });
        return *admin;
    }
};
inline db::Currency importe(const char* t) {
    return *db::Currency::parse(t);
}

// The record's value of a header position.
inline db::Value& Celda(R& r, int n) {
    return r.cabecera.caratula[static_cast<std::size_t>(n)];
}

// The carátula's values by position, each to its column of IECARATULAS (and of its listing copy, which
// shares them) but the branch (1), the carátula (2), the book's number (16) and the entry (18), which
// the save puts, and 28, which the observations fill. The copy keeps the entry date (3) as its
// CAR_FECHAINGRESO and the cash date (12) as its CAR_FECHAMOVIMIENTO, the header the other way round.
inline const std::vector<Posicion>& Posiciones() {
    static const std::vector<Posicion> p = {
        {1, Clase::Codigo, "61", "62", {}},
        {2, Clase::Codigo, "63", "64", {}},
        {3,
         Clase::Fecha,
         "02/12/2024",
         "04/12/2024",
         {"IECARATULAS.CAR_FECHAMOVIMIENTO", "LST_CARATULAS.CAR_FECHAINGRESO"}},
        {4, Clase::Codigo, "65", "66", {"IECARATULAS.CAR_GRUPOOPERADOR", "LST_CARATULAS.CAR_GRUPOOPERADOR"}},
        {5,
         Clase::Codigo,
         "67",
         "68",
         {"IECARATULAS.CAR_CODIGOOPERADOR", "LST_CARATULAS.CAR_CODIGOOPERADOR"}},
        {6, Clase::Codigo, "69", "70", {"IECARATULAS.CAR_TIPOENTIDAD", "LST_CARATULAS.CAR_TIPOENTIDAD"}},
        {7, Clase::Codigo, "18", "72", {"IECARATULAS.CAR_CLASEMOV", "LST_CARATULAS.CAR_CLASEMOV"}},
        {8,
         Clase::Opcion,
         "0",
         "1",
         {"IECARATULAS.CAR_IMPUTACIONUNICA", "LST_CARATULAS.CAR_IMPUTACIONUNICA"}},
        {9, Clase::Codigo, "OP", "OX", {"IECARATULAS.CAR_TIPCONCTACTE", "LST_CARATULAS.CAR_TIPCONCTACTE"}},
        {10, Clase::Codigo, "PR", "PX", {"IECARATULAS.CAR_CODCONCTACTE", "LST_CARATULAS.CAR_CODCONCTACTE"}},
        {11, Clase::Codigo, "73", "74", {"IECARATULAS.CAR_CAJA", "LST_CARATULAS.CAR_CAJA"}},
        {12,
         Clase::Fecha,
         "05/12/2024",
         "06/12/2024",
         {"IECARATULAS.CAR_FECHAINGRESO", "LST_CARATULAS.CAR_FECHAMOVIMIENTO"}},
        {13,
         Clase::Texto,
         "PUESTO-3",
         "PUESTO-4",
         {"IECARATULAS.CAR_EQUIPOINGRESO", "LST_CARATULAS.CAR_EQUIPOINGRESO"}},
        {14,
         Clase::Fecha,
         "01/01/1900",
         "02/01/1900",
         {"IECARATULAS.CAR_FECHABAJA", "LST_CARATULAS.CAR_FECHABAJA"}},
        {15,
         Clase::Codigo,
         "ORDPA",
         "ORDPX",
         {"IECARATULAS.CAR_CODDOCCONTABLE", "LST_CARATULAS.CAR_CODDOCCONTABLE"}},
        {16, Clase::Codigo, "75", "76", {}},
        {17,
         Clase::Codigo,
         "77",
         "78",
         {"IECARATULAS.CAR_CODIGOSUBDIARIO", "LST_CARATULAS.CAR_CODIGOSUBDIARIO"}},
        {18, Clase::Codigo, "79", "80", {}},
        {19,
         Clase::Codigo,
         "000010000001004",
         "000010000001005",
         {"IECARATULAS.CAR_CODIGOENTIDAD", "LST_CARATULAS.CAR_CODIGOENTIDAD"}},
        {20,
         Clase::Texto,
         "Transportes del Litoral S.A.",
         "Transportes del Litoral",
         {"IECARATULAS.CAR_NOMBREENTIDAD", "LST_CARATULAS.CAR_NOMBREENTIDAD"}},
        {21, Clase::Texto, "Av. Belgrano 455", "Av. Belgrano 457", {"IECARATULAS.CAR_DOMICILIO"}},
        {22, Clase::Codigo, "2000", "2002", {"IECARATULAS.CAR_CODPOSTAL"}},
        {23, Clase::Codigo, "81", "82", {"IECARATULAS.CAR_CODIGOIVA"}},
        {24, Clase::Codigo, "30711112226", "30711112234", {"IECARATULAS.CAR_CUIT"}},
        {25, Clase::Codigo, "83", "84", {"IECARATULAS.CAR_AGRUPACIONCTACTE", "LST_CARATULAS.CAR_AGRUPACION"}},
        {26, Clase::Texto, "S", "N", {"LST_CARATULAS.CAR_APROPIACIONIVA"}},
        {27,
         Clase::Texto,
         "Pago de fletes",
         "Pago de fletes de octubre",
         {"IECARATULAS.CAR_REFERENCIA", "LST_CARATULAS.CAR_REFERENCIA"}},
        {28, Clase::Texto, "veintiocho", "otro veintiocho", {}},
        {29, Clase::Codigo, "85", "86", {"IECARATULAS.CAR_CODIGOCTACTE", "LST_CARATULAS.CAR_CODIGOCTACTE"}},
        {30, Clase::Texto, "treinta", "otro treinta", {"LST_CARATULAS.CAR_RESERVADO"}},
        {31, Clase::Codigo, "2", "3", {"IECARATULAS.CAR_MONEDA", "LST_CARATULAS.CAR_MONEDA"}},
        {32, Clase::Cambio, "4.25", "4.35", {"IECARATULAS.CAR_CAMBIO", "LST_CARATULAS.CAR_CAMBIO"}},
        {33, Clase::Importe, "3033.01", "3033.11", {"LST_CARATULAS.CAR_TOTALMONEDA"}},
        {34,
         Clase::Importe,
         "3034.01",
         "3034.11",
         {"IECARATULAS.CAR_NETOLOCAL", "LST_CARATULAS.CAR_TOTALLOCAL"}},
        {35, Clase::Importe, "3035.01", "3035.11", {"LST_CARATULAS.CAR_NETOMONEDA"}},
        {36, Clase::Codigo, "87", "88", {"LST_CARATULAS.CAR_CANTIDADIMPUTACIONES"}},
        {37, Clase::Opcion, "2", "3", {"IECARATULAS.CAR_IMPUTCTACTE", "LST_CARATULAS.CAR_IMPUTCTACTE"}},
        {38, Clase::Importe, "3038.01", "3038.11", {"IECARATULAS.CAR_PAGOASALDOCTACTE"}},
        {39, Clase::Codigo, "89", "90", {"LST_CARATULAS.CAR_ULTIMAIMPUTACION"}},
        {40, Clase::Codigo, "91", "92", {"IECARATULAS.CAR_PUNTOVENTARECIBO"}},
        {41, Clase::Codigo, "93", "94", {"IECARATULAS.CAR_NUMERORECIBO"}},
    };
    return p;
}

inline R Registro() {
    R o;
    o.sucursal = 1;
    o.pagoA = 1;
    LlenarPosiciones<R>(o, Posiciones(), Celda);
    o.cabecera.observaciones = "Pago de noviembre";
    o.cabecera.lst = {"26", "1007",        "Transportes S.A.", "Ruta 9 km 12",  "2001",
                      "27", "30711112242", "Resp. Inscripto",  "PAGO A CUENTAS"};
    o.comprobante = {Value("OA"), Value("PA")};
    o.uen = 24;
    o.fecha = "03/12/2024";
    o.agrupacion = "97";

    po::CtaCteOrdenPagoAGrabar& c = o.ctasCtes;
    c.sucursal = 1;
    c.fecha = "03/12/2024";
    c.afectacion = "D";
    documents::MovimientoPropioCtaCte& m = c.movimiento;
    m.clave = {Value(std::int16_t{1}),
               Value(std::int16_t{31}),
               Value(std::int32_t{1004}),
               Value(std::int32_t{3}),
               Value("OQ"),
               Value("PQ"),
               Value("X"),
               Value(std::int16_t{32}),
               Value(std::int32_t{33}),
               Value("07/12/2024")};
    m.afectacion = "D";
    m.clasemov = Value(std::int16_t{19});
    m.agrupacion = Value(std::int32_t{34});
    m.moneda = 5;
    m.cambio = importe("4.45");
    m.sucursal = 1;
    m.fecha = "08/12/2024";
    m.referencia = "Pago de fletes del mes";
    c.otrasFuentes = {{importe("1250.35"), "H", "D", "10/12/2024", "Ret. Ganancias", 0}};
    c.referencia = " - Pago de fletes";

    // One withholding row applied, of a regime with no certificate book of its own.
    po::RetencionesOrdenPagoAGrabar& w = o.retenciones;
    w.disponible = true;
    w.fecha = "13/12/2024";
    po::RetencionOrdenPago f;
    f.fila = 1;
    f.linea = f.copia = f.mensual = true;
    f.celdas = CeldasRetencionAplicada();
    w.filas = {f};
    SujetoRetencion(w.sujeto, "IEMFRMOrdenesPago_SsprRetenciones_GrabarDetalle");
    return o;
}

// The order's journal entry on the branch 1's "ORDPA": the cash paid from the desk 73 in dollars, a
// withholding of B4396 applied and the advance left open on the grouping 97, balanced, in pesos.
inline po::AsientoOrdenPago AsientoOrden() {
    po::AsientoOrdenPago a;
    documents::AsientoCaratula& k = a.asiento;
    k.sucursal = 1;
    k.fecha = db::DateTime::date(2024, 12, 3);
    k.codigo = {1, "OP", "PR", "ORDPA", 18, "85"};
    k.codigoEntidad = "000010000001004";
    k.moneda = 5;
    k.cambio = importe("4.15");
    k.caja = 73;
    k.egreso = true;
    documents::ValorAsiento v;
    v.fila = 3;
    v.clase = 1;
    v.moneda = 2;
    v.totalMoneda = importe("1020.15");
    v.cambio = importe("2.94");
    v.totalLocal = importe("3000.45");
    k.valores = {v};
    k.retenciones = {{"B4396", importe("1050.35")}};
    k.anticipo = importe("4050.80");
    k.agrupacion = 97;
    a.titulo = "PAGO A CUENTAS";
    a.detalle = "Transportes del Litoral S.A. Pago de fletes";
    return a;
}

// The columns of an imputation line and of its listing copy, by name after "IMD_".
inline std::vector<std::string> Lineas(const std::vector<std::string>& columnas) {
    std::vector<std::string> r;
    for (const std::string& c : columnas) {
        r.push_back("IECARATULASIMPDET.IMD_" + c);
        r.push_back("LST_CARATULASIMPDET.IMD_" + c);
    }
    return r;
}
inline std::vector<std::string> Con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A grid of one row (row 1) with the cells by column as the grid shows them, the rest empty.
inline po::GrillaGrabacion GrillaDeUnaFila(int columnas,
                                           const std::vector<std::pair<int, const char*>>& celdas) {
    po::FilaGrabacion f;
    f.fila = 1;
    f.celdas.assign(static_cast<std::size_t>(columnas) + 1, std::string());
    for (auto [c, v] : celdas) f.celdas[static_cast<std::size_t>(c)] = v;
    return {true, {f}};
}
// A case's change of one cell of the grid's first row: `celda(columna, valor)`.
inline auto CambioDeCelda(po::GrillaGrabacion R::*grilla) {
    return [grilla](int c, const char* v) {
        return [grilla, c, v](R& r) { (r.*grilla).filas[0].celdas[static_cast<std::size_t>(c)] = v; };
    };
}
// What a request taken by the order stores: its state, the paying order and the row's stamps.
inline const std::vector<std::string>& ColumnasPedido() {
    static const std::vector<std::string> c = {"IECARATULAS.CAR_CARATULAPAGO", "IECARATULAS.CAR_IMPUTCTACTE",
                                               "IECARATULAS.CAR_SUCURSALPAGO", "IECARATULAS.TRA_OPERACION",
                                               "IECARATULAS.TRA_SUCURSAL"};
    return c;
}

}  // namespace mapeoordenpago
