// The rows a withholding or perception voucher's save writes inside its transaction on
// Graba_conexion: header (with the voucher, entry and certificate numbers drawn there), QR row,
// lines, settlements closed, current-account movement and tax item, canje links, monthly register
// line, and in mode "M" the header and the entry's taxpayer. Each writer is one stored procedure
// through the save protocol and gives true when it returned 0; an unexpected error names the writer
// in ProcesoGrabacion and goes on to the save, which rolls everything back.
#include "business/ValidacionesComprobante.h"
#include "business/ValidarControlesGeneral.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/RetencionMensual.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/RegistrosRetencion.h"
#include "vouchers/withholding/CodigosRetencion.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

#include <cstdio>
#include <cstdlib>

namespace vouchers {
namespace {

using db::Value;
using Valores = std::vector<Value>;

constexpr const char* kFechaVacia = "01/01/1900";

double numero(const std::string& t) {
    return std::atof(os::Trim(t).c_str());
}

Value i16(int v) {
    return Value(static_cast<std::int16_t>(v));
}

Value columna(const db::RecordSet& rs, const char* nombre) {
    if (rs.eof() || !rs.hasColumn(nombre)) return {};
    return rs[nombre];
}

void agregar(Valores& p, const Valores& mas) {
    p.insert(p.end(), mas.begin(), mas.end());
}

// type, code, letter, point of sale, number
Valores comprobante(const business::ClaveDocumento& k) {
    return {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero)};
}

// the whole key: the voucher, its date, account UEN and account
Valores claveCompleta(const business::ClaveDocumento& k) {
    Valores p = comprobante(k);
    agregar(p, {Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta)});
    return p;
}

Valores contrato(const MFRMVentasComprasRetenciones& f) {
    return {Value(f.FTXTCompraVenta.text()), Value(f.FPLIUENContrato.value()),
            Value(f.FPLINumeroContrato.value()), Value(f.FPLISecuenciaContrato.value())};
}

// The taxpayer as the frame shows it: UEN to flat, postal code, identification, DNI/CUIT, VAT.
Valores contribuyente(const MFRMVentasComprasRetenciones& f) {
    return {Value(f.FPLIContribuyenteCodigoUENCta.value()),
            Value(f.FPLIContribuyenteCodigoCuenta.value()),
            Value(f.FTXTContribuyenteRazonSocial.text()),
            Value(f.FTXTContribuyenteCalle.text()),
            Value(f.FPLIContribuyenteNumero.value()),
            Value(f.FTXTContribuyenteBloque.text()),
            Value(f.FTXTContribuyentePiso.text()),
            Value(f.FTXTContribuyenteDepto.text()),
            Value(f.LOC_CodigoPostalContribuyente),
            i16(std::atoi(os::Trim(f.MCBXContribuyenteIdentificacion.text()).c_str())),
            Value(f.FMSKContribuyenteDNICUIT.value()),
            Value(f.MCBXCondicionIva.listIndex() >= 0
                      ? static_cast<std::int32_t>(f.MCBXCondicionIva.itemData(f.MCBXCondicionIva.listIndex()))
                      : 0)};
}

// The reference voucher: type, code, letter, point of sale, number and date as the fields hold them.
Valores referencia(const MFRMVentasComprasRetenciones& f) {
    return {
        Value(f.FTXTTipoComprobanteReferencia.text()),    Value(f.FTXTCodigoComprobanteReferencia.text()),
        Value(f.FTXTLetraComprobanteReferencia.text()),   Value(f.FPLISucursalComprobanteReferencia.value()),
        Value(f.FPLINumeroComprobanteReferencia.value()), Value(f.FPDTFechaComprobanteReferencia.text())};
}

bool esCodigo(const std::string& codigo, std::initializer_list<const char*> lista) {
    for (const char* c : lista)
        if (codigo == c) return true;
    return false;
}

double cotizacion(const MFRMVentasComprasRetenciones& f) {
    const double c = numero(f.FPDSCotizacionDolar.value());
    return c != 0 ? c : 1;
}

}  // namespace

std::int32_t MFRMVentasComprasRetenciones::datoCombo(const ui::ComboBox& c) const {
    const int i = c.listIndex();
    return i >= 0 ? static_cast<std::int32_t>(c.itemData(i)) : 0;
}

bool MFRMVentasComprasRetenciones::esInstalacionK() const {
    return business::ParametroLiquidacion(s_, "PAL_TIPOEMPRESA") == "K";
}

