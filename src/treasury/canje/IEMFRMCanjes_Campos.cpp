// The canje's numbered field loader: each header value, lookup, section load, section total and total of
// the "Totales" tab by its number, from the stored carátula when one is given, else from the form's state;
// and the load of a stored canje with its own-farm distribution and its deletion lock. Amounts are
// added as fixed-point values; a cell counts when it holds a number.
#include "data/Bloqueos.h"
#include "documents/CamposEncabezado.h"
#include "documents/FormularioDocumento.h"
#include "documents/LectorDocumento.h"
#include "documents/TotalesDocumento.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/LectorCanje.h"
#include "treasury/library/ComprobantesTerceros.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace treasury::canje {

namespace {

constexpr const char* kFecha = "AAAAMMDD";

// An amount box's value; 0 when empty.
db::Currency montoCaja(const ui::Edit& caja) {
    return db::Currency::parse(caja.value()).value_or(db::Currency{});
}

// The rows of a section that count in its totals: rows 1 to the last holding data whose amount cell
// holds a number and, when the section has sides, whose side is "D" or "H" exactly.
struct FilaTotal {
    int fila;
    db::Currency monto;
    bool debe;  // the side "D"
};
std::vector<FilaTotal> filasTotal(ui::Form& form, ui::Grid& g, int columnaMonto, int columnaLado) {
    std::vector<FilaTotal> filas;
    // Plain reads where the texts stand (a total reads two cells of every row), built into these
    // only for a cell that holds no text of its own.
    std::string respaldoMonto, respaldoLado;
    // Reading changes no row: the rows with data are counted once.
    const int conDatos = g.dataRowCnt();
    for (int fila = 1; fila <= conDatos; ++fila) {
        const std::string_view texto =
            os::trimSpaces(forms::LeerCeldaPlana(form, g, fila, columnaMonto, respaldoMonto));
        const std::optional<db::Currency> monto = db::Currency::parse(texto);
        if (texto.empty() || !monto) continue;
        bool debe = false;
        if (columnaLado > 0) {
            const std::string& lado = forms::LeerCeldaPlana(form, g, fila, columnaLado, respaldoLado);
            if (lado != "D" && lado != "H") continue;
            debe = lado == "D";
        }
        filas.push_back({fila, *monto, debe});
    }
    return filas;
}

// The two sides of a section. An imputed item (current account, Varios) on "H" goes to the canje's Debe
// and one on "D" to its Haber (`invertido`); the canje's own D/C lines keep their side.
struct Lados {
    db::Currency debe, haber;
};
Lados sumaLados(const std::vector<FilaTotal>& filas, bool invertido) {
    Lados t;
    for (const FilaTotal& f : filas) {
        db::Currency& lado = f.debe != invertido ? t.debe : t.haber;
        lado = lado + f.monto;
    }
    return t;
}

db::Currency suma(const std::vector<FilaTotal>& filas) {
    db::Currency t;
    for (const FilaTotal& f : filas) t = t + f.monto;
    return t;
}

// The canje's header fields the kit fills as for the receipt and the payment order, by the kit's
// number: the operator (1, 2), the cash date (3), the branch (4, 5), the carátula (6), the cash desk
// (7 to 9 here, 8 to 10 there), the code's name (13, 27 there), the movement date (14, 12 there), the
// currency (20 to 22, 28 to 30 there) and the reference (24, 32 there). The others stay the canje's:
// its type and code (10 to 12), its account and payee kept in its state (15 to 19), its rate shown as
// an amount (23), its sections and totals. 0 for one of those.
int CampoDelKit(int campo) {
    switch (campo) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            return campo;
        case 7:
        case 8:
        case 9:
            return campo + 1;
        case 13:
            return 27;
        case 14:
            return 12;
        case 20:
        case 21:
        case 22:
            return campo + 8;
        case 24:
            return 32;
        default:
            return 0;
    }
}

}  // namespace

