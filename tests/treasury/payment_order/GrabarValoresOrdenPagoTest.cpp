// The values and withholdings a new payment order writes: the own cheques numbered from their
// chequebooks, the value lines with the register's entries and exits and the bank movements, the
// withholding lines with the month's register rows and their certificates, the deletion of those rows,
// and a save that fails later leaving none of it behind. On both engines.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrillaRetenciones.h"
#include "documents/posting/ValoresCaratula.h"
#include "tests/support/ValoresGrabados.h"
#include "tests/treasury/payment_order/OrdenesPago.h"
#include "treasury/payment_order/posting/GrabarOrdenPago.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
namespace po = treasury::payment_order;
namespace colret = documents::colretencion;
using documents::ResultadoGrabacion;

using Celdas = std::vector<std::pair<int, std::string>>;

class GrabarValoresOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (7, 'GAL', "
            "'Banco de Galicia')");
        // Bank accounts 123/1 and 234/2 with the chequebooks 12 (next 200) and 13 (next 300); 999/9
        // has none.
        for (auto [cuenta, formato, proximo] :
             {std::tuple{"123/1", 12, 200}, std::tuple{"234/2", 13, 300}, std::tuple{"999/9", 0, 0}}) {
            prueba::fila(*admin, "IEBANCOSCUENTA",
                         {{"BCT_CODIGOBANCO", std::int16_t{7}},
                          {"BCT_CODIGOCTACTE", cuenta},
                          {"BCT_DENOMINACION", "Cuenta corriente"},
                          {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)},
                          {"BCT_CAUT_FORMATO", static_cast<std::int16_t>(formato)}});
            if (formato == 0) continue;
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", "FC"},
                          {"TCC_CODIGO", std::to_string(formato)},
                          {"TCC_DENOMINACION", "CHEQUERA"}});
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", "FC"},
                          {"TCO_SUCURSAL", static_cast<std::int16_t>(formato)},
                          {"TCO_LETRA", "0"},
                          {"TCO_DESCRIPCION", "CHEQUERA"},
                          {"TCO_NUMEROIMPRESO", std::int32_t{proximo - 1}},
                          {"TCO_NUMEROINICIO", std::int32_t{proximo}},
                          {"TCO_NUMEROFINAL", std::int32_t{proximo + 49}}});
        }
        // An invoice book shares the type "FC" and the code 12 under its letter.
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", "FC"},
                      {"TCO_SUCURSAL", std::int16_t{12}},
                      {"TCO_LETRA", "A"},
                      {"TCO_NUMEROINICIO", std::int32_t{1}},
                      {"TCO_NUMEROFINAL", std::int32_t{99999999}}});
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV) VALUES "
            "('MB', 'CHPRO', 'Cheque propio', 7), ('MB', 'IDPRO', 'Interdepósito propio', 8)");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR, SUN_TOPE) VALUES (1, "
            "'NUMERADOR_CERTIFICADOS', 40, 999999)");
        for (auto [libro, proximo] : {std::pair{"RB", 10}, std::pair{"RJ", 500}, std::pair{"RH", 20}})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", libro},
                          {"TCO_SUCURSAL", std::int16_t{1}},
                          {"TCO_LETRA", "X"},
                          {"TCO_NUMEROINICIO", std::int32_t{proximo}},
                          {"TCO_NUMEROFINAL", std::int32_t{999999}}});
    }
    // A cheque of bank 7 in the register, in `estado`.
    void registrado(const char* numero, std::int16_t estado, std::int16_t origen = 0) {
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", std::int16_t{2}},
                      {"DOC_EMISOR", "7"},
                      {"DOC_NUMERODOC", numero},
                      {"DOC_ORIGENDOC", origen},
                      {"DOC_ESTADODOC", estado}});
    }
    static void filas(ui::Grid& g, const std::vector<Celdas>& rs) {
        g.setMaxRows(static_cast<int>(rs.size()));
        for (int r = 1; r <= static_cast<int>(rs.size()); ++r)
            for (const auto& [c, v] : rs[static_cast<std::size_t>(r - 1)]) g.setValue(r, c, v);
    }
    // An own cheque of bank 7 on `cuenta`, as the grid holds it before it is numbered.
    static Celdas chequePropio(const char* cuenta, const char* numero = "", const char* estado = "0") {
        return {{1, "2"},     {5, numero},
                {6, "7"},     {7, cuenta},
                {12, "0"},    {13, "1"},
                {14, estado}, {16, "Transportes"},
                {21, "1"},    {22, "100"},
                {23, "1"},    {24, std::string("Nor. - Pro. - GALICIA - ") + numero + " - Cta: " + cuenta},
                {25, "100"}};
    }
    // The order's writers inside a transaction of their own, as carátula 50, order 7 of branch 1.
    static void preparar(IEMFRMOrdenesPago& f) {
        f.NumeroCaratula = 50;
        f.NumeroOrdenPago = 7;
        f.SucursalOrdenPago = 1;
        f.GI_Cla_CAR_SUCURSAL = 1;
        f.GL_Cla_CAR_CARATULA = 50;
        f.FintUenOrdenPago.setValue("1");
        f.ContadorMovimientosBancarios = 0;
    }
    // Runs `escribir` in a transaction; the error number it raised, 0 when it went through.
    int enTransaccion(const std::function<void()>& escribir) {
        int numero = 0;
        try {
            // A refusal its box told ends the save desisted, its number kept as the last error's.
            if (data::GrabarEnTransaccionPropia(s(), [&] {
                    escribir();
                    return true;
                }) == data::FinGrabacion::Desistida)
                numero = s().Err.Number;
        } catch (const config::ErrorEjecucion& e) {
            numero = e.numero();
        } catch (const std::exception&) {
            numero = -1;  // a procedure's refusal
        }
        return numero;
    }
    std::int32_t proximo(int chequera) {
        return admin
            ->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = ?",
                     {Value(static_cast<std::int16_t>(chequera))})
            .toInt32();
    }
    std::string estado(const char* numero) {
        db::RecordSet d = admin->query(
            "SELECT DOC_ESTADODOC, DOC_SAL_CARATULA FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 AND "
            "DOC_EMISOR = '7' AND DOC_NUMERODOC = ?",
            {Value(numero)});
        if (d.eof()) return "-";
        return d.field(0).toText() + "/" + (d.field(1).isNull() ? std::string("-") : d.field(1).toText());
    }
};

