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
#include "platform/ui/TestHost.h"
#include "support/FakeWsaa.h"
#include "support/FakeWsfe.h"
#include "support/TestPki.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Scratch.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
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

// Where the work of a voucher that asks for a CAE is cut short before the voucher is stored, for the
// retry test of each form: the form's save tried once with the cut, then again without it; AFIP
// authorises the voucher once (the retry asks it for no CAE) and the voucher is stored once with
// AFIP's CAE.
enum class CorteCAE {
    RespuestaPerdida,  // AFIP authorised it and the answer was lost, its query out of reach too
    CAESinGuardar,     // the answer arrived and its CAE could not be kept; then the voucher's save failed
    GrabacionFallida,  // the CAE kept, the voucher's save failed
};
struct CasoCorteCAE {
    const char* caso;
    CorteCAE corte;
};
inline constexpr CasoCorteCAE kCortesCAE[] = {
    {"la respuesta se pierde", CorteCAE::RespuestaPerdida},
    {"el CAE no se guarda y la grabación falla", CorteCAE::CAESinGuardar},
    {"la grabación falla", CorteCAE::GrabacionFallida},
};

// A voucher as the boxes name it: "0003-00000010".
inline std::string NumeroAFIP(int puntoVenta, long long numero) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%04d-%08lld", puntoVenta, numero);
    return texto;
}

// One cut: on AFIP's side, or in the session's procedures (the kept CAE's write, its second call, and
// `fallaGrabacion`, a writer of the voucher's save); `Levantar` lifts it for the retry.
class CorteDeCAE {
  public:
    CorteDeCAE(CorteCAE corte, testnet::FakeWsfe& wsfe, data::Session& s, const std::string& fallaGrabacion)
        : corte_(corte), wsfe_(wsfe), s_(s), propio_(s.Catalogo) {
        if (corte == CorteCAE::RespuestaPerdida) {
            wsfe.setMode(testnet::FakeWsfe::Mode::AuthoriseAndDrop);
            wsfe.setDropQueries(true);
            return;
        }
        grabacion_.emplace(fallaGrabacion, 547);
        if (corte == CorteCAE::CAESinGuardar) {
            guardado_.emplace("Alta_WSFECAEPENDIENTE", 2, 547, *grabacion_->get());
            s.Catalogo = guardado_->get();
        } else {
            s.Catalogo = grabacion_->get();
        }
    }
    ~CorteDeCAE() { Levantar(); }
    CorteDeCAE(const CorteDeCAE&) = delete;
    CorteDeCAE& operator=(const CorteDeCAE&) = delete;

    // The boxes the first try shows, in their order: `grabacion` those of the form's failed save (its
    // step, then that AFIP authorised the voucher), which the lost answer never reaches.
    void Esperar(ui::TestHost& host, const std::function<void()>& grabacion) const {
        if (corte_ == CorteCAE::RespuestaPerdida) {
            host.expectMessage("No Se Pudo Obetener El CAE. Error ", ui::MsgResult::OK, "Errores AFIP");
            host.expectMessage("No Se Pudo Obtener el CAE.-", ui::MsgResult::OK, "Atención");
            return;
        }
        if (corte_ == CorteCAE::CAESinGuardar) host.expectMessage("Alta_WSFECAEPENDIENTE", ui::MsgResult::OK);
        grabacion();
    }
    void Levantar() {
        wsfe_.setMode(testnet::FakeWsfe::Mode::Approve);
        wsfe_.setDropQueries(false);
        s_.Catalogo = propio_;
    }

  private:
    CorteCAE corte_;
    testnet::FakeWsfe& wsfe_;
    data::Session& s_;
    const db::Catalogue* propio_;
    std::optional<CatalogoConFalla> grabacion_;
    std::optional<CatalogoConFallaEn> guardado_;
};

}  // namespace prueba
