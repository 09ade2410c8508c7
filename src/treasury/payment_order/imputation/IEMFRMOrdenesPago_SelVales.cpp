// The vale selection of a new payment order (a vale account with option 20): the chosen vales' open
// items, one current-account row each with the amount the vale fixes, each under its own lock on
// IECTASCTESFL.
#include "data/Bloqueos.h"
#include "documents/SeleccionCuotas.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/Seleccion.h"
#include "forms/ValorControl.h"
#include "treasury/library/Parametros.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/imputation/LectorSelecciones.h"
#include "treasury/payment_order/imputation/TextosSeleccion.h"

#include <string>

namespace treasury::payment_order {

namespace {

constexpr const char* kTablaVales = "IECTASCTESFL";
constexpr const char* kTareaVale = "Seleccion de Cta. Cte. Vales por Alta de una Orden de Pago";
// A vale row's columns: entry or exit, UEN and number of the vale, its carrier, date and customer.
constexpr int kColEntradaSalida = 27, kColUenVale = 28, kColNumeroVale = 29, kColTransportista = 30,
              kColFechaVale = 32, kColCliente = 33;
// What a vale may pay above an instalment's "Deuda $" (its amounts are rounded to cents).
db::Currency tolerancia() {
    // The slack of five cents goes into each row built by FilaDeItem and into the check on
    // instalments shared by several vales. A difference of exactly 0.05 is accepted there; 0.06 is
    // not.
    return *db::Currency::parse("0.05");
}

// A null column counts as 0, so a missing number still yields a lock key of the usual shape
// instead of stopping the load.
std::int64_t entero(const db::RecordSet& rs, const char* columna) {
    const db::Value& v = rs[columna];
    return v.isNull() ? 0 : v.toInt32();
}
// Null or blank dates become an empty text. The yyyymmdd form is the one the duplicate check
// compares with the grid's date cell, so both sides must keep it.
std::string fechaAAAAMMDD(const db::RecordSet& rs, const char* columna) {
    const db::Value& v = rs[columna];
    return v.isNull() || v.toText().empty() ? std::string() : v.toDate().yyyymmdd();
}

// The vale of a chosen row.
struct Vale {
    std::string EntradaSalida;
    std::int16_t Uen = 0;
    std::int32_t Numero = 0;
    // The balance as the dialog listed it. It is compared with a fresh reading of the items before
    // any row is added.
    db::Currency Saldo;

