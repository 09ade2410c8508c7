#pragma once
// Workstation printer settings per report, pre-printed numbering of vouchers, laser margins.
#include "reports/Reportes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace reports {

// `CargarConfiguracionReporte`: the defaults, then the report's default port (REPORTESBAT),
// then every non-null setting of this workstation's row (REPORTES). A report without a
// REPORTESBAT row keeps the defaults.
void CargarConfiguracionReporte(Reportes& r, const std::string& nombreReporte);

// The port "P" makes the voucher print procedures preview instead of printing.
inline bool PrevisualizaEnLugarDeImprimir(const ConfiguracionReporte& c) {
    return c.Puerto == "P";
}

// A document form that can print its voucher (`Imprimir`).
class DocumentoImprimible {
  public:
    virtual ~DocumentoImprimible() = default;
    virtual void Imprimir() = 0;
};

// `ImprimirComprobanteNumerado`: prints a voucher on a pre-printed numbered form. The number must
// follow the book's last printed number (unless reprinting); asks before printing and whether it
// printed well, repeating until Yes, and then moves the book's counter on. A print job that failed
// (Reportes::ImpresionFallida: the user was told why and offered the preview) asks nothing more,
// leaves the counter and GLO_Respuesta false.
void ImprimirComprobanteNumerado(Reportes& r, DocumentoImprimible& formulario, bool controlarNumeracion,
                                 bool unSoloBoton, std::int16_t sucursal, std::int32_t numero,
                                 const std::string& letra, const std::string& tipoComprobante,
                                 const std::string& codigoComprobante, std::int16_t uenCuenta,
                                 std::int32_t cuenta, const db::DateTime& fecha, bool reimpresion);

// `ActualizarUltimoNumeroImpreso`: records the number as the book's last printed one
// (Modi_IetcomprobsucNumero); a failure shows the save error box. True when recorded.
bool ActualizarUltimoNumeroImpreso(Reportes& r, const std::string& tipoComprobante, std::int16_t sucursal,
                                   std::int32_t numero);

// `RegistrarDSN`: the templates read through the program's own connection; nothing to register.
void RegistrarDSN();

// `ObtenerMargenesLaser`: the margins of a laser layout (0 and 0 when none is stored or the read fails).
void ObtenerMargenesLaser(Reportes& r, const std::string& nombreReporte, const std::string& presentacion,
                          std::int32_t& margenSuperior, std::int32_t& margenIzquierdo);

// The read connection of the session (`conexion`, else GLO_ConexionADO).
db::Connection& conexionLectura(data::Session& s);

}  // namespace reports
