// The D/C current-account notes of a treasury document (the receipt's and the payment order's check
// them alike): the rows they need and their cell checks as one table of cases.
#pragma once

#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "platform/db/Connection.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Filas.h"
#include "tests/support/FilasContables.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace tesoreriatest {

// The accounts 1-1 ("CLIENTE UNO") and 1-2 (restricted to the user ANA, made the session's user), the
// type "DR" with a debit note "NDI" ("Intereses", side D, with its ledger account) and a code "SIN" (side
// H) without one.
inline void FilasNotasDC(db::Connection& admin, data::Session& s) {
    prueba::cuenta(admin, 1, 1, "20123456786");
    prueba::cuenta(admin, 1, 2, "20111111112");
    admin.execute("UPDATE MAESTROCUENTAS SET MAE_RAZONSOCIAL = 'CLIENTE UNO' WHERE MAE_CODIGO = 1");
    admin.execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('DR', 'Notas')");
    prueba::fila(admin, "IETCOMPROBTCODIGO",
                 {{"TCC_TIPO", "DR"},
                  {"TCC_CODIGO", "NDI"},
                  {"TCC_DENOMINACION", "Intereses"},
                  {"TCC_AFECTACION", "D"},
                  {"TCC_CUENTAFISICA", db::Value(prueba::cuenta5(20))}});
    prueba::fila(admin, "IETCOMPROBTCODIGO",
                 {{"TCC_TIPO", "DR"}, {"TCC_CODIGO", "SIN"}, {"TCC_AFECTACION", "H"}});
    s.GLO_Usuario = "ANA";
    prueba::fila(admin, "SEG_USUARIOSRESTRICCIONES",
                 {{"SUC_UENUSUARIO", s.GLO_CodigoUEN},
                  {"SUC_USUARIO", "ANA"},
                  {"SUC_TIPOENTIDAD", "1"},
                  {"SUC_CAMPO1ENTIDAD", "1"},
                  {"SUC_CAMPO2ENTIDAD", "2"},
                  {"SUC_OPERACION", "A"},
                  {"SUC_INCLUYEEXCLUYE", "E"}});
}

// The cell check of a note (columns 2 "Cuenta", 6 "Código D/C", 14, 15 the side, 16 the amount): the
// account by its UEN only, unknown, restricted, known; the code missing, unknown, without ledger account,
// usable; the side; the amount 0 in either spelling refused, any sign accepted.
struct CasoNotaDC {
    int columna;
    const char* valor;
    const char* mensaje;  // nullptr: accepted
};
inline constexpr CasoNotaDC kCasosNotaDC[] = {
    {2, "", "\r\nEl dato CUENTA es obligatorio."},
    {2, "01", "Cuenta Inexistente"},
    {2, "0199", "Cuenta Inexistente"},
    {2, "0102", "Acceso Denegado por Módulo de Seguridad"},
    {2, "01000002", "Acceso Denegado por Módulo de Seguridad"},
    {2, "011", nullptr},
    {6, "", "\r\nEl dato CODIGO DE D/C es obligatorio."},
    {6, "DRXX", "Código Débito/Crédito Inexistente"},
    {6, "DRSIN", "Cuenta Contable Inexistente"},
    {6, "DRNDI", nullptr},
    {14, "", nullptr},
    {15, "", "\r\nEl dato  es obligatorio."},
    {15, "d", "Afectacion debe ser D o H"},
    {15, "H", nullptr},
    {16, "", "\r\nEl dato MONTO PESOS es obligatorio."},
    {16, "0", "\r\nEl dato MONTO PESOS es obligatorio."},
    {16, "0.00", "\r\nEl dato MONTO PESOS es obligatorio."},
    {16, "-5.00", nullptr},
    {16, "-15.5", nullptr},
};

