// The line writers of a new receipt's save: the current-account lines, the D/C notes on accounts with
// their numbers, and the withholdings with their register lines and certificates; a numerator that
// gives no number or a procedure that refuses rolls the whole receipt back. On both engines.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/ui/TestHost.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/FilasContables.h"
#include "tests/support/ValoresGrabados.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/receipt/Recibos.h"
#include "treasury/library/Parametros.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace recibostest;
using documents::ResultadoGrabacion;
using tesoreriatest::FilaGrilla;
namespace cobranza = treasury::receipt::cobranza;
namespace solapa = treasury::receipt::solapa;

// A withholding row: its kind, text and concept, the base (computed and applied alike), the
// computed and the applied withholding, the rate.
struct FilaRetencion {
    const char *tipo, *codigo, *texto, *concepto, *base, *calculada, *aplicada;
    const char* tasa = "";
    // The base the computation proposed when the user typed another (`base`), and its minimum.
    const char *baseCalculada = nullptr, *minimo = "";
};
void retencion(ui::Grid& g, int fila, const FilaRetencion& r) {
    FilaGrilla(g, fila,
               {{1, "0"},
                {2, r.tipo},
                {3, r.codigo},
                {4, r.texto},
                {5, r.baseCalculada ? r.baseCalculada : r.base},
                {6, r.calculada},
                {7, r.tasa},
                {8, r.minimo},
                {11, r.concepto},
                {12, r.base},
                {13, r.aplicada},
                {15, "0"}});
}

class DetalleGrabacionRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        pagadores();
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CODIGOCTACTE) VALUES "
            "('FC', 'FAC', 'Factura', 1), ('DR', 'NDCOB', 'Nota de débito', 2)");
        numeradores();
        modeloAsiento();
    }
    // The branch's carátula and entry numerators (100), its note (40) and certificate (7) numerators,
    // the receipt book and the three certificate books, each keeping the next number to issue.
    void numeradores() {
        for (auto [numerador, valor] :
             {std::pair{"NUMERADOR_CARATULAS", 100}, std::pair{"NUMERADOR_ASIENTOS", 100},
              std::pair{"NUMERADOR_DEBCRE_CUENTAS", 40}, std::pair{"NUMERADOR_CERTIFICADOS", 7}})
            admin->execute(
                "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, ?)",
                {Value(numerador), Value(valor)});
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) "
            "VALUES ('RC', 1, 'X', 317, 999999), ('RB', 1, 'X', 20, 999999), ('RJ', 1, 'X', 30, 999999), "
            "('RH', 1, 'X', 40, 999999)");
    }
    // A new receipt of that kind whose grids `llenar` fills, then `probar`; the form closed after.
    void nuevo(long kind, const std::function<void(IEMFRMRecibos&)>& probar) {
        abrir(1, [&](IEMFRMRecibos& f) {
            // The income concepts open the withholdings tab too.
            f.imput_conceptos = 1;
            encabezado(f, kind);
            probar(f);
            f.clickControl(f.ScmdSalir);
        });
    }
    // Runs the writers inside a save of carátula 101 of branch 1, committed.
    void escribir(IEMFRMRecibos& f, const std::function<void()>& escritores) {
        data::TransaccionGrabacion t(s());
        f.GL_Cla_CAR_CARATULA = 101;
        escritores();
        ASSERT_TRUE(t.CommitTrans());
    }
    db::RecordSet lineas(const char* tabla, std::int32_t desde, std::int32_t hasta) {
        return admin->query(
            std::string("SELECT * FROM ") + tabla +
                " WHERE IMD_SUCURSAL = 1 AND IMD_CARATULA = 101 AND IMD_GRUPOLINEA BETWEEN ? AND ? "
                "ORDER BY IMD_GRUPOLINEA",
            {Value(desde), Value(hasta)});
    }
    int filas(const char* sql) { return contar(sql); }
    std::int32_t numerador(const char* nombre) {
        return admin->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = ?", {Value(nombre)})
            .toInt32();
    }
    static std::string texto(const db::Value& v) { return tesoreriatest::TextoCopia(v); }
};

// The current-account rows as one table of what each stores: the empty last row is not written; an
// empty rate stores none and the payment in currency is the payment; an empty instalment is 1; an
// empty letter gives a 15-character key and an empty part in the reference; the point of sale and
// number padded in the key but not in the reference; a code with no row stores no name in the copy.
// The first row's cells of one kind all differ (entity type, UEN, account and current-account code;
// the amounts), so that each lands in its own field.
TEST_P(DetalleGrabacionRecibo, TheCurrentAccountLinesAsOneTable) {
    nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
        FilaGrilla(f.SsprCtaCte, 1,
                   {{1, "1"},  {2, "2"},     {3, "1"},    {4, "3"},    {5, "FC"},        {6, "FAC"},
                    {7, "A"},  {8, "2"},     {9, "1534"}, {12, "7"},   {13, "05112024"}, {14, "Servicio"},
                    {15, "2"}, {17, "D"},    {18, "2"},   {20, "250"}, {21, "3.5"},      {22, "875"},
                    {23, "4"}, {24, "1000"}, {25, "500"}});
        FilaGrilla(f.SsprCtaCte, 2,
                   {{1, "1"},
                    {2, "1"},
                    {3, "1"},
                    {4, "1"},
                    {5, "NC"},
                    {6, "ZZZ"},
                    {8, "3"},
                    {9, "77"},
                    {13, "06112024"},
                    {14, "NC que ya nombra"},
                    {17, "H"},
                    {18, "1"},
                    {20, "120"},
                    {25, "120"}});
        FilaGrilla(f.SsprCtaCte, 3, {});
        escribir(f, [&] { f.SsprCtaCte_GrabarDetalle(); });
    });
    struct Esperada {
        std::int32_t grupo;
        const char *clave, *cuota, *cambio, *enMoneda, *referencia, *nombre;
        const char *entidad, *codigoCtaCte, *tipo, *concepto, *lado, *moneda, *local, *deudaMoneda;
    } esperadas[] = {
        {1, "A000020000001534", "2", "4", "125", "FC-FAC-A-2-1534-05/11/2024-Servicio", "Factura",
         "000020000000001", "3", "FC", "FAC", "D", "2", "500", "250"},
        // A debt in its currency without its pesos keeps the one it has.
        {2, "000030000000077", "1", "<null>", "120", "NC-ZZZ--3-77-06/11/2024", "<null>", "000010000000001",
         "1", "NC", "ZZZ", "H", "1", "120", "120"},
    };
    db::RecordSet l = lineas("IECARATULASIMPDET", 1, 100000), k = lineas("LST_CARATULASIMPDET", 1, 100000);
    for (const Esperada& e : esperadas) {
        SCOPED_TRACE(e.grupo);
        ASSERT_FALSE(l.eof());
        ASSERT_FALSE(k.eof());
        EXPECT_EQ(l["IMD_GRUPOLINEA"].toInt32(), e.grupo);
        EXPECT_EQ(l["IMD_TIPOENTIDAD"].toInt32(), 1);
        EXPECT_EQ(l["IMD_CODIGOENTIDAD"].toText(), e.entidad);
        EXPECT_EQ(texto(l["IMD_CODIGOCTACTE"]), e.codigoCtaCte);
        EXPECT_EQ(l["IMD_TIPOCONCTACTE"].toText(), e.tipo);
        EXPECT_EQ(l["IMD_CONCEPTOCTACTE"].toText(), e.concepto);
        EXPECT_EQ(l["IMD_AFECTACION"].toText(), e.lado);
        EXPECT_EQ(texto(l["IMD_MONEDA"]), e.moneda);
        EXPECT_EQ(l["IMD_BAN_FECHAVENCIMIENTO"].toDate(), db::DateTime::date(1900, 1, 1));
        EXPECT_EQ(l["IMD_CLAVEMOVIMIENTO"].toText(), e.clave);
        EXPECT_EQ(l["IMD_DIVISMOVIMIENTO"].toText(), e.cuota);
        EXPECT_EQ(texto(l["IMD_CAMBIO"]), e.cambio);
        EXPECT_EQ(texto(l["IMD_BRUTOMONEDA"]), e.enMoneda);
        EXPECT_EQ(texto(l["IMD_NETOMONEDA"]), e.enMoneda);
        EXPECT_EQ(texto(l["IMD_NETOLOCAL"]), e.local);
        EXPECT_EQ(texto(l["IMD_DEUDAMONEDA"]), e.deudaMoneda);
        EXPECT_EQ(l["IMD_REFERENCIA"].toText(), e.referencia);
        EXPECT_EQ(k["IMD_SECCION"].toInt32(), 1);
        EXPECT_EQ(texto(k["IMD_DENOMINACION"]), std::string(e.nombre) == "<null>" ? "" : e.nombre);
        l.moveNext();
        k.moveNext();
    }
    EXPECT_TRUE(l.eof()) << "the empty last row writes no line";
    db::RecordSet primera = lineas("IECARATULASIMPDET", 1, 1);
    EXPECT_EQ(primera["IMD_FECHAMOVIMIENTO"].toDate(), db::DateTime::date(2024, 11, 5));
    EXPECT_EQ(primera["IMD_AGRUPACION"].toInt32(), 7);
    EXPECT_EQ(primera["IMD_DEUDAMONEDA"].toCurrency(), tesoreriatest::pesos("250"));
    EXPECT_EQ(primera["IMD_DEUDALOCAL"].toCurrency(), tesoreriatest::pesos("1000"));
    EXPECT_EQ(primera["IMD_MONTODRRMONEDA"].toCurrency(), tesoreriatest::pesos("3.5"));
    EXPECT_EQ(primera["IMD_MONTODRR"].toCurrency(), tesoreriatest::pesos("875"));
    EXPECT_EQ(primera["IMD_BRUTOLOCAL"].toCurrency(), tesoreriatest::pesos("500"));
    EXPECT_EQ(primera["IMD_BAN_FECHAMOVIMIENTO"].toDate(), db::DateTime::date(1900, 1, 1));
}

