// The canje form, opened headless in view mode on one stored canje of 2,000 lines over its sections
// (half of them current-account lines, a fifth ledger lines, the rest values, incoming and outgoing) of
// an SQLite company database: its first activation loads the header and every section, then its
// listing copy is staged for printing (the header, every line and value in one transaction). Timed in
// the same run against the bare path: the sections' queries stepped to their last row, then the copy's
// rows removed and inserted again through the db layer in one transaction.
// Last line: "ratio: X", the form's load and staging over the bare path (medians of the runs).
//
//   bench_canje_load_print [--lines N]
#include "bench/Comun.h"
#include "bench/CopiaListado.h"
#include "documents/CopiaCaratula.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "treasury/canje/IEMFRMCanjes.h"

namespace {

using banco::Clock;

constexpr int kVeces = 7;

// How the canje's lines fall over its sections.
struct Reparto {
    long ctacte, contabilidad, valores;
    explicit Reparto(long lineas)
        : ctacte(lineas / 2), contabilidad(lineas / 5), valores(lineas - lineas / 2 - lineas / 5) {}
    long ultimoIngreso() const { return valores / 2; }
};

void cargar(db::Connection& c, long lineas) {
    const Reparto r(lineas);
    c.execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (1, 'CASA CENTRAL')");
    c.execute(
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_GEN_MONEDAPESOS, "
        "PAR_GEN_MONEDADOLARES, "
        "PAR_ENT_CONTABILIDAD, PAR_CTB_NIVELCODCTA, PAR_CTB_DIGITOSNIVEL1, PAR_CTB_DIGITOSNIVEL2, "
        "PAR_CTB_DIGITOSNIVEL3, PAR_CTB_DIGITOSNIVEL4, PAR_CTB_DIGITOSNIVEL5) VALUES (1, '19000101', 1, 2, "
        "7, "
        "5, 1, 1, 2, 2, 3)");
    c.execute("INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'Pesos', 0)");
    c.execute(
        "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('CB', 'Canjes', 1)");
    c.execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
        "TCC_TIPOENTIDAD, "
        "TCC_DOCCONTABLE) VALUES ('CB', 'CJ', 'Canje de Valores', 16, 7, 'CANJE'), ('FC', 'FAC', 'Factura', "
        "1, 1, '')");
    c.execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, 'CANJE', "
        "'Canjes')");
    c.execute("INSERT INTO IECAJAS (CAJ_SUCURSAL, CAJ_CODIGO, CAJ_ABREVIATURA) VALUES (1, 3, 'TESO')");
    c.execute(
        "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_VISIONCTACTE, CCC_MONEDA) "
        "VALUES "
        "(1, 100, 'D', 1)");
    c.execute(
        "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, CTA_IMPUTCAJA) "
        "VALUES ('00005000010000100001000010000000000', 'Gastos Generales', 1, 1)");
    c.execute(
        "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL) VALUES (1, 1, 'Agro Norte "
        "S.A.')");
    c.execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, "
        "CAR_CODDOCCONTABLE, CAR_TIPOENTIDAD, CAR_CODIGOENTIDAD, CAR_NOMBREENTIDAD, CAR_MONEDA, CAR_CAMBIO, "
        "CAR_CAJA, CAR_FECHAINGRESO, CAR_FECHAMOVIMIENTO, CAR_FECHABAJA) VALUES (1, 1, 16, 'CB', 'CJ', "
        "'CANJE', 1, '000010000000001', 'Agro Norte S.A.', 1, 1, 3, '2024-03-01', '2024-03-01', "
        "'1900-01-01')");
    auto w = c.bulkWriter(
        "IECARATULASIMPDET",
        {"IMD_SUCURSAL",       "IMD_CARATULA",        "IMD_NROIMPUTACION",   "IMD_GRUPOLINEA",
         "IMD_TIPOENTIDAD",    "IMD_CODIGOENTIDAD",   "IMD_CODIGOCTACTE",    "IMD_TIPOCONCTACTE",
         "IMD_CONCEPTOCTACTE", "IMD_CLAVEMOVIMIENTO", "IMD_AFECTACION",      "IMD_DIVISMOVIMIENTO",
         "IMD_MONEDA",         "IMD_CAMBIO",          "IMD_DEUDALOCAL",      "IMD_BRUTOLOCAL",
         "IMD_NETOMONEDA",     "IMD_NETOLOCAL",       "IMD_FECHAMOVIMIENTO", "IMD_REFERENCIA"});
    for (long i = 1; i <= r.ctacte; ++i) {
        char clave[32];
        std::snprintf(clave, sizeof clave, "A00001%010ld", i);
        w->addRow({"1",          "1",
                   "1",          std::to_string(i),
                   "1",          "000010000000001",
                   "100",        "FC",
                   "FAC",        clave,
                   "D",          "00001",
                   "1",          "1",
                   "1000.00",    "100.00",
                   "100.00",     "100.00",
                   "2024-02-01", "Almacenaje"});
    }
    for (long i = 1; i <= r.contabilidad; ++i)
        w->addRow({"1",          "1",
                   "1",          std::to_string(200000 + i),
                   "0",          "",
                   "0",          "",
                   "CB",         "00005000010000100001000010000000000",
                   "H",          "00001",
                   "1",          "1",
                   "0",          "10.00",
                   "10.00",      "10.00",
                   "2024-03-01", "Gastos"});
    w->finish();
    auto v =
        c.bulkWriter("IECARATULASVAL", {"VAL_SUCURSAL", "VAL_CARATULA", "VAL_NROLINEA", "VAL_VALORINGEGR",
                                        "VAL_CLASEVALOR", "VAL_FECHAEMISION", "VAL_FECHAVENCIMIENTO",
                                        "VAL_CLASEDOC", "VAL_ORIGENDOC", "VAL_ESTADODOC", "VAL_CODIGOMONEDA",
                                        "VAL_TOTALMONEDA", "VAL_CAMBIOMONEDA", "VAL_TOTAL"});
    for (long i = 1; i <= r.valores; ++i)
        v->addRow({"1", "1", std::to_string(i), i <= r.ultimoIngreso() ? "1" : "2", "1", "2024-03-01",
                   "2024-03-01", "0", "0", "0", "1", "10.00", "1", "10.00"});
    v->finish();
}

