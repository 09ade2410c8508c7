// A new canje's two values grids: the class and total checks, the class button with the value dialogs
// (stand-ins that answer as an accepting or a leaving dialog does), the keys in view and entry mode,
// the deletion with its cheque lock, and the portfolio pick with its record locks (two stations). On
// both engines.
#include "tests/support/Aperturas.h"
#include "tests/treasury/DialogosValor.h"
#include "tests/treasury/canje/Canjes.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/TablasReferencia.h"

#include <map>
#include <string>
#include <vector>

namespace {

using namespace canjestest;
namespace cv = treasury::canje::colvalores;
namespace sub = treasury::canje::subarea;
constexpr const char* kTareaCartera = "Seleccion de Cheques por Alta de un Canje";

class ValoresCanje : public Canjes, protected tesoreriatest::DialogosValor {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        clasesYDialogos(*admin, s());
    }
    void TearDown() override {
        dialogos_.clear();
        Canjes::TearDown();
    }
    // A new canje with both values tabs, the voucher code CB-CJ open, account 1-1001.
    void nuevo(const std::function<void(IEMFRMCanjes&)>& usuario) {
        abrir(
            1,
            [&](IEMFRMCanjes& f) {
                treasury::AbrirCodComprobante(s(), "CB", "CJ", f.PR_Aux_CodComprobante);
                f.FmskFechaIngreso.setText("02/12/2024");
                f.FintUenCuenta.setValue("1");
                f.FintCodigoCuenta.setValue("1001");
                f.FtxtNombreCuenta.setText("Agro Norte S.A.");
                usuario(f);
                f.clickControl(f.ScmdSalir);
            },
            5, 123, 16 | 32);
    }
    // A class the voucher code lists in its values grid (1 incoming, 2 outgoing), with its restrictions.
    void permitir(int grilla, int clase, const Value& moneda = Value(), const Value& claseDoc = Value(),
                  const Value& origen = Value()) {
        prueba::fila(*admin, "IETCOMPROBTCODIGOVAL",
                     {{"CCV_TIPO", "CB"},
                      {"CCV_CODIGO", "CJ"},
                      {"CCV_TABLAVALORES", std::int16_t(grilla)},
                      {"CCV_CLASEVALOR", std::int16_t(clase)},
                      {"CCV_CODIGOMONEDA", moneda},
                      {"CCV_CLASEDOC", claseDoc},
                      {"CCV_ORIGENDOC", origen}});
    }
    void elegirEnAyuda(IEMFRMCanjes& f, bool egreso, int fila, const std::string& clase) {
        prueba::AperturaSustituta ayuda("MFRMAyuValores", [&](forms::Apertura& a) {
            ++ayudas_;
            a.resultado["selfila"] = Value(std::int32_t{clase.empty() ? -1 : 1});
            if (!clase.empty()) a.resultado["CVA_CODIGO"] = Value(clase);
        });
        if (egreso)
            f.SsprValoresEgr_ButtonClicked(2, fila);
        else
            f.SsprValoresIng_ButtonClicked(2, fila);
    }
    static int tecla(IEMFRMCanjes& f, bool egreso, int fila, int columna, int k, bool editable = true) {
        if (egreso)
            f.SsprValoresEgr_ProcesarTecla(fila, columna, k, editable);
        else
            f.SsprValoresIng_ProcesarTecla(fila, columna, k, editable);
        return k;
    }
    void avisa(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validacion");
    }
    static void fila(ui::Grid& g, int r, const std::map<int, std::string>& celdas) {
        for (const auto& [c, v] : celdas) g.setValue(r, c, v);
    }
    int ayudas_ = 0;
};

