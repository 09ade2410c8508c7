// The rate entry windows on the test host: one rate added, changed, deleted or shown, one rate for a
// range of days, their checks, their saves' failures and the lock of a changed or deleted rate.
#include "Cambios.h"
#include "data/Bloqueos.h"
#include "lookups/exchange_rates/IEMFRMCambiosMonedas.h"
#include "lookups/exchange_rates/IEMFRMCambiosMonedasFechas.h"

namespace cambiostest {
namespace {

using lookups::IEMFRMCambiosMonedas;
using lookups::IEMFRMCambiosMonedasFechas;
using ui::MsgIcon;
using ui::MsgResult;

// Both entry windows are driven the same way: abrir sets the action and shows the window, tipear
// fills its fields, and a button saves or leaves. The results are then read back with cambios()
// and auditoria(), and the locks with bloqueos().
class EntradaCambios : public Cambios {
  protected:
    // A template because the two windows are separate classes that share these members. The
    // actions used are 1 to add, 2 to change, 3 to delete and 4 to view. The key and rates a
    // window starts from must be set before this call, since show() already fills the fields and
    // takes the lock.
    template <class Ventana>
    void abrir(Ventana& v, std::uint8_t accion) {
        v.Action = accion;
        v.primeractivacion = true;
        v.show();
    }
    // Hides the inherited moneda that stores a currency, so inside this class the name means
    // choosing one in a combo. A code outside the list, such as -1, leaves the combo without a
    // choice.
    static void moneda(ui::ComboBox& combo, long codigo) { combo.setListIndex(combo.findItemData(codigo)); }
    // Types the values of one rate.
    static void tipear(IEMFRMCambiosMonedas& v, const std::string& dia, long codigo, const std::string& venta,
                       const std::string& compra) {
        v.FMSKFechaDesde.setText(dia);
        moneda(v.McboMoneda, codigo);
        v.FdblCambio.setText(venta);
        v.FdblCambioCompra.setText(compra);
    }
    static void tipear(IEMFRMCambiosMonedasFechas& v, const std::string& desde, const std::string& hasta,
                       long codigo, const std::string& venta, const std::string& compra) {
        v.FMSKFechaDesde.setText(desde);
        v.FmskFechaHasta.setText(hasta);
        moneda(v.McboMoneda, codigo);
        v.FdblCambio.setText(venta);
        v.FdblCambioCompra.setText(compra);
    }
    int bloqueos(const std::string& usuario) {
        return contar(
            "SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IECAMBIOSDIARIOS' AND BLO_USUARIO = ?",
            {db::Value(usuario)});
    }
};
// GoogleTest joins a parameterised suite with its parameters at start-up, so this may stand ahead
// of the TEST_P bodies.
ORV_ON_BOTH_ENGINES(EntradaCambios);

TEST_P(EntradaCambios, AddingReplacesTheDaysRateAndAuditsItOnce) {
    cambio("28/02/2024", 2, "820.5", "800");
    // Same day, other currency: this row must survive, since a rate is replaced by day and
    // currency together.
    cambio("28/02/2024", 3, "900", "880");
    IEMFRMCambiosMonedas v(s());
    v.GS_Cla_RAE_MONEDA = "2";  // the currency the table proposes
    abrir(v, 1);
    EXPECT_EQ(v.caption(), "Alta de Cambio");
    EXPECT_EQ(v.activeControl(), &v.FMSKFechaDesde);
    // The code is padded to four places and the name, in capitals, to forty: 20 characters and 20
    // spaces, the accented letter counting as one.
    EXPECT_EQ(v.McboMoneda.text(), "2   - DÓLAR ESTADOUNIDENSE" + std::string(20, ' '));
    EXPECT_EQ(v.McboMoneda.listCount(), 3);
    tipear(v, "28/02/2024", 2, "835.25", "815.125");
    v.clickControl(v.ScmdAceptar);
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(v.Aceptado());
    EXPECT_EQ(v.GS_Cla_RAE_FECHA, "28/02/2024");
    EXPECT_EQ(v.GS_Cla_RAE_MONEDA, "2");
    EXPECT_EQ(cambios(),
              (std::vector<std::string>{"28/02/2024 2 835.2500 815.1250", "28/02/2024 3 900.0000 880.0000"}));
    // The information is a dash, the day and the currency code run together: "28/02/2024" and "2".
    // The subsystem is not the session's "Cereales" set in SetUp. Replacing the old rate leaves no
    // audit row of its own.
    EXPECT_EQ(auditoria(),
              (std::vector<std::string>{"A|-28/02/20242|Cotizacion de Monedas|Caja y Contabilidad|ANA|1"}));
    EXPECT_EQ(bloqueos("ANA"), 0);  // an addition takes no lock
}

// Aceptar checks date, currency, rate and buying rate in that order; the first wrong one says why,
// keeps the focus and saves nothing.
TEST_P(EntradaCambios, AceptarRefusesTheFirstWrongFieldAndSavesNothing) {
    // Each case spoils a single field and keeps the others valid, so the message and the focus can
    // be traced to that field. The dates cover a day February lacks, the 29th in a common year and
    // a month 13. A rate of zero is refused like an empty one.
    struct Caso {
        const char* dia;
        long moneda;
        const char* venta;
        const char* compra;
        const char* mensaje;
        const char* campo;
    } casos[] = {
        {"", 2, "1", "1", "Dato Obligatorio", "FMSKFechaDesde"},
        {"31/02/2024", 2, "1", "1", "Fecha Invalida", "FMSKFechaDesde"},
        {"29/02/2023", 2, "1", "1", "Fecha Invalida", "FMSKFechaDesde"},
        {"15/13/2024", 2, "1", "1", "Fecha Invalida", "FMSKFechaDesde"},
        {"01/03/2024", -1, "1", "1", "Dato Obligatorio", "McboMoneda"},
        {"01/03/2024", 2, "", "1", "Dato Obligatorio", "FdblCambio"},
        {"01/03/2024", 2, "0", "1", "Dato Obligatorio", "FdblCambio"},
        {"01/03/2024", 2, "1", "0", "Dato Obligatorio", "FdblCambioCompra"},
        {"01/03/2024", 2, "1", "", "Dato Obligatorio", "FdblCambioCompra"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.dia) + " " + c.venta + "/" + c.compra);
        IEMFRMCambiosMonedas v(s());
        abrir(v, 1);
        tipear(v, c.dia, c.moneda, c.venta, c.compra);
        host_.expectMessage(MsgIcon::Exclamation, c.mensaje, MsgResult::OK, kValidacion);
        v.ScmdAceptar.doClick();
        EXPECT_TRUE(v.isVisible());
        EXPECT_FALSE(v.Aceptado());
        // Fatal on purpose: the next line dereferences the pointer.
        ASSERT_NE(v.activeControl(), nullptr);
        EXPECT_EQ(v.activeControl()->name(), c.campo);
        // A refused window stays open, so it is closed here before the next case opens its own.
        v.unload();
    }
    EXPECT_TRUE(cambios().empty());
    EXPECT_TRUE(auditoria().empty());
}

TEST_P(EntradaCambios, LeavingAFieldChecksItUnlessTheUserGoesToCancelar) {
    IEMFRMCambiosMonedas v(s());
    abrir(v, 1);
    v.FMSKFechaDesde.setText("30/02/2024");
    host_.expectMessage(MsgIcon::Exclamation, "Fecha Invalida", MsgResult::OK, kValidacion);
    v.pressKey(ui::keys::Tab);
    EXPECT_EQ(v.activeControl(), &v.FMSKFechaDesde);
    // The date is still 30/02/2024, and just one message was announced above, for the Tab.
    v.clickControl(v.ScmdCancelar);  // no check on the way out
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(v.Aceptado());
    EXPECT_TRUE(cambios().empty());
}

TEST_P(EntradaCambios, ChangingHoldsTheRowsLockUntilTheWindowCloses) {
    cambio("28/02/2024", 2, "820", "800");
    IEMFRMCambiosMonedas v(s());
    // The day and currency say which stored rate is being changed; the lock's key is built from
    // them.
    v.GS_Cla_RAE_FECHA = "28/02/2024";
    v.GS_Cla_RAE_MONEDA = "2";
    v.parcambio = *db::Currency::parse("820");
    v.parcambiocompra = *db::Currency::parse("800");
    abrir(v, 2);
    EXPECT_EQ(v.caption(), "Modificación de Cambio");
    // The lock's key is the day followed by the currency in two digits, "28/02/2024" and "02",
    // unlike the audit text, which writes the currency as "2".
    EXPECT_EQ(v.ClaveBloqueo(), "28/02/202402");
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_CLAVE = '28/02/202402' AND BLO_USUARIO = 'ANA' "
               "AND BLO_TAREA = 'Modificación de Cambio'"),
        1);
    // Day and currency identify the row and its lock, so a change may touch the two rates but not
    // these.
    EXPECT_FALSE(v.FMSKFechaDesde.enabled());
    EXPECT_FALSE(v.McboMoneda.enabled());
    EXPECT_EQ(v.activeControl(), &v.FdblCambio);
    EXPECT_EQ(v.FdblCambio.value(), "820");
    v.FdblCambio.setText("845.5");
    v.clickControl(v.ScmdAceptar);
    EXPECT_FALSE(v.isVisible());
    // The buying rate was not retyped and keeps its 800.
    EXPECT_EQ(cambios(), std::vector<std::string>{"28/02/2024 2 845.5000 800.0000"});
    EXPECT_EQ(auditoria(),
              (std::vector<std::string>{"M|-28/02/20242|Cotizacion de Monedas|Caja y Contabilidad|ANA|1"}));
    EXPECT_EQ(bloqueos("ANA"), 0);
}

