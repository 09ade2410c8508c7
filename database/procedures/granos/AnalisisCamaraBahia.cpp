// The chamber's imported analysis results' catalogue (IMP_ANALISISCAMARABAHIA) and their procedures
// (see CatalogosGranos.h). The program only inserts and reads them all; a result is identified by its
// waybill, result number and test.
#include "database/procedures/Procedures.h"
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

// Describes one imported table column by column and publishes that description as a catalogue. The
// column list feeds a single Catalogo object, built on first request and shared by every caller,
// and a file-level constant hands that object to the registration while the program starts.
// Nothing here runs SQL; the texts, flags and procedure names are data for the shared catalogue
// code.
std::vector<Columna> columnasAnalisisCamaraBahia() {
    // Each entry is filled by position, so the 0 before a flag holds the length's place: without
    // it kNoNegativo of Kilos would land in the length. Kilos and IMPORTEHONORARIOS carry that
    // flag, TOTALBONIFICAREBAJA does not, so a total below zero is not ruled out here.
    return {{"FECHADESCARGA", "IMP_FECHADESCARGA", Tipo::Fecha},
            {"CartaPorte", "IMP_CARTAPORTE", Tipo::Entero, 0, kClave},
            {"NUMERORESULTADO", "IMP_NUMERORESULTADO", Tipo::Corto, 0, kClave},
            {"CODIGOENSAYO", "IMP_CODIGOENSAYO", Tipo::Corto, 0, kClave},
            {"RESULTADOENSAYO", "IMP_RESULTADOENSAYO", Tipo::Entero},
            {"Kilos", "IMP_KILOS", Tipo::Entero, 0, kNoNegativo},
            {"CEREAL", "IMP_CEREAL", Tipo::Corto},
            {"NUMEROVAGON", "IMP_NUMEROVAGON", Tipo::Entero},
            {"IMPORTEHONORARIOS", "IMP_IMPORTEHONORARIOS", Tipo::Entero, 0, kNoNegativo},
            {"BONIFICAREBAJA", "IMP_BONIFICAREBAJA", Tipo::Texto, 1},
            {"TOTALBONIFICAREBAJA", "IMP_TOTALBONIFICAREBAJA", Tipo::Entero},
            {"FUERASTANDARD", "IMP_FUERASTANDARD", Tipo::Texto, 1},
            {"DESVIO", "IMP_DESVIO", Tipo::Texto, 1},
            {"NUMEROCERTIFICADO", "IMP_NUMEROCERTIFICADO", Tipo::Entero}};
}

}  // namespace

const Catalogo& CatalogoAnalisisCamaraBahia() {
    // No clave is given, so the key rests on the three kClave flags of the column list.
    static const Catalogo cat{.clase = "CLS_AnalisisCamaraBB",
                              .registro = "AnalisisCamaraBahia",
                              .tabla = "IMP_ANALISISCAMARABAHIA",
                              .columnas = columnasAnalisisCamaraBahia(),
                              .alta = "Alta_AnalisisCamaraBahia",
                              .modi = "Modi_AnalisisCamaraBahia",
                              .baja = "Baja_AnalisisCamaraBahia",
                              .mensajeLectura = "No se Pueden Leer los Registros de Imp_AnalisisCamaraBahia",
                              .nombreEscritura = "Análisis Cámara Bahía",
                              .accionAlta = "Grabar"};
    return cat;
}

namespace {

// Calling the function, rather than naming a global, guarantees the catalogue is built before it
// is registered.
const Registracion kAnalisisCamaraBahia{CatalogoAnalisisCamaraBahia()};

}  // namespace

}  // namespace registros
