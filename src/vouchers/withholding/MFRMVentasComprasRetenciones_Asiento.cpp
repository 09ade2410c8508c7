// The voucher's journal entry, the last write of an add: the header and the input lines (the
// account's total and one line per item) handed to the journal-entry engine, which expands them
// through the voucher code's accounting model and writes them inside the save.
#include "business/CuentaContable.h"
#include "business/ValidacionesComprobante.h"
#include "business/journal/Comprobantes.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace vouchers {
namespace {

// Turns the voucher on the form into one accounting entry. GrabarAlta_Asiento first decides
// whether an entry is due, then fills the header and creates the engine, has Llenar_Linea_Asiento
// refill the shared list RenglonesAsiento, and finally gives the lines their currency and
// generates the entry. Amounts travel as absolute values, so the side carries the direction and
// LOC_DebeHaber must be settled beforehand. A failure in the last step is thrown, not returned.
double numero(const std::string& t) {
    return std::atof(os::Trim(t).c_str());
}

}  // namespace

// Clears the list before filling it, so a second call does not double the lines. The account's
// total comes first, then one line for each grid row: two items give a cantidad of 3.
void MFRMVentasComprasRetenciones::Llenar_Linea_Asiento(std::int32_t& cantidad) {
    documents::PasoGrabacion(s_, "Llenar_Linea_Asiento", [&] {
        RenglonesAsiento.clear();
        const business::ParametrosContables par = treasury::ParametrosContablesSesion(s_);
        auto linea = [&](const std::string& lado, const std::string& clave, const std::string& cuenta,
                         double importe) {
            business::RenglonAsiento r;
            r.ASD_COLUMNA = lado;
            r.ASD_CLAVELOGICAMODELO = clave;
            r.ASD_CUENTAFISICA = cuenta;
            // The sign is dropped because ASD_COLUMNA already tells the side: a total of -150.00
            // with LOC_DebeHaber "H" becomes 150.00 on "H".
            r.ASD_TOTAL = db::Currency::fromDouble(std::abs(importe));
            r.ASD_SUCURSAL = s_.GLO_UenProceso;
            r.ASD_BAN_FECHAMOVIMIENTO = r.ASD_BAN_FECHAVENCIMIENTO = par.fechaVacia();
            RenglonesAsiento.push_back(std::move(r));
        };
        const bool subdiario = !os::Trim(s_.GLO_SubdiarioIva).empty();
        const bool impuestosInternos = s_.GLO_DocContable == "FCINS" || s_.GLO_DocContable == "NCAJC";
        std::string claveCuenta = "PASE";
        // Without a VAT book the account's line keeps the key "PASE". With one, a sale gives
        // "DEUDORES_CEREAL", a purchase under "FCINS" or "NCAJC" gives "ACREEDORES_POR_COMPRAS",
        // and other purchases give "ACREEDORES_CEREAL".
        if (subdiario)
            claveCuenta = s_.GLO_CompraVenta != "C" ? "DEUDORES_CEREAL"
                          : impuestosInternos       ? "ACREEDORES_POR_COMPRAS"
                                                    : "ACREEDORES_CEREAL";
        std::string cuentaTotal;
        const db::Value imputacion =
            s_.Graba_conexion->scalar("SELECT AGP_IMPUTACION FROM AGRUPACIONES WHERE AGP_CODIGO = ?",
                                      {db::Value(datoCombo(MDBCAgrupacion))});
        // A null AGP_IMPUTACION leaves the account text empty; the total's line is added all the
        // same.
        if (!imputacion.isNull()) cuentaTotal = os::Trim(imputacion.toText());
        linea(LOC_DebeHaber, claveCuenta, cuentaTotal, numero(FPDSTotal.value()));

        const std::string claveItems = !subdiario ? "PASE" : impuestosInternos ? "IMPUESTOS_INTERNOS" : "IVA";
        const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
        const ui::Grid& g = FSPRItemsParcial;
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            std::string tipeada = g.text(fila, 7), interna;
            business::CodificarCuentaContable(formato, tipeada, interna);
            // Column 6 holds the item's side; a value other than "D", blank included, goes to "H".
            linea(os::Trim(g.value(fila, 6)) == "D" ? "D" : "H", claveItems, interna,
                  numero(g.value(fila, 5)));
        }
        cantidad = static_cast<std::int32_t>(RenglonesAsiento.size());
    });
}

