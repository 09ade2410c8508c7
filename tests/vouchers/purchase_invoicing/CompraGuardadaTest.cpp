// The purchase voucher's entry lines (the invoiced vouchers' builder with the purchase rules), its
// perception register rows with their certificates, and a stored voucher shown for consult or delete.
#include "tests/vouchers/purchase_invoicing/FacturacionCompra.h"

namespace {

using namespace compras;

constexpr const char* kGrabar = "Ha Ocurrido un Error al Intentar Grabar en:  ";

class CompraGuardada : public FacturacionCompra {
  protected:
    void SetUp() override {
        FacturacionCompra::SetUp();
        if (IsSkipped()) return;
        seleccion_.marcar(1, "10");
        lineas();
        cuotas("1210");
    }
    // The perception grid's jurisdictions: logical key and amount, their sum in the field.
    void jurisdicciones(std::vector<std::pair<const char*, const char*>> filas) {
        ui::Grid& g = f().FSPRPercepciones;
        g.setMaxRows(static_cast<int>(filas.size()));
        double suma = 0;
        for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
            g.setText(i + 1, ComPercDescripcion, "Provincia");
            g.setText(i + 1, ComPercClave, filas[i].first);
            g.setText(i + 1, ComPercImporte, filas[i].second);
            suma += std::atof(filas[i].second);
        }
        f().FPDSPercIIBB.setText(std::to_string(suma));
    }
    std::vector<std::string> lineasAsiento() {
        std::int32_t n = 0;
        f().Llenar_Linea_Asiento(n);
        std::vector<std::string> v;
        for (const auto& r : f().RenglonesAsiento)
            v.push_back(r.ASD_COLUMNA + " " + r.ASD_CLAVELOGICAMODELO + " " + r.ASD_TOTAL.toString());
        EXPECT_EQ(n, static_cast<std::int32_t>(v.size()));
        return v;
    }
};
ORV_ON_BOTH_ENGINES(CompraGuardada);

