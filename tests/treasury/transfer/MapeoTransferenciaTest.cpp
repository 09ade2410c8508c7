// Each field of a new value transfer's records traced to the columns it stores, on both engines
// (MapeoGrabacion.h): a transfer in of two cheques and cash against a bank line and a concept line,
// with its journal entry, each value of one kind its own, saved into a fresh company and then once
// per field with only that field changed. Through it the document kit's carátula, accounting-line and
// value writers.
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "tests/support/FilasContables.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/CuentasReservadas.h"
#include "tests/treasury/transfer/Transferencias.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/transfer/posting/GrabarTransferencia.h"

namespace {

using namespace transferenciastest;
using namespace tesoreriatest;
namespace col = documents::col;
using prueba::Clase;
using prueba::tipeada5;
using T = treasury::transfer::TransferenciaAGrabar;

// Adds what a save with automatic journal entries reads on top of the base company: reserved
// accounts, number counters, two cheques in transit, an account for concept 3-27 and the entry
// model. The record built by registro relies on these rows, so cheque numbers, concept and
// document code have to change in both places together.
class MapeoTransferencia : public Transferencias {
  protected:
    void SetUp() override {
        Transferencias::SetUp();
        // A skip raised in the base SetUp ends just that function. Without this check the rows
        // below would be written through a connection that may not have been set up.
        if (IsSkipped()) return;
        CuentasReservadas(*admin);
        // The accounts' layout those rows set, in the session's parameters too: a typed account is
        // coded by it.
        treasury::IECargarParametros(s());
        clasesChequeYBancos();
        // The three counters of branch 1 start far apart, at 4566, 70 and 122, so a number drawn
        // from one is not mistaken for a number of another.
        for (const auto& [nombre, valor] :
             {std::pair{"NUMERADOR_CARATULAS", 4566}, std::pair{"NUMERADOR_ASIENTOS", 70},
              std::pair{"NUMERADOR_DEBCRE_BANCARIOS", 122}})
            prueba::fila(*admin, "IESUCURSALESNUM",
                         {{"SUN_CODIGO", std::int16_t{1}}, {"SUN_NUMERADOR", nombre}, {"SUN_VALOR", valor}});
        // Cheques of third parties 100 and 101 in transit.
        for (const char* numero : {"100", "101"})
            prueba::fila(*admin, "IEDOCUMENTOS",
                         {{"DOC_CLASEVALOR", std::int16_t{2}},
                          {"DOC_EMISOR", "7"},
                          {"DOC_NUMERODOC", numero},
                          {"DOC_ORIGENDOC", std::int16_t{0}},
                          {"DOC_ESTADODOC", std::int16_t{7}}});
        // Concept 03-27 goes whole to an account of its own.
        admin->execute(
            "INSERT INTO IECONCONTABLESCTAS (CCC_SUCURSAL, CCC_GRUPOCONTABLE, CCC_CODIGO, CCC_CUENTAFISICA, "
            "CCC_PORCENTAJE) VALUES (1, 3, 27, ?, 100)",
            {Value(prueba::cuenta5(kOtra))});
        // A branch with automatic entries and the transfer's model.
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 1");
        // There is no WHERE, so the setting reaches every document row, including the TRANS row
        // inserted by Transferencias::SetUp. That insert has to come first, or there would be
        // nothing to update.
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 1, CTD_RESUMECUENTAS = 0");
        // Counts on across both loops: VALORES takes 1 for D and 2 for H, CONTABILIDAD 3 and 4,
        // DIFERENCIA_COTIZACION 5 and 6. The pre-increment yields the std::int16_t itself, whereas
        // secuencia + 1 would be promoted to int.
        std::int16_t secuencia = 0;
        for (const char* clave : {"VALORES", "CONTABILIDAD", "DIFERENCIA_COTIZACION"})
            for (const char* lado : {"D", "H"})
                prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                             {{"CTM_SUCURSAL", std::int16_t{1}},
                              {"CTM_CODIGO", "TRANS"},
                              {"CTM_COLUMNA", lado},
                              {"CTM_NROSECUENCIA", ++secuencia},
                              {"CTM_CLAVELOGICA", clave},
                              {"CTM_TIPOENTRADA", std::int16_t{0}},
                              {"CTM_GRUPOCONTABLE", std::int16_t{-1}},
                              {"CTM_CONCONTABLE", std::int32_t{0}},
                              {"CTM_CUENTAFISICA", Value(prueba::cuenta5(kOtra))}});
    }
    // Saves one record and hands back the connection on which its rows can be read. A refused save
    // throws, because a googletest fatal assertion cannot be used in a function that returns a
    // value.
    db::Connection& grabar(const T& t) {
        // Has to precede the save: record after record uses the same cheques and counters, so rows
        // left by an earlier one would look like effects of the changed field.
        empresaNueva();
        std::uint8_t estado = 0;
        if (!treasury::transfer::GrabarTransferencia(s(), t, estado))
            throw std::runtime_error("nothing saved");
        return *admin;
    }
};
// googletest instantiates parameterised tests per fixture class, so the instantiation of the base
// Transferencias does not cover this derived one.
ORV_ON_BOTH_ENGINES(MapeoTransferencia);

