// The receipt form showing one stored receipt of 2,000 current-account lines, 200 D/C accounting lines
// and 300 value lines on an SQLite company database, every tab loaded, timed in the same run against
// the bare queries of those lines stepped to their last row plus the two reads of the current-account
// code that each current-account row makes.
// Last line: "ratio: X", the form's load over the bare path (medians of the runs).
//
//   bench_receipt_view [--lines N]   (N current-account lines; the D/C and value lines stay fixed)
#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "treasury/receipt/IEMFRMRecibos.h"

namespace {

using banco::Clock;

// An odd number of runs makes the median one measured run, not the mean of two.
constexpr int kVeces = 7;
// cargar writes this many rows and main expects the same counts in the grids, so both sides must
// keep using these constants.
constexpr int kLineasDC = 200, kValores = 300;

// Writes the few code rows the receipt refers to, then its header, then its lines through two bulk
// writers. The receipt is branch 1, number 1; consultasDesnudas binds that pair and main sets it
// on the form, so a change here has to be made in all three places.
void cargar(db::Connection& c, long lineas) {
    c.execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (1, 'CASA CENTRAL')");
    c.execute(
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_GEN_MONEDAPESOS, "
        "PAR_GEN_MONEDADOLARES, PAR_CTB_NIVELCODCTA, PAR_CTB_DIGITOSNIVEL1, PAR_CTB_DIGITOSNIVEL2, "
        "PAR_CTB_DIGITOSNIVEL3, PAR_CTB_DIGITOSNIVEL4, PAR_CTB_DIGITOSNIVEL5) VALUES (1, '19000101', 1, 2, "
        "5, "
        "1, 2, 2, 2, 2)");
    c.execute("INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'Pesos', 0)");
    c.execute(
        "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('RC', 'Recibos', 1)");
    c.execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('RC', 'CL', "
        "'Recibo')");
    c.execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, 'RECIB', "
        "'Recibos')");
    c.execute("INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION) VALUES (1, 'Efectivo')");
    c.execute(
        "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_VISIONCTACTE, CCC_MONEDA) "
        "VALUES "
        "(1, 100, 'D', 1)");
    c.execute(
        "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB) VALUES "
        "('00004000010000100003000010000000000', 'Diferencias de Cambio', 1)");
    c.execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, CAR_CODDOCCONTABLE, CAR_TIPOENTIDAD, CAR_CODIGOENTIDAD, CAR_MONEDA, CAR_CAMBIO, "
        "CAR_FECHAMOVIMIENTO, CAR_FECHABAJA) VALUES (1, 1, 5, 'RC', 'CL', 'RECIB', 1, '000010000000001', 1, "
        "1, "
        "'2024-03-01', '1900-01-01')");
    // Current-account and D/C lines share this table, and IMD_GRUPOLINEA tells them apart: the
    // first kind takes 1 to `lineas`, the second starts at 200001. The bare path reads the first
    // kind up to 100000, so --lines has to stay within that for both paths to cover the same rows.
    auto w = c.bulkWriter(
        "IECARATULASIMPDET",
        {"IMD_SUCURSAL", "IMD_CARATULA", "IMD_NROIMPUTACION", "IMD_GRUPOLINEA", "IMD_TIPOENTIDAD",
         "IMD_CODIGOENTIDAD", "IMD_CODIGOCTACTE", "IMD_TIPOCONCTACTE", "IMD_CONCEPTOCTACTE",
         "IMD_CLAVEMOVIMIENTO", "IMD_AFECTACION", "IMD_DIVISMOVIMIENTO", "IMD_MONEDA", "IMD_CAMBIO",
         "IMD_DEUDALOCAL", "IMD_BRUTOLOCAL", "IMD_NETOLOCAL", "IMD_REFERENCIA"});
    for (long i = 1; i <= lineas; ++i) {
        char clave[32];
        std::snprintf(clave, sizeof clave, "A00001%010ld", i);
        w->addRow({"1", "1", "1", std::to_string(i), "1", "000010000000001", "100", "FC", "FAC", clave, "D",
                   "00001", "1", "1", "1000.00", "100.00", "100.00", "Factura " + std::to_string(i)});
    }
    // Numbers run from 200001 to 200200, inside the second range of consultasDesnudas. The
    // accounting account travels in IMD_CLAVEMOVIMIENTO, where the lines above carry their voucher
    // key, and the current-account columns stay empty.
    for (int i = 1; i <= kLineasDC; ++i)
        w->addRow({"1", "1", "1", std::to_string(200000 + i), "", "", "", "", "CB",
                   "00004000010000100003000010000000000", "H", "", "1", "1", "", "", "1.00", ""});
    w->finish();
    auto v =
        c.bulkWriter("IECARATULASVAL", {"VAL_SUCURSAL", "VAL_CARATULA", "VAL_NROLINEA", "VAL_VALORINGEGR",
                                        "VAL_CLASEVALOR", "VAL_FECHAEMISION", "VAL_CODIGOMONEDA",
                                        "VAL_TOTALMONEDA", "VAL_CAMBIOMONEDA", "VAL_TOTAL"});
    // VAL_VALORINGEGR is 1 on all the lines, so the bare query's ORDER BY comes down to the line
    // number.
    for (int i = 1; i <= kValores; ++i)
        v->addRow({"1", "1", std::to_string(i), "1", "1", "2024-03-01", "1", "1.00", "1", "1.00"});
    v->finish();
}

