// What the demo's and the offscreen table's tests share of a new payment order on the demo company.
#pragma once

#include "forms/ValorControl.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <string>
#include <utility>

namespace ordenpagodemo {

// A new payment order to the supplier 1-1004 dated today paying its open freight invoice 3-15951 whole,
// as the current-account selection leaves the row: what the demo's withholdings are computed on.
inline void PagarFacturaDemo(treasury::payment_order::IEMFRMOrdenesPago& o, data::Session& s) {
    namespace op = treasury::payment_order;
    o.McboPagoa.setListIndex(o.McboPagoa.findItemData(op::pagoa::CtaCteProveedores));
    // As the header's payee kind leaves it: the withholdings tab emptied.
    o.HabilitarSolapa(op::solapa::Retenciones);
    o.FmskFechaIngreso.setText(db::DateTime::now().ddmmyyyy());
    o.FintUenCuenta.setValue("1");
    o.FintCodigoCuenta.setValue("1004");
    o.PR_Mae_Cuenta =
        s.conexion->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1004");
    db::RecordSet d =
        s.conexion->query("SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1004 AND DEU_NUMEROCBANTE = 15951");
    if (d.eof()) return;
    ui::Grid& g = o.SsprCtaCte_;
    g.setMaxRows(1);
    const std::pair<int, std::string> celdas[] = {
        {1, "1"},     {2, "1"},      {3, "1004"},   {4, d["DEU_CODIGOCTACTE"].toText()},
        {5, "CT"},    {6, "FACPR"},  {7, "A"},      {8, "3"},
        {9, "15951"}, {17, "H"},     {20, "60500"}, {21, "1"},
        {23, "1"},    {25, "60500"}, {39, "1"}};
    for (const auto& [c, v] : celdas) g.setValue(1, c, v);
    std::string fecha = d["DEU_FECHACBANTE"].toDate().yyyymmdd();
    forms::AsignarCelda(o, g, o.Tabla(op::subarea::CtaCte), 1, 13, true, "AAAAMMDD", fecha);
}

}  // namespace ordenpagodemo
