// The application voucher of exchange differences ("MA" / "DCAPL" / "X"): a new voucher from the
// chosen differences and its number, a save that fails and leaves nothing, the numbering of two
// saves at once, the views of a difference and of a voucher, the deletion, and leaving the form.
#include "data/Grabacion.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/exchange_difference/MFRMAplicacionDifCambio.h"

#include <chrono>
#include <thread>

namespace {

using namespace retenciones;
using vouchers::MFRMAplicacionDifCambio;

constexpr const char* kForm = "MFRMAplicacionDifCambio";
constexpr const char* kGrabar = "Ha Ocurrido un Error al Intentar Grabar en:  ";
const db::DateTime kFecha = db::DateTime::date(2024, 3, 5);

class AplicacionDifCambio : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        s().GLO_CodigoUEN = 1;
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value("MA")},
                      {"TCC_CODIGO", Value("DCAPL")},
                      {"TCC_LETRA", Value("X")},
                      {"TCC_DENOMINACION", Value("Aplicación Dif. Cambio")},
                      {"TCC_CLASEMOV", Value(i16(60))}});
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value("MA")},
                      {"TCO_SUCURSAL", Value(i16(1))},
                      {"TCO_LETRA", Value("X")},
                      {"TCO_NUMEROINICIO", Value(0)},
                      {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 1, 1))},
                      {"TCO_TIPOTALONARIO", Value(i16(0))},
                      {"TCO_CODIGOFECHA", Value(i16(0))}});
        // The account's address and tax data, each field its own value.
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CALLE = 'SAN MARTIN', MAE_NUMERO = 1234, MAE_BLOQUE = 'B7', "
            "MAE_PISO = '3', MAE_DEPTO = 'C', MAE_CODIGOPOSTAL = 2000, MAE_CODIGOIDENTIFICACION = 80, "
            "MAE_DNICUIT = '30712345679', MAE_SITUACIONIVA = 6, MAE_REGPRODUCTORES = 55, "
            "MAE_CONCEPTOGCIAS = 9 WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
    }

    // A purchase difference of account 100 to apply in full.
    static data::DiferenciaCambioSeleccionada diferencia(std::int32_t numero, double importe) {
        data::DiferenciaCambioSeleccionada d;
        d.TipoComprobante = "FC";
        d.CodigoComprobante = "FCA";
        d.LetraComprobante = "A";
        d.PuntoVenta = 2;
        d.Numero = numero;
        d.Fecha = db::DateTime::date(2024, 2, 1);
        d.Cuota = 1;
        d.NumeroDC = 1;
        d.TipoEntidad = 1;
        d.CodigoCtaCte = 1;
        d.ImporteAplicar = importe;
        return d;
    }
    // The two differences of 150.00, the debit and the credit, as the pending grid hands them over.
    void elegirDiferencias() {
        s().GLO_DifCambioSeleccionadas = {diferencia(501, 150), diferencia(502, 150)};
    }

    // The voucher opened by name in `modo` as its openers do; the script runs while it is shown.
    void abrir(const std::string& modo, int consulta,
               const std::function<void(MFRMAplicacionDifCambio&)>& script) {
        s().GLO_Modo = modo;
        host_.onModal(kForm, [&](ui::Form& f) {
            auto& a = static_cast<MFRMAplicacionDifCambio&>(f);
            script(a);
            if (a.isVisible()) a.hide();
        });
        forms::Apertura ap{s(), kForm};
        ap.propiedades = {{"PrimeraActivacion", Value(true)},
                          {"Consulta", Value(i16(consulta))},
                          {"FPLICodigoUENCta", Value(i16(1))},
                          {"FPLICodigoCuenta", Value(100)},
                          {"FTXTNombre", Value("Cuenta 100")},
                          {"FPMEObservaciones", Value("Aplicado a....: FC-FCA-A-2-501 FC-FCA-A-2-502 ")}};
        ASSERT_TRUE(forms::AbrirFormulario(ap));
    }
    // A new voucher of the chosen differences, saved; the number it shows afterwards.
    std::string grabarNuevo() {
        elegirDiferencias();
        std::string numero;
        abrir("A", 0, [&](MFRMAplicacionDifCambio& a) {
            a.clickControl(a.SCMDGrabar);
            EXPECT_FALSE(a.isVisible());
            numero = a.FPLINumeroComprobante.text();
        });
        return numero;
    }
    // The key of the stored voucher with that number in the session, as the voucher grid leaves it.
    void claveGrabada(std::int32_t numero) {
        s().GLO_TipoComprobante = "MA";
        s().GLO_CodigoComprobante = "DCAPL";
        s().GLO_LetraComprobante = "X";
        s().GLO_SucursalComprobante = 1;
        s().GLO_NumeroComprobante = numero;
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 100;
        s().GLO_FechaComprobante = kFecha;
    }
    int aplicaciones(std::int32_t numero) {
        return contar(
            "SELECT COUNT(*) FROM iectasctesdcapl WHERE DCA_APL_TIPOCONCTACTE = 'MA' AND "
            "DCA_APL_NUMEROCBANTE = ?",
            {Value(numero)});
    }
};
ORV_ON_BOTH_ENGINES(AplicacionDifCambio);

