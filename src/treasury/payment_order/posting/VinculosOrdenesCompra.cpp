/*
 * Links a payment order to the quality purchase orders behind the received vouchers it settles,
 * and reads such links back. GrabarVinculosOrdenesCompra checks the options and the account,
 * filters the rows from the cheapest test to the database lookups, and gathers one application per
 * purchase order found, to be written together at the end. Both public readers share one query and
 * differ only in the condition that picks the linking voucher.
 */
#include "treasury/payment_order/posting/VinculosOrdenesCompra.h"

#include "data/LlamadaListado.h"
#include "documents/posting/AplicacionComprobantes.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/ComprobantesTerceros.h"
#include "treasury/library/CuotasCtaCte.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace treasury::payment_order {

namespace {

using db::Value;

constexpr std::int32_t kOpcionOrdenesCompra = 90, kOpcionToleranciaOrdenes = 128;
// The query in LeerOrdenesOrdenPago spells this same 4 as a literal, so the two must change
// together.
constexpr std::int16_t kTipoAplicacionOrdenPago = 4;

// The tolerance of option 128, a percentage; 0 when it is not a number.
double tolerancia(const std::string& t) {
    const std::string v(os::trimSpaces(t));
    if (v.empty()) return 0;
    char* fin = nullptr;
    const double d = std::strtod(v.c_str(), &fin);
    // The whole text must be a finite number: "5%" stops at the sign and gives 0, which turns the
    // links off in GrabarVinculosOrdenesCompra.
    return fin && *fin == '\0' && std::isfinite(d) ? d : 0;
}

db::Currency importe(const std::string& t) {
    // A cell that is not an amount counts as 0, and the caller then skips its row.
    return db::Currency::parse(os::trimSpaces(t)).value_or(db::Currency{});
}

// Whether debt and payment differ by no more than t per cent of the larger of the two, worked in the
// amounts' own fixed point: in binary fractions a payment exactly at the tolerance (964.06 of a debt of
// 1014.80 at 5%) comes out a hair above it and would lose its links.
bool dentroDeTolerancia(db::Currency deuda, db::Currency pago, double t) {
    // The products below can exceed 64 bits for large amounts, hence the wider type.
    const __int128 diferencia = std::abs(deuda.units - pago.units);
    const __int128 mayor = std::max(deuda.units, pago.units);
    const __int128 porcentaje = db::Currency::fromDouble(t).units;
    // Difference, larger amount and percentage each carry the scale once, so the left side needs
    // one more factor of it to balance the right. For 1014.80 against 964.06 at 5, 50.74 * 100 and
    // 5 * 1014.80 are both 5074, and the equality passes.
    return diferencia * 100 * db::Currency::kScale <= porcentaje * mayor;
}

std::vector<OrdenCompraVinculada> leer(data::Session& s, const std::string& vinculo, db::Params valores) {
    // The join condition comes before the WHERE in the text, so its placeholders bind first:
    // valores must hold the condition's values and then the supplier's UEN and code. An order
    // linked through two applications comes back twice, as nothing removes duplicates.
    db::RecordSet rs = data::ConexionGrabacion(s).query(
        "SELECT O.OCC_FECHAORDEN, O.OCC_UENORDEN, O.OCC_NUMEROORDEN, A.TRA_IDENTIFICACION FROM "
        "ORDENCOMPRACALIDADCABEZA O INNER JOIN APLICACIONCOMPROBANTES A ON " +
            vinculo +
            " AND A.ACP_COMPROBANTE1UENCUENTA = O.OCC_UENPROVEEDOR AND A.ACP_COMPROBANTE1CODIGOCUENTA = "
            "O.OCC_CODIGOPROVEEDOR AND A.ACP_COMPROBANTE2SUCURSAL = O.OCC_UENORDEN AND "
            "A.ACP_COMPROBANTE2NUMERO = O.OCC_NUMEROORDEN WHERE O.OCC_UENPROVEEDOR = ? AND "
            "O.OCC_CODIGOPROVEEDOR = ? ORDER BY O.OCC_FECHAORDEN, O.OCC_UENORDEN, O.OCC_NUMEROORDEN",
        valores);
    std::vector<OrdenCompraVinculada> ordenes;
    for (; !rs.eof(); rs.moveNext()) {
        const Value fecha = rs["OCC_FECHAORDEN"], id = rs["TRA_IDENTIFICACION"];
        ordenes.push_back({fecha.isNull() ? std::string("01/01/1900") : fecha.toDate().ddmmyyyy(),
                           static_cast<std::int16_t>(rs["OCC_UENORDEN"].toInt32Or(0)),
                           rs["OCC_NUMEROORDEN"].toInt32Or(0), id.isNull() ? 0 : id.toInt32Or(0)});
    }
    return ordenes;
}

}  // namespace

