// The values of a new payment order ("Valores"): the own cheques the user left without a number get
// theirs from their chequebooks before anything is written; then one value line per row with its
// listing copy, the own cheques, e-cheques and coupons the order issues entered into the register as
// gone out (state 5), the portfolio's received ones handed over (state 1 to 5), and the credit
// movements of the company's bank accounts the own values and interdeposits take money from.
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/ListadoCaratula.h"
#include "treasury/MovimientoBancarioCaratula.h"
#include "treasury/NumeracionChequesPropios.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <optional>
#include <string>

namespace treasury::payment_order {

namespace {

using db::Value;

constexpr const char* kFecha = "DD/MM/AAAA";
constexpr int kColClase = 1, kColNumero = 5, kColEmisor = 6, kColCuentaEmisor = 7, kColDetalle = 24;
constexpr std::int32_t kErrorSinNumero = 1;

// A cell's whole number; `otro` when it is empty or holds anything else.
int entero(const std::string& t, int otro) {
    const std::optional<long long> n = documents::NumeroCopia(t);
    return n && *n >= 0 && *n <= 255 ? static_cast<int>(*n) : otro;
}
// The cheques, e-cheques and card coupons: the documents of the register.
bool esDocumento(int clase) {
    return clase == 2 || clase == 10 || clase == 11 || clase == 12;
}
const char* codigoMovimiento(int clase) {
    switch (clase) {
        case 10:
            return "ECHQP";
        case 11:
            return "TACR";
        case 12:
            return "TADB";
        case 9:
            return "IDPRO";
        default:
            return "CHPRO";
    }
}

}  // namespace

bool IEMFRMOrdenesPago::SolapaAGrabar(int n) {
    MarcarSolapaCargada(n);
    const forms::RegistroFormulario* registro = forms::EntradaFormulario(*this);
    return registro && forms::EsSolapaDisponible(*this, n, &StabSolapas, registro->Solapas);
}

void IEMFRMOrdenesPago::NumerarChequeFila(int fila) {
    const auto celda = [&](int columna) {
        return forms::ObtenerCelda(*this, SsprValores, fila, columna, false, "");
    };
    std::string numero = std::to_string(NumerarChequePropio(s_, celda(kColEmisor), celda(kColCuentaEmisor)));
    std::string detalle = DetalleChequeNumerado(celda(kColDetalle), numero);
    forms::AsignarCelda(*this, SsprValores, Tabla(subarea::Valores), fila, kColNumero, false, "", numero);
    forms::AsignarCelda(*this, SsprValores, Tabla(subarea::Valores), fila, kColDetalle, false, "", detalle);
}

void IEMFRMOrdenesPago::GenerarNroCheques() {
    if (!SolapaAGrabar(solapa::Valores)) return;
    const int n = documents::FilasCopia({*this, SsprValores, Tabla(subarea::Valores), s_});
    for (int fila = 1; fila <= n; ++fila) {
        const auto celda = [&](int c) { return forms::ObtenerCelda(*this, SsprValores, fila, c, false, ""); };
        if (entero(celda(kColClase), 0) == 2 && os::Trim(celda(kColNumero)).empty()) NumerarChequeFila(fila);
    }
}

void IEMFRMOrdenesPago::SsprValores_GrabarDetalle() {
    if (!SolapaAGrabar(solapa::Valores)) return;
    const documents::GrillaLineas g{*this, SsprValores, Tabla(subarea::Valores), s_};
    const int n = documents::FilasCopia(g);
    if (n < 1) return;
    const std::string uen = forms::CMObtieneValorControl(*this, FintUenOrdenPago, false, false, "");
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const std::string vacia = FechaVaciaLst(s_);
    const auto fechaValor = [&](const std::string& celda) { return celda.empty() ? vacia : FechaLst(celda); };
    data::LlamadaListado linea(
        s_, data::LlamadaProcedimiento("Alta_ValorCaratula", 26, data::EstiloLlamada::Espaciado));
    std::optional<data::LlamadaListado> alta, salida;
    for (int i = 1; i <= n; ++i) {
        const auto c = [&](int columna) {
            return forms::ObtenerCelda(*this, SsprValores, i, columna, false, "");
        };
        const int clase = entero(c(kColClase), 0), origen = entero(c(13), 0), estado = entero(c(14), 1);
        if (c(kColNumero).empty()) {
            if (clase == 10 || clase == 11 || clase == 12)
                throw config::ErrorEjecucion(kErrorSinNumero, "La fila " + std::to_string(i) +
                                                                  " de Valores no tiene número de documento");
            // Numbered here as before the lines, so that the copy and the print read the same number.
            if (clase == 2) NumerarChequeFila(i);
        }
        const std::string numero = c(kColNumero);
        const std::string emision = fechaValor(c(10)), vencimiento = fechaValor(c(11));
        linea.poner(1, Value(uen));
        linea.poner(2, Value(NumeroCaratula));
        linea.poner(3, Value(std::to_string(i)));
        linea.poner(4, Value("2"));
        linea.poner(5, Value(c(1)));
        linea.poner(6, Value(numero));
        for (int p = 7; p <= 10; ++p) linea.poner(static_cast<std::int16_t>(p), Value(c(p - 1)));
        linea.poner(11, Value(emision));
        linea.poner(12, Value(vencimiento));
        linea.poner(13, Value(c(12)));
        linea.poner(14, Value(std::to_string(origen)));
        linea.poner(15, Value(std::to_string(estado)));
        for (int p = 16; p <= 24; ++p) linea.poner(static_cast<std::int16_t>(p), Value(c(p - 1)));
        linea.poner(25, Value(c(25)));
        linea.poner(26, Value(s_.GLO_CodigoUEN));
        linea.ejecutar();
        if (esDocumento(clase) && origen == 1 && estado == 0) {
            if (!alta)
                alta.emplace(
                    s_, data::LlamadaProcedimiento("Alta_Documento", 28, data::EstiloLlamada::Espaciado));
            data::LlamadaListado& d = *alta;
            for (std::int16_t p = 1; p <= 28; ++p) d.poner(p, Value());
            d.poner(1, Value(std::to_string(clase)));
            d.poner(2, Value(c(6)));
            d.poner(3, Value(numero));
            d.poner(4, Value(emision));
            d.poner(5, Value(vencimiento));
            d.poner(6, Value(c(15)));
            d.poner(7, Value(c(12)));
            d.poner(8, Value(c(13)));
            d.poner(9, Value("5"));
            d.poner(10, Value(c(7)));
            for (int p = 11; p <= 13; ++p) d.poner(static_cast<std::int16_t>(p), Value(c(p + 10)));
            d.poner(14, Value(c(25)));
            d.poner(18, Value(vacia));
            d.poner(22, Value(SucursalOrdenPago));
            d.poner(23, Value(NumeroCaratula));
            d.poner(24, Value(std::to_string(i)));
            d.poner(25, Value(fecha));
            d.poner(26, Value(c(16)));
            d.poner(27, Value(c(18)));
            d.poner(28, Value(s_.GLO_CodigoUEN));
            d.ejecutar();
        }
        if (esDocumento(clase) && origen == 0 && estado == 1) {
            if (!salida)
                salida.emplace(s_, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 25,
                                                              data::EstiloLlamada::Espaciado));
            data::LlamadaListado& d = *salida;
            for (std::int16_t p = 1; p <= 25; ++p) d.poner(p, Value());
            d.poner(1, Value(std::to_string(clase)));
            d.poner(2, Value(c(6)));
            d.poner(3, Value(numero));
            d.poner(4, Value(vacia));
            d.poner(5, Value(vacia));
            d.poner(9, Value("5"));
            d.poner(14, Value(SucursalOrdenPago));
            d.poner(15, Value(NumeroCaratula));
            d.poner(16, Value(std::to_string(i)));
            d.poner(17, Value(fecha));
            d.poner(19, Value(c(16)));
            d.poner(21, Value(c(18)));
            d.poner(25, Value(s_.GLO_CodigoUEN));
            d.ejecutar();
        }
        if (origen == 1 && ((esDocumento(clase) && estado == 0) || clase == 9)) {
            MovimientoBancarioCaratula m;
            m.banco = Value(c(6));
            m.cuenta = Value(c(7));
            m.fechaMovimiento = emision;
            m.fechaVencimiento = vencimiento;
            m.tipo = "MB";
            m.codigo = codigoMovimiento(clase);
            if (clase == 9) {
                ++ContadorMovimientosBancarios;
                m.numero = (numero.empty() ? std::string() : numero + "-") +
                           "C:" + std::to_string(SucursalOrdenPago) + "-" + std::to_string(NumeroCaratula) +
                           "-" + std::to_string(ContadorMovimientosBancarios);
                m.detalle = std::string(os::trimSpaces(c(8))) + "-" + std::string(os::trimSpaces(c(9))) +
                            "-" + std::string(os::trimSpaces(FtxtNombreCuenta.text()));
            } else {
                m.numero = numero.empty() ? std::string("0") : numero;
                m.detalle = c(16);
            }
            m.division = "0";
            m.lado = "H";
            m.moneda = c(21);
            m.cambio = c(23);
            m.enMoneda = c(22);
            m.local = c(25);
            m.sucursal = SucursalOrdenPago;
            m.caratula = NumeroCaratula;
            m.nroLinea = i;
            m.numeroDocumento = std::to_string(NumeroOrdenPago);
            m.claseValor = c(1);
            m.claseDoc = c(12);
            m.origenDoc = c(13);
            m.monedaValor = c(21);
            GrabarMovimientoBancarioCaratula(s_, m);
        }
    }
    documents::CopiarValores(g, {s_, uen, NumeroCaratula, SucursalOrdenPago, fecha, vacia}, 2);
}

}  // namespace treasury::payment_order
