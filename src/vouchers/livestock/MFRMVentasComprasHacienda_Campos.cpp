// The settlement's header: the account with what it sets up, the taxpayer named on the settlement,
// the voucher number with its CAI (or COE), the date with the currency and rate, and the check that
// the settlement is not registered already.
#include "business/Cuit.h"
#include "business/ValidacionesComprobante.h"
#include "business/ValidadoresCodigo.h"
#include "business/ValidarControlesGeneral.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "treasury/library/Talonarios.h"
#include "vouchers/AgrupacionesComprobante.h"
#include "vouchers/DatosCAI.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"

#include <cstdio>
#include <cstdlib>

namespace vouchers {
namespace {

// Wires the header's controls to their handlers and fills them from the account master. Validating
// the account is the centre of the flow: it reads the account, copies its number into the
// taxpayer's pair of boxes, validates that pair and then fills the rest through
// InicializarControles. The account's record stays in LOC_RsCuenta and the taxpayer's in
// LOC_RsContribuyente, which the taxpayer's lost-focus handler reads again. Database reads run
// inside leer or a helper's own checks, and a false result means that the read failed, not that no
// row was found. Leaving the date refreshes the rate first and then looks for a duplicate.
constexpr const char* kAtencion = "Atención";

// Text that does not start with a number, an empty box included, comes out as 0, so the handlers
// cannot tell an empty box from a typed zero.
std::int32_t entero(const ui::Edit& e) {
    return static_cast<std::int32_t>(std::atol(e.value().c_str()));
}

// Narrows without a check. A point of sale fits, being limited to 9999 in conectarCampos, but
// account and voucher numbers can pass 32767 and have to be read with entero.
std::int16_t entero16(const ui::Edit& e) {
    return static_cast<std::int16_t>(entero(e));
}

// The points of sale of the electronic livestock settlements, whose authorisation is a COE.
bool PuntoVentaCOE(std::int32_t sucursal) {
    return sucursal == 3301 || sucursal == 3302 || sucursal == 3310;
}

}  // namespace

void MFRMVentasComprasHacienda::conectarCampos() {
    FPLISucursalComprobante.setRange("0", "9999");
    FPLINumeroComprobante.setRange("0", "99999999");
    FPLICodigoCuenta.setRange("0", "99999");
    FPLIContribuyenteCodigoCuenta.setRange("0", "99999");
    FPLIContribuyenteNumero.setRange("0", "999999");
    FPDSCotizacionDolar.setDecimals(4);
    FPDSCotizacionDolar.setRange("0", "999.9999");
    // The range reaches below zero as well as above it, since a stored withholding is loaded into
    // its box with the sign turned round.
    for (ui::DecimalBox* d :
         {&FPDSMontoGravado, &FPDSMontoNOGravado, &FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVA,
          &FPDSPercIIBB, &FPDSRetIVA, &FPDSRetIIBB, &FPDSRetGan, &FPDSTotal}) {
        d->setDecimals(2);
        d->setRange("-9999999.99", "9999999.99");
        d->setValue("0");
    }
    FTXTCodigoComprobante.setMaxLength(5);
    FTXTLetracomprobante.setMaxLength(1);
    // These boxes are filled by code and stay locked in every mode. The casts give the braced list
    // a single element type, which the loop needs because the controls are of different classes.
    for (ui::Edit* e :
         {static_cast<ui::Edit*>(&FTXTComprobante), static_cast<ui::Edit*>(&FTXTNombre),
          static_cast<ui::Edit*>(&FPLIDNICUIT), static_cast<ui::Edit*>(&FMSKDnicuit),
          static_cast<ui::Edit*>(&FTXTCondicionIVA), static_cast<ui::Edit*>(&FTXTCodigoComprobante),
          static_cast<ui::Edit*>(&FPDSMontoGravado), static_cast<ui::Edit*>(&FPDSMontoNOGravado)})
        bloquear(*e, true);

    FPLICodigoUENCta.onValidate = [this](bool& c) { FPLICodigoUENCta_Validate(c); };
    FPLICodigoCuenta.onValidate = [this](bool& c) { FPLICodigoCuenta_Validate(c); };
    // True in c refuses the letter. Blank, A, M and C pass in any mode; B is refused, and so is a
    // lower-case a, as the comparison is exact.
    FTXTLetracomprobante.onValidate = [this](bool& c) {
        const std::string letra = os::Trim(FTXTLetracomprobante.text());
        c = !(letra.empty() || letra == "A" || letra == "M" || letra == "C");
    };
    // Zero is refused only while adding. The two handlers below capture this lambda by copy
    // because the local is gone once conectarCampos returns.
    const auto valorRequerido = [this](ui::IntegerBox& campo, bool& c) {
        if (saliendo() || ModoFormulario != "A" || entero(campo) != 0) return;
        host().msgBox("Se debe Ingresar un Valor", ui::msg::Exclamation, kAtencion);
        c = true;
    };
    FPLISucursalComprobante.onValidate = [this, valorRequerido](bool& c) {
        valorRequerido(FPLISucursalComprobante, c);
    };
    FPLINumeroComprobante.onValidate = [this, valorRequerido](bool& c) {
        valorRequerido(FPLINumeroComprobante, c);
    };
    FPLINumeroComprobante.onLostFocus = [this] { FPLINumeroComprobante_LostFocus(); };
    FTXTCAI.onGotFocus = [this] { FTXTCAI_GotFocus(); };
    // The leaving state is passed as a function so that it is asked at the moment of each check,
    // not fixed when the controls are wired.
    ConectarCamposCAI(camposCAI(), [this] { return saliendo(); });
    SCMDCAI.onClick = [this] { SCMDCAI_Click(); };
    FPDTFecha.onValidate = [this](bool& c) { FPDTFecha_Validate(c); };
    FPDTFecha.onLostFocus = [this] { FPDTFecha_LostFocus(); };
    // In the other modes the rate on screen is the stored settlement's, so a click on the currency
    // must not replace it.
    MCBXMoneda.onClick = [this] {
        if (ModoFormulario == "A") actualizarCotizacion();
    };
    FPLIContribuyenteCodigoUENCta.onChange = [this] { FPLIContribuyenteCodigoUENCta_Change(); };
    FPLIContribuyenteCodigoUENCta.onValidate = [this](bool& c) { FPLIContribuyenteCodigoUENCta_Validate(c); };
    FPLIContribuyenteCodigoCuenta.onValidate = [this](bool& c) { FPLIContribuyenteCodigoCuenta_Validate(c); };
    FPLIContribuyenteCodigoCuenta.onLostFocus = [this] { FPLIContribuyenteCodigoCuenta_LostFocus(); };
    // Identification code 80 is the CUIT, the same code for which InicializarControles checks the
    // number; any other code takes the DNI mask.
    MCBXContribuyenteIdentificacion.onClick = [this] {
        FMSKContribuyenteDNICUIT.setMask(os::Trim(MCBXContribuyenteIdentificacion.text()) == "80"
                                             ? business::kMascaraCuit
                                             : business::kMascaraDni);
    };
}

// Makes the box hold an existing business unit. A code found in UEN is left as typed; otherwise
// the unit grid opens and the box takes the unit picked, or 0 when none is. It returns false when
// nothing was picked or the read failed, and in the second case the box is not touched.
bool MFRMVentasComprasHacienda::elegirUen(ui::IntegerBox& campo) {
    bool existe = false;
    if (!leer([&] {
            db::RecordSet rs;
            s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                                {db::Value(entero16(campo))});
            existe = !rs.eof();
        }))
        return false;
    if (existe) return true;
    // GLO_Modo belongs to the session, not to this form, so it is changed just for the grid and
    // put back right after it closes, whether or not a unit was picked.
    s_.GLO_Modo = "S";
    forms::Apertura a{s_, "MFRMGrillaUen"};
    a.llamador = this;
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    std::int16_t elegida = 0;
    if (forms::AbrirFormularioOAvisar(a) && !a.resultado["Numerouen"].isNull())
        elegida = a.resultado["Numerouen"].toInt16();
    s_.GLO_Modo = ModoFormulario;
    campo.setText(std::to_string(elegida));
    return elegida != 0;
}

