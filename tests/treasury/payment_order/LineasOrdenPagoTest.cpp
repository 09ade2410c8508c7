// The payment order's imputation lines on the treasury documents' line record: the grid's rows numbered
// in its range and copied under its section, the call by option 40 with the request a line came from,
// the fields every line shares, and a line read back by the stored order's grid. On both engines.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "tests/treasury/payment_order/OrdenesPago.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/ReferenciasImputacion.h"
#include "treasury/payment_order/posting/LineasOrdenPago.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ordenespagotest;
namespace po = treasury::payment_order;
using treasury::RegistroImputacion;
namespace campoimp = treasury::campoimp;

class LineasOrdenPago : public OrdenesPago {
  protected:
    // Three rows and an empty last one of grid `g`, written for the order 1-50 in one save. Each row
    // holds a value where the user types, as a row with data does.
    void escribir(IEMFRMOrdenesPago& f, ui::Grid& g, int subArea, treasury::RangoGrupos rango, int seccion) {
        g.setMaxRows(4);
        const int tipeada = forms::BuscarPrimeraColumna(f, g, f.Tabla(subArea));
        for (int fila = 1; fila <= 3; ++fila) {
            g.setValue(fila, 5, "FC");
            if (tipeada != 5) g.setValue(fila, tipeada, "1");
        }
        const auto pasos = [&] {
            return po::GrabarLineasGrilla(s(), {{f, g, f.Tabla(subArea), s()}, true, rango, seccion}, 1, 50,
                                          [&](int fila, RegistroImputacion& r, bool conPop) {
                                              r.poner(campoimp::TipoConCtaCte, db::Value(g.value(fila, 5)));
                                              r.poner(campoimp::Moneda, db::Value(fila == 1 ? "2" : ""));
                                              r.poner(campoimp::Cambio, db::Value(fila == 1 ? "2.5" : ""));
                                              r.poner(campoimp::TipoDrr, db::Value(""));
                                              r.directo(campoimp::Referencia, "Fila " + std::to_string(fila));
                                              if (fila == 2) po::PonerPopLinea(r, conPop, 2, 9);
                                              return std::string("Factura");
                                          });
        };
        ASSERT_EQ(data::GrabarEnTransaccionPropia(s(), pasos), data::FinGrabacion::Confirmada);
    }
    std::vector<std::string> filas(const char* sql) {
        std::vector<std::string> v;
        for (db::RecordSet r = admin->query(sql); !r.eof(); r.moveNext()) {
            std::string t;
            for (int i = 0; i < r.fieldCount(); ++i)
                t += (i ? " " : "") + (r.field(i).isNull() ? std::string("-") : r.field(i).toText());
            v.push_back(t);
        }
        return v;
    }
};

