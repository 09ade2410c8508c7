/*
 * Deletes a stored voucher piece by piece through stored procedures, and tests beforehand whether
 * later vouchers stand in the way. Each deletion routine turns the voucher key into a positional
 * list in its procedure's order and passes it to one common call, whose result it returns. Small
 * builders cover the recurring orders, and routines with extra parameters splice them in before or
 * after the key. The check runs apart from the deletions: it reads the application table through
 * the session's `conexion` and judges each row by voucher class. Its result has the opposite
 * sense, since True there stops the deletion while True from a deletion lets the caller go on.
 */
#include "business/BajasComprobantes.h"

#include "data/Errores.h"
#include "data/Grabacion.h"
#include "platform/ui/Host.h"
#include "security/Permisos.h"

#include <exception>
#include <stdexcept>
#include <vector>

namespace business {

namespace {

using Valores = std::vector<db::Value>;

// Fixes the bound width at 16 bits, so that a literal such as 0 or 1 does not travel as a plain
// int.
db::Value i16(std::int16_t v) {
    return db::Value(v);
}
// The numeric key fields in the parameter lists pass through here, so they are bound as 32-bit
// integers whatever type the key declares.
db::Value i32(std::int32_t v) {
    return db::Value(v);
}
// Drops the time of day, so that an equality test on a date column is not upset by an hour left in
// the key.
db::Value fecha(const db::DateTime& d) {
    return db::Value(d.dateOnly());
}

// Common path of every deletion here. `parametros` needs one value per marker inside the
// parentheses of `llamada`; the leading "?=" is the procedure's return value and has no entry in
// the list.
bool EjecutarBaja(data::Session& s, const char* rutina, const char* llamada, const Valores& parametros) {
    return data::GrabarLlamada(s, rutina, llamada, parametros);
}

// type, code, letter, point of sale, number, account UEN, account, date, installation UEN
Valores PorCuentaAlFinal(const ClaveDocumento& k, std::int16_t uen) {
    // Binding is positional, so this order is the contract with the procedures. Routines that add
    // a parameter rely on the installation UEN being the last element.
    return {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), i32(k.Sucursal), i32(k.Numero),
            i32(k.UenCuenta),  i32(k.CodigoCuenta), fecha(k.Fecha),     i16(uen)};
}
// type, code, letter, point of sale, number, date, account UEN, account, installation UEN
Valores PorFechaAntesDeCuenta(const ClaveDocumento& k, std::int16_t uen) {
    // Differs from PorCuentaAlFinal only in where the date goes: sixth here, ahead of the account
    // pair, and eighth there. Both give nine values, so a mix-up would not show in the marker
    // count.
    return {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra),  i32(k.Sucursal), i32(k.Numero),
            fecha(k.Fecha),    i32(k.UenCuenta),    i32(k.CodigoCuenta), i16(uen)};
}
// account UEN, account, then type ... date
Valores CuentaPrimero(const ClaveDocumento& k) {
    // Gives eight values and leaves out the installation UEN, because some callers put other
    // values between the date and it.
    return {i32(k.UenCuenta),   i32(k.CodigoCuenta), db::Value(k.Tipo), db::Value(k.Codigo),
            db::Value(k.Letra), i32(k.Sucursal),     i32(k.Numero),     fecha(k.Fecha)};
}

}  // namespace

