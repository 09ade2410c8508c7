// A new receipt's values grid: the value-type check, the due-date and total checks, the type button
// with its lookup and the value-line dialogs (stand-ins that answer as an accepting or a leaving
// dialog does), the row keys and the deletion of rows with their cheque locks (two stations). On both
// engines.
#include "tests/support/Aperturas.h"
#include "tests/treasury/DialogosValor.h"
#include "tests/treasury/receipt/Recibos.h"
#include "treasury/library/Registro.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/library/value_lines/MFRMValorEfectivo.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace recibostest;
using tesoreriatest::pesos;
namespace cv = treasury::receipt::colvalores;
namespace tab = treasury::receipt::solapa;

class ValoresRecibo : public Recibos, protected tesoreriatest::DialogosValor {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES (1, "
            "'Efectivo', 'EFE'), (2, 'Cheque', 'CHE'), (3, 'Depósito', 'DEP'), (4, 'Tarjeta', 'TAR'), (5, "
            "'Otros', 'OTR'), (8, 'Cuenta Contable', 'CTA')");
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dolares', 0)");
        sustituirDialogos(s(), {"MFRMValorEfectivo", "MFRMValorCheque", "IEMFRMValorDeposito",
                                "IEMFRMValorTarjeta", "MFRMValorCuentaContable"});
    }
    void TearDown() override {
        dialogos_.clear();
        Recibos::TearDown();
    }
    // The lookup stand-in chooses `clase` ("" closes it without a choice).
    void elegirEnAyuda(IEMFRMRecibos& f, int fila, const std::string& clase) {
        prueba::AperturaSustituta ayuda("MFRMAyuValores", [&](forms::Apertura& a) {
            ++ayudas_;
            a.resultado["selfila"] = Value(std::int32_t{clase.empty() ? -1 : 1});
            if (!clase.empty()) a.resultado["CVA_CODIGO"] = Value(clase);
        });
        f.SsprValores_ElegirValor(2, fila);
    }
    void nuevo(IEMFRMRecibos& f) {
        f.SsprValores.setFocus();
        treasury::AbrirCodComprobante(s(), "RC", "CL", f.PR_CodComprobante);
        f.FmskFechaIngreso.setText("02/12/2024");
    }
    static void cobrar(data::LineaValor& l, const char* total) { enPesos(l, total); }
    void permitir(int clase, const Value& moneda = Value()) {
        permitirClase(*admin, "RC", "CL", clase, moneda);
    }
    int tecla(IEMFRMRecibos& f, int fila, int columna, int k, bool ingreso = true) {
        f.SsprValores_EditarFila(fila, columna, k, ingreso);
        return k;
    }

    int ayudas_ = 0;
};

