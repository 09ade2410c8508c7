// The save of a received voucher on both engines: an entry typed whole and accepted, its numbers (and
// what a refused numerator leaves), a failed step rolled back with the voucher still on screen, the
// current-account movements and tax rows, the modification of a closed or open VAT month, the
// deletion, and the header's dialogs (due dates, the voucher book's CAI, the day's rates).
#include "accounts/Registro.h"
#include "data/Bloqueos.h"
#include "data/Numeradores.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Aperturas.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Estacion.h"
#include "tests/vouchers/received/GrabacionFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace facturavariostest {
namespace {

using F = MFRMFacturaVarios;

// A supplier's voucher FACPR A 0004-00001500 of account 3-125 in pesos, issued on 01/03/2024, with its
// total and its count of instalments, ready for the current-account writer.
void comprobanteProveedor(F& f, const char* total, const char* cuotas) {
    f.McboFacturaa.setListIndex(f.McboFacturaa.findItemData(vouchers::facturaa::Proveedores));
    f.FmskConcepto.setUnFmtText("CTFACPR");
    f.LlenarCampo(8);
    f.FintUenCuenta.setValue("3");
    f.FintCodigoCuenta.setValue("125");
    f.FtxtLetra.setText("A");
    f.FintSucursal.setValue("4");
    f.FintComprobante.setValue("1500");
    f.FmskFechaEmision.setUnFmtText("01032024");
    f.TipoEntidad = 1;
    f.CodigoCtaCte = 3;
    f.MonedaComprobante = 1;
    f.FdblCambio.setValue("1");
    f.FdblSubtotal.setValue(total);
    f.FdblTotalesGenNeto.setValue(total);
    f.FintCuotas.setValue(cuotas);
}

TEST_P(GrabacionFacturaVarios, AnEntryFromASelectionHandsItsNewKeyBack) {
    auto f = tipeada(2);
    ASSERT_EQ(monto(f->FdblTotalesGenNeto.value()), monto("363"));
    f->altaseleccion = true;
    host().expectMessage(ui::MsgIcon::Information, "Tome nota del Número de Orden\r\n\r\nUEN: 2\r\nORDEN: 57",
                         ui::MsgResult::OK, "Mensaje de Información");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(f->GI_Cla_CAR_SUCURSAL, 2);
    EXPECT_EQ(f->GL_Cla_CAR_COMPROBA, 57);
    EXPECT_FALSE(f->isVisible());
    // Nothing was preset: the voucher's beneficiary goes back to the caller.
    EXPECT_EQ(f->FI_Beneficiario, "Cuenta 125");
    EXPECT_EQ(f->FI_Cuit, "30712345671");
    EXPECT_EQ(f->FI_Referencia, "Honorarios de marzo");
    // A branch without journal entries stores entry 0 and takes no entry number.
    EXPECT_EQ(contar("SELECT TCE_ASIENTOINGRESO FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 2 AND "
                     "TCE_IDCOMPROBANTE = 57"),
              0);
    EXPECT_EQ(asientos(), 50);
    EXPECT_EQ(libroCT(2), 57);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IETERCEROSCOMIMP WHERE TCD_SUCURSAL = 2 AND TCD_IDCOMPROBANTE = 57"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 1500 AND DEU_CODIGOMAE = 125"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = 'CT.FACPR-C:57-N:A 4 1500' AND "
                     "AUD_OPERACION = 'A' AND AUD_TABLA = 'Comprobante de Terceros'"),
              1);
}

TEST_P(GrabacionFacturaVarios, AnEntryTakesBothNumbersAndStartsTheNextVoucher) {
    auto f = tipeada(1);
    host().expectMessage("ORDEN: 101", ui::MsgResult::OK, "Mensaje de Información");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT TCE_ASIENTOINGRESO FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101"), 51);
    EXPECT_EQ(asientos(), 51);
    EXPECT_EQ(libroCT(1), 101);
    // The form is ready for the next voucher.
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->GL_Cla_CAR_COMPROBA, 0);
    EXPECT_EQ(f->FintOrden.value(), "0");
    EXPECT_NE(f->FintComprobante.value(), "1500");
    EXPECT_TRUE(f->ScmdGrabar.enabled());
    EXPECT_FALSE(f->ScmdVencimientos.enabled());
    ASSERT_NE(f->activeControl(), nullptr);
    EXPECT_EQ(f->activeControl()->name(), "McboFacturaa");
}

