// What the lookup tests share: a fresh company database on each engine, a session connected to it
// with the parameter row loaded, the forms library of its host, the lookups registered, and helpers that show
// a dialog as a caller does and read its grid.
#pragma once

#include "forms/Libreria.h"
#include "lookups/Ayuda.h"
#include "lookups/Registro.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Empresa.h"
#include "treasury/library/Parametros.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ayudastest {

class Ayudas : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        lookups::RegistrarFormularios();
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        prueba::parametrosEmpresa(*admin, {{"PAR_GEN_FECHASINI", db::Value("19000101")},
                                           {"PAR_GEN_MONEDAPESOS", db::Value(std::int16_t{1})},
                                           {"PAR_GEN_MONEDADOLARES", db::Value(std::int16_t{2})}});
        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        treasury::IECargarParametros(*s_);
        lib_ = std::make_unique<forms::Libreria>(host_);
    }
    void TearDown() override {
        if (s_) {
            s_->conexion.reset();
            s_->Graba_conexion.reset();
            s_->GLO_ConexionADO.reset();
        }
        s_.reset();
        EXPECT_TRUE(host_.failures().empty()) << host_.failures().front();
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }

    data::Session& s() { return *s_; }

    // What the cheque lists show: the value classes (cash and the four of the cheque lists) and the
    // banks 7 and 11.
    void clasesYBancos() {
        admin->execute(
            "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES "
            "(1, 'Efectivo', 'efe'), (2, 'Cheque', 'che'), (10, 'Cheque Electrónico', 'ech'), "
            "(11, 'Crédito', 'tcr'), (12, 'Débito', 'tde')");
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES "
            "(7, 'NAC', 'Banco de la Nación'), (11, 'GAL', 'Banco Galicia')");
    }

    // Shows the dialog (not modally, so the test drives it) in select mode with its first activation.
    template <class Dialogo>
    void abrir(Dialogo& d) {
        d.Action = 5;
        d.primeractivacion = true;
        d.show();
    }

    // The rows of the grid that hold a written value.
    static int filasEscritas(const ui::Grid& g) {
        int n = 0;
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c = 1; c <= g.maxCols(); ++c)
                if (!g.isCellEmpty(r, c)) {
                    ++n;
                    break;
                }
        return n;
    }
    // Forgets what the grid holds, so that the next step shows what it writes.
    static void vaciar(ui::Grid& g) { g.clear(ui::Block::all()); }

    // The texts of a column over rows desde..hasta.
    static std::vector<std::string> columna(const ui::Grid& g, int col, int desde, int hasta) {
        std::vector<std::string> out;
        for (int r = desde; r <= hasta; ++r) out.push_back(g.text(r, col));
        return out;
    }

    // The cursor: the grid's active row, painted, and the list's current row.
    static void esperarCursor(lookups::Ayuda& d, int fila) {
        EXPECT_EQ(d.grilla.activeRow(), fila);
        EXPECT_EQ(d.grilla.backColor(fila, 1), ui::rgb(0, 0, 0)) << "row " << fila << " is not painted";
        ASSERT_TRUE(d.GR_Det);
        EXPECT_EQ(d.GR_Det->AbsolutePosition(), fila);
    }

    ui::TestHost host_;
    std::unique_ptr<data::Session> s_;
    std::unique_ptr<forms::Libreria> lib_;
};

}  // namespace ayudastest
