// The payment-order requests (POPs) a new payment order takes (option 40): each chosen request checked
// against the grid and the header, locked, its current-account lines turned into rows with the amount
// the request fixes (each under its instalment's lock), its amount "a saldo" taken as the advance and
// its observations appended. A request loads whole or not at all.
#include "data/Bloqueos.h"
#include "documents/SeleccionCuotas.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/Seleccion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/imputation/LectorSelecciones.h"
#include "treasury/payment_order/imputation/TextosSeleccion.h"

#include <optional>
#include <string>
#include <vector>

namespace treasury::payment_order {

namespace {

// The table name under which a line's lock is both taken and released. The two uses must agree, or
// the release in deshacer would not match the lock.
constexpr const char* kTablaCuotas = "IECTASCTES";
constexpr const char* kTareaCuota = "Seleccion de Cta. Cte. por Alta de una Orden de Pago";
constexpr int kColUenVale = 28, kColNumeroVale = 29;

// Accepts digits only: "00012" gives 12, while an empty text, a sign or a blank gives no value.
// LineaPop relies on this to tell a broken key from a good one.
std::optional<std::int64_t> numeroTexto(const std::string& t) {
    if (t.empty()) return std::nullopt;
    for (char c : t)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoll(t);
}
// Keeps the request number's cell numeric when the column comes empty.
std::string cero(const std::string& t) {
    return t.empty() ? "0" : t;
}

// One current-account line of a request, its key taken apart.
struct LineaPop {
    // Stays false when a numeric part or the date is missing. The text members are filled even
    // then, so a notice can show the broken key, but `clave` is not and must not be used.
    bool valida = false;
    std::string tipoEntidad, uen, cuenta, ctacte, tipo, codigo, letra, puntoVenta, numero, fecha, cuota;
    ClaveComprobanteCtaCte clave;
    std::string fechaAAAAMMDD;