// The current-account grid's three rows give lines 1 to 3 of section 1, the D/C grid's 100001 to
// 100003 of section 2; an empty last row is not written.
TEST_P(LineasOrdenPago, TheRowsOfAGridAreNumberedInItsRangeAndSection) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        escribir(f, f.SsprCtaCte_, po::subarea::CtaCte, treasury::grupos::CtaCte,
                 treasury::seccionlst::CtaCte);
        escribir(f, f.SsprDCCtaCte, po::subarea::DCCtaCte, treasury::grupos::DCCtaCte,
                 treasury::seccionlst::DCCtaCte);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(
        filas("SELECT IMD_GRUPOLINEA, IMD_NROIMPUTACION, IMD_REFERENCIA FROM IECARATULASIMPDET ORDER BY 1"),
        (std::vector<std::string>{"1 1 Fila 1", "2 1 Fila 2", "3 1 Fila 3", "100001 1 Fila 1",
                                  "100002 1 Fila 2", "100003 1 Fila 3"}));
    EXPECT_EQ(
        filas("SELECT IMD_GRUPOLINEA, IMD_SECCION, IMD_DENOMINACION FROM LST_CARATULASIMPDET ORDER BY 1"),
        (std::vector<std::string>{"1 1 Factura", "2 1 Factura", "3 1 Factura", "100001 2 Factura",
                                  "100002 2 Factura", "100003 2 Factura"}));
    // What every line carries: field 15 "0", 26 and 28 empty, the empty date in 37 and 38 (sent as
    // "01/01/1900"), the installation's UEN; an empty text Null, an empty number 0.
    db::RecordSet l = admin->query("SELECT * FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA = 2");
    ASSERT_FALSE(l.eof());
    EXPECT_EQ(l["IMD_AUXILIAR"].toCurrency(), db::Currency{});
    EXPECT_TRUE(l["IMD_IMPORTEDRR1"].isNull());
    EXPECT_TRUE(l["IMD_IMPORTEDRR2"].isNull());
    EXPECT_EQ(l["IMD_BAN_FECHAMOVIMIENTO"].toDate().yyyymmdd(), "19000101");
    EXPECT_EQ(l["IMD_BAN_FECHAVENCIMIENTO"].toDate().yyyymmdd(), "19000101");
    EXPECT_EQ(l["TRA_SUCURSAL"].toInt32(), 1);
    EXPECT_TRUE(l["IMD_TIPODRR"].isNull());
    EXPECT_EQ(l["IMD_MONEDA"].toInt32(), 0);
    db::RecordSet uno =
        admin->query("SELECT IMD_MONEDA, IMD_CAMBIO FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA = 1");
    EXPECT_EQ(uno["IMD_MONEDA"].toInt32(), 2);
    EXPECT_EQ(uno["IMD_CAMBIO"].toCurrency(), tesoreriatest::pesos("2.5"));
}

// Option 40 exactly "1": the 41-field call, with the request of a line (0 and 0 for none); any other
// value, empty included: the 39-field one, no request stored.
TEST_P(LineasOrdenPago, OptionFortyChoosesTheCallWithTheRequest) {
    struct Caso {
        const char* opcion;
        std::vector<std::string> pops;
    };
    for (const Caso& c : {Caso{"1", {"1 0 0", "2 2 9", "3 0 0"}}, Caso{"0", {"1 - -", "2 - -", "3 - -"}},
                          Caso{"2", {"1 - -", "2 - -", "3 - -"}}, Caso{"", {"1 - -", "2 - -", "3 - -"}}}) {
        SCOPED_TRACE(c.opcion);
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        admin->execute("DELETE FROM IECARATULASIMPDET");
        if (*c.opcion) prueba::opcion(*admin, 1, 40, c.opcion);
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            escribir(f, f.SsprCtaCte_, po::subarea::CtaCte, treasury::grupos::CtaCte,
                     treasury::seccionlst::CtaCte);
            f.clickControl(f.SCMDSalir);
        });
        EXPECT_EQ(
            filas("SELECT IMD_GRUPOLINEA, IMD_POPSUCURSAL, IMD_POPNUMERO FROM IECARATULASIMPDET ORDER BY 1"),
            c.pops);
    }
}

// A line written by the record reads back in the stored order's grid with its currency and rate.
TEST_P(LineasOrdenPago, ALineReadsBackWithItsCurrencyAndRate) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        escribir(f, f.SsprDCContabilidad, po::subarea::DCContabilidad, treasury::grupos::DCContabilidad,
                 treasury::seccionlst::DCContabilidad);
        f.clickControl(f.SCMDSalir);
    });
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        f.LlenarSolapa(po::solapa::DCContabilidad);
        ASSERT_GE(f.SsprDCContabilidad.maxRows(), 1);
        EXPECT_EQ(f.SsprDCContabilidad.value(1, 18), "2");
        EXPECT_EQ(db::Currency::parse(f.SsprDCContabilidad.value(1, 20)), db::Currency::parse("2.5"));
        f.clickControl(f.SCMDSalir);
    });
}

