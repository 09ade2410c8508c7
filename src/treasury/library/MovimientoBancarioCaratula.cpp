/*
 * Writes bank movements through one stored-procedure call object whose 35 positions are split in
 * two: the constructor puts those that stay the same for a whole save, and grabar puts the varying
 * ones and runs the call. The call remembers its inputs, so grabar has to put every varying
 * position, even an empty one, or the previous movement's value would go out again. The free
 * function builds a writer for a single movement and drops it.
 */
#include "treasury/library/MovimientoBancarioCaratula.h"

#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "platform/db/Value.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/ListadoCaratula.h"

namespace treasury {

using db::Value;

void GrabarMovimientoBancarioCaratula(data::Session& s, const MovimientoBancarioCaratula& m) {
    EscritorMovimientoBancario(s).grabar(m);
}

EscritorMovimientoBancario::EscritorMovimientoBancario(data::Session& s)
    : s_(s),
      alta_(s, data::LlamadaProcedimiento("Alta_CtaCteBancaria", 35, data::EstiloLlamada::Espaciado)),
      vacia_(FechaVaciaLst(s)) {
    // The positions no movement fills (the reconciliation, the imputation), put once: the call keeps its
    // inputs from one movement to the next.
    for (std::int16_t p : {17, 18, 19, 21, 22, 23, 24}) alta_.poner(p, Value());
    alta_.poner(20, Value(vacia_));
    alta_.poner(25, Value(vacia_));
    alta_.poner(28, Value("1"));
    // Taken once here, so a writer must not outlive a change of GLO_CodigoUEN: its later movements
    // would still carry the old one.
    alta_.poner(35, Value(s_.GLO_CodigoUEN));
}

void EscritorMovimientoBancario::grabar(const MovimientoBancarioCaratula& m) {
    data::LlamadaListado& alta = alta_;
    // Each position of the movement is put once per movement: those it leaves empty go as their
    // parameter's empty value.
    alta.poner(1, m.banco);
    alta.poner(2, m.cuenta);
    alta.poner(3, Value(m.fechaMovimiento));
    alta.poner(4, Value(m.tipo));
    alta.poner(5, Value(m.codigo));
    alta.ponerTexto(6, m.numero);
    alta.poner(7, Value(m.division));
    alta.poner(8, Value(m.fechaVencimiento));
    alta.poner(9, Value(db::DateTime::now().ddmmyyyy()));
    if (!m.claseMov.empty()) {
        alta.poner(10, Value(m.claseMov));
    } else if (!m.tipo.empty() && !m.codigo.empty()) {
        // Only the last type and code are remembered: "MB"/"CHPRO" twice in a row reads the class
        // once, while another code in between makes it read again. An empty claseMov_ means
        // nothing has been read yet. If the read raises, the remembered pair and class stay as
        // they were and still match.
        if (m.tipo != tipo_ || m.codigo != codigo_ || claseMov_.empty()) {
            claseMov_ = std::to_string(ObtenerClaseMovCodComprobante(s_, m.tipo, m.codigo));
            tipo_ = m.tipo;
            codigo_ = m.codigo;
        }
        alta.poner(10, Value(claseMov_));
    } else {
        alta.poner(10, Value());
    }
    alta.poner(11, Value(m.lado));
    alta.poner(12, Value(m.moneda));
    alta.poner(13, Value(m.cambio));
    alta.poner(14, Value(m.enMoneda));
    alta.poner(15, Value(m.local));
    alta.poner(16, Value(m.detalle));
    alta.poner(26, Value(m.sucursal));
    alta.poner(27, Value(m.caratula));
    alta.poner(29, Value(std::to_string(m.nroLinea)));
    alta.poner(30, Value(m.numeroDocumento));
    alta.poner(31, Value(m.claseValor));
    alta.poner(32, Value(m.claseDoc));
    alta.poner(33, Value(m.origenDoc));
    alta.poner(34, Value(m.monedaValor));
    alta.ejecutar();
}

}  // namespace treasury
