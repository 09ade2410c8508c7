// The withholding voucher's field tables (MapeoGrabacion.h): the purchase code's company with branch
// 1's entry and certificate numerators, and the new voucher whose values of one kind all differ.
#pragma once

#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/withholding/RetencionesCampos.h"
#include "vouchers/withholding/posting/GrabarRetencion.h"

#include <optional>
#include <stdexcept>

namespace mapeoretencion {

using namespace retenciones;
namespace retencion = vouchers::withholding;
using R = retencion::RetencionAGrabar;

// Prepares a purchase-side session and stores withholding vouchers through GrabarRetencion, so
// that tests can read back the columns it wrote. SetUp fills the session once per test; grabar
// then starts with empresaNueva on each call, so one test can save several variants. registro
// supplies the base voucher, which callers copy and alter.
class MapeoRetencion : public RetencionesCampos {
  protected:
    void SetUp() override {
        RetencionesCampos::SetUp();
        // A skip inside the base SetUp returns only from that function, so it is checked again
        // here before admin is used.
        if (IsSkipped()) return;
        altaCompra();
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        s().GLO_CodigoUEN = 1;
        s().GLO_ClaseMovimiento = 210;
        s().GLO_CodigoCtaCteComprobante = 1;
        s().GLO_DenominacionComprobante = "Ret. IIBB";
        s().GLO_DocContable = "";
        s().GLO_TipoTalonario = 0;
    }
    // Saved on the fixture's working day, or on `dia` where a row changes it.
    db::Connection& grabar(const R& r, const std::optional<db::DateTime>& dia = std::nullopt) {
        empresaNueva();
        // The day stays in the session after the save, so a later write in the same session is
        // dated by it too.
        if (dia) s().GLO_FechaResto = *dia;
        retencion::NumerosRetencion n;
        R copia = r;
        // These three fields come from the session and replace whatever the caller put in r.
        copia.compraVentaCodigo = s().GLO_CompraVenta;
        copia.subdiarioIva = s().GLO_SubdiarioIva;
        copia.claseMovimiento = s().GLO_ClaseMovimiento;
        if (!retencion::GrabarRetencion(s(), copia, n)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};

inline R registro() {
    R r;
    r.modo = "A";
    // Type, code, letter, branch, number, the account's UEN, account and date. The key is dated 5
    // March and r.fecha 6 March, which tells their columns apart.
    r.clave = {"RI", "I129", "A", 3, 42, 1, 100, db::DateTime::date(2024, 3, 5)};
    r.denominacion = "Ret. IIBB";
    r.nombre = "Cuenta 100";
    r.cuenta.calle = Value("Cordoba");
    r.compraVenta = "C";
    r.uenContrato = "7";
    r.numeroContrato = "1234";
    r.secuenciaContrato = "6";
    r.producto = "SOJA";
    r.total = "1100.20";
    r.agrupacion = 9;
    r.cotizacion = "4.25";
    r.observaciones = "Segun certificado";
    r.descripcion = "Retencion IIBB marzo";
    retencion::ContribuyenteAGrabar& c = r.contribuyente;
    c.uen = "12";
    c.cuenta = "300";
    c.razonSocial = "Agro del Sur SA";
    c.calle = "San Martin";
    c.numero = "840";
    c.numeroTexto = "841";
    c.bloque = "B2";
    c.piso = "P3";
    c.depto = "DC";
    c.codigoPostal = 2600;
    c.cpostal = "S2600";
    c.ciudad = "Venado Tuerto";
    c.identificacion = 80;
    c.dniCuit = "30712345671";
    c.condicionIva = 15;
    r.tipoReferencia = "DA";
    r.codigoReferencia = "FV";
    r.letraReferencia = "B";
    r.sucursalReferencia = "4";
    r.numeroReferencia = "77";
    // Text dates are day first: this is 1 March.
    r.fechaReferencia = "01/03/2024";
    r.baseImponible = "1200.30";
    r.tasa = "2.5";
    r.moneda = 2;
    r.monedaCabeza = 22;
    r.fecha = "06/03/2024";
    r.vencimiento = "05/04/2024";
    r.letra = "A";
    r.sucursal = "0003";
    r.sucursalValor = "13";
    r.codigo = "I129";
    r.numero = "42";
    r.debeHaber = "H";
    // The amounts are not meant to add up: 1300.40 + 1500.60 gives 2801.00, while the total is
    // 1100.20.
    r.renglones = {{1, 5, 1300.40, 3.5, 1400.50, "H", ""}, {2, 6, 1500.60, 4.5, 1600.70, "H", ""}};
    return r;
}

}  // namespace mapeoretencion
