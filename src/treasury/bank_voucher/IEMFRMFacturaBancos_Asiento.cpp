// The bank voucher's journal entry as the save's record takes it, read once from the form at
// "Aceptar": the header from the voucher (the save puts the entry and order numbers and the date of the
// VAT period), the taxes with an amount, the total on the bank's ledger account and the voucher's
// currency; the grid's rows come from ArmarRenglones.
#include "documents/GrabacionComprobante.h"
#include "documents/TotalesDocumento.h"
#include "platform/os/Text.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"

namespace treasury::bank_voucher {

namespace {

std::string desde(const std::string& t, std::size_t inicio, std::size_t largo = std::string::npos) {
    return t.size() <= inicio ? std::string() : t.substr(inicio, largo);
}

std::int32_t entero(const std::string& t) {
    const db::Value v(os::Trim(t));
    return !v.toText().empty() && v.isNumeric() ? v.toInt32() : 0;
}

}  // namespace

AsientoFacturaBancos IEMFRMFacturaBancos::ArmarAsiento() {
    AsientoFacturaBancos a;
    const std::string tipo = ColumnaCodigo("TCC_TIPO"), codigo = ColumnaCodigo("TCC_CODIGO");
    a.fechaEmision = FechaGrabar(FmskFechaEmision);
    const std::string periodo = Fmskfechaiva.unFmtText();  // "mmyyyy"
    a.periodoIva = desde(periodo, 2, 4) + desde(periodo, 0, 2);
    const std::string letra = os::Trim(FtxtLetra.text()), numero = os::Trim(FtxtComprobante.text()),
                      puntoVenta = std::to_string(documents::NumeroTexto(FintSucursal.value()));

    business::CabeceraAsiento& c = a.cabecera;
    c.ASE_SUCURSAL = SucursalComprobante;
    c.ASE_NROIMPUTACION = 1;
    c.ASE_TIPOENTIDAD = static_cast<std::int16_t>(entero(ColumnaCodigo("TCC_TIPOENTIDAD")));
    c.ASE_CODIGOENTIDAD = os::Trim(FintBanco.value());
    c.ASE_TIPOCONCTACTE = tipo;
    c.ASE_CONCEPTOCTACTE = codigo;
    c.ASE_DOCCONTABLE = DocContable;
    c.ASE_REFERENCIA = "COMPR. BANC.-MB: " + codigo + "-" + letra + "-" + puntoVenta + "-" + numero + "-" +
                       os::Trim(FtxtBanco.text()) + "-" + os::Trim(FtxtCuentaBanco.text());
    c.ASE_TIPOASIENTO = 1;
    c.ASE_FECHACARGA = s_.GLO_FechaResto;
    c.ASE_CLASEMOV = static_cast<std::uint8_t>(entero(ColumnaCodigo("TCC_CLASEMOV")));
    c.ASE_IVACOMPROBANTE = FtxtLetra.text() + "-" + FintSucursal.value() + "-" + numero;
    c.ASE_IVARAZONSOCIAL = os::Trim(FtxtBanco.text());
    c.ASE_IVACUIT = FmskCuit.unFmtText();

    // The taxes with an amount, then the total on the bank account.
    const struct {
        ui::DecimalBox& caja;
        const char* clave;
    } impuestos[] = {{Fdbliva, "IVA"},
                     {Fdblivarni, "IVA_NO_INSCRIPTO"},
                     {Fdblivapercep, "IVA_PERCEPCION"},
                     {Fdblingbrutos, "INGRESOS_BRUTOS"},
                     {Fdblimpuestos, "OTROS_IMPUESTOS"}};
    for (const auto& i : impuestos)
        if (ImporteCaja(i.caja).units != 0) a.impuestos.emplace_back(i.clave, ImporteCaja(i.caja));
    if (!os::Trim(FdblTotalesGenNeto.value()).empty()) a.total = ImporteCaja(FdblTotalesGenNeto);
    a.columnaTotal = TipoMovimiento() == movimiento::NotaCredito ? "D" : "H";
    a.banco = static_cast<std::int16_t>(documents::NumeroTexto(FintBanco.value()));
    a.cuentaBanco = os::Trim(FtxtCuentaBanco.text());
    a.moneda = MonedaComprobante;
    a.cambio = ImporteCaja(FdblCambio);
    return a;
}

}  // namespace treasury::bank_voucher
