// The withholding voucher's save, on the company database and read back: the rows of a new voucher
// (header, lines, settlements closed, movement, register line, audit), the reduced saves (OPFFA, a
// "K" installation), the side of a negative total, the register's month, a failure anywhere leaving
// nothing, the CAE kept across a failed save, the modification and the deletion, the journal entry's
// input lines, the report request, and two stations drawing their numbers at once.
#include "business/TicketAccesoAFIP.h"
#include "data/Grabacion.h"
#include "documents/ServicioEmailCuenta.h"
#include "documents/wsfe/CAEPendiente.h"
#include "documents/wsfe/SolicitarCAE.h"
#include "platform/os/ProfileFile.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "support/FakeWsaa.h"
#include "support/FakeWsfe.h"
#include "support/TestPki.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Scratch.h"
#include "tests/vouchers/AfipDePrueba.h"
#include "tests/vouchers/withholding/RetencionesCampos.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace {

using namespace retenciones;

constexpr const char* kGrabar = "Ha Ocurrido un Error al Intentar Grabar en:  ";

class GrabacionRetenciones : public RetencionesCampos {
  protected:
    void SetUp() override {
        RetencionesCampos::SetUp();
        if (IsSkipped()) return;
        altaCompra();
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        s().GLO_CodigoUEN = 1;
        s().GLO_AfectacionComprobante = "H";
        s().GLO_ClaseMovimiento = 210;
        s().GLO_CodigoCtaCteComprobante = 1;
        s().GLO_DenominacionComprobante = "Ret. IIBB";
        s().GLO_DocContable = "";
        s().GLO_TipoTalonario = 0;
        s().GLO_ImprimeComprobante = false;
        nuevoFormulario();
    }
    // A fresh form holding the voucher "RI"/"I129" A 0001-00000042 of account 1-100 with two items.
    void nuevoFormulario() { f_ = armarFormulario(s()); }
    std::unique_ptr<MFRMVentasComprasRetenciones> armarFormulario(data::Session& sesion) {
        auto nuevo = std::make_unique<MFRMVentasComprasRetenciones>(sesion);
        MFRMVentasComprasRetenciones& v = *nuevo;
        v.ModoFormulario = "A";
        v.FTXTCodigoComprobante.setText("I129");
        v.FTXTLetracomprobante.setText("A");
        v.FPLISucursalComprobante.setText("1");
        v.FPLINumeroComprobante.setText("42");
        v.FPDTFecha.setText("05/03/2024");
        v.FPDTVencimiento.setText("05/04/2024");
        v.FPLICodigoUENCta.setText("1");
        v.FPLICodigoCuenta.setText("100");
        v.FTXTNombre.setText("Cuenta 100");
        v.LOC_RsCuenta =
            admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
        v.FPLIContribuyenteCodigoUENCta.setText("1");
        v.FPLIContribuyenteCodigoCuenta.setText("100");
        v.FPLIContribuyenteCodigoUENCta.setTag("1");
        v.FPLIContribuyenteCodigoCuenta.setTag("100");
        v.FTXTContribuyenteRazonSocial.setText("Cuenta 100");
        v.MDBCAgrupacion.addItem("General", 1);
        v.MDBCAgrupacion.setListIndex(0);
        v.MCBXMoneda.addItem("Dólares", 2);
        v.MCBXMoneda.setListIndex(0);
        v.FPDSCotizacionDolar.setText("1");
        // As the code "I129" leaves them: no income-tax concept, no producers' registry.
        v.MDBCCategoriaGanancias.setVisible(false);
        v.MCBXRegistroProductores.setVisible(false);
        items(v, {{5, "500", "2", "10", "H"}, {6, "500", "2", "10", "H"}});
        return nuevo;
    }
    // The rows of the last save gone and the numerators back, for the next case.
    void vaciar() {
        for (const char* t : {"RETENCIONESCABEZA", "RETENCIONESRENGLON", "CERTIFICADOSFINAL", "IECTASCTES",
                              "IETIPOSENTRETEN", "AUDITORIA", "IECTBASIENTO"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
    }
    void TearDown() override {
        f_.reset();
        RetencionesCampos::TearDown();
    }
    MFRMVentasComprasRetenciones& f() { return *f_; }

    struct Item {
        int codigo;
        const char *base, *tasa, *importe, *lado;
    };
    // The items grid and the totals it gives.
    void items(const std::vector<Item>& filas) { items(f(), filas); }
    static void items(MFRMVentasComprasRetenciones& v, const std::vector<Item>& filas) {
        ui::Grid& g = v.FSPRItemsParcial;
        g.setMaxRows(static_cast<int>(filas.size()));
        double base = 0, total = 0;
        for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
            g.setValue(i + 1, 1, std::to_string(filas[i].codigo));
            g.setValue(i + 1, 3, filas[i].base);
            g.setValue(i + 1, 4, filas[i].tasa);
            g.setValue(i + 1, 5, filas[i].importe);
            g.setValue(i + 1, 6, filas[i].lado);
            base += std::atof(filas[i].base);
            total += std::atof(filas[i].importe);
        }
        char t[32];
        std::snprintf(t, sizeof t, "%g", base);
        v.FPDSBaseImponible.setText(t);
        v.FPDSTasa.setText("2");
        std::snprintf(t, sizeof t, "%g", total);
        v.FPDSTotal.setText(t);
    }
    // Settlements on the applied-vouchers grid: ticked, kilos, type, code, letter, point of sale, number.
    void liquidaciones(const std::vector<std::pair<bool, int>>& filas) {
        ui::Grid& g = f().FSPRComprobantesAplicados;
        g.setMaxRows(static_cast<int>(filas.size()));
        for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
            g.setValue(i + 1, 1, filas[i].first ? "1" : "0");
            g.setText(i + 1, 4, "30000");
            for (auto [col, v] : {std::pair{5, "LP"}, {6, "LPC"}, {7, "A"}, {8, "3"}})
                g.setText(i + 1, col, v);
            g.setText(i + 1, 9, std::to_string(filas[i].second));
        }
    }
    // An electronic book: the credit side for an account that discriminates VAT is authorised as
    // "TA" (AFIP's 3), on its own book.
    void libroElectronico() {
        codigo("TA", "I129", "Ret. IIBB", 210);
        talonario("TA", 1);
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_TIPOTALONARIO = 3, TCO_DOCCONTABLE = 3 WHERE TCO_TIPO = 'TA'");
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_AFECTACION = 'H' WHERE TCC_TIPO = 'TA'");
        s().GLO_TipoTalonario = 3;
        f().LOC_DiscriminaIva = true;
    }
    void grabar() { f().SCMDGrabar_Click(); }
    std::int32_t contar(const std::string& sql) { return admin->scalar(sql).toInt32Or(0); }
    std::int32_t filas(const char* tabla) { return contar(std::string("SELECT COUNT(*) FROM ") + tabla); }
    std::int32_t numerador(const char* n) {
        return contar(std::string("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = '") + n + "'");
    }

    std::unique_ptr<MFRMVentasComprasRetenciones> f_;
};
ORV_ON_BOTH_ENGINES(GrabacionRetenciones);

