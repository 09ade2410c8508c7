// Received-voucher procedures: the header row of IETERCEROSCOM, the imputation lines of
// IETERCEROSCOMIMP and the own-farm distribution lines of IETERCEROSCOMEP, inserted and removed. The
// received-voucher form, the VAT adjustments and the modification of automatic entries write them inside
// their own saves. A removal deletes the rows, so the same save may insert the same key again (a modification
// is a removal and an insert).
#include "database/procedures/DistribucionEP.h"
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using procedimientos::Argumento;
using procedimientos::insertar;
using procedimientos::kMoneda;
using procedimientos::parametros;

const std::vector<Argumento>& argumentosCabecera() {
    static const std::vector<Argumento> a = {
        {"TCE_SUCURSAL", db::adSmallInt},
        {"TCE_IDCOMPROBANTE", db::adInteger},
        {"TCE_TIPOENTIDAD", db::adSmallInt},
        {"TCE_CODIGOENTIDAD", db::adVarChar},
        {"TCE_CLASEMOV", db::adSmallInt},
        {"TCE_LETRA", db::adVarChar},
        {"TCE_PUNTOVENTA", db::adSmallInt},
        {"TCE_COMPROBANTE", db::adInteger},
        {"", db::adVarChar},
        {"TCE_FECHAEMISION", db::adVarChar, true},
        {"TCE_FECHAINGRESO", db::adVarChar, true},
        {"TCE_FECHABAJA", db::adVarChar, true},
        {"TCE_FECHAVENC", db::adVarChar, true},
        {"TCE_FECHAVENCORIGINAL", db::adVarChar, true},
        {"TCE_CODDOCCONTABLE", db::adVarChar},
        {"TCE_SUBDIARIO", db::adSmallInt},
        {"TCE_ASIENTOINGRESO", db::adInteger},
        {"TCE_CODIGOCTACTE", db::adVarChar},
        {"TCE_COTIZACION", kMoneda},
        {"TCE_TIPOCONCTACTE", db::adVarChar},
        {"TCE_CONCEPTOCTACTE", db::adVarChar},
        {"TCE_NOMBREENTIDAD", db::adVarChar},
        {"", db::adVarChar},
        {"TCE_DOMICILIO", db::adVarChar},
        {"TCE_CODPOSTAL", db::adInteger},
        {"TCE_TELEFONO", db::adVarChar},
        {"TCE_CODIGOIVA", db::adSmallInt},
        {"TCE_CUIT", db::adVarChar},
        {"TCE_AGRUPACIONCTACTE", db::adInteger},
        {"", db::adVarChar},
        {"TCE_PORCIVA", kMoneda},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"TCE_REFERENCIA", db::adVarChar},
        {"TCE_DETALLE", db::adVarChar},
        {"TCE_MONEDA", db::adSmallInt},
        {"TCE_CAMBIO", kMoneda},
        {"TCE_SUBTOTALMONEDA", kMoneda},
        {"TCE_SUBTOTALLOCAL", kMoneda},
        {"TCE_NOGRAVADOMONEDA", kMoneda},
        {"TCE_NOGRAVADOLOCAL", kMoneda},
        {"TCE_NETOMONEDA", kMoneda},
        {"TCE_NETOLOCAL", kMoneda},
        {"TCE_IVAMONEDA", kMoneda},
        {"TCE_IVALOCAL", kMoneda},
        {"TCE_IVARNIMONEDA", kMoneda},
        {"TCE_IVARNILOCAL", kMoneda},
        {"TCE_PERIVAMONEDA", kMoneda},
        {"TCE_PERIVALOCAL", kMoneda},
        {"TCE_OTROSIMPMONEDA", kMoneda},
        {"TCE_OTROSIMPLOCAL", kMoneda},
        {"TCE_INGBRUMONEDA", kMoneda},
        {"TCE_INGBRULOCAL", kMoneda},
        {"TCE_TOTALMONEDA", kMoneda},
        {"TCE_TOTALLOCAL", kMoneda},
        {"TCE_ANIOMESIVA", db::adVarChar},
        {"TRA_SUCURSAL", db::adSmallInt},
        {"TCE_CAI", db::adVarChar},
        {"TCE_VTOCAI", db::adVarChar, true},
        {"TCE_CONFIS", db::adVarChar},
    };
    return a;
}

const std::vector<Argumento>& argumentosDetalle() {
    static const std::vector<Argumento> a = {
        {"TCD_SUCURSAL", db::adSmallInt},
        {"TCD_IDCOMPROBANTE", db::adInteger},
        {"TCD_GRUPOLINEA", db::adInteger},
        {"TCD_CTB_TIPOCONCTACTE", db::adVarChar},
        {"TCD_CTB_CONCEPTOCTACTE", db::adVarChar},
        {"TCD_CLAVEMOVIMIENTO", db::adVarChar},
        {"TCD_GRAVADO", db::adVarChar},
        {"TCD_PORCIVA", kMoneda},
        {"TCD_TOTALMONEDA", kMoneda},
        {"TCD_TOTALLOCAL", kMoneda},
        {"TRA_SUCURSAL", db::adSmallInt},
    };
    return a;
}

const std::vector<db::Parameter> kClave = {
    {"SUCURSAL", db::adSmallInt}, {"IDCOMPROBANTE", db::adInteger}, {"UEN", db::adSmallInt}};

const db::Registration kAltaComprobantesTerceros{
    {"Alta_ComprobantesTerceros", parametros(argumentosCabecera()), db::adInteger,
     [](db::ProcedureCall& c) { insertar(c, "IETERCEROSCOM", argumentosCabecera()); }}};

