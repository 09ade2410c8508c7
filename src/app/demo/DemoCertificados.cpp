// The demo's grain certificates: the deposit certificates' voucher code and book (type "CD", code
// C1116, letter A, branch 1), the company's book of those forms with its C.A.C. (1-1 to 1-5000), and
// certificate CD C1116 A 0001-00000101 of Agropecuaria Los Aromos (1-1001) on form A 1-1234 with its
// application to a final settlement, so that the reprint lists it and its "&Numero Oficial" can
// change its official number (1-1235 onwards is free); 40,000 kilos certified, 28,000 of them applied,
// so that the certificate grid lists it with 12,000 available.
#include "app/demo/AreasDemo.h"
#include "app/demo/EmpresaDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

namespace {

using db::Value;

constexpr std::int32_t kLosAromos = 1001, kCertificado = 101;
// Soybean of this year's campaign, grade 1 with factor; 28,000 kilos of it applied, 12,000 still
// available to withdraw or settle.
constexpr std::int32_t kKilosCertificados = 40000;

}  // namespace

void poblarCertificados(db::Connection& c) {
    codigoComprobante(c, CodigoDemo{"CD", "C1116", "A", "Certificado de Depósito C1116A", 0, "", "",
                                    "ComprobanteCertificado.rpt", "S"});
    insertar(
        c,
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_DESCRIPCION, TCO_NUMEROINICIO, "
        "TCO_NUMEROFINAL, TCO_NUMEROIMPRESO, TCO_PRENUMERADO, TCO_TIPOTALONARIO) VALUES ('CD', ?, 'A', "
        "'Certificados de Depósito', 102, 99999999, 0, 0, 0)",
        {Value(kUenCentral)});
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    insertar(c,
             "INSERT INTO COMPROBANTES (CBT_CUIT, CBT_TIPO, CBT_LETRA, CBT_PUNTOVENTA, CBT_PRIMERNUMERO, "
             "CBT_ULTIMONUMERO, CBT_CAI, CBT_VTOCAI) VALUES ('30712345671', 'CD', 'A', 1, 1, 5000, "
             "'71234567890123', ?)",
             {Value(db::DateTime::date(hoy.year + 2, 12, 31))});
    insertar(
        c,
        "INSERT INTO CERTIFICADOS (CDO_TIPOCERTIFICADO, CDO_CODIGOCERTIFICADO, CDO_LETRACERTIFICADO, "
        "CDO_SUCURSALCERTIFICADO, CDO_NUMEROCERTIFICADO, CDO_FECHACERTIFICADO, CDO_UENPRODUCTOR, "
        "CDO_CODIGOPRODUCTOR, CDO_RAZONSOCIAL, CDO_UENOFICIAL, CDO_NUMEROOFICIAL, CDO_CARGA, CDO_CAMPANIA, "
        "CDO_GRADO, CDO_FACTOR, CDO_KILOSCERTIFICADOS) VALUES ('CD', 'C1116', 'A', 1, ?, ?, ?, ?, "
        "'Agropecuaria Los Aromos S.R.L.', 1, 1234, 1, ?, 1, 1, ?)",
        {Value(kCertificado), Value(hoy), Value(kUenCentral), Value(kLosAromos),
         Value(static_cast<std::int16_t>(hoy.year)), Value(kKilosCertificados)});
    // Applied whole to final settlement LF LQF B 0001-00000055 through partial LP LQP B 0001-00000054.
    insertar(
        c,
        "INSERT INTO CERTIFICADOSFINAL (CYF_TIPOCERTIFICADO, CYF_CODIGOCERTIFICADO, CYF_LETRACERTIFICADO, "
        "CYF_SUCURSALCERTIFICADO, CYF_NUMEROCERTIFICADO, CYF_SECUENCIA, CYF_FECHACERTIFICADO, "
        "CYF_UENPRODUCTOR, CYF_CODIGOPRODUCTOR, CYF_TIPOCOMPROBANTEFINAL, CYF_CODIGOCOMPROBANTEFINAL, "
        "CYF_LETRACOMPROBANTEFINAL, CYF_SUCURSALCOMPROBANTEFINAL, CYF_NUMEROCOMPROBANTEFINAL, "
        "CYF_TIPOCOMPROBANTEPARCIAL, CYF_CODIGOCOMPROBANTEPARCIAL, CYF_LETRACOMPROBANTEPARCIAL, "
        "CYF_SUCURSALCOMPROBANTEPARCIAL, CYF_NUMEROCOMPROBANTEPARCIAL, CYF_FECHAOPERACION, "
        "CYF_KILOSOPERACION, CYF_CAMPANIA, CYF_CARGA, CYF_TIPOAPLICACION, TRA_OPERACION, "
        "TRA_IDENTIFICACION, TRA_SUCURSAL) VALUES ('CD', 'C1116', 'A', 1, ?, 1, ?, ?, ?, 'LF', 'LQF', 'B', "
        "1, 55, 'LP', 'LQP', 'B', 1, 54, ?, 28000, ?, 1, 'F', 'A', 1, ?)",
        {Value(kCertificado), Value(hoy), Value(kUenCentral), Value(kLosAromos), Value(hoy),
         Value(static_cast<std::int16_t>(hoy.year)), Value(kUenCentral)});
}

}  // namespace demo
