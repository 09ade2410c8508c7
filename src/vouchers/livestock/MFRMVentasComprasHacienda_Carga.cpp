// The stored settlement of the document key, shown in modes "C" and "B": its header, lines,
// withholdings and totals, its journal entry and whether it may be deleted. Every read that fails
// shows the error box and the load fails with the form cleared.
#include "business/Cuit.h"
#include "business/LectoresComprobante.h"
#include "business/ValidacionesComprobante.h"
#include "business/ValidadoresCodigo.h"
#include "business/journal/Comprobantes.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"

#include <algorithm>

namespace vouchers {
namespace {

// Loads a stored settlement from the document key held in the session. Cargarcontroles chooses the
// partial or final pair of tables, and both go through cargarLiquidacion, which reads header,
// lines and withholdings together before filling the boxes and the grid. If that first group of
// reads fails, the form is left alone; a missing header or a later failure in cargarLiquidacion
// clears it. The load also sets the journal entry's number, by which Cargarcontroles then decides
// on the entry button and on whether a deletion can go ahead.
constexpr const char* kAtencion = "Atención";

// A null amount counts as zero, so the sums and texts built from it need no test of their own.
db::Currency monto(const db::Value& v) {
    return v.isNull() ? db::Currency{} : v.toCurrency();
}

// The box a stored withholding goes into, by its tax code and the settlement's kind.
ui::DecimalBox* cajaRetencion(MFRMVentasComprasHacienda& f, const std::string& codigo, bool parcial) {
    const auto es = [&](std::initializer_list<const char*> codigos) {
        return std::any_of(codigos.begin(), codigos.end(), [&](const char* c) { return codigo == c; });
    };
    // Some codes count only on partial settlements: I4325 goes to the VAT box on a partial one and
    // to no box on a final one. The caller skips a code that gives a null pointer.
    if (es({"I18", "DI18"}) || (parcial && es({"I4325", "I129"}))) return &f.FPDSRetIVA;
    if (es({"B4396", "D4396"}) || (parcial && codigo == "BAGRO")) return &f.FPDSRetIIBB;
    if (codigo == "G2784") return &f.FPDSRetGan;
    return nullptr;
}

}  // namespace

// Kind F loads the final tables and any other the partial ones. The load must come first, as
// everything after it relies on the boxes and the entry number it sets.
bool MFRMVentasComprasHacienda::Cargarcontroles() {
    const bool cargado = s_.GLO_TipoLiquidacion == "F" ? CargarControlesFinal() : CargarControlesParcial();
    if (!cargado) return false;
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    // The category is shown only when the load left an amount in the VAT withholding box; text
    // that cannot be read as an amount counts as zero. The combo is disabled because it shows what
    // was stored.
    if (db::Currency::parse(FPDSRetIVA.value()).value_or(db::Currency{}) != db::Currency{}) {
        MLBLCategoria.setVisible(true);
        MDBCCategoriaGanancias.setVisible(true);
        MDBCCategoriaGanancias.setEnabled(false);
        // The entries must be in the combo before the search below, which picks the one whose item
        // data equals the stored concept. With no match the selection is not changed.
        InicializoComboConceptoImpuesto();
        db::RecordSet rs;
        if (!leer([&] {
                s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                                    "SELECT PRR_CONCEPTO FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO = ? "
                                    "AND PRR_CONCEPTO <> 0 "
                                    "AND PRR_CODCOMRETENCION IN ('I4325', 'I129', 'I129D')",
                                    {db::Value(business::ClaveMovimiento(k))});
            }))
            return false;
        if (!rs.eof())
            for (int i = 0; i < MDBCCategoriaGanancias.listCount(); ++i)
                if (MDBCCategoriaGanancias.itemData(i) == rs[0].toInt32Or(0))
                    MDBCCategoriaGanancias.setListIndex(i);
    }
    if (LOC_AsientoNumero == 0) SCMDAsiento.setEnabled(false);
    if (ModoFormulario == "B") {
        // A settlement without a journal entry is held as blocked straight away, and the database
        // check is made only when there is one.
        bool bloqueado = LOC_AsientoNumero <= 0;
        // A check that cannot be made holds the settlement as blocked.
        if (!bloqueado && !leer([&] {
                bloqueado = business::VerificarBloqueoComprobante(s_, business::PeriodosIvaSesion(s_), k,
                                                                  LOC_PeriodoIva, s_.GLO_SubdiarioIva,
                                                                  treasury::BuscadorPopMovimiento(s_));
            }))
            bloqueado = true;
        if (bloqueado) {
            // The settlement stays on view but cannot be deleted: the save button, which confirms
            // the deletion in this mode, is disabled, and Exit becomes the default button.
            SCMDGrabar.setEnabled(false);
            SCMDSalir.setDefault(true);
        }
    }
    return true;
}

