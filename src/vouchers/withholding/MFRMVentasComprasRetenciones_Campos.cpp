// The voucher's fields outside its grids: number and branch, the account and everything it
// prepares, the taxpayer data, the dates, the contract and the referenced voucher, and the category.
#include "business/CodigosPostales.h"
#include "business/Cuit.h"
#include "business/RetencionesCanje.h"
#include "business/ValidacionesComprobante.h"
#include "business/ValidadoresCodigo.h"
#include "business/journal/Comprobantes.h"
#include "forms/Aperturas.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "vouchers/AgrupacionesComprobante.h"
#include "vouchers/withholding/CodigosRetencion.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

#include <cstdlib>

namespace vouchers {
namespace {

// Connects the voucher's fields to their checks and lets each accepted value prepare the fields
// that depend on it. Accepting an account runs InicializarControles, which settles the IVA
// condition, the official type, the branch's book, the category and the groupings, and then copies
// the account into the taxpayer frame. Results are kept in the LOC_ members and in the session's
// GLO_ values, which later checks read, so the order of these steps matters. Lookups that can open
// another window put GLO_Modo back from ModoFormulario afterwards. Account, date, branch and
// number are checked only in mode "A", while taxpayer, contract and due date are checked in other
// modes too.
constexpr const char* kAtencion = "Atención";

// Empty or non-numeric text gives 0, which is why the handlers treat 0 as "nothing entered".
std::int32_t entero(const ui::Edit& e) {
    return static_cast<std::int32_t>(std::atol(e.value().c_str()));
}

bool esRG4325(const std::string& codigo) {
    return EsRG4325Venta(codigo);
}

}  // namespace

// In the validate handlers, setting the flag to true keeps the user in the field. Handlers that
// leave the flag alone reset the field instead, and some of them leave it to the lost-focus
// handler to send the user back.
void MFRMVentasComprasRetenciones::conectarCampos() {
    FPLISucursalComprobante.setRange("0", "9999");
    FPLINumeroComprobante.setRange("0", "99999999");
    FPLICodigoCuenta.setRange("0", "99999");
    FPLIContribuyenteNumero.setRange("0", "999999");
    FPLISucursalComprobanteReferencia.setRange("0", "9999");
    FPLINumeroComprobanteReferencia.setRange("0", "99999999");
    FPDSCotizacionDolar.setDecimals(4);
    FPDSCotizacionDolar.setRange("0", "999.9999");
    FPDSBaseImponible.setRange("-99999999.99", "99999999.99");
    FPDSTasa.setRange("0", "999.99");
    FPDSTotal.setRange("-9999999.99", "9999999.99");
    // Kept out of sight because the user does not enter it: accepting a contract sets it to 0.
    FPLISecuenciaContrato.setVisible(false);
    MLBLSeparadorReferencia.setCaption("/");
    MLBLMensajeReferencia.setCaption("Atención! Se informa en AFIP Fecha de Referencia");
    MLBLMensajeReferencia.setVisible(false);
    FTXTTipoComprobanteReferencia.setMaxLength(2);
    FTXTCodigoComprobanteReferencia.setMaxLength(5);
    FTXTLetraComprobanteReferencia.setMaxLength(1);
    // These fields show what the lookups found, so they are locked against typing. The casts give
    // the different control types one common type for the list.
    for (ui::Edit* e :
         {static_cast<ui::Edit*>(&FPLIDNICUIT), static_cast<ui::Edit*>(&FTXTCondicionIVA),
          static_cast<ui::Edit*>(&FTXTNombre), static_cast<ui::Edit*>(&FMSKDnicuit),
          static_cast<ui::Edit*>(&FTXTContribuyenteRazonSocial),
          static_cast<ui::Edit*>(&FTXTContribuyenteCiudad),
          static_cast<ui::Edit*>(&FTXTContribuyenteProvincia), static_cast<ui::Edit*>(&FTXTProducto)})
        bloquear(*e, true);

    FPLICodigoUENCta.onValidate = [this](bool& c) { FPLICodigoUENCta_Validate(c); };
    FPLICodigoCuenta.onValidate = [this](bool& c) { FPLICodigoCuenta_Validate(c); };
    // An empty number reads as 0 and is refused like a typed 0.
    FPLINumeroComprobante.onValidate = [this](bool& c) {
        if (saliendo() || ModoFormulario != "A") return;
        if (entero(FPLINumeroComprobante) == 0) {
            host().msgBox("Se debe Ingresar un Valor", ui::msg::Exclamation, kAtencion);
            c = true;
        }
    };
    FPLISucursalComprobante.onValidate = [this](bool& c) {
        if (saliendo() || ModoFormulario != "A") return;
        // Runs only when the system numbers the voucher, because ValidarSucursal replaces the
        // number on the form with the book's next one and would wipe a number typed by hand.
        if (LOC_NumeraSistema && !ValidarSucursal()) c = true;
    };
    FPLISucursalComprobante.onLostFocus = [this] {
        // With numbering by hand the user is taken on to the number. The active-form test keeps
        // this from pulling the focus back while another form is in front, and the exit button is
        // left alone.
        if (esActivo() && !LOC_NumeraSistema && activeControl() != &SCMDSalir)
            FPLINumeroComprobante.setFocus();
    };
    FPLIContribuyenteCodigoUENCta.onChange = [this] { FPLIContribuyenteCodigoUENCta_Change(); };
    FPLIContribuyenteCodigoUENCta.onValidate = [this](bool& c) { FPLIContribuyenteCodigoUENCta_Validate(c); };
    FPLIContribuyenteCodigoCuenta.onValidate = [this](bool& c) { FPLIContribuyenteCodigoCuenta_Validate(c); };
    FPLIContribuyenteCodigoCuenta.onLostFocus = [this] { FPLIContribuyenteCodigoCuenta_LostFocus(); };
    // Code "80" gets the CUIT mask and other codes the DNI mask, so the mask follows the chosen
    // identification.
    MCBXContribuyenteIdentificacion.onClick = [this] {
        FMSKContribuyenteDNICUIT.setMask(os::Trim(MCBXContribuyenteIdentificacion.text()) == "80"
                                             ? business::kMascaraCuit
                                             : business::kMascaraDni);
    };
    FMSKContribuyenteDNICUIT.onValidate = [this](bool& c) { FMSKContribuyenteDNICUIT_Validate(c); };
    FTXTContribuyenteCpostal.onValidate = [this](bool& c) { FTXTContribuyenteCpostal_Validate(c); };
    FPDTFecha.onValidate = [this](bool& c) { FPDTFecha_Validate(c); };
    MCBXMoneda.onClick = [this] {
        // Only a new voucher takes a fresh quote; in the other modes choosing a currency leaves
        // the quote as it is.
        if (ModoFormulario == "A") actualizarCotizacion();
    };
    FPDTVencimiento.onValidate = [this](bool& c) { FPDTVencimiento_Validate(c); };
    FPLIUENContrato.onChange = [this] { FPLIUENContrato_Change(); };
    FPLIUENContrato.onValidate = [this](bool& c) { FPLIUENContrato_Validate(c); };
    FPLIUENContrato.onLostFocus = [this] {
        if (esActivo() && entero(FPLIUENContrato) != 0 && activeControl() != &SCMDSalir)
            FPLINumeroContrato.setFocus();
    };
    FPLINumeroContrato.onValidate = [this](bool& c) { FPLINumeroContrato_Validate(c); };
    FPLINumeroContrato.onLostFocus = [this] { FPLINumeroContrato_LostFocus(); };
    SCHKOperacionPrimaria.onClick = [this] {
        // Ticking the box hides the reference fields and clearing it shows them. Unlike
        // mostrarReferencia, this also covers the reference date but leaves the letter alone.
        const bool visible = !SCHKOperacionPrimaria.value();
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &FTXTTipoComprobanteReferencia, &FTXTCodigoComprobanteReferencia,
                 &FPDTFechaComprobanteReferencia, &MLBLSeparadorReferencia})
            c->setVisible(visible);
    };
    MDBCCategoriaGanancias.onClick = [this] { MDBCCategoriaGanancias_Change(); };
    // Runs again on leaving the combo. For an RG4325 code that rewrites the rate of all item rows,
    // so a rate changed in the grid does not survive a pass through this field.
    MDBCCategoriaGanancias.onValidate = [this](bool&) { MDBCCategoriaGanancias_Change(); };
}

