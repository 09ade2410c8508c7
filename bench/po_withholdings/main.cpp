// A new payment order's withholdings on an SQLite company database: the payment order to a supplier
// under IIBB regime 2 and income-tax concept 78 pays 2,000 invoices, each with its stored tax lines of
// both regimes, and one full computation gathers its rows and computes them (the invoices' rows read
// from the current-account grid, each invoice's tax lines and total read once). It is timed in the same
// run against the bare reads of each invoice's two tax lines through the db layer.
// Last line: "ratio: X", the computation over the bare reads (medians of the runs).
//
//   bench_po_withholdings [--vouchers N]
#include "bench/Comun.h"
#include "documents/GrillaRetenciones.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/ui/TestHost.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

namespace {

using banco::Clock;

// An odd number of rounds leaves one middle value to take as the median of each series.
constexpr int kVeces = 7;

// Fills the database with `comprobantes` invoices of one supplier. The keys written here are
// repeated as literals in lecturasDesnudas and in the grid that calcular fills: account 1/1,
// current account 100, voucher FC FAC A 1 with its number running from 1, date 2024-02-01,
// instalment 1. A key changed here has to change there too, or the reads find no lines and the
// computed bases stop matching.
void cargar(db::Connection& c, long comprobantes) {
    c.execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (1, 'CASA CENTRAL')");
    c.execute(
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_GEN_MONEDAPESOS, "
        "PAR_GEN_MONEDADOLARES) "
        "VALUES (1, '19000101', 1, 2)");
    c.execute(
        "INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CODSUCURSAL, EMP_RETENCIONGAN, EMP_RETENCIONIBR, "
        "EMP_SITUACIONIVA) VALUES ('ACOPIOS', 1, 'S', 'S', 0)");
    c.execute("INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'Pesos', 0)");
    c.execute(
        "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('OP', 'Ordenes', 1)");
    // The invoice type carries the regime and the concept, 2 and 78, while the order's own type
    // leaves both NULL. The supplier's row, IMPUESTOS and IEGANNORMALES below use the same two
    // codes, so they have to change together.
    c.execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
        "TCC_IMP_RTIBB4396, "
        "TCC_IMP_RTGAN2784) VALUES ('OP', 'PR', 'Orden de Pago', 18, NULL, NULL), ('FC', 'FAC', 'Factura', "
        "1, 2, "
        "78)");
    c.execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, 'ORDPA', "
        "'Ordenes de Pago')");
    c.execute(
        "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_VISIONCTACTE, CCC_MONEDA) "
        "VALUES "
        "(1, 100, 'H', 1)");
    // The stored order that calcular opens by branch 1 and number 1 before it turns the form into
    // a new one.
    c.execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, "
        "CAR_CODDOCCONTABLE, CAR_TIPOENTIDAD, CAR_CODIGOENTIDAD, CAR_MONEDA, CAR_CAMBIO, "
        "CAR_FECHAMOVIMIENTO, "
        "CAR_FECHABAJA) VALUES (1, 1, 18, 'OP', 'PR', 'ORDPA', 1, '000010000000001', 1, 1, '2024-03-01', "
        "'1900-01-01')");
    c.execute(
        "INSERT INTO IMPUESTOS (ITO_CODIGOIMPUESTO, ITO_CODIGO, ITO_DESCRIPCION, ITO_PORCENTAJE, ITO_MONTO) "
        "VALUES (4, 2, 'IIBB', 3, 100)");
    // GNO_MINNOIMPONIB is 0, in keeping with calcular, which expects an income-tax base of a full
    // 500 per invoice with nothing taken off.
    c.execute(
        "INSERT INTO IEGANNORMALES (GNO_CONCEPTO, GNO_DENOMINACION, GNO_MINNOIMPONIB, GNO_TASAINSCRIPTO, "
        "GNO_TASANOINSCRIPTO, GNO_IMPSINRET) VALUES (78, 'Bienes', 0, 2, 10, 0)");
    c.execute(
        "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL, MAE_CODIGORETIIBB4396, "
        "MAE_SITUACIONGCIAS, MAE_CONCEPTOGCIAS, MAE_SITUACIONIVA) VALUES (1, 1, 'PROVEEDOR', 2, 1, 78, 0)");
    auto w = c.bulkWriter(
        "IECTASCTESIM",
        {"DIM_TIPOENTIDAD", "DIM_CODIGOUEN", "DIM_CODIGOMAE", "DIM_CODIGOCTACTE", "DIM_TIPOCONCTACTE",
         "DIM_CONCEPTOCTACTE", "DIM_LETRACBANTE", "DIM_PUNTOVENTACBANTE", "DIM_NUMEROCBANTE",
         "DIM_FECHACBANTE", "DIM_CUOTA", "DIM_IMPUESTO", "DIM_TIPCOMCONIMPOSITIV", "DIM_CODCOMCONIMPOSITIV",
         "DIM_BASEIMPONIBLE", "DIM_TOTALIMPUESTO", "DIM_MONTOCANCELADO"});
    // Two rows per invoice, so 2,000 invoices give 4,000. The first letter of the code picks the
    // tax number, 4 for B4396 and 6 for G2784; the amounts are the same in both rows.
    for (long i = 1; i <= comprobantes; ++i)
        for (const char* codigo : {"B4396", "G2784"})
            w->addRow({"1", "1", "1", "100", "FC", "FAC", "A", "1", std::to_string(i), "2024-02-01", "1",
                       codigo[0] == 'B' ? "4" : "6", "CB", codigo, "1000.00", "210.00", "0"});
    w->finish();
    auto d = c.bulkWriter(
        "IECTASCTES", {"DEU_TIPOENTIDAD", "DEU_CODIGOUEN", "DEU_CODIGOMAE", "DEU_CODIGOCTACTE",
                       "DEU_TIPOCONCTACTE", "DEU_CONCEPTOCTACTE", "DEU_LETRACBANTE", "DEU_PUNTOVENTACBANTE",
                       "DEU_NUMEROCBANTE", "DEU_FECHACBANTE", "DEU_CUOTA", "DEU_FECHADEUDA", "DEU_AFECTACION",
                       "DEU_MONEDA", "DEU_IMPORTEMONEDA", "DEU_IMPORTELOCAL"});
    // The debt of 1210 is the invoice's base of 1000 plus 210 of tax; calcular pays 605 of it.
    for (long i = 1; i <= comprobantes; ++i)
        d->addRow({"1", "1", "1", "100", "FC", "FAC", "A", "1", std::to_string(i), "2024-02-01", "1",
                   "2024-03-01", "H", "1", "1210.00", "1210.00"});
    d->finish();
}

