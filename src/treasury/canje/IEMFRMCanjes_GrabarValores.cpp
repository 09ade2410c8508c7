// The values of a new canje as its save writes them: the own cheques of the outgoing values left without a
// number get theirs from their chequebooks first; then the incoming values ("Val. Ingreso": the third
// parties' cheques and coupons into the portfolio, the deposits and interdeposits onto the receiving bank
// accounts) and the outgoing ones ("Val. Egreso": the own documents issued, the portfolio's given out, the
// own documents and interdeposits off the company's bank accounts), on the kit's value writers. The canje
// keeps no listing copy of its lines; its deposits' bank movements carry the canje's reference and go on
// the save's counter after those of the accounting grid.
#include "documents/posting/ChequesPropios.h"
#include "documents/posting/ValoresCaratula.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "treasury/canje/IEMFRMCanjes.h"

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

void IEMFRMCanjes::GenerarNroCheques() {
    if (!SolapaAGrabar(solapa::ValoresEgr)) return;
    documents::GenerarNroChequesGrilla({*this, SsprValoresEgr, Tabla(subarea::ValoresEgr), s_});
}

void IEMFRMCanjes::SsprValoresIng_GrabarDetalle() {
    if (!SolapaAGrabar(solapa::ValoresIng)) return;
    documents::GrabarValoresIngreso(s_, {*this, SsprValoresIng, Tabla(subarea::ValoresIng), s_},
                                    DocumentoValores());
}

void IEMFRMCanjes::SsprValoresEgr_GrabarDetalle() {
    if (!SolapaAGrabar(solapa::ValoresEgr)) return;
    const documents::GrillaLineas g{*this, SsprValoresEgr, Tabla(subarea::ValoresEgr), s_};
    documents::DocumentoValoresCaratula d = DocumentoValores();
    // A row the numbering before the header left empty is numbered here, into the grid as well.
    d.numerarCheque = [&g](int fila) { documents::NumerarChequeFila(g, fila); };
    documents::GrabarValoresEgreso(s_, g, d);
}

}  // namespace treasury::canje
