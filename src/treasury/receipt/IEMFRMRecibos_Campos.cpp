// The receipt's numbered field loader: each header value, lookup, grid section and total by its
// number, from the stored carátula when one is given, else from the form's lookups and boxes. Amounts
// are added as fixed-point values; a cell counts when it holds a number.
#include "data/Bloqueos.h"
#include "documents/FormularioDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/LectorRecibo.h"

#include <charconv>
#include <initializer_list>

namespace treasury::receipt {

namespace {

// The difference of the values against the receipt: pink while they cover it, green when they fall short.
constexpr ui::Color kDiferenciaCubierta = ui::rgb(244, 219, 224);
// Used only below zero, so a difference of exactly zero keeps the pink.
constexpr ui::Color kDiferenciaFaltante = ui::rgb(219, 244, 228);

// A box's or cell's text as a whole number; 0 when empty or not a number.
std::int32_t numeroTexto(std::string_view texto) {
    texto = os::trimSpaces(texto);
    std::int32_t n = 0;
    const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    // The whole text has to be consumed: " 12 " gives 12, while "12a", "12.5" and a number too
    // large for 32 bits give 0.
    return ec == std::errc() && p == texto.data() + texto.size() ? n : 0;
}

// The header fields the kit fills as for the payment order (1 to 10, 12 to 32); the receipt keeps its
// own account key and address (held in its state), concept lookup, currency lookup and rate text.
bool campoDelKit(int campo) {
    if (campo < 1 || campo > 32) return false;
    // These numbers have their own case in LlenarCampo. A number taken off this list would be
    // offered to the kit first, and its case would run only if the kit declined it. So 12 goes to
    // the kit, while 13 and 33 do not.
    for (int propio : {11, 13, 14, 17, 26, 29, 31})
        if (campo == propio) return false;
    return true;
}

using documents::LadosTotales;
constexpr auto montoCaja = documents::MontoCaja;
constexpr auto sumaColumna = documents::SumaColumna;
constexpr auto sumaLados = documents::SumaLados;

}  // namespace

documents::CamposEncabezado IEMFRMRecibos::CamposEncabezado() {
    // The entries are matched by position, not by name. Swapping two neighbours of the same type,
    // such as the two account boxes, would still compile and would load one into the other.
    return {*this,
            s_,
            SucursalRecibo,
            GrupoOperador,
            CodigoOperador,
            NumeroCaratula,
            NumeroRecibo,
            FechaIngreso,
            CodigoPostal,
            FintUenRecibo,
            FintCaja,
            FintUenCuenta,
            FintCodigoCuenta,
            FtxtCodigoPostal,
            McboIva,
            McboAgrupacion,
            FmskConcepto,
            FintMoneda,
            PR_Operador,
            PR_Caja,
            PR_Cuenta,
            PR_CodigoPostal,
            PR_CodComprobante,
            PR_Moneda};
}

// One field; a failure shows the error box and leaves the field as it was.
void IEMFRMRecibos::LlenarCampo(int campo, ui::Control* control, data::Recordset* rs) {
    forms::ConManejoError(host(), false, [&] {
        // The kit gets the first try at its numbers. When it returns false the switch below is
        // reached, and a number without a case there does nothing.
        if (campoDelKit(campo) && documents::LlenarCampoEncabezado(CamposEncabezado(), campo, control, rs))
            return true;
        // This tells whether a carátula was passed, not whether it has a row. An empty set still
        // counts as stored data and yields nulls, without falling back to the form's lookups.
        const bool conCaratula = rs != nullptr;
        // A column of the carátula passed; null without one, without a row or for a null column.
        auto car = [&](const char* columna) {
            return conCaratula ? data::CampoSiHay(rs, columna) : db::Value();
        };
        auto texto = [](const db::Value& v) { return v.toText(); };
        auto mostrar = [&](ui::Control* c, std::string valor, const std::string& formato = "") {
            // A null control is accepted, so a field can update the form's state without having a
            // box to show it in.
            if (c) forms::CMAsignaControl(*this, *c, false, formato, valor);
        };
        auto importe = [&](ui::Control* c, db::Currency m) { mostrar(c, m.toString()); };
        switch (campo) {
            case 11: {
                // The customer account is the starting point and stays when the entity is null or
                // matches none of the kinds below.
                long kind = cobranza::CtaCteClientes;
                const db::Value entidad = car("CAR_TIPOENTIDAD");
                if (!entidad.isNull()) {
                    const std::int32_t e = entidad.toInt32();
                    if (e == 1) {
                        const std::string codigo(os::trimSpaces(texto(car("CAR_CODCONCTACTE"))));
                        // Entity 1 is an account, and its code tells the two account kinds apart.
                        // The code is trimmed first, so "DC" padded with blanks still selects the
                        // cereal debtors.
                        kind = codigo == "DC" ? cobranza::CtaCteDeudoresCereal : cobranza::CtaCteClientes;
                    } else if (e == ParametroIE(s_, "PAR_ENT_CONINGEGR").toInt32Or(-1)) {
                        kind = cobranza::ConceptosIngresos;
                    } else if (e == ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(-1)) {
                        kind = cobranza::Varios;
                    }
                }
                mostrar(control, std::to_string(kind));
                break;
            }
            case 13:
            case 14: {
                // One stored text holds both halves of the account key: five characters for the
                // unit, then up to ten for the code. "000030000000123" gives 3 for field 13 and
                // 123 for field 14.
                const std::string entidad = texto(car("CAR_CODIGOENTIDAD"));
                // The length check on the second half matters because `substr(5)` throws on a text
                // shorter than five characters; such a text gives code 0 instead.
                const std::string parte = campo == 13
                                              ? entidad.substr(0, std::min<std::size_t>(5, entidad.size()))
                                              : (entidad.size() > 5 ? entidad.substr(5, 10) : std::string());
                const std::int32_t n = numeroTexto(parte);
                // The number is kept in the form's state as well as shown, because the account
                // lookup that follows works from the key and not from this call's control.
                if (campo == 13)
                    UenCuenta = static_cast<std::int16_t>(n);
                else
                    CodigoCuenta = n;
                mostrar(control, std::to_string(n));
                break;
            }
            case 17: {
                std::string domicilio;
                // A stored receipt shows the address saved with it. Only without a carátula is the
                // address put together from the account's row.
                if (conCaratula) {
                    domicilio = texto(car("CAR_DOMICILIO"));
                } else if (data::TieneFila(&PR_Cuenta)) {
                    domicilio = texto(data::CampoSiHay(&PR_Cuenta, "MAE_CALLE"));
                    // Null parts are skipped together with their blank, so number 250, no block,
                    // floor 2 and no flat add " 250 2" to the street.
                    for (const char* parte : {"MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO"}) {
                        const db::Value v = data::CampoSiHay(&PR_Cuenta, parte);
                        if (!v.isNull()) domicilio += " " + v.toText();
                    }
                }
                // Runs even when no source was found, so an address left from an earlier account
                // is cleared from both the state and the box.
                Domicilio = domicilio;
                mostrar(control, domicilio);
                break;
            }
            case 26: {
                // The unformatted text has no mask characters, so the first two positions are the
                // type and the rest is the code: "RCCL" opens type "RC", code "CL".
                const std::string concepto = FmskConcepto.unFmtText();
                const std::string tipo(
                    os::trimSpaces(concepto.substr(0, std::min<std::size_t>(2, concepto.size()))));
                // The guard keeps `substr(2)` from throwing on a text of fewer than two
                // characters; the code is then empty.
                const std::string codigo(os::trimSpaces(concepto.size() > 2 ? concepto.substr(2) : ""));
                // This replaces the receipt's code row, which the posting and the deletion read
                // for side, class and key. The concept box must hold its value before this field
                // is asked for.
                AbrirCodComprobante(s_, tipo, codigo, PR_CodComprobante);
                break;
            }
            case 29:
                // The old row is dropped before the read, so a read that fails leaves no currency
                // instead of the previous one. The currency box has to be filled first, as its
                // text is the key.
                PR_Moneda.reset();
                PR_Moneda.emplace(LeerMoneda(s_, static_cast<std::int16_t>(numeroTexto(FintMoneda.value()))));
                break;
            case 31: {
                const db::Value cambio = car("CAR_CAMBIO");
                // A null rate becomes 1, which leaves amounts unchanged when field 37 divides by
                // it.
                mostrar(control, cambio.isNull() ? "1" : cambio.toCurrency().toString());
                break;
            }
            case 33:
            case 34: {
                const db::Value v = car(campo == 33 ? "CAR_PUNTOVENTARECIBO" : "CAR_NUMERORECIBO");
                mostrar(control, v.isNull() ? "0" : v.toText());
                break;
            }
            case 35:
                // Kept only in the form's state, where the observations button works on it; no box
                // is written.
                ObservacionesRecibo = texto(car("CAR_DETALLE"));
                break;
            // The stored lines of the grids, in view and deletion modes only: the cursor on row 1, no
            // row to type on, read-only sets.
            case 36:
                if (Action == 3 || Action == 4) SsprCtaCte_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            case 41:
                if (Action == 3 || Action == 4) SsprDCCtaCte_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            // The accounting grid also needs the document row, so PR_DocContable must be open by
            // now. LlenarForm opens it before the body is loaded.
            case 43:
                if (Action == 3 || Action == 4)
                    SsprDCContabilidad_LlenarSpread(true, false, apertura::SoloLectura, &PR_DocContable, 1);
                break;
            case 45:
                if (Action == 3 || Action == 4)
                    SsprRetenciones_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            case 47:
                if (Action == 3 || Action == 4) SsprValores_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            // Shows the advance twice: as stored, and in the receipt's currency. The rate comes
            // from its box, so field 31 must be loaded earlier. An advance of 1000 at a rate of 4
            // shows 250.
            case 37: {
                const db::Value anticipo = car("CAR_PAGOASALDOCTACTE");
                const db::Currency monto = anticipo.isNull() ? db::Currency{} : anticipo.toCurrency();
                importe(&FdblPagoAnticipado, monto);
                const db::Currency cambio = montoCaja(FdblCambio);
                // The check avoids a division by zero: with a rate of zero or less the stored
                // amount is shown unconverted. Ties in the division round to the even digit.
                importe(&FdblAnticipoMoneda,
                        cambio > db::Currency{} ? db::divideHalfEven(monto, cambio) : monto);
                break;
            }
            case 38: {
                const db::Value imputacion = car("CAR_IMPUTCTACTE");
                // Only the stored value 3 ticks the box. Null and any other value clear it.
                Schkimpantiguedad.setValue(!imputacion.isNull() && imputacion.toInt32Or(0) == 3);
                break;
            }
            case 39: {
                // One pass over the grid gives both sides, and both boxes are written together so
                // the totals that read them never mix an old side with a new one.
                const LadosTotales t = sumaLados(SsprCtaCte, colctacte::Pago, colctacte::DH, true);
                importe(&FdblCtaCteDebe, t.debe);
                importe(&FdblCtaCteHaber, t.haber);
                break;
            }
            case 40:
                // Discounts and surcharges are set to zero here, yet fields 49, 55, 69 and 70
                // still read these boxes, so they need a valid number.
                importe(&FdblCtaCteDescuentos, db::Currency{});
                importe(&FdblCtaCteRecargos, db::Currency{});
                break;
            case 42: {
                const LadosTotales t = sumaLados(SsprDCCtaCte, coldcctacte::Monto, coldcctacte::DH, true);
                importe(&FdblDCCtaCteDebe, t.debe);
                importe(&FdblDCCtaCteHaber, t.haber);
                break;
            }
            case 44: {
                const LadosTotales t =
                    sumaLados(SsprDCContabilidad, coldccontab::Monto, coldccontab::DH, false);
                importe(&FdblDCContabilidadDebe, t.debe);
                importe(&FdblDCContabilidadHaber, t.haber);
                break;
            }
            case 46:
                importe(control, sumaColumna(SsprRetenciones, colretenciones::RetAplicada));
                break;
            case 48:
                importe(control, sumaColumna(SsprValores, colvalores::Total));
                break;
            case 49:
                // Works from the section boxes, not the grids, so the section totals must be
                // refreshed first. A debit of 1000, a credit of 200, an advance of 100 and
                // withholdings of 50 give 650, the other boxes being zero.
                importe(control, montoCaja(FdblCtaCteDebe) + montoCaja(FdblDCCtaCteDebe) +
                                     montoCaja(FdblDCContabilidadDebe) - montoCaja(FdblCtaCteHaber) -
                                     montoCaja(FdblDCCtaCteHaber) - montoCaja(FdblDCContabilidadHaber) +
                                     montoCaja(FdblCtaCteRecargos) - montoCaja(FdblCtaCteDescuentos) -
                                     montoCaja(FdblPagoAnticipado) - montoCaja(FdblRetencionesTotal));
                break;
            case 50: {
                // The net box counts with its own sign, so adding is enough to compare. Values of
                // 900 against a net of -1000 leave -100, which paints the box green; values of
                // 1000 leave 0, which is pink.
                const db::Currency diferencia = montoCaja(FdblValoresTotal) + montoCaja(FdblValoresNeto);
                importe(control, diferencia);
                if (control) {
                    // Pink is set each time before the test, so a box that was green turns back
                    // once the values cover the receipt.
                    control->setBackColor(kDiferenciaCubierta);
                    if (diferencia < db::Currency{}) control->setBackColor(kDiferenciaFaltante);
                }
                break;
            }
            default:
                // The totals tab shares one path. A number outside 51 to 72 with no case of its
                // own is ignored without a message.
                if (campo >= 51 && campo <= 72) importe(control, TotalGeneral(campo));
                break;
        }
        return true;
    });
}

// The "Totales" tab's boxes, 51 to 72, from the sections' boxes (and, for the later ones, from the
// earlier boxes of the tab).
db::Currency IEMFRMRecibos::TotalGeneral(int campo) const {
    // Each box is read as a fixed-point amount at the moment of the call. Nothing is cached, so a
    // total is only as fresh as the boxes behind it.
    const auto m = [](const ui::DecimalBox& c) { return montoCaja(c); };
    switch (campo) {
        case 51:
            return m(FdblCtaCteDebe);
        case 52:
            return m(FdblCtaCteHaber);
        case 53:
            return m(FdblCtaCteDescuentos);
        case 54:
            return m(FdblCtaCteRecargos);
        case 55:
            // Surcharges raise the net and discounts lower it: 1000 debit, 200 credit, 50
            // surcharge and 30 discount give 820.
            return m(FdblCtaCteDebe) - m(FdblCtaCteHaber) + m(FdblCtaCteRecargos) - m(FdblCtaCteDescuentos);
        case 56:
            return m(FdblDCCtaCteDebe);
        case 57:
            return m(FdblDCCtaCteHaber);
        case 58: {
            // With nothing selected the list index is negative, and kind 0 is used instead of
            // asking the combo for an item that does not exist.
            const long kind =
                McboCobranzaa.listIndex() < 0 ? 0 : McboCobranzaa.itemData(McboCobranzaa.listIndex());
            // The advance counts only for the two current-account kinds; for concepts and the
            // others this total is zero.
            return kind == cobranza::CtaCteClientes || kind == cobranza::CtaCteDeudoresCereal
                       ? m(FdblPagoAnticipado)
                       : db::Currency{};
        }
        case 59:
            // The credit comes from a box of this same tab, so it must be refreshed before this
            // net or the net will use the old credit.
            return m(FdblDCCtaCteDebe) - m(FdblDCCtaCteHaber) - m(FdblTotalesDCCtaCteCredito);
        case 60:
            return m(FdblDCContabilidadDebe);
        case 61:
            return m(FdblDCContabilidadHaber);
        case 62:
            return m(FdblDCContabilidadDebe) - m(FdblDCContabilidadHaber);
        case 63:
            return m(FdblRetencionesTotal);
        case 64:
            return db::Currency{} - m(FdblRetencionesTotal);
        case 65:
        case 66:
            return m(FdblValoresTotal);
        case 67:
            // The values received are added on the debit side only; the credit total in 68 has no
            // counterpart for them.
            return m(FdblCtaCteDebe) + m(FdblDCCtaCteDebe) + m(FdblDCContabilidadDebe) + m(FdblValoresTotal);
        case 68:
            return m(FdblCtaCteHaber) + m(FdblDCCtaCteHaber) + m(FdblDCContabilidadHaber);
        case 69:
            return m(FdblCtaCteDescuentos);
        case 70:
            return m(FdblCtaCteRecargos);
        case 71:
            return m(FdblTotalesDCCtaCteCredito);
        case 72:
            // Adds the five section nets as shown on the tab, so it must be computed after them.
            // Refreshing it earlier would add up stale nets.
            return m(FdblTotalesCtaCteNeto) + m(FdblTotalesDCCtaCteNeto) + m(FdblTotalesDCContabilidadNeto) +
                   m(FdblTotalesValoresNeto) + m(FdblTotalesRetencionesNeto);
        default:
            return db::Currency{};
    }
}

void IEMFRMRecibos::LlenarForm() {
    forms::ConManejoError(host(), false, [&] {
        // Only modes 3 and 4 read the carátula here. In the other modes the load goes on only if
        // PR_Mae_Caratulas already holds a row.
        if (Action == 3 || Action == 4) AbrirMaestro();
        // A receipt that is not there loads nothing and says nothing.
        if (!data::TieneFila(&PR_Mae_Caratulas)) return true;
        auto columna = [&](const char* nombre) { return data::CampoSiHay(&PR_Mae_Caratulas, nombre); };
        auto error = [&](const std::string& mensaje) {
            host().msgBox(mensaje, ui::msg::Critical, "Mensaje de Error");
        };
        const db::Value sucursal = columna("CAR_SUCURSAL"), grupo = columna("CAR_GRUPOOPERADOR"),
                        operador = columna("CAR_CODIGOOPERADOR");
        // Null columns take the session's unit and operator. The branch has to be settled here,
        // since the accounting document below is looked up with it.
        SucursalRecibo = sucursal.isNull() ? s_.GLO_UenProceso : sucursal.toInt16();
        GrupoOperador = grupo.isNull() ? s_.GLO_OperadorGrupo : grupo.toInt16();
        CodigoOperador = operador.isNull() ? s_.GLO_OperadorCodigo : operador.toInt16();
        const db::Value tipo = columna("CAR_TIPCONCTACTE"), codigo = columna("CAR_CODCONCTACTE"),
                        documento = columna("CAR_CODDOCCONTABLE");
        TipoComprobante = tipo.isNull() ? "RC" : tipo.toText();
        AbrirTipComprobante(s_, TipoComprobante, PR_TipoComprobante);
        // A missing type, code or document is reported, but the load goes on so that the rest of
        // the receipt can still be seen.
        if (!data::TieneFila(&PR_TipoComprobante))
            error("Tipo de Comprobante Inexistente: " + TipoComprobante);
        CodigoComprobante = codigo.toText();
        // Opened before the header, whose kit fields are handed this row. For a receipt on a
        // concept, field 26 opens it again from the concept box.
        AbrirCodComprobante(s_, TipoComprobante, CodigoComprobante, PR_CodComprobante);
        if (!data::TieneFila(&PR_CodComprobante))
            error("Codigo de Comprobante Inexistente: " + CodigoComprobante);
        DocContable = documento.toText();
        AbrirDocContable(s_, SucursalRecibo, DocContable, PR_DocContable);
        if (!data::TieneFila(&PR_DocContable)) error("Documento Contable Inexistente: " + DocContable);
        // The header goes first because the body's amounts depend on it: the advance is converted
        // with the rate box, and total 58 looks at the kind chosen in the combo.
        LlenarEncabezado();
        LlenarCuerpo();
        // Viewing ends here. Only a deletion goes on to the preparation below, which takes the
        // lock key.
        if (Action != 3) return true;
        // A receipt deleted already is not offered for deletion again: its reversal would undo its bank
        // rows, documents and withholdings a second time.
        if (documents::PrepararEliminacion(s_, *this, MarcaEliminado(), FtxtEliminado, ScmdGrabar,
                                           GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, "Eliminación de Recibo",
                                           ClaveBloqueo))
            return true;
        // Reached when the deletion could not be prepared. The pointer and the status text are
        // restored before the form closes itself.
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host(), "");
        ScmdSalir_Click();
        return true;
    });
}

