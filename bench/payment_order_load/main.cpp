// The payment-order form, opened headless in view mode on one stored payment order of 3,000
// current-account lines of an SQLite company database: its first activation loads the header and every
// tab, the current-account grid with the 40 columns of each line (SsprCtaCte_LlenarSpread: the lines
// opened and counted once, the grid sized once, each row filled) and its totals, timed in the same
// run against the bare query of those lines stepped to their last row plus the two reads of the
// current-account code that each row makes.
// Last line: "ratio: X", the form's load over the bare path (medians of the runs).
//
//   bench_payment_order_load [--lines N]
#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

namespace {

using banco::Clock;

constexpr int kVeces = 7;

void cargar(db::Connection& c, long lineas) {
    c.execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (1, 'CASA CENTRAL')");
    c.execute(
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_GEN_MONEDAPESOS, "
        "PAR_GEN_MONEDADOLARES) "
        "VALUES (1, '19000101', 1, 2)");
    c.execute("INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'Pesos', 0)");
    c.execute(
        "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('OP', 'Ordenes de "
        "Pago', "
        "1)");
    c.execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('OP', 'PR', 'Orden "
        "de "
        "Pago Proveedores')");
    c.execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, 'ORDPA', "
        "'Ordenes de Pago')");
    c.execute(
        "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_VISIONCTACTE, CCC_MONEDA) "
        "VALUES "
        "(1, 100, 'H', 1)");
    c.execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, CAR_CODDOCCONTABLE, CAR_TIPOENTIDAD, CAR_CODIGOENTIDAD, CAR_MONEDA, CAR_CAMBIO, "
        "CAR_FECHAMOVIMIENTO, CAR_FECHABAJA) VALUES (1, 1, 18, 'OP', 'PR', 'ORDPA', 1, '000010000000001', 1, "
        "1, '2024-03-01', '1900-01-01')");
    auto w = c.bulkWriter(
        "IECARATULASIMPDET",
        {"IMD_SUCURSAL",       "IMD_CARATULA",        "IMD_NROIMPUTACION", "IMD_GRUPOLINEA",
         "IMD_TIPOENTIDAD",    "IMD_CODIGOENTIDAD",   "IMD_CODIGOCTACTE",  "IMD_TIPOCONCTACTE",
         "IMD_CONCEPTOCTACTE", "IMD_CLAVEMOVIMIENTO", "IMD_AFECTACION",    "IMD_DIVISMOVIMIENTO",
         "IMD_MONEDA",         "IMD_CAMBIO",          "IMD_DEUDAMONEDA",   "IMD_DEUDALOCAL",
         "IMD_BRUTOLOCAL",     "IMD_NETOLOCAL",       "IMD_REFERENCIA",    "IMD_BAN_CLAVEMOVIMIENTO"});
    for (long i = 1; i <= lineas; ++i) {
        char clave[32], vale[32];
        std::snprintf(clave, sizeof clave, "A00003%010ld", i);
        std::snprintf(vale, sizeof vale, "S00001%010ld", i);
        w->addRow({"1",
                   "1",
                   "1",
                   std::to_string(i),
                   "1",
                   "000010000000001",
                   "100",
                   "FC",
                   "FAC",
                   clave,
                   "H",
                   "00001",
                   "1",
                   "1",
                   "1000.00",
                   "1000.00",
                   "100.00",
                   "100.00",
                   "Flete " + std::to_string(i),
                   vale});
    }
    w->finish();
}

// The bare path: the lines' query stepped through, and the two code reads of each row.
double consultasDesnudas(db::Connection& c) {
    auto t0 = Clock::now();
    long filas = 0;
    db::RecordSet rs = c.query(
        "SELECT * FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = ? AND IMD_CARATULA = ? AND IMD_NROIMPUTACION = "
        "1 "
        "AND IMD_GRUPOLINEA >= 1 AND IMD_GRUPOLINEA <= 100000 ORDER BY IMD_GRUPOLINEA",
        {db::Value(std::int16_t{1}), db::Value(std::int32_t{1})});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++filas)
        for (int lectura = 0; lectura < 2; ++lectura) {
            db::RecordSet codigo = c.query(
                "SELECT CCC_VISIONCTACTE, CCC_MONEDA FROM IECTACTECODIGOS WHERE CCC_TIPOENTIDAD = ? AND "
                "CCC_CODIGOCTACTE = ?",
                {rs["IMD_TIPOENTIDAD"], rs["IMD_CODIGOCTACTE"]});
            if (codigo.eof()) std::fprintf(stderr, "no code\n");
        }
    const double t = banco::ms(Clock::now() - t0);
    if (filas == 0) std::fprintf(stderr, "no rows\n");
    return t;
}

// The form opened in view mode on the stored order and shown: its first activation loads the header
// and every tab. The milliseconds it took; -1 when the grid does not hold the lines whole.
double mostrarOrden(data::Session& s, long lineas) {
    treasury::payment_order::IEMFRMOrdenesPago f(s);
    f.Action = 4;
    f.primeractivacion = true;
    f.GI_Cla_CAR_SUCURSAL = 1;
    f.GL_Cla_CAR_CARATULA = 1;
    const auto t0 = Clock::now();
    f.show();
    const double t = banco::ms(Clock::now() - t0);
    const ui::Grid& g = f.SsprCtaCte_;
    const bool entera =
        g.maxRows() == lineas && g.value(lineas, 10) == "H" && g.value(lineas, 29) == std::to_string(lineas);
    if (!entera) std::fprintf(stderr, "the payment order did not show its lines (%d rows)\n", g.maxRows());
    f.unload();
    return entera ? t : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const long lineas = banco::argumentoNumero(argc, argv, "--lines", 3000);
    const banco::BaseBanco base =
        banco::baseCargada("payment_order_load.db", "current-account lines", lineas, cargar);
    ui::TestHost host;
    data::Session s(host);
    forms::Libreria libreria(host);
    banco::abrirSesion(s, base.cs);
    consultasDesnudas(*s.conexion);  // warm the page cache of the file

    std::vector<double> forma, desnudo;
    for (int r = 0; r < kVeces; ++r) {
        const double t = mostrarOrden(s, lineas);
        if (t < 0) return 1;
        forma.push_back(t);
        desnudo.push_back(consultasDesnudas(*s.conexion));
    }
    for (const std::string& falla : host.failures()) std::fprintf(stderr, "%s\n", falla.c_str());
    banco::cerrarSesion(s, base);
    banco::imprimirCociente("payment order shown (header, tabs, 40 columns of each current-account line)",
                            forma, "bare line query with the code reads of each line", desnudo);
    return 0;
}