// The bare path: each invoice's two tax lines read through the db layer.
double lecturasDesnudas(db::Connection& c, long comprobantes) {
    const auto t0 = Clock::now();
    long leidas = 0;
    for (long i = 1; i <= comprobantes; ++i)
        for (const char* codigo : {"B4396", "G2784"}) {
            // One query per tax line, so 2,000 invoices cost 4,000 queries. The thirteen values
            // are bound by position and must keep the order of the conditions.
            db::RecordSet rs = c.query(
                "SELECT DIM_BASEIMPONIBLE, DIM_TOTALIMPUESTO, DIM_MONTOCANCELADO FROM IECTASCTESIM WHERE "
                "DIM_TIPOENTIDAD = ? AND DIM_CODIGOUEN = ? AND DIM_CODIGOMAE = ? AND DIM_CODIGOCTACTE = ? "
                "AND "
                "DIM_TIPOCONCTACTE = ? AND DIM_CONCEPTOCTACTE = ? AND DIM_LETRACBANTE = ? AND "
                "DIM_PUNTOVENTACBANTE = ? AND DIM_NUMEROCBANTE = ? AND DIM_FECHACBANTE = ? AND DIM_CUOTA = ? "
                "AND DIM_TIPCOMCONIMPOSITIV = ? AND DIM_CODCOMCONIMPOSITIV = ?",
                {db::Value(std::int16_t{1}), db::Value(std::int16_t{1}), db::Value(std::int32_t{1}),
                 db::Value(std::int32_t{100}), db::Value("FC"), db::Value("FAC"), db::Value("A"),
                 db::Value(std::int16_t{1}), db::Value(static_cast<std::int32_t>(i)),
                 db::Value(db::DateTime::date(2024, 2, 1)), db::Value(std::int16_t{1}), db::Value("CB"),
                 db::Value(codigo)});
            // Counts a query that found its line, not the rows it returned, so the expected total
            // is exactly two per invoice.
            if (!rs.eof()) ++leidas;
        }
    const double t = banco::ms(Clock::now() - t0);
    // A different count is only reported; the time is returned all the same.
    if (leidas != 2 * comprobantes) std::fprintf(stderr, "tax lines read: %ld\n", leidas);
    return t;
}

