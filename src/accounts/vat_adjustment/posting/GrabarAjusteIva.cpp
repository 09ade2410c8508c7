/*
 * Saves a VAT adjustment, or deletes one, with all its rows inside a single transaction of its
 * own. A save settles the VAT month, takes every number it needs, and only then writes the
 * voucher, its current-account instalment, the accounting entry and the audit row. These steps
 * share the request, the result handed back to the caller, and the voucher number and month kept
 * in the saving object, so their order matters: later steps read what earlier ones filled in. A
 * deletion takes the stored keys and undoes the same sets of rows, leaving its own audit row. Both
 * report success only when the transaction was confirmed.
 */
#include "accounts/vat_adjustment/posting/GrabarAjusteIva.h"

#include "business/ValidacionesComprobante.h"
#include "business/journal/Comprobantes.h"
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/Numeradores.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "documents/wsfe/CAEPendiente.h"
#include "forms/Libreria.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"

#include <cstdio>
#include <cstdlib>

namespace accounts {

namespace {

using db::Value;

// The purchase adjustments' internal book.
const std::string kTipoAjuste = "CT";

std::string texto(const db::Value& v) {
    return v.toText();
}

// Pads but never cuts: 7 at width 5 gives "00007", while 123456 at width 5 keeps its six digits
// and makes the key longer.
std::string conCeros(long v, int ancho) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*ld", ancho, v);
    return b;
}

// Blank or unreadable text counts as zero rather than as an error, so a caller that must tell a
// blank from a zero tests the text itself, as Asiento does.
db::Currency importe(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).value_or(db::Currency{});
}

db::Currency uno() {
    return db::Currency::fromUnits(db::Currency::kScale);
}

// The first `n` characters of a text (not bytes: an accented letter is never cut in two).
std::string primeros(const std::string& t, std::size_t n) {
    std::size_t i = 0, vistos = 0;
    for (; i < t.size(); ++i) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character; any other starts one. The
        // loop stops at the start of character n + 1: "año" with n = 2 stops at the "o", byte 3,
        // and returns "añ" whole.
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) {
            if (vistos == n) break;
            ++vistos;
        }
    }
    return t.substr(0, i);
}

// One stored procedure on the save connection; an empty value goes as its parameter's empty value and
// a return other than 0 raises that number.
void ejecutar(data::Session& s, const char* procedimiento, const std::vector<Value>& valores) {
    data::LlamadaListado q(
        s, data::LlamadaProcedimiento(procedimiento, valores.size(), data::EstiloLlamada::Espaciado));
    // Parameters are numbered from 1 and filled by position, so the order of `valores` must be the
    // procedure's own parameter order.
    for (std::size_t i = 0; i < valores.size(); ++i) q.poner(static_cast<std::int16_t>(i + 1), valores[i]);
    q.ejecutar();
}

// A third-party voucher with this internal number is stored at the branch.
bool ComprobanteTercerosExiste(db::Connection& c, std::int16_t sucursal, std::int32_t id) {
    // Pasos passes the save connection, so the check is made on the same connection that will
    // write the voucher.
    return c.scalar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_SUCURSAL = ? AND TCE_IDCOMPROBANTE = ?",
                    {Value(sucursal), Value(id)})
               .toInt32Or(0) > 0;
}

std::string mesIvaAaaamm(const std::string& mesIva) {
    // Turns "mmyyyy" into "yyyymm": "032024" becomes "202403". A text of any other length gives an
    // empty month, which the period check in Pasos then receives.
    return mesIva.size() == 6 ? mesIva.substr(2, 4) + mesIva.substr(0, 2) : std::string();
}

// One object serves one save. It keeps references to the request and the result, so both must
// outlive it; the request is never changed, and what the save alters (number and month) lives in
// numero_ and mesIva_.
class Grabacion {
  public:
    Grabacion(data::Session& s, const AjusteIvaAGrabar& a, AjusteIvaGrabado& g) : s_(s), a_(a), g_(g) {}

