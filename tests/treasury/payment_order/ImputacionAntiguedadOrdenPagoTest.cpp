// The payment order's advance imputed to the payee's oldest open credits ("Antiguedad"), its D/C rows
// numbered and written as lines, and the same rows posted as notes of their accounts. On both engines.
#include "data/Grabacion.h"
#include "forms/Libreria.h"
#include "platform/db/Rounding.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ordenespagotest;
using documents::ResultadoGrabacion;
using tesoreriatest::pesos;
namespace po = treasury::payment_order;

// An open credit of the supplier 1-1004: its invoice FC <letra> <pv>-<numero> of that date and
// instalment, on side "H" unless told.
struct Deuda {
    const char* letra;
    std::int16_t puntoVenta;
    std::int32_t numero;
    db::DateTime fecha;
    std::int16_t cuota;
    const char* importe;
    std::int16_t moneda = 1;
    const char* cambio = "1";
    const char* lado = "H";
    std::int32_t cuenta = 1004;
};

class ImputacionAntiguedadOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dólar', 0)");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CODIGOCTACTE) VALUES "
            "('FC', '01', 'Factura de Compra', 3), ('ND', '05', 'Nota de Débito', 4), ('NC', '05', 'Nota de "
            "Crédito', NULL)");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_DEBCRE_CUENTAS', 56)");
    }
    void deuda(const Deuda& d) {
        const db::Currency moneda = pesos(d.importe);
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                      {"DEU_CODIGOUEN", std::int16_t{1}},
                      {"DEU_CODIGOMAE", d.cuenta},
                      {"DEU_CODIGOCTACTE", std::int32_t{3}},
                      {"DEU_TIPOCONCTACTE", "FC"},
                      {"DEU_CONCEPTOCTACTE", "01"},
                      {"DEU_LETRACBANTE", d.letra},
                      {"DEU_PUNTOVENTACBANTE", d.puntoVenta},
                      {"DEU_NUMEROCBANTE", d.numero},
                      {"DEU_FECHACBANTE", d.fecha},
                      {"DEU_CUOTA", d.cuota},
                      {"DEU_FECHADEUDA", d.fecha},
                      {"DEU_AFECTACION", d.lado},
                      {"DEU_MONEDA", d.moneda},
                      {"DEU_CAMBIO", pesos(d.cambio)},
                      {"DEU_IMPORTEMONEDA", moneda},
                      {"DEU_IMPORTELOCAL", db::multiplyHalfEven(moneda, pesos(d.cambio))}});
    }
    // A new order to 1-1004 on 02/12/2024 with that advance and box; `ajustar` sets the rest. The
    // imputation alone inside a committed save of carátula 1-50, after `grilla` lines; the part applied.
    db::Currency imputar(const char* anticipo, bool antiguedad, std::int32_t grilla = 0,
                         std::int32_t* ultima = nullptr,
                         const std::function<void(IEMFRMOrdenesPago&)>& ajustar = {}) {
        db::Currency aplicado;
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            f.FintUenOrdenPago.setValue("1");
            f.FmskFechaIngreso.setText("02/12/2024");
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("1004");
            f.FintMoneda.setValue("1");
            f.FdblCambio.setValue("1");
            f.Schkimpantiguedad.setValue(antiguedad);
            f.FdblTotalesDCCtaCteCredito.setValue(anticipo);
            if (ajustar) ajustar(f);
            f.SucursalOrdenPago = 1;
            f.NumeroCaratula = 50;
            data::TransaccionGrabacion t(s());
            std::int32_t linea = grilla;
            f.ActCtasCtes_ImputacionAntiguedad(linea);
            aplicado = f.ImporteAplicadoAntiguedad;
            if (ultima) *ultima = linea;
            EXPECT_TRUE(t.CommitTrans());
            f.clickControl(f.SCMDSalir);
        });
        return aplicado;
    }
    // "<letter><point of sale>-number-instalment-payment:local" of each applied payment.
    std::vector<std::string> pagos() {
        std::vector<std::string> r;
        for (db::RecordSet p = admin->query("SELECT * FROM IECTASCTESPG ORDER BY PAG_LETRACBANTE, "
                                            "PAG_PUNTOVENTACBANTE, PAG_NUMEROCBANTE, PAG_CUOTA");
             !p.eof(); p.moveNext())
            r.push_back(p["PAG_LETRACBANTE"].toText() + std::to_string(p["PAG_PUNTOVENTACBANTE"].toInt32()) +
                        "-" + std::to_string(p["PAG_NUMEROCBANTE"].toInt32()) + "-" +
                        std::to_string(p["PAG_CUOTA"].toInt32()) + "-" +
                        std::to_string(p["PAG_NROPAGO"].toInt32()) + ":" +
                        p["PAG_IMPORTELOCAL"].toCurrency().toString());
        return r;
    }
    // The copy's lines as "group:net[:side]", in line order; the advance's as "group:A<net>".
    std::vector<std::string> listado() {
        std::vector<std::string> r;
        for (db::RecordSet l =
                 admin->query("SELECT * FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 50 ORDER BY "
                              "IMD_GRUPOLINEA");
             !l.eof(); l.moveNext()) {
            const bool anticipo = l["IMD_CLAVEMOVIMIENTO"].toText() == "PAGO ANTICIPADO GENERADO";
            r.push_back(std::to_string(l["IMD_GRUPOLINEA"].toInt32()) + ":" + (anticipo ? "A" : "") +
                        l["IMD_NETOLOCAL"].toCurrency().toString());
        }
        return r;
    }
    // The numbers a whole save takes: carátula 152, order 48.
    void numerosOrden() {
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_CARATULAS', 151), (1, 'NUMERADOR_ASIENTOS', 50)");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) "
            "VALUES ('OP', 1, 'X', 47, 999999)");
        s().GLO_UsuarioBloqueo = "ANA";
    }
    int contarLineas() { return contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 50"); }
    void limpiar() {
        for (const char* t : {"IECTASCTES", "IECTASCTESPG", "IECARATULASIMPDET", "LST_CARATULASIMPDET"})
            admin->execute(std::string("DELETE FROM ") + t);
    }
};

