// Each field of a new payment order's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): an order of the branch 1 to the supplier 1-1004 in dollars at 4.25, with its own
// current-account movement from one withholding source (an advance no debt covers) and one withholding
// row applied, each value of one kind its own, saved into a fresh company and then once per field with
// only that field changed. Through it the document kit's carátula writer with its listing copy, the own
// movement's instalment, the withholding's imputation line with its copy and its register row, and the
// audit row.
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/PosicionesCaratula.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/payment_order/posting/GrabarOrdenPago.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace tesoreriatest;
using db::Value;
namespace po = treasury::payment_order;
using R = po::OrdenPagoAGrabar;
using prueba::Clase;

// Proves which stored columns each field of a payment order feeds, by saving a base record and
// then variants that differ in one field. Registro builds the base, and Posiciones gives the
// header's places both their base values and the columns they should move. The test joins the rows
// made from that list with hand-written ones for the listing copy, audit, current-account movement
// and withholding. VerificarMapeo takes them all together with grabar, which does each save. Since
// one save is compared with another, grabar asks for a new company first, and a field that feeds
// nothing is listed with no columns.
class MapeoOrdenPago : public tesoreriatest::BaseTesoreria {
  protected:
    // Puts in place the numbering a save draws from, all of it for branch 1, the branch Registro
    // uses. Each counter starts at a value of its own (151, 50, 310, and 47 for the book), so a
    // number drawn from the wrong one can be told by its value.
    void SetUp() override {
        BaseTesoreria::SetUp();
        // A skip inside the base SetUp only returns from that function, not from this one. Without
        // this check the lines below would go on using the connection of a test that has already
        // been skipped.
        if (IsSkipped()) return;
        cargarParametros();
        sucursalYOperador();
        s().GLO_UsuarioBloqueo = "ANA";
        // The branch's carátula (151), entry (50) and "OP" book (47) counters,
        // and withholding certificates' (310) counters.
        for (auto [nombre, valor] : {std::pair{"NUMERADOR_CARATULAS", 151},
                                     {"NUMERADOR_ASIENTOS", 50},
                                     {"NUMERADOR_CERTIFICADOS", 310}})
            admin->execute(
                "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, ?)",
                {Value(nombre), Value(std::int32_t{valor})});
        // The range is stored under the type OP. The test also changes the header's own type
        // (position 9) from OP to OX and still expects the order to be saved, with only the
        // CAR_TIPCONCTACTE columns moving, so the book must not come to depend on that position.
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) VALUES ('OP', 1, 'X', 47, 999999)");
    }

    // Saves one variant and returns the connection its rows are read through. It reports failure
    // only by throwing: a false result and a failed step both become a runtime_error, so a caller
    // that gets a connection back knows the order was stored.
    db::Connection& grabar(const R& r) {
        // Has to come before the save. Rows or counters left by the preceding variant would make
        // two saves differ for reasons other than the changed field, and columns would be put down
        // to a field that does not feed them.
        empresaNueva();
        // The save is given a copy, so whatever it does to its argument, the caller's record stays
        // as it was.
        R o = r;
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        try {
            // A save may refuse the order by returning false, without an exception. Let through,
            // that would leave nothing to compare, and a row that expects no column could agree
            // with an order that was never stored.
            if (!po::GrabarOrdenPago(s(), o, n, estado)) throw std::runtime_error("nothing saved");
        } catch (const documents::FallaPasoCaratula& f) {
            // The step that failed and why, for the helper's message.
            std::string por = "?";
            // The cause is held as an exception pointer, whose message can be read only by
            // throwing it again and catching it. The pointer is tested first because rethrowing a
            // null one is undefined. With no cause, or one not derived from std::exception, por
            // keeps its "?" and the message still names the step.
            try {
                if (f.error) std::rethrow_exception(f.error);
            } catch (const std::exception& e) {
                por = e.what();
            } catch (...) {
            }
            // Only step failures are reworded here. Any other exception, such as the runtime_error
            // thrown above for a false result, passes this handler and reaches the caller
            // unchanged.
            throw std::runtime_error(f.paso + ": " + por);
        }
        // The rows have to be read before grabar is called again, because the next call begins
        // with a new company.
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoOrdenPago);