// A grid holding only its entry row writes nothing and prepares nothing; neither does a D/C grid.
TEST_P(DetalleGrabacionRecibo, AGridWithOnlyItsEntryRowWritesNothing) {
    prueba::CatalogoConFalla falla("Alta_DetalleImputacionCaratula", 547);
    nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
        FilaGrilla(f.SsprCtaCte, 1, {});
        f.SsprDCCtaCte.setMaxRows(1);
        const db::Catalogue* propio = std::exchange(s().Catalogo, falla.get());
        escribir(f, [&] {
            f.SsprCtaCte_GrabarDetalle();
            f.SsprDCCtaCte_GrabarDetalle();
            f.SsprRetenciones_GrabarDetalle();
        });
        s().Catalogo = propio;
    });
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULASIMPDET"), 0);
    EXPECT_EQ(numerador("NUMERADOR_DEBCRE_CUENTAS"), 40) << "no note number taken";
}

// A single value row above the entry row is written, with its copy.
TEST_P(DetalleGrabacionRecibo, ASingleValueRowWritesItsLine) {
    nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
        FilaGrilla(f.SsprValores, 1, {{1, "1"}, {4, "Efectivo"}, {25, "100"}});
        FilaGrilla(f.SsprValores, 2, {});
        escribir(f, [&] { f.SsprValores_GrabarDetalle(); });
    });
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_CARATULA = 101"), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM LST_CARATULASVAL WHERE VAL_CARATULA = 101"), 1);
}

// Two D/C rows take two consecutive notes in row order, shown in "Numero Deb. Cre."; "H" keys with
// "C" and "D" with "D"; an empty amount sends 0; a missing code stores current-account code 1; the
// account "0210" is UEN 2's account 10.
TEST_P(DetalleGrabacionRecibo, TheDebitCreditNotesTakeConsecutiveNumbers) {
    nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
        FilaGrilla(f.SsprDCCtaCte, 1, {{2, "0210"}, {6, "DRNDCOB"}, {14, "Flete"}, {15, "H"}, {16, "10"}});
        FilaGrilla(f.SsprDCCtaCte, 2, {{2, "xx"}, {15, "D"}});
        FilaGrilla(f.SsprDCCtaCte, 3, {});
        escribir(f, [&] { f.SsprDCCtaCte_GrabarDetalle(); });
        EXPECT_EQ(f.SsprDCCtaCte.text(1, 1), "41");
        EXPECT_EQ(f.SsprDCCtaCte.text(2, 1), "42");
    });
    struct Esperada {
        std::int32_t grupo;
        const char *entidad, *codigoCtaCte, *clave, *afectacion, *monto, *referencia, *tipo;
    } esperadas[] = {
        {100001, "000020000000010", "2", "C000010000000041", "H", "10", "DR-NDCOB-C-1-41-02/12/2024-Flete",
         "DR"},
        {100002, "000000000000000", "1", "D000010000000042", "D", "0", "--D-1-42-02/12/2024", ""},
    };
    db::RecordSet l = lineas("IECARATULASIMPDET", 100001, 200000);
    for (const Esperada& e : esperadas) {
        SCOPED_TRACE(e.grupo);
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(l["IMD_GRUPOLINEA"].toInt32(), e.grupo);
        EXPECT_EQ(l["IMD_CODIGOENTIDAD"].toText(), e.entidad);
        EXPECT_EQ(texto(l["IMD_CODIGOCTACTE"]), e.codigoCtaCte);
        EXPECT_EQ(l["IMD_TIPOCONCTACTE"].toText(), e.tipo);
        EXPECT_EQ(l["IMD_DIVISMOVIMIENTO"].toText(), "1");
        EXPECT_EQ(l["IMD_FECHAMOVIMIENTO"].toDate(), db::DateTime::date(2024, 12, 2));
        EXPECT_EQ(texto(l["IMD_MONEDA"]), "1") << "the pesos";
        EXPECT_EQ(texto(l["IMD_CAMBIO"]), "1");
        EXPECT_EQ(l["IMD_BAN_FECHAVENCIMIENTO"].toDate(), db::DateTime::date(1900, 1, 1));
        EXPECT_EQ(l["IMD_CLAVEMOVIMIENTO"].toText(), e.clave);
        EXPECT_EQ(l["IMD_AFECTACION"].toText(), e.afectacion);
        EXPECT_EQ(texto(l["IMD_NETOLOCAL"]), e.monto);
        EXPECT_EQ(texto(l["IMD_BRUTOMONEDA"]), e.monto);
        EXPECT_EQ(l["IMD_REFERENCIA"].toText(), e.referencia);
        EXPECT_EQ(l["IMD_AGRUPACION"].toInt32(), 7);
        l.moveNext();
    }
    EXPECT_TRUE(l.eof());
    EXPECT_EQ(numerador("NUMERADOR_DEBCRE_CUENTAS"), 42);
    EXPECT_EQ(texto(lineas("LST_CARATULASIMPDET", 100001, 100001)["IMD_DENOMINACION"]), "Nota de débito");
}