TEST_P(ImputacionAntiguedadOrdenPago, TheAdvancePaysTheOldestCreditsFirstAsOneTable) {
    const db::DateTime noviembre = db::DateTime::date(2024, 11, 5), octubre = db::DateTime::date(2024, 10, 1),
                       setiembre = db::DateTime::date(2024, 9, 2);
    struct Caso {
        const char* nombre;
        std::vector<Deuda> deudas;
        const char* anticipo;
        bool antiguedad;
        std::int32_t grilla;
        std::vector<std::string> pagos;
        const char* aplicado;
        std::vector<std::string> listado;
    };
    const std::vector<Caso> casos = {
        {"no advance", {{"A", 1, 5, noviembre, 1, "300"}}, "0", true, 0, {}, "0", {}},
        {"box not ticked", {{"A", 1, 5, noviembre, 1, "300"}}, "500", false, 0, {}, "0", {"1:A500"}},
        {"no matching debt: a debit, another account",
         {{"A", 1, 5, noviembre, 1, "300", 1, "1", "D"}, {"A", 1, 6, noviembre, 1, "300", 1, "1", "H", 1005}},
         "500",
         true,
         0,
         {},
         "0",
         {"1:A500"}},
        {"debts below the advance, after three grid lines",
         {{"A", 1, 6, noviembre, 1, "200"}, {"A", 1, 5, octubre, 1, "300"}},
         "1000",
         true,
         3,
         {"A1-5-1-1:300", "A1-6-1-1:200"},
         "500",
         {"4:300", "5:200", "6:A500"}},
        {"the advance runs out inside a debt",
         {{"A", 1, 6, noviembre, 1, "900"}, {"A", 1, 5, octubre, 1, "300"}},
         "1000",
         true,
         0,
         {"A1-5-1-1:300", "A1-6-1-1:700"},
         "1000",
         {"1:300", "2:700"}},
        {"used up exactly at a debt's end",
         {{"A", 1, 7, noviembre, 1, "500"}, {"A", 1, 6, octubre, 1, "700"}, {"A", 1, 5, setiembre, 1, "300"}},
         "1000",
         true,
         0,
         {"A1-5-1-1:300", "A1-6-1-1:700"},
         "1000",
         {"1:300", "2:700"}},
        {"instalments of one voucher take the next payment numbers",
         {{"A", 1, 5, noviembre, 2, "100"}, {"A", 1, 5, noviembre, 1, "100"}},
         "200",
         true,
         0,
         {"A1-5-1-1:100", "A1-5-2-2:100"},
         "200",
         {"1:100", "2:100"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        limpiar();
        for (const Deuda& d : c.deudas) deuda(d);
        std::int32_t ultima = 0;
        EXPECT_EQ(imputar(c.anticipo, c.antiguedad, c.grilla, &ultima), pesos(c.aplicado));
        EXPECT_EQ(pagos(), c.pagos);
        EXPECT_EQ(listado(), c.listado);
        EXPECT_EQ(contarLineas(), static_cast<int>(c.pagos.size()));
        EXPECT_EQ(ultima, c.grilla + static_cast<int>(c.listado.size()));
    }
    // The debts paid whole are settled; the leftover is listed on the order's side, in pesos.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CANCELADA = 1"), 2);
    limpiar();
    imputar("500", false);
    db::RecordSet l = admin->query("SELECT * FROM LST_CARATULASIMPDET");
    ASSERT_FALSE(l.eof());
    EXPECT_EQ(l["IMD_AFECTACION"].toText(), "H");
    EXPECT_EQ(l["IMD_MONEDA"].toInt32(), 1);
}

// A debt's line carries its balance, the payment and the voucher's reference; a dollar debt is paid
// at the order's rate when in the order's currency, at its own under option 57 "2"; option 40 "1"
// writes the lines with the request fields 0 and 0.
TEST_P(ImputacionAntiguedadOrdenPago, TheRateAndTheLinesProcedureFollowTheOptions) {
    struct Caso {
        const char* nombre;
        const char* opcion57;
        const char* opcion40;
        const char* cambio;
        const char* pago;
    };
    for (const Caso& c : {Caso{"the order's rate", "0", "0", "5", "500"},
                          Caso{"the debt's own rate", "2", "1", "2", "200"}}) {
        SCOPED_TRACE(c.nombre);
        limpiar();
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        prueba::opcion(*admin, 1, 57, c.opcion57);
        prueba::opcion(*admin, 1, 40, c.opcion40);
        deuda({"A", 1, 5, db::DateTime::date(2024, 10, 1), 1, "100", 2, "2"});
        imputar("10000", true, 0, nullptr, [](IEMFRMOrdenesPago& f) {
            f.FintMoneda.setValue("2");
            f.FdblCambio.setValue("5");
        });
        db::RecordSet p = admin->query("SELECT * FROM IECTASCTESPG");
        ASSERT_FALSE(p.eof());
        EXPECT_EQ(p["PAG_CAMBIO"].toCurrency(), pesos(c.cambio));
        EXPECT_EQ(p["PAG_IMPORTEMONEDA"].toCurrency(), pesos("100"));
        EXPECT_EQ(p["PAG_IMPORTELOCAL"].toCurrency(), pesos(c.pago));
        db::RecordSet l = admin->query("SELECT * FROM IECARATULASIMPDET WHERE IMD_CARATULA = 50");
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(l["IMD_CODIGOENTIDAD"].toText(), "000010000001004");
        EXPECT_EQ(l["IMD_CLAVEMOVIMIENTO"].toText(), "A000010000000005");
        EXPECT_EQ(l["IMD_DEUDAMONEDA"].toCurrency(), pesos("100"));
        EXPECT_EQ(l["IMD_NETOLOCAL"].toCurrency(), pesos(c.pago));
        EXPECT_EQ(l["IMD_REFERENCIA"].toText(), "FC-01-A-1-5-01/10/2024");
        EXPECT_EQ(l["IMD_POPSUCURSAL"].toInt32Or(-1), *c.opcion40 == '1' ? 0 : -1);
        EXPECT_EQ(l["IMD_POPNUMERO"].toInt32Or(-1), *c.opcion40 == '1' ? 0 : -1);
    }
}

// With PAR_CTB_CONTDCCTASCTES 3 the debts are walked by their balances and every amount posted is 0.
TEST_P(ImputacionAntiguedadOrdenPago, WithoutCurrentAccountAmountsTheWalkPostsZeros) {
    admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = 3");
    treasury::IECargarParametros(s());
    deuda({"A", 1, 5, db::DateTime::date(2024, 10, 1), 1, "300"});
    deuda({"A", 1, 6, db::DateTime::date(2024, 11, 5), 1, "900"});
    deuda({"A", 1, 7, db::DateTime::date(2024, 11, 6), 1, "900"});
    EXPECT_EQ(imputar("1000", true), pesos("1000"));
    EXPECT_EQ(pagos(), (std::vector<std::string>{"A1-5-1-1:0", "A1-6-1-1:0"}));
    EXPECT_EQ(listado(), (std::vector<std::string>{"1:0", "2:0"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_IMPORTEPAGADO <> 0"), 0);
}

// The open credits cannot be read: the order fails under the posting, nothing of it is stored and the
// form keeps the advance; it is never saved with the whole advance listed as left.
TEST_P(ImputacionAntiguedadOrdenPago, AFailureOpeningTheDebtsRollsTheOrderBack) {
    numerosOrden();
    admin->execute("ALTER TABLE IECTASCTES RENAME TO IECTASCTES_FUERA");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.McboPagoa.setListIndex(f.McboPagoa.findItemData(po::pagoa::CtaCteProveedores));
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1004");
        f.FdblTotalesValoresNeto.setValue("-1000");
        f.Schkimpantiguedad.setValue(true);
        f.FdblTotalesDCCtaCteCredito.setValue("1000");
        host().expectMessage("IEMFRMOrdenesPago_ActCtasCtes_Numero: ", ui::MsgResult::OK);
        host().expectMessage("IEMFRMOrdenesPago_GrabarForm_Numero: ", ui::MsgResult::OK);
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Fallido);
        EXPECT_EQ(f.FdblTotalesDCCtaCteCredito.value(), "1000");
        EXPECT_TRUE(f.Schkimpantiguedad.value());
        f.clickControl(f.SCMDSalir);
    });
    admin->execute("ALTER TABLE IECTASCTES_FUERA RENAME TO IECTASCTES");
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA <> 50"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
}

// ---- the D/C rows

class DCCtaCteOrdenPago : public ImputacionAntiguedadOrdenPago {
  protected:
    // The rows as "account, code, detail, side, amount" on an order of 05/03/2021.
    struct Nota {
        const char *cuenta, *codigo, *detalle, *lado, *monto;
    };
    static void notas(IEMFRMOrdenesPago& f, const std::vector<Nota>& n) {
        f.FintUenOrdenPago.setValue("1");
        f.FmskFechaIngreso.setText("05/03/2021");
        f.SsprDCCtaCte.setMaxRows(static_cast<int>(n.size()));
        for (int i = 0; i < static_cast<int>(n.size()); ++i) {
            const Nota& x = n[i];
            for (auto [c, v] :
                 {std::pair{2, x.cuenta}, {6, x.codigo}, {14, x.detalle}, {15, x.lado}, {16, x.monto}})
                f.SsprDCCtaCte.setValue(i + 1, c, v);
        }
        f.SucursalOrdenPago = 1;
        f.NumeroCaratula = 50;
    }
    std::int32_t contador() {
        return admin
            ->scalar(
                "SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = "
                "'NUMERADOR_DEBCRE_CUENTAS'")
            .toInt32();
    }
};

// Notes with the counter at 56 take 57 on into column 1, lines 100001 on, their keys and references,
// the order's date and instalment 1; a code without its row, or whose current-account code is Null,
// gives code 3, and so does an empty code after a row whose code names one.
TEST_P(DCCtaCteOrdenPago, EachNoteTakesTheNextNumberAndItsLine) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        notas(f, {{"011004", "ND05", "AJUSTE", "D", "150"},
                  {"011004", "", "", "D", "5"},
                  {"011004", "NC05", "", "H", "abc"},
                  {"", "XX99", "", "H", "10"}});
        data::GrabarEnTransaccionPropia(s(), [&] {
            f.SsprDCCtaCte_GrabarDetalle();
            return true;
        });
        EXPECT_EQ(f.SsprDCCtaCte.value(1, 1), "57");
        EXPECT_EQ(f.SsprDCCtaCte.value(2, 1), "58");
        EXPECT_EQ(f.SsprDCCtaCte.value(3, 1), "59");
        EXPECT_EQ(f.SsprDCCtaCte.value(4, 1), "60");
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(contador(), 60);
    struct Linea {
        std::int32_t grupo;
        const char *entidad, *codigoCtaCte, *clave, *referencia, *neto;
    };
    db::RecordSet l =
        admin->query("SELECT * FROM IECARATULASIMPDET WHERE IMD_CARATULA = 50 ORDER BY IMD_GRUPOLINEA");
    for (const Linea& e :
         {Linea{100001, "000010000001004", "4", "D000010000000057", "ND-05-D-1-57-05/03/2021-AJUSTE", "150"},
          Linea{100002, "000010000001004", "3", "D000010000000058", "--D-1-58-05/03/2021", "5"},
          Linea{100003, "000010000001004", "3", "C000010000000059", "NC-05-C-1-59-05/03/2021", "0"},
          Linea{100004, "000000000000000", "3", "C000010000000060", "XX-99-C-1-60-05/03/2021", "10"}}) {
        SCOPED_TRACE(e.grupo);
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(l["IMD_GRUPOLINEA"].toInt32(), e.grupo);
        EXPECT_EQ(l["IMD_CODIGOENTIDAD"].toText(), e.entidad);
        EXPECT_EQ(l["IMD_CODIGOCTACTE"].toText(), e.codigoCtaCte);
        EXPECT_EQ(l["IMD_CLAVEMOVIMIENTO"].toText(), e.clave);
        EXPECT_EQ(l["IMD_REFERENCIA"].toText(), e.referencia);
        EXPECT_EQ(l["IMD_NETOLOCAL"].toCurrency(), pesos(e.neto));
        EXPECT_EQ(l["IMD_BRUTOMONEDA"].toCurrency(), pesos(e.neto));
        EXPECT_EQ(l["IMD_FECHAMOVIMIENTO"].toDate(), db::DateTime::date(2021, 3, 5));
        EXPECT_EQ(l["IMD_DIVISMOVIMIENTO"].toText(), "1");
        l.moveNext();
    }
    EXPECT_TRUE(l.eof());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 50 AND IMD_SECCION = 2"),
              4);
}