// 150.00 "D" and 150.00 "H": one header with zero amounts and two application rows of 150.00; the book
// does not number it, so the header's writer gives it the next number and the form shows it; a second
// voucher of the same account on the same day gets the next one; the chosen list is emptied on leaving.
TEST_P(AplicacionDifCambio, TheDifferencesAreAppliedUnderTheNextNumber) {
    elegirDiferencias();
    abrir("A", 0, [&](MFRMAplicacionDifCambio& a) {
        EXPECT_EQ(a.caption(), "Alta de Comprobante: Aplicación Dif. Cambio");
        EXPECT_EQ(a.FTXTCodigoComprobante.text(), "DCAPL");
        EXPECT_EQ(a.FTXTLetracomprobante.text(), "X");
        EXPECT_EQ(a.FPLISucursal.text(), "1");
        EXPECT_EQ(a.FPDTFecha.text(), "05/03/2024");
        ASSERT_EQ(a.FSPRAplicacion.maxRows(), 2);
        EXPECT_EQ(a.FSPRAplicacion.text(1, MFRMAplicacionDifCambio::ColCancelado), "FC-FCA-A-2-501/1-1");
        EXPECT_EQ(a.FSPRAplicacion.text(2, MFRMAplicacionDifCambio::ColImporte), "150.00");
        a.clickControl(a.SCMDGrabar);
        EXPECT_FALSE(a.isVisible());
        EXPECT_EQ(a.FPLINumeroComprobante.text(), "1");
    });
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    ASSERT_EQ(s().GLO_DifCambioSeleccionadas.size(), 1u);
    EXPECT_TRUE(s().GLO_DifCambioSeleccionadas[0].TipoComprobante.empty());
    db::RecordSet h = admin->query(
        "SELECT FVE_NUMEROCOMPROBANTE, FVE_IMPORTETOTAL, FVE_IMPORTEIVA, FVE_CONDICIONVENTA, "
        "FVE_OBSERVACIONES, "
        "FVE_RAZONSOCIALMAE, FVE_FECHA FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'MA' AND "
        "FVE_CODIGOCOMPROBANTE = 'DCAPL' AND FVE_LETRACOMPROBANTE = 'X' AND FVE_SUCURSALCOMPROBANTE = 1");
    ASSERT_FALSE(h.eof());
    EXPECT_EQ(h[0].toInt32(), 1);
    EXPECT_DOUBLE_EQ(h[1].toDouble(), 0);
    EXPECT_DOUBLE_EQ(h[2].toDouble(), 0);
    EXPECT_EQ(h[3].toText(), "MA");
    EXPECT_EQ(h[4].toText(), "Aplicado a....: FC-FCA-A-2-501 FC-FCA-A-2-502 ");
    EXPECT_EQ(h[5].toText(), "Cuenta 100");
    EXPECT_EQ(h[6].toDate().dateOnly(), kFecha);
    // The account as it stands and the header's other columns, each in its own place.
    const std::vector<std::pair<const char*, std::string>> columnas{{"FVE_CODIGOUENCTA", "1"},
                                                                    {"FVE_CODIGOMAE", "100"},
                                                                    {"FVE_CALLEMAE", "SAN MARTIN"},
                                                                    {"FVE_NUMEROMAE", "1234"},
                                                                    {"FVE_BLOQUEMAE", "B7"},
                                                                    {"FVE_PISOMAE", "3"},
                                                                    {"FVE_DEPTOMAE", "C"},
                                                                    {"FVE_CODIGOPOSTALMAE", "2000"},
                                                                    {"FVE_CODIGOIDENTIFICACIONMAE", "80"},
                                                                    {"FVE_DNICUITMAE", "30712345679"},
                                                                    {"FVE_SITUACIONIVAMAE", "6"},
                                                                    {"FVE_REGPRODUCTORESMAE", "55"},
                                                                    {"FVE_CONCEPTOGCIASMAE", "9"},
                                                                    {"FVE_IMPUESTOIMPORTE01", "0"},
                                                                    {"FVE_IMPUESTOIMPORTE04", "0"},
                                                                    {"FVE_TASAIIBB", "0"},
                                                                    {"FVE_CODIGOAGP", "0"},
                                                                    {"FVE_CAMBIO", "0"},
                                                                    {"FVE_IMPORTEADICIONAL01", "0"},
                                                                    {"FVE_IMPORTEADICIONAL04", "0"},
                                                                    {"FVE_MONEDA", "0"},
                                                                    {"FVE_SUCURSAL", "0"},
                                                                    {"FVE_ASIENTO", "0"},
                                                                    {"FVE_CAI", ""},
                                                                    {"FVE_REFERENCIA", ""},
                                                                    {"TRA_OPERACION", "A"},
                                                                    {"TRA_SUCURSAL", "1"}};
    db::RecordSet fila = admin->query("SELECT * FROM FACTURAVENTACABEZA WHERE FVE_NUMEROCOMPROBANTE = 1");
    ASSERT_FALSE(fila.eof());
    for (const auto& [columna, valor] : columnas) {
        EXPECT_EQ(fila[columna].isNull() ? std::string("NULL") : os::Trim(fila[columna].toText()), valor)
            << columna;
    }
    EXPECT_EQ(fila["FVE_VENCIMIENTOCAI"].toDate().dateOnly(), db::DateTime::date(1900, 1, 1));
    db::RecordSet r = admin->query(
        "SELECT DCA_NUMEROCBANTE, DCA_APL_IMPORTEAPLICADO, DCA_APL_FECHACBANTE, DCA_CODIGOMAE, "
        "DCA_APL_LETRACBANTE, DCA_APL_PUNTOVENTACBANTE FROM "
        "iectasctesdcapl WHERE DCA_APL_TIPOCONCTACTE = 'MA' AND DCA_APL_CONCEPTOCTACTE = 'DCAPL' AND "
        "DCA_APL_NUMEROCBANTE = 1 ORDER BY DCA_NUMEROCBANTE");
    for (std::int32_t numero : {501, 502}) {
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toInt32(), numero);
        EXPECT_DOUBLE_EQ(r[1].toDouble(), 150);
        EXPECT_EQ(r[2].toDate().dateOnly(), kFecha);
        EXPECT_EQ(r[3].toInt32(), 100);
        EXPECT_EQ(r[4].toText(), "X");
        EXPECT_EQ(r[5].toInt32(), 1);
        r.moveNext();
    }
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'A' AND AUD_INFORMACION = "
               "'DCAPL X 0001-00000001 (01-000100) Cuenta 100' AND AUD_TABLA = 'Aplicación Dif. Cambio'"),
        1);

    EXPECT_EQ(grabarNuevo(), "2");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'MA'"), 2);
    EXPECT_EQ(aplicaciones(2), 2);
}

