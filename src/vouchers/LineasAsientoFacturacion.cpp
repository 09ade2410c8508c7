/*
 * Builds the unbalanced lines of a voucher's journal entry in a fixed order: the account line,
 * then the product lines, each followed by its own result and internal-tax lines, then the taxes.
 * A short-lived builder reads the accounting parameters once and sends every line through one
 * function, which fills in the currency fields. Sales and purchases share the whole path and
 * differ only in the rule flags tested along it. Lines are appended as they are made, so an
 * exception leaves the earlier ones in the caller's vector. The grids are copied into plain data
 * beforehand, so the builder never touches the form.
 */
#include "vouchers/LineasAsientoFacturacion.h"

#include "business/CuentaContable.h"
#include "business/ValidadoresCodigo.h"
#include "data/Recordset.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/ResolucionCuentas.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vouchers {
namespace {

constexpr std::int32_t kErrorFaltaDato = 19;
constexpr std::int32_t kErrorConversion = 5;

// Ties go to the even cent: 2.125 becomes 2.12 and 2.375 becomes 2.38.
double redondear(double v) {
    return db::roundHalfEven(v, 2);
}

// The side of an amount: the voucher's opposite for a positive one, its own for the rest.
std::string ladoPorSigno(const std::string& afectacion, double importe) {
    // On a "D" voucher 100 goes to "H" and -100 to "D"; zero goes with the negatives. Any voucher
    // side other than "D" is treated as "H".
    if (afectacion == "D") return importe > 0 ? "H" : "D";
    return importe > 0 ? "D" : "H";
}

// Pads the article code for the error text, 123 as "000123"; 16 bytes hold any 32-bit value with
// its sign.
std::string seisDigitos(std::int32_t n) {
    char b[16];
    std::snprintf(b, sizeof b, "%06d", static_cast<int>(n));
    return b;
}

// Holds references to the session, rules, data and output, so it must not outlive the call that
// supplies them.
class Lineas {
  public:
    Lineas(data::Session& s, const ReglasAsientoFacturacion& reglas, const DatosAsientoFacturacion& d,
           std::vector<business::RenglonAsiento>& renglones)
        : s_(s),
          r_(reglas),
          d_(d),
          out_(renglones),
          par_(treasury::ParametrosContablesSesion(s)),
          formato_(business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE)),
          dolares_(s.GLO_MonedaAsientos == "2"),
          libreModelo_(d.DocContable == "EGEXP" || d.DocContable == "INEXP"),
          compras_(d.SubdiarioIva == "C" || (r_.ComprasSinSubdiario && os::Trim(d.SubdiarioIva).empty())) {}

    std::int32_t Llenar() {
        // The vector may already hold lines, so the answer is the growth and not the size.
        const std::size_t antes = out_.size();
        // Only whether this account is blank matters: if it is, the lines of an internal invoice
        // are posted by their net amount, without cost or result line. It is asked for once, on
        // the side opposite to the voucher's.
        const std::string resultado = treasury::ObtenerCuentaClaveDocContable(
            s_, d_.Sucursal, d_.DocContable, "RESULTADO", d_.Afectacion == "D" ? "H" : "D");
        lineaCuenta();
        for (const RenglonAsientoFacturacion& r : d_.Renglones) renglon(r, os::Trim(resultado).empty());
        impuestos();
        return static_cast<std::int32_t>(out_.size() - antes);
    }

  private:
    // `local` in pesos; the amount in currency is taken from `enMoneda` (pesos: itself).
    void linea(const std::string& lado, const std::string& clave, const std::string& cuenta, double local,
               double enMoneda) {
        business::RenglonAsiento l;
        l.ASD_COLUMNA = lado;
        l.ASD_CLAVELOGICAMODELO = clave;
        l.ASD_CUENTAFISICA = cuenta;
        l.ASD_TOTAL = db::Currency::fromDouble(local);
        const db::Currency moneda = db::Currency::fromDouble(enMoneda);
        // ASD_TOTAL stays the local amount in both branches; the session's entry currency changes
        // only the currency code, the currency amount and the rate.
        if (!dolares_) {
            l.ASD_CODIGOMONEDA = par_.PAR_GEN_MONEDAPESOS;
            l.ASD_TOTALMONEDA = moneda;
            l.ASD_CAMBIOMONEDA = db::Currency::fromDouble(1);
        } else {
            db::Currency cambio, importeDolares;
            const std::int16_t monedaComprobante = d_.Moneda != 0 ? d_.Moneda : par_.PAR_GEN_MONEDAPESOS;
            // A conversion that cannot be made stops the entry: its dollar amounts would be pesos.
            if (!treasury::CalcularImporteEnDolares(s_, monedaComprobante,
                                                    db::Currency::fromDouble(d_.Cotizacion), moneda,
                                                    d_.FechaAsiento, cambio, importeDolares))
                throw config::ErrorEjecucion(kErrorConversion, "CalcularImporteEnDolares");
            l.ASD_CODIGOMONEDA = par_.PAR_GEN_MONEDADOLARES;
            l.ASD_TOTALMONEDA = importeDolares;
            l.ASD_CAMBIOMONEDA = cambio;
        }
        l.ASD_SUCURSAL = s_.GLO_UenProceso;
        l.ASD_BAN_FECHAMOVIMIENTO = l.ASD_BAN_FECHAVENCIMIENTO = par_.fechaVacia();
        // The line is added only after the conversion has succeeded, so a failed one leaves no
        // half-filled line behind.
        out_.push_back(std::move(l));
    }
    // For lines whose local and currency amounts start from the same figure; the account line is
    // the one that passes two.
    void linea(const std::string& lado, const std::string& clave, const std::string& cuenta, double importe) {
        linea(lado, clave, cuenta, importe, importe);
    }

