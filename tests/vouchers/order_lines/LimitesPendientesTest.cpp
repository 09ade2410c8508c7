// Each filter bound of the pending order lines' reader (List_Pendientes, what is pending to invoice)
// traced to the order lines at it, on both engines (LimitesLectura.h): sales orders of any trading
// kind, rubros "02" to "04", articles 20 to 40, account UENs 2 to 5 apart from accounts 500 to 800,
// planned invoicing from 10/03 to 20/03/2024, seller UENs 6 to 9 apart from sellers 30 to 39, authorised
// or not, any payment terms. Each order line its own order, of account 3-600, rubro "03", article 30,
// seller 7-35, invoicing planned for 15/03/2024, unless its name says otherwise. A bare row is named by
// its order line, an application row by its order line and its own name ("common: out").
#include "database/procedures/Pendientes.h"
#include "platform/db/Catalogue.h"
#include "tests/support/LimitesLectura.h"
#include "tests/vouchers/order_lines/Pedidos.h"

#include <map>
#include <optional>

namespace {

using db::Value;
using pedidostest::i16;
using procedimientos::SolicitudPendientes;
using prueba::Clase;

// Keeps two dictionaries that turn the reader's rows back into names: renglon() and aplicacion()
// write rows under a number and record its name, and leer() looks the numbers up again. A test
// therefore writes its order lines first, then their applications, and reads last. Expected
// results are plain lists of names, so a failure says which line crossed a bound.
class LimitesPendientes : public pedidostest::Pedidos {
  protected:
    // The defaults lie strictly inside the bounds of the first test's request: rubro "03" in "02"
    // to "04", article 30 in 20 to 40, UEN 3 in 2 to 5, account 600 in 500 to 800, seller 7-35 in
    // 6 to 9 and 30 to 39. A line that changes one field is thus kept or dropped by that field
    // alone. Changing a default means checking it against both tests' requests.
    struct Renglon {
        std::string codigo = "NV", comercializacion = "COM", rubro = "03";
        std::int32_t articulo = 30;
        i16 uen = 3;
        std::int32_t cuenta = 600;
        i16 uenVendedor = 7;
        std::int32_t vendedor = 35;
        std::int32_t numero = 0;  // 0: the next number
        // Stored in the order header's CPE_FECHAFACTURA; an empty optional is written as NULL,
        // which is how a line shows that it plans no invoicing date.
        std::optional<db::DateTime> facturacion = db::DateTime::date(2024, 3, 15);
        db::DateTime fecha = pedidostest::kFechaPedido;
        // The three marks go to columns of the order line, RPE_NOENTREGARMAS among them, while
        // formaPago goes to the header, in CPE_BONIFICACION.
        i16 noFacturarMas = 0, noEntregarMas = 0, noAcreditarMas = 0, formaPago = 1;
        // Not a column of the order line: true adds a row in PEDIDOSRENGLONAUTORIZADO, false
        // writes nothing there.
        bool autorizado = false;
    };
    // The order line written, as its application rows name it.
    Renglon renglon(const std::string& nombre, const std::function<void(Renglon&)>& cambio = {}) {
        // The change runs before the number is settled, so it may choose the number itself. Left
        // at 0, the line takes the next one of the counter, from 1 up. A chosen number does not
        // move the counter, so it has to stay clear of those the counter will hand out.
        Renglon r;
        if (cambio) cambio(r);
        const std::int32_t numero = r.numero != 0 ? r.numero : ++numero_;
        r.numero = numero;
        // The UEN is part of the key because lines may share a number across UENs. Two lines with
        // the same number and the same UEN would leave only the later name here.
        nombres_[{numero, r.uen}] = nombre;
        // The header and the line below repeat the same voucher key, UEN, account and date, taken
        // from the one struct. The planned date and the payment terms exist only here, so the
        // filters on them depend on the reader matching the line to its header.
        prueba::fila(*admin, "PEDIDOSCABEZA",
                     {{"CPE_TIPOCOMPROBANTE", Value("PE")},
                      {"CPE_CODIGOCOMPROBANTE", Value(r.codigo)},
                      {"CPE_LETRACOMPROBANTE", Value("X")},
                      {"CPE_SUCURSALCOMPROBANTE", Value(i16{1})},
                      {"CPE_NUMEROCOMPROBANTE", Value(numero)},
                      {"CPE_CODIGOUENCTA", Value(r.uen)},
                      {"CPE_CODIGOMAE", Value(r.cuenta)},
                      {"CPE_FECHA", Value(r.fecha)},
                      {"CPE_FECHAFACTURA", r.facturacion ? Value(*r.facturacion) : Value()},
                      {"CPE_BONIFICACION", Value(r.formaPago)}});
        // The line number is fixed at 1, one line per order, which is why the names need no line
        // number in their key. Quantity and price are the same for each line, as no bound of the
        // request looks at them.
        prueba::fila(*admin, "PEDIDOSRENGLON",
                     {{"RPE_TIPOCOMPROBANTE", Value("PE")},
                      {"RPE_CODIGOCOMPROBANTE", Value(r.codigo)},
                      {"RPE_LETRACOMPROBANTE", Value("X")},
                      {"RPE_SUCURSALCOMPROBANTE", Value(i16{1})},
                      {"RPE_NUMEROCOMPROBANTE", Value(numero)},
                      {"RPE_RENGLON", Value(i16{1})},
                      {"RPE_CODIGOUENCTA", Value(r.uen)},
                      {"RPE_CODIGOMAE", Value(r.cuenta)},
                      {"RPE_FECHA", Value(r.fecha)},
                      {"RPE_RUBRO", Value(r.rubro)},
                      {"RPE_SUBRUBRO", Value("01")},
                      {"RPE_ARTICULO", Value(r.articulo)},
                      {"RPE_CANTIDADPEDIDA", Value(db::Currency::fromDouble(1250.5))},
                      {"RPE_PRECIOARTICULO", Value(db::Currency::fromDouble(1100.25))},
                      {"RPE_MONEDA", Value(i16{1})},
                      {"RPE_COMERCIALIZACION", Value(r.comercializacion)},
                      {"RPE_CODIGOUENVENDEDOR", Value(r.uenVendedor)},
                      {"RPE_CODIGOMAEVENDEDOR", Value(r.vendedor)},
                      {"RPE_NOFACTURARMAS", Value(r.noFacturarMas)},
                      {"RPE_NOENTREGARMAS", Value(r.noEntregarMas)},
                      {"RPE_NONCMAS", Value(r.noAcreditarMas)},
                      {"TRA_OPERACION", Value("A")}});
        // Repeats the order line's key with state "A". In the first test only "authorised" gets
        // such a row, so it is the one line left when the request asks for authorised lines only.
        if (r.autorizado)
            prueba::fila(*admin, "PEDIDOSRENGLONAUTORIZADO",
                         {{"RPA_TIPOCOMPROBANTE", Value("PE")},
                          {"RPA_CODIGOCOMPROBANTE", Value(r.codigo)},
                          {"RPA_LETRACOMPROBANTE", Value("X")},
                          {"RPA_SUCURSALCOMPROBANTE", Value(i16{1})},
                          {"RPA_NUMEROCOMPROBANTE", Value(numero)},
                          {"RPA_CODIGOUENCTA", Value(r.uen)},
                          {"RPA_CODIGOMAE", Value(r.cuenta)},
                          {"RPA_FECHA", Value(r.fecha)},
                          {"RPA_RENGLON", Value(i16{1})},
                          {"RPA_ESTADO", Value("A")}});
        // The copy returned carries the settled number, not the 0 it may have started with.
        // aplicacion() needs it to point its row at the right order.
        return r;
    }
    // An application row of the order line `r`, named by the number of the voucher its row shows: a
    // remittance (`remito` "S" out, "E" back) not invoiced yet, an invoice or credit note (`factura`
    // its code: the invoices' "FV" and "FE", "NC" or the barter note's "NK") not delivered yet, or both.
    struct Aplicacion {
        // Each side is written only when its string is not empty, so A{"S", "FV"} fills both the
        // remittance and the invoice columns, while a side left empty adds no columns to the
        // insert.
        std::string remito, factura;
    };
    // Needs the struct returned by renglon(): order code, number, UEN, account, date, rubro and
    // article are copied from it, so that the application matches its order line on each of them.
    void aplicacion(const Renglon& r, const std::string& nombre, const Aplicacion& a) {
        // One number serves as the row's identification and as the number of whichever voucher it
        // carries. It comes from its own counter and is never reused within a test, so the number
        // alone finds the name again, whichever side the reader shows.
        const std::int32_t numero = ++comprobante_;
        aplicaciones_[numero] = nombre;
        prueba::Columnas c = {{"ARF_IDENTIFICACION", Value(numero)}, {"ARF_CODIGOUEN", Value(r.uen)},
                              {"ARF_CODIGOMAE", Value(r.cuenta)},    {"ARF_PEDIDOTIPO", Value("PE")},
                              {"ARF_PEDIDOCODIGO", Value(r.codigo)}, {"ARF_PEDIDOLETRA", Value("X")},
                              {"ARF_PEDIDOSUCURSAL", Value(i16{1})}, {"ARF_PEDIDONUMERO", Value(r.numero)},
                              {"ARF_PEDIDORENGLON", Value(i16{1})},  {"ARF_PEDIDOFECHA", Value(r.fecha)},
                              {"ARF_RUBRO", Value(r.rubro)},         {"ARF_SUBRUBRO", Value("01")},
                              {"ARF_ARTICULO", Value(r.articulo)},   {"TRA_IDENTIFICACION", Value(numero)},
                              {"TRA_OPERACION", Value("A")}};
        // Both sides carry the row's own number; the row shows the invoice's when it has one.
        if (!a.remito.empty())
            for (auto& p : prueba::Columnas{{"ARF_REMITOTIPO", Value("RG")},
                                            {"ARF_REMITOCODIGO", Value("RP")},
                                            {"ARF_REMITOLETRA", Value("R")},
                                            {"ARF_REMITOSUCURSAL", Value(i16{1})},
                                            {"ARF_REMITONUMERO", Value(numero)},
                                            {"ARF_REMITORENGLON", Value(i16{1})},
                                            {"ARF_REMITOFECHA", Value(db::DateTime::date(2024, 2, 12))},
                                            {"ARF_REMITOENTSAL", Value(a.remito)},
                                            {"ARF_REMITOCANTIDAD", Value(db::Currency::fromDouble(310.25))}})
                c.push_back(p);
        // The type follows from the code: "NC" gives type "CA" with effect "D", "NK" gives type
        // "NK" with "H", and the others, "FV" and "FE" here, give "FA" with "H". A new code falls
        // into the invoices' branch unless it is added to these conditionals.
        if (!a.factura.empty())
            for (auto& p : prueba::Columnas{{"ARF_FACTURATIPO", Value(a.factura == "NC"   ? "CA"
                                                                      : a.factura == "NK" ? "NK"
                                                                                          : "FA")},
                                            {"ARF_FACTURACODIGO", Value(a.factura)},
                                            {"ARF_FACTURALETRA", Value("A")},
                                            {"ARF_FACTURASUCURSAL", Value(i16{1})},
                                            {"ARF_FACTURANUMERO", Value(numero)},
                                            {"ARF_FACTURARENGLON", Value(i16{1})},
                                            {"ARF_FACTURAFECHA", Value(db::DateTime::date(2024, 2, 14))},
                                            {"ARF_AFECTACION", Value(a.factura == "NC" ? "D" : "H")},
                                            {"ARF_FACTURACANTIDAD", Value(db::Currency::fromDouble(205.75))}})
                c.push_back(p);
        // The row is inserted once, after both sides have had their chance to add columns; a
        // remittance and its invoice share one row of the table rather than being two linked ones.
        prueba::fila(*admin, "APLIFACVTAREMITO", c);
    }
    // The rows of List_Pendientes called with the request's twenty arguments in their places, as the
    // generation sends them: each bound's row also pins the argument that carries it.
    std::vector<std::string> leer(const SolicitudPendientes& q) {
        // UEN bounds and the authorisation option are sent as 16-bit values, accounts and articles
        // as the request holds them. The cast does not check its range, so a bound above 32767
        // would not arrive as written.
        const auto corto = [](std::int32_t n) { return Value(static_cast<i16>(n)); };
        // The places do not follow the order of the request's fields: the lower rubro and article
        // come before the upper pair, and UENs and accounts interleave in the same way. With
        // article 20 to 40, the 20 is the fifth argument and the 40 the seventh. The nineteenth
        // argument is fixed at "A" and no case varies it, so these tests say nothing about its
        // effect.
        db::RecordSet rs = db::Catalogue::global()
                               .call(*admin, "List_Pendientes",
                                     {Value(q.tipo),
                                      Value(q.lado),
                                      Value(q.comercializacion),
                                      Value(q.rubroDesde),
                                      Value(q.articuloDesde),
                                      Value(q.rubroHasta),
                                      Value(q.articuloHasta),
                                      corto(q.uenDesde),
                                      Value(q.cuentaDesde),
                                      corto(q.uenHasta),
                                      Value(q.cuentaHasta),
                                      Value(q.fechaDesde),
                                      Value(q.fechaHasta),
                                      corto(q.uenVendedorDesde),
                                      Value(q.vendedorDesde),
                                      corto(q.uenVendedorHasta),
                                      Value(q.vendedorHasta),
                                      corto(q.autorizacion),
                                      Value("A"),
                                      Value(q.formaPago)})
                               .firstResult();
        std::vector<std::string> filas;
        // Reading begins where firstResult() leaves the cursor; there is no moveFirst() before the
        // loop.
        for (; !rs.eof(); rs.moveNext()) {
            // Both number and UEN are needed to tell apart the lines that share number 900.
            // operator[] adds an empty name for an unknown pair, so a row of an order that
            // renglon() did not write turns up as an unnamed entry in the result instead of
            // stopping the read.
            std::string f = nombres_[{rs["RPE_NUMEROCOMPROBANTE"].toInt32(), rs["CodigoUenMae"].toInt32()}];
            // A NULL voucher number marks the bare row of an order line. Otherwise the
            // application's name is added: order 1 of UEN 3 with voucher 101 reads as "common:
            // out" in the second test.
            if (const db::Value v = rs["ComprobanteNumero"]; !v.isNull())
                f += ": " + aplicaciones_[v.toInt32()];
            // Rows are kept as they come, repeats included, so a line returned twice is listed
            // twice.
            filas.push_back(f);
        }
        return filas;
    }
    // Googletest builds a new fixture for each test, so the counters and both dictionaries start
    // afresh: orders from 1, vouchers from 101.
    std::int32_t numero_ = 0, comprobante_ = 100;
    std::map<std::pair<std::int32_t, std::int32_t>, std::string> nombres_;  // by number and UEN
    std::map<std::int32_t, std::string> aplicaciones_;
};
ORV_ON_BOTH_ENGINES(LimitesPendientes);

// Writes the whole set of order lines once, then moves one part of the request at a time over the
// same data. A range gets a line on each edge and one just beyond it, so that an inclusive
// comparison turned exclusive, or the reverse, changes the rows. Nothing is written between cases,
// which keeps them independent of their order.
TEST_P(LimitesPendientes, EachBoundOfThePendingLinesMovesTheLinesAtIt) {
    // "02" and "04" are the edges and belong inside, "01" and "05" are their neighbours outside.
    // The same pattern of out, in, in, out serves the articles, UENs, accounts and sellers.
    for (const char* r : {"01", "02", "04", "05"})
        renglon(std::string("rubro ") + r, [r](Renglon& x) { x.rubro = r; });
    for (std::int32_t a : {19, 20, 40, 41})
        renglon("article " + std::to_string(a), [a](Renglon& x) { x.articulo = a; });
    // Only the account's UEN changes; the seller's stays at 7. The two ranges, 2 to 5 and 6 to 9,
    // do not overlap, so a reader that compared one column with the other's bounds would lose even
    // the default lines.
    for (i16 u : {1, 2, 5, 6}) renglon("UEN " + std::to_string(u), [u](Renglon& x) { x.uen = u; });
    for (std::int32_t c : {499, 500, 800, 801})
        renglon("account " + std::to_string(c), [c](Renglon& x) { x.cuenta = c; });
    for (i16 u : {5, 6, 9, 10})
        renglon("seller UEN " + std::to_string(u), [u](Renglon& x) { x.uenVendedor = u; });
    for (std::int32_t v : {29, 30, 39, 40})
        renglon("seller " + std::to_string(v), [v](Renglon& x) { x.vendedor = v; });
    // Days 11 and 19 are there for the bounds moved inwards: with the first date at 11/03 the line
    // of the 10th goes and that of the 11th must stay. The leading zero only keeps the names even,
    // "invoicing 09/03" beside "invoicing 10/03".
    for (int d : {9, 10, 11, 19, 20, 21})
        renglon("invoicing " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03",
                [d](Renglon& x) { x.facturacion = db::DateTime::date(2024, 3, d); });
    // Without a planned invoicing date the order's own date counts.
    for (int d : {9, 10})
        renglon("ordered " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03", [d](Renglon& x) {
            // Without the reset the default plan of 15/03 would decide, and both lines would be
            // inside whatever their order date. With it, 09/03 falls outside and 10/03 inside.
            x.facturacion.reset();
            x.fecha = db::DateTime::date(2024, 3, d);
        });
    // The next lines each differ in a single option. The purchase, the prepaid line and the one
    // not to invoice any more stay out of the starting request and come in when the side or the
    // kind changes; the other four start inside and each is singled out by one case.
    renglon("purchase", [](Renglon& x) { x.codigo = "NP"; });
    renglon("barter", [](Renglon& x) { x.comercializacion = "CAN"; });
    renglon("prepaid", [](Renglon& x) { x.comercializacion = "PRE"; });
    renglon("no more invoicing", [](Renglon& x) { x.noFacturarMas = 1; });
    renglon("no more delivering", [](Renglon& x) { x.noEntregarMas = 1; });
    renglon("authorised", [](Renglon& x) { x.autorizado = true; });
    renglon("paid in advance terms", [](Renglon& x) { x.formaPago = 3; });

