// A new canje's header: the entry date and the rate, the field checks, the whole canje before its
// save, the deletion's check against the payment-order requests, the header's fields and lookups, and
// the voucher code applied. On both engines.
#include "documents/ServicioEmailCuenta.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/canje/Canjes.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace canjestest;
namespace tab = treasury::canje::solapa;
constexpr const char* kValidacion = "Mensaje de Validacion";
// The accented title belongs to two refusals tested here, the instalment of another UEN and the
// payment-order request; refusa falls back on the unaccented one, so a case needing this title has
// to pass it.
constexpr const char* kAcento = "Mensaje de Validación";

class EncabezadoCanje : public Canjes {
  protected:
    // A skip raised in Canjes::SetUp only returns from that function, so the IsSkipped test keeps
    // the insert from running in a skipped test. UEN 1 is the one the account checks accept;
    // TheFieldChecks types 7 and gets "UEN Inexistente".
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "UEN", {{"UEN_CODIGO", std::int16_t{1}}, {"UEN_NOMBRE", "Central"}});
    }
    // Queues the expected box first, because ValidarCampo shows it while it runs, and then
    // requires the field to be refused. A mandatory-field message carries the label in capitals:
    // the label "Uen de Cuenta" gives "El dato UEN DE CUENTA es obligatorio.", so etiqueta must
    // match the text in mensaje.
    void refusa(IEMFRMCanjes& f, int campo, ui::Control& c, const std::string& mensaje,
                const std::string& etiqueta = "Campo", const char* titulo = kValidacion) {
        host().expectMessage(ui::MsgIcon::Exclamation, mensaje, ui::MsgResult::OK, titulo);
        EXPECT_FALSE(f.ValidarCampo(campo, c, etiqueta)) << mensaje;
    }
    // A whole canje ready for its totals check (field 61).
    void completo(IEMFRMCanjes& f) {
        canjeValido(f);
        f.LlenarCampo(11);
        f.LlenarCampo(12);
    }
    // Compares the exact set of enabled tabs, so one tab too many fails as well as one missing.
    // The tab constants count from 1 and tabEnabled from 0, hence n - 1; hay is filled in
    // ascending order, so the expected list must be written in that order too.
    static bool abiertas(IEMFRMCanjes& f, std::vector<int> tabs) {
        std::vector<int> hay;
        for (int n = 1; n <= tab::Cantidad; ++n)
            if (f.StabSolapas.tabEnabled(n - 1)) hay.push_back(n);
        return hay == tabs;
    }
};

ORV_ON_BOTH_ENGINES(EncabezadoCanje);

// The entry date against the cash date 02/12/2024 (up to 7 days after; before it by option 150) and
// the rate, which must be above 0.
TEST_P(EncabezadoCanje, TheEntryDateAndTheRate) {
    // Each pair of dates sits on either side of a limit counted from 02/12/2024. With no option,
    // 25/11 is 7 days back and passes, while 24/11 is 8 back and fails; an empty option refuses
    // that same 24/11. With "6", 03/12/2023 is 365 days back and passes, while 02/12/2023 is 366,
    // as 2024 has a 29 February. With "3", 30 days back still passes.
    const struct {
        const char* opcion;  // nullptr: none
        const char* fecha;
        bool valida;
    } casos[] = {{nullptr, "09/12/2024", true}, {nullptr, "10/12/2024", false},
                 {nullptr, "25/11/2024", true}, {nullptr, "24/11/2024", false},
                 {"6", "03/12/2023", true},     {"6", "02/12/2023", false},
                 {"", "24/11/2024", false},     {"3", "02/11/2024", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.fecha) + " option " + (c.opcion ? c.opcion : "none"));
        // The cases share one database, so the option left by the previous case has to go first;
        // otherwise a case with nullptr would run under the "6" or "3" of an earlier one.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 150");
        if (c.opcion) prueba::opcion(*admin, 1, 150, c.opcion);
        abrir(1, [&](IEMFRMCanjes& f) {
            f.FmskFechaIngreso.setText(c.fecha);
            if (c.valida)
                EXPECT_TRUE(f.ValidarCampo(14, f.FmskFechaIngreso, "Fecha de Ingreso"));
            else
                refusa(f, 14, f.FmskFechaIngreso, "Fecha Invalida");
            f.clickControl(f.ScmdSalir);
        });
    }
    abrir(1, [&](IEMFRMCanjes& f) {
        f.FdblCambio.setValue("0");
        // A rate of 0 is reported as a missing value, with the mandatory-field message and not one
        // about its range.
        refusa(f, 23, f.FdblCambio, "\r\nEl dato CAMBIO es obligatorio.", "Cambio");
        f.clickControl(f.ScmdSalir);
    });
}