// True when the exit button has the focus or is about to get it. The checks return at once in that
// case, so a half-filled field cannot keep the user from leaving.
bool MFRMVentasComprasRetenciones::saliendo() const {
    return focusTarget() == &SCMDSalir || activeControl() == &SCMDSalir;
}

bool MFRMVentasComprasRetenciones::esActivo() const {
    return host().activeForm() == this;
}

// Accepts a UEN found in the table without touching the field. Otherwise it opens the selection
// grid and writes the choice into the field. If 45 is unknown and the user picks nothing, the
// field becomes 0 and the result is false.
bool MFRMVentasComprasRetenciones::elegirUen(ui::IntegerBox& campo) {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                        {db::Value(static_cast<std::int16_t>(entero(campo)))});
    if (!rs.eof()) return true;
    s_.GLO_Modo = "S";
    forms::Apertura a{s_, "MFRMGrillaUen"};
    a.llamador = this;
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    std::int16_t elegida = 0;
    if (forms::AbrirFormularioOAvisar(a) && !a.resultado["Numerouen"].isNull())
        elegida = a.resultado["Numerouen"].toInt16();
    // The grid was opened with the session in mode "S"; without this line later code that reads
    // GLO_Modo would take the voucher to be in that mode.
    s_.GLO_Modo = ModoFormulario;
    campo.setText(std::to_string(elegida));
    return elegida != 0;
}

// The result of elegirUen is not used: a UEN not chosen leaves 0 in the field and the user may
// move on.
void MFRMVentasComprasRetenciones::FPLICodigoUENCta_Validate(bool&) {
    if (saliendo() || ModoFormulario != "A") return;
    elegirUen(FPLICodigoUENCta);
}

// Failures end in two ways. An account that is not accepted empties the account fields and lets
// the user go on. An account that is accepted but whose set-up fails clears the form and holds the
// user in the field.
void MFRMVentasComprasRetenciones::FPLICodigoCuenta_Validate(bool& cancel) {
    if (saliendo() || ModoFormulario != "A") return;
    const auto uen = static_cast<std::int16_t>(entero(FPLICodigoUENCta));
    if (!business::ValidarCuenta(s_, uen, entero(FPLICodigoCuenta), "V", "C", LOC_RsCuenta)) {
        // A fresh record set has no fields, which InicializarControles and
        // InicializoDatosContribuyente recognise as "no account"; the earlier account's row must
        // not remain.
        LOC_RsCuenta = db::RecordSet();
        FPLICodigoUENCta.setText("0");
        FPLICodigoCuenta.setText("0");
        FTXTNombre.setText("");
        return;
    }
    // The codes are taken from the row found, not from the typed text, so fields and LOC_RsCuenta
    // name the same account.
    FPLICodigoUENCta.setText(LOC_RsCuenta["MAE_CODIGOUEN"].toText());
    FPLICodigoCuenta.setText(LOC_RsCuenta["MAE_CODIGO"].toText());
    FTXTNombre.setText(LOC_RsCuenta["MAE_RAZONSOCIAL"].toText());
    if (entero(FPLICodigoCuenta) > 0 && InicializarControles()) {
        SCMDGrabar.setEnabled(true);
        return;
    }
    // The UEN is saved before the form is cleared and put back after it, so only the account code
    // has to be entered again.
    const std::string uenTexto = FPLICodigoUENCta.text();
    Limpiarcontroles();
    FPLICodigoUENCta.setText(uenTexto);
    cancel = true;
}

