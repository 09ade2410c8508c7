// Treasury-document procedures: the listing copies of carátulas the document reports read, and the
// accounting imputation lines (IECARATULASIMPDET) that a modified journal entry re-points.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <vector>

namespace {

using procedimientos::Argumento;
using procedimientos::kMoneda;

// Removes the listing copy of one carátula. The document areas that add lines to the copy remove
// them here too.
const db::Registration kBajaLstCaratulas{
    {"Baja_Lst_Caratulas",
     {{"CAR_SUCURSAL", db::adSmallInt}, {"CAR_CARATULA", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         c.connection().execute("DELETE FROM LST_CARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                                {c.arg(0), c.arg(1)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// One imputation line of a carátula. The positions that take no column carry the document fields an
// accounting line leaves empty.
const std::vector<Argumento>& argumentosDetalleImputacion() {
    static const std::vector<Argumento> a = {
        {"IMD_SUCURSAL", db::adSmallInt},
        {"IMD_CARATULA", db::adInteger},
        {"IMD_NROIMPUTACION", db::adSmallInt},
        {"IMD_GRUPOLINEA", db::adInteger},
        {"IMD_TIPOENTIDAD", db::adSmallInt},
        {"IMD_CODIGOENTIDAD", db::adVarChar},
        {"IMD_CODIGOCTACTE", db::adInteger},
        {"IMD_TIPOCONCTACTE", db::adVarChar},
        {"IMD_CONCEPTOCTACTE", db::adVarChar},
        {"IMD_FECHAMOVIMIENTO", db::adVarChar, true},
        {"IMD_CLAVEMOVIMIENTO", db::adVarChar},
        {"IMD_DIVISMOVIMIENTO", db::adVarChar},
        {"IMD_AFECTACION", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"IMD_MONEDA", db::adSmallInt},
        {"IMD_CAMBIO", kMoneda},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"IMD_NETOMONEDA", kMoneda},
        {"IMD_NETOLOCAL", kMoneda},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"", db::adVarChar},
        {"TRA_SUCURSAL", db::adSmallInt},
    };
    return a;
}

const db::Registration kAltaDetalleImputacionCaratula{
    {"Alta_DetalleImputacionCaratula", procedimientos::parametros(argumentosDetalleImputacion()),
     db::adInteger, [](db::ProcedureCall& c) {
         procedimientos::insertar(c, "IECARATULASIMPDET", argumentosDetalleImputacion());
     }}};

// One line of an imputation, by its line group. A line that is not there fails the save: the
// document changed since the entry that re-points it was loaded.
const db::Registration kBajaDetalleImputacionCaratula{
    {"Baja_DetalleImputacionCaratula",
     {{"IMD_SUCURSAL", db::adSmallInt},
      {"IMD_CARATULA", db::adInteger},
      {"IMD_NROIMPUTACION", db::adSmallInt},
      {"IMD_GRUPOLINEA", db::adInteger},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const std::int64_t filas = c.connection().execute(
             "DELETE FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = ? AND IMD_CARATULA = ? AND "
             "IMD_NROIMPUTACION = ? AND IMD_GRUPOLINEA = ?",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3)});
         if (filas == 0)
             throw db::ProcedureRefusal(
                 db::ErrorKind::NotFound,
                 "La línea " + c.arg(3).toText() + " de la carátula " + c.arg(1).toText() + " no existe.");
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
