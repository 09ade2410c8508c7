// The demo's printouts read as a clerk reads them, from the pages their reports lay out: the lines a
// document pays name their vouchers, a value names its account beside "Cta:", a CUIT prints with its
// dashes, the authorisation only where there is one, the IVA condition by name, and the window and the
// no-printer box name the document, never a template file. And what the demo's documents hold agrees
// with what they print: the canje's withholding and its certificate, the payment order's entry.
#include "app/areas/RegistroAreas.h"
#include "business/DocumentosOrigen.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "reports/Reportes.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/Impresos.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace pruebademo;

// One window of a report as the user saw it: its template, its caption and its pages.
struct Visto {
    std::string reporte, titulo;
    print::Document paginas;
    std::string texto() const { return TextoImpreso(paginas); }
};

// Every report window shown from now on, kept and closed as the user closes it.
void verReportes(ui::TestHost& host, std::vector<Visto>& vistos) {
    host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
        Visto x{visor.NombreReporte, visor.caption(), {}};
        if (visor.Report) x.paginas = *visor.Report;
        vistos.push_back(std::move(x));
        visor.clickControl(visor.SCMDSalir);
    });
}

// The desktop as the printouts meet it: every area registered, the library initialised for the
// session's user, and every report window seen from now on kept in `vistos`.
struct Impresiones {
    forms::Libreria libreria;
    std::vector<Visto> vistos;
    Impresiones(ui::TestHost& host, data::Session& s) : libreria(host) {
        app::RegistrarAreas();
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        verReportes(host, vistos);
    }
};

constexpr const char* kChequesPendientes =
    "Existen cheques pendientes de imprimir de la chequera: CHEQUERA 11 4417/21";

// The stored canje 1-60 opened from its movement as a user reprints it, printed with `eleccion`; a
// print to the printer (there is none) is seen on the screen instead, as its box offers.
void imprimirCanje(ui::TestHost& host, data::Session& s, long eleccion, int alPrinter) {
    host.onModal("IEMFRMCanjes", [&, eleccion, alPrinter](ui::Form& f) {
        auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
        k.McboImprime.setListIndex(k.McboImprime.findItemData(eleccion));
        for (int i = 0; i < alPrinter; ++i)
            host.expectMessage("¿Desea verlo en pantalla?", ui::MsgResult::Yes);
        host.expectMessage(kChequesPendientes, ui::MsgResult::No);
        k.clickControl(k.ScmdListar);
        k.clickControl(k.ScmdSalir);
    });
    const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(16, db::Value());
    ASSERT_NE(d, nullptr);
    forms::Apertura a = business::AperturaDocumentoOrigen(s, *d, 1, 60, nullptr);
    EXPECT_TRUE(forms::AbrirFormulario(a));
}

// The stored payment order 1-50 opened as its callers open it, printed with `eleccion` (8 "Pantalla
// Beneficiario", 4 the payee's receipt to the printer, seen on the screen instead).
void imprimirOrden(ui::TestHost& host, data::Session& s, long eleccion, int alPrinter) {
    host.onModal("IEMFRMOrdenesPago", [&, eleccion, alPrinter](ui::Form& f) {
        auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
        o.McboImprime.setListIndex(o.McboImprime.findItemData(eleccion));
        for (int i = 0; i < alPrinter; ++i)
            host.expectMessage("¿Desea verlo en pantalla?", ui::MsgResult::Yes);
        o.clickControl(o.ScmdListar);
        o.clickControl(o.SCMDSalir);
    });
    forms::Apertura b{s, "IEMFRMOrdenesPago"};
    b.propiedades = {{"Action", db::Value::byte(4)},
                     {"primeractivacion", db::Value(true)},
                     {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                     {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{50})}};
    EXPECT_TRUE(forms::AbrirFormulario(b));
}

// The demo's sales invoice FC FV A <punto>-1 previewed on its voucher code's template, as its reprint
// asks for it.
void imprimirFactura(data::Session& s, std::int16_t punto) {
    const std::string fecha =
        s.conexion
            ->scalar(
                "SELECT FVE_FECHA FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'FC' AND "
                "FVE_CODIGOCOMPROBANTE = 'FV' AND FVE_SUCURSALCOMPROBANTE = ? AND FVE_NUMEROCOMPROBANTE = 1",
                {db::Value(punto)})
            .toDate()
            .yyyymmdd();
    reports::Reportes r(s);
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = r.RutaReporte("ComprobanteFV.rpt");
    pedido.Destino = "P";
    pedido.OrigenDatos = "OLEDB";
    pedido.DesasignarRecordSet = "S";
    pedido.TextoSQL = "Exec List_ComprobanteFactVenta 'FC', 'FV', 'A', '" + std::to_string(punto) +
                      "', '1', '" + fecha + "', '1', '1001'";
    pedido.Titulo = "Impresión de FV-A-" + std::to_string(punto) + "-1";
    reports::ImprimirReporte(r, pedido);
}

