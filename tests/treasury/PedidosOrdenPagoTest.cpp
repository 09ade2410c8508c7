/*
 * Seeds IECARATULAS and IECARATULASIMPDET and checks what the treasury functions make of them:
 * which POP requests a voucher, how much the live POPs ask for, and a POP's number and state. Each
 * test plants headers with pop or caratula and hangs lines on them with linea, since a POP without
 * a matching line is not found. The searches go through buscar and hay, which read on the session,
 * while totals and states are asked on an explicit connection. That choice matters inside a save,
 * where uncommitted changes are expected on Graba_conexion. The last test feeds the same search to
 * the voucher lock.
 */
#include "business/ValidacionesComprobante.h"
#include "data/Grabacion.h"
#include "tests/treasury/DocumentosTesoreria.h"
#include "treasury/library/PedidosOrdenPago.h"

#include <string>

namespace {

using ctactetest::factura;
using tesoreriatest::pesos;
using treasury::ClaveComprobanteCtaCte;

class PedidosOrdenPago : public caratulastest::DocumentosTesoreria {
  protected:
    // Gathers the search's answer and its three output arguments, so a test can check them as one
    // value.
    struct Pop {
        bool encontrado;
        std::int16_t sucursal;
        std::int32_t numero, caratula;
    };
    // The outputs start at -1 so that a written 0 differs from an untouched argument: the tests
    // that expect a sum of 0 would get -3 if the search left them alone.
    Pop buscar(const ClaveComprobanteCtaCte& k, std::int16_t cuota) {
        Pop p{false, -1, -1, -1};
        p.encontrado = treasury::BuscarPopMovimiento(s(), k, cuota, p.sucursal, p.numero, p.caratula);
        return p;
    }
    // With cuota 0 the search takes a line of any instalment; another value asks for that
    // instalment alone.
    bool hay(const ClaveComprobanteCtaCte& k, std::int16_t cuota = 0) { return buscar(k, cuota).encontrado; }
};

TEST_P(PedidosOrdenPago, ALivePopNamesTheInstalmentsItRequests) {
    auto k = factura();
    pop(2, 40, "00017");
    // Only instalment 2 is requested, so the searches below for 0 and 2 succeed and the one for 1
    // fails.
    linea(2, 40, 5, k.conCuota(2));
    Pop p = buscar(k, 0);
    EXPECT_TRUE(p.encontrado);
    EXPECT_EQ(p.sucursal, 2);
    // The printed number "00017" is compared as the integer 17, its leading zeros gone.
    EXPECT_EQ(p.numero, 17);
    EXPECT_EQ(p.caratula, 40);
    EXPECT_TRUE(hay(k, 2));
    EXPECT_FALSE(hay(k, 1));

    struct Caso {
        const char* nombre;
        ClaveComprobanteCtaCte k;
    };
    // Copies the key and changes one part of it. Each case then differs from the stored line in a
    // single field, so a comparison missing from the search fails under its own name.
    auto otra = [&](auto cambio) {
        ClaveComprobanteCtaCte c = k;
        cambio(c);
        return c;
    };
    const Caso ajenos[] = {
        {"another number", factura(101)},
        {"another letter", otra([](auto& c) { c.Letra = "B"; })},
        {"another point of sale", otra([](auto& c) { c.PuntoVenta = 2; })},
        {"another account", otra([](auto& c) { c.CodigoCuenta = 501; })},
        {"another UEN", otra([](auto& c) { c.UenCuenta = 2; })},
        {"another date", otra([](auto& c) { c.Fecha = "11/03/2024"; })},
        {"another voucher code", otra([](auto& c) { c.Concepto = "FCC"; })},
        {"another entity type", otra([](auto& c) { c.TipoEntidad = 3; })},
    };
    for (const Caso& c : ajenos) EXPECT_FALSE(hay(c.k)) << c.nombre;

    // The number of a POP is its printed number; letters in it read as 0.
    admin->execute("UPDATE IECARATULAS SET CAR_NROEXTERNO = 'A17'");
    EXPECT_EQ(buscar(k, 0).numero, 0);
    // A number that cannot be read is not treated as a failed read: the POP's number comes back as
    // 0 and the user sees no message.
    EXPECT_TRUE(host().messages().empty());
}

// States 1, 2 and 3 are found while 0 and 5 are not. The groups probe the edge of the
// current-account lines: 100000 still belongs to them and 100001 no longer does.
TEST_P(PedidosOrdenPago, OnlyLivePopsCountAndOnlyTheirCurrentAccountLines) {
    auto k = factura();
    struct Caso {
        const char* nombre;
        std::int16_t estado;
        db::DateTime baja;
        std::int32_t grupo;
        bool encontrado;
    };
    // A deletion date of 1900-01-01 stands for "not deleted"; the case dated 2024-03-20 is the one
    // taken as deleted.
    const db::DateTime vivo = db::DateTime::date(1900, 1, 1);
    const Caso casos[] = {
        {"state 1", 1, vivo, 1, true},
        {"state 2", 2, vivo, 100000, true},
        {"state 3", 3, vivo, 77, true},
        {"taken by a payment order (5)", 5, vivo, 1, false},
        {"state 0", 0, vivo, 1, false},
        {"deleted", 3, db::DateTime::date(2024, 3, 20), 1, false},
        {"a debit/credit line", 3, vivo, 100001, false},
    };
    std::int32_t numero = 10;
    for (const Caso& c : casos) {
        // Only the lines are removed between cases. The earlier headers stay, so each case takes a
        // new carátula number, 11 to 17, and an older live POP cannot match because it has no line
        // left.
        admin->execute("DELETE FROM IECARATULASIMPDET");
        pop(1, ++numero, "1", c.estado, c.baja);
        linea(1, numero, c.grupo, k.conCuota(1));
        EXPECT_EQ(hay(k), c.encontrado) << c.nombre;
    }
    // A carátula that is not a POP.
    admin->execute("DELETE FROM IECARATULASIMPDET");
    // State 3 and the live date would both qualify, so the type "OP" is the one thing that keeps
    // this carátula out.
    caratula(1, 99,
             {{"CAR_TIPCONCTACTE", "OP"}, {"CAR_IMPUTCTACTE", std::int16_t{3}}, {"CAR_FECHABAJA", vivo}});
    linea(1, 99, 1, k.conCuota(1));
    EXPECT_FALSE(hay(k));
}

// Other entity types keep their movements in the sundry lines, matched by point of sale and number.
TEST_P(PedidosOrdenPago, OtherEntityTypesAreSoughtAmongTheSundryLines) {
    ClaveComprobanteCtaCte k = factura();
    k.TipoEntidad = 3;
    pop(1, 50, "5");
    // Both edges of the sundry range are tried: 300001 and 399999 are inside, 300000 and 400000
    // are outside.
    const std::pair<std::int32_t, bool> grupos[] = {
        {300000, false}, {300001, true}, {399999, true}, {400000, false}, {400001, false}};
    for (auto [grupo, encontrado] : grupos) {
        admin->execute("DELETE FROM IECARATULASIMPDET");
        linea(1, 50, grupo, k.conCuota(1));
        EXPECT_EQ(hay(k), encontrado) << grupo;
    }
    // Neither UEN nor account is compared for them.
    admin->execute(
        "UPDATE IECARATULASIMPDET SET IMD_GRUPOLINEA = 300005, IMD_CODIGOENTIDAD = '000990000000777'");
    // The line left by the loop had group 400001 and was not found. The update moves it into the
    // range and gives it a foreign entity code, and it is found in spite of that code.
    EXPECT_TRUE(hay(k));
}

// The two outcomes are opposite on purpose: an empty concept answers "not found", whereas a read
// that fails answers "found" with zeros. A caller that refuses when a POP exists therefore also
// refuses when it could not find out.
TEST_P(PedidosOrdenPago, AKeyWithoutConceptFindsNothingAndAFailedReadRefuses) {
    auto k = factura();
    pop(1, 50, "5");
    linea(1, 50, 1, k.conCuota(1));
    ClaveComprobanteCtaCte sinConcepto = k;
    sinConcepto.Concepto.clear();
    Pop p = buscar(sinConcepto, 0);
    EXPECT_FALSE(p.encontrado);
    EXPECT_EQ(p.sucursal + p.numero + p.caratula, 0);

    admin->execute("ALTER TABLE IECARATULASIMPDET RENAME TO IECARATULASIMPDET_FUERA");
    // The message is announced before the search because the search itself raises it.
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    p = buscar(k, 0);
    EXPECT_TRUE(p.encontrado);
    EXPECT_EQ(p.sucursal + p.numero + p.caratula, 0);
}

// The lines of the live POPs add up to 100 + 50 + 30.25 + 7 = 187.25 in local money and 10 + 5 +
// 3.0025 + 0.7 = 18.7025 in currency. The 1000 of 1/62 stays out because its state is 5.
TEST_P(PedidosOrdenPago, TheTotalRequestedLeavesOutThePopBeingEdited) {
    auto k = factura();
    pop(1, 60, "1");
    pop(1, 61, "2");
    pop(2, 60, "3");
    pop(1, 62, "4", 5);  // taken: not counted
    linea(1, 60, 1, k.conCuota(1), "100", "10");
    linea(1, 60, 2, k.conCuota(2), "50", "5");
    linea(1, 61, 1, k.conCuota(1), "30.25", "3.0025");
    linea(2, 60, 1, k.conCuota(1), "7", "0.7");
    linea(1, 62, 1, k.conCuota(1), "1000", "100");
    struct Caso {
        const char* nombre;
        std::int16_t cuota, sucursal;
        std::int32_t caratula;
        const char* local;
        const char* moneda;
    };
    // Leaving out 1/60 drops both its lines: 187.25 - 150 = 37.25. For instalment 1 the total is
    // 137.25, and without 2/60 it is 130.25. Branch and carátula identify the POP together, so a 0
    // in either one excludes nothing.
    const Caso casos[] = {
        {"every live POP, any instalment", 0, 0, 0, "187.25", "18.7025"},
        {"instalment 1", 1, 0, 0, "137.25", "13.7025"},
        {"leaving out 1/60", 0, 1, 60, "37.25", "3.7025"},
        {"leaving out 2/60, not 1/60", 1, 2, 60, "130.25", "13.0025"},
        {"branch 0 leaves nothing out", 0, 0, 60, "187.25", "18.7025"},
        {"carátula 0 leaves nothing out", 0, 1, 0, "187.25", "18.7025"},
    };
    for (const Caso& c : casos) {
        // The output starts at 9 to prove that the function overwrites it; adding to it would give
        // 27.7025 in the first case.
        db::Currency moneda = pesos("9");
        EXPECT_EQ(
            treasury::ObtenerTotalAplicadoPop(*s().conexion, k, c.cuota, c.sucursal, c.caratula, moneda),
            pesos(c.local))
            << c.nombre;
        EXPECT_EQ(moneda, pesos(c.moneda)) << c.nombre;
    }
    db::Currency moneda = pesos("9");
    // A voucher that no line mentions gives zero in both amounts, and the 9 is overwritten here
    // too.
    EXPECT_EQ(treasury::ObtenerTotalAplicadoPop(*s().conexion, factura(5), 0, 0, 0, moneda), db::Currency{});
    EXPECT_EQ(moneda, db::Currency{});
}

TEST_P(PedidosOrdenPago, NumberAndStateOfAPop) {
    pop(1, 70, "00042", 2);
    caratula(1, 71, {{"CAR_TIPCONCTACTE", "OP"}, {"CAR_NROEXTERNO", "15"}});
    pop(1, 72, "4X");
    pop(1, 73, "9");
    // A Null state must read as 0, the same answer as for carátula 99, which does not exist.
    admin->execute("UPDATE IECARATULAS SET CAR_IMPUTCTACTE = NULL WHERE CAR_CARATULA = 73");
    // Here the number stays as printed, zeros included, unlike the integer that buscar gets.
    // Another type of carátula, a number with letters and a missing carátula all give "0".
    EXPECT_EQ(treasury::ObtenerNumeroPop(s(), 1, 70), "00042");
    EXPECT_EQ(treasury::ObtenerNumeroPop(s(), 1, 71), "0");
    EXPECT_EQ(treasury::ObtenerNumeroPop(s(), 1, 72), "0");
    EXPECT_EQ(treasury::ObtenerNumeroPop(s(), 1, 99), "0");
    EXPECT_EQ(treasury::ObtenerEstadoPop(*s().conexion, 1, 70), 2);
    EXPECT_EQ(treasury::ObtenerEstadoPop(*s().conexion, 1, 73), 0);
    EXPECT_EQ(treasury::ObtenerEstadoPop(*s().conexion, 1, 99), 0);
}

// Inside a save the state and the total are read on the save's connection, and a failed read is
// the save's failure, not a made-up 0.
TEST_P(PedidosOrdenPago, InsideASaveAFailedReadReachesTheSave) {
    pop(1, 70, "1", 3);
    data::TransaccionGrabacion grabacion(s());
    // The change is not committed yet, so the 5 is read back through Graba_conexion; after the
    // rollback the ordinary connection gives 3 again.
    s().Graba_conexion->execute("UPDATE IECARATULAS SET CAR_IMPUTCTACTE = 5 WHERE CAR_CARATULA = 70");
    EXPECT_EQ(treasury::ObtenerEstadoPop(*s().Graba_conexion, 1, 70), 5);
    s().Graba_conexion->execute("ALTER TABLE IECARATULASIMPDET RENAME TO IECARATULASIMPDET_FUERA");
    db::Currency moneda;
    // No line was planted for this voucher, so a swallowed error would look just like a genuine
    // total of 0. Only the exception tells them apart.
    EXPECT_ANY_THROW(treasury::ObtenerTotalAplicadoPop(*s().Graba_conexion, factura(), 0, 0, 0, moneda));
    grabacion.RollbackTrans();
    EXPECT_EQ(treasury::ObtenerEstadoPop(*s().conexion, 1, 70), 3);
}

TEST_P(PedidosOrdenPago, TheVoucherLockSeesALivePop) {
    auto k = factura();
    pop(2, 40, "17");
    linea(2, 40, 1, k.conCuota(1));
    // The fields must name the same voucher as factura(), or the search finds no POP and the lock
    // never triggers.
    business::ClaveDocumento clave{"CC", "FCV", "A", 1, 100, 1, 500, db::DateTime::date(2024, 3, 10)};
    business::PeriodosIva par{"202301", "202301"};
    host().expectMessage(
        ui::MsgIcon::Exclamation,
        "Movimiento Existente en Pop\r\nTipo=CC\r\nCódigo=FCV\r\nLetra=A\r\nPunto Venta=1\r\n"
        "Número=100\r\nFecha=10/03/2024\r\nUen Pop =2\r\nNumero POP =17\r\nCaratula POP =40",
        ui::MsgResult::OK, "Mensaje de Validación");
    // True means the voucher is locked. The POP search is handed in as an object, and the POP it
    // finds supplies the last three lines of the message: 2, 17 and 40.
    EXPECT_TRUE(business::VerificarBloqueoComprobante(s(), par, clave, "202403", "V",
                                                      treasury::BuscadorPopMovimiento(s())));
    // Once a payment order has taken it, the voucher is free again.
    admin->execute("UPDATE IECARATULAS SET CAR_IMPUTCTACTE = 5");
    EXPECT_FALSE(business::VerificarBloqueoComprobante(s(), par, clave, "202403", "V",
                                                       treasury::BuscadorPopMovimiento(s())));
}

// Parameterised tests run only once they are instantiated, which happens here for the whole
// fixture.
ORV_ON_BOTH_ENGINES(PedidosOrdenPago);

}  // namespace
