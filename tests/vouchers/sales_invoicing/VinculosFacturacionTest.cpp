// What a new voucher leaves inside its save on what it settles, read back from the company database:
// the counters of the orders dated before the application rows, the application rows added or
// completed, the earlier vouchers applied, a freight-difference note on its freight voucher; and after
// an "RP" remito's commit, the weigh-ticket adjustments it leaves to the user and the kilos its
// contracts' positions take.
#include "tests/vouchers/sales_invoicing/GrabacionFacturacion.h"
#include "tests/vouchers/sales_invoicing/MovimientosRemito.h"
#include "vouchers/VinculosPedido.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

#include <cmath>

namespace {

using namespace facturacion;
using namespace retenciones;
using namespace vouchers;

class VinculosFacturacion : public GrabacionFacturacion {
  protected:
    void SetUp() override {
        GrabacionFacturacion::SetUp();
        if (IsSkipped()) return;
        for (int renglon : {1, 2})
            prueba::fila(*admin, "PEDIDOSRENGLON",
                         {{"RPE_TIPOCOMPROBANTE", Value("PE")},
                          {"RPE_CODIGOCOMPROBANTE", Value("PED")},
                          {"RPE_LETRACOMPROBANTE", Value("A")},
                          {"RPE_SUCURSALCOMPROBANTE", Value(i16(1))},
                          {"RPE_NUMEROCOMPROBANTE", Value(90)},
                          {"RPE_RENGLON", Value(i16(renglon))},
                          {"RPE_CODIGOUENCTA", Value(i16(1))},
                          {"RPE_CODIGOMAE", Value(100)},
                          {"RPE_FECHA", Value(db::DateTime::date(2024, 3, 1))}});
        f().FSPRAplicacionComprobantes.setMaxCols(CbteColumnas);
    }
    // The lines' implementation date (the order lines are dated 01/03/2024).
    void vigencia(const char* fecha) {
        for (int i = 1; i <= f().FSPRFacturaRenglon.maxRows(); ++i)
            f().FSPRFacturaRenglon.setText(i, RenColFechaImplementacion, fecha);
    }
    double contador(const char* columna, int renglon) {
        return admin
            ->scalar(
                std::string("SELECT COALESCE(") + columna + ", 0) FROM PEDIDOSRENGLON WHERE RPE_RENGLON = ?",
                {Value(i16(renglon))})
            .toDouble();
    }
    void remito() {
        clave(s(), "RA", "RP", 7);
        s().GLO_ClaseMovimiento = 9;
        s().GLO_EntradaSalidaRemito = "S";
        f().PedidoCodigo = "PE";
    }
    // An application row of order line `renglon` linked to a remito "RA" "RP" "R" 1-55/`renglon`.
    void aplicacion(int fila, int renglon, const char* cantidad, const char* tipoInsumo,
                    const char* identificacion = "0", const char* fechaRemito = "01/03/2024") {
        ui::Grid& a = f().FSPRFacturaAplicacion;
        if (a.maxCols() < AplColumnas) a.setMaxCols(AplColumnas);
        if (a.maxRows() < fila) a.setMaxRows(fila);
        const std::string r = std::to_string(renglon);
        const std::pair<int, std::string> celdas[] = {{AplColPedido, "G" + r},
                                                      {AplColArticulo, "7"},
                                                      {AplColPendiente, cantidad},
                                                      {AplColCantidad, cantidad},
                                                      {AplColFechaPedido, "01/03/2024"},
                                                      {AplColPedidoTipo, "PE"},
                                                      {AplColPedidoCodigo, "PED"},
                                                      {AplColPedidoLetra, "A"},
                                                      {AplColPedidoSucursal, "1"},
                                                      {AplColPedidoNumero, "90"},
                                                      {AplColPedidoRenglon, r},
                                                      {AplColEntradaSalida, "S"},
                                                      {AplColTipoRM, "RA"},
                                                      {AplColCodigoRM, "RP"},
                                                      {AplColLetraRM, "R"},
                                                      {AplColSucursalRM, "1"},
                                                      {AplColNumeroRM, "55"},
                                                      {AplColRenglonRM, r},
                                                      {AplColFechaRM, fechaRemito},
                                                      {AplColRubro, "VS"},
                                                      {AplColIdentificacion, identificacion},
                                                      {AplColTipoInsumo, tipoInsumo}};
        for (const auto& [col, valor] : celdas) a.setText(fila, col, valor);
    }
    void grupos() {
        for (int i = 1; i <= f().FSPRFacturaRenglon.maxRows(); ++i)
            f().FSPRFacturaRenglon.setText(i, RenColPedido, "G" + std::to_string(i));
    }
};
ORV_ON_BOTH_ENGINES(VinculosFacturacion);

// An order dated before the implementation date keeps its quantities on its line, one call per line:
// an invoice's as invoiced, a credit note's (negative) as credited, a remito's as delivered and a
// return's as returned; an order on or after that date, or a line without order, none. The voucher's
// deletion takes each back.
TEST_P(VinculosFacturacion, TheOrderCountersOfTheOrdersBeforeTheApplicationRows) {
    struct Caso {
        const char* nombre;
        bool remito;
        const char* cantidad;
        const char* vigencia;
        const char* numeroPedido;
        const char* contador;
        double esperado;
    };
    const Caso casos[] = {
        {"factura", false, "2", "02/03/2024", "90", "RPE_CANTIDADFACTURADA", 2},
        // The grid shows it "1.500,00": the quantity is read as held, not as shown.
        {"factura de 1500", false, "1500", "02/03/2024", "90", "RPE_CANTIDADFACTURADA", 1500},
        {"nota de crédito", false, "-2", "02/03/2024", "90", "RPE_CANTIDADNC", 2},
        {"remito", true, "2", "02/03/2024", "90", "RPE_CANTIDADENTREGADA", 2},
        {"devolución", true, "-3", "02/03/2024", "90", "RPE_CANTIDADDEVUELTA", 3},
        {"pedido del mismo día", false, "2", "01/03/2024", "90", "RPE_CANTIDADFACTURADA", 0},
        {"sin pedido", false, "2", "02/03/2024", "0", "RPE_CANTIDADFACTURADA", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        f_ = formulario(s(), "7");
        clave(s(), "DA", "FV", 7);
        s().GLO_ClaseMovimiento = 1;
        cuotas({{"05/04/2024", "1210"}});
        if (c.remito) remito();
        renglones(2);
        vigencia(c.vigencia);
        for (int i = 1; i <= 2; ++i) {
            f().FSPRFacturaRenglon.setText(i, RenColCantidad, c.cantidad);
            f().FSPRFacturaRenglon.setText(i, RenColPedidoNumero, c.numeroPedido);
        }
        ASSERT_TRUE(grabar());
        for (int i = 1; i <= 2; ++i) EXPECT_DOUBLE_EQ(contador(c.contador, i), c.esperado) << i;
        if (!c.remito) {
            EXPECT_DOUBLE_EQ(admin->scalar("SELECT MAX(RVE_CANTIDAD) FROM FACTURAVENTARENGLON").toDouble(),
                             NumeroTexto(c.cantidad));
        }
        // Its deletion takes each quantity back from the counter it went to, and from no other.
        f().LOC_Modo = "B";
        sales_invoicing::NumerosFacturaVenta n;
        ASSERT_TRUE(sales_invoicing::GrabarFacturaVenta(s(), f().registroFactura(), n));
        for (int i = 1; i <= 2; ++i)
            for (const char* k :
                 {"RPE_CANTIDADFACTURADA", "RPE_CANTIDADNC", "RPE_CANTIDADENTREGADA", "RPE_CANTIDADDEVUELTA"})
                EXPECT_DOUBLE_EQ(contador(k, i), 0) << k << " " << i;
        admin->execute(
            "UPDATE PEDIDOSRENGLON SET RPE_CANTIDADFACTURADA = NULL, RPE_CANTIDADNC = NULL, "
            "RPE_CANTIDADENTREGADA = NULL, RPE_CANTIDADDEVUELTA = NULL");
        for (const char* t :
             {"FACTURAVENTACABEZA", "FACTURAVENTARENGLON", "IECTASCTES", "REMITOSCABEZA", "REMITOSRENGLON"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
    }
}

// An order line that is not there cannot be traced: the save stops with its error and keeps nothing.
TEST_P(VinculosFacturacion, AnOrderLineThatIsGoneStopsTheSave) {
    vigencia("02/03/2024");
    admin->execute("DELETE FROM PEDIDOSRENGLON WHERE RPE_RENGLON = 2");
    host_.expectMessage(std::string(kGrabar) + "{?=CALL MODI_FACTURAPEDIDO", ui::MsgResult::OK);
    EXPECT_FALSE(grabar());
    EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("FACTURAVENTARENGLON"), 0);
    EXPECT_DOUBLE_EQ(contador("RPE_CANTIDADFACTURADA", 1), 0);
}

// The application rows of the input articles: a new one holds the order key, this invoice's line
// and the linked remito with the same quantity in both parts (a remito without date on
// 01/01/1900); a row of an article of another input kind writes nothing.
TEST_P(VinculosFacturacion, NewApplicationRowsOfTheInputArticles) {
    grupos();
    aplicacion(1, 2, "-2", "A", "0", "");
    aplicacion(2, 1, "2", "C");
    ASSERT_TRUE(grabar());
    db::RecordSet r = admin->query("SELECT * FROM APLIFACVTAREMITO");
    ASSERT_EQ(r.recordCount(), 1);
    EXPECT_EQ(r["ARF_IDENTIFICACION"].toInt32(), r["TRA_IDENTIFICACION"].toInt32());
    EXPECT_EQ(r["ARF_PEDIDORENGLON"].toInt32(), 2);
    EXPECT_EQ(r["ARF_PEDIDOFECHA"].toDate().dateOnly(), db::DateTime::date(2024, 3, 1));
    EXPECT_EQ(r["ARF_FACTURATIPO"].toText() + r["ARF_FACTURACODIGO"].toText(), "DAFV");
    EXPECT_EQ(r["ARF_FACTURANUMERO"].toInt32(), 42);
    EXPECT_EQ(r["ARF_FACTURARENGLON"].toInt32(), 2);
    EXPECT_EQ(r["ARF_FACTURAFECHA"].toDate().dateOnly(), kFecha);
    EXPECT_DOUBLE_EQ(r["ARF_FACTURACANTIDAD"].toDouble(), 2);
    EXPECT_EQ(r["ARF_AFECTACION"].toText(), "D");
    EXPECT_EQ(r["ARF_REMITOCODIGO"].toText() + r["ARF_REMITOENTSAL"].toText(), "RPS");
    EXPECT_EQ(r["ARF_REMITONUMERO"].toInt32(), 55);
    EXPECT_EQ(r["ARF_REMITOFECHA"].toDate().dateOnly(), db::DateTime::date(1900, 1, 1));
    EXPECT_DOUBLE_EQ(r["ARF_REMITOCANTIDAD"].toDouble(), 2);
    EXPECT_EQ(r["ARF_RUBRO"].toText() + r["ARF_SUBRUBRO"].toText(), "VSVS");
    EXPECT_EQ(r["TRA_OPERACION"].toText() + std::to_string(r["TRA_SUCURSAL"].toInt32()), "A1");
}

// A remito's new row holds the remito part as this remito's and leaves the invoice part waiting (null)
// when it comes from an order line alone.
TEST_P(VinculosFacturacion, ARemitoRowWaitsForItsInvoice) {
    remito();
    grupos();
    aplicacion(1, 1, "2", "A");
    for (int col : {AplColTipoRM, AplColCodigoRM, AplColLetraRM, AplColSucursalRM, AplColNumeroRM,
                    AplColRenglonRM, AplColFechaRM, AplColEntradaSalida})
        f().FSPRFacturaAplicacion.setText(1, col, "");
    ASSERT_TRUE(grabar());
    db::RecordSet r = admin->query("SELECT * FROM APLIFACVTAREMITO");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["ARF_REMITOCODIGO"].toText() + r["ARF_REMITOENTSAL"].toText(), "RPS");
    EXPECT_EQ(r["ARF_REMITORENGLON"].toInt32(), 1);
    for (const char* c : {"ARF_FACTURATIPO", "ARF_FACTURACODIGO", "ARF_FACTURALETRA", "ARF_FACTURAFECHA",
                          "ARF_FACTURACANTIDAD", "ARF_AFECTACION"})
        EXPECT_TRUE(r[c].isNull()) << c;
}

// An existing row (a remito of 5 waiting for its invoice) is completed with the invoice's part; what
// the invoice does not take stays pending in a row of its own. A row that is gone, or that another
// voucher completed meanwhile, stops the save.
TEST_P(VinculosFacturacion, AnExistingRowIsCompletedAndItsRestStaysPending) {
    prueba::fila(*admin, "APLIFACVTAREMITO",
                 {{"ARF_IDENTIFICACION", Value(30)},
                  {"TRA_IDENTIFICACION", Value(30)},
                  {"ARF_CODIGOUEN", Value(i16(1))},
                  {"ARF_CODIGOMAE", Value(100)},
                  {"ARF_PEDIDOCODIGO", Value("PED")},
                  {"ARF_PEDIDONUMERO", Value(90)},
                  {"ARF_PEDIDORENGLON", Value(i16(1))},
                  {"ARF_REMITOTIPO", Value("RA")},
                  {"ARF_REMITOCODIGO", Value("RP")},
                  {"ARF_REMITOLETRA", Value("R")},
                  {"ARF_REMITONUMERO", Value(55)},
                  {"ARF_REMITOENTSAL", Value("S")},
                  {"ARF_REMITOCANTIDAD", Value(5.0)},
                  {"TRA_OPERACION", Value("A")}});
    grupos();
    aplicacion(1, 1, "2", "A", "30");
    f().FSPRFacturaAplicacion.setText(1, AplColPendiente, "5");
    ASSERT_TRUE(grabar());
    db::RecordSet r = admin->query(
        "SELECT TRA_IDENTIFICACION, ARF_FACTURANUMERO, ARF_FACTURARENGLON, ARF_FACTURACANTIDAD, "
        "ARF_AFECTACION, ARF_REMITOCANTIDAD FROM APLIFACVTAREMITO ORDER BY TRA_IDENTIFICACION");
    ASSERT_EQ(r.recordCount(), 2);
    EXPECT_EQ(r[1].toInt32(), 42);
    EXPECT_EQ(r[2].toInt32(), 1);
    EXPECT_DOUBLE_EQ(r[3].toDouble(), 2);
    EXPECT_EQ(r[4].toText(), "D");
    EXPECT_DOUBLE_EQ(r[5].toDouble(), 2);
    r.moveNext();
    EXPECT_EQ(r[0].toInt32(), 31);
    EXPECT_TRUE(r[1].isNull());
    EXPECT_DOUBLE_EQ(r[5].toDouble(), 3);

    for (const char* id : {"30", "99"}) {
        SCOPED_TRACE(id);
        f_ = formulario(s(), "8");
        renglones(1);
        grupos();
        cuotas({{"05/04/2024", "1210"}});
        aplicacion(1, 1, "2", "A", id);
        host_.expectMessage(std::string(kGrabar) + "{?=CALL MODI_APLICFACVTAREMITO", ui::MsgResult::OK);
        EXPECT_FALSE(grabar());
        // The writer's answer for a row it cannot complete, as the box shows it.
        ASSERT_NE(host_.lastMessage(), nullptr);
        EXPECT_NE(host_.lastMessage()->text.find("Error Interno: 1\r"), std::string::npos)
            << host_.lastMessage()->text;
    }
    EXPECT_EQ(filas("FACTURAVENTACABEZA"), 1);
}

// A row whose invoice part a barter note holds, completed by an invoice linked to that note: the note's
// part moves to the row's barter columns and the invoice takes the invoice part.
TEST_P(VinculosFacturacion, TheBarterNoteOfARowMovesToItsBarterColumns) {
    prueba::fila(*admin, "APLIFACVTAREMITO",
                 {{"ARF_IDENTIFICACION", Value(40)},
                  {"TRA_IDENTIFICACION", Value(40)},
                  {"ARF_CODIGOUEN", Value(i16(1))},
                  {"ARF_CODIGOMAE", Value(100)},
                  {"ARF_PEDIDOCODIGO", Value("PED")},
                  {"ARF_PEDIDONUMERO", Value(90)},
                  {"ARF_PEDIDORENGLON", Value(i16(1))},
                  {"ARF_FACTURATIPO", Value("NC")},
                  {"ARF_FACTURACODIGO", Value("NK")},
                  {"ARF_FACTURALETRA", Value("X")},
                  {"ARF_FACTURASUCURSAL", Value(i16(3))},
                  {"ARF_FACTURANUMERO", Value(77)},
                  {"ARF_FACTURARENGLON", Value(i16(2))},
                  {"ARF_FACTURAFECHA", Value(db::DateTime::date(2024, 2, 15))},
                  {"ARF_AFECTACION", Value("H")},
                  {"ARF_FACTURACANTIDAD", Value(2.0)},
                  {"TRA_OPERACION", Value("A")}});
    grupos();
    aplicacion(1, 1, "2", "A", "40");
    f().FSPRFacturaAplicacion.setText(1, AplColTipoRM, "NK");
    f().FSPRFacturaAplicacion.setText(1, AplColCodigoRM, "NK");
    ASSERT_TRUE(grabar());
    db::RecordSet r = admin->query(
        "SELECT ARF_NKTIPO, ARF_NKCODIGO, ARF_NKLETRA, ARF_NKSUCURSAL, ARF_NKNUMERO, ARF_NKRENGLON, "
        "ARF_NKFECHA, "
        "ARF_NKAFECTACION, ARF_FACTURACODIGO, ARF_FACTURANUMERO, ARF_AFECTACION FROM APLIFACVTAREMITO WHERE "
        "TRA_IDENTIFICACION = 40");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r[0].toText() + " " + r[1].toText() + " " + r[2].toText() + " " + r[3].toText() + " " +
                  r[4].toText() + " " + r[5].toText() + " " + r[7].toText(),
              "NC NK X 3 77 2 H");
    EXPECT_EQ(r[6].toDate(), db::DateTime::date(2024, 2, 15));
    EXPECT_EQ(r[8].toText() + " " + r[9].toText() + " " + r[10].toText(), "FV 42 D");
}

// A remito of a barter exchange completes the row its invoice left waiting for the delivery: the remito
// part, on the remito's side (an exit, or an entry that brings goods back).
TEST_P(VinculosFacturacion, ARemitoCompletesTheRowOfItsInvoice) {
    for (const char* lado : {"S", "E"}) {
        SCOPED_TRACE(lado);
        admin->execute("DELETE FROM APLIFACVTAREMITO");
        prueba::fila(*admin, "APLIFACVTAREMITO",
                     {{"ARF_IDENTIFICACION", Value(50)},
                      {"TRA_IDENTIFICACION", Value(50)},
                      {"ARF_CODIGOUEN", Value(i16(1))},
                      {"ARF_CODIGOMAE", Value(100)},
                      {"ARF_PEDIDOCODIGO", Value("PED")},
                      {"ARF_PEDIDONUMERO", Value(90)},
                      {"ARF_PEDIDORENGLON", Value(i16(1))},
                      {"ARF_FACTURATIPO", Value("FA")},
                      {"ARF_FACTURACODIGO", Value("FV")},
                      {"ARF_FACTURALETRA", Value("A")},
                      {"ARF_FACTURANUMERO", Value(33)},
                      {"ARF_AFECTACION", Value("D")},
                      {"ARF_FACTURACANTIDAD", Value(2.0)},
                      {"TRA_OPERACION", Value("A")}});
        f_ = formulario(s(), "7");
        cuotas({{"05/04/2024", "1210"}});
        remito();
        s().GLO_EntradaSalidaRemito = lado;
        renglones(1);
        grupos();
        aplicacion(1, 1, "2", "A", "50");
        f().FSPRFacturaAplicacion.setText(1, AplColTipoRemito, "RG");
        ASSERT_TRUE(grabar());
        db::RecordSet r = admin->query(
            "SELECT ARF_REMITOCODIGO, ARF_REMITOENTSAL, ARF_REMITOCANTIDAD, ARF_FACTURANUMERO, "
            "ARF_AFECTACION "
            "FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = 50");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toText() + " " + r[1].toText() + " " + r[3].toText() + " " + r[4].toText(),
                  std::string("RP ") + lado + " 33 D");
        EXPECT_DOUBLE_EQ(r[2].toDouble(), 2);
    }
}

