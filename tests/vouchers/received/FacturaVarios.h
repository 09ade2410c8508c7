// What the received-voucher form tests share: a company with its central branch, pesos and dollars,
// the "CT" voucher type with a supplier code, the VAT rates, three VAT conditions, a supplier with two
// groupings allowed for the code, the accounting document "DCCOM" of the stored voucher (branch 1,
// id 40) and a station.
#pragma once

#include "data/Grabacion.h"
#include "forms/Libreria.h"
#include "tests/support/Empresa.h"
#include "tests/support/Filas.h"
#include "treasury/library/Parametros.h"
#include "vouchers/Registro.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace facturavariostest {

using db::Value;
using vouchers::MFRMFacturaVarios;
namespace colfv = vouchers::colfv;

// Base of the form tests. SetUp writes the rows through admin, opens the station ana_ and loads
// its session; a test then calls abrir for a form on that session, drives it and reads the result
// back with admin. The forms live on ana_'s host, so they must be gone before TearDown. The form
// tests therefore keep them in locals.
class FacturaVarios : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        vouchers::RegistrarFormularios();
        EmpresaTest::SetUp();
        // A skip raised inside the base SetUp returns only from that function. Without this check
        // the seeding below would still run for a skipped test.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        admin->execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (1, 'CASA CENTRAL')");
        // The tests depend on several of these values. The closed VAT month 202112 makes a new
        // voucher propose 01/2022 and leaves the stored one, of 202206, open. The five level
        // widths add up to 1+2+2+2+2 = 9 digits, the length of the account "101020304" typed in
        // the rollback test.
        prueba::parametrosEmpresa(*admin, {{"PAR_GEN_FECHASINI", Value("19000101")},
                                           {"PAR_GEN_MONEDAPESOS", Value(std::int16_t{1})},
                                           {"PAR_GEN_MONEDADOLARES", Value(std::int16_t{2})},
                                           {"PAR_ENT_VARIOS", Value(std::int16_t{2})},
                                           {"PAR_GEN_ANIOMESIVACOMPRAS", Value("202112")},
                                           {"PAR_CTB_NIVELCODCTA", Value(std::int16_t{5})},
                                           {"PAR_CTB_DIGITOSNIVEL1", Value(std::int16_t{1})},
                                           {"PAR_CTB_DIGITOSNIVEL2", Value(std::int16_t{2})},
                                           {"PAR_CTB_DIGITOSNIVEL3", Value(std::int16_t{2})},
                                           {"PAR_CTB_DIGITOSNIVEL4", Value(std::int16_t{2})},
                                           {"PAR_CTB_DIGITOSNIVEL5", Value(std::int16_t{2})}});
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION) VALUES (1, 'PESOS'), (2, 'DOLARES')");
        admin->execute(
            "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('CT', 'Comprobantes de Terceros')");
        // The value 3 in TCC_CODIGOCTACTE is the one the writer test expects back in
        // TCE_CODIGOCTACTE for a supplier. Movement class and accounting document are left unset
        // here; datosDeIngreso fills them.
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value("CT")},
                      {"TCC_CODIGO", Value("FACPR")},
                      {"tcc_denominacion", Value("Factura de Proveedor")},
                      {"TCC_TIPOENTIDAD", Value(std::int16_t{1})},
                      {"TCC_CODIGOCTACTE", Value(std::int16_t{3})}});
        admin->execute(
            "INSERT INTO IMPUESTOS (ITO_CODIGOIMPUESTO, ITO_CODIGO, ITO_PORCENTAJE) VALUES (1, 1, 21), (1, "
            "2, 10.5)");
        // The codes have gaps, so a combo that confuses position with code gets caught: the third
        // entry has list index 2 but code 4. Code 0 also covers the case where the combo shows
        // blanks in place of the number.
        for (auto [codigo, nombre] :
             {std::pair{0, "No Categorizado"}, std::pair{1, "Responsable Inscripto"}, std::pair{4, "Exento"}})
            admin->execute(
                "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION, IVA_SITUACION) VALUES (?, ?, ?)",
                {Value(std::int16_t(codigo)), Value(nombre), Value(nombre)});
        // Business unit 3, account 125: the pair that the stored voucher holds as the single text
        // "000030000000125", five digits for the unit and ten for the account.
        prueba::cuenta(*admin, 3, 125, "30712345671");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, "
            "'DCCOM', "
            "'Compras')");
        // Inserted as 7, 3, 9, out of order on purpose of the combo test, which expects 3 before 7
        // and the lowest code selected.
        for (auto [codigo, nombre] :
             {std::pair{7, "Insumos"}, std::pair{3, "Fletes"}, std::pair{9, "Servicios"}}) {
            admin->execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (?, ?)",
                           {Value(std::int32_t(codigo)), Value(nombre)});
            admin->execute(
                "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (?, 'CT', 'FACPR')",
                {Value(std::int32_t(codigo))});
        }
        // One link for each state of the disabled mark: 0, null and 1. Groupings 7 and 3 must be
        // offered and 9 left out, so a filter that compares with 0 and forgets null would lose
        // grouping 3.
        admin->execute(
            "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO) "
            "VALUES (3, 125, 7, 0), (3, 125, 3, NULL), (3, 125, 9, 1)");
        guardado();
        ana_ = estacion("ANA", "PC-ANA");
        // Runs after the settings row is written, because it loads the settings into the session.
        // A test that changes them later has to load them again.
        preparar(**ana_);
        lib_ = std::make_unique<forms::Libreria>(ana_->host);
    }
    void TearDown() override {
        // ana_ is still empty when SetUp stopped early on a skip. Otherwise the failures the host
        // collected become test failures here, while the station still exists.
        if (ana_)
            for (const std::string& f : ana_->host.failures()) ADD_FAILURE() << f;
        // lib_ was built on the host of ana_, so it goes first.
        lib_.reset();
        ana_.reset();
    }

    // The work date 5 March 2024 is what a new voucher shows as 05/03/2024.
    static void preparar(data::Session& s) {
        s.GLO_Subsistema = "Orvanel";
        s.GLO_CodigoUEN = 1;
        s.GLO_UenProceso = 1;
        s.GLO_FechaResto = db::DateTime::date(2024, 3, 5);
        treasury::IECargarParametros(s);
    }

    // The stored voucher: an invoice of account 3-125 on "CT FACPR", VAT period 06/2022.
    void guardado() {
        // The amounts agree with each other: 1000 + 210 = 1210, and at a rate of 1 the currency
        // total is the same. The VAT period is stored year first, "202206", while the form shows
        // "062022". TCE_FECHABAJA holds 1900-01-01 and not null, the same date the writer test
        // expects on a new voucher.
        prueba::fila(*admin, "IETERCEROSCOM",
                     {{"TCE_SUCURSAL", Value(std::int16_t{1})},
                      {"TCE_IDCOMPROBANTE", Value(std::int32_t{40})},
                      {"TCE_TIPOENTIDAD", Value(std::int16_t{1})},
                      {"TCE_CODIGOENTIDAD", Value("000030000000125")},
                      {"TCE_CLASEMOV", Value(std::int16_t{1})},
                      {"TCE_LETRA", Value("A")},
                      {"TCE_PUNTOVENTA", Value(std::int16_t{4})},
                      {"TCE_COMPROBANTE", Value(std::int32_t{1234})},
                      {"TCE_TIPOCONCTACTE", Value("CT")},
                      {"TCE_CONCEPTOCTACTE", Value("FACPR")},
                      {"TCE_CODDOCCONTABLE", Value("DCCOM")},
                      {"TCE_FECHAEMISION", Value(db::DateTime::date(2022, 6, 10))},
                      {"TCE_FECHAINGRESO", Value(db::DateTime::date(2022, 6, 12))},
                      {"TCE_NOMBREENTIDAD", Value("Cuenta 125")},
                      {"TCE_REFERENCIA", Value("Insumos de junio")},
                      {"TCE_CODIGOCTACTE", Value("3")},
                      {"TCE_CODIGOIVA", Value(std::int16_t{1})},
                      {"TCE_AGRUPACIONCTACTE", Value(std::int32_t{7})},
                      {"TCE_MONEDA", Value(std::int16_t{1})},
                      {"TCE_CAMBIO", Value(*db::Currency::parse("1"))},
                      {"TCE_SUBTOTALLOCAL", Value(*db::Currency::parse("1000"))},
                      {"TCE_IVALOCAL", Value(*db::Currency::parse("210"))},
                      {"TCE_TOTALLOCAL", Value(*db::Currency::parse("1210"))},
                      {"TCE_TOTALMONEDA", Value(*db::Currency::parse("1210"))},
                      {"TCE_ANIOMESIVA", Value("202206")},
                      {"TCE_CONFIS", Value("S")},
                      {"TCE_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
    }

    // What an entry typed whole needs besides: a second branch (3), the VAT rule of 2024, the code's
    // movement class and accounting document, a "Varios" code, a concept of the document and a postal
    // code.
    void datosDeIngreso() {
        prueba::uen(*admin, 3, "NORTE");
        admin->execute("INSERT INTO IMPLEMENTACIONESFECHA (IFH_CODIGO, IFH_FECHAVIGENCIA) VALUES (27, ?)",
                       {Value(db::DateTime::date(2024, 1, 1))});
        // Without a WHERE it changes every row of the table, so it comes before the "VARIO" code
        // is inserted.
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = 1, TCC_DOCCONTABLE = 'DCCOM'");
        // Entity type 2 is the value SetUp gives to PAR_ENT_VARIOS; "FACPR" has type 1.
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value("CT")},
                      {"TCC_CODIGO", Value("VARIO")},
                      {"TCC_TIPOENTIDAD", Value(std::int16_t{2})},
                      {"TCC_CLASEMOV", Value(std::int16_t{1})},
                      {"TCC_DOCCONTABLE", Value("DCCOM")}});
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES (1, 5, 7, 'HONORARIOS')");
        // Group 5 is the link: the concept above belongs to it and this row admits it for "DCCOM".
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESGRU (CTG_SUCURSAL, CTG_DOCCONTABLE, CTG_TABLACONTABLE, "
            "CTG_GRUPOCONCEPTOS, CTG_COLUMNA, CTG_TIPOUSO) VALUES (1, 'DCCOM', 1, 5, NULL, 0)");
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(std::int16_t{1})},
                      {"CPT_DESCRIPCION", Value("ROSARIO")},
                      {"CPT_CODIGOOFICIAL", Value("2000")}});
    }

    // The first star reaches the station held by the pointer, the second the session inside the
    // station.
    data::Session& s() { return **ana_; }

    // The form as its callers prepare it, shown without a modal loop so that the test drives it.
    std::unique_ptr<MFRMFacturaVarios> abrir(std::uint8_t accion, std::int16_t suc = 1, std::int32_t id = 40,
                                             bool seleccion = false, std::int16_t uen = 0,
                                             std::int32_t cuenta = 0) {
        // The fields have to be set before show(), which activates the form and makes it load by
        // them. Mode 1 zeroes the voucher key, so the defaults 1 and 40 matter only to the modes
        // that open a stored voucher.
        auto f = std::make_unique<MFRMFacturaVarios>(s());
        f->Action = accion;
        f->primeractivacion = true;
        f->GI_Cla_CAR_SUCURSAL = accion == 1 ? 0 : suc;
        f->GL_Cla_CAR_COMPROBA = accion == 1 ? 0 : id;
        f->altaseleccion = seleccion;
        f->FI_UenCuenta = uen;
        f->FI_CodigoCuenta = cuenta;
        f->show();
        return f;
    }

    // Declared before lib_, so it is also destroyed after it if TearDown never resets them.
    std::unique_ptr<prueba::Estacion> ana_;
    std::unique_ptr<forms::Libreria> lib_;
};

}  // namespace facturavariostest