const db::Registration kAltaComprobantesTercerosDet{
    {"Alta_ComprobantesTercerosDet", parametros(argumentosDetalle()), db::adInteger,
     [](db::ProcedureCall& c) { insertar(c, "IETERCEROSCOMIMP", argumentosDetalle()); }}};

// The header of a key that is not there fails the save: a voucher another station removed is never
// taken for removed here.
const db::Registration kBajaComprobantesTerceros{
    {"Baja_ComprobantesTerceros", kClave, db::adInteger, [](db::ProcedureCall& c) {
         const std::int64_t filas = c.connection().execute(
             "DELETE FROM IETERCEROSCOM WHERE TCE_SUCURSAL = ? AND TCE_IDCOMPROBANTE = ?",
             {c.arg(0), c.arg(1)});
         if (filas == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound, "El comprobante " + c.arg(0).toText() + "-" +
                                                                     c.arg(1).toText() + " no existe.");
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Every line of the voucher; a voucher without lines has nothing to remove.
const db::Registration kBajaComprobantesTercerosDet{
    {"Baja_ComprobantesTercerosDet", kClave, db::adInteger, [](db::ProcedureCall& c) {
         c.connection().execute(
             "DELETE FROM IETERCEROSCOMIMP WHERE TCD_SUCURSAL = ? AND TCD_IDCOMPROBANTE = ?",
             {c.arg(0), c.arg(1)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

const std::vector<Argumento>& argumentosDistribucion() {
    static const std::vector<Argumento> a = {
        {"TEP_SUCURSAL", db::adSmallInt},
        {"TEP_IDCOMPROBANTE", db::adInteger},
        {"TEP_LINEA", db::adInteger},
        {"TEP_TIPOCOMPROBANTE", db::adVarChar},
        {"TEP_CODIGOCOMPROBANTE", db::adVarChar},
        {"TEP_LETRACOMPROBANTE", db::adVarChar},
        {"TEP_SUCURSALCOMPROBANTE", db::adInteger},
        {"TEP_NUMEROCOMPROBANTE", db::adInteger},
        {"TEP_FECHA", db::adVarChar, true},
        {"TEP_NOMBRECUENTA", db::adVarChar},
        {"TEP_NOMBRECONCEPTO", db::adVarChar},
        {"TEP_IMPUTACIONCONCEPTO", db::adVarChar},
        {"TEP_COMPROBANTE", db::adVarChar},
        {"TEP_NOMBREARTICULO", db::adVarChar},
        {"TEP_IMPUTACIONARTICULO", db::adVarChar},
        {"TEP_IMPORTE", kMoneda},
        {"TEP_UEN", db::adSmallInt},
        {"TEP_CUENTA", db::adInteger},
        {"TEP_RUBRO", db::adVarChar},
        {"TEP_ARTICULO", db::adInteger},
        {"TEP_AGRUPACION", db::adInteger},
        {"TEP_OBSERVACIONES", db::adVarChar},
        {"TEP_CODIGOUEN", db::adSmallInt},
    };
    return a;
}

// One own-farm distribution line of a stored document.
const db::Registration kAltaComprobantesTercerosEP{
    {"Alta_ComprobantesTercerosEP", parametros(argumentosDistribucion()), db::adInteger,
     [](db::ProcedureCall& c) { insertar(c, "IETERCEROSCOMEP", argumentosDistribucion()); }}};

// Every distribution line of the received voucher removed, with the internal sales vouchers made for
// them (header and items; the program takes their journal entries away first): its save writes the
// lines it holds again with new numbers. Only the received voucher's own codes: a canje or a journal
// entry keeps its rows under the same table with keys from other number ranges.
const db::Registration kBajaComprobantesTercerosEP{
    {"Baja_ComprobantesTercerosEP",
     {{"SUCURSAL", db::adSmallInt},
      {"IDCOMPROBANTE", db::adInteger},
      {"UEN", db::adSmallInt},
      {"FECHA", db::adVarChar}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         procedimientos::BorrarDistribucionDocumento(c, {"EGEP", "DEP", "INEP", "CEP"});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// One imputation line of a voucher, by its line group, removed when a modified journal entry
// re-points the voucher's lines. A line that is not there fails the save: the voucher changed since
// the entry was loaded.
const db::Registration kBajaDetalleComprobanteTercero{
    {"Baja_DetalleComprobanteTercero",
     {{"SUCURSAL", db::adSmallInt},
      {"IDCOMPROBANTE", db::adInteger},
      {"GRUPOLINEA", db::adInteger},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const std::int64_t filas = c.connection().execute(
             "DELETE FROM IETERCEROSCOMIMP WHERE TCD_SUCURSAL = ? AND TCD_IDCOMPROBANTE = ? AND "
             "TCD_GRUPOLINEA = ?",
             {c.arg(0), c.arg(1), c.arg(2)});
         if (filas == 0)
             throw db::ProcedureRefusal(
                 db::ErrorKind::NotFound,
                 "La línea " + c.arg(2).toText() + " del comprobante " + c.arg(1).toText() + " no existe.");
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Every perception record a received voucher wrote in the withholding register, found by its
// movement key: the branch as 5 digits and the voucher id as 10.
const db::Registration kBajaRetencionesMensualesTer{
    {"Baja_RetencionesMensuales_Ter", kClave, db::adInteger, [](db::ProcedureCall& c) {
         char clave[32];
         std::snprintf(clave, sizeof clave, "%05d%010d", c.arg(0).toInt32Or(0), c.arg(1).toInt32Or(0));
         c.connection().execute("DELETE FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO = ?",
                                {db::Value(std::string(clave))});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