// The part letter the completion receives, by the linked type and the barter note on the row.
TEST(ParteAplicacion, ByLinkedTypeAndBarterNote) {
    DocumentoVinculos venta, remitoDoc, compra;
    remitoDoc.Remito = true;
    compra.CanjeComoRemito = true;
    struct Caso {
        const char* vinculado;
        const char* canje;
        const DocumentoVinculos* d;
        const char* parte;
    };
    for (const Caso& c :
         {Caso{"RA", "", &venta, "R"}, Caso{"", "", &venta, "F"}, Caso{"RG", "", &venta, "F"},
          Caso{"NK", "", &venta, "F"}, Caso{"NK", "", &compra, "R"}, Caso{"DA", "", &remitoDoc, "R"},
          Caso{"RA", "RG", &venta, "A"}, Caso{"DA", "RG", &remitoDoc, "A"}})
        EXPECT_EQ(ParteAplicacion(c.vinculado, c.canje, *c.d), c.parte) << c.vinculado << "/" << c.canje;
}

// The earlier vouchers marked in the applied-vouchers tab: one type-5 application each, this voucher's
// line the grid row, the earlier voucher's amount kept with its cents; a hidden tab writes none.
TEST_P(VinculosFacturacion, TheAppliedVouchersMarked) {
    ui::Grid& c = f().FSPRAplicacionComprobantes;
    c.setMaxRows(3);
    const char* importes[] = {"1210.50", "50000", "10"};
    for (int i = 1; i <= 3; ++i) {
        c.setText(i, CbteColMarca, i == 3 ? "0" : "1");
        c.setText(i, CbteColFecha, "01/02/2024");
        c.setText(i, CbteColImporte, importes[i - 1]);
        c.setText(i, CbteColTipo, "DA");
        c.setText(i, CbteColCodigo, "FV");
        c.setText(i, CbteColLetra, "A");
        c.setText(i, CbteColSucursal, "1");
        c.setText(i, CbteColNumero, std::to_string(10 + i));
    }
    ASSERT_TRUE(grabar());
    db::RecordSet r = admin->query(
        "SELECT ACP_TIPOAPLICACION, ACP_COMPROBANTE1NUMERO, ACP_COMPROBANTE1RENGLON, ACP_COMPROBANTE2NUMERO, "
        "ACP_COMPROBANTE2RENGLON, ACP_COMPROBANTE2FECHA, ACP_CANTIDAD, TRA_OPERACION FROM "
        "APLICACIONCOMPROBANTES ORDER BY ACP_COMPROBANTE1RENGLON");
    ASSERT_EQ(r.recordCount(), 2);
    for (int i = 1; i <= 2; ++i, r.moveNext()) {
        EXPECT_EQ(r[0].toInt32(), 5);
        EXPECT_EQ(r[1].toInt32(), 42);
        EXPECT_EQ(r[2].toInt32(), i);
        EXPECT_EQ(r[3].toInt32(), 10 + i);
        EXPECT_EQ(r[4].toInt32(), 0);
        EXPECT_EQ(r[5].toDate().dateOnly(), db::DateTime::date(2024, 2, 1));
        EXPECT_DOUBLE_EQ(r[6].toDouble(), i == 1 ? 1210.5 : 50000);
        EXPECT_EQ(r[7].toText(), "A");
    }

    admin->execute("DELETE FROM APLICACIONCOMPROBANTES");
    f_ = formulario(s(), "8");
    renglones(1);
    cuotas({{"05/04/2024", "1210"}});
    f().FSPRAplicacionComprobantes.setMaxCols(CbteColumnas);
    f().FSPRAplicacionComprobantes.setMaxRows(1);
    f().FSPRAplicacionComprobantes.setText(1, CbteColMarca, "1");
    f().Stabsolapas.setTabVisible(3, false);
    ASSERT_TRUE(grabar());
    EXPECT_EQ(filas("APLICACIONCOMPROBANTES"), 0);
}

