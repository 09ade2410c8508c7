// View and delete modes: the stored voucher of the document key, its header and every application in
// which it is the invoice part or the remito part.
#include "documents/GrabacionComprobante.h"
#include "forms/Libreria.h"
#include "grain/input_application/MFRMAplicacionInsumos.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace grain::input_application {
namespace {

using db::Value;

constexpr const char* kAdvertencia = "Advertencia";

// A null column becomes "", and stored padding is trimmed, so the one-letter comparisons below
// work on the bare letter.
std::string texto(const db::RecordSet& rs, const char* col) {
    return rs[col].isNull() ? std::string() : os::Trim(rs[col].toText());
}

// Null counts as 0, and any fraction is dropped by the cast.
long entero(const db::RecordSet& rs, const char* col) {
    return rs[col].isNull() ? 0 : static_cast<long>(rs[col].toDouble());
}

std::string fecha(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().dateOnly().ddmmyyyy();
}

// "<code>-<branch 00>-<number 000000>/<line>", at most 21 characters; "" for a part without voucher.
std::string textoComprobante(const std::string& codigo, long sucursal, long numero, long renglon) {
    if (codigo.empty()) return "";
    return (codigo + "-" + documents::ConCeros(sucursal, 2) + "-" + documents::ConCeros(numero, 6) + "/" +
            std::to_string(renglon))
        .substr(0, 21);
}

// One application as the grid shows it, with the line it holds in the voucher (its order).
struct FilaAplicacion {
    // The line the application holds in the voucher being shown, not in the order or in the other
    // voucher; LeerAplicaciones sorts by it.
    std::int32_t renglon = 0;
    // One cell more than there are columns: index 0 stays unused so that the enum values index the
    // cells directly.
    std::vector<std::string> celdas = std::vector<std::string>(AplColumnas + 1);
};

// The applications where the voucher is part `parte` ("FACTURA" or "REMITO"); the other part is
// the row's voucher.
void leerParte(data::Session& s, const business::ClaveDocumento& k, const std::string& parte,
               std::vector<FilaAplicacion>& filas) {
    // All column names derive from this choice. For "FACTURA", p + "TIPO" is A.ARF_FACTURATIPO and
    // o + "TIPO" is A.ARF_REMITOTIPO; for "REMITO" they swap. The letter columns follow no such
    // pattern and are picked by hand.
    const bool factura = parte == "FACTURA";
    const std::string otra = factura ? "REMITO" : "FACTURA";
    const std::string lado = factura ? "ARF_AFECTACION" : "ARF_REMITOENTSAL";
    const std::string ladoOtra = factura ? "ARF_REMITOENTSAL" : "ARF_AFECTACION";
    const std::string p = "A.ARF_" + parte, o = "A.ARF_" + otra;
    db::RecordSet rs;
    // The aliases give both parts the same result columns, so one loop serves both. The left joins
    // keep an application whose article, unit or packaging row is missing. Only fixed names are
    // joined into the text; the key travels as parameters, whose order must match the question
    // marks, with the date last.
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT A.ARF_PEDIDOTIPO, A.ARF_PEDIDOCODIGO, A.ARF_PEDIDOLETRA, A.ARF_PEDIDOSUCURSAL, "
        "A.ARF_PEDIDONUMERO, A.ARF_PEDIDORENGLON, A.ARF_PEDIDOFECHA, " +
            o + "TIPO AS OTIPO, " + o + "CODIGO AS OCODIGO, " + o + "LETRA AS OLETRA, " + o +
            "SUCURSAL AS OSUCURSAL, " + o + "NUMERO AS ONUMERO, " + o + "RENGLON AS ORENGLON, " + o +
            "FECHA AS OFECHA, A." + ladoOtra + " AS ENTRADASALIDA, " + p + "CANTIDAD AS CANTIDAD, A." + lado +
            " AS LADO, " + p +
            "RENGLON AS RENGLON, A.ARF_RUBRO, A.ARF_ARTICULO, A.TRA_IDENTIFICACION, A.ARF_CODIGOUEN, "
            "A.ARF_CODIGOMAE, ART_DESCRIPCION, ART_ENVASECONTENIDO, UNI_ABREVIATURA, ENV_DESCRIPCION "
            "FROM APLIFACVTAREMITO A LEFT JOIN ARTICULOS ON ART_RUBRO = A.ARF_RUBRO AND ART_SUBRUBRO = "
            "A.ARF_SUBRUBRO AND ART_ARTICULO = A.ARF_ARTICULO LEFT JOIN UNIDADES ON UNI_CODIGO = ART_UNIDAD "
            "LEFT JOIN ENVASES ON ENV_CODIGO = ART_TIPOENVASE WHERE " +
            p + "TIPO = ? AND " + p + "CODIGO = ? AND " + p + "LETRA = ? AND " + p + "SUCURSAL = ? AND " + p +
            "NUMERO = ? AND A.ARF_CODIGOUEN = ? AND A.ARF_CODIGOMAE = ? AND " + p + "FECHA = ?",
        {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
         Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.dateOnly())});
    // The quantity keeps the sign of this voucher's side: an invoice part "D" or "S" and a remito part
    // "S" or "D" add, the others take off.
    const std::string positivo1 = factura ? "D" : "S", positivo2 = factura ? "S" : "D";
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        FilaAplicacion f;
        auto& c = f.celdas;
        f.renglon = static_cast<std::int32_t>(entero(rs, "RENGLON"));
        c[AplPedido] = textoComprobante(texto(rs, "ARF_PEDIDOCODIGO"), entero(rs, "ARF_PEDIDOSUCURSAL"),
                                        entero(rs, "ARF_PEDIDONUMERO"), entero(rs, "ARF_PEDIDORENGLON"));
        c[AplFechaPedido] = fecha(rs["ARF_PEDIDOFECHA"]);
        c[AplComprobante] = textoComprobante(texto(rs, "OCODIGO"), entero(rs, "OSUCURSAL"),
                                             entero(rs, "ONUMERO"), entero(rs, "ORENGLON"));
        c[AplFechaComprobante] = fecha(rs["OFECHA"]);
        c[AplArticulo] = texto(rs, "ARF_ARTICULO");
        // Category 5 and article 123 show as "(5-000123) " followed by the description.
        c[AplDescripcion] = "(" + texto(rs, "ARF_RUBRO") + "-" +
                            documents::ConCeros(entero(rs, "ARF_ARTICULO"), 6) + ") " +
                            texto(rs, "ART_DESCRIPCION");
        const std::string l = texto(rs, "LADO");
        const double q = rs["CANTIDAD"].isNull() ? 0 : rs["CANTIDAD"].toDouble();
        char b[40];
        // With a stored quantity of 10, letter "D" or "S" shows "10.00" and any other letter, such
        // as "H", shows "-10.00".
        std::snprintf(b, sizeof b, "%.2f", l == positivo1 || l == positivo2 ? q : -q);
        c[AplCantidad] = b;
        // Mode "E" shows the packaging's description and "C" the unit's abbreviation; any other
        // value leaves the cell empty.
        const std::string envase = texto(rs, "ART_ENVASECONTENIDO");
        c[AplUnidad] = envase == "E"   ? texto(rs, "ENV_DESCRIPCION")
                       : envase == "C" ? texto(rs, "UNI_ABREVIATURA")
                                       : "";
        // The order of these names must follow the enum from AplPedidoTipo on: i = 3 puts the
        // branch in column 9 + 3 = 12, AplPedidoSucursal.
        const char* pedido[] = {"ARF_PEDIDOTIPO",     "ARF_PEDIDOCODIGO", "ARF_PEDIDOLETRA",
                                "ARF_PEDIDOSUCURSAL", "ARF_PEDIDONUMERO", "ARF_PEDIDORENGLON"};
        for (int i = 0; i < 6; ++i) c[AplPedidoTipo + i] = texto(rs, pedido[i]);
        // Seven fields this time, filling columns 15 to 21: the other voucher's letter first, then
        // its key and line.
        const char* otraClave[] = {"ENTRADASALIDA", "OTIPO",   "OCODIGO", "OLETRA",
                                   "OSUCURSAL",     "ONUMERO", "ORENGLON"};
        for (int i = 0; i < 7; ++i) c[AplEntradaSalida + i] = texto(rs, otraClave[i]);
        c[AplRubro] = texto(rs, "ARF_RUBRO");
        c[AplIdentificacion] = std::to_string(entero(rs, "TRA_IDENTIFICACION"));
        c[AplUenCuenta] = texto(rs, "ARF_CODIGOUEN");
        c[AplCodigoCuenta] = texto(rs, "ARF_CODIGOMAE");
        c[AplRenglonAplicacion] = std::to_string(f.renglon);
        // Rows are appended, never replaced, which lets the caller collect both parts in one list.
        filas.push_back(std::move(f));
    }
}

}  // namespace

