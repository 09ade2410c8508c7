// What the treasury library's tests share: a fresh company database on each engine, a station
// connected to it, and the parameter row (pesos 1, dollar 2) loaded as the main menu loads it.
#pragma once

#include "tests/support/Empresa.h"
#include "treasury/library/Parametros.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tesoreriatest {

inline db::Currency pesos(const char* t) {
    return *db::Currency::parse(t);
}

// A chequebook of a bank account: its range, cheque class (0 normal, 1 deferred) and format (32767
// an e-chequebook; Null none).
inline void chequera(db::Connection& c, std::int16_t banco, const char* cuenta, const char* desde,
                     const char* hasta, std::int16_t clase, db::Value formato) {
    prueba::fila(c, "IEBANCOSCHEQUERAS",
                 {{"BCQ_CODIGOBANCO", banco},
                  {"BCQ_CODIGOCTACTE", cuenta},
                  {"BCQ_DESDECHEQUE", desde},
                  {"BCQ_HASTACHEQUE", hasta},
                  {"BCQ_CLASECHEQUE", clase},
                  {"BCQ_CAUT_FORMATO", formato}});
}

// A row's columns with `otras` over them: a column named again takes the new value, a new one is added.
inline prueba::Columnas conColumnas(prueba::Columnas c, const prueba::Columnas& otras) {
    for (const auto& [columna, valor] : otras) {
        bool cambiada = false;
        for (auto& [nombre, v] : c)
            if (nombre == columna) v = valor, cambiada = true;
        if (!cambiada) c.emplace_back(columna, valor);
    }
    return c;
}

// Whether the stored entry `numero` of branch `sucursal` balances in pesos with something on each side,
// as every document's save must post it; the failure says both sides.
inline testing::AssertionResult AsientoBalanceado(db::Connection& c, std::int16_t sucursal,
                                                  std::int32_t numero) {
    db::Currency debe, haber;
    db::RecordSet r = c.query(
        "SELECT ASD_COLUMNA, SUM(ASD_TOTAL) AS TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND "
        "ASD_NUMEROASIENTOINT = ? GROUP BY ASD_COLUMNA",
        {db::Value(sucursal), db::Value(numero)});
    for (; !r.eof(); r.moveNext())
        (r["ASD_COLUMNA"].toText() == "D" ? debe : haber) = r["TOTAL"].toCurrencyOr(db::Currency{});
    if (debe > db::Currency{} && debe == haber) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "entry " << numero << ": Debe " << debe.toString() << ", Haber " << haber.toString();
}

// The company a treasury document's form tests open it on: the parameter row (with `parametros`
// besides), the currencies, the branches with their cash desks and the operator 2-5 of each (cash
// desk 3), the document's voucher type with its code and the accounting document the code posts to, in
// each branch of `sucursalesDocumento`. The session works as that operator on the first branch.
struct EmpresaDocumento {
    struct Moneda {
        std::int16_t codigo;
        const char* denominacion;
        std::int16_t tipoUso;
    };
    struct Sucursal {
        std::int16_t codigo;
        const char* denominacion;
        const char* operador;  // the name of its operator 2-5
    };
    struct Caja {
        std::int16_t sucursal;
        std::int32_t codigo;
        const char* abreviatura;
    };
    prueba::Columnas parametros{};
    std::vector<Moneda> monedas{{1, "Pesos", 0}};
    std::vector<Sucursal> sucursales{{1, "Casa Central", "Ana Cajera"}};
    std::vector<Caja> cajas{};
    const char* tipo = "";
    const char* denominacionTipo = "";
    const char* codigo = "";
    const char* denominacionCodigo = "";
    prueba::Columnas columnasCodigo{};  // the code's columns besides its keys, name and document
    const char* documento = "";
    const char* denominacionDocumento = "";
    std::vector<std::int16_t> sucursalesDocumento{1};
    bool cajaDelOperador = true;  // the operator of branch 1 may use its cash desk 3 (IEOPERCAJAS)
};

