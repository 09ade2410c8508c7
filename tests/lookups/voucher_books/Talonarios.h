// What the voucher-book window tests share: a company on each engine whose CUIT is 30-71234567-1,
// with CAI numberings of its invoices and credit notes at point of sale 1, a supplier account, a
// station logged in with the parameter row and the company row loaded, the forms library of its
// host and the lookups registered; helpers that register a book and drive a field as the user does.
#pragma once

#include "forms/Libreria.h"
#include "lookups/Registro.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Empresa.h"
#include "treasury/library/Parametros.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace talonariostest {

constexpr const char* kCuitEmpresa = "30712345671";
constexpr const char* kCuitProveedor = "20123456786";
constexpr const char* kCai = "12345678901234";

class Talonarios : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        lookups::RegistrarFormularios();
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        prueba::parametrosEmpresa(*admin, {{"PAR_GEN_FECHASINI", db::Value("19000101")},
                                           {"PAR_ENT_VARIOS", db::Value(std::int16_t{9})}});
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::fila(
            *admin, "IESUCURSALES",
            {{"SUC_CODIGO", db::Value(std::int16_t{1})}, {"SUC_DENOMINACION", db::Value("CASA CENTRAL")}});
        admin->execute(
            "INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CUIT) VALUES ('Acopios del Sur', '30-71234567-1')");
        for (auto [tipo, descripcion] :
             {std::pair<const char*, const char*>{"FA", "Factura"}, {"NC", "Nota de crédito"}})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", db::Value(tipo)},
                          {"TCO_SUCURSAL", db::Value(std::int16_t{1})},
                          {"TCO_LETRA", db::Value("A")},
                          {"TCO_TIPOTALONARIO", db::Value(std::int16_t{1})},
                          {"TCO_DESCRIPCION", db::Value(descripcion)}});
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", db::Value(std::int16_t{1})},
                      {"MAE_CODIGO", db::Value(300)},
                      {"MAE_RAZONSOCIAL", db::Value("Semillas del Oeste")},
                      {"MAE_DNICUIT", db::Value(kCuitProveedor)}});
        admin->execute(
            "INSERT INTO SEG_USUARIOS (USU_UENUSUARIO, USU_USUARIO, USU_SUPERVISOR, USU_DEFINESEGURIDAD) "
            "VALUES (1, 'ANA', 'N', 'N')");
        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        iniciar(*s_);
        lib_ = std::make_unique<forms::Libreria>(host_);
    }
    void TearDown() override {
        cerrar(s_);
        EXPECT_TRUE(host_.failures().empty()) << host_.failures().front();
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    // The session values of a login into the company's central UEN.
    void iniciar(data::Session& s) {
        s.GLO_Subsistema = "Orvanel";
        s.GLO_CodigoUEN = s.GLO_UenProceso = 1;
        s.GLO_NivelUsuario = 5;
        s.GLO_FechaResto = db::DateTime::date(2024, 3, 5);
        s.GLO_RsEmpresa = admin->query("SELECT * FROM IEEMPRESA");
        treasury::IECargarParametros(s);
    }
    static void cerrar(std::unique_ptr<data::Session>& s) {
        if (!s) return;
        s->conexion.reset();
        s->Graba_conexion.reset();
        s->GLO_ConexionADO.reset();
        s.reset();
    }

    data::Session& s() { return *s_; }

    void libro(const std::string& cuit, const std::string& tipo, const std::string& letra, int pv,
               int primero, int ultimo, const std::string& cai = kCai,
               db::Value vto = db::Value(db::DateTime::date(2025, 12, 31)), const std::string& cf = "N") {
        prueba::fila(*admin, "COMPROBANTES",
                     {{"CBT_CUIT", db::Value(cuit)},
                      {"CBT_TIPO", db::Value(tipo)},
                      {"CBT_LETRA", db::Value(letra)},
                      {"CBT_PUNTOVENTA", db::Value(static_cast<std::int16_t>(pv))},
                      {"CBT_PRIMERNUMERO", db::Value(primero)},
                      {"CBT_ULTIMONUMERO", db::Value(ultimo)},
                      {"CBT_CAI", db::Value(cai)},
                      {"CBT_VTOCAI", vto},
                      {"CBT_CONFIS", db::Value(cf)},
                      {"TRA_SUCURSAL", db::Value(std::int16_t{1})}});
    }
    int libros() { return contar("SELECT COUNT(*) FROM COMPROBANTES"); }
    int auditorias() { return contar("SELECT COUNT(*) FROM AUDITORIA"); }

    // The user puts a value in a field and leaves it with Tab.
    template <class Campo>
    static void escribirYSalir(ui::Form& f, Campo& campo, const std::string& texto) {
        campo.setFocus();
        campo.setText(texto);
        f.pressKey(ui::keys::Tab);
    }

    ui::TestHost host_;
    std::unique_ptr<data::Session> s_;
    std::unique_ptr<forms::Libreria> lib_;
};

}  // namespace talonariostest
