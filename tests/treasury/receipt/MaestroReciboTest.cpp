// What a new receipt's save takes from the form for its header record: the entity type, the account
// and current-account positions by kind, the imputation mode, the postal code, the values net in
// pesos and in a foreign currency; and the print that follows a saved receipt. On both engines.
#include "data/config/ErrorEjecucion.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/receipt/Recibos.h"
#include "treasury/library/Registro.h"
#include "treasury/receipt/posting/GrabarRecibo.h"

#include <memory>
#include <string>

namespace {

using namespace recibostest;
namespace cobranza = treasury::receipt::cobranza;

class MaestroRecibo : public Recibos {
  protected:
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    static std::string texto(const db::Value& v) { return v.isNull() ? "<null>" : v.toText(); }
    // The voucher code "RC-CL" as the header's lookup leaves it in the form.
    void codigo(IEMFRMRecibos& f) {
        f.PR_CodComprobante = admin->query(
            "SELECT * FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'RC' AND "
            "TCC_CODIGO = 'CL'");
        f.PR_TipoComprobante = admin->query("SELECT * FROM IETCOMPROB WHERE TCB_TIPO = 'RC'");
    }
};

// The header positions by kind: the voucher type's entity type where the code gives none or "0"; the
// account key, the current-account code (1 by default) and the imputation mode only for an account
// receipt; no postal row gives "0"; the net of values in pesos and, at the rate, in the currency.
TEST_P(MaestroRecibo, TheHeaderRecordFollowsTheKindTheCodeAndTheCurrency) {
    admin->execute(
        "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dólar', 1)");
    struct Caso {
        const char* nombre;
        long kind;
        std::int16_t entidadCodigo;  // TCC_TIPOENTIDAD, -1: none
        bool antiguedad;
        std::int16_t moneda;
        const char* cambio;
        const char *entidad, *clave, *codigoCtaCte, *modo, *nombreCuenta, *enMoneda;
    } casos[] = {
        {"account, no entity type on the code", cobranza::CtaCteClientes, -1, false, 1, "1", "1",
         "000010000000007", "1", "1", " Acopio Sur ", "500"},
        {"entity type 0 on the code", cobranza::CtaCteClientes, 0, false, 1, "1", "1", "000010000000007", "1",
         "1", " Acopio Sur ", "500"},
        {"entity type of its own", cobranza::CtaCteClientes, 4, false, 1, "1", "4", "000010000000007", "1",
         "1", " Acopio Sur ", "500"},
        {"grain debtors by age", cobranza::CtaCteDeudoresCereal, -1, true, 1, "1", "1", "000010000000007",
         "1", "3", " Acopio Sur ", "500"},
        {"income concept", cobranza::ConceptosIngresos, -1, true, 1, "1", "1", "<null>", "<null>", "1",
         "Acopio Sur", "500"},
        {"sundry in dollars", cobranza::Varios, -1, false, 2, "4", "1", "<null>", "<null>", "1", "Acopio Sur",
         "125"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_TIPOENTIDAD = ? WHERE TCC_CODIGO = 'CL'",
                       {k.entidadCodigo < 0 ? Value() : Value(k.entidadCodigo)});
        abrir(1, [&](IEMFRMRecibos& f) {
            elegir(f.McboCobranzaa, k.kind);
            codigo(f);
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("7");
            f.FtxtNombreCuenta.setText(" Acopio Sur ");
            f.Schkimpantiguedad.setValue(k.antiguedad);
            f.PR_CodigoPostal.reset();
            f.CodigoMoneda = k.moneda;
            f.FdblCambio.setValue(k.cambio);
            f.FdblTotalesValoresNeto.setValue("500");
            const treasury::receipt::CabeceraRecibo c = f.CabeceraGrabacion();
            const auto& v = c.caratula;
            EXPECT_EQ(texto(v[6]), k.entidad);
            EXPECT_EQ(texto(v[19]), k.clave);
            EXPECT_EQ(texto(v[20]), k.nombreCuenta);
            EXPECT_EQ(texto(v[22]), "0");
            EXPECT_EQ(texto(v[29]), k.codigoCtaCte);
            EXPECT_EQ(texto(v[31]), std::to_string(k.moneda));
            EXPECT_EQ(*db::Currency::parse(texto(v[32])), *db::Currency::parse(k.cambio));
            EXPECT_EQ(*db::Currency::parse(texto(v[33])), *db::Currency::parse(k.enMoneda));
            EXPECT_EQ(*db::Currency::parse(texto(v[34])), *db::Currency::parse("500"));
            EXPECT_EQ(texto(v[37]), k.modo);
            EXPECT_EQ(c.extranjera, k.moneda != 1);
            EXPECT_EQ(c.lst[8], k.kind == cobranza::Varios              ? "RECIBO A VARIOS"
                                : k.kind == cobranza::ConceptosIngresos ? "RECIBO A CONCEPTO "
                                                                        : "RECIBO A CUENTAS");
            f.clickControl(f.ScmdSalir);
        });
    }
}

// A foreign receipt at rate 0 is refused with the division's error rather than stored at no rate.
TEST_P(MaestroRecibo, AForeignReceiptAtRateZeroIsRefused) {
    abrir(1, [&](IEMFRMRecibos& f) {
        elegir(f.McboCobranzaa, cobranza::Varios);
        codigo(f);
        f.CodigoMoneda = 2;
        f.FdblCambio.setValue("0");
        f.FdblTotalesValoresNeto.setValue("500");
        try {
            f.CabeceraGrabacion();
            ADD_FAILURE() << "a rate of 0 went through";
        } catch (const config::ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), 11);
        }
        f.clickControl(f.ScmdSalir);
    });
}

