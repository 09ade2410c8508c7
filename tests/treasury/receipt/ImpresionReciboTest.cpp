// Printing a receipt: the listing copy written from what the form shows (the header, the lines of
// each grid, the advance), in one transaction that a failure rolls back whole and that two stations
// printing one receipt take in turn; the print options, the report's template and its PDF. On both
// engines.
#include "documents/ServicioEmailCuenta.h"
#include "platform/print/CairoOutput.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "reports/Reportes.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Scratch.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/receipt/Recibos.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/ListadoCaratula.h"

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace recibostest;
using tesoreriatest::pesos;
namespace fs = std::filesystem;
namespace tab = treasury::receipt::solapa;

class ImpresionRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        impresora_ = std::make_unique<tesoreriatest::ImpresoraNumerada>(s(), "recibo-impresion");
        tmp_ = impresora_->carpeta;
    }
    // The receipt 1-10 in view mode, with the report output of the test.
    void ver(const std::function<void(IEMFRMRecibos&)>& usuario) {
        abrir(4, [&](IEMFRMRecibos& f) {
            f.Reportes = &impresora_->reportes;
            f.NumeroCaratula = f.GL_Cla_CAR_CARATULA;  // as Imprimir sets it
            usuario(f);
            f.clickControl(f.ScmdSalir);
        });
    }
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    db::RecordSet cabecera() {
        return admin->query("SELECT * FROM LST_CARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 10");
    }
    db::RecordSet lineas() {
        return admin->query("SELECT * FROM LST_CARATULASIMPDET ORDER BY IMD_GRUPOLINEA");
    }
    db::RecordSet valores() { return admin->query("SELECT * FROM LST_CARATULASVAL ORDER BY VAL_NROLINEA"); }
    int filasCopia() { return tesoreriatest::FilasCopia(*admin); }
    std::vector<fs::path> impresos() const { return impresora_->impresos(); }
    static std::string texto(const db::Value& v) { return tesoreriatest::TextoCopia(v); }
    static db::Currency monto(const db::Value& v) { return tesoreriatest::MontoCopia(v); }
    // A cell row of a grid from column 1 (an empty text leaves the cell as it is).
    static void fila(ui::Grid& g, int r, const std::vector<std::pair<int, std::string>>& celdas) {
        tesoreriatest::FilaGrilla(g, r, celdas);
    }

    fs::path tmp_;
    std::unique_ptr<tesoreriatest::ImpresoraNumerada> impresora_;
};