std::vector<OrdenCompraVinculada> LeerOrdenesComprobanteTerceros(data::Session& s, std::int16_t uenProveedor,
                                                                 std::int32_t proveedor,
                                                                 std::int16_t sucursal,
                                                                 std::int32_t idComprobante) {
    return leer(s,
                "A.ACP_COMPROBANTE1TIPO = 'CT' AND A.ACP_COMPROBANTE1SUCURSAL = ? AND "
                "A.ACP_COMPROBANTE1NUMERO = ?",
                {Value(sucursal), Value(idComprobante), Value(uenProveedor), Value(proveedor)});
}

std::vector<OrdenCompraVinculada> LeerOrdenesOrdenPago(data::Session& s, std::int16_t uenProveedor,
                                                       std::int32_t proveedor, std::int16_t sucursal,
                                                       std::int32_t caratula) {
    return leer(
        s,
        "A.ACP_TIPOAPLICACION = 4 AND A.ACP_COMPROBANTE1TIPO = 'OP' AND A.ACP_COMPROBANTE1SUCURSAL = ? "
        "AND A.ACP_COMPROBANTE1NUMERO = ?",
        {Value(sucursal), Value(caratula), Value(uenProveedor), Value(proveedor)});
}

bool VinculaOrdenesCompra(data::Session& s) {
    const std::string opcion =
        permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, kOpcionOrdenesCompra);
    // Any trimmed text other than "0" turns the links on, not just "1".
    return !os::Trim(opcion).empty() && os::Trim(opcion) != "0";
}

void GrabarVinculosOrdenesCompra(data::Session& s, const VinculosOrdenPago& v, std::int16_t sucursal,
                                 std::int32_t caratula) {
    if (!VinculaOrdenesCompra(s)) return;
    const double t =
        tolerancia(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, kOpcionToleranciaOrdenes));
    // Both ends are excluded: 0, which is also what unreadable text gives, and 50 itself write no
    // links.
    if (!(t > 0 && t < 50)) return;
    const std::int16_t uen = v.uenCuenta;
    const std::int32_t cuenta = v.cuenta;
    if (uen < 1 || cuenta < 1) return;
    // Rows are only collected during the loop, so an error in a later lookup is raised before this
    // method has written any link.
    std::vector<std::vector<Value>> aplicaciones;
    for (const VinculosOrdenPago::Fila& f : v.filas) {
        const db::Currency deuda = importe(f.deuda), pago = importe(f.pago);
        if (!(deuda.units > 0 && pago.units > 0)) continue;
        ClaveComprobanteCtaCte k = f.clave;
        const std::int16_t cuota = k.Cuota.value_or(0);
        // The instalment is taken out of the key because the two lookups below concern the voucher
        // as a whole; its number is kept apart for the comparison, with 0 when unset.
        k.Cuota.reset();
        // These tests need no database, so they run before the lookups.
        if (!dentroDeTolerancia(deuda, pago, t) || k.TipoConcepto != "CT" || f.lado != "H") continue;
        // Only the voucher's highest instalment brings links: of three instalments, paying number
        // 2 is passed over and paying number 3 goes on. Whether the earlier ones were paid is not
        // checked here.
        if (cuota != ObtenerMaxCuotaComprobante(*s.Graba_conexion, k)) continue;
        std::int16_t sucursalTerceros = 0;
        std::int32_t id = 0;
        BuscarComprobanteTerceros(s, k, sucursalTerceros, id);
        // Both results start at 0, so a voucher for which the search sets nothing is skipped here.
        if (sucursalTerceros < 1 || id < 1) continue;
        // Each purchase order adds its own row, with the payment order as voucher 1 and the
        // purchase order as voucher 2. Two settled vouchers linked to the same purchase order
        // therefore add two rows.
        for (const OrdenCompraVinculada& o :
             LeerOrdenesComprobanteTerceros(s, uen, cuenta, sucursalTerceros, id))
            aplicaciones.push_back({Value(kTipoAplicacionOrdenPago),
                                    Value(v.tipo.isNull() ? std::string("OP") : v.tipo.toText()),
                                    Value(v.codigo.toText()),
                                    Value("P"),
                                    Value(sucursal),
                                    Value(caratula),
                                    Value(std::int16_t{0}),
                                    Value(v.fecha),
                                    Value(uen),
                                    Value(cuenta),
                                    Value("OC"),
                                    Value("OC"),
                                    Value("X"),
                                    Value(o.uen),
                                    Value(o.numero),
                                    Value(std::int16_t{0}),
                                    Value(o.fecha),
                                    Value(uen),
                                    Value(cuenta),
                                    Value(std::int16_t{1}),
                                    Value("A"),
                                    Value(s.GLO_CodigoUEN)});
    }
    // This is also reached with an empty list when no row qualified.
    documents::AltaAplicacionComprobantes(s, aplicaciones);
}

}  // namespace treasury::payment_order
