// What the bank deposit's tests share: a company with the deposit's reference rows (branch 1, the voucher
// "MB.BD" with its document "DEPBA", the operator 2-5 with its cash desk 3, the bank 11 with its accounts,
// the stored deposit 1-40), the form registered with the treasury's dialogs, and the opening by name as
// its callers make it.
#pragma once

#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/deposits/Registro.h"
#include "treasury/library/Registro.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace depositostest {

using db::Value;
using treasury::deposits::IEMFRMDepositosBan;

// Fixture that stores its rows through admin and then runs the form inside abrir, where a callback
// plays the user. The rows repeat each other's codes (branch 1, desk 3, class 15, "DEPBA", bank
// 11), so changing one here means changing it in caratula() and in the tests that count on it.
class Depositos : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        // A skip raised in the base set-up leaves only that function, so this one has to stop by
        // itself before it stores anything.
        if (IsSkipped()) return;
        prueba::fila(*admin, "FECHAS",
                     {{"FEH_CODIGO", std::int16_t{1}}, {"FEH_FECHA", db::DateTime::date(2025, 1, 31)}});
        cargarParametros();
        sucursalYOperador();
        clasesChequeYBancos();
        prueba::fila(*admin, "IEMONEDAS",
                     {{"MON_CODIGO", std::int16_t{2}},
                      {"MON_DENOMINACION", "Dólares"},
                      {"MON_TIPOUSO", std::int16_t{0}}});
        admin->execute(
            "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES "
            "(1, 'Efectivo', 'EFE'), (4, 'Transferencia', 'TRF')");
        admin->execute(
            "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('MB', 'Movimientos Bancarios')");
        // Movement class 15 and document "DEPBA" are the values caratula() writes in CAR_CLASEMOV
        // and CAR_CODDOCCONTABLE; the stored deposit and its voucher have to agree.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
            "TCC_DOCCONTABLE) "
            "VALUES ('MB', 'BD', 'Depósito Bancario', 15, 'DEPBA')");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, "
            "'DEPBA', "
            "'Depósitos')");
        admin->execute(
            "INSERT INTO IECAJAS (CAJ_SUCURSAL, CAJ_CODIGO, CAJ_ABREVIATURA) VALUES (1, 3, 'TESO')");
        // The accounts of bank 11 by class: 1 in dollars, 2 with no currency, 11 and 90 refused, one with
        // none.
        admin->execute(
            "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_CLASECUENTA, BCT_MONEDA) "
            "VALUES "
            "(11, 'USD-1', 1, 2), (11, 'CC-2', 2, NULL), (11, 'CC-0', 2, 0), (11, 'X-11', 11, 1), "
            "(11, 'X-12', 12, 1), (11, 'X-90', 90, 1), (11, 'X-NULA', NULL, 1)");
        prueba::fila(*admin, "IESUCURSALESNUM",
                     {{"SUN_CODIGO", std::int16_t{1}},
                      {"SUN_NUMERADOR", "NUMERADOR_DEBCRE_BANCARIOS"},
                      {"SUN_VALOR", std::int32_t{500}}});
        // Number 40 is also the default of abrir and the number valor() writes its lines under.
        caratula(40);
        s().GLO_FechaCaja = db::DateTime::date(2025, 1, 31);
        // Both registrations come before any abrir, which asks for the form by its name alone.
        treasury::RegistrarFormularios();
        treasury::deposits::RegistrarFormularios();
        lib_ = std::make_unique<forms::Libreria>(host());
    }
    void TearDown() override {
        // Built from host() after the base set-up, so it is released before the base tears down.
        // After a skipped set-up it is still null and the reset does nothing.
        lib_.reset();
        BaseTesoreria::TearDown();
    }
    // A stored deposit of branch 1 ("MB.BD" of operator 2-5 at cash desk 3 into 11 "CC-2"), with these
    // columns.
    void caratula(std::int32_t numero, const prueba::Columnas& otras = {}) {
        // The entry date (30/01) and the movement date (29/01) differ from each other and from the
        // session's 31/01, so a test can tell which one was read. A CAR_FECHABAJA of 01/01/1900
        // means not deleted; a deletion puts a later date there.
        prueba::Columnas c{{"CAR_SUCURSAL", std::int16_t{1}},
                           {"CAR_CARATULA", numero},
                           {"CAR_CLASEMOV", std::int16_t{15}},
                           {"CAR_TIPCONCTACTE", "MB"},
                           {"CAR_CODCONCTACTE", "BD"},
                           {"CAR_CODDOCCONTABLE", "DEPBA"},
                           {"CAR_GRUPOOPERADOR", std::int16_t{2}},
                           {"CAR_CODIGOOPERADOR", std::int16_t{5}},
                           {"CAR_CAJA", std::int32_t{3}},
                           {"CAR_CODIGOENTIDAD", "11"},
                           {"CAR_CODIGOCTACTE", "CC-2"},
                           {"CAR_NROEXTERNO", "0777"},
                           {"CAR_REFERENCIA", "BD: 0777 CTA: CC-2"},
                           {"CAR_FECHAINGRESO", db::DateTime::date(2025, 1, 30)},
                           {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2025, 1, 29)},
                           {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}};
        prueba::fila(*admin, "IECARATULAS", tesoreriatest::conColumnas(c, otras));
    }
    // A value line of the deposit 1-40.
    void valor(std::int16_t nroLinea, std::int16_t clase, const char* total,
               const prueba::Columnas& otras = {}) {
        prueba::Columnas c{{"VAL_SUCURSAL", std::int16_t{1}}, {"VAL_CARATULA", std::int32_t{40}},
                           {"VAL_NROLINEA", nroLinea},        {"VAL_VALORINGEGR", std::int16_t{2}},
                           {"VAL_CLASEVALOR", clase},         {"VAL_TOTAL", tesoreriatest::pesos(total)}};
        prueba::fila(*admin, "IECARATULASVAL", tesoreriatest::conColumnas(c, otras));
    }
    // The tests pass accion 1 to enter a new deposit and 3 to delete one. A new deposit still
    // receives numero 40 here, while its save draws its own number, such as 1234.
    void abrir(std::uint8_t accion, const std::function<void(IEMFRMDepositosBan&)>& usuario,
               std::int32_t numero = 40) {
        // The callback is set before the opening because the form runs within AbrirFormulario. The
        // cast to a reference throws if another form type arrives under this name.
        host().onModal("IEMFRMDepositosBan",
                       [&](ui::Form& f) { usuario(dynamic_cast<IEMFRMDepositosBan&>(f)); });
        forms::Apertura a{s(), "IEMFRMDepositosBan"};
        a.propiedades = {{"Action", Value::byte(accion)},
                         {"primeractivacion", Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", Value(numero)}};
        // A failed assertion returns from abrir only; the calling test goes on with its next line.
        ASSERT_TRUE(forms::AbrirFormulario(a));
        // Boxes queued before or during the callback must all have been shown by now, so an
        // expected message that never appeared fails here.
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
    void refusa(IEMFRMDepositosBan& f, int campo, ui::Control& c, const std::string& mensaje,
                const std::string& etiqueta = "Campo") {
        // The box is queued before the validation that raises it. Only the refusal is checked
        // here; that the box was really shown is left to the pending answers check at the end of
        // abrir.
        host().expectMessage(ui::MsgIcon::Exclamation, mensaje, ui::MsgResult::OK, "Mensaje de Validacion");
        EXPECT_FALSE(f.ValidarCampo(campo, c, etiqueta)) << mensaje;
    }
    static void fecha(ui::MaskBox& m, const db::DateTime& d) {
        // Day first with zero padding: 31 January 2025 gives "31/01/2025", ten characters and the
        // terminator, within the 16 reserved.
        char t[16];
        std::snprintf(t, sizeof t, "%02d/%02d/%04d", d.day, d.month, d.year);
        m.setText(t);
    }
    static std::string elegido(const ui::ComboBox& c) {
        // A negative index means nothing is selected and gives an empty text, which a selected
        // blank row would give too.
        return c.listIndex() < 0 ? "" : c.list(c.listIndex());
    }
    // Counts the locks of every user and machine on the table, including those a test inserts for
    // another station, so 0 means nobody holds one.
    int bloqueos(const char* tabla) {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = ?", {Value(tabla)});
    }

    std::unique_ptr<forms::Libreria> lib_;
};

}  // namespace depositostest