// A CAI due before the issue date is confirmed: No leaves everything as it was, Yes saves.
TEST_P(GrabacionFacturaVarios, AnExpiredCaiIsConfirmedBeforeSaving) {
    auto f = tipeada(1);
    f->FtxtCAI.setText("74123456789012");
    f->FmskVencimientoCai.setUnFmtText("01032024");
    host().expectMessage("El CAI del Comprobante se encuentra vencido. ¿ Desea Continuar ?",
                         ui::MsgResult::No, "Mensaje de Advertencia");
    aceptar(*f);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 1);
    EXPECT_EQ(libroCT(1), 100);
    EXPECT_EQ(f->FintComprobante.value(), "1500");
    host().expectMessage("El CAI del Comprobante se encuentra vencido", ui::MsgResult::Yes);
    host().expectMessage("ORDEN: 101", ui::MsgResult::OK);
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(admin->scalar("SELECT TCE_CAI FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101").toText(),
              "74123456789012");
    // A CAI without a due date asks nothing.
    auto otro = tipeada(1, "1502");
    otro->FtxtCAI.setText("74123456789012");
    host().expectMessage("ORDEN: 102", ui::MsgResult::OK);
    aceptar(*otro);
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// A numerator that gives no number (at its limit, stored below 0, another station holding it and the
// user giving up in its lock box, a branch with no CT book): its box, then nothing more than "No se grabó
// nada."; nothing is written, no number is consumed, no "Numero: " box, the key stays 0 and the voucher stays
// on screen as typed.
TEST_P(GrabacionFacturaVarios, ARefusedNumeratorWritesNothing) {
    struct Caso {
        const char* nombre;
        const char* agotar;
        const char* aviso;  // the numerator's box says
        const char* titulo;
        ui::MsgResult respuesta = ui::MsgResult::OK;
        int asientos = 50, libro = 100;  // the counters as the case leaves them
    };
    const Caso casos[] = {
        {"the CT book exhausted", "UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 100 WHERE TCO_SUCURSAL = 1",
         "supera el límite", "Numerador Agotado"},
        {"the entry numerator exhausted", "UPDATE IESUCURSALESNUM SET SUN_TOPE = 50 WHERE SUN_CODIGO = 1",
         "supera el límite", "Numerador Agotado"},
        {"the entry numerator stored below 0",
         "UPDATE IESUCURSALESNUM SET SUN_VALOR = -1 WHERE SUN_CODIGO = 1 AND SUN_NUMERADOR = "
         "'NUMERADOR_ASIENTOS'",
         "El Numerador NUMERADOR_ASIENTOS está en -1: daría el número 0", "Numerador Agotado",
         ui::MsgResult::OK, -1},
        {"the CT book stored below 0",
         "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = -5 WHERE TCO_SUCURSAL = 1",
         "El Numerador CT00001 está en -5: daría el número -4", "Numerador Agotado", ui::MsgResult::OK, 50,
         -5},
        {"the entry numerator held by another station",
         "INSERT INTO IEBLOQUEOS (BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO, BLO_MAQUINA, BLO_TAREA) "
         "VALUES "
         "('BASE_DE_DATOS', 'IESUCURSALESNUM', 'NUMERADOR_ASIENTOS', 'ROSA', 'PC-ROSA', 'Numeración de un "
         "Asiento')",
         "El Recurso se encuentra momentáneamente Bloqueado por la Red", prueba::kCajaBloqueo,
         // A SQLite save holds the file: the box comes once it has ended, with nothing to answer.
         isSqlite() ? ui::MsgResult::OK : ui::MsgResult::Cancel},
        {"the branch without a CT book",
         "UPDATE IETCOMPROBSUC SET TCO_SUCURSAL = 9 WHERE TCO_TIPO = 'CT' AND TCO_SUCURSAL = 1",
         "Numerador Inexistente", "Mensaje de Error", ui::MsgResult::OK, 50, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute(c.agotar);
        auto f = tipeada(1);
        host().expectMessage(c.aviso, c.respuesta, c.titulo);
        host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
        const std::size_t antes = host().messages().size();
        aceptar(*f);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(host().messages().size(), antes + 2);
        EXPECT_FALSE(mostro("Numero: "));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
        EXPECT_EQ(libroCT(1), c.libro);
        EXPECT_EQ(asientos(), c.asientos);
        EXPECT_EQ(f->GI_Cla_CAR_SUCURSAL, 0);
        EXPECT_EQ(f->GL_Cla_CAR_COMPROBA, 0);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->FintComprobante.value(), "1500");
        EXPECT_TRUE(f->ScmdGrabar.enabled());
        f->ScmdSalir_Click();
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 99999999, TCO_NUMEROINICIO = 100");
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_TOPE = 999999");
        admin->execute(
            "UPDATE IESUCURSALESNUM SET SUN_VALOR = 50 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
        admin->execute("DELETE FROM IEBLOQUEOS WHERE BLO_USUARIO = 'ROSA'");
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_SUCURSAL = 1 WHERE TCO_TIPO = 'CT' AND TCO_SUCURSAL = 9");
    }
}

// The purchases-VAT setting read one way, through the form and through the record: left empty no month
// is closed and the voucher is saved in its month; a setting that is no month is refused by name with
// nothing written; a period in a closed month is saved in the first open one, the entry on its first day.
TEST_P(GrabacionFacturaVarios, TheVatSettingIsReadOneWayByTheFormAndTheRecord) {
    const std::string ilegible =
        "En Parámetros, el último período cerrado del Subdiario de IVA Compras (PAR_GEN_ANIOMESIVACOMPRAS) "
        "no "
        "es un período aaaamm: \"abcdef\"";
    struct Caso {
        const char* nombre;
        const char* cerrado;  // nullptr: NULL
        bool desdeElRegistro;
        const char* periodo;  // stored TCE_ANIOMESIVA and ASE_ANIOMESIVA; nullptr: refused
        const char* fechaAsiento;
    };
    const Caso casos[] = {
        {"empty, form", nullptr, false, "202403", "20240304"},
        {"empty, record", nullptr, true, "202403", "20240304"},
        {"no month, form", "abcdef", false, nullptr, nullptr},
        {"no month, record", "abcdef", true, nullptr, nullptr},
        {"closed, record", "203012", true, "203101", "20310101"},
    };
    int numero = 1500, orden = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Typed under the fixture's setting, saved under the case's.
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202112'");
        treasury::IECargarParametros(s());
        auto f = tipeada(1, std::to_string(++numero).c_str());
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?",
                       {c.cerrado ? Value(c.cerrado) : Value()});
        treasury::IECargarParametros(s());
        const int antes = contar("SELECT COUNT(*) FROM IETERCEROSCOM");
        // The form's date check names it first; the record's save names it itself.
        if (!c.periodo)
            host().expectMessage(ilegible, ui::MsgResult::OK,
                                 c.desdeElRegistro ? "Atención" : "Mensaje de Validacion");
        else if (!c.desdeElRegistro)
            host().expectMessage("ORDEN: " + std::to_string(orden + 1), ui::MsgResult::OK);
        if (c.desdeElRegistro) {
            const vouchers::received::FacturaVariosAGrabar r = f->ArmarFacturaVariosAGrabar();
            vouchers::received::EstadoFacturaVarios e;
            std::uint8_t estado = 0;
            EXPECT_EQ(vouchers::received::GrabarFacturaVarios(s(), r, e, estado), c.periodo != nullptr);
        } else {
            aceptar(*f);
        }
        EXPECT_EQ(host().pendingAnswers(), 0u);
        if (!c.periodo) {
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), antes);
            EXPECT_EQ(libroCT(1), orden);
            continue;
        }
        ++orden;
        const std::string donde = " WHERE TCE_IDCOMPROBANTE = " + std::to_string(orden);
        EXPECT_EQ(admin->scalar("SELECT TCE_ANIOMESIVA FROM IETERCEROSCOM" + donde).toText(), c.periodo);
        db::RecordSet a = admin->query(
            "SELECT ASE_ANIOMESIVA, ASE_FECHA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = (SELECT "
            "TCE_ASIENTOINGRESO FROM IETERCEROSCOM" +
            donde + ")");
        ASSERT_FALSE(a.eof());
        EXPECT_EQ(a[0].toText(), c.periodo);
        EXPECT_EQ(a[1].toDate().yyyymmdd(), c.fechaAsiento);
    }
}

