/*
 * Checks how the base of a withholding is built from exchanged input vouchers, and how rates,
 * minimums, item codes and registry rows turn into an amount or a state. The pure functions run on
 * tables of cases, while the parameterized tests run against a database. There the fixtures insert
 * rows through small helpers and the functions under test read them back through con(). Rows
 * therefore have to be in place before the call, and the constants in the helpers have to agree
 * with the key or code the test passes.
 */
#include "business/RetencionesCanje.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestHost.h"
#include "tests/business/BaseNegocio.h"

#include <gtest/gtest.h>

namespace {

using namespace business;

// texto must be a valid amount, because the parse result is dereferenced at once.
db::Currency pesos(const char* texto) {
    return *db::Currency::parse(texto);
}

TEST(ImporteInsumoCanje, ParteNetaDeCadaComprobante) {
    // A row gives the master table, the input type, the exchanged amount, the voucher's total and
    // its net part. For the two master tables the result is amount x net / total, so 605 x 1000 /
    // 1210 = 500. The second row also shows that the table name matches in lower case and with a
    // trailing blank.
    struct {
        InsumoCanje insumo;
        const char* importe;
    } casos[] = {
        // an invoice of 1210.00 with 210.00 of VAT contributes 1000.00 of its 1210.00
        {{"FACTURAVENTACABEZA", "FA", pesos("1210"), pesos("1210"), pesos("1000"), ""}, "1000"},
        {{"facturaventacabeza ", "FA", pesos("605"), pesos("1210"), pesos("1000"), ""}, "500"},
        {{"PARCIALCABEZA", "PA", pesos("1210"), pesos("1210"), pesos("1000"), ""}, "1000"},
        {{"FACTURAVENTACABEZA", "FA", pesos("1"), pesos("8"), pesos("1"), ""}, "0.13"},  // 0.125: half away
        {{"FACTURAVENTACABEZA", "FA", pesos("1"), pesos("3"), pesos("1"), ""}, "0.33"},
        {{"FACTURAVENTACABEZA", "FA", pesos("100"), std::nullopt, std::nullopt, ""}, "0"},  // no such invoice
        {{"FACTURAVENTACABEZA", "FA", std::nullopt, pesos("10"), pesos("5"), ""}, "0"},     // no amount
        {{"OTRATABLA", "SA", pesos("750.25"), std::nullopt, std::nullopt, ""}, "750.25"},   // 'SA': all of it
        {{"", "SA", pesos("750.25"), std::nullopt, std::nullopt, ""}, "750.25"},
        {{"OTRATABLA", "ND", pesos("750.25"), std::nullopt, std::nullopt, ""}, "0"},  // any other: nothing
    };
    for (const auto& c : casos)
        EXPECT_EQ(ImporteInsumoCanje(c.insumo).toString(), c.importe)
            << c.insumo.tablaMaestra << " " << c.insumo.tipoInsumo;
}

TEST(ImporteInsumoCanje, TotalCeroSeRechaza) {
    InsumoCanje insumo{"FACTURAVENTACABEZA", "FA", pesos("100"), pesos("0"), pesos("0"), "FA 1 A 1-7"};
    // The total is the divisor of the net share, so a zero total throws. A missing total is a
    // different case: in the table above it gives 0.
    EXPECT_THROW(ImporteInsumoCanje(insumo), std::domain_error);
}

TEST(ImporteRetencion, MediosAlCentavoParYMinimo) {
    // The amount is base x rate / 100 rounded to cents. A tie goes to the even cent, unlike in
    // ImporteInsumoCanje, where 0.125 becomes 0.13. The minimum is a threshold and not a
    // deduction: with 19.99 the whole 20.00 is withheld, with 20 or 25 nothing is.
    struct {
        double base, alicuota, minimo, importe;
    } casos[] = {
        {1001, 0.5, 0, 5.00},                    // 5.005: half to the even cent
        {1003, 0.5, 0, 5.02},                    // 5.015
        {1000, 2, 0, 20.00},  {1000, 2, 20, 0},  // equal to the minimum: nothing withheld
        {1000, 2, 25, 0},     {1000, 2, 19.99, 20.00},
        {0, 2, 0, 0},         {123456.78, 15, 0, 18518.52},  // 18518.517
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(ImporteRetencion(c.base, c.alicuota, c.minimo), c.importe)
            << c.base << " x " << c.alicuota;
}

TEST(ObtenerCodigoCategoriaGanancias, EstadoDelRegistro) {
    // States 0, 2 and 3 have an item of their own. State 1 and the values outside 0 to 3 give item
    // 0.
    for (auto [estado, esperado] : {std::pair{0, 431}, {1, 0}, {2, 254}, {3, 255}, {4, 0}, {-1, 0}}) {
        // -5 is not an expected result, so an item left unassigned would fail the comparison.
        std::int16_t item = -5;
        ObtenerCodigoCategoriaGanancias(estado, item);
        EXPECT_EQ(item, esperado) << estado;
    }
}

TEST(ObtenerCodigosRegimenGranos, TablaDeCasos) {
    // The LPG rows take their code from nuevo and the state: G4325 with nuevo set, A4325 without
    // it in state 1, G2784 without it in states 0 and 2. The other types leave codigo as it was.
    // The two rows whose inscripcion is not 1 both give item 109, although their states differ (1
    // and 0).
    struct {
        const char* tipo;
        bool nuevo;
        std::int16_t inscripcion, estado, item;
        const char* codigo;
    } casos[] = {
        {"LPG", true, 1, 1, 106, "G4325"},   {"LPG", false, 1, 1, 0, "A4325"},
        {"LPG", false, 1, 0, 108, "G2784"},  {"LPG", false, 1, 2, 106, "G2784"},
        {"LPG", true, 1, 3, 107, "G4325"},   {"LPG", false, 2, 1, 109, "A4325"},
        {"LSG", true, 1, 1, 112, "previo"},  {"LSG", false, 1, 1, 0, "previo"},
        {"LSG", false, 1, 3, 113, "previo"}, {"COM", false, 1, 2, 110, "previo"},
        {"COM", true, 1, 1, 0, "previo"},    {"COM", false, 0, 0, 109, "previo"},
        {"XXX", true, 1, 0, 0, "previo"},
    };
    for (const auto& c : casos) {
        // The presets tell assigned outputs from untouched ones: an expected item of 0 must have
        // been written over -1, while "previo" survives when the type has no code.
        std::int16_t item = -1;
        std::string codigo = "previo";
        ObtenerCodigosRegimenGranos(c.tipo, c.nuevo, c.inscripcion, c.estado, item, codigo);
        EXPECT_EQ(item, c.item) << c.tipo << c.nuevo << c.inscripcion << c.estado;
        EXPECT_EQ(codigo, c.codigo) << c.tipo << c.nuevo << c.inscripcion << c.estado;
    }
}

TEST(ObtenerCodigosRegimenGranosPorProducto, TablaDeCasos) {
    // Product and state choose the item together: product 28 gives 121 in state 1, 425 in state 0
    // and 0 in state 4. The code does not depend on finding an item, since product 53 gives item 0
    // but still I4325. For LPG, marca switches between C4325 and I4325; LSG gives R4325 with
    // either value, and COM leaves codigo untouched.
    struct {
        const char* tipo;
        bool marca;
        std::int16_t producto, estado;
        const char* modo;
        std::int16_t item;
        const char* codigo;
    } casos[] = {
        {"LPG", true, 28, 0, "", 425, "C4325"},    {"LPG", false, 28, 1, "", 121, "I4325"},
        {"LPG", false, 44, 2, "", 127, "I4325"},   {"LPG", false, 52, 3, "", 150, "I4325"},
        {"LPG", false, 29, 1, "", 122, "I4325"},   {"LPG", false, 40, 2, "", 129, "I4325"},
        {"LPG", false, 84, 3, "", 153, "I4325"},   {"LPG", false, 53, 1, "", 0, "I4325"},  // group 0
        {"LPG", false, 28, 4, "", 0, "I4325"},                                             // another state
        {"LSG", false, 33, 1, "", 158, "R4325"},   {"LSG", true, 37, 3, "", 143, "R4325"},
        {"LSG", false, 35, 1, "N", 419, "R4325"},  // mode "N" comes first
        {"COM", false, 40, 2, "N", 435, "previo"}, {"COM", false, 58, 3, "N", 445, "previo"},
        {"COM", false, 28, 1, "", 0, "previo"},    {"COM", false, 28, 0, "", 425, "previo"},
    };
    for (const auto& c : casos) {
        std::int16_t item = -1;
        std::string codigo = "previo";
        // modo changes the item only: product 40 in state 2 gives 435 for COM with "N", against
        // 129 for LPG with an empty mode.
        ObtenerCodigosRegimenGranosPorProducto(c.tipo, c.marca, c.producto, c.estado, c.modo, item, codigo);
        EXPECT_EQ(item, c.item) << c.tipo << " " << c.producto << " " << c.estado << " " << c.modo;
        EXPECT_EQ(codigo, c.codigo) << c.tipo << " " << c.producto << " " << c.estado << " " << c.modo;
    }
}

// The tables of other areas that the computations read, with the columns they read.
class RetencionesEnBase : public biztest::BaseNegocio {
  protected:
    // The voucher codes are among those stand-ins; the vouchers area that makes the real table is
    // left out, and the current accounts, the withholdings, the banks, the voucher-code settings and
    // the voucher books and the cash-flow settings that add columns to it (and the account
    // sub-records, which complete the banks' table of an account's bank accounts; the current-account
    // closing, which completes the withholdings' closings table; the freight
    // statement, which indexes the current accounts' freight columns; the articles' GTINs, which complete
    // the remittance lines; the voucher books' and sellers' columns). The withholding vouchers' file makes
    // the real partial settlements, which the stand-in replaces: left out too.
    // The AFIP control's file adds columns to those settlements: left out with them.
    // The own-farm distribution's file adds columns to the invoice lines: left out with them.
    // The exchange-difference application's file indexes the sales headers and lines: left out too.
    // The exchange-difference grid's file adds columns to the current accounts' differences: left out too.
    prueba::Esquema esquema() const override {
        // SetUp creates tables of its own with few columns, so a name can leave this list only if
        // its script neither creates the same tables nor needs columns they lack.
        // COMPROBANTESENCANJE and IMPUESTOS are not created in SetUp, so the schema that remains
        // has to provide them.
        return prueba::Esquema::Sin({"comprobantes",
                                     "ctacte",
                                     "retenciones",
                                     "bancos",
                                     "codigos_cajas",
                                     "talonarios",
                                     "analisis_contratos",
                                     "cuentas_subregistros",
                                     "retenciones_comprobantes",
                                     "cierre_ctasctes",
                                     "resumen_fletes",
                                     "articulos_gtin",
                                     "talonarios_vendedores",
                                     "codigos_comprobante",
                                     "ajustes_ventas",
                                     "control_afip",
                                     "reimpresion",
                                     "reimpresion_granos",
                                     "ajustes_compras",
                                     "ep1_presupuesto",
                                     "distribucion_ep",
                                     "aplicacion_difcambio",
                                     "diferencias_cambio"});
    }
    void SetUp() override {
        BaseNegocio::SetUp();
        // A skip raised in the base SetUp ends only that method. Without this return the script
        // would still run for a test already marked as skipped.
        if (IsSkipped()) return;
        // The code rows tie a voucher type and code to a master table, such as 'FA' with 'FAC01'
        // to FACTURAVENTACABEZA. canjeCompleto() uses the same pairs, so a code changed here has
        // to change there too.
        con().executeScript(
            "CREATE TABLE IETCOMPROBTCODIGO (TCC_TIPO VARCHAR(10), TCC_CODIGO VARCHAR(10), "
            "TCC_TCB_COM_TABLAMAESTRA VARCHAR(40));"
            "CREATE TABLE FACTURAVENTACABEZA (FVE_TIPOCOMPROBANTE VARCHAR(10), FVE_CODIGOCOMPROBANTE "
            "VARCHAR(10), "
            "FVE_LETRACOMPROBANTE VARCHAR(2), FVE_SUCURSALCOMPROBANTE INTEGER, FVE_NUMEROCOMPROBANTE "
            "INTEGER, "
            "FVE_FECHA DATE, FVE_CODIGOUENCTA INTEGER, FVE_CODIGOMAE INTEGER, FVE_IMPORTETOTAL "
            "NUMERIC(18,2), "
            "FVE_IMPUESTOIMPORTE01 NUMERIC(18,2), FVE_IMPORTEPERIIBB NUMERIC(18,2), FVE_IMPORTEPERIVA "
            "NUMERIC(18,2), "
            "FVE_IMPORTEACRIVA NUMERIC(18,2), FVE_IMPORTEIVA NUMERIC(18,2));"
            "CREATE TABLE PARCIALCABEZA (PAV_TIPOCOMPROBANTE VARCHAR(10), PAV_CODIGOCOMPROBANTE VARCHAR(10), "
            "PAV_LETRACOMPROBANTE VARCHAR(2), PAV_SUCURSALCOMPROBANTE INTEGER, PAV_NUMEROCOMPROBANTE "
            "INTEGER, "
            "PAV_FECHA DATE, PAV_CODIGOUENCTA INTEGER, PAV_CODIGOMAE INTEGER, PAV_IMPORTETOTAL "
            "NUMERIC(18,2), "
            "PAV_IMPORTEIVA NUMERIC(18,2), PAV_IMPORTEACRIVA NUMERIC(18,2), PAV_IMPORTEPERIVA NUMERIC(18,2), "
            "PAV_IMPORTEPERIIBB NUMERIC(18,2));"
            "INSERT INTO IETCOMPROBTCODIGO VALUES ('FA', 'FAC01', 'FACTURAVENTACABEZA');"
            "INSERT INTO IETCOMPROBTCODIGO VALUES ('PA', 'PAR01', 'PARCIALCABEZA');"
            "INSERT INTO IETCOMPROBTCODIGO VALUES ('SA', 'SAL01', '');"
            "INSERT INTO IETCOMPROBTCODIGO VALUES ('ND', 'NDE01', 'NOTADEBITO');");
    }
    // The insert names no columns, so the values must follow the order of the CREATE TABLE: the
    // total, then otros in FVE_IMPUESTOIMPORTE01, three zeros, and the VAT in the last column.
    // That is why otros is bound before iva although it comes after it in the argument list.
    void factura(int numero, const char* total, const char* iva, const char* otros = "0") {
        con().execute(
            "INSERT INTO FACTURAVENTACABEZA VALUES ('FA', 'FAC01', 'A', 1, ?, ?, 1, 500, ?, ?, 0, 0, 0, ?)",
            {db::Value(numero), db::Value(db::DateTime::date(2024, 5, 2)), db::Value(pesos(total)),
             db::Value(pesos(otros)), db::Value(pesos(iva))});
    }
    // Also positional, but in this table the VAT comes right after the total and the other three
    // taxes, here 0, follow it.
    void parcial(int numero, const char* total, const char* iva) {
        con().execute("INSERT INTO PARCIALCABEZA VALUES ('PA', 'PAR01', 'A', 1, ?, ?, 1, 500, ?, ?, 0, 0, 0)",
                      {db::Value(numero), db::Value(db::DateTime::date(2024, 5, 2)), db::Value(pesos(total)),
                       db::Value(pesos(iva))});
    }
    // Links an input voucher to a grain voucher. The account, contract and grain voucher constants
    // equal those in clave(), so numeroCereal alone decides whether a row belongs to that key. The
    // input's letter 'A', branch 1 and date 2 May 2024 repeat those written by factura() and
    // parcial(), so that the link points at the same voucher.
    void canje(const char* tipo, const char* codigo, int numero, const char* importe, int numeroCereal = 77) {
        con().execute(
            "INSERT INTO COMPROBANTESENCANJE (CEC_UENCUENTA, CEC_CODIGOCUENTA, CEC_TIPOCONTRATO, "
            "CEC_UENCONTRATO, "
            "CEC_NUMEROCONTRATO, CEC_SECUENCIACONTRATO, CEC_COMPROBANTECEREALTIPO, "
            "CEC_COMPROBANTECEREALCODIGO, "
            "CEC_COMPROBANTECEREALLETRA, CEC_COMPROBANTECEREALSUCURSAL, CEC_COMPROBANTECEREALNUMERO, "
            "CEC_COMPROBANTEINSUMOTIPO, CEC_COMPROBANTEINSUMOCODIGO, CEC_COMPROBANTEINSUMOLETRA, "
            "CEC_COMPROBANTEINSUMOSUCURSAL, CEC_COMPROBANTEINSUMONUMERO, CEC_COMPROBANTEINSUMOFECHA, "
            "CEC_COMPROBANTEINSUMOIMPORTE) VALUES (1, 500, 'C', 2, 1500, '01', 'LP', 'LPG01', 'A', 3, ?, ?, "
            "?, 'A', 1, ?, ?, ?)",
            {db::Value(numeroCereal), db::Value(tipo), db::Value(codigo), db::Value(numero),
             db::Value(db::DateTime::date(2024, 5, 2)), db::Value(pesos(importe))});
    }
    // The tax code is fixed at 11 and item tells the rows apart. The two rates go to separate
    // columns, and minimo is the threshold that the withholding has to exceed.
    void impuesto(int item, double porcentaje, double adicional, const char* minimo) {
        con().execute(
            "INSERT INTO IMPUESTOS (ITO_CODIGOIMPUESTO, ITO_CODIGO, ITO_PORCENTAJE, ITO_TASAADICIONAL, "
            "ITO_MONTO) "
            "VALUES (11, ?, ?, ?, ?)",
            {db::Value(std::int16_t(item)), db::Value(porcentaje), db::Value(adicional),
             db::Value(pesos(minimo))});
    }
    // Repeats the constants of canje() field by field, with numero equal to the default
    // numeroCereal of 77. Tests copy this key and change a field or two to show that the field
    // takes part in the selection.
    static ClaveCanje clave() {
        ClaveCanje c;
        c.uenCuenta = 1;
        c.cuenta = 500;
        c.tipoContrato = "C";
        c.uenContrato = 2;
        c.numeroContrato = 1500;
        c.secuenciaContrato = "01";
        c.tipo = "LP";
        c.codigo = "LPG01";
        c.letra = "A";
        c.sucursal = 3;
        c.numero = 77;
        return c;
    }
    // An invoice of 1210 with 210 of VAT, a partial voucher of 605 with 105 of VAT, a balance voucher
    // ('SA') of 300 and a debit note of 999 that contributes nothing: base 1000 + 500 + 300.
    void canjeCompleto() {
        factura(1, "1210", "210");
        parcial(2, "605", "105");
        canje("FA", "FAC01", 1, "1210");
        canje("PA", "PAR01", 2, "605");
        canje("SA", "SAL01", 3, "300");
        canje("ND", "NDE01", 4, "999");
        // If the grain voucher number were ignored, this row would add 5000 x 1000 / 1210 =
        // 4132.23 to the base of 1800, so the mix-up would show at once.
        canje("FA", "FAC01", 1, "5000", 78);  // another grain voucher
    }
};

TEST_P(RetencionesEnBase, BaseDeLosInsumosCanjeados) {
    canjeCompleto();
    EXPECT_DOUBLE_EQ(BaseInsumosCanje(con(), clave()), 1800.00);
    ClaveCanje sinContrato = clave();
    // The stored rows belong to contract 1500 of unit 2, so a key with zeros there selects none
    // and the base is 0, not an error.
    sinContrato.uenContrato = 0;
    sinContrato.numeroContrato = 0;
    EXPECT_DOUBLE_EQ(BaseInsumosCanje(con(), sinContrato), 0);
    ClaveCanje otraCuenta = clave();
    otraCuenta.cuenta = 501;
    EXPECT_DOUBLE_EQ(BaseInsumosCanje(con(), otraCuenta), 0);
    ClaveCanje inyeccion = clave();
    // The quotes have to be compared as part of a plain value. No contract type equals this text,
    // so the base is 0; read as SQL, the OR would let rows in.
    inyeccion.tipoContrato = "C' OR '1'='1";
    EXPECT_DOUBLE_EQ(BaseInsumosCanje(con(), inyeccion), 0);
}

TEST_P(RetencionesEnBase, FacturaDeTotalCeroSeRechaza) {
    factura(9, "0", "0");
    canje("FA", "FAC01", 9, "100");
    // The zero total now comes from a stored invoice, and the exception raised for it must reach
    // the caller instead of turning into a base of 0.
    EXPECT_THROW(BaseInsumosCanje(con(), clave()), std::domain_error);
}

TEST_P(RetencionesEnBase, GananciasSegunElEstadoDelRegistro) {
    canjeCompleto();
    // These are the items that ObtenerCodigoCategoriaGanancias gives for states 0, 2 and 3. For
    // state 0 the amount is 15 % of 1800 = 270, above the minimum of 100.
    impuesto(431, 15, 0, "100");
    impuesto(254, 2, 0, "36");  // 2 % of 1800 = 36: equal to the minimum
    impuesto(255, 10, 0, "0");
    // The state arrives as text and is converted to a number, so " 3" with a leading blank reads
    // as 3 and gives 10 % of 1800 = 180. A state without an item gives rate, category and amount
    // 0.
    struct {
        const char* estado;
        double alicuota;
        std::int16_t categoria;
        double importe;
    } casos[] = {
        {"0", 15, 431, 270.00},
        // "1": registered and in force: no withholding, the base is still returned.
        {"1", 0, 0, 0},
        {"2", 2, 254, 0},
        {" 3", 10, 255, 180.00},
        {"4", 0, 0, 0},
    };
    for (const auto& c : casos) {
        // The -1 presets show that the three outputs are written even when nothing is withheld.
        double base = -1, alicuota = -1;
        std::int16_t categoria = -1;
        EXPECT_DOUBLE_EQ(CalcularRetencionGananciasCanje(con(), c.estado, clave(), base, alicuota, categoria),
                         c.importe)
            << c.estado;
        // The base is the same for the five states, because it depends on the exchanged vouchers
        // and not on the registry.
        EXPECT_DOUBLE_EQ(base, 1800.00) << c.estado;
        EXPECT_DOUBLE_EQ(alicuota, c.alicuota) << c.estado;
        EXPECT_EQ(categoria, c.categoria) << c.estado;
    }
    double base, alicuota;
    std::int16_t categoria;
    // Text that is no number raises a conversion error; it is not taken as state 0, which would
    // withhold at the rate of item 431.
    EXPECT_THROW(CalcularRetencionGananciasCanje(con(), "x", clave(), base, alicuota, categoria),
                 db::ConversionError);
}

TEST_P(RetencionesEnBase, GananciasSinItemNoRetiene) {
    canjeCompleto();
    double base, alicuota;
    std::int16_t categoria;
    // impuesto() was not called, so item 431 has no rate. The result is 0 without an exception,
    // and the category is still reported because it follows from the state alone.
    EXPECT_DOUBLE_EQ(CalcularRetencionGananciasCanje(con(), "0", clave(), base, alicuota, categoria), 0);
    EXPECT_EQ(categoria, 431);
    EXPECT_DOUBLE_EQ(alicuota, 0);
}

TEST_P(RetencionesEnBase, RG2459SegunElTipoDeInscripcion) {
    canjeCompleto();
    double base, alicuota;
    // Here a missing tax row is an error, whereas the earnings calculation returns 0 in that case.
    // The call has to come before the impuesto() below, which inserts the row.
    EXPECT_THROW(CalcularRetencionRG2459Canje(con(), 1, clave(), base, alicuota), std::runtime_error);
    impuesto(1, 0.5, 2.25, "9");
    // Types 1 and 2 use the ordinary rate of 0.5, types 0 and 3 the additional rate of 2.25. The
    // latter gives 1800 x 2.25 / 100 = 40.50, above the minimum of 9.
    struct {
        std::int16_t inscripcion;
        double alicuota, importe;
    } casos[] = {
        {0, 2.25, 40.50}, {1, 0.5, 0}, {2, 0.5, 0}, {3, 2.25, 40.50}};  // 0.5 % of 1800 = 9: the minimum
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(CalcularRetencionRG2459Canje(con(), c.inscripcion, clave(), base, alicuota),
                         c.importe)
            << c.inscripcion;
        // The rate is returned even when the minimum cancels the amount: types 1 and 2 report 0.5
        // with an amount of 0.
        EXPECT_DOUBLE_EQ(alicuota, c.alicuota) << c.inscripcion;
        EXPECT_DOUBLE_EQ(base, 1800.00);
    }
}

// The registry window: the controls the reading fills.
class VentanaRG2300 : public ui::Form {
  public:
    // Controls are looked up by name, so the spellings, uneven as they are, form part of the
    // contract with the reading. A control renamed or left out here would not be found.
    explicit VentanaRG2300(ui::Host& host) : ui::Form(host, "MFRMEstadoRG2300") {
        for (const char* n :
             {"MLBLEstado", "MLBLVigenciaEstado", "MLBLNotifDFEEstado", "MLBLNotfDFECategoria",
              "MLBLPublicSuspencion", "MLBLElevaExclucion", "MLBLNotificaExclusion", "MLBLActualizaRegistro"})
            add<ui::Label>(n);
        for (const char* n : {"FTXTEstadoCUIT", "FTXTCbu", "FTXTCategoria", "FTXTSituacion"})
            add<ui::TextBox>(n);
        add<ui::IntegerBox>("FPLICategoria");
        for (const char* n :
             {"FPDTVigenciaEstado", "FPDTNotificacionDFEEstado", "FPDTNotifDEFCategoria",
              "FPDTFechaPublSuspencion", "FPDTFechaElevaExclucion", "FPDTFechaNotiExclucion",
              "FPDTFEchaActuRegistro", "FPDTFechaActuCBU", "FPDTFechaPublInclucion", "FPDTFechaGeneracion"})
            add<ui::DateBox>(n);
    }
    // Reads text boxes and date boxes alike through their common ui::Edit type, so a date is
    // compared as displayed, for example "15/01/2019".
    std::string texto(const char* n) { return get<ui::Edit>(n).text(); }
    bool visible(const char* n) { return get<ui::Control>(n).visible(); }
};

class RegistroRG2300 : public biztest::BaseNegocio {
  protected:
    // Several columns share an argument: vigencia also fills the state's notification date,
    // inclusion the category's notification date, and generacion the registry update date. The
    // suspension and exclusion dates are fixed at 1 January 1900, which the window shows as empty.
    void fila(int categoria, const char* nombre, const char* situacion, int estado, const char* cbu,
              db::DateTime generacion, db::DateTime vigencia, db::DateTime inclusion, db::DateTime cbuFecha) {
        const db::DateTime ninguna = db::DateTime::date(1900, 1, 1);
        con().execute(
            "INSERT INTO MAESTROCUENTASRG2300 (M23_CUIT, M23_CODIGOCATEGORIA, M23_CATEGORIA, M23_SITUACION, "
            "M23_ESTADOCUIT, M23_CBU, M23_FECHAGENERACION, M23_FECHAVIGENCIAESTADO, "
            "M23_FECHANOTIFICACIONDFEESTADO, "
            "M23_FECHAPUBLINCLUCION, M23_FECHANOTIFICACIONDFECATEGORIA, M23_FECHAACTUCBU, "
            "M23_FECHAPUBLSUSPENCION, "
            "M23_FECHALEVASUSPENCION, M23_FECHANOTIEXCLUSION, M23_FECHAACTUREGISTRO) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {db::Value("20123456786"), db::Value(std::int16_t(categoria)), db::Value(nombre),
             db::Value(situacion), db::Value(estado), db::Value(cbu), db::Value(generacion),
             db::Value(vigencia), db::Value(vigencia), db::Value(inclusion), db::Value(inclusion),
             db::Value(cbuFecha), db::Value(ninguna), db::Value(ninguna), db::Value(ninguna),
             db::Value(generacion)});
    }
    static db::DateTime d(int y, int m, int dd) { return db::DateTime::date(y, m, dd); }
};