// The code "CANJE" asks its permission; a currency of use 2, or other than the code's own, is not
// permitted; without the current account's tab its three fields pass empty; a restriction that cannot
// be read refuses the desk and the account; an unexpected error refuses the field.
TEST_P(EncabezadoCanje, TheFieldChecks) {
    // The type "CB" and the code "CANJE" are stored in two columns but typed as one text,
    // "CBCANJE", in the code box.
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
        "TCC_TIPOENTIDAD, "
        "TCC_DOCCONTABLE) VALUES ('CB', 'CANJE', 'Canje General', 16, 7, 'CANJE')");
    admin->execute("INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (3, 'Bono', 2)");
    abrir(1, [&](IEMFRMCanjes& f) {
        std::string codigo = "CBCANJE";
        forms::CMAsignaControl(f, f.FmskCodComp, false, "", codigo);
        // The code passes while nothing is denied, so the refusal that follows can only come from
        // the denial of CANJE_GENERAL.
        EXPECT_TRUE(f.ValidarCampo(10, f.FmskCodComp, "Codigo de Comprobante"));
        objetoDenegado("CANJE_GENERAL", 0);
        // Two boxes are expected in this order: the security one, "Usuario NO AUTORIZADO", and
        // then the field's own refusal, which refusa queues after it.
        host().expectMessage("Usuario NO AUTORIZADO", ui::MsgResult::OK, "Advertencia");
        refusa(f, 10, f.FmskCodComp, "Acceso Denegado por Módulo de Seguridad");
        // CB-CJ asks nothing.
        codigo = "CBCJ";
        forms::CMAsignaControl(f, f.FmskCodComp, false, "", codigo);
        // The denial of CANJE_GENERAL still stands here, which shows that it is tied to the code
        // CANJE and not to the whole type CB.
        EXPECT_TRUE(f.ValidarCampo(10, f.FmskCodComp, "Codigo de Comprobante"));
        f.FintMoneda.setValue("3");
        refusa(f, 20, f.FintMoneda, "Moneda no Permitida");
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_MONEDA = 1 WHERE TCC_CODIGO = 'CJ'");
        // The code is filled again after the UPDATE so that the form works with its new TCC_MONEDA
        // of 1. Currency 2 is then refused for differing from the code's currency, not for its use
        // as currency 3 was, and 1 passes.
        f.LlenarCampo(12);
        f.FintMoneda.setValue("2");
        refusa(f, 20, f.FintMoneda, "Moneda no Permitida");
        f.FintMoneda.setValue("1");
        EXPECT_TRUE(f.ValidarCampo(20, f.FintMoneda, "Moneda"));
        // The current account's tab is off (mask 0): its fields pass empty.
        f.FintUenCuenta.setValue("");
        f.FintCodigoCuenta.setValue("");
        // The 9s are leftovers planted on purpose: a check that merely returned true would leave
        // them, while the expected one also resets the stored UEN and grouping to 0.
        f.LOC_UenCuenta = 9;
        f.LOC_Agrupacion = 9;
        EXPECT_TRUE(f.ValidarCampo(15, f.FintUenCuenta, "Uen de Cuenta"));
        EXPECT_TRUE(f.ValidarCampo(16, f.FintCodigoCuenta, "Codigo de Cuenta"));
        EXPECT_TRUE(f.ValidarCampo(19, f.McboAgrupacion, "Agrupacion"));
        EXPECT_EQ(f.LOC_UenCuenta, 0);
        EXPECT_EQ(f.LOC_Agrupacion, 0);
        f.clickControl(f.ScmdSalir);
    });
    // Opened with mask 63 the current account's tab is on, so the fields that passed empty above
    // are now really checked.
    abrir(
        1,
        [&](IEMFRMCanjes& f) {
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("1001");
            EXPECT_TRUE(f.ValidarCampo(16, f.FintCodigoCuenta, "Codigo de Cuenta"));
            // The check does more than accept: it leaves the typed account in LOC_CodigoCuenta.
            EXPECT_EQ(f.LOC_CodigoCuenta, 1001);
            f.FintUenCuenta.setValue("7");
            refusa(f, 15, f.FintUenCuenta, "UEN Inexistente");
            f.FintUenCuenta.setValue("");
            refusa(f, 15, f.FintUenCuenta, "\r\nEl dato UEN DE CUENTA es obligatorio.", "Uen de Cuenta");
            // UEN 1 is put back so that the account's refusal below comes from the unreadable
            // restrictions and not from an empty UEN.
            f.FintUenCuenta.setValue("1");
            // A restriction that cannot be read refuses.
            admin->execute("DROP TABLE SEG_USUARIOSRESTRICCIONES");
            // The table is dropped only now because the account check that passed above reads it.
            // The desk and the account both answer with the security refusal, with no error box
            // before it.
            refusa(f, 7, f.FintCaja, "Acceso Denegado por Módulo de Seguridad");
            refusa(f, 16, f.FintCodigoCuenta, "Acceso Denegado por Módulo de Seguridad");
            // An unexpected error shows its box and refuses.
            admin->execute("DROP TABLE UEN");
            // No field message is queued here: the error's own box is the only one expected, so
            // this calls ValidarCampo directly and not refusa, which would wait for a second box.
            host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
            EXPECT_FALSE(f.ValidarCampo(15, f.FintUenCuenta, "Uen de Cuenta"));
            f.clickControl(f.ScmdSalir);
        },
        5, 123, 63);
}