// Own cheques without a number: consecutive numbers of one chequebook in row order, another account
// from its own book, a class 2 row whatever its origin, the detail rewritten with the number; a row
// with a number and a cash row untouched; a chequebook's last number given, none after it. Then the failures,
// each raising error 1 with the counter back after the rollback: no chequebook, a number registered already
// (after its box).
TEST_P(GrabarValoresOrdenPago, TheOwnChequesAreNumberedFromTheirChequebooks) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprValores;
        Celdas ajeno = chequePropio("123/1");
        ajeno.push_back({13, "0"});
        filas(g, {chequePropio("123/1"),
                  chequePropio("234/2"),
                  chequePropio("123/1", "88"),
                  {{1, "1"}, {25, "5"}},
                  ajeno});
        preparar(f);
        EXPECT_EQ(enTransaccion([&] { f.GenerarNroCheques(); }), 0);
        EXPECT_EQ(g.value(1, 5), "200");
        EXPECT_EQ(g.value(1, 24), "Nor. - Pro. - GALICIA - 200 - Cta: 123/1");
        EXPECT_EQ(g.value(2, 5), "300");
        EXPECT_EQ(g.value(3, 5), "88");
        EXPECT_EQ(g.value(4, 5), "");
        EXPECT_EQ(g.value(5, 5), "201") << "the class decides, not the origin";
        EXPECT_EQ(proximo(12), 202);
        EXPECT_EQ(proximo(13), 301);
        // A chequebook at its last number still gives it; the next cheque finds it exhausted.
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 349 WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = 13");
        filas(g, {chequePropio("234/2")});
        EXPECT_EQ(enTransaccion([&] { f.GenerarNroCheques(); }), 0);
        EXPECT_EQ(g.value(1, 5), "349");
        filas(g, {chequePropio("234/2")});
        host().expectMessage("supera el límite asignado", ui::MsgResult::OK, "Numerador Agotado");
        host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
        EXPECT_EQ(enTransaccion([&] { f.GenerarNroCheques(); }), 1);
        EXPECT_EQ(proximo(13), 350);

        struct Caso {
            const char* nombre;
            const char* cuenta;
            const char* banco;
            int error;
            bool caja;
            const char* aviso = nullptr;
        } casos[] = {
            {"no chequebook", "999/9", "7", 1, false},
            {"registered already", "123/1", "7", 1, true},
            {"bank not a number", "123/1", "GAL", 13, false},
            {"a chequebook whose numerator answers 0", "345/3", "7", 1, false, "Numerador Inexistente"}};
        registrado("202", 1);
        // Account 345/3 names chequebook 14, whose book is missing: its numerator gives no number.
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", std::int16_t{7}},
                      {"BCT_CODIGOCTACTE", "345/3"},
                      {"BCT_DENOMINACION", "Cuenta corriente"},
                      {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)},
                      {"BCT_CAUT_FORMATO", std::int16_t{14}}});
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.nombre);
            Celdas fila = chequePropio(k.cuenta);
            fila.push_back({6, k.banco});
            filas(g, {fila});
            if (k.caja)
                host().expectMessage(
                    "Numeración de cheques Propios\r\nYa existe el cheque del Banco:7 - Numero:202",
                    ui::MsgResult::OK);
            if (k.aviso) {
                host().expectMessage(k.aviso, ui::MsgResult::OK);
                host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                     "Atención");
            }
            EXPECT_EQ(enTransaccion([&] { f.GenerarNroCheques(); }), k.error);
            EXPECT_EQ(g.value(1, 5), "") << "no number";
            EXPECT_EQ(proximo(12), 202) << "the chequebook went back with the rollback";
            EXPECT_EQ(host().pendingAnswers(), 0u);
        }
        f.clickControl(f.SCMDSalir);
    });
}

