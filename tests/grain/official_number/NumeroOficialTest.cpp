// The change of a grain voucher's official number on the company database: the checks of the new
// number in their order, the save of each kind with its audit row, a failure or a refusal leaving the
// database as it was and the form open as typed, two stations giving one number, and leaving.
#include "grain/official_number/posting/GrabarNumeroOficial.h"
#include "tests/grain/official_number/NumeroOficial.h"
#include "tests/support/Estacion.h"

#include <chrono>
#include <optional>
#include <thread>

namespace {

using namespace numerooficialtest;

ORV_ON_BOTH_ENGINES(NumeroOficial);

TEST_P(NumeroOficial, TheNewNumbersChecksInTheirOrder) {
    liquidaciones();
    // A partial settlement holding B 1-42: its own letter finds it.
    prueba::fila(*admin, "PARCIALCOMPRA",
                 {{"PAC_TIPOCOMPROBANTE", Value("LP")},
                  {"PAC_AFECTAF1116B", Value("B")},
                  {"PAC_UENOFICIAL", i16(1)},
                  {"PAC_NUMEROOFICIAL", Value(42)}});
    // A book of branch 6 that expires on the voucher's own date: still valid that day.
    talonario("CD", "A", 6, db::DateTime::date(2024, 3, 5));
    const struct {
        const char *tipo, *codigo, *letra, *sucursal, *numero, *mensaje;
    } casos[] = {
        {"CD", "00001", "A", "1", "0", "No puede ingresar un valor cero"},
        {"CD", "00001", "A", "1", "42", "El Comprobante con numero oficial A 1-42 ya existe."},
        {"CD", "00001", "A", "1", "10", "El Comprobante con numero oficial A 1-10 ya existe."},
        {"CD", "00001", "A", "2", "50",
         "El Comprobante con numero oficial 2-50, no existe el Talonario correspondiente."},
        {"CD", "00001", "A", "1", "1", ""},
        {"CD", "00001", "A", "1", "1000", ""},
        {"CD", "00001", "A", "1", "1001",
         "El Comprobante con numero oficial 1-1001, no existe el Talonario correspondiente."},
        {"CD", "00001", "A", "4", "50", "El Comprobante con numero oficial 4-50, tiene el C.A.C. vencido."},
        {"CD", "00001", "A", "5", "50", "El Comprobante con numero oficial 5-50, tiene el C.A.C. vencido."},
        {"CD", "00001", "A", "6", "50", ""},
        {"CD", "00001", "A", "1", "77", "El Formulario con numero oficial 1-77, está marcado como ANULADO."},
        {"CD", "00001", "A", "1", "50", ""},
        {"RT", "00001", "R", "1", "50", ""},
        {"RT", "00001", "T", "1", "50", ""},
        {"LP", "00003", "", "1", "42", "El Comprobante con numero oficial B 1-42 ya existe."},
        {"LP", "00003", "", "1", "50", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.sucursal + "-" + c.numero);
        voucher(s(), c.tipo, c.codigo, c.tipo[1] == 'P' ? 124 : 123);
        auto f = abrir(s(), c.tipo, c.letra);
        teclear(*f, c.sucursal, c.numero);
        EXPECT_EQ(f->RechazoNumero(), c.mensaje);
    }
    // A book of the C1116RT forms is one of letter "X".
    admin->execute("DELETE FROM COMPROBANTES WHERE CBT_LETRA = 'X'");
    voucher(s(), "RT", "00001", 123);
    auto f = abrir(s(), "RT", "T");
    teclear(*f, "1", "50");
    EXPECT_EQ(f->RechazoNumero(),
              "El Comprobante con numero oficial 1-50, no existe el Talonario correspondiente.");
    teclear(*f, "0", "50");
    EXPECT_EQ(f->RechazoSucursal(), "No puede ingresar un valor cero");
    // A company without its row has no tax id, and so no book.
    s().GLO_RsEmpresa = admin->query("SELECT EMP_CUIT FROM IEEMPRESA WHERE 1 = 0");
    voucher(s(), "CD", "00001", 123);
    f = abrir(s(), "CD", "A");
    teclear(*f, "1", "50");
    EXPECT_EQ(f->RechazoNumero(),
              "El Comprobante con numero oficial 1-50, no existe el Talonario correspondiente.");
}

TEST_P(NumeroOficial, TheCertificateChangesItsNumberAndAuditsIt) {
    auto f = abrir(s(), "CD", "A");
    EXPECT_EQ(f->MLBLCertificado.caption(), "Comprobante Nº CD-A-0003-00000123");
    EXPECT_TRUE(f->FTXTF1116.visible());
    teclear(*f, "1", "50");
    f->clickControl(f->SCMDGrabar);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(oficial("SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 123"), 50);
    EXPECT_EQ(oficial("SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 124"), 11);
    EXPECT_EQ(f->InformacionAuditoria(), "Cambio Nº Final: 0001-00000050 / 00001 0003-00000123 (02-000045) ");
    EXPECT_NE(auditoria(f.get()).find("|CERTIFICADOS"), std::string::npos);
    EXPECT_EQ(s().GLO_Modo, "M");
    EXPECT_TRUE(ana->host.messages().empty());
}

TEST_P(NumeroOficial, TheFinalSettlementChangesInEveryPlaceOrInNone) {
    liquidaciones();
    voucher(s(), "LF", "00002", 123);
    // Any of its steps fails: the final settlement is left as it was, no audit row, the form open.
    for (const char* paso :
         {"MODI_FINALOFICIAL", "MODI_PARCIALOFICIAL", "MODI_RETENCIONESOFICIAL", "MODI_ASIENTOOFICIAL"}) {
        SCOPED_TRACE(paso);
        prueba::CatalogoConFalla falla(paso, 547);
        s().Catalogo = falla.get();
        const size_t antes = ana->host.messages().size();
        ana->host.answer(ui::MsgResult::OK);
        auto f = abrir(s(), "LF", "B");
        teclear(*f, "1", "60");
        f->clickControl(f->SCMDGrabar);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->FPLINumeronuevo.text(), "60");
        EXPECT_TRUE(f->SCMDGrabar.enabled());
        EXPECT_EQ(oficial("SELECT FIC_NUMEROOFICIAL FROM FINALCOMPRA"), 20);
        EXPECT_EQ(oficial("SELECT PAC_NUMEROOFICIAL FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LF'"),
                  20);
        EXPECT_EQ(auditoria(), "");
        ASSERT_EQ(ana->host.messages().size(), antes + 1);
        EXPECT_NE(ana->host.lastMessage()->text.find("547"), std::string::npos)
            << ana->host.lastMessage()->text;
        s().Catalogo = &db::Catalogue::global();
    }
    auto f = abrir(s(), "LF", "B");
    teclear(*f, "1", "60");
    f->clickControl(f->SCMDGrabar);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(oficial("SELECT FIC_NUMEROOFICIAL FROM FINALCOMPRA"), 60);
    EXPECT_EQ(oficial("SELECT PAC_NUMEROOFICIAL FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LF'"), 60);
    EXPECT_EQ(oficial("SELECT PAC_NUMEROOFICIAL FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LP'"), 21);
    EXPECT_EQ(f->InformacionAuditoria(), "Cambio Nº Final: 0001-00000060 / 00002 0003-00000123 (02-000045) ");
    EXPECT_NE(auditoria(f.get()).find("|FINAL COMPRA"), std::string::npos);
}

