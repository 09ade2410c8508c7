// The sales voucher form's writes, run inside a save on the company database and read back: a
// remito's number and lines, an invoice's number, entry, authorisation and lines, the purchase tables
// of AFIP's "CA"/"TL", the instalments, perceptions, register rows and barter row, a failed step
// rolling back with every number drawn, and two stations numbering one book.
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Estacion.h"
#include "tests/vouchers/sales_invoicing/GrabacionFacturacion.h"
#include "vouchers/GrabacionVenta.h"

namespace {

using namespace facturacion;
using namespace retenciones;
using namespace vouchers;

ORV_ON_BOTH_ENGINES(GrabacionFacturacion);

// A remito of an "NP" order keeps its header's number unless the scale's parameter asks for the
// book's; any other order takes the book's. Its lines carry warehouse, quantity and order key.
TEST_P(GrabacionFacturacion, TheRemitoNumberAndItsLines) {
    struct Caso {
        const char* pedido;
        bool scada;
        int numero, libro;
    };
    for (const Caso& c : {Caso{"NP", false, 7, 41}, Caso{"NP", true, 42, 42}, Caso{"PE", false, 42, 42}}) {
        SCOPED_TRACE(std::string(c.pedido) + (c.scada ? " scada" : ""));
        clave(s(), "RA", "RP", 7);
        s().GLO_ClaseMovimiento = 9;
        s().GLO_EntradaSalidaRemito = "S";
        f().PedidoCodigo = c.pedido;
        f().ParametroZeriziriScada = c.scada;
        f().FPLITteHoraSalida.setText("9");
        f().FPLITteMinutoSalida.setText("5");
        f().MCBXTteTipoRecorrido.addItem("Urbano");
        f().MCBXTteTipoRecorrido.setListIndex(0);
        ASSERT_TRUE(grabar());
        db::RecordSet r = admin->query("SELECT * FROM REMITOSCABEZA");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["CRE_NUMEROCOMPROBANTE"].toInt32(), c.numero);
        EXPECT_EQ(r["CRE_ENTRADASALIDA"].toText(), "S");
        EXPECT_EQ(r["CRE_HORASALIDA"].toInt32(), 905);
        EXPECT_EQ(r["CRE_RECORRIDO"].toText(), "U");
        EXPECT_EQ(r["CRE_OBSERVACION"].toText(), "Entregaurgente");
        EXPECT_EQ(r["TRA_OPERACION"].toText(), "A");
        EXPECT_EQ(libro("RA"), c.libro);
        db::RecordSet l = admin->query(
            "SELECT RRE_RENGLON, RRE_NUMEROCOMPROBANTE, RRE_DEPOSITO, RRE_CANTIDAD, RRE_PEDIDORENGLON, "
            "RRE_PEDIDOFECHA FROM REMITOSRENGLON ORDER BY RRE_RENGLON");
        for (int i = 1; i <= 2; ++i, l.moveNext()) {
            ASSERT_FALSE(l.eof());
            EXPECT_EQ(l[0].toInt32(), i);
            EXPECT_EQ(l[1].toInt32(), c.numero);
            EXPECT_EQ(l[2].toInt32(), 3);
            EXPECT_EQ(l[3].toDouble(), 2);
            EXPECT_EQ(l[4].toInt32(), i);
            EXPECT_EQ(l[5].toDate().dateOnly(), db::DateTime::date(2024, 3, 1));
        }
        // A remito writes no current account.
        EXPECT_EQ(filas("IECTASCTES") + filas("FACTURAVENTACABEZA"), 0);
        for (const char* t : {"REMITOSCABEZA", "REMITOSRENGLON"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
    }
}

// A line without warehouse stops the whole remito with its message: nothing is stored and the book's
// number comes back.
TEST_P(GrabacionFacturacion, AZeroWarehouseStopsTheRemito) {
    clave(s(), "RA", "RP", 7);
    s().GLO_ClaseMovimiento = 9;
    s().GLO_EntradaSalidaRemito = "S";
    f().FSPRFacturaRenglon.setText(2, RenColPrecio, "0");
    host_.expectMessage(std::string(kGrabar) + "GrabarAltaRenglonesRemito", ui::MsgResult::OK);
    EXPECT_FALSE(grabar());
    const std::string texto = host_.messages().back().box.text;
    EXPECT_NE(texto.find("Se está intentando grabar el remito RP-1-42/2 con depósito CERO!!!!!."),
              std::string::npos)
        << texto;
    EXPECT_EQ(filas("REMITOSCABEZA") + filas("REMITOSRENGLON"), 0);
    EXPECT_EQ(libro("RA"), 41);
}

// The invoice's number: the book's for a pre-numbered book, AFIP's for an electronic one (its book
// advancing all the same), the one it holds otherwise or when it comes from AFIP's list; the entry
// from the branch's numerator unless the code has no accounting document or the branch keeps no
// entries (branch and number 0); the CAE only for an electronic book.
TEST_P(GrabacionFacturacion, TheInvoiceNumberEntryAndAuthorisation) {
    struct Caso {
        const char* nombre;
        bool prenumerado;
        int talonario;
        bool afip;
        const char* documento;
        int numero, libro, asiento;
        int asientosManuales = 0;  // 2: the branch keeps no entries
    };
    for (const Caso& c : {Caso{"pre-numbered", true, 0, false, "FAV", 42, 42, 501},
                          Caso{"electronic", true, 3, false, "FAV", 7, 42, 501},
                          Caso{"own numbering", false, 0, false, "FAV", 7, 41, 501},
                          Caso{"from AFIP's list", true, 3, true, "FAV", 7, 41, 501},
                          Caso{"no accounting document", true, 0, false, " ", 42, 42, 0},
                          Caso{"a branch without entries", true, 0, false, "FAV", 42, 42, 0, 2}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = ?", {Value(i16(c.asientosManuales))});
        clave(s(), "DA", "FV", 7);
        s().GLO_Prenumerado = c.prenumerado;
        s().GLO_TipoTalonario = static_cast<std::int16_t>(c.talonario);
        s().GLO_DocContable = c.documento;
        s().GLO_CAEComprobante = "74123456789012";
        s().GLO_VencimientoCAE = db::DateTime::date(2024, 3, 15);
        f().AltaxAFIP = c.afip;
        ASSERT_TRUE(grabar());
        db::RecordSet r = admin->query("SELECT * FROM FACTURAVENTACABEZA");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["FVE_NUMEROCOMPROBANTE"].toInt32(), c.numero);
        EXPECT_EQ(f().FPLINumeroComprobante.value(), std::to_string(c.numero));
        EXPECT_EQ(libro("DA"), c.libro);
        EXPECT_EQ(r["FVE_SUCURSAL"].toInt32(), c.asiento ? 1 : 0);
        EXPECT_EQ(r["FVE_ASIENTO"].toInt32(), c.asiento);
        EXPECT_EQ(r["FVE_CAI"].toText(), c.talonario == 3 ? "74123456789012" : "");
        EXPECT_EQ(r["FVE_VENCIMIENTOCAI"].toDate().dateOnly(),
                  c.talonario == 3 ? db::DateTime::date(2024, 3, 15) : db::DateTime::date(1900, 1, 1));
        EXPECT_EQ(r["FVE_IMPUESTOIMPORTE01"].toDouble(), 12.5);
        EXPECT_EQ(r["FVE_IMPORTETOTAL"].toDouble(), 1222.5);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTARENGLON WHERE RVE_NUMEROCOMPROBANTE = " +
                         std::to_string(c.numero)),
                  2);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = " + std::to_string(c.numero)),
            1);
        for (const char* t : {"FACTURAVENTACABEZA", "FACTURAVENTARENGLON", "IECTASCTES"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
    }
}

// A line is stored under the columns a stored voucher is read back from, the cost currency's rate
// and the price's parts (fractions) included; a visible payment form is kept 200 above its position.
TEST_P(GrabacionFacturacion, TheInvoiceLinesAndPaymentForm) {
    f().MDBCFormaPago.addItem("Contado");
    f().MDBCFormaPago.addItem("30 días");
    f().MDBCFormaPago.setListIndex(1);
    f().MDBCFormaPago.setVisible(true);
    f().FSPRFacturaRenglon.setText(1, RenColPrecio, "150.75");
    f().FSPRFacturaRenglon.setText(1, RenColTasaPercepcionIva, "3");
    ASSERT_TRUE(grabar());
    EXPECT_EQ(contar("SELECT FVE_TIPORETGCIAS FROM FACTURAVENTACABEZA"), 201);
    db::RecordSet l = admin->query(
        "SELECT RVE_NUMERORENGLON, RVE_PRECIOVENTA, RVE_PORCENTAJEIVA, RVE_PORCENTAJEPERIVA, RVE_PEDIDOTIPO, "
        "RVE_PEDIDONUMERO, RVE_PEDIDORENGLON, RVE_PEDIDOFECHA, RVE_CANTIDAD, TRA_OPERACION FROM "
        "FACTURAVENTARENGLON ORDER "
        "BY "
        "RVE_NUMERORENGLON");
    ASSERT_EQ(l.recordCount(), 2);
    EXPECT_EQ(l[0].toInt32(), 1);
    EXPECT_EQ(l[1].toDouble(), 150.75);
    EXPECT_EQ(l[2].toDouble(), 21);
    EXPECT_EQ(l[3].toDouble(), 3);
    EXPECT_EQ(l[4].toText(), "PE");
    EXPECT_EQ(l[5].toInt32(), 90);
    EXPECT_EQ(l[6].toInt32(), 1);
    EXPECT_EQ(l[7].toDate().dateOnly(), db::DateTime::date(2024, 3, 1));
    EXPECT_EQ(l[8].toDouble(), 2);
    EXPECT_EQ(l[9].toText(), "A");  // stamped for transmission as added
}

// AFIP's "CA" and "TL" recorded from its list are the company's purchases; the same types issued
// otherwise are sales. A purchase keeps AFIP's number when its code is "FP" or "CP" or its book is not
// pre-numbered; another code on a pre-numbered book takes the book's next.
TEST_P(GrabacionFacturacion, AFIPsPurchaseTypesGoToThePurchaseTables) {
    struct Caso {
        const char* nombre;
        bool afip;
        const char* codigo;
        bool prenumerado;
        std::int32_t numero, libro;
    };
    for (const Caso& c : {Caso{"FP from AFIP's list", true, "FP", true, 7, 41},
                          Caso{"FC from AFIP's list, a pre-numbered book", true, "FC", true, 42, 42},
                          Caso{"FC from AFIP's list, a book not pre-numbered", true, "FC", false, 7, 41},
                          Caso{"issued", false, "FP", true, 42, 42}}) {
        SCOPED_TRACE(c.nombre);
        clave(s(), "CA", c.codigo, 7);
        s().GLO_TipoTalonario = 3;
        s().GLO_Prenumerado = c.prenumerado;
        s().GLO_CAEComprobante = "74123456789012";
        s().GLO_VencimientoCAE = db::DateTime::date(2024, 3, 15);
        f().FTXTCodigoComprobante.setText(c.codigo);
        f().AltaxAFIP = c.afip;
        ASSERT_TRUE(s().GLO_ConexionADO);
        ASSERT_TRUE(grabar());
        // The form reads on through the session's connection after the save.
        EXPECT_TRUE(s().GLO_ConexionADO);
        EXPECT_EQ(filas("FACTURACOMPRACABEZA"), c.afip ? 1 : 0);
        EXPECT_EQ(filas("FACTURACOMPRARENGLON"), c.afip ? 2 : 0);
        EXPECT_EQ(filas("FACTURAVENTACABEZA"), c.afip ? 0 : 1);
        if (c.afip) {
            db::RecordSet r = admin->query("SELECT * FROM FACTURACOMPRACABEZA");
            EXPECT_EQ(r["FCO_NUMEROCOMPROBANTE"].toInt32(), c.numero);
            EXPECT_EQ(r["FCO_CONFIS"].toText(), "N");
            EXPECT_EQ(r["FCO_IMPUESTOIMPORTE01"].toDouble(), 12.5);
            EXPECT_EQ(admin->scalar("SELECT SUM(RCO_CANTIDAD) FROM FACTURACOMPRARENGLON").toDouble(), 4);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURACOMPRARENGLON WHERE RCO_NUMEROCOMPROBANTE = " +
                             std::to_string(c.numero)),
                      2);
        }
        EXPECT_EQ(libro("CA"), c.libro);
        for (const char* t : {"FACTURACOMPRACABEZA", "FACTURACOMPRARENGLON", "FACTURAVENTACABEZA",
                              "FACTURAVENTARENGLON", "IECTASCTES"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
    }
}

// The current account and taxes by the voucher's kind: no plan, no movement; an internal voucher no
// perceptions and no barter row; a branch without entries the detail but no register row nor
// certificate; a credit note's VAT perception under "I3337" and "D3337"; a single perception row is
// Buenos Aires, and of several, only Buenos Aires and the City with an amount count.
TEST_P(GrabacionFacturacion, CurrentAccountAndTaxesByKind) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        int movimientos, nodebcre;
        std::vector<std::string> detalle, registro;
        int certificados;
    };
    auto percepcionIva = [&] {
        f().FPDSPercIVa.setText("30");
        f().TasaPercepcionIVA = 3;
    };
    const std::vector<Caso> casos = {
        {"no due-date plan", [&] { f().SCMDVencimientos.setEnabled(false); }, 0, 0, {}, {}, 500},
        {"internal",
         [&] {
             f().FacturaInterno = true;
             f().ComprobanteCanje = "F";
             f().DiscriminaIVA = true;
             percepcionIva();
         },
         1,
         0,
         {},
         {},
         500},
        {"barter",
         [&] {
             f().ComprobanteCanje = "F";
             f().DiscriminaIVA = true;
         },
         1,
         1,
         {},
         {},
         500},
        {"branch without entries",
         [&] {
             admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2");
             percepcionIva();
         },
         1,
         0,
         {"I3337"},
         {},
         500},
        {"credit note",
         [&] {
             s().GLO_AfectacionComprobante = "H";
             percepcionIva();
         },
         1,
         0,
         {"I3337"},
         {"D3337"},
         501},
        {"one row",
         [&] {
             percepciones({{"IB_PERCEPCION_013_0000", "25", "2.5"}});
         },
         1,
         0,
         {"B3895"},
         {"B3895"},
         501},
        {"several rows",
         [&] {
             percepciones({{"IB_PERCEPCION_002_0000", "25", "2.5"},
                           {"IB_PERCEPCION_013_0000", "10", "1"},
                           {"IB_PERCEPCION_005_0000", "7", "1"},
                           {"IB_PERCEPCION_013_0000", "0", "1"}});
         },
         1,
         0,
         {"B3895", "B939"},
         {"B3895", "B939"},
         502},
    };
    auto codigos = [&](const char* sql) {
        std::vector<std::string> v;
        for (db::RecordSet r = admin->query(sql); !r.eof(); r.moveNext()) v.push_back(r[0].toText());
        return v;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        f_ = formulario(s(), "7");
        renglones(1);
        clave(s(), "DA", "FV", 7);
        s().GLO_AfectacionComprobante = "D";
        c.preparar();
        ASSERT_TRUE(grabar());
        EXPECT_EQ(filas("IECTASCTES"), c.movimientos);
        EXPECT_EQ(filas("NODEBCREPENDIENTES"), c.nodebcre);
        EXPECT_EQ(codigos("SELECT DIM_CODCOMCONIMPOSITIV FROM IECTASCTESIM ORDER BY DIM_CODCOMCONIMPOSITIV"),
                  c.detalle);
        EXPECT_EQ(codigos("SELECT PRR_CODCOMRETENCION FROM IETIPOSENTRETEN ORDER BY PRR_CODCOMRETENCION"),
                  c.registro);
        EXPECT_EQ(numerador("NUMERADOR_CERTIFICADOS"), c.certificados);
        for (const char* t : {"FACTURAVENTACABEZA", "FACTURAVENTARENGLON", "IECTASCTES", "IECTASCTESIM",
                              "IETIPOSENTRETEN", "NODEBCREPENDIENTES"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 0");
    }
}

// A voucher dated in a closed VAT period registers its VAT perception in the first open period, on its
// first day; the header sends the single row's rate.
TEST_P(GrabacionFacturacion, AClosedVatPeriodRegistersInTheFirstOpenOne) {
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVAVENTAS = '202403'");
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    f().FPDSPercIVa.setText("30");
    f().TasaPercepcionIVA = 3;
    percepciones({{"IB_PERCEPCION_002_0000", "25", "2.5"}});
    ASSERT_TRUE(grabar());
    db::RecordSet r = admin->query(
        "SELECT PRR_ANIOMES, PRR_FECHAVENCIMIENTO FROM IETIPOSENTRETEN WHERE PRR_CODCOMRETENCION = 'I3337'");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r[0].toText(), "202404");
    EXPECT_EQ(r[1].toDate().dateOnly(), db::DateTime::date(2024, 4, 1));
    EXPECT_EQ(admin->scalar("SELECT FVE_TASAIIBB FROM FACTURAVENTACABEZA").toDouble(), 2.5);
}