// The whole canje before its save, as one table of what each case changes in a canje that passes.
TEST_P(EncabezadoCanje, TheWholeCanje) {
    admin->execute("INSERT INTO IECAJAS (CAJ_SUCURSAL, CAJ_CODIGO, CAJ_ABREVIATURA) VALUES (2, 5, 'OTRA')");
    // Carátula 2-77 links the cheque to its desk: the cheque below was received under it
    // (DOC_ING_SUCURSAL 2, DOC_ING_CARATULA 77) and CAR_CAJA is 5, which gives the "Sucursal : 2
    // Caja : 5" of the expected message.
    admin->execute("INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CAJA) VALUES (2, 77, 5)");
    prueba::fila(*admin, "IEDOCUMENTOS",
                 {{"DOC_CLASEVALOR", std::int16_t{2}},
                  {"DOC_EMISOR", "7"},
                  {"DOC_NUMERODOC", "500"},
                  {"DOC_ORIGENDOC", std::int16_t{0}},
                  {"DOC_ESTADODOC", std::int16_t{1}},
                  {"DOC_ING_SUCURSAL", std::int16_t{2}},
                  {"DOC_ING_CARATULA", std::int32_t{77}}});
    // Option 69 is set for UEN 5 only, the one the instalment case writes in column 27.
    prueba::opcion(*admin, 5, 69, "1");
    namespace cc = treasury::canje::colctacte;
    // Writes one instalment of account 1-1001 straight into the grid, growing it first when the
    // row does not exist yet. The payment is in local currency, while moneda and cambio say what
    // it is worth in the instalment's own currency.
    const auto cuota = [](IEMFRMCanjes& f, int fila, const char* lado, const char* moneda, const char* cambio,
                          const char* pago) {
        ui::Grid& g = f.SsprCtaCte;
        if (g.maxRows() < fila) g.setMaxRows(fila);
        g.setValue(fila, 2, "1");
        g.setValue(fila, 3, "1001");
        g.setValue(fila, cc::DH, lado);
        g.setValue(fila, cc::Moneda, moneda);
        g.setValue(fila, cc::Cambio, cambio);
        g.setValue(fila, 20, "1000000");
        g.setValue(fila, 24, "1000000");
        g.setValue(fila, cc::Pago, pago);
    };
    // Each case names one change to a canje that otherwise passes, the field to check and the
    // message expected. The first case changes nothing and proves the starting point valid,
    // without which the refusals of the others would show little.
    const struct {
        const char* nombre;
        std::function<void(IEMFRMCanjes&)> cambiar;
        int campo;
        const char* mensaje;  // nullptr: valid
        const char* titulo;
    } casos[] = {
        {"a canje that passes", [](IEMFRMCanjes&) {}, 61, nullptr, kValidacion},
        {"a net of 0.01", [](IEMFRMCanjes& f) { f.FdblTotalNeto.setValue("0.01"); }, 61,
         "El Total Neto debe ser cero", kValidacion},
        {"only withholdings",
         [](IEMFRMCanjes& f) {
             // The ledger amount is cleared so that the withholding of 100 is the only amount set
             // here; the refusal shows that a withholding alone does not count as a movement.
             f.SsprDCContabilidad.setValue(1, 21, "");
             f.SsprRetenciones.setValue(1, treasury::canje::colretenciones::RetAplicada, "100");
         },
         61, "Debe Cargar algún movimiento", kValidacion},
        {"an amount only in a later row",
         [](IEMFRMCanjes& f) {
             f.SsprDCContabilidad.setValue(1, 21, "");
             // The grid is widened to three rows and only the third gets an amount, so the case
             // depends on the rows before it being empty.
             f.SsprValoresIng.setMaxRows(3);
             f.SsprValoresIng.setValue(3, treasury::canje::colvalores::Total, "100");
         },
         61, "Debe Cargar algún movimiento", kValidacion},
        {"dollars debited and credited with crossed totals",
         [&](IEMFRMCanjes& f) {
             // In pesos the credit is larger, 1500 against 1000. In dollars the debit is, 1000 /
             // 10 = 100 against 1500 / 1000 = 1.5. The two nets have opposite signs, and that is
             // what the message calls crossed.
             cuota(f, 1, "D", "2", "10", "1000");
             cuota(f, 2, "H", "2", "1000", "1500");
         },
         61,
         "Resumen de Aplicaciones de Cta. Cte. por Moneda con signo cruzado.\r\nDebe cargar Débitos y "
         "Créditos "
         "por Moneda.",
         kValidacion},
        {"an instalment of a branch that keeps its own",
         [&](IEMFRMCanjes& f) {
             // The row's account belongs to UEN 1, yet the refusal goes by column 27: the message
             // joins its "5" with the voucher text of column 14 into "Uen:5-FC A 0001-00000120".
             cuota(f, 1, "H", "1", "1", "100");
             f.SsprCtaCte.setValue(1, 14, "FC A 0001-00000120");
             f.SsprCtaCte.setValue(1, 27, "5");
         },
         61, "No se permite imputar cuotas de otra UEN\r\n\r\nUen:5-FC A 0001-00000120", kAcento},
        {"a third party's cheque of another desk",
         [](IEMFRMCanjes& f) {
             ui::Grid& g = f.SsprValoresEgr;
             // These four cells repeat the stored cheque's DOC_CLASEVALOR, DOC_NUMERODOC,
             // DOC_EMISOR and DOC_ORIGENDOC; change one and the row no longer points at it. The
             // message names the cheque as issuer and number, "7-500".
             g.setValue(1, 1, "2");
             g.setValue(1, 5, "500");
             g.setValue(1, 6, "7");
             g.setValue(1, 13, "0");
         },
         40,
         "La Caja seleccionada no puede darle Salida al Cheque 7-500\r\nCAJA ACTUAL -> Sucursal : 2 Caja : 5",
         kValidacion},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new form is opened for each case, so no grid row or total written by one case reaches
        // the next.
        abrir(
            1,
            [&](IEMFRMCanjes& f) {
                // The change has to come after completo, which fills the canje and would otherwise
                // be free to overwrite it.
                completo(f);
                c.cambiar(f);
                // Field 40 is checked on the outgoing values' total and field 61 on the net total,
                // so a new case for any other field needs its own control chosen here.
                if (c.mensaje)
                    refusa(f, c.campo,
                           c.campo == 40 ? static_cast<ui::Control&>(f.FdblValoresEgrTotal) : f.FdblTotalNeto,
                           c.mensaje, "Total Neto", c.titulo);
                else
                    EXPECT_TRUE(f.ValidarCampo(c.campo, f.FdblTotalNeto, "Total Neto"));
                f.clickControl(f.ScmdSalir);
            },
            5, 123, 63);
    }
}