// A new voucher writes its header with the typed number and the drawn entry, one line per item in
// grid order, one closed settlement per ticked row, its movement, its register line with the drawn
// certificate, and its audit row; the form is then ready for the next voucher.
TEST_P(GrabacionRetenciones, TheRowsOfANewVoucher) {
    liquidaciones({{true, 7}, {false, 8}, {true, 9}});
    grabar();
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    db::RecordSet c = admin->query("SELECT * FROM RETENCIONESCABEZA");
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c["REC_TIPOCOMPROBANTE"].toText(), "RI");
    EXPECT_EQ(c["REC_CODIGOCOMPROBANTE"].toText(), "I129");
    EXPECT_EQ(c["REC_NUMEROCOMPROBANTE"].toInt32(), 42);
    EXPECT_EQ(c["REC_FECHA"].toDate(), db::DateTime::date(2024, 3, 5));
    EXPECT_EQ(c["REC_SUCURSAL"].toInt32(), 1);
    EXPECT_EQ(c["REC_ASIENTO"].toInt32(), 501);
    EXPECT_EQ(c["REC_MONEDA"].toInt32(), 2);
    EXPECT_EQ(c["REC_IMPORTETOTAL"].toCurrency().toString(), "20");
    EXPECT_EQ(c["REC_CALLEMAE"].toText(), "Córdoba");
    // A paper voucher: no CAE, and the empty date as its due date.
    EXPECT_EQ(c["REC_CAI"].toText(), "");
    EXPECT_EQ(c["REC_VENCIMIENTOCAI"].toDate(), db::DateTime::date(1900, 1, 1));
    db::RecordSet r = admin->query(
        "SELECT RER_RENGLON, RER_ITEM, RER_PRECIOVENTA FROM RETENCIONESRENGLON ORDER BY RER_RENGLON");
    std::vector<std::string> lineas;
    for (; !r.eof(); r.moveNext())
        lineas.push_back(r[0].toText() + ":" + r[1].toText() + ":" + r[2].toCurrency().toString());
    EXPECT_EQ(lineas, (std::vector<std::string>{"1:5:10", "2:6:10"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CERTIFICADOSFINAL WHERE CYF_NUMEROCOMPROBANTEFINAL = 42 AND "
                     "CYF_NUMEROCOMPROBANTEPARCIAL IN (7, 9)"),
              2);
    EXPECT_EQ(filas("CERTIFICADOSFINAL"), 2);
    db::RecordSet m = admin->query("SELECT DEU_AFECTACION, DEU_IMPORTELOCAL FROM IECTASCTES");
    ASSERT_FALSE(m.eof());
    EXPECT_EQ(m[0].toText(), "H");
    EXPECT_EQ(m[1].toCurrency().toString(), "20");
    db::RecordSet reg =
        admin->query("SELECT PRR_IDCERTIFICADO, PRR_ANIOMES, PRR_CODCOMRETENCION FROM IETIPOSENTRETEN");
    ASSERT_FALSE(reg.eof());
    EXPECT_EQ(reg[0].toInt32(), 501);
    EXPECT_EQ(reg[1].toText(), "202403");
    EXPECT_EQ(reg[2].toText(), "I129");
    EXPECT_EQ(f().LOC_NumeroCertificado, 501);
    EXPECT_EQ(filas("AUDITORIA"), 1);
    EXPECT_EQ(f().FPLICodigoCuenta.text(), "0");
}

// The saves that write less: "OPFFA" at total 0 (header, lines, settlements; no entry number), a "K"
// installation (the same rows, currency pesos, the entry number still drawn), a branch without
// entries (no register line, entry 0/0); a negative total goes on the other side.
TEST_P(GrabacionRetenciones, WhatEachKindOfSaveWrites) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        int asiento, movimientos, registro, moneda;
        const char* lado;
    };
    const Caso casos[] = {
        {"opffa",
         [&] {
             f().FTXTCodigoComprobante.setText("OPFFA");
             f().LOC_ComprobanteOPFFA = true;
             items({});
             liquidaciones({{true, 7}});
         },
         0, 0, 0, 2, ""},
        {"installation K",
         [&] { s().GLO_RsParametrosLiquidacion = admin->query("SELECT 'K' AS PAL_TIPOEMPRESA"); }, 501, 0, 0,
         1, ""},
        {"no entries", [&] { admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2"); }, 0, 1, 0,
         2, "H"},
        {"negative total",
         [&] {
             items({{5, "-500", "2", "-10", "D"}});
         },
         501, 1, 1, 2, "D"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        vaciar();
        nuevoFormulario();
        c.preparar();
        grabar();
        db::RecordSet r = admin->query("SELECT REC_ASIENTO, REC_MONEDA FROM RETENCIONESCABEZA");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toInt32Or(0), c.asiento);
        EXPECT_EQ(r[1].toInt32Or(0), c.moneda);
        EXPECT_EQ(filas("IECTASCTES"), c.movimientos);
        EXPECT_EQ(filas("IETIPOSENTRETEN"), c.registro);
        if (c.movimientos) {
            EXPECT_EQ(admin->scalar("SELECT DEU_AFECTACION FROM IECTASCTES").toText(), c.lado);
        }
        s().GLO_RsParametrosLiquidacion = db::RecordSet();
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = NULL");
    }
}

// The perception codes write the voucher's tax detail row under their own code, with the base in the
// voucher's currency; any other code writes none.
TEST_P(GrabacionRetenciones, TheTaxDetailRowOfEachPerceptionCode) {
    struct Caso {
        const char* codigo;
        bool detalle;
    };
    const Caso casos[] = {{"B3895", true}, {"D3895", true}, {"B939", true},  {"D939", true},
                          {"C3895", true}, {"E3895", true}, {"I129", false}, {"G2784", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        vaciar();
        admin->execute("DELETE FROM IECTASCTESIM");
        nuevoFormulario();
        f().FTXTCodigoComprobante.setText(c.codigo);
        f().FPDSCotizacionDolar.setText("4");
        grabar();
        ASSERT_EQ(filas("RETENCIONESCABEZA"), 1);
        db::RecordSet r = admin->query(
            "SELECT DIM_CODCOMCONIMPOSITIV, DIM_TIPCOMCONIMPOSITIV, DIM_BASEIMPONIBLE, DIM_CUOTA, "
            "DIM_NUMEROCBANTE FROM IECTASCTESIM");
        ASSERT_EQ(r.recordCount(), c.detalle ? 1 : 0);
        if (!c.detalle) continue;
        EXPECT_EQ(r[0].toText(), c.codigo);
        EXPECT_EQ(r[1].toText(), "CB");
        EXPECT_EQ(r[2].toCurrency().toString(), "250") << "the base of 1,000 at rate 4";
        EXPECT_EQ(r[3].toInt32(), 1);
        EXPECT_EQ(r[4].toInt32(), 42);
    }
}

// "G2784" books its register line in the due date's month and on the due date; a voucher dated in a
// closed VAT month books the others on day 1 of the first open month.
TEST_P(GrabacionRetenciones, TheMonthOfTheRegisterLine) {
    struct Caso {
        const char *nombre, *codigo, *vencimiento, *cerrado, *mes, *fecha;
    };
    const Caso casos[] = {
        {"income tax on the due date", "G2784", "10/05/2024", "202312", "202405", "20240510"},
        {"closed month", "I129", "10/05/2024", "202403", "202404", "20240510"},
        {"open month", "I3337", "10/05/2024", "202312", "202403", "20240305"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        vaciar();
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?", {Value(c.cerrado)});
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        s().GLO_SubdiarioIva = "C";
        nuevoFormulario();
        f().FTXTCodigoComprobante.setText(c.codigo);
        f().FPDTVencimiento.setText(c.vencimiento);
        grabar();
        db::RecordSet r = admin->query("SELECT PRR_ANIOMES, PRR_FECHAVENCIMIENTO FROM IETIPOSENTRETEN");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toText(), c.mes);
        EXPECT_EQ(r[1].toDate().yyyymmdd(), c.fecha);
    }
    // A closed month that is not a month: the voucher cannot be placed in a VAT month; refused naming
    // the setting, with nothing written and no number drawn.
    vaciar();
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = 'abcdef'");
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    nuevoFormulario();
    host_.expectMessage(
        "En Parámetros, el último período cerrado del Subdiario de IVA Compras "
        "(PAR_GEN_ANIOMESIVACOMPRAS) no es un período aaaamm: \"abcdef\"",
        ui::MsgResult::OK, "Atención");
    grabar();
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true)) << "the refused save is not told as saved";
    for (const char* t : {"RETENCIONESCABEZA", "IETIPOSENTRETEN", "IECTASCTES", "AUDITORIA"})
        EXPECT_EQ(filas(t), 0) << t;
    EXPECT_EQ(numerador("NUMERADOR_CERTIFICADOS"), 500);
    // No closed month set: no month is closed, the voucher goes in its own month.
    vaciar();
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = NULL");
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    nuevoFormulario();
    f().FTXTCodigoComprobante.setText("I3337");
    f().FPDTVencimiento.setText("10/05/2024");
    grabar();
    EXPECT_EQ(admin->scalar("SELECT PRR_ANIOMES FROM IETIPOSENTRETEN").toText(), "202403");
}