TEST_P(EntradaCambios, DeletingAsksAndCancelWritesNothing) {
    cambio("28/02/2024", 2, "820", "800");
    // Cancel must come first: it leaves the rate in place for the second pass, which deletes it.
    // Either answer closes the window and frees the lock.
    for (MsgResult respuesta : {MsgResult::Cancel, MsgResult::OK}) {
        IEMFRMCambiosMonedas v(s());
        v.GS_Cla_RAE_FECHA = "28/02/2024";
        v.GS_Cla_RAE_MONEDA = "2";
        abrir(v, 3);
        EXPECT_EQ(v.caption(), "Baja de Cambio");
        EXPECT_FALSE(v.FdblCambio.enabled());
        host_.expectMessage(MsgIcon::None,
                            "Está a punto de Eliminar el siguiente Cambio.\r\nFecha= 28/02/2024", respuesta,
                            "Eliminar Cambio");
        v.clickControl(v.ScmdAceptar);
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(bloqueos("ANA"), 0);
        if (respuesta == MsgResult::Cancel) {
            EXPECT_EQ(cambios().size(), 1u);
            EXPECT_TRUE(auditoria().empty());
        }
    }
    EXPECT_TRUE(cambios().empty());
    EXPECT_EQ(auditoria(),
              (std::vector<std::string>{"B|-28/02/20242|Cotizacion de Monedas|Caja y Contabilidad|ANA|1"}));
}