    // Shared by both refusal messages of Cargar_MovCtaCteVale, so the user sees the same
    // identification of the vale whichever check failed.
    std::string datos() const {
        return "Entrada/Salida=" + EntradaSalida + "\r\nUen Vale=" + std::to_string(Uen) +
               "\r\nNúmero Vale=" + std::to_string(Numero) + "\r\nSaldo Vale=" + Saldo.toString();
    }
};

// An item's row: the instalment's cells as the debt's, the vale in "Comprobante", the 82-character key.
documents::FilaCuota FilaDeItem(data::Session& s, const db::RecordSet& it, const Vale& v) {
    documents::FilaCuota f;
    // The order matters: position i here becomes Clave[i], and Clave[i] is later compared with
    // grid column i + 1. Clave[4] to Clave[8] are also used by position as type, concept, letter,
    // point of sale and number, so an insertion in the middle would shift the key, the caption and
    // the duplicate check.
    const char* directas[] = {"DFL_TIPOENTIDAD",  "DFL_CODIGOUEN",        "DFL_CODIGOMAE",
                              "DFL_CODIGOCTACTE", "DFL_TIPOCONCTACTE",    "DFL_CONCEPTOCTACTE",
                              "DFL_LETRACBANTE",  "DFL_PUNTOVENTACBANTE", "DFL_NUMEROCBANTE"};
    for (int i = 0; i < 9; ++i) f.Clave[i] = TextoColumna(it, directas[i]);
    f.Agrupacion = TextoColumna(it, "DEU_AGRUPACION");
    f.Fecha = fechaAAAAMMDD(it, "DFL_FECHACBANTE");
    f.Comprobante = documents::TextoComprobanteCuota(
        "(V-" + v.EntradaSalida + "-" + std::to_string(v.Uen) + "-" + std::to_string(v.Numero) + ")-",
        f.Clave[4], f.Clave[5], f.Clave[6], f.Clave[7], f.Clave[8], TextoColumna(it, "DEU_DETALLE"));
    f.Cuota = TextoColumna(it, "DFL_CUOTA");
    documents::PartesClaveCuota p;
    p.TipoEntidad = entero(it, "DFL_TIPOENTIDAD");
    p.Uen = entero(it, "DFL_CODIGOUEN");
    p.Cuenta = entero(it, "DFL_CODIGOMAE");
    p.CodigoCtaCte = entero(it, "DFL_CODIGOCTACTE");
    p.Tipo = f.Clave[4];
    p.Codigo = f.Clave[5];
    p.Letra = f.Clave[6];
    p.PuntoVenta = entero(it, "DFL_PUNTOVENTACBANTE");
    p.Numero = entero(it, "DFL_NUMEROCBANTE");
    p.Fecha = f.Fecha;
    p.Cuota = entero(it, "DFL_CUOTA");
    // The vale's side, UEN and number are appended to the instalment's own key in widths 1, 5 and
    // 10, which adds 16 characters. Two vales that pay the same instalment therefore take
    // different locks and can both be loaded.
    f.Bloqueo = documents::ClaveBloqueoCuota(p) + documents::ADerecha(v.EntradaSalida, 1) +
                documents::Ceros(v.Uen, 5) + documents::Ceros(v.Numero, 10);
    f.Lado = TextoColumna(it, "DEU_AFECTACION");
    const db::Value& mo = it["DEU_MONEDA"];
    // An item without a currency takes the one in PAR_GEN_MONEDAPESOS, or 0 when that parameter
    // gives no number.
    f.Moneda = static_cast<std::int16_t>(mo.isNull() ? ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt32Or(0)
                                                     : mo.toInt32());
    f.ImporteLocal = ImporteColumna(it, "DEU_IMPORTELOCAL");
    // What is still owed in the item's currency: an amount of 1000.00 with 250.00 paid leaves
    // 750.00.
    f.Deuda = ImporteColumna(it, "DEU_IMPORTEMONEDA") - ImporteColumna(it, "DEU_IMPORTEPAGADO");
    f.Origen = ImporteColumna(it, "DEU_CAMBIO");
    // The payment is the amount recorded for this vale (DFL_IMPORTE), not the instalment's
    // remaining debt, which may be larger or shared with other vales. That is why the row is also
    // marked with BloquearPago.
    f.Pago = ImporteColumna(it, "DFL_IMPORTE");
    f.Tolerancia = tolerancia();
    f.BloquearPago = true;
    // Branch, class and cover number are written as "0" when the column has no text, so these
    // three cells are not left blank.
    const auto oCero = [&](const char* c) {
        const std::string t = TextoColumna(it, c);
        return t.empty() ? std::string("0") : t;
    };
    f.Sucursal = oCero("DEU_SUCURSAL");
    f.ClaseMov = oCero("DEU_CLASEMOV");
    f.Caratula = oCero("DEU_CARATULA");
    return f;
}

}  // namespace

// Opens the vale dialog and loads each chosen position through Cargar_MovCtaCteVale, after
// checking that the grid has no row without a vale. The totals callback is handed over together
// with the loader.
void IEMFRMOrdenesPago::MNU_SELECCIONCTACTEVALES_Click() {
    forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprCtaCte_;
        if (PagoDeVales() && OpcionVales()) {
            // A row counts as monetary when its side is neither E nor S and both its vale UEN and
            // its vale number are zero or less. The first such row refuses the selection before
            // the dialog opens, because vale rows and plain rows may not share the order.
            for (int fila = 1; fila <= g.dataRowCnt(); ++fila) {
                const std::string es = forms::ObtenerCelda(*this, g, fila, kColEntradaSalida, false, "");
                if (es != "E" && es != "S" && NumeroCelda(g.value(fila, kColUenVale)) <= 0 &&
                    NumeroCelda(g.value(fila, kColNumeroVale)) <= 0) {
                    AvisoSeleccion(
                        host(), "No puede efectuar aplicaciones a Vales, ya existen aplicaciones Monetarias");
                    return true;
                }
            }
        }
        forms::Apertura a{s_, "IEMFRMSelCtaCteVales"};
        a.propiedades = {{"Action", db::Value::byte(5)},
                         {"primeractivacion", db::Value(true)},
                         {"FI_UenCuenta", db::Value(static_cast<std::int16_t>(NumeroCaja(FintUenCuenta)))},
                         {"FI_CodigoCuenta", db::Value(NumeroCaja(FintCodigoCuenta))},
                         {"FI_NombreCuenta", db::Value(FtxtNombreCuenta.text())},
                         {"FI_FechaDesde", db::Value("")}};
        documents::CargarSeleccion(
            *this, SfrmFondo, g, a,
            [&](int n) {
                // The starting date is taken from the dialog's answer rather than from the
                // properties sent to it, so the items are read again with the date the user left
                // there.
                const auto it = a.resultado.find("FI_FechaDesde");
                Cargar_MovCtaCteVale(n, a.resultado, it == a.resultado.end() ? "" : it->second.toText());
            },
            [this] { TotalesCtaCte(); });
        return true;
    });
    // Placed outside the handler's lambda, so the early return of the refusal above also reaches
    // it.
    setMousePointer(ui::MousePointer::Default);
}