std::string IEMFRMRecibos::MarcaEliminado() const {
    return documents::MarcaEliminado(s_, PR_Mae_Caratulas);
}

void IEMFRMRecibos::LlenarEncabezado() {
    forms::ConManejoError(host(), false, [&] {
        data::Recordset* c = &PR_Mae_Caratulas;
        // The order of these calls matters, since many fields read what an earlier one left in a
        // box or a lookup. Each call handles its own failure, so one bad field does not stop the
        // rest.
        LlenarCampo(1);
        LlenarCampo(2, &FtxtOperador);
        LlenarCampo(3, &FmskFechaCaja, c);
        LlenarCampo(4, &FintUenRecibo, c);
        LlenarCampo(5, &FtxtUenNombre);
        LlenarCampo(6, &FintCaratula, c);
        LlenarCampo(7, &FintRecibo, c);
        LlenarCampo(8, &FintCaja, c);
        LlenarCampo(9);
        LlenarCampo(10, &FtxtCaja);
        LlenarCampo(11, &McboCobranzaa, c);
        LlenarCampo(12, &FmskFechaIngreso, c);
        LlenarCampo(28, &FintMoneda, c);
        // Opens the currency from the box filled just above; the name in field 30 then comes from
        // that row.
        LlenarCampo(29);
        LlenarCampo(30, &FtxtMoneda);
        LlenarCampo(31, &FdblCambio, c);
        LlenarComboIva();
        // Filling the list may leave an item selected. It is cleared so that a receipt with no
        // known entity shows no tax condition; field 22 selects the stored one later.
        McboIva.setListIndex(-1);
        McboIva.setText("");
        const db::Value entidad = data::CampoSiHay(c, "CAR_TIPOENTIDAD");
        const std::int32_t e = entidad.isNull() ? -1 : entidad.toInt32();
        const bool cuenta = e == 1, concepto = e == ParametroIE(s_, "PAR_ENT_CONINGEGR").toInt32Or(-1),
                   varios = e == ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(-1);
        if (cuenta || concepto || varios) {
            if (cuenta) {
                // Both halves of the account key must be in place before field 15 looks the
                // account up, and the name in field 16 needs that lookup.
                LlenarCampo(13, &FintUenCuenta, c);
                LlenarCampo(14, &FintCodigoCuenta, c);
                LlenarCampo(15);
                // The account's name of today, not the one stored with the receipt.
                LlenarCampo(16, &FtxtNombreCuenta);
            } else {
                // Without an account there is no row to take a name from, so the one stored in the
                // carátula is shown.
                LlenarCampo(16, &FtxtNombreCuenta, c);
            }
            // Passing the carátula makes field 17 use the stored address even when the account's
            // row has just been opened.
            LlenarCampo(17, &FtxtDomicilio, c);
            const db::Value postal = data::CampoSiHay(c, "CAR_CODPOSTAL");
            // Set before field 18, which looks the postal code up. A null becomes 0.
            CodigoPostal = postal.isNull() ? 0 : postal.toInt32();
            LlenarCampo(18);
            LlenarCampo(19, &FtxtCodigoPostal);
            LlenarCampo(21, &FtxtLocalidad);
            LlenarCampo(22, &McboIva, c);
            LlenarCampo(23, &FmskCuit, c);
            if (cuenta) LlenarCampo(24, &McboAgrupacion, c);
            if (concepto) {
                // Box, lookup, name: field 26 splits the text that field 25 has just shown, and
                // field 27 needs the row that 26 opens.
                LlenarCampo(25, &FmskConcepto, c);
                LlenarCampo(26);
                LlenarCampo(27, &FtxtNombreConcepto);
            }
        }
        LlenarCampo(33, &FintPuntoVentaReciboManual, c);
        LlenarCampo(34, &FintNumeroReciboManual, c);
        LlenarCampo(32, &FtxtReferencia, c);
        LlenarCampo(35, nullptr, c);
        // The header of a loaded receipt is read-only. The boxes are disabled last, once they hold
        // their values. A new header input has to be added to this list, or it would stay editable
        // on a stored receipt.
        for (ui::Control* control : std::initializer_list<ui::Control*>{&FintCaja,
                                                                        &ScmdAyuCaja,
                                                                        &McboCobranzaa,
                                                                        &FmskFechaIngreso,
                                                                        &FintMoneda,
                                                                        &ScmdAyuMoneda,
                                                                        &FdblCambio,
                                                                        &FintUenCuenta,
                                                                        &FintCodigoCuenta,
                                                                        &ScmdAyuCuenta,
                                                                        &FtxtNombreCuenta,
                                                                        &FtxtDomicilio,
                                                                        &FtxtCodigoPostal,
                                                                        &ScmdAyuCodigoPostal,
                                                                        &McboIva,
                                                                        &FmskCuit,
                                                                        &McboAgrupacion,
                                                                        &FmskConcepto,
                                                                        &ScmdAyuConcepto,
                                                                        &FintPuntoVentaReciboManual,
                                                                        &FintNumeroReciboManual,
                                                                        &FtxtReferencia})
            control->setEnabled(false);
        return true;
    });
}

