#pragma once
// AFIP's grain services for a session, on loopback HTTPS: the fake WSAA and WSLPG, the company's
// certificate under GLO_Path, the component's configuration pointing at them (taken away with the
// object) and the settlement parameters row that keeps the grain ticket.
//
//   prueba::AfipGranos afip(s, dir, *admin);     // s logged in, dir a scratch folder
//   afip.wslpg.queue({testnet::FakeWslpg::Kind::Errors, {{"1021", "..."}}});
#include "business/TicketAccesoAFIP.h"
#include "platform/os/ProfileFile.h"
#include "support/FakeWsaa.h"
#include "support/FakeWslpg.h"
#include "support/TestPki.h"

#include <filesystem>
#include <string>

namespace prueba {

struct AfipGranos {
    static constexpr const char* kCuit = "20111111112";

    AfipGranos(data::Session& s, const std::filesystem::path& dir, db::Connection& admin)
        : clock(net::systemNow()),
          wsaa(testnet::TestPki::instance().ca().cert.get(), clock, testnet::TestPki::serverTls()),
          wslpg(testnet::TestPki::serverTls()) {
        using testnet::TestPki;
        if (admin.scalar("SELECT COUNT(*) FROM PARAMETROSLIQUIDACION WHERE PAL_REGISTRO = 1").toInt32() == 0)
            admin.execute("INSERT INTO PARAMETROSLIQUIDACION (PAL_REGISTRO) VALUES (1)");
        s.GLO_CuitEmpresa = kCuit;
        s.GLO_Path = dir.string();
        std::filesystem::create_directories(dir / "CTG/Certificados");
        TestPki::writePkcs12(TestPki::instance().company(),
                             dir / "CTG/Certificados" / (std::string(kCuit) + ".pfx"), kCuit);
        TestPki::writeCertPem(TestPki::instance().ca().cert.get(), dir / "ca.pem");
        auto c = business::LeerConfiguracionWSAFIP(os::ProfileFile::fromText(
            "[CERTIFICADOAFIP]\r\nConClave=S\r\n[WSAFIP]\r\nUrlWSAA=" + wsaa.url() + "\r\nUrlWSLPG=" +
            wslpg.url() + "\r\nTiempoConexion=2\r\nTiempoRespuesta=3\r\nCertificadosConfianza=" +
            (dir / "ca.pem").string() + "\r\n"));
        c.reloj = [this] { return clock.now(); };
        business::SustituirConfiguracionWSAFIP(c);
    }
    ~AfipGranos() { business::SustituirConfiguracionWSAFIP(std::nullopt); }
    AfipGranos(const AfipGranos&) = delete;
    AfipGranos& operator=(const AfipGranos&) = delete;

    testnet::FakeClock clock;
    testnet::FakeWsaa wsaa;
    testnet::FakeWslpg wslpg;
};

}  // namespace prueba