// The withholding rows as one table: applied and computed 0 write no line, but an income-tax row with
// a base writes its month's row with a certificate id and certificate number 0; a row reduced to 0
// writes the live line alone and no month's row; line numbers follow the grid rows; two rows of one
// tax draw consecutive numbers of its book; a rate mark of 0.00 stores "R", another rate "P"; a VAT
// row takes the first number of a book that starts at 1; an applied row's month's row keeps the base
// the user typed (1000, the computation's 950) and the row's minimum.
TEST_P(DetalleGrabacionRecibo, TheWithholdingsAsOneTable) {
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 1 WHERE TCO_TIPO = 'RH'");
    admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_CONTABILIDAD = 9");
    treasury::IECargarParametros(s());
    nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
        retencion(f.SsprRetenciones, 1, {"RJ", "G2784", "78 - Ganancias", "78", "1000", "0", "0"});
        retencion(f.SsprRetenciones, 2, {"RB", "B4396", "1 - IIBB", "1", "900", "100", "0"});
        retencion(f.SsprRetenciones, 3,
                  {"RB", "B4396", "1 - IIBB (TP:3.00)", "1", "1000", "30", "30", "3", "950", "100"});
        retencion(f.SsprRetenciones, 4, {"RB", "B4396", "2 - IIBB (TP:0.00)", "2", "500", "10", "10"});
        retencion(f.SsprRetenciones, 5, {"RH", "I18", "5 - IVA", "5", "200", "4", "4"});
        FilaGrilla(f.SsprRetenciones, 6, {});
        escribir(f, [&] { f.SsprRetenciones_GrabarDetalle(); });
        const std::vector<std::pair<std::string, std::string>> certificados = {
            {"8", "0"}, {"0", "0"}, {"9", "20"}, {"10", "21"}, {"11", "1"}};
        for (int fila = 1; fila <= 5; ++fila) {
            SCOPED_TRACE(fila);
            EXPECT_EQ(f.SsprRetenciones.text(fila, 1),
                      certificados[static_cast<std::size_t>(fila - 1)].first);
            EXPECT_EQ(f.SsprRetenciones.text(fila, 15),
                      certificados[static_cast<std::size_t>(fila - 1)].second);
        }
    });
    // The imputation of each line: the accounting entity (9), no account, the row's kind and code, its
    // text as the key, division 1 in pesos at 1, no grouping or debt, the proposed and typed bases, the
    // rate, the concept, the computed and applied withholding, the receipt's date.
    const char* const columnas[] = {
        "IMD_TIPOENTIDAD",    "IMD_CODIGOENTIDAD",   "IMD_CODIGOCTACTE",    "IMD_TIPOCONCTACTE",
        "IMD_CONCEPTOCTACTE", "IMD_CLAVEMOVIMIENTO", "IMD_DIVISMOVIMIENTO", "IMD_MONEDA",
        "IMD_CAMBIO",         "IMD_AGRUPACION",      "IMD_AUXILIAR",        "IMD_DEUDAMONEDA",
        "IMD_DEUDALOCAL",     "IMD_BRUTOMONEDA",     "IMD_BRUTOLOCAL",      "IMD_PORCDRR",
        "IMD_CONCEPTORETEN",  "IMD_NETOMONEDA",      "IMD_NETOLOCAL",       "IMD_FECHAMOVIMIENTO"};
    struct Linea {
        std::int32_t grupo;
        bool copia;
        const char *tipoDrr, *neto, *imputacion;
    } esperadas[] = {
        {400002, false, "R", "<null>",
         "9|0|0|RB|B4396|1 - IIBB|1|1|1|0|0|0|0|900|900|<null>|1|100|0|02/12/2024"},
        {400003, true, "P", "30",
         "9|0|0|RB|B4396|1 - IIBB (TP:3.00)|1|1|1|0|0|0|0|950|1000|3|1|30|30|02/12/2024"},
        {400004, true, "R", "10",
         "9|0|0|RB|B4396|2 - IIBB (TP:0.00)|1|1|1|0|0|0|0|500|500|<null>|2|10|10|02/12/2024"},
        {400005, true, "R", "4", "9|0|0|RH|I18|5 - IVA|1|1|1|0|0|0|0|200|200|<null>|5|4|4|02/12/2024"}};
    db::RecordSet l = lineas("IECARATULASIMPDET", 400001, 500000);
    for (const Linea& e : esperadas) {
        SCOPED_TRACE(e.grupo);
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(l["IMD_GRUPOLINEA"].toInt32(), e.grupo);
        EXPECT_EQ(l["IMD_AFECTACION"].toText(), "H");
        EXPECT_EQ(texto(l["IMD_TIPODRR"]), e.tipoDrr);
        // No bank voucher: the empty dates; the installation's UEN.
        EXPECT_EQ(l["IMD_BAN_FECHAMOVIMIENTO"].toDate(), db::DateTime::date(1900, 1, 1));
        EXPECT_EQ(l["IMD_BAN_FECHAVENCIMIENTO"].toDate(), db::DateTime::date(1900, 1, 1));
        EXPECT_EQ(texto(l["TRA_SUCURSAL"]), std::to_string(s().GLO_CodigoUEN));
        EXPECT_EQ(lineas("LST_CARATULASIMPDET", e.grupo, e.grupo).eof(), !e.copia);
        std::string imputacion;
        for (const char* c : columnas) imputacion += (imputacion.empty() ? "" : "|") + texto(l[c]);
        EXPECT_EQ(imputacion, e.imputacion);
        l.moveNext();
    }
    EXPECT_TRUE(l.eof());
    struct Mensual {
        std::int32_t id, numero;
        const char *base, *total, *fecha, *razon, *tipo, *codigo, *concepto, *minimo;
    } mensuales[] = {{8, 0, "1000", "0", "01/01/1900", "<null>", "RJ", "G2784", "78", "0"},
                     {9, 20, "1000", "30", "02/12/2024", "Cuenta 1", "RB", "B4396", "1", "100"},
                     {10, 21, "500", "10", "02/12/2024", "Cuenta 1", "RB", "B4396", "2", "0"},
                     {11, 1, "200", "4", "02/12/2024", "Cuenta 1", "RH", "I18", "5", "0"}};
    db::RecordSet m = admin->query("SELECT * FROM IETIPOSENTRETEN ORDER BY PRR_IDCERTIFICADO");
    for (const Mensual& e : mensuales) {
        SCOPED_TRACE(e.id);
        ASSERT_FALSE(m.eof());
        EXPECT_EQ(m["PRR_IDCERTIFICADO"].toInt32(), e.id);
        EXPECT_EQ(m["PRR_NROCERTIFICADO"].toInt32(), e.numero);
        EXPECT_EQ(texto(m["PRR_BASERETENCION"]), e.base);
        EXPECT_EQ(texto(m["PRR_TOTALRETENCION"]), e.total);
        EXPECT_EQ(m["PRR_FECHACERTIFICADO"].toDate().ddmmyyyy(), e.fecha);
        EXPECT_EQ(texto(m["PRR_RAZONCERTIFICADO"]), e.razon);
        EXPECT_EQ(m["PRR_SUCURSAL"].toInt32(), 1);
        EXPECT_EQ(m["PRR_CARATULA"].toInt32(), 101);
        EXPECT_EQ(m["PRR_NROIMPUTACION"].toInt32(), 1);
        EXPECT_EQ(m["PRR_TIPOENTIDAD"].toInt32(), 1);
        EXPECT_EQ(m["PRR_CODIGOMAE"].toInt32(), 1);
        EXPECT_EQ(m["PRR_ANIOMES"].toText(), "202412");
        EXPECT_EQ(m["PRR_CODIGOUEN"].toInt32(), 1);
        EXPECT_EQ(texto(m["PRR_TIPCOMRETENCION"]), e.tipo);
        EXPECT_EQ(texto(m["PRR_CODCOMRETENCION"]), e.codigo);
        EXPECT_EQ(texto(m["PRR_CONCEPTO"]), e.concepto);
        EXPECT_EQ(texto(m["PRR_MINIMONOIMPONIBLE"]), e.minimo);
        EXPECT_EQ(texto(m["PRR_CODIGOPOSTAL"]), "0") << "the payee has no postal code";
        m.moveNext();
    }
    EXPECT_TRUE(m.eof());
}

// A receipt for an income concept stores entity type 0 in its month's rows; a branch that makes no entries
// draws no certificate and writes no month's row, its lines all the same.
TEST_P(DetalleGrabacionRecibo, TheMonthsRowFollowsTheKindAndTheBranch) {
    // The branch's first certificate: its id is 1.
    admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 0 WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'");
    for (const bool asientos : {true, false}) {
        SCOPED_TRACE(asientos);
        admin->execute("DELETE FROM IETIPOSENTRETEN");
        admin->execute("DELETE FROM IECARATULASIMPDET");
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = ? WHERE SUC_CODIGO = 1",
                       {Value(static_cast<std::int16_t>(asientos ? 1 : 2))});
        const std::int32_t antes = numerador("NUMERADOR_CERTIFICADOS");
        nuevo(cobranza::ConceptosIngresos, [&](IEMFRMRecibos& f) {
            retencion(f.SsprRetenciones, 1, {"RB", "B4396", "1 - IIBB", "1", "100", "5", "5"});
            escribir(f, [&] { f.SsprRetenciones_GrabarDetalle(); });
            EXPECT_EQ(f.SsprRetenciones.text(1, 1), asientos ? std::to_string(antes + 1) : "0");
        });
        EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA = 400001"), 1);
        EXPECT_EQ(filas("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_TIPOENTIDAD = 0"), asientos ? 1 : 0);
        EXPECT_EQ(numerador("NUMERADOR_CERTIFICADOS"), asientos ? antes + 1 : antes);
    }
}