    // The coding function is given a copy, because the account as shown arrives const.
    std::string interna(const std::string& mostrada) const {
        std::string tipeada = mostrada, cuenta;
        business::CodificarCuentaContable(formato_, tipeada, cuenta);
        return cuenta;
    }

    // No row, or a null in the first column, gives an empty account, and the line goes out with it
    // instead of raising an error.
    std::string leerCuenta(const char* sql, const db::Params& p) {
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql, p);
        if (rs.eof() || rs[0].isNull()) return {};
        return os::Trim(rs[0].toText());
    }

    void lineaCuenta() {
        // An internal invoice without a current account reads the farm's own account under both
        // rule sets. With a current account the purchase flag decides between that and the group's
        // account; a voucher that is not internal always takes the group's.
        const bool explotacion =
            d_.FacturaInterno && (r_.ExplotacionConCtaCte || !d_.FacturaInternoConCtaCte);
        const std::string cuenta =
            explotacion ? leerCuenta(
                              "SELECT EXC_IMPUTACION FROM EXPLOTACIONESCUENTA WHERE EXC_CODIGOUENCTA = ? "
                              "AND EXC_CODIGOMAE = ? AND EXC_CODIGOEXP = ?",
                              {db::Value(d_.UenCuenta), db::Value(d_.Cuenta), db::Value(d_.Agrupacion)})
                        : leerCuenta("SELECT AGP_IMPUTACION FROM AGRUPACIONES WHERE AGP_CODIGO = ?",
                                     {db::Value(d_.Agrupacion)});
        // The local amount keeps its sign under both rule sets. A total of -121 gives -121 local
        // and 121 in currency for sales, and -121 in both for purchases.
        linea(libreModelo_ ? "" : d_.Afectacion, compras_ ? "ACREEDORES_POR_COMPRAS" : "DEUDORES_POR_VENTAS",
              cuenta, d_.Total, r_.TotalMonedaConSigno ? d_.Total : std::fabs(d_.Total));
    }

    // The cost of an internal invoice's line: quantity by unit cost by rate, the article's purchase
    // price when the line has no cost.
    double costo(const RenglonAsientoFacturacion& r) {
        double unitario = r.Costo, cambio = r.CambioCosto;
        std::string descripcion;
        if (unitario == 0) {
            db::RecordSet articulo;
            // The line's own rate belongs to the line's own cost, so it is dropped here. If the
            // article is not found the rate stays 0, the total is 0 and the error below is raised
            // with no description.
            cambio = 0;
            if (business::ValidarArticulo(s_, r.Rubro, r.Rubro, r.Articulo, "L", articulo)) {
                const data::Recordset rs(std::move(articulo));
                unitario = data::CampoSiHay(&rs, "ART_PRECIOCOMPRA").toDoubleOr(0);
                descripcion = os::Trim(data::CampoSiHay(&rs, "ART_Descripcion").toText());
                const db::Value moneda = data::CampoSiHay(&rs, "ART_MONEDA");
                // An article priced in pesos, or with no currency, uses rate 1; any other uses its
                // rate on the voucher's date, not the entry's.
                cambio =
                    !moneda.isNull() && moneda.toInt16() != par_.PAR_GEN_MONEDAPESOS
                        ? treasury::ObtenerCotizacionMoneda(s_, moneda.toInt16(), d_.Fecha.yyyymmdd(), "")
                              .toDouble()
                        : 1;
            }
        }
        const double total = r.Cantidad * unitario * cambio;
        // The test is on the unrounded product, so a zero quantity, cost or rate ends here, while
        // 0.001 passes and is returned as 0.00.
        if (total == 0)
            throw config::ErrorEjecucion(kErrorFaltaDato, "Falta precio Compra Articulo: (" + r.Rubro + "-" +
                                                              seisDigitos(r.Articulo) + ") " + descripcion);
        // The sign is dropped because the side of the line already carries it: -2 units at 10 and
        // rate 1 give 20.
        return std::fabs(redondear(total));
    }

    void renglon(const RenglonAsientoFacturacion& r, bool sinResultado) {
        // For the "EGEXP" and "INEXP" documents the side is left empty for the model to supply,
        // unless the rules always name it.
        const std::string lado =
            libreModelo_ && !r_.ColumnaProductoSiempre ? "" : ladoPorSigno(d_.Afectacion, r.Importe);
        const bool gravado = r.TasaIva > 0;
        std::string clave;
        // "CIINS" and "CRCIN" take the purchase keys even when the voucher does not count as a
        // purchase. The "F" test applies to the sales keys alone; purchase keys depend only on the
        // VAT rate.
        if (compras_ || d_.DocContable == "CIINS" || d_.DocContable == "CRCIN")
            clave = gravado ? "COMPRAS" : "COMPRAS_NOGRAVADOS";
        else
            clave = gravado && d_.ComprobanteCanje != "F" ? "VENTAS" : "VENTAS_NOGRAVADOS";
        const std::string cuenta = interna(r.Imputacion);
        const bool conCosto = !r_.ImporteProductoBruto && d_.FacturaInterno && !sinResultado;
        // The gross rule is tested first, so under it no cost is read and a missing cost cannot
        // stop the entry.
        if (r_.ImporteProductoBruto) {
            linea(lado, clave, cuenta, r.Importe);
        } else if (conCosto) {
            // One rounded cost feeds both lines so that together they make up the sale: an amount
            // of 100 with a cost of 80 gives a product line of 80 and a result line of 20 on the
            // same side. With an amount of 70 the result is 10 on the other side.
            const double costoRedondeado = costo(r);
            linea(lado, clave, cuenta, costoRedondeado);
            lineaResultado(r, costoRedondeado);
        } else {
            // An amount that includes VAT is reduced to its net, 121 with VAT of 21 giving 100.
            // When VAT is discriminated the amount is already net and nothing is taken off.
            const double iva = d_.DiscriminaIva ? 0 : r.Iva,
                         acrecentamiento = d_.DiscriminaIva ? 0 : r.Acrecentamiento;
            linea(lado, clave, cuenta, std::fabs(redondear(r.Importe - iva - acrecentamiento)));
        }
        // Both the line's tax and the voucher's internal-tax total must be non-zero. The amount
        // goes in with its sign, even where the side is left empty.
        if (r.ImpuestoInterno != 0 && d_.ImpuestosInternos != 0)
            linea(r_.ColumnaImpuestoInterno ? ladoPorSigno(d_.Afectacion, r.ImpuestoInterno) : "",
                  "IMPUESTOS_INTERNOS", interna(r.ImputacionImpuestoInterno), r.ImpuestoInterno);
    }

    void lineaResultado(const RenglonAsientoFacturacion& r, double costoRedondeado) {
        static const std::string kClave = "RESULTADO";
        db::RecordSet rs;
        std::string cuenta;
        // The imputation is looked up by the first five letters of the key, "RESUL", while the
        // journal line carries the whole "RESULTADO".
        if (business::ObtenerImputacionLiquidacion(s_, r.Rubro, r.Articulo, "R", kClave.substr(0, 5), 0, "",
                                                   s_.GLO_UenProceso, rs))
            cuenta = os::Trim(rs["ASL_IMPUTACION"].toText());
        // No imputation row and a blank account end alike. The product line has already been
        // appended by then.
        if (cuenta.empty())
            throw config::ErrorEjecucion(kErrorFaltaDato,
                                         "Falta pase Contable: (Pase: " + kClave + " - Rubro: " + r.Rubro +
                                             " - Articulo: " + std::to_string(r.Articulo) + ")");
        linea(ladoPorSigno(d_.Afectacion, r.Importe - costoRedondeado), kClave, cuenta,
              std::fabs(std::fabs(r.Importe) - costoRedondeado));
    }

    void impuestos() {
        if (d_.TotalIva != 0) {
            // Option 19 is read only when the surcharge rule is on and the VAT rate code is 2; in
            // other cases the plain "IVA" key is used.
            const bool acrecentamiento =
                r_.ConAcrecentamiento && d_.CodigoTasaIVA == 2 &&
                os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 19)) == "1";
            linea("", acrecentamiento ? "IVA_ACRECENTAMIENTO" : "IVA", "", d_.TotalIva);
        }
        if (r_.ConAcrecentamiento && d_.TotalAcrecentamiento != 0)
            linea("", "IVA_ACRECENTAMIENTO", "", d_.TotalAcrecentamiento);
        if (d_.PercepcionIva != 0) linea("", "IVA_PERCEPCION", "", d_.PercepcionIva);
        // Under the purchase rule, with no row or a single one, the row's key and amount are
        // ignored and the voucher's total is posted; the return keeps the row from being posted a
        // second time.
        if (r_.PercepcionIIBBUnica && d_.Percepciones.size() < 2) {
            if (d_.PercepcionIIBB != 0) linea("", "IB_PERCEPCION", "", d_.PercepcionIIBB);
            return;
        }
        // For sales a zero total ends the work. Purchases with two or more rows go on regardless,
        // and the rows alone decide: amounts of 30 and 20 give two lines, each under its own key.
        // Rows of zero or less give no line.
        if (d_.PercepcionIIBB == 0 && !r_.PercepcionIIBBUnica) return;
        for (const PercepcionAsientoFacturacion& p : d_.Percepciones)
            if (p.Importe > 0) linea("", p.Clave, "", p.Importe);
    }

    // Members are initialised in this order, and the constructor reads r_ to set compras_, so r_
    // has to stay ahead of it.
    data::Session& s_;
    const ReglasAsientoFacturacion& r_;
    const DatosAsientoFacturacion& d_;
    std::vector<business::RenglonAsiento>& out_;
    business::ParametrosContables par_;
    business::FormatoCuenta formato_;
    bool dolares_, libreModelo_, compras_;
};

}  // namespace

