// The purchase voucher's save, run on the company database and read back: the tables of each VAT book
// with their tax items and register rows, internal and settlement vouchers, a voucher without lines, a
// header that fails (nothing left, numbers given back), the spread of the internal taxes, and the
// deletion with its gates.
#include "business/ValidacionesComprobante.h"
#include "tests/business/journal/Contabilidad.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/vouchers/purchase_invoicing/FacturacionCompra.h"

#include <set>
#include <sstream>

namespace {

using namespace compras;

constexpr const char* kGrabar = "Ha Ocurrido un Error al Intentar Grabar en:  ";

class GrabacionCompra : public FacturacionCompra {
  protected:
    void SetUp() override {
        FacturacionCompra::SetUp();
        if (IsSkipped()) return;
        seleccion_.marcar(1, "10");
        lineas();
        cuotas("1210");
    }
    bool grabar() {
        return documents::GrabarEnTransaccion(
            s(), [&] { return f().GrabarAltaComprobante() && f().GrabarAuditoria(); });
    }
    std::set<std::string> codigos(const char* sql) {
        std::set<std::string> c;
        db::RecordSet rs = admin->query(sql);
        for (; !rs.eof(); rs.moveNext()) c.insert(os::Trim(rs[0].toText()));
        return c;
    }
    // The tax items: each code with its amount.
    std::set<std::string> items() {
        std::set<std::string> c;
        for (db::RecordSet rs = admin->query("SELECT * FROM IECTASCTESIM"); !rs.eof(); rs.moveNext()) {
            std::ostringstream o;
            o << os::Trim(rs["DIM_CODCOMCONIMPOSITIV"].toText()) << ' ' << rs["DIM_IMPORTE"].toDoubleOr(-1);
            c.insert(o.str());
        }
        return c;
    }
    std::int32_t numerador(const char* n) {
        return contar(std::string("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = '") + n + "'");
    }
    void limpiar() {
        for (const char* t :
             {"FACTURACOMPRACABEZA", "FACTURACOMPRARENGLON", "FACTURAVENTACABEZA", "FACTURAVENTARENGLON",
              "IECTASCTES", "IECTASCTESIM", "IETIPOSENTRETEN", "APLIFACVTAREMITO"})
            admin->execute(std::string("DELETE FROM ") + t);
    }
};
ORV_ON_BOTH_ENGINES(GrabacionCompra);

// The book decides the tables: a sales-book document writes the sales header and lines and the
// "I3337"/"B3895" items; the purchase book always the three purchase items, also at zero; no
// sub-journal the purchase tables and no item. An internal voucher gets its entry number and no
// current account; a settlement ("FP") neither.
TEST_P(GrabacionCompra, WhatEachBookAndKindWrites) {
    struct Caso {
        const char* nombre;
        const char* subdiario;
        const char* codigo;
        bool interna, vencimientos;
        const char *percIva, *percIIBB;
        bool ventas;
        std::set<std::string> items, registro;  // the tax items with their amount; the register's regimes
        int cuentaCorriente, asiento;
        const char* afectacion = "H";
        const char* cotizacion = "1";
        const char* acrecIva = "0";
        bool sinAsientos = false;  // the branch keeps no entries (SUC_ASIENTOSMANUALES 2)
    };
    const Caso casos[] = {
        {"libro de ventas",
         "V",
         "FC",
         false,
         true,
         "30",
         "20",
         true,
         {"I3337 30", "B3895 20"},
         {"D3337", "D3895"},
         1,
         501},
        {"libro de ventas, debito",
         "V",
         "FC",
         false,
         true,
         "30",
         "20",
         true,
         {"I3337 30", "B3895 20"},
         {"I3337", "B3895"},
         1,
         501,
         "D"},
        {"libro de ventas, IVA acrecentado",
         "V",
         "FC",
         false,
         true,
         "30",
         "20",
         true,
         {"I3337 30", "B3895 20"},
         {"D3337", "D3895"},
         1,
         501,
         "H",
         "1",
         "52"},
        {"libro de compras",
         "C",
         "FC",
         false,
         true,
         "21",
         "0",
         false,
         {"I18 210", "B4396 0", "G2784 0"},
         {"C3337"},
         1,
         501},
        {"libro de compras, debito",
         "C",
         "FC",
         false,
         true,
         "21",
         "10",
         false,
         {"I18 210", "B4396 0", "G2784 0"},
         {"E3337", "E3895"},
         1,
         501,
         "D"},
        // A rate of 0 counts as 1, as the instalments' rule takes it.
        // Perceptions of cents: in the purchase book a credit's register rows, in the sales book each
        // perception its item and its row, and none for the other.
        {"libro de compras, centavos",
         "C",
         "FC",
         false,
         true,
         "0.50",
         "0.50",
         false,
         {"I18 210", "B4396 0", "G2784 0"},
         {"C3337", "C3895"},
         1,
         501},
        {"libro de ventas, centavos de IVA",
         "V",
         "FC",
         false,
         true,
         "0.50",
         "0",
         true,
         {"I3337 0.5"},
         {"D3337"},
         1,
         501},
        {"libro de ventas, centavos de ingresos brutos",
         "V",
         "FC",
         false,
         true,
         "0",
         "0.50",
         true,
         {"B3895 0.5"},
         {"D3895"},
         1,
         501},
        // The VAT item is the VAT and the increased VAT at the voucher's rate, to the cent.
        {"dolares a 1.30 con IVA acrecentado",
         "C",
         "FC",
         false,
         true,
         "0",
         "0",
         false,
         {"I18 201.54", "B4396 0", "G2784 0"},
         {},
         1,
         501,
         "H",
         "1.30",
         "52"},
        {"cotizacion 0",
         "C",
         "FC",
         false,
         true,
         "0",
         "0",
         false,
         {"I18 210", "B4396 0", "G2784 0"},
         {},
         1,
         501,
         "H",
         "0"},
        // A branch that keeps no entries gets no entry number and no register rows: the items alone.
        {"libro de compras, sucursal sin asientos",
         "C",
         "FC",
         false,
         true,
         "21",
         "10",
         false,
         {"I18 210", "B4396 0", "G2784 0"},
         {},
         1,
         0,
         "H",
         "1",
         "0",
         true},
        {"libro de ventas, sucursal sin asientos",
         "V",
         "FC",
         false,
         true,
         "30",
         "20",
         true,
         {"I3337 30", "B3895 20"},
         {},
         1,
         0,
         "H",
         "1",
         "0",
         true},
        {"sin subdiario", "", "FC", false, true, "21", "0", false, {}, {}, 1, 501},
        {"interno", "C", "FCINT", true, false, "0", "0", false, {}, {}, 0, 501},
        {"liquidacion", "C", "FP", false, false, "0", "0", false, {}, {}, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        limpiar();
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
        admin->execute(std::string("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = ") +
                       (c.sinAsientos ? "2" : "NULL"));
        f().LOC_PorcentajePercIIBB = 2.5;
        s().GLO_SubdiarioIva = c.subdiario;
        s().GLO_AfectacionComprobante = c.afectacion;
        s().GLO_CodigoComprobante = c.codigo;
        f().FPDSCotizacionDolar.setText(c.cotizacion);
        f().FPDSAcrecIVA.setText(c.acrecIva);
        f().FTXTCodigoComprobante.setText(c.codigo);
        f().FacturaInterna = c.interna;
        f().SCMDVencimientos.setEnabled(c.vencimientos);
        f().FPDSPercIVa.setText(c.percIva);
        f().FPDSPercIIBB.setText(c.percIIBB);
        EXPECT_TRUE(grabar());
        EXPECT_EQ(filas("FACTURAVENTACABEZA"), c.ventas ? 1 : 0);
        EXPECT_EQ(filas("FACTURAVENTARENGLON"), c.ventas ? 1 : 0);
        EXPECT_EQ(filas("FACTURACOMPRACABEZA"), c.ventas ? 0 : 1);
        EXPECT_EQ(filas("FACTURACOMPRARENGLON"), c.ventas ? 0 : 1);
        EXPECT_EQ(items(), c.items);
        // Only the gross-income item carries the perception's rate.
        EXPECT_EQ(codigos("SELECT DIM_CODCOMCONIMPOSITIV FROM IECTASCTESIM WHERE DIM_TASA = 2.5"),
                  c.ventas && std::string(c.percIIBB) != "0" ? std::set<std::string>{"B3895"}
                                                             : std::set<std::string>{});
        if (c.ventas) {
            EXPECT_EQ(admin->scalar("SELECT FVE_RAZONSOCIALMAE FROM FACTURAVENTACABEZA").toText(),
                      "Cuenta 100");
        } else if (!c.interna) {
            EXPECT_EQ(admin->scalar("SELECT FCO_RAZONSOCIALMAE FROM FACTURACOMPRACABEZA").toText(),
                      "Cuenta 100");
        }
        EXPECT_EQ(codigos("SELECT PRR_CODCOMRETENCION FROM IETIPOSENTRETEN"), c.registro);
        EXPECT_EQ(filas("IECTASCTES"), c.cuentaCorriente);
        EXPECT_EQ(contar(c.ventas ? "SELECT FVE_ASIENTO FROM FACTURAVENTACABEZA"
                                  : "SELECT FCO_ASIENTO FROM FACTURACOMPRACABEZA"),
                  c.asiento);
        // The sales layout's own tax columns and the additional amounts a purchase has none of stay 0;
        // its perceptions, their rate and increased VAT each in its own column, the condition "CC", the row
        // stamped as added.
        if (c.ventas) {
            EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_IMPUESTOIMPORTE01 = 0 AND "
                             "FVE_IMPUESTOIMPORTE04 = 0 AND FVE_IMPORTEADICIONAL01 = 0 AND "
                             "FVE_IMPORTEADICIONAL03 = 0 AND FVE_IMPORTEADICIONAL04 = 0"),
                      1);
            db::RecordSet v = admin->query("SELECT * FROM FACTURAVENTACABEZA");
            EXPECT_DOUBLE_EQ(v["FVE_IMPORTEPERIVA"].toDouble(), vouchers::NumeroTexto(c.percIva));
            EXPECT_DOUBLE_EQ(v["FVE_IMPORTEPERIIBB"].toDouble(), vouchers::NumeroTexto(c.percIIBB));
            EXPECT_DOUBLE_EQ(v["FVE_IMPORTEACRIVA"].toDouble(), vouchers::NumeroTexto(c.acrecIva));
            EXPECT_DOUBLE_EQ(v["FVE_TASAIIBB"].toDouble(), 2.5);
            EXPECT_EQ(os::Trim(v["FVE_CONDICIONVENTA"].toText()), "CC");
            EXPECT_EQ(v["TRA_OPERACION"].toText(), "A");
        }
        // The entry's branch goes with its number: none without an entry.
        EXPECT_EQ(contar(c.ventas ? "SELECT FVE_SUCURSAL FROM FACTURAVENTACABEZA"
                                  : "SELECT FCO_SUCURSAL FROM FACTURACOMPRACABEZA"),
                  c.asiento ? 1 : 0);
    }
}