TEST_P(EntradaCambios, ViewingShowsTheValuesDisabledWithoutAceptarOrLock) {
    // Four decimals, the full precision of a currency value, must reach the field unrounded.
    cambio("28/02/2024", 3, "900.1234", "880");
    IEMFRMCambiosMonedas v(s());
    v.GS_Cla_RAE_FECHA = "28/02/2024";
    v.GS_Cla_RAE_MONEDA = "3";
    v.parcambio = *db::Currency::parse("900.1234");
    v.parcambiocompra = *db::Currency::parse("880");
    abrir(v, 4);
    EXPECT_EQ(v.caption(), "Consulta de Cambio");
    EXPECT_EQ(v.FMSKFechaDesde.text(), "28/02/2024");
    EXPECT_EQ(v.McboMoneda.listIndex(), v.McboMoneda.findItemData(3));
    EXPECT_EQ(v.FdblCambio.value(), "900.1234");
    // The fields are of different control classes, so the list is spelled out as pointers to their
    // common base. The name in the message tells which one failed.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&v.FMSKFechaDesde, &v.McboMoneda, &v.FdblCambio,
                                                              &v.FdblCambioCompra})
        EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_FALSE(v.ScmdAceptar.visible());
    EXPECT_EQ(v.activeControl(), &v.ScmdCancelar);
    EXPECT_EQ(v.ClaveBloqueo(), "");
    // Counts locks of any user on any table, which is stricter than bloqueos().
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
    v.clickControl(v.ScmdCancelar);
    EXPECT_FALSE(v.isVisible());
}

