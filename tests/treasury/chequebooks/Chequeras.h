// What the chequebook windows' tests share: a company on each engine with the value classes 2 and 10,
// bank 7 with three bank accounts (123/4 printing its cheques with format 12, 555/0 without a format,
// 999/9 closed), the formats 12 and 32767, a station with the forms library and the treasury forms
// registered, and helpers that register chequebooks and cheques and drive a field as the user does.
#pragma once

#include "forms/Libreria.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Registro.h"

#include <memory>
#include <string>

namespace chequerastest {

class Chequeras : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'Pesos', 0)");
        admin->execute(
            "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES "
            "(2, 'Cheque', 'che'), (10, 'Cheque Electrónico', 'ech'), (11, 'Crédito', 'tcr')");
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES "
            "(7, 'GAL', 'Banco de Galicia'), (11, 'NAC', 'Banco de la Nación')");
        admin->execute(
            "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_DENOMINACION, BCT_FECHABAJA, "
            "BCT_CAUT_FORMATO) VALUES (7, '123/4', 'Cuenta corriente', '1900-01-01', 12), (7, '555/0', "
            "'Caja de ahorro', '1900-01-01', 0), (7, '999/9', 'Cuenta cerrada', '2024-06-30', 0)");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_TOPENUMERADOR, "
            "TCC_FORPREIMPRESO) VALUES ('FC', '12', 'Cheques Galicia', 7, '123/4'), ('FC', '32767', "
            "'Echeq', 0, '')");
        s().GLO_Subsistema = "Orvanel";
        s().GLO_NivelUsuario = 5;
        treasury::RegistrarFormularios();
        lib_ = std::make_unique<forms::Libreria>(host());
    }
    void TearDown() override {
        lib_.reset();
        BaseTesoreria::TearDown();
    }

    void chequera(const char* cuenta, const char* desde, const char* hasta, db::Value formato,
                  std::int16_t clase = 0, std::int16_t banco = 7) {
        prueba::fila(*admin, "IEBANCOSCHEQUERAS",
                     {{"BCQ_CODIGOBANCO", banco},
                      {"BCQ_CODIGOCTACTE", cuenta},
                      {"BCQ_DESDECHEQUE", desde},
                      {"BCQ_HASTACHEQUE", hasta},
                      {"BCQ_CLASECHEQUE", clase},
                      {"BCQ_CAUT_FORMATO", formato},
                      {"BCQ_FECHAINGRESO", db::DateTime::date(2024, 10, 15)}});
    }
    void libro(const char* letra, std::int32_t proximo, std::int32_t ultimo, std::int32_t impreso) {
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", "FC"},
                      {"TCO_SUCURSAL", std::int16_t{12}},
                      {"TCO_LETRA", letra},
                      {"TCO_NUMEROINICIO", proximo},
                      {"TCO_NUMEROFINAL", ultimo},
                      {"TCO_NUMEROIMPRESO", impreso}});
    }
    // A button of a window the user's level may not use.
    void sinPermiso(const std::string& formulario, const std::string& boton) {
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES ('Orvanel', ?, ?, 0, 'x', 0, 9, 0)",
            {db::Value(formulario), db::Value(boton)});
    }
    int filas(const char* tabla) { return contar(std::string("SELECT COUNT(*) FROM ") + tabla); }
    // The chequebooks of bank 7 as "first-last".
    std::string chequeras() {
        std::string r;
        for (db::RecordSet rs = admin->query(
                 "SELECT BCQ_DESDECHEQUE, BCQ_HASTACHEQUE FROM IEBANCOSCHEQUERAS ORDER BY BCQ_DESDECHEQUE");
             !rs.eof(); rs.moveNext())
            r += (r.empty() ? "" : " ") + rs[0].toText() + "-" + rs[1].toText();
        return r;
    }

    // The user puts a value in a field and leaves it with Tab.
    template <class Campo>
    static void escribirYSalir(ui::Form& f, Campo& campo, const std::string& texto) {
        campo.setFocus();
        campo.setText(texto);
        f.pressKey(ui::keys::Tab);
    }

    std::unique_ptr<forms::Libreria> lib_;
};

}  // namespace chequerastest
