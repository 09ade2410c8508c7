// The input lines of a treasury document's entry, built from its grids' cells: how a cell reads (an
// amount, a rate, the halves of a voucher code), the opposite side and a withholding's model key.
#include "data/Grabacion.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/RenglonesAsiento.h"
#include "tests/treasury/Tesoreria.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using db::Currency;

Currency pesos(const char* t) {
    return *Currency::parse(t);
}

// A cell as an entry line reads it, as one table: the amount (0 when empty or not a number, spaces
// around it dropped), the rate (1 also when 0 or below), the two halves of a code (cut, then trimmed).
TEST(RenglonesAsiento, ACellAsAnEntryLineReadsItAsOneTable) {
    struct Caso {
        const char *celda, *monto, *tasa, *primera, *resto;
    } casos[] = {
        {"  1250.5 ", "1250.5", "1250.5", "", "1250.5"},
        {"", "0", "1", "", ""},
        {"abc", "0", "1", "ab", "c"},
        {"0", "0", "1", "0", ""},
        {"-3", "-3", "1", "-3", ""},
        {"0.25", "0.25", "0.25", "0.", "25"},
        {"ND NDC ", "0", "1", "ND", "NDC"},
        {"RC", "0", "1", "RC", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.celda);
        EXPECT_EQ(documents::MontoCelda(c.celda), pesos(c.monto));
        EXPECT_EQ(documents::TasaCelda(c.celda), pesos(c.tasa));
        EXPECT_EQ(documents::MitadCodigo(c.celda, true), c.primera);
        EXPECT_EQ(documents::MitadCodigo(c.celda, false), c.resto);
    }
}

