#pragma once
// The exchange differences a voucher settles, as records whose fields are their procedures'
// parameters, and their writers: an application row (ALTA_IECTASCTESDCAPL, one row of
// IECTASCTESDCAPL), the difference marked or released (MODI_IECTASCTESDC) and the deletion of a
// voucher's application rows (BAJA_IECTASCTESDCAPL). Each writer runs its procedure as a step of the
// save on Graba_conexion: true when it returned 0; a failure shows the save error box and the save
// rolls back; an unexpected error names the step in ProcesoGrabacion (when nothing is named yet) and
// reaches the caller.
#include "documents/posting/MovimientoCtaCte.h"

namespace documents {

// The voucher that settles a difference (APL_...): its type, code, letter, point of sale, number and
// date ("dd/mm/yyyy").
struct ComprobanteAplicante {
    db::Value APL_TIPOCONCTACTE, APL_CONCEPTOCTACTE, APL_LETRACBANTE, APL_PUNTOVENTACBANTE, APL_NUMEROCBANTE,
        APL_FECHACBANTE;
};
ComprobanteAplicante ComprobanteAplicanteDe(const business::ClaveDocumento& k);

// One application of a difference (Clave: the voucher that owns it) by the applying voucher.
struct AplicacionDiferenciaCambio {
    ClaveCtaCte Clave;
    db::Value CUOTA, NUMERODC;
    ComprobanteAplicante Aplicante;
    db::Value APL_IMPORTEAPLICADO, UEN;
};
inline constexpr int kParametrosAplicacionDiferenciaCambio = 20;
std::vector<db::Value> ParametrosAplicacionDiferenciaCambio(const AplicacionDiferenciaCambio& a);
// "AltaIeCtasCtesDCApl".
bool GrabarAplicacionDiferenciaCambio(data::Session& s, const AplicacionDiferenciaCambio& a);

// A difference named by its voucher and treasury document, marked as settled by the applying
// voucher (OPERACION "A") or released with every difference of the account that names it ("B").
struct MarcaDiferenciaCambio {
    ClaveCtaCte Clave;
    db::Value SUCURSALCARATULA, NUMEROCARATULA;
    ComprobanteAplicante Aplicante;
    db::Value OPERACION, UEN;
};
inline constexpr int kParametrosMarcaDiferenciaCambio = 20;
std::vector<db::Value> ParametrosMarcaDiferenciaCambio(const MarcaDiferenciaCambio& m);
// "ModiIeCtasCtesDC".
bool GrabarMarcaDiferenciaCambio(data::Session& s, const MarcaDiferenciaCambio& m);

// Every application row of the applying voucher on the account.
struct BajaAplicacionesDiferenciaCambio {
    ComprobanteAplicante Aplicante;
    db::Value CODIGOUEN, CODIGOMAE, UEN;
};
inline constexpr int kParametrosBajaAplicacionesDiferenciaCambio = 9;
std::vector<db::Value> ParametrosBajaAplicacionesDiferenciaCambio(const BajaAplicacionesDiferenciaCambio& b);
// `paso` names the step (each document has its own).
bool GrabarBajaAplicacionesDiferenciaCambio(data::Session& s, const BajaAplicacionesDiferenciaCambio& b,
                                            const char* paso);

}  // namespace documents
