// The invoicing, service, received-settlement, warehouse-movement and internal-tax listings of the
// current-account listing forms. Their data belong to the invoicing, the received settlements and the
// stock, which keep their own tables: until those areas are built each listing takes its whole argument
// list and returns no rows (the report then says there is nothing to list); those areas give them bodies.
#include "database/procedures/Procedures.h"

#include <string>
#include <vector>

namespace {

// An empty result with the columns the listing's report names.
db::Procedure sinFilas(const char* nombre, std::vector<db::Parameter> parametros, const char* columnas) {
    const std::string sql = std::string("SELECT ") + columnas + " WHERE 1 = 0";
    return {nombre, std::move(parametros), std::nullopt,
            [sql](db::ProcedureCall& c) { c.addResult(c.connection().query(sql)); }};
}

const char* kColumnasFacturacion =
    "0 AS UEN, 0 AS MAE_CODIGOUEN, 0 AS MAE_CODIGO, '' AS MAE_RAZONSOCIAL, '' AS TIPO, '' AS CODIGO, '' AS "
    "LETRA, 0 AS SUCURSAL, 0 AS NUMERO, '' AS FECHA, '' AS RUBRO, '' AS ARTICULO, '' AS DESCRIPCION, 0 AS "
    "CANTIDAD, 0 AS IMPORTE";

const char* kColumnasServicios =
    "0 AS UEN, 0 AS MAE_CODIGOUEN, 0 AS MAE_CODIGO, '' AS MAE_RAZONSOCIAL, 0 AS CARGA, '' AS "
    "CAR_DESCRIPCION, '' AS FECHA, '' AS SERVICIO, 0 AS CANTIDAD, 0 AS IMPORTE";

// The invoicing of articles or concepts between dates: the initial and final item groups, from and
// to ('yyyymmdd'), UEN from and to, 1 purchases or 2 sales, the commercialisation code ('T' all), 'E'
// by issue date or 'V' by first due date.
const db::Registration kListFacturacionPeriodo{sinFilas("List_FacturacionPeriodo",
                                                        {{"RUBROINICIAL", db::adVarChar},
                                                         {"RUBROFINAL", db::adVarChar},
                                                         {"FECHADESDE", db::adVarChar},
                                                         {"FECHAHASTA", db::adVarChar},
                                                         {"UENDESDE", db::adInteger},
                                                         {"UENHASTA", db::adInteger},
                                                         {"COMPRAVENTA", db::adInteger},
                                                         {"COMERCIALIZACION", db::adVarChar},
                                                         {"ORDEN", db::adVarChar}},
                                                        kColumnasFacturacion)};

// The invoices issued between dates: UEN from and to, from and to ('yyyymmdd'), the classifier (-1
// all, 0 unclassified).
const db::Registration kListFacturacionPeriodoCabeza{sinFilas("List_FacturacionPeriodoCabeza",
                                                              {{"UENDESDE", db::adInteger},
                                                               {"UENHASTA", db::adInteger},
                                                               {"FECHADESDE", db::adVarChar},
                                                               {"FECHAHASTA", db::adVarChar},
                                                               {"CLASIFICADOR", db::adInteger}},
                                                              kColumnasFacturacion)};

// The services still to invoice: UEN, cereal or load (0 all), account (0 every account of the UEN),
// from and to ('yyyymmdd').
const std::vector<db::Parameter> kServiciosAFacturar = {{"UEN", db::adInteger},
                                                        {"CARGA", db::adInteger},
                                                        {"CUENTA", db::adInteger},
                                                        {"FECHADESDE", db::adVarChar},
                                                        {"FECHAHASTA", db::adVarChar}};

const db::Registration kListServiciosAFacturar{
    sinFilas("List_ServiciosAFacturar", kServiciosAFacturar, kColumnasServicios)};

// The same for the services of the C1116 certificates; the warning of pending certifications asks
// with the first three alone (every UEN, load and account, any date).
const db::Registration kListServiciosAFacturarC1116{
    sinFilas("List_ServiciosAFacturarC1116",
             {{"UEN", db::adInteger},
              {"CARGA", db::adInteger},
              {"CUENTA", db::adInteger},
              {"FECHADESDE", db::adVarChar, db::Direction::Input, db::Value("19000101")},
              {"FECHAHASTA", db::adVarChar, db::Direction::Input, db::Value("21001231")}},
             kColumnasServicios)};

// The services invoiced in a campaign: UEN, cereal, campaign.
const db::Registration kListServiciosFacturados{sinFilas(
    "List_ServiciosFacturados",
    {{"UEN", db::adInteger}, {"CARGA", db::adInteger}, {"CAMPANIA", db::adVarChar}}, kColumnasServicios)};

// The settlements received from others by their composition: 'V' sales or 'C' purchases, from and
// to (yyyymmdd numbers).
const db::Registration kListComposicionLiquidacionNoPropia{sinFilas(
    "List_ComposicionLiquidacionNoPropia",
    {{"COMPRAVENTA", db::adVarChar}, {"FECHADESDE", db::adInteger}, {"FECHAHASTA", db::adInteger}},
    "'' AS COMPRAVENTA, '' AS TIPO, '' AS CODIGO, '' AS LETRA, 0 AS SUCURSAL, 0 AS NUMERO, '' AS FECHA, "
    "0 AS MAE_CODIGOUEN, 0 AS MAE_CODIGO, '' AS MAE_RAZONSOCIAL, '' AS CONCEPTO, 0 AS IMPORTE")};

// The exchange notes pending debit and the partial settlements pending credit of a UEN: the kind
// ("FK") and the UEN (0 every UEN).
const db::Registration kListNoDebCrePendientes{sinFilas(
    "List_NoDebCrePendientes", {{"TIPO", db::adVarChar}, {"UEN", db::adInteger}},
    "0 AS UEN, 0 AS MAE_CODIGOUEN, 0 AS MAE_CODIGO, '' AS MAE_RAZONSOCIAL, '' AS TIPO, '' AS CODIGO, "
    "'' AS LETRA, 0 AS SUCURSAL, 0 AS NUMERO, '' AS FECHA, 0 AS IMPORTE")};

const char* kColumnasDeposito =
    "0 AS DEPOSITO, '' AS DEP_DESCRIPCION, '' AS FECHA, '' AS TIPO, '' AS CODIGO, 0 AS NUMERO, '' AS RUBRO, "
    "0 AS ARTICULO, '' AS DESCRIPCION, 0 AS ENTRADA, 0 AS SALIDA";

// The movements of the articles of an item-group range in a warehouse range: warehouse from and to,
// from and to ('yyyymmdd'), item group from and to.
const db::Registration kListMovimientosDeposito{sinFilas("List_MovimientosDeposito",
                                                         {{"DEPOSITODESDE", db::adInteger},
                                                          {"DEPOSITOHASTA", db::adInteger},
                                                          {"FECHADESDE", db::adVarChar},
                                                          {"FECHAHASTA", db::adVarChar},
                                                          {"RUBRODESDE", db::adVarChar},
                                                          {"RUBROHASTA", db::adVarChar}},
                                                         kColumnasDeposito)};

// The same of one movement type, given first.
const db::Registration kListMovimientosDepositoTipo{sinFilas("List_MovimientosDepositoTipo",
                                                             {{"TIPOMOVIMIENTO", db::adVarChar},
                                                              {"DEPOSITODESDE", db::adInteger},
                                                              {"DEPOSITOHASTA", db::adInteger},
                                                              {"FECHADESDE", db::adVarChar},
                                                              {"FECHAHASTA", db::adVarChar},
                                                              {"RUBRODESDE", db::adVarChar},
                                                              {"RUBROHASTA", db::adVarChar}},
                                                             kColumnasDeposito)};

// The internal taxes of sales ('V') or purchases ('C'): the accounting month ('yyyymm'), from and to
// ('yyyymmdd').
const db::Registration kListImpuestoInterno{sinFilas(
    "List_ImpuestoInterno",
    {{"COMPRAVENTA", db::adVarChar},
     {"PERIODO", db::adVarChar},
     {"FECHADESDE", db::adVarChar},
     {"FECHAHASTA", db::adVarChar}},
    "'' AS TIPO, '' AS CODIGO, '' AS LETRA, 0 AS SUCURSAL, 0 AS NUMERO, '' AS FECHA, 0 AS "
    "MAE_CODIGOUEN, 0 AS MAE_CODIGO, '' AS MAE_RAZONSOCIAL, '' AS ARTICULO, 0 AS NETO, 0 AS IMPUESTO")};

// The invoiced movements for stock: item group from and to, article or concept from and to, from
// and to ('yyyymmdd').
const db::Registration kListStockxFacturacion{sinFilas("List_StockxFacturacion",
                                                       {{"RUBRODESDE", db::adVarChar},
                                                        {"RUBROHASTA", db::adVarChar},
                                                        {"ARTICULODESDE", db::adInteger},
                                                        {"ARTICULOHASTA", db::adInteger},
                                                        {"FECHADESDE", db::adVarChar},
                                                        {"FECHAHASTA", db::adVarChar}},
                                                       "'' AS RUBRO, 0 AS ARTICULO, '' AS DESCRIPCION, 0 AS "
                                                       "INICIAL, 0 AS ENTRADAS, 0 AS SALIDAS, 0 AS FINAL")};

}  // namespace