// What follows a label on a printed line ("C.U.I.T.: 30-71122334-3" -> "30-71122334-3"), up to the
// next text of the line; nullopt when no text of the line holds the label.
std::vector<std::string> TrasEtiqueta(const print::Document& d, const std::string& etiqueta) {
    std::vector<std::string> salida;
    for (const auto& renglon : RenglonesImpresos(d))
        for (std::size_t i = 0; i < renglon.size(); ++i) {
            const std::size_t p = renglon[i].find(etiqueta);
            if (p == std::string::npos) continue;
            std::string resto = renglon[i].substr(p + etiqueta.size());
            // The value of a label at the end of its text is the line's next text, if any.
            if (resto.find_first_not_of(' ') == std::string::npos && i + 1 < renglon.size() &&
                etiqueta != "Cta:")
                resto = renglon[i + 1];
            const std::size_t fin = resto.find(" - ");
            salida.push_back(resto.substr(0, fin));
        }
    return salida;
}

std::string sinBlancos(const std::string& t) {
    const std::size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
}

}  // namespace

// Each printout of the demo's documents against the rules every printout shares: a value's "Cta:" is
// followed on its own line by its account, every CUIT has its dashes, "C.A.E.:" only with the
// authorisation, the IVA condition by its name, no voucher printed with an empty letter and zero point
// of sale and number, and the window named by the document it shows. The no-printer box, met by the
// prints sent to the printer, names the document and no template file.
TEST_F(Demo, TheDemosPrintoutsFollowTheRulesEveryPrintoutShares) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        Impresiones impresiones(host, s);
        const std::vector<Visto>& vistos = impresiones.vistos;
        imprimirCanje(host, s, treasury::canje::impresion::Pantalla, 0);
        imprimirCanje(host, s, treasury::canje::impresion::UnaCopia, 2);  // the canje and its certificate
        imprimirOrden(host, s, 8, 0);
        imprimirOrden(host, s, 4, 1);  // the payee's receipt
        imprimirFactura(s, 1);
        imprimirFactura(s, 3);
        EXPECT_EQ(host.pendingAnswers(), 0u);
        struct Caso {
            const char* reporte;    // the template's file, as the window was asked for it
            const char* documento;  // what the window's caption names
            const char* cae;        // the authorisation printed; nullptr: none, and no label
        };
        const std::vector<Caso> casos = {{"Caratula.rpt", "Carátula 1-60", nullptr},
                                         {"Caratula.rpt", "Carátula 1-60", nullptr},
                                         {"CertifG2784.rpt", "Certificado de Retención 1-2", nullptr},
                                         {"OrdenPago.rpt", "Carátula 1-50", nullptr},
                                         {"OrdenPagoRecibo.rpt", "Carátula 1-50", nullptr},
                                         {"ComprobanteFV.rpt", "FV-A-1-1", nullptr},
                                         {"ComprobanteFV.rpt", "FV-A-3-1", "74123456789012"}};
        ASSERT_EQ(vistos.size(), casos.size());
        const std::regex cuit(R"(\d{2}-\d{8}-\d)");
        int cuits = 0, cuentas = 0, condiciones = 0;
        for (std::size_t i = 0; i < casos.size(); ++i) {
            const Caso& c = casos[i];
            const Visto& v = vistos[i];
            SCOPED_TRACE(std::string(c.reporte) + " " + c.documento + "\n" + v.texto());
            EXPECT_TRUE(v.reporte.ends_with(c.reporte)) << v.reporte;
            EXPECT_NE(v.titulo.find(c.documento), std::string::npos) << v.titulo;
            for (const char* etiqueta : {"CUIT: ", "C.U.I.T.: "})
                for (const std::string& t : TrasEtiqueta(v.paginas, etiqueta)) {
                    EXPECT_TRUE(std::regex_match(sinBlancos(t), cuit)) << etiqueta << t;
                    ++cuits;
                }
            for (const std::string& t : TrasEtiqueta(v.paginas, "Cta:")) {
                EXPECT_FALSE(sinBlancos(t).empty()) << "a value's account left off its line";
                ++cuentas;
            }
            const std::vector<std::string> cae = TrasEtiqueta(v.paginas, "C.A.E.: ");
            if (c.cae)
                EXPECT_EQ(cae, std::vector<std::string>{c.cae});
            else
                EXPECT_TRUE(cae.empty());
            for (const std::string& t : TrasEtiqueta(v.paginas, "I.V.A.: ")) {
                EXPECT_EQ(sinBlancos(t), "RESPONSABLE INSCRIPTO");
                ++condiciones;
            }
            EXPECT_EQ(v.texto().find("--0-0"), std::string::npos);
        }
        EXPECT_GE(cuits, 5);
        EXPECT_GE(cuentas, 4);
        EXPECT_GE(condiciones, 1);
        int cajas = 0;
        for (const auto& m : host.messages()) {
            if (m.box.text.find("No se puede imprimir") == std::string::npos) continue;
            ++cajas;
            EXPECT_EQ(m.box.text.find(".rpt"), std::string::npos) << m.box.text;
            EXPECT_TRUE(m.box.text.find("Carátula 1-") != std::string::npos ||
                        m.box.text.find("Certificado de Retención 1-") != std::string::npos)
                << m.box.text;
        }
        EXPECT_EQ(cajas, 3);
    });
}