// A failure in any writer, in the audit row or in a numerator leaves no row and the numerators as
// they were; the form keeps what was typed and the button is given back.
TEST_P(GrabacionRetenciones, AFailureAnywhereLeavesNothing) {
    liquidaciones({{true, 7}});
    const db::Catalogue* propio = s().Catalogo;
    for (const char* procedimiento :
         {"ALTA_RETENCIONESCABEZA", "ALTA_RETENCIONESRENGLON", "ALTA_CERTIFICADOFINAL", "ALTA_IECTASCTES",
          "ALTA_RETENCIONESMENSUALES", "Alta_Auditoria_NUE"}) {
        SCOPED_TRACE(procedimiento);
        prueba::CatalogoConFalla catalogo(procedimiento, 547);
        s().Catalogo = catalogo.get();
        host_.expectMessage(kGrabar, ui::MsgResult::OK);
        grabar();
        s().Catalogo = propio;
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
        for (const char* t : {"RETENCIONESCABEZA", "RETENCIONESRENGLON", "CERTIFICADOSFINAL", "IECTASCTES",
                              "IETIPOSENTRETEN", "AUDITORIA"})
            EXPECT_EQ(filas(t), 0) << t;
        EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), 500);
        EXPECT_EQ(numerador("NUMERADOR_CERTIFICADOS"), 500);
        EXPECT_EQ(f().FPLINumeroComprobante.value(), "42");
        EXPECT_EQ(f().FPDSTotal.value(), "20");
        EXPECT_EQ(f().FSPRItemsParcial.maxRows(), 2);
        EXPECT_TRUE(f().SCMDGrabar.enabled());
    }
    // A numerator that gives no number stops the save before any row: no voucher 0.
    admin->execute("UPDATE IESUCURSALESNUM SET SUN_TOPE = 500");
    host_.expectMessage("El Numerador NUMERADOR_ASIENTOS supera el límite asignado.", ui::MsgResult::OK);
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
    grabar();
    EXPECT_EQ(filas("RETENCIONESCABEZA"), 0);
    admin->execute("UPDATE IESUCURSALESNUM SET SUN_TOPE = NULL");
    // A writer whose call cannot be made names itself in the box, before any row of its own.
    for (const auto& [procedimiento, paso] :
         {std::pair{"ALTA_IECTASCTESIM", "GrabarAltaCtaCteIm"},
          std::pair{"ALTA_RETENCIONESMENSUALES", "GrabarRetencionesMensuales"}}) {
        SCOPED_TRACE(procedimiento);
        db::Catalogue sin;
        for (const std::string& n : propio->names())
            if (n != procedimiento) sin.add(*propio->find(n));
        s().Catalogo = &sin;
        f().FTXTCodigoComprobante.setText("B3895");
        host_.expectMessage(std::string(kGrabar) + paso, ui::MsgResult::OK);
        grabar();
        s().Catalogo = propio;
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(filas("RETENCIONESCABEZA"), 0);
    }
    // A book whose next number would be 0 gives none, saying so naming itself, and nothing more: no
    // voucher 0.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = -1 WHERE TCO_TIPO = 'RI'");
    vouchers::withholding::RetencionAGrabar r = f().ArmarRetencionAGrabar();
    r.numeraSistema = true;
    host_.expectMessage(
        ui::MsgIcon::Exclamation,
        "El talonario de comprobantes RI de la sucursal 1, letra A está en -1: daría el número 0, "
        "y los números empiezan en 1.\r\nAvise por favor a su Administrador para que lo "
        "corrija.\r\nNo se grabó nada.",
        ui::MsgResult::OK, "Numerador Agotado");
    vouchers::withholding::NumerosRetencion n;
    EXPECT_FALSE(vouchers::withholding::GrabarRetencion(s(), r, n));
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(filas("RETENCIONESCABEZA"), 0);
}

// An electronic voucher: a refused CAE writes nothing; a CAE followed by a failed save is reported
// with AFIP's number and CAE, kept, and the next save stores the voucher with that number and CAE.
TEST_P(GrabacionRetenciones, TheCAEOfAnElectronicVoucher) {
    libroElectronico();
    int pedidos = 0;
    bool autoriza = false;
    f().SolicitarComprobante = [&](documents::ComprobanteWSFE& c) {
        ++pedidos;
        EXPECT_EQ(c.ImpTotal, 20);
        if (!autoriza) return false;
        c.CbteNro = 88;
        c.CbteFch = db::DateTime::date(2024, 3, 6);
        c.CAE = "74123456789012";
        c.CAEFchVto = db::DateTime::date(2024, 3, 16);
        documents::CAEPendiente g;
        g.CbteTipo = c.CbteTipo;
        g.PtoVta = c.PtoVta;
        g.CbteNro = c.CbteNro;
        g.NombrePC = s().GLO_NombrePC;
        g.CAE = c.CAE;
        g.FechaComprobante = c.CbteFch;
        g.CAEFchVto = c.CAEFchVto;
        EXPECT_TRUE(documents::GuardarCAEPendiente(s(), g));
        return true;
    };
    host_.expectMessage(ui::MsgIcon::Critical, "No Se Pudo Obtener el CAE.-", ui::MsgResult::OK, "Atención");
    grabar();
    EXPECT_EQ(filas("RETENCIONESCABEZA") + filas("WSFECAEPENDIENTES"), 0);
    EXPECT_EQ(s().GLO_TipoComprobante, "TA");
    EXPECT_TRUE(f().SCMDGrabar.enabled());

    autoriza = true;
    {
        const db::Catalogue* propio = s().Catalogo;
        prueba::CatalogoConFalla catalogo("ALTA_IECTASCTES", 547);
        s().Catalogo = catalogo.get();
        host_.expectMessage(kGrabar, ui::MsgResult::OK);
        host_.expectMessage("AFIP autorizó el comprobante 0001-00000088 con C.A.E. 74123456789012",
                            ui::MsgResult::OK, "Atención");
        grabar();
        s().Catalogo = propio;
    }
    EXPECT_EQ(filas("RETENCIONESCABEZA"), 0);
    EXPECT_EQ(filas("WSFECAEPENDIENTES"), 1);
    EXPECT_EQ(f().FPLINumeroComprobante.value(), "88");

    grabar();
    EXPECT_EQ(pedidos, 3);
    db::RecordSet r = admin->query(
        "SELECT REC_NUMEROCOMPROBANTE, REC_CAI, REC_VENCIMIENTOCAI, REC_TIPOCOMPROBANTE FROM "
        "RETENCIONESCABEZA");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r[3].toText(), "TA");
    EXPECT_EQ(r[0].toInt32(), 88);
    EXPECT_EQ(r[1].toText(), "74123456789012");
    EXPECT_EQ(r[2].toDate(), db::DateTime::date(2024, 3, 16));
    EXPECT_EQ(filas("WSFECAEPENDIENTES"), 0);
}

