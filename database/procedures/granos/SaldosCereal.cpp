// The grain balances' catalogue (SALDOSCEREAL) and their procedures (see CatalogosGranos.h). A balance is
// named by eight values: account, grain, campaign, plant UEN, plant, silo and balance type.
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

// Balances stored before the table had its later columns hold nulls there: they read as empty.
std::vector<Columna> columnasSaldosCereal() {
    // The eight key columns use Nulo::Ninguno and the other eleven Nulo::Guardado, so a new
    // non-key column that old rows lack should follow the latter. The key is not contiguous:
    // TipoSaldo is fifth, while plant and silo come after ORIGENSALDO. Neither KilosSaldo nor
    // CANCELAKILOS carries kNoNegativo, unlike the net kilos of ROMANEOSSALIDA.
    return {
        {"UenCuenta", "SCA_UENCUENTA", Tipo::Corto, 0, kClave, Nulo::Ninguno, 0, "UENCUENTA"},
        {"NumeroCuenta", "SCA_NUMEROCUENTA", Tipo::Entero, 0, kClave, Nulo::Ninguno, 0, "NUMEROCUENTA"},
        {"CEREAL", "SCA_CEREAL", Tipo::Corto, 0, kClave, Nulo::Ninguno, 0, "CEREAL"},
        {"Campania", "SCA_CAMPANIA", Tipo::Corto, 0, kClave, Nulo::Ninguno, 0, "CAMPANIA"},
        {"TipoSaldo", "SCA_TIPOSALDO", Tipo::Texto, 1, kClave, Nulo::Ninguno, 0, "TipoSaldo"},
        {"Fecha", "SCA_FECHA", Tipo::Fecha, 0, 0, Nulo::Guardado, 0, "FECHA"},
        {"KilosSaldo", "SCA_KILOSSALDO", Tipo::Entero, 0, 0, Nulo::Guardado, 0, "KILOSSALDO"},
        {"CANCELACEREAL", "SCA_CANCELACEREAL", Tipo::Corto, 0, 0, Nulo::Guardado, 0, "CANCELACEREAL"},
        {"CANCELACAMPANIA", "SCA_CANCELACAMPANIA", Tipo::Corto, 0, 0, Nulo::Guardado, 0, "CANCELACAMPANIA"},
        {"CANCELAKILOS", "SCA_CANCELAKILOS", Tipo::Entero, 0, 0, Nulo::Guardado, 0, "CANCELAKILOS"},
        {"CANCELAFECHA", "SCA_CANCELAFECHA", Tipo::Fecha, 0, 0, Nulo::Guardado, 0, "CANCELAFECHA"},
        {"OBSERVACIONES", "SCA_OBSERVACIONES", Tipo::Texto, 40, 0, Nulo::Guardado, 0, "OBSERVACIONES"},
        {"ORIGENSALDO", "SCA_ORIGENSALDO", Tipo::Texto, 1, 0, Nulo::Guardado, 0, "ORIGENSALDO"},
        {"UENPLANTA", "SCA_UENPLANTA", Tipo::Corto, 0, kClave, Nulo::Ninguno, 0, "UENPLANTA"},
        {"CODIGOPLANTA", "SCA_CODIGOPLANTA", Tipo::Entero, 0, kClave, Nulo::Ninguno, 0, "CODIGOPLANTA"},
        {"CODIGOSILO", "SCA_CODIGOSILO", Tipo::Corto, 0, kClave, Nulo::Ninguno, 0, "CODIGOSILO"},
        {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, 0, Nulo::Guardado, 0, "OPERACION"},
        {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, 0, Nulo::Guardado, 0, "IDENTIFICACION"},
        {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Guardado, 0, "SUCURSAL", 0, "UEN"}};
}

}  // namespace

// Returns the shared description of the balances table, built on the first call.
const Catalogo& CatalogoSaldosCereal() {
    // The key order here differs from the column order: TipoSaldo goes last, after plant and silo.
    // The message keys differ too. claveMensaje leaves out plant and silo, so balances of one
    // account in silos 1 and 2 give the same five values, whereas claveMensajeBaja lists all eight
    // and tells them apart. A change to the key has to be carried into these lists by hand.
    static const Catalogo cat{
        .clase = "CLS_SaldosCereal",
        .registro = "SaldosCereal",
        .tabla = "SALDOSCEREAL",
        .columnas = columnasSaldosCereal(),
        .alta = "Alta_SaldosCereal",
        .modi = "Modi_SaldosCereal",
        .baja = "Baja_SaldosCereal",
        .clave = {"UenCuenta", "NumeroCuenta", "CEREAL", "Campania", "UENPLANTA", "CODIGOPLANTA",
                  "CODIGOSILO", "TipoSaldo"},
        .mensajeLectura = "No se Puede Leer el Registro de SaldosCereal Seleccionado",
        .nombreEscritura = "SaldosCereal",
        .lecturaConError = true,
        .retornoBaja = true,
        .claveMensaje = {"UenCuenta", "NumeroCuenta", "CEREAL", "Campania", "TipoSaldo"},
        .claveMensajeBaja = {"UenCuenta", "NumeroCuenta", "CEREAL", "Campania", "UENPLANTA", "CODIGOPLANTA",
                             "CODIGOSILO", "TipoSaldo"}};
    return cat;
}

namespace {

// Registers the balances' catalogue at program start; the call in its initialiser makes sure the
// catalogue exists first.
const Registracion kSaldosCereal{CatalogoSaldosCereal()};

}  // namespace

}  // namespace registros