// The voucher is found by its full key, account and date included, so the same number under
// another account does not match. A missing row is reported here; a database error is left to the
// guard in CargarComprobante.
bool MFRMAplicacionInsumos::LeerFacturaVenta(db::RecordSet& rs) {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT FVE_TIPOCOMPROBANTE, FVE_CODIGOCOMPROBANTE, FVE_LETRACOMPROBANTE, FVE_SUCURSALCOMPROBANTE, "
        "FVE_NUMEROCOMPROBANTE, FVE_FECHA, FVE_CODIGOUENCTA, FVE_CODIGOMAE, FVE_RAZONSOCIALMAE, "
        "FVE_OBSERVACIONES "
        "FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = ? AND FVE_CODIGOCOMPROBANTE = ? AND "
        "FVE_LETRACOMPROBANTE = ? AND FVE_SUCURSALCOMPROBANTE = ? AND FVE_NUMEROCOMPROBANTE = ? AND "
        "FVE_CODIGOUENCTA = ? AND FVE_CODIGOMAE = ? AND FVE_FECHA = ?",
        {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
         Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.dateOnly())});
    if (rs.eof()) {
        host().msgBox("No se Puede Leer el Registro de la Base", ui::msg::Critical, kAdvertencia);
        return false;
    }
    return true;
}

