// A stored voucher of the document key shown in modes "C" and "B": its header, its lines, its
// order-line applications, its associated vouchers, its code, account, VAT condition and grouping,
// its journal and cost entries and, for a remito, its delivery, transport and weighing. A read that
// fails shows its message, disables the save and the load goes on; nothing here writes. Every value
// is bound.
#include "business/CuentaContable.h"
#include "business/Cuit.h"
#include "business/LectoresComprobante.h"
#include "business/ValidarControlesGeneral.h"
#include "business/journal/Comprobantes.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/PercepcionesIIBB.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <vector>

namespace vouchers {
namespace {

constexpr const char* kAdvertencia = "Advertencia";

std::string texto(const db::Value& v) {
    return os::Trim(v.toText());
}

// A null becomes "0", so numeric cells are never left blank by a missing value. Columns where a
// blank has a meaning use texto instead.
std::string numero(const db::Value& v) {
    return v.isNull() ? "0" : texto(v);
}

std::string fecha(const db::Value& v) {
    return v.isNull() ? "" : v.toDate().dateOnly().ddmmyyyy();
}

// Both a null and a value that does not convert to a 32-bit integer give 0, so callers need no
// test of their own before comparing or padding.
std::int32_t entero(const db::Value& v) {
    return v.isNull() ? 0 : v.toInt32Or(0);
}

// "NV-01-000123/2": an order line as the grids name it (at most 21 characters); nothing for a line with
// no order behind it (a billing concept's, keyed "XX").
std::string textoPedido(const db::Value& codigo, const db::Value& sucursal, const db::Value& numeroPedido,
                        const db::Value& renglon, int digitosSucursal = 2) {
    // The code is tested before anything is formatted, because an outer join or a line without an
    // order can leave these columns null. With digitosSucursal 4 the branch is wider:
    // "NV-0001-000123/2".
    if (codigo.isNull() || texto(codigo) == "XX") return "";
    return (texto(codigo) + "-" + documents::ConCeros(entero(sucursal), digitosSucursal) + "-" +
            documents::ConCeros(entero(numeroPedido), 6) + "/" + texto(renglon))
        .substr(0, 21);
}

// The unit text of an article: its package's name or its unit's abbreviation.
std::string unidadArticulo(const db::RecordSet& r) {
    // "E" takes the package's name and "C" the unit's abbreviation; any other content mark gives
    // an empty text. The record set must include the columns that conArticulo joins in.
    const std::string contenido = texto(r["ART_ENVASECONTENIDO"]);
    if (contenido == "E") return texto(r["ENV_DESCRIPCION"]);
    if (contenido == "C") return texto(r["UNI_ABREVIATURA"]);
    return "";
}

// The key of the stored voucher as bound values: type, code, letter, point of sale, number, date.
db::Params parametros(const business::ClaveDocumento& k) {
    // Six values in the order of the placeholders in condicion. The date is the sixth, so
    // conditions on the account have to be appended after it.
    return {db::Value(k.Tipo),     db::Value(k.Codigo), db::Value(k.Letra),
            db::Value(k.Sucursal), db::Value(k.Numero), db::Value(k.Fecha)};
}

std::string condicion(const std::string& p) {
    return p + "TIPOCOMPROBANTE = ? AND " + p + "CODIGOCOMPROBANTE = ? AND " + p +
           "LETRACOMPROBANTE = ? AND " + p + "SUCURSALCOMPROBANTE = ? AND " + p +
           "NUMEROCOMPROBANTE = ? AND " + p + "FECHA = ?";
}

// The article of a line (its group, sub-group and number columns), its unit, package and the
// implementation date of code 3.
std::string conArticulo(const std::string& rubro, const std::string& subrubro, const std::string& articulo) {
    // The arguments are column names placed straight into the SQL, so they must be literals from
    // the code, never data. The joins are outer ones: a stored line whose article, unit or package
    // no longer exists is still listed, with those texts null.
    return " LEFT OUTER JOIN ARTICULOS ON ART_RUBRO = " + rubro + " AND ART_SUBRUBRO = " + subrubro +
           " AND ART_ARTICULO = " + articulo +
           " LEFT OUTER JOIN UNIDADES ON UNI_CODIGO = ART_UNIDAD LEFT OUTER JOIN ENVASES ON ENV_CODIGO = "
           "ART_TIPOENVASE LEFT OUTER JOIN IMPLEMENTACIONESFECHA ON IFH_CODIGO = 3";
}

}  // namespace

// Always returns false, so a reader can end with "return avisoLectura(...)" and report, disable
// the save and signal failure in one statement.
bool MFRMVentasFacturacionRenglonPedido::avisoLectura(const char* mensaje) {
    host().msgBox(mensaje, ui::msg::Critical, kAdvertencia);
    SCMDGrabar.setEnabled(false);
    return false;
}

// Loads the voucher step by step, each step working on LOC_RsComprobante or on what an earlier one
// left in the form. RecalculoHabilitado is lowered first, so filling the application grid does not
// regroup lines or recompute the stored totals; this method does not raise it again.
bool MFRMVentasFacturacionRenglonPedido::CargarComprobanteVenta() {
    RecalculoHabilitado = false;
    // Every later step reads the header record, so without it none of them runs and the save is
    // disabled.
    if (!LeerComprobanteVenta()) {
        SCMDGrabar.setEnabled(false);
        return true;
    }
    bool correcto = true;
    // Runs one read and records its failure without stopping the sequence. Since false also stands
    // for a caught error, a step must return true when it merely finds nothing to show.
    const auto paso = [&](const std::function<bool()>& lectura) {
        // A read that fails unexpectedly shows the error and the load goes on as after its message.
        if (!forms::ConManejoError(host(), false, lectura)) {
            SCMDGrabar.setEnabled(false);
            correcto = false;
        }
    };
    // Goes first because it fills the boxes of the key and the account; cargarAplicaciones, for
    // one, takes the voucher code from its box and not from the record.
    mostrarComprobanteGuardado();
    if (esRemito()) {
        // A remito loads no journal entry here. Zeroing the four numbers keeps those of a
        // previously shown voucher from making the entry buttons visible below.
        LOC_SucursalAsiento = LOC_SucursalAsientoCosto = 0;
        LOC_NumeroAsiento = LOC_NumeroAsientoCosto = 0;
        paso([&] { return cargarRenglonesRemito(); });
        paso([&] {
            return cargarAplicaciones() ||
                   avisoLectura("No se Pueden Leer los Aplicacion del Movimiento seleccionado");
        });
        paso([&] { return leerDenominacion(); });
        paso([&] { return leerCuentaGuardada(true); });
        paso([&] { return leerPesadaRemito(); });
        paso([&] { return mostrarEntregaRemito(); });
    } else {
        paso([&] { return mostrarImportesGuardados(); });
        // The order matters: mostrarImputacionesGuardadas, two steps further down, needs both the
        // entry number found here and the lines loaded in between.
        paso([&] { return leerAsientosGuardados(); });
        paso([&] { return cargarRenglonesFactura(); });
        paso([&] { return mostrarImputacionesGuardadas(); });
        paso([&] { return mostrarPercepcionesGuardadas(); });
        paso([&] {
            // Missing applications are an error only if some line has "A" in RenColOperativa,
            // which cargarRenglonesFactura filled from the article's type. Otherwise an invoice
            // without applications is normal and the step succeeds.
            if (cargarAplicaciones()) return true;
            for (int fila = 1; fila <= FSPRFacturaRenglon.maxRows(); ++fila)
                if (os::Trim(FSPRFacturaRenglon.text(fila, RenColOperativa)) == "A")
                    return avisoLectura("No se Pueden Leer la Aplicacion del Movimiento seleccionado");
            return true;
        });
        paso([&] { return cargarComprobantesAsociados(); });
        paso([&] { return leerDenominacion(); });
        paso([&] { return leerCuentaGuardada(false); });
        paso([&] { return leerAgrupacionGuardada(); });
    }
    // Tab 1 is hidden when neither side of the application table gave a row.
    if (FSPRFacturaAplicacion.maxRows() == 0) Stabsolapas.setTabVisible(1, false);
    SCMDAsiento.setVisible(LOC_NumeroAsiento != 0);
    // Without a journal entry the instalments button is disabled too. A remito always ends up
    // here, since its entry number was set to 0 above.
    if (LOC_NumeroAsiento == 0) SCMDVencimientos.setEnabled(false);
    SCMDAsientoCosto.setVisible(LOC_SucursalAsientoCosto != 0 && LOC_NumeroAsientoCosto != 0);
    // esRemito() has to be tested first: the remito query returns no TCO_TIPOTALONARIO column to
    // read.
    SCMDAFIP.setVisible(!esRemito() && LOC_RsComprobante["TCO_TIPOTALONARIO"].toInt32Or(0) == 3);
    // Runs last because it judges what the steps above loaded, such as the application rows and
    // the code box, and its verdict on the button should not be followed by other changes.
    if (LOC_Modo == "B") VerificarBajaComprobante();
    return correcto;
}

// Shows the columns that both header tables share, differing only in their prefix. The remarks are
// the exception, since the two tables name that column differently.
void MFRMVentasFacturacionRenglonPedido::mostrarComprobanteGuardado() {
    const db::RecordSet& r = LOC_RsComprobante;
    const std::string p = esRemito() ? "CRE_" : "FVE_";
    FTXTCodigoComprobante.setText(texto(r[p + "CODIGOCOMPROBANTE"]));
    FTXTLetracomprobante.setText(texto(r[p + "LETRACOMPROBANTE"]));
    FPLISucursal.setText(texto(r[p + "SUCURSALCOMPROBANTE"]));
    FPLINumeroComprobante.setText(texto(r[p + "NUMEROCOMPROBANTE"]));
    FPDTFecha.setText(fecha(r[p + "FECHA"]));
    FPLICodigoUENCta.setText(texto(r[p + "CODIGOUENCTA"]));
    FPLICodigoCuenta.setText(texto(r[p + "CODIGOMAE"]));
    FPMEObservaciones.setText(texto(r[esRemito() ? "CRE_OBSERVACION" : "FVE_OBSERVACIONES"]));
    const std::string identificacion = texto(r[p + "CODIGOIDENTIFICACIONMAE"]);
    FPLIDNICUIT.setText(identificacion);
    business::MostrarDocumento(FMSKDnicuit, identificacion, texto(r[p + "DNICUITMAE"]),
                               business::kMascaraDni);
}

// Shows the stored amounts as they were saved; nothing is recalculated from the lines. The result
// is that of the currency load, so a currency that cannot be shown disables the save.
bool MFRMVentasFacturacionRenglonPedido::mostrarImportesGuardados() {
    const db::RecordSet& r = LOC_RsComprobante;
    const std::string opcion29 = os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 29));
    const std::int32_t formaPago = entero(r["FVE_TIPORETGCIAS"]);
    // Payment forms are stored from 200 upwards and the list starts at 0, so 203 selects entry 3.
    // Values up to 199 are not payment forms and leave the list hidden, as does an empty option
    // 29.
    if (!opcion29.empty() && formaPago > 199) {
        MLBLFormaPago.setVisible(true);
        MDBCFormaPago.setVisible(true);
        MDBCFormaPago.setListIndex(formaPago - 200);
    }
    // Kind 3 is the same electronic voucher that VerificarBajaComprobante refuses to delete; for
    // any other kind the authorization box stays hidden.
    const bool electronico = r["TCO_TIPOTALONARIO"].toInt32Or(0) == 3;
    MLBLCAE.setVisible(electronico);
    FTXTCAE.setVisible(electronico);
    if (electronico) FTXTCAE.setText(texto(r["FVE_CAI"]));
    // Adds up the taxes and perceptions while showing them, because the subtotal is derived from
    // the total. A total of 1240 with 210 of VAT and 30 of gross-income perception gives a
    // subtotal of 1000.
    double otros = 0;
    // An amount belongs in this table if it is part of the total but not of the subtotal. One left
    // out would be neither shown nor subtracted, and the subtotal would come out too high by it.
    for (const auto& [columna, campo] : std::initializer_list<std::pair<const char*, ui::DecimalBox*>>{
             {"FVE_IMPUESTOIMPORTE01", &FPDSImpuestosInternos},
             {"FVE_IMPORTEPERIIBB", &FPDSPercIIBB},
             {"FVE_IMPORTEPERIVA", &FPDSPercIVa},
             {"FVE_IMPORTEACRIVA", &FPDSAcrecIVA},
             {"FVE_IMPORTEIVA", &FPDSIVA}}) {
        const double v = r[columna].toDoubleOr(0);
        otros += v;
        mostrarImporte(*campo, v);
    }
    const double total = r["FVE_IMPORTETOTAL"].toDoubleOr(0);
    mostrarImporte(FPDSTotal, total);
    mostrarImporte(FPDSSubtotal, total - otros);
    FPDSCotizacionDolar.setText(texto(r["FVE_CAMBIO"]));
    return business::CargarMonedaComprobante(s_, contextoMonedas(), business::ClaveDeSesion(s_),
                                             static_cast<std::int16_t>(entero(r["FVE_MONEDA"])),
                                             FPDSCotizacionDolar, MCBXMoneda);
}