// Reads into a local set and moves it out at the end, so a read that fails midway leaves the
// caller's set as it was. An account that does not exist still returns true; callers have to test
// eof.
bool MFRMVentasComprasHacienda::leerCuenta(std::int16_t uen, std::int32_t cuenta, db::RecordSet& rs) {
    return leer([&] {
        db::RecordSet leida;
        s_.GLO_SQLADO.GetRS(leida, s_.GLO_ConexionADO,
                            "SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                            {db::Value(uen), db::Value(cuenta)});
        rs = std::move(leida);
    });
}

// The cancel flag is not used: an unknown unit does not hold the focus, because elegirUen has
// already put the picked unit or 0 in the box.
void MFRMVentasComprasHacienda::FPLICodigoUENCta_Validate(bool&) {
    if (saliendo() || ModoFormulario != "A") return;
    elegirUen(FPLICodigoUENCta);
}

// While adding, the one way out that lets the focus go is a positive account for which
// InicializarControles succeeds. With 0 typed and nothing chosen in the help grid, both boxes go
// to 0 and the field is cancelled; a failed read cancels it as well.
void MFRMVentasComprasHacienda::FPLICodigoCuenta_Validate(bool& cancel) {
    if (saliendo() || ModoFormulario != "A") return;
    db::RecordSet rs;
    if (!leerCuenta(entero16(FPLICodigoUENCta), entero(FPLICodigoCuenta), rs)) {
        cancel = true;
        return;
    }
    if (rs.eof()) {
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas",
                                      {{"FPLIUen", db::Value(FPLICodigoUENCta.value())}});
        // The session's mode is set back to this form's before the choice is looked at, since the
        // reads and windows that follow share it.
        s_.GLO_Modo = ModoFormulario;
        // The help grid answers through the session: a code of 0 means that nothing was chosen. A
        // choice may belong to another unit, so both boxes are rewritten and the account is read
        // again.
        if (s_.GLO_CodigoElegido != 0) {
            FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenElegida));
            FPLICodigoCuenta.setText(std::to_string(s_.GLO_CodigoElegido));
            if (!leerCuenta(s_.GLO_UenElegida, s_.GLO_CodigoElegido, rs)) {
                cancel = true;
                return;
            }
        } else {
            FPLICodigoUENCta.setText("0");
            FPLICodigoCuenta.setText("0");
        }
    }
    LOC_RsCuenta = rs;
    if (entero(FPLICodigoCuenta) > 0) {
        // The taxpayer starts out as the account itself. The unit goes in before the account
        // because the unit's change handler writes 0 over the account when the unit is 0.
        FPLIContribuyenteCodigoUENCta.setText(FPLICodigoUENCta.text());
        FPLIContribuyenteCodigoCuenta.setText(FPLICodigoCuenta.text());
        bool c = false;
        // Called directly with a flag of its own, so that the taxpayer's check cannot cancel the
        // account's field; only InicializarControles decides that.
        FPLIContribuyenteCodigoCuenta_Validate(c);
        if (InicializarControles()) return;
    }
    cancel = true;
}