// The type, as one table: an abbreviation becomes its code; an unknown one, an unknown code; a code
// without permitted rows takes every type; a permitted cheque in currency 2 refuses currency 1 and
// passes an empty or 0 currency; the due date's 30 days, only for current-account kinds and documents;
// the total required.
TEST_P(ValoresRecibo, TheTypeDueDateAndTotalChecks) {
    abrir(1, [&](IEMFRMRecibos& f) {
        nuevo(f);
        ui::Grid& g = f.SsprValores;
        g.setMaxRows(2);
        struct Caso {
            const char* nombre;
            std::function<void()> antes;
            int columna;
            std::map<int, std::string> celdas;
            const char* mensaje;  // nullptr: accepted
            const char* clase;    // column 1 afterwards (nullptr: not looked at)
        };
        const auto nada = [] {};
        const Caso casos[] = {
            {"abbreviation", nada, 1, {{1, "EFE"}}, nullptr, "1"},
            {"unknown abbreviation", nada, 1, {{1, "XYZ"}}, "\r\nEl dato TIPO DE VALOR no existe.", "XYZ"},
            {"unknown code", nada, 1, {{1, "99"}}, "Tipo de Valor Inexistente", nullptr},
            {"no permitted rows", nada, 1, {{1, "3"}}, nullptr, "3"},
            {"required", nada, 1, {{1, ""}}, "\r\nEl dato TIPO DE VALOR es obligatorio.", nullptr},
            {"cheque in another currency",
             [&] { permitir(2, Value(std::int16_t{2})); },
             1,
             {{1, "2"}, {21, "1"}},
             "Tipo de Valor no Permitido",
             nullptr},
            {"cheque without currency", nada, 1, {{1, "2"}, {21, ""}}, nullptr, nullptr},
            {"cheque in currency 0", nada, 1, {{1, "2"}, {21, "0"}}, nullptr, nullptr},
            {"cheque in the permitted currency", nada, 1, {{1, "2"}, {21, "2"}}, nullptr, nullptr},
            {"a type without a permitted row", nada, 1, {{1, "3"}}, "Tipo de Valor no Permitido", nullptr},
            {"due 30 days before", nada, 11, {{1, "2"}, {11, "20241102"}}, nullptr, nullptr},
            {"due 31 days before", nada, 11, {{1, "2"}, {11, "20241101"}}, "Vencimiento Inválido", nullptr},
            {"no due date", nada, 11, {{1, "3"}, {11, ""}}, "Vencimiento Inválido", nullptr},
            {"cash has none", nada, 11, {{1, "1"}, {11, ""}}, nullptr, nullptr},
            {"total required",
             nada,
             cv::Total,
             {{cv::Total, ""}},
             "\r\nEl dato TOTAL DE VALOR es obligatorio.",
             nullptr},
        };
        for (const Caso& c : casos) {
            c.antes();
            for (int col : {1, 11, 21, cv::Total}) g.setValue(1, col, "");
            for (const auto& [col, v] : c.celdas) g.setValue(1, col, v);
            if (c.mensaje) avisa(c.mensaje);
            EXPECT_EQ(f.SsprValores_ValidarCelda(1, c.columna), c.mensaje == nullptr) << c.nombre;
            if (c.clase) {
                EXPECT_EQ(g.value(1, 1), c.clase) << c.nombre;
            }
        }
        // Receipt kinds 3 and 4 do not check the due date.
        for (int i = 0; i < f.McboCobranzaa.listCount(); ++i)
            if (f.McboCobranzaa.itemData(i) == treasury::receipt::cobranza::ConceptosIngresos)
                f.McboCobranzaa.setListIndex(i);
        g.setValue(1, 1, "2");
        g.setValue(1, 11, "20241101");
        EXPECT_TRUE(f.SsprValores_ValidarCelda(1, 11));
        f.clickControl(f.ScmdSalir);
    });
}

