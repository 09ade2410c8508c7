// A stored canje opened in view: which stored lines reach which grid, as one table of lines and where
// each shows, and the last state the loads leave (the empty sections, the distribution mark, the value
// lines the shared result set holds). On both engines.
#include "documents/GrillaRetenciones.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "tests/treasury/CuentasReservadas.h"
#include "tests/treasury/canje/Canjes.h"
#include "treasury/library/DetalleCaratula.h"

#include <string>
#include <vector>

namespace {

using namespace canjestest;
using tesoreriatest::pesos;
namespace sa = treasury::canje::subarea;

class CargaCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "IEGANNORMALES",
                     {{"GNO_CONCEPTO", std::int16_t{78}},
                      {"GNO_DENOMINACION", "Alquileres"},
                      {"GNO_MINNOIMPONIB", pesos("0")},
                      {"GNO_TASAINSCRIPTO", pesos("2")},
                      {"GNO_TASANOINSCRIPTO", pesos("2")},
                      {"GNO_IMPSINRET", pesos("0")}});
    }
    // An imputation line of canje 5-123 in group `grupo` of imputation `imputacion`.
    void linea(std::int16_t imputacion, std::int32_t grupo, const char* tipo, const char* codigo,
               const char* clave, const prueba::Columnas& otras = {}) {
        prueba::fila(*admin, "IECARATULASIMPDET",
                     tesoreriatest::conColumnas({{"IMD_SUCURSAL", std::int16_t{5}},
                                                 {"IMD_CARATULA", std::int32_t{123}},
                                                 {"IMD_NROIMPUTACION", imputacion},
                                                 {"IMD_GRUPOLINEA", grupo},
                                                 {"IMD_TIPOENTIDAD", std::int16_t{1}},
                                                 {"IMD_CODIGOENTIDAD", "000010000001001"},
                                                 {"IMD_TIPOCONCTACTE", tipo},
                                                 {"IMD_CONCEPTOCTACTE", codigo},
                                                 {"IMD_CLAVEMOVIMIENTO", clave},
                                                 {"IMD_AFECTACION", "D"},
                                                 {"IMD_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 28)},
                                                 {"IMD_MONEDA", std::int16_t{1}},
                                                 {"IMD_CAMBIO", pesos("1")},
                                                 {"IMD_BRUTOLOCAL", pesos("10")},
                                                 {"IMD_NETOLOCAL", pesos("10")},
                                                 {"IMD_NETOMONEDA", pesos("10")}},
                                                otras));
    }
    void valor(std::int16_t linea, std::int16_t sentido, const char* total) {
        prueba::fila(*admin, "IECARATULASVAL",
                     {{"VAL_SUCURSAL", std::int16_t{5}},
                      {"VAL_CARATULA", std::int32_t{123}},
                      {"VAL_NROLINEA", linea},
                      {"VAL_VALORINGEGR", sentido},
                      {"VAL_CLASEVALOR", std::int16_t{1}},
                      {"VAL_CODIGOMONEDA", std::int16_t{1}},
                      {"VAL_TOTAL", pesos(total)}});
    }
    // An own-farm distribution line of ledger row `renglon`, of note DI DCA I 5-`numero`.
    void distribucion(std::int32_t renglon, std::int32_t numero) {
        prueba::fila(*admin, "IETERCEROSCOMEP",
                     {{"TEP_SUCURSAL", std::int16_t{5}},
                      {"TEP_IDCOMPROBANTE", std::int32_t{123}},
                      {"TEP_LINEA", renglon},
                      {"TEP_TIPOCOMPROBANTE", "DI"},
                      {"TEP_CODIGOCOMPROBANTE", "DCA"},
                      {"TEP_LETRACOMPROBANTE", "I"},
                      {"TEP_SUCURSALCOMPROBANTE", std::int32_t{5}},
                      {"TEP_NUMEROCOMPROBANTE", numero},
                      {"TEP_IMPORTE", pesos("10")}});
    }
};

ORV_ON_BOTH_ENGINES(CargaCanje);