    bool Pasos() {
        // The starting values mean "nothing taken yet". For the entry number, -1 is a failure, 0 a
        // branch that generates no entries and a positive value the number obtained; the test for
        // >= 0 below depends on that difference.
        g_.numeroInterno = 0;
        g_.numeroAsiento = -1;
        numero_ = a_.numero;
        // Registered in its book's VAT month: a setting that is not a month refuses the save before any
        // number is taken; a closed month moves to the first open one.
        mesIva_ = mesIvaAaaamm(a_.mesIva);
        // The call may change mesIva_, so the writers below use it and not the month of the
        // request.
        if (!documents::PeriodoIvaDelComprobante(s_, a_.ventas ? "V" : "C", mesIva_)) return false;
        const std::int16_t uen = a_.uenComprobante;
        if (treasury::GeneraAsientosSucursal(s_, uen)) {
            const std::int32_t n = data::IEObtenerNumerador(
                s_, *s_.Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM", "NUMERADOR_ASIENTOS",
                {{"SUN_CODIGO", Value(uen)}, {"SUN_NUMERADOR", Value("NUMERADOR_ASIENTOS")}},
                "Numeración de un Asiento", "SUN_VALOR", "SUN_TOPE");
            // A numerator that gives none has said why in its box; the save says nothing was saved.
            if (n > 0)
                g_.numeroAsiento = n;
            else
                data::AvisarNadaGrabado(s_);
        } else {
            // A valid outcome, unlike -1: the save goes on to number the voucher.
            g_.numeroAsiento = 0;
        }
        // After a failed entry number the voucher's counter is left alone, and the user gets one
        // notice instead of two.
        if (g_.numeroAsiento >= 0) {
            // Sales and purchase adjustments alike take their internal number from this book, one
            // per branch: branch 3 uses the key "CT00003".
            const std::int32_t n = data::IEObtenerNumerador(
                s_, *s_.Graba_conexion, data::kBaseDeDatos, "IETCOMPROBSUC", kTipoAjuste + conCeros(uen, 5),
                {{"TCO_TIPO", Value(kTipoAjuste)}, {"TCO_SUCURSAL", Value(uen)}},
                "Numeración de un Comprobante", "TCO_NUMEROINICIO", "TCO_NUMEROFINAL");
            if (n > 0 && ComprobanteTercerosExiste(*s_.Graba_conexion, uen, n)) {
                // A book behind the stored vouchers: the number is said, not a duplicate key.
                data::AvisarNumeroOcupado(
                    s_, *s_.Graba_conexion,
                    "El comprobante interno " + std::to_string(n) + " de la UEN " + std::to_string(uen),
                    std::string("el numerador del tipo \"") + kTipoAjuste +
                        "\" de esa UEN (Numeradores y Datos Tipos Comprobantes)");
            } else if (n > 0) {
                g_.numeroInterno = n;
            } else {
                data::AvisarNadaGrabado(s_);
            }
        }
        // A purchase reports its internal number as the result, while its rows keep the number
        // typed in the request. A sale replaces this value with the one issued. The sales book is
        // not touched when the internal number failed.
        std::int32_t numero = g_.numeroInterno;
        if (a_.ventas && g_.numeroInterno > 0) numero = NumerarVenta();
        // Every number taken, or nothing is written: no voucher ever carries a number 0.
        if (g_.numeroInterno <= 0 || numero <= 0) return false;
        g_.numero = numero;
        // Must run before CtaCte and Asiento: it stores the entity type, accounting document and
        // current-account code in g_, and those two read them from there.
        Maestro();
        CtaCte();
        Asiento();
        if (a_.ventas)
            ejecutar(s_, "Modi_ietcomprobsuc", {Value(tipo()), Value(a_.sucursal), Value(a_.emision)});
        // Uses numero_ and not the request's number, because NumerarVenta may have replaced it.
        Auditoria(s_, "A", a_.uenComprobante, g_.numeroInterno, a_.tipo, a_.codigo, a_.letra, a_.sucursal,
                  numero_);
        // The kept CAE goes with the adjustment's rows: a rollback keeps it for the next try.
        if (a_.electronico && a_.caeNumero != 0 &&
            !documents::BajaCAEPendiente(s_, a_.caeTipo, a_.caePuntoVenta, a_.caeNumero))
            throw ErrorAjusteInformado("BajaCAEPendiente");
        return true;
    }

