/*
 * Shows a voucher as AFIP's electronic invoicing service holds it and lets the user register it in
 * the system when it is absent there. The first activation queries AFIP with the code, point of
 * sale and number found in the session, and fills the form, the account and the tax grids from the
 * answer. Registering translates AFIP's type into the system's, opens the invoicing form and then
 * looks for the stored voucher. The forms talk through the session's GLO_ fields, so the order in
 * which these are read, overwritten and restored matters.
 */
#include "vouchers/afip_control/MFRMComprobanteAFIPFE.h"

#include "business/Cuit.h"
#include "business/Monedas.h"
#include "forms/Aperturas.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

namespace vouchers {
namespace {

constexpr const char* kFormulario = "MFRMComprobanteAFIPFE";

// Pads with zeros on the left and never cuts: 12 at width 4 gives "0012", and 12345 stays whole.
std::string ceros(long long n, int ancho) {
    char b[24];
    std::snprintf(b, sizeof b, "%0*lld", ancho, n);
    return b;
}

std::string importe(double v, int decimales = 2) {
    char b[40];
    std::snprintf(b, sizeof b, "%.*f", decimales, v);
    return b;
}

// AFIP's "yyyymmdd" as the screen shows dates; "" when it is no date.
std::string fechaPantalla(const std::string& yyyymmdd) {
    // The length is tested first, so the empty date of a voucher that was not found is never
    // parsed.
    const auto d = yyyymmdd.size() == 8 ? db::DateTime::parse(yyyymmdd) : std::nullopt;
    return d ? d->ddmmyyyy() : "";
}

// Columns are numbered from 1, hence the increment before the first use. The grid is left without
// rows.
void prepararGrilla(ui::Grid& g, std::initializer_list<std::pair<const char*, double>> columnas) {
    g.setMaxCols(static_cast<int>(columnas.size()));
    int c = 0;
    for (const auto& [titulo, ancho] : columnas) {
        g.setColumnHeader(++c, titulo);
        g.setColWidthChars(c, ancho);
    }
    g.setMaxRows(0);
}

}  // namespace

// An ordinary code and its FCE counterpart lead to the same pair: "001" and "201" both give DA and
// FV. The comparison is by text, so "1" is not found, and an unknown code gives no value.
std::optional<TipoComprobanteAFIP> TipoComprobanteDeAFIP(const std::string& tipoAFIP) {
    struct Par {
        const char *afip, *afipFCE, *tipo, *codigo;
    };
    static const Par tabla[] = {
        {"001", "201", "DA", "FV"}, {"002", "202", "BA", "NDEB"}, {"003", "203", "TA", "NCRE"},
        {"006", "206", "DB", "FV"}, {"007", "207", "BB", "NDEB"}, {"008", "208", "TB", "NCRE"},
        {"060", "", "CA", "FP"},    {"065", "", "TL", "CP"},
    };
    const std::string t = os::Trim(tipoAFIP);
    // The test on afipFCE matters for the last two rows: without it an empty code would equal
    // their empty FCE column and be taken for a purchase voucher.
    for (const Par& p : tabla)
        if (t == p.afip || (*p.afipFCE && t == p.afipFCE)) return TipoComprobanteAFIP{p.tipo, p.codigo};
    return std::nullopt;
}

// Only builds the screen and wires the handlers. The query waits for the first activation, because
// it reads session values and may show a message.
MFRMComprobanteAFIPFE::MFRMComprobanteAFIPFE(data::Session& s) : ui::Form(s.host, kFormulario), s_(s) {
    setCaption("Consulta Comprobante FE en AFIP");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    SFRMComprobante.setCaption("Comprobante");
    MLBLGuion2.setCaption("-");
    MLBLGuion3.setCaption("-");
    FTXTCodigoComprobante.setWidthChars(4);
    // Four and eight digits, the same widths used in the QR file name and in the text handed back
    // at the end.
    FPLISucursal.setRange("0", "9999");
    FPLINumeroComprobante.setRange("0", "99999999");
    MLBLFecha.setCaption("Fecha");
    MLBLCAE.setCaption("C.A.E.");
    FTXTCAE.setWidthChars(16);
    MLBLVtoCAE.setCaption("Vto CAE:");
    MLBLMoneda.setCaption("Moneda");
    MCBXMoneda.setWidthChars(20);
    MLBLCotizacion.setCaption("Cotizacion");
    FPDSCotizacionDolar.setDecimals(4);
    FPDSCotizacionDolar.setRange("0", "999");
    SFRMCuenta.setCaption("Cuenta");
    FPLIDNICUIT.setRange("0", "999");
    MLBLIdentificacion.setCaption("DNI/CUIT");
    MLBLCodigo.setCaption("Código:");
    FPLICodigoCuenta.setRange("0", "99999");
    FTXTNombre.setWidthChars(40);
    MLBLCantidadCuentas.setCaption("Cantidad de Cuentas con este CUIT:");
    SFRMTotales.setCaption("Resumen Totales");
    const std::pair<ui::Label*, const char*> totales[] = {{&MLBLImporteConceptos, "Importe Conceptos"},
                                                          {&MLBLImporteNeto, "Importe Neto"},
                                                          {&MLBLImporteExento, "Importe Exento"},
                                                          {&MLBLImporteTributos, "Importe Tributos"},
                                                          {&MLBLImporteIVA, "Importe IVA"},
                                                          {&MLBLTotal, "TOTAL"}};
    for (const auto& [etiqueta, texto] : totales) etiqueta->setCaption(texto);
    for (ui::DecimalBox* d : {&FPDSImporteConceptos, &FPDSImporteNeto, &FPDSImporteExento,
                              &FPDSImporteTributos, &FPDSImporteIVA, &FPDSTotal}) {
        d->setDecimals(2);
        d->setRange("-9999999", "9999999");
    }
    prepararGrilla(
        FSPRDetalleTributo,
        {{"ID", 5}, {"Descripción", 35}, {"Base Imponible", 12}, {"Alicuota", 10}, {"Importe", 10}});
    prepararGrilla(FSPRDetalleIVA, {{"ID", 5}, {"Base Imponible", 12}, {"Importe", 10}});
    SCMDAgregar.setCaption("&Agregar");
    SCMDSalir.setCaption("&Salir");

    int fila = 0;
    // The list type is spelled out because the controls are of different classes and a plain
    // braced list would not deduce a common pointer type.
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&SFRMComprobante},
             {&MLBLFecha, &FPDTFecha, &MLBLCAE, &FTXTCAE, &MLBLVtoCAE, &FPDTVtoCAE},
             {&MLBLMoneda, &MCBXMoneda, &MLBLCotizacion, &FPDSCotizacionDolar},
             {&SFRMCuenta},
             {&SFRMTotales},
             {&FSPRDetalleTributo},
             {&FSPRDetalleIVA}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }
    for (ui::Control* c :
         {static_cast<ui::Control*>(&FTXTCodigoComprobante), static_cast<ui::Control*>(&MLBLGuion2),
          static_cast<ui::Control*>(&FPLISucursal), static_cast<ui::Control*>(&MLBLGuion3),
          static_cast<ui::Control*>(&FPLINumeroComprobante)})
        c->setLayoutRow(1);
    // The count starts again for the account fields, which take rows 1 to 3 of their own, and once
    // more for the totals.
    fila = 0;
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&FPLIDNICUIT, &MLBLIdentificacion, &FMSKDnicuit},
             {&MLBLCodigo, &FPLICodigoUENCta, &FPLICodigoCuenta, &FTXTNombre},
             {&MLBLCantidadCuentas, &FPLICantidadCuentas}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }
    fila = 0;
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&MLBLImporteConceptos, &FPDSImporteConceptos, &MLBLImporteNeto, &FPDSImporteNeto},
             {&MLBLImporteExento, &FPDSImporteExento, &MLBLImporteTributos, &FPDSImporteTributos},
             {&MLBLImporteIVA, &FPDSImporteIVA, &MLBLTotal, &FPDSTotal}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }
    // A number well above the seven rows used so far, so new rows can be added without moving the
    // buttons.
    SCMDAgregar.setLayoutRow(100);
    SCMDSalir.setLayoutRow(100);

    // Opening: the caller's mode, and both grids empty.
    ModoFormulario = s_.GLO_Modo;
    for (ui::Grid* g : {&FSPRDetalleTributo, &FSPRDetalleIVA}) {
        g->setRowHeight(-1, 13 * ui::TwipsPerPixel);
        g->setMaxRows(0);
    }
    onActivate = [this] { Form_Activate(); };
    // The first focus goes through it to the first field; it is never drawn.
    Auxiliar.setFocusStop(true);
    Auxiliar.onGotFocus = [this] { SCMDSalir.setFocus(); };
    SCMDAgregar.onClick = [this] { SCMDAgregar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

void MFRMComprobanteAFIPFE::Form_Activate() {
    // The flag falls before the query, so a later activation, as when a message box or the
    // invoicing form closes, does not ask AFIP again.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    FPLISucursal.setReadOnly(true);
    FPDTFecha.setReadOnly(true);
    for (ui::Grid* g : {&FSPRDetalleTributo, &FSPRDetalleIVA})
        g->setOperationMode(ui::Grid::OperationMode::ReadOnly);
    CargarComprobanteAFIP();
}

// False only when no access ticket was obtained, and then no field is touched. A voucher that AFIP
// does not return still gives true, with the form showing empty data and registration disabled.
bool MFRMComprobanteAFIPFE::CargarComprobanteAFIP() {
    business::ComponenteWSAFIP afip(business::ConfiguracionWSAFIPVigente());
    if (!business::ObtenerTicketAccesoAFIP(s_, "F1", afip, 1)) return false;
    FTXTCodigoComprobante.setText(s_.GLO_CodigoComprobante);
    FPLISucursal.setText(std::to_string(s_.GLO_SucursalComprobante));
    FPLINumeroComprobante.setText(std::to_string(s_.GLO_NumeroComprobante));
    ArchivoQR.clear();
    // The image is needed only where the voucher can be registered, so a hidden button leaves
    // ArchivoQR empty and nothing is written. The name joins the CUIT, type, point of sale and
    // number: 3 and 123 end it as 000300000123.jpg.
    if (SCMDAgregar.visible()) {
        ArchivoQR =
            os::localPath(s_.GLO_PathWSFE, "\\QR_", s_.GLO_CuitEmpresa, "_", s_.GLO_TipoComprobante,
                          ceros(s_.GLO_SucursalComprobante, 4), ceros(s_.GLO_NumeroComprobante, 8), ".jpg");
        afip.ArchivoQR = ArchivoQR;
        afip.CantidadComprobantes = 1;
        afip.IndiceComprobante = 0;
        afip.ConfigurarImagenQR(6, 5, 0);
    }
    int tipoAFIP = 0;
    try {
        // "006" becomes 6. A code that is not a number leaves 0 and the query is still made, its
        // failure being handled below.
        tipoAFIP = std::stoi(os::Trim(s_.GLO_CodigoComprobante));
    } catch (const std::exception&) {
    }
    std::string rechazo;
    try {
        afip.ConsultarComprobante(s_.GLO_SucursalComprobante, static_cast<std::int16_t>(tipoAFIP),
                                  s_.GLO_NumeroComprobante);
    } catch (const net::WsfeError& e) {
        // An answer that is not the voucher asked about (another one, a result or a date AFIP does not
        // give) is told and nothing of it is shown; one that did not arrive is shown as an empty voucher,
        // as an error answer is.
        if (e.failure() == net::WsfeFailure::MalformedAnswer) rechazo = e.what();
    } catch (const std::exception&) {
    }
    s_.GLO_TextoAuxiliar.clear();
    const net::wsfe::QueriedVoucher vacio;
    // A null v covers both a rejected answer and a missing voucher. From here on c can be read
    // without a test, as it then refers to vacio, which lives until the method ends.
    const net::wsfe::QueriedVoucher* v = rechazo.empty() ? afip.ComprobanteConsultado() : nullptr;
    const net::wsfe::QueriedVoucher& c = v ? *v : vacio;
    // Without AFIP's voucher there is nothing to register.
    SCMDAgregar.setEnabled(v != nullptr);
    if (!rechazo.empty()) host().msgBox(rechazo, ui::msg::Critical, "Error AFIP:");

    FPLIDNICUIT.setText(std::to_string(c.docTipo));
    mostrarDocumento(c.docTipo, c.docNro);
    buscarCuenta(c.docTipo, c.docNro);
    FPDTFecha.setText(fechaPantalla(c.cbteFch));
    // The service also names the kind of authorization, which need not be a C.A.E.; the fixed
    // caption serves when there is no voucher.
    MLBLCAE.setCaption(v ? afip.TipoCodigoAutorizacion() : "C.A.E.");
    FTXTCAE.setText(c.codAutorizacion);
    FPDTVtoCAE.setText(fechaPantalla(c.fchVto));
    FPDSCotizacionDolar.setText(importe(c.monCotiz, 4));
    if (s_.conexion) {
        business::ContextoMonedas ctx{.conexion = *s_.conexion, .cotizacion = {}};
        // Two currencies are told apart: "PES" selects 1 and any other code selects 2.
        const std::int16_t moneda = os::Trim(c.monId) == "PES" ? 1 : 2;
        s_.GLO_Respuesta = db::Value(business::LlenarComboMonedas(ctx, moneda, 99, false, MCBXMoneda));
    }
    FPDSImporteConceptos.setText(importe(c.impTotConc));
    FPDSImporteNeto.setText(importe(c.impNeto));
    FPDSImporteExento.setText(importe(c.impOpEx));
    FPDSImporteTributos.setText(importe(c.impTrib));
    FPDSImporteIVA.setText(importe(c.impIva));
    FPDSTotal.setText(importe(c.impTotal));

    // The row count is set before the cells are written, and an empty list clears the grid. f
    // starts at 0 and is raised first, because rows count from 1.
    FSPRDetalleTributo.setMaxRows(static_cast<int>(c.tributos.size()));
    int f = 0;
    for (const net::wsfe::Tributo& t : c.tributos) {
        ++f;
        FSPRDetalleTributo.setText(f, 1, std::to_string(t.id));
        FSPRDetalleTributo.setText(f, 2, t.desc);
        FSPRDetalleTributo.setText(f, 3, importe(t.baseImp));
        FSPRDetalleTributo.setText(f, 4, importe(t.alic));
        FSPRDetalleTributo.setText(f, 5, importe(t.importe));
    }
    FSPRDetalleIVA.setMaxRows(static_cast<int>(c.iva.size()));
    f = 0;
    for (const net::wsfe::AlicIva& i : c.iva) {
        ++f;
        FSPRDetalleIVA.setText(f, 1, std::to_string(i.id));
        FSPRDetalleIVA.setText(f, 2, importe(i.baseImp));
        FSPRDetalleIVA.setText(f, 3, importe(i.importe));
    }
    // The image of the voucher as AFIP holds it, for the invoicing form to store with it.
    if (v && !ArchivoQR.empty() && !os::Trim(c.codAutorizacion).empty())
        afip.EscribirImagenQR(
            {c.cbteFch.size() == 8
                 ? c.cbteFch.substr(0, 4) + "-" + c.cbteFch.substr(4, 2) + "-" + c.cbteFch.substr(6, 2)
                 : "",
             s_.GLO_CuitEmpresa, c.ptoVta, c.cbteTipo, c.cbteDesde, c.impTotal, c.monId, c.monCotiz,
             c.docTipo, c.docNro, afip.TipoCodigoAutorizacion(), os::Trim(c.codAutorizacion)});
    return true;
}

void MFRMComprobanteAFIPFE::mostrarDocumento(int tipo, long long nro) {
    // Document type 80 is the CUIT, shown with its own mask. Any other type is treated as a DNI of
    // eight digits, so 1234567 appears as 01234567.
    if (tipo != 80) {
        FMSKDnicuit.setMask(business::kMascaraDni);
        FMSKDnicuit.setText(ceros(nro, 8));
    } else {
        FMSKDnicuit.setMask(business::kMascaraCuit);
        FMSKDnicuit.setText(std::to_string(nro));
    }
}

void MFRMComprobanteAFIPFE::buscarCuenta(int tipo, long long nro) {
    FPLICantidadCuentas.setText("");
    FTXTNombre.setText("");
    // The same text form as in mostrarDocumento, since MAE_DNICUIT is compared as text: a seven
    // digit DNI without its leading zero would not match.
    const std::string documento = nro <= 0 ? "" : tipo == 80 ? std::to_string(nro) : ceros(nro, 8);
    db::RecordSet rs;
    // Several accounts may share a document. All are counted, but the one shown is that with the
    // highest unit and, within it, the highest code: units 3 and 12 give a count of 2 and the
    // account of unit 12.
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE "
                        "MAE_CODIGOUEN < 50 AND MAE_DNICUIT = ? ORDER BY MAE_CODIGOUEN DESC, MAE_CODIGO DESC",
                        {db::Value(documento)});
    if (rs.eof()) return;
    FPLICantidadCuentas.setText(std::to_string(rs.recordCount()));
    rs.moveFirst();
    FTXTNombre.setText(rs["MAE_RAZONSOCIAL"].toText());
    FPLICodigoUENCta.setText(std::to_string(static_cast<long long>(rs["MAE_CODIGOUEN"].toDouble())));
    FPLICodigoCuenta.setText(std::to_string(static_cast<long long>(rs["MAE_CODIGO"].toDouble())));
}