// The steps build on each other: the IVA condition decides the official type, and the type decides
// the book and the groupings. The first failing step returns false, and FPLICodigoCuenta_Validate
// then clears the form. Without an account row only the dates and the reference fields are set,
// and the result is true.
bool MFRMVentasComprasRetenciones::InicializarControles() {
    // The later of the two dates is proposed: with GLO_UltimaGeneracion at 10/05 and
    // GLO_FechaResto at 08/05, both date fields start at 10/05. A date entered before the account
    // is replaced.
    const db::DateTime fecha = std::max(s_.GLO_UltimaGeneracion.dateOnly(), s_.GLO_FechaResto.dateOnly());
    FPDTFecha.setText(fecha.ddmmyyyy());
    FPDTVencimiento.setText(fecha.ddmmyyyy());
    mostrarReferencia(s_.GLO_TipoComprobante != "R3");
    db::RecordSet& c = LOC_RsCuenta;
    if (c.fieldCount() == 0 || c.eof()) return true;
    if (!documents::ValidarCuitCuenta(camposCuenta(), c)) return false;
    documents::MostrarCuenta(camposCuenta(), c, business::kMascaraDniCuenta);
    db::RecordSet iva;
    // An account with no IVA situation sends a null, which matches no row in SQL, so it ends in
    // the same message as an unknown code.
    s_.GLO_SQLADO.GetRS(
        iva, s_.GLO_ConexionADO,
        "SELECT IVA_SITUACION, IVA_DISCRIMINAIVA FROM CONDICIONIVA WHERE IVA_CODIGO = ?",
        {c["MAE_SITUACIONIVA"].isNull() ? db::Value() : db::Value(c["MAE_SITUACIONIVA"].toInt16())});
    if (iva.eof()) {
        host().msgBox("Condición IVA Inexistente en Tabla", ui::msg::Exclamation, kAtencion);
        return false;
    }
    FTXTCondicionIVA.setText(iva["IVA_SITUACION"].toText());
    LOC_DiscriminaIva = os::Trim(iva["IVA_DISCRIMINAIVA"].toText()) == "D";
    if (EmiteComprobanteOficial) {
        emitirComprobanteOficial();
        // The type may just have changed, so a branch already entered has to load its book again
        // under the new type. A branch of 0 is left for the user to fill in.
        if (entero(FPLISucursalComprobante) > 0 && !ValidarSucursal()) return false;
    }
    if (MDBCCategoriaGanancias.visible()) {
        // Three cases. A sale outside RG4325 uses MAE_CONCEPTOGCIAS as a position in the list, not
        // as a stored code: 2 selects the third entry, and a position beyond the list changes
        // nothing. An RG4325 sale reads the registry state. A purchase starts at the first entry.
        const std::string& codigo = s_.GLO_CodigoComprobante;
        if (s_.GLO_CompraVenta == "V" && !esRG4325(codigo)) {
            const int posicion = c["MAE_CONCEPTOGCIAS"].toInt32Or(0);
            if (posicion >= 0 && posicion < MDBCCategoriaGanancias.listCount())
                MDBCCategoriaGanancias.setListIndex(posicion);
        } else if (s_.GLO_CompraVenta == "V") {
            business::EstadoRG2300 r;
            const db::DateTime dia = db::DateTime::parse(FPDTFecha.text()).value_or(fecha);
            // The registry is looked up by the unformatted digits of FMSKDnicuit, so MostrarCuenta
            // must already have filled that field. The date is the one set at the top of this
            // method.
            business::LeerEstadoRG2300(*s_.conexion, FMSKDnicuit.unFmtText(), dia, ModoFormulario,
                                       s_.GLO_SucursalComprobante == 3310 ? "LSG" : "LPG", r, "N");
            LOC_EstadoRG2300 = r.estado;
            LOC_TieneCBU = r.marcaCbu;
            LOC_CategoriaRG2300 = r.categoria;
            LOC_SituacionRG2300 = r.situacion;
        } else if (MDBCCategoriaGanancias.listCount() > 0) {
            MDBCCategoriaGanancias.setListIndex(0);
        }
    }
    bool agrupaciones = true;
    cargarAgrupaciones(agrupaciones);
    if (!agrupaciones) return false;
    if (MCBXRegistroProductores.visible()) cargarRegistroProductores();
    // The account itself is proposed as taxpayer. The UEN goes first because its change handler
    // clears and locks the account code while the UEN is 0.
    FPLIContribuyenteCodigoUENCta.setText(FPLICodigoUENCta.text());
    FPLIContribuyenteCodigoCuenta.setText(FPLICodigoCuenta.text());
    return InicializoDatosContribuyente(LOC_RsCuenta);
}

// Picks the official type from the voucher code's family and from LOC_DiscriminaIva, which must be
// known by now. Code "D4325" in a book of kind 3 with IVA discriminated gives "TA"; "P4325" in
// another kind of book without it gives the configured GLO_ComprobanteDebitoVentaB.
void MFRMVentasComprasRetenciones::emitirComprobanteOficial() {
    const std::string& codigo = s_.GLO_CodigoComprobante;
    const bool electronico = s_.GLO_TipoTalonario == 3;
    const config::ConfiguracionIni& ini = s_.Ini;
    // The configured types are held by reference, so these local tables copy nothing out of
    // s_.Ini.
    struct Tipos {
        const char *a, *b;
        const std::string &iniA, &iniB;
    };
    const Tipos credito{"TA", "TB", ini.GLO_ComprobanteCreditoVentaA, ini.GLO_ComprobanteCreditoVentaB};
    const Tipos debito{"BA", "BB", ini.GLO_ComprobanteDebitoVentaA, ini.GLO_ComprobanteDebitoVentaB};
    const Tipos venta{"DA", "DB", ini.GLO_ComprobanteVentaA, ini.GLO_ComprobanteVentaB};
    // A code in neither list falls to the sale types.
    const Tipos& t =
        (codigo == "D4325" || codigo == "D2459" || codigo == "CRSEL" || codigo == "D3895")   ? credito
        : (codigo == "P4325" || codigo == "I2459" || codigo == "DBSEL" || codigo == "B3895") ? debito
                                                                                             : venta;
    if (electronico)
        s_.GLO_TipoComprobante = LOC_DiscriminaIva ? t.a : t.b;
    else
        s_.GLO_TipoComprobante = LOC_DiscriminaIva ? t.iniA : t.iniB;
}

