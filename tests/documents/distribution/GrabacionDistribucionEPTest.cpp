// The one own-farm voucher writer on both engines: what each live line writes (internal voucher,
// item, distribution row, journal entry, audit row), the entry's date by the VAT month, the lines
// that write no entry, and the failures that must roll the document's save back; the removal that
// a modification runs before writing the lines again.
#include "tests/documents/distribution/DistribucionEP.h"
#include "tests/support/CatalogoConFalla.h"

namespace facturavariostest {
namespace {

using documents::GrabacionDistribucionEP;

TEST_P(DistribucionEP, TwoLinesOfARowWriteTwoVouchersEachWithItsItemRowEntryAndAudit) {
    s().Hoy = [] { return db::DateTime{2021, 3, 21, 14, 5, 9}; };
    ASSERT_TRUE(grabar({linea(1, "EGEP", "600", "Siembra norte"), linea(1, "EGEP", "400", "Siembra sur")}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'DI' AND "
                     "FVE_LETRACOMPROBANTE = 'I' AND FVE_SUCURSALCOMPROBANTE = 1 AND FVE_CODIGOMAE = 300"),
              2);
    // Numbers one after the other, each voucher with its own entry of branch 1.
    db::RecordSet v = admin->query(
        "SELECT FVE_NUMEROCOMPROBANTE, FVE_SUCURSAL, FVE_ASIENTO, FVE_IMPORTETOTAL, FVE_CODIGOAGP, "
        "FVE_CALLEMAE, "
        "FVE_OBSERVACIONES, FVE_CONDICIONVENTA FROM FACTURAVENTACABEZA ORDER BY FVE_NUMEROCOMPROBANTE");
    ASSERT_FALSE(v.eof());
    EXPECT_EQ(v["FVE_NUMEROCOMPROBANTE"].toInt32(), 1);
    EXPECT_EQ(v["FVE_SUCURSAL"].toInt32(), 1);
    EXPECT_EQ(v["FVE_ASIENTO"].toInt32(), 51);
    EXPECT_EQ(v["FVE_IMPORTETOTAL"].toCurrencyOr({}), monto("600"));
    EXPECT_EQ(v["FVE_CODIGOAGP"].toInt32(), 11);
    EXPECT_EQ(v["FVE_CALLEMAE"].toText(), "RUTA 5");
    EXPECT_EQ(v["FVE_OBSERVACIONES"].toText(), "Siembra norte");
    EXPECT_EQ(v["FVE_CONDICIONVENTA"].toText(), "CC");
    v.moveNext();
    EXPECT_EQ(v["FVE_NUMEROCOMPROBANTE"].toInt32(), 2);
    EXPECT_EQ(v["FVE_ASIENTO"].toInt32(), 52);
    EXPECT_EQ(asientos(), 52);
    // One item per voucher: the concept as rubro, sub-rubro and a 32-bit article, quantity 1.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM FACTURAVENTARENGLON WHERE RVE_RENGLON = 1 AND RVE_RUBRO = 'EX' AND "
               "RVE_SUBRUBRO = 'EX' AND RVE_ARTICULO = 40000 AND RVE_CODIGOMAE = 300 AND RVE_CANTIDAD = 1"),
        2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTARENGLON WHERE RVE_NUMEROCOMPROBANTE = 2 AND "
                     "RVE_PRECIOVENTA = 400"),
              1);
    // Both items are stamped with the save's moment, added and last changed, as a date and time.
    EXPECT_EQ(
        contarCon("SELECT COUNT(*) FROM FACTURAVENTARENGLON WHERE RVE_FECHAALTA = ? AND "
                  "RVE_FECHAMODIFICACION = ?",
                  {Value(db::DateTime{2021, 3, 21, 14, 5, 9}), Value(db::DateTime{2021, 3, 21, 14, 5, 9})}),
        2);
    // The document's rows name the internal voucher each line became.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = 1 AND TEP_IDCOMPROBANTE = 40 AND "
               "TEP_LINEA = 1 AND TEP_LETRACOMPROBANTE = 'I' AND TEP_NUMEROCOMPROBANTE IN (1, 2)"),
        2);
    // Each entry: debtors on the bridge account against the concept's sales account.
    db::RecordSet a = admin->query(
        "SELECT ASE_CLAVEMOVIMIENTO, ASE_REFERENCIA, ASE_CODIGOENTIDAD, ASE_NUMEROASIENTOEXT, "
        "ASE_IVACOMPROBANTE, "
        "ASE_DOCCONTABLE, ASE_IMPORTE FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = "
        "51");
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a["ASE_CLAVEMOVIMIENTO"].toText(), "DIEGEP I0001000000010100030020210315");
    EXPECT_EQ(a["ASE_REFERENCIA"].toText(),
              "Egresos a Explotaciones-DI-EGEP -I-0001-00000001-01-000300) 1-300-Cuenta 300");
    EXPECT_EQ(a["ASE_CODIGOENTIDAD"].toText(), "01000300");
    EXPECT_EQ(a["ASE_IVACOMPROBANTE"].toText(), "I-1-1");
    EXPECT_EQ(a["ASE_DOCCONTABLE"].toText(), "DVEP");
    EXPECT_EQ(a["ASE_IMPORTE"].toCurrencyOr({}), monto("600"));
    EXPECT_EQ(
        contarCon("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = 51 "
                  "AND ((ASD_COLUMNA = 'D' AND ASD_CUENTAFISICA = ?) OR (ASD_COLUMNA = 'H' AND "
                  "ASD_CUENTAFISICA = ?)) AND ASD_TOTAL = 600",
                  {Value(kPuente), Value(kSemillas)}),
        2);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'A' AND AUD_TABLA = 'Comprobante de "
               "Terceros EP' AND AUD_INFORMACION IN ('DI.EGEP-Siembra norte', 'DI.EGEP-Siembra sur')"),
        2);
}

