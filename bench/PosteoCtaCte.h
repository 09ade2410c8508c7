// What the current-account posting benchmarks share (the receipt's, the payment order's): one account's
// paid instalments, four to a voucher and a fifth of the vouchers in dollars, loaded in bulk and handed to
// the posting as its grid rows; the document's own movement and the value lines it is made of; the bare
// statements the reference times for each payment (the instalment read, its voucher's highest payment,
// the payment and the paid total) and for each piece of the own movement; and the run that times both.
#pragma once

#include "bench/Comun.h"
#include "bench/CuotasConPagos.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "documents/posting/MovimientoPropioCtaCte.h"
#include "platform/ui/TestHost.h"

#include <functional>
#include <string>
#include <vector>

namespace banco {

inline constexpr int kCuotasPorComprobante = 4;
inline constexpr int kVecesPosteo = 5;
// The value lines the own movement is made of.
inline constexpr int kValoresPosteo = 50;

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

// A payment's currency, rate and amount in pesos, as the posting records them (100 in the currency).
struct ImportePago {
    db::Value moneda, cambio, local;
};

inline ImportePago importePago(bool dolar) {
    return {db::Value(static_cast<std::int16_t>(dolar ? 2 : 1)),
            db::Value(*db::Currency::parse(dolar ? "1000" : "1")),
            db::Value(*db::Currency::parse(dolar ? "100000" : "100"))};
}

// One payment by bare statements: the instalment's row, its voucher's highest payment, the payment of
// 100 with every column the posting records (its date, currency, rate and amounts, the document's
// carátula) and the paid total raised.
inline void pagoDesnudo(db::Connection& c, const CarteraPosteo& k, const db::Value& puntoVenta,
                        const db::Value& numero, const db::Value& fecha, const db::Value& cuota,
                        const ImportePago& importe) {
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
        "INSERT INTO IECTASCTESPG (PAG_TIPOENTIDAD, PAG_CODIGOUEN, PAG_CODIGOMAE, PAG_CODIGOCTACTE, "
        "PAG_TIPOCONCTACTE, PAG_CONCEPTOCTACTE, PAG_LETRACBANTE, PAG_PUNTOVENTACBANTE, PAG_NUMEROCBANTE, "
        "PAG_FECHACBANTE, PAG_NROPAGO, PAG_FECHAPAGO, PAG_CUOTA, PAG_MONEDA, PAG_CAMBIO, PAG_IMPORTEMONEDA, "
        "PAG_IMPORTELOCAL, PAG_SUCURSAL, PAG_CARATULA, PAG_NROIMPUTACION, TRA_OPERACION, TRA_SUCURSAL) "
        "VALUES (1, 1, 10, ?, 'FC', ?, 'A', ?, ?, ?, ?, '2015-06-30', ?, ?, ?, 100, ?, 1, 900, 1, 'A', 1)",
        {db::Value(static_cast<std::int32_t>(std::atoi(k.codigoCtaCte))), concepto, puntoVenta, numero, fecha,
         db::Value(static_cast<std::int16_t>(maximo.isNull() ? 1 : maximo.toInt32() + 1)), cuota,
         importe.moneda, importe.cambio, importe.local});
    c.execute(
        "UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = DEU_IMPORTEPAGADO + 100 WHERE DEU_CODIGOUEN = 1 AND "
        "DEU_CODIGOMAE = 10 AND DEU_TIPOCONCTACTE = 'FC' AND DEU_CONCEPTOCTACTE = ? AND "
        "DEU_LETRACBANTE = 'A' AND DEU_PUNTOVENTACBANTE = ? AND DEU_NUMEROCBANTE = ? AND "
        "DEU_FECHACBANTE = ? AND DEU_TIPOENTIDAD = 1 AND DEU_CUOTA = ?",
        {concepto, puntoVenta, numero, fecha, cuota});
}

