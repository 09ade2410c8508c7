/*
 * Shows the pending order lines of an account in a grid, lets the user narrow and mark them, and
 * hands the marked ones to the caller. AbrirSeleccionRenglonPedido creates the window, assigns the
 * opening properties and shows it; the first activation then moves the session's document key into
 * LOC_DocumentoOrigen and starts a new key for the voucher to issue. Validating the account sets
 * the voucher type in the session, and a change of account, category or article empties the grid
 * and raises LOC_Recargar. Session fields serve as both input and output, so the order in which
 * they are read and overwritten matters.
 */
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include "business/CuentasAlertas.h"
#include "business/Cuit.h"
#include "business/ValidadoresCodigo.h"
#include "business/journal/Comprobantes.h"
#include "documents/order_lines/RenglonesMarcados.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <initializer_list>

namespace vouchers {

using namespace documents::colpedido;  // the columns of the grid this dialog fills
namespace {

using db::Value;

constexpr ui::Color kFijo = ui::rgb(219, 244, 228);

std::string texto(const Value& v) {
    return v.isNull() ? std::string() : v.toText();
}

// Codes are compared whole and with their case, so "NC" does not match "NCFK".
bool entre(const std::string& codigo, std::initializer_list<const char*> codigos) {
    for (const char* c : codigos)
        if (codigo == c) return true;
    return false;
}

// One column of the grid. A width of 0 hides the column without removing it: it still gets a
// header and its cells still hold values, which the caller receives with the rest of a marked row.
struct Columna {
    int col;
    const char* encabezado;
    double ancho;  // characters; 0 hidden
};

// The grid's columns as designed: headers and widths, the hidden ones at 0.
constexpr Columna kColumnas[] = {
    {ColMarca, " ", 2.5},
    {ColFechaPedidoVisible, "Fecha", 9},
    {ColPedidoVisible, "Pedido", 15},
    {ColFechaComprobante, "Fecha", 9},
    {ColComprobante, "Comprobante", 17},
    {ColRubro, "Rubro", 4},
    {ColArticulo, "Articulo", 7},
    {ColDescripcion, "Descripción", 30},
    {ColCantidad, "Pendiente", 10},
    {ColUnidad, "Unidad", 7},
    {ColSiglaMoneda, " ", 4},
    {ColPrecio, "Precio", 10},
    {ColMoneda, "Moneda", 0},
    {ColCosto, "Costo", 0},
    {ColTasaCosto, "Tasa Costo", 0},
    {ColListaCosto, "Lista Costo", 0},
    {ColUenVendedor, "UEN Vend.", 0},
    {ColVendedor, "Cód. Vend.", 0},
    {ColPedidoTipo, "Tp.", 0},
    {ColPedidoCodigo, "Co.", 0},
    {ColPedidoLetra, "L", 0},
    {ColPedidoSucursal, "Suc.", 0},
    {ColPedidoNumero, "Número", 0},
    {ColPedidoRenglon, "Rg.", 0},
    {ColEntradaSalida, "E / S", 0},
    {ColTipoRM, "Tipo RM", 0},
    {ColCodigoRM, "Código RM", 0},
    {ColLetraRM, "Letra RM", 0},
    {ColSucursalRM, "Suc. RM", 0},
    {ColNumeroRM, "Número RM", 0},
    {ColRenglonRM, "Renglón RM", 0},
    {ColOperacion, "Operación", 0},
    {ColNoEntregarMas, "NEM", 4},
    {ColPedida, "Pedida", 9},
    {ColFacturado, "Facturado", 9},
    {ColNotaCredito, "Nota de Crédito", 9},
    {ColPendiente, "Pendiente", 0},
    {ColFechaImplementacion, "Fecha Implementacion", 0},
    {ColPedido, "Pedido", 0},
    {ColFechaPedido, "Fecha", 0},
    {ColIdentificacion, "Identificación", 0},
    {ColRelacionCanje, "Relación Canje", 0},
    {ColComercializacion, "Comercializacion", 0},
    {ColUenCuenta, "UEN Cuenta", 0},
    {ColCodigoCuenta, "Codigo Cuenta", 0},
    {ColLiquidacionCanje, "Liquid.Canje", 0},
    {ColTipoNK, "Tipo NK", 0},
    {ColCodigoNK, "Codigo NK", 0},
    {ColLetraNK, "Letra NK", 0},
    {ColSucursalNK, "Sucursal NK", 0},
    {ColNumeroNK, "Numero NK", 0},
    {ColRenglonNK, "Renglon NK", 0},
    {ColFechaNK, "Fecha NK", 0},
    {ColAfectacionNK, "Afectacion NK", 0},
    {ColTipoInsumo, "Tipo Insumo", 0},
    {ColCodigoTasaIVA, "Codigo Tasa IVA", 0},
    {ColPrecioInteres, "Precio Interes", 0},
    {ColPrecioFlete, "Precio Flete", 0},
    {ColVencimientoEstimado, "Vto. Estimado", 9},
    {ColFechaFacturacion, "Fecha Facturación", 9},
    {ColOrden, "Orden", 14},
    {ColFormaPago, "Código Forma Pago", 8},
};

}  // namespace

// Builds the fixed layout and wires the events. Controls that depend on the voucher code or the
// mode start invisible, because the opening properties are assigned only after construction;
// Form_Activate or the account's validation shows them.
MFRMSeleccionRenglonPedido::MFRMSeleccionRenglonPedido(data::Session& s)
    : forms::Formulario(s.host, "MFRMSeleccionRenglonPedido"), s_(s) {
    setCaption("Seleccion de Renglones a Facturar");
    setBorderStyle(BorderStyle::FixedDialog);
    setStartPosition(StartPosition::CenterScreen);
    setKeyPreview(true);
    SFRMContenedor.setCaption("");
    SFRMCuenta.setCaption("Cuenta");
    SFRMComprobante.setCaption("Comprobante");
    putInRow({&SFRMCuenta, &SFRMComprobante});
    FPLICodigoUENCta.setMaxLength(2);
    FPLICodigoCuenta.setMaxLength(6);
    FTXTNombre.setReadOnly(true);
    FTXTNombre.setTabStop(false);
    FTXTNombre.setWidthChars(40);
    putInRow({&FPLICodigoUENCta, &FPLICodigoCuenta, &FTXTNombre});
    FTXTComprobante.setReadOnly(true);
    FTXTComprobante.setTabStop(false);
    FTXTComprobante.setWidthChars(30);
    MLBLRubro.setCaption("Rubro:");
    FTXTRubro.setMaxLength(2);
    SCMDAyudaRubroInicial.setCaption("...");
    SCMDAyudaRubroInicial.setWidthChars(3);
    FTXTRubroDescripcion.setReadOnly(true);
    FTXTRubroDescripcion.setTabStop(false);
    FTXTRubroDescripcion.setWidthChars(25);
    MLBLArticulo.setCaption("Artículo:");
    FPLIArticulo.setMaxLength(6);
    SCMDAyudaArticulo.setCaption("...");
    SCMDAyudaArticulo.setWidthChars(3);
    FTXTArticuloDescripcion.setReadOnly(true);
    FTXTArticuloDescripcion.setTabStop(false);
    FTXTArticuloDescripcion.setWidthChars(30);
    MLBLPedidosdesde.setCaption("Pedidos desde el");
    putInRow({&MLBLRubro, &FTXTRubro, &SCMDAyudaRubroInicial, &FTXTRubroDescripcion, &MLBLArticulo,
              &FPLIArticulo, &SCMDAyudaArticulo, &FTXTArticuloDescripcion, &MLBLPedidosdesde,
              &FPDTFechadesde});
    MLBLPedidosdesde.setVisible(false);
    FPDTFechadesde.setVisible(false);
    SSFRTipoComercializacion.setCaption("");
    SOPTComun.setCaption("Común");
    SOPTPermuta.setCaption("Permuta");
    SOPTCanjeFuturo.setCaption("Canje Futuro");
    putInRow({&SOPTComun, &SOPTPermuta, &SOPTCanjeFuturo});
    SSFRTipoComercializacion.setVisible(false);
    SCHKNotaCredito.setCaption("Aplicación solo de Notas de Crédito");
    SCHKNeteaCantidades.setCaption("Netea Cantidades (Pedidos proveedor y Devoluciones) ");
    SCHKAnulacionFactura.setCaption("Anulación Facturas ");
    putInRow({&SSFRTipoComercializacion, &SCHKNotaCredito, &SCHKNeteaCantidades, &SCHKAnulacionFactura});
    SCHKNotaCredito.setVisible(false);
    SCHKNeteaCantidades.setVisible(false);
    SCHKAnulacionFactura.setVisible(false);
    MLBLRemitirdesdepesadas.setCaption("");
    DefinirGrilla();
    MLBLObservacionTitulo.setCaption("Observación:");
    MLBLObservacion.setCaption("");
    MLBLObservacion.setWidthChars(80);
    putInRow({&MLBLObservacionTitulo, &MLBLObservacion});
    MLBLAyudaF8.setCaption("  <F8> Info Renglón");
    MLBLAyudaF12.setCaption("  <F12> Fin Ingreso");
    putInRow({&MLBLAyudaF8, &MLBLAyudaF12});
    MPICInfoPedRem.setCaption("INFORMACION DEL RENGLON ACTUAL");
    MTXTDetallePedRem.setReadOnly(true);
    MTXTDetallePedRem.setWidthChars(70);
    SCMDAplicacion.setCaption("Aplic.");
    MCMDCerrarInfoPedRem.setCaption("Cerrar");
    putInRow({&SCMDAplicacion, &MCMDCerrarInfoPedRem});
    MPICInfoPedRem.setVisible(false);
    SCMDGrabar.setCaption("&Generar");
    SCMDMarcar.setCaption("&Marcar Todo");
    SCMDSalir.setCaption("&Cancelar");
    // Leaving for this button must not be held up by a field with a bad value, so it causes no
    // validation; the validators test HaciaCancelar() for the same reason.
    SCMDSalir.setCausesValidation(false);
    SCMDSalir.setCancel(true);
    putInRow({&SCMDGrabar, &SCMDMarcar, &SCMDSalir});
    // The focus trap takes the focus by code only (the first activation, a saved voucher): it sends
    // the focus on to what is still to fill.
    Auxiliar.setFocusStop(true);
    Auxiliar.setTabStop(false);

    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    FPLICodigoCuenta.onValidate = [this](bool& c) { FPLICodigoCuenta_Validate(c); };
    FPLICodigoUENCta.onValidate = [this](bool& c) { FPLICodigoUENCta_Validate(c); };
    FPLICodigoUENCta.onLostFocus = [this] {
        // An account is identified by UEN and number together, so after the UEN is left the focus
        // goes to an account already entered, whose validation reads both fields. An empty or 0
        // account is left alone.
        if (!FPLICodigoCuenta.isEmpty() && FPLICodigoCuenta.value() != "0") FPLICodigoCuenta.setFocus();
    };
    FTXTRubro.onValidate = [this](bool& c) { FTXTRubro_Validate(c); };
    FPLIArticulo.onValidate = [this](bool& c) { FPLIArticulo_Validate(c); };
    FPDTFechadesde.onValidate = [this](bool& c) { FPDTFechadesde_Validate(c); };
    SCMDAyudaRubroInicial.onClick = [this] { SCMDAyudaRubroInicial_Click(); };
    SCMDAyudaArticulo.onClick = [this] { SCMDAyudaArticulo_Click(); };
    for (ui::OptionButton* o : {&SOPTComun, &SOPTPermuta, &SOPTCanjeFuturo})
        o->onClick = [this] { OpcionComercializacion_Click(); };
    FSPRPedidosRenglon.onGotFocus = [this] { FSPRPedidosRenglon_GotFocus(); };
    FSPRPedidosRenglon.onGridChange = [this](int c, int r) { FSPRPedidosRenglon_Change(c, r); };
    FSPRPedidosRenglon.onLeaveCell = [this](int c, int r, int nc, int nr, bool& x) {
        FSPRPedidosRenglon_LeaveCell(c, r, nc, nr, x);
    };
    FSPRPedidosRenglon.onKeyDown = [this](int& k, int sh) { FSPRPedidosRenglon_KeyDown(k, sh); };
    MCMDCerrarInfoPedRem.onClick = [this] { MCMDCerrarInfoPedRem_Click(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDMarcar.onClick = [this] { SCMDMarcar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    Auxiliar.onGotFocus = [this] { Auxiliar_GotFocus(); };
    // Enter moves on to the next field.
    onKeyPress = [this](int& k) {
        // Key 13 (Enter) is cancelled and key 9 (Tab) posted in its place. In the grid, Enter is
        // left to the grid.
        if (k == 13 && activeControl() != &FSPRPedidosRenglon) {
            k = 0;
            postKey(9, 0, true);
        }
    };
}

void MFRMSeleccionRenglonPedido::DefinirGrilla() {
    ui::Grid& g = FSPRPedidosRenglon;
    g.setMaxCols(ColumnasRenglonPedido);
    g.setMaxRows(0);
    g.setVisibleRows(14);
    g.setDisplayRowHeaders(false);
    g.setColsFrozen(ColPedidoVisible);
    for (const Columna& c : kColumnas) {
        g.setColumnHeader(c.col, c.encabezado);
        if (c.ancho == 0)
            g.setColHidden(c.col, true);
        else
            g.setColWidthChars(c.col, c.ancho);
    }
    ui::CellFormat marca;
    marca.type = ui::CellType::Check;
    g.setColumnFormat(ColMarca, marca);
    g.setColumnFormat(ColNoEntregarMas, marca);
    ui::CellFormat numero;
    numero.type = ui::CellType::Number;
    numero.decimals = 2;
    numero.alignment = ui::Alignment::Right;
    for (int c : {ColCantidad, ColPedida, ColFacturado, ColNotaCredito, ColPendiente})
        g.setColumnFormat(c, numero);
    numero.decimals = 4;
    g.setColumnFormat(ColPrecio, numero);
    ui::CellFormat fijo;
    fijo.type = ui::CellType::Static;
    for (const Columna& c : kColumnas)
        if (c.col != ColMarca && c.col != ColCantidad && c.ancho > 0) g.setColumnFormat(c.col, fijo);
    // The wide lock comes first and ColCantidad is opened again after it; in the reverse order the
    // range would lock the quantity too. Within this range the user can change the pending
    // quantity alone.
    g.setLock(ui::Block::cols(ColFechaPedidoVisible, ColumnasRenglonPedido), true);
    g.setLock(ui::Block::cols(ColCantidad, ColCantidad), false);
}

// Must run before the window is shown, because the first activation reads these members to choose
// captions, headers and fixed fields, and sets up nothing while PrimeraActivacion is false. A flag
// without a usable value becomes false.
bool MFRMSeleccionRenglonPedido::AsignarPropiedad(std::string_view nombre, const Value& v) {
    const auto logico = [&](bool& b) { b = v.toBoolOr(false); };
    if (nombre == "PrimeraActivacion")
        logico(PrimeraActivacion);
    else if (nombre == "FacturaInterno")
        logico(FacturaInterno);
    else if (nombre == "FacturaLiquidacionCtaOrden")
        logico(FacturaLiquidacionCtaOrden);
    else if (nombre == "FacturaxLote")
        logico(FacturaxLote);
    else if (nombre == "RemitoDevolucion")
        logico(RemitoDevolucion);
    else if (nombre == "RemitoRetiro")
        logico(RemitoRetiro);
    else if (nombre == "RemitirDesdePesadas")
        logico(RemitirDesdePesadas);
    else if (nombre == "RmCantRenglones")
        RmCantRenglones = static_cast<std::int16_t>(v.toInt32Or(0));
    else
        return false;
    return true;
}

void MFRMSeleccionRenglonPedido::LeerComportamientos() {
    const auto opcion = [&](std::int32_t codigo) {
        return os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, codigo));
    };
    const std::string o25 = opcion(25);
    // Only the first character counts and an empty option means "0", so "3X" is read as "3".
    // Option 156 is a tolerance for modes 3 and 4; in the others it stays "0" without being read.
    LOC_Comportamiento25 = o25.empty() ? "0" : o25.substr(0, 1);
    LOC_Comportamiento156 = "0";
    if (LOC_Comportamiento25 == "3" || LOC_Comportamiento25 == "4") {
        const std::string o156 = opcion(156);
        if (!o156.empty()) LOC_Comportamiento156 = o156;
    }
    LOC_Comportamiento54 = opcion(54);
    LOC_Comportamiento63 = opcion(63);
    LOC_Comportamiento22 = opcion(22);
    LOC_Comportamiento142 = opcion(142);
}

// Set up at the first activation only.
void MFRMSeleccionRenglonPedido::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    LOC_Recargar = true;
    LOC_ValidacionMarcaHabilitada = true;
    LOC_OmitirCarga = false;
    // The help windows are opened with GLO_Modo at "S", so the incoming mode is kept for
    // FPLICodigoCuenta_Validate to put back.
    LOC_Modo = s_.GLO_Modo;
    LeerComportamientos();
    ui::Grid& g = FSPRPedidosRenglon;
    if (LOC_Comportamiento63.empty()) g.setColHidden(ColFormaPago, true);
    const std::string codigo = s_.GLO_CodigoComprobanteEmitir;
    const bool aplicacion = entre(codigo, {"AICOM", "AIVEN"});
    g.setDisplayRowHeaders(aplicacion);
    SCHKNotaCredito.setVisible(aplicacion);
    SCHKNotaCredito.setValue(false);
    // For these two codes "Común" is no choice: it is hidden and "Permuta" preselected. The codes
    // of the next branch offer all three and start on "Común"; for the rest the frame stays
    // hidden.
    if (entre(codigo, {"FK", "NCFK"})) {
        SSFRTipoComercializacion.setVisible(true);
        SOPTComun.setVisible(false);
        SOPTPermuta.setValue(true);
    } else if (entre(codigo, {"CO", "CU", "FP", "CP"})) {
        SSFRTipoComercializacion.setVisible(true);
        SOPTComun.setValue(true);
    }
    if (RemitoDevolucion) {
        setCaption("Selección de Remitos a Devolver");
        MLBLPedidosdesde.setVisible(true);
        FPDTFechadesde.setVisible(true);
    } else {
        setCaption("Seleccion de Renglones de Pedidos Pendientes de: ");
    }
    // The incoming key is kept; the document key becomes the new voucher's.
    DocumentoOrigen& o = LOC_DocumentoOrigen;
    // All eight values are copied before the lines below overwrite the same session fields; in the
    // reverse order the origin would be lost.
    o = {s_.GLO_TipoComprobante,      s_.GLO_CodigoComprobante,      s_.GLO_LetraComprobante,
         s_.GLO_SucursalComprobante,  s_.GLO_NumeroComprobante,      s_.GLO_FechaComprobante,
         s_.GLO_UenCuentaComprobante, s_.GLO_CodigoCuentaComprobante};
    // From here on this tells purchase orders ("NP") from the rest, while GLO_CodigoComprobante
    // takes the code to issue. Opened on an "NP" to issue an "FP", the two hold "NP" and "FP".
    LOC_PedidoCodigo = o.codigo;
    s_.GLO_TipoComprobante = "";
    s_.GLO_CodigoComprobante = codigo;
    s_.GLO_LetraComprobante = " ";
    s_.GLO_SucursalComprobante = s_.GLO_UenProceso;
    s_.GLO_NumeroComprobante = 0;
    // An invoice by lot keeps the date and account it came with; otherwise they are emptied, so
    // that nothing of the source document passes to the new voucher's key.
    if (!FacturaxLote) {
        s_.GLO_FechaComprobante = db::DateTime();
        s_.GLO_UenCuentaComprobante = 0;
        s_.GLO_CodigoCuentaComprobante = 0;
    }
    // Without an account only the UEN is proposed and the user enters the number. With one, the
    // account frame is disabled and the voucher type is already set at the end of this branch.
    if (o.codigoCuenta < 1) {
        FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenProceso));
    } else {
        FPLICodigoUENCta.setText(std::to_string(o.uenCuenta));
        FPLICodigoCuenta.setText(std::to_string(o.codigoCuenta));
        FTXTNombre.setText(s_.GLO_DescripcionElegida);
        SFRMCuenta.setEnabled(false);
        FPLICodigoUENCta.setBackColor(kFijo);
        FPLICodigoCuenta.setBackColor(kFijo);
        business::DetectarCambioCuenta(FPLICodigoUENCta, &FPLICodigoCuenta);
        // A numbered source document, an article already chosen or an invoice by lot fixes the
        // category and article fields as well. By lot only the category is filled in; the article
        // field is locked without a value being set.
        if (o.numero > 0 || s_.GLO_ArticuloElegido > 0 || FacturaxLote) {
            for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTRubro, &FPLIArticulo}) {
                e->setReadOnly(true);
                e->setBackColor(kFijo);
            }
            SCMDAyudaRubroInicial.setEnabled(false);
            SCMDAyudaArticulo.setEnabled(false);
            bool cancelar = false;
            FTXTRubro.setText(s_.GLO_RubroElegido);
            // Called by hand to look up the description of the text just set. The category goes
            // first because the article's query uses it. `cancelar` only satisfies the signature:
            // both validators set it to false.
            FTXTRubro_Validate(cancelar);
            if (!FacturaxLote) {
                FPLIArticulo.setText(std::to_string(s_.GLO_ArticuloElegido));
                FPLIArticulo_Validate(cancelar);
            }
        }
        FTXTComprobante.setText(s_.GLO_DenominacionComprobante);
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                            "SELECT IVA_DISCRIMINAIVA FROM MAESTROCUENTAS JOIN CONDICIONIVA ON IVA_CODIGO = "
                            "MAE_SITUACIONIVA WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                            {Value(o.uenCuenta), Value(o.codigoCuenta)});
        // An account for which the query gives no row counts as not discriminating VAT. The true
        // marks the activation, for which TipoComprobanteCuenta treats the application codes and a
        // "TL" origin differently.
        TipoComprobanteCuenta(rs.eof() ? "" : texto(rs[0]), true);
    }
    if (RemitoDevolucion) g.setColumnHeader(ColDescripcion, "Factura/Devol.");
    // In these modes the same columns carry delivered and returned quantities, so the headers
    // change while the column positions stay.
    if (RemitoDevolucion || RemitoRetiro) {
        g.setColumnHeader(ColNoEntregarMas, "NFM");
        g.setColumnHeader(ColFacturado, "Entregado");
        g.setColumnHeader(ColNotaCredito, "Devuelto");
    }
    SCHKNeteaCantidades.setVisible(LOC_PedidoCodigo == "NP");
    // Comes last, so that the focus trap finds the fields above already filled or fixed when it
    // sends the focus to what is still to fill.
    Auxiliar.setFocus();
}