// The type button and the dialogs: a click off column 2 or far below the data only removes the mark;
// a lookup closed without choice changes nothing; the row's own class opens no dialog; a refused class
// gives the previous one back; a dialog left keeps the new class and every other cell; two cash lines
// of one currency pass; the ledger dialog is fixed to pesos at 1; an accepted deposit has origin "0".
TEST_P(ValoresRecibo, TheTypeButtonOpensTheClassDialog) {
    permitir(1);
    permitir(3);
    permitir(8);
    abrir(1, [&](IEMFRMRecibos& f) {
        nuevo(f);
        ui::Grid& g = f.SsprValores;
        forms::DefinicionTabla& t = f.Tabla(tab::Valores);
        f.CodigoMoneda = 2;
        f.FdblCambio.setValue("1000");
        // Cash, accepted: the line is written, completed, and a new entry row follows.
        respuesta_ = [](data::LineaValor& l) { cobrar(l, "150"); };
        elegirEnAyuda(f, 1, "1");
        EXPECT_EQ(abiertos_, std::vector<std::string>{"MFRMValorEfectivo"});
        EXPECT_EQ(dado_.count("FI_SpreadValores"), 0u);
        EXPECT_EQ(dado_["FI_CodigoMoneda"], "2");
        EXPECT_EQ(dado_["FI_Cambio"], "1000");
        EXPECT_EQ(g.value(1, cv::Total), "150");
        EXPECT_EQ(g.value(1, 4), "Efectivo");
        EXPECT_TRUE(g.locked(1, 1));
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(f.FdblValoresTotal.value(), "150");
        // A second cash line in the same currency.
        elegirEnAyuda(f, 2, "1");
        EXPECT_EQ(g.value(2, cv::Total), "150");
        EXPECT_EQ(g.maxRows(), 3);

        // Off column 2, or two rows below the data: only the mark goes.
        forms::MarcarFila(f, g, t, 1);
        f.SsprValores_ElegirValor(1, 3);
        EXPECT_EQ(t.FilaMarcada, 0);
        forms::MarcarFila(f, g, t, 1);
        elegirEnAyuda(f, 4, "1");
        f.SsprValores_ElegirValor(2, 5);
        EXPECT_EQ(t.FilaMarcada, 0);
        EXPECT_EQ(ayudas_, 2);

        // Row 3: no choice changes nothing; the refused class 4 gives the previous one back.
        abiertos_.clear();
        elegirEnAyuda(f, 3, "");
        EXPECT_EQ(g.value(3, 1), "");
        g.setValue(3, 1, "3");
        avisa("Tipo de Valor no Permitido");
        elegirEnAyuda(f, 3, "4");
        EXPECT_EQ(g.value(3, 1), "3");
        // The row's own class opens no dialog; the row check then asks for the deposit's due date.
        avisa("Vencimiento Inválido");
        elegirEnAyuda(f, 3, "3");
        EXPECT_TRUE(abiertos_.empty());
        // A dialog left without accepting keeps the new class and the other cells.
        g.setValue(3, 18, "nota");
        respuesta_ = nullptr;
        elegirEnAyuda(f, 3, "8");
        EXPECT_EQ(abiertos_, std::vector<std::string>{"MFRMValorCuentaContable"});
        EXPECT_EQ(dado_["FI_CodigoMoneda"], "1");
        EXPECT_EQ(dado_["FI_Cambio"], "1");
        EXPECT_EQ(dado_["FI_MonedaFija"], "1");
        EXPECT_EQ(g.value(3, 1), "8");
        EXPECT_EQ(g.value(3, 18), "nota");
        EXPECT_EQ(g.value(3, cv::Total), "");
        // An accepted deposit: its origin is "0".
        g.setValue(3, 1, "");
        g.setValue(3, 13, "7");
        respuesta_ = [](data::LineaValor& l) {
            cobrar(l, "40");
            l.VAL_RECEPTOR = "7";
            l.VAL_FECHAVENCIMIENTO = "20241202";
        };
        elegirEnAyuda(f, 3, "3");
        EXPECT_EQ(g.value(3, 13), "0");
        EXPECT_EQ(g.value(3, 8), "7");
        EXPECT_EQ(dado_["FI_SpreadValores"], "SsprValores");
        EXPECT_EQ(f.FdblValoresTotal.value(), "340");
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// Enter on a new row's type opens its dialog: accepted, the row is completed and a new row follows;
// left, the typed type goes. Read-only, Enter shows the dialog in view and moves on. Right on a row
// without a total says so and stays.
TEST_P(ValoresRecibo, RowKeysOpenTheDialogAndCheckTheRow) {
    abrir(1, [&](IEMFRMRecibos& f) {
        nuevo(f);
        ui::Grid& g = f.SsprValores;
        g.setValue(1, 1, "EFE");
        respuesta_ = [](data::LineaValor& l) { cobrar(l, "75"); };
        EXPECT_EQ(tecla(f, 1, 1, ui::keys::Return), 0);
        EXPECT_EQ(g.value(1, 1), "1");
        EXPECT_EQ(g.value(1, cv::Total), "75");
        EXPECT_TRUE(g.locked(1, 2));
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.activeRow(), 2);
        EXPECT_EQ(g.activeCol(), 1);

        respuesta_ = nullptr;
        g.setValue(2, 1, "1");
        tecla(f, 2, 1, ui::keys::Return);
        EXPECT_EQ(g.value(2, 1), "");
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.activeRow(), 2);

        // A type without a dialog is completed at once; Right then asks for its total and stays.
        g.setValue(2, 1, "5");
        avisa("\r\nEl dato TOTAL DE VALOR es obligatorio.");
        tecla(f, 2, 1, ui::keys::Right);
        EXPECT_EQ(g.activeRow(), 2);
        EXPECT_EQ(g.maxRows(), 2);

        // Read-only: the dialog in view, then the next row.
        abiertos_.clear();
        tecla(f, 1, 1, ui::keys::Return, false);
        EXPECT_EQ(abiertos_, std::vector<std::string>{"MFRMValorEfectivo"});
        EXPECT_EQ(dado_["Action"], "4");
        EXPECT_EQ(g.activeRow(), 2);
        EXPECT_EQ(g.value(1, cv::Total), "75");
        f.clickControl(f.ScmdSalir);
    });
}

// Deletion with two stations: the cheque line's lock goes with it and BETO may take the cheque; a cash
// line gives nothing back; the rows below move up with their values and locks; the last data row is
// emptied in place; the totals follow; nothing is deleted without a mark, outside entry or while typing.
TEST_P(ValoresRecibo, DeletingARowGivesItsChequeBack) {
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-7", "Ingreso de Recibo"));
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "OTRO", "Ingreso de Recibo"));
    auto beto = estacion("BETO", "PC-BETO");
    abrir(1, [&](IEMFRMRecibos& f) {
        nuevo(f);
        ui::Grid& g = f.SsprValores;
        forms::DefinicionTabla& t = f.Tabla(tab::Valores);
        g.setMaxRows(4);
        const char* filas[][3] = {{"2", "100", "CHEQUE-7"}, {"1", "20", ""}, {"1", "3", ""}};
        for (int r = 1; r <= 3; ++r) {
            g.setValue(r, 1, filas[r - 1][0]);
            g.setValue(r, cv::Total, filas[r - 1][1]);
            g.setValue(r, cv::ClaveBloqueo, filas[r - 1][2]);
        }
        forms::BloquearCeldas(f, g, 2, 1, 2, 2);
        const auto borrar = [&](int fila, bool ingreso = true) {
            t.FilaMarcada = fila;
            if (ingreso)
                host().expectMessage(ui::MsgIcon::Question,
                                     "Está a punto de Eliminar la Fila Número " + std::to_string(fila),
                                     ui::MsgResult::OK, "Desea realmente Eliminar el Valor ?");
            tecla(f, 1, 1, ui::keys::Delete, ingreso);
        };
        borrar(1);
        EXPECT_EQ(bloqueos("IEDOCUMENTOS", "CHEQUE-7"), 0);
        EXPECT_TRUE(
            data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-7", "Ingreso de Recibo"));
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.value(1, cv::Total), "20");
        EXPECT_TRUE(g.locked(1, 1));
        EXPECT_FALSE(g.locked(2, 1));
        EXPECT_EQ(g.value(2, cv::Total), "3");
        EXPECT_EQ(f.FdblValoresTotal.value(), "23");
        borrar(1);
        EXPECT_EQ(bloqueos("IEDOCUMENTOS", "OTRO"), 1);
        EXPECT_EQ(g.maxRows(), 2);
        // The last data row, without an entry row below it, is emptied in place.
        g.setMaxRows(1);
        borrar(1);
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.value(1, cv::Total), "");
        EXPECT_EQ(f.FdblValoresTotal.value(), "0");

        // Without a mark, outside entry or while typing: nothing.
        g.setValue(1, 1, "1");
        g.setValue(1, cv::Total, "9");
        t.FilaMarcada = -1;
        tecla(f, 1, 1, ui::keys::Delete);
        borrar(1, false);
        g.setEditMode(true);
        t.FilaMarcada = 1;
        tecla(f, 1, 1, ui::keys::Delete);
        g.setEditMode(false);
        EXPECT_EQ(g.value(1, cv::Total), "9");
        f.clickControl(f.ScmdSalir);
    });
}

