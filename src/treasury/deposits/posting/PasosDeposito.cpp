// The writers of a new deposit's save, from its records: per row its value line (Alta_ValorCaratula), a
// cheque's or coupon's state (Modificacion_Documento_Cheque, to deposited) and its bank movement
// (Alta_CtaCteBancaria); then the journal entry through the engine. Each procedure is prepared once per
// save; the non-working days are read once per day asked. And the deletion's cheques back in the cash
// desk.
#include "business/journal/Asientos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/TotalesDocumento.h"
#include "treasury/deposits/posting/AsientoDeposito.h"
#include "treasury/deposits/posting/ClavesDeposito.h"
#include "treasury/deposits/posting/GrabarDeposito.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/MovimientoBancarioCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace treasury::deposits {

namespace {

using db::Value;

// The values leave the cash desk.
constexpr const char* kEgreso = "2";
// A cheque or coupon taken to the bank.
constexpr const char* kDepositado = "2";
// The run-time error of a value that is not of its type.
constexpr std::int32_t kErrorTipos = 13;

std::int16_t corto(const std::string& t, std::int16_t otro) {
    const std::optional<long long> n = documents::NumeroCopia(t);
    return n && *n >= -32768 && *n <= 32767 ? static_cast<std::int16_t>(*n) : otro;
}

// The non-working days of one save: each day is read once, however many rows ask for it.
business::ConsultaDiaNoLaborable feriadosDeLaGrabacion(data::Session& s) {
    auto leidos = std::make_shared<std::map<std::string, std::optional<business::DiaNoLaborable>>>();
    business::ConsultaDiaNoLaborable consulta = business::DiasNoLaborables(*s.conexion);
    return [leidos, consulta](const std::string& fecha) {
        const auto it = leidos->find(fecha);
        if (it != leidos->end()) return it->second;
        return leidos->emplace(fecha, consulta(fecha)).first->second;
    };
}

// A row's document key in the bank account: cash by its currency, any other value by its issuer and
// number.
std::string claveDocumento(std::uint8_t clase, const std::string& moneda, const std::string& emisor,
                           const std::string& numero) {
    if (clase == 1) return documents::CerosCopia(documents::NumeroCopia(moneda).value_or(0), 5);
    std::string t = documents::CerosCopia(documents::NumeroCopia(emisor).value_or(0), 5) + numero;
    const std::size_t ancho = 25;
    if (t.size() < ancho) t.append(ancho - t.size(), ' ');
    return t;
}

}  // namespace

