// A new canje's ledger lines under the keys: the moves after a concept, the rows appended and their
// locks by the accounting document, the deletions, as one table; and the two dialogs a line's last cell
// opens, the bank voucher and the regularisation of a rejected cheque (stood in for), in entry and in
// view mode. On both engines.
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "tests/support/Aperturas.h"
#include "tests/support/FilasContables.h"
#include "tests/treasury/canje/Canjes.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace canjestest;
namespace sa = treasury::canje::subarea;
namespace col = documents::col;
using prueba::cuenta5;
using prueba::tipeada5;
using Fila = prueba::FilaContable;

constexpr int kLibre = 12, kDeudores = 19, kBanco = 40;

class TeclasContablesCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, "
            "PAR_CTB_DIGITOSNIVEL5 = 2");
        prueba::cuentasCaja5(*admin, {kLibre, kDeudores, kBanco});
        // Group 7 gives the credit side and a mandatory line; group 3 leaves the side free.
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES (5, 7, 5, 'GASTOS BANCARIOS'), (5, 3, 27, 'FLETES')");
        for (const auto& [grupo, lado, uso] : {std::tuple{std::int16_t{7}, "H", std::int16_t{1}},
                                               std::tuple{std::int16_t{3}, "", std::int16_t{0}}})
            prueba::fila(*admin, "IECTBDOCCONTABLESGRU",
                         {{"CTG_SUCURSAL", std::int16_t{5}},
                          {"CTG_DOCCONTABLE", "CANJE"},
                          {"CTG_TABLACONTABLE", std::int16_t{1}},
                          {"CTG_GRUPOCONCEPTOS", grupo},
                          {"CTG_COLUMNA", lado},
                          {"CTG_TIPOUSO", uso}});
        prueba::fila(*admin, "IEMONEDASCTAS",
                     {{"MOC_SUCURSAL", std::int16_t{5}},
                      {"MOC_CODIGO", std::int16_t{1}},
                      {"MOC_CLAVE", "DEUDORES_CHEQUES_RECHAZADOS"},
                      {"MOC_CUENTAFISICA", Value(cuenta5(kDeudores))}});
        treasury::IECargarParametros(s());
    }
    // A new canje of branch 5 on CB-CJ whose document "CANJE" has these settings (an UPDATE's SET list).
    void nuevo(const std::string& flags, const std::function<void(IEMFRMCanjes&)>& usuario) {
        admin->execute(
            "UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_CUENTAS = NULL, CTD_CTB_TE_GRUPOS = NULL, "
            "CTD_CTB_TE_CONCILBANC = NULL, CTD_CTB_TE_AGREGARFILAS = NULL, CTD_CTB_TE_BORRARFILAS = NULL");
        if (!flags.empty()) admin->execute("UPDATE IECTBDOCCONTABLES SET " + flags);
        abrir(
            1,
            [&](IEMFRMCanjes& f) {
                f.FmskFechaIngreso.setText("02/12/2024");
                f.FintUenCanje.setValue("5");
                treasury::AbrirCodComprobante(s(), "CB", "CJ", f.PR_Aux_CodComprobante);
                f.PR_Aux_DocContable = treasury::conexionLectura(s()).query(
                    "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 5 AND CTD_DOCCONTABLE = 'CANJE'");
                usuario(f);
                f.clickControl(f.ScmdSalir);
            },
            5, 123, 4);
    }
    // The ledger rows from row 1, unlocked, nothing marked.
    static void filas(IEMFRMCanjes& f, const std::vector<Fila>& rs) {
        ui::Grid& g = f.SsprDCContabilidad;
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c = 1; c <= g.maxCols(); ++c) g.setValue(r, c, "");
        g.setLock(ui::Block::all(), false);
        prueba::filasContables(g, rs, false);
        f.Tabla(sa::DCContabilidad).FilaMarcada = -1;
    }
    static int tecla(IEMFRMCanjes& f, int fila, int columna, int k, bool ingreso = true) {
        f.SsprDCContabilidad_ProcesarTecla(fila, columna, k, ingreso);
        return k;
    }
    static std::vector<std::string> fila(const ui::Grid& g, int r) {
        std::vector<std::string> v;
        for (int c = 1; c <= g.maxCols(); ++c) v.push_back(g.value(r, c));
        return v;
    }
    void avisa(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validacion");
    }
    void confirma(ui::MsgResult respuesta = ui::MsgResult::OK) {
        host().expectMessage(ui::MsgIcon::Question, "Está a punto de Eliminar la Fila Número 1", respuesta,
                             "Desea realmente Eliminar el Movimiento Contable ?");
    }
};

ORV_ON_BOTH_ENGINES(TeclasContablesCanje);

