// Stand-ins for the value-line dialogs a values grid opens: each one records its name and the
// properties it was given, then answers as the test set (none: it is left without accepting).
#pragma once

#include "data/Session.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Filas.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tesoreriatest {

class DialogosValor {
  protected:
    void sustituirDialogos(data::Session& s, const std::vector<const char*>& nombres) {
        for (const char* d : nombres)
            dialogos_.emplace_back(
                std::make_unique<prueba::AperturaSustituta>(d, [this, d, &s](forms::Apertura& a) {
                    abiertos_.push_back(d);
                    dado_.clear();
                    for (const auto& [n, v] : a.propiedades) dado_[n] = v.toText();
                    if (respuesta_) respuesta_(s.LineaValor);
                }));
    }

    // The value classes a values grid's test names, by their abbreviations, and every value dialog
    // replaced.
    void clasesYDialogos(db::Connection& c, data::Session& s) {
        c.execute(
            "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES (1, "
            "'Efectivo', 'EFE'), (2, 'Cheque', 'CHE'), (3, 'Depósito', 'DEP'), (4, 'Tarjeta', 'TAR'), (8, "
            "'Cuenta Contable', 'CTA'), (9, 'Interdepósito', 'INT')");
        sustituirDialogos(s, {"MFRMValorEfectivo", "MFRMValorCheque", "IEMFRMValorDeposito",
                              "IEMFRMValorTarjeta", "MFRMValorCuentaContable", "IEMFRMValorInterdeposito"});
    }
    // A dialog's answer: the line's amount in pesos at 1.
    static void enPesos(data::LineaValor& l, const char* total) {
        l.VAL_CODIGOMONEDA = 1;
        l.VAL_TOTALMONEDA = *db::Currency::parse(total);
        l.VAL_CAMBIOMONEDA = *db::Currency::parse("1");
        l.VAL_TOTAL = *db::Currency::parse(total);
    }
    // A value class the voucher code accepts in its values grid 1, in `moneda` (null: any).
    static void permitirClase(db::Connection& c, const char* tipo, const char* codigo, int clase,
                              const db::Value& moneda) {
        prueba::fila(c, "IETCOMPROBTCODIGOVAL",
                     {{"CCV_TIPO", tipo},
                      {"CCV_CODIGO", codigo},
                      {"CCV_TABLAVALORES", std::int16_t{1}},
                      {"CCV_CLASEVALOR", static_cast<std::int16_t>(clase)},
                      {"CCV_CODIGOMONEDA", moneda}});
    }

    std::vector<std::unique_ptr<prueba::AperturaSustituta>> dialogos_;
    std::vector<std::string> abiertos_;
    std::map<std::string, std::string> dado_;
    std::function<void(data::LineaValor&)> respuesta_;
};

}  // namespace tesoreriatest