// The header, as one table: the title and account columns by the receipt's kind, the totals in the
// receipt's currency, the imputation mode, the postal code without a row, an empty VAT combo and
// empty observations.
TEST_P(ImpresionRecibo, TheHeaderRowFollowsTheReceiptsKindCurrencyAndLines) {
    struct Caso {
        const char* nombre;
        long cobranza;
        const char* moneda;
        const char* cambio;
        int lineas;
        bool antiguedad;
        const char *uen, *codigo, *entidad, *codigoCtaCte, *titulo, *enMoneda, *imputacion;
    } casos[] = {
        {"concept", 3, "1", "1", 0, false, "0", "0", "<null>", "0", "RECIBO A CONCEPTO Alquileres", "100",
         "1"},
        {"foreign", 1, "2", "2", 0, false, "1", "7", "000010000000007", "1", "RECIBO A CUENTAS", "50", "1"},
        {"one line", 1, "1", "1", 1, false, "1", "7", "000010000000007", "1", "RECIBO A CUENTAS", "100", "2"},
        {"by age", 2, "1", "1", 0, true, "1", "7", "000010000000007", "1", "RECIBO A CUENTAS", "100", "3"},
        {"sundry", 4, "1", "1", 0, false, "0", "0", "<null>", "0", "RECIBO A VARIOS", "100", "1"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ver([&](IEMFRMRecibos& f) {
            elegir(f.McboCobranzaa, k.cobranza);
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("7");
            f.FtxtNombreConcepto.setText("  Alquileres ");
            f.FintMoneda.setValue(k.moneda);
            f.FdblCambio.setValue(k.cambio);
            f.FdblValoresTotal.setValue("100.00");
            f.SsprCtaCte.setMaxRows(k.lineas);
            if (k.lineas) fila(f.SsprCtaCte, 1, {{5, "FC"}, {25, "100"}});
            f.Schkimpantiguedad.setValue(k.antiguedad);
            f.McboIva.setListIndex(-1);
            f.ObservacionesRecibo.clear();
            f.EscribirListado();
        });
        db::RecordSet c = cabecera();
        ASSERT_FALSE(c.eof());
        EXPECT_EQ(texto(c["CAR_UENCUENTA"]), k.uen);
        EXPECT_EQ(texto(c["CAR_CODIGOCUENTA"]), k.codigo);
        EXPECT_EQ(texto(c["CAR_CODIGOENTIDAD"]), k.entidad);
        EXPECT_EQ(texto(c["CAR_CODIGOCTACTE"]), k.codigoCtaCte);
        EXPECT_EQ(texto(c["CAR_TITULO"]), k.titulo);
        EXPECT_EQ(monto(c["CAR_TOTALMONEDA"]), *db::Currency::parse(k.enMoneda));
        EXPECT_EQ(monto(c["CAR_NETOMONEDA"]), *db::Currency::parse(k.enMoneda));
        EXPECT_EQ(monto(c["CAR_TOTALLOCAL"]), db::Currency::parse("100"));
        EXPECT_EQ(texto(c["CAR_IMPUTCTACTE"]), k.imputacion);
        EXPECT_EQ(texto(c["CAR_CODIGOPOSTAL"]), "0");
        EXPECT_EQ(texto(c["CAR_PROVINCIA"]), "0");
        EXPECT_EQ(texto(c["CAR_CONDICIONIVA"]), "");
        EXPECT_EQ(texto(c["CAR_DETALLE"]), "<null>");
        EXPECT_EQ(texto(c["CAR_FECHABAJA"]), "01/01/1900");
    }
    EXPECT_TRUE(host().messages().empty());
}

// The current-account lines and the advance: the movement's key and reference, a rate that is no
// number divides by 1, a blank row in the middle is copied and a blank last row is not; the advance
// after the lines, or by age after what the lines net.
TEST_P(ImpresionRecibo, TheCurrentAccountLinesAndTheAdvance) {
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('FC', 'A1', 'Factura "
        "A')");
    ver([&](IEMFRMRecibos& f) {
        elegir(f.McboCobranzaa, 1);
        ui::Grid& g = f.SsprCtaCte;
        g.setMaxRows(4);
        fila(g, 1,
             {{1, "1"},
              {2, "1"},
              {3, "7"},
              {4, "4"},
              {5, "FC"},
              {6, "A1"},
              {7, "A"},
              {8, "3"},
              {9, "1234"},
              {13, "05032021"},
              {17, "D"},
              {18, "1"},
              {23, "x"},
              {25, "100"}});
        fila(g, 3, {{5, "FC"}, {6, "A1"}, {17, "H"}, {23, "2"}, {25, "30"}});
        f.FdblPagoAnticipado.setValue("1000");
        f.EscribirListado();
        db::RecordSet l = lineas();
        std::vector<std::string> grupos;
        for (; !l.eof(); l.moveNext()) grupos.push_back(texto(l["IMD_GRUPOLINEA"]));
        EXPECT_EQ(grupos, (std::vector<std::string>{"1", "2", "3", "4"}));
        l.moveFirst();
        EXPECT_EQ(texto(l["IMD_CLAVEMOVIMIENTO"]), "A000030000001234");
        EXPECT_EQ(texto(l["IMD_REFERENCIA"]), "FC-A1-A-3-1234-05/03/2021");
        EXPECT_EQ(texto(l["IMD_CODIGOENTIDAD"]), "000010000000007");
        EXPECT_EQ(texto(l["IMD_DENOMINACION"]), "Factura A");
        EXPECT_EQ(monto(l["IMD_BRUTOMONEDA"]), db::Currency::parse("100"));
        EXPECT_EQ(monto(l["IMD_NETOMONEDA"]), db::Currency::parse("100"));
        EXPECT_EQ(texto(l["IMD_SECCION"]), "1");
        l.moveNext();
        EXPECT_EQ(texto(l["IMD_CODIGOENTIDAD"]), "000000000000000");  // the blank middle row
        l.moveNext();
        EXPECT_EQ(monto(l["IMD_NETOMONEDA"]), db::Currency::parse("15"));
        l.moveNext();
        EXPECT_EQ(texto(l["IMD_DENOMINACION"]), "PAGO ANTICIPADO GENERADO");
        EXPECT_EQ(monto(l["IMD_NETOLOCAL"]), db::Currency::parse("1000"));
        // No advance: no line.
        f.FdblPagoAnticipado.setValue("0");
        f.EscribirListado();
        EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET"), 3);
    });
}

// The advance by age as the copy's writer computes it, apart from the grid's own lines.
TEST_P(ImpresionRecibo, AnAdvanceByAgeIsWhatTheLinesLeave) {
    struct Caso {
        const char* debe;
        const char* haber;
        int lineas;  // advance lines
        const char* monto;
    } casos[] = {{"300", "100", 1, "800"}, {"1200", "0", 0, ""}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.debe);
        ver([&](IEMFRMRecibos& f) {
            elegir(f.McboCobranzaa, 1);
            f.FdblPagoAnticipado.setValue("1000");
            f.Schkimpantiguedad.setValue(true);
            f.SsprCtaCte.setMaxRows(2);
            fila(f.SsprCtaCte, 1, {{17, "D"}, {25, k.debe}});
            fila(f.SsprCtaCte, 2, {{17, "H"}, {25, k.haber}});
            treasury::ReescribirLstCaratula(s(), 1, 10, [&] { f.ImprimirActCtasCtes(); });
        });
        db::RecordSet l = lineas();
        int n = 0;
        for (; !l.eof(); l.moveNext(), ++n) {
            EXPECT_EQ(texto(l["IMD_GRUPOLINEA"]), "1");
            EXPECT_EQ(monto(l["IMD_NETOLOCAL"]), db::Currency::parse(k.monto));
        }
        EXPECT_EQ(n, k.lineas);
    }
}

