// A new payment order's values grid: the class, due-date and total checks, the class button and Enter
// with the value-line dialogs (stand-ins that answer as an accepting or a leaving dialog does), the
// view mode's read-only dialog, and the deletion of rows with their cheque locks (two stations). On
// both engines.
#include "tests/support/Aperturas.h"
#include "tests/treasury/DialogosValor.h"
#include "tests/treasury/payment_order/OrdenesPago.h"
#include "treasury/library/TablasReferencia.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace ordenespagotest;
using tesoreriatest::pesos;
namespace cv = treasury::payment_order::colvalores;
namespace sub = treasury::payment_order::subarea;
namespace pagoa = treasury::payment_order::pagoa;

class ValoresOrdenPago : public OrdenesPago, protected tesoreriatest::DialogosValor {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES (1, "
            "'Efectivo', 'EFE'), (2, 'Cheque', 'CHE'), (3, 'Depósito', 'DEP'), (4, 'Tarjeta', 'TAR'), (5, "
            "'Otros', 'OTR'), (6, 'Retención', 'RET'), (8, 'Cuenta Contable', 'CTA'), (9, 'Interdepósito', "
            "'INT')");
        sustituirDialogos(s(), {"MFRMValorEfectivo", "MFRMValorCheque", "IEMFRMValorDeposito",
                                "IEMFRMValorTarjeta", "MFRMValorCuentaContable", "IEMFRMValorInterdeposito"});
    }
    void TearDown() override {
        dialogos_.clear();
        OrdenesPago::TearDown();
    }
    void elegirEnAyuda(IEMFRMOrdenesPago& f, int fila, const std::string& clase) {
        prueba::AperturaSustituta ayuda("MFRMAyuValores", [&](forms::Apertura& a) {
            a.resultado["selfila"] = Value(std::int32_t{clase.empty() ? -1 : 1});
            if (!clase.empty()) a.resultado["CVA_CODIGO"] = Value(clase);
        });
        f.Valores().ElegirValor(2, fila);
    }
    static void pagarCon(IEMFRMOrdenesPago& f, long pago) {
        for (int i = 0; i < f.McboPagoa.listCount(); ++i)
            if (f.McboPagoa.itemData(i) == pago) f.McboPagoa.setListIndex(i);
    }
    void nuevo(IEMFRMOrdenesPago& f) {
        f.SsprValores.setFocus();
        treasury::AbrirCodComprobante(s(), "OP", "PR", f.PR_Mae_CodComprobante);
        f.FmskFechaIngreso.setText("10/12/2024");
        pagarCon(f, pagoa::CtaCteProveedores);
    }
    static void pagar(data::LineaValor& l, const char* total) { enPesos(l, total); }
    void permitir(int clase, const Value& moneda = Value()) {
        permitirClase(*admin, "OP", "PR", clase, moneda);
    }
    int tecla(IEMFRMOrdenesPago& f, int fila, int columna, int k, bool ingreso = true) {
        f.Grilla(sub::Valores).ganchos().procesarTecla(fila, columna, k, ingreso);
        return k;
    }
    void avisa(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validacion");
    }
};

