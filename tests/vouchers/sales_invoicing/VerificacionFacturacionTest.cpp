// The checks a new sales voucher passes before its save: a stored invoice or "PP" remito of the same
// key, the totals and instalments, the MiPyME credit invoice's bank key and trading system, and a
// remito's stock under behaviour option 77.
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <memory>

namespace {

using namespace retenciones;
using namespace vouchers;
using F = MFRMVentasFacturacionRenglonPedido;

const db::DateTime kFecha = db::DateTime::date(2024, 3, 5);

class VerificacionFacturacion : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "DEPOSITOS",
                     {{"DEP_DEPOSITO", Value(i16(3))},
                      {"DEP_DESCRIPCION", Value("Central")},
                      {"DEP_UEN", Value(i16(1))}});
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_DNICUIT = '20123456786' WHERE MAE_CODIGO IN (100, 200)");
        nuevo("DA", "FV", 1);
    }
    // A new voucher of account 1-100 dated 05/03/2024, number 7 at point 1: two lines of article
    // "VS" 7 (quantity 2, price or warehouse 3), a total of 1210 with its instalment plan.
    void nuevo(const char* tipo, const char* codigo, int clase) {
        s().GLO_TipoComprobante = tipo;
        s().GLO_CodigoComprobante = s().GLO_CodigoComprobanteEmitir = codigo;
        s().GLO_ClaseMovimiento = static_cast<std::uint8_t>(clase);
        f_ = std::make_unique<F>(s());
        F& f = *f_;
        f.LOC_Modo = "A";
        f.FTXTCodigoComprobante.setText(codigo);
        f.FTXTLetracomprobante.setText("A");
        f.FPLISucursal.setText("1");
        f.FPLINumeroComprobante.setText("7");
        f.FPDTFecha.setText("05/03/2024");
        f.FPLICodigoUENCta.setText("1");
        f.FPLICodigoCuenta.setText("100");
        f.FMSKDnicuit.setText("20123456786");
        f.FPDSCotizacionDolar.setText("1");
        f.FPDSTotal.setText("1210.00");
        for (ui::Control* c : std::initializer_list<ui::Control*>{&f.MDBCFormaPago, &f.MLBLComprobanteFCE,
                                                                  &f.MCBXFEMipymeComercializa})
            c->setVisible(false);
        for (int tab = 1; tab <= 3; ++tab) f.Stabsolapas.setTabVisible(tab, false);
        f.SCMDVencimientos.setEnabled(true);
        ui::Grid& g = f.FSPRFacturaRenglon;
        g.setMaxCols(RenColumnas);
        g.setMaxRows(2);
        ui::Grid& a = f.FSPRFacturaAplicacion;
        a.setMaxCols(AplColumnas);
        a.setMaxRows(2);
        for (int i = 1; i <= 2; ++i) {
            g.setText(i, RenColRubro, "VS");
            g.setText(i, RenColArticulo, "7");
            g.setText(i, RenColDescripcion, "SEMILLA ");
            g.setText(i, RenColCantidad, "2");
            g.setText(i, RenColPrecio, "3");
            g.setText(i, RenColImputacion, "400010");
            g.setText(i, RenColImporte, "500");
            a.setText(i, AplColCantidad, "3");
        }
        plan("1210");
    }
    void plan(const char* acumulado) {
        planVencimientos({{"05/04/2024", acumulado, acumulado}}, "Factura");
        documents::MFRMNovedadesVencimientos& e = documents::EditorVencimientos(s());
        e.FPDSImporteAcumulado.setText(acumulado);
        e.FPDSCotizacionDolar.setText("1");
    }
    void factura(const char* codigo, const db::DateTime& fecha, int sucursal = 1) {
        prueba::fila(*admin, "FACTURAVENTACABEZA",
                     {{"FVE_TIPOCOMPROBANTE", Value("DA")},
                      {"FVE_CODIGOCOMPROBANTE", Value(codigo)},
                      {"FVE_LETRACOMPROBANTE", Value("A")},
                      {"FVE_SUCURSALCOMPROBANTE", Value(i16(sucursal))},
                      {"FVE_NUMEROCOMPROBANTE", Value(7)},
                      {"FVE_FECHA", Value(fecha)},
                      {"FVE_CODIGOUENCTA", Value(i16(1))},
                      {"FVE_CODIGOMAE", Value(100)}});
    }
    void remito(const char* codigo, int cuenta, const db::DateTime& fecha) {
        prueba::fila(*admin, "REMITOSCABEZA",
                     {{"CRE_TIPOCOMPROBANTE", Value("RA")},
                      {"CRE_CODIGOCOMPROBANTE", Value(codigo)},
                      {"CRE_LETRACOMPROBANTE", Value("A")},
                      {"CRE_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"CRE_NUMEROCOMPROBANTE", Value(7)},
                      {"CRE_FECHA", Value(fecha)},
                      {"CRE_CODIGOUENCTA", Value(i16(1))},
                      {"CRE_CODIGOMAE", Value(cuenta)},
                      {"CRE_RAZONSOCIALMAE", Value("Cuenta " + std::to_string(cuenta))},
                      {"CRE_DNICUITMAE", Value("20123456786")}});
    }
    // Stock of article "VS" 7 in warehouse 3.
    void existencia(double cantidad) {
        prueba::fila(*admin, "REMITOSRENGLON",
                     {{"RRE_TIPOCOMPROBANTE", Value("RA")},
                      {"RRE_CODIGOCOMPROBANTE", Value("PP")},
                      {"RRE_LETRACOMPROBANTE", Value("A")},
                      {"RRE_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"RRE_NUMEROCOMPROBANTE", Value(1)},
                      {"RRE_FECHA", Value(kFecha)},
                      {"RRE_RENGLON", Value(i16(1))},
                      {"RRE_ENTRADASALIDA", Value("E")},
                      {"RRE_RUBRO", Value("VS")},
                      {"RRE_SUBRUBRO", Value("VS")},
                      {"RRE_ARTICULO", Value(7)},
                      {"RRE_CANTIDAD", Value(cantidad)},
                      {"RRE_DEPOSITO", Value(i16(3))}});
    }
    F& f() { return *f_; }
    std::unique_ptr<F> f_;
};
ORV_ON_BOTH_ENGINES(VerificacionFacturacion);

// An invoice: the same key, account and date is refused with the focus on the point of sale (a key
// with an apostrophe as typed, a point of sale other than the account's UEN), another date or point of
// sale passes; a voucher recorded from AFIP must have AFIP's
// total; TOTAL 0 is refused silently in the grid; a plan
// built for 1000.00 does not cover 1000.01; a MiPyME credit invoice needs the company's one "AFIP"
// bank account and a trading system.
TEST_P(VerificacionFacturacion, TheInvoiceChecks) {
    const auto ctaBancaria = [&](int n) {
        prueba::fila(*admin, "MAESTROCUENTASCTASBANCARIAS",
                     {{"MCB_CODIGOUEN", Value(i16(1))},
                      {"MCB_CODIGOMAE", Value(900)},
                      {"MCB_ITEM", Value(n)},
                      {"MCB_DESCRIPCION", Value("AFIP")},
                      {"MCB_CBU", Value("0110599520000001234567")}});
    };
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* mensaje;  // "" = refused without a message; nullptr = accepted
        const char* foco;     // the control that takes the focus; nullptr: not checked
    };
    F* x = nullptr;
    // The AFIP control that records an authorised voucher: its total.
    struct ControlAFIP : ui::Form {
        explicit ControlAFIP(ui::Host& h) : ui::Form(h, "MFRMComprobanteAFIPFE") {}
        ui::DecimalBox& FPDSTotal = add<ui::DecimalBox>("FPDSTotal");
    } afip(host_);
    const auto casos = std::vector<Caso>{
        {"sin reparos", [] {}, nullptr, nullptr},
        {"registrada", [&] { factura("FV", kFecha); }, "El Comprobante ya se encuentra Registrado",
         "FPLISucursal"},
        {"con apostrofo",
         [&] {
             factura("F'V", kFecha);
             nuevo("DA", "F'V", 1);
         },
         "El Comprobante ya se encuentra Registrado", "FPLISucursal"},
        {"otra fecha", [&] { factura("FV", db::DateTime::date(2024, 3, 4)); }, nullptr, nullptr},
        {"registrada en el punto de venta 3",
         [&] {
             factura("FV", kFecha, 3);
             f().FPLISucursal.setText("3");
         },
         "El Comprobante ya se encuentra Registrado", "FPLISucursal"},
        {"otro punto de venta", [&] { factura("FV", kFecha, 3); }, nullptr, nullptr},
        {"total de AFIP",
         [&] {
             afip.FPDSTotal.setText("1,210.00");
             f().AltaxAFIP = true;
             f().ObjetoLlamador = &afip;
         },
         nullptr, nullptr},
        {"otro total de AFIP",
         [&] {
             afip.FPDSTotal.setText("1,200.00");
             f().AltaxAFIP = true;
             f().ObjetoLlamador = &afip;
         },
         "", "FSPRFacturaRenglon"},
        {"total cero", [&] { f().FPDSTotal.setText("0.00"); }, "", "FSPRFacturaRenglon"},
        {"vencimientos",
         [&] {
             plan("1000");
             f().FPDSTotal.setText("1000.01");
         },
         "No coincide Total Facturado con Total Vencimientos", "SCMDVencimientos"},
        {"dos cbu AFIP",
         [&] {
             ctaBancaria(1);
             ctaBancaria(2);
             f().MLBLComprobanteFCE.setVisible(true);
         },
         "no tiene informado CBU de su Empresa", nullptr},
        {"sistema de circulacion",
         [&] {
             ctaBancaria(1);
             f().MLBLComprobanteFCE.setVisible(true);
             f().MCBXFEMipymeComercializa.setVisible(true);
             f().MCBXFEMipymeComercializa.addItem(" ");
             f().MCBXFEMipymeComercializa.addItem("Agente de Deposito Colectivo ");
             f().MCBXFEMipymeComercializa.setListIndex(0);
         },
         "falta informar si Comercializa por sistema abierto SCA o ADC", nullptr},
    };
    s().GLO_UenCuentaEmpresa = 1;
    s().GLO_CodigoCuentaEmpresa = 900;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM FACTURAVENTACABEZA");
        admin->execute("DELETE FROM MAESTROCUENTASCTASBANCARIAS");
        nuevo("DA", "FV", 1);
        c.preparar();
        x = f_.get();
        const std::size_t antes = host_.messages().size();
        if (c.mensaje && *c.mensaje) host_.expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
        EXPECT_EQ(x->VerificoAltaFactura(), c.mensaje == nullptr);
        EXPECT_EQ(host_.messages().size() - antes, c.mensaje && *c.mensaje ? 1u : 0u);
        if (c.foco) {
            ASSERT_NE(x->activeControl(), nullptr);
            EXPECT_EQ(x->activeControl()->name(), c.foco);
        }
    }
    EXPECT_EQ(f().CbuEmpresa, "0110599520000001234567");  // the one account of the last case
}