// A step whose procedure fails shows the save error box with its call and rolls the whole save back:
// the book's number, the entry number and the certificate come back with it.
TEST_P(GrabacionFacturacion, AFailedStepRollsEverythingBack) {
    for (const char* paso :
         {"ALTA_FACTURAVENTACABEZA", "ALTA_FACTURAVENTAQR", "ALTA_FACTURAVENTARENGLON", "ALTA_IECTASCTES",
          "ALTA_IECTASCTESIM", "ALTA_RETENCIONESMENSUALES", "ALTA_NODEBCREPENDIENTES", "ALTA_REMITOSCABEZA",
          "ALTA_REMITOSRENGLON", "ALTA_FACTURACOMPRACABEZA", "ALTA_FACTURACOMPRARENGLON"}) {
        SCOPED_TRACE(paso);
        const std::string p = paso;
        f_ = formulario(s(), "7");
        renglones(2);
        clave(s(), "DA", "FV", 7);
        s().GLO_ClaseMovimiento = 1;
        f().FPDSPercIVa.setText("30");
        f().ComprobanteCanje = "F";
        f().DiscriminaIVA = true;
        if (p.find("REMITOS") != std::string::npos) {
            clave(s(), "RA", "RP", 7);
            s().GLO_ClaseMovimiento = 9;
        }
        if (p.find("COMPRA") != std::string::npos) {
            clave(s(), "CA", "FP", 7);
            f().AltaxAFIP = true;
            f().FTXTCodigoComprobante.setText("FP");
        }
        prueba::CatalogoConFalla catalogo(paso, 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        host_.expectMessage(std::string(kGrabar) + "{?=CALL " + paso, ui::MsgResult::OK);
        EXPECT_FALSE(grabar(f(), true));
        s().Catalogo = propio;
        EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("FACTURAVENTAQR") + filas("FACTURAVENTARENGLON") +
                      filas("IECTASCTES") + filas("IECTASCTESIM") + filas("IETIPOSENTRETEN") +
                      filas("NODEBCREPENDIENTES") + filas("REMITOSCABEZA") + filas("REMITOSRENGLON") +
                      filas("FACTURACOMPRACABEZA") + filas("FACTURACOMPRARENGLON"),
                  0);
        for (const char* t : {"DA", "RA", "CA"}) EXPECT_EQ(libro(t), 41) << t;
        EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), 500);
        EXPECT_EQ(numerador("NUMERADOR_CERTIFICADOS"), 500);
    }
}

