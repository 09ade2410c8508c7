// What the official-number tests share: the company's voucher books by kind, letter and branch (one
// expired, one without expiry), three deposit certificates, an annulled form, the settlements, two
// stations on the certificate CD 00001 A 3-123 of producer 2-45, and the form as the reprint opens it.
#pragma once

#include "grain/official_number/MFRMModificacionNumeroOficialCertificado.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace numerooficialtest {

using db::Value;
using grain::official_number::MFRMModificacionNumeroOficialCertificado;

// The company's tax id, every kind of digit the books keep from it (a 0 and a 9 among them).
constexpr const char* kCuit = "30719345677";

inline Value i16(int v) {
    return Value(static_cast<std::int16_t>(v));
}

class NumeroOficial : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        bob = estacion("BOB", "PC-BOB");
        // Books of branch 1 (1-1000) for the deposit certificates "A", the settlements "B" and the
        // C1116RT forms ("X"); branch 4 expired, branch 5 with no expiry set.
        talonario("CD", "A", 1, db::DateTime::date(2030, 12, 31));
        talonario("CD", "A", 4, db::DateTime::date(2024, 1, 31));
        talonario("CD", "A", 5, {});
        talonario("LF", "B", 1, db::DateTime::date(2030, 12, 31));
        talonario("LP", "B", 1, db::DateTime::date(2030, 12, 31));
        talonario("RT", "X", 1, db::DateTime::date(2030, 12, 31));
        // Deposit certificates CD 00001 A 3-123 and 3-124 of producer 2-45 (official 1-10 and 1-11), and one
        // holding 1-42; form 1-77 of the certificates annulled.
        deposito(123, 10);
        deposito(124, 11);
        deposito(200, 42);
        prueba::fila(*admin, "ELIMINADOSPARAONCCA",
                     {{"EPO_TIPOONCCACOMPROBANTE", i16(1)},
                      {"EPO_UENOFICIAL", i16(1)},
                      {"EPO_NUMEROOFICIAL", Value(77)}});
        for (auto* e : {&ana, &bob}) preparar(***e);
    }
    void talonario(const char* tipo, const char* letra, int puntoVenta, std::optional<db::DateTime> vence) {
        prueba::fila(*admin, "COMPROBANTES",
                     {{"CBT_CUIT", Value(kCuit)},
                      {"CBT_TIPO", Value(tipo)},
                      {"CBT_LETRA", Value(letra)},
                      {"CBT_PUNTOVENTA", i16(puntoVenta)},
                      {"CBT_PRIMERNUMERO", Value(1)},
                      {"CBT_ULTIMONUMERO", Value(1000)},
                      {"CBT_CAI", Value("12345678901234")},
                      {"CBT_VTOCAI", vence ? Value(*vence) : Value()}});
    }
    void deposito(std::int32_t numero, std::int32_t oficial) {
        prueba::fila(*admin, "CERTIFICADOS",
                     {{"CDO_TIPOCERTIFICADO", Value("CD")},
                      {"CDO_CODIGOCERTIFICADO", Value("00001")},
                      {"CDO_LETRACERTIFICADO", Value("A")},
                      {"CDO_SUCURSALCERTIFICADO", i16(3)},
                      {"CDO_NUMEROCERTIFICADO", Value(numero)},
                      {"CDO_FECHACERTIFICADO", Value(db::DateTime::date(2024, 3, 5))},
                      {"CDO_UENPRODUCTOR", i16(2)},
                      {"CDO_CODIGOPRODUCTOR", Value(45)},
                      {"CDO_UENOFICIAL", i16(1)},
                      {"CDO_NUMEROOFICIAL", Value(oficial)}});
    }
    // A final settlement LF 00002 B 3-123 of producer 2-45 (official 1-20) with its partial row, and a
    // partial one LP 00003 3-124 issued on form "B" (official 1-21).
    void liquidaciones() {
        prueba::fila(*admin, "FINALCOMPRA",
                     {{"FIC_TIPOCOMPROBANTE", Value("LF")},
                      {"FIC_CODIGOCOMPROBANTE", Value("00002")},
                      {"FIC_LETRACOMPROBANTE", Value("B")},
                      {"FIC_SUCURSALCOMPROBANTE", i16(3)},
                      {"FIC_NUMEROCOMPROBANTE", Value(123)},
                      {"FIC_UENPRODUCTOR", i16(2)},
                      {"FIC_CODIGOPRODUCTOR", Value(45)},
                      {"FIC_AFECTAF1116B", Value("B")},
                      {"FIC_UENOFICIAL", i16(1)},
                      {"FIC_NUMEROOFICIAL", Value(20)}});
        parcial("LF", "00002", 123, 20);
        parcial("LP", "00003", 124, 21);
    }
    void parcial(const char* tipo, const char* codigo, std::int32_t numero, std::int32_t oficial) {
        prueba::fila(*admin, "PARCIALCOMPRA",
                     {{"PAC_TIPOCOMPROBANTE", Value(tipo)},
                      {"PAC_CODIGOCOMPROBANTE", Value(codigo)},
                      {"PAC_LETRACOMPROBANTE", Value("B")},
                      {"PAC_SUCURSALCOMPROBANTE", i16(3)},
                      {"PAC_NUMEROCOMPROBANTE", Value(numero)},
                      {"PAC_UENPRODUCTOR", i16(2)},
                      {"PAC_CODIGOPRODUCTOR", Value(45)},
                      {"PAC_AFECTAF1116B", Value("B")},
                      {"PAC_UENOFICIAL", i16(1)},
                      {"PAC_NUMEROOFICIAL", Value(oficial)}});
    }
    void preparar(data::Session& s) {
        s.GLO_RsEmpresa = admin->query("SELECT '30-71934567-7' AS EMP_CUIT");
        s.GLO_CodigoUEN = 1;
        s.GLO_Subsistema = "Orvanel";
        s.GLO_FechaResto = db::DateTime::date(2024, 3, 10);
        voucher(s, "CD", "00001", 123);
    }
    // The document-key globals of voucher <tipo> <codigo> A 3-<numero> of 05/03/2024 of producer 2-45.
    static void voucher(data::Session& s, const char* tipo, const char* codigo, std::int32_t numero) {
        s.GLO_TipoComprobante = tipo;
        s.GLO_CodigoComprobante = codigo;
        s.GLO_LetraComprobante = tipo[0] == 'C' ? "A" : "B";
        s.GLO_SucursalComprobante = 3;
        s.GLO_NumeroComprobante = numero;
        s.GLO_FechaComprobante = db::DateTime::date(2024, 3, 5);
        s.GLO_UenCuentaComprobante = 2;
        s.GLO_CodigoCuentaComprobante = 45;
    }
    // The form as the reprint opens it for a kind (the letter for the kinds that have one).
    static std::unique_ptr<MFRMModificacionNumeroOficialCertificado> abrir(data::Session& s, const char* tipo,
                                                                           const char* letra) {
        auto f = std::make_unique<MFRMModificacionNumeroOficialCertificado>(s);
        f->AsignarPropiedad("PrimeraActivacion", Value(true));
        if (*letra) {
            f->AsignarPropiedad("FTXTF1116", Value(letra));
            f->AsignarPropiedad("FTXTF1116Nuevo", Value(letra));
        }
        f->AsignarPropiedad("FPLISucursalviejo", Value(1));
        f->AsignarPropiedad("FPLINumeroviejo", Value(10));
        f->AsignarPropiedad("TIPOCOMPROBANTE", Value(tipo));
        f->show();
        return f;
    }
    static void teclear(MFRMModificacionNumeroOficialCertificado& f, const char* sucursal,
                        const char* numero) {
        f.FPLISucursalnuevo.setText(sucursal);
        f.FPLINumeronuevo.setText(numero);
    }
    // The audit row of the change and its table; the text the form sent must begin with the one kept.
    std::string auditoria(const MFRMModificacionNumeroOficialCertificado* f = nullptr) {
        db::RecordSet r =
            admin->query("SELECT AUD_INFORMACION, AUD_TABLA FROM AUDITORIA WHERE AUD_OPERACION = 'M'");
        if (r.eof()) return "";
        if (f) {
            EXPECT_EQ(f->InformacionAuditoria().rfind(r[0].toText(), 0), 0u) << r[0].toText();
        }
        return r[0].toText() + "|" + r[1].toText();
    }
    int oficial(const char* sql) { return contar(sql); }
    data::Session& s() { return **ana; }
    std::unique_ptr<prueba::Estacion> ana, bob;
};
}  // namespace numerooficialtest