// Starts from the entry noted in the header and lets the two searches work on the member
// variables. Later steps and the entry buttons use those members, not the header's columns.
bool MFRMVentasFacturacionRenglonPedido::leerAsientosGuardados() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    LOC_SucursalAsiento = static_cast<std::int16_t>(entero(LOC_RsComprobante["FVE_SUCURSAL"]));
    LOC_NumeroAsiento = entero(LOC_RsComprobante["FVE_ASIENTO"]);
    business::BuscarAsientoComprobante(s_, k, LOC_SucursalAsiento, LOC_NumeroAsiento, LOC_PeriodoIVA,
                                       s_.GLO_SubdiarioIva, "");
    // The cost entry is searched for from the main entry's numbers, so this copy must come after
    // the first search and before the second.
    LOC_SucursalAsientoCosto = LOC_SucursalAsiento;
    LOC_NumeroAsientoCosto = LOC_NumeroAsiento;
    business::BuscarOtroAsientoComprobante(s_, k, LOC_SucursalAsientoCosto, LOC_NumeroAsientoCosto);
    // A missing entry is an error only for company type "A", and only if the account's unit
    // generates entries per branch. In the other cases 0 is accepted, and the entry and
    // instalments buttons follow from it.
    if (LOC_NumeroAsiento == 0 && LOC_TipoEmpresa == "A" &&
        treasury::GeneraAsientosSucursal(s_, uenCuenta())) {
        host().msgBox(" Comprobante sin Asiento Contable ", ui::msg::Exclamation, "Atención");
        SCMDGrabar.setEnabled(false);
        return false;
    }
    return true;
}

