/*
 * Computes the withholding on a grain barter and picks the tax items and voucher codes that go
 * with it. The two Calcular functions share one path: BaseInsumosCanje adds up the exchanged
 * inputs, LeerImpuesto supplies rate and minimum, and ImporteRetencion settles the amount.
 * LeerEstadoRG2300 reads a taxpayer's registry row, whose state is the kind of value the item
 * choosers branch on. Sums stay in exact decimals and become double once the base is complete.
 */
#include "business/RetencionesCanje.h"

#include "platform/db/Connection.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <stdexcept>

namespace business {

namespace {

// ROUND(a x b / c, 2) on exact decimals, halves away from zero, as the server computes it.
db::Currency proporcionRedondeada(db::Currency a, db::Currency b, db::Currency c) {
    // The product of two 64-bit unit counts can exceed 64 bits, hence the 128-bit arithmetic.
    __int128 numerador = static_cast<__int128>(a.units) * b.units;
    // A unit is a ten-thousandth. For 1 x 2 / 3: 200000000 / 3000000 is 66 with remainder 2000000,
    // which rounds up to 67 cents, or 0.67. `c` must not be 0; the caller checks that.
    __int128 denominador = static_cast<__int128>(c.units) * 100;  // the result in cents
    // A positive denominator leaves the sign in the numerator alone, which the rounding below
    // relies on.
    if (denominador < 0) numerador = -numerador, denominador = -denominador;
    __int128 cociente = numerador / denominador, resto = numerador % denominador;
    if (resto < 0) resto = -resto;
    // Integer division truncates toward zero, so a half or more moves the quotient one cent
    // further from zero. The sign comes from the numerator because a quotient of 0 has lost it.
    if (2 * resto >= denominador) cociente += numerador < 0 ? -1 : 1;
    return db::Currency::fromUnits(static_cast<std::int64_t>(cociente * 100));
}

std::string mayusculas(std::string_view texto) {
    return os::asciiUpper(os::trimSpaces(texto));
}

}  // namespace

// The master table is tested before the input type, so an "SA" input held in one of these two
// tables is still reduced to its net share.
db::Currency ImporteInsumoCanje(const InsumoCanje& insumo) {
    std::string tabla = mayusculas(insumo.tablaMaestra);
    if (tabla == "FACTURAVENTACABEZA" || tabla == "PARCIALCABEZA") {
        // An input whose voucher was not found by the joins has null totals and adds nothing to
        // the base.
        if (!insumo.importe || !insumo.totalComprobante || !insumo.netoComprobante) return {};
        if (insumo.totalComprobante->units == 0)
            throw std::domain_error("El comprobante " + insumo.descripcion +
                                    " tiene importe total 0: no se puede calcular la base del canje");
        // Scales the exchanged amount by the voucher's net part: 605 out of a total of 1210 with
        // net 1000 gives 500.
        return proporcionRedondeada(*insumo.importe, *insumo.netoComprobante, *insumo.totalComprobante);
    }
    // Inputs of type "SA" count in full; the rest add 0.
    if (os::trimSpaces(insumo.tipoInsumo) == "SA" && insumo.importe) return *insumo.importe;
    return {};
}

namespace {

// Each exchanged input with the totals of its sales invoice and of its partial voucher; the table
// of its voucher code says which of the two counts.
constexpr const char* kSqlInsumosCanje =
    "SELECT TCC_TCB_COM_TABLAMAESTRA, CEC_COMPROBANTEINSUMOTIPO, CEC_COMPROBANTEINSUMOCODIGO, "
    "CEC_COMPROBANTEINSUMOLETRA, CEC_COMPROBANTEINSUMOSUCURSAL, CEC_COMPROBANTEINSUMONUMERO, "
    "CEC_COMPROBANTEINSUMOIMPORTE, "
    "FVE_IMPORTETOTAL, FVE_IMPORTETOTAL - FVE_IMPUESTOIMPORTE01 - FVE_IMPORTEPERIIBB - FVE_IMPORTEPERIVA "
    "- FVE_IMPORTEACRIVA - FVE_IMPORTEIVA AS FVE_NETO, "
    "PAV_IMPORTETOTAL, PAV_IMPORTETOTAL - PAV_IMPORTEIVA - PAV_IMPORTEACRIVA - PAV_IMPORTEPERIVA "
    "- PAV_IMPORTEPERIIBB AS PAV_NETO "
    "FROM COMPROBANTESENCANJE "
    "INNER JOIN IETCOMPROBTCODIGO ON TCC_TIPO = CEC_COMPROBANTEINSUMOTIPO AND TCC_CODIGO = "
    "CEC_COMPROBANTEINSUMOCODIGO "
    "LEFT JOIN FACTURAVENTACABEZA ON FVE_TIPOCOMPROBANTE = CEC_COMPROBANTEINSUMOTIPO "
    "AND FVE_CODIGOCOMPROBANTE = CEC_COMPROBANTEINSUMOCODIGO AND FVE_LETRACOMPROBANTE = "
    "CEC_COMPROBANTEINSUMOLETRA "
    "AND FVE_SUCURSALCOMPROBANTE = CEC_COMPROBANTEINSUMOSUCURSAL AND FVE_NUMEROCOMPROBANTE = "
    "CEC_COMPROBANTEINSUMONUMERO "
    "AND FVE_FECHA = CEC_COMPROBANTEINSUMOFECHA AND FVE_CODIGOUENCTA = CEC_UENCUENTA AND FVE_CODIGOMAE = "
    "CEC_CODIGOCUENTA "
    "LEFT JOIN PARCIALCABEZA ON PAV_TIPOCOMPROBANTE = CEC_COMPROBANTEINSUMOTIPO "
    "AND PAV_CODIGOCOMPROBANTE = CEC_COMPROBANTEINSUMOCODIGO AND PAV_LETRACOMPROBANTE = "
    "CEC_COMPROBANTEINSUMOLETRA "
    "AND PAV_SUCURSALCOMPROBANTE = CEC_COMPROBANTEINSUMOSUCURSAL AND PAV_NUMEROCOMPROBANTE = "
    "CEC_COMPROBANTEINSUMONUMERO "
    "AND PAV_FECHA = CEC_COMPROBANTEINSUMOFECHA AND PAV_CODIGOUENCTA = CEC_UENCUENTA AND PAV_CODIGOMAE = "
    "CEC_CODIGOCUENTA "
    "WHERE CEC_UENCUENTA = ? AND CEC_CODIGOCUENTA = ? AND CEC_TIPOCONTRATO = ? AND CEC_UENCONTRATO = ? "
    "AND CEC_NUMEROCONTRATO = ? AND CEC_SECUENCIACONTRATO = ? AND CEC_COMPROBANTECEREALTIPO = ? "
    "AND CEC_COMPROBANTECEREALCODIGO = ? AND CEC_COMPROBANTECEREALLETRA = ? AND "
    "CEC_COMPROBANTECEREALSUCURSAL = ? "
    "AND CEC_COMPROBANTECEREALNUMERO = ?";

// Null is kept apart from 0 because they end differently: a missing total adds nothing, while a
// total of 0 throws.
std::optional<db::Currency> importe(const db::Value& v) {
    if (v.isNull()) return std::nullopt;
    return v.toCurrency();
}

}  // namespace

double BaseInsumosCanje(db::Connection& conexion, const ClaveCanje& c) {
    // Without a contract there is no barter to add up, so the query is skipped.
    if (c.uenContrato == 0 && c.numeroContrato == 0) return 0;
    // The values are bound by position and must follow the order of the conditions in the query.
    db::RecordSet rs = conexion.query(
        kSqlInsumosCanje,
        {db::Value(c.uenCuenta), db::Value(c.cuenta), db::Value(c.tipoContrato), db::Value(c.uenContrato),
         db::Value(c.numeroContrato), db::Value(c.secuenciaContrato), db::Value(c.tipo), db::Value(c.codigo),
         db::Value(c.letra), db::Value(c.sucursal), db::Value(c.numero)});
    db::Currency base;
    for (; !rs.eof(); rs.moveNext()) {
        InsumoCanje insumo;
        insumo.tablaMaestra = rs["TCC_TCB_COM_TABLAMAESTRA"].toText();
        insumo.tipoInsumo = rs["CEC_COMPROBANTEINSUMOTIPO"].toText();
        insumo.importe = importe(rs["CEC_COMPROBANTEINSUMOIMPORTE"]);
        // Both vouchers are outer-joined, so the table name picks which totals to read. Other
        // tables get the PAV columns as well, but ImporteInsumoCanje does not look at them.
        bool esFactura = mayusculas(insumo.tablaMaestra) == "FACTURAVENTACABEZA";
        insumo.totalComprobante = importe(rs[esFactura ? "FVE_IMPORTETOTAL" : "PAV_IMPORTETOTAL"]);
        insumo.netoComprobante = importe(rs[esFactura ? "FVE_NETO" : "PAV_NETO"]);
        // Used just to name the voucher in the error about a total of 0.
        insumo.descripcion = insumo.tipoInsumo + " " + rs["CEC_COMPROBANTEINSUMOCODIGO"].toText() + " " +
                             rs["CEC_COMPROBANTEINSUMOLETRA"].toText() + " " +
                             rs["CEC_COMPROBANTEINSUMOSUCURSAL"].toText() + "-" +
                             rs["CEC_COMPROBANTEINSUMONUMERO"].toText();
        base = base + ImporteInsumoCanje(insumo);
    }
    return base.toDouble();
}

// A missing row is nullopt, while null rates or amounts in an existing row read as 0; callers
// treat a missing row in different ways.
std::optional<DatosImpuesto> LeerImpuesto(db::Connection& conexion, std::int16_t impuesto,
                                          std::int16_t item) {
    db::RecordSet rs = conexion.query(
        "SELECT ITO_DESCRIPCION, ITO_PORCENTAJE, ITO_TASAADICIONAL, ITO_MONTO FROM IMPUESTOS WHERE "
        "ITO_CODIGOIMPUESTO = ? AND ITO_CODIGO = ?",
        {db::Value(impuesto), db::Value(item)});
    if (rs.eof()) return std::nullopt;
    return DatosImpuesto{rs["ITO_DESCRIPCION"].toText(), rs["ITO_PORCENTAJE"].toCurrencyOr({}),
                         rs["ITO_TASAADICIONAL"].toCurrencyOr({}), rs["ITO_MONTO"].toCurrencyOr({})};
}

// State 1 and any unlisted state give item 0, which CalcularRetencionGananciasCanje takes as
// nothing to withhold.
void ObtenerCodigoCategoriaGanancias(std::int32_t estado, std::int16_t& item) {
    switch (estado) {
        case 0:
            item = 431;
            break;
        case 2:
            item = 254;
            break;
        case 3:
            item = 255;
            break;
        default:
            item = 0;
            break;
    }
}

double ImporteRetencion(double base, double alicuota, double minimo) {
    double importe = db::roundHalfEven(base * alicuota / 100, 2);
    // The minimum itself is not withheld: base 1000 at 2 percent gives 20, which becomes 0 with a
    // minimum of 20 but stays 20 with 19.99. With a minimum of 0, a negative amount also becomes
    // 0.
    return minimo >= importe ? 0 : importe;
}

double CalcularRetencionGananciasCanje(db::Connection& conexion, std::string_view estadoRegistro,
                                       const ClaveCanje& clave, double& base, double& alicuota,
                                       std::int16_t& categoria) {
    // Filled in before any early return, so the caller gets the base even when nothing is
    // withheld.
    base = BaseInsumosCanje(conexion, clave);
    alicuota = 0;
    ObtenerCodigoCategoriaGanancias(db::Value(std::string(os::trimSpaces(estadoRegistro))).toInt32(),
                                    categoria);
    if (categoria == 0) return 0;
    auto impuesto = LeerImpuesto(conexion, kImpuestoRetencionesGranos, categoria);
    // A missing tax row means rate 0 and therefore no withholding; the RG 2459 calculation throws
    // instead.
    alicuota = impuesto ? impuesto->porcentaje.toDouble() : 0;
    return ImporteRetencion(base, alicuota, impuesto ? impuesto->monto.toDouble() : 0);
}

double CalcularRetencionRG2459Canje(db::Connection& conexion, std::int16_t tipoInscripcion,
                                    const ClaveCanje& clave, double& base, double& alicuota) {
    base = BaseInsumosCanje(conexion, clave);
    auto impuesto = LeerImpuesto(conexion, kImpuestoRetencionesGranos, 1);
    if (!impuesto) throw std::runtime_error("No existe el impuesto 11, ítem 1 (RG 2459)");
    // Inscription types 0 and 3 pay the additional rate, the others the ordinary percentage. The
    // minimum is the same for both.
    bool adicional = tipoInscripcion == 0 || tipoInscripcion == 3;
    alicuota = (adicional ? impuesto->tasaAdicional : impuesto->porcentaje).toDouble();
    return ImporteRetencion(base, alicuota, impuesto->monto.toDouble());
}

namespace {

// From this date on, reading by generation date also filters by category, and the window shows the
// state and notification controls instead of the suspension ones.
const db::DateTime kInicioCategorias = db::DateTime::date(2018, 12, 1);

constexpr const char* kColumnasRG2300 =
    "M23_CUIT, M23_CODIGOCATEGORIA, M23_CATEGORIA, M23_SITUACION, M23_ESTADOCUIT, M23_CBU, "
    "M23_FECHAGENERACION, "
    "M23_FECHAVIGENCIAESTADO, M23_FECHANOTIFICACIONDFEESTADO, M23_FECHAPUBLINCLUCION, "
    "M23_FECHANOTIFICACIONDFECATEGORIA, M23_FECHAACTUCBU, M23_FECHAPUBLSUSPENCION, M23_FECHALEVASUSPENCION, "
    "M23_FECHANOTIEXCLUSION, M23_FECHAACTUREGISTRO";

// Mode "A" looks for rows in force on the date; any other mode wants the row generated on exactly
// that date. Either way the caller reads just the first row, so the order matters.
db::RecordSet leerRegistro(db::Connection& conexion, std::string_view cuit, const db::DateTime& fecha,
                           std::string_view modoLectura, bool esLPG) {
    // "LPG" works with category 1 and every other settlement code with the remaining categories.
    const std::string categoria = esLPG ? " AND M23_CODIGOCATEGORIA = 1" : " AND M23_CODIGOCATEGORIA <> 1";
    const std::string columnas = kColumnasRG2300;
    const db::Value vCuit{cuit}, vFecha{fecha.dateOnly()};
    if (modoLectura != "A") {
        std::string sql = "SELECT " + columnas +
                          " FROM MAESTROCUENTASRG2300 WHERE M23_CUIT = ? AND M23_FECHAGENERACION = ?";
        if (fecha.dateOnly() >= kInicioCategorias) sql += categoria;
        return conexion.query(sql, {vCuit, vFecha});
    }
    // Each selection filters on one date column and exposes one as FECHA; the two differ except
    // for the CBU selection. The common alias lets the union sort on it.
    auto seleccion = [&](const char* columnaFecha, const char* condicion) {
        return "SELECT " + columnas + ", " + columnaFecha +
               " AS FECHA FROM MAESTROCUENTASRG2300 WHERE M23_CUIT = ? AND " + condicion +
               " <= ? AND M23_CODIGOCATEGORIA <> 99" + categoria;
    };
    // Sorting by category and then newest FECHA puts the row that LeerEstadoRG2300 will use on
    // top.
    std::string sql = seleccion("M23_FECHANOTIFICACIONDFEESTADO", "M23_FECHAVIGENCIAESTADO") + " UNION " +
                      seleccion("M23_FECHANOTIFICACIONDFECATEGORIA", "M23_FECHAPUBLINCLUCION") + " UNION " +
                      seleccion("M23_FECHAACTUCBU", "M23_FECHAACTUCBU") +
                      " ORDER BY M23_CATEGORIA, FECHA DESC";
    // Three selections with two placeholders each, so the pair is bound three times.
    return conexion.query(sql, {vCuit, vFecha, vCuit, vFecha, vCuit, vFecha});
}

// A registry date as a date box shows it; "" for no date (null or 1 January 1900).
std::string textoFecha(const db::Value& v, bool vacia1900) {
    if (v.isEmpty()) return {};
    db::DateTime fecha = v.toDate();
    // Without the flag, 1 January 1900 is shown like any other date; a null is empty in both
    // cases.
    if (vacia1900 && fecha.dateOnly() == db::DateTime::date(1900, 1, 1)) return {};
    return fecha.ddmmyyyy();
}

void mostrarEnVentana(ui::Form& ventana, const db::RecordSet& rs, const db::DateTime& fecha,
                      std::int32_t estado) {
    // The two groups of controls are complementary: exactly one of them is visible for a given
    // date.
    const bool nuevo = fecha.dateOnly() >= kInicioCategorias;
    for (const char* nombre :
         {"MLBLEstado", "MLBLVigenciaEstado", "MLBLNotifDFEEstado", "FTXTEstadoCUIT", "FPDTVigenciaEstado",
          "FPDTNotificacionDFEEstado", "MLBLNotfDFECategoria", "FPDTNotifDEFCategoria"})
        ventana.get<ui::Control>(nombre).setVisible(nuevo);
    for (const char* nombre : {"MLBLPublicSuspencion", "FPDTFechaPublSuspencion", "MLBLElevaExclucion",
                               "FPDTFechaElevaExclucion", "MLBLNotificaExclusion", "FPDTFechaNotiExclucion",
                               "MLBLActualizaRegistro", "FPDTFEchaActuRegistro"})
        ventana.get<ui::Control>(nombre).setVisible(!nuevo);
    auto poner = [&](const char* control, const db::Value& valor) {
        ventana.get<ui::Edit>(control).setText(valor.toText());
    };
    auto ponerFecha = [&](const char* control, const char* columna, bool aceptaVacia) {
        auto& caja = ventana.get<ui::Edit>(control);
        // Set before the text, so that the box accepts an empty date.
        if (aceptaVacia) caja.setAllowNull(true);
        caja.setText(textoFecha(rs[columna], aceptaVacia));
    };
    // Situation "BA" shows state 0 whatever the row stores, matching the state LeerEstadoRG2300
    // returns.
    const bool bajaAdministrativa = os::trimSpaces(rs["M23_SITUACION"].toText()) == "BA";
    poner("FTXTEstadoCUIT", bajaAdministrativa ? db::Value("0") : rs["M23_ESTADOCUIT"]);
    ponerFecha("FPDTVigenciaEstado", "M23_FECHAVIGENCIAESTADO", false);
    ponerFecha("FPDTNotificacionDFEEstado", "M23_FECHANOTIFICACIONDFEESTADO", false);
    poner("FTXTCbu", rs["M23_CBU"]);
    ponerFecha("FPDTFechaActuCBU", "M23_FECHAACTUCBU", true);
    // State 0 also stands for "BA" and for a category that does not fit the settlement; the
    // category and situation boxes then keep what they had.
    if (estado != 0) {
        ponerFecha("FPDTFechaPublInclucion", "M23_FECHAPUBLINCLUCION", true);
        ponerFecha("FPDTNotifDEFCategoria", "M23_FECHANOTIFICACIONDFECATEGORIA", true);
        poner("FPLICategoria", rs["M23_CODIGOCATEGORIA"]);
        poner("FTXTCategoria", rs["M23_CATEGORIA"]);
        poner("FTXTSituacion", rs["M23_SITUACION"]);
    }
    ponerFecha("FPDTFechaPublSuspencion", "M23_FECHAPUBLSUSPENCION", true);
    ponerFecha("FPDTFechaElevaExclucion", "M23_FECHALEVASUSPENCION", true);
    ponerFecha("FPDTFechaNotiExclucion", "M23_FECHANOTIEXCLUSION", true);
    ponerFecha("FPDTFEchaActuRegistro", "M23_FECHAACTUREGISTRO", true);
    ponerFecha("FPDTFechaGeneracion", "M23_FECHAGENERACION", true);
}

}  // namespace

// True means a row was found, not that it fits the settlement: a row of the wrong category still
// returns True, with state and category 0.
bool LeerEstadoRG2300(db::Connection& conexion, std::string_view cuit, const db::DateTime& fecha,
                      std::string_view modoLectura, std::string_view codigoLiquidacion, EstadoRG2300& r,
                      std::string_view mostrar, ui::Form* ventana) {
    const bool esLPG = codigoLiquidacion == "LPG";
    db::RecordSet rs = leerRegistro(conexion, cuit, fecha, modoLectura, esLPG);
    // Reset before the end check, so a failed search does not leave a previous taxpayer's data in
    // `r`.
    r = EstadoRG2300{};
    if (rs.eof()) return false;
    r.categoria = rs["M23_CODIGOCATEGORIA"].toInt16();
    r.situacion = rs["M23_SITUACION"].toText();
    // The query already filters by category except when reading by a generation date before
    // December 2018, which is where a mismatch can arise.
    const bool encaja = esLPG ? r.categoria == 1 : r.categoria != 1;
    const bool bajaAdministrativa = os::trimSpaces(r.situacion) == "BA";
    r.estado = bajaAdministrativa || !encaja ? 0 : rs["M23_ESTADOCUIT"].toInt32Or(0);
    r.marcaCbu = os::trimSpaces(rs["M23_CBU"].toText()).empty() ? "N" : "S";
    // Done after the state is settled, since that depends on the situation text. The CBU mark is
    // kept.
    if (!encaja) {
        r.categoria = 0;
        r.situacion.clear();
    }
    if (mostrar == "S") {
        if (!ventana) throw std::invalid_argument("LeerEstadoRG2300: no window to show the registry in");
        mostrarEnVentana(*ventana, rs, fecha, r.estado);
    }
    return true;
}

// Inscription types other than 1 get 109 for the three known settlement kinds, whatever the state.
// For type 1 the state decides: "LSG" with state 3 gives 113.
void ObtenerCodigosRegimenGranos(std::string_view tipoLiquidacion, bool regimenNuevo,
                                 std::int16_t tipoInscripcion, std::int16_t estadoRegistro,
                                 std::int16_t& item, std::string& codigoComprobante) {
    item = 0;
    std::int16_t segundo = 0, tercero = 0;
    if (tipoLiquidacion == "LPG")
        segundo = 106, tercero = 107;
    else if (tipoLiquidacion == "LSG")
        segundo = 112, tercero = 113;
    else if (tipoLiquidacion == "COM")
        segundo = 110, tercero = 111;
    // An unknown settlement kind leaves both candidates at 0 and the item stays 0.
    if (segundo != 0) {
        if (tipoInscripcion != 1)
            item = 109;
        else if (estadoRegistro == 0)
            item = 108;
        else if (estadoRegistro == 2)
            item = segundo;
        else if (estadoRegistro == 3)
            item = tercero;
    }
    if (tipoLiquidacion == "LPG") {
        if (regimenNuevo) {
            // Item 0 is left for type 1 with state 1 or an unlisted one; the new regime replaces
            // it with a default, the old one keeps it.
            if (item == 0) item = 106;
            codigoComprobante = "G4325";
        } else {
            // The voucher code is written for "LPG" alone; for other kinds the caller's text stays
            // as it was.
            codigoComprobante = estadoRegistro == 1 ? "A4325" : "G2784";
        }
    } else if (tipoLiquidacion == "LSG") {
        if (regimenNuevo && item == 0) item = 112;
    }
}

namespace {

// Group 0 means the product is in no table row, so the item stays 0 unless the registry state is
// 0.
int grupoProducto(std::int16_t producto) {
    switch (producto) {
        case 28:
        case 34:
        case 35:
        case 39:
        case 41:
            return 1;
        case 29:
        case 30:
        case 31:
        case 37:
            return 2;
        case 40:
            return 3;
        case 33:
        case 57:
        case 58:
        case 84:
            return 4;
        default:
            // Codes 44 to 52, both included, join group 1.
            return producto >= 44 && producto <= 52 ? 1 : 0;
    }
}

// Items by table, group 1..4 and registry state 1..3.
using TablaItems = std::int16_t[4][3];
// Rows are groups and columns are states, both shifted down by one when indexed.
constexpr TablaItems kItemsModoN = {{419, 420, 421}, {432, 435, 444}, {432, 435, 444}, {433, 436, 445}};
constexpr TablaItems kItemsLPG = {{121, 127, 150}, {122, 128, 151}, {123, 129, 152}, {125, 130, 153}};
constexpr TablaItems kItemsLSG = {{155, 137, 142}, {156, 138, 143}, {157, 139, 144}, {158, 140, 145}};

}  // namespace

void ObtenerCodigosRegimenGranosPorProducto(std::string_view tipoLiquidacion, bool marca,
                                            std::int16_t producto, std::int16_t estadoRegistro,
                                            std::string_view modo, std::int16_t& item,
                                            std::string& codigoComprobante) {
    item = 0;
    // Mode "N" takes precedence over the settlement kind, so its table also serves kinds that have
    // none of their own.
    const TablaItems* tabla = modo == "N"                ? &kItemsModoN
                              : tipoLiquidacion == "LPG" ? &kItemsLPG
                              : tipoLiquidacion == "LSG" ? &kItemsLSG
                                                         : nullptr;
    const int grupo = grupoProducto(producto);
    // State 0 gets its item before the table or the product is considered, so it holds for unknown
    // products too. Otherwise, "LPG" with product 40 (group 3) and state 2 reads row 2, column 1,
    // which is 129.
    if (estadoRegistro == 0)
        item = 425;
    else if (tabla && grupo != 0 && estadoRegistro >= 1 && estadoRegistro <= 3)
        item = (*tabla)[grupo - 1][estadoRegistro - 1];
    // Independent of the mode and of the item found; kinds other than these two leave the caller's
    // code unchanged.
    if (tipoLiquidacion == "LPG")
        codigoComprobante = marca ? "C4325" : "I4325";
    else if (tipoLiquidacion == "LSG")
        codigoComprobante = "R4325";
}

}  // namespace business
