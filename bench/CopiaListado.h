// The bare rows of a carátula's listing copy, as the copy's writers store them: the imputation lines with
// their 39 values and the values with their 27, inserted one by one through the db layer (the caller
// holds the transaction), for the benchmarks that time a copy rewrite against them.
#pragma once

#include "platform/db/Connection.h"

#include <cstdio>
#include <string>

namespace banco {

// Lines `desde` to `hasta` of the copy of carátula `sucursal`-`caratula` (group = line number), each
// a paid current-account voucher.
inline void insertarLineasCopia(db::Connection& c, std::int16_t sucursal, std::int32_t caratula, long desde,
                                long hasta) {
    // Being static, the statement is put together on the first call and reused by later ones, so
    // the cost of building the text falls on that first call and not on each row.
    static const std::string sql = [] {
        std::string marcas;
        // Each mark brings its own trailing comma, so the literal 'A' can follow directly and
        // close the list. The 39 marks and that literal fill the 40 columns named below.
        for (int i = 0; i < 39; ++i) marcas += "?, ";
        // The order of these columns is the order in which the loop binds its values;
        // TRA_OPERACION comes last because it is the one column filled by the literal.
        return "INSERT INTO LST_CARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, "
               "IMD_GRUPOLINEA, IMD_TIPOENTIDAD, IMD_CODIGOENTIDAD, IMD_CODIGOCTACTE, IMD_TIPOCONCTACTE, "
               "IMD_CONCEPTOCTACTE, IMD_FECHAMOVIMIENTO, IMD_CLAVEMOVIMIENTO, IMD_DIVISMOVIMIENTO, "
               "IMD_AFECTACION, IMD_AUXILIAR, IMD_MONEDA, IMD_CAMBIO, IMD_DEUDAMONEDA, IMD_DEUDALOCAL, "
               "IMD_BRUTOMONEDA, IMD_BRUTOLOCAL, IMD_TIPODRR, IMD_PORCDRR, IMD_CONCEPTORETEN, "
               "IMD_MONTODRRMONEDA, IMD_IMPORTEDRR1, IMD_MONTODRR, IMD_IMPORTEDRR2, IMD_NETOMONEDA, "
               "IMD_NETOLOCAL, IMD_REFERENCIA, IMD_BAN_TIPOCONCTACTE, IMD_BAN_CONCEPTOCTACTE, "
               "IMD_BAN_CLAVEMOVIMIENTO, IMD_BAN_DIVISMOVIMIENTO, IMD_BAN_DETALLE, IMD_BAN_FECHAMOVIMIENTO, "
               "IMD_BAN_FECHAVENCIMIENTO, IMD_SECCION, IMD_DENOMINACION, TRA_OPERACION) VALUES (" +
               marcas + "'A')";
    }();
    // Both ends are included, so 11 to 20 inserts ten lines and a `desde` above `hasta` inserts
    // none. A caller can therefore write the copy in several stretches, provided they don't
    // overlap.
    for (long i = desde; i <= hasta; ++i) {
        char clave[32];
        std::snprintf(clave, sizeof clave, "A00001%010ld", i);
        // The values match the columns by position, and a default db::Value() holds the place of a
        // column left without data; dropping one would shift all that follow. The dates are bound
        // as text. The result of Currency::parse is dereferenced without a test, so an amount
        // written here must be text that it accepts. Each row is one execute, parsing included,
        // and that is part of what a caller times.
        c.execute(sql, {db::Value(sucursal),
                        db::Value(caratula),
                        db::Value(std::int16_t{1}),
                        db::Value(std::int32_t(i)),
                        db::Value(std::int16_t{1}),
                        db::Value("000010000000001"),
                        db::Value(std::int32_t{100}),
                        db::Value("FC"),
                        db::Value("FAC"),
                        db::Value("01/02/2024"),
                        db::Value(clave),
                        db::Value("1"),
                        db::Value("D"),
                        db::Value(db::Currency{}),
                        db::Value(std::int16_t{1}),
                        db::Value(*db::Currency::parse("1")),
                        db::Value(),
                        db::Value(*db::Currency::parse("1000")),
                        db::Value(*db::Currency::parse("100")),
                        db::Value(*db::Currency::parse("100")),
                        db::Value(),
                        db::Value(),
                        db::Value(),
                        db::Value(),
                        db::Value(),
                        db::Value(),
                        db::Value(),
                        db::Value(*db::Currency::parse("100")),
                        db::Value(*db::Currency::parse("100")),
                        db::Value("FC-FAC-A-1-1-01/02/2024"),
                        db::Value(),
                        db::Value(),
                        db::Value(),
                        db::Value(),
                        db::Value(),
                        db::Value("01/01/1900"),
                        db::Value("01/01/1900"),
                        db::Value(std::int16_t{1}),
                        db::Value("Factura")});
    }
}

// Values `desde` to `hasta` of the copy (cash, incoming up to `ultimoIngreso`, outgoing after it).
inline void insertarValoresCopia(db::Connection& c, std::int16_t sucursal, std::int32_t caratula, long desde,
                                 long hasta, long ultimoIngreso) {
    // Built once, on the first call, in the same way as the statement of insertarLineasCopia, but
    // with its own static text, since the table and the number of values differ.
    static const std::string sql = [] {
        std::string marcas;
        // The 27 marks and the closing 'A' fill the 28 columns; a column added below needs one
        // more mark here and one more value in the loop.
        for (int i = 0; i < 27; ++i) marcas += "?, ";
        return "INSERT INTO LST_CARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
               "VAL_CLASEVALOR, VAL_NUMERODOC, VAL_EMISOR, VAL_EMI_CODIGOCTACTE, VAL_RECEPTOR, "
               "VAL_REC_CODIGOCTACTE, VAL_FECHAEMISION, VAL_FECHAVENCIMIENTO, VAL_CLASEDOC, VAL_ORIGENDOC, "
               "VAL_ESTADODOC, VAL_CLEARING, VAL_ENTREGADO, VAL_CODPOSTAL, VAL_OBSERVACION, "
               "VAL_NUMEROTARJETA, "
               "VAL_CUENTAFISICA, VAL_CODIGOMONEDA, VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, VAL_TOTAL, "
               "VAL_DETALLE, "
               "VAL_DENOMINACION, TRA_OPERACION) VALUES (" +
               marcas + "'A')";
    }();
    // The line number is stored in 16 bits, so `hasta` must not go above 32767. `ultimoIngreso` is
    // compared with the line number itself and not with the position inside the stretch: for 101
    // to 200 with 150 as the last incoming one, 101 to 150 are stored as 1 and 151 to 200 as 2.
    // Reparto::ultimoIngreso gives the same split as cargarCanje. Text columns that have no
    // content in a cash value are bound as empty strings here, where the imputation lines bind a
    // default db::Value().
    for (long i = desde; i <= hasta; ++i)
        c.execute(sql, {db::Value(sucursal),
                        db::Value(caratula),
                        db::Value(std::int16_t(i)),
                        db::Value(std::int16_t(i <= ultimoIngreso ? 1 : 2)),
                        db::Value(std::int16_t{1}),
                        db::Value(""),
                        db::Value(""),
                        db::Value(""),
                        db::Value(""),
                        db::Value(""),
                        db::Value("01/02/2024"),
                        db::Value("01/02/2024"),
                        db::Value(std::int16_t{0}),
                        db::Value(std::int16_t{0}),
                        db::Value(std::int16_t{0}),
                        db::Value(std::int16_t{0}),
                        db::Value(""),
                        db::Value(std::int32_t{0}),
                        db::Value(""),
                        db::Value(""),
                        db::Value(""),
                        db::Value(std::int16_t{1}),
                        db::Value(*db::Currency::parse("10")),
                        db::Value(*db::Currency::parse("1")),
                        db::Value(*db::Currency::parse("10")),
                        db::Value("Efectivo"),
                        db::Value("Efectivo")});
}

}  // namespace banco