// The side opposite to a row's ("H" for "D" and for none) and the model key of a withholding regime
// (its spaces dropped; none for another regime).
TEST(RenglonesAsiento, TheOppositeSideAndTheWithholdingKey) {
    EXPECT_EQ(documents::LadoOpuesto("D"), "H");
    EXPECT_EQ(documents::LadoOpuesto(""), "H");
    EXPECT_EQ(documents::LadoOpuesto("H"), "D");
    EXPECT_EQ(documents::LadoOpuesto("X"), "D");
    struct Caso {
        const char *regimen, *clave;
    } casos[] = {
        {"B4396", "RETENCION_B4396"},
        {" G2784 ", "RETENCION_G2784"},
        {"I18", "RETENCION_I18"},
        {"I19", ""},
        {"", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(documents::ClaveRetencionAsiento(c.regimen), c.clave) << c.regimen;
}

}  // namespace

namespace {

using db::Value;

// A ledger account code of level 2 number n.
std::string cta(int n) {
    char nivel[16];
    std::snprintf(nivel, sizeof nivel, "%05d", n);
    return "00001" + std::string(nivel) + std::string(25, '0');
}

// Cash desk 3 of branch 1 with an account per key (its own cta(1) besides), bank 7 with its pre-printed
// account, bank 8 without one, card 5.
// A line as "key side account line currency total in-currency rate" (the account by its number).
std::string linea(const business::RenglonAsiento& r) {
    return r.ASD_CLAVELOGICAMODELO + " " + r.ASD_COLUMNA + " " +
           (r.ASD_CUENTAFISICA.size() > 10 ? std::to_string(std::stoi(r.ASD_CUENTAFISICA.substr(5, 5)))
                                           : "-") +
           " " + std::to_string(r.ASD_NROLINEA) + " " + std::to_string(r.ASD_CODIGOMONEDA) + " " +
           r.ASD_TOTAL.toString() + " " + r.ASD_TOTALMONEDA.toString() + " " + r.ASD_CAMBIOMONEDA.toString();
}

class RenglonesAsientoCuentas : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        fila("IECAJAS",
             {{"CAJ_SUCURSAL", i16(1)}, {"CAJ_CODIGO", Value(3)}, {"CAJ_CUENTAFISICA", Value(cta(1))}});
        const std::pair<const char*, int> claves[] = {{"CAJA_EFECTIVO", 2},
                                                      {"CAJA_TARJETA", 3},
                                                      {"CAJA_CHEQUE_NORMAL_TERCEROS", 4},
                                                      {"CAJA_CHEQUE_DIFERIDO_TERCEROS", 5}};
        for (const auto& [clave, n] : claves)
            fila("IECAJASCTAS", {{"CAC_SUCURSAL", i16(1)},
                                 {"CAC_CAJA", Value(3)},
                                 {"CAC_MONEDA", i16(1)},
                                 {"CAC_CLAVE", Value(clave)},
                                 {"CAC_CUENTAFISICA", Value(cta(n))}});
        fila("IEBANCOS", {{"BCO_CODIGO", i16(7)}, {"BCO_CAUT_FORPREIMPRESO", Value("PRE")}});
        fila("IEBANCOS", {{"BCO_CODIGO", i16(8)}, {"BCO_CAUT_FORPREIMPRESO", Value("")}});
        const std::tuple<int, const char*, int> cuentas[] = {
            {7, "PRE", 10}, {7, "CC-1", 11}, {8, "CC-8", 12}, {8, "CC-1", 14}};
        for (const auto& [banco, codigo, n] : cuentas)
            fila("IEBANCOSCUENTA", {{"BCT_CODIGOBANCO", i16(banco)},
                                    {"BCT_CODIGOCTACTE", Value(codigo)},
                                    {"BCT_CUENTAFISICA", Value(cta(n))},
                                    {"BCT_CLASECUENTA", i16(1)},
                                    {"BCT_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
        fila("IETARCREDITO", {{"TAR_CODIGO", i16(5)}, {"TAR_CUENTAFISICA", Value(cta(13))}});
    }
    static Value i16(int v) { return Value(static_cast<std::int16_t>(v)); }
    void fila(const std::string& tabla, const prueba::Columnas& columnas) {
        prueba::fila(*admin, tabla, columnas);
    }
};
ORV_ON_BOTH_ENGINES(RenglonesAsientoCuentas);

// The ledger account of a value by its class, document class, origin and state, as one table: coming in
// (a receipt), going out (a payment order), moved into and out of a desk (a carátula). 0 is no account.
TEST_P(RenglonesAsientoCuentas, TheAccountOfAValueAsOneTable) {
    struct Caso {
        const char* nombre;
        std::uint8_t clase, claseDoc, origen, estado;
        std::int16_t emisor, receptor;
        const char* cuentaBancaria;
        int entra, sale, entraCaja, saleCaja;
    } casos[] = {
        {"cash", 1, 0, 0, 0, 7, 8, "", 2, 2, 2, 2},
        {"a cheque of a bank with its pre-printed account", 2, 0, 0, 0, 7, 8, "CC-8", 10, 10, 10, 10},
        {"a cheque of a bank without one", 2, 0, 0, 0, 8, 7, "", 4, 4, 4, 4},
        {"a deferred cheque", 10, 1, 0, 1, 8, 7, "", 5, 5, 5, 5},
        {"an own deferred cheque given out", 10, 1, 1, 1, 8, 7, "", 2, 2, 2, 2},
        {"an own cheque in hand", 2, 0, 1, 0, 8, 7, "CC-8", 2, 12, 2, 2},
        {"an own cheque given out", 2, 0, 1, 1, 8, 7, "CC-8", 2, 2, 2, 2},
        {"a cheque of another origin", 2, 0, 2, 0, 7, 8, "", 0, 0, 0, 0},
        {"a cheque of another document class", 2, 2, 0, 0, 7, 8, "", 0, 0, 0, 0},
        {"a deposit", 3, 0, 0, 0, 7, 8, "CC-8", 12, 2, 0, 0},
        {"an interdeposit", 9, 0, 0, 0, 8, 7, "CC-1", 11, 14, 0, 0},
        {"a card coupon", 4, 0, 0, 0, 5, 8, "", 3, 3, 3, 3},
        {"the company's card", 4, 0, 1, 0, 5, 8, "", 3, 13, 3, 3},
        {"a card of another origin", 4, 0, 2, 0, 5, 8, "", 3, 0, 3, 0},
        {"the row's own account", 8, 0, 0, 0, 7, 8, "", 20, 20, 0, 0},
        {"a coupon of a bank with its pre-printed account", 11, 0, 0, 0, 7, 8, "", 3, 10, 10, 10},
        {"a coupon of a bank without one", 12, 0, 0, 0, 8, 7, "", 3, 3, 3, 3},
        {"an own coupon given out", 11, 0, 1, 1, 8, 7, "", 3, 3, 3, 3},
        {"a coupon of another document class", 11, 2, 0, 0, 7, 8, "", 0, 0, 0, 0},
        {"a coupon of another origin", 12, 0, 2, 0, 7, 8, "", 0, 0, 0, 0},
        {"another class", 5, 0, 0, 0, 7, 8, "", 0, 0, 0, 0},
    };
    const documents::ContextoAsiento k(s(), 1, 77, db::DateTime::date(2024, 12, 1));
    const auto cuenta = [](int n) { return n ? cta(n) : std::string(); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        documents::ValorAsiento v;
        v.clase = c.clase;
        v.claseDoc = c.claseDoc;
        v.origenDoc = c.origen;
        v.estadoDoc = c.estado;
        v.moneda = 1;
        v.emisor = c.emisor;
        v.receptor = c.receptor;
        v.cuentaBancaria = c.cuentaBancaria;
        v.cuentaFisica = cta(20);
        EXPECT_EQ(documents::CuentaValor(k, 3, v), cuenta(c.entra));
        EXPECT_EQ(documents::CuentaValorEgreso(k, 3, v), cuenta(c.sale));
        EXPECT_EQ(documents::CuentaValorCaratula(k, 3, v, false), cuenta(c.entraCaja));
        EXPECT_EQ(documents::CuentaValorCaratula(k, 3, v, true), cuenta(c.saleCaja));
    }
}

// A value's entry lines in pesos, as one table: its line on the account the document chose, in pesos at
// rate 1; with the values' exchange difference kept (PAR_CTB_CONTDCVALORES 1), a foreign value at a rate
// other than 1 whose totals differ goes at its total in currency and its difference follows on the
// rise's side above rate 1, on the other below it. Every line carries the branch, the carátula,
// imputation 1 and the empty date on the bank dates.
TEST_P(RenglonesAsientoCuentas, AValuesLinesAndItsExchangeDifferenceAsOneTable) {
    fila("IEMONEDASCTAS", {{"MOC_SUCURSAL", i16(1)},
                           {"MOC_CODIGO", i16(2)},
                           {"MOC_CLAVE", Value("VALORES_DIFERENCIA_COTIZACION")},
                           {"MOC_CUENTAFISICA", Value(cta(30))}});
    struct Caso {
        const char* nombre;
        bool diferencias;
        std::int16_t moneda;
        const char *enMoneda, *cambio, *local;
        std::vector<std::string> lineas;  // key side account line currency total in-currency rate
    } casos[] = {
        {"a peso value", true, 1, "1000", "1", "1000", {"VALORES D 20 4 1 1000 1000 1"}},
        {"a foreign value above rate 1",
         true,
         2,
         "90000",
         "950",
         "95000",
         {"VALORES D 20 4 1 90000 90000 1", "DIFERENCIA_COTIZACION H 30 4 1 5000 5000 1"}},
        {"below rate 1",
         true,
         2,
         "96000",
         "0.5",
         "95000",
         {"VALORES D 20 4 1 96000 96000 1", "DIFERENCIA_COTIZACION D 30 4 1 1000 1000 1"}},
        {"a rate of 0 is 1", true, 2, "90000", "0", "95000", {"VALORES D 20 4 1 95000 95000 1"}},
        {"equal totals", true, 2, "95000", "950", "95000", {"VALORES D 20 4 1 95000 95000 1"}},
        {"differences not kept", false, 2, "90000", "950", "95000", {"VALORES D 20 4 1 95000 95000 1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCVALORES = ?", {i16(c.diferencias ? 1 : 0)});
        treasury::IECargarParametros(s());
        const documents::ContextoAsiento k(s(), 1, 77, db::DateTime::date(2024, 12, 1));
        documents::ValorAsiento v;
        v.fila = 4;
        v.moneda = c.moneda;
        v.totalMoneda = pesos(c.enMoneda);
        v.cambio = pesos(c.cambio);
        v.totalLocal = pesos(c.local);
        std::vector<business::RenglonAsiento> renglones;
        documents::AgregarRenglonesValorEnCuenta(k, cta(20), v, "D", "H", renglones);
        std::vector<std::string> lineas;
        for (const business::RenglonAsiento& r : renglones) {
            lineas.push_back(linea(r));
            EXPECT_EQ(r.ASD_SUCURSAL, 1);
            EXPECT_EQ(r.ASD_CARATULA, 77);
            EXPECT_EQ(r.ASD_NROIMPUTACION, 1);
            EXPECT_EQ(r.ASD_BAN_FECHAMOVIMIENTO, db::DateTime::date(1900, 1, 1));
            EXPECT_EQ(r.ASD_BAN_FECHAVENCIMIENTO, db::DateTime::date(1900, 1, 1));
        }
        EXPECT_EQ(lineas, c.lineas);
    }
}

// The date a current-account line converts at, as one table: the entry's date in pesos and for a
// foreign line; in dollars, for a peso line, the date of the entry of the paid voucher's carátula, else
// the voucher's date, else the entry's (the carátula's entry the first of its branch).
TEST_P(RenglonesAsientoCuentas, TheDateALineConvertsAtAsOneTable) {
    fila("IECARATULAS",
         {{"CAR_SUCURSAL", i16(1)}, {"CAR_CARATULA", Value(55)}, {"CAR_ASIENTOINGRESO", Value(1)}});
    fila("IECTBASIENTO", {{"ASE_SUCURSAL", i16(1)},
                          {"ASE_NUMEROASIENTOINT", Value(1)},
                          {"ASE_FECHA", Value(db::DateTime::date(2024, 11, 20))}});
    struct Caso {
        const char* nombre;
        bool dolares;
        std::int16_t moneda;
        std::int32_t caratula;
        db::DateTime comprobante, convierte;
    } casos[] = {
        {"pesos", false, 1, 55, db::DateTime::date(2024, 10, 1), db::DateTime::date(2024, 12, 1)},
        {"a dollar line", true, 2, 55, db::DateTime::date(2024, 10, 1), db::DateTime::date(2024, 12, 1)},
        {"the voucher's entry", true, 1, 55, db::DateTime::date(2024, 10, 1),
         db::DateTime::date(2024, 11, 20)},
        {"no entry", true, 1, 56, db::DateTime::date(2024, 10, 1), db::DateTime::date(2024, 10, 1)},
        {"no date", true, 1, 56, db::DateTime::date(1900, 1, 1), db::DateTime::date(2024, 12, 1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        documents::ContextoAsiento k(s(), 1, 77, db::DateTime::date(2024, 12, 1));
        k.dolares = c.dolares;
        documents::ComprobanteAsiento v;
        v.sucursal = 1;
        v.caratula = c.caratula;
        v.tipo = "CC";
        v.codigo = "FCV";
        v.letra = "A";
        v.puntoVenta = 1;
        v.numero = 5;
        v.fecha = c.comprobante;
        v.uen = 1;
        v.cuenta = 500;
        EXPECT_EQ(documents::FechaConversionAsiento(k, c.moneda, v).dateOnly(), c.convierte);
    }
}

// The lines the imputation by age wrote in the same save become "CUENTA_CORRIENTE" lines, each on the
// side opposite to its own, on its grouping's account (else its current-account code's), at its rate;
// the carátula's other groups and other carátulas are not read.
TEST_P(RenglonesAsientoCuentas, TheLinesOfTheImputationByAgeBecomeCurrentAccountLines) {
    fila("AGRUPACIONES", {{"AGP_CODIGO", Value(4)}, {"AGP_IMPUTACION", Value(cta(40))}});
    fila("IECTACTECODIGOS",
         {{"CCC_TIPOENTIDAD", i16(1)}, {"CCC_CODIGOCTACTE", Value(5)}, {"CCC_CUENTAFISICA", Value(cta(41))}});
    const auto detalle = [&](std::int32_t caratula, std::int32_t grupo, const char* lado, int agrupacion,
                             std::int16_t moneda, const char* cambio, const char* neto) {
        fila("IECARATULASIMPDET", {{"IMD_SUCURSAL", i16(1)},
                                   {"IMD_CARATULA", Value(caratula)},
                                   {"IMD_NROIMPUTACION", i16(1)},
                                   {"IMD_GRUPOLINEA", Value(grupo)},
                                   {"IMD_TIPOENTIDAD", i16(1)},
                                   {"IMD_CODIGOENTIDAD", Value("000010000000500")},
                                   {"IMD_CODIGOCTACTE", Value(5)},
                                   {"IMD_AFECTACION", Value(lado)},
                                   {"IMD_AGRUPACION", Value(agrupacion)},
                                   {"IMD_MONEDA", i16(moneda)},
                                   {"IMD_CAMBIO", Value(pesos(cambio))},
                                   {"IMD_NETOLOCAL", Value(pesos(neto))}});
    };
    detalle(77, 1, "D", 4, 1, "1", "700");
    detalle(77, 2, "H", 9, 2, "950", "95000");
    detalle(77, 100001, "D", 4, 1, "1", "50");
    detalle(78, 1, "D", 4, 1, "1", "60");
    data::TransaccionGrabacion t(s());
    const documents::ContextoAsiento k(s(), 1, 77, db::DateTime::date(2024, 12, 1));
    std::vector<business::RenglonAsiento> renglones;
    documents::AgregarRenglonesAntiguedad(k, 1, 77, renglones);
    std::vector<std::string> lineas;
    for (const business::RenglonAsiento& r : renglones) lineas.push_back(linea(r));
    EXPECT_EQ(lineas, (std::vector<std::string>{"CUENTA_CORRIENTE H 40 0 1 700 700 1",
                                                "CUENTA_CORRIENTE D 41 0 1 95000 95000 1"}));
}

// A bank movement named by an accounting row's bank columns: the code split into type and concept, its
// key, division and detail, and both dates read as "yyyymmdd" (a date that does not read, the empty one);
// a voucher date cell: blank the empty date, no date 01/01/1900.
TEST_P(RenglonesAsientoCuentas, TheBankMovementOfALineAndAVoucherDate) {
    namespace col = documents::col;
    const std::map<int, std::string> celdas{
        {col::BanCodComp, "BCNDB"},     {col::BanClaveComp, "0001-00000042"},
        {col::BanDivComp, "2"},         {col::BanDetalleComp, "Comisión"},
        {col::BanFechaMov, "20241130"}, {col::BanFechaVen, "no es fecha"}};
    business::RenglonAsiento r;
    documents::PonerMovimientoBancarioRenglon(
        r,
        [&](int columna, const char* formato) {
            const bool fecha = columna == col::BanFechaMov || columna == col::BanFechaVen;
            EXPECT_STREQ(formato, fecha ? "AAAAMMDD" : "") << columna;
            return celdas.at(columna);
        },
        db::DateTime::date(1900, 1, 1));
    EXPECT_EQ(r.ASD_BAN_TIPOCONCTACTE, "BC");
    EXPECT_EQ(r.ASD_BAN_CONCEPTOCTACTE, "NDB");
    EXPECT_EQ(r.ASD_BAN_CLAVEMOVIMIENTO, "0001-00000042");
    EXPECT_EQ(r.ASD_BAN_DIVISMOVIMIENTO, "2");
    EXPECT_EQ(r.ASD_BAN_DETALLE, "Comisión");
    EXPECT_EQ(r.ASD_BAN_FECHAMOVIMIENTO, db::DateTime::date(2024, 11, 30));
    EXPECT_EQ(r.ASD_BAN_FECHAVENCIMIENTO, db::DateTime::date(1900, 1, 1));

    const documents::ContextoAsiento k(s(), 1, 77, db::DateTime::date(2024, 12, 1));
    EXPECT_EQ(documents::FechaComprobanteAsiento(k, ""), db::DateTime::date(1900, 1, 1));
    EXPECT_EQ(documents::FechaComprobanteAsiento(k, "15/10/2024").dateOnly(),
              db::DateTime::date(2024, 10, 15));
    EXPECT_EQ(documents::FechaComprobanteAsiento(k, "sin fecha"), db::DateTime::date(1900, 1, 1));
}

}  // namespace
