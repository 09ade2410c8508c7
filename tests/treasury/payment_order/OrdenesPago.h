// What the payment-order form's tests share: a company with the payment order's reference rows (branch
// 1, the type "OP", an operator with one cash desk, the IVA conditions, the stored payment order 1-50),
// the form registered, and the opening by name as its callers make it.
#pragma once

#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/Registro.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace ordenespagotest {

using db::Value;
using treasury::payment_order::IEMFRMOrdenesPago;

// Fixture that seeds one company's database, opens the payment-order form by name and lets a test
// act on it from inside its modal run. SetUp stores the rows that opening relies on; a test adds
// more through the row helpers before it calls abrir, which hands over to abrirEn. The test's
// actions and expectations go in the callback, because the form is only at hand while it is open.
// Most row helpers merge the caller's columns over their defaults through con, while linea only
// appends them. The lock counts and registrado then show what the form holds or has given back.
class OrdenesPago : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the seeding below would still run.
        if (IsSkipped()) return;
        empresaDocumento({.cajas = {{1, 3, "TESO"}, {1, 4, "PAGOS"}},
                          .tipo = "OP",
                          .denominacionTipo = "Ordenes de Pago",
                          .codigo = "PR",
                          .denominacionCodigo = "Orden de Pago Proveedores",
                          .documento = "ORDPA",
                          .denominacionDocumento = "Ordenes de Pago"});
        // Code 3 is left out, so position and code part ways in the IVA combo: position 3 holds
        // code 4. Tests therefore choose items by item data, not by index.
        admin->execute(
            "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION, IVA_SITUACION) VALUES (0, 'NC', 'No "
            "Categorizado'), (1, 'RI', "
            "'Resp. Inscripto'), (2, 'MT', 'Monotributo'), (4, 'CF', 'Consumidor Final')");
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", std::int16_t{1}},
                      {"MAE_CODIGO", std::int32_t{1004}},
                      {"MAE_RAZONSOCIAL", "Transportes del Litoral S.A."}});
        caratula(1, 50);
        treasury::payment_order::RegistrarFormularios();
        lib_ = std::make_unique<forms::Libreria>(host());
    }
    // Runs after a skipped SetUp too, when lib_ is still empty and reset() does nothing. lib_ goes
    // first because it was built on the host that the base fixture provides.
    void TearDown() override {
        lib_.reset();
        BaseTesoreria::TearDown();
    }
    // A stored payment order of the branch to account 1-1004 in pesos, with these columns besides.
    void caratula(std::int16_t sucursal, std::int32_t numero, const prueba::Columnas& otras = {}) {
        // The entity code is the UEN in 5 digits and the account in 10: 00001 and 0000001004 for
        // 1-1004. A deletion date of 01/01/1900 counts as not deleted; a test that wants a deleted
        // order puts a real date there, such as 05/03/2021.
        prueba::Columnas c{{"CAR_SUCURSAL", sucursal},
                           {"CAR_CARATULA", numero},
                           {"CAR_CLASEMOV", std::int16_t{18}},
                           {"CAR_TIPCONCTACTE", "OP"},
                           {"CAR_CODCONCTACTE", "PR"},
                           {"CAR_CODDOCCONTABLE", "ORDPA"},
                           {"CAR_NROEXTERNO", "7"},
                           {"CAR_CAJA", std::int32_t{3}},
                           {"CAR_GRUPOOPERADOR", std::int16_t{2}},
                           {"CAR_CODIGOOPERADOR", std::int16_t{5}},
                           {"CAR_TIPOENTIDAD", std::int16_t{1}},
                           {"CAR_CODIGOENTIDAD", "000010000001004"},
                           {"CAR_NOMBREENTIDAD", "Transportes del Litoral S.A."},
                           {"CAR_REFERENCIA", "Pago de fletes"},
                           {"CAR_MONEDA", std::int16_t{1}},
                           {"CAR_CAMBIO", tesoreriatest::pesos("1")},
                           {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 28)},
                           {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}};
        prueba::fila(*admin, "IECARATULAS", con(std::move(c), otras));
    }
    // Columns with `otras` in place of the ones they name, and besides.
    static prueba::Columnas con(prueba::Columnas c, const prueba::Columnas& otras) {
        // Works on its own copy of the defaults. With defaults {A=1, B=2} and otras {B=5, C=7} the
        // result is {A=1, B=5, C=7}. A name given twice in otras ends with its last value, since
        // the second pass finds the column already there.
        for (const auto& [columna, valor] : otras) {
            bool cambiada = false;
            // The comma keeps both assignments under the one if; splitting them without braces
            // would set cambiada for every column and new ones would never be appended.
            for (auto& [nombre, v] : c)
                if (nombre == columna) v = valor, cambiada = true;
            if (!cambiada) c.emplace_back(columna, valor);
        }
        return c;
    }

    // Instalments 1 and 2 of the dollar invoice FC A 2-1534 of 1-1004, due 05/04/2021: 600 dollars at 2
    // each, on side H, with these columns besides.
    void cuotasFactura1534(const prueba::Columnas& otras = {}) {
        // Both rows take the same otras, so an override of DEU_CUOTA would give them the same
        // number. The local amount is fixed, not computed: 600 at 2 is 1200, and a test that
        // overrides DEU_CAMBIO must override DEU_IMPORTELOCAL as well.
        for (std::int16_t cuota : {std::int16_t{1}, std::int16_t{2}})
            prueba::fila(*admin, "IECTASCTES",
                         con({{"DEU_TIPOENTIDAD", std::int16_t{1}},
                              {"DEU_CODIGOUEN", std::int16_t{1}},
                              {"DEU_CODIGOMAE", std::int32_t{1004}},
                              {"DEU_CODIGOCTACTE", std::int32_t{3}},
                              {"DEU_TIPOCONCTACTE", "FC"},
                              {"DEU_CONCEPTOCTACTE", "01"},
                              {"DEU_LETRACBANTE", "A"},
                              {"DEU_PUNTOVENTACBANTE", std::int16_t{2}},
                              {"DEU_NUMEROCBANTE", std::int32_t{1534}},
                              {"DEU_FECHACBANTE", db::DateTime::date(2021, 3, 5)},
                              {"DEU_CUOTA", cuota},
                              {"DEU_FECHADEUDA", db::DateTime::date(2021, 4, 5)},
                              {"DEU_AFECTACION", "H"},
                              {"DEU_MONEDA", std::int16_t{2}},
                              {"DEU_CAMBIO", tesoreriatest::pesos("2")},
                              {"DEU_IMPORTEMONEDA", tesoreriatest::pesos("600")},
                              {"DEU_IMPORTELOCAL", tesoreriatest::pesos("1200")}},
                             otras));
    }

    // Opens the payment order by name in a mode (carátula 1-50 for 3 and 4), as its callers do.
    void abrir(std::uint8_t accion, const std::function<void(IEMFRMOrdenesPago&)>& usuario,
               ui::Form* llamador = nullptr, std::int16_t sucursal = 1, std::int32_t numero = 50) {
        abrirEn(*ana_, accion, usuario, llamador, sucursal, numero);
    }
    // Takes the station explicitly, so that a test can open the form from a second one. The modal
    // callback has to be queued before the form opens, since AbrirFormulario is where it gets
    // used.
    void abrirEn(prueba::Estacion& e, std::uint8_t accion,
                 const std::function<void(IEMFRMOrdenesPago&)>& usuario, ui::Form* llamador = nullptr,
                 std::int16_t sucursal = 1, std::int32_t numero = 50) {
        e.host.onModal("IEMFRMOrdenesPago",
                       [&](ui::Form& f) { usuario(dynamic_cast<IEMFRMOrdenesPago&>(f)); });
        forms::Apertura a{*e.s, "IEMFRMOrdenesPago"};
        a.llamador = llamador;
        // The modes the tests use are 1 for a new order, 3 for deletion and 4 for viewing. The
        // branch and number are sent in mode 1 too.
        a.propiedades = {
            {"Action", Value::byte(accion)},           {"primeractivacion", Value(true)},
            {"GI_Cla_CAR_SUCURSAL", Value(sucursal)},  {"GL_Cla_CAR_CARATULA", Value(numero)},
            {"imput_cuentas", Value(std::int32_t{0})}, {"imput_conceptos", Value(std::int32_t{0})},
            {"imput_varios", Value(std::int32_t{0})}};
        // On failure this returns from abrirEn only, and the calling test goes on with its next
        // statement.
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(e.host.pendingAnswers(), 0u);
    }
    // An imputation line of the payment order 1-50 in a line group.
    void linea(std::int32_t grupo, const prueba::Columnas& otras = {}, std::int16_t imputacion = 1) {
        // The base columns are not replaced here: otras is appended as it comes, so it must not
        // name any of these four, or the column would be listed twice. The imputation number has
        // its own parameter for that reason.
        prueba::Columnas c{{"IMD_SUCURSAL", std::int16_t{1}},
                           {"IMD_CARATULA", std::int32_t{50}},
                           {"IMD_NROIMPUTACION", imputacion},
                           {"IMD_GRUPOLINEA", grupo}};
        c.insert(c.end(), otras.begin(), otras.end());
        prueba::fila(*admin, "IECARATULASIMPDET", c);
    }
    // A current-account line of group `grupo` (FC FAC 1-123 "Flete" of the account 1-1004 in pesos, side
    // H) paying `pago`, with these columns besides.
    void lineaCtaCte(std::int32_t grupo, const char* pago, const prueba::Columnas& otras = {}) {
        // Overrides are settled by con before linea appends them. The imputation number stays at
        // 1, so grupo tells one line from another. The movement key has the entity code's layout:
        // 00001 and 0000000123 for 1-123.
        linea(grupo, con({{"IMD_TIPOENTIDAD", std::int16_t{1}},
                          {"IMD_CODIGOENTIDAD", "000010000001004"},
                          {"IMD_TIPOCONCTACTE", "FC"},
                          {"IMD_CONCEPTOCTACTE", "FAC"},
                          {"IMD_CLAVEMOVIMIENTO", "000010000000123"},
                          {"IMD_REFERENCIA", "Flete"},
                          {"IMD_AFECTACION", "H"},
                          {"IMD_MONEDA", std::int16_t{1}},
                          {"IMD_CAMBIO", tesoreriatest::pesos("1")},
                          {"IMD_BRUTOLOCAL", tesoreriatest::pesos(pago)}},
                         otras));
    }
    // The received voucher 1-77 (A 3-456, movement class 5) of the account 1-1004, which sundry lines name.
    void comprobanteTercero77() {
        prueba::fila(*admin, "IETERCEROSCOM",
                     {{"TCE_SUCURSAL", std::int16_t{1}},
                      {"TCE_IDCOMPROBANTE", std::int32_t{77}},
                      {"TCE_LETRA", "A"},
                      {"TCE_PUNTOVENTA", std::int16_t{3}},
                      {"TCE_COMPROBANTE", std::int32_t{456}},
                      {"TCE_CLASEMOV", std::int16_t{5}},
                      {"TCE_CODIGOENTIDAD", "000010000001004"}});
    }
    // Counts the locks on a key whichever station holds them, so another station's lock counts as
    // well.
    int bloqueosDe(const char* tabla, const std::string& clave) {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = ? AND BLO_CLAVE = ?",
                      {Value(tabla), Value(clave)});
    }
    // True while the form has an entry in the table of open forms; tests call it after Salir, or
    // after a refused opening, to see that no entry stays behind.
    bool registrado() const {
        for (const forms::RegistroFormulario& r : lib_->TablaFormularios)
            if (r.NombreFormulario == "IEMFRMOrdenesPago") return true;
        return false;
    }
    // Gives -1 when nothing is chosen, which keeps that case apart from a real item whose data is
    // 0, such as IVA code 0.
    static long itemData(const ui::ComboBox& c) { return c.listIndex() < 0 ? -1 : c.itemData(c.listIndex()); }
    // Locks on the stored order 1-50. This key has the branch in 3 digits and the number in 10,
    // 001 and 0000000050, unlike the 5 and 10 of the entity code.
    int bloqueos() {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'CARATULAS' AND BLO_CLAVE = ?",
                      {Value("0010000000050")});
    }

    std::unique_ptr<forms::Libreria> lib_;
};

}  // namespace ordenespagotest