std::string MFRMVentasComprasRetenciones::referenciaAsiento() const {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    char codigo[8];
    std::snprintf(codigo, sizeof codigo, "%5.5s", k.Codigo.c_str());
    const std::string letra = k.Letra.empty() ? std::string(" ") : k.Letra;
    return s_.GLO_DenominacionComprobante + "-" + codigo + "-" + letra + "-" +
           documents::ConCeros(k.Sucursal, 4) + "-" + documents::ConCeros(k.Numero, 8) + " (" +
           documents::ConCeros(std::atol(FPLIContribuyenteCodigoUENCta.value().c_str()), 2) + "-" +
           documents::ConCeros(std::atol(FPLIContribuyenteCodigoCuenta.value().c_str()), 5) + ") " +
           FTXTContribuyenteRazonSocial.text();
}

bool MFRMVentasComprasRetenciones::GrabarAltaCabeza() {
    const char* nombre = "GrabarAltaCabeza";
    return documents::PasoGrabacion(s_, nombre, [&] {
        if (LOC_NumeraSistema) {
            std::int32_t n = 0;
            if (!data::ObtenerNumeroComprobante(s_, s_.GLO_TipoComprobante, s_.GLO_LetraComprobante,
                                                s_.GLO_SucursalComprobante, s_.GLO_FechaComprobante, n) ||
                n < 1)
                documents::SinNumeroGrabacion(s_, nombre, "el número del comprobante");
            // An electronic voucher keeps the number AFIP authorised.
            if (s_.GLO_TipoTalonario != 3) {
                s_.GLO_NumeroComprobante = n;
                FPLINumeroComprobante.setText(std::to_string(n));
            }
        }
        LOC_AsientoSucursal = 0;
        LOC_AsientoNumero = 0;
        if (!LOC_ComprobanteOPFFA && treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso)) {
            LOC_AsientoSucursal = s_.GLO_UenProceso;
            LOC_AsientoNumero =
                documents::NumeradorSucursal(s_, nombre, s_.GLO_UenProceso, "NUMERADOR_ASIENTOS",
                                             "Numeración de un Asiento", "el número del asiento");
        }
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p = claveCompleta(k);
        p.push_back(Value(FTXTNombre.text()));
        for (const char* c :
             {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO", "MAE_CODIGOPOSTAL",
              "MAE_CODIGOIDENTIFICACION", "MAE_DNICUIT", "MAE_SITUACIONIVA"})
            p.push_back(columna(LOC_RsCuenta, c));
        p.push_back(Value(MCBXRegistroProductores.visible() ? datoCombo(MCBXRegistroProductores) : 0));
        agregar(p, contrato(*this));
        agregar(p, {Value(FTXTProducto.text()), Value(FPDSTotal.value()), Value(datoCombo(MDBCAgrupacion)),
                    Value(FPDSCotizacionDolar.value()), Value(FTXTObservaciones.text())});
        agregar(p, contribuyente(*this));
        agregar(p, referencia(*this));
        const std::int32_t moneda = esInstalacionK()
                                        ? treasury::ParametrosContablesSesion(s_).PAR_GEN_MONEDAPESOS
                                        : datoCombo(MCBXMoneda);
        agregar(p, {Value(FPDSBaseImponible.value()), Value(FPDSTasa.value()), Value(moneda),
                    Value(LOC_AsientoSucursal), Value(LOC_AsientoNumero)});
        if (s_.GLO_TipoTalonario == 3)
            agregar(p, {Value(s_.GLO_CAEComprobante), Value(s_.GLO_VencimientoCAE.ddmmyyyy())});
        else
            agregar(p, {Value(""), Value(kFechaVacia)});
        agregar(p, {Value(""), Value(ModoFormulario), Value(s_.GLO_CodigoUEN)});
        return data::GrabarLlamada(s_, nombre, data::LlamadaProcedimiento("ALTA_RETENCIONESCABEZA", 56), p);
    });
}

bool MFRMVentasComprasRetenciones::GrabarModiCabeza() {
    return documents::PasoGrabacion(s_, "GrabarModiCabeza", [&] {
        Valores p = claveCompleta(business::ClaveDeSesion(s_));
        p.push_back(i16(0));
        agregar(p, contrato(*this));
        agregar(p, {Value(FTXTProducto.text()), Value(FTXTObservaciones.text())});
        agregar(p, contribuyente(*this));
        agregar(p, referencia(*this));
        p.push_back(Value(s_.GLO_CodigoUEN));
        return data::GrabarLlamada(s_, "GrabarModiCabeza",
                                   data::LlamadaProcedimiento("MODI_RETENCIONCABEZA", 34), p);
    });
}