    // The audit row of a saved ("A") or deleted ("B") adjustment.
    static void Auditoria(data::Session& s, const std::string& operacion, std::int16_t sucursal,
                          std::int32_t comprobante, const db::Value& tipo, const db::Value& codigo,
                          const std::string& letra, const std::string& puntoVenta,
                          const std::string& numero) {
        // Type AB, code 12, voucher 45, letter A, point of sale 0001 and number 27 give
        // "AB.12-C:45-N:A 0001 27". A null code is left out together with its dot. The function is
        // static so that BorrarAjusteIva can write its row without a save object.
        std::string informacion = os::Trim(texto(tipo));
        if (!codigo.isNull()) informacion += "." + os::Trim(codigo.toText());
        informacion += "-C:" + std::to_string(comprobante) + "-N:" + letra + " " + puntoVenta + " " + numero;
        ejecutar(s, "Nove_Auditoria",
                 {Value("A"), Value(operacion), Value(sucursal), Value(s.GLO_Usuario), Value(informacion),
                  Value("Ajuste de Iva"), Value("Caja y Contabilidad")});
    }

  private:
    std::string tipo() const { return os::Trim(texto(a_.tipo)); }
    std::string codigo() const { return os::Trim(texto(a_.codigo)); }
    std::int16_t uenCuenta() const { return static_cast<std::int16_t>(std::atoi(a_.uenCuenta.c_str())); }
    std::int32_t cuenta() const { return static_cast<std::int32_t>(std::atol(a_.cuenta.c_str())); }
    // A blank, unreadable, zero or negative rate becomes 1, so the divisions by it never meet a
    // zero.
    db::Currency cambio() const {
        const db::Currency c = importe(a_.cambioTexto);
        return c > db::Currency{} ? c : uno();
    }
    // A local amount in the adjustment's currency: divided by the rate only for a foreign currency at a
    // rate other than 1.
    db::Currency enMoneda(db::Currency local) const {
        // A foreign total of 1000.00 at a rate of 250 gives 4.00. In pesos the amount comes back
        // unchanged whatever the rate, and a missing currency parameter takes 1 as the code for
        // pesos.
        const db::Currency c = cambio();
        if (a_.moneda ==
                static_cast<std::int16_t>(treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(1)) ||
            c == uno())
            return local;
        return db::divideHalfEven(local, c);
    }
    // A copy of the request with the number really issued and with type and code trimmed.
    // Descriptions are built from it because the request of a sale may still hold the number from
    // before NumerarVenta ran.
    AjusteIvaAGrabar conNumero() const {
        AjusteIvaAGrabar a = a_;
        a.tipo = Value(tipo());
        a.codigo = Value(codigo());
        a.numero = numero_;
        return a;
    }

    // The sales book's next voucher: its counter holds the number to issue, so the voucher takes the
    // value before the advance, and a book at 0 or below, which would give no voucher number, refuses
    // naming itself. An electronic book's counter advances the same way, but the voucher keeps the
    // number AFIP gave.
    std::int32_t NumerarVenta() {
        // The point of sale arrives as text with zeros, "0003", and the counter is looked up by
        // its value, 3.
        const auto puntoVenta = static_cast<std::int16_t>(std::atoi(a_.sucursal.c_str()));
        data::CondicionNumerador condicion{{"TCO_TIPO", Value(tipo())}, {"TCO_SUCURSAL", Value(puntoVenta)}};
        // The letter narrows the search only when there is one; a blank letter would otherwise be
        // sought as a value of its own.
        if (!os::Trim(a_.letra).empty()) condicion.push_back({"TCO_LETRA", Value(a_.letra)});
        constexpr const char* kTarea = "Numeración de un Comprobante";
        const std::int32_t n = a_.electronico ? data::IEObtenerNumerador(
                                                    s_, *s_.Graba_conexion, data::kBaseDeDatos,
                                                    "IETCOMPROBSUC", tipo() + conCeros(puntoVenta, 5),
                                                    condicion, kTarea, "TCO_NUMEROINICIO", "TCO_NUMEROFINAL")
                                              : data::NumeroPorEmitirTalonario(s_, *s_.Graba_conexion, tipo(),
                                                                               puntoVenta, condicion, kTarea);
        // The notice is given here and 0 tells Pasos to stop before the first row is written.
        if (n <= 0) {
            data::AvisarNadaGrabado(s_);
            return 0;
        }
        // The number comes from the request. Text that is not a number gives 0, which Pasos
        // refuses as it does a missing number.
        if (a_.electronico) return static_cast<std::int32_t>(std::atol(numero_.c_str()));
        // From here on the voucher, instalment, entry and audit row all carry this number, written
        // without leading zeros.
        numero_ = std::to_string(n);
        return n;
    }

