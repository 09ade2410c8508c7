#include "accounts/statement/ListadosCuentaCorriente.h"

#include "database/procedures/ConsultaResumen.h"

namespace accounts {

namespace {

using db::Value;

struct Argumentos {
    reports::ColeccionCampos v;
    int n = 0;
    void texto(const std::string& t) { reports::AgregarParametroReporte(v, ++n, "1", Value(t)); }
    void numero(std::int32_t x) { reports::AgregarParametroReporte(v, ++n, "3", Value(x)); }
};

}  // namespace

ListadoResumen ArgumentosResumenCuenta(std::int16_t uen, std::int32_t cuenta, const db::DateTime& desde,
                                       const db::DateTime& hasta, std::int32_t agrupacion,
                                       const db::DateTime& topeCbte, std::int16_t moneda,
                                       std::int16_t monedaPesos, const std::string& base) {
    ListadoResumen l;
    reports::ColeccionCampos& v = l.valores;
    const bool todas = agrupacion == 0;
    reports::AgregarParametroReporte(v, 1, "2", Value(uen));
    reports::AgregarParametroReporte(v, 2, "3", Value(cuenta));
    reports::AgregarParametroReporte(v, 3, "1", Value(desde.yyyymmdd()));
    reports::AgregarParametroReporte(v, 4, "1", Value(hasta.yyyymmdd()));
    reports::AgregarParametroReporte(v, 5, "3", Value(todas ? resumen::kAgrupacionDesdeTodas : agrupacion));
    reports::AgregarParametroReporte(v, 6, "3", Value(todas ? resumen::kAgrupacionHastaTodas : agrupacion));
    reports::AgregarParametroReporte(v, 7, "1", Value(topeCbte.yyyymmdd()));
    l.procedimiento = "List_ResumenCuentaPorMonedas";
    if (moneda != resumen::kDiscriminada) {
        l.procedimiento = "List_ResumenCuenta";
        reports::AgregarParametroReporte(v, 8, "2",
                                         Value(moneda == resumen::kMonedaLocal ? monedaPesos : moneda));
    }
    reports::AgregarParametroReporte(v, 9, "1", Value(base));
    return l;
}

reports::ColeccionCampos ArgumentosPendientes(const std::string& tipo, const std::string& lado,
                                              std::int16_t uen, std::int32_t cuenta,
                                              const std::string& inicio, const std::string& origen) {
    Argumentos a;
    a.texto(tipo);
    a.texto(lado);
    a.texto("T");
    a.texto(" ");
    a.numero(0);
    a.texto("ZZ");
    a.numero(9999);
    a.numero(uen);
    a.numero(cuenta);
    a.numero(uen);
    a.numero(cuenta);
    a.texto(inicio);
    a.texto("21001231");
    for (std::int32_t x : {0, 0, 99, 9999, 0}) a.numero(x);
    a.texto(origen);
    a.numero(0);
    return a.v;
}

reports::ColeccionCampos ArgumentosObligaciones(std::int16_t uen, std::int32_t cuenta, std::int32_t moneda) {
    Argumentos a;
    a.numero(uen);
    a.numero(cuenta);
    a.numero(uen);
    a.numero(cuenta);
    a.texto("19000101");
    a.texto("20501231");
    for (std::int32_t x : {1, 2, 1, 9999}) a.numero(x);
    a.numero(moneda);
    for (std::int32_t x : {0, 0, 0}) a.numero(x);
    return a.v;
}

void PrepararNotaAjuste(data::Session& s, const std::string& codigo, bool venta) {
    s.GLO_Modo = "A";
    if (venta) {
        s.GLO_ComprobanteAIngresar = codigo;
        s.GLO_TipoComprobante = " ";
        s.GLO_CodigoComprobante = " ";
        s.GLO_LetraComprobante = " ";
    } else {
        s.GLO_TipoComprobante.clear();
        s.GLO_CodigoComprobante = codigo;
        s.GLO_LetraComprobante.clear();
    }
    s.GLO_SucursalComprobante = 0;
    s.GLO_NumeroComprobante = 0;
    s.GLO_FechaComprobante = s.GLO_FechaResto;
    s.GLO_UenCuentaComprobante = s.GLO_UenProceso;
    s.GLO_CodigoCuentaComprobante = 0;
    s.GLO_DescripcionElegida.clear();
}

}  // namespace accounts
