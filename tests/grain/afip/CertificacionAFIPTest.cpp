// The grain certifications at AFIP, on both engines, against the fake WSAA and WSLPG: a pre-existing
// certificate authorised under the next order number in AFIP's schema order, the recovery of a COE
// the answer did not bring or that another station's certificate put in doubt, the requests that
// are never sent, the cancellation and quality report, the sections' optional elements, and the
// unattended mode's process-report lines.
#include "AfipGranosPrueba.h"
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "grain/library/CertificacionAFIP.h"
#include "grain/records/CLS_BusLogic.h"
#include "platform/os/Files.h"
#include "support/HostileXml.h"
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using testnet::FakeWslpg;
using Names = std::vector<std::string>;
using ui::MsgIcon;
using ui::MsgResult;

constexpr const char* kOtroUsuario = "Es probable que otro usuario está generando Certificados";

class CertificacionAFIP : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        afip.emplace(s(), dir, *admin);
        preparar(s());
        afip->wslpg.setLastOrderNumber("3", 41);

        cab.ptoEmision = "3";
        cab.nroIngBrutoDepositario = prueba::AfipGranos::kCuit;
        cab.titularGrano = "T";
        cab.cuitDepositante = "20222222223";
        cab.cuitDepositanteNO = "f";
        cab.nroIngBrutoDepositante = "20222222223";
        cab.nroIngBrutoDepositanteNO = "f";
        cab.codGrano = "23";
        cab.campania = "2021";
        cab.tipoCertificado = "E";
        cab.cuitCorredor = "0";
        cab.cuitCorredorNO = "t";
        pre.nroPlanta = "12345";
        pre.Marca = "f";
        pre.tipoCertificadoDepositoPreexistente = "5";
        pre.nroCertificadoDepositoPreexistente = "000100000077";
        pre.cacCertificadoDepositoPreexistente = "12345678901234";
        pre.fechaEmisionCertificadoDepositoPreexistente = "15/03/2026";
        pre.pesoNeto = "30000";
    }
    void TearDown() override {
        afip.reset();
        ana.reset();
        EmpresaTest::TearDown();
    }
    data::Session& s() { return **ana; }
    // A station's session as the certifications need it (another process's too).
    void preparar(data::Session& sesion) {
        afip->sesion(sesion);
        sesion.GLO_PathWSCG = (dir / "WSCG").string();
        sesion.GLO_Subsistema = "Cereales";
        sesion.GLO_FechaAuxiliar = db::DateTime::date(2026, 12, 30);
    }
    // The document's row of kept requests, stored under its whole key: "<order>|<COE>", one per row.
    std::vector<std::string> pedidosGuardados() {
        std::vector<std::string> r;
        for (auto rs = admin->query("SELECT WCG_NROORDEN, WCG_COE FROM WSCGCOEPENDIENTES WHERE "
                                    "WCG_TIPOCOMPROBANTE = ? AND WCG_CODIGOCOMPROBANTE = ? AND "
                                    "WCG_LETRACOMPROBANTE = ? AND WCG_SUCURSALCOMPROBANTE = ? AND "
                                    "WCG_NUMEROCOMPROBANTE = ?",
                                    {db::Value(doc.TipoComprobante), db::Value(doc.CodigoComprobante),
                                     db::Value(doc.LetraComprobante), db::Value(doc.SucursalComprobante),
                                     db::Value(doc.NumeroComprobante)});
             !rs.eof(); rs.moveNext())
            r.push_back(rs[0].toText() + "|" + rs[1].toText());
        return r;
    }
    // A primary section with every element AFIP requires and `waybills` waybills.
    static grain::PrimariaWSCG primaria(int waybills) {
        grain::PrimariaWSCG p;
        p.NroActDepositario = "77";
        p.DescripcionTipoGrano = "SOJA";
        for (std::string* monto :
             {&p.MontoAlmacenaje, &p.MontoAcarreo, &p.MontoGastosGenerales, &p.MontoZarandeo,
              &p.PorcentajeSecadoDe, &p.PorcentajeSecadoA, &p.MontoSecado, &p.MontoPorCadaPuntoExceso,
              &p.MontoOtros, &p.PesoNetoMermaVolatil})
            *monto = "0";
        for (int i = 1; i <= waybills; ++i) {
            grain::CLS_WSCG_CTG c;
            c.NroCtg = db::Value("1000000000" + std::to_string(i));
            c.NroCartaPorte = db::Value("500000000" + std::to_string(i));
            c.PesoNetoConfirmadoDefinitivo = db::Value(std::int32_t{30000});
            for (grain::PropiedadTexto* v :
                 {&c.PorcentajeSecadoHumedad, &c.ImporteSecado, &c.PesoNetoMermaSecado, &c.TARIFASECADO,
                  &c.ImporteZarandeo, &c.PesoNetoMermaZarandeo, &c.TARIFAZARANDEO})
                *v = db::Value("0");
            p.CTG.push_back(c);
        }
        return p;
    }
    static grain::CLS_WSCG_DetMtraAn analisis(const char* rubro, const char* porcentaje) {
        grain::CLS_WSCG_DetMtraAn d;
        d.DescripcionRubro = db::Value(rubro);
        d.TipoRubro = db::Value("R");
        d.Porcentaje = db::Value(porcentaje);
        d.valor = db::Value("1.25");
        return d;
    }
    bool autorizar() {
        return grain::ProcesarCertificadoAFIP(s(), "AD", doc, cab, {}, pre, {}, orden, sucursal, numero, coe);
    }
    // The requests of one operation, in order.
    std::vector<FakeWslpg::Request> pedidos(const std::string& operacion) const {
        std::vector<FakeWslpg::Request> r;
        for (const auto& p : afip->wslpg.requests())
            if (p.operation == operacion) r.push_back(p);
        return r;
    }

    fs::path dir = prueba::scratchFolder("cg-granos");
    std::unique_ptr<prueba::Estacion> ana;
    std::optional<prueba::AfipGranos> afip;
    // The certificate the COE is asked for; a test that authorises another one moves to the next.
    grain::COEPendiente doc{"CD", "C1116", "A", 1, 77, 0, 0, ""};
    grain::CabeceraWSCG cab;
    grain::PreexistenteWSCG pre;
    std::int32_t orden = 0, sucursal = 0, numero = 0;
    std::string coe;
};
ORV_ON_BOTH_ENGINES(CertificacionAFIP);

TEST_P(CertificacionAFIP, APreExistingCertificateIsAuthorisedUnderTheNextNumberInSchemaOrder) {
    afip->wslpg.setNextCoe("000312345678");
    ana->host.expectMessage(
        MsgIcon::Information,
        "Se ha conseguido grabar exitosamente en AFIP. \rNro.Orden = 42\rCOE = 0003 12345678", MsgResult::OK,
        "Atención");
    ASSERT_TRUE(autorizar());
    EXPECT_EQ(orden, 42);
    EXPECT_EQ(sucursal, 3);
    EXPECT_EQ(numero, 12345678);
    EXPECT_EQ(coe, "000312345678");
    // AFIP's last number equal to the one sent says only that some certificate took it: the COE is
    // confirmed by the query by that number before it is kept.
    EXPECT_EQ(afip->wslpg.operations(), (Names{"cgConsultarUltimoNroOrden", "cgAutorizar",
                                               "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"}));
    const auto enviado = pedidos("cgAutorizar").at(0);
    EXPECT_FALSE(enviado.refused) << enviado.body;
    EXPECT_EQ(enviado.children(), (Names{"auth", "cabecera", "preexistente"}));
    EXPECT_EQ(enviado.value("cabecera/nroOrden"), "42");
    EXPECT_EQ(enviado.value("cabecera/tipoCertificado"), "E");
    // The broker flagged "t" is left out; an empty datum is not sent.
    EXPECT_EQ(enviado.value("cabecera/cuitCorredor"), std::nullopt);
    EXPECT_EQ(enviado.value("cabecera/datosAdicionales"), std::nullopt);
    EXPECT_EQ(enviado.value("preexistente/fechaEmisionCertificadoDepositoPreexistente"), "2026-03-15");
    EXPECT_EQ(enviado.value("preexistente/pesoNeto"), "30000");
    EXPECT_EQ(afip->wslpg.book("3").at(42).coe, "000312345678");

    // The copies of the exchange, named after the UEN and the order number, without the credentials.
    for (const char* nombre : {"WSCG_00_42_enviado.xml", "WSCG_00_42_recibido.xml"}) {
        SCOPED_TRACE(nombre);
        const fs::path copia = dir / "WSCG" / nombre;
        ASSERT_TRUE(fs::exists(copia));
        const std::string texto = prueba::readFile(copia);
        EXPECT_EQ(texto.find(afip->wsaa.tokenFor("wslpg")), std::string::npos);
        EXPECT_EQ(fs::status(copia).permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none);
    }
    EXPECT_NE(prueba::readFile(dir / "WSCG" / "WSCG_00_42_enviado.xml").find("<nroOrden>42</nroOrden>"),
              std::string::npos);
}