// A step whose statement meets a row another station's save holds, its lock box answered "Cancelar":
// the refusal is told once, in the program's words and naming the station, not as the save error box,
// and the whole save rolls back.
TEST_P(GrabacionFacturacion, AStepMeetingARowAnotherStationHoldsIsToldOnceInTheProgramsWords) {
    for (const char* paso : {"ALTA_FACTURAVENTACABEZA", "ALTA_FACTURAVENTARENGLON", "ALTA_IECTASCTES",
                             "ALTA_REMITOSCABEZA", "ALTA_FACTURACOMPRACABEZA"}) {
        SCOPED_TRACE(paso);
        const std::string p = paso;
        const std::string tabla = p.substr(5);
        f_ = formulario(s(), "7");
        renglones(2);
        clave(s(), "DA", "FV", 7);
        s().GLO_ClaseMovimiento = 1;
        f().FPDSPercIVa.setText("30");
        f().ComprobanteCanje = "F";
        f().DiscriminaIVA = true;
        if (p.find("REMITOS") != std::string::npos) {
            clave(s(), "RA", "RP", 7);
            s().GLO_ClaseMovimiento = 9;
        }
        if (p.find("COMPRA") != std::string::npos) {
            clave(s(), "CA", "FP", 7);
            f().AltaxAFIP = true;
            f().FTXTCodigoComprobante.setText("FP");
        }
        prueba::CatalogoConRegistroTomado catalogo(paso, tabla, "Orvanel:LUIS@PC-LUIS");
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        host_.expectMessage(ui::MsgIcon::Exclamation,
                            "Otra estación tiene tomado un registro que esta grabación necesita (tabla " +
                                tabla +
                                ")\r\nUSUARIO=LUIS\r\nMAQUINA=PC-LUIS\r\nNo se grabó nada. Reintente cuando "
                                "la otra estación termine.",
                            ui::MsgResult::OK, prueba::kCajaBloqueo);
        const std::size_t antes = host_.messages().size();
        EXPECT_FALSE(grabar(f(), true));
        s().Catalogo = propio;
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(host_.messages().size(), antes + 1);
        EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("FACTURAVENTARENGLON") + filas("IECTASCTES") +
                      filas("REMITOSCABEZA") + filas("FACTURACOMPRACABEZA"),
                  0);
        for (const char* t : {"DA", "RA", "CA"}) EXPECT_EQ(libro(t), 41) << t;
        EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), 500);
    }
}

