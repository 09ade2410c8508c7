// The withdrawal and transfer certificates' catalogue (C1116RT, form C1116RT) and their procedures
// (see CatalogosGranos.h): every writer ends with the integer output RETORNO; the update never sends
// the receiver's role code nor the replication identity; the delete sends the key and the stamp.
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

// Lays out the certificate as a flat row and turns it into a catalogue that the shared code uses
// to read and write it. The certificate's own key comes first, followed by the depositary, the
// depositor, the receiver, the C1116A it refers to, the grain data and the replication stamp.
// Flags on single columns make the three writers differ, while the catalogue's switches set what
// they share. The catalogue is built once, on the first call of its accessor, which the
// registration at the bottom makes during start-up.
std::vector<Columna> columnasC1116RT() {
    // The flags give each writer its own set out of these 61 columns. The insert takes all of
    // them; the update leaves out the two marked kSoloAlta, CODIGOROLRECEPTOR and
    // TRA_IDENTIFICACION, and so takes 59; the delete takes the five kClave columns plus the two
    // marked kEnBaja, seven in all. The OFICIAL branch and number are plain data, so correcting
    // them does not change which row the certificate is. The C1116A columns have the same
    // five-part shape as the key but are an unflagged reference to another document.
    return {{"TIPOC1116RT", "CRT_TIPOC1116RT", Tipo::Texto, 2, kClave},
            {"CODIGOC1116RT", "CRT_CODIGOC1116RT", Tipo::Texto, 5, kClave},
            {"LETRAC1116RT", "CRT_LETRAC1116RT", Tipo::Texto, 1, kClave},
            {"SUCUC1116RT", "CRT_SUCUC1116RT", Tipo::Corto, 0, kClave},
            {"NUMEC1116RT", "CRT_NUMEC1116RT", Tipo::Entero, 0, kClave},
            {"SUCUC1116RTOFICIAL", "CRT_SUCUC1116RTOFICIAL", Tipo::Corto},
            {"NUMEC1116RTOFICIAL", "CRT_NUMEC1116RTOFICIAL", Tipo::Entero},
            {"fechaemision", "CRT_FECHAEMISION", Tipo::Fecha},
            {"ARANCEL", "CRT_ARANCEL", Tipo::Doble, 0, kTarifa},
            {"FECHAVENCIMIENTO", "CRT_FECHAVENCIMIENTO", Tipo::Fecha},
            {"CAU", "CRT_CAU", Tipo::Texto, 14},
            {"CUITDEPOSITARIO", "CRT_CUITDEPOSITARIO", Tipo::Texto, 11},
            {"UENDEPOSITARIO", "CRT_UENDEPOSITARIO", Tipo::Corto},
            {"CODIGODEPOSITARIO", "CRT_CODIGODEPOSITARIO", Tipo::Entero},
            {"RAZONSOCIALDEPOSITARIO", "CRT_RAZONSOCIALDEPOSITARIO", Tipo::Texto, 30},
            {"SITUACIONIVADEPOSITARIO", "CRT_SITUACIONIVADEPOSITARIO", Tipo::Texto, 35},
            {"DOMICFISCALDEPOSITARIO", "CRT_DOMICFISCALDEPOSITARIO", Tipo::Texto, 30},
            {"LOCALIDADDEPOSITARIO", "CRT_LOCALIDADDEPOSITARIO", Tipo::Texto, 30},
            {"PROVINCIADEPOSITARIO", "CRT_PROVINCIADEPOSITARIO", Tipo::Texto, 30},
            {"CODIGOACTIVDEPOSITARIO", "CRT_CODIGOACTIVDEPOSITARIO", Tipo::Corto},
            {"DESCRIPACTIVDEPOSITARIO", "CRT_DESCRIPACTIVDEPOSITARIO", Tipo::Texto, 30},
            {"NUMEROOPERONCCADEPOSIT", "CRT_NUMEROOPERONCCADEPOSIT", Tipo::Entero},
            {"NUMEROPLANTAONCCADEPOSIT", "CRT_NUMEROPLANTAONCCADEPOSIT", Tipo::Entero},
            {"UenDepositante", "CRT_UENDEPOSITANTE", Tipo::Corto},
            {"CodigoDepositante", "CRT_CODIGODEPOSITANTE", Tipo::Entero},
            {"RAZONSOCIALDEPOSITANTE", "CRT_RAZONSOCIALDEPOSITANTE", Tipo::Texto, 30},
            {"CUITDEPOSITANTE", "CRT_CUITDEPOSITANTE", Tipo::Texto, 11},
            {"SITUACIONIVADEPOSITANTE", "CRT_SITUACIONIVADEPOSITANTE", Tipo::Texto, 35},
            {"DOMICFISCALDEPOSITANTE", "CRT_DOMICFISCALDEPOSITANTE", Tipo::Texto, 30},
            {"LOCALIDADDEPOSITANTE", "CRT_LOCALIDADDEPOSITANTE", Tipo::Texto, 30},
            {"PROVINCIADEPOSITANTE", "CRT_PROVINCIADEPOSITANTE", Tipo::Texto, 30},
            {"USORETIROTRANSF", "CRT_USORETIROTRANSF", Tipo::Texto, 1},
            {"DECLARAC1116A", "CRT_DECLARAC1116A", Tipo::Texto, 1},
            {"UENRECEPTOR", "CRT_UENRECEPTOR", Tipo::Corto},
            {"CODIGORECEPTOR", "CRT_CODIGORECEPTOR", Tipo::Entero},
            {"RAZONSOCIALRECEPTOR", "CRT_RAZONSOCIALRECEPTOR", Tipo::Texto, 30},
            {"CUITRECEPTOR", "CRT_CUITRECEPTOR", Tipo::Texto, 11},
            {"SITUACIONIVARECEPTOR", "CRT_SITUACIONIVARECEPTOR", Tipo::Texto, 35},
            {"CODIGOROLRECEPTOR", "CRT_CODIGOROLRECEPTOR", Tipo::Corto, 0, kSoloAlta},
            {"CODIGOACTIVRECEPTOR", "CRT_CODIGOACTIVRECEPTOR", Tipo::Corto},
            {"DESCRIPACTIVRECEPTOR", "CRT_DESCRIPACTIVRECEPTOR", Tipo::Texto, 30},
            {"NUMEROOPERONCCARECEPTOR", "CRT_NUMEROOPERONCCARECEPTOR", Tipo::Entero},
            {"DOMICFISCALRECEPTOR", "CRT_DOMICFISCALRECEPTOR", Tipo::Texto, 30},
            {"LOCALIDADRECEPTOR", "CRT_LOCALIDADRECEPTOR", Tipo::Texto, 30},
            {"PROVINCIARECEPTOR", "CRT_PROVINCIARECEPTOR", Tipo::Texto, 30},
            {"TIPOC1116A", "CRT_TIPOC1116A", Tipo::Texto, 2},
            {"CODIGOC1116A", "CRT_CODIGOC1116A", Tipo::Texto, 5},
            {"LETRAC1116A", "CRT_LETRAC1116A", Tipo::Texto, 1},
            {"SUCUC1116A", "CRT_SUCUC1116A", Tipo::Corto},
            {"NUMEC1116A", "CRT_NUMEC1116A", Tipo::Entero},
            {"CARGA", "CRT_CARGA", Tipo::Corto},
            {"Campania", "CRT_CAMPANIA", Tipo::Corto},
            {"KILOSAFECTADOSC1116A", "CRT_KILOSAFECTADOSC1116A", Tipo::Entero, 0, kNoNegativo},
            {"Grado", "CRT_GRADO", Tipo::Corto},
            {"Factor", "CRT_FACTOR", Tipo::Doble, 0, kNoNegativo},
            {"UENTRANSFERENCIA", "CRT_UENTRANSFERENCIA", Tipo::Corto},
            {"NUMEROTRANSFERENCIA", "CRT_NUMEROTRANSFERENCIA", Tipo::Entero},
            {"ESTADO", "CRT_ESTADO", Tipo::Texto, 1},
            {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, kEnBaja, Nulo::Ninguno, 0, "OPERACION"},
            {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSoloAlta, Nulo::Ninguno, 0,
             "IDENTIFICACION"},
            {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL"}};
}

}  // namespace

// The object is a function-local static: the language builds it exactly once, even with several
// threads calling, and the returned reference stays good for the rest of the run. Callers share it
// and can't change it through that reference.
const Catalogo& CatalogoC1116RT() {
    // The named fields must keep the order in which Catalogo declares them, or the initializer
    // does not compile; a field left out keeps its default. The integer output RETORNO needs both
    // switches here: retornoBaja covers the delete, and retornoAltaModi the insert and the update.
    static const Catalogo cat{.clase = "CLS_C1116RT",
                              .registro = "C1116RT",
                              .tabla = "C1116RT",
                              .columnas = columnasC1116RT(),
                              .alta = "Alta_C1116RT",
                              .modi = "Modi_C1116RT",
                              .baja = "Baja_C1116RT",
                              .mensajeLectura = "No se Puede Leer el Registro de C1116RT Seleccionado",
                              .nombreEscritura = "C1116RT",
                              .lecturaConError = true,
                              .retornoBaja = true,
                              .retornoAltaModi = true};
    return cat;
}

namespace {

// Nothing refers to this constant by name; it exists for what its constructor does during
// start-up. The registration holds for all three procedures named in the catalogue, so a renamed
// procedure is changed there and not here.
const Registracion kC1116RT{CatalogoC1116RT()};

}  // namespace

}  // namespace registros