// What each grid's rows hold for the saves below that must fail: one current-account line, one D/C
// note and one applied withholding.
void llenarGrillas(IEMFRMRecibos& f) {
    FilaGrilla(f.SsprCtaCte, 1,
               {{1, "1"},
                {2, "1"},
                {3, "1"},
                {4, "1"},
                {5, "FC"},
                {6, "FAC"},
                {8, "1"},
                {9, "5"},
                {13, "05112024"},
                {17, "D"},
                {18, "1"},
                {25, "100"}});
    FilaGrilla(f.SsprDCCtaCte, 1, {{1, "0"}, {2, "01000001"}, {6, "DRNDCOB"}, {15, "D"}, {16, "10"}});
    retencion(f.SsprRetenciones, 1, {"RB", "B4396", "1 - IIBB", "1", "100", "5", "5"});
    // What the receipt takes in for them, so that its entry balances.
    FilaGrilla(f.SsprValores, 1, {{1, "1"}, {21, "1"}, {22, "115"}, {23, "1"}, {25, "115"}});
}

// A numerator that gives no number (a certificate book at 0 too, whose certificate would be number 0), a
// procedure that answers a number, and a current-account row at rate 0 (error 11: its payment cannot be
// divided) each fail the save under the writer's name: nothing of the receipt is written, every numerator
// is where it was, and the grid shows again what it showed before the save.
TEST_P(DetalleGrabacionRecibo, AFailingWriterRollsTheWholeReceiptBack) {
    struct Caso {
        const char* nombre;
        const char* preparar;       // a numerator or book removed, or stored where it gives none
        const char* procedimiento;  // one that answers 547
        const char* mensaje;        // "": the numerator's box, then nothing more than "No se grabó nada."
        const char* aviso = "";     // what the numerator's box says, when the case tells it
        const char* cambio = "";    // the current-account row's rate
    } casos[] = {
        {"note numerator", "DELETE FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_DEBCRE_CUENTAS'", "",
         ""},
        {"certificate id", "DELETE FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'", "",
         ""},
        {"certificate book", "DELETE FROM IETCOMPROBSUC WHERE TCO_TIPO = 'RB'", "", ""},
        {"certificate book at 0", "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 0 WHERE TCO_TIPO = 'RB'", "",
         "",
         "El talonario de comprobantes RB de la sucursal 1, letra X está en 0: daría el número 0, y los "
         "números empiezan en 1."},
        {"line", "", "Alta_DetalleImputacionCaratula", "SsprCtaCte_GrabarDetalle_Numero: 547"},
        {"copy", "", "Alta_Lst_DetCaratulas", "SsprCtaCte_GrabarDetalle_Numero: 547"},
        {"register", "", "ALTA_RETENCIONESMENSUALES", "SsprRetenciones_GrabarDetalle_Numero: 547"},
        {"rate 0", "", "", "SsprCtaCte_GrabarDetalle_Numero: 11", "", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (*c.preparar) admin->execute(c.preparar);
        const std::vector<int> antes = {
            filas("SELECT COUNT(*) FROM IECARATULAS"), filas("SELECT COUNT(*) FROM IECARATULASIMPDET"),
            filas("SELECT COUNT(*) FROM IETIPOSENTRETEN"),
            filas("SELECT COUNT(*) FROM IESUCURSALESNUM WHERE SUN_VALOR IN (100, 40, 7)"),
            filas("SELECT COUNT(*) FROM IETCOMPROBSUC WHERE TCO_NUMEROINICIO IN (317, 20)")};
        nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
            llenarGrillas(f);
            if (*c.cambio) f.SsprCtaCte.setValue(1, 23, c.cambio);
            prueba::CatalogoConFalla falla(*c.procedimiento ? c.procedimiento : "Ninguno", 547);
            const db::Catalogue* propio = s().Catalogo;
            if (*c.procedimiento) s().Catalogo = falla.get();
            if (*c.aviso)
                host().expectMessage(c.aviso, ui::MsgResult::OK, "Numerador Agotado");
            else if (*c.preparar)
                host().answer(ui::MsgResult::OK);  // the numerator's own message
            if (*c.mensaje) {
                host().expectMessage(c.mensaje, ui::MsgResult::OK);
                host().expectMessage("IEMFRMRecibos_GrabarForm_Numero: ", ui::MsgResult::OK);
            } else {
                host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                     "Atención");
            }
            EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Fallido);
            s().Catalogo = propio;
            EXPECT_EQ(f.SsprDCCtaCte.text(1, 1), "0") << "the note's number went back";
            EXPECT_EQ(f.SsprRetenciones.text(1, 1), "0");
            EXPECT_EQ(f.SsprRetenciones.text(1, 15), "0");
            EXPECT_EQ(f.FtxtReferencia.text(), "Cobranza de prueba");
        });
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(
            (std::vector<int>{
                filas("SELECT COUNT(*) FROM IECARATULAS"), filas("SELECT COUNT(*) FROM IECARATULASIMPDET"),
                filas("SELECT COUNT(*) FROM IETIPOSENTRETEN"),
                filas("SELECT COUNT(*) FROM IESUCURSALESNUM WHERE SUN_VALOR IN (100, 40, 7)"),
                filas("SELECT COUNT(*) FROM IETCOMPROBSUC WHERE TCO_NUMEROINICIO IN (317, 20)")}),
            antes);
        // The next case starts from the full set of numerators again.
        admin->execute("DELETE FROM IESUCURSALESNUM");
        admin->execute("DELETE FROM IETCOMPROBSUC");
        numeradores();
    }
    // Once nothing fails, the receipt saves with the numbers the failures gave back.
    nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
        llenarGrillas(f);
        elegir(f.McboImprime, 1);
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
    });
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 101"), 3);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CLAVEMOVIMIENTO = 'D000010000000041'"),
              1);
    EXPECT_EQ(
        filas("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_IDCERTIFICADO = 8 AND PRR_NROCERTIFICADO = 20"),
        1);

    // With its D/C tab shut (the kind's mask or the right denied), a receipt still writes its
    // current-account line, and takes no note number; its bank line's movement is the save's first.
    conceptoFletes();
    nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
        f.DeshabilitarSolapa(solapa::DCCtaCte);
        FilaGrilla(f.SsprCtaCte, 1,
                   {{1, "1"},
                    {2, "1"},
                    {3, "1"},
                    {4, "1"},
                    {5, "FC"},
                    {6, "FAC"},
                    {8, "1"},
                    {9, "6"},
                    {13, "05112024"},
                    {17, "D"},
                    {18, "1"},
                    {25, "100"}});
        FilaGrilla(f.SsprDCContabilidad, 1,
                   {{1, "0125"}, {7, "Fletes cobrados"}, {10, "B"}, {12, "555"}, {17, "H"}, {21, "30"}});
        FilaGrilla(f.SsprValores, 1, {{1, "1"}, {21, "1"}, {22, "130"}, {23, "1"}, {25, "130"}});
        elegir(f.McboImprime, 1);
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
    });
    EXPECT_EQ(
        admin->scalar("SELECT DEU_CLAVEMOVIMIENTO FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = 102").toText(),
        "555-C:1-102-1");

    // The advance imputed by age: the entry takes the lines the imputation wrote under the receipt's
    // carátula, and balances.
    facturaPendiente(7, db::DateTime::date(2024, 10, 1), db::DateTime::date(2024, 11, 1), "100");
    nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
        // Opened for a new receipt with no carátula's key (as from the menu): the lines by age are read
        // under the branch the save writes them to.
        f.GI_Cla_CAR_SUCURSAL = 0;
        f.Schkimpantiguedad.setValue(true);
        FilaGrilla(f.SsprValores, 1, {{1, "1"}, {21, "1"}, {22, "100"}, {23, "1"}, {25, "100"}});
        f.FdblTotalesDCCtaCteCredito.setValue("100");
        elegir(f.McboImprime, 1);
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
    });
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 7 AND DEU_CANCELADA = 1"), 1);
    const std::int32_t asiento =
        admin
            ->scalar(
                "SELECT CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 103")
            .toInt32Or(0);
    EXPECT_EQ(filas(("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = " +
                     std::to_string(asiento) + " AND ASD_COLUMNA = 'H' AND ASD_TOTAL = 100")
                        .c_str()),
              1)
        << "the debt paid by age on the credit side";
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 102 AND IMD_GRUPOLINEA = 1"),
              1);
    EXPECT_EQ(
        filas("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 102 AND IMD_GRUPOLINEA > 100000 "
              "AND IMD_GRUPOLINEA <= 200000"),
        0);
    EXPECT_EQ(numerador("NUMERADOR_DEBCRE_CUENTAS"), 41);
}

