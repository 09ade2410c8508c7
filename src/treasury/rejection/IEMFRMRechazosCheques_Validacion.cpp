// A rejection's checks: the numbered field check (ValidarCampo), the whole check before a save or a
// deletion (ValidarForm), the two-step save button and the header's leave handlers with the bank lookup.
// A check that meets an unexpected error shows it and refuses, so that no unchecked rejection is posted.
#include "business/ValidacionesComprobante.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"

#include <cmath>
#include <optional>
#include <string>

namespace treasury::rejection {

namespace {

constexpr const char* kTituloPop = "Mensaje de Validación";
constexpr const char* kVencimientoInvalido = "Vencimiento Inválido";
constexpr const char* kVencimientoCerrado = "Vencimiento corresponde a período cerrado de Cuenta Corriente";
// A note's due date may lie this many days before the entry date and this many after it.
constexpr int kDiasAntesVencimiento = 7, kDiasDespuesVencimiento = 1825;

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
bool vacio(const ui::Edit& e) {
    return recortado(e.value()).empty();
}
std::string texto(const db::Value& v) {
    return v.toText();
}
// A row read and holding something.
bool conFila(const data::Recordset& rs) {
    return data::TieneFila(&rs);
}
// The mask's text has to be exactly eight digits long: "05032024" is parsed as "05/03/2024", while
// a half-typed or empty box gives nullopt instead of an error.
std::optional<db::DateTime> fechaDeCaja(const std::string& ddmmaaaa) {
    if (ddmmaaaa.size() != 8) return std::nullopt;
    return db::DateTime::parse(ddmmaaaa.substr(0, 2) + "/" + ddmmaaaa.substr(2, 2) + "/" +
                               ddmmaaaa.substr(4));
}

}  // namespace

// An empty box and "0" both mean that the side names no account. ValidarLado passes such a side
// without checking it, and RecalcularTotales leaves its note's amount as it was.
bool IEMFRMRechazosCheques::CuentaFijada(const Lado& l) {
    const std::string t = recortado(l.codigoCuenta.value());
    return !t.empty() && t != "0";
}

// With nothing chosen in the combo the answer is class 2, so a caller gets a usable number even
// before the first choice.
std::uint8_t IEMFRMRechazosCheques::ClaseValor() const {
    return McboClaseValor.listIndex() < 0
               ? std::uint8_t{2}
               : static_cast<std::uint8_t>(forms::ObtenerItemDataCombo(McboClaseValor));
}

// Empty when the box doesn't hold a full date. The two callers differ on that: FallaVencimiento
// refuses the due date, FallaPop goes on with an empty date in its key.
std::optional<db::DateTime> IEMFRMRechazosCheques::FechaIngresoTipeada() {
    return fechaDeCaja(recortado(FmskFechaIngreso.unFmtText()));
}

// ---- the field checks

std::string IEMFRMRechazosCheques::FallaCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    using documents::ObligatorioEncabezado;
    // Both sides share one set of cases by subtracting the side's base: field 34 gives 34 - 25 = 9
    // and field 57 gives 57 - 48 = 9, the account in both. A new side field has to keep the same
    // offset on both sides.
    if ((campo >= 33 && campo <= 46) || (campo >= 56 && campo <= 69))
        return FallaCampoLado(campo <= 46 ? LadoIngreso : LadoSalida, campo - (campo <= 46 ? 25 : 48),
                              control, etiqueta);
    switch (campo) {
        case 8:
            return documents::ComboObligatorio(*this, McboClaseValor, etiqueta);
        case 9:
            if (vacio(FintBanco)) return ObligatorioEncabezado(etiqueta);
            // The fill has to run before the test, which looks at PR_Aux_Banco and not at the
            // typed code.
            LlenarCampo(10);
            return conFila(PR_Aux_Banco) ? "" : "Banco Inexistente";
        case 12: {
            if (recortado(FtxtCheque.text()).empty()) return ObligatorioEncabezado(etiqueta);
            LlenarCampo(13);
            if (!conFila(PR_Aux_Documento)) return "Cheque Inexistente";
            const db::Value estado = data::CampoSiHay(&PR_Aux_Documento, "DOC_ESTADODOC");
            // Just a deposited cheque or one that has gone out can be rejected. A null state is
            // refused as well, because neither branch of the posting would know what to reverse.
            if (estado.isNull() ||
                (estado.toInt32() != kEstadoDocDepositado && estado.toInt32() != kEstadoDocSalida))
                return "Valor no Permitido";
            return "";
        }
        case 20: {
            std::optional<db::DateTime> fecha;
            return documents::ValidarFechaIngresoDocumento(s_, FmskFechaIngreso, etiqueta, fecha);
        }
        case 22:
            return recortado(FtxtReferencia.text()).empty() ? ObligatorioEncabezado(etiqueta) : "";
        case 24:
            // The rows the posting depends on are tested before the amount, so a missing one is
            // named even when the total is wrong too. The total itself has to be above zero: 0.00
            // is refused.
            if (!conFila(PR_Aux_Operador)) return "Operador Inexistente";
            if (!conFila(PR_Aux_DocContable)) return "Documento Contable Inexistente";
            if (!conFila(PR_Aux_TipComprobante)) return "Tipo de Comprobante Inexistente";
            if (!conFila(PR_Aux_CodComprobante)) return "Codigo de Comprobante Inexistente";
            if (vacio(FdblValoresTotal)) return ObligatorioEncabezado(etiqueta);
            return documents::MontoCaja(FdblValoresTotal) <= db::Currency{} ? "Total Rechazo Incorrecto" : "";
        case 80: {
            const std::string t = recortado(FmskVenCtaBan.unFmtText());
            if (t.empty()) return ObligatorioEncabezado(etiqueta);
            return forms::ValidarFecha("DDMMAAAA", t) ? "" : "Fecha Invalida";
        }
        case 98:
            return FallaRegularizacion();
        case 99:
            // Joins the two sides' answers: the field passes just when both are empty, and when
            // both notes are held the message carries both texts.
            return FallaPop(LadoIngreso, "RZCDB", "D") + FallaPop(LadoSalida, "RZCCR", "C");
        default:
            return "";
    }
}

