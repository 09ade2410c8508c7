// The remito's link to its inputs weighing and the freight voucher the weighing carries: written and
// removed as steps of the remito's save, and printed after it.
#include "business/Fletes.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "platform/db/Numbering.h"
#include "platform/os/Text.h"
#include "reports/ImprimirReporte.h"
#include "security/Permisos.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include <string>

namespace vouchers {

namespace {

// A freight voucher that could not be written or removed.
constexpr std::int32_t kErrorValeFlete = 19;
// The freight vouchers' book: type "VT", letter "X", numbered at the process UEN with a date past any
// voucher's, so that the book's date check never refuses it.
constexpr const char* kTipoVale = "VT";
constexpr const char* kLetraVale = "X";
const db::DateTime kFechaNumeracionVale = db::DateTime::date(2050, 12, 31);
constexpr const char* kReporteVale = "ComprobanteValeFlete.rpt";

// Every error of a step reaches the caller, whose save rolls back, naming the first routine it went
// through.
[[noreturn]] void relanzar(data::Session& s, const char* rutina, const std::exception& e) {
    if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = rutina;
    if (auto* propio = dynamic_cast<const config::ErrorEjecucion*>(&e)) throw *propio;
    throw data::ErrorDe(e, data::NumeroErrorRDO(e));
}

// A voucher step that said no (its box was shown): error 19, naming the step unless a routine of the
// save already named itself (the first name is the one the save's report gives).
[[noreturn]] void fallaVale(data::Session& s, const char* rutina, const std::string& texto) {
    if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = rutina;
    throw config::ErrorEjecucion(kErrorValeFlete, texto);
}

db::Connection& grabacion(data::Session& s) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion no está abierta");
    return *s.Graba_conexion;
}

bool verdadero(const db::Value& v) {
    return !v.isNull() && v.toInt32Or(0) != 0;
}

std::int16_t corto(const db::Value& v) {
    return static_cast<std::int16_t>(v.toInt32Or(0));
}

// The weighing with its tariff agreement and the freight voucher it already has, inside the save.
db::RecordSet leerPesada(data::Session& s, const PesadaRemito& r) {
    return grabacion(s).query(
        "SELECT * FROM PESADAS LEFT OUTER JOIN CONVENIOTARIFA ON CTA_CODIGOCON = PES_CODIGOCONVENIOFLETE "
        "LEFT "
        "OUTER JOIN VALEFLETE ON VAF_TIPOVALE = 'I' AND VAF_ENTRADASALIDA = PES_OPERACION AND VAF_UENROMANEO "
        "= "
        "PES_UENPESADA AND VAF_ROMANEO = PES_PESADA WHERE PES_TIPOPESADA = 'I' AND PES_UENPESADA = ? AND "
        "PES_PESADA = ? AND PES_OPERACION = ?",
        {db::Value(r.uen), db::Value(r.pesada), db::Value(r.operacion)});
}

// The weighing's freight at the rates it stored (the tariff table only bounds the route). A computation
// that refuses has said why and leaves the amounts at 0: the voucher is written with them and corrected.
business::ResultadosFlete importesFlete(data::Session& s, db::RecordSet& p) {
    business::DatosFlete d;
    d.flete = verdadero(p["PES_FLETE"]);
    d.convenio = corto(p["PES_CODIGOCONVENIOFLETE"]);
    if (d.convenio != business::kConvenioFleteSinTarifa98 &&
        d.convenio != business::kConvenioFleteSinTarifa99) {
        d.codigoTarifa = p["CTA_CODIGOTAR"].isNull() ? std::string() : os::Trim(p["CTA_CODIGOTAR"].toText());
        d.porcentajeConvenio = p["CTA_PORCENTAJE"].toDoubleOr(0);
        d.umbralTierra = corto(p["CTA_ADICIONALTIERRA"]);
    } else {
        d.codigoTarifa = "0";
    }
    d.kmsAsfalto = corto(p["PES_KMSASFALTOFLETE"]);
    d.kmsTierra = corto(p["PES_KMSTIERRAFLETE"]);
    d.kilosNetos = p["PES_NETO"].toInt32Or(0);
    d.porcentajeAdicionalCereal = p["PES_ADICIONALCEREALFLETE"].toDoubleOr(0);
    d.porcentajeAdicionalTierra = p["PES_ADICIONALTIERRAFLETE"].toDoubleOr(0);
    d.aforado = verdadero(p["PES_AFORADOFLETE"]);
    d.kilosAforados = p["PES_KILOSAFORADOFLETE"].toInt32Or(0);
    business::ResultadosFlete r;
    r.tarifa = p["PES_TARIFATOTALFLETE"].toDoubleOr(0);
    r.tarifaTierra = p["PES_TARIFATIERRAFLETE"].toDoubleOr(0);
    const std::string unidad = os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 24));
    business::CalcularTarifaFlete(s.host, business::TarifasDeBase(grabacion(s)), unidad, d, r);
    return r;
}