// Each section takes its own group range of imputation 1 only; the values by their direction; a
// withholding of an unknown regime makes no row, one at a particular rate names it; the ledger row
// with two distribution lines is marked once; an empty section has no rows at all.
TEST_P(CargaCanje, EachStoredLineShowsInItsOwnGridOnly) {
    linea(1, 1, "FC", "FAC", "A000010000000120");
    linea(2, 2, "FC", "FAC", "A000010000000121");  // another imputation
    linea(1, 200001, "", "CB", "00005000010000100003000010000000000");
    linea(1, 600000, "FC", "FAC", "A000010000000122");  // beyond every section
    linea(1, 400001, "RJ", "G2784", "",
          {{"IMD_CONCEPTORETEN", "78"}, {"IMD_TIPODRR", "P"}, {"IMD_PORCDRR", pesos("1.5")}});
    linea(1, 400002, "RX", "X999", "");  // no regime of the three
    valor(1, 1, "100");
    valor(2, 2, "60");
    valor(3, 3, "7");  // neither direction
    distribucion(1, 1);
    distribucion(1, 2);
    abrir(4, [&](IEMFRMCanjes& f) {
        struct Seccion {
            ui::Grid* grid;
            int subArea, filas;
        };
        const Seccion secciones[] = {
            {&f.SsprCtaCte, sa::CtaCte, 1},           {&f.SsprDCCtaCte, sa::DCCtaCte, 0},
            {&f.SsprVarios, sa::Varios, 0},           {&f.SsprDCContabilidad, sa::DCContabilidad, 1},
            {&f.SsprRetenciones, sa::Retenciones, 1}, {&f.SsprValoresIng, sa::ValoresIng, 1},
            {&f.SsprValoresEgr, sa::ValoresEgr, 1}};
        for (const Seccion& sc : secciones) {
            EXPECT_EQ(sc.grid->maxRows(), sc.filas) << sc.grid->name();
            if (sc.filas == 0) {
                EXPECT_EQ(f.Tabla(sc.subArea).CantidadFilas, 0) << sc.grid->name();
            }
        }
        EXPECT_EQ(f.SsprCtaCte.value(1, treasury::canje::colctacte::Numero), "120");
        EXPECT_EQ(f.SsprRetenciones.value(1, documents::colretencion::Retencion),
                  "78 - GANANCIAS DN 830 Alquileres (TP:1.50)");
        EXPECT_EQ(f.SsprDCContabilidad.value(1, documents::col::Distribucion), "Dist");
        EXPECT_EQ(db::Currency::parse(f.FdblValoresIngTotal.value()), pesos("100"));
        // The two value grids share one result set: the outgoing values were read last.
        ASSERT_TRUE(f.PR_Det_Valores.has_value());
        EXPECT_EQ(data::CampoSiHay(&f.PR_Det_Valores, "VAL_VALORINGEGR").toInt32(), 2);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// The ledger lines name their accounts row by row: a section of lines on two accounts, taken in turn,
// and on one that the chart lacks, shows each row's own account and its name.
TEST_P(CargaCanje, EachLedgerLineShowsItsOwnAccount) {
    using namespace tesoreriatest;
    CuentasReservadas(*admin);
    treasury::IECargarParametros(s());  // the chart's levels
    struct Renglon {
        std::int32_t grupo;
        std::string cuenta;
        const char* referencia;
    };
    const Renglon renglones[] = {{200001, prueba::cuenta5(kLibre), "CUENTA 12"},
                                 {200002, prueba::cuenta5(kOtra), "CUENTA 13"},
                                 {200003, prueba::cuenta5(kLibre), "CUENTA 12"},
                                 {200004, prueba::cuenta5(99), ""},
                                 {200005, prueba::cuenta5(kOtra), "CUENTA 13"}};
    for (const Renglon& r : renglones) linea(1, r.grupo, "", "CB", r.cuenta.c_str());
    abrir(4, [&](IEMFRMCanjes& f) {
        ASSERT_EQ(f.SsprDCContabilidad.maxRows(), 5);
        int fila = 0;
        for (const Renglon& r : renglones) {
            ++fila;
            EXPECT_EQ(f.SsprDCContabilidad.value(fila, documents::col::Referencia), r.referencia)
                << "row " << fila;
            EXPECT_EQ(f.SsprDCContabilidad.value(fila, documents::col::Cuenta),
                      "5010203" + r.cuenta.substr(23, 2))
                << "row " << fila;
        }
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// What every grid shows, cell by cell (its value and its text), with the sets each section kept.
struct Vista {
    std::vector<std::vector<std::string>> celdas;
    std::vector<std::size_t> columnasLeidas;
};
Vista vista(IEMFRMCanjes& f) {
    Vista v;
    for (ui::Grid* g : {&f.SsprCtaCte, &f.SsprDCCtaCte, &f.SsprVarios, &f.SsprDCContabilidad,
                        &f.SsprRetenciones, &f.SsprValoresIng, &f.SsprValoresEgr}) {
        std::vector<std::string>& celdas = v.celdas.emplace_back();
        celdas.push_back(std::to_string(g->maxRows()) + "x" + std::to_string(g->maxCols()));
        for (int fila = 1; fila <= g->maxRows(); ++fila)
            for (int columna = 1; columna <= g->maxCols(); ++columna)
                celdas.push_back(g->name() + "(" + std::to_string(fila) + "," + std::to_string(columna) +
                                 ") " + g->value(fila, columna) + " | " + g->text(fila, columna));
    }
    for (const data::Recordset* rs : {&f.PR_Det_CtaCte, &f.PR_Det_DCCtaCte, &f.PR_Det_Varios,
                                      &f.PR_Det_DCContabilidad, &f.PR_Det_Valores})
        v.columnasLeidas.push_back(*rs ? (*rs)->columns().size() : 0);
    return v;
}

// A canje whose every section holds a line with every stored column filled shows each cell alike
// whether its sections read every column of their lines or only those their cells read; and the
// current-account items and the ledger lines do keep fewer columns than the table has.
TEST_P(CargaCanje, EachCellShowsAsWithEveryColumnRead) {
    const prueba::Columnas todas = {{"IMD_CODIGOCTACTE", std::int32_t{7}},
                                    {"IMD_DIVISMOVIMIENTO", "00002"},
                                    {"IMD_NETOLOCAL", pesos("10.5")},
                                    {"IMD_NETOMONEDA", pesos("5.25")},
                                    {"TRA_OPERACION", "A"},
                                    {"TRA_IDENTIFICACION", std::int32_t{9}},
                                    {"TRA_SUCURSAL", std::int16_t{5}},
                                    {"IMD_POPSUCURSAL", std::int16_t{5}},
                                    {"IMD_POPNUMERO", std::int32_t{77}},
                                    {"IMD_MONEDA", std::int16_t{2}},
                                    {"IMD_CAMBIO", pesos("2")},
                                    {"IMD_AGRUPACION", std::int32_t{4}},
                                    {"IMD_AUXILIAR", pesos("1.1")},
                                    {"IMD_DEUDAMONEDA", pesos("6.5")},
                                    {"IMD_DEUDALOCAL", pesos("13")},
                                    {"IMD_BRUTOMONEDA", pesos("7")},
                                    {"IMD_BRUTOLOCAL", pesos("14")},
                                    {"IMD_TIPODRR", "P"},
                                    {"IMD_PORCDRR", pesos("1.5")},
                                    {"IMD_CONCEPTORETEN", std::int32_t{78}},
                                    {"IMD_MONTODRRMONEDA", pesos("3")},
                                    {"IMD_IMPORTEDRR1", pesos("0.5")},
                                    {"IMD_MONTODRR", pesos("6")},
                                    {"IMD_IMPORTEDRR2", pesos("0.25")},
                                    {"IMD_REFERENCIA", "Ref 120"},
                                    {"IMD_DENOMINACION", "Agro Norte S.A."},
                                    {"IMD_BAN_TIPOCONCTACTE", "NB"},
                                    {"IMD_BAN_CONCEPTOCTACTE", "ND"},
                                    {"IMD_BAN_CLAVEMOVIMIENTO", "B000050000000044"},
                                    {"IMD_BAN_DIVISMOVIMIENTO", "00001"},
                                    {"IMD_BAN_DETALLE", "Detalle bancario"},
                                    {"IMD_BAN_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 27)},
                                    {"IMD_BAN_FECHAVENCIMIENTO", db::DateTime::date(2024, 12, 27)}};
    linea(1, 1, "FC", "FAC", "A000010000000120", todas);
    linea(1, 2, "FC", "FAC", "000010000000121",
          tesoreriatest::conColumnas(todas, {{"IMD_MONEDA", std::int16_t{1}}}));
    linea(1, 100001, "ND", "DEB", "A000010000000130", todas);
    linea(1, 300001, "FC", "FAC", "000050000000044", todas);
    linea(1, 200001, "", "CB", "00005000010000100003000010000000000",
          tesoreriatest::conColumnas(todas, {{"IMD_AFECTACION", "H"}}));
    linea(1, 200002, "", "CT", "000050000000012", todas);
    linea(1, 400001, "RJ", "G2784", "", todas);
    valor(1, 1, "100");
    valor(2, 2, "60");
    // Every stored column of the lines holds a value, so that one left unread shows.
    db::RecordSet guardadas = admin->query("SELECT * FROM IECARATULASIMPDET");
    for (; !guardadas.eof(); guardadas.moveNext())
        for (std::size_t i = 0; i < guardadas.columns().size(); ++i) {
            EXPECT_FALSE(guardadas.currentRow()[i].isNull()) << guardadas.columns()[i].name;
        }

    const auto cargar = [&] {
        Vista v;
        abrir(4, [&](IEMFRMCanjes& f) {
            v = vista(f);
            f.clickControl(f.ScmdSalir);
        });
        return v;
    };
    Vista completa;
    {
        const treasury::LecturaCompletaDetalle todasLasColumnas;
        completa = cargar();
    }
    const Vista leida = cargar();
    ASSERT_EQ(leida.celdas.size(), completa.celdas.size());
    for (std::size_t g = 0; g < completa.celdas.size(); ++g) {
        EXPECT_EQ(leida.celdas[g], completa.celdas[g]);
        EXPECT_GT(completa.celdas[g].size(), 1u) << completa.celdas[g][0];
    }
    const std::size_t columnas = guardadas.columns().size();
    EXPECT_EQ(completa.columnasLeidas[0], columnas);
    EXPECT_LT(leida.columnasLeidas[0], columnas / 2);  // the current-account items
    EXPECT_LT(leida.columnasLeidas[3], columnas / 2);  // the ledger lines
    EXPECT_TRUE(host().messages().empty());
}

}  // namespace
