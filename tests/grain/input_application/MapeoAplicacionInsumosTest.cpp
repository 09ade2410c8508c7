// Each field of a new input application's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): the order line 1's delivery of 3,000.50 netted against its invoice of 1,000.25,
// the record as the form fills it and then each value of one kind made its own, saved into a fresh
// company and then once per field with only that field changed. Through it the voucher header writer
// and the order lines' application writers (a row completed, a row split, a new row).
#include "tests/grain/input_application/AplicacionInsumos.h"
#include "tests/support/MapeoDiaTrabajo.h"
#include "tests/support/MapeoGrabacion.h"

#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace aplicacioninsumostest;
using R = AplicacionInsumosAGrabar;
using Lado = LadoAplicacionAGrabar;
using prueba::Clase;

// Fixture for saving one record many times. The record names its application rows by
// identification, so grabar rebuilds the company and the same rows 11 to 14 before each save;
// otherwise a case would meet rows already changed by the one before, and its differences could
// not be put down to the one field it alters.
class MapeoAplicacionInsumos : public AplicacionInsumos {
  protected:
    // A skip raised in the base SetUp returns only from that function, so IsSkipped is asked here
    // before the set-up goes on to use the connection.
    void SetUp() override {
        AplicacionInsumos::SetUp();
        if (IsSkipped()) return;
        // The code's books of branches 3 and 4, a second code with its book, and the account 2-100.
        codigo("AI", "AIVE2", 31, 5);
        // The filter is on the type alone, so this reaches AIVE2 as well and has to come after
        // codigo has added it. Both codes then carry the letter X of the two books inserted below,
        // and changing the voucher's code does not also change its letter.
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_LETRA = 'X' WHERE TCC_TIPO = 'AI'");
        // The test saves under branch 3 and its branch case moves to 4. Both books have the same
        // letter, start number and generation date, so that case differs by the branch alone.
        for (int sucursal : {3, 4})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", Value("AI")},
                          {"TCO_SUCURSAL", Value(i16(sucursal))},
                          {"TCO_LETRA", Value("X")},
                          {"TCO_NUMEROINICIO", Value(40)},
                          {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 1, 1))},
                          {"TCO_TIPOTALONARIO", Value(i16(0))},
                          {"TCO_CODIGOFECHA", Value(i16(0))}});
        // The case that changes the account's UEN to 2 leaves the account code at 100, so the pair
        // 2-100 has to exist for that save.
        prueba::cuenta(*admin, 2, 100);
    }
    // The delivery and the invoice of the order line, stored as their application rows 11 and 12, and
    // the two spare rows 13 and 14 a changed side may name instead.
    void pendientes() {
        // Of the 3000.50 delivered, 1000.25 is netted, so row 11 is left with 3000.50 - 1000.25 =
        // 2000.25 and the 1000.25 taken goes to a new row. Row 12, the invoice, is completed.
        pendiente({1, 3000.5, "S", "RG", 501, 11});
        pendiente({1, -1000.25, "D", "FA", 601, 12});
        // aplicacion receives no identification and numbers its rows from this counter, so it is
        // set to 12 to make the next two 13 and 14. Setting it on each call keeps those numbers
        // the same in every save, which the "application row" cases rely on when they add 2 to 11
        // or 12.
        identificacion_ = 12;
        aplicacion(1, 1, 502, 0, 3000.5, "S", "D");
        aplicacion(1, 1, 0, 602, 1000.25, "S", "D");
    }
    // Saves the given record into a new company and returns the connection from which the stored
    // columns are read. The pending rows must be put in after empresaNueva and before the save,
    // since the record completes and splits rows that it knows only by their identification.
    db::Connection& grabar(const R& a, const db::DateTime& dia = db::DateTime::date(2024, 3, 12)) {
        empresaNueva();
        pendientes();
        // The session's working day, a week after the voucher's date the form proposed.
        s().GLO_FechaResto = dia;
        // A fatal gtest assertion needs a void function and this one returns a reference, so a
        // refused save is thrown. Carrying on would compare a company in which the record was not
        // stored.
        if (!GrabarAplicacionInsumos(s(), a)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoAplicacionInsumos);

std::string Cantidad(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// The columns each side's field feeds, by the side's place in the plan: the delivery keeps what is left
// (a part, side 1), the invoice is completed on its delivery part by the voucher (side 2) and the part
// taken goes to a new row (side 3), whose part and letters its own fields say, not the side's part.
const std::map<std::pair<std::size_t, std::string>, std::vector<std::string>> kColumnasLado = {
    {{0, "quantity"}, {"APLIFACVTAREMITO.ARF_REMITOCANTIDAD"}},
    {{0, "application row"}, {"APLIFACVTAREMITO.ARF_REMITOCANTIDAD"}},
    {{0, "part"}, {"APLIFACVTAREMITO.ARF_FACTURACANTIDAD", "APLIFACVTAREMITO.ARF_REMITOCANTIDAD"}},
    {{1, "quantity"}, {"APLIFACVTAREMITO.ARF_REMITOCANTIDAD"}},
    {{1, "application row"},
     {"APLIFACVTAREMITO.ARF_REMITOCANTIDAD", "APLIFACVTAREMITO.ARF_REMITOCODIGO",
      "APLIFACVTAREMITO.ARF_REMITOENTSAL", "APLIFACVTAREMITO.ARF_REMITOFECHA",
      "APLIFACVTAREMITO.ARF_REMITOLETRA", "APLIFACVTAREMITO.ARF_REMITONUMERO",
      "APLIFACVTAREMITO.ARF_REMITORENGLON", "APLIFACVTAREMITO.ARF_REMITOSUCURSAL",
      "APLIFACVTAREMITO.ARF_REMITOTIPO"}},
    {{1, "part"}, {"APLIFACVTAREMITO.ARF_AFECTACION",     "APLIFACVTAREMITO.ARF_FACTURACODIGO",
                   "APLIFACVTAREMITO.ARF_FACTURAFECHA",   "APLIFACVTAREMITO.ARF_FACTURALETRA",
                   "APLIFACVTAREMITO.ARF_FACTURANUMERO",  "APLIFACVTAREMITO.ARF_FACTURASUCURSAL",
                   "APLIFACVTAREMITO.ARF_FACTURATIPO",    "APLIFACVTAREMITO.ARF_NKAFECTACION",
                   "APLIFACVTAREMITO.ARF_NKCODIGO",       "APLIFACVTAREMITO.ARF_NKFECHA",
                   "APLIFACVTAREMITO.ARF_NKLETRA",        "APLIFACVTAREMITO.ARF_NKNUMERO",
                   "APLIFACVTAREMITO.ARF_NKRENGLON",      "APLIFACVTAREMITO.ARF_NKSUCURSAL",
                   "APLIFACVTAREMITO.ARF_NKTIPO",         "APLIFACVTAREMITO.ARF_REMITOCANTIDAD",
                   "APLIFACVTAREMITO.ARF_REMITOCODIGO",   "APLIFACVTAREMITO.ARF_REMITOENTSAL",
                   "APLIFACVTAREMITO.ARF_REMITOFECHA",    "APLIFACVTAREMITO.ARF_REMITOLETRA",
                   "APLIFACVTAREMITO.ARF_REMITONUMERO",   "APLIFACVTAREMITO.ARF_REMITORENGLON",
                   "APLIFACVTAREMITO.ARF_REMITOSUCURSAL", "APLIFACVTAREMITO.ARF_REMITOTIPO"}},
    {{1, "letter"}, {"APLIFACVTAREMITO.ARF_REMITOENTSAL"}},
    {{2, "quantity"}, {"APLIFACVTAREMITO.ARF_FACTURACANTIDAD", "APLIFACVTAREMITO.ARF_REMITOCANTIDAD"}},
    {{2, "part"}, {}}};

// The form arms the record once; it is then adjusted so that values of one kind differ from each
// other, since two equal values stored in each other's columns would go unnoticed. The cases are
// gathered in one table: first the three sides, then the new row's fields, then the record's own.
// Each case names the columns its change may reach.
TEST_P(MapeoAplicacionInsumos, EachFieldOfANewApplicationFeedsItsColumns) {
    // These rows are for the form, which builds its plan from what is pending. The later saves do
    // not use them, as grabar inserts its own.
    pendientes();
    R registro;
    abrir("A", [&](MFRMAplicacionInsumos& f) { registro = f.ArmarAplicacionInsumosAGrabar(); });
    // Both size checks are fatal because the code below indexes comprobantes[0] and lados[2]
    // directly, and a shorter plan would be read out of bounds.
    ASSERT_EQ(registro.comprobantes.size(), 1u);
    ASSERT_EQ(registro.comprobantes[0].lados.size(), 3u);
    registro.observaciones = "Aplicacion de marzo";
    // Branch 3 has a book only because SetUp inserts one.
    registro.clave.Sucursal = 3;
    // The part taken is the invoice's quantity; the writers send both without sign, so the new row's is
    // made its own.
    registro.comprobantes[0].lados[2].cantidad = 1000.35;
    // The new row's order line and delivery note, each value its own (the writer passes them on).
    documents::FilaAplicacion& nueva = registro.comprobantes[0].lados[2].fila;
    // nueva refers to the row inside registro, so these assignments change the record that is
    // saved. The numbers are all different, so a branch, number or line that lands in a
    // neighbouring column shows up as a wrong value. The delivery note's number stays the 501 of
    // the pending row.
    nueva.PedidoLetra = "Q";
    nueva.PedidoSucursal = 71;
    nueva.PedidoNumero = 72;
    nueva.PedidoRenglon = 73;
    nueva.VinculadoSucursal = 74;
    nueva.VinculadoRenglon = 76;
    // Each entry holds the field's name, its kind, its present value as text, the change to make
    // and the columns expected to differ after it.
    std::vector<prueba::CampoGrabado<R>> tabla;
    // Gives an accessor for side i of whichever record it is handed, so a change acts on the
    // record passed to it and not on registro. The index is captured by value because the accessor
    // outlives the loop pass. The return type must be spelled out: a deduced one would be a copy
    // of the side, and the change would be lost.
    const auto lado = [](std::size_t i) { return [i](R& a) -> Lado& { return a.comprobantes[0].lados[i]; }; };
    for (std::size_t i = 0; i < registro.comprobantes[0].lados.size(); ++i) {
        const Lado& l = registro.comprobantes[0].lados[i];
        // Names count sides from 1 while the keys of kColumnasLado count from 0, so lados[0] is
        // reported as "side 1's".
        const std::string de = "side " + std::to_string(i + 1) + "'s ";
        // Captured by value in the changes below, which run after this loop has ended. The
        // quantity change takes -1000.25 to -1010.30 and 1000.35 to 1010.40, so the size grows
        // whichever the sign.
        const auto en = lado(i);
        // Each quantity grows by 10.05 in its sign's direction.
        tabla.push_back({de + "quantity", Clase::Importe, Cantidad(l.cantidad),
                         [en](R& a) { en(a).cantidad += en(a).cantidad < 0 ? -10.05 : 10.05; },
                         kColumnasLado.at({i, "quantity"})});
        // A new row has no identification to replace, and kColumnasLado has no such key for side
        // 3, so at() would throw. For the others, adding 2 turns row 11 into 13 and row 12 into
        // 14, the spare rows of pendientes.
        if (l.paso != Lado::Paso::Nueva)
            tabla.push_back({de + "application row", Clase::Codigo, std::to_string(l.identificacion),
                             [en](R& a) { en(a).identificacion += 2; },
                             kColumnasLado.at({i, "application row"})});
        // Swaps R and F. For side 3 the column list is empty: the case checks that this field
        // changes nothing there, because the new row's part comes from lado.Remito, which has its
        // own case below.
        tabla.push_back({de + "part", Clase::Opcion, l.parte,
                         [en](R& a) { en(a).parte = en(a).parte == "R" ? "F" : "R"; },
                         kColumnasLado.at({i, "part"})});
        // Only the side that completes a row has a letter case, which is why kColumnasLado holds
        // the "letter" key for side 2 alone.
        if (l.paso == Lado::Paso::Completar)
            tabla.push_back({de + "letter", Clase::Opcion, l.letra,
                             [en](R& a) { en(a).letra = en(a).letra == "H" ? "D" : "H"; },
                             kColumnasLado.at({i, "letter"})});
    }
    // The new row's fields (side 3).
    struct Celda {
        const char* campo;
        Clase clase;
        // Flags are written as "0" or "1" and dates as year-month-day.
        std::string valor;
        // Takes both the row and the voucher's side so that one table can cover the fields of
        // either; each entry leaves the parameter it does not use unnamed.
        std::function<void(documents::FilaAplicacion&, documents::LadoDocumento&)> cambiar;
        // An empty list is a check too: the change must leave the stored columns as they were.
        std::vector<std::string> columnas;
    };
    const documents::LadoDocumento& ld = registro.comprobantes[0].lados[2].lado;
    using F = documents::FilaAplicacion;
    using D = documents::LadoDocumento;
    // Turns day/month/year text into year-month-day: "05/03/2024" becomes "2024-03-05". It works
    // by position, so it needs two-digit days and months; text shorter than six characters makes
    // substr throw.
    const auto dia = [](const std::string& t) {
        return t.substr(6, 4) + "-" + t.substr(3, 2) + "-" + t.substr(0, 2);
    };
    // The date changes overwrite the day's second digit with 5, so "01/03/2024" becomes
    // "05/03/2024"; the day must not already end in 5 and its first digit must be below 3.
    // Flipping the voucher's part makes voucher and delivery note trade places, so the key columns
    // of both parts move, while the letters stay because the side holds one for each part.
    const std::vector<Celda> celdas = {
        {"order's type",
         Clase::Codigo,
         nueva.PedidoTipo,
         [](F& f, D&) { f.PedidoTipo = "PF"; },
         {"APLIFACVTAREMITO.ARF_PEDIDOTIPO"}},
        {"order's code",
         Clase::Codigo,
         nueva.PedidoCodigo,
         [](F& f, D&) { f.PedidoCodigo = "NW"; },
         {"APLIFACVTAREMITO.ARF_PEDIDOCODIGO"}},
        {"order's letter",
         Clase::Codigo,
         nueva.PedidoLetra,
         [](F& f, D&) { f.PedidoLetra = "K"; },
         {"APLIFACVTAREMITO.ARF_PEDIDOLETRA"}},
        {"order's branch",
         Clase::Codigo,
         std::to_string(nueva.PedidoSucursal),
         [](F& f, D&) { f.PedidoSucursal += 10; },
         {"APLIFACVTAREMITO.ARF_PEDIDOSUCURSAL"}},
        {"order's number",
         Clase::Codigo,
         std::to_string(nueva.PedidoNumero),
         [](F& f, D&) { f.PedidoNumero += 10; },
         {"APLIFACVTAREMITO.ARF_PEDIDONUMERO"}},
        {"order's line",
         Clase::Codigo,
         std::to_string(nueva.PedidoRenglon),
         [](F& f, D&) { f.PedidoRenglon += 10; },
         {"APLIFACVTAREMITO.ARF_PEDIDORENGLON"}},
        {"order's date",
         Clase::Fecha,
         dia(nueva.FechaPedido),
         [](F& f, D&) { f.FechaPedido[1] = '5'; },
         {"APLIFACVTAREMITO.ARF_PEDIDOFECHA"}},
        {"delivery note's type",
         Clase::Codigo,
         nueva.VinculadoTipo,
         [](F& f, D&) { f.VinculadoTipo = "RH"; },
         {"APLIFACVTAREMITO.ARF_REMITOTIPO"}},
        {"delivery note's code",
         Clase::Codigo,
         nueva.VinculadoCodigo,
         [](F& f, D&) { f.VinculadoCodigo = "RQ"; },
         {"APLIFACVTAREMITO.ARF_REMITOCODIGO"}},
        {"delivery note's letter",
         Clase::Codigo,
         nueva.VinculadoLetra,
         [](F& f, D&) { f.VinculadoLetra = "M"; },
         {"APLIFACVTAREMITO.ARF_REMITOLETRA"}},
        {"delivery note's branch",
         Clase::Codigo,
         std::to_string(nueva.VinculadoSucursal),
         [](F& f, D&) { f.VinculadoSucursal += 10; },
         {"APLIFACVTAREMITO.ARF_REMITOSUCURSAL"}},
        {"delivery note's number",
         Clase::Codigo,
         std::to_string(nueva.VinculadoNumero),
         [](F& f, D&) { f.VinculadoNumero += 10; },
         {"APLIFACVTAREMITO.ARF_REMITONUMERO"}},
        {"delivery note's line",
         Clase::Codigo,
         std::to_string(nueva.VinculadoRenglon),
         [](F& f, D&) { f.VinculadoRenglon += 10; },
         {"APLIFACVTAREMITO.ARF_REMITORENGLON"}},
        {"delivery note's date",
         Clase::Fecha,
         dia(nueva.FechaVinculado),
         [](F& f, D&) { f.FechaVinculado[1] = '5'; },
         {"APLIFACVTAREMITO.ARF_REMITOFECHA"}},
        // The new row's letters are the voucher's part's (below); the row's own letter is not sent.
        {"entry or exit", Clase::Opcion, nueva.EntradaSalida, [](F& f, D&) { f.EntradaSalida = "E"; }, {}},
        {"item group",
         Clase::Codigo,
         nueva.Rubro,
         [](F& f, D&) { f.Rubro = "02"; },
         {"APLIFACVTAREMITO.ARF_RUBRO", "APLIFACVTAREMITO.ARF_SUBRUBRO"}},
        {"item",
         Clase::Codigo,
         std::to_string(nueva.Articulo),
         [](F& f, D&) { f.Articulo += 10; },
         {"APLIFACVTAREMITO.ARF_ARTICULO"}},
        {"voucher's part",
         Clase::Opcion,
         ld.Remito ? "1" : "0",
         [](F&, D& d) { d.Remito = !d.Remito; },
         {"APLIFACVTAREMITO.ARF_FACTURACODIGO", "APLIFACVTAREMITO.ARF_FACTURAFECHA",
          "APLIFACVTAREMITO.ARF_FACTURALETRA", "APLIFACVTAREMITO.ARF_FACTURANUMERO",
          "APLIFACVTAREMITO.ARF_FACTURARENGLON", "APLIFACVTAREMITO.ARF_FACTURASUCURSAL",
          "APLIFACVTAREMITO.ARF_FACTURATIPO", "APLIFACVTAREMITO.ARF_REMITOCODIGO",
          "APLIFACVTAREMITO.ARF_REMITOFECHA", "APLIFACVTAREMITO.ARF_REMITOLETRA",
          "APLIFACVTAREMITO.ARF_REMITONUMERO", "APLIFACVTAREMITO.ARF_REMITORENGLON",
          "APLIFACVTAREMITO.ARF_REMITOSUCURSAL", "APLIFACVTAREMITO.ARF_REMITOTIPO"}},
        {"voucher's letter on the delivery note's part",
         Clase::Opcion,
         ld.LetraRemito,
         [](F&, D& d) { d.LetraRemito = d.LetraRemito == "S" ? "E" : "S"; },
         {"APLIFACVTAREMITO.ARF_REMITOENTSAL"}},
        {"voucher's letter on the invoice's part",
         Clase::Opcion,
         ld.LetraFactura,
         [](F&, D& d) { d.LetraFactura = d.LetraFactura == "D" ? "H" : "D"; },
         {"APLIFACVTAREMITO.ARF_AFECTACION"}},
    };
    // The side is looked up again in the record passed in, for the same reason as in lado above.
    for (const Celda& c : celdas) {
        const auto cambiar = c.cambiar;
        tabla.push_back(
            {std::string("the new row's ") + c.campo, c.clase, c.valor,
             [cambiar](R& a) { cambiar(a.comprobantes[0].lados[2].fila, a.comprobantes[0].lados[2].lado); },
             c.columnas});
    }
    // The voucher's key is stored twice on the application rows: on the remito part of the
    // completed row 12 and on the invoice part of the new row. That is why a change of number,
    // code, letter, branch or date lists both a FACTURA and a REMITO column. The audit text
    // follows these and the account, but not the date. Only the pre-numbered case touches the
    // book's row in IETCOMPROBSUC.
    const std::vector<prueba::CampoGrabado<R>> campos = {
        {"a pre-numbered book",
         Clase::Opcion,
         "0",
         [](R& a) { a.prenumerado = true; },
         {"APLIFACVTAREMITO.ARF_FACTURANUMERO", "APLIFACVTAREMITO.ARF_REMITONUMERO",
          "AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_NUMEROCOMPROBANTE",
          "IETCOMPROBSUC.TCO_NUMEROINICIO", "IETCOMPROBSUC.TCO_ULTIMAGENERACION"}},
        // Its audit row, written anew, is dated the session's working day, not the voucher's.
        {"the voucher's code",
         Clase::Codigo,
         registro.clave.Codigo,
         [](R& a) { a.clave.Codigo = "AIVE2"; },
         {"APLIFACVTAREMITO.ARF_FACTURACODIGO", "APLIFACVTAREMITO.ARF_REMITOCODIGO",
          "AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_CODIGOCOMPROBANTE"},
         {{"AUDITORIA.AUD_FECHA", "2024-03-12"}}},
        {"the voucher's letter",
         Clase::Codigo,
         registro.clave.Letra,
         [](R& a) { a.clave.Letra = "Y"; },
         {"APLIFACVTAREMITO.ARF_FACTURALETRA", "APLIFACVTAREMITO.ARF_REMITOLETRA",
          "AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_LETRACOMPROBANTE"}},
        {"the voucher's branch",
         Clase::Codigo,
         std::to_string(registro.clave.Sucursal),
         [](R& a) { a.clave.Sucursal = 4; },
         {"APLIFACVTAREMITO.ARF_FACTURASUCURSAL", "APLIFACVTAREMITO.ARF_REMITOSUCURSAL",
          "AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_SUCURSALCOMPROBANTE"}},
        {"the voucher's date",
         Clase::Fecha,
         registro.clave.Fecha.yyyymmdd().substr(0, 4) + "-" + registro.clave.Fecha.yyyymmdd().substr(4, 2) +
             "-" + registro.clave.Fecha.yyyymmdd().substr(6, 2),
         [](R& a) { a.clave.Fecha = db::DateTime::fromSerial(a.clave.Fecha.toSerial() + 1).dateOnly(); },
         {"APLIFACVTAREMITO.ARF_FACTURAFECHA", "APLIFACVTAREMITO.ARF_REMITOFECHA",
          "FACTURAVENTACABEZA.FVE_FECHA"}},
        {"the code's denomination",
         Clase::Texto,
         registro.comprobante,
         [](R& a) { a.comprobante = "Aplicacion"; },
         {"AUDITORIA.AUD_TABLA"}},
        {"the observations",
         Clase::Texto,
         registro.observaciones,
         [](R& a) { a.observaciones = "Aplicacion de abril"; },
         {"FACTURAVENTACABEZA.FVE_OBSERVACIONES"}},
        {"the account's UEN",
         Clase::Codigo,
         std::to_string(registro.comprobantes[0].uenCuenta),
         [](R& a) { a.comprobantes[0].uenCuenta = 2; },
         {"APLIFACVTAREMITO.ARF_CODIGOUEN", "AUDITORIA.AUD_INFORMACION",
          "FACTURAVENTACABEZA.FVE_CODIGOUENCTA", "FACTURAVENTACABEZA.FVE_RAZONSOCIALMAE"}},
        {"the account",
         Clase::Codigo,
         std::to_string(registro.comprobantes[0].codigoCuenta),
         [](R& a) { a.comprobantes[0].codigoCuenta = 200; },
         {"APLIFACVTAREMITO.ARF_CODIGOMAE", "AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_CODIGOMAE",
          "FACTURAVENTACABEZA.FVE_RAZONSOCIALMAE"}},
    };
    tabla.insert(tabla.end(), campos.begin(), campos.end());
    // The first of the two working days is the one the code's case expects in AUD_FECHA. The
    // lambda states its reference return type because a deduced one would try to return the
    // connection by value.
    prueba::VerificarConDiaDeTrabajo<R>(
        registro, tabla, {"2024-03-12", "2024-03-14"},
        [&](const R& a, const db::DateTime& dia) -> db::Connection& { return grabar(a, dia); });
}

}  // namespace