// The checks, as one table: an abbreviation becomes its code, an unknown number no class; a code
// listing only cash in currency 2 refuses currency 1 and passes none; own cheques may be due a week
// before the payment order, not 8 days; third parties' only need a date; an interdeposit due on or
// before the closing is refused whatever its origin; kinds 5 and 6 skip the due date.
TEST_P(ValoresOrdenPago, TheClassDueDateAndTotalChecks) {
    prueba::fila(
        *admin, "PARAMETROSGRALES",
        {{"PAR_REGISTRO", std::int16_t{1}}, {"PAR_CIERRECTASCTES", db::DateTime::date(2024, 11, 30)}});
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nuevo(f);
        ui::Grid& g = f.SsprValores;
        g.setMaxRows(2);
        struct Caso {
            const char* nombre;
            int columna;
            std::map<int, std::string> celdas;
            const char* mensaje;  // nullptr: accepted
            const char* clase;    // column 1 afterwards (nullptr: not looked at)
        };
        const Caso sinRestriccion[] = {
            {"abbreviation", 1, {{1, "CHE"}}, nullptr, "2"},
            {"not a class", 1, {{1, "77"}}, "Tipo de Valor Inexistente", nullptr},
            {"unknown abbreviation", 1, {{1, "XYZ"}}, "\r\nEl dato TIPO DE VALOR no existe.", "XYZ"},
            {"required", 1, {{1, ""}}, "\r\nEl dato TIPO DE VALOR es obligatorio.", nullptr},
            {"own cheque 7 days before", 11, {{1, "2"}, {13, "1"}, {11, "20241203"}}, nullptr, nullptr},
            {"own cheque 8 days before",
             11,
             {{1, "2"}, {13, "1"}, {11, "20241202"}},
             "Vencimiento Inválido",
             nullptr},
            {"third party's cheque 8 days before",
             11,
             {{1, "2"}, {13, "0"}, {11, "20241202"}},
             nullptr,
             nullptr},
            {"third party's cheque before the closing",
             11,
             {{1, "2"}, {13, "0"}, {11, "20241130"}},
             nullptr,
             nullptr},
            {"third party's cheque without a date",
             11,
             {{1, "2"}, {13, "0"}, {11, ""}},
             "Vencimiento Inválido",
             nullptr},
            {"own coupon on the closing",
             11,
             {{1, "4"}, {13, "1"}, {11, "20241130"}},
             "Vencimiento corresponde a período cerrado de Cuenta Corriente",
             nullptr},
            {"interdeposit on the closing",
             11,
             {{1, "9"}, {13, "0"}, {11, "20241130"}},
             "Vencimiento corresponde a período cerrado de Cuenta Corriente",
             nullptr},
            {"interdeposit after the closing", 11, {{1, "9"}, {13, "0"}, {11, "20241206"}}, nullptr, nullptr},
            {"cash has no due date", 11, {{1, "1"}, {11, ""}}, nullptr, nullptr},
            {"total required",
             cv::Total,
             {{cv::Total, ""}},
             "\r\nEl dato TOTAL DE VALOR es obligatorio.",
             nullptr},
        };
        const auto correr = [&](const Caso& c) {
            for (int col : {1, 11, 13, 21, cv::Total}) g.setValue(1, col, "");
            for (const auto& [col, v] : c.celdas) g.setValue(1, col, v);
            if (c.mensaje) avisa(c.mensaje);
            EXPECT_EQ(f.SsprValores_ValidarCelda(1, c.columna), c.mensaje == nullptr) << c.nombre;
            if (c.clase) {
                EXPECT_EQ(g.value(1, 1), c.clase) << c.nombre;
            }
        };
        for (const Caso& c : sinRestriccion) correr(c);
        // The code now lists only cash in currency 2.
        permitir(1, Value(std::int16_t{2}));
        const Caso conRestriccion[] = {
            {"cash in currency 1", 1, {{1, "1"}, {21, "1"}}, "Tipo de Valor no Permitido", nullptr},
            {"cash without currency", 1, {{1, "1"}, {21, ""}}, nullptr, nullptr},
            {"cash in currency 2", 1, {{1, "1"}, {21, "2"}}, nullptr, nullptr},
            {"a class not listed", 1, {{1, "2"}}, "Tipo de Valor no Permitido", nullptr},
        };
        for (const Caso& c : conRestriccion) correr(c);
        // "Conceptos de Egresos" and "Varios" check no due date.
        for (long pago : {pagoa::ConceptosEgresos, pagoa::Varios}) {
            pagarCon(f, pago);
            g.setValue(1, 1, "2");
            g.setValue(1, 13, "1");
            g.setValue(1, 11, "");
            EXPECT_TRUE(f.SsprValores_ValidarCelda(1, 11)) << pago;
        }
        f.clickControl(f.SCMDSalir);
    });
}

// An unexpected error inside the check refuses the cell.
TEST_P(ValoresOrdenPago, AnUnexpectedErrorRefusesTheCell) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nuevo(f);
        admin->execute("DROP TABLE IECLASESVALORES");
        f.SsprValores.setMaxRows(1);
        f.SsprValores.setValue(1, 1, "EFE");
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        EXPECT_FALSE(f.SsprValores_ValidarCelda(1, 1));
        f.clickControl(f.SCMDSalir);
    });
}

