// The sales adjustment note's field tables (MapeoGrabacion.h): the withholding company with the note's
// code, book and account, and the new credit note whose values of one kind all differ.
#pragma once

#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/MapeoCuentaComprobante.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_adjustment/posting/GrabarAjusteVenta.h"

#include <stdexcept>

namespace mapeoajusteventa {

using namespace retenciones;
namespace sa = vouchers::sales_adjustment;
using A = sa::AjusteVentaAGrabar;

class MapeoAjusteVenta : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        for (auto [letra, siguiente] : {std::pair{"A", 41}, std::pair{"B", 71}})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", Value("TA")},
                          {"TCO_SUCURSAL", Value(i16(1))},
                          {"TCO_LETRA", Value(letra)},
                          {"TCO_NUMEROINICIO", Value(siguiente)},
                          {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))}});
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        s().GLO_CodigoUEN = 1;
        prueba::uen(*admin, 3, "NORTE");
        prueba::cuenta(*admin, 3, 125, "30712345671");
    }
    db::Connection& grabar(const A& a) {
        empresaNueva();
        sa::NumerosAjusteVenta n;
        if (!sa::GrabarAjusteVenta(s(), a, n)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};

inline A registro() {
    A a;
    mapeocuentacomprobante::Llenar(a);
    a.modo = "A";
    a.clave = {"TA", "NCRE", "A", 1, 17, 3, 125, db::DateTime::date(2024, 3, 6)};
    a.denominacion = "Nota de Credito";
    a.puntoVenta = "0001";
    a.subtotal = "2100.10";
    a.iva = "1200.30";
    a.acrecIva = "1300.40";
    a.percIva = "1400.50";
    a.percIibb = "0";
    a.total = "6001.30";
    a.cotizacion = "4.25";
    a.observaciones = "Bonificacion";
    a.afectacion = "H";
    a.prenumerado = true;
    a.importeIva = 1210.45;
    a.codigoTasaIva = 6;
    a.tasaPercepcionIva = 3.5;
    a.plan.Cargado = true;
    a.plan.Descripcion = "Ajuste venta";
    a.plan.Cuotas = {{"05/04/2024", *db::Currency::parse("1412.07"), *db::Currency::parse("6001.30")}};
    return a;
}

}  // namespace mapeoajusteventa