// The type of the voucher to issue, by its code and the account's VAT condition ("D" discriminates).
void MFRMSeleccionRenglonPedido::TipoComprobanteCuenta(const std::string& discrimina, bool activacion) {
    // The first branch that matches wins, so the code outranks the mode: "FI" in return mode still
    // gives "DI". Only when neither settles the type do the VAT condition and the side decide: a
    // sales "NC" takes GLO_ComprobanteCreditoVentaA for an account with "D" and
    // GLO_ComprobanteCreditoVentaB for another.
    const std::string codigo = s_.GLO_CodigoComprobanteEmitir;
    const bool credito = entre(codigo, {"NC", "CU", "NCFK"});
    // On the purchase side an account with "D" gives "CA", or "TL" when the origin is "TL".
    // Without "D" a "TL" origin counts only during the activation; validating the account later
    // gives "CC".
    const bool venta = LOC_PedidoCodigo != "NP";
    std::string& tipo = s_.GLO_TipoComprobante;
    if (entre(codigo, {"FI", "CI"}))
        tipo = "DI";
    else if (entre(codigo, {"FCINT", "NCINT"}))
        tipo = "CI";
    else if (codigo == "NK")
        tipo = "NK";
    else if (entre(codigo, {"AIVEN", "AICOM"})) {
        // During the activation the type keeps the empty text that Form_Activate has just set;
        // "AI" is written when the account is validated.
        if (!activacion) tipo = "AI";
    } else if (RemitoDevolucion || RemitoRetiro)
        tipo = "RG";
    else if (discrimina == "D")
        tipo = venta ? (credito ? s_.Ini.GLO_ComprobanteCreditoVentaA : s_.Ini.GLO_ComprobanteVentaA)
                     : (LOC_DocumentoOrigen.tipo == "TL" ? "TL" : "CA");
    else
        tipo = venta ? (credito ? s_.Ini.GLO_ComprobanteCreditoVentaB : s_.Ini.GLO_ComprobanteVentaB)
                     : (activacion && LOC_DocumentoOrigen.tipo == "TL" ? "TL" : "CC");
}

