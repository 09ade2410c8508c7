// What a new barter note saved from its record stores, on both engines: the header's number from the
// book, kilos, grain and campaign, each line's number, relation and delivery note, each line's
// application row completed on the note's side with the quantities exchanged, and the audit row.
#include "grain/barter_note/posting/ControlesNotaCanje.h"
#include "grain/barter_note/posting/GrabarNotaCanje.h"
#include "tests/grain/barter_note/NotaCanje.h"
#include "tests/support/ValoresGrabados.h"

namespace {

using namespace notacanjetest;

class NotaCanjeValoresGrabados : public NotaCanje {};
ORV_ON_BOTH_ENGINES(NotaCanjeValoresGrabados);

std::string renglon(const char* columna, int n) {
    return std::string("SELECT ") + columna +
           " FROM NOTACANJERENGLON WHERE RNC_NUMERORENGLON = " + std::to_string(n);
}

// The application row a line settles (its identification, as the selection listed it).
std::string aplicacionDe(const char* columna, int identificacion) {
    return std::string("SELECT ") + columna +
           " FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = " + std::to_string(identificacion);
}

TEST_P(NotaCanjeValoresGrabados, ANewNoteStoresItsHeaderLinesApplicationsAndAudit) {
    // The record as the form fills it from the selection once its checks have summed the kilos, saved
    // with no form.
    // Of code "NKB" (apart from its type), under branch 2 (its own book at 7) and a rate, the third line's
    // delivery note of branch 4 line 2: each stored value shows the field it was read from.
    codigo("NK", "NKB", 30, 3);
    prueba::fila(*admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", Value("NK")},
                  {"TCO_SUCURSAL", Value(i16(2))},
                  {"TCO_LETRA", Value("X")},
                  {"TCO_NUMEROINICIO", Value(7)},
                  {"TCO_TIPOTALONARIO", Value(i16(0))},
                  {"TCO_CODIGOFECHA", Value(i16(0))},
                  {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))}});
    MFRMNotaCanjeRenglon& f = alta();
    ASSERT_TRUE(f.ValidarNotaCanje());
    cn::NotaCanjeAGrabar nota = f.ArmarNotaCanjeAGrabar();
    form_.reset();
    nota.clave.Codigo = "NKB";
    nota.clave.Sucursal = 2;
    nota.cambio = "1050.5";
    nota.renglones[2].remitoSucursal = 4;
    nota.renglones[2].remitoRenglon = 2;
    ASSERT_TRUE(cn::GrabarNotaCanje(s(), nota));
    prueba::EsperarValores(
        *admin,
        {
            {"one header", "SELECT COUNT(*) FROM NOTACANJECABEZA", "1"},
            {"the book's number", "SELECT CNC_NUMEROCOMPROBANTE FROM NOTACANJECABEZA", "7"},
            {"the note's code", "SELECT CNC_CODIGOCOMPROBANTE FROM NOTACANJECABEZA", "NKB"},
            {"the note's branch", "SELECT CNC_SUCURSALCOMPROBANTE FROM NOTACANJECABEZA", "2"},
            {"the rate", "SELECT CNC_CAMBIO FROM NOTACANJECABEZA", "1050.5"},
            {"an addition", "SELECT TRA_OPERACION FROM NOTACANJECABEZA", "A"},
            {"the kilos to return: 3 x 20 x (1 + 2 + 1.25)",
             "SELECT CNC_CANTIDADDEVOLVER FROM NOTACANJECABEZA", "255"},
            {"the grain", "SELECT CNC_CARGA FROM NOTACANJECABEZA", "1"},
            {"the campaign", "SELECT CNC_CAMPANIA FROM NOTACANJECABEZA", "2023"},
            {"the account's name", "SELECT CNC_RAZONSOCIALMAE FROM NOTACANJECABEZA", "O'Neil, Hnos."},
            {"three lines", "SELECT COUNT(*) FROM NOTACANJERENGLON", "3"},
            {"the third line's relation", renglon("RNC_RELACIONCANJE", 3), "1.25"},
            {"the quantity exchanged", renglon("RNC_CANTIDAD", 3), "3"},
            {"its delivery note", renglon("RNC_REMITONUMERO", 3), "503"},
            {"its delivery note's branch", renglon("RNC_REMITOSUCURSAL", 3), "4"},
            {"its delivery note's line", renglon("RNC_REMITORENGLON", 3), "2"},
            {"its delivery note's date", renglon("RNC_REMITOFECHA", 3), "2024-02-10"},
            {"its order's date", renglon("RNC_PEDIDOFECHA", 3), "2024-02-01"},
            {"the line under the note's branch", renglon("RNC_SUCURSALCOMPROBANTE", 3), "2"},
            {"the line under the account's unit", renglon("RNC_CODIGOUENCTA", 3), "1"},
            {"the line added", renglon("TRA_OPERACION", 3), "A"},
            {"the item group", renglon("RNC_RUBRO", 3), "1"},
            {"the item group as its subgroup too", renglon("RNC_SUBRUBRO", 3), "1"},
            {"each line settles its application row",
             "SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE "
             "ARF_FACTURATIPO = 'NK'",
             "3"},
            {"the application row on the note's side", aplicacionDe("ARF_AFECTACION", 2), "D"},
            {"settled by the note", aplicacionDe("ARF_FACTURATIPO", 2), "NK"},
            {"by its number", aplicacionDe("ARF_FACTURANUMERO", 2), "7"},
            {"under its branch", aplicacionDe("ARF_FACTURASUCURSAL", 2), "2"},
            {"by the line's number", aplicacionDe("ARF_FACTURARENGLON", 2), "2"},
            {"the quantity exchanged on the invoice side", aplicacionDe("ARF_FACTURACANTIDAD", 2), "3"},
            {"an addition audited", "SELECT AUD_OPERACION FROM AUDITORIA", "A"},
            {"the audit names the note and its account", "SELECT AUD_INFORMACION FROM AUDITORIA",
             "NKB X 0002-00000007 (01-000100) O'Neil, Hnos."},
            {"the branch's book left on the next number",
             "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NK' AND TCO_SUCURSAL = 2", "8"},
            {"the other branch's book as it was",
             "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NK' AND TCO_SUCURSAL = 1", "7"},
        });
}