// A "P4325" credit note names what it corrects: the input vouchers of the referenced grain voucher
// when it has some, else the reference date as the associated period. Deleting a "BAGRO" voucher
// removes its canje link.
TEST_P(GrabacionRetenciones, TheAssociatedVouchersAndTheCanjeLink) {
    libroElectronico();
    enlaceCanje(1, "TA", "BAGRO", 5, db::DateTime::date(2024, 2, 1));
    auto referencia = [&](MFRMVentasComprasRetenciones& v, const char* numero) {
        v.FTXTCompraVenta.setText("C");
        v.FPLIUENContrato.setText("1");
        v.FPLINumeroContrato.setText("9");
        v.FPLISecuenciaContrato.setText("0");
        v.FTXTTipoComprobanteReferencia.setText("LP");
        v.FTXTCodigoComprobanteReferencia.setText("LPC");
        v.FTXTLetraComprobanteReferencia.setText("A");
        v.FPLISucursalComprobanteReferencia.setText("3");
        v.FPLINumeroComprobanteReferencia.setText(numero);
        v.FPDTFechaComprobanteReferencia.setText("01/03/2024");
    };
    s().GLO_DocContableAFIP = 3;  // a credit note A, as its book says
    for (const char* numero : {"7", "8"}) {
        SCOPED_TRACE(numero);
        f().FTXTCodigoComprobante.setText("P4325");
        referencia(f(), numero);
        const documents::ComprobanteWSFE c = f().ArmarComprobanteElectronico();
        if (std::string(numero) == "7") {
            ASSERT_EQ(c.CbtesAsoc.size(), 1u);
            EXPECT_EQ(c.PeriodoAsocFchDesde, "");
        } else {
            EXPECT_TRUE(c.CbtesAsoc.empty());
            EXPECT_EQ(c.PeriodoAsocFchDesde, "20240301");
            EXPECT_EQ(c.PeriodoAsocFchHasta, "20240301");
        }
    }
    s().GLO_TipoComprobante = "TA";
    f().ModoFormulario = "B";
    f().FTXTCodigoComprobante.setText("BAGRO");
    f().FPLINumeroComprobante.setText("5");
    referencia(f(), "7");
    grabar();
    EXPECT_EQ(filas("COMPROBANTESENCANJE"), 0);
}

// Mode "M" rewrites the header; a changed taxpayer also rewrites the entry's reference, name and
// CUIT. Mode "B" deletes the voucher and what it wrote; an "I2459" voucher clears its grain
// voucher's RG 2459 link.
TEST_P(GrabacionRetenciones, ModifyingAndDeletingAStoredVoucher) {
    enlaceCanje(1, "FC", "FCA", 5);
    auto referencia = [&](MFRMVentasComprasRetenciones& v) {
        v.FTXTCompraVenta.setText("C");
        v.FPLIUENContrato.setText("1");
        v.FPLINumeroContrato.setText("9");
        v.FPLISecuenciaContrato.setText("0");
        v.FTXTTipoComprobanteReferencia.setText("LP");
        v.FTXTCodigoComprobanteReferencia.setText("LPC");
        v.FTXTLetraComprobanteReferencia.setText("A");
        v.FPLISucursalComprobanteReferencia.setText("3");
        v.FPLINumeroComprobanteReferencia.setText("7");
        v.FPDTFechaComprobanteReferencia.setText("01/03/2024");
    };
    auto enlace = [&] {
        return admin->scalar("SELECT CEC_COMPROBANTERG2459NUMERO FROM COMPROBANTESENCANJE");
    };
    // The branch's first entry.
    admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 0 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
    f().FTXTCodigoComprobante.setText("I2459");
    referencia(f());
    grabar();
    ASSERT_EQ(filas("RETENCIONESCABEZA"), 1);
    EXPECT_EQ(enlace().toInt32Or(0), 42);
    // The voucher's entry, 7 (its number apart from its branch's), and the branch's first, 1.
    for (std::int32_t numero : {1, 7})
        prueba::fila(*admin, "IECTBASIENTO",
                     {{"ASE_SUCURSAL", Value(i16(1))},
                      {"ASE_NUMEROASIENTOINT", Value(numero)},
                      {"ASE_REFERENCIA", Value("antes")},
                      {"ASE_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});

    for (const char* uen : {"1", "2"}) {
        SCOPED_TRACE(uen);
        nuevoFormulario();
        referencia(f());
        f().ModoFormulario = "M";
        f().LOC_AsientoSucursal = 1;
        f().LOC_AsientoNumero = 7;
        f().FTXTCodigoComprobante.setText("I2459");
        f().FTXTObservaciones.setText(std::string("cambio ") + uen);
        f().FPLIContribuyenteCodigoUENCta.setText(uen);
        f().FTXTContribuyenteRazonSocial.setText("  Otra Razón  ");
        grabar();
        EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
        EXPECT_EQ(admin->scalar("SELECT REC_DETALLE FROM RETENCIONESCABEZA").toText(),
                  std::string("cambio ") + uen);
    }
    db::RecordSet a = admin->query(
        "SELECT ASE_REFERENCIA, ASE_IVARAZONSOCIAL FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 7");
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a[0].toText(), "Ret. IIBB-I2459-A-0001-00000042 (02-00100)   Otra Razón  ");
    EXPECT_EQ(a[1].toText(), "Otra Razón");
    EXPECT_EQ(
        admin->scalar("SELECT ASE_REFERENCIA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 1").toText(),
        "antes");

    nuevoFormulario();
    referencia(f());
    f().ModoFormulario = "B";
    f().FTXTCodigoComprobante.setText("I2459");
    f().LOC_AsientoSucursal = 1;
    f().LOC_AsientoNumero = 1;
    grabar();
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    for (const char* t : {"RETENCIONESCABEZA", "RETENCIONESRENGLON", "IECTASCTES", "IETIPOSENTRETEN"})
        EXPECT_EQ(filas(t), 0) << t;
    EXPECT_TRUE(enlace().isNull());
    EXPECT_FALSE(
        admin->scalar("SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 1").toDate() ==
        db::DateTime::date(1900, 1, 1));
}

// Mode "B" of a stored voucher: deleted, or, on an electronic voucher that cannot be deleted,
// detached from its associated voucher (the reference letter becomes "*", the rows
// stay, the audit row says so as a modification); the settlement it closed goes with a deletion, a final
// settlement "LF" included. "DBSEL" takes its canje link away either way; a code without its master
// table refuses the detach and changes nothing.
TEST_P(GrabacionRetenciones, DeletingOrDetachingAStoredVoucher) {
    codigo("RI", "DBSEL", "Débito Sellos", 210, "RETENCIONESCABEZA");
    codigo("RI", "LF", "Liquidación Final", 210, "RETENCIONESCABEZA");
    struct Caso {
        const char *nombre, *codigo;
        bool desengancha;
        const char* tabla;  // the master table of the code; nullptr: none
        bool queda, enlaceQueda;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"DBSEL deleted", "DBSEL", false, "RETENCIONESCABEZA", false, false, nullptr},
        {"LF deleted", "LF", false, "RETENCIONESCABEZA", false, true, nullptr},
        {"DBSEL detached", "DBSEL", true, "RETENCIONESCABEZA", true, false, nullptr},
        {"I129 detached", "I129", true, "RETENCIONESCABEZA", true, true, nullptr},
        {"I129 without its table", "I129", true, nullptr, true, true, "Comprobante Inexistente"},
    };
    auto contrato = [](MFRMVentasComprasRetenciones& v) {
        v.FTXTCompraVenta.setText("C");
        v.FPLIUENContrato.setText("1");
        v.FPLINumeroContrato.setText("9");
        v.FPLISecuenciaContrato.setText("0");
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        vaciar();
        admin->execute("DELETE FROM COMPROBANTESENCANJE");
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_TCB_COM_TABLAMAESTRA = ? WHERE TCC_CODIGO = ?",
                       {c.tabla ? Value(c.tabla) : Value::null(), Value(c.codigo)});
        nuevoFormulario();
        f().FTXTCodigoComprobante.setText(c.codigo);
        contrato(f());
        liquidaciones({{true, 7}});
        grabar();
        ASSERT_EQ(filas("RETENCIONESCABEZA"), 1);
        ASSERT_EQ(filas("CERTIFICADOSFINAL"), 1);
        enlaceCanje(1, "RI", c.codigo, 42);
        const std::int32_t auditorias = filas("AUDITORIA");

        nuevoFormulario();
        contrato(f());
        f().ModoFormulario = "B";
        f().FTXTCodigoComprobante.setText(c.codigo);
        f().LOC_Desengancha = c.desengancha;
        if (c.mensaje) host_.expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
        grabar();
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(filas("RETENCIONESCABEZA"), c.queda ? 1 : 0);
        EXPECT_EQ(filas("COMPROBANTESENCANJE"), c.enlaceQueda ? 1 : 0);
        // The settlement the voucher closed goes with a deleted voucher and stays with a detached one.
        EXPECT_EQ(filas("CERTIFICADOSFINAL"), c.queda ? 1 : 0);
        if (!c.queda) {
            EXPECT_EQ(
                contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND AUD_INFORMACION LIKE '" +
                       std::string(c.codigo) + " A 0001-00000042 (01-000100) Cuenta 100%'"),
                1);
            continue;
        }
        // What the voucher wrote stays with it.
        EXPECT_EQ(filas("RETENCIONESRENGLON"), 2);
        EXPECT_EQ(filas("IETIPOSENTRETEN"), 1);
        EXPECT_EQ(admin->scalar("SELECT REC_COMPROBANTELETRA FROM RETENCIONESCABEZA").toText(),
                  c.mensaje ? "" : "*");
        EXPECT_EQ(filas("AUDITORIA"), auditorias + (c.mensaje ? 0 : 1));
        if (c.mensaje) {
            EXPECT_TRUE(f().SCMDGrabar.enabled());
            continue;
        }
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M' AND AUD_INFORMACION LIKE '" +
                   std::string(c.codigo) + " A 0001-00000042 (01-000100) Desengancha%'"),
            1);
    }
}