// A failed save rolls back whole (the rate it replaced is there again), says why and keeps the
// window open with what was typed; the day and currency to be saved are still handed back.
TEST_P(EntradaCambios, AFailedSaveRollsBackAndKeepsTheWindowWithItsValues) {
    cambio("28/02/2024", 2, "820", "800");
    // The audit procedure returns 5 without running, on every day because no day is given. The
    // replacement of the rate has to be undone along with it, so 820 must be back afterwards.
    fallaProcedimiento("Nove_Auditoria", 5);
    IEMFRMCambiosMonedas v(s());
    abrir(v, 1);
    tipear(v, "28/02/2024", 2, "835", "815");
    host_.expectMessage("Numero: 5\r\nHa Ocurrido un Error al Intentar Grabar en: Nove_Auditoria",
                        MsgResult::OK, kError);
    v.clickControl(v.ScmdAceptar);
    // Fatal, because the next line indexes the first message.
    ASSERT_EQ(host_.messages().size(), 1u);
    EXPECT_EQ(host_.messages()[0].box.icon, MsgIcon::Critical);
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(v.Aceptado());
    EXPECT_EQ(v.FMSKFechaDesde.text(), "28/02/2024");
    EXPECT_EQ(v.FdblCambio.value(), "835");
    EXPECT_EQ(v.FdblCambioCompra.value(), "815");
    EXPECT_EQ(v.GS_Cla_RAE_FECHA, "28/02/2024");
    EXPECT_EQ(v.GS_Cla_RAE_MONEDA, "2");
    EXPECT_EQ(cambios(), std::vector<std::string>{"28/02/2024 2 820.0000 800.0000"});
    EXPECT_TRUE(auditoria().empty());
    // Once the cause is gone the same window saves.
    s().Catalogo = &db::Catalogue::global();
    // Saving from the same window shows that the failed attempt left nothing behind that blocks a
    // second one, and that the typed values are still the ones used.
    v.clickControl(v.ScmdAceptar);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(cambios(), std::vector<std::string>{"28/02/2024 2 835.0000 815.0000"});
}

// The lock of another station: giving up closes the window, writes nothing and leaves that lock.
TEST_P(EntradaCambios, ARateLockedByAnotherStationClosesWhenTheUserGivesUp) {
    cambio("28/02/2024", 2, "820", "800");
    auto luis = estacion("LUIS", "PC-LUIS");
    // The key must equal the one the window builds for this day and currency, or the two stations
    // would not collide. Fatal, since without this lock the windows below would simply open.
    ASSERT_TRUE(data::IEBloquearReg(**luis, data::kBaseDeDatos, "IECAMBIOSDIARIOS", "28/02/202402",
                                    "Modificación de Cambio"));
    for (std::uint8_t accion : {2, 3}) {
        IEMFRMCambiosMonedas v(s());
        v.GS_Cla_RAE_FECHA = "28/02/2024";
        v.GS_Cla_RAE_MONEDA = "2";
        // Announced before abrir because the lock is tried while the window opens; Cancel is the
        // user giving up.
        host_.expectMessage("USUARIO=LUIS", MsgResult::Cancel, prueba::kCajaBloqueo);
        abrir(v, accion);
        EXPECT_FALSE(v.isVisible());
        EXPECT_FALSE(v.Aceptado());
        // No lock was obtained, so no key is held, and closing the window must leave the one of
        // LUIS alone, as counted below.
        EXPECT_EQ(v.ClaveBloqueo(), "");
    }
    EXPECT_EQ(bloqueos("LUIS"), 1);
    EXPECT_EQ(bloqueos("ANA"), 0);
    EXPECT_EQ(cambios(), std::vector<std::string>{"28/02/2024 2 820.0000 800.0000"});
    EXPECT_TRUE(auditoria().empty());
}

// ---- a range of days