TEST_P(CertificacionAFIP, TheRecoveryTakesOnlyTheCertificateSent) {
    const std::string sinCoe =
        "Ejecución Web Service cgAutorizar exitosa, pero con los siguientes errores:\r"
        "AFIP no devolvió COE..!!!!\r\r\rSe intentará salvar la situación...";
    struct Caso {
        const char* caso;
        FakeWslpg::Answer respuesta;
        std::vector<std::pair<std::string, std::string>> cajas;  // text contained, title
        bool resultado;
        std::string coe;
        Names operaciones;
        std::map<std::string, std::string> coeDeRespuesta = {};  // by operation: its answer's COE text
        const char* detalle = nullptr;  // words the last box's detail holds (libcurl's)
        // By operation: an element its answer leaves out.
        std::map<std::string, std::string> sinElemento = {};
        const char* depositanteNO = "f";  // "t": a certificate naming no depositor
    } casos[] = {
        {"sin COE ni errores",
         {FakeWslpg::Kind::NoCoe},
         {{sinCoe, "Errores AFIP:"}, {"Nro.Orden = 42\rCOE = 3301 4567", "Atención"}},
         true,
         "330100004567",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"}},
        {"otro tipo de certificado bajo el número",
         {FakeWslpg::Kind::NoCoe, {}, false, {{"cabecera/tipoCertificado", "P"}}},
         {{sinCoe, "Errores AFIP:"}, {kOtroUsuario, "Errores AFIP:"}},
         false,
         "",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"}},
        {"otro depositante bajo el número",
         {FakeWslpg::Kind::NoCoe, {}, false, {{"cabecera/cuitDepositante", "20333333334"}}},
         {{sinCoe, "Errores AFIP:"}, {kOtroUsuario, "Errores AFIP:"}},
         false,
         "",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"}},
        // What the answer leaves out of the certificate it comes from tells nothing against it.
        {"la consulta sin el certificado de origen",
         {FakeWslpg::Kind::NoCoe},
         {{sinCoe, "Errores AFIP:"}, {"Nro.Orden = 42\rCOE = 3301 4567", "Atención"}},
         true,
         "330100004567",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"},
         {},
         nullptr,
         {{"cgConsultarXNroOrden", "nroCertificadoDepositoPreexistente"}}},
        // A certificate naming no depositor: the answer names none either, and nothing is missing.
        {"sin depositante",
         {FakeWslpg::Kind::NoCoe},
         {{sinCoe, "Errores AFIP:"}, {"Nro.Orden = 42\rCOE = 3301 4567", "Atención"}},
         true,
         "330100004567",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"},
         {},
         nullptr,
         {},
         "t"},
        // The query's answer names the certificate under the number: another one's origin is another
        // station's certificate, not an answer to another question.
        {"otro certificado de origen bajo el número",
         {FakeWslpg::Kind::NoCoe,
          {},
          false,
          {{"preexistente/nroCertificadoDepositoPreexistente", "000100000078"}}},
         {{sinCoe, "Errores AFIP:"}, {kOtroUsuario, "Errores AFIP:"}},
         false,
         "",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"}},
        {"otro peso neto bajo el número",
         {FakeWslpg::Kind::NoCoe, {}, false, {{"preexistente/pesoNeto", "29999"}}},
         {{sinCoe, "Errores AFIP:"}, {kOtroUsuario, "Errores AFIP:"}},
         false,
         "",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"}},
        // Another station authorised right after: the COE returned is confirmed and kept.
        {"COE con el último número movido",
         {FakeWslpg::Kind::Ok, {}, true, {{"cabecera/cuitDepositante", "20333333334"}}, true},
         {{"Nro.Orden = 42\rCOE = 3301 00004567", "Atención"}},
         true,
         "330100004567",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"}},
        // A COE is missing only when both its parts are 0: one of branch 0 is taken as returned.
        {"COE de sucursal 0",
         {FakeWslpg::Kind::Ok},
         {{"Nro.Orden = 42\rCOE = 0000 00004567", "Atención"}},
         true,
         "000000004567",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"},
         {{"cgAutorizar", "000000004567"}, {"cgConsultarXNroOrden", "000000004567"}}},
        {"la consulta tampoco trae COE",
         {FakeWslpg::Kind::NoCoe},
         {{sinCoe, "Errores AFIP:"},
          {"el cual se ejecutó satisfactoriamente, pero igualmente no devolvió COE.", "Atención"}},
         false,
         "",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"},
         {{"cgConsultarXNroOrden", ""}}},
        // Twelve zeros are no COE: the answer is refused, and the certificate looked for.
        {"COE de ceros en la autorización",
         {FakeWslpg::Kind::Ok},
         {{"Nro.Orden = 42\rCOE = 3301 4567", "Atención"}},
         true,
         "330100004567",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"},
         {{"cgAutorizar", "000000000000"}}},
        {"COE de ceros también en la consulta",
         {FakeWslpg::Kind::NoCoe},
         {{sinCoe, "Errores AFIP:"},
          {"cgConsultaXNroOrden pero arrojó los siguientes errores: \r"
           " La respuesta de AFIP no tiene la forma esperada (cgConsultarXNroOrden): "
           "autorizacion/coe = \"000000000000\" es un COE de ceros",
           "Errores AFIP:"}},
         false,
         "",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"},
         {{"cgConsultarXNroOrden", "000000000000"}}},
        {"respuesta perdida, AFIP lo tiene",
         {FakeWslpg::Kind::Drop},
         {{"Nro.Orden = 42\rCOE = 3301 4567", "Atención"}},
         true,
         "330100004567",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"}},
        // The lost answer told in the program's words, libcurl's the box's detail.
        {"respuesta perdida, AFIP no lo tiene",
         {FakeWslpg::Kind::Drop, {}, false},
         {{"Ejecución Web Service cgAutorizar sin éxito\rIntente nuevamente\rFalló la comunicación con "
           "127.0.0.1: la conexión se cortó antes de la respuesta",
           "Atención"}},
         false,
         "",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden"},
         {},
         "Empty reply"},
        {"falla del servicio",
         {FakeWslpg::Kind::Fault},
         {{"Ejecución Web Service cgAutorizar sin éxito\rIntente nuevamente", "Atención"}},
         false,
         "",
         {"cgConsultarUltimoNroOrden", "cgAutorizar"}},
        // A COE that is not one refuses its answer: the one AFIP holds is recovered, or none is kept.
        {"COE de la autorización que no es uno",
         {FakeWslpg::Kind::Ok},
         {{"Nro.Orden = 42\rCOE = 3301 4567", "Atención"}},
         true,
         "330100004567",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"},
         {{"cgAutorizar", "3301ABCDEFGH"}}},
        {"COE que no es uno también en la consulta",
         {FakeWslpg::Kind::Ok},
         {{"Ejecución Web Service cgAutorizar sin éxito\rIntente nuevamente\rLa respuesta de AFIP no tiene "
           "la "
           "forma esperada (cgAutorizar): autorizacion/coe = \"33010000456\" no es un COE de 12 dígitos",
           "Atención"}},
         false,
         "",
         {"cgConsultarUltimoNroOrden", "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"},
         {{"cgAutorizar", "33010000456"}, {"cgConsultarXNroOrden", "33010000456"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        cab.cuitDepositanteNO = c.depositanteNO;
        ++doc.NumeroComprobante;
        afip.reset();
        afip.emplace(s(), dir, *admin);
        afip->wslpg.setLastOrderNumber("3", 41);
        afip->wslpg.setNextCoe("330100004567");
        afip->wslpg.queueFor("cgAutorizar", c.respuesta);
        afip->wslpg.alterAnswer = [&c](const std::string& op, std::string a) {
            if (auto sin = c.sinElemento.find(op); sin != c.sinElemento.end())
                a = testnet::withoutElement(std::move(a), sin->second);
            auto it = c.coeDeRespuesta.find(op);
            return it == c.coeDeRespuesta.end() ? a : testnet::withText(std::move(a), "coe", it->second);
        };
        for (const auto& [texto, titulo] : c.cajas) ana->host.expectMessage(texto, MsgResult::OK, titulo);
        coe.clear();
        EXPECT_EQ(autorizar(), c.resultado);
        EXPECT_EQ(coe, c.coe);
        if (c.detalle) {
            EXPECT_NE(ana->host.lastMessage()->detail.find(c.detalle), std::string::npos)
                << ana->host.lastMessage()->detail;
        }
        if (!c.resultado) {
            EXPECT_EQ(grain::ArmarCOE(sucursal, numero), "000000000000");
        }
        Names hechas;
        for (const auto& p : afip->wslpg.requests())
            if (hechas.empty() || p.operation != "cgAutorizar" || hechas.back() != "cgAutorizar")
                hechas.push_back(p.operation);  // a client's retry of a lost request counts once
        EXPECT_EQ(hechas, c.operaciones);
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    }
    // The recovery's copies are its own.
    EXPECT_TRUE(fs::exists(dir / "WSCG" / "WSCG_Verificar_Grabacion_00_42_enviado.xml"));
    EXPECT_TRUE(fs::exists(dir / "WSCG" / "WSCG_Verificar_Grabacion_00_42_recibido.xml"));
}

// AFIP's last order number read strictly: one that is not a number, leaves no room for the next or
// comes in a deep answer stops the authorisation before it is sent.
TEST_P(CertificacionAFIP, AHostileLastOrderNumberSendsNothing) {
    struct Caso {
        const char* caso;
        std::string nroOrden;  // "" nests the body deep
        const char* texto;
    } casos[] = {
        {"sin lugar para el siguiente", "2147483647", "nroOrden = \"2147483647\" no es un número de orden"},
        {"más de 32 bits", "4294967338", "nroOrden = \"4294967338\""},
        {"con letras detrás", "42abc", "nroOrden = \"42abc\""},
        {"negativo", "-1", "nroOrden = \"-1\""},
        {"anidada", "", "no tiene la forma esperada (cgConsultarUltimoNroOrden)"},
    };
    std::string nroOrden;
    afip->wslpg.alterAnswer = [&](const std::string& op, std::string a) {
        if (op != "cgConsultarUltimoNroOrden") return a;
        return nroOrden.empty() ? testnet::nestedInside(std::move(a), "Body", testnet::kDeepLevels)
                                : testnet::withText(std::move(a), "nroOrden", nroOrden);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        nroOrden = c.nroOrden;
        ana->host.expectMessage("Error al OBTENER último número de orden autorizado ", MsgResult::OK,
                                "Atención");
        EXPECT_FALSE(autorizar());
        EXPECT_NE(ana->host.lastMessage()->text.find(c.texto), std::string::npos)
            << ana->host.lastMessage()->text;
    }
    EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 0);
    EXPECT_TRUE(afip->wslpg.book("3").empty());
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

TEST_P(CertificacionAFIP, AFieldThatCannotBeLoadedSendsNothing) {
    for (std::string grupo : {"fecha", "peso"}) {
        SCOPED_TRACE(grupo);
        grain::PreexistenteWSCG malo = pre;
        if (grupo == "fecha")
            malo.fechaEmisionCertificadoDepositoPreexistente = "31-02-2026";
        else
            malo.pesoNeto = "30.000 kg";
        ana->host.expectMessage("NO se solicitó la ejecución del Web Service cgAutorizar", MsgResult::OK,
                                "Atención");
        EXPECT_FALSE(
            grain::ProcesarCertificadoAFIP(s(), "AD", doc, cab, {}, malo, {}, orden, sucursal, numero, coe));
    }
    EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 0);
}

TEST_P(CertificacionAFIP, TheCodesThatAskNothingAndTheCancellation) {
    for (const char* codigo : {"BC", "BG", "CU", "ZZ"}) {
        SCOPED_TRACE(codigo);
        EXPECT_TRUE(
            grain::ProcesarCertificadoAFIP(s(), codigo, doc, cab, {}, pre, {}, orden, sucursal, numero, coe));
    }
    EXPECT_TRUE(afip->wslpg.requests().empty());

    sucursal = 3;
    numero = 12345678;
    // Accepted, and 3501 (already requested) taken as accepted: no box.
    EXPECT_TRUE(
        grain::ProcesarCertificadoAFIP(s(), "SA", doc, cab, {}, pre, {}, orden, sucursal, numero, coe));
    afip->wslpg.queue(
        {FakeWslpg::Kind::Errors, {{"3501", "El certificado ya fue anulado"}}, true, {}, false, "AN"});
    EXPECT_TRUE(
        grain::ProcesarCertificadoAFIP(s(), "SA", doc, cab, {}, pre, {}, orden, sucursal, numero, coe));
    EXPECT_EQ(pedidos("cgSolicitarAnulacion").at(0).value("coe"), "000312345678");
    EXPECT_TRUE(fs::exists(dir / "WSCG" / "WSCG_00_000312345678_enviado.xml"));

    afip->wslpg.queue(
        {FakeWslpg::Kind::Errors, {{"3502", "El certificado tiene retiros"}}, true, {}, false, "AC"});
    ana->host.expectMessage(
        MsgIcon::Critical,
        "Ejecución Web Service cgSolicitarAnulacion exitosa paro con los siguientes errores:\r"
        "3502 El certificado tiene retiros\r\rpor lo que NO SE PUDO ELIMINAR el comprobante de "
        "AFIP con COE: 000312345678\rAvise a su responsable para que lo elimine manualmente.",
        MsgResult::OK, "Error AFIP - (Estado = AC)");
    EXPECT_FALSE(
        grain::ProcesarCertificadoAFIP(s(), "SA", doc, cab, {}, pre, {}, orden, sucursal, numero, coe));
}

// The primary and withdrawal sections and the quality report: what their flags leave out.
TEST_P(CertificacionAFIP, TheSectionsLeaveOutWhatTheirFlagsSay) {
    grain::PrimariaWSCG pri = primaria(2);
    pri.ServiciosFormaDePago = "Contado";
    pri.ServiciosOtros = "9";
    pri.AnalisisMuestra = "KG";
    pri.CTG[1].PesoNetoConfirmadoDefinitivo = db::Value(std::int32_t{28000});
    cab.tipoCertificado = "P";
    cab.titularGrano = "P";
    ana->host.expectMessage("COE = ", MsgResult::OK, "Atención");
    ASSERT_TRUE(
        grain::ProcesarCertificadoAFIP(s(), "AD", doc, cab, pri, pre, {}, orden, sucursal, numero, coe));
    auto p = pedidos("cgAutorizar").back();
    EXPECT_FALSE(p.refused) << p.body;
    EXPECT_EQ(p.children(), (Names{"auth", "cabecera", "primaria"}));
    EXPECT_EQ(p.value("primaria/serviciosFormaDePago"), std::nullopt);  // the depositor's own grain
    EXPECT_EQ(p.value("primaria/serviciosOtros"), std::nullopt);
    EXPECT_EQ(p.value("primaria/calidad"), std::nullopt);  // sample "KG"
    EXPECT_NE(p.body.find("<nroCTG>10000000002</nroCTG><nroCartaDePorte>5000000002</nroCartaDePorte>"
                          "<pesoNetoConfirmadoDefinitivo>28000"),
              std::string::npos)
        << p.body;
    EXPECT_EQ(p.value("primaria/ctg/nroCTG"), "10000000001");
    EXPECT_EQ(p.value("cabecera/nroIngBrutoDepositante"), "20222222223");  // flagged "f": sent

    grain::RetiroTransferenciaWSCG ret;
    ret.nroActDepositario = "77";
    ret.cuitReceptor = "20444444445";
    ret.cuitReceptorNO = "t";
    ret.nroCartaPorteAUtilizar = "555";
    ret.CertificadosDeposito.resize(1);
    ret.CertificadosDeposito[0].COEC1116ART = db::Value("330100000099");
    ret.CertificadosDeposito[0].PesoNeto = db::Value(std::int32_t{1000});
    cab.tipoCertificado = "R";
    cab.cuitDepositanteNO = "t";
    cab.nroIngBrutoDepositanteNO = "t";
    ++doc.NumeroComprobante;
    ana->host.expectMessage("COE = ", MsgResult::OK, "Atención");
    ASSERT_TRUE(
        grain::ProcesarCertificadoAFIP(s(), "AD", doc, cab, {}, {}, ret, orden, sucursal, numero, coe));
    p = pedidos("cgAutorizar").back();
    EXPECT_FALSE(p.refused) << p.body;
    EXPECT_EQ(p.value("retiroTransferencia/cuitReceptor"), std::nullopt);
    EXPECT_EQ(p.value("cabecera/cuitDepositante"), std::nullopt);
    EXPECT_EQ(p.value("cabecera/nroIngBrutoDepositante"), std::nullopt);
    EXPECT_EQ(p.value("retiroTransferencia/nroCartaPorteAUtilizar"), "555");
    EXPECT_EQ(p.value("retiroTransferencia/certificadoDeposito/coeCertificadoDeposito"), "330100000099");

    // The quality report always sends the quality block, with its analysis lines.
    pri.AnalisisMuestra = "4";
    pri.ValorGrado = "1.5";
    pri.ValorGradoNO = "f";
    pri.NroBoletin = "12";
    pri.ValorContProteico = "0";
    pri.DetalleMuestraAnalisis = {analisis("Humedad", "14.5")};
    sucursal = 3301;
    numero = 99;
    EXPECT_TRUE(
        grain::ProcesarCertificadoAFIP(s(), "IC", doc, cab, pri, {}, {}, orden, sucursal, numero, coe));
    const auto ic = pedidos("cgInformarCalidad").at(0);
    EXPECT_FALSE(ic.refused) << ic.body;
    EXPECT_EQ(ic.value("calidad/valorGrado"), "1.5");
    EXPECT_EQ(ic.value("calidad/detalleMuestraAnalisis/porcentaje"), "14.5");
    EXPECT_TRUE(fs::exists(dir / "WSCG" / "WSCG_IC_00_330100000099_recibido.xml"));
    afip->wslpg.queue({FakeWslpg::Kind::Errors, {{"2100", "Calidad inválida"}}});
    ana->host.expectMessage(
        "cgInformarCalidad exitosa paro con los siguientes errores:\r2100 Calidad inválida", MsgResult::OK,
        "Error AFIP:");
    EXPECT_FALSE(
        grain::ProcesarCertificadoAFIP(s(), "IC", doc, cab, pri, {}, {}, orden, sucursal, numero, coe));

    // A long list of errors: the first ten, each cut to what a box takes, then how many more.
    FakeWslpg::Answer muchos{FakeWslpg::Kind::Errors, {}};
    for (int i = 1; i <= 12; ++i) muchos.errors.push_back({std::to_string(2100 + i), std::string(600, 'x')});
    for (const char* parte :
         {"errores:\r2101 xxxx", "x...\r2102 xxxx", "x...\r2110 xxxx", "x...\ry 2 errores más"}) {
        SCOPED_TRACE(parte);
        afip->wslpg.queue(muchos);
        ana->host.expectMessage(parte, MsgResult::OK, "Error AFIP:");
        EXPECT_FALSE(
            grain::ProcesarCertificadoAFIP(s(), "IC", doc, cab, pri, {}, {}, orden, sucursal, numero, coe));
    }
}

// A certificate of each section, in AFIP's shape: AFIP takes it, with its kilos' decimals.
TEST_P(CertificacionAFIP, EachSectionInAfipsShapeIsTakenWithItsKilosDecimals) {
    grain::PrimariaWSCG pri = primaria(1);
    pri.ServiciosFormaDePago = "Contado";
    pri.ServiciosOtros = "9";
    pri.CTG[0].PesoNetoConfirmadoDefinitivo = db::Value("30000.50");
    pri.CTG[0].PesoNetoMermaSecado = db::Value("150.25");
    pri.CTG[0].PesoNetoMermaZarandeo = db::Value("80.5");
    pri.PesoNetoMermaVolatil = "12.75";
    pri.AnalisisMuestra = "4";
    pri.NroBoletin = "12";
    pri.CodGrado = "G2";
    pri.ValorGradoNO = "t";
    pri.ValorContProteico = "0";
    pri.ValorFactor = "99.5";
    pri.ValorFactorNO = "f";
    pri.DetalleMuestraAnalisis = {analisis("Humedad", "14.5"), analisis("Daño", "0.5")};
    grain::RetiroTransferenciaWSCG ret;
    ret.nroActDepositario = "77";
    ret.cuitReceptor = "20444444445";
    ret.cuitReceptorNO = "f";
    ret.nroCartaPorteAUtilizar = "555";
    ret.CertificadosDeposito.resize(2);
    ret.CertificadosDeposito[0].COEC1116ART = db::Value("330100000099");
    ret.CertificadosDeposito[0].PesoNeto = db::Value(std::int32_t{1000});
    ret.CertificadosDeposito[1].COEC1116ART = db::Value("330100000098");
    ret.CertificadosDeposito[1].PesoNeto = db::Value(std::int32_t{500});
    grain::PreexistenteWSCG conDecimales = pre;
    conDecimales.pesoNeto = "30000.500";
    struct Caso {
        const char* tipo;
        grain::PrimariaWSCG primaria;
        grain::PreexistenteWSCG preexistente;
        grain::RetiroTransferenciaWSCG retiro;
        std::vector<std::string> enviado;  // parts of the body, in AFIP's order
    } casos[] = {
        {"P",
         pri,
         {},
         {},
         {"<nroCartaDePorte>5000000001</nroCartaDePorte><pesoNetoConfirmadoDefinitivo>30000.50</"
          "pesoNetoConfirmadoDefinitivo>",
          "<pesoNetoMermaSecado>150.25</pesoNetoMermaSecado>",
          "<pesoNetoMermaZarandeo>80.5</pesoNetoMermaZarandeo>",
          "<montoOtros>0</montoOtros><calidad><analisisMuestra>4</analisisMuestra>",
          "<tipoRubro>R</tipoRubro><porcentaje>0.5</porcentaje>",
          "</calidad><pesoNetoMermaVolatil>12.75</pesoNetoMermaVolatil>",
          "<serviciosFormaDePago>Contado</serviciosFormaDePago><serviciosOtros>9</serviciosOtros>"}},
        {"T",
         {},
         {},
         ret,
         {"<retiroTransferencia><certificadoDeposito><coeCertificadoDeposito>330100000099</"
          "coeCertificadoDeposito><pesoNeto>1000</pesoNeto></certificadoDeposito><certificadoDeposito>"
          "<coeCertificadoDeposito>330100000098</coeCertificadoDeposito><pesoNeto>500</pesoNeto></"
          "certificadoDeposito><nroActDepositario>77</nroActDepositario><cuitReceptor>20444444445</"
          "cuitReceptor><nroCartaPorteAUtilizar>555</nroCartaPorteAUtilizar></retiroTransferencia>"}},
        {"E", {}, conDecimales, {}, {"<pesoNeto>30000.500</pesoNeto></preexistente>"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        cab.tipoCertificado = c.tipo;
        ++doc.NumeroComprobante;
        ana->host.expectMessage("COE = ", MsgResult::OK, "Atención");
        EXPECT_TRUE(grain::ProcesarCertificadoAFIP(s(), "AD", doc, cab, c.primaria, c.preexistente, c.retiro,
                                                   orden, sucursal, numero, coe));
        const auto p = pedidos("cgAutorizar").back();
        EXPECT_FALSE(p.refused) << p.body;
        EXPECT_EQ(p.element, "cgAutorizarReq");
        std::size_t desde = 0;
        for (const std::string& parte : c.enviado) {
            const auto en = p.body.find(parte, desde);
            EXPECT_NE(en, std::string::npos) << parte << "\n" << p.body;
            if (en != std::string::npos) desde = en;
        }
    }
    // The quality report of the primary certificate, on its own.
    sucursal = 3301;
    numero = 99;
    EXPECT_TRUE(
        grain::ProcesarCertificadoAFIP(s(), "IC", doc, cab, pri, {}, {}, orden, sucursal, numero, coe));
    const auto ic = pedidos("cgInformarCalidad").back();
    EXPECT_FALSE(ic.refused) << ic.body;
    EXPECT_EQ(ic.element, "CgInformarCalidadReq");
    EXPECT_EQ(ic.value("calidad/valorFactor"), "99.5");
}

// A datum AFIP requires left empty is not sent; AFIP refuses the request with its fault, and the box
// says which element.
TEST_P(CertificacionAFIP, ADatumAfipRequiresLeftEmptyShowsAfipsFault) {
    grain::PrimariaWSCG pri = primaria(1);
    pri.AnalisisMuestra = "KG";
    pri.DescripcionTipoGrano = "";
    cab.tipoCertificado = "P";
    ana->host.expectMessage("One of '{descripcionTipoGrano}' is expected", MsgResult::OK, "Atención");
    EXPECT_FALSE(
        grain::ProcesarCertificadoAFIP(s(), "AD", doc, cab, pri, {}, {}, orden, sucursal, numero, coe));
    ASSERT_NE(ana->host.lastMessage(), nullptr);
    EXPECT_EQ(ana->host.lastMessage()->text.rfind(
                  "Ejecución Web Service cgAutorizar sin éxito\rIntente nuevamente\r", 0),
              0u)
        << ana->host.lastMessage()->text;
    EXPECT_TRUE(pedidos("cgAutorizar").back().refused);
    EXPECT_TRUE(afip->wslpg.book("3").empty());
}

// The cancellation reads the last error's code: "already requested" last is taken, first is not.
TEST_P(CertificacionAFIP, TheCancellationReadsTheLastErrorsCode) {
    afip->wslpg.queue({FakeWslpg::Kind::Errors,
                       {{"3502", "El certificado tiene retiros"}, {"3501", "La anulación ya fue solicitada"}},
                       true,
                       {},
                       false,
                       "AN"});
    EXPECT_TRUE(grain::SolicitarAnulacionCertificadoAFIP(s(), "000312345678"));
    EXPECT_TRUE(ana->host.messages().empty());
    EXPECT_EQ(pedidos("cgSolicitarAnulacion").back().element, "cgSolicitarAnulacionReq");

    afip->wslpg.queue({FakeWslpg::Kind::Errors,
                       {{"3501", "La anulación ya fue solicitada"}, {"3502", "El certificado tiene retiros"}},
                       true,
                       {},
                       false,
                       "AC"});
    ana->host.expectMessage("3501 La anulación ya fue solicitada\r3502 El certificado tiene retiros\r",
                            MsgResult::OK, "Error AFIP - (Estado = AC)");
    EXPECT_FALSE(grain::SolicitarAnulacionCertificadoAFIP(s(), "000312345678"));
}

TEST_P(CertificacionAFIP, UnattendedTheAuthorisationWritesReportLinesAndTheCancellationStillShowsItsBox) {
    business::CLS_BusLogic(s()).ConectarASQL();
    s().GLO_ProcesoDesatendido = true;
    afip->wslpg.setNextCoe("330100004567");
    afip->wslpg.queueFor("cgAutorizar", {FakeWslpg::Kind::NoCoe});
    EXPECT_TRUE(autorizar());
    std::vector<std::string> lineas;
    for (auto rs = admin->query(
             "SELECT LST_DETALLE, LST_PROCESO, LST_SECUENCIA, LST_FECHA FROM LST_INFORMEPROCESO");
         !rs.eof(); rs.moveNext()) {
        lineas.push_back(rs[0].toText());
        EXPECT_EQ(rs[1].toInt32(), 1);
        EXPECT_EQ(rs[3].toText(), "20261230");
    }
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_NE(lineas[0].find("AFIP no devolvió COE"), std::string::npos);
    EXPECT_NE(lineas[1].find("COE = 3301 4567"), std::string::npos);
    EXPECT_TRUE(ana->host.messages().empty());

    afip->wslpg.queue({FakeWslpg::Kind::Errors, {{"3502", "tiene retiros"}}});
    ana->host.expectMessage("NO SE PUDO ELIMINAR", MsgResult::OK);
    EXPECT_FALSE(grain::SolicitarAnulacionCertificadoAFIP(s(), "330100004567"));
}

// Another station taking its order number on the same point of emission holds the lock: nothing is sent
// until it lets go, and giving up sends nothing.
TEST_P(CertificacionAFIP, TheOrderNumberIsTakenUnderTheLockOfItsPointOfEmission) {
    auto beto = estacion("BETO", "PC-BETO");
    ASSERT_TRUE(data::IEBloquearReg(**beto, data::kBaseDeDatos, "WSCG_NROORDEN", "3", "Autorización"));
    ana->host.respuestaBloqueo = MsgResult::Cancel;
    EXPECT_FALSE(autorizar());
    EXPECT_EQ(ana->host.cajasBloqueo, 1);
    EXPECT_EQ(afip->wslpg.count("cgConsultarUltimoNroOrden"), 0);
    EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 0);

    ASSERT_TRUE(data::IEDesbloquearReg(**beto, data::kBaseDeDatos, "WSCG_NROORDEN", "3"));
    ana->host.expectMessage("Nro.Orden = 42", MsgResult::OK, "Atención");
    EXPECT_TRUE(autorizar());
    // The lock goes with the authorisation.
    std::string usuario, tarea;
    EXPECT_FALSE(
        data::IEConsultarBloqueoReg(**beto, data::kBaseDeDatos, "WSCG_NROORDEN", "3", usuario, tarea));
}

// Every kind's authorisation ended (its station's program killed) at each point from the request on,
// then tried again: AFIP is asked for the certificate once, the retry takes the COE AFIP gave it, and
// that COE is kept once for the certificate's save.
TEST_P(CertificacionAFIP, EveryKindsAuthorisationEndedAnywhereIsAskedForOnceAndItsCoeKeptOnce) {
    grain::PrimariaWSCG pri = primaria(1);
    pri.AnalisisMuestra = "KG";
    grain::RetiroTransferenciaWSCG ret;
    ret.nroActDepositario = "77";
    ret.cuitReceptorNO = "t";
    ret.nroCartaPorteAUtilizar = "555";
    ret.CertificadosDeposito.resize(1);
    ret.CertificadosDeposito[0].COEC1116ART = db::Value("330100000099");
    ret.CertificadosDeposito[0].PesoNeto = db::Value(std::int32_t{1000});
    const struct {
        const char* caso;
        prueba::Corte corte;
    } cortes[] = {
        {"antes de que AFIP lo reciba", {"cgAutorizar", 1, false}},
        {"AFIP lo autorizó y su respuesta no salió", {"cgAutorizar", 1, true}},
        {"la respuesta llegó y el COE no se guardó", {"cgConsultarUltimoNroOrden", 2, false}},
        {"el COE guardado, con su caja respondida", {"", 1, false, "COE = "}},
    };
    for (const char* tipo : {"P", "E", "R", "T"})
        for (const auto& c : cortes) {
            SCOPED_TRACE(std::string(tipo) + ": " + c.caso);
            ++doc.NumeroComprobante;
            cab.tipoCertificado = tipo;
            const auto pedir = [&](data::Session& sesion) {
                return grain::ProcesarCertificadoAFIP(sesion, "AD", doc, cab, pri, pre, ret, orden, sucursal,
                                                      numero, coe);
            };
            const int autorizaciones = afip->wslpg.count("cgAutorizar");
            const std::size_t emitidos = afip->wslpg.book("3").size();
            ASSERT_TRUE(afip->cortar(base->cs(), *admin, c.corte, [&](prueba::Estacion& e) {
                preparar(*e);
                e.host.expectMessage("COE = ", MsgResult::OK, "Atención");
                pedir(*e);
            }));
            const auto ultimo = [&] { return afip->wslpg.book("3").rbegin()->second; };
            if (*c.corte.caja == 0) ana->host.expectMessage("COE = ", MsgResult::OK, "Atención");
            coe.clear();
            ASSERT_TRUE(pedir(s()));
            EXPECT_EQ(ana->host.pendingAnswers(), 0u);
            EXPECT_EQ(afip->wslpg.count("cgAutorizar") - autorizaciones, 1);
            EXPECT_EQ(afip->wslpg.book("3").size(), emitidos + 1);
            EXPECT_EQ(coe, ultimo().coe);
            EXPECT_EQ(orden, ultimo().nroOrden);
            EXPECT_EQ(pedidosGuardados(), Names{std::to_string(orden) + "|" + coe});
        }
}

// A request kept without its COE (the work ended after it went) is asked about before anything else:
// AFIP's certificate for it is taken, one AFIP never took or gave to another certificate (of any kind)
// is asked for anew, and where AFIP's answer does not tell nothing is asked and a box says why.
TEST_P(CertificacionAFIP, ARequestKeptWithoutItsCoeIsAskedAboutBeforeAnything) {
    const Names anew{"cgConsultarUltimoNroOrden", "cgConsultarUltimoNroOrden", "cgAutorizar",
                     "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"};
    const Names consulta{"cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"};
    const Names otroTomo{"cgConsultarUltimoNroOrden", "cgConsultarXNroOrden",
                         "cgConsultarUltimoNroOrden", "cgAutorizar",
                         "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"};
    const std::string dudoso =
        "Este certificado ya se pidió a AFIP con el Nro.Orden = 42 y no se puede saber si AFIP lo autorizó: ";
    struct Caso {
        const char* caso;
        bool procesado;  // the first try ended once AFIP had processed its request, or before
        const char* tipo = "E";
        bool otroToma = false;  // another document's certificate of that kind takes the number meanwhile
        std::map<std::string, std::string> respuesta = {};      // the retry's answers: op -> "element=text"
        std::optional<FakeWslpg::Answer> consultaUltimo = {};   // the retry's first last-number answer
        std::optional<FakeWslpg::Answer> consultaNumero = {};   // its query by number
        std::string pesoEnviado = "30000", pesoNeto = "30000";  // the first try's and the retry's
        bool resultado = true;
        std::string caja = "Nro.Orden = 42\rCOE = 3300 ";  // what the retry's box holds
        Names operaciones = {};
        long nroOrden = 42;
        std::optional<FakeWslpg::Answer> autorizacion = {};  // the retry's own request's answer
        std::string cajaAntes = {};  // the box the retry shows before its last one (AFIP's errors)
    } casos[] = {
        {.caso = "AFIP no lo recibió", .procesado = false, .operaciones = anew},
        {.caso = "AFIP lo autorizó", .procesado = true, .operaciones = consulta},
        // AFIP may write a pre-existing one's weight with its three decimals.
        {.caso = "AFIP lo autorizó y da los kilos con decimales",
         .procesado = true,
         .respuesta = {{"cgConsultarXNroOrden", "pesoNeto=30000.000"}},
         .operaciones = consulta},
        {.caso = "otro certificado tomó el número",
         .procesado = false,
         .otroToma = true,
         .caja = "Nro.Orden = 43\rCOE = 3300 ",
         .operaciones = otroTomo,
         .nroOrden = 43},
        // The new request's answer brings no COE: its own recovery asks AFIP anew, and the copies of the
        // query about the kept request stay that query's.
        {.caso = "otro certificado tomó el número y la nueva respuesta no trae COE",
         .procesado = false,
         .otroToma = true,
         .caja = "Nro.Orden = 43\rCOE = 3300 ",
         .operaciones = {"cgConsultarUltimoNroOrden", "cgConsultarXNroOrden", "cgConsultarUltimoNroOrden",
                         "cgAutorizar", "cgConsultarUltimoNroOrden", "cgConsultarXNroOrden"},
         .nroOrden = 43,
         .autorizacion = FakeWslpg::Answer{FakeWslpg::Kind::NoCoe},
         .cajaAntes = "AFIP no devolvió COE"},
        {.caso = "otro primario, de otra carta de porte, tomó el número",
         .procesado = false,
         .tipo = "P",
         .otroToma = true,
         .caja = "Nro.Orden = 43\rCOE = 3300 ",
         .operaciones = otroTomo,
         .nroOrden = 43},
        {.caso = "otro retiro, de otro certificado de depósito, tomó el número",
         .procesado = false,
         .tipo = "R",
         .otroToma = true,
         .caja = "Nro.Orden = 43\rCOE = 3300 ",
         .operaciones = otroTomo,
         .nroOrden = 43},
        {.caso = "otra transferencia, de otro certificado de depósito, tomó el número",
         .procesado = false,
         .tipo = "T",
         .otroToma = true,
         .caja = "Nro.Orden = 43\rCOE = 3300 ",
         .operaciones = otroTomo,
         .nroOrden = 43},
        {.caso = "el último número no se puede consultar",
         .procesado = true,
         .consultaUltimo = FakeWslpg::Answer{FakeWslpg::Kind::Fault},
         .resultado = false,
         .caja = dudoso + "cgConsultarUltimoNroOrden arrojó los siguientes errores:\r",
         .operaciones = {"cgConsultarUltimoNroOrden"}},
        {.caso = "AFIP no da el último número",
         .procesado = true,
         .respuesta = {{"cgConsultarUltimoNroOrden", "nroOrden="}},
         .resultado = false,
         .caja = dudoso + "cgConsultarUltimoNroOrden no devolvió el último número de orden autorizado",
         .operaciones = {"cgConsultarUltimoNroOrden"}},
        {.caso = "la consulta por número da errores",
         .procesado = true,
         .consultaNumero = FakeWslpg::Answer{FakeWslpg::Kind::Errors, {{"2100", "Servicio no disponible"}}},
         .resultado = false,
         .caja = dudoso + "cgConsultarXNroOrden arrojó los siguientes errores:\r2100 Servicio no disponible",
         .operaciones = consulta},
        {.caso = "AFIP no da su COE",
         .procesado = true,
         .respuesta = {{"cgConsultarXNroOrden", "coe="}},
         .resultado = false,
         .caja = dudoso +
                 "AFIP tiene el certificado bajo ese número, pero cgConsultarXNroOrden no devolvió su COE",
         .operaciones = consulta},
        {.caso = "el certificado bajo el número no trae su grano",
         .procesado = true,
         .respuesta = {{"cgConsultarXNroOrden", "codGrano="}},
         .resultado = false,
         .caja = dudoso +
                 "el certificado que AFIP tiene bajo ese número no trae o no tiene los mismos datos del "
                 "que se está procesando",
         .operaciones = consulta},
        {.caso = "el certificado bajo el número tiene otros kilos",
         .procesado = true,
         .pesoEnviado = "30000.25",
         .pesoNeto = "30000.35",
         .resultado = false,
         .caja = dudoso +
                 "el certificado que AFIP tiene bajo ese número no trae o no tiene los mismos datos del "
                 "que se está procesando",
         .operaciones = consulta},
    };
    grain::PrimariaWSCG pri = primaria(1);
    pri.AnalisisMuestra = "KG";
    grain::RetiroTransferenciaWSCG ret;
    ret.nroActDepositario = "77";
    ret.cuitReceptorNO = "t";
    ret.CertificadosDeposito.resize(1);
    ret.CertificadosDeposito[0].COEC1116ART = db::Value("330100000099");
    ret.CertificadosDeposito[0].PesoNeto = db::Value(std::int32_t{1000});
    auto beto = estacion("BETO", "PC-BETO");
    const auto pedir = [&](const grain::COEPendiente& documento, const grain::PrimariaWSCG& p,
                           const grain::PreexistenteWSCG& e, const grain::RetiroTransferenciaWSCG& r) {
        return grain::ProcesarCertificadoAFIP(s(), "AD", documento, cab, p, e, r, orden, sucursal, numero,
                                              coe);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ++doc.NumeroComprobante;
        cab.tipoCertificado = c.tipo;
        afip.reset();
        afip.emplace(s(), dir, *admin);
        afip->wslpg.setLastOrderNumber("3", 41);
        bool reintento = false;
        afip->wslpg.alterAnswer = [&](const std::string& op, std::string a) {
            auto it = c.respuesta.find(op);
            if (!reintento || it == c.respuesta.end()) return a;
            const auto igual = it->second.find('=');
            return testnet::withText(std::move(a), it->second.substr(0, igual), it->second.substr(igual + 1));
        };
        // The first try: every exchange from its request (or from AFIP's answer to it) on is lost.
        bool cortado = false;
        afip->alCortar([&](const FakeWslpg::Request& r, bool procesado) {
            if (r.operation == "cgAutorizar" && procesado == c.procesado) cortado = true;
            return !cortado;
        });
        pre.pesoNeto = c.pesoEnviado;
        ana->host.expectMessage("Ejecución Web Service cgAutorizar sin éxito\rIntente nuevamente",
                                MsgResult::OK, "Atención");
        ASSERT_FALSE(pedir(doc, pri, pre, ret));
        afip->alCortar(nullptr);
        ASSERT_EQ(pedidosGuardados(), Names{"42|"});
        ASSERT_EQ(afip->wslpg.book("3").size(), c.procesado ? 1u : 0u);

        if (c.otroToma) {  // another document's certificate: same header, made from another origin
            grain::COEPendiente suyo = doc;
            suyo.NumeroComprobante += 1000;
            grain::PrimariaWSCG p = pri;
            p.CTG[0].NroCtg = db::Value("10000000009");
            grain::PreexistenteWSCG e = pre;
            e.nroCertificadoDepositoPreexistente = "000100000078";
            grain::RetiroTransferenciaWSCG r = ret;
            r.CertificadosDeposito[0].COEC1116ART = db::Value("330100000098");
            ana->host.expectMessage("Nro.Orden = 42", MsgResult::OK, "Atención");
            ASSERT_TRUE(pedir(suyo, p, e, r));
        }
        const auto antes = afip->wslpg.requests().size();
        reintento = true;
        if (c.consultaUltimo) afip->wslpg.queueFor("cgConsultarUltimoNroOrden", *c.consultaUltimo);
        if (c.consultaNumero) afip->wslpg.queueFor("cgConsultarXNroOrden", *c.consultaNumero);
        if (c.autorizacion) afip->wslpg.queueFor("cgAutorizar", *c.autorizacion);
        pre.pesoNeto = c.pesoNeto;
        if (!c.cajaAntes.empty()) ana->host.expectMessage(c.cajaAntes, MsgResult::OK, "Errores AFIP:");
        ana->host.expectMessage(c.caja, MsgResult::OK, c.resultado ? "Atención" : "Errores AFIP:");
        coe.clear();
        // No box is left open under the point of emission's lock: another station may go on meanwhile.
        int cajasConBloqueo = 0;
        ana->host.alMostrar = [&](const ui::MessageBox&) {
            std::string usuario, tarea;
            if (data::IEConsultarBloqueoReg(**beto, data::kBaseDeDatos, "WSCG_NROORDEN", "3", usuario, tarea))
                ++cajasConBloqueo;
        };
        EXPECT_EQ(pedir(doc, pri, pre, ret), c.resultado);
        ana->host.alMostrar = nullptr;
        EXPECT_EQ(cajasConBloqueo, 0);
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        Names hechas;
        const auto todas = afip->wslpg.requests();
        for (std::size_t i = antes; i < todas.size(); ++i) hechas.push_back(todas[i].operation);
        EXPECT_EQ(hechas, c.operaciones);
        if (c.autorizacion) {
            std::error_code error;
            const std::string recibido =
                os::readFileBytes(dir / "WSCG" / "WSCG_Verificar_Grabacion_00_42_recibido.xml", error)
                    .value_or("");
            EXPECT_NE(recibido.find("cgConsultarXNroOrden"), std::string::npos) << recibido;
            EXPECT_EQ(recibido.find("UltimoNroOrden"), std::string::npos) << recibido;
        }
        if (c.resultado) {
            EXPECT_EQ(coe, afip->wslpg.book("3").at(c.nroOrden).coe);
            EXPECT_EQ(pedidosGuardados(), Names{std::to_string(c.nroOrden) + "|" + coe});
        } else {
            EXPECT_EQ(pedidosGuardados(), Names{"42|"});  // asked about again next time
        }
    }
    pre.pesoNeto = "30000";
}

// An authorisation's answer that is not this request's (another order number or point of emission,
// another kind or origin in what it echoes, a COE that is not the one AFIP holds under the number sent,
// a query answered for another number) keeps nothing of it: refused naming the field, the value
// answered and the value asked, the request stays kept without a COE, and the next try recovers the
// certificate AFIP holds for it without asking for another.
TEST_P(CertificacionAFIP, AnAnswerThatIsNotTheRequestsIsRefusedAndTheNextTryRecoversAfipsOwn) {
    const auto cambiar = [](const char* elemento, const char* texto) {
        return [=](std::string a) { return testnet::withText(std::move(a), elemento, texto); };
    };
    const auto agregar = [](std::string seccion) {
        return [=](std::string a) {
            const auto fin = a.find("</autorizacion>");
            return fin == std::string::npos ? a
                                            : a.insert(fin + std::string("</autorizacion>").size(), seccion);
        };
    };
    const struct {
        const char* caso;
        const char* operacion;  // the one whose answer is changed, and is named as refused
        std::function<std::string(std::string)> cambio;
        std::string distinto;  // the field, the value answered and the value asked
        const char* tipo = "E";
    } casos[] = {
        {"otro número de orden", "cgAutorizar", cambiar("nroOrden", "43"),
         "autorizacion/nroOrden = 43, se pidió 42"},
        {"otro punto de emisión", "cgAutorizar", cambiar("ptoEmision", "4"),
         "autorizacion/ptoEmision = 4, se pidió 3"},
        {"otro COE", "cgAutorizar", cambiar("coe", "330100009999"),
         "autorizacion/coe = 330100009999, AFIP tiene 330100004567 bajo el Nro.Orden 42"},
        {"otro tipo de certificado", "cgAutorizar",
         agregar("<cabecera><tipoCertificado>P</tipoCertificado><ptoEmision>3</ptoEmision></cabecera>"),
         "cabecera/tipoCertificado = P, se pidió E"},
        {"otro certificado de origen", "cgAutorizar",
         agregar("<preexistente><nroCertificadoDepositoPreexistente>000100000078"
                 "</nroCertificadoDepositoPreexistente></preexistente>"),
         "preexistente/nroCertificadoDepositoPreexistente = 000100000078, se pidió 000100000077"},
        {"otro grano", "cgAutorizar", agregar("<cabecera><codGrano>24</codGrano></cabecera>"),
         "cabecera/codGrano = 24, se pidió 23"},
        {"otra campaña", "cgAutorizar", agregar("<cabecera><campania>2122</campania></cabecera>"),
         "cabecera/campania = 2122, se pidió 2021"},
        {"otro depositante", "cgAutorizar",
         agregar("<cabecera><cuitDepositante>20333333334</cuitDepositante></cabecera>"),
         "cabecera/cuitDepositante = 20333333334, se pidió 20222222223"},
        {"otro tipo de certificado de origen", "cgAutorizar",
         agregar("<preexistente><tipoCertificadoDepositoPreexistente>1</tipoCertificadoDepositoPreexistente>"
                 "</preexistente>"),
         "preexistente/tipoCertificadoDepositoPreexistente = 1, se pidió 5"},
        {"otra planta de origen", "cgAutorizar",
         agregar("<preexistente><nroPlanta>54321</nroPlanta></preexistente>"),
         "preexistente/nroPlanta = 54321, se pidió 12345"},
        {"un retiro de otro certificado de depósito", "cgAutorizar",
         agregar("<retiroTransferencia><certificadoDeposito><coeCertificadoDeposito>330100000098"
                 "</coeCertificadoDeposito></certificadoDeposito></retiroTransferencia>"),
         "retiroTransferencia/certificadoDeposito/coeCertificadoDeposito = 330100000098, se pidió "
         "330100000099",
         "R"},
        {"una transferencia de otro certificado de depósito", "cgAutorizar",
         agregar("<retiroTransferencia><certificadoDeposito><coeCertificadoDeposito>330100000098"
                 "</coeCertificadoDeposito></certificadoDeposito></retiroTransferencia>"),
         "retiroTransferencia/certificadoDeposito/coeCertificadoDeposito = 330100000098, se pidió "
         "330100000099",
         "T"},
        {"la consulta de otro número", "cgConsultarXNroOrden", cambiar("nroOrden", "41"),
         "autorizacion/nroOrden = 41, se pidió 42"},
    };
    grain::RetiroTransferenciaWSCG ret;
    ret.nroActDepositario = "77";
    ret.cuitReceptorNO = "t";
    ret.nroCartaPorteAUtilizar = "555";
    ret.CertificadosDeposito.resize(1);
    ret.CertificadosDeposito[0].COEC1116ART = db::Value("330100000099");
    ret.CertificadosDeposito[0].PesoNeto = db::Value(std::int32_t{1000});
    const auto pedir = [&] {
        return grain::ProcesarCertificadoAFIP(s(), "AD", doc, cab, {}, pre, ret, orden, sucursal, numero,
                                              coe);
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        cab.tipoCertificado = c.tipo;
        ++doc.NumeroComprobante;
        afip.reset();
        afip.emplace(s(), dir, *admin);
        afip->wslpg.setLastOrderNumber("3", 41);
        afip->wslpg.setNextCoe("330100004567");
        bool reintento = false;
        afip->wslpg.alterAnswer = [&](const std::string& op, std::string a) {
            return !reintento && op == c.operacion ? c.cambio(std::move(a)) : a;
        };
        ana->host.expectMessage(MsgIcon::Critical,
                                std::string("La respuesta de AFIP a ") + c.operacion +
                                    " no corresponde al pedido: " + c.distinto +
                                    ".\rNO se tomó su COE. El pedido queda guardado: el próximo intento "
                                    "preguntará a AFIP qué certificado tiene bajo el Nro.Orden 42 antes de "
                                    "pedir otro.",
                                MsgResult::OK, "Errores AFIP:");
        coe.clear();
        EXPECT_FALSE(pedir());
        EXPECT_EQ(pedidosGuardados(), Names{"42|"});
        EXPECT_EQ(afip->wslpg.book("3").size(), 1u);

        reintento = true;
        ana->host.expectMessage("Nro.Orden = 42\rCOE = 3301 4567", MsgResult::OK, "Atención");
        EXPECT_TRUE(pedir());
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        EXPECT_EQ(coe, "330100004567");
        EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 1);
        EXPECT_EQ(pedidosGuardados(), Names{"42|330100004567"});
    }
    cab.tipoCertificado = "E";
}

// What the caller says already stands for the document, asked under the order numbers' lock once the
// kept request is read, ends the authorisation in a box with nothing asked of AFIP; with nothing
// standing it goes on, and a COE kept for the document is handed back without asking again.
TEST_P(CertificacionAFIP, WhatStandsForTheDocumentEndsTheAuthorisationBeforeAfipIsAsked) {
    auto beto = estacion("BETO", "PC-BETO");
    int preguntas = 0, bajoBloqueo = 0;
    std::string esta = "El C1116A 1-77 ya tiene el certificado P 0001-00000101; no se pidió nada a AFIP.";
    const std::function<std::string()> yaCertificado = [&] {
        ++preguntas;
        std::string usuario, tarea;
        if (data::IEConsultarBloqueoReg(**beto, data::kBaseDeDatos, "WSCG_NROORDEN", "3", usuario, tarea))
            ++bajoBloqueo;
        return esta;
    };
    const auto pedir = [&] {
        return grain::ProcesarCertificadoAFIP(s(), "AD", doc, cab, {}, pre, {}, orden, sucursal, numero, coe,
                                              yaCertificado);
    };
    ana->host.expectMessage(MsgIcon::Critical, esta, MsgResult::OK, "Atención");
    int cajasConBloqueo = 0;  // a box left open under the lock would keep every station waiting
    ana->host.alMostrar = [&](const ui::MessageBox&) {
        std::string usuario, tarea;
        if (data::IEConsultarBloqueoReg(**beto, data::kBaseDeDatos, "WSCG_NROORDEN", "3", usuario, tarea))
            ++cajasConBloqueo;
    };
    EXPECT_FALSE(pedir());
    ana->host.alMostrar = nullptr;
    EXPECT_EQ(cajasConBloqueo, 0);
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(bajoBloqueo, 1);
    EXPECT_TRUE(afip->wslpg.requests().empty());
    EXPECT_TRUE(pedidosGuardados().empty());
    std::string usuario, tarea;
    EXPECT_FALSE(
        data::IEConsultarBloqueoReg(**beto, data::kBaseDeDatos, "WSCG_NROORDEN", "3", usuario, tarea));

    esta.clear();
    ana->host.expectMessage("Nro.Orden = 42", MsgResult::OK, "Atención");
    EXPECT_TRUE(pedir());
    EXPECT_EQ(preguntas, 2);
    esta = "no debe preguntarse";
    coe.clear();
    EXPECT_TRUE(pedir());  // the COE kept beside its request: nothing is asked, of AFIP or of the caller
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(coe, afip->wslpg.book("3").at(42).coe);
    EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 1);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

// The request is kept in a save of its own before it goes: inside another save, which would hold it
// back until it commits, nothing is sent.
TEST_P(CertificacionAFIP, InsideAnotherSaveTheRequestIsNotSent) {
    business::ComponenteWSAFIP antes(business::ConfiguracionWSAFIPVigente());
    ASSERT_TRUE(
        business::ObtenerTicketAccesoAFIP(s(), "CG", antes, 1));  // the ticket stored outside the save
    data::TransaccionGrabacion abierta(s());
    ana->host.expectMessage(
        "Ha Ocurrido un Error al Intentar Grabar en:  GuardarCOEPendiente\r\rError: (0) - el "
        "pedido de COE se guarda en una grabación propia, y hay otra abierta",
        MsgResult::OK);
    ana->host.expectMessage(MsgIcon::Critical,
                            "No se pudo guardar el pedido del certificado antes de enviarlo a AFIP\rNO se "
                            "solicitó la ejecución del Web Service cgAutorizar",
                            MsgResult::OK, "Atención");
    EXPECT_FALSE(autorizar());
    EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 0);
    EXPECT_TRUE(afip->wslpg.book("3").empty());
}

// A request that does not fit its row is not kept, and the certificate is not asked for.
// A point of emission that is no number of up to four digits is refused before anything is asked or
// kept; four digits are AFIP's widest.
TEST_P(CertificacionAFIP, APointOfEmissionIsANumberOfUpToFourDigits) {
    for (const char* pto : {"12345", "3A", ""}) {
        SCOPED_TRACE(pto);
        cab.ptoEmision = pto;
        ana->host.expectMessage(MsgIcon::Critical,
                                std::string("El punto de emisión (cabecera.ptoEmision) \"") + pto +
                                    "\" no es un número de hasta 4 cifras\rNO se solicitó la ejecución del "
                                    "Web Service cgAutorizar",
                                MsgResult::OK, "Atención");
        EXPECT_FALSE(autorizar());
    }
    EXPECT_TRUE(afip->wslpg.requests().empty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
    cab.ptoEmision = "9999";
    afip->wslpg.setLastOrderNumber("9999", 41);
    ana->host.expectMessage("Nro.Orden = 42", MsgResult::OK, "Atención");
    EXPECT_TRUE(autorizar());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM WSCGCOEPENDIENTES WHERE WCG_PTOEMISION = 9999"), 1);
}

// Without AFIP's access ticket (the company's certificate missing) nothing is asked or kept, and the
// authorisation fails.
TEST_P(CertificacionAFIP, WithoutTheAccessTicketNothingIsAsked) {
    fs::remove(dir / "CTG/Certificados" / (std::string(prueba::AfipGranos::kCuit) + ".pfx"));
    ana->host.expectMessage("Fallo al Iniciar: No se puede abrir el certificado AFIP ", MsgResult::OK);
    EXPECT_FALSE(autorizar());
    EXPECT_TRUE(afip->wslpg.requests().empty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
    EXPECT_TRUE(coe.empty());
}

TEST_P(CertificacionAFIP, ARequestThatDoesNotFitItsRowIsNotKept) {
    ana->host.answer(MsgResult::OK);
    EXPECT_FALSE(grain::GuardarCOEPendiente(s(), {"CD", "C1116", "AB", 1, 77, 3, 42, ""}));
    EXPECT_EQ(ana->host.messages().size(), 1u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
}

// A station whose write connection is gone (its reading one still open) keeps nothing and tells so in
// the save's box.
TEST_P(CertificacionAFIP, WithoutItsWriteConnectionARequestIsNotKept) {
    auto graba = std::move(s().Graba_conexion);
    ana->host.expectMessage(
        "Ha Ocurrido un Error al Intentar Grabar en:  GuardarCOEPendiente\r\rError: (0) - ", MsgResult::OK,
        "Error grave..!!!");
    EXPECT_FALSE(grain::GuardarCOEPendiente(s(), doc));
    s().Graba_conexion = std::move(graba);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
}

// The grain's holder: the depositor itself ("P") when the account has farms of its own, else a
// third party ("T").
TEST_P(CertificacionAFIP, TheGrainsHolderIsTheDepositorWithFarmsOfItsOwn) {
    admin->execute(
        "INSERT INTO EXPLOTACIONESCUENTA (EXC_CODIGOUENCTA, EXC_CODIGOMAE, EXC_CODIGOEXP, EXC_DESCRIPCION, "
        "EXC_IMPUTACION) VALUES (1, 500, 4, 'La Loma', '1.1.01')");
    EXPECT_EQ(grain::ObtenerTitularGrano(s(), 1, 500), "P");
    EXPECT_EQ(grain::ObtenerTitularGrano(s(), 1, 501), "T");
    EXPECT_EQ(grain::ObtenerTitularGrano(s(), 2, 500), "T");
}

TEST(PartirCOE, TheBranchAndNumberPartsAndBack) {
    struct Caso {
        const char* coe;
        std::int32_t sucursal, numero;
    } casos[] = {
        {"000312345678", 3, 12345678}, {"3301ABCDEFGH", 3301, 0}, {"XX0100000001", 0, 1}, {"", 0, 0}};
    for (const Caso& c : casos) {
        std::int32_t s = -1, n = -1;
        grain::PartirCOE(c.coe, s, n);
        EXPECT_EQ(s, c.sucursal) << c.coe;
        EXPECT_EQ(n, c.numero) << c.coe;
    }
    EXPECT_EQ(grain::ArmarCOE(3, 12345678), "000312345678");
}

}  // namespace