// The bare payments of the loaded instalments.
inline void pagosDesnudos(db::Connection& c, long filas, const CarteraPosteo& k) {
    const ImportePago pesos = importePago(false), dolares = importePago(true);
    for (long i = 0; i < filas; ++i) {
        const long comprobante = i / kCuotasPorComprobante + 1;
        pagoDesnudo(c, k, db::Value(std::int16_t{1}), db::Value(static_cast<std::int32_t>(comprobante)),
                    db::Value("2015-01-10"),
                    db::Value(static_cast<std::int16_t>(i % kCuotasPorComprobante + 1)),
                    enDolares(comprobante) ? dolares : pesos);
    }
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

// The own movement of the document of carátula 1-900: voucher <tipo> <codigo> <letra> 1-77 of 30/06/2015
// of the account 1-10 under its current-account code, on side `lado`, of movement class `clasemov`, in
// pesos, with `aplicado` of it applied to debts.
inline documents::MovimientoPropioCtaCte movimientoPropio(const char* codigoCtaCte, const char* tipo,
                                                          const char* codigo, const char* letra,
                                                          const char* lado, const char* clasemov,
                                                          db::Currency aplicado) {
    documents::MovimientoPropioCtaCte m;
    m.clave = {db::Value(std::int16_t{1}),
               db::Value(std::int16_t{1}),
               db::Value(std::int32_t{10}),
               db::Value(codigoCtaCte),
               db::Value(tipo),
               db::Value(codigo),
               db::Value(letra),
               db::Value(std::int16_t{1}),
               db::Value(std::int32_t{77}),
               db::Value("30/06/2015")};
    m.afectacion = lado;
    m.clasemov = db::Value(clasemov);
    m.agrupacion = db::Value("1");
    m.moneda = 1;
    m.cambio = *db::Currency::parse("1");
    m.aplicado = aplicado;
    m.sucursal = 1;
    m.caratula = 900;
    m.fecha = "30/06/2015";
    return m;
}

// `total` in kValoresPosteo value lines of equal parts on side `lado` (the last one takes what the parts
// leave), rows 1 on, each with `detalle`.
inline std::vector<documents::FuenteMovimientoPropio> valoresPosteo(db::Currency total, const char* lado,
                                                                    const char* detalle) {
    std::vector<documents::FuenteMovimientoPropio> valores;
    const db::Currency parte = db::Currency::fromUnits(total.units / kValoresPosteo);
    for (int i = 1; i <= kValoresPosteo; ++i)
        valores.push_back({i == kValoresPosteo
                               ? total - db::Currency::fromUnits(parte.units * (kValoresPosteo - 1))
                               : parte,
                           lado, lado, "30/06/2015", detalle, static_cast<std::int16_t>(i)});
    return valores;
}

// A session on the loaded company with a save connection of its own: `postear` (the posting, rolled
// back) and `desnudo` (its bare statements on that connection, rolled back too) timed kVecesPosteo times
// each, alternately; then the closing lines.
inline void medirPosteo(BaseBanco& base, const std::function<double(data::Session&)>& postear,
                        const std::function<double(db::Connection&)>& desnudo) {
    ui::TestHost host;
    data::Session s(host);
    abrirSesion(s, base.cs);
    s.Graba_conexion = db::open(base.cs);
    std::vector<double> tiempos, desnudos;
    Sentencias sentencias;
    for (int vez = 0; vez < kVecesPosteo; ++vez) {
        sentencias.turno(Sentencias::Nuestro);
        tiempos.push_back(postear(s));
        sentencias.turno(Sentencias::Desnudo);
        desnudos.push_back(desnudo(*s.Graba_conexion));
        sentencias.turno(Sentencias::Ninguno);
    }
    s.Graba_conexion.reset();
    cerrarSesion(s, base);
    sentencias.imprimir(kVecesPosteo);
    imprimirCociente("posting", tiempos, "bare statements", desnudos);
}

}  // namespace banco