// True while the focus is on its way to Cancel. The field validators ask this first and return
// without a query, a message or a help window, so a half-filled form can be left.
bool MFRMSeleccionRenglonPedido::HaciaCancelar() const {
    return focusTarget() == &SCMDSalir;
}

// An unknown UEN opens the list of UENs instead of being refused, and the focus is not held in the
// field. Empty text reads as 0 through atoi. If the list brings no choice, the typed text stays.
void MFRMSeleccionRenglonPedido::FPLICodigoUENCta_Validate(bool& cancel) {
    if (HaciaCancelar()) return;
    const std::int16_t uen = static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str()));
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                        {Value(uen)});
    if (!rs.eof()) return;
    s_.GLO_Modo = "S";
    forms::Apertura a{s_, "MFRMGrillaUen"};
    a.propiedades.emplace_back("PrimeraActivacion", Value(true));
    a.llamador = this;
    if (forms::AbrirFormulario(a)) {
        auto it = a.resultado.find("Numerouen");
        if (it != a.resultado.end() && !it->second.isNull()) FPLICodigoUENCta.setText(it->second.toText());
    }
    cancel = false;
}

// Works in steps: find the account, offering the help list when it is unknown; apply the checks
// that can refuse it; then set the voucher type and load that type's data into the session. A
// refusal returns before the type is set, so the previous one stays.
void MFRMSeleccionRenglonPedido::FPLICodigoCuenta_Validate(bool& cancel) {
    if (HaciaCancelar()) return;
    const std::string codigo = s_.GLO_CodigoComprobanteEmitir;
    const bool aplicacion = entre(codigo, {"AICOM", "AIVEN"});
    auto leer = [&] {
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(
            rs, s_.GLO_ConexionADO,
            "SELECT MAE_RAZONSOCIAL, MAE_SITUACIONIVA, MAE_CODIGOIDENTIFICACION, MAE_DNICUIT FROM "
            "MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
            {Value(static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str()))),
             Value(std::atoi(FPLICodigoCuenta.value().c_str()))});
        return rs;
    };
    db::RecordSet cuenta = leer();
    // The application codes AICOM and AIVEN can go without an account, so for them a missing one
    // opens no help list.
    if (cuenta.eof() && !aplicacion) {
        business::AbrirAyudaSeleccion(
            s_, "MFRMGrillaMaestroCuentas",
            {{"Uen", Value(static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str())))}});
        if (s_.GLO_CodigoElegido > 0) {
            FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenElegida));
            FPLICodigoCuenta.setText(std::to_string(s_.GLO_CodigoElegido));
        }
        s_.GLO_Modo = LOC_Modo;
        cuenta = leer();
    }
    // Taken only now, because the help list may have replaced both numbers.
    const std::int16_t uen = static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str()));
    const std::int32_t numero = std::atoi(FPLICodigoCuenta.value().c_str());
    if (codigo == "NK" && business::VerificarCuentaBloqueada(s_, uen, numero)) {
        cancel = true;
        return;
    }
    // Number 0 or an account not found skips these checks; then only the application codes are
    // given a type, "AI".
    if (numero > 0 && !cuenta.eof()) {
        // Rows of the former account must not stay to be marked for the new one. This comes before
        // the checks below, so an account refused there has already emptied the grid.
        if (business::DetectarCambioCuenta(FPLICodigoUENCta, &FPLICodigoCuenta)) {
            FSPRPedidosRenglon.setMaxRows(0);
            LOC_Recargar = true;
        }
        if (cuenta["MAE_CODIGOIDENTIFICACION"].toInt32Or(0) == 80 &&
            !business::ValidarCuit(os::Trim(texto(cuenta["MAE_DNICUIT"])))) {
            host().msgBox("La CUIT no es válida.", ui::msg::Exclamation, "Atención");
            cancel = true;
            return;
        }
        FTXTNombre.setText(texto(cuenta["MAE_RAZONSOCIAL"]));
        s_.GLO_LetraComprobante = " ";
        db::RecordSet iva;
        s_.GLO_SQLADO.GetRS(iva, s_.GLO_ConexionADO,
                            "SELECT IVA_DISCRIMINAIVA FROM CONDICIONIVA WHERE IVA_CODIGO = ?",
                            {cuenta["MAE_SITUACIONIVA"]});
        // A VAT condition missing from the table stops an ordinary voucher, whose type can depend
        // on it. An application goes on with an empty condition, since its type follows from its
        // code.
        if (iva.eof() && !aplicacion) {
            host().msgBox("No exite Condicion de IVA en la Tabla", ui::msg::Exclamation, "Atención");
            cancel = true;
            return;
        }
        TipoComprobanteCuenta(iva.eof() ? "" : texto(iva[0]), false);
    } else if (aplicacion) {
        s_.GLO_TipoComprobante = "AI";
    }
    business::DatosComprobante d;
    d.Letra = s_.GLO_LetraComprobante;
    // Must follow the choice of the type, because type, code and letter are what the data is
    // loaded by. When the load gives false, nothing is passed to the session.
    if (business::CargarTipoComprobante(s_, s_.GLO_TipoComprobante, codigo, d)) {
        business::PasarASesion(s_, d);
        // For movement classes 2 and 119 the date field of the return mode serves a second
        // purpose, the date from which invoices are shown, so its label changes.
        if (d.ClaseMovimiento == 2 || d.ClaseMovimiento == 119) {
            SCHKAnulacionFactura.setVisible(true);
            MLBLPedidosdesde.setCaption("Mostrar Facturas desde el");
            MLBLPedidosdesde.setVisible(true);
            FPDTFechadesde.setVisible(true);
        }
    }
    // For purchase orders the flag tells whether at least one category "Y" entry names this
    // account as its supplier. For other origins it is not touched.
    if (LOC_PedidoCodigo == "NP") {
        db::RecordSet y;
        s_.GLO_SQLADO.GetRS(
            y, s_.GLO_ConexionADO,
            "SELECT COUNT(*) FROM DICMAESTROCUENTAS WHERE DMA_CATEGORIA = 'Y' AND DMA_CODIGOUENPROV = ? "
            "AND DMA_CODIGOPROV = ?",
            {Value(uen), Value(numero)});
        LOC_CuentaCategoriaY = !y.eof() && y[0].toInt32Or(0) > 0;
    }
}

