// The rejection's fields by their number, one dispatch: the header (1 to 24), the two sides "Ingreso"
// (25 to 47) and "Salida" (48 to 70) through one filler, the bank account (71 to 83) and the totals (84 to
// 97). Amounts on fixed-point currency.
#include "documents/LectorDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"
#include "treasury/rejection/LectorRechazo.h"

#include <string>

namespace treasury::rejection {

namespace {

// Fills the form by field number: a number either writes a value to the control passed in or opens
// a lookup row that later numbers read, so the order of calls matters. Header and bank fields are
// handled by the main switch, while both sides share one filler that works on a `Lado`, and the
// totals have their own. Many fields take their key from a box already on screen rather than from
// the record, so that box must be filled first. The recordsets are shared form state, including
// the position in the stored imputation lines, which several fields move or depend on.
constexpr const char* kFecha = "AAAAMMDD";

std::string texto(const db::Value& v) {
    return v.toText();
}
// Gives the date as eight digits, year first, the layout that callers announce to CMAsignaControl
// through `kFecha`; a null date becomes an empty text.
std::string fecha(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().yyyymmdd();
}
// A box holding nothing but spaces counts as empty. A "0" does not, which is why the totals use a
// stricter test for accounts.
bool vacio(const ui::Edit& e) {
    return os::trimSpaces(e.value()).empty();
}
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}

}  // namespace

// Tests the row the set stands on and never moves it. The row belongs to the side when its entity
// type is 1, its IMD_AFECTACION equals the side's letter ("D" or "H") and its entity code is
// neither null nor "0".
bool IEMFRMRechazosCheques::LineaDelLado(const Lado& l) const {
    if (!data::TieneFila(&PR_Det_DetImpCaratula)) return false;
    const db::RecordSet& r = *PR_Det_DetImpCaratula;
    const db::Value tipo = r["IMD_TIPOENTIDAD"], lado = r["IMD_AFECTACION"], entidad = r["IMD_CODIGOENTIDAD"];
    return !tipo.isNull() && tipo.toInt32() == 1 && !lado.isNull() && lado.toText() == l.afectacion &&
           !entidad.isNull() && entidad.toText() != "0";
}

