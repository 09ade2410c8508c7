// The save of a new bank deposit: the button, the transaction (posting/GrabarDeposito) and the form's
// writers inside it: the header's values, one value line, cheque state and bank movement per row, and
// the journal entry. A failed save shows its box once and keeps the deposit as typed, its cheques'
// locks included.
#include "business/journal/Asientos.h"
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/GrabacionComprobante.h"
#include "documents/ImportesDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/deposits/posting/AsientoDeposito.h"
#include "treasury/deposits/posting/ClavesDeposito.h"
#include "treasury/deposits/posting/GrabarDeposito.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/MovimientoBancarioCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"

#include <initializer_list>
#include <map>
#include <optional>

namespace treasury::deposits {

namespace {

using db::Value;

constexpr const char* kFecha = "DD/MM/AAAA";
// The values leave the cash desk.
constexpr const char* kEgreso = "2";
// A cheque or coupon taken to the bank.
constexpr const char* kDepositado = "2";
// The run-time error of a value that is not of its type.
constexpr std::int32_t kErrorTipos = 13;

std::string texto(const Value& v) {
    return v.toText();
}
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

// The box of a failed save, once.
void mostrarFalla(ui::Host& host, const FallaPasoDeposito& f) {
    try {
        std::rethrow_exception(f.error);
    } catch (const std::exception& e) {
        forms::MostrarError(host, e);
    }
}

}  // namespace

int IEMFRMDepositosBan::FilasGrabar() {
    return documents::FilasCopia({*this, SsprValores, Tabla(), s_});
}

void IEMFRMDepositosBan::ScmdGrabar_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (Action != 1 && Action != 3) return true;
        LOC_OmitirSalidaGrabar = true;
        if (!ValidarForm()) return true;
        const std::initializer_list<ui::Control*> detenidos = {&SfrmFondo, &ScmdGrabar, &ScmdRehacer,
                                                               &ScmdSalir};
        for (ui::Control* c : detenidos) c->setEnabled(false);
        documents::ResultadoGrabacion r = documents::ResultadoGrabacion::Fallido;
        try {
            r = GrabarForm();
        } catch (...) {
            for (ui::Control* c : detenidos) c->setEnabled(true);
            throw;
        }
        // Only a committed deposit clears the form; a failed save keeps it as typed (a failed deletion
        // keeps the deposit and its lock, to try again or leave).
        if (Action == 1 && r == documents::ResultadoGrabacion::Grabado) Reinicializar();
        for (ui::Control* c : detenidos) c->setEnabled(true);
        if (Action == 3 && r != documents::ResultadoGrabacion::Fallido) {
            ScmdSalir_Click();
        } else if (r == documents::ResultadoGrabacion::Grabado) {
            EnfocarNuevoDeposito();
        }
        return true;
    });
}