void MFRMSeleccionRenglonPedido::FTXTRubro_Validate(bool& cancel) {
    cancel = false;
    if (FTXTRubro.isEmpty() || HaciaCancelar()) return;
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT RUB_DESCRIPCION FROM RUBROARTICULO WHERE RUB_CODIGO = ?",
                        {Value(os::Trim(FTXTRubro.text()))});
    // An unknown category is blanked rather than refused. The comparison below sees the field
    // after that correction, so a code cleared here can also empty the grid.
    if (rs.eof()) {
        FTXTRubro.setText("");
        FTXTRubroDescripcion.setText("");
    } else {
        FTXTRubroDescripcion.setText(texto(rs[0]));
    }
    if (business::DetectarCambioCuenta(FTXTRubro, nullptr)) {
        FSPRPedidosRenglon.setMaxRows(0);
        LOC_Recargar = true;
    }
}

void MFRMSeleccionRenglonPedido::FPLIArticulo_Validate(bool& cancel) {
    cancel = false;
    if (FPLIArticulo.isEmpty() || HaciaCancelar()) return;
    const std::string rubro = os::Trim(FTXTRubro.text());
    db::RecordSet rs;
    // The category serves as subcategory too: category "01" with article 15 looks up ("01", "01",
    // 15). An article that is not found there turns the field to 0.
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT ART_DESCRIPCION FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND "
                        "ART_ARTICULO = ?",
                        {Value(rubro), Value(rubro), Value(std::atoi(FPLIArticulo.value().c_str()))});
    if (rs.eof()) {
        FPLIArticulo.setText("0");
        FTXTArticuloDescripcion.setText("");
    } else {
        FTXTArticuloDescripcion.setText(texto(rs[0]));
    }
    if (business::DetectarCambioCuenta(FPLIArticulo, nullptr)) {
        FSPRPedidosRenglon.setMaxRows(0);
        LOC_Recargar = true;
    }
}