bool BajaFacturaVenta(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    return EjecutarBaja(s, "BajaFacturaVenta", "{?=CALL BAJA_FACTURAVENTA(?,?,?,?,?,?,?,?,?)}",
                        PorCuentaAlFinal(k, uen));
}
bool BajaFacturaCompra(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    return EjecutarBaja(s, "BajaFacturaCompra", "{?=CALL BAJA_FACTURACOMPRA(?,?,?,?,?,?,?,?,?)}",
                        PorCuentaAlFinal(k, uen));
}
bool BajaLiquidacionCtaOrden(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    return EjecutarBaja(s, "BajaLiquidacionCtaOrden", "{?=CALL BAJA_LIQUIDACIONCTAORDEN(?,?,?,?,?,?,?,?,?)}",
                        PorCuentaAlFinal(k, uen));
}
bool BajaNotaCanje(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    return EjecutarBaja(s, "BajaNotaCanje", "{?=CALL BAJA_NOTACANJE(?,?,?,?,?,?,?,?,?)}",
                        PorCuentaAlFinal(k, uen));
}
// This routine and the six after it take the date ahead of the account, unlike the four above, so
// the builder must be chosen by procedure when one is copied as a model.
bool BajaRetencion(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    return EjecutarBaja(s, "BajaRetencion", "{?=CALL BAJA_RETENCION(?,?,?,?,?,?,?,?,?)}",
                        PorFechaAntesDeCuenta(k, uen));
}
bool BajaParcial(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    return EjecutarBaja(s, "BajaParcial", "{?=CALL BAJA_PARCIAL(?,?,?,?,?,?,?,?,?)}",
                        PorFechaAntesDeCuenta(k, uen));
}
bool BajaFinal(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    return EjecutarBaja(s, "BajaFinal", "{?=CALL BAJA_FINAL(?,?,?,?,?,?,?,?,?)}",
                        PorFechaAntesDeCuenta(k, uen));
}
bool BajaParcialCompra(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    return EjecutarBaja(s, "BajaParcialCompra", "{?=CALL BAJA_PARCIALCOMPRA(?,?,?,?,?,?,?,?,?)}",
                        PorFechaAntesDeCuenta(k, uen));
}
bool BajaFinalCompra(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    return EjecutarBaja(s, "BajaFinalCompra", "{?=CALL BAJA_FINALCOMPRA(?,?,?,?,?,?,?,?,?)}",
                        PorFechaAntesDeCuenta(k, uen));
}
bool BajaPedidos(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    return EjecutarBaja(s, "BajaPedidos", "{?=CALL BAJA_PEDIDOS(?,?,?,?,?,?,?,?,?)}",
                        PorFechaAntesDeCuenta(k, uen));
}
bool BajaNoDebCrePendientes(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    return EjecutarBaja(s, "BajaNoDebCrePendientes", "{?=CALL BAJA_NODEBCREPENDIENTES(?,?,?,?,?,?,?,?,?)}",
                        PorFechaAntesDeCuenta(k, uen));
}

bool BajaRetencionesMensuales(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    Valores p = CuentaPrimero(k);
    // The eight key values plus this one make the nine the call has markers for.
    p.push_back(i16(uen));
    return EjecutarBaja(s, "BajaRetencionesMensuales",
                        "{?=CALL BAJA_RETENCIONESMENSUALES_TOT(?,?,?,?,?,?,?,?,?)}", p);
}

bool BajaCtaCteIm(data::Session& s, const ClaveDocumento& k, std::int16_t uen) {
    // A fixed 16-bit 1 goes ahead of the key: 1 + 8 + 1 gives the ten values of the call.
    Valores p{i16(1)};
    for (auto& v : CuentaPrimero(k)) p.push_back(v);
    p.push_back(i16(uen));
    return EjecutarBaja(s, "BajaCtaCteIm", "{?=CALL BAJA_IECTASCTESIM_TOT(?,?,?,?,?,?,?,?,?,?)}", p);
}

namespace {
// kind, account UEN, account, the fourth value, type ... date, installation UEN
Valores ParametrosCtaCte(std::int32_t tipo, const db::Value& cuarto, const ClaveDocumento& k,
                         std::int16_t uen) {
    // Eleven values for either of the two current-account procedures. The fourth comes ready made
    // from the caller because the two calls differ in its content and its width.
    Valores p{i32(tipo),
              i32(k.UenCuenta),
              i32(k.CodigoCuenta),
              cuarto,
              db::Value(k.Tipo),
              db::Value(k.Codigo),
              db::Value(k.Letra),
              i32(k.Sucursal),
              i32(k.Numero),
              fecha(k.Fecha),
              i16(uen)};
    return p;
}
}  // namespace

// Runs one or two procedures under the same step name. When the second fails the first has already
// done its work, so the caller must roll back on False rather than carry on.
bool BajaCtaCte(data::Session& s, std::int32_t tipo, const ClaveDocumento& k, std::int16_t uen) {
    if (!EjecutarBaja(s, "BajaCtaCte", "{?=CALL BAJA_IECTASCTES_TOT(?,?,?,?,?,?,?,?,?,?,?)}",
                      ParametrosCtaCte(tipo, i16(0), k, uen)))
        return false;
    // Any option value other than "1" ends here with success, the first procedure having run. The
    // option is looked up by the session's UEN, not by the `uen` argument.
    if (permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 20) != "1") return true;
    // The kind is sent twice: with `tipo` 2, both the first and the fourth values are 2, where the
    // first call sent 0 in fourth place.
    return EjecutarBaja(s, "BajaCtaCte", "{?=CALL Baja_IectasctesFL_Tot(?,?,?,?,?,?,?,?,?,?,?)}",
                        ParametrosCtaCte(tipo, i32(tipo), k, uen));
}

