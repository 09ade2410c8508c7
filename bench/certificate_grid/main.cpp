// The certificate grid's fill for one producer with 2,000 deposit certificates of one load and
// campaign and 10,000 applications to final certificates and withdrawals charged to them (three and
// two a certificate), on an SQLite company database, timed in the same run against one bare SELECT of
// the producer's certificate rows and one of the same rows with their sums (a grouped read of each
// table joined to them), each stepped to its last row.
// Last line: "ratio: X", the grid's fill over the bare rows with their sums (medians of the runs); the
// line before the closing three gives the fill over the bare rows alone.
//
//   bench_certificate_grid [--rows N]   (N certificates; five times as many applications and withdrawals)
#include "bench/Comun.h"
#include "grain/certificate_settlement/MFRMGrillaCertificadoFinal.h"
#include "platform/ui/TestHost.h"

namespace {

using banco::Clock;
using db::Value;

constexpr int kVeces = 7;

void cargar(db::Connection& c, long certificados) {
    c.execute("INSERT INTO CARGAS (CAR_CODIGO, CAR_DESCRIPCION, CAR_CODIGODGI) VALUES (1, 'SOJA', 23)");
    auto d = c.bulkWriter("CERTIFICADOS",
                          {"CDO_TIPOCERTIFICADO", "CDO_CODIGOCERTIFICADO", "CDO_LETRACERTIFICADO",
                           "CDO_SUCURSALCERTIFICADO", "CDO_NUMEROCERTIFICADO", "CDO_FECHACERTIFICADO",
                           "CDO_UENPRODUCTOR", "CDO_CODIGOPRODUCTOR", "CDO_UENOFICIAL", "CDO_NUMEROOFICIAL",
                           "CDO_CARGA", "CDO_CAMPANIA", "CDO_GRADO", "CDO_FACTOR", "CDO_KILOSCERTIFICADOS"});
    auto a = c.bulkWriter(
        "CERTIFICADOSFINAL",
        {"CYF_TIPOCERTIFICADO", "CYF_CODIGOCERTIFICADO", "CYF_LETRACERTIFICADO", "CYF_SUCURSALCERTIFICADO",
         "CYF_NUMEROCERTIFICADO", "CYF_SECUENCIA", "CYF_FECHACERTIFICADO", "CYF_UENPRODUCTOR",
         "CYF_CODIGOPRODUCTOR", "CYF_KILOSOPERACION", "CYF_CARGA", "CYF_TIPOCOMPROBANTEFINAL",
         "CYF_CODIGOCOMPROBANTEFINAL", "CYF_LETRACOMPROBANTEFINAL", "CYF_SUCURSALCOMPROBANTEFINAL",
         "CYF_NUMEROCOMPROBANTEFINAL"});
    auto r = c.bulkWriter(
        "RETIROSXCERTIFICADOS",
        {"RXC_UENROMANEO", "RXC_NUMEROROMANEO", "RXC_SECUENCIA", "RXC_TIPOC1116A", "RXC_CODIGOC1116A",
         "RXC_LETRAC1116A", "RXC_SUCURSALC1116A", "RXC_NUMEROC1116A", "RXC_KILOSNETOC1116A"});
    long retiro = 0, final = 0;
    for (long i = 1; i <= certificados; ++i) {
        const std::string n = std::to_string(i),
                          fecha = "2015-" + std::to_string(1 + i % 12) + "-" + std::to_string(1 + i % 28);
        d->addRow({"CD", "C1116", "A", "1", n, fecha, "1", "100", "1", n, "1", "2015", "1", "1", "30000"});
        for (int k = 0; k < 5; ++k) {
            const std::string sec = std::to_string(k + 1);
            if (k < 3) {
                a->addRow({"CD", "C1116", "A", "1", n, sec, fecha, "1", "100", "1000", "1", "LF", "LQF", "B",
                           "1", std::to_string(++final)});
            } else {
                r->addRow({"1", std::to_string(++retiro), "0", "CD", "C1116", "A", "1", n, "2000"});
            }
        }
    }
    d->finish();
    a->finish();
    r->finish();
}

// The same rows with the kilos applied and withdrawn of each, summed in one grouped read of each table
// joined to the producer's certificates (the benchmark has no transfers).
const char* const kDesnudaConSumas =
    "SELECT C.*, COALESCE(A.KILOS, 0) AS APLICADOS, COALESCE(X.KILOS, 0) AS RETIRADOS FROM CERTIFICADOS C "
    "LEFT JOIN (SELECT F.CYF_NUMEROCERTIFICADO AS NUMERO, SUM(F.CYF_KILOSOPERACION) AS KILOS FROM "
    "CERTIFICADOS D "
    "JOIN CERTIFICADOSFINAL F ON F.CYF_TIPOCERTIFICADO = D.CDO_TIPOCERTIFICADO AND F.CYF_CODIGOCERTIFICADO = "
    "D.CDO_CODIGOCERTIFICADO AND F.CYF_LETRACERTIFICADO = D.CDO_LETRACERTIFICADO AND "
    "F.CYF_SUCURSALCERTIFICADO = "
    "D.CDO_SUCURSALCERTIFICADO AND F.CYF_NUMEROCERTIFICADO = D.CDO_NUMEROCERTIFICADO AND "
    "F.CYF_FECHACERTIFICADO = "
    "D.CDO_FECHACERTIFICADO AND F.CYF_UENPRODUCTOR = D.CDO_UENPRODUCTOR AND F.CYF_CODIGOPRODUCTOR = "
    "D.CDO_CODIGOPRODUCTOR WHERE D.CDO_UENPRODUCTOR = ?1 AND D.CDO_CODIGOPRODUCTOR = ?2 AND D.CDO_CARGA = ?3 "
    "AND "
    "D.CDO_CAMPANIA = ?4 GROUP BY F.CYF_NUMEROCERTIFICADO) A ON A.NUMERO = C.CDO_NUMEROCERTIFICADO "
    "LEFT JOIN (SELECT R.RXC_NUMEROC1116A AS NUMERO, SUM(R.RXC_KILOSNETOC1116A) AS KILOS FROM CERTIFICADOS D "
    "JOIN RETIROSXCERTIFICADOS R ON R.RXC_TIPOC1116A = D.CDO_TIPOCERTIFICADO AND R.RXC_CODIGOC1116A = "
    "D.CDO_CODIGOCERTIFICADO AND R.RXC_LETRAC1116A = D.CDO_LETRACERTIFICADO AND R.RXC_SUCURSALC1116A = "
    "D.CDO_SUCURSALCERTIFICADO AND R.RXC_NUMEROC1116A = D.CDO_NUMEROCERTIFICADO WHERE D.CDO_UENPRODUCTOR = "
    "?1 AND "
    "D.CDO_CODIGOPRODUCTOR = ?2 AND D.CDO_CARGA = ?3 AND D.CDO_CAMPANIA = ?4 GROUP BY R.RXC_NUMEROC1116A) X "
    "ON "
    "X.NUMERO = C.CDO_NUMEROCERTIFICADO WHERE C.CDO_UENPRODUCTOR = ?1 AND C.CDO_CODIGOPRODUCTOR = ?2 AND "
    "C.CDO_CARGA = ?3 AND C.CDO_CAMPANIA = ?4 ORDER BY C.CDO_CAMPANIA DESC, C.CDO_FECHACERTIFICADO, "
    "C.CDO_UENOFICIAL, C.CDO_NUMEROOFICIAL";

const char* const kDesnuda =
    "SELECT * FROM CERTIFICADOS WHERE CDO_UENPRODUCTOR = ? AND CDO_CODIGOPRODUCTOR = ? AND CDO_CARGA = ? AND "
    "CDO_CAMPANIA = ? ORDER BY CDO_CAMPANIA DESC, CDO_FECHACERTIFICADO, CDO_UENOFICIAL, CDO_NUMEROOFICIAL";

}  // namespace

