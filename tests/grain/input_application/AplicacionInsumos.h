// What the input-application tests share: a stand-in for the order-line selection, the "AI"/"AIVEN"
// code with its book, the pending vouchers of order lines marked and stored as their application rows,
// the form opened as "&Generar" opens it, and the plan read back.
#pragma once

#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "grain/input_application/MFRMAplicacionInsumos.h"
#include "grain/input_application/Registro.h"
#include "grain/input_application/posting/GrabarAplicacionInsumos.h"
#include "tests/vouchers/order_lines/Pedidos.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace aplicacioninsumostest {

using namespace pedidostest;
using namespace grain::input_application;
namespace cp = documents::colpedido;

constexpr const char* kForm = "MFRMAplicacionInsumos";
constexpr const char* kGrabar = "Ha Ocurrido un Error al Intentar Grabar en:  ";

// The order-line selection as the form reads it: its grid of 62 columns, the marked rows.
class Seleccion : public ui::Form {
  public:
    explicit Seleccion(ui::Host& h) : ui::Form(h, "MFRMSeleccionRenglonPedido") {
        FSPRPedidosRenglon.setMaxCols(cp::ColumnasRenglonPedido);
    }
    ui::Grid& FSPRPedidosRenglon = add<ui::Grid>("FSPRPedidosRenglon");
};

// A pending voucher of an order line as the selection lists it.
struct Pendiente {
    std::int32_t pedido;
    double cantidad;
    const char* letra;  // "S"/"E" a remito, "D"/"H" an invoice or note
    const char* tipo;   // its voucher type: "RG", "FA", "NK"
    std::int32_t numero;
    std::int32_t id;  // its application row (0 none)
};

