#pragma once
// `ComprobanteWSFE`: the request record of an electronic voucher, filled by the issuing form and
// handed to SolicitarCAE, which writes the number, date, CAE and CAE due date back into it.
//
//   documents::ComprobanteWSFE c;
//   c.TipoComprobante = s.GLO_TipoComprobante; c.PtoVta = 3; c.CbteTipo = s.GLO_DocContableAFIP;
//   c.CbteFch = fecha; c.DocTipo = "80"; c.DocNro = "20111111112"; c.Concepto = 1; ...
//   c.CondicionIVAReceptorId = business::ObtenerIdCondicionIvaAFIP(s, situacionIvaCuenta);
//   documents::CLS_ItemIvaWSFE iva;
//   iva.IvaAlic(21); iva.IvaBaseImp(1000); iva.IvaImporte(210);
//   c.Iva.push_back(iva);                          // insertion order is sending order
//   if (documents::SolicitarCAE(s, c)) { /* c.CbteNro, c.CbteFch, c.CAE, c.CAEFchVto */ }
#include "documents/wsfe/CLS_CbtesAsocWSFE.h"
#include "documents/wsfe/CLS_ItemIvaWSFE.h"
#include "documents/wsfe/CLS_ItemTributoWSFE.h"
#include "documents/wsfe/CLS_OpcionalesWSFE.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace documents {

struct ComprobanteWSFE {
    std::string TipoComprobante;    // the system's voucher type (TCC_TIPO): names the QR image
    std::string CodigoComprobante;  // TCC_CODIGO; not sent
    std::string LetraComprobante;   // not sent
    std::int16_t PtoVta = 0;
    std::int32_t CbteNro = 0;  // out: AFIP's last authorised number + 1
    db::DateTime CbteFch;      // in; out: the date AFIP gives with the CAE
    db::DateTime FchVtoPago;   // payment due date (the first instalment's)
    // The period of the services (Concepto 2 and 3); a date not set sends the voucher's date.
    db::DateTime FchServDesde, FchServHasta;
    std::int16_t CbteTipo = 0;  // AFIP's voucher type of the book (GLO_DocContableAFIP)
    std::string DocTipo;        // AFIP's document type ("80" CUIT)
    std::string DocNro;         // digits only; "" when the buyer has none
    std::string CAE;            // out: 14 digits
    db::DateTime CAEFchVto;     // out
    std::int16_t Concepto = 0;  // 1 products, 2 services, 3 both
    std::string MonId;          // "PES", "DOL"; blank = pesos at 1
    double MonCotiz = 0;
    double ImpTotal = 0;
    double ImpTotConc = 0;
    double ImpNeto = 0;
    double ImpOpEx = 0;
    double ImpTrib = 0;
    double ImpIVA = 0;
    std::string PeriodoAsocFchDesde;  // "yyyymmdd"; "" when not used
    std::string PeriodoAsocFchHasta;
    std::vector<CLS_ItemTributoWSFE> Tributos;
    std::vector<CLS_ItemIvaWSFE> Iva;
    std::vector<CLS_OpcionalesWSFE> Opcionales;
    std::vector<CLS_CbtesAsocWSFE> CbtesAsoc;
    // Ours: AFIP's id of the receiver's VAT condition, which AFIP requires with every request
    // (RG 5616); the callers take it from the account's condition (ObtenerIdCondicionIvaAFIP).
    // 0: the condition has none, and no request is made.
    std::int16_t CondicionIVAReceptorId = 0;
    // Ours, out: why AFIP could not be reached before anything was sent (no access: the company's
    // certificate missing or refused, no connection), as the component says it; "" otherwise. The
    // caller tells the user once (AvisarCAENoObtenido).
    std::string SinAcceso;
    // Ours, out: the library's own words of that failure (libcurl's, OpenSSL's; English), for the box's
    // detail; "" when it has none.
    std::string DetalleSinAcceso;
};

}  // namespace documents
