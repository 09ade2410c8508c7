// The CAE request on both engines, against the loopback fake WSAA and WSFEv1 over HTTPS (their CA
// trusted through CertificadosConfianza): what the envelopes carry, AFIP's answers, numbering,
// lost answers, the CAEs kept until their voucher's save, the copy files and the QR image.
#include "business/TicketAccesoAFIP.h"
#include "data/Grabacion.h"
#include "documents/wsfe/AvisoCAE.h"
#include "documents/wsfe/CAEPendiente.h"
#include "documents/wsfe/SolicitarCAE.h"
#include "platform/net/Base64.h"
#include "platform/os/ProfileFile.h"
#include "platform/ui/TestHost.h"
#include "support/FakeWsaa.h"
#include "support/FakeWsfe.h"
#include "support/HostileXml.h"
#include "support/TestPki.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Empresa.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Scratch.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
using documents::ComprobanteWSFE;
using testnet::FakeWsfe;
using testnet::TestPki;

namespace {

constexpr const char* kCuit = "20111111112";
const std::string kDetalle = "FeCAEReq/FeDetReq/FECAEDetRequest/";
const db::DateTime kSinVencimiento = db::DateTime::date(1980, 1, 1);

// A voucher of that total, all of it untaxed: its total still the sum of its parts, as AFIP checks.
void sinGravar(documents::ComprobanteWSFE& c, double total) {
    c.Iva.clear();
    c.ImpNeto = c.ImpIVA = 0;
    c.ImpTotConc = c.ImpTotal = total;
}

documents::ComprobanteWSFE comprobante() {
    documents::ComprobanteWSFE c;
    c.TipoComprobante = "ND";
    c.CodigoComprobante = "NDV";
    c.LetraComprobante = "A";
    c.PtoVta = 3;
    c.CbteTipo = 2;
    c.CbteFch = db::DateTime::date(2024, 3, 1);
    c.FchVtoPago = db::DateTime::date(2024, 3, 31);
    c.DocTipo = "80";
    c.DocNro = "30700112234";
    c.Concepto = 1;
    c.MonId = "PES";
    c.MonCotiz = 1;
    c.ImpTotal = 1210;
    c.ImpNeto = 1000;
    c.ImpIVA = 210;
    documents::CLS_ItemIvaWSFE iva;
    iva.IvaAlic(21);
    iva.IvaBaseImp(1000);
    iva.IvaImporte(210);
    c.Iva.push_back(iva);
    c.CondicionIVAReceptorId = 1;
    return c;
}

documents::CLS_CbtesAsocWSFE asociado(int numero) {
    documents::CLS_CbtesAsocWSFE a;
    a.DetalleCbtesAsocTipo("001");
    a.DetalleCbtesAsocPtoVta(3);
    a.DetalleCbtesAsocNro(numero);
    a.DetalleCbtesAsocCUIT(kCuit);
    a.DetalleCbtesAsocFecha(db::DateTime::date(2021, 3, 5));
    return a;
}

class SolicitarCAETest : public prueba::EmpresaTest {
  protected:
    SolicitarCAETest()
        : clock(net::systemNow()),
          wsaa(TestPki::instance().ca().cert.get(), clock, TestPki::serverTls()),
          wsfe(TestPki::serverTls()),
          s(host) {}

    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO) VALUES (1)");
        prueba::iniciarSesion(s, base->cs(), "ANA", "PC-ANA");
        prepararSesion(s);
        std::filesystem::create_directories(dir / "CTG/Certificados");
        TestPki::writePkcs12(TestPki::instance().company(), certificado(), kCuit);
        TestPki::writeCertPem(TestPki::instance().ca().cert.get(), dir / "ca.pem");
        wsfe.setTokenCheck([this](const std::string& token) { return token == wsaa.tokenFor("wsfe"); });
    }

    void prepararSesion(data::Session& sesion) {
        sesion.GLO_CuitEmpresa = kCuit;
        sesion.GLO_Path = dir.string();
        sesion.GLO_PathWSFE = (dir / "Exportaciones/WSAFIP/WSFE").string();
        std::filesystem::create_directories(sesion.GLO_PathWSFE);
    }

    std::filesystem::path certificado() const {
        return dir / "CTG/Certificados" / (std::string(kCuit) + ".pfx");
    }
    std::filesystem::path carpeta() const { return dir / "Exportaciones/WSAFIP/WSFE"; }
    std::filesystem::path imagenQR(const std::string& tipo, int pv, long nro) const {
        char nombre[64];
        std::snprintf(nombre, sizeof nombre, "QR_%s_%s%04d%08ld.jpg", kCuit, tipo.c_str(), pv, nro);
        return carpeta() / nombre;
    }

    // As Sistema.ini gives it, against the fakes.
    business::ConfiguracionWSAFIP configuracion() {
        auto c = business::LeerConfiguracionWSAFIP(os::ProfileFile::fromText(
            "[CERTIFICADOAFIP]\r\nConClave=S\r\n[WSAFIP]\r\nUrlWSAA=" + wsaa.url() + "\r\nUrlWSFE=" +
            wsfe.url() + "\r\nTiempoConexion=2\r\nTiempoRespuesta=3\r\nCertificadosConfianza=" +
            (dir / "ca.pem").string() + "\r\n"));
        c.reloj = [this] { return clock.now(); };
        if (tiempoWsfe) c.wsfe.http.timeout = *tiempoWsfe;
        return c;
    }

    bool pedir(documents::ComprobanteWSFE& c) { return pedir(s, c); }
    bool pedir(data::Session& sesion, documents::ComprobanteWSFE& c) {
        return documents::SolicitarCAE(sesion, c, configuracion());
    }

    int pedidosCAE() const { return wsfe.requestCount("FECAESolicitar"); }
    int guardados() { return contar("SELECT COUNT(*) FROM WSFECAEPENDIENTES WHERE WCP_CAE <> ''"); }
    int enDuda() { return contar("SELECT COUNT(*) FROM WSFECAEPENDIENTES WHERE WCP_CAE = ''"); }
    // The save of the voucher, as a caller's: the voucher with its CAE (under an account of its AFIP
    // type, which numbers on its own), the kept CAE deleted, then a commit or a failure.
    void grabarComprobante(const documents::ComprobanteWSFE& c, bool exito) {
        grabarComprobante(s, c, exito);
    }
    void grabarComprobante(data::Session& sesion, const documents::ComprobanteWSFE& c, bool exito) {
        data::TransaccionGrabacion grabacion(sesion);
        sesion.Graba_conexion->execute(
            "INSERT INTO FACTURAVENTACABEZA (FVE_TIPOCOMPROBANTE, FVE_CODIGOCOMPROBANTE, "
            "FVE_LETRACOMPROBANTE, "
            "FVE_SUCURSALCOMPROBANTE, FVE_NUMEROCOMPROBANTE, FVE_CODIGOUENCTA, FVE_CODIGOMAE, FVE_FECHA, "
            "FVE_CAI) "
            "VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?)",
            {db::Value(c.TipoComprobante), db::Value(c.CodigoComprobante), db::Value(c.LetraComprobante),
             db::Value(c.PtoVta), db::Value(c.CbteNro), db::Value(static_cast<std::int32_t>(c.CbteTipo)),
             db::Value(c.CbteFch), db::Value(c.CAE)});
        ASSERT_TRUE(documents::BajaCAEPendiente(sesion, c.CbteTipo, c.PtoVta, c.CbteNro));
        if (exito)
            ASSERT_TRUE(grabacion.CommitTrans());
        else
            grabacion.RollbackTrans();
    }
    void expectSinCAE(const documents::ComprobanteWSFE& c, const std::string& caso) {
        EXPECT_EQ(c.CAE, "") << caso;
        EXPECT_EQ(c.CAEFchVto, kSinVencimiento) << caso;
    }

    std::filesystem::path dir = prueba::scratchFolder("wsfe");
    testnet::FakeClock clock;
    testnet::FakeWsaa wsaa;
    FakeWsfe wsfe;
    std::optional<std::chrono::milliseconds> tiempoWsfe;
    ui::TestHost host;
    data::Session s;
};

// ---- the request ------------------------------------------------------------------------------------