// A book the system numbers gives the voucher its next number inside the save; a station working for
// branch 3 takes that branch's book, and its header keeps the branch apart from the account's UEN (1).
TEST_P(AplicacionDifCambio, ANumberedBookGivesItsNextNumber) {
    admin->execute(
        "UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 1, TCO_NUMEROINICIO = 40, TCO_NUMEROFINAL = 99, "
        "TCO_VENCIMIENTO = ? WHERE TCO_TIPO = 'MA'",
        {Value(db::DateTime::date(2030, 1, 1))});
    EXPECT_EQ(grabarNuevo(), "41");
    EXPECT_EQ(aplicaciones(41), 2);

    prueba::fila(*admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", Value("MA")},
                  {"TCO_SUCURSAL", Value(i16(3))},
                  {"TCO_LETRA", Value("X")},
                  {"TCO_PRENUMERADO", Value(i16(1))},
                  {"TCO_NUMEROINICIO", Value(60)},
                  {"TCO_NUMEROFINAL", Value(99)},
                  {"TCO_VENCIMIENTO", Value(db::DateTime::date(2030, 1, 1))},
                  {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 1, 1))},
                  {"TCO_TIPOTALONARIO", Value(i16(0))},
                  {"TCO_CODIGOFECHA", Value(i16(0))}});
    s().GLO_UenProceso = 3;
    EXPECT_EQ(grabarNuevo(), "61");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_NUMEROCOMPROBANTE = 61 AND "
                     "FVE_SUCURSALCOMPROBANTE = 3 AND FVE_CODIGOUENCTA = 1 AND FVE_CODIGOMAE = 100"),
              1);
}