// The D/C, withholding and value lines, as one table of what each row gives.
TEST_P(ImpresionRecibo, TheDebitCreditWithholdingAndValueLines) {
    admin->execute(
        "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) VALUES "
        "(1, 1, 25, 'Fletes cobrados')");
    ver([&](IEMFRMRecibos& f) {
        fila(f.SsprDCCtaCte, 1, {{1, "12"}, {2, "0145"}, {6, "NDINT"}, {15, "H"}, {16, "10"}});
        fila(f.SsprDCCtaCte, 2, {{1, "13"}, {6, "NDINT"}, {16, "5"}});
        fila(f.SsprDCContabilidad, 1, {{1, "0125"}, {17, "X"}, {18, "2"}, {19, "7"}, {20, "0"}, {21, "70"}});
        fila(f.SsprRetenciones, 1,
             {{2, "RB"}, {3, "B4396"}, {4, "1 - IIBB"}, {6, "100"}, {12, "1000"}, {13, "0"}});
        fila(f.SsprRetenciones, 2,
             {{2, "RJ"},
              {3, "G2784"},
              {4, "78 - Ganancias (TP:3.00)"},
              {5, "1000"},
              {6, "30"},
              {12, "1000"},
              {13, "30"}});
        fila(f.SsprRetenciones, 3,
             {{2, "RH"}, {3, "I18"}, {4, "5 - IVA (TP:0.00)"}, {6, "12"}, {12, "400"}, {13, "12"}});
        fila(f.SsprValores, 1, {{1, "1"}, {4, "Efectivo"}, {10, "19000101"}, {25, "100"}});
        fila(f.SsprValores, 2, {{1, "2"}, {6, "7"}, {10, "20241128"}, {14, "3"}, {25, "50"}});
        f.EscribirListado();
    });
    struct Linea {
        int grupo;
        const char *clave, *afectacion, *moneda, *cambio, *tipoDrr, *denominacion;
    } esperadas[] = {
        {100001, "C", "H", "1", "1", "<null>", "<null>"},
        {100002, "C", "<null>", "1", "1", "<null>", "<null>"},
        {200001, "000010000000025", "H", "2", "1", "<null>", "1.25"},
        {400002, "78 - Ganancias (TP:3.00)", "H", "1", "1", "P", "78 - Ganancias (TP:3.00)"},
        {400003, "5 - IVA (TP:0.00)", "H", "1", "1", "R", "5 - IVA (TP:0.00)"},
    };
    db::RecordSet l = lineas();
    for (const Linea& e : esperadas) {
        SCOPED_TRACE(e.grupo);
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(l["IMD_GRUPOLINEA"].toInt32(), e.grupo);
        const std::string clave = texto(l["IMD_CLAVEMOVIMIENTO"]);
        EXPECT_EQ(e.grupo < 200000 ? clave.substr(0, 1) : clave, e.clave);
        EXPECT_EQ(texto(l["IMD_AFECTACION"]), e.afectacion);
        EXPECT_EQ(texto(l["IMD_MONEDA"]), e.moneda);
        EXPECT_EQ(monto(l["IMD_CAMBIO"]), *db::Currency::parse(e.cambio));
        EXPECT_EQ(texto(l["IMD_TIPODRR"]), e.tipoDrr);
        if (e.grupo > 200000) {
            EXPECT_EQ(texto(l["IMD_DENOMINACION"]), e.denominacion);
        }
        l.moveNext();
    }
    EXPECT_TRUE(l.eof());
    db::RecordSet dc = admin->query("SELECT * FROM LST_CARATULASIMPDET WHERE IMD_GRUPOLINEA = 100001");
    EXPECT_EQ(texto(dc["IMD_CLAVEMOVIMIENTO"]), "C000010000000012");
    EXPECT_EQ(texto(dc["IMD_CODIGOENTIDAD"]), "000010000000045");
    db::RecordSet ct = admin->query("SELECT * FROM LST_CARATULASIMPDET WHERE IMD_GRUPOLINEA = 200001");
    EXPECT_EQ(monto(ct["IMD_NETOMONEDA"]), db::Currency::parse("7"));
    EXPECT_EQ(monto(ct["IMD_NETOLOCAL"]), db::Currency::parse("70"));
    EXPECT_EQ(texto(ct["IMD_REFERENCIA"]), "Fletes cobrados");
    db::RecordSet v = valores();
    ASSERT_FALSE(v.eof());
    EXPECT_EQ(texto(v["VAL_FECHAEMISION"]), "");
    EXPECT_EQ(texto(v["VAL_ESTADODOC"]), "0");
    EXPECT_EQ(texto(v["VAL_DENOMINACION"]), "Efectivo");
    v.moveNext();
    EXPECT_EQ(texto(v["VAL_FECHAEMISION"]), "28/11/2024");
    EXPECT_EQ(texto(v["VAL_ESTADODOC"]), "3");
    EXPECT_EQ(monto(v["VAL_TOTAL"]), db::Currency::parse("50"));
    EXPECT_TRUE(host().messages().empty());
}

