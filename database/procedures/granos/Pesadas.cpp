// The weighings' catalogue (PESADAS), their procedures and their numbering GETS_NUMEROPESADA (see
// CatalogosGranos.h).
#include "database/procedures/Procedures.h"
#include "database/procedures/granos/CatalogosGranos.h"
#include "platform/db/Error.h"

namespace registros {

namespace {

// One entry per column of PESADAS, then the three TRA_ values. The position of an entry is also
// the position of its value in the list numerarPesada gets, so TipoPesada is at 0, UENPESADA at 3,
// Pesada at 4 and Operacion at 7. The code below finds them by property name, so entries may move,
// but a renamed property must be renamed in those lookups and in the catalogue's clave too.
std::vector<Columna> columnasPesadas() {
    // Four entries carry kClave: TipoPesada, UENPESADA, Pesada and Operacion, the same four that
    // clave names in CatalogoPesadas. Pesada adds kSalidaAlta because its number may be drawn
    // during the insert and has to go back to the caller. PES_OPERACION and TRA_OPERACION would
    // both shorten to OPERACION, so each states its own last name, OPERASION and OPERACION.
    return {{"TipoPesada", "PES_TIPOPESADA", Tipo::Texto, 1, kClave},
            {"TipoOperacion", "PES_TIPOOPERACION", Tipo::Corto},
            {"Fecha", "PES_FECHA", Tipo::Fecha},
            {"UENPESADA", "PES_UENPESADA", Tipo::Corto, 0, kClave},
            {"Pesada", "PES_PESADA", Tipo::Entero, 0, kClave | kSalidaAlta},
            {"Campania", "PES_CAMPANIA", Tipo::Corto},
            {"CARGA", "PES_CARGA", Tipo::Corto},
            {"Operacion", "PES_OPERACION", Tipo::Texto, 1, kClave, Nulo::Ninguno, 0, "OPERASION"},
            {"ORIGENPESADA", "PES_ORIGENPESADA", Tipo::Texto, 1},
            {"TIPOVEHICULO", "PES_TIPOVEHICULO", Tipo::Texto, 1},
            {"CHAPA", "PES_CHAPA", Tipo::Texto, 8},
            {"PROCEDENCIA", "PES_PROCEDENCIA", Tipo::Corto},
            {"DESTINO", "PES_DESTINO", Tipo::Corto},
            {"LUGARENTREGA", "PES_LUGARENTREGA", Tipo::Corto},
            {"FECHATARA", "PES_FECHATARA", Tipo::Fecha},
            {"HORATARA", "PES_HORATARA", Tipo::Hora},
            {"FECHABRUTO", "PES_FECHABRUTO", Tipo::Fecha},
            {"HORABRUTO", "PES_HORABRUTO", Tipo::Hora},
            {"BRUTO", "PES_BRUTO", Tipo::Entero, 0, kPesoBalanza},
            {"TARA", "PES_TARA", Tipo::Entero, 0, kPesoBalanza},
            {"NETO", "PES_NETO", Tipo::Entero, 0, kPesoBalanza},
            {"UENPLANTA", "PES_UENPLANTA", Tipo::Corto},
            {"PLANTA", "PES_PLANTA", Tipo::Corto},
            {"SILO", "PES_SILO", Tipo::Corto},
            {"UENPRODUCTOR", "PES_UENPRODUCTOR", Tipo::Corto},
            {"CODIGOPRODUCTOR", "PES_CODIGOPRODUCTOR", Tipo::Entero},
            {"UENTRANSPORTISTA", "PES_UENTRANSPORTISTA", Tipo::Corto},
            {"CODIGOTRANSPORTISTA", "PES_CODIGOTRANSPORTISTA", Tipo::Entero},
            {"CODIGOCONDUCTOR", "PES_CODIGOCONDUCTOR", Tipo::Entero},
            {"UENCOMPRADOR", "PES_UENCOMPRADOR", Tipo::Corto},
            {"CODIGOCOMPRADOR", "PES_CODIGOCOMPRADOR", Tipo::Entero},
            {"UENCORREDOR", "PES_UENCORREDOR", Tipo::Corto},
            {"CODIGOCORREDOR", "PES_CODIGOCORREDOR", Tipo::Entero},
            {"UENREPRESENTANTE", "PES_UENREPRESENTANTE", Tipo::Corto},
            {"CODIGOREPRESENTANTE", "PES_CODIGOREPRESENTANTE", Tipo::Entero},
            {"TIPOCARTAPORTE", "PES_TIPOCARTAPORTE", Tipo::Texto, 2},
            {"CODIGOCARTAPORTE", "PES_CODIGOCARTAPORTE", Tipo::Texto, 5},
            {"LETRACARTAPORTE", "PES_LETRACARTAPORTE", Tipo::Texto, 1},
            {"SUCUCARTAPORTE", "PES_SUCUCARTAPORTE", Tipo::Corto},
            {"NUMECARTAPORTE", "PES_NUMECARTAPORTE", Tipo::Entero},
            {"UENCONTRATO", "PES_UENCONTRATO", Tipo::Corto},
            {"CONTRATO", "PES_CONTRATO", Tipo::Entero},
            {"FLETE", "PES_FLETE", Tipo::Marca},
            {"HUMEDAD", "PES_HUMEDAD", Tipo::Doble, 0, kPorcentaje},
            {"ZARANDEO", "PES_ZARANDEO", Tipo::Marca},
            {"ZARANDEOPORC", "PES_ZARANDEOPORC", Tipo::Doble, 0, kPorcentaje},
            {"FUMIGADA", "PES_FUMIGADA", Tipo::Marca},
            {"VOLATIL", "PES_VOLATIL", Tipo::Doble, 0, kPorcentaje},
            {"DETALLE", "PES_DETALLE", Tipo::Texto, 80},
            {"PLANILLA", "PES_PLANILLA", Tipo::Entero},
            {"ESTADO", "PES_ESTADO", Tipo::Texto, 1, kEnBaja},
            {"Servicios", "PES_SERVICIOS", Tipo::Entero},
            {"TIPOREMITO", "PES_TIPOREMITO", Tipo::Texto, 2},
            {"CODIGOREMITO", "PES_CODIGOREMITO", Tipo::Texto, 5},
            {"LETRAREMITO", "PES_LETRAREMITO", Tipo::Texto, 1},
            {"SUCURSALREMITO", "PES_SUCURSALREMITO", Tipo::Corto},
            {"NUMEROREMITO", "PES_NUMEROREMITO", Tipo::Entero},
            {"CONVENIOTARIFA", "PES_CONVENIOTARIFA", Tipo::Corto},
            {"KMSASFALTO", "PES_KMSASFALTO", Tipo::Corto, 0, kNoNegativo},
            {"KMSTIERRA", "PES_KMSTIERRA", Tipo::Corto, 0, kNoNegativo},
            {"KMSDESTINO", "PES_KMSDESTINO", Tipo::Corto, 0, kNoNegativo},
            {"CONDICIONCEREAL", "PES_CONDICIONCEREAL", Tipo::Corto},
            {"IMPORTEPESADA", "PES_IMPORTEPESADA", Tipo::Doble, 0, kTarifa},
            {"CONDICIONPAGO", "PES_CONDICIONPAGO", Tipo::Texto, 2, 0, Nulo::Guardado},
            {"OBSERVACIONES", "PES_OBSERVACIONES", Tipo::Variante, 0, 0, Nulo::Guardado},
            {"UENCUENTASERVICIOS", "PES_UENCUENTASERVICIOS", Tipo::Corto},
            {"CODIGOCUENTASERVICIOS", "PES_CODIGOCUENTASERVICIOS", Tipo::Entero},
            {"KILOSPROCEDENCIA", "PES_KILOSPROCEDENCIA", Tipo::Entero, 0, kNoNegativo},
            {"UENTRASLADO", "PES_UENTRASLADO", Tipo::Corto},
            {"TIPOCERTIFICADO", "PES_TIPOCERTIFICADO", Tipo::Texto, 2},
            {"CODIGOCERTIFICADO", "PES_CODIGOCERTIFICADO", Tipo::Texto, 5},
            {"LETRACERTIFICADO", "PES_LETRACERTIFICADO", Tipo::Texto, 1},
            {"SUCURSALCERTIFICADO", "PES_SUCURSALCERTIFICADO", Tipo::Corto},
            {"NUMEROCERTIFICADO", "PES_NUMEROCERTIFICADO", Tipo::Entero},
            {"RUBROARTICULO", "PES_RUBROARTICULO", Tipo::Texto, 3},
            {"SUBRUBROARTICULO", "PES_SUBRUBROARTICULO", Tipo::Texto, 3},
            {"CODIGOARTICULO", "PES_CODIGOARTICULO", Tipo::Corto},
            {"ESTABLECIMIENTO", "PES_ESTABLECIMIENTO", Tipo::Corto},
            {"LOTE", "PES_LOTE", Tipo::Corto},
            {"BRUTOAUTOMATICO", "PES_BRUTOAUTOMATICO", Tipo::Entero, 0, kPesoBalanza},
            {"TARAAUTOMATICO", "PES_TARAAUTOMATICO", Tipo::Entero, 0, kPesoBalanza},
            {"NETOAUTOMATICO", "PES_NETOAUTOMATICO", Tipo::Entero, 0, kPesoBalanza},
            {"Secuencia", "PES_SECUENCIA", Tipo::Corto},
            {"ADICIONALTIERRA", "PES_ADICIONALTIERRA", Tipo::Doble, 0, kTarifa},
            {"ADICIONALCEREAL", "PES_ADICIONALCEREAL", Tipo::Doble, 0, kTarifa},
            {"TARIFATOTAL", "PES_TARIFATOTAL", Tipo::Doble, 0, kTarifa},
            {"TARIFATIERRA", "PES_TARIFATIERRA", Tipo::Doble, 0, kTarifa},
            {"AFORADO", "PES_AFORADO", Tipo::Marca},
            {"KILOSAFORADO", "PES_KILOSAFORADO", Tipo::Entero, 0, kNoNegativo},
            {"CAUSAAFORADO", "PES_CAUSAAFORADO", Tipo::Texto, 30},
            {"KMSTIERRAFLETEDESTINO", "PES_KMSTIERRAFLETEDESTINO", Tipo::Corto, 0, kNoNegativo},
            {"ADICIONALTIERRAFLETEDESTINO", "PES_ADICIONALTIERRAFLETEDESTINO", Tipo::Doble, 0, kTarifa},
            {"ADICIONALCEREALFLETEDESTINO", "PES_ADICIONALCEREALFLETEDESTINO", Tipo::Doble, 0, kTarifa},
            {"TARIFATOTALFLETEDESTINO", "PES_TARIFATOTALFLETEDESTINO", Tipo::Doble, 0, kTarifa},
            {"TARIFATIERRAFLETEDESTINO", "PES_TARIFATIERRAFLETEDESTINO", Tipo::Doble, 0, kTarifa},
            {"CODIGOCONVENIOFLETE", "PES_CODIGOCONVENIOFLETE", Tipo::Corto},
            {"KMSASFALTOFLETE", "PES_KMSASFALTOFLETE", Tipo::Corto, 0, kNoNegativo},
            {"KMSTIERRAFLETE", "PES_KMSTIERRAFLETE", Tipo::Corto, 0, kNoNegativo},
            {"ADICIONALTIERRAFLETE", "PES_ADICIONALTIERRAFLETE", Tipo::Doble, 0, kTarifa},
            {"ADICIONALCEREALFLETE", "PES_ADICIONALCEREALFLETE", Tipo::Doble, 0, kTarifa},
            {"TARIFATOTALFLETE", "PES_TARIFATOTALFLETE", Tipo::Doble, 0, kTarifa},
            {"TARIFATIERRAFLETE", "PES_TARIFATIERRAFLETE", Tipo::Doble, 0, kTarifa},
            {"AforadoFlete", "PES_AFORADOFLETE", Tipo::Marca},
            {"KILOSAFORADOFLETE", "PES_KILOSAFORADOFLETE", Tipo::Entero, 0, kNoNegativo},
            {"CAUSAAFORADOFLETE", "PES_CAUSAAFORADOFLETE", Tipo::Texto, 30},
            {"OBSERVACIONESFLETE", "PES_OBSERVACIONESFLETE", Tipo::Texto, 255},
            {"ORIGENMERCADERIA", "PES_ORIGENMERCADERIA", Tipo::Corto},
            {"MOTIVOENTRADASALIDA", "PES_MOTIVOENTRADASALIDA", Tipo::Corto},
            {"MERMAZARANDEO", "PES_MERMAZARANDEO", Tipo::Entero, 0, kNoNegativo},
            {"MERMAHUMEDAD", "PES_MERMAHUMEDAD", Tipo::Entero, 0, kNoNegativo},
            {"MERMAMANIPULEO", "PES_MERMAMANIPULEO", Tipo::Entero, 0, kNoNegativo},
            {"MERMAVOLATIL", "PES_MERMAVOLATIL", Tipo::Entero, 0, kNoNegativo},
            {"OTRASMERMAS", "PES_OTRASMERMAS", Tipo::Entero, 0, kNoNegativo},
            {"DIRECTOFABRICA", "PES_DIRECTOFABRICA", Tipo::Marca},
            {"MEZCLA", "PES_MEZCLA", Tipo::Marca},
            {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 2, 0, Nulo::Ninguno, 0, "OPERACION"},
            {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSinModi, Nulo::Ninguno, 0,
             "IDENTIFICACION"},
            {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL"}};
}

// Our insert of a weighing given number 0 draws it from the numbering; the procedure gives back the
// number it stored. A numbering that gives none refuses the insert: no weighing 0.
void numerarPesada(db::Connection& cn, db::Params& valores) {
    // The catalogue holds this function as its antesDeAlta, and this function asks for the
    // catalogue in turn. That works because the call comes with an insert, when the catalogue is
    // already built; calling it while the catalogue is being built would enter the same static
    // again.
    const Catalogo& cat = CatalogoPesadas();
    // A reference, not a copy: the assignment at the end must land in the caller's list. The list
    // must not grow or shrink while it is held.
    db::Value& pesada = valores[IndicePropiedad(cat, "Pesada")];
    // Null and 0 both ask for a number. Other values are kept and the counter is not touched, so a
    // number taken earlier through GETS_NUMEROPESADA and sent with the insert is not drawn a
    // second time.
    if (!pesada.isNull() && pesada.toInt32() != 0) return;
    // Type, operation and UEN together choose the counter; each combination has a sequence of its
    // own.
    const std::string tipo = valores[IndicePropiedad(cat, "TipoPesada")].toText();
    const std::string operacion = valores[IndicePropiedad(cat, "Operacion")].toText();
    const std::int16_t uen = valores[IndicePropiedad(cat, "UENPESADA")].toInt16();
    // Drawn on the insert's own connection, so that the increment and the new weighing belong to
    // the same transaction: if the save is rolled back, the number goes back with it.
    const std::int32_t numero = SiguienteNumeroPesada(cn, tipo, operacion, uen);
    // The refusal comes before the assignment, so the values stay as the caller sent them. For
    // type P, operation E and UEN 3 the text starts "El numerador de pesadas P de entrada de la
    // UEN 3".
    if (numero < 1)
        throw db::ProcedureRefusal(
            db::ErrorKind::BadArgument,
            "El " + NombreNumeracionPesadas(tipo, operacion, uen) + " está por debajo de 0: no da número.");
    pesada = db::Value(numero);
}

}  // namespace

// Built on the first call and shared from then on; callers get a reference that stays valid until
// the program ends. Being a static inside the function, it is ready whenever it is first asked
// for, including from the registration below, which runs during static initialization.
const Catalogo& CatalogoPesadas() {
    // A lambda builds it because the copy order depends on the finished column list: the positions
    // can be looked up only once c.columnas is filled.
    static const Catalogo cat = [] {
        // The designated fields must stay in the order in which Catalogo declares them, or this
        // does not compile. The key is listed as type, operation, UEN and number, which is not the
        // order of the columns.
        Catalogo c{.clase = "CLS_Pesadas",
                   .registro = "Pesadas",
                   .tabla = "PESADAS",
                   .columnas = columnasPesadas(),
                   .alta = "Alta_Pesadas",
                   .modi = "Modi_Pesadas",
                   .baja = "Baja_Pesadas",
                   .metodoAlta = "Alta_Pesada",
                   .metodoModi = "Modi_Pesada",
                   .metodoBaja = "Baja_Pesada",
                   .clave = {"TipoPesada", "Operacion", "UENPESADA", "Pesada"},
                   .mensajeLectura = "No se Puede Leer el Registro de Pesadas Seleccionado",
                   .nombreEscritura = "Pesada",
                   .accionAlta = "Grabar",
                   .lecturaConError = true,
                   .retornoBaja = true,
                   .antesDeAlta = numerarPesada};
        // KMSTIERRAFLETEDESTINO is read right after Secuencia.
        c.ordenCopia = OrdenCopia(c.columnas.size(), IndicePropiedad(c, "Secuencia"),
                                  {IndicePropiedad(c, "KMSTIERRAFLETEDESTINO")});
        // With the present list Secuencia is at position 82 and KMSTIERRAFLETEDESTINO at 90. Both
        // are looked up by name, so a column added before them needs no change in the copy order.
        return c;
    }();
    return cat;
}

// The counter's name for messages, without an article, so the caller can set it into its own
// sentence: "P", "S" and 2 give "numerador de pesadas P de salida de la UEN 2".
std::string NombreNumeracionPesadas(const std::string& tipo, const std::string& operacion, std::int16_t uen) {
    // An operation other than E or S is shown by its code, so "X" reads "de operación X".
    const std::string direccion = operacion == "E"   ? "de entrada"
                                  : operacion == "S" ? "de salida"
                                                     : "de operación " + operacion;
    return "numerador de pesadas " + tipo + " " + direccion + " de la UEN " + std::to_string(uen);
}

// Returns the next number of the counter, or 0 when it gives none; both callers test for less than
// 1. It tries the increment first, then looks whether the counter exists, and creates it and
// increments again if it does not. The row stays held only while the caller's transaction is open.
std::int32_t SiguienteNumeroPesada(db::Connection& cn, const std::string& tipo, const std::string& operacion,
                                   std::int16_t uen) {
    // Same order as the question marks in the increment, in the lookup and in the search for the
    // highest weighing: type, operation, UEN.
    const db::Params clave{db::Value(tipo), db::Value(operacion), db::Value(uen)};
    // One round trip per number: the increment hands the number back, and holds the counter's row for
    // the rest of the save (a second station waits here for this one's save, then takes the next). A
    // counter stored below 0 is not advanced: its next number would be below 1.
    const char* kTomar =
        "UPDATE PESADASNUMERACION SET PNU_ULTIMONUMERO = PNU_ULTIMONUMERO + 1 WHERE PNU_TIPOPESADA = ? AND "
        "PNU_OPERACION = ? AND PNU_UEN = ? AND PNU_ULTIMONUMERO >= 0 RETURNING PNU_ULTIMONUMERO";
    // A counter at 41 becomes 42 and 42 is returned; one at 0 gives 1. No row back means that the
    // counter is missing or was not advanced, which the next query tells apart.
    if (db::RecordSet tomado = cn.query(kTomar, clave); !tomado.eof()) return tomado.field(0).toInt32();
    const char* kGuardado =
        "SELECT PNU_ULTIMONUMERO FROM PESADASNUMERACION WHERE PNU_TIPOPESADA = ? AND PNU_OPERACION = ? AND "
        "PNU_UEN = ?";
    // A counter that is there but gave no row ends here with 0, before a starting value is worked
    // out.
    if (!cn.query(kGuardado, clave).eof()) return 0;
    // The first number of this counter follows the weighings, and for the own ones the weigh tickets
    // of that direction, already stored. The counter is created only when missing: two stations
    // starting it at once both go on to the one row (the second waits for the first's save on its
    // key), and the increment gives each a number of its own.
    std::int32_t ultimo =
        cn.scalar(
              "SELECT COALESCE(MAX(PES_PESADA), 0) FROM PESADAS WHERE PES_TIPOPESADA = ? AND "
              "PES_OPERACION = ? AND PES_UENPESADA = ?",
              clave)
            .toInt32();
    // Both operations are tested here because the choice below has just two branches: without the
    // test, an operation other than E or S would be numbered after the exit tickets.
    if (tipo == "P" && (operacion == "E" || operacion == "S")) {
        const std::string sql = operacion == "E"
                                    ? "SELECT COALESCE(MAX(ROE_NUMEROROMANEO), 0) FROM ROMANEOSENTRADA WHERE "
                                      "ROE_UENROMANEO = ?"
                                    : "SELECT COALESCE(MAX(SAL_NUMEROROMANEO), 0) FROM ROMANEOSSALIDA WHERE "
                                      "SAL_UENROMANEO = ?";
        // The higher of the two wins, so the new number repeats neither. With weighings up to 120
        // and tickets up to 135 the counter starts at 135 and the first number is 136. COALESCE
        // turns an empty table into 0, so no Null reaches the conversion.
        ultimo = std::max(ultimo, cn.scalar(sql, {db::Value(uen)}).toInt32());
    }
    // Stores the last number used, not the next one: with nothing stored yet it is 0, and the
    // increment that follows gives 1. DO NOTHING depends on a unique key over type, operation and
    // UEN; without one, two stations could each add a row.
    cn.execute(
        "INSERT INTO PESADASNUMERACION (PNU_TIPOPESADA, PNU_OPERACION, PNU_UEN, PNU_ULTIMONUMERO) "
        "VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
        {db::Value(tipo), db::Value(operacion), db::Value(uen), db::Value(ultimo)});
    // The number comes from the stored row and not from ultimo, which another station may have
    // overtaken: if both worked out 135, one gets 136 and the other 137.
    db::RecordSet tomado = cn.query(kTomar, clave);
    // Still no row when the stored counter is below 0, for instance when it was started from
    // weighings whose highest number is negative.
    return tomado.eof() ? 0 : tomado.field(0).toInt32();
}

namespace {

// Constructing this object registers the catalogue; no other code here refers to it by name.
const Registracion kPesadas{CatalogoPesadas()};

// GETS_NUMEROPESADA: no number (Null) from a counter stored below 0; the caller tells why.
void numeroPesada(db::ProcedureCall& c) {
    // Each call that gives a number advances the counter, even if no weighing is stored with it
    // afterwards. The number that arrives in the fourth argument is not read.
    const std::int32_t numero =
        SiguienteNumeroPesada(c.connection(), c.arg(0).toText(), c.arg(1).toText(), c.arg(2).toInt16());
    // Turns the 0 that means no number into Null, so the caller cannot take it for a weighing's
    // number.
    c.setOutput(3, numero < 1 ? db::Value() : db::Value(numero));
}

// The order of the parameters is what numeroPesada relies on: it reads 0 to 2 by position and
// writes 3. SUCURSALCOMPROBANTE carries the UEN of the counter, and NUMEROCOMPROBANTE brings the
// number back.
const db::Registration kNumeroPesada{{"GETS_NUMEROPESADA",
                                      {{"TIPOPESADA", db::adVarChar},
                                       {"@OPERACION", db::adVarChar},
                                       {"SUCURSALCOMPROBANTE", db::adInteger},
                                       {"NUMEROCOMPROBANTE", db::adInteger, db::Direction::InputOutput}},
                                      std::nullopt,
                                      numeroPesada}};

}  // namespace

}  // namespace registros