// A purchase invoice ("H") of 1210 with VAT 210 and one taxed line of 1000: the creditor "H" 1210, the
// purchase "D" 1000, the VAT 210 with its side left to the model; no sub-journal still takes the
// purchase keys; one perception row is one "IB_PERCEPCION" line, two rows a line each by their key; a
// negative line keeps its sign.
TEST_P(CompraGuardada, TheJournalEntryLines) {
    struct Caso {
        const char* nombre;
        const char* subdiario;
        std::vector<std::pair<const char*, const char*>> percepciones;
        const char* importeLinea;
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {"factura", "C", {}, nullptr, {"H ACREEDORES_POR_COMPRAS 1210", "D COMPRAS 1000", " IVA 210"}},
        {"sin subdiario", "", {}, nullptr, {"H ACREEDORES_POR_COMPRAS 1210", "D COMPRAS 1000", " IVA 210"}},
        {"una percepcion",
         "C",
         {{"IB_PERCEPCION_01900", "30"}},
         nullptr,
         {"H ACREEDORES_POR_COMPRAS 1210", "D COMPRAS 1000", " IVA 210", " IB_PERCEPCION 30"}},
        {"dos percepciones",
         "C",
         {{"IB_PERCEPCION_01900", "20"}, {"IB_PERCEPCION_02000", "10"}},
         nullptr,
         {"H ACREEDORES_POR_COMPRAS 1210", "D COMPRAS 1000", " IVA 210", " IB_PERCEPCION_01900 20",
          " IB_PERCEPCION_02000 10"}},
        {"renglon negativo",
         "C",
         {},
         "-1000",
         {"H ACREEDORES_POR_COMPRAS 1210", "H COMPRAS -1000", " IVA 210"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s().GLO_SubdiarioIva = c.subdiario;
        f().FSPRPercepciones.setMaxRows(0);
        f().FPDSPercIIBB.setText("0");
        if (!c.percepciones.empty()) jurisdicciones(c.percepciones);
        if (c.importeLinea) {
            f().FSPRFacturaRenglon.setFormula(1, RenColImporte, "");
            f().FSPRFacturaRenglon.setText(1, RenColImporte, c.importeLinea);
        }
        f().FPDSTotal.setText("1210");
        EXPECT_EQ(lineasAsiento(), c.lineas);
    }
}

// The jurisdictions of the voucher's journal model, one row each in the order of their accounts, its
// description, no amount and its logical key: the amount typed on a row posts under that key, a row
// left at 0 posts nothing.
TEST_P(CompraGuardada, TheJurisdictionsOfTheJournalModel) {
    for (const auto& [secuencia, clave, cuenta, descripcion] :
         {std::tuple{4, "IB_PERCEPCION_02000", "2", "Ciudad"}, {5, "IB_PERCEPCION_01900", "1", "Provincia"}})
        prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                     {{"CTM_SUCURSAL", Value(i16(1))},
                      {"CTM_CODIGO", Value("FAC")},
                      {"CTM_COLUMNA", Value("D")},
                      {"CTM_NROSECUENCIA", Value(i16(secuencia))},
                      {"CTM_CLAVELOGICA", Value(clave)},
                      {"CTM_CUENTAFISICA", Value(cuenta)},
                      {"CTM_DESCRIPCION", Value(descripcion)}});
    s().GLO_DocContable = "FAC";
    f().CargarPercepcionesIIBB();
    ui::Grid& p = f().FSPRPercepciones;
    ASSERT_EQ(p.maxRows(), 2);
    const std::vector<std::vector<std::string>> esperadas = {{"Provincia", "0.00", "IB_PERCEPCION_01900"},
                                                             {"Ciudad", "0.00", "IB_PERCEPCION_02000"}};
    for (int fila = 1; fila <= 2; ++fila)
        EXPECT_EQ((std::vector<std::string>{p.text(fila, ComPercDescripcion), p.text(fila, ComPercImporte),
                                            p.text(fila, ComPercClave)}),
                  esperadas[static_cast<std::size_t>(fila - 1)])
            << "fila " << fila;
    EXPECT_TRUE(f().SCMDPercIIBB.enabled());
    p.setText(2, ComPercImporte, "30");
    f().FPDSPercIIBB.setText("30");
    f().FPDSTotal.setText("1240");
    EXPECT_EQ(lineasAsiento(), (std::vector<std::string>{"H ACREEDORES_POR_COMPRAS 1240", "D COMPRAS 1000",
                                                         " IVA 210", " IB_PERCEPCION_02000 30"}));
}

// The register rows: a VAT perception of 21 on 1000 ("D") is one "E3337" row of base 1000 and rate
// 2.10 dated at the VAT date; a credit note's gross-income perception "C3895" is dated at the first
// due date; of two jurisdictions one at 0 writes one row with the other's postal code and the subtotal
// as base (a debit's "E3895" alike, cents too), one jurisdiction alone is one amount with the account's
// postal code; with internal taxes in the base ("B3895" or "D3895", EMP_PIBRIMPINT 1) the rate stays on
// the subtotal, rounded to 2; every row in the voucher's VAT month with concept 0, the minimum of its
// tax (VAT's or gross income's), the supplier's name, the plan's description as reference, and the
// address with the locality of its postal code.
TEST_P(CompraGuardada, ThePerceptionRegisterRows) {
    struct Caso {
        const char* nombre;
        const char* clave;
        const char *percIva, *percIIBB;
        std::vector<std::pair<const char*, const char*>> percepciones;
        double base, tasa, importe;
        const char* fecha;
        int postal;
        const char* subtotal = "1000";
    };
    admin->execute("INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_PIBRIMPINT) VALUES ('Acopios', 1)");
    s().GLO_EmpresaIE = admin->query("SELECT * FROM IEEMPRESA");
    f().FPDSImpuestosInternos.setText("50");
    f().MinimoPercepcionIVA = 100;
    f().LOC_MinimoPercIIBB = 150;
    const Caso casos[] = {
        {"percepcion de IVA", "E3337", "21", "0", {}, 1000, 2.1, 21, "05/03/2024", 1900},
        {"nota de credito", "C3895", "0", "30", {}, 1000, 3, 30, "05/04/2024", 1900},
        {"dos jurisdicciones",
         "C3895",
         "0",
         "",
         {{"IB_PERCEPCION_01900", "0"}, {"IB_PERCEPCION_02000", "25"}},
         1000,
         2.5,
         25,
         "05/04/2024",
         2000},
        {"impuestos internos en la base", "B3895", "0", "30", {}, 1050, 3, 30, "05/04/2024", 1900},
        {"impuestos internos en la base, credito", "D3895", "0", "30", {}, 1050, 3, 30, "05/04/2024", 1900},
        {"tasa con decimales", "C3895", "0", "25.57", {}, 1000, 2.56, 25.57, "05/04/2024", 1900},
        // A single jurisdiction row is one amount, with the account's postal code.
        {"una jurisdiccion",
         "C3895",
         "0",
         "",
         {{"IB_PERCEPCION_02000", "30"}},
         1000,
         3,
         30,
         "05/04/2024",
         1900},
        {"dos jurisdicciones de centavos, debito",
         "E3895",
         "0",
         "",
         {{"IB_PERCEPCION_01900", "0"}, {"IB_PERCEPCION_02000", "0.57"}},
         1000,
         0.06,
         0.57,
         "05/04/2024",
         2000},
        // A subtotal of 1 is a subtotal: the rate is the perception against it.
        {"subtotal de 1", "C3895", "0", "0.02", {}, 1, 2, 0.02, "05/04/2024", 1900, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IETIPOSENTRETEN");
        f().FSPRPercepciones.setMaxRows(0);
        f().FPDSPercIVa.setText(c.percIva);
        f().FPDSPercIIBB.setText(c.percIIBB);
        if (!c.percepciones.empty()) jurisdicciones(c.percepciones);
        f().FPDSSubtotal.setText(c.subtotal);
        f().LOC_ClaveImpuesto = c.clave;
        ASSERT_TRUE(documents::GrabarEnTransaccion(s(), [&] { return f().GrabarRetencionesMensuales(); }));
        db::RecordSet r = admin->query("SELECT * FROM IETIPOSENTRETEN");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["PRR_CODCOMRETENCION"].toText(), c.clave);
        EXPECT_DOUBLE_EQ(r["PRR_BASERETENCION"].toDoubleOr(0), c.base);
        EXPECT_DOUBLE_EQ(r["PRR_TASA"].toDoubleOr(0), c.tasa);
        EXPECT_DOUBLE_EQ(r["PRR_TOTALRETENCION"].toDoubleOr(0), c.importe);
        EXPECT_EQ(r["PRR_FECHAVENCIMIENTO"].toDate().dateOnly().ddmmyyyy(), c.fecha);
        EXPECT_EQ(r["PRR_CODIGOPOSTAL"].toInt32Or(0), c.postal);
        EXPECT_EQ(r["PRR_ANIOMES"].toText(), "202403");
        EXPECT_EQ(r["PRR_CONCEPTO"].toInt32Or(-1), 0);
        EXPECT_EQ(r["PRR_MINIMONOIMPONIBLE"].toDoubleOr(0), std::string(c.clave) == "E3337" ? 100 : 150);
        EXPECT_EQ(r["PRR_RAZONCERTIFICADO"].toText(), "Cuenta 100");
        EXPECT_EQ(r["PRR_REFERENCIA"].toText(), "Factura compra");
        const std::string postal = std::to_string(c.postal);
        EXPECT_EQ(os::Trim(r["PRR_DOMICILIOCERTIFICADO"].toText()),
                  "Mitre 120    (" + postal + ") Ciudad " + postal);
        r.moveNext();
        EXPECT_TRUE(r.eof());
    }
}

// Each row takes a certificate of its own; a numerator that has none left stops the save with error
// 3 under the register's step and nothing stays written.
TEST_P(CompraGuardada, EachRowItsCertificateAndAnExhaustedNumerator) {
    jurisdicciones({{"IB_PERCEPCION_01900", "10"}, {"IB_PERCEPCION_02000", "5"}});
    f().LOC_ClaveImpuesto = "C3895";
    ASSERT_TRUE(documents::GrabarEnTransaccion(s(), [&] { return f().GrabarRetencionesMensuales(); }));
    EXPECT_EQ(contar("SELECT MIN(PRR_IDCERTIFICADO) FROM IETIPOSENTRETEN"), 501);
    EXPECT_EQ(contar("SELECT MAX(PRR_IDCERTIFICADO) FROM IETIPOSENTRETEN"), 502);
    admin->execute("DELETE FROM IETIPOSENTRETEN");
    admin->execute(
        "UPDATE IESUCURSALESNUM SET SUN_TOPE = 502 WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'");
    host_.expectMessage("El Numerador NUMERADOR_CERTIFICADOS supera el límite asignado.", ui::MsgResult::OK);
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(documents::GrabarEnTransaccion(s(), [&] { return f().GrabarRetencionesMensuales(); }));
    EXPECT_EQ(s().ProcesoGrabacion, "GrabarRetencionesMensuales");
    EXPECT_EQ(filas("IETIPOSENTRETEN"), 0);
    EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'"),
              502);
}