// A movement that cannot be written: its box, the save's box, and nothing left of the save.
TEST_P(GrabacionFacturaVarios, AFailedMovementRollsTheWholeEntryBack) {
    prueba::CatalogoConFalla catalogo("ALTA_IECTASCTES", 547);
    auto f = tipeada(1);
    s().Catalogo = catalogo.get();
    host().expectMessage("MFRMFacturaVarios_ActCtasCtes_Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
    host().expectMessage("Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
    aceptar(*f);
    s().Catalogo = &db::Catalogue::global();
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMIMP"), 0);
    EXPECT_EQ(libroCT(1), 100);
    EXPECT_EQ(asientos(), 50);
    EXPECT_EQ(f->GL_Cla_CAR_COMPROBA, 0);
    // The voucher is still there, to be saved again.
    EXPECT_EQ(f->FintComprobante.value(), "1500");
    EXPECT_EQ(f->FtxtReferencia.text(), "Honorarios de marzo");
    EXPECT_EQ(f->SsprDCContabilidad.value(2, colfv::Monto), "200");
    EXPECT_TRUE(f->ScmdGrabar.enabled());
    host().expectMessage("ORDEN: 101", ui::MsgResult::OK, "Mensaje de Información");
    aceptar(*f);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 1);
}

// The saves that wait for the company file, which only a SQLite company has.
class GrabacionFacturaVariosEnArchivo : public GrabacionFacturaVarios {};
ORV_ON_SQLITE(GrabacionFacturaVariosEnArchivo);

// SQLite: another station's save keeps the file. The lock box comes; answered "Cancelar", the save ends
// in the program's words, as every save does (another station or program holds what it needs, nothing
// was saved, retry), never the library's "Numero: " box; nothing is written, no number is drawn and the
// voucher stays as typed, saved as it stands once the other station has ended.
TEST_P(GrabacionFacturaVariosEnArchivo, ASaveKeptWaitingAndCancelledIsToldInTheProgramsWords) {
    auto f = tipeada(1);
    auto otra = base->open();
    otra->begin(db::TransactionMode::Save);
    host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                         ui::MsgResult::Cancel, prueba::kCajaBloqueo);
    host().expectMessage(ui::MsgIcon::Exclamation,
                         "Otra estación u otro programa tiene tomado un registro que esta grabación "
                         "necesita\r\nNo se grabó nada. Reintente cuando termine.",
                         ui::MsgResult::OK, prueba::kCajaBloqueo);
    const std::size_t antes = host().messages().size();
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(host().messages().size(), antes + 2);
    EXPECT_FALSE(mostro("Numero: "));
    EXPECT_EQ(host().lastMessage()->detail, "SQLite: database is locked");
    otra->rollback();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
    EXPECT_EQ(libroCT(1), 100);
    EXPECT_EQ(asientos(), 50);
    EXPECT_EQ(f->GL_Cla_CAR_COMPROBA, 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->FintComprobante.value(), "1500");
    EXPECT_EQ(f->FtxtReferencia.text(), "Honorarios de marzo");
    EXPECT_EQ(f->SsprDCContabilidad.value(2, colfv::Monto), "200");
    EXPECT_TRUE(f->ScmdGrabar.enabled());
    host().expectMessage("ORDEN: 101", ui::MsgResult::OK, "Mensaje de Información");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 1);
}

// Half way through the save, a step's statement meets a row another station's save holds and its lock
// box is answered "Cancelar" (on either engine): the refusal is told once, in the program's words and
// naming the station, never as the step's or the library's "Numero: " box; nothing is written and the
// voucher stays as typed.
TEST_P(GrabacionFacturaVarios, ARefusalHalfWayThroughTheSaveIsToldOnceInTheProgramsWords) {
    prueba::CatalogoConRegistroTomado catalogo("ALTA_IECTASCTES", "IECTASCTES", "Orvanel:LUIS@PC-LUIS");
    auto f = tipeada(1);
    s().Catalogo = catalogo.get();
    host().expectMessage(ui::MsgIcon::Exclamation,
                         "Otra estación tiene tomado un registro que esta grabación necesita (tabla "
                         "IECTASCTES)\r\nUSUARIO=LUIS\r\n"
                         "MAQUINA=PC-LUIS\r\nNo se grabó nada. Reintente cuando la otra estación termine.",
                         ui::MsgResult::OK, prueba::kCajaBloqueo);
    const std::size_t antes = host().messages().size();
    aceptar(*f);
    s().Catalogo = &db::Catalogue::global();
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(host().messages().size(), antes + 1);
    EXPECT_FALSE(mostro("Numero: "));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMIMP"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
    EXPECT_EQ(libroCT(1), 100);
    EXPECT_EQ(asientos(), 50);
    EXPECT_EQ(f->GL_Cla_CAR_COMPROBA, 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->FintComprobante.value(), "1500");
    EXPECT_EQ(f->SsprDCContabilidad.value(2, colfv::Monto), "200");
    EXPECT_TRUE(f->ScmdGrabar.enabled());
}

