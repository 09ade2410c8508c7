// Applications of one voucher to another (a received voucher to the quality purchase orders it
// invoices, where the quantity is 1 when the order closes; a sales voucher to the earlier vouchers it
// applies to, with their amount): a row inserted with the next identification, and a row removed by it. Both
// run inside the caller's save, whose rollback takes them back.
#include "database/procedures/Procedures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using procedimientos::fecha;

// One argument of the insert: its name in the call, which is also its column name without the ACP_
// prefix, and its parameter type.
struct Argumento {
    const char* nombre;
    int tipo;
    // Marks a date sent as text, which goes through fecha before it is bound.
    bool esFecha = false;
};

// The order here is the order of the call's arguments. Registration and insert both walk this
// list, so an entry added or moved changes the two together.
const std::vector<Argumento>& argumentosAlta() {
    // Built on first use, so it is ready when the registration below asks for it during static
    // initialisation.
    static const std::vector<Argumento> a = {
        {"TIPOAPLICACION", db::adSmallInt},          {"COMPROBANTE1TIPO", db::adVarChar},
        {"COMPROBANTE1CODIGO", db::adVarChar},       {"COMPROBANTE1LETRA", db::adVarChar},
        {"COMPROBANTE1SUCURSAL", db::adSmallInt},    {"COMPROBANTE1NUMERO", db::adInteger},
        {"COMPROBANTE1RENGLON", db::adSmallInt},     {"COMPROBANTE1FECHA", db::adVarChar, true},
        {"COMPROBANTE1UENCUENTA", db::adSmallInt},   {"COMPROBANTE1CODIGOCUENTA", db::adInteger},
        {"COMPROBANTE2TIPO", db::adVarChar},         {"COMPROBANTE2CODIGO", db::adVarChar},
        {"COMPROBANTE2LETRA", db::adVarChar},        {"COMPROBANTE2SUCURSAL", db::adSmallInt},
        {"COMPROBANTE2NUMERO", db::adInteger},       {"COMPROBANTE2RENGLON", db::adSmallInt},
        {"COMPROBANTE2FECHA", db::adVarChar, true},  {"COMPROBANTE2UENCUENTA", db::adSmallInt},
        {"COMPROBANTE2CODIGOCUENTA", db::adInteger}, {"CANTIDAD", db::adDouble},
    };
    return a;
}

std::vector<db::Parameter> parametrosAlta() {
    std::vector<db::Parameter> p;
    for (const Argumento& a : argumentosAlta()) p.push_back({a.nombre, a.tipo});
    // Kept out of the shared list because their columns start with TRA_, not ACP_. With 20 listed
    // arguments they sit at positions 20 and 21.
    p.push_back({"OPERACION", db::adVarChar});
    p.push_back({"SUCURSAL", db::adSmallInt});
    return p;
}

const db::Registration kAltaAplicacionComprobantes{
    {"Alta_AplicacionComprobantes", parametrosAlta(), db::adInteger, [](db::ProcedureCall& c) {
         const auto& args = argumentosAlta();
         // Comes before the highest identification is read; otherwise two saves could read the
         // same one and insert the same number.
         procedimientos::bloquearNumeracion(c.connection(), "APLICACIONCOMPROBANTES");
         const db::Value ultimo =
             c.connection().scalar("SELECT MAX(TRA_IDENTIFICACION) FROM APLICACIONCOMPROBANTES");
         // MAX over an empty table is null, so the first row gets 1; a highest of 41 gives 42.
         const std::int32_t id = (ultimo.isNull() ? 0 : ultimo.toInt32()) + 1;
         std::string columnas = "TRA_IDENTIFICACION", marcas = "?";
         // Values must follow the order of the columns: identification, listed arguments,
         // operation, branch, 23 in all.
         db::Params valores{db::Value(id)};
         for (std::size_t i = 0; i < args.size(); ++i) {
             columnas += std::string(", ACP_") + args[i].nombre;
             marcas += ", ?";
             const db::Value& v = c.arg(static_cast<int>(i));
             valores.push_back(args[i].esFecha ? fecha(v) : v);
         }
         const int n = static_cast<int>(args.size());
         valores.push_back(c.arg(n));
         valores.push_back(c.arg(n + 1));
         c.connection().execute("INSERT INTO APLICACIONCOMPROBANTES (" + columnas +
                                    ", TRA_OPERACION, TRA_SUCURSAL) VALUES (" + marcas + ", ?, ?)",
                                valores);
         // The answer is the new row's identification, the key the removal below takes as its
         // first argument.
         c.setReturn(db::Value(id));
     }}};

const db::Registration kBajaAplicacionComprobantes{
    {"Baja_AplicacionComprobantes",
     {{"IDENTIFICACION", db::adInteger}, {"OPERACION", db::adVarChar}, {"SUCURSAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         c.connection().execute("DELETE FROM APLICACIONCOMPROBANTES WHERE TRA_IDENTIFICACION = ?",
                                {c.arg(0)});
         // 0 says the statement ran; the number of rows deleted is not part of the answer.
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
