#pragma once
// The writers of the order-line application rows (APLIFACVTAREMITO) a document that settles delivered
// order lines leaves inside its save: the sales and purchase vouchers, the barter note. They act on the
// session's document key (GLO_TipoComprobante ... GLO_CodigoCuentaComprobante, GLO_CodigoUEN). Each is
// one stored procedure run by the save protocol: True when it returned 0, False after the save error
// box; an unexpected error names the writer in ProcesoGrabacion (when still empty) and goes on to the
// save, which rolls back. A new row whose identification its counter cannot give (stored below 0, the
// next one would be below 1) shows the counter's "Numerador Agotado" box and "No se grabó nada.", and
// the writer raises data::GrabacionRehusada (NumeradorRehusadoGrabacion). The side letters come from
// the caller (DocumentoVinculos, LadoDocumento).
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace documents {

// The document the links are written for.
struct DocumentoVinculos {
    std::string Modo;  // "A" writes the links, "B" takes the order counters back
    // A remito (class 9): the remito part of an application row is this document's, its side the
    // remito's entry or exit; otherwise the invoice part, its side the voucher code's afectación.
    bool Remito = false;
    // The purchase voucher completes a row whose linked document is a barter note ("NK") as a remito
    // row ("R"); the sales voucher as an invoice row ("F").
    bool CanjeComoRemito = false;
    // The side letters as the document's record holds them: a remito's entry or exit ("E"/"S"), an
    // invoice's voucher-code afectación ("D"/"H").
    std::string EntradaSalidaRemito;
    std::string Afectacion;
};

// A new application row's other parts: the order line and the linked document (type, code, letter,
// point of sale, number, line, date as shown: empty dates go as null for the order, "01/01/1900" for
// the linked document), the linked side's entry or exit and the article.
struct FilaAplicacion {
    std::string PedidoTipo, PedidoCodigo, PedidoLetra;
    std::int32_t PedidoSucursal = 0, PedidoNumero = 0, PedidoRenglon = 0;
    std::string FechaPedido;
    std::string VinculadoTipo, VinculadoCodigo, VinculadoLetra;
    std::int32_t VinculadoSucursal = 0, VinculadoNumero = 0, VinculadoRenglon = 0;
    std::string FechaVinculado;
    std::string EntradaSalida;
    std::string Rubro;
    std::int32_t Articulo = 0;
};

// Which part of a new row this document takes, the two side letters (the remito's entry or exit, the
// invoice's afectación) and the mode.
struct LadoDocumento {
    bool Remito = false;
    std::string LetraRemito, LetraFactura;
    std::string Modo = "A";
};

// ALTA_APLICFACVTAREMITO: a new application row for line `renglon` of this document and quantity
// `cantidad` (absolute) in both parts.
bool AltaApliFacVtaRemito(data::Session& s, const FilaAplicacion& fila, std::int32_t renglon, double cantidad,
                          const DocumentoVinculos& d);
// The same with this document's part and the letters said by the caller (the input application).
bool AltaApliFacVtaRemito(data::Session& s, const FilaAplicacion& fila, std::int32_t renglon, double cantidad,
                          const LadoDocumento& lado);
// MODI_APLICFACVTAREMITO: the existing row `identificacion` completed with this document's line,
// quantity and pending quantity; `tipoVinculado` and `tipoCanje` give the part letter.
bool ModiApliFacVtaRemito(data::Session& s, std::int32_t renglon, double cantidad, double pendiente,
                          std::int32_t identificacion, const std::string& tipoVinculado,
                          const std::string& tipoCanje, const DocumentoVinculos& d);
// The same with the side letter `letra` this document leaves on its part and the part letter `parte`
// said by the caller ("F" the invoice part, "R" the remito part).
bool ModiApliFacVtaRemito(data::Session& s, const std::string& letra, std::int32_t renglon, double cantidad,
                          double pendiente, const std::string& parte, std::int32_t identificacion);
// MODI_CANTAPLICFACVTAREMITO: the row `identificacion`, split by an input application, keeps only
// `cantidad` (absolute) in its open part `parte` ("R" or "F").
bool ModiCantApliFacVtaRemito(data::Session& s, const std::string& parte, double cantidad,
                              std::int32_t identificacion);
// The part letter MODI_APLICFACVTAREMITO receives: "A" with a barter note of type "RG" on the row,
// "R" for a remito, and for an invoice "F" when the linked type is empty, "RG" or (the sales voucher)
// "NK", else "R".
std::string ParteAplicacion(const std::string& tipoVinculado, const std::string& tipoCanje,
                            const DocumentoVinculos& d);

}  // namespace documents
