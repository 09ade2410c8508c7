// What a new barter note saved from its record stores, on both engines: the header's number from the
// book, kilos, grain and campaign, each line's number, relation and delivery note, each line's
// application row completed on the note's side with the quantities exchanged, and the audit row.
#include "grain/barter_note/posting/GrabarNotaCanje.h"
#include "tests/grain/barter_note/NotaCanje.h"
#include "tests/support/ValoresGrabados.h"

namespace {

using namespace notacanjetest;

class NotaCanjeValoresGrabados : public NotaCanje {};
ORV_ON_BOTH_ENGINES(NotaCanjeValoresGrabados);

std::string renglon(const char* columna, int n) {
    return std::string("SELECT ") + columna +
           " FROM NOTACANJERENGLON WHERE RNC_NUMERORENGLON = " + std::to_string(n);
}

// The application row a line settles (its identification, as the selection listed it).
std::string aplicacionDe(const char* columna, int identificacion) {
    return std::string("SELECT ") + columna +
           " FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = " + std::to_string(identificacion);
}

TEST_P(NotaCanjeValoresGrabados, ANewNoteStoresItsHeaderLinesApplicationsAndAudit) {
    // The record as the form fills it from the selection once its checks have summed the kilos, saved
    // with no form.
    MFRMNotaCanjeRenglon& f = alta();
    ASSERT_TRUE(f.ValidarNotaCanje());
    const cn::NotaCanjeAGrabar nota = f.ArmarNotaCanjeAGrabar();
    form_.reset();
    ASSERT_TRUE(cn::GrabarNotaCanje(s(), nota));
    prueba::EsperarValores(
        *admin,
        {
            {"one header", "SELECT COUNT(*) FROM NOTACANJECABEZA", "1"},
            {"the book's number", "SELECT CNC_NUMEROCOMPROBANTE FROM NOTACANJECABEZA", "7"},
            {"the kilos to return: 3 x 20 x (1 + 2 + 1.25)",
             "SELECT CNC_CANTIDADDEVOLVER FROM NOTACANJECABEZA", "255"},
            {"the grain", "SELECT CNC_CARGA FROM NOTACANJECABEZA", "1"},
            {"the campaign", "SELECT CNC_CAMPANIA FROM NOTACANJECABEZA", "2023"},
            {"the account's name", "SELECT CNC_RAZONSOCIALMAE FROM NOTACANJECABEZA", "O'Neil, Hnos."},
            {"three lines", "SELECT COUNT(*) FROM NOTACANJERENGLON", "3"},
            {"the third line's relation", renglon("RNC_RELACIONCANJE", 3), "1.25"},
            {"the quantity exchanged", renglon("RNC_CANTIDAD", 3), "3"},
            {"its delivery note", renglon("RNC_REMITONUMERO", 3), "503"},
            {"the item group", renglon("RNC_RUBRO", 3), "1"},
            {"the item group as its subgroup too", renglon("RNC_SUBRUBRO", 3), "1"},
            {"each line settles its application row",
             "SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE "
             "ARF_FACTURATIPO = 'NK'",
             "3"},
            {"the application row on the note's side", aplicacionDe("ARF_AFECTACION", 2), "D"},
            {"settled by the note", aplicacionDe("ARF_FACTURATIPO", 2), "NK"},
            {"by its number", aplicacionDe("ARF_FACTURANUMERO", 2), "7"},
            {"by the line's number", aplicacionDe("ARF_FACTURARENGLON", 2), "2"},
            {"the quantity exchanged on the invoice side", aplicacionDe("ARF_FACTURACANTIDAD", 2), "3"},
            {"an addition audited", "SELECT AUD_OPERACION FROM AUDITORIA", "A"},
            {"the book left on the next number",
             "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NK'", "8"},
        });
}

}  // namespace
