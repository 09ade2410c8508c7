// The save of a bank deposit of 500 customer's cheques through its form (header, 500 value lines, 500
// cheque states, 500 bank movements valued by the clearing days, the journal entry and the audit row, in
// one transaction) on an SQLite company file, timed in the same run against the same rows (the two
// numbers, the header, the 1,500 value rows, the entry's 502 rows and the audit row) written bare through
// the db layer in one transaction.
// Last line: "ratio: X", the form's save over the bare path (medians of the runs).
//
//   bench_deposit_posting [--rows N] [--postgresql]
#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"

#include <string>

namespace {

using banco::Clock;

// Each round uses two run numbers, 2r for the form and 2r + 1 for the bare path, so five rounds
// need ten sets of cheques. main also turns the round into a day of June 2015, 22 + r, which stays
// inside the month for up to nine rounds.
constexpr int kVeces = 5;

// The cheque numbers of run r (the form's runs even, the bare ones odd): each run deposits cheques of its
// own, still in the portfolio.
std::string numeroCheque(int corrida, long i) {
    // Run 3, cheque 42 gives "0300000042". The width stays at ten characters while the run is
    // below 100 and i below 100,000,000, so two runs never share a number. cargar, llenar and
    // grabacionDesnuda all build the number here, which is what makes their rows meet.
    char t[24];
    std::snprintf(t, sizeof t, "%02d%08ld", corrida, i);
    return t;
}

// Seeds the catalogue rows that the deposit refers to and then the cheques of all runs. The codes
// here (branch 1, cash desk 3, operator 2/5, issuer 7, bank 11 with account CC-2) are repeated as
// literals in llenar, grabacionDesnuda and main, so a change to one of them has to be made in all
// of those places.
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
    // Both numerators start at 0, so the first number handed out is 1. The cheques are loaded as
    // received by carátula 900000, far above the few numbers that the runs take.
    for (const char* q : sentencias) c.execute(q);
    // The values of addRow are matched to this column list by position, so the two lists must keep
    // the same order and length.
    auto w = c.bulkWriter("IEDOCUMENTOS",
                          {"DOC_CLASEVALOR", "DOC_EMISOR", "DOC_NUMERODOC", "DOC_CLASEDOC", "DOC_ORIGENDOC",
                           "DOC_ESTADODOC", "DOC_ING_SUCURSAL", "DOC_ING_CARATULA"});
    // Covers runs 0 to 9, which makes 5,000 cheques with the default 500 rows. A deposit moves its
    // cheques from state 1 to state 2, so no run can use the cheques of another one again.
    for (int corrida = 0; corrida < 2 * kVeces; ++corrida)
        for (long i = 1; i <= filas; ++i)
            w->addRow({"2", "7", numeroCheque(corrida, i), "0", "0", "1", "1", "900000"});
    w->finish();
}