// A line added while modifying is written with its number and settles its application row on the
// note's side; a line whose relation changed keeps it as typed (a decimal comma too), the header its new
// rate; the stored lines marked as they are stay untouched. An added line whose application row another
// voucher took meanwhile stops the modification: the box naming it, and the note as it was. The note is of
// branch 2, so that its key's branch and its account's unit differ.
TEST_P(NotaCanjeValoresGrabados, ALineAddedOnModifyIsStoredAndSettlesItsApplicationRow) {
    MFRMNotaCanjeRenglon& f = alta();
    ASSERT_TRUE(f.ValidarNotaCanje());
    cn::NotaCanjeAGrabar nota = f.ArmarNotaCanjeAGrabar();
    form_.reset();
    nota.clave.Sucursal = 2;
    cn::NotaCanjeAGrabar dos = nota;
    dos.renglones.pop_back();
    ASSERT_TRUE(cn::GrabarNotaCanje(s(), dos));
    ASSERT_EQ(contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO = 'NK'"), 2);
    cn::NotaCanjeAGrabar modificada = nota;
    modificada.modo = "M";
    for (cn::RenglonNotaCanjeAGrabar& r : modificada.renglones) r.accion = "C";
    modificada.renglones.back().accion = "A";
    {
        // Another voucher took the added line's application row meanwhile.
        admin->execute(
            "UPDATE APLIFACVTAREMITO SET ARF_FACTURATIPO = 'FA', ARF_FACTURACODIGO = 'FV', ARF_FACTURALETRA "
            "= "
            "'A', ARF_FACTURASUCURSAL = 3, ARF_FACTURANUMERO = 120, ARF_FACTURARENGLON = 1 WHERE "
            "TRA_IDENTIFICACION = 3");
        host_.expectMessage(
            ui::MsgIcon::Exclamation,
            "El renglón 3 de la Nota de Canje (remito RP R 0001-00000503, renglón 1) ya fue "
            "aplicado por FV A 0003-00000120, renglón 1, mientras se cargaba la nota. Quítelo y "
            "vuelva a elegir los renglones pendientes.",
            ui::MsgResult::OK, "Atención");
        EXPECT_FALSE(cn::GrabarNotaCanje(s(), modificada));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM NOTACANJERENGLON"), 2);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M'"), 0);
        admin->execute(
            "UPDATE APLIFACVTAREMITO SET ARF_FACTURATIPO = NULL, ARF_FACTURACODIGO = NULL, ARF_FACTURALETRA "
            "= "
            "NULL, ARF_FACTURASUCURSAL = NULL, ARF_FACTURANUMERO = NULL, ARF_FACTURARENGLON = NULL WHERE "
            "TRA_IDENTIFICACION = 3");
    }
    // The stored line 2 (its number in the delivery note's line column, as the form loads it).
    modificada.renglones[1].accion = "M";
    modificada.renglones[1].remitoRenglon = 2;
    modificada.renglones[1].relacion = "2,5";
    modificada.cambio = "980.25";
    modificada.precio = "312.5";
    ASSERT_TRUE(cn::GrabarNotaCanje(s(), modificada));
    prueba::EsperarValores(
        *admin,
        {
            {"three lines", "SELECT COUNT(*) FROM NOTACANJERENGLON", "3"},
            {"the changed line's relation", renglon("RNC_RELACIONCANJE", 2), "2.5"},
            {"the first line as it was", renglon("RNC_RELACIONCANJE", 1), "1"},
            {"the new rate", "SELECT CNC_CAMBIO FROM NOTACANJECABEZA", "980.25"},
            {"the new price", "SELECT CNC_PRECIO FROM NOTACANJECABEZA", "312.5"},
            {"a modification", "SELECT TRA_OPERACION FROM NOTACANJECABEZA", "M"},
            {"the added line's relation", renglon("RNC_RELACIONCANJE", 3), "1.25"},
            {"its delivery note", renglon("RNC_REMITONUMERO", 3), "503"},
            {"its application row settled by the note", aplicacionDe("ARF_FACTURATIPO", 3), "NK"},
            {"by the line's number", aplicacionDe("ARF_FACTURARENGLON", 3), "3"},
            {"with the quantity exchanged", aplicacionDe("ARF_FACTURACANTIDAD", 3), "3"},
            {"the rows settled by the note",
             "SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO = 'NK'", "3"},
            {"the modification audited", "SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M'", "1"},
        });
}

