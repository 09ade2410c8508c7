// A canje's numbered field checks (ValidarCampo), the whole check before a save or a deletion
// (ValidarForm) and its four section checks. A check that meets an unexpected error shows it and
// refuses, so that no unchecked canje is posted or deleted.
#include "documents/EncabezadoTesoreria.h"
#include "documents/TotalesDocumento.h"
#include "documents/distribution/VerificacionDistribucionEP.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/ClasificacionCuentas.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <algorithm>

namespace treasury::canje {

namespace {

constexpr const char* kTituloVerificacion = "Mensaje de Validación";
constexpr const char* kCrLf = "\r\n";
constexpr std::int32_t kClaseCanje = 16;

// Copies the trimmed text into a string of its own, so the result can be kept and compared after
// the control or cell it came from changes.
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
bool vacio(const ui::Edit& e) {
    return recortado(e.value()).empty();
}
std::int32_t numero(const ui::Edit& e) {
    return documents::NumeroTexto(e.value());
}
// An empty or unreadable cell counts as zero, so a half-typed amount neither stops a check nor
// counts as a movement. Callers that must tell unreadable from zero parse the cell themselves, as
// ValidarDistribucionEP does.
db::Currency montoCelda(const ui::Grid& g, int fila, int columna) {
    return db::Currency::parse(recortado(g.value(fila, columna))).value_or(db::Currency{});
}

}  // namespace

// The user's restriction on an entity of the header, by its two boxes and the canje's operation.
bool IEMFRMCanjes::RestriccionEncabezado(const char* tipo, const ui::IntegerBox& uen,
                                         const ui::IntegerBox& codigo) {
    return permisos::VerificarRestriccionUsuario(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, tipo,
                                                 recortado(uen.value()), recortado(codigo.value()), "", "",
                                                 ObtenerLetraAccion(Action));
}

// The tab control counts its tabs from 0 and the solapa constants from 1, hence the subtraction.
// While this tab is disabled, fields 15, 16 and 19 pass without being read.
bool IEMFRMCanjes::SolapaCtaCteHabilitada() const {
    return StabSolapas.tabEnabled(solapa::CtaCte - 1);
}

// Finds the failure of one field and returns it without reporting it; ValidarCampo does that. An
// empty message means the field is valid. Several cases also load the lookup rows and LOC_ values
// that later cases and FallaTotalNeto read, so the order in which fields are checked matters.
IEMFRMCanjes::FallaCanje IEMFRMCanjes::FallaCampo(int campo, ui::Control& control,
                                                  const std::string& etiqueta) {
    using documents::ObligatorioEncabezado;
    const auto codigo = [&](const char* c) { return data::CampoSiHay(&PR_Aux_CodComprobante, c); };
    switch (campo) {
        case 7:
            return {
                documents::ValidarCajaDocumento(s_,
                                                {FintUenCanje, FintCaja, LOC_UenCanje, LOC_GrupoOperador,
                                                 LOC_CodigoOperador, [this] { LlenarCampo(8); }, PR_Aux_Caja},
                                                Action, etiqueta)};
        // The type is loaded and checked before the code, and the code row must exist before its
        // columns are judged. That row stays in PR_Aux_CodComprobante for the currency check of
        // field 20 and for ClaveCanjePropia.
        case 10: {
            if (recortado(FmskCodComp.unFmtText()).empty()) return {ObligatorioEncabezado(etiqueta)};
            LlenarCampo(11);
            if (!data::TieneFila(&PR_Aux_TipComprobante)) return {"Tipo de Comprobante Inexistente"};
            LlenarCampo(12);
            if (!data::TieneFila(&PR_Aux_CodComprobante)) return {"Código de Comprobante Inexistente"};
            // All three conditions must hold: type CB, movement class 16 and the entity type set
            // in the parameters. The two defaults differ on purpose of the comparison: a missing
            // entity type gives -1 and a missing parameter gives 0, so two absent values do not
            // match each other.
            if (recortado(codigo("TCC_TIPO").toText()) != "CB" ||
                codigo("TCC_CLASEMOV").toInt32Or(0) != kClaseCanje ||
                codigo("TCC_TIPOENTIDAD").toInt32Or(-1) !=
                    ParametroIE(s_, "PAR_ENT_CONTABILIDAD").toInt32Or(0))
                return {"Código de Comprobante no Permitido"};
            // Only the code CANJE needs this extra permission; any other code that passed the test
            // above is accepted without it.
            if (recortado(codigo("TCC_CODIGO").toText()) == "CANJE" &&
                !permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "CANJE_GENERAL", 0))
                return {"Acceso Denegado por Módulo de Seguridad"};
            return {};
        }
        case 14: {
            std::optional<db::DateTime> fecha;
            return {documents::ValidarFechaIngresoDocumento(s_, FmskFechaIngreso, etiqueta, fecha)};
        }
        case 15:
            if (!SolapaCtaCteHabilitada()) return {};
            if (vacio(FintUenCuenta)) return {ObligatorioEncabezado(etiqueta)};
            if (conexionLectura(s_)
                    .query("SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                           {db::Value(static_cast<std::int16_t>(numero(FintUenCuenta)))})
                    .eof())
                return {"UEN Inexistente"};
            return {};
        case 16:
            // The account is cleared before anything is tested, so a refusal ahead of the lookup,
            // or a disabled tab, leaves 0 and 0 rather than the account of an earlier check.
            // ClaveCanjePropia and the imputation check read these two values.
            LOC_UenCuenta = 0;
            LOC_CodigoCuenta = 0;
            if (!SolapaCtaCteHabilitada()) return {};
            if (vacio(FintCodigoCuenta)) return {ObligatorioEncabezado(etiqueta)};
            // The restriction is tested before the account is looked up, so a user barred from an
            // account gets the access message whether or not the account exists.
            if (!RestriccionEncabezado("1", FintUenCuenta, FintCodigoCuenta))
                return {"Acceso Denegado por Módulo de Seguridad"};
            LlenarCampo(17);
            if (!data::TieneFila(&PR_Aux_Cuenta)) return {"Cuenta Inexistente"};
            return {};
        case 19:
            // Cleared first for the same reason as the account in field 16: after a refusal or
            // with the tab disabled, no earlier grouping remains.
            LOC_Agrupacion = 0;
            if (!SolapaCtaCteHabilitada()) return {};
            if (const std::string falla = documents::ComboObligatorio(*this, McboAgrupacion, etiqueta);
                !falla.empty())
                return {falla};
            LOC_Agrupacion = static_cast<std::int32_t>(McboAgrupacion.itemData(McboAgrupacion.listIndex()));
            return {};
        case 20: {
            if (vacio(FintMoneda)) return {ObligatorioEncabezado(etiqueta)};
            LlenarCampo(21);
            if (!data::TieneFila(&PR_Aux_Moneda)) return {"Moneda Inexistente"};
            // A missing use type reads as 0, so 0, 1 and no value pass, while 2 or more is
            // refused.
            if (data::CampoSiHay(&PR_Aux_Moneda, "MON_TIPOUSO").toInt32Or(0) > 1)
                return {"Moneda no Permitida"};
            // A voucher code may be tied to one currency. Null or 0 leaves the choice free; with 2
            // on the code, currency 2 passes and currency 1 is refused. The code row must already
            // be loaded, which is why field 10 comes before this one.
            const db::Value propia = codigo("TCC_MONEDA");
            if (!propia.isNull() && propia.toInt32Or(0) > 0 && propia.toInt32Or(0) != numero(FintMoneda))
                return {"Moneda no Permitida"};
            return {};
        }
        case 23:
            // A rate of zero or below is treated as not entered and gets the same message as an
            // empty obligatory field.
            return {documents::MontoCaja(FdblCambio) <= db::Currency{} ? ObligatorioEncabezado(etiqueta)
                                                                       : ""};
        case 24:
            return {recortado(FtxtReferencia.text()).empty() ? ObligatorioEncabezado(etiqueta) : ""};
        case 40:
            return {documents::ChequeFueraDeCaja(s_, SsprValoresEgr, numero(FintUenCanje), numero(FintCaja))};
        case 61:
            return FallaTotalNeto();
        case 62:
            return {documents::ValidarPedidosPago(s_, ClaveCanjePropia(), *this, SsprDCCtaCte,
                                                  Tabla(subarea::DCCtaCte), coldcctacte::DH,
                                                  GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA),
                    kTituloVerificacion};
        // A number without a case passes, so a new check needs its case here before asking for it
        // in ValidarForm has any effect.
        default:
            (void)control;
            return {};
    }
}

// The canje itself as the payment-order requests name it.
ClaveComprobanteCtaCte IEMFRMCanjes::ClaveCanjePropia() {
    ClaveComprobanteCtaCte k;
    k.TipoEntidad = 1;
    k.UenCuenta = LOC_UenCuenta;
    k.CodigoCuenta = LOC_CodigoCuenta;
    // Without a loaded code row both fields come back null, and the key falls back to CB and
    // CANJE.
    const db::Value tipo = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_TIPO"),
                    codigo = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_CODIGO");
    k.TipoConcepto = tipo.isNull() ? "CB" : recortado(tipo.toText());
    k.Concepto = codigo.isNull() ? "CANJE" : recortado(codigo.toText());
    k.Letra = "C";
    k.PuntoVenta = static_cast<std::int16_t>(numero(FintUenCanje));
    k.Numero = numero(FintCaratula);
    const std::string ingreso = recortado(FmskFechaIngreso.unFmtText());
    // Only a complete date of eight digits is turned into text with slashes: 05032024 becomes
    // 05/03/2024. With any other length Fecha keeps its initial value.
    if (ingreso.size() == 8)
        k.Fecha = ingreso.substr(0, 2) + "/" + ingreso.substr(2, 2) + "/" + ingreso.substr(4, 4);
    return k;
}

// The whole canje: the header's rows, a net of zero, some movement, the current account's signs and
// imputations, the months of the dated lines and the own-farm distribution.
IEMFRMCanjes::FallaCanje IEMFRMCanjes::FallaTotalNeto() {
    // The operator and the accounting document have no field check of their own, so a missing row
    // for them is first refused here. The other rows are tested again because everything below
    // assumes a complete header.
    if (!data::TieneFila(&PR_Aux_Caja)) return {"Caja Inexistente"};
    if (documents::CajaFisicaAjena(s_, PR_Aux_Caja)) return {"Caja no habilitada para UEN Física Local"};
    if (!data::TieneFila(&PR_Aux_Operador)) return {"Operador Inexistente"};
    if (!data::TieneFila(&PR_Aux_DocContable)) return {"Documento Contable Inexistente"};
    if (!data::TieneFila(&PR_Aux_TipComprobante)) return {"Tipo de Comprobante Inexistente"};
    if (!data::TieneFila(&PR_Aux_CodComprobante)) return {"Código de Comprobante Inexistente"};
    // The comparison is exact, with no tolerance: a net of 0.01 is refused, and so is -0.01.
    if (documents::MontoCaja(FdblTotalNeto) != db::Currency{}) return {"El Total Neto debe ser cero"};
    if (!ExisteFilaNoVacia()) return {"Debe Cargar algún movimiento"};
    if (!ValidarSignosPorMoneda())
        return {std::string("Resumen de Aplicaciones de Cta. Cte. por Moneda con signo cruzado.") + kCrLf +
                "Debe cargar Débitos y Créditos por Moneda."};
    std::string detalle;
    // Code 0 lets the canje go on, and 2 and 4 have their own messages. Every other code ends in
    // the default branch, including the 1 returned after an unexpected error, so an unknown result
    // refuses.
    switch (ValidarImputacionesCtaCte(LOC_UenCuenta, LOC_CodigoCuenta, true, detalle)) {
        case 0:
            break;
        case 2:
            return {"El Pago no debe ser mayor a la deuda"};
        case 4:
            return {std::string("No se permite imputar cuotas de otra UEN") + kCrLf + kCrLf + detalle,
                    kTituloVerificacion};
        default:
            return {"Imputaciones a Múltiples Orvanel"};
    }
    const std::string mes = documents::MesIngreso(FmskFechaIngreso);
    // Tells whether a line chosen by the given test is dated in a month other than the entry
    // date's. A cell from which no month can be read is passed over and does not refuse the canje.
    // Lines up to maxRows are visited, not just those holding data.
    const auto otroMes = [&](ui::Grid& g, int columna, const std::function<bool(int)>& cuenta) {
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            if (!cuenta(fila)) continue;
            const std::optional<std::string> m = documents::MesFecha(g.value(fila, columna));
            if (m && *m != mes) return true;
        }
        return false;
    };
    const auto clase = [](ui::Grid& g, int fila) { return documents::NumeroTexto(g.value(fila, 1)); };
    const auto origen = [](ui::Grid& g, int fila) { return documents::NumeroTexto(g.value(fila, 13)); };
    if (otroMes(SsprDCContabilidad, 15,
                [&](int f) { return recortado(SsprDCContabilidad.value(f, 10)) == "B"; }))
        return {"La Fecha de Emisión de un D/C Contable afecta otro mes"};
    // Incoming values count only with origin 0 and class 3 or 9. A class 3 line of another month
    // is refused with origin 0 and ignored with origin 1.
    if (otroMes(SsprValoresIng, 10, [&](int f) {
            const std::int32_t c = clase(SsprValoresIng, f);
            return origen(SsprValoresIng, f) == 0 && (c == 3 || c == 9);
        }))
        return {"La Fecha de Emisión de un Valor de Ingreso afecta otro mes"};
    // Outgoing values use the opposite origin, 1, and a wider set of classes: 2 and 9 to 12.
    if (otroMes(SsprValoresEgr, 10, [&](int f) {
            const std::int32_t c = clase(SsprValoresEgr, f);
            return origen(SsprValoresEgr, f) == 1 && (c == 2 || c == 9 || c == 10 || c == 11 || c == 12);
        }))
        return {"La Fecha de Emisión de un Valor de Egreso afecta otro mes"};
    // The distribution is checked only for operations 1 and 2. Option 2 of behaviour parameter 151
    // skips it altogether; any other option is passed on to DecidirDistribucionEP, which weighs it
    // together with the result.
    if (Action != 1 && Action != 2) return {};
    const std::string opcion =
        recortado(permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 151));
    if (opcion == "2") return {};
    const documents::ResultadoDistribucionEP r = ValidarDistribucionEP();
    switch (documents::DecidirDistribucionEP(s_, opcion, r)) {
        case documents::DecisionDistribucionEP::Aceptada:
            return {};
        case documents::DecisionDistribucionEP::Cancelada:
            // This marker is not shown to the user: ValidarCampo recognises it and refuses
            // silently.
            return {documents::kComboRechazado};
        case documents::DecisionDistribucionEP::Rechazada:
            break;
    }
    // Reached only by a rejected distribution. The row travels with the message so that
    // ValidarCampo can place the cursor on the ledger line at fault.
    return {documents::MensajeDistribucionEP(r.codigo) + r.cuenta, kTituloVerificacion, r.fila};
}