// The groupings depend on the voucher type, so this must run after the official type is settled.
void MFRMVentasComprasRetenciones::cargarAgrupaciones(bool& ok) {
    ok = LlenarAgrupacionesComprobante(
        s_, MDBCAgrupacion, static_cast<std::int16_t>(entero(FPLICodigoUENCta)), entero(FPLICodigoCuenta),
        s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante);
}

// Starts from the state stored on the account and lets the latest registry row replace it. The
// account's row must be loaded, as its CUIT is the search key.
void MFRMVentasComprasRetenciones::cargarRegistroProductores() {
    db::RecordSet rs;
    // Only the registry as it stood before December 2018 decides the state.
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT M23_SITUACION FROM MAESTROCUENTASRG2300 WHERE M23_CUIT = ? AND "
                        "M23_FECHAACTUREGISTRO < ? ORDER BY M23_FECHAACTUREGISTRO DESC",
                        {db::Value(os::Trim(LOC_RsCuenta["MAE_DNICUIT"].toText())),
                         db::Value(db::DateTime::date(2018, 12, 1))});
    int indice = LOC_RsCuenta["MAE_REGPRODUCTORES"].toInt32Or(0);
    if (!rs.eof()) {
        const std::string texto = os::Trim(rs[0].toText());
        // Only the first word counts, and a text without a space is taken whole. "ACTIVO" followed
        // by more words gives 1. The comparison is exact, accents and capitals included, and an
        // unknown word gives 0 even if the account held another state.
        const std::string palabra = texto.substr(0, texto.find(' '));
        indice = palabra == "ACTIVO" ? 1 : palabra == "Suspensión" ? 2 : palabra == "EXCLUIDO" ? 3 : 0;
    }
    // A stored state outside the combo's list becomes 0, so the selection and
    // LOC_RegistroProductores stay equal.
    if (indice < 0 || indice >= MCBXRegistroProductores.listCount()) indice = 0;
    MCBXRegistroProductores.setListIndex(indice);
    LOC_RegistroProductores = indice;
}

// Once there is a row, only a postal code missing from its table makes this return false. The name
// and street fields are already filled by then, so a refusal leaves them changed.
bool MFRMVentasComprasRetenciones::InicializoDatosContribuyente(db::RecordSet& rs) {
    if (rs.fieldCount() == 0 || rs.eof()) return true;
    FTXTContribuyenteRazonSocial.setText(rs["MAE_RAZONSOCIAL"].toText());
    FTXTContribuyenteCalle.setText(rs["MAE_CALLE"].toText());
    FPLIContribuyenteNumero.setText(rs["MAE_NUMERO"].toText());
    FTXTContribuyenteBloque.setText(rs["MAE_BLOQUE"].toText());
    FTXTContribuyentePiso.setText(rs["MAE_PISO"].toText());
    FTXTContribuyenteDepto.setText(rs["MAE_DEPTO"].toText());
    db::RecordSet cp;
    // The account stores the internal postal code. The field shows the official one, while
    // LOC_CodigoPostalContribuyente keeps the internal one.
    s_.GLO_SQLADO.GetRS(
        cp, s_.GLO_ConexionADO,
        "SELECT CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION, CPT_PROVINCIA FROM CODIGOPOSTAL "
        "WHERE CPT_CODIGO = ?",
        {rs["MAE_CODIGOPOSTAL"].isNull() ? db::Value() : db::Value(rs["MAE_CODIGOPOSTAL"].toInt16())});
    if (cp.eof()) {
        host().msgBox("No existe el Codigo Postal que indica la cuenta", ui::msg::Critical, kAtencion);
        return false;
    }
    FTXTContribuyenteCpostal.setText(cp["CPT_CODIGOOFICIAL"].toText());
    FTXTContribuyenteCiudad.setText(cp["CPT_DESCRIPCION"].toText());
    LOC_CodigoPostalContribuyente = cp["CPT_CODIGO"].toInt16();
    // A postal code without a province is reported but not refused: the voucher goes on with
    // province 1.
    if (cp["CPT_PROVINCIA"].isNull()) {
        host().msgBox("Falta Cargar datos", ui::msg::Exclamation, kAtencion);
        LOC_Provincia = 1;
    } else {
        LOC_Provincia = cp["CPT_PROVINCIA"].toInt16();
        leerProvincia();
    }
    const std::string identificacion = os::Trim(rs["MAE_CODIGOIDENTIFICACION"].toText());
    // Selects the entry whose text equals the account's identification code; with no match the
    // earlier selection stays.
    for (int i = 0; i < MCBXContribuyenteIdentificacion.listCount(); ++i)
        if (os::Trim(MCBXContribuyenteIdentificacion.list(i)) == identificacion)
            MCBXContribuyenteIdentificacion.setListIndex(i);
    business::MostrarDocumento(FMSKContribuyenteDNICUIT, identificacion, rs["MAE_DNICUIT"].toText(),
                               business::kMascaraDni);
    return true;
}

// Reads the name for LOC_Provincia, so that member must be set first. A province not in the table
// empties the name.
void MFRMVentasComprasRetenciones::leerProvincia() {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT PCI_DESCRIPCION FROM PROVINCIAS WHERE PCI_CODIGO = ?",
                        {db::Value(LOC_Provincia)});
    FTXTContribuyenteProvincia.setText(rs.eof() ? "" : rs[0].toText());
}