// A step of a modification or a deletion that the database refuses stops the save: the box, and the
// stored note, its lines, their application rows and the audit as they were. So does a record whose
// mode is none of add, modify or delete.
TEST_P(NotaCanjeValoresGrabados, AStepThatFailsLeavesTheStoredNoteAsItWas) {
    grabarAlta();
    if (HasFatalFailure()) return;
    const auto comoEstaba = [&] {
        prueba::EsperarValores(
            *admin, {
                        {"the header", "SELECT COUNT(*) FROM NOTACANJECABEZA", "1"},
                        {"its lines", "SELECT COUNT(*) FROM NOTACANJERENGLON", "3"},
                        {"line 2's relation", renglon("RNC_RELACIONCANJE", 2), "2"},
                        {"the rows settled by the note",
                         "SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO = 'NK'", "3"},
                        {"only the addition audited", "SELECT COUNT(*) FROM AUDITORIA", "1"},
                    });
    };
    struct Caso {
        const char* que;
        const char* modo;
        const char* procedimiento;
        int llamada;
    };
    for (const Caso& c :
         {Caso{"modify: the changed line", "M", "Modi_NotaCanjeRenglon", 1},
          Caso{"delete: the note", "B", "BAJA_NOTACANJE", 1},
          Caso{"delete: the second line's application row", "B", "Baja_APLIFACVTAREMITO", 2}}) {
        SCOPED_TRACE(c.que);
        prueba::CatalogoConFallaEn catalogo(c.procedimiento, c.llamada, 547);
        const db::Catalogue* antes = s().Catalogo;
        s().Catalogo = catalogo.get();
        MFRMNotaCanjeRenglon& f = abrir(c.modo);
        if (std::string(c.modo) == "M") {
            f.FSPRCanjeRenglon.setActiveCell(2, cn::ColRelacion);
            f.FSPRCanjeRenglon.setValue(2, cn::ColRelacion, "3");
            f.FSPRCanjeRenglon.onGridChange(cn::ColRelacion, 2);
        }
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", ui::MsgResult::OK);
        f.SCMDGrabar_Click();
        EXPECT_EQ(s().GLO_Respuesta, Value(false));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        form_.reset();
        s().Catalogo = antes;
        comoEstaba();
    }
    MFRMNotaCanjeRenglon& f = abrir("C");
    cn::NotaCanjeAGrabar consulta = f.ArmarNotaCanjeAGrabar();
    form_.reset();
    consulta.modo = "C";
    EXPECT_FALSE(cn::GrabarNotaCanje(s(), consulta));
    comoEstaba();
    // A note another station deleted meanwhile: its header's writer finds nothing to change and answers
    // 1, which the box shows.
    cn::NotaCanjeAGrabar borrada = consulta;
    borrada.modo = "M";
    admin->execute("DELETE FROM NOTACANJERENGLON");
    admin->execute("DELETE FROM NOTACANJECABEZA");
    host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", ui::MsgResult::OK);
    EXPECT_FALSE(cn::GrabarNotaCanje(s(), borrada));
    ASSERT_NE(host_.lastMessage(), nullptr);
    EXPECT_NE(host_.lastMessage()->text.find("MODI_NOTACANJECABEZA"), std::string::npos)
        << host_.lastMessage()->text;
    EXPECT_NE(host_.lastMessage()->text.find("Error Interno: 1"), std::string::npos)
        << host_.lastMessage()->text;
    EXPECT_EQ(filas("AUDITORIA"), 1);
}