// A "PP" remito recorded before: for the same account and date refused; on another date asked and
// continued after Yes; under another account of the same CUIT asked with that account's UEN, code
// and name.
TEST_P(VerificacionFacturacion, ARemitoRecordedBefore) {
    struct Caso {
        const char* nombre;
        int cuenta;
        db::DateTime fecha;
        const char* pregunta;  // nullptr: refused outright
        ui::MsgResult respuesta;
        bool acepta;
    };
    for (const Caso& c :
         {Caso{"misma fecha", 100, kFecha, nullptr, ui::MsgResult::OK, false},
          Caso{"otra fecha si", 100, db::DateTime::date(2024, 3, 1),
               "ya ha sido cargado previamente con fecha 01/03/2024, desea proseguir", ui::MsgResult::Yes,
               true},
          Caso{"otra fecha no", 100, db::DateTime::date(2024, 3, 1), "01/03/2024", ui::MsgResult::No, false},
          Caso{"otra cuenta", 200, kFecha,
               "con fecha 05/03/2024 y en la cuenta 1-200-Cuenta 200; en ese momento dicha cuenta tenía el "
               "mismo "
               "CUIT",
               ui::MsgResult::Yes, true}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM REMITOSCABEZA");
        remito("PP", c.cuenta, c.fecha);
        nuevo("RA", "PP", 9);
        if (c.pregunta)
            host_.expectMessage(c.pregunta, c.respuesta);
        else
            host_.expectMessage(ui::MsgIcon::Critical, "El comprobante ya ha sido cargado.",
                                ui::MsgResult::OK, "Atención");
        EXPECT_EQ(f().VerificoAltaFactura(), c.acepta);
    }
}

// A remito "RP" asking 6 of an article with 5 in its warehouse: option 77 "1" refuses after its
// message, "2" asks for each line (Yes goes on, No refuses), empty lets it pass; enough stock never
// asks.
TEST_P(VerificacionFacturacion, AShortStockUnderOption77) {
    existencia(5);
    struct Caso {
        const char* opcion;
        double existencia;
        const char* mensaje;
        ui::MsgResult respuesta;
        bool acepta;
    };
    for (const Caso& c :
         {Caso{"1", 0,
               "No hay existencia suficiente para el renglon 1\rArtículo: SEMILLA\r"
               "Depósito: 3\rCantidad solicitada: 6.00\rCantidad en depósito "
               "seleccionado: 5.00",
               ui::MsgResult::OK, false},
          Caso{"2", 0, "Desea continuar de todas formas..?", ui::MsgResult::Yes, true},
          Caso{"2", 0, "Desea continuar de todas formas..?", ui::MsgResult::No, false},
          Caso{"", 0, nullptr, ui::MsgResult::OK, true}, Caso{"1", 1, nullptr, ui::MsgResult::OK, true}}) {
        SCOPED_TRACE(std::string("opcion ") + c.opcion);
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 77");
        if (*c.opcion) prueba::opcion(*admin, 1, 77, c.opcion);
        if (c.existencia > 0) existencia(c.existencia);
        nuevo("RA", "RP", 9);
        s().GLO_CodigoUEN = 1;
        // Each line of the article asks on its own: Yes is asked once per line.
        if (c.mensaje)
            for (int n = c.respuesta == ui::MsgResult::Yes ? 2 : 1; n > 0; --n)
                host_.expectMessage(c.mensaje, c.respuesta, "Atención");
        EXPECT_EQ(f().VerificoAltaFactura(), c.acepta);
        if (!c.acepta) {
            EXPECT_EQ(f().activeControl(), &f().FSPRFacturaRenglon);
        }
    }
}

}  // namespace