// The class and total cells, as one table: the abbreviation, an unknown text, no voucher code, a list
// that names a currency for cash, a list row without restrictions, a class the list leaves out, the
// obligatory total; the empty trailing row passes without the grid's permission; an unexpected error
// refuses.
TEST_P(ValoresCanje, TheClassAndTotalCells) {
    objetoDenegado("SsprValoresIng", 0);
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprValoresIng;
        g.setMaxRows(2);
        struct Caso {
            const char* nombre;
            bool egreso;
            int columna;
            std::map<int, std::string> celdas;
            const char* mensaje;  // nullptr: accepted
            const char* clase;    // column 1 afterwards (nullptr: not looked at)
        };
        const auto correr = [&](const Caso& c) {
            ui::Grid& grid = c.egreso ? f.SsprValoresEgr : g;
            grid.setMaxRows(2);
            for (int col : {1, 12, 13, 21, cv::Total}) grid.setValue(1, col, "");
            fila(grid, 1, c.celdas);
            if (c.mensaje) avisa(c.mensaje);
            const bool ok = c.egreso ? f.SsprValoresEgr_ValidarCelda(1, c.columna)
                                     : f.SsprValoresIng_ValidarCelda(1, c.columna);
            EXPECT_EQ(ok, c.mensaje == nullptr) << c.nombre;
            if (c.clase) {
                EXPECT_EQ(grid.value(1, 1), c.clase) << c.nombre;
            }
        };
        const Caso sinLista[] = {
            {"abbreviation", false, 1, {{1, "CHE"}}, nullptr, "2"},
            {"neither abbreviation nor number",
             false,
             1,
             {{1, "XYZ"}},
             "\r\nEl dato TIPO DE VALOR no existe.",
             "XYZ"},
            {"no class", false, 1, {{1, "77"}}, "Tipo de Valor Inexistente", nullptr},
            {"any class without a list, incoming", false, 1, {{1, "9"}}, nullptr, nullptr},
            {"any class without a list, outgoing", true, 1, {{1, "4"}}, nullptr, nullptr},
            {"total required", false, cv::Total, {}, "\r\nEl dato TOTAL DE VALOR es obligatorio.", nullptr},
        };
        for (const Caso& c : sinLista) correr(c);
        permitir(1, 1, Value(std::int16_t{2}));
        permitir(1, 2);
        const Caso conLista[] = {
            {"cash in another currency",
             false,
             1,
             {{1, "1"}, {21, "1"}},
             "Tipo de Valor no Permitido",
             nullptr},
            {"cash in the list's currency", false, 1, {{1, "1"}, {21, "2"}}, nullptr, nullptr},
            {"cash without a currency", false, 1, {{1, "1"}}, nullptr, nullptr},
            {"a row without restrictions",
             false,
             1,
             {{1, "2"}, {12, "1"}, {13, "1"}, {21, "2"}},
             nullptr,
             nullptr},
            {"a class the list leaves out", false, 1, {{1, "3"}}, "Tipo de Valor no Permitido", nullptr},
            {"the outgoing grid reads its own list", true, 1, {{1, "3"}}, nullptr, nullptr},
        };
        for (const Caso& c : conLista) correr(c);
        // The empty trailing row passes at once, even without the grid's permission.
        g.setMaxRows(1);
        g.setValue(1, 1, "");
        g.setValue(1, cv::Total, "");
        EXPECT_TRUE(f.SsprValoresIng_ValidarFila(1));
        // An unexpected error refuses the cell.
        admin->execute("DROP TABLE IECLASESVALORES");
        g.setValue(1, 1, "EFE");
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        EXPECT_FALSE(f.SsprValoresIng_ValidarCelda(1, 1));
    });
}

