// The note's header: the account and what it decides (voucher type "CA"/"CC", VAT rates, the VAT
// perception), the voucher code with its currency and groupings, the date, and the supplier's
// voucher and CAI data.
#include "business/CuentasAlertas.h"
#include "business/Cuit.h"
#include "business/ValidacionesComprobante.h"
#include "business/ValidarControlesGeneral.h"
#include "business/journal/Comprobantes.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "vouchers/AgrupacionesComprobante.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"

#include <cstdlib>

namespace vouchers {
namespace {

// Checks the header fields as they are typed and turns the chosen account into the note's type,
// letter, tax rates and voucher data. InicializarControlesCuenta works from the account row and
// then calls InicializarControles, which loads the voucher code, checks its journal model, sets
// the currency and empties the grid. Both stop with false at the first step that refuses, and what
// earlier steps set stays set. Much of the data passes through the session's GLO_ fields, so a
// step must not run before the one that fills them.
constexpr const char* kAtencion = "Atención";
constexpr const char* kSinCondicionIva = "No exite Condicion de IVA en la Tabla";

// A null column reads as 0. For MAE_SITUACIONIVA this makes a missing situation equal to situation
// 0, which goes on to read the VAT perception.
std::int16_t entero16(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(v.toInt32Or(0));
}

}  // namespace

void MFRMComprasAjustes::conectarEncabezado() {
    conectarCuenta();
    FTXTLetracomprobante.setMaxLength(1);
    // Amounts carry no sign: the range starts at 0, and the direction comes from the debit or
    // credit side of the grid rows.
    for (ui::DecimalBox* d :
         {&FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB, &FPDSTotal}) {
        d->setDecimals(2);
        d->setRange("0", "9999999.99");
    }
    // These fields are filled by the program from the account, the voucher code or the totals, so
    // typing in them is blocked.
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTCodigoComprobante, &FTXTComprobante, &FTXTNombre, &FPLIDNICUIT,
                                          &FMSKDnicuit, &FTXTCondicionIVA, &FPDSSubtotal, &FPDSTotal})
        bloquear(*e, true);

    // Acts only on a new note that is not being closed, so leaving the form is never held up by an
    // empty letter. Case and spaces are forgiven: "b" passes and is written back as "B".
    FTXTLetracomprobante.onValidate = [this](bool& c) {
        if (saliendo() || ModoOperacion != "A") return;
        const std::string letra = os::asciiUpper(os::Trim(FTXTLetracomprobante.text()));
        if (letra.empty()) {
            host().msgBox("Se debe Ingresar un Valor", ui::msg::Exclamation, kAtencion);
            c = true;
            return;
        }
        // Only the letters of a received voucher: A, B, C or M.
        if (letra.find_first_not_of("ABCM") != std::string::npos) {
            host().msgBox("Valor invalido", ui::msg::Exclamation, kAtencion);
            c = true;
            return;
        }
        FTXTLetracomprobante.setText(letra);
    };
    FPLINumeroComprobante.onLostFocus = [this] {
        if (esActivo() && !saliendo() && ModoOperacion == "A") CompletarCAITalonario(camposCAI());
    };
    // The condition is evaluated when it is called, not now, so a mode set after this wiring still
    // counts.
    ConectarCamposCAI(camposCAI(), [this] { return saliendo() || ModoOperacion != "A"; });
    SCMDCAI.onClick = [this] { RegistrarCAI(camposCAI(), true); };
    FPDTFecha.onValidate = [this](bool& c) { FPDTFecha_Validate(c); };
    FPDTFecha.onLostFocus = [this] {
        if (ModoOperacion == "A" && esActivo()) actualizarCotizacion();
    };
}

