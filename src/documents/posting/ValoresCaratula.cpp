/*
 * Saves the value rows of a carátula, received or paid out, in row order. Each row first gets its
 * value line; its class, origin and state then decide whether a document is added or modified and
 * whether a bank movement follows. The grid overloads copy the cells into rows and call the row
 * versions, which do the writing. One Escritura per save holds the prepared calls the rows share,
 * and the row's position, from 1, is the line number that ties its records together. A failure
 * leaves as an exception, so undoing the earlier rows is up to the caller.
 */
#include "documents/posting/ValoresCaratula.h"

#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/MovimientoBancarioCaratula.h"

#include <optional>

namespace documents {

namespace {

using db::Value;

constexpr std::int32_t kErrorSinNumero = 1;

// A cell's whole number as a byte; `otro` when it is empty or holds anything else.
int byteCelda(const std::string& t, int otro) {
    // "7" gives 7, while "300", "-1" and an empty cell give `otro`. The choice of `otro` matters
    // for the state: receipts pass 0 and payments pass 1.
    const std::optional<long long> n = NumeroCopia(t);
    return n && *n >= 0 && *n <= 255 ? static_cast<int>(*n) : otro;
}

// The cheques, e-cheques and card coupons: the documents of the register.
bool esDocumento(int clase) {
    return clase == 2 || clase == 10 || clase == 11 || clase == 12;
}

// The default stands for class 2: the one caller lets through only the four document classes and
// class 9.
const char* codigoEgreso(int clase) {
    switch (clase) {
        case 10:
            return "ECHQP";
        case 11:
            return "TACR";
        case 12:
            return "TADB";
        case 9:
            return "IDPRO";
        default:
            return "CHPRO";
    }
}

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}

// What the rows of one grid share while it is written.
struct Escritura {
    // Declared first because the empty date and the line call below are initialised from it.
    data::Session& s;
    // A reference, so a number put into a row during the save is seen by the next read of its
    // cell. The vector and the document must outlive this object.
    const std::vector<FilaValor>& filas;
    const DocumentoValoresCaratula& d;
    std::string vacia = treasury::FechaVaciaLst(s);
    data::LlamadaListado linea{
        s, data::LlamadaProcedimiento("Alta_ValorCaratula", 26, data::EstiloLlamada::Espaciado)};
    // Prepared on first use, so a save without documents never prepares these calls.
    std::optional<data::LlamadaListado> alta{}, salida{};