// Fills the header from the account and tells whether the account can be used. It is refused for
// an invalid CUIT, a VAT condition or gross income code with no row in its table, or no grouping
// to offer. The last three are found after the boxes have been filled, so a refused account can
// still be seen on the form.
bool MFRMVentasComprasHacienda::InicializarControles() {
    db::RecordSet c;
    if (!leerCuenta(entero16(FPLICodigoUENCta), entero(FPLICodigoCuenta), c) || c.eof()) return false;
    LOC_RsCuenta = c;
    const std::string identificacion = os::Trim(c["MAE_CODIGOIDENTIFICACION"].toText());
    if (identificacion == "80" && !business::ValidarCuit(os::Trim(c["MAE_DNICUIT"].toText()))) {
        host().msgBox("La CUIT no es válida.", ui::msg::Exclamation, kAtencion);
        return false;
    }
    // Read before any box changes, so that a failed read leaves the form as it was.
    db::RecordSet iva, iibb;
    // A null code is bound as null, which equals nothing in SQL. The set then comes back empty and
    // the account is refused further down with the message for a missing code.
    if (!leer([&] {
            s_.GLO_SQLADO.GetRS(
                iva, s_.GLO_ConexionADO,
                "SELECT IVA_SITUACION, IVA_DISCRIMINAIVA FROM CONDICIONIVA WHERE IVA_CODIGO = ?",
                {c["MAE_SITUACIONIVA"].isNull() ? db::Value() : db::Value(c["MAE_SITUACIONIVA"].toInt16())});
            s_.GLO_SQLADO.GetRS(
                iibb, s_.GLO_ConexionADO,
                "SELECT ITO_CODIGO FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 2 AND ITO_CODIGO = ?",
                {c["MAE_CODIGOPERCIIBB3895"].isNull() ? db::Value()
                                                      : db::Value(c["MAE_CODIGOPERCIIBB3895"].toInt16())});
        }))
        return false;
    FTXTNombre.setText(c["MAE_RAZONSOCIAL"].toText());
    FPLIDNICUIT.setText(identificacion);
    business::MostrarDocumento(FMSKDnicuit, identificacion, c["MAE_DNICUIT"].toText(),
                               business::kMascaraDniCuenta);
    FTXTContribuyenteRazonSocial.setText(c["MAE_RAZONSOCIAL"].toText());
    FTXTContribuyenteCalle.setText(c["MAE_CALLE"].toText());
    FPLIContribuyenteNumero.setText(c["MAE_NUMERO"].isNull() ? "0" : c["MAE_NUMERO"].toText());
    FTXTContribuyenteBloque.setText(c["MAE_BLOQUE"].toText());
    FTXTContribuyentePiso.setText(c["MAE_PISO"].toText());
    FTXTContribuyenteDepto.setText(c["MAE_DEPTO"].toText());
    // When no entry carries the account's identification code, the combo keeps the selection it
    // had.
    for (int i = 0; i < MCBXContribuyenteIdentificacion.listCount(); ++i)
        if (os::Trim(MCBXContribuyenteIdentificacion.list(i)) == identificacion)
            MCBXContribuyenteIdentificacion.setListIndex(i);
    // Shown after the identification is selected, because that combo's click handler sets the mask
    // of this same box.
    business::MostrarDocumento(FMSKContribuyenteDNICUIT, identificacion, c["MAE_DNICUIT"].toText(),
                               business::kMascaraDni);
    LOC_CodigoPostalContribuyente = static_cast<std::int16_t>(c["MAE_CODIGOPOSTAL"].toInt32Or(0));
    if (iva.eof()) {
        host().msgBox("Condición IVA Inexistente en Tabla", ui::msg::Exclamation, kAtencion);
        return false;
    }
    FTXTCondicionIVA.setText(iva["IVA_SITUACION"].toText());
    LOC_DiscriminaIva = os::Trim(iva["IVA_DISCRIMINAIVA"].toText()) == "D";
    if (iibb.eof()) {
        host().msgBox("Condición II.BB. Inexistente en Tabla", ui::msg::Exclamation, kAtencion);
        return false;
    }
    // False covers two cases that the caller treats alike: the read failed, or
    // LlenarAgrupacionesComprobante returned false for this account and voucher.
    bool agrupaciones = false;
    if (!leer([&] {
            agrupaciones = LlenarAgrupacionesComprobante(s_, MDBCAgrupacion, entero16(FPLICodigoUENCta),
                                                         entero(FPLICodigoCuenta), s_.GLO_TipoComprobante,
                                                         s_.GLO_CodigoComprobante);
        }))
        return false;
    return agrupaciones;
}