// A company database without one of the note's writers: the save stops with that writer's step named
// in its box, and nothing stays written.
TEST_P(NotaCanjeValoresGrabados, ADatabaseWithoutAWritersProcedure) {
    MFRMNotaCanjeRenglon& f = alta();
    ASSERT_TRUE(f.ValidarNotaCanje());
    const cn::NotaCanjeAGrabar nota = f.ArmarNotaCanjeAGrabar();
    form_.reset();
    for (const auto& [procedimiento, paso] : {std::pair{"ALTA_NOTACANJECABEZA", "GrabarAltaCabeza"},
                                              std::pair{"Alta_Notacanjerenglon", "GrabarAltaRenglones"}}) {
        SCOPED_TRACE(procedimiento);
        const prueba::CatalogoSin sin(procedimiento);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = sin.get();
        host_.expectMessage(std::string("Ha Ocurrido un Error al Intentar Grabar en:  ") + paso,
                            ui::MsgResult::OK);
        EXPECT_FALSE(cn::GrabarNotaCanje(s(), nota));
        s().Catalogo = propio;
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(s().ProcesoGrabacion, paso);
        EXPECT_EQ(filas("NOTACANJECABEZA") + filas("NOTACANJERENGLON") + filas("AUDITORIA"), 0);
    }
}