// A tab that is not available writes nothing; nor does a grid with only its empty row.
TEST_P(LineasOrdenPago, AnUnavailableTabOrAnEmptyGridWritesNothing) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.SsprCtaCte_.setMaxRows(1);
        int llamadas = 0;
        const auto llenar = [&](int, RegistroImputacion&, bool) {
            ++llamadas;
            return std::string();
        };
        data::GrabarEnTransaccionPropia(s(), [&] {
            EXPECT_FALSE(po::GrabarLineasGrilla(s(),
                                                {{f, f.SsprCtaCte_, f.Tabla(po::subarea::CtaCte), s()},
                                                 true,
                                                 treasury::grupos::CtaCte,
                                                 treasury::seccionlst::CtaCte},
                                                1, 50, llenar));
            f.SsprCtaCte_.setValue(1, 5, "FC");
            EXPECT_FALSE(po::GrabarLineasGrilla(s(),
                                                {{f, f.SsprCtaCte_, f.Tabla(po::subarea::CtaCte), s()},
                                                 false,
                                                 treasury::grupos::CtaCte,
                                                 treasury::seccionlst::CtaCte},
                                                1, 50, llenar));
            return true;
        });
        EXPECT_EQ(llamadas, 0);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET"), 0);
}

// A row's payment goes in the instalment's currency at the row's rate (1 when its cell holds no
// amount), gross and net alike, beside its local amount and its discount or surcharge in both
// currencies. Rows the writer leaves out write no line (none written: the writer hears so), lines it
// keeps from the copy are not copied, each filter alone or both. A rate of 0 fails with error 11
// naming the row and its grid.
TEST_P(LineasOrdenPago, APaymentGoesAtTheRowsRateAndARateOfZeroFails) {
    struct Fila {
        const char *pago, *cambio, *drrMoneda, *drr;
    };
    using Filtro = std::function<bool(int)>;
    const Filtro sinTercera = [](int fila) { return fila != 3; };
    const Filtro sinSegunda = [](int fila) { return fila != 2; };
    const Filtro ninguna = [](int) { return false; };
    const std::vector<Fila> pagos = {{"1500", " 2.5 ", "12", "30"},
                                     {"700", "", "3", "9"},
                                     {"40", "1", "1", "2"},
                                     {"100", "8", "1.5", "7"}};
    const std::vector<std::string> importes = {"1 600 1500 12 30 600 1500", "2 700 700 3 9 700 700",
                                               "3 40 40 1 2 40 40", "4 12.5 100 1.5 7 12.5 100"};
    struct Caso {
        const char* nombre;
        Filtro conLinea, conCopia;
        std::vector<int> lineas, copias;
    } casos[] = {
        {"both filters", sinTercera, sinSegunda, {1, 2, 4}, {1, 4}},
        {"rows only", sinTercera, {}, {1, 2, 4}, {1, 2, 4}},
        {"copies only", {}, sinSegunda, {1, 2, 3, 4}, {1, 3, 4}},
        {"no row", ninguna, {}, {}, {}},
    };
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        const auto grabar = [&](std::int32_t caratula, const std::vector<Fila>& fs, const Filtro& conLinea,
                                const Filtro& conCopia) {
            g.setMaxRows(static_cast<int>(fs.size()) + 1);
            const int tipeada = forms::BuscarPrimeraColumna(f, g, f.Tabla(po::subarea::CtaCte));
            for (int fila = 1; fila <= g.maxRows(); ++fila)
                g.setValue(fila, tipeada, fila <= static_cast<int>(fs.size()) ? "1" : "");
            data::TransaccionGrabacion t(s());
            const bool alguna = po::GrabarLineasGrilla(
                s(),
                {{f, g, f.Tabla(po::subarea::CtaCte), s()},
                 true,
                 treasury::grupos::CtaCte,
                 treasury::seccionlst::CtaCte,
                 conLinea,
                 conCopia},
                1, caratula, [&](int fila, RegistroImputacion& r, bool) {
                    const Fila& x = fs[static_cast<std::size_t>(fila - 1)];
                    r.poner(campoimp::TipoConCtaCte, db::Value("FC"));
                    r.poner(campoimp::Moneda, db::Value("2"));
                    r.poner(campoimp::TipoDrr, db::Value(""));
                    po::PonerPagoLinea(r, *db::Currency::parse(x.pago), x.pago, x.cambio, x.drrMoneda, x.drr,
                                       fila, "Cuentas Corrientes");
                    return std::string("Factura");
                });
            EXPECT_TRUE(t.CommitTrans());
            return alguna;
        };
        std::int32_t caratula = 60;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            ++caratula;
            EXPECT_EQ(grabar(caratula, pagos, c.conLinea, c.conCopia), !c.lineas.empty());
            const std::string donde = " WHERE IMD_CARATULA = " + std::to_string(caratula) + " ORDER BY 1";
            std::vector<std::string> lineas, esperadas, copias;
            for (db::RecordSet r = admin->query("SELECT IMD_GRUPOLINEA, IMD_BRUTOMONEDA, IMD_BRUTOLOCAL, "
                                                "IMD_MONTODRRMONEDA, IMD_MONTODRR, IMD_NETOMONEDA, "
                                                "IMD_NETOLOCAL FROM IECARATULASIMPDET" +
                                                donde);
                 !r.eof(); r.moveNext()) {
                std::string t = r.field(0).toText();
                for (int i = 1; i < r.fieldCount(); ++i)
                    t += " " + (r.field(i).isNull() ? std::string("-") : r.field(i).toCurrency().toString());
                lineas.push_back(t);
            }
            for (int l : c.lineas) esperadas.push_back(importes[static_cast<std::size_t>(l - 1)]);
            EXPECT_EQ(lineas, esperadas);
            for (int l : c.copias) copias.push_back(std::to_string(l));
            EXPECT_EQ(filas(("SELECT IMD_GRUPOLINEA FROM LST_CARATULASIMPDET" + donde).c_str()), copias);
        }
        for (const char* cero : {"0", " 0.00 "}) {
            SCOPED_TRACE(cero);
            try {
                grabar(51, {{"1500", "2", "", ""}, {"1", "1", "", ""}, {"5", cero, "", ""}}, {}, {});
                ADD_FAILURE() << "a rate of 0 was written";
            } catch (const config::ErrorEjecucion& e) {
                EXPECT_EQ(e.numero(), 11);
                EXPECT_STREQ(e.what(), "División por cero: la fila 3 de Cuentas Corrientes tiene cambio 0");
            }
        }
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 51"), 0);
}

