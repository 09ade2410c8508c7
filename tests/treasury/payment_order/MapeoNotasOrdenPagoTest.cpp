// Each field of a new payment order's D/C row traced to the columns it stores, on both engines
// (MapeoGrabacion.h): the order of MapeoOrdenPago.h with one "D/C Cta. Cte." row, a debit note of
// 2,210.45 pesos to the account 71-3005. Through it the row's imputation line with its copy, on the
// note number the branch draws, and the document kit's D/C writer, which posts the row as a note of one
// instalment wholly applied in the order's currency and rate.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"
#include "treasury/payment_order/posting/ColumnasOrdenPago.h"

#include <string>
#include <vector>

namespace {

using namespace mapeoordenpago;

class MapeoNotasOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_DEBCRE_CUENTAS', 410)");
        // The note's codes, each with the current account its lines take.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CODIGOCTACTE) VALUES "
            "('ND', '03', 'Nota de Débito', 75), ('NC', '04', 'Nota de Crédito Fletes', 76)");
    }
};
ORV_ON_BOTH_ENGINES(MapeoNotasOrdenPago);

// The row's cells by column, as the grid shows them; the note posts the same cells.
struct CeldaNota {
    int columna;
    const char* valor;
    std::string documents::NotaDCCtaCte::*nota;
};
const std::vector<CeldaNota>& Celdas() {
    using N = documents::NotaDCCtaCte;
    static const std::vector<CeldaNota> c = {{1, "409", &N::numero},
                                             {2, "713005", &N::cuenta},
                                             {6, "ND03", &N::codigo},
                                             {10, "72", &N::codigoCtaCte},
                                             {11, "73", &N::claseMov},
                                             {12, "1", &N::tipoEntidad},
                                             {14, "Nota por fletes", &N::detalle},
                                             {15, "D", &N::dh},
                                             {16, "2210.45", &N::monto}};
    return c;
}

R RegistroNotas() {
    R o = Registro();
    po::FilaGrabacion f;
    f.fila = 1;
    f.celdas.assign(po::coldcctacte::Cantidad + 1, std::string());
    documents::NotaDCCtaCte n;
    for (const CeldaNota& c : Celdas()) {
        // The lines read no current account, movement class or entity type of the row.
        if (c.columna < 10 || c.columna > 12) f.celdas[static_cast<std::size_t>(c.columna)] = c.valor;
        n.*c.nota = c.valor;
    }
    o.dcCtaCte = {true, {f}};
    po::CtaCteOrdenPagoAGrabar& k = o.ctasCtes;
    k.conNotas = true;
    k.notas = {n};
    k.documentoNotas = {1, 0, "04/12/2024", Value("77"), 8, importe("4.85")};
    return o;
}

TEST_P(MapeoNotasOrdenPago, EachCellOfAD_CRowFeedsItsColumns) {
    // A cell as the form reads it: into the line's row (when the lines read it) and the note.
    const auto celda = [](int columna, const char* otro) {
        return [columna, otro](R& r) {
            for (const CeldaNota& c : Celdas())
                if (c.columna == columna) r.ctasCtes.notas[0].*c.nota = otro;
            if (columna < 10 || columna > 12)
                r.dcCtaCte.filas[0].celdas[static_cast<std::size_t>(columna)] = otro;
        };
    };
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        // The number the branch draws takes the typed one's place, in the line and in the note.
        {"the row's note number", C::Codigo, "409", celda(1, "408"), {}},
        {"the row's account", C::Codigo, "713005", celda(2, "743006"),
         Con(Lineas({"CODIGOENTIDAD"}), {"IECTASCTES.DEU_CODIGOUEN", "IECTASCTES.DEU_CODIGOMAE"})},
        // Another type and concept: the line takes its current account from the code's row, the note from
        // the row's own cell.
        {"the row's code", C::Codigo, "ND03", celda(6, "NC04"),
         Con(Lineas({"CODIGOCTACTE", "TIPOCONCTACTE", "CONCEPTOCTACTE", "REFERENCIA"}),
             {"LST_CARATULASIMPDET.IMD_DENOMINACION", "IECTASCTES.DEU_TIPOCONCTACTE",
              "IECTASCTES.DEU_CONCEPTOCTACTE"})},
        {"the row's current account", C::Codigo, "72", celda(10, "78"), {"IECTASCTES.DEU_CODIGOCTACTE"}},
        {"the row's movement class", C::Codigo, "73", celda(11, "79"), {"IECTASCTES.DEU_CLASEMOV"}},
        {"the row's entity type", C::Opcion, "1", celda(12, "2"), {"IECTASCTES.DEU_TIPOENTIDAD"}},
        {"the row's detail", C::Texto, "Nota por fletes", celda(14, "Nota por granos"),
         Con(Lineas({"REFERENCIA"}), {"IECTASCTES.DEU_DETALLE"})},
        // The side is the note's letter too.
        {"the row's side", C::Opcion, "D", celda(15, "H"),
         Con(Lineas({"AFECTACION", "CLAVEMOVIMIENTO", "REFERENCIA"}),
             {"IECTASCTES.DEU_AFECTACION", "IECTASCTES.DEU_LETRACBANTE"})},
        // The line in pesos at 1; the note in the order's currency, wholly applied.
        {"the row's amount", C::Importe, "2210.45", celda(16, "2220.55"),
         Con(Lineas({"BRUTOLOCAL", "BRUTOMONEDA", "NETOLOCAL", "NETOMONEDA"}),
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA",
              "IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTEPAGADO"})},
        // The listing copy keeps no grouping of its lines.
        {"the lines' date", C::Fecha, "2024-12-03", [](R& r) { r.fecha = "01/12/2024"; },
         Lineas({"FECHAMOVIMIENTO", "REFERENCIA"})},
        {"the lines' grouping",
         C::Codigo,
         "97",
         [](R& r) { r.agrupacion = "98"; },
         {"IECARATULASIMPDET.IMD_AGRUPACION"}},
        // The notes' point of sale and processing branch.
        {"the notes' branch",
         C::Codigo,
         "1",
         [](R& r) { r.ctasCtes.documentoNotas.sucursal = 2; },
         {"IECTASCTES.DEU_PUNTOVENTACBANTE", "IECTASCTES.DEU_SUCURSAL"}},
        // A note without a due date falls due on the order's date.
        {"the notes' date",
         C::Fecha,
         "2024-12-04",
         [](R& r) { r.ctasCtes.documentoNotas.fecha = "05/12/2024"; },
         {"IECTASCTES.DEU_FECHACBANTE", "IECTASCTES.DEU_FECHADEUDA"}},
        {"the notes' grouping",
         C::Codigo,
         "77",
         [](R& r) { r.ctasCtes.documentoNotas.agrupacion = Value("79"); },
         {"IECTASCTES.DEU_AGRUPACION"}},
        {"the notes' currency",
         C::Codigo,
         "8",
         [](R& r) { r.ctasCtes.documentoNotas.moneda = 9; },
         {"IECTASCTES.DEU_MONEDA"}},
        {"the notes' rate",
         C::Cambio,
         "4.85",
         [](R& r) { r.ctasCtes.documentoNotas.cambio = importe("4.95"); },
         {"IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEDIFCAMBIO",
          "IECTASCTES.DEU_IMPORTEPAGADO"}},
    };
    prueba::VerificarMapeo<R>(RegistroNotas(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