// Two saves, and between them another station's manual journal entry of the branch that takes its
// number from the same counter under its own lock key: no number is handed out twice.
TEST_P(GrabacionFacturaVarios, TwoStationsAndAManualEntryNeverShareANumber) {
    auto luis = estacion("LUIS", "PC-LUIS");
    preparar(**luis);
    auto primera = tipeada(1);
    host().expectMessage("ORDEN: 101", ui::MsgResult::OK);
    aceptar(*primera);
    {
        data::TransaccionGrabacion manual(**luis);
        const std::int32_t n = data::IEObtenerNumerador(
            **luis, *(**luis).Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM",
            "00001NUMERADOR_ASIENTOS",
            {{"SUN_CODIGO", Value(std::int16_t{1})}, {"SUN_NUMERADOR", Value("NUMERADOR_ASIENTOS")}},
            "Numeración de un Asiento", "SUN_VALOR", "SUN_TOPE");
        EXPECT_EQ(n, 52);
        ASSERT_TRUE(manual.CommitTrans());
    }
    auto segunda = tipeada(1, "1501");
    host().expectMessage("ORDEN: 102", ui::MsgResult::OK);
    aceptar(*segunda);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT TCE_ASIENTOINGRESO FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101"), 51);
    EXPECT_EQ(contar("SELECT TCE_ASIENTOINGRESO FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 102"), 53);
}