class BaseTesoreria : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana_ = estacion("ANA", "PC-ANA");
        s().GLO_CodigoUEN = s().GLO_UenProceso = 1;
        s().GLO_FechaResto = db::DateTime::date(2024, 12, 1);
    }
    void TearDown() override {
        ana_.reset();
        EmpresaTest::TearDown();
    }
    // The company row of a withholding agent of IIBB, income tax and VAT (VAT condition 0), read as the
    // login reads it, and the letter rules in force from 2020 (implementations 13 and 32).
    void empresaAgenteRetenciones() {
        admin->execute("DELETE FROM IEEMPRESA");
        prueba::fila(*admin, "IEEMPRESA",
                     {{"EMP_NOMBRE", "Acopios de Prueba S.A."},
                      {"EMP_RETENCIONGAN", "S"},
                      {"EMP_RETENCIONIBR", "S"},
                      {"EMP_RETIVA3125", "S"},
                      {"EMP_SITUACIONIVA", std::int16_t{0}}});
        s().GLO_RsEmpresa = s().conexion->query("SELECT * FROM IEEMPRESA");
        for (std::int16_t codigo : {std::int16_t{13}, std::int16_t{32}})
            prueba::fila(*admin, "IMPLEMENTACIONESFECHA",
                         {{"IFH_CODIGO", codigo}, {"IFH_FECHAVIGENCIA", db::DateTime::date(2020, 1, 1)}});
    }
    // The parameter row with these columns besides the empty date and the two currencies, loaded.
    void cargarParametros(const prueba::Columnas& otras = {}) {
        prueba::Columnas c{{"PAR_GEN_FECHASINI", db::Value("19000101")},
                           {"PAR_GEN_MONEDAPESOS", db::Value(std::int16_t{1})},
                           {"PAR_GEN_MONEDADOLARES", db::Value(std::int16_t{2})}};
        c.insert(c.end(), otras.begin(), otras.end());
        prueba::parametrosEmpresa(*admin, c);
        treasury::IECargarParametros(s());
    }
    void cambio(std::int16_t moneda, db::DateTime dia, const db::Value& venta,
                const db::Value& compra = db::Value()) {
        prueba::fila(*admin, "IECAMBIOSDIARIOS",
                     {{"CMD_MONEDA", db::Value(moneda)},
                      {"CMD_FECHA", db::Value(dia)},
                      {"CMD_CAMBIO", venta},
                      {"CMD_CAMBIOCOMPRA", compra}});
    }
    // The value classes of the cheque forms (2, 10, 11, 12) and the banks 7 and 11.
    void clasesChequeYBancos() {
        admin->execute(
            "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES "
            "(2, 'Cheque', 'che'), (10, 'Cheque Electrónico', 'ech'), (11, 'Crédito', 'tcr'), "
            "(12, 'Débito', 'tde')");
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES "
            "(7, 'NAC', 'Banco de la Nación'), (11, 'GAL', 'Banco Galicia')");
    }
    // What a treasury document's form reads of its branch: the branch 1 "Casa Central", the pesos and the
    // operator 2-5 "Ana Cajera" of the cash desk 3, the session's operator.
    void sucursalYOperador() {
        prueba::fila(*admin, "IEMONEDAS",
                     {{"MON_CODIGO", std::int16_t{1}},
                      {"MON_DENOMINACION", "Pesos"},
                      {"MON_TIPOUSO", std::int16_t{0}}});
        prueba::fila(*admin, "IESUCURSALES",
                     {{"SUC_CODIGO", std::int16_t{1}}, {"SUC_DENOMINACION", "Casa Central"}});
        prueba::fila(*admin, "IEOPERADORES",
                     {{"OPE_SUCURSAL", std::int16_t{1}},
                      {"OPE_GRUPO", std::int16_t{2}},
                      {"OPE_CODIGO", std::int16_t{5}},
                      {"OPE_DENOMINACION", "Ana Cajera"},
                      {"OPE_CAJA", std::int32_t{3}}});
        s().GLO_Subsistema = "Orvanel";
        s().GLO_OperadorGrupo = 2;
        s().GLO_OperadorCodigo = 5;
    }
    // The operator 2-5 of branch 1 may use that cash desk.
    void cajaOperador(std::int32_t caja) {
        prueba::fila(*admin, "IEOPERCAJAS",
                     {{"OCC_SUCURSAL", std::int16_t{1}},
                      {"OCC_GRUPO", std::int16_t{2}},
                      {"OCC_OPERADOR", std::int16_t{5}},
                      {"OCC_CAJA", caja}});
    }
    // The company of a document's form tests (EmpresaDocumento), on the processing date 2024-12-02.
    void empresaDocumento(const EmpresaDocumento& e) {
        prueba::fila(*admin, "FECHAS",
                     {{"FEH_CODIGO", std::int16_t{1}}, {"FEH_FECHA", db::DateTime::date(2024, 12, 2)}});
        cargarParametros(e.parametros);
        for (const auto& m : e.monedas)
            prueba::fila(
                *admin, "IEMONEDAS",
                {{"MON_CODIGO", m.codigo}, {"MON_DENOMINACION", m.denominacion}, {"MON_TIPOUSO", m.tipoUso}});
        for (const auto& b : e.sucursales)
            prueba::fila(*admin, "IESUCURSALES",
                         {{"SUC_CODIGO", b.codigo}, {"SUC_DENOMINACION", b.denominacion}});
        prueba::fila(*admin, "IETCOMPROB",
                     {{"TCB_TIPO", e.tipo},
                      {"TCB_DENOMINACION", e.denominacionTipo},
                      {"TCB_TIPOENTIDAD", std::int16_t{1}}});
        for (const auto& c : e.cajas)
            prueba::fila(
                *admin, "IECAJAS",
                {{"CAJ_SUCURSAL", c.sucursal}, {"CAJ_CODIGO", c.codigo}, {"CAJ_ABREVIATURA", c.abreviatura}});
        for (const auto& b : e.sucursales)
            prueba::fila(*admin, "IEOPERADORES",
                         {{"OPE_SUCURSAL", b.codigo},
                          {"OPE_GRUPO", std::int16_t{2}},
                          {"OPE_CODIGO", std::int16_t{5}},
                          {"OPE_DENOMINACION", b.operador},
                          {"OPE_CAJA", std::int32_t{3}}});
        if (e.cajaDelOperador) cajaOperador(3);
        prueba::Columnas codigo{{"TCC_TIPO", e.tipo},
                                {"TCC_CODIGO", e.codigo},
                                {"TCC_DENOMINACION", e.denominacionCodigo},
                                {"TCC_DOCCONTABLE", e.documento}};
        codigo.insert(codigo.end(), e.columnasCodigo.begin(), e.columnasCodigo.end());
        prueba::fila(*admin, "IETCOMPROBTCODIGO", codigo);
        for (std::int16_t sucursal : e.sucursalesDocumento)
            prueba::fila(*admin, "IECTBDOCCONTABLES",
                         {{"CTD_SUCURSAL", sucursal},
                          {"CTD_DOCCONTABLE", e.documento},
                          {"CTD_DENOMINACION", e.denominacionDocumento}});
        s().GLO_Subsistema = "Orvanel";
        s().GLO_OperadorGrupo = 2;
        s().GLO_OperadorCodigo = 5;
    }
    data::Session& s() { return *ana_->s; }
    prueba::HostEstacion& host() { return ana_->host; }
    // Two stations ("LUIS" and "EVA", with the parameters loaded) saving at once, each in a process of
    // its own: both start together and run `grabar` `veces` times; each save must answer true.
    void dosEstacionesALaVez(int veces, const std::function<bool(data::Session&)>& grabar) {
        prueba::Pipe tubo;
        pid_t hijos[2];
        for (int i = 0; i < 2; ++i) {
            hijos[i] = fork();
            ASSERT_GE(hijos[i], 0);
            if (hijos[i] != 0) continue;
            int rc = 0;
            try {
                auto e = estacion(i == 0 ? "LUIS" : "EVA", i == 0 ? "PC-LUIS" : "PC-EVA");
                treasury::IECargarParametros(*e->s);
                if (tubo.receive() != 'G') _exit(3);
                for (int vez = 0; vez < veces; ++vez)
                    if (!grabar(*e->s)) rc = 2;
            } catch (const std::exception& ex) {
                std::fprintf(stderr, "station %d: %s\n", i, ex.what());
                rc = 1;
            } catch (...) {
                std::fprintf(stderr, "station %d failed\n", i);
                rc = 1;
            }
            _exit(rc);
        }
        for (int i = 0; i < 2; ++i) tubo.send('G');
        for (pid_t h : hijos) {
            const int status = prueba::terminarEstacion(h);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);
        }
    }

    std::unique_ptr<prueba::Estacion> ana_;
};

}  // namespace tesoreriatest