// Two stations saving receipts with D/C notes at once never share a note number: each save draws its
// notes inside its own transaction.
TEST_P(DetalleGrabacionRecibo, TwoStationsSavingAtOnceNeverShareANoteNumber) {
    constexpr int kVeces = 2;
    tesoreriatest::EnDosEstaciones([&](int i, const std::function<void()>& salida) {
        auto e = estacion(i == 0 ? "LUIS" : "EVA", i == 0 ? "PC-LUIS" : "PC-EVA");
        data::Session& es = *e->s;
        es.GLO_CodigoUEN = es.GLO_UenProceso = 1;
        es.GLO_FechaResto = s().GLO_FechaResto;
        es.GLO_Subsistema = s().GLO_Subsistema;
        es.GLO_OperadorGrupo = 2;
        es.GLO_OperadorCodigo = 5;
        treasury::IECargarParametros(es);
        forms::Libreria libreria(e->host);
        salida();
        int rc = 0;
        for (int vez = 0; vez < kVeces; ++vez)
            abrirEn(*e, 1, [&](IEMFRMRecibos& f) {
                encabezado(f, cobranza::CtaCteClientes);
                for (int fila = 1; fila <= 2; ++fila)
                    FilaGrilla(f.SsprDCCtaCte, fila,
                               {{2, "01000001"}, {6, "DRNDCOB"}, {15, "D"}, {16, "10"}});
                // The cash the two notes are paid with, so that the receipt's entry balances.
                FilaGrilla(f.SsprValores, 1, {{1, "1"}, {21, "1"}, {22, "20"}, {23, "1"}, {25, "20"}});
                elegir(f.McboImprime, 1);
                if (f.GrabarForm() != ResultadoGrabacion::Grabado) rc = 2;
                f.clickControl(f.ScmdSalir);
            });
        if (!e->host.failures().empty()) rc = 4;
        return rc;
    });
    EXPECT_EQ(
        filas("SELECT COUNT(DISTINCT IMD_CLAVEMOVIMIENTO) FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA > "
              "100000"),
        2 * 2 * kVeces);
    EXPECT_EQ(numerador("NUMERADOR_DEBCRE_CUENTAS"), 40 + 2 * 2 * kVeces);
}