// The movements and tax rows of one voucher, written by the writer its payee chooses.
TEST_P(GrabacionFacturaVarios, TheMovementsAndTaxRowsOfAVoucher) {
    struct Impuesto {
        const char* regimen;
        const char* base;
        const char* impuesto;
    };
    struct Caso {
        const char* nombre;
        long facturaa;
        std::int16_t moneda;
        const char* cambio;
        const char *subtotal, *iva, *total;
        const char *local, *enMoneda, *cambioGrabado;
        std::vector<Impuesto> impuestos;
    };
    const std::vector<Caso> casos = {
        {"one due date in pesos",
         vouchers::facturaa::Proveedores,
         1,
         "1",
         "1000",
         "0",
         "1000",
         "1000",
         "1000",
         "1",
         {{"B4396", "1000", "0"}, {"G2784", "1000", "0"}}},
        {"a rate of 0 counts as 1",
         vouchers::facturaa::Proveedores,
         2,
         "0",
         "500",
         "0",
         "500",
         "500",
         "500",
         "1",
         {{"B4396", "500", "0"}, {"G2784", "500", "0"}}},
        {"a dollar voucher at rate 4",
         vouchers::facturaa::Proveedores,
         2,
         "4",
         "100",
         "21",
         "121",
         "121",
         "30.25",
         "4",
         {{"B4396", "25", "0"}, {"G2784", "25", "0"}, {"I18", "25", "5.25"}}},
        {"VAT on a net of 0",
         vouchers::facturaa::Proveedores,
         1,
         "1",
         "0",
         "21",
         "21",
         "21",
         "21",
         "1",
         {{"I18", "0", "21"}}},
        {"a sundry payee", vouchers::facturaa::Varios, 1, "1", "0", "0", "80", "80", "80", "1", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IECTASCTES");
        admin->execute("DELETE FROM IECTASCTESIM");
        auto f = abrir(1);
        const bool varios = c.facturaa == vouchers::facturaa::Varios;
        f->McboFacturaa.setListIndex(f->McboFacturaa.findItemData(c.facturaa));
        f->McboTipoMovimiento.setListIndex(f->McboTipoMovimiento.findItemData(1));
        f->FmskConcepto.setUnFmtText("CTFACPR");
        f->LlenarCampo(8);
        f->FintUenCuenta.setValue(varios ? "" : "3");
        f->FintCodigoCuenta.setValue(varios ? "" : "125");
        f->FtxtNombreCuenta.setText(" Juan Pérez ");
        f->FtxtReferencia.setText("Insumos");
        f->FtxtLetra.setText("A");
        f->FintSucursal.setValue("4");
        f->FintComprobante.setValue("1500");
        f->FmskFechaEmision.setUnFmtText("01032024");
        f->FmskFechaVencimiento.setUnFmtText("01042024");
        f->FintUenCompro.setValue("3");
        f->IdComprobante = 120;
        f->TipoEntidad = varios ? 2 : 1;
        f->CodigoCtaCte = 3;
        f->CodigoAgrupacion = 7;
        f->MonedaComprobante = c.moneda;
        f->FdblCambio.setValue(c.cambio);
        f->FdblSubtotal.setValue(c.subtotal);
        f->fdblnogravado.setValue("0");
        f->Fdbliva.setValue(c.iva);
        f->Fdblivarni.setValue("0");
        f->FdblTotalesGenNeto.setValue(c.total);
        f->FintCuotas.setValue("1");
        {
            data::TransaccionGrabacion grabacion(s());
            varios ? f->ActCtasCtesVarios() : f->ActCtasCtes();
            ASSERT_TRUE(grabacion.CommitTrans());
        }
        db::RecordSet m = admin->query("SELECT * FROM IECTASCTES");
        ASSERT_EQ(m.recordCount(), 1);
        EXPECT_EQ(m["DEU_CUOTA"].toInt32(), 1);
        EXPECT_EQ(m["DEU_IMPORTELOCAL"].toCurrency(), monto(c.local));
        EXPECT_EQ(m["DEU_IMPORTEMONEDA"].toCurrency(), monto(c.enMoneda));
        EXPECT_EQ(m["DEU_CAMBIO"].toCurrency(), monto(c.cambioGrabado));
        EXPECT_EQ(m["DEU_IMPORTEPAGADO"].toCurrency(), db::Currency{});
        EXPECT_EQ(m["DEU_FECHADEUDA"].toDate().yyyymmdd(), "20240401");
        EXPECT_EQ(m["DEU_AFECTACION"].toText(), "D");
        EXPECT_EQ(m["DEU_CLASEMOV"].toInt32(), 1);
        const std::string detalle = m["DEU_DETALLE"].toText();
        if (varios) {
            // Keyed by the voucher's branch and internal number, on no account.
            EXPECT_EQ(m["DEU_PUNTOVENTACBANTE"].toInt32(), 3);
            EXPECT_EQ(m["DEU_NUMEROCBANTE"].toInt32(), 120);
            EXPECT_EQ(m["DEU_CODIGOUEN"].toInt32(), 0);
            EXPECT_EQ(m["DEU_CODIGOMAE"].toInt32(), 0);
            EXPECT_EQ(m["DEU_CODIGOCTACTE"].toInt32(), 1);
            EXPECT_EQ(m["DEU_AGRUPACION"].toInt32(), 0);
            EXPECT_EQ(detalle, "COMPR. VARIOS-CT: FACPR-A-4-1500-Juan Pérez");
        } else {
            EXPECT_EQ(m["DEU_PUNTOVENTACBANTE"].toInt32(), 4);
            EXPECT_EQ(m["DEU_NUMEROCBANTE"].toInt32(), 1500);
            EXPECT_EQ(m["DEU_CODIGOUEN"].toInt32(), 3);
            EXPECT_EQ(m["DEU_CODIGOMAE"].toInt32(), 125);
            EXPECT_EQ(m["DEU_CODIGOCTACTE"].toInt32(), 3);
            EXPECT_EQ(m["DEU_AGRUPACION"].toInt32(), 7);
            EXPECT_EQ(detalle, "CT: FACPR-A-4-1500-Insumos-Juan Pérez");
        }
        db::RecordSet t = admin->query("SELECT * FROM IECTASCTESIM ORDER BY DIM_CODCOMCONIMPOSITIV");
        std::vector<std::string> leidos, esperados;
        for (; !t.eof(); t.moveNext())
            leidos.push_back(t["DIM_CODCOMCONIMPOSITIV"].toText() + " " +
                             t["DIM_BASEIMPONIBLE"].toCurrency().toFixed() + " " +
                             t["DIM_TOTALIMPUESTO"].toCurrency().toFixed() + " cuota " +
                             t["DIM_CUOTA"].toText() + " " + t["DIM_TIPCOMCONIMPOSITIV"].toText());
        std::vector<Impuesto> ordenados = c.impuestos;
        std::sort(ordenados.begin(), ordenados.end(),
                  [](const Impuesto& a, const Impuesto& b) { return std::string(a.regimen) < b.regimen; });
        for (const Impuesto& i : ordenados)
            esperados.push_back(std::string(i.regimen) + " " + monto(i.base).toFixed() + " " +
                                monto(i.impuesto).toFixed() + " cuota 1 CB");
        EXPECT_EQ(leidos, esperados);
        f->ScmdSalir_Click();
    }
}

// The movement class of the movements is the movement type when it is one of the six the form offers;
// any other type leaves it empty, which the movement keeps as 0.
TEST_P(GrabacionFacturaVarios, TheMovementClassOfEachMovementType) {
    struct Caso {
        long tipo;
        std::int32_t clase;
    };
    const Caso casos[] = {{1, 1}, {2, 2}, {3, 3}, {56, 56}, {57, 57}, {58, 58}, {4, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        admin->execute("DELETE FROM IECTASCTES");
        auto f = abrir(1);
        comprobanteProveedor(*f, "100", "1");
        f->FmskFechaVencimiento.setUnFmtText("01042024");
        if (f->McboTipoMovimiento.findItemData(c.tipo) < 0) f->McboTipoMovimiento.addItem("Otro", c.tipo);
        f->McboTipoMovimiento.setListIndex(f->McboTipoMovimiento.findItemData(c.tipo));
        {
            data::TransaccionGrabacion grabacion(s());
            f->ActCtasCtes();
            ASSERT_TRUE(grabacion.CommitTrans());
        }
        db::RecordSet m = admin->query("SELECT DEU_CLASEMOV FROM IECTASCTES");
        ASSERT_EQ(m.recordCount(), 1);
        EXPECT_EQ(m[0].toInt32Or(-1), c.clase);
        f->ScmdSalir_Click();
    }
}

// The instalments of the due-date editor, one movement each; the tax rows once.
TEST_P(GrabacionFacturaVarios, ThreeInstalmentsFromTheEditorAreThreeMovements) {
    auto f = abrir(1);
    comprobanteProveedor(*f, "300", "3");
    documents::MFRMNovedadesVencimientos& editor = documents::EditorVencimientos(s());
    ui::Grid& g = editor.FSPRVencimientos;
    g.setMaxRows(3);
    for (int r = 1; r <= 3; ++r) {
        g.setText(r, editor.ColVencimiento, "0" + std::to_string(r) + "/04/2024");
        g.setValue(r, editor.ColImporteMoneda, "100");
        g.setValue(r, editor.ColImporte, "100");
    }
    {
        data::TransaccionGrabacion grabacion(s());
        f->ActCtasCtes();
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    db::RecordSet m =
        admin->query("SELECT DEU_CUOTA, DEU_FECHADEUDA, DEU_IMPORTELOCAL FROM IECTASCTES ORDER BY DEU_CUOTA");
    ASSERT_EQ(m.recordCount(), 3);
    for (int r = 1; !m.eof(); m.moveNext(), ++r) {
        EXPECT_EQ(m["DEU_CUOTA"].toInt32(), r);
        EXPECT_EQ(m["DEU_FECHADEUDA"].toDate().yyyymmdd(), "2024040" + std::to_string(r));
        EXPECT_EQ(m["DEU_IMPORTELOCAL"].toCurrency(), monto("100"));
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM WHERE DIM_CUOTA = 1"), 2);
    // Instalments promised and none in the editor: the save refuses.
    g.setMaxRows(0);
    host().expectMessage("MFRMFacturaVarios_ActCtasCtes_", ui::MsgResult::OK, "Mensaje de Error");
    {
        data::TransaccionGrabacion grabacion(s());
        EXPECT_ANY_THROW(f->ActCtasCtes());
    }
    f->ScmdSalir_Click();
}

// The stored voucher (branch 1, id 40) with its movement and tax row, as an earlier save left them.
class GrabacionGuardado : public GrabacionFacturaVarios {
  protected:
    void SetUp() override {
        GrabacionFacturaVarios::SetUp();
        if (IsSkipped()) return;
        movimientosGuardados();
    }
    void movimientosGuardados() {
        admin->execute("UPDATE IETERCEROSCOM SET TCE_FECHAVENC = ? WHERE TCE_IDCOMPROBANTE = 40",
                       {Value(db::DateTime::date(2022, 7, 10))});
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", Value(std::int16_t{1})},
                      {"DEU_CODIGOUEN", Value(std::int16_t{3})},
                      {"DEU_CODIGOMAE", Value(std::int32_t{125})},
                      {"DEU_CODIGOCTACTE", Value(std::int32_t{3})},
                      {"DEU_TIPOCONCTACTE", Value("CT")},
                      {"DEU_CONCEPTOCTACTE", Value("FACPR")},
                      {"DEU_LETRACBANTE", Value("A")},
                      {"DEU_PUNTOVENTACBANTE", Value(std::int16_t{4})},
                      {"DEU_NUMEROCBANTE", Value(std::int32_t{1234})},
                      {"DEU_FECHACBANTE", Value(db::DateTime::date(2022, 6, 10))},
                      {"DEU_CUOTA", Value(std::int16_t{1})},
                      {"DEU_FECHADEUDA", Value(db::DateTime::date(2022, 7, 10))},
                      {"DEU_IMPORTELOCAL", Value(*db::Currency::parse("1210"))},
                      {"DEU_DETALLE", Value("guardado")}});
        prueba::fila(*admin, "IECTASCTESIM",
                     {{"DIM_TIPOENTIDAD", Value(std::int16_t{1})},
                      {"DIM_CODIGOUEN", Value(std::int16_t{3})},
                      {"DIM_CODIGOMAE", Value(std::int32_t{125})},
                      {"DIM_TIPOCONCTACTE", Value("CT")},
                      {"DIM_CONCEPTOCTACTE", Value("FACPR")},
                      {"DIM_LETRACBANTE", Value("A")},
                      {"DIM_PUNTOVENTACBANTE", Value(std::int16_t{4})},
                      {"DIM_NUMEROCBANTE", Value(std::int32_t{1234})},
                      {"DIM_FECHACBANTE", Value(db::DateTime::date(2022, 6, 10))},
                      {"DIM_CUOTA", Value(std::int16_t{1})},
                      {"DIM_IMPUESTO", Value(std::int16_t{0})},
                      {"DIM_CODCOMCONIMPOSITIV", Value("B4396")}});
        prueba::fila(*admin, "IECTASCTESFL",
                     {{"DFL_CODIGOUEN", Value(std::int16_t{3})},
                      {"DFL_CODIGOMAE", Value(std::int32_t{125})},
                      {"DFL_TIPOCONCTACTE", Value("CT")},
                      {"DFL_CONCEPTOCTACTE", Value("FACPR")},
                      {"DFL_LETRACBANTE", Value("A")},
                      {"DFL_PUNTOVENTACBANTE", Value(std::int16_t{4})},
                      {"DFL_NUMEROCBANTE", Value(std::int32_t{1234})},
                      {"DFL_FECHACBANTE", Value(db::DateTime::date(2022, 6, 10))},
                      {"DFL_FECHADEUDA", Value(db::DateTime::date(2022, 7, 10))}});
    }
    // The stored voucher with one line of 1,000.00 on screen.
    std::unique_ptr<F> guardadoEnPantalla(std::uint8_t accion) {
        auto f = abrir(accion);
        ui::Grid& g = f->SsprDCContabilidad;
        g.setMaxRows(1);
        g.setValue(1, colfv::Cuenta, "101020304");
        g.setValue(1, colfv::DH, "D");
        g.setValue(1, colfv::Monto, "1000");
        g.setValue(1, colfv::PorcIva, "21");
        return f;
    }
};

TEST_P(GrabacionGuardado, AModificationRewritesWhatItsVatMonthAllows) {
    struct Caso {
        const char* nombre;
        const char* mesCerrado;
        bool cerrado;
    };
    for (const Caso& c :
         {Caso{"a closed VAT month", "202206", true}, Caso{"an open VAT month", "202112", false}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?", {Value(c.mesCerrado)});
        treasury::IECargarParametros(s());
        auto f = guardadoEnPantalla(2);
        ASSERT_EQ(f->PeriodoIvaCerrado, c.cerrado);
        f->FtxtReferencia.setText("Insumos corregidos");
        EXPECT_EQ(f->GrabarForm(), F::ResultadoGrabacion::Grabado);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE = 40"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M' AND AUD_INFORMACION LIKE "
                         "'CT.FACPR-C:40-%'"),
                  1);
        const std::string referencia =
            admin->scalar("SELECT TCE_REFERENCIA FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 40").toText();
        const std::string detalle = admin->scalar("SELECT DEU_DETALLE FROM IECTASCTES").toText();
        if (c.cerrado) {
            // The header, the movement and the tax row are as the earlier save left them.
            EXPECT_EQ(referencia, "Insumos de junio");
            EXPECT_EQ(detalle, "guardado");
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM WHERE DIM_CODCOMCONIMPOSITIV = 'B4396'"), 1);
        } else {
            EXPECT_EQ(referencia, "Insumos corregidos");
            EXPECT_EQ(detalle.rfind("CT: FACPR-A-4-1234-Insumos corregidos", 0), 0u) << detalle;
        }
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 1);
        EXPECT_EQ(f->GL_Cla_CAR_COMPROBA, 40);
        f->ScmdSalir_Click();
        admin->execute("DELETE FROM AUDITORIA");
    }
}