// A side's field: `d` the offset from the side's first field (25 Ingreso, 48 Salida).
std::string IEMFRMRechazosCheques::FallaCampoLado(Lado& l, int d, ui::Control&, const std::string& etiqueta) {
    using documents::ObligatorioEncabezado;
    // The side is told by its address, so `l` has to be the form's own LadoIngreso or LadoSalida.
    // A copy of the Ingreso side would be taken for the Salida one.
    const bool ingreso = &l == &LadoIngreso;
    switch (d) {
        case 8:  // the account's UEN (0, as empty, names none)
            if (documents::NumeroTexto(l.uenCuenta.value()) == 0) return "";
            return conexionLectura(s_)
                           .query("SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                                  {db::Value(NumeroCaja(l.uenCuenta))})
                           .eof()
                       ? "Uen Inexistente"
                       : "";
        case 9:  // the account
            // Dropped before anything else, so that a cleared box or a denied account can't leave
            // the former account's row behind for later readers.
            l.cuenta.reset();
            if (!CuentaFijada(l)) return "";
            // The permission is asked before the account is read, with the letter of the current
            // action, so a denied user gets the same answer whether or not the account exists.
            if (!permisos::VerificarRestriccionUsuario(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "1",
                                                       recortado(l.uenCuenta.value()),
                                                       recortado(l.codigoCuenta.value()), "", "",
                                                       ObtenerLetraAccion(static_cast<std::uint8_t>(Action))))
                return "Acceso Denegado por Módulo de Seguridad";
            LlenarCampoLado(l, 10, nullptr, nullptr);
            return conFila(l.cuenta) ? "" : "Cuenta Inexistente";
        case 12: {  // the note's voucher code
            // The old row goes first here too, since the currency check (offset 18) reads
            // TCC_MONEDA from it. An empty box is accepted: the note is optional, and without it
            // ValidarLado skips the note's other fields.
            l.codigo.reset();
            if (recortado(l.codNota.unFmtText()).empty()) return "";
            LlenarCampoLado(l, 13, nullptr, nullptr);
            if (!conFila(l.codigo)) return "Codigo Debito/Credito Inexistente";
            if (texto(data::CampoSiHay(&l.codigo, "TCC_TIPO")) != "MC")
                return "Tipo de Comprobante no Permitido";
            // Each side takes one code alone: RZCDB charges the side the cheque came in by, RZCCR
            // credits the side it went to. GrabarDCCtaCte writes these same two as the concept.
            if (texto(data::CampoSiHay(&l.codigo, "TCC_CODIGO")) != (ingreso ? "RZCDB" : "RZCCR"))
                return "Codigo de Comprobante no Permitido";
            return "";
        }
        case 15:
            return documents::ComboObligatorio(*this, l.agrupacion, etiqueta);
        case 16:
            return recortado(l.detalle.text()).empty() ? ObligatorioEncabezado(etiqueta) : "";
        case 17:
            return FallaVencimiento(l);
        case 18: {
            if (vacio(l.codigoMoneda)) return ObligatorioEncabezado(etiqueta);
            LlenarCampoLado(l, 19, nullptr, nullptr);
            if (!conFila(l.moneda)) return "Moneda Inexistente.";
            // A null MON_TIPOUSO counts as 0 and passes. The voucher code may also fix the
            // currency: with TCC_MONEDA 2 a typed 1 is refused, while 0, null or no code row
            // accepts any permitted currency.
            if (data::CampoSiHay(&l.moneda, "MON_TIPOUSO").toInt32Or(0) > 1) return "Moneda no Permitida.";
            const std::int32_t monedaCodigo = data::CampoSiHay(&l.codigo, "TCC_MONEDA").toInt32Or(0);
            if (monedaCodigo > 0 && monedaCodigo != documents::NumeroTexto(l.codigoMoneda.value()))
                return "Moneda no Permitida.";
            return "";
        }
        case 21:
            return documents::MontoCaja(l.cambio) <= db::Currency{} ? ObligatorioEncabezado(etiqueta) : "";
        default:
            return "";
    }
}

// The note's due date: a date, not in the closed current-account period, from a week before the entry
// date to five years after it.
std::string IEMFRMRechazosCheques::FallaVencimiento(Lado& l) {
    const std::string t =
        recortado(forms::CMObtieneValorControl(*this, l.vencimiento, false, false, "AAAAMMDD", 0, false));
    // The checks run from the text to its meaning: readable date, closed period, then distance
    // from the entry date. The closed period comes before the range and so gets its own message;
    // an unreadable entry date also counts as an invalid due date.
    if (t.empty() || !forms::ValidarFecha("AAAAMMDD", t)) return kVencimientoInvalido;
    const std::optional<db::DateTime> vence = db::DateTime::parse(t);
    if (!vence) return kVencimientoInvalido;
    if (EsPeriodoCerradoCtaCte(s_, conexionLectura(s_), *vence)) return kVencimientoCerrado;
    const std::optional<db::DateTime> ingreso = FechaIngresoTipeada();
    if (!ingreso) return kVencimientoInvalido;
    // The difference of the serials is rounded to whole days before the limits are applied, and
    // both limits are included. With an entry date of 10 March, 3 March gives -7 and passes, 2
    // March gives -8 and is refused.
    const double dias = std::round(vence->toSerial() - ingreso->toSerial());
    if (dias < -kDiasAntesVencimiento || dias > kDiasDespuesVencimiento) return kVencimientoInvalido;
    return "";
}

// A value regularised by a document other than its rejection.
std::string IEMFRMRechazosCheques::FallaRegularizacion() {
    const auto parte = [&](const char* c) { return data::CampoSiHay(&PR_Aux_Documento, c).toInt32Or(0); };
    const std::int32_t recSuc = parte("DOC_REC_SUCURSAL"), recCar = parte("DOC_REC_CARATULA"),
                       regSuc = parte("DOC_REG_SUCURSAL"), regCar = parte("DOC_REG_CARATULA");
    // A null part reads as 0, and with any of the four below 1 there is nothing to compare, so the
    // cheque passes. Rejected by 1/500 and regularised by 1/500 passes too; regularised by 1/620
    // is refused.
    if (recSuc < 1 || recCar < 1 || regSuc < 1 || regCar < 1) return "";
    return regSuc != recSuc || regCar != recCar ? "Cheque/Cupon Regularizado Externamente" : "";
}

// The side's note held by a live payment-order request.
std::string IEMFRMRechazosCheques::FallaPop(Lado& l, const char* concepto, const char* letra) {
    const std::string uen = recortado(l.uenCuenta.value());
    // Without an account's UEN or a note code this side has no note that a request could hold.
    if (uen.empty() || uen == "0" || recortado(l.codNota.unFmtText()).empty()) return "";
    std::int32_t numero = 0;
    if (TieneImputaciones) {
        db::RecordSet& r = *PR_Det_DetImpCaratula;
        // The note's number isn't on the form, so it is taken from the carátula's first line of
        // entity type 1 with this side's effect and a filled entity and key. Lines with other
        // effects or entity types are passed over.
        for (r.moveFirst(); !r.eof(); r.moveNext()) {
            const std::string entidad = texto(r["IMD_CODIGOENTIDAD"]),
                              clave = texto(r["IMD_CLAVEMOVIMIENTO"]);
            if (r["IMD_TIPOENTIDAD"].toInt32Or(0) != 1 || texto(r["IMD_AFECTACION"]) != l.afectacion ||
                entidad.empty() || entidad == "0" || clave.empty() || clave == "0")
                continue;
            // The key is laid out by GrabarDCCtaCte as a letter, five digits of UEN and ten of
            // number, so the number starts at position 6: "D000030000000042" gives "0000000042",
            // that is 42. A short or non-numeric key gives 0. Both places have to change together.
            const std::string cifras = clave.size() > 6 ? clave.substr(6, 10) : std::string();
            numero = !cifras.empty() && cifras.find_first_not_of("0123456789") == std::string::npos
                         ? std::stoi(cifras)
                         : 0;
            break;
        }
    }
    const std::optional<db::DateTime> fecha = FechaIngresoTipeada();
    // These parts have to match the movement key that GrabarDCCtaCte writes (entity, account,
    // concept, letter, the rejection's UEN, number and entry date), or a request holding the note
    // won't be found.
    ClaveComprobanteCtaCte k;
    k.TipoEntidad = 1;
    k.UenCuenta = NumeroCaja(l.uenCuenta);
    k.CodigoCuenta = documents::NumeroTexto(l.codigoCuenta.value());
    k.TipoConcepto = "MC";
    k.Concepto = concepto;
    k.Letra = letra;
    k.PuntoVenta = NumeroCaja(FintUenRechazo);
    k.Numero = numero;
    k.Fecha = fecha ? fecha->ddmmyyyy() : std::string();
    std::int16_t uenPop = 0;
    std::int32_t numeroPop = 0, caratulaPop = 0;
    if (!BuscarPopMovimiento(s_, k, 1, uenPop, numeroPop, caratulaPop)) return "";
    return business::TextoMovimientoEnPop("MC", concepto, letra, std::to_string(k.PuntoVenta),
                                          std::to_string(numero), fecha.value_or(db::DateTime{}),
                                          std::int16_t{1}, {uenPop, numeroPop, std::to_string(caratulaPop)});
}

bool IEMFRMRechazosCheques::ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    return forms::ConManejoError(host(), false, [&] {
        // FallaCampo returns the reason as text and an empty text means accepted. kComboRechazado
        // refuses with no box from here; any other text goes to RechazarCampo with the control at
        // fault.
        const std::string falla = FallaCampo(campo, control, etiqueta);
        if (falla.empty()) return true;
        if (falla == documents::kComboRechazado) return false;
        documents::RechazarCampo(*this, Stabsolapas, solapa::Totales, ScmdGrabar, control, falla,
                                 campo == 99 ? kTituloPop : forms::kTituloValidacion);
        return false;
    });
}

