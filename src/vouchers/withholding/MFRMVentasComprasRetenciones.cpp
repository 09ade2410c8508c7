#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

#include "business/ValidarControlesGeneral.h"
#include "business/journal/Comprobantes.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/withholding/CodigosRetencion.h"

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

const char* captionModo(const std::string& modo) {
    if (modo == "A") return "Alta de Comprobante de Retención/Percepción";
    if (modo == "M") return "Modificación de Comprobante de Retención/Percepción";
    if (modo == "B") return "Baja de Comprobante de Retención/Percepción";
    if (modo == "C") return "Consulta de Comprobante de Retención/Percepción";
    return "Novedades de Retenciones";
}

}  // namespace

MFRMVentasComprasRetenciones::MFRMVentasComprasRetenciones(data::Session& s)
    : ui::Form(s.host, "MFRMVentasComprasRetenciones"), s_(s) {
    // The first focus goes through it to the first field; it is never drawn.
    Auxiliar.setFocusStop(true);
    setCaption("Novedades de Retenciones");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    SFRMComprobante.setCaption("Comprobante");
    SOPTCompra.setCaption("Compra");
    SOPTVenta.setCaption("Venta");
    MDBCComprobantes.setWidthChars(60);
    // A list to choose from: its items carry the type and code after the name, out of view.
    MDBCComprobantes.setStyle(ui::ComboBox::Style::DropDownList);
    MLBLCategoria.setCaption("Categoria");
    MLBLRegistroProductores.setCaption("Reg. Productores");
    SCHKOperacionPrimaria.setCaption("Operación Primaria");
    SCHKAfectaOperacionCereales.setCaption("Afecta Comprobantes de Daduzude?");
    SCHKAfectaOperacionCereales.setVisible(false);
    SFRMCuenta.setCaption("Cuenta");
    SFRMComprobanteReferencia.setCaption("Referencia");
    SFRMContribuyente.setCaption("Contribuyente");
    SFRMVencimientos.setCaption("Cuenta Corriente");
    SFRMTotales.setCaption("Totales");
    SSFRPantallaImpresora.setCaption("Salida");
    SSFRPantallaImpresora.setVisible(false);
    SOPTPantalla.setCaption("Pantalla");
    SOPTMail.setCaption("Mail");
    Stabsolapas.setTabCaption(0, "Conceptos / Items");
    Stabsolapas.setTabCaption(1, "Comprobantes Aplicados");
    SCMDGrabar.setCaption("Grabar");
    SCMDAsiento.setCaption("&Asiento");
    SCMDAsiento.setVisible(false);
    SCMDSalir.setCaption("&Cancelar");
    // The registry combo's fixed items; "Excluido" counts as not registered.
    const std::pair<const char*, long> registro[] = {
        {"No Inscripto", 0}, {"Inscripto", 1}, {"Inscripto Suspendido", 2}, {"Excluido", 0}};
    for (const auto& [texto, dato] : registro) MCBXRegistroProductores.addItem(texto, dato);

    for (const auto& [etiqueta, texto] : std::initializer_list<std::pair<ui::Label*, const char*>>{
             {&MLBLCuenta, "Cuenta:"},
             {&MLBLDnicuit, "DNI/CUIT:"},
             {&MLBLCondicionIva, "Condición IVA:"},
             {&MLBLContrato, "Contrato:"},
             {&MLBLAgrupacion, "Agrupación:"},
             {&MLBLContribuyenteRazonSocial, "R. Social:"},
             {&MLBLCodigoComprobante, "Código:"},
             {&MLBLNumeroComprobante, "Número:"},
             {&MLBLFecha, "Fecha:"},
             {&MLBLMoneda, "Moneda:"},
             {&MLBLCotizacion, "Cotiz.:"},
             {&MLBLContribuyenteCuenta, "Cuenta:"},
             {&MLBLContribuyenteIdentificacion, "DNI/CUIT:"},
             {&MLBLContribuyenteCondicionIva, "Cond. IVA:"},
             {&MLBLContribuyenteCalle, "Calle:"},
             {&MLBLContribuyenteNumero, "Número:"},
             {&MLBLContribuyenteBloque, "Bloque:"},
             {&MLBLContribuyentePiso, "Piso:"},
             {&MLBLContribuyenteDepto, "Depto.:"},
             {&MLBLContribuyenteCpostal, "C. Pos.:"},
             {&MLBLContribuyenteCiudad, "Ciudad:"},
             {&MLBLContribuyenteProvincia, "Provincia:"},
             {&MLBLComprobanteReferencia, "Comprobante:"},
             {&MLBLFechaReferencia, "Fecha:"},
             {&MLBLDescripcion, "Descripción:"},
             {&MLBLVencimiento, "Vencimiento:"},
             {&MLBLObservaciones, "Observaciones:"},
             {&MLBLProducto, "Producto:"},
             {&MLBLBaseImponible, "Base Imponible:"},
             {&MLBLTasa, "%:"},
             {&MLBLTotal, "TOTAL:"}})
        etiqueta->setCaption(texto);
    FTXTCodigoComprobante.setMaxLength(5);
    FTXTLetracomprobante.setMaxLength(1);
    FTXTCompraVenta.setMaxLength(1);
    // The referenced voucher's type, code and letter are as long as the voucher's own.
    FTXTTipoComprobanteReferencia.setMaxLength(2);
    FTXTCodigoComprobanteReferencia.setMaxLength(5);
    FTXTLetraComprobanteReferencia.setMaxLength(1);
    FTXTNombre.setWidthChars(40);
    FTXTContribuyenteRazonSocial.setWidthChars(22);
    FTXTObservaciones.setWidthChars(40);

    // Rows inside each frame, then the frames and the tabs top to bottom, the buttons at the foot.
    putInRow({&SOPTCompra, &SOPTVenta, &MDBCComprobantes});
    putInRow({&MLBLCodigoComprobante, &FTXTCodigoComprobante, &MLBLNumeroComprobante, &FTXTLetracomprobante,
              &FPLISucursalComprobante, &FPLINumeroComprobante, &MLBLFecha, &FPDTFecha, &MLBLMoneda,
              &MCBXMoneda, &MLBLCotizacion, &FPDSCotizacionDolar});
    putInRow({&MLBLCategoria, &MDBCCategoriaGanancias, &MLBLRegistroProductores, &MCBXRegistroProductores,
              &SCHKOperacionPrimaria, &SCHKAfectaOperacionCereales});
    putInRow({&MLBLCuenta, &FPLICodigoUENCta, &FPLICodigoCuenta, &FTXTNombre});
    putInRow({&MLBLDnicuit, &FPLIDNICUIT, &FMSKDnicuit, &MLBLCondicionIva, &FTXTCondicionIVA, &MLBLAgrupacion,
              &MDBCAgrupacion});
    putInRow({&MLBLContribuyenteCuenta, &FPLIContribuyenteCodigoUENCta, &FPLIContribuyenteCodigoCuenta,
              &MLBLContribuyenteRazonSocial, &FTXTContribuyenteRazonSocial});
    putInRow({&MLBLContribuyenteIdentificacion, &MCBXContribuyenteIdentificacion, &FMSKContribuyenteDNICUIT,
              &MLBLContribuyenteCondicionIva, &MCBXCondicionIva, &MLBLContribuyenteCpostal,
              &FTXTContribuyenteCpostal, &MLBLContribuyenteCiudad, &FTXTContribuyenteCiudad,
              &MLBLContribuyenteProvincia, &FTXTContribuyenteProvincia});
    FTXTContribuyenteCpostal.setWidthChars(6);
    FTXTContribuyenteCiudad.setWidthChars(12);
    FTXTContribuyenteProvincia.setWidthChars(10);
    // The address rows share their columns with the name and document rows above them.
    FTXTContribuyenteCalle.setWidthChars(14);
    for (ui::TextBox* t : {&FTXTContribuyenteBloque, &FTXTContribuyentePiso, &FTXTContribuyenteDepto})
        t->setWidthChars(4);
    MCBXCondicionIva.setWidthChars(16);
    MCBXContribuyenteIdentificacion.setWidthChars(5);
    putInRow({&MLBLContribuyenteCalle, &FTXTContribuyenteCalle, &MLBLContribuyenteNumero,
              &FPLIContribuyenteNumero, &MLBLContribuyenteBloque, &FTXTContribuyenteBloque,
              &MLBLContribuyentePiso, &FTXTContribuyentePiso, &MLBLContribuyenteDepto,
              &FTXTContribuyenteDepto});
    putInRow({&MLBLContrato, &FTXTCompraVenta, &FPLIUENContrato, &FPLINumeroContrato, &FPLISecuenciaContrato,
              &MLBLComprobanteReferencia, &FTXTTipoComprobanteReferencia, &FTXTCodigoComprobanteReferencia,
              &FTXTLetraComprobanteReferencia, &FPLISucursalComprobanteReferencia, &MLBLSeparadorReferencia,
              &FPLINumeroComprobanteReferencia, &MLBLFechaReferencia, &FPDTFechaComprobanteReferencia,
              &MLBLMensajeReferencia});
    putInRow({&MLBLDescripcion, &FTXTDescripcion, &MLBLVencimiento, &FPDTVencimiento});
    putInRow({&MLBLBaseImponible, &FPDSBaseImponible, &MLBLTasa, &FPDSTasa, &MLBLTotal, &FPDSTotal});
    putInRow({&SOPTPantalla, &SOPTMail});
    int fila = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Auxiliar, &SFRMComprobante, &SFRMCuenta, &SFRMContribuyente, &SFRMComprobanteReferencia,
             &SFRMVencimientos, &MLBLObservaciones, &Stabsolapas, &SFRMTotales})
        c->setLayoutRow(++fila);
    // The form fits a 768-pixel screen: the output frame beside the totals, few grid rows shown.
    SSFRPantallaImpresora.setLayoutRow(fila);
    FSPRItemsParcial.setVisibleRows(2);
    FSPRComprobantesAplicados.setVisibleRows(2);
    putInRow({&MLBLObservaciones, &FTXTObservaciones, &MLBLProducto, &FTXTProducto});
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SCMDGrabar, &SCMDAsiento, &SCMDSalir})
        c->setLayoutRow(100);

    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    Auxiliar.onGotFocus = [this] { Auxiliar_GotFocus(); };
    SOPTCompra.onClick = [this] {
        s_.GLO_CompraVenta = "C";
        CargarComprobantes();
    };
    SOPTVenta.onClick = [this] {
        s_.GLO_CompraVenta = "V";
        CargarComprobantes();
    };
    MDBCComprobantes.onClick = [this] { MDBCComprobantes_Click(); };
    MDBCComprobantes.onValidate = [this](bool& cancel) {
        if (activeControl() == &SCMDSalir || EmiteComprobanteOficial) return;
        cancel = !MDBCComprobantes_Validate();
    };
    SCMDGrabar.onLostFocus = [this] { LOC_ValidarCelda = true; };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    conectarCampos();
    conectarGrillas();
    SCMDAsiento.onClick = [this] { SCMDAsiento_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

void MFRMVentasComprasRetenciones::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    ModoFormulario = s_.GLO_Modo;
    LOC_RenglonCargado = false;
    BusLogic = std::make_unique<business::CLS_BusLogic>(s_);
    setCaption(captionModo(ModoFormulario));
    SCMDGrabar.setCaption(ModoFormulario == "B" ? "Borrar" : "Grabar");
    LOC_DestinoSalida = os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 136));
    if (LOC_DestinoSalida.empty()) LOC_DestinoSalida = "M";
    MDBCComprobantes.clear();
    Limpiarcontroles();
    InicializacionGeneral();
    if (business::ParametroLiquidacion(s_, "PAL_TIPOEMPRESA") == "K") SFRMVencimientos.setVisible(false);
    LOC_ComprobanteOPFFA = EsComprobanteOPFFA(s_.GLO_CodigoComprobante);
    if (ModoFormulario == "M" || ModoFormulario == "C" || ModoFormulario == "B") {
        FSPRItemsParcial.setOperationMode(ui::Grid::OperationMode::SingleSelect);
        if (ModoFormulario == "M") {
            for (ui::Control* c :
                 {static_cast<ui::Control*>(&SFRMComprobante), static_cast<ui::Control*>(&SFRMCuenta),
                  static_cast<ui::Control*>(&SFRMTotales)})
                c->setEnabled(false);
            for (ui::Edit* e :
                 {static_cast<ui::Edit*>(&FPDTFecha), static_cast<ui::Edit*>(&FPDTVencimiento),
                  static_cast<ui::Edit*>(&FTXTObservaciones), static_cast<ui::Edit*>(&FTXTProducto),
                  static_cast<ui::Edit*>(&FTXTDescripcion)})
                bloquear(*e, true);
        } else {
            // The fields are shown only; the buttons stay (Borrar until the deletion checks say).
            for (ui::Control* c : controls()) c->setEnabled(false);
            SCMDSalir.setEnabled(true);
            SCMDAsiento.setEnabled(true);
            SCMDGrabar.setEnabled(true);
        }
        if (!CargarControlesRetencion()) {
            SCMDGrabar.setEnabled(false);
        } else {
            if (LOC_AsientoNumero != 0) SCMDAsiento.setVisible(true);
            if (ModoFormulario == "B") VerificarBaja();
        }
        if (ModoFormulario == "C") SCMDGrabar.setEnabled(false);
    }
    if (ModoFormulario == "A") {
        if (LOC_ComprobanteOPFFA) {
            FSPRItemsParcial.setMaxRows(0);
            FSPRItemsParcial.setEnabled(false);
        }
        SCHKAfectaOperacionCereales.setVisible(false);
        Auxiliar.setFocus();
    }
    LOC_ValidarCelda = true;
}