// Builds a grid row of 26 cells, columns 0 to 25. Unlisted cells keep their default, and a column
// given twice keeps its last text. The index is not checked, so columns must stay below 26; the
// amount of a value row sits in the last one.
documents::CeldasFila fila(std::initializer_list<std::pair<int, std::string>> celdas) {
    documents::CeldasFila c;
    c.celdas.resize(26);
    for (const auto& [columna, dato] : celdas) c.celdas[static_cast<std::size_t>(columna)] = dato;
    return c;
}

// The record that the edits start from, and it balances: the two H lines give 1250.35 + 3251.60 =
// 4501.95, the three values 1400.55 + 1500.65 + 1600.75 = 4501.95. If it did not, the entry writer
// would already be balancing the base save and an edit would no longer show its own effect alone.
T registro(data::Session& s) {
    T t;
    t.sucursal = 1;
    // The header is addressed by position, so an index one off fills another column without a
    // compile error. The edits in the test show position 3 ending in CAR_FECHAMOVIMIENTO, 12 in
    // CAR_FECHAINGRESO and 27 in CAR_REFERENCIA.
    auto& v = t.cabecera.caratula;
    // The six dates the test edits run from 2 to 7 December 2024, one day apart, and the edits
    // move them by seven days to 9 to 14 December. The two ranges never meet, so a stored date
    // tells its field.
    v[3] = Value("02/12/2024");
    v[4] = Value(std::int16_t{2});
    v[5] = Value(std::int16_t{5});
    v[6] = Value(std::int16_t{7});
    v[7] = Value(std::int16_t{36});
    v[9] = Value("CB");
    v[10] = Value("INVAL");
    v[11] = Value("3");
    v[12] = Value("03/12/2024");
    v[13] = Value(s.GLO_NombrePC);
    v[14] = Value(treasury::FechaVaciaLst(s));
    v[15] = Value("TRANS");
    v[17] = Value(std::int16_t{1});
    for (int p : {22, 23, 25, 33, 34, 35, 39, 40, 41}) v[static_cast<std::size_t>(p)] = Value("0");
    v[27] = Value("Ingreso de la sucursal");
    v[31] = Value(std::int16_t{1});
    for (int p : {32, 36, 37}) v[static_cast<std::size_t>(p)] = Value("1");
    t.cabecera.sinCopia = true;
    t.cabecera.moneda = 1;
    // At a rate of 1.0000 a line's local and currency amounts are equal, and an edited amount is
    // expected in both, as in IMD_NETOLOCAL and IMD_NETOMONEDA.
    t.cabecera.cambio = "1.0000";
    t.uen = "1";
    // Dates are dd/mm/yyyy in the header and here, but yyyymmdd in the grid cells below. The test
    // writes its expected values as yyyy-mm-dd in either case.
    t.fechaIngreso = "04/12/2024";
    const documents::MonedaContable pesos{"1", true, "1"};
    // The first line names an account with its bank data, the second a concept and no account.
    // 0327 is group 3 in two digits followed by concept 27, the pair that SetUp ties to an
    // account.
    t.contabilidad = {{fila({{col::Cuenta, tipeada5(kBanco)},
                             {col::Bancaria, "B"},
                             {col::BanCodComp, "BADEP"},
                             {col::BanFechaMov, "20241205"},
                             {col::BanFechaVen, "20241206"},
                             {col::DH, "H"},
                             {col::Monto, "1250.35"}}),
                       pesos},
                      {fila({{col::Concepto, "0327"}, {col::DH, "H"}, {col::Monto, "3251.60"}}), pesos}};
    // Column 1 holds the class of value, 2 for the cheques and 1 for the cash. The numbers in
    // column 5 have to match the IEDOCUMENTOS rows written by SetUp.
    t.valoresIng = {fila({{1, "2"}, {5, "100"}, {6, "7"}, {13, "0"}, {14, "7"}, {21, "1"}, {25, "1400.55"}}),
                    fila({{1, "2"}, {5, "101"}, {6, "7"}, {13, "0"}, {21, "1"}, {25, "1500.65"}}),
                    fila({{1, "1"}, {6, "7"}, {21, "1"}, {25, "1600.75"}})};
    t.grabarValoresEgr = false;
    business::CabeceraAsiento& a = t.asiento;
    a.ASE_FECHA = db::DateTime::date(2024, 12, 7);
    a.ASE_SUCURSAL = 1;
    a.ASE_NROIMPUTACION = 1;
    a.ASE_TIPOENTIDAD = 7;
    a.ASE_TIPOCONCTACTE = "CB";
    a.ASE_CONCEPTOCTACTE = "INVAL";
    a.ASE_DOCCONTABLE = "TRANS";
    a.ASE_TIPOASIENTO = 1;
    a.ASE_FECHACARGA = s.GLO_FechaResto;
    a.ASE_CLASEMOV = 36;
    // One letter longer than the header's INVAL, so the two can be told apart once stored. This
    // code and referencia both end in ASE_REFERENCIA, where an edit of either has to show.
    t.codigoComprobante = "INVALC";
    t.referencia = "Traspaso de fondos";
    t.caja = 3;
    t.codigoAuditoria = "CB.INVAL";
    return t;
}

