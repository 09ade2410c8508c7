// The perceptions a bank charged on the voucher, as the save's record takes them: the VAT perception and
// the gross-income perception with what both register lines share (the save draws each its own
// certificate number and records them only at branches that keep journal entries).
#include "documents/posting/RetencionMensual.h"
#include "platform/os/Text.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"

namespace treasury::bank_voucher {

namespace {

using db::Value;

// The width of the register's agent (PRR_RAZONCERTIFICADO).
constexpr std::size_t kAnchoAgente = 60;

}  // namespace

RetencionesFacturaBancos IEMFRMFacturaBancos::ArmarRetenciones() {
    RetencionesFacturaBancos p;
    p.percepcionIva = ImporteCaja(Fdblivapercep);
    p.ingresosBrutos = ImporteCaja(Fdblingbrutos);
    p.subtotal = ImporteCaja(FdblSubtotal);
    p.inicial = TipoMovimiento() == movimiento::NotaCredito ? "E" : "C";
    p.vencimiento = FechaGrabar(FmskFechaVencimiento);
    // The VAT period, shown month then year, kept year then month.
    const std::string periodo = Fmskfechaiva.unFmtText();
    const std::string anioMes =
        periodo.size() >= 6 ? periodo.substr(2, 4) + periodo.substr(0, 2) : std::string();
    const std::int32_t postal = CodigoPostalInterno != 0
                                    ? CodigoPostalInterno
                                    : data::CampoSiHay(&PR_Aux_CodigoPostal, "CPT_CODIGO").toInt32Or(0);
    const std::string cuit = FmskCuit.unFmtText();
    const Value ceroMonto("0.00"), cero("0");
    // The perceiving agent: the bank, its name, the account and its name, as much of it as the register
    // keeps (the bank and the account come whole first; the account's name may be cut).
    const std::string agente(os::utf8Prefix(os::Trim(FintBanco.value()) + "-" + os::Trim(FtxtBanco.text()) +
                                                "-" + os::Trim(FtxtCuentaBanco.text()) + "-" +
                                                os::Trim(Ftxtnombrectabanco.text()),
                                            kAnchoAgente));
    documents::RetencionMensual& r = p.linea;
    r.CODIGOUEN = r.CODIGOMAE = cero;
    r.ANIOMES = anioMes.empty() ? Value() : Value(anioMes);
    r.TIPCOMRETENCION = Value("CB");
    r.MINIMONOIMPONIBLE = r.IMPORTEACUMULADO = r.RETENIDOANTERIOR = ceroMonto;
    r.CONCEPTO = cero;
    r.TIPOCONCTACTE = Value(ColumnaCodigo("TCC_TIPO"));
    r.CONCEPTOCTACTE = Value(ColumnaCodigo("TCC_CODIGO"));
    r.SUCURSALIMPUTACION = r.NROIMPUTACION = cero;
    r.CARATULA = cero;
    r.FECHACERTIFICADO = Value(FechaGrabar(FmskFechaEmision));
    r.RAZONCERTIFICADO = Value(agente);
    r.DOMICILIOCERTIFICADO = Value(os::Trim(FtxtDomicilio.text()) + " (" + os::Trim(FtxtCodigoPostal.text()) +
                                   ") " + os::Trim(FtxtLocalidad.text()));
    r.CUITCERTIFICADO = cuit.empty() ? Value() : Value(cuit);
    r.UEN = Value(s_.GLO_CodigoUEN);
    r.CODIGOPOSTAL = Value(postal);
    r.REFERENCIA = Value(FtxtReferencia.text());
    return p;
}

}  // namespace treasury::bank_voucher