    // Rows count from 1 and sit at index row - 1; columns are used directly as the index. The
    // caller keeps `fila` within 1 and the number of rows.
    std::string celda(int fila, int columna) const {
        return filas[static_cast<std::size_t>(fila) - 1].celdas[static_cast<std::size_t>(columna)];
    }
    // A grid date ("yyyymmdd") as "dd/mm/yyyy"; the empty date for an empty cell.
    std::string fecha(const std::string& t) const { return t.empty() ? vacia : treasury::FechaLst(t); }
    // The same call serves all the rows, so each use must give a value to all 28 parameters, or
    // clear them first, to keep the previous row's data out.
    data::LlamadaListado& documento() {
        if (!alta)
            alta.emplace(s, data::LlamadaProcedimiento("Alta_Documento", 28, data::EstiloLlamada::Espaciado));
        return *alta;
    }
    // The value line of row `fila`: the document number, origin and state as given, the rest the row's.
    void grabarLinea(int fila, const char* sentido, const std::string& numero, const std::string& origen,
                     const std::string& estado) {
        // Number, origin and state are arguments because receipts and payments prepare them
        // differently; the other cells are the same for both.
        const auto c = [&](int columna) { return celda(fila, columna); };
        linea.poner(1, Value(d.uen));
        linea.poner(2, Value(d.caratula));
        linea.poner(3, Value(std::to_string(fila)));
        linea.poner(4, Value(sentido));
        linea.poner(5, Value(c(1)));
        linea.poner(6, Value(numero));
        // The line number and the direction come before the cells, so here parameter p takes
        // column p - 1: 7 to 10 take columns 6 to 9.
        for (int p = 7; p <= 10; ++p) linea.poner(static_cast<std::int16_t>(p), Value(c(p - 1)));
        linea.poner(11, Value(fecha(c(10))));
        linea.poner(12, Value(fecha(c(11))));
        linea.poner(13, Value(c(12)));
        linea.poner(14, Value(origen));
        linea.poner(15, Value(estado));
        // Parameters 16 to 24 take columns 15 to 23. Column 24 is not sent, which is why parameter
        // 25 takes column 25.
        for (int p = 16; p <= 24; ++p) linea.poner(static_cast<std::int16_t>(p), Value(c(p - 1)));
        linea.poner(25, Value(c(25)));
        linea.poner(26, Value(s.GLO_CodigoUEN));
        linea.ejecutar();
    }
    // The movement of a row's bank account, its currency and amounts and its value line.
    treasury::MovimientoBancarioCaratula movimiento(int fila, int clase, bool claseComoTexto) const {
        // Bank, account, code, side, number and detail are left for the caller, since they depend
        // on the direction and the class.
        const auto c = [&](int columna) { return celda(fila, columna); };
        treasury::MovimientoBancarioCaratula m;
        m.fechaMovimiento = fecha(c(10));
        m.fechaVencimiento = fecha(c(11));
        m.tipo = "MB";
        m.division = "0";
        m.moneda = c(21);
        m.cambio = c(23);
        m.enMoneda = c(22);
        m.local = c(25);
        m.sucursal = d.sucursal;
        m.caratula = d.caratula;
        m.nroLinea = fila;
        m.numeroDocumento = d.numeroDocumento;
        // Receipts send the class as the number that was read, payments the cell's own text.
        m.claseValor = claseComoTexto ? std::to_string(clase) : c(1);
        m.claseDoc = c(12);
        m.origenDoc = c(13);
        m.monedaValor = c(21);
        return m;
    }
    // A deposit's key: the voucher number typed (if any), the document and the save's counter.
    std::string numeroClave(const std::string& numero) const {
        // One count is taken per key, so the counter must be set for documents that have such
        // rows. Number "123", branch 1, carátula 45 and count 2 give "123-C:1-45-2"; with no
        // number typed the key is "C:1-45-2".
        const long contador = d.contarMovimiento();
        return (numero.empty() ? std::string() : numero + "-") + "C:" + std::to_string(d.sucursal) + "-" +
               std::to_string(d.caratula) + "-" + std::to_string(contador);
    }
    // The two dashes stay even when a part is empty.
    std::string detalleDeposito(int fila, int banco, int cuenta) const {
        return recortado(celda(fila, banco)) + "-" + recortado(celda(fila, cuenta)) + "-" +
               recortado(d.referencia);
    }
};

}  // namespace

// Index 0 stays empty so that an index equals its grid column.
FilaValor FilaValorGrilla(const GrillaLineas& g, int fila) {
    FilaValor f;
    for (int columna = 1; columna <= 25; ++columna)
        f.celdas[static_cast<std::size_t>(columna)] =
            forms::ObtenerCelda(g.form, g.grid, fila, columna, false, "");
    return f;
}

std::vector<FilaValor> FilasValores(const GrillaLineas& g) {
    std::vector<FilaValor> filas;
    const int n = FilasCopia(g);
    for (int fila = 1; fila <= n; ++fila) filas.push_back(FilaValorGrilla(g, fila));
    return filas;
}

void GrabarValoresIngreso(data::Session& s, const GrillaLineas& g, const DocumentoValoresCaratula& d) {
    GrabarValoresIngreso(s, FilasValores(g), d);
}

void GrabarValoresEgreso(data::Session& s, const GrillaLineas& g, const DocumentoValoresCaratula& d) {
    // A copy, because the caller's document is const and the numbering callback may have to be
    // added.
    DocumentoValoresCaratula k = d;
    // The cheque numbered into the grid is read back into its row.
    if (d.numerarCheque && !d.numerarFila)
        k.numerarFila = [&](int fila, FilaValor& f) {
            // The cheque number goes into the grid first, and the whole row is read again, so
            // other cells changed by the numbering come along too. The captured references hold
            // because the save ends before this function returns.
            d.numerarCheque(fila);
            f = FilaValorGrilla(g, fila);
        };
    GrabarValoresEgreso(s, FilasValores(g), k);
}