void GrabarValoresDeposito(data::Session& s, const DepositoAGrabar& d, const documents::NumerosCaratula& n) {
    if (d.valores.empty()) return;
    const std::int32_t dias = documents::NumeroTexto(d.clearing);
    const std::int32_t parametroClearing = ParametroIE(s, "PAR_CLEARINGBANCARIO").toInt32Or(0);
    const business::ConsultaDiaNoLaborable feriados = feriadosDeLaGrabacion(s);
    // Every row of the deposit shares its date and clearing days: the value date depends on the class
    // alone, worked out once per class.
    std::map<std::uint8_t, std::string> valores;
    const auto valorPorClase = [&](std::uint8_t clase) -> const std::string& {
        auto it = valores.find(clase);
        if (it == valores.end())
            it = valores
                     .emplace(clase, FechaLst(FechaValorDeposito(clase, d.fechaDeposito, dias,
                                                                 parametroClearing, feriados)))
                     .first;
        return it->second;
    };
    data::LlamadaListado linea(
        s, data::LlamadaProcedimiento("Alta_ValorCaratula", 26, data::EstiloLlamada::Espaciado));
    // The positions every row shares (the deposit's, the carátula's), put once: a call keeps its inputs
    // from one row to the next.
    linea.poner(1, Value(d.uen));
    linea.poner(2, Value(n.caratula));
    linea.poner(4, Value(kEgreso));
    linea.poner(9, Value(d.banco));
    linea.poner(10, Value(d.boletaTexto));
    linea.poner(16, Value(d.clearing));
    linea.poner(26, Value(s.GLO_CodigoUEN));
    std::optional<data::LlamadaListado> cheque;
    EscritorMovimientoBancario movimiento(s);
    // The bank movement of each row: the deposit's own parts given once, each row's in turn.
    MovimientoBancarioCaratula m;
    m.banco = Value(d.banco);
    m.cuenta = Value(d.cuenta);
    m.fechaMovimiento = d.fecha;
    m.tipo = "MB";
    m.codigo = "BD";
    m.lado = "D";
    m.moneda = d.monedaCuenta;
    m.sucursal = d.sucursal;
    m.caratula = n.caratula;
    m.numeroDocumento = d.boletaTexto;
    std::int32_t contador = 0;
    int k = 0;
    for (const ValorDeposito& c : d.valores) {
        ++k;
        const std::uint8_t clase = static_cast<std::uint8_t>(documents::NumeroCopia(c(1)).value_or(0));
        const auto fechaFila = [&](int columna) {
            const std::string& celda = c(columna);
            return celda.empty() ? d.fecha : FechaLst(celda);
        };
        const std::string emision = fechaFila(10), vencimiento = fechaFila(11);
        const std::string numeroFila = std::to_string(k);
        linea.poner(3, Value(numeroFila));
        linea.poner(5, Value(c(1)));
        linea.poner(6, Value(c(5)));
        linea.poner(7, Value(c(6)));
        linea.poner(8, Value(c(7)));
        linea.poner(11, Value(emision));
        linea.poner(12, Value(vencimiento));
        for (int p = 13; p <= 15; ++p) linea.poner(static_cast<std::int16_t>(p), Value(c(p - 1)));
        for (int p = 17; p <= 24; ++p) linea.poner(static_cast<std::int16_t>(p), Value(c(p - 1)));
        linea.poner(25, Value(c(25)));
        linea.ejecutar();
        if (EsClaseCheque(clase)) {
            if (!cheque) {
                cheque.emplace(s, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 25,
                                                             data::EstiloLlamada::Espaciado));
                // The positions the deposit leaves empty and those every cheque shares, put once: a call
                // keeps its inputs from one cheque to the next.
                for (std::int16_t p : {7, 10, 11, 12, 13, 18, 19, 20}) cheque->poner(p, Value());
                cheque->poner(6, Value(d.clearing));
                cheque->poner(9, Value(kDepositado));
                cheque->poner(14, Value(d.sucursal));
                cheque->poner(15, Value(n.caratula));
                cheque->poner(17, Value(d.fecha));
                cheque->poner(22, Value(d.boletaTexto));
                cheque->poner(23, Value(d.banco));
                cheque->poner(24, Value(d.cuenta));
                cheque->poner(25, Value(s.GLO_CodigoUEN));
            }
            data::LlamadaListado& q = *cheque;
            q.poner(1, Value(std::to_string(clase)));
            q.poner(2, Value(c(6)));
            q.poner(3, Value(c(5)));
            q.poner(4, Value(emision));
            q.poner(5, Value(vencimiento));
            q.poner(8, Value(c(13)));
            q.poner(16, Value(numeroFila));
            q.poner(21, Value(c(18)));
            q.ejecutar();
        }
        m.numero = ReferenciaMovimientoDeposito(d.boletaTexto, d.sucursal, n.caratula, ++contador);
        m.division = claveDocumento(clase, c(21), c(6), c(5));
        m.fechaVencimiento = valorPorClase(clase);
        m.cambio = c(23).empty() ? std::string("1") : c(23);
        m.enMoneda = c(22);
        m.local = c(25);
        m.nroLinea = k;
        m.claseValor = std::to_string(clase);
        m.claseDoc = c(12);
        m.origenDoc = c(13);
        m.monedaValor = c(21);
        movimiento.grabar(m);
    }
}

