// The perceptions a bank charged on the voucher, recorded in the monthly withholding register besides
// the journal entry: the VAT perception, then the gross-income perception, each with its own certificate
// number from the branch's numerator, drawn inside the save. Only branches that keep journal entries
// record them.
#include "documents/posting/RetencionMensual.h"
#include "documents/posting/TablasTerceros.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Parametros.h"

namespace treasury::bank_voucher {

namespace {

using db::Value;

constexpr const char* kPaso = "GrabarRetencionesMensuales";
// The width of the register's agent (PRR_RAZONCERTIFICADO).
constexpr std::size_t kAnchoAgente = 60;

}  // namespace

void IEMFRMFacturaBancos::GrabarRetencionesMensuales() {
    const db::Currency percepcionIva = ImporteCaja(Fdblivapercep),
                       ingresosBrutos = ImporteCaja(Fdblingbrutos);
    if (!GeneraAsientosSucursal(s_, GI_Cla_CAR_SUCURSAL)) return;
    if (percepcionIva.units <= 0 && ingresosBrutos.units <= 0) return;

    const std::string inicial = TipoMovimiento() == movimiento::NotaCredito ? "E" : "C";
    // The VAT period, shown month then year, kept year then month.
    const std::string periodo = Fmskfechaiva.unFmtText();
    const std::string anioMes =
        periodo.size() >= 6 ? periodo.substr(2, 4) + periodo.substr(0, 2) : std::string();
    const db::Currency subtotal = ImporteCaja(FdblSubtotal);
    const std::string vencimiento = FechaGrabar(FmskFechaVencimiento);
    const auto vacia = db::DateTime::parse(ParametroIE(s_, "PAR_GEN_FECHASINI").toText());
    const std::int32_t postal = CodigoPostalInterno != 0
                                    ? CodigoPostalInterno
                                    : data::CampoSiHay(&PR_Aux_CodigoPostal, "CPT_CODIGO").toInt32Or(0);
    // A null entity type of the banks cannot be recorded: the save fails.
    const std::int16_t entidad = ParametroIE(s_, "PAR_ENT_BANCOS").toInt16();
    const std::string cuit = FmskCuit.unFmtText();
    const Value ceroMonto("0.00"), cero("0");
    // The perceiving agent: the bank, its name, the account and its name, as much of it as the register
    // keeps (the bank and the account come whole first; the account's name may be cut).
    const std::string agente(os::utf8Prefix(os::Trim(FintBanco.value()) + "-" + os::Trim(FtxtBanco.text()) +
                                                "-" + os::Trim(FtxtCuentaBanco.text()) + "-" +
                                                os::Trim(Ftxtnombrectabanco.text()),
                                            kAnchoAgente));

    const auto registro = [&](const char* regimen, db::Currency monto) {
        documents::RetencionMensual r;
        r.SUCURSAL = Value(GI_Cla_CAR_SUCURSAL);
        // No certificate, no line: a line numbered 0 would be no certificate's.
        r.IDCERTIFICADO = Value(documents::IdCertificadoRetencion(s_, kPaso, GI_Cla_CAR_SUCURSAL));
        r.TIPOENTIDAD = Value(entidad);
        r.CODIGOUEN = r.CODIGOMAE = cero;
        r.ANIOMES = anioMes.empty() ? Value() : Value(anioMes);
        r.TIPCOMRETENCION = Value("CB");
        r.CODCOMRETENCION = Value(inicial + regimen);
        r.BASERETENCION = Value(subtotal);
        r.TASA = subtotal.units == 0
                     ? ceroMonto
                     : Value(db::divideHalfEven(db::Currency::fromUnits(monto.units * 100), subtotal));
        r.MINIMONOIMPONIBLE = r.IMPORTEACUMULADO = r.RETENIDOANTERIOR = ceroMonto;
        r.CONCEPTO = cero;
        r.TOTALRETENCION = Value(monto);
        r.TIPOCONCTACTE = Value(ColumnaCodigo("TCC_TIPO"));
        r.CONCEPTOCTACTE = Value(ColumnaCodigo("TCC_CODIGO"));
        r.SUCURSALIMPUTACION = r.NROIMPUTACION = cero;
        r.CLAVEMOVIMIENTO = Value(ClaveComprobante());
        r.CARATULA = cero;
        r.FECHACERTIFICADO = Value(FechaGrabar(FmskFechaEmision));
        r.RAZONCERTIFICADO = Value(agente);
        r.DOMICILIOCERTIFICADO =
            Value(os::Trim(FtxtDomicilio.text()) + " (" + os::Trim(FtxtCodigoPostal.text()) + ") " +
                  os::Trim(FtxtLocalidad.text()));
        r.CUITCERTIFICADO = cuit.empty() ? Value() : Value(cuit);
        r.UEN = Value(s_.GLO_CodigoUEN);
        r.FECHAVENCIMIENTO = Value(vencimiento.empty() && vacia ? vacia->ddmmyyyy() : vencimiento);
        r.CODIGOPOSTAL = Value(postal);
        r.REFERENCIA = Value(FtxtReferencia.text());
        documents::AltaRetencionesMensuales(s_, r);
    };
    if (percepcionIva.units > 0) registro("3337", percepcionIva);
    if (ingresosBrutos.units > 0) registro("3895", ingresosBrutos);
}

}  // namespace treasury::bank_voucher
