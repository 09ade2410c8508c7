#include "treasury/payment_order/posting/LineasOrdenPago.h"

#include "documents/CopiaCaratula.h"
#include "security/Permisos.h"
#include "treasury/ListadoCaratula.h"

namespace treasury::payment_order {

bool LineasConPop(data::Session& s) {
    return permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 40) == "1";
}

LlamadaImputacion LlamadaLineasOrdenPago(bool conPop) {
    if (conPop) return {"Alta_DetalleImputacionCaratulaPop", campopop::Cantidad};
    return {};
}

void PonerPopLinea(RegistroImputacion& r, bool conPop, std::int16_t uen, std::int32_t caratula) {
    if (!conPop) return;
    r.poner(campopop::Sucursal, db::Value(uen));
    r.poner(campopop::Numero, db::Value(caratula));
}

bool GrabarLineasGrilla(
    data::Session& s, const GrillaAGrabar& k, std::int16_t sucursal, std::int32_t caratula,
    const std::function<std::string(int fila, RegistroImputacion& r, bool conPop)>& llenar) {
    if (!k.disponible) return false;
    const int filas = documents::FilasCopia(k.g);
    if (filas < 1) return false;
    const bool conPop = LineasConPop(s);
    RegistroImputacion r(s, LlamadaLineasOrdenPago(conPop));
    r.clave(db::Value(sucursal), db::Value(caratula));
    const std::string fechaVacia = FechaVaciaLst(s);
    bool alguna = false;
    for (int fila = 1; fila <= filas; ++fila) {
        if (k.conLinea && !k.conLinea(fila)) continue;
        alguna = true;
        r.poner(campoimp::GrupoLinea, db::Value(GrupoLinea(k.rango, fila)));
        r.poner(campoimp::Auxiliar, db::Value("0"));
        r.poner(campoimp::BanFechaMovimiento, db::Value(fechaVacia));
        r.poner(campoimp::BanFechaVencimiento, db::Value(fechaVacia));
        r.poner(campoimp::UenInstalacion, db::Value(s.GLO_CodigoUEN));
        PonerPopLinea(r, conPop, 0, 0);
        const std::string denominacion = llenar(fila, r, conPop);
        if (k.conCopia && !k.conCopia(fila))
            r.ejecutarSinCopia();
        else
            r.ejecutar(k.seccion, denominacion);
    }
    return alguna;
}

}  // namespace treasury::payment_order