documents::CamposEncabezado IEMFRMCanjes::CamposEncabezado() {
    // A canje has no voucher number of its own; the payee boxes it lacks (the official postal code, the
    // IVA) belong to fields it keeps for itself and are never read for it.
    return {*this,
            s_,
            LOC_UenCanje,
            LOC_GrupoOperador,
            LOC_CodigoOperador,
            LOC_NumeroCaratula,
            0,
            LOC_FechaCaja,
            LOC_CodigoPostal,
            FintUenCanje,
            FintCaja,
            FintUenCuenta,
            FintCodigoCuenta,
            SinCodigoPostalOficial,
            SinIva,
            McboAgrupacion,
            FmskCodComp,
            FintMoneda,
            PR_Aux_Operador,
            PR_Aux_Caja,
            PR_Aux_Cuenta,
            PR_Aux_CodigoPostal,
            PR_Aux_CodComprobante,
            PR_Aux_Moneda};
}

// One field; a failure shows the error box and leaves the controls written so far.
void IEMFRMCanjes::LlenarCampo(int campo, ui::Control* control, data::Recordset* rs) {
    forms::ConManejoError(host(), false, [&] {
        if (const int delKit = CampoDelKit(campo);
            delKit > 0 && documents::LlenarCampoEncabezado(CamposEncabezado(), delKit, control, rs))
            return true;
        const documents::CampoCaratula k{*this, rs};
        const bool conCaratula = k.conCaratula();
        const auto m = [](const ui::DecimalBox& c) { return montoCaja(c); };
        const bool cargaGuardada = Action == 3 || Action == 4;
        const db::Value pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS");
        switch (campo) {
            case 10: {
                // A canje stored without its type is of type "CB" (LlenarForm): the code shows it, so
                // that the type and code read back from the box (fields 11 and 12) are the canje's.
                const db::Value tipo = k.columna("CAR_TIPCONCTACTE");
                const std::string codigo = k.texto(k.columna("CAR_CODCONCTACTE"));
                k.mostrar(
                    control,
                    (tipo.isNull() && data::TieneFila(rs) ? LOC_TipoComprobante : k.texto(tipo)) + codigo);
                break;
            }
            case 11:
            case 12: {
                const std::string codigo = FmskCodComp.unFmtText();
                const std::string tipo(
                    os::trimSpaces(codigo.substr(0, std::min<std::size_t>(2, codigo.size()))));
                if (campo == 11) {
                    AbrirTipComprobante(s_, tipo, PR_Aux_TipComprobante);
                } else {
                    LOC_TipoComprobante = tipo;
                    LOC_CodigoComprobante = os::trimSpaces(codigo.size() > 2 ? codigo.substr(2) : "");
                    AbrirCodComprobante(s_, LOC_TipoComprobante, LOC_CodigoComprobante,
                                        PR_Aux_CodComprobante);
                }
                break;
            }
            case 15:
            case 16: {
                const std::string entidad = k.texto(k.columna("CAR_CODIGOENTIDAD"));
                const std::string parte = campo == 15
                                              ? entidad.substr(0, std::min<std::size_t>(5, entidad.size()))
                                              : (entidad.size() > 5 ? entidad.substr(5, 10) : std::string());
                const std::int32_t n = documents::NumeroTexto(parte);
                if (campo == 15) {
                    LOC_UenEntidad = static_cast<std::int16_t>(n);
                    LOC_UenCuenta = LOC_UenEntidad;
                } else {
                    LOC_CodigoEntidad = n;
                    LOC_CodigoCuenta = n;
                }
                k.mostrar(control, std::to_string(n));
                break;
            }
            case 17: {
                PR_Aux_Cuenta.reset();
                LOC_UenCuenta = 0;
                LOC_CodigoCuenta = 0;
                if (os::trimSpaces(FintUenCuenta.value()).empty() ||
                    os::trimSpaces(FintCodigoCuenta.value()).empty())
                    break;
                AbrirMaestroCuenta(s_,
                                   static_cast<std::int16_t>(documents::NumeroTexto(FintUenCuenta.value())),
                                   documents::NumeroTexto(FintCodigoCuenta.value()), PR_Aux_Cuenta);
                if (data::TieneFila(&PR_Aux_Cuenta)) {
                    LOC_UenCuenta = data::CampoSiHay(&PR_Aux_Cuenta, "MAE_CODIGOUEN").toInt16();
                    LOC_CodigoCuenta = data::CampoSiHay(&PR_Aux_Cuenta, "MAE_CODIGO").toInt32();
                }
                break;
            }
            case 18: {
                LOC_NombreCuenta.clear();
                LOC_Domicilio.clear();
                LOC_CodigoOficialPostal.clear();
                LOC_Localidad.clear();
                LOC_Cuit.clear();
                LOC_CodigoPostal = 0;
                bool leida = false;
                if (LOC_UenCuenta > 0 && LOC_CodigoCuenta > 0) {
                    if (conCaratula) {
                        if (data::TieneFila(rs)) {
                            LOC_NombreCuenta = k.texto(k.columna("CAR_NOMBREENTIDAD"));
                            LOC_Domicilio = k.texto(k.columna("CAR_DOMICILIO"));
                            LOC_CodigoPostal = k.columna("CAR_CODPOSTAL").toInt32Or(0);
                            LOC_Cuit = k.texto(k.columna("CAR_CUIT"));
                            leida = true;
                        }
                    } else if (data::TieneFila(&PR_Aux_Cuenta)) {
                        auto cuenta = [&](const char* c) { return data::CampoSiHay(&PR_Aux_Cuenta, c); };
                        LOC_NombreCuenta = k.texto(cuenta("MAE_RAZONSOCIAL"));
                        LOC_Domicilio = k.texto(cuenta("MAE_CALLE"));
                        for (const char* parte : {"MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO"})
                            if (const db::Value v = cuenta(parte); !v.isNull())
                                LOC_Domicilio += " " + v.toText();
                        LOC_CodigoPostal = cuenta("MAE_CODIGOPOSTAL").toInt32Or(0);
                        LOC_Cuit = k.texto(cuenta("MAE_DNICUIT"));
                        leida = true;
                    }
                }
                if (leida) {
                    PR_Aux_CodigoPostal.reset();
                    PR_Aux_CodigoPostal.emplace(documents::LeerCodigoPostal(s_, LOC_CodigoPostal));
                    if (data::TieneFila(&PR_Aux_CodigoPostal)) {
                        LOC_CodigoOficialPostal =
                            k.texto(data::CampoSiHay(&PR_Aux_CodigoPostal, "CPT_CODIGOOFICIAL"));
                        LOC_Localidad = k.texto(data::CampoSiHay(&PR_Aux_CodigoPostal, "CPT_DESCRIPCION"));
                    }
                }
                k.mostrar(control, LOC_NombreCuenta);
                break;
            }
            case 19: {
                LOC_Agrupacion = 0;
                LOC_CodigoCtaCteAgrupacion = 0;
                std::string agrupacion;
                const db::Value codigo = k.columna("CAR_AGRUPACIONCTACTE");
                if (LOC_UenCuenta > 0 && LOC_CodigoCuenta > 0 && !codigo.isNull()) {
                    LOC_Agrupacion = codigo.toInt32Or(0);
                    agrupacion = codigo.toText();
                    db::RecordSet a = documents::LeerAgrupacion(s_, LOC_Agrupacion);
                    if (!a.eof()) {
                        if (!a["AGP_DESCRIPCION"].isNull()) agrupacion += "-" + a["AGP_DESCRIPCION"].toText();
                        if (!a["AGP_CODIGOCTACTE"].isNull())
                            LOC_CodigoCtaCteAgrupacion = a["AGP_CODIGOCTACTE"].toInt32();
                    }
                }
                McboAgrupacion.setListIndex(-1);
                McboAgrupacion.setText(agrupacion);
                break;
            }
            case 23: {
                const db::Value cambio = k.columna("CAR_CAMBIO");
                k.mostrar(control, cambio.isNull() ? "1" : cambio.toCurrency().toString());
                break;
            }
            case 25:
                LOC_Observaciones = k.texto(k.columna("CAR_DETALLE"));
                break;
            // The stored lines of the sections, in view and deletion modes only: the cursor on row 1, no
            // row to type on, read-only sets.
            case 27:
                if (cargaGuardada) SsprCtaCte_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            case 29:
                if (cargaGuardada) SsprDCCtaCte_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            case 31:
                if (cargaGuardada) SsprVarios_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            case 33:
                if (cargaGuardada)
                    SsprDCContabilidad_LlenarSpread(true, false, apertura::SoloLectura, &PR_Aux_DocContable,
                                                    1);
                break;
            case 35:
                if (cargaGuardada) SsprRetenciones_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            case 37:
                if (cargaGuardada) SsprValoresIng_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            case 39:
                if (cargaGuardada) SsprValoresEgr_LlenarSpread(true, false, apertura::SoloLectura);
                break;
            case 28: {
                const std::vector<FilaTotal> filas =
                    filasTotal(*this, SsprCtaCte, colctacte::Pago, colctacte::DH);
                const Lados t = sumaLados(filas, true);
                k.importe(&FdblCtaCteDebe, t.debe);
                k.importe(&FdblCtaCteHaber, t.haber);
                // The dollars of the rows in another currency at a rate above 0.
                db::Currency debeUss, haberUss;
                std::string moneda, cambio;
                const std::int32_t monedaPesos = pesos.toInt32Or(0);
                for (const FilaTotal& f : filas) {
                    forms::ObtenerCeldaEn(*this, SsprCtaCte, f.fila, colctacte::Moneda, moneda);
                    const db::Value codigo(moneda);
                    const std::int32_t enMoneda = codigo.isNumeric() ? codigo.toInt32() : monedaPesos;
                    // A row in pesos adds no dollars: its rate is not read.
                    if (enMoneda == monedaPesos) continue;
                    forms::ObtenerCeldaEn(*this, SsprCtaCte, f.fila, colctacte::Cambio, cambio);
                    const db::Currency tasa =
                        db::Currency::parse(cambio).value_or(db::Currency::fromUnits(db::Currency::kScale));
                    if (tasa <= db::Currency{}) continue;
                    db::Currency& lado = f.debe ? haberUss : debeUss;
                    lado = lado + db::divideHalfEven(f.monto, tasa);
                }
                k.importe(&FdblCtaCteDebeUss, debeUss);
                k.importe(&FdblCtaCteHaberUss, haberUss);
                break;
            }
            case 30: {
                const Lados t =
                    sumaLados(filasTotal(*this, SsprDCCtaCte, coldcctacte::Monto, coldcctacte::DH), false);
                k.importe(&FdblDCCtaCteDebe, t.debe);
                k.importe(&FdblDCCtaCteHaber, t.haber);
                break;
            }
            case 32: {
                const Lados t =
                    sumaLados(filasTotal(*this, SsprVarios, colvarios::Pago, colvarios::DH), true);
                k.importe(&FdblVariosDebe, t.debe);
                k.importe(&FdblVariosHaber, t.haber);
                break;
            }
            case 34: {
                const Lados t = sumaLados(
                    filasTotal(*this, SsprDCContabilidad, documents::col::Monto, documents::col::DH), false);
                k.importe(&FdblDCContabilidadDebe, t.debe);
                k.importe(&FdblDCContabilidadHaber, t.haber);
                break;
            }
            case 36:
                k.importe(control, suma(filasTotal(*this, SsprRetenciones, colretenciones::RetAplicada, 0)));
                break;
            case 38:
                k.importe(control, suma(filasTotal(*this, SsprValoresIng, colvalores::Total, 0)));
                break;
            case 40:
                k.importe(control,
                          db::Currency{} - suma(filasTotal(*this, SsprValoresEgr, colvalores::Total, 0)));
                break;
            case 41:
                k.importe(control, m(FdblCtaCteDebe));
                break;
            case 42:
                k.importe(control, m(FdblCtaCteHaber));
                break;
            case 43:
                k.importe(control, m(FdblCtaCteDebe) - m(FdblCtaCteHaber));
                break;
            case 44:
                k.importe(control, m(FdblDCCtaCteDebe));
                break;
            case 45:
                k.importe(control, m(FdblDCCtaCteHaber));
                break;
            case 46:
                k.importe(control, m(FdblDCCtaCteDebe) - m(FdblDCCtaCteHaber));
                break;
            case 47:
                k.importe(control, m(FdblVariosDebe));
                break;
            case 48:
                k.importe(control, m(FdblVariosHaber));
                break;
            case 49:
                k.importe(control, m(FdblVariosDebe) - m(FdblVariosHaber));
                break;
            case 50:
                k.importe(control, m(FdblDCContabilidadDebe));
                break;
            case 51:
                k.importe(control, m(FdblDCContabilidadHaber));
                break;
            case 52:
                k.importe(control, m(FdblDCContabilidadDebe) - m(FdblDCContabilidadHaber));
                break;
            case 53:
                k.importe(control, m(FdblRetencionesTotal));
                break;
            case 54:
                k.importe(control, db::Currency{} - m(FdblRetencionesTotal));
                break;
            case 55:
            case 56:
                k.importe(control, m(FdblValoresIngTotal));
                break;
            case 57:
                k.importe(control, db::Currency{} - m(FdblValoresEgrTotal));
                break;
            case 58:
                k.importe(control, m(FdblValoresEgrTotal));
                break;
            case 59:
                k.importe(control, m(FdblCtaCteDebe) + m(FdblDCCtaCteDebe) + m(FdblVariosDebe) +
                                       m(FdblDCContabilidadDebe) + m(FdblValoresIngTotal));
                break;
            case 60:
                k.importe(control, m(FdblCtaCteHaber) + m(FdblDCCtaCteHaber) + m(FdblVariosHaber) +
                                       m(FdblDCContabilidadHaber) - m(FdblValoresEgrTotal) +
                                       m(FdblRetencionesTotal));
                break;
            case 61:
                k.importe(control, m(FdblTotalesCtaCteNeto) + m(FdblTotalesDCCtaCteNeto) +
                                       m(FdblTotalesVariosNeto) + m(FdblTotalesDCContabilidadNeto) +
                                       m(FdblTotalesValoresIngNeto) + m(FdblTotalesValoresEgrNeto) +
                                       m(FdblTotalesRetencionesNeto));
                break;
            default:
                break;
        }
        return true;
    });
}

