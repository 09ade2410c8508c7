// The exchange differences a voucher settles and their writers (see DiferenciasCambio.h).
#include "documents/posting/DiferenciasCambio.h"

#include "documents/posting/PasoProcedimiento.h"

namespace documents {

using db::Value;

namespace {

// The six values go in one fixed order shared by the three procedures; changing it here shifts the
// parameters of all of them.
void agregarAplicante(std::vector<Value>& p, const ComprobanteAplicante& a) {
    p.insert(p.end(), {a.APL_TIPOCONCTACTE, a.APL_CONCEPTOCTACTE, a.APL_LETRACBANTE, a.APL_PUNTOVENTACBANTE,
                       a.APL_NUMEROCBANTE, a.APL_FECHACBANTE});
}

}  // namespace

// The date is turned into "dd/mm/yyyy" text, the form the procedures' records carry.
ComprobanteAplicante ComprobanteAplicanteDe(const business::ClaveDocumento& k) {
    return {Value(k.Tipo),     Value(k.Codigo), Value(k.Letra),
            Value(k.Sucursal), Value(k.Numero), Value(k.Fecha.ddmmyyyy())};
}

// The order is the procedure's parameter order: ten key values, instalment and note number, six of
// the applying voucher, then amount and UEN, 10 + 2 + 6 + 2 = 20.
std::vector<Value> ParametrosAplicacionDiferenciaCambio(const AplicacionDiferenciaCambio& a) {
    std::vector<Value> p;
    // This only reserves room and does not check the count, so a field added to the record needs
    // both the constant and the list changed.
    p.reserve(kParametrosAplicacionDiferenciaCambio);
    AgregarClaveCtaCte(p, a.Clave);
    p.insert(p.end(), {a.CUOTA, a.NUMERODC});
    agregarAplicante(p, a.Aplicante);
    p.insert(p.end(), {a.APL_IMPORTEAPLICADO, a.UEN});
    return p;
}

bool GrabarAplicacionDiferenciaCambio(data::Session& s, const AplicacionDiferenciaCambio& a) {
    return GrabarProcedimiento(s, "AltaIeCtasCtesDCApl", "ALTA_IECTASCTESDCAPL",
                               ParametrosAplicacionDiferenciaCambio(a));
}

// Also 20 values, but the treasury document's branch and number take the place of instalment and
// note number, and the operation that of the amount.
std::vector<Value> ParametrosMarcaDiferenciaCambio(const MarcaDiferenciaCambio& m) {
    std::vector<Value> p;
    p.reserve(kParametrosMarcaDiferenciaCambio);
    AgregarClaveCtaCte(p, m.Clave);
    p.insert(p.end(), {m.SUCURSALCARATULA, m.NUMEROCARATULA});
    agregarAplicante(p, m.Aplicante);
    p.insert(p.end(), {m.OPERACION, m.UEN});
    return p;
}

bool GrabarMarcaDiferenciaCambio(data::Session& s, const MarcaDiferenciaCambio& m) {
    return GrabarProcedimiento(s, "ModiIeCtasCtesDC", "MODI_IECTASCTESDC",
                               ParametrosMarcaDiferenciaCambio(m));
}

// Here the applying voucher comes first and no current-account key is sent: 6 + 3 = 9 values.
std::vector<Value> ParametrosBajaAplicacionesDiferenciaCambio(const BajaAplicacionesDiferenciaCambio& b) {
    std::vector<Value> p;
    p.reserve(kParametrosBajaAplicacionesDiferenciaCambio);
    agregarAplicante(p, b.Aplicante);
    p.insert(p.end(), {b.CODIGOUEN, b.CODIGOMAE, b.UEN});
    return p;
}

bool GrabarBajaAplicacionesDiferenciaCambio(data::Session& s, const BajaAplicacionesDiferenciaCambio& b,
                                            const char* paso) {
    // The step name comes from the caller, unlike the two writers above, which have fixed ones.
    return GrabarProcedimiento(s, paso, "BAJA_IECTASCTESDCAPL",
                               ParametrosBajaAplicacionesDiferenciaCambio(b));
}

}  // namespace documents
