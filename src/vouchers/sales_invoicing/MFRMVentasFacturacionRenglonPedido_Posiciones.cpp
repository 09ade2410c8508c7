// After the commit of an "RP" remito, outside its transaction: every line of an article of the grain
// dictionary gets its weigh-ticket adjustment (a failed or impossible one is left to the user, with
// the data to make it by hand) and the positions of the contracts that trade the article for grain
// take the kilos remitted on the customer order line. The remito stays stored whatever happens here.
#include "business/CuentasAlertas.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include <cmath>

namespace vouchers {

namespace {

// A position's voucher key (the purchase order's line) and sequence, as its update names it.
constexpr const char* kClavePosicion =
    "P.MQL_POS_CBTETIPO, P.MQL_POS_CBTECODIGO, P.MQL_POS_CBTELETRA, P.MQL_POS_CBTESUCURSAL, "
    "P.MQL_POS_CBTENUMERO, P.MQL_POS_CBTERENGLON, P.MQL_POS_SECUENCIA";

// The exit positions of the lines of the article on the purchase orders ("PG" "NP" "X") that carry the
// customer order, each with its contract, in the order the adjustment walks them.
const std::string kPosicionesPedido =
    std::string("SELECT ") + kClavePosicion +
    ", P.MQL_POS_ARTKILOS, P.MQL_POS_CEREALKILOS, P.MQL_POS_KILOSDECARGAPORKILODEARTICULO, "
    "P.MQL_POS_PRECIOFINALART, P.MQL_POS_PRECIOFINALCEREAL, C.MQL_CTO_RELACIONFIJAVARIABLE FROM "
    "PEDIDOSCABEZA H "
    "INNER JOIN PEDIDOSRENGLON R ON R.RPE_TIPOCOMPROBANTE = H.CPE_TIPOCOMPROBANTE AND "
    "R.RPE_CODIGOCOMPROBANTE = "
    "H.CPE_CODIGOCOMPROBANTE AND R.RPE_LETRACOMPROBANTE = H.CPE_LETRACOMPROBANTE AND "
    "R.RPE_SUCURSALCOMPROBANTE "
    "= H.CPE_SUCURSALCOMPROBANTE AND R.RPE_NUMEROCOMPROBANTE = H.CPE_NUMEROCOMPROBANTE INNER JOIN "
    "MQLPOSICION P "
    "ON P.MQL_POS_ENTRADASALIDA = 'S' AND P.MQL_POS_CBTETIPO = R.RPE_TIPOCOMPROBANTE AND "
    "P.MQL_POS_CBTECODIGO = "
    "R.RPE_CODIGOCOMPROBANTE AND P.MQL_POS_CBTELETRA = R.RPE_LETRACOMPROBANTE AND P.MQL_POS_CBTESUCURSAL = "
    "R.RPE_SUCURSALCOMPROBANTE AND P.MQL_POS_CBTENUMERO = R.RPE_NUMEROCOMPROBANTE AND P.MQL_POS_CBTERENGLON "
    "= "
    "R.RPE_RENGLON INNER JOIN MQLCONTRATO C ON C.MQL_CTO_COMPRAVENTA = P.MQL_POS_COMPRAVENTA AND "
    "C.MQL_CTO_UENCONTRATO = P.MQL_POS_UENCONTRATO AND C.MQL_CTO_NUMEROCONTRATO = P.MQL_POS_NUMEROCONTRATO "
    "WHERE H.CPE_TIPOCOMPROBANTE = 'PG' AND H.CPE_CODIGOCOMPROBANTE = 'NP' AND H.CPE_LETRACOMPROBANTE = 'X' "
    "AND "
    "H.CPE_SUCURSALORDCOMCLTE = ? AND H.CPE_NUMEROORDCOMCLTE = ? AND R.RPE_RUBRO = ? AND R.RPE_SUBRUBRO = ? "
    "AND "
    "R.RPE_ARTICULO = ? ORDER BY P.MQL_POS_CODIGOUEN, P.MQL_POS_CODIGOMAE, P.MQL_POS_CARGA, " +
    kClavePosicion;

// The parameters are the two new kilos and then the seven key values, in the order in which
// kClavePosicion lists them. Changing the order in one place without the other would update the
// wrong position or none.
constexpr const char* kGrabarPosicion =
    "UPDATE MQLPOSICION SET MQL_POS_ARTKILOS = ?, MQL_POS_CEREALKILOS = ? WHERE MQL_POS_ENTRADASALIDA = 'S' "
    "AND "
    "MQL_POS_CBTETIPO = ? AND MQL_POS_CBTECODIGO = ? AND MQL_POS_CBTELETRA = ? AND MQL_POS_CBTESUCURSAL = ? "
    "AND "
    "MQL_POS_CBTENUMERO = ? AND MQL_POS_CBTERENGLON = ? AND MQL_POS_SECUENCIA = ?";
// The number of columns in kClavePosicion, which open the select. The key is read by index from 0
// to 6, so a column added to the key has to be counted here and added to the update's WHERE.
constexpr int kColumnasClave = 7;

// On GLO_ConexionADO, after the remito's commit: each changed position is saved as it is worked out.
void actualizarPosiciones(data::Session& s, const PosicionesRemito& p) {
    // The rubro is bound twice, as the article's rubro and as its subrubro. The order's line
    // number takes no part: positions are found by the customer order and the article.
    db::RecordSet rs = s.GLO_ConexionADO->query(
        kPosicionesPedido, {db::Value(p.SucursalOrden), db::Value(p.NumeroOrden), db::Value(p.Rubro),
                            db::Value(p.Rubro), db::Value(p.Articulo)});
    // posiciones and claves run in parallel: index i in both is the same row. Neither may be
    // sorted or filtered alone, or the kilos would be saved under another position's key.
    std::vector<PosicionMQL> posiciones;
    std::vector<db::Params> claves;
    for (; !rs.eof(); rs.moveNext()) {
        db::Params clave;
        for (int i = 0; i < kColumnasClave; ++i) clave.push_back(rs[i]);
        claves.push_back(std::move(clave));
        // The values follow the field order of PosicionMQL. Null kilos, factors and prices count
        // as 0, and a null relation counts as not fixed.
        posiciones.push_back({rs["MQL_POS_SECUENCIA"].toInt32(), rs["MQL_POS_ARTKILOS"].toDoubleOr(0),
                              rs["MQL_POS_CEREALKILOS"].toDoubleOr(0),
                              rs["MQL_POS_KILOSDECARGAPORKILODEARTICULO"].toDoubleOr(0),
                              rs["MQL_POS_PRECIOFINALART"].toDoubleOr(0),
                              rs["MQL_POS_PRECIOFINALCEREAL"].toDoubleOr(0),
                              !rs["MQL_CTO_RELACIONFIJAVARIABLE"].isNull() &&
                                  os::Trim(rs["MQL_CTO_RELACIONFIJAVARIABLE"].toText()) == "F"});
    }
    // The whole list is needed before anything is saved, because one position's new grain kilos
    // can depend on the position before it.
    AjustarPosicionesMQL(posiciones, p.KilosRemitidos);
    for (std::size_t i = 0; i < posiciones.size(); ++i) {
        if (!posiciones[i].Cambiada) continue;
        db::Params valores{db::Value(posiciones[i].ArtKilos), db::Value(posiciones[i].CerealKilos)};
        valores.insert(valores.end(), claves[i].begin(), claves[i].end());
        s.GLO_ConexionADO->execute(kGrabarPosicion, valores);
    }
}

}  // namespace

// A replaceable function object, not a plain function: ProcesarOOPPyMQL calls whatever is assigned
// here, and by default that is the update above.
std::function<void(data::Session&, const PosicionesRemito&)> ActualizarPosicionesMQL = actualizarPosiciones;

namespace {

constexpr const char* kSinAjuste =
    "El remito se ha generado correctamente, no obstante no se ha conseguido realizar el ajuste de romaneo, "
    "el "
    "cual deberá ser generado en forma MANUAL..!";
constexpr const char* kSinCarga =
    "El remito se ha generado correctamente, no obstante no se pudo realizar el ajuste de romaneo porque "
    "falta "
    "la entrada del artículo en el Diccionario. El ajuste deberá ser generado en forma MANUAL..!";

// Drops the decimals instead of rounding them: 76.9 shows as "76".
std::string entero(double v) {
    return std::to_string(static_cast<long long>(v));
}

// What the user needs to make the adjustment by hand.
std::string datosAjuste(const AjusteRomaneo& a) {
    return "Tome nota de los datos siguientes: \r\rCód.Secuencia: " + std::to_string(a.Secuencia) +
           "\rCuenta : " + std::to_string(a.UenProductor) + "-" + std::to_string(a.Productor) +
           "\rCód.Carga : " + std::to_string(a.Carga) + "  Campaña : 0\rCantidad : " + entero(a.Kilos) +
           "\rFecha : " + a.Fecha.ddmmyyyy() + "\rObservación : " + a.Observacion + "\rContrato : V-0-0 ";
}

// Rounds to the nearest whole number, with halves going away from zero, so 2.5 gives 3.
long redondeo(double v) {
    return std::lround(v);
}

}  // namespace

// Brings the positions to the remitted kilos in list order, which the query's ORDER BY fixes. A
// sequence 1 that differs takes the article kilos, keeps its grain kilos and leaves them as base;
// the next position is recalculated less that base. With 1200 remitted, a sequence 1 holding 5000
// of grain and then a fixed relation of 6, the second gets 6 * 1200 - 5000 = 2200.
void AjustarPosicionesMQL(std::vector<PosicionMQL>& posiciones, double kilosRemitidos) {
    double base = 0;
    bool siguiente = false;
    for (PosicionMQL& p : posiciones) {
        // Compared as whole kilos, so a difference in decimals that rounds away, such as 1200.3
        // against 1200, doesn't count as a change.
        const bool difiere = redondeo(p.ArtKilos) != redondeo(kilosRemitidos);
        // The position right after an adjusted sequence 1 is handled even when its own article
        // kilos already match, because its grain depends on that base.
        if (!difiere && !siguiente) continue;
        if (p.Secuencia == 1 && !siguiente) {
            base = p.CerealKilos;
            p.ArtKilos = kilosRemitidos;
            p.Cambiada = true;
            siguiente = true;
            continue;
        }
        // Cleared before the grain is worked out, so the flag reaches just one position even if
        // that one is then left as it was.
        siguiente = false;
        double cereal = 0;
        // A fixed relation multiplies kilos by its factor, unrounded. Otherwise the value of the
        // article is turned into grain by price: 200 * 1200 / 50 gives 4800, rounded to whole
        // kilos. A grain price of 0 can't be divided by, so that position stays unchanged and
        // isn't saved.
        if (p.RelacionFija)
            cereal = p.KilosCargaPorKiloArticulo * kilosRemitidos;
        else if (p.PrecioFinalCereal != 0)
            cereal = static_cast<double>(redondeo(p.PrecioFinalArt * kilosRemitidos / p.PrecioFinalCereal));
        else
            continue;
        p.ArtKilos = kilosRemitidos;
        p.CerealKilos = cereal - base;
        p.Cambiada = true;
    }
}

// Turns a quantity into whole kilos and hands back the factor used, which the caller needs again
// for the order's total. The factor is 1 unless the article is marked "E"; then it is the content
// of the package, and a null content gives 0 kilos.
double KilosArticulo(data::Session& s, const std::string& rubro, std::int32_t articulo, double cantidad,
                     double& factor) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT ART_ENVASECONTENIDO, ART_CANTIDADENVASE FROM ARTICULOS WHERE ART_RUBRO = ? AND "
        "ART_SUBRUBRO = ? AND ART_ARTICULO = ?",
        {db::Value(rubro), db::Value(rubro), db::Value(articulo)});
    factor = 1;
    if (!rs.eof() &&
        os::Trim((rs["ART_ENVASECONTENIDO"].isNull() ? std::string() : rs["ART_ENVASECONTENIDO"].toText())) ==
            "E")
        factor = rs["ART_CANTIDADENVASE"].toDoubleOr(0);
    // Rounding to two decimals before cutting absorbs floating-point error: 0.29 * 100 comes out
    // just below 29, and cutting it directly would give 28 instead of 29.
    return std::trunc(std::round(cantidad * factor * 100) / 100);
}