// The bare path: each section's query stepped to its last row, then the copy's lines and values
// removed and inserted again, in one transaction.
double caminoDesnudo(db::Connection& c, long lineas) {
    const Reparto r(lineas);
    auto t0 = Clock::now();
    long filas = 0;
    const auto recorrer = [&](db::RecordSet rs) {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) ++filas;
    };
    for (const auto& [desde, hasta] :
         {std::pair{1, 100000}, std::pair{100001, 200000}, std::pair{200001, 300000},
          std::pair{300001, 400000}, std::pair{400001, 500000}})
        recorrer(
            c.query("SELECT * FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = ? AND IMD_CARATULA = ? AND "
                    "IMD_NROIMPUTACION = 1 AND IMD_GRUPOLINEA >= ? AND IMD_GRUPOLINEA <= ? ORDER BY "
                    "IMD_GRUPOLINEA",
                    {db::Value(std::int16_t{1}), db::Value(std::int32_t{1}), db::Value(std::int32_t(desde)),
                     db::Value(std::int32_t(hasta))}));
    for (std::int16_t sentido : {std::int16_t{1}, std::int16_t{2}})
        recorrer(
            c.query("SELECT * FROM IECARATULASVAL WHERE VAL_SUCURSAL = ? AND VAL_CARATULA = ? AND "
                    "VAL_VALORINGEGR = ? ORDER BY VAL_NROLINEA",
                    {db::Value(std::int16_t{1}), db::Value(std::int32_t{1}), db::Value(sentido)}));
    if (filas != lineas) std::fprintf(stderr, "the bare queries read %ld rows\n", filas);
    db::Transaction t(c);
    for (const char* tabla : {"LST_CARATULASIMPDET", "LST_CARATULASVAL"}) {
        const std::string prefijo = std::string(tabla) == "LST_CARATULASVAL" ? "VAL" : "IMD";
        c.execute(std::string("DELETE FROM ") + tabla + " WHERE " + prefijo + "_SUCURSAL = 1 AND " + prefijo +
                  "_CARATULA = 1");
    }
    banco::insertarLineasCopia(c, 1, 1, 1, r.ctacte + r.contabilidad);
    banco::insertarValoresCopia(c, 1, 1, 1, r.valores, r.ultimoIngreso());
    t.commit();
    return banco::ms(Clock::now() - t0);
}

// The canje opened in view mode and shown (every section loaded), then its copy staged. The
// milliseconds it took; -1 when a section or the copy does not hold its lines whole.
double cargarYPreparar(data::Session& s, long lineas) {
    const Reparto r(lineas);
    treasury::canje::IEMFRMCanjes f(s);
    f.Action = 4;
    f.primeractivacion = true;
    f.GI_Cla_CAR_SUCURSAL = 1;
    f.GL_Cla_CAR_CARATULA = 1;
    const auto t0 = Clock::now();
    f.show();
    // The print command keys the copy by the stored canje before it writes it.
    f.LOC_NumeroCaratula = f.GL_Cla_CAR_CARATULA;
    try {
        f.EscribirListado();
    } catch (const documents::FallaEscritorCopia& falla) {
        try {
            std::rethrow_exception(falla.error);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the copy failed at %s: %s\n", falla.prefijo.c_str(), e.what());
        }
        f.unload();
        return -1;
    }
    const double t = banco::ms(Clock::now() - t0);
    const long cargadas = f.SsprCtaCte.maxRows() + f.SsprDCContabilidad.maxRows() +
                          f.SsprValoresIng.maxRows() + f.SsprValoresEgr.maxRows();
    const long copia =
        s.conexion->scalar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 1").toInt32Or(0) +
        s.conexion->scalar("SELECT COUNT(*) FROM LST_CARATULASVAL WHERE VAL_CARATULA = 1").toInt32Or(0);
    f.unload();
    if (cargadas != lineas || copia < lineas) {
        std::fprintf(stderr, "the canje showed %ld lines and staged %ld (of %ld)\n", cargadas, copia, lineas);
        return -1;
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const long lineas = banco::argumentoNumero(argc, argv, "--lines", 2000);
    const banco::BaseBanco base = banco::baseCargada("canje_load_print.db", "canje lines", lineas, cargar);
    ui::TestHost host;
    data::Session s(host);
    forms::Libreria libreria(host);
    banco::abrirSesion(s, base.cs);
    s.Graba_conexion = db::open(base.cs);
    caminoDesnudo(*s.Graba_conexion, lineas);  // warm the page cache of the file

    std::vector<double> forma, desnudo;
    for (int vez = 0; vez < kVeces; ++vez) {
        const double t = cargarYPreparar(s, lineas);
        if (t < 0) return 1;
        forma.push_back(t);
        desnudo.push_back(caminoDesnudo(*s.Graba_conexion, lineas));
    }
    for (const std::string& falla : host.failures()) std::fprintf(stderr, "%s\n", falla.c_str());
    s.Graba_conexion.reset();
    banco::imprimirCociente("canje shown (header, every section) and its copy staged", forma,
                            "bare section queries and copy inserts", desnudo);
    banco::cerrarSesion(s, base);
    return 0;
}