// The numbers of a copy's line as the columns keep them: an amount at a foreign rate with its four
// decimals, the whole amounts, the empty amounts and numbers as 0, the fixed numbers of the line;
// and a value's number and total.
TEST_P(ImpresionRecibo, TheCopysNumbersAreStoredAsTheirTextsWouldBe) {
    ver([&](IEMFRMRecibos& f) {
        elegir(f.McboCobranzaa, 1);
        fila(f.SsprCtaCte, 1,
             {{1, "1"},
              {2, "1"},
              {3, "7"},
              {4, "4"},
              {5, "FC"},
              {6, "A1"},
              {7, "A"},
              {8, "3"},
              {9, "12"},
              {13, "05032021"},
              {17, "D"},
              {18, "2"},
              {20, "250.5"},
              {23, "3"},
              {24, "751.5"},
              {25, "100"}});
        fila(f.SsprValores, 1, {{1, "2"}, {5, "88"}, {10, "20241128"}, {25, "50"}});
        f.EscribirListado();
    });
    const struct {
        const char *columna, *texto;
    } linea[] = {{"IMD_SUCURSAL", "1"},
                 {"IMD_NROIMPUTACION", "1"},
                 {"IMD_GRUPOLINEA", "1"},
                 {"IMD_TIPOENTIDAD", "1"},
                 {"IMD_CODIGOCTACTE", "4"},
                 {"IMD_MONEDA", "2"},
                 {"IMD_AUXILIAR", "0"},
                 {"IMD_CAMBIO", "3"},
                 {"IMD_DEUDAMONEDA", "250.5"},
                 {"IMD_DEUDALOCAL", "751.5"},
                 {"IMD_BRUTOMONEDA", "33.3333"},
                 {"IMD_BRUTOLOCAL", "100"},
                 {"IMD_NETOMONEDA", "33.3333"},
                 {"IMD_NETOLOCAL", "100"},
                 {"IMD_PORCDRR", "0"},
                 {"IMD_CONCEPTORETEN", "0"},
                 {"IMD_MONTODRR", "0"},
                 {"IMD_SECCION", "1"},
                 {"IMD_FECHAMOVIMIENTO", "05/03/2021"},
                 {"IMD_REFERENCIA", "FC-A1-A-3-12-05/03/2021"},
                 // The keys, built in one text from the row's numbers.
                 {"IMD_CODIGOENTIDAD", "000010000000007"},
                 {"IMD_CLAVEMOVIMIENTO", "A000030000000012"},
                 {"IMD_DIVISMOVIMIENTO", "0"}};
    db::RecordSet l = lineas();
    ASSERT_FALSE(l.eof());
    for (const auto& c : linea) EXPECT_EQ(texto(l[c.columna]), c.texto) << c.columna;
    db::RecordSet v = valores();
    ASSERT_FALSE(v.eof());
    EXPECT_EQ(texto(v["VAL_NUMERODOC"]), "88");
    for (const char* numero : {"VAL_NROLINEA", "VAL_VALORINGEGR"}) EXPECT_EQ(texto(v[numero]), "1") << numero;
    EXPECT_EQ(texto(v["VAL_CLASEVALOR"]), "2");
    EXPECT_EQ(texto(v["VAL_ESTADODOC"]), "0");
    EXPECT_EQ(monto(v["VAL_TOTAL"]), db::Currency::parse("50"));
    EXPECT_TRUE(host().messages().empty());
}

// Each current-account line of the copy: its voucher's name (rows naming the code of the row before
// and rows naming another), its date as the grid shows it, and its reference with the point of sale
// and the number as whole numbers (leading zeros dropped, a sign kept, 0 for none) and the voucher's
// own reference after them unless it starts with the voucher's type.
TEST_P(ImpresionRecibo, EachCurrentAccountLineNamesItsOwnVoucherDateAndReference) {
    struct Fila {
        const char *tipo, *codigo, *letra, *puntoVenta, *numero, *fecha, *suya;
        const char *denominacion, *fechaCopia, *referencia;
    } filas[] = {
        {"FC", "FA", "A", "0004", "12", "05032021", "", "Factura A", "05/03/2021", "FC-FA-A-4-12-05/03/2021"},
        {"FC", "FA", "B", "4", "-5", "29022024", "FC-9", "Factura A", "29/02/2024",
         "FC-FA-B-4--5-29/02/2024"},
        {"NC", "FA", "C", "x", "007", "31122023", "OC 12", "Nota de credito", "31/12/2023",
         "NC-FA-C-0-7-31/12/2023-OC 12"},
        {"FC", "FA", "", "", "", "010120", "", "Factura A", "010120", "FC-FA--0-0-010120"},
    };
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('FC', 'FA', "
        "'Factura A'), ('NC', 'FA', 'Nota de credito')");
    ver([&](IEMFRMRecibos& f) {
        int r = 0;
        for (const Fila& e : filas)
            fila(f.SsprCtaCte, ++r,
                 {{5, e.tipo},
                  {6, e.codigo},
                  {7, e.letra},
                  {8, e.puntoVenta},
                  {9, e.numero},
                  {13, e.fecha},
                  {14, e.suya},
                  {25, "10"}});
        f.EscribirListado();
    });
    db::RecordSet l = lineas();
    for (const Fila& e : filas) {
        SCOPED_TRACE(e.referencia);
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(texto(l["IMD_DENOMINACION"]), e.denominacion);
        EXPECT_EQ(texto(l["IMD_FECHAMOVIMIENTO"]), e.fechaCopia);
        EXPECT_EQ(texto(l["IMD_REFERENCIA"]), e.referencia);
        l.moveNext();
    }
    EXPECT_TRUE(l.eof());
    EXPECT_TRUE(host().messages().empty());
}