// The supplier's CAI, the internal taxes (in the total too) and the line's order key reach the purchase
// tables as typed.
TEST_P(GrabacionCompra, TheHeaderAndLineColumns) {
    f().FPDSImpuestosInternos.setText("50");
    ASSERT_TRUE(grabar());
    db::RecordSet r = admin->query("SELECT * FROM FACTURACOMPRACABEZA");
    EXPECT_EQ(r["FCO_CAI"].toText(), "12345678901234");
    EXPECT_EQ(r["FCO_CONFIS"].toText(), "N");
    EXPECT_EQ(r["FCO_VTOCAI"].toDate().dateOnly().ddmmyyyy(), "30/06/2024");
    EXPECT_EQ(r["FCO_IMPORTETOTAL"].toDoubleOr(0), 1260);
    EXPECT_EQ(r["FCO_NUMEROCOMPROBANTE"].toInt32Or(0), 77);
    EXPECT_EQ(r["FCO_IMPUESTOIMPORTE01"].toDoubleOr(0), 50);
    db::RecordSet l = admin->query("SELECT * FROM FACTURACOMPRARENGLON");
    EXPECT_EQ(l["RCO_CANTIDAD"].toDoubleOr(0), 10);
    EXPECT_EQ(l["RCO_PRECIOCOMPRA"].toDoubleOr(0), 100);
    EXPECT_EQ(l["RCO_PEDIDONUMERO"].toInt32Or(0), 9);
    EXPECT_EQ(l["RCO_PORCENTAJEIVA"].toDoubleOr(0), 21);
}

