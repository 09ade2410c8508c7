#pragma once
// The fake AFIP of the voucher tests that ask for a CAE: the loopback WSAA and WSFEv1 of the network
// tests (their support folder on the test target's include path), the company's certificate and
// AFIP's CA under a scratch folder, and the sender a form's `SolicitarComprobante` takes.
//
//   prueba::AfipDePrueba afip{"retenciones_wsfe"};
//   afip.Preparar(s(), *admin);                        // after the session starts
//   f.SolicitarComprobante = afip.Enviador(s());
//   afip.wsfe.setLast(1, 3, 87);
#include "business/TicketAccesoAFIP.h"
#include "data/Session.h"
#include "documents/wsfe/ComprobanteWSFE.h"
#include "documents/wsfe/SolicitarCAE.h"
#include "platform/db/Connection.h"
#include "platform/os/ProfileFile.h"
#include "support/FakeWsaa.h"
#include "support/FakeWsfe.h"
#include "support/TestPki.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace prueba {

class AfipDePrueba {
  public:
    explicit AfipDePrueba(std::string_view carpeta)
        : dir(prueba::scratchFolder(carpeta)),
          clock(net::systemNow()),
          wsaa(testnet::TestPki::instance().ca().cert.get(), clock, testnet::TestPki::serverTls()),
          wsfe(testnet::TestPki::serverTls()) {}

    // The company's row that keeps the access ticket, its certificate, the CA the client trusts, the
    // token the fake WSFEv1 accepts, and the session's CUIT and AFIP folder.
    void Preparar(data::Session& s, db::Connection& admin) {
        if (admin.scalar("SELECT COUNT(*) FROM PARAMETROSGRALES").toInt32Or(0) == 0)
            admin.execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO) VALUES (1)");
        std::filesystem::create_directories(dir / "CTG/Certificados");
        testnet::TestPki::writePkcs12(testnet::TestPki::instance().company(),
                                      dir / "CTG/Certificados" / (std::string(kCuit) + ".pfx"), kCuit);
        testnet::TestPki::writeCertPem(testnet::TestPki::instance().ca().cert.get(), dir / "ca.pem");
        wsfe.setTokenCheck([this](const std::string& token) { return token == wsaa.tokenFor("wsfe"); });
        s.GLO_CuitEmpresa = kCuit;
        s.GLO_Path = dir.string();
        s.GLO_PathWSFE = (dir / "Exportaciones/WSAFIP/WSFE").string();
        std::filesystem::create_directories(s.GLO_PathWSFE);
    }

    // documents::SolicitarCAE against the fake services.
    std::function<bool(documents::ComprobanteWSFE&)> Enviador(data::Session& s) {
        return [this, &s](documents::ComprobanteWSFE& c) {
            auto config = business::LeerConfiguracionWSAFIP(os::ProfileFile::fromText(
                "[CERTIFICADOAFIP]\r\nConClave=S\r\n[WSAFIP]\r\nUrlWSAA=" + wsaa.url() + "\r\nUrlWSFE=" +
                wsfe.url() + "\r\nTiempoConexion=2\r\nTiempoRespuesta=3\r\nCertificadosConfianza=" +
                (dir / "ca.pem").string() + "\r\n"));
            config.reloj = [this] { return clock.now(); };
            return documents::SolicitarCAE(s, c, config);
        };
    }

    static constexpr const char* kCuit = "20111111112";
    std::filesystem::path dir;
    testnet::FakeClock clock;
    testnet::FakeWsaa wsaa;
    testnet::FakeWsfe wsfe;
};

}  // namespace prueba
