// The purchase adjustment note's field tables (MapeoGrabacion.h): the withholding company with the
// note's code and supplier, and the new debit note whose values of one kind all differ.
#pragma once

#include "documents/posting/CuentaComprobante.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/MapeoCuentaComprobante.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/purchase_adjustment/posting/GrabarAjusteCompra.h"

#include <stdexcept>

namespace mapeoajustecompra {

using namespace retenciones;
namespace pa = vouchers::purchase_adjustment;
using A = pa::AjusteCompraAGrabar;

class MapeoAjusteCompra : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202312'");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        s().GLO_CodigoUEN = 1;
        // What another voucher left in the session: the save reads its record's.
        s().GLO_AfectacionComprobante = "X";
        s().GLO_SubdiarioIva = "V";
    }
    db::Connection& grabar(const A& a) {
        empresaNueva();
        pa::NumerosAjusteCompra n;
        if (!pa::GrabarAjusteCompra(s(), a, n)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};

inline A registro() {
    A a;
    mapeocuentacomprobante::Llenar(a);
    a.modo = "A";
    a.clave = {"CA", "NDEB", "A", 3, 77, 1, 100, db::DateTime::date(2024, 3, 6)};
    a.denominacion = "Nota de Debito";
    a.puntoVenta = "0003";
    a.subtotal = "2100.10";
    a.iva = "1200.30";
    a.acrecIva = "1300.40";
    a.percIva = "1400.50";
    a.percIibb = "1500.60";
    a.total = "7501.90";
    a.cotizacion = "4.25";
    a.observaciones = "Diferencia de precio";
    a.afectacion = "D";
    a.subdiarioIva = "C";
    a.tasaPercepcionIibb = 2.5;
    a.cai = "12345678901234";
    a.vencimientoCai = "30/06/2024";
    a.comprobanteFiscal = "S";
    a.plan.Cargado = true;
    a.plan.Descripcion = "Ajuste compra";
    a.plan.Cuotas = {{"05/04/2024", *db::Currency::parse("1765.15"), *db::Currency::parse("7501.90")}};
    return a;
}

}  // namespace mapeoajustecompra
