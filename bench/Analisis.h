// What the two current-account analysis benchmarks share: an SQLite company database with the
// parameter row and the currencies, accounts and their instalments loaded in bulk, and a session on
// it as after a login.
#pragma once

#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "treasury/library/Parametros.h"

#include <memory>
#include <string>

namespace banco {

// `cuentas` accounts of UEN 1 and `cuotas` instalments each, due one every few days from 2023 on,
// debits and credits mixed.
inline void cargar(db::Connection& c, long cuentas, long cuotas) {
    c.execute(
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_GEN_MONEDAPESOS, "
        "PAR_GEN_MONEDADOLARES) "
        "VALUES (1, '19000101', 1, 2)");
    c.execute(
        "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_SIGLA, MON_TIPOUSO) VALUES (1, 'PESOS', "
        "'$', 0)");
    {
        auto w = c.bulkWriter("MAESTROCUENTAS",
                              {"MAE_CODIGOUEN", "MAE_CODIGO", "MAE_RAZONSOCIAL", "MAE_LIMITECREDITO"});
        char nombre[48];
        for (long i = 1; i <= cuentas; ++i) {
            std::snprintf(nombre, sizeof nombre, "CUENTA %06ld", (i * 7919) % cuentas);
            w->addRow({"1", std::to_string(i), nombre, std::to_string(i % 50 * 1000)});
        }
        w->finish();
    }
    auto w =
        c.bulkWriter("IECTASCTES", {"DEU_TIPOENTIDAD", "DEU_CODIGOUEN", "DEU_CODIGOMAE", "DEU_TIPOCONCTACTE",
                                    "DEU_CONCEPTOCTACTE", "DEU_LETRACBANTE", "DEU_PUNTOVENTACBANTE",
                                    "DEU_NUMEROCBANTE", "DEU_FECHACBANTE", "DEU_CUOTA", "DEU_FECHADEUDA",
                                    "DEU_AFECTACION", "DEU_MONEDA", "DEU_IMPORTEMONEDA", "DEU_IMPORTELOCAL"});
    long numero = 0;
    for (long i = 1; i <= cuentas; ++i)
        for (long k = 0; k < cuotas; ++k) {
            ++numero;
            const db::DateTime vence = db::DateTime::fromSerial(db::DateTime::date(2023, 1, 1).toSerial() +
                                                                static_cast<double>((k * 37 + i) % 540));
            const std::string importe = std::to_string(100 + (numero % 9000)) + ".25";
            w->addRow({"1", "1", std::to_string(i), "CC", k % 3 ? "FCV" : "REC", "A", "1",
                       std::to_string(numero), vence.iso(), "1", vence.iso(), k % 3 ? "D" : "H", "1", importe,
                       importe});
        }
    w->finish();
}

// A session on the company as after a login at the central installation.
struct Sesion {
    ui::TestHost host;
    data::Session s{host};
    std::unique_ptr<forms::Libreria> lib;
    explicit Sesion(const db::ConnectionString& cs) {
        s.GLO_ConexionADO = db::open(cs);
        s.conexion = db::open(cs);
        s.GLO_Subsistema = "Orvanel";
        s.GLO_CodigoUEN = 1;
        s.GLO_UenProceso = 1;
        s.GLO_Usuario = "BENCH";
        s.GLO_NombrePC = "PC-BENCH";
        s.GLO_FechaResto = db::DateTime::date(2024, 3, 31);
        treasury::IECargarParametros(s);
        lib = std::make_unique<forms::Libreria>(host);
    }
    ~Sesion() {
        lib.reset();
        s.conexion.reset();
        s.GLO_ConexionADO.reset();
    }
};

}  // namespace banco
