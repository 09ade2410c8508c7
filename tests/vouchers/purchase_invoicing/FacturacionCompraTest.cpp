// The purchase voucher's new-voucher screen: the lines and application rows built from the marked
// order lines, the supplier's VAT treatment in the prices and totals, the grids' checks and keys, the
// CAI's expiry, the duplicate check of the supplier's number, and an electronic book refused.
#include "forms/Aperturas.h"
#include "tests/support/Aperturas.h"
#include "tests/vouchers/purchase_invoicing/FacturacionCompra.h"

#include <tuple>

namespace {

using namespace compras;

ORV_ON_BOTH_ENGINES(FacturacionCompra);

// Two consecutive rows of one order line make one line of their sum with two application rows; a
// credit note takes the negative pending quantities as positive; a supplier that does not itemise VAT
// is priced with it (100 at 21 % is 121.0000), has no VAT formula and keeps its VAT field.
TEST_P(FacturacionCompra, TheLinesFromTheMarkedRows) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, const char*>> filas;  // order line, pending
        int clase;
        bool discrimina;
        int renglones, aplicaciones;
        double facturar, precioPedido, subtotal, iva, total;
    };
    const Caso casos[] = {
        {"dos filas de un renglon", {{1, "4"}, {1, "6"}}, 1, true, 1, 2, 10, 100, 1000, 210, 1210},
        {"dos renglones", {{1, "4"}, {2, "3"}}, 1, true, 2, 2, 4, 100, 700, 147, 847},
        {"nota de credito", {{1, "-5"}}, 2, true, 1, 1, 5, 100, 500, 105, 605},
        {"sin IVA aparte", {{1, "1"}}, 1, false, 1, 1, 1, 121, 121, 0, 121},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        seleccion_.FSPRPedidosRenglon.setMaxRows(0);
        for (const auto& [renglon, pendiente] : c.filas) seleccion_.marcar(renglon, pendiente);
        s().GLO_ClaseMovimiento = static_cast<std::uint8_t>(c.clase);
        f_ = nuevo(c.discrimina);
        lineas();
        const ui::Grid& g = f().FSPRFacturaRenglon;
        const ui::Grid& a = f().FSPRFacturaAplicacion;
        ASSERT_EQ(g.maxRows(), c.renglones);
        EXPECT_EQ(a.maxRows(), c.aplicaciones);
        EXPECT_EQ(numero(g, 1, RenColCantidad), c.facturar);
        EXPECT_EQ(numero(a, 1, AplColPendiente), numero(a, 1, AplColCantidad));
        EXPECT_GT(numero(a, 1, AplColCantidad), 0);
        EXPECT_EQ(numero(g, 1, RenColPrecioPedido), c.precioPedido);
        EXPECT_EQ(g.formula(1, RenColIva).empty(), !c.discrimina);
        EXPECT_EQ(g.text(1, RenColImputacion), "5.01.01.01.01");
        EXPECT_EQ(g.value(1, RenColOperativa), "A");
        EXPECT_EQ(importe(f().FPDSSubtotal), c.subtotal);
        EXPECT_EQ(importe(f().FPDSIVA), c.iva);
        EXPECT_EQ(importe(f().FPDSTotal), c.total);
    }
}

// An article without any purchase account stops the build with its message.
TEST_P(FacturacionCompra, AnArticleWithoutAccountStopsTheLines) {
    admin->execute("UPDATE ARTICULOS SET ART_IMPUTACIONCOMPRA = NULL");
    seleccion_.marcar(1, "4");
    host_.expectMessage("Imputación Pendiente de Cargar en Tabla Rubros", ui::MsgResult::OK);
    EXPECT_FALSE(f().InicializarGrilla());
}