void GrabarValoresIngreso(data::Session& s, const std::vector<FilaValor>& filas,
                          const DocumentoValoresCaratula& d) {
    const int n = static_cast<int>(filas.size());
    // Leaves before Escritura prepares the line call.
    if (n < 1) return;
    Escritura w{s, filas, d};
    for (int i = 1; i <= n; ++i) {
        const auto c = [&](int columna) { return w.celda(i, columna); };
        // Empty or unreadable origin and state cells count as 0, the values that the document
        // branch below requires.
        const int clase = byteCelda(c(1), 0), origen = byteCelda(c(13), 0), estado = byteCelda(c(14), 0);
        // The origin goes to the line as the cell holds it, possibly empty, although the tests
        // read it as 0; the state goes as the number that was read.
        w.grabarLinea(i, "1", c(5), c(13), std::to_string(estado));
        // A cheque of class 2 with origin 0 and state 0 gets a line and a document. With another
        // state it gets the line alone.
        if (esDocumento(clase) && origen == 0 && estado == 0) {
            data::LlamadaListado& a = w.documento();
            a.poner(1, Value(std::to_string(clase)));
            a.poner(2, Value(c(6)));
            a.poner(3, Value(c(5)));
            a.poner(4, Value(w.fecha(c(10))));
            a.poner(5, Value(w.fecha(c(11))));
            a.poner(6, Value(c(15)));
            a.poner(7, Value(c(12)));
            a.poner(8, Value(c(13)));
            a.poner(9, Value("1"));
            a.poner(10, Value());
            // Parameters 11 to 13 take columns 21 to 23; further down, 19 to 21 take columns 16 to
            // 18.
            for (int p = 11; p <= 13; ++p) a.poner(static_cast<std::int16_t>(p), Value(c(p + 10)));
            a.poner(14, Value(c(25)));
            a.poner(15, Value(d.sucursal));
            // A received document records this branch, carátula, line and date in parameters 15 to
            // 18; an issued one records them in 22 to 25.
            a.poner(16, Value(d.caratula));
            a.poner(17, Value(std::to_string(i)));
            a.poner(18, Value(d.fechaIngreso));
            for (int p = 19; p <= 21; ++p) a.poner(static_cast<std::int16_t>(p), Value(c(p - 3)));
            for (int p = 22; p <= 24; ++p) a.poner(static_cast<std::int16_t>(p), Value());
            a.poner(25, Value(w.vacia));
            a.poner(26, Value());
            a.poner(27, Value());
            a.poner(28, Value(s.GLO_CodigoUEN));
            a.ejecutar();
        }
        // Classes 3 and 9 are not document classes, so a received row gets a document or a bank
        // movement, not both.
        if ((clase == 3 || clase == 9) && origen == 0) {
            treasury::MovimientoBancarioCaratula m = w.movimiento(i, clase, true);
            // The account that receives the money is in columns 8 and 9, and the detail names the
            // other one, from 6 and 7. A class 9 payment uses the two pairs the other way round.
            m.banco = Value(c(8));
            m.cuenta = Value(c(9));
            m.codigo = clase == 3 ? "BDTER" : "IDTER";
            m.lado = "D";
            m.detalle = w.detalleDeposito(i, 6, 7);
            m.numero = w.numeroClave(c(5));
            treasury::GrabarMovimientoBancarioCaratula(s, m);
        }
    }
}