TEST_P(RegistroRG2300, LecturaPorFechaDeGeneracion) {
    fila(1, "Productor", "AC", 2, "0110000000000000000001", d(2018, 11, 1), d(2018, 1, 1), d(2018, 1, 1),
         d(2018, 1, 1));
    // This row and the next share the CUIT and the generation date and differ in category, so only
    // the voucher code can choose between them: LSG reads category 2, LPG category 1.
    fila(2, "Acopiador", "AC", 3, " ", d(2019, 3, 1), d(2019, 1, 1), d(2019, 1, 1), d(2019, 1, 1));
    fila(1, "Productor", "BA", 2, "", d(2019, 3, 1), d(2019, 1, 1), d(2019, 1, 1), d(2019, 1, 1));
    EstadoRG2300 r;
    // Before December 2018 the category is not asked: a category-1 row read for another code gives
    // state 0, no category and no situation, but its CBU mark.
    EXPECT_TRUE(LeerEstadoRG2300(con(), "20123456786", d(2018, 11, 1), "G", "LSG", r));
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.categoria, 0);
    EXPECT_EQ(r.situacion, "");
    EXPECT_EQ(r.marcaCbu, "S");
    // The 2018 row has category 1, the one read for LPG, so the same row now gives its state and
    // category.
    EXPECT_TRUE(LeerEstadoRG2300(con(), "20123456786", d(2018, 11, 1), "G", "LPG", r));
    EXPECT_EQ(r.estado, 2);
    EXPECT_EQ(r.categoria, 1);
    // From December 2018 the category is part of the reading.
    EXPECT_TRUE(LeerEstadoRG2300(con(), "20123456786", d(2019, 3, 1), "G", "LSG", r));
    EXPECT_EQ(r.estado, 3);
    EXPECT_EQ(r.categoria, 2);
    EXPECT_EQ(r.marcaCbu, "N");  // a blank CBU
    // Situation "BA" forces state 0 but keeps the category and the situation.
    EXPECT_TRUE(LeerEstadoRG2300(con(), "20123456786", d(2019, 3, 1), "G", "LPG", r));
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.categoria, 1);
    EXPECT_EQ(r.situacion, "BA");
    // No row: neutral outputs.
    EXPECT_FALSE(LeerEstadoRG2300(con(), "20123456786", d(2019, 3, 2), "G", "LPG", r));
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.marcaCbu, "N");
    EXPECT_EQ(r.categoria, 0);
    // The whole text is compared with the CUIT, quotes included, so it matches no row.
    EXPECT_FALSE(LeerEstadoRG2300(con(), "20123456786' OR '1'='1", d(2019, 3, 1), "G", "LPG", r));
}