// The income-tax concept and its text on the register line: none with the concept list hidden; the
// income-tax codes write the concept's denomination with its decree, except on a purchase of
// type "RH" or "PN"; other codes the list's text; "P4325" the concept its items gave, except on such a
// purchase, where it is the list's.
TEST_P(GrabacionRetenciones, TheIncomeTaxConceptOfTheRegisterLine) {
    for (auto [concepto, nombre] : {std::pair{101, "Intereses"}, {78, "Alquileres"}})
        prueba::fila(*admin, "IEGANNORMALES",
                     {{"GNO_CONCEPTO", Value(i16(concepto))}, {"GNO_DENOMINACION", Value(nombre)}});
    struct Caso {
        const char *nombre, *tipo, *codigo;
        bool visible;
        int elegido, deLosItems, concepto;
        const char* texto;
    };
    const Caso casos[] = {
        {"list hidden", "RI", "I129", false, 101, 0, 0, ""},
        {"decree 1575", "RI", "G2784", true, 101, 0, 101, "GANANCIAS DN 1575 Intereses"},
        {"decree 830", "RI", "G2784", true, 78, 0, 78, "GANANCIAS DN 830 Alquileres"},
        {"purchase RH", "RH", "G2784", true, 78, 0, 78, "78 - Alquileres"},
        {"purchase PN", "PN", "G2784", true, 78, 0, 78, "78 - Alquileres"},
        {"P4325 on a purchase PN", "PN", "P4325", true, 101, 78, 101, "101 - Intereses"},
        {"another code", "RI", "I129", true, 101, 0, 101, "101 - Intereses"},
        {"P4325", "RI", "P4325", true, 101, 78, 78, "101 - Intereses"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        vaciar();
        s().GLO_TipoComprobante = c.tipo;
        nuevoFormulario();
        ui::ComboBox& lista = f().MDBCCategoriaGanancias;
        lista.addItem("101 - Intereses", 101);
        lista.addItem("78 - Alquileres", 78);
        lista.setListIndex(c.elegido == 101 ? 0 : 1);
        lista.setVisible(c.visible);
        f().LOC_CategoriaGanancias = static_cast<std::int16_t>(c.deLosItems);
        f().FTXTCodigoComprobante.setText(c.codigo);
        grabar();
        db::RecordSet r = admin->query("SELECT PRR_CONCEPTO, PRR_LEYENDA FROM IETIPOSENTRETEN");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toInt32Or(0), c.concepto);
        EXPECT_EQ(r[1].isNull() ? std::string() : r[1].toText(), c.texto);
    }
}

// The journal entry's input lines: without a VAT sub-journal all "PASE"; a sale's account line is
// "DEUDORES_CEREAL"; a purchase of model "FCINS" posts "ACREEDORES_POR_COMPRAS" and
// "IMPUESTOS_INTERNOS"; the amounts always positive, on the lines' sides.
TEST_P(GrabacionRetenciones, TheLinesOfTheJournalEntry) {
    struct Caso {
        const char *nombre, *subdiario, *lado, *modelo, *cuenta, *items;
    };
    const Caso casos[] = {
        {"no sub-journal", "", "C", "RET", "PASE", "PASE"},
        {"sale", "V", "V", "RET", "DEUDORES_CEREAL", "IVA"},
        {"purchase", "C", "C", "RET", "ACREEDORES_CEREAL", "IVA"},
        {"internal taxes", "C", "C", "FCINS", "ACREEDORES_POR_COMPRAS", "IMPUESTOS_INTERNOS"},
    };
    items({{5, "-500", "2", "-10", "D"}});
    f().LOC_DebeHaber = "H";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s().GLO_SubdiarioIva = c.subdiario;
        s().GLO_CompraVenta = c.lado;
        s().GLO_DocContable = c.modelo;
        std::int32_t cantidad = 0;
        f().Llenar_Linea_Asiento(cantidad);
        ASSERT_EQ(cantidad, 2);
        const auto& r = f().RenglonesAsiento;
        EXPECT_EQ(r[0].ASD_CLAVELOGICAMODELO + r[0].ASD_COLUMNA, std::string(c.cuenta) + "H");
        EXPECT_EQ(r[1].ASD_CLAVELOGICAMODELO + r[1].ASD_COLUMNA, std::string(c.items) + "D");
        EXPECT_EQ(r[0].ASD_TOTAL.toString(), "10");
        EXPECT_EQ(r[1].ASD_TOTAL.toString(), "10");
    }
}