    // Fills the 64 parameters of Alta_ComprobantesTerceros by position. Adding, dropping or moving
    // one value shifts all those after it, with nothing in this function to notice.
    void Maestro() {
        // The three values put in g_ here are also results for the caller. A null entity type
        // becomes 0, and a null current-account code becomes 1 for a sale and 3 for a purchase.
        g_.tipoEntidad = a_.tipoEntidad.isNull() ? std::int16_t{0}
                                                 : static_cast<std::int16_t>(a_.tipoEntidad.toInt32Or(0));
        g_.docContable = texto(a_.docContable);
        g_.codigoCtaCte = a_.codigoCtaCte.isNull() ? (a_.ventas ? 1 : 3) : a_.codigoCtaCte.toInt32Or(0);
        // The installation's own "empty" date, or 1 January 1900 when the parameter does not hold
        // a readable one.
        const db::DateTime vacia = db::DateTime::parse(texto(treasury::ParametroIE(s_, "PAR_GEN_FECHASINI")))
                                       .value_or(db::DateTime::date(1900, 1, 1));
        const db::Currency iva = importe(a_.iva), total = importe(a_.total);
        // The CAE and its due date go only with a sale while the session's GLO_TipoTalonario is 3;
        // otherwise both parameters are null.
        const bool conCae = s_.GLO_TipoTalonario == 3 && a_.ventas;
        // These are parameters 1 to 31. The account travels as one padded key: UEN 3 and account
        // 125 give "00003" followed by "0000000125".
        std::vector<Value> v{Value(a_.uenCompro),
                             Value(g_.numeroInterno),
                             Value(std::to_string(g_.tipoEntidad)),
                             Value(conCeros(uenCuenta(), 5) + conCeros(cuenta(), 10)),
                             a_.claseMov,
                             Value(a_.letra),
                             Value(a_.sucursal),
                             Value(numero_),
                             Value(""),
                             Value(a_.emision),
                             Value(a_.trabajo),
                             Value(vacia.ddmmyyyy()),
                             Value(a_.vencimiento),
                             Value(a_.vencimiento),
                             Value(g_.docContable),
                             a_.subdiario,
                             Value(g_.numeroAsiento),
                             Value(g_.codigoCtaCte),
                             Value(a_.cambioTexto),
                             Value(tipo()),
                             Value(codigo()),
                             Value(a_.nombre),
                             Value(""),
                             Value(a_.domicilio),
                             a_.codigoPostal.isNull() ? Value("0") : a_.codigoPostal,
                             a_.telefono,
                             Value(a_.condicionIva),
                             Value(a_.cuit),
                             Value(a_.agrupacion),
                             Value(""),
                             Value(a_.porcentajeIva)};
        // The loop limits here and below are parameter positions, not lengths: 32 to 37 are six
        // blanks, and the next list starts at 38.
        for (int i = 32; i <= 37; ++i) v.push_back(Value(""));
        v.insert(v.end(),
                 {Value(a_.referencia), Value(primeros(a_.detalle, 255)), Value(a_.moneda), Value(cambio())});
        for (int i = 42; i <= 45; ++i) v.push_back(Value(0));
        for (int i = 46; i <= 47; ++i) v.push_back(Value("0.00"));
        // Amounts go in pairs, first in the adjustment's currency and then in local currency; the
        // total further down follows the same order.
        v.insert(v.end(), {Value(enMoneda(iva)), Value(iva)});
        for (int i = 50; i <= 57; ++i) v.push_back(Value("0.00"));
        v.insert(v.end(), {Value(enMoneda(total)), Value(total), Value(mesIva_), Value(s_.GLO_CodigoUEN),
                           conCae ? Value(s_.GLO_CAEComprobante) : Value(),
                           conCae ? Value(s_.GLO_VencimientoCAE.ddmmyyyy()) : Value(), Value()});
        ejecutar(s_, "Alta_ComprobantesTerceros", v);
    }

