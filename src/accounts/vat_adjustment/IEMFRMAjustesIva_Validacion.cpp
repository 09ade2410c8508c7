// The header checks of the VAT adjustment: ValidarCampo (one rule per field number, each refusing
// with exactly one message and the focus back on the field) and ValidarForm (all of them again, in a
// fixed order, before the save or the deletion). What the rules open (the account, the voucher code,
// the voucher book, the currency) and the voucher-book globals they load are what the save reads.
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "business/CuentasAlertas.h"
#include "business/ValidacionesComprobante.h"
#include "business/journal/Comprobantes.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/CierreIva.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "treasury/library/TablasReferencia.h"

#include <limits>
#include <optional>

namespace accounts {

namespace {

constexpr const char* kCrLf = "\r\n";
// Compared with the result of caracteres, so the limit is in characters and the text may take up
// more than 255 bytes.
constexpr std::size_t kLargoDetalle = 255;

std::string texto(const db::Value& v) {
    return v.toText();
}

// A numeric text within 32 bits; anything else names nothing.
std::optional<std::int32_t> entero(const std::string& t) {
    const std::string d = os::Trim(t);
    // Signs, decimal separators and inner blanks are refused along with letters. The ten-character
    // cap keeps std::stoll within range (at most 9999999999), and it also refuses a small number
    // padded with zeros beyond ten digits.
    if (d.empty() || d.size() > 10 || d.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const long long v = std::stoll(d);
    // Ten digits can still exceed 32 bits: 2147483647 passes and 2147483648 does not.
    if (v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// The same reading narrowed to 16 bits: "32767" passes, while "40000" passes entero and is refused
// here instead of wrapping to a negative number in the cast.
std::optional<std::int16_t> entero16(const std::string& t) {
    const std::optional<std::int32_t> v = entero(t);
    if (!v || *v > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    return static_cast<std::int16_t>(*v);
}

// Characters, not bytes: an accented letter counts once.
std::size_t caracteres(const std::string& t) {
    // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx): "año" takes four
    // bytes and counts three.
    std::size_t n = 0;
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Empty or unreadable text becomes zero, so the rules that ask for an amount above zero refuse it
// without a separate test.
db::Currency importe(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).value_or(db::Currency{});
}

}  // namespace

// No selection gives -1, which matches none of the movements 1 to 3; callers therefore test for
// movimiento >= 1 before they rely on it.
long IEMFRMAjustesIva::ItemElegido(const ui::ComboBox& c) {
    return c.listIndex() < 0 ? -1 : c.itemData(c.listIndex());
}

// Zero stands for no movement chosen. ReglaConcepto asks for the class only once there is a
// movement, and ReglaComprobante leaves the class out of its search when it gets zero.
std::int16_t IEMFRMAjustesIva::ClaseMovimiento() const {
    switch (ItemElegido(McboTipoMovimiento)) {
        case 1:
            return kClaseAjusteFactura;
        case 2:
            return kClaseAjusteCredito;
        case 3:
            return kClaseAjusteDebito;
        default:
            return 0;
    }
}

// The return value says whether the VAT condition settles the matter, and the answer itself goes
// into discrimina. With a null or blank field it returns false and leaves discrimina untouched, so
// the caller must look at the result first. "D" gives true, and other non-blank text gives false.
bool IEMFRMAjustesIva::DiscriminaIva(bool& discrimina) const {
    const db::Value d = data::CampoSiHay(&RsCondicionIva, "IVA_DISCRIMINAIVA");
    if (d.isNull() || os::Trim(d.toText()).empty()) return false;
    discrimina = os::Trim(d.toText()) == "D";
    return true;
}

// The six sales types come from the installation's settings: a letter group by a movement (1 sale,
// 2 credit, 3 debit). Any other movement gives an empty text.
std::string IEMFRMAjustesIva::TipoVenta(bool letraA, long movimiento) const {
    const config::ConfiguracionIni& i = s_.Ini;
    switch (movimiento) {
        case 1:
            return letraA ? i.GLO_ComprobanteVentaA : i.GLO_ComprobanteVentaB;
        case 2:
            return letraA ? i.GLO_ComprobanteCreditoVentaA : i.GLO_ComprobanteCreditoVentaB;
        case 3:
            return letraA ? i.GLO_ComprobanteDebitoVentaA : i.GLO_ComprobanteDebitoVentaB;
        default:
            return {};
    }
}

// Returns false in every case, so that a rule can show its message and refuse in a single return
// statement.
bool IEMFRMAjustesIva::Rechazar(ui::Control& control, const std::string& mensaje) {
    forms::MostrarErrorValidacion(*this, control, mensaje);
    return false;
}

// The rule is handed over as a callable, so AplicarReglaCampo decides around it. ValidarForm comes
// through here too, which keeps a field's own check and the final one the same.
bool IEMFRMAjustesIva::ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    return forms::AplicarReglaCampo(*this, control, [&] { return ReglaCampo(campo, control, etiqueta); });
}

// Picks the rule by field number. The longer rules have their own methods and receive the
// obligatorio lambda, so the message for missing data carries this field's label wherever it is
// raised.
bool IEMFRMAjustesIva::ReglaCampo(int campo, ui::Control& c, const std::string& etiqueta) {
    const auto obligatorio = [&] {
        return Rechazar(c, kCrLf + forms::MensajeDatoObligatorio(os::upperCase(etiqueta)));
    };
    const auto valor = [&](const std::string& formato = "") {
        return forms::CMObtieneValorControl(*this, c, false, false, formato);
    };
    // ValidarCombo shows its own message when it refuses; a combo that passes it with nothing
    // selected is then refused as missing data.
    const auto combo = [&](ui::ComboBox& cb) {
        if (!forms::ValidarCombo(*this, cb, etiqueta)) return false;
        return cb.listIndex() < 0 ? obligatorio() : true;
    };
    switch (campo) {
        case 4:
            return combo(McboAjustede);
        case 16:
            return combo(McboTipoMovimiento);
        case 20:
            return combo(McboAgrupacion);
        case 5: {
            const std::string uen = valor();
            if (uen.empty()) return obligatorio();
            // The test of n comes first in the condition: text that is no 16-bit number is refused
            // without a query, and *n is read only when it exists.
            const std::optional<std::int16_t> n = entero16(uen);
            if (!n || treasury::conexionLectura(s_)
                          .query("SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?", {db::Value(*n)})
                          .eof())
                return Rechazar(c, "Uen Inexistente");
            return true;
        }
        case 6:
            return ReglaCuenta(c, obligatorio);
        case 17:
            return ReglaConcepto(c, obligatorio);
        case 21:
            return ReglaMoneda(c, obligatorio);
        case 24:
            // A zero, negative or unreadable exchange rate is treated as one not entered.
            return importe(FdblCambio.value()) > db::Currency{} ? true : obligatorio();
        case 25:
        case 30:
            return valor().empty() ? obligatorio() : true;
        case 26:
            return ReglaSucursal(c, obligatorio);
        case 27:
            return ReglaComprobante(c);
        case 28:
            return ReglaFechaEmision(c, obligatorio);
        case 29:
            return ReglaVencimiento(c);
        case 31: {
            const std::string detalle = FmemDetalle.text();
            if (detalle.empty()) return obligatorio();
            if (caracteres(detalle) > kLargoDetalle)
                return Rechazar(c, "El Detalle no debe superar los 255 cara");
            return true;
        }
        // Rests on records opened earlier: the voucher code is left by ReglaConcepto, so this rule
        // has to come after field 17. A total of zero is refused just as a negative one is.
        case 35:
            if (!data::TieneFila(&RsDocContable)) return Rechazar(c, "Documento Contable Inexistente");
            if (!data::TieneFila(&RsCodComprobante)) return Rechazar(c, "Codigo de Comprobante Inexistente");
            if (importe(FdblTotalesGenNeto.value()) <= db::Currency{}) return Rechazar(c, "Total Incorrecto");
            return true;
        case 37:
            return ReglaExistenciaPop(c);
        // A field number without a rule here is accepted.
        default:
            return true;
    }
}

// Leaves the account's row open in RsCuenta, from which ArmarAjusteIvaAGrabar takes the telephone.
// The user's restriction is checked before the empty code, so a restricted user gets the access
// message even with the box blank.
bool IEMFRMAjustesIva::ReglaCuenta(ui::Control& c, const std::function<bool()>& obligatorio) {
    const std::string uenTexto = os::Trim(FintUenCuenta.value());
    const std::string cuentaTexto = os::Trim(FintCodigoCuenta.value());
    // Restriction rows that cannot be read refuse as a restriction does.
    if (!permisos::VerificarRestriccionUsuario(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "1", uenTexto,
                                               cuentaTexto, "", "", treasury::ObtenerLetraAccion(Action)))
        return Rechazar(c, "Acceso Denegado por Módulo de Seguridad");
    if (cuentaTexto.empty()) return obligatorio();
    const std::optional<std::int16_t> uen = entero16(uenTexto);
    const std::optional<std::int32_t> cuenta = entero(cuentaTexto);
    // Dropped before the search, so that a refused code cannot leave the previous account's row
    // behind for the save.
    RsCuenta.reset();
    if (uen && cuenta) treasury::AbrirMaestroCuenta(s_, *uen, *cuenta, RsCuenta);
    if (!data::TieneFila(&RsCuenta)) return Rechazar(c, "Cuenta Inexistente");
    // Both optionals can be dereferenced here: the account is opened only when both texts were
    // numbers, and without a row the line above has already returned.
    if (business::VerificarCuentaBloqueada(s_, *uen, *cuenta)) return Rechazar(c, "Cuenta Deshabilitada");
    return true;
}

// Opens the voucher code and its numbering, which later rules and the save read. The code must
// suit the adjustment kind, then the VAT condition's letter, then the movement chosen; what has
// not been chosen or is not known is not tested.
bool IEMFRMAjustesIva::ReglaConcepto(ui::Control& c, const std::function<bool()>& obligatorio) {
    const std::string concepto = FmskConcepto.unFmtText();
    if (os::Trim(concepto).empty()) return obligatorio();
    RsCodComprobante.reset();
    // The concept is a two-character type followed by the code: "AB12" is looked up as type "AB"
    // and code "12". The length tests keep substr within a shorter text, whose code is then empty.
    treasury::AbrirCodComprobante(s_, concepto.substr(0, std::min<std::size_t>(2, concepto.size())),
                                  concepto.size() > 2 ? concepto.substr(2) : "", RsCodComprobante);
    if (!data::TieneFila(&RsCodComprobante)) return Rechazar(c, "Concepto de Egreso Inexistente");
    const auto noPermitido = [&] { return Rechazar(c, "Concepto de Egreso no Permitido"); };
    const std::string tipo = os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_TIPO")));
    const long ajuste = ItemElegido(McboAjustede), movimiento = ItemElegido(McboTipoMovimiento);
    if (ajuste == ajustede::Compras && tipo != kTipoAjusteCompras) return noPermitido();
    if (ajuste == ajustede::Ventas) {
        // First the wide test: the type must be one of the six that TipoVenta can give, whatever
        // the customer's VAT condition.
        bool esVenta = false;
        for (bool letraA : {true, false})
            for (long m : {1L, 2L, 3L})
                if (tipo == TipoVenta(letraA, m)) esVenta = true;
        if (!esVenta) return noPermitido();
        bool discrimina = false;
        // A known VAT condition narrows the six types to the three of its letter group, and a
        // chosen movement narrows them to one. With discrimina true and movement 2, only
        // GLO_ComprobanteCreditoVentaA passes. When the condition is unknown the six remain
        // allowed.
        if (DiscriminaIva(discrimina)) {
            bool deSuLetra = false;
            for (long m : {1L, 2L, 3L})
                if (tipo == TipoVenta(discrimina, m)) deSuLetra = true;
            if (!deSuLetra) return noPermitido();
            if (movimiento >= 1 && tipo != TipoVenta(discrimina, movimiento)) return noPermitido();
        }
    }
    // This holds for purchases as well as sales: the code's movement class must equal the chosen
    // one, and a code without a class is refused.
    if (movimiento >= 1) {
        const db::Value clase = data::CampoSiHay(&RsCodComprobante, "TCC_CLASEMOV");
        if (clase.isNull() || clase.toInt32Or(0) != ClaseMovimiento()) return noPermitido();
    }
    // Cleared even when nothing is opened afterwards, so an earlier code's numbering cannot pass
    // the last test.
    RsNumeracionComprobante.reset();
    if (ajuste == ajustede::Compras || ajuste == ajustede::Ventas) {
        // Purchases are numbered under the form's own UenComprobante, sales under the branch
        // typed. A branch that is empty or not a 16-bit number is looked up as 0.
        const std::int16_t sucursal = ajuste == ajustede::Compras
                                          ? UenComprobante
                                          : entero16(FintSucursal.value()).value_or(std::int16_t{0});
        treasury::AbrirNumeracionComprobante(s_, tipo, sucursal, RsNumeracionComprobante);
    }
    if (!data::TieneFila(&RsNumeracionComprobante))
        return Rechazar(c, "Tipo de Comprobante por Sucursal Inexistente");
    return true;
}

// Needs the voucher code open to know whether it is bound to a currency, so ValidarForm runs it
// after the concept. Without that code only the currency's own limits apply.
bool IEMFRMAjustesIva::ReglaMoneda(ui::Control& c, const std::function<bool()>& obligatorio) {
    const std::string moneda = os::Trim(FintMoneda.value());
    if (moneda.empty()) return obligatorio();
    const std::optional<std::int16_t> n = entero16(moneda);
    RsMoneda.reset();
    if (n) treasury::AbrirMoneda(s_, *n, RsMoneda);
    if (!data::TieneFila(&RsMoneda)) return Rechazar(c, "Moneda Inexistente");
    // A null use type counts as 0 and is allowed; 0 and 1 pass, and 2 or more is refused.
    if (data::CampoSiHay(&RsMoneda, "MON_TIPOUSO").toInt32Or(0) > 1)
        return Rechazar(c, "Moneda no Permitida");
    // A voucher code bound to one currency allows no other.
    const db::Value propia = data::CampoSiHay(&RsCodComprobante, "TCC_MONEDA");
    // Null or 0 in the code means it is bound to no currency. With a code bound to 2, typing 1 is
    // refused. Reading *n is valid because a currency row was found, which takes a number that
    // could be read.
    if (!propia.isNull() && propia.toInt32Or(0) > 0 && propia.toInt32Or(0) != *n)
        return Rechazar(c, "Moneda no Permitida");
    return true;
}

// For a sale this loads the voucher book into the session, where GrabarForm reads
// GLO_TipoTalonario to decide whether a CAE is needed. Other adjustments only have to fill in the
// box.
bool IEMFRMAjustesIva::ReglaSucursal(ui::Control& c, const std::function<bool()>& obligatorio) {
    const std::string texto_ = os::Trim(FintSucursal.value());
    if (texto_.empty()) return obligatorio();
    if (ItemElegido(McboAjustede) != ajustede::Ventas) return true;
    const std::string tipo = os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_TIPO")));
    const std::string codigo = os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_CODIGO")));
    const std::int16_t puntoVenta = entero16(texto_).value_or(std::int16_t{0});
    const auto inexistente = [&] { return Rechazar(c, "Tipo de Comprobante por Sucursal Inexistente"); };
    // ReglaConcepto may have opened the numbering under another branch, so it is opened again for
    // the one typed now. ReglaFechaEmision takes the last issue date from this row.
    RsNumeracionComprobante.reset();
    treasury::AbrirNumeracionComprobante(s_, tipo, puntoVenta, RsNumeracionComprobante);
    if (!data::TieneFila(&RsNumeracionComprobante)) return inexistente();
    business::DatosComprobante d;
    d.Letra = FtxtLetra.text();
    if (!business::CargarTalonarioComprobante(s_, treasury::ParametrosContablesSesion(s_), nullptr, "A", tipo,
                                              codigo, puntoVenta, d))
        return inexistente();
    // The session is touched only after the book has loaded: a refusal above leaves its globals as
    // they were.
    business::PasarASesion(s_, d);
    s_.GLO_TipoComprobante = tipo;
    s_.GLO_CodigoComprobante = codigo;
    return true;
}

// An empty number passes, as a sale's may be drawn by the save. A number present is looked up
// among the stored vouchers together with letter, point of sale, tax number and, if chosen,
// movement class.
bool IEMFRMAjustesIva::ReglaComprobante(ui::Control& c) {
    const std::optional<std::int32_t> numero = entero(FintComprobante.value());
    if (!numero) return true;
    std::string sql =
        "SELECT TCE_IDCOMPROBANTE FROM IETERCEROSCOM WHERE TCE_LETRA = ? AND TCE_PUNTOVENTA = ? AND "
        "TCE_COMPROBANTE = ? AND TCE_CUIT = ?";
    // The values follow the order of the question marks in the text. The class, when there is one,
    // is added last to both, which keeps them in step.
    db::Params p{db::Value(FtxtLetra.text()),
                 db::Value(entero16(FintSucursal.value()).value_or(std::int16_t{0})), db::Value(*numero),
                 db::Value(FmskCuit.unFmtText())};
    if (const std::int16_t clase = ClaseMovimiento(); clase > 0) {
        sql += " AND TCE_CLASEMOV = ?";
        p.push_back(db::Value(clase));
    }
    if (!treasury::conexionLectura(s_).query(sql, p).eof()) return Rechazar(c, "Comprobante Existente");
    return true;
}

// Gives nothing for an empty or invalid date and shows no message, so that other rules can consult
// the emission date without refusing on its behalf.
std::optional<db::DateTime> IEMFRMAjustesIva::FechaEmision() {
    const std::string t = forms::CMObtieneValorControl(*this, FmskFechaEmision, false, false, "AAAAMMDD");
    if (t.empty() || !forms::ValidarFecha("AAAAMMDD", t)) return std::nullopt;
    return db::DateTime::parse(t);
}

// Sales and purchases have different limits. A sale lies between the last issue date of its
// numbering and the session's date; both kinds must respect their own VAT book's open period, and
// a purchase also the central closing.
bool IEMFRMAjustesIva::ReglaFechaEmision(ui::Control& c, const std::function<bool()>& obligatorio) {
    const std::string t = forms::CMObtieneValorControl(*this, c, false, false, "DDMMAAAA");
    if (t.empty()) return obligatorio();
    if (!forms::ValidarFecha("DDMMAAAA", t)) return Rechazar(c, "Fecha Invalida");
    // Read again as a date value: the text checked above is day first and cannot be compared in
    // order, whereas yyyymmdd texts sort as the dates do.
    const std::optional<db::DateTime> emision = FechaEmision();
    if (!emision) return Rechazar(c, "Fecha Invalida");
    const bool ventas = ItemElegido(McboAjustede) == ajustede::Ventas;
    if (ventas) {
        if (emision->yyyymmdd() > s_.GLO_FechaResto.yyyymmdd()) return Rechazar(c, "Fecha Invalida");
        // Taken from the numbering opened by the concept or branch rule, which must have run
        // before. With a last issue of 20240315, the 15th passes and the 14th is refused; a null
        // date sets no lower limit.
        const db::Value ultima = data::CampoSiHay(&RsNumeracionComprobante, "TCO_ULTIMAGENERACION");
        if (!ultima.isNull() && emision->yyyymmdd() < ultima.toDate().yyyymmdd())
            return Rechazar(c, "Fecha no respeta la del último Comprobante Generado");
    }
    // The first six digits are year and month: 20240315 gives "202403", the form in which the
    // period checks below take it.
    const std::string mes = emision->yyyymmdd().substr(0, 6);
    const db::Value valor =
        treasury::ParametroIE(s_, ventas ? "PAR_GEN_ANIOMESIVAVENTAS" : "PAR_GEN_ANIOMESIVACOMPRAS");
    // An empty setting closes no month; one that is no month cannot place the date.
    if (const std::string cerrado = valor.isNull() ? std::string() : os::Trim(valor.toText());
        !cerrado.empty()) {
        // The closed month goes into the purchases or the sales position and the other stays
        // empty, matching the "C" or "V" asked for next. FaltaPeriodoIva answers with the message
        // to show, or with empty text when the setting is usable.
        const business::PeriodosIva par{ventas ? "" : cerrado, ventas ? cerrado : ""};
        if (std::string falta = business::FaltaPeriodoIva(par, ventas ? "V" : "C"); !falta.empty())
            return Rechazar(c, falta);
        // Compared as text, year first. The first open month itself passes; an earlier one is
        // refused.
        if (mes < business::PrimerPeriodoAbierto(cerrado))
            return Rechazar(c, "Fecha no respeta Subdiario de Iva corriente");
    }
    if (!ventas && !treasury::VerificarCierreIvaCentral(s_, mes))
        return Rechazar(c, "Fecha no respeta último cierre de Iva en Central Administrativa");
    return true;
}

// An empty due date is refused as invalid, not as missing data, which is why this rule takes no
// obligatorio.
bool IEMFRMAjustesIva::ReglaVencimiento(ui::Control& c) {
    const std::string t = forms::CMObtieneValorControl(*this, c, false, false, "AAAAMMDD");
    if (t.empty() || !forms::ValidarFecha("AAAAMMDD", t)) return Rechazar(c, "Vencimiento Inválido");
    const std::optional<db::DateTime> vencimiento = db::DateTime::parse(t);
    if (!vencimiento) return Rechazar(c, "Vencimiento Inválido");
    if (treasury::EsPeriodoCerradoCtaCte(s_, treasury::conexionLectura(s_), *vencimiento))
        return Rechazar(c, "Vencimiento corresponde a período cerrado de Cuenta Corriente");
    // The due date may precede the emission by up to seven days: for an emission on 10 March, 3
    // March gives -7 and passes, while 2 March gives -8 and is refused. Without a valid emission
    // date the comparison is skipped.
    if (const std::optional<db::DateTime> emision = FechaEmision())
        if (vencimiento->toSerial() - emision->toSerial() < -7) return Rechazar(c, "Vencimiento Inválido");
    return true;
}

// A deletion of a movement that a live payment-order request holds is refused with its data.
bool IEMFRMAjustesIva::ReglaExistenciaPop(ui::Control& c) {
    const db::Value tipo = data::CampoSiHay(&PR_Mae_ComprobTerceros, "TCE_TIPOCONCTACTE");
    const db::Value codigo = data::CampoSiHay(&PR_Mae_ComprobTerceros, "TCE_CONCEPTOCTACTE");
    const db::Value letra = data::CampoSiHay(&PR_Mae_ComprobTerceros, "TCE_LETRA");
    const db::Value puntoVenta = data::CampoSiHay(&PR_Mae_ComprobTerceros, "TCE_PUNTOVENTA");
    const db::Value numero = data::CampoSiHay(&PR_Mae_ComprobTerceros, "TCE_COMPROBANTE");
    const db::Value fecha = data::CampoSiHay(&PR_Mae_ComprobTerceros, "TCE_FECHAEMISION");
    // The key comes from the stored movement, except for the account, which is read from the form.
    // Nulls are given fixed values, 0 for the numbers and 1 January 1900 for the date, so that the
    // search can still be made.
    business::ClaveDocumento k;
    k.Tipo = texto(tipo);
    k.Codigo = texto(codigo);
    k.Letra = texto(letra);
    k.Sucursal = puntoVenta.isNull() ? std::int16_t{0} : puntoVenta.toInt16();
    k.Numero = numero.toInt32Or(0);
    k.UenCuenta = entero16(FintUenCuenta.value()).value_or(std::int16_t{0});
    k.CodigoCuenta = entero(FintCodigoCuenta.value()).value_or(0);
    k.Fecha = fecha.isNull() ? db::DateTime::date(1900, 1, 1) : fecha.toDate().dateOnly();
    const std::optional<business::DatosPop> pop = treasury::BuscadorPopMovimiento(s_)(k);
    // No request found means that nothing holds the movement and the deletion may go on.
    if (!pop) return true;
    const std::string mensaje =
        std::string("Movimiento Existente en Pop") + kCrLf + "Tipo=" + k.Tipo + kCrLf + "Código=" + k.Codigo +
        kCrLf + "Letra=" + k.Letra + kCrLf + "Punto Venta=" + std::to_string(k.Sucursal) + kCrLf +
        "Número=" + std::to_string(k.Numero) + kCrLf + "Fecha=" + k.Fecha.ddmmyyyy() + kCrLf + "Cuota=1" +
        kCrLf + "Uen Pop =" + std::to_string(pop->Uen) + kCrLf +
        "Numero POP =" + std::to_string(pop->Numero) + kCrLf + "Caratula POP =" + pop->Caratula;
    // Called directly instead of through Rechazar because this message carries its own title.
    forms::MostrarErrorValidacion(*this, c, mensaje, "Mensaje de Validación");
    return false;
}

// Called by the Accept button for both actions, which go on only when it returns true. An inactive
// button refuses without a message, and an exception in a check is shown and counts as a refusal.
bool IEMFRMAjustesIva::ValidarForm() {
    try {
        if (!forms::EsControlActivo(*this, ScmdGrabar)) return false;
        // A deletion changes no data, so it runs only the checks that could forbid it: access to
        // the account and its state, the closed current-account period and a payment-order
        // request.
        if (Action == 3) {
            if (!ValidarCampo(6, FintCodigoCuenta, "Codigo de Cuenta")) return false;
            const std::string t =
                forms::CMObtieneValorControl(*this, FmskFechaVencimiento, false, false, "AAAAMMDD");
            const std::optional<db::DateTime> vencimiento = t.empty() ? std::nullopt : db::DateTime::parse(t);
            // A due date that is empty or cannot be parsed skips the period test here; it does not
            // block the deletion.
            if (vencimiento &&
                treasury::EsPeriodoCerradoCtaCte(s_, treasury::conexionLectura(s_), *vencimiento))
                return Rechazar(FmskFechaVencimiento,
                                "Vencimiento corresponde a período cerrado de Cuenta Corriente");
            return ValidarCampo(37, FdblTotalesGenNeto, "Existencia Pop");
        }
        // One step of the fixed sequence: the rule's number, the control that gets the focus back
        // and the label for its messages.
        struct Paso {
            int campo;
            ui::Control* control;
            const char* etiqueta;
        };
        // The order carries dependencies. Kind and movement (4, 16) come before the concept (17),
        // which opens the voucher code that the branch (26) and the currency (21) read. The branch
        // opens the numbering that bounds the emission date (28), and the due date (29) is
        // compared with that emission.
        const Paso pasos[] = {{4, &McboAjustede, "Ajuste De"},
                              {16, &McboTipoMovimiento, "Tipo de Movimiento"},
                              {17, &FmskConcepto, "Concepto de Egreso"},
                              {25, &FtxtLetra, "Letra de Comprobante"},
                              {26, &FintSucursal, "Punto de Venta de Comprobante"},
                              {28, &FmskFechaEmision, "Fecha de Emision"},
                              {29, &FmskFechaVencimiento, "Fecha de Vencimiento"},
                              {5, &FintUenCuenta, "Uen de Cuenta"},
                              {6, &FintCodigoCuenta, "Codigo de Cuenta"},
                              {20, &McboAgrupacion, "Agrupación"},
                              {21, &FintMoneda, "Moneda"},
                              {24, &FdblCambio, "Cambio"},
                              {27, &FintComprobante, "Comprobante"}};
        // Stops at the first refusal, so the user sees one message at a time and later rules do
        // not run on data an earlier one rejected.
        for (const Paso& p : pasos)
            if (!ValidarCampo(p.campo, *p.control, p.etiqueta)) return false;
        // Kept out of the table because its refusal ends differently. It comes last, once the
        // steps above have opened the voucher code it requires.
        if (!ValidarCampo(35, FdblTotalesGenNeto, "Total Neto")) {
            // The total is not editable: the focus goes back to the button.
            ScmdGrabar.setEnabled(true);
            // The button is enabled just before, since a disabled control cannot take the focus.
            ScmdGrabar.setFocus();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // A check that could not be made refuses the save.
        forms::MostrarError(host(), e);
        // Both actions stop here: SCMDGrabar_Click returns before anything is saved or deleted,
        // and the form stays as it is.
        return false;
    }
}

}  // namespace accounts