// Return mode: not before the first date the pending inputs are evaluated from.
void MFRMSeleccionRenglonPedido::FPDTFechadesde_Validate(bool& cancel) {
    // The invoice classes use this date field too, but the limit applies to returns alone. An
    // empty date passes.
    if (!RemitoDevolucion || HaciaCancelar() || FPDTFechadesde.isEmpty()) return;
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT MAX(PAR_FECHAINICIOPENDIENTESINSUMOS) FROM PARAMETROSGRALES");
    // MAX over an empty table still gives one row, holding null, so null is tested as well as the
    // end of the set; the limit is then 1 January 1900. The time is cut off so that the starting
    // day itself is accepted: with a start of 1 March 10:30, 1 March passes.
    const db::DateTime inicio =
        rs.eof() || rs[0].isNull() ? db::DateTime::date(1900, 1, 1) : rs[0].toDate().dateOnly();
    const auto fecha = db::DateTime::parse(FPDTFechadesde.text());
    if (fecha && *fecha < inicio) {
        host().msgBox("La fecha no puede ser menor que " + inicio.ddmmyyyy() +
                          " que es la fecha fijada como inicial para la evaluación de pedidos pendientes.",
                      ui::msg::Exclamation, "Atención");
        cancel = true;
    }
}

void MFRMSeleccionRenglonPedido::SCMDAyudaRubroInicial_Click() {
    s_.GLO_Modo = "S";
    forms::Apertura a{s_, "MFRMGrillaRubros"};
    a.propiedades.emplace_back("PrimeraActivacion", Value(true));
    a.llamador = this;
    if (forms::AbrirFormularioOAvisar(a) && !s_.GLO_RubroElegido.empty()) {
        FTXTRubro.setText(s_.GLO_RubroElegido);
        FTXTRubroDescripcion.setText(s_.GLO_DescripcionElegida);
    }
    // Cleared even when nothing was chosen: the session shares these fields, and an article left
    // in them could make the next opening of this dialog lock its category and article (see
    // Form_Activate).
    s_.GLO_RubroElegido.clear();
    s_.GLO_ArticuloElegido = 0;
}