// Returning early is not an error: the save goes on without an entry. LOC_AsientoNumero and
// LOC_AsientoSucursal must be set by now, as the header copies them.
void MFRMVentasComprasRetenciones::GrabarAlta_Asiento() {
    if (esInstalacionK() || LOC_ComprobanteOPFFA || os::Trim(s_.GLO_DocContable).empty() ||
        !treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso))
        return;
    // Empties the list on every way out, a thrown error included, so these lines do not stay
    // behind on the form.
    struct Vaciar {
        std::vector<business::RenglonAsiento>& r;
        ~Vaciar() { r.clear(); }
    } vaciar{RenglonesAsiento};
    business::CabeceraAsiento c;
    std::unique_ptr<business::LAPL_NORAX> motor;
    db::DateTime fechaAsiento;
    documents::PasoGrabacion(s_, "GrabarAlta_Asiento", [&] {
        s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
        motor = std::make_unique<business::LAPL_NORAX>(s_, treasury::ParametrosContablesSesion(s_));
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        std::string fecha, periodo;
        // The date goes in as text and the period as year and month, so 15/03/2024 gives "202403".
        // The entry takes the adjusted date, or the voucher's own if the returned text cannot be
        // read.
        business::AjustarPeriodoIva(business::PeriodosIvaSesion(s_), k.Fecha.ddmmyyyy(),
                                    k.Fecha.yyyymmdd().substr(0, 6), s_.GLO_SubdiarioIva, fecha, periodo);
        fechaAsiento = db::DateTime::parse(fecha).value_or(k.Fecha).dateOnly();
        const bool subdiario = !os::Trim(s_.GLO_SubdiarioIva).empty();
        c.ASE_NUMEROASIENTOINT = LOC_AsientoNumero;
        c.ASE_FECHA = fechaAsiento;
        c.ASE_NUMEROASIENTOEXT = LOC_AsientoNumero;
        c.ASE_SUCURSAL = LOC_AsientoSucursal;
        c.ASE_TIPOENTIDAD = 1;
        c.ASE_CODIGOENTIDAD = business::CodigoEntidad(k);
        c.ASE_TIPOCONCTACTE = k.Tipo;
        c.ASE_CONCEPTOCTACTE = k.Codigo;
        c.ASE_CLAVEMOVIMIENTO = business::ClaveMovimiento(k);
        c.ASE_DOCCONTABLE = s_.GLO_DocContable;
        c.ASE_REFERENCIA = referenciaAsiento();
        c.ASE_IMPORTE = db::Currency::fromDouble(std::abs(numero(FPDSTotal.value())));
        c.ASE_TIPOASIENTO = 1;
        c.ASE_FECHACARGA = s_.GLO_FechaResto;
        c.ASE_CLASEMOV = s_.GLO_ClaseMovimiento;
        // VAT data goes only into entries with a book. Letter A, branch text "3" and number 1250
        // give "A-3-1250".
        if (subdiario) {
            c.ASE_ANIOMESIVA = periodo;
            c.ASE_IVACOMPROBANTE = FTXTLetracomprobante.text() + "-" + FPLISucursalComprobante.text() + "-" +
                                   std::to_string(k.Numero);
            c.ASE_IVARAZONSOCIAL = os::Trim(FTXTContribuyenteRazonSocial.text());
            c.ASE_IVACUIT = FMSKContribuyenteDNICUIT.value();
        }
    });
    std::int32_t cantidad = 0;
    Llenar_Linea_Asiento(cantidad);
    documents::PasoGrabacion(s_, "GrabarAlta_Asiento", [&] {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        // A currency of 0 falls back to the pesos currency of the engine's parameters.
        const std::int32_t moneda = datoCombo(MCBXMoneda);
        // Lines without their second currency, or an entry not written, fail the save.
        if (!motor->AsignarMonedaRenglones(
                s_.GLO_MonedaAsientos, k.Tipo, k.Codigo, fechaAsiento,
                static_cast<std::int16_t>(moneda != 0 ? moneda : motor->parametros().PAR_GEN_MONEDAPESOS),
                db::Currency::fromDouble(numero(FPDSCotizacionDolar.value())), RenglonesAsiento) ||
            !motor->GenerarAsiento(c, RenglonesAsiento))
            throw std::runtime_error("No se pudo generar el asiento del comprobante");
    });
}

}  // namespace vouchers