bool MFRMAplicacionInsumos::LeerAplicaciones() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    std::vector<FilaAplicacion> filas;
    // Both parts are read because one voucher can be the invoice in some applications and the
    // remito in others.
    leerParte(s_, k, "FACTURA", filas);
    leerParte(s_, k, "REMITO", filas);
    std::stable_sort(filas.begin(), filas.end(),
                     [](const FilaAplicacion& a, const FilaAplicacion& b) { return a.renglon < b.renglon; });
    ui::Grid& g = FSPRFacturaAplicacion;
    // Sizing to the list also empties the grid when nothing was found, which is what
    // CargarComprobante tests afterwards.
    g.setMaxRows(static_cast<int>(filas.size()));
    // The list counts from 0 and the grid from 1. The quantity goes in as a value because its
    // column has a number format; the rest goes in as text.
    for (int i = 0; i < static_cast<int>(filas.size()); ++i)
        for (int c = 1; c <= AplColumnas; ++c)
            if (c == AplCantidad)
                g.setValue(i + 1, c, filas[i].celdas[c]);
            else
                g.setText(i + 1, c, filas[i].celdas[c]);
    return !filas.empty();
}

// Reads the header, the applications and the code's description in that order, and stops at the
// first failure. False keeps the delete button disabled; header fields already filled stay on
// screen.
bool MFRMAplicacionInsumos::CargarComprobante() {
    db::RecordSet rs;
    if (!forms::ConManejoError(host(), false, [&] { return LeerFacturaVenta(rs); })) return false;
    FTXTCodigoComprobante.setText(texto(rs, "FVE_CODIGOCOMPROBANTE"));
    FPLISucursal.setText(texto(rs, "FVE_SUCURSALCOMPROBANTE"));
    FTXTLetracomprobante.setText(texto(rs, "FVE_LETRACOMPROBANTE"));
    FPLINumeroComprobante.setText(texto(rs, "FVE_NUMEROCOMPROBANTE"));
    FPDTFecha.setText(fecha(rs["FVE_FECHA"]));
    FPLICodigoUENCta.setText(texto(rs, "FVE_CODIGOUENCTA"));
    FPLICodigoCuenta.setText(texto(rs, "FVE_CODIGOMAE"));
    FTXTNombre.setText(texto(rs, "FVE_RAZONSOCIALMAE"));
    FPMEObservaciones.setText(rs["FVE_OBSERVACIONES"].toText());
    // Applications that cannot be read leave nothing to delete: the deletion is refused then.
    const bool leidas = forms::ConManejoError(host(), false, [&] {
        // The result is dropped on purpose of the guard: true means only that the read did not
        // fail, and an empty list is handled separately below.
        LeerAplicaciones();
        return true;
    });
    if (!leidas) return false;
    // A voucher without applications gives a message but does not stop the load, unlike a failed
    // read.
    if (FSPRFacturaAplicacion.maxRows() == 0)
        host().msgBox("No se Pueden Leer los Aplicacion del Movimiento seleccionado", ui::msg::Critical,
                      kAdvertencia);
    db::RecordSet codigo;
    // The guard's result is not used; the test for an empty record set below decides.
    forms::ConManejoError(host(), false, [&] {
        s_.GLO_SQLADO.GetRS(
            codigo, s_.GLO_ConexionADO,
            "SELECT TCC_DENOMINACION FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
            {rs["FVE_TIPOCOMPROBANTE"], rs["FVE_CODIGOCOMPROBANTE"]});
        return true;
    });
    if (codigo.eof()) {
        host().msgBox(
            "No se Puede Leer el Registro de Código Comprobante indicado en el movimiento seleccionado",
            ui::msg::Critical, kAdvertencia);
        // Hiding the form is the signal Form_Activate checks after this call, so it neither
        // enables the button nor moves the focus on a closed window.
        hide();
        return false;
    }
    FTXTComprobante.setText(texto(codigo, "TCC_DENOMINACION"));
    return true;
}

}  // namespace grain::input_application