// One value line per row (outgoing), and per class, origin and state: an own cheque in state 0 issued
// into the register with the order as its exit and its bank movement (numbered here when it has no
// number yet); an empty state the line only; a
// received cheque in the portfolio handed over, one in another state the line only; own interdeposits
// numbered after the ledger's bank movements; cash the line only. An e-cheque or a card coupon without
// number, and a portfolio cheque the register holds in another state, fail the writer.
// The same cheques as the save's records read them once at "Grabar": numbered inside the save as the grid's
// own numbering numbers them, each number and detail reaching its row through the callback, a typed number
// and a cash row untouched; a failing chequebook rolls its number back.
TEST_P(GrabarValoresOrdenPago, TheOwnChequesOfTheRecordsAreNumberedAsTheGridsAre) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprValores;
        filas(g, {chequePropio("123/1"),
                  chequePropio("234/2"),
                  chequePropio("123/1", "88"),
                  {{1, "1"}, {25, "5"}}});
        preparar(f);
        po::OrdenPagoAGrabar o;
        o.valores = documents::FilasValores({f, g, f.Tabla(po::subarea::Valores), s()});
        ASSERT_EQ(o.valores.size(), 4u);
        std::vector<std::pair<int, std::string>> mostrados;
        o.chequeNumerado = [&](int fila, const std::string& numero, const std::string& detalle) {
            mostrados.emplace_back(fila, numero);
            f.MostrarChequeNumerado(fila, numero, detalle);
        };
        // Each value's own movement source names its own row's number, a typed one its own.
        for (std::int16_t fila : {1, 2, 3}) {
            po::FuenteValorOrdenPago v;
            v.fuente.filaValores = fila;
            o.ctasCtes.fuentesValores.push_back(v);
        }
        o.ctasCtes.fuentesValores[2].registro.VAL_NUMERODOC = "88";
        EXPECT_EQ(enTransaccion([&] { po::GenerarNroCheques(s(), o); }), 0);
        EXPECT_EQ(mostrados, (std::vector<std::pair<int, std::string>>{{1, "200"}, {2, "300"}}));
        EXPECT_EQ(o.ctasCtes.fuentesValores[0].registro.VAL_NUMERODOC, "200");
        EXPECT_EQ(o.ctasCtes.fuentesValores[1].registro.VAL_NUMERODOC, "300");
        EXPECT_EQ(o.ctasCtes.fuentesValores[2].registro.VAL_NUMERODOC, "88");
        EXPECT_EQ(o.valores[0].celdas[5], "200");
        EXPECT_EQ(o.valores[0].celdas[24], "Nor. - Pro. - GALICIA - 200 - Cta: 123/1");
        EXPECT_EQ(o.valores[2].celdas[5], "88");
        EXPECT_EQ(o.valores[3].celdas[5], "");
        EXPECT_EQ(g.value(1, 5), "200");
        EXPECT_EQ(g.value(1, 24), "Nor. - Pro. - GALICIA - 200 - Cta: 123/1");
        EXPECT_EQ(g.value(2, 5), "300");
        EXPECT_EQ(g.value(3, 5), "88");
        EXPECT_EQ(proximo(12), 201);
        EXPECT_EQ(proximo(13), 301);

        Celdas sinChequera = chequePropio("999/9");
        o.valores = {documents::FilaValor{}};
        for (const auto& [c, v] : sinChequera) o.valores[0].celdas[static_cast<std::size_t>(c)] = v;
        mostrados.clear();
        EXPECT_EQ(enTransaccion([&] { po::GenerarNroCheques(s(), o); }), 1);
        EXPECT_TRUE(mostrados.empty());
        EXPECT_EQ(proximo(12), 201) << "nothing drawn stays";

        // A chequebook whose numerator gives no number (account 345/3 names book 14, which is missing):
        // the numerator's box, error 1 and no number.
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", std::int16_t{7}},
                      {"BCT_CODIGOCTACTE", "345/3"},
                      {"BCT_DENOMINACION", "Cuenta corriente"},
                      {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)},
                      {"BCT_CAUT_FORMATO", std::int16_t{14}}});
        Celdas sinNumero = chequePropio("345/3");
        o.valores = {documents::FilaValor{}};
        for (const auto& [c, v] : sinNumero) o.valores[0].celdas[static_cast<std::size_t>(c)] = v;
        host().expectMessage("Numerador Inexistente", ui::MsgResult::OK);
        host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
        EXPECT_EQ(enTransaccion([&] { po::GenerarNroCheques(s(), o); }), 1);
        EXPECT_TRUE(mostrados.empty());
        EXPECT_EQ(o.valores[0].celdas[5], "");
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

