#pragma once
// The certificate grid's query: a producer's deposit certificates (CERTIFICADOS) and C1116RT
// certificates with, per certificate, the kilos applied to final certificates, withdrawn and
// transferred. The three sums are read in the same statement for the row's own producer; a row of
// letter "O" counts for the producer of the row before it (the first for the account the grid was
// opened on), and only when that is another producer are its sums read again on their own.
#include "platform/db/Connection.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grain::certificate_settlement {

struct ComprobanteParcial {
    std::string tipo, codigo, letra;
    std::int16_t sucursal = 0;
    std::int32_t numero = 0;
};

struct FiltroCertificados {
    std::string operacion;
    std::int16_t uenCuenta = 0;  // 0: every UEN
    std::int32_t cuenta = 0;     // 0: every account
    std::int16_t carga = 0;
    std::int16_t campania = 0;  // 0: every campaign (not in mode "P")
    std::int16_t sucursal = 0;
    std::int32_t numero = 0;
    bool soloRT = false;  // mode "P": the C1116RT part alone; otherwise mode "P" builds the C1116A part
    std::int16_t uenEmpresa = 0;
    std::int32_t cuentaEmpresa = 0;
    ComprobanteParcial parcial;  // mode "CF"
};

struct FilaCertificado {
    db::DateTime fecha;
    std::int32_t campania = 0, grado = 0;
    std::string factor;
    bool sinFactor = false;
    std::int32_t kilos = 0, aplicados = 0, retirados = 0, transferidos = 0;
    std::string tipo, codigo, letra;
    std::int32_t sucursal = 0, numero = 0;
    std::int32_t localidad = 0, provincia = 0;
    std::string coeficiente;
    std::int32_t uenOficial = 0, numeroOficial = 0, uenProductor = 0, codigoProductor = 0;
};

struct ConsultaSQL {
    std::string sql;
    db::Params parametros;
};

// The statement of the mode, ordered by campaign descending, date, official UEN and number.
ConsultaSQL ArmarConsultaCertificados(const FiltroCertificados& f);

// Its rows with their three sums (0 in mode "CF"), in order.
std::vector<FilaCertificado> LeerCertificados(db::Connection& cn, const FiltroCertificados& f,
                                              std::int16_t uenApartada, std::int32_t cuentaApartada);

// The kilos one certificate (a C1116A of CERTIFICADOS, or a C1116RT) still has for its producer, as the
// grid reckons them: its kilos less those applied to final certificates, withdrawn and transferred;
// nothing when the certificate is not there. Read on `cn`, so that a save reads them under its locks.
std::optional<std::int64_t> KilosDisponiblesCertificado(db::Connection& cn, bool c1116a,
                                                        const ComprobanteParcial& clave,
                                                        const db::DateTime& fecha, std::int16_t uenProductor,
                                                        std::int32_t cuentaProductor);

}  // namespace grain::certificate_settlement