// A taxpayer code means nothing without its UEN, so a UEN of 0 resets the code to 0 and locks it;
// another value unlocks it.
void MFRMVentasComprasRetenciones::FPLIContribuyenteCodigoUENCta_Change() {
    const bool sinUen = entero(FPLIContribuyenteCodigoUENCta) == 0;
    if (sinUen) FPLIContribuyenteCodigoCuenta.setText("0");
    bloquear(FPLIContribuyenteCodigoCuenta, sinUen);
}

void MFRMVentasComprasRetenciones::FPLIContribuyenteCodigoUENCta_Validate(bool&) {
    if (saliendo() || entero(FPLIContribuyenteCodigoUENCta) == 0) return;
    elegirUen(FPLIContribuyenteCodigoUENCta);
}

// A refused taxpayer empties the three fields without holding the user here.
// FPLIContribuyenteCodigoCuenta_LostFocus runs afterwards and sends the focus back to the UEN.
void MFRMVentasComprasRetenciones::FPLIContribuyenteCodigoCuenta_Validate(bool&) {
    if (saliendo()) return;
    const auto uen = static_cast<std::int16_t>(entero(FPLIContribuyenteCodigoUENCta));
    if (business::ValidarCuenta(s_, uen, entero(FPLIContribuyenteCodigoCuenta), "V", "C",
                                LOC_RsContribuyente)) {
        FPLIContribuyenteCodigoUENCta.setText(LOC_RsContribuyente["MAE_CODIGOUEN"].toText());
        FPLIContribuyenteCodigoCuenta.setText(LOC_RsContribuyente["MAE_CODIGO"].toText());
        FTXTContribuyenteRazonSocial.setText(LOC_RsContribuyente["MAE_RAZONSOCIAL"].toText());
        return;
    }
    // Forgets the earlier row, so its address cannot be taken for a different taxpayer.
    LOC_RsContribuyente = db::RecordSet();
    FPLIContribuyenteCodigoUENCta.setText("0");
    FPLIContribuyenteCodigoCuenta.setText("0");
    FTXTContribuyenteRazonSocial.setText("");
}

// Loads the address and document from the row that the field's validation left in
// LOC_RsContribuyente, so it depends on that check having run first.
void MFRMVentasComprasRetenciones::FPLIContribuyenteCodigoCuenta_LostFocus() {
    if (!esActivo() || saliendo()) return;
    if (entero(FPLIContribuyenteCodigoCuenta) != 0 && InicializoDatosContribuyente(LOC_RsContribuyente))
        return;
    // No taxpayer account, or one whose data cannot be taken: back to its UEN.
    FPLIContribuyenteCodigoUENCta.setFocus();
}

// Only identification "80" is checked. A wrong CUIT is a warning the user may override; No is the
// default button, so pressing Enter keeps the user in the field.
void MFRMVentasComprasRetenciones::FMSKContribuyenteDNICUIT_Validate(bool& cancel) {
    if (saliendo() || os::Trim(MCBXContribuyenteIdentificacion.text()) != "80") return;
    if (business::ValidarCuit(FMSKContribuyenteDNICUIT.unFmtText())) return;
    if (host().msgBox("La CUIT no es válida. Desea ingresarla de todas maneras..?",
                      ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2,
                      kAtencion) != ui::MsgResult::Yes)
        cancel = true;
}

// An empty or "0" code opens the selection window, and a typed one is looked up by its official
// code. Both ways hand their choice back through the session's GLO_ values, and the user is not
// held in the field.
void MFRMVentasComprasRetenciones::FTXTContribuyenteCpostal_Validate(bool&) {
    if (saliendo()) return;
    const std::string oficial = os::Trim(FTXTContribuyenteCpostal.text());
    bool elegido = false;
    if (oficial.empty() || oficial == "0") {
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaCodigopostal");
        elegido = s_.GLO_CodigoPostalElegido != 0;
    } else {
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                            "SELECT CPT_CODIGO FROM CODIGOPOSTAL WHERE CPT_CODIGOOFICIAL = ?",
                            {db::Value(oficial)});
        if (rs.eof()) host().msgBox("Código Postal inexistente", ui::msg::Critical, kAtencion);
        elegido = business::ElegirCodigoPostalOficial(s_, oficial);
    }
    s_.GLO_Modo = ModoFormulario;
    // Without a choice the internal code and province of the earlier one stay in force;
    // leerProvincia then shows the name that belongs to LOC_Provincia.
    if (elegido) {
        LOC_CodigoPostalContribuyente = s_.GLO_CodigoPostalElegido;
        FTXTContribuyenteCpostal.setText(s_.GLO_CodigoOficialElegido);
        FTXTContribuyenteCiudad.setText(s_.GLO_DescripcionElegida);
        LOC_Provincia = s_.GLO_ProvinciaElegida;
    }
    leerProvincia();
}