void IEMFRMCanjes::LlenarForm() {
    forms::ConManejoError(host(), false, [&] {
        if (Action == 3 || Action == 4)
            AbrirMaestro(apertura::Estatico, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
        // A canje that is not there loads nothing and says nothing.
        if (!data::TieneFila(&PR_Mae_Caratulas)) return true;
        auto columna = [&](const char* nombre) { return data::CampoSiHay(&PR_Mae_Caratulas, nombre); };
        // A missing reference row is said; the load stops there.
        auto falta = [&](const std::string& mensaje) {
            host().msgBox(mensaje, ui::msg::Critical, "Mensaje de Error");
            setMousePointer(ui::MousePointer::Default);
            forms::MostrarMensajeEstado(host(), "");
        };
        const db::Value sucursal = columna("CAR_SUCURSAL"), grupo = columna("CAR_GRUPOOPERADOR"),
                        operador = columna("CAR_CODIGOOPERADOR");
        LOC_UenCanje = sucursal.isNull() ? s_.GLO_UenProceso : sucursal.toInt16();
        LOC_GrupoOperador = grupo.isNull() ? s_.GLO_OperadorGrupo : grupo.toInt16();
        LOC_CodigoOperador = operador.isNull() ? s_.GLO_OperadorCodigo : operador.toInt16();
        const db::Value tipo = columna("CAR_TIPCONCTACTE"), codigo = columna("CAR_CODCONCTACTE"),
                        documento = columna("CAR_CODDOCCONTABLE");
        LOC_TipoComprobante = tipo.isNull() ? "CB" : tipo.toText();
        AbrirTipComprobante(s_, LOC_TipoComprobante, PR_Aux_TipComprobante);
        if (!data::TieneFila(&PR_Aux_TipComprobante)) {
            falta("Tipo de Comprobante Inexistente: " + LOC_TipoComprobante);
            ScmdSalir_Click();
            return true;
        }
        LOC_CodigoComprobante = codigo.toText();
        AbrirCodComprobante(s_, LOC_TipoComprobante, LOC_CodigoComprobante, PR_Aux_CodComprobante);
        if (!data::TieneFila(&PR_Aux_CodComprobante)) {
            falta("Codigo de Comprobante Inexistente: " + LOC_CodigoComprobante);
            return true;
        }
        LOC_DocContable = documento.toText();
        AbrirDocContable(s_, LOC_UenCanje, LOC_DocContable, PR_Aux_DocContable);
        if (!data::TieneFila(&PR_Aux_DocContable)) {
            falta("Documento Contable Inexistente: " + LOC_DocContable);
            return true;
        }
        LlenarEncabezado();
        LlenarCuerpo();
        LOC_ClaveBloqueo.clear();
        if (Action != 3) return true;
        // A canje deleted already is not offered for deletion again: its reversal would undo its
        // movements a second time.
        if (documents::PrepararEliminacion(s_, *this, MarcaEliminado(), FtxtEliminado, ScmdGrabar,
                                           GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, "Eliminación de Canje",
                                           LOC_ClaveBloqueo))
            return true;
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host(), "");
        ScmdSalir_Click();
        return true;
    });
}