// ---- the check before a save or a deletion

bool IEMFRMRechazosCheques::ValidarForm() {
    return forms::ConManejoError(host(), false, [&] {
        // The whole check goes on just while the save button is the active control; otherwise it
        // refuses without a message.
        if (!forms::EsControlActivo(*this, ScmdGrabar)) return false;
        const db::Value origen = data::CampoSiHay(&PR_Aux_Documento, "DOC_ORIGENDOC");
        // A null origin, as when no cheque row was read, makes both flags false: then neither the
        // Ingreso side nor the bank due date is asked for.
        const bool recibido = !origen.isNull() && origen.toInt32() == kOrigenDocTerceros;
        const bool propio = !origen.isNull() && origen.toInt32() == kOrigenDocPropio;
        if (Action == 3) {
            // A deletion skips the typed fields and asks whether the rejection can still be
            // undone: not regularised elsewhere, access to the accounts it touched (34 and 57 both
            // reach the account case), no due date in a closed period, and no payment-order
            // request holding its notes.
            if (!ValidarCampo(98, ScmdSalir, "Numero de Cheque")) return false;
            if (recibido && CuentaFijada(LadoIngreso) &&
                !ValidarCampo(34, LadoIngreso.codigoCuenta, "Codigo Cuenta Ingreso"))
                return false;
            if (CuentaFijada(LadoSalida) &&
                !ValidarCampo(57, LadoSalida.codigoCuenta, "Codigo Cuenta Salida"))
                return false;
            if (TieneVencimientoCerradoCaratula(s_, conexionLectura(s_), GI_Cla_CAR_SUCURSAL,
                                                GL_Cla_CAR_CARATULA)) {
                host().msgBox(kVencimientoCerrado, ui::msg::Exclamation, forms::kTituloValidacion);
                return false;
            }
            return ValidarCampo(99, FdblValoresTotal, "Existencia Pop");
        }
        const struct {
            int campo;
            ui::Control& control;
            const char* etiqueta;
        } cabecera[] = {{9, FintBanco, "Codigo de Banco"},
                        {12, FtxtCheque, "Numero de Cheque"},
                        {20, FmskFechaIngreso, "Fecha de Ingreso"},
                        {22, FtxtReferencia, "Referencia"}};
        // The table's order is the order of the messages, and the first refusal ends the check.
        // Bank comes before cheque, as the cheque is looked up after its bank.
        for (const auto& c : cabecera)
            if (!ValidarCampo(c.campo, c.control, c.etiqueta)) return false;
        if (recibido && !ValidarLado(LadoIngreso)) return false;
        if (!ValidarLado(LadoSalida)) return false;
        // The bank due date is needed for an own cheque, and for a third-party one just when
        // FtxtBoletaCtaBan is filled.
        if (((recibido && !vacio(FtxtBoletaCtaBan)) || propio) &&
            !ValidarCampo(80, FmskVenCtaBan, "Venc. Cta. Bancaria"))
            return false;
        return ValidarCampo(24, FdblValoresTotal, "Total Rechazo");
    });
}

