// The note's journal entry, the last write of its save: the header and the input lines (total,
// imputation rows, VAT, increased VAT, perceptions) handed to the journal-entry engine, which
// expands them through the note's accounting model, balances and writes them. The lines carry the
// model's logical keys; the model supplies the sides and accounts the note leaves empty.
#include "business/CuentaContable.h"
#include "business/ValidacionesComprobante.h"
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/Asientos.h"
#include "treasury/Monedas.h"
#include "vouchers/GrabacionComprobante.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"

#include <cstdio>
#include <cstdlib>

namespace vouchers {
namespace {

double numero(const std::string& t) {
    return std::atof(os::Trim(t).c_str());
}

}  // namespace

void MFRMVentasAjustes::Llenar_Linea_Asiento(std::int32_t& cantidad) {
    PasoGrabacion(s_, "Llenar_Linea_Asiento", [&] {
        RenglonesAsiento.clear();
        const business::ParametrosContables par = treasury::ParametrosContablesSesion(s_);
        const bool cuentaYOrden = s_.GLO_CuentaYOrden == "S";
        auto linea = [&](const std::string& lado, const std::string& clave, const std::string& cuenta,
                         double importe) {
            business::RenglonAsiento r;
            r.ASD_COLUMNA = lado;
            r.ASD_CLAVELOGICAMODELO = clave;
            r.ASD_CUENTAFISICA = cuenta;
            r.ASD_TOTAL = db::Currency::fromDouble(importe);
            r.ASD_SUCURSAL = s_.GLO_UenProceso;
            r.ASD_BAN_FECHAMOVIMIENTO = r.ASD_BAN_FECHAVENCIMIENTO = par.fechaVacia();
            RenglonesAsiento.push_back(std::move(r));
        };
        std::string cuentaTotal;
        const db::Value imputacion = s_.Graba_conexion->scalar(
            "SELECT AGP_IMPUTACION FROM AGRUPACIONES WHERE AGP_CODIGO = ?", {db::Value(agrupacionNota())});
        if (!imputacion.isNull()) cuentaTotal = os::Trim(imputacion.toText());
        linea(s_.GLO_AfectacionComprobante, cuentaYOrden ? "ACREEDORES_POR_COMPRAS" : "DEUDORES_POR_VENTAS",
              cuentaTotal, numero(FPDSTotal.value()));

        const bool gravado = std::atoi(FPLICodigoTasaIVA.value().c_str()) != 0;
        const std::string claveVentas =
            std::string(cuentaYOrden ? "COMPRAS" : "VENTAS") + (gravado ? "" : "_NOGRAVADOS");
        const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
        const ui::Grid& g = FSPRImputaciones;
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            std::string tipeada = g.text(fila, ColCuenta), interna;
            business::CodificarCuentaContable(formato, tipeada, interna);
            linea(g.text(fila, ColLado), claveVentas, interna, numero(g.text(fila, ColImporte)));
        }

        if (Totales.ImporteIVA > 0) {
            const bool acrecentamiento =
                os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 19)) == "1" &&
                std::atoi(FPLICodigoTasaIVA.value().c_str()) == 2;
            linea("", acrecentamiento ? "IVA_ACRECENTAMIENTO" : "IVA", "", Totales.ImporteIVA);
        }
        if (numero(FPDSAcrecIVA.value()) > 0)
            linea("", "IVA_ACRECENTAMIENTO", "", numero(FPDSAcrecIVA.value()));
        if (numero(FPDSPercIVa.value()) > 0) linea("", "IVA_PERCEPCION", "", numero(FPDSPercIVa.value()));
        if (numero(FPDSPercIIBB.value()) > 0) {
            const ui::Grid& p = FSPRPercepciones;
            for (int fila = 1; fila <= p.maxRows(); ++fila) {
                const double importe = numero(p.text(fila, ColPercImporte));
                if (importe > 0) linea("", p.text(fila, ColPercClave), "", importe);
            }
        }
        cantidad = static_cast<std::int32_t>(RenglonesAsiento.size());
    });
}

