// The perceptions a supplier charged on the voucher, recorded in the withholding register besides
// the journal entry: the VAT perception, then the gross-income perception as one record or, when the
// perception grid has rows, one record per jurisdiction; each with its own certificate number from
// the branch's numerator, taken inside the save. Only branches that keep journal entries record
// them. The removal takes every record of the voucher away.
#include "data/Recordset.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/TablasTerceros.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Parametros.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <string>
#include <vector>

namespace vouchers {

namespace {

using db::Value;

// A jurisdiction row without postal code in its key, and the address of a postal code not found.
constexpr std::int32_t kCodigoPostalSinClave = 1923;
constexpr const char* kDomicilioSinCodigo = " (1900) LA PLATA";

db::Value columna(const data::Recordset& rs, const char* nombre) {
    if (!rs || rs->eof() || rs->bof() || !rs->hasColumn(nombre)) return {};
    return (*rs)[nombre];
}

std::string texto(const db::Value& v) {
    return os::Trim(v.toText());
}

db::Currency importe(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).value_or(db::Currency{});
}

}  // namespace

std::string MFRMFacturaVarios::DomicilioPercepcion(std::int32_t codigoPostal) {
    const std::string domicilio = os::Trim(FtxtDomicilio.text());
    db::RecordSet cp = s_.Graba_conexion->query(
        "SELECT CPT_CODIGOOFICIAL, CPT_DESCRIPCION FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
        {Value(codigoPostal)});
    if (cp.eof() || cp["CPT_CODIGOOFICIAL"].isNull() || cp["CPT_DESCRIPCION"].isNull())
        return domicilio + kDomicilioSinCodigo;
    return domicilio + " (" + texto(cp["CPT_CODIGOOFICIAL"]) + ") " + texto(cp["CPT_DESCRIPCION"]);
}