// Appends to the lists in `d` without clearing them, so a second call on the same data would
// double the lines.
void RenglonesAsientoDeGrillas(const ui::Grid& g, const ui::Grid& p, DatosAsientoFacturacion& d) {
    // A blank cell reads as 0. For the unit cost that means "none given", and costo() then turns
    // to the article's purchase price.
    const auto numero = [](const ui::Grid& x, int fila, int col) {
        return std::atof(x.value(fila, col).c_str());
    };
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        RenglonAsientoFacturacion r;
        r.Rubro = os::Trim(g.value(fila, RenColRubro));
        r.Articulo = std::atoi(g.value(fila, RenColArticulo).c_str());
        r.Cantidad = numero(g, fila, RenColCantidad);
        r.Importe = numero(g, fila, RenColImporte);
        // Taken as displayed, dots included; interna() turns it into the internal code when the
        // line is built.
        r.Imputacion = g.text(fila, RenColImputacion);
        r.TasaIva = numero(g, fila, RenColTasaIva);
        r.Iva = numero(g, fila, RenColIva);
        r.Acrecentamiento = numero(g, fila, RenColAcrecentamiento);
        r.ImpuestoInterno = numero(g, fila, RenColImporteImpuestoInterno);
        r.ImputacionImpuestoInterno = g.text(fila, RenColImputacionImpuestoInterno);
        r.Costo = numero(g, fila, RenColCostoMoneda);
        r.CambioCosto = numero(g, fila, RenColCambioCosto);
        d.Renglones.push_back(std::move(r));
    }
    // Rows with a zero amount are copied too and count towards the "fewer than two" test: rows of
    // 0 and 50 make a purchase post the 50 under its row's key instead of "IB_PERCEPCION".
    for (int fila = 1; fila <= p.maxRows(); ++fila)
        d.Percepciones.push_back({numero(p, fila, PercColImporte), os::Trim(p.text(fila, PercColClave))});
}

// The struct's default values are the sales rules, so changing a default there changes sales
// entries.
ReglasAsientoFacturacion ReglasAsientoVenta() {
    return {};
}

ReglasAsientoFacturacion ReglasAsientoCompra() {
    ReglasAsientoFacturacion r;
    // A flag added to the struct keeps its sales value for purchases until it is set here as well.
    r.ComprasSinSubdiario = r.ExplotacionConCtaCte = r.TotalMonedaConSigno = r.ColumnaProductoSiempre =
        r.ImporteProductoBruto = r.ColumnaImpuestoInterno = r.PercepcionIIBBUnica = true;
    r.ConAcrecentamiento = false;
    return r;
}

std::int32_t LlenarLineasAsientoFacturacion(data::Session& s, const ReglasAsientoFacturacion& reglas,
                                            const DatosAsientoFacturacion& d,
                                            std::vector<business::RenglonAsiento>& renglones) {
    // The builder is a temporary that finishes within this statement, so callers may pass rules
    // that are themselves temporary.
    return Lineas(s, reglas, d, renglones).Llenar();
}

}  // namespace vouchers
