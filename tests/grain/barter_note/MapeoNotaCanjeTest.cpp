// Each field of a new barter note's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): note NK X 3-7 of account 1-100, in dollars at 1050.50, of two lines on the
// application rows 41 and 42, each value of one kind its own, saved into a fresh company and then once
// per field with only that field changed. Through it the order lines' application writer.
#include "grain/barter_note/posting/GrabarNotaCanje.h"
#include "tests/grain/barter_note/NotaCanje.h"
#include "tests/support/MapeoDiaTrabajo.h"
#include "tests/support/MapeoGrabacion.h"

#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace notacanjetest;
using R = cn::NotaCanjeAGrabar;
using prueba::Clase;

// Each changed value in the table below needs something to land on, so this fixture lays down the
// rows the changes reach besides those the base record uses. Every save goes through grabar, which
// leaves the saved company behind for the comparison.
class MapeoNotaCanje : public NotaCanje {
  protected:
    void SetUp() override {
        NotaCanje::SetUp();
        // A skip raised in the base SetUp ends only that function, so control comes back here.
        // Without this check the rows below would be written through admin although the test is
        // not going to run.
        if (IsSkipped()) return;
        // The two lines' application rows and two more, and a second note code; the sale places 5 and 6.
        identificacion_ = 40;
        // The order of these four calls matters, since the rows are numbered on from 40. The
        // record's lines name 41 and 42, and the "application row" change adds 2, so the lines
        // move to 43 and 44. Moving a line by 1 instead would put the first one on the second
        // line's row.
        aplicacion(1, 1, 501, 0, 10);
        aplicacion(2, 1, 502, 0, 10);
        aplicacion(3, 1, 503, 0, 10);
        aplicacion(3, 1, 504, 0, 10);
        // The record is saved under NKB and the row for the note's code changes it to NK, so the
        // change stays within the same type.
        codigo("NK", "NKB", 30, 3);
        // The book matches the record by type NK, branch 3 and letter X. Its next number, 27,
        // differs from the typed 7, so the two can be told apart in the stored note. Its last
        // generation, 20 February, is earlier than both working days the test uses, so a save that
        // dates the book shows up as a changed column.
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value("NK")},
                      {"TCO_SUCURSAL", Value(i16(3))},
                      {"TCO_LETRA", Value("X")},
                      {"TCO_NUMEROINICIO", Value(27)},
                      {"TCO_TIPOTALONARIO", Value(i16(0))},
                      {"TCO_CODIGOFECHA", Value(i16(0))},
                      {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))}});
        for (int p : {5, 6})
            prueba::fila(
                *admin, "PLAZASVENTA",
                {{"PLA_CODIGO", Value(i16(p))}, {"PLA_DESCRIPCION", Value("Plaza " + std::to_string(p))}});
    }
    // Each call starts from a new company, so number 7 can be saved again and again and what is
    // read afterwards comes from this one record. The day is a parameter because the comparison
    // saves the same record under different working days.
    db::Connection& grabar(const R& n, const db::DateTime& dia = db::DateTime::date(2024, 3, 12)) {
        empresaNueva();
        // The session's working day, a week after the note's date.
        s().GLO_FechaResto = dia;
        // A fatal gtest assertion can stand only in a function returning void, and this one
        // returns a connection, so a refused save is reported by throwing. It also stops the
        // comparison from reading a company that holds no note.
        if (!cn::GrabarNotaCanje(s(), n)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};
// A TEST_P body runs only through an instantiation of its suite. This gives it one, with the
// engine as the parameter.
ORV_ON_BOTH_ENGINES(MapeoNotaCanje);

R Registro() {
    R n;
    n.modo = "A";
    // The key is filled by position: type, code, letter, branch, number, account's UEN, account,
    // date. Several neighbours are plain integers, so a swapped pair would still compile and would
    // put one field's value under another's name.
    n.clave = {"NK", "NKB", "X", 3, 7, 1, 100, db::DateTime::date(2024, 3, 5)};
    n.prenumerado = false;
    n.nombre = "O'Neil, Hnos.";
    n.comprobante = "Nota de Canje";
    n.afectacion = "D";
    // The kilos are typed on the note and are not the sum of its lines: the lines deliver 3100.70
    // and exchange 2300.90. That is why the quantity rows of the lines do not list
    // CNC_CANTIDADDEVOLVER.
    n.total = "2501";
    n.observaciones = "Canje de semilla";
    n.carga = "2";
    n.campania = 2023;
    n.precio = "1234.56";
    n.moneda = 4;
    n.plazaVenta = "5";
    n.cambio = "1050.50";
    // Builds a line from a few arguments so that its many codes stay distinct. The numeric ones
    // count up from base: 110 gives 111 to 118 and 210 gives 211 to 218, with no overlap between
    // the lines. The text ones carry the remito argument as a suffix, so "A" gives RA, RCA, PA and
    // PCA.
    const auto linea = [](int fila, const char* rubro, std::int32_t articulo, double entregado, double canje,
                          const char* relacion, const char* fechaRemito, const char* remito, int base,
                          std::int32_t identificacion, const char* fechaPedido) {
        cn::RenglonNotaCanjeAGrabar r;
        r.fila = fila;
        r.accion = "A";
        r.rubro = rubro;
        r.articulo = articulo;
        r.entregado = entregado;
        r.canje = canje;
        r.relacion = relacion;
        r.fechaRemito = fechaRemito;
        r.remitoTipo = std::string("R") + remito;
        r.remitoCodigo = std::string("RC") + remito;
        // The letter hangs on the remito argument: "A" gives R here and P for the order, anything
        // else S and Q. With the note's own X, the five letters of the record all differ.
        r.remitoLetra = remito[0] == 'A' ? "R" : "S";
        r.remitoSucursal = base + 1;
        r.remitoNumero = base + 2;
        r.remitoRenglon = base + 3;
        r.entradaSalida = "S";
        r.uenVendedor = base + 4;
        r.vendedor = base + 5;
        r.pedidoTipo = std::string("P") + remito;
        r.pedidoCodigo = std::string("PC") + remito;
        r.pedidoLetra = remito[0] == 'A' ? "P" : "Q";
        r.pedidoSucursal = base + 6;
        r.pedidoNumero = base + 7;
        r.pedidoRenglon = base + 8;
        r.fechaPedido = fechaPedido;
        r.identificacion = identificacion;
        return r;
    };
    // Dates go in as day/month/year text. The four are different days of February, apart from the
    // note's date and the working days, so a date found in a column names its field.
    n.renglones = {linea(8, "11", 15, 1500.25, 1200.35, "20", "10/02/2024", "A", 110, 41, "01/02/2024"),
                   linea(9, "12", 16, 1600.45, 1100.55, "25", "11/02/2024", "B", 210, 42, "02/02/2024")};
    return n;
}

// The columns a line's field feeds, by the field's name in the table below. The quantity delivered goes
// to the application row's writer as the pending quantity, which it does not keep: what stays pending
// it takes from the stored row.
std::vector<std::string> ColumnasLinea(const std::string& campo) {
    // The map is built once and serves both lines, because a field feeds the same columns
    // whichever line holds it. Only the value tells the lines apart.
    static const std::map<std::string, std::vector<std::string>> columnas = {
        {"number", {"APLIFACVTAREMITO.ARF_FACTURARENGLON", "NOTACANJERENGLON.RNC_NUMERORENGLON"}},
        {"item group", {"NOTACANJERENGLON.RNC_RUBRO", "NOTACANJERENGLON.RNC_SUBRUBRO"}},
        {"item", {"NOTACANJERENGLON.RNC_ARTICULO"}},
        {"quantity delivered", {}},
        {"quantity exchanged", {"APLIFACVTAREMITO.ARF_FACTURACANTIDAD", "NOTACANJERENGLON.RNC_CANTIDAD"}},
        {"relation", {"NOTACANJERENGLON.RNC_RELACIONCANJE"}},
        {"delivery note's date", {"NOTACANJERENGLON.RNC_REMITOFECHA"}},
        {"delivery note's type", {"NOTACANJERENGLON.RNC_REMITOTIPO"}},
        {"delivery note's code", {"NOTACANJERENGLON.RNC_REMITOCODIGO"}},
        {"delivery note's letter", {"NOTACANJERENGLON.RNC_REMITOLETRA"}},
        {"delivery note's branch", {"NOTACANJERENGLON.RNC_REMITOSUCURSAL"}},
        {"delivery note's number", {"NOTACANJERENGLON.RNC_REMITONUMERO"}},
        {"delivery note's line", {"NOTACANJERENGLON.RNC_REMITORENGLON"}},
        {"entry or exit", {"NOTACANJERENGLON.RNC_REMITOENTRADASALIDA"}},
        {"seller's UEN", {"NOTACANJERENGLON.RNC_UENVENDEDOR"}},
        {"seller", {"NOTACANJERENGLON.RNC_VENDEDOR"}},
        {"order's type", {"NOTACANJERENGLON.RNC_PEDIDOTIPO"}},
        {"order's code", {"NOTACANJERENGLON.RNC_PEDIDOCODIGO"}},
        {"order's letter", {"NOTACANJERENGLON.RNC_PEDIDOLETRA"}},
        {"order's branch", {"NOTACANJERENGLON.RNC_PEDIDOSUCURSAL"}},
        {"order's number", {"NOTACANJERENGLON.RNC_PEDIDONUMERO"}},
        {"order's line", {"NOTACANJERENGLON.RNC_PEDIDORENGLON"}},
        {"order's date", {"NOTACANJERENGLON.RNC_PEDIDOFECHA"}},
        // Another application row takes the note's side in the row's place.
        {"application row",
         {"APLIFACVTAREMITO.ARF_AFECTACION", "APLIFACVTAREMITO.ARF_FACTURACANTIDAD",
          "APLIFACVTAREMITO.ARF_FACTURACODIGO", "APLIFACVTAREMITO.ARF_FACTURAFECHA",
          "APLIFACVTAREMITO.ARF_FACTURALETRA", "APLIFACVTAREMITO.ARF_FACTURANUMERO",
          "APLIFACVTAREMITO.ARF_FACTURARENGLON", "APLIFACVTAREMITO.ARF_FACTURASUCURSAL",
          "APLIFACVTAREMITO.ARF_FACTURATIPO"}},
    };
    // A name without an entry makes at() throw std::out_of_range, so a field added to celdas
    // without its columns here stops the test while the table is being built, before anything is
    // saved.
    return columnas.at(campo);
}

// The note's own fields are written out as rows by hand. The line fields are described once in
// celdas and multiplied by the two lines, and the whole table then goes to one comparison that
// does the saving through grabar.
TEST_P(MapeoNotaCanje, EachFieldOfANewNoteFeedsItsColumns) {
    // Gives a function that picks line i out of whatever record it is handed, so a change reaches
    // the copy being saved and not the base record. The declared reference return is needed: a
    // deduced type would yield a copy of the line. The index is captured by value because the
    // function outlives this call.
    const auto linea = [](std::size_t i) {
        return [i](R& n) -> cn::RenglonNotaCanjeAGrabar& { return n.renglones[i]; };
    };
    // A row holds the field's name, its kind, the base value as text, the change and the columns
    // that change touches; a sixth part, where given, fixes the value of a further column. The
    // base value is a literal, so editing Registro means editing it here too. Dates are written
    // year first, as in "2024-03-05".
    std::vector<prueba::CampoGrabado<R>> tabla = {
        {"the note's code",
         Clase::Codigo,
         "NKB",
         [](R& n) { n.clave.Codigo = "NK"; },
         {"APLIFACVTAREMITO.ARF_FACTURACODIGO", "AUDITORIA.AUD_INFORMACION",
          "NOTACANJECABEZA.CNC_CODIGOCOMPROBANTE", "NOTACANJERENGLON.RNC_CODIGOCOMPROBANTE"}},
        {"the note's letter",
         Clase::Codigo,
         "X",
         [](R& n) { n.clave.Letra = "W"; },
         {"APLIFACVTAREMITO.ARF_FACTURALETRA", "AUDITORIA.AUD_INFORMACION",
          "NOTACANJECABEZA.CNC_LETRACOMPROBANTE", "NOTACANJERENGLON.RNC_LETRACOMPROBANTE"}},
        {"the note's branch",
         Clase::Codigo,
         "3",
         [](R& n) { n.clave.Sucursal = 13; },
         {"APLIFACVTAREMITO.ARF_FACTURASUCURSAL", "AUDITORIA.AUD_INFORMACION",
          "NOTACANJECABEZA.CNC_SUCURSALCOMPROBANTE", "NOTACANJERENGLON.RNC_SUCURSALCOMPROBANTE"}},
        // Its audit row, written anew, is dated the session's working day, not the note's.
        {"the note's number",
         Clase::Codigo,
         "7",
         [](R& n) { n.clave.Numero = 17; },
         {"APLIFACVTAREMITO.ARF_FACTURANUMERO", "AUDITORIA.AUD_INFORMACION",
          "NOTACANJECABEZA.CNC_NUMEROCOMPROBANTE", "NOTACANJERENGLON.RNC_NUMEROCOMPROBANTE"},
         {{"AUDITORIA.AUD_FECHA", "2024-03-12"}}},
        {"the account's UEN",
         Clase::Codigo,
         "1",
         [](R& n) { n.clave.UenCuenta = 2; },
         {"AUDITORIA.AUD_INFORMACION", "NOTACANJECABEZA.CNC_CODIGOUENCTA",
          "NOTACANJERENGLON.RNC_CODIGOUENCTA"}},
        {"the account",
         Clase::Codigo,
         "100",
         [](R& n) { n.clave.CodigoCuenta = 101; },
         {"AUDITORIA.AUD_INFORMACION", "NOTACANJECABEZA.CNC_CODIGOMAE", "NOTACANJERENGLON.RNC_CODIGOMAE"}},
        {"the note's date",
         Clase::Fecha,
         "2024-03-05",
         [](R& n) { n.clave.Fecha = db::DateTime::date(2024, 3, 6); },
         {"APLIFACVTAREMITO.ARF_FACTURAFECHA", "NOTACANJECABEZA.CNC_FECHA", "NOTACANJERENGLON.RNC_FECHA"}},
        // A pre-numbered book gives the note its number (27) in place of the typed one and moves on.
        {"a pre-numbered book",
         Clase::Opcion,
         "0",
         [](R& n) { n.prenumerado = true; },
         {"APLIFACVTAREMITO.ARF_FACTURANUMERO", "AUDITORIA.AUD_INFORMACION", "IETCOMPROBSUC.TCO_NUMEROINICIO",
          "IETCOMPROBSUC.TCO_ULTIMAGENERACION", "NOTACANJECABEZA.CNC_NUMEROCOMPROBANTE",
          "NOTACANJERENGLON.RNC_NUMEROCOMPROBANTE"}},
        {"the account's name",
         Clase::Texto,
         "O'Neil, Hnos.",
         [](R& n) { n.nombre = "O'Neil Hermanos"; },
         {"AUDITORIA.AUD_INFORMACION", "NOTACANJECABEZA.CNC_RAZONSOCIALMAE"}},
        {"the code's denomination",
         Clase::Texto,
         "Nota de Canje",
         [](R& n) { n.comprobante = "Canje"; },
         {"AUDITORIA.AUD_TABLA"}},
        {"the code's side",
         Clase::Opcion,
         "D",
         [](R& n) { n.afectacion = "H"; },
         {"APLIFACVTAREMITO.ARF_AFECTACION"}},
        // Whole kilos: told apart from the codes, whose kind of number they share.
        {"the kilos to return",
         Clase::Codigo,
         "2501",
         [](R& n) { n.total = "2511"; },
         {"NOTACANJECABEZA.CNC_CANTIDADDEVOLVER"}},
        {"the observations",
         Clase::Texto,
         "Canje de semilla",
         [](R& n) { n.observaciones = "Canje de maiz"; },
         {"NOTACANJECABEZA.CNC_OBSERVACIONES"}},
        {"the grain", Clase::Codigo, "2", [](R& n) { n.carga = "1"; }, {"NOTACANJECABEZA.CNC_CARGA"}},
        {"the campaign",
         Clase::Codigo,
         "2023",
         [](R& n) { n.campania = 2024; },
         {"NOTACANJECABEZA.CNC_CAMPANIA"}},
        {"the producer price",
         Clase::Importe,
         "1234.56",
         [](R& n) { n.precio = "1244.61"; },
         {"NOTACANJECABEZA.CNC_PRECIO"}},
        {"the currency", Clase::Codigo, "4", [](R& n) { n.moneda = 1; }, {"NOTACANJECABEZA.CNC_MONEDA"}},
        {"the sale place",
         Clase::Codigo,
         "5",
         [](R& n) { n.plazaVenta = "6"; },
         {"NOTACANJECABEZA.CNC_PLAZAVENTA"}},
        {"the rate",
         Clase::Cambio,
         "1050.50",
         [](R& n) { n.cambio = "1060.55"; },
         {"NOTACANJECABEZA.CNC_CAMBIO"}},
    };
    // One line field, free of any particular line. The value is read from the line itself, unlike
    // the literals above, so new numbers in Registro carry through without touching this list.
    struct Celda {
        const char* campo;
        Clase clase;
        std::function<std::string(const cn::RenglonNotaCanjeAGrabar&)> valor;
        std::function<void(cn::RenglonNotaCanjeAGrabar&)> cambiar;
    };
    // Two decimals, to match the literals of the amounts above: 1200.35 becomes "1200.35", where
    // std::to_string would give "1200.350000".
    const auto texto = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", v);
        return std::string(b);
    };
    // Turns a line's date into the form the table uses: "10/02/2024" gives "2024", "02" and "10",
    // joined as "2024-02-10". The text must be in the full ten-character form, as the pieces are
    // cut by position.
    const auto dia = [](const std::string& t) {
        return t.substr(6, 4) + "-" + t.substr(3, 2) + "-" + t.substr(0, 2);
    };
    using L = cn::RenglonNotaCanjeAGrabar;
    // Each change keeps the value's kind and avoids values already in the record: branch 111
    // becomes 161, item group "11" becomes "31", type RA becomes RZ. For dates the second digit
    // turns into 5, so 10/02 becomes 15/02 and 01/02 becomes 05/02. Both delivery dates end up on
    // the 15th, which does no harm because only one field changes in a save.
    const std::vector<Celda> celdas = {
        {"number", Clase::Codigo, [](const L& r) { return std::to_string(r.fila); },
         [](L& r) { r.fila += 10; }},
        {"item group", Clase::Codigo, [](const L& r) { return r.rubro; }, [](L& r) { r.rubro[0] = '3'; }},
        {"item", Clase::Codigo, [](const L& r) { return std::to_string(r.articulo); },
         [](L& r) { r.articulo += 10; }},
        {"quantity delivered", Clase::Importe, [&](const L& r) { return texto(r.entregado); },
         [](L& r) { r.entregado += 10.05; }},
        {"quantity exchanged", Clase::Importe, [&](const L& r) { return texto(r.canje); },
         [](L& r) { r.canje += 10.05; }},
        {"relation", Clase::Texto, [](const L& r) { return r.relacion; }, [](L& r) { r.relacion += "5"; }},
        {"delivery note's date", Clase::Fecha, [&](const L& r) { return dia(r.fechaRemito); },
         [](L& r) { r.fechaRemito[1] = '5'; }},
        {"delivery note's type", Clase::Codigo, [](const L& r) { return r.remitoTipo; },
         [](L& r) { r.remitoTipo[1] = 'Z'; }},
        {"delivery note's code", Clase::Codigo, [](const L& r) { return r.remitoCodigo; },
         [](L& r) { r.remitoCodigo += "2"; }},
        {"delivery note's letter", Clase::Codigo, [](const L& r) { return r.remitoLetra; },
         [](L& r) { r.remitoLetra = r.remitoLetra == "R" ? "M" : "N"; }},
        {"delivery note's branch", Clase::Codigo, [](const L& r) { return std::to_string(r.remitoSucursal); },
         [](L& r) { r.remitoSucursal += 50; }},
        {"delivery note's number", Clase::Codigo, [](const L& r) { return std::to_string(r.remitoNumero); },
         [](L& r) { r.remitoNumero += 50; }},
        {"delivery note's line", Clase::Codigo, [](const L& r) { return std::to_string(r.remitoRenglon); },
         [](L& r) { r.remitoRenglon += 50; }},
        {"entry or exit", Clase::Opcion, [](const L& r) { return r.entradaSalida; },
         [](L& r) { r.entradaSalida = "E"; }},
        {"seller's UEN", Clase::Codigo, [](const L& r) { return std::to_string(r.uenVendedor); },
         [](L& r) { r.uenVendedor += 50; }},
        {"seller", Clase::Codigo, [](const L& r) { return std::to_string(r.vendedor); },
         [](L& r) { r.vendedor += 50; }},
        {"order's type", Clase::Codigo, [](const L& r) { return r.pedidoTipo; },
         [](L& r) { r.pedidoTipo[1] = 'Z'; }},
        {"order's code", Clase::Codigo, [](const L& r) { return r.pedidoCodigo; },
         [](L& r) { r.pedidoCodigo += "2"; }},
        {"order's letter", Clase::Codigo, [](const L& r) { return r.pedidoLetra; },
         [](L& r) { r.pedidoLetra = r.pedidoLetra == "P" ? "K" : "L"; }},
        {"order's branch", Clase::Codigo, [](const L& r) { return std::to_string(r.pedidoSucursal); },
         [](L& r) { r.pedidoSucursal += 50; }},
        {"order's number", Clase::Codigo, [](const L& r) { return std::to_string(r.pedidoNumero); },
         [](L& r) { r.pedidoNumero += 50; }},
        {"order's line", Clase::Codigo, [](const L& r) { return std::to_string(r.pedidoRenglon); },
         [](L& r) { r.pedidoRenglon += 50; }},
        {"order's date", Clase::Fecha, [&](const L& r) { return dia(r.fechaPedido); },
         [](L& r) { r.fechaPedido[1] = '5'; }},
        {"application row", Clase::Codigo, [](const L& r) { return std::to_string(r.identificacion); },
         [](L& r) { r.identificacion += 2; }},
    };
    const R registro = Registro();
    // Two lines by 24 fields add 48 rows to the table. The name calls every line after the first
    // "the second", so a third line in Registro would need its own wording here.
    for (std::size_t i = 0; i < registro.renglones.size(); ++i)
        for (const Celda& c : celdas) {
            // The selector and the change are copied into the row's closure, since they are locals
            // of this pass and the closure runs only later, during the comparison.
            const auto de = linea(i);
            const auto cambiar = c.cambiar;
            tabla.push_back({std::string(i == 0 ? "the first" : "the second") + " line's " + c.campo, c.clase,
                             c.valor(registro.renglones[i]), [de, cambiar](R& n) { cambiar(de(n)); },
                             ColumnasLinea(c.campo)});
        }
    // The session's day is passed in apart from the note's date of 5 March. A column that follows
    // the day moves between 12 and 14 March, while one that keeps the note's date stays put. The
    // lambda declares its reference return so that the connection itself is handed on, not a copy.
    prueba::VerificarConDiaDeTrabajo<R>(
        registro, tabla, {"2024-03-12", "2024-03-14"},
        [&](const R& n, const db::DateTime& dia) -> db::Connection& { return grabar(n, dia); });
}

}  // namespace