void MFRMFacturaVarios::GrabarRetenciones() {
    try {
        const db::Currency percepcionIva = importe(Fdblivapercep.value()),
                           ingresosBrutos = importe(Fdblingbrutos.value());
        if (!treasury::GeneraAsientosSucursal(s_, GI_Cla_CAR_SUCURSAL)) return;
        if (percepcionIva.units <= 0 && ingresosBrutos.units <= 0) return;

        const bool credito = EsNotaCredito();
        const std::string inicial = credito ? "E" : "C";
        const std::string periodo = Fmskfechaiva.unFmtText();  // "mmyyyy"
        const std::string anioMes = (periodo.size() >= 6 ? periodo.substr(2, 4) + periodo.substr(0, 2) : "");
        const db::Currency subtotal = importe(FdblSubtotal.value()),
                           baseIngresos = subtotal + importe(fdblnogravado.value());
        const std::string tipo = texto(columna(PR_CodComprobante, "TCC_TIPO")),
                          codigo = texto(columna(PR_CodComprobante, "TCC_CODIGO"));
        const std::string emision =
            forms::CMObtieneValorControl(*this, FmskFechaEmision, false, false, "DD/MM/AAAA");
        const std::string vencimiento =
            forms::CMObtieneValorControl(*this, FmskFechaVencimiento, false, false, "DD/MM/AAAA");
        const auto vacia = db::DateTime::parse(treasury::ParametroIE(s_, "PAR_GEN_FECHASINI").toText());
        const db::Value postal = columna(PR_CodigoPostal, "CPT_CODIGO");
        const std::int16_t entidad =
            EsVarios() ? static_cast<std::int16_t>(treasury::ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(0))
                       : 1;

        // One record; `fila` 0 for the header's amounts, else the perception grid's row.
        const auto registro = [&](const char* regimen, db::Currency base, db::Currency monto, int fila) {
            // No certificate, no record: a record numbered 0 would not be the supplier's.
            const std::int32_t certificado = documents::NumeradorSucursal(
                s_, "GrabarRetenciones", GI_Cla_CAR_SUCURSAL, "NUMERADOR_CERTIFICADOS",
                "Numeración de un Certificado de Retencion", "el número de certificado");
            double tasa = base.units != 0 ? monto.toDouble() / base.toDouble() * 100 : 0;
            if (fila > 0) tasa = db::roundHalfAwayFromZero(tasa, 2);
            std::int32_t codigoPostal = postal.isNull() ? 0 : postal.toInt32Or(0);
            std::string domicilio = os::Trim(FtxtDomicilio.text()) + " (" +
                                    os::Trim(FtxtCodigoPostal.text()) + ") " + os::Trim(FtxtLocalidad.text());
            if (fila > 0) {
                const std::string clave = FSPRPercepciones.value(fila, 3);
                codigoPostal =
                    clave.empty()
                        ? kCodigoPostalSinClave
                        : db::Value(os::Trim(clave.size() > 16 ? clave.substr(16, 5) : "")).toInt32Or(0);
                domicilio = DomicilioPercepcion(codigoPostal);
            }
            const db::Currency cero;
            documents::RetencionMensual r;
            r.SUCURSAL = Value(GI_Cla_CAR_SUCURSAL);
            r.IDCERTIFICADO = Value(certificado);
            r.TIPOENTIDAD = Value(fila > 0 ? std::int16_t{1} : entidad);
            r.CODIGOUEN = Value(static_cast<std::int16_t>(ValorEntero(FintUenCuenta)));
            r.CODIGOMAE = Value(ValorEntero(FintCodigoCuenta));
            r.ANIOMES = Value(anioMes);
            r.TIPCOMRETENCION = Value("CB");
            r.CODCOMRETENCION = Value(inicial + regimen);
            r.BASERETENCION = Value(base);
            r.TASA = Value(db::Currency::fromDouble(tasa));
            r.MINIMONOIMPONIBLE = r.IMPORTEACUMULADO = r.RETENIDOANTERIOR = Value(cero);
            r.CONCEPTO = Value(std::int16_t{0});
            r.TOTALRETENCION = Value(monto);
            r.TIPOCONCTACTE = Value(tipo);
            r.CONCEPTOCTACTE = Value(codigo);
            r.SUCURSALIMPUTACION = r.NROIMPUTACION = Value(std::int16_t{0});
            r.CLAVEMOVIMIENTO = Value(documents::ConCeros(GI_Cla_CAR_SUCURSAL, 5) +
                                      documents::ConCeros(GL_Cla_CAR_COMPROBA, 10));
            r.CARATULA = Value(std::int32_t{0});
            r.FECHACERTIFICADO = Value(emision);
            r.RAZONCERTIFICADO = Value(FtxtNombreCuenta.text());
            r.DOMICILIOCERTIFICADO = Value(domicilio);
            r.CUITCERTIFICADO = Value(FmskCuit.unFmtText());
            r.LEYENDA = Value("");
            r.UEN = Value(s_.GLO_CodigoUEN);
            r.FECHAVENCIMIENTO =
                Value(vencimiento.empty() && fila == 0 && vacia ? vacia->ddmmyyyy() : vencimiento);
            r.CODIGOPOSTAL = Value(codigoPostal);
            r.REFERENCIA = Value(FtxtReferencia.text());
            documents::AltaRetencionesMensuales(s_, r);
        };

        if (percepcionIva.units > 0) registro("3337", subtotal, percepcionIva, 0);
        if (ingresosBrutos.units > 0) {
            if (FSPRPercepciones.maxRows() == 0) {
                registro("3895", baseIngresos, ingresosBrutos, 0);
            } else {
                for (int fila = 1; fila <= FSPRPercepciones.maxRows(); ++fila) {
                    const db::Currency monto = importe(FSPRPercepciones.value(fila, 2));
                    if (monto.units > 0) registro("3895", baseIngresos, monto, fila);
                }
            }
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_GrabarRetenciones_");
        throw;
    }
}

void MFRMFacturaVarios::BorrarRetenciones() {
    try {
        documents::BajaRetencionesMensualesTer(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_BorrarRetenciones_");
        throw;
    }
}

}  // namespace vouchers