void MFRMVentasAjustes::GrabarAlta_Asiento() {
    if (os::Trim(s_.GLO_DocContable).empty() || !treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso))
        return;
    struct Vaciar {
        std::vector<business::RenglonAsiento>& r;
        ~Vaciar() { r.clear(); }
    } vaciar{RenglonesAsiento};
    business::CabeceraAsiento c;
    std::unique_ptr<business::LAPL_NORAX> motor;
    db::DateTime fechaAsiento;
    PasoGrabacion(s_, "GrabarAlta_Asiento", [&] {
        s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
        motor = std::make_unique<business::LAPL_NORAX>(s_, treasury::ParametrosContablesSesion(s_));
        const business::ClaveDocumento k = claveNota();
        std::string fecha, periodo;
        business::AjustarPeriodoIva(business::PeriodosIvaSesion(s_), k.Fecha.ddmmyyyy(),
                                    k.Fecha.yyyymmdd().substr(0, 6), s_.GLO_SubdiarioIva, fecha, periodo);
        fechaAsiento = db::DateTime::parse(fecha).value_or(k.Fecha).dateOnly();
        c.ASE_NUMEROASIENTOINT = NumeroAsiento;
        c.ASE_FECHA = fechaAsiento;
        c.ASE_NUMEROASIENTOEXT = NumeroAsiento;
        c.ASE_SUCURSAL = SucursalAsiento;
        c.ASE_TIPOENTIDAD = 1;
        c.ASE_CODIGOENTIDAD = business::CodigoEntidad(k);
        c.ASE_TIPOCONCTACTE = k.Tipo;
        c.ASE_CONCEPTOCTACTE = k.Codigo;
        c.ASE_CLAVEMOVIMIENTO = business::ClaveMovimiento(k);
        c.ASE_DOCCONTABLE = s_.GLO_DocContable;
        char codigo[8];
        std::snprintf(codigo, sizeof codigo, "%5.5s", k.Codigo.c_str());
        c.ASE_REFERENCIA = FTXTComprobante.text() + "-" + codigo + "-" + k.Letra + "-" +
                           ConCeros(k.Sucursal, 4) + "-" + ConCeros(k.Numero, 8) + " (" +
                           ConCeros(uenCuenta(), 2) + "-" + ConCeros(cuenta(), 5) + ") " + FTXTNombre.text();
        c.ASE_IMPORTE = db::Currency::fromDouble(numero(FPDSTotal.value()));
        c.ASE_TIPOASIENTO = 1;
        c.ASE_FECHACARGA = s_.GLO_FechaResto;
        c.ASE_CLASEMOV = s_.GLO_ClaseMovimiento;
        c.ASE_ANIOMESIVA = periodo;
        c.ASE_IVACOMPROBANTE =
            FTXTLetracomprobante.text() + "-" + FPLISucursal.text() + "-" + std::to_string(k.Numero);
        c.ASE_IVARAZONSOCIAL = os::Trim(FTXTNombre.text());
        c.ASE_IVACUIT = FMSKDnicuit.value();
    });
    std::int32_t cantidad = 0;
    Llenar_Linea_Asiento(cantidad);
    PasoGrabacion(s_, "GrabarAlta_Asiento", [&] {
        const business::ClaveDocumento k = claveNota();
        // The exchange-difference notes stay in pesos whatever currency the branch posts in.
        const bool diferencia = k.Codigo == "NDDC" || k.Codigo == "NCDC";
        const std::int32_t moneda = monedaNota();
        motor->AsignarMonedaRenglones(
            diferencia ? std::string("1") : s_.GLO_MonedaAsientos, k.Tipo, k.Codigo, fechaAsiento,
            static_cast<std::int16_t>(moneda != 0 ? moneda : motor->parametros().PAR_GEN_MONEDAPESOS),
            db::Currency::fromDouble(cotizacionNota()), RenglonesAsiento);
        motor->GenerarAsiento(c, RenglonesAsiento);
    });
}

}  // namespace vouchers