// A tab not available writes nothing and leaves the counter; an exhausted counter fails the save after
// its message and stores no note 0.
TEST_P(DCCtaCteOrdenPago, NoTabNoNumberAndAnExhaustedCounterFails) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        notas(f, {{"011004", "ND05", "", "D", "150"}});
        f.StabSolapas.setTabEnabled(po::solapa::DCCtaCte - 1, false);
        data::GrabarEnTransaccionPropia(s(), [&] {
            f.SsprDCCtaCte_GrabarDetalle();
            return true;
        });
        EXPECT_EQ(f.SsprDCCtaCte.value(1, 1), "");
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(contador(), 56);
    EXPECT_EQ(contarLineas(), 0);
    admin->execute(
        "UPDATE IESUCURSALESNUM SET SUN_TOPE = 56 WHERE SUN_NUMERADOR = 'NUMERADOR_DEBCRE_CUENTAS'");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        notas(f, {{"011004", "ND05", "", "D", "150"}});
        host().expectMessage("supera el límite asignado", ui::MsgResult::OK, "Numerador Agotado");
        host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
        // A refusal its box told ends the save with nothing written and no box of the save's.
        EXPECT_EQ(data::GrabarEnTransaccionPropia(s(),
                                                  [&] {
                                                      f.SsprDCCtaCte_GrabarDetalle();
                                                      return true;
                                                  }),
                  data::FinGrabacion::Desistida);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contador(), 56);
    EXPECT_EQ(contarLineas(), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET"), 0);
}

