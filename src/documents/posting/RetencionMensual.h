#pragma once
// A line of the monthly withholding and perception register (ALTA_RETENCIONESMENSUALES, one row of
// IETIPOSENTRETEN) as a record whose fields are the procedure's parameters, and its one writer.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/posting/PasoProcedimiento.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <vector>

namespace documents {

// One register line, each value onto the column PRR_<name> (UEN onto the row's replication branch).
struct RetencionMensual {
    db::Value SUCURSAL, IDCERTIFICADO, TIPOENTIDAD, CODIGOUEN, CODIGOMAE, ANIOMES, TIPCOMRETENCION,
        CODCOMRETENCION, BASERETENCION, TASA, MINIMONOIMPONIBLE, IMPORTEACUMULADO, RETENIDOANTERIOR, CONCEPTO,
        TOTALRETENCION, TIPOCONCTACTE, CONCEPTOCTACTE, SUCURSALIMPUTACION, NROIMPUTACION, CLAVEMOVIMIENTO,
        CARATULA, FECHACERTIFICADO, RAZONCERTIFICADO, DOMICILIOCERTIFICADO, CUITCERTIFICADO, LEYENDA, UEN,
        FECHAVENCIMIENTO, CODIGOPOSTAL, REFERENCIA;
    // The certificate's number in its book, for the treasury documents' lines (left out when Null).
    db::Value NROCERTIFICADO;
};
inline constexpr int kParametrosRetencionMensual = 30;

// What a voucher typed by hand takes from its key and the session: the certificate's branch
// GLO_UenProceso, entity type 1, the account, origin "CB", the voucher's type and code, its movement
// key and number, its date as the certificate's, and the installation UEN GLO_CodigoUEN.
RetencionMensual RetencionMensualComprobante(const data::Session& s, const business::ClaveDocumento& k);

// The thirty values in call order, and the certificate number after them when there is one.
std::vector<db::Value> ParametrosRetencionMensual(const RetencionMensual& r);

// The one writer of the register, as EscritorMovimientoCtaCte (the call prepared again when a line
// brings its certificate number and the last did not).
class EscritorRetencionMensual {
  public:
    explicit EscritorRetencionMensual(data::Session& s,
                                      ValoresLlamada modo = ValoresLlamada::VacioDelParametro)
        : q_(s, "ALTA_RETENCIONESMENSUALES", modo) {}
    void preparar(const RetencionMensual& r) { q_.preparar(ParametrosRetencionMensual(r).size()); }
    void escribir(const RetencionMensual& r) { q_.ejecutar(ParametrosRetencionMensual(r)); }

  private:
    LlamadaPaso q_;
};

// One line through its own writer.
void EscribirRetencionMensual(data::Session& s, const RetencionMensual& r,
                              ValoresLlamada modo = ValoresLlamada::VacioDelParametro);

// The line written in the running save as a voucher's step ("GrabarRetencionesMensuales"): first the
// certificate number of branch GLO_UenProceso (NUMERADOR_CERTIFICADOS, drawn on the save connection) into
// IDCERTIFICADO (none stops the save with error 3, so that nothing is written with a number it did not get),
// then the procedure. True when it returned 0; a failure shows the save error box and the save rolls back; an
// unexpected error names the step in ProcesoGrabacion (when nothing is named yet) and reaches the caller.
bool GrabarRetencionMensual(data::Session& s, RetencionMensual& r);

// The certificate id of a register line: the next value of the branch's NUMERADOR_CERTIFICADOS, drawn
// on the save connection; none raises error 3 under `paso`.
std::int32_t IdCertificadoRetencion(data::Session& s, const char* paso, std::int16_t sucursal);

}  // namespace documents