// Checks a new voucher's date in steps: readable, allowed for its book, not yet registered and,
// for RG4325 codes, covered by the registry. The first two hold the user in the field. A duplicate
// only asks, and a missing registry file disables saving.
void MFRMVentasComprasRetenciones::FPDTFecha_Validate(bool& cancel) {
    if (saliendo() || ModoFormulario != "A") return;
    const auto leida = db::DateTime::parse(FPDTFecha.text());
    if (!FPDTFecha.isValidDate() || FPDTFecha.isEmpty() || !leida) {
        host().msgBox("Se debe Ingresar una Fecha valida", ui::msg::Exclamation, kAtencion);
        cancel = true;
        return;
    }
    db::DateTime fecha = *leida;
    std::string libro = os::Trim(s_.GLO_SubdiarioIva);
    // A voucher without a VAT book is still checked against one, chosen by its side: "C" for a
    // purchase, "V" otherwise.
    if (libro.empty()) libro = SOPTCompra.value() ? "C" : "V";
    const business::PeriodosIva periodos = business::PeriodosIvaSesion(s_);
    if (!business::ValidarFechaComprobante(s_, periodos, fecha, s_.GLO_UltimaGeneracion, s_.GLO_FechaResto,
                                           "S", libro, ModoFormulario)) {
        FPDTFecha.setText(fecha.ddmmyyyy());
        cancel = true;
        return;
    }
    // The due date follows the voucher date, so validating this field again replaces a due date
    // typed earlier.
    FPDTVencimiento.setText(fecha.ddmmyyyy());
    db::RecordSet rs;
    // Looks for the same type, code, letter, branch, number and account. The date is not part of
    // the search, so a voucher registered on another day is found as well, and its date appears in
    // the question.
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT REC_FECHA FROM RETENCIONESCABEZA WHERE REC_TIPOCOMPROBANTE = ? AND "
        "REC_CODIGOCOMPROBANTE = ? AND REC_LETRACOMPROBANTE = ? AND REC_SUCURSALCOMPROBANTE = ? AND "
        "REC_NUMEROCOMPROBANTE = ? AND REC_CODIGOUENCTA = ? AND REC_CODIGOMAE = ?",
        {db::Value(s_.GLO_TipoComprobante), db::Value(s_.GLO_CodigoComprobante),
         db::Value(FTXTLetracomprobante.text()),
         db::Value(static_cast<std::int16_t>(entero(FPLISucursalComprobante))),
         db::Value(entero(FPLINumeroComprobante)),
         db::Value(static_cast<std::int16_t>(entero(FPLICodigoUENCta))),
         db::Value(entero(FPLICodigoCuenta))});
    if (!rs.eof()) {
        LOC_ConfirmaDuplicado =
            host().msgBox("El Comprobante ya se encuentra Registrado con Fecha: " +
                              rs[0].toDate().ddmmyyyy() + ", desea continuar con la carga ...?",
                          ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2,
                          kAtencion) == ui::MsgResult::Yes;
    }
    if (MDBCCategoriaGanancias.visible() && esRG4325(s_.GLO_CodigoComprobante)) {
        // The registry state depends on the date, so it is read again here and replaces what
        // InicializarControles stored. If the day's file has not been loaded, SCMDGrabar is
        // disabled; validating a date that has its file enables it again.
        if (business::VerificarProcesoRG4310(s_, fecha)) {
            SCMDGrabar.setEnabled(true);
            business::EstadoRG2300 r;
            business::LeerEstadoRG2300(*s_.conexion, FMSKDnicuit.unFmtText(), fecha, ModoFormulario, "LPG", r,
                                       "N");
            LOC_EstadoRG2300 = r.estado;
            LOC_TieneCBU = r.marcaCbu;
            LOC_CategoriaRG2300 = r.categoria;
            LOC_SituacionRG2300 = r.situacion;
        } else {
            host().msgBox(
                "Esta pendiente incorporar el Archivo RG 4310 (Registro SISA) del día de la Fecha: (" +
                    fecha.ddmmyyyy() + ")",
                ui::msg::Exclamation, kAtencion);
            SCMDGrabar.setEnabled(false);
        }
    }
    actualizarCotizacion();
    if (esActivo() && LOC_ConfirmaDuplicado) FTXTLetracomprobante.setFocus();
}

// With no currency selected it starts from the session's voucher currency (mode "M"); otherwise it
// takes the code stored with the selected entry (mode "C"). An unreadable date falls back to
// GLO_FechaResto.
void MFRMVentasComprasRetenciones::actualizarCotizacion() {
    const db::DateTime fecha = db::DateTime::parse(FPDTFecha.text()).value_or(s_.GLO_FechaResto);
    if (MCBXMoneda.listIndex() < 0)
        business::ActualizarCotizacionMoneda(contextoMonedas(), "M", s_.GLO_MonedaComprobante, false, fecha,
                                             FPDSCotizacionDolar, MCBXMoneda);
    else
        business::ActualizarCotizacionMoneda(
            contextoMonedas(), "C", static_cast<std::int16_t>(MCBXMoneda.itemData(MCBXMoneda.listIndex())),
            false, fecha, FPDSCotizacionDolar, MCBXMoneda);
}

// The due date may equal the voucher date but not precede it, and it must lie after the close of
// current accounts. Times are cut off before comparing. If the voucher date cannot be read, the
// first comparison is skipped.
void MFRMVentasComprasRetenciones::FPDTVencimiento_Validate(bool& cancel) {
    if (saliendo()) return;
    const auto vencimiento = db::DateTime::parse(FPDTVencimiento.text());
    if (FPDTVencimiento.isEmpty() || !FPDTVencimiento.isValidDate() || !vencimiento) {
        host().msgBox("Se debe Ingresar una Fecha valida", ui::msg::Exclamation, kAtencion);
        cancel = true;
        return;
    }
    const auto fecha = db::DateTime::parse(FPDTFecha.text());
    if (fecha && vencimiento->dateOnly() < fecha->dateOnly()) {
        host().msgBox("Fecha Vencimiento menor a Fecha Comprobante", ui::msg::Exclamation, kAtencion);
        cancel = true;
        return;
    }
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT PAR_CIERRECTASCTES FROM PARAMETROSGRALES");
    // With a close of 31/03/2024, that day and earlier ones are refused and 01/04/2024 is written
    // into the field for the user to confirm. A null close means no limit.
    if (!rs.eof() && !rs[0].isNull() && vencimiento->dateOnly() <= rs[0].toDate().dateOnly()) {
        host().msgBox("La Fecha Ingresada corresponde un Período Cerrado", ui::msg::Exclamation, kAtencion);
        FPDTVencimiento.setText(
            db::DateTime::fromSerial(rs[0].toDate().dateOnly().toSerial() + 1).ddmmyyyy());
        cancel = true;
    }
}

