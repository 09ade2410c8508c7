// The save of a bank deposit of 500 customer's cheques through its form (header, 500 value lines, 500
// cheque states, 500 bank movements valued by the clearing days, the journal entry and the audit row, in
// one transaction) on an SQLite company file, timed in the same run against the same 1,500 inserts and
// updates issued bare through the db layer in one transaction.
// Last line: "ratio: X", the form's save over the bare path (medians of the runs).
//
//   bench_deposit_posting [--rows N]
#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"

#include <string>

namespace {

using banco::Clock;

constexpr int kVeces = 5;

// The cheque numbers of run r (the form's runs even, the bare ones odd): each run deposits cheques of its
// own, still in the portfolio.
std::string numeroCheque(int corrida, long i) {
    char t[24];
    std::snprintf(t, sizeof t, "%02d%08ld", corrida, i);
    return t;
}

void cargar(db::Connection& c, long filas) {
    const char* sentencias[] = {
        "INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (1, 'CASA CENTRAL')",
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_GEN_MONEDAPESOS, "
        "PAR_GEN_MONEDADOLARES, "
        "PAR_CLEARINGBANCARIO) VALUES (1, '19000101', 1, 2, 1)",
        "INSERT INTO FECHAS (FEH_CODIGO, FEH_FECHA) VALUES (1, '2015-06-26')",
        "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'Pesos', 0)",
        "INSERT INTO IEOPERADORES (OPE_SUCURSAL, OPE_GRUPO, OPE_CODIGO, OPE_DENOMINACION, OPE_CAJA) VALUES "
        "(1, 2, 5, "
        "'Ana Cajera', 3)",
        "INSERT INTO IECAJAS (CAJ_SUCURSAL, CAJ_CODIGO, CAJ_ABREVIATURA, CAJ_CUENTAFISICA) VALUES (1, 3, "
        "'TESO', "
        "'CTA-CAJA')",
        "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES (2, 'Cheque', "
        "'che')",
        "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (7, 'NAC', 'Banco de la "
        "Nación'), (11, 'GAL', 'Banco Galicia')",
        "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_CLASECUENTA, BCT_MONEDA, "
        "BCT_CUENTAFISICA) VALUES (11, 'CC-2', 2, 1, 'CTA-BANCO')",
        "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('MB', 'Movimientos Bancarios')",
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
        "TCC_DOCCONTABLE) "
        "VALUES ('MB', 'BD', 'Depósito Bancario', 15, 'DEPBA')",
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
        "CTD_RESUMECUENTAS) VALUES (1, 'DEPBA', 'Depósitos', 1, 0)",
        "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
        "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE) VALUES (1, 'DEPBA', 'D', 1, "
        "'BANCO_CUENTA', 0, -1, 0), (1, 'DEPBA', 'H', 1, 'VALORES', 0, -1, 0)",
        "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
        "'NUMERADOR_CARATULAS', 0), "
        "(1, 'NUMERADOR_ASIENTOS', 0)",
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CAJA, CAR_FECHABAJA) VALUES (1, 900000, 3, "
        "'1900-01-01')",
        "INSERT INTO IEDIANOLABORABLE (DNL_FECHA, DNL_FERIADORESTO) VALUES ('2015-06-27', 'S'), "
        "('2015-06-28', "
        "'S')"};
    for (const char* q : sentencias) c.execute(q);
    auto w = c.bulkWriter("IEDOCUMENTOS",
                          {"DOC_CLASEVALOR", "DOC_EMISOR", "DOC_NUMERODOC", "DOC_CLASEDOC", "DOC_ORIGENDOC",
                           "DOC_ESTADODOC", "DOC_ING_SUCURSAL", "DOC_ING_CARATULA"});
    for (int corrida = 0; corrida < 2 * kVeces; ++corrida)
        for (long i = 1; i <= filas; ++i)
            w->addRow({"2", "7", numeroCheque(corrida, i), "0", "0", "1", "1", "900000"});
    w->finish();
}

// The form's deposit of run r: the header as the user types it and one row per cheque.
void llenar(treasury::deposits::IEMFRMDepositosBan& f, int corrida, long filas) {
    f.FintBanco.setValue("11");
    f.ValidarCampo(11, f.FintBanco, "Codigo de Banco");
    f.LlenarCampo(12, &f.FtxtNombreBanco);
    f.FtxtCuentaBanco.setText("CC-2");
    f.ValidarCampo(14, f.FtxtCuentaBanco, "Cuenta Bancaria");
    f.FtxtBoletaDeposito.setText(std::to_string(1000 + corrida));
    f.FintClearing.setValue("2");
    f.FtxtReferencia.setText("BD");
    f.SsprValores.setMaxRows(static_cast<int>(filas));
    for (long i = 1; i <= filas; ++i) {
        const int r = static_cast<int>(i);
        for (const auto& [columna, dato] :
             {std::pair{1, std::string("2")}, std::pair{5, numeroCheque(corrida, i)},
              std::pair{6, std::string("7")}, std::pair{10, std::string("20150601")},
              std::pair{11, std::string("20150626")}, std::pair{12, std::string("0")},
              std::pair{13, std::string("0")}, std::pair{14, std::string("1")},
              std::pair{21, std::string("1")}, std::pair{22, std::string("100")},
              std::pair{23, std::string("1")}, std::pair{25, std::string("100")}})
            f.SsprValores.setValue(r, columna, dato);
    }
    f.LlenarCampo(24);
}

// The bare path: the same value lines, cheque states and bank movements written in one transaction.
[[gnu::noinline]] double grabacionDesnuda(db::Connection& c, int corrida, long filas) {
    auto t0 = Clock::now();
    db::Transaction t(c);
    const std::int32_t caratula = 800000 + corrida;
    for (long i = 1; i <= filas; ++i) {
        const std::string numero = numeroCheque(corrida, i);
        c.execute(
            "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
            "VAL_CLASEVALOR, VAL_NUMERODOC, VAL_EMISOR, VAL_RECEPTOR, VAL_REC_CODIGOCTACTE, "
            "VAL_FECHAEMISION, "
            "VAL_FECHAVENCIMIENTO, VAL_CLASEDOC, VAL_ORIGENDOC, VAL_ESTADODOC, VAL_CLEARING, "
            "VAL_CODIGOMONEDA, "
            "VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, VAL_TOTAL, TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, ?, 2, "
            "2, ?, "
            "'7', '11', '1001', '2015-06-01', '2015-06-26', 0, 0, 1, 2, 1, 100, 1, 100, 'A', 1)",
            {db::Value(caratula), db::Value(static_cast<std::int32_t>(i)), db::Value(numero)});
        c.execute(
            "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 2, DOC_SAL_SUCURSAL = 1, DOC_SAL_CARATULA = ?, "
            "DOC_SAL_NROLINEA = ?, DOC_SAL_FECHA = '2015-06-26', TRA_OPERACION = 'M', TRA_SUCURSAL = 1 WHERE "
            "DOC_CLASEVALOR = 2 AND DOC_EMISOR = '7' AND DOC_NUMERODOC = ?",
            {db::Value(caratula), db::Value(static_cast<std::int32_t>(i)), db::Value(numero)});
        c.execute(
            "INSERT INTO IEBANCOSCTACTE (DEU_CODIGOBANCO, DEU_CODIGOCTACTE, DEU_FECHAMOVIMIENTO, "
            "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_CLAVEMOVIMIENTO, DEU_DIVISMOVIMIENTO, "
            "DEU_FECHAVENCIMIENTO, DEU_FECHAINGRESO, DEU_CLASEMOV, DEU_AFECTACION, DEU_CODIGOMONEDA, "
            "DEU_CAMBIOMONEDA, DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL, DEU_CAR_SUCURSAL, DEU_CAR_CARATULA, "
            "DEU_CAR_NROIMPUTACION, DEU_CAR_NROLINEA, DEU_CLASEVALOR, TRA_OPERACION, TRA_SUCURSAL) VALUES "
            "(11, "
            "'CC-2', '2015-06-26', 'MB', 'BD', ?, ?, '2015-07-01', '2015-06-26', 15, 'D', 1, 1, 100, 100, 1, "
            "?, 1, "
            "?, 2, 'A', 1)",
            {db::Value("B-C:1-" + std::to_string(caratula) + "-" + std::to_string(i)),
             db::Value("00007" + numero), db::Value(caratula), db::Value(static_cast<std::int32_t>(i))});
    }
    t.commit();
    return banco::ms(Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = banco::argumentoNumero(argc, argv, "--rows", 500);
    const banco::BaseBanco base = banco::baseCargada("deposit_posting.db", "cheque rows", filas, cargar);
    int rc = 0;
    {
        ui::TestHost host;
        data::Session s(host);
        forms::Libreria libreria(host);
        banco::abrirSesion(s, base.cs);
        s.Graba_conexion = db::open(base.cs);
        s.GLO_OperadorGrupo = 2;
        s.GLO_OperadorCodigo = 5;
        s.GLO_FechaCaja = db::DateTime::date(2015, 6, 26);
        std::vector<double> forma, desnudo;
        for (int r = 0; r < kVeces && rc == 0; ++r) {
            // Each run deposits on a day of its own, as a slip is: the earlier runs' movements are other
            // days'.
            s.GLO_FechaCaja = db::DateTime::date(2015, 6, 22 + r);
            treasury::deposits::IEMFRMDepositosBan f(s);
            f.Action = 1;
            f.primeractivacion = true;
            f.show();
            llenar(f, 2 * r, filas);
            auto t0 = Clock::now();
            const bool grabado = f.GrabarForm() == documents::ResultadoGrabacion::Grabado;
            auto t1 = Clock::now();
            const long movimientos =
                s.conexion
                    ->scalar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = ?",
                             {db::Value(f.GL_Cla_CAR_CARATULA)})
                    .toInt32Or(0);
            if (!grabado || movimientos != filas || !host.messages().empty()) {
                std::fprintf(stderr, "the deposit was not saved (%ld movements)%s%s\n", movimientos,
                             host.messages().empty() ? "" : ": ",
                             host.messages().empty() ? "" : host.messages().front().box.text.c_str());
                rc = 1;
            }
            f.unload();
            forma.push_back(banco::ms(t1 - t0));
            desnudo.push_back(grabacionDesnuda(*s.Graba_conexion, 2 * r + 1, filas));
        }
        if (rc == 0) banco::imprimirCociente("deposit save", forma, "bare inserts and updates", desnudo);
        s.Graba_conexion.reset();
        banco::cerrarSesion(s, base);
    }
    return rc;
}