bool IEMFRMCanjes::ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    // The second argument is what comes back when the check throws, so an error counts as a
    // refused field and not as a valid one.
    return forms::ConManejoError(host(), false, [&] {
        const FallaCanje falla = FallaCampo(campo, control, etiqueta);
        if (falla.mensaje.empty()) return true;
        // A combo that said so itself, a question declined or no supervisor's consent: nothing more.
        if (falla.mensaje == documents::kComboRechazado) return false;
        documents::RechazarCampo(*this, StabSolapas, solapa::Totales, ScmdGrabar, control, falla.mensaje,
                                 falla.titulo);
        // Row 0 means that the failure belongs to no ledger line, and the upper bound keeps the
        // cursor inside the grid. Column 4 is the account, the same column ValidarDistribucionEP
        // reads.
        if (falla.filaContable > 0 && falla.filaContable <= SsprDCContabilidad.maxRows())
            forms::PosicionarCeldaEdicion(*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad),
                                          falla.filaContable, 4, true);
        return false;
    });
}

// Only the first row of each section is read: a movement is a first row with an amount.
bool IEMFRMCanjes::ExisteFilaNoVacia() {
    return forms::ConManejoError(host(), false, [&] {
        const struct {
            ui::Grid& grilla;
            int subArea, columna;
        } grillas[] = {{SsprCtaCte, subarea::CtaCte, colctacte::Pago},
                       {SsprDCCtaCte, subarea::DCCtaCte, coldcctacte::Monto},
                       {SsprVarios, subarea::Varios, colvarios::Pago},
                       {SsprDCContabilidad, subarea::DCContabilidad, 21},
                       {SsprValoresIng, subarea::ValoresIng, colvalores::Total},
                       {SsprValoresEgr, subarea::ValoresEgr, colvalores::Total}};
        // The amount must be above zero. A section whose first row is 0 or negative does not
        // count, even when its second row holds 500; one section that qualifies is enough.
        for (const auto& g : grillas)
            if (documents::FilasDatos(*this, g.grilla, Tabla(g.subArea)) > 0 &&
                montoCelda(g.grilla, 1, g.columna) > db::Currency{})
                return true;
        return false;
    });
}