// Each line of a freight-difference note names its freight voucher (UEN and number in the order's
// point of sale and number): the note's key and date are kept on it.
TEST_P(VinculosFacturacion, AFreightDifferenceNoteOnItsFreightVouchers) {
    clave(s(), "DA", "DIFFL", 7);
    f().FTXTCodigoComprobante.setText("DIFFL");
    for (int vale : {77, 78})
        prueba::fila(*admin, "VALEFLETE",
                     {{"VAF_ENTRADASALIDA", Value("S")},
                      {"VAF_CODIGOUENVALE", Value(i16(2))},
                      {"VAF_NUMEROVALE", Value(vale)}});
    for (int i = 1; i <= 2; ++i) {
        f().FSPRFacturaRenglon.setText(i, RenColPedidoSucursal, "2");
        f().FSPRFacturaRenglon.setText(i, RenColPedidoNumero, std::to_string(76 + i));
    }
    ASSERT_TRUE(grabar());
    db::RecordSet r = admin->query(
        "SELECT VAF_NCCODIGO, VAF_NCNUMERO, VAF_NCFECHA, VAF_NCCODIGOMAE FROM VALEFLETE ORDER BY "
        "VAF_NUMEROVALE");
    for (int i = 0; i < 2; ++i, r.moveNext()) {
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toText(), "DIFFL");
        EXPECT_EQ(r[1].toInt32(), 42);
        EXPECT_EQ(r[2].toDate().dateOnly(), kFecha);
        EXPECT_EQ(r[3].toInt32(), 100);
    }
}