documents::ResultadoGrabacion IEMFRMDepositosBan::GrabarForm() {
    if (Action == 3) return GrabarBaja();
    if (!documents::VerificarValoresGrilla(
            host(), SsprValores, documents::FilasDatos(*this, SsprValores, Tabla()), "Valores", false))
        return documents::ResultadoGrabacion::Fallido;
    LOC_EstadoGrabacion = 0;
    LOC_ContadorMovimientos = 0;
    LOC_Caratula = 0;
    LOC_Asiento = 0;
    // What the save changes in the form, given back when it does not go through.
    const std::string caratulaMostrada = FintCaratula.value();
    const std::int16_t sucursalAnterior = GI_Cla_CAR_SUCURSAL;
    const std::int32_t caratulaAnterior = GL_Cla_CAR_CARATULA;
    DepositoAGrabar d;
    d.sucursal = LOC_Sucursal;
    d.boleta.banco = static_cast<std::int16_t>(documents::NumeroTexto(FintBanco.value()));
    d.boleta.cuenta = FtxtCuentaBanco.text();
    d.boleta.fecha =
        db::DateTime::parse(forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha))
            .value_or(db::DateTime{});
    d.boleta.tipo = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO"));
    d.boleta.codigo = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO"));
    d.boleta.boleta = std::string(os::trimSpaces(FtxtBoletaDeposito.text()));
    d.cabecera = [this] { return GrabarMaestro(); };
    d.observaciones = FI_Observaciones;
    d.numerados = [this](const documents::NumerosCaratula& n) {
        LOC_Caratula = n.caratula;
        LOC_Asiento = n.asiento;
        FintCaratula.setValue(std::to_string(n.caratula));
        GI_Cla_CAR_SUCURSAL = LOC_Sucursal;
        GL_Cla_CAR_CARATULA = n.caratula;
    };
    d.SsprValores_GrabarDetalle = [this] { SsprValores_GrabarDetalle(); };
    d.GrabarAsiento = [this] { GrabarAsiento(); };
    FinDeposito fin = FinDeposito::NoGrabado;
    documents::NumerosCaratula n;
    try {
        fin = GrabarDeposito(s_, d, n, LOC_EstadoGrabacion);
    } catch (const FallaPasoDeposito& f) {
        mostrarFalla(host(), f);
    }
    LOC_EstadoGrabacion = 0;
    if (fin == FinDeposito::Grabado) {
        Impresiones();
        return documents::ResultadoGrabacion::Grabado;
    }
    FintCaratula.setValue(caratulaMostrada);
    GI_Cla_CAR_SUCURSAL = sucursalAnterior;
    GL_Cla_CAR_CARATULA = caratulaAnterior;
    LOC_Caratula = 0;
    LOC_Asiento = 0;
    if (fin == FinDeposito::ComprobanteExistente)
        forms::MostrarErrorValidacion(*this, FtxtBoletaDeposito, "Comprobante Existente");
    return documents::ResultadoGrabacion::Fallido;
}

std::array<Value, 42> IEMFRMDepositosBan::GrabarMaestro() {
    const auto valor = [&](ui::Control& c, const char* formato = "") {
        return Value(forms::CMObtieneValorControl(*this, c, false, false, formato));
    };
    const auto codigo = [&](const char* columna) { return data::CampoSiHay(&PR_CodComprobante, columna); };
    const auto doc = [&](const char* columna) { return data::CampoSiHay(&PR_DocContable, columna); };
    std::array<Value, 42> v;
    v[1] = valor(FintUenDeposito);
    v[3] = valor(FmskFechaIngreso, kFecha);
    v[4] = data::CampoSiHay(&PR_Operadores, "OPE_GRUPO");
    v[5] = data::CampoSiHay(&PR_Operadores, "OPE_CODIGO");
    v[6] = data::CampoSiHay(&PR_TipComprobante, "TCB_TIPOENTIDAD");
    v[7] = codigo("TCC_CLASEMOV");
    v[8] = codigo("TCC_CCA_IMPUTACIONUNICA");
    v[9] = codigo("TCC_TIPO");
    v[10] = codigo("TCC_CODIGO");
    v[11] = valor(FintCaja);
    v[12] = valor(FmskFechaCaja, kFecha);
    v[13] = Value(s_.GLO_NombrePC);
    v[14] = Value(FechaVaciaLst(s_));
    v[15] = doc("CTD_DOCCONTABLE");
    v[16] = valor(FtxtBoletaDeposito);
    v[17] = doc("CTD_SUBDIARIO");
    v[19] = valor(FintBanco);
    v[20] = valor(FtxtNombreBanco);
    v[22] = Value("0");
    v[23] = Value("0");
    v[27] = valor(FtxtReferencia);
    v[29] = valor(FtxtCuentaBanco);
    v[31] = data::CampoSiHay(&PR_BancosCuenta, "BCT_MONEDA");
    v[32] = valor(FdblCambio);
    v[33] = valor(FdblValoresTotalMoneda);
    v[34] = valor(FdblValoresTotal);
    v[35] = v[33];
    v[36] = Value("1");
    v[39] = Value("1");
    v[40] = Value("0");
    v[41] = Value("0");
    return v;
}