// A database that lacks a perception writer's procedure stops the save before that writer runs: the
// box names the step, nothing stays written and the book's number comes back.
TEST_P(GrabacionFacturacion, ADatabaseWithoutAPerceptionWritersProcedure) {
    for (const auto& [procedimiento, paso] :
         {std::pair{"ALTA_IECTASCTESIM", "GrabarAltaCtaCteIm"},
          std::pair{"ALTA_RETENCIONESMENSUALES", "GrabarRetencionesMensuales"}}) {
        SCOPED_TRACE(procedimiento);
        f_ = formulario(s(), "7");
        renglones(2);
        clave(s(), "DA", "FV", 7);
        s().GLO_ClaseMovimiento = 1;
        f().FPDSPercIVa.setText("30");
        s().ProcesoGrabacion.clear();
        const prueba::CatalogoSin sin(procedimiento);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = sin.get();
        host_.expectMessage(std::string(kGrabar) + paso, ui::MsgResult::OK);
        EXPECT_FALSE(grabar());
        s().Catalogo = propio;
        EXPECT_EQ(s().ProcesoGrabacion, paso);
        EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("IECTASCTES") + filas("IECTASCTESIM") +
                      filas("IETIPOSENTRETEN"),
                  0);
        EXPECT_EQ(libro("DA"), 41);
    }
}

