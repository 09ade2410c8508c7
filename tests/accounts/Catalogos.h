// What the tests of the account master's catalogue forms share: the account fixture with the forms
// library of its host, the parameter row with a chart in levels 1-2-2-2-2 ("1.01.02.03.04"), the audit
// rows of a table, and a catalogue of procedures in which one of them fails on a given call.
#pragma once

#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "tests/accounts/Cuentas.h"
#include "treasury/library/Parametros.h"

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace cuentastest {

class Catalogos : public Cuentas {
  protected:
    void SetUp() override {
        Cuentas::SetUp();
        if (IsSkipped()) return;
        prueba::parametrosEmpresa(*admin, {{"PAR_GEN_FECHASINI", db::Value("19000101")},
                                           {"PAR_GEN_MONEDAPESOS", db::Value(std::int16_t{1})},
                                           {"PAR_GEN_MONEDADOLARES", db::Value(std::int16_t{2})},
                                           {"PAR_CTB_NIVELCODCTA", db::Value(std::int16_t{5})},
                                           {"PAR_CTB_DIGITOSNIVEL1", db::Value(std::int16_t{1})},
                                           {"PAR_CTB_DIGITOSNIVEL2", db::Value(std::int16_t{2})},
                                           {"PAR_CTB_DIGITOSNIVEL3", db::Value(std::int16_t{2})},
                                           {"PAR_CTB_DIGITOSNIVEL4", db::Value(std::int16_t{2})},
                                           {"PAR_CTB_DIGITOSNIVEL5", db::Value(std::int16_t{2})}});
        treasury::IECargarParametros(s());
        lib_ = std::make_unique<forms::Libreria>(host_);
    }
    void TearDown() override {
        Cuentas::TearDown();
        lib_.reset();
    }

    // "operation|information" of each audit row of the table, in the order written.
    std::vector<std::string> auditoria(const std::string& tabla) {
        std::vector<std::string> out;
        db::RecordSet rs = admin->query(
            "SELECT AUD_OPERACION, AUD_INFORMACION FROM AUDITORIA WHERE AUD_TABLA = ? ORDER BY AUD_FECHA",
            {db::Value(tabla)});
        for (; !rs.eof(); rs.moveNext()) out.push_back(rs[0].toText() + "|" + rs[1].toText());
        return out;
    }
    std::int64_t contar(const std::string& sql, const db::Params& p = {}) {
        return admin->scalar(sql, p).toInt32();
    }

    // The session calls its procedures through a catalogue of the test's own: the procedure named
    // raises a database error on its call number `llamada` (counted from 1), or on every call (0).
    void fallaProcedimiento(const std::string& nombre, int llamada = 0) {
        for (const std::string& p : db::Catalogue::global().names()) {
            db::Procedure proc = *db::Catalogue::global().find(p);
            if (os::asciiUpper(p) == os::asciiUpper(nombre)) {
                proc.body = [cuerpo = proc.body, llamada,
                             n = std::make_shared<int>(0)](db::ProcedureCall& c) {
                    if (llamada == 0 || ++*n == llamada)
                        throw db::Error(db::ErrorKind::General, "falla de prueba");
                    cuerpo(c);
                };
            }
            catalogo_.add(std::move(proc));
        }
        s().Catalogo = &catalogo_;
    }

    std::unique_ptr<forms::Libreria> lib_;
    db::Catalogue catalogo_;
};

// The chart's internal code of "1.01.xx": five-digit blocks, seven of them.
inline std::string cuentaInterna(int n1, int n2, int n3 = 0) {
    char t[40];
    std::snprintf(t, sizeof t, "%05d%05d%05d%05d%05d%05d%05d", n1, n2, n3, 0, 0, 0, 0);
    return t;
}

}  // namespace cuentastest