// The entry is dated by the voucher's VAT month: a later month posts on its first day.
TEST(FechaAsientoDistribucionEP, TheEntryFollowsTheVatMonth) {
    struct Caso {
        const char* periodo;
        db::DateTime fecha;
        const char* periodoAsiento;
    } casos[] = {{"202104", db::DateTime::date(2021, 4, 1), "202104"},
                 {"202103", db::DateTime::date(2021, 3, 15), "202103"},
                 {"202102", db::DateTime::date(2021, 3, 15), "202103"},
                 {"", db::DateTime::date(2021, 3, 15), ""}};
    for (const Caso& c : casos) {
        db::DateTime fecha;
        std::string periodo;
        documents::GrabacionDistribucionEP::FechaPeriodoAsientoEP(db::DateTime::date(2021, 3, 15), c.periodo,
                                                                  fecha, periodo);
        EXPECT_EQ(fecha, c.fecha) << c.periodo;
        EXPECT_EQ(periodo, c.periodoAsiento) << c.periodo;
    }
}

TEST_P(DistribucionEP, TheStoredEntryCarriesTheDateOfItsVatMonth) {
    ASSERT_TRUE(grabar({linea(2, "EGEP", "100")}));
    db::RecordSet a =
        admin->query("SELECT ASE_FECHA, ASE_ANIOMESIVA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51");
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a["ASE_FECHA"].toDate().yyyymmdd(), "20210401");
    EXPECT_EQ(a["ASE_ANIOMESIVA"].toText(), "202104");
}

