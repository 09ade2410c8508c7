// What the tests of a deposit's save and printing share: the branch's carátula and entry numerators
// (1233 and 70), the deposit's accounting model, the accounts of the bank account and the cash desk, two
// customer's cheques of bank 7 in desk 3, the weekend after Friday 31/01/2025, a new deposit typed
// into the form, and a deposit's record for the posting.
#pragma once

#include "tests/treasury/deposits/Depositos.h"
#include "treasury/library/ListadoCaratula.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace depositostest {

// Prepares a branch in which a bank deposit can be saved whole, then gives the tests two ways to
// have one: a finished record for the posting, or the same kind of deposit typed into an open
// form. SetUp runs first and lays the rows both lean on, so the cheque numbers, accounts and
// numerators it writes must agree with the literals further down. After a refused or failed save,
// the last helper reads the tables back against the state SetUp left, so it holds only while no
// save has gone through in that test.
class GrabacionDepositos : public Depositos {
  protected:
    void SetUp() override {
        Depositos::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this test
        // the inserts below would still run.
        if (IsSkipped()) return;
        // These are the last numbers used: the first deposit saved becomes carátula 1234 with
        // entry 71, which the tests look for literally.
        for (const auto& [numerador, valor] :
             {std::pair{"NUMERADOR_CARATULAS", 1233}, std::pair{"NUMERADOR_ASIENTOS", 70}})
            prueba::fila(*admin, "IESUCURSALESNUM",
                         {{"SUN_CODIGO", std::int16_t{1}},
                          {"SUN_NUMERADOR", numerador},
                          {"SUN_VALOR", std::int32_t{valor}}});
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 1, CTD_RESUMECUENTAS = 0");
        // The exchange difference has a line in both columns, so it can be posted as a debit or as
        // a credit.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE) VALUES "
            "(1, 'DEPBA', 'D', 1, 'BANCO_CUENTA', 0, -1, 0), (1, 'DEPBA', 'H', 1, 'VALORES', 0, -1, 0), "
            "(1, 'DEPBA', 'H', 2, 'DIFERENCIA_COTIZACION', 0, -1, 0), "
            "(1, 'DEPBA', 'D', 2, 'DIFERENCIA_COTIZACION', 0, -1, 0)");
        admin->execute(
            "UPDATE IEBANCOSCUENTA SET BCT_CUENTAFISICA = 'CTA-BANCO' WHERE BCT_CODIGOCTACTE = 'CC-2'");
        // Value lines without an account of their own are expected on this account.
        admin->execute("UPDATE IECAJAS SET CAJ_CUENTAFISICA = 'CTA-CAJA' WHERE CAJ_CODIGO = 3");
        // Both cheques start in state 1, which nadaEscrito counts on; a save moves them to state
        // 2. They differ in DOC_CLASEDOC, 0 and 1, as do the rows typed by llenar in column 12.
        admin->execute(
            "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_CLASEDOC, "
            "DOC_ORIGENDOC, "
            "DOC_ESTADODOC, DOC_ING_SUCURSAL, DOC_ING_CARATULA) VALUES (2, '7', '00000101', 0, 0, 1, 1, 40), "
            "(2, '7', '00000102', 1, 0, 1, 1, 40)");
        // With Saturday 1 and Sunday 2 skipped, clearing 2 from Friday 31/01 reaches Tuesday 4/02,
        // and Wednesday 5/02 when the day of the deposit is counted too.
        for (int dia : {1, 2})
            prueba::fila(*admin, "IEDIANOLABORABLE",
                         {{"DNL_FECHA", db::DateTime::date(2025, 2, dia)}, {"DNL_FERIADORESTO", "S"}});
    }
    // A deposit of 4,501.95 on `boleta`: cash and the two cheques given, into 11 "CC-2".
    treasury::deposits::DepositoAGrabar deposito(const char* boleta,
                                                 const std::pair<const char*, const char*> (&cheques)[2]) {
        treasury::deposits::DepositoAGrabar d;
        d.sucursal = 1;
        d.boleta = {11, "CC-2", db::DateTime::date(2025, 1, 31), "MB", "BD", boleta};
        // Filled by position; a position not set here keeps its default value.
        auto& v = d.cabecera.caratula;
        v[1] = db::Value("1");
        v[3] = db::Value("31/01/2025");
        v[4] = db::Value(std::int16_t{2});
        v[5] = db::Value(std::int16_t{5});
        v[7] = db::Value(std::int16_t{15});
        v[9] = db::Value("MB");
        v[10] = db::Value("BD");
        v[11] = db::Value("3");
        v[12] = db::Value("30/01/2025");
        v[13] = db::Value(s().GLO_NombrePC);
        v[14] = db::Value(treasury::FechaVaciaLst(s()));
        v[15] = db::Value("DEPBA");
        v[16] = db::Value(boleta);
        v[17] = db::Value(std::int16_t{1});
        v[19] = db::Value("11");
        v[20] = db::Value("Banco Galicia");
        v[22] = db::Value("0");
        v[23] = db::Value("0");
        v[27] = db::Value(std::string("BD: ") + boleta + " CTA: CC-2");
        v[29] = db::Value("CC-2");
        v[32] = db::Value("1");
        v[33] = db::Value("4501.95");
        v[34] = db::Value("4501.95");
        // The same total stands in 33, 34 and 35; it must stay the sum of the rows below, 1400.55
        // + 1500.65 + 1600.75 = 4501.95.
        v[35] = v[33];
        v[36] = db::Value("1");
        v[39] = db::Value("1");
        v[40] = db::Value("0");
        v[41] = db::Value("0");
        d.uen = "1";
        // This date, the next one, the entry's 26/01 and the slip's 31/01 all differ, so one used
        // in place of another shows up in what is stored.
        d.fecha = "28/01/2025";
        d.fechaDeposito = "20250129";
        d.banco = "11";
        d.cuenta = "CC-2";
        d.boletaTexto = boleta;
        d.clearing = "2";
        // Keyed by grid column. Each pair of `cheques` is issuer first, number second, so they
        // land in columns 6 and 5. The first cheque has no column 23, which leaves its rate unset.
        const std::vector<std::map<int, std::string>> filas = {
            {{1, "1"}, {4, "Efectivo"}, {21, "1"}, {22, "1400.55"}, {23, "1"}, {25, "1400.55"}},
            {{1, "2"},
             {4, "Cheque"},
             {5, cheques[0].second},
             {6, cheques[0].first},
             {10, "20250115"},
             {11, "20250124"},
             {12, "0"},
             {13, "0"},
             {14, "1"},
             {21, "1"},
             {22, "1500.65"},
             {25, "1500.65"}},
            {{1, "2"},
             {4, "Cheque"},
             {5, cheques[1].second},
             {6, cheques[1].first},
             {10, "20250110"},
             {11, "20250127"},
             {12, "1"},
             {13, "0"},
             {14, "1"},
             {21, "1"},
             {22, "1600.75"},
             {23, "1"},
             {25, "1600.75"}}};
        for (const auto& fila : filas) {
            // The reference is used only until the next emplace_back, which may move the rows.
            treasury::deposits::ValorDeposito& r = d.valores.emplace_back();
            for (const auto& [columna, dato] : fila) r.celda[static_cast<std::size_t>(columna)] = dato;
        }
        business::CabeceraAsiento& c = d.asiento.cabecera;
        c.ASE_FECHA = db::DateTime::date(2025, 1, 26);
        c.ASE_SUCURSAL = 1;
        c.ASE_NROIMPUTACION = 1;
        c.ASE_CODIGOENTIDAD = "11";
        c.ASE_TIPOCONCTACTE = "MB";
        c.ASE_CONCEPTOCTACTE = "BD";
        c.ASE_DOCCONTABLE = "DEPBA";
        c.ASE_REFERENCIA = std::string("DEPOSITO 31/01/2025 BD: ") + boleta + " CTA: CC-2";
        c.ASE_TIPOASIENTO = 1;
        c.ASE_FECHACARGA = s().GLO_FechaResto;
        c.ASE_CLASEMOV = 15;
        d.asiento.cuentaBanco = "CTA-BANCO";
        d.asiento.cambio = "1";
        // The parse result is dereferenced directly, so the text must be a valid amount, and the
        // same one as the header's total.
        d.asiento.total = *db::Currency::parse("4501.95");
        d.asiento.caja = 3;
        return d;
    }
    // The deposit on slip `boleta` into 11 "CC-2" with clearing 2 and the first `cuantas` of these rows: 150
    // in cash, the cheque 7-00000101 of 1000 without a rate and the deferred 7-00000102 of 500.
    void llenar(IEMFRMDepositosBan& f, const char* boleta = "0001", std::size_t cuantas = 3) {
        f.FintBanco.setValue("11");
        // A failed ASSERT leaves only this helper, not the test that called it. The bank is set
        // and checked before the account, which is looked up within it.
        ASSERT_TRUE(f.ValidarCampo(11, f.FintBanco, "Codigo de Banco"));
        f.LlenarCampo(12, &f.FtxtNombreBanco);
        f.FtxtCuentaBanco.setText("CC-2");
        ASSERT_TRUE(f.ValidarCampo(14, f.FtxtCuentaBanco, "Cuenta Bancaria"));
        f.LlenarCampo(17, &f.FtxtMoneda);
        f.FtxtBoletaDeposito.setText(boleta);
        f.FintClearing.setValue("2");
        // The saved entry's reference is expected to end in this text, after "DEPOSITO 31/01/2025
        // ".
        f.FtxtReferencia.setText(std::string("BD: ") + boleta + " CTA: CC-2");
        // With no rows the grid and the total are left untouched, for the deposit that writes only
        // its header, entry and audit row.
        if (cuantas == 0) return;
        // The rows add up to 150 + 1000 + 500 = 1650, the total the tests expect. The cash row has
        // no dates and takes the deposit's. The empty rate of the first cheque is stored as empty
        // or 0 in its value line but as 1 in its bank movement.
        const std::vector<std::vector<std::pair<int, const char*>>> filas = {
            {{1, "1"}, {4, "Efectivo"}, {21, "1"}, {22, "150"}, {23, "1"}, {25, "150"}},
            {{1, "2"},
             {4, "Cheque"},
             {5, "00000101"},
             {6, "7"},
             {10, "20250115"},
             {11, "20250130"},
             {12, "0"},
             {13, "0"},
             {14, "1"},
             {21, "1"},
             {22, "1000"},
             {23, ""},
             {25, "1000"}},
            {{1, "2"},
             {4, "Cheque"},
             {5, "00000102"},
             {6, "7"},
             {10, "20250110"},
             {11, "20250131"},
             {12, "1"},
             {13, "0"},
             {14, "1"},
             {21, "1"},
             {22, "500"},
             {23, "1"},
             {25, "500"}}};
        f.SsprValores.setMaxRows(static_cast<int>(cuantas));
        // Grid rows count from 1 and `filas` from 0; `cuantas` may not exceed the three rows
        // listed.
        for (std::size_t i = 0; i < cuantas; ++i)
            for (const auto& [columna, dato] : filas[i])
                f.SsprValores.setValue(static_cast<int>(i + 1), columna, dato);
        // Brings the total up to date with the cells just written; a test that changes an amount
        // afterwards has to call this again.
        f.LlenarCampo(24);
    }
    // Nothing of a deposit was written and the numbers were not spent.
    void nadaEscrito() {
        // Carátulas the tests seed have numbers such as 40, so the limit of 1000 leaves only saved
        // ones. Movements, entries and audit rows are counted whole: a test that inserts a
        // movement itself must delete it before calling this.
        for (const char* t :
             {"SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA > 1000",
              "SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_CARATULA > 1000",
              "SELECT COUNT(*) FROM IEBANCOSCTACTE", "SELECT COUNT(*) FROM IECTBASIENTO",
              "SELECT COUNT(*) FROM AUDITORIA", "SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ESTADODOC <> 1"})
            EXPECT_EQ(contar(t), 0) << t;
        // A number drawn by a save that then failed must have been given back, so the numerators
        // are compared with the exact values from SetUp.
        EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CARATULAS'"),
                  1233);
        EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'"),
                  70);
    }
};

}  // namespace depositostest
