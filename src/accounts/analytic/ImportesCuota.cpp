#include "accounts/analytic/ImportesCuota.h"

#include "treasury/library/LecturaCtaCte.h"

namespace accounts {

namespace {

// Treasury documents pay a foreign instalment partly at the rate of the day: what their payments do
// not cover is converted at the instalment's own rate.
bool esDocumentoTesoreria(std::int32_t clase) {
    return clase == 18 || clase == 5 || clase == 16;
}

}  // namespace

ImportesCuota CalcularImportesCuota(const Cuota& c, const OpcionesMoneda& o) {
    ImportesCuota r;
    db::Currency a = c.importeMoneda, p = c.importePagado, l = c.importeLocal;
    r.cancelada = p >= a;
    if (o.modo == ModoMoneda::Pesos && c.moneda != o.monedaPesos) {
        if (!o.cambioOriginal) l = treasury::ctacte::producto(a, o.cambio);
        const db::Currency resto = p - c.pagosMoneda;
        p = c.pagosLocal;
        if (esDocumentoTesoreria(c.claseMov) && resto > db::Currency{})
            p = p + treasury::ctacte::producto(resto, c.cambio);
        a = l;
    }
    r.importe = a;
    r.pagado = p;
    r.abierto = r.cancelada ? db::Currency{} : a - p;
    if (c.afectacion == "D") {
        r.debe = a;
        r.haber = p;
        r.saldo = r.abierto;
    } else {
        r.debe = p;
        r.haber = a;
        r.saldo = db::Currency{} - r.abierto;
    }
    return r;
}

}  // namespace accounts