// Loads the invoice lines in line-number order. The query is put together from a fixed column
// list, an optional freight part that brings its own FROM, the article joins and the key
// condition.
bool MFRMVentasFacturacionRenglonPedido::cargarRenglonesFactura() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    const std::string codigo = texto(LOC_RsComprobante["FVE_CODIGOCOMPROBANTE"]);
    // A freight settlement describes its lines by the freight voucher each one settles.
    std::string flete;
    // On a freight settlement the order columns of a line hold the freight voucher: branch is its
    // unit and number its number. The weights come from VALEFLETE for "LQPRO" and from the
    // contractor's table for the other two codes, under the same aliases.
    if (codigo == "LQPRO")
        flete =
            ", VAF_KGAFORADO AS KGAFORADO, VAF_KGDESCARGA AS KGDESCARGA, CAR_DESCRIPCION, O.LUG_DESCRIPCION "
            "AS "
            "ORIGEN, D.LUG_DESCRIPCION AS DESTINO FROM FACTURAVENTARENGLON LEFT OUTER JOIN VALEFLETE ON "
            "VAF_CODIGOUENVALE = RVE_PEDIDOSUCURSAL AND VAF_NUMEROVALE = RVE_PEDIDONUMERO";
    else if (codigo == "LIQFL" || codigo == "LIQFI")
        flete =
            ", VFC_KGAFORADO AS KGAFORADO, VFC_KGDESCARGA AS KGDESCARGA, CAR_DESCRIPCION, O.LUG_DESCRIPCION "
            "AS "
            "ORIGEN, D.LUG_DESCRIPCION AS DESTINO FROM FACTURAVENTARENGLON LEFT OUTER JOIN "
            "VALEFLETECONTRATISTA "
            "ON VFC_CONTRATISTATRANSPORTISTA = 'C' AND VFC_CODIGOUENVALE = RVE_PEDIDOSUCURSAL AND "
            "VFC_NUMEROVALE = RVE_PEDIDONUMERO LEFT OUTER JOIN VALEFLETE ON VAF_CODIGOUENVALE = "
            "VFC_CODIGOUENVALE AND VAF_NUMEROVALE = VFC_NUMEROVALE";
    // Cargo, origin and destination are read from VALEFLETE in both cases, which is why the
    // contractor variant joins that table as well.
    if (!flete.empty())
        flete +=
            " LEFT OUTER JOIN CARGAS ON CAR_CODIGO = VAF_CODIGOCARGA LEFT OUTER JOIN LUGARES O ON "
            "O.LUG_CODIGO = "
            "VAF_PROCEDENCIA LEFT OUTER JOIN LUGARES D ON D.LUG_CODIGO = VAF_DESTINO";
    else
        flete = " FROM FACTURAVENTARENGLON";
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT FACTURAVENTARENGLON.*, ART_DESCRIPCION, ART_ENVASECONTENIDO, ART_TIPOINSUMO, "
                        "ENV_DESCRIPCION, UNI_ABREVIATURA, IFH_FECHAVIGENCIA" +
                            flete + conArticulo("RVE_RUBRO", "RVE_SUBRUBRO", "RVE_ARTICULO") + " WHERE " +
                            condicion("RVE_") + " ORDER BY RVE_NUMERORENGLON",
                        parametros(k));
    ui::Grid& g = FSPRFacturaRenglon;
    // The grid is sized before it is filled, so rows of an earlier voucher do not remain, even
    // when the read finds none.
    g.setMaxRows(rs.recordCount());
    if (rs.eof()) {
        business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
        return avisoLectura("No se Pueden Leer los Renglones del Movimiento seleccionado");
    }
    for (int fila = 1; !rs.eof(); rs.moveNext(), ++fila) {
        renglonGuardado(fila, rs, "RVE_");
        // Group "5" and article 123 give "(5-000123) " followed by the article's description.
        std::string descripcion = "(" + texto(rs["RVE_RUBRO"]) + "-" +
                                  documents::ConCeros(entero(rs["RVE_ARTICULO"]), 6) + ") " +
                                  texto(rs["ART_DESCRIPCION"]);
        // KGAFORADO is present only when the freight joins were added, so its presence tells a
        // freight line without testing the codes again. A gauged weight of 0 or null falls back to
        // the unloaded weight.
        if (rs.hasColumn("KGAFORADO")) {
            const double aforado = rs["KGAFORADO"].toDoubleOr(0);
            descripcion = numero(db::Value(aforado != 0 ? aforado : rs["KGDESCARGA"].toDoubleOr(0))) +
                          " Kgrs. de " + texto(rs["CAR_DESCRIPCION"]) + " desde " + texto(rs["ORIGEN"]) +
                          " a " + texto(rs["DESTINO"]);
        }
        g.setText(fila, RenColDescripcion, descripcion);
        const double precio = rs["RVE_PRECIOVENTA"].toDoubleOr(0),
                     cantidad = rs["RVE_CANTIDAD"].toDoubleOr(0);
        g.setText(fila, RenColPrecio, numero(rs["RVE_PRECIOVENTA"]));
        // The amount is not read from the table but worked out from the stored price and quantity:
        // 4 units at 12.50 give 50. Nulls count as 0.
        g.setText(fila, RenColImporte, DosDecimales(precio * cantidad));
        g.setText(fila, RenColTasaIva, numero(rs["RVE_PORCENTAJEIVA"]));
        g.setText(fila, RenColTasaAcrecentamiento, numero(rs["RVE_PORCENTAJEACRIVA"]));
        g.setText(fila, RenColTasaPercepcionIva, numero(rs["RVE_PORCENTAJEPERIVA"]));
        g.setText(fila, RenColImpuestoInterno, numero(rs["RVE_VALORIMPUESTO1"]));
        // A stored line shows its invoiced price in the order-price column too, so the two columns
        // agree for every loaded line.
        g.setText(fila, RenColPrecioPedido, numero(rs["RVE_PRECIOVENTA"]));
        g.setText(fila, RenColOperativa, texto(rs["ART_TIPOINSUMO"]));
    }
    return true;
}

