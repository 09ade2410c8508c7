// The values of a new canje, read once at "Grabar" as its save writes them (posting/GrabarCanje): the own
// cheques of the outgoing values left without a number get theirs from their chequebooks first; then the
// incoming values ("Val. Ingreso": the third parties' cheques and coupons into the portfolio, the deposits
// and interdeposits onto the receiving bank accounts) and the outgoing ones ("Val. Egreso": the own documents
// issued, the portfolio's given out, the own documents and interdeposits off the company's bank accounts), on
// the kit's value writers. The canje keeps no listing copy of its lines; its deposits' bank movements carry
// the canje's reference and go on the save's counter after those of the accounting grid.
#include "documents/posting/ChequesPropios.h"
#include "documents/posting/ValoresCaratula.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "treasury/canje/IEMFRMCanjes.h"

#include <utility>

namespace treasury::canje {

namespace {

constexpr const char* kFecha = "DD/MM/AAAA";

}  // namespace

bool IEMFRMCanjes::SolapaAGrabar(int n) {
    MarcarSolapaCargada(n);
    const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
    return !r || forms::EsSolapaDisponible(*this, n, &StabSolapas, r->Solapas);
}

documents::DocumentoValoresCaratula IEMFRMCanjes::DocumentoValores() {
    return {forms::CMObtieneValorControl(*this, FintUenCanje, false, false, ""),
            SucursalEncabezado(),
            LOC_NumeroCaratula,
            forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha),
            FtxtReferencia.text(),
            "0",
            [this] { return static_cast<long>(++ContadorMovBancarios); }};
}

ValoresCanjeAGrabar IEMFRMCanjes::ValoresAGrabar() {
    ValoresCanjeAGrabar v{DocumentoValores(), {}, {}};
    if (SolapaAGrabar(solapa::ValoresIng))
        v.ingresos = documents::FilasValores({*this, SsprValoresIng, Tabla(subarea::ValoresIng), s_});
    if (SolapaAGrabar(solapa::ValoresEgr))
        v.egresos = documents::FilasValores({*this, SsprValoresEgr, Tabla(subarea::ValoresEgr), s_});
    return v;
}

std::function<void(int, const std::string&, const std::string&)> IEMFRMCanjes::ChequeNumerado() {
    return [this](int fila, const std::string& numero, const std::string& detalle) {
        for (const auto& [columna, texto] : {std::pair{5, numero}, std::pair{24, detalle}}) {
            std::string t = texto;
            forms::AsignarCelda(*this, SsprValoresEgr, Tabla(subarea::ValoresEgr), fila, columna, false, "",
                                t);
        }
    };
}

// The writers on the form's own carátula, as a step of the save writes them.
void IEMFRMCanjes::GenerarNroCheques() {
    CanjeAGrabar c;
    c.valores = ValoresAGrabar();
    c.chequeNumerado = ChequeNumerado();
    treasury::canje::GenerarNroCheques(s_, c);
}

void IEMFRMCanjes::SsprValoresIng_GrabarDetalle() {
    CanjeAGrabar c;
    c.valores = ValoresAGrabar();
    treasury::canje::GrabarValoresIngreso(s_, c, LOC_NumeroCaratula);
}

void IEMFRMCanjes::SsprValoresEgr_GrabarDetalle() {
    CanjeAGrabar c;
    c.valores = ValoresAGrabar();
    c.chequeNumerado = ChequeNumerado();
    treasury::canje::GrabarValoresEgreso(s_, c, LOC_NumeroCaratula);
}

}  // namespace treasury::canje
