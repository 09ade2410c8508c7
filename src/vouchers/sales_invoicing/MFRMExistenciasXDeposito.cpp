#include "vouchers/sales_invoicing/MFRMExistenciasXDeposito.h"

#include "data/FuncionesAPIs.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Regional.h"
#include "platform/os/Text.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

namespace vouchers {

MFRMExistenciasXDeposito::MFRMExistenciasXDeposito(data::Session& s)
    : forms::Formulario(s.host, "MFRMExistenciasXDeposito"), s_(s) {
    setCaption("Existencias de un Artículo");
    setKeyPreview(true);
    setControlBox(false);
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
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.onClick = [this] { hide(); };
    onActivate = [this] { Form_Activate(); };
}

void MFRMExistenciasXDeposito::Form_Activate() {
    if (!PrimeraActivacion) return;
    FSPRExistencias.setEnabled(false);
    std::string rubro = RUBRO.substr(0, 2);
    if (rubro.size() < 2) rubro.insert(0, 2 - rubro.size(), ' ');
    MLBLArticulo.setCaption(rubro + documents::ConCeros(ARTICULO, 6) + " - " + Descripcion);
    MLBLUnidad.setCaption(Unidad);
    forms::ConManejoError(host(), false, [&] {
        s_.GLO_SQLADO.GetRS(
            MRDCExistencias, s_.GLO_ConexionADO,
            std::string("SELECT DEP_DEPOSITO, DEP_DESCRIPCION, ") + kExistenciaRemitos +
                " AS RRE_EXISTENCIA FROM DEPOSITOS INNER JOIN REMITOSRENGLON ON RRE_DEPOSITO = "
                "DEP_DEPOSITO WHERE RRE_RUBRO = ? AND RRE_SUBRUBRO = ? AND RRE_ARTICULO = ? GROUP "
                "BY DEP_DEPOSITO, DEP_DESCRIPCION HAVING " +
                kExistenciaRemitos + " <> 0 ORDER BY DEP_DEPOSITO",
            {db::Value(RUBRO), db::Value(RUBRO), db::Value(ARTICULO)});
        MostrarExistencias();
        return true;
    });
    SCMDSalir.setEnabled(true);
    PrimeraActivacion = false;
}

// The grid shows the record set whole: one row per warehouse, its text and its stock.
void MFRMExistenciasXDeposito::MostrarExistencias() {
    db::RecordSet& rs = MRDCExistencias;
    FSPRExistencias.setMaxRows(rs.recordCount());
    if (rs.recordCount() > 0) rs.moveFirst();
    for (int fila = 1; !rs.eof(); rs.moveNext(), ++fila) {
        FSPRExistencias.setText(fila, 1,
                                documents::ConCeros(rs["DEP_DEPOSITO"].toInt32Or(0), 3) + " - " +
                                    os::Trim(rs["DEP_DESCRIPCION"].toText()));
        FSPRExistencias.setText(fila, 2, os::formatearNumero(rs["RRE_EXISTENCIA"].toDoubleOr(0), 2, true));
    }
}

void AbrirExistenciasXDeposito(forms::Apertura& a) {
    MFRMExistenciasXDeposito f(a.sesion);
    f.PrimeraActivacion = a.propiedadBool("PrimeraActivacion", true);
    f.RUBRO = a.propiedad("RUBRO", db::Value("")).toText();
    f.ARTICULO = a.propiedad("ARTICULO", db::Value(std::int32_t{0})).toInt32Or(0);
    f.Descripcion = a.propiedad("Descripcion", db::Value("")).toText();
    f.Unidad = a.propiedad("Unidad", db::Value("")).toText();
    f.showModal();
    f.unload();
}

}  // namespace vouchers