// The payment order opened on its stored carátula (the grids defined), then turned into a new one
// paying the invoices: the milliseconds of one computation; -1 when its rows are not the expected.
double calcular(data::Session& s, long comprobantes) {
    using namespace treasury::payment_order;
    // Each computation gets its own form, so no grid or flag is carried from one round to the
    // next.
    IEMFRMOrdenesPago f(s);
    // The action and the key go in before show, because the form opens on the stored order they
    // name. The action becomes 1 only afterwards, when the grids are already defined.
    f.Action = 4;
    f.primeractivacion = true;
    f.GI_Cla_CAR_SUCURSAL = 1;
    f.GL_Cla_CAR_CARATULA = 1;
    f.show();
    f.Action = 1;
    // The entry is looked up by its item data, so its position in the list does not matter.
    f.McboPagoa.setListIndex(f.McboPagoa.findItemData(pagoa::CtaCteProveedores));
    f.FmskFechaIngreso.setText("01/03/2024");
    f.FintUenCuenta.setValue("1");
    f.FintCodigoCuenta.setValue("1");
    // The supplier's row is handed to the form directly; it holds the regime 2 and the concept 78
    // that cargar stored.
    f.PR_Mae_Cuenta =
        s.conexion->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1");
    ui::Grid& g = f.SsprCtaCte_;
    g.setMaxRows(static_cast<int>(comprobantes));
    for (int fila = 1; fila <= comprobantes; ++fila) {
        // Columns 1 to 9 repeat the invoice's key in the order of the tax lines' key, so row 3
        // stands for voucher number 3. Column 20 holds the whole 1210 and column 25 the 605 being
        // paid.
        const std::pair<int, std::string> celdas[] = {{1, "1"},   {2, "1"},     {3, "1"},
                                                      {4, "100"}, {5, "FC"},    {6, "FAC"},
                                                      {7, "A"},   {8, "1"},     {9, std::to_string(fila)},
                                                      {17, "H"},  {20, "1210"}, {21, "1"},
                                                      {23, "1"},  {25, "605"},  {39, "1"}};
        for (const auto& [c, v] : celdas) g.setValue(fila, c, v);
        std::string fecha = "20240201";
        // The date completes the key and goes in through AsignarCelda with its format, unlike the
        // plain texts above; 20240201 is the 2024-02-01 of the stored lines.
        forms::AsignarCelda(f, g, f.Tabla(subarea::CtaCte), fila, 13, true, "AAAAMMDD", fecha);
    }
    // Emptied so that the two rows checked below can only come from this computation.
    f.SsprRetenciones.setMaxRows(0);
    // Only the computation is timed: opening the form, filling its grid and checking the rows stay
    // outside.
    const auto t0 = Clock::now();
    f.CalcularRetenciones();
    const double t = banco::ms(Clock::now() - t0);
    // Half of each invoice paid: half of its base of 1,000 for IIBB and for income tax.
    const std::string base = db::Currency::fromUnits(comprobantes * 500 * db::Currency::kScale).toString();
    // Expects one row per tax, each with 500 per invoice (605 / 1210 of 1000): 1,000,000 for 2,000
    // invoices. Both sides are compared as Currency, so the way the grid writes the figure does
    // not matter. The row count is tested first, so the cells are read only when both rows exist.
    const bool bien =
        !f.RetencionesFallidas && f.SsprRetenciones.maxRows() == 2 &&
        db::Currency::parse(f.SsprRetenciones.value(1, documents::colretencion::BaseCalculada)) ==
            db::Currency::parse(base) &&
        db::Currency::parse(f.SsprRetenciones.value(2, documents::colretencion::BaseCalculada)) ==
            db::Currency::parse(base);
    if (!bien)
        std::fprintf(stderr, "the computation did not give its rows (%d rows, base %s)\n",
                     f.SsprRetenciones.maxRows(),
                     f.SsprRetenciones.maxRows() > 0 ? f.SsprRetenciones.value(1, 5).c_str() : "");
    // The form is unloaded whether the rows were right or not.
    f.unload();
    return bien ? t : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const long comprobantes = banco::argumentoNumero(argc, argv, "--vouchers", 2000);
    const banco::BaseBanco base =
        banco::baseCargada("po_withholdings.db", "paid vouchers with tax lines", comprobantes, cargar);
    ui::TestHost host;
    data::Session s(host);
    forms::Libreria libreria(host);
    banco::abrirSesion(s, base.cs);
    // The company's row must be in the session before the first form is made; cargar stored it
    // with both withholding flags at 'S'.
    s.GLO_RsEmpresa = s.conexion->query("SELECT * FROM IEEMPRESA");
    lecturasDesnudas(*s.conexion, comprobantes);  // warm the page cache of the file

    std::vector<double> nuestro, desnudo;
    // Each round times the two paths one after the other, so a slow spell of the machine tends to
    // weigh on both sides of the ratio.
    for (int r = 0; r < kVeces; ++r) {
        const double t = calcular(s, comprobantes);
        // The -1 of a wrong result ends the run with an error, so no ratio is printed for a
        // computation that did not do its work.
        if (t < 0) return 1;
        nuestro.push_back(t);
        desnudo.push_back(lecturasDesnudas(*s.conexion, comprobantes));
    }
    // Failures gathered by the host are printed but do not change the exit code.
    for (const std::string& falla : host.failures()) std::fprintf(stderr, "%s\n", falla.c_str());
    banco::cerrarSesion(s, base);
    banco::imprimirCociente("one withholding computation of a payment order paying the vouchers", nuestro,
                            "bare reads of each voucher's two tax lines", desnudo);
    return 0;
}