// Same rule as for the taxpayer: without a UEN the contract number is emptied and locked.
void MFRMVentasComprasRetenciones::FPLIUENContrato_Change() {
    const bool sinUen = entero(FPLIUENContrato) == 0;
    if (sinUen) FPLINumeroContrato.setText("");
    bloquear(FPLINumeroContrato, sinUen);
}

void MFRMVentasComprasRetenciones::FPLIUENContrato_Validate(bool&) {
    if (saliendo() || entero(FPLIUENContrato) == 0) return;
    elegirUen(FPLIUENContrato);
}

// Looks the contract up for the account on the form, so the account fields should be filled first.
// A contract not found resets UEN and number to 0 without holding the user; the lost-focus handler
// gives the message.
void MFRMVentasComprasRetenciones::FPLINumeroContrato_Validate(bool&) {
    if (saliendo()) return;
    db::RecordSet rs;
    const bool valido = business::ValidarContrato(
        s_, os::Trim(FTXTCompraVenta.text()), static_cast<std::int16_t>(entero(FPLIUENContrato)),
        entero(FPLINumeroContrato), 0, 0, static_cast<std::int16_t>(entero(FPLICodigoUENCta)),
        entero(FPLICodigoCuenta), "C", "V", rs);
    // Put back before the result is examined, so both ways out leave the session in the form's
    // mode.
    s_.GLO_Modo = ModoFormulario;
    if (!valido || rs.eof()) {
        FPLIUENContrato.setText("0");
        FPLINumeroContrato.setText("0");
        LOC_EstadoContrato.clear();
        return;
    }
    FPLIUENContrato.setText(rs["CTO_UENCONTRATO"].toText());
    FPLINumeroContrato.setText(rs["CTO_NUMEROCONTRATO"].toText());
    FPLISecuenciaContrato.setText("0");
    // The contract's load, state, opening date and campaign are kept in members; nulls become 0 or
    // an empty date. The state is needed right after, by FPLINumeroContrato_LostFocus.
    LOC_CargaContrato = rs["CTO_CARGA"].isNull() ? std::int16_t{0} : rs["CTO_CARGA"].toInt16();
    LOC_EstadoContrato = os::Trim(rs["CTO_ESTADO"].toText());
    LOC_FechaAperturaContrato =
        rs["CTO_FECHAAPERTURA"].isNull() ? db::DateTime() : rs["CTO_FECHAAPERTURA"].toDate();
    LOC_CampaniaContrato = rs["CTO_CAMPANIA"].toInt32Or(0);
    db::RecordSet carga;
    // The load's description is shown as the product; a load not found shows a single blank.
    FTXTProducto.setText(business::ValidarCarga(s_, LOC_CargaContrato, "L", carga) && !carga.eof()
                             ? carga["CAR_DESCRIPCION"].toText()
                             : " ");
}

// Turns the outcome of the validation into a message: number 0 means no valid contract, and state
// "T" one closed for accounting. Both send the focus back to the contract's UEN.
void MFRMVentasComprasRetenciones::FPLINumeroContrato_LostFocus() {
    if (!esActivo() || saliendo()) return;
    if (entero(FPLINumeroContrato) == 0)
        host().msgBox("Se debe Ingresar un Contrato Valido", ui::msg::Exclamation, kAtencion);
    else if (LOC_EstadoContrato == "T")
        host().msgBox("El Contrato se encuentra Cerrado Contablemente", ui::msg::Exclamation, kAtencion);
    else
        return;
    FPLIUENContrato.setFocus();
}

// Switches type, code, letter and separator together; the branch, number and date of the reference
// keep their visibility.
void MFRMVentasComprasRetenciones::mostrarReferencia(bool visible) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FTXTTipoComprobanteReferencia, &FTXTCodigoComprobanteReferencia,
                                             &FTXTLetraComprobanteReferencia, &MLBLSeparadorReferencia})
        c->setVisible(visible);
}

// Applies to RG4325 codes only. The rate of the chosen category goes into column 4 of all item
// rows, and a category without a tax row gives a rate of 0.
void MFRMVentasComprasRetenciones::MDBCCategoriaGanancias_Change() {
    if (!esRG4325(s_.GLO_CodigoComprobante) || MDBCCategoriaGanancias.listIndex() < 0) return;
    LOC_CategoriaGanancias =
        static_cast<std::int16_t>(MDBCCategoriaGanancias.itemData(MDBCCategoriaGanancias.listIndex()));
    db::RecordSet rs;
    double tasa = 0;
    if (business::ValidarImpuesto(s_, 11, LOC_CategoriaGanancias, "L", ModoFormulario, rs) && !rs.eof())
        tasa = rs["ITO_PORCENTAJE"].toDoubleOr(0);
    for (int r = 1; r <= FSPRItemsParcial.maxRows(); ++r)
        FSPRItemsParcial.setValue(r, 4, db::Currency::fromDouble(tasa).toString());
    // Called once after the loop, when the rows already agree on the new rate.
    CalcularTotalesRetencion();
}

// Selects the entry whose stored code is concepto; ultimo decides between repeated codes. With
// codes 10, 20, 20 and concepto 20, false selects index 1 and true index 2. A concepto of 99 falls
// back to index 0, and an empty list gives -1.
void MFRMVentasComprasRetenciones::seleccionarConcepto(std::int32_t concepto, bool ultimo) {
    int elegido = MDBCCategoriaGanancias.listCount() > 0 ? 0 : -1;
    for (int i = 0; i < MDBCCategoriaGanancias.listCount(); ++i)
        if (MDBCCategoriaGanancias.itemData(i) == concepto) {
            elegido = i;
            if (!ultimo) break;
        }
    MDBCCategoriaGanancias.setListIndex(elegido);
}

