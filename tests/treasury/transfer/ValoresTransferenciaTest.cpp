// A new transfer's two values grids: the value cells, the dialogs (stand-ins that answer as an accepting
// or a leaving dialog does) with the transfer's inputs, the deletion of rows with their cheque locks, and
// the two portfolio picks with their record locks (two stations). On both engines.
#include "tests/support/Aperturas.h"
#include "tests/treasury/DialogosValor.h"
#include "tests/treasury/transfer/Transferencias.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/TablasReferencia.h"

#include <map>
#include <string>
#include <vector>

namespace {

using namespace transferenciastest;
namespace cv = treasury::transfer::colvalores;
namespace tab = treasury::transfer::solapa;
constexpr const char* kTareaCartera = "Seleccion de Cheques por Alta de una Transf. de Valores";

class ValoresTransferencia : public Transferencias, protected tesoreriatest::DialogosValor {
  protected:
    void SetUp() override {
        Transferencias::SetUp();
        if (IsSkipped()) return;
        clasesYDialogos(*admin, s());
    }
    void TearDown() override {
        dialogos_.clear();
        Transferencias::TearDown();
    }
    // A new transfer of the voucher code CB-INVAL, typed, with both values tabs open.
    void nueva(const std::function<void(IEMFRMTransfValores&)>& usuario) {
        abrir(1, [&](IEMFRMTransfValores& f) {
            codigo(f, "CBINVAL", f.FmskFechaIngreso);
            // The outgoing grid too, for the twins' differences.
            f.HabilitarSolapa(tab::ValoresEgr);
            usuario(f);
            f.clickControl(f.SCMDSalir);
        });
    }
    void permitir(int grilla, int clase, const Value& moneda = Value(), const Value& claseDoc = Value()) {
        prueba::fila(*admin, "IETCOMPROBTCODIGOVAL",
                     {{"CCV_TIPO", "CB"},
                      {"CCV_CODIGO", "INVAL"},
                      {"CCV_TABLAVALORES", std::int16_t(grilla)},
                      {"CCV_CLASEVALOR", std::int16_t(clase)},
                      {"CCV_CODIGOMONEDA", moneda},
                      {"CCV_CLASEDOC", claseDoc}});
    }
    static int tecla(IEMFRMTransfValores& f, bool egreso, int fila, int columna, int k) {
        if (egreso)
            f.SsprValoresEgr_ProcesarTecla(fila, columna, k, true);
        else
            f.SsprValoresIng_ProcesarTecla(fila, columna, k, true);
        return k;
    }
    void avisa(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validacion");
    }
    // A chosen cheque of the selection's answer, of bank 7.
    static void chequeElegido(forms::Apertura& a, int n, const char* numero, const char* total) {
        const std::string p = std::to_string(n) + ".";
        a.resultado[p + "DOC_CLASEVALOR"] = Value(std::int16_t{2});
        a.resultado[p + "DOC_EMISOR"] = Value("7");
        a.resultado[p + "DOC_NUMERODOC"] = Value(numero);
        a.resultado[p + "DOC_CLASEDOC"] = Value(std::int16_t{0});
        a.resultado[p + "DOC_ORIGENDOC"] = Value(std::int16_t{0});
        a.resultado[p + "DOC_FECHAEMISION"] = Value(db::DateTime::date(2024, 11, 20));
        a.resultado[p + "DOC_FECHAVENC"] = Value(db::DateTime::date(2024, 11, 20));
        a.resultado[p + "DOC_ESTADODOC"] = Value(std::int16_t{7});
        a.resultado[p + "DOC_CODIGOMONEDA"] = Value(std::int16_t{1});
        a.resultado[p + "DOC_TOTALMONEDA"] = Value(tesoreriatest::pesos(total));
        a.resultado[p + "DOC_CAMBIOMONEDA"] = Value(tesoreriatest::pesos("1"));
        a.resultado[p + "DOC_TOTAL"] = Value(tesoreriatest::pesos(total));
    }
    static std::string clave(const char* numero) { return treasury::ArmarClaveBloqueoCheque(2, 7, numero); }
};

// The value cells, as one table: an abbreviation becomes its code, a text that is neither an
// abbreviation nor a number, a code without a class; a list restricted to deferred cheques still
// accepts a cheque of class 0.
TEST_P(ValoresTransferencia, TheValueCells) {
    permitir(1, 2, Value(), Value(std::int16_t{1}));
    nueva([&](IEMFRMTransfValores& f) {
        ui::Grid& g = f.SsprValoresIng;
        const struct {
            const char* texto;
            std::map<int, std::string> celdas;
            const char* mensaje;
            const char* clase;
        } casos[] = {
            {"CHE", {}, nullptr, "2"},
            {"XYZ", {}, "\r\nEl dato TIPO DE VALOR no existe.", "XYZ"},
            {"77", {}, "Tipo de Valor Inexistente", "77"},
            {"2", {{12, "0"}}, nullptr, "2"},
            {"2", {{12, "1"}}, nullptr, "2"},
            {"1", {}, "Tipo de Valor no Permitido", "1"},
        };
        for (const auto& c : casos) {
            for (int col : {12, 13, 21}) g.setValue(1, col, "");
            g.setValue(1, 1, c.texto);
            for (const auto& [col, v] : c.celdas) g.setValue(1, col, v);
            if (c.mensaje) avisa(c.mensaje);
            EXPECT_EQ(f.SsprValoresIng_ValidarCelda(1, 1), c.mensaje == nullptr) << c.texto;
            EXPECT_EQ(g.value(1, 1), c.clase) << c.texto;
        }
    });
}

// The dialogs with the transfer's inputs: cash is given no grid, so two cash lines of one currency
// pass; a cash answer in a currency the code refuses is refused and column 21 emptied; the cheque gets
// the transfer's scheme, branch and desk; the coupons' origin is any incoming and third parties'
// outgoing; a deposit has no dialog here.
TEST_P(ValoresTransferencia, TheDialogsTakeTheTransfersInputs) {
    nueva([&](IEMFRMTransfValores& f) {
        ui::Grid& g = f.SsprValoresIng;
        respuesta_ = [](data::LineaValor& l) { enPesos(l, "100"); };
        for (int fila : {1, 2}) {
            g.setValue(fila, 1, "EFE");
            tecla(f, false, fila, 1, ui::keys::Return);
            EXPECT_EQ(g.value(fila, cv::Total), "100") << fila;
            EXPECT_EQ(dado_.count("FI_SpreadValores"), 0u);
        }
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_EQ(f.FdblValoresIngTotal.value(), "200");
        EXPECT_EQ(f.FdblTotalIngresos.value(), "200");

        abiertos_.clear();
        respuesta_ = nullptr;
        g.setValue(3, 1, "2");
        tecla(f, false, 3, 1, ui::keys::Return);
        EXPECT_EQ(abiertos_, std::vector<std::string>{"MFRMValorCheque"});
        EXPECT_EQ(dado_["FI_EsquemaCheques"], "2");
        EXPECT_EQ(dado_["FI_BloqueoTarea"], "Ingreso de Canje");
        EXPECT_EQ(dado_["FI_DefaultEntregado"], "");
        EXPECT_EQ(dado_["FI_Uen"], f.Fintuentransfvalores.value());
        EXPECT_EQ(dado_["FI_Caja"], f.FintCaja.value());
        EXPECT_EQ(g.value(3, 1), "");
        for (const bool egreso : {false, true}) {
            ui::Grid& grid = egreso ? f.SsprValoresEgr : g;
            grid.setValue(grid.maxRows(), 1, "4");
            tecla(f, egreso, grid.maxRows(), 1, ui::keys::Return);
            EXPECT_EQ(dado_["FI_OrigenCupon"], egreso ? "0" : "-1");
        }
        abiertos_.clear();
        g.setValue(3, 1, "3");
        avisa("\r\nEl dato TOTAL DE VALOR es obligatorio.");
        tecla(f, false, 3, 1, ui::keys::Return);
        EXPECT_TRUE(abiertos_.empty());

        // Cash in dollars where the code takes pesos only: refused, the currency emptied.
        permitir(1, 1, Value(std::int16_t{1}));
        respuesta_ = [](data::LineaValor& l) {
            enPesos(l, "7");
            l.VAL_CODIGOMONEDA = 2;
        };
        g.setValue(3, 1, "1");
        avisa("Tipo de Valor no Permitido");
        tecla(f, false, 3, 1, ui::keys::Return);
        EXPECT_EQ(g.value(3, 21), "");
        EXPECT_EQ(g.value(3, 1), "");
        EXPECT_EQ(g.value(3, cv::Total), "");
    });
}

// Deleting rows: Delete without a mark asks nothing; a middle row moves the later rows up with their
// locked cells and gives its picked cheque back; the last row keeps the row count; a cash row gives
// nothing back.
TEST_P(ValoresTransferencia, DeletingRowsGivesTheChequesBack) {
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", clave("91"), kTareaCartera));
    nueva([&](IEMFRMTransfValores& f) {
        ui::Grid& g = f.SsprValoresEgr;
        g.setMaxRows(3);
        const char* filas[][3] = {{"1", "10", ""}, {"2", "100", ""}, {"1", "20", ""}};
        for (int r = 1; r <= 3; ++r) {
            g.setValue(r, 1, filas[r - 1][0]);
            g.setValue(r, cv::Total, filas[r - 1][1]);
            forms::BloquearCeldas(f, g, r, 1, r, 2);
        }
        g.setValue(2, cv::ClaveBloqueo, clave("91"));
        forms::DefinicionTabla& t = f.Tabla(tab::ValoresEgr);
        tecla(f, true, 1, 1, ui::keys::Delete);
        EXPECT_EQ(g.maxRows(), 3);
        const auto borrar = [&](int r) {
            t.FilaMarcada = r;
            host().expectMessage("Está a punto de Eliminar la Fila Número " + std::to_string(r),
                                 ui::MsgResult::OK, "Desea realmente Eliminar el Valor ?");
            tecla(f, true, 1, 1, ui::keys::Delete);
        };
        borrar(2);
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(2, cv::Total), "20");
        EXPECT_TRUE(g.locked(2, 1) && g.locked(2, 2));
        EXPECT_EQ(bloqueos(clave("91").c_str()), 0);
        EXPECT_EQ(f.FdblValoresEgrTotal.value(), "-30");
        borrar(2);
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(2, cv::Total), "");
        EXPECT_EQ(f.FdblValoresEgrTotal.value(), "-10");
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

// The picks on two stations: the incoming one lists cheques in transit, the outgoing one the desk's;
// a cheque the other station holds asks and is left out on Cancel, one the same user holds on another
// workstation is asked about without "Ignorar"; one already in the grid takes no second lock; the grid
// ends with one empty row, the totals with the picks; Enter on a picked row opens the cheque dialog
// under another task than the pick's (the dialog refuses such a cheque as one in process); choosing
// nothing changes nothing.
TEST_P(ValoresTransferencia, ThePicksLockEachCheque) {
    auto beto = estacion("BETO", "PC-BETO");
    auto otraPc = estacion("ANA", "PC-ANA2");
    ASSERT_TRUE(data::IEBloquearReg(**beto, "BASE_DE_DATOS", "IEDOCUMENTOS", clave("82"), kTareaCartera));
    ASSERT_TRUE(data::IEBloquearReg(**otraPc, "BASE_DE_DATOS", "IEDOCUMENTOS", clave("83"), kTareaCartera));
    nueva([&](IEMFRMTransfValores& f) {
        std::map<std::string, std::string> dada;
        const char* numeros[] = {"81", "82", "83", "84"};
        prueba::AperturaSustituta seleccion("IEMFRMSelCheques", [&](forms::Apertura& a) {
            dada.clear();
            for (const auto& [n, v] : a.propiedades) dada[n] = v.toText();
            // The desk's portfolio: nothing chosen.
            if (dada["parestado"] == "1") {
                a.resultado["filseleccionada"] = Value("");
                return;
            }
            a.resultado["filseleccionada"] = Value("1²2²3²4");
            for (int n = 1; n <= 4; ++n) chequeElegido(a, n, numeros[n - 1], "50");
        });
        ui::Grid& g = f.SsprValoresIng;
        host().expectMessage("BETO", ui::MsgResult::Cancel, prueba::kCajaBloqueo);
        host().expectMessage("PC-ANA2", ui::MsgResult::Cancel, prueba::kCajaBloqueo);
        f.clickControl(f.ScmdCarteraChequeIng);
        EXPECT_EQ(dada["parestado"], "7");
        EXPECT_EQ(dada["origencheque"], "0");
        EXPECT_EQ(dada["FI_ClaseValor"], "0");
        for (const auto& c : host().messages()) EXPECT_EQ(c.box.buttons, ui::MsgButtons::RetryCancel);
        EXPECT_EQ(g.dataRowCnt(), 2);
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.value(1, 5), "81");
        EXPECT_EQ(g.value(2, 5), "84");
        EXPECT_EQ(g.value(2, cv::ClaveBloqueo), clave("84"));
        EXPECT_EQ(g.value(2, 4), "Cheque");
        EXPECT_TRUE(g.locked(2, 1) && g.locked(2, 2));
        EXPECT_EQ(f.FdblValoresIngTotal.value(), "100");
        EXPECT_EQ(f.FdblTotalIngresos.value(), "100");
        // Again: both already in the grid, no second lock, no new row.
        const auto messages = host().messages().size();
        host().expectMessage("BETO", ui::MsgResult::Cancel, prueba::kCajaBloqueo);
        host().expectMessage("PC-ANA2", ui::MsgResult::Cancel, prueba::kCajaBloqueo);
        f.clickControl(f.ScmdCarteraChequeIng);
        EXPECT_EQ(host().messages().size(), messages + 2);
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_CLAVE = ?", {Value(clave("84"))}), 1);
        // Enter on the picked row: the cheque dialog under the dialogs' own task.
        tecla(f, false, 2, 1, ui::keys::Return);
        EXPECT_EQ(abiertos_, std::vector<std::string>{"MFRMValorCheque"});
        EXPECT_NE(dado_["FI_BloqueoTarea"], kTareaCartera);

        // The outgoing pick lists the desk's portfolio; choosing nothing changes nothing.
        f.clickControl(f.ScmdCarteraChequeEgr);
        EXPECT_EQ(dada["parestado"], "1");
        EXPECT_EQ(f.SsprValoresEgr.maxRows(), 1);
    });
}

ORV_ON_BOTH_ENGINES(ValoresTransferencia);

}  // namespace