// The ledger lines as one table: row n stores group 200000 + n; a concept row of group 1 and concept 25
// stores "CT", its 15-digit key and "1.25" in the copy; an account row "CB", the 35-character code and
// the dotted code in the copy; the reference is the concept's or account's name; a side other than "D"
// stays as typed in the line and is "H" in the copy. A bank row writes one bank movement: on the bank
// account whose ledger account it names, numbered from the branch's bank note numerator when it names
// no bank voucher key, and without bank and account on a concept; the receipt's movements counted 1, 2.
TEST_P(DetalleGrabacionRecibo, TheLedgerLinesAndTheirBankMovements) {
    admin->execute(
        "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, PAR_CTB_DIGITOSNIVEL2 = "
        "2, "
        "PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 2, "
        "PAR_ENT_CONTABILIDAD = 9");
    treasury::IECargarParametros(s());
    admin->execute(
        "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, CTA_IMPUTCAJA) "
        "VALUES (?, 'Banco Nación', 1, 1)",
        {Value(prueba::cuenta5(11))});
    prueba::fila(*admin, "IEBANCOSCUENTA",
                 {{"BCT_CODIGOBANCO", Value(std::int16_t{11})},
                  {"BCT_CODIGOCTACTE", Value("123/4")},
                  {"BCT_CUENTAFISICA", Value(prueba::cuenta5(11))},
                  {"BCT_CLASECUENTA", Value(std::int16_t{1})},
                  {"BCT_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
    admin->execute(
        "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) VALUES "
        "(1, 1, 25, 'Fletes cobrados')");
    prueba::fila(*admin, "IETCOMPROBTCODIGO",
                 {{"TCC_TIPO", "BA"}, {"TCC_CODIGO", "DEP"}, {"TCC_CLASEMOV", std::int16_t{7}}});
    admin->execute(
        "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
        "'NUMERADOR_DEBCRE_BANCARIOS', 60)");
    nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
        f.FintUenRecibo.setValue("1");
        FilaGrilla(f.SsprDCContabilidad, 1, {{1, "0125"}, {7, "editado"}, {17, "D"}, {21, "70"}});
        FilaGrilla(f.SsprDCContabilidad, 2,
                   {{4, prueba::tipeada5(11)},
                    {10, "B"},
                    {11, "BADEP"},
                    {14, "Depósito de fletes"},
                    {15, "20241202"},
                    {16, "20241215"},
                    {17, "X"},
                    {19, "999"},
                    {20, "5"},
                    {21, "100"}});
        FilaGrilla(f.SsprDCContabilidad, 3, {{1, "0125"}, {10, "B"}, {12, "555"}, {17, "H"}, {21, "30"}});
        FilaGrilla(f.SsprDCContabilidad, 4,
                   {{1, "0125"}, {17, "H"}, {18, "2"}, {19, "35"}, {20, "2"}, {21, "70"}});
        FilaGrilla(f.SsprDCContabilidad, 5, {});
        f.GI_SecuenciaCtaCteBancaria = 0;
        escribir(f, [&] { f.SsprDCContabilidad_GrabarDetalle(); });
        EXPECT_EQ(f.GI_SecuenciaCtaCteBancaria, 2);
    });
    struct Linea {
        std::int32_t grupo;
        const char *concepto, *clave, *afectacion, *afectacionCopia, *referencia, *codigo, *banFecha;
        const char *moneda = "1", *cambio = "1", *enMoneda = nullptr, *local = nullptr;
    } esperadas[] = {
        {200001, "CT", "000010000000025", "D", "D", "Fletes cobrados", "1.25", "01/01/1900", "1", "1", "70",
         "70"},
        {200002, "CB", "", "X", "H", "Banco Nación", "5.01.02.03.11", "02/12/2024", "1", "1", "100", "100"},
        {200003, "CT", "000010000000025", "H", "H", "Fletes cobrados", "1.25", "<null>", "1", "1", "30",
         "30"},
        // A dollar row: its currency, rate and dollars beside the pesos.
        {200004, "CT", "000010000000025", "H", "H", "Fletes cobrados", "1.25", "01/01/1900", "2", "2", "35",
         "70"},
    };
    db::RecordSet l = lineas("IECARATULASIMPDET", 200001, 300000),
                  k = lineas("LST_CARATULASIMPDET", 200001, 300000);
    for (const Linea& e : esperadas) {
        SCOPED_TRACE(e.grupo);
        ASSERT_FALSE(l.eof());
        ASSERT_FALSE(k.eof());
        EXPECT_EQ(l["IMD_GRUPOLINEA"].toInt32(), e.grupo);
        EXPECT_EQ(l["IMD_TIPOENTIDAD"].toInt32(), 9);
        EXPECT_EQ(l["IMD_CODIGOENTIDAD"].toText(), "0");
        EXPECT_EQ(l["IMD_CODIGOCTACTE"].toInt32(), 1);
        EXPECT_EQ(l["IMD_TIPOCONCTACTE"].toText(), "CB");
        EXPECT_EQ(l["IMD_DIVISMOVIMIENTO"].toText(), "1");
        EXPECT_EQ(texto(l["IMD_AGRUPACION"]), "0");
        EXPECT_EQ(texto(l["IMD_AUXILIAR"]), "0");
        EXPECT_EQ(l["IMD_CONCEPTOCTACTE"].toText(), e.concepto);
        EXPECT_EQ(l["IMD_CLAVEMOVIMIENTO"].toText(), *e.clave ? e.clave : prueba::cuenta5(11));
        EXPECT_EQ(l["IMD_AFECTACION"].toText(), e.afectacion);
        EXPECT_EQ(k["IMD_AFECTACION"].toText(), e.afectacionCopia);
        EXPECT_EQ(l["IMD_REFERENCIA"].toText(), e.referencia);
        EXPECT_EQ(k["IMD_DENOMINACION"].toText(), e.codigo);
        EXPECT_EQ(texto(l["IMD_MONEDA"]), e.moneda);
        EXPECT_EQ(texto(l["IMD_CAMBIO"]), e.cambio) << "a peso row is at rate 1";
        EXPECT_EQ(texto(l["IMD_NETOMONEDA"]), e.enMoneda);
        EXPECT_EQ(texto(l["IMD_NETOLOCAL"]), e.local);
        const db::Value banFecha = l["IMD_BAN_FECHAMOVIMIENTO"];
        EXPECT_EQ(banFecha.isNull() ? "<null>" : banFecha.toDate().ddmmyyyy(), e.banFecha);
        l.moveNext();
        k.moveNext();
    }
    EXPECT_TRUE(l.eof());
    EXPECT_EQ(texto(lineas("IECARATULASIMPDET", 200002, 200002)["IMD_NETOMONEDA"]), "100");
    EXPECT_EQ(texto(lineas("IECARATULASIMPDET", 200002, 200002)["IMD_BAN_TIPOCONCTACTE"]), "BA");
    // The bank row's voucher: its detail and its two dates apart; a typed key is kept.
    db::RecordSet bancaria = lineas("IECARATULASIMPDET", 200002, 200002);
    EXPECT_EQ(bancaria["IMD_BAN_CONCEPTOCTACTE"].toText(), "DEP");
    EXPECT_EQ(bancaria["IMD_BAN_DETALLE"].toText(), "Depósito de fletes");
    EXPECT_EQ(bancaria["IMD_BAN_FECHAVENCIMIENTO"].toDate(), db::DateTime::date(2024, 12, 15));
    EXPECT_EQ(lineas("IECARATULASIMPDET", 200003, 200003)["IMD_BAN_CLAVEMOVIMIENTO"].toText(), "555");
    EXPECT_EQ(lineas("IECARATULASIMPDET", 200001, 200001)["IMD_BAN_FECHAVENCIMIENTO"].toDate(),
              db::DateTime::date(1900, 1, 1));
    db::RecordSet b = admin->query("SELECT * FROM IEBANCOSCTACTE ORDER BY DEU_CLAVEMOVIMIENTO");
    ASSERT_FALSE(b.eof());
    EXPECT_EQ(b["DEU_CLAVEMOVIMIENTO"].toText(), "0000000061-C:1-101-1");
    EXPECT_EQ(b["DEU_CODIGOBANCO"].toInt32(), 11);
    EXPECT_EQ(b["DEU_CODIGOCTACTE"].toText(), "123/4");
    EXPECT_EQ(b["DEU_FECHAMOVIMIENTO"].toDate(), db::DateTime::date(2024, 12, 2));
    EXPECT_EQ(b["DEU_CLASEMOV"].toInt32(), 7);
    EXPECT_EQ(b["DEU_AFECTACION"].toText(), "X");
    EXPECT_EQ(texto(b["DEU_IMPORTELOCAL"]), "100");
    EXPECT_EQ(b["DEU_CAR_CARATULA"].toInt32(), 101);
    EXPECT_EQ(b["DEU_CAR_SUCURSAL"].toInt32(), 1);
    EXPECT_EQ(b["DEU_DIVISMOVIMIENTO"].toText(), "0");
    b.moveNext();
    ASSERT_FALSE(b.eof());
    EXPECT_EQ(b["DEU_CLAVEMOVIMIENTO"].toText(), "555-C:1-101-2");
    EXPECT_EQ(b["DEU_CODIGOBANCO"].toInt32(), 0) << "a bank line on a concept names no bank account";
    EXPECT_EQ(b["DEU_CODIGOCTACTE"].toText(), "");
    b.moveNext();
    EXPECT_TRUE(b.eof());
    EXPECT_EQ(numerador("NUMERADOR_DEBCRE_BANCARIOS"), 61);

    // A bank numerator that gives no number fails the writer: no key written without its number.
    admin->execute("DELETE FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_DEBCRE_BANCARIOS'");
    admin->execute("DELETE FROM IEBANCOSCTACTE");
    nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
        f.FintUenRecibo.setValue("1");
        FilaGrilla(f.SsprDCContabilidad, 1, {{4, prueba::tipeada5(11)}, {10, "B"}, {17, "D"}, {21, "100"}});
        host().answer(ui::MsgResult::OK);  // the numerator's own message
        host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
        data::TransaccionGrabacion t(s());
        f.GL_Cla_CAR_CARATULA = 102;
        try {
            f.SsprDCContabilidad_GrabarDetalle();
            ADD_FAILURE() << "the writer went on without a number";
        } catch (const config::ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), 3);
        }
        t.RollbackTrans();
    });
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IEBANCOSCTACTE"), 0);
}