TEST_P(EntradaCambios, ARangeWritesEveryDayBothIncludedAndReplacesTheStoredOnes) {
    // The ranges are a single day, the end of February in a leap year (28, 29 and 1, three rows)
    // and the turn of the year (30, 31, 1 and 2, four rows).
    struct Caso {
        const char* desde;
        const char* hasta;
        std::vector<std::string> filas;
    } casos[] = {
        {"15/03/2024", "15/03/2024", {"15/03/2024 2 850.0000 830.0000"}},
        {"28/02/2024",
         "01/03/2024",
         {"28/02/2024 2 850.0000 830.0000", "29/02/2024 2 850.0000 830.0000",
          "01/03/2024 2 850.0000 830.0000"}},
        {"30/12/2023",
         "02/01/2024",
         {"30/12/2023 2 850.0000 830.0000", "31/12/2023 2 850.0000 830.0000",
          "01/01/2024 2 850.0000 830.0000", "02/01/2024 2 850.0000 830.0000"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + "-" + c.hasta);
        // The cases share one database, and the comparisons below are with the whole contents of
        // both tables.
        admin->execute("DELETE FROM IECAMBIOSDIARIOS");
        admin->execute("DELETE FROM AUDITORIA");
        cambio(c.desde, 2, "1", "1");      // replaced
        cambio(c.desde, 3, "900", "880");  // another currency's: kept
        IEMFRMCambiosMonedasFechas v(s());
        v.GS_Cla_RAE_MONEDA = "2";
        abrir(v, 1);
        EXPECT_EQ(v.caption(), "Alta de Cambios entre Fechas");
        EXPECT_EQ(v.activeControl(), &v.FMSKFechaDesde);
        EXPECT_EQ(v.McboMoneda.listIndex(), v.McboMoneda.findItemData(2));
        tipear(v, c.desde, c.hasta, 2, "850", "830");
        v.clickControl(v.ScmdAceptar);
        EXPECT_FALSE(v.isVisible());
        std::vector<std::string> esperadas = c.filas;
        // cambios() sorts by currency and then by day, so the kept rate of currency 3 follows all
        // those of currency 2, although its day is the first of the range.
        esperadas.push_back(std::string(c.desde) + " 3 900.0000 880.0000");
        EXPECT_EQ(cambios(), esperadas);
        // One audit row for the whole range, however many days it has: a dash, both dates run
        // together, another dash and the currency, as in "-28/02/202401/03/2024-2".
        EXPECT_EQ(auditoria(),
                  std::vector<std::string>{"A|-" + std::string(c.desde) + c.hasta +
                                           "-2|Cotizacion de Monedas|Caja y Contabilidad|ANA|1"});
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

TEST_P(EntradaCambios, AProcedureErrorOnTheSecondDayLeavesEveryDayAsItWas) {
    cambio("28/02/2024", 2, "820", "800");
    cambio("29/02/2024", 2, "821", "801");
    const std::vector<std::string> antes = cambios();
    // The procedure works normally for 28/02 and returns 7 for 29/02, so the save fails with one
    // day already replaced. That day must go back to 820 too, and 01/03 must get no row.
    fallaProcedimiento("Alta_CambiosMonedas", 7, "29/02/2024");
    IEMFRMCambiosMonedasFechas v(s());
    abrir(v, 1);
    tipear(v, "28/02/2024", "01/03/2024", 2, "850", "830");
    host_.expectMessage("Numero: 7", MsgResult::OK, kError);
    v.clickControl(v.ScmdAceptar);
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(v.Aceptado());
    EXPECT_EQ(v.FMSKFechaDesde.text(), "28/02/2024");
    EXPECT_EQ(v.FmskFechaHasta.text(), "01/03/2024");
    EXPECT_EQ(v.FdblCambio.value(), "850");
    EXPECT_EQ(v.GS_Cla_RAE_MONEDA, "2");
    EXPECT_EQ(cambios(), antes);
    EXPECT_TRUE(auditoria().empty());
    v.clickControl(v.ScmdCancelar);
    EXPECT_FALSE(v.isVisible());
}

TEST_P(EntradaCambios, AFromDateAfterTheToDateIsAnInvalidDate) {
    {
        // Both dates are valid by themselves; it is their order that Aceptar refuses, sending the
        // focus to the from-date.
        IEMFRMCambiosMonedasFechas v(s());
        abrir(v, 1);
        tipear(v, "02/03/2024", "01/03/2024", 2, "850", "830");
        host_.expectMessage(MsgIcon::Exclamation, "Fecha Invalida", MsgResult::OK, kValidacion);
        v.ScmdAceptar.doClick();
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(v.activeControl(), &v.FMSKFechaDesde);
        v.clickControl(v.ScmdCancelar);
    }
    // A to-date earlier than the from-date is refused when it is left.
    IEMFRMCambiosMonedasFechas v(s());
    abrir(v, 1);
    v.FMSKFechaDesde.setText("01/03/2024");
    // Leaving the from-date passes while the to-date is still empty, so the order is checked on
    // leaving the second field, and there the focus stays.
    v.pressKey(ui::keys::Tab);
    ASSERT_EQ(v.activeControl(), &v.FmskFechaHasta);
    v.FmskFechaHasta.setText("29/02/2024");
    host_.expectMessage(MsgIcon::Exclamation, "Fecha Invalida", MsgResult::OK, kValidacion);
    v.pressKey(ui::keys::Tab);
    EXPECT_EQ(v.activeControl(), &v.FmskFechaHasta);
    EXPECT_TRUE(cambios().empty());
    v.clickControl(v.ScmdCancelar);
}

}  // namespace
}  // namespace cambiostest