// A pre-numbered book gives the voucher the next number of its book, shown on the form; a settlement
// on behalf of others ("FP", "CP") keeps the number it was given, unless it goes to the sales book.
TEST_P(GrabacionCompra, APreNumberedBooksNumber) {
    admin->execute(
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO) VALUES ('CA', 3, "
        "'A', "
        "600)");
    s().GLO_Prenumerado = true;
    struct Caso {
        const char* codigo;
        const char* subdiario;
        int numero;
    };
    for (const Caso& c :
         {Caso{"FC", "C", 601}, Caso{"FP", "C", 77}, Caso{"CP", "C", 77}, Caso{"FP", "V", 601}}) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.subdiario);
        limpiar();
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 600");
        s().GLO_SubdiarioIva = c.subdiario;
        s().GLO_CodigoComprobante = c.codigo;
        s().GLO_NumeroComprobante = 77;
        f().FTXTCodigoComprobante.setText(c.codigo);
        f().FPLINumeroComprobante.setText("77");
        f().SCMDVencimientos.setEnabled(std::string(c.codigo) == "FC");
        ASSERT_TRUE(grabar());
        EXPECT_EQ(
            contar(std::string(c.subdiario) == "V" ? "SELECT FVE_NUMEROCOMPROBANTE FROM FACTURAVENTACABEZA"
                                                   : "SELECT FCO_NUMEROCOMPROBANTE FROM FACTURACOMPRACABEZA"),
            c.numero);
        EXPECT_EQ(f().FPLINumeroComprobante.text(), std::to_string(c.numero));
    }
}