// A line whose ledger concept has no name ends its writer: the writer's box and the button's, nothing
// printed, the copy as it was before, and the controls enabled again. A failed insert likewise.
TEST_P(ImpresionRecibo, AWriterFailureLeavesThePreviousCopyWholeAndPrintsNothing) {
    linea(1, {{"IMD_TIPOCONCTACTE", "FC"}, {"IMD_NETOLOCAL", pesos("100")}});
    linea(2, {{"IMD_TIPOCONCTACTE", "FC"}, {"IMD_NETOLOCAL", pesos("50")}});
    ver([&](IEMFRMRecibos& f) {
        elegir(f.McboImprime, 1);
        f.clickControl(f.ScmdListar);
        const int antes = filasCopia();
        ASSERT_EQ(antes, 3);
        fila(f.SsprDCContabilidad, 1, {{1, "0199"}, {21, "5"}});
        host().expectMessage("SsprDCContabilidad_ImprimirDetalle_Numero:", ui::MsgResult::OK,
                             "Mensaje de Error");
        host().expectMessage("Numero:", ui::MsgResult::OK, "Mensaje de Error");
        elegir(f.McboImprime, 4);
        f.clickControl(f.ScmdListar);
        EXPECT_EQ(filasCopia(), antes);
        EXPECT_TRUE(impresos().empty());
        for (const ui::Control* c :
             {static_cast<const ui::Control*>(&f.SfrmFondo), static_cast<const ui::Control*>(&f.ScmdListar),
              static_cast<const ui::Control*>(&f.ScmdSalir)})
            EXPECT_TRUE(c->enabled()) << c->name();
        // An insert the database refuses.
        f.SsprDCContabilidad.setMaxRows(1);
        for (int c = 1; c <= f.SsprDCContabilidad.maxCols(); ++c) f.SsprDCContabilidad.setValue(1, c, "");
        prueba::CatalogoConFalla falla("Alta_Lst_DetCaratulas", 7);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = falla.get();
        host().expectMessage("SsprCtaCte_ImprimirDetalle_Numero: 7", ui::MsgResult::OK, "Mensaje de Error");
        host().expectMessage("Numero: 7", ui::MsgResult::OK, "Mensaje de Error");
        f.clickControl(f.ScmdListar);
        s().Catalogo = propio;
        EXPECT_EQ(filasCopia(), antes);
        EXPECT_TRUE(impresos().empty());
        EXPECT_TRUE(f.ScmdListar.enabled());
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// The print options: none chosen prints nothing, 2 two jobs of one copy and the certificate, 3 one and
// the certificate, 7 a preview, 6 only the certificate, 8 the PDFs, 9 the mail, nothing on paper; the copy is
// the same each time; the PDF shows the receipt.
TEST_P(ImpresionRecibo, ThePrintOptionsAndTheReceiptsPdf) {
    linea(1, {{"IMD_TIPOCONCTACTE", "FC"},
              {"IMD_CONCEPTOCTACTE", "FAC"},
              {"IMD_AFECTACION", "D"},
              {"IMD_BRUTOLOCAL", pesos("1500")},
              {"IMD_CLAVEMOVIMIENTO", "A000030000001234"}});
    admin->execute(
        "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
        "VAL_CLASEVALOR, "
        "VAL_TOTAL) VALUES (1, 10, 1, 1, 1, 1500)");
    admin->execute("INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION) VALUES (1, 'Efectivo')");
    // One certificate to print, a mail folder, and a mail service that counts the mails.
    admin->execute("INSERT INTO IETIPOSENTRETEN (PRR_SUCURSAL, PRR_IDCERTIFICADO) VALUES (1, 77)");
    const fs::path mails = tmp_ / "raiz" / "Exportaciones" / "Mails";
    s().GLO_Path = (tmp_ / "raiz").string();
    s().GLO_EnvioEmail = "S";
    int mail = 0;
    documents::ServicioEmailCuenta servicio;
    servicio.CargarDestinatariosEmail = [&](data::Session&, std::int16_t, std::int32_t, const std::string&,
                                            const std::string&, std::string& carpeta) {
        carpeta = (tmp_ / "correo").string();
        return true;
    };
    servicio.EnviarEmailCuenta = [&](data::Session&, const documents::EnvioEmailCuenta&) {
        return ++mail > 0;
    };
    documents::ServicioEmailSustituto sustituto(servicio);
    const auto pdfs = [&] {
        std::size_t n = 0;
        if (fs::exists(mails))
            for (const auto& e : fs::directory_iterator(mails)) n += e.is_regular_file();
        return n;
    };
    ver([&](IEMFRMRecibos& f) {
        fila(f.SsprRetenciones, 1, {{1, "77"}, {2, "RB"}, {3, "B4396"}, {12, "1000"}, {13, "10"}});
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1");
        struct Caso {
            long opcion;
            std::size_t impresos;  // the receipt's jobs and the certificate's
            std::size_t pdf;
            int mail;
        } casos[] = {{-1, 0, 0, 0}, {2, 3, 0, 0}, {3, 2, 0, 0}, {5, 1, 0, 0},
                     {6, 1, 0, 0},  {8, 0, 2, 0}, {9, 0, 0, 1}};
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.opcion);
            for (const fs::path& p : impresos()) fs::remove(p);
            fs::remove_all(mails);
            mail = 0;
            elegir(f.McboImprime, k.opcion);
            // The PDFs are named to the user in a box above the receipt's window.
            if (k.pdf > 0) host().expectMessage("PDF guardados en ", ui::MsgResult::OK, "Exportación a PDF");
            f.clickControl(f.ScmdListar);
            EXPECT_EQ(impresos().size(), k.impresos);
            EXPECT_EQ(pdfs(), k.pdf);
            EXPECT_EQ(mail, k.mail);
            EXPECT_EQ(filasCopia(), 4);  // written anew each time, the withholding line too
        }
        // A job of one copy: the receipt's header, its line, its value and the total.
        for (const fs::path& p : impresos()) fs::remove(p);
        elegir(f.McboImprime, 4);
        f.clickControl(f.ScmdListar);
        ASSERT_EQ(impresos().size(), 1u);
        const std::string texto = prueba::pdfText(impresos().front());
        for (const char* t : {"RECIBO A CUENTAS", "Carátula: 1-10", "FC-FAC-A-3-1234", "Efectivo",
                              "Total imputado", "Total del recibo", "1,500.00"})
            EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
        // The preview.
        bool visto = false;
        host().onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            visto = true;
            v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
        });
        elegir(f.McboImprime, 7);
        f.clickControl(f.ScmdListar);
        EXPECT_TRUE(visto);
        // With mail off in this installation the mail says so and sends nothing.
        s().GLO_EnvioEmail = "N";
        mail = 0;
        host().expectMessage(
            ui::MsgIcon::Exclamation,
            "El envío de mails no está configurado en esta instalación: el comprobante no se "
            "envió.",
            ui::MsgResult::OK);
        elegir(f.McboImprime, 9);
        f.clickControl(f.ScmdListar);
        EXPECT_EQ(mail, 0);
    });
    EXPECT_EQ(host().messages().size(), 2u) << "the box naming the PDFs and the mail-off box";
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// The voucher code's report: a blank one prints the receipt's template; a name that reaches outside
// the report folder shows the box and prints nothing.
TEST_P(ImpresionRecibo, TheVoucherCodesReportIsFoundInTheReportFolder) {
    struct Caso {
        const char* reporte;
        std::size_t impresos;
        bool caja;
    } casos[] = {{"  ", 1, false},
                 {"../ReciboPago.rpt", 0, true},
                 {"sub/ReciboPago.rpt", 0, true},
                 {" ReciboPago.rpt ", 1, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.reporte);
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_REPORTE = ? WHERE TCC_TIPO = 'RC'",
                       {Value(k.reporte)});
        for (const fs::path& p : impresos()) fs::remove(p);
        if (k.caja)
            host().expectMessage("IEMFRMRecibos_Impresiones_Numero: 53", ui::MsgResult::OK,
                                 "Mensaje de Error");
        ver([&](IEMFRMRecibos& f) {
            elegir(f.McboImprime, 4);
            f.clickControl(f.ScmdListar);
        });
        EXPECT_EQ(impresos().size(), k.impresos);
    }
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// A workstation's copies go with their lines and values (as the program's start removes them).
TEST_P(ImpresionRecibo, AWorkstationsCopiesGoWithTheirLines) {
    admin->execute("UPDATE IECARATULAS SET CAR_EQUIPOINGRESO = 'PC-ANA' WHERE CAR_CARATULA = 10");
    linea(1, {{"IMD_TIPOCONCTACTE", "FC"}, {"IMD_BRUTOLOCAL", pesos("10")}});
    admin->execute(
        "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
        "VAL_CLASEVALOR, "
        "VAL_TOTAL) VALUES (1, 10, 1, 1, 1, 10)");
    ver([&](IEMFRMRecibos& f) {
        elegir(f.McboImprime, 1);
        f.clickControl(f.ScmdListar);
    });
    ASSERT_EQ(filasCopia(), 3);
    EXPECT_TRUE(treasury::EliminarLstCaratulasEquipo(s(), "PC-ANA"));
    EXPECT_EQ(filasCopia(), 0);
}