TEST_P(NumeroOficial, AnUnknownKindOrAMissingVoucherSavesNothing) {
    {
        auto f = abrir(s(), "XX", "A");
        teclear(*f, "1", "50");
        f->clickControl(f->SCMDGrabar);
        EXPECT_FALSE(f->isVisible());
    }
    // A voucher that is not stored: the procedure refuses, and the save with it.
    voucher(s(), "CD", "00001", 999);
    ana->host.answer(ui::MsgResult::OK);
    auto f = abrir(s(), "CD", "A");
    teclear(*f, "1", "50");
    f->clickControl(f->SCMDGrabar);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(auditoria(), "");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CERTIFICADOS WHERE CDO_NUMEROOFICIAL = 50"), 0);
    // Zero is refused by Grabar too, the focus back on the branch.
    ana->host.expectMessage(ui::MsgIcon::Exclamation, "No puede ingresar un valor cero", ui::MsgResult::OK,
                            "Atención");
    teclear(*f, "0", "50");
    f->clickControl(f->SCMDGrabar);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->SCMDGrabar.enabled());
    // The save refuses a zero branch or number by itself, whoever calls it.
    voucher(s(), "CD", "00001", 123);
    for (const auto& [sucursal, numero] : {std::pair{0, 50}, std::pair{1, 0}}) {
        SCOPED_TRACE(std::to_string(sucursal) + "-" + std::to_string(numero));
        grain::official_number::NumeroOficialAGrabar n;
        n.tipo = "CD";
        n.clave = business::ClaveDeSesion(s());
        n.letra = "A";
        n.sucursal = sucursal;
        n.numero = numero;
        std::string rechazo;
        EXPECT_FALSE(grain::official_number::GrabarNumeroOficial(s(), n, rechazo));
        EXPECT_EQ(rechazo, "No puede ingresar un valor cero");
    }
    EXPECT_EQ(auditoria(), "");
    // A writer whose call cannot be made names itself in the box; nothing is changed.
    db::Catalogue sinCertificado;
    for (const std::string& nombre : db::Catalogue::global().names())
        if (nombre != "MODI_CERTIFICADOOFICIAL") sinCertificado.add(*db::Catalogue::global().find(nombre));
    s().Catalogo = &sinCertificado;
    ana->host.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  GrabarModiCertificado",
                            ui::MsgResult::OK);
    teclear(*f, "1", "50");
    f->clickControl(f->SCMDGrabar);
    s().Catalogo = &db::Catalogue::global();
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(oficial("SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 123"), 10);
    EXPECT_EQ(auditoria(), "");
}