// The voucher's number: the next of the "VT" book, or, for a UEN without that book, the UEN's highest
// voucher + 1, read inside the save under the numbering's lock (a second station waits for the first's
// save). A book that refuses fails the save: no voucher is written without its number.
bool numeroVale(data::Session& s, std::int32_t& numero) {
    db::Connection& cn = grabacion(s);
    const bool conLibro = cn.scalar(
                                "SELECT COUNT(*) FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ? "
                                "AND TCO_LETRA = ?",
                                {db::Value(kTipoVale), db::Value(s.GLO_UenProceso), db::Value(kLetraVale)})
                              .toInt32() > 0;
    numero = 0;
    if (conLibro && !data::ObtenerNumeroComprobante(s, kTipoVale, kLetraVale, s.GLO_UenProceso,
                                                    kFechaNumeracionVale, numero))
        return false;
    if (numero < 1) {
        db::lockNumbering(cn, "VALEFLETE|" + std::to_string(s.GLO_UenProceso));
        numero =
            cn.scalar("SELECT COALESCE(MAX(VAF_NUMEROVALE), 0) FROM VALEFLETE WHERE VAF_CODIGOUENVALE = ?",
                      {db::Value(s.GLO_UenProceso)})
                .toInt32Or(0) +
            1;
    }
    return true;
}

}  // namespace

PesadaRemito PesadaRemitoDeSesion(const data::Session& s) {
    return {s.GLO_TipoPesada,   s.GLO_OperacionPesada, s.GLO_UenPesada,          s.GLO_Pesada,
            s.GLO_RubroElegido, s.GLO_ArticuloElegido, s.GLO_EntradaSalidaRemito};
}

bool GrabarModiPesada(data::Session& s, const std::string& operacion, ValeFleteGrabado& vale) {
    return GrabarModiPesada(s, PesadaRemitoDeSesion(s), operacion, vale);
}

bool GrabarModiPesada(data::Session& s, const PesadaRemito& r, const std::string& operacion,
                      ValeFleteGrabado& vale) {
    try {
        if (!data::GrabarLlamada(
                s, "GrabarModiPesada", data::LlamadaProcedimiento("MODI_REMITOPESADA", 11),
                {db::Value(r.tipo), db::Value(r.operacion), db::Value(r.uen), db::Value(r.pesada),
                 db::Value(s.GLO_TipoComprobante), db::Value(s.GLO_CodigoComprobante),
                 db::Value(s.GLO_LetraComprobante), db::Value(s.GLO_SucursalComprobante),
                 db::Value(s.GLO_NumeroComprobante), db::Value(operacion), db::Value(s.GLO_CodigoUEN)}))
            return false;
        db::RecordSet pesada = leerPesada(s, r);
        if (pesada.eof()) return false;
        const bool flete = verdadero(pesada["PES_FLETE"]);
        if (operacion == "A" && flete) {
            const business::ResultadosFlete f = importesFlete(s, pesada);
            if (!GrabarAltaValeFlete(s, r, pesada, f.importeFlete, f.importeTierra, f.importeAdicionalCereal,
                                     vale))
                fallaVale(s, "GrabarAltaValeFlete", "No se pudo grabar el Vale de Flete de la Pesada");
        } else if (operacion == "B" && flete && !pesada["VAF_NUMEROVALE"].isNull()) {
            if (!GrabarBajaValeFlete(
                    s, pesada["VAF_ENTRADASALIDA"].toText(), corto(pesada["VAF_CODIGOUENVALE"]),
                    pesada["VAF_NUMEROVALE"].toInt32Or(0), corto(pesada["VAF_UENTRANSPORTISTA"]),
                    pesada["VAF_CODIGOTRANSPORTISTA"].toInt32Or(0),
                    pesada["VAF_CODIGOCONDUCTOR"].toInt32Or(0)))
                fallaVale(s, "GrabarBajaValeFlete", "No se pudo borrar el Vale de Flete de la Pesada");
        }
        return true;
    } catch (const std::exception& e) {
        relanzar(s, "GrabarModiPesada", e);
    }
}