TEST_P(GrabarValoresOrdenPago, TheValuesAsOneTable) {
    registrado("9001", 1);
    registrado("9002", 3);
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprValores;
        const Celdas recibido1 = {{1, "2"}, {5, "9001"}, {6, "7"}, {13, "0"}, {14, "1"}, {25, "40"}};
        const Celdas recibido3 = {{1, "2"}, {5, "9002"}, {6, "7"}, {13, "0"}, {14, "3"}, {25, "40"}};
        const Celdas interdeposito = {{1, "9"},     {6, "7"},  {7, "123/1"}, {8, "7"},
                                      {9, "555/5"}, {13, "1"}, {14, "0"},    {25, "60"}};
        Celdas interdeposito777 = interdeposito;
        interdeposito777.push_back({5, "777"});
        // The cheque 500's cells of one kind all differ (its accounts, dates, codes and amounts), so that
        // each lands in its own field; the portfolio cheque is handed over with its own payee and note.
        Celdas cheque500 = chequePropio("123/1", "500");
        for (const auto& c : Celdas{{8, "8"},
                                    {12, "3"},
                                    {9, "R-9"},
                                    {10, "20241201"},
                                    {11, "20241230"},
                                    {15, "48"},
                                    {17, "2000"},
                                    {18, "Obs"},
                                    {19, "T19"},
                                    {20, "CF20"},
                                    {21, "2"},
                                    {22, "10"},
                                    {23, "12.5"},
                                    {25, "125"}})
            cheque500.push_back(c);
        Celdas entregado1 = recibido1;
        entregado1.push_back({16, "Fletes SA"});
        entregado1.push_back({18, "Obs2"});
        // An e-cheque and the two card coupons, each with its own bank movement code.
        const auto documento = [](const char* clase, const char* numero) {
            return Celdas{{1, clase}, {5, numero}, {6, "7"}, {7, "123/1"}, {13, "1"}, {14, "0"}, {25, "30"}};
        };
        filas(g, {{{1, "1"}, {25, "10"}},
                  cheque500,
                  chequePropio("123/1", "501", ""),
                  entregado1,
                  recibido3,
                  interdeposito,
                  interdeposito777,
                  chequePropio("123/1"),
                  documento("10", "E10"),
                  documento("11", "C11"),
                  documento("12", "D12")});
        f.FtxtNombreCuenta.setText("Transportes del Litoral S.A.");
        preparar(f);
        f.ContadorMovimientosBancarios = 2;
        EXPECT_EQ(enTransaccion([&] { f.SsprValores_GrabarDetalle(); }), 0);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_CARATULA = 50 AND VAL_VALORINGEGR = 2"),
            11);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM LST_CARATULASVAL WHERE VAL_CARATULA = 50 AND VAL_VALORINGEGR = 2"),
            11);
        // An own cheque still without its number is numbered by the writer: its line, its copy and its
        // row carry the chequebook's next number.
        EXPECT_EQ(g.value(8, 5), "200");
        EXPECT_EQ(admin
                      ->scalar("SELECT VAL_NUMERODOC FROM IECARATULASVAL WHERE VAL_CARATULA = 50 AND "
                               "VAL_NROLINEA = 8")
                      .toText(),
                  "200");
        EXPECT_EQ(admin
                      ->scalar("SELECT VAL_NUMERODOC FROM LST_CARATULASVAL WHERE VAL_CARATULA = 50 AND "
                               "VAL_NROLINEA = 8")
                      .toText(),
                  "200");
        EXPECT_EQ(estado("200"), "5/50");
        EXPECT_EQ(estado("500"), "5/50") << "issued by the order";
        EXPECT_EQ(estado("501"), "-") << "an empty state: the line only";
        EXPECT_EQ(estado("9001"), "5/50") << "out of the portfolio";
        EXPECT_EQ(estado("9002"), "3/-");
        db::RecordSet m = admin->query(
            "SELECT DEU_CLAVEMOVIMIENTO, DEU_CONCEPTOCTACTE, DEU_AFECTACION, DEU_CODIGOBANCO, "
            "DEU_CODIGOCTACTE, "
            "DEU_DETALLE FROM IEBANCOSCTACTE ORDER BY DEU_CAR_NROLINEA");
        std::vector<std::string> movimientos;
        for (; !m.eof(); m.moveNext())
            movimientos.push_back(m.field(0).toText() + " " + m.field(1).toText() + " " +
                                  m.field(2).toText() + " " + m.field(3).toText() + " " +
                                  m.field(4).toText() + " " + m.field(5).toText());
        EXPECT_EQ(movimientos, (std::vector<std::string>{
                                   "500 CHPRO H 7 123/1 Transportes",
                                   "C:1-50-3 IDPRO H 7 123/1 7-555/5-Transportes del Litoral S.A.",
                                   "777-C:1-50-4 IDPRO H 7 123/1 7-555/5-Transportes del Litoral S.A.",
                                   "200 CHPRO H 7 123/1 Transportes", "E10 ECHQP H 7 123/1 ",
                                   "C11 TACR H 7 123/1 ", "D12 TADB H 7 123/1 "}));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = 7"), 7)
            << "every movement names the order";
        EXPECT_EQ(f.ContadorMovimientosBancarios, 4);
        const auto linea = [](const char* columna) {
            return std::string("SELECT ") + columna +
                   " FROM IECARATULASVAL WHERE VAL_CARATULA = 50 AND VAL_NROLINEA = 2";
        };
        const auto cheque = [](const char* columna) {
            return std::string("SELECT ") + columna + " FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '500'";
        };
        const auto movimiento = [](const char* columna) {
            return std::string("SELECT ") + columna +
                   " FROM IEBANCOSCTACTE WHERE DEU_CLAVEMOVIMIENTO = '500'";
        };
        prueba::EsperarValores(
            *admin,
            {
                {"the line's class", linea("VAL_CLASEVALOR"), "2"},
                {"the line's number", linea("VAL_NUMERODOC"), "500"},
                {"the line's issuer", linea("VAL_EMISOR"), "7"},
                {"the issuer's account", linea("VAL_EMI_CODIGOCTACTE"), "123/1"},
                {"the line's receiver", linea("VAL_RECEPTOR"), "8"},
                {"the receiver's account", linea("VAL_REC_CODIGOCTACTE"), "R-9"},
                {"the line's issue date", linea("VAL_FECHAEMISION"), "2024-12-01"},
                {"the line's due date", linea("VAL_FECHAVENCIMIENTO"), "2024-12-30"},
                {"the line's document class", linea("VAL_CLASEDOC"), "3"},
                {"the line's origin", linea("VAL_ORIGENDOC"), "1"},
                {"the line's state", linea("VAL_ESTADODOC"), "0"},
                {"the line's clearing", linea("VAL_CLEARING"), "48"},
                {"the line's payee", linea("VAL_ENTREGADO"), "Transportes"},
                {"the line's postcode", linea("VAL_CODPOSTAL"), "2000"},
                {"the line's note", linea("VAL_OBSERVACION"), "Obs"},
                {"the line's card", linea("VAL_NUMEROTARJETA"), "T19"},
                {"the line's ledger account", linea("VAL_CUENTAFISICA"), "CF20"},
                {"the line's currency", linea("VAL_CODIGOMONEDA"), "2"},
                {"the line's amount in currency", linea("VAL_TOTALMONEDA"), "10"},
                {"the line's rate", linea("VAL_CAMBIOMONEDA"), "12.5"},
                {"the line's amount", linea("VAL_TOTAL"), "125"},
                {"the cheque's issue date", cheque("DOC_FECHAEMISION"), "2024-12-01"},
                {"the cheque's due date", cheque("DOC_FECHAVENC"), "2024-12-30"},
                {"the cheque's clearing", cheque("DOC_CLEARING"), "48"},
                {"the cheque's document class", cheque("DOC_CLASEDOC"), "3"},
                {"the cheque's origin", cheque("DOC_ORIGENDOC"), "1"},
                {"the cheque's account", cheque("DOC_CODIGOCTACTE"), "123/1"},
                {"the cheque's currency", cheque("DOC_CODIGOMONEDA"), "2"},
                {"the cheque's amount in currency", cheque("DOC_TOTALMONEDA"), "10"},
                {"the cheque's rate", cheque("DOC_CAMBIOMONEDA"), "12.5"},
                {"the cheque's amount", cheque("DOC_TOTAL"), "125"},
                {"the cheque never entered", cheque("DOC_ING_FECHA"), "1900-01-01"},
                {"the cheque's exit line", cheque("DOC_SAL_NROLINEA"), "2"},
                {"the cheque's exit date", cheque("DOC_SAL_FECHA"), "2024-12-02"},
                {"the cheque's payee", cheque("DOC_SAL_ENTREGADOA"), "Transportes"},
                {"the cheque's note", cheque("DOC_SAL_OBSERVACION"), "Obs"},
                {"the handed-over cheque's exit line",
                 "SELECT DOC_SAL_NROLINEA FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '9001'", "4"},
                {"the handed-over cheque's exit date",
                 "SELECT DOC_SAL_FECHA FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '9001'", "2024-12-02"},
                {"the handed-over cheque's payee",
                 "SELECT DOC_SAL_ENTREGADOA FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '9001'", "Fletes SA"},
                {"the handed-over cheque's note",
                 "SELECT DOC_SAL_OBSERVACION FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '9001'", "Obs2"},
                {"the movement's date", movimiento("DEU_FECHAMOVIMIENTO"), "2024-12-01"},
                {"the movement's due date", movimiento("DEU_FECHAVENCIMIENTO"), "2024-12-30"},
                {"the movement's type", movimiento("DEU_TIPOCONCTACTE"), "MB"},
                {"the movement's division", movimiento("DEU_DIVISMOVIMIENTO"), "0"},
                {"the movement's class", movimiento("DEU_CLASEMOV"), "7"},
                {"the movement's currency", movimiento("DEU_CODIGOMONEDA"), "2"},
                {"the movement's rate", movimiento("DEU_CAMBIOMONEDA"), "12.5"},
                {"the movement's amount in currency", movimiento("DEU_IMPORTEMONEDA"), "10"},
                {"the movement's amount", movimiento("DEU_IMPORTELOCAL"), "125"},
                {"the movement's carátula", movimiento("DEU_CAR_CARATULA"), "50"},
                {"the movement's line", movimiento("DEU_CAR_NROLINEA"), "2"},
                {"the movement's value class", movimiento("DEU_CLASEVALOR"), "2"},
                {"the movement's document class", movimiento("DEU_CLASEDOC"), "3"},
                {"the movement's origin", movimiento("DEU_ORIGENDOC"), "1"},
                {"the movement's value currency", movimiento("DEU_CODIGOMONEDAVALOR"), "2"},
                {"a cash row's origin",
                 "SELECT VAL_ORIGENDOC FROM IECARATULASVAL WHERE VAL_CARATULA = 50 AND VAL_NROLINEA = 1",
                 "0"},
                {"a cash row's state",
                 "SELECT VAL_ESTADODOC FROM IECARATULASVAL WHERE VAL_CARATULA = 50 AND VAL_NROLINEA = 1",
                 "1"},
            });

        // The writer's own refusal is error 1; the register's refusal comes from its procedure.
        struct Caso {
            const char* nombre;
            Celdas fila;
            int error;
        } casos[] = {
            {"e-cheque without number", {{1, "10"}, {6, "7"}, {13, "1"}, {14, "0"}, {25, "5"}}, 1},
            {"credit card coupon without number", {{1, "11"}, {6, "7"}, {13, "1"}, {14, "0"}, {25, "5"}}, 1},
            {"debit card coupon without number", {{1, "12"}, {6, "7"}, {13, "1"}, {14, "0"}, {25, "5"}}, 1},
            {"portfolio cheque deposited meanwhile", recibido3, -1}};
        casos[3].fila.push_back({14, "1"});
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.nombre);
            filas(g, {k.fila});
            f.NumeroCaratula = 51;
            EXPECT_EQ(enTransaccion([&] { f.SsprValores_GrabarDetalle(); }), k.error);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_CARATULA = 51"), 0);
        }
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(estado("9002"), "3/-");
}

