// The current-account movement of a voucher and its writer (see MovimientoCtaCte.h).
#include "documents/posting/MovimientoCtaCte.h"

#include "documents/GrabacionComprobante.h"

namespace documents {

using db::Value;

ClaveCtaCte ClaveCtaCteComprobante(const data::Session& s, const business::ClaveDocumento& k) {
    // The initializer is positional and follows the field order of ClaveCtaCte: Tipo lands in
    // TIPOCONCTACTE and Codigo in CONCEPTOCTACTE. The fields share one type, so two entries
    // swapped would still compile and write a wrong key.
    return {Value(std::int16_t{1}), Value(k.UenCuenta),
            Value(k.CodigoCuenta),  Value(s.GLO_CodigoCtaCteComprobante),
            Value(k.Tipo),          Value(k.Codigo),
            Value(k.Letra),         Value(k.Sucursal),
            Value(k.Numero),        Value(k.Fecha.ddmmyyyy())};
}

void AgregarClaveCtaCte(std::vector<Value>& p, const ClaveCtaCte& c) {
    p.insert(p.end(), {c.TIPOENTIDAD, c.CODIGOUEN, c.CODIGOMAE, c.CODIGOCTACTE, c.TIPOCONCTACTE,
                       c.CONCEPTOCTACTE, c.LETRACBANTE, c.PUNTOVENTACBANTE, c.NUMEROCBANTE, c.FECHACBANTE});
}

// CUOTA, the due date, the side, the currency and the amounts stay Null here and are the caller's
// to fill. UNO and the CERO fields keep the record's defaults of 1 and 0.
MovimientoCtaCte MovimientoCtaCteComprobante(const data::Session& s, const business::ClaveDocumento& k) {
    MovimientoCtaCte m;
    m.Clave = ClaveCtaCteComprobante(s, k);
    m.FECHACARGA = Value(s.GLO_FechaResto.ddmmyyyy());
    m.CLASEMOV = Value(std::uint8_t{s.GLO_ClaseMovimiento});
    m.UEN = Value(s.GLO_CodigoUEN);
    return m;
}

std::vector<Value> ParametrosMovimientoCtaCte(const MovimientoCtaCte& m) {
    std::vector<Value> p;
    p.reserve(kParametrosMovimientoCtaCte);
    AgregarClaveCtaCte(p, m.Clave);
    // Ten key values plus these twenty give the 30 of kParametrosMovimientoCtaCte. With another
    // count, ejecutar would discard the call made by preparar and prepare a new one.
    p.insert(p.end(), {m.CUOTA,
                       m.FECHADEUDA,
                       m.FECHACARGA,
                       m.CLASEMOV,
                       m.AFECTACION,
                       m.AGRUPACION,
                       m.MONEDA,
                       m.CAMBIO,
                       m.IMPORTEMONEDA,
                       m.IMPORTELOCAL,
                       m.UNO,
                       m.CERO1,
                       m.IMPORTEDIFCAMBIO,
                       m.DETALLE,
                       m.DIFCAMBIO,
                       m.UENPROCESO,
                       m.CERO2,
                       m.CERO3,
                       m.CERO4,
                       m.UEN});
    return p;
}

// The writer lives for this one call, so every movement prepares the procedure again; a series
// keeps one EscritorMovimientoCtaCte instead.
void EscribirMovimientoCtaCte(data::Session& s, const MovimientoCtaCte& m, ValoresLlamada modo) {
    EscritorMovimientoCtaCte(s, modo).escribir(m);
}

bool GrabarMovimientoCtaCte(data::Session& s, const MovimientoCtaCte& m) {
    return PasoGrabacion(s, "GrabarAltaCtaCte", [&] {
        EscritorMovimientoCtaCte escritor(s, ValoresLlamada::ComoSon);
        // Prepared outside PasoComprobante, which would otherwise catch a failed preparation and
        // show it as a failed run.
        escritor.preparar();
        return PasoComprobante(s, [&] { escritor.escribir(m); });
    });
}

}  // namespace documents