// One field; a failure shows the error box and leaves the field as it was.
void IEMFRMRechazosCheques::LlenarCampo(int campo, ui::Control* control, data::Recordset* rs) {
    // The side's first number is subtracted so both sides share one set of cases: 33 and 56 both
    // arrive as 8, 47 and 70 both as 22. These three ranges leave before the error wrapper below
    // because each of their fillers has its own.
    if (campo >= 25 && campo <= 47) return LlenarCampoLado(LadoIngreso, campo - 25, control, rs);
    if (campo >= 48 && campo <= 70) return LlenarCampoLado(LadoSalida, campo - 48, control, rs);
    if (campo >= 84 && campo <= 97) return LlenarTotal(campo, control);
    forms::ConManejoError(host(), false, [&] {
        // Without a row in `rs` this yields a null value, so the fields built on it need the
        // caller to pass the carátula.
        auto car = [&](const char* columna) { return rs ? data::CampoSiHay(rs, columna) : db::Value(); };
        auto doc = [&](const char* columna) { return data::CampoRecordset(PR_Aux_Documento, columna); };
        // A null control is accepted and nothing is written, so a field can be called without a
        // target.
        auto mostrar = [&](ui::Control* c, std::string valor, const std::string& formato = "") {
            if (c) forms::CMAsignaControl(*this, *c, false, formato, valor);
        };
        // The name follows the number now in the box, not the record. An empty box makes no query,
        // and a branch that is not found gives an empty name.
        auto nombreSucursal = [&](const ui::Edit& caja) {
            if (vacio(caja)) return std::string();
            db::RecordSet suc = documents::LeerSucursal(s_, NumeroCaja(caja));
            return suc.eof() ? std::string() : texto(suc["SUC_DENOMINACION"]);
        };
        // A deposit is recognised by the slip number on screen, so field 73 must be filled before
        // 74, 75, 77, 82 and 83, which all branch on it.
        const auto deposito = [&] { return !vacio(FtxtBoletaCtaBan); };
        const auto propio = [&] {
            const db::Value o = doc("DOC_ORIGENDOC");
            return !o.isNull() && o.toInt32() == kOrigenDocPropio;
        };
        switch (campo) {
            // Loads the operator from the form's branch, group and code and ignores the control;
            // field 2 then shows the name. The old row is dropped before the read, so a failed
            // read cannot leave the previous operator to be shown.
            case 1:
                PR_Aux_Operador.reset();
                PR_Aux_Operador.emplace(
                    documents::LeerOperador(s_, SucursalComprobante, GrupoOperador, CodigoOperador));
                break;
            case 2:
                mostrar(control, texto(data::CampoSiHay(&PR_Aux_Operador, "OPE_DENOMINACION")));
                break;
            case 3:
                mostrar(control, texto(car("CAR_CAJA")));
                break;
            case 4:
                mostrar(control, fecha(car("CAR_FECHAINGRESO")), kFecha);
                break;
            // A new rejection has no carátula row yet, so the form's own branch is shown instead.
            case 5:
                mostrar(control, rs ? texto(car("CAR_SUCURSAL")) : std::to_string(SucursalComprobante));
                break;
            case 6:
                mostrar(control, nombreSucursal(FintUenRechazo));
                break;
            case 7:
                mostrar(control, texto(car("CAR_CARATULA")));
                break;
            case 8:
                mostrar(control, texto(data::CampoSiHay(&PR_Det_Valores, "VAL_CLASEVALOR")));
                break;
            // Opens the bank typed in FintBanco for field 11, so it has to run again whenever that
            // number changes.
            case 10:
                AbrirBanco(s_, NumeroCaja(FintBanco), PR_Aux_Banco);
                break;
            case 11:
                mostrar(control, texto(data::CampoSiHay(&PR_Aux_Banco, "BCO_DENOMINACION")));
                break;
            // Opens the document that the value, bank, side and total fields read, so it comes
            // before all of them. With no class chosen it searches as class 2, the same default as
            // ClaseValor.
            case 13: {
                const std::int32_t clase =
                    McboClaseValor.listIndex() < 0 ? 2 : forms::ObtenerItemDataCombo(McboClaseValor);
                AbrirDocumentoCheque(s_, static_cast<std::uint8_t>(clase), recortado(FintBanco.value()),
                                     FtxtCheque.text(), PR_Aux_Documento);
                break;
            }
            // The currency name is looked up from FintMoneda, so the name matches the document
            // when `control` is that box. The name goes straight to its own box, even when
            // `control` is null.
            case 14: {
                mostrar(control, texto(doc("DOC_CODIGOMONEDA")));
                data::Recordset moneda;
                AbrirMoneda(s_, NumeroCaja(FintMoneda), moneda);
                Ftxtmonedacheque.setText(texto(data::CampoSiHay(&moneda, "MON_DENOMINACION")));
                break;
            }
            case 15:
                mostrar(control, texto(doc("DOC_TOTALMONEDA")));
                break;
            // A null, zero or negative rate is shown as "1", so field 83, which divides by the
            // rate on screen, leaves the amount unchanged.
            case 16: {
                const db::Value cambio = doc("DOC_CAMBIOMONEDA");
                mostrar(control, cambio.isNull() || cambio.toCurrency() <= db::Currency{} ? std::string("1")
                                                                                          : cambio.toText());
                break;
            }
            case 17:
                mostrar(control, texto(doc("DOC_TOTAL")));
                break;
            // A null origin becomes -1, which matches neither label, so the box is left blank
            // instead of showing "Terceros", the label of 0.
            case 18: {
                const db::Value o = doc("DOC_ORIGENDOC");
                const int origen = o.isNull() ? -1 : o.toInt32();
                mostrar(control, origen == 0 ? "Terceros" : origen == 1 ? "Propio" : "");
                break;
            }
            case 19: {
                const db::Value c = doc("DOC_CLASEDOC");
                const int clase = c.isNull() ? -1 : c.toInt32();
                mostrar(control, clase == 0 ? "Normal" : clase == 1 ? "Diferido" : "");
                break;
            }
            case 20:
                mostrar(control, fecha(car("CAR_FECHAMOVIMIENTO")), kFecha);
                break;
            // The commission is derived, not read: the carátula's net less the document's total,
            // with nulls counted as zero. A net of 1050.00 on a cheque of 1000.00 shows 50.00. It
            // needs both the carátula in `rs` and the document from field 13.
            case 21: {
                const db::Value neto = car("CAR_NETOLOCAL"), total = doc("DOC_TOTAL");
                mostrar(control,
                        (neto.toCurrencyOr(db::Currency{}) - total.toCurrencyOr(db::Currency{})).toString());
                break;
            }
            case 22:
                mostrar(control, texto(car("CAR_REFERENCIA")));
                break;
            // Goes to the form's text, not to a control. Without a row the text is emptied, so the
            // notes of an earlier rejection do not carry over.
            case 23:
                TextoObservaciones = rs && data::TieneFila(rs) ? LeerCampoLargo(*rs, "CAR_DETALLE") : "";
                break;
            case 24:
                mostrar(control, texto(car("CAR_NETOLOCAL")));
                break;
            case 71:
                mostrar(control, texto(doc("DOC_DEP_SUCURSAL")));
                break;
            case 72:
                mostrar(control, nombreSucursal(FintSucursalCtaBan));
                break;
            case 73:
                mostrar(control, texto(doc("DOC_DEP_BOLETA")));
                break;
            case 74:
                mostrar(control, deposito() ? fecha(doc("DOC_DEP_FECHA")) : std::string(), kFecha);
                break;
            // The deposit is tested first, so a value of the company's own that also has a slip
            // shows the receiving bank, not its issuer. A value that is neither shows nothing.
            // Field 77 chooses the account in the same order, which keeps bank and account a
            // matching pair.
            case 75:
                mostrar(control, deposito() ? texto(doc("DOC_DEP_BANCORECEPTOR"))
                                 : propio() ? texto(doc("DOC_EMISOR"))
                                            : std::string());
                break;
            // Uses a local recordset so that PR_Aux_Banco, which holds the cheque's bank for field
            // 11, is not overwritten.
            case 76: {
                std::string nombre;
                if (!vacio(FintBancoCtaBan)) {
                    data::Recordset banco;
                    AbrirBanco(s_, NumeroCaja(FintBancoCtaBan), banco);
                    nombre = texto(data::CampoSiHay(&banco, "BCO_DENOMINACION"));
                }
                mostrar(control, nombre);
                break;
            }
            case 77:
                mostrar(control, deposito() ? texto(doc("DOC_DEP_CODIGOCTACTE"))
                                 : propio() ? texto(doc("DOC_CODIGOCTACTE"))
                                            : std::string());
                break;
            // Needs both the bank and the account on screen, so 75 and 77 come first. The reset
            // happens even when one is missing, so 79 and 81 cannot show the account of a previous
            // value.
            case 78:
                PR_Aux_BancoCuenta.reset();
                if (!vacio(FintBancoCtaBan) && !FtxtCtaCteCtaBan.text().empty())
                    PR_Aux_BancoCuenta.emplace(
                        LeerBancoCuenta(s_, NumeroCaja(FintBancoCtaBan), FtxtCtaCteCtaBan.text()));
                break;
            case 79:
                mostrar(control, texto(data::CampoSiHay(&PR_Aux_BancoCuenta, "BCT_DENOMINACION")));
                break;
            // Here `rs` acts as a switch: when it has a row, the due date is the entry date on
            // screen and nothing is read from the row itself. Without one, the date comes from the
            // stored bank line.
            case 80: {
                std::string vence;
                if (rs && data::TieneFila(rs)) {
                    vence =
                        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha, 0, false);
                } else if (TieneImputaciones) {
                    // This walks the same set the sides read and leaves it on the bank line or at
                    // the end. Fields 33 or 56 must search again before any later field of a side
                    // is read.
                    db::RecordSet& r = *PR_Det_DetImpCaratula;
                    const std::int32_t contabilidad = ParametroIE(s_, "PAR_ENT_CONTABILIDAD").toInt32Or(0);
                    for (r.moveFirst(); !r.eof(); r.moveNext()) {
                        const db::Value tipo = r["IMD_TIPOENTIDAD"];
                        const std::string banTipo = texto(r["IMD_BAN_TIPOCONCTACTE"]),
                                          banCodigo = texto(r["IMD_BAN_CONCEPTOCTACTE"]);
                        // The bank line is the first one whose entity type equals the accounting
                        // parameter, whose type is "MB" and whose concept is filled; later matches
                        // are ignored.
                        if (!tipo.isNull() && tipo.toInt32() == contabilidad && banTipo == "MB" &&
                            !banCodigo.empty()) {
                            vence = fecha(r["IMD_BAN_FECHAVENCIMIENTO"]);
                            break;
                        }
                    }
                }
                mostrar(control, vence, kFecha);
                break;
            }
            case 81:
                mostrar(control, texto(data::CampoSiHay(&PR_Aux_BancoCuenta, "MON_DENOMINACION")));
                break;
            case 82:
                mostrar(control, deposito() ? "CREDITO" : propio() ? "DEBITO" : "");
                break;
            // The amount in the account's column starts in pesos: a deposit takes the cheque plus
            // the commission, an own value the cheque alone, anything else zero. It is then
            // divided by the rate in the header, so 1000.00 plus 50.00 at a rate of 2 gives
            // 525.00. Rate, pesos, commission and slip must already be on screen.
            case 83: {
                const db::Currency cambio = documents::MontoCaja(FdblCambio);
                db::Currency importe;
                if (deposito())
                    importe = documents::MontoCaja(FdblTotalPesos) + documents::MontoCaja(FdblComision);
                else if (propio())
                    importe = documents::MontoCaja(FdblTotalPesos);
                // A rate of zero or less skips the division and keeps the amount in pesos, which
                // also avoids dividing by zero.
                const db::Currency monto = cambio > db::Currency{} && importe != db::Currency{}
                                               ? db::divideHalfEven(importe, cambio)
                                               : importe;
                mostrar(control, monto.toString());
                break;
            }
            default:  // 9, 12 and any other number
                break;
        }
        return true;
    });
}

