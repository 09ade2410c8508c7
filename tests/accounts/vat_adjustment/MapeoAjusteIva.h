// The VAT adjustment's field tables (MapeoGrabacion.h): a company with a second accounting document
// and a second branch that numbers as branch 1 does, and the new purchase adjustment every value of
// one kind its own.
#pragma once

#include "accounts/vat_adjustment/posting/GrabarAjusteIva.h"
#include "tests/accounts/vat_adjustment/AjusteNuevo.h"
#include "tests/support/MapeoGrabacion.h"

#include <stdexcept>

namespace ajustesivatest {

using A = accounts::AjusteIvaAGrabar;

class MapeoAjusteIva : public AjusteNuevo {
  protected:
    void SetUp() override {
        AjusteNuevo::SetUp();
        if (IsSkipped()) return;
        // A second accounting document with the model of the first, so that the document can change.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS) VALUES (1, 'AJ2', 'Ajustes 2', 2, 0)");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) SELECT "
            "CTM_SUCURSAL, 'AJ2', CTM_COLUMNA, CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, "
            "CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA FROM IECTBDOCCONTABLESMOD WHERE CTM_CODIGO "
            "= "
            "'AJI'");
        // Branch 2 numbers its adjustments and entries as branch 1 does, from numbers of its own.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS) SELECT 2, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS "
            "FROM IECTBDOCCONTABLES D WHERE CTD_SUCURSAL = 1 AND NOT EXISTS (SELECT 1 FROM IECTBDOCCONTABLES "
            "O WHERE "
            "O.CTD_SUCURSAL = 2 AND O.CTD_DOCCONTABLE = D.CTD_DOCCONTABLE)");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) SELECT "
            "2, "
            "CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, "
            "CTM_CONCONTABLE, CTM_CUENTAFISICA FROM IECTBDOCCONTABLESMOD WHERE CTM_SUCURSAL = 1");
        libro("CT", 2, " ", 300);
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (2, "
            "'NUMERADOR_ASIENTOS', 70)");
    }

    db::Connection& grabar(const A& a) { return grabar(a, s().GLO_FechaResto); }
    // The same with the session's working date `jornada`.
    db::Connection& grabar(const A& a, const db::DateTime& jornada) {
        empresaNueva();
        s().GLO_FechaResto = jornada;
        accounts::AjusteIvaGrabado g;
        std::uint8_t estado = 0;
        if (!accounts::GrabarAjusteIva(s(), a, g, &estado)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};

// The fixture's "CT.AJIVA" purchase adjustment of branch 1 in dollars at 4.25, in the VAT month of its
// issue (so that the entry is dated on the issue day).
inline A registro() {
    A a;
    a.conDescripcion = true;
    a.uenComprobante = 1;
    a.uenCompro = "6";
    a.tipoEntidad = Value(std::int16_t{5});
    a.codigoCtaCte = Value(std::int16_t{8});
    a.tipo = Value("CT");
    a.codigo = Value("AJIVA");
    a.claseMov = Value(std::int16_t{40});
    a.afectacion = Value("D");
    a.docContable = Value("AJI");
    a.subdiario = Value(std::int16_t{11});
    a.codigoPostal = Value(std::int16_t{2700});
    a.telefono = Value("0341-4210000");
    a.uenCuenta = "13";
    a.cuenta = "125";
    a.letra = "A";
    a.sucursal = "4";
    a.numero = "1234";
    a.emision = "15/03/2024";
    a.emisionAaaammdd = "20240314";
    a.trabajo = "06/03/2024";
    a.vencimiento = "25/03/2024";
    a.mesIva = "032024";
    a.nombre = "Agro Insumos SA";
    a.domicilio = "Ruta 8 km 12";
    a.cuit = "30712345671";
    a.condicionIva = 0;
    a.agrupacion = 7;
    a.porcentajeIva = "21";
    a.referencia = "Ajuste marzo";
    a.detalle = "Diferencia de alicuota";
    a.moneda = 2;
    a.monedaAsiento = "12";
    a.cambioTexto = "4.25";
    a.iva = "1210.31";
    a.total = "1464.47";
    return a;
}

}  // namespace ajustesivatest