// Through the record: a modification of an open VAT month writes the movements again, so its plan is
// held to the voucher's total first and a plan off it saves nothing; a closed month keeps the
// movements and never reads the plan. Either way the header and the movement stay as they were.
TEST_P(GrabacionGuardado, AModificationOfAnOpenMonthHoldsItsPlanToTheTotal) {
    struct Caso {
        const char* nombre;
        const char* mesCerrado;
        bool grabada;
    };
    for (const Caso& c :
         {Caso{"a closed VAT month", "202206", true}, Caso{"an open VAT month", "202112", false}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?", {Value(c.mesCerrado)});
        treasury::IECargarParametros(s());
        auto f = guardadoEnPantalla(2);
        vouchers::received::FacturaVariosAGrabar r = f->ArmarFacturaVariosAGrabar();
        ASSERT_EQ(r.periodoIvaCerrado, c.grabada);
        r.referencia = "Insumos corregidos";
        r.cuotas = 2;
        r.plan.Cuotas = {{"10/07/2022", monto("100"), monto("100")},
                         {"10/08/2022", monto("100"), monto("100")}};
        vouchers::received::EstadoFacturaVarios e = f->EstadoGrabacionFacturaVarios();
        if (!c.grabada)
            host().expectMessage("No coincide Total Facturado con Total Vencimientos", ui::MsgResult::OK,
                                 "Atención");
        std::uint8_t estado = 0;
        EXPECT_EQ(vouchers::received::GrabarFacturaVarios(s(), r, e, estado), c.grabada);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(
            admin->scalar("SELECT TCE_REFERENCIA FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 40").toText(),
            "Insumos de junio");
        EXPECT_EQ(admin->scalar("SELECT DEU_DETALLE FROM IECTASCTES").toText(), "guardado");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M'"), c.grabada ? 1 : 0);
        f->ScmdSalir_Click();
        admin->execute("DELETE FROM AUDITORIA");
    }
}

TEST_P(GrabacionGuardado, ADeletionTakesTheVoucherAndItsMovementsAway) {
    struct Caso {
        const char* nombre;
        const char* opcion20;
        ui::MsgResult respuesta;
        int cabeceras, movimientos, impuestos, vales;
    };
    for (const Caso& c : {Caso{"cancelled", "1", ui::MsgResult::Cancel, 1, 1, 1, 1},
                          Caso{"without vale applications", "0", ui::MsgResult::OK, 0, 0, 0, 1},
                          Caso{"with vale applications", "1", ui::MsgResult::OK, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.nombre);
        for (const char* tabla :
             {"IETERCEROSCOM", "IECTASCTES", "IECTASCTESIM", "IECTASCTESFL", "PARAMETROSCOMPORTAMIENTO"})
            admin->execute(std::string("DELETE FROM ") + tabla);
        guardado();
        movimientosGuardados();
        prueba::opcion(*admin, 1, 20, c.opcion20);
        auto f = guardadoEnPantalla(3);
        host().expectMessage("Está a punto de Eliminar el siguiente Movimiento.\r\n1234", c.respuesta,
                             "Eliminar Comprobante de Compras");
        f->ScmdGrabar.setFocus();
        f->ScmdGrabar_Click();
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 40"), c.cabeceras);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), c.movimientos);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM"), c.impuestos);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESFL"), c.vales);
    }
}