// A counter that gives no number stops the save under the header's step: nothing is written, no row
// numbered 0. The book's box names it and says nothing was saved, and is the only one; the entry
// numerator's is followed by "No se grabó nada." and nothing more (never the save error box).
TEST_P(GrabacionFacturacion, AnExhaustedCounterWritesNothing) {
    struct Caso {
        const char* nombre;
        const char* sql;
        std::string aviso;  // what the counter says first
        bool cajaGrabacion;
    };
    for (const Caso& c : {Caso{"book", "UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 41",
                               "no tiene más números: ya dio el 41, su número final.", false},
                          Caso{"entry", "UPDATE IESUCURSALESNUM SET SUN_TOPE = 500",
                               "El Numerador NUMERADOR_ASIENTOS supera el límite asignado.", true}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute(c.sql);
        host_.expectMessage(c.aviso, ui::MsgResult::OK);
        if (c.cajaGrabacion)
            host_.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
        const std::size_t cajas = host_.messages().size();
        EXPECT_FALSE(grabar());
        EXPECT_EQ(host_.messages().size(), cajas + (c.cajaGrabacion ? 2 : 1));
        EXPECT_EQ(s().ProcesoGrabacion, "GrabarAltaCabeza");
        EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("FACTURAVENTARENGLON") + filas("IECTASCTES"), 0);
        EXPECT_EQ(libro("DA"), 41);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = NULL");
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_TOPE = NULL");
    }
}

