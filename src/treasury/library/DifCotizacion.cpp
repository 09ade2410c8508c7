/*
 * Answers questions about the exchange differences in IECTASCTESDC with aggregates and one-row
 * existence tests, and writes nothing. The functions that take an instalment key build their
 * condition with CondicionCuota and read on the connection they are given, so a save can see the
 * rows of its own open transaction. Those that take a carátula or a cash desk read through the
 * session. The reads run inside wrappers that are handed a default answer, zero or false.
 */
#include "treasury/library/DifCotizacion.h"

#include "treasury/library/LecturaCtaCte.h"

namespace treasury {

using ctacte::leer;

namespace {

// The signed net of the difference rows a condition names: debits plus, anything else minus.
db::Currency neto(db::Connection& conexion, const ClaveComprobanteCtaCte& k, const std::string& filtro,
                  const db::Params& extra) {
    // Without a condition for the key the net is zero and nothing is read.
    auto w = CondicionCuota(k, "DDC_");
    if (!w) return {};
    // Placeholders are filled by position: the extra values go last because `filtro` closes the
    // statement.
    w->valores.insert(w->valores.end(), extra.begin(), extra.end());
    return leer(conexion, db::Currency{}, [&](db::Connection& c) {
        // A debit of 100 and a credit of 30 give 70. A null amount counts as 0, and a null
        // DDC_AFECTACION falls into the ELSE branch and is subtracted.
        return ctacte::importe(
            c,
            "SELECT SUM(CASE WHEN DDC_AFECTACION = 'D' THEN COALESCE(DDC_IMPORTEFINAL, 0) ELSE "
            "-COALESCE(DDC_IMPORTEFINAL, 0) END) FROM IECTASCTESDC WHERE " +
                w->sql + " AND DDC_CANCELADA = 1" + filtro,
            w->valores);
    });
}

}  // namespace

std::int16_t ObtenerMaxNroDifCotizacion(db::Connection& conexion, const ClaveComprobanteCtaCte& k) {
    auto w = CondicionCuota(k, "DDC_");
    if (!w) return 0;
    return leer(conexion, std::int16_t{0}, [&](db::Connection& c) {
        // MAX over no rows still returns one row, holding null, so an instalment without
        // differences gives 0 and its first one is numbered 1. Cancelled or not, every difference
        // of the instalment counts, unlike in the totals.
        db::Value n = c.scalar("SELECT MAX(DDC_NUMERODC) FROM IECTASCTESDC WHERE " + w->sql, w->valores);
        return n.isNull() ? std::int16_t{0} : n.toInt16();
    });
}

db::Currency ObtenerTotalDifCotizacionCuota(db::Connection& conexion, const ClaveComprobanteCtaCte& k) {
    return neto(conexion, k, "", {});
}

db::Currency ObtenerTotalDifCotizacionCuotaCaratula(db::Connection& conexion, const ClaveComprobanteCtaCte& k,
                                                    std::int16_t sucursal, std::int32_t caratula) {
    return neto(conexion, k, " AND DDC_SUCURSAL = ? AND DDC_CARATULA = ?", {sucursal, caratula});
}

bool ExisteDifCotizacionPosterior(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    // One statement for the walk over the carátula's differences: a difference of the same
    // instalment with a higher number follows it. Rows without a voucher key name no instalment.
    return leer(s, false, [&](db::Connection& c) {
        // The inner query does not look at the carátula: if this one produced differences 1 and 2
        // of an instalment, number 2 already makes the answer true. A key column that is null
        // equals nothing, so such a row finds no follower.
        return !c.query(
                     "SELECT D.DDC_NUMERODC FROM IECTASCTESDC D WHERE D.DDC_SUCURSAL = ? AND D.DDC_CARATULA "
                     "= ? "
                     "AND D.DDC_TIPOCONCTACTE <> '' AND D.DDC_CONCEPTOCTACTE <> '' AND EXISTS (SELECT 1 FROM "
                     "IECTASCTESDC L WHERE L.DDC_CODIGOUEN = D.DDC_CODIGOUEN AND L.DDC_CODIGOMAE = "
                     "D.DDC_CODIGOMAE AND L.DDC_TIPOCONCTACTE = D.DDC_TIPOCONCTACTE AND L.DDC_CONCEPTOCTACTE "
                     "= "
                     "D.DDC_CONCEPTOCTACTE AND L.DDC_LETRACBANTE = D.DDC_LETRACBANTE AND "
                     "L.DDC_PUNTOVENTACBANTE = D.DDC_PUNTOVENTACBANTE AND L.DDC_NUMEROCBANTE = "
                     "D.DDC_NUMEROCBANTE AND L.DDC_FECHACBANTE = D.DDC_FECHACBANTE AND L.DDC_TIPOENTIDAD = "
                     "D.DDC_TIPOENTIDAD AND L.DDC_CUOTA = D.DDC_CUOTA AND L.DDC_NUMERODC > D.DDC_NUMERODC) "
                     "LIMIT 1",
                     {sucursal, caratula})
                    .eof();
    });
}

bool ExisteDifCotizacionAplicadaCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    // A null applying voucher is no applying voucher, and neither is an empty one.
    return leer(s, false, [&](db::Connection& c) {
        // In SQL a null compared with <> '' is not true, so one comparison per column rules out
        // both null and empty. Both columns must be filled.
        return !c.query(
                     "SELECT DDC_NUMERODC FROM IECTASCTESDC WHERE DDC_SUCURSAL = ? AND DDC_CARATULA = ? AND "
                     "DDC_APL_TIPOCONCTACTE <> '' AND DDC_APL_CONCEPTOCTACTE <> '' LIMIT 1",
                     {sucursal, caratula})
                    .eof();
    });
}

bool VerificarCierreCajaDifCotizacion(data::Session& s, std::int16_t sucursal, std::int32_t caja,
                                      const db::DateTime& fechaIngreso) {
    return ctacte::verificar(s, false, [&] {
        // Any setting but 1 allows the close without reading the differences.
        if (ctacte::cierreCajaDifCotizacion(s) != 1) return true;
        // A sales difference of the desk's documents of that day that no note has applied yet.
        return conexionLectura(s)
            .query(
                "SELECT D.DDC_NUMERODC FROM IECTASCTESDC D INNER JOIN IECARATULAS C ON C.CAR_SUCURSAL = "
                "D.DDC_SUCURSAL AND C.CAR_CARATULA = D.DDC_CARATULA INNER JOIN IETCOMPROBTCODIGO T ON "
                "T.TCC_TIPO = D.DDC_TIPOCONCTACTE AND T.TCC_CODIGO = D.DDC_CONCEPTOCTACTE INNER JOIN "
                "IETCOMPROBTCODIGOGRU G ON G.CCG_CLAVE = ? AND G.CCG_CODIGO = T.TCC_GRUPOCOMPRASVENTAS "
                "AND G.CCG_ASOCIACION = 1 WHERE D.DDC_APL_TIPOCONCTACTE IS NULL AND "
                "D.DDC_APL_CONCEPTOCTACTE IS NULL AND C.CAR_SUCURSAL = ? AND C.CAR_CAJA = ? AND "
                "C.CAR_FECHAINGRESO = ? LIMIT 1",
                {"COMPRAVENTA", sucursal, caja, fechaIngreso.dateOnly()})
            .eof();
    });
}

}  // namespace treasury