// The values as one table: a cash row writes its line and copy only, its empty dates as the empty date
// and in the copy as the empty text; a cheque of others not yet in the portfolio enters the register in
// state 1 with this receipt's entry group, one already there does not; a deposit of others moves its
// bank account on the debit side, keyed "C:" or by its number, an interdeposit received from the
// company's own none; an empty state stores 0.
TEST_P(DetalleGrabacionRecibo, TheValuesAsOneTable) {
    nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
        FilaGrilla(f.SsprValores, 1, {{1, "1"}, {4, "Efectivo"}, {25, "100"}});
        FilaGrilla(
            f.SsprValores, 2,
            {{1, "2"},   {4, "Cheque"},      {5, "40021"},     {6, "11"},   {7, "4417/99"}, {8, "12"},
             {9, "R-9"}, {10, "20241201"},   {11, "20241215"}, {12, "1"},   {13, "0"},      {14, "0"},
             {15, "48"}, {16, "Juan Pérez"}, {17, "2000"},     {18, "Obs"}, {19, "T19"},    {20, "CF20"},
             {21, "2"},  {22, "10"},         {23, "5"},        {25, "50"}});
        FilaGrilla(f.SsprValores, 3, {{1, "2"}, {5, "40022"}, {6, "11"}, {13, "0"}, {14, "1"}, {25, "60"}});
        FilaGrilla(f.SsprValores, 4,
                   {{1, "3"},
                    {4, "Depósito"},
                    {6, "13"},
                    {7, "999/1"},
                    {8, "11"},
                    {9, "4417/21"},
                    {10, "20241202"},
                    {11, "20241210"},
                    {12, "4"},
                    {13, "0"},
                    {21, "2"},
                    {22, "7"},
                    {23, "10"},
                    {25, "70"}});
        FilaGrilla(f.SsprValores, 5,
                   {{1, "3"}, {5, "123"}, {8, "11"}, {9, "4417/21"}, {13, "0"}, {25, "80"}});
        FilaGrilla(f.SsprValores, 6, {{1, "9"}, {8, "11"}, {9, "4417/21"}, {13, "1"}, {25, "90"}});
        FilaGrilla(f.SsprValores, 7, {{1, "9"}, {8, "11"}, {9, "4417/21"}, {13, "0"}, {25, "95"}});
        FilaGrilla(f.SsprValores, 8, {});
        f.GI_SecuenciaCtaCteBancaria = 0;
        escribir(f, [&] { f.SsprValores_GrabarDetalle(); });
    });
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_CARATULA = 101"), 7);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM LST_CARATULASVAL WHERE VAL_CARATULA = 101 AND VAL_VALORINGEGR = 1"),
              7)
        << "the copy lists them as taken in";
    db::RecordSet efectivo =
        admin->query("SELECT * FROM IECARATULASVAL WHERE VAL_CARATULA = 101 AND VAL_NROLINEA = 1");
    EXPECT_EQ(efectivo["VAL_FECHAEMISION"].toDate(), db::DateTime::date(1900, 1, 1));
    EXPECT_EQ(efectivo["VAL_ESTADODOC"].toInt32(), 0);
    EXPECT_EQ(efectivo["VAL_VALORINGEGR"].toInt32(), 1);
    EXPECT_EQ(
        texto(admin->scalar(
            "SELECT VAL_FECHAEMISION FROM LST_CARATULASVAL WHERE VAL_CARATULA = 101 AND VAL_NROLINEA = 1")),
        "");
    db::RecordSet d = admin->query("SELECT * FROM IEDOCUMENTOS");
    ASSERT_FALSE(d.eof());
    EXPECT_EQ(d["DOC_NUMERODOC"].toText(), "40021");
    EXPECT_EQ(d["DOC_ESTADODOC"].toInt32(), 1);
    EXPECT_EQ(d["DOC_ING_SUCURSAL"].toInt32(), 1);
    EXPECT_EQ(d["DOC_ING_CARATULA"].toInt32(), 101);
    EXPECT_EQ(d["DOC_ING_NROLINEA"].toInt32(), 2);
    EXPECT_EQ(d["DOC_ING_FECHA"].toDate(), db::DateTime::date(2024, 12, 2));
    EXPECT_EQ(d["DOC_ING_ENTREGADOPOR"].toText(), "Juan Pérez");
    EXPECT_EQ(d["DOC_FECHAVENC"].toDate(), db::DateTime::date(2024, 12, 15));
    d.moveNext();
    EXPECT_TRUE(d.eof()) << "a cheque already in the portfolio is not entered again";
    db::RecordSet b = admin->query("SELECT * FROM IEBANCOSCTACTE ORDER BY DEU_CAR_NROLINEA");
    ASSERT_FALSE(b.eof());
    EXPECT_EQ(b["DEU_CLAVEMOVIMIENTO"].toText(), "C:1-101-1");
    EXPECT_EQ(b["DEU_CONCEPTOCTACTE"].toText(), "BDTER");
    EXPECT_EQ(b["DEU_AFECTACION"].toText(), "D");
    EXPECT_EQ(b["DEU_CODIGOBANCO"].toInt32(), 11);
    EXPECT_EQ(b["DEU_CODIGOCTACTE"].toText(), "4417/21");
    EXPECT_EQ(b["DEU_CAR_NROLINEA"].toInt32(), 4);
    b.moveNext();
    ASSERT_FALSE(b.eof());
    EXPECT_EQ(b["DEU_CLAVEMOVIMIENTO"].toText(), "123-C:1-101-2");
    b.moveNext();
    ASSERT_FALSE(b.eof()) << "an interdeposit from the company's own moves no account, one of others does";
    EXPECT_EQ(b["DEU_CLAVEMOVIMIENTO"].toText(), "C:1-101-3");
    EXPECT_EQ(b["DEU_CONCEPTOCTACTE"].toText(), "IDTER");
    EXPECT_EQ(b["DEU_CAR_NROLINEA"].toInt32(), 7);
    b.moveNext();
    EXPECT_TRUE(b.eof());

    // The cheque's and the deposit's cells of one kind all differ, so that each lands in its own field.
    const auto linea = [](const char* columna) {
        return std::string("SELECT ") + columna +
               " FROM IECARATULASVAL WHERE VAL_CARATULA = 101 AND VAL_NROLINEA = 2";
    };
    const auto cheque = [](const char* columna) {
        return std::string("SELECT ") + columna + " FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '40021'";
    };
    const auto deposito = [](const char* columna) {
        return std::string("SELECT ") + columna + " FROM IEBANCOSCTACTE WHERE DEU_CAR_NROLINEA = 4";
    };
    prueba::EsperarValores(
        *admin,
        {
            {"the line's class", linea("VAL_CLASEVALOR"), "2"},
            {"the line's number", linea("VAL_NUMERODOC"), "40021"},
            {"the line's issuer", linea("VAL_EMISOR"), "11"},
            {"the issuer's account", linea("VAL_EMI_CODIGOCTACTE"), "4417/99"},
            {"the line's receiver", linea("VAL_RECEPTOR"), "12"},
            {"the receiver's account", linea("VAL_REC_CODIGOCTACTE"), "R-9"},
            {"the line's issue date", linea("VAL_FECHAEMISION"), "2024-12-01"},
            {"the line's due date", linea("VAL_FECHAVENCIMIENTO"), "2024-12-15"},
            {"the line's document class", linea("VAL_CLASEDOC"), "1"},
            {"the line's origin", linea("VAL_ORIGENDOC"), "0"},
            {"the line's clearing", linea("VAL_CLEARING"), "48"},
            {"the line's deliverer", linea("VAL_ENTREGADO"), "Juan Pérez"},
            {"the line's postcode", linea("VAL_CODPOSTAL"), "2000"},
            {"the line's note", linea("VAL_OBSERVACION"), "Obs"},
            {"the line's card", linea("VAL_NUMEROTARJETA"), "T19"},
            {"the line's ledger account", linea("VAL_CUENTAFISICA"), "CF20"},
            {"the line's currency", linea("VAL_CODIGOMONEDA"), "2"},
            {"the line's amount in currency", linea("VAL_TOTALMONEDA"), "10"},
            {"the line's rate", linea("VAL_CAMBIOMONEDA"), "5"},
            {"the line's amount", linea("VAL_TOTAL"), "50"},
            {"the cheque's issuer", cheque("DOC_EMISOR"), "11"},
            {"the cheque's class", cheque("DOC_CLASEVALOR"), "2"},
            {"the cheque's issue date", cheque("DOC_FECHAEMISION"), "2024-12-01"},
            {"the cheque's clearing", cheque("DOC_CLEARING"), "48"},
            {"the cheque's document class", cheque("DOC_CLASEDOC"), "1"},
            {"the cheque's origin", cheque("DOC_ORIGENDOC"), "0"},
            {"the cheque's currency", cheque("DOC_CODIGOMONEDA"), "2"},
            {"the cheque's amount in currency", cheque("DOC_TOTALMONEDA"), "10"},
            {"the cheque's rate", cheque("DOC_CAMBIOMONEDA"), "5"},
            {"the cheque's amount", cheque("DOC_TOTAL"), "50"},
            {"the cheque's postcode", cheque("DOC_ING_CODPOSTAL"), "2000"},
            {"the cheque's note", cheque("DOC_ING_OBSERVACION"), "Obs"},
            {"the cheque has no exit", cheque("DOC_SAL_FECHA"), "1900-01-01"},
            {"the deposit's date", deposito("DEU_FECHAMOVIMIENTO"), "2024-12-02"},
            {"the deposit's due date", deposito("DEU_FECHAVENCIMIENTO"), "2024-12-10"},
            {"the deposit's detail", deposito("DEU_DETALLE"), "13-999/1-Cuenta 1"},
            {"the deposit's currency", deposito("DEU_CODIGOMONEDA"), "2"},
            {"the deposit's rate", deposito("DEU_CAMBIOMONEDA"), "10"},
            {"the deposit's amount in currency", deposito("DEU_IMPORTEMONEDA"), "7"},
            {"the deposit's amount", deposito("DEU_IMPORTELOCAL"), "70"},
            {"the deposit's value class", deposito("DEU_CLASEVALOR"), "3"},
            {"the deposit's document class", deposito("DEU_CLASEDOC"), "4"},
            {"the deposit's origin", deposito("DEU_ORIGENDOC"), "0"},
            {"the deposit's value currency", deposito("DEU_CODIGOMONEDAVALOR"), "2"},
            {"the deposit's type", deposito("DEU_TIPOCONCTACTE"), "MB"},
            {"the deposit's division", deposito("DEU_DIVISMOVIMIENTO"), "0"},
            {"a portfolio cheque's line origin",
             "SELECT VAL_ORIGENDOC FROM IECARATULASVAL WHERE VAL_CARATULA = 101 AND VAL_NROLINEA = 3", "0"},
            {"a portfolio cheque's line state",
             "SELECT VAL_ESTADODOC FROM IECARATULASVAL WHERE VAL_CARATULA = 101 AND VAL_NROLINEA = 3", "1"},
        });
}

