/*
 * Seeds the test database through `admin`, starts a session on it and drives real forms through a
 * scripted host. SetUp leaves the shared master rows in place; a test then adds the codes, books
 * or stored vouchers it needs, puts mode, side and voucher type in the session, and opens a form
 * through `lista` or `formulario`. Both queue their script in `host_` before the form opens, so a
 * test's checks run while the form is shown. TearDown then fails a test that left a host failure
 * or an unused scripted answer.
 */
#pragma once
// The fixture of the withholding voucher tests: a company with two UENs, two accounts and two
// currencies, a started session, and the helpers that add voucher codes, books and stored vouchers
// and open the list or the voucher form.
#include "business/ValidadoresCodigo.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "forms/Aperturas.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Empresa.h"
#include "tests/support/Estacion.h"
#include "tests/support/Filas.h"
#include "vouchers/Registro.h"
#include "vouchers/withholding/MFRMGrillaComprobantesRetenciones.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace retenciones {

using db::Value;
using i16 = std::int16_t;
using vouchers::MFRMGrillaComprobantesRetenciones;
using vouchers::MFRMVentasComprasRetenciones;

// `lista` matches the modal by this name and casts it to the class, so the two must stay in step.
constexpr const char* kLista = "MFRMGrillaComprobantesRetenciones";

