// What a new withholding voucher saved from its record stores, on both engines: the header's CAE
// columns on paper and on an electronic book, the entry number, the lines of the items that have one,
// the one current-account instalment (absolute, in its currency), and the register line: its
// certificate, month, due date, movement key and the regime and type the primary operation gives by
// the producers' registry.
#include "tests/support/FilasContables.h"
#include "tests/support/ValoresGrabados.h"
#include "tests/vouchers/withholding/RetencionesCampos.h"
#include "vouchers/withholding/posting/GrabarRetencion.h"

namespace {

using namespace retenciones;
namespace retencion = vouchers::withholding;

class RetencionValoresGrabados : public RetencionesCampos {
  protected:
    void SetUp() override {
        RetencionesCampos::SetUp();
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

    // The purchase "RI"/"I129" A 0001-00000042 of account 1-100 dated 05/03/2024, due 05/04/2024: 20
    // in dollars at 4, on "H", two items of 10 and a fresh last row without an item.
    static retencion::RetencionAGrabar registro(std::int32_t numero = 42) {
        retencion::RetencionAGrabar r;
        r.modo = "A";
        r.clave = {"RI", "I129", "A", 1, numero, 1, 100, db::DateTime::date(2024, 3, 5)};
        r.denominacion = "Ret. IIBB";
        r.nombre = "Cuenta 100";
        r.cuenta.calle = Value("Córdoba");
        r.compraVenta = "C";
        r.total = "20";
        r.agrupacion = 1;
        r.cotizacion = "4";
        r.descripcion = "Retención IIBB marzo";
        retencion::ContribuyenteAGrabar& c = r.contribuyente;
        c.uen = "1";
        c.cuenta = "100";
        c.razonSocial = "Cuenta 100";
        c.calle = "Córdoba";
        c.numero = c.numeroTexto = "840";
        c.dniCuit = "30712345671";
        r.baseImponible = "1000";
        r.tasa = "2";
        r.moneda = r.monedaCabeza = 2;
        r.fecha = "05/03/2024";
        r.vencimiento = "05/04/2024";
        r.letra = "A";
        r.sucursal = r.sucursalValor = "1";
        r.codigo = "I129";
        r.numero = std::to_string(numero);
        r.debeHaber = "H";
        r.renglones = {{1, 5, 500, 2, 10, "H", ""}, {2, 6, 500, 2, 10, "H", ""}, {3, 0, 0, 0, 0, "", ""}};
        return r;
    }

    // The save of `r` with the voucher code, book and CAE the session holds, as the form fills them once.
    void grabar(retencion::RetencionAGrabar r) {
        r.electronico = s().GLO_TipoTalonario == 3;
        r.cae = s().GLO_CAEComprobante;
        r.vencimientoCae = s().GLO_VencimientoCAE;
        r.compraVentaCodigo = s().GLO_CompraVenta;
        r.subdiarioIva = s().GLO_SubdiarioIva;
        r.docContable = s().GLO_DocContable;
        r.claseMovimiento = s().GLO_ClaseMovimiento;
        r.denominacionCodigo = s().GLO_DenominacionComprobante;
        retencion::NumerosRetencion n;
        ASSERT_TRUE(retencion::GrabarRetencion(s(), r, n));
    }
};
ORV_ON_BOTH_ENGINES(RetencionValoresGrabados);

TEST_P(RetencionValoresGrabados, APaperVoucherStoresItsHeaderLinesInstalmentAndRegisterLine) {
    grabar(registro());
    prueba::EsperarValores(
        *admin,
        {
            {"the number of the record", "SELECT REC_NUMEROCOMPROBANTE FROM RETENCIONESCABEZA", "42"},
            {"the entry numerator's next number", "SELECT REC_ASIENTO FROM RETENCIONESCABEZA", "501"},
            {"the entry's branch", "SELECT REC_SUCURSAL FROM RETENCIONESCABEZA", "1"},
            {"the currency", "SELECT REC_MONEDA FROM RETENCIONESCABEZA", "2"},
            {"on paper: an empty CAE", "SELECT COALESCE(REC_CAI, '') FROM RETENCIONESCABEZA", ""},
            {"on paper: the CAE due 01/01/1900", "SELECT REC_VENCIMIENTOCAI FROM RETENCIONESCABEZA",
             "1900-01-01"},
            {"a line per item, none for the row without one", "SELECT COUNT(*) FROM RETENCIONESRENGLON", "2"},
            {"the second item on line 2", "SELECT RER_ITEM FROM RETENCIONESRENGLON WHERE RER_RENGLON = 2",
             "6"},
            {"the account as the entity", "SELECT DEU_TIPOENTIDAD FROM IECTASCTES", "1"},
            {"the voucher code's current account", "SELECT DEU_CODIGOCTACTE FROM IECTASCTES", "1"},
            {"instalment 1", "SELECT DEU_CUOTA FROM IECTASCTES", "1"},
            {"the code's movement class", "SELECT DEU_CLASEMOV FROM IECTASCTES", "210"},
            {"the voucher's side", "SELECT DEU_AFECTACION FROM IECTASCTES", "H"},
            {"due on the due date", "SELECT DEU_FECHADEUDA FROM IECTASCTES", "2024-04-05"},
            {"the rate", "SELECT DEU_CAMBIO FROM IECTASCTES", "4"},
            {"in dollars: 20 / 4", "SELECT DEU_IMPORTEMONEDA FROM IECTASCTES", "5"},
            {"in pesos", "SELECT DEU_IMPORTELOCAL FROM IECTASCTES", "20"},
            {"the description as the detail", "SELECT DEU_DETALLE FROM IECTASCTES", "Retención IIBB marzo"},
            {"the certificate numerator's next number", "SELECT PRR_IDCERTIFICADO FROM IETIPOSENTRETEN",
             "501"},
            {"the certificate's branch", "SELECT PRR_SUCURSAL FROM IETIPOSENTRETEN", "1"},
            {"the voucher's month", "SELECT PRR_ANIOMES FROM IETIPOSENTRETEN", "202403"},
            {"not primary: the voucher's type", "SELECT PRR_TIPCOMRETENCION FROM IETIPOSENTRETEN", "RI"},
            {"any other voucher: the code as the regime", "SELECT PRR_CODCOMRETENCION FROM IETIPOSENTRETEN",
             "I129"},
            {"\"I129\" registers on its due date", "SELECT PRR_FECHAVENCIMIENTO FROM IETIPOSENTRETEN",
             "2024-04-05"},
            {"the movement key of 36 characters", "SELECT PRR_CLAVEMOVIMIENTO FROM IETIPOSENTRETEN",
             "RII129 A0001000000420100010020240305"},
            {"no income-tax category shown: 0", "SELECT PRR_CONCEPTO FROM IETIPOSENTRETEN", "0"},
            {"one audit row", "SELECT COUNT(*) FROM AUDITORIA", "1"},
        });
}

TEST_P(RetencionValoresGrabados, ANegativeTotalGoesAbsoluteIntoTheInstalment) {
    retencion::RetencionAGrabar r = registro();
    r.total = "-20";
    r.debeHaber = "D";
    grabar(r);
    prueba::EsperarValores(
        *admin,
        {
            {"the side given", "SELECT DEU_AFECTACION FROM IECTASCTES", "D"},
            {"in pesos, absolute", "SELECT DEU_IMPORTELOCAL FROM IECTASCTES", "20"},
            {"in dollars, absolute", "SELECT DEU_IMPORTEMONEDA FROM IECTASCTES", "5"},
            {"the register line keeps the sign", "SELECT PRR_TOTALRETENCION FROM IETIPOSENTRETEN", "-20"},
        });
}

TEST_P(RetencionValoresGrabados, APrimaryOperationRegistersAsCBUnderTheRegimeOfTheRegistry) {
    struct Caso {
        std::int32_t registro;
        const char* regimen;
    };
    std::int32_t numero = 42;
    for (const Caso& c : {Caso{1, "I129"}, Caso{2, "I129S"}, Caso{0, "I129N"}, Caso{3, "I129N"}}) {
        SCOPED_TRACE(c.regimen);
        retencion::RetencionAGrabar r = registro(numero);
        r.operacionPrimaria = true;
        r.registroProductoresEstado = c.registro;
        grabar(r);
        const db::Params clave{Value(numero++)};
        prueba::EsperarValores(
            *admin, {
                        {"primary: \"CB\"",
                         "SELECT PRR_TIPCOMRETENCION FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO LIKE "
                         "'RII129 A0001' || ? || '%'",
                         "CB",
                         {Value(prueba::conCeros(clave[0].toInt32(), 8))}},
                        {"the regime by the registry",
                         "SELECT PRR_CODCOMRETENCION FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO LIKE "
                         "'RII129 A0001' || ? || '%'",
                         c.regimen,
                         {Value(prueba::conCeros(clave[0].toInt32(), 8))}},
                    });
    }
}

// The register line's month and date and the tax item, by the voucher's code: income tax in the due
// date's month and on the due date, a VAT perception in the voucher's month and on its date, a gross
// income perception in the voucher's month on the due date, with its tax item.
TEST_P(RetencionValoresGrabados, TheRegisterLineAndTaxItemByCode) {
    struct Caso {
        const char* codigo;
        const char* mes;
        const char* fecha;
        const char* items;  // tax items written
    };
    std::int32_t numero = 42;
    for (const Caso& c :
         {Caso{"G2784", "202405", "2024-05-10", "0"}, Caso{"I3337", "202403", "2024-03-05", "0"},
          Caso{"B3895", "202403", "2024-05-10", "1"}}) {
        SCOPED_TRACE(c.codigo);
        admin->execute("DELETE FROM IECTASCTESIM");
        retencion::RetencionAGrabar r = registro(numero);
        r.clave.Codigo = r.codigo = c.codigo;
        r.vencimiento = "10/05/2024";
        grabar(r);
        const db::Params clave{Value(prueba::conCeros(numero++, 8))};
        const std::string linea = " FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO LIKE 'RI' || ? || '%'";
        const db::Params codigo{Value(std::string(c.codigo) +
                                      std::string(5 - std::string(c.codigo).size(), ' ') + "A0001" +
                                      clave[0].toText())};
        prueba::EsperarValores(
            *admin, {
                        {"the month", "SELECT PRR_ANIOMES" + linea, c.mes, codigo},
                        {"the date", "SELECT PRR_FECHAVENCIMIENTO" + linea, c.fecha, codigo},
                        {"the code as the regime", "SELECT PRR_CODCOMRETENCION" + linea, c.codigo, codigo},
                        {"the tax items", "SELECT COUNT(*) FROM IECTASCTESIM", c.items},
                    });
    }
    prueba::EsperarValores(
        *admin, {
                    {"the gross income item: CB", "SELECT DIM_TIPCOMCONIMPOSITIV FROM IECTASCTESIM", "CB"},
                    {"its code", "SELECT DIM_CODCOMCONIMPOSITIV FROM IECTASCTESIM", "B3895"},
                    {"the base in dollars: 1000 / 4", "SELECT DIM_BASEIMPONIBLE FROM IECTASCTESIM", "250"},
                    {"instalment 1", "SELECT DIM_CUOTA FROM IECTASCTESIM", "1"},
                });
}

TEST_P(RetencionValoresGrabados, AnElectronicVoucherCarriesItsCaeAndItsDueDate) {
    s().GLO_TipoTalonario = 3;
    s().GLO_CAEComprobante = "74123456789012";
    s().GLO_VencimientoCAE = db::DateTime::date(2024, 3, 15);
    grabar(registro());
    prueba::EsperarValores(
        *admin, {
                    {"the CAE", "SELECT REC_CAI FROM RETENCIONESCABEZA", "74123456789012"},
                    {"its due date", "SELECT REC_VENCIMIENTOCAI FROM RETENCIONESCABEZA", "2024-03-15"},
                });
}

}  // namespace
