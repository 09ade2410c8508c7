// What the value transfer's tests share: a company with the transfer's reference rows (branch 1, the
// type "CB" with its codes "ENVAL" and "INVAL", the document "TRANS", an operator with one cash desk,
// the stored transfer 1-20), the form registered with the treasury's dialogs, and the opening by name
// as its callers make it.
#pragma once

#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Registro.h"
#include "treasury/transfer/IEMFRMTransfValores.h"
#include "treasury/transfer/Registro.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace transferenciastest {

using db::Value;
using treasury::transfer::IEMFRMTransfValores;

// Tests write rows through caratula, linea and valor, then drive the form inside the callback
// given to abrir. Rows have to be in place before abrir, since the form reads them while it opens.
class Transferencias : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "FECHAS",
                     {{"FEH_CODIGO", std::int16_t{1}}, {"FEH_FECHA", db::DateTime::date(2024, 12, 2)}});
        cargarParametros({{"PAR_ENT_CONTABILIDAD", std::int16_t{7}}});
        sucursalYOperador();
        admin->execute(
            "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('CB', 'Comprobantes Bancarios')");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
            "TCC_TIPOENTIDAD, TCC_DOCCONTABLE) VALUES ('CB', 'ENVAL', 'Envio de Valores', 36, 7, 'TRANS'), "
            "('CB', 'INVAL', 'Ingreso de Valores', 36, 7, 'TRANS')");
        // Two desks exist but the operator is given desk 3 alone, which is what lets a new
        // transfer fix its cash desk. A second cajaOperador call here would change that default.
        admin->execute(
            "INSERT INTO IECAJAS (CAJ_SUCURSAL, CAJ_CODIGO, CAJ_ABREVIATURA) VALUES (1, 3, 'TESO'), (1, 4, "
            "'COBRO')");
        cajaOperador(3);
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, "
            "'TRANS', 'Transferencias')");
        // Number 20 is tied to other members: linea and valor write their rows for it, and abrir
        // opens it unless told otherwise.
        caratula(20);
        s().GLO_FechaCaja = db::DateTime::date(2024, 12, 2);
        // Both registrations have to run before abrir, which finds the form by its name.
        treasury::RegistrarFormularios();
        treasury::transfer::RegistrarFormularios();
        // Held by pointer because it needs the host, which is available once the base SetUp has
        // run.
        lib_ = std::make_unique<forms::Libreria>(host());
    }
    void TearDown() override {
        // Released before the base TearDown, so the library does not outlive the host it was built
        // on.
        lib_.reset();
        BaseTesoreria::TearDown();
    }
    // A stored transfer of branch 1 ("CB.ENVAL" of operator 2-5 at cash desk 3), with these columns.
    void caratula(std::int32_t numero, const prueba::Columnas& otras = {}) {
        // The two dates appear crosswise in the form: CAR_FECHAINGRESO, 29 November, in
        // FmskFechaCaja, and CAR_FECHAMOVIMIENTO, 28 November, in FmskFechaIngreso. They differ so
        // that a swap shows.
        prueba::Columnas c{{"CAR_SUCURSAL", std::int16_t{1}},
                           {"CAR_CARATULA", numero},
                           {"CAR_CLASEMOV", std::int16_t{36}},
                           {"CAR_TIPCONCTACTE", "CB"},
                           {"CAR_CODCONCTACTE", "ENVAL"},
                           {"CAR_CODDOCCONTABLE", "TRANS"},
                           {"CAR_GRUPOOPERADOR", std::int16_t{2}},
                           {"CAR_CODIGOOPERADOR", std::int16_t{5}},
                           {"CAR_CAJA", std::int32_t{3}},
                           {"CAR_REFERENCIA", "Envio a Rosario"},
                           {"CAR_FECHAINGRESO", db::DateTime::date(2024, 11, 29)},
                           {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 28)},
                           {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}};
        prueba::fila(*admin, "IECARATULAS", tesoreriatest::conColumnas(c, otras));
    }
    void cajaOperador(std::int32_t caja) {
        prueba::fila(*admin, "IEOPERCAJAS",
                     {{"OCC_SUCURSAL", std::int16_t{1}},
                      {"OCC_GRUPO", std::int16_t{2}},
                      {"OCC_OPERADOR", std::int16_t{5}},
                      {"OCC_CAJA", caja}});
    }
    // An accounting line of the transfer 1-20.
    void linea(std::int32_t grupo, const prueba::Columnas& otras = {}, std::int16_t imputacion = 1) {
        prueba::Columnas c{{"IMD_SUCURSAL", std::int16_t{1}},
                           {"IMD_CARATULA", std::int32_t{20}},
                           {"IMD_NROIMPUTACION", imputacion},
                           {"IMD_GRUPOLINEA", grupo}};
        // Appends without looking for duplicates, so otras must not name one of the four columns
        // above. valor goes through conColumnas instead, and there a test replaces the default
        // VAL_CLASEVALOR.
        c.insert(c.end(), otras.begin(), otras.end());
        prueba::fila(*admin, "IECARATULASIMPDET", c);
    }
    // A value line of the transfer 1-20 (1 incoming, 2 outgoing).
    void valor(std::int16_t sentido, std::int16_t nroLinea, const char* total,
               const prueba::Columnas& otras = {}) {
        prueba::Columnas c{{"VAL_SUCURSAL", std::int16_t{1}},   {"VAL_CARATULA", std::int32_t{20}},
                           {"VAL_NROLINEA", nroLinea},          {"VAL_VALORINGEGR", sentido},
                           {"VAL_CLASEVALOR", std::int16_t{1}}, {"VAL_TOTAL", tesoreriatest::pesos(total)}};
        prueba::fila(*admin, "IECARATULASVAL", tesoreriatest::conColumnas(c, otras));
    }

    // Opens the transfer by name in a mode (carátula 1-numero for 4), as its callers do.
    void abrir(std::uint8_t accion, const std::function<void(IEMFRMTransfValores&)>& usuario,
               std::int32_t numero = 20, ui::Form* llamador = nullptr) {
        // The handler has to be in place before the opening, because it plays the user while the
        // modal form is up. The cast to a reference throws if another form arrives under this
        // name.
        host().onModal("IEMFRMTransfValores",
                       [&](ui::Form& f) { usuario(dynamic_cast<IEMFRMTransfValores&>(f)); });
        forms::Apertura a{s(), "IEMFRMTransfValores"};
        a.llamador = llamador;
        a.propiedades = {{"Action", Value::byte(accion)},
                         {"primeractivacion", Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", Value(numero)}};
        // A fatal assertion returns from abrir alone; the calling test goes on after it.
        ASSERT_TRUE(forms::AbrirFormulario(a));
        // An answer left over would be taken by a later dialog, so none may remain once the form
        // has closed.
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
    // The voucher code typed and left, as the user does.
    static void codigo(IEMFRMTransfValores& f, std::string valor, ui::Control& siguiente) {
        // Focus goes in first and then on to siguiente, so the control is really left and its
        // leave handling runs. siguiente must therefore be another control that can take the
        // focus.
        f.FmskCodComp.setFocus();
        forms::CMAsignaControl(f, f.FmskCodComp, false, "", valor);
        siguiente.setFocus();
    }
    bool registrado() const {
        for (const forms::RegistroFormulario& r : lib_->TablaFormularios)
            if (r.NombreFormulario == "IEMFRMTransfValores") return true;
        return false;
    }
    // Counts the locks held on one cheque key: 0 when it is free.
    int bloqueos(const char* clave) {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IEDOCUMENTOS' AND BLO_CLAVE = ?",
                      {Value(clave)});
    }
    // A negative index means that nothing is selected and gives an empty text, so list is not
    // asked for an invalid position.
    static std::string elegido(const ui::ComboBox& c) {
        return c.listIndex() < 0 ? "" : c.list(c.listIndex());
    }

    // Null until SetUp has finished, also after a skip; registrado dereferences it without a
    // check.
    std::unique_ptr<forms::Libreria> lib_;
};

}  // namespace transferenciastest