void MFRMVentasComprasRetenciones::Form_Unload() {
    // The background window's rate panel shows nothing once the voucher is closed.
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
}

business::ContextoMonedas MFRMVentasComprasRetenciones::contextoMonedas() {
    return treasury::ContextoMonedasSesion(s_);
}

bool MFRMVentasComprasRetenciones::InicializacionGeneral() {
    if (ModoFormulario == "A") {
        const bool venta = s_.GLO_CompraVenta != "C";
        SFRMComprobante.setCaption(venta ? "Comprobante de Venta" : "Comprobante de Compra");
        // Selecting fires the option's handler, which fills the voucher combo.
        if (venta) {
            SOPTVenta.setValue(false);
            SOPTVenta.setValue(true);
        } else {
            SOPTCompra.setValue(false);
            SOPTCompra.setValue(true);
        }
    }
    MCBXCondicionIva.clear();
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT IVA_CODIGO, IVA_SITUACION FROM CONDICIONIVA");
    for (; !rs.eof(); rs.moveNext())
        MCBXCondicionIva.addItem(rs[1].toText(), rs[0].isNull() ? 0 : rs[0].toInt32());
    if (MCBXCondicionIva.listCount() > 0) MCBXCondicionIva.setListIndex(0);
    InicializoComboConceptoImpuesto();
    return true;
}

