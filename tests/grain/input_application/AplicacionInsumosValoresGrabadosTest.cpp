// What an input application saved from its record stores, on both engines: the voucher header of each
// order line with its constant columns, the side rule's part and mirrored letter on the application
// rows it completes and creates, the quantities without sign, the part a split row keeps, the line
// numbers only an applied side advances, and the audit row.
#include "tests/grain/input_application/AplicacionInsumos.h"
#include "tests/support/ValoresGrabados.h"

namespace {

using namespace aplicacioninsumostest;

class AplicacionInsumosValoresGrabados : public AplicacionInsumos {
  protected:
    // The plan of the marked rows as the form fills its record, saved from that record with no form.
    void grabarDeRegistro() {
        abrir("A", [&](MFRMAplicacionInsumos& f) {
            const AplicacionInsumosAGrabar a = f.ArmarAplicacionInsumosAGrabar();
            ASSERT_TRUE(GrabarAplicacionInsumos(s(), a));
        });
    }
};
ORV_ON_BOTH_ENGINES(AplicacionInsumosValoresGrabados);

std::string filaAplicacion(const char* columna, int identificacion) {
    return std::string("SELECT ") + columna +
           " FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = " + std::to_string(identificacion);
}

const char* const kNueva =
    "SELECT {} FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO = 'AI' AND ARF_FACTURANUMERO = 1";

std::string nueva(const std::string& columna) {
    std::string q = kNueva;
    return q.replace(q.find("{}"), 2, columna);
}

std::string cabeza(const char* columna) {
    return std::string("SELECT ") + columna +
           " FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'AI' AND FVE_CODIGOCOMPROBANTE = 'AIVEN'";
}

// A delivery of 30 and an invoice of -10 of one order line: the invoice is completed on its remito part,
// the delivery keeps 20 on its own row and the 10 taken go to a new row whose invoice part is the voucher.
TEST_P(AplicacionInsumosValoresGrabados, ADeliveryNettedAgainstAnInvoice) {
    pendiente({1, 30, "S", "RG", 501, 11});
    pendiente({1, -10, "D", "FA", 601, 12});
    grabarDeRegistro();
    prueba::EsperarValores(
        *admin,
        {
            {"one header", cabeza("COUNT(*)"), "1"},
            {"a book not pre-numbered: the header writer's next number", cabeza("FVE_NUMEROCOMPROBANTE"),
             "1"},
            {"the sale condition \"AI\"", cabeza("FVE_CONDICIONVENTA"), "AI"},
            {"the account", cabeza("FVE_CODIGOMAE"), "100"},
            {"no amount", cabeza("FVE_IMPORTETOTAL"), "0"},
            {"the invoice completed on its remito part by the voucher", filaAplicacion("ARF_REMITOTIPO", 12),
             "AI"},
            {"as the voucher's line 1", filaAplicacion("ARF_REMITORENGLON", 12), "1"},
            {"with the invoice's letter mirrored", filaAplicacion("ARF_REMITOENTSAL", 12), "H"},
            {"the quantity without sign", filaAplicacion("ARF_REMITOCANTIDAD", 12), "10"},
            {"the invoice part kept", filaAplicacion("ARF_FACTURANUMERO", 12), "601"},
            {"the delivery keeps what is left pending", filaAplicacion("ARF_REMITOCANTIDAD", 11), "20"},
            {"its invoice part still open", filaAplicacion("ARF_FACTURALETRA", 11), prueba::kNulo},
            {"the part taken: the voucher's line 2 on a new row", nueva("ARF_FACTURARENGLON"), "2"},
            {"on the invoice part, the remito's letter mirrored", nueva("ARF_AFECTACION"), "E"},
            {"the quantity on the invoice part", nueva("ARF_FACTURACANTIDAD"), "10"},
            {"the remito's side as the row's", nueva("ARF_REMITONUMERO"), "501"},
            {"the remito's letter as the row's", nueva("ARF_REMITOENTSAL"), "S"},
            {"and its quantity", nueva("ARF_REMITOCANTIDAD"), "10"},
            {"the order line", nueva("ARF_PEDIDONUMERO"), "1"},
            {"an addition audited", "SELECT AUD_OPERACION FROM AUDITORIA", "A"},
            {"under the code's denomination", "SELECT AUD_TABLA FROM AUDITORIA", "Aplicación de Insumos"},
        });
}

// A barter note's row puts the voucher on the invoice part, as a remito's would: the row's voucher
// keeps the remito part with its own letter.
TEST_P(AplicacionInsumosValoresGrabados, ABarterNoteRowTakesTheVoucherOnItsInvoicePart) {
    pendiente({1, 10, "S", "RG", 501, 11});
    marcar({1, -10, "D", "NK", 701, 0});
    grabarDeRegistro();
    prueba::EsperarValores(
        *admin, {
                    {"the remito completed on its invoice part", filaAplicacion("ARF_FACTURATIPO", 11), "AI"},
                    {"with its letter mirrored", filaAplicacion("ARF_AFECTACION", 11), "E"},
                    {"the note's row: the voucher on the invoice part",
                     "SELECT ARF_REMITOTIPO FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO = 'AI' "
                     "AND ARF_REMITONUMERO = 701",
                     "NK"},
                    {"the note keeps its own letter on the remito part",
                     "SELECT ARF_REMITOENTSAL FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO = 'AI' "
                     "AND ARF_REMITONUMERO = 701",
                     "D"},
                    {"the voucher's letter mirrored on the invoice part",
                     "SELECT ARF_AFECTACION FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO = 'AI' "
                     "AND ARF_REMITONUMERO = 701",
                     "H"},
                });
}

}  // namespace
