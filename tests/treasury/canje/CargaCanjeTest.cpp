// A stored canje opened in view: which stored lines reach which grid, as one table of lines and where
// each shows, and the last state the loads leave (the empty sections, the distribution mark, the value
// lines the shared result set holds). On both engines.
#include "documents/GrillaRetenciones.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "tests/treasury/CuentasReservadas.h"
#include "tests/treasury/canje/Canjes.h"

#include <string>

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

}  // namespace