// Returns false to refuse the account. RsCuenta must hold the account's row before the situation
// and rates are derived from it.
bool MFRMComprasAjustes::InicializarControlesCuenta() {
    // A read that fails refuses the account, with the error shown.
    return forms::ConManejoError(host(), false, [&] {
        if (!mostrarCuenta(business::kMascaraDniCuenta)) return false;
        const db::RecordSet& c = RsCuenta;
        // The letter starts as a blank, so the previous account's letter cannot carry over.
        s_.GLO_LetraComprobante = " ";
        leerCodigoPostalCuenta();
        const std::int16_t situacion = entero16(c["MAE_SITUACIONIVA"]);
        if (!leerCondicionIvaCuenta()) return false;
        // The type has to be in the session before InicializarControles runs, because the voucher
        // code is looked up with it.
        s_.GLO_TipoComprobante = DiscriminaIVA ? "CA" : "CC";
        // The perception rates belong to the account read: another account starts without them.
        TasaPercepcionIVA = MinimoPercepcionIVA = TasaPercepcionIIBB = 0;
        // Situation 4 locks the tax fields and works with zero rates. The lock must come before
        // InicializarControles, since CargarPercepciones reads it from FPDSIVA to decide whether
        // the perception field stays locked.
        if (situacion == 4) {
            HabilitarImpuestos(false);
            mostrarImporte(FPDSIVA, 0);
            TasaIVA = TasaAdicional = 0;
        } else {
            HabilitarImpuestos(true);
            s_.GLO_SQLADO.GetRS(RsImpuesto, s_.GLO_ConexionADO,
                                "SELECT * FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 1 AND ITO_CODIGO = 1",
                                {});
            if (RsImpuesto.eof()) {
                host().msgBox(kSinCondicionIva, ui::msg::Exclamation, kAtencion);
                return false;
            }
            // The general rate applies to every situation other than 4, the additional one to
            // situation 1 alone: an account in situation 0 gets TasaIVA and a TasaAdicional of 0.
            TasaIVA = RsImpuesto["ITO_PORCENTAJE"].toDoubleOr(0);
            TasaAdicional = situacion == 1 ? RsImpuesto["ITO_TASAADICIONAL"].toDoubleOr(0) : 0;
        }
        // Only situation 0 reads the perception; the others keep the zero rates set above.
        if (situacion == 0 && !leerPercepcionIvaCuenta()) return false;
        if (!InicializarControles()) return false;
        FTXTCodigoComprobante.setText(s_.GLO_CodigoComprobante);
        FTXTLetracomprobante.setText(s_.GLO_LetraComprobante);
        cuentaDelCAI();
        return true;
    });
}

// Also empties the rows when it succeeds, so changing the voucher code discards typed imputations.
// A missing code or a refused journal model clears the voucher's name and returns false.
bool MFRMComprasAjustes::InicializarControles() {
    business::DatosComprobante d;
    d.Letra = s_.GLO_LetraComprobante;
    if (!business::CargarTalonarioComprobante(s_, treasury::ParametrosContablesSesion(s_), nullptr,
                                              ModoOperacion, s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante,
                                              0, d)) {
        host().msgBox("Comprobante Inexistente", ui::msg::Exclamation, kAtencion);
        s_.GLO_DenominacionComprobante.clear();
        return false;
    }
    // The steps below take the accounting document, subdiary and currency from the session, so the
    // loaded data is passed there first.
    business::PasarASesion(s_, d);
    // The code's legend fills the memo only when neither the user nor the opener wrote in it.
    if (!d.Leyenda.isNull() && os::Trim(FPMEObservaciones.text()).empty())
        FPMEObservaciones.setText(d.Leyenda.toText());
    if (!business::VerificarModeloAsiento(s_, s_.GLO_UenProceso, s_.GLO_DocContable, s_.GLO_SubdiarioIva,
                                          ModoOperacion)) {
        s_.GLO_DenominacionComprobante.clear();
        return false;
    }
    if (!business::ActualizarCotizacionMoneda(contextoMonedas(), "M", s_.GLO_MonedaComprobante, false,
                                              fechaNota(), FPDSCotizacionDolar, MCBXMoneda))
        return false;
    FTXTComprobante.setText(s_.GLO_DenominacionComprobante);
    nombrarComprobanteEnTitulo();
    FTXTCodigoComprobante.setText(s_.GLO_CodigoComprobante);
    CargarPercepciones();
    // With no account loaded the groupings are skipped, and that does not count as a failure.
    if (!RsCuenta.eof() && !LlenarAgrupacionesComprobante(s_, MDBCAgrupacion, uenCuenta(), cuenta(),
                                                          s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante))
        return false;
    // The rows are rebuilt last because the default side of a row depends on
    // GLO_AfectacionComprobante, which belongs to the voucher code.
    QuitarRenglones();
    return true;
}

void MFRMComprasAjustes::FPDTFecha_Validate(bool& cancel) {
    if (saliendo() || ModoOperacion != "A") return;
    std::optional<db::DateTime> dia = db::DateTime::parse(FPDTFecha.text());
    // The missing value is tested first, so dia is dereferenced below only when the text was
    // parsed.
    if (!dia || FPDTFecha.isEmpty() || !FPDTFecha.isValidDate()) {
        host().msgBox("Se debe Ingresar una Fecha valida", ui::msg::Exclamation, kAtencion);
        cancel = true;
        return;
    }
    db::DateTime fecha = dia->dateOnly();
    // A check that cannot be made refuses the date, with the error shown.
    const bool valida = forms::ConManejoError(host(), false, [&] {
        return business::ValidarFechaComprobante(s_, business::PeriodosIvaSesion(s_), fecha,
                                                 s_.GLO_UltimaGeneracion, s_.GLO_FechaResto, "N",
                                                 s_.GLO_SubdiarioIva, ModoOperacion);
    });
    if (!valida) {
        // A refused date is written back in day, month, year form, and cancel keeps the user on
        // the field.
        FPDTFecha.setText(fecha.ddmmyyyy());
        cancel = true;
    }
}

}  // namespace vouchers