class Retenciones : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        // `formulario` opens its form by name, so the forms are registered before any test body
        // runs.
        vouchers::RegistrarFormularios();
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp returns only from that function; without this check the
        // seeding would go on with a database that may not be there.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::uen(*admin, 2, "SUCURSAL NORTE");
        prueba::cuenta(*admin, 1, 100);
        prueba::cuenta(*admin, 1, 200);
        // These two codes must match the MON_CODIGO rows inserted next: 1 for pesos, 2 for
        // dollars.
        prueba::parametrosEmpresa(
            *admin, {{"PAR_GEN_MONEDAPESOS", Value(i16{1})}, {"PAR_GEN_MONEDADOLARES", Value(i16{2})}});
        // Only the first element names its type: the loop deduces a pair of int and text from it,
        // and the second brace list converts to that.
        for (const auto& [c, d] : {std::pair{1, "Pesos"}, {2, "Dólares"}})
            prueba::fila(*admin, "IEMONEDAS",
                         {{"MON_CODIGO", Value(i16(c))},
                          {"MON_DENOMINACION", Value(d)},
                          {"MON_TIPOUSO", Value(i16(0))}});
        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        // Read after the currency parameters are written, so the session's row has them. A fixture
        // that updates the table later must query again, as RetencionesCampos::SetUp does.
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        s().GLO_Subsistema = "Orvanel";
        s().GLO_UenProceso = 1;
        // The session's date, 5 March 2024, is later than the 1 January of the books `talonario`
        // adds, so a new voucher on such a book proposes 05/03/2024.
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 5);
    }
    void TearDown() override {
        // `s_` is still null when SetUp stopped at the skip check.
        if (s_) {
            // The session's three connection handles are released before the session itself is
            // destroyed below.
            s_->conexion.reset();
            s_->Graba_conexion.reset();
            s_->GLO_ConexionADO.reset();
        }
        s_.reset();
        // The macro streams its message only in the failing branch, so `front()` is not called on
        // an empty list.
        EXPECT_TRUE(host_.failures().empty()) << host_.failures().front();
        // An expected message that the form never showed stays pending, so a missing message fails
        // the test too.
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    // Valid only between the end of SetUp and TearDown, because it dereferences `s_` unchecked.
    data::Session& s() { return *s_; }

    // The instalment editor's plan of a sales voucher: due date, amount in the voucher's currency and
    // in pesos, and its description.
    void planVencimientos(const std::vector<std::tuple<const char*, const char*, const char*>>& filas,
                          const char* descripcion) {
        documents::MFRMNovedadesVencimientos& e = documents::EditorVencimientos(s());
        ui::Grid& g = e.FSPRVencimientos;
        g.setMaxRows(static_cast<int>(filas.size()));
        // The plan counts from 0 and the grid from 1, hence `i + 1` in the calls.
        for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
            const auto& [vence, enMoneda, enPesos] = filas[i];
            g.setText(i + 1, e.ColVencimiento, vence);
            g.setText(i + 1, e.ColImporteMoneda, enMoneda);
            g.setText(i + 1, e.ColImporte, enPesos);
        }
        e.FTXTDescripcion.setText(descripcion);
    }
    // The gross-income perception rows of a sales voucher's grid (columns 1 description, 2 amount,
    // 3 key, 4 rate, 5 base 1,000, 6 minimum 0): logical key, amount, rate; their sum into `total`.
    static void filasPercepcion(ui::Grid& g, ui::DecimalBox& total,
                                const std::vector<std::tuple<const char*, const char*, const char*>>& filas) {
        // The grid is sized before any cell is written, as the rows below reach column 6.
        g.setMaxCols(6);
        g.setMaxRows(static_cast<int>(filas.size()));
        double suma = 0;
        for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
            const auto& [clave, importe, tasa] = filas[i];
            g.setText(i + 1, 1, "Provincia");
            g.setText(i + 1, 3, clave);
            g.setText(i + 1, 2, importe);
            g.setText(i + 1, 4, tasa);
            g.setText(i + 1, 5, "1000");
            g.setText(i + 1, 6, "0");
            suma += std::atof(importe);
        }
        // `to_string` writes six decimals: amounts "12.5" and "7.5" reach the box as "20.000000".
        // A text `atof` cannot read adds 0.
        total.setText(std::to_string(suma));
    }

    // The letter is fixed at "A", as in the books of `talonario`. Without `tabla` the master table
    // column is stored as a database null, not as an empty text.
    void codigo(const char* tipo, const char* cod, const char* nombre, int clase,
                const char* tabla = nullptr) {
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value(tipo)},
                      {"TCC_CODIGO", Value(cod)},
                      {"TCC_LETRA", Value("A")},
                      {"TCC_DENOMINACION", Value(nombre)},
                      {"TCC_CLASEMOV", Value(i16(clase))},
                      {"TCC_TCB_COM_TABLAMAESTRA", tabla ? Value(tabla) : Value::null()}});
    }
    // Adds a book of kind 0, the paper one; a test that needs an electronic book updates
    // TCO_TIPOTALONARIO to 3 afterwards.
    void talonario(const char* tipo, int sucursal, int ultimo = 41) {
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value(tipo)},
                      {"TCO_SUCURSAL", Value(i16(sucursal))},
                      {"TCO_LETRA", Value("A")},
                      {"TCO_NUMEROINICIO", Value(ultimo)},
                      {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 1, 1))},
                      {"TCO_TIPOTALONARIO", Value(i16(0))},
                      {"TCO_CODIGOFECHA", Value(i16(0))}});
    }
    // Stores a header without lines. `numero` and `fecha` serve both the voucher and the invoice
    // it refers to: with numero 7 the row is RI I129 A-2-7, referring to FC FCA A-1-7.
    void retencion(const char* lado, int cuenta, int numero, db::DateTime fecha) {
        prueba::fila(*admin, "RETENCIONESCABEZA",
                     {{"REC_COMPROBANTETIPO", Value("FC")},
                      {"REC_COMPROBANTECODIGO", Value("FCA")},
                      {"REC_COMPROBANTELETRA", Value("A")},
                      {"REC_COMPROBANTESUCURSAL", Value(i16(1))},
                      {"REC_COMPROBANTENUMERO", Value(numero)},
                      {"REC_COMPROBANTEFECHA", Value(fecha)},
                      {"REC_CODIGOUENCTA", Value(i16(1))},
                      {"REC_CODIGOMAE", Value(cuenta)},
                      {"REC_TIPOCOMPROBANTE", Value("RI")},
                      {"REC_CODIGOCOMPROBANTE", Value("I129")},
                      {"REC_LETRACOMPROBANTE", Value("A")},
                      {"REC_SUCURSALCOMPROBANTE", Value(i16(2))},
                      {"REC_NUMEROCOMPROBANTE", Value(numero)},
                      {"REC_FECHA", Value(fecha)},
                      {"REC_TIPOCONTRATO", Value(lado)},
                      {"REC_RAZONSOCIALMAE", Value("Cuenta " + std::to_string(cuenta))}});
    }
    // `p` is the table's column prefix, so one helper can fill tables whose columns share these
    // endings. It must include any separator, since the names are joined as they are. The account
    // is fixed at 1-100.
    void liquidacion(const char* tabla, const char* p, const char* cod, int numero, db::DateTime fecha) {
        const std::string x = p;
        prueba::fila(*admin, tabla,
                     {{x + "TIPOCOMPROBANTE", Value("CH")},
                      {x + "CODIGOCOMPROBANTE", Value(cod)},
                      {x + "LETRACOMPROBANTE", Value("A")},
                      {x + "SUCURSALCOMPROBANTE", Value(i16(1))},
                      {x + "NUMEROCOMPROBANTE", Value(numero)},
                      {x + "FECHA", Value(fecha)},
                      {x + "CODIGOUENCTA", Value(i16(1))},
                      {x + "CODIGOMAE", Value(100)},
                      {x + "IMPORTETOTAL", Value(db::Currency::fromDouble(10.5))}});
    }
    // The list shown modally on a process; the script drives it and leaves through Salir.
    void lista(const std::string& proceso,
               const std::function<void(MFRMGrillaComprobantesRetenciones&)>& script) {
        host_.onModal(kLista, [&](ui::Form& f) {
            auto& g = static_cast<MFRMGrillaComprobantesRetenciones&>(f);
            script(g);
            // A script may already have closed the list; otherwise Salir ends the modal so that
            // the opening call can return.
            if (g.isVisible()) g.clickControl(g.SCMDSalir);
        });
        vouchers::AbrirListaRetenciones(s(), proceso);
    }
    static void desde(MFRMGrillaComprobantesRetenciones& g, const char* fecha) {
        g.FPDTFechadesde.setText(fecha);
    }
    static std::vector<std::string> columna(const ui::Grid& g, int col) {
        std::vector<std::string> out;
        // Grid rows run from 1 to `maxRows()`, so a grid without rows gives an empty vector.
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, col));
        return out;
    }
    // The voucher form, opened on the session's key and mode; the script runs while it is shown.
    void formulario(const std::function<void(MFRMVentasComprasRetenciones&)>& script) {
        host_.onModal("MFRMVentasComprasRetenciones", [&](ui::Form& f) {
            script(static_cast<MFRMVentasComprasRetenciones&>(f));
            // Hides the form whatever the script did, without using its buttons. A failed ASSERT
            // inside the script returns only from the script, so this line still runs.
            f.hide();
        });
        forms::Apertura a{s(), "MFRMVentasComprasRetenciones"};
        // A failure here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // Sets only session fields, so it must come before `formulario`. Repeat it for each opening:
    // the form can change the type, as when BA becomes NB for a customer that does not
    // discriminate VAT.
    void alta(const char* lado, const char* tipo, const char* cod) {
        s().GLO_Modo = "A";
        s().GLO_CompraVenta = lado;
        s().GLO_TipoComprobante = tipo;
        s().GLO_CodigoComprobante = cod;
    }

    // Declared before `s_` so that it is destroyed after the session that was started on it.
    ui::TestHost host_;
    std::unique_ptr<data::Session> s_;
};

}  // namespace retenciones