// Two stations saving on one book at once get different numbers (the second waits for the first
// one's save); the same voucher stored twice fails on the header's key.
TEST_P(GrabacionFacturacion, TwoStationsAndTheSameVoucherTwice) {
    auto otra = estacion("LUIS", "PC-LUIS");
    data::Session& s2 = **otra;
    s2.GLO_ParametrosIE = s().GLO_ParametrosIE;
    s2.GLO_Subsistema = s().GLO_Subsistema;
    s2.GLO_FechaResto = kFecha;
    s2.GLO_Prenumerado = true;
    s2.GLO_DocContable = "FAV";
    s2.GLO_AfectacionComprobante = "D";
    s2.GLO_ClaseMovimiento = 1;
    clave(s2, "DA", "FV", 0);
    std::unique_ptr<F> segunda = formulario(s2, "0");
    bool ok2 = false;
    {
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(f().GrabarAltaCabeza());
        prueba::EstacionEnHilo t([&] {
            data::TransaccionGrabacion g2(s2);
            ok2 = segunda->GrabarAltaCabeza() && g2.CommitTrans();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(grabacion.CommitTrans());
        t.terminar();
    }
    EXPECT_TRUE(ok2);
    EXPECT_EQ(s().GLO_NumeroComprobante, 42);
    EXPECT_EQ(s2.GLO_NumeroComprobante, 43);
    EXPECT_EQ(f().LOC_NumeroAsiento, 501);
    EXPECT_EQ(segunda->LOC_NumeroAsiento, 502);

    // The same voucher again, on a book the form does not number.
    s().GLO_Prenumerado = false;
    s().GLO_NumeroComprobante = 42;
    host_.expectMessage(
        "\r\rYa existe un registro grabado con la misma identificación en la tabla FACTURAVENTACABEZA.\r\nNo "
        "se "
        "grabó nada.",
        ui::MsgResult::OK, "Registro Existente");
    EXPECT_FALSE(grabar());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_NUMEROCOMPROBANTE = 42"), 1);
    EXPECT_EQ(filas("FACTURAVENTARENGLON"), 0);
}

// The company's bank account named for AFIP (a credit invoice's CBU and alias, trimmed): none, or two
// of that name, gives none and leaves what the caller had; a table that cannot be read gives none
// after the gateway's box; asked by no name, any of the account's rows.
TEST_P(GrabacionFacturacion, TheCompanysBankAccountForAFIP) {
    const auto cuentaBancaria = [&](int item, const char* cbu) {
        prueba::fila(*admin, "MAESTROCUENTASCTASBANCARIAS",
                     {{"MCB_CODIGOUEN", Value(i16(1))},
                      {"MCB_CODIGOMAE", Value(900)},
                      {"MCB_ITEM", Value(item)},
                      {"MCB_DESCRIPCION", Value("AFIP")},
                      {"MCB_CBU", Value(cbu)},
                      {"MCB_ALIASCBU", Value(" EMPRESA.AFIP ")}});
    };
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        bool hallada;
        const char* cbu;
        const char* alias;
        const char* descripcion = "AFIP";
    };
    const std::vector<Caso> casos = {
        {"none", [] {}, false, "antes", "antes"},
        {"one", [&] { cuentaBancaria(1, "0110599520000001234567"); }, true, "0110599520000001234567",
         "EMPRESA.AFIP"},
        {"two of that name",
         [&] {
             cuentaBancaria(1, "0110599520000001234567");
             cuentaBancaria(2, "0720000788000001234567");
         },
         false, "antes", "antes"},
        {"two, asked by no name",
         [&] {
             cuentaBancaria(1, "0110599520000001234567");
             cuentaBancaria(2, "0110599520000001234567");
         },
         true, "0110599520000001234567", "EMPRESA.AFIP", ""},
        {"no table",
         [&] {
             admin->execute("DROP TABLE MAESTROCUENTASCTASBANCARIAS");
             host_.expectMessage("No se puede obtener el ADO Recorset", ui::MsgResult::OK);
         },
         false, "antes", "antes"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        std::string cbu = "antes", alias = "antes";
        EXPECT_EQ(ObtenerCbuCuenta(s(), 1, 900, c.descripcion, cbu, alias), c.hallada);
        EXPECT_EQ(cbu, c.cbu);
        EXPECT_EQ(alias, c.alias);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        if (std::string(c.nombre) != "no table") admin->execute("DELETE FROM MAESTROCUENTASCTASBANCARIAS");
    }
}

}  // namespace