// A side with an account: its UEN and account, and with a note the note's fields.
bool IEMFRMRechazosCheques::ValidarLado(Lado& l) {
    if (!CuentaFijada(l)) return true;
    const bool ingreso = &l == &LadoIngreso;
    const int base = l.primerCampo;
    const struct {
        int desplazamiento;
        ui::Control& control;
        const char* ing;
        const char* egr;
    } campos[] = {{8, l.uenCuenta, "Uen Cuenta Ingreso", "Uen Cuenta Salida"},
                  {9, l.codigoCuenta, "Codigo Cuenta Ingreso", "Codigo Cuenta Salida"},
                  {12, l.codNota, "Codigo Debito Ingreso", "Codigo Credito Salida"},
                  {15, l.agrupacion, "Agrupacion Debito Ingreso", "Agrupacion Credito Salida"},
                  {16, l.detalle, "Detalle Debito Ingreso", "Detalle Credito Salida"},
                  {17, l.vencimiento, "Venc. Debito Ingreso", "Venc. Credito Egreso"},
                  {18, l.codigoMoneda, "Moneda Debito Ingreso", "Moneda Credito Egreso"},
                  {21, l.cambio, "Cambio Debito Ingreso", "Cambio Credito Egreso"}};
    // The rows are in ascending offset, which lets the `break` below drop the rest once the
    // optional note is missing. Offset 12 also has to stay ahead of 18, because it reads the code
    // row whose currency 18 compares. On the Ingreso side, base 25, they become fields 37 and 43.
    const bool conNota = !recortado(l.codNota.unFmtText()).empty();
    for (const auto& c : campos) {
        if (c.desplazamiento > 9 && !conNota) break;
        if (!ValidarCampo(base + c.desplazamiento, c.control, ingreso ? c.ing : c.egr)) return false;
    }
    return true;
}

