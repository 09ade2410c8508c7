/*
 * Writes the header of an application voucher through ALTA_FACTURAVENTACABEZA and leaves its
 * number in the caller's key. The number is either drawn beforehand or assigned by the procedure,
 * and in both cases it must end at 1 or more.
 */
#include "documents/posting/CabezaAplicacion.h"

#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "documents/GrabacionComprobante.h"

#include <vector>

namespace documents {

using db::Value;

bool GrabarCabezaAplicacion(data::Session& s, const char* paso, business::ClaveDocumento& k,
                            const CabezaAplicacion& c) {
    return PasoGrabacion(s, paso, [&] {
        if (c.Prenumerado) {
            std::int32_t numero = 0;
            // The book's box has named it and said why it gave none, and that nothing was saved.
            if (!data::ObtenerNumeroComprobante(s, k.Tipo, k.Letra, k.Sucursal, k.Fecha, numero))
                SinNumeroAvisadoGrabacion(s, paso, "el número del comprobante");
            k.Numero = numero;
        } else {
            // Sending 0 asks the procedure for the next number, which is read back after the call.
            k.Numero = 0;
        }
        auto cuenta = [&](const char* col) {
            // A missing account row or column gives an empty value instead of being left out, so
            // later parameters keep their positions.
            return c.Cuenta && !c.Cuenta->eof() && c.Cuenta->hasColumn(col) ? (*c.Cuenta)[col] : Value();
        };
        // The parameters are positional and must total 46: 8 here, 11 from the account, the date,
        // 12 zeros, the condition, 4 zeros, the remarks, 3 zeros and 5 closing values.
        std::vector<Value> p{Value(k.Tipo),   Value(k.Codigo),    Value(k.Letra),        Value(k.Sucursal),
                             Value(k.Numero), Value(k.UenCuenta), Value(k.CodigoCuenta), Value(c.Nombre)};
        for (const char* col : {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO",
                                "MAE_CODIGOPOSTAL", "MAE_CODIGOIDENTIFICACION", "MAE_DNICUIT",
                                "MAE_SITUACIONIVA", "MAE_REGPRODUCTORES", "MAE_CONCEPTOGCIAS"})
            p.push_back(cuenta(col));
        p.push_back(Value(k.Fecha.ddmmyyyy()));
        for (int i = 0; i < 12; ++i) p.push_back(Value(std::int16_t{0}));
        p.push_back(Value(c.Condicion));
        for (int i = 0; i < 4; ++i) p.push_back(Value(std::int16_t{0}));
        p.push_back(Value(c.Observaciones));
        for (int i = 0; i < 3; ++i) p.push_back(Value(std::int16_t{0}));
        p.insert(p.end(), {Value(""), Value("01/01/1900"), Value(""), Value("A"), Value(s.GLO_CodigoUEN)});
        if (!data::GrabarLlamada(s, paso, data::LlamadaProcedimiento("ALTA_FACTURAVENTACABEZA", 46), p))
            return false;
        // A voucher sent without a number took the next one inside the procedure.
        if (k.Numero == 0) k.Numero = s.ElQuery(5).Value.toInt32Or(0);
        // Checked after the call because only then is the number known when the procedure assigns
        // it.
        if (k.Numero < 1) SinNumeroGrabacion(s, paso, "el número del comprobante");
        return true;
    });
}

}  // namespace documents