// The withholdings: a line for what was computed or applied (copied only when applied, also when
// nothing was computed: the "RB" row applied by hand takes the book's 10); at a branch
// with entries a register row with a certificate id for what was applied or an income-tax base, the
// book's number for what was applied ("RJ" at 500 gives 500 and 501), 0 for another regime; a branch
// without entries writes lines only; the deletion removes every row of the order in one call.
TEST_P(GrabarValoresOrdenPago, TheWithholdingsAsOneTable) {
    const auto fila = [](const char* tipo, const char* codigo, const char* base, const char* calculada,
                         const char* aplicada) {
        return Celdas{{colret::IdCertificado, "0"},    {colret::Tipo, tipo},
                      {colret::Codigo, codigo},        {colret::Retencion, "1 - Concepto"},
                      {colret::BaseCalculada, base},   {colret::RetCalculada, calculada},
                      {colret::Concepto, "1"},         {colret::BaseAplicada, base},
                      {colret::RetAplicada, aplicada}, {colret::NroCertificado, "0"}};
    };
    for (bool conAsientos : {true, false}) {
        SCOPED_TRACE(conAsientos);
        admin->execute("DELETE FROM IETIPOSENTRETEN");
        admin->execute("DELETE FROM IECARATULASIMPDET");
        admin->execute("DELETE FROM LST_CARATULASIMPDET");
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = ? WHERE SUC_CODIGO = 1",
                       {Value(static_cast<std::int16_t>(conAsientos ? 0 : 2))});
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            ui::Grid& g = f.SsprRetenciones;
            filas(g, {fila("RJ", "G2784", "1000", "0", "0"), fila("RB", "B4396", "1000", "30", "0"),
                      fila("RJ", "G2784", "2000", "20", "20"), fila("RJ", "G2784", "3000", "30", "30"),
                      fila("XX", "Z1", "100", "5", "5"), fila("RB", "B4396", "0", "0", "0"),
                      fila("RB", "B4396", "500", "0", "15")});
            preparar(f);
            EXPECT_EQ(enTransaccion([&] { f.SsprRetenciones_GrabarDetalle(); }), 0);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 50"), 5);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_SECCION = 5"), 4);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_GRUPOLINEA = 400007"), 1);
            EXPECT_EQ(
                admin->scalar("SELECT IMD_AFECTACION FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA = 400003")
                    .toText(),
                "D");
            if (!conAsientos) {
                EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN"), 0);
                EXPECT_EQ(g.value(3, colret::IdCertificado), "0") << "no numbers taken";
                f.clickControl(f.SCMDSalir);
                return;
            }
            EXPECT_EQ(g.value(1, colret::IdCertificado), "41");
            EXPECT_EQ(g.value(1, colret::NroCertificado), "0");
            EXPECT_EQ(g.value(3, colret::IdCertificado), "42");
            EXPECT_EQ(g.value(3, colret::NroCertificado), "500");
            EXPECT_EQ(g.value(4, colret::NroCertificado), "501");
            EXPECT_EQ(g.value(5, colret::IdCertificado), "44");
            EXPECT_EQ(g.value(5, colret::NroCertificado), "0") << "no book for another regime";
            EXPECT_EQ(g.value(7, colret::IdCertificado), "45");
            EXPECT_EQ(g.value(7, colret::NroCertificado), "10");
            db::RecordSet base = admin->query(
                "SELECT PRR_BASERETENCION, PRR_NROCERTIFICADO, PRR_RAZONCERTIFICADO FROM IETIPOSENTRETEN "
                "WHERE PRR_IDCERTIFICADO = 41");
            ASSERT_FALSE(base.eof());
            EXPECT_EQ(base.field(0).toCurrency(), tesoreriatest::pesos("1000"));
            EXPECT_EQ(base.field(1).toInt32(), 0);
            EXPECT_TRUE(base.field(2).isNull());
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CARATULA = 50"), 5);
            EXPECT_EQ(
                admin->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'RJ'").toInt32(),
                502);
            EXPECT_EQ(enTransaccion([&] { f.BajaRetenciones(); }), 0);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN"), 0);
            f.clickControl(f.SCMDSalir);
        });
    }
}