void MFRMSeleccionRenglonPedido::SCMDAyudaArticulo_Click() {
    s_.GLO_Modo = "S";
    s_.GLO_RubroElegido = os::Trim(FTXTRubro.text());
    forms::Apertura a{s_, "MFRMGrillaArticulo"};
    a.propiedades.emplace_back("PrimeraActivacion", Value(true));
    a.llamador = this;
    if (forms::AbrirFormularioOAvisar(a) && s_.GLO_ArticuloElegido > 0) {
        // The chosen article brings its own category, which replaces the typed one, so that the
        // pair stays consistent for the article's validation.
        FTXTRubro.setText(s_.GLO_RubroElegido);
        FPLIArticulo.setText(std::to_string(s_.GLO_ArticuloElegido));
        FTXTArticuloDescripcion.setText(s_.GLO_DescripcionElegida);
    }
    s_.GLO_RubroElegido.clear();
    s_.GLO_ArticuloElegido = 0;
}

// Another trading kind: the rows load again.
void MFRMSeleccionRenglonPedido::OpcionComercializacion_Click() {
    LOC_Recargar = true;
    // The rows belong to an account, so the focus goes to the grid only when both account fields
    // are filled.
    if (!FPLICodigoUENCta.isEmpty() && !FPLICodigoCuenta.isEmpty()) FSPRPedidosRenglon.setFocus();
}

void MFRMSeleccionRenglonPedido::SCMDSalir_Click() {
    // Marked rows may still be in the grid, and AbrirSeleccionRenglonPedido returns them all the
    // same, so the caller has to look at this false before using them.
    s_.GLO_Respuesta = Value(false);
    hide();
}

void MFRMSeleccionRenglonPedido::Form_Unload() {
    FacturaLiquidacionCtaOrden = false;
    FacturaInterno = false;
    RemitoDevolucion = false;
    RemitoRetiro = false;
    RmCantRenglones = 0;
    RemitirDesdePesadas = false;
}

// The properties are assigned before showModal() because the first activation reads them; a name
// the window does not know is passed over. The answer and the marked rows are taken once the
// window has hidden and before unload() ends it.
void AbrirSeleccionRenglonPedido(forms::Apertura& a) {
    MFRMSeleccionRenglonPedido f(a.sesion);
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    a.resultado["GLO_Respuesta"] = a.sesion.GLO_Respuesta;
    // The marked rows, one line each, their 62 values separated by tabs: what the caller builds from.
    a.resultado["FSPRPedidosRenglon"] = Value(documents::TextoFilasMarcadas(f.FSPRPedidosRenglon));
    f.unload();
}

}  // namespace vouchers