// Fills the taxpayer's address, province, document and VAT condition from the given record. An
// empty set returns true, as there is nothing to fill; false means that a read failed or the
// postal code has no row, and the lost-focus handler then sends the user back. Name and street are
// written before the reads, so they change even when the result is false.
bool MFRMVentasComprasHacienda::InicializoDatosContribuyente(db::RecordSet& rs) {
    if (rs.fieldCount() == 0 || rs.eof()) return true;
    FTXTContribuyenteRazonSocial.setText(rs["MAE_RAZONSOCIAL"].toText());
    FTXTContribuyenteCalle.setText(rs["MAE_CALLE"].toText());
    FPLIContribuyenteNumero.setText(rs["MAE_NUMERO"].isNull() ? "0" : rs["MAE_NUMERO"].toText());
    FTXTContribuyenteBloque.setText(rs["MAE_BLOQUE"].toText());
    FTXTContribuyentePiso.setText(rs["MAE_PISO"].toText());
    FTXTContribuyenteDepto.setText(rs["MAE_DEPTO"].toText());
    db::RecordSet cp, provincia;
    if (!leer([&] {
            s_.GLO_SQLADO.GetRS(
                cp, s_.GLO_ConexionADO,
                "SELECT CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION, CPT_PROVINCIA FROM CODIGOPOSTAL "
                "WHERE CPT_CODIGO = ?",
                {rs["MAE_CODIGOPOSTAL"].isNull() ? db::Value()
                                                 : db::Value(rs["MAE_CODIGOPOSTAL"].toInt16())});
            // The province is looked up only when the postal code has one; otherwise its set stays
            // empty and the null test below picks the text to show.
            if (!cp.eof() && !cp["CPT_PROVINCIA"].isNull())
                s_.GLO_SQLADO.GetRS(provincia, s_.GLO_ConexionADO,
                                    "SELECT PCI_DESCRIPCION FROM PROVINCIAS WHERE PCI_CODIGO = ?",
                                    {db::Value(cp["CPT_PROVINCIA"].toInt16())});
        }))
        return false;
    if (cp.eof()) {
        host().msgBox("No existe el Codigo Postal que indica la cuenta", ui::msg::Critical, kAtencion);
        return false;
    }
    FTXTContribuyenteCpostal.setText(cp["CPT_CODIGOOFICIAL"].toText());
    FTXTContribuyenteCiudad.setText(cp["CPT_DESCRIPCION"].toText());
    LOC_CodigoPostalContribuyente = cp["CPT_CODIGO"].toInt16();
    // Two gaps are told apart: a postal code without a province shows the notice, while a province
    // code missing from PROVINCIAS leaves the box blank.
    if (cp["CPT_PROVINCIA"].isNull())
        FTXTContribuyenteProvincia.setText("Falta Cargar datos");
    else
        FTXTContribuyenteProvincia.setText(provincia.eof() ? "" : provincia["PCI_DESCRIPCION"].toText());
    const std::string identificacion = os::Trim(rs["MAE_CODIGOIDENTIFICACION"].toText());
    for (int i = 0; i < MCBXContribuyenteIdentificacion.listCount(); ++i)
        if (os::Trim(MCBXContribuyenteIdentificacion.list(i)) == identificacion)
            MCBXContribuyenteIdentificacion.setListIndex(i);
    business::MostrarDocumento(FMSKContribuyenteDNICUIT, identificacion, rs["MAE_DNICUIT"].toText(),
                               business::kMascaraDni);
    // The entry of the account's VAT condition code (the codes need not be positions).
    const int posicion = MCBXCondicionIva.findItemData(rs["MAE_SITUACIONIVA"].toInt32Or(-1));
    // A null or unlisted condition leaves the combo on its earlier choice.
    if (posicion >= 0) MCBXCondicionIva.setListIndex(posicion);
    return true;
}