// The chosen vale's open items, when they still add up to the balance the dialog listed; each item
// not in the grid yet and within its instalment's debt, under its lock. A refused lock ends the vale
// there (the items before stay); a row that fails half-way is taken out with its lock.
void IEMFRMOrdenesPago::Cargar_MovCtaCteVale(int fila, const documents::RespuestaSeleccion& seleccion,
                                             const std::string& fechaDesde) {
    forms::ConManejoError(
        host(), false,
        [&] {
            const auto campo = [&](const char* nombre) { return CampoElegido(seleccion, fila, nombre); };
            // A position that the answer does not contain is passed over without a message.
            if (!seleccion.count(std::to_string(fila) + ".DFL_NUMEROVALE")) return true;
            Vale v;
            v.EntradaSalida = campo("DFL_ENTRADASALIDA").toText();
            v.Uen = static_cast<std::int16_t>(campo("DFL_CODIGOUENVALE").toInt32Or(0));
            v.Numero = campo("DFL_NUMEROVALE").toInt32Or(0);
            const db::Value saldo = campo("SALDOVALE");
            v.Saldo = saldo.isNull() ? db::Currency{} : saldo.toCurrency();
            // All four values are needed: side, UEN and number identify the vale in the query, and
            // a balance of zero or less leaves nothing to pay. The check comes before the database
            // is read.
            if (v.EntradaSalida.empty() || v.Uen == 0 || v.Numero == 0 || v.Saldo <= db::Currency{}) {
                AvisoSeleccion(host(), "Información de Vale Inconsistente\r\n\r\n" + v.datos());
                return true;
            }
            db::RecordSet items =
                LeerItemsVale(s_, static_cast<std::int16_t>(NumeroCaja(FintUenCuenta)),
                              NumeroCaja(FintCodigoCuenta), fechaDesde, v.EntradaSalida, v.Uen, v.Numero);
            db::Currency suma{};
            // A first pass over the items that only adds up: H amounts add, D amounts subtract,
            // and other sides are ignored. H 150.00 and D 30.00 give 120.00. No row is written in
            // this pass, so a vale that has changed is refused whole rather than loaded in part.
            for (items.moveFirst(); !items.eof(); items.moveNext()) {
                const std::string lado = TextoColumna(items, "DFL_AFECTACION");
                if (lado == "H") suma = suma + ImporteColumna(items, "DFL_IMPORTE");
                if (lado == "D") suma = suma - ImporteColumna(items, "DFL_IMPORTE");
            }
            // The comparison is exact, without the five cents of slack. A difference of one cent
            // means that the items no longer match what the user chose from.
            if (suma != v.Saldo) {
                AvisoSeleccion(host(), "Saldo del Vale está siendo modificado\r\n\r\n" + v.datos() +
                                           "\r\nSaldo Cuotas Vale=" + suma.toString());
                return true;
            }
            const documents::AltaCuota alta = AltaCuotas(kTareaVale);
            ui::Grid& g = SsprCtaCte_;
            // The second pass loads. The same record set is rewound, so the rows come from the
            // very reading whose sum was just checked.
            for (items.moveFirst(); !items.eof(); items.moveNext()) {
                const documents::FilaCuota f = FilaDeItem(s_, items, v);
                const db::Currency monto = ImporteColumna(items, "DFL_IMPORTE");
                bool cargar = true;
                db::Currency s{};
                // The item is compared with every grid row until one rules it out. The row count
                // is read again on each turn and for each item, so rows added earlier in this same
                // call take part too.
                for (int r = 1; cargar && r <= g.dataRowCnt(); ++r) {
                    const auto celda = [&](int col) { return g.value(r, col); };
                    // "misma" means the same instalment whatever the vale: entity type, date,
                    // instalment number and the five voucher cells in columns 5 to 9. UEN and
                    // account are compared separately below, because a difference there has
                    // another consequence.
                    bool misma = celda(1) == f.Clave[0] &&
                                 forms::ObtenerCelda(*this, g, r, 13, false, "AAAAMMDD") == f.Fecha &&
                                 celda(15) == f.Cuota;
                    for (int col = 5; col <= 9; ++col) misma = misma && celda(col) == f.Clave[col - 1];
                    // The same instalment through the same vale is already loaded, so it is
                    // skipped silently and choosing a vale twice does no harm.
                    if (misma && celda(kColEntradaSalida) == v.EntradaSalida &&
                        celda(kColUenVale) == std::to_string(v.Uen) &&
                        celda(kColNumeroVale) == std::to_string(v.Numero)) {
                        cargar = false;
                    } else if (celda(2) != f.Clave[1] || celda(3) != f.Clave[2]) {
                        cargar = false;
                    } else if (misma) {
                        // The same instalment through another vale: together within its debt.
                        s = s + db::Currency::parse(celda(colctacte::Pago)).value_or(db::Currency{});
                        const db::Currency deuda = db::Currency::parse(celda(documents::colcuota::DeudaPesos))
                                                       .value_or(db::Currency{});
                        // With a debt of 100.00 and 60.00 already paid by another vale, a new
                        // 40.05 gives an excess of 0.05 and passes, while 40.06 gives 0.06 and is
                        // refused. The payments of all matching rows pile up in s, so a third vale
                        // is measured against the sum of the first two.
                        if (deuda < s + monto && s + monto - deuda > tolerancia()) {
                            AvisoSeleccion(
                                host(),
                                "Suma de Vales exceden saldo de cta. cte.\r\n\r\nTipo=" + f.Clave[4] +
                                    "\r\nCódigo=" + f.Clave[5] + "\r\nLetra=" + f.Clave[6] +
                                    "\r\nPunto Venta=" + f.Clave[7] + "\r\nNúmero=" + f.Clave[8] +
                                    "\r\nCuota=" + f.Cuota + "\r\nSaldo cta. cte.=" + (deuda - s).toString() +
                                    "\r\nTotal asociado al Vale=" + monto.toString() + "\r\nUen Vale=" +
                                    std::to_string(v.Uen) + "\r\nNúmero Vale=" + std::to_string(v.Numero));
                            cargar = false;
                        }
                    }
                }
                // Leaves out this item alone; the remaining items of the vale are still tried.
                if (!cargar) continue;
                // The callback fills the new row: first the instalment's cells, then the vale's
                // own columns. The duplicate check reads side, UEN and number back from the grid,
                // so they must be written in the same plain form it compares with.
                const bool tomada = documents::AgregarFilaBloqueada(
                    alta.grilla, kTablaVales, f.Bloqueo, kTareaVale, [&](int nueva) {
                        documents::EscribirFilaCuota(alta, nueva, f);
                        // A non-empty format also switches on formatted assignment; here the
                        // vale's date is the one value that uses it.
                        const auto poner = [&](int col, std::string valor, const char* formato = "") {
                            forms::AsignarCelda(*this, g, Tabla(subarea::CtaCte), nueva, col, *formato != 0,
                                                formato, valor);
                        };
                        poner(kColEntradaSalida, v.EntradaSalida);
                        poner(kColUenVale, std::to_string(v.Uen));
                        poner(kColNumeroVale, std::to_string(v.Numero));
                        poner(kColTransportista, TextoColumna(items, "DFL_UENTRANSPORTISTA"));
                        poner(kColTransportista + 1, TextoColumna(items, "DFL_CODIGOTRANSPORTISTA"));
                        poner(kColFechaVale, fechaAAAAMMDD(items, "DFL_FECHAVALE"), "AAAAMMDD");
                        poner(kColCliente, TextoColumna(items, "DFL_CODIGOUENCTACLIENTE"));
                        poner(kColCliente + 1, TextoColumna(items, "DFL_CODIGOCUENTACLIENTE"));
                    });
                if (!tomada) return true;
            }
            return true;
        },
        "Cargar_MovCtaCteVale_");
}

}  // namespace treasury::payment_order