// Any step that fails (the header, an application row, the audit row) rolls the whole save back: no header,
// no application; the form stays open with the differences and the number it showed, to try again.
TEST_P(AplicacionDifCambio, AFailedStepLeavesNothingAndKeepsTheForm) {
    // The last: the header's procedure answers no number for the voucher it was sent without one.
    const struct {
        const char* paso;
        bool sinNumero;
    } casos[] = {{"ALTA_FACTURAVENTACABEZA", false},
                 {"ALTA_IECTASCTESDCAPL", false},
                 {"Alta_Auditoria_NUE", false},
                 {"ALTA_FACTURAVENTACABEZA", true}};
    for (const auto& [paso, sinNumero] : casos) {
        SCOPED_TRACE(std::string(paso) + (sinNumero ? " without a number" : ""));
        prueba::CatalogoConFalla catalogo(paso, 547);
        prueba::CatalogoConPaso ninguno(
            paso, [](db::ProcedureCall& c) { c.setOutput("NUMEROCOMPROBANTE", Value()); });
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = sinNumero ? ninguno.get() : catalogo.get();
        elegirDiferencias();
        host_.answer(ui::MsgResult::OK);
        abrir("A", 0, [&](MFRMAplicacionDifCambio& a) {
            a.clickControl(a.SCMDGrabar);
            EXPECT_TRUE(a.isVisible());
            EXPECT_TRUE(a.SCMDGrabar.enabled());
            EXPECT_EQ(a.FPLINumeroComprobante.text(), "0");
            EXPECT_EQ(a.FSPRAplicacion.maxRows(), 2);
            s().Catalogo = propio;
            host_.expectMessage("Está seguro que desea descartar las modificaciones..?", ui::MsgResult::Yes,
                                "Atención");
            a.clickControl(a.SCMDSalir);
        });
        s().Catalogo = propio;
        ASSERT_FALSE(host_.messages().empty());
        EXPECT_NE(host_.messages()[host_.messages().size() - 2].box.text.find(kGrabar), std::string::npos);
        EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM iectasctesdcapl"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'A'"), 0);
    }
}