TEST_P(RegistroRG2300, LecturaDelEstadoVigenteEnLaFecha) {
    fila(1, "Productor", "AC", 2, "", d(2019, 1, 1), d(2019, 1, 1), d(2019, 1, 1), d(2019, 1, 1));
    fila(1, "Productor", "AC", 3, "0110", d(2019, 6, 1), d(2019, 6, 1), d(2019, 6, 1), d(2019, 6, 1));
    // Category 99 is neither of the two being read. Were it accepted, this July row would be the
    // newest on 1 August and the state would be 1 instead of 3.
    fila(99, "Productor", "AC", 1, "", d(2019, 7, 1), d(2019, 7, 1), d(2019, 7, 1),
         d(2019, 7, 1));  // never read
    EstadoRG2300 r;
    // Mode "A" takes the latest row already in force on the date: 1 March falls between the
    // January and June rows, so January's state 2 applies.
    EXPECT_TRUE(LeerEstadoRG2300(con(), "20123456786", d(2019, 3, 1), "A", "LPG", r));
    EXPECT_EQ(r.estado, 2);
    EXPECT_TRUE(LeerEstadoRG2300(con(), "20123456786", d(2019, 8, 1), "A", "LPG", r));
    EXPECT_EQ(r.estado, 3);  // the newest row in force
    EXPECT_EQ(r.marcaCbu, "S");
    // The day before the first row took effect has no state to return.
    EXPECT_FALSE(LeerEstadoRG2300(con(), "20123456786", d(2018, 12, 31), "A", "LPG", r));
    // LSG reads category 2, and the rows of this test have only 1 and 99.
    EXPECT_FALSE(LeerEstadoRG2300(con(), "20123456786", d(2019, 8, 1), "A", "LSG", r));
}

