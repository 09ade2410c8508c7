// The writers of the sales invoicing form's own rows, inside the caller's save: a remito's header and
// lines, the lines of a voucher AFIP lists as the company's purchase, and the pending row of a barter
// voucher. Each inserts one row and returns 0; an engine error (the table's key among them) reaches
// the save, which rolls back. The remito's deletion removes its header and each line by the same key;
// a row that is not there is no deletion (1), so the save rolls back rather than report it done.
#include "database/procedures/Procedures.h"

#include <vector>

namespace {

using procedimientos::Argumento;
using procedimientos::kCorto;
using procedimientos::kEntero;
using procedimientos::kMoneda;
using procedimientos::kTexto;

// The 41 values of a remito's header in call order; the positions no column keeps are left empty.
const std::vector<Argumento> kRemitoCabeza = {
    {"CRE_ENTRADASALIDA", kTexto},
    {"CRE_TIPOCOMPROBANTE", kTexto},
    {"CRE_CODIGOCOMPROBANTE", kTexto},
    {"CRE_LETRACOMPROBANTE", kTexto},
    {"CRE_SUCURSALCOMPROBANTE", kCorto},
    {"CRE_NUMEROCOMPROBANTE", kEntero},
    {"CRE_CODIGOUENCTA", kCorto},
    {"CRE_CODIGOMAE", kEntero},
    {"CRE_RAZONSOCIALMAE", kTexto},
    {"CRE_CALLEMAE", kTexto},
    {"CRE_NUMEROMAE", kTexto},
    {"CRE_BLOQUEMAE", kTexto},
    {"CRE_PISOMAE", kTexto},
    {"CRE_DEPTOMAE", kTexto},
    {"CRE_CODIGOPOSTALMAE", kEntero},
    {"CRE_PROVINCIAMAE", kTexto},
    {"CRE_CODIGOIDENTIFICACIONMAE", kCorto},
    {"CRE_DNICUITMAE", kTexto},
    {"CRE_FECHA", kTexto, true},
    {"CRE_OBSERVACION", kTexto},
    {"CRE_LUGARENTREGA", kEntero},
    {"CRE_HORASALIDA", kEntero},
    {"CRE_CALLEENTREGA", kTexto},
    {"CRE_NUMEROENTREGA", kEntero},
    {"CRE_BLOQUEENTREGA", kTexto},
    {"CRE_PISOENTREGA", kTexto},
    {"CRE_DEPTOENTREGA", kTexto},
    {"CRE_CODIGOPOSTALENTREGA", kEntero},
    {"CRE_CODIGOUENTRANSP", kCorto},
    {"CRE_CODIGOMAETRANSP", kEntero},
    {"CRE_CODIGOCONDUCTOR", kEntero},
    {"CRE_PATENTECHASIS", kTexto},
    {"CRE_PATENTEACOPLADO", kTexto},
    {"CRE_DNICUITTTE", kTexto},
    {"CRE_RECORRIDO", kTexto},
    {"CRE_IMPORTEREMITO", kMoneda},
    {"CRE_BRUTO", kEntero},
    {"CRE_TARA", kEntero},
    {"CRE_NETO", kEntero},
    {"", kTexto},  // the mode ("A"): the row is stamped for transmission as added
    {"TRA_SUCURSAL", kCorto},
};

// The 25 values of a remito line.
const std::vector<Argumento> kRemitoRenglon = {
    {"RRE_ENTRADASALIDA", kTexto},
    {"RRE_TIPOCOMPROBANTE", kTexto},
    {"RRE_CODIGOCOMPROBANTE", kTexto},
    {"RRE_LETRACOMPROBANTE", kTexto},
    {"RRE_SUCURSALCOMPROBANTE", kCorto},
    {"RRE_NUMEROCOMPROBANTE", kEntero},
    {"RRE_RENGLON", kCorto},
    {"RRE_CODIGOUENCTA", kCorto},
    {"RRE_CODIGOMAE", kEntero},
    {"RRE_FECHA", kTexto, true},
    {"RRE_RUBRO", kTexto},
    {"RRE_SUBRUBRO", kTexto},
    {"RRE_ARTICULO", kEntero},
    {"RRE_CANTIDAD", db::adDouble},
    {"RRE_DEPOSITO", kEntero},
    {"", kCorto},
    {"RRE_PEDIDOTIPO", kTexto},
    {"RRE_PEDIDOCODIGO", kTexto},
    {"RRE_PEDIDOLETRA", kTexto},
    {"RRE_PEDIDOSUCURSAL", kCorto},
    {"RRE_PEDIDONUMERO", kEntero},
    {"RRE_PEDIDORENGLON", kCorto},
    {"RRE_PEDIDOFECHA", kTexto, true},
    {"", kTexto},
    {"TRA_SUCURSAL", kCorto},
};

// The 29 values of a purchase line.
const std::vector<Argumento> kCompraRenglon = {
    {"RCO_TIPOCOMPROBANTE", kTexto},
    {"RCO_CODIGOCOMPROBANTE", kTexto},
    {"RCO_LETRACOMPROBANTE", kTexto},
    {"RCO_SUCURSALCOMPROBANTE", kCorto},
    {"RCO_NUMEROCOMPROBANTE", kEntero},
    {"RCO_NUMERORENGLON", kCorto},
    {"RCO_CODIGOUENCTA", kCorto},
    {"RCO_CODIGOMAE", kEntero},
    {"RCO_FECHA", kTexto, true},
    {"RCO_RUBRO", kTexto},
    {"RCO_SUBRUBRO", kTexto},
    {"RCO_ARTICULO", kEntero},
    {"RCO_CANTIDAD", db::adDouble},
    {"RCO_PRECIOCOMPRA", db::adDouble},
    {"RCO_PRECIOCOSTO", db::adDouble},
    {"RCO_PORCENTAJEIVA", db::adDouble},
    {"", kCorto},
    {"", kCorto},
    {"RCO_PORCENTAJEACRIVA", db::adDouble},
    {"RCO_PORCENTAJEPERIVA", db::adDouble},
    {"RCO_PEDIDOTIPO", kTexto},
    {"RCO_PEDIDOCODIGO", kTexto},
    {"RCO_PEDIDOLETRA", kTexto},
    {"RCO_PEDIDOSUCURSAL", kEntero},
    {"RCO_PEDIDONUMERO", kEntero},
    {"RCO_PEDIDORENGLON", kEntero},
    {"RCO_PEDIDOFECHA", kTexto, true},
    {"", kTexto},
    {"TRA_SUCURSAL", kCorto},
};

// The 12 values of a barter voucher still waiting for its note.
const std::vector<Argumento> kNoDebCrePendiente = {
    {"DCP_TIPOCOMPROBANTE", kTexto},
    {"DCP_CODIGOCOMPROBANTE", kTexto},
    {"DCP_LETRACOMPROBANTE", kTexto},
    {"DCP_SUCURSALCOMPROBANTE", kCorto},
    {"DCP_NUMEROCOMPROBANTE", kEntero},
    {"DCP_FECHA", kTexto, true},
    {"DCP_CODIGOUENCTA", kCorto},
    {"DCP_CODIGOMAE", kEntero},
    {"DCP_RAZONSOCIALMAE", kTexto},
    {"DCP_IMPORTE", kMoneda},
    {"", kTexto},
    {"TRA_SUCURSAL", kCorto},
};

const db::Registration kAltaRemitosCabeza{
    {"ALTA_REMITOSCABEZA", procedimientos::parametros(kRemitoCabeza), db::adInteger,
     [](db::ProcedureCall& c) { procedimientos::insertar(c, "REMITOSCABEZA", kRemitoCabeza); }}};

const db::Registration kAltaRemitosRenglon{
    {"ALTA_REMITOSRENGLON", procedimientos::parametros(kRemitoRenglon), db::adInteger,
     [](db::ProcedureCall& c) { procedimientos::insertar(c, "REMITOSRENGLON", kRemitoRenglon); }}};

const db::Registration kAltaFacturaCompraRenglon{
    {"ALTA_FACTURACOMPRARENGLON", procedimientos::parametros(kCompraRenglon), db::adInteger,
     [](db::ProcedureCall& c) { procedimientos::insertar(c, "FACTURACOMPRARENGLON", kCompraRenglon); }}};

const db::Registration kAltaNoDebCrePendientes{
    {"ALTA_NODEBCREPENDIENTES", procedimientos::parametros(kNoDebCrePendiente), db::adInteger,
     [](db::ProcedureCall& c) { procedimientos::insertar(c, "NODEBCREPENDIENTES", kNoDebCrePendiente); }}};

// The remito's deletion: direction, then type, code, letter, point of sale, number, account UEN,
// account, date (yyyymmdd), [line,] installation UEN.
std::vector<db::Parameter> parametrosBajaRemito(bool renglon) {
    std::vector<Argumento> a = {
        {"ENTRADASALIDA", kTexto},    {"TIPOCOMPROBANTE", kTexto},      {"CODIGOCOMPROBANTE", kTexto},
        {"LETRACOMPROBANTE", kTexto}, {"SUCURSALCOMPROBANTE", kEntero}, {"NUMEROCOMPROBANTE", kEntero},
        {"CODIGOUENCTA", kEntero},    {"CODIGOMAE", kEntero},           {"FECHA", kTexto}};
    if (renglon) a.push_back({"RENGLON", kCorto});
    a.push_back({"UEN", kCorto});
    return procedimientos::parametros(a);
}

// Deletes the rows of `tabla` (column prefix `x`) with the remito's key; 0 when it removed any.
void borrarRemito(db::ProcedureCall& c, const std::string& tabla, const std::string& x, bool renglon) {
    std::string sql = "DELETE FROM " + tabla + " WHERE " + x + "ENTRADASALIDA = ? AND " + x +
                      "TIPOCOMPROBANTE = ? AND " + x + "CODIGOCOMPROBANTE = ? AND " + x +
                      "LETRACOMPROBANTE = ? AND " + x + "SUCURSALCOMPROBANTE = ? AND " + x +
                      "NUMEROCOMPROBANTE = ? AND " + x + "CODIGOUENCTA = ? AND " + x + "CODIGOMAE = ? AND " +
                      x + "FECHA = ?";
    db::Params p;
    for (int i = 0; i < 8; ++i) p.push_back(c.arg(i));
    p.push_back(procedimientos::fecha(c.arg(8)));
    if (renglon) {
        sql += " AND " + x + "RENGLON = ?";
        p.push_back(c.arg(9));
    }
    const std::int64_t filas = c.connection().execute(sql, p);
    c.setReturn(filas > 0 ? procedimientos::cero() : db::Value(std::int32_t{1}));
}

const db::Registration kBajaRemitoCabeza{
    {"BAJA_REMITOCABEZA", parametrosBajaRemito(false), db::adInteger,
     [](db::ProcedureCall& c) { borrarRemito(c, "REMITOSCABEZA", "CRE_", false); }}};

const db::Registration kBajaRemitoRenglon{
    {"BAJA_REMITORENGLON", parametrosBajaRemito(true), db::adInteger,
     [](db::ProcedureCall& c) { borrarRemito(c, "REMITOSRENGLON", "RRE_", true); }}};

}  // namespace
