// The withholdings of a new canje ("Retenciones"), read once at "Grabar" as its save writes them
// (posting/GrabarCanje): one imputation line per row
// that computed or applied something (groups 400000 + row, no listing copy), and at a branch that makes
// entries the month's register row of what was applied, or of an income-tax base without withholding,
// with its certificate id and, for what was applied, the number of the regime's certificate book, both
// written into the grid for the certificates printed after the save. The certificate names the account,
// or with sundry vouchers the third party of the first of them.
#include "documents/CopiaCaratula.h"
#include "documents/GrillaRetenciones.h"
#include "documents/posting/RetencionMensualFila.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/ComprobantesTerceros.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/RegistroImputacion.h"

#include <optional>
#include <string>

namespace treasury::canje {

namespace {

using db::Value;
namespace col = documents::colretencion;
namespace campo = campoimp;

constexpr const char* kFecha = "DD/MM/AAAA";
constexpr const char* kPaso = "IEMFRMCanjes_SsprRetenciones_GrabarDetalle";

db::Currency monto(const std::string& t) {
    return db::Currency::parse(os::trimSpaces(t)).value_or(db::Currency{});
}

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}

}  // namespace

RetencionesCanjeAGrabar IEMFRMCanjes::RetencionesAGrabar(std::int16_t sucursal) {
    RetencionesCanjeAGrabar k;
    if (!SolapaAGrabar(solapa::Retenciones)) return k;
    const documents::GrillaLineas g{*this, SsprRetenciones, Tabla(subarea::Retenciones), s_};
    const int n = documents::FilasCopia(g);
    if (n < 1) return k;
    k.fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const bool asientos = GeneraAsientosSucursal(s_, sucursal);
    for (int i = 1; i <= n; ++i) {
        RetencionCanje f{i, documents::CeldasRetencionFila(g, i)};
        const db::Currency base = monto(f.celdas.baseCalculada), calculada = monto(f.celdas.retCalculada),
                           aplicada = monto(f.celdas.retAplicada);
        f.linea = aplicada > db::Currency{} || calculada > db::Currency{};
        // An income-tax row with a base and no withholding still counts its base for the month.
        f.mensual =
            asientos && (aplicada > db::Currency{} || (f.celdas.codigo == "G2784" && base > db::Currency{}));
        k.filas.push_back(std::move(f));
    }
    for (const RetencionCanje& f : k.filas)
        if (f.mensual) {
            k.sujeto = SujetoRetencion(sucursal);
            break;
        }
    return k;
}

documents::RetencionMensualAGrabar IEMFRMCanjes::SujetoRetencion(std::int16_t sucursal) {
    const auto control = [&](ui::Control& k, const char* formato = "") {
        return forms::CMObtieneValorControl(*this, k, false, false, formato);
    };
    documents::RetencionMensualAGrabar k;
    k.paso = kPaso;
    k.sucursal = sucursal;
    k.uen = control(FintUenCanje);
    k.tipoEntidad = Value(CanjeConCuenta() ? "1" : "0");
    std::string nombre = LOC_NombreCuenta, domicilio = LOC_Domicilio, oficial = LOC_CodigoOficialPostal,
                localidad = LOC_Localidad, cuit = LOC_Cuit;
    // With sundry vouchers the certificate is the first voucher's third party's; the form keeps the
    // account's data, which the header of a later save writes.
    const int varios = StabSolapas.tabEnabled(solapa::Varios - 1)
                           ? documents::FilasCopia({*this, SsprVarios, Tabla(subarea::Varios), s_})
                           : 0;
    if (varios > 0) {
        k.tipoEntidad = ParametroIE(s_, "PAR_ENT_VARIOS");
        const auto numeroCelda = [&](int columna) {
            return Value(static_cast<std::int32_t>(
                documents::NumeroCopia(forms::ObtenerCelda(*this, SsprVarios, 1, columna, false, ""))
                    .value_or(0)));
        };
        ObtenerDatosComprobanteTerceros(s_, numeroCelda(2), numeroCelda(3), nombre, domicilio, oficial,
                                        localidad, cuit);
    }
    k.codigoUen = control(FintUenCuenta);
    k.codigoMae = control(FintCodigoCuenta);
    k.fecha = control(FmskFechaIngreso, kFecha);
    k.razon = nombre;
    k.domicilio = recortado(domicilio) + " (" + recortado(oficial) + ") " + recortado(localidad);
    k.cuit = cuit;
    k.referencia = control(FtxtReferencia);
    k.tipoConCtaCte = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_TIPO");
    k.conceptoCtaCte = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_CODIGO");
    k.codigoPostal = Value(LOC_CodigoPostal);
    k.numeroCero = true;
    return k;
}

std::function<void(int, int, const std::string&)> IEMFRMCanjes::RetencionNumerada() {
    return [this](int fila, int columna, const std::string& numero) {
        std::string texto = numero;
        forms::AsignarCelda(*this, SsprRetenciones, Tabla(subarea::Retenciones), fila, columna, false, "",
                            texto);
    };
}

void IEMFRMCanjes::SsprRetenciones_GrabarDetalle() {
    CanjeAGrabar c;
    c.sucursal = SucursalEncabezado();
    c.uen = UenLineas();
    c.retenciones = RetencionesAGrabar(c.sucursal);
    c.retencionNumerada = RetencionNumerada();
    GrabarRetenciones(s_, c, LOC_NumeroCaratula);
}

}  // namespace treasury::canje
