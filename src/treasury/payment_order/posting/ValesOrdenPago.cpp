/*
 * Nets what an order's rows pay of each freight voucher and then links every voucher to the
 * order's movement. AcumularVale builds the list in memory, VinculaVales decides whether the
 * account takes links, and GrabarVinculosVales writes the finished list without checking that
 * condition itself.
 */
#include "treasury/payment_order/posting/ValesOrdenPago.h"

#include "data/LlamadaListado.h"
#include "security/Permisos.h"
#include "treasury/library/CuotasCtaCte.h"

#include <optional>

namespace treasury::payment_order {

namespace {

using db::Value;

constexpr std::int32_t kOpcionVales = 20;

}  // namespace

void AcumularVale(std::vector<AcumuladoVale>& vales, const AcumuladoVale& fila, db::Currency pago,
                  const std::string& afectacionFila) {
    if (fila.entradaSalida.empty() || fila.uenVale <= 0 || fila.numeroVale <= 0) return;
    // The sign follows the row's side: 500 on "H" and then 200 on another side leave 300 for the
    // vale.
    const db::Currency importe = afectacionFila == "H" ? pago : db::Currency{} - pago;
    for (AcumuladoVale& v : vales)
        if (v.entradaSalida == fila.entradaSalida && v.uenVale == fila.uenVale &&
            v.numeroVale == fila.numeroVale) {
            // Only the amount changes here; carrier, date and client stay as the vale's first row
            // gave them.
            v.importe = v.importe + importe;
            return;
        }
    vales.push_back(fila);
    vales.back().importe = importe;
}

bool VinculaVales(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    // An unset account answers false before any lookup is made.
    return uen > 0 && cuenta > 0 && EsCuentaDeVales(s, uen, cuenta) &&
           permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, kOpcionVales) == "1";
}

void GrabarVinculosVales(data::Session& s, const std::vector<AcumuladoVale>& vales,
                         const documents::ClaveCtaCte& movimiento, std::int16_t sucursal,
                         std::int32_t caratula, const std::string& afectacion) {
    if (vales.empty()) return;
    // One statement serves all the vales, so each pass puts every parameter again.
    data::LlamadaListado q(
        s, "{? = call Alta_IectasctesFL (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}");
    std::vector<Value> clave;
    documents::AgregarClaveCtaCte(clave, movimiento);
    for (const AcumuladoVale& v : vales) {
        q.ponerTexto(1, v.entradaSalida);
        q.poner(2, Value(v.uenVale));
        q.poner(3, Value(v.numeroVale));
        // The movement's key fills the positions from 4 up to the fixed 14, which leaves room for
        // exactly ten values.
        for (std::size_t i = 0; i < clave.size(); ++i) q.poner(static_cast<std::int16_t>(4 + i), clave[i]);
        q.poner(14, Value(std::int16_t{1}));
        q.poner(15, Value(sucursal));
        q.poner(16, Value(caratula));
        q.poner(17, Value(std::int16_t{1}));
        q.poner(18, Value(v.uenTransportista));
        q.poner(19, Value(v.codigoTransportista));
        q.poner(20, Value(v.fecha));
        q.poner(21, Value(v.uenCliente));
        q.poner(22, Value(v.codigoCliente));
        q.ponerTexto(23, afectacion);
        q.poner(24, Value(v.importe));
        q.poner(25, Value(s.GLO_CodigoUEN));
        q.ejecutar();
    }
}

}  // namespace treasury::payment_order