class AplicacionInsumos : public Pedidos {
  protected:
    void SetUp() override {
        Pedidos::SetUp();
        if (IsSkipped()) return;
        grain::input_application::RegistrarFormularios();
        codigo("AI", "AIVEN", 31, 5);
        admin->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_DENOMINACION = 'Aplicación de Insumos', TCC_LETRA = 'X' WHERE "
            "TCC_TIPO = 'AI'");
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value("AI")},
                      {"TCO_SUCURSAL", Value(i16(1))},
                      {"TCO_LETRA", Value("X")},
                      {"TCO_NUMEROINICIO", Value(0)},
                      {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 1, 1))},
                      {"TCO_TIPOTALONARIO", Value(i16(0))},
                      {"TCO_CODIGOFECHA", Value(i16(0))}});
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_MONEDAPESOS = 1, PAR_GEN_MONEDADOLARES = 2");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        seleccion_ = std::make_unique<Seleccion>(host_);
    }
    void TearDown() override {
        seleccion_.reset();
        Pedidos::TearDown();
    }

    // A marked row of the selection for the pending voucher `v` of order NV X-1-<pedido>/1.
    void marcar(const Pendiente& v) {
        ui::Grid& g = seleccion_->FSPRPedidosRenglon;
        const int f = g.maxRows() + 1;
        g.setMaxRows(f);
        const std::string pedido = "NV-01-" + std::string(6 - std::to_string(v.pedido).size(), '0') +
                                   std::to_string(v.pedido) + "/1";
        const std::string codigoVoucher = std::string(v.tipo) == "RG"   ? "RP"
                                          : std::string(v.tipo) == "FA" ? "FV"
                                                                        : v.tipo;
        const std::pair<int, std::string> celdas[] = {
            {cp::ColMarca, "1"},
            {cp::ColPedido, pedido},
            {cp::ColFechaPedido, "01/02/2024"},
            {cp::ColComprobante, codigoVoucher + "-0001-" + std::to_string(v.numero) + "/1"},
            {cp::ColFechaComprobante, "10/02/2024"},
            {cp::ColRubro, "01"},
            {cp::ColArticulo, "15"},
            {cp::ColDescripcion, "(01-000015) Semilla de soja"},
            {cp::ColCantidad, std::to_string(v.cantidad)},
            {cp::ColPedidoTipo, "PE"},
            {cp::ColPedidoCodigo, "NV"},
            {cp::ColPedidoLetra, "X"},
            {cp::ColPedidoSucursal, "1"},
            {cp::ColPedidoNumero, std::to_string(v.pedido)},
            {cp::ColPedidoRenglon, "1"},
            {cp::ColEntradaSalida, v.letra},
            {cp::ColTipoRM, v.tipo},
            {cp::ColCodigoRM, codigoVoucher},
            {cp::ColLetraRM, std::string(v.tipo) == "RG" ? "R" : "A"},
            {cp::ColSucursalRM, "1"},
            {cp::ColNumeroRM, std::to_string(v.numero)},
            {cp::ColRenglonRM, "1"},
            {cp::ColIdentificacion, std::to_string(v.id)},
            {cp::ColUenCuenta, "1"},
            {cp::ColCodigoCuenta, "100"},
        };
        for (const auto& [col, valor] : celdas) g.setText(f, col, valor);
    }
    // The pending voucher also stored as its application row (the remito or the invoice part alone).
    void pendiente(const Pendiente& v) {
        marcar(v);
        if (v.id == 0) return;
        const bool remito = std::string(v.letra) == "S" || std::string(v.letra) == "E";
        identificacion_ = v.id - 1;
        aplicacion(v.pedido, 1, remito ? v.numero : 0, remito ? 0 : v.numero, std::fabs(v.cantidad),
                   remito ? v.letra : "S", remito ? "D" : v.letra);
    }

    // The form opened by name in `modo` as the selection's "&Generar" opens it; the script runs
    // while it is shown.
    void abrir(const std::string& modo, const std::function<void(MFRMAplicacionInsumos&)>& script,
               bool notaCredito = false) {
        s().GLO_Modo = modo;
        if (modo == "A") {
            s().GLO_TipoComprobante = "AI";
            s().GLO_CodigoComprobante = "AIVEN";
        }
        host_.onModal(kForm, [&](ui::Form& f) {
            auto& a = static_cast<MFRMAplicacionInsumos&>(f);
            script(a);
            if (a.isVisible()) a.hide();
        });
        forms::Apertura ap{s(), kForm};
        ap.llamador = seleccion_.get();
        ap.propiedades = {{"PrimeraActivacion", Value(true)},
                          {"AplicaNotaCreditoDevolucion", Value(notaCredito)}};
        ASSERT_TRUE(forms::AbrirFormulario(ap));
    }
    // The plan as "<positive action> <quantity> <id> | <negative action> <quantity> <id>" per row.
    static std::vector<std::string> plan(const MFRMAplicacionInsumos& f) {
        const ui::Grid& p = f.FSPRAplicado;
        std::vector<std::string> v;
        for (int r = 1; r <= p.maxRows(); ++r) {
            auto lado = [&](int c) {
                const std::string accion = p.text(r, c + kLadoAccion);
                if (accion.empty() && p.text(r, c + kLadoCantidad).empty()) return std::string("-");
                return accion + " " + p.text(r, c + kLadoCantidad) + " " + p.text(r, c + kLadoId);
            };
            v.push_back(lado(PlnPositivo) + " | " + lado(PlnNegativo));
        }
        return v;
    }
    // The stored voucher `numero` of account 1-100 as the voucher grids leave its key.
    void claveGrabada(std::int32_t numero) {
        s().GLO_TipoComprobante = "AI";
        s().GLO_CodigoComprobante = "AIVEN";
        s().GLO_LetraComprobante = "X";
        s().GLO_SucursalComprobante = 1;
        s().GLO_NumeroComprobante = numero;
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 100;
        s().GLO_FechaComprobante = s().GLO_FechaResto;
    }

    std::unique_ptr<Seleccion> seleccion_;
};

}  // namespace aplicacioninsumostest
