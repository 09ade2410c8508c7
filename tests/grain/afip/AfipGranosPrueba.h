#pragma once
// AFIP's grain services for a session, on loopback HTTPS: the fake WSAA and WSLPG, the company's
// certificate under GLO_Path, the component's configuration pointing at them (taken away with the
// object) and the settlement parameters row that keeps the grain ticket. The work of a station of
// another process can be ended at one point of its exchanges or boxes, as a killed program's is.
//
//   prueba::AfipGranos afip(s, dir, *admin);     // s logged in, dir a scratch folder
//   afip.wslpg.queue({testnet::FakeWslpg::Kind::Errors, {{"1021", "..."}}});
//   afip.cortar(base->cs(), *admin, {"cgAutorizar", 1, true}, [&](prueba::Estacion& e) { ... });
#include "business/TicketAccesoAFIP.h"
#include "platform/os/ProfileFile.h"
#include "support/FakeWsaa.h"
#include "support/FakeWslpg.h"
#include "support/TestPki.h"
#include "tests/support/EstacionAparte.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace prueba {

// Where the work is ended: at a request to the fake WSLPG (the `vez`-th of its operation, before AFIP
// processed it or, `procesado`, once AFIP has processed it and before its answer leaves), or, with no
// operation, once a box whose text holds `caja` has been answered.
struct Corte {
    const char* operacion = "";
    int vez = 1;
    bool procesado = false;
    const char* caja = "";
};

struct AfipGranos {
    static constexpr const char* kCuit = "20111111112";
    using Regla = std::function<bool(const testnet::FakeWslpg::Request&, bool procesado)>;

  private:
    // Before the fakes: their servers' threads use them until the fakes are gone.
    std::filesystem::path dir_;
    std::mutex cortes_;
    Regla regla_;

  public:
    AfipGranos(data::Session& s, const std::filesystem::path& dir, db::Connection& admin)
        : dir_(dir),
          clock(net::systemNow()),
          wsaa(testnet::TestPki::instance().ca().cert.get(), clock, testnet::TestPki::serverTls()),
          wslpg(testnet::TestPki::serverTls()) {
        using testnet::TestPki;
        wslpg.interrupt = [this](const testnet::FakeWslpg::Request& r, bool procesado) {
            Regla regla;
            {
                std::lock_guard lock(cortes_);
                regla = regla_;
            }
            return !regla || regla(r, procesado);  // outside the lock: a rule may wait for the test
        };
        if (admin.scalar("SELECT COUNT(*) FROM PARAMETROSLIQUIDACION WHERE PAL_REGISTRO = 1").toInt32() == 0)
            admin.execute("INSERT INTO PARAMETROSLIQUIDACION (PAL_REGISTRO) VALUES (1)");
        sesion(s);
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

    // What another station's session needs of these services.
    void sesion(data::Session& s) const {
        s.GLO_CuitEmpresa = kCuit;
        s.GLO_Path = dir_.string();
    }

    // The rule the fake WSLPG's exchanges are ended by (FakeWslpg::interrupt; none: every one goes on).
    void alCortar(Regla regla) {
        std::lock_guard lock(cortes_);
        regla_ = std::move(regla);
    }

    // Runs `trabajo` on a station of another process (user ANA on PC-ANA, as the test's), ends it at
    // `corte` by killing it (SIGKILL) and waits until it is gone. False, a failure of the test, when the
    // work never got there.
    bool cortar(const db::ConnectionString& cs, db::Connection& admin, const Corte& corte,
                const std::function<void(Estacion&)>& trabajo) {
        auto aviso = std::make_shared<Pipe>(), liberado = std::make_shared<Pipe>();
        auto vistas = std::make_shared<std::atomic<int>>(0);
        auto esperando = std::make_shared<std::atomic<bool>>(false);
        const std::string operacion = corte.operacion;
        if (!operacion.empty())
            alCortar([=](const testnet::FakeWslpg::Request& r, bool procesado) {
                if (r.operation != operacion || procesado != corte.procesado || ++*vistas != corte.vez)
                    return true;
                *esperando = true;
                aviso->send('L');
                liberado->receive();  // until the station is gone
                return false;
            });
        const std::string caja = corte.caja;
        const pid_t pid = estacionQueMuere(
            cs, "ANA", "PC-ANA",
            [&](Estacion& e, const std::function<void()>& retenido) {
                if (!caja.empty())
                    e.host.alMostrar = [&](const ui::MessageBox& b) {
                        if (b.text.find(caja) != std::string::npos) retenido();
                    };
                trabajo(e);
                return false;
            },
            *aviso);
        if (pid > 0) matarEstacion(admin, pid);
        if (*esperando) liberado->send('G');
        alCortar(nullptr);
        return pid > 0;
    }

    testnet::FakeClock clock;
    testnet::FakeWsaa wsaa;
    testnet::FakeWslpg wslpg;
};

}  // namespace prueba