bool MFRMVentasComprasRetenciones::CargarComprobantes() {
    const bool venta = s_.GLO_CompraVenta == "V";
    std::string sql =
        "SELECT TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION FROM IETCOMPROBTCODIGO WHERE "
        "(TCC_INHABILITADO IS NULL OR TCC_INHABILITADO = 0) AND ";
    sql += venta ? "TCC_CLASEMOV BETWEEN 227 AND 249" : "TCC_CLASEMOV BETWEEN 202 AND 225";
    // The three sales-B types of Sistema.ini are never offered (bound: they come from a file).
    sql += " AND TCC_TIPO NOT IN (?, ?, ?) ORDER BY TCC_DENOMINACION";
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO, sql,
        {db::Value(s_.Ini.GLO_ComprobanteVentaB), db::Value(s_.Ini.GLO_ComprobanteDebitoVentaB),
         db::Value(s_.Ini.GLO_ComprobanteCreditoVentaB)});
    if (rs.eof()) {
        host().msgBox("Comprobantes No Existentes para este Proceso", ui::msg::Exclamation, kAtencion);
        return false;
    }
    MDBCComprobantes.clear();
    int elegido = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const std::string tipo = os::Trim(rs[0].toText()), codigo = os::Trim(rs[1].toText());
        if (!s_.GLO_TipoComprobante.empty() && !s_.GLO_CodigoComprobante.empty() &&
            tipo == s_.GLO_TipoComprobante && codigo == s_.GLO_CodigoComprobante)
            elegido = MDBCComprobantes.listCount();
        MDBCComprobantes.addItem(ArmarItemComprobante(rs[2].toText(), tipo, codigo));
    }
    MDBCComprobantes.setListIndex(elegido);
    LOC_IndiceComprobante = elegido;
    return true;
}