// The rows posted as notes: in pesos the three amounts are one; at rate 4 a line of 1000 is 250 in the
// currency; "D" gives letter and side "D", "H" both "H".
TEST_P(DCCtaCteOrdenPago, TheRowsBecomeAppliedNotesAsOneTable) {
    struct Caso {
        const char *moneda, *cambio, *lado, *enMoneda;
    };
    for (const Caso& c : {Caso{"1", "1", "D", "1000"}, Caso{"2", "4", "H", "250"}}) {
        SCOPED_TRACE(c.lado);
        admin->execute("DELETE FROM IECTASCTES");
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            notas(f, {{"011004", "ND05", "Ajuste", c.lado, "1000"}});
            f.SsprDCCtaCte.setValue(1, 1, "57");
            f.FintMoneda.setValue(c.moneda);
            f.FdblCambio.setValue(c.cambio);
            data::TransaccionGrabacion t(s());
            f.ActCtasCtes_DCCtaCte();
            EXPECT_TRUE(t.CommitTrans());
            f.clickControl(f.SCMDSalir);
        });
        db::RecordSet r = admin->query("SELECT * FROM IECTASCTES");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["DEU_CODIGOMAE"].toInt32(), 1004);
        EXPECT_EQ(r["DEU_LETRACBANTE"].toText(), c.lado);
        EXPECT_EQ(r["DEU_AFECTACION"].toText(), c.lado);
        EXPECT_EQ(r["DEU_NUMEROCBANTE"].toInt32(), 57);
        EXPECT_EQ(r["DEU_PUNTOVENTACBANTE"].toInt32(), 1);
        EXPECT_EQ(r["DEU_IMPORTEMONEDA"].toCurrency(), pesos(c.enMoneda));
        EXPECT_EQ(r["DEU_IMPORTELOCAL"].toCurrency(), pesos("1000"));
        EXPECT_EQ(r["DEU_IMPORTEPAGADO"].toCurrency(), pesos(c.enMoneda));
        EXPECT_EQ(r["DEU_CANCELADA"].toInt32(), 1);
        EXPECT_EQ(r["DEU_CARATULA"].toInt32(), 50);
        r.moveNext();
        EXPECT_TRUE(r.eof());
    }
}

