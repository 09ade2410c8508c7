// The receipt's listing copy rewritten for a stored receipt of 2,000 current-account lines on an
// SQLite company database (the form's print writers from its grids, the header and every line in one
// transaction), timed in the same run against 2,000 bare inserts of the same rows into the copy's line
// table in one transaction through the db layer.
// Last line: "ratio: X", the rewrite over the bare inserts (medians of the runs).
//
//   bench_list_copy [--lines N] [--postgresql]
#include "bench/Comun.h"
#include "bench/CopiaListado.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "treasury/receipt/IEMFRMRecibos.h"

namespace {

using banco::Clock;

// The loop in main and sentencias.imprimir both take this count, so the printed figures stay tied
// to the runs really made.
constexpr int kVeces = 7;

// Loads one receipt, branch 1 and number 1, with the code rows it refers to, then `lineas` lines.
// The lines differ only in their line group and movement key; everything else repeats, so the load
// grows with the line count alone.
void cargar(db::Connection& c, long lineas) {
    c.execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (1, 'CASA CENTRAL')");
    c.execute(
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_GEN_MONEDAPESOS, "
        "PAR_GEN_MONEDADOLARES) "
        "VALUES (1, '19000101', 1, 2)");
    c.execute("INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'Pesos', 0)");
    c.execute(
        "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('RC', 'Recibos', 1)");
    c.execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('RC', 'CL', "
        "'Recibo'), "
        "('FC', 'FAC', 'Factura')");
    c.execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, 'RECIB', "
        "'Recibos')");
    c.execute(
        "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_VISIONCTACTE, CCC_MONEDA) "
        "VALUES "
        "(1, 100, 'D', 1)");
    // Branch 1 and number 1 are the key that main gives the form, that the lines below carry and
    // that the DELETE of the bare path names. A change here has to be made in those places too.
    c.execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, "
        "CAR_CODDOCCONTABLE, CAR_TIPOENTIDAD, CAR_CODIGOENTIDAD, CAR_MONEDA, CAR_CAMBIO, "
        "CAR_FECHAMOVIMIENTO, "
        "CAR_FECHABAJA) VALUES (1, 1, 5, 'RC', 'CL', 'RECIB', 1, '000010000000001', 1, 1, '2024-03-01', "
        "'1900-01-01')");
    auto w = c.bulkWriter(
        "IECARATULASIMPDET",
        {"IMD_SUCURSAL", "IMD_CARATULA", "IMD_NROIMPUTACION", "IMD_GRUPOLINEA", "IMD_TIPOENTIDAD",
         "IMD_CODIGOENTIDAD", "IMD_CODIGOCTACTE", "IMD_TIPOCONCTACTE", "IMD_CONCEPTOCTACTE",
         "IMD_CLAVEMOVIMIENTO", "IMD_AFECTACION", "IMD_DIVISMOVIMIENTO", "IMD_MONEDA", "IMD_CAMBIO",
         "IMD_DEUDALOCAL", "IMD_BRUTOLOCAL", "IMD_NETOLOCAL", "IMD_FECHAMOVIMIENTO"});
    for (long i = 1; i <= lineas; ++i) {
        char clave[32];
        std::snprintf(clave, sizeof clave, "A00001%010ld", i);
        w->addRow({"1", "1", "1", std::to_string(i), "1", "000010000000001", "100", "FC", "FAC", clave, "D",
                   "00001", "1", "1", "1000.00", "100.00", "100.00", "2024-02-01"});
    }
    w->finish();
}

// The bare path: the copy's lines removed and inserted again with their 39 values, in one
// transaction.
double insercionesDesnudas(db::Connection& c, long lineas) {
    // The clock starts before the transaction opens and stops after the commit, so the delete and
    // the commit are part of the bare time.
    auto t0 = Clock::now();
    db::Transaction t(c);
    // The lines present here are those EscribirListado has just written for the same receipt.
    // Without the delete, the inserts would come on top of them.
    c.execute("DELETE FROM LST_CARATULASIMPDET WHERE IMD_SUCURSAL = 1 AND IMD_CARATULA = 1");
    banco::insertarLineasCopia(c, 1, 1, 1, lineas);
    t.commit();
    return banco::ms(Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
    if (!banco::elegirMotor(argc, argv)) return 1;
    const long lineas = banco::argumentoNumero(argc, argv, "--lines", 2000);
    const banco::BaseBanco base = banco::baseCargada("list_copy.db", "current-account lines", lineas, cargar);
    ui::TestHost host;
    data::Session s(host);
    forms::Libreria libreria(host);
    banco::abrirSesion(s, base.cs);
    // The bare path writes through this connection, while the count in the loop reads through
    // s.conexion.
    s.Graba_conexion = db::open(base.cs);

    treasury::receipt::IEMFRMRecibos f(s);
    // The mode, the activation flag and the receipt's key are set before show, because the lines
    // must already be in the grid when the next check reads it.
    f.Action = 4;
    f.primeractivacion = true;
    f.GI_Cla_CAR_SUCURSAL = 1;
    f.GL_Cla_CAR_CARATULA = 1;
    f.show();
    // A form that shows fewer lines would have less to write and give a flattering ratio, so the
    // run stops before anything is timed.
    if (f.SsprCtaCte.maxRows() != lineas) {
        std::fprintf(stderr, "the receipt did not show its lines (%d rows)\n", f.SsprCtaCte.maxRows());
        return 1;
    }
    f.NumeroCaratula = 1;
    std::vector<double> copia, desnudo;
    banco::Sentencias sentencias;
    for (int r = 0; r < kVeces; ++r) {
        // The turn passes to Ninguno before the row count and again after the bare path, so the
        // checking SELECT falls in neither path's turn.
        sentencias.turno(banco::Sentencias::Nuestro);
        auto t0 = Clock::now();
        f.EscribirListado();
        copia.push_back(banco::ms(Clock::now() - t0));
        sentencias.turno(banco::Sentencias::Ninguno);
        // Runs after the time is taken, so the check costs the rewrite nothing. A null count reads
        // as 0 and fails the comparison for any non-zero number of lines.
        const long escritas =
            s.conexion->scalar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 1")
                .toInt32Or(0);
        if (escritas != lineas) {
            std::fprintf(stderr, "the copy holds %ld lines\n", escritas);
            return 1;
        }
        sentencias.turno(banco::Sentencias::Desnudo);
        desnudo.push_back(insercionesDesnudas(*s.Graba_conexion, lineas));
        sentencias.turno(banco::Sentencias::Ninguno);
    }
    // The form is unloaded while its session and connections still exist; the writing connection
    // goes next and the session last.
    f.unload();
    s.Graba_conexion.reset();
    sentencias.imprimir(kVeces);
    banco::imprimirCociente("listing copy rewrite", copia, "bare inserts", desnudo);
    banco::cerrarSesion(s, base);
    return 0;
}
