#pragma once
// One movement of a bank current account that a treasury document writes when it is saved
// (Alta_CtaCteBancaria, 35 values, on Graba_conexion inside the document's save): its bank account
// (Null: none), its voucher (the type "MB" and a code whose movement class goes with it), its
// number as the document builds it, dates "dd/mm/yyyy", side, currency, rate and amounts, detail,
// and the document and value line it comes from. A procedure answer other than 0 is raised.
//
//   treasury::MovimientoBancarioCaratula m;
//   m.banco = db::Value("11"); m.tipo = "MB"; m.codigo = "CHPRO"; m.numero = "1234"; ...
//   treasury::GrabarMovimientoBancarioCaratula(s, m);
#include "data/LlamadaListado.h"
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace treasury {

struct MovimientoBancarioCaratula {
    db::Value banco, cuenta;
    std::string fechaMovimiento, fechaVencimiento, tipo, codigo, numero, division, lado, moneda, cambio,
        enMoneda, local, detalle;
    // The document it comes from: branch, carátula, value line (0: none) and the number it shows.
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    int nroLinea = 0;
    std::string numeroDocumento;
    std::string claseValor, claseDoc, origenDoc, monedaValor;
    // The movement class as the document gives it; empty: the class of the voucher code (none without
    // a code).
    std::string claseMov;
};

void GrabarMovimientoBancarioCaratula(data::Session& s, const MovimientoBancarioCaratula& m);

// The same for the many movements of one save: the call prepared once, the empty date and the voucher's
// movement class read once.
class EscritorMovimientoBancario {
  public:
    explicit EscritorMovimientoBancario(data::Session& s);
    void grabar(const MovimientoBancarioCaratula& m);

  private:
    data::Session& s_;
    data::LlamadaListado alta_;
    std::string vacia_, tipo_, codigo_, claseMov_;
};

}  // namespace treasury
