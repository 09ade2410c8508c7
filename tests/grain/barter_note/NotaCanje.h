// What the barter note tests share: a stand-in for the order-line selection that opens an add, and
// the company of three delivered order lines, the "NK" code and its book at 7, two campaigns and two
// grains; the note opened in any mode, a new note of three lines, the balances it carries.
#pragma once

#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "documents/order_lines/RenglonesMarcados.h"
#include "grain/barter_note/MFRMNotaCanjeRenglon.h"
#include "grain/barter_note/Registro.h"
#include "tests/support/Aperturas.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/vouchers/order_lines/Pedidos.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace notacanjetest {

using namespace pedidostest;
using grain::barter_note::MFRMNotaCanjeRenglon;
namespace cn = grain::barter_note;
namespace cp = documents::colpedido;

// The order-line selection as the note reads it when it opens an add: the account and the grid of
// the 62 columns with its marks.
class SeleccionSustituta : public ui::Form {
  public:
    // The three controls are reference members with initialisers, so they already exist when this
    // body runs. The account 1/100 set here is the one abrir() puts in the session for a stored
    // note.
    explicit SeleccionSustituta(ui::Host& h) : ui::Form(h, "MFRMSeleccionRenglonPedido") {
        FSPRPedidosRenglon.setMaxCols(cp::ColumnasRenglonPedido);
        FPLICodigoUENCta.setText("1");
        FPLICodigoCuenta.setText("100");
    }
    ui::Grid& FSPRPedidosRenglon = add<ui::Grid>("FSPRPedidosRenglon");
    ui::IntegerBox& FPLICodigoUENCta = add<ui::IntegerBox>("FPLICodigoUENCta");
    ui::IntegerBox& FPLICodigoCuenta = add<ui::IntegerBox>("FPLICodigoCuenta");

    // A delivered line of order NV X-1-numero/1 with its remittance RP R-1-remito/1 and its
    // application row `id`.
    void fila(bool marcada, int numero, double entregado, const char* contenido, int id, int remito = 0) {
        ui::Grid& g = FSPRPedidosRenglon;
        // Rows count from 1, so the new row's number is the grown row count; the grid is enlarged
        // before its cells are written.
        const int r = g.maxRows() + 1;
        g.setMaxRows(r);
        // A remito of 0 means "use 500 + numero": order 2 gets remittance 502, the number SetUp
        // gives that order's application row.
        const std::string n = std::to_string(numero), rm = std::to_string(remito ? remito : 500 + numero);
        char pedido[32], rem[32];
        std::snprintf(pedido, sizeof pedido, "NV-01-%06d/1", numero);
        std::snprintf(rem, sizeof rem, "RP-01-%06d/1", remito ? remito : 500 + numero);
        char cantidad[32];
        // %g drops trailing zeros, so 3.0 becomes "3" and -20.0 becomes "-20", the text the tests
        // compare cell by cell.
        std::snprintf(cantidad, sizeof cantidad, "%g", entregado);
        // The value of contenido goes to ColRelacionCanje, from which the note takes its package
        // content; the note's own relation still starts at 0. The id is independent of numero, so
        // two rows can carry the same one to provoke the repeated-line check.
        for (const auto& [col, v] :
             std::vector<std::pair<int, std::string>>{{cp::ColMarca, marcada ? "1" : "0"},
                                                      {cp::ColFechaComprobante, "10/02/2024"},
                                                      {cp::ColComprobante, rem},
                                                      {cp::ColRubro, "01"},
                                                      {cp::ColArticulo, "15"},
                                                      {cp::ColDescripcion, "Semilla de soja"},
                                                      {cp::ColCantidad, cantidad},
                                                      {cp::ColUnidad, "BOLSA"},
                                                      {cp::ColUenVendedor, "1"},
                                                      {cp::ColVendedor, "7"},
                                                      {cp::ColPedidoTipo, "PE"},
                                                      {cp::ColPedidoCodigo, "NV"},
                                                      {cp::ColPedidoLetra, "X"},
                                                      {cp::ColPedidoSucursal, "1"},
                                                      {cp::ColPedidoNumero, n},
                                                      {cp::ColPedidoRenglon, "1"},
                                                      {cp::ColEntradaSalida, "S"},
                                                      {cp::ColTipoRM, "RG"},
                                                      {cp::ColCodigoRM, "RP"},
                                                      {cp::ColLetraRM, "R"},
                                                      {cp::ColSucursalRM, "1"},
                                                      {cp::ColNumeroRM, rm},
                                                      {cp::ColRenglonRM, "1"},
                                                      {cp::ColPedido, pedido},
                                                      {cp::ColFechaPedido, "01/02/2024"},
                                                      {cp::ColIdentificacion, std::to_string(id)},
                                                      {cp::ColRelacionCanje, contenido}})
            g.setValue(r, col, v);
    }
};