void GrabarAsientoDeposito(data::Session& s, const DepositoAGrabar& d, const documents::NumerosCaratula& n) {
    const AsientoDepositoAGrabar& a = d.asiento;
    const std::string modo = ObtenerModoMonedaAsientos(s, s.GLO_UenProceso);
    s.GLO_MonedaAsientos = modo;
    business::LAPL_NORAX motor(s, ParametrosContablesSesion(s));
    const business::ParametrosContables& par = motor.parametros();
    business::CabeceraAsiento c = a.cabecera;
    c.ASE_NUMEROASIENTOINT = n.asiento;
    c.ASE_CARATULA = n.caratula;

    DatosAsientoDeposito datos;
    datos.modo = modo;
    datos.pesos = par.PAR_GEN_MONEDAPESOS;
    datos.dolaresMoneda = par.PAR_GEN_MONEDADOLARES;
    datos.diferenciaValores = ParametroIE(s, "PAR_CTB_CONTDCVALORES").toInt32Or(0) == 1;
    datos.monedaCuenta =
        a.monedaCuenta.isNull() ? par.PAR_GEN_MONEDAPESOS : corto(a.monedaCuenta.toText(), datos.pesos);
    datos.cambio = a.cambio;
    datos.total = a.total;
    datos.cuentaBanco = a.cuentaBanco;
    datos.sucursal = d.sucursal;
    datos.caratula = n.caratula;
    datos.fechaVacia = par.fechaVacia();

    std::vector<FilaAsientoDeposito> filas;
    filas.reserve(d.valores.size());
    for (const ValorDeposito& v : d.valores)
        filas.push_back({v(1), v(12), v(13), v(6), v(21), v(25), v(22), v(23)});
    // Each account is read once however many rows post to it.
    std::map<std::pair<std::int16_t, std::string>, std::string> deCaja;
    std::map<std::int16_t, std::string> deBanco, deDiferencia;
    CuentasAsientoDeposito cuentas;
    cuentas.caja = [&](std::int16_t moneda, const std::string& clave) {
        const auto k = std::make_pair(moneda, clave);
        auto it = deCaja.find(k);
        if (it == deCaja.end())
            it = deCaja.emplace(k, ObtenerCuentaCaja(s, d.sucursal, a.caja, moneda, clave)).first;
        return it->second;
    };
    cuentas.propiaBanco = [&](std::int16_t banco) {
        auto it = deBanco.find(banco);
        if (it == deBanco.end()) it = deBanco.emplace(banco, ObtenerCuentaPreimpresoBanco(s, banco)).first;
        return it->second;
    };
    cuentas.diferencia = [&](std::int16_t moneda) {
        auto it = deDiferencia.find(moneda);
        if (it == deDiferencia.end())
            it = deDiferencia
                     .emplace(moneda,
                              ObtenerCuentaMoneda(s, d.sucursal, moneda, "VALORES_DIFERENCIA_COTIZACION"))
                     .first;
        return it->second;
    };
    cuentas.dolares = [&](std::int16_t moneda, db::Currency cambio, db::Currency importe,
                          db::Currency& cambioDolar, db::Currency& dolares) {
        CalcularImporteEnDolares(s, moneda, cambio, importe, c.ASE_FECHA, cambioDolar, dolares);
    };
    std::vector<business::RenglonAsiento> renglones = RenglonesAsientoDeposito(datos, filas, cuentas);
    motor.GenerarAsiento(c, renglones);
}

void BajaDocumentosDeposito(data::Session& s, const DepositoABorrar& d) {
    std::optional<data::LlamadaListado> q;
    int k = 0;
    for (const ValorDepositoABorrar& v : d.valores) {
        ++k;
        const std::optional<long long> clase = documents::NumeroCopia(v.clase);
        if (!clase || *clase < 0 || *clase > 255)
            throw config::ErrorEjecucion(
                kErrorTipos, "La clase de valor de la fila " + std::to_string(k) + " no es un número.");
        if (!EsClaseCheque(static_cast<std::uint8_t>(*clase))) continue;
        VerificarChequeDepositado(s, static_cast<std::int16_t>(*clase), v.emisor, v.numero, d.sucursal,
                                  d.caratula);
        if (!q)
            q.emplace(s, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 25,
                                                    data::EstiloLlamada::Espaciado));
        for (std::int16_t p = 1; p <= 25; ++p) q->poner(p, Value());
        q->poner(1, Value(std::to_string(*clase)));
        q->poner(2, Value(v.emisor));
        q->poner(3, Value(v.numero));
        q->poner(9, Value("1"));
        q->poner(25, Value(s.GLO_CodigoUEN));
        q->ejecutar();
    }
}

}  // namespace treasury::deposits