// The ledger account each stored line was invoiced to, as its journal entry posted it (a line keeps
// no column of its own for it): the entry's product lines in their order, one a line, when they all
// stand on one side (a line of the other sign, a bonus, is written among the other side's); an entry
// that summed its lines into one account gives that account to every line; any other shape leaves
// the column empty rather than guess.
bool MFRMVentasFacturacionRenglonPedido::mostrarImputacionesGuardadas() {
    ui::Grid& g = FSPRFacturaRenglon;
    // Without an entry or without lines there is nothing to match. That is no failure, so the save
    // stays as it was.
    if (LOC_NumeroAsiento == 0 || g.maxRows() == 0) return true;
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT ASD_CUENTAFISICA, ASD_COLUMNA FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND "
        "ASD_NUMEROASIENTOINT = ? AND ASD_CLAVELOGICAMODELO IN ('VENTAS', 'VENTAS_NOGRAVADOS') "
        "ORDER BY ASD_NROSECUENCIA",
        {db::Value(LOC_SucursalAsiento), db::Value(LOC_NumeroAsiento)});
    // Accounts are kept in entry sequence, duplicates included, because their position is what
    // ties them to the lines. The sides go into a set, whose size tells whether more than one was
    // used.
    std::vector<std::string> cuentas;
    std::set<std::string> lados;
    for (; !rs.eof(); rs.moveNext()) {
        cuentas.push_back(texto(rs[0]));
        lados.insert(texto(rs[1]));
    }
    // An empty list must be excluded first, since all_of is true for it and front() would then be
    // called on an empty vector.
    const bool unaCuenta =
        !cuentas.empty() && std::all_of(cuentas.begin(), cuentas.end(),
                                        [&](const std::string& c) { return c == cuentas.front(); });
    // With three lines, accounts A, B, A on one side match line by line. A, A on both sides fails
    // this test but still counts as a single account. A, B for three lines fits neither case, and
    // the column stays empty.
    const bool enOrden = static_cast<int>(cuentas.size()) == g.maxRows() && lados.size() == 1;
    if (!enOrden && !unaCuenta) return true;
    const auto formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        // Grid rows start at 1 and the vector at 0, so row 1 takes cuentas[0]. The index stays in
        // range because this branch is reached only when there are as many accounts as rows.
        const std::string& cuenta = unaCuenta ? cuentas.front() : cuentas[static_cast<std::size_t>(fila - 1)];
        g.setText(fila, RenColImputacion, business::FormatearCuentaContable(formato, cuenta, true));
    }
    return true;
}

// The gross-income perceptions the voucher stored, on the rows of its code's journal model.
bool MFRMVentasFacturacionRenglonPedido::mostrarPercepcionesGuardadas() {
    // The accounting document of the voucher's code decides which perception rows exist. They are
    // loaded before the stored amounts, which need rows to land on.
    const db::Value docContable = s_.GLO_ConexionADO->scalar(
        "SELECT TCC_DOCCONTABLE FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
        {LOC_RsComprobante["FVE_TIPOCOMPROBANTE"], LOC_RsComprobante["FVE_CODIGOCOMPROBANTE"]});
    CargarFilasPercepciones(s_, texto(docContable), FSPRPercepciones);
    const int mostradas = MostrarPercepcionesGuardadas(
        s_, business::ClaveDeSesion(s_), LOC_RsComprobante["FVE_CAMBIO"].toDoubleOr(1), FSPRPercepciones);
    // The button opens the perception grid, so it is enabled only if at least one stored
    // perception was shown. A voucher without any still counts as a successful step.
    SCMDPercIIBB.setEnabled(mostradas > 0);
    return true;
}