int main(int argc, char** argv) {
    const long certificados = banco::argumentoNumero(argc, argv, "--rows", 2000);
    const banco::BaseBanco base =
        banco::baseCargada("certificate_grid.db", "certificates", certificados, cargar);
    ui::TestHost host;
    data::Session s(host);
    s.GLO_ConexionADO = db::open(base.cs);
    s.conexion = db::open(base.cs);
    s.GLO_CodigoUEN = 1;
    s.GLO_UenProceso = 1;
    const std::vector<Value> clave{Value(std::int16_t{1}), Value(std::int32_t{100}), Value(std::int16_t{1}),
                                   Value(std::int16_t{2015})};
    banco::recorrerConsulta(*s.conexion, kDesnuda, clave);  // warm the page cache of the file
    banco::recorrerConsulta(*s.conexion, kDesnudaConSumas, clave);

    std::vector<double> grilla, desnudo, conSumas;
    for (int v = 0; v < kVeces; ++v) {
        s.GLO_Modo = "S";
        s.GLO_UenElegida = 1;
        s.GLO_CodigoElegido = 100;
        s.GLO_CargaElegida = 1;
        grain::certificate_settlement::MFRMGrillaCertificadoFinal f(s);
        f.PrimeraActivacion = true;
        f.Operacion = "R";
        f.CampaniaElegida = 2015;
        f.show();
        auto t0 = Clock::now();
        f.LlenarGrillaCertificados();
        auto t1 = Clock::now();
        if (f.FSPRCertificados.maxRows() != certificados ||
            f.FPLIKilosCertificados.value() != std::to_string(std::min(23000L * certificados, 99999999L))) {
            std::fprintf(stderr, "the grid did not show its certificates (%d rows, %s kilos)\n",
                         f.FSPRCertificados.maxRows(), f.FPLIKilosCertificados.value().c_str());
            return 1;
        }
        f.unload();
        grilla.push_back(banco::ms(t1 - t0));
        desnudo.push_back(banco::recorrerConsulta(*s.conexion, kDesnuda, clave));
        conSumas.push_back(banco::recorrerConsulta(*s.conexion, kDesnudaConSumas, clave));
    }
    for (const std::string& falla : host.failures()) std::fprintf(stderr, "%s\n", falla.c_str());
    banco::cerrarSesion(s, base);
    std::printf("bare SELECT of the certificate rows: %.2f ms (grid fill over it: %.2f)\n",
                banco::mediana(desnudo), banco::mediana(grilla) / banco::mediana(desnudo));
    banco::imprimirCociente("certificate grid fill (three sums per certificate)", grilla,
                            "bare SELECT of the certificate rows with their sums (one grouped read each)",
                            conSumas);
    return 0;
}