// An entry gives a field's name, its kind, its value in the base record, an edit of that field
// alone and the columns expected to follow. An empty column list says that nothing stored may
// change: a UEN of 01 is the same number as 1.
TEST_P(MapeoTransferencia, EachFieldOfANewTransferFeedsItsColumns) {
    // Edits one cell in place. The edits capture this lambda by reference, which holds because it
    // outlives the VerificarMapeo call that runs them.
    const auto celda = [](documents::CeldasFila& f, int c, const std::string& v) {
        f.celdas[static_cast<std::size_t>(c)] = v;
    };
    // The amount edits each add 10.05, moving whole units and cents alike. With the first cheque
    // at 1410.60 the values total 4512.00 against lines of 4501.95, which leaves the entry writer
    // 10.05 to balance.
    prueba::VerificarMapeo<T>(
        registro(s()),
        {
            {"the header's date",
             Clase::Fecha,
             "2024-12-02",
             [](T& t) { t.cabecera.caratula[3] = Value("09/12/2024"); },
             {"IECARATULAS.CAR_FECHAMOVIMIENTO"}},
            {"the header's second date",
             Clase::Fecha,
             "2024-12-03",
             [](T& t) { t.cabecera.caratula[12] = Value("10/12/2024"); },
             {"IECARATULAS.CAR_FECHAINGRESO"}},
            {"the header's text",
             Clase::Texto,
             "Ingreso de la sucursal",
             [](T& t) { t.cabecera.caratula[27] = Value("Ingreso de planta"); },
             {"IECARATULAS.CAR_REFERENCIA"}},
            {"the lines' UEN box", Clase::Opcion, "1", [](T& t) { t.uen = "01"; }, {}},
            {"the lines' entry date",
             Clase::Fecha,
             "2024-12-04",
             [](T& t) { t.fechaIngreso = "11/12/2024"; },
             {"IECARATULASIMPDET.IMD_FECHAMOVIMIENTO", "IEDOCUMENTOSTRA.DOT_TRA_FECHA"}},
            // Another ledger account is another bank account's: the bank movement follows it.
            {"the bank line's account",
             Clase::Codigo,
             tipeada5(kBanco),
             [&](T& t) { celda(t.contabilidad[0].celdas, col::Cuenta, tipeada5(kOtra)); },
             {"IEBANCOSCTACTE.DEU_CODIGOBANCO", "IEBANCOSCTACTE.DEU_CODIGOCTACTE",
              "IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", "IECTBASIENTODET.ASD_CUENTAFISICA"}},
            {"the bank line's bank voucher",
             Clase::Codigo,
             "BADEP",
             [&](T& t) { celda(t.contabilidad[0].celdas, col::BanCodComp, "BADE2"); },
             {"IEBANCOSCTACTE.DEU_CONCEPTOCTACTE", "IECARATULASIMPDET.IMD_BAN_CONCEPTOCTACTE",
              "IECTBASIENTODET.ASD_BAN_CONCEPTOCTACTE"}},
            {"the bank line's movement date",
             Clase::Fecha,
             "2024-12-05",
             [&](T& t) { celda(t.contabilidad[0].celdas, col::BanFechaMov, "20241212"); },
             {"IEBANCOSCTACTE.DEU_FECHAMOVIMIENTO", "IECARATULASIMPDET.IMD_BAN_FECHAMOVIMIENTO",
              "IECTBASIENTODET.ASD_BAN_FECHAMOVIMIENTO"}},
            {"the bank line's due date",
             Clase::Fecha,
             "2024-12-06",
             [&](T& t) { celda(t.contabilidad[0].celdas, col::BanFechaVen, "20241213"); },
             {"IEBANCOSCTACTE.DEU_FECHAVENCIMIENTO", "IECARATULASIMPDET.IMD_BAN_FECHAVENCIMIENTO",
              "IECTBASIENTODET.ASD_BAN_FECHAVENCIMIENTO"}},
            {"the bank line's amount",
             Clase::Importe,
             "1250.35",
             [&](T& t) { celda(t.contabilidad[0].celdas, col::Monto, "1260.40"); },
             {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IEBANCOSCTACTE.DEU_IMPORTEMONEDA",
              "IECARATULASIMPDET.IMD_NETOLOCAL", "IECARATULASIMPDET.IMD_NETOMONEDA",
              "IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            // A concept without accounts gives the entry no line: the entry writer balances the rest.
            {"the concept line's concept",
             Clase::Codigo,
             "0327",
             [&](T& t) { celda(t.contabilidad[1].celdas, col::Concepto, "0328"); },
             {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", "IECTBASIENTODET.*", "IECTBASIENTODET.ASD_TOTAL"}},
            {"the concept line's amount",
             Clase::Importe,
             "3251.60",
             [&](T& t) { celda(t.contabilidad[1].celdas, col::Monto, "3261.65"); },
             {"IECARATULASIMPDET.IMD_NETOLOCAL", "IECARATULASIMPDET.IMD_NETOMONEDA",
              "IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            // The values and the lines balance: an amount changed alone is balanced by the entry writer on
            // the first line of the shorter side.
            {"the first cheque's amount",
             Clase::Importe,
             "1400.55",
             [&](T& t) { celda(t.valoresIng[0], 25, "1410.60"); },
             {"IECARATULASVAL.VAL_TOTAL", "IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL",
              "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the second cheque's amount",
             Clase::Importe,
             "1500.65",
             [&](T& t) { celda(t.valoresIng[1], 25, "1510.70"); },
             {"IECARATULASVAL.VAL_TOTAL", "IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL",
              "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the cash's amount",
             Clase::Importe,
             "1600.75",
             [&](T& t) { celda(t.valoresIng[2], 25, "1610.80"); },
             {"IECARATULASVAL.VAL_TOTAL", "IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL",
              "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the entry's date",
             Clase::Fecha,
             "2024-12-07",
             [](T& t) { t.asiento.ASE_FECHA = db::DateTime::date(2024, 12, 14); },
             {"IECTBASIENTO.ASE_FECHA"}},
            {"the reference's code",
             Clase::Codigo,
             "INVALC",
             [](T& t) { t.codigoComprobante = "INVALD"; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
            {"the reference",
             Clase::Texto,
             "Traspaso de fondos",
             [](T& t) { t.referencia = "Traspaso de valores"; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
            {"the audit's code",
             Clase::Codigo,
             "CB.INVAL",
             [](T& t) { t.codigoAuditoria = "CB.INVA2"; },
             {"AUDITORIA.AUD_INFORMACION"}},
        },
        [&](const T& t) -> db::Connection& { return grabar(t); });
}

}  // namespace