// A stored voucher shown: a null fiscal mark with a CAI due date shows an empty field; "FP" is a
// settlement on behalf of others; "NCINT" shows its exploitation as "Subcuenta"; a grouping that is
// gone, or a voucher without lines, gives its message and hides the form.
TEST_P(CompraGuardada, AStoredVoucherShown) {
    codigo("CA", "FC", "Factura de compra", 1);
    codigo("CA", "FP", "Liquidacion", 1);
    codigo("CA", "NCINT", "Nota interna", 2);
    prueba::fila(*admin, "CONDICIONIVA",
                 {{"IVA_CODIGO", Value(i16(1))},
                  {"IVA_SITUACION", Value("Responsable Inscripto")},
                  {"IVA_DISCRIMINAIVA", Value("D")}});
    prueba::fila(*admin, "AGRUPACIONES", {{"AGP_CODIGO", Value(1)}, {"AGP_DESCRIPCION", Value("General")}});
    prueba::fila(*admin, "EXPLOTACIONESCUENTA",
                 {{"EXC_CODIGOUENCTA", Value(i16(1))},
                  {"EXC_CODIGOMAE", Value(100)},
                  {"EXC_CODIGOEXP", Value(4)},
                  {"EXC_DESCRIPCION", Value("Campo Norte")}});
    prueba::fila(
        *admin, "IMPLEMENTACIONESFECHA",
        {{"IFH_CODIGO", Value(i16{3})}, {"IFH_FECHAVIGENCIA", Value(db::DateTime::date(2020, 1, 1))}});
    // An article that is no input: its voucher needs no application rows.
    admin->execute("UPDATE ARTICULOS SET ART_TIPOINSUMO = 'N'");
    struct Caso {
        const char* nombre;
        const char* codigo;
        int agrupacion;
        bool conLineas;
        const char* mensaje;  // nullptr: shown
        bool liquidacion;
        const char* etiqueta;
    };
    const Caso casos[] = {
        {"factura", "FC", 1, true, nullptr, false, "Agrupación"},
        {"liquidacion", "FP", 1, true, nullptr, true, "Agrupación"},
        {"nota interna", "NCINT", 4, true, nullptr, false, "Subcuenta"},
        {"agrupacion borrada", "FC", 9, true,
         "No se Puede Leer el Registro de Agrupacion indicado en el movimiento", false, ""},
        {"sin renglones", "FC", 1, false, "No se Pueden Leer los Renglones del Movimiento seleccionado",
         false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* t : {"FACTURACOMPRACABEZA", "FACTURACOMPRARENGLON", "APLIFACVTAREMITO"})
            admin->execute(std::string("DELETE FROM ") + t);
        s().GLO_CodigoComprobante = c.codigo;
        f_ = nuevo();
        f().MDBCAgrupacion.addItem("General", c.agrupacion);
        f().MDBCAgrupacion.setListIndex(0);
        f().FSPRFacturaRenglon.setMaxRows(0);
        seleccion_.FSPRPedidosRenglon.setMaxRows(0);
        seleccion_.marcar(1, "10");
        lineas();
        ASSERT_TRUE(documents::GrabarEnTransaccion(s(), [&] { return f().GrabarAltaCabeza(); }));
        if (c.conLineas) {
            ASSERT_TRUE(documents::GrabarEnTransaccion(s(), [&] { return f().GrabarAltaRenglones(1); }));
        }
        admin->execute("UPDATE FACTURACOMPRACABEZA SET FCO_CONFIS = NULL");
        f_ = std::make_unique<F>(s());
        f().LOC_Modo = "C";
        f().show();
        if (c.mensaje) host_.expectMessage(c.mensaje, ui::MsgResult::OK);
        EXPECT_EQ(f().CargarComprobanteCompra(), c.mensaje == nullptr);
        EXPECT_EQ(f().isVisible(), c.mensaje == nullptr);
        if (c.mensaje) continue;
        EXPECT_EQ(f().FTXTCompFiscal.text(), "");
        EXPECT_EQ(f().FPDTVtoCAI.text(), "30/06/2024");
        EXPECT_EQ(f().FacturaLiquidacionCtaOrden, c.liquidacion);
        EXPECT_EQ(f().MLBLAgrupacion.caption(), c.etiqueta);
        EXPECT_EQ(f().FSPRFacturaRenglon.maxRows(), 1);
        EXPECT_EQ(f().FSPRFacturaAplicacion.maxRows(), 0);
        EXPECT_EQ(importe(f().FPDSTotal), 1210);
        EXPECT_EQ(f().FMSKDnicuit.text(), "20-12345678-6");
    }
}

}  // namespace