bool MFRMVentasComprasRetenciones::GrabarModiCabezaAsiento() {
    return documents::PasoGrabacion(s_, "GrabarModiCabezaAsiento", [&] {
        return data::GrabarLlamada(
            s_, "GrabarModiCabezaAsiento", data::LlamadaProcedimiento("Modi_AsientosContribuyente", 6),
            {Value(LOC_AsientoSucursal), Value(LOC_AsientoNumero), Value(referenciaAsiento()),
             Value(os::Trim(FTXTContribuyenteRazonSocial.text())), Value(FMSKContribuyenteDNICUIT.value()),
             Value(s_.GLO_CodigoUEN)});
    });
}

bool MFRMVentasComprasRetenciones::GrabarAltaQR() {
    return documents::PasoGrabacion(s_, "GrabarAltaQR", [&] {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p = comprobante(k);
        agregar(p, {Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.ddmmyyyy()), Value(),
                    Value(ModoFormulario), Value(s_.GLO_CodigoUEN)});
        return data::GrabarLlamada(s_, "GrabarAltaQR", data::LlamadaProcedimiento("ALTA_FACTURAVENTAQR", 11),
                                   p);
    });
}

bool MFRMVentasComprasRetenciones::GrabarAltaRenglones(int fila) {
    return documents::PasoGrabacion(s_, "GrabarAltaRenglones", [&] {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        const ui::Grid& g = FSPRItemsParcial;
        Valores p = comprobante(k);
        agregar(p, {i16(fila), Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.ddmmyyyy()),
                    i16(std::atoi(os::Trim(g.value(fila, 1)).c_str())), Value(numero(g.value(fila, 3))),
                    Value(numero(g.value(fila, 5))), Value(numero(g.value(fila, 4)))});
        const Valores c = contrato(*this);
        agregar(p, {c[0], c[1], c[2], Value(ModoFormulario), Value(s_.GLO_CodigoUEN)});
        return data::GrabarLlamada(s_, "GrabarAltaRenglones",
                                   data::LlamadaProcedimiento("ALTA_RETENCIONESRENGLON", 18), p);
    });
}

bool MFRMVentasComprasRetenciones::GrabarAltaCertificadoFinal(int fila) {
    return documents::PasoGrabacion(s_, "GrabarAltaCertificadoFinal", [&] {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        const ui::Grid& g = FSPRComprobantesAplicados;
        const Valores c = contrato(*this);
        Valores p{
            Value("CT"),
            Value("CT"),
            c[0],
            c[1],
            c[2],
            Value(LOC_FechaAperturaContrato.valid() ? LOC_FechaAperturaContrato.ddmmyyyy() : std::string()),
            Value(k.UenCuenta),
            Value(k.CodigoCuenta)};
        agregar(p, comprobante(k));
        for (int col = 5; col <= 9; ++col) p.push_back(Value(os::Trim(g.text(fila, col))));
        agregar(
            p, {Value(FPDTFecha.text()), Value(g.text(fila, 4)), Value(LOC_CampaniaContrato),
                Value(LOC_CargaContrato), i16(0), Value(""), Value(ModoFormulario), Value(s_.GLO_CodigoUEN)});
        return data::GrabarLlamada(s_, "GrabarAltaCertificadoFinal",
                                   data::LlamadaProcedimiento("ALTA_CERTIFICADOFINAL", 26), p);
    });
}

bool MFRMVentasComprasRetenciones::GrabarAltaCtaCte() {
    const double total = std::abs(numero(FPDSTotal.value()));
    documents::MovimientoCtaCte m = documents::MovimientoCtaCteComprobante(s_, business::ClaveDeSesion(s_));
    m.CUOTA = i16(1);
    m.FECHADEUDA = Value(FPDTVencimiento.text());
    m.AFECTACION = Value(LOC_DebeHaber);
    m.AGRUPACION = Value(datoCombo(MDBCAgrupacion));
    m.MONEDA = Value(datoCombo(MCBXMoneda));
    m.CAMBIO = Value(FPDSCotizacionDolar.value());
    m.IMPORTEMONEDA = Value(db::roundHalfEven(total / cotizacion(*this), 4));
    m.IMPORTELOCAL = Value(total);
    m.IMPORTEDIFCAMBIO = i16(0);
    m.DETALLE = Value(FTXTDescripcion.text());
    m.DIFCAMBIO = i16(0);
    m.UENPROCESO = Value(LOC_AsientoSucursal);  // the branch of the voucher's journal entry
    return documents::GrabarMovimientoCtaCte(s_, m);
}