// A cheque the register holds already, and an issuer that is no bank code, each fail the save under
// the value writer: nothing of the receipt is written, no cheque half entered.
TEST_P(DetalleGrabacionRecibo, AChequeRegisteredAlreadyRollsTheReceiptBack) {
    prueba::fila(*admin, "IEDOCUMENTOS",
                 {{"DOC_CLASEVALOR", std::int16_t{2}},
                  {"DOC_EMISOR", "11"},
                  {"DOC_NUMERODOC", "40021"},
                  {"DOC_ESTADODOC", std::int16_t{2}}});
    struct Caso {
        const char* nombre;
        const char* numero;
        const char* emisor;
        // A cheque already registered is told once, in the program's words; the other the step's box
        // and the save's.
        bool registrado;
    } casos[] = {{"registered", "40021", "11", true}, {"issuer", "50000", "BNA", false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
            FilaGrilla(f.SsprValores, 1, {{1, "1"}, {25, "10"}});
            FilaGrilla(f.SsprValores, 2,
                       {{1, "2"}, {5, k.numero}, {6, k.emisor}, {13, "0"}, {14, "0"}, {25, "50"}});
            if (k.registrado) {
                host().expectMessage(
                    ui::MsgIcon::Exclamation,
                    "El documento 40021 del emisor 11 ya está registrado.\r\nNo se grabó nada.",
                    ui::MsgResult::OK, "Registro Existente");
            } else {
                host().expectMessage("SsprValores_GrabarDetalle_Numero: ", ui::MsgResult::OK);
                host().expectMessage("IEMFRMRecibos_GrabarForm_Numero: ", ui::MsgResult::OK);
            }
            EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Fallido);
        });
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULASVAL"), 0);
        EXPECT_EQ(filas("SELECT COUNT(*) FROM IEDOCUMENTOS"), 1);
        EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULAS"), 1) << "only the stored receipt";
        EXPECT_EQ(numerador("NUMERADOR_CARATULAS"), 100);
    }
}

// A value whose amount is a text that is no number ("1e15" in scientific notation, "abc") is refused at
// the save with the field named (not as an amount of zero), the cell keeping what was typed, and nothing
// written.
TEST_P(DetalleGrabacionRecibo, AValueWhoseAmountIsNoNumberIsRefusedNamed) {
    for (const char* monto : {"1e15", "abc"})
        for (int columna : {22, 25}) {
            SCOPED_TRACE(std::string(monto) + " en " + std::to_string(columna));
            nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
                FilaGrilla(f.SsprValores, 1, {{1, "1"}, {21, "1"}, {22, "10"}, {23, "1"}, {25, "10"}});
                f.SsprValores.setValue(1, columna, monto);
                host().expectMessage(ui::MsgIcon::Exclamation,
                                     std::string("Importe inválido en ") +
                                         (columna == 22 ? "Total Moneda" : "Total $") +
                                         " de la fila 1 de Valores: no es un número.",
                                     ui::MsgResult::OK, "Mensaje de Validacion");
                EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Fallido);
                EXPECT_EQ(f.SsprValores.value(1, columna), monto);
            });
            EXPECT_EQ(host().pendingAnswers(), 0u);
            EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULASVAL"), 0);
            EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULAS"), 1) << "only the stored receipt";
            EXPECT_EQ(numerador("NUMERADOR_CARATULAS"), 100);
        }
}

// Two receipts with a D/C note saved one after the other in the same form, as a cashier does (the form
// cleared after the first): each note takes a number of its own, never an empty one, in its grid row,
// its imputation line and its current-account note; both receipts are stored.
TEST_P(DetalleGrabacionRecibo, TwoReceiptsInARowNumberTheirNotesApart) {
    abrir(1, [&](IEMFRMRecibos& f) {
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            encabezado(f, cobranza::CtaCteClientes);
            FilaGrilla(f.SsprDCCtaCte, 1,
                       {{2, "01000001"}, {6, "DRNDCOB"}, {14, "Flete"}, {15, "D"}, {16, "10"}});
            FilaGrilla(f.SsprValores, 1, {{1, "1"}, {21, "1"}, {22, "10"}, {23, "1"}, {25, "10"}});
            elegir(f.McboImprime, 1);
            ASSERT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
            EXPECT_EQ(f.SsprDCCtaCte.text(1, 1), std::to_string(41 + vez));
            f.Reinicializar();
        }
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA > 100"), 2);
    const auto columna = [&](const char* sql) {
        std::vector<std::string> r;
        for (db::RecordSet q = admin->query(sql); !q.eof(); q.moveNext()) r.push_back(q[0].toText());
        return r;
    };
    EXPECT_EQ(columna("SELECT IMD_CLAVEMOVIMIENTO FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA > 100000 AND "
                      "IMD_GRUPOLINEA < 200000 ORDER BY IMD_CARATULA"),
              (std::vector<std::string>{"D000010000000041", "D000010000000042"}));
    const std::vector<std::string> notas = columna(
        "SELECT DEU_NUMEROCBANTE FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'DR' ORDER BY DEU_NUMEROCBANTE");
    EXPECT_EQ(notas, (std::vector<std::string>{"41", "42"}));
    EXPECT_EQ(numerador("NUMERADOR_DEBCRE_CUENTAS"), 42);
}

// A note numerator behind the stored notes gives a number again: the receipt's save is refused with
// its box naming the note already in the account's current account (not the engine's duplicate-key
// text), and nothing of the second receipt is stored.
TEST_P(DetalleGrabacionRecibo, ANoteNumberGivenAgainRefusesTheReceiptNamingTheNote) {
    const auto recibo = [&](IEMFRMRecibos& f) {
        encabezado(f, cobranza::CtaCteClientes);
        FilaGrilla(f.SsprDCCtaCte, 1, {{2, "01000001"}, {6, "DRNDCOB"}, {15, "D"}, {16, "10"}});
        FilaGrilla(f.SsprValores, 1, {{1, "1"}, {21, "1"}, {22, "10"}, {23, "1"}, {25, "10"}});
        elegir(f.McboImprime, 1);
        return f.GrabarForm();
    };
    nuevo(cobranza::CtaCteClientes,
          [&](IEMFRMRecibos& f) { EXPECT_EQ(recibo(f), ResultadoGrabacion::Grabado); });
    admin->execute(
        "UPDATE IESUCURSALESNUM SET SUN_VALOR = 40 WHERE SUN_NUMERADOR = 'NUMERADOR_DEBCRE_CUENTAS'");
    const int caratulas = filas("SELECT COUNT(*) FROM IECARATULAS");
    const std::string repetida =
        "La cuota 1 del comprobante DR NDCOB D 1-41 del 02/12/2024 ya está en la cuenta corriente 1-1: su "
        "número "
        "está repetido.";
    nuevo(cobranza::CtaCteClientes, [&](IEMFRMRecibos& f) {
        // Told once, in the procedure's words, that nothing was saved: no internal number, no second box.
        host().expectMessage(ui::MsgIcon::Exclamation, repetida + "\r\nNo se grabó nada.", ui::MsgResult::OK,
                             "Registro Existente");
        EXPECT_EQ(recibo(f), ResultadoGrabacion::Fallido);
        EXPECT_EQ(f.SsprDCCtaCte.value(1, 16), "10") << "the form keeps what was typed";
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
    for (const auto& m : host().messages())
        EXPECT_EQ(m.box.text.find("UNIQUE"), std::string::npos) << m.box.text;
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULAS"), caratulas);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'DR'"), 1);
}

ORV_ON_BOTH_ENGINES(DetalleGrabacionRecibo);

}  // namespace