    // Writes the single instalment. It needs the entity type and current-account code that Maestro
    // left in g_.
    void CtaCte() {
        const db::Currency c = cambio(), total = importe(a_.total);
        // DEU_DETALLE holds 60 characters: a long reference or name is cut, as the received voucher
        // cuts it, rather than failing the save.
        const std::string detalle(os::utf8Prefix(DescripcionAjusteIva(conNumero()), 60));
        documents::MovimientoCtaCte m;
        // These ten values identify the movement. BorrarAjusteIva passes the same ten in the same
        // order to find it again, so a change to one list needs the same change in the other.
        m.Clave = {Value(g_.tipoEntidad), Value(a_.uenCuenta), Value(a_.cuenta), Value(g_.codigoCtaCte),
                   Value(tipo()),         Value(codigo()),     Value(a_.letra),  Value(a_.sucursal),
                   Value(numero_),        Value(a_.emision)};
        m.CUOTA = Value(1);
        m.FECHADEUDA = Value(a_.vencimiento);
        m.FECHACARGA = Value(a_.trabajo);
        m.CLASEMOV = a_.claseMov;
        // A null or blank side is taken as "D", so the movement always carries one.
        m.AFECTACION = Value(a_.afectacion.isNull() || os::Trim(a_.afectacion.toText()).empty()
                                 ? std::string("D")
                                 : os::Trim(a_.afectacion.toText()));
        m.AGRUPACION = Value(a_.agrupacion);
        m.MONEDA = Value(a_.moneda);
        m.CAMBIO = Value(c);
        m.IMPORTEMONEDA = Value(db::divideHalfEven(total, c));
        m.IMPORTELOCAL = Value(total);
        m.UNO = Value(1);
        m.CERO1 = m.IMPORTEDIFCAMBIO = m.DIFCAMBIO = m.CERO2 = Value(0);
        m.DETALLE = Value(detalle);
        m.UENPROCESO = Value(a_.uenCompro);  // the voucher's branch as its box shows it
        m.CERO3 = m.CERO4 = Value(1);
        m.UEN = Value(s_.GLO_CodigoUEN);
        documents::EscribirMovimientoCtaCte(s_, m);
    }