// The print's listing takes the lines of its own note: not those of another note under the same key
// but its code.
TEST_P(NotaCanjeValoresGrabados, TheListingTakesTheLinesOfItsOwnNote) {
    grabarAlta();
    if (HasFatalFailure()) return;
    admin->execute(
        "INSERT INTO NOTACANJECABEZA (CNC_TIPOCOMPROBANTE, CNC_CODIGOCOMPROBANTE, CNC_LETRACOMPROBANTE, "
        "CNC_SUCURSALCOMPROBANTE, CNC_NUMEROCOMPROBANTE, CNC_CODIGOUENCTA, CNC_CODIGOMAE, CNC_FECHA) SELECT "
        "CNC_TIPOCOMPROBANTE, 'NKB', CNC_LETRACOMPROBANTE, CNC_SUCURSALCOMPROBANTE, CNC_NUMEROCOMPROBANTE, "
        "CNC_CODIGOUENCTA, CNC_CODIGOMAE, CNC_FECHA FROM NOTACANJECABEZA");
    admin->execute(
        "INSERT INTO NOTACANJERENGLON (RNC_TIPOCOMPROBANTE, RNC_CODIGOCOMPROBANTE, RNC_LETRACOMPROBANTE, "
        "RNC_SUCURSALCOMPROBANTE, RNC_NUMEROCOMPROBANTE, RNC_NUMERORENGLON, RNC_FECHA, RNC_CODIGOUENCTA, "
        "RNC_CODIGOMAE, RNC_CANTIDAD) SELECT RNC_TIPOCOMPROBANTE, 'NKB', RNC_LETRACOMPROBANTE, "
        "RNC_SUCURSALCOMPROBANTE, RNC_NUMEROCOMPROBANTE, 9, RNC_FECHA, RNC_CODIGOUENCTA, RNC_CODIGOMAE, 5 "
        "FROM "
        "NOTACANJERENGLON WHERE RNC_NUMERORENGLON = 1");
    db::RecordSet r = db::Catalogue::global()
                          .call(*admin, "List_ComprobanteNotaCanje",
                                {Value("NK"), Value("NK"), Value("X"), Value(i16(1)), Value(7),
                                 Value("20240305"), Value(i16(1)), Value(100)})
                          .firstResult();
    std::vector<std::string> renglones;
    for (; !r.eof(); r.moveNext())
        renglones.push_back(r["RNC_NUMERORENGLON"].toText() + ": " + r["RNC_DEVOLVER"].toText());
    EXPECT_EQ(renglones, (std::vector<std::string>{"1: 60", "2: 120", "3: 75"}));
}