// The positions of one order line brought to the kilos remitted: the first sequence gives its grain
// kilos as the base and the next position is updated whatever it holds; a later one only when its
// article kilos differ, by the fixed ratio or the final prices; one without a final grain price stays.
TEST(PosicionesMQL, BroughtToTheKilosRemitted) {
    std::vector<PosicionMQL> p(5);
    p[0] = {1, 900, 400, 0, 0, 0, false};
    p[1] = {2, 1000, 0, 0.5, 0, 0, true};
    p[2] = {3, 1000, 0, 0, 30, 20, false};
    p[3] = {4, 1000.4, 7, 0, 30, 20, false};
    p[4] = {5, 800, 7, 0, 30, 0, false};
    AjustarPosicionesMQL(p, 1000);
    EXPECT_TRUE(p[0].Cambiada);
    EXPECT_DOUBLE_EQ(p[0].ArtKilos, 1000);
    EXPECT_DOUBLE_EQ(p[0].CerealKilos, 400);
    EXPECT_TRUE(p[1].Cambiada);
    EXPECT_DOUBLE_EQ(p[1].CerealKilos, 500 - 400);
    EXPECT_FALSE(p[2].Cambiada);
    EXPECT_FALSE(p[3].Cambiada);
    EXPECT_FALSE(p[4].Cambiada);
    EXPECT_DOUBLE_EQ(p[4].ArtKilos, 800);

    std::vector<PosicionMQL> q{{2, 500, 0, 0, 30, 20, false}};
    AjustarPosicionesMQL(q, 1000);
    EXPECT_DOUBLE_EQ(q[0].CerealKilos, 1500);
    EXPECT_DOUBLE_EQ(q[0].ArtKilos, 1000);
}

