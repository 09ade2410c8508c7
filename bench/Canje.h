// What the canje benchmarks share: a company database holding canje 1 of branch 1, of `lineas` lines
// over its sections (half of them current-account lines, a fifth ledger lines, the rest values,
// incoming and outgoing), loaded in bulk.
#pragma once

#include "bench/Comun.h"

#include <cstdio>
#include <string>

namespace banco {

// How the canje's lines fall over its sections.
struct Reparto {
    // For 1000 lines these are 500, 200 and 300. cargarCanje uses each count as the upper bound of
    // one loop, so together they decide how many detail rows are written.
    long ctacte, contabilidad, valores;
    // The two divisions drop their fractions and the values take what is left, so the three counts
    // add up to `lineas`: 11 lines give 5, 2 and 4, and a single line gives 0, 0 and 1.
    explicit Reparto(long lineas)
        : ctacte(lineas / 2), contabilidad(lineas / 5), valores(lineas - lineas / 2 - lineas / 5) {}
    // The values numbered 1 to this one are incoming and the later ones outgoing. An odd count
    // leaves the extra one outgoing: of 3 values, 1 comes in and 2 go out.
    long ultimoIngreso() const { return valores / 2; }
};

// Written to be passed to baseCargada, which calls it with the open connection and the row count.
// The keys are fixed, so it expects a database without these rows. The codes in the master rows
// are repeated as literals in the header and the detail lines, and must be changed together.
inline void cargarCanje(db::Connection& c, long lineas) {
    const Reparto r(lineas);
    c.execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (1, 'CASA CENTRAL')");
    c.execute(
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_GEN_MONEDAPESOS, "
        "PAR_GEN_MONEDADOLARES, "
        "PAR_ENT_CONTABILIDAD, PAR_CTB_NIVELCODCTA, PAR_CTB_DIGITOSNIVEL1, PAR_CTB_DIGITOSNIVEL2, "
        "PAR_CTB_DIGITOSNIVEL3, PAR_CTB_DIGITOSNIVEL4, PAR_CTB_DIGITOSNIVEL5) VALUES (1, '19000101', 1, 2, "
        "7, "
        "5, 1, 1, 2, 2, 3)");
    c.execute("INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'Pesos', 0)");
    c.execute(
        "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('CB', 'Canjes', 1)");
    // The header below is of type CB, code CJ, class 16 and document CANJE, as in the first row
    // here; the current-account lines carry FC and FAC from the second.
    c.execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
        "TCC_TIPOENTIDAD, "
        "TCC_DOCCONTABLE) VALUES ('CB', 'CJ', 'Canje de Valores', 16, 7, 'CANJE'), ('FC', 'FAC', 'Factura', "
        "1, 1, '')");
    c.execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, 'CANJE', "
        "'Canjes')");
    c.execute("INSERT INTO IECAJAS (CAJ_SUCURSAL, CAJ_CODIGO, CAJ_ABREVIATURA) VALUES (1, 3, 'TESO')");
    c.execute(
        "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_VISIONCTACTE, CCC_MONEDA) "
        "VALUES "
        "(1, 100, 'D', 1)");
    // The ledger lines below carry this same 35-digit code as their IMD_CLAVEMOVIMIENTO.
    c.execute(
        "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, CTA_IMPUTCAJA) "
        "VALUES ('00005000010000100001000010000000000', 'Gastos Generales', 1, 1)");
    c.execute(
        "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL) VALUES (1, 1, 'Agro Norte "
        "S.A.')");
    // The entity code is the account's UEN in five digits followed by its number in ten: 00001 and
    // 0000000001 for account 1 of UEN 1.
    c.execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, "
        "CAR_CODDOCCONTABLE, CAR_TIPOENTIDAD, CAR_CODIGOENTIDAD, CAR_NOMBREENTIDAD, CAR_MONEDA, CAR_CAMBIO, "
        "CAR_CAJA, CAR_FECHAINGRESO, CAR_FECHAMOVIMIENTO, CAR_FECHABAJA) VALUES (1, 1, 16, 'CB', 'CJ', "
        "'CANJE', 1, '000010000000001', 'Agro Norte S.A.', 1, 1, 3, '2024-03-01', '2024-03-01', "
        "'1900-01-01')");
    // addRow takes its values by position, so a column added or moved in this list of twenty needs
    // the same change in both loops below.
    auto w = c.bulkWriter(
        "IECARATULASIMPDET",
        {"IMD_SUCURSAL",       "IMD_CARATULA",        "IMD_NROIMPUTACION",   "IMD_GRUPOLINEA",
         "IMD_TIPOENTIDAD",    "IMD_CODIGOENTIDAD",   "IMD_CODIGOCTACTE",    "IMD_TIPOCONCTACTE",
         "IMD_CONCEPTOCTACTE", "IMD_CLAVEMOVIMIENTO", "IMD_AFECTACION",      "IMD_DIVISMOVIMIENTO",
         "IMD_MONEDA",         "IMD_CAMBIO",          "IMD_DEUDALOCAL",      "IMD_BRUTOLOCAL",
         "IMD_NETOMONEDA",     "IMD_NETOLOCAL",       "IMD_FECHAMOVIMIENTO", "IMD_REFERENCIA"});
    for (long i = 1; i <= r.ctacte; ++i) {
        char clave[32];
        std::snprintf(clave, sizeof clave, "A00001%010ld", i);
        w->addRow({"1",          "1",
                   "1",          std::to_string(i),
                   "1",          "000010000000001",
                   "100",        "FC",
                   "FAC",        clave,
                   "D",          "00001",
                   "1",          "1",
                   "1000.00",    "100.00",
                   "100.00",     "100.00",
                   "2024-02-01", "Almacenaje"});
    }
    // Ledger groups start at 200001, which keeps them apart from the current-account groups,
    // numbered from 1, as long as there are no more than 200000 of those.
    for (long i = 1; i <= r.contabilidad; ++i)
        w->addRow({"1",          "1",
                   "1",          std::to_string(200000 + i),
                   "0",          "",
                   "0",          "",
                   "CB",         "00005000010000100001000010000000000",
                   "H",          "00001",
                   "1",          "1",
                   "0",          "10.00",
                   "10.00",      "10.00",
                   "2024-03-01", "Gastos"});
    w->finish();
    auto v =
        c.bulkWriter("IECARATULASVAL", {"VAL_SUCURSAL", "VAL_CARATULA", "VAL_NROLINEA", "VAL_VALORINGEGR",
                                        "VAL_CLASEVALOR", "VAL_FECHAEMISION", "VAL_FECHAVENCIMIENTO",
                                        "VAL_CLASEDOC", "VAL_ORIGENDOC", "VAL_ESTADODOC", "VAL_CODIGOMONEDA",
                                        "VAL_TOTALMONEDA", "VAL_CAMBIOMONEDA", "VAL_TOTAL"});
    // With 1000 lines there are 300 values: 1 to 150 are written as "1" and 151 to 300 as "2",
    // each of 10.00 at rate 1, so both sides add up to 1500.00.
    for (long i = 1; i <= r.valores; ++i)
        v->addRow({"1", "1", std::to_string(i), i <= r.ultimoIngreso() ? "1" : "2", "1", "2024-03-01",
                   "2024-03-01", "0", "0", "0", "1", "10.00", "1", "10.00"});
    v->finish();
}

}  // namespace banco