// An exhausted certificate book fails the withholdings after its box: no row with certificate 0.
TEST_P(GrabarValoresOrdenPago, AnExhaustedCertificateBookFailsTheWithholdings) {
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 999999 WHERE TCO_TIPO = 'RB'");
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 0 WHERE SUC_CODIGO = 1");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        filas(f.SsprRetenciones, {{{colret::Tipo, "RB"},
                                   {colret::Codigo, "B4396"},
                                   {colret::BaseCalculada, "100"},
                                   {colret::RetCalculada, "3"},
                                   {colret::BaseAplicada, "100"},
                                   {colret::RetAplicada, "3"}}});
        preparar(f);
        host().expectMessage("supera el límite asignado", ui::MsgResult::OK, "Numerador Agotado");
        host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
        EXPECT_EQ(enTransaccion([&] { f.SsprRetenciones_GrabarDetalle(); }), 3);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET"), 0);
}

// An own cheque whose amount is a text that is no number ("1e15" in scientific notation, "abc") is
// refused at the save with the field named, the cell keeping what was typed, and nothing written: it
// never goes out as a cheque of 0.00.
TEST_P(GrabarValoresOrdenPago, AnOwnChequeWhoseAmountIsNoNumberIsRefusedNamed) {
    admin->execute(
        "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
        "'NUMERADOR_CARATULAS', 151), (1, 'NUMERADOR_ASIENTOS', 50)");
    const char* const tablas[] = {"IECARATULAS", "IECARATULASVAL", "IEBANCOSCTACTE"};
    std::vector<int> antes;
    for (const char* tabla : tablas) antes.push_back(contar(std::string("SELECT COUNT(*) FROM ") + tabla));
    for (const char* monto : {"1e15", "abc"})
        for (int columna : {22, 25}) {
            SCOPED_TRACE(std::string(monto) + " en " + std::to_string(columna));
            abrir(1, [&](IEMFRMOrdenesPago& f) {
                f.McboPagoa.setListIndex(f.McboPagoa.findItemData(po::pagoa::CtaCteProveedores));
                f.McboPagoa.setFocus();
                f.ftxtprimerfoco.setFocus();
                f.FintUenCuenta.setValue("1");
                f.FintCodigoCuenta.setValue("1004");
                Celdas cheque = chequePropio("123/1");
                for (auto& [c, v] : cheque)
                    if (c == columna) v = monto;
                filas(f.SsprValores, {cheque});
                f.ImprimirChequesPropios = [] {};
                host().expectMessage(ui::MsgIcon::Exclamation,
                                     std::string("Importe inválido en ") +
                                         (columna == 22 ? "Total Moneda" : "Total $") +
                                         " de la fila 1 de Valores: no es un número.",
                                     ui::MsgResult::OK, "Mensaje de Validacion");
                EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Fallido);
                EXPECT_EQ(f.SsprValores.value(1, columna), monto);
                f.clickControl(f.SCMDSalir);
            });
            for (std::size_t t = 0; t < std::size(tablas); ++t)
                EXPECT_EQ(contar(std::string("SELECT COUNT(*) FROM ") + tablas[t]), antes[t]) << tablas[t];
            EXPECT_EQ(proximo(12), 200);
        }
}

