// The requests of Varios (POPs of kind 52) a new payment order takes (option 40): each chosen request
// checked against both grids, locked, its sundry lines turned into rows of "Varios" (each under its
// instalment's lock, the payment fixed and locked) and its ledger lines into rows of "D/C Contabilidad"
// (locked), its observations appended. A request loads whole or not at all.
#include "business/ConceptoContable.h"
#include "business/CuentaContable.h"
#include "data/Bloqueos.h"
#include "documents/EstadoGrilla.h"
#include "documents/SeleccionCuotas.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/imputation/LectorSelecciones.h"
#include "treasury/payment_order/imputation/TextosSeleccion.h"

#include <optional>
#include <string>
#include <vector>

namespace treasury::payment_order {

namespace {

// Names the table for the instalment locks. Taking a lock (AgregarFilaBloqueada) and giving it
// back (deshacer) must use the same name, or the undo would leave locks behind.
constexpr const char* kTablaVarios = "IETERCEROSCOM";
constexpr const char* kTareaVariosPop = "Seleccion de Varios Pop por Alta de una Orden de Pago";
// Both ranges go to LeerLineasPop for the same request: these bounds pick its sundry lines, the
// pair below its ledger lines. They touch at 300000/300001 but do not overlap, so a line falls in
// one grid or the other.
constexpr std::int32_t kPrimerGrupoVarios = 300001, kUltimoGrupoVarios = 400000;
constexpr std::int32_t kPrimerGrupoContable = 200001, kUltimoGrupoContable = 300000;
// Column of the request's number in each grid. The two are not interchangeable: column 26 of
// "Varios" holds the voucher's TCE_SUCURSAL.
constexpr int kNumeroPopVarios = 25, kNumeroPopContable = 26;

// True for one or more digits and nothing else: an empty text, a sign, a space or a decimal point
// makes it false.
bool numerico(const std::string& t) {
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// One sundry line of a request: its voucher (branch and id of the key), the voucher's letter, point of
// sale and number, the instalment and its current-account key.
struct LineaVariosPop {
    std::string tipoEntidad, sucursal, id, tipo, codigo, letra, puntoVenta, numero, fecha, fechaAAAAMMDD,
        cuota;
    // Stays false until the constructor has checked the whole line; clave is filled in only when
    // this is true, so test it before using clave.
    bool valida = false;
    ClaveComprobanteCtaCte clave;

    // Splits the movement key by position, 5 characters of branch and then up to 10 of id:
    // "000120000000345" gives "12" and "345". Going through a number drops the leading zeros, and
    // the grid cells hold that same form.
    LineaVariosPop(data::Session& s, const db::RecordSet& l) {
        const std::string mov = TextoColumna(l, "IMD_CLAVEMOVIMIENTO");
        sucursal = std::to_string(NumeroCelda(mov.substr(0, 5)));
        id = std::to_string(mov.size() > 5 ? NumeroCelda(mov.substr(5, 10)) : 0);
        const std::string entidad = TextoColumna(l, "IMD_TIPOENTIDAD");
        tipoEntidad = entidad.empty() ? ParametroIE(s, "PAR_ENT_VARIOS").toText() : entidad;
        tipo = TextoColumna(l, "IMD_TIPOCONCTACTE");
        codigo = TextoColumna(l, "IMD_CONCEPTOCTACTE");
        const std::string division = TextoColumna(l, "IMD_DIVISMOVIMIENTO");
        // A line without a division counts as instalment 1; otherwise the first five characters
        // are the instalment, so "00003" gives "3".
        cuota = division.empty() ? "1" : std::to_string(NumeroCelda(division.substr(0, 5)));
        data::Recordset v;
        AbrirComprobanteTerceros(s, static_cast<std::int16_t>(NumeroCelda(sucursal)),
                                 static_cast<std::int32_t>(NumeroCelda(id)), v);
        // Without a voucher row these three stay empty, and the empty point of sale then makes the
        // line invalid below.
        if (data::TieneFila(&v)) {
            letra = TextoColumna(*v, "TCE_LETRA");
            puntoVenta = TextoColumna(*v, "TCE_PUNTOVENTA");
            numero = TextoColumna(*v, "TCE_COMPROBANTE");
        }
        const db::Value& f = l["IMD_FECHAMOVIMIENTO"];
        const std::optional<db::DateTime> dia =
            f.isNull() || f.toText().empty() ? std::nullopt : std::optional<db::DateTime>(f.toDate());
        fecha = dia ? dia->ddmmyyyy() : "";
        fechaAAAAMMDD = dia ? dia->yyyymmdd() : "";
        // The instalment is checked on the raw characters, because cuota has already been turned
        // into a number and would look numeric whatever it came from.
        valida = numerico(tipoEntidad) && numerico(puntoVenta) &&
                 (division.empty() || numerico(division.substr(0, 5))) && dia;
        if (!valida) return;
        // PuntoVenta and Numero of the key take the branch and id of the movement key, not the
        // voucher's own point of sale and number; those serve the messages and the grid.
        clave.TipoEntidad = static_cast<std::int16_t>(ParametroIE(s, "PAR_ENT_VARIOS").toInt32Or(0));
        clave.UenCuenta = 0;
        clave.CodigoCuenta = 0;
        clave.TipoConcepto = tipo;
        clave.Concepto = codigo;
        clave.Letra = letra;
        clave.PuntoVenta = static_cast<std::int16_t>(NumeroCelda(sucursal));
        clave.Numero = static_cast<std::int32_t>(NumeroCelda(id));
        clave.Fecha = fecha;
        clave.Cuota = static_cast<std::int16_t>(NumeroCelda(cuota));
    }
    // Also used for lines that failed the check, so some of its parts may be blank in the message.
    std::string bloque() const { return BloqueCuota(tipo, codigo, letra, puntoVenta, numero, fecha, cuota); }
};

}  // namespace

// The selection window leaves its answer in a.resultado, which the first callback reads when it
// runs; both a and its result must therefore outlive CargarSeleccion. The second callback
// refreshes two fields of the form.
void IEMFRMOrdenesPago::MNU_SELECCIONPOPSVARIOS_Click() {
    forms::ConManejoError(host(), false, [&] {
        forms::Apertura a{s_, "IEMFRMSelCtaCtePops"};
        a.propiedades = PropiedadesSeleccionPops(5, 52, 0, 0);
        documents::CargarSeleccion(
            *this, SfrmFondo, SsprVarios_, a, [&](int n) { Cargar_MovVariosPop(n, a.resultado); },
            [this] {
                LlenarCampo(44);
                LlenarCampo(42);
            });
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
}

// The chosen request of Varios, when every check passes: its sundry and ledger lines added under their
// locks and its observations. When a lock is refused or a step fails, both grids are put back as they
// were and every lock taken here is given back.
void IEMFRMOrdenesPago::Cargar_MovVariosPop(int n, const documents::RespuestaSeleccion& r) {
    ui::Grid& v = SsprVarios_;
    ui::Grid& c = SsprDCContabilidad;
    // Both snapshots are taken before any check or write, so an undo keeps the rows of requests
    // loaded earlier.
    documents::EstadoGrilla variosAntes(v, Tabla(subarea::Varios)),
        contableAntes(c, Tabla(subarea::DCContabilidad));
    // Holds the keys locked by this call alone; locks belonging to rows already in the grid must
    // not be released by the undo.
    std::vector<std::string> bloqueos;
    std::string clavePop;
    // Captures by reference, so it releases whatever has been locked up to the moment it runs.
    const auto deshacer = [&] {
        variosAntes.Restaurar();
        contableAntes.Restaurar();
        for (const std::string& k : bloqueos) data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaVarios, k);
        DevolverBloqueoPop(clavePop);
    };
    // The result means "handled", not "loaded": refusals return true because they either wrote
    // nothing or have already undone their work. A false result leads to the undo at the end.
    const bool bien = forms::ConManejoError(
        host(), false,
        [&] {
            // No cover number for entry n means there is nothing to load, so it ends without a
            // message.
            if (!r.count(std::to_string(n) + ".CAR_CARATULA")) return true;
            const auto uen = static_cast<std::int16_t>(CampoElegido(r, n, "CAR_SUCURSAL").toInt32Or(0));
            const std::int32_t caratula = CampoElegido(r, n, "CAR_CARATULA").toInt32Or(0);
            const std::int32_t numero = CampoElegido(r, n, "CAR_NROEXTERNO").toInt32Or(0);
            const std::string bloquePop =
                "Uen Pop=" + std::to_string(uen) + "\r\nNúmero POP=" + std::to_string(numero);
            const std::string conCaratula = bloquePop + "\r\nCaratula POP=" + std::to_string(caratula);
            // Returns true so that a check can end the load with "return avisar(...)". Each such
            // check comes before the first lock and the first grid write, which is why none of
            // them calls deshacer; a check added further down would have to.
            const auto avisar = [&](const std::string& titulo, const std::string& cuerpo) {
                AvisoSeleccion(host(), titulo + "\r\n\r\n" + cuerpo);
                return true;
            };
            if (uen == 0 || caratula == 0 || numero == 0) return avisar("Pop inválido", conCaratula);
            const auto celda = [&](ui::Grid& g, int f, int col) {
                return forms::ObtenerCelda(*this, g, f, col, false, "");
            };
            // Rows of other requests are passed over, the same request is refused, and a row with
            // no request key counts as entered by hand and stops the load. Loading branch 3, cover
            // 121: a row with 3/120 is skipped, 3/121 is a repeat, 0/0 is manual.
            for (int f = 1; f <= v.dataRowCnt(); ++f) {
                const std::int64_t u = NumeroCelda(celda(v, f, colvarios::UenPop)),
                                   k = NumeroCelda(celda(v, f, colvarios::CaratulaPop));
                if (u == uen && k == caratula) return avisar("Pop ya seleccionado", conCaratula);
                if (u > 0 && k > 0) continue;
                // The cell is read as AAAAMMDD and rearranged to DD/MM/AAAA for the message; a
                // text of any other length is shown as it is.
                const std::string d = forms::ObtenerCelda(*this, v, f, 9, false, "AAAAMMDD");
                return avisar(
                    "Ya existe una cuota imputada en forma manual",
                    BloqueCuota(
                        celda(v, f, 4), celda(v, f, 5), celda(v, f, 6), celda(v, f, 7), celda(v, f, 8),
                        d.size() == 8 ? d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4) : d,
                        celda(v, f, 11)));
            }
            // Lines are read up to the order's entry date, or up to GLO_FechaResto when that field
            // does not hold a valid date.
            const std::optional<db::DateTime> fecha = db::DateTime::parse(FmskFechaIngreso.text());
            const std::string hasta = (fecha ? *fecha : s_.GLO_FechaResto).yyyymmdd();
            db::RecordSet lineas =
                LeerLineasPop(s_, uen, caratula, hasta, kPrimerGrupoVarios, kUltimoGrupoVarios);
            // Returns the open balance in the line's currency and hands back the local one through
            // the second argument; the other three variables are there for the call and are not
            // used afterwards.
            const auto saldoDe = [&](const LineaVariosPop& l, db::Currency& local) {
                std::int16_t sucursal = 0;
                std::uint8_t clase = 0;
                std::int32_t car = 0;
                return ObtenerSaldoCuota(conexionLectura(s_), l.clave, local, sucursal, clase, car);
            };
            // First pass: checks and counts, writing nothing, so that one bad line refuses the
            // request before any row or lock exists.
            int cantidad = 0;
            for (lineas.moveFirst(); !lineas.eof(); lineas.moveNext(), ++cantidad) {
                const LineaVariosPop l(s_, lineas);
                if (!l.valida) return avisar("Clave de Cuota Inconsistente", l.bloque() + "\r\n" + bloquePop);
                db::Currency local;
                const db::Currency saldo = saldoDe(l, local);
                // The balance must be positive and cover the line, give or take less than a cent.
                // For a line of 100.00, a balance of 99.99 gives -0.01 and is refused, while
                // 100.00 gives 0 and passes.
                if (saldo <= db::Currency{} ||
                    saldo - ImporteColumna(lineas, "IMD_NETOMONEDA") <= *db::Currency::parse("-0.01"))
                    return avisar("Cuota sin Saldo en Moneda", l.bloque() + "\r\n" + bloquePop);
                // Compares text with text. It works because EscribirFilaVariosPop writes branch,
                // id and instalment in the same form, without leading zeros; changing that form in
                // one place would let duplicates through.
                for (int f = 1; f <= v.dataRowCnt(); ++f)
                    if (v.value(f, 2) == l.sucursal && v.value(f, 3) == l.id && v.value(f, 11) == l.cuota)
                        return avisar("Cuota Existente", l.bloque() + "\r\n" + bloquePop);
            }
            // Repeats the test on the ledger grid, since a request with ledger lines alone leaves
            // no row in "Varios" to be found by the first loop.
            for (int f = 1; f <= c.dataRowCnt(); ++f) {
                const std::int64_t u = NumeroCelda(celda(c, f, coldccontab::UenPop)),
                                   k = NumeroCelda(celda(c, f, coldccontab::CaratulaPop));
                if (u == uen && k == caratula) return avisar("Pop ya seleccionado", conCaratula);
                if (u > 0 && k > 0) continue;
                return avisar("Ya existe una cuenta contable imputada en forma manual",
                              "Cuenta=" + celda(c, f, documents::col::Cuenta));
            }
            db::RecordSet contables =
                LeerLineasPop(s_, uen, caratula, hasta, kPrimerGrupoContable, kUltimoGrupoContable);
            int cantidadContables = 0;
            for (contables.moveFirst(); !contables.eof(); contables.moveNext()) ++cantidadContables;

            // The request itself is locked before its first row is written, and only if it has
            // lines. A refusal here needs no undo, as nothing has been written. A request without
            // lines still reaches AgregarObservacionPop.
            if (cantidad + cantidadContables > 0) {
                if (!TomarBloqueoPop(uen, caratula, clavePop)) return true;
            }
            // Second pass: the lines are built again and the balances read again, and these newer
            // values are the ones written.
            for (lineas.moveFirst(); !lineas.eof(); lineas.moveNext()) {
                const LineaVariosPop l(s_, lineas);
                db::Currency local;
                const db::Currency saldo = saldoDe(l, local);
                const std::string k = documents::ClaveBloqueoVarios(NumeroCelda(l.sucursal),
                                                                    NumeroCelda(l.id), NumeroCelda(l.cuota));
                const bool tomada = documents::AgregarFilaBloqueada(
                    {*this, v, Tabla(subarea::Varios), s_}, kTablaVarios, k, kTareaVariosPop, [&](int fila) {
                        EscribirFilaVariosPop(fila, lineas, l.tipoEntidad, l.sucursal, l.id, l.letra,
                                              l.puntoVenta, l.numero, l.fechaAAAAMMDD, l.cuota, k, saldo,
                                              local, uen, caratula, numero);
                    });
                // One refused instalment takes back the rows and locks of the lines before it.
                // Returning true keeps the undo after the block from running a second time.
                if (!tomada) {
                    deshacer();
                    return true;
                }
                // Recorded after the lock is granted, so the undo does not release a key that was
                // refused.
                bloqueos.push_back(k);
            }
            for (contables.moveFirst(); !contables.eof(); contables.moveNext())
                EscribirFilaContablePop(contables, uen, caratula, numero);
            AgregarObservacionPop(uen, caratula, numero);
            return true;
        },
        "Cargar_MovVariosPop_");
    if (!bien) deshacer();
}

// The cells of a request's sundry line: its voucher, the description, the instalment and its lock key,
// "Deuda" the open balance but not more than the line asks, at the line's rate, paid whole; "Cambio" and
// "Pago $" locked; the request's key.
void IEMFRMOrdenesPago::EscribirFilaVariosPop(
    int fila, const db::RecordSet& l, const std::string& tipoEntidad, const std::string& sucursal,
    const std::string& id, const std::string& letra, const std::string& puntoVenta, const std::string& numero,
    const std::string& fecha, const std::string& cuota, const std::string& clave, db::Currency saldo,
    db::Currency local, std::int16_t uen, std::int32_t caratula, std::int32_t numeroPop) {
    ui::Grid& g = SsprVarios_;
    forms::DefinicionTabla& t = Tabla(subarea::Varios);
    const auto poner = [&](int col, std::string valor) {
        forms::AsignarCelda(*this, g, t, fila, col, false, "", valor);
    };
    const std::int16_t pesos = CeldasVarios().MonedaPesos();
    const db::Value& mo = l["IMD_MONEDA"];
    // A line without a currency is taken to be in pesos, and its amount is then not converted.
    const std::int16_t moneda = mo.isNull() ? pesos : static_cast<std::int16_t>(mo.toInt32());
    const db::Currency neto = ImporteColumna(l, "IMD_NETOMONEDA");
    // With a balance of 150.00 and a line of 100.00 the debt is 100.00; a balance short by less
    // than a cent, which the earlier check lets pass, becomes the debt itself.
    const db::Currency deuda = saldo < neto ? saldo : neto;
    db::Currency cambio = ImporteColumna(l, "IMD_CAMBIO");
    // A zero or negative rate becomes 1; otherwise a foreign debt would turn into zero or a
    // negative amount in pesos.
    if (cambio <= db::Currency{}) cambio = *db::Currency::parse("1");
    // A foreign debt of 10.00 at a rate of 850 gives 8500.00; a debt in pesos is left as it is,
    // whatever the rate.
    const db::Currency enPesos = moneda != pesos ? db::multiplyHalfEven(deuda, cambio) : deuda;
    const std::string tipo = TextoColumna(l, "IMD_TIPOCONCTACTE"),
                      codigo = TextoColumna(l, "IMD_CONCEPTOCTACTE"),
                      referencia = TextoColumna(l, "IMD_REFERENCIA");
    const std::string lado = TextoColumna(l, "IMD_AFECTACION");
    data::Recordset v;
    // The voucher is opened again for its entity, branch and class, which LineaVariosPop does not
    // keep.
    AbrirComprobanteTerceros(s_, static_cast<std::int16_t>(NumeroCelda(sucursal)),
                             static_cast<std::int32_t>(NumeroCelda(id)), v);
    const auto comprobante = [&](const char* col) {
        return data::TieneFila(&v) ? TextoColumna(*v, col) : "";
    };
    const auto ceroSiVacio = [](std::string t) { return t.empty() ? std::string("0") : t; };
    const std::string entidad = comprobante("TCE_CODIGOENTIDAD");
    poner(1, tipoEntidad);
    poner(2, sucursal);
    poner(3, id);
    poner(4, tipo);
    poner(5, codigo);
    poner(6, letra);
    poner(7, puntoVenta);
    poner(8, numero);
    std::string f = fecha;
    forms::AsignarCelda(*this, g, t, fila, 9, true, "AAAAMMDD", f);
    // When the filter returns nothing the reference stands alone; otherwise the voucher goes in
    // front of it, as in "FC-01-A-3-250-X" for reference "X".
    poner(10, FiltrarReferenciaComprobante(tipo, referencia).empty()
                  ? referencia
                  : tipo + "-" + codigo + "-" + letra + "-" + puntoVenta + "-" + numero + "-" + referencia);
    poner(11, cuota);
    poner(colvarios::Bloqueo, clave);
    poner(colvarios::DH, lado.empty() ? "H" : lado);
    poner(14, std::to_string(moneda));
    poner(15, local.toString());
    poner(16, deuda.toString());
    poner(17, cambio.toString());
    // Columns 18, 20 and Pago receive the same amount, which is what makes the instalment paid in
    // full.
    poner(18, enPesos.toString());
    poner(colvarios::Cambio, cambio.toString());
    poner(20, enPesos.toString());
    poner(colvarios::Pago, enPesos.toString());
    forms::BloquearCeldas(*this, g, fila, colvarios::Cambio, fila, colvarios::Cambio);
    forms::BloquearCeldas(*this, g, fila, colvarios::Pago, fila, colvarios::Pago);
    // Cargar_MovVariosPop reads these two cells to recognise the row's request. Without them the
    // row would pass for a manual one and block further requests.
    poner(colvarios::UenPop, std::to_string(uen));
    poner(colvarios::CaratulaPop, std::to_string(caratula));
    poner(kNumeroPopVarios, std::to_string(numeroPop));
    poner(26, ceroSiVacio(comprobante("TCE_SUCURSAL")));
    poner(27, ceroSiVacio(comprobante("TCE_CLASEMOV")));
    // The entity code is split like the movement key, 5 characters and then up to 10; a missing
    // part is written as 0.
    poner(28, std::to_string(entidad.empty() ? 0 : NumeroCelda(entidad.substr(0, 5))));
    poner(29, std::to_string(entidad.size() > 5 ? NumeroCelda(entidad.substr(5, 10)) : 0));
}

// A request's ledger line as a new row of "D/C Contabilidad": its concept ("CT") or account ("CB"), the
// records and name they read, the side, currency and amounts, locked, and the request's key.
void IEMFRMOrdenesPago::EscribirFilaContablePop(const db::RecordSet& l, std::int16_t uen,
                                                std::int32_t caratula, std::int32_t numeroPop) {
    namespace col = documents::col;
    ui::Grid& g = SsprDCContabilidad;
    forms::DefinicionTabla& t = Tabla(subarea::DCContabilidad);
    const int fila = g.dataRowCnt() + 1;
    g.setReDraw(false);
    // A row that already exists may still have locked cells from earlier use, so it is unlocked
    // before being filled; otherwise the grid grows by the row needed.
    if (g.maxRows() < fila)
        g.setMaxRows(fila);
    else
        forms::DesbloquearCeldas(*this, g, fila, -1, fila, -1);
    const auto poner = [&](int c, std::string valor) {
        forms::AsignarCelda(*this, g, t, fila, c, false, "", valor);
    };
    const std::string concepto = TextoColumna(l, "IMD_CONCEPTOCTACTE"),
                      clave = TextoColumna(l, "IMD_CLAVEMOVIMIENTO");
    std::string codigoConcepto, cuenta;
    // The key must be exactly 15 digits, 5 and then 10: "000010000000042" asks for concept 1, 42.
    // On any other shape the concept cell stays empty.
    if (concepto == "CT" && clave.size() == 15 && numerico(clave.substr(0, 5)) && numerico(clave.substr(5)))
        codigoConcepto = business::CodigoConceptoContable(
            db::Value(static_cast<std::int16_t>(NumeroCelda(clave.substr(0, 5)))),
            db::Value(static_cast<std::int32_t>(NumeroCelda(clave.substr(5)))));
    // An account key must be exactly 35 digits and is formatted with the session's parameters;
    // otherwise the account cell stays empty.
    if (concepto == "CB" && clave.size() == 35 && numerico(clave))
        cuenta = business::FormatearCuentaContable(
            business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE), clave, false);
    // Concept and account go in first because the LlenarCelda calls below receive just the row and
    // column, and have to find their data in the grid.
    poner(col::Concepto, codigoConcepto);
    poner(col::Cuenta, cuenta);
    SsprDCContabilidad_LlenarCelda(fila, col::RecordConcepto, nullptr);
    SsprDCContabilidad_LlenarCelda(fila, col::RecordCuenta, nullptr);
    SsprDCContabilidad_LlenarCelda(fila, col::Referencia, nullptr);
    // Unlike in "Varios", side, currency, rate and amounts are copied from the line as they come,
    // with no defaults and no conversion.
    poner(col::DH, TextoColumna(l, "IMD_AFECTACION"));
    poner(col::CodigoMoneda, TextoColumna(l, "IMD_MONEDA"));
    poner(col::Cambio, TextoColumna(l, "IMD_CAMBIO"));
    poner(col::MontoUss, TextoColumna(l, "IMD_NETOMONEDA"));
    poner(col::Monto, TextoColumna(l, "IMD_NETOLOCAL"));
    // Locked after the cells are filled. The two buttons are included so that the concept or
    // account cannot be replaced through them.
    for (int c : {col::Concepto, col::BotonConcepto, col::Cuenta, col::BotonCuenta, col::DH, col::MontoUss,
                  col::Monto, col::Cambio})
        forms::BloquearCeldas(*this, g, fila, c, fila, c);
    poner(coldccontab::UenPop, std::to_string(uen));
    poner(coldccontab::CaratulaPop, std::to_string(caratula));
    poner(kNumeroPopContable, std::to_string(numeroPop));
    g.setReDraw(true);
}

}  // namespace treasury::payment_order