// The save from its record: the voucher's key is the record's whatever another voucher left in the
// session; a step that fails is named as itself, not as the step a save before failed in.
TEST_P(GrabacionCompra, TheSaveFromItsRecord) {
    const vouchers::purchase_invoicing::FacturaCompraAGrabar r = f().ArmarFacturaCompraAGrabar();
    const auto otroComprobante = [&] {
        s().GLO_CodigoComprobante = "NC";
        s().GLO_SucursalComprobante = 9;
        s().GLO_NumeroComprobante = 12;
        s().GLO_FechaComprobante = db::DateTime::date(2024, 2, 1);
    };
    otroComprobante();
    vouchers::purchase_invoicing::NumerosFacturaCompra n;
    ASSERT_TRUE(vouchers::purchase_invoicing::GrabarFacturaCompra(s(), r, n));
    db::RecordSet c = admin->query("SELECT * FROM FACTURACOMPRACABEZA");
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(os::Trim(c["FCO_CODIGOCOMPROBANTE"].toText()), "FC");
    EXPECT_EQ(c["FCO_SUCURSALCOMPROBANTE"].toInt32Or(0), 3);
    EXPECT_EQ(c["FCO_NUMEROCOMPROBANTE"].toInt32Or(0), 77);
    EXPECT_EQ(c["FCO_FECHA"].toDate().dateOnly().ddmmyyyy(), "05/03/2024");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 77"), 1);

    limpiar();
    otroComprobante();
    s().ProcesoGrabacion = "GrabarAltaCtaCte";
    admin->execute("UPDATE IESUCURSALESNUM SET SUN_TOPE = 500 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
    host_.expectMessage("El Numerador NUMERADOR_ASIENTOS supera el límite asignado.", ui::MsgResult::OK);
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(vouchers::purchase_invoicing::GrabarFacturaCompra(s(), r, n));
    EXPECT_EQ(s().ProcesoGrabacion, "GrabarAltaCabeza");
    EXPECT_EQ(filas("FACTURACOMPRACABEZA") + filas("IECTASCTES"), 0);
    admin->execute("UPDATE IESUCURSALESNUM SET SUN_TOPE = NULL");

    // A book that gives no number leaves number 0: refused under the header's step; number 1 is a number.
    for (const int numero : {0, 1}) {
        SCOPED_TRACE(numero);
        limpiar();
        vouchers::purchase_invoicing::FacturaCompraAGrabar sinLibro = r;
        sinLibro.clave.Numero = numero;
        if (numero == 0) host_.expectMessage(std::string(kGrabar) + "GrabarAltaCabeza", ui::MsgResult::OK);
        EXPECT_EQ(vouchers::purchase_invoicing::GrabarFacturaCompra(s(), sinLibro, n), numero == 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURACOMPRACABEZA WHERE FCO_NUMEROCOMPROBANTE = 1"), numero);
    }
}

// A company database without one of the writers' procedures: the save stops with that writer's step
// named in its box, and nothing stays written.
TEST_P(GrabacionCompra, ADatabaseWithoutAWritersProcedure) {
    f().FPDSPercIVa.setText("21");
    for (const auto& [procedimiento, paso] :
         {std::pair{"ALTA_IECTASCTES", "GrabarAltaCtaCte"},
          std::pair{"ALTA_IECTASCTESIM", "GrabarAltaCtaCteIm"},
          std::pair{"ALTA_RETENCIONESMENSUALES", "GrabarRetencionesMensuales"}}) {
        SCOPED_TRACE(procedimiento);
        const prueba::CatalogoSin sin(procedimiento);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = sin.get();
        host_.expectMessage(std::string(kGrabar) + paso, ui::MsgResult::OK);
        EXPECT_FALSE(grabar());
        s().Catalogo = propio;
        EXPECT_EQ(s().ProcesoGrabacion, paso);
        EXPECT_EQ(filas("FACTURACOMPRACABEZA") + filas("IECTASCTES") + filas("IECTASCTESIM") +
                      filas("IETIPOSENTRETEN"),
                  0);
    }
}

// What the save refuses before anything is written, with the rule's message: a plan that does not add
// up to the voucher; with a VAT book whose last closed period is not a month, a voucher that places a
// perception in it (the purchase book's any, the sales book's even one of cents) or a journal entry of
// an accounting document. A voucher without either saves, with its audit row.
TEST_P(GrabacionCompra, WhatTheSaveRefusesBeforeAnyWrite) {
    admin->execute(
        "UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '2023AB', PAR_GEN_ANIOMESIVAVENTAS = '2023AB'");
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    struct Caso {
        const char* nombre;
        const char* subdiario;
        const char *percIva, *percIIBB;
        bool grabada;
        const char* documento = "";
        const char* plan = nullptr;  // the instalments' total, when not the voucher's
    };
    const Caso casos[] = {
        {"compras con percepcion de IVA", "C", "21", "0", false},
        {"compras con centavos de IVA", "C", "0.50", "0", false},
        {"compras sin percepciones", "C", "0", "0", true},
        {"compras con documento contable", "C", "0", "0", false, "FACVE"},
        {"ventas con centavos de IVA", "V", "0.50", "0", false},
        {"ventas con centavos de ingresos brutos", "V", "0", "0.50", false},
        {"ventas sin percepciones", "V", "0", "0", true},
        {"un plan que no suma", "C", "0", "0", false, "", "1200"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        limpiar();
        admin->execute("DELETE FROM AUDITORIA");
        s().GLO_SubdiarioIva = c.subdiario;
        s().GLO_DocContable = c.documento;
        f().FPDSPercIVa.setText(c.percIva);
        f().FPDSPercIIBB.setText(c.percIIBB);
        cuotas(c.plan ? c.plan : f().FPDSTotal.text().c_str());
        if (c.plan)
            host_.expectMessage(
                ui::MsgIcon::Exclamation,
                std::string("No coincide Total Facturado con Total Vencimientos\rTotal Facturado: "
                            "1210.00\rTotal Vencimientos: ") +
                    c.plan + ".00",
                ui::MsgResult::OK, "Atención");
        else if (!c.grabada)
            host_.expectMessage(ui::MsgIcon::Exclamation,
                                business::FaltaPeriodoIva(business::PeriodosIvaSesion(s()), c.subdiario),
                                ui::MsgResult::OK, "Atención");
        vouchers::purchase_invoicing::NumerosFacturaCompra n;
        EXPECT_EQ(vouchers::purchase_invoicing::GrabarFacturaCompra(s(), f().ArmarFacturaCompraAGrabar(), n),
                  c.grabada);
        EXPECT_EQ(filas("FACTURACOMPRACABEZA") + filas("FACTURAVENTACABEZA") + filas("IETIPOSENTRETEN"),
                  c.grabada ? 1 : 0);
        EXPECT_EQ(filas("AUDITORIA"), c.grabada ? 1 : 0);
        EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), c.grabada ? 501 : 500);
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
    }
}

// Saving without lines is refused with its message before anything else is checked.
TEST_P(GrabacionCompra, NoLinesIsRefused) {
    f().FSPRFacturaRenglon.setMaxRows(0);
    host_.expectMessage("Falta Ingresar Item correspondiente al Concepto de Facturación", ui::MsgResult::OK);
    EXPECT_FALSE(f().VerificoDatosComprobante());
    EXPECT_EQ(filas("FACTURACOMPRACABEZA"), 0);
}

// A header write that fails leaves nothing and gives the entry number back.
TEST_P(GrabacionCompra, AFailingHeaderLeavesNothing) {
    for (const char* paso : {"ALTA_FACTURACOMPRACABEZA", "ALTA_FACTURACOMPRARENGLON", "ALTA_IECTASCTESIM"}) {
        SCOPED_TRACE(paso);
        prueba::CatalogoConFalla catalogo(paso, 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        host_.expectMessage(std::string(kGrabar) + "{?=CALL " + paso, ui::MsgResult::OK);
        EXPECT_FALSE(grabar());
        s().Catalogo = propio;
        EXPECT_EQ(filas("FACTURACOMPRACABEZA") + filas("FACTURACOMPRARENGLON") + filas("IECTASCTES") +
                      filas("IECTASCTESIM") + filas("AUDITORIA"),
                  0);
        EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), 500);
    }
}