// Checks the permission, prepares the session for a new voucher, opens the invoicing form and, if
// it saved, confirms that the voucher is stored. The form hides only after that confirmation;
// otherwise it stays open so the user can try again or leave.
void MFRMComprobanteAFIPFE::SCMDAgregar_Click() {
    if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, kFormulario, "SCMDAgregar", 0)) return;
    s_.GLO_Modo = "A";
    // Read from the field and not from the session, whose code is replaced below by the system's
    // own. The field keeps AFIP's code, so a second click translates it again.
    const std::optional<TipoComprobanteAFIP> tipo = TipoComprobanteDeAFIP(FTXTCodigoComprobante.text());
    if (!tipo) {
        s_.GLO_TipoComprobante.clear();
        s_.GLO_CodigoComprobanteAlta.clear();
        s_.GLO_Modo = ModoFormulario;
        return;
    }
    s_.GLO_TipoComprobante = tipo->Tipo;
    s_.GLO_CodigoComprobanteAlta = s_.GLO_CodigoComprobante = tipo->Codigo;
    s_.GLO_LetraComprobante = " ";
    // The session's key is emptied for the new voucher. The form's own fields still hold AFIP's
    // point of sale and number, which leerComprobanteGrabado needs later.
    s_.GLO_SucursalComprobante = 0;
    s_.GLO_NumeroComprobante = 0;
    s_.GLO_CodigoCuentaComprobante = 0;
    s_.GLO_FechaComprobante = s_.GLO_FechaResto;
    s_.GLO_UenCuentaComprobante = s_.GLO_UenProceso;
    s_.GLO_TextoAuxiliar.clear();
    // Set before opening, so an invoicing form closed without an answer counts as nothing saved.
    s_.GLO_Respuesta = db::Value(false);

    forms::Apertura a{s_, "MFRMVentasFacturacionRenglonPedido"};
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    a.propiedades.emplace_back("FacturaInterno", db::Value(false));
    a.propiedades.emplace_back("FacturaDirecto", db::Value(true));
    a.propiedades.emplace_back("AltaxAFIP", db::Value(true));
    a.llamador = this;
    forms::AbrirFormularioOAvisar(a);

    // The mode was changed to "A" for the invoicing form and goes back to the one this form was
    // opened with, whatever the outcome.
    s_.GLO_Modo = ModoFormulario;
    s_.GLO_TextoAuxiliar.clear();
    if (s_.GLO_Respuesta.isNull() || !s_.GLO_Respuesta.toBool()) return;
    // A positive answer is not enough: the voucher must be found under AFIP's number, date and the
    // account shown. One saved with other data gives an empty text.
    const std::string texto = leerComprobanteGrabado();
    if (texto.empty()) return;
    s_.GLO_TextoAuxiliar = texto;
    // The result travels in GLO_TextoAuxiliar. GLO_Respuesta is false here just as in
    // SCMDSalir_Click, so it cannot tell the two exits apart.
    s_.GLO_Respuesta = db::Value(false);
    hide();
}