// The listings the report requests name, parsed by the catalogue into bound calls: the certificate
// of the drawn number, and the voucher with its lines.
TEST_P(GrabacionRetenciones, TheListingsOfTheReports) {
    grabar();
    const db::RecordSet certificado =
        db::Catalogue::global().execText(*admin, "Exec List_CertificadoRetencion '1', '501'").firstResult();
    ASSERT_FALSE(certificado.eof());
    EXPECT_EQ(certificado["PRR_CODIGOMAE"].toInt32(), 100);
    // The taxpayer's CUIT stored bare is listed as printed.
    admin->execute("UPDATE RETENCIONESCABEZA SET REC_CONTRIBUYENTEDNICUIT = '30712345671'");
    db::RecordSet comprobante = db::Catalogue::global()
                                    .execText(*admin,
                                              "Exec List_ComprobanteRetenciones "
                                              "'RI','I129','A',1,42,'20240305',1,100")
                                    .firstResult();
    int lineas = 0;
    for (; !comprobante.eof(); comprobante.moveNext()) {
        ++lineas;
        EXPECT_EQ(comprobante["REC_CONTRIBUYENTEDNICUIT"].toText(), "30-71234567-1");
    }
    EXPECT_EQ(lineas, 2);
    // The shipped templates take what the listings give: the certificate and each voucher's report,
    // on paper and of an electronic book (its web variant), as PDF.
    reports::Reportes r(s());
    f().Reportes = &r;
    const std::filesystem::path carpeta = prueba::scratchFolder("retenciones_reportes");
    f().LOC_NumeroCertificado = 501;
    for (int talonario : {0, 3})
        for (const char* reporte :
             {"CertifG2784.rpt", "CertifB4396.rpt", "ComprobanteRetencionI129.rpt",
              "ComprobanteFondoAgropecua.rpt", "ComprobanteSellos.rpt", "ComprobantePercepcionI2459.rpt",
              "ComprobanteIVA2459.rpt", "ComprobantePercepI2459_A.rpt"}) {
            SCOPED_TRACE(std::string(reporte) + " " + std::to_string(talonario));
            s().GLO_TipoTalonario = talonario;
            s().GLO_ReporteComprobante = reporte;
            reports::SolicitudReporte p = f().SolicitudImpresion();
            p.Destino = "E";
            p.ArchivoExportacion =
                (carpeta / (std::string(reporte) + std::to_string(talonario) + ".pdf")).string();
            reports::ImprimirReporte(r, p);
            EXPECT_TRUE(std::filesystem::exists(p.ArchivoExportacion));
        }
}

// The report request: a certificate previews the drawn number; a CAI book prints its copies without a
// preview; an electronic book mailed exports the web variant; a "PI" report takes "<base>WEB.rpt".
TEST_P(GrabacionRetenciones, TheReportRequest) {
    s().GLO_UenProceso = 1;
    f().LOC_NumeroCertificado = 77;
    business::ClaveDocumento k = business::ClaveDeSesion(s());
    k.Tipo = "RI";
    k.Codigo = "G2784";
    k.Letra = "A";
    k.Sucursal = 1;
    k.Numero = 42;
    k.Fecha = db::DateTime::date(2024, 3, 5);
    k.UenCuenta = 1;
    k.CodigoCuenta = 100;
    business::ClaveASesion(s(), k);
    struct Caso {
        const char *nombre, *tipo, *reporte;
        int talonario;
        bool mail;
        const char *archivo, *destino, *datos;
    };
    const Caso casos[] = {
        {"certificate", "RI", "CertifG2784_Laser.rpt", 3, true, "CERTIFG2784WEB.rpt", "P",
         "Exec List_CertificadoRetencion '1', '77'"},
        {"cai", "RI", "ComprobanteRetencionI129.rpt", 1, false, "COMPROBANTERETENCIONI129.RPT", "I",
         "Exec List_ComprobanteRetenciones 'RI','G2784','A',1,42,'20240305',1,100"},
        {"electronic mailed", "RI", "ComprobanteRetencionI129.rpt", 3, true,
         "COMPROBANTERETENCIONI129WEB.rpt", "E", "Exec List_ComprobanteRetenciones "},
        {"pi", "PI", "ComprobantePercepI2459_A.rpt", 0, false, "ComprobantePercepI2459WEB.rpt", "P",
         "Exec List_ComprobantePercepcionI2459 "},
        {"agricultural fund", "RI", "ComprobanteFondoAgropecua.rpt", 0, false,
         "COMPROBANTEFONDOAGROPECUA.RPT", "P",
         "Exec List_ComprobanteFondoAgropecuario 'RI','G2784','A',1,42,'20240305',1,100"},
        {"stamp tax", "RI", "ComprobanteSellos_A.rpt", 0, false, "COMPROBANTESELLOS.RPT", "P",
         "Exec List_ComprobanteSellos 'RI','G2784','A',1,42,'20240305',1,100"},
        {"vat perception, electronic", "RI", "ComprobanteIVA2459.rpt", 3, false,
         "COMPROBANTEPERCEPI2459WEB.rpt", "P", "Exec List_ComprobantePercepcionI2459 "},
    };
    s().GLO_CopiasComprobante = 3;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s().GLO_TipoComprobante = c.tipo;
        s().GLO_ReporteComprobante = c.reporte;
        s().GLO_TipoTalonario = c.talonario;
        f().SOPTMail.setValue(c.mail);
        f().SOPTPantalla.setValue(!c.mail);
        f().LOC_ArchivoPDF = "/tmp/x.pdf";
        const reports::SolicitudReporte p = f().SolicitudImpresion();
        EXPECT_EQ(std::filesystem::path(p.ArchivoReporte).filename().string(), c.archivo);
        EXPECT_EQ(p.Destino, c.destino);
        EXPECT_EQ(p.TextoSQL.rfind(c.datos, 0), 0u) << p.TextoSQL;
        if (p.Destino == "I") {
            EXPECT_EQ(p.Copias, 3);
            EXPECT_FALSE(p.Controles[0]);
        }
        if (p.Destino == "E") {
            EXPECT_EQ(p.ArchivoExportacion, "/tmp/x.pdf");
        }
    }
}

// A certificate's code prints through the numbered print: the preview opens on the certificate
// the save drew, titled with the voucher, and the confirmed print advances the book's number.
TEST_P(GrabacionRetenciones, TheCertificatePreviewAfterTheSave) {
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 41 WHERE TCO_TIPO = 'RI'");
    s().GLO_ImprimeComprobante = true;
    s().GLO_ReporteComprobante = "CertifG2784.rpt";
    f().FTXTCodigoComprobante.setText("G2784");
    bool mostrada = false;
    host_.expectMessage("Se va a imprimir: Ret. IIBB Nº 42", ui::MsgResult::Yes, "Atención");
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        mostrada = true;
        auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(v);
        EXPECT_EQ(visor.caption(), "Impresión de G2784-A-1-42");
        EXPECT_EQ(visor.TextoSQL, "Exec List_CertificadoRetencion '1', '501'");
        ASSERT_TRUE(visor.GLO_RsReporte);
        visor.GLO_RsReporte->moveFirst();
        EXPECT_EQ((*visor.GLO_RsReporte)["PRR_IDCERTIFICADO"].toInt32(), 501);
        EXPECT_EQ((*visor.GLO_RsReporte)["PRR_CONCEPTOCTACTE"].toText(), "G2784");
        EXPECT_EQ(visor.GetReportTotalPages(), 1);
        v.clickControl(visor.SCMDSalir);
    });
    host_.expectMessage("Se ha impreso correctamente...?", ui::MsgResult::Yes, "Atención");
    grabar();
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(contar("SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'RI'"), 42);
}