// The columns a stored line of an invoice or a remito fills alike (prefix "RVE_" or "RRE_").
void MFRMVentasFacturacionRenglonPedido::renglonGuardado(int fila, const db::RecordSet& rs,
                                                         const std::string& p) {
    // Both callers size the grid first and pass a record set built with conArticulo, since the
    // unit and the implementation date are read without the prefix. The other columns must exist
    // as prefix plus the same name in both line tables.
    ui::Grid& g = FSPRFacturaRenglon;
    g.setText(fila, RenColPedido,
              textoPedido(rs[p + "PEDIDOCODIGO"], rs[p + "PEDIDOSUCURSAL"], rs[p + "PEDIDONUMERO"],
                          rs[p + "PEDIDORENGLON"]));
    g.setText(fila, RenColRubro, texto(rs[p + "RUBRO"]));
    g.setText(fila, RenColArticulo, numero(rs[p + "ARTICULO"]));
    g.setText(fila, RenColCantidad, numero(rs[p + "CANTIDAD"]));
    g.setText(fila, RenColUnidad, unidadArticulo(rs));
    g.setText(fila, RenColFechaPedido, fecha(rs[p + "PEDIDOFECHA"]));
    g.setText(fila, RenColPedidoTipo, texto(rs[p + "PEDIDOTIPO"]));
    // The order's key is also kept in separate columns because RenColPedido is display text: it
    // can be cut, and it is empty for code "XX", while these cells keep the stored values.
    g.setText(fila, RenColPedidoCodigo, texto(rs[p + "PEDIDOCODIGO"]));
    g.setText(fila, RenColPedidoLetra, texto(rs[p + "PEDIDOLETRA"]));
    g.setText(fila, RenColPedidoSucursal, numero(rs[p + "PEDIDOSUCURSAL"]));
    g.setText(fila, RenColPedidoNumero, numero(rs[p + "PEDIDONUMERO"]));
    g.setText(fila, RenColPedidoRenglon, numero(rs[p + "PEDIDORENGLON"]));
    g.setText(fila, RenColFechaImplementacion, fecha(rs["IFH_FECHAVIGENCIA"]));
}

bool MFRMVentasFacturacionRenglonPedido::cargarRenglonesRemito() {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT REMITOSRENGLON.*, ART_DESCRIPCION, ART_ENVASECONTENIDO, ENV_DESCRIPCION, "
                        "UNI_ABREVIATURA, IFH_FECHAVIGENCIA FROM REMITOSRENGLON" +
                            conArticulo("RRE_RUBRO", "RRE_SUBRUBRO", "RRE_ARTICULO") + " WHERE " +
                            condicion("RRE_") + " ORDER BY RRE_RENGLON",
                        parametros(business::ClaveDeSesion(s_)));
    ui::Grid& g = FSPRFacturaRenglon;
    g.setMaxRows(rs.recordCount());
    // A remito without lines is reported and disables the save. The grid is already empty by then.
    if (rs.eof()) return avisoLectura("No se Pueden Leer los Renglones del Movimiento seleccionado");
    for (int fila = 1; !rs.eof(); rs.moveNext(), ++fila) {
        renglonGuardado(fila, rs, "RRE_");
        g.setText(fila, RenColDescripcion, texto(rs["ART_DESCRIPCION"]));
        // A stored remito line shows no pending quantity, and its price column carries the deposit
        // column of the table.
        g.setText(fila, RenColPendiente, "");
        g.setText(fila, RenColPrecio, numero(rs["RRE_DEPOSITO"]));
    }
    return true;
}

// The quantity of an invoice's application row, signed by the order's side and the remito's direction.
std::string MFRMVentasFacturacionRenglonPedido::cantidadAplicacion(const db::RecordSet& r) const {
    // Chooses the quantity of the side being shown and gives it a sign. Type "RG" reads the
    // remito's quantity and judges by the invoice's side; any other type reads the invoice's
    // quantity and judges by the remito's direction.
    const std::string pedido = texto(r["ARF_PEDIDOCODIGO"]);
    const bool remitoGrupo = s_.GLO_TipoComprobante == "RG";
    const db::Value& cantidad = r[remitoGrupo ? "ARF_REMITOCANTIDAD" : "ARF_FACTURACANTIDAD"];
    // Without a counterpart voucher there is no direction to compare, so the quantity is shown as
    // stored.
    if (r[remitoGrupo ? "ARF_FACTURALETRA" : "ARF_REMITOLETRA"].isNull()) return numero(cantidad);
    const std::string lado = texto(r[remitoGrupo ? "ARF_AFECTACION" : "ARF_REMITOENTSAL"]);
    // For an invoice, an "NV" order with 10 units gives 10 if the remito's direction is "S" and
    // -10 otherwise; for "NP" the positive direction is "E". Under "RG" the letters compared are
    // "H" and "D".
    const char* positivo = pedido == "NV"   ? (remitoGrupo ? "H" : "S")
                           : pedido == "NP" ? (remitoGrupo ? "D" : "E")
                                            : nullptr;
    // An order code other than these two has no known sign, so the cell is left empty instead of
    // showing a quantity that might be reversed.
    if (!positivo) return "";
    const double v = cantidad.toDoubleOr(0);
    return numero(db::Value(lado == positivo ? v : -v));
}

// Fills the application grid and returns whether any row was found; it shows no message itself,
// because the callers differ on whether none is an error.
bool MFRMVentasFacturacionRenglonPedido::cargarAplicaciones() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    const std::string codigo = os::Trim(FTXTCodigoComprobante.text());
    // Reads the rows in which the voucher stands on one side of the table, invoice or remito. The
    // LADO column carries that side along, so aplicacionGuardada can tell the rows apart once they
    // share one grid.
    const auto lado = [&](const char* p, const char* nombre) {
        const std::string x = p;
        std::string sql =
            "SELECT APLIFACVTAREMITO.*, ART_DESCRIPCION, ART_ENVASECONTENIDO, ENV_DESCRIPCION, "
            "UNI_ABREVIATURA, IFH_FECHAVIGENCIA, '" +
            std::string(nombre) + "' AS LADO FROM APLIFACVTAREMITO" +
            conArticulo("ARF_RUBRO", "ARF_RUBRO", "ARF_ARTICULO") + " WHERE ARF_" + x + "TIPO = ? AND ARF_" +
            x + "CODIGO = ? AND ARF_" + x + "LETRA = ? AND ARF_" + x + "SUCURSAL = ? AND ARF_" + x +
            "NUMERO = ? AND ARF_" + x + "FECHA = ?";
        db::Params par = parametros(k);
        // An "FN" invoice is searched by its key alone; everything else must also match the
        // account. The two values are appended together with their condition, so placeholders and
        // parameters stay equal in number.
        if (esRemito() || codigo != "FN") {
            sql += " AND ARF_CODIGOUEN = ? AND ARF_CODIGOMAE = ?";
            par.push_back(db::Value(k.UenCuenta));
            par.push_back(db::Value(k.CodigoCuenta));
        }
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql + " ORDER BY ARF_IDENTIFICACION", par);
        return rs;
    };
    std::vector<db::RecordSet> partes;
    // An invoice is looked up on both sides, with the rows of its invoice side first; a remito
    // only on the remito side.
    if (!esRemito()) partes.push_back(lado("FACTURA", "F"));
    partes.push_back(lado("REMITO", "R"));
    ui::Grid& g = FSPRFacturaAplicacion;
    int filas = 0;
    // The rows of all parts are counted before the grid is sized, and the row number below runs on
    // across parts, so the second part follows the first without overwriting it.
    for (const db::RecordSet& p : partes) filas += p.recordCount();
    g.setMaxRows(filas);
    int fila = 0;
    for (db::RecordSet& r : partes)
        for (; !r.eof(); r.moveNext()) aplicacionGuardada(++fila, r);
    return filas > 0;
}

