// What the comparisons of a document saved through its form and the same document saved from records
// share: each save on a demo of its own copied from the same model (so both start from the same rows and
// draw the same numbers), then every row the save added to the tables it writes, the audit's moment as
// set.
#pragma once

#include "business/journal/Comprobantes.h"
#include "platform/db/Connection.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DocumentosDemo.h"
#include "tests/support/FilasEscritas.h"
#include "treasury/library/Monedas.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pruebademo {

// The voucher code's book loaded into the session as its form loads it (`d` as the form starts it, a
// letter it may preset), then the code's entry model checked.
inline void CargarLibroComprobante(data::Session& s, const char* tipo, const char* codigo,
                                   std::int16_t sucursal, business::DatosComprobante& d) {
    EXPECT_TRUE(business::CargarTalonarioComprobante(s, treasury::ParametrosContablesSesion(s), nullptr, "A",
                                                     tipo, codigo, sucursal, d));
    business::PasarASesion(s, d);
    EXPECT_TRUE(
        business::VerificarModeloAsiento(s, s.GLO_UenProceso, s.GLO_DocContable, s.GLO_SubdiarioIva, "A"));
}

// Account 1-`codigo`'s row and its postal code's, as stored.
struct CuentaGuardada {
    db::RecordSet cuenta, postal;
};
inline CuentaGuardada LeerCuentaGuardada(data::Session& s, int codigo) {
    CuentaGuardada c;
    c.cuenta = s.conexion->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = ?",
                                 {db::Value(static_cast<std::int32_t>(codigo))});
    c.postal =
        s.conexion->query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?", {c.cuenta["MAE_CODIGOPOSTAL"]});
    return c;
}

class DemoRegistros : public Demo {
  protected:
    // The rows `guardar` added to `tablas` on a new demo copied from the model (Demo::filasNuevas); a box
    // besides the question of the imputation by age and `cajaEsperada` (the start of its text) fails the
    // test.
    std::vector<std::string> filasNuevas(const std::vector<std::string>& tablas,
                                         const std::function<void(ui::TestHost&, data::Session&)>& guardar,
                                         const std::string& cajaEsperada = "") {
        return Demo::filasNuevas(tablas, [&](ui::TestHost& host, data::Session& s) {
            guardar(host, s);
            for (const std::string& m : otrasCajas(host))
                if (cajaEsperada.empty() || m.rfind(cajaEsperada, 0) != 0) ADD_FAILURE() << m;
        });
    }
};

}  // namespace pruebademo
