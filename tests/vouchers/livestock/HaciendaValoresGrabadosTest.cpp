// What a new livestock settlement saved from its record stores, on both engines: the header's entry
// and grouping, the lines of the items that have one, one instalment per due date, the register line
// and tax item each accumulator calls for (its code, type, base, rate and date) and the two tax items
// without a line of a purchase in the purchases sub-journal.
#include "tests/support/ValoresGrabados.h"
#include "tests/vouchers/livestock/Hacienda.h"
#include "vouchers/livestock/posting/GrabarLiquidacionHacienda.h"

namespace {

using namespace hacienda;
namespace liquidacion = vouchers::livestock;

constexpr const char* kCuenta = "00001000010000100000000000000000000";

class HaciendaValoresGrabados : public Hacienda {
  protected:
    void SetUp() override {
        Hacienda::SetUp();
        if (IsSkipped()) return;
        item(9, "BE", 3);
        item(10, "RETIV", -10);
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        s().GLO_CodigoUEN = 1;
        s().GLO_ClaseMovimiento = 114;
        s().GLO_CodigoCtaCteComprobante = 1;
        s().GLO_DocContable = "";
        s().GLO_SubdiarioIva = "";
        s().GLO_Prenumerado = false;
        s().GLO_CompraVenta = "V";
    }

    static liquidacion::RenglonHaciendaAGrabar renglon(int fila, int item, double cantidad, double precio,
                                                       double porcentaje, double importe,
                                                       const char* acumulador) {
        return {fila, item, cantidad, precio, porcentaje, importe, "D", acumulador, kCuenta, 0};
    }

    // Settlement LP/LPH A 0001-00000042 of `fecha` for account 1-100: a line "N" of 3 x 100 at 10%, a
    // line "BE" of 1000 at 3%, a line "RETIV" of 30 at -10% and a fresh row without an item; 57 in
    // dollars at 3, due in two instalments on 05/04 and 05/05/2024.
    static liquidacion::LiquidacionHaciendaAGrabar registro(const char* fecha = "05/03/2024") {
        liquidacion::LiquidacionHaciendaAGrabar l;
        l.modo = "A";
        const db::DateTime dia = *db::DateTime::parse(fecha);
        l.clave = {"LP", "LPH", "A", 1, 42, 1, 100, dia};
        l.denominacion = "Liquidacion Hacienda";
        l.nombre = "Cuenta 100";
        vouchers::DatosContribuyenteAGrabar& c = l.contribuyente;
        c.razonSocial = "Cuenta 100";
        c.calle = "Córdoba";
        c.numero = c.numeroTexto = "1200";
        c.codigoPostal = 7;
        c.cpostal = "2000";
        c.ciudad = "Rosario";
        c.identificacion = 80;
        c.dniCuit = kCuitValida;
        c.condicionIva = 1;
        l.iva = l.acrecIva = l.percIva = l.percIibb = "0";
        l.total = "57";
        l.montoGravado = 300;
        l.agrupacion = 1;
        l.conVencimientos = true;
        l.cotizacion = "3";
        l.moneda = l.monedaCabeza = 2;
        l.vencimientoCai = "01/01/1900";
        l.comprobanteFiscal = "N";
        l.puntoVenta = "1";
        l.debeHaber = "H";
        l.renglones = {renglon(1, 5, 3, 100, 10, 30, "N"), renglon(2, 9, 0, 1000, 3, 30, "BE"),
                       renglon(3, 10, 0, 30, -10, -3, "RETIV"), renglon(4, 0, 0, 0, 0, 0, "")};
        l.plan.Cargado = true;
        l.plan.Descripcion = "Hacienda marzo";
        l.plan.Cuotas = {{"05/04/2024", *db::Currency::parse("9.5"), *db::Currency::parse("28.5")},
                         {"05/05/2024", *db::Currency::parse("9.5"), *db::Currency::parse("28.5")}};
        return l;
    }