// Without a unit there can be no account, so the account is zeroed and locked; any other unit
// unlocks it again.
void MFRMVentasComprasHacienda::FPLIContribuyenteCodigoUENCta_Change() {
    const bool sinUen = entero(FPLIContribuyenteCodigoUENCta) == 0;
    if (sinUen) FPLIContribuyenteCodigoCuenta.setText("0");
    bloquear(FPLIContribuyenteCodigoCuenta, sinUen);
}

// Unlike the settlement's own unit, this one may stay at 0, and it is checked in every mode.
void MFRMVentasComprasHacienda::FPLIContribuyenteCodigoUENCta_Validate(bool&) {
    if (saliendo() || entero(FPLIContribuyenteCodigoUENCta) == 0) return;
    elegirUen(FPLIContribuyenteCodigoUENCta);
}

// Looks up the taxpayer's account and keeps its record in LOC_RsContribuyente for the lost-focus
// handler. A failed read leaves valida false and so ends like an unknown account: record emptied,
// both boxes at 0 and the name blank. The cancel flag is left alone; sending the focus back is the
// lost-focus handler's task.
void MFRMVentasComprasHacienda::FPLIContribuyenteCodigoCuenta_Validate(bool&) {
    if (saliendo()) return;
    const std::int16_t uen = entero16(FPLIContribuyenteCodigoUENCta);
    const std::int32_t cuenta = entero(FPLIContribuyenteCodigoCuenta);
    bool valida = false;
    leer([&] { valida = business::ValidarCuenta(s_, uen, cuenta, "V", "C", LOC_RsContribuyente); });
    s_.GLO_Modo = ModoFormulario;
    if (!valida || LOC_RsContribuyente.eof()) {
        LOC_RsContribuyente = db::RecordSet();
        FPLIContribuyenteCodigoUENCta.setText("0");
        FPLIContribuyenteCodigoCuenta.setText("0");
        FTXTContribuyenteRazonSocial.setText("");
        return;
    }
    // The boxes are rewritten from the record found and not from the typed text, so number, name
    // and address come from the same row.
    FPLIContribuyenteCodigoUENCta.setText(LOC_RsContribuyente["MAE_CODIGOUEN"].toText());
    FPLIContribuyenteCodigoCuenta.setText(LOC_RsContribuyente["MAE_CODIGO"].toText());
    FTXTContribuyenteRazonSocial.setText(LOC_RsContribuyente["MAE_RAZONSOCIAL"].toText());
    InicializoDatosContribuyente(LOC_RsContribuyente);
    // The perceptions are the account's own: another taxpayer cannot carry them.
    const bool otro = entero(FPLIContribuyenteCodigoUENCta) != entero(FPLICodigoUENCta) ||
                      entero(FPLIContribuyenteCodigoCuenta) != entero(FPLICodigoCuenta);
    // Works both ways: with account 1-500, taxpayer 1-501 locks both perceptions, and going back
    // to 1-500 frees them.
    bloquear(FPDSPercIIBB, otro);
    bloquear(FPDSPercIVA, otro);
}