// The lines' internal taxes, after the spread, add up exactly to the total typed: the shares by
// quantity rounded to 2 (each of what is still left), the last line with internal tax taking the rest,
// a line without it untouched; a total above the lines' by less than a unit raises them, one below
// lowers them.
TEST_P(GrabacionCompra, TheInternalTaxesSpreadOverTheLines) {
    struct Caso {
        const char* nombre;
        std::vector<std::tuple<const char*, const char*>> lineas;  // quantity, internal tax
        const char* total;
        std::vector<double> esperados;
    };
    const Caso casos[] = {
        {"por cantidad", {{"1", "10.00"}, {"5", "0"}, {"2", "20.00"}}, "31.00", {10.33, 0, 20.67}},
        {"una linea", {{"1", "10.00"}}, "12.00", {12}},
        {"cantidades de fracciones", {{"0.25", "10.00"}, {"0.75", "20.00"}}, "31.00", {10.25, 20.75}},
        {"menos de una unidad", {{"1", "10.00"}, {"2", "20.00"}}, "30.50", {10.17, 20.33}},
        {"menos de una unidad abajo", {{"1", "10.00"}, {"2", "20.00"}}, "29.50", {9.83, 19.67}},
        // Each share is of what is still left to spread, by the line's part of all their quantities.
        {"lo que queda", {{"1", "10.00"}, {"3", "10.00"}, {"1", "10.00"}}, "30.07", {10.01, 10.04, 10.02}},
    };
    ui::Grid& g = f().FSPRFacturaRenglon;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        g.setMaxRows(static_cast<int>(c.lineas.size()));
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            const auto& [cantidad, interno] = c.lineas[static_cast<std::size_t>(fila - 1)];
            g.setText(fila, RenColCantidad, cantidad);
            g.setFormula(fila, RenColImporteImpuestoInterno, "");
            g.setText(fila, RenColImporteImpuestoInterno, interno);
        }
        f().FPDSImpuestosInternos.setText(c.total);
        f().AjustarImpuestosInternos();
        for (int fila = 1; fila <= g.maxRows(); ++fila)
            EXPECT_EQ(numero(g, fila, RenColImporteImpuestoInterno),
                      c.esperados[static_cast<std::size_t>(fila - 1)])
                << fila;
    }
    f().FPDSImpuestosInternos.setText("29.99");
    f().AjustarImpuestosInternos();
    EXPECT_NEAR(numero(g, 1, RenColImporteImpuestoInterno) + numero(g, 2, RenColImporteImpuestoInterno) +
                    numero(g, 3, RenColImporteImpuestoInterno),
                29.99, 1e-9);
    // No difference to the fourth decimal changes nothing, not even a line's third decimal (the grid
    // shows two); a difference of a hundredth does, each line shown with two.
    for (const auto& [total, cambia, esperado] :
         {std::tuple{10.125, false, 10.125}, {10.12504, false, 10.125}, {10.135, true, 10.14}}) {
        SCOPED_TRACE(total);
        std::vector<vouchers::RenglonAsientoFacturacion> renglones(2);
        renglones[0].Cantidad = 1;
        renglones[0].ImpuestoInterno = 10.125;
        renglones[1].Cantidad = 1;
        EXPECT_EQ(vouchers::purchase_invoicing::AjustarImpuestosInternos(renglones, total), cambia);
        EXPECT_DOUBLE_EQ(renglones[0].ImpuestoInterno, esperado);
        EXPECT_EQ(renglones[1].ImpuestoInterno, 0);
    }
}