bool MFRMVentasComprasRetenciones::PrepararComprobanteElectronico() {
    // A visible frame means the output has already been offered, so a second run keeps the user's
    // choice between screen and mail.
    if (!SSFRPantallaImpresora.visible()) {
        if (s_.GLO_EnvioEmail != "S") {
            SOPTPantalla.setValue(true);
        } else {
            SSFRPantallaImpresora.setVisible(true);
            (LOC_DestinoSalida == "M" ? SOPTMail : SOPTPantalla).setValue(true);
        }
    }
    // Without an account LOC_DiscriminaIva is not settled, so the type is left alone; this still
    // counts as success.
    if (entero(FPLICodigoUENCta) == 0 || entero(FPLICodigoCuenta) == 0) return true;
    const std::string antes = s_.GLO_TipoComprobante;
    // The side now decides: "H" gives a "T" type and "D" a "B" type, replacing what
    // emitirComprobanteOficial chose. Another value keeps the type.
    if (s_.GLO_AfectacionComprobante == "H")
        s_.GLO_TipoComprobante = LOC_DiscriminaIva ? "TA" : "TB";
    else if (s_.GLO_AfectacionComprobante == "D")
        s_.GLO_TipoComprobante = LOC_DiscriminaIva ? "BA" : "BB";
    // The book is loaded again only if the type changed: "TB" turning into "TA" needs the other
    // book, while "TA" staying "TA" keeps the one in the session.
    if (s_.GLO_TipoComprobante == antes) return true;
    business::DatosComprobante d;
    if (!business::CargarTalonarioComprobante(
            s_, treasury::ParametrosContablesSesion(s_), nullptr, ModoFormulario, s_.GLO_TipoComprobante,
            s_.GLO_CodigoComprobante, static_cast<std::int16_t>(entero(FPLISucursalComprobante)), d)) {
        host().msgBox("Comprobante Inexistente", ui::msg::Exclamation, kAtencion);
        return false;
    }
    business::PasarASesion(s_, d);
    return true;
}

// Loads the book for the session's type and code and the branch on the form, then works through
// the checks that depend on it. The session already holds the new book when a later check returns
// false.
bool MFRMVentasComprasRetenciones::ValidarSucursal() {
    const auto sucursal = static_cast<std::int16_t>(entero(FPLISucursalComprobante));
    business::DatosComprobante d;
    if (!business::CargarTalonarioComprobante(s_, treasury::ParametrosContablesSesion(s_), nullptr,
                                              ModoFormulario, s_.GLO_TipoComprobante,
                                              s_.GLO_CodigoComprobante, sucursal, d)) {
        host().msgBox("Comprobante Inexistente", ui::msg::Exclamation, kAtencion);
        return false;
    }
    // Must come before the next checks, which read the book's GLO_DocContable, GLO_SubdiarioIva
    // and GLO_TipoTalonario from the session.
    business::PasarASesion(s_, d);
    LOC_LetraComprobante = d.Letra;
    if (!business::VerificarModeloAsiento(s_, s_.GLO_UenProceso, s_.GLO_DocContable, s_.GLO_SubdiarioIva,
                                          ModoFormulario))
        return false;
    if (s_.GLO_TipoTalonario == 3) {
        if (!PrepararComprobanteElectronico()) return false;
        // Read only after PrepararComprobanteElectronico, which may have changed the type and
        // loaded another book with its own AFIP code.
        const std::int16_t afip = s_.GLO_DocContableAFIP;
        if (afip == 2 || afip == 3 || afip == 7 || afip == 8) {
            // The notice about the reference date is shown by default for these four codes. For an
            // RG4325 code it is hidden when the referenced voucher is found in COMPROBANTESENCANJE
            // for this account: a count of 1 hides it, 0 or null shows it.
            bool informar = true;
            if (esRG4325(s_.GLO_CodigoComprobante)) {
                db::RecordSet rs;
                s_.GLO_SQLADO.GetRS(
                    rs, s_.GLO_ConexionADO,
                    "SELECT COUNT(*) FROM COMPROBANTESENCANJE WHERE CEC_UENCUENTA = ? AND CEC_CODIGOCUENTA = "
                    "? AND "
                    "CEC_COMPROBANTECEREALTIPO = ? AND CEC_COMPROBANTECEREALCODIGO = ? AND "
                    "CEC_COMPROBANTECEREALLETRA = ? AND CEC_COMPROBANTECEREALSUCURSAL = ? AND "
                    "CEC_COMPROBANTECEREALNUMERO = ?",
                    {db::Value(static_cast<std::int16_t>(entero(FPLICodigoUENCta))),
                     db::Value(entero(FPLICodigoCuenta)), db::Value(FTXTTipoComprobanteReferencia.text()),
                     db::Value(FTXTCodigoComprobanteReferencia.text()),
                     db::Value(FTXTLetraComprobanteReferencia.text()),
                     db::Value(static_cast<std::int16_t>(entero(FPLISucursalComprobanteReferencia))),
                     db::Value(entero(FPLINumeroComprobanteReferencia))});
                informar = rs.eof() || rs[0].toInt32Or(0) == 0;
            }
            MLBLMensajeReferencia.setVisible(informar);
        } else {
            MLBLMensajeReferencia.setVisible(false);
        }
    }
    const db::DateTime fecha = db::DateTime::parse(FPDTFecha.text()).value_or(s_.GLO_FechaResto);
    if (!business::ActualizarCotizacionMoneda(contextoMonedas(), "M", s_.GLO_MonedaComprobante, false, fecha,
                                              FPDSCotizacionDolar, MCBXMoneda))
        return false;
    // Caption and number change only after the checks have passed, so a refused branch does not
    // reach them.
    mostrarDatosComprobante();
    // Overwrites the number on the form with the book's next one; a caller must not use this
    // method where a typed number has to stay.
    FPLINumeroComprobante.setText(std::to_string(s_.GLO_ProximoNumeroComprobante));
    return true;
}

}  // namespace vouchers
