// The journal entry of a new canje, read once at "Grabar" and written inside its save after every other
// writer (posting/GrabarCanje): the values received as
// debits and those given as credits (each with its exchange difference), the instalments paid, the D/C
// notes, the ledger lines, the sundry vouchers paid and the withholdings applied; the engine expands them
// through the accounting document's model and writes the entry (nothing on a branch without automatic
// entries).
#include "business/journal/Asientos.h"
#include "documents/CopiaCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "documents/posting/RenglonesAsiento.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"

#include <string>
#include <vector>

namespace treasury::canje {

namespace {

using business::RenglonAsiento;
using db::Currency;

const Currency kUno = Currency::fromUnits(Currency::kScale);

long long entero(const std::string& t, long long siFalta = 0) {
    return documents::NumeroCopia(std::string(os::trimSpaces(t))).value_or(siFalta);
}

// The D/C notes' columns an entry line reads.
namespace coldc {
constexpr int CodigoCtaCte = 10, TipoEntidad = 12, Agrupacion = 14, Moneda = 21, Cambio = 24;
}

}  // namespace

void IEMFRMCanjes::ArmarAsiento(business::CabeceraAsiento& c, std::vector<RenglonAsiento>& renglones) {
    ArmarAsiento(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, LOC_NumeroAsiento, c, renglones);
}

AsientoCanje IEMFRMCanjes::AsientoAGrabar(std::int16_t sucursal) {
    // The entry's and the carátula's numbers are the save's.
    AsientoCanje a;
    ArmarAsiento(sucursal, 0, 0, a.cabecera, a.renglones);
    a.referencia = std::string(os::trimSpaces(FtxtReferencia.text()));
    return a;
}

void IEMFRMCanjes::ArmarAsiento(std::int16_t sucursal, std::int32_t caratula, std::int32_t asiento,
                                business::CabeceraAsiento& c, std::vector<RenglonAsiento>& renglones) {
    const std::string textoFecha =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    documents::ContextoAsiento k(s_, sucursal, caratula,
                                 db::DateTime::parse(textoFecha).value_or(s_.GLO_FechaResto));
    c = documents::CabeceraAsientoCaratula(k, asiento, PR_Aux_CodComprobante, PR_Aux_TipComprobante,
                                           PR_Aux_DocContable,
                                           "CANJE-CARATULA: " + std::to_string(caratula) + "-" +
                                               std::string(os::trimSpaces(FtxtReferencia.text())));

    // The current account's lines keep only their key, side and account under the exchange-difference
    // method 3 and above, as the receipt's and the payment order's.
    const bool conImportes = documents::MetodoDiferenciaCambio(s_) < 3;
    renglones.clear();
    const auto filas = [&](ui::Grid& g, int subArea) {
        return documents::FilasDatos(*this, g, Tabla(subArea));
    };
    const auto celda = [&](ui::Grid& g, int fila, int columna, const char* formato = "") {
        return forms::ObtenerCelda(*this, g, fila, columna, false, formato);
    };

    // The values received and given, each followed by its exchange difference.
    const std::int32_t caja = static_cast<std::int32_t>(entero(FintCaja.value()));
    for (const bool egreso : {false, true}) {
        ui::Grid& g = egreso ? SsprValoresEgr : SsprValoresIng;
        for (int fila = 1, n = filas(g, egreso ? subarea::ValoresEgr : subarea::ValoresIng); fila <= n;
             ++fila) {
            const auto v = [&](int columna) { return celda(g, fila, columna); };
            documents::ValorAsiento valor;
            valor.fila = fila;
            valor.clase = static_cast<std::uint8_t>(entero(v(1)));
            valor.emisor = static_cast<std::int16_t>(entero(v(6)));
            valor.receptor = static_cast<std::int16_t>(entero(v(8)));
            valor.claseDoc = static_cast<std::uint8_t>(entero(v(12)));
            valor.origenDoc = static_cast<std::uint8_t>(entero(v(13)));
            valor.estadoDoc = static_cast<std::uint8_t>(entero(v(14)));
            valor.moneda = static_cast<std::int16_t>(entero(v(21), k.pesos));
            valor.totalMoneda = documents::MontoCelda(v(22));
            valor.cambio = documents::TasaCelda(v(23));
            valor.totalLocal = documents::MontoCelda(v(colvalores::Total));
            std::string cuenta;
            if (egreso) {
                // The issuing bank's account of an own cheque or of an interdeposit.
                valor.cuentaBancaria = v(7);
                cuenta = documents::CuentaSiHay([&] { return documents::CuentaValorEgreso(k, caja, valor); });
            } else if (valor.clase == 3 || valor.clase == 9) {
                // A deposit or an interdeposit received: the receiving bank account's.
                cuenta = documents::CuentaSiHay([&] { return ObtenerCuentaBanco(s_, valor.receptor, v(9)); });
            } else {
                cuenta = documents::CuentaValorCaratula(k, caja, valor, false);
            }
            const std::string lado = egreso ? "H" : "D";
            documents::AgregarRenglonesValorEnCuenta(k, cuenta, valor, lado, lado, renglones);
        }
    }

    // The instalments paid.
    for (int fila = 1, n = filas(SsprCtaCte, subarea::CtaCte); fila <= n; ++fila)
        renglones.push_back(documents::RenglonCtaCteAsiento(
            k, [&](int columna, const char* formato) { return celda(SsprCtaCte, fila, columna, formato); },
            {colctacte::DH, colctacte::Moneda, colctacte::Cambio, colctacte::Pago, 27, 29}, conImportes));

    // The D/C notes on accounts, on their own side (an empty one takes the model's) and their grouping's
    // account, in their own currency and rate at the canje's date.
    for (int fila = 1, n = filas(SsprDCCtaCte, subarea::DCCtaCte); fila <= n; ++fila) {
        const auto v = [&](int columna) { return celda(SsprDCCtaCte, fila, columna); };
        RenglonAsiento r = k.Renglon("CUENTA_CORRIENTE", v(coldcctacte::DH), documents::CuentaSiHay([&] {
                                         return ObtenerCuentaAgrupacion(
                                             s_, static_cast<std::int32_t>(entero(v(coldc::Agrupacion))),
                                             static_cast<std::int16_t>(entero(v(coldc::TipoEntidad))),
                                             static_cast<std::int32_t>(entero(v(coldc::CodigoCtaCte))));
                                     }));
        if (conImportes)
            k.Importes(r, documents::MontoCelda(v(coldcctacte::Monto)),
                       static_cast<std::int16_t>(entero(v(coldc::Moneda), k.pesos)),
                       documents::TasaCelda(v(coldc::Cambio)));
        renglones.push_back(conImportes ? std::move(r) : documents::SinImportes(r));
    }

    // The ledger lines, as the value transfer reads them.
    for (int fila = 1, n = filas(SsprDCContabilidad, subarea::DCContabilidad); fila <= n; ++fila)
        renglones.push_back(documents::RenglonContable(
            k, [&](int columna) { return celda(SsprDCContabilidad, fila, columna); }, true));

    // The sundry vouchers paid: a debit paid goes to the credit side, anything else to the debit.
    for (int fila = 1, n = filas(SsprVarios, subarea::Varios); fila <= n; ++fila) {
        const documents::CeldaAsiento v = [&](int columna, const char* formato) {
            return celda(SsprVarios, fila, columna, formato);
        };
        renglones.push_back(documents::RenglonVariosAsiento(k, v(colvarios::DH, "") == "D" ? "H" : "D", v,
                                                            {14, 19, colvarios::Pago, 23, 25, 26}));
    }

    // The withholdings applied, in the canje's currency and rate.
    const std::int16_t monedaCanje = static_cast<std::int16_t>(entero(FintMoneda.value(), k.pesos));
    const Currency cambioCanje = Currency::parse(os::trimSpaces(FdblCambio.value())).value_or(kUno);
    documents::AgregarRenglonesRetencion(
        k, filas(SsprRetenciones, subarea::Retenciones),
        [&](int fila, int columna) { return celda(SsprRetenciones, fila, columna); },
        colretenciones::RetAplicada, monedaCanje, cambioCanje, renglones);
}

}  // namespace treasury::canje