void MFRMVentasComprasRetenciones::bloquear(ui::Edit& campo, bool bloqueado) {
    campo.setReadOnly(bloqueado);
    campo.setBackColor(bloqueado ? ui::colors::ReadOnlyGreen : ui::colors::White);
}

std::int16_t MFRMVentasComprasRetenciones::ObtenerSucursalDefecto(const std::string& tipo) {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT TCO_SUCURSAL FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?",
                        {db::Value(tipo), db::Value(s_.GLO_UenProceso)});
    if (!rs.eof()) return s_.GLO_UenProceso;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT MIN(TCO_SUCURSAL) FROM IETCOMPROBSUC WHERE TCO_TIPO = ?", {db::Value(tipo)});
    return rs.eof() || rs[0].isNull() ? 0 : rs[0].toInt16();
}

void MFRMVentasComprasRetenciones::clasificarCodigo() {
    const std::string& tipo = s_.GLO_TipoComprobante;
    const std::string& codigo = s_.GLO_CodigoComprobante;
    LOC_NumeraSistema = NumeraSistema(s_.GLO_CompraVenta == "C" ? "C" : "V", tipo, codigo);
    if (LOC_NumeraSistema) {
        EmiteComprobanteOficial = EsComprobanteOficial(tipo);
        bloquear(FPLINumeroComprobante, true);
        bloquear(FPLISucursalComprobante, !EligeSucursal(tipo, codigo));
        if (ModoFormulario == "A") LOC_SucursalDefecto = ObtenerSucursalDefecto(tipo);
    } else {
        EmiteComprobanteOficial = false;
        bloquear(FPLINumeroComprobante, false);
        bloquear(FPLISucursalComprobante, false);
        if (ModoFormulario == "A") LOC_SucursalDefecto = 0;
    }
}