// Returns the focus to the unit when there is no account or its address data cannot be completed.
// The active test keeps it from pulling the focus while another window is in front.
void MFRMVentasComprasHacienda::FPLIContribuyenteCodigoCuenta_LostFocus() {
    if (!esActivo() || saliendo()) return;
    if (entero(FPLIContribuyenteCodigoCuenta) != 0 && InicializoDatosContribuyente(LOC_RsContribuyente))
        return;
    FPLIContribuyenteCodigoUENCta.setFocus();
}

void MFRMVentasComprasHacienda::FPLINumeroComprobante_LostFocus() {
    if (!esActivo() || saliendo() || ModoFormulario != "A") return;
    CompletarCAITalonario(camposCAI());
}

// At a COE point of sale the code is built from the voucher's own number, so it is written again
// each time the box gets the focus, along with an expiry equal to the settlement's date. Point of
// sale 3301 and number 1234 give 330100001234.
void MFRMVentasComprasHacienda::FTXTCAI_GotFocus() {
    if (ModoFormulario != "A") return;
    const std::int32_t sucursal = entero(FPLISucursalComprobante);
    if (!PuntoVentaCOE(sucursal)) return;
    MLBLCAI.setCaption("COE");
    // Four digits, eight digits and the terminator take 13 places; the box limits of 9999 and
    // 99999999 keep the text to that length.
    char coe[16];
    std::snprintf(coe, sizeof coe, "%04d%08d", static_cast<int>(sucursal),
                  static_cast<int>(entero(FPLINumeroComprobante)));
    FTXTCAI.setText(coe);
    FPDTVtoCAI.setText(FPDTFecha.text());
    FTXTCompFiscal.setText("N");
}

// The values are matched by position, so their order must follow the members of CamposCAI.
CamposCAI MFRMVentasComprasHacienda::camposCAI() {
    return {s_,
            *this,
            FTXTCAI,
            FPDTVtoCAI,
            FTXTCompFiscal,
            FPDTFecha,
            SCMDGrabar,
            FMSKDnicuit,
            FTXTLetracomprobante,
            FPLISucursalComprobante,
            FPLINumeroComprobante};
}

void MFRMVentasComprasHacienda::SCMDCAI_Click() {
    RegistrarCAI(camposCAI());
}