// One call of the balance carry-over, reduced to its grain and campaign. The defaulted equality
// lets a test compare the whole list of calls, order included.
struct Saldo {
    std::int16_t carga, campania;
    bool operator==(const Saldo&) const = default;
};

// Holds the open note and the selection it was opened from. The form keeps a raw pointer to the
// selection, so a test that replaces seleccion_ resets form_ first.
class NotaCanje : public Pedidos {
  protected:
    void SetUp() override {
        grain::barter_note::RegistrarFormularios();
        Pedidos::SetUp();
        // A skip in the base SetUp returns only from the base, so it has to be checked again here
        // before the database is used.
        if (IsSkipped()) return;
        condicionSinDiscriminar();
        // The last argument is the number of lines a note may have: with 4 and two lines stored,
        // Ins offers room for 2. Here 3 is just enough for alta().
        codigo("NK", "NK", 30, 3);
        // Tests that call codigo() again repeat this update. The letter must match the book
        // inserted below and the key set in abrir().
        admin->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_AFECTACION = 'D', TCC_LETRA = 'X' WHERE TCC_CODIGO = 'NK'");
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value("NK")},
                      {"TCO_SUCURSAL", Value(i16(1))},
                      {"TCO_LETRA", Value("X")},
                      {"TCO_NUMEROINICIO", Value(7)},
                      {"TCO_TIPOTALONARIO", Value(i16(0))},
                      {"TCO_CODIGOFECHA", Value(i16(0))},
                      {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))}});
        for (int c : {2023, 2024}) prueba::fila(*admin, "CAMPANIAS", {{"CAM_CODIGO", Value(i16(c))}});
        for (const auto& [c, d] : {std::pair{1, "SOJA"}, std::pair{2, "MAIZ"}})
            prueba::fila(*admin, "CARGAS", {{"CAR_CODIGO", Value(i16(c))}, {"CAR_DESCRIPCION", Value(d)}});
        prueba::fila(*admin, "PLAZASVENTA",
                     {{"PLA_CODIGO", Value(i16(1))}, {"PLA_DESCRIPCION", Value("Rosario")}});
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_MONEDAPESOS = 1, PAR_GEN_MONEDADOLARES = 2");
        // The session holds these parameters as a record set, so they are read after the update to
        // include both currencies.
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        for (const auto& [m, d] : {std::pair{1, "Pesos"}, std::pair{2, "Dolares"}})
            prueba::fila(*admin, "IEMONEDAS",
                         {{"MON_CODIGO", Value(i16(m))},
                          {"MON_DENOMINACION", Value(d)},
                          {"MON_TIPOUSO", Value(i16(1))}});
        admin->execute("UPDATE ARTICULOS SET ART_ENVASECONTENIDO = 'E', ART_CANTIDADENVASE = 20");
        // Each order gets 10 units on remittance 500 + n, 30 in all, which is the sum the deletion
        // test expects back. The application rows are identified 1 to 3 in this order, and alta()
        // passes those ids.
        for (int n = 1; n <= 3; ++n) {
            pedido(n, 1, 10);
            aplicacion(n, 1, 500 + n, 0, 10);
        }
        // The process id keeps test processes running at the same time out of each other's folder.
        // The folder is only cleared here; tests that write in it create it.
        s().GLO_Path =
            (std::filesystem::temp_directory_path() / ("orv-nk-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(s().GLO_Path);
        seleccion_ = std::make_unique<SeleccionSustituta>(host_);
    }
    void TearDown() override {
        // The form goes before the selection it points to, and both go before the base tears down
        // what they were built on.
        form_.reset();
        seleccion_.reset();
        // After a skipped SetUp there may be no session to ask for the path.
        if (s_) std::filesystem::remove_all(s().GLO_Path);
        Pedidos::TearDown();
    }
    // The note opened in `modo`: an add on the stand-in selection, the others on the stored note 7.
    MFRMNotaCanjeRenglon& abrir(const std::string& modo) {
        s().GLO_Modo = modo;
        s().GLO_TipoComprobante = "NK";
        s().GLO_CodigoComprobante = "NK";
        // An add gets its number from the book, so only the other modes need a key. The date
        // matters too: 5 March 2024 falls in period 202403, which the deletion test closes, and
        // prints as "20240305".
        if (modo != "A") {
            s().GLO_LetraComprobante = "X";
            s().GLO_SucursalComprobante = 1;
            s().GLO_NumeroComprobante = 7;
            s().GLO_FechaComprobante = db::DateTime::date(2024, 3, 5);
            s().GLO_UenCuentaComprobante = 1;
            s().GLO_CodigoCuentaComprobante = 100;
        }
        // The new form is built before the assignment destroys the old one, so tests that reopen
        // reset form_ beforehand. The returned reference lasts until then.
        form_ = std::make_unique<MFRMNotaCanjeRenglon>(s());
        form_->PrimeraActivacion = true;
        // Set before show(), because the form comes back from abrir() with its lines already
        // loaded; an add copies them from this caller.
        form_->Llamador = modo == "A" ? seleccion_.get() : nullptr;
        // Replaces the real carry-over: it records the call and answers saldosBien_, read at the
        // moment of the call, so a test can make it fail. It captures the fixture, which must
        // outlive the form.
        form_->ActualizarSaldos = [this](data::Session&, std::int16_t, std::int32_t, std::int16_t carga,
                                         std::int16_t campania, const db::DateTime&) {
            saldos_.push_back({carga, campania});
            return saldosBien_;
        };
        form_->show();
        return *form_;
    }
    // A new note 7 of three lines (relations 1, 2 and 1.25; 3 delivered of each), grain 1, campaign 2023.
    MFRMNotaCanjeRenglon& alta() {
        // Rows are appended to the current selection, so a second alta() in one test needs a fresh
        // SeleccionSustituta, or the note would get six lines.
        for (int n = 1; n <= 3; ++n) seleccion_->fila(true, n, 3, "20", n);
        MFRMNotaCanjeRenglon& f = abrir("A");
        // With 3 exchanged and 20 per package, the kilos are 3 × 20 × 1 = 60, 3 × 20 × 2 = 120 and
        // 3 × 20 × 1.25 = 75, a total of 255.
        const char* relaciones[] = {"1", "2", "1.25"};
        for (int i = 1; i <= 3; ++i) f.FSPRCanjeRenglon.setValue(i, cn::ColRelacion, relaciones[i - 1]);
        f.FPLICodigoCarga.setText("1");
        f.MDBCCodigoCampania.setListIndex(f.MDBCCodigoCampania.findItemData(2023));
        return f;
    }
    void grabarAlta() {
        MFRMNotaCanjeRenglon& f = alta();
        f.SCMDGrabar_Click();
        // A failed ASSERT leaves only this function, which is why callers check HasFatalFailure()
        // before going on.
        ASSERT_EQ(s().GLO_Respuesta, Value(true));
        form_.reset();
        seleccion_ = std::make_unique<SeleccionSustituta>(host_);
        // Forgets the add's own carry-over, so the caller sees just those of the step it tests.
        saldos_.clear();
    }
    int filas(const char* tabla) { return contar(std::string("SELECT COUNT(*) FROM ") + tabla); }

    // Declared before form_, so it is also destroyed after it.
    std::unique_ptr<SeleccionSustituta> seleccion_;
    std::unique_ptr<MFRMNotaCanjeRenglon> form_;
    std::vector<Saldo> saldos_;
    bool saldosBien_ = true;
};

}  // namespace notacanjetest
