// What the bank voucher's tests share: a company with the branch 1, the type "MB" with its code "NDBAN" on
// the document "BANCO", the bank 11 with its peso account "4417/21", the concept 01-123, the VAT rates of
// tax 1 and a stored bank voucher 1-77; the form registered and opened by name.
#pragma once

#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/bank_voucher/Registro.h"
#include "treasury/library/Registro.h"

#include <functional>
#include <memory>
#include <string>

namespace facturabancostest {

using db::Value;
using tesoreriatest::pesos;
using treasury::bank_voucher::IEMFRMFacturaBancos;
namespace colfb = treasury::bank_voucher::colfb;

// Seven groups of five digits, one per level. With the level widths 1, 2, 2, 2 and 2 that SetUp
// loads, the first five groups 1, 1, 1, 2, 1 show in the grid as "101010201".
inline constexpr const char* kBanco = "00001000010000100002000010000000000";   // 1.01.01.02.01
inline constexpr const char* kGastos = "00005000010000200003000040000000000";  // 5.01.02.03.04

// A company with the branch 1, the type "MB" with its code "NDBAN" on the document "BANCO", the bank 11
// with its peso account "4417/21" (ledger 1.01.01.02.01), the concept 01-123 and the VAT rates of tax 1
// (21 and 10.5); its stored bank voucher 1-77 of movement class null: a concept line of 1,000.00 at
// 21 %, the bank line of 1,210.00 (stored negative, the other side) and an expense line without rate.
class FacturaBancos : public tesoreriatest::BaseTesoreria {
  protected:
    // Builds on the base company in dependency order: parameters, branch and operator, reference
    // rows, the voucher with its lines, then the forms. Derived fixtures call it first and update
    // these rows, so a changed key here must be changed there too.
    void SetUp() override {
        BaseTesoreria::SetUp();
        // A skip in the base only returns from the base's SetUp; it leaves ana_ null, and s()
        // below would dereference it.
        if (IsSkipped()) return;
        // 202106 is the last closed VAT month, so a new voucher proposes 07/2021, the same period
        // the stored one carries.
        cargarParametros({{"PAR_GEN_ANIOMESIVACOMPRAS", Value("202106")},
                          {"PAR_CTB_NIVELCODCTA", Value(std::int16_t{5})},
                          {"PAR_CTB_DIGITOSNIVEL1", Value(std::int16_t{1})},
                          {"PAR_CTB_DIGITOSNIVEL2", Value(std::int16_t{2})},
                          {"PAR_CTB_DIGITOSNIVEL3", Value(std::int16_t{2})},
                          {"PAR_CTB_DIGITOSNIVEL4", Value(std::int16_t{2})},
                          {"PAR_CTB_DIGITOSNIVEL5", Value(std::int16_t{2})}});
        sucursalYOperador();
        admin->execute(
            "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('MB', 'Movimientos Bancarios')");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('MB', 'NDBAN', "
            "'Nota de Débito Bancaria')");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, "
            "'BANCO', "
            "'Bancos')");
        // The first rate is the one the form takes as its general rate (21); tax on rows at 10.5
        // can go to the separate RNI total.
        admin->execute(
            "INSERT INTO IMPUESTOS (ITO_CODIGOIMPUESTO, ITO_CODIGO, ITO_PORCENTAJE) VALUES (1, 1, 21), (1, "
            "2, "
            "10.5)");
        admin->execute(
            "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION, IVA_SITUACION) VALUES (1, 'Responsable "
            "Inscripto', 'Responsable Inscripto')");
        clasesChequeYBancos();
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", std::int16_t{11}},
                      {"BCT_CODIGOCTACTE", "4417/21"},
                      {"BCT_DENOMINACION", "Galicia Cta. Cte."},
                      {"BCT_MONEDA", std::int16_t{1}},
                      {"BCT_CLASECUENTA", std::int16_t{1}},
                      {"BCT_CUENTAFISICA", kBanco}});
        prueba::fila(*admin, "IECONCONTABLES",
                     {{"CCT_SUCURSAL", std::int16_t{1}},
                      {"CCT_GRUPOCONTABLE", std::int16_t{1}},
                      {"CCT_CODIGO", std::int32_t{123}},
                      {"CCT_DENOMINACION", "Comisiones bancarias"}});
        for (auto [cuenta, nombre] :
             {std::pair{kBanco, "Banco Galicia"}, std::pair{kGastos, "Gastos bancarios"}})
            prueba::fila(*admin, "IECTBPLANCUENTAS",
                         {{"CTA_CODIGOCUENTA", cuenta}, {"CTA_DENOMINACION", nombre}});
        // The header leaves out the movement class and the exchange rate: null reads as an invoice
        // and as a rate of 1. Its VAT of 209 differs from the 210 that the lines compute (1000 at
        // 21 %), and its total is 1000 + 209 = 1209, so a view that kept the computed figures
        // would fail the test.
        prueba::fila(*admin, "IETERCEROSCOM",
                     {{"TCE_SUCURSAL", std::int16_t{1}},
                      {"TCE_IDCOMPROBANTE", std::int32_t{77}},
                      {"TCE_TIPOCONCTACTE", "MB"},
                      {"TCE_CONCEPTOCTACTE", "NDBAN"},
                      {"TCE_CODDOCCONTABLE", "BANCO"},
                      {"TCE_CODIGOENTIDAD", "11"},
                      {"TCE_CODIGOCTACTE", "4417/21"},
                      {"TCE_DOMICILIO", "Av. Corrientes 1234"},
                      {"TCE_CODIGOIVA", std::int16_t{1}},
                      {"TCE_CUIT", "30500001735"},
                      {"TCE_LETRA", "A"},
                      {"TCE_PUNTOVENTA", std::int16_t{12}},
                      {"TCE_COMPROBANTE", "5566"},
                      {"TCE_FECHAINGRESO", db::DateTime::date(2021, 7, 20)},
                      {"TCE_FECHAEMISION", db::DateTime::date(2021, 7, 19)},
                      {"TCE_REFERENCIA", "Comisiones de julio"},
                      {"TCE_IVALOCAL", pesos("209")},
                      {"TCE_ANIOMESIVA", "202107"},
                      {"TCE_TOTALLOCAL", pesos("1209")},
                      {"TCE_TOTALMONEDA", pesos("1209")}});
        // The concept key is the group in five digits and the code in ten: 00001 and 0000000123,
        // shown as "01123".
        linea(1, "CT", "000010000000123", "1000", Value(pesos("21")));
        // On an invoice a negative amount means the credit side: -1210 comes back as "H" with
        // 1210, and with no rate it adds -1210 to the untaxed sum.
        linea(2, "CB", kBanco, "-1210", Value());
        linea(3, "CB", kGastos, "0", Value());
        // The forms are opened by name, so both registrations must come before the first abrir.
        treasury::RegistrarFormularios();
        treasury::bank_voucher::RegistrarFormularios();
        lib_ = std::make_unique<forms::Libreria>(host());
    }
    // The library was built on the host of ana_, so it goes before the base releases that station.
    void TearDown() override {
        lib_.reset();
        BaseTesoreria::TearDown();
    }
    // Adds a line to the stored voucher 1-77, with the same amount in pesos and in the voucher's
    // currency. A Null porcentaje means no rate, which the grid shows as 0. The voucher type is
    // "CB" even for a concept line; clase tells the two apart.
    void linea(std::int32_t n, const char* clase, const char* clave, const char* monto,
               const Value& porcentaje) {
        prueba::fila(*admin, "IETERCEROSCOMIMP",
                     {{"TCD_SUCURSAL", std::int16_t{1}},
                      {"TCD_IDCOMPROBANTE", std::int32_t{77}},
                      {"TCD_GRUPOLINEA", n},
                      {"TCD_CTB_CONCEPTOCTACTE", clase},
                      {"TCD_CLAVEMOVIMIENTO", clave},
                      {"TCD_CTB_TIPOCONCTACTE", "CB"},
                      {"TCD_TOTALMONEDA", pesos(monto)},
                      {"TCD_TOTALLOCAL", pesos(monto)},
                      {"TCD_PORCIVA", porcentaje}});
    }
    // Opens the voucher modally on station e, or on ana_ if none is given, and runs usuario while
    // the form is up. The tests use accion 1 to enter, 3 to delete and 4 to view. usuario also
    // runs when the form has closed itself on loading, so it must check isVisible() where that can
    // happen.
    void abrir(std::uint8_t accion, const std::function<void(IEMFRMFacturaBancos&)>& usuario,
               prueba::Estacion* e = nullptr, std::int32_t orden = 77) {
        prueba::Estacion& en = e ? *e : *ana_;
        // The handler has to be in place before AbrirFormulario, which runs it during the call.
        en.host.onModal("IEMFRMFacturaBancos",
                        [&](ui::Form& f) { usuario(dynamic_cast<IEMFRMFacturaBancos&>(f)); });
        forms::Apertura a{*en.s, "IEMFRMFacturaBancos"};
        a.propiedades = {{"Action", Value::byte(accion)},
                         {"primeractivacion", Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", Value(std::int16_t{1})},
                         {"GL_Cla_CAR_COMPROBA", Value(orden)}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        // A scripted message answer left over means that an expected message never appeared.
        EXPECT_EQ(en.host.pendingAnswers(), 0u);
    }
    // Counts the locks of whichever session holds them, so a refused deletion still finds the
    // other user's. The key is the branch in three digits and the order in ten: 001 and
    // 0000000077.
    int bloqueos(const std::string& clave) {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IETERCEROSCOM' AND BLO_CLAVE = ?",
                      {Value(clave)});
    }
    // Compares fields as amounts, whatever their formatting; text that does not parse, such as an
    // empty field, counts as zero.
    static db::Currency monto(const ui::Edit& c) {
        return db::Currency::parse(c.value()).value_or(db::Currency{});
    }
    // For literals and cells known to hold a number: the text must parse, as there is no fallback
    // to zero here.
    static db::Currency monto(const char* t) { return *db::Currency::parse(t); }

    std::unique_ptr<forms::Libreria> lib_;
};

}  // namespace facturabancostest