// The form's deposit of run r: the header as the user types it and one row per cheque.
void llenar(treasury::deposits::IEMFRMDepositosBan& f, int corrida, long filas) {
    // The bank goes in and is validated before the account, because CC-2 exists in the loaded data
    // only as an account of bank 11.
    f.FintBanco.setValue("11");
    f.ValidarCampo(11, f.FintBanco, "Codigo de Banco");
    f.LlenarCampo(12, &f.FtxtNombreBanco);
    f.FtxtCuentaBanco.setText("CC-2");
    f.ValidarCampo(14, f.FtxtCuentaBanco, "Cuenta Bancaria");
    // The bare path uses the same formula, and as run numbers are never shared, neither are slip
    // numbers: round 2 gives 1004 to the form and 1005 to the bare path.
    f.FtxtBoletaDeposito.setText(std::to_string(1000 + corrida));
    f.FintClearing.setValue("2");
    f.FtxtReferencia.setText("BD");
    // The grid gets its row count before any cell is written. Its rows count from 1, like the
    // cheque numbers.
    f.SsprValores.setMaxRows(static_cast<int>(filas));
    for (long i = 1; i <= filas; ++i) {
        const int r = static_cast<int>(i);
        // Columns 1, 5 and 6 carry the class, number and issuer under which cargar stored the
        // cheque, so they have to agree with it. The two dates and the amount of 100 are the ones
        // that the bare path writes in its value lines, which keeps both sides saving comparable
        // rows.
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

// A branch numerator advanced by the bare path as the save advances it: its value and limit read, the
// next number written back.
std::int32_t numeroDesnudo(db::Connection& c, const char* numerador) {
    // Reading the value and writing it back are two statements, so the function counts on the
    // transaction that grabacionDesnuda opens before calling it. The new number is then committed
    // together with the rows that carry it.
    db::RecordSet rs =
        c.query("SELECT SUN_VALOR, SUN_TOPE FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1 AND SUN_NUMERADOR = ?",
                {db::Value(numerador)});
    const std::int32_t numero = rs["SUN_VALOR"].toInt32Or(0) + 1;
    // A null limit means that there is no ceiling. A limit that has been passed is only reported
    // on stderr; the number is still stored and returned.
    if (!rs["SUN_TOPE"].isNull() && rs["SUN_TOPE"].toInt32Or(0) < numero) std::fprintf(stderr, "limit\n");
    c.execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = ? WHERE SUN_CODIGO = 1 AND SUN_NUMERADOR = ?",
              {db::Value(numero), db::Value(numerador)});
    return numero;
}

// The bare path: what the save writes, in one transaction: the carátula and entry numbers, the carátula's
// header, per cheque its value line, its state and its bank movement, the journal entry (its header, the
// bank's line and one line per cheque) and the audit row.
[[gnu::noinline]] double grabacionDesnuda(db::Connection& c, int corrida, long filas) {
    // The clock starts before the transaction is opened and is read after the commit, so the cost
    // of making the rows durable is part of the bare time.
    auto t0 = Clock::now();
    db::Transaction t(c);
    // Both numbers are taken first because the rows that follow carry them: the carátula links
    // header, value lines, cheques and movements, and the entry number links the carátula to its
    // journal entry.
    const std::int32_t caratula = numeroDesnudo(c, "NUMERADOR_CARATULAS");
    const std::int32_t asiento = numeroDesnudo(c, "NUMERADOR_ASIENTOS");
    const std::string boleta = std::to_string(1000 + corrida);
    // Currency is built from scaled integer units, so 100 per cheque is computed without rounding:
    // 500 cheques give 50,000.
    const db::Value total(db::Currency::fromUnits(db::Currency::kScale * 100 * filas));
    c.execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_FECHAMOVIMIENTO, CAR_GRUPOOPERADOR, "
        "CAR_CODIGOOPERADOR, CAR_TIPOENTIDAD, CAR_CLASEMOV, CAR_IMPUTACIONUNICA, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, CAR_CAJA, CAR_FECHAINGRESO, CAR_FECHABAJA, CAR_CODDOCCONTABLE, CAR_NROEXTERNO, "
        "CAR_CODIGOSUBDIARIO, CAR_ASIENTOINGRESO, CAR_CODIGOENTIDAD, CAR_NOMBREENTIDAD, CAR_CODPOSTAL, "
        "CAR_CODIGOIVA, CAR_AGRUPACIONCTACTE, CAR_REFERENCIA, CAR_DETALLE, CAR_CODIGOCTACTE, CAR_MONEDA, "
        "CAR_CAMBIO, CAR_NETOLOCAL, CAR_IMPUTCTACTE, CAR_PAGOASALDOCTACTE, CAR_PUNTOVENTARECIBO, "
        "CAR_NUMERORECIBO, TRA_SUCURSAL, TRA_OPERACION) VALUES (1, ?, '2015-06-26', 2, 5, 0, 15, 0, 'MB', "
        "'BD', 3, '2015-06-26', '1900-01-01', 'DEPBA', ?, 1, ?, '11', 'Banco Galicia', 0, 0, 0, 'BD', '', "
        "'CC-2', 1, 0, ?, 0, 0, 0, 0, 1, 'A')",
        {db::Value(caratula), db::Value(boleta), db::Value(asiento), total});
    // The index counts from 1 and serves as line number in the value line, the cheque's state and
    // the bank movement, so the three rows of one cheque can be matched by carátula and line.
    for (long i = 1; i <= filas; ++i) {
        const std::string numero = numeroCheque(corrida, i);
        c.execute(
            "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
            "VAL_CLASEVALOR, VAL_NUMERODOC, VAL_EMISOR, VAL_RECEPTOR, VAL_REC_CODIGOCTACTE, "
            "VAL_FECHAEMISION, "
            "VAL_FECHAVENCIMIENTO, VAL_CLASEDOC, VAL_ORIGENDOC, VAL_ESTADODOC, VAL_CLEARING, "
            "VAL_CODPOSTAL, VAL_CODIGOMONEDA, "
            "VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, VAL_TOTAL, TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, ?, 2, "
            "2, ?, "
            "'7', '11', ?, '2015-06-01', '2015-06-26', 0, 0, 1, 2, 0, 1, 100, 1, 100, 'A', 1)",
            {db::Value(caratula), db::Value(static_cast<std::int32_t>(i)), db::Value(numero),
             db::Value(boleta)});
        // The key is class 2, issuer 7 and the number, the same values that cargar loaded. A
        // number missing from the portfolio would update no row and raise no error here, so the
        // runs must stay within the loaded range.
        c.execute(
            "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 2, DOC_SAL_SUCURSAL = 1, DOC_SAL_CARATULA = ?, "
            "DOC_SAL_NROLINEA = ?, DOC_SAL_FECHA = '2015-06-26', TRA_OPERACION = 'M', TRA_SUCURSAL = 1 WHERE "
            "DOC_CLASEVALOR = 2 AND DOC_EMISOR = '7' AND DOC_NUMERODOC = ?",
            {db::Value(caratula), db::Value(static_cast<std::int32_t>(i)), db::Value(numero)});
        // Five digits of issuer and ten of cheque number make 15 characters, padded with blanks to
        // 25: cheque 1 of run 1 gives "000070100000001" and ten blanks.
        std::string division = "00007" + numero;
        division.resize(25, ' ');
        c.execute(
            "INSERT INTO IEBANCOSCTACTE (DEU_CODIGOBANCO, DEU_CODIGOCTACTE, DEU_FECHAMOVIMIENTO, "
            "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_CLAVEMOVIMIENTO, DEU_DIVISMOVIMIENTO, "
            "DEU_FECHAVENCIMIENTO, DEU_FECHAINGRESO, DEU_CLASEMOV, DEU_AFECTACION, DEU_CODIGOMONEDA, "
            "DEU_CAMBIOMONEDA, DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL, DEU_CONC_TIPO, DEU_CONC_NRORESUMEN, "
            "DEU_CONC_FECHAMOVIMIENTO, DEU_CONC_FECHA, DEU_CAR_SUCURSAL, DEU_CAR_CARATULA, "
            "DEU_CAR_NROIMPUTACION, DEU_CAR_NROLINEA, DEU_NUMERORECIBO, DEU_CLASEVALOR, DEU_CLASEDOC, "
            "DEU_ORIGENDOC, DEU_CODIGOMONEDAVALOR, TRA_OPERACION, TRA_SUCURSAL) VALUES "
            "(11, "
            "'CC-2', '2015-06-26', 'MB', 'BD', ?, ?, '2015-07-01', '2015-06-26', 15, 'D', 1, 1, 100, 100, 0, "
            "0, "
            "'1900-01-01', '1900-01-01', 1, ?, 1, ?, ?, 2, 0, 0, 1, 'A', 1)",
            {db::Value("B-C:1-" + std::to_string(caratula) + "-" + std::to_string(i)), db::Value(division),
             db::Value(caratula), db::Value(static_cast<std::int32_t>(i)), db::Value(boleta)});
    }
    c.execute(
        "INSERT INTO IECTBASIENTO (ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, ASE_SUCURSAL, "
        "ASE_CARATULA, ASE_NROIMPUTACION, ASE_TIPOENTIDAD, ASE_CODIGOENTIDAD, ASE_TIPOCONCTACTE, "
        "ASE_CONCEPTOCTACTE, ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, ASE_TIPOASIENTO, ASE_SUBDIARIO, "
        "ASE_FECHACARGA, ASE_FECHABAJA, ASE_CLASEMOV, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, '2015-06-26', "
        "0, 1, ?, 1, 0, '11', 'MB', 'BD', 'DEPBA', ?, ?, 1, 1, '2015-06-30', '1900-01-01', 15, 'A', 1)",
        {db::Value(asiento), db::Value(caratula),
         db::Value("DEPOSITO 26/06/2015 BD: " + boleta + " CTA: CC-2"), total});
    // Writes one line of the entry. The amount is bound twice, as currency total and as local
    // total, which agree because the exchange rate is fixed at 1. The cheque line is bound as a
    // 16-bit number, so row counts above 32,767 do not fit.
    const auto lineaAsiento = [&](std::int32_t secuencia, const char* columna, const char* cuenta,
                                  const char* clave, const db::Value& importe, std::int32_t linea) {
        c.execute(
            "INSERT INTO IECTBASIENTODET (ASD_NUMEROASIENTOINT, ASD_COLUMNA, ASD_NROSECUENCIA, "
            "ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, ASD_CAMBIOMONEDA, "
            "ASD_TOTAL, ASD_SUCURSAL, ASD_CARATULA, ASD_NROIMPUTACION, ASD_NROLINEA, "
            "ASD_BAN_FECHAMOVIMIENTO, ASD_BAN_FECHAVENCIMIENTO, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, "
            "?, "
            "?, ?, 1, ?, 1, ?, 1, ?, 1, ?, '1900-01-01', '1900-01-01', 'A', 1)",
            {db::Value(asiento), db::Value(columna), db::Value(secuencia), db::Value(cuenta),
             db::Value(clave), importe, importe, db::Value(caratula),
             db::Value(static_cast<std::int16_t>(linea))});
    };
    // The whole deposit is a single debit to the bank account, with sequence 1.
    lineaAsiento(1, "D", "CTA-BANCO", "BANCO_CUENTA", total, 1);
    const db::Value cien(db::Currency::fromUnits(db::Currency::kScale * 100));
    // The credits follow with sequence i + 1, so 500 cheques take 2 to 501 while keeping their own
    // line numbers 1 to 500. Their 100 each add up to the debit of 50,000, which leaves the entry
    // balanced.
    for (long i = 1; i <= filas; ++i)
        lineaAsiento(static_cast<std::int32_t>(i + 1), "H", "CTA-CAJA", "VALORES", cien,
                     static_cast<std::int32_t>(i));
    // The text names the carátula and the slip: carátula 2 of run 1 is recorded as
    // "MB.BD-C:2-B:1001".
    c.execute(
        "INSERT INTO AUDITORIA (AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_TABLA, AUD_OPERACION, "
        "AUD_SUBSISTEMA, AUD_SUCURSAL, AUD_ASIENTO, TRA_OPERACION) VALUES (1, '', ?, ?, 'Deposito Bancario', "
        "'A', 'Caja y Contabilidad', 0, 0, 'A')",
        {db::Value("MB.BD-C:" + std::to_string(caratula) + "-B:" + boleta), db::Value(db::DateTime::now())});
    t.commit();
    return banco::ms(Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
    if (!banco::elegirMotor(argc, argv)) return 1;
    const long filas = banco::argumentoNumero(argc, argv, "--rows", 500);
    const banco::BaseBanco base = banco::baseCargada("deposit_posting.db", "cheque rows", filas, cargar);
    int rc = 0;
    {
        // The inner block makes the host, the session and the form library go away before main
        // returns its result.
        ui::TestHost host;
        data::Session s(host);
        forms::Libreria libreria(host);
        banco::abrirSesion(s, base.cs);
        // The bare path writes through this connection, while the check after each save counts
        // through s.conexion.
        s.Graba_conexion = db::open(base.cs);
        // Group 2 and code 5 are the operator that cargar stored, and the ones that the bare
        // header carries as literals.
        s.GLO_OperadorGrupo = 2;
        s.GLO_OperadorCodigo = 5;
        s.GLO_FechaCaja = db::DateTime::date(2015, 6, 26);
        std::vector<double> forma, desnudo;
        banco::Sentencias sentencias;
        // A failed round sets rc and ends the loop at the next test, so the rest of that round
        // still runs but nothing is printed as a result.
        for (int r = 0; r < kVeces && rc == 0; ++r) {
            // Each run deposits on a day of its own, as a slip is: the earlier runs' movements are other
            // days'.
            s.GLO_FechaCaja = db::DateTime::date(2015, 6, 22 + r);
            treasury::deposits::IEMFRMDepositosBan f(s);
            // These fields are set before show(), so the form already has them when it is
            // activated.
            f.Action = 1;
            f.primeractivacion = true;
            f.show();
            llenar(f, 2 * r, filas);
            // The turn changes outside the timed window, and goes back to Ninguno before the count
            // below, so the checking query is charged to neither side.
            sentencias.turno(banco::Sentencias::Nuestro);
            auto t0 = Clock::now();
            const bool grabado = f.GrabarForm() == documents::ResultadoGrabacion::Grabado;
            auto t1 = Clock::now();
            sentencias.turno(banco::Sentencias::Ninguno);
            const long movimientos =
                s.conexion
                    ->scalar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = ?",
                             {db::Value(f.GL_Cla_CAR_CARATULA)})
                    .toInt32Or(0);
            // A save counts only if the form reports it, there is exactly one bank movement per
            // cheque and no message box appeared. Without this test a rejected deposit would look
            // like a very fast one.
            if (!grabado || movimientos != filas || !host.messages().empty()) {
                std::fprintf(stderr, "the deposit was not saved (%ld movements)%s%s\n", movimientos,
                             host.messages().empty() ? "" : ": ",
                             host.messages().empty() ? "" : host.messages().front().box.text.c_str());
                rc = 1;
            }
            f.unload();
            forma.push_back(banco::ms(t1 - t0));
            sentencias.turno(banco::Sentencias::Desnudo);
            // The bare path runs right after the form in every round, so both meet a database of
            // nearly the same size as it grows.
            desnudo.push_back(grabacionDesnuda(*s.Graba_conexion, 2 * r + 1, filas));
            sentencias.turno(banco::Sentencias::Ninguno);
        }
        if (rc == 0) sentencias.imprimir(kVeces);
        if (rc == 0) banco::imprimirCociente("deposit save", forma, "bare inserts and updates", desnudo);
        // The extra connection was opened here and not by abrirSesion, so it is released here,
        // before the session is closed.
        s.Graba_conexion.reset();
        banco::cerrarSesion(s, base);
    }
    return rc;
}
