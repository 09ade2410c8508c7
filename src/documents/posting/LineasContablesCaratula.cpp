/*
 * Writes the accounting lines of a carátula document and, for rows marked "B", the bank movement
 * that goes with each. GrabarLineasContablesCaratula walks the rows in order: it builds the line's
 * key from the concept or the typed account, fills and executes the imputation record, and only
 * then numbers and writes the movement. MovimientoBancarioFilaContable supplies the bank data for
 * both, so the line and its movement agree on voucher and dates. The document struct is also
 * changed: its movement counter advances with each bank row, so one struct has to serve the whole
 * save.
 */
#include "documents/posting/LineasContablesCaratula.h"

#include "business/CuentaContable.h"
#include "data/Bloqueos.h"
#include "data/Numeradores.h"
#include "documents/CopiaCaratula.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/MovimientoBancarioCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/RegistroImputacion.h"

#include <optional>

namespace documents {

namespace {

using db::Value;
namespace campo = treasury::campoimp;

// substr throws when the start lies beyond the end of the text; this returns an empty string
// instead, as for "A" from position 2.
std::string desde(const std::string& t, std::size_t posicion) {
    return posicion < t.size() ? t.substr(posicion) : std::string();
}

// A concept "GGcccc" as its 15-digit key: the group in five digits, the code in ten.
std::string claveConcepto(const std::string& concepto) {
    // "125" splits into 12 and 5 and gives "000120000000005". A part that is not a number raises,
    // so the line is never written with a made-up key.
    const std::optional<long long> grupo = NumeroCopia(concepto.substr(0, 2)),
                                   codigo = NumeroCopia(desde(concepto, 2));
    if (!grupo || !codigo) throw std::runtime_error("El concepto contable " + concepto + " no es válido.");
    return CerosCopia(*grupo, 5) + CerosCopia(*codigo, 10);
}

std::int32_t numeroDebCreBancario(data::Session& s, std::int16_t sucursal) {
    return data::IEObtenerNumerador(
        s, *s.Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM", "NUMERADOR_DEBCRE_BANCARIOS",
        {{"SUN_CODIGO", Value(sucursal)}, {"SUN_NUMERADOR", Value("NUMERADOR_DEBCRE_BANCARIOS")}},
        "Numeración de un Debito/Credito Bancario", "SUN_VALOR", "SUN_TOPE");
}

}  // namespace

std::string NumeroMovimientoBancario(const std::string& tipeado, std::int32_t numerado, std::int16_t sucursal,
                                     std::int32_t caratula, std::int16_t contador) {
    std::string prefijo = tipeado;
    // The typed number wins. With nothing typed, numerado 123, branch 5, carátula 4567 and counter
    // 2 give "0000000123-C:5-4567-2"; a typed "778" gives "778-C:5-4567-2", without padding.
    if (prefijo.empty() && numerado >= 1) prefijo = CerosCopia(numerado, 10);
    return (prefijo.empty() ? std::string() : prefijo + "-") + "C:" + std::to_string(sucursal) + "-" +
           std::to_string(caratula) + "-" + std::to_string(contador);
}

treasury::MovimientoBancarioCaratula MovimientoBancarioFilaContable(data::Session& s, const GrillaLineas& g,
                                                                    int fila,
                                                                    const std::string& cuentaInterna,
                                                                    const MonedaContable& m) {
    return MovimientoBancarioFilaContable(s, LeerCeldasFila(g, fila, g.grid.maxCols()), cuentaInterna, m);
}

treasury::MovimientoBancarioCaratula MovimientoBancarioFilaContable(data::Session& s, const CeldasFila& c,
                                                                    const std::string& cuentaInterna,
                                                                    const MonedaContable& m) {
    treasury::MovimientoBancarioCaratula mov;
    const std::string comprobante = c(col::BanCodComp);
    // The first two characters are the type and the rest the code: "AB12" gives "AB" and "12". An
    // empty cell leaves both fields at their defaults.
    if (!comprobante.empty()) {
        mov.tipo = comprobante.substr(0, 2);
        mov.codigo = desde(comprobante, 2);
    }
    mov.fechaMovimiento = treasury::FechaLst(c(col::BanFechaMov));
    mov.fechaVencimiento = treasury::FechaLst(c(col::BanFechaVen));
    // With no internal code the query is skipped, and with no matching account banco and cuenta
    // keep their defaults; neither case raises here. If several accounts match, the first one
    // returned is used.
    if (!cuentaInterna.empty()) {
        db::RecordSet cuenta = treasury::conexionLectura(s).query(
            "SELECT BCT_CODIGOBANCO, BCT_CODIGOCTACTE FROM IEBANCOSCUENTA WHERE BCT_CUENTAFISICA = ?",
            {Value(cuentaInterna)});
        if (!cuenta.eof()) mov.banco = cuenta["BCT_CODIGOBANCO"], mov.cuenta = cuenta["BCT_CODIGOCTACTE"];
    }
    const std::string division = c(col::BanDivComp);
    mov.division = division.empty() ? std::string("0") : division;
    mov.lado = c(col::DH);
    mov.moneda = m.moneda;
    mov.cambio = m.cambio;
    // A row in local currency has a single amount, so Monto fills both figures; otherwise the
    // currency amount comes from MontoUss and the pesos still from Monto.
    mov.enMoneda = m.local ? c(col::Monto) : c(col::MontoUss);
    mov.local = c(col::Monto);
    mov.detalle = c(col::BanDetalleComp);
    return mov;
}

void GrabarLineasContablesCaratula(data::Session& s, const GrillaLineas& g, DocumentoLineasContables& d) {
    GrabarLineasContablesCaratula(s, LeerFilasContables(g), d);
}

void GrabarLineasContablesCaratula(data::Session& s, const std::vector<FilaContableAGrabar>& filas,
                                   DocumentoLineasContables& d) {
    if (filas.empty()) return;
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE);
    const std::string vacia = treasury::FechaVaciaLst(s);
    treasury::RegistroImputacion r(s);
    // The document's key is set once, before the loop, on the record that the rows share.
    r.clave(Value(d.uen), Value(d.caratula));
    int fila = 0;
    for (const FilaContableAGrabar& f : filas) {
        // Counted from 1, because the number goes into the line's group, 200001 for the first row,
        // and is also what trasLinea receives.
        ++fila;
        const CeldasFila& c = f.celdas;
        const std::string concepto = c(col::Concepto);
        std::string clave;
        // A concept takes precedence over the account cell: the typed account is encoded only when
        // the concept is empty. ConceptoCtaCte below records which kind of key the line carries,
        // "CB" for an account and "CT" for a concept.
        if (concepto.empty()) {
            std::string tipeada = c(col::Cuenta);
            business::CodificarCuentaContable(formato, tipeada, clave);
        } else {
            clave = claveConcepto(concepto);
        }
        const MonedaContable& m = f.moneda;
        const std::string enMoneda = m.local ? c(col::Monto) : c(col::MontoUss);
        r.poner(campo::GrupoLinea, Value(treasury::GrupoLinea(treasury::grupos::DCContabilidad, fila)));
        r.poner(campo::TipoEntidad, treasury::ParametroIE(s, "PAR_ENT_CONTABILIDAD"));
        r.poner(campo::CodigoEntidad, Value("0"));
        r.poner(campo::CodigoCtaCte, Value("1"));
        r.poner(campo::TipoConCtaCte, Value("CB"));
        r.poner(campo::ConceptoCtaCte, Value(concepto.empty() ? "CB" : "CT"));
        r.poner(campo::FechaMovimiento, Value(d.fechaIngreso));
        r.directo(campo::ClaveMovimiento, clave);
        r.poner(campo::DivisMovimiento, Value("1"));
        r.poner(campo::Afectacion, Value(c(col::DH)));
        r.poner(campo::Agrupacion, Value("0"));
        r.poner(campo::Auxiliar, Value("0"));
        r.poner(campo::Moneda, Value(m.moneda));
        r.poner(campo::Cambio, Value(m.cambio));
        r.poner(campo::NetoMoneda, Value(enMoneda));
        r.poner(campo::NetoLocal, Value(c(col::Monto)));
        const std::string tipo = c(col::Bancaria);
        const bool bancaria = tipo == "B";
        treasury::MovimientoBancarioCaratula mov;
        // Rows without bank references still bind both bank dates further down, so they start from
        // the empty date. For the other rows mov is replaced whole, dates included.
        mov.fechaMovimiento = mov.fechaVencimiento = vacia;
        // A bank line, or a row the document gives bank references (a cheque's regularisation): the
        // bank cells go on the line; only a bank line moves an account.
        if (bancaria || (d.conReferenciasBancarias && d.conReferenciasBancarias(tipo))) {
            // The key is handed over only when it is an account on a bank line. A concept's key is
            // not a ledger account, and a row that merely carries references moves none, so both
            // pass an empty text and no account is looked up.
            mov =
                MovimientoBancarioFilaContable(s, c, bancaria && concepto.empty() ? clave : std::string(), m);
            r.poner(campo::BanTipoConCtaCte, Value(mov.tipo));
            r.poner(campo::BanConceptoCtaCte, Value(mov.codigo));
            // The line takes these cells as typed: an empty division stays empty here, while the
            // movement carries "0".
            r.poner(campo::BanClaveMovimiento, Value(c(col::BanClaveComp)));
            r.poner(campo::BanDivisMovimiento, Value(c(col::BanDivComp)));
            r.poner(campo::BanDetalle, Value(c(col::BanDetalleComp)));
        }
        r.poner(campo::BanFechaMovimiento, Value(mov.fechaMovimiento));
        r.poner(campo::BanFechaVencimiento, Value(mov.fechaVencimiento));
        r.poner(campo::UenInstalacion, Value(s.GLO_CodigoUEN));
        r.ejecutarSinCopia();
        // Runs for bank and other rows alike, after the line is written and before any bank
        // movement.
        if (d.trasLinea) d.trasLinea(fila);
        if (!bancaria) continue;
        const std::string tipeado = c(col::BanClaveComp);
        // The branch's numerator is asked only when nothing was typed; 0 tells
        // NumeroMovimientoBancario that there is no such number.
        const std::int32_t numerado = tipeado.empty() ? numeroDebCreBancario(s, d.sucursal) : 0;
        // Raised before use, so a counter of 0 gives the first movement suffix 1. It lives in the
        // caller's struct, which keeps suffixes distinct if the same struct is used for another
        // call.
        ++d.contadorMovBancarios;
        mov.numero =
            NumeroMovimientoBancario(tipeado, numerado, d.sucursal, d.caratula, d.contadorMovBancarios);
        mov.sucursal = d.sucursal;
        mov.caratula = d.caratula;
        mov.numeroDocumento = "0";
        treasury::GrabarMovimientoBancarioCaratula(s, mov);
    }
}

}  // namespace documents