void IEMFRMCanjes::AbrirMaestro(int, std::int16_t sucursal, std::int32_t caratula) {
    LOC_Tabla = "IECARATULAS";
    PR_Mae_Caratulas.reset();
    PR_Mae_Caratulas.emplace(documents::LeerCaratula(s_, sucursal, caratula));
}

void IEMFRMCanjes::LlenarEncabezado() {
    forms::ConManejoError(host(), false, [&] {
        data::Recordset* c = &PR_Mae_Caratulas;
        LlenarCampo(1);
        LlenarCampo(2, &FtxtOperador);
        LlenarCampo(3, &FmskFechaCaja, c);
        LlenarCampo(4, &FintUenCanje, c);
        LlenarCampo(5, &FtxtUenNombre);
        LlenarCampo(6, &FintCaratula, c);
        LlenarCampo(7, &FintCaja, c);
        LlenarCampo(8);
        LlenarCampo(9, &FtxtCaja);
        LlenarCampo(10, &FmskCodComp, c);
        LlenarCampo(11);
        LlenarCampo(12);
        LlenarCampo(13, &FtxtNombreCodComp);
        LlenarCampo(14, &FmskFechaIngreso, c);
        VaciarCuenta();
        LlenarCampo(15, &FintUenCuenta, c);
        LlenarCampo(16, &FintCodigoCuenta, c);
        LlenarCampo(17);
        LlenarCampo(18, &FtxtNombreCuenta, c);
        LlenarCampo(19, &McboAgrupacion, c);
        LlenarCampo(20, &FintMoneda, c);
        LlenarCampo(21);
        LlenarCampo(22, &FtxtMoneda);
        LlenarCampo(23, &FdblCambio, c);
        LlenarCampo(24, &FtxtReferencia, c);
        LlenarCampo(25, nullptr, c);
        for (ui::Control* control : std::initializer_list<ui::Control*>{
                 &FintCaja, &ScmdAyuCaja, &FmskCodComp, &ScmdAyuCodComp, &FmskFechaIngreso, &FintUenCuenta,
                 &FintCodigoCuenta, &ScmdAyuCuenta, &McboAgrupacion, &FintMoneda, &ScmdAyuMoneda, &FdblCambio,
                 &FtxtReferencia})
            control->setEnabled(false);
        return true;
    });
}

void IEMFRMCanjes::LlenarCuerpo() {
    for (int n = 1; n <= solapa::Totales; ++n) LlenarSolapa(n);
    LlenarCampo(59, &FdblTotalIngresos);
    LlenarCampo(60, &FdblTotalEgresos);
    LlenarCampo(61, &FdblTotalNeto);
}

// The own-farm distribution of the stored canje into the form's own list. A distribution that cannot be
// read whole is said: the lines read so far stay, and the canje is marked so that nothing relies on a
// partial list.
void IEMFRMCanjes::CargarDistribucionEP() {
    try {
        db::RecordSet rs = LeerDistribucionCanje(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
        for (; !rs.eof(); rs.moveNext())
            RenglonDistribucionEP.push_back(treasury::RenglonDistribucionEP(s_, rs));
    } catch (const std::exception& e) {
        DistribucionIncompleta = true;
        forms::MostrarError(host(), e, "CargarDistribucionEP_Numero: ");
    }
}

}  // namespace treasury::canje
