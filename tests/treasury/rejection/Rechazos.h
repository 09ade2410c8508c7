// What the cheque rejection's tests share: a company with the rejection's reference rows (branch 1, the
// type "RZ" with its code "RCH" and the document "RECHA", an operator with a cash desk, the cheque
// classes and banks), the third party's cheque 7-1001 of 1,000.00 that came in by the receipt 1-5 of
// account 1-1 and was deposited in the bank account 11 "4417/21", its stored rejection 1-30 of 1,150.00
// with the debit note to the account, the forms registered, and the opening by name.
#pragma once

#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Registro.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"
#include "treasury/rejection/Registro.h"

#include <functional>
#include <memory>
#include <string>

namespace rechazostest {

using db::Value;
using tesoreriatest::pesos;
using treasury::rejection::IEMFRMRechazosCheques;

// Builds one connected case on the admin connection and then drives the rejection form over it.
// The rows join through repeated literals: the cheque names the receipt 1-5, the value line names
// both the cheque and the rejection 1-30, and the note carries the receipt's account code. SetUp
// stores the rows before it registers the forms and builds the library. A test may then change
// rows with admin, open the form through abrir, and read the results back from the tables or from
// the form's edits.
class Rechazos : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the inserts below would still run for a skipped test.
        if (IsSkipped()) return;
        cargarParametros({{"PAR_ENT_CONTABILIDAD", Value(std::int16_t{9})}});
        sucursalYOperador();
        admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('RZ', 'Rechazos')");
        // Each pair is used further on: RZ/RCH by the rejection's carátula, ND/RCH by the debit
        // note and RC/CL by the receipt 1-5.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('RZ', 'RCH', "
            "'Rechazo de Cheques'), ('ND', 'RCH', 'Nota de Débito por Rechazo'), ('RC', 'CL', 'Recibo')");
        // caratula() stores this same code in CAR_CODDOCCONTABLE, so the two must change together.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, "
            "'RECHA', 'Rechazos')");
        clasesChequeYBancos();
        // The bank 11 and the account "4417/21" are repeated in the cheque's deposit columns; a
        // change here needs the same change in cheque().
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", std::int16_t{11}},
                      {"BCT_CODIGOCTACTE", "4417/21"},
                      {"BCT_DENOMINACION", "Galicia Cta. Cte."},
                      {"BCT_MONEDA", std::int16_t{1}}});
        // The receipt and the debit note refer to this account by one 15-character text,
        // "000010000000001", and not by the two numbers stored here.
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", std::int16_t{1}},
                      {"MAE_CODIGO", std::int32_t{1}},
                      {"MAE_RAZONSOCIAL", "Agro Norte S.A."}});
        // The receipt that brought the cheque in.
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", std::int32_t{5}},
                      {"CAR_CLASEMOV", std::int16_t{5}},
                      {"CAR_TIPCONCTACTE", "RC"},
                      {"CAR_CODCONCTACTE", "CL"},
                      {"CAR_NROEXTERNO", "318"},
                      {"CAR_TIPOENTIDAD", std::int16_t{1}},
                      {"CAR_CODIGOENTIDAD", "000010000000001"},
                      {"CAR_REFERENCIA", "Cobranza"},
                      {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 4)}});
        // The cheque is stored already in state 3 and with no DOC_REC_ columns, so a test that
        // starts from a deposited or delivered cheque must first set DOC_ESTADODOC to 2 or 5.
        cheque();
        caratula();
        valor();
        nota("D", "ND", "RCH", "000010000000001");
        // The cash date falls after the rejection's own dates, 28 and 29 November, and is the same
        // day that the procedure tests pass as 02/12/2024.
        s().GLO_FechaCaja = db::DateTime::date(2024, 12, 2);
        treasury::RegistrarFormularios();
        treasury::rejection::RegistrarFormularios();
        // Built last, on the host that the base prepared, once both groups of forms have been
        // registered.
        lib_ = std::make_unique<forms::Libreria>(host());
    }
    // The library is released before the base takes down what it was built on. After a skipped
    // SetUp the pointer is still null, and reset() then does nothing.
    void TearDown() override {
        lib_.reset();
        BaseTesoreria::TearDown();
    }
    // The cheque 7-1001 (class 2), a third party's, of 1,000.00 at rate 1, rejected, deposited.
    void cheque(const prueba::Columnas& otras = {}) {
        // A test can pass otras to vary the row without repeating it. The amounts agree as
        // 1,000.00 x rate 1 = 1,000.00, so a variant with another rate needs its DOC_TOTAL worked
        // out again.
        prueba::fila(*admin, "IEDOCUMENTOS",
                     tesoreriatest::conColumnas({{"DOC_CLASEVALOR", std::int16_t{2}},
                                                 {"DOC_EMISOR", "7"},
                                                 {"DOC_NUMERODOC", "1001"},
                                                 {"DOC_ORIGENDOC", std::int16_t{0}},
                                                 {"DOC_ESTADODOC", std::int16_t{3}},
                                                 {"DOC_CLASEDOC", std::int16_t{0}},
                                                 {"DOC_CODIGOMONEDA", std::int16_t{1}},
                                                 {"DOC_TOTALMONEDA", pesos("1000")},
                                                 {"DOC_CAMBIOMONEDA", pesos("1")},
                                                 {"DOC_TOTAL", pesos("1000")},
                                                 {"DOC_ING_SUCURSAL", std::int16_t{1}},
                                                 {"DOC_ING_CARATULA", std::int32_t{5}},
                                                 {"DOC_ING_ENTREGADOPOR", "Juan Pérez"},
                                                 {"DOC_DEP_SUCURSAL", std::int16_t{1}},
                                                 {"DOC_DEP_BOLETA", "5521"},
                                                 {"DOC_DEP_FECHA", db::DateTime::date(2024, 11, 6)},
                                                 {"DOC_DEP_BANCORECEPTOR", std::int16_t{11}},
                                                 {"DOC_DEP_CODIGOCTACTE", "4417/21"}},
                                                otras));
    }
    // The rejection 1-30 of 1,150.00 (the cheque and 150.00 of commission).
    void caratula(const prueba::Columnas& otras = {}) {
        // CAR_NETOLOCAL equals the note's net amount and exceeds the value line by the 150.00, so
        // a variant that changes one amount has to consider the other two.
        prueba::fila(*admin, "IECARATULAS",
                     tesoreriatest::conColumnas({{"CAR_SUCURSAL", std::int16_t{1}},
                                                 {"CAR_CARATULA", std::int32_t{30}},
                                                 {"CAR_CLASEMOV", std::int16_t{17}},
                                                 {"CAR_TIPCONCTACTE", "RZ"},
                                                 {"CAR_CODCONCTACTE", "RCH"},
                                                 {"CAR_CODDOCCONTABLE", "RECHA"},
                                                 {"CAR_GRUPOOPERADOR", std::int16_t{2}},
                                                 {"CAR_CODIGOOPERADOR", std::int16_t{5}},
                                                 {"CAR_CAJA", std::int32_t{3}},
                                                 {"CAR_NETOLOCAL", pesos("1150")},
                                                 {"CAR_REFERENCIA", "Sin fondos"},
                                                 {"CAR_FECHAINGRESO", db::DateTime::date(2024, 11, 29)},
                                                 {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 28)},
                                                 {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}},
                                                otras));
    }
    void valor() {
        prueba::fila(*admin, "IECARATULASVAL",
                     {{"VAL_SUCURSAL", std::int16_t{1}},
                      {"VAL_CARATULA", std::int32_t{30}},
                      {"VAL_NROLINEA", std::int16_t{1}},
                      {"VAL_VALORINGEGR", std::int16_t{1}},
                      {"VAL_CLASEVALOR", std::int16_t{2}},
                      {"VAL_EMISOR", "7"},
                      {"VAL_NUMERODOC", "1001"},
                      {"VAL_TOTAL", pesos("1000")}});
    }
    // A note line of the rejection on an account: "D" the debit of the Ingreso side, "H" the credit.
    void nota(const char* lado, const char* tipo, const char* codigo, const char* entidad) {
        // Only the first character of lado picks the group: "D" gives 100001 and anything else
        // 100002, while IMD_AFECTACION keeps the whole text. lado must not be null. SetUp has
        // already stored a "D" line, and the imputation number is fixed at 1, so a second call
        // with "D" would repeat both numbers.
        prueba::fila(*admin, "IECARATULASIMPDET",
                     {{"IMD_SUCURSAL", std::int16_t{1}},
                      {"IMD_CARATULA", std::int32_t{30}},
                      {"IMD_NROIMPUTACION", std::int16_t{1}},
                      {"IMD_GRUPOLINEA", std::int32_t{*lado == 'D' ? 100001 : 100002}},
                      {"IMD_TIPOENTIDAD", std::int16_t{1}},
                      {"IMD_CODIGOENTIDAD", entidad},
                      {"IMD_TIPOCONCTACTE", tipo},
                      {"IMD_CONCEPTOCTACTE", codigo},
                      {"IMD_AFECTACION", lado},
                      {"IMD_AGRUPACION", std::int32_t{1}},
                      {"IMD_REFERENCIA", "Rechazo 7-1001"},
                      {"IMD_MONEDA", std::int16_t{1}},
                      {"IMD_CAMBIO", pesos("1")},
                      {"IMD_NETOMONEDA", pesos("1150")},
                      {"IMD_NETOLOCAL", pesos("1150")}});
    }

    // Opens at the station of ana_; the default 30 is the carátula that SetUp stores.
    void abrir(std::uint8_t accion, const std::function<void(IEMFRMRechazosCheques&)>& usuario,
               std::int32_t numero = 30) {
        abrirEn(*ana_, accion, usuario, numero);
    }
    // Takes the station as an argument so that a test can open the form from another one, with its
    // own session and host. usuario plays the person at the form while it is open.
    void abrirEn(prueba::Estacion& e, std::uint8_t accion,
                 const std::function<void(IEMFRMRechazosCheques&)>& usuario, std::int32_t numero = 30) {
        // The handler must be in place before the form opens. It holds usuario by reference, so it
        // is valid only during this call, and the cast throws std::bad_cast if the form shown is
        // of another class.
        e.host.onModal("IEMFRMRechazosCheques",
                       [&](ui::Form& f) { usuario(dynamic_cast<IEMFRMRechazosCheques&>(f)); });
        forms::Apertura a{*e.s, "IEMFRMRechazosCheques"};
        // The branch goes as 16 bits and the carátula as 32, the same widths as in the stored row.
        // The branch is fixed at 1; only the number can be chosen.
        a.propiedades = {{"Action", Value::byte(accion)},
                         {"primeractivacion", Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", Value(numero)}};
        // A failed ASSERT leaves this helper only, not the test that called it, so the answers are
        // then not checked and the test goes on.
        ASSERT_TRUE(forms::AbrirFormulario(a));
        // An answer still queued means that a question the test expected was never asked.
        EXPECT_EQ(e.host.pendingAnswers(), 0u);
    }
    bool registrado() const {
        // Compares the exact name in the library's table, so it needs lib_ and can be called only
        // after a SetUp that was not skipped.
        for (const forms::RegistroFormulario& r : lib_->TablaFormularios)
            if (r.NombreFormulario == "IEMFRMRechazosCheques") return true;
        return false;
    }
    int bloqueos(const char* tabla, const char* clave) {
        // Counts the lock rows of one table and key, from any station, since the query does not
        // filter by owner; 0 means that the record is free.
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = ? AND BLO_CLAVE = ?",
                      {Value(tabla), Value(clave)});
    }
    static db::Currency monto(const ui::Edit& c) {
        // Text that does not parse as an amount reads as zero, so a test that must tell an empty
        // box from 0.00 should compare the text itself.
        return db::Currency::parse(c.value()).value_or(db::Currency{});
    }

    std::unique_ptr<forms::Libreria> lib_;
};

}  // namespace rechazostest
