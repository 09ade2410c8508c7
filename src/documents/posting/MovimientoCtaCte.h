#pragma once
// The current-account movement of a voucher (ALTA_IECTASCTES, one row of IECTASCTES per instalment)
// as a record whose fields are the procedure's parameters, and its one writer. A document fills the
// record (the values it sends, as the values the procedure takes); the writer runs the procedure as
// a step of the save on Graba_conexion and raises a refusal (ErrorProcedimiento), which the save's
// shape shows in its box.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/posting/PasoProcedimiento.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <vector>

namespace documents {

// The voucher a current-account row belongs to: the first ten values of ALTA_IECTASCTES and
// ALTA_IECTASCTESIM.
struct ClaveCtaCte {
    db::Value TIPOENTIDAD, CODIGOUEN, CODIGOMAE, CODIGOCTACTE, TIPOCONCTACTE, CONCEPTOCTACTE, LETRACBANTE,
        PUNTOVENTACBANTE, NUMEROCBANTE, FECHACBANTE;
};
// Entity type 1, the voucher's account, the code's current account (GLO_CodigoCtaCteComprobante), the
// voucher and its date ("dd/mm/yyyy").
ClaveCtaCte ClaveCtaCteComprobante(const data::Session& s, const business::ClaveDocumento& k);
// The ten values in call order.
void AgregarClaveCtaCte(std::vector<db::Value>& p, const ClaveCtaCte& c);

// One instalment. UENPROCESO is kept as the movement's branch and CERO2 as its treasury document
// (DEU_SUCURSAL, DEU_CARATULA); UNO, CERO1, FECHACARGA, CERO3 and CERO4 are taken and not kept.
struct MovimientoCtaCte {
    ClaveCtaCte Clave;
    db::Value CUOTA, FECHADEUDA, FECHACARGA, CLASEMOV, AFECTACION, AGRUPACION, MONEDA, CAMBIO, IMPORTEMONEDA,
        IMPORTELOCAL;
    db::Value UNO = db::Value(std::int16_t{1}), CERO1 = db::Value(std::int16_t{0});
    db::Value IMPORTEDIFCAMBIO, DETALLE, DIFCAMBIO, UENPROCESO;
    db::Value CERO2 = db::Value(std::int16_t{0}), CERO3 = db::Value(std::int16_t{0}),
              CERO4 = db::Value(std::int16_t{0});
    db::Value UEN;
};
inline constexpr int kParametrosMovimientoCtaCte = 30;

// What a voucher typed by hand takes from the session: the key (ClaveCtaCteComprobante), the load
// date GLO_FechaResto, the movement class GLO_ClaseMovimiento and the installation UEN GLO_CodigoUEN.
MovimientoCtaCte MovimientoCtaCteComprobante(const data::Session& s, const business::ClaveDocumento& k);

// The thirty values in call order.
std::vector<db::Value> ParametrosMovimientoCtaCte(const MovimientoCtaCte& m);

// The one writer of IECTASCTES: the call prepared at the first movement and kept for the save's
// others; a refusal raises ErrorProcedimiento, any other error of the call reaches the caller as it is.
class EscritorMovimientoCtaCte {
  public:
    explicit EscritorMovimientoCtaCte(data::Session& s,
                                      ValoresLlamada modo = ValoresLlamada::VacioDelParametro)
        : q_(s, "ALTA_IECTASCTES", modo) {}
    // The call prepared now, so that a call that cannot be made fails before any row.
    void preparar() { q_.preparar(kParametrosMovimientoCtaCte); }
    void escribir(const MovimientoCtaCte& r) { q_.ejecutar(ParametrosMovimientoCtaCte(r)); }

  private:
    LlamadaPaso q_;
};

// One movement through its own writer.
void EscribirMovimientoCtaCte(data::Session& s, const MovimientoCtaCte& m,
                              ValoresLlamada modo = ValoresLlamada::VacioDelParametro);

// The movement written in the running save as a voucher's step ("GrabarAltaCtaCte", its values as
// they are): true when the procedure returned
// 0; a failure shows the save error box and the save rolls back; an unexpected error names the step
// in ProcesoGrabacion (when nothing is named yet) and reaches the caller.
bool GrabarMovimientoCtaCte(data::Session& s, const MovimientoCtaCte& m);

}  // namespace documents