void IEMFRMDepositosBan::SsprValores_GrabarDetalle() {
    const int filas = FilasGrabar();
    if (filas < 1) return;
    const std::string uen = forms::CMObtieneValorControl(*this, FintUenDeposito, false, false, "");
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const std::string fechaDeposito =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "AAAAMMDD");
    const std::string banco = forms::CMObtieneValorControl(*this, FintBanco, false, false, "");
    const std::string cuenta = FtxtCuentaBanco.text(), boleta = FtxtBoletaDeposito.text();
    const std::string clearing = forms::CMObtieneValorControl(*this, FintClearing, false, false, "");
    const std::int32_t dias = documents::NumeroTexto(clearing);
    const std::int32_t parametroClearing = ParametroIE(s_, "PAR_CLEARINGBANCARIO").toInt32Or(0);
    const std::string monedaCuenta = texto(data::CampoSiHay(&PR_BancosCuenta, "BCT_MONEDA"));
    const business::ConsultaDiaNoLaborable feriados = feriadosDeLaGrabacion(s_);
    data::LlamadaListado linea(
        s_, data::LlamadaProcedimiento("Alta_ValorCaratula", 26, data::EstiloLlamada::Espaciado));
    std::optional<data::LlamadaListado> cheque;
    EscritorMovimientoBancario movimiento(s_);
    for (int k = 1; k <= filas; ++k) {
        const auto c = [&](int columna) {
            return forms::ObtenerCelda(*this, SsprValores, k, columna, false, "");
        };
        const std::uint8_t clase = static_cast<std::uint8_t>(documents::NumeroCopia(c(1)).value_or(0));
        const auto fechaFila = [&](int columna) {
            const std::string celda = c(columna);
            return celda.empty() ? fecha : FechaLst(celda);
        };
        const std::string emision = fechaFila(10), vencimiento = fechaFila(11);
        const std::string numeroFila = std::to_string(k);
        linea.poner(1, Value(uen));
        linea.poner(2, Value(LOC_Caratula));
        linea.poner(3, Value(numeroFila));
        linea.poner(4, Value(kEgreso));
        linea.poner(5, Value(c(1)));
        linea.poner(6, Value(c(5)));
        linea.poner(7, Value(c(6)));
        linea.poner(8, Value(c(7)));
        linea.poner(9, Value(banco));
        linea.poner(10, Value(boleta));
        linea.poner(11, Value(emision));
        linea.poner(12, Value(vencimiento));
        for (int p = 13; p <= 15; ++p) linea.poner(static_cast<std::int16_t>(p), Value(c(p - 1)));
        linea.poner(16, Value(clearing));
        for (int p = 17; p <= 24; ++p) linea.poner(static_cast<std::int16_t>(p), Value(c(p - 1)));
        linea.poner(25, Value(c(25)));
        linea.poner(26, Value(s_.GLO_CodigoUEN));
        linea.ejecutar();
        if (EsClaseCheque(clase)) {
            if (!cheque)
                cheque.emplace(s_, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 25,
                                                              data::EstiloLlamada::Espaciado));
            data::LlamadaListado& q = *cheque;
            for (std::int16_t p = 1; p <= 25; ++p) q.poner(p, Value());
            q.poner(1, Value(std::to_string(clase)));
            q.poner(2, Value(c(6)));
            q.poner(3, Value(c(5)));
            q.poner(4, Value(emision));
            q.poner(5, Value(vencimiento));
            q.poner(6, Value(clearing));
            q.poner(8, Value(c(13)));
            q.poner(9, Value(kDepositado));
            q.poner(14, Value(LOC_Sucursal));
            q.poner(15, Value(LOC_Caratula));
            q.poner(16, Value(numeroFila));
            q.poner(17, Value(fecha));
            q.poner(21, Value(c(18)));
            q.poner(22, Value(boleta));
            q.poner(23, Value(banco));
            q.poner(24, Value(cuenta));
            q.poner(25, Value(s_.GLO_CodigoUEN));
            q.ejecutar();
        }
        MovimientoBancarioCaratula m;
        m.banco = Value(banco);
        m.cuenta = Value(cuenta);
        m.fechaMovimiento = fecha;
        m.tipo = "MB";
        m.codigo = "BD";
        m.numero =
            ReferenciaMovimientoDeposito(boleta, LOC_Sucursal, LOC_Caratula, ++LOC_ContadorMovimientos);
        m.division = claveDocumento(clase, c(21), c(6), c(5));
        m.fechaVencimiento =
            FechaLst(FechaValorDeposito(clase, fechaDeposito, dias, parametroClearing, feriados));
        m.lado = "D";
        m.moneda = monedaCuenta;
        m.cambio = c(23).empty() ? std::string("1") : c(23);
        m.enMoneda = c(22);
        m.local = c(25);
        m.sucursal = LOC_Sucursal;
        m.caratula = LOC_Caratula;
        m.nroLinea = k;
        m.numeroDocumento = boleta;
        m.claseValor = std::to_string(clase);
        m.claseDoc = c(12);
        m.origenDoc = c(13);
        m.monedaValor = c(21);
        movimiento.grabar(m);
    }
}