// ---- the header's dialogs

TEST_P(GrabacionFacturaVarios, TheDueDateEditorBuildsKeepsAndWritesBackTheInstalments) {
    // The accounts' own opener of the editor, for this test only.
    forms::Aperturas cuentas;
    accounts::RegistrarFormularios(cuentas);
    prueba::AperturaSustituta abridor("MFRMNovedadesVencimientos",
                                      [&](forms::Apertura& a) { cuentas.Abrir(a); });
    int mostrado = 0;
    // The user goes into the grid (a plan to build is built then) and closes the editor.
    host().onModal("MFRMNovedadesVencimientos", [&](ui::Form& e) {
        ++mostrado;
        static_cast<documents::MFRMNovedadesVencimientos&>(e).FSPRVencimientos.setFocus();
        e.hide();
    });
    // A voucher without amounts opens nothing.
    auto f = abrir(1);
    f->FintCuotas.setValue("3");
    f->ScmdVencimientos_Click();
    EXPECT_EQ(mostrado, 0);
    f->ScmdSalir_Click();
    f = tipeada(1);
    f->FintCuotas.setValue("3");
    f->ScmdVencimientos_Click();
    ASSERT_EQ(mostrado, 1);
    documents::MFRMNovedadesVencimientos& editor = documents::EditorVencimientos(s());
    ASSERT_EQ(editor.FSPRVencimientos.maxRows(), 3);
    EXPECT_EQ(editor.FTXTDescripcion.text(), "CT: FACPR-A-4-1500-Honorarios de marzo-Cuenta 125");
    EXPECT_EQ(f->FintCuotas.value(), "3");
    EXPECT_EQ(f->FmskFechaVencimiento.unFmtText(), "04042024");
    // The user moves the first instalment; an unchanged header shows it again as it was left.
    editor.FSPRVencimientos.setText(1, editor.ColVencimiento, "05/04/2024");
    f->ScmdVencimientos_Click();
    EXPECT_EQ(editor.FSPRVencimientos.text(1, editor.ColVencimiento), "05/04/2024");
    EXPECT_EQ(f->FmskFechaVencimiento.unFmtText(), "05042024");
    EXPECT_EQ(mostrado, 2);
    f->ScmdSalir_Click();
    EXPECT_FALSE(s().GLO_EditorVencimientos);
}

// A voucher of 363 in two instalments whose second due date the user cleared in the editor: "Grabar"
// names the row and keeps the editor open; the editor closed without confirming, the save itself
// refuses the plan it holds, though its rows add up: nothing written, no number drawn, the voucher on
// screen as typed.
TEST_P(GrabacionFacturaVarios, AnInstalmentWithoutADueDateIsNeverSaved) {
    forms::Aperturas cuentas;
    accounts::RegistrarFormularios(cuentas);
    prueba::AperturaSustituta abridor("MFRMNovedadesVencimientos",
                                      [&](forms::Apertura& a) { cuentas.Abrir(a); });
    const char* const kAviso = "Fecha Vencimiento Inválida en Cuota 2";
    host().onModal("MFRMNovedadesVencimientos", [&](ui::Form& e) {
        auto& editor = static_cast<documents::MFRMNovedadesVencimientos&>(e);
        editor.FSPRVencimientos.setFocus();
        ASSERT_EQ(editor.FSPRVencimientos.maxRows(), 2);
        editor.FSPRVencimientos.setText(2, editor.ColVencimiento, "");
        host().expectMessage(kAviso, ui::MsgResult::OK, "Atención");
        editor.clickControl(editor.SCMDGrabar);
        EXPECT_TRUE(editor.isVisible()) << "not confirmed";
        editor.hide();
    });
    const auto filas = [&] {
        std::int32_t n = 0;
        for (const char* t :
             {"IETERCEROSCOM", "IETERCEROSCOMIMP", "IECTASCTES", "IECTASCTESIM", "IECTBASIENTO", "AUDITORIA"})
            n += contar(std::string("SELECT COUNT(*) FROM ") + t);
        return n;
    };
    const std::int32_t antes = filas();
    auto f = tipeada(1);
    f->FintCuotas.setValue("2");
    f->ScmdVencimientos_Click();
    EXPECT_EQ(host().pendingAnswers(), 0u);
    host().expectMessage(ui::MsgIcon::Exclamation, kAviso, ui::MsgResult::OK, "Atención");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_FALSE(mostro("Tome nota del Número de Orden"));
    EXPECT_EQ(filas(), antes);
    EXPECT_EQ(libroCT(1), 100);
    EXPECT_EQ(asientos(), 50);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->FintComprobante.value(), "1500");
    EXPECT_EQ(f->FintCuotas.value(), "2");
    f->ScmdSalir_Click();
}