bool BajaRemitoCabeza(data::Session& s, const std::string& tipoRemito, const ClaveDocumento& k,
                      std::int16_t uen) {
    // The remittance kind leads, followed by the nine values of the key, ten in all.
    Valores p{db::Value(tipoRemito)};
    for (auto& v : PorCuentaAlFinal(k, uen)) p.push_back(v);
    return EjecutarBaja(s, "BajaRemitoCabeza", "{?=CALL BAJA_RemitoCabeza(?,?,?,?,?,?,?,?,?,?)}", p);
}

bool BajaRemitoRenglon(data::Session& s, const std::string& tipoRemito, const ClaveDocumento& k,
                       std::int16_t renglon, std::int16_t uen) {
    Valores p{db::Value(tipoRemito)};
    for (auto& v : PorCuentaAlFinal(k, uen)) p.push_back(v);
    // The line number goes just before the installation UEN, which must stay last: the list grows
    // from 10 to 11 values, with the line tenth and the UEN eleventh.
    p.insert(p.end() - 1, i16(renglon));
    return EjecutarBaja(s, "BajaRemitoRenglon", "{?=CALL BAJA_RemitoRenglon(?,?,?,?,?,?,?,?,?,?,?)}", p);
}

bool MODI_DesenganchaComprobanteAsociado(data::Session& s, const std::string& tipoEnganche,
                                         const ClaveDocumento& k, std::int16_t uen) {
    // Same layout as the remittance header: one leading kind, then the nine key values.
    Valores p{db::Value(tipoEnganche)};
    for (auto& v : PorCuentaAlFinal(k, uen)) p.push_back(v);
    return EjecutarBaja(s, "MODI_DesenganchaComprobanteAsociado",
                        "{?=CALL MODI_DESENGANCHACOMPROBANTEASOCIADO(?,?,?,?,?,?,?,?,?,?)}", p);
}

bool BajaApliFacVtaRemito(data::Session& s, const std::string& lado, std::int32_t identificacion,
                          std::int16_t uen) {
    // The application line is found by its own identification, so no voucher key is sent.
    return EjecutarBaja(s, "BajaApliFacVtaRemito", "{?=CALL Baja_APLIFACVTAREMITO(?,?,?)}",
                        {db::Value(lado), i32(identificacion), i16(uen)});
}

bool BajaAnalisisVenta(data::Session& s, std::int32_t clave1, std::int32_t clave2, const db::DateTime& f,
                       std::int16_t uen) {
    return EjecutarBaja(s, "BajaAnalisisVenta", "{?=CALL BAJA_ANALISISVENTA(?,?,?,?)}",
                        {i32(clave1), i32(clave2), fecha(f), i16(uen)});
}