void IEMFRMRecibos::LlenarCuerpo() {
    // Relies on the tab numbers running without gaps from CtaCte to Valores. A tab numbered
    // outside that range would not be loaded.
    for (int n = solapa::CtaCte; n <= solapa::Valores; ++n) LlenarSolapa(n);
}

// The key must already be in GI_Cla_CAR_SUCURSAL and GL_Cla_CAR_CARATULA. There is no error
// handling here, so a failed read ends up in LlenarForm's handler and stops the load.
void IEMFRMRecibos::AbrirMaestro() {
    TablaMaestro = "IECARATULAS";
    PR_Mae_Caratulas.reset();
    PR_Mae_Caratulas.emplace(LeerCaratula(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA));
}

void IEMFRMRecibos::AbrirCondicionesIva(data::Recordset& rs) {
    // Emptied outside the handler, so after a failed read the caller gets an empty set and not the
    // rows of an earlier one.
    rs.reset();
    forms::ConManejoError(host(), false, [&] {
        rs.emplace(LeerCondicionesIva(s_));
        return true;
    });
}

void IEMFRMRecibos::LlenarComboIva() {
    forms::ConManejoError(host(), false, [&] {
        data::Recordset condiciones;
        AbrirCondicionesIva(condiciones);
        forms::LlenarComboCodigos(McboIva, condiciones, "IVA_CODIGO", "IVA_SITUACION", 20);
        // With no item selected, the text could still show something that belongs to no code, so
        // it is blanked.
        if (McboIva.listIndex() < 0) McboIva.setText("");
        return true;
    });
}

}  // namespace treasury::receipt
