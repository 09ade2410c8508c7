// The journal entry of a new transfer, handed to the journal-entry engine inside the save: the incoming
// values as debits and the outgoing ones as credits on the logical key "VALORES" (each followed by its
// exchange difference where the option splits one off), then the accounting lines on "CONTABILIDAD"
// with their own side. In the dollar mode every line is carried in dollars beside its local amount.
#include "business/CuentaContable.h"
#include "business/journal/Asientos.h"
#include "documents/CabeceraGrabacion.h"
#include "documents/CopiaCaratula.h"
#include "documents/LineasCaratula.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/Monedas.h"
#include "treasury/Parametros.h"
#include "treasury/ResolucionCuentas.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

#include <optional>
#include <vector>

namespace treasury::transfer {

namespace {

using business::RenglonAsiento;
using db::Currency;

constexpr std::uint8_t kEgreso = 2;

const Currency kUno = Currency::fromUnits(Currency::kScale);

std::optional<long long> numero(const std::string& t) {
    return documents::NumeroCopia(t);
}
Currency monto(const std::string& t, Currency siNo = Currency{}) {
    const std::optional<Currency> c = Currency::parse(os::trimSpaces(t));
    return c ? *c : siNo;
}
// A rate as the entry takes it: 1 when empty, not a number, 0 or below.
Currency cambio(const std::string& t) {
    const Currency c = monto(t, kUno);
    return c <= Currency{} ? kUno : c;
}
db::DateTime fecha(const std::string& yyyymmdd, const db::DateTime& vacia) {
    if (yyyymmdd.empty()) return vacia;
    const std::optional<db::DateTime> d = db::DateTime::parse(yyyymmdd);
    if (!d) throw std::runtime_error("La fecha " + yyyymmdd + " no es válida.");
    return *d;
}
// A lookup of an account that never fails the entry: without it the model decides.
template <class F>
std::string cuentaSiHay(F&& leer) {
    try {
        return leer();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

// The account of a value line by its class, document class and origin: the cash desk's account of the
// key, or the issuing bank's pre-printed account where one is configured; empty: the model's.
std::string IEMFRMTransfValores::CuentaValorAsiento(std::uint8_t sentido, int clase, int claseDoc, int origen,
                                                    std::int16_t emisor, std::int16_t moneda) {
    const std::int32_t caja = static_cast<std::int32_t>(numero(FintCaja.value()).value_or(0));
    const auto deCaja = [&](const char* clave) {
        return cuentaSiHay([&] { return ObtenerCuentaCaja(s_, LOC_Sucursal, caja, moneda, clave); });
    };
    const auto preimpreso = [&](const char* clave) {
        const std::string banco = cuentaSiHay([&] { return ObtenerCuentaPreimpresoBanco(s_, emisor); });
        return banco.empty() ? deCaja(clave) : banco;
    };
    switch (clase) {
        case 1:
            return deCaja("CAJA_EFECTIVO");
        case 2:
        case 10:
            if (origen == 0 && claseDoc == 0) return preimpreso("CAJA_CHEQUE_NORMAL_TERCEROS");
            if (origen == 0 && claseDoc == 1) return preimpreso("CAJA_CHEQUE_DIFERIDO_TERCEROS");
            if (origen == 1 && (claseDoc == 0 || claseDoc == 1)) return deCaja("CAJA_EFECTIVO");
            return {};
        case 11:
        case 12:
            if (claseDoc != 0 && claseDoc != 1) return {};
            if (origen == 0) return preimpreso("CAJA_TARJETA");
            if (origen == 1) return deCaja("CAJA_TARJETA");
            return {};
        case 4:
            if (sentido != kEgreso || origen == 0 || origen == 1) return deCaja("CAJA_TARJETA");
            return {};
        default:
            return {};
    }
}

void IEMFRMTransfValores::GrabarAsiento() {
    AsientoTransferencia a = ArmarAsiento();
    business::LAPL_NORAX motor(s_, ParametrosContablesSesion(s_));
    motor.GenerarAsiento(a.cabecera, a.renglones);
}

AsientoTransferencia IEMFRMTransfValores::ArmarAsiento() {
    namespace col = documents::col;
    s_.GLO_MonedaAsientos = ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
    const bool dolares = s_.GLO_MonedaAsientos == "2";
    const std::int16_t pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    const std::int16_t dolar = ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16();
    const db::Value opcion = data::CampoSiHay(&s_.GLO_ParametrosIE, "PAR_CTB_CONTDCVALORES");
    const bool separaDiferencia = !opcion.isNull() && opcion.toInt32Or(0) == 1;
    const db::DateTime vacia = db::DateTime::parse(ParametroIE(s_, "PAR_GEN_FECHASINI").toText())
                                   .value_or(db::DateTime::date(1900, 1, 1));

    AsientoTransferencia a;
    business::CabeceraAsiento& c = a.cabecera;
    c.ASE_NUMEROASIENTOINT = LOC_Asiento;
    const std::string ingreso =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    c.ASE_FECHA = db::DateTime::parse(ingreso).value_or(vacia);
    c.ASE_SUCURSAL = LOC_Sucursal;
    c.ASE_CARATULA = LOC_Caratula;
    c.ASE_NROIMPUTACION = 1;
    c.ASE_TIPOENTIDAD =
        documents::TipoEntidadCaratula(&PR_Aux_CodComprobante, &PR_Aux_TipComprobante).toInt16();
    c.ASE_TIPOCONCTACTE = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_TIPO").toText();
    c.ASE_CONCEPTOCTACTE = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_CODIGO").toText();
    c.ASE_DOCCONTABLE = data::CampoSiHay(&PR_Aux_DocContable, "CTD_DOCCONTABLE").toText();
    c.ASE_REFERENCIA = LOC_CodComprobante + "-CARATULA: " + std::to_string(LOC_Caratula) + "-" +
                       std::string(os::trimSpaces(FtxtReferencia.text()));
    c.ASE_TIPOASIENTO = 1;
    c.ASE_FECHACARGA = s_.GLO_FechaResto;
    c.ASE_CLASEMOV =
        static_cast<std::uint8_t>(data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_CLASEMOV").toInt32Or(0));

    std::vector<RenglonAsiento>& renglones = a.renglones;
    const auto base = [&](const char* clave, std::int16_t fila) {
        RenglonAsiento r;
        r.ASD_CLAVELOGICAMODELO = clave;
        r.ASD_SUCURSAL = LOC_Sucursal;
        r.ASD_CARATULA = LOC_Caratula;
        r.ASD_NROIMPUTACION = 1;
        r.ASD_NROLINEA = fila;
        r.ASD_BAN_FECHAMOVIMIENTO = r.ASD_BAN_FECHAVENCIMIENTO = vacia;
        return r;
    };
    // The amounts of a line: in dollars beside the local amount, or in pesos at rate 1.
    const auto importes = [&](RenglonAsiento& r, std::int16_t moneda, Currency tasa, Currency local) {
        r.ASD_TOTAL = local;
        if (dolares) {
            Currency cambioDolar, enDolares;
            CalcularImporteEnDolares(s_, moneda, tasa, local, c.ASE_FECHA, cambioDolar, enDolares);
            r.ASD_CODIGOMONEDA = dolar;
            r.ASD_TOTALMONEDA = enDolares;
            r.ASD_CAMBIOMONEDA = cambioDolar;
        } else {
            r.ASD_CODIGOMONEDA = pesos;
            r.ASD_TOTALMONEDA = local;
            r.ASD_CAMBIOMONEDA = kUno;
        }
    };
    for (std::uint8_t sentido : {std::uint8_t{1}, kEgreso}) {
        const int area = sentido == kEgreso ? solapa::ValoresEgr : solapa::ValoresIng;
        ui::Grid& g = sentido == kEgreso ? SsprValoresEgr : SsprValoresIng;
        const int n = documents::FilasCopia({*this, g, Tabla(area), s_});
        for (int fila = 1; fila <= n; ++fila) {
            const auto celda = [&](int columna) {
                return forms::ObtenerCelda(*this, g, fila, columna, false, "");
            };
            const auto entero = [&](int columna, long long siNo) {
                return numero(celda(columna)).value_or(siNo);
            };
            const int clase = static_cast<int>(entero(1, 0)), claseDoc = static_cast<int>(entero(12, 0)),
                      origen = static_cast<int>(entero(13, 0));
            const std::int16_t emisor = static_cast<std::int16_t>(entero(6, 0));
            std::int16_t moneda = static_cast<std::int16_t>(entero(21, pesos));
            const Currency enMoneda = monto(celda(22)), tasa = cambio(celda(23)), local = monto(celda(25));
            RenglonAsiento r = base("VALORES", static_cast<std::int16_t>(fila));
            r.ASD_COLUMNA = sentido == kEgreso ? "H" : "D";
            r.ASD_CUENTAFISICA = CuentaValorAsiento(sentido, clase, claseDoc, origen, emisor, moneda);
            const bool diferencia =
                !dolares && separaDiferencia && moneda != pesos && tasa != kUno && enMoneda != local;
            if (diferencia) {
                r.ASD_CODIGOMONEDA = pesos;
                r.ASD_TOTALMONEDA = r.ASD_TOTAL = enMoneda;
                r.ASD_CAMBIOMONEDA = kUno;
            } else {
                importes(r, moneda, tasa, local);
            }
            renglones.push_back(r);
            if (!diferencia) continue;
            RenglonAsiento d = base("DIFERENCIA_COTIZACION", static_cast<std::int16_t>(fila));
            const bool sube = tasa > kUno;
            d.ASD_COLUMNA = sentido == kEgreso ? (sube ? "H" : "D") : (sube ? "D" : "H");
            d.ASD_CUENTAFISICA = cuentaSiHay([&] {
                return ObtenerCuentaMoneda(s_, LOC_Sucursal, moneda, "VALORES_DIFERENCIA_COTIZACION");
            });
            d.ASD_CODIGOMONEDA = pesos;
            d.ASD_TOTALMONEDA = d.ASD_TOTAL = enMoneda < local ? local - enMoneda : enMoneda - local;
            d.ASD_CAMBIOMONEDA = kUno;
            renglones.push_back(d);
        }
    }
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    ui::Grid& g = SsprDCContabilidad;
    const int n = documents::FilasCopia({*this, g, Tabla(solapa::Contabilidad), s_});
    for (int fila = 1; fila <= n; ++fila) {
        const auto celda = [&](int columna) {
            return forms::ObtenerCelda(*this, g, fila, columna, false, "");
        };
        RenglonAsiento r = base("CONTABILIDAD", 0);
        const std::string concepto = celda(col::Concepto);
        if (!concepto.empty()) {
            const std::optional<long long> grupo = numero(concepto.substr(0, 2)),
                                           codigo = numero(concepto.size() > 2 ? concepto.substr(2) : "");
            if (!grupo || !codigo)
                throw std::runtime_error("El concepto contable " + concepto + " no es válido.");
            r.GrupoContable = static_cast<std::int16_t>(*grupo);
            r.ConceptoContable = static_cast<std::int32_t>(*codigo);
        }
        std::string tipeada = celda(col::Cuenta);
        business::CodificarCuentaContable(formato, tipeada, r.ASD_CUENTAFISICA);
        const std::string comprobante = celda(col::BanCodComp);
        if (!comprobante.empty()) {
            r.ASD_BAN_TIPOCONCTACTE = comprobante.substr(0, 2);
            r.ASD_BAN_CONCEPTOCTACTE = comprobante.size() > 2 ? comprobante.substr(2) : "";
        }
        r.ASD_BAN_CLAVEMOVIMIENTO = celda(col::BanClaveComp);
        r.ASD_BAN_DIVISMOVIMIENTO = celda(col::BanDivComp);
        r.ASD_BAN_DETALLE = celda(col::BanDetalleComp);
        r.ASD_BAN_FECHAMOVIMIENTO = fecha(celda(col::BanFechaMov), vacia);
        r.ASD_BAN_FECHAVENCIMIENTO = fecha(celda(col::BanFechaVen), vacia);
        const std::string lado = celda(col::DH);
        r.ASD_COLUMNA = lado.empty() ? "D" : lado;
        std::int16_t moneda = static_cast<std::int16_t>(numero(celda(col::CodigoMoneda)).value_or(0));
        if (moneda == 0) moneda = pesos;
        importes(r, moneda, cambio(celda(col::Cambio)), monto(celda(col::Monto)));
        renglones.push_back(r);
    }
    return a;
}

}  // namespace treasury::transfer