// The whole add through the form as the list opens it: the account typed, an item, Grabar; the
// numbered print asks and the script declines; the voucher is stored, the form ready for the next
// one, and the voucher shows again as it was stored, its taxpayer's VAT condition included.
TEST_P(GrabacionRetenciones, TheWholeAddThroughTheForm) {
    item(5, 10);
    admin->execute(
        "UPDATE IETCOMPROBTCODIGO SET TCC_IMPRIME = 'S', TCC_DENOMINACION = 'Ret. IIBB' WHERE "
        "TCC_CODIGO = 'I129'");
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 41 WHERE TCO_TIPO = 'RI'");
    host_.expectMessage("Se va a imprimir: Ret. IIBB", ui::MsgResult::No, "Atención");
    formulario([&](MFRMVentasComprasRetenciones& v) {
        ASSERT_TRUE(tipearCuenta(v, "100"));
        v.requestFocus(v.FSPRItemsParcial);
        renglon(v, 1, 5, "100");
        v.MCBXCondicionIva.setListIndex(v.MCBXCondicionIva.listCount() - 1);
        v.clickControl(v.SCMDGrabar);
        EXPECT_EQ(v.FPLICodigoCuenta.text(), "0");
    });
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    db::RecordSet c = admin->query("SELECT * FROM RETENCIONESCABEZA");
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c["REC_CODIGOMAE"].toInt32(), 100);
    EXPECT_EQ(c["REC_IMPORTETOTAL"].toCurrency().toString(), "10");
    EXPECT_EQ(c["REC_CONTRIBUYENTESITUACIONIVA"].toInt32(), 5);
    EXPECT_EQ(filas("RETENCIONESRENGLON"), 1);
    EXPECT_EQ(filas("AUDITORIA"), 1);

    business::ClaveDocumento k;
    k.Tipo = "RI";
    k.Codigo = "I129";
    k.Letra = c["REC_LETRACOMPROBANTE"].toText();
    k.Sucursal = c["REC_SUCURSALCOMPROBANTE"].toInt16();
    k.Numero = c["REC_NUMEROCOMPROBANTE"].toInt32();
    k.Fecha = c["REC_FECHA"].toDate();
    k.UenCuenta = 1;
    k.CodigoCuenta = 100;
    business::ClaveASesion(s(), k);
    s().GLO_Modo = "C";
    formulario([&](MFRMVentasComprasRetenciones& v) {
        EXPECT_EQ(v.FPDSTotal.value(), "10");
        EXPECT_EQ(v.MCBXCondicionIva.text(), "Consumidor Final");
        EXPECT_EQ(v.FSPRItemsParcial.value(1, 5), "10");
    });
}

// An electronic voucher with "Mail" chosen goes to the account's billing contact as the PDF of its
// report's web variant; the mail sent records the voucher as the book's last printed number.
TEST_P(GrabacionRetenciones, TheMailOfAnElectronicVoucher) {
    libroElectronico();
    admin->execute(
        "UPDATE IETCOMPROBTCODIGO SET TCC_IMPRIME = 'S', TCC_REPORTE = 'ComprobanteRetencionI129.rpt' "
        "WHERE TCC_TIPO = 'TA'");
    const std::filesystem::path carpeta = prueba::scratchFolder("retenciones_mail");
    s().GLO_PathMails = carpeta.string() + "/";
    f().SolicitarComprobante = [](documents::ComprobanteWSFE& c) {
        c.CbteNro = 88;
        c.CAE = "74123456789012";
        c.CAEFchVto = db::DateTime::date(2024, 3, 16);
        return true;
    };
    std::vector<documents::EnvioEmailCuenta> envios;
    documents::ServicioEmailCuenta servicio;
    servicio.CargarDestinatariosEmail = [&](data::Session&, std::int16_t, std::int32_t, const std::string&,
                                            const std::string&, std::string& dir) {
        dir = s().GLO_PathMails;
        return true;
    };
    servicio.EnviarEmailCuenta = [&](data::Session&, const documents::EnvioEmailCuenta& e) {
        envios.push_back(e);
        return true;
    };
    documents::ServicioEmailSustituto sustituto(servicio);
    // The mail service on, and "Mail" the branch's default output.
    s().GLO_EnvioEmail = "S";
    f().LOC_DestinoSalida = "M";
    grabar();
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_EQ(envios[0].archivo, "-TA-0001A00000088.pdf");
    EXPECT_TRUE(std::filesystem::exists(carpeta / envios[0].archivo));
    EXPECT_EQ(std::filesystem::path(f().SolicitudImpresion().ArchivoReporte).filename().string(),
              "COMPROBANTERETENCIONI129WEB.rpt");
    EXPECT_EQ(contar("SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'TA'"), 88);
}

// Two stations saving at once draw distinct entry and certificate numbers.
TEST_P(GrabacionRetenciones, TwoStationsDrawDistinctNumbers) {
    auto otra = estacion("ANA", "PC-BETO");
    data::Session& s2 = **otra;
    s2.GLO_ParametrosIE = s().GLO_ParametrosIE;
    s2.GLO_Subsistema = s().GLO_Subsistema;
    s2.GLO_UenProceso = 1;
    s2.GLO_CodigoUEN = 1;
    s2.GLO_FechaResto = s().GLO_FechaResto;
    s2.GLO_CompraVenta = "C";
    s2.GLO_TipoComprobante = "RI";
    s2.GLO_AfectacionComprobante = "H";
    s2.GLO_ClaseMovimiento = 210;
    s2.GLO_CodigoCtaCteComprobante = 1;
    s2.GLO_DenominacionComprobante = "Ret. IIBB";
    std::unique_ptr<MFRMVentasComprasRetenciones> segundo = armarFormulario(s2);
    segundo->FPLINumeroComprobante.setText("43");
    prueba::EstacionEnHilo t([&] { segundo->SCMDGrabar_Click(); });
    grabar();
    t.terminar();
    EXPECT_TRUE(s2.GLO_Respuesta.toBoolOr(false));
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    db::RecordSet r =
        admin->query("SELECT REC_NUMEROCOMPROBANTE, REC_ASIENTO FROM RETENCIONESCABEZA ORDER BY REC_ASIENTO");
    std::vector<std::int32_t> asientos;
    for (; !r.eof(); r.moveNext()) asientos.push_back(r[1].toInt32());
    EXPECT_EQ(asientos, (std::vector<std::int32_t>{501, 502}));
    db::RecordSet c =
        admin->query("SELECT PRR_IDCERTIFICADO FROM IETIPOSENTRETEN ORDER BY PRR_IDCERTIFICADO");
    std::vector<std::int32_t> certificados;
    for (; !c.eof(); c.moveNext()) certificados.push_back(c[0].toInt32());
    EXPECT_EQ(certificados, (std::vector<std::int32_t>{501, 502}));
}

// The electronic voucher against the fake AFIP: a refused CAE writes nothing; a CAE followed by a
// failed save is reported and kept, and the next Grabar asks AFIP nothing and stores the voucher
// with that number and CAE.
class CAERetenciones : public GrabacionRetenciones {
  protected:
    void SetUp() override {
        GrabacionRetenciones::SetUp();
        if (IsSkipped()) return;
        afip.Preparar(s(), *admin);
        libroElectronico();
        admin->execute("UPDATE CONDICIONIVA SET IVA_CODIGOAFIP = 1 WHERE IVA_CODIGO = 1");
        electronico();
        wsfe.setLast(1, 3, 87);
    }
    // The form's voucher, of a receiver with a CUIT, sent to the fake AFIP.
    void electronico() {
        f().LOC_DiscriminaIva = true;
        f().FPLIDNICUIT.setText("80");
        f().FMSKDnicuit.setText("20-12345678-6");
        f().FPDTFechaComprobanteReferencia.setText("01/03/2024");
        f().SolicitarComprobante = afip.Enviador(s());
    }
    prueba::AfipDePrueba afip{"retenciones_wsfe"};
    testnet::FakeWsfe& wsfe = afip.wsfe;
};
ORV_ON_BOTH_ENGINES(CAERetenciones);