void MFRMVentasComprasRetenciones::MDBCComprobantes_Click() {
    if (activeControl() == &SCMDSalir || MDBCComprobantes.listIndex() < 0) return;
    const ItemComprobante item = LeerItemComprobante(MDBCComprobantes.text());
    // An "OPFFA" voucher has no items; the flag follows the code chosen in the form too.
    LOC_ComprobanteOPFFA = EsComprobanteOPFFA(item.Codigo);
    if (MDBCComprobantes.listIndex() != LOC_IndiceComprobante) {
        // Another code: its items start again from one empty row.
        FSPRItemsParcial.setMaxRows(LOC_ComprobanteOPFFA ? 0 : 1);
        if (!LOC_ComprobanteOPFFA) InicializarRenglonItems(1);
        LOC_IndiceComprobante = MDBCComprobantes.listIndex();
    }
    if (ModoFormulario == "A") FSPRItemsParcial.setEnabled(!LOC_ComprobanteOPFFA);
    s_.GLO_DenominacionComprobante = item.Denominacion;
    s_.GLO_TipoComprobante = item.Tipo;
    s_.GLO_CodigoComprobante = item.Codigo;
    FTXTCodigoComprobante.setText(item.Codigo);
    FTXTLetracomprobante.setText("");
    clasificarCodigo();
    SFRMComprobanteReferencia.setEnabled(true);
    InicializoComboConceptoImpuesto();
}