// Two stations rewriting the copy of one receipt at once: each rewrite waits for the other's, and
// the copy holds each line once.
TEST_P(ImpresionRecibo, TwoStationsPrintingOneReceiptLeaveEachLineOnce) {
    constexpr int kVeces = 4, kLineas = 5;
    tesoreriatest::EnDosEstaciones([&](int i, const std::function<void()>& salida) {
        auto e = estacion(i == 0 ? "LUIS" : "EVA", i == 0 ? "PC-LUIS" : "PC-EVA");
        treasury::IECargarParametros(*e->s);
        salida();
        for (int vez = 0; vez < kVeces; ++vez)
            treasury::ReescribirLstCaratula(*e->s, 1, 10, [&] {
                treasury::RegistroLst cab(*e->s, treasury::RegistroLst::Maestro);
                cab.poner(1, Value(std::int16_t{1}));
                cab.poner(2, Value(std::int32_t{10}));
                cab.ejecutar();
                treasury::RegistroLst l(*e->s, treasury::RegistroLst::Detalle);
                for (int n = 1; n <= kLineas; ++n) {
                    usleep(5000);
                    l.poner(1, Value(std::int16_t{1}));
                    l.poner(2, Value(std::int32_t{10}));
                    l.poner(3, Value("1"));
                    l.poner(4, Value(std::int32_t{n}));
                    l.ejecutar();
                }
            });
        return 0;
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULAS"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET"), kLineas);
}