// Each case typed on row 1 of `g` and checked by `validar`, a refusal with its validation message.
inline void ProbarCeldasNotaDC(ui::TestHost& host, ui::Grid& g,
                               const std::function<bool(int columna)>& validar) {
    for (const CasoNotaDC& c : kCasosNotaDC) {
        g.setValue(1, c.columna, c.valor);
        if (c.mensaje)
            host.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                               "Mensaje de Validacion");
        EXPECT_EQ(validar(c.columna), c.mensaje == nullptr) << c.columna << " " << c.valor;
    }
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// The refills and lookups of a note on the rows of FilasNotasDC, through the form's refill
// `actualizar`(row, column) and its "..." handler `boton`(column, row): an account accepted as it was
// entered keeps its name, a changed one is looked up again; the account lookup left without a choice
// changes nothing and says nothing, and a choice the check refuses (the restricted 1-2) gives the former
// account back; no code lookup opens beyond the first empty row; the code lookup, offered the codes of
// entity type 1 and origin 2, left without a choice on the empty row says the code is required and
// leaves it empty; a chosen code fills its name and its side (over the row's own) and the cursor goes on
// to "Detalle"; a chosen code the check refuses gives the former code back.
inline void ProbarBusquedasNotaDC(ui::TestHost& host, data::Session& s, ui::Grid& g,
                                  forms::DefinicionTabla& t,
                                  const std::function<void(int fila, int columna)>& actualizar,
                                  const std::function<void(int columna, int fila)>& boton) {
    const auto avisa = [&](const std::string& texto) {
        host.expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validacion");
    };
    g.setMaxRows(2);
    g.setValue(1, 2, "011");
    g.setValue(1, 5, "ANTES");
    t.Columna(2).ValorGuardado = "011";
    actualizar(1, 2);
    EXPECT_EQ(g.value(1, 5), "ANTES");
    t.Columna(2).ValorGuardado = "";
    actualizar(1, 2);
    EXPECT_EQ(g.value(1, 5), "CLIENTE UNO");

    int cuentas = 0;
    {
        prueba::AperturaSustituta ayuda("MFRMGrillaMaestroCuentas", [&](forms::Apertura&) { ++cuentas; });
        boton(3, 1);
        EXPECT_EQ(g.value(1, 2), "011");
        EXPECT_TRUE(host.messages().empty());
    }
    {
        prueba::AperturaSustituta ayuda("MFRMGrillaMaestroCuentas", [&](forms::Apertura&) {
            ++cuentas;
            s.GLO_UenElegida = 1;
            s.GLO_CodigoElegido = 2;
        });
        avisa("Acceso Denegado por Módulo de Seguridad");
        boton(3, 1);
        EXPECT_EQ(g.value(1, 2), "011");
        EXPECT_EQ(g.value(1, 5), "CLIENTE UNO");
    }
    EXPECT_EQ(cuentas, 2);

    int abiertas = 0;
    std::map<std::string, std::string> dado;
    std::string tipo, codigo;
    prueba::AperturaSustituta codigos("MFRMAyuCodComprobante", [&](forms::Apertura& a) {
        ++abiertas;
        for (const auto& [n, v] : a.propiedades) dado[n] = v.toText();
        a.resultado["selfila"] = db::Value(std::int32_t{tipo.empty() ? -1 : 1});
        if (!tipo.empty()) {
            a.resultado["TCC_TIPO"] = db::Value(tipo);
            a.resultado["TCC_CODIGO"] = db::Value(codigo);
        }
    });
    boton(7, 3);
    EXPECT_EQ(abiertas, 0);
    avisa("\r\nEl dato CODIGO DE D/C es obligatorio.");
    boton(7, 2);
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(g.value(2, 6), "");
    EXPECT_EQ(dado["origen"], "2");
    EXPECT_EQ(dado["tipoentidad"], "1");
    g.setValue(1, 15, "H");
    tipo = "DR", codigo = "NDI";
    boton(7, 1);
    EXPECT_EQ(g.value(1, 6), "DRNDI");
    EXPECT_EQ(g.value(1, 9), "Intereses");
    EXPECT_EQ(g.value(1, 15), "D");
    EXPECT_EQ(g.activeCol(), 14);
    codigo = "SIN";
    avisa("Cuenta Contable Inexistente");
    boton(7, 1);
    EXPECT_EQ(g.value(1, 6), "DRNDI");
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

}  // namespace tesoreriatest