std::string MFRMVentasComprasRetenciones::primeraPalabraCaption() const {
    const std::string c = captionModo(ModoFormulario);
    return c.substr(0, c.find(' '));
}

void MFRMVentasComprasRetenciones::mostrarDatosComprobante() {
    setCaption(primeraPalabraCaption() + " de " + s_.GLO_DenominacionComprobante);
    FTXTDescripcion.setText(s_.GLO_DenominacionComprobante);
    FTXTCodigoComprobante.setText(s_.GLO_CodigoComprobante);
    FTXTLetracomprobante.setText(LOC_LetraComprobante);
}

bool MFRMVentasComprasRetenciones::MDBCComprobantes_Validate() {
    business::DatosComprobante d;
    const business::ParametrosContables par = treasury::ParametrosContablesSesion(s_);
    if (!business::CargarTalonarioComprobante(s_, par, nullptr, ModoFormulario, s_.GLO_TipoComprobante,
                                              s_.GLO_CodigoComprobante, LOC_SucursalDefecto, d)) {
        host().msgBox("Comprobante Inexistente", ui::msg::Exclamation, kAtencion);
        return false;
    }
    business::PasarASesion(s_, d);
    LOC_LetraComprobante = d.Letra;
    if (!LOC_ComprobanteOPFFA && !business::VerificarModeloAsiento(s_, s_.GLO_UenProceso, s_.GLO_DocContable,
                                                                   s_.GLO_SubdiarioIva, ModoFormulario))
        return false;
    const db::DateTime fecha = db::DateTime::parse(FPDTFecha.text()).value_or(s_.GLO_FechaResto);
    if (!business::ActualizarCotizacionMoneda(contextoMonedas(), "M", s_.GLO_MonedaComprobante, false, fecha,
                                              FPDSCotizacionDolar, MCBXMoneda))
        return false;
    mostrarDatosComprobante();
    if (LOC_NumeraSistema) {
        FPLISucursalComprobante.setText(std::to_string(LOC_SucursalDefecto));
        FPLINumeroComprobante.setText(std::to_string(s_.GLO_ProximoNumeroComprobante));
        if (s_.GLO_TipoTalonario == 0 && !SSFRPantallaImpresora.visible()) {
            if (s_.GLO_EnvioEmail == "S") {
                SSFRPantallaImpresora.setVisible(true);
                (LOC_DestinoSalida == "M" ? SOPTMail : SOPTPantalla).setValue(true);
            } else {
                SOPTPantalla.setValue(true);
            }
        }
    }
    SCHKOperacionPrimaria.setVisible(
        OfreceOperacionPrimaria(s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante));
    return true;
}