// The payment order 1-50 prints each line it pays by its voucher: the sundry repair bill with its
// letter, point of sale and number (C 4-1187), as the order's grid shows it, and its values with their
// chequebook's account.
TEST_F(Demo, ThePaymentOrderPrintsTheSundryBillItPaysByItsNumber) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        Impresiones impresiones(host, s);
        const std::vector<Visto>& vistos = impresiones.vistos;
        imprimirOrden(host, s, 8, 0);
        EXPECT_EQ(host.pendingAnswers(), 0u);
        ASSERT_EQ(vistos.size(), 1u);
        const std::string texto = vistos[0].texto();
        EXPECT_NE(texto.find("Factura de Proveedores (H) | CT-FACPR-C-4-1187-"), std::string::npos) << texto;
        EXPECT_NE(texto.find("Cta: 4417/21 | 30,000.00"), std::string::npos) << texto;
    });
}

// The canje 1-60 withholds 4,000.00 of income tax under one concept, and its printout and its
// certificate say the same: the canje's "Retenciones" line names concept 94 "Servicios" of decree 830,
// the certificate regime G2784 (the income tax) with that concept and the same amount; neither is the
// concept 0 "No sujeto", which withholds nothing. What follows the canje's printout is offered, never
// opened by an Enter: the certificate's screen and the chequebook's window answer "No" by default,
// while the canje's own failed print offers its screen with "Sí".
TEST_F(Demo, TheCanjesWithholdingAndItsCertificateNameOneConcept) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        Impresiones impresiones(host, s);
        const std::vector<Visto>& vistos = impresiones.vistos;
        imprimirCanje(host, s, treasury::canje::impresion::UnaCopia, 2);
        EXPECT_EQ(host.pendingAnswers(), 0u);
        ASSERT_EQ(vistos.size(), 2u);
        const auto renglones = RenglonesImpresos(vistos[0].paginas);
        std::vector<std::string> retencion;
        for (std::size_t i = 0; i + 1 < renglones.size(); ++i)
            if (renglones[i] == std::vector<std::string>{"Retenciones"}) retencion = renglones[i + 1];
        ASSERT_EQ(retencion.size(), 3u) << vistos[0].texto();
        EXPECT_EQ(retencion[0], "94 - GANANCIAS DN 830");
        EXPECT_EQ(retencion[2], "4,000.00");
        const std::string canje = vistos[0].texto(), certificado = vistos[1].texto();
        EXPECT_NE(canje.find("94 - GANANCIAS DN 830 | H | 4,000.00\nServicios\n"), std::string::npos)
            << canje;
        EXPECT_NE(certificado.find("Régimen: G2784"), std::string::npos) << certificado;
        EXPECT_NE(certificado.find("Concepto: 94 - Servicios"), std::string::npos) << certificado;
        EXPECT_NE(certificado.find("RETENIDO | 4,000.00"), std::string::npos) << certificado;
        for (const std::string& t : {canje, certificado}) EXPECT_EQ(t.find("No sujeto"), std::string::npos);
        std::vector<std::pair<std::string, ui::MsgResult>> ofrecidos;
        for (const auto& m : host.messages())
            for (const char* que : {"Carátula 1-60", "Certificado de Retención 1-", kChequesPendientes})
                if (m.box.text.find(que) != std::string::npos)
                    ofrecidos.emplace_back(que, m.box.defaultResult());
        EXPECT_EQ(ofrecidos, (std::vector<std::pair<std::string, ui::MsgResult>>{
                                 {"Carátula 1-60", ui::MsgResult::Yes},
                                 {"Certificado de Retención 1-", ui::MsgResult::No},
                                 {kChequesPendientes, ui::MsgResult::No}}));
    });
}

// The payment order 1-50 pays a carrier: its journal entry debits the suppliers' account and credits
// the cash, never the customers' account against the sales.
TEST_F(Demo, ThePaymentOrdersEntryDebitsTheSuppliersNotTheSales) {
    enSesion([&](ui::TestHost&, data::Session& s) {
        db::RecordSet rs = s.conexion->query(
            "SELECT D.ASD_COLUMNA, P.CTA_DENOMINACION FROM IECARATULAS C INNER JOIN IECTBASIENTODET D ON "
            "D.ASD_SUCURSAL = C.CAR_SUCURSAL AND D.ASD_NUMEROASIENTOINT = C.CAR_ASIENTOINGRESO INNER JOIN "
            "IECTBPLANCUENTAS P ON P.CTA_CODIGOCUENTA = D.ASD_CUENTAFISICA WHERE C.CAR_SUCURSAL = 1 AND "
            "C.CAR_CARATULA = 50 ORDER BY D.ASD_NROSECUENCIA");
        std::vector<std::string> lineas;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            lineas.push_back(rs[0].toText() + " " + rs[1].toText());
        EXPECT_EQ(lineas, (std::vector<std::string>{"D Proveedores", "H Caja"}));
    });
}