// The deletion: a voucher whose later documents cannot be ruled out is not touched; an ordinary one
// takes its current account with it and marks its journal entry (a branch's first, number 1) deleted
// on the session's date; a
// settlement on behalf of others keeps its current-account rows and its entry.
TEST_P(GrabacionCompra, TheDeletionAndItsGates) {
    // An accounting document, so that the voucher's entry is posted.
    asientostest::cargarModelos(*admin);
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
        "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_CUENTAFISICA) VALUES (1, 'FACVE', 'H', 5, "
        "'ACREEDORES_POR_COMPRAS', 0, '00001000010000100000000000000000000'), (1, 'FACVE', 'D', 6, "
        "'COMPRAS', 0, NULL)");
    s().GLO_DocContable = "FACVE";
    ASSERT_TRUE(grabar());
    ASSERT_EQ(filas("IECTASCTES"), 1);
    f().LOC_Modo = "B";
    s().GLO_Modo = "B";
    host_.expectMessage("No se puede encontrar el comprobante en IETComprobTCodigo: CA-FC",
                        ui::MsgResult::OK);
    f().SCMDGrabar_Click();
    EXPECT_EQ(filas("FACTURACOMPRACABEZA"), 1);
    for (const bool liquidacion : {true, false}) {
        SCOPED_TRACE(liquidacion);
        limpiar();
        // A branch's first entry, number 1.
        admin->execute("DELETE FROM IECTBASIENTODET");
        admin->execute("DELETE FROM IECTBASIENTO");
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 0 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
        f().LOC_Modo = "A";
        f().FSPRFacturaAplicacion.setText(1, AplColIdentificacion, "0");
        ASSERT_TRUE(grabar());
        // As the stored voucher shows its application row: with the identification it was given.
        f().FSPRFacturaAplicacion.setText(
            1, AplColIdentificacion,
            admin->scalar("SELECT MAX(ARF_IDENTIFICACION) FROM APLIFACVTAREMITO").toText());
        ASSERT_EQ(f().LOC_NumeroAsiento, 1);
        ASSERT_GT(filas("FACTURACOMPRARENGLON"), 0);
        f().LOC_Modo = "B";
        f().FacturaLiquidacionCtaOrden = liquidacion;
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
        EXPECT_TRUE(documents::GrabarEnTransaccion(s(), [&] { return f().GrabarBajaComprobante(); }));
        EXPECT_EQ(filas("FACTURACOMPRACABEZA"), 0);
        EXPECT_EQ(filas("FACTURACOMPRARENGLON"), 0);
        EXPECT_EQ(filas("APLIFACVTAREMITO"), 0);
        EXPECT_EQ(filas("IECTASCTES"), liquidacion ? 1 : 0);
        const db::Value baja =
            admin->scalar("SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = " +
                          std::to_string(f().LOC_NumeroAsiento));
        EXPECT_EQ(baja.isNull() ? "" : baja.toDate().dateOnly().ddmmyyyy(),
                  liquidacion ? "01/01/1900" : "20/03/2024");
    }
}