// A save that fails after the values and withholdings (in the journal entry) leaves none of them: no
// value line, register change, bank movement, certificate or chequebook advance, and the grid shows
// what was typed; saved again, the same numbers are drawn.
TEST_P(GrabarValoresOrdenPago, AFailureAfterTheValuesLeavesNothingBehind) {
    admin->execute(
        "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
        "'NUMERADOR_CARATULAS', 151), (1, 'NUMERADOR_ASIENTOS', 50)");
    admin->execute(
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL) "
        "VALUES ('OP', 1, 'X', 47, 999999)");
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 0 WHERE SUC_CODIGO = 1");
    s().GLO_UsuarioBloqueo = "ANA";
    registrado("9001", 1);
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.McboPagoa.setListIndex(f.McboPagoa.findItemData(po::pagoa::CtaCteProveedores));
        f.McboPagoa.setFocus();
        f.ftxtprimerfoco.setFocus();
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1004");
        f.FdblTotalesValoresNeto.setValue("-140");
        f.FdblTotalesRetencionesNeto.setValue("-20");
        f.McboImprime.setListIndex(-1);
        filas(f.SsprValores,
              {chequePropio("123/1"), {{1, "2"}, {5, "9001"}, {6, "7"}, {13, "0"}, {14, "1"}, {25, "40"}}});
        filas(f.SsprRetenciones, {{{colret::IdCertificado, "0"},
                                   {colret::Tipo, "RJ"},
                                   {colret::Codigo, "G2784"},
                                   {colret::BaseCalculada, "1000"},
                                   {colret::RetCalculada, "20"},
                                   {colret::BaseAplicada, "1000"},
                                   {colret::RetAplicada, "20"},
                                   {colret::NroCertificado, "0"}}});
        f.ImprimirChequesPropios = [] {};
        f.Escritores.GrabarAsiento = [] { throw config::ErrorEjecucion(547, "Falla del asiento"); };
        host().expectMessage("IEMFRMOrdenesPago_GrabarAsiento_Numero: 547", ui::MsgResult::OK,
                             "Mensaje de Error");
        host().expectMessage("IEMFRMOrdenesPago_GrabarForm_Numero: 547", ui::MsgResult::OK,
                             "Mensaje de Error");
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Fallido);
        EXPECT_EQ(f.SsprValores.value(1, 5), "");
        EXPECT_EQ(f.SsprValores.value(1, 24), "Nor. - Pro. - GALICIA -  - Cta: 123/1");
        EXPECT_EQ(f.SsprRetenciones.value(1, colret::IdCertificado), "0");
        EXPECT_EQ(f.SsprRetenciones.value(1, colret::NroCertificado), "0");
        for (const char* tabla : {"IECARATULASVAL", "IEBANCOSCTACTE", "IETIPOSENTRETEN", "IECARATULASIMPDET"})
            EXPECT_EQ(contar(std::string("SELECT COUNT(*) FROM ") + tabla), 0) << tabla;
        EXPECT_EQ(estado("9001"), "1/-");
        EXPECT_EQ(estado("200"), "-");
        EXPECT_EQ(proximo(12), 200);
        EXPECT_EQ(admin
                      ->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = "
                               "'NUMERADOR_CERTIFICADOS'")
                      .toInt32(),
                  40);

        f.Escritores.GrabarAsiento = [] {};  // this fixture has no entry model: the entry is not the case
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(estado("200"), "5/152") << "the same number drawn again";
    EXPECT_EQ(estado("9001"), "5/152");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_NROCERTIFICADO = 500 AND "
                     "PRR_IDCERTIFICADO = 41"),
              1);
}

ORV_ON_BOTH_ENGINES(GrabarValoresOrdenPago);

}  // namespace
