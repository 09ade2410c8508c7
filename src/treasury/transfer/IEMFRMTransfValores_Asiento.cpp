// The journal entry of a new transfer, from the records the form hands the save: the incoming values as
// debits and the outgoing ones as credits on the logical key "VALORES" (each followed by its exchange
// difference where the option splits one off), then the accounting lines on "CONTABILIDAD" with their
// own side (posting/GrabarTransferencia). The form gives the grids' rows, the entry's header and the cash
// desk.
#include "business/journal/Asientos.h"
#include "documents/CopiaCaratula.h"
#include "documents/LineasCaratula.h"
#include "documents/posting/RenglonesAsiento.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

namespace treasury::transfer {

void IEMFRMTransfValores::ArmarRenglonesAGrabar(TransferenciaAGrabar& t) {
    t.contabilidad =
        documents::LeerFilasContables({*this, SsprDCContabilidad, Tabla(solapa::Contabilidad), s_});
    t.valoresIng = documents::LeerFilasGrilla({*this, SsprValoresIng, Tabla(solapa::ValoresIng), s_}, 25);
    t.valoresEgr = documents::LeerFilasGrilla({*this, SsprValoresEgr, Tabla(solapa::ValoresEgr), s_}, 25);
    const db::DateTime vacia = db::DateTime::parse(ParametroIE(s_, "PAR_GEN_FECHASINI").toText())
                                   .value_or(db::DateTime::date(1900, 1, 1));
    const std::string ingreso =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    const documents::ContextoAsiento k(s_, LOC_Sucursal, 0, db::DateTime::parse(ingreso).value_or(vacia));
    t.asiento = documents::CabeceraAsientoCaratula(k, 0, PR_Aux_CodComprobante, PR_Aux_TipComprobante,
                                                   PR_Aux_DocContable, "");
    t.codigoComprobante = LOC_CodComprobante;
    t.referencia = std::string(os::trimSpaces(FtxtReferencia.text()));
    t.caja = static_cast<std::int32_t>(documents::NumeroCopia(FintCaja.value()).value_or(0));
}

AsientoTransferencia IEMFRMTransfValores::ArmarAsiento() {
    TransferenciaAGrabar t;
    t.sucursal = LOC_Sucursal;
    ArmarRenglonesAGrabar(t);
    return ArmarAsientoTransferencia(s_, t, {LOC_Caratula, LOC_Asiento, 0});
}

}  // namespace treasury::transfer