// The rows come by value because numbering a cheque changes them; the caller's list stays as it
// was.
void GrabarValoresEgreso(data::Session& s, std::vector<FilaValor> filas, const DocumentoValoresCaratula& d) {
    const int n = static_cast<int>(filas.size());
    if (n < 1) return;
    Escritura w{s, filas, d};
    for (int i = 1; i <= n; ++i) {
        const auto c = [&](int columna) { return w.celda(i, columna); };
        // An empty state counts as 1 here, so a row with a blank state does not add a new
        // document.
        const int clase = byteCelda(c(1), 0), origen = byteCelda(c(13), 0), estado = byteCelda(c(14), 1);
        if (c(5).empty()) {
            // Raised before this row writes anything, but the rows before it are already written
            // and depend on the caller's rollback.
            if (clase == 10 || clase == 11 || clase == 12)
                throw config::ErrorEjecucion(kErrorSinNumero, "La fila " + std::to_string(i) +
                                                                  " de Valores no tiene número de documento");
            // Numbered here as before the lines, so that the copy and the print read the same number.
            if (clase == 2 && d.numerarFila) d.numerarFila(i, filas[static_cast<std::size_t>(i) - 1]);
        }
        // Read after the numbering above; taken earlier it would still be empty, and the line, the
        // document and the movement would miss the new number.
        const std::string numero = c(5);
        w.grabarLinea(i, "2", numero, std::to_string(origen), std::to_string(estado));
        // Origin 1 with state 0 adds a document, while origin 0 with state 1 modifies one. A row
        // meets at most one of the two, and other combinations leave the line without a document.
        if (esDocumento(clase) && origen == 1 && estado == 0) {
            data::LlamadaListado& a = w.documento();
            // Cleared first because several parameters, such as 15 to 17 and 19 to 21, are not set
            // for an issued document.
            for (std::int16_t p = 1; p <= 28; ++p) a.poner(p, Value());
            a.poner(1, Value(std::to_string(clase)));
            a.poner(2, Value(c(6)));
            a.poner(3, Value(numero));
            a.poner(4, Value(w.fecha(c(10))));
            a.poner(5, Value(w.fecha(c(11))));
            a.poner(6, Value(c(15)));
            a.poner(7, Value(c(12)));
            a.poner(8, Value(c(13)));
            a.poner(9, Value("5"));
            a.poner(10, Value(c(7)));
            for (int p = 11; p <= 13; ++p) a.poner(static_cast<std::int16_t>(p), Value(c(p + 10)));
            a.poner(14, Value(c(25)));
            a.poner(18, Value(w.vacia));
            a.poner(22, Value(d.sucursal));
            a.poner(23, Value(d.caratula));
            a.poner(24, Value(std::to_string(i)));
            a.poner(25, Value(d.fechaIngreso));
            a.poner(26, Value(c(16)));
            a.poner(27, Value(c(18)));
            a.poner(28, Value(s.GLO_CodigoUEN));
            a.ejecutar();
        }
        if (esDocumento(clase) && origen == 0 && estado == 1) {
            if (!w.salida)
                w.salida.emplace(s, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 25,
                                                               data::EstiloLlamada::Espaciado));
            data::LlamadaListado& m = *w.salida;
            // Cleared for the same reason: fewer than half of the 25 parameters are set below.
            for (std::int16_t p = 1; p <= 25; ++p) m.poner(p, Value());
            m.poner(1, Value(std::to_string(clase)));
            m.poner(2, Value(c(6)));
            m.poner(3, Value(numero));
            // Parameters 4 and 5 carry the empty date rather than null.
            m.poner(4, Value(w.vacia));
            m.poner(5, Value(w.vacia));
            m.poner(9, Value("5"));
            m.poner(14, Value(d.sucursal));
            m.poner(15, Value(d.caratula));
            m.poner(16, Value(std::to_string(i)));
            m.poner(17, Value(d.fechaIngreso));
            m.poner(19, Value(c(16)));
            m.poner(21, Value(c(18)));
            m.poner(25, Value(s.GLO_CodigoUEN));
            m.ejecutar();
        }
        // A class 2 row with origin 1 and state 0 gets its line, a document and a "CHPRO"
        // movement. With origin 0 and state 1 it gets the line and the modification, and no bank
        // movement.
        if (origen == 1 && ((esDocumento(clase) && estado == 0) || clase == 9)) {
            treasury::MovimientoBancarioCaratula m = w.movimiento(i, clase, false);
            m.banco = Value(c(6));
            m.cuenta = Value(c(7));
            m.codigo = codigoEgreso(clase);
            m.lado = "H";
            if (clase == 9) {
                // Class 9 is not numbered or refused above, so its number may be blank; the count
                // in the key still tells its movements apart.
                m.numero = w.numeroClave(numero);
                m.detalle = w.detalleDeposito(i, 8, 9);
            } else {
                // Only class 2 can arrive here without a number, when no numbering callback was
                // given or it left the cell empty; the other document classes were refused above.
                m.numero = numero.empty() ? std::string("0") : numero;
                m.detalle = c(16);
            }
            treasury::GrabarMovimientoBancarioCaratula(s, m);
        }
    }
}

}  // namespace documents