// The texts of a line: the vale key, the voucher's description, the request's and the vale's tags.
TEST_P(LineasOrdenPago, TheKeysAndReferenceTags) {
    EXPECT_EQ(treasury::ClaveVale("E", 1, 88), "E000010000000088");
    EXPECT_EQ(treasury::DescripcionComprobante("FC", "01", "A", 2, 1534, "05/03/2021"),
              "FC-01-A-2-1534-05/03/2021");
    EXPECT_EQ(treasury::ConEtiqueta(treasury::EtiquetaPedido(2, 1534),
                                    treasury::DescripcionComprobante("FC", "01", "A", 2, 1534, "05/03/2021")),
              "(P-2-1534)-FC-01-A-2-1534-05/03/2021");
    EXPECT_EQ(treasury::EtiquetaPedido(0, 1534), "");
    EXPECT_EQ(treasury::EtiquetaVale("E", 1, 88), "(V-E-1-88)");
    EXPECT_EQ(treasury::EtiquetaVale("", 1, 88), "");
    EXPECT_EQ(treasury::EtiquetaVale("E", 1, 0), "");
    EXPECT_EQ(treasury::ConEtiqueta("", "Flete"), "Flete");
}

ORV_ON_BOTH_ENGINES(LineasOrdenPago);

}  // namespace