// The class button: leaving the lookup keeps the row; the row's own class opens nothing; class 8 has
// no dialog and asks for the total; a dialog left keeps the new class; an accepted cheque fills the row,
// appends one row and locks the button; the outgoing cheque proposes the account's cheque payee, else
// its name; deposits and interdeposits get origin 0 incoming and 1 outgoing; a cheque refused for its
// kind gives back columns 12 and 13 and the previous class.
TEST_P(ValoresCanje, TheClassButtonAndTheDialogs) {
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprValoresIng;
        // Leaving the lookup, and the row's own class: no dialog.
        elegirEnAyuda(f, false, 1, "");
        elegirEnAyuda(f, false, 1, "");
        EXPECT_TRUE(abiertos_.empty());
        EXPECT_EQ(g.maxRows(), 1);
        // Class 8: no dialog; the row check asks for the total and the cursor goes back to column 1.
        avisa("\r\nEl dato TOTAL DE VALOR es obligatorio.");
        elegirEnAyuda(f, false, 1, "8");
        EXPECT_TRUE(abiertos_.empty());
        EXPECT_EQ(g.value(1, 1), "8");
        EXPECT_EQ(g.activeCol(), 1);
        // A cheque's dialog left without accepting: the new class stays, the rest as it was.
        g.setValue(1, 18, "nota");
        elegirEnAyuda(f, false, 1, "2");
        EXPECT_EQ(abiertos_, std::vector<std::string>{"MFRMValorCheque"});
        EXPECT_EQ(dado_["FI_BloqueoTarea"], "Ingreso de Canje");
        EXPECT_EQ(dado_["FI_EsquemaCheques"], "1");
        EXPECT_EQ(dado_["FI_DefaultEntregado"], "");
        EXPECT_EQ(g.value(1, 1), "2");
        EXPECT_EQ(g.value(1, 18), "nota");
        // Accepted on the last row: the row filled, one row appended, the button locked.
        g.setValue(1, 1, "");
        respuesta_ = [](data::LineaValor& l) {
            enPesos(l, "500");
            l.VAL_EMISOR = "7";
            l.VAL_NUMERODOC = "445566";
            l.ClaveBloqueoCheque = "CHEQUE-445566";
        };
        elegirEnAyuda(f, false, 1, "2");
        EXPECT_EQ(g.value(1, 5), "445566");
        EXPECT_EQ(g.value(1, cv::Total), "500");
        EXPECT_EQ(g.value(1, cv::ClaveBloqueo), "CHEQUE-445566");
        EXPECT_EQ(g.value(1, 4), "Cheque");
        EXPECT_TRUE(g.locked(1, 1) && g.locked(1, 2));
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(f.FdblValoresIngTotal.value(), "500");
        EXPECT_EQ(f.FdblTotalIngresos.value(), "500");
        const int antes = ayudas_;
        {
            prueba::AperturaSustituta ayuda("MFRMAyuValores", [&](forms::Apertura&) { ++ayudas_; });
            g.setFocus();
            g.userClickCell(1, 2);
            g.userClickCell(1, 2);
        }
        EXPECT_EQ(ayudas_, antes);

        // The outgoing cheque's payee: the account's name, or the name its cheques are made out to.
        abiertos_.clear();
        respuesta_ = nullptr;
        ui::Grid& e = f.SsprValoresEgr;
        elegirEnAyuda(f, true, 1, "2");
        EXPECT_EQ(dado_["FI_DefaultEntregado"], "Agro Norte S.A.");
        EXPECT_EQ(dado_["FI_EsquemaCheques"], "3");
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_ORDENCHEQUE = '  Agro Norte Pagos  ' WHERE MAE_CODIGO = 1001");
        e.setValue(1, 1, "");
        elegirEnAyuda(f, true, 1, "2");
        EXPECT_EQ(dado_["FI_DefaultEntregado"], "Agro Norte Pagos");

        // Deposits and interdeposits: origin 0 incoming, 1 outgoing.
        respuesta_ = [](data::LineaValor& l) {
            enPesos(l, "40");
            l.VAL_RECEPTOR = "7";
            l.VAL_ORIGENDOC = 5;
        };
        for (const bool egreso : {false, true})
            for (const char* clase : {"3", "9"}) {
                ui::Grid& grid = egreso ? e : g;
                const int r = grid.maxRows();
                grid.setValue(r, 1, "");
                elegirEnAyuda(f, egreso, r, clase);
                EXPECT_EQ(grid.value(r, 13), egreso ? "1" : "0") << clase;
                EXPECT_EQ(grid.value(r, 8), "7") << clase;
            }

        // A cheque refused for its kind: 12 and 13 emptied, the previous class back.
        permitir(1, 2, Value(), Value(std::int16_t{2}));
        respuesta_ = [](data::LineaValor& l) {
            enPesos(l, "70");
            l.VAL_NUMERODOC = "9";
            l.VAL_CLASEDOC = 1;
            l.VAL_ORIGENDOC = 1;
        };
        const int r = g.maxRows();
        g.setValue(r, 1, "");
        avisa("Tipo de Valor no Permitido");
        elegirEnAyuda(f, false, r, "2");
        EXPECT_EQ(g.value(r, 1), "");
        EXPECT_EQ(g.value(r, 12), "");
        EXPECT_EQ(g.value(r, 13), "");
        EXPECT_EQ(g.value(r, 5), "");
    });
}