// The current account's payments summed per currency, the canje on the side "D"; no currency may
// cross its signs. False also on an error (the crossed-sign message follows).
bool IEMFRMCanjes::ValidarSignosPorMoneda() {
    try {
        // The totals live in the session and not in this form, so they are emptied first;
        // otherwise amounts from an earlier check would be added to these.
        vaciarAcumuladosMoneda(s_);
        const std::int16_t local = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
        // With the parameter at 3 or more the lines are still accumulated, but with both amounts
        // at zero. A missing parameter reads as 0 and keeps the amounts.
        const bool importes = ParametroIE(s_, "PAR_CTB_CONTDCCTASCTES").toInt32Or(0) < 3;
        ui::Grid& g = SsprCtaCte;
        const int filas = documents::FilasDatos(*this, g, Tabla(subarea::CtaCte));
        for (int fila = 1; fila <= filas; ++fila) {
            const std::string celda = recortado(g.value(fila, colctacte::Moneda));
            // A cell that holds no number is taken as the local currency, so its payment is still
            // added to a total.
            const auto moneda =
                static_cast<std::int16_t>(db::Currency::parse(celda) ? documents::NumeroTexto(celda) : local);
            db::Currency cambio = montoCelda(g, fila, colctacte::Cambio);
            // A missing, zero or negative rate becomes 1, which avoids a division by zero and
            // leaves the amount in currency equal to the local one.
            if (cambio <= db::Currency{}) cambio = db::Currency::fromUnits(db::Currency::kScale);
            db::Currency enLocal, enMoneda;
            if (importes) {
                enLocal = montoCelda(g, fila, colctacte::Pago);
                // The payment is held in local currency and divided by the rate: 1000 at a rate of
                // 4 adds 250 to the currency's total and 1000 to the local one. Halves round to
                // the even digit.
                enMoneda = db::divideHalfEven(enLocal, cambio);
            }
            AcumularAplicacionMoneda(s_, moneda, enMoneda, enLocal, "D", g.value(fila, colctacte::DH));
        }
        // With no totals the canje passes only if there were no lines either; lines that produced
        // no total are refused.
        if (s_.GLO_AcumuladosMoneda.empty()) return filas == 0;
        for (const data::AcumuladoMonedaDifCambio& a : s_.GLO_AcumuladosMoneda)
            if (documents::SignoCruzado(a)) return false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The current-account instalments and the sundry vouchers: one account, no payment above its debt, no
// instalment of a branch that keeps its own (option 69).
std::uint8_t IEMFRMCanjes::ValidarImputacionesCtaCte(std::int16_t uen, std::int32_t cuenta, bool unica,
                                                     std::string& detalle) {
    constexpr int kDeuda = 20, kDeudaLocal = 24, kUenCuota = 27, kComprobanteVarios = 10, kUenVarios = 23;
    // The instalments are checked first by the shared routine, which needs this grid's column
    // numbers because the layout belongs to this form. Its nonzero code is returned at once, and
    // the sundry vouchers are looked at only when it gives 0.
    const int r = documents::ValidarImputacionesCtaCte(
        *this, s_, SsprCtaCte, Tabla(subarea::CtaCte),
        {colctacte::Moneda, colctacte::Cambio, kDeuda, kDeudaLocal, colctacte::Pago, kUenCuota}, uen, cuenta,
        unica, detalle);
    if (r != 0) return static_cast<std::uint8_t>(r);
    try {
        const int filas = documents::FilasDatos(*this, SsprVarios, Tabla(subarea::Varios));
        for (int fila = 1; fila <= filas; ++fila) {
            // An empty text means that the voucher may be used here. Otherwise the text stays in
            // detalle and FallaTotalNeto appends it to the message for code 4. The first such line
            // ends the search.
            detalle = documents::UenAjena(s_, SsprVarios.value(fila, kUenVarios),
                                          SsprVarios.value(fila, kComprobanteVarios));
            if (!detalle.empty()) return 4;
        }
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

// The ledger lines against the canje's own-farm distribution ("DI" "DCA" on a debit, "CCA" on a credit).
documents::ResultadoDistribucionEP IEMFRMCanjes::ValidarDistribucionEP() {
    // When the check is turned off, a default result is returned, and FallaTotalNeto still passes
    // it to DecidirDistribucionEP.
    if (documents::DistribucionEPDesactivada(s_)) return {};
    constexpr int kCuenta = 4, kDH = 17, kMonto = 21;
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    ui::Grid& g = SsprDCContabilidad;
    const int n = documents::FilasDatos(*this, g, Tabla(subarea::DCContabilidad));
    // A line may name a row past those in use: its account is read there.
    std::vector<documents::FilaContableEP> filas;
    // Grid rows start at 1 and the vector at 0, so row j is stored at j - 1. No row may be skipped
    // here, or the rows named by the distribution would point to the wrong line.
    for (int j = 1; j <= std::max(n, g.maxRows()); ++j) {
        // The typed account is copied, so the coding call works on local text and the grid keeps
        // what the user entered. The amount stays optional, which lets an unreadable one differ
        // from zero.
        std::string tipeada = g.value(j, kCuenta), interna;
        business::CodificarCuentaContable(formato, tipeada, interna);
        filas.push_back({interna, db::Currency::parse(recortado(g.value(j, kMonto))), g.value(j, kDH)});
    }
    // The count n goes along with the vector because the vector can be longer: it tells the lines
    // in use from the extra rows loaded only for lookup.
    return documents::VerificarDistribucionEP(
        filas, n, RenglonDistribucionEP,
        {[&](const std::string& c) { return EsCuentaExplotacion(s_, c); }, "DCA", "CCA", formato});
}

// The header's fields in order, then the outgoing values and the whole canje; a deletion checks the
// desk, the account, the closed period and what else holds the canje. An unexpected error is shown
// and refuses.
bool IEMFRMCanjes::ValidarForm() {
    return forms::ConManejoError(host(), false, [&] {
        if (!forms::EsControlActivo(*this, ScmdGrabar)) return false;
        // A deletion takes its own path and returns from it; withholdings, header fields, net and
        // signs are not checked.
        if (Action == 3) {
            if (!ValidarCampo(7, FintCaja, "Codigo de Caja")) return false;
            // A canje without an account skips this check, since field 16 would demand one if the
            // tab is enabled.
            if (LOC_UenCuenta > 0 && LOC_CodigoCuenta > 0 &&
                !ValidarCampo(16, FintCodigoCuenta, "Codigo de Cuenta"))
                return false;
            if (TieneVencimientoCerradoCaratula(s_, conexionLectura(s_), GI_Cla_CAR_SUCURSAL,
                                                GL_Cla_CAR_CARATULA)) {
                host().msgBox("Vencimiento corresponde a período cerrado de Cuenta Corriente",
                              ui::msg::Exclamation, forms::kTituloValidacion);
                return false;
            }
            // The total box is passed only as the control to which a refusal is attached; check 62
            // does not read its amount.
            return ValidarCampo(62, FdblTotalNeto, "Existencia Pop");
        }
        // Withholdings that could not be computed refuse the save before anything else is asked.
        if (!ValidarRetenciones()) return false;
        // Read once, so the three account fields are either all asked for or all skipped.
        const bool ctaCte = SolapaCtaCteHabilitada();
        const struct {
            int campo;
            ui::Control& control;
            const char* etiqueta;
            bool pide;
        } campos[] = {{7, FintCaja, "Codigo de Caja", true},
                      {10, FmskCodComp, "Código de Comprobante", true},
                      {14, FmskFechaIngreso, "Fecha de Ingreso", true},
                      {15, FintUenCuenta, "Uen de Cuenta", ctaCte},
                      {16, FintCodigoCuenta, "Codigo de Cuenta", ctaCte},
                      {19, McboAgrupacion, "Agrupacion de Cuenta", ctaCte},
                      {20, FintMoneda, "Moneda", true},
                      {23, FdblCambio, "Cambio", true},
                      {24, FtxtReferencia, "Referencia", true},
                      {26, McboImprime, "Tipo de Impresión", true}};
        // The first refusal ends the loop, so the user sees one message at a time. The order of
        // the table is part of the logic: 10 loads the voucher code that 20 compares, and 16 sets
        // the account that check 61 uses.
        for (const auto& c : campos)
            if (c.pide && !ValidarCampo(c.campo, c.control, c.etiqueta)) return false;
        // These two failures concern the whole canje and not one header field, so the save button
        // is enabled again and given the focus. It returns false so that the caller can refuse in
        // the same statement.
        const auto volverAGrabar = [&] {
            ScmdGrabar.setEnabled(true);
            ScmdGrabar.setFocus();
            return false;
        };
        if (!ValidarCampo(40, FdblValoresEgrTotal, "Total Valores Egreso")) return volverAGrabar();
        if (!ValidarCampo(61, FdblTotalNeto, "Total Neto")) return volverAGrabar();
        return true;
    });
}

}  // namespace treasury::canje