// Both stations passed the number's check before either saved, and the second one saves while the first
// is held inside its save, its number written and not yet committed: it waits for the book (PostgreSQL:
// the book's row; SQLite: the database's write lock), then finds the number taken and saves nothing.
TEST_P(NumeroOficial, TwoStationsDoNotGiveTheSameNumber) {
    voucher(**bob, "CD", "00001", 124);
    auto fa = abrir(s(), "CD", "A");
    auto fb = abrir(**bob, "CD", "A");
    teclear(*fa, "1", "50");
    teclear(*fb, "1", "50");
    EXPECT_EQ(fa->RechazoNumero(), "");
    EXPECT_EQ(fb->RechazoNumero(), "");
    bob->host.expectMessage(ui::MsgIcon::Exclamation, "El Comprobante con numero oficial A 1-50 ya existe.",
                            ui::MsgResult::OK, "Atención");
    std::optional<prueba::EstacionEnHilo> deBob;
    prueba::CatalogoConPaso catalogo("MODI_CERTIFICADOOFICIAL", [&](db::ProcedureCall&) {
        deBob.emplace([&] { fb->clickControl(fb->SCMDGrabar); });
        if (isSqlite())
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        else
            esperarEstacionBloqueada();
    });
    s().Catalogo = catalogo.get();
    fa->clickControl(fa->SCMDGrabar);
    s().Catalogo = &db::Catalogue::global();
    ASSERT_TRUE(deBob.has_value()) << "the first station's save never wrote";
    deBob->terminar();
    EXPECT_FALSE(fa->isVisible());
    EXPECT_TRUE(fb->isVisible());
    EXPECT_EQ(fb->FPLINumeronuevo.text(), "50");
    EXPECT_EQ(oficial("SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 123"), 50);
    EXPECT_EQ(oficial("SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 124"), 11);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M'"), 1);
}

TEST_P(NumeroOficial, SalirAsksWithNoByDefault) {
    auto f = abrir(s(), "CD", "A");
    ana->host.answer(ui::MsgResult::No);
    f->clickControl(f->SCMDSalir);
    ASSERT_NE(ana->host.lastMessage(), nullptr);
    const ui::MessageBox& caja = *ana->host.lastMessage();
    EXPECT_EQ(caja.text, "Está seguro que desea descartar las modificaciones..?");
    EXPECT_EQ(caja.title, "Atención");
    EXPECT_EQ(caja.icon, ui::MsgIcon::Question);
    EXPECT_EQ(caja.defaultResult(), ui::MsgResult::No);
    EXPECT_TRUE(f->isVisible());
    ana->host.answer(ui::MsgResult::Yes);
    f->clickControl(f->SCMDSalir);
    EXPECT_FALSE(f->isVisible());
}

}  // namespace
