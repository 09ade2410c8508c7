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
    const documents::GrillaLineas g{*this, SsprValores, Tabla(subarea::Valores), s_};
    if (documents::FilasCopia(g) < 1) return;
    const std::string uen = forms::CMObtieneValorControl(*this, FintUenOrdenPago, false, false, "");
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    documents::DocumentoValoresCaratula d{
        uen,
        SucursalOrdenPago,
        NumeroCaratula,
        fecha,
        FtxtNombreCuenta.text(),
        std::to_string(NumeroOrdenPago),
        [this] { return static_cast<long>(++ContadorMovimientosBancarios); },
        [this](int fila) { NumerarChequeFila(fila); }};
    documents::GrabarValoresEgreso(s_, g, d);
    documents::CopiarValores(g, {s_, uen, NumeroCaratula, SucursalOrdenPago, fecha, FechaVaciaLst(s_)}, 2);
}

}  // namespace treasury::payment_order