TEST_P(SolicitarCAETest, WhatTheEnvelopeCarries) {
    using Enviado = std::vector<std::pair<std::string, std::optional<std::string>>>;
    struct Regla {
        const char* caso;
        std::function<void(documents::ComprobanteWSFE&)> preparar;
        Enviado enviado;  // below FECAEDetRequest; nullopt: not sent
        std::vector<std::pair<std::string, int>> cantidades = {};
    };
    const Regla reglas[] = {
        {"96 por menos de 1000 sin número",
         [](documents::ComprobanteWSFE& c) {
             c.DocTipo = "96";
             c.DocNro = "";
             sinGravar(c, 999.99);
         },
         {{"DocTipo", "99"}, {"DocNro", "0"}, {"ImpTotal", "999.99"}}},
        {"96 con número",
         [](documents::ComprobanteWSFE& c) {
             c.DocTipo = "96";
             c.DocNro = "14555666";
             sinGravar(c, 5000);
         },
         {{"DocTipo", "96"}, {"DocNro", "14555666"}}},
        {"80 con cualquier total",
         [](documents::ComprobanteWSFE& c) { sinGravar(c, 1000000); },
         {{"DocTipo", "80"}, {"DocNro", "30700112234"}, {"ImpTotal", "1000000.00"}}},
        {"IVA 9,5: el id sale de la alícuota",
         [](documents::ComprobanteWSFE& c) {
             c.Iva[0].IvaAlic(9.5);
             c.Iva[0].IvaId(99);
         },
         {{"Iva/AlicIva/Id", "4"}, {"Iva/AlicIva/BaseImp", "1000.00"}}},
        {"concepto 1, tipo 1",
         [](documents::ComprobanteWSFE& c) { c.CbteTipo = 1; },
         {{"FchServDesde", std::nullopt}, {"FchServHasta", std::nullopt}, {"FchVtoPago", std::nullopt}}},
        {"concepto 2, tipo 2",
         [](documents::ComprobanteWSFE& c) { c.Concepto = 2; },
         {{"FchServDesde", "20240301"}, {"FchServHasta", "20240301"}, {"FchVtoPago", "20240331"}}},
        {"concepto 3, tipo 203",
         [](documents::ComprobanteWSFE& c) {
             c.Concepto = 3;
             c.CbteTipo = 203;
         },
         {{"FchServDesde", "20240301"}, {"FchServHasta", "20240301"}, {"FchVtoPago", std::nullopt}}},
        {"tipo 201, concepto 1",
         [](documents::ComprobanteWSFE& c) { c.CbteTipo = 201; },
         {{"FchServDesde", std::nullopt}, {"FchVtoPago", "20240331"}}},
        {"tipo 211, concepto 1",
         [](documents::ComprobanteWSFE& c) { c.CbteTipo = 211; },
         {{"FchServDesde", std::nullopt}, {"FchVtoPago", "20240331"}}},
        {"tipo 206, concepto 1",
         [](documents::ComprobanteWSFE& c) { c.CbteTipo = 206; },
         {{"FchServDesde", std::nullopt}, {"FchVtoPago", "20240331"}}},
        // The credit and debit notes of the credit invoice carry no payment due date.
        {"concepto 2, tipo 202",
         [](documents::ComprobanteWSFE& c) {
             c.Concepto = 2;
             c.CbteTipo = 202;
         },
         {{"FchServDesde", "20240301"}, {"FchVtoPago", std::nullopt}}},
        {"concepto 2, tipo 207",
         [](documents::ComprobanteWSFE& c) {
             c.Concepto = 2;
             c.CbteTipo = 207;
         },
         {{"FchServDesde", "20240301"}, {"FchVtoPago", std::nullopt}}},
        {"concepto 2, tipo 208",
         [](documents::ComprobanteWSFE& c) {
             c.Concepto = 2;
             c.CbteTipo = 208;
         },
         {{"FchServDesde", "20240301"}, {"FchVtoPago", std::nullopt}}},
        {"concepto 2, tipo 213",
         [](documents::ComprobanteWSFE& c) {
             c.Concepto = 2;
             c.CbteTipo = 213;
         },
         {{"FchServDesde", "20240301"}, {"FchVtoPago", std::nullopt}}},
        {"tipo 211, concepto 3",
         [](documents::ComprobanteWSFE& c) {
             c.Concepto = 3;
             c.CbteTipo = 211;
         },
         {{"FchServDesde", "20240301"}, {"FchVtoPago", "20240331"}}},
        {"once asociados, y sin período",
         [](documents::ComprobanteWSFE& c) {
             for (int i = 1; i <= 11; ++i) c.CbtesAsoc.push_back(asociado(i));
             c.PeriodoAsocFchDesde = "20240201";
             c.PeriodoAsocFchHasta = "20240229";
         },
         {{"PeriodoAsoc", std::nullopt}},
         {{"CbtesAsoc/CbteAsoc", 11}}},
        {"diez asociados",
         [](documents::ComprobanteWSFE& c) {
             for (int i = 1; i <= 10; ++i) c.CbtesAsoc.push_back(asociado(i));
         },
         {},
         {{"CbtesAsoc/CbteAsoc", 10}}},
        {"un asociado del 5 de marzo de 2021",
         [](documents::ComprobanteWSFE& c) { c.CbtesAsoc.push_back(asociado(17)); },
         {{"CbtesAsoc/CbteAsoc/Tipo", "1"},
          {"CbtesAsoc/CbteAsoc/Nro", "17"},
          {"CbtesAsoc/CbteAsoc/Cuit", kCuit},
          {"CbtesAsoc/CbteAsoc/CbteFch", "20210305"}}},
        {"período asociado sin asociados",
         [](documents::ComprobanteWSFE& c) {
             c.PeriodoAsocFchDesde = " 20240201 ";
             c.PeriodoAsocFchHasta = "20240229";
         },
         {{"PeriodoAsoc/FchDesde", "20240201"},
          {"PeriodoAsoc/FchHasta", "20240229"},
          {"CbtesAsoc", std::nullopt}}},
        {"condición de IVA del receptor",
         [](documents::ComprobanteWSFE& c) { c.CondicionIVAReceptorId = 5; },
         {{"CondicionIVAReceptorId", "5"}}},
        {"tributo y opcional 2101",
         [](documents::ComprobanteWSFE& c) {
             documents::CLS_ItemTributoWSFE t;
             t.TributoId(2);
             t.TributoDesc("Percepción IIBB");
             t.TributoBaseImp(1000);
             t.TributoAlic(3.5);
             t.TributoImporte(35);
             c.Tributos.push_back(t);
             c.ImpTrib = 35;
             c.ImpTotal = 1245;
             documents::CLS_OpcionalesWSFE o;
             o.DetalleOpcionalId(2101);
             o.DetalleOpcionalValor("0140999801200012345678");
             c.Opcionales.push_back(o);
         },
         {{"Tributos/Tributo/Id", "2"},
          {"Tributos/Tributo/Desc", "Percepción IIBB"},
          {"Tributos/Tributo/Importe", "35.00"},
          {"ImpTrib", "35.00"},
          {"Opcionales/Opcional/Id", "2101"},
          {"Opcionales/Opcional/Valor", "0140999801200012345678"}}},
        {"moneda en blanco: pesos a 1",
         [](documents::ComprobanteWSFE& c) {
             c.MonId = "  ";
             c.MonCotiz = 0;
         },
         {{"MonId", "PES"}, {"MonCotiz", "1"}}},
        {"dólares",
         [](documents::ComprobanteWSFE& c) {
             c.MonId = "DOL";
             c.MonCotiz = 912.5;
         },
         {{"MonId", "DOL"}, {"MonCotiz", "912.5"}}},
        {"sin ninguna lista",
         [](documents::ComprobanteWSFE& c) {
             c.Iva.clear();
             c.ImpNeto = 0;
             c.ImpIVA = 0;
             c.ImpOpEx = 1210;
         },
         {{"Iva", std::nullopt},
          {"Tributos", std::nullopt},
          {"Opcionales", std::nullopt},
          {"ImpOpEx", "1210.00"}}},
    };
    for (const Regla& r : reglas) {
        documents::ComprobanteWSFE c = comprobante();
        r.preparar(c);
        const int antes = pedidosCAE();
        ASSERT_TRUE(pedir(c)) << r.caso << ": " << s.GLO_TextoAuxiliar;
        ASSERT_EQ(pedidosCAE(), antes + 1) << r.caso;
        auto sent = wsfe.lastRequest("FECAESolicitar");
        EXPECT_FALSE(sent->refused) << r.caso << ": " << sent->body;
        for (const auto& [ruta, valor] : r.enviado)
            EXPECT_EQ(sent->value(kDetalle + ruta), valor) << r.caso << " " << ruta;
        for (const auto& [ruta, n] : r.cantidades)
            EXPECT_EQ(sent->count(kDetalle + ruta), n) << r.caso << " " << ruta;
        grabarComprobante(c, true);
    }
    EXPECT_TRUE(host.messages().empty());
}

