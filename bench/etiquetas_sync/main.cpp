// The label-master update of the mailing form over 50,000 accounts of which one in ten has no label
// row, on an SQLite company database: the UEN field left with UEN 0 and the update accepted (the
// missing rows counted and added by key in one save), timed in the same run against one bare
// anti-join insert of the same rows. Between runs the added rows are taken out again. Last line:
// "ratio: X", the form's update over the bare insert (medians); the goal is 3 or less.
//
//   bench_etiquetas_sync [--accounts N]
#include "accounts/labels/MFRMMailing.h"
#include "bench/Analisis.h"

namespace {

constexpr int kVeces = 7;

void cargarEtiquetas(db::Connection& c, long cuentas) {
    auto w = c.bulkWriter("MAESTROETIQUETAS", {"MET_CODIGOUEN", "MET_CODIGO", "MET_MARCATRABAJO"});
    for (long i = 1; i <= cuentas; ++i)
        if (i % 10 != 0) w->addRow({"1", std::to_string(i), "0"});
    w->finish();
}

void quitarAgregadas(db::Connection& c) {
    c.execute("DELETE FROM MAESTROETIQUETAS WHERE MET_CODIGO % 10 = 0");
}

double insercionDesnuda(db::Connection& c) {
    auto t0 = banco::Clock::now();
    c.begin();
    c.execute(
        "INSERT INTO MAESTROETIQUETAS (MET_CODIGOUEN, MET_CODIGO, MET_MARCATRABAJO, MET_MARCAPERSONALIZADA, "
        "MET_MARCARESUMEN) SELECT M.MAE_CODIGOUEN, M.MAE_CODIGO, 0, 0, 0 FROM MAESTROCUENTAS M WHERE NOT "
        "EXISTS (SELECT 1 FROM MAESTROETIQUETAS E WHERE E.MET_CODIGOUEN = M.MAE_CODIGOUEN AND E.MET_CODIGO = "
        "M.MAE_CODIGO)");
    c.commit();
    return banco::ms(banco::Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
    const long cuentas = banco::argumentoNumero(argc, argv, "--accounts", 50000);
    const banco::BaseBanco base =
        banco::baseCargada("etiquetas.db", "accounts", cuentas, [](db::Connection& c, long n) {
            banco::cargar(c, n, 0);
            cargarEtiquetas(c, n);
        });
    std::vector<double> nuestro, desnudo;
    {
        banco::Sesion sesion(base.cs);
        sesion.s.Graba_conexion = db::open(base.cs);
        sesion.s.GLO_CodigoUEN = 0;  // the form opens on every UEN
        for (int r = 0; r < kVeces; ++r) {
            accounts::MFRMMailing f(sesion.s);
            f.PrimeraActivacion = true;
            f.show();
            f.FPLIUen.setText("0");
            sesion.host.answer(ui::MsgResult::Yes);
            auto t0 = banco::Clock::now();
            f.requestFocus(f.SCMDOrdenCuenta);
            const double t = banco::ms(banco::Clock::now() - t0);
            const long etiquetas =
                sesion.s.conexion->scalar("SELECT COUNT(*) FROM MAESTROETIQUETAS").toInt32();
            if (etiquetas != cuentas || sesion.host.pendingAnswers() != 0) {
                std::fprintf(stderr, "the update left %ld labels for %ld accounts\n", etiquetas, cuentas);
                return 1;
            }
            f.unload();
            nuestro.push_back(t);
            quitarAgregadas(*sesion.s.conexion);
            desnudo.push_back(insercionDesnuda(*sesion.s.conexion));
            quitarAgregadas(*sesion.s.conexion);
        }
        sesion.s.Graba_conexion.reset();
    }
    banco::fs::remove(base.archivo);
    banco::imprimirCociente("label-master update (count by key, question, one save)", nuestro,
                            "bare anti-join insert", desnudo);
    return 0;
}