TEST_P(CAERetenciones, ARefusedOrUnstoredCAE) {
    wsfe.setMode(testnet::FakeWsfe::Mode::Reject);
    wsfe.setObservations({{10015, "DocTipo"}});
    host_.expectMessage("10015 DocTipo", ui::MsgResult::OK, "Errores AFIP - Solicitud Rechazada ");
    host_.expectMessage(ui::MsgIcon::Critical, "No Se Pudo Obtener el CAE.-", ui::MsgResult::OK, "Atención");
    grabar();
    EXPECT_EQ(filas("RETENCIONESCABEZA"), 0);
    EXPECT_TRUE(f().SCMDGrabar.enabled());

    wsfe.setMode(testnet::FakeWsfe::Mode::Approve);
    wsfe.setObservations({});
    const db::Catalogue* propio = s().Catalogo;
    {
        prueba::CatalogoConFalla catalogo("ALTA_IECTASCTES", 547);
        s().Catalogo = catalogo.get();
        host_.expectMessage(kGrabar, ui::MsgResult::OK);
        host_.expectMessage("AFIP autorizó el comprobante 0001-00000088 con C.A.E. ", ui::MsgResult::OK,
                            "Atención");
        grabar();
        s().Catalogo = propio;
    }
    EXPECT_EQ(filas("RETENCIONESCABEZA"), 0);
    EXPECT_EQ(filas("WSFECAEPENDIENTES"), 1);
    const int pedidos = wsfe.requestCount("FECAESolicitar");
    EXPECT_EQ(pedidos, 2);  // the refused one and the one authorised

    grabar();
    EXPECT_EQ(wsfe.requestCount("FECAESolicitar"), pedidos);
    db::RecordSet r =
        admin->query("SELECT REC_TIPOCOMPROBANTE, REC_NUMEROCOMPROBANTE, REC_CAI FROM RETENCIONESCABEZA");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r[0].toText(), "TA");
    EXPECT_EQ(r[1].toInt32(), 88);
    EXPECT_EQ(r[2].toText(), wsfe.voucher(1, 3, 88)->cae);
    EXPECT_EQ(filas("WSFECAEPENDIENTES"), 0);
}

// Cut short at each point between the CAE request and the commit, then saved again: the retry asks
// AFIP for no CAE, AFIP holds the voucher once, and it is stored once with AFIP's number and CAE.
TEST_P(CAERetenciones, AnInterruptedAuthorisationOrSaveAsksAfipOnce) {
    long long numero = 88;
    for (const prueba::CasoCorteCAE& k : prueba::kCortesCAE) {
        SCOPED_TRACE(k.caso);
        nuevoFormulario();
        electronico();
        {
            prueba::CorteDeCAE corte(k.corte, wsfe, s(), "ALTA_IECTASCTES");
            corte.Esperar(host_, [&] {
                host_.expectMessage(kGrabar, ui::MsgResult::OK);
                host_.expectMessage(
                    "AFIP autorizó el comprobante 0001-000000" + std::to_string(numero) + " con C.A.E. ",
                    ui::MsgResult::OK, "Atención");
            });
            grabar();
            EXPECT_EQ(host_.pendingAnswers(), 0u);
        }
        EXPECT_EQ(filas("RETENCIONESCABEZA"), numero - 88);
        const int pedidos = wsfe.requestCount("FECAESolicitar");
        grabar();
        EXPECT_EQ(wsfe.requestCount("FECAESolicitar"), pedidos);
        db::RecordSet r =
            admin->query("SELECT REC_CAI FROM RETENCIONESCABEZA WHERE REC_NUMEROCOMPROBANTE = ?",
                         {Value(static_cast<std::int32_t>(numero))});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toText(), wsfe.voucher(1, 3, numero)->cae);
        EXPECT_EQ(wsfe.last(1, 3), numero);
        EXPECT_EQ(filas("WSFECAEPENDIENTES"), 0);
        ++numero;
    }
}

}  // namespace

namespace {

// The save from its record, with no form, held to what each kind of voucher stores: the number typed
// or the book's (given back for the form to show once committed), AFIP's number and the record's CAE
// on an electronic book, the empty CAE and its 1900 due date off one, the entry number drawn but by "OPFFA",
// and the current account and register line only for an ordinary voucher.
TEST_P(GrabacionRetenciones, TheRecordsSaveByKind) {
    struct Caso {
        const char* nombre;
        std::function<void(vouchers::withholding::RetencionAGrabar&)> preparar;
        std::int32_t numero, devuelto, asiento, movimientos, registro;
    };
    using R = vouchers::withholding::RetencionAGrabar;
    const std::vector<Caso> casos = {
        {"the number typed", {}, 42, 0, 501, 1, 1},
        {"a book's first number",
         [&](R& r) {
             admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 0 WHERE TCO_TIPO = 'RI'");
             r.numeraSistema = true;
             r.clave.Numero = 7;
             r.numero = "7";
         },
         1, 1, 501, 1, 1},
        {"a book the system numbers",
         [](R& r) {
             r.numeraSistema = true;
             r.clave.Numero = 7;
             r.numero = "7";
         },
         42, 42, 501, 1, 1},
        {"an electronic book: AFIP's number and CAE",
         [](R& r) {
             r.numeraSistema = r.electronico = true;
             r.clave.Numero = 7;
             r.numero = "7";
             r.cae = "74123456789012";
             r.vencimientoCae = db::DateTime::date(2024, 3, 15);
         },
         7, 0, 501, 1, 1},
        {"an electronic book's first number: its kept CAE taken",
         [&](R& r) {
             r.numeraSistema = r.electronico = true;
             r.clave.Numero = 1;
             r.numero = "1";
             r.cae = "74123456789012";
             r.vencimientoCae = db::DateTime::date(2024, 3, 15);
             r.caeTipo = 1;
             r.caePuntoVenta = 1;
             r.caeNumero = 1;
             prueba::fila(*admin, "WSFECAEPENDIENTES",
                          {{"WCP_CBTETIPO", Value(i16(1))},
                           {"WCP_PTOVTA", Value(i16(1))},
                           {"WCP_CBTENRO", Value(1)},
                           {"WCP_DOCTIPO", Value(i16(80))},
                           {"WCP_DOCNRO", Value("30712345671")},
                           {"WCP_CBTEFCH", Value("20240305")},
                           {"WCP_IMPTOTAL", Value(20)},
                           {"WCP_MONID", Value("PES")},
                           {"WCP_MONCOTIZ", Value(1.0)},
                           {"WCP_TIPOCOMPROBANTE", Value("RI")},
                           {"WCP_CODIGOCOMPROBANTE", Value("I129")},
                           {"WCP_LETRACOMPROBANTE", Value("A")},
                           {"WCP_NOMBREPC", Value(s().GLO_NombrePC)},
                           {"WCP_USUARIO", Value(s().GLO_Usuario)},
                           {"WCP_CAE", Value("74123456789012")},
                           {"WCP_FECHAALTA", Value(db::DateTime::date(2024, 3, 5))}});
         },
         1, 0, 501, 1, 1},
        {"installation K", [](R& r) { r.instalacionK = true; }, 42, 0, 501, 0, 0},
        {"OPFFA", [](R& r) { r.opffa = true; }, 42, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        vaciar();
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41 WHERE TCO_TIPO = 'RI'");
        nuevoFormulario();
        R r = f().ArmarRetencionAGrabar();
        if (c.preparar) c.preparar(r);
        vouchers::withholding::NumerosRetencion n;
        ASSERT_TRUE(vouchers::withholding::GrabarRetencion(s(), r, n));
        EXPECT_EQ(n.numero, c.devuelto);
        EXPECT_EQ(n.asientoNumero, c.asiento);
        db::RecordSet h = admin->query("SELECT * FROM RETENCIONESCABEZA");
        ASSERT_FALSE(h.eof());
        EXPECT_EQ(h["REC_NUMEROCOMPROBANTE"].toInt32(), c.numero);
        EXPECT_EQ(h["REC_ASIENTO"].toInt32Or(0), c.asiento);
        EXPECT_EQ(h["REC_CAI"].toText(), r.electronico ? "74123456789012" : "");
        EXPECT_EQ(h["REC_VENCIMIENTOCAI"].toDate(),
                  r.electronico ? db::DateTime::date(2024, 3, 15) : db::DateTime::date(1900, 1, 1));
        EXPECT_EQ(filas("IECTASCTES"), c.movimientos);
        EXPECT_EQ(filas("IETIPOSENTRETEN"), c.registro);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'A'"), 1);
        EXPECT_EQ(filas("WSFECAEPENDIENTES"), 0);
    }
}

}  // namespace