// Chooses between two procedures by certificate kind. "OC" deletes; "OCP" and "OFB" modify,
// carrying the linked certificate; any other kind modifies only for code "LF" with a nonzero
// `marca`, and deletes otherwise. The reference parameters are only read, so the caller's
// variables keep their values.
bool BajaCertificadoFinal(data::Session& s, const ClaveDocumento& k, std::int16_t uen, std::int16_t& marca,
                          std::int16_t& puntoVentaVinculado, std::int32_t& numeroVinculado,
                          std::int16_t& valor, std::string& tipoCertificado) {
    // The eleven markers are the eight key values, `valor`, the certificate kind and the
    // installation UEN.
    static constexpr const char* kBaja = "{?=CALL BAJA_CERTIFICADOFINAL(?,?,?,?,?,?,?,?,?,?,?)}";
    // The seventeen markers are two voucher identities sharing one account and one date, 8 + 5
    // values, and the four closing values.
    static constexpr const char* kModi = "{?=CALL MODI_CERTIFICADOFINAL(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}";
    Valores cuenta = CuentaPrimero(k);  // account UEN, account, type ... date
    // Type, code and letter of the linked certificate are constants; only its point of sale and
    // number come from the caller.
    auto vinculado = [&] {
        return Valores{db::Value("OL"), db::Value("OL"), db::Value("X"), i32(puntoVentaVinculado),
                       i32(numeroVinculado)};
    };
    auto cierre = [&] {
        return Valores{i16(valor), db::Value(tipoCertificado), i16(0), i16(s.GLO_CodigoUEN)};
    };
    // Takes the first list by value, so `cuenta` stays intact when it is joined to others.
    auto unir = [](Valores a, const Valores& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    auto baja = [&] {
        Valores p = cuenta;
        p.push_back(i16(valor));
        p.push_back(db::Value(tipoCertificado));
        p.push_back(i16(uen));
        return EjecutarBaja(s, "BajaCertificadoFinal", kBaja, p);
    };
    if (tipoCertificado == "OC") return baja();
    // The voucher fills the first eight places and the linked certificate the next five.
    if (tipoCertificado == "OCP")
        return EjecutarBaja(s, "BajaCertificadoFinal", kModi, unir(unir(cuenta, vinculado()), cierre()));
    if (tipoCertificado == "OFB") {
        // The linked certificate first, the voucher second.
        Valores p{i32(k.UenCuenta), i32(k.CodigoCuenta)};
        // Kept in a variable because each call of `vinculado` builds a new list, and the two
        // iterators below must come from the same one.
        Valores v = vinculado();
        p.insert(p.end(), v.begin(), v.end());
        // The date keeps its eighth place although the identities around it are swapped: 2 + 5 + 1
        // + 5 + 4 is again 17.
        p.push_back(fecha(k.Fecha));
        for (auto x :
             {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), i32(k.Sucursal), i32(k.Numero)})
            p.push_back(x);
        return EjecutarBaja(s, "BajaCertificadoFinal", kModi, unir(p, cierre()));
    }
    // `marca` counts only for code "LF"; for other codes it is ignored and the certificate is
    // deleted.
    if (k.Codigo != "LF" || marca == 0) return baja();
    // Fills the five places of the linked certificate, so that the closing values keep their
    // positions.
    Valores vacio{db::Value(""), db::Value(""), db::Value(""), i32(0), i32(0)};
    return EjecutarBaja(s, "BajaCertificadoFinal", kModi, unir(unir(cuenta, vacio), cierre()));
}

namespace {

constexpr const char* kAtencion = "Atención";

// Without the remittances' reader the check cannot tell the kind: it refuses rather than guess.
std::string ClaseRemito(const LectorClaseRemito& leer, const std::string& tipo, const std::string& codigo) {
    // Calling an empty std::function would throw an error that says nothing of the voucher. This
    // one names type and code, and VerificarAplicacionesPosteriores shows it as the refusal.
    if (!leer) throw std::runtime_error("No se puede obtener la clase del remito " + tipo + "-" + codigo);
    return leer(tipo, codigo);
}

// True at the first remittance applied to the invoice that is not of class 9 and kind "E". Rows of
// that kind are passed over, so an invoice with only such rows may be deleted.
bool AplicacionesDeFactura(data::Session& s, db::Connection& c, const ClaveDocumento& k,
                           const LectorClaseRemito& claseRemito) {
    db::RecordSet rs = c.query(
        "SELECT ARF_REMITOTIPO, ARF_REMITOCODIGO FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO = ? AND "
        "ARF_FACTURACODIGO = ? AND ARF_FACTURALETRA = ? AND ARF_FACTURASUCURSAL = ? AND ARF_FACTURANUMERO = "
        "? AND "
        "ARF_FACTURAFECHA = ? AND ARF_CODIGOUEN = ? AND ARF_CODIGOMAE = ?",
        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), k.Sucursal, k.Numero, fecha(k.Fecha),
         k.UenCuenta, k.CodigoCuenta});
    for (; !rs.eof(); rs.moveNext()) {
        // A row without a remittance code names no remittance and does not count.
        if (rs["ARF_REMITOCODIGO"].isNull()) continue;
        std::string tipo = rs["ARF_REMITOTIPO"].toText(), codigo = rs["ARF_REMITOCODIGO"].toText();
        // The class is tested first, so the reader is asked only about class 9 codes; a row of
        // another class counts at once.
        bool remitoE =
            ObtenerClaseMovComprobante(s, tipo, codigo) == 9 && ClaseRemito(claseRemito, tipo, codigo) == "E";
        if (!remitoE) return true;
    }
    return false;
}

