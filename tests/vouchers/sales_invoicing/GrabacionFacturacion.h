/*
 * Seeds a company database with voucher books, a branch and its numerators, loads the session with
 * an invoice's key, and fills a form that a test can save. The session and the form hold the same
 * voucher in two places, so a test that changes its type or code usually has to touch both. The
 * helpers then run the save in a transaction and read counters and row counts back through the
 * separate admin connection.
 */
#pragma once
// The sales voucher form as its save finds it, on the withholding fixture's company: an invoice "FV"
// of account 1-100 with two order lines, its instalment plan, the voucher book and the numerators,
// and the save run as the form runs it.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <chrono>
#include <memory>
#include <thread>

namespace facturacion {

using namespace retenciones;
using namespace vouchers;
using F = MFRMVentasFacturacionRenglonPedido;

// The same day as the "05/03/2024" typed into the form; change both together.
const db::DateTime kFecha = db::DateTime::date(2024, 3, 5);
constexpr const char* kGrabar = "Ha Ocurrido un Error al Intentar Grabar en:  ";

class GrabacionFacturacion : public retenciones::Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // seeding would still run.
        if (IsSkipped()) return;
        // Each book starts at 41, so the first number drawn is 42, and reading 41 after a save
        // means that none was kept.
        for (const char* tipo : {"DA", "RA", "CA"})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", Value(tipo)},
                          {"TCO_SUCURSAL", Value(i16(1))},
                          {"TCO_LETRA", Value("A")},
                          {"TCO_NUMEROINICIO", Value(41)},
                          {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))}});
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        // Both numerators start at 500: one saved entry or certificate leaves 501.
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        // Leaves March 2024 open for VAT. With '202403' here, a perception of 5 March is
        // registered in 202404 instead.
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVAVENTAS = '202312'");
        // The session keeps this record set, so a test that updates IEPARAMETROS must query it
        // again.
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        // The key goes first because formulario copies the voucher code from the session;
        // renglones needs the form to exist already.
        clave(s(), "DA", "FV", 7);
        s().GLO_AfectacionComprobante = "D";
        s().GLO_ClaseMovimiento = 1;
        s().GLO_DocContable = "FAV";
        // With this true the invoice is stored as 42; with false it keeps the 7 in its key and the
        // book stays at 41.
        s().GLO_Prenumerado = true;
        s().GLO_SubdiarioIva = "V";
        s().GLO_FechaResto = kFecha;
        f_ = formulario(s(), "7");
        cuotas({{"05/04/2024", "1222.5"}});
        renglones(2);
    }
    void TearDown() override {
        // The form was built on the session, so it is destroyed before the base fixture is torn
        // down.
        f_.reset();
        Retenciones::TearDown();
    }
    // Sets only the key, date and account. Movement class, affectation and book settings keep
    // their earlier values, so a loop that mixes remitos and invoices must reset them itself.
    static void clave(data::Session& x, const char* tipo, const char* codigo, std::int32_t numero) {
        x.GLO_CodigoUEN = 1;
        x.GLO_UenProceso = 1;
        x.GLO_TipoComprobante = tipo;
        x.GLO_CodigoComprobante = codigo;
        x.GLO_LetraComprobante = "A";
        x.GLO_SucursalComprobante = 1;
        x.GLO_NumeroComprobante = numero;
        x.GLO_FechaComprobante = kFecha;
        x.GLO_UenCuentaComprobante = 1;
        x.GLO_CodigoCuentaComprobante = 100;
        x.GLO_CodigoCtaCteComprobante = 1;
    }
    // The form as the save finds it: the header, totals and account of a new invoice.
    std::unique_ptr<F> formulario(data::Session& x, const char* numero) {
        auto f = std::make_unique<F>(x);
        f->LOC_Modo = "A";
        f->FTXTCodigoComprobante.setText(x.GLO_CodigoComprobante);
        f->FPLICodigoUENCta.setText("1");
        f->FPLICodigoCuenta.setText("100");
        f->FTXTNombre.setText("Cuenta 100");
        f->FPDTFecha.setText("05/03/2024");
        f->FPLINumeroComprobante.setText(numero);
        f->FPDSCotizacionDolar.setText("1");
        // The tab and quotes are deliberate: a remito stores this text as "Entregaurgente".
        f->FPMEObservaciones.setText("Entrega\t\"urgente\"");
        f->RsCuenta =
            admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
        // 1000 + 210 + 12.5 = 1222.5, the amount of the single instalment. The grid's lines do not
        // add up to these figures.
        for (auto [campo, valor] : {std::pair{&f->FPDSSubtotal, "1000"},
                                    {&f->FPDSIVA, "210"},
                                    {&f->FPDSAcrecIVA, "0"},
                                    {&f->FPDSPercIVa, "0"},
                                    {&f->FPDSPercIIBB, "0"},
                                    {&f->FPDSImpuestosInternos, "12.5"},
                                    {&f->FPDSTotal, "1222.5"}})
            campo->setText(valor);
        // When this button is disabled, the save writes no current account movement.
        f->SCMDVencimientos.setEnabled(true);
        return f;
    }
    F& f() { return *f_; }
    void cuotas(std::vector<std::pair<const char*, const char*>> filas) {
        std::vector<std::tuple<const char*, const char*, const char*>> plan;
        for (auto [vence, importe] : filas) plan.emplace_back(vence, importe, importe);
        planVencimientos(plan, "Factura");
    }
    // `n` lines of article 7 of rubro "VS": quantity 2, price (a remito's warehouse) 3, VAT 21 %, an
    // order "PE" line each.
    void renglones(int n, const char* deposito = "3") {
        // Fills the current form only; after f_ is replaced, call this again.
        ui::Grid& g = f().FSPRFacturaRenglon;
        g.setMaxCols(RenColumnas);
        g.setMaxRows(n);
        for (int i = 1; i <= n; ++i) {
            g.setText(i, RenColRubro, "VS");
            g.setText(i, RenColArticulo, "7");
            g.setText(i, RenColCantidad, "2");
            // One column with two readings: a remito stores it as the warehouse, where "0" stops
            // the save, and an invoice as the price.
            g.setText(i, RenColPrecio, deposito);
            g.setText(i, RenColTasaIva, "21");
            g.setText(i, RenColCambioCosto, "1050.5");
            g.setText(i, RenColTasaCosto, "2.5");
            g.setText(i, RenColPedidoTipo, "PE");
            g.setText(i, RenColPedidoCodigo, "PED");
            g.setText(i, RenColPedidoLetra, "A");
            g.setText(i, RenColPedidoSucursal, "1");
            g.setText(i, RenColPedidoNumero, "90");
            g.setText(i, RenColPedidoRenglon, std::to_string(i));
            g.setText(i, RenColFechaPedido, "01/03/2024");
        }
    }
    // Perception rows: logical key, amount, rate.
    void percepciones(std::vector<std::tuple<const char*, const char*, const char*>> filas) {
        filasPercepcion(f().FSPRPercepciones, f().FPDSPercIIBB, filas);
    }
    // The save as the form runs it: its transaction around the document's rows and, for a sales
    // voucher, its current account; an error shown once and rolled back; the number drawn shown once
    // committed.
    bool grabar(F& x, bool conQR = false) {
        // The transaction belongs to s(), so x must be a form built on that session. A false from
        // the first step skips the current account and rolls everything back.
        const bool ok = documents::GrabarEnTransaccion(
            s(), [&] { return x.GrabarAltaDocumento(conQR) && x.GrabarAltaCuentaCorriente(); });
        if (ok) x.MostrarNumerosGrabados();
        return ok;
    }
    bool grabar() { return grabar(f()); }
    // A null result reads as 0.
    std::int32_t contar(const std::string& sql) { return admin->scalar(sql).toInt32Or(0); }
    std::int32_t filas(const char* tabla) { return contar(std::string("SELECT COUNT(*) FROM ") + tabla); }
    // Gives the last number drawn, not the next one.
    std::int32_t libro(const char* tipo) {
        return contar(std::string("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = '") + tipo +
                      "'");
    }
    std::int32_t numerador(const char* n) {
        return contar(std::string("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = '") + n + "'");
    }

    std::unique_ptr<F> f_;
};

}  // namespace facturacion
