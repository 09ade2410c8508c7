// What the VAT adjustment tests share: a company with two branches, pesos and dollars, the "CT"
// adjustment code with its accounting document, three VAT conditions, two accounts, the last closed
// purchases VAT month May 2021, and a station; each test stores the adjustments it needs, each with
// its first instalment.
#pragma once

#include "accounts/Registro.h"
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "accounts/vat_adjustment/IEMFRMGrillaAjustesIva.h"
#include "forms/Libreria.h"
#include "tests/support/Empresa.h"
#include "tests/support/Filas.h"
#include "treasury/library/Parametros.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ajustesivatest {

using db::Value;

// Takes the day first, where DateTime::date takes the year first: dia(15, 6, 2021) is 15 June
// 2021.
inline db::DateTime dia(int d, int m, int y) {
    return db::DateTime::date(y, m, d);
}

// One stored adjustment and its first instalment.
struct Ajuste {
    // The branch and id are the document's key. The defaults of documento() are the same pair, so
    // guardar(Ajuste{}) followed by documento(4) opens this very row.
    std::int16_t sucursal = 2;
    std::int32_t id = 1534;
    std::int32_t cuenta = 10;
    // guardar() stores class 41 as an "H" movement and other classes as "D"; the document shows 41
    // as "Nota de Crédito".
    std::int16_t clase = 41;
    std::string letra = "A";
    std::int16_t puntoVenta = 3;
    std::int32_t numero = 77;
    db::DateTime emision = dia(15, 6, 2021);
    // Written yyyymm. June 2021 is the month after the closed one, 202105, so the default
    // adjustment may still be deleted; a test that wants the refusal sets 202105 or earlier.
    std::string periodo = "202106";
    std::int16_t moneda = 1;
    std::string cambio = "1";
    std::string importe = "210";  // in its currency
    // Not computed from importe and cambio: a test in dollars sets all three so that they agree,
    // such as 20 at 100 giving 2000.
    std::string local = "210";
    std::string pagado = "0";
    // Stored as given, independent of pagado, so an instalment can be paid in full and still carry
    // 0 here.
    int cancelada = 0;
};