    // The authorisation and the payment terms are left at the struct's own defaults. The expected
    // rows rely on those filtering nothing, since lines with and without authorisation, and of
    // terms 1 and 3, are listed together.
    SolicitudPendientes q;
    q.tipo = "F";
    q.lado = "NV";
    q.comercializacion = "T";
    q.rubroDesde = "02";
    q.rubroHasta = "04";
    q.articuloDesde = 20;
    q.articuloHasta = 40;
    q.uenDesde = 2;
    q.uenHasta = 5;
    q.cuentaDesde = 500;
    q.cuentaHasta = 800;
    q.fechaDesde = "20240310";
    q.fechaHasta = "20240320";
    q.uenVendedorDesde = 6;
    q.uenVendedorHasta = 9;
    q.vendedorDesde = 30;
    q.vendedorHasta = 39;
    // The 21 of the 39 lines written that the starting request returns. The cases are stated as
    // differences from this list, so a line added above that falls inside must be added here too,
    // and to the cases that remove it.
    const std::vector<std::string> dentro = {
        "rubro 02",           "rubro 04",        "article 20",
        "article 40",         "UEN 2",           "UEN 5",
        "account 500",        "account 800",     "seller UEN 6",
        "seller UEN 9",       "seller 30",       "seller 39",
        "invoicing 10/03",    "invoicing 11/03", "invoicing 19/03",
        "invoicing 20/03",    "ordered 10/03",   "barter",
        "no more delivering", "authorised",      "paid in advance terms"};
    using Q = SolicitudPendientes;
    // Gives the list above without the names passed, which are the lines that survive a case:
    // sin({"authorised"}) yields the other 20, the ones that must go. A misspelt name removes
    // nothing and raises no error here; the case would then expect the whole list to go.
    const auto sin = [&](std::initializer_list<std::string> fuera) {
        std::vector<std::string> r;
        for (const std::string& d : dentro)
            if (std::find(fuera.begin(), fuera.end(), d) == fuera.end()) r.push_back(d);
        return r;
    };
    // In each case the last two lists are the rows that come in and the rows that go out, measured
    // against the starting list. To remit, for instance, two come in and one goes out, so 22 rows
    // are due. Each case changes one field, so a wrong row points at the argument carrying it. The
    // "open" dates widen one end only; the other bound still holds.
    prueba::VerificarLimites<Q>(
        q, dentro,
        {
            {"the first rubro",
             Clase::Texto,
             "02",
             "one up",
             [](Q& x) { x.rubroDesde = "03"; },
             {},
             {"rubro 02"}},
            {"the first rubro",
             Clase::Texto,
             "02",
             "one down",
             [](Q& x) { x.rubroDesde = "01"; },
             {"rubro 01"},
             {}},
            {"the last rubro",
             Clase::Texto,
             "04",
             "one down",
             [](Q& x) { x.rubroHasta = "03"; },
             {},
             {"rubro 04"}},
            {"the last rubro",
             Clase::Texto,
             "04",
             "one up",
             [](Q& x) { x.rubroHasta = "05"; },
             {"rubro 05"},
             {}},
            {"the first article",
             Clase::Codigo,
             "20",
             "one up",
             [](Q& x) { x.articuloDesde = 21; },
             {},
             {"article 20"}},
            {"the first article",
             Clase::Codigo,
             "20",
             "one down",
             [](Q& x) { x.articuloDesde = 19; },
             {"article 19"},
             {}},
            {"the last article",
             Clase::Codigo,
             "40",
             "one down",
             [](Q& x) { x.articuloHasta = 39; },
             {},
             {"article 40"}},
            {"the last article",
             Clase::Codigo,
             "40",
             "one up",
             [](Q& x) { x.articuloHasta = 41; },
             {"article 41"},
             {}},
            {"the first UEN", Clase::Codigo, "2", "one up", [](Q& x) { x.uenDesde = 3; }, {}, {"UEN 2"}},
            {"the first UEN", Clase::Codigo, "2", "one down", [](Q& x) { x.uenDesde = 1; }, {"UEN 1"}, {}},
            {"the last UEN", Clase::Codigo, "5", "one down", [](Q& x) { x.uenHasta = 4; }, {}, {"UEN 5"}},
            {"the last UEN", Clase::Codigo, "5", "one up", [](Q& x) { x.uenHasta = 6; }, {"UEN 6"}, {}},
            {"the first account",
             Clase::Codigo,
             "500",
             "one up",
             [](Q& x) { x.cuentaDesde = 501; },
             {},
             {"account 500"}},
            {"the first account",
             Clase::Codigo,
             "500",
             "one down",
             [](Q& x) { x.cuentaDesde = 499; },
             {"account 499"},
             {}},
            {"the last account",
             Clase::Codigo,
             "800",
             "one down",
             [](Q& x) { x.cuentaHasta = 799; },
             {},
             {"account 800"}},
            {"the last account",
             Clase::Codigo,
             "800",
             "one up",
             [](Q& x) { x.cuentaHasta = 801; },
             {"account 801"},
             {}},
            {"the first seller UEN",
             Clase::Codigo,
             "6",
             "one up",
             [](Q& x) { x.uenVendedorDesde = 7; },
             {},
             {"seller UEN 6"}},
            {"the first seller UEN",
             Clase::Codigo,
             "6",
             "one down",
             [](Q& x) { x.uenVendedorDesde = 5; },
             {"seller UEN 5"},
             {}},
            {"the last seller UEN",
             Clase::Codigo,
             "9",
             "one down",
             [](Q& x) { x.uenVendedorHasta = 8; },
             {},
             {"seller UEN 9"}},
            {"the last seller UEN",
             Clase::Codigo,
             "9",
             "one up",
             [](Q& x) { x.uenVendedorHasta = 10; },
             {"seller UEN 10"},
             {}},
            {"the first seller",
             Clase::Codigo,
             "30",
             "one up",
             [](Q& x) { x.vendedorDesde = 31; },
             {},
             {"seller 30"}},
            {"the first seller",
             Clase::Codigo,
             "30",
             "one down",
             [](Q& x) { x.vendedorDesde = 29; },
             {"seller 29"},
             {}},
            {"the last seller",
             Clase::Codigo,
             "39",
             "one down",
             [](Q& x) { x.vendedorHasta = 38; },
             {},
             {"seller 39"}},
            {"the last seller",
             Clase::Codigo,
             "39",
             "one up",
             [](Q& x) { x.vendedorHasta = 40; },
             {"seller 40"},
             {}},
            {"the first invoicing date",
             Clase::Fecha,
             "2024-03-10",
             "a day later",
             [](Q& x) { x.fechaDesde = "20240311"; },
             {},
             {"invoicing 10/03", "ordered 10/03"}},
            {"the first invoicing date",
             Clase::Fecha,
             "2024-03-10",
             "a day earlier",
             [](Q& x) { x.fechaDesde = "20240309"; },
             {"invoicing 09/03", "ordered 09/03"},
             {}},
            {"the first invoicing date",
             Clase::Fecha,
             "2024-03-10",
             "open",
             [](Q& x) { x.fechaDesde = "19000101"; },
             {"invoicing 09/03", "ordered 09/03"},
             {}},
            {"the last invoicing date",
             Clase::Fecha,
             "2024-03-20",
             "a day earlier",
             [](Q& x) { x.fechaHasta = "20240319"; },
             {},
             {"invoicing 20/03"}},
            {"the last invoicing date",
             Clase::Fecha,
             "2024-03-20",
             "a day later",
             [](Q& x) { x.fechaHasta = "20240321"; },
             {"invoicing 21/03"},
             {}},
            {"the last invoicing date",
             Clase::Fecha,
             "2024-03-20",
             "open",
             [](Q& x) { x.fechaHasta = "21001231"; },
             {"invoicing 21/03"},
             {}},
            {"the side",
             Clase::Opcion,
             "sales",
             "purchases",
             [](Q& x) { x.lado = "NP"; },
             {"purchase"},
             dentro},
            {"the trading kind",
             Clase::Opcion,
             "any",
             "COM",
             [](Q& x) { x.comercializacion = "COM"; },
             {},
             {"barter"}},
            {"the authorisation",
             Clase::Opcion,
             "any",
             "authorised only",
             [](Q& x) { x.autorizacion = 1; },
             {},
             sin({"authorised"})},
            {"the payment terms",
             Clase::Codigo,
             "0 (any)",
             "terms 3",
             [](Q& x) { x.formaPago = 3; },
             {},
             sin({"paid in advance terms"})},
            // Pending to remit: the prepaid lines and those not to invoice any more count, those not to
            // deliver any more do not.
            {"the kind",
             Clase::Opcion,
             "to invoice",
             "to remit",
             [](Q& x) { x.tipo = "R"; },
             {"prepaid", "no more invoicing"},
             {"no more delivering"}},
        },
        [&](const Q& x) { return leer(x); });
}

