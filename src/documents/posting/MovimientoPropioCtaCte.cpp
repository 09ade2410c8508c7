#include "documents/posting/MovimientoPropioCtaCte.h"

#include "data/config/ErrorEjecucion.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <cstddef>

namespace documents {

namespace {

using db::Currency;
using db::Value;

constexpr std::int32_t kDivisionPorCero = 11;
// DEU_DETALLE holds 60 characters: a detail that a long reference makes longer is cut rather than
// failing the document's save.
constexpr std::size_t kLargoDetalle = 60;

// The pieces in call order through the movements' one writer, numbered 1, 2, 3, ...
class Piezas {
  public:
    Piezas(data::Session& s, const MovimientoPropioCtaCte& m)
        : s_(s), m_(m), escritor_(s), pesos_(treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16()) {}

    // L in the piece's currency: unchanged in pesos, L / rate otherwise.
    Currency enMoneda(Currency local, std::int16_t moneda, Currency cambio) const {
        if (moneda == pesos_) return local;
        if (cambio == Currency{})
            throw config::ErrorEjecucion(kDivisionPorCero,
                                         "División por cero: la moneda " + std::to_string(moneda) +
                                             " de la cuenta corriente del documento tiene cambio 0");
        return db::divideHalfEven(local, cambio);
    }
    bool enPesos(std::int16_t moneda) const { return moneda == pesos_; }

    // One piece: L in pesos and Lc in its currency, X of it applied (Xc in its currency).
    void escribir(const std::string& vencimiento, const std::string& afectacion, std::int16_t moneda,
                  Currency cambio, Currency Lc, Currency L, Currency X, Currency Xc,
                  const std::string& detalle, std::int16_t fila) {
        MovimientoCtaCte p;
        p.Clave = m_.clave;
        p.CUOTA = Value(static_cast<std::int16_t>(++cantidad_));
        p.FECHADEUDA = Value(vencimiento);
        p.FECHACARGA = Value(db::DateTime::now().ddmmyyyy());
        p.CLASEMOV = m_.clasemov;
        p.AFECTACION = Value(afectacion);
        p.AGRUPACION = m_.agrupacion;
        p.MONEDA = Value(moneda);
        p.CAMBIO = Value(cambio);
        p.IMPORTEMONEDA = Value(Lc);
        p.IMPORTELOCAL = Value(L);
        // The open mark, the part applied in its currency and the cancelled mark.
        p.UNO = Value(X != L ? "1" : "0");
        p.CERO1 = Value("0");
        p.IMPORTEDIFCAMBIO = Value(Xc);
        p.DETALLE = Value(std::string(os::utf8Prefix(detalle, kLargoDetalle)));
        p.DIFCAMBIO = Value(X == L ? "1" : "0");
        p.UENPROCESO = Value(m_.sucursal);
        p.CERO2 = Value(m_.caratula);
        p.CERO3 = Value("1");
        p.CERO4 = Value(fila);
        p.UEN = Value(s_.GLO_CodigoUEN);
        escritor_.escribir(p);
    }
    int cantidad() const { return cantidad_; }

