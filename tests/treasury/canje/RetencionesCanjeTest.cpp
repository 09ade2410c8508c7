// A canje's withholdings grid: the bases of a regime over the instalments and the sundry vouchers it
// pays (the letter rules with their minimum, the side, the account's regime standing in), the row
// finder, the stored line's cells with their certificate, and a base that cannot be read refusing the
// save. On both engines.
#include "documents/CalculoRetenciones.h"
#include "documents/GrillaRetenciones.h"
#include "forms/ValorControl.h"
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

}  // namespace