documents::ResultadoGrabacion IEMFRMDepositosBan::GrabarBaja() {
    const std::string boleta = FtxtBoletaDeposito.text();
    if (host().msgBox("Está a punto de Eliminar el siguiente Depósito.\r\nDEPOSITO= " + boleta,
                      ui::msg::OKCancel, "Eliminar Depósito") != ui::MsgResult::OK)
        return documents::ResultadoGrabacion::Cancelado;
    DepositoABorrar d;
    d.sucursal = GI_Cla_CAR_SUCURSAL;
    d.caratula = GL_Cla_CAR_CARATULA;
    d.sucursalAsiento =
        corto(texto(data::CampoSiHay(&PR_Mae_Caratulas, "CAR_SUCURSAL")), GI_Cla_CAR_SUCURSAL);
    d.asiento = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_ASIENTOINGRESO").toInt32Or(0);
    d.boleta.tipo = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO"));
    d.boleta.codigo = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO"));
    d.boleta.boleta = std::string(os::trimSpaces(boleta));
    d.BajaDocumentos = [this] { BajaDocumentos(); };
    bool borrado = false;
    try {
        borrado = BorrarDeposito(s_, d, LOC_EstadoGrabacion);
    } catch (const FallaPasoDeposito& f) {
        mostrarFalla(host(), f);
    }
    LOC_EstadoGrabacion = 0;
    return borrado ? documents::ResultadoGrabacion::Grabado : documents::ResultadoGrabacion::Fallido;
}

void IEMFRMDepositosBan::BajaDocumentos() {
    const int filas = FilasGrabar();
    std::optional<data::LlamadaListado> q;
    for (int k = 1; k <= filas; ++k) {
        const auto c = [&](int columna) {
            return forms::ObtenerCelda(*this, SsprValores, k, columna, false, "");
        };
        const std::optional<long long> clase = documents::NumeroCopia(c(1));
        if (!clase || *clase < 0 || *clase > 255)
            throw config::ErrorEjecucion(
                kErrorTipos, "La clase de valor de la fila " + std::to_string(k) + " no es un número.");
        if (!EsClaseCheque(static_cast<std::uint8_t>(*clase))) continue;
        const std::string emisor = c(6), numero = c(5);
        VerificarChequeDepositado(s_, static_cast<std::int16_t>(*clase), emisor, numero, GI_Cla_CAR_SUCURSAL,
                                  GL_Cla_CAR_CARATULA);
        if (!q)
            q.emplace(s_, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 25,
                                                     data::EstiloLlamada::Espaciado));
        for (std::int16_t p = 1; p <= 25; ++p) q->poner(p, Value());
        q->poner(1, Value(std::to_string(*clase)));
        q->poner(2, Value(emisor));
        q->poner(3, Value(numero));
        q->poner(9, Value("1"));
        q->poner(25, Value(s_.GLO_CodigoUEN));
        q->ejecutar();
    }
}