TEST_P(GrabacionGuardado, AStoredSundryVouchersInstalmentsAreReadUnderItsInternalKey) {
    admin->execute("UPDATE IETERCEROSCOM SET TCE_TIPOENTIDAD = 2 WHERE TCE_IDCOMPROBANTE = 40");
    admin->execute(
        "UPDATE IECTASCTES SET DEU_TIPOENTIDAD = 2, DEU_CODIGOCTACTE = 1, DEU_CODIGOUEN = 0, DEU_CODIGOMAE = "
        "0, "
        "DEU_PUNTOVENTACBANTE = 1, "
        "DEU_NUMEROCBANTE = 40");
    std::vector<forms::PropiedadApertura> pedido;
    prueba::AperturaSustituta editor("MFRMNovedadesVencimientos",
                                     [&](forms::Apertura& a) { pedido = a.propiedades; });
    auto f = abrir(4);
    ASSERT_TRUE(f->isVisible());
    ASSERT_EQ(f->FintCuotas.value(), "1");
    ASSERT_EQ(monto(f->FdblTotalesGenNeto.value()), monto("1210"));
    f->ScmdVencimientos_Click();
    EXPECT_EQ(s().GLO_Modo, "C");
    EXPECT_EQ(s().GLO_SucursalComprobante, 1);
    EXPECT_EQ(s().GLO_NumeroComprobante, 40);
    EXPECT_EQ(s().GLO_UenCuentaComprobante, 0);
    EXPECT_EQ(s().GLO_CodigoCuentaComprobante, 0);
    EXPECT_EQ(s().GLO_TipoComprobante, "CT");
    EXPECT_EQ(s().GLO_FechaComprobante.yyyymmdd(), "20220610");
    bool consulta = false;
    for (const auto& [n, v] : pedido)
        consulta = consulta || (n == "LOC_TipoVencimientos" && v.toText() == "C");
    EXPECT_TRUE(consulta);
    f->ScmdSalir_Click();
}

TEST_P(GrabacionFacturaVarios, TheVoucherBooksCaiComesIntoTheHeader) {
    int abiertos = 0;
    std::vector<forms::PropiedadApertura> pedido;
    db::Value vencimiento(db::DateTime::date(2025, 6, 30));
    prueba::AperturaSustituta libros("IEMFRMGrillaTalonariosComprobantes", [&](forms::Apertura& a) {
        ++abiertos;
        pedido = a.propiedades;
        a.resultado["Sal_Cai"] = db::Value("74123456789012");
        a.resultado["Sal_VtoCai"] = vencimiento;
        a.resultado["Sal_ControladorFiscal"] = db::Value("S");
    });
    auto f = tipeada(1);
    f->FmskCuit.setText("");
    f->ScmdRegistrarCai_Click();
    EXPECT_EQ(abiertos, 0);
    f->FmskCuit.setUnFmtText("30712345671");
    f->ScmdRegistrarCai_Click();
    ASSERT_EQ(abiertos, 1);
    EXPECT_EQ(f->FtxtCAI.text(), "74123456789012");
    EXPECT_EQ(f->FmskVencimientoCai.unFmtText(), "30062025");
    EXPECT_EQ(f->McboControladorFiscal.text(), "Si");
    bool cuit = false;
    for (const auto& [n, v] : pedido) cuit = cuit || (n == "ParCuit" && v.toText() == "30712345671");
    EXPECT_TRUE(cuit);
    ASSERT_NE(f->activeControl(), nullptr);
    EXPECT_EQ(f->activeControl()->name(), "FmskFechaEmision");
    // A book without a due date leaves it empty.
    vencimiento = db::Value(db::DateTime::date(1900, 1, 1));
    f->ScmdRegistrarCai_Click();
    EXPECT_EQ(f->FmskVencimientoCai.unFmtText(), "");
    f->ScmdSalir_Click();
}

TEST_P(GrabacionFacturaVarios, CotOpensTheRatesOfTheIssueDateOnlyWithThePermission) {
    std::vector<std::string> dias;
    prueba::AperturaSustituta tabla("IEMFRMGrillaCambiosMonedas", [&](forms::Apertura& a) {
        dias.push_back(a.propiedad("ParFechaDesde").toText() + "-" + a.propiedad("ParFechaHasta").toText());
    });
    auto f = abrir(1);
    f->FmskFechaEmision.setUnFmtText("04032024");
    f->ScmdCambios_Click();
    EXPECT_EQ(dias, (std::vector<std::string>{"04/03/2024-04/03/2024"}));
    // Protected by a password the user does not give: nothing opens.
    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) VALUES "
        "('Orvanel', 'MFRMFacturaVarios', 'ScmdCambios', 0, 'x', 0, 0, 7)");
    host().onModal("MFRMAutorizaTransaccion", [](ui::Form& a) { a.hide(); });
    host().expectMessage("Requiere Autorización por Contraseña", ui::MsgResult::OK);
    f->ScmdCambios_Click();
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(dias.size(), 1u);
    f->ScmdSalir_Click();
}

ORV_ON_BOTH_ENGINES(GrabacionFacturaVarios);
ORV_ON_BOTH_ENGINES(GrabacionGuardado);

}  // namespace
}  // namespace facturavariostest