// The record's own checks, as any caller of the record meets them, at their limits: a new line's
// exchanged quantity within what was delivered (a return's within its negative delivery), the relation
// and price to four decimals, the grain and the sale place codes that fit their columns. Each row
// changes one value of the good note; an empty cause means the note passes.
TEST_P(NotaCanjeValoresGrabados, TheRecordChecksAtTheirLimits) {
    prueba::fila(*admin, "CARGAS", {{"CAR_CODIGO", Value(i16(10))}, {"CAR_DESCRIPCION", Value("GIRASOL")}});
    MFRMNotaCanjeRenglon& f = alta();
    ASSERT_TRUE(f.ValidarNotaCanje());
    const cn::NotaCanjeAGrabar buena = f.ArmarNotaCanjeAGrabar();
    form_.reset();
    const std::string kCanje = "Valor inválido en Cantidad a Canjear del renglón 1: ";
    const auto positivo = [&](const char* entregado) {
        return kCanje + "debe ser mayor que 0 y menor o igual a lo entregado (" + entregado + ").";
    };
    const auto devolucion = [&](const char* entregado) {
        return kCanje + "en una devolución debe ser menor que 0 y no menor que lo entregado (" + entregado +
               ").";
    };
    struct Caso {
        const char* que;
        std::function<void(cn::NotaCanjeAGrabar&)> cambio;
        std::string causa;
    };
    const auto linea = [](double entregado, double canje, const char* accion = nullptr) {
        return [=](cn::NotaCanjeAGrabar& n) {
            n.renglones[0].entregado = entregado;
            n.renglones[0].canje = canje;
            if (accion) n.renglones[0].accion = accion;
        };
    };
    const auto modificada = [](double entregado, double canje, const char* accion) {
        return [=](cn::NotaCanjeAGrabar& n) {
            n.modo = "M";
            n.renglones[0].entregado = entregado;
            n.renglones[0].canje = canje;
            n.renglones[0].accion = accion;
        };
    };
    const std::vector<Caso> casos = {
        {"the good note", [](cn::NotaCanjeAGrabar&) {}, ""},
        {"below one: all of it", linea(0.5, 0.5), ""},
        {"below one: more than delivered", linea(0.5, 0.7), positivo("0.5")},
        {"a fraction delivered, shown as typed", linea(2.5, 3), positivo("2.5")},
        {"a return of all of it", linea(-2, -2), ""},
        {"a return beyond its delivery", linea(-2, -2.5), devolucion("-2")},
        {"a return of nothing", linea(-2, 0), devolucion("-2")},
        {"a return exchanged positive", linea(-2, 0.5), devolucion("-2")},
        {"nothing delivered, read as -0, shown as 0", linea(-0.0, 1), positivo("0")},
        {"a new note's line whatever its mark", linea(3, 4, ""), positivo("3")},
        {"a line added on modify", modificada(3, 4, "A"), positivo("3")},
        {"a stored line as it is: nothing of it written", modificada(3, 4, "C"), ""},
        {"the relation to four decimals", [](cn::NotaCanjeAGrabar& n) { n.renglones[0].relacion = "1.2345"; },
         ""},
        {"the relation to five", [](cn::NotaCanjeAGrabar& n) { n.renglones[0].relacion = "1.23456"; },
         "Valor inválido en Relación del renglón 1: admite hasta 4 decimales."},
        {"the price to four decimals", [](cn::NotaCanjeAGrabar& n) { n.precio = "1.2345"; }, ""},
        {"the price to five", [](cn::NotaCanjeAGrabar& n) { n.precio = "1.23456"; },
         "Valor inválido en Precio: admite hasta 4 decimales."},
        {"the rate to six decimals", [](cn::NotaCanjeAGrabar& n) { n.cambio = "1050.123456"; }, ""},
        {"the rate to seven", [](cn::NotaCanjeAGrabar& n) { n.cambio = "1050.1234567"; },
         "Valor inválido en Cotización: admite hasta 6 decimales."},
        {"the kilos to return with decimals", [](cn::NotaCanjeAGrabar& n) { n.total = "255.5"; },
         "Valor inválido en Total a Devolver: admite hasta 0 decimales."},
        {"grain 10", [](cn::NotaCanjeAGrabar& n) { n.carga = "10"; }, ""},
        {"a grain code of 18 digits", [](cn::NotaCanjeAGrabar& n) { n.carga = "123456789012345678"; },
         "Valor inválido en Carga: la carga 123456789012345678 no existe."},
        {"a grain code of 19 digits", [](cn::NotaCanjeAGrabar& n) { n.carga = "1234567890123456789"; },
         "Valor inválido en Carga: \"1234567890123456789\" no es un código de carga."},
        {"the largest sale place", [](cn::NotaCanjeAGrabar& n) { n.plazaVenta = "32767"; }, ""},
        {"a sale place beyond its column", [](cn::NotaCanjeAGrabar& n) { n.plazaVenta = "32768"; },
         "Valor inválido en Plaza Venta: \"32768\" no es un código de plaza."},
        {"a sale place that is no number", [](cn::NotaCanjeAGrabar& n) { n.plazaVenta = "abc"; },
         "Valor inválido en Plaza Venta: \"abc\" no es un código de plaza."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        cn::NotaCanjeAGrabar n = buena;
        c.cambio(n);
        EXPECT_EQ(cn::CausaNotaCanjeInvalida(s(), n).value_or(""), c.causa);
    }
}

}  // namespace
