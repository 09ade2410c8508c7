// A canje's withholdings grid: the bases of a regime over the instalments and the sundry vouchers it
// pays (the letter rules with their minimum, the side, the account's regime standing in), the row
// finder, the stored line's cells with their certificate, and a base that cannot be read refusing the
// save. On both engines.
#include "documents/CalculoRetenciones.h"
#include "documents/GrillaRetenciones.h"
#include "forms/ValorControl.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/CuotasElegidas.h"
#include "tests/treasury/canje/Canjes.h"

#include <string>
#include <vector>

namespace {

using namespace canjestest;
using tesoreriatest::pesos;
namespace col = documents::colretencion;

// A voucher the canje pays, FC A 1-<n> of 01/11/2024; "FCA" carries the regimes IIBB 2 and income tax
// 78, "FCN" none. Each tax line's base is `base`, its tax `impuesto`.
struct Comprobante {
    const char* codigo = "FCA";
    const char* letra = "A";
    const char* clase = "1";
    const char* base = "1000";
    const char* impuesto = "210";
    const char* deuda = "1000";
    const char* pago = "1000";
    const char* dh = "H";
};

class RetencionesCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        entidadVarios();
        for (const auto& [concepto, minimo] : std::initializer_list<std::pair<std::int16_t, const char*>>{
                 {78, "0"}, {101, "1000"}, {301, "0"}})
            prueba::fila(*admin, "IEGANNORMALES",
                         {{"GNO_CONCEPTO", concepto},
                          {"GNO_DENOMINACION", "Concepto " + std::to_string(concepto)},
                          {"GNO_MINNOIMPONIB", pesos(minimo)},
                          {"GNO_TASAINSCRIPTO", pesos("2")},
                          {"GNO_TASANOINSCRIPTO", pesos("2")},
                          {"GNO_IMPSINRET", pesos("0")}});
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "FC"},
                      {"TCC_CODIGO", "FCA"},
                      {"TCC_DENOMINACION", "Factura"},
                      {"TCC_IMP_RTIBB4396", std::int16_t{2}},
                      {"TCC_IMP_RTGAN2784", std::int16_t{78}}});
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "FC"}, {"TCC_CODIGO", "FCN"}, {"TCC_DENOMINACION", "Sin regimen"}});
    }
    // The vouchers as rows of the current-account grid (or of the sundry grid), numbered from 100, with
    // their tax lines; the grids emptied first.
    void comprobantes(IEMFRMCanjes& f, const std::vector<Comprobante>& cs, bool varios) {
        admin->execute("DELETE FROM IECTASCTESIM");
        f.SsprCtaCte.setMaxRows(0);
        f.SsprVarios.setMaxRows(0);
        ui::Grid& g = varios ? f.SsprVarios : f.SsprCtaCte;
        g.setMaxRows(static_cast<int>(cs.size()));
        int fila = 0;
        for (const Comprobante& c : cs) {
            const std::string numero = std::to_string(100 + fila++);
            const std::vector<std::pair<int, std::string>> celdas =
                varios ? std::vector<std::pair<int, std::string>>{{2, "1"},      {3, numero},  {4, "FC"},
                                                                  {5, c.codigo}, {6, c.letra}, {13, c.dh},
                                                                  {16, c.deuda}, {17, "1"},    {19, "1"},
                                                                  {21, c.pago},  {24, c.clase}}
                       : std::vector<std::pair<int, std::string>>{
                             {1, "1"},      {2, "1"},     {3, "1001"}, {4, "0"},     {5, "FC"},
                             {6, c.codigo}, {7, c.letra}, {8, "1"},    {9, numero},  {17, c.dh},
                             {20, c.deuda}, {21, "1"},    {23, "1"},   {25, c.pago}, {28, c.clase}};
            for (const auto& [k, v] : celdas) g.setValue(fila, k, v);
            std::string fecha = "20241101";
            forms::AsignarCelda(
                f, g, f.Tabla(varios ? treasury::canje::subarea::Varios : treasury::canje::subarea::CtaCte),
                fila, varios ? 9 : 13, true, "AAAAMMDD", fecha);
            for (const auto& [impuesto, codigo] :
                 {std::pair{std::int16_t{4}, "B4396"}, std::pair{std::int16_t{6}, "G2784"}})
                cuotastest::lineaImpuesto(*admin, {varios, 1001, c.codigo, c.letra, std::stoi(numero),
                                                   impuesto, codigo, c.base, c.impuesto});
        }
    }
};

ORV_ON_BOTH_ENGINES(RetencionesCanje);