// Used for exchange rates as well as amounts. The result of parse is dereferenced without a test,
// so pass only literals that are sure to parse, such as "4.45".
db::Currency importe(const char* t) {
    return *db::Currency::parse(t);
}

// The record's value of a header position.
db::Value& Celda(R& r, int n) {
    // Returns a reference, so the same accessor serves to fill a place and to change it. Positions
    // are used as indexes directly, with nothing subtracted: position 32, the exchange rate, is
    // caratula[32], and slot 0 is never reached from Posiciones. A negative n would turn into a
    // huge index through the cast.
    return r.cabecera.caratula[static_cast<std::size_t>(n)];
}

// The carátula's values by position, each to its column of IECARATULAS (and of its listing copy, which
// shares them) but the branch (1), the carátula (2), the book's number (16) and the entry (18), which
// the save puts, and 28, which the observations fill. The copy keeps the entry date (3) as its
// CAR_FECHAINGRESO and the cash date (12) as its CAR_FECHAMOVIMIENTO, the header the other way round.
const std::vector<Posicion>& Posiciones() {
    // Each entry holds the position, its kind, the base value, the changed value and the columns
    // expected to move: position 32 goes from 4.25 to 4.35 and should move CAR_CAMBIO in both
    // tables. An empty list is also a check, that the value reaches no column. Amounts carry their
    // position, 3033.01 for 33 and 3038.01 for 38, so a misplaced one shows where it came from.
    // Positions 21 to 24 name no listing column, as the copy takes its address, postal code, VAT
    // condition and tax id from cabecera.lst.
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

// Builds the base record anew on each call. Values of one kind are kept apart so that a stored
// value points to a single field; a new field needs a value not yet used by its kind, and a row in
// the test's table. The table repeats these values as text, with dates turned round (07/12/2024 is
// written 2024-12-07), so both places change together.
R Registro() {
    R o;
    // Must be the branch for which SetUp inserts the counters and the book's range.
    o.sucursal = 1;
    o.pagoA = 1;
    // The header is filled from the same list that later yields the table's position rows, so its
    // base values are written only once. Position 28 gets "veintiocho" while the observations are
    // set apart just below, which lets the test show that CAR_DETALLE follows the observations and
    // not the position.
    LlenarPosiciones<R>(o, Posiciones(), Celda);
    o.cabecera.observaciones = "Pago de noviembre";
    o.cabecera.lst = {"26", "1007",        "Transportes S.A.", "Ruta 9 km 12",  "2001",
                      "27", "30711112242", "Resp. Inscripto",  "PAGO A CUENTAS"};
    // The record carries several voucher type and code pairs: OP/PR in the header, OA/PA here for
    // the audit, OQ/PQ in the movement's key, RT/RQ on the withholding and OC/PC in its register.
    // A column filled from the wrong pair is therefore recognised at once.
    o.comprobante = {Value("OA"), Value("PA")};
    o.uen = 24;
    o.fecha = "03/12/2024";
    o.agrupacion = "97";

    po::CtaCteOrdenPagoAGrabar& c = o.ctasCtes;
    c.sucursal = 1;
    c.fecha = "03/12/2024";
    c.afectacion = "D";
    documents::MovimientoPropioCtaCte& m = c.movimiento;
    // The values go by member order: 1 is the entity type, 31 the account's UEN, 1004 the account.
    // Several neighbours share a type, so swapping 31 and 32 would still compile and would only
    // show as the wrong DEU_ column.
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
    // Differs on purpose from the header's 4.25. DEU_IMPORTEMONEDA is expected to move with this
    // rate and with the source's amount, and the header's rate is expected to move no DEU_ column.
    m.cambio = importe("4.45");
    m.sucursal = 1;
    m.fecha = "08/12/2024";
    m.referencia = "Pago de fletes del mes";
    // The single source, which the test reaches as otrasFuentes[0]. Its due date 10/12/2024 and
    // its detail are what the stored piece should hold, not the movement's own 08/12/2024 and
    // "Pago de fletes del mes".
    c.otrasFuentes = {{importe("1250.35"), "H", "D", "10/12/2024", "Ret. Ganancias", 0}};
    c.referencia = " - Pago de fletes";

    // One withholding row applied, of a regime with no certificate book of its own.
    po::RetencionesOrdenPagoAGrabar& w = o.retenciones;
    w.disponible = true;
    w.fecha = "13/12/2024";
    po::RetencionOrdenPago f;
    f.fila = 1;
    // All three are switched on because the table expects this one row in three places:
    // IECARATULASIMPDET, LST_CARATULASIMPDET and IETIPOSENTRETEN.
    f.linea = f.copia = f.mensual = true;
    // The figures do not agree with each other, and need not: 2.50% of 5010.15 would be 125.25,
    // not 1020.25. The test expects each to be stored as given, so changing the rate moves only
    // the rate columns. The computed pair (5010.15 and 1020.25) goes to the MONEDA columns, the
    // applied pair (5040.45 and 1050.55) to the LOCAL ones and the register.
    f.celdas = {"RT", "RQ", "RET-7", "5010.15", "1020.25", "2.50", "2030.35", "36", "5040.45", "1050.55"};
    w.filas = {f};
    documents::RetencionMensualAGrabar& j = w.sujeto;
    j.paso = "IEMFRMOrdenesPago_SsprRetenciones_GrabarDetalle";
    j.sucursal = 1;
    j.uen = "37";
    j.tipoEntidad = Value(std::int16_t{1});
    j.codigoUen = "38";
    j.codigoMae = "1009";
    // The test moves this date to 16/01/2025, into another month and year, because PRR_ANIOMES is
    // expected to change along with the certificate and due dates.
    j.fecha = "14/12/2024";
    j.razon = "Fletes del Sur S.A.";
    j.domicilio = "Mitre 10 (2000) Rosario";
    j.cuit = "30711112269";
    j.referencia = "Retención de fletes";
    j.tipoConCtaCte = Value("OC");
    j.conceptoCtaCte = Value("PC");
    // Unlike the 2000 written inside the address above, so PRR_CODIGOPOSTAL shows that it comes
    // from this field and not from the address text.
    j.codigoPostal = Value(std::int32_t{2005});
    return o;
}

TEST_P(MapeoOrdenPago, EachFieldOfANewOrderFeedsItsColumns) {
    std::vector<prueba::CampoGrabado<R>> tabla = FilasPosiciones<R>(Posiciones(), Celda);
    // The trailing reference type matters in both helpers. Without it a lambda returns a copy, and
    // ret(r).tipo = "RU" would still compile but change a temporary, leaving the record at its
    // base value.
    const auto ret = [](R& r) -> documents::CeldasRetencion& { return r.retenciones.filas[0].celdas; };
    // The movement's rows capture this helper by reference, so they may be called only while the
    // test body is running.
    const auto mov = [](R& r) -> documents::MovimientoPropioCtaCte& { return r.ctasCtes.movimiento; };
    // Each row changes one field and names every column that should follow, no more and no fewer.
    // Raising the applied base from 5040.45 to 5041.46 should move IMD_BRUTOLOCAL in both line
    // tables and PRR_BASERETENCION, while IMD_BRUTOMONEDA stays, since it belongs to the computed
    // base.
    const std::vector<prueba::CampoGrabado<R>> campos = {
        {"the observations",
         Clase::Texto,
         "Pago de noviembre",
         [](R& r) { r.cabecera.observaciones = "Pago"; },
         {"IECARATULAS.CAR_DETALLE", "LST_CARATULAS.CAR_DETALLE"}},
        // The listing copy's own places 35 to 43, each to its column.
        {"the copy's account UEN",
         Clase::Codigo,
         "26",
         [](R& r) { r.cabecera.lst[0] = "28"; },
         {"LST_CARATULAS.CAR_UENCUENTA"}},
        {"the copy's account",
         Clase::Codigo,
         "1007",
         [](R& r) { r.cabecera.lst[1] = "1008"; },
         {"LST_CARATULAS.CAR_CODIGOCUENTA"}},
        {"the copy's payee",
         Clase::Texto,
         "Transportes S.A.",
         [](R& r) { r.cabecera.lst[2] = "Fletes S.A."; },
         {"LST_CARATULAS.CAR_NOMBRERECIBO"}},
        {"the copy's address",
         Clase::Texto,
         "Ruta 9 km 12",
         [](R& r) { r.cabecera.lst[3] = "Ruta 9 km 14"; },
         {"LST_CARATULAS.CAR_DOMICILIORECIBO"}},
        {"the copy's postal code",
         Clase::Codigo,
         "2001",
         [](R& r) { r.cabecera.lst[4] = "2003"; },
         {"LST_CARATULAS.CAR_CODIGOPOSTAL"}},
        {"the copy's province",
         Clase::Codigo,
         "27",
         [](R& r) { r.cabecera.lst[5] = "29"; },
         {"LST_CARATULAS.CAR_PROVINCIA"}},
        {"the copy's tax id",
         Clase::Codigo,
         "30711112242",
         [](R& r) { r.cabecera.lst[6] = "30711112250"; },
         {"LST_CARATULAS.CAR_CUIT"}},
        {"the copy's VAT condition",
         Clase::Texto,
         "Resp. Inscripto",
         [](R& r) { r.cabecera.lst[7] = "Monotributo"; },
         {"LST_CARATULAS.CAR_CONDICIONIVA"}},
        {"the copy's title",
         Clase::Texto,
         "PAGO A CUENTAS",
         [](R& r) { r.cabecera.lst[8] = "PAGO A VARIOS"; },
         {"LST_CARATULAS.CAR_TITULO"}},
        {"the audit's voucher type",
         Clase::Codigo,
         "OA",
         [](R& r) { r.comprobante.tipo = Value("OB"); },
         {"AUDITORIA.AUD_INFORMACION"}},
        {"the audit's voucher code",
         Clase::Codigo,
         "PA",
         [](R& r) { r.comprobante.codigo = Value("PB"); },
         {"AUDITORIA.AUD_INFORMACION"}},
        // The order's UEN is its lines' branch; with no D/C rows its date and grouping reach no line.
        {"the lines' UEN",
         Clase::Codigo,
         "24",
         [](R& r) { r.uen = 25; },
         {"IECARATULASIMPDET.IMD_SUCURSAL", "LST_CARATULASIMPDET.IMD_SUCURSAL"}},
        {"the lines' date", Clase::Fecha, "2024-12-03", [](R& r) { r.fecha = "01/12/2024"; }, {}},
        {"the lines' grouping", Clase::Codigo, "97", [](R& r) { r.agrupacion = "98"; }, {}},
        {"the movement's entity type",
         Clase::Opcion,
         "1",
         [&](R& r) { mov(r).clave.TIPOENTIDAD = Value(std::int16_t{2}); },
         {"IECTASCTES.DEU_TIPOENTIDAD"}},
        {"the movement's account UEN",
         Clase::Codigo,
         "31",
         [&](R& r) { mov(r).clave.CODIGOUEN = Value(std::int16_t{41}); },
         {"IECTASCTES.DEU_CODIGOUEN"}},
        {"the movement's account",
         Clase::Codigo,
         "1004",
         [&](R& r) { mov(r).clave.CODIGOMAE = Value(std::int32_t{1006}); },
         {"IECTASCTES.DEU_CODIGOMAE"}},
        {"the movement's current account",
         Clase::Codigo,
         "3",
         [&](R& r) { mov(r).clave.CODIGOCTACTE = Value(std::int32_t{4}); },
         {"IECTASCTES.DEU_CODIGOCTACTE"}},
        {"the movement's voucher type",
         Clase::Codigo,
         "OQ",
         [&](R& r) { mov(r).clave.TIPOCONCTACTE = Value("OY"); },
         {"IECTASCTES.DEU_TIPOCONCTACTE"}},
        {"the movement's voucher code",
         Clase::Codigo,
         "PQ",
         [&](R& r) { mov(r).clave.CONCEPTOCTACTE = Value("PY"); },
         {"IECTASCTES.DEU_CONCEPTOCTACTE"}},
        {"the movement's letter",
         Clase::Codigo,
         "X",
         [&](R& r) { mov(r).clave.LETRACBANTE = Value("Y"); },
         {"IECTASCTES.DEU_LETRACBANTE"}},
        {"the movement's point of sale",
         Clase::Codigo,
         "32",
         [&](R& r) { mov(r).clave.PUNTOVENTACBANTE = Value(std::int16_t{42}); },
         {"IECTASCTES.DEU_PUNTOVENTACBANTE"}},
        // The voucher's number is the order's, drawn in the save.
        {"the movement's own number",
         Clase::Codigo,
         "33",
         [&](R& r) { mov(r).clave.NUMEROCBANTE = Value(std::int32_t{43}); },
         {}},
        {"the movement's voucher date",
         Clase::Fecha,
         "2024-12-07",
         [&](R& r) { mov(r).clave.FECHACBANTE = Value("09/12/2024"); },
         {"IECTASCTES.DEU_FECHACBANTE"}},
        // With no debt imputed the whole source is the order's advance: the movement's side (which
        // debts a source covers), its date and its reference (the closing pieces' due date and detail)
        // reach no piece; the source's own side, due date and detail are the piece's.
        {"the movement's side", Clase::Opcion, "D", [&](R& r) { mov(r).afectacion = "H"; }, {}},
        {"the movement's class",
         Clase::Codigo,
         "19",
         [&](R& r) { mov(r).clasemov = Value(std::int16_t{20}); },
         {"IECTASCTES.DEU_CLASEMOV"}},
        {"the movement's grouping",
         Clase::Codigo,
         "34",
         [&](R& r) { mov(r).agrupacion = Value(std::int32_t{44}); },
         {"IECTASCTES.DEU_AGRUPACION"}},
        {"the movement's currency",
         Clase::Codigo,
         "5",
         [&](R& r) { mov(r).moneda = 6; },
         {"IECTASCTES.DEU_MONEDA"}},
        {"the movement's rate",
         Clase::Cambio,
         "4.45",
         [&](R& r) { mov(r).cambio = importe("4.55"); },
         {"IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA"}},
        {"the movement's branch",
         Clase::Codigo,
         "1",
         [&](R& r) { mov(r).sucursal = 2; },
         {"IECTASCTES.DEU_SUCURSAL"}},
        {"the movement's own carátula", Clase::Codigo, "35", [&](R& r) { mov(r).caratula = 45; }, {}},
        {"the movement's date", Clase::Fecha, "2024-12-08", [&](R& r) { mov(r).fecha = "11/12/2024"; }, {}},
        {"the movement's reference",
         Clase::Texto,
         "Pago de fletes del mes",
         [&](R& r) { mov(r).referencia = "Pago de granos"; },
         {}},
        {"the source's side",
         Clase::Opcion,
         "D",
         [](R& r) { r.ctasCtes.otrasFuentes[0].afectacion = "H"; },
         {"IECTASCTES.DEU_AFECTACION"}},
        {"the source's amount",
         Clase::Importe,
         "1250.35",
         [](R& r) { r.ctasCtes.otrasFuentes[0].monto = importe("1260.45"); },
         {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA"}},
        {"the source's due date",
         Clase::Fecha,
         "2024-12-10",
         [](R& r) { r.ctasCtes.otrasFuentes[0].vencimiento = "12/12/2024"; },
         {"IECTASCTES.DEU_FECHADEUDA"}},
        {"the source's detail",
         Clase::Texto,
         "Ret. Ganancias",
         [](R& r) { r.ctasCtes.otrasFuentes[0].detalle = "Ret. IVA"; },
         {"IECTASCTES.DEU_DETALLE"}},
        {"the withholdings' date",
         Clase::Fecha,
         "2024-12-13",
         [](R& r) { r.retenciones.fecha = "15/12/2024"; },
         {"IECARATULASIMPDET.IMD_FECHAMOVIMIENTO", "LST_CARATULASIMPDET.IMD_FECHAMOVIMIENTO"}},
        {"the withholding's type",
         Clase::Codigo,
         "RT",
         [ret](R& r) { ret(r).tipo = "RU"; },
         {"IECARATULASIMPDET.IMD_TIPOCONCTACTE", "IETIPOSENTRETEN.PRR_TIPCOMRETENCION",
          "LST_CARATULASIMPDET.IMD_TIPOCONCTACTE"}},
        {"the withholding's code",
         Clase::Codigo,
         "RQ",
         [ret](R& r) { ret(r).codigo = "RV"; },
         {"IECARATULASIMPDET.IMD_CONCEPTOCTACTE", "IETIPOSENTRETEN.PRR_CODCOMRETENCION",
          "LST_CARATULASIMPDET.IMD_CONCEPTOCTACTE"}},
        {"the withholding's key",
         Clase::Texto,
         "RET-7",
         [ret](R& r) { ret(r).retencion = "RET-8"; },
         {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", "LST_CARATULASIMPDET.IMD_CLAVEMOVIMIENTO",
          "LST_CARATULASIMPDET.IMD_DENOMINACION"}},
        {"the computed base",
         Clase::Importe,
         "5010.15",
         [ret](R& r) { ret(r).baseCalculada = "5011.16"; },
         {"IECARATULASIMPDET.IMD_BRUTOMONEDA", "LST_CARATULASIMPDET.IMD_BRUTOMONEDA"}},
        {"the computed withholding",
         Clase::Importe,
         "1020.25",
         [ret](R& r) { ret(r).retCalculada = "1021.26"; },
         {"IECARATULASIMPDET.IMD_NETOMONEDA", "LST_CARATULASIMPDET.IMD_NETOMONEDA"}},
        {"the withholding's rate",
         Clase::Cambio,
         "2.50",
         [ret](R& r) { ret(r).tasa = "2.60"; },
         {"IECARATULASIMPDET.IMD_PORCDRR", "IETIPOSENTRETEN.PRR_TASA", "LST_CARATULASIMPDET.IMD_PORCDRR"}},
        {"the non-taxable minimum",
         Clase::Importe,
         "2030.35",
         [ret](R& r) { ret(r).minimo = "2031.36"; },
         {"IETIPOSENTRETEN.PRR_MINIMONOIMPONIBLE"}},
        {"the withholding's concept",
         Clase::Codigo,
         "36",
         [ret](R& r) { ret(r).concepto = "39"; },
         {"IECARATULASIMPDET.IMD_CONCEPTORETEN", "IETIPOSENTRETEN.PRR_CONCEPTO",
          "LST_CARATULASIMPDET.IMD_CONCEPTORETEN"}},
        {"the applied base",
         Clase::Importe,
         "5040.45",
         [ret](R& r) { ret(r).baseAplicada = "5041.46"; },
         {"IECARATULASIMPDET.IMD_BRUTOLOCAL", "IETIPOSENTRETEN.PRR_BASERETENCION",
          "LST_CARATULASIMPDET.IMD_BRUTOLOCAL"}},
        {"the applied withholding",
         Clase::Importe,
         "1050.55",
         [ret](R& r) { ret(r).retAplicada = "1051.56"; },
         {"IECARATULASIMPDET.IMD_NETOLOCAL", "IETIPOSENTRETEN.PRR_TOTALRETENCION",
          "LST_CARATULASIMPDET.IMD_NETOLOCAL"}},
        {"the register's UEN",
         Clase::Codigo,
         "37",
         [](R& r) { r.retenciones.sujeto.uen = "40"; },
         {"IETIPOSENTRETEN.PRR_SUCURSAL"}},
        {"the register's entity type",
         Clase::Opcion,
         "1",
         [](R& r) { r.retenciones.sujeto.tipoEntidad = Value(std::int16_t{2}); },
         {"IETIPOSENTRETEN.PRR_TIPOENTIDAD"}},
        {"the register's account UEN",
         Clase::Codigo,
         "38",
         [](R& r) { r.retenciones.sujeto.codigoUen = "42"; },
         {"IETIPOSENTRETEN.PRR_CODIGOUEN"}},
        {"the register's account",
         Clase::Codigo,
         "1009",
         [](R& r) { r.retenciones.sujeto.codigoMae = "1010"; },
         {"IETIPOSENTRETEN.PRR_CODIGOMAE"}},
        {"the register's date",
         Clase::Fecha,
         "2024-12-14",
         [](R& r) { r.retenciones.sujeto.fecha = "16/01/2025"; },
         {"IETIPOSENTRETEN.PRR_ANIOMES", "IETIPOSENTRETEN.PRR_FECHACERTIFICADO",
          "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
        {"the certificate's name",
         Clase::Texto,
         "Fletes del Sur S.A.",
         [](R& r) { r.retenciones.sujeto.razon = "Fletes del Sur"; },
         {"IETIPOSENTRETEN.PRR_RAZONCERTIFICADO"}},
        {"the certificate's address",
         Clase::Texto,
         "Mitre 10 (2000) Rosario",
         [](R& r) { r.retenciones.sujeto.domicilio = "Mitre 12 (2000) Rosario"; },
         {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
        {"the certificate's tax id",
         Clase::Codigo,
         "30711112269",
         [](R& r) { r.retenciones.sujeto.cuit = "30711112277"; },
         {"IETIPOSENTRETEN.PRR_CUITCERTIFICADO"}},
        {"the register's reference",
         Clase::Texto,
         "Retención de fletes",
         [](R& r) { r.retenciones.sujeto.referencia = "Retención"; },
         {"IETIPOSENTRETEN.PRR_REFERENCIA"}},
        {"the register's voucher type",
         Clase::Codigo,
         "OC",
         [](R& r) { r.retenciones.sujeto.tipoConCtaCte = Value("OD"); },
         {"IETIPOSENTRETEN.PRR_TIPOCONCTACTE"}},
        {"the register's voucher code",
         Clase::Codigo,
         "PC",
         [](R& r) { r.retenciones.sujeto.conceptoCtaCte = Value("PD"); },
         {"IETIPOSENTRETEN.PRR_CONCEPTOCTACTE"}},
        {"the register's postal code",
         Clase::Codigo,
         "2005",
         [](R& r) { r.retenciones.sujeto.codigoPostal = Value(std::int32_t{2007}); },
         {"IETIPOSENTRETEN.PRR_CODIGOPOSTAL"}},
    };
    tabla.insert(tabla.end(), campos.begin(), campos.end());
    // The lambda reaches grabar through the captured fixture. Its return type is spelled out so
    // that the connection is passed on by reference and not copied.
    prueba::VerificarMapeo<R>(Registro(), tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