// The arguments of an application voucher's header passed without a number (the writer draws it).
std::vector<Value> cabeceraAplicacion(const char* codigo, std::int32_t cuenta) {
    std::vector<Value> p{Value("MA"), Value(codigo), Value("X"),    Value(i16(1)),
                         Value(0),    Value(i16(1)), Value(cuenta), Value("Cuenta")};
    for (int i = 0; i < 11; ++i) p.emplace_back();
    p.emplace_back("05/03/2024");
    for (int i = 0; i < 12; ++i) p.emplace_back(0);
    p.emplace_back("MA");
    for (int i = 0; i < 4; ++i) p.emplace_back(0);
    p.emplace_back("");
    for (int i = 0; i < 3; ++i) p.emplace_back(0);
    p.insert(p.end(), {Value(""), Value("01/01/1900"), Value(""), Value("A"), Value(i16(1))});
    return p;
}

// Two stations save an application voucher of the same book at once: the number is never stored twice.
// One station waits for the other's save and takes the next number, or (when both read the same last
// number) the later one is refused with a message that says so.
TEST_P(AplicacionDifCambio, TwoSavesAtOnceNeverStoreOneNumberTwice) {
    const auto cabecera = [](std::int32_t cuenta) { return cabeceraAplicacion("DCAPL", cuenta); };
    const db::Catalogue& cat = db::Catalogue::global();
    auto primera = db::open(cs());
    auto segunda = db::open(cs());
    primera->begin();
    const db::CallResult r1 = cat.call(*primera, "ALTA_FACTURAVENTACABEZA", cabecera(100));
    ASSERT_EQ(r1.outputs.size(), 1u);
    EXPECT_EQ(r1.outputs[0].toInt32(), 1);
    std::int32_t numero = 0;
    std::string rechazo;
    prueba::EstacionEnHilo otra([&] {
        try {
            segunda->begin();
            numero = cat.call(*segunda, "ALTA_FACTURAVENTACABEZA", cabecera(200)).outputs.at(0).toInt32();
            segunda->commit();
        } catch (const db::Error& e) {
            rechazo = e.what();
            segunda->rollback();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primera->commit();
    otra.terminar();
    if (rechazo.empty())
        EXPECT_EQ(numero, 2);
    else
        EXPECT_NE(rechazo.find("fue tomado por otra grabación al mismo tiempo. Vuelva a grabar."),
                  std::string::npos)
            << rechazo;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_NUMEROCOMPROBANTE = 1"), 1);
}

// A number another save stored between the drawing and the insert refuses the header naming the
// voucher's type, code, letter and point of sale. Here the number is taken under a key of the test's
// own over type and number alone, by the voucher of another code.
TEST_P(AplicacionDifCambio, ANumberTakenMeanwhileRefusesTheHeaderNamingTheVoucher) {
    const db::Catalogue& cat = db::Catalogue::global();
    auto c = db::open(cs());
    cat.call(*c, "ALTA_FACTURAVENTACABEZA", cabeceraAplicacion("DCOTR", 100));
    c->execute(
        "CREATE UNIQUE INDEX PRUEBA_NUMERO_MA ON FACTURAVENTACABEZA (FVE_TIPOCOMPROBANTE, "
        "FVE_NUMEROCOMPROBANTE)");
    std::string rechazo;
    try {
        cat.call(*c, "ALTA_FACTURAVENTACABEZA", cabeceraAplicacion("DCAPL", 200));
    } catch (const db::Error& e) {
        rechazo = e.what();
    }
    EXPECT_NE(rechazo.find("El número 1 del comprobante MA DCAPL X 1 fue tomado por otra grabación al mismo "
                           "tiempo. Vuelva a grabar."),
              std::string::npos)
        << rechazo;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 1);
}

// Deleting an application voucher removes its header and all its applications in one transaction (the
// differences are pending again); a failed step removes nothing.
TEST_P(AplicacionDifCambio, TheDeletionRemovesTheVoucherAndItsApplications) {
    ASSERT_EQ(grabarNuevo(), "1");
    claveGrabada(1);
    {
        prueba::CatalogoConFalla catalogo("BAJA_IECTASCTESDCAPL", 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        host_.answer(ui::MsgResult::OK);
        abrir("B", 0, [&](MFRMAplicacionDifCambio& a) {
            a.clickControl(a.SCMDGrabar);
            EXPECT_TRUE(a.isVisible());
        });
        s().Catalogo = propio;
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 1);
        EXPECT_EQ(aplicaciones(1), 2);
    }
    abrir("B", 0, [&](MFRMAplicacionDifCambio& a) {
        EXPECT_EQ(a.caption(), "Baja de Comprobante");
        EXPECT_EQ(a.SCMDGrabar.caption(), "&Borrar");
        EXPECT_EQ(a.FTXTComprobante.text(), "Aplicación Dif. Cambio");
        EXPECT_EQ(a.FPLINumeroComprobante.text(), "1");
        ASSERT_EQ(a.FSPRAplicacion.maxRows(), 2);
        EXPECT_EQ(a.FSPRAplicacion.text(1, MFRMAplicacionDifCambio::ColCancelado),
                  "FC-FCA-A-0002-000501/1-1");
        EXPECT_EQ(a.FSPRAplicacion.text(1, MFRMAplicacionDifCambio::ColCancelatorio),
                  "MA-DCAPL-X-0001-000001");
        a.clickControl(a.SCMDGrabar);
        EXPECT_FALSE(a.isVisible());
    });
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM iectasctesdcapl"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
}

// The views: a difference's applications without a header (Consulta 1), an application voucher's and a
// purchase note's (Consulta 2) with their headers; none can be saved; a key that names nothing says so
// and deletes nothing.
TEST_P(AplicacionDifCambio, TheViewsOfADifferenceAndOfAVoucher) {
    ASSERT_EQ(grabarNuevo(), "1");
    s().GLO_DifCambioSeleccionadas = {diferencia(502, 0)};
    s().GLO_UenCuentaComprobante = 1;
    s().GLO_CodigoCuentaComprobante = 100;
    abrir("C", 1, [&](MFRMAplicacionDifCambio& a) {
        EXPECT_EQ(a.caption(), "Consulta de Comprobante");
        EXPECT_FALSE(a.SCMDGrabar.enabled());
        EXPECT_EQ(a.activeControl(), &a.SCMDSalir);
        EXPECT_EQ(a.FTXTComprobante.text(), "");
        ASSERT_EQ(a.FSPRAplicacion.maxRows(), 1);
        EXPECT_EQ(a.FSPRAplicacion.text(1, MFRMAplicacionDifCambio::ColNumero), "502");
        EXPECT_EQ(a.FSPRAplicacion.text(1, MFRMAplicacionDifCambio::ColNumeroApl), "1");
        a.clickControl(a.SCMDSalir);  // a view asks nothing
    });
    claveGrabada(1);
    abrir("C", 0, [&](MFRMAplicacionDifCambio& a) {
        EXPECT_EQ(a.FTXTNombre.text(), "Cuenta 100");
        EXPECT_EQ(a.FSPRAplicacion.maxRows(), 2);
    });
    // A purchase note's applications (its "&Aplicaciones"), its header from the purchase headers.
    prueba::fila(*admin, "FACTURACOMPRACABEZA",
                 {{"FCO_TIPOCOMPROBANTE", Value("CA")},
                  {"FCO_CODIGOCOMPROBANTE", Value("NCDC")},
                  {"FCO_LETRACOMPROBANTE", Value("A")},
                  {"FCO_SUCURSALCOMPROBANTE", Value(i16(3))},
                  {"FCO_NUMEROCOMPROBANTE", Value(77)},
                  {"FCO_FECHA", Value(kFecha)},
                  {"FCO_CODIGOUENCTA", Value(i16(1))},
                  {"FCO_CODIGOMAE", Value(100)},
                  {"FCO_RAZONSOCIALMAE", Value("Proveedor 100")}});
    prueba::fila(*admin, "IETCOMPROBTCODIGO",
                 {{"TCC_TIPO", Value("CA")},
                  {"TCC_CODIGO", Value("NCDC")},
                  {"TCC_DENOMINACION", Value("Nota de Crédito Dif. Cambio")}});
    prueba::fila(*admin, "iectasctesdcapl",
                 {{"DCA_CODIGOUEN", Value(i16(1))},
                  {"DCA_CODIGOMAE", Value(100)},
                  {"DCA_TIPOENTIDAD", Value(i16(1))},
                  {"DCA_TIPOCONCTACTE", Value("FC")},
                  {"DCA_CONCEPTOCTACTE", Value("FCA")},
                  {"DCA_LETRACBANTE", Value("A")},
                  {"DCA_PUNTOVENTACBANTE", Value(i16(2))},
                  {"DCA_NUMEROCBANTE", Value(503)},
                  {"DCA_FECHACBANTE", Value(db::DateTime::date(2024, 2, 1))},
                  {"DCA_CUOTA", Value(i16(1))},
                  {"DCA_NUMERODC", Value(i16(1))},
                  {"DCA_APL_TIPOCONCTACTE", Value("CA")},
                  {"DCA_APL_CONCEPTOCTACTE", Value("NCDC")},
                  {"DCA_APL_LETRACBANTE", Value("A")},
                  {"DCA_APL_PUNTOVENTACBANTE", Value(i16(3))},
                  {"DCA_APL_NUMEROCBANTE", Value(77)},
                  {"DCA_APL_FECHACBANTE", Value(kFecha)},
                  {"DCA_APL_IMPORTEAPLICADO", Value(db::Currency::fromDouble(12.5))}});
    claveGrabada(77);
    s().GLO_TipoComprobante = "CA";
    s().GLO_CodigoComprobante = "NCDC";
    s().GLO_LetraComprobante = "A";
    s().GLO_SucursalComprobante = 3;
    abrir("C", 2, [&](MFRMAplicacionDifCambio& a) {
        EXPECT_EQ(a.FTXTComprobante.text(), "Nota de Crédito Dif. Cambio");
        EXPECT_EQ(a.FTXTNombre.text(), "Proveedor 100");
        ASSERT_EQ(a.FSPRAplicacion.maxRows(), 1);
        EXPECT_EQ(a.FSPRAplicacion.text(1, MFRMAplicacionDifCambio::ColImporte), "12.50");
        EXPECT_EQ(a.FSPRAplicacion.text(1, MFRMAplicacionDifCambio::ColCancelatorio),
                  "CA-NCDC-A-0003-000077");
    });
    claveGrabada(9);
    host_.expectMessage(ui::MsgIcon::Critical, "No se Puede Leer el Registro de la Base", ui::MsgResult::OK,
                        "Advertencia");
    abrir("B", 0, [&](MFRMAplicacionDifCambio& a) { EXPECT_FALSE(a.SCMDGrabar.enabled()); });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 1);
}

// A voucher code without its book: "Comprobante Inexistente" and the form closes at once.
TEST_P(AplicacionDifCambio, WithoutItsBookTheVoucherCannotBeIssued) {
    admin->execute("DELETE FROM IETCOMPROBSUC");
    elegirDiferencias();
    host_.expectMessage(ui::MsgIcon::Exclamation, "Comprobante Inexistente", ui::MsgResult::OK, "Atención");
    bool mostrado = false;
    abrir("A", 0, [&](MFRMAplicacionDifCambio&) { mostrado = true; });
    EXPECT_FALSE(mostrado);
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
}

// Cancelling a new voucher asks first; "No" keeps it open on its grid.
TEST_P(AplicacionDifCambio, CancellingANewVoucherAsks) {
    elegirDiferencias();
    abrir("A", 0, [&](MFRMAplicacionDifCambio& a) {
        host_.expectMessage("Está seguro que desea descartar las modificaciones..?", ui::MsgResult::No);
        a.clickControl(a.SCMDSalir);
        EXPECT_TRUE(a.isVisible());
        EXPECT_EQ(a.activeControl(), &a.FSPRAplicacion);
        host_.expectMessage("Está seguro que desea descartar las modificaciones..?", ui::MsgResult::Yes);
        a.clickControl(a.SCMDSalir);
        EXPECT_FALSE(a.isVisible());
    });
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
}

}  // namespace
