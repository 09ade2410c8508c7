// The shared steps of the saves of the vouchers typed by hand, on both engines: the save's
// transaction and the box of an error inside it, a third party's voucher saved with its order number
// to note down, the form's numbers given back after a failed save, the D/C note numbers drawn inside
// a save, the QR image stored after the commit and the voucher mailed to the account.
#include "business/Archivos.h"
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/ServicioEmailCuenta.h"
#include "platform/os/Files.h"
#include "reports/Reportes.h"
#include "tests/support/Empresa.h"
#include "tests/support/Estacion.h"
#include "tests/support/Filas.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using db::Value;

Value i16(int v) {
    return Value(static_cast<std::int16_t>(v));
}

constexpr const char* kGrabar = "Ha Ocurrido un Error al Intentar Grabar en:  ";

class GrabacionComprobante : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::cuenta(*admin, 1, 100);
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", i16(1)}});
        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        s().GLO_CodigoUEN = 1;
        s().GLO_UenProceso = 1;
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 5);
        k_ = {"FA", "FAA", "A", 3, 42, 1, 100, db::DateTime::date(2024, 3, 5)};
    }
    void TearDown() override {
        if (s_) {
            s_->conexion.reset();
            s_->Graba_conexion.reset();
            s_->GLO_ConexionTransaccion.reset();
            s_->GLO_ConexionADO.reset();
        }
        s_.reset();
        EmpresaTest::TearDown();
    }
    data::Session& s() { return *s_; }
    std::int32_t filas(const char* tabla) {
        return admin->scalar(std::string("SELECT COUNT(*) FROM ") + tabla).toInt32Or(-1);
    }
    // A row the save writes on its own connection.
    void escribir(int codigo) {
        s().Graba_conexion->execute(
            "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (?, 'Una')", {Value(codigo)});
    }
    std::string archivo(const char* nombre, const std::string& contenido) {
        const char* tmp = std::getenv("ORV_TEST_TMP");
        const std::filesystem::path carpeta = std::filesystem::path(tmp ? tmp : "/tmp") /
                                              "grabacion-comprobante" / (isSqlite() ? "sqlite" : "pg");
        std::filesystem::create_directories(carpeta);
        const std::string ruta = (carpeta / nombre).string();
        std::ofstream(ruta, std::ios::binary) << contenido;
        return ruta;
    }

    prueba::HostEstacion host_;
    std::unique_ptr<data::Session> s_;
    business::ClaveDocumento k_;
};
ORV_ON_BOTH_ENGINES(GrabacionComprobante);