// A whole save: the note takes its number in the lines and the posting writes it under that number,
// applied whole. A dollar order at rate 0 reaching the posting fails it with a clear message instead of
// dividing.
TEST_P(DCCtaCteOrdenPago, ASavedOrderPostsItsNotesUnderTheirNumbers) {
    numerosOrden();
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.McboPagoa.setListIndex(f.McboPagoa.findItemData(po::pagoa::CtaCteProveedores));
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1004");
        notas(f, {{"011004", "ND05", "", "D", "150"}});
        f.FintMoneda.setValue("1");
        f.FdblCambio.setValue("1");
        f.FdblTotalesValoresNeto.setValue("-150");
        f.McboImprime.setListIndex(f.McboImprime.findItemData(1));
        f.Escritores.GrabarAsiento = [] {};  // this fixture has no entry model: the entry is not the case
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(contador(), 57);
    db::RecordSet r = admin->query("SELECT * FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'ND'");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["DEU_NUMEROCBANTE"].toInt32(), 57);
    EXPECT_EQ(r["DEU_CARATULA"].toInt32(), 152);
    // Applied whole by the order, not left open with tax rows for a later imputation.
    EXPECT_EQ(r["DEU_IMPORTEPAGADO"].toCurrency(), pesos("150"));
    EXPECT_EQ(r["DEU_CANCELADA"].toInt32(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM WHERE DIM_TIPOCONCTACTE = 'ND'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CLAVEMOVIMIENTO = 'D000010000000057'"),
              1);
    admin->execute("DELETE FROM IECTASCTES");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        notas(f, {{"011004", "ND05", "", "D", "150"}});
        f.SsprDCCtaCte.setValue(1, 1, "58");
        f.FintMoneda.setValue("2");
        f.FdblCambio.setValue("0");
        {
            data::TransaccionGrabacion t(s());
            try {
                f.ActCtasCtes_DCCtaCte();
                ADD_FAILURE() << "a rate of 0 was divided by";
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find("cambio 0"), std::string::npos) << e.what();
                EXPECT_EQ(forms::NumeroError(e), 11);
            }
        }
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
}