    // The save of `l` with the voucher code and book the session holds, as the form fills them once.
    void grabar(liquidacion::LiquidacionHaciendaAGrabar l) {
        l.prenumerado = s().GLO_Prenumerado;
        l.tipoLiquidacion = s().GLO_TipoLiquidacion;
        l.compraVenta = s().GLO_CompraVenta;
        l.subdiarioIva = s().GLO_SubdiarioIva;
        l.docContable = s().GLO_DocContable;
        liquidacion::NumerosLiquidacionHacienda n;
        ASSERT_TRUE(liquidacion::GrabarLiquidacionHacienda(s(), l, n));
    }
};
ORV_ON_BOTH_ENGINES(HaciendaValoresGrabados);

std::string registroDe(const char* columna, const char* codigo) {
    return std::string("SELECT ") + columna + " FROM IETIPOSENTRETEN WHERE PRR_CODCOMRETENCION = '" + codigo +
           "'";
}

std::string impuestoDe(const char* columna, const char* codigo) {
    return std::string("SELECT ") + columna + " FROM IECTASCTESIM WHERE DIM_CODCOMCONIMPOSITIV = '" + codigo +
           "'";
}

TEST_P(HaciendaValoresGrabados, ASaleStoresItsLinesInstalmentsAndTheRegisterOfEachAccumulator) {
    grabar(registro());
    prueba::EsperarValores(
        *admin,
        {
            {"a partial settlement's header", "SELECT COUNT(*) FROM PARCIALCABEZA", "1"},
            {"the entry numerator's next number", "SELECT PAV_ASIENTO FROM PARCIALCABEZA", "501"},
            {"with due dates the header keeps the grouping", "SELECT PAV_CODIGOAGP FROM PARCIALCABEZA", "1"},
            {"the currency", "SELECT PAV_MONEDA FROM PARCIALCABEZA", "2"},
            {"a line per item, none for the fresh row", "SELECT COUNT(*) FROM PARCIALRENGLON", "3"},
            {"the third line's item", "SELECT PVR_ITEM FROM PARCIALRENGLON WHERE PVR_RENGLON = 3", "10"},
            {"one instalment per due date", "SELECT COUNT(*) FROM IECTASCTES", "2"},
            {"the second instalment's due date", "SELECT DEU_FECHADEUDA FROM IECTASCTES WHERE DEU_CUOTA = 2",
             "2024-05-05"},
            {"its amount in dollars", "SELECT DEU_IMPORTEMONEDA FROM IECTASCTES WHERE DEU_CUOTA = 2", "9.5"},
            {"its amount in pesos", "SELECT DEU_IMPORTELOCAL FROM IECTASCTES WHERE DEU_CUOTA = 2", "28.5"},
            {"the settlement's side", "SELECT DEU_AFECTACION FROM IECTASCTES WHERE DEU_CUOTA = 2", "H"},
            {"the code's movement class", "SELECT DEU_CLASEMOV FROM IECTASCTES WHERE DEU_CUOTA = 2", "114"},
            {"the code's current account", "SELECT DEU_CODIGOCTACTE FROM IECTASCTES WHERE DEU_CUOTA = 2",
             "1"},
            {"the editor's description", "SELECT DEU_DETALLE FROM IECTASCTES WHERE DEU_CUOTA = 2",
             "Hacienda marzo"},
            {"\"BE\": a perception of the company", registroDe("PRR_TIPCOMRETENCION", "B3895"), "CB"},
            {"\"BE\": without quantity the price is the base", registroDe("PRR_BASERETENCION", "B3895"),
             "1000"},
            {"\"BE\": the percentage as the rate", registroDe("PRR_TASA", "B3895"), "3"},
            {"\"BE\": on the first due date", registroDe("PRR_FECHAVENCIMIENTO", "B3895"), "2024-04-05"},
            {"\"BE\": the certificate numerator's first", registroDe("PRR_IDCERTIFICADO", "B3895"), "501"},
            {"\"BE\": the settlement's month", registroDe("PRR_ANIOMES", "B3895"), "202403"},
            {"\"RETIV\" on a sale from December 2018: I4325 as a withholding",
             registroDe("PRR_TIPCOMRETENCION", "I4325"), "RV"},
            {"\"RETIV\": the amount without sign", registroDe("PRR_TOTALRETENCION", "I4325"), "3"},
            {"\"RETIV\": the rate without sign", registroDe("PRR_TASA", "I4325"), "10"},
            {"\"N\" registers nothing", "SELECT COUNT(*) FROM IETIPOSENTRETEN", "2"},
            {"\"BE\"'s tax item: CB", impuestoDe("DIM_TIPCOMCONIMPOSITIV", "B3895"), "CB"},
            {"\"BE\"'s tax item: the base in dollars to 2 decimals", impuestoDe("DIM_BASEIMPONIBLE", "B3895"),
             "333.33"},
            {"\"BE\"'s tax item: the line's amount", impuestoDe("DIM_IMPORTE", "B3895"), "30"},
            {"only \"BE\" has a tax item", "SELECT COUNT(*) FROM IECTASCTESIM", "1"},
        });
}

TEST_P(HaciendaValoresGrabados, RetivBeforeDecember2018RegistersI129) {
    grabar(registro("30/11/2018"));
    prueba::EsperarValores(*admin,
                           {
                               {"I129 as a withholding", registroDe("PRR_TIPCOMRETENCION", "I129"), "RV"},
                               {"no I4325",
                                "SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE "
                                "PRR_CODCOMRETENCION = 'I4325'",
                                "0"},
                           });
}

TEST_P(HaciendaValoresGrabados, APurchaseInThePurchasesSubJournalGetsTwoTaxItemsWithoutALine) {
    s().GLO_CompraVenta = "C";
    s().GLO_SubdiarioIva = "C";
    liquidacion::LiquidacionHaciendaAGrabar l = registro();
    l.conVencimientos = false;
    grabar(l);
    prueba::EsperarValores(
        *admin,
        {
            {"without due dates the header keeps no grouping", "SELECT PAV_CODIGOAGP FROM PARCIALCABEZA",
             "0"},
            {"a purchase registers no \"RETIV\"",
             "SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CODCOMRETENCION IN ('I129', 'I4325')", "0"},
            {"G2784: the taxed amount in dollars as the base", impuestoDe("DIM_BASEIMPONIBLE", "G2784"),
             "100"},
            {"G2784: rate 0", impuestoDe("DIM_TASA", "G2784"), "0"},
            {"G2784: amount 0", impuestoDe("DIM_IMPORTE", "G2784"), "0"},
            {"B4396 too", impuestoDe("DIM_BASEIMPONIBLE", "B4396"), "100"},
        });
}

}  // namespace
