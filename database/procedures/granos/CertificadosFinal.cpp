// The certificate applications' catalogue (CERTIFICADOSFINAL): the record class CLS_CertificadosFinal
// reads one by the certificate's key and sequence and inserts one through the withholding vouchers'
// ALTA_CERTIFICADOFINAL (database/procedures/retenciones.cpp), whose 26 positions are the columns'
// order here: the sequence after the load, then the application's kind and the stamp, the
// identification not sent. The kind is written and never read back. No update and no delete: the
// other writers of the table have statements of their own. Not registered among the program's
// catalogues, since its insert is that procedure's.
#include "database/procedures/granos/CatalogosGranos.h"

#include <algorithm>

namespace registros {

namespace {

std::vector<Columna> columnasCertificadosFinal() {
    return {{"TIPOCERTIFICADO", "CYF_TIPOCERTIFICADO", Tipo::Texto, 2},
            {"CODIGOCERTIFICADO", "CYF_CODIGOCERTIFICADO", Tipo::Texto, 5},
            {"LETRACERTIFICADO", "CYF_LETRACERTIFICADO", Tipo::Texto, 1},
            {"SUCURSALCERTIFICADO", "CYF_SUCURSALCERTIFICADO", Tipo::Corto},
            {"NUMEROCERTIFICADO", "CYF_NUMEROCERTIFICADO", Tipo::Entero},
            {"FECHACERTIFICADO", "CYF_FECHACERTIFICADO", Tipo::Fecha},
            {"UENPRODUCTOR", "CYF_UENPRODUCTOR", Tipo::Corto},
            {"CODIGOPRODUCTOR", "CYF_CODIGOPRODUCTOR", Tipo::Entero},
            {"TIPOCOMPROBANTEFINAL", "CYF_TIPOCOMPROBANTEFINAL", Tipo::Texto, 2},
            {"CODIGOCOMPROBANTEFINAL", "CYF_CODIGOCOMPROBANTEFINAL", Tipo::Texto, 5},
            {"LETRACOMPROBANTEFINAL", "CYF_LETRACOMPROBANTEFINAL", Tipo::Texto, 1},
            {"SUCURSALCOMPROBANTEFINAL", "CYF_SUCURSALCOMPROBANTEFINAL", Tipo::Corto},
            {"NUMEROCOMPROBANTEFINAL", "CYF_NUMEROCOMPROBANTEFINAL", Tipo::Entero},
            {"TIPOCOMPROBANTEPARCIAL", "CYF_TIPOCOMPROBANTEPARCIAL", Tipo::Texto, 2},
            {"CODIGOCOMPROBANTEPARCIAL", "CYF_CODIGOCOMPROBANTEPARCIAL", Tipo::Texto, 5},
            {"LETRACOMPROBANTEPARCIAL", "CYF_LETRACOMPROBANTEPARCIAL", Tipo::Texto, 1},
            {"SUCURSALCOMPROBANTEPARCIAL", "CYF_SUCURSALCOMPROBANTEPARCIAL", Tipo::Corto},
            {"NUMEROCOMPROBANTEPARCIAL", "CYF_NUMEROCOMPROBANTEPARCIAL", Tipo::Entero},
            {"FECHAOPERACION", "CYF_FECHAOPERACION", Tipo::Fecha},
            {"KILOSOPERACION", "CYF_KILOSOPERACION", Tipo::Entero, 0, kNoNegativo},
            {"Campania", "CYF_CAMPANIA", Tipo::Corto},
            {"CARGA", "CYF_CARGA", Tipo::Corto},
            {"Secuencia", "CYF_SECUENCIA", Tipo::Corto},
            {"TIPOAPLICACION", "CYF_TIPOAPLICACION", Tipo::Texto, 1},
            {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1},
            {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kNoEnviada},
            {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto}};
}

constexpr std::size_t kSecuencia = 22, kTipoAplicacion = 23;

// The loader's order: the key with the sequence, the rest as stored, without the application's kind.
std::vector<std::size_t> ordenLectura(std::size_t columnas) {
    std::vector<std::size_t> r = OrdenCopia(columnas, 4, {kSecuencia});
    r.erase(std::find(r.begin(), r.end(), kTipoAplicacion));
    return r;
}

}  // namespace

const Catalogo& CatalogoCertificadosFinal() {
    static const Catalogo cat = [] {
        Catalogo c{.clase = "CLS_CertificadosFinal",
                   .registro = "CertificadoFinal",
                   .tabla = "CERTIFICADOSFINAL",
                   .columnas = columnasCertificadosFinal(),
                   .alta = "ALTA_CERTIFICADOFINAL",
                   .modi = "",
                   .baja = "",
                   .metodoAlta = "Alta_CertificadoFinal",
                   .clave = {"TIPOCERTIFICADO", "CODIGOCERTIFICADO", "LETRACERTIFICADO",
                             "SUCURSALCERTIFICADO", "NUMEROCERTIFICADO", "Secuencia"},
                   .mensajeLectura = "No se Puede Leer el Registro de CertificadoFinal Seleccionado",
                   .nombreEscritura = "CertificadoFinal"};
        c.ordenCopia = ordenLectura(c.columnas.size());
        return c;
    }();
    return cat;
}

}  // namespace registros