// ---- the save button: "Aceptar" walks to the bank account (once) and the totals, "Grabar" saves

void IEMFRMRechazosCheques::ScmdGrabar_Click() {
    const auto titulo = [&] {
        ScmdGrabar.setCaption(Stabsolapas.tab() + 1 == solapa::Totales ? "Grabar" : "Aceptar");
    };
    const auto habilitar = [&](bool si) {
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&SfrmFondo, &ScmdGrabar, &ScmdRehacer, &ScmdSalir})
            c->setEnabled(si);
    };
    // Each normal path returns true, even one where a check refused, so a false `ok` stands for an
    // unexpected error. The end of the method then enables the buttons again, since the error may
    // have come after habilitar(false).
    const bool ok = forms::ConManejoError(host(), false, [&] {
        if (Action == 1) {
            // Stops at the bank tab once, while it is enabled and not yet loaded, so its data has
            // been shown before the totals. The solapa numbers count from 1 and the tab control
            // from 0, hence the - 1.
            if (Stabsolapas.tabEnabled(solapa::CuentaBancaria - 1) &&
                !EsSolapaCargada(solapa::CuentaBancaria)) {
                IrASolapa(solapa::CuentaBancaria);
                SfrmCtaBan.refresh();
                return true;
            }
            // The caption is the state of the two steps: the save runs just when the button reads
            // "Grabar". Changing that text in one place alone would leave the button unable to
            // save.
            if (ScmdGrabar.caption() == "Grabar") {
                if (!ValidarForm()) {
                    titulo();
                    return true;
                }
                // Raised before the button is disabled, so that a loss of focus caused by that
                // finds the flag up and ScmdGrabar_LostFocus skips its cancel step.
                RecienGrabado = true;
                habilitar(false);
                const bool grabado = GrabarForm();
                // A failed posting keeps the rejection typed on the form, with its cheque lock.
                if (grabado) Reinicializar();
                habilitar(true);
                if (grabado) {
                    if (!forms::EsControlActivo(*this, ftxtprimerfoco)) ftxtprimerfoco.setFocus();
                    if (!forms::EsControlActivo(*this, McboClaseValor)) McboClaseValor.setFocus();
                }
                return true;
            }
            // Already on the totals, the click changes the caption and nothing else; it takes the
            // next one to save.
            if (Stabsolapas.tab() + 1 == solapa::Totales) {
                ScmdGrabar.setCaption("Grabar");
                return true;
            }
            IrASolapa(solapa::Totales);
            SfrmTotales.refresh();
            return true;
        }
        if (Action == 3) {
            if (!ValidarForm()) {
                titulo();
                return true;
            }
            RecienGrabado = true;
            habilitar(false);
            const bool borrado = GrabarForm();
            habilitar(true);
            // The form is cleared and closed after a successful deletion alone. When it fails, the
            // rejection stays on screen with its buttons enabled.
            if (borrado) {
                Reinicializar();
                SCMDSalir_Click();
            }
        }
        return true;
    });
    if (!ok) {
        habilitar(true);
        if (Action == 1) titulo();
    }
}