    void Asiento() {
        // An issue date that cannot be read falls back to the session's date. The entry's date and
        // period are then both worked out from that date and mesIva_, the month settled in Pasos.
        const std::optional<db::DateTime> emision = db::DateTime::parse(a_.emisionAaaammdd);
        const business::FechaPeriodoAsiento fp =
            business::FechaAsientoPorPeriodoIva(emision.value_or(s_.GLO_FechaResto), mesIva_);
        business::CabeceraAsiento& c = g_.cabecera;
        c = business::CabeceraAsiento{};
        c.ASE_NUMEROASIENTOINT = g_.numeroAsiento;
        c.ASE_FECHA = fp.Fecha;
        c.ASE_NUMEROASIENTOEXT = 0;
        c.ASE_SUCURSAL = a_.uenComprobante;
        c.ASE_CARATULA = 0;
        c.ASE_NROIMPUTACION = 1;
        c.ASE_TIPOENTIDAD = g_.tipoEntidad;
        // Padding here is 2 and 6 digits, not the 5 and 10 of the voucher's key: UEN 3 and account
        // 125 give "03000125".
        c.ASE_CODIGOENTIDAD = conCeros(uenCuenta(), 2) + conCeros(cuenta(), 6);
        c.ASE_TIPOCONCTACTE = tipo();
        c.ASE_CONCEPTOCTACTE = codigo();
        // Ties the entry to its voucher: branch 2 and internal number 45 give "00002" followed by
        // "0000000045".
        c.ASE_CLAVEMOVIMIENTO = conCeros(a_.uenComprobante, 5) + conCeros(g_.numeroInterno, 10);
        c.ASE_DOCCONTABLE = texto(a_.docContable);
        c.ASE_REFERENCIA = DescripcionAjusteIva(conNumero());
        c.ASE_IMPORTE = db::Currency{};
        c.ASE_TIPOASIENTO = 1;
        c.ASE_FECHACARGA = s_.GLO_FechaResto;
        c.ASE_CLASEMOV = static_cast<std::uint8_t>(a_.claseMov.toInt32Or(0));
        c.ASE_ANIOMESIVA = fp.Periodo;
        c.ASE_IVACOMPROBANTE = a_.letra + "-" + a_.sucursal + "-" + numero_;
        c.ASE_IVARAZONSOCIAL = os::Trim(a_.nombre);
        c.ASE_IVACUIT = a_.cuit;
        // The lines belong to the caller's result, so any left from before are dropped first.
        g_.renglones.clear();
        // The text decides whether there is a line: a blank amount adds none, while "0" still adds
        // one for zero. The VAT line comes first and the current-account line second.
        if (!os::Trim(a_.iva).empty()) DetallePorTotal("IVA", importe(a_.iva), false);
        if (!os::Trim(a_.total).empty()) DetallePorTotal("", importe(a_.total), true);
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        // Must follow the lines: it works on those already built, and the currency mode it
        // receives in GLO_MonedaAsientos is set while building them. GenerarAsiento comes last,
        // once header and lines are complete.
        motor.AsignarMonedaRenglones(
            s_.GLO_MonedaAsientos, c.ASE_TIPOCONCTACTE, c.ASE_CONCEPTOCTACTE, c.ASE_FECHA,
            static_cast<std::int16_t>(std::atoi(a_.monedaAsiento.c_str())), cambio(), g_.renglones);
        motor.GenerarAsiento(c, g_.renglones);
    }

    // Adds one line to the entry, either the current account's own line or the one opposite it
    // under a logical key. Each line refreshes the session's currency mode for entries.
    void DetallePorTotal(const std::string& clave, db::Currency monto, bool cuentaCorriente) {
        try {
            s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
            const std::string afectacion = os::Trim(texto(a_.afectacion));
            business::RenglonAsiento r;
            if (cuentaCorriente) {
                // The account line takes the adjustment's side, and its physical account is looked
                // up from the grouping, entity type and current-account code.
                r.ASD_COLUMNA = afectacion;
                r.ASD_CLAVELOGICAMODELO = "CUENTA_CORRIENTE";
                r.ASD_CUENTAFISICA =
                    treasury::ObtenerCuentaAgrupacion(s_, a_.agrupacion, g_.tipoEntidad, g_.codigoCtaCte);
            } else {
                // The opposite side: an adjustment on "D" puts the VAT on "H", and the reverse.
                // Any other value leaves the column blank. Only the logical key is set for this
                // line, not a physical account.
                r.ASD_COLUMNA = afectacion == "D" ? "H" : afectacion == "H" ? "D" : "";
                r.ASD_CLAVELOGICAMODELO = clave;
            }
            // Each line starts in pesos at rate 1, with equal totals in both currencies;
            // AsignarMonedaRenglones receives them like this afterwards.
            r.ASD_CODIGOMONEDA =
                static_cast<std::int16_t>(treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(1));
            r.ASD_TOTALMONEDA = monto;
            r.ASD_CAMBIOMONEDA = uno();
            r.ASD_TOTAL = monto;
            r.ASD_SUCURSAL = a_.uenComprobante;
            const db::DateTime vacia = treasury::ParametrosContablesSesion(s_).fechaVacia();
            r.ASD_BAN_FECHAMOVIMIENTO = r.ASD_BAN_FECHAVENCIMIENTO = vacia;
            g_.renglones.push_back(std::move(r));
        } catch (const std::exception& e) {
            // An entry without one of its lines would not balance: the whole save goes back.
            forms::MostrarError(s_.host, e, "Grabar_DetalleAsientoPorTotal - ");
            throw ErrorAjusteInformado(e.what());
        }
    }