// The application rows (a remittance not invoiced yet, an invoice not delivered yet, a return not
// credited yet) come with the order line they apply to and its bounds, and each kind keeps its own:
// to invoice, what went out or came back not invoiced, and a barter order's barter note; to credit,
// only what came back, of the lines still to credit, with no bare order row; to remit, the invoices
// not delivered. Four order lines share a number apart only in their account's UEN, each with a
// remittance of its own: each row stays with its own line.
TEST_P(LimitesPendientes, TheApplicationRowsOfEachKindMoveWithTheirOrderLine) {
    using A = Aplicacion;
    // Plain line inside the bounds, so the eight applications hung on it are chosen by their own
    // columns alone. It takes order number 1, and its applications take 101 to 108.
    const Renglon comun = renglon("common");
    // Pending to invoice: listed at the start and gone when the kind changes to remit or to
    // credit.
    aplicacion(comun, "out", A{"S", ""});
    // Counts for two kinds: it is listed to invoice as well as to credit, where it is the only row
    // of the starting list to remain.
    aplicacion(comun, "back", A{"E", ""});
    aplicacion(comun, "invoiced", A{"", "FV"});
    // A credit note with no remittance; no case expects it, whichever the kind. It shows that to
    // remit takes the invoices and not whatever fills the invoice columns.
    aplicacion(comun, "credited", A{"", "NC"});
    // An invoice of the other class that delivers later (117) is pending to remit as a plain one.
    codigo("FA", "FE", 117, 20);
    aplicacion(comun, "invoiced to deliver later", A{"", "FE"});
    // With both sides filled there is nothing left pending, so neither this row nor the next, its
    // counterpart for returns, appears in an expected list.
    aplicacion(comun, "out and invoiced", A{"S", "FV"});
    aplicacion(comun, "back and credited", A{"E", "NC"});
    // Control for the next row: the same barter note on a line that is not barter is never
    // expected, so it is the order's trading kind "CAN" that makes the note count.
    aplicacion(comun, "barter note", A{"S", "NK"});
    aplicacion(renglon("barter", [](Renglon& x) { x.comercializacion = "CAN"; }), "barter note",
               A{"S", "NK"});
    // Absent to invoice, line and return alike, yet the return comes in to credit and the bare
    // line comes in to remit: the mark holds back invoicing only.
    aplicacion(renglon("no more invoicing", [](Renglon& x) { x.noFacturarMas = 1; }), "back", A{"E", ""});
    // The reverse of the line above: the mark not to credit leaves line and return listed to
    // invoice, and both go when the kind is to credit.
    aplicacion(renglon("no more credit notes", [](Renglon& x) { x.noAcreditarMas = 1; }), "back", A{"E", ""});
    // Each remittance is named just "out", so one matched by order number alone would not bring a
    // new name: "UEN 2: out" would appear more than once instead.
    for (i16 u : {1, 2, 5, 6})
        aplicacion(renglon("UEN " + std::to_string(u),
                           [u](Renglon& x) {
                               x.uen = u;
                               // Far above the counter, which only reaches 5 in this test, so the
                               // shared number meets no other order.
                               x.numero = 900;
                           }),
                   "out", A{"S", ""});
    // A purchase order receives ("E") and gives back ("S").
    const Renglon compra = renglon("purchase", [](Renglon& x) { x.codigo = "NP"; });
    // The directions swap meaning on this side: "E" is the goods coming in and "S" the return.
    // Hence to credit expects "given back" here, where a sales order expects "back".
    aplicacion(compra, "received", A{"E", ""});
    aplicacion(compra, "given back", A{"S", ""});

    // Only the kind, the side and the UENs are set. The remaining bounds come from the struct's
    // defaults, which must let the default line and the barter one through for the list below to
    // hold.
    SolicitudPendientes q;
    q.tipo = "F";
    q.lado = "NV";
    q.uenDesde = 2;
    q.uenHasta = 5;
    // Bare rows and application rows are separate entries, so a line can stay while its
    // application goes, as happens when the kind changes to remit.
    const std::vector<std::string> dentro = {"common",
                                             "common: out",
                                             "common: back",
                                             "barter",
                                             "barter: barter note",
                                             "no more credit notes",
                                             "no more credit notes: back",
                                             "UEN 2",
                                             "UEN 2: out",
                                             "UEN 5",
                                             "UEN 5: out"};
    using Q = SolicitudPendientes;
    // Same subtraction as in the other test, the argument naming the rows that remain. To credit,
    // sin({"common: back"}) sends away 10 of the 11, and with the one that comes in two rows are
    // due.
    const auto sin = [&](std::initializer_list<std::string> quedan) {
        std::vector<std::string> r;
        for (const std::string& d : dentro)
            if (std::find(quedan.begin(), quedan.end(), d) == quedan.end()) r.push_back(d);
        return r;
    };
    // Moving a UEN bound takes a line and its remittance together, "UEN 2" with "UEN 2: out",
    // which shows that the bounds reach the application rows too. To remit, six applications go
    // and three rows come in, leaving eight.
    prueba::VerificarLimites<Q>(
        q, dentro,
        prueba::Unir<Q>({
            {
                {"the first UEN",
                 Clase::Codigo,
                 "2",
                 "one up",
                 [](Q& x) { x.uenDesde = 3; },
                 {},
                 {"UEN 2", "UEN 2: out"}},
                {"the first UEN",
                 Clase::Codigo,
                 "2",
                 "one down",
                 [](Q& x) { x.uenDesde = 1; },
                 {"UEN 1", "UEN 1: out"},
                 {}},
                {"the last UEN",
                 Clase::Codigo,
                 "5",
                 "one down",
                 [](Q& x) { x.uenHasta = 4; },
                 {},
                 {"UEN 5", "UEN 5: out"}},
                {"the last UEN",
                 Clase::Codigo,
                 "5",
                 "one up",
                 [](Q& x) { x.uenHasta = 6; },
                 {"UEN 6", "UEN 6: out"},
                 {}},
                {"the trading kind",
                 Clase::Opcion,
                 "any",
                 "COM",
                 [](Q& x) { x.comercializacion = "COM"; },
                 {},
                 {"barter", "barter: barter note"}},
                {"the kind",
                 Clase::Opcion,
                 "to invoice",
                 "to credit",
                 [](Q& x) { x.tipo = "C"; },
                 {"no more invoicing: back"},
                 sin({"common: back"})},
                {"the kind",
                 Clase::Opcion,
                 "to invoice",
                 "to remit",
                 [](Q& x) { x.tipo = "R"; },
                 {"no more invoicing", "common: invoiced", "common: invoiced to deliver later"},
                 {"common: out", "common: back", "barter: barter note", "no more credit notes: back",
                  "UEN 2: out", "UEN 5: out"}},
                {"the side",
                 Clase::Opcion,
                 "sales",
                 "purchases",
                 [](Q& x) { x.lado = "NP"; },
                 {"purchase", "purchase: received", "purchase: given back"},
                 dentro},
                {"the side",
                 Clase::Opcion,
                 "sales",
                 "purchases to credit",
                 [](Q& x) {
                     // The one case that changes two fields: the side alone would list the
                     // purchase with both its applications, and the kind then leaves only the
                     // return, without the bare line.
                     x.lado = "NP";
                     x.tipo = "C";
                 },
                 {"purchase: given back"},
                 dentro},
            },
        }),
        [&](const Q& x) { return leer(x); });
}

}  // namespace
