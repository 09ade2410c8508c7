// The payment order's withholdings grid: the stored lines of a viewed payment order with their
// certificate data, and a withholding added by hand through the manual-withholding dialog (a stand-in
// that answers as the dialog does). On both engines.
#include "documents/GrillaRetenciones.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <string>

namespace {

using namespace ordenespagotest;
using tesoreriatest::pesos;
namespace col = documents::colretencion;
namespace pagoa = treasury::payment_order::pagoa;

class RetencionesOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", std::int16_t{4}},
                      {"ITO_CODIGO", std::int16_t{1}},
                      {"ITO_DESCRIPCION", "IIBB Santa Fe"}});
        prueba::fila(*admin, "IEGANNORMALES",
                     {{"GNO_CONCEPTO", std::int16_t{78}}, {"GNO_DENOMINACION", "Fletes"}});
    }
    void retencion(std::int32_t grupo, const char* tipo, const char* codigo, const Value& concepto,
                   const char* calculada, const char* aplicada, const prueba::Columnas& otras = {}) {
        prueba::Columnas c{{"IMD_CONCEPTOCTACTE", codigo},       {"IMD_TIPOCONCTACTE", tipo},
                           {"IMD_CONCEPTORETEN", concepto},      {"IMD_BRUTOMONEDA", pesos("1000")},
                           {"IMD_NETOMONEDA", pesos(calculada)}, {"IMD_BRUTOLOCAL", pesos("1000")},
                           {"IMD_NETOLOCAL", pesos(aplicada)}};
        c.insert(c.end(), otras.begin(), otras.end());
        linea(grupo, c);
    }
    void certificado(const char* codigo, std::int16_t concepto, std::int32_t id, std::int32_t numero) {
        prueba::fila(*admin, "IETIPOSENTRETEN",
                     {{"PRR_SUCURSAL", std::int16_t{1}},
                      {"PRR_CARATULA", std::int32_t{50}},
                      {"PRR_NROIMPUTACION", std::int16_t{1}},
                      {"PRR_CODCOMRETENCION", codigo},
                      {"PRR_CONCEPTO", concepto},
                      {"PRR_IDCERTIFICADO", id},
                      {"PRR_TOTALRETENCION", pesos("30")},
                      {"PRR_NROCERTIFICADO", numero}});
    }
    void implementacion(std::int16_t codigo, db::DateTime vigencia) {
        prueba::fila(*admin, "IMPLEMENTACIONESFECHA",
                     {{"IFH_CODIGO", codigo}, {"IFH_FECHAVIGENCIA", vigencia}});
    }
};

// A stored payment order: the particular rate shown, an IIBB line without concept looked up under
// concept 1 with that row's certificate, applied different from computed marked, a certificate not numbered
// yet with id 0; an order without lines shows an empty grid; "Agregar Retención" stays disabled.
TEST_P(RetencionesOrdenPago, StoredWithholdingsWithTheirCertificates) {
    retencion(400001, "RB", "B4396", Value(std::int16_t{1}), "30", "30",
              {{"IMD_TIPODRR", "P"}, {"IMD_PORCDRR", pesos("3")}});
    retencion(400002, "RJ", "G2784", Value(std::int16_t{78}), "30", "25");
    // Stored without concept: its amounts land on the row of concept 1.
    retencion(400003, "RB", "B4396", Value(std::int16_t{0}), "20", "20");
    certificado("B4396", 1, 7, 55);
    certificado("G2784", 78, 8, 0);
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        f.StabSolapas.setTab(treasury::payment_order::solapa::Retenciones - 1);
        const ui::Grid& g = f.SsprRetenciones;
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.value(1, col::Retencion), "1 - IIBB Santa Fe (TP:3.00)");
        EXPECT_EQ(g.value(1, col::IdCertificado), "7");
        EXPECT_EQ(g.value(1, col::RetAplicada), "20");
        EXPECT_EQ(g.value(1, col::Editada), "0");
        EXPECT_EQ(g.value(3, col::Concepto), "0");
        EXPECT_EQ(g.value(3, col::RetAplicada), "0");
        EXPECT_EQ(g.value(2, col::IdCertificado), "0");
        EXPECT_EQ(g.value(2, col::Editada), "1");
        EXPECT_EQ(f.SsprRetenciones_BuscarFila("", "G2784", 78), 2);
        EXPECT_FALSE(f.ScmdAgregarRetencion.enabled());
        EXPECT_EQ(db::Currency::parse(f.FdblRetencionesTotal.value()), db::Currency::parse("45"));
        f.clickControl(f.SCMDSalir);
    });
    admin->execute("DELETE FROM IECARATULASIMPDET");
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        f.StabSolapas.setTab(treasury::payment_order::solapa::Retenciones - 1);
        EXPECT_EQ(f.SsprRetenciones.maxRows(), 0);
        EXPECT_FALSE(f.ScmdAgregarRetencion.enabled());
        f.clickControl(f.SCMDSalir);
    });
}