bool MFRMVentasComprasRetenciones::GrabarAltaCtaCteIm() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    documents::ImpuestoCtaCte i = documents::ImpuestoCtaCteComprobante(s_, k);
    i.CODCOMCONIMPOSITIV = Value(k.Codigo);
    i.BASEIMPONIBLE = Value(db::roundHalfEven(numero(FPDSBaseImponible.value()) / cotizacion(*this), 4));
    i.TASA = Value(FPDSTasa.value());
    i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(FPDSTotal.value());
    return documents::GrabarImpuestoCtaCte(s_, i);
}

bool MFRMVentasComprasRetenciones::GrabarAltaComprobanteEnCanje() {
    return documents::PasoGrabacion(s_, "GrabarAltaComprobanteEnCanje", [&] {
        std::int32_t identificacion = 0;
        if (!data::ObtenerIdentificacion(s_, identificacion)) return false;
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p{Value(k.UenCuenta), Value(k.CodigoCuenta)};
        agregar(p, contrato(*this));
        agregar(p, referencia(*this));
        agregar(p, comprobante(k));
        agregar(p, {Value(k.Fecha.ddmmyyyy()), Value(FPDSTotal.value()), Value(ModoFormulario),
                    Value(identificacion), Value(s_.GLO_CodigoUEN)});
        return data::GrabarLlamada(s_, "GrabarAltaComprobanteEnCanje",
                                   data::LlamadaProcedimiento("Alta_ComprobantesEnCanje", 22), p);
    });
}

bool MFRMVentasComprasRetenciones::GrabarBajaComprobanteEnCanje() {
    return documents::PasoGrabacion(s_, "GrabarBajaComprobanteEnCanje", [&] {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p{Value(k.UenCuenta), Value(k.CodigoCuenta)};
        agregar(p, contrato(*this));
        agregar(p, {Value(k.Tipo), Value(FTXTCodigoComprobante.text()), Value(FTXTLetracomprobante.text()),
                    Value(FPLISucursalComprobante.value()), Value(FPLINumeroComprobante.value()),
                    Value(s_.GLO_CodigoUEN)});
        return data::GrabarLlamada(s_, "GrabarBajaComprobanteEnCanje",
                                   data::LlamadaProcedimiento("Baja_ComprobantesEnCanje", 12), p);
    });
}

bool MFRMVentasComprasRetenciones::GrabarModiComprobanteEnCanje() {
    return documents::PasoGrabacion(s_, "GrabarModiComprobanteEnCanje", [&] {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p{Value(k.UenCuenta), Value(k.CodigoCuenta)};
        agregar(p, contrato(*this));
        p.push_back(Value("P"));
        agregar(p, referencia(*this));
        if (ModoFormulario == "A") {
            agregar(p, comprobante(k));
            p.push_back(Value(k.Fecha.ddmmyyyy()));
        } else {
            // Any other mode clears the grain voucher's link.
            p.insert(p.end(), 6, Value::null());
        }
        p.push_back(Value(s_.GLO_CodigoUEN));
        return data::GrabarLlamada(s_, "GrabarModiComprobanteEnCanje",
                                   data::LlamadaProcedimiento("MODI_COMPROBANTESENCANJE_OCRG2459", 20), p);
    });
}