  private:
    data::Session& s_;
    const MovimientoPropioCtaCte& m_;
    EscritorMovimientoCtaCte escritor_;
    std::int16_t pesos_;
    int cantidad_ = 0;
};

// The entry takes what it still lacked: the piece's Lc for L, the last ten-thousandth of its currency
// total met exactly by adjusting the piece's rate.
void completar(const Piezas& piezas, data::AcumuladoMonedaDifCambio& e, Currency L, Currency& Lc,
               Currency& cambio) {
    e.AplicadoMoneda = e.AplicadoMoneda + Lc;
    if (!piezas.enPesos(e.Moneda)) {
        const Currency delta = e.AplicadoMoneda - e.TotalMoneda;
        if (delta != Currency{} && delta < Lc) {
            Lc = Lc - delta;
            cambio = db::divideHalfEven(L, Lc);
        }
    }
    e.AplicadoLocal = e.TotalLocal;
}

}  // namespace

int GrabarMovimientoPropio(data::Session& s, const MovimientoPropioCtaCte& m,
                           const std::vector<FuenteMovimientoPropio>& fuentes) {
    Piezas piezas(s, m);
    auto& tabla = s.GLO_AcumuladosMoneda;
    const auto n = static_cast<std::size_t>(s.GLO_CantAcumuladosMoneda);
    const std::string& lado = m.afectacion;
    const std::string opuesto = lado == "D" ? "H" : "D";
    // A currency with more credits than debts applied stands on the other side, to be closed.
    for (std::size_t i = 1; i <= n; ++i) {
        data::AcumuladoMonedaDifCambio& e = tabla[i];
        if (e.TotalLocal < Currency{}) {
            e.Afectacion = opuesto;
            e.TotalLocal = Currency{} - e.TotalLocal;
            e.TotalMoneda = Currency{} - e.TotalMoneda;
            e.AplicadoMoneda = e.AplicadoLocal = Currency{};
        }
    }
    Currency porAplicar = m.aplicado;
    std::size_t j = 1;
    for (const FuenteMovimientoPropio& f : fuentes) {
        Currency hecho;
        while (hecho < f.monto) {
            while (j <= n && ((tabla[j].TotalLocal == Currency{} && tabla[j].TotalMoneda == Currency{}) ||
                              tabla[j].Afectacion != lado))
                ++j;
            std::int16_t moneda = m.moneda;
            Currency cambio = m.cambio, L = f.monto - hecho, Lc;
            if (j > n) {
                Lc = piezas.enMoneda(L, moneda, cambio);
                hecho = f.monto;
            } else {
                data::AcumuladoMonedaDifCambio& e = tabla[j];
                moneda = e.Moneda;
                cambio = e.CambioPromedio;
                if (f.letra != lado) {
                    // The piece hands back part of what the entry had covered.
                    Lc = piezas.enMoneda(L, moneda, cambio);
                    e.AplicadoMoneda = e.AplicadoMoneda - Lc;
                    e.AplicadoLocal = e.AplicadoLocal - L;
                    hecho = f.monto;
                } else if (L < e.TotalLocal - e.AplicadoLocal) {
                    Lc = piezas.enMoneda(L, moneda, cambio);
                    e.AplicadoMoneda = e.AplicadoMoneda + Lc;
                    e.AplicadoLocal = e.AplicadoLocal + L;
                    hecho = f.monto;
                } else {
                    L = e.TotalLocal - e.AplicadoLocal;
                    Lc = piezas.enMoneda(L, moneda, cambio);
                    completar(piezas, e, L, Lc, cambio);
                    hecho = hecho + L;
                    ++j;
                }
            }
            if (L == Currency{}) continue;  // an entry covered already gives no piece
            Currency X;
            if (porAplicar > Currency{}) {
                X = L < porAplicar ? L : porAplicar;
                porAplicar = porAplicar - X;
            }
            Currency Xc = X;
            if (!piezas.enPesos(moneda) && X > Currency{}) Xc = X == L ? Lc : db::divideHalfEven(X, cambio);
            piezas.escribir(f.vencimiento, f.afectacion, moneda, cambio, Lc, L, X, Xc, f.detalle,
                            f.filaValores);
        }
    }
    // What the pieces left short, currency by currency, wholly applied.
    for (std::size_t i = 1; i <= n; ++i) {
        data::AcumuladoMonedaDifCambio& e = tabla[i];
        if (!(e.AplicadoLocal < e.TotalLocal)) continue;
        const Currency L = e.TotalLocal - e.AplicadoLocal;
        Currency cambio = e.CambioPromedio;
        Currency Lc = piezas.enMoneda(L, e.Moneda, cambio);
        completar(piezas, e, L, Lc, cambio);
        const std::string detalle =
            "Aplicación Moneda " + treasury::ObtenerDenominacionMoneda(s, e.Moneda) + " - " + m.referencia;
        piezas.escribir(m.fecha, e.Afectacion, e.Moneda, cambio, Lc, L, L, Lc, detalle, 0);
    }
    return piezas.cantidad();
}

}  // namespace documents