bool GrabarAltaValeFlete(data::Session& s, const PesadaRemito& r, db::RecordSet& p, double importeFlete,
                         double importeTierra, double importeCereal, ValeFleteGrabado& vale) {
    try {
        std::int32_t numero = 0;
        if (!numeroVale(s, numero)) return false;
        vale = {s.GLO_UenProceso, numero};
        const db::Value cero(std::int32_t{0}), vacio(std::string{});
        const db::Value kmsAsfalto = p["PES_KMSASFALTOFLETE"], kmsTierra = p["PES_KMSTIERRAFLETE"];
        const db::Value kms(static_cast<std::int16_t>(kmsAsfalto.toInt32Or(0) + kmsTierra.toInt32Or(0)));
        std::vector<db::Value> v = {db::Value(r.entradaSalida),
                                    db::Value(vale.uen),
                                    db::Value(vale.numero),
                                    p["PES_CODIGOCONVENIOFLETE"],
                                    p["PES_UENTRANSPORTISTA"],
                                    p["PES_CODIGOTRANSPORTISTA"],
                                    p["PES_CODIGOCONDUCTOR"],
                                    vacio,
                                    db::Value(r.rubro),
                                    vacio,
                                    cero,
                                    db::Value(r.articulo),
                                    db::Value(s.GLO_TipoComprobante),
                                    db::Value(s.GLO_CodigoComprobante),
                                    db::Value(s.GLO_LetraComprobante),
                                    db::Value(s.GLO_SucursalComprobante),
                                    db::Value(s.GLO_NumeroComprobante),
                                    db::Value(s.GLO_FechaComprobante.ddmmyyyy()),
                                    p["PES_PROCEDENCIA"],
                                    p["PES_DESTINO"],
                                    cero,
                                    kms,
                                    kmsTierra,
                                    p["PES_NETO"],
                                    p["PES_NETO"],
                                    p["PES_ADICIONALCEREALFLETE"],
                                    p["PES_TARIFATOTALFLETE"],
                                    p["PES_TARIFATIERRAFLETE"],
                                    db::Value(importeFlete),
                                    db::Value(importeCereal),
                                    db::Value(importeTierra),
                                    cero,
                                    cero,
                                    p["PES_AFORADOFLETE"],
                                    p["PES_KILOSAFORADOFLETE"],
                                    p["PES_CAUSAAFORADOFLETE"],
                                    db::Value("I"),
                                    p["PES_UENPESADA"],
                                    p["PES_PESADA"],
                                    vacio,
                                    cero,
                                    cero,
                                    cero,
                                    cero,
                                    cero,
                                    p["PES_OBSERVACIONESFLETE"],
                                    db::Value("A"),
                                    db::Value(s.GLO_CodigoUEN)};
        return data::GrabarLlamada(s, "GrabarAltaValeFlete",
                                   data::LlamadaProcedimiento("ALTA_VALEFLETEINSUMOS", v.size()), v);
    } catch (const std::exception& e) {
        relanzar(s, "GrabarAltaValeFlete", e);
    }
}

bool GrabarBajaValeFlete(data::Session& s, const std::string& entradaSalida, std::int16_t uenVale,
                         std::int32_t numeroVale, std::int16_t uenTransportista, std::int32_t transportista,
                         std::int32_t conductor) {
    try {
        return data::GrabarLlamada(
            s, "GrabarBajaValeFlete", data::LlamadaProcedimiento("BAJA_VALEFLETEINSUMOS", 7),
            {db::Value(entradaSalida), db::Value(uenVale), db::Value(numeroVale), db::Value(uenTransportista),
             db::Value(transportista), db::Value(conductor), db::Value(s.GLO_CodigoUEN)});
    } catch (const std::exception& e) {
        relanzar(s, "GrabarBajaValeFlete", e);
    }
}

db::RecordSet LeerComprobanteValeFlete(data::Session& s, std::int16_t uen, std::int32_t numero) {
    data::IniciarSP(s, "List_ComprobanteValeFlete");
    data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, db::Value(uen));
    data::AgregarArgumentoSP(s, db::adInteger, data::ado::adParamInput, db::Value(numero));
    db::RecordSet rs;
    s.GLO_SQLADO.GetRSFromSP(rs, s.GLO_ConexionADO);
    return rs;
}

void ImprimirValeFlete(data::Session& s, reports::Reportes& r, const ValeFleteGrabado& v) {
    const std::string titulo = "Impresión de VF -" + std::to_string(v.uen) + "-" + std::to_string(v.numero);
    for (;;) {
        db::RecordSet vale;
        try {
            vale = LeerComprobanteValeFlete(s, v.uen, v.numero);
        } catch (const config::ErrorEjecucion&) {
            return;  // the gateway said why
        }
        reports::SolicitudReporte pedido;
        pedido.ArchivoReporte = r.RutaReporte(kReporteVale);
        pedido.Destino = "I";
        pedido.Copias = s.Ini.CopiasValeFlete < 1 ? std::int16_t{1} : s.Ini.CopiasValeFlete;
        pedido.Controles.fill(false);
        pedido.OrigenDatos = "OLEDB";
        pedido.Datos = &vale;
        pedido.Titulo = titulo;
        try {
            reports::ImprimirReporte(r, pedido);
        } catch (const reports::ErrorReporte&) {
            return;  // the report output said why; asking again would print nothing better
        }
        // Without the voucher there was nothing to print ("No hay datos para listar..." was shown).
        if (vale.recordCount() == 0) return;
        // Cancel ends as Yes does: the user can always leave the loop.
        if (s.host.msgBox("¿ Se Imprimió Correctamente el Vale de Flete ?",
                          ui::msg::YesNoCancel + ui::msg::Exclamation, "Advertencia") != ui::MsgResult::No)
            return;
    }
}

}  // namespace vouchers