    data::Session& s_;
    const AjusteIvaAGrabar& a_;
    AjusteIvaGrabado& g_;
    std::string numero_;
    std::string mesIva_;  // the VAT month "yyyymm" the adjustment is registered in
};

}  // namespace

// Builds a text such as "AB/12-A-0001-27-reference-name". Without conDescripcion it is empty, and
// so are the instalment's detail and the entry's reference. The number is taken from the argument,
// so a save passes conNumero().
std::string DescripcionAjusteIva(const AjusteIvaAGrabar& a) {
    if (!a.conDescripcion) return {};
    return os::Trim(texto(a.tipo)) + "/" + os::Trim(texto(a.codigo)) + "-" + a.letra + "-" + a.sucursal +
           "-" + a.numero + "-" + os::Trim(a.referencia) + "-" + os::Trim(a.nombre);
}

// False covers both a refusal by one of the steps and a transaction that was not confirmed;
// `estado` is handed on to the transaction for the caller's use. The fields of `g` may be partly
// filled after a false, so read them only after a true.
bool GrabarAjusteIva(data::Session& s, const AjusteIvaAGrabar& a, AjusteIvaGrabado& g, std::uint8_t* estado) {
    Grabacion grabacion(s, a, g);
    return data::GrabarEnTransaccionPropia(
               s, [&] { return grabacion.Pasos(); }, estado) == data::FinGrabacion::Confirmada;
}

bool BorrarAjusteIva(data::Session& s, const AjusteIvaABorrar& b, std::uint8_t* estado) {
    const auto pasos = [&] {
        ejecutar(s, "Baja_ComprobantesTerceros",
                 {Value(b.sucursal), Value(b.comprobante), Value(s.GLO_CodigoUEN)});
        // The adjustment's one instalment, and its freight rows where the installation keeps them.
        const auto entero = [](const std::string& t) {
            // A blank text goes as null, not as 0, so a missing account is not mistaken for
            // account 0.
            return os::Trim(t).empty() ? Value() : Value(static_cast<std::int32_t>(std::atol(t.c_str())));
        };
        // The movement's key, in the order CtaCte wrote it.
        std::vector<Value> clave{b.tipoEntidad,   entero(b.uenCuenta), entero(b.cuenta), b.codigoCtaCte,
                                 b.tipoConCtaCte, b.conceptoCtaCte,    b.letraCtaCte,    b.puntoVenta,
                                 b.numeroCtaCte,  b.fechaEmision};
        // A copy, because the key is used twice with different endings: instalment 1 and the
        // session's UEN here, twelve values in all, but only the UEN for the freight rows, eleven.
        std::vector<Value> cuota = clave;
        cuota.insert(cuota.end(), {Value(std::int16_t{1}), Value(s.GLO_CodigoUEN)});
        ejecutar(s, "Baja_Iectasctes", cuota);
        // Read at each deletion for the session's UEN; any value other than "1", blank included,
        // skips the freight rows.
        if (os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 20)) == "1") {
            clave.push_back(Value(s.GLO_CodigoUEN));
            ejecutar(s, "Baja_IectasctesFL_Tot", clave);
        }
        business::LAPL_NORAX motor(s, treasury::ParametrosContablesSesion(s));
        motor.BajaLogicaAsiento(b.asientoSucursal, b.asiento);
        // Uses the same writer as a save, with "B" instead of "A", and runs inside the transaction
        // with the deletions.
        Grabacion::Auditoria(s, "B", b.sucursal, b.comprobante, b.tipo, b.codigo, b.letra, b.sucursalTexto,
                             b.numero);
        return true;
    };
    return data::GrabarEnTransaccionPropia(s, pasos, estado) == data::FinGrabacion::Confirmada;
}

}  // namespace accounts