void MFRMVentasComprasRetenciones::InicializoComboConceptoImpuesto() {
    MLBLCategoria.setCaption("Categoria");
    MLBLCategoria.setVisible(false);
    MDBCCategoriaGanancias.setVisible(false);
    MDBCCategoriaGanancias.setEnabled(true);
    SCHKOperacionPrimaria.setVisible(false);
    SCHKOperacionPrimaria.setValue(false);
    MCBXRegistroProductores.setVisible(false);
    MLBLRegistroProductores.setVisible(false);
    const std::string& tipo = s_.GLO_TipoComprobante;
    const std::string& codigo = s_.GLO_CodigoComprobante;
    const bool venta = s_.GLO_CompraVenta == "V";
    auto mostrar = [&](const char* etiqueta) {
        MLBLCategoria.setCaption(etiqueta);
        MLBLCategoria.setVisible(true);
        MDBCCategoriaGanancias.setVisible(true);
    };
    if (venta) {
        if (EsRG4325Venta(codigo) || codigo == "I4325") mostrar("Concepto");
        if (EsRG2459(codigo)) {
            MCBXRegistroProductores.setVisible(true);
            MLBLRegistroProductores.setVisible(true);
        }
    } else {
        if (EsRetencionGanancias(codigo)) mostrar("Categoria");
        if (tipo == "RH" || tipo == "PN") mostrar("Concepto");
        if (tipo == "RI" && EsRG4325Compra(codigo)) mostrar("Concepto");
    }
    MDBCCategoriaGanancias.clear();
    if (!MDBCCategoriaGanancias.visible()) return;
    // Which tax's items the combo lists: {tax, condition on ITO_CODIGO}; 0 reads the income-tax concepts.
    std::int16_t impuesto = 0;
    const char* condicion = "";
    if (venta) {
        impuesto = EsRG4325Venta(codigo) ? 11 : 3;
        condicion = " AND ITO_CODIGO > 2";
    } else if (tipo == "RH" || tipo == "PN") {
        impuesto = tipo == "RH" ? 8 : 12;
        condicion = " AND ITO_CODIGO <> 0";
    } else if (tipo == "RI") {
        impuesto = 3;
        condicion = EsRG4325Compra(codigo) ? " AND ITO_CODIGO > 2" : " AND ITO_CODIGO < 3";
    }
    db::RecordSet rs;
    if (impuesto != 0)
        s_.GLO_SQLADO.GetRS(
            rs, s_.GLO_ConexionADO,
            std::string("SELECT ITO_CODIGO, ITO_DESCRIPCION FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = ?") +
                condicion,
            {db::Value(impuesto)});
    else
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                            "SELECT GNO_CONCEPTO, GNO_DENOMINACION FROM IEGANNORMALES");
    for (; !rs.eof(); rs.moveNext())
        MDBCCategoriaGanancias.addItem(rs[0].toText() + " - " + rs[1].toText(),
                                       rs[0].isNull() ? 0 : rs[0].toInt32());
    if (MDBCCategoriaGanancias.listCount() > 0) MDBCCategoriaGanancias.setListIndex(0);
}