    // Cuts the joined keys by fixed positions, keeps the pieces as text, and converts them only
    // once all the numeric ones have proved valid.
    explicit LineaPop(const db::RecordSet& l) {
        tipoEntidad = TextoColumna(l, "IMD_TIPOENTIDAD");
        const std::string entidad = TextoColumna(l, "IMD_CODIGOENTIDAD");
        // Five characters of UEN, then ten of account: "000010000001234" gives "00001" and
        // "0000001234". The length test matters because substr throws when it starts past the end;
        // a short text leaves an empty piece, which fails the validity test.
        uen = entidad.substr(0, 5);
        cuenta = entidad.size() > 5 ? entidad.substr(5, 10) : "";
        ctacte = TextoColumna(l, "IMD_CODIGOCTACTE");
        tipo = TextoColumna(l, "IMD_TIPOCONCTACTE");
        codigo = TextoColumna(l, "IMD_CONCEPTOCTACTE");
        // One character of letter, five of point of sale, ten of number: "A000030000000125" gives
        // "A", "00003" and "0000000125".
        const std::string mov = TextoColumna(l, "IMD_CLAVEMOVIMIENTO");
        letra = mov.substr(0, 1);
        puntoVenta = mov.size() > 1 ? mov.substr(1, 5) : "";
        numero = mov.size() > 6 ? mov.substr(6, 10) : "";
        cuota = TextoColumna(l, "IMD_DIVISMOVIMIENTO");
        const db::Value& f = l["IMD_FECHAMOVIMIENTO"];
        // A null or empty date is set apart before toDate() and makes the line invalid.
        const std::optional<db::DateTime> dia =
            f.isNull() || f.toText().empty() ? std::nullopt : std::optional<db::DateTime>(f.toDate());
        fecha = dia ? dia->ddmmyyyy() : "";
        fechaAAAAMMDD = dia ? dia->yyyymmdd() : "";
        const auto n = [](const std::string& t) { return numeroTexto(t); };
        // The concept type, the concept and the letter are free text and are not tested here.
        valida = n(tipoEntidad) && n(uen) && n(cuenta) && n(ctacte) && n(puntoVenta) && n(numero) &&
                 n(cuota) && dia;
        // Below, the optionals are dereferenced without a test, so an invalid line has to leave
        // here.
        if (!valida) return;
        clave.TipoEntidad = static_cast<std::int16_t>(*n(tipoEntidad));
        clave.UenCuenta = static_cast<std::int16_t>(*n(uen));
        clave.CodigoCuenta = static_cast<std::int32_t>(*n(cuenta));
        clave.CodigoCtaCte = static_cast<std::int32_t>(*n(ctacte));
        clave.TipoConcepto = tipo;
        clave.Concepto = codigo;
        clave.Letra = letra;
        clave.PuntoVenta = static_cast<std::int16_t>(*n(puntoVenta));
        clave.Numero = static_cast<std::int32_t>(*n(numero));
        // The key carries the date in the day-first form; the lock key and the comparison with the
        // grid use fechaAAAAMMDD instead.
        clave.Fecha = fecha;
        clave.Cuota = static_cast<std::int16_t>(*n(cuota));
    }
    // The values as the grid shows them (numbers without leading zeros).
    std::string mostrar(const std::string& t) const {
        // "00003" shows as "3". A text that is not a number comes back unchanged, so bloque() also
        // works for an invalid line.
        const std::optional<std::int64_t> v = numeroTexto(t);
        return v ? std::to_string(*v) : t;
    }
    std::string bloque() const {
        return BloqueCuota(tipo, codigo, letra, mostrar(puntoVenta), mostrar(numero), fecha, mostrar(cuota));
    }
    std::string bloqueCuenta() const {
        return "Uen Cuenta=" + mostrar(uen) + "\r\nNúmero Cuenta=" + mostrar(cuenta);
    }
    // Only for a valid line, since clave.Cuota is dereferenced. The text goes to the row's lock
    // and, if the load is undone, to its release.
    std::string claveBloqueo() const {
        documents::PartesClaveCuota p;
        p.TipoEntidad = clave.TipoEntidad;
        p.Uen = clave.UenCuenta;
        p.Cuenta = clave.CodigoCuenta;
        p.CodigoCtaCte = clave.CodigoCtaCte;
        p.Tipo = tipo;
        p.Codigo = codigo;
        p.Letra = letra;
        p.PuntoVenta = clave.PuntoVenta;
        p.Numero = clave.Numero;
        p.Fecha = fechaAAAAMMDD;
        p.Cuota = *clave.Cuota;
        return documents::ClaveBloqueoCuota(p);
    }
};

}  // namespace

// Requests are loaded one by one, and each call of Cargar_MovCtaCtePop undoes only its own work,
// so a request that fails leaves the ones loaded before it in place.
void IEMFRMOrdenesPago::MNU_SELECCIONPOPS_Click() {
    forms::ConManejoError(host(), false, [&] {
        forms::Apertura a{s_, "IEMFRMSelCtaCtePops"};
        a.propiedades = PropiedadesSeleccionPops(5, 19, static_cast<std::int16_t>(NumeroCaja(FintUenCuenta)),
                                                 NumeroCaja(FintCodigoCuenta));
        documents::CargarSeleccion(
            *this, SfrmFondo, SsprCtaCte_, a, [&](int n) { Cargar_MovCtaCtePop(n, a.resultado); },
            [this] { TotalesCtaCte(); });
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
}

// The chosen request, when every check passes; its lines added under their locks, its amount a saldo
// and its observations taken. When a line lock is refused or a step fails, the request's rows added
// here go with their locks, the request's lock is given back and nothing else of it is taken.
void IEMFRMOrdenesPago::Cargar_MovCtaCtePop(int fila, const documents::RespuestaSeleccion& seleccion) {
    ui::Grid& g = SsprCtaCte_;
    forms::DefinicionTabla& t = Tabla(subarea::CtaCte);
    // Two counts because the grid can have empty rows after the data. With 10 rows and 3 of data,
    // an undo clears from row 4 on and leaves the grid at 10 rows again.
    const int filasAntes = g.maxRows(), datosAntes = g.dataRowCnt();
    // Declared outside the guarded block, like the saved header values below, because deshacer
    // captures them by reference and also has to run after that block has failed.
    std::vector<std::string> bloqueosLineas;
    std::string clavePop;
    // The header as it was: the advance, the request a saldo and the observations.
    const std::int16_t uenASaldo = CodigoUenPopASaldo_;
    const std::int32_t caratulaASaldo = NumeroCaratulaPopASaldo_, numeroASaldo = NumeroPopASaldo;
    const std::string anticipoAntes = FdblPagoAnticipado.value(), monedaAntes = FdblAnticipoMoneda.value(),
                      observacionesAntes = Observaciones;
    const bool anticipoHabilitado = FdblPagoAnticipado.enabled();
    const ui::Color colorAntes = SCMDObservaciones.foreColor();
    // The request's rows and locks given back, the grid and the header as they were.
    const auto deshacer = [&] {
        // Header first, then rows, then locks: the instalments stay locked until their rows have
        // left the grid.
        CodigoUenPopASaldo_ = uenASaldo;
        NumeroCaratulaPopASaldo_ = caratulaASaldo;
        NumeroPopASaldo = numeroASaldo;
        FdblPagoAnticipado.setValue(anticipoAntes);
        FdblAnticipoMoneda.setValue(monedaAntes);
        FdblPagoAnticipado.setEnabled(anticipoHabilitado);
        Observaciones = observacionesAntes;
        SCMDObservaciones.setForeColor(colorAntes);
        // Without added rows there is nothing to clear; in a full grid of 3 rows the range would
        // otherwise run from 4 to 3.
        if (g.dataRowCnt() > datosAntes) {
            forms::LimpiarBloque(*this, g, t, datosAntes + 1, -1, g.maxRows(), -1);
            forms::DesbloquearCeldas(*this, g, datosAntes + 1, -1, g.maxRows(), -1);
            // Only after the clearing and the unlocking, which both take their last row from
            // maxRows().
            g.setMaxRows(filasAntes);
        }
        // Painting is turned on again in case the step that was cut short had left it off.
        g.setReDraw(true);
        // Holds the keys of rows that were added completely; the line whose lock was refused is
        // not among them.
        for (const std::string& clave : bloqueosLineas)
            data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaCuotas, clave);
        DevolverBloqueoPop(clavePop);
    };
    const bool bien = forms::ConManejoError(
        host(), false,
        [&] {
            const auto campo = [&](const char* nombre) { return CampoElegido(seleccion, fila, nombre); };
            // The answer's names carry the position, as in "3.CAR_CARATULA"; a position without a
            // carátula is passed over with no message.
            if (!seleccion.count(std::to_string(fila) + ".CAR_CARATULA")) return true;
            const auto uen = static_cast<std::int16_t>(campo("CAR_SUCURSAL").toInt32Or(0));
            const std::int32_t caratula = campo("CAR_CARATULA").toInt32Or(0);
            const std::int32_t numero = campo("CAR_NROEXTERNO").toInt32Or(0);
            const db::Value saldoPop = campo("CAR_PAGOASALDOCTACTE");
            const db::Currency aSaldo = saldoPop.isNull() ? db::Currency{} : saldoPop.toCurrency();
            const std::string bloquePop =
                "Uen Pop=" + std::to_string(uen) + "\r\nNúmero POP=" + std::to_string(numero);
            const std::string conCaratula = bloquePop + "\r\nCaratula POP=" + std::to_string(caratula);
            const auto avisar = [&](const std::string& titulo, const std::string& cuerpo) {
                AvisoSeleccion(host(), titulo + "\r\n\r\n" + cuerpo);
                // A refusal answers true because it is not a failure: `bien` stays true and
                // deshacer does not run. So avisar suits only the checks before TomarBloqueoPop,
                // while there is nothing to undo.
                return true;
            };
            if (uen == 0 || caratula == 0 || numero == 0) return avisar("Pop inválido", conCaratula);
            const db::Currency anticipo = PagoAnticipado();
            // The order has a single advance, so a request with its own amount a saldo cannot join
            // one already present.
            if (anticipo > db::Currency{} && aSaldo > db::Currency{})
                return avisar("No se permiten dos pagos a saldo",
                              bloquePop + "\r\nUen Pop a Saldo=" + std::to_string(CodigoUenPopASaldo_) +
                                  "\r\nNúmero POP a Saldo=" + std::to_string(NumeroPopASaldo));
            const auto celda = [&](int r, int col) {
                return forms::ObtenerCelda(*this, g, r, col, false, "");
            };
            // Rows of other requests may stay: with rows of carátula 200 in the grid, carátula 305
            // goes on. The same request is refused, and so is a row lacking either request column,
            // taken as added by hand.
            for (int r = 1; r <= g.dataRowCnt(); ++r) {
                const std::int64_t u = NumeroCelda(celda(r, colctacte::UenPop)),
                                   c = NumeroCelda(celda(r, colctacte::CaratulaPop));
                if (u == uen && c == caratula) return avisar("Pop ya seleccionado", conCaratula);
                if (u != 0 && c != 0) continue;
                return avisar("Ya existe una cuota imputada en forma manual",
                              BloqueCuota(celda(r, 5), celda(r, 6), celda(r, 7), celda(r, 8), celda(r, 9),
                                          FechaCelda(*this, g, r), celda(r, 15)));
            }
            // An advance together with an amount a saldo was refused above, so what arrives here
            // with an advance is a request without such an amount; it is still refused if the
            // advance was typed by hand.
            if (anticipo > db::Currency{} && CodigoUenPopASaldo_ == 0 && NumeroCaratulaPopASaldo_ == 0)
                return avisar("Ya existe pago a saldo manual", bloquePop);
            // A request that gave only its advance has no row for the loop above to find; the
            // header's key identifies it.
            if (CodigoUenPopASaldo_ == uen && NumeroCaratulaPopASaldo_ == caratula)
                return avisar("Pop ya seleccionado", conCaratula);

            // When the entry date cannot be parsed, the session's GLO_FechaResto is used.
            const std::optional<db::DateTime> fecha = db::DateTime::parse(FmskFechaIngreso.text());
            db::RecordSet lineas =
                LeerLineasPop(s_, uen, caratula, (fecha ? *fecha : s_.GLO_FechaResto).yyyymmdd());
            const auto saldoCuota = [&](const LineaPop& l, db::Currency& local, std::int16_t& sucursal,
                                        std::uint8_t& clase, std::int32_t& car) {
                return ObtenerSaldoCuota(conexionLectura(s_), l.clave, local, sucursal, clase, car);
            };
            // First pass: all the lines are checked before any lock is taken or row written, so
            // one bad line refuses the whole request at no cost.
            for (lineas.moveFirst(); !lineas.eof(); lineas.moveNext()) {
                const LineaPop l(lineas);
                if (!l.valida)
                    return avisar("Clave de Cuota Inconsistente",
                                  l.bloque() + "\r\n" + bloquePop + "\r\n" + l.bloqueCuenta());
                db::Currency local;
                std::int16_t sucursal = 0;
                std::uint8_t clase = 0;
                std::int32_t car = 0;
                const db::Currency saldo = saldoCuota(l, local, sucursal, clase, car);
                // The balance may fall short of the requested net by less than a cent. For a net
                // of 100.00, a balance of 100.00 passes, 99.995 passes and 99.99 is refused, its
                // difference being exactly -0.01.
                if (saldo <= db::Currency{} ||
                    saldo - ImporteColumna(lineas, "IMD_NETOMONEDA") <= *db::Currency::parse("-0.01"))
                    return avisar("Cuota sin Saldo en Moneda",
                                  l.bloque() + "\r\n" + bloquePop + "\r\n" + l.bloqueCuenta());
                // The grid shows numbers without leading zeros, so the line's parts go through
                // mostrar before comparing; "00003" would not equal "3". The account is not part
                // of this match because the next test refuses any row of another one.
                for (int r = 1; r <= g.dataRowCnt(); ++r) {
                    const auto valor = [&](int col) { return g.value(r, col); };
                    const bool misma =
                        valor(1) == l.mostrar(l.tipoEntidad) &&
                        forms::ObtenerCelda(*this, g, r, 13, false, "AAAAMMDD") == l.fechaAAAAMMDD &&
                        valor(5) == l.tipo && valor(6) == l.codigo && valor(7) == l.letra &&
                        valor(8) == l.mostrar(l.puntoVenta) && valor(9) == l.mostrar(l.numero) &&
                        valor(15) == l.mostrar(l.cuota);
                    if (misma) return avisar("Cuota Existente", l.bloque() + "\r\n" + bloquePop);
                    if (NumeroCelda(valor(2)) != l.clave.UenCuenta ||
                        NumeroCelda(valor(3)) != l.clave.CodigoCuenta)
                        return avisar("Cuota de otra Cuenta",
                                      l.bloque() + "\r\n" + bloquePop + "\r\n" + l.bloqueCuenta());
                }
            }

            // Taken only after the checks, so none of the refusals above has a lock to give back.
            // When it is refused, the grid and the header are still as they were.
            if (!TomarBloqueoPop(uen, caratula, clavePop)) return true;
            const documents::AltaCuota alta = AltaCuotas(kTareaCuota);
            const std::int16_t pesos = CeldasCuotas().MonedaPesos();
            // Second pass, now under the request's lock: each line becomes a row with its own
            // lock.
            for (lineas.moveFirst(); !lineas.eof(); lineas.moveNext()) {
                const LineaPop l(lineas);
                documents::FilaCuota f;
                db::Currency local;
                std::int16_t sucursal = 0;
                std::uint8_t clase = 0;
                std::int32_t car = 0;
                // Read again because the first pass read the balance before the request's lock was
                // held.
                const db::Currency saldo = saldoCuota(l, local, sucursal, clase, car);
                f.Clave[0] = l.mostrar(l.tipoEntidad);
                f.Clave[1] = std::to_string(l.clave.UenCuenta);
                f.Clave[2] = std::to_string(l.clave.CodigoCuenta);
                f.Clave[3] = l.mostrar(l.ctacte);
                f.Clave[4] = l.tipo;
                f.Clave[5] = l.codigo;
                f.Clave[6] = l.letra;
                f.Clave[7] = l.mostrar(l.puntoVenta);
                f.Clave[8] = l.mostrar(l.numero);
                f.Agrupacion = TextoColumna(lineas, "IMD_AGRUPACION");
                f.Fecha = l.fechaAAAAMMDD;
                // For request 305 of UEN 1 the text begins "(P-1-305)-", which ties the row to its
                // request.
                f.Comprobante = documents::TextoComprobanteCuota(
                    "(P-" + std::to_string(uen) + "-" + std::to_string(numero) + ")-", l.tipo, l.codigo,
                    l.letra, f.Clave[7], f.Clave[8], TextoColumna(lineas, "IMD_REFERENCIA"));
                f.Cuota = l.mostrar(l.cuota);
                f.Bloqueo = l.claveBloqueo();
                f.Lado = TextoColumna(lineas, "IMD_AFECTACION");
                const db::Value& mo = lineas["IMD_MONEDA"];
                // A line without currency is taken as pesos.
                f.Moneda = static_cast<std::int16_t>(mo.isNull() ? pesos : mo.toInt32());
                f.ImporteLocal = local;
                const db::Currency neto = ImporteColumna(lineas, "IMD_NETOMONEDA");
                // The lesser of the two, so the row never exceeds the open balance: with the
                // tolerated 99.995 against a net of 100.00, it carries 99.995.
                f.Deuda = saldo < neto ? saldo : neto;
                f.Origen = ImporteColumna(lineas, "IMD_CAMBIO");
                f.BloquearPago = true;
                f.Sucursal = std::to_string(sucursal);
                f.ClaseMov = std::to_string(clase);
                f.Caratula = std::to_string(car);
                // The callback receives the number of the new row and fills it; the result tells
                // whether the instalment was taken.
                const bool tomada = documents::AgregarFilaBloqueada(
                    alta.grilla, kTablaCuotas, f.Bloqueo, kTareaCuota, [&](int nueva) {
                        documents::EscribirFilaCuota(alta, nueva, f);
                        const auto poner = [&](int col, std::string valor) {
                            forms::AsignarCelda(*this, g, t, nueva, col, false, "", valor);
                        };
                        // Zeros keep the row from counting as a vale row, and the request's UEN
                        // and carátula are what the later checks read to tell it from one added by
                        // hand.
                        poner(kColUenVale, "0");
                        poner(kColNumeroVale, "0");
                        poner(colctacte::UenPop, std::to_string(uen));
                        poner(colctacte::CaratulaPop, std::to_string(caratula));
                        poner(colctacte::NumeroPop, cero(TextoColumna(lineas, "CAR_NROEXTERNO")));
                    });
                // One refused line undoes the whole request, rows and locks together. True is
                // returned because the undo is already done and must not run again at the end.
                if (!tomada) {
                    deshacer();
                    return true;
                }
                // Noted only once the row is in, so deshacer releases just what this call took.
                bloqueosLineas.push_back(f.Bloqueo);
            }
            // The request becomes the source of the advance only if it brings an amount and the
            // header has neither an advance nor another request's key.
            const bool tomaSaldo = aSaldo > db::Currency{} && anticipo == db::Currency{} &&
                                   CodigoUenPopASaldo_ == 0 && NumeroCaratulaPopASaldo_ == 0;
            if (bloqueosLineas.empty() && !tomaSaldo) {
                // Nothing of the request was taken: its lock goes at once.
                deshacer();
                return true;
            }
            if (tomaSaldo) {
                CodigoUenPopASaldo_ = uen;
                NumeroCaratulaPopASaldo_ = caratula;
                NumeroPopASaldo = numero;
                // A rate that cannot be read counts as 0, and the amount in currency then equals
                // the advance. With a rate of 1.5, an advance of 3000 gives 2000; without one,
                // 3000.
                const db::Currency cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
                FdblPagoAnticipado.setValue(aSaldo.toString());
                FdblAnticipoMoneda.setValue(
                    (cambio > db::Currency{} ? db::divideHalfEven(aSaldo, cambio) : aSaldo).toString());
                // The amount belongs to the request, so the field is closed to typing; deshacer
                // puts back its earlier state.
                FdblPagoAnticipado.setEnabled(false);
            }
            // Comes last, once the lines and the advance are in, so a request refused earlier
            // leaves no observation.
            AgregarObservacionPop(uen, caratula, numero);
            return true;
        },
        "Cargar_MovCtaCtePop_");
    // Reached with false when a step inside failed; whatever rows, locks and header values had
    // been taken by then are given back.
    if (!bien) deshacer();
}

}  // namespace treasury::payment_order