// A tab change made by the form itself, handled as the user's (the change raises the tab's click).
void IEMFRMRechazosCheques::IrASolapa(int n) {
    // Has to be set before setTab, since that call raises the tab's click. `n` counts from 1, the
    // control from 0.
    HabilitaClickSolapas = true;
    Stabsolapas.setTab(n - 1);
    SfrmFondo.refresh();
}

void IEMFRMRechazosCheques::ScmdGrabar_LostFocus() {
    // Leaving the button takes the caption back to the first step, so coming back asks for
    // "Aceptar" again before a save. The flag is used up by a single loss of focus.
    ScmdGrabar.setCaption("Aceptar");
    if (RecienGrabado) {
        RecienGrabado = false;
        return;
    }
    forms::CMCancelLostFocus(*this, ScmdGrabar, {&ScmdSalir});
}

// ---- the header's leave handlers and the bank lookup

void IEMFRMRechazosCheques::ConectarValidacion() {
    ScmdGrabar.onLostFocus = [this] { ScmdGrabar_LostFocus(); };
    FintBanco.onLostFocus = [this] { FintBanco_LostFocus(); };
    ScmdAyuBancos.onClick = [this] { ScmdAyuBancos_Click(); };
    McboClaseValor.onLostFocus = [this] { Encabezado(McboClaseValor, 8, "Tipo de Valor"); };
    FmskFechaIngreso.onLostFocus = [this] { Encabezado(FmskFechaIngreso, 20, "Fecha de Ingreso"); };
    FtxtReferencia.onLostFocus = [this] {
        if (Encabezado(FtxtReferencia, 22, "Referencia"))
            forms::MostrarSolapaControlActivo(*this, Stabsolapas, documents::SolapasDe(*this));
    };
    FdblComision.onLostFocus = [this] { FdblComision_LostFocus(); };
    FdblCambio.onLostFocus = [this] { forms::CMCancelLostFocus(*this, FdblCambio, {&ScmdSalir}); };
}