void MFRMVentasComprasRetenciones::Limpiarcontroles() {
    SCHKAfectaOperacionCereales.setValue(false);
    SCHKOperacionPrimaria.setValue(false);
    FSPRComprobantesAplicados.setMaxRows(0);
    Stabsolapas.setTabVisible(0, true);
    Stabsolapas.setTabVisible(1, false);
    Stabsolapas.setTab(0);
    for (ui::Edit* e :
         {static_cast<ui::Edit*>(&FTXTLetracomprobante), static_cast<ui::Edit*>(&FTXTCodigoComprobante),
          static_cast<ui::Edit*>(&FPLISucursalComprobante), static_cast<ui::Edit*>(&FPLINumeroComprobante),
          static_cast<ui::Edit*>(&FPLIUENContrato), static_cast<ui::Edit*>(&FPLINumeroContrato),
          static_cast<ui::Edit*>(&FTXTContribuyenteRazonSocial), static_cast<ui::Edit*>(&FTXTProducto),
          static_cast<ui::Edit*>(&FTXTObservaciones), static_cast<ui::Edit*>(&FTXTDescripcion)})
        e->setText("");
    MDBCAgrupacion.clear();
    MCBXContribuyenteIdentificacion.clear();
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT IDE_CODIGO FROM IDENTIFICACION");
    for (; !rs.eof(); rs.moveNext()) MCBXContribuyenteIdentificacion.addItem(rs[0].toText());
    if (MCBXContribuyenteIdentificacion.listCount() > 0) MCBXContribuyenteIdentificacion.setListIndex(0);
    FPDTFecha.setText(s_.GLO_FechaResto.dateOnly().ddmmyyyy());
    MCBXCondicionIva.setListIndex(-1);
    documents::LimpiarCuenta(camposCuenta(), s_.GLO_UenProceso);
    FTXTCompraVenta.setText(s_.GLO_CompraVenta);
    for (ui::Edit* e : {static_cast<ui::Edit*>(&FPDSBaseImponible), static_cast<ui::Edit*>(&FPDSTasa),
                        static_cast<ui::Edit*>(&FPDSTotal)})
        e->setText("0");
    for (ui::Edit* e :
         {static_cast<ui::Edit*>(&FTXTContribuyenteCalle), static_cast<ui::Edit*>(&FPLIContribuyenteNumero),
          static_cast<ui::Edit*>(&FTXTContribuyenteBloque), static_cast<ui::Edit*>(&FTXTContribuyentePiso),
          static_cast<ui::Edit*>(&FTXTContribuyenteDepto), static_cast<ui::Edit*>(&FTXTContribuyenteCpostal),
          static_cast<ui::Edit*>(&FTXTContribuyenteCiudad),
          static_cast<ui::Edit*>(&FTXTContribuyenteProvincia),
          static_cast<ui::Edit*>(&FMSKContribuyenteDNICUIT), static_cast<ui::Edit*>(&FPLISecuenciaContrato),
          static_cast<ui::Edit*>(&FTXTTipoComprobanteReferencia),
          static_cast<ui::Edit*>(&FTXTCodigoComprobanteReferencia),
          static_cast<ui::Edit*>(&FTXTLetraComprobanteReferencia),
          static_cast<ui::Edit*>(&FPLISucursalComprobanteReferencia),
          static_cast<ui::Edit*>(&FPLINumeroComprobanteReferencia),
          static_cast<ui::Edit*>(&FPDTFechaComprobanteReferencia), static_cast<ui::Edit*>(&FPDTVencimiento)})
        e->setText("");
    FPLIContribuyenteCodigoUENCta.setText("0");
    FPLIContribuyenteCodigoCuenta.setText("0");
    LOC_RsCuenta = db::RecordSet();
    LOC_RsContribuyente = db::RecordSet();
    LOC_CodigoPostalContribuyente = 0;
    LOC_Provincia = 0;
    LOC_ConfirmaDuplicado = false;
    FSPRItemsParcial.setMaxRows(0);
    FSPRItemsParcial.setMaxRows(1);
    LOC_ItemsCargados.assign(1, "");
    LOC_RenglonCargado = false;
}

void MFRMVentasComprasRetenciones::Auxiliar_GotFocus() {
    if (ModoFormulario == "A") {
        MDBCComprobantes_Click();
        if (!EmiteComprobanteOficial && !MDBCComprobantes_Validate()) SCMDGrabar.setVisible(false);
        if (!FPLISucursalComprobante.readOnly())
            FPLISucursalComprobante.setFocus();
        else if (FPLICodigoUENCta.readOnly())
            FPDTFecha.setFocus();
        else
            FPLICodigoUENCta.setFocus();
        return;
    }
    SCMDSalir.setFocus();
}

void MFRMVentasComprasRetenciones::SCMDAsiento_Click() {
    forms::Apertura a{s_, "MFRMNovedadesasientosConsulta"};
    a.propiedades = {{"Action", db::Value(std::int16_t(4))},
                     {"primeractivacion", db::Value(true)},
                     {"SCMDAceptarEnabled", db::Value(false)},
                     {"GS_Cla_ASE_SUCURSAL", db::Value(LOC_AsientoSucursal)},
                     {"GS_Cla_ASE_NUMEROASIENTOINT", db::Value(std::to_string(LOC_AsientoNumero))}};
    a.llamador = this;
    forms::AbrirFormularioOAvisar(a);
}

void MFRMVentasComprasRetenciones::SCMDSalir_Click() {
    if (!LOC_ValidarCelda) return;
    if (ModoFormulario == "C" || ModoFormulario == "B") {
        s_.GLO_Respuesta = db::Value(true);
        hide();
        return;
    }
    if (!forms::ConfirmarDescartarModificaciones(host())) {
        if (ModoFormulario == "A")
            FSPRItemsParcial.setFocus();
        else
            FPLIUENContrato.setFocus();
        return;
    }
    s_.GLO_Respuesta = db::Value(false);
    hide();
}

}  // namespace vouchers
