/*
 * Builds one table that tells the menu what each item does, and answers lookups on it by item
 * name. Small builder functions each take a row by value, fill in one aspect and hand it back, so
 * a row is written as nested calls around accion. The table is built on the first request and then
 * stays unchanged, which keeps the pointers, spans and text views given out valid. Whether an item
 * is pending is not stored in its row but worked out on each call from the registered forms or the
 * procedure catalogue.
 */
#include "app/menu/AccionesMenu.h"

#include "forms/Aperturas.h"
#include "platform/db/Catalogue.h"

namespace menu {
namespace {

using db::Value;
// Passed to conModo, this sets the mode to empty text. That is not the same as a row without
// conModo, whose optional modo holds no value at all.
constexpr std::string_view kVacio;
const Value kTexto0{std::string()};

// Starts a row with the defaults of AccionMenu: no central rule, no mode, no properties, nothing
// special. The row keeps views and not copies of the three texts, so they must outlive the table;
// the literals used here do. With clave left empty, claveEfectiva falls back to the item name.
AccionMenu accion(std::string_view item, std::string_view destino, std::string_view clave = {}) {
    AccionMenu a;
    a.item = item;
    a.destino = destino;
    a.clave = clave;
    return a;
}
AccionMenu conModo(AccionMenu a, std::string_view modo) {
    a.modo = modo;
    return a;
}
// Replaces the whole list of properties and does not add to it. A second con around the same row
// would drop the first list, and con around a sales row from ajuste would drop its
// SinPercepcionIIBB.
AccionMenu con(AccionMenu a, std::vector<Propiedad> antes) {
    a.antes = std::move(antes);
    return a;
}
AccionMenu central(AccionMenu a, SoloCentral c = SoloCentral::Si) {
    a.central = c;
    return a;
}
// Fixes what the four note items share, mode "A" and a document code, and adds a property for
// sales only. MMNUCreditosdeventa gets Venta, "NCRE" and SinPercepcionIIBB = false;
// MMNUCreditosdecompra gets Compra, "NCRE" and an empty list.
AccionMenu ajuste(std::string_view item, std::string_view destino, InicioAjuste tipo,
                  std::string_view codigo) {
    AccionMenu a = accion(item, destino);
    a.modo = "A";
    a.ajuste = tipo;
    a.codigoAjuste = codigo;
    if (tipo == InicioAjuste::Venta) a.antes = {{"SinPercepcionIIBB", Value(false)}};
    return a;
}
// The kind also changes how destino is read: with ListadoAgrupaciones it names a report file, and
// the NoHaceNada and Salir rows leave it empty.
AccionMenu especial(AccionMenu a, Especial e) {
    a.especial = e;
    return a;
}
AccionMenu inicial(AccionMenu a, std::string_view codigo) {
    a.comprobanteInicial = codigo;
    return a;
}
// Narrows to 16 bits, so n must lie between -32768 and 32767. A property that needs a wider
// integer has to build its Value directly, as FI_CodigoCuenta does below.
Value entero(int n) {
    return Value(std::int16_t(n));
}
// The number has a meaning only together with the target form. Listado 1 on MFRMListadoCuentas
// belongs to MNUPadronimpositivo, while Listado 1 on MFRMListadoresumendecuenta belongs to
// MNUResumenhistorico.
std::vector<Propiedad> listado(int n) {
    return {{"Listado", entero(n)}};
}
std::vector<Propiedad> vencEmi(std::string_view v) {
    return {{"VencEmi", Value(v)}};
}
// Besides the origin code, every other property here is put back to zero or empty text. The rows
// that use this list also blank VienedelMenu through despues.
std::vector<Propiedad> itemsComprobantes(std::string_view vieneDelMenu) {
    return {{"VienedelMenu", Value(vieneDelMenu)},   {"LOC_ClaseMovimientoInicial", entero(0)},
            {"LOC_ClaseMovimientoFinal", entero(0)}, {"LOC_Carga", entero(0)},
            {"LOC_CLASIFICACIONNETO", kTexto0},      {"afectacion", kTexto0}};
}

// The order of the push_back calls is the order callers see in AccionesMenuPrincipal and
// ItemsPendientes, so a new row goes at its place in the menu. Item names must be unique:
// BuscarAccion stops at the first match and a later duplicate would not be reached.
std::vector<AccionMenu> armarAcciones() {
    std::vector<AccionMenu> t;
    t.push_back(conModo(accion("MMNUNovedadesdecuentas", "MFRMGrillaMaestroCuentas"), kVacio));
    t.push_back(central(accion("MNUActualizacionPadronDN7007", "MFRMDn7007ActualizacionAlicuota")));
    // Same form as the row before, told apart by MonotributistaLocal. The earlier row does not set
    // that property to false; it leaves it as the form has it.
    t.push_back(central(con(accion("MNUMonotributistasLocalesARBA", "MFRMDn7007ActualizacionAlicuota"),
                            {{"MonotributistaLocal", Value(true)}})));
    t.push_back(central(accion("MNUActualizacionPadronDN4212", "MFRMDn4212")));
    t.push_back(central(accion("MNUActualizacionPadronDN93913", "MFRMDn93913CABA")));
    {
        // Figura is "R" while the form is prepared and is put to "V" after it closes, so both
        // lists have to change together if the code does.
        AccionMenu a = central(conModo(accion("MNUResponsableDeCuentas", "MFRMGrillaVendedores"), kVacio));
        a.antes = {{"Figura", Value("R")}, {"LOC_UEN", entero(-1)}};
        a.despues = {{"Figura", Value("V")}};
        t.push_back(a);
    }
    // The empty target is harmless to the pending check because EsItemPendiente answers for
    // NoHaceNada before it looks at destino.
    t.push_back(especial(accion("MNUNovedadesexplotacionespropias", ""), Especial::NoHaceNada));
    t.push_back(accion("MNUNotasModelo", "MFRMGrillaNotasModelo"));
    t.push_back(accion("MNUNotaAmigableDeReclamoDeDeuda", "MFRMNotaAmigableDeReclamoDeuda"));
    t.push_back(accion("MNUEmailsEnviados", "MFRMEmailsEnviados"));
    t.push_back(con(accion("MMNUPadrondecuentas", "MFRMListadoCuentas"), listado(0)));
    t.push_back(con(accion("MNUListadoexplotacionespropias", "MFRMListadoCuentas"), listado(2)));
    t.push_back(con(accion("MNUPadronimpositivo", "MFRMListadoCuentas"), listado(1)));
    // The third argument borrows the permission key of MNUPadronimpositivo, so granting or denying
    // that key governs both items.
    t.push_back(
        con(accion("MNUExcencionesoCuitsAVencer", "MFRMListadoCuentas", "MNUPadronimpositivo"), listado(4)));
    t.push_back(accion("MMNUCuentasporagrupacion", "MFRMListadoCuentasAgrupacion"));
    t.push_back(accion("MNUListadoContactos", "MFRMListadoContactos"));
    t.push_back(con(accion("MNUExportarInfoContacto", "MFRMListadoCuentas"), listado(6)));
    t.push_back(conModo(accion("MNUVisualizacionResumenFlete", "MFRMVercuentacorrienteFlete"), "C"));
    // Five rows open MFRMVercuentacorriente, told apart by mode and VencEmi: "C" with "V", "h"
    // with "V" or "E", and "d" with "V" or "E". The letter case of the mode is part of the value.
    t.push_back(
        conModo(con(accion("MMNUVisualizacionresumen", "MFRMVercuentacorriente"), vencEmi("V")), "C"));
    t.push_back(con(accion("MMNUEmisionresumen", "MFRMListadoresumendecuenta"), listado(3)));
    // The key differs from the item name in letter case alone. It is spelled out because the
    // fallback to the item name would give a different text.
    t.push_back(conModo(con(accion("MNUVisualizacionResumenHistorico", "MFRMVercuentacorriente",
                                   "MNUVisualizacionresumenhistorico"),
                            vencEmi("V")),
                        "h"));
    t.push_back(con(accion("MNUResumenhistorico", "MFRMListadoresumendecuenta"), listado(1)));
    t.push_back(conModo(
        con(accion("MNUVisualizacionResumenHistoricoPorEmision", "MFRMVercuentacorriente"), vencEmi("E")),
        "h"));
    t.push_back(
        con(accion("MNUEmisionResumenHistoricoPorEmision", "MFRMListadoresumendecuenta"), listado(4)));
    t.push_back(
        conModo(con(accion("MNUVisualizacionPorMoneda", "MFRMVercuentacorriente"), vencEmi("V")), "d"));
    // Checked under the key of MMNUVisualizacionresumen, unlike MNUVisualizacionPorMoneda just
    // above, which is checked under its own name.
    t.push_back(conModo(con(accion("MNUVisualizacionPorMonedaPorEmision", "MFRMVercuentacorriente",
                                   "MMNUVisualizacionresumen"),
                            vencEmi("E")),
                        "d"));
    t.push_back(
        con(accion("MNUEmisionResumenDiscriminadoPorMonedas", "MFRMListadoresumendecuenta"), listado(5)));
    t.push_back(
        con(accion("MNUEmisionResumenDiscriminadoPorMonedasMasContable", "MFRMListadoresumendecuenta"),
            listado(6)));
    // FI_CodigoCuenta is the one 32-bit value in this list; the other numbers go through entero as
    // 16-bit ones. The text and numeric filters start empty or at zero, and FI_EnMoneda is the one
    // flag that starts true.
    t.push_back(con(accion("MNUCuentacorrienteanalitica", "IEMFRMCtaCteAnalitica"),
                    {{"Action", entero(4)},
                     {"FI_UenCuenta", entero(0)},
                     {"FI_CodigoCuenta", Value(std::int32_t(0))},
                     {"FI_NombreCuenta", kTexto0},
                     {"FI_NoCancelados", Value(false)},
                     {"FI_PorFechaVencimiento", Value(false)},
                     {"FI_EnMoneda", Value(true)},
                     {"FI_Cambio", entero(0)},
                     {"FI_FechaDesde", kTexto0}}));
    t.push_back(
        con(accion("MMNUAjustes", "MFRMGrillaComprobanteCtasCtes"), {{"ComunDifCambio", Value("C")}}));
    t.push_back(ajuste("MMNUCreditosdeventa", "MFRMVentasAjustes", InicioAjuste::Venta, "NCRE"));
    t.push_back(ajuste("MMNUDebitosdeventa", "MFRMVentasAjustes", InicioAjuste::Venta, "NDEB"));
    t.push_back(ajuste("MMNUCreditosdecompra", "MFRMComprasAjustes", InicioAjuste::Compra, "NCRE"));
    t.push_back(ajuste("MMNUDebitosdecompra", "MFRMComprasAjustes", InicioAjuste::Compra, "NDEB"));
    t.push_back(con(accion("MNUAjustedeiva", "IEMFRMGrillaAjustesIva"), {{"Action", entero(6)}}));
    t.push_back(conModo(accion("MNU_AjustesDiferenciaCotizacion", "MFRMGrillaDiferenciaCambio"), kVacio));
    // Shares its form with MMNUAjustes, where ComunDifCambio is "C" and not "D". The key has an
    // "s" that the item name lacks (Consultas, Consulta).
    t.push_back(con(accion("MNUConsultaEmitidas", "MFRMGrillaComprobanteCtasCtes", "MNUConsultasEmitidas"),
                    {{"ComunDifCambio", Value("D")}}));
    t.push_back(accion("MNUPendientesdegenerar", "MFRMListadoDiferenciaCotizacionPendientes"));
    t.push_back(
        inicial(accion("NovedadesRetencionesPercepciones", "MFRMGrillaComprobantesRetenciones"), "R"));
    t.push_back(
        inicial(accion("MNUNovedadesLiquidacionesNOPropias", "MFRMGrillaComprobantesRetenciones"), "LH"));
    t.push_back(con(accion("MNUInformeComprobantesNoPropios", "MFRMListadosEntreFecha"), listado(4)));
    t.push_back(accion("MNUControlFacturaElectronicaAFIP", "MFRMGrillaControl_FE_AFIP"));
    t.push_back(accion("MNUCalculonumerales", "MFRMNumerales"));
    t.push_back(accion("MNUAnticuaciondedeudas", "MFRMAnticuacion"));
    t.push_back(accion("MNUProyecciondeDeudas", "MFRMProyeccionDeuda"));
    t.push_back(con(accion("MNUSaldosdecuentacorriente", "MFRMListadosaldosctacte"), {{"tipo", entero(1)}}));
    t.push_back(accion("MNUSaldosVencidos", "MFRMListadosaldosvencidos", "MNUSaldosvencidos"));
    t.push_back(con(accion("MNUSaldospormoneda", "MFRMListadosaldosctacte"), {{"tipo", entero(3)}}));
    t.push_back(con(accion("MNUSaldosporfechadeemision", "MFRMListadosEntreFecha"), listado(1)));
    t.push_back(con(accion("MNUSaldosporemisionporclasificador", "MFRMListadosEntreFecha"), listado(3)));
    t.push_back(con(accion("MNUResumenSaldoPorCuentaV", "MFRMListadosaldosctacte"),
                    {{"tipo", entero(4)}, {"VencEmi", Value("V")}}));
    // Differs from MNUResumenSaldoPorCuentaV in VencEmi, and is checked under that item's key.
    t.push_back(
        con(accion("MNUResumenSaldoPorCuentaE", "MFRMListadosaldosctacte", "MNUResumenSaldoPorCuentaV"),
            {{"tipo", entero(4)}, {"VencEmi", Value("E")}}));
    t.push_back(
        con(accion("MNUMovimientosdecuentacorrientevto", "MFRMListadosaldosctacte"), {{"tipo", entero(2)}}));
    t.push_back(accion("MNUMovimientosdecuentacorrienteemi", "MFRMListadoMovimientosPorEmision"));
    t.push_back(accion("MNUObligacionesacobrarpagar", "MFRMListadosaldosvencimientos"));
    t.push_back(con(accion("MNUFacturacionDeConceptos", "MFRMListadosGenerales"), listado(2)));
    t.push_back(con(accion("MNUFacturacionemitidaentrefechas", "MFRMListadosGenerales"), listado(19)));
    t.push_back(conModo(accion("MNUEtiquetas", "MFRMMailing", "MMNUEtiquetas"), kVacio));
    t.push_back(conModo(accion("MNUNovedadesagrupaciones", "MFRMGrillaAgrupaciones"), kVacio));
    // The one row with SiMinuscula; the other central rows take the default Si.
    t.push_back(central(
        conModo(accion("MNUHabilitarcomprobantesparaagrupacion", "MFRMNovedadesAgrupacionesCbtes"), kVacio),
        SoloCentral::SiMinuscula));
    // The target is a report file, so EsItemPendiente looks for the listing's procedure and not
    // for a registered form.
    t.push_back(
        especial(accion("MMNUListadoagrupaciones", "agrupaciones.rpt"), Especial::ListadoAgrupaciones));
    // Both classifier rows set CuentasSeguras explicitly, so neither depends on the value the form
    // starts with.
    t.push_back(conModo(
        con(accion("MNUClasificadordecuentas", "MFRMGrillaClasificador"), {{"CuentasSeguras", Value(false)}}),
        kVacio));
    t.push_back(conModo(con(accion("MNUClasificadordecuentasSeguras", "MFRMGrillaClasificador"),
                            {{"CuentasSeguras", Value(true)}}),
                        kVacio));
    // The postal codes open for maintenance, also after a lookup left GLO_Modo at "S".
    t.push_back(conModo(accion("MNULocalidades", "MFRMGrillaCodigopostal"), kVacio));
    t.push_back(accion("MNUProvincias", "MFRMGrillaProvincias"));
    // This row and the next two are checked under MNUProvincias, so one permission covers the four
    // geographic items.
    t.push_back(accion("MNULocalidadessegunoncca", "MFRMGrillaLocalidades", "MNUProvincias"));
    t.push_back(accion("MNUPartidossegunoncca", "MFRMGrillaPartidos", "MNUProvincias"));
    t.push_back(accion("MNUPaisessegunoncca", "MFRMGrillaPaises", "MNUProvincias"));
    t.push_back(especial(accion("MNUCierrectacte", "MFRMCierreCtasCtes"), Especial::CierreCtasCtes));
    t.push_back(accion("mnuReimpresiondecomprobantes", "MFRMReimpresionComprobantes"));
    t.push_back(con(accion("MNUCopiaFiel", "MFRMReimpresionComprobantes"), {{"CopiaFiel", Value(true)}}));
    t.push_back(accion("MNUConfigurarpuertosdeimpresion", "MFRMGrillaComprobantesPuertos"));
    t.push_back(accion("mnuNumeradores", "MFRMGrillaTipoComprobantes"));
    // Sal_Cai (the company's CUIT) is read from the company row when the item runs.
    t.push_back(especial(con(accion("NovedadesTalonariosComprobantes", "IEMFRMGrillaTalonariosComprobantes"),
                             {{"LOC_CAC", Value(false)}, {"LOC_Propios", Value(true)}}),
                         Especial::Talonarios));
    t.push_back(
        conModo(accion("MNUCambioUENProceso", "MFRMCambioUenProceso", "MFRMcambiouenproceso"), kVacio));
    t.push_back(conModo(con(accion("MNUConceptosdeFacturacion", "MFRMGrillaConceptoFacturacion"),
                            {{"FacturacionExplotacion", Value("C")}}),
                        kVacio));
    t.push_back(conModo(
        con(accion("MNUImpuestosInternos", "MFRMGrillaArticulosImpuestos"), {{"codigoimpuesto", entero(10)}}),
        kVacio));
    {
        AccionMenu a = con(accion("MNUItemRetencionesPercepciones", "MFRMGrillaItemsComprobantes"),
                           itemsComprobantes("R"));
        a.despues = {{"VienedelMenu", kTexto0}};
        t.push_back(a);
        // The assignment replaces every field of a, so nothing from the row already pushed carries
        // over; despues has to be set again.
        a = con(accion("MNUItemLiquidacionesNOPropias", "MFRMGrillaItemsComprobantes"),
                itemsComprobantes("H*"));
        a.despues = {{"VienedelMenu", kTexto0}};
        t.push_back(a);
    }
    t.push_back(accion("MNUAuditoriademovimientos", "MFRMAuditoria"));
    // Both properties are read back by name in the MFRMBackup opener, so a renamed one would
    // silently fall back to the default given there.
    t.push_back(especial(con(accion("MNUBackup", "MFRMBackup"),
                             {{"NombrePorDia", Value(true)}, {"InicioDirecto", Value(false)}}),
                         Especial::Backup));
    t.push_back(accion("MNU_RegrabaIdentificacion", "MFRMRegrabaIdentificacion"));
    t.push_back(especial(accion("MMNUSalir", ""), Especial::Salir));
    // A key press and not a menu item, which is why it closes the table. It repeats the target,
    // key and mode of MNUCambioUENProceso; change the two rows together.
    t.push_back(conModo(accion("TeclaShiftF12", "MFRMCambioUenProceso", "MFRMcambiouenproceso"), kVacio));
    return t;
}

// A function-local static is built once, even if several threads ask first at the same time.
// Nothing alters the vector later, so the addresses of its rows hold until the program ends.
const std::vector<AccionMenu>& tabla() {
    static const std::vector<AccionMenu> acciones = armarAcciones();
    return acciones;
}

}  // namespace

std::span<const AccionMenu> AccionesMenuPrincipal() {
    return tabla();
}

// Compares exactly, letter case included, and returns null for an unknown name. The two rows kept
// outside the table below are not found here.
const AccionMenu* BuscarAccion(std::string_view item) {
    for (const AccionMenu& a : tabla())
        if (a.item == item) return &a;
    return nullptr;
}

// Kept out of the table so that it is not listed as an item. For the same reason EsItemPendiente
// answers false for its name, whether or not its form is registered.
const AccionMenu& AccionResumenHistoricoFlete() {
    static const AccionMenu a =
        conModo(accion("MNUVisualizacionResumenHistoricoFlete", "MFRMVercuentacorrienteFlete"), "h");
    return a;
}

const AccionMenu& AccionListadoClasificadores() {
    static const AccionMenu a =
        especial(accion("MNUListadodeclasificadores", "Clasificadores.rpt"), Especial::ListadoAgrupaciones);
    return a;
}

// The comparison is exact; any other target, even an unknown one, gets the capitalised spelling.
std::string_view NombrePrimeraActivacion(std::string_view destino) {
    if (destino == "IEMFRMCtaCteAnalitica" || destino == "IEMFRMGrillaAjustesIva" ||
        destino == "IEMFRMGrillaTalonariosComprobantes")
        return "primeractivacion";
    return "PrimeraActivacion";
}

std::vector<std::string_view> ItemsPendientes() {
    std::vector<std::string_view> items;
    for (const AccionMenu& a : tabla())
        if (EsItemPendiente(a.item)) items.push_back(a.item);
    return items;
}

// An unknown item counts as not pending. The answer is worked out afresh each time, so a form
// registered after an earlier call changes the result.
bool EsItemPendiente(std::string_view item) {
    const AccionMenu* a = BuscarAccion(item);
    if (!a) return false;
    switch (a->especial) {
        case Especial::NoHaceNada:
        case Especial::Salir:
            return false;
        case Especial::ListadoAgrupaciones:
            // The listing's data come with the groupings area and its listing procedure.
            return db::Catalogue::global().find("List_Agrupaciones") == nullptr;
        // Backup, Talonarios and CierreCtasCtes also come this way, since each of them names a
        // real form in destino.
        default:
            return !forms::EstaRegistrado(a->destino);
    }
}

}  // namespace menu
