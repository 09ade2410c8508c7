#pragma once
// The tax detail of a current-account movement (ALTA_IECTASCTESIM, one row of IECTASCTESIM) as a
// record whose fields are the procedure's parameters, and its one writer.
#include "documents/posting/MovimientoCtaCte.h"

namespace documents {

// One tax of an instalment. TOTALIMPUESTO is kept as the tax total and IMPORTE as the amount; SALDO
// is taken and not kept.
struct ImpuestoCtaCte {
    ClaveCtaCte Clave;
    db::Value CUOTA = db::Value(std::int16_t{1});
    db::Value TIPCOMCONIMPOSITIV = db::Value("CB");
    db::Value CODCOMCONIMPOSITIV, BASEIMPONIBLE, TASA, TOTALIMPUESTO, IMPORTE, SALDO, UEN;
};
inline constexpr int kParametrosImpuestoCtaCte = 19;

// The first instalment's ("CB") tax row of a voucher typed by hand: the key (ClaveCtaCteComprobante)
// and the installation UEN GLO_CodigoUEN.
ImpuestoCtaCte ImpuestoCtaCteComprobante(const data::Session& s, const business::ClaveDocumento& k);

// The nineteen values in call order.
std::vector<db::Value> ParametrosImpuestoCtaCte(const ImpuestoCtaCte& i);

// The one writer of IECTASCTESIM, as EscritorMovimientoCtaCte.
class EscritorImpuestoCtaCte {
  public:
    explicit EscritorImpuestoCtaCte(data::Session& s, ValoresLlamada modo = ValoresLlamada::VacioDelParametro)
        : q_(s, "ALTA_IECTASCTESIM", modo) {}
    // The call prepared now, so that a call that cannot be made fails before any row.
    void preparar() { q_.preparar(kParametrosImpuestoCtaCte); }
    void escribir(const ImpuestoCtaCte& r) { q_.ejecutar(ParametrosImpuestoCtaCte(r)); }

  private:
    LlamadaPaso q_;
};

// The row written in the running save as a voucher's step ("GrabarAltaCtaCteIm"), as
// GrabarMovimientoCtaCte.
bool GrabarImpuestoCtaCte(data::Session& s, const ImpuestoCtaCte& i);

}  // namespace documents