// The bare path: the three line queries stepped through, and the two code reads of each
// current-account row.
double consultasDesnudas(db::Connection& c) {
    auto t0 = Clock::now();
    const std::vector<db::Value> clave{db::Value(std::int16_t{1}), db::Value(std::int32_t{1})};
    // Counts the rows of all three queries and also tells the loop below which range it is
    // reading.
    long filas = 0;
    for (const char* rango : {"IMD_GRUPOLINEA >= 1 AND IMD_GRUPOLINEA <= 100000",
                              "IMD_GRUPOLINEA >= 200001 AND IMD_GRUPOLINEA <= 300000"}) {
        db::RecordSet rs = c.query(std::string("SELECT * FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = ? AND "
                                               "IMD_CARATULA = ? AND IMD_NROIMPUTACION = 1 AND ") +
                                       rango + " ORDER BY IMD_GRUPOLINEA",
                                   clave);
        // Has to be fixed before the rows are stepped, because filas grows with each one. It is
        // true in the first pass and false in the second, provided the first range returned at
        // least one row.
        const bool ctaCte = filas == 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++filas)
            if (ctaCte)
                for (int lectura = 0; lectura < 2; ++lectura) {
                    // Both lookups run inside the row loop, so 2,000 current-account lines make
                    // 4,000 of them. The key is type 1, code 100 on each line, which finds the one
                    // code row cargar wrote.
                    db::RecordSet codigo = c.query(
                        "SELECT CCC_VISIONCTACTE, CCC_MONEDA FROM IECTACTECODIGOS WHERE CCC_TIPOENTIDAD = ? "
                        "AND "
                        "CCC_CODIGOCTACTE = ?",
                        {rs["IMD_TIPOENTIDAD"], rs["IMD_CODIGOCTACTE"]});
                    if (codigo.eof()) std::fprintf(stderr, "no code\n");
                }
    }
    db::RecordSet val = c.query(
        "SELECT * FROM IECARATULASVAL WHERE VAL_SUCURSAL = ? AND VAL_CARATULA = ? ORDER BY VAL_VALORINGEGR, "
        "VAL_NROLINEA",
        clave);
    // With the default sizes filas ends at 2,000 + 200 + 300 = 2,500.
    for (val.moveFirst(); !val.eof(); val.moveNext()) ++filas;
    // The time is taken before the check, which keeps the message out of the measurement.
    const double t = banco::ms(Clock::now() - t0);
    if (filas == 0) std::fprintf(stderr, "no rows\n");
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const long lineas = banco::argumentoNumero(argc, argv, "--lines", 2000);
    const banco::BaseBanco base =
        banco::baseCargada("receipt_view.db", "current-account lines", lineas, cargar);
    ui::TestHost host;
    data::Session s(host);
    forms::Libreria libreria(host);
    banco::abrirSesion(s, base.cs);
    consultasDesnudas(*s.conexion);  // warm the page cache of the file

    std::vector<double> forma, desnudo;
    // Each pass times a new form object and then the bare path, so the two lists grow in pairs and
    // a slow spell of the machine tends to touch both.
    for (int r = 0; r < kVeces; ++r) {
        treasury::receipt::IEMFRMRecibos f(s);
        f.Action = 4;
        f.primeractivacion = true;
        // Names the receipt cargar stored. The key has to be in place before show(), which does
        // the loading.
        f.GI_Cla_CAR_SUCURSAL = 1;
        f.GL_Cla_CAR_CARATULA = 1;
        auto t0 = Clock::now();
        f.show();  // the first activation loads the header and the tabs
        auto t1 = Clock::now();
        // Runs after t1, so it costs the measurement nothing. Besides the three row counts it
        // reads a cell of the last current-account row, so a grid that was sized but not filled to
        // its end stops the benchmark instead of giving a flattering time.
        if (f.SsprCtaCte.maxRows() != lineas || f.SsprDCContabilidad.maxRows() != kLineasDC ||
            f.SsprValores.maxRows() != kValores || f.SsprCtaCte.value(lineas, 10) != "D") {
            std::fprintf(stderr, "the receipt did not show its lines (%d, %d, %d rows)\n",
                         f.SsprCtaCte.maxRows(), f.SsprDCContabilidad.maxRows(), f.SsprValores.maxRows());
            return 1;
        }
        // Closing the form falls outside t0 to t1; the figure is the load alone.
        f.unload();
        forma.push_back(banco::ms(t1 - t0));
        desnudo.push_back(consultasDesnudas(*s.conexion));
    }
    // Failures gathered by the host are printed for the reader but leave the exit code as it is.
    for (const std::string& falla : host.failures()) std::fprintf(stderr, "%s\n", falla.c_str());
    banco::cerrarSesion(s, base);
    banco::imprimirCociente("receipt load (header, current-account, D/C and value lines)", forma,
                            "bare line queries with the code reads of each current-account row", desnudo);
    return 0;
}