// The last argument lets cajaRetencion take the withholding codes that only partial settlements
// use.
bool MFRMVentasComprasHacienda::CargarControlesParcial() {
    return cargarLiquidacion("PARCIALCABEZA", "PAV_", "PARCIALRENGLON", "PVR_", true);
}

bool MFRMVentasComprasHacienda::CargarControlesFinal() {
    return cargarLiquidacion("FINALCABEZA", "FIV_", "FINALRENGLON", "FVR_", false);
}

// Serves both kinds of settlement, whose tables share their column names apart from the prefix: p
// must be the prefix of cabeza and r that of renglon. Names are joined into the SQL, while the
// key's values are bound.
bool MFRMVentasComprasHacienda::cargarLiquidacion(const std::string& cabeza, const std::string& p,
                                                  const std::string& renglon, const std::string& r,
                                                  bool parcial) {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    // Clears the form and gives back false, so that a failure after fields have begun to change
    // can be returned in one step without leaving half a settlement on screen.
    const auto fallar = [&] {
        Limpiarcontroles();
        return false;
    };
    db::RecordSet cab, comprobante, iva, lineas, retenciones;
    // The order is that of the question marks: type, code, letter, point of sale, number, unit and
    // account. Both filters below keep it, so one list serves header and lines; a column moved in
    // either would be compared with the wrong value.
    const db::Params clave{db::Value(k.Tipo),        db::Value(k.Codigo), db::Value(k.Letra),
                           db::Value(k.Sucursal),    db::Value(k.Numero), db::Value(k.UenCuenta),
                           db::Value(k.CodigoCuenta)};
    const std::string filtro = p + "TIPOCOMPROBANTE = ? AND " + p + "CODIGOCOMPROBANTE = ? AND " + p +
                               "LETRACOMPROBANTE = ? AND " + p + "SUCURSALCOMPROBANTE = ? AND " + p +
                               "NUMEROCOMPROBANTE = ? AND " + p + "CODIGOUENCTA = ? AND " + p +
                               "CODIGOMAE = ?";
    const std::string filtroLineas = r + "TIPOCOMPROBANTE = ? AND " + r + "CODIGOCOMPROBANTE = ? AND " + r +
                                     "LETRACOMPROBANTE = ? AND " + r + "SUCURSALCOMPROBANTE = ? AND " + r +
                                     "NUMEROCOMPROBANTE = ? AND " + r + "CODIGOUENCTA = ? AND " + r +
                                     "CODIGOMAE = ?";
    // The date goes last because its condition is added at the end of the header's query. The
    // lines are matched without it.
    db::Params conFecha = clave;
    conFecha.push_back(db::Value(k.Fecha.dateOnly()));
    // Everything is read before a field changes, so that a failed read leaves the form as it was.
    if (!leer([&] {
            s_.GLO_SQLADO.GetRS(cab, s_.GLO_ConexionADO,
                                "SELECT * FROM " + cabeza + " WHERE " + filtro + " AND " + p + "FECHA = ?",
                                conFecha);
            // Leaves only the lambda. The reads that follow take codes from the header, so they
            // are skipped, and the eof test after leer handles the missing settlement.
            if (cab.eof()) return;
            s_.GLO_SQLADO.GetRS(
                comprobante, s_.GLO_ConexionADO,
                "SELECT TCC_DENOMINACION FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
                {db::Value(os::Trim(k.Tipo)), db::Value(os::Trim(k.Codigo))});
            s_.GLO_SQLADO.GetRS(
                iva, s_.GLO_ConexionADO, "SELECT IVA_SITUACION FROM CONDICIONIVA WHERE IVA_CODIGO = ?",
                {cab[p + "SITUACIONIVAMAE"].isNull() ? db::Value()
                                                     : db::Value(cab[p + "SITUACIONIVAMAE"].toInt16())});
            // The row loop reads some columns by position: 0 is the item, 3 the quantity, 4 the
            // price and 5 the percentage, so the select order must stay in step with it. Being an
            // inner join, it returns only lines whose item exists in ITEMSCOMPROBANTES.
            s_.GLO_SQLADO.GetRS(lineas, s_.GLO_ConexionADO,
                                "SELECT " + r + "ITEM, ITC_DESCRIPCION, ITC_ACUMULADOR, " + r + "CANTIDAD, " +
                                    r + "PRECIOVENTA, " + r +
                                    "PORCENTAJE, ITC_AFECTACION, ITC_IMPUTACION FROM " + renglon +
                                    " INNER JOIN ITEMSCOMPROBANTES ON ITC_CODIGO = " + r + "ITEM WHERE " +
                                    filtroLineas + " ORDER BY " + r + "RENGLON",
                                clave);
            s_.GLO_SQLADO.GetRS(retenciones, s_.GLO_ConexionADO,
                                "SELECT PRR_CODCOMRETENCION, PRR_TOTALRETENCION FROM IETIPOSENTRETEN WHERE "
                                "PRR_CLAVEMOVIMIENTO = ?",
                                {db::Value(business::ClaveMovimiento(k))});
        }))
        return false;
    if (cab.eof()) return fallar();
    // Without a row for the voucher's code the settlement is still shown, but with no name and
    // with saving disabled.
    if (comprobante.eof()) {
        FTXTComprobante.setText("");
        SCMDGrabar.setEnabled(false);
    } else {
        FTXTComprobante.setText(comprobante["TCC_DENOMINACION"].toText());
        setCaption((ModoFormulario == "B" ? "Baja de " : "Consulta de ") + FTXTComprobante.text());
    }
    FPLICodigoUENCta.setText(std::to_string(k.UenCuenta));
    FPLICodigoCuenta.setText(std::to_string(k.CodigoCuenta));
    FPDTFecha.setText(cab[p + "FECHA"].toDate().ddmmyyyy());
    FTXTCodigoComprobante.setText(os::Trim(cab[p + "CODIGOCOMPROBANTE"].toText()));
    FTXTLetracomprobante.setText(cab[p + "LETRACOMPROBANTE"].toText());
    FPLISucursalComprobante.setText(cab[p + "SUCURSALCOMPROBANTE"].toText());
    FPLINumeroComprobante.setText(cab[p + "NUMEROCOMPROBANTE"].toText());
    FTXTNombre.setText(cab[p + "RAZONSOCIALMAE"].toText());
    // The column is looked for first because the header table in use may not have it.
    if (cab.hasColumn(p + "CAI")) FTXTCAI.setText(os::Trim(cab[p + "CAI"].toText()));
    db::RecordSet agrupacion;
    bool hayAgrupacion = false;
    if (!leer([&] {
            hayAgrupacion = business::ValidarAgrupacion(s_, cab[p + "CODIGOAGP"].toInt32Or(0), "L",
                                                        ModoFormulario, agrupacion) &&
                            !agrupacion.eof();
        }))
        return fallar();
    if (!hayAgrupacion) {
        host().msgBox("Agrupacion Inexistente", ui::msg::Exclamation, kAtencion);
        return fallar();
    }
    // The combo gets just the stored grouping, with its code as item data, in place of the list
    // offered when adding.
    MDBCAgrupacion.clear();
    MDBCAgrupacion.addItem(agrupacion["AGP_DESCRIPCION"].toText(), cab[p + "CODIGOAGP"].toInt32Or(0));
    MDBCAgrupacion.setListIndex(0);
    FPDSCotizacionDolar.setText(monto(cab[p + "CAMBIO"]).toString());
    LOC_AsientoSucursal = static_cast<std::int16_t>(cab[p + "SUCURSAL"].toInt32Or(0));
    LOC_AsientoNumero = cab[p + "ASIENTO"].toInt32Or(0);
    if (!leer([&] {
            business::CargarMonedaComprobante(s_, contextoMonedas(), k,
                                              static_cast<std::int16_t>(cab[p + "MONEDA"].toInt32Or(0)),
                                              FPDSCotizacionDolar, MCBXMoneda);
            business::BuscarAsientoComprobante(s_, k, LOC_AsientoSucursal, LOC_AsientoNumero, LOC_PeriodoIva,
                                               s_.GLO_SubdiarioIva, "");
        }))
        return fallar();
    const std::string identificacion = os::Trim(cab[p + "CODIGOIDENTIFICACIONMAE"].toText());
    FPLIDNICUIT.setText(identificacion);
    business::MostrarDocumento(FMSKDnicuit, identificacion, cab[p + "DNICUITMAE"].toText(),
                               business::kMascaraDniCuenta);
    FTXTCondicionIVA.setText(iva.eof() ? "" : iva["IVA_SITUACION"].toText());

    ui::Grid& g = FSPRItemsParcial;
    int n = 0;
    // The rows are counted first because the grid and LOC_ItemsCargados are sized before they are
    // filled. Counting leaves the set at its end, hence the moveFirst below.
    for (; !lineas.eof(); lineas.moveNext()) ++n;
    g.setMaxRows(n);
    LOC_ItemsCargados.assign(n, "");
    lineas.moveFirst();
    for (int fila = 1; !lineas.eof(); lineas.moveNext(), ++fila) {
        const std::string acumulador = os::Trim(lineas["ITC_ACUMULADOR"].toText());
        const std::string descripcion = lineas["ITC_DESCRIPCION"].toText();
        g.setValue(fila, 1, lineas[0].toText());
        // An item with accumulator N or O gets its taxed or untaxed mark after the description;
        // the others show it plain.
        g.setText(fila, 2,
                  acumulador == "N"   ? descripcion + " (Gravado)"
                  : acumulador == "O" ? descripcion + " (NO Gravado)"
                                      : descripcion);
        g.setValue(fila, 3, monto(lineas[3]).toString());
        g.setValue(fila, 4, monto(lineas[4]).toString());
        g.setValue(fila, 5, monto(lineas[5]).toString());
        g.setText(fila, 7, lineas["ITC_AFECTACION"].toText());
        // Stored lines show only the first letter of their accumulator.
        g.setText(fila, 8, acumulador.substr(0, 1));
        g.setText(fila, 9, os::Trim(lineas["ITC_IMPUTACION"].toText()));
        // Grid rows start at 1 and the vector at 0, so row 1 is kept at index 0.
        LOC_ItemsCargados[fila - 1] = lineas[0].toText();
        // Called last for the row, when its quantity, price and percentage are already in the
        // grid.
        CargoFormulas(fila);
    }
    // The sign is turned round on the way to the box: a stored -150.00 shows as 150.00. Codes
    // without a box are passed over.
    for (; !retenciones.eof(); retenciones.moveNext())
        if (ui::DecimalBox* caja = cajaRetencion(*this, os::Trim(retenciones[0].toText()), parcial))
            caja->setValue((db::Currency{} - monto(retenciones[1])).toString());
    FPDSPercIIBB.setValue(monto(cab[p + "IMPORTEPERIIBB"]).toString());
    FPDSPercIVA.setValue(monto(cab[p + "IMPORTEPERIVA"]).toString());
    FPDSAcrecIVA.setValue(monto(cab[p + "IMPORTEACRIVA"]).toString());
    FPDSIVA.setValue(monto(cab[p + "IMPORTEIVA"]).toString());
    FPDSTotal.setValue(monto(cab[p + "IMPORTETOTAL"]).toString());
    const auto caja = [](const ui::DecimalBox& d) {
        return db::Currency::parse(d.value()).value_or(db::Currency{});
    };
    // The subtotal is worked back from the total: taxes and perceptions come off and withholdings
    // go back on. With total 1085, VAT 105, gross income perception 10 and earnings withholding
    // 30, it is 1085 - 105 - 10 + 30 = 1000. It reads the boxes, so all of them must be filled
    // before this point.
    FPDSSubtotal.setValue((caja(FPDSTotal) - caja(FPDSIVA) - caja(FPDSAcrecIVA) - caja(FPDSPercIVA) -
                           caja(FPDSPercIIBB) + caja(FPDSRetIVA) + caja(FPDSRetIIBB) + caja(FPDSRetGan))
                              .toString());
    // Runs at the end, once the grid and the amount boxes hold the stored values.
    CalcularTotales();
    return true;
}

}  // namespace vouchers