// The bases, as one table: a letter "M" only under 101 and 201 past the minimum, a letter "A" invoice
// by its code's regime, any other voucher only under 301; a debit row subtracts; a code without regime
// takes the account's on the current account and counts for nothing among the sundry vouchers.
TEST_P(RetencionesCanje, TheBasesFollowTheLetterRulesTheSideAndTheAccountsRegime) {
    struct Caso {
        const char* nombre;
        std::vector<Comprobante> comprobantes;
        bool varios;
        std::int16_t impuesto, concepto;
        const char* codigo;
        std::int16_t regimenCuenta;
        const char *base, *impuestoShare;
    };
    Comprobante m;
    m.letra = "M";
    m.base = "999.99";
    Comprobante mIgual = m;
    mIgual.base = "1000";
    Comprobante a57;
    a57.clase = "57";
    Comprobante debito;
    debito.dh = "D";
    debito.base = "400";
    Comprobante sinRegimen;
    sinRegimen.codigo = "FCN";
    const Caso casos[] = {
        {"M below the minimum of 101", {m}, false, 6, 101, "G2784", 0, "0", "0"},
        {"M equal to the minimum of 101", {mIgual}, false, 6, 101, "G2784", 0, "1000", "210"},
        {"M under no other concept", {mIgual}, false, 6, 78, "G2784", 0, "0", "0"},
        {"A of class 57 by its code's regime", {a57}, false, 6, 78, "G2784", 0, "1000", "210"},
        {"A of class 57 not under 301", {a57}, false, 6, 301, "G2784", 0, "0", "0"},
        {"another voucher under 301", {Comprobante{}}, false, 6, 301, "G2784", 0, "1000", "210"},
        {"another voucher not by its code", {Comprobante{}}, false, 6, 78, "G2784", 0, "0", "0"},
        {"a debit row subtracts", {Comprobante{}, debito}, false, 4, 2, "B4396", 0, "600", "0"},
        {"no regime: the account's stands in", {sinRegimen}, false, 4, 3, "B4396", 3, "1000", "210"},
        {"no regime on a sundry row", {sinRegimen}, true, 4, 3, "B4396", 0, "0", "0"},
        {"a sundry row by its regime", {Comprobante{}}, true, 4, 2, "B4396", 0, "1000", "210"},
    };
    nuevoCanje(1 | 8, [&](IEMFRMCanjes& f) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            comprobantes(f, c.comprobantes, c.varios);
            db::Currency impuesto;
            const db::Currency base =
                c.varios ? f.CalcularBaseRetencionVarios(c.impuesto, c.concepto, "CB", c.codigo, impuesto)
                         : f.CalcularBaseRetencionCtaCte(c.impuesto, c.concepto, "CB", c.codigo,
                                                         c.regimenCuenta, impuesto);
            EXPECT_EQ(base, pesos(c.base));
            EXPECT_EQ(impuesto, pesos(c.impuestoShare));
        }
        EXPECT_FALSE(f.LOC_RetencionesFallidas);
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

// The row finder, and a stored line's certificate and edited mark, as the cells show them.
TEST_P(RetencionesCanje, TheRowFinderAndTheStoredCells) {
    nuevoCanje(1 | 8, [&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprRetenciones;
        g.setMaxRows(4);
        const std::tuple<const char*, const char*, const char*> filas[] = {
            {"RJ", "G2784", "78"}, {"RB", "B4396", "2"}, {"RB", "B4396", "3"}};
        int n = 0;
        for (const auto& [tipo, codigo, concepto] : filas) {
            ++n;
            g.setValue(n, col::Tipo, tipo);
            g.setValue(n, col::Codigo, codigo);
            g.setValue(n, col::Concepto, concepto);
        }
        struct Busqueda {
            const char *tipo, *codigo;
            int concepto, fila;
        };
        for (const Busqueda& b : {Busqueda{"", "", -1, 0}, Busqueda{"", "B4396", -1, 2},
                                  Busqueda{"RB", "B4396", 3, 3}, Busqueda{"RH", "", -1, 0}})
            EXPECT_EQ(f.SsprRetenciones_BuscarFila(b.tipo, b.codigo, b.concepto), b.fila)
                << b.tipo << b.codigo;

        const auto consulta = [&](const std::string& sql) {
            data::Recordset rs;
            rs.emplace(treasury::conexionLectura(s()).query(sql));
            return rs;
        };
        struct Caso {
            const char* nombre;
            const char *certificado, *neto, *aplicado;
            const char *id, *editada;
        };
        const Caso casos[] = {
            {"a certificate with number and withholding",
             "45 AS PRR_NROCERTIFICADO, 30 AS PRR_TOTALRETENCION", "30", "30", "9", "0"},
            {"a number but no withholding", "45 AS PRR_NROCERTIFICADO, 0 AS PRR_TOTALRETENCION", "30", "25",
             "0", "1"},
            {"a withholding but no number", "0 AS PRR_NROCERTIFICADO, 30 AS PRR_TOTALRETENCION", "30", "30",
             "0", "0"},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            f.PR_Aux_Certificado = consulta(std::string("SELECT 9 AS PRR_IDCERTIFICADO, ") + c.certificado);
            const data::Recordset linea =
                consulta(std::string("SELECT 'RJ' AS IMD_TIPOCONCTACTE, 'G2784' AS "
                                     "IMD_CONCEPTOCTACTE, ") +
                         c.neto + " AS IMD_NETOMONEDA, " + c.aplicado + " AS IMD_NETOLOCAL");
            for (int columna = 1; columna <= treasury::canje::colretenciones::Cantidad; ++columna)
                f.SsprRetenciones_LlenarCelda(4, columna, &linea);
            EXPECT_EQ(g.value(4, col::IdCertificado), c.id);
            EXPECT_EQ(g.value(4, col::Editada), c.editada);
            EXPECT_EQ(g.value(4, col::Codigo), "G2784");
        }
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

// A base whose tax lines cannot be read is shown, gives 0 and refuses the save of the new canje.
TEST_P(RetencionesCanje, ABaseThatCannotBeReadRefusesTheSave) {
    nuevoCanje(1 | 8, [&](IEMFRMCanjes& f) {
        comprobantes(f, {Comprobante{}}, false);
        EXPECT_TRUE(f.ValidarRetenciones());
        admin->execute("ALTER TABLE IECTASCTESIM RENAME TO IECTASCTESIM_FUERA");
        host().expectMessage("", ui::MsgResult::OK, "Mensaje de Error");
        db::Currency impuesto = pesos("7");
        EXPECT_EQ(f.CalcularBaseRetencionCtaCte(4, 2, "CB", "B4396", 0, impuesto), db::Currency{});
        EXPECT_EQ(impuesto, db::Currency{});
        EXPECT_TRUE(f.LOC_RetencionesFallidas);
        host().expectMessage(ui::MsgIcon::Exclamation, documents::kRetencionesNoCalculadas, ui::MsgResult::OK,
                             "Mensaje de Validación");
        f.ScmdGrabar.setFocus();
        EXPECT_FALSE(f.ValidarForm());
        admin->execute("ALTER TABLE IECTASCTESIM_FUERA RENAME TO IECTASCTESIM");
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

// The automatic run on a canje without account: the sundry vouchers bring their IIBB regime's row at the
// table rate, four decimals kept; a second run adds nothing; a failing read leaves the withholdings not
// computed, refusing the save until a run goes through; a typed applied base recomputes its row.
TEST_P(RetencionesCanje, TheAutomaticRunOnSundryVouchersAndAFailingRead) {
    admin->execute("DELETE FROM IEEMPRESA");
    prueba::fila(*admin, "IEEMPRESA", {{"EMP_NOMBRE", "Acopios de Prueba S.A."}, {"EMP_RETENCIONIBR", "S"}});
    s().GLO_RsEmpresa = s().conexion->query("SELECT * FROM IEEMPRESA");
    prueba::fila(*admin, "IMPUESTOS",
                 {{"ITO_CODIGOIMPUESTO", std::int16_t{4}},
                  {"ITO_CODIGO", std::int16_t{2}},
                  {"ITO_DESCRIPCION", "Ingresos Brutos"},
                  {"ITO_PORCENTAJE", pesos("3.5")},
                  {"ITO_MONTO", pesos("0")}});
    nuevoCanje(8, [&](IEMFRMCanjes& f) {
        Comprobante c;
        c.base = "35273.3371";
        c.deuda = c.base;
        c.pago = c.base;
        comprobantes(f, {c}, true);
        ui::Grid& g = f.SsprRetenciones;
        g.setMaxRows(0);
        f.CalcularRetenciones();
        f.CalcularRetenciones();
        ASSERT_EQ(documents::FilasDatos({f, g, f.Tabla(treasury::canje::subarea::Retenciones), s()}), 1);
        EXPECT_EQ(g.value(1, col::Tipo), "RB");
        EXPECT_EQ(g.value(1, col::Concepto), "2");
        EXPECT_EQ(db::Currency::parse(g.value(1, col::BaseCalculada)), pesos("35273.3371"));
        EXPECT_EQ(db::Currency::parse(g.value(1, col::RetAplicada)), pesos("1234.5668"));
        EXPECT_FALSE(f.LOC_RetencionesFallidas);

        // A typed applied base: recomputed at the table rate and marked; a later run keeps it and
        // refreshes only the computed columns. An unchanged base refreshes the total only.
        forms::DefinicionTabla& t = f.Tabla(treasury::canje::subarea::Retenciones);
        t.Columna(col::BaseAplicada).ValorGuardado = g.value(1, col::BaseAplicada);
        g.setValue(1, col::BaseAplicada, "1000");
        f.SsprRetenciones_RecalcularFila(1, col::BaseAplicada);
        EXPECT_EQ(db::Currency::parse(g.value(1, col::RetAplicada)), pesos("35"));
        EXPECT_EQ(g.value(1, col::Editada), "1");
        f.FdblRetencionesTotal.setValue("0");
        f.SsprRetenciones_RecalcularFila(1, col::BaseAplicada);
        EXPECT_EQ(db::Currency::parse(f.FdblRetencionesTotal.value()), pesos("35"));
        f.CalcularRetenciones();
        EXPECT_EQ(db::Currency::parse(g.value(1, col::BaseAplicada)), pesos("1000"));
        EXPECT_EQ(db::Currency::parse(g.value(1, col::RetCalculada)), pesos("1234.5668"));
        g.setValue(1, col::BaseAplicada, "x");
        f.SsprRetenciones_RecalcularFila(1, col::BaseAplicada);
        EXPECT_EQ(db::Currency::parse(g.value(1, col::RetAplicada)), db::Currency{});
        EXPECT_EQ(db::Currency::parse(g.value(1, col::Tasa)), db::Currency{});

        admin->execute("ALTER TABLE IECTASCTESIM RENAME TO IECTASCTESIM_FUERA");
        host().expectMessage("", ui::MsgResult::OK, "Mensaje de Error");
        f.CalcularRetenciones();
        EXPECT_TRUE(f.LOC_RetencionesFallidas);
        host().expectMessage(ui::MsgIcon::Exclamation, documents::kRetencionesNoCalculadas, ui::MsgResult::OK,
                             "Mensaje de Validación");
        EXPECT_FALSE(f.ValidarRetenciones());
        admin->execute("ALTER TABLE IECTASCTESIM_FUERA RENAME TO IECTASCTESIM");
        f.CalcularRetenciones();
        EXPECT_FALSE(f.LOC_RetencionesFallidas);
        EXPECT_TRUE(f.ValidarRetenciones());
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

// The account's alternative IIBB rate against the canje's date, as one table: in force up to its
// expiry day, which takes it and names it "(TP:...)"; the day after, the table rate with no mark; a rate
// of 0 in force withholds nothing and is named "(TP:0.00)".
TEST_P(RetencionesCanje, TheAccountsAlternativeRateHoldsUpToItsExpiryOnTheCanjesDate) {
    admin->execute("DELETE FROM IEEMPRESA");
    prueba::fila(*admin, "IEEMPRESA", {{"EMP_NOMBRE", "Acopios de Prueba S.A."}, {"EMP_RETENCIONIBR", "S"}});
    s().GLO_RsEmpresa = s().conexion->query("SELECT * FROM IEEMPRESA");
    prueba::fila(*admin, "IMPUESTOS",
                 {{"ITO_CODIGOIMPUESTO", std::int16_t{4}},
                  {"ITO_CODIGO", std::int16_t{2}},
                  {"ITO_DESCRIPCION", "Ingresos Brutos"},
                  {"ITO_PORCENTAJE", pesos("3.5")},
                  {"ITO_MONTO", pesos("0")}});
    struct Caso {
        const char* nombre;
        db::DateTime vence;
        const char *alternativa, *tasa, *aplicada, *marca;
    };
    const Caso casos[] = {
        {"expiring on the canje's date", db::DateTime::date(2024, 12, 2), "2.5", "2.5", "25", "(TP:2.50)"},
        {"expired the day before", db::DateTime::date(2024, 12, 1), "2.5", "3.5", "35", ""},
        {"a rate of 0 in force", db::DateTime::date(2025, 1, 31), "0", "0", "0", "(TP:0.00)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CODIGORETIIBB4396 = 2, MAE_PORCRETIIBB4396ALT = ?, "
            "MAE_VENCERETIIBB4396ALT = ? WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1001",
            {pesos(c.alternativa), Value(c.vence)});
        nuevoCanje(1, [&](IEMFRMCanjes& f) {
            ASSERT_EQ(f.FmskFechaIngreso.text(), "02/12/2024");
            f.LOC_UenCuenta = 1;
            f.LOC_CodigoCuenta = 1001;
            f.PR_Aux_Cuenta =
                admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1001");
            comprobantes(f, {Comprobante{}}, false);
            ui::Grid& g = f.SsprRetenciones;
            g.setMaxRows(0);
            f.CalcularRetenciones();
            EXPECT_FALSE(f.LOC_RetencionesFallidas);
            const int fila = f.SsprRetenciones_BuscarFila("RB", "B4396", 2);
            ASSERT_GT(fila, 0);
            EXPECT_EQ(db::Currency::parse(g.value(fila, col::Tasa)), pesos(c.tasa));
            EXPECT_EQ(db::Currency::parse(g.value(fila, col::RetAplicada)), pesos(c.aplicada));
            const std::string texto = g.value(fila, col::Retencion);
            const std::size_t tp = texto.find("(TP:");
            EXPECT_EQ(tp == std::string::npos ? std::string() : texto.substr(tp), c.marca) << texto;
            EXPECT_EQ(host().pendingAnswers(), 0u);
        });
    }
}

// "Agregar Retención" in a canje without account paying sundry vouchers: an income-tax category of its
// own refused with its message (also after a cancel), the regime changes gated by the canje's date, a
// duplicate or a cancel adding nothing; with neither section tab on, nothing after the permission check.
TEST_P(RetencionesCanje, AddingAWithholdingByHand) {
    for (const auto& [codigo, vigencia] :
         {std::pair{12, db::DateTime::date(2024, 12, 20)}, std::pair{32, db::DateTime::date(2020, 1, 1)}})
        prueba::fila(*admin, "IMPLEMENTACIONESFECHA",
                     {{"IFH_CODIGO", static_cast<std::int16_t>(codigo)}, {"IFH_FECHAVIGENCIA", vigencia}});
    struct Caso {
        const char *nombre, *tipo, *codigo;
        int concepto;  // -1: the dialog cancelled
        bool agrega, mensaje;
    };
    const Caso casos[] = {
        {"a scale category", "RJ", "G2784", 10, false, true},
        {"a category cancelled", "RJ", "G2784", -1, false, true},
        {"201 in force", "RJ", "G2784", 201, true, false},
        {"IIBB without date check", "RB", "B4396", 5, true, false},
        {"a duplicate", "RB", "B4396", 5, false, false},
        {"VAT 102 before its regime", "RH", "I18", 102, false, false},
        {"cancelled", "RB", "B4396", -1, false, false},
    };
    const auto dialogo = [](const char* tipo, const char* codigo, int concepto) {
        return prueba::AperturaSustituta("IEMFRMAgregarRetencionPago", [=](forms::Apertura& a) {
            a.resultado["GI_ClaseRetencion"] = Value(static_cast<std::int16_t>(concepto < 0 ? 0 : 1));
            a.resultado["GS_Cla_TCC_TIPO"] = Value(tipo);
            a.resultado["GS_Cla_TCC_CODIGO"] = Value(codigo);
            a.resultado["GI_ConceptoRetencion"] = Value(static_cast<std::int16_t>(concepto));
        });
    };
    nuevoCanje(8, [&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprRetenciones;
        g.setMaxRows(0);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            auto d = dialogo(c.tipo, c.codigo, c.concepto);
            if (c.mensaje)
                host().expectMessage(ui::MsgIcon::Exclamation,
                                     "Categoría de Ganancias no permitida en Varios", ui::MsgResult::OK,
                                     "Mensaje de Validación");
            const int antes = g.maxRows();
            f.ScmdAgregarRetencion_Click();
            ASSERT_EQ(g.maxRows(), antes + (c.agrega ? 1 : 0));
            if (c.agrega) {
                EXPECT_EQ(g.value(g.maxRows(), col::Tipo), c.tipo);
                EXPECT_EQ(g.value(g.maxRows(), col::Concepto), std::to_string(c.concepto));
            }
        }
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
    nuevoCanje(16, [&](IEMFRMCanjes& f) {
        auto d = dialogo("RB", "B4396", 5);
        f.SsprRetenciones.setMaxRows(0);
        f.ScmdAgregarRetencion_Click();
        EXPECT_EQ(f.SsprRetenciones.maxRows(), 0);
    });
}

}  // namespace