// A side's field: `d` 0 to 22 from the side's first field (25 Ingreso, 48 Salida).
void IEMFRMRechazosCheques::LlenarCampoLado(Lado& l, int d, ui::Control* control, data::Recordset* rs) {
    forms::ConManejoError(host(), false, [&] {
        auto mostrar = [&](ui::Control* c, std::string valor, const std::string& formato = "") {
            if (c) forms::CMAsignaControl(*this, *c, false, formato, valor);
        };
        // Reads the side's own carátula, opened by field 25 (48), and not `rs`, which in this
        // method matters just to the two account fields.
        auto car = [&](const char* columna) { return data::CampoSiHay(&l.caratula, columna); };
        // Gives null unless the set stands on this side's line at this moment. After 33 finds the
        // "D" line, a call to 56 moves on to the "H" line and field 37 would then read nothing, so
        // one side should be filled to its end before the other starts.
        auto linea = [&](const char* columna) {
            return LineaDelLado(l) ? (*PR_Det_DetImpCaratula)[columna] : db::Value();
        };
        switch (d) {
            // Opens the carátula by which the value came in or went out, using the branch and
            // number kept in the document, so field 13 must have run. Null keys are searched as 0.
            case 0: {
                const db::Value suc = data::CampoRecordset(PR_Aux_Documento, l.sucursalDoc),
                                numero = data::CampoRecordset(PR_Aux_Documento, l.caratulaDoc);
                l.caratula.reset();
                l.caratula.emplace(documents::LeerCaratula(s_, suc.isNull() ? std::int16_t{0} : suc.toInt16(),
                                                           numero.isNull() ? 0 : numero.toInt32()));
                break;
            }
            case 1:
                mostrar(control, texto(car("CAR_SUCURSAL")));
                break;
            case 2: {
                std::string nombre;
                if (!vacio(l.sucursal)) {
                    db::RecordSet suc = documents::LeerSucursal(s_, NumeroCaja(l.sucursal));
                    if (!suc.eof()) nombre = texto(suc["SUC_DENOMINACION"]);
                }
                mostrar(control, nombre);
                break;
            }
            case 3: {
                // The document's printed number; its carátula when it has none.
                std::string numero = "0";
                // With no carátula the box shows "0". A printed number that is blank or "0" gives
                // way to the internal one, so carátula 1234 without a printed number shows 1234.
                if (data::TieneFila(&l.caratula)) {
                    numero = recortado(texto(car("CAR_NROEXTERNO")));
                    if (numero.empty() || numero == "0") numero = texto(car("CAR_CARATULA"));
                }
                mostrar(control, numero);
                break;
            }
            case 4:
                mostrar(control, fecha(car("CAR_FECHAMOVIMIENTO")), kFecha);
                break;
            // Type and code are joined into one text; field 31 (54) splits it again after the
            // second character, so the type has to be two characters long.
            case 5:
                mostrar(control, texto(car("CAR_TIPCONCTACTE")) + texto(car("CAR_CODCONCTACTE")));
                break;
            case 6: {
                const std::string codigo = l.codComp.unFmtText();
                // The length test is needed because `substr(2)` throws on a text shorter than two
                // characters, such as an empty box.
                mostrar(control, ObtenerDenominacionCodComprobante(
                                     s_, codigo.substr(0, 2), codigo.size() > 2 ? codigo.substr(2) : ""));
                break;
            }
            case 7:
                mostrar(control, texto(car("CAR_REFERENCIA")));
                break;
            case 8:
            // Both fields are cut from one entity code: the first five characters are the
            // account's business unit, the next ten at most its number. "000120000034567" gives 12
            // and 34567, since the conversion drops the leading zeros. A code of five characters
            // or fewer leaves the number blank, and a part that is not numeric shows 0.
            case 9: {
                std::string entidad;
                if (rs) {
                    const db::Value tipo = data::CampoSiHay(rs, "CAR_TIPOENTIDAD");
                    // The carátula's entity is taken as an account when its type is 1, the same
                    // type LineaDelLado asks for; any other type leaves the box blank.
                    if (data::TieneFila(rs) && !tipo.isNull() && tipo.toInt32() == 1)
                        entidad = texto(data::CampoSiHay(rs, "CAR_CODIGOENTIDAD"));
                } else {
                    // The side's stored line: searched from the first line by field 33 (56).
                    if (d == 8 && TieneImputaciones) {
                        db::RecordSet& r = *PR_Det_DetImpCaratula;
                        // The loop body is empty because moving is the whole purpose: it stops on
                        // the side's first line or at the end. Field 34 (57) and the note fields
                        // rely on that position and do not search themselves.
                        for (r.moveFirst(); !r.eof() && !LineaDelLado(l); r.moveNext()) {
                        }
                    }
                    entidad = texto(linea("IMD_CODIGOENTIDAD"));
                }
                const std::string parte = d == 8
                                              ? entidad.substr(0, std::min<std::size_t>(5, entidad.size()))
                                              : (entidad.size() > 5 ? entidad.substr(5, 10) : std::string());
                mostrar(control, parte.empty() ? std::string()
                                               : std::to_string(ctacte::numeroTexto(parte).value_or(0)));
                break;
            }
            // Reads the account from the two boxes, so both must be filled first. The earlier row
            // is dropped even when one is empty, and field 36 (59) takes that absence as its
            // signal to use another name.
            case 10:
                l.cuenta.reset();
                if (!vacio(l.uenCuenta) && !vacio(l.codigoCuenta))
                    AbrirMaestroCuenta(s_, NumeroCaja(l.uenCuenta),
                                       ctacte::numeroTexto(l.codigoCuenta.value()).value_or(0), l.cuenta);
                break;
            // Falls back to the name written in the document itself when no account is open, so a
            // value handed over by someone without an account still shows a name.
            case 11:
                mostrar(control, l.cuenta ? texto(data::CampoSiHay(&l.cuenta, "MAE_RAZONSOCIAL"))
                                          : texto(data::CampoRecordset(PR_Aux_Documento, l.entregadoDoc)));
                break;
            case 12:
                mostrar(control, texto(linea("IMD_TIPOCONCTACTE")) + texto(linea("IMD_CONCEPTOCTACTE")));
                break;
            // Opens the note's code for field 39 (62), splitting the unmasked text after two
            // characters, the reverse of how field 37 (60) joined it.
            case 13: {
                const std::string codigo = l.codNota.unFmtText();
                AbrirCodComprobante(s_, codigo.substr(0, 2), codigo.size() > 2 ? codigo.substr(2) : "",
                                    l.codigo);
                break;
            }
            case 14:
                mostrar(control, texto(data::CampoSiHay(&l.codigo, "tcc_denominacion")));
                break;
            case 15:
                mostrar(control, texto(linea("IMD_AGRUPACION")));
                break;
            case 16:
                mostrar(control, texto(linea("IMD_REFERENCIA")));
                break;
            case 17:
                mostrar(control, fecha(linea("IMD_FECHAMOVIMIENTO")), kFecha);
                break;
            // With no stored line for the side, as in a new rejection, the currency comes from the
            // general parameter.
            case 18: {
                const db::Value moneda = linea("IMD_MONEDA");
                mostrar(control,
                        moneda.isNull() ? ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toText() : moneda.toText());
                break;
            }
            // Depends on the currency code being on screen already, and supplies the name for
            // field 45 (68).
            case 19:
                AbrirMoneda(s_, NumeroCaja(l.codigoMoneda), l.moneda);
                break;
            case 20:
                mostrar(control, texto(data::CampoSiHay(&l.moneda, "MON_DENOMINACION")));
                break;
            // The same fallback as the header's rate: a side without a stored line, or with a rate
            // that is not positive, shows "1".
            case 21: {
                const db::Value cambio = linea("IMD_CAMBIO");
                mostrar(control, cambio.isNull() || cambio.toCurrency() <= db::Currency{} ? std::string("1")
                                                                                          : cambio.toText());
                break;
            }
            case 22: {
                const db::Value neto = linea("IMD_NETOMONEDA");
                mostrar(control, neto.isNull() ? std::string("0") : neto.toText());
                break;
            }
            default:
                break;
        }
        return true;
    });
}

