// The outgoing weigh tickets' catalogue (ROMANEOSSALIDA) and their procedures (see CatalogosGranos.h).
#include "database/procedures/Procedures.h"
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

// Describes the ROMANEOSSALIDA table, whose rows carry both the departure figures and the
// unloading figures of a weigh ticket, and registers it at program start. The column list comes
// first; the catalogue function then stores it with the names, the key and the messages, and
// derives from it a separate order for copying fields. That derivation looks columns up by
// property name, so it needs the finished list. The registration object at the end triggers the
// work during static initialisation, and later callers share the same catalogue.
std::vector<Columna> columnasRomaneosSalida() {
    // The list order and the read order differ: Secuencia belongs to the key yet stands far down,
    // at position 88 counting from 0, and ordenCopia makes up for that when reading. The twelve
    // columns ending in ORIGINAL mirror the net kilos and the five merma figures of both the
    // departure and the unloading, with the same type and kNoNegativo flag, so a change to one of
    // a pair probably concerns its twin. ADICIONALTIERRA and ADICIONALCEREAL are the only Doble
    // columns that name their own parameter type, adInteger.
    return {
        {"UenRomaneo", "SAL_UENROMANEO", Tipo::Corto, 0, kClave},
        {"NumeroRomaneo", "SAL_NUMEROROMANEO", Tipo::Entero, 0, kClave},
        {"Fecha", "SAL_FECHA", Tipo::Fecha},
        {"Campania", "SAL_CAMPANIA", Tipo::Corto},
        {"CARGA", "SAL_CARGA", Tipo::Corto},
        {"ORIGENROMANEO", "SAL_ORIGENROMANEO", Tipo::Texto, 1},
        {"TIPOSALIDA", "SAL_TIPOSALIDA", Tipo::Corto},
        {"UENPRODUCTOR", "SAL_UENPRODUCTOR", Tipo::Corto},
        {"CODIGOPRODUCTOR", "SAL_CODIGOPRODUCTOR", Tipo::Entero},
        {"UENRETIRA", "SAL_UENRETIRA", Tipo::Corto},
        {"DESTINO", "SAL_DESTINO", Tipo::Corto},
        {"LUGARENTREGA", "SAL_LUGARENTREGA", Tipo::Corto},
        {"KILOSNETOSALIDA", "SAL_KILOSNETOSALIDA", Tipo::Entero, 0, kNoNegativo},
        {"KILOSNETODESCARGA", "SAL_KILOSNETODESCARGA", Tipo::Entero, 0, kNoNegativo},
        {"FECHADESCARGA", "SAL_FECHADESCARGA", Tipo::Fecha},
        {"UENPLANTA", "SAL_UENPLANTA", Tipo::Corto},
        {"PLANTA", "SAL_PLANTA", Tipo::Corto},
        {"SILO", "SAL_SILO", Tipo::Corto},
        {"UENCORREDOR", "SAL_UENCORREDOR", Tipo::Corto},
        {"CODIGOCORREDOR", "SAL_CODIGOCORREDOR", Tipo::Entero},
        {"UENREPRESENTANTE", "SAL_UENREPRESENTANTE", Tipo::Corto},
        {"CODIGOREPRESENTANTE", "SAL_CODIGOREPRESENTANTE", Tipo::Entero},
        {"UENTRANSPORTISTA", "SAL_UENTRANSPORTISTA", Tipo::Corto},
        {"CODIGOTRANSPORTISTA", "SAL_CODIGOTRANSPORTISTA", Tipo::Entero},
        {"CODIGOCONDUCTOR", "SAL_CODIGOCONDUCTOR", Tipo::Entero},
        {"TIPOCARTAPORTE", "SAL_TIPOCARTAPORTE", Tipo::Texto, 2},
        {"CODIGOCARTAPORTE", "SAL_CODIGOCARTAPORTE", Tipo::Texto, 5},
        {"LETRACARTAPORTE", "SAL_LETRACARTAPORTE", Tipo::Texto, 1},
        {"SUCUCARTAPORTE", "SAL_SUCUCARTAPORTE", Tipo::Corto},
        {"NUMECARTAPORTE", "SAL_NUMECARTAPORTE", Tipo::Entero},
        {"FLETE", "SAL_FLETE", Tipo::Marca},
        {"HUMEDADSALIDA", "SAL_HUMEDADSALIDA", Tipo::Doble, 0, kPorcentaje},
        {"CALIDADSALIDA", "SAL_CALIDADSALIDA", Tipo::Corto},
        {"DETALLE", "SAL_DETALLE", Tipo::Texto, 80},
        {"UENCONTRATO", "SAL_UENCONTRATO", Tipo::Corto},
        {"NUMEROCONTRATO", "SAL_NUMEROCONTRATO", Tipo::Entero},
        {"CODIGOCONVENIO", "SAL_CODIGOCONVENIO", Tipo::Corto},
        {"KMSASFALTO", "SAL_KMSASFALTO", Tipo::Corto, 0, kNoNegativo},
        {"KMSTIERRA", "SAL_KMSTIERRA", Tipo::Corto, 0, kNoNegativo},
        {"ADICIONALTIERRA", "SAL_ADICIONALTIERRA", Tipo::Doble, 0, kTarifa, Nulo::Ninguno, db::adInteger},
        {"ADICIONALCEREAL", "SAL_ADICIONALCEREAL", Tipo::Doble, 0, kTarifa, Nulo::Ninguno, db::adInteger},
        {"HUMEDADDESCARGA", "SAL_HUMEDADDESCARGA", Tipo::Doble, 0, kPorcentaje},
        {"CALIDADDESCARGA", "SAL_CALIDADDESCARGA", Tipo::Corto},
        {"TARIFATOTALFLETE", "SAL_TARIFATOTALFLETE", Tipo::Doble, 0, kTarifa},
        {"TARIFATIERRAFLETE", "SAL_TARIFATIERRAFLETE", Tipo::Doble, 0, kTarifa},
        {"ESTADO", "SAL_ESTADO", Tipo::Texto, 1},
        {"AFORADO", "SAL_AFORADO", Tipo::Marca},
        {"KILOSAFORADO", "SAL_KILOSAFORADO", Tipo::Entero, 0, kNoNegativo},
        {"CAUSAAFORADO", "SAL_CAUSAAFORADO", Tipo::Texto, 30},
        {"UENFLETE", "SAL_UENFLETE", Tipo::Corto},
        {"ZARANDEOSALIDA", "SAL_ZARANDEOSALIDA", Tipo::Marca},
        {"ZARANDEOPORCSALIDA", "SAL_ZARANDEOPORCSALIDA", Tipo::Doble, 0, kPorcentaje},
        {"FUMIGADASALIDA", "SAL_FUMIGADASALIDA", Tipo::Marca},
        {"VOLATILSALIDA", "SAL_VOLATILSALIDA", Tipo::Doble, 0, kPorcentaje},
        {"MERMAZARANDEOSALIDA", "SAL_MERMAZARANDEOSALIDA", Tipo::Entero, 0, kNoNegativo},
        {"MERMAHUMEDADSALIDA", "SAL_MERMAHUMEDADSALIDA", Tipo::Entero, 0, kNoNegativo},
        {"MERMAMANIPULEOSALIDA", "SAL_MERMAMANIPULEOSALIDA", Tipo::Entero, 0, kNoNegativo},
        {"MERMAVOLATILSALIDA", "SAL_MERMAVOLATILSALIDA", Tipo::Entero, 0, kNoNegativo},
        {"ZARANDEODESCARGA", "SAL_ZARANDEODESCARGA", Tipo::Marca},
        {"ZARANDEOPORCDESCARGA", "SAL_ZARANDEOPORCDESCARGA", Tipo::Doble, 0, kPorcentaje},
        {"FUMIGADADESCARGA", "SAL_FUMIGADADESCARGA", Tipo::Marca},
        {"VOLATILDESCARGA", "SAL_VOLATILDESCARGA", Tipo::Doble, 0, kPorcentaje},
        {"MERMAZARANDEODESCARGA", "SAL_MERMAZARANDEODESCARGA", Tipo::Entero, 0, kNoNegativo},
        {"MERMAHUMEDADDESCARGA", "SAL_MERMAHUMEDADDESCARGA", Tipo::Entero, 0, kNoNegativo},
        {"MERMAMANIPULEODESCARGA", "SAL_MERMAMANIPULEODESCARGA", Tipo::Entero, 0, kNoNegativo},
        {"MERMAVOLATILDESCARGA", "SAL_MERMAVOLATILDESCARGA", Tipo::Entero, 0, kNoNegativo},
        {"UENTRASLADO", "SAL_UENTRASLADO", Tipo::Corto},
        {"TIPOCERTIFICADO", "SAL_TIPOCERTIFICADO", Tipo::Texto, 2},
        {"CODIGOCERTIFICADO", "SAL_CODIGOCERTIFICADO", Tipo::Texto, 5},
        {"LETRACERTIFICADO", "SAL_LETRACERTIFICADO", Tipo::Texto, 1},
        {"SUCURSALCERTIFICADO", "SAL_SUCURSALCERTIFICADO", Tipo::Corto},
        {"NUMEROCERTIFICADO", "SAL_NUMEROCERTIFICADO", Tipo::Entero},
        {"TIPOREMITOCARGA", "SAL_TIPOREMITOCARGA", Tipo::Texto, 2},
        {"CODIGOREMITOCARGA", "SAL_CODIGOREMITOCARGA", Tipo::Texto, 5},
        {"LETRAREMITOCARGA", "SAL_LETRAREMITOCARGA", Tipo::Texto, 1},
        {"SUCURSALREMITOCARGA", "SAL_SUCURSALREMITOCARGA", Tipo::Corto},
        {"NUMEROREMITOCARGA", "SAL_NUMEROREMITOCARGA", Tipo::Entero},
        {"FECHATARA", "SAL_FECHATARA", Tipo::Fecha},
        {"HORATARA", "SAL_HORATARA", Tipo::Hora},
        {"TARA", "SAL_TARA", Tipo::Entero, 0, kPesoBalanza},
        {"FECHABRUTO", "SAL_FECHABRUTO", Tipo::Fecha},
        {"HORABRUTO", "SAL_HORABRUTO", Tipo::Hora},
        {"BRUTO", "SAL_BRUTO", Tipo::Entero, 0, kPesoBalanza},
        {"TIPOC1116RT", "SAL_TIPOC1116RT", Tipo::Texto, 2},
        {"CODIGOC1116RT", "SAL_CODIGOC1116RT", Tipo::Texto, 5},
        {"LETRAC1116RT", "SAL_LETRAC1116RT", Tipo::Texto, 1},
        {"SUCUC1116RT", "SAL_SUCUC1116RT", Tipo::Corto},
        {"NUMEC1116RT", "SAL_NUMEC1116RT", Tipo::Entero},
        {"Secuencia", "SAL_SECUENCIA", Tipo::Corto, 0, kClave},
        {"SECUENCIARECIBE", "SAL_SECUENCIARECIBE", Tipo::Corto},
        {"ORIGENMERCADERIA", "SAL_ORIGENMERCADERIA", Tipo::Corto},
        {"MOTIVOSALIDA", "SAL_MOTIVOSALIDA", Tipo::Corto},
        {"OTRASMERMASSALIDA", "SAL_OTRASMERMASSALIDA", Tipo::Entero, 0, kNoNegativo},
        {"OTRASMERMASDESCARGA", "SAL_OTRASMERMASDESCARGA", Tipo::Entero, 0, kNoNegativo},
        {"KILOSNETOSALIDAORIGINAL", "SAL_KILOSNETOSALIDAORIGINAL", Tipo::Entero, 0, kNoNegativo},
        {"MERMAZARANDEOSALIDAORIGINAL", "SAL_MERMAZARANDEOSALIDAORIGINAL", Tipo::Entero, 0, kNoNegativo},
        {"MERMAHUMEDADSALIDAORIGINAL", "SAL_MERMAHUMEDADSALIDAORIGINAL", Tipo::Entero, 0, kNoNegativo},
        {"MERMAMANIPULEOSALIDAORIGINAL", "SAL_MERMAMANIPULEOSALIDAORIGINAL", Tipo::Entero, 0, kNoNegativo},
        {"MERMAVOLATILSALIDAORIGINAL", "SAL_MERMAVOLATILSALIDAORIGINAL", Tipo::Entero, 0, kNoNegativo},
        {"OTRASMERMASSALIDAORIGINAL", "SAL_OTRASMERMASSALIDAORIGINAL", Tipo::Entero, 0, kNoNegativo},
        {"KILOSNETODESCARGAORIGINAL", "SAL_KILOSNETODESCARGAORIGINAL", Tipo::Entero, 0, kNoNegativo},
        {"MERMAZARANDEODESCARGAORIGINAL", "SAL_MERMAZARANDEODESCARGAORIGINAL", Tipo::Entero, 0, kNoNegativo},
        {"MERMAHUMEDADDESCARGAORIGINAL", "SAL_MERMAHUMEDADDESCARGAORIGINAL", Tipo::Entero, 0, kNoNegativo},
        {"MERMAMANIPULEODESCARGAORIGINAL", "SAL_MERMAMANIPULEODESCARGAORIGINAL", Tipo::Entero, 0,
         kNoNegativo},
        {"MERMAVOLATILDESCARGAORIGINAL", "SAL_MERMAVOLATILDESCARGAORIGINAL", Tipo::Entero, 0, kNoNegativo},
        {"OTRASMERMASDESCARGAORIGINAL", "SAL_OTRASMERMASDESCARGAORIGINAL", Tipo::Entero, 0, kNoNegativo},
        {"DIRECTOFABRICA", "SAL_DIRECTOFABRICA", Tipo::Marca},
        {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, 0, Nulo::Ninguno, 0, "OPERACION"},
        {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSinModi, Nulo::Ninguno, 0,
         "IDENTIFICACION"},
        {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL"}};
}

}  // namespace

// Returns the one catalogue of this table by reference. The first call does all the work,
// including the name lookups for the copy order; later calls only return the finished object.
const Catalogo& CatalogoRomaneosSalida() {
    // The lambda is there because ordenCopia depends on the catalogue's own columns: they have to
    // be in place before their positions can be looked up, which a plain list of initialisers
    // would not express as clearly. It is called on the spot, and since cat is a local static it
    // runs once, even if several threads arrive together. Being const afterwards, cat cannot be
    // adjusted later, so further derived values belong inside the lambda.
    static const Catalogo cat = [] {
        // The key is named here as well as flagged with kClave in the column list, and the two
        // must agree: UenRomaneo, NumeroRomaneo and Secuencia carry the flag. Two rows may
        // therefore share UEN and number, say 1 and 500, and differ only in Secuencia. Names must
        // be spelled as in the column list, which mixes cases (Secuencia, but TIPOSALIDA). The
        // initialisers have to keep the declaration order of Catalogo, with clave after
        // metodoBaja.
        Catalogo c{.clase = "CLS_RomaneosSalida",
                   .registro = "RomaneoSalida",
                   .tabla = "ROMANEOSSALIDA",
                   .columnas = columnasRomaneosSalida(),
                   .alta = "Alta_RomaneosSalida",
                   .modi = "Modi_RomaneosSalida",
                   .baja = "Baja_RomaneosSalida",
                   .metodoAlta = "Alta_RomaneoSalida",
                   .metodoModi = "Modi_RomaneoSalida",
                   .metodoBaja = "Baja_RomaneoSalida",
                   .clave = {"UenRomaneo", "NumeroRomaneo", "Secuencia"},
                   .mensajeLectura = "No se Puede Leer el Registro de ROMANEOSSALIDA Seleccionado",
                   .nombreEscritura = "ROMANEOSSALIDA",
                   .retornoBaja = true};
        // SAL_SECUENCIA and SAL_TIPOSALIDA are read right after SAL_NUMEROROMANEO.
        c.ordenCopia = OrdenCopia(c.columnas.size(), IndicePropiedad(c, "NumeroRomaneo"),
                                  {IndicePropiedad(c, "Secuencia"), IndicePropiedad(c, "TIPOSALIDA")});
        // By now the copy order is set. Counting from 0, NumeroRomaneo is at 1, Secuencia at 88
        // and TIPOSALIDA at 6, so the order asked for begins 0, 1, 88, 6 and then goes on with 2,
        // 3, 4, 5, 7. Inserting a column shifts these positions without any edit here, because
        // they are looked up by name; renaming one of the three properties does need the lookup
        // changed too.
        return c;
    }();
    // The reference stays valid until static objects are destroyed at exit, so callers need not
    // copy the long column list.
    return cat;
}

namespace {

// Runs the catalogue function during static initialisation. Going through a function rather than a
// global catalogue means the description is built on demand, whatever order the source files are
// initialised in.
const Registracion kRomaneosSalida{CatalogoRomaneosSalida()};

}  // namespace

}  // namespace registros
