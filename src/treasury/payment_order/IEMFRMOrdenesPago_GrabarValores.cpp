// The values of a new payment order ("Valores"): the own cheques the user left without a number get
// theirs from their chequebooks before anything is written; then one value line per row with its
// listing copy, the own cheques, e-cheques and coupons the order issues entered into the register as
// gone out (state 5), the portfolio's received ones handed over (state 1 to 5), and the credit
// movements of the company's bank accounts the own values and interdeposits take money from.
#include "documents/CopiaCaratula.h"
#include "documents/posting/ChequesPropios.h"
#include "documents/posting/ValoresCaratula.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <string>

namespace treasury::payment_order {

namespace {

using db::Value;

constexpr const char* kFecha = "DD/MM/AAAA";
// The values grid's columns of an own cheque's number and of the detail that names it.
constexpr int kColNumeroDoc = 5, kColDetalle = 24;
}  // namespace

bool IEMFRMOrdenesPago::SolapaAGrabar(int n) {
    MarcarSolapaCargada(n);
    const forms::RegistroFormulario* registro = forms::EntradaFormulario(*this);
    return registro && forms::EsSolapaDisponible(*this, n, &StabSolapas, registro->Solapas);
}

void IEMFRMOrdenesPago::NumerarChequeFila(int fila) {
    documents::NumerarChequeFila({*this, SsprValores, Tabla(subarea::Valores), s_}, fila);
}

void IEMFRMOrdenesPago::MostrarChequeNumerado(int fila, const std::string& numero,
                                              const std::string& detalle) {
    std::string n = numero, d = detalle;
    forms::AsignarCelda(*this, SsprValores, Tabla(subarea::Valores), fila, kColNumeroDoc, false, "", n);
    forms::AsignarCelda(*this, SsprValores, Tabla(subarea::Valores), fila, kColDetalle, false, "", d);
}

void IEMFRMOrdenesPago::GenerarNroCheques() {
    if (!SolapaAGrabar(solapa::Valores)) return;
    documents::GenerarNroChequesGrilla({*this, SsprValores, Tabla(subarea::Valores), s_});
}

void IEMFRMOrdenesPago::SsprValores_GrabarDetalle() {
    if (!SolapaAGrabar(solapa::Valores)) return;
    // The same rows the save takes at "Grabar", written by the save's writer.
    OrdenPagoAGrabar o;
    o.sucursal = SucursalOrdenPago;
    o.fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    o.textoUen = forms::CMObtieneValorControl(*this, FintUenOrdenPago, false, false, "");
    o.referenciaValores = FtxtNombreCuenta.text();
    o.valores = documents::FilasValores({*this, SsprValores, Tabla(subarea::Valores), s_});
    o.movimientosBancarios = ContadorMovimientosBancarios;
    o.chequeNumerado = [this](int fila, const std::string& numero, const std::string& detalle) {
        MostrarChequeNumerado(fila, numero, detalle);
    };
    documents::NumerosCaratula n;
    n.caratula = NumeroCaratula;
    n.externo = NumeroOrdenPago;
    GrabarValoresOrdenPago(s_, o, n);
    ContadorMovimientosBancarios = static_cast<std::int16_t>(o.movimientosBancarios);
}

}  // namespace treasury::payment_order