// The "Totales" tab: each place from what the header and the tabs show, the differences and sums from
// the places just computed.
void IEMFRMRechazosCheques::LlenarTotal(int campo, ui::Control* control) {
    forms::ConManejoError(host(), false, [&] {
        using documents::MontoCaja;
        // Without a value the places that depend on its kind keep what they show, while the
        // differences and sums are still worked out again from the boxes.
        const bool conCheque = data::TieneFila(&PR_Aux_Documento);
        const db::Value o = data::CampoSiHay(&PR_Aux_Documento, "DOC_ORIGENDOC");
        // With a null origin both flags are false, so the four debit places that depend on origin
        // receive zero.
        const bool recibido = !o.isNull() && o.toInt32() == kOrigenDocTerceros;
        const bool propio = !o.isNull() && o.toInt32() == kOrigenDocPropio;
        // Unlike `vacio`, a "0" also counts as no account here.
        const auto cuenta = [](const ui::Edit& c) {
            const std::string t = recortado(c.value());
            return !t.empty() && t != "0";
        };
        // A side counts as having a note when both its account and its note code are filled. This
        // decides whether the amount falls under the current accounts or under Varios; an account
        // alone leaves it in Varios.
        const bool notaIngreso = cuenta(LadoIngreso.codigoCuenta) && !LadoIngreso.codNota.unFmtText().empty();
        const bool notaSalida = cuenta(LadoSalida.codigoCuenta) && !LadoSalida.codNota.unFmtText().empty();
        const bool deposito = !vacio(FtxtBoletaCtaBan);
        const db::Currency total = MontoCaja(FdblValoresTotal), cero{};
        auto importe = [&](db::Currency m) {
            if (control) {
                std::string t = m.toString();
                forms::CMAsignaControl(*this, *control, false, "", t);
            }
        };
        // A place of the value's kind; left as it is without a value.
        auto lugar = [&](db::Currency m) {
            if (conCheque) importe(m);
        };
        switch (campo) {
            // For a received value exactly one of 84 and 87 takes the total, depending on the
            // entry note; the other gets zero, so a note added later moves the amount instead of
            // doubling it.
            case 84:
                lugar(recibido && !notaIngreso ? total : cero);
                break;
            // On the credit side exactly one of 85, 88 and 91 takes the total: a deposit wins over
            // the exit note, and without a deposit the note chooses between the other two.
            case 85:
                lugar(!deposito && !notaSalida ? total : cero);
                break;
            // Reads the two boxes to its left, so 84 and 85 must be refreshed first. Filling the
            // tab in ascending order satisfies this for every difference and sum.
            case 86:
                importe(MontoCaja(FdblTotalesVariosDebe) - MontoCaja(FdblTotalesVariosHaber));
                break;
            case 87:
                lugar(recibido && notaIngreso ? total : cero);
                break;
            case 88:
                lugar(!deposito && notaSalida ? total : cero);
                break;
            case 89:
                importe(MontoCaja(FdblTotalesDCCtaCteDebe) - MontoCaja(FdblTotalesDCCtaCteHaber));
                break;
            // An own value splits its debit: the cheque in pesos goes here and the commission to
            // field 93. With 1000.00 and 50.00 the two match a credit of 1050.00. A received value
            // carries its whole total in 84 or 87 instead.
            case 90:
                lugar(propio ? MontoCaja(FdblTotalPesos) : cero);
                break;
            case 91:
                lugar(deposito ? total : cero);
                break;
            case 92:
                importe(MontoCaja(FdblTotalesDCBancariosDebe) - MontoCaja(FdblTotalesDCBancariosHaber));
                break;
            case 93:
                lugar(propio ? MontoCaja(FdblComision) : cero);
                break;
            // This row has no credit, so its net is simply the debit.
            case 94:
                importe(MontoCaja(FdblTotalesComisionesDebe));
                break;
            case 95:
                importe(MontoCaja(FdblTotalesVariosDebe) + MontoCaja(FdblTotalesDCCtaCteDebe) +
                        MontoCaja(FdblTotalesDCBancariosDebe) + MontoCaja(FdblTotalesComisionesDebe));
                break;
            case 96:
                importe(MontoCaja(FdblTotalesVariosHaber) + MontoCaja(FdblTotalesDCCtaCteHaber) +
                        MontoCaja(FdblTotalesDCBancariosHaber));
                break;
            // Adds the four nets rather than subtracting 96 from 95, so 86, 89, 92 and 94 must be
            // current. A received cheque of 1050.00 in all, with an entry note and a deposit,
            // gives 1050.00 in 89 and -1050.00 in 92, a net of zero.
            case 97:
                importe(MontoCaja(FdblTotalesVariosNeto) + MontoCaja(FdblTotalesDCCtaCteNeto) +
                        MontoCaja(FdblTotalesDCBancariosNeto) + MontoCaja(FdblTotalesComisionesNeto));
                break;
            default:
                break;
        }
        return true;
    });
}

}  // namespace treasury::rejection