// An application quantity above its pending one is refused and disables saving until a valid one is
// left; Supr on the only line removes nothing but recomputes; Supr on a line takes its application
// rows with it.
TEST_P(FacturacionCompra, TheGridsChecksAndKeys) {
    seleccion_.marcar(1, "4");
    seleccion_.marcar(1, "6");
    seleccion_.marcar(2, "3");
    lineas();
    ui::Grid& a = f().FSPRFacturaAplicacion;
    ui::Grid& g = f().FSPRFacturaRenglon;
    a.setText(1, AplColCantidad, "5");
    bool cancel = false;
    host_.expectMessage("Cantidad a Facturar debe ser Mayor que 0 y Menor o Igual a Pendiente de Facturar",
                        ui::MsgResult::OK);
    f().FSPRFacturaAplicacion_LeaveCell(AplColCantidad, 1, AplColCantidad, 2, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_FALSE(f().SCMDGrabar.enabled());
    a.setText(1, AplColCantidad, "2");
    cancel = false;
    f().FSPRFacturaAplicacion_LeaveCell(AplColCantidad, 1, AplColCantidad, 2, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(f().SCMDGrabar.enabled());
    f().AcumularAplicaciones();
    EXPECT_EQ(numero(g, 1, RenColCantidad), 8);

    g.setActiveCell(2, RenColCantidad);
    int tecla = ui::keys::Delete;
    f().FSPRFacturaRenglon_KeyDown(tecla);
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(a.maxRows(), 2);
    g.setText(1, RenColPrecioPedido, "50");
    g.setActiveCell(1, RenColCantidad);
    tecla = ui::keys::Delete;
    f().FSPRFacturaRenglon_KeyDown(tecla);
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(importe(f().FPDSSubtotal), 400);
}

// A CAI due on the voucher date passes; a day earlier is refused and disables saving until a later
// date is typed.
TEST_P(FacturacionCompra, TheCAIExpiry) {
    bool cancel = false;
    f().FPDTVtoCAI.setText("05/03/2024");
    f().FPDTVtoCAI_Validate(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(f().SCMDGrabar.enabled());
    f().FPDTVtoCAI.setText("04/03/2024");
    host_.expectMessage("El C.A.I. se encuentra vencido, No ingrese este Comprobante", ui::MsgResult::OK);
    f().FPDTVtoCAI_Validate(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_FALSE(f().SCMDGrabar.enabled());
    cancel = false;
    f().FPDTVtoCAI.setText("06/03/2024");
    f().FPDTVtoCAI_Validate(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(f().SCMDGrabar.enabled());
}

// The supplier's number already recorded on the same date is refused; on another date it asks; an
// internal voucher or a settlement ("FP"/"CP"), whose due-dates button is off, runs no check.
TEST_P(FacturacionCompra, TheSuppliersNumberRecordedAlready) {
    const auto movimiento = [&](const db::DateTime& fecha) {
        admin->execute("DELETE FROM IECTASCTES");
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", Value(i16(1))},
                      {"DEU_CODIGOUEN", Value(i16(1))},
                      {"DEU_CODIGOMAE", Value(100)},
                      {"DEU_CODIGOCTACTE", Value(1)},
                      {"DEU_TIPOCONCTACTE", Value("CA")},
                      {"DEU_CONCEPTOCTACTE", Value("FC")},
                      {"DEU_LETRACBANTE", Value("A")},
                      {"DEU_PUNTOVENTACBANTE", Value(i16(3))},
                      {"DEU_NUMEROCBANTE", Value(77)},
                      {"DEU_FECHACBANTE", Value(fecha)},
                      {"DEU_FECHADEUDA", Value(fecha)},
                      {"DEU_CUOTA", Value(i16(1))},
                      {"DEU_CLASEMOV", Value(i16(1))}});
    };
    movimiento(kFecha);
    host_.expectMessage("Hay Comprobantes que ya se encuentran Registrados: ", ui::MsgResult::OK);
    EXPECT_FALSE(f().ValidarNumeroComprobante());
    movimiento(db::DateTime::date(2024, 2, 1));
    host_.expectMessage("Está seguro que desea CONTINUAR..?", ui::MsgResult::No);
    EXPECT_FALSE(f().ValidarNumeroComprobante());
    host_.expectMessage("Está seguro que desea CONTINUAR..?", ui::MsgResult::Yes);
    EXPECT_TRUE(f().ValidarNumeroComprobante());
    f().SCMDVencimientos.setEnabled(false);
    EXPECT_TRUE(f().ValidarNumeroComprobante());
}

// A code whose book is electronic is never recorded as a supplier's voucher: the form closes at once,
// with no message, and its opener gets False.
TEST_P(FacturacionCompra, AnElectronicBookClosesTheForm) {
    codigo("CA", "FC", "Factura de compra", 1);
    talonario("CA", 0);
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_TIPOTALONARIO = 3");
    s().GLO_Modo = "A";
    s().GLO_Respuesta = Value(true);
    bool mostrado = false;
    host_.onModal("MFRMComprasFacturacionRenglonPedido", [&](ui::Form& v) { mostrado = v.isVisible(); });
    forms::Apertura a{s(), "MFRMComprasFacturacionRenglonPedido"};
    a.llamador = &seleccion_;
    a.propiedades.emplace_back("PrimeraActivacion", Value(true));
    forms::AbrirFormularioOAvisar(a);
    EXPECT_FALSE(mostrado);
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
}

// A billing concept: F9 at the voucher's line capacity only says so; a concept chosen in the lookup is a
// line of quantity 1 at the article's purchase price, VAT included for a supplier that does not itemise
// it; the lookup closed without a choice leaves no line after "Articulo Inexistente".
TEST_P(FacturacionCompra, TheBillingConcepts) {
    admin->execute("UPDATE ARTICULOS SET ART_PRECIOCOMPRA = 80, ART_MONEDA = 1");
    seleccion_.marcar(1, "4");
    f_ = nuevo(false);
    lineas();
    ui::Grid& g = f().FSPRFacturaRenglon;
    s().GLO_CantidadRenglones = 1;
    host_.expectMessage("Se ha completado la capacidad de renglones del Comprobante", ui::MsgResult::OK);
    int tecla = ui::keys::F9;
    f().FSPRFacturaRenglon_KeyDown(tecla);
    EXPECT_EQ(g.maxRows(), 1);
    s().GLO_CantidadRenglones = 20;
    bool elige = true;
    prueba::AperturaSustituta ayuda("MFRMGrillaConceptoFacturacion", [&](forms::Apertura& a) {
        EXPECT_EQ(a.propiedad("compraventa").toText(), "C");
        EXPECT_EQ(a.propiedad("FacturacionExplotacion").toText(), "C");
        if (!elige) return;
        s().GLO_RubroElegido = "01";
        s().GLO_ArticuloElegido = 15;
    });
    f().Agrega_Concepto_Facturacion();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(numero(g, 2, RenColCantidad), 1);
    EXPECT_EQ(numero(g, 2, RenColPrecioPedido), 96.8);
    EXPECT_EQ(g.value(2, RenColPedidoTipo), "XX");
    EXPECT_EQ(g.text(2, RenColImputacion), "5.01.01.01.01");
    elige = false;
    host_.expectMessage("Articulo Inexistente", ui::MsgResult::OK);
    f().Agrega_Concepto_Facturacion();
    EXPECT_EQ(g.maxRows(), 2);
}

// A sales order's line recorded as a purchase ("LQCOV") of an article costed by list takes its cost from
// the list in force on the day; an article missing from it only warns, and the line is still built.
TEST_P(FacturacionCompra, TheCostListOfASalesOrderRecordedAsAPurchase) {
    admin->execute("UPDATE ARTICULOS SET ART_LISTACOSTO = 1, ART_MONEDA = 1");
    for (const auto& [lista, desde, hasta] :
         {std::tuple{7, db::DateTime::date(2024, 1, 1), db::DateTime::date(2024, 12, 31)},
          std::tuple{9, db::DateTime::date(2024, 1, 1), db::DateTime::date(2024, 2, 1)}})
        prueba::fila(*admin, "LCOSTOCABEZA",
                     {{"LIS_NUMEROLISTA", Value(lista)},
                      {"LIS_FECHAINICIAL", Value(desde)},
                      {"LIS_FECHAFINAL", Value(hasta)}});
    for (const int lista : {7, 9})
        prueba::fila(*admin, "LCOSTORENGLON",
                     {{"LIR_NUMEROLISTA", Value(lista)},
                      {"LIR_RUBRO", Value("01")},
                      {"LIR_SUBRUBRO", Value("01")},
                      {"LIR_CODIGOARTICULO", Value(15)},
                      {"LIR_PRECIOCOSTO", Value(lista == 7 ? 45.0 : 99.0)},
                      {"LIR_TASAINTERES", Value(2.5)}});
    s().GLO_CodigoComprobanteEmitir = "LQCOV";
    seleccion_.marcar(1, "4");
    lineas();
    const ui::Grid& g = f().FSPRFacturaRenglon;
    EXPECT_EQ(numero(g, 1, RenColCostoMoneda), 45);
    EXPECT_EQ(numero(g, 1, RenColListaCosto), 7);
    EXPECT_EQ(numero(g, 1, RenColTasaCosto), 2.5);
    admin->execute("DELETE FROM LCOSTORENGLON WHERE LIR_NUMEROLISTA = 7");
    f_ = nuevo();
    host_.expectMessage(" Articulo no presente en Lista de Costo: 01-000015", ui::MsgResult::OK);
    host_.expectMessage(" Articulo no presente en Lista de Costo: 01-000015", ui::MsgResult::OK);
    lineas();
    EXPECT_EQ(f().FSPRFacturaRenglon.maxRows(), 1);
}

}  // namespace