// The ledger keys, as one table: the move after a concept by its side, the rows appended at the end and
// the cells the document locks on them, and the deletions (the only row leaves an empty one, a mandatory
// line stays even where the document deletes, Cancel changes nothing).
TEST_P(TeclasContablesCanje, TheLedgerKeys) {
    struct Caso {
        const char* nombre;
        const char* flags;
        std::vector<Fila> filas;
        int columna, tecla;
        int filasDespues, filaActiva, columnaActiva;
        std::function<void(IEMFRMCanjes&)> antes = [](IEMFRMCanjes&) {};
        std::function<void(IEMFRMCanjes&)> despues = [](IEMFRMCanjes&) {};
    };
    const auto marcar = [](IEMFRMCanjes& f) { f.Tabla(sa::DCContabilidad).FilaMarcada = 1; };
    const Caso casos[] = {
        {"Enter on a concept with a side",
         "",
         {{"075", "", "", "", ""}},
         col::Concepto,
         ui::keys::Return,
         1,
         1,
         col::Monto},
        {"Enter on a concept without",
         "",
         {{"0327", "", "", "", ""}},
         col::Concepto,
         ui::keys::Return,
         1,
         1,
         col::DH},
        {"Right on a concept with a side",
         "",
         {{"075", "", "", "", ""}},
         col::Concepto,
         ui::keys::Right,
         1,
         1,
         col::DH},
        {"Enter at the end",
         "",
         {{"0327", "", "D", "40", ""}},
         col::Monto,
         ui::keys::Return,
         2,
         2,
         col::Concepto},
        {"no rows appended",
         "CTD_CTB_TE_AGREGARFILAS = 0",
         {{"0327", "", "D", "40", ""}},
         col::Monto,
         ui::keys::Return,
         1,
         1,
         col::Monto},
        {"no concepts",
         "CTD_CTB_TE_GRUPOS = 0",
         {{"", tipeada5(kLibre), "D", "40", ""}},
         col::Monto,
         ui::keys::Return,
         2,
         2,
         col::Concepto,
         {},
         [](IEMFRMCanjes& f) {
             EXPECT_TRUE(f.SsprDCContabilidad.locked(2, col::Concepto));
             EXPECT_TRUE(f.SsprDCContabilidad.locked(2, col::BotonConcepto));
             EXPECT_FALSE(f.SsprDCContabilidad.locked(2, col::Cuenta));
         }},
        {"no accounts",
         "CTD_CTB_TE_CUENTAS = 0",
         {{"0327", "", "D", "40", ""}},
         col::Monto,
         ui::keys::Return,
         2,
         2,
         col::Concepto,
         {},
         [](IEMFRMCanjes& f) {
             EXPECT_TRUE(f.SsprDCContabilidad.locked(2, col::Cuenta));
             EXPECT_TRUE(f.SsprDCContabilidad.locked(2, col::BotonCuenta));
             EXPECT_FALSE(f.SsprDCContabilidad.locked(2, col::Concepto));
         }},
        {"deleting the only row",
         "",
         {{"0327", "", "D", "40", ""}},
         col::Monto,
         ui::keys::Delete,
         1,
         1,
         col::Concepto,
         marcar,
         [](IEMFRMCanjes& f) { EXPECT_EQ(f.SsprDCContabilidad.value(1, col::Monto), ""); }},
        {"a mandatory line stays",
         "CTD_CTB_TE_BORRARFILAS = 1",
         {{"075", "", "H", "40", ""}},
         col::Monto,
         ui::keys::Delete,
         1,
         1,
         col::Monto,
         [](IEMFRMCanjes& f) {
             f.SsprDCContabilidad.setValue(1, col::FilaObligatoria, "O");
             f.Tabla(sa::DCContabilidad).FilaMarcada = 1;
         },
         [](IEMFRMCanjes& f) { EXPECT_EQ(f.SsprDCContabilidad.value(1, col::Monto), "40"); }},
        {"Cancel",
         "",
         {{"0327", "", "D", "40", ""}},
         col::Monto,
         ui::keys::Delete,
         1,
         1,
         col::Monto,
         marcar,
         [](IEMFRMCanjes& f) { EXPECT_EQ(f.SsprDCContabilidad.value(1, col::Monto), "40"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        nuevo(c.flags, [&](IEMFRMCanjes& f) {
            ui::Grid& g = f.SsprDCContabilidad;
            filas(f, c.filas);
            g.setActiveCell(1, c.columna);
            if (c.antes) c.antes(f);
            const std::string nombre = c.nombre;
            if (nombre == "deleting the only row") confirma();
            if (nombre == "Cancel") confirma(ui::MsgResult::Cancel);
            if (nombre == "a mandatory line stays") avisa("La Fila no puede ser Borrada");
            tecla(f, 1, c.columna, c.tecla);
            EXPECT_EQ(g.maxRows(), c.filasDespues);
            EXPECT_EQ(g.activeRow(), c.filaActiva);
            EXPECT_EQ(g.activeCol(), c.columnaActiva);
            EXPECT_LE(f.Tabla(sa::DCContabilidad).FilaMarcada, 0);
            if (c.despues) c.despues(f);
            EXPECT_EQ(host().pendingAnswers(), 0u);
        });
    }
}

// A bank line: in view mode Enter on its last cell shows the voucher with Action 4 and nothing is
// written back; in entry mode a dialog closed without a change leaves the row as it was.
TEST_P(TeclasContablesCanje, ABankLineShowsItsVoucher) {
    nuevo("CTD_CTB_TE_CONCILBANC = 1", [&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        filas(f, {{"", tipeada5(kBanco), "D", "80", ""}});
        g.setValue(1, col::Bancaria, "B");
        g.setValue(1, col::BanCodComp, "BADEP");
        g.setValue(1, col::BanClaveComp, "4471");
        std::map<std::string, std::string> dado;
        int vistas = 0;
        bool cambiar = false;
        prueba::AperturaSustituta dialogo("MFRMCompBancario", [&](forms::Apertura& a) {
            ++vistas;
            dado.clear();
            for (const auto& [n, v] : a.propiedades) dado[n] = v.toText();
            for (const auto& [n, v] : a.propiedades) a.resultado[n] = v;
            if (cambiar) a.resultado["clavecomp"] = Value("9999");
        });
        const std::vector<std::string> antes = fila(g, 1);
        cambiar = true;
        tecla(f, 1, col::Monto, ui::keys::Return, false);
        EXPECT_EQ(vistas, 1);
        EXPECT_EQ(dado["Action"], "4");
        EXPECT_EQ(dado["clavecomp"], "4471");
        EXPECT_EQ(fila(g, 1), antes);
        cambiar = false;
        f.SsprDCContabilidad_AbrirComprobanteBancario(1, 2);
        EXPECT_EQ(dado["Action"], "2");
        EXPECT_EQ(dado["FechaEmisionControl"], "20241202");
        EXPECT_EQ(fila(g, 1), antes);
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

// A regularisation line: its bank and cheque from column 12, the dialog's answer unchanged leaves the
// row as it was; class 10 chosen turns a "D" line into "E" with its voucher "RZRGDEC", dated the canje's
// entry date in pesos, and the row check that follows keeps it; in view mode nothing comes back.
TEST_P(TeclasContablesCanje, ARegularisationLineOpensItsRejectedCheque) {
    nuevo("", [&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        filas(f, {{"", tipeada5(kDeudores), "H", "500", ""}});
        ASSERT_TRUE(f.SsprDCContabilidad_ValidarCelda(1, col::Cuenta));
        ASSERT_EQ(g.value(1, col::Bancaria), "D");
        g.setValue(1, col::BanClaveComp, "00017123456");
        g.setValue(1, col::BanDetalleComp, "REG. CH.-TER-17-123456");
        std::map<std::string, std::string> dado;
        std::string tipoDevuelto;
        prueba::AperturaSustituta dialogo("IEMFRMRegulCheque", [&](forms::Apertura& a) {
            dado.clear();
            for (const auto& [n, v] : a.propiedades) dado[n] = v.toText();
            for (const auto& [n, v] : a.propiedades) a.resultado[n] = v;
            if (!tipoDevuelto.empty()) a.resultado["RegTipo"] = Value(tipoDevuelto);
        });
        const std::vector<std::string> antes = fila(g, 1);
        f.SsprDCContabilidad_AbrirRegularizacion(1, 2);
        EXPECT_EQ(dado["Action"], "2");
        EXPECT_EQ(dado["RegTipo"], "D");
        EXPECT_EQ(dado["RegBanco"], "17");
        EXPECT_EQ(dado["RegCheque"], "123456");
        EXPECT_EQ(dado["RegReferencia"], "REG. CH.-TER-17-123456");
        EXPECT_EQ(db::Currency::parse(dado["RegTotal"]), db::Currency::parse("500"));
        EXPECT_EQ(fila(g, 1), antes);

        // In view mode, through Enter on the last cell: Action 4 and nothing written.
        tipoDevuelto = "E";
        tecla(f, 1, col::Monto, ui::keys::Return, false);
        EXPECT_EQ(dado["Action"], "4");
        EXPECT_EQ(fila(g, 1), antes);

        // In entry mode, through Enter on the last cell: the e-cheque's kind and voucher, kept by the row
        // check after the dialog.
        tecla(f, 1, col::Monto, ui::keys::Return);
        EXPECT_EQ(dado["Action"], "2");
        EXPECT_EQ(g.value(1, col::Bancaria), "E");
        EXPECT_EQ(g.value(1, col::BanCodComp), "RZRGDEC");
        EXPECT_EQ(g.value(1, col::BanClaveComp), "00017123456");
        EXPECT_EQ(g.value(1, col::BanDivComp), "0");
        EXPECT_EQ(g.value(1, col::BanFechaMov), "20241202");
        EXPECT_EQ(g.value(1, col::BanFechaVen), "20241202");
        EXPECT_EQ(g.value(1, col::CodigoMoneda), "1");
        EXPECT_EQ(g.value(1, col::Cambio), "1");
        EXPECT_EQ(db::Currency::parse(g.value(1, col::MontoUss)), db::Currency::parse("500"));
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_TRUE(f.SsprDCContabilidad_ValidarFila(1));
        EXPECT_EQ(g.value(1, col::Bancaria), "E");
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

}  // namespace
