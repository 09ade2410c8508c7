/*
 * Rows go straight into the tables through the admin connection, so a test can put an order line
 * in any state without running the forms that would normally produce it. The helpers share one
 * key: type "PE", letter "X", branch 1, then number and line, plus unit 1 and the account. Rows
 * written by separate calls belong to the same order line only when those values agree. SetUp must
 * finish before a helper or the session is used, and TearDown then checks that the host recorded
 * no failures and has no unused answers.
 */
#pragma once
// The fixture of the order-line tests: a company with one UEN and an account whose name holds a quote
// and a comma, an article, the invoice and credit-note codes, a started session, and the helpers that
// write a sales order line, its remittances, invoice lines and application rows.
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Empresa.h"
#include "tests/support/Estacion.h"
#include "tests/support/Filas.h"
#include "vouchers/Registro.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace pedidostest {

using db::Value;
using i16 = std::int16_t;

// Default date of pedido(), and the fixed order date that aplicacion() and facturado() write. An
// order created with another date therefore differs from its application and invoice rows in that
// column.
inline const db::DateTime kFechaPedido = db::DateTime::date(2024, 2, 1);

// GoogleTest builds a new object for each test, so the members below start fresh every time.
class Pedidos : public prueba::EmpresaTest {
  protected:
    // Seeding comes first and the session second, because the session's parameters are queried
    // from tables filled here.
    void SetUp() override {
        vouchers::RegistrarFormularios();
        EmpresaTest::SetUp();
        // A skipped base setup leaves s_ and lib_ null. GoogleTest still calls TearDown after a
        // skip, which is why the session is tested for null there.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::cuenta(*admin, 1, 100);
        // The doubled quote is SQL escaping, so a single quote is stored. Together with the comma
        // it exercises code that builds SQL text or delimited lists from the account name.
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_RAZONSOCIAL = 'O''Neil, Hnos.' WHERE MAE_CODIGO = 100");
        // The helpers default to account 100; a test reaches this second one by passing 200 as
        // `cuenta`.
        prueba::cuenta(*admin, 1, 200);
        prueba::parametrosEmpresa(*admin, {{"PAR_FECHAINICIO_RESTO", Value("20200101")}});
        // The key 01/01/15 is repeated literally in pedido() and aplicacion(), so a change here
        // has to be made there too.
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value("01")},
                      {"ART_SUBRUBRO", Value("01")},
                      {"ART_ARTICULO", Value(15)},
                      {"ART_DESCRIPCION", Value("Semilla de soja")},
                      {"ART_TASAIVA", Value(i16{1})}});
        // Type, code and movement class. These are the pairs the helpers write: "FA"/"FV" and
        // "CA"/"NC" in facturado(), "RG"/"RP" and "FA"/"FV" in aplicacion().
        for (const auto& [tipo, codigo, clase] :
             {std::tuple{"FA", "FV", 1}, std::tuple{"CA", "NC", 2}, std::tuple{"RG", "RP", 9}})
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", Value(tipo)},
                          {"TCC_CODIGO", Value(codigo)},
                          {"TCC_DENOMINACION", Value(std::string("Comprobante ") + codigo)},
                          {"TCC_CLASEMOV", Value(i16(clase))}});
        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        s().GLO_Subsistema = "Orvanel";
        s().GLO_CodigoUEN = 1;
        s().GLO_UenProceso = 1;
        s().GLO_NombrePC = "PC-ANA";
        // Later than both the default order date, 1 February 2024, and the default application
        // date, 10 February 2024, so rows written with default dates fall before it.
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 5);
        lib_ = std::make_unique<forms::Libreria>(host_);
    }
    void TearDown() override {
        // The connections are released one by one before the session object that holds them.
        if (s_) {
            s_->conexion.reset();
            s_->Graba_conexion.reset();
            s_->GLO_ConexionADO.reset();
            s_->GLO_ConexionTransaccion.reset();
        }
        s_.reset();
        lib_.reset();
        // Both checks run after the resets, so anything the host records while the session and
        // library are destroyed counts as well. The message calls front() only when the
        // expectation fails, that is, when the list is not empty.
        EXPECT_TRUE(host_.failures().empty()) << host_.failures().front();
        // An answer still queued means the test expected a prompt that never appeared.
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    // Dereferences without a check, so it is valid only between a completed SetUp and TearDown.
    data::Session& s() { return *s_; }

    // A sales order line "NV" X-1-numero/renglon of the account, with its header.
    void pedido(std::int32_t numero, i16 renglon, double cantidad, std::int32_t cuenta = 100,
                const std::string& codigo = "NV", const db::DateTime& fecha = kFechaPedido) {
        // The header is looked up by number and account alone. pedido(7, 1, 10) followed by
        // pedido(7, 2, 5) gives one header and two lines, and the header keeps the code and date
        // of the first call.
        if (contar("SELECT COUNT(*) FROM PEDIDOSCABEZA WHERE CPE_NUMEROCOMPROBANTE = ? AND CPE_CODIGOMAE = ?",
                   {Value(numero), Value(cuenta)}) == 0)
            prueba::fila(*admin, "PEDIDOSCABEZA",
                         {{"CPE_TIPOCOMPROBANTE", Value("PE")},
                          {"CPE_CODIGOCOMPROBANTE", Value(codigo)},
                          {"CPE_LETRACOMPROBANTE", Value("X")},
                          {"CPE_SUCURSALCOMPROBANTE", Value(i16{1})},
                          {"CPE_NUMEROCOMPROBANTE", Value(numero)},
                          {"CPE_CODIGOUENCTA", Value(i16{1})},
                          {"CPE_CODIGOMAE", Value(cuenta)},
                          {"CPE_FECHA", Value(fecha)},
                          {"CPE_OBSERVACION", Value("Entregar en planta")}});
        prueba::fila(*admin, "PEDIDOSRENGLON",
                     {{"RPE_TIPOCOMPROBANTE", Value("PE")},
                      {"RPE_CODIGOCOMPROBANTE", Value(codigo)},
                      {"RPE_LETRACOMPROBANTE", Value("X")},
                      {"RPE_SUCURSALCOMPROBANTE", Value(i16{1})},
                      {"RPE_NUMEROCOMPROBANTE", Value(numero)},
                      {"RPE_RENGLON", Value(renglon)},
                      {"RPE_CODIGOUENCTA", Value(i16{1})},
                      {"RPE_CODIGOMAE", Value(cuenta)},
                      {"RPE_FECHA", Value(fecha)},
                      {"RPE_RUBRO", Value("01")},
                      {"RPE_SUBRUBRO", Value("01")},
                      {"RPE_ARTICULO", Value(15)},
                      {"RPE_CANTIDADPEDIDA", Value(db::Currency::fromDouble(cantidad))},
                      {"RPE_PRECIOARTICULO", Value(db::Currency::fromDouble(100))},
                      {"RPE_MONEDA", Value(i16{1})},
                      {"RPE_COMERCIALIZACION", Value("COM")},
                      {"TRA_OPERACION", Value("A")}});
    }
    // An application row of the order line: a remittance ("RP") not invoiced yet when `factura` is 0,
    // an invoice ("FV") not delivered yet when `remito` is 0.
    void aplicacion(std::int32_t numero, i16 renglon, std::int32_t remito, std::int32_t factura,
                    double cantidad, const char* entradaSalida = "S", const char* afectacion = "D",
                    std::int32_t cuenta = 100, const db::DateTime& fecha = db::DateTime::date(2024, 2, 10)) {
        // Braced initialisers are evaluated left to right, so the increment here happens before
        // TRA_IDENTIFICACION reads the counter and both columns get the same number, 1 for the
        // first row of a test.
        Columnas c = {{"ARF_IDENTIFICACION", Value(++identificacion_)},
                      {"ARF_CODIGOUEN", Value(i16{1})},
                      {"ARF_CODIGOMAE", Value(cuenta)},
                      {"ARF_PEDIDOTIPO", Value("PE")},
                      {"ARF_PEDIDOCODIGO", Value("NV")},
                      {"ARF_PEDIDOLETRA", Value("X")},
                      {"ARF_PEDIDOSUCURSAL", Value(i16{1})},
                      {"ARF_PEDIDONUMERO", Value(numero)},
                      {"ARF_PEDIDORENGLON", Value(renglon)},
                      {"ARF_PEDIDOFECHA", Value(kFechaPedido)},
                      {"ARF_RUBRO", Value("01")},
                      {"ARF_SUBRUBRO", Value("01")},
                      {"ARF_ARTICULO", Value(15)},
                      {"TRA_IDENTIFICACION", Value(identificacion_)},
                      {"TRA_OPERACION", Value("A")}};
        // For example, aplicacion(7, 1, 50, 0, 4) fills only this block: remittance 50 with
        // quantity 4 and no invoice columns. `entradaSalida` has no effect when `remito` is 0.
        if (remito) {
            for (auto& p : Columnas{{"ARF_REMITOTIPO", Value("RG")},
                                    {"ARF_REMITOCODIGO", Value("RP")},
                                    {"ARF_REMITOLETRA", Value("R")},
                                    {"ARF_REMITOSUCURSAL", Value(i16{1})},
                                    {"ARF_REMITONUMERO", Value(remito)},
                                    {"ARF_REMITORENGLON", Value(i16{1})},
                                    {"ARF_REMITOFECHA", Value(fecha)},
                                    {"ARF_REMITOENTSAL", Value(entradaSalida)},
                                    {"ARF_REMITOCANTIDAD", Value(db::Currency::fromDouble(cantidad))}})
                c.push_back(p);
        }
        // Independent of the block above: with both numbers non-zero, one row carries remittance
        // and invoice, sharing the same quantity and date. `afectacion` is used only here.
        if (factura) {
            for (auto& p : Columnas{{"ARF_FACTURATIPO", Value("FA")},
                                    {"ARF_FACTURACODIGO", Value("FV")},
                                    {"ARF_FACTURALETRA", Value("A")},
                                    {"ARF_FACTURASUCURSAL", Value(i16{1})},
                                    {"ARF_FACTURANUMERO", Value(factura)},
                                    {"ARF_FACTURARENGLON", Value(i16{1})},
                                    {"ARF_FACTURAFECHA", Value(fecha)},
                                    {"ARF_AFECTACION", Value(afectacion)},
                                    {"ARF_FACTURACANTIDAD", Value(db::Currency::fromDouble(cantidad))}})
                c.push_back(p);
        }
        prueba::fila(*admin, "APLIFACVTAREMITO", c);
    }
    // An invoice line (code "FV") or a credit-note line ("NC") of the order line.
    void facturado(std::int32_t numero, i16 renglon, double cantidad, bool credito = false,
                   std::int32_t cuenta = 100) {
        // The quantity is stored with the sign it is given, also for a credit note: facturado(7,
        // 1, 3, true) writes 3 under "CA"/"NC". No application row is added; a test that needs one
        // calls aplicacion() as well.
        prueba::fila(*admin, "FACTURAVENTARENGLON",
                     {{"RVE_PEDIDOTIPO", Value("PE")},
                      {"RVE_PEDIDOCODIGO", Value("NV")},
                      {"RVE_PEDIDOLETRA", Value("X")},
                      {"RVE_PEDIDOSUCURSAL", Value(i16{1})},
                      {"RVE_PEDIDONUMERO", Value(numero)},
                      {"RVE_PEDIDORENGLON", Value(renglon)},
                      {"RVE_PEDIDOFECHA", Value(kFechaPedido)},
                      {"RVE_CODIGOUENCTA", Value(i16{1})},
                      {"RVE_CODIGOMAE", Value(cuenta)},
                      {"RVE_TIPOCOMPROBANTE", Value(credito ? "CA" : "FA")},
                      {"RVE_CODIGOCOMPROBANTE", Value(credito ? "NC" : "FV")},
                      {"RVE_CANTIDAD", Value(db::Currency::fromDouble(cantidad))}});
    }

    // A voucher code (replacing one of the same type and code): its class and its lines.
    void codigo(const char* tipo, const char* codigo, int clase, int renglones) {
        // Deleting first lets a test redefine a code that SetUp has already inserted, such as
        // "FA"/"FV", leaving a single row for the pair. Unlike the rows from SetUp, the new one
        // also sets the number of lines.
        admin->execute("DELETE FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
                       {Value(tipo), Value(codigo)});
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value(tipo)},
                      {"TCC_CODIGO", Value(codigo)},
                      {"TCC_DENOMINACION", Value(std::string("Comprobante ") + codigo)},
                      {"TCC_CLASEMOV", Value(i16(clase))},
                      {"TCC_CANTIDADRENGLONES", Value(i16(renglones))}});
    }
    // The accounts' VAT condition: one that does not discriminate VAT.
    void condicionSinDiscriminar() {
        prueba::fila(*admin, "CONDICIONIVA",
                     {{"IVA_CODIGO", Value(i16{5})},
                      {"IVA_SITUACION", Value("Monotributo")},
                      {"IVA_DISCRIMINAIVA", Value("N")}});
        // There is no WHERE clause, so the change reaches every account present at this moment,
        // 100 and 200 included, but not accounts inserted later.
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 5");
    }

    using Columnas = prueba::Columnas;
    // Declared before the session and the library, which are both created from it, so it is
    // destroyed after them even if TearDown has not reset them.
    ui::TestHost host_;
    std::unique_ptr<data::Session> s_;
    std::unique_ptr<forms::Libreria> lib_;
    // Last identifier given to an application row; aplicacion() increments it before use.
    std::int32_t identificacion_ = 0;
};

}  // namespace pedidostest