void IEMFRMDepositosBan::GrabarAsiento() {
    const std::string modo = ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
    s_.GLO_MonedaAsientos = modo;
    business::LAPL_NORAX motor(s_, ParametrosContablesSesion(s_));
    const business::ParametrosContables& par = motor.parametros();
    const std::string fechaTexto =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const db::DateTime fecha = db::DateTime::parse(fechaTexto).value_or(db::DateTime{});
    const std::string boleta = FtxtBoletaDeposito.text(), cuenta = FtxtCuentaBanco.text();

    business::CabeceraAsiento c;
    c.ASE_NUMEROASIENTOINT = LOC_Asiento;
    c.ASE_FECHA = fecha;
    c.ASE_SUCURSAL = LOC_Sucursal;
    c.ASE_CARATULA = LOC_Caratula;
    c.ASE_NROIMPUTACION = 1;
    c.ASE_TIPOENTIDAD = corto(texto(data::CampoSiHay(&PR_TipComprobante, "TCB_TIPOENTIDAD")), 0);
    c.ASE_CODIGOENTIDAD = forms::CMObtieneValorControl(*this, FintBanco, false, false, "");
    c.ASE_TIPOCONCTACTE = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO"));
    c.ASE_CONCEPTOCTACTE = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO"));
    c.ASE_DOCCONTABLE = texto(data::CampoSiHay(&PR_DocContable, "CTD_DOCCONTABLE"));
    c.ASE_REFERENCIA = "DEPOSITO " + FmskFechaIngreso.text() + " BD: " + boleta + " CTA: " + cuenta;
    c.ASE_TIPOASIENTO = 1;
    c.ASE_FECHACARGA = s_.GLO_FechaResto;
    c.ASE_CLASEMOV = 15;

    DatosAsientoDeposito d;
    d.modo = modo;
    d.pesos = par.PAR_GEN_MONEDAPESOS;
    d.dolaresMoneda = par.PAR_GEN_MONEDADOLARES;
    d.diferenciaValores = ParametroIE(s_, "PAR_CTB_CONTDCVALORES").toInt32Or(0) == 1;
    const Value monedaCuenta = data::CampoSiHay(&PR_BancosCuenta, "BCT_MONEDA");
    d.monedaCuenta = monedaCuenta.isNull() ? par.PAR_GEN_MONEDAPESOS : corto(monedaCuenta.toText(), d.pesos);
    d.cambio = FdblCambio.value();
    d.total = documents::MontoCopia(FdblValoresTotal.value());
    d.cuentaBanco = texto(data::CampoSiHay(&PR_BancosCuenta, "BCT_CUENTAFISICA"));
    d.sucursal = LOC_Sucursal;
    d.caratula = LOC_Caratula;
    d.fechaVacia = par.fechaVacia();

    std::vector<FilaAsientoDeposito> filas;
    const int n = FilasGrabar();
    filas.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int j = 1; j <= n; ++j) {
        const auto celda = [&](int col) {
            return forms::ObtenerCelda(*this, SsprValores, j, col, false, "");
        };
        filas.push_back(
            {celda(1), celda(12), celda(13), celda(6), celda(21), celda(25), celda(22), celda(23)});
    }
    const std::int32_t caja = documents::NumeroTexto(FintCaja.value());
    // Each account is read once however many rows post to it.
    std::map<std::pair<std::int16_t, std::string>, std::string> deCaja;
    std::map<std::int16_t, std::string> deBanco, deDiferencia;
    CuentasAsientoDeposito cuentas;
    cuentas.caja = [&](std::int16_t moneda, const std::string& clave) {
        const auto k = std::make_pair(moneda, clave);
        auto it = deCaja.find(k);
        if (it == deCaja.end())
            it = deCaja.emplace(k, ObtenerCuentaCaja(s_, LOC_Sucursal, caja, moneda, clave)).first;
        return it->second;
    };
    cuentas.propiaBanco = [&](std::int16_t banco) {
        auto it = deBanco.find(banco);
        if (it == deBanco.end()) it = deBanco.emplace(banco, ObtenerCuentaPreimpresoBanco(s_, banco)).first;
        return it->second;
    };
    cuentas.diferencia = [&](std::int16_t moneda) {
        auto it = deDiferencia.find(moneda);
        if (it == deDiferencia.end())
            it = deDiferencia
                     .emplace(moneda,
                              ObtenerCuentaMoneda(s_, LOC_Sucursal, moneda, "VALORES_DIFERENCIA_COTIZACION"))
                     .first;
        return it->second;
    };
    cuentas.dolares = [&](std::int16_t moneda, db::Currency cambio, db::Currency importe,
                          db::Currency& cambioDolar, db::Currency& dolares) {
        CalcularImporteEnDolares(s_, moneda, cambio, importe, fecha, cambioDolar, dolares);
    };
    std::vector<business::RenglonAsiento> renglones = RenglonesAsientoDeposito(d, filas, cuentas);
    motor.GenerarAsiento(c, renglones);
}

}  // namespace treasury::deposits