std::string MFRMComprobanteAFIPFE::leerComprobanteGrabado() {
    // Types CA and TL are the purchase ones of the table in TipoComprobanteDeAFIP; a purchase type
    // added there must be added here too, or the sales table is searched.
    const bool compra = s_.GLO_TipoComprobante == "CA" || s_.GLO_TipoComprobante == "TL";
    const std::string p = compra ? "FCO_" : "FVE_";
    const std::string tabla = compra ? "FACTURACOMPRACABEZA" : "FACTURAVENTACABEZA";
    const auto fecha = db::DateTime::parse(FPDTFecha.text());
    if (!fecha) return "";
    // An empty or non-numeric field counts as 0 instead of raising.
    auto entero = [](const std::string& t) -> long long {
        try {
            return std::stoll(os::Trim(t));
        } catch (const std::exception&) {
            return 0;
        }
    };
    db::RecordSet rs;
    // Only fixed names are joined into the statement. The values go as parameters and must keep
    // the order of the question marks.
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT " + p + "CODIGOCOMPROBANTE, " + p + "LETRACOMPROBANTE, " + p +
                            "SUCURSALCOMPROBANTE, " + p + "NUMEROCOMPROBANTE FROM " + tabla + " WHERE " + p +
                            "TIPOCOMPROBANTE = ? AND " + p + "CODIGOCOMPROBANTE = ? AND " + p +
                            "SUCURSALCOMPROBANTE = ? AND " + p + "NUMEROCOMPROBANTE = ? AND " + p +
                            "CODIGOUENCTA = ? AND " + p + "CODIGOMAE = ? AND " + p + "FECHA = ?",
                        {db::Value(s_.GLO_TipoComprobante), db::Value(s_.GLO_CodigoComprobante),
                         db::Value(static_cast<std::int16_t>(entero(FPLISucursal.text()))),
                         db::Value(static_cast<std::int32_t>(entero(FPLINumeroComprobante.text()))),
                         db::Value(static_cast<std::int16_t>(entero(FPLICodigoUENCta.text()))),
                         db::Value(static_cast<std::int32_t>(entero(FPLICodigoCuenta.text()))),
                         db::Value(fecha->dateOnly())});
    if (rs.eof()) return "";
    // Columns are read by position, in the order of the SELECT: code FV, letter A, point of sale 3
    // and number 123 give "FV A 0003-00000123".
    return os::Trim(rs[0].toText()) + " " + os::Trim(rs[1].toText()) + " " +
           ceros(static_cast<long long>(rs[2].toDouble()), 4) + "-" +
           ceros(static_cast<long long>(rs[3].toDouble()), 8);
}

void MFRMComprobanteAFIPFE::SCMDSalir_Click() {
    // Leaving without registering discards the image, as no voucher will take it; the exit through
    // SCMDAgregar_Click keeps the file. With the error code a file that was never written raises
    // nothing.
    if (!ArchivoQR.empty()) {
        std::error_code ec;
        std::filesystem::remove(ArchivoQR, ec);
    }
    s_.GLO_Respuesta = db::Value(false);
    hide();
}

}  // namespace vouchers
