// Cascading deletions of a stored voucher: its current-account movements with their tax items and
// freight movements, its pending debit/credit notes and its withholding header. Each returns 0 when
// done; the caller's save holds them in one transaction.
#include "database/procedures/Procedures.h"
#include "platform/db/Value.h"

#include <string>

namespace {

// Dates arrive as text ("dd/mm/yyyy" or ISO).
db::Value fecha(const db::Value& v) {
    auto d = db::DateTime::parse(v.toText());
    if (!d) throw db::ConversionError("fecha inválida: " + v.toText());
    return db::Value(d->dateOnly());
}

std::vector<db::Parameter> parametros(std::initializer_list<std::pair<const char*, int>> lista) {
    std::vector<db::Parameter> p;
    for (auto& [nombre, tipo] : lista) p.push_back({nombre, tipo});
    return p;
}

// The voucher's key over the columns of a table that share a prefix: type, code, letter, point of
// sale, number, date, account UEN and account.
std::string claveComprobante(const std::string& pre) {
    return pre + "TIPOCONCTACTE = ? AND " + pre + "CONCEPTOCTACTE = ? AND " + pre + "LETRACBANTE = ? AND " +
           pre + "PUNTOVENTACBANTE = ? AND " + pre + "NUMEROCBANTE = ? AND " + pre + "FECHACBANTE = ? AND " +
           pre + "CODIGOUEN = ? AND " + pre + "CODIGOMAE = ?";
}

// DELETE of the voucher's rows of a table whose key columns share a prefix.
void borrarPorClave(db::ProcedureCall& c, const std::string& tabla, const std::string& pre,
                    const db::Value& tipo, const db::Value& codigo, const db::Value& letra,
                    const db::Value& pv, const db::Value& numero, const db::Value& f, const db::Value& uen,
                    const db::Value& cuenta) {
    c.connection().execute("DELETE FROM " + tabla + " WHERE " + claveComprobante(pre),
                           {tipo, codigo, letra, pv, numero, fecha(f), uen, cuenta});
}

// kind, account UEN, account, 0 or kind, type, code, letter, point of sale, number, date, UEN
auto parametrosCtaCte() {
    return parametros({{"TIPO", db::adInteger},
                       {"UENCUENTA", db::adInteger},
                       {"CUENTA", db::adInteger},
                       {"TIPO2", db::adInteger},
                       {"TIPOCBTE", db::adVarChar},
                       {"CODIGO", db::adVarChar},
                       {"LETRA", db::adVarChar},
                       {"PUNTOVENTA", db::adInteger},
                       {"NUMERO", db::adInteger},
                       {"FECHA", db::adVarChar},
                       {"SUCURSAL", db::adSmallInt}});
}

// One instalment of a voucher: the parameters of BAJA_IECTASCTES_TOT with the instalment before the
// installation's UEN.
auto parametrosCuota() {
    std::vector<db::Parameter> p = parametrosCtaCte();
    p.insert(p.end() - 1, {"CUOTA", db::adSmallInt});
    return p;
}

// DELETE of that instalment's rows of a table whose key columns share a prefix.
void borrarCuota(db::ProcedureCall& c, const std::string& tabla, const std::string& pre) {
    c.connection().execute(
        "DELETE FROM " + tabla + " WHERE " + claveComprobante(pre) + " AND " + pre + "CUOTA = ?",
        {c.arg(4), c.arg(5), c.arg(6), c.arg(7), c.arg(8), fecha(c.arg(9)), c.arg(1), c.arg(2), c.arg(10)});
    c.setReturn(db::Value(std::int32_t{0}));
}

const db::Registration kBajaIectasctesTot{
    {"BAJA_IECTASCTES_TOT", parametrosCtaCte(), db::adInteger, [](db::ProcedureCall& c) {
         borrarPorClave(c, "IECTASCTES", "DEU_", c.arg(4), c.arg(5), c.arg(6), c.arg(7), c.arg(8), c.arg(9),
                        c.arg(1), c.arg(2));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// One instalment of a voucher (the VAT adjustment's only one).
const db::Registration kBajaIectasctes{{"Baja_Iectasctes", parametrosCuota(), db::adInteger,
                                        [](db::ProcedureCall& c) { borrarCuota(c, "IECTASCTES", "DEU_"); }}};

const db::Registration kBajaIectasctesFLTot{
    {"Baja_IectasctesFL_Tot", parametrosCtaCte(), db::adInteger, [](db::ProcedureCall& c) {
         borrarPorClave(c, "IECTASCTESFL", "DFL_", c.arg(4), c.arg(5), c.arg(6), c.arg(7), c.arg(8), c.arg(9),
                        c.arg(1), c.arg(2));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

const db::Registration kBajaIectasctesImTot{{"BAJA_IECTASCTESIM_TOT",
                                             parametros({{"TIPO", db::adSmallInt},
                                                         {"UENCUENTA", db::adInteger},
                                                         {"CUENTA", db::adInteger},
                                                         {"TIPOCBTE", db::adVarChar},
                                                         {"CODIGO", db::adVarChar},
                                                         {"LETRA", db::adVarChar},
                                                         {"PUNTOVENTA", db::adInteger},
                                                         {"NUMERO", db::adInteger},
                                                         {"FECHA", db::adVarChar},
                                                         {"SUCURSAL", db::adSmallInt}}),
                                             db::adInteger, [](db::ProcedureCall& c) {
                                                 borrarPorClave(c, "IECTASCTESIM", "DIM_", c.arg(3), c.arg(4),
                                                                c.arg(5), c.arg(6), c.arg(7), c.arg(8),
                                                                c.arg(1), c.arg(2));
                                                 c.setReturn(db::Value(std::int32_t{0}));
                                             }}};

// type, code, letter, point of sale, number, date, account UEN, account, UEN
auto parametrosPorFecha() {
    return parametros({{"TIPOCBTE", db::adVarChar},
                       {"CODIGO", db::adVarChar},
                       {"LETRA", db::adVarChar},
                       {"PUNTOVENTA", db::adInteger},
                       {"NUMERO", db::adInteger},
                       {"FECHA", db::adVarChar},
                       {"UENCUENTA", db::adInteger},
                       {"CUENTA", db::adInteger},
                       {"SUCURSAL", db::adSmallInt}});
}

const db::Registration kBajaNoDebCrePendientes{
    {"BAJA_NODEBCREPENDIENTES", parametrosPorFecha(), db::adInteger, [](db::ProcedureCall& c) {
         c.connection().execute(
             "DELETE FROM NODEBCREPENDIENTES WHERE DCP_TIPOCOMPROBANTE = ? AND DCP_CODIGOCOMPROBANTE = ? AND "
             "DCP_LETRACOMPROBANTE = ? AND DCP_SUCURSALCOMPROBANTE = ? AND DCP_NUMEROCOMPROBANTE = ? AND "
             "DCP_FECHA = ? AND DCP_CODIGOUENCTA = ? AND DCP_CODIGOMAE = ?",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), fecha(c.arg(5)), c.arg(6), c.arg(7)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

const db::Registration kBajaRetencion{
    {"BAJA_RETENCION", parametrosPorFecha(), db::adInteger, [](db::ProcedureCall& c) {
         // The voucher's own key (the REC_COMPROBANTE columns name the voucher it refers to), its
         // lines and QR row with it.
         const db::Params k = {c.arg(0), c.arg(1),        c.arg(2), c.arg(3),
                               c.arg(4), fecha(c.arg(5)), c.arg(6), c.arg(7)};
         c.connection().execute(
             "DELETE FROM RETENCIONESRENGLON WHERE RER_TIPOCOMPROBANTE = ? AND RER_CODIGOCOMPROBANTE = ? AND "
             "RER_LETRACOMPROBANTE = ? AND RER_SUCURSALCOMPROBANTE = ? AND RER_NUMEROCOMPROBANTE = ? AND "
             "RER_FECHA = ? AND RER_CODIGOUENCTA = ? AND RER_CODIGOMAE = ?",
             k);
         c.connection().execute(
             "DELETE FROM FACTURAVENTAQR WHERE QR_TIPOCOMPROBANTE = ? AND QR_CODIGOCOMPROBANTE = ? AND "
             "QR_LETRACOMPROBANTE = ? AND QR_SUCURSALCOMPROBANTE = ? AND QR_NUMEROCOMPROBANTE = ? AND "
             "QR_FECHA = ? AND QR_CODIGOUENCTA = ? AND QR_CODIGOMAE = ?",
             k);
         c.connection().execute(
             "DELETE FROM RETENCIONESCABEZA WHERE REC_TIPOCOMPROBANTE = ? AND REC_CODIGOCOMPROBANTE = ? AND "
             "REC_LETRACOMPROBANTE = ? AND REC_SUCURSALCOMPROBANTE = ? AND REC_NUMEROCOMPROBANTE = ? AND "
             "REC_FECHA = ? AND REC_CODIGOUENCTA = ? AND REC_CODIGOMAE = ?",
             k);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The tax detail of one instalment of a movement (a treasury document's own movement). None found is no
// error.
const db::Registration kBajaIectasctesim{
    {"Baja_Iectasctesim", parametrosCuota(), db::adInteger,
     [](db::ProcedureCall& c) { borrarCuota(c, "IECTASCTESIM", "DIM_"); }}};

}  // namespace
