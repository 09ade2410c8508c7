// What the current-account posting benchmarks share (the receipt's, the payment order's): one account's
// paid instalments, four to a voucher and a fifth of the vouchers in dollars, loaded in bulk and handed to
// the posting as its grid rows; and the bare statements the reference times for each payment (the
// instalment read, its voucher's highest payment, the payment and the paid total) and for each piece of
// the own movement.
#pragma once

#include "bench/CuotasConPagos.h"
#include "documents/posting/ImputacionCtaCte.h"

#include <string>
#include <vector>

namespace banco {

inline constexpr int kCuotasPorComprobante = 4;

// The vouchers' code, current-account code and side, as the document pays them.
struct CarteraPosteo {
    const char* concepto;
    const char* codigoCtaCte;
    const char* afectacion;
};

inline bool enDolares(long comprobante) {
    return comprobante % 5 == 0;
}

// Instalments 1 to 4 of vouchers FC A 1-1, 1-2, ... of the account 1-10 dated 10/01/2015.
inline void cargarCuotasPagadas(db::Connection& c, long filas, const CarteraPosteo& k) {
    auto w = c.bulkWriter(
        "IECTASCTES", {"DEU_TIPOENTIDAD", "DEU_CODIGOUEN", "DEU_CODIGOMAE", "DEU_CODIGOCTACTE",
                       "DEU_TIPOCONCTACTE", "DEU_CONCEPTOCTACTE", "DEU_LETRACBANTE", "DEU_PUNTOVENTACBANTE",
                       "DEU_NUMEROCBANTE", "DEU_FECHACBANTE", "DEU_CUOTA", "DEU_FECHADEUDA", "DEU_AFECTACION",
                       "DEU_MONEDA", "DEU_CAMBIO", "DEU_IMPORTEMONEDA", "DEU_IMPORTELOCAL"});
    for (long i = 0; i < filas; ++i) {
        const long comprobante = i / kCuotasPorComprobante + 1;
        const bool dolar = enDolares(comprobante);
        w->addRow({"1", "1", "10", k.codigoCtaCte, "FC", k.concepto, "A", "1", std::to_string(comprobante),
                   "2015-01-10", std::to_string(i % kCuotasPorComprobante + 1), "2015-02-10", k.afectacion,
                   dolar ? "2" : "1", dolar ? "1000" : "1", "100", dolar ? "100000" : "100"});
    }
    w->finish();
}

// The same instalments as the grid's rows, each paid whole.
inline std::vector<documents::CuotaImputada> filasPagadas(long filas, const CarteraPosteo& k) {
    std::vector<documents::CuotaImputada> v;
    for (long i = 0; i < filas; ++i) {
        const long comprobante = i / kCuotasPorComprobante + 1;
        const bool dolar = enDolares(comprobante);
        documents::CuotaImputada c;
        treasury::ClaveComprobanteCtaCte& clave = c.clave;
        clave.UenCuenta = 1;
        clave.CodigoCuenta = 10;
        clave.CodigoCtaCte = std::stoi(k.codigoCtaCte);
        clave.TipoConcepto = "FC";
        clave.Concepto = k.concepto;
        clave.Letra = "A";
        clave.PuntoVenta = 1;
        clave.Numero = static_cast<std::int32_t>(comprobante);
        clave.Fecha = "10/01/2015";
        clave.Cuota = static_cast<std::int16_t>(i % kCuotasPorComprobante + 1);
        c.afectacion = k.afectacion;
        c.moneda = dolar ? 2 : 1;
        c.totalLocal = *db::Currency::parse(dolar ? "100000" : "100");
        c.cambioOrigen = c.cambio = *db::Currency::parse(dolar ? "1000" : "1");
        c.pagoLocal = c.totalLocal;
        v.push_back(c);
    }
    return v;
}

// One payment by bare statements: the instalment's row, its voucher's highest payment, the payment of
// 100 and the paid total raised.
inline void pagoDesnudo(db::Connection& c, const CarteraPosteo& k, const db::Value& puntoVenta,
                        const db::Value& numero, const db::Value& fecha, const db::Value& cuota) {
    const db::Value concepto(k.concepto);
    c.query(
        "SELECT DEU_IMPORTEMONEDA, DEU_IMPORTEPAGADO FROM IECTASCTES WHERE DEU_CODIGOUEN = 1 AND "
        "DEU_CODIGOMAE = 10 AND DEU_TIPOCONCTACTE = 'FC' AND DEU_CONCEPTOCTACTE = ? AND "
        "DEU_LETRACBANTE = 'A' AND DEU_PUNTOVENTACBANTE = ? AND DEU_NUMEROCBANTE = ? AND "
        "DEU_FECHACBANTE = ? AND DEU_TIPOENTIDAD = 1 AND DEU_CUOTA = ?",
        {concepto, puntoVenta, numero, fecha, cuota});
    const db::Value maximo = c.scalar(
        "SELECT MAX(PAG_NROPAGO) FROM IECTASCTESPG WHERE PAG_CODIGOUEN = 1 AND PAG_CODIGOMAE = 10 AND "
        "PAG_TIPOCONCTACTE = 'FC' AND PAG_CONCEPTOCTACTE = ? AND PAG_LETRACBANTE = 'A' AND "
        "PAG_PUNTOVENTACBANTE = ? AND PAG_NUMEROCBANTE = ? AND PAG_FECHACBANTE = ? AND PAG_TIPOENTIDAD = 1",
        {concepto, puntoVenta, numero, fecha});
    c.execute(
        "INSERT INTO IECTASCTESPG (PAG_TIPOENTIDAD, PAG_CODIGOUEN, PAG_CODIGOMAE, PAG_TIPOCONCTACTE, "
        "PAG_CONCEPTOCTACTE, PAG_LETRACBANTE, PAG_PUNTOVENTACBANTE, PAG_NUMEROCBANTE, PAG_FECHACBANTE, "
        "PAG_CUOTA, PAG_NROPAGO, PAG_IMPORTELOCAL) VALUES (1, 1, 10, 'FC', ?, 'A', ?, ?, ?, ?, ?, 100)",
        {concepto, puntoVenta, numero, fecha, cuota,
         db::Value(static_cast<std::int16_t>(maximo.isNull() ? 1 : maximo.toInt32() + 1))});
    c.execute(
        "UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = DEU_IMPORTEPAGADO + 100 WHERE DEU_CODIGOUEN = 1 AND "
        "DEU_CODIGOMAE = 10 AND DEU_TIPOCONCTACTE = 'FC' AND DEU_CONCEPTOCTACTE = ? AND "
        "DEU_LETRACBANTE = 'A' AND DEU_PUNTOVENTACBANTE = ? AND DEU_NUMEROCBANTE = ? AND "
        "DEU_FECHACBANTE = ? AND DEU_TIPOENTIDAD = 1 AND DEU_CUOTA = ?",
        {concepto, puntoVenta, numero, fecha, cuota});
}

// The bare payments of the loaded instalments.
inline void pagosDesnudos(db::Connection& c, long filas, const CarteraPosteo& k) {
    for (long i = 0; i < filas; ++i)
        pagoDesnudo(c, k, db::Value(std::int16_t{1}),
                    db::Value(static_cast<std::int32_t>(i / kCuotasPorComprobante + 1)),
                    db::Value("2015-01-10"),
                    db::Value(static_cast<std::int16_t>(i % kCuotasPorComprobante + 1)));
}

// The own movement's pieces 1 to `piezas` of voucher <tipo> <codigo> <letra> 1-77 by bare inserts.
inline void piezasDesnudas(db::Connection& c, long piezas, const char* tipo, const char* codigo,
                           const char* letra, const char* afectacion) {
    for (long p = 1; p <= piezas; ++p)
        c.execute(
            "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
            "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, "
            "DEU_FECHACBANTE, DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, "
            "DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL) VALUES (1, 1, 10, ?, ?, ?, 1, 77, "
            "'2015-06-30', ?, '2015-06-30', ?, 1, 1, 100, 100)",
            {db::Value(tipo), db::Value(codigo), db::Value(letra), db::Value(static_cast<std::int16_t>(p)),
             db::Value(afectacion)});
}

}  // namespace banco