// The manual withholding, as one table: a row already listed adds nothing silently; sundry payments
// take only the income-tax categories 101, 201 and 301; a cancelled dialog adds nothing; a concept
// whose regime change comes after the entry date adds nothing; 102 of "RJ" needs no date, 102 of "RH"
// implementation 12 in force.
TEST_P(RetencionesOrdenPago, AddingAWithholdingByHand) {
    implementacion(12, db::DateTime::date(2024, 12, 20));
    implementacion(32, db::DateTime::date(2020, 1, 1));
    implementacion(13, db::DateTime::date(2020, 1, 1));
    struct Caso {
        const char* nombre;
        long pago;
        const char* tipo;
        const char* codigo;
        int concepto;  // -1: the dialog cancelled
        bool agrega;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"IIBB", pagoa::CtaCteProveedores, "RB", "B4396", 1, true, nullptr},
        {"already listed", pagoa::CtaCteProveedores, "RB", "B4396", 1, false, nullptr},
        {"income tax 78 for a supplier", pagoa::CtaCteProveedores, "RJ", "G2784", 78, true, nullptr},
        {"sundry 101", pagoa::Varios, "RJ", "G2784", 101, true, nullptr},
        {"egress concept 201", pagoa::ConceptosEgresos, "RJ", "G2784", 201, true, nullptr},
        {"sundry 78", pagoa::Varios, "RJ", "G2784", 79, false,
         "Categoría de Ganancias no permitida en Varios"},
        {"sundry cancelled", pagoa::Varios, "RJ", "G2784", -1, false,
         "Categoría de Ganancias no permitida en Varios"},
        {"104 before its regime", pagoa::CtaCteProveedores, "RJ", "G2784", 104, false, nullptr},
        {"102 of RJ", pagoa::CtaCteProveedores, "RJ", "G2784", 102, true, nullptr},
        {"102 of RH before its regime", pagoa::CtaCteProveedores, "RH", "I18", 102, false, nullptr},
        {"cancelled", pagoa::CtaCteProveedores, "RB", "B4396", -1, false, nullptr},
    };
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.ftxtprimerfoco.setFocus();  // kind 1 applied: its tabs are emptied before the rows come
        f.FmskFechaIngreso.setText("10/12/2024");
        ui::Grid& g = f.SsprRetenciones;
        g.setMaxRows(0);
        for (const Caso& c : casos) {
            for (int i = 0; i < f.McboPagoa.listCount(); ++i)
                if (f.McboPagoa.itemData(i) == c.pago) f.McboPagoa.setListIndex(i);
            prueba::AperturaSustituta dialogo("IEMFRMAgregarRetencionPago", [&](forms::Apertura& a) {
                a.resultado["GI_ClaseRetencion"] = Value(static_cast<std::int16_t>(c.concepto < 0 ? 0 : 1));
                a.resultado["GS_Cla_TCC_TIPO"] = Value(c.tipo);
                a.resultado["GS_Cla_TCC_CODIGO"] = Value(c.codigo);
                a.resultado["GI_ConceptoRetencion"] = Value(std::int16_t(c.concepto));
            });
            if (c.mensaje)
                host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                                     "Mensaje de Validación");
            const int antes = g.maxRows();
            f.ScmdAgregarRetencion_Click();
            EXPECT_EQ(g.maxRows(), antes + (c.agrega ? 1 : 0)) << c.nombre;
            if (c.agrega) {
                EXPECT_EQ(g.value(g.maxRows(), col::Tipo), c.tipo) << c.nombre;
                EXPECT_EQ(g.value(g.maxRows(), col::Concepto), std::to_string(c.concepto)) << c.nombre;
                EXPECT_EQ(g.value(g.maxRows(), col::RetAplicada), "0") << c.nombre;
            }
        }
        EXPECT_EQ(g.value(2, col::Retencion), "78 - GANANCIAS DN 830 Fletes");
        // Once implementation 12 is in force on the entry date, 102 of "RH" is added.
        f.FmskFechaIngreso.setText("20/12/2024");
        prueba::AperturaSustituta dialogo("IEMFRMAgregarRetencionPago", [&](forms::Apertura& a) {
            a.resultado["GI_ClaseRetencion"] = Value(std::int16_t{3});
            a.resultado["GS_Cla_TCC_TIPO"] = Value("RH");
            a.resultado["GS_Cla_TCC_CODIGO"] = Value("I18");
            a.resultado["GI_ConceptoRetencion"] = Value(std::int16_t{102});
        });
        const int antes = g.maxRows();
        f.ScmdAgregarRetencion_Click();
        EXPECT_EQ(g.maxRows(), antes + 1);
        f.clickControl(f.SCMDSalir);
    });
}

ORV_ON_BOTH_ENGINES(RetencionesOrdenPago);

}  // namespace