// The button and Enter: the row's own class opens no dialog; a new class whose dialog is left stays
// (button) or goes (Enter on a new line); an accepted cheque line fills its columns and locks the
// class; a deposit and an interdeposit get origin "1"; the ledger dialog is fixed to pesos at 1.
TEST_P(ValoresOrdenPago, TheButtonAndEnterOpenTheClassDialog) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nuevo(f);
        ui::Grid& g = f.SsprValores;
        f.CodigoPostalInterno = 2000;
        // The cheque, accepted.
        respuesta_ = [](data::LineaValor& l) {
            pagar(l, "500");
            l.VAL_EMISOR = "11";
            l.VAL_NUMERODOC = "778899";
            l.VAL_EMI_CODIGOCTACTE = "123/4";
            l.VAL_FECHAEMISION = "20241210";
            l.VAL_FECHAVENCIMIENTO = "20241220";
            l.VAL_CLASEDOC = 1;
            l.VAL_ORIGENDOC = 1;
            l.VAL_ESTADODOC = 2;
            l.VAL_ENTREGADO = "Transportes del Litoral";
            l.VAL_CODPOSTAL = 2000;
            l.VAL_OBSERVACION = "flete";
            l.ClaveBloqueoCheque = "CHEQUE-778899";
        };
        elegirEnAyuda(f, 1, "2");
        EXPECT_EQ(abiertos_, std::vector<std::string>{"MFRMValorCheque"});
        EXPECT_EQ(dado_["FI_BloqueoTarea"], "Ingreso de Orden de Pago");
        EXPECT_EQ(dado_["FI_EsquemaCheques"], "3");
        EXPECT_EQ(dado_["FI_DefaultCodigoPostal"], "2000");
        EXPECT_EQ(dado_["FechaEmisionControl"], "20241210");
        const std::map<int, std::string> cheque = {{5, "778899"},
                                                   {6, "11"},
                                                   {7, "123/4"},
                                                   {10, "20241210"},
                                                   {11, "20241220"},
                                                   {12, "1"},
                                                   {13, "1"},
                                                   {14, "2"},
                                                   {16, "Transportes del Litoral"},
                                                   {17, "2000"},
                                                   {18, "flete"},
                                                   {21, "1"},
                                                   {22, "500"},
                                                   {23, "1"},
                                                   {cv::Total, "500"},
                                                   {cv::ClaveBloqueo, "CHEQUE-778899"}};
        for (const auto& [col, v] : cheque) EXPECT_EQ(g.value(1, col), v) << col;
        EXPECT_EQ(g.value(1, 4), "Cheque");
        EXPECT_TRUE(g.locked(1, 1));
        EXPECT_TRUE(g.locked(1, 2));
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(f.FdblValoresTotal.value(), "-500");

        // The row's own class: no dialog.
        abiertos_.clear();
        g.setValue(2, 1, "5");
        g.setValue(2, cv::Total, "1");
        elegirEnAyuda(f, 2, "5");
        EXPECT_TRUE(abiertos_.empty());
        // A new class whose dialog is left keeps it (button); Enter on a new line empties it.
        g.setValue(2, 1, "");
        g.setValue(2, cv::Total, "");
        respuesta_ = nullptr;
        elegirEnAyuda(f, 2, "1");
        EXPECT_EQ(abiertos_, std::vector<std::string>{"MFRMValorEfectivo"});
        EXPECT_EQ(g.value(2, 1), "1");
        tecla(f, 2, 1, ui::keys::Return);
        EXPECT_EQ(g.value(2, 1), "");

        // The ledger dialog: pesos fixed, rate 1, zero refused.
        g.setValue(2, 1, "8");
        tecla(f, 2, 1, ui::keys::Return);
        EXPECT_EQ(dado_["FI_CodigoMoneda"], "1");
        EXPECT_EQ(dado_["FI_MonedaFija"], "1");
        EXPECT_EQ(dado_["FI_Cambio"], "1");
        EXPECT_EQ(dado_["FI_ImporteCero"], "False");

        // A deposit and an interdeposit, accepted: origin "1".
        for (const char* clase : {"3", "9"}) {
            respuesta_ = [](data::LineaValor& l) {
                pagar(l, "40");
                l.VAL_RECEPTOR = "7";
                l.VAL_FECHAVENCIMIENTO = "20241212";
            };
            const int fila = g.maxRows();
            g.setValue(fila, 13, "0");
            g.setValue(fila, 1, clase);
            tecla(f, fila, 1, ui::keys::Return);
            EXPECT_EQ(g.value(fila, 13), "1") << clase;
            EXPECT_EQ(g.value(fila, 8), "7") << clase;
        }
        EXPECT_EQ(g.maxRows(), 5);
        f.clickControl(f.SCMDSalir);
    });
}

