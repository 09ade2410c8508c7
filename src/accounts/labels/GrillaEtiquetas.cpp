/*
 * Builds the label list that the mailing grids share: the layout, the SQL that feeds it, the
 * loading of the rows and the writing of one mark back to the database. A caller sets the layout,
 * joins ConsultaGrillaEtiquetas, an optional condition of its own and OrdenGrillaEtiquetas into
 * one statement, and hands the record set to LlenarGrillaEtiquetas. No state is kept between
 * calls; what holds them together is the column order, as field n of the SELECT lands in grid
 * column n + 1.
 */
#include "accounts/labels/GrillaEtiquetas.h"

#include "data/Grabacion.h"
#include "data/rdoQuery.h"
#include "platform/os/Text.h"

#include <exception>

namespace accounts {

namespace {

using G = GrillaEtiquetas;

// The address and the city are composed as the labels print them. The account is joined, so that
// the name orders by its own collation (as the users read it).
constexpr const char* kColumnas =
    ", MET_CODIGOUEN, MET_CODIGO, MAE_RAZONSOCIAL AS MET_RAZONSOCIAL, "
    "CASE WHEN MAE_CODIGO IS NULL THEN NULL ELSE RTRIM(COALESCE(MAE_CALLE, '')) || ' ' || "
    "LTRIM(COALESCE(CAST(MAE_NUMERO AS VARCHAR(10)), '')) || ' ' || RTRIM(COALESCE(MAE_BLOQUE, '')) || ' ' "
    "|| "
    "RTRIM(COALESCE(MAE_PISO, '')) || ' ' || RTRIM(COALESCE(MAE_DEPTO, '')) END AS MET_DOMICILIO, "
    "CASE WHEN PCI_CODIGO IS NULL THEN NULL ELSE '(' || LTRIM(COALESCE(CPT_CODIGOOFICIAL, '')) || ')-' || "
    "RTRIM(COALESCE(CPT_DESCRIPCION, '')) || ' ' || RTRIM(COALESCE(PCI_DESCRIPCION, '')) END AS MET_CIUDAD "
    "FROM MAESTROETIQUETAS LEFT JOIN MAESTROCUENTAS ON MAE_CODIGOUEN = MET_CODIGOUEN AND MAE_CODIGO = "
    "MET_CODIGO LEFT JOIN CODIGOPOSTAL ON CPT_CODIGO = MAE_CODIGOPOSTAL LEFT JOIN PROVINCIAS ON PCI_CODIGO = "
    "CPT_PROVINCIA";

}  // namespace

void DefinirGrillaEtiquetas(ui::Grid& g) {
    g.setDisplayRowHeaders(false);
    g.setMaxCols(G::ColCiudad);
    g.setMaxRows(0);
    g.setVisibleRows(14);
    g.setColumnHeader(G::ColMarca, " ");
    g.setColumnHeader(G::ColUen, "Uen");
    g.setColumnHeader(G::ColCuenta, "Cuenta");
    g.setColumnHeader(G::ColRazonSocial, "Razón Social");
    g.setColumnHeader(G::ColDomicilio, "Domicilio");
    g.setColumnHeader(G::ColCiudad, "Ciudad");
    g.setColWidthChars(G::ColMarca, 3);
    g.setColWidthChars(G::ColUen, 4);
    g.setColWidthChars(G::ColCuenta, 8);
    g.setColWidthChars(G::ColRazonSocial, 30);
    g.setColWidthChars(G::ColDomicilio, 30);
    g.setColWidthChars(G::ColCiudad, 30);
    ui::CellFormat estatico;
    estatico.type = ui::CellType::Static;
    // Column -1 takes in every column, so this format must be set first; set after the check box,
    // it would overwrite the format of ColMarca.
    g.setColumnFormat(-1, estatico);
    ui::CellFormat tilde;
    tilde.type = ui::CellType::Check;
    g.setColumnFormat(G::ColMarca, tilde);
}

// kColumnas opens with a comma, so exactly one expression must stand before it.
std::string ConsultaGrillaEtiquetas(bool conMarca) {
    return std::string("SELECT ") + (conMarca ? "MET_MARCATRABAJO" : "0") + kColumnas;
}

// UEN and account follow the mark or the name as tie-breakers and stay ascending. By account both
// keys turn: descending gives " Order By MET_CODIGOUEN Desc, MET_CODIGO Desc". An unknown key also
// orders by account.
std::string OrdenGrillaEtiquetas(int orden, bool descendente) {
    const char* sentido = descendente ? " Desc" : "";
    std::string sql = " Order By ";
    if (orden == G::OrdenMarca)
        sql += std::string("MET_MARCATRABAJO") + sentido + ", MET_CODIGOUEN, MET_CODIGO";
    else if (orden == G::OrdenRazonSocial)
        sql += std::string("MAE_RAZONSOCIAL") + sentido + ", MET_CODIGOUEN, MET_CODIGO";
    else
        sql += std::string("MET_CODIGOUEN") + sentido + ", MET_CODIGO" + sentido;
    return sql;
}

int LlenarGrillaEtiquetas(ui::Grid& g, db::RecordSet& rs) {
    g.setReDraw(false);
    g.setMaxRows(0);
    int fila = 0;
    for (; !rs.eof(); rs.moveNext()) {
        g.setMaxRows(++fila);
        g.setValue(fila, G::ColMarca, rs[0].toInt32Or(0) != 0 ? "1" : "0");
        g.setText(fila, G::ColUen, rs[1].toText());
        g.setText(fila, G::ColCuenta, rs[2].toText());
        // Fields count from 0 and grid columns from 1, so field 3, the name, goes to column 4. A
        // label without an account has these three fields null through the LEFT JOIN and shows
        // them empty.
        for (int c = 3; c < 6; ++c)
            g.setText(fila, c + 1, rs[c].isNull() ? std::string() : os::Trim(rs[c].toText()));
    }
    g.setReDraw(true);
    return fila;
}

bool GrabarMarcaEtiqueta(data::Session& s, std::int16_t uen, std::int32_t cuenta, bool marca) {
    try {
        // The first marker is the procedure's return value, so the five arguments are numbered 1
        // to 5.
        s.ElQuery =
            data::rdoQuery(*s.Graba_conexion, "{?=CALL Modi_MaestroEtiquetas(?,?,?,?,?)}", *s.Catalogo);
        s.ElQuery(1).Value = db::Value(uen);
        s.ElQuery(2).Value = db::Value(cuenta);
        s.ElQuery(3).Value = db::Value(marca);
        s.ElQuery(4).Value = db::Value("M");
        s.ElQuery(5).Value = db::Value(std::int16_t{0});
        s.ProcesoGrabacion = "Modi_MaestroEtiquetas";
        db::Value resultado;
        return data::GrabarSP(s, resultado, true);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace accounts