// The real cash dialog behind Enter: it gets the receipt's currency, and what is typed and saved in it
// fills and completes the row, and a new entry row follows.
TEST_P(ValoresRecibo, TheCashDialogFillsTheRowItWasOpenedFor) {
    dialogos_.clear();
    treasury::RegistrarFormularios();
    abrir(1, [&](IEMFRMRecibos& f) {
        nuevo(f);
        ui::Grid& g = f.SsprValores;
        host().onModal("MFRMValorEfectivo", [&](ui::Form& d) {
            auto& e = dynamic_cast<treasury::MFRMValorEfectivo&>(d);
            EXPECT_EQ(e.FintMoneda.value(), "1");
            e.FdblTotalMoneda.setFocus();
            e.FdblTotalMoneda.setValue("250");
            e.pressKey(9);
            e.clickControl(e.ScmdGrabar);
        });
        g.setValue(1, 1, "EFE");
        tecla(f, 1, 1, ui::keys::Return);
        EXPECT_EQ(g.value(1, 1), "1");
        EXPECT_EQ(g.value(1, 21), "1");
        EXPECT_EQ(g.value(1, cv::Total), "250");
        EXPECT_TRUE(g.locked(1, 1));
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(f.FdblValoresTotal.value(), "250");
        f.clickControl(f.ScmdSalir);
    });
}

ORV_ON_BOTH_ENGINES(ValoresRecibo);

}  // namespace