// Any other side gives letter "H" and keeps the side as typed; an empty order date sends both dates
// as the empty value (seen by the procedure as it is called).
TEST_P(DCCtaCteOrdenPago, AnotherSideAndAnEmptyDateAsTheProcedureGetsThem) {
    db::Catalogue catalogo;
    std::vector<Value> argumentos;
    for (const std::string& n : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(n);
        if (n == "ALTA_IECTASCTES")
            p.body = [&](db::ProcedureCall& c) {
                argumentos = c.arguments();
                c.setReturn(Value(std::int32_t{0}));
            };
        catalogo.add(std::move(p));
    }
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        notas(f, {{"011004", "ND05", "", "X", "80"}});
        f.SsprDCCtaCte.setValue(1, 1, "57");
        f.FmskFechaIngreso.setText("");
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = &catalogo;
        {
            data::TransaccionGrabacion t(s());
            f.ActCtasCtes_DCCtaCte();
        }
        s().Catalogo = propio;
        f.clickControl(f.SCMDSalir);
    });
    ASSERT_EQ(argumentos.size(), 30u);
    EXPECT_EQ(argumentos[6].toText(), "H");
    EXPECT_EQ(argumentos[14].toText(), "X");
    EXPECT_TRUE(argumentos[9].isEmpty());
    EXPECT_TRUE(argumentos[11].isEmpty());
    EXPECT_EQ(argumentos[19].toCurrency(), pesos("80"));
}

ORV_ON_BOTH_ENGINES(ImputacionAntiguedadOrdenPago);
ORV_ON_BOTH_ENGINES(DCCtaCteOrdenPago);

}  // namespace