bool MFRMVentasComprasRetenciones::GrabarRetencionesMensuales() {
    const char* nombre = "GrabarRetencionesMensuales";
    return documents::PasoGrabacion(s_, nombre, [&] {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        const std::string& tipo = k.Tipo;
        const std::string& codigo = k.Codigo;
        std::string fechaPeriodo, periodo;
        business::AjustarPeriodoIva(business::PeriodosIvaSesion(s_), k.Fecha.ddmmyyyy(),
                                    k.Fecha.yyyymmdd().substr(0, 6), s_.GLO_SubdiarioIva, fechaPeriodo,
                                    periodo);
        const db::DateTime enPeriodo = db::DateTime::parse(fechaPeriodo).value_or(k.Fecha).dateOnly();
        const db::DateTime vencimiento =
            db::DateTime::parse(FPDTVencimiento.text()).value_or(k.Fecha).dateOnly();
        const bool ganancias = esCodigo(codigo, {"G2784", "D2784", "G2267", "D2267"});
        const std::string mes = (ganancias ? vencimiento : enPeriodo).yyyymmdd().substr(0, 6);
        const bool primaria = SCHKOperacionPrimaria.value();
        // The regime by the producers' registry: registered, suspended, or not registered. A state
        // outside the four known ones keeps the code as the regime.
        auto porRegistro = [&](const char* base) {
            switch (LOC_RegistroProductores) {
                case 1:
                    return std::string(base);
                case 2:
                    return std::string(base) + "S";
                case 0:
                case 3:
                    return std::string(base) + "N";
                default:
                    return codigo;
            }
        };
        std::string regimen = codigo;
        if (tipo == "RI" && primaria)
            regimen = porRegistro("I129");
        else if (tipo == "R3")
            regimen = porRegistro("I310");
        else if ((tipo == "PI" || tipo == s_.Ini.GLO_ComprobanteVentaA ||
                  tipo == s_.Ini.GLO_ComprobanteDebitoVentaA) &&
                 codigo == "I2459")
            regimen = porRegistro("I129");
        const bool compraRHPN = s_.GLO_CompraVenta == "C" && (tipo == "RH" || tipo == "PN");
        const bool conCategoria = MDBCCategoriaGanancias.visible();
        std::int32_t categoria = 0;
        std::string textoCategoria;
        if (conCategoria) {
            categoria = EsRG4325Venta(codigo) && !compraRHPN ? LOC_CategoriaGanancias
                                                             : datoCombo(MDBCCategoriaGanancias);
            textoCategoria = ganancias && !compraRHPN
                                 ? treasury::ObtenerDenominacionGanancias(
                                       s_, static_cast<std::int16_t>(datoCombo(MDBCCategoriaGanancias)))
                                 : MDBCCategoriaGanancias.text();
        }
        const std::string domicilio = DomicilioContribuyente(
            FTXTContribuyenteCalle.text(), FPLIContribuyenteNumero.text(), FTXTContribuyenteBloque.text(),
            FTXTContribuyentePiso.text(), FTXTContribuyenteDepto.text(), FTXTContribuyenteCpostal.text(),
            FTXTContribuyenteCiudad.text());
        const bool alVencimiento =
            esCodigo(codigo, {"G2784", "D2784", "G2267", "D2267", "B3895", "C3895", "B939",  "D3895", "E3895",
                              "D939",  "B4396", "D4396", "BAGRO", "DAGRO", "I129",  "I4325", "D4325", "DI129",
                              "I129D", "C3337", "E3337", "C2459", "P4325", "E2459", "I310",  "DI310"});
        documents::RetencionMensual r = documents::RetencionMensualComprobante(s_, k);
        r.ANIOMES = Value(mes);
        r.TIPCOMRETENCION = Value(primaria || tipo == "R3" ? std::string("CB") : tipo);
        r.CODCOMRETENCION = Value(regimen);
        r.BASERETENCION = Value(FPDSBaseImponible.value());
        r.TASA = Value(FPDSTasa.value());
        r.MINIMONOIMPONIBLE = i16(0);
        r.CONCEPTO = Value(categoria);
        r.TOTALRETENCION = Value(FPDSTotal.value());
        r.RAZONCERTIFICADO = Value(FTXTContribuyenteRazonSocial.text());
        r.DOMICILIOCERTIFICADO = Value(domicilio);
        r.CUITCERTIFICADO = Value(FMSKContribuyenteDNICUIT.value());
        r.LEYENDA = Value(textoCategoria);
        r.FECHAVENCIMIENTO = Value((alVencimiento ? vencimiento : enPeriodo).ddmmyyyy());
        r.CODIGOPOSTAL = Value(LOC_CodigoPostalContribuyente);
        r.REFERENCIA = Value(FTXTObservaciones.text());
        const bool ok = documents::GrabarRetencionMensual(s_, r);
        LOC_NumeroCertificado = r.IDCERTIFICADO.toInt32Or(0);
        return ok;
    });
}

}  // namespace vouchers