// The save's transaction: committed only when its body says so; an error inside it rolls back and is
// shown under the step that named itself (else "SCMDGrabar") with its number and words; a number its
// book already told of only rolls back.
TEST_P(GrabacionComprobante, TheSavesTransactionAndTheBoxOfAnErrorInsideIt) {
    struct Caso {
        const char* nombre;
        std::function<bool()> cuerpo;
        bool grabado;
        const char* caja;  // empty: no box
        int error = 0;     // the session's error number after it
    };
    const Caso casos[] = {
        {"committed",
         [&] {
             escribir(1);
             return true;
         },
         true, ""},
        {"its false rolls back",
         [&] {
             escribir(1);
             return false;
         },
         false, ""},
        {"an error of a step that named itself",
         [&]() -> bool {
             escribir(1);
             s().ProcesoGrabacion = "GrabarAltaCabeza";
             throw config::ErrorEjecucion(547, "Conflicto de clave");
         },
         false, "GrabarAltaCabeza\r\rError: (547) - Conflicto de clave", 547},
        {"an error no step named",
         [&]() -> bool {
             escribir(1);
             throw config::ErrorEjecucion(13, "Tipos no coinciden");
         },
         false, "SCMDGrabar\r\rError: (13) - Tipos no coinciden", 13},
        {"a number that could not be drawn",
         [&]() -> bool {
             escribir(1);
             documents::SinNumeroGrabacion(s(), "GrabarAltaCabeza", "el número del comprobante");
         },
         false, "GrabarAltaCabeza\r\rError: (3) - No se obtuvo el número del comprobante", 3},
        {"a number its book already told of",
         [&]() -> bool {
             escribir(1);
             documents::SinNumeroAvisadoGrabacion(s(), "GrabarAltaCabeza", "el número del comprobante");
         },
         false, "", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM AGRUPACIONES");
        s().Err.Number = 0;
        s().Err.Description.clear();
        s().ProcesoGrabacion = "de la grabación anterior";
        if (*c.caja) host_.expectMessage(std::string(kGrabar) + c.caja, ui::MsgResult::OK);
        const std::size_t antes = host_.messages().size();
        EXPECT_EQ(documents::GrabarEnTransaccion(s(), c.cuerpo), c.grabado);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(host_.messages().size(), antes + (*c.caja ? 1 : 0));
        EXPECT_EQ(filas("AGRUPACIONES"), c.grabado ? 1 : 0);
        EXPECT_EQ(s().Err.Number, c.error);
    }
}

// The VAT-period checks before a save writes anything. The saves that place a voucher through its
// register rows and entry: no book, no month closed, a month, or a branch that keeps no entries pass;
// a closed month that is no month is refused in its warning. A voucher that keeps its own period:
// refused alike at any branch; otherwise a period in a closed month moves to the first open one.
TEST_P(GrabacionComprobante, TheVatPeriodChecksBeforeASave) {
    const std::string compras =
        "En Parámetros, el último período cerrado del Subdiario de IVA Compras (PAR_GEN_ANIOMESIVACOMPRAS) "
        "no "
        "es un período aaaamm: \"abcdef\"";
    struct Caso {
        const char* nombre;
        const char* libro;
        const char* cerrado;
        bool sinAsientos;
        bool grabable;        // PeriodoIvaGrabable
        const char* periodo;  // given to PeriodoIvaDelComprobante
        bool delComprobante;
        const char* queda;  // the period it is saved in
    };
    const Caso casos[] = {
        {"a closed month before the voucher's", "C", "202403", false, true, "202405", true, "202405"},
        {"the voucher's month closed", "C", "202403", false, true, "202403", true, "202404"},
        {"a December closed", "C", "202312", false, true, "202311", true, "202401"},
        {"no period of its own", "C", "202403", false, true, "", true, ""},
        {"no month closed", "C", "", false, true, "202401", true, "202401"},
        {"no book", "", "abcdef", false, true, "202401", true, "202401"},
        {"a closed month that is no month", "C", "abcdef", false, false, "202401", false, "202401"},
        {"the same at a branch that keeps no entries", "C", "abcdef", true, true, "202401", false, "202401"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = ?", {i16(c.sinAsientos ? 2 : 0)});
        s().GLO_ParametrosIE =
            admin->query(std::string("SELECT '") + c.cerrado +
                         "' AS PAR_GEN_ANIOMESIVACOMPRAS, '202312' AS PAR_GEN_ANIOMESIVAVENTAS");
        if (!c.grabable)
            host_.expectMessage(ui::MsgIcon::Exclamation, compras, ui::MsgResult::OK, "Atención");
        EXPECT_EQ(documents::PeriodoIvaGrabable(s(), c.libro), c.grabable);
        if (!c.delComprobante)
            host_.expectMessage(ui::MsgIcon::Exclamation, compras, ui::MsgResult::OK, "Atención");
        std::string periodo = c.periodo;
        EXPECT_EQ(documents::PeriodoIvaDelComprobante(s(), c.libro, periodo), c.delComprobante);
        EXPECT_EQ(periodo, c.queda);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// A third party's voucher: committed, a new one shows its order number to note down (the order box
// holding it while the box is up, 0 after it); failed, a new one drops every number it drew and a
// stored one keeps its own key, whatever the failed save left in them.
TEST_P(GrabacionComprobante, AThirdPartysVoucherAndItsNumbers) {
    struct Caso {
        const char* nombre;
        bool alta;
        std::function<bool()> pasos;
        bool grabado;
        std::int16_t sucursal;
        std::int32_t orden, id, asiento;
        const char* error = "";  // of the box a failure shows
    };
    std::int16_t sucursal = 0;
    std::int32_t orden = 0, id = 0, asiento = 0;
    const auto tomar = [&] {
        sucursal = 2;
        orden = 7;
        id = 70;
        asiento = 700;
        escribir(1);
    };
    const Caso casos[] = {
        {"a new one committed", true,
         [&] {
             tomar();
             return true;
         },
         true, 2, 7, 70, 700},
        {"a new one refused", true,
         [&] {
             tomar();
             return false;
         },
         false, 0, 0, 0, 0},
        {"a new one failing", true,
         [&]() -> bool {
             tomar();
             throw config::ErrorEjecucion(547, "Conflicto de clave");
         },
         false, 0, 0, 0, 0, "Conflicto de clave"},
        {"a stored one refused", false,
         [&] {
             tomar();
             return false;
         },
         false, 1, 5, 70, 700},
    };
    ui::Form form(host_, "MFRMTerceros");
    ui::IntegerBox& caja = form.add<ui::IntegerBox>("FPLIOrden");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM AGRUPACIONES");
        sucursal = 1;
        orden = 5;
        id = asiento = 0;
        caja.setValue("5");
        std::string enLaCaja;
        if (c.grabado) {
            host_.expectMessage(ui::MsgIcon::Information,
                                "Tome nota del Número de Orden\r\n\r\nUEN: 2\r\nORDEN: 7", ui::MsgResult::OK,
                                "Mensaje de Información");
            host_.alMostrar = [&](const ui::MessageBox&) { enLaCaja = caja.value(); };
        }
        if (*c.error) host_.expectMessage(c.error, ui::MsgResult::OK);
        std::uint8_t estado = 0;
        const bool grabado = documents::GrabarComprobanteTerceros(form, s(), c.alta, c.pasos, &estado, caja,
                                                                  {sucursal, orden, id, asiento});
        host_.alMostrar = nullptr;
        EXPECT_EQ(grabado, c.grabado);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(filas("AGRUPACIONES"), c.grabado ? 1 : 0);
        EXPECT_EQ(sucursal, c.sucursal);
        EXPECT_EQ(orden, c.orden);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(asiento, c.asiento);
        if (c.grabado) {
            EXPECT_EQ(enLaCaja, "7");
            EXPECT_EQ(caja.value(), "0");
        }
    }
}

// The voucher's audit row, written inside its save: the key as the audit viewer lists it (code, letter,
// point of sale and number with their zeros, the account's entity and code) and the account's name,
// with the session's user, day and subsystem and the entry the voucher made.
TEST_P(GrabacionComprobante, TheVouchersAuditRow) {
    s().GLO_Usuario = "ANA";
    s().GLO_Subsistema = "VENTAS";
    k_.UenCuenta = 7;
    const std::string informacion = documents::InformacionAuditoria(k_, "ACOPIO SUR");
    EXPECT_EQ(informacion, "FAA A 0003-00000042 (07-000100) ACOPIO SUR");
    ASSERT_TRUE(documents::GrabarEnTransaccion(
        s(), [&] { return documents::GrabarAuditoriaVoucher(s(), informacion, "IEFACTURAS", "M", 2, 900); }));
    db::RecordSet r = admin->query(
        "SELECT AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_OPERACION, AUD_SUBSISTEMA, "
        "AUD_SUCURSAL, AUD_ASIENTO FROM AUDITORIA WHERE AUD_TABLA = 'IEFACTURAS'");
    ASSERT_EQ(r.recordCount(), 1);
    EXPECT_EQ(r[0].toInt32Or(-1), 1);
    EXPECT_EQ(r[1].toText(), "ANA");
    EXPECT_EQ(r[2].toText(), informacion);
    EXPECT_EQ(r[3].toDate().dateOnly(), db::DateTime::date(2024, 3, 5));
    EXPECT_EQ(r[4].toText(), "M");
    EXPECT_EQ(r[5].toText(), "VENTAS");
    EXPECT_EQ(r[6].toInt32Or(-1), 2);
    EXPECT_EQ(r[7].toInt32Or(-1), 900);
}

// After a failed save the form shows the number as typed and holds the entry it had before.
TEST(EstadoAntesDeGrabar, DevolverGivesBackTheTypedNumberAndTheEntry) {
    ui::TestHost host;
    ui::Form form(host, "MFRMComprobante");
    ui::IntegerBox& numero = form.add<ui::IntegerBox>("FPLINumeroComprobante");
    numero.setText("42");
    std::int16_t sucursal = 1;
    std::int32_t asiento = 0;
    const documents::EstadoAntesDeGrabar antes(numero, sucursal, asiento);
    numero.setText("57");
    sucursal = 3;
    asiento = 900;
    antes.Devolver();
    EXPECT_EQ(numero.text(), "42");
    EXPECT_EQ(sucursal, 1);
    EXPECT_EQ(asiento, 0);
}

// The D/C note numbers of a branch: from 1 on a new numerator, one after another; a numerator that
// gives none (its box said why) stops the save under its step with error 3, after "No se grabó nada.",
// as a refusal the save's boxes tell no more.
TEST_P(GrabacionComprobante, TheDebitCreditNoteNumbersOfABranch) {
    prueba::fila(*admin, "IESUCURSALESNUM",
                 {{"SUN_CODIGO", i16(1)},
                  {"SUN_NUMERADOR", Value("NUMERADOR_DEBCRE_CUENTAS")},
                  {"SUN_VALOR", Value(0)}});
    EXPECT_EQ(documents::NumeroDebCreCuentas(s(), "GrabarNotas", 1), 1);
    EXPECT_EQ(documents::NumeroDebCreCuentas(s(), "GrabarNotas", 1), 2);
    admin->execute("UPDATE IESUCURSALESNUM SET SUN_TOPE = 2");
    host_.expectMessage("El Numerador NUMERADOR_DEBCRE_CUENTAS supera el límite asignado.",
                        ui::MsgResult::Cancel);
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
    s().ProcesoGrabacion.clear();
    try {
        documents::NumeroDebCreCuentas(s(), "GrabarNotas", 1);
        ADD_FAILURE() << "a numerator at its limit gave a number";
    } catch (const data::GrabacionRehusada& e) {
        EXPECT_EQ(e.numero(), 3);
        EXPECT_STREQ(e.what(), "No se obtuvo el número de débito/crédito");
    }
    EXPECT_EQ(s().ProcesoGrabacion, "GrabarNotas");
    EXPECT_EQ(host_.pendingAnswers(), 0u);

    // A branch's entry counter stored at -1 would give entry 0, which is no entry: it gives none, and
    // says so naming the counter.
    prueba::fila(
        *admin, "IESUCURSALESNUM",
        {{"SUN_CODIGO", i16(1)}, {"SUN_NUMERADOR", Value("NUMERADOR_ASIENTOS")}, {"SUN_VALOR", Value(-1)}});
    host_.expectMessage("El Numerador NUMERADOR_ASIENTOS está en -1: daría el número 0", ui::MsgResult::OK,
                        "Numerador Agotado");
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
    try {
        documents::NumeradorSucursal(s(), "GrabarAsiento", 1, "NUMERADOR_ASIENTOS", "Numeración de Asientos",
                                     "el número de asiento");
        ADD_FAILURE() << "entry 0 was given";
    } catch (const data::GrabacionRehusada& e) {
        EXPECT_EQ(e.numero(), 3);
        EXPECT_STREQ(e.what(), "No se obtuvo el número de asiento");
    }
    EXPECT_EQ(s().ProcesoGrabacion, "GrabarAsiento");
}

// The QR image after the commit: into the voucher's row, the file removed once stored; a voucher
// without its row, or a short save that cannot begin, keeps the file, after the box saying so.
TEST_P(GrabacionComprobante, TheQrImageGoesIntoTheVouchersRowAndOnlyThenTheFileGoes) {
    ui::Form form(host_, "MFRMVentas");
    prueba::fila(*admin, "FACTURAVENTAQR",
                 {{"QR_TIPOCOMPROBANTE", Value("FA")},
                  {"QR_CODIGOCOMPROBANTE", Value("FAA")},
                  {"QR_LETRACOMPROBANTE", Value("A")},
                  {"QR_SUCURSALCOMPROBANTE", i16(3)},
                  {"QR_NUMEROCOMPROBANTE", Value(42)},
                  {"QR_CODIGOUENCTA", i16(1)},
                  {"QR_CODIGOMAE", Value(100)},
                  {"QR_FECHA", Value(db::DateTime::date(2024, 3, 5))}});
    const std::string qr = archivo("qr.png", std::string("PNG\0imagen", 10));
    const std::size_t antes = host_.messages().size();
    documents::GuardarImagenQR(s(), form, k_, qr);
    EXPECT_EQ(host_.messages().size(), antes);
    EXPECT_FALSE(std::filesystem::exists(qr));
    EXPECT_EQ(business::LeerArchivoDeCampo(*admin, "FACTURAVENTAQR", "QR_IMAGENQR",
                                           "QR_NUMEROCOMPROBANTE = 42", {}),
              std::optional<std::string>(std::string("PNG\0imagen", 10)));

    // A voucher without a QR file leaves the stored image as it is.
    documents::GuardarImagenQR(s(), form, k_, "");
    EXPECT_EQ(host_.messages().size(), antes);
    EXPECT_EQ(business::LeerArchivoDeCampo(*admin, "FACTURAVENTAQR", "QR_IMAGENQR",
                                           "QR_NUMEROCOMPROBANTE = 42", {}),
              std::optional<std::string>(std::string("PNG\0imagen", 10)));

    const std::string otro = archivo("otro.png", "PNG");
    k_.Numero = 43;
    host_.expectMessage("No existe el registro donde guardar el archivo", ui::MsgResult::OK);
    documents::GuardarImagenQR(s(), form, k_, otro);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_TRUE(std::filesystem::exists(otro));
    EXPECT_FALSE(s().GLO_ConexionTransaccion && s().GLO_ConexionTransaccion->inTransaction())
        << "the refused short save is rolled back";

    // A short save that cannot begin leaves the file too.
    const std::string tercero = archivo("tercero.png", "PNG");
    k_.Numero = 42;
    s().GLO_Conexion = "engine=sqlite;database=/sin-carpeta-orvanel/qr.db";
    host_.expectMessage("", ui::MsgResult::OK, "Atención");
    documents::GuardarImagenQR(s(), form, k_, tercero);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_TRUE(std::filesystem::exists(tercero));
}

// The voucher mailed to the account's billing contact: none without recipients (the caller prints);
// a PDF that could not be made sends nothing; otherwise the PDF named by the key in the mail folder
// goes with the standard subject, and the book's printed number moves only once the mail went.
TEST_P(GrabacionComprobante, TheVoucherMailedToTheAccount) {
    struct Caso {
        const char* nombre;
        bool destinatarios, pdfFalla, sale;
        bool resultado;
        int impresiones, envios, impreso;
    };
    prueba::fila(*admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", Value("FA")},
                  {"TCO_SUCURSAL", i16(3)},
                  {"TCO_LETRA", Value("A")},
                  {"TCO_NUMEROIMPRESO", Value(41)}});
    s().GLO_PathMails = "/tmp/mails/";
    reports::Reportes r(s());
    for (const Caso& c : {Caso{"no recipients", false, false, true, false, 0, 0, 41},
                          Caso{"no PDF", true, true, true, true, 1, 0, 41},
                          Caso{"a mail that did not go", true, false, false, true, 1, 1, 41},
                          Caso{"sent", true, false, true, true, 1, 1, 42}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 41");
        std::vector<documents::EnvioEmailCuenta> enviados;
        documents::ServicioEmailCuenta servicio;
        servicio.CargarDestinatariosEmail = [&](data::Session&, std::int16_t uen, std::int32_t cuenta,
                                                const std::string& tipo, const std::string& contacto,
                                                std::string& carpeta) {
            EXPECT_EQ(uen, 1);
            EXPECT_EQ(cuenta, 100);
            EXPECT_EQ(tipo, "F");
            EXPECT_EQ(contacto, "FACTURACION_GENERAL");
            carpeta = "/tmp/mails/";
            return c.destinatarios;
        };
        servicio.EnviarEmailCuenta = [&](data::Session&, const documents::EnvioEmailCuenta& e) {
            enviados.push_back(e);
            return c.sale;
        };
        documents::ServicioEmailSustituto sustituto(servicio);
        int impresiones = 0;
        std::string pdf;
        EXPECT_EQ(documents::EnviarComprobantePorMail(s(), r, k_, pdf,
                                                      [&] {
                                                          ++impresiones;
                                                          if (c.pdfFalla)
                                                              throw reports::ErrorReporte("sin plantilla");
                                                      }),
                  c.resultado);
        EXPECT_EQ(impresiones, c.impresiones);
        EXPECT_EQ(admin->scalar("SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC").toInt32Or(0), c.impreso);
        ASSERT_EQ(static_cast<int>(enviados.size()), c.envios);
        if (!c.envios) continue;
        const documents::EnvioEmailCuenta& e = enviados[0];
        EXPECT_EQ(pdf, "/tmp/mails/" + e.archivo);
        EXPECT_EQ(e.carpeta, "/tmp/mails/");
        EXPECT_EQ(e.uen, 1);
        EXPECT_EQ(e.cuenta, 100);
        EXPECT_EQ(e.tipoContacto, "F");
        EXPECT_EQ(e.idContacto, "FACTURACION_GENERAL");
        EXPECT_EQ(e.asunto, "Envío de Comprobante Electrónico");
        EXPECT_NE(e.cuerpo.find("Se adjunta Comprobante 0003-A-00000042 en formato PDF."), std::string::npos)
            << e.cuerpo;
    }
}

}  // namespace