// View mode: Enter on a stored cheque line opens its dialog read-only, without the lock task, and the
// row does not change.
TEST_P(ValoresOrdenPago, ViewModeShowsTheChequeReadOnly) {
    prueba::fila(*admin, "IECARATULASVAL",
                 {{"VAL_SUCURSAL", std::int16_t{1}},
                  {"VAL_CARATULA", std::int32_t{50}},
                  {"VAL_NROLINEA", std::int16_t{1}},
                  {"VAL_VALORINGEGR", std::int16_t{2}},
                  {"VAL_CLASEVALOR", std::int16_t{2}},
                  {"VAL_NUMERODOC", "445566"},
                  {"VAL_ORIGENDOC", std::int16_t{1}},
                  {"VAL_TOTAL", pesos("300")}});
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprValores;
        f.StabSolapas.setTab(treasury::payment_order::solapa::Valores - 1);
        if (g.maxRows() == 0) f.LlenarSolapa(treasury::payment_order::solapa::Valores);
        ASSERT_GE(g.maxRows(), 1);
        EXPECT_EQ(g.value(1, 5), "445566");
        respuesta_ = [](data::LineaValor& l) { l.VAL_NUMERODOC = "999"; };
        tecla(f, 1, 1, ui::keys::Return, false);
        EXPECT_EQ(abiertos_, std::vector<std::string>{"MFRMValorCheque"});
        EXPECT_EQ(dado_["Action"], "4");
        EXPECT_EQ(dado_["FI_BloqueoTarea"], "");
        EXPECT_EQ(g.value(1, 5), "445566");
        f.clickControl(f.SCMDSalir);
    });
}

// Deleting marked row 2 of four (row 4 the entry row): rows 3 and 4 move up with their locked cells,
// MaxRows is 3 and the cheque's lock is given back so that BETO can take it; a cash line gives nothing
// back; Cancel only clears the mark; Insert never adds a row.
TEST_P(ValoresOrdenPago, DeletingARowGivesItsChequeBack) {
    ASSERT_TRUE(
        data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-7", "Ingreso de Orden de Pago"));
    ASSERT_TRUE(
        data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "OTRO", "Ingreso de Orden de Pago"));
    auto beto = estacion("BETO", "PC-BETO");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nuevo(f);
        ui::Grid& g = f.SsprValores;
        forms::DefinicionTabla& t = f.Tabla(sub::Valores);
        g.setMaxRows(4);
        const char* filas[][3] = {{"1", "10", ""}, {"2", "100", "CHEQUE-7"}, {"1", "20", ""}};
        for (int r = 1; r <= 3; ++r) {
            g.setValue(r, 1, filas[r - 1][0]);
            g.setValue(r, cv::Total, filas[r - 1][1]);
            g.setValue(r, cv::ClaveBloqueo, filas[r - 1][2]);
            forms::BloquearCeldas(f, g, r, 1, r, 2);
        }
        const auto borrar = [&](int fila, ui::MsgResult respuesta = ui::MsgResult::OK) {
            t.FilaMarcada = fila;
            host().expectMessage(ui::MsgIcon::Question,
                                 "Está a punto de Eliminar la Fila Número " + std::to_string(fila), respuesta,
                                 "Desea realmente Eliminar el Valor ?");
            tecla(f, 1, 1, ui::keys::Delete);
        };
        // Cancel: only the mark goes.
        borrar(2, ui::MsgResult::Cancel);
        EXPECT_EQ(t.FilaMarcada, 0);
        EXPECT_EQ(g.maxRows(), 4);
        EXPECT_EQ(bloqueosDe("IEDOCUMENTOS", "CHEQUE-7"), 1);

        borrar(2);
        EXPECT_EQ(bloqueosDe("IEDOCUMENTOS", "CHEQUE-7"), 0);
        EXPECT_TRUE(data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-7",
                                        "Ingreso de Orden de Pago"));
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.value(2, cv::Total), "20");
        EXPECT_TRUE(g.locked(2, 1));
        EXPECT_EQ(g.value(3, 1), "");
        EXPECT_FALSE(g.locked(3, 1));
        EXPECT_EQ(f.FdblValoresTotal.value(), "-30");
        // A cash line gives nothing back.
        borrar(1);
        EXPECT_EQ(bloqueosDe("IEDOCUMENTOS", "OTRO"), 1);
        EXPECT_EQ(g.maxRows(), 2);
        // Insert never adds.
        tecla(f, 2, 1, ui::keys::Insert);
        EXPECT_EQ(g.maxRows(), 2);
        f.clickControl(f.SCMDSalir);
    });
}

ORV_ON_BOTH_ENGINES(ValoresOrdenPago);

}  // namespace
