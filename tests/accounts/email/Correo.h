// What the e-mail tests share: a loopback SMTP sink that speaks STARTTLS with a certificate of the
// test CA (trusted through [EMAIL] CertificadosConfianza) and requires the sending account's
// password, the general parameters and the company data pointing at it, a Sistema.ini of the test's
// own (`ServidorCorreo`, for any fixture), and the e-mail fixture on the account company with the
// readers of the addresses and of the sent-mail log (`Correo`).
#pragma once

#include "support/SmtpSink.h"
#include "support/TestPki.h"
#include "tests/accounts/Cuentas.h"
#include "tests/support/Filas.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace correotest {

inline constexpr const char* kCuentaEnvio = "facturacion@acopios.test";
inline constexpr const char* kClave = "S3creta-Ñandú";

class ServidorCorreo {
  public:
    // The sink started, the parameters at it, the company data and the session's mail globals.
    void preparar(db::Connection& admin, data::Session& s) {
        carpeta = prueba::scratchFolder("correo");
        ca = carpeta / "ca.pem";
        testnet::TestPki::writeCertPem(testnet::TestPki::instance().ca().cert.get(), ca);
        iniciarSink(admin, {});
        if (admin.scalar("SELECT COUNT(*) FROM DATOSLISTADOS WHERE DAT_CODIGO = 1").toInt32() == 0)
            prueba::fila(admin, "DATOSLISTADOS",
                         {{"DAT_CODIGO", db::Value(std::int16_t{1})},
                          {"DAT_EMPRESA", db::Value(std::string("Acopios del Sur S.A."))}});
        ini(s, "", "");
        s.GLO_EnvioEmail = "S";
        s.GLO_Path = carpeta.string();
    }
    // A new sink (refusing some recipients, or asking another password) and the parameters at it.
    void iniciarSink(db::Connection& admin, std::set<std::string> rechazados,
                     const std::string& clave = kClave) {
        testnet::SmtpSink::Options o;
        o.account = {{kCuentaEnvio, clave}};
        o.refusedRecipients = std::move(rechazados);
        o.tls = testnet::TestPki::serverTls();
        sink = std::make_unique<testnet::SmtpSink>(o);
        const db::Params v{db::Value(std::string("127.0.0.1")),
                           db::Value(static_cast<std::int32_t>(sink->port())),
                           db::Value(std::string(kCuentaEnvio)), db::Value(std::string(kClave))};
        if (admin.execute(
                "UPDATE PARAMETROSGRALES SET PAR_ENVIOEMAILSERVIDORSMTP = ?, PAR_ENVIOEMAILPUERTOSMTP = ?, "
                "PAR_ENVIOEMAILCUENTA = ?, PAR_ENVIOEMAILCONTRASENIA = ? WHERE PAR_REGISTRO = 1",
                v) == 0)
            admin.execute(
                "INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_ENVIOEMAILSERVIDORSMTP, "
                "PAR_ENVIOEMAILPUERTOSMTP, PAR_ENVIOEMAILCUENTA, PAR_ENVIOEMAILCONTRASENIA) VALUES "
                "(1, ?, ?, ?, ?)",
                v);
    }
    // Sistema.ini's [EMAIL] section, with the test CA as the trust anchor.
    void ini(data::Session& s, const std::string& cc, const std::string& cco, const std::string& texto = "") {
        const std::filesystem::path f = carpeta / "Sistema.ini";
        prueba::writeFile(f, "[EMAIL]\r\nCC=" + cc + "\r\nCCO=" + cco + "\r\nCertificadosConfianza=" +
                                 ca.string() + "\r\nTextoEmailComprobante=" + texto + "\r\n");
        s.ArchivoSistemaIni = f;
    }
    static void direccion(db::Connection& admin, std::int16_t uen, std::int32_t cuenta,
                          const std::string& tipo, const std::string& id, const std::string& email) {
        prueba::fila(admin, "MAD_MAESTROCUENTASCONTACTOSEMAILS",
                     {{"EML_CODIGOUEN", db::Value(uen)},
                      {"EML_CODIGOMAE", db::Value(cuenta)},
                      {"EML_TIPOCONTACTO", db::Value(tipo)},
                      {"EML_IDCONTACTO", db::Value(id)},
                      {"EML_EMAIL", db::Value(email)}});
    }
    // The log rows as "number kind-id address information", in number order.
    static std::vector<std::string> registro(db::Connection& admin) {
        std::vector<std::string> out;
        db::RecordSet rs = admin.query(
            "SELECT EME_IDNUMERO, EME_TIPOCONTACTO, EME_IDCONTACTO, EME_EMAIL, EME_INFORMACION FROM "
            "MAD_EMAILSENVIADOS ORDER BY EME_IDUEN, EME_IDNUMERO");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + " " + rs[1].toText() + "-" + rs[2].toText() + " " +
                          rs[3].toText() + " " + rs[4].toText());
        return out;
    }
    // The envelope recipients of each mail the sink kept, in arrival order.
    std::vector<std::vector<std::string>> destinos() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& m : sink->mails()) out.push_back(m.recipients);
        return out;
    }

    std::filesystem::path carpeta, ca;
    std::unique_ptr<testnet::SmtpSink> sink;
};

class Correo : public cuentastest::Cuentas {
  protected:
    void SetUp() override {
        Cuentas::SetUp();
        if (IsSkipped()) return;
        servidor_.preparar(*admin, s());
        cuenta(1, 10, "Agro Norte S.A.");
        cuenta(1, 20, "Martínez, Juan");
        s().GLO_Usuario = "ANA";
        s().GLO_CodigoComprobante = "RC";
        s().GLO_SucursalComprobante = 3;
        s().GLO_LetraComprobante = "X";
        s().GLO_NumeroComprobante = 1234;
    }
    void TearDown() override {
        Cuentas::TearDown();
        sink_.reset();
    }

    void iniciarSink(std::set<std::string> rechazados, const std::string& clave = kClave) {
        servidor_.iniciarSink(*admin, std::move(rechazados), clave);
    }
    void ini(const std::string& cc, const std::string& cco, const std::string& texto = "") {
        servidor_.ini(s(), cc, cco, texto);
    }
    void direccion(std::int16_t uen, std::int32_t cuenta, const std::string& tipo, const std::string& id,
                   const std::string& email) {
        ServidorCorreo::direccion(*admin, uen, cuenta, tipo, id, email);
    }
    void fijo(const std::string& denominacion, int envia, int aGeneral) {
        admin->execute("DELETE FROM MAD_CONTACTOSFIJOS WHERE FIJ_DENOMINACION = ?",
                       {db::Value(denominacion)});
        admin->execute(
            "INSERT INTO MAD_CONTACTOSFIJOS (FIJ_DENOMINACION, FIJ_ENVIAMAIL, "
            "FIJ_ENVIARAGENERALSINOTIENEEMAILS) VALUES (?, ?, ?)",
            {db::Value(denominacion), db::Value(static_cast<std::int16_t>(envia)),
             db::Value(static_cast<std::int16_t>(aGeneral))});
    }
    std::vector<std::string> registro() { return ServidorCorreo::registro(*admin); }
    std::vector<std::vector<std::string>> destinos() const { return servidor_.destinos(); }

    ServidorCorreo servidor_;
    std::filesystem::path& carpeta_ = servidor_.carpeta;
    std::unique_ptr<testnet::SmtpSink>& sink_ = servidor_.sink;
};

}  // namespace correotest