// A voucher of order lines dated before the application rows came in adds its quantity to the order
// line's invoiced counter, and its deletion takes it off again. An application row it completes takes
// the voucher's line in the part the linked document leaves open: beside a remittance ("RG") the
// invoice part, beside a barter note ("NK", which holds the invoice part) the remito part; the deletion
// empties that part only, the linked document's part stays. A row that is gone refuses the save.
TEST_P(GrabacionCompra, TheOrderLinesCountersAndApplicationRows) {
    prueba::fila(*admin, "PEDIDOSRENGLON",
                 {{"RPE_TIPOCOMPROBANTE", Value("PE")},
                  {"RPE_CODIGOCOMPROBANTE", Value("NP")},
                  {"RPE_LETRACOMPROBANTE", Value("X")},
                  {"RPE_SUCURSALCOMPROBANTE", Value(i16(1))},
                  {"RPE_NUMEROCOMPROBANTE", Value(9)},
                  {"RPE_RENGLON", Value(i16(1))},
                  {"RPE_CODIGOUENCTA", Value(i16(1))},
                  {"RPE_CODIGOMAE", Value(100)},
                  {"RPE_FECHA", Value(db::DateTime::date(2024, 2, 1))}});
    const auto facturado = [&] {
        return admin->scalar("SELECT COALESCE(RPE_CANTIDADFACTURADA, 0) FROM PEDIDOSRENGLON").toDoubleOr(-1);
    };
    // Application row 7 of the order line with the linked document in part `parte`.
    const auto aplicacion = [&](const std::string& parte, const char* tipo, const char* codigo) {
        prueba::fila(*admin, "APLIFACVTAREMITO",
                     {{"ARF_IDENTIFICACION", Value(7)},
                      {"TRA_IDENTIFICACION", Value(7)},
                      {"ARF_CODIGOUEN", Value(i16(1))},
                      {"ARF_CODIGOMAE", Value(100)},
                      {"ARF_PEDIDOTIPO", Value("PE")},
                      {"ARF_PEDIDOCODIGO", Value("NP")},
                      {"ARF_PEDIDOLETRA", Value("X")},
                      {"ARF_PEDIDOSUCURSAL", Value(1)},
                      {"ARF_PEDIDONUMERO", Value(9)},
                      {"ARF_PEDIDORENGLON", Value(1)},
                      {parte + "TIPO", Value(tipo)},
                      {parte + "CODIGO", Value(codigo)},
                      {parte + "LETRA", Value("R")},
                      {parte + "SUCURSAL", Value(1)},
                      {parte + "NUMERO", Value(55)},
                      {parte + "RENGLON", Value(1)},
                      {parte + "CANTIDAD", Value(10.0)},
                      {"ARF_RUBRO", Value("01")},
                      {"ARF_ARTICULO", Value(15)}});
    };
    const auto columna = [&](const std::string& c) {
        const Value v = admin->scalar("SELECT " + c + " FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = 7");
        return v.isNull() ? std::string("null") : os::Trim(v.toText());
    };
    struct Caso {
        const char* nombre;
        const char* vinculado;  // the linked document's type as the application grid shows it
        std::string parteVinculada, parteComprobante;
        const char* codigo;
    };
    for (const Caso& c : {Caso{"remito", "RG", "ARF_REMITO", "ARF_FACTURA", "RM"},
                          Caso{"nota de canje", "NK", "ARF_FACTURA", "ARF_REMITO", "NK"}}) {
        SCOPED_TRACE(c.nombre);
        limpiar();
        aplicacion(c.parteVinculada, c.vinculado, c.codigo);
        vouchers::purchase_invoicing::FacturaCompraAGrabar r = f().ArmarFacturaCompraAGrabar();
        ASSERT_EQ(r.renglones.size(), 1u);
        ASSERT_EQ(r.aplicaciones.size(), 1u);
        r.renglones[0].renglon.fechaImplementacion = "01/01/2025";
        r.aplicaciones[0].identificacion = 7;
        r.aplicaciones[0].fila.VinculadoTipo = c.vinculado;
        vouchers::purchase_invoicing::NumerosFacturaCompra n;
        ASSERT_TRUE(vouchers::purchase_invoicing::GrabarFacturaCompra(s(), r, n));
        EXPECT_EQ(facturado(), 10);
        EXPECT_EQ(filas("APLIFACVTAREMITO"), 1);
        EXPECT_EQ(columna(c.parteComprobante + "CODIGO"), "FC");
        EXPECT_EQ(columna(c.parteComprobante + "NUMERO"), "77");
        EXPECT_EQ(columna(c.parteComprobante + "RENGLON"), "1");
        EXPECT_EQ(columna(c.parteVinculada + "CODIGO"), c.codigo);
        EXPECT_EQ(columna("ARF_NKCODIGO"), "null");

        r.modo = "B";
        r.asientoSucursal = n.asientoSucursal;
        r.asientoNumero = n.asientoNumero;
        ASSERT_TRUE(vouchers::purchase_invoicing::GrabarFacturaCompra(s(), r, n));
        EXPECT_EQ(facturado(), 0);
        EXPECT_EQ(filas("FACTURACOMPRACABEZA"), 0);
        EXPECT_EQ(columna(c.parteComprobante + "CODIGO"), "null");
        EXPECT_EQ(columna(c.parteVinculada + "CODIGO"), c.codigo);
    }

    // A deletion whose application row is gone meanwhile stops with the writer's box and keeps the
    // voucher.
    {
        limpiar();
        vouchers::purchase_invoicing::FacturaCompraAGrabar r = f().ArmarFacturaCompraAGrabar();
        vouchers::purchase_invoicing::NumerosFacturaCompra n;
        ASSERT_TRUE(vouchers::purchase_invoicing::GrabarFacturaCompra(s(), r, n));
        r.aplicaciones[0].identificacion =
            admin->scalar("SELECT MAX(ARF_IDENTIFICACION) FROM APLIFACVTAREMITO").toInt32Or(0);
        admin->execute("DELETE FROM APLIFACVTAREMITO");
        r.modo = "B";
        host_.expectMessage(std::string(kGrabar) + "{?=CALL Baja_APLIFACVTAREMITO", ui::MsgResult::OK);
        EXPECT_FALSE(vouchers::purchase_invoicing::GrabarFacturaCompra(s(), r, n));
        EXPECT_EQ(filas("FACTURACOMPRACABEZA"), 1);
        EXPECT_EQ(filas("IECTASCTES"), 1);
    }

    limpiar();
    admin->execute("DELETE FROM AUDITORIA");
    vouchers::purchase_invoicing::FacturaCompraAGrabar r = f().ArmarFacturaCompraAGrabar();
    r.aplicaciones[0].identificacion = 99;
    host_.expectMessage(std::string(kGrabar) + "{?=CALL MODI_APLICFACVTAREMITO", ui::MsgResult::OK);
    vouchers::purchase_invoicing::NumerosFacturaCompra n;
    EXPECT_FALSE(vouchers::purchase_invoicing::GrabarFacturaCompra(s(), r, n));
    EXPECT_EQ(filas("FACTURACOMPRACABEZA") + filas("FACTURACOMPRARENGLON") + filas("IECTASCTES") +
                  filas("AUDITORIA"),
              0);
}