bool IEMFRMRechazosCheques::Encabezado(ui::Control& control, int campo, const char* etiqueta) {
    return forms::ConManejoError(host(), false, [&] {
        // False means either that the leave was cancelled or that the field was refused, so a
        // caller may go on to the next step on true alone.
        if (forms::CMCancelLostFocus(*this, control, {&ScmdSalir})) return false;
        return ValidarCampo(campo, control, etiqueta);
    });
}

void IEMFRMRechazosCheques::FintBanco_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FintBanco, {&ScmdAyuBancos, &ScmdAyuCheques, &ScmdSalir}))
            return true;
        // A typed 0 is the shortcut to the bank help, which does its own check and moves on to the
        // cheque; the check below is therefore skipped.
        if (recortado(FintBanco.value()) == "0") {
            ScmdAyuBancos_Click();
            return true;
        }
        if (ValidarCampo(9, FintBanco, "Codigo de Banco")) LlenarCampo(11, &FtxtNombreBanco);
        return true;
    });
}

void IEMFRMRechazosCheques::ScmdAyuBancos_Click() {
    forms::ConManejoError(host(), false, [&] {
        setMousePointer(ui::MousePointer::Hourglass);
        const auto fila = documents::ElegirEnAyuda(s_, *this, "MFRMAyuBancos", {});
        SfrmFondo.refresh();
        if (fila) {
            std::string codigo = documents::ColumnaAyuda(*fila, "BCO_CODIGO");
            // The box is written just when the chosen code differs from the typed one. Closing the
            // help without a choice leaves the box alone, and the check below then runs on what
            // was there.
            if (codigo != recortado(FintBanco.value()))
                forms::CMAsignaControl(*this, FintBanco, false, "", codigo);
        }
        setMousePointer(ui::MousePointer::Default);
        if (!ValidarCampo(9, FintBanco, "Codigo de Banco")) return true;
        LlenarCampo(11, &FtxtNombreBanco);
        FtxtCheque.setFocus();
        return true;
    });
    // Repeated outside the wrapper because an error inside it jumps over the first reset and would
    // leave the hourglass on.
    setMousePointer(ui::MousePointer::Default);
}

// The commission adds to the rejection's total and to the amounts that carry it.
void IEMFRMRechazosCheques::FdblComision_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FdblComision, {&ScmdSalir})) return true;
        if (!conFila(PR_Aux_Documento)) return true;
        RecalcularTotales();
        return true;
    });
}

void IEMFRMRechazosCheques::RecalcularTotales() {
    using documents::MontoCaja;
    const db::Currency total = MontoCaja(FdblTotalPesos) + MontoCaja(FdblComision);
    const db::Value origen = data::CampoSiHay(&PR_Aux_Documento, "DOC_ORIGENDOC");
    // A null origin becomes -1, which matches neither 0 nor 1, so no amount that depends on the
    // origin is touched.
    const int o = origen.isNull() ? -1 : origen.toInt32();
    if (CuentaFijada(LadoIngreso) && !recortado(LadoIngreso.codNota.unFmtText()).empty())
        TotalNota(LadoIngreso);
    // The bank amount depends on where the value went. With 1000.00 in pesos and 50.00 of
    // commission, origin 1 with a Salida account puts 1000.00 on the bank; without that account,
    // and with FtxtBoletaCtaBan filled, the bank gets 1050.00. The rejection's total is 1050.00 in
    // both.
    if (CuentaFijada(LadoSalida)) {
        if ((o == 0 || o == 1) && !recortado(LadoSalida.codNota.unFmtText()).empty()) TotalNota(LadoSalida);
        if (o == 1) FdbldebcreCtaBan.setValue(MontoCaja(FdblTotalPesos).toString());
    } else if (!vacio(FtxtBoletaCtaBan)) {
        FdbldebcreCtaBan.setValue(total.toString());
    }
    FdblValoresTotal.setValue(total.toString());
}

// A note's amount in its currency: the rejection's total over the note's rate, rounded to the
// four-decimal amount the box holds.
void IEMFRMRechazosCheques::TotalNota(Lado& l) {
    using documents::MontoCaja;
    const db::Currency total = MontoCaja(FdblTotalPesos) + MontoCaja(FdblComision);
    const db::Currency cambio = MontoCaja(l.cambio);
    // A total of 1050.00 at a rate of 800 gives 1.3125. A zero or empty rate would divide by zero,
    // so the total then goes in unconverted.
    l.importe.setValue((cambio > db::Currency{} ? db::divideHalfEven(total, cambio) : total).toString());
}

}  // namespace treasury::rejection