// A line that writes no entry takes no entry number: its voucher keeps branch and entry 0.
TEST_P(DistribucionEP, ALineWithoutEntryTakesNoEntryNumber) {
    struct Caso {
        const char* nombre;
        const char* codigo;
        std::int16_t uenAsiento;
    } casos[] = {{"code without accounting document", "DEP", 0}, {"entry UEN without entries", "EGEP", 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM FACTURAVENTACABEZA");
        data::DistribucionEP l = linea(1, c.codigo, "250");
        l.TEP_SUCURSALASIENTO = c.uenAsiento;
        ASSERT_TRUE(grabar({l}));
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_SUCURSAL = 0 AND FVE_ASIENTO = 0"), 1);
        EXPECT_EQ(asientos(), 50);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    }
}

TEST_P(DistribucionEP, ReleasedLinesWriteNothing) {
    ASSERT_TRUE(grabar({linea(0, "EGEP", "600"), linea(0, "EGEP", "400")}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
}

// Any step that fails raises under its routine's box, so the document's save writes nothing: a
// missing farm account, a procedure answering a number; a voucher book that gives no number has said
// which, why and that nothing was saved, and raises with no box of any level.
TEST_P(DistribucionEP, AFailedStepRaisesAndTheSaveWritesNothing) {
    struct Caso {
        const char* nombre;
        const char* procedimiento;  // answers 547; nullptr: the fault is in the data
        const char* caja;
        int cajas;  // one per level; the book's own box alone
    } casos[] = {
        {"missing farm account", nullptr, "MFRMFacturaVarios_GrabarCabezaDistExpPropia_Numero: ", 3},
        {"header", "ALTA_FACTURAVENTACABEZA", "MFRMFacturaVarios_GrabarCabezaDistExpPropia_Numero: 547", 3},
        {"item", "ALTA_FACTURAVENTARENGLON", "MFRMFacturaVarios_GrabarDetalleDistExpPropia_Numero: 547", 3},
        {"distribution row", "Alta_ComprobantesTercerosEP",
         "MFRMFacturaVarios_GrabarDetalleDistExpPropia_Numero: 547", 3},
        {"audit", "Nove_Auditoria", "MFRMFacturaVarios_AuditoriaEP_Numero: 547", 3},
        {"voucher number", "GETS_PROX_NRO_TIPOCOMPR",
         "No se pudo obtener el próximo número del talonario de comprobantes", 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::unique_ptr<prueba::CatalogoConFalla> falla;
        data::DistribucionEP l = linea(1, "EGEP", "600");
        if (c.procedimiento) {
            falla = std::make_unique<prueba::CatalogoConFalla>(c.procedimiento, 547);
            s().Catalogo = falla->get();
        } else {
            l.TEP_CUENTA = 301;
        }
        s().ProcesoGrabacion.clear();
        const std::size_t antes = host().messages().size();
        for (int i = 0; i < c.cajas; ++i) host().answer(ui::MsgResult::OK);
        EXPECT_FALSE(grabar({linea(1, "EGEP", "100"), l}));
        EXPECT_EQ(host().pendingAnswers(), 0u);
        s().Catalogo = &db::Catalogue::global();
        const auto mostroAhora = [&](const std::string& texto) {
            for (std::size_t i = antes; i < host().messages().size(); ++i)
                if (host().messages()[i].box.text.find(texto) != std::string::npos) return true;
            return false;
        };
        EXPECT_TRUE(mostroAhora(c.caja));
        EXPECT_EQ(mostroAhora("MFRMFacturaVarios_GrabarDistribucion_Numero: "), c.cajas > 1);
        for (const char* tabla :
             {"FACTURAVENTACABEZA", "FACTURAVENTARENGLON", "IETERCEROSCOMEP", "IECTBASIENTO"})
            EXPECT_EQ(contar(std::string("SELECT COUNT(*) FROM ") + tabla), 0) << tabla;
        EXPECT_EQ(asientos(), 50);
    }
}

// A modification removes what the earlier save wrote (vouchers, items, rows, entries taken away)
// and writes the lines again with new numbers; a journal entry's rows under the same key stay.
TEST_P(DistribucionEP, TheRemovalTakesAwayTheEarlierVouchersAndTheirEntries) {
    ASSERT_TRUE(grabar({linea(1, "EGEP", "600"), linea(1, "EGEP", "400")}));
    prueba::fila(*admin, "IETERCEROSCOMEP",
                 {{"TEP_SUCURSAL", Value(std::int16_t{1})},
                  {"TEP_IDCOMPROBANTE", Value(std::int32_t{40})},
                  {"TEP_LINEA", Value(std::int32_t{1})},
                  {"TEP_TIPOCOMPROBANTE", Value("DI")},
                  {"TEP_CODIGOCOMPROBANTE", Value("DAS")},
                  {"TEP_LETRACOMPROBANTE", Value("I")},
                  {"TEP_SUCURSALCOMPROBANTE", Value(std::int32_t{1})},
                  {"TEP_NUMEROCOMPROBANTE", Value(std::int32_t{90})}});
    // Lines of the document's other own-farm codes, which the removal takes away as well.
    std::int32_t n = 1;
    for (const char* codigo : {"DEP", "INEP", "CEP"})
        prueba::fila(*admin, "IETERCEROSCOMEP",
                     {{"TEP_SUCURSAL", Value(std::int16_t{1})},
                      {"TEP_IDCOMPROBANTE", Value(std::int32_t{40})},
                      {"TEP_LINEA", Value(++n)},
                      {"TEP_TIPOCOMPROBANTE", Value("DI")},
                      {"TEP_CODIGOCOMPROBANTE", Value(codigo)},
                      {"TEP_LETRACOMPROBANTE", Value("I")},
                      {"TEP_SUCURSALCOMPROBANTE", Value(std::int32_t{1})},
                      {"TEP_NUMEROCOMPROBANTE", Value(90 + n)}});
    ASSERT_TRUE(grabar({linea(1, "EGEP", "1000")}, documento(), true));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 1);
    EXPECT_EQ(contar("SELECT FVE_NUMEROCOMPROBANTE FROM FACTURAVENTACABEZA"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTARENGLON"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_CODIGOCOMPROBANTE = 'EGEP'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_CODIGOCOMPROBANTE = 'DAS'"), 1);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_CODIGOCOMPROBANTE IN ('DEP', 'INEP', 'CEP')"),
        0);
    // The two earlier entries are taken away; the new one is live.
    EXPECT_EQ(contarCon("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT IN (51, 52) AND "
                        "ASE_FECHABAJA = ?",
                        {Value(s().GLO_FechaResto)}),
              2);
    EXPECT_EQ(
        contarCon("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 53 AND (ASE_FECHABAJA IS "
                  "NULL OR ASE_FECHABAJA = ?)",
                  {Value(db::DateTime::date(1900, 1, 1))}),
        1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND AUD_INFORMACION = "
                     "'CT.FACPR-C:40-N:A 4 1234'"),
              1);
}

// The entries in dollars when the branch posts in its second currency: both lines carry the amount
// at the voucher's rate.
TEST_P(DistribucionEP, TheEntryLinesFollowTheSessionsCurrencyMode) {
    prueba::opcion(*admin, 1, 140, "2");
    documents::DocumentoDistribucionEP d = documento();
    d.moneda.Moneda = 2;
    d.moneda.Cambio = monto("200");
    ASSERT_TRUE(grabar({linea(1, "EGEP", "1000")}, d));
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 51 AND ASD_CODIGOMONEDA = "
               "2 AND ASD_TOTALMONEDA = 5 AND ASD_TOTAL = 1000"),
        2);
    // A mode the document never distributes in fails the entry and the save.
    d.moneda.modo = documents::MonedaDistribucionEP::Modo::Rechazada;
    for (int i = 0; i < 4; ++i) host().answer(ui::MsgResult::OK);
    EXPECT_FALSE(grabar({linea(1, "EGEP", "1000")}, d));
    EXPECT_TRUE(mostro("Llenar_Linea_AsientoEP_Numero: 51"));
}

ORV_ON_BOTH_ENGINES(DistribucionEP);

}  // namespace
}  // namespace facturavariostest