// A saved receipt prints once by its print option, after the commit; "No Imprime Recibo" prints
// nothing; a save that fails prints nothing.
TEST_P(MaestroRecibo, ASavedReceiptPrintsOnceByItsOption) {
    treasury::RegistrarFormularios();
    codigoVarios();
    modeloAsiento();
    conceptoFletes();
    for (const char* numerador : {"NUMERADOR_CARATULAS", "NUMERADOR_ASIENTOS"})
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, 100)",
            {Value(numerador)});
    admin->execute(
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL) "
        "VALUES ('RC', 1, 'X', 317, 999999)");
    tesoreriatest::ImpresoraNumerada impresora(s(), "recibo-maestro");
    struct Caso {
        long opcion;
        bool falla;
        std::size_t trabajos;
    } casos[] = {{1, false, 0}, {4, false, 1}, {4, true, 0}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.opcion) + (k.falla ? " failing" : ""));
        impresora.vaciar();
        const int antes = contar("SELECT COUNT(*) FROM IECARATULAS");
        abrir(1, [&](IEMFRMRecibos& f) {
            f.Reportes = &impresora.reportes;
            f.CalculoRetenciones = [] {};
            elegir(f.McboCobranzaa, cobranza::Varios);
            f.McboCobranzaa.setFocus();
            f.ftxtprimerfoco.setFocus();
            f.FtxtNombreCuenta.setText("Juan Pérez");
            f.FtxtReferencia.setText("Cobranza de prueba");
            cobroFletes(f, "100");
            f.clickControl(f.ScmdGrabar);
            f.FdblValoresTotal.setValue("100");
            f.FdblTotalesGenNeto.setValue("0");
            elegir(f.McboImprime, k.opcion);
            prueba::CatalogoConFalla catalogo("Nove_Auditoria", 547);
            const db::Catalogue* propio = s().Catalogo;
            if (k.falla) {
                s().Catalogo = catalogo.get();
                host().expectMessage("IEMFRMRecibos_Auditoria_Numero: 547", ui::MsgResult::OK);
                host().expectMessage("IEMFRMRecibos_GrabarForm_Numero: 547", ui::MsgResult::OK);
            }
            f.clickControl(f.ScmdGrabar);
            s().Catalogo = propio;
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS"), antes + (k.falla ? 0 : 1));
        EXPECT_EQ(impresora.impresos().size(), k.trabajos);
    }
}

ORV_ON_BOTH_ENGINES(MaestroRecibo);

}  // namespace
