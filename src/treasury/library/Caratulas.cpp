#include "treasury/library/Caratulas.h"

#include "data/Grabacion.h"
#include "data/rdoQuery.h"
#include "platform/db/Error.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"
#include "treasury/library/LecturaCtaCte.h"

namespace treasury {

using ctacte::medio;
using ctacte::numeroTexto;
using ctacte::numeroTextoExigido;

namespace {

Lectura caratula(std::int16_t sucursal, std::int32_t numero, const char* columnas) {
    return {"IECARATULAS", {{"CAR_SUCURSAL", sucursal}, {"CAR_CARATULA", numero}}, columnas};
}

std::string texto(const db::Value& v) {
    return v.toText();
}

// UEN (characters 1-5) and account (6-15) of an entity code; 0 and 0 for a null code. Raises when
// either part is not a number.
void entidad(const db::Value& codigo, std::int16_t& uen, std::int32_t& cuenta) {
    uen = 0;
    cuenta = 0;
    if (codigo.isNull()) return;
    std::string c = codigo.toText();
    std::int32_t u = numeroTextoExigido(medio(c, 1, 5));
    if (u < INT16_MIN || u > INT16_MAX) throw db::ConversionError("UEN fuera de rango: " + c);
    cuenta = numeroTextoExigido(medio(c, 6, 10));
    uen = static_cast<std::int16_t>(u);
}

bool hayPagos(db::Connection& c, const Condicion& w) {
    return !c.query("SELECT PAG_NROPAGO FROM IECTASCTESPG WHERE " + w.sql + " LIMIT 1", w.valores).eof();
}

// The voucher a debit/credit line names, with its second letter (the line's side), dated `fecha`.
struct VoucherLinea {
    ClaveComprobanteCtaCte k;
    std::string otraLetra;
};

VoucherLinea voucherDeLinea(const db::RecordSet& rs, const std::string& fecha) {
    VoucherLinea v;
    ClaveComprobanteCtaCte& k = v.k;
    k.TipoEntidad = rs["IMD_TIPOENTIDAD"].isNull() ? std::int16_t{1} : rs["IMD_TIPOENTIDAD"].toInt16();
    entidad(rs["IMD_CODIGOENTIDAD"], k.UenCuenta, k.CodigoCuenta);
    k.TipoConcepto = texto(rs["IMD_TIPOCONCTACTE"]);
    k.Concepto = texto(rs["IMD_CONCEPTOCTACTE"]);
    std::string clave = texto(rs["IMD_CLAVEMOVIMIENTO"]);
    if (clave.size() == 16) {
        k.Letra = clave.substr(0, 1);
        k.PuntoVenta = static_cast<std::int16_t>(numeroTextoExigido(medio(clave, 2, 5)));
        k.Numero = numeroTextoExigido(medio(clave, 7, 10));
    } else if (clave.size() == 15) {
        k.PuntoVenta = static_cast<std::int16_t>(numeroTextoExigido(medio(clave, 1, 5)));
        k.Numero = numeroTextoExigido(medio(clave, 6, 10));
    }
    v.otraLetra = std::string(medio(texto(rs["IMD_AFECTACION"]), 1, 1));
    k.Fecha = fecha;
    return v;
}

// The payments of the voucher of a line, under its letter or its second letter.
bool hayPagosLinea(db::Connection& c, const VoucherLinea& v) {
    const ClaveComprobanteCtaCte& k = v.k;
    auto f = k.fecha();
    if (!f) return false;
    Condicion dia = fechaIgual("PAG_FECHACBANTE", f->yyyymmdd());
    Condicion w{
        "PAG_TIPOENTIDAD = ? AND PAG_CODIGOUEN = ? AND PAG_CODIGOMAE = ? AND PAG_TIPOCONCTACTE = ? AND "
        "PAG_CONCEPTOCTACTE = ? AND (PAG_LETRACBANTE = ? OR PAG_LETRACBANTE = ?) AND "
        "PAG_PUNTOVENTACBANTE = ? AND PAG_NUMEROCBANTE = ? AND " +
            dia.sql,
        {k.TipoEntidad, k.UenCuenta, k.CodigoCuenta, k.TipoConcepto, k.Concepto, k.Letra, v.otraLetra,
         k.PuntoVenta, k.Numero}};
    w.valores.insert(w.valores.end(), dia.valores.begin(), dia.valores.end());
    return hayPagos(c, w);
}

}  // namespace

std::uint8_t ObtenerClaseMovCaratula(data::Session& s, std::int16_t sucursal, std::int32_t numero) {
    return obtenerPorClave(s, caratula(sucursal, numero, "CAR_CLASEMOV"), std::uint8_t{0});
}

std::uint8_t ObtenerClaseMovConceptoCaratula(data::Session& s, std::int16_t sucursal, std::int32_t numero,
                                             std::string& tipoConcepto, std::string& concepto) {
    tipoConcepto.clear();
    concepto.clear();
    return ctacte::leer(s, std::uint8_t{0}, [&](db::Connection& c) {
        Lectura l = caratula(sucursal, numero, "CAR_CLASEMOV, CAR_TIPCONCTACTE, CAR_CODCONCTACTE");
        db::RecordSet rs = c.query(l.sql(1), l.parametros());
        if (rs.eof()) return std::uint8_t{0};
        std::uint8_t clase = rs["CAR_CLASEMOV"].isNull() ? std::uint8_t{0} : rs["CAR_CLASEMOV"].toByte();
        tipoConcepto = texto(rs["CAR_TIPCONCTACTE"]);
        concepto = texto(rs["CAR_CODCONCTACTE"]);
        return clase;
    });
}

std::int16_t ObtenerCajaCaratula(data::Session& s, std::int16_t sucursal, std::int32_t numero) {
    return obtenerPorClave(s, caratula(sucursal, numero, "CAR_CAJA"), std::int16_t{0});
}

std::string ObtenerNroExternoCaratula(data::Session& s, std::int16_t sucursal, std::int32_t numero) {
    std::string nro = obtenerPorClave(s, caratula(sucursal, numero, "CAR_NROEXTERNO"), std::string("0"));
    return numeroTexto(nro) ? nro : "0";
}

db::DateTime ObtenerFechaMovimientoCaratula(data::Session& s, std::int16_t sucursal, std::int32_t numero) {
    return obtenerPorClave(s, caratula(sucursal, numero, "CAR_FECHAMOVIMIENTO"), ctacte::fechaVacia(s));
}

db::DateTime ObtenerFechaIngresoCaratula(data::Session& s, std::int16_t sucursal, std::int32_t numero) {
    return obtenerPorClave(s, caratula(sucursal, numero, "CAR_FECHAINGRESO"), ctacte::fechaVacia(s));
}

std::string ObtenerDetalleCaratula(data::Session& s, std::int16_t sucursal, std::int32_t numero) {
    data::Recordset rs;
    abrirPorClave(s, caratula(sucursal, numero, "CAR_DETALLE"), rs);
    return LeerCampoLargo(rs, "CAR_DETALLE");
}

std::string ObtenerDetalleCaratulaNroExterno(data::Session& s, const std::string& tipoConcepto,
                                             const std::string& concepto, std::int16_t sucursal,
                                             const std::string& nroExterno) {
    if (nroExterno.empty() || nroExterno == "0") return {};
    data::Recordset rs;
    abrirPorClave(s,
                  {"IECARATULAS",
                   {{"CAR_TIPCONCTACTE", tipoConcepto},
                    {"CAR_CODCONCTACTE", concepto},
                    {"CAR_SUCURSAL", sucursal},
                    {"CAR_NROEXTERNO", nroExterno}},
                   "CAR_DETALLE"},
                  rs);
    return LeerCampoLargo(rs, "CAR_DETALLE");
}

void ObtenerDatosCaratula(data::Session& s, std::int16_t sucursal, std::int32_t numero,
                          DatosCaratula& datos) {
    datos = DatosCaratula{};
    DatosCaratula leidos;
    bool ok = ctacte::leer(s, false, [&](db::Connection& c) {
        Lectura l = caratula(sucursal, numero,
                             "CAR_TIPCONCTACTE, CAR_CODCONCTACTE, CAR_CLASEMOV, CAR_NROEXTERNO, "
                             "CAR_CODIGOENTIDAD, CAR_NOMBREENTIDAD");
        db::RecordSet rs = c.query(l.sql(1), l.parametros());
        if (rs.eof()) return false;
        leidos.TipoConcepto = texto(rs["CAR_TIPCONCTACTE"]);
        leidos.Concepto = texto(rs["CAR_CODCONCTACTE"]);
        std::uint8_t clase = rs["CAR_CLASEMOV"].isNull() ? std::uint8_t{0} : rs["CAR_CLASEMOV"].toByte();
        leidos.SucursalDocumento = sucursal;
        if (clase == kClaseMovRecibo || clase == kClaseMovOrdenPago) {
            leidos.Clase = clase == kClaseMovRecibo ? "R" : "P";
            if (!rs["CAR_NROEXTERNO"].isNull())
                leidos.NumeroDocumento = numeroTextoExigido(rs["CAR_NROEXTERNO"].toText());
        } else {
            leidos.Clase = "C";
            leidos.NumeroDocumento = numero;
        }
        entidad(rs["CAR_CODIGOENTIDAD"], leidos.UenEntidad, leidos.CuentaEntidad);
        leidos.NombreEntidad = texto(rs["CAR_NOMBREENTIDAD"]);
        return true;
    });
    if (ok) datos = leidos;
}

bool TieneDCCtaCteCaratula(data::Session& s, std::int16_t sucursal, std::int32_t numero) {
    if (!s.Graba_conexion) return false;
    return ctacte::leer(*s.Graba_conexion, false, [&](db::Connection& c) {
        return !c.query(
                     "SELECT IMD_GRUPOLINEA FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = ? AND "
                     "IMD_CARATULA = ? AND IMD_NROIMPUTACION = 1 AND IMD_GRUPOLINEA >= 100001 AND "
                     "IMD_GRUPOLINEA <= 200000 LIMIT 1",
                     {sucursal, numero})
                    .eof();
    });
}

bool TienePagosAplicadosCaratula(data::Session& s, std::int16_t sucursal, std::int32_t numero) {
    return ctacte::verificar(s, true, [&] {
        db::Connection& c = conexionLectura(s);
        Lectura l = caratula(sucursal, numero, "*");
        db::RecordSet rs = c.query(l.sql(1), l.parametros());
        if (rs.eof()) return false;
        std::uint8_t clase = rs["CAR_CLASEMOV"].isNull() ? std::uint8_t{0} : rs["CAR_CLASEMOV"].toByte();
        // Only receipts and payment orders are current-account vouchers themselves.
        if (clase != kClaseMovRecibo && clase != kClaseMovOrdenPago) return false;
        ClaveComprobanteCtaCte k;
        k.Letra = clase == kClaseMovRecibo ? "R" : "P";
        k.TipoEntidad = rs["CAR_TIPOENTIDAD"].isNull() ? std::int16_t{1} : rs["CAR_TIPOENTIDAD"].toInt16();
        entidad(rs["CAR_CODIGOENTIDAD"], k.UenCuenta, k.CodigoCuenta);
        k.TipoConcepto = texto(rs["CAR_TIPCONCTACTE"]);
        k.Concepto = texto(rs["CAR_CODCONCTACTE"]);
        k.PuntoVenta = rs["CAR_SUCURSAL"].isNull() ? std::int16_t{0} : rs["CAR_SUCURSAL"].toInt16();
        k.Numero = rs["CAR_NROEXTERNO"].isNull() ? 0 : numeroTextoExigido(rs["CAR_NROEXTERNO"].toText());
        k.Fecha = rs["CAR_FECHAMOVIMIENTO"].isNull() ? std::string()
                                                     : rs["CAR_FECHAMOVIMIENTO"].toDate().ddmmyyyy();
        auto w = CondicionComprobante(k, "PAG_");
        return w && hayPagos(c, *w);
    });
}

bool TienePagosDCCtaCteCaratula(data::Session& s, std::int16_t sucursal, std::int32_t numero) {
    std::string fecha = ObtenerFechaMovimientoCaratula(s, sucursal, numero).ddmmyyyy();
    return ctacte::verificar(s, true, [&] {
        db::Connection& c = conexionLectura(s);
        db::RecordSet rs = c.query(
            "SELECT IMD_TIPOENTIDAD, IMD_CODIGOENTIDAD, IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, "
            "IMD_CLAVEMOVIMIENTO, IMD_AFECTACION FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = ? AND "
            "IMD_CARATULA = ? AND IMD_NROIMPUTACION = 1 AND IMD_GRUPOLINEA >= 100001 AND "
            "IMD_GRUPOLINEA <= 200000 ORDER BY IMD_GRUPOLINEA",
            {sucursal, numero});
        for (; !rs.eof(); rs.moveNext()) {
            VoucherLinea v = voucherDeLinea(rs, fecha);
            // A line whose key has no letter names no voucher that is asked.
            if (v.k.vacia() || v.k.Letra.empty()) continue;
            if (hayPagosLinea(c, v)) return true;
        }
        return false;
    });
}

std::int32_t ObtenerMaxGrupoLineaCaratula(data::Session& s, std::int16_t sucursal, std::int32_t numero,
                                          std::int16_t nroImputacion, std::int32_t desde,
                                          std::int32_t hasta) {
    Lectura l{"IECARATULASIMPDET",
              {{"IMD_SUCURSAL", sucursal}, {"IMD_CARATULA", numero}, {"IMD_NROIMPUTACION", nroImputacion}},
              "MAX(IMD_GRUPOLINEA)"};
    if (desde >= 0 && hasta >= 0)
        l.donde({"IMD_GRUPOLINEA >= ? AND IMD_GRUPOLINEA <= ?", {db::Value(desde), db::Value(hasta)}});
    return obtenerPorClave(s, l, std::int32_t{0});
}

bool EliminarLstCaratulasEquipo(data::Session& s, const std::string& equipo) {
    if (equipo.empty()) return true;
    try {
        db::RecordSet rs = conexionLectura(s).query(
            "SELECT CAR_SUCURSAL, CAR_CARATULA FROM LST_CARATULAS WHERE CAR_EQUIPOINGRESO = ? ORDER BY "
            "CAR_SUCURSAL, CAR_CARATULA",
            {db::Value(equipo)});
        for (; !rs.eof(); rs.moveNext()) {
            // Each copy goes in a transaction of its own: a failure keeps the ones removed before it.
            data::TransaccionGrabacion grabacion(s);
            data::rdoQuery baja(*s.Graba_conexion, "{? = call Baja_Lst_Caratulas(?,?)}", *s.Catalogo);
            baja(1).Value = rs["CAR_SUCURSAL"].isNull() ? std::int16_t{0} : rs["CAR_SUCURSAL"].toInt16();
            baja(2).Value = rs["CAR_CARATULA"].toInt32Or(0);
            baja.Execute();
            db::Value retorno = baja.valorRetorno();
            baja.Close();
            if (retorno.isNull() || retorno.toInt32() != 0) return false;
            if (!grabacion.CommitTrans()) return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace treasury