// The keys in view mode: Enter on a stored cheque opens its dialog read-only and moves to the next
// row; class 8 only moves; Delete and Insert do nothing; a button takes no click.
TEST_P(ValoresCanje, TheKeysOfAStoredCanje) {
    for (auto [linea, clase, total] : {std::tuple{1, 2, "300"}, std::tuple{2, 8, "20"}})
        prueba::fila(*admin, "IECARATULASVAL",
                     {{"VAL_SUCURSAL", std::int16_t{5}},
                      {"VAL_CARATULA", std::int32_t{123}},
                      {"VAL_NROLINEA", std::int16_t(linea)},
                      {"VAL_VALORINGEGR", std::int16_t{2}},
                      {"VAL_CLASEVALOR", std::int16_t(clase)},
                      {"VAL_NUMERODOC", "445566"},
                      {"VAL_EMISOR", "7"},
                      {"VAL_TOTAL", tesoreriatest::pesos(total)}});
    abrir(4, [&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprValoresEgr;
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(1, cv::ClaveBloqueo), "");
        EXPECT_EQ(g.value(1, 4), "Cheque");
        g.setActiveCell(1, 1);
        tecla(f, true, 1, 1, ui::keys::Return, false);
        EXPECT_EQ(abiertos_, std::vector<std::string>{"MFRMValorCheque"});
        EXPECT_EQ(dado_["Action"], "4");
        EXPECT_EQ(dado_["FI_BloqueoTarea"], "");
        EXPECT_EQ(g.activeRow(), 2);
        tecla(f, true, 2, 1, ui::keys::Return, false);
        EXPECT_EQ(abiertos_.size(), 1u);
        forms::TablaSubArea(f, sub::ValoresEgr).FilaMarcada = 1;
        for (int k : {ui::keys::Delete, ui::keys::Insert}) tecla(f, true, 1, 1, k, false);
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(1, 5), "445566");
        {
            prueba::AperturaSustituta ayuda("MFRMAyuValores", [&](forms::Apertura&) { ++ayudas_; });
            g.setFocus();
            g.userClickCell(1, 2);
            g.userClickCell(1, 2);
        }
        EXPECT_EQ(ayudas_, 0);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// The keys in entry mode: Enter on the empty entry row asks for the class; Right on a complete last
// row appends one row without a dialog, without a total it asks for it; deleting a middle row moves
// the later rows up with their locks and gives its cheque back, the outgoing total staying negative,
// also when the cursor's move back fails.
TEST_P(ValoresCanje, TheKeysOfANewCanjeAndTheDeletion) {
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-7", kTareaCartera));
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprValoresEgr;
        avisa("\r\nEl dato TIPO DE VALOR es obligatorio.");
        tecla(f, true, 1, 1, ui::keys::Return);
        EXPECT_EQ(g.maxRows(), 1);
        fila(g, 1, {{1, "1"}});
        avisa("\r\nEl dato TOTAL DE VALOR es obligatorio.");
        tecla(f, true, 1, 1, ui::keys::Right);
        EXPECT_EQ(g.maxRows(), 1);
        fila(g, 1, {{cv::Total, "10"}});
        tecla(f, true, 1, 1, ui::keys::Right);
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_TRUE(abiertos_.empty());

        // Three rows and the entry row; the cheque in the middle.
        g.setMaxRows(4);
        const char* filas[][3] = {{"1", "10", ""}, {"2", "100", "CHEQUE-7"}, {"1", "20", ""}};
        for (int r = 1; r <= 3; ++r) {
            fila(g, r,
                 {{1, filas[r - 1][0]}, {cv::Total, filas[r - 1][1]}, {cv::ClaveBloqueo, filas[r - 1][2]}});
            forms::BloquearCeldas(f, g, r, 1, r, 2);
        }
        forms::DefinicionTabla& t = f.Tabla(sub::ValoresEgr);
        const auto borrar = [&](int r) {
            t.FilaMarcada = r;
            host().expectMessage(ui::MsgIcon::Question,
                                 "Está a punto de Eliminar la Fila Número " + std::to_string(r),
                                 ui::MsgResult::OK, "Desea realmente Eliminar el Valor ?");
            tecla(f, true, 1, 1, ui::keys::Delete);
        };
        // An error while the cursor is put back is shown, and the deletion still completes whole: the
        // rows below moved up with their values and locks, the cheque given back, the totals.
        g.setActiveCell(4, 1);
        auto salir = g.onLeaveCell;
        g.onLeaveCell = [](int, int, int, int, bool&) { throw std::runtime_error("falla al mover"); };
        t.FilaMarcada = 2;
        host().expectMessage("Está a punto de Eliminar la Fila Número 2", ui::MsgResult::OK);
        host().expectMessage("falla al mover", ui::MsgResult::OK, "Mensaje de Error");
        tecla(f, true, 1, 1, ui::keys::Delete);
        g.onLeaveCell = salir;
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.value(2, cv::Total), "20");
        EXPECT_EQ(g.value(2, cv::ClaveBloqueo), "");
        EXPECT_TRUE(g.locked(2, 1) && g.locked(2, 2));
        EXPECT_FALSE(g.locked(3, 1));
        EXPECT_EQ(bloqueos("IEDOCUMENTOS", "CHEQUE-7"), 0);
        EXPECT_EQ(f.FdblValoresEgrTotal.value(), "-30");
        EXPECT_EQ(f.FdblTotalEgresos.value(), "30");
        // The cash row on top: the cash row below moves up, nothing to give back.
        borrar(1);
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(1, cv::Total), "20");
        EXPECT_TRUE(g.locked(1, 1));
        EXPECT_EQ(f.FdblValoresEgrTotal.value(), "-20");
    });
}