// The records of one writer go one after another through one row of values: each carries only what
// was put for it. A place put, or given directly, in one record and not in the next travels as its
// empty value in the next (Null for a text, 0 for a number), also after two records in a row put it;
// a text read as a number stays its own.
TEST_P(ImpresionRecibo, EachRecordOfAWriterCarriesOnlyItsOwnValues) {
    treasury::ReescribirLstCaratula(s(), 1, 10, [&] {
        treasury::RegistroLst l(s(), treasury::RegistroLst::Detalle);
        const auto clave = [&](int grupo) {
            l.poner(1, Value("1"));
            l.poner(2, Value(std::int32_t{10}));
            l.poner(4, Value(std::int32_t{grupo}));
        };
        clave(1);
        l.poner(6, Value("000010000000007"));
        l.poner(7, Value("4"));
        l.poner(17, Value("250.5"));
        l.poner(22, Value(*db::Currency::parse("5")));
        l.directo(30, "REF1");
        l.directo(39, "");
        l.ejecutar();
        clave(2);
        l.poner(7, Value(""));
        l.directo(30, "REF2");
        l.ejecutar();
        clave(3);
        l.poner(17, Value("  12 "));
        l.ejecutar();
    });
    const struct {
        const char* columna;
        const char* textos[3];
    } casos[] = {{"IMD_SUCURSAL", {"1", "1", "1"}},
                 {"IMD_CODIGOENTIDAD", {"000010000000007", "<null>", "<null>"}},
                 {"IMD_CODIGOCTACTE", {"4", "0", "0"}},
                 {"IMD_DEUDAMONEDA", {"250.5", "0", "12"}},
                 {"IMD_PORCDRR", {"5", "0", "0"}},
                 {"IMD_REFERENCIA", {"REF1", "REF2", "<null>"}},
                 {"IMD_DENOMINACION", {"", "<null>", "<null>"}}};
    db::RecordSet l = lineas();
    for (int r = 0; r < 3; ++r, l.moveNext()) {
        ASSERT_FALSE(l.eof()) << r;
        EXPECT_EQ(texto(l["IMD_GRUPOLINEA"]), std::to_string(r + 1));
        for (const auto& c : casos) EXPECT_EQ(texto(l[c.columna]), c.textos[r]) << c.columna << " " << r + 1;
    }
    EXPECT_TRUE(l.eof());
}

