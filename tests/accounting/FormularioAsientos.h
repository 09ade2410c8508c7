// What the journal-entry form tests share: a company with two branches, a small chart, the manual
// document and one stored manual entry (branch 1, number 12), a station and the form opened as the
// statements open it.
#pragma once

#include "accounting/Registro.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "data/Bloqueos.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Empresa.h"
#include "tests/support/Filas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/Registro.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace asientosform {

using accounting::MFRMNovedadesasientos;
using db::Value;
namespace col = documents::col;

// 1.01.02.03.04 on the layout 1-2-2-2-2.
const std::string kCaja = "00001000010000200003000040000000000";
// Seven groups of five digits, one per account level, each padded with zeros and the unused last
// two all zero. This one is 4.01.01.01.01, which the tests type into the grid as 401010101.
const std::string kVentas = "00004000010000100001000010000000000";

// Fixture that stores its rows through admin and then opens the form on the station ana_. Derived
// fixtures call this SetUp first and add their own rows on top, so a row changed here shifts the
// counts and balances they compare.
class Novedadesasientos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        accounting::RegistrarFormularios();
        treasury::RegistrarFormularios();
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so each derived SetUp
        // has to check for it again. On this path ana_ and lib_ stay null.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::uen(*admin, 7, "PLANTA SIETE");
        for (auto [codigo, nombre] : {std::pair{1, "CASA CENTRAL"}, std::pair{7, "PLANTA SIETE"}})
            admin->execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (?, ?)",
                           {Value(std::int16_t(codigo)), Value(nombre)});
        // The digit counts 1-2-2-2-2 are what relate a typed account to its stored form: 101020304
        // splits into 1, 01, 02, 03, 04, and each part is widened to five digits to give kCaja.
        prueba::parametrosEmpresa(*admin, {{"PAR_GEN_FECHASINI", Value("19000101")},
                                           {"PAR_GEN_MONEDAPESOS", Value(std::int16_t{1})},
                                           {"PAR_GEN_MONEDADOLARES", Value(std::int16_t{2})},
                                           {"PAR_CTB_NIVELCODCTA", Value(std::int16_t{5})},
                                           {"PAR_CTB_DIGITOSNIVEL1", Value(std::int16_t{1})},
                                           {"PAR_CTB_DIGITOSNIVEL2", Value(std::int16_t{2})},
                                           {"PAR_CTB_DIGITOSNIVEL3", Value(std::int16_t{2})},
                                           {"PAR_CTB_DIGITOSNIVEL4", Value(std::int16_t{2})},
                                           {"PAR_CTB_DIGITOSNIVEL5", Value(std::int16_t{2})},
                                           {"PAR_CTB_EJERCICIO", Value(std::int32_t{2020})},
                                           {"PAR_CTB_FINEJERCICIO", Value("1231")},
                                           {"PAR_ENT_CONTABILIDAD", Value(std::int16_t{9})}});
        admin->execute("INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CODSUCURSAL) VALUES ('ACOPIOS', 1)");
        admin->execute("INSERT INTO IECTBTIPOSUBDIARIOS VALUES (1, 'General')");
        documento("ASMAN");
        for (const auto& [cuenta, nombre] : {std::pair{kCaja, "CAJA"}, std::pair{kVentas, "VENTAS"}})
            admin->execute(
                "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB) "
                "VALUES (?, ?, 1)",
                {Value(cuenta), Value(nombre)});
        // Debit and credit are both 150 to match the heading amount, which asiento() writes as a
        // fixed 150.
        asiento(1, 12, "ASMAN", 0, {{kCaja, "D", "150"}, {kVentas, "H", "150"}});
        ana_ = estacion("ANA", "PC-ANA");
        // Runs after the parameter and company rows are stored. A test that changes IEPARAMETROS
        // later has to prepare the session again, as GrabacionAsientos does.
        preparar(**ana_);
        lib_ = std::make_unique<forms::Libreria>(ana_->host);
    }
    // What the host recorded during the test becomes a test failure here, so it must be read
    // before the station is released. The null check covers a skipped test.
    void TearDown() override {
        if (ana_)
            for (const std::string& f : ana_->host.failures()) ADD_FAILURE() << f;
        // Released before ana_, because it was built on that station's host.
        lib_.reset();
        ana_.reset();
    }

    // Static and given its session, so that a second station can be prepared in the same way as
    // ana_.
    static void preparar(data::Session& s) {
        s.GLO_Subsistema = "Orvanel";
        s.GLO_CodigoUEN = 1;
        s.GLO_UenProceso = 1;
        // A fixed working date keeps results repeatable: an entry deleted by a test is expected to
        // carry 20240305.
        s.GLO_FechaResto = db::DateTime::date(2024, 3, 5);
        treasury::IECargarParametros(s);
        treasury::IECargarEmpresa(s);
    }

    // Both extra arguments are pasted into the SQL text, so each must start with a comma and they
    // must name and supply the same number of columns, as ", CTD_RESUMECUENTAS" with ", 0".
    void documento(const std::string& codigo, const std::string& columnas = "",
                   const std::string& valores = "") {
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, "
            "CTD_SUBDIARIO" +
                columnas + ") VALUES (1, ?, ?, 1" + valores + ")",
            {Value(codigo), Value("Documento " + codigo)});
    }

    struct Linea {
        std::string cuenta, lado, importe;
    };
    // The default baja, 1900-01-01, marks an entry that is not deleted; re-enabling one brings
    // that date back. Lines should add up to 150 on each side to agree with the heading.
    void asiento(std::int16_t suc, std::int32_t numero, const std::string& doc, int tipo,
                 const std::vector<Linea>& lineas, const char* baja = "1900-01-01") {
        admin->execute(
            "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
            "ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHABAJA) "
            "VALUES (?, ?, '2024-03-01', 0, ?, 'Ajuste de caja', 150, ?, 1, ?)",
            {Value(suc), Value(numero), Value(doc), Value(std::int16_t(tipo)), Value(baja)});
        // Sequence numbers start at 1 and follow the order of the list, which is the order the
        // tests read the lines back in.
        int n = 0;
        // The amount fills both the currency total and the local total because the rate is 1. It
        // must be text that parses, since the result is dereferenced directly.
        for (const Linea& l : lineas)
            admin->execute(
                "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, "
                "ASD_COLUMNA, "
                "ASD_CUENTAFISICA, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, ASD_CAMBIOMONEDA, ASD_TOTAL) "
                "VALUES (?, ?, ?, ?, ?, 1, ?, 1, ?)",
                {Value(suc), Value(numero), Value(++n), Value(l.lado), Value(l.cuenta),
                 Value(*db::Currency::parse(l.importe)), Value(*db::Currency::parse(l.importe))});
    }

    // The form as the statements prepare it, shown without a modal loop so that the test drives it.
    std::unique_ptr<MFRMNovedadesasientos> abrir(std::uint8_t accion, std::int16_t suc = 1,
                                                 const std::string& numero = "12",
                                                 prueba::Estacion* e = nullptr) {
        // Without a station the form opens on ana_; passing another lets two users work at once in
        // one test.
        auto f = std::make_unique<MFRMNovedadesasientos>(**(e ? e : ana_.get()));
        // The tests pass 1 to add, 2 to modify, 3 to delete and 7 to re-enable. Action and key are
        // set before show(), and an entry opened to modify already holds its lock when this
        // returns.
        f->Action = accion;
        f->primeractivacion = true;
        f->GS_Cla_ASE_SUCURSAL = suc;
        f->GS_Cla_ASE_NUMEROASIENTOINT = numero;
        f->show();
        return f;
    }
    // Counts the locks of every station, not just those of ana_.
    std::int64_t bloqueos() { return admin->scalar("SELECT COUNT(*) FROM IEBLOQUEOS").toInt32(); }

    std::unique_ptr<prueba::Estacion> ana_;
    std::unique_ptr<forms::Libreria> lib_;
};

}  // namespace asientosform
