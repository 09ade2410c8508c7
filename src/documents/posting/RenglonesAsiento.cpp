#include "documents/posting/RenglonesAsiento.h"

#include "treasury/Monedas.h"
#include "treasury/Parametros.h"
#include "treasury/ResolucionCuentas.h"

namespace documents {

namespace {

using db::Currency;

const Currency kUno = Currency::fromUnits(Currency::kScale);

Currency absoluto(Currency c) {
    return c < Currency{} ? Currency{} - c : c;
}

}  // namespace

ContextoAsiento::ContextoAsiento(data::Session& sesion, std::int16_t suc, std::int32_t car, db::DateTime f)
    : s(sesion), sucursal(suc), caratula(car), fecha(f) {
    s.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s, s.GLO_UenProceso);
    dolares = s.GLO_MonedaAsientos == "2";
    const business::ParametrosContables p = treasury::ParametrosContablesSesion(s);
    pesos = p.PAR_GEN_MONEDAPESOS;
    dolar = p.PAR_GEN_MONEDADOLARES;
    fechaVacia = p.fechaVacia();
}

business::RenglonAsiento ContextoAsiento::Renglon(const std::string& clave, const std::string& lado,
                                                  const std::string& cuenta) const {
    business::RenglonAsiento r;
    r.ASD_CLAVELOGICAMODELO = clave;
    r.ASD_COLUMNA = lado;
    r.ASD_CUENTAFISICA = cuenta;
    r.ASD_SUCURSAL = sucursal;
    r.ASD_CARATULA = caratula;
    r.ASD_NROIMPUTACION = 1;
    r.ASD_BAN_FECHAMOVIMIENTO = fechaVacia;
    r.ASD_BAN_FECHAVENCIMIENTO = fechaVacia;
    return r;
}

void ContextoAsiento::Importes(business::RenglonAsiento& r, Currency A, std::int16_t C, Currency R,
                               const db::DateTime& fechaConversion) const {
    r.ASD_TOTAL = A;
    if (!dolares) {
        r.ASD_CODIGOMONEDA = pesos;
        r.ASD_TOTALMONEDA = A;
        r.ASD_CAMBIOMONEDA = kUno;
        return;
    }
    r.ASD_CODIGOMONEDA = dolar;
    treasury::CalcularImporteEnDolares(s, C, R, A, fechaConversion, r.ASD_CAMBIOMONEDA, r.ASD_TOTALMONEDA);
}

std::string LadoOpuesto(const std::string& lado) {
    return lado.empty() || lado == "D" ? "H" : "D";
}

std::string CuentaValor(const ContextoAsiento& k, std::int32_t caja, const ValorAsiento& v) {
    const auto deCaja = [&](const char* clave) {
        return treasury::ObtenerCuentaCaja(k.s, k.sucursal, caja, v.moneda, clave);
    };
    // A cheque (or a card coupon, every cell the card's key) by its document class and origin.
    const auto cheque = [&](bool tarjeta) -> std::string {
        if (v.claseDoc > 1) return "";
        if (v.origenDoc == 1) return deCaja(tarjeta ? "CAJA_TARJETA" : "CAJA_EFECTIVO");
        if (v.origenDoc != 0) return "";
        if (tarjeta) return deCaja("CAJA_TARJETA");
        const std::string preimpreso = treasury::ObtenerCuentaPreimpresoBanco(k.s, v.emisor);
        if (!preimpreso.empty()) return preimpreso;
        return deCaja(v.claseDoc == 0 ? "CAJA_CHEQUE_NORMAL_TERCEROS" : "CAJA_CHEQUE_DIFERIDO_TERCEROS");
    };
    switch (v.clase) {
        case 1:
            return deCaja("CAJA_EFECTIVO");
        case 2:
        case 10:
            return cheque(false);
        case 3:
        case 9:
            return treasury::ObtenerCuentaBanco(k.s, v.receptor, v.cuentaBancaria);
        case 4:
            return deCaja("CAJA_TARJETA");
        case 8:
            return v.cuentaFisica;
        case 11:
        case 12:
            return cheque(true);
        default:
            return "";
    }
}

void AgregarRenglonesValor(const ContextoAsiento& k, std::int32_t caja, const ValorAsiento& v,
                           const std::string& lado, const std::string& ladoAlza,
                           std::vector<business::RenglonAsiento>& renglones) {
    const Currency R = v.cambio > Currency{} ? v.cambio : kUno;
    const Currency M = v.totalMoneda, T = v.totalLocal;
    const db::Value& contdc = treasury::ParametroIE(k.s, "PAR_CTB_CONTDCVALORES");
    const bool diferencia =
        !contdc.isNull() && contdc.toInt32() == 1 && v.moneda != k.pesos && M != T && R != kUno && !k.dolares;
    business::RenglonAsiento r = k.Renglon("VALORES", lado, CuentaValor(k, caja, v));
    r.ASD_NROLINEA = static_cast<std::int16_t>(v.fila);
    if (diferencia) {
        r.ASD_CODIGOMONEDA = k.pesos;
        r.ASD_TOTALMONEDA = r.ASD_TOTAL = M;
        r.ASD_CAMBIOMONEDA = kUno;
    } else {
        k.Importes(r, T, v.moneda, R);
    }
    renglones.push_back(r);
    if (!diferencia) return;
    business::RenglonAsiento d =
        k.Renglon("DIFERENCIA_COTIZACION", R > kUno ? ladoAlza : LadoOpuesto(ladoAlza),
                  treasury::ObtenerCuentaMoneda(k.s, k.sucursal, v.moneda, "VALORES_DIFERENCIA_COTIZACION"));
    d.ASD_NROLINEA = r.ASD_NROLINEA;
    d.ASD_CODIGOMONEDA = k.pesos;
    d.ASD_TOTALMONEDA = d.ASD_TOTAL = absoluto(T - M);
    d.ASD_CAMBIOMONEDA = kUno;
    renglones.push_back(d);
}

}  // namespace documents