// Rows go straight into the tables through admin, while the forms run on the session of ana_. A
// form reads its adjustment when it is shown, so guardar() has to come before documento(). Tests
// leave through ScmdSalir, and TearDown turns what the host recorded as failures into test
// failures.
class AjustesIva : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        accounts::RegistrarFormularios();
        EmpresaTest::SetUp();
        // A skip inside the base SetUp returns from that function and not from this one, so the
        // flag has to be tested before admin is used.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        admin->execute(
            "INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (1, 'CASA CENTRAL'), (2, "
            "'SUCURSAL NORTE')");
        // These rows must be in place before preparar() below, which loads the session's
        // parameters from them.
        prueba::parametrosEmpresa(*admin, {{"PAR_GEN_FECHASINI", Value("19000101")},
                                           {"PAR_GEN_MONEDAPESOS", Value(std::int16_t{1})},
                                           {"PAR_GEN_MONEDADOLARES", Value(std::int16_t{2})},
                                           {"PAR_GEN_ANIOMESIVACOMPRAS", Value("202105")}});
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION) VALUES (1, 'PESOS'), (2, 'DOLARES')");
        admin->execute(
            "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('CT', 'Comprobantes de Terceros')");
        // guardar() refers to this row by "CT" and "AJIVA", and its current account code 3 is the
        // one written on both the document and the instalment.
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value("CT")},
                      {"TCC_CODIGO", Value("AJIVA")},
                      {"TCC_DENOMINACION", Value("Ajuste de Iva Compras")},
                      {"TCC_TIPOENTIDAD", Value(std::int16_t{1})},
                      {"TCC_CODIGOCTACTE", Value(std::int16_t{3})}});
        // Both branches get the "AJI" document because the tests store adjustments in branch 2
        // and, for the dollar one, in branch 1.
        for (std::int16_t suc : {1, 2})
            prueba::fila(*admin, "IECTBDOCCONTABLES",
                         {{"CTD_SUCURSAL", Value(suc)}, {"CTD_DOCCONTABLE", Value("AJI")}});
        for (auto [codigo, nombre] :
             {std::pair{0, "No Categorizado"}, std::pair{1, "Responsable Inscripto"}, std::pair{4, "Exento"}})
            admin->execute(
                "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION, IVA_SITUACION) VALUES (?, ?, ?)",
                {Value(std::int16_t(codigo)), Value(nombre), Value(nombre)});
        admin->execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (7, 'Insumos')");
        prueba::cuenta(*admin, 1, 10, "30712345671");
        prueba::cuenta(*admin, 1, 20, "20123456789");
        ana_ = estacion("ANA", "PC-ANA");
        preparar(**ana_);
        lib_ = std::make_unique<forms::Libreria>(ana_->host);
    }
    void TearDown() override {
        // ana_ is still null when SetUp returned early on a skip.
        if (ana_)
            for (const std::string& f : ana_->host.failures()) ADD_FAILURE() << f;
        // The library was built on the host of ana_, so it has to go before the station does.
        lib_.reset();
        ana_.reset();
    }

    // Static and taking the session as an argument, so that a test can prepare a second station
    // the same way. The work date set here, 05/03/2024, appears on a new document and supplies its
    // VAT period when no month is closed.
    static void preparar(data::Session& s) {
        s.GLO_Subsistema = "Orvanel";
        s.GLO_CodigoUEN = 1;
        s.GLO_UenProceso = 1;
        s.GLO_Usuario = "ANA";
        s.GLO_FechaResto = dia(5, 3, 2024);
        treasury::IECargarParametros(s);
    }

    // Writes two rows, the document and its instalment. The instalment holds no document id and
    // has 0 as its branch; what the two rows share is the account, code, letter, point of sale and
    // number. Adjustments stored together should therefore differ in numero as well as in id.
    void guardar(const Ajuste& a) {
        char entidad[16];
        // Five digits of UEN and ten of account: account 10 gives "000010000000010". These 15
        // characters and the terminator fill the 16 bytes exactly.
        std::snprintf(entidad, sizeof entidad, "%05d%010d", 1, static_cast<int>(a.cuenta));
        // parse() returns an optional that is dereferenced unchecked here and below, so the
        // amounts of an Ajuste must be valid numbers.
        const Value cambio(*db::Currency::parse(a.cambio));
        prueba::fila(*admin, "IETERCEROSCOM",
                     {{"TCE_SUCURSAL", Value(a.sucursal)},
                      {"TCE_IDCOMPROBANTE", Value(a.id)},
                      {"TCE_TIPOENTIDAD", Value(std::int16_t{1})},
                      {"TCE_CODIGOENTIDAD", Value(entidad)},
                      {"TCE_CLASEMOV", Value(a.clase)},
                      {"TCE_LETRA", Value(a.letra)},
                      {"TCE_PUNTOVENTA", Value(a.puntoVenta)},
                      {"TCE_COMPROBANTE", Value(a.numero)},
                      {"TCE_TIPOCONCTACTE", Value("CT")},
                      {"TCE_CONCEPTOCTACTE", Value("AJIVA")},
                      {"TCE_CODDOCCONTABLE", Value("AJI")},
                      {"TCE_FECHAEMISION", Value(a.emision)},
                      {"TCE_FECHAVENC", Value(a.emision)},
                      {"TCE_FECHAINGRESO", Value(a.emision)},
                      {"TCE_NOMBREENTIDAD", Value("Cuenta " + std::to_string(a.cuenta))},
                      {"TCE_DOMICILIO", Value("Ruta 8 km 200")},
                      {"TCE_CUIT", Value("30712345671")},
                      {"TCE_CODIGOCTACTE", Value("3")},
                      {"TCE_CODIGOIVA", Value(std::int16_t{1})},
                      {"TCE_AGRUPACIONCTACTE", Value(std::int32_t{7})},
                      {"TCE_MONEDA", Value(a.moneda)},
                      {"TCE_CAMBIO", cambio},
                      {"TCE_PORCIVA", Value(*db::Currency::parse("21"))},
                      {"TCE_IVALOCAL", Value(*db::Currency::parse(a.local))},
                      {"TCE_TOTALLOCAL", Value(*db::Currency::parse(a.local))},
                      {"TCE_TOTALMONEDA", Value(*db::Currency::parse(a.importe))},
                      {"TCE_ANIOMESIVA", Value(a.periodo)},
                      {"TCE_REFERENCIA", Value("Ref " + std::to_string(a.numero))},
                      {"TCE_DETALLE", Value("Ajuste del período")},
                      {"TCE_FECHABAJA", Value(dia(1, 1, 1900))}});
        // The emission date is bound twice, as the document's date and as the date of the debt.
        // UEN 1, instalment 1 and grouping 7 are fixed in the text and match the accounts and the
        // grouping that SetUp stores.
        admin->execute(
            "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_CODIGOCTACTE, "
            "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, "
            "DEU_FECHACBANTE, DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, "
            "DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL, DEU_IMPORTEPAGADO, DEU_CANCELADA, DEU_CLASEMOV, "
            "DEU_AGRUPACION, DEU_SUCURSAL, DEU_CARATULA) VALUES (1, 1, ?, 3, 'CT', 'AJIVA', ?, ?, ?, ?, 1, "
            "?, ?, "
            "?, ?, ?, ?, ?, ?, ?, 7, 0, 0)",
            {Value(a.cuenta), Value(a.letra), Value(a.puntoVenta), Value(a.numero), Value(a.emision),
             Value(a.emision), Value(a.clase == 41 ? "H" : "D"), Value(a.moneda), cambio,
             Value(*db::Currency::parse(a.importe)), Value(*db::Currency::parse(a.local)),
             Value(*db::Currency::parse(a.pagado)), Value(std::int16_t(a.cancelada)), Value(a.clase)});
    }

    data::Session& s() { return **ana_; }
    ui::TestHost& host() { return ana_->host; }

    // The document as a caller prepares it, shown without a modal loop so that the test drives it.
    std::unique_ptr<accounts::IEMFRMAjustesIva> documento(std::uint8_t accion, std::int16_t suc = 2,
                                                          std::int32_t id = 1534) {
        auto f = std::make_unique<accounts::IEMFRMAjustesIva>(s());
        // The mode and the key have to be set before show(), which loads the document from them.
        // primeractivacion asks for the work of a first activation.
        f->Action = accion;
        f->primeractivacion = true;
        f->GI_Cla_CAR_SUCURSAL = suc;
        f->GL_Cla_CAR_COMPROBA = id;
        f->show();
        return f;
    }

    // Counts the locks on adjustments, whoever holds them; an empty clave counts them all, and a
    // key such as "0020000001534" narrows the count to one adjustment.
    std::int64_t bloqueos(const std::string& clave = "") {
        return admin
            ->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IETERCEROSCOM'" +
                     (clave.empty() ? std::string() : " AND BLO_CLAVE = '" + clave + "'"))
            .toInt32();
    }

    std::unique_ptr<prueba::Estacion> ana_;
    std::unique_ptr<forms::Libreria> lib_;
};

}  // namespace ajustesivatest