// Returns 1 when something counts, 0 when nothing does, -1 after its own refusal message.
int AplicacionesDeRemito(data::Session& s, db::Connection& c, const ClaveDocumento& k,
                         const LectorClaseRemito& claseRemito) {
    db::RecordSet rs = c.query(
        "SELECT ARF_FACTURATIPO, ARF_FACTURACODIGO, ARF_NKCODIGO FROM APLIFACVTAREMITO WHERE ARF_REMITOTIPO "
        "= ? AND "
        "ARF_REMITOCODIGO = ? AND ARF_REMITOLETRA = ? AND ARF_REMITOSUCURSAL = ? AND ARF_REMITONUMERO = ? "
        "AND "
        "ARF_REMITOFECHA = ? AND ARF_CODIGOUEN = ? AND ARF_CODIGOMAE = ?",
        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), k.Sucursal, k.Numero, fecha(k.Fecha),
         k.UenCuenta, k.CodigoCuenta});
    // The kind decides how the rows are read: "E" excuses some invoices, "D" excuses none, and any
    // other kind gives 0 whatever the rows hold.
    std::string clase = ClaseRemito(claseRemito, k.Tipo, k.Codigo);
    if (clase == "E") {
        // Kind "E" is expected to have application rows, so finding none is a refusal here, while
        // for kind "D" it simply means nothing was applied.
        if (rs.eof()) {
            s.host.msgBox(
                "No se pueden encontrar los registros de aplicación del 3N con el fin de verificar si el "
                "comprobante fue aplicado después con otros comprobantes lógicamente posteriores.",
                ui::msg::Critical, kAtencion);
            return -1;
        }
        for (; !rs.eof(); rs.moveNext()) {
            if (rs["ARF_FACTURACODIGO"].isNull()) continue;
            std::int16_t cf = ObtenerClaseMovComprobante(s, rs["ARF_FACTURATIPO"].toText(),
                                                         rs["ARF_FACTURACODIGO"].toText());
            // Class 117 is always excused, class 1 only while its ARF_NKCODIGO is null. A class 1
            // row with that code filled in therefore returns 1.
            bool exenta = cf == 117 || (cf == 1 && rs["ARF_NKCODIGO"].isNull());
            if (!exenta) return 1;
        }
        return 0;
    }
    if (clase == "D")
        for (; !rs.eof(); rs.moveNext())
            if (!rs["ARF_FACTURACODIGO"].isNull()) return 1;
    return 0;
}

}  // namespace

bool VerificarAplicacionesPosteriores(data::Session& s, const ClaveDocumento& k,
                                      const LectorClaseRemito& claseRemito) {
    try {
        std::int16_t clase = ObtenerClaseMovComprobante(s, k.Tipo, k.Codigo);
        // Class 0 means the code could not be classified, so the question has no answer and the
        // deletion is refused.
        if (clase == 0) {
            s.host.msgBox(
                "No se puede encontrar el comprobante en IETComprobTCodigo: " + k.Tipo + "-" + k.Codigo +
                    " con el fin de verificar si el comprobante fue aplicado después con otros comprobantes "
                    "lógicamente posteriores.",
                ui::msg::Critical, kAtencion);
            return true;
        }
        // Must come before the dereferences of `conexion` below.
        if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
        // Classes other than 1, 117 and 9 leave this at 0, so their vouchers pass without a query.
        int cuenta = 0;
        if (clase == 1 || clase == 117)
            cuenta = AplicacionesDeFactura(s, *s.conexion, k, claseRemito) ? 1 : 0;
        else if (clase == 9)
            cuenta = AplicacionesDeRemito(s, *s.conexion, k, claseRemito);
        // Tested before the general message, because -1 means the user has already been shown a
        // more precise one.
        if (cuenta < 0) return true;
        if (cuenta == 0) return false;
        s.host.msgBox(
            "El comprobante que desea dar de baja, posee aplicado movimientos que lógicamente son "
            "posteriores. "
            "Para darlo de baja, debe anular primero el comprobante aplicado.\rPuede conocer los "
            "comprobantes "
            "aplicados en la pantalla que mostró este mensaje, y si no, diríjase a la consulta "
            "'Aplicación Pedido/Remito/Factura'.",
            ui::msg::Critical, kAtencion);
        return true;
    } catch (const std::exception& e) {
        s.host.msgBox(e.what(), ui::msg::Critical, kAtencion);
        return true;
    }
}

}  // namespace business