// The D/C ledger's rows go through one record whose branch, carátula, imputation, section and empty
// bank dates are set once: a bank row's voucher and dates are its own (an empty or short date Null),
// and each row after it, bank or not, carries only what it puts, the empty dates again.
TEST_P(ImpresionRecibo, EachLedgerRowCarriesItsOwnBankVoucherAndTheOthersTheEmptyDates) {
    admin->execute(
        "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) VALUES "
        "(1, 1, 25, 'Fletes cobrados')");
    using Celdas = std::vector<std::pair<int, std::string>>;
    const Celdas cuenta = {{1, "0125"}, {17, "D"}, {18, "1"}, {20, "0"}, {21, "10"}};
    const auto con = [&](Celdas banco) {
        banco.insert(banco.begin(), cuenta.begin(), cuenta.end());
        return banco;
    };
    ver([&](IEMFRMRecibos& f) {
        f.SsprDCContabilidad.setMaxRows(5);
        fila(f.SsprDCContabilidad, 1, cuenta);
        fila(f.SsprDCContabilidad, 2,
             con({{10, "B"},
                  {11, "CHX1"},
                  {12, "123"},
                  {13, "DIV"},
                  {14, "Deposito"},
                  {15, "20240105"},
                  {16, "20240210"}}));
        fila(f.SsprDCContabilidad, 3, cuenta);
        fila(f.SsprDCContabilidad, 4, con({{10, "B"}, {12, "124"}, {15, "2024"}}));
        fila(f.SsprDCContabilidad, 5, cuenta);
        f.EscribirListado();
    });
    const std::string vacia = treasury::FechaVaciaLst(s());
    ASSERT_FALSE(vacia.empty());
    const char* v = vacia.c_str();
    const struct {
        const char* columna;
        const char* textos[5];
    } casos[] = {{"IMD_SUCURSAL", {"1", "1", "1", "1", "1"}},
                 {"IMD_CARATULA", {"10", "10", "10", "10", "10"}},
                 {"IMD_NROIMPUTACION", {"1", "1", "1", "1", "1"}},
                 {"IMD_SECCION", {"3", "3", "3", "3", "3"}},
                 {"IMD_BAN_TIPOCONCTACTE", {"<null>", "CH", "<null>", "<null>", "<null>"}},
                 {"IMD_BAN_CONCEPTOCTACTE", {"<null>", "X1", "<null>", "<null>", "<null>"}},
                 {"IMD_BAN_CLAVEMOVIMIENTO", {"<null>", "123", "<null>", "124", "<null>"}},
                 {"IMD_BAN_DIVISMOVIMIENTO", {"<null>", "DIV", "<null>", "<null>", "<null>"}},
                 {"IMD_BAN_DETALLE", {"<null>", "Deposito", "<null>", "<null>", "<null>"}},
                 {"IMD_BAN_FECHAMOVIMIENTO", {v, "05/01/2024", v, "<null>", v}},
                 {"IMD_BAN_FECHAVENCIMIENTO", {v, "10/02/2024", v, "<null>", v}}};
    db::RecordSet l = lineas();
    for (int r = 0; r < 5; ++r, l.moveNext()) {
        ASSERT_FALSE(l.eof()) << r;
        EXPECT_EQ(texto(l["IMD_GRUPOLINEA"]), std::to_string(200001 + r));
        for (const auto& c : casos) EXPECT_EQ(texto(l[c.columna]), c.textos[r]) << c.columna << " " << r + 1;
    }
    EXPECT_TRUE(l.eof());
    EXPECT_TRUE(host().messages().empty());
}

// "Total imputado" counts each line by its side as the receipt's "Totales" do: the invoice paid adds,
// the credit note it takes and the ledger debit subtract, the ledger credit and the withholding add,
// so it is what the values cover; the values' total is their sum.
TEST_P(ImpresionRecibo, TheImputedTotalCountsEachLineByItsSide) {
    admin->execute(
        "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) VALUES "
        "(1, 1, 25, 'Fletes cobrados')");
    linea(1, {{"IMD_TIPOCONCTACTE", "FC"},
              {"IMD_CONCEPTOCTACTE", "FAC"},
              {"IMD_AFECTACION", "D"},
              {"IMD_BRUTOLOCAL", pesos("1500")},
              {"IMD_CLAVEMOVIMIENTO", "A000030000001234"}});
    linea(2, {{"IMD_TIPOCONCTACTE", "NC"},
              {"IMD_CONCEPTOCTACTE", "NCR"},
              {"IMD_AFECTACION", "H"},
              {"IMD_BRUTOLOCAL", pesos("400")},
              {"IMD_CLAVEMOVIMIENTO", "A000030000000077"}});
    ver([&](IEMFRMRecibos& f) {
        fila(f.SsprDCContabilidad, 1, {{1, "0125"}, {17, "D"}, {18, "1"}, {20, "0"}, {21, "30"}});
        fila(f.SsprDCContabilidad, 2, {{1, "0125"}, {17, "H"}, {18, "1"}, {20, "0"}, {21, "5"}});
        fila(f.SsprRetenciones, 1,
             {{2, "RJ"}, {3, "G2784"}, {4, "78 - Ganancias"}, {12, "1000"}, {13, "25"}});
        fila(f.SsprValores, 1, {{1, "1"}, {4, "Efectivo"}, {10, "19000101"}, {25, "1100"}});
        elegir(f.McboImprime, 4);
        f.clickControl(f.ScmdListar);
    });
    ASSERT_EQ(impresos().size(), 1u);
    const std::string texto = prueba::pdfText(impresos().front());
    std::smatch total;
    ASSERT_TRUE(std::regex_search(texto, total, std::regex("Total imputado +([0-9,.]+)"))) << texto;
    // 1,500 - 400 - 30 + 5 + 25, not their sum (1,960.00).
    EXPECT_EQ(total[1].str(), "1,100.00") << texto;
}

ORV_ON_BOTH_ENGINES(ImpresionRecibo);

}  // namespace