// Adds up the remito lines that point to this order line, not just those of one remito. The
// COALESCE around the SUM turns the null of an empty set into 0.
double CantidadRemitidaPedido(data::Session& s, std::int32_t sucursal, std::int32_t numero,
                              std::int32_t renglon) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       "SELECT COALESCE(SUM(COALESCE(RRE_CANTIDAD, 0)), 0) AS CANT FROM REMITOSRENGLON WHERE "
                       "RRE_PEDIDOTIPO = 'PG' AND RRE_PEDIDOCODIGO = 'NV' AND RRE_PEDIDOLETRA = 'X' AND "
                       "RRE_PEDIDOSUCURSAL = ? AND RRE_PEDIDONUMERO = ? AND RRE_PEDIDORENGLON = ?",
                       {db::Value(sucursal), db::Value(numero), db::Value(renglon)});
    return rs.eof() ? 0 : rs[0].toDoubleOr(0);
}

bool MFRMVentasFacturacionRenglonPedido::ProcesarOOPPyMQL() {
    return documents::PasoGrabacion(s_, "ProcesarOOPPyMQL", [&] {
        const ui::Grid& g = FSPRFacturaRenglon;
        const business::ClaveDocumento k = claveNota();
        const std::int32_t secuencia =
            business::TieneExplotacionesPropias(s_, k.UenCuenta, k.CodigoCuenta) ? 5 : 4;
        // Grid rows count from 1, and the same number is later stored as the remito's line.
        for (int i = 1; i <= g.maxRows(); ++i) {
            const std::string rubro = os::Trim(g.text(i, RenColRubro));
            const auto articulo = static_cast<std::int32_t>(NumeroTexto(g.value(i, RenColArticulo)));
            // Lines outside the dictionary get neither an adjustment nor a change of positions.
            if (!EsRubroDiccionarioPT(s_, rubro)) continue;
            double factor = 1;
            AjusteRomaneo a;
            a.Secuencia = secuencia;
            a.UenProductor = k.UenCuenta;
            a.Productor = k.CodigoCuenta;
            a.Carga = ObtenerCargaDiccionario(s_, rubro, articulo);
            // Also fills factor, which the positions' kilos use further down, so this call has to
            // come before them.
            a.Kilos = KilosArticulo(s_, rubro, articulo, NumeroTexto(g.value(i, RenColCantidad)), factor);
            a.Fecha = k.Fecha;
            a.Observacion = "Remito " + k.Codigo + "-" + k.Letra + "-" + std::to_string(k.Sucursal) + "-" +
                            std::to_string(k.Numero);
            a.TipoRemito = k.Tipo;
            a.CodigoRemito = k.Codigo;
            a.LetraRemito = k.Letra;
            a.SucursalRemito = k.Sucursal;
            a.NumeroRemito = k.Numero;
            a.Renglon = static_cast<std::int16_t>(i);
            // A load of 0 means the dictionary has no entry for the article, so no adjustment is
            // attempted. Both failures only show a message with the data; the loop goes on, and
            // this line's positions are still updated.
            if (a.Carga == 0)
                mensaje(std::string(kSinCarga) + "\r\r" + datosAjuste(a));
            else if (!GenerarAjusteRomaneo(s_, a))
                mensaje(std::string(kSinAjuste) + "\r\r" + datosAjuste(a));
            PosicionesRemito p;
            p.Rubro = rubro;
            p.Articulo = articulo;
            p.SucursalOrden = static_cast<std::int32_t>(NumeroTexto(g.value(i, RenColPedidoSucursal)));
            p.NumeroOrden = static_cast<std::int32_t>(NumeroTexto(g.value(i, RenColPedidoNumero)));
            p.RenglonOrden = static_cast<std::int32_t>(NumeroTexto(g.value(i, RenColPedidoRenglon)));
            p.TipoRemito = k.Tipo;
            p.CodigoRemito = k.Codigo;
            p.LetraRemito = k.Letra;
            p.SucursalRemito = k.Sucursal;
            p.NumeroRemito = k.Numero;
            p.Renglon = a.Renglon;
            // The order line's total so far, in kilos: 30 packages remitted with a factor of 50
            // give 1500. Positions are set to this total instead of having this remito's kilos
            // added to them, so it must be read once the remito's lines are stored.
            p.KilosRemitidos =
                factor * CantidadRemitidaPedido(s_, p.SucursalOrden, p.NumeroOrden, p.RenglonOrden);
            ActualizarPosicionesMQL(s_, p);
        }
        // The step reports success even when some adjustment failed, since those cases were
        // already passed to the user by message.
        return true;
    });
}

}  // namespace vouchers