TEST_P(SolicitarCAETest, RefusalsBeforeAnythingIsSent) {
    struct Rechazo {
        const char* caso;
        std::function<void(documents::ComprobanteWSFE&)> preparar;
        std::string textoAuxiliar;
        std::optional<ui::MsgIcon> icono;  // nullopt: no box
        std::string titulo;
        std::string caja = {};  // the box's text when it is not the auxiliary text
    } rechazos[] = {
        {"96 por 1000 sin número",
         [](documents::ComprobanteWSFE& c) {
             c.DocTipo = "96";
             c.DocNro = "  ";
             c.ImpTotal = 1000;
         },
         "Si el Total es igual o mayor a 1000$ debe informar DNI", std::nullopt, ""},
        {"IVA 19", [](documents::ComprobanteWSFE& c) { c.Iva[0].IvaAlic(19); }, "1", ui::MsgIcon::Critical,
         "Error"},
        {"condición sin código AFIP", [](documents::ComprobanteWSFE& c) { c.CondicionIVAReceptorId = 0; },
         "La condición de IVA del receptor no tiene su código de AFIP: no se puede pedir el CAE.",
         ui::MsgIcon::Exclamation, "Atención"},
        {"CUIT con guiones", [](documents::ComprobanteWSFE& c) { c.DocNro = "30-70011223-4"; },
         "El número de documento \"30-70011223-4\" no es un número", ui::MsgIcon::Critical, "Errores AFIP",
         "No Se Pudo Obetener El CAE. Error El número de documento \"30-70011223-4\" no es un número"},
    };
    for (const Rechazo& r : rechazos) {
        documents::ComprobanteWSFE c = comprobante();
        r.preparar(c);
        if (r.icono) {
            std::string texto = r.titulo == "Error" ? "Alicuota de IVA No Encontrada." : r.textoAuxiliar;
            if (!r.caja.empty()) texto = r.caja;
            host.expectMessage(*r.icono, texto, ui::MsgResult::OK, r.titulo);
        }
        const size_t cajas = host.messages().size();
        EXPECT_FALSE(pedir(c)) << r.caso;
        EXPECT_EQ(s.GLO_TextoAuxiliar, r.textoAuxiliar) << r.caso;
        EXPECT_EQ(host.messages().size(), cajas + (r.icono ? 1 : 0)) << r.caso;
        expectSinCAE(c, r.caso);
        EXPECT_EQ(c.CbteNro, 0) << r.caso;
    }
    EXPECT_EQ(wsaa.requests(), 0);
    EXPECT_TRUE(wsfe.requests().empty());
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// ---- AFIP's answer ----------------------------------------------------------------------------------

TEST_P(SolicitarCAETest, AnswerCasesInTheirOrder) {
    // A list longer than a box shows: its first entries, one a line, and how many more.
    const auto lista = [](std::size_t n) {
        std::vector<net::wsfe::Message> m;
        for (std::size_t i = 0; i < n; ++i)
            m.push_back({static_cast<int>(700 + i), "Motivo " + std::to_string(i)});
        return m;
    };
    const auto lineas = [](const char* separador) {
        std::string t;
        for (std::size_t i = 0; i < net::kMaxJoinedMessages; ++i)
            t += std::to_string(700 + i) + separador + "Motivo " + std::to_string(i) + " \r";
        return t;
    };
    struct Caso {
        const char* caso;
        std::function<void()> guion;
        bool resultado;
        const char* titulo;  // null: no box
        std::string texto;
    } casos[] = {
        {"errores",
         [&] {
             wsfe.setMode(FakeWsfe::Mode::Errors);
             wsfe.setErrors({{501, "Error interno de aplicacion"}, {502, "Error de base de datos"}});
             wsfe.setObservations({{10015, "ignorada"}});
         },
         false, "Errores AFIP ", "501 - Error interno de aplicacion \r502 - Error de base de datos \r"},
        // A fault leaves the request in doubt: the next one asks AFIP about its number first.
        {"falla del servicio", [&] { wsfe.setMode(FakeWsfe::Mode::Fault); }, false, "Errores AFIP ",
         "500 Error interno del servicio de facturación (Server)"},
        {"rechazado",
         [&] {
             wsfe.setMode(FakeWsfe::Mode::Reject);
             wsfe.setObservations(
                 {{10015, "Factura A: DocTipo debe ser 80"}, {10048, "Importe mal calculado"}});
         },
         false, "Errores AFIP - Solicitud Rechazada ",
         "10015 Factura A: DocTipo debe ser 80 \r10048 Importe mal calculado \r"},
        {"aprobado sin CAE",
         [&] {
             wsfe.setMode(FakeWsfe::Mode::NoCae);
             wsfe.setObservations({{10063, "Sin CAE"}});
         },
         false, "Errores AFIP - No se Obtuvo CAE ", "10063 Sin CAE \r"},
        {"aprobado con observaciones",
         [&] {
             wsfe.setObservations({{10217, "Credito fiscal discriminado"}});
         },
         true, "Errores AFIP - CAE obtenido con observaciones ", "10217 Credito fiscal discriminado \r"},
        {"aprobado", [] {}, true, nullptr, ""},
        {"errores sin fin",
         [&] {
             wsfe.setMode(FakeWsfe::Mode::Errors);
             wsfe.setErrors(lista(net::kMaxAnswerMessages + 1));
         },
         false, "Errores AFIP ", lineas(" - ") + "y 91 errores más \r"},
        {"rechazado con observaciones sin fin",
         [&] {
             wsfe.setMode(FakeWsfe::Mode::Reject);
             wsfe.setObservations(lista(net::kMaxAnswerMessages + 2));
         },
         false, "Errores AFIP - Solicitud Rechazada ", lineas(" ") + "y 92 observaciones más \r"},
    };
    for (const Caso& k : casos) {
        wsfe.setMode(FakeWsfe::Mode::Approve);
        wsfe.setObservations({});
        wsfe.setErrors({});
        k.guion();
        if (k.titulo) host.expectMessage(ui::MsgIcon::Critical, k.texto, ui::MsgResult::OK, k.titulo);
        const size_t cajas = host.messages().size();
        const int guardadosAntes = guardados();
        documents::ComprobanteWSFE c = comprobante();
        EXPECT_EQ(pedir(c), k.resultado) << k.caso;
        EXPECT_EQ(host.messages().size(), cajas + (k.titulo ? 1 : 0)) << k.caso;
        EXPECT_EQ(s.GLO_TextoAuxiliar, k.texto) << k.caso;
        EXPECT_EQ(c.CbteNro, wsfe.last(3, 2) + (k.resultado ? 0 : 1)) << k.caso;
        auto qr = imagenQR("ND", 3, c.CbteNro);
        if (k.resultado) {
            ASSERT_TRUE(wsfe.voucher(3, 2, c.CbteNro)) << k.caso;
            EXPECT_EQ(c.CAE, wsfe.voucher(3, 2, c.CbteNro)->cae) << k.caso;
            EXPECT_EQ(c.CAEFchVto, db::DateTime::date(2024, 3, 11)) << k.caso;
            EXPECT_EQ(guardados(), guardadosAntes + 1) << k.caso;
            EXPECT_TRUE(std::filesystem::exists(qr)) << k.caso;
            grabarComprobante(c, true);
        } else {
            expectSinCAE(c, k.caso);
            EXPECT_EQ(guardados(), guardadosAntes) << k.caso;
            EXPECT_EQ(enDuda(), std::string(k.caso) == "falla del servicio" ? 1 : 0) << k.caso;
            EXPECT_FALSE(std::filesystem::exists(qr)) << k.caso;
        }
    }
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

TEST_P(SolicitarCAETest, AfipsDateIsReadDayMonthYear) {
    documents::ComprobanteWSFE c = comprobante();
    c.CbteFch = db::DateTime::date(2024, 3, 2);
    ASSERT_TRUE(pedir(c)) << s.GLO_TextoAuxiliar;
    EXPECT_EQ(wsfe.lastRequest("FECAESolicitar")->value(kDetalle + "CbteFch"), "20240302");
    EXPECT_EQ(c.CbteFch, db::DateTime::date(2024, 3, 2));
    EXPECT_EQ(c.CAEFchVto, db::DateTime::date(2024, 3, 12));  // AFIP's "20240312"
}

TEST_P(SolicitarCAETest, EveryCallNumbersFromAfipsLastNumber) {
    wsfe.setLast(3, 2, 41);
    documents::ComprobanteWSFE a = comprobante();
    ASSERT_TRUE(pedir(a));
    EXPECT_EQ(a.CbteNro, 42);
    EXPECT_EQ(wsfe.lastRequest("FECAESolicitar")->value(kDetalle + "CbteDesde"), "42");
    EXPECT_EQ(wsfe.lastRequest("FECAESolicitar")->value(kDetalle + "CbteHasta"), "42");
    grabarComprobante(a, true);

    wsfe.setLast(3, 2, 100);  // another station authorised up to 100 meanwhile
    documents::ComprobanteWSFE b = comprobante();
    ASSERT_TRUE(pedir(b));
    EXPECT_EQ(b.CbteNro, 101);
    EXPECT_EQ(wsfe.requestCount("FECompUltimoAutorizado"), 2);
    // The number was asked on the connection the request then used.
    EXPECT_EQ(wsfe.connections(), 2);
    EXPECT_EQ(wsaa.requests(), 1);  // the stored ticket served the second call
}

// The service failing when its last number is asked (a SOAP fault, HTTP status 500): nothing is sent
// or kept, and the caller tells why, with the service's words.
TEST_P(SolicitarCAETest, AServiceFaultOnTheLastNumberSendsNothing) {
    wsfe.alterAnswer = [](const std::string& op, std::string a) {
        if (op != "FECompUltimoAutorizado") return a;
        return std::string(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault><faultcode>"
            "soap:Server</faultcode><faultstring>Servicio no disponible</faultstring><detail /></soap:Fault>"
            "</soap:Body></soap:Envelope>");
    };
    documents::ComprobanteWSFE c = comprobante();
    const std::size_t antes = host.messages().size();
    EXPECT_FALSE(pedir(c));
    EXPECT_EQ(host.messages().size(), antes);
    EXPECT_EQ(c.SinAcceso.rfind("Errores Al Recuperar Ultimo Número de Orden Autorizado ", 0), 0u)
        << c.SinAcceso;
    EXPECT_NE(c.SinAcceso.find("Servicio no disponible"), std::string::npos) << c.SinAcceso;
    EXPECT_EQ(s.GLO_TextoAuxiliar, c.SinAcceso);
    expectSinCAE(c, "falla del servicio");
    EXPECT_EQ(pedidosCAE(), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM WSFECAEPENDIENTES"), 0);
}

TEST_P(SolicitarCAETest, LastNumberErrorsStopTheRequest) {
    wsfe.setLastAuthorisedErrors({{600, "ValidacionDeToken: token vencido"}});
    host.expectMessage(
        ui::MsgIcon::Critical,
        "Errores Al Recuperar Ultimo Número de Orden Autorizado 600 - ValidacionDeToken: token vencido",
        ui::MsgResult::OK, "Error AFIP:");
    documents::ComprobanteWSFE c = comprobante();
    EXPECT_FALSE(pedir(c));
    EXPECT_EQ(s.GLO_TextoAuxiliar, "");
    EXPECT_EQ(pedidosCAE(), 0);
}

// AFIP's last number read as AFIP's schema gives it: a number out of its range, or an answer nested
// deep, is refused with a box naming the element and the operation, and nothing is sent or kept; the
// highest number has no next one.
TEST_P(SolicitarCAETest, AHostileLastNumberStopsTheRequestBeforeAnythingIsSent) {
    struct Caso {
        const char* caso;
        std::string cbteNro;  // "" nests the answer's body deep
        const char* texto;
    } casos[] = {
        {"más de 32 bits", "4294967297", "FECompUltimoAutorizado no se puede leer: CbteNro = 4294967297"},
        {"el mayor de 32 bits", "2147483647", "CbteNro = 2147483647 está fuera"},
        {"negativo", "-1", "CbteNro = -1 está fuera"},
        {"anidada", "", "no tiene la forma esperada (FECompUltimoAutorizado)"},
        {"el último del talonario", "99999999", "el mayor que admite: no hay un número siguiente"},
        // No number is no voucher 0: the first number is never asked on an answer without one.
        {"un CDATA vacío", "<![CDATA[]]>", "FECompUltimoAutorizado no se puede leer: CbteNro está vacío"},
    };
    std::string cbteNro;
    wsfe.alterAnswer = [&](const std::string& op, std::string a) {
        if (op != "FECompUltimoAutorizado") return a;
        return cbteNro.empty() ? testnet::nestedInside(std::move(a), "Body", testnet::kDeepLevels)
                               : testnet::withText(std::move(a), "CbteNro", cbteNro);
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        cbteNro = k.cbteNro;
        host.expectMessage(k.texto, ui::MsgResult::OK);
        documents::ComprobanteWSFE c = comprobante();
        EXPECT_FALSE(pedir(c));
        EXPECT_EQ(host.lastMessage()->icon, ui::MsgIcon::Critical);
        EXPECT_EQ(pedidosCAE(), 0);
        expectSinCAE(c, k.caso);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM WSFECAEPENDIENTES"), 0);
    }
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// A CAE answer AFIP's schema does not allow (a CAE that is not 14 digits, a wrapped observation code,
// a deep answer) is not taken: the request is settled as a lost answer is, by AFIP's voucher under
// its number, and stays in doubt when that query is refused too. No CAE from a refused answer is kept,
// printed or put in a QR image.
TEST_P(SolicitarCAETest, AHostileCaeAnswerIsSettledByAfipsVoucher) {
    struct Caso {
        const char* caso;
        const char* elemento;  // "" nests the body deep
        std::string valor;
        bool consultaMala;  // the query's answer refused as well
    } casos[] = {
        {"CAE de letras", "CAE", "abc", false},
        {"CAE de trece cifras", "CAE", "7000300000004", false},
        {"código de observación enorme", "Code", "99999999999", false},
        {"respuesta anidada", "", "", false},
        // An answer that is not this request's: another company's, another voucher's, no CAE at all.
        {"CUIT de otra empresa", "Cuit", "20222222223", false},
        {"de otro comprobante", "CbteDesde", "99999999", false},
        {"CAE de ceros", "CAE", "00000000000000", false},
        {"vencimiento que no es fecha", "CAEFchVto", "20241345", false},
        // AFIP's date of the voucher is eight digits: nine, or digits and signs, are not taken.
        {"fecha de siete cifras", "CbteFch", "2024030", false},
        {"fecha de nueve cifras", "CbteFch", "202403021", false},
        {"fecha con espacios", "CbteFch", "2024 3 2", false},
        // A detail of another voucher than the one sent: its date, its receiver's document, its concept.
        {"fecha de otro día", "CbteFch", "20240302", false},
        {"documento de otro cliente", "DocNro", "30500443321", false},
        {"otro concepto", "Concepto", "2", false},
        {"vencimiento del año 9999", "CAEFchVto", "99991231", false},
        {"CAE de letras y la consulta también", "CAE", "abc", true},
        // No authorisation is all zeros: the query's is refused as the answer's CAE is, never stored.
        {"CAE de ceros y la consulta también", "CAE", "00000000000000", true},
        {"respuesta y consulta anidadas", "", "", true},
    };
    const Caso* actual = nullptr;
    wsfe.alterAnswer = [&](const std::string& op, std::string a) {
        const bool alterar = op == "FECAESolicitar" || (op == "FECompConsultar" && actual->consultaMala);
        if (!alterar) return a;
        if (!*actual->elemento) return testnet::nestedInside(std::move(a), "Body", testnet::kDeepLevels);
        const char* elemento = op == "FECompConsultar" && std::string(actual->elemento) == "CAE"
                                   ? "CodAutorizacion"
                                   : actual->elemento;
        return testnet::withText(std::move(a), elemento, actual->valor);
    };
    wsfe.setObservations({{10217, "Credito fiscal discriminado"}});
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        actual = &k;
        if (k.consultaMala)
            host.expectMessage("No Se Pudo Obetener El CAE. Error La respuesta de AFIP", ui::MsgResult::OK,
                               "Errores AFIP");
        documents::ComprobanteWSFE c = comprobante();
        const int consultas = wsfe.requestCount("FECompConsultar");
        const bool ok = pedir(c);
        EXPECT_EQ(ok, !k.consultaMala) << s.GLO_TextoAuxiliar;
        EXPECT_EQ(wsfe.requestCount("FECompConsultar"), consultas + 1);  // settled by AFIP's voucher
        const auto afip = wsfe.voucher(3, 2, c.CbteNro);
        ASSERT_TRUE(afip);  // AFIP authorised it
        if (ok) {
            EXPECT_EQ(c.CAE, afip->cae);  // AFIP's own, from its voucher
            EXPECT_EQ(c.CAE.size(), 14u);
            EXPECT_EQ(c.CbteFch, db::DateTime::date(2024, 3, 1));
            EXPECT_EQ(guardados(), 1);
            EXPECT_TRUE(std::filesystem::exists(imagenQR("ND", 3, c.CbteNro)));
            grabarComprobante(c, true);
        } else {
            expectSinCAE(c, k.caso);
            EXPECT_NE(s.GLO_TextoAuxiliar.find("La respuesta de AFIP"), std::string::npos)
                << s.GLO_TextoAuxiliar;
            EXPECT_NE(s.GLO_TextoAuxiliar.find("FECompConsultar"), std::string::npos) << s.GLO_TextoAuxiliar;
            EXPECT_EQ(guardados(), 0);
            EXPECT_EQ(enDuda(), 1);  // the next request settles it with AFIP first
            EXPECT_FALSE(std::filesystem::exists(imagenQR("ND", 3, c.CbteNro)));
            admin->execute("DELETE FROM WSFECAEPENDIENTES");
        }
        EXPECT_EQ(guardados() + enDuda(), 0);
    }
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// Without access to AFIP (no company certificate, AFIP out of reach) nothing is asked nor shown by
// the request: the form then says it once, in plain words, with the component's text (the program's
// words whole), libcurl's words where the login did not reach AFIP, and the certificate's file under the
// box's details.
TEST_P(SolicitarCAETest, WithoutAccessNothingIsAskedAndTheFormSaysWhyOnce) {
    struct Caso {
        const char* nombre;
        std::function<void(business::ConfiguracionWSAFIP&)> preparar;
        std::string falla;
        const char* causa;
        const char* libreria;  // libcurl's words in the details; nullptr: none
        const char* remedio;   // what the box asks the user to do
    };
    const char* kRevisarSesion =
        "Verifique la conexión a Internet y que el certificado de la empresa esté vigente, y vuelva a "
        "grabar; si "
        "sigue sin poder, avise a su administrador.";
    const std::string sinArchivo = "No se puede abrir el certificado AFIP " + certificado().string();
    const Caso casos[] = {
        {"AFIP fuera de alcance",
         [](business::ConfiguracionWSAFIP& c) {
             c.wsaa.endpoint = "https://127.0.0.1:9/ws/services/LoginCms";
         },
         "Fallo de Acceso: No se pudo conectar con el servidor 127.0.0.1",
         "no se pudo iniciar la sesión en AFIP", "port 9", kRevisarSesion},
        {"sin certificado",
         [this](business::ConfiguracionWSAFIP&) { std::filesystem::remove(certificado()); },
         "Fallo al Iniciar: " + sinArchivo, "falta el certificado de la empresa", nullptr,
         "Pida a su administrador que instale el certificado de AFIP de la empresa y vuelva a grabar."},
        // The component refuses to begin although a certificate is there: a company without its CUIT.
        {"sin la CUIT de la empresa",
         [this](business::ConfiguracionWSAFIP&) {
             s.GLO_CuitEmpresa = " ";
             std::ofstream(business::ArchivoCertificadoAFIP(s)) << "certificado";
         },
         "Fallo al Iniciar: Falta la CUIT de la empresa", "no se pudo iniciar la sesión en AFIP", nullptr,
         kRevisarSesion},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        business::ConfiguracionWSAFIP config = configuracion();
        k.preparar(config);
        documents::ComprobanteWSFE c = comprobante();
        const std::size_t antes = host.messages().size();
        EXPECT_FALSE(documents::SolicitarCAE(s, c, config));
        EXPECT_EQ(host.messages().size(), antes) << host.lastMessage()->text;
        EXPECT_EQ(c.SinAcceso, k.falla);
        EXPECT_EQ(c.DetalleSinAcceso.empty(), k.libreria == nullptr) << c.DetalleSinAcceso;
        EXPECT_EQ(s.GLO_TextoAuxiliar, c.SinAcceso);
        EXPECT_TRUE(wsfe.requests().empty());

        host.expectMessage(std::string("No se pudo autorizar el comprobante en AFIP: ") + k.causa +
                               ". El comprobante no se grabó.\r" + k.remedio,
                           ui::MsgResult::OK, "Atención");
        documents::AvisarCAENoObtenido(s, c);
        ASSERT_EQ(host.messages().size(), antes + 1);
        EXPECT_EQ(host.lastMessage()->icon, ui::MsgIcon::Critical);
        const std::string& detalle = host.lastMessage()->detail;
        EXPECT_NE(detalle.find(c.SinAcceso), std::string::npos) << detalle;
        EXPECT_NE(detalle.find(business::ArchivoCertificadoAFIP(s)), std::string::npos) << detalle;
        if (k.libreria) {
            EXPECT_NE(detalle.find(k.libreria), std::string::npos) << detalle;
        } else {
            EXPECT_EQ(detalle.find("\r\n\r\n"), std::string::npos) << detalle;  // no empty line for no words
            EXPECT_FALSE(detalle.ends_with("\r\n")) << detalle;
        }
    }
    s.GLO_CuitEmpresa = kCuit;
    // Any other refusal has shown AFIP's reason: the form's box is the short one.
    host.expectMessage(ui::MsgIcon::Critical, "No Se Pudo Obtener el CAE.-", ui::MsgResult::OK, "Atención");
    documents::AvisarCAENoObtenido(s, comprobante());
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// ---- lost answers and 10016 -------------------------------------------------------------------------

// AFIP's voucher under the number is this one only when everything sent matches (every amount and
// the rate too) and nobody else holds its CAE: another workstation's request of an identical
// voucher, or a voucher stored already.
TEST_P(SolicitarCAETest, AVoucherAfipHoldsIsTakenOnlyWhenItIsThisOne) {
    FakeWsfe::Voucher igual;  // what comprobante() sends
    igual.ptoVta = 3;
    igual.cbteTipo = 2;
    igual.docNro = 30700112234;
    igual.cbteFch = "20240301";
    igual.impTotal = 1210;
    igual.impNeto = 1000;
    igual.impIva = 210;
    igual.cae = "71111111111111";
    using Cambio = std::function<void(FakeWsfe::Voucher&)>;
    const Cambio mismo = [](FakeWsfe::Voucher&) {};
    const Cambio otroTotal = [](FakeWsfe::Voucher& v) { v.impTotal = 999; };
    const Cambio otroNetoEIva = [](FakeWsfe::Voucher& v) {
        v.impNeto = 1100;
        v.impIva = 110;
    };
    const Cambio otraCotizacion = [](FakeWsfe::Voucher& v) { v.monCotiz = 1.25; };
    // One amount or field apart, the total kept: each is compared on its own and named.
    const Cambio otroIva = [](FakeWsfe::Voucher& v) { v.impIva = 209.99; };
    const Cambio otrosTributos = [](FakeWsfe::Voucher& v) { v.impTrib = 0.01; };
    const Cambio otroExento = [](FakeWsfe::Voucher& v) { v.impOpEx = 0.01; };
    const Cambio otroNoGravado = [](FakeWsfe::Voucher& v) { v.impTotConc = 0.01; };
    const Cambio otroDocumento = [](FakeWsfe::Voucher& v) { v.docNro = 30700112235; };
    const Cambio otroTipoDocumento = [](FakeWsfe::Voucher& v) { v.docTipo = 86; };
    const Cambio otraFecha = [](FakeWsfe::Voucher& v) { v.cbteFch = "20240302"; };
    const Cambio otraMoneda = [](FakeWsfe::Voucher& v) { v.monId = "DOL"; };
    using Titular = std::function<void(long long numero)>;
    const Titular guardadoPorBeto = [&](long long numero) {
        documents::CAEPendiente g;
        g.CbteTipo = 2;
        g.PtoVta = 3;
        g.CbteNro = static_cast<std::int32_t>(numero);
        g.NombrePC = "PC-BETO";
        g.Usuario = "BETO";
        g.CAE = igual.cae;
        g.FechaComprobante = db::DateTime::date(2024, 3, 1);
        g.CAEFchVto = db::DateTime::date(2024, 3, 11);
        ASSERT_TRUE(documents::GuardarCAEPendiente(s, g));
    };
    const Titular yaGrabado = [&](long long numero) {
        prueba::fila(*admin, "FACTURAVENTACABEZA",
                     {{"FVE_TIPOCOMPROBANTE", db::Value("ND")},
                      {"FVE_CODIGOCOMPROBANTE", db::Value("NDV")},
                      {"FVE_LETRACOMPROBANTE", db::Value("A")},
                      {"FVE_SUCURSALCOMPROBANTE", db::Value(std::int16_t{3})},
                      {"FVE_NUMEROCOMPROBANTE", db::Value(static_cast<std::int32_t>(numero))},
                      {"FVE_CODIGOUENCTA", db::Value(std::int16_t{1})},
                      {"FVE_CODIGOMAE", db::Value(std::int32_t{10})},
                      {"FVE_FECHA", db::Value(db::DateTime::date(2024, 3, 1))},
                      {"FVE_CAI", db::Value(igual.cae)}});
    };
    const std::string rechazada = "Errores AFIP - Solicitud Rechazada ";
    const std::string k10016 =
        "10016 El numero o fecha del comprobante no se corresponde con el proximo a autorizar. Consultar "
        "metodo FECompUltimoAutorizado. \r";
    const std::string noEsEste =
        "No Se Pudo Obetener El CAE. Error El comprobante {n} autorizado por AFIP no es este (";
    const std::string deOtro = " distinto): lo emitió otra estación o es otro comprobante.";
    struct Caso {
        const char* caso;
        FakeWsfe::Mode modo;
        Cambio otro;  // set: another voucher, `igual` so changed, takes the number before this one arrives
        Titular titular = nullptr;  // someone who holds that voucher's CAE
        bool resultado = false;
        std::string titulo = {};
        std::string texto = {};
    } casos[] = {
        {"autorizado y respuesta perdida", FakeWsfe::Mode::AuthoriseAndDrop, nullptr, nullptr, true},
        {"autorizado y respuesta tarde", FakeWsfe::Mode::Slow, nullptr, nullptr, true},
        {"10016 con este comprobante", FakeWsfe::Mode::NotNext, nullptr, nullptr, true},
        // 10016 may come among the errors too, the only one: this voucher's, it is taken.
        {"10016 entre los errores con este comprobante", FakeWsfe::Mode::Errors, mismo, nullptr, true},
        {"10016 con otro comprobante", FakeWsfe::Mode::Approve, otroTotal, nullptr, false, rechazada, k10016},
        {"10016 con otro neto e IVA", FakeWsfe::Mode::Approve, otroNetoEIva, nullptr, false, rechazada,
         k10016},
        {"10016 con otra cotización", FakeWsfe::Mode::Approve, otraCotizacion, nullptr, false, rechazada,
         k10016},
        {"10016 con uno idéntico pedido por otra estación", FakeWsfe::Mode::Approve, mismo, guardadoPorBeto,
         false, rechazada, k10016},
        {"respuesta perdida con otro comprobante", FakeWsfe::Mode::AuthoriseAndDrop, otroTotal, nullptr,
         false, "Errores AFIP", noEsEste + "total" + deOtro},
        {"respuesta perdida con otro neto e IVA", FakeWsfe::Mode::AuthoriseAndDrop, otroNetoEIva, nullptr,
         false, "Errores AFIP", noEsEste + "neto gravado" + deOtro},
        {"respuesta perdida con otra cotización", FakeWsfe::Mode::AuthoriseAndDrop, otraCotizacion, nullptr,
         false, "Errores AFIP", noEsEste + "cotización" + deOtro},
        {"respuesta perdida con otro IVA", FakeWsfe::Mode::AuthoriseAndDrop, otroIva, nullptr, false,
         "Errores AFIP", noEsEste + "IVA" + deOtro},
        {"respuesta perdida con otros tributos", FakeWsfe::Mode::AuthoriseAndDrop, otrosTributos, nullptr,
         false, "Errores AFIP", noEsEste + "otros tributos" + deOtro},
        {"respuesta perdida con otro exento", FakeWsfe::Mode::AuthoriseAndDrop, otroExento, nullptr, false,
         "Errores AFIP", noEsEste + "importe exento" + deOtro},
        {"respuesta perdida con otro no gravado", FakeWsfe::Mode::AuthoriseAndDrop, otroNoGravado, nullptr,
         false, "Errores AFIP", noEsEste + "importe no gravado" + deOtro},
        {"respuesta perdida con otro documento", FakeWsfe::Mode::AuthoriseAndDrop, otroDocumento, nullptr,
         false, "Errores AFIP", noEsEste + "número de documento" + deOtro},
        {"respuesta perdida con otro tipo de documento", FakeWsfe::Mode::AuthoriseAndDrop, otroTipoDocumento,
         nullptr, false, "Errores AFIP", noEsEste + "tipo de documento" + deOtro},
        {"respuesta perdida con otra fecha", FakeWsfe::Mode::AuthoriseAndDrop, otraFecha, nullptr, false,
         "Errores AFIP", noEsEste + "fecha" + deOtro},
        {"respuesta perdida con otra moneda", FakeWsfe::Mode::AuthoriseAndDrop, otraMoneda, nullptr, false,
         "Errores AFIP", noEsEste + "moneda" + deOtro},
        {"respuesta perdida con uno idéntico ya grabado", FakeWsfe::Mode::AuthoriseAndDrop, mismo, yaGrabado,
         false, "Errores AFIP", noEsEste + "su C.A.E. ya está grabado en otro comprobante)."},
    };
    tiempoWsfe = 1000ms;
    wsfe.setSlowDelay(1400ms);
    wsfe.setErrors(
        {{10016, "El numero o fecha del comprobante no se corresponde con el proximo a autorizar."}});
    for (const Caso& k : casos) {
        wsfe.setMode(k.modo);
        const long long numero = wsfe.last(3, 2) + 1;
        bool hecho = !k.otro;
        wsfe.beforeCae = [&, numero]() mutable {
            if (hecho) return;
            hecho = true;
            FakeWsfe::Voucher v = igual;
            k.otro(v);
            v.cbteNro = numero;
            wsfe.authorise(v);
        };
        if (k.titular) k.titular(numero);
        std::string texto = k.texto;
        if (auto at = texto.find("{n}"); at != std::string::npos)
            texto.replace(at, 3, std::to_string(numero));
        if (!k.titulo.empty()) host.expectMessage(ui::MsgIcon::Critical, texto, ui::MsgResult::OK, k.titulo);
        const int consultas = wsfe.requestCount("FECompConsultar");
        const int guardadosAntes = guardados();
        documents::ComprobanteWSFE c = comprobante();
        EXPECT_EQ(pedir(c), k.resultado) << k.caso << ": " << s.GLO_TextoAuxiliar;
        EXPECT_EQ(wsfe.requestCount("FECompConsultar"), consultas + 1) << k.caso;
        EXPECT_EQ(c.CbteNro, numero) << k.caso;
        auto afip = wsfe.voucher(3, 2, numero);
        ASSERT_TRUE(afip) << k.caso;
        if (k.resultado) {
            EXPECT_EQ(c.CAE, afip->cae) << k.caso;
            EXPECT_EQ(c.CAEFchVto, db::DateTime::date(2024, 3, 11)) << k.caso;
            EXPECT_EQ(c.CbteFch, db::DateTime::date(2024, 3, 1)) << k.caso;
            EXPECT_EQ(guardados(), guardadosAntes + 1) << k.caso;
            EXPECT_EQ(prueba::qrText(imagenQR("ND", 3, numero)).rfind("https://www.afip.gob.ar/fe/qr/?p=", 0),
                      0u)
                << k.caso;
            grabarComprobante(c, true);
        } else {
            expectSinCAE(c, k.caso);
            const std::string recuperacion = "No Se Pudo Obetener El CAE. Error ";
            EXPECT_EQ(s.GLO_TextoAuxiliar,
                      texto.rfind(recuperacion, 0) == 0 ? texto.substr(recuperacion.size()) : texto)
                << k.caso;
            EXPECT_EQ(guardados(), guardadosAntes) << k.caso;
            EXPECT_FALSE(std::filesystem::exists(imagenQR("ND", 3, numero))) << k.caso;
        }
        EXPECT_EQ(enDuda(), 0) << k.caso;  // settled: nothing to ask AFIP about next time
        wsfe.beforeCae = nullptr;
        admin->execute("DELETE FROM WSFECAEPENDIENTES WHERE WCP_NOMBREPC = 'PC-BETO'");
    }
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

TEST_P(SolicitarCAETest, ALostAnswerWithoutAccessAgainIsReportedAndLeftInDoubt) {
    wsfe.setMode(FakeWsfe::Mode::AuthoriseAndDrop);
    wsfe.beforeCae = [this] { std::filesystem::remove(certificado()); };
    host.expectMessage("Fallo al Iniciar: No se puede abrir el certificado AFIP", ui::MsgResult::OK);
    host.expectMessage("Error en Obtener CAE.,\r\n", ui::MsgResult::OK, "Errores AFIP");
    documents::ComprobanteWSFE c = comprobante();
    EXPECT_FALSE(pedir(c));
    wsfe.beforeCae = nullptr;
    expectSinCAE(c, "sin acceso");
    EXPECT_EQ(host.lastMessage()->text, "Error en Obtener CAE.,\r\n" + s.GLO_TextoAuxiliar);
    EXPECT_FALSE(s.GLO_TextoAuxiliar.empty());  // why the answer was lost
    EXPECT_EQ(host.lastMessage()->icon, ui::MsgIcon::Critical);
    EXPECT_EQ(wsfe.requestCount("FECompConsultar"), 0);
    EXPECT_EQ(enDuda(), 1);
}

// An answer lost, or a 10016 whose query failed (dropped, or the service's error 500): the request
// stays recorded without a CAE, and the next request on the point of sale and type, whichever
// workstation asks, settles that number with AFIP before it takes another. No voucher is authorised
// twice, and two workstations never share a number or a CAE.
TEST_P(SolicitarCAETest, ARequestLeftInDoubtIsSettledBeforeANewNumber) {
    enum class Consulta { Cortada, Error500 };
    struct Caso {
        const char* caso;
        FakeWsfe::Mode perdida;  // how the first request was lost
        Consulta consulta;       // how the query after it failed
        bool cambiado;           // the voucher asked for the second time is another
        bool otraEstacion;       // the second request is another workstation's, of an identical voucher
        long long esperado;      // the second request's number, from the first one's
        bool avisado;
    } casos[] = {
        {"AFIP lo autorizó: se toma su CAE", FakeWsfe::Mode::AuthoriseAndDrop, Consulta::Cortada, false,
         false, 0, false},
        {"AFIP no lo recibió: se olvida", FakeWsfe::Mode::Drop, Consulta::Cortada, false, false, 0, false},
        {"AFIP autorizó el anterior: se guarda y se avisa", FakeWsfe::Mode::AuthoriseAndDrop,
         Consulta::Cortada, true, false, 1, true},
        {"10016 y la consulta cortada: se toma su CAE", FakeWsfe::Mode::NotNext, Consulta::Cortada, false,
         false, 0, false},
        {"10016 y la consulta con error 500: se toma su CAE", FakeWsfe::Mode::NotNext, Consulta::Error500,
         false, false, 0, false},
        {"perdido antes de AFIP y otra estación con uno idéntico", FakeWsfe::Mode::Drop, Consulta::Cortada,
         false, true, 0, false},
    };
    for (const Caso& k : casos) {
        wsfe.setMode(k.perdida);
        wsfe.setDropQueries(k.consulta == Consulta::Cortada);
        wsfe.setQueryFault(k.consulta == Consulta::Error500);
        host.expectMessage("No Se Pudo Obetener El CAE. Error ", ui::MsgResult::OK, "Errores AFIP");
        documents::ComprobanteWSFE perdido = comprobante();
        EXPECT_FALSE(pedir(perdido)) << k.caso;
        const long long numero = perdido.CbteNro;
        EXPECT_EQ(contar("SELECT COUNT(*) FROM WSFECAEPENDIENTES WHERE WCP_CAE = '' AND WCP_CBTENRO = ?",
                         {db::Value(static_cast<std::int32_t>(numero))}),
                  1)
            << k.caso;

        wsfe.setMode(FakeWsfe::Mode::Approve);
        wsfe.setDropQueries(false);
        wsfe.setQueryFault(false);
        if (k.avisado)
            host.expectMessage("AFIP autorizó el comprobante número " + std::to_string(numero),
                               ui::MsgResult::OK, "Atención");
        const int numeros = wsfe.requestCount("FECompUltimoAutorizado");
        const int pedidos = pedidosCAE();
        std::unique_ptr<prueba::Estacion> beto;
        if (k.otraEstacion) {
            beto = estacion("BETO", "PC-BETO");
            prepararSesion(*beto->s);
        }
        data::Session& segunda = beto ? *beto->s : s;
        documents::ComprobanteWSFE otraVez = comprobante();
        if (k.cambiado) otraVez.DocNro = "30500443321";
        ASSERT_TRUE(pedir(segunda, otraVez)) << k.caso << ": " << segunda.GLO_TextoAuxiliar;
        EXPECT_EQ(otraVez.CbteNro, numero + k.esperado) << k.caso;
        EXPECT_EQ(otraVez.CAE, wsfe.voucher(3, 2, otraVez.CbteNro)->cae) << k.caso;
        EXPECT_EQ(wsfe.last(3, 2), otraVez.CbteNro) << k.caso;  // one voucher at AFIP for one request
        const bool pidioOtro = k.perdida == FakeWsfe::Mode::Drop || k.cambiado;
        EXPECT_EQ(pedidosCAE(), pedidos + (pidioOtro ? 1 : 0)) << k.caso;
        EXPECT_EQ(wsfe.requestCount("FECompUltimoAutorizado"), numeros + (pidioOtro ? 1 : 0)) << k.caso;
        // Another workstation's request under a number AFIP held nothing for may still be on its way:
        // it stays until that number holds a voucher, whose it is.
        EXPECT_EQ(enDuda(), k.otraEstacion ? 1 : 0) << k.caso;
        grabarComprobante(segunda, otraVez, true);
        if (k.otraEstacion) {
            // The first workstation asks again for the same voucher: the number holds the other's,
            // stored; a number and a CAE of its own.
            documents::ComprobanteWSFE deAna = comprobante();
            ASSERT_TRUE(pedir(deAna)) << k.caso << ": " << s.GLO_TextoAuxiliar;
            EXPECT_EQ(deAna.CbteNro, otraVez.CbteNro + 1) << k.caso;
            EXPECT_NE(deAna.CAE, otraVez.CAE) << k.caso;
            EXPECT_EQ(enDuda(), 0) << k.caso;
            grabarComprobante(deAna, true);
        }
        if (k.cambiado) {
            EXPECT_EQ(
                contar("SELECT COUNT(*) FROM WSFECAEPENDIENTES WHERE WCP_CBTENRO = ? AND WCP_AVISADO = 1 AND "
                       "WCP_CAE = ?",
                       {db::Value(static_cast<std::int32_t>(numero)),
                        db::Value(wsfe.voucher(3, 2, numero)->cae)}),
                1)
                << k.caso;
            admin->execute("DELETE FROM WSFECAEPENDIENTES");
        }
        EXPECT_EQ(guardados(), 0) << k.caso;
    }
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// A query answered without its voucher and without errors tells nothing: the lost request stays in
// doubt, and the next request settles it.
TEST_P(SolicitarCAETest, AQueryWithoutItsVoucherLeavesTheRequestInDoubt) {
    wsfe.setMode(FakeWsfe::Mode::AuthoriseAndDrop);
    wsfe.alterAnswer = [](const std::string& op, std::string a) {
        if (op != "FECompConsultar") return a;
        for (const char* tag : {"<ResultGet>", "</ResultGet>"}) a.replace(a.find(tag), std::strlen(tag), "");
        return a;
    };
    documents::ComprobanteWSFE c = comprobante();
    const long long numero = wsfe.last(3, 2) + 1;
    host.expectMessage(
        ui::MsgIcon::Critical,
        "No Se Pudo Obetener El CAE. Error AFIP no informó el comprobante " + std::to_string(numero),
        ui::MsgResult::OK, "Errores AFIP");
    EXPECT_FALSE(pedir(c));
    EXPECT_EQ(wsfe.requestCount("FECompConsultar"), 1);
    expectSinCAE(c, "sin ResultGet");
    EXPECT_EQ(guardados(), 0);
    EXPECT_EQ(enDuda(), 1);

    wsfe.alterAnswer = nullptr;
    wsfe.setMode(FakeWsfe::Mode::Approve);
    const int pedidos = pedidosCAE();
    documents::ComprobanteWSFE otraVez = comprobante();
    ASSERT_TRUE(pedir(otraVez)) << s.GLO_TextoAuxiliar;
    EXPECT_EQ(otraVez.CbteNro, numero);
    EXPECT_EQ(otraVez.CAE, wsfe.voucher(3, 2, numero)->cae);
    EXPECT_EQ(pedidosCAE(), pedidos);  // AFIP's voucher, not a second one
    EXPECT_EQ(enDuda(), 0);
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// An answer after which AFIP may hold the voucher authorised leaves its request in doubt, however it is
// refused: a header that refused what the voucher's detail approved (the header rules: no CAE, AFIP's
// refusal told), or a detail of another date than the one sent whose query then did not come back. The
// next request asks AFIP under that number before it asks anew: AFIP's voucher is taken when it holds
// it, and the number is asked again when it holds none.
TEST_P(SolicitarCAETest, AnAnswerAfterWhichAfipMayHoldTheVoucherLeavesItsRequestInDoubt) {
    struct Caso {
        const char* caso;
        FakeWsfe::Mode modo;
        const char* elemento;  // changed in the CAE answer (the first of its name: the header's Resultado)
        const char* valor;
        bool consultaPerdida;  // the query after the answer is closed without an answer
        const char* titulo;
        std::string texto;  // in the box
        bool autorizado;    // AFIP holds the voucher
    } casos[] = {
        {"cabecera R con el detalle A", FakeWsfe::Mode::Approve, "Resultado", "R", false,
         "Errores AFIP - Solicitud Rechazada ", "10015 Rechazado por AFIP \r", true},
        {"cabecera R con el detalle A sin CAE", FakeWsfe::Mode::NoCae, "Resultado", "R", false,
         "Errores AFIP - Solicitud Rechazada ", "10015 Rechazado por AFIP \r", false},
        {"fecha de otro día y la consulta perdida", FakeWsfe::Mode::Approve, "CbteFch", "20240302", true,
         "Errores AFIP", "No Se Pudo Obetener El CAE. Error ", true},
    };
    const Caso* actual = nullptr;
    wsfe.alterAnswer = [&](const std::string& op, std::string a) {
        if (op != "FECAESolicitar" || !actual) return a;
        return testnet::withText(std::move(a), actual->elemento, actual->valor);
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        actual = &k;
        wsfe.setMode(k.modo);
        wsfe.setObservations({{10015, "Rechazado por AFIP"}});
        wsfe.setDropQueries(k.consultaPerdida);
        host.expectMessage(k.texto, ui::MsgResult::OK, k.titulo);
        documents::ComprobanteWSFE c = comprobante();
        const int consultas = wsfe.requestCount("FECompConsultar");
        EXPECT_FALSE(pedir(c));
        EXPECT_EQ(host.lastMessage()->icon, ui::MsgIcon::Critical);
        const long long numero = c.CbteNro;
        expectSinCAE(c, k.caso);
        EXPECT_EQ(guardados(), 0);
        EXPECT_EQ(enDuda(), 1);
        EXPECT_FALSE(std::filesystem::exists(imagenQR("ND", 3, numero)));
        EXPECT_EQ(wsfe.voucher(3, 2, numero).has_value(), k.autorizado);
        // A refusal of AFIP's is not settled by a query; an answer refused is, and that one was lost
        // (the client sends it again once on a dropped connection).
        if (k.consultaPerdida)
            EXPECT_GT(wsfe.requestCount("FECompConsultar"), consultas);
        else
            EXPECT_EQ(wsfe.requestCount("FECompConsultar"), consultas);

        actual = nullptr;
        wsfe.setMode(FakeWsfe::Mode::Approve);
        wsfe.setObservations({});
        wsfe.setDropQueries(false);
        const int pedidos = pedidosCAE();
        documents::ComprobanteWSFE otraVez = comprobante();
        ASSERT_TRUE(pedir(otraVez)) << s.GLO_TextoAuxiliar;
        EXPECT_EQ(otraVez.CbteNro, numero);
        EXPECT_EQ(otraVez.CAE, wsfe.voucher(3, 2, numero)->cae);
        EXPECT_EQ(otraVez.CbteFch, db::DateTime::date(2024, 3, 1));
        // AFIP was asked under the number first; a voucher it held is not asked for again.
        EXPECT_EQ(pedidosCAE(), pedidos + (k.autorizado ? 0 : 1));
        EXPECT_EQ(wsfe.last(3, 2), numero);
        EXPECT_EQ(enDuda(), 0);
        grabarComprobante(otraVez, true);
        EXPECT_EQ(guardados(), 0);
    }
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// AFIP out of reach is told in the program's words whole (the connection cut); libcurl's are the box's
// detail.
TEST_P(SolicitarCAETest, AfipOutOfReachForARequestInDoubtStopsTheNextOne) {
    wsfe.setMode(FakeWsfe::Mode::AuthoriseAndDrop);
    wsfe.setDropQueries(true);
    host.expectMessage(
        ui::MsgIcon::Critical,
        "No Se Pudo Obetener El CAE. Error Falló la comunicación con 127.0.0.1: la conexión se "
        "cortó antes de la respuesta",
        ui::MsgResult::OK, "Errores AFIP");
    documents::ComprobanteWSFE c = comprobante();
    EXPECT_FALSE(pedir(c));
    EXPECT_NE(host.lastMessage()->detail.find("Empty reply"), std::string::npos)
        << host.lastMessage()->detail;
    wsfe.setMode(FakeWsfe::Mode::Approve);
    host.expectMessage("No Se Pudo Obetener El CAE. Error ", ui::MsgResult::OK, "Errores AFIP");
    const int pedidos = pedidosCAE();
    documents::ComprobanteWSFE otraVez = comprobante();
    EXPECT_FALSE(pedir(otraVez));
    EXPECT_EQ(pedidosCAE(), pedidos);
    EXPECT_EQ(wsfe.requestCount("FECompUltimoAutorizado"), 1);
    EXPECT_EQ(enDuda(), 1);
}

// ---- the CAEs kept until their voucher is saved -----------------------------------------------------

TEST_P(SolicitarCAETest, AKeptCaeIsNeverAskedForAgain) {
    // A voucher with an amount in each of AFIP's columns.
    auto conCadaImporte = [] {
        documents::ComprobanteWSFE c = comprobante();
        documents::CLS_ItemTributoWSFE t;
        t.TributoId(2);
        t.TributoDesc("Percepción IIBB");
        t.TributoBaseImp(1000);
        t.TributoAlic(3.5);
        t.TributoImporte(35);
        c.Tributos.push_back(t);
        c.ImpTrib = 35;
        c.ImpTotConc = 3;
        c.ImpOpEx = 7;
        c.ImpTotal = 1255;
        return c;
    };
    documents::ComprobanteWSFE primero = conCadaImporte();
    ASSERT_TRUE(pedir(primero));
    EXPECT_EQ(guardados(), 1);
    // The kept request holds each amount sent in its own column.
    db::RecordSet fila = admin->query(
        "SELECT WCP_IMPTOTAL, WCP_IMPTOTCONC, WCP_IMPNETO, WCP_IMPOPEX, WCP_IMPTRIB, WCP_IMPIVA FROM "
        "WSFECAEPENDIENTES");
    ASSERT_FALSE(fila.eof());
    EXPECT_DOUBLE_EQ(fila["WCP_IMPTOTAL"].toDouble(), 1255);
    EXPECT_DOUBLE_EQ(fila["WCP_IMPTOTCONC"].toDouble(), 3);
    EXPECT_DOUBLE_EQ(fila["WCP_IMPNETO"].toDouble(), 1000);
    EXPECT_DOUBLE_EQ(fila["WCP_IMPOPEX"].toDouble(), 7);
    EXPECT_DOUBLE_EQ(fila["WCP_IMPTRIB"].toDouble(), 35);
    EXPECT_DOUBLE_EQ(fila["WCP_IMPIVA"].toDouble(), 210);
    grabarComprobante(primero, false);  // the voucher's save fails: the CAE stays kept
    EXPECT_EQ(guardados(), 1);
    const std::string qr = prueba::qrText(imagenQR("ND", 3, primero.CbteNro));
    std::filesystem::remove(imagenQR("ND", 3, primero.CbteNro));  // the caller took it

    const auto pedidos = wsfe.requests().size();
    const int logins = wsaa.requests();
    documents::ComprobanteWSFE otraVez = conCadaImporte();
    ASSERT_TRUE(pedir(otraVez));
    EXPECT_EQ(wsfe.requests().size(), pedidos);  // nothing reached AFIP
    EXPECT_EQ(wsaa.requests(), logins);
    EXPECT_EQ(otraVez.CbteNro, primero.CbteNro);
    EXPECT_EQ(otraVez.CAE, primero.CAE);
    EXPECT_EQ(otraVez.CAEFchVto, primero.CAEFchVto);
    EXPECT_EQ(otraVez.CbteFch, primero.CbteFch);
    // The kept CAE's image says what AFIP's answer's said: the voucher, its receiver, a CAE ("E").
    EXPECT_EQ(prueba::qrText(imagenQR("ND", 3, primero.CbteNro)), qr);

    // Another workstation's request does not take this one's CAE.
    auto beto = estacion("BETO", "PC-BETO");
    prepararSesion(**beto);
    documents::ComprobanteWSFE deBeto = comprobante();
    ASSERT_TRUE(pedir(**beto, deBeto));
    EXPECT_EQ(deBeto.CbteNro, primero.CbteNro + 1);

    grabarComprobante(otraVez, true);
    EXPECT_EQ(guardados(), 1);  // BETO's, until its own save
    EXPECT_EQ(contar("SELECT COUNT(*) FROM WSFECAEPENDIENTES WHERE WCP_NOMBREPC = 'PC-ANA'"), 0);
    EXPECT_TRUE(host.messages().empty());
}

// A CAE kept before the amounts besides the total were kept (those columns empty) is still its
// voucher's: the same voucher takes it without asking AFIP.
TEST_P(SolicitarCAETest, ACaeKeptWithoutItsAmountsIsTakenByItsVoucher) {
    documents::ComprobanteWSFE primero = comprobante();
    ASSERT_TRUE(pedir(primero));
    grabarComprobante(primero, false);
    admin->execute(
        "UPDATE WSFECAEPENDIENTES SET WCP_IMPTOTCONC = NULL, WCP_IMPNETO = NULL, WCP_IMPOPEX = NULL, "
        "WCP_IMPTRIB = NULL, WCP_IMPIVA = NULL");
    const auto pedidos = wsfe.requests().size();
    documents::ComprobanteWSFE otraVez = comprobante();
    ASSERT_TRUE(pedir(otraVez));
    EXPECT_EQ(wsfe.requests().size(), pedidos);
    EXPECT_EQ(otraVez.CbteNro, primero.CbteNro);
    EXPECT_EQ(otraVez.CAE, primero.CAE);
}

// Kept CAEs that cannot be read stop the request before anything is sent: asking anew could authorise
// the voucher twice.
TEST_P(SolicitarCAETest, KeptCaesThatCannotBeReadStopTheRequest) {
    admin->execute("ALTER TABLE WSFECAEPENDIENTES RENAME TO WSFECAEPENDIENTES_X");
    documents::ComprobanteWSFE c = comprobante();
    host.expectMessage("No se puede obtener el ADO Recorset", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(pedir(c));
    EXPECT_EQ(s.GLO_TextoAuxiliar, "No se pudieron leer los CAE obtenidos y no grabados de esta estación.");
    EXPECT_EQ(c.CbteNro, 0);
    EXPECT_TRUE(c.CAE.empty());
    EXPECT_EQ(pedidosCAE(), 0);
    admin->execute("ALTER TABLE WSFECAEPENDIENTES_X RENAME TO WSFECAEPENDIENTES");
}

TEST_P(SolicitarCAETest, AChangedVoucherGetsANewNumberAndTheUnusedOneIsToldOnce) {
    documents::ComprobanteWSFE primero = comprobante();
    ASSERT_TRUE(pedir(primero));
    grabarComprobante(primero, false);

    host.expectMessage(ui::MsgIcon::Exclamation,
                       "AFIP autorizó el comprobante número " + std::to_string(primero.CbteNro) +
                           " (tipo AFIP 2, punto de venta 0003, CAE " + primero.CAE + ") y no se grabó.\r\n" +
                           "Regístrelo desde la consulta de comprobantes de AFIP.",
                       ui::MsgResult::OK, "Atención");
    documents::ComprobanteWSFE cambiado = comprobante();
    cambiado.ImpTotal = 1331;
    cambiado.Iva[0].IvaImporte(331);
    cambiado.ImpIVA = 331;
    ASSERT_TRUE(pedir(cambiado));
    EXPECT_EQ(cambiado.CbteNro, primero.CbteNro + 1);
    EXPECT_NE(cambiado.CAE, primero.CAE);
    grabarComprobante(cambiado, true);

    documents::ComprobanteWSFE tercero = comprobante();
    tercero.DocNro = "30500443321";
    ASSERT_TRUE(pedir(tercero));  // told already: no box again
    EXPECT_EQ(tercero.CbteNro, primero.CbteNro + 2);
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM WSFECAEPENDIENTES WHERE WCP_AVISADO = 1 AND WCP_CBTENRO = ?",
                     {db::Value(primero.CbteNro)}),
              1);
}

// The kept CAE of a voucher that a stored voucher holds already (registered from AFIP's query once its
// own save had failed) stands for nothing: the next identical voucher gets a number and a CAE of its
// own, and the kept one is removed, never told.
TEST_P(SolicitarCAETest, AKeptCaeThatAStoredVoucherHoldsIsNeverTakenAgain) {
    documents::ComprobanteWSFE primero = comprobante();
    ASSERT_TRUE(pedir(primero));
    grabarComprobante(primero, false);  // its save fails: the CAE stays kept
    ASSERT_EQ(guardados(), 1);
    // Registered from AFIP's query, as the box told: a stored voucher with that CAE, whose save knows
    // nothing of the kept one.
    prueba::fila(*admin, "FACTURAVENTACABEZA",
                 {{"FVE_TIPOCOMPROBANTE", db::Value("ND")},
                  {"FVE_CODIGOCOMPROBANTE", db::Value("NDV")},
                  {"FVE_LETRACOMPROBANTE", db::Value("A")},
                  {"FVE_SUCURSALCOMPROBANTE", db::Value(std::int16_t{3})},
                  {"FVE_NUMEROCOMPROBANTE", db::Value(primero.CbteNro)},
                  {"FVE_CODIGOUENCTA", db::Value(std::int16_t{1})},
                  {"FVE_CODIGOMAE", db::Value(std::int32_t{10})},
                  {"FVE_FECHA", db::Value(primero.CbteFch)},
                  {"FVE_CAI", db::Value(primero.CAE)}});
    documents::ComprobanteWSFE otro = comprobante();
    ASSERT_TRUE(pedir(otro)) << s.GLO_TextoAuxiliar;
    EXPECT_EQ(otro.CbteNro, primero.CbteNro + 1);
    EXPECT_NE(otro.CAE, primero.CAE);
    EXPECT_EQ(pedidosCAE(), 2);
    grabarComprobante(otro, true);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_CAI = ?", {db::Value(primero.CAE)}),
              1);
    EXPECT_EQ(guardados() + enDuda(), 0);
    EXPECT_TRUE(host.messages().empty());
}

// Another workstation's request whose number AFIP holds nothing under yet may still be on its way there:
// BETO's request has left, ANA settles the requests in doubt before hers, and AFIP processes BETO's
// right after ANA's query; BETO's station dies before the answer arrives. Its request stays recorded,
// and BETO's next try takes AFIP's voucher instead of asking for a second one.
TEST_P(SolicitarCAETest, ARequestOfAnotherWorkstationOnItsWayToAfipIsNotForgotten) {
    const long long numero = wsfe.last(3, 2) + 1;
    documents::CAEPendiente deBeto;  // as BETO's request recorded it before it left
    deBeto.CbteTipo = 2;
    deBeto.PtoVta = 3;
    deBeto.CbteNro = static_cast<std::int32_t>(numero);
    deBeto.DocTipo = 80;
    deBeto.DocNro = "30700112234";
    deBeto.CbteFch = "20240301";
    deBeto.ImpTotal = 1210;
    deBeto.ImpNeto = 1000;
    deBeto.ImpIVA = 210;
    deBeto.MonId = "PES";
    deBeto.TipoComprobante = "ND";
    deBeto.CodigoComprobante = "NDV";
    deBeto.LetraComprobante = "A";
    deBeto.NombrePC = "PC-BETO";
    deBeto.Usuario = "BETO";
    ASSERT_TRUE(documents::GuardarCAEPendiente(s, deBeto));
    FakeWsfe::Voucher llegado;  // BETO's request as AFIP authorises it
    llegado.ptoVta = 3;
    llegado.cbteTipo = 2;
    llegado.cbteNro = numero;
    llegado.docNro = 30700112234;
    llegado.cbteFch = "20240301";
    llegado.impTotal = 1210;
    llegado.impNeto = 1000;
    llegado.impIva = 210;
    llegado.cae = "71111111111111";
    bool procesado = false;
    wsfe.alterAnswer = [&](const std::string& op, std::string a) {
        if (op == "FECompConsultar" && !procesado) {
            procesado = true;
            wsfe.authorise(llegado);
        }
        return a;
    };
    documents::ComprobanteWSFE deAna = comprobante();
    deAna.DocNro = "30500443321";
    ASSERT_TRUE(pedir(deAna)) << s.GLO_TextoAuxiliar;
    ASSERT_TRUE(procesado);
    EXPECT_EQ(deAna.CbteNro, numero + 1);
    grabarComprobante(deAna, true);
    EXPECT_EQ(enDuda(), 1);

    auto beto = estacion("BETO", "PC-BETO");
    prepararSesion(**beto);
    const int pedidos = pedidosCAE();
    documents::ComprobanteWSFE otraVez = comprobante();
    ASSERT_TRUE(pedir(**beto, otraVez)) << beto->s->GLO_TextoAuxiliar;
    EXPECT_EQ(otraVez.CbteNro, numero);
    EXPECT_EQ(otraVez.CAE, llegado.cae);
    EXPECT_EQ(pedidosCAE(), pedidos);
    EXPECT_EQ(wsfe.last(3, 2), numero + 1);  // AFIP holds BETO's voucher once
    grabarComprobante(**beto, otraVez, true);
    EXPECT_EQ(guardados() + enDuda(), 0);
}

// The station dies at each point between the CAE request and the commit of its voucher (a child process
// killed by SIGKILL, as a machine or the program fails), then the same workstation asks again for the
// same voucher: AFIP authorises it once, and its CAE is stored once.
TEST_P(SolicitarCAETest, AStationKilledAnywhereBetweenTheRequestAndTheCommitAsksOnce) {
    enum class Punto {
        AntesDeEnviar,        // inside the write of the request's record, before its commit
        EnCamino,             // the request left and never reached the service
        EnAFIP,               // AFIP authorises it while the station dies waiting for the answer
        AntesDelCAEGuardado,  // the answer arrived; inside the write of the kept CAE
        AntesDeLaGrabacion,   // the CAE kept, the voucher's save not begun
        EnLaGrabacion,        // inside the voucher's save, before its commit
    };
    struct Caso {
        const char* caso;
        Punto punto;
        int pedidos;  // requests that reach the service, the retry's included
    } casos[] = {
        {"antes de enviar el pedido", Punto::AntesDeEnviar, 1},
        {"con el pedido en camino", Punto::EnCamino, 2},
        {"con el pedido en AFIP", Punto::EnAFIP, 1},
        {"con la respuesta y antes de guardar el CAE", Punto::AntesDelCAEGuardado, 1},
        {"con el CAE guardado y antes de grabar", Punto::AntesDeLaGrabacion, 1},
        {"en la grabación, antes de su commit", Punto::EnLaGrabacion, 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        const long long numero = wsfe.last(3, 2) + 1;
        const int pedidosAntes = pedidosCAE();
        const bool enElServicio = k.punto == Punto::EnCamino || k.punto == Punto::EnAFIP;
        wsfe.setMode(k.punto == Punto::EnCamino ? FakeWsfe::Mode::Drop : FakeWsfe::Mode::Approve);
        prueba::Pipe aviso;
        pid_t hijo = -1;
        std::atomic<bool> matado{false};
        if (enElServicio)
            wsfe.beforeCae = [&] {
                matado = true;
                kill(hijo, SIGKILL);
            };
        hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            try {
                prueba::Estacion ana(base->cs(), "ANA", "PC-ANA");
                prepararSesion(*ana);
                const auto detenerse = [&aviso] {
                    aviso.send('C');
                    for (;;) pause();
                };
                // Where a write of the kept records stops the station: the record of the request
                // (the first call), the kept CAE (the second), the save's deletion of it.
                const bool enBaja = k.punto == Punto::EnLaGrabacion;
                const int llamada = k.punto == Punto::AntesDelCAEGuardado ? 2 : 1;
                auto llamadas = std::make_shared<int>(0);
                prueba::CatalogoConPaso catalogo(enBaja ? "Baja_WSFECAEPENDIENTE" : "Alta_WSFECAEPENDIENTE",
                                                 [=](db::ProcedureCall&) {
                                                     if (++*llamadas == llamada) detenerse();
                                                 });
                if (k.punto == Punto::AntesDeEnviar || k.punto == Punto::AntesDelCAEGuardado || enBaja)
                    (*ana).Catalogo = catalogo.get();
                documents::ComprobanteWSFE c = comprobante();
                if (pedir(*ana, c)) {
                    if (k.punto == Punto::AntesDeLaGrabacion) detenerse();
                    grabarComprobante(*ana, c, true);
                }
            } catch (...) {
            }
            aviso.send('X');
            _exit(1);
        }
        if (!enElServicio) {
            ASSERT_EQ(aviso.receive(), 'C');
            kill(hijo, SIGKILL);
        }
        const int estado = prueba::terminarEstacion(hijo);
        // The station may be gone before the service has recorded the request that killed it.
        if (enElServicio) {
            EXPECT_TRUE(wsfe.waitForRequests("FECAESolicitar", pedidosAntes + 1, prueba::kPlazoEstacion));
        }
        wsfe.beforeCae = nullptr;
        ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL);
        EXPECT_EQ(matado.load(), enElServicio);

        wsfe.setMode(FakeWsfe::Mode::Approve);
        documents::ComprobanteWSFE otraVez = comprobante();
        ASSERT_TRUE(pedir(otraVez)) << s.GLO_TextoAuxiliar;
        grabarComprobante(otraVez, true);
        EXPECT_EQ(otraVez.CbteNro, numero);
        EXPECT_EQ(pedidosCAE() - pedidosAntes, k.pedidos);
        EXPECT_EQ(wsfe.last(3, 2), numero);  // one voucher at AFIP
        EXPECT_EQ(otraVez.CAE, wsfe.voucher(3, 2, numero)->cae);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_CAI = ?", {db::Value(otraVez.CAE)}), 1);
        EXPECT_EQ(guardados() + enDuda(), 0);
    }
    EXPECT_TRUE(host.messages().empty());
}

TEST_P(SolicitarCAETest, ACaeKeptInsideAnOpenSaveOutlivesItsRollback) {
    s.Graba_conexion->begin();
    documents::ComprobanteWSFE c = comprobante();
    ASSERT_TRUE(pedir(c));
    s.Graba_conexion->rollback();
    EXPECT_EQ(guardados(), 1);
    documents::ComprobanteWSFE otraVez = comprobante();
    ASSERT_TRUE(pedir(otraVez));
    EXPECT_EQ(otraVez.CAE, c.CAE);
    EXPECT_EQ(pedidosCAE(), 1);
}

// A kept CAE reads back as it was kept, each amount from its own column (all of them apart here), and
// told once it is marked so.
TEST_P(SolicitarCAETest, AKeptCaeReadsBackAsItWasKept) {
    documents::CAEPendiente g;
    g.CbteTipo = 1;
    g.PtoVta = 3;
    g.CbteNro = 42;
    g.DocTipo = 80;
    g.DocNro = "30700112234";
    g.CbteFch = "20240301";
    g.ImpTotal = 1341.1;
    g.ImpTotConc = 3;
    g.ImpNeto = 1000;
    g.ImpOpEx = 7;
    g.ImpTrib = 121.1;
    g.ImpIVA = 210;
    g.MonId = "DOL";
    g.MonCotiz = 912.5;
    g.TipoComprobante = "FC";
    g.CodigoComprobante = "FCV";
    g.LetraComprobante = "A";
    g.NombrePC = s.GLO_NombrePC;
    g.Usuario = "MARTA";
    g.FechaComprobante = db::DateTime::date(2024, 3, 1);
    g.CAE = "70003000000421";
    g.CAEFchVto = db::DateTime::date(2024, 3, 11);
    ASSERT_TRUE(documents::GuardarCAEPendiente(s, g));
    for (bool avisado : {false, true}) {
        SCOPED_TRACE(avisado ? "marked as told" : "as kept");
        if (avisado) {
            ASSERT_TRUE(documents::MarcarCAEPendienteAvisado(s, g));
        }
        std::vector<documents::CAEPendiente> leidos;
        ASSERT_TRUE(documents::LeerCAEPendientes(s, 1, 3, leidos));
        ASSERT_EQ(leidos.size(), 1u);
        const documents::CAEPendiente& l = leidos[0];
        EXPECT_EQ(l.CbteTipo, 1);
        EXPECT_EQ(l.PtoVta, 3);
        EXPECT_EQ(l.CbteNro, 42);
        EXPECT_EQ(l.DocTipo, 80);
        EXPECT_EQ(l.DocNro, "30700112234");
        EXPECT_EQ(l.CbteFch, "20240301");
        EXPECT_EQ(l.MonId, "DOL");
        EXPECT_DOUBLE_EQ(l.MonCotiz, 912.5);
        EXPECT_EQ(l.TipoComprobante, "FC");
        EXPECT_EQ(l.CodigoComprobante, "FCV");
        EXPECT_EQ(l.LetraComprobante, "A");
        EXPECT_EQ(l.NombrePC, s.GLO_NombrePC);
        EXPECT_EQ(l.Usuario, "MARTA");
        EXPECT_EQ(l.FechaComprobante, db::DateTime::date(2024, 3, 1));
        EXPECT_EQ(l.CAEFchVto, db::DateTime::date(2024, 3, 11));
        EXPECT_TRUE(l.ConImportes);
        EXPECT_DOUBLE_EQ(l.ImpTotal, 1341.1);
        EXPECT_DOUBLE_EQ(l.ImpTotConc, 3);
        EXPECT_DOUBLE_EQ(l.ImpNeto, 1000);
        EXPECT_DOUBLE_EQ(l.ImpOpEx, 7);
        EXPECT_DOUBLE_EQ(l.ImpTrib, 121.1);
        EXPECT_DOUBLE_EQ(l.ImpIVA, 210);
        EXPECT_EQ(l.CAE, "70003000000421");
        EXPECT_EQ(l.Avisado, avisado);
    }
    EXPECT_TRUE(host.messages().empty());
}

// ---- copies and the QR image ------------------------------------------------------------------------

TEST_P(SolicitarCAETest, CopyFilesArePerPointOfSaleAndHoldNoCredentials) {
    for (int pv : {3, 123}) {
        documents::ComprobanteWSFE c = comprobante();
        c.PtoVta = static_cast<std::int16_t>(pv);
        ASSERT_TRUE(pedir(c));
        grabarComprobante(c, true);
    }
    for (const char* pv : {"03", "123"}) {
        std::string enviado = prueba::readFile(carpeta() / ("WSFE_" + std::string(pv) + "_enviado.xml"));
        std::string recibido = prueba::readFile(carpeta() / ("WSFE_" + std::string(pv) + "_recibido.xml"));
        // The CAE request replaced the copies of the last-number query before it.
        EXPECT_NE(enviado.find("FECAESolicitar"), std::string::npos) << pv;
        EXPECT_EQ(enviado.find("FECompUltimoAutorizado"), std::string::npos) << pv;
        EXPECT_NE(recibido.find("FECAESolicitarResponse"), std::string::npos) << pv;
        EXPECT_NE(enviado.find("<ar:Token>***</ar:Token>"), std::string::npos) << pv;
        for (const std::string& texto : {enviado, recibido}) {
            EXPECT_EQ(texto.find(wsaa.tokenFor("wsfe")), std::string::npos) << pv;
            EXPECT_EQ(texto.find(net::base64Encode("sign " + wsaa.tokenFor("wsfe"))), std::string::npos)
                << pv;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(carpeta() / "WSFE_3_enviado.xml"));
}

TEST_P(SolicitarCAETest, TheQrImageDecodesToAfipsAddress) {
    documents::ComprobanteWSFE c = comprobante();
    ASSERT_TRUE(pedir(c));
    std::string url = prueba::qrText(imagenQR("ND", 3, c.CbteNro));
    const std::string inicio = "https://www.afip.gob.ar/fe/qr/?p=";
    ASSERT_EQ(url.rfind(inicio, 0), 0u) << url;
    auto json = net::base64Decode(url.substr(inicio.size()));
    ASSERT_TRUE(json);
    ASSERT_EQ(c.CAE.size(), 14u);
    EXPECT_EQ(
        *json,
        "{\"ver\":1,\"fecha\":\"2024-03-01\",\"cuit\":20111111112,\"ptoVta\":3,\"tipoCmp\":2,\"nroCmp\":" +
            std::to_string(c.CbteNro) +
            ",\"importe\":1210.00,\"moneda\":\"PES\",\"ctz\":1,\"tipoDocRec\":80,\"nroDocRec\":"
            "30700112234,\"tipoCodAut\":\"E\",\"codAut\":" +
            c.CAE + "}");
}

ORV_ON_BOTH_ENGINES(SolicitarCAETest);

// A session without its write connection keeps, marks or removes no pending CAE: each call tells so in the
// save's box, naming itself, and gives false.
TEST(CAEPendienteSinConexion, EachWriteRefusesInTheSavesBoxNamingItself) {
    ui::TestHost host;
    data::Session s(host);
    documents::CAEPendiente p;
    p.CbteTipo = 1;
    p.PtoVta = 3;
    p.CbteNro = 42;
    const std::pair<const char*, std::function<bool()>> llamadas[] = {
        {"GuardarCAEPendiente", [&] { return documents::GuardarCAEPendiente(s, p); }},
        {"MarcarCAEPendienteAvisado", [&] { return documents::MarcarCAEPendienteAvisado(s, p); }},
        {"QuitarCAEPendiente", [&] { return documents::QuitarCAEPendiente(s, p); }},
    };
    for (const auto& [rutina, llamada] : llamadas) {
        SCOPED_TRACE(rutina);
        s.ProcesoGrabacion.clear();
        host.expectMessage(
            std::string("Ha Ocurrido un Error al Intentar Grabar en:  ") + rutina + "\r\rError: (0) - ",
            ui::MsgResult::OK, "Error grave..!!!");
        EXPECT_FALSE(llamada());
        EXPECT_EQ(host.pendingAnswers(), 0u);
    }
}

}  // namespace