void MFRMVentasFacturacionRenglonPedido::aplicacionGuardada(int fila, const db::RecordSet& r) {
    ui::Grid& g = FSPRFacturaAplicacion;
    const bool ladoFactura = texto(r["LADO"]) == "F";
    g.setText(fila, AplColPedido,
              textoPedido(r["ARF_PEDIDOCODIGO"], r["ARF_PEDIDOSUCURSAL"], r["ARF_PEDIDONUMERO"],
                          r["ARF_PEDIDORENGLON"]));
    // The other voucher of the row: the remito of an invoice, the invoice of a remito.
    const char* otro = esRemito() ? "FACTURA" : "REMITO";
    const std::string o = std::string("ARF_") + otro;
    g.setText(fila, AplColRemito,
              r[o + "CODIGO"].isNull() ? ""
                                       : textoPedido(r[o + "CODIGO"], r[o + "SUCURSAL"], r[o + "NUMERO"],
                                                     r[o + "RENGLON"], ladoFactura ? 4 : 2));
    g.setText(fila, AplColArticulo, numero(r["ARF_ARTICULO"]));
    g.setText(fila, AplColDescripcion, texto(r["ART_DESCRIPCION"]));
    // Pending is not stored with the application: an invoice's row shows 0 and a remito's stays
    // blank.
    g.setText(fila, AplColPendiente, esRemito() ? "" : "0");
    // A remito shows its quantity without a sign; for an invoice cantidadAplicacion may make it
    // negative or leave it empty.
    g.setText(fila, AplColCantidad, esRemito() ? numero(r["ARF_REMITOCANTIDAD"]) : cantidadAplicacion(r));
    g.setText(fila, AplColUnidad, unidadArticulo(r));
    g.setText(fila, AplColFechaPedido, fecha(r["ARF_PEDIDOFECHA"]));
    for (const auto& [col, sufijo] : std::initializer_list<std::pair<int, const char*>>{
             {AplColPedidoTipo, "TIPO"}, {AplColPedidoCodigo, "CODIGO"}, {AplColPedidoLetra, "LETRA"}})
        g.setText(fila, col, texto(r[std::string("ARF_PEDIDO") + sufijo]));
    for (const auto& [col, sufijo] :
         std::initializer_list<std::pair<int, const char*>>{{AplColPedidoSucursal, "SUCURSAL"},
                                                            {AplColPedidoNumero, "NUMERO"},
                                                            {AplColPedidoRenglon, "RENGLON"}})
        g.setText(fila, col, numero(r[std::string("ARF_PEDIDO") + sufijo]));
    g.setText(fila, AplColEntradaSalida, esRemito() ? "" : texto(r["ARF_REMITOENTSAL"]));
    // These columns take the key of the other voucher, so for a remito they hold the invoice's key
    // despite their names. VerificoBajaFactura reads the code column when it checks a remito. The
    // flag selects "0" or blank for a null.
    for (const auto& [col, sufijo, esNumero] :
         std::initializer_list<std::tuple<int, const char*, bool>>{{AplColTipoRM, "TIPO", false},
                                                                   {AplColCodigoRM, "CODIGO", false},
                                                                   {AplColLetraRM, "LETRA", false},
                                                                   {AplColSucursalRM, "SUCURSAL", true},
                                                                   {AplColNumeroRM, "NUMERO", true},
                                                                   {AplColRenglonRM, "RENGLON", true}})
        g.setText(fila, col, esNumero ? numero(r[o + sufijo]) : texto(r[o + sufijo]));
    g.setText(fila, AplColFechaRM, fecha(r[o + "FECHA"]));
    g.setText(fila, AplColRubro, texto(r["ARF_RUBRO"]));
    g.setText(fila, AplColFechaImplementacion, fecha(r["IFH_FECHAVIGENCIA"]));
    g.setText(fila, AplColIdentificacion, numero(r["ARF_IDENTIFICACION"]));
}