// After an "RP" remito: a line outside the grain dictionary is skipped; one in it without a load code
// is left to the user with the data to make the adjustment (sequence 5 for a customer with own
// exploitations) and its positions still take the kilos remitted on the order line (pack content
// included); one with a load code whose adjustment cannot be written is left to the user too.
TEST_P(VinculosFacturacion, TheAdjustmentsAndPositionsAfterAnRPRemito) {
    remito();
    prueba::diccionarioGranosAG(*admin);
    prueba::fila(*admin, "ARTICULOS",
                 {{"ART_RUBRO", Value("AG")},
                  {"ART_SUBRUBRO", Value("AG")},
                  {"ART_ARTICULO", Value(5)},
                  {"ART_ENVASECONTENIDO", Value("E")},
                  {"ART_CANTIDADENVASE", Value(20)}});
    prueba::fila(*admin, "OOPPDICCIONARIO",
                 {{"OOPP_DIC_RUBRO", Value("AG")},
                  {"OOPP_DIC_SUBRUBRO", Value("AG")},
                  {"OOPP_DIC_ARTICULO", Value(6)},
                  {"OOPP_DIC_CARGA", Value(i16(15))},
                  {"OOPP_DIC_CEREALENARCHIVO", Value("SOJA")}});
    prueba::fila(
        *admin, "EXPLOTACIONESCUENTA",
        {{"EXC_CODIGOUENCTA", Value(i16(1))}, {"EXC_CODIGOMAE", Value(100)}, {"EXC_CODIGOEXP", Value(1)}});
    renglones(3);
    ui::Grid& g = f().FSPRFacturaRenglon;
    const char* rubros[] = {"VS", "AG", "AG"};
    for (int i = 1; i <= 3; ++i) {
        g.setText(i, RenColRubro, rubros[i - 1]);
        g.setText(i, RenColArticulo, i == 3 ? "6" : "5");
        g.setText(i, RenColCantidad, "3");
        g.setText(i, RenColPedidoTipo, "PG");
        g.setText(i, RenColPedidoCodigo, "NV");
        g.setText(i, RenColPedidoLetra, "X");
        g.setText(i, RenColPedidoSucursal, "4");
        g.setText(i, RenColPedidoNumero, "800");
        g.setText(i, RenColPedidoRenglon, "1");
    }
    // The save in its order, then what follows its commit.
    ASSERT_TRUE(documents::GrabarEnTransaccion(s(), [&] { return f().GrabarAltaComprobante(false); }));
    std::vector<PosicionesRemito> posiciones;
    std::vector<AjusteRomaneo> ajustes;
    auto posicionesAntes = ActualizarPosicionesMQL;
    auto ajusteAntes = GenerarAjusteRomaneo;
    ActualizarPosicionesMQL = [&](data::Session&, const PosicionesRemito& p) { posiciones.push_back(p); };
    host_.expectMessage(
        "El remito se ha generado correctamente, no obstante no se pudo realizar el ajuste de romaneo porque "
        "falta la entrada del artículo en el Diccionario. El ajuste deberá ser generado en forma "
        "MANUAL..!\r\r"
        "Tome nota de los datos siguientes: \r\rCód.Secuencia: 5\rCuenta : 1-100\rCód.Carga : 0  Campaña : "
        "0\rCantidad : 60\rFecha : 05/03/2024\rObservación : Remito RP-A-1-42\rContrato : V-0-0 ",
        ui::MsgResult::OK, "Atención");
    host_.expectMessage(
        "El remito se ha generado correctamente, no obstante no se ha conseguido realizar el "
        "ajuste de romaneo, el cual deberá ser generado en forma MANUAL..!",
        ui::MsgResult::OK, "Atención");
    EXPECT_TRUE(f().ProcesarOOPPyMQL());
    // Once the adjustment can be written, only the line without load code is left to the user.
    GenerarAjusteRomaneo = [&](data::Session&, const AjusteRomaneo& a) {
        ajustes.push_back(a);
        return true;
    };
    host_.expectMessage("El remito se ha generado correctamente, no obstante no se pudo realizar",
                        ui::MsgResult::OK, "Atención");
    EXPECT_TRUE(f().ProcesarOOPPyMQL());
    ActualizarPosicionesMQL = posicionesAntes;
    GenerarAjusteRomaneo = ajusteAntes;
    ASSERT_EQ(posiciones.size(), 4u);
    EXPECT_EQ(posiciones[0].Renglon, 2);
    EXPECT_EQ(posiciones[0].NumeroOrden, 800);
    // Three units of every line on the order line, 20 kilos a pack.
    EXPECT_DOUBLE_EQ(posiciones[0].KilosRemitidos, 20 * 9);
    EXPECT_DOUBLE_EQ(posiciones[1].KilosRemitidos, 9);
    ASSERT_EQ(ajustes.size(), 1u);
    EXPECT_EQ(ajustes[0].Carga, 15);
    EXPECT_EQ(ajustes[0].Secuencia, 5);
    EXPECT_EQ(ajustes[0].Renglon, 3);
    EXPECT_DOUBLE_EQ(ajustes[0].Kilos, 3);
}

}  // namespace