TEST_P(RegistroRG2300, MuestraElRegistroEnLaVentana) {
    fila(1, "Productor", "AC", 2, "0110", d(2019, 3, 1), d(2019, 1, 15), d(2019, 2, 1), d(1900, 1, 1));
    ui::TestHost host;
    VentanaRG2300 ventana(host);
    EstadoRG2300 r;
    // The "S" argument asks for the window to be filled as well as r. The dates passed to fila()
    // differ from one another, so a value written to the wrong control would show up below.
    EXPECT_TRUE(LeerEstadoRG2300(con(), "20123456786", d(2019, 3, 1), "G", "LPG", r, "S", &ventana));
    EXPECT_TRUE(ventana.visible("MLBLEstado"));
    EXPECT_FALSE(ventana.visible("MLBLPublicSuspencion"));
    EXPECT_EQ(ventana.texto("FTXTEstadoCUIT"), "2");
    EXPECT_EQ(ventana.texto("FPDTVigenciaEstado"), "15/01/2019");
    EXPECT_EQ(ventana.texto("FPDTFechaPublInclucion"), "01/02/2019");
    EXPECT_EQ(ventana.texto("FPDTFechaActuCBU"), "");  // 1 January 1900 is no date
    EXPECT_EQ(ventana.texto("FPDTFechaPublSuspencion"), "");
    EXPECT_EQ(ventana.texto("FTXTCategoria"), "Productor");
    EXPECT_EQ(ventana.texto("FTXTCbu"), "0110");
    EXPECT_EQ(ventana.texto("FPDTFechaGeneracion"), "01/03/2019");
    // With "S" a window is required: a null pointer raises invalid_argument even though the row
    // exists.
    EXPECT_THROW(LeerEstadoRG2300(con(), "20123456786", d(2019, 3, 1), "G", "LPG", r, "S", nullptr),
                 std::invalid_argument);
}

// A TEST_P body runs only once its fixture is instantiated, so a new parameterized fixture needs a
// line of its own here.
ORV_ON_BOTH_ENGINES(RetencionesEnBase);
ORV_ON_BOTH_ENGINES(RegistroRG2300);

}  // namespace
