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
    bool grabado(liquidacion::LiquidacionHaciendaAGrabar l) {
        l.prenumerado = s().GLO_Prenumerado;
        l.tipoLiquidacion = s().GLO_TipoLiquidacion;
        l.compraVenta = s().GLO_CompraVenta;
        l.subdiarioIva = s().GLO_SubdiarioIva;
        l.docContable = s().GLO_DocContable;
        liquidacion::NumerosLiquidacionHacienda n;
        return liquidacion::GrabarLiquidacionHacienda(s(), l, n);
    }
    void grabar(const liquidacion::LiquidacionHaciendaAGrabar& l) { ASSERT_TRUE(grabado(l)); }
    // The last closed month of both VAT books.
    void cerrado(const char* mes) {
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?, PAR_GEN_ANIOMESIVAVENTAS = ?",
                       {Value(mes), Value(mes)});
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    }
    void vaciar() {
        for (const char* t : {"PARCIALCABEZA", "PARCIALRENGLON", "IECTASCTES", "IECTASCTESIM",
                              "IETIPOSENTRETEN", "AUDITORIA", "IESUCURSALES"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
    }
    std::int32_t filas(const char* tabla) {
        return admin->scalar(std::string("SELECT COUNT(*) FROM ") + tabla).toInt32Or(-1);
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
    // A work date and a session's voucher date that are neither the settlement's.
    s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
    s().GLO_FechaComprobante = db::DateTime::date(2024, 6, 30);
    // A point of sale other than the account's UEN, and a grouping of its own.
    liquidacion::LiquidacionHaciendaAGrabar l = registro();
    l.clave.Sucursal = 3;
    l.puntoVenta = "3";
    l.agrupacion = 4;
    grabar(l);
    prueba::EsperarValores(
        *admin,
        {
            {"a partial settlement's header", "SELECT COUNT(*) FROM PARCIALCABEZA", "1"},
            {"the point of sale", "SELECT PAV_SUCURSALCOMPROBANTE FROM PARCIALCABEZA", "3"},
            {"the account's UEN", "SELECT PAV_CODIGOUENCTA FROM PARCIALCABEZA", "1"},
            {"the entry numerator's next number", "SELECT PAV_ASIENTO FROM PARCIALCABEZA", "501"},
            {"with due dates the header keeps the grouping", "SELECT PAV_CODIGOAGP FROM PARCIALCABEZA", "4"},
            {"and so do the instalments", "SELECT DISTINCT DEU_AGRUPACION FROM IECTASCTES", "4"},
            {"the currency", "SELECT PAV_MONEDA FROM PARCIALCABEZA", "2"},
            {"the settlement's date", "SELECT PAV_FECHA FROM PARCIALCABEZA", "2024-03-05"},
            {"the instalments' voucher date", "SELECT DISTINCT DEU_FECHACBANTE FROM IECTASCTES",
             "2024-03-05"},
            {"the tax item's voucher date", "SELECT DIM_FECHACBANTE FROM IECTASCTESIM", "2024-03-05"},
            {"the register line's key holds the settlement's date",
             "SELECT SUBSTR(PRR_CLAVEMOVIMIENTO, 29, 8) FROM IETIPOSENTRETEN WHERE PRR_CODCOMRETENCION = "
             "'B3895'",
             "20240305"},
            {"the audit row is of the work date", "SELECT AUD_FECHA FROM AUDITORIA", "2024-03-20"},
            {"a line per item, none for the fresh row", "SELECT COUNT(*) FROM PARCIALRENGLON", "3"},
            {"the third line's item", "SELECT PVR_ITEM FROM PARCIALRENGLON WHERE PVR_RENGLON = 3", "10"},
            {"one instalment per due date", "SELECT COUNT(*) FROM IECTASCTES", "2"},
            {"the second instalment's due date", "SELECT DEU_FECHADEUDA FROM IECTASCTES WHERE DEU_CUOTA = 2",
             "2024-05-05"},
            {"its amount in dollars", "SELECT DEU_IMPORTEMONEDA FROM IECTASCTES WHERE DEU_CUOTA = 2", "9.5"},
            {"its amount in pesos", "SELECT DEU_IMPORTELOCAL FROM IECTASCTES WHERE DEU_CUOTA = 2", "28.5"},
            {"the settlement's side", "SELECT DEU_AFECTACION FROM IECTASCTES WHERE DEU_CUOTA = 2", "H"},
            {"no exchange difference", "SELECT DEU_DIFCAMBIO FROM IECTASCTES WHERE DEU_CUOTA = 2", "0"},
            {"nor its amount", "SELECT DEU_IMPORTEDIFCAMBIO FROM IECTASCTES WHERE DEU_CUOTA = 2", "0"},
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
            {"\"BE\": the taxpayer's name", registroDe("PRR_RAZONCERTIFICADO", "B3895"), "Cuenta 100"},
            {"\"BE\": the plan's description as reference", registroDe("PRR_REFERENCIA", "B3895"),
             "Hacienda marzo"},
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
            {"the audit row names the settlement", "SELECT AUD_INFORMACION FROM AUDITORIA",
             "LPH A 0003-00000042 (01-000100) Cuenta 100"},
        });
}

// A settlement saved where the branch keeps no entries has none to delete: its deletion takes every
// row of it and writes its audit row.
TEST_P(HaciendaValoresGrabados, ASettlementWithoutAnEntryIsDeletedWithEveryRow) {
    admin->execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_ASIENTOSMANUALES) VALUES (1, 2)");
    grabar(registro());
    ASSERT_EQ(admin->scalar("SELECT PAV_ASIENTO FROM PARCIALCABEZA").toInt32Or(-1), 0);
    ASSERT_EQ(filas("IECTASCTES"), 2);
    liquidacion::LiquidacionHaciendaAGrabar l = registro();
    l.modo = "B";
    grabar(l);
    prueba::EsperarValores(*admin, {
                                       {"no header", "SELECT COUNT(*) FROM PARCIALCABEZA", "0"},
                                       {"no line", "SELECT COUNT(*) FROM PARCIALRENGLON", "0"},
                                       {"no instalment", "SELECT COUNT(*) FROM IECTASCTES", "0"},
                                       {"the deletion's audit row",
                                        "SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'", "1"},
                                   });
}

// The register line (and tax item) of each accumulator beside a line "N" of 3 x 100 at 10%: its code,
// kind, VAT month, date, base and rate. The perceptions of VAT are dated in the VAT period (the first
// day of the first open month when the settlement's month is closed), the rest on the first due date
// of the plan (its first row, whatever the others' dates); a line at 100% registers the taxed amount.
TEST_P(HaciendaValoresGrabados, TheRegisterLineOfEachAccumulator) {
    struct Caso {
        const char* nombre;
        const char* lado;
        const char* subdiario;
        const char* mesCerrado;
        liquidacion::RenglonHaciendaAGrabar linea;
        double gravado;
        const char *codigo, *tipo, *mes, *fecha, *base, *tasa;
        int impuestos;  // tax items of the code
    };
    const Caso casos[] = {
        {"PE in an open month of the sales book", "V", "V", "202312", renglon(2, 9, 0, 500, 3, 15, "PE"), 300,
         "I3337", "CB", "202403", "2024-03-05", "500", "3", 0},
        {"P in a closed month of the purchases book", "C", "C", "202403", renglon(2, 9, 2, 50, 3, 3, "P"),
         300, "C3337", "CB", "202404", "2024-04-01", "100", "3", 0},
        {"P at 100% takes the taxed amount, its share to the cent", "C", "", "202312",
         renglon(2, 9, 0, 10, 100, 10, "P"), 300, "C3337", "CB", "202403", "2024-03-05", "300", "3.33", 0},
        {"P at 100% without a taxed amount rates 0", "C", "", "202312", renglon(2, 9, 0, 21, 100, 21, "P"), 0,
         "C3337", "CB", "202403", "2024-03-05", "0", "0", 0},
        {"B: quantity times price to the cent", "C", "", "202312", renglon(2, 9, 2, 10.1234, 2, 0.4, "B"),
         300, "C3895", "CB", "202403", "2024-04-20", "20.25", "2", 0},
        {"BCABA", "C", "", "202312", renglon(2, 9, 0, 800, 2, 16, "BCABA"), 300, "C939", "CB", "202403",
         "2024-04-20", "800", "2", 0},
        {"BECAB in a closed month of the sales book", "V", "V", "202403",
         renglon(2, 9, 0, 900, 2.5, 22.5, "BECAB"), 300, "B939", "CB", "202404", "2024-04-20", "900", "2.5",
         1},
        {"RETIB on a sale", "V", "", "202312", renglon(2, 9, 0, 400, -1, -4, "RETIB"), 300, "BAGRO", "RV",
         "202403", "2024-04-20", "400", "1", 0},
        {"RETGA on a sale", "V", "", "202312", renglon(2, 9, 0, 400, -2, -8, "RETGA"), 300, "G2784", "RV",
         "202403", "2024-04-20", "400", "2", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        vaciar();
        cerrado(c.mesCerrado);
        s().GLO_CompraVenta = c.lado;
        s().GLO_SubdiarioIva = c.subdiario;
        liquidacion::LiquidacionHaciendaAGrabar l = registro();
        l.montoGravado = c.gravado;
        l.renglones = {renglon(1, 5, 3, 100, 10, 30, "N"), c.linea};
        // Instalments on different dates, the first one not the earliest.
        l.plan.Cuotas[0].Vencimiento = "20/04/2024";
        grabar(l);
        const std::string de =
            std::string(" FROM IETIPOSENTRETEN WHERE PRR_CODCOMRETENCION = '") + c.codigo + "'";
        prueba::EsperarValores(
            *admin, {
                        {"one register line", "SELECT COUNT(*) FROM IETIPOSENTRETEN", "1"},
                        {"its kind", "SELECT PRR_TIPCOMRETENCION" + de, c.tipo},
                        {"its VAT month", "SELECT PRR_ANIOMES" + de, c.mes},
                        {"its date", "SELECT PRR_FECHAVENCIMIENTO" + de, c.fecha},
                        {"its base", "SELECT PRR_BASERETENCION" + de, c.base},
                        {"its rate", "SELECT PRR_TASA" + de, c.tasa},
                        {"no non-taxable minimum", "SELECT PRR_MINIMONOIMPONIBLE" + de, "0"},
                        {"the tax items of the code",
                         std::string("SELECT COUNT(*) FROM IECTASCTESIM WHERE DIM_CODCOMCONIMPOSITIV = '") +
                             c.codigo + "'",
                         std::to_string(c.impuestos)},
                    });
    }
}

// What is checked before anything is written, against a VAT book whose last closed month is no
// month: a settlement that places nothing in a VAT period saves; one with a register line or an
// entry is refused naming the setting; a plan of the other sign or whose currency column does not
// add up is refused; a book that gives no number stops the save. Nothing is written by a refusal.
TEST_P(HaciendaValoresGrabados, WhatIsCheckedBeforeAnythingIsWritten) {
    const std::string ventas =
        "En Parámetros, el último período cerrado del Subdiario de IVA Ventas (PAR_GEN_ANIOMESIVAVENTAS) no "
        "es "
        "un período aaaamm: \"abcdef\"";
    const std::string compras =
        "En Parámetros, el último período cerrado del Subdiario de IVA Compras (PAR_GEN_ANIOMESIVACOMPRAS) "
        "no es "
        "un período aaaamm: \"abcdef\"";
    using Registro = liquidacion::LiquidacionHaciendaAGrabar;
    // Its RETIV line of item code 1: any item but a fresh row's 0 is a line.
    const auto retiv = [](Registro& l) {
        l.renglones = {renglon(1, 5, 3, 100, 10, 30, "N"), renglon(2, 1, 0, 30, -10, -3, "RETIV")};
    };
    struct Caso {
        const char* nombre;
        const char* lado;
        const char* subdiario;
        std::function<void(Registro&)> preparar;
        std::string mensaje;      // empty: saved
        int registro = 0;         // register lines of a saved one
        const char* baseBE = "";  // the base of its "BE" tax item, when told
        bool aviso = true;        // refused by the check's own warning (else the save's error box)
    };
    const Caso casos[] = {
        {"a sale's RETIV registers", "V", "V", retiv, ventas},
        {"a purchase's RETIV registers nothing", "C", "C", retiv, ""},
        {"a purchase's BE registers", "C", "C", [](Registro&) {}, compras},
        {"a branch that keeps no entries places nothing in a period", "V", "V",
         [&](Registro& l) {
             retiv(l);
             admin->execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_ASIENTOSMANUALES) VALUES (1, 2)");
         },
         ""},
        // Nor instalments: it saves without a plan, which no instalment rule reads.
        {"an installation K writes no register line", "V", "V",
         [&](Registro& l) {
             retiv(l);
             l.instalacionK = true;
             l.plan.Cuotas.clear();
         },
         ""},
        {"the entry of an accounting document", "V", "V",
         [&](Registro& l) {
             l.renglones = {renglon(1, 5, 3, 100, 10, 30, "N")};
             s().GLO_DocContable = "LIQHA";
         },
         ventas},
        {"a plan of the other sign", "V", "",
         [](Registro& l) {
             l.plan.Cuotas = {{"05/04/2024", *db::Currency::parse("28.5"), *db::Currency::parse("85.5")},
                              {"05/05/2024", *db::Currency::parse("-9.5"), *db::Currency::parse("-28.5")}};
         },
         "Verifique Cuotas de Vencimientos\rCuota 2: -28.50 (en moneda -9.50)"},
        {"a plan whose currency column does not add up", "V", "",
         [](Registro& l) { l.plan.Cuotas[1].ImporteMoneda = *db::Currency::parse("9.4"); },
         "No coincide Total Facturado con Total Vencimientos\rTotal Facturado Moneda: 19.00\rTotal "
         "Vencimientos Moneda: 18.90"},
        {"a rate of 0 counts as 1", "V", "",
         [](Registro& l) {
             l.cotizacion = "0";
             for (documents::CuotaVencimiento& c : l.plan.Cuotas) c.ImporteMoneda = c.Importe;
         },
         "", 2, "1000"},
        {"a pre-numbered book that would give 0 says so naming it, and no more", "V", "",
         [&](Registro& l) {
             l.prenumerado = true;
             admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = -1 WHERE TCO_TIPO = 'LP'");
         },
         "está en -1: daría el número 0, y los números empiezan en 1.\r\nAvise por favor a su Administrador "
         "para que lo corrija.\r\nNo se grabó nada.",
         0, "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        vaciar();
        cerrado("abcdef");
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41 WHERE TCO_TIPO = 'LP'");
        s().GLO_CompraVenta = c.lado;
        s().GLO_SubdiarioIva = c.subdiario;
        s().GLO_DocContable = "";
        Registro l = registro();
        c.preparar(l);
        const bool prenumerado = l.prenumerado;
        // A check refuses in its own warning, before the save begins: not in the save's error box.
        if (!c.mensaje.empty() && c.aviso)
            host_.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Atención");
        else if (!c.mensaje.empty())
            host_.expectMessage(c.mensaje, ui::MsgResult::OK);
        s().GLO_Prenumerado = prenumerado;
        const std::size_t antes = host_.messages().size();
        const bool ok = grabado(l);
        s().GLO_Prenumerado = false;
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(ok, c.mensaje.empty());
        if (ok) {
            EXPECT_EQ(host_.messages().size(), antes)
                << "a save that places nothing in a period says nothing";
            EXPECT_EQ(filas("PARCIALCABEZA"), 1);
            EXPECT_EQ(filas("IETIPOSENTRETEN"), c.registro);
            if (*c.baseBE) {
                EXPECT_EQ(admin->scalar(impuestoDe("DIM_BASEIMPONIBLE", "B3895")).toCurrency().toString(),
                          c.baseBE);
            }
            continue;
        }
        for (const char* t : {"PARCIALCABEZA", "PARCIALRENGLON", "IECTASCTES", "IECTASCTESIM",
                              "IETIPOSENTRETEN", "AUDITORIA"})
            EXPECT_EQ(filas(t), 0) << t;
        EXPECT_EQ(admin->scalar("SELECT MAX(SUN_VALOR) FROM IESUCURSALESNUM").toInt32Or(0), 500);
    }
}

// The entry's input line of each accumulator on either side: the account line first, then one per
// row by its side and logical key; an accumulator the model does not know gives an empty key.
TEST_P(HaciendaValoresGrabados, TheEntryKeyOfEachAccumulator) {
    const std::vector<std::string> acumuladores = {
        "N", "O", "I", "ICER", "A", "P", "PE", "B", "BE", "BCABA", "BECAB", "RETIV", "RETIB", "RETGA", "X"};
    const std::vector<std::string> ventas = {"DEUDORES_CEREAL",
                                             "VENTAS",
                                             "VENTAS_NOGRAVADOS",
                                             "IVA",
                                             "IVA",
                                             "IVA_ACRECENTAMIENTO",
                                             "IVA_PERCEPCION",
                                             "IVA_PERCEPCION",
                                             "IB_PERCEPCION",
                                             "IB_PERCEPCION",
                                             "IB_PERCEPCION",
                                             "IB_PERCEPCION",
                                             "RETENCION_IVA",
                                             "RETENCION_INGRESOS_BRUTOS",
                                             "RETENCION_GANANCIAS",
                                             ""};
    std::vector<std::string> compras = ventas;
    compras[0] = "ACREEDORES_CEREAL";
    compras[1] = "COMPRAS";
    compras[2] = "COMPRAS_NOGRAVADOS";
    for (const auto& [lado, claves] : {std::pair{"V", ventas}, std::pair{"C", compras}}) {
        SCOPED_TRACE(lado);
        liquidacion::LiquidacionHaciendaAGrabar l = registro();
        l.compraVenta = lado;
        l.renglones.clear();
        for (const std::string& a : acumuladores)
            l.renglones.push_back(renglon(1, 5, 1, 10, 10, -10, a.c_str()));
        l.renglones.back().afectacion = "H";
        std::vector<std::string> vistas, lados;
        for (const business::RenglonAsiento& r : liquidacion::LineasAsientoHacienda(s(), l)) {
            vistas.push_back(r.ASD_CLAVELOGICAMODELO);
            lados.push_back(r.ASD_COLUMNA);
        }
        EXPECT_EQ(vistas, claves);
        ASSERT_EQ(lados.size(), claves.size());
        EXPECT_EQ(lados.front(), "H");
        EXPECT_EQ(lados[1], "D");
        EXPECT_EQ(lados.back(), "H");
    }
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