void MFRMVentasComprasHacienda::FPDTFecha_Validate(bool& cancel) {
    if (saliendo() || ModoFormulario != "A") return;
    const auto leida = db::DateTime::parse(FPDTFecha.text());
    if (!FPDTFecha.isValidDate() || FPDTFecha.isEmpty() || !leida) {
        host().msgBox("Se debe Ingresar una Fecha valida", ui::msg::Exclamation, kAtencion);
        cancel = true;
        return;
    }
    // The check works on a modifiable copy. When it refuses the date, the box is rewritten with
    // what the copy then holds; an accepted date stays as typed.
    db::DateTime fecha = *leida;
    bool valida = false;
    if (!leer([&] {
            valida = business::ValidarFechaComprobante(s_, business::PeriodosIvaSesion(s_), fecha,
                                                       s_.GLO_UltimaGeneracion, s_.GLO_FechaResto, "N",
                                                       s_.GLO_SubdiarioIva, ModoFormulario);
        })) {
        cancel = true;
        return;
    }
    if (!valida) {
        FPDTFecha.setText(fecha.ddmmyyyy());
        cancel = true;
    }
}

// The duplicate check needs the account as part of the key, so it waits until one has been
// entered.
void MFRMVentasComprasHacienda::FPDTFecha_LostFocus() {
    if (ModoFormulario != "A" || saliendo()) return;
    actualizarCotizacion();
    if (entero(FPLICodigoCuenta) > 0 && esActivo()) VerificarComprobanteRegistrado();
}

// With no currency selected yet, the rate is asked for the voucher's default currency; otherwise
// for the code held in the selected entry. A date that cannot be read falls back to the session's
// GLO_FechaResto.
void MFRMVentasComprasHacienda::actualizarCotizacion() {
    const db::DateTime fecha = db::DateTime::parse(FPDTFecha.text()).value_or(s_.GLO_FechaResto);
    leer([&] {
        if (MCBXMoneda.listIndex() < 0)
            business::ActualizarCotizacionMoneda(contextoMonedas(), "M", s_.GLO_MonedaComprobante, false,
                                                 fecha, FPDSCotizacionDolar, MCBXMoneda);
        else
            business::ActualizarCotizacionMoneda(
                contextoMonedas(), "C",
                static_cast<std::int16_t>(MCBXMoneda.itemData(MCBXMoneda.listIndex())), false, fecha,
                FPDSCotizacionDolar, MCBXMoneda);
    });
}

// Counts stored headers with the same voucher, account and date, in PARCIALCABEZA for kind P and
// in FINALCABEZA for any other. The date belongs to the key, so the same number on another day
// does not match. Only the fixed table name and prefix are joined into the text; what the user
// typed is bound.
void MFRMVentasComprasHacienda::VerificarComprobanteRegistrado() {
    const auto fecha = db::DateTime::parse(FPDTFecha.text());
    if (!fecha) return;
    const bool parcial = s_.GLO_TipoLiquidacion == "P";
    const std::string p = parcial ? "PAV_" : "FIV_";
    const std::string sql = "SELECT COUNT(*) FROM " + std::string(parcial ? "PARCIALCABEZA" : "FINALCABEZA") +
                            " WHERE " + p + "TIPOCOMPROBANTE = ? AND " + p + "CODIGOCOMPROBANTE = ? AND " +
                            p + "LETRACOMPROBANTE = ? AND " + p + "SUCURSALCOMPROBANTE = ? AND " + p +
                            "NUMEROCOMPROBANTE = ? AND " + p + "CODIGOUENCTA = ? AND " + p +
                            "CODIGOMAE = ? AND " + p + "FECHA = ?";
    bool existe = false;
    if (!leer([&] {
            db::RecordSet rs;
            s_.GLO_SQLADO.GetRS(
                rs, s_.GLO_ConexionADO, sql,
                {db::Value(s_.GLO_TipoComprobante), db::Value(FTXTCodigoComprobante.text()),
                 db::Value(FTXTLetracomprobante.text()), db::Value(entero16(FPLISucursalComprobante)),
                 db::Value(entero(FPLINumeroComprobante)), db::Value(entero16(FPLICodigoUENCta)),
                 db::Value(entero(FPLICodigoCuenta)), db::Value(fecha->dateOnly())});
            existe = !rs.eof() && rs[0].toInt32Or(0) > 0;
        }))
        return;
    if (!existe) return;
    host().msgBox("El Comprobante ya se encuentra Registrado", ui::msg::Exclamation, kAtencion);
    FPLICodigoCuenta.setFocus();
}

}  // namespace vouchers