// A deletion: the canje's own movement imputed by a live payment-order request is named in full.
TEST_P(EncabezadoCanje, TheDeletionFindsTheRequest) {
    // The request counts as live because its CAR_FECHABAJA is 01/01/1900, the value a row keeps
    // until it is deleted. Its CAR_NROEXTERNO, 17, is the "Numero POP" of the message, and 60 its
    // carátula.
    prueba::fila(*admin, "IECARATULAS",
                 {{"CAR_SUCURSAL", std::int16_t{1}},
                  {"CAR_CARATULA", std::int32_t{60}},
                  {"CAR_TIPCONCTACTE", "PO"},
                  {"CAR_CODCONCTACTE", "POP"},
                  {"CAR_NROEXTERNO", "17"},
                  {"CAR_IMPUTCTACTE", std::int16_t{3}},
                  {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
    // IMD_CLAVEMOVIMIENTO packs the movement's letter, point of sale and number: "C", "00005" and
    // "0000000123" are shown as Letra=C, Punto Venta=5 and Número=123. The instalment shown, 0,
    // matches IMD_DIVISMOVIMIENTO.
    prueba::fila(*admin, "IECARATULASIMPDET",
                 {{"IMD_SUCURSAL", std::int16_t{1}},
                  {"IMD_CARATULA", std::int32_t{60}},
                  {"IMD_NROIMPUTACION", std::int16_t{1}},
                  {"IMD_GRUPOLINEA", std::int32_t{1}},
                  {"IMD_TIPOENTIDAD", std::int16_t{1}},
                  {"IMD_CODIGOENTIDAD", "000010000001001"},
                  {"IMD_TIPOCONCTACTE", "CB"},
                  {"IMD_CONCEPTOCTACTE", "CJ"},
                  {"IMD_CLAVEMOVIMIENTO", "C000050000000123"},
                  {"IMD_AFECTACION", "D"},
                  {"IMD_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 28)},
                  {"IMD_DIVISMOVIMIENTO", "0"},
                  {"IMD_NETOLOCAL", tesoreriatest::pesos("10")},
                  {"IMD_NETOMONEDA", tesoreriatest::pesos("10")}});
    abrir(3, [&](IEMFRMCanjes& f) {
        host().expectMessage(
            ui::MsgIcon::Exclamation,
            "Movimiento Existente en Pop\r\nTipo=CB\r\nCódigo=CJ\r\nLetra=C\r\nPunto Venta=5\r\n"
            "Número=123\r\nFecha=28/11/2024\r\nCuota=0\r\nUen Pop =1\r\nNumero POP =17\r\n"
            "Caratula POP =60",
            ui::MsgResult::OK, kAcento);
        EXPECT_FALSE(f.ValidarCampo(62, f.FdblTotalNeto, "Existencia Pop"));
        f.clickControl(f.ScmdSalir);
    });
}

// The header's fields: 0 opens the desk's lookup and the 0 is then checked; the account typed again
// reloads nothing and still goes to its grouping; Salir skips the account's check; a grouping's text;
// the local currency locks the rate at 1; a new rate re-values only the values in the canje's
// currency; an account with recipients proposes "Mail a Demanda" unless the service is off.
TEST_P(EncabezadoCanje, TheHeaderFields) {
    // An open instalment in grouping 7, with nothing paid of its 100; it gives the account the
    // single grouping that the list is expected to offer further down.
    prueba::fila(*admin, "IECTASCTES",
                 {{"DEU_CODIGOUEN", std::int16_t{1}},
                  {"DEU_CODIGOMAE", std::int32_t{1001}},
                  {"DEU_TIPOENTIDAD", std::int16_t{1}},
                  {"DEU_CUOTA", std::int16_t{1}},
                  {"DEU_TIPOCONCTACTE", "FC"},
                  {"DEU_CONCEPTOCTACTE", "FAC"},
                  {"DEU_LETRACBANTE", "A"},
                  {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                  {"DEU_NUMEROCBANTE", std::int32_t{120}},
                  {"DEU_FECHACBANTE", db::DateTime::date(2024, 11, 1)},
                  {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 1)},
                  {"DEU_AGRUPACION", std::int32_t{7}},
                  {"DEU_CANCELADA", std::int16_t{0}},
                  {"DEU_IMPORTEMONEDA", tesoreriatest::pesos("100")},
                  {"DEU_IMPORTEPAGADO", tesoreriatest::pesos("0")}});
    admin->execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (7, 'Avenas')");
    // The rate is dated 1 December, the day before the cash date, and is still the 350 proposed
    // when the currency changes to dollars.
    cambio(2, db::DateTime::date(2024, 12, 1), Value(tesoreriatest::pesos("350")));
    std::vector<std::string> pedidos;
    documents::ServicioEmailCuenta correo;
    // Each request for recipients is recorded, and answering true says the account has some. The
    // test's last check finds one entry only, so neither the account typed again nor the call with
    // the service off asked for them.
    correo.CargarDestinatariosEmail = [&](data::Session&, std::int16_t uen, std::int32_t cuenta,
                                          const std::string& tipo, const std::string& id, std::string&) {
        pedidos.push_back(std::to_string(uen) + "-" + std::to_string(cuenta) + " " + tipo + " " + id);
        return true;
    };
    correo.EnviarEmailCuenta = [](data::Session&, const documents::EnvioEmailCuenta&) { return true; };
    documents::ServicioEmailSustituto sustituto(correo);
    int ayudas = 0;
    prueba::AperturaSustituta ayuda("MFRMAyuCajas", [&](forms::Apertura&) { ++ayudas; });
    abrir(
        1,
        [&](IEMFRMCanjes& f) {
            f.FintCaja.setEnabled(true);
            f.FintCaja.setFocus();
            f.FintCaja.setValue("0");
            host().expectMessage(ui::MsgIcon::Exclamation, "Caja Inexistente", ui::MsgResult::OK,
                                 kValidacion);
            // Moving the focus away is what runs the desk's leave handling, so the expected box
            // has to be queued before this line.
            f.FmskFechaIngreso.setFocus();
            EXPECT_EQ(ayudas, 1);
            f.FintCaja.setValue("3");
            f.FmskFechaIngreso.setFocus();
            // The account: its name, mail and reference once; typed again, nothing reloads.
            s().GLO_EnvioEmail = "S";
            f.FintUenCuenta.setFocus();
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setFocus();
            f.FintCodigoCuenta.setValue("1001");
            f.FtxtReferencia.setFocus();
            // The focus was sent to the reference, but the account's leave handling moves it on to
            // the grouping.
            EXPECT_EQ(f.activeControl(), &f.McboAgrupacion);
            EXPECT_EQ(f.FtxtNombreCuenta.text(), "Agro Norte S.A.");
            EXPECT_EQ(f.FtxtReferencia.text(), "Imput. Cta Cte 1-1001 Agro Norte S.A.");
            EXPECT_EQ(itemData(f.McboImprime), treasury::canje::impresion::Mail);
            ASSERT_EQ(f.McboAgrupacion.listCount(), 1);
            // The text is the code padded to four places, "- ", and the description in capitals
            // padded to 30: "AVENAS" has 6 letters, hence the 24 spaces.
            EXPECT_EQ(f.McboAgrupacion.text(), "7   - AVENAS" + std::string(24, ' '));
            // A text of the operator's own works as a marker: had the account been loaded again,
            // the proposed "Imput. Cta Cte" reference would replace it.
            f.FtxtReferencia.setText("Propia");
            f.FintUenCuenta.setFocus();
            f.FintCodigoCuenta.setFocus();
            f.FtxtReferencia.setFocus();
            EXPECT_EQ(f.activeControl(), &f.McboAgrupacion);
            EXPECT_EQ(f.FtxtReferencia.text(), "Propia");
            // The service off: the print kind stays.
            s().GLO_EnvioEmail = "N";
            // The print kind is moved off Mail first; otherwise a proposal made in spite of the
            // service being off would go unnoticed.
            f.McboImprime.setListIndex(f.McboImprime.findItemData(treasury::canje::impresion::NoImprime));
            f.CargarDestinatariosCuenta();
            EXPECT_EQ(itemData(f.McboImprime), treasury::canje::impresion::NoImprime);
            // Dollars at 350, then 360: only the dollar values move.
            f.FintMoneda.setFocus();
            f.FintMoneda.setValue("2");
            f.FtxtReferencia.setFocus();
            EXPECT_TRUE(f.FdblCambio.enabled());
            EXPECT_EQ(f.FdblCambio.value(), "350");
            namespace cv = treasury::canje::colvalores;
            // Fills a value row with its currency, amount and total but leaves column 23, the
            // rate, unset, so the "360" found there later was written by the re-valuation.
            const auto valor = [](ui::Grid& g, int fila, const char* moneda, const char* monto,
                                  const char* total) {
                if (g.maxRows() < fila) g.setMaxRows(fila);
                g.setValue(fila, 1, "1");
                g.setValue(fila, 21, moneda);
                g.setValue(fila, 22, monto);
                g.setValue(fila, cv::Total, total);
            };
            valor(f.SsprValoresIng, 1, "2", "100", "35000");
            valor(f.SsprValoresIng, 2, "1", "500", "500");
            valor(f.SsprValoresEgr, 1, "2", "10", "3500");
            f.FdblCambio.setFocus();
            f.FdblCambio.setValue("360");
            f.FtxtReferencia.setFocus();
            EXPECT_EQ(f.SsprValoresIng.value(1, 23), "360");
            // The dollar rows are worked out again from their amounts: 100 x 360 = 36000 and 10 x
            // 360 = 3600. They are compared as currency so that the number's format does not
            // matter; the peso row, left alone, must keep its very text, "500".
            EXPECT_EQ(db::Currency::parse(f.SsprValoresIng.value(1, cv::Total)),
                      db::Currency::parse("36000"));
            EXPECT_EQ(f.SsprValoresIng.value(2, cv::Total), "500");
            EXPECT_EQ(db::Currency::parse(f.SsprValoresEgr.value(1, cv::Total)), db::Currency::parse("3600"));
            // 36000 from the dollar row plus the untouched 500 in pesos; the form's income total
            // has to follow the values' total.
            EXPECT_EQ(db::Currency::parse(f.FdblValoresIngTotal.value()), db::Currency::parse("36500"));
            EXPECT_EQ(db::Currency::parse(f.FdblTotalIngresos.value()), db::Currency::parse("36500"));
            // Pesos lock the rate at 1; its leave handler then checks nothing.
            f.FintMoneda.setFocus();
            f.FintMoneda.setValue("1");
            f.FtxtReferencia.setFocus();
            EXPECT_EQ(f.FdblCambio.value(), "1");
            EXPECT_FALSE(f.FdblCambio.enabled());
            f.FdblCambio.setValue("0");
            // The handler is called directly because the box is disabled. The 0 it holds would be
            // refused as a missing rate if field 23 were checked, and no box is expected.
            f.FdblCambio_LostFocus();
            // Leaving a wrong account for Salir checks nothing.
            f.FintCodigoCuenta.setFocus();
            // Account 9999 is wrong on purpose and no box is queued for it: clicking Salir takes
            // the focus away without the account being checked.
            f.FintCodigoCuenta.setValue("9999");
            f.clickControl(f.ScmdSalir);
        },
        5, 123, 1 | 16 | 32);
    EXPECT_EQ(pedidos, std::vector<std::string>{"1-1001 F GENERAL"});
}

// The voucher code: unchanged applies nothing, chosen again applies again; an empty box opens the
// lookup and refuses the empty code; mask 0 keeps the sections closed; a code's column 0 closes its
// tab (the accounting one loads no model); the operator's own desk wins; the copies choose the print
// kind; a foreign currency without rate shows 1.
TEST_P(EncabezadoCanje, TheVoucherCode) {
    // The two codes are opposites: SINCB has 0 in the ledger column and 1 in the current
    // account's, DOS the reverse. SINCB is in currency 2 with 3 copies and DOS in currency 1 with
    // 2, and both name desk 8 as their own.
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
        "TCC_TIPOENTIDAD, "
        "TCC_DOCCONTABLE, TCC_TABLA_CONTAB, TCC_TABLA_CTACTE, TCC_COPIAS, TCC_MONEDA, TCC_CCA_CAJA) VALUES "
        "('CB', 'SINCB', 'Sin contabilidad', 16, 7, 'CANJE', 0, 1, 3, 2, 8), ('CB', 'DOS', 'Dos copias', 16, "
        "7, "
        "'CANJE', 1, 0, 2, 1, 8)");
    admin->execute(
        "INSERT INTO IECAJAS (CAJ_SUCURSAL, CAJ_CODIGO, CAJ_ABREVIATURA) VALUES (1, 8, 'OCHO'), (1, 9, "
        "'NUEVE')");
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGOCTA (CCT_TIPO, CCT_CODIGO, CCT_SUCURSAL, CCT_NROSECUENCIA, "
        "CCT_AFECTACION, "
        "CCT_CUENTAFISICA, CCT_TIPOUSO) VALUES ('CB', 'CJ', 1, 1, 'D', "
        "'00005000010000100048000010000000000', 1)");
    codigoAceptado = false;
    // The lookup answers in turn: its first opening returns nothing, as when closed without
    // choosing, and the second returns "CBCJ", split into type "CB" and code "CJ". An extra
    // opening before the button is clicked would shift the turns, so the count is checked after
    // each use.
    std::vector<std::string> elegidos{"", "CBCJ"};
    int ayudas = 0;
    prueba::AperturaSustituta ayuda("MFRMAyuCodComprobante", [&](forms::Apertura& a) {
        const std::string c = elegidos[static_cast<std::size_t>(ayudas++ % 2)];
        if (c.empty()) return;
        a.resultado["selfila"] = Value(std::int32_t{1});
        a.resultado["TCC_TIPO"] = Value(c.substr(0, 2));
        a.resultado["TCC_CODIGO"] = Value(c.substr(2));
    });
    abrir(
        1,
        [&](IEMFRMCanjes& f) {
            // Empty: the lookup, closed without a choice, and the empty code refused.
            host().expectMessage(ui::MsgIcon::Exclamation,
                                 "\r\nEl dato CODIGO DE COMPROBANTE es obligatorio.", ui::MsgResult::OK,
                                 kValidacion);
            f.FmskFechaIngreso.setFocus();
            EXPECT_EQ(ayudas, 1);
            codigo(f, "CBCJ", f.FmskFechaIngreso);
            EXPECT_EQ(f.FtxtNombreCodComp.text(), "Canje de Valores");
            EXPECT_TRUE(abiertas(f, {tab::CtaCte, tab::DCCtaCte, tab::Varios, tab::DCContabilidad,
                                     tab::Retenciones, tab::ValoresIng, tab::ValoresEgr, tab::Totales}));
            EXPECT_EQ(f.LOC_Caja, 3) << "the operator's own desk";
            EXPECT_EQ(f.SsprDCContabilidad.value(1, 22), "A") << "the code's model line";
            EXPECT_EQ(f.StabSolapas.tab() + 1, tab::DCContabilidad);
            // Unchanged: the rows stay.
            f.SsprValoresIng.setValue(1, 22, "5");
            codigo(f, "CBCJ", f.FmskFechaIngreso);
            // The "5" is a marker: typing the same code again must leave it, and choosing that
            // code in the lookup must clear it, since applying a code empties the value rows.
            EXPECT_EQ(f.SsprValoresIng.value(1, 22), "5");
            // Chosen again in the lookup: applied again.
            f.clickControl(f.ScmdAyuCodComp);
            EXPECT_EQ(ayudas, 2);
            EXPECT_EQ(f.SsprValoresIng.value(1, 22), "");
            EXPECT_EQ(f.activeControl(), &f.FmskFechaIngreso);
            // No ledger section and three copies; dollars without a rate.
            codigo(f, "CBSINCB", f.FmskFechaIngreso);
            EXPECT_FALSE(f.StabSolapas.tabEnabled(tab::DCContabilidad - 1));
            EXPECT_TRUE(f.StabSolapas.tabEnabled(tab::CtaCte - 1));
            // The line loaded for CB-CJ is gone: a code without a ledger section also clears what
            // the previous code had left in that grid.
            EXPECT_EQ(f.SsprDCContabilidad.value(1, 22), "");
            EXPECT_EQ(f.McboImprime.text(), "No Imprime");
            EXPECT_EQ(f.LOC_Moneda, 2);
            // This test stores no rate for dollars, so 1 is only a starting value and the box
            // stays enabled for the operator, unlike with pesos, where 1 is locked.
            EXPECT_EQ(f.FdblCambio.value(), "1");
            EXPECT_TRUE(f.FdblCambio.enabled());
            EXPECT_TRUE(f.FintCodigoCuenta.enabled());
            // No current account: withholdings follow Varios; two copies.
            codigo(f, "CBDOS", f.FmskFechaIngreso);
            EXPECT_FALSE(f.StabSolapas.tabEnabled(tab::CtaCte - 1));
            EXPECT_TRUE(f.StabSolapas.tabEnabled(tab::Retenciones - 1));
            EXPECT_FALSE(f.FintCodigoCuenta.enabled());
            EXPECT_EQ(f.McboImprime.text(), "Imprime 2 Copias");
            f.clickControl(f.ScmdSalir);
        },
        5, 123, 63);
    // Mask 0: every section closed, the totals open, the account fields off; without the operator's
    // desk the operator's for the code wins, and the code's own comes last.
    admin->execute("UPDATE IEOPERADORES SET OPE_CAJA = NULL");
    // The operator's NULL desk is read as 0, the number shown in the box, which is queued before
    // the form opens.
    host().expectMessage(ui::MsgIcon::Critical, "Caja Inexistente: 0", ui::MsgResult::OK, "Mensaje de Error");
    abrir(
        1,
        [&](IEMFRMCanjes& f) {
            codigo(f, "CBSINCB", f.FmskFechaIngreso);
            // SINCB has 1 in its current-account column and the tab is still closed: the code
            // cannot open a section that the mask leaves out.
            EXPECT_TRUE(abiertas(f, {tab::Totales}));
            EXPECT_FALSE(f.FintUenCuenta.enabled());
            EXPECT_EQ(f.LOC_Caja, 8);
            // DOS also has desk 8 of its own, so getting 9 shows that the operator's desk for the
            // code comes first. The row is added with the form already open and counts because it
            // is there before the code is applied.
            admin->execute(
                "INSERT INTO IEOPERCODCOMP (OCP_SUCURSAL, OCP_GRUPO, OCP_OPERADOR, OCP_TIPOCOMPROBANTE, "
                "OCP_CODIGOCOMPROBANTE, OCP_CAJA) VALUES (1, 2, 5, 'CB', 'DOS', 9)");
            codigo(f, "CBDOS", f.FmskFechaIngreso);
            EXPECT_EQ(f.LOC_Caja, 9);
            f.clickControl(f.ScmdSalir);
        },
        5, 123, 0);
}

}  // namespace