// The journal entry of the voucher: the internal taxes typed on the voucher reach the line's
// "IMPUESTOS_INTERNOS" line after the spread (the line had less); a branch that posts in dollars keeps
// the lines in the voucher's currency as the line builder gave them, at the voucher's rate.
TEST_P(GrabacionCompra, TheJournalEntryAfterTheSpreadInItsCurrency) {
    asientostest::cargarModelos(*admin);
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
        "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_CUENTAFISICA) VALUES (1, 'FACVE', 'H', 5, "
        "'ACREEDORES_POR_COMPRAS', 0, '00001000010000100000000000000000000'), (1, 'FACVE', 'D', 6, "
        "'COMPRAS', 0, NULL), (1, 'FACVE', 'D', 7, 'IMPUESTOS_INTERNOS', 0, "
        "'00001000010000100000000000000000000')");
    s().GLO_DocContable = "FACVE";
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_MONEDAPESOS = 1, PAR_GEN_MONEDADOLARES = 2");
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    for (const bool dolares : {false, true}) {
        SCOPED_TRACE(dolares);
        limpiar();
        admin->execute("DELETE FROM IECTBASIENTODET");
        admin->execute("DELETE FROM IECTBASIENTO");
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        if (dolares) prueba::opcion(*admin, 1, 140, "2");
        f().FPDSCotizacionDolar.setText(dolares ? "1.25" : "1");
        f().FPDSImpuestosInternos.setText("50");
        cuotas("1260");
        documents::MFRMNovedadesVencimientos& e = documents::EditorVencimientos(s());
        e.FSPRVencimientos.setText(1, e.ColImporteMoneda, dolares ? "1008" : "1260");
        vouchers::purchase_invoicing::FacturaCompraAGrabar r = f().ArmarFacturaCompraAGrabar();
        ASSERT_EQ(r.renglones.size(), 1u);
        r.renglones[0].asiento.ImpuestoInterno = 40;
        r.moneda = r.asiento.Moneda = dolares ? 2 : 1;
        vouchers::purchase_invoicing::NumerosFacturaCompra n;
        ASSERT_TRUE(vouchers::purchase_invoicing::GrabarFacturaCompra(s(), r, n));
        for (const auto& [clave, total, enMoneda] :
             {std::tuple{"IMPUESTOS_INTERNOS", 50.0, dolares ? 40.0 : 50.0},
              {"ACREEDORES_POR_COMPRAS", 1260.0, dolares ? 1008.0 : 1260.0}}) {
            SCOPED_TRACE(clave);
            db::RecordSet d = admin->query("SELECT * FROM IECTBASIENTODET WHERE ASD_CLAVELOGICAMODELO = ?",
                                           {Value(std::string(clave))});
            ASSERT_FALSE(d.eof());
            EXPECT_EQ(d["ASD_TOTAL"].toDoubleOr(0), total);
            EXPECT_EQ(d["ASD_CODIGOMONEDA"].toInt32Or(0), dolares ? 2 : 1);
            EXPECT_EQ(d["ASD_TOTALMONEDA"].toDoubleOr(0), enMoneda);
            EXPECT_EQ(d["ASD_CAMBIOMONEDA"].toDoubleOr(0), dolares ? 1.25 : 1);
            d.moveNext();
            EXPECT_TRUE(d.eof());
        }
    }
}

// The sales book's gross-income perception: its tax item's base and its register row's take the
// internal taxes in when the company says so (EMP_PIBRIMPINT 1), not when the company leaves it empty.
TEST_P(GrabacionCompra, TheGrossIncomeBaseWithTheInternalTaxes) {
    s().GLO_SubdiarioIva = "V";
    for (const auto& [incluye, base] : {std::pair{Value(1), 1050.0}, {Value(), 1000.0}}) {
        SCOPED_TRACE(incluye.isNull() ? "vacio" : "1");
        limpiar();
        admin->execute("DELETE FROM IEEMPRESA");
        admin->execute("INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_PIBRIMPINT) VALUES ('Acopios', ?)", {incluye});
        s().GLO_EmpresaIE = admin->query("SELECT * FROM IEEMPRESA");
        f().FPDSImpuestosInternos.setText("50");
        f().FPDSPercIIBB.setText("20");
        ASSERT_TRUE(grabar());
        EXPECT_EQ(admin
                      ->scalar("SELECT DIM_BASEIMPONIBLE FROM IECTASCTESIM WHERE DIM_CODCOMCONIMPOSITIV = "
                               "'B3895'")
                      .toDoubleOr(0),
                  base);
        EXPECT_EQ(admin
                      ->scalar("SELECT PRR_BASERETENCION FROM IETIPOSENTRETEN WHERE PRR_CODCOMRETENCION = "
                               "'D3895'")
                      .toDoubleOr(0),
                  base);
    }
}

// "&Grabar" as the user presses it: a save that fails keeps the form shown with what was typed (number,
// entry and the button usable) and leaves nothing; pressed again it saves, hides and answers True.
TEST_P(GrabacionCompra, AFailedSaveKeepsTheFormAsTyped) {
    documents::EditorVencimientos(s()).FPDSCotizacionDolar.setText("1");
    documents::EditorVencimientos(s()).FPDSImporteAcumulado.setText("1210");
    f().show();
    {
        prueba::CatalogoConFalla catalogo("ALTA_FACTURACOMPRARENGLON", 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        host_.expectMessage(std::string(kGrabar) + "{?=CALL ALTA_FACTURACOMPRARENGLON", ui::MsgResult::OK);
        f().SCMDGrabar_Click();
        s().Catalogo = propio;
    }
    EXPECT_TRUE(f().isVisible());
    EXPECT_TRUE(f().SCMDGrabar.enabled());
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(f().FPLINumeroComprobante.text(), "77");
    EXPECT_EQ(f().LOC_NumeroAsiento, 0);
    EXPECT_EQ(filas("FACTURACOMPRACABEZA") + filas("FACTURACOMPRARENGLON") + filas("IECTASCTES"), 0);
    f().SCMDGrabar_Click();
    EXPECT_FALSE(f().isVisible());
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(filas("FACTURACOMPRACABEZA"), 1);
    EXPECT_EQ(filas("IECTASCTES"), 1);
}

}  // namespace