// The portfolio pick on two stations: a cheque already in the grid is skipped without a word, one the
// other station holds and one the same user holds on another workstation are asked about without
// "Ignorar" and left out; the free one is locked under the 37-character key and added with its row
// completed; exactly one empty row follows and the totals include it.
TEST_P(ValoresCanje, ThePortfolioPickLocksEachCheque) {
    auto beto = estacion("BETO", "PC-BETO");
    auto otraPc = estacion("ANA", "PC-ANA2");
    const auto clave = [](const char* numero) { return treasury::ArmarClaveBloqueoCheque(2, 7, numero); };
    EXPECT_EQ(clave("84"), "0200007" + std::string("84") + std::string(28, ' '));
    ASSERT_TRUE(data::IEBloquearReg(**beto, "BASE_DE_DATOS", "IEDOCUMENTOS", clave("82"), kTareaCartera));
    ASSERT_TRUE(data::IEBloquearReg(**otraPc, "BASE_DE_DATOS", "IEDOCUMENTOS", clave("83"), kTareaCartera));
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprValoresEgr;
        fila(g, 1, {{1, "2"}, {4, "Cheque"}, {5, "80"}, {6, "7"}, {cv::Total, "5"}});
        forms::Apertura* dada = nullptr;
        prueba::AperturaSustituta seleccion("IEMFRMSelCheques", [&](forms::Apertura& a) {
            dada = &a;
            EXPECT_EQ(a.propiedades.size(), 10u);
            a.resultado["filseleccionada"] = Value("1²2²3²4");
            const char* numeros[] = {"80", "82", "83", "84"};
            for (int n = 1; n <= 4; ++n) {
                const std::string p = std::to_string(n) + ".";
                a.resultado[p + "DOC_CLASEVALOR"] = Value(std::int16_t{2});
                a.resultado[p + "DOC_EMISOR"] = Value("7");
                a.resultado[p + "DOC_NUMERODOC"] = Value(numeros[n - 1]);
                a.resultado[p + "DOC_CLASEDOC"] = Value(std::int16_t{1});
                a.resultado[p + "DOC_ORIGENDOC"] = Value(std::int16_t{0});
                a.resultado[p + "DOC_FECHAEMISION"] = Value(db::DateTime::date(2024, 11, 20));
                a.resultado[p + "DOC_FECHAVENC"] = Value(db::DateTime::date(2024, 12, 20));
                a.resultado[p + "DOC_ESTADODOC"] = Value(std::int16_t{1});
                a.resultado[p + "DOC_CODIGOMONEDA"] = Value(std::int16_t{1});
                a.resultado[p + "DOC_TOTALMONEDA"] = Value(tesoreriatest::pesos("250.5"));
                a.resultado[p + "DOC_CAMBIOMONEDA"] = Value(tesoreriatest::pesos("1"));
                a.resultado[p + "DOC_TOTAL"] = Value(tesoreriatest::pesos("250.5"));
            }
        });
        host().expectMessage("BETO", ui::MsgResult::Cancel, prueba::kCajaBloqueo);
        host().expectMessage("PC-ANA2", ui::MsgResult::Cancel, prueba::kCajaBloqueo);
        f.clickControl(f.ScmdCarteraCheque);
        ASSERT_NE(dada, nullptr);
        const auto& cajas = host().messages();
        ASSERT_EQ(cajas.size(), 2u);
        for (const auto& c : cajas) EXPECT_EQ(c.box.buttons, ui::MsgButtons::RetryCancel);
        EXPECT_EQ(g.dataRowCnt(), 2);
        EXPECT_EQ(g.maxRows(), 3);
        const std::map<int, std::string> cheque = {{1, "2"},
                                                   {4, "Cheque"},
                                                   {5, "84"},
                                                   {6, "7"},
                                                   {10, "20241120"},
                                                   {11, "20241220"},
                                                   {12, "1"},
                                                   {13, "0"},
                                                   {14, "1"},
                                                   {21, "1"},
                                                   {22, "250.5"},
                                                   {23, "1"},
                                                   {cv::Total, "250.5"},
                                                   {cv::ClaveBloqueo, clave("84")}};
        for (const auto& [c, v] : cheque) EXPECT_EQ(g.value(2, c), v) << c;
        EXPECT_FALSE(g.value(2, 24).empty());
        EXPECT_TRUE(g.locked(2, 1) && g.locked(2, 2));
        EXPECT_EQ(f.FdblValoresEgrTotal.value(), "-255.5");
        EXPECT_EQ(f.FdblTotalEgresos.value(), "255.5");
        EXPECT_EQ(bloqueos("IEDOCUMENTOS", clave("84")), 1);
    });
    // The other station's and the other workstation's locks stand; the added cheque's was given back
    // with the canje.
    EXPECT_EQ(bloqueos("IEDOCUMENTOS", clave("82")), 1);
    std::string usuario, tarea, maquina;
    ASSERT_TRUE(data::IEConsultarBloqueoReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", clave("83"), usuario, tarea,
                                            maquina));
    EXPECT_EQ(maquina, "PC-ANA2");
    EXPECT_EQ(bloqueos("IEDOCUMENTOS", clave("84")), 0);
}

ORV_ON_BOTH_ENGINES(ValoresCanje);

}  // namespace
