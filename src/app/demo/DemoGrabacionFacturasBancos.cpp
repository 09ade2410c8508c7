// What a bank voucher's posting needs on the demo.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

namespace {

constexpr const char* kGastosBancarios = "00005000010000300001000010000000000";

}  // namespace

// The entry model of "DCBAN" by the keys a bank voucher posts with: its grid rows taxed or not on either
// side (each row brings its account), the taxes on the purchase VAT and perceptions suffered, the other
// taxes on the bank charges, the total on the bank account on either side (the line brings it). The
// register's perception codes of a bank voucher ("CB": the VAT and gross-income perceptions of an
// invoice, "C", or of a credit note, "E"). NUMERADOR_CERTIFICADOS and NUMERADOR_ASIENTOS of the head
// office come from poblarRetenciones and poblarAsientos. After poblarEntradaFacturasBancos.
void poblarGrabacionFacturasBancos(db::Connection& c) {
    std::int16_t secuencia = 10;
    for (const char* lado : {"D", "H"})
        for (const char* clave : {"IMPUTACIONES_GRAVADAS", "IMPUTACIONES_NO_GRAVADAS", "CUENTA_CORRIENTE"})
            lineaModelo(c, "DCBAN", lado, ++secuencia, clave, 0, nullptr);
    const struct {
        const char* clave;
        const char* cuenta;
    } impuestos[] = {{"IVA", kIvaCredito},
                     {"IVA_NO_INSCRIPTO", kIvaCredito},
                     {"IVA_PERCEPCION", kPercIvaSufridas},
                     {"INGRESOS_BRUTOS", kPercIibbSufridas},
                     {"OTROS_IMPUESTOS", kGastosBancarios}};
    for (const auto& i : impuestos) lineaModelo(c, "DCBAN", "D", ++secuencia, i.clave, 2, i.cuenta);
    for (const CodigoDemo& k :
         {CodigoDemo{"CB", "C3337", "X", "Percepción I.V.A. Bancaria", 1, "D", ""},
          CodigoDemo{"CB", "E3337", "X", "Percepción I.V.A. Bancaria (N/C)", 2, "H", ""},
          CodigoDemo{"CB", "C3895", "X", "Percepción II.BB. Bancaria", 1, "D", ""},
          CodigoDemo{"CB", "E3895", "X", "Percepción II.BB. Bancaria (N/C)", 2, "H", ""}})
        codigoComprobante(c, k);
}

}  // namespace demo
