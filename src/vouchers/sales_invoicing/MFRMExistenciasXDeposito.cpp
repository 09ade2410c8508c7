/*
 * Shows the stock of one article, warehouse by warehouse, in a modal window.
 * AbrirExistenciasXDeposito builds the form and copies the article's data from the opening request
 * into its members; these must be set before the window is shown, because the first activation
 * reads them to fill the labels and run the query. The result is kept in MRDCExistencias and bound
 * to the grid by MostrarExistencias.
 */
#include "vouchers/sales_invoicing/MFRMExistenciasXDeposito.h"

#include "data/FuncionesAPIs.h"
#include "documents/GrabacionComprobante.h"
#include "forms/GrillaRecordset.h"
#include "platform/os/Regional.h"
#include "platform/os/Text.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

namespace vouchers {

MFRMExistenciasXDeposito::MFRMExistenciasXDeposito(data::Session& s)
    : forms::Formulario(s.host, "MFRMExistenciasXDeposito"), s_(s) {
    setCaption("Existencias de un Artículo");
    setKeyPreview(true);
    setControlBox(false);
    // Works together with the key preview set above, which lets the form see a key before the
    // focused control does.
    onKeyPress = [this](int& key) { data::ConvertirEnterEnTab(*this, key); };
    MLBLTituloArticulo.setCaption("Artículo : ");
    MLBLTituloUnidad.setCaption("Unidad  :");
    MLBLArticulo.setForeColor(ui::colors::Blue);
    MLBLArticulo.setFontBold(true);
    MLBLArticulo.setWidthChars(60);
    putInRow({&MLBLTituloArticulo, &MLBLArticulo});
    putInRow({&MLBLTituloUnidad, &MLBLUnidad});
    FSPRExistencias.setMaxCols(2);
    FSPRExistencias.setMaxRows(0);
    FSPRExistencias.setColumnHeader(1, "Depósito");
    FSPRExistencias.setColumnHeader(2, "Existencia");
    FSPRExistencias.setColWidthChars(1, 30);
    FSPRExistencias.setColWidthChars(2, 12);
    FSPRExistencias.setVisibleRows(8);
    ui::CellFormat cantidad;
    cantidad.alignment = ui::Alignment::Right;
    FSPRExistencias.setColumnFormat(2, cantidad);
    SCMDSalir.setCaption("&Salir");
    // Hiding only ends the modal wait; the function that opened the form then unloads it.
    SCMDSalir.onClick = [this] { hide(); };
    onActivate = [this] { Form_Activate(); };
}

void MFRMExistenciasXDeposito::Form_Activate() {
    // A window can be activated more than once while open; the flag lets only the first time load
    // data.
    if (!PrimeraActivacion) return;
    FSPRExistencias.setEnabled(false);
    std::string rubro = RUBRO.substr(0, 2);
    // Pads on the left to two characters, so "5" becomes " 5" and the article code after it keeps
    // its position.
    if (rubro.size() < 2) rubro.insert(0, 2 - rubro.size(), ' ');
    MLBLArticulo.setCaption(rubro + documents::ConCeros(ARTICULO, 6) + " - " + Descripcion);
    MLBLUnidad.setCaption(Unidad);
    forms::ConManejoError(host(), false, [&] {
        auto rs = std::make_shared<db::RecordSet>();
        // The inner join and the HAVING clause keep only warehouses with movements of the article
        // that do not net to zero. The stock expression is repeated there because standard SQL
        // does not let HAVING use a column's alias.
        s_.GLO_SQLADO.GetRS(
            *rs, s_.GLO_ConexionADO,
            std::string("SELECT DEP_DEPOSITO, ") + kExistenciaRemitos +
                " AS RRE_EXISTENCIA, DEP_DESCRIPCION FROM DEPOSITOS INNER JOIN REMITOSRENGLON ON "
                "RRE_DEPOSITO = DEP_DEPOSITO WHERE RRE_RUBRO = ? AND RRE_SUBRUBRO = ? AND "
                "RRE_ARTICULO = ? GROUP BY DEP_DEPOSITO, DEP_DESCRIPCION HAVING " +
                kExistenciaRemitos + " <> 0 ORDER BY DEP_DEPOSITO",
            {db::Value(RUBRO), db::Value(RUBRO), db::Value(ARTICULO)});
        // The member keeps the record set alive after this block ends, which the grid's formatter
        // depends on.
        MRDCExistencias = rs;
        MostrarExistencias();
        return true;
    });
    SCMDSalir.setEnabled(true);
    PrimeraActivacion = false;
    host().setScreenPointer(ui::MousePointer::Default);
}

// The grid bound to the record set: the warehouse as "001 - Central" (the set stands on the row being
// shown, so its description is at hand), the stock with two decimals.
void MFRMExistenciasXDeposito::MostrarExistencias() {
    // The formatter holds this bare pointer, so it is valid only while MRDCExistencias keeps the
    // same set.
    db::RecordSet* rs = MRDCExistencias.get();
    forms::MostrarEnGrilla(FSPRExistencias, MRDCExistencias, [rs](int col, const db::Value& v) {
        // Grid columns count from 1 but fields from 0: field 2 is the description, third in the
        // SELECT, so the order of the selected columns matters. A null stock shows as zero.
        if (col == 2) return os::formatearNumero(v.toDoubleOr(0), 2, true);
        return documents::ConCeros(v.toInt32Or(0), 3) + " - " + os::Trim(rs->field(2).toText());
    });
}

void AbrirExistenciasXDeposito(forms::Apertura& a) {
    MFRMExistenciasXDeposito f(a.sesion);
    // When the caller gives no value the data loads; passing False opens the window without
    // running the query.
    f.PrimeraActivacion = a.propiedadBool("PrimeraActivacion", true);
    f.RUBRO = a.propiedad("RUBRO", db::Value("")).toText();
    f.ARTICULO = a.propiedad("ARTICULO", db::Value(std::int32_t{0})).toInt32Or(0);
    f.Descripcion = a.propiedad("Descripcion", db::Value("")).toText();
    f.Unidad = a.propiedad("Unidad", db::Value("")).toText();
    // Returns once the form is hidden, so the unload below never runs while the window is in use.
    f.showModal();
    f.unload();
}

}  // namespace vouchers
