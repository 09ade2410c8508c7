// The delivery-compliance listing's report rows: the work rows one workstation's run left
// (LST_COEFCUMPLIMIENTOENTREGAS under its subsystem and computer), by order, order line and remito.
#include "database/procedures/Procedures.h"

namespace {

const db::Registration kListCoefCumplimientoEntregas{
    {"List_CoefCumplimientoEntregas",
     {{"SUBSISTEMA", db::adVarChar}, {"NOMBREPC", db::adVarChar}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         c.addResult(c.connection().query(
             "SELECT PEDIDOTIPO, PEDIDOCODIGO, PEDIDOLETRA, PEDIDOSUCURSAL, PEDIDONUMERO, PEDIDORENGLON, "
             "REMITOTIPO, REMITOCODIGO, REMITOLETRA, REMITOSUCURSAL, REMITONUMERO, REMITORENGLON, "
             "FECHAPEDIDO, "
             "FECHAPREVISTA, FECHAREMITO, DIF_PREVISTO_PEDIDO, DIF_REMITO_PEDIDO, DIF_PREVISTO_REMITO, "
             "CANTIDAD, COEFICIENTE FROM LST_COEFCUMPLIMIENTOENTREGAS WHERE LST_SUBSISTEMA = ? AND "
             "LST_NOMBREPC = ? ORDER BY PEDIDOCODIGO, PEDIDOLETRA, PEDIDOSUCURSAL, PEDIDONUMERO, "
             "PEDIDORENGLON, FECHAREMITO, REMITOCODIGO, REMITOSUCURSAL, REMITONUMERO, REMITORENGLON",
             {c.arg(0), c.arg(1)}));
     }}};

}  // namespace