bool MFRMVentasFacturacionRenglonPedido::cargarComprobantesAsociados() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT APLICACIONCOMPROBANTES.*, TCC_AFECTACION FROM APLICACIONCOMPROBANTES LEFT OUTER JOIN "
        "IETCOMPROBTCODIGO ON TCC_TIPO = ACP_COMPROBANTE2TIPO AND TCC_CODIGO = ACP_COMPROBANTE2CODIGO WHERE "
        "ACP_COMPROBANTE1TIPO = ? AND ACP_COMPROBANTE1CODIGO = ? AND ACP_COMPROBANTE1LETRA = ? AND "
        "ACP_COMPROBANTE1SUCURSAL = ? AND ACP_COMPROBANTE1NUMERO = ? AND ACP_COMPROBANTE1FECHA = ? AND "
        "ACP_COMPROBANTE1UENCUENTA = ? AND ACP_COMPROBANTE1CODIGOCUENTA = ? ORDER BY "
        "APLICACIONCOMPROBANTES.TRA_IDENTIFICACION",
        [&] {
            // The list is built in place because the account follows the six key values, in the
            // order the condition names them.
            db::Params p = parametros(k);
            p.push_back(db::Value(k.UenCuenta));
            p.push_back(db::Value(k.CodigoCuenta));
            return p;
        }());
    ui::Grid& g = FSPRAplicacionComprobantes;
    g.setMaxRows(rs.recordCount());
    for (int fila = 1; !rs.eof(); rs.moveNext(), ++fila) {
        // Loaded rows start unmarked, like those FSPRAplicacionComprobantes_GotFocus lists, and
        // the voucher text has the same form and the same 25-character limit.
        g.setText(fila, CbteColMarca, "0");
        g.setText(fila, CbteColComprobante,
                  (texto(rs["ACP_COMPROBANTE2CODIGO"]) + " " + texto(rs["ACP_COMPROBANTE2LETRA"]) + " " +
                   documents::ConCeros(entero(rs["ACP_COMPROBANTE2SUCURSAL"]), 4) + "-" +
                   documents::ConCeros(entero(rs["ACP_COMPROBANTE2NUMERO"]), 8))
                      .substr(0, 25));
        g.setText(fila, CbteColFecha, fecha(rs["ACP_COMPROBANTE2FECHA"]));
        g.setText(fila, CbteColImporte, DosDecimales(rs["ACP_CANTIDAD"].toDoubleOr(0)));
        g.setText(fila, CbteColAfectacion, texto(rs["TCC_AFECTACION"]));
        g.setText(fila, CbteColTipo, texto(rs["ACP_COMPROBANTE2TIPO"]));
        g.setText(fila, CbteColCodigo, texto(rs["ACP_COMPROBANTE2CODIGO"]));
        g.setText(fila, CbteColLetra, texto(rs["ACP_COMPROBANTE2LETRA"]));
        g.setText(fila, CbteColSucursal, numero(rs["ACP_COMPROBANTE2SUCURSAL"]));
        g.setText(fila, CbteColNumero, numero(rs["ACP_COMPROBANTE2NUMERO"]));
    }
    const bool asociados = g.maxRows() > 0;
    if (asociados) Stabsolapas.setTabVisible(3, true);
    const int afip = entero(LOC_RsComprobante["TCO_DOCCONTABLE"]);
    // The same ranges as the filter in FSPRAplicacionComprobantes_GotFocus, ends included: 208 and
    // 211 are inside, 209 and 210 outside. A change to one place needs the same change in the
    // other.
    if ((afip >= 201 && afip <= 208) || (afip >= 211 && afip <= 213)) {
        MLBLComprobanteFCE.setVisible(true);
    } else {
        g.setMaxRows(0);
        MLBLComprobanteFCE.setVisible(false);
        SCHKEntregoFactura.setVisible(false);
    }
    return true;
}

// The name is looked up by type and code from the stored header, not from the session, so it
// belongs to the voucher that was really read. A null name is treated like a missing code.
bool MFRMVentasFacturacionRenglonPedido::leerDenominacion() {
    const std::string p = esRemito() ? "CRE_" : "FVE_";
    const db::Value nombre = s_.GLO_ConexionADO->scalar(
        "SELECT TCC_DENOMINACION FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
        {LOC_RsComprobante[p + "TIPOCOMPROBANTE"], LOC_RsComprobante[p + "CODIGOCOMPROBANTE"]});
    if (nombre.isNull())
        return avisoLectura(
            "No se Puede Leer el Registro de Código Comprobante indicado en el movimiento seleccionado");
    FTXTComprobante.setText(texto(nombre));
    return true;
}

bool MFRMVentasFacturacionRenglonPedido::leerCuentaGuardada(bool remito) {
    // leerCuenta has to succeed before RsCuenta is used; if it fails, the name and the VAT
    // condition are left as they are.
    if (!leerCuenta(uenCuenta(), cuenta()))
        return avisoLectura(
            "No se Puede Leer el Registro de la CUENTA indicado en el movimiento seleccionado");
    FTXTNombre.setText(texto(RsCuenta["MAE_RAZONSOCIAL"]));
    if (!remito) MLBLFacturaCredito.setVisible(business::TieneMarcaCuenta(s_, uenCuenta(), cuenta(), 8));
    // An invoice shows the VAT condition stored with it, which does not follow later changes to
    // the account. A remito takes the condition from the account's record as it is now.
    const db::Value situacion =
        remito ? RsCuenta["MAE_SITUACIONIVA"] : LOC_RsComprobante["FVE_SITUACIONIVAMAE"];
    // A null condition is bound as null; in SQL a comparison with null matches no row, so that
    // case ends in the warning below instead of being looked up as code 0.
    const db::Value condicion = s_.GLO_ConexionADO->scalar(
        "SELECT IVA_SITUACION FROM CONDICIONIVA WHERE IVA_CODIGO = ?",
        {situacion.isNull() ? db::Value() : db::Value(static_cast<std::int16_t>(entero(situacion)))});
    if (condicion.isNull())
        return avisoLectura(
            "No se Puede Leer el Registro de Condicion de Iva indicado en el movimiento seleccionado");
    FTXTCondicionIVA.setText(texto(condicion));
    return true;
}

bool MFRMVentasFacturacionRenglonPedido::leerAgrupacionGuardada() {
    const db::Value agrupacion = LOC_RsComprobante["FVE_CODIGOAGP"];
    // The stored code belongs to one of two tables: for an internal invoice of a company type
    // other than "C" and "T" it is a sub-account of this account, otherwise a general grouping.
    // Caption and query must follow the same choice.
    const bool explotacion = LOC_TipoEmpresa != "C" && LOC_TipoEmpresa != "T" && FacturaInterno;
    MLBLAgrupacion.setCaption(explotacion ? "Subcuenta" : "Agrupación");
    const db::Value descripcion =
        explotacion ? s_.GLO_ConexionADO->scalar(
                          "SELECT EXC_DESCRIPCION FROM EXPLOTACIONESCUENTA WHERE "
                          "EXC_CODIGOUENCTA = ? AND EXC_CODIGOMAE = ? AND EXC_CODIGOEXP = ?",
                          {db::Value(uenCuenta()), db::Value(cuenta()), agrupacion})
                    : s_.GLO_ConexionADO->scalar(
                          "SELECT AGP_DESCRIPCION FROM AGRUPACIONES WHERE AGP_CODIGO = ?", {agrupacion});
    MDBCAgrupacion.clear();
    if (descripcion.isNull())
        return avisoLectura(
            "No se Puede Leer el Registro de Agrupacion indicado en el movimiento seleccionado");
    // The list is reduced to the one stored entry, with its code as item data, and that entry is
    // selected. It is cleared before the test above, so a failed read leaves it empty and not with
    // an older grouping.
    MDBCAgrupacion.addItem(texto(descripcion), entero(agrupacion));
    MDBCAgrupacion.setListIndex(0);
    return true;
}

bool MFRMVentasFacturacionRenglonPedido::leerPesadaRemito() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT PES_UENPESADA, PES_PESADA, PES_OPERACION FROM PESADAS WHERE PES_TIPOPESADA = 'I' AND "
        "PES_TIPOREMITO = "
        "? AND PES_CODIGOREMITO = ? AND PES_LETRAREMITO = ? AND PES_SUCURSALREMITO = ? AND "
        "PES_NUMEROREMITO = ?",
        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
         db::Value(k.Numero)});
    // A remito need not come from a weighing. The step then succeeds, and the weighing members and
    // the session's key are left untouched.
    if (rs.eof()) return true;
    // Only the first matching weighing is used. The members are set first because both the
    // session's key and the displayed text are taken from them; unit 1 and weighing 250 show as
    // "1-250".
    UenPesada = static_cast<std::int16_t>(entero(rs["PES_UENPESADA"]));
    NumeroPesada = entero(rs["PES_PESADA"]);
    // The deletion unhooks the weighing through the session's weighing key: the one that names this
    // remito, not whatever weighing an earlier remito of the session left there (that would fail the
    // deletion, or drop another remito's freight voucher).
    s_.GLO_TipoPesada = "I";
    s_.GLO_OperacionPesada = texto(rs["PES_OPERACION"]);
    s_.GLO_UenPesada = UenPesada;
    s_.GLO_Pesada = NumeroPesada;
    FTXTPesada.setText(std::to_string(UenPesada) + "-" + std::to_string(NumeroPesada));
    MLBLPesada.setVisible(true);
    FTXTPesada.setVisible(true);
    RemitirDesdePesadas = true;
    return true;
}

// Shows the delivery and transport data through the short aliases that LeerComprobanteVenta gives
// the CRE_ columns, so it works only on a header read by the remito branch.
bool MFRMVentasFacturacionRenglonPedido::mostrarEntregaRemito() {
    const db::RecordSet& r = LOC_RsComprobante;
    Stabsolapas.setTabVisible(2, true);
    FPLILugarEntrega.setText(numero(r["CRE_LUGARENTREGA"]));
    FTXTTteCalle.setText(texto(r["CALLEENTREGA"]));
    FPLITteNumero.setText(numero(r["NUMEROENTREGA"]));
    FTXTTtePiso.setText(texto(r["PISOENTREGA"]));
    FTXTTteDepto.setText(texto(r["DEPTOENTREGA"]));
    // Kept in a member because the form shows the official code from CODIGOPOSTAL, not this
    // internal one, which is the key of the lookup that follows.
    LOC_CodigoPostalEntrega = static_cast<std::int16_t>(entero(r["CODIGOPOSTALENTREGA"]));
    db::RecordSet cp;
    s_.GLO_SQLADO.GetRS(
        cp, s_.GLO_ConexionADO,
        "SELECT CPT_CODIGOOFICIAL, CPT_DESCRIPCION, PCI_CODIGORENTAS, PCI_DESCRIPCION FROM CODIGOPOSTAL "
        "LEFT OUTER JOIN PROVINCIAS ON PCI_CODIGO = CPT_PROVINCIA WHERE CPT_CODIGO = ?",
        {db::Value(LOC_CodigoPostalEntrega)});
    // An unknown postal code is no error: the four boxes keep their contents and the load
    // continues.
    if (!cp.eof()) {
        FTXTTteCpostal.setText(texto(cp["CPT_CODIGOOFICIAL"]));
        FTXTTteCiudad.setText(texto(cp["CPT_DESCRIPCION"]));
        FTXTTteProvinciaCodRentas.setText(texto(cp["PCI_CODIGORENTAS"]));
        FTXTTteProvincia.setText(texto(cp["PCI_DESCRIPCION"]));
    }
    FPDSImporteRemito.setText(DosDecimales(r["IMPORTEREMITO"].toDoubleOr(0)));
    FPLITteUENTransportista.setText(numero(r["CODIGOUENTRANSP"]));
    FPLITteCodigoTransportista.setText(numero(r["CODIGOMAETRANSP"]));
    FPLITteCodigoConductor.setText(numero(r["CODIGOCONDUCTOR"]));
    // Called right after the driver's code is put in its box, which has to hold the stored code
    // before the driver is read.
    leerConductor();
    FTXTTteCuitTransportista.setText(texto(r["DNICUITTTE"]));
    FTXTTtePatenteChasis.setText(texto(r["PATENTECHASIS"]));
    FTXTTtePatenteAcoplado.setText(texto(r["PATENTEACOPLADO"]));
    const std::string recorrido = texto(r["RECORRIDO"]);
    // "U", "R" and "M" select entries 0, 1 and 2, so the list must keep that order. Any other
    // value, blank included, selects nothing.
    MCBXTteTipoRecorrido.setListIndex(recorrido == "U"   ? 0
                                      : recorrido == "R" ? 1
                                      : recorrido == "M" ? 2
                                                         : -1);
    // The departure time is one number with hours and minutes together. 930 is padded to "0930"
    // and split into 9 and 30; 5 becomes "0005", that is 0 and 5. Without the padding the split
    // would fall in the wrong place.
    const std::string hora = documents::ConCeros(entero(r["HORASALIDA"]), 4);
    // Going through atoi drops the leading zero, so "09" is shown as 9.
    FPLITteHoraSalida.setText(std::to_string(std::atoi(hora.substr(0, 2).c_str())));
    FPLITteMinutoSalida.setText(std::to_string(std::atoi(hora.substr(2, 2).c_str())));
    FPLIBruto.setText(numero(r["BRUTO"]));
    FPLITara.setText(numero(r["TARA"]));
    FPLINeto.setText(numero(r["NETO"]));
    return true;
}

}  // namespace vouchers
