// The instalments a deleted canje paid traced to the columns their reversal changes, on both engines
// (MapeoGrabacion.h): the canje 5-123 settled a dollar instalment of account 1-1001 through its
// current-account grid and a sundry creditor's through its Varios grid; beside each stands a twin per
// field of its key, the same instalment but for that field, settled alike by the same canje. Once per
// field the deletion names the twin in its place: a key changed alone finds the twin's payment, gives
// back what the canje paid on the twin (opening it again) and leaves the instalment settled.
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/MapeoTesoreria.h"
#include "tests/treasury/canje/BajaCanje.h"
#include "tests/treasury/canje/ValoresCanje.h"
#include "treasury/canje/posting/GrabarCanje.h"

#include <functional>
#include <string>
#include <vector>

namespace canjestest {
namespace {

namespace cj = treasury::canje;
using prueba::Clase;
using treasury::ClaveComprobanteCtaCte;
using M = cj::CanjeABorrar;

// The instalment of account 1-1001 and the sundry creditor's, each key field its own value.
ClaveComprobanteCtaCte CuotaCuenta() {
    ClaveComprobanteCtaCte k;
    k.TipoEntidad = 1;
    k.UenCuenta = 1;
    k.CodigoCuenta = 1001;
    k.CodigoCtaCte = 27;
    k.TipoConcepto = "FC";
    k.Concepto = "A1";
    k.Letra = "A";
    k.PuntoVenta = 3;
    k.Numero = 771;
    k.Fecha = "26/11/2024";
    k.Cuota = 2;
    return k;
}
ClaveComprobanteCtaCte CuotaVarios() {
    ClaveComprobanteCtaCte k;
    k.TipoEntidad = 8;
    k.UenCuenta = 0;
    k.CodigoCuenta = 0;
    k.CodigoCtaCte = 11;
    k.TipoConcepto = "FV";
    k.Concepto = "V1";
    k.Letra = "B";
    k.PuntoVenta = 4;
    k.Numero = 881;
    k.Fecha = "25/11/2024";
    k.Cuota = 5;
    return k;
}

// A key field: its name, kind and value in `k`, and its change to the twin's value.
struct CampoClave {
    const char* nombre;
    Clase clase;
    std::function<std::string(const ClaveComprobanteCtaCte&)> valor;
    std::function<void(ClaveComprobanteCtaCte&)> cambiar;
    // The column of the payment's row that names the field (the instalment's row is found by it).
    const char* pago;
};

const std::vector<CampoClave>& CamposClave() {
    static const std::vector<CampoClave> c = {
        {"entity type", Clase::Opcion, [](const auto& k) { return std::to_string(k.TipoEntidad); },
         [](auto& k) { k.TipoEntidad = static_cast<std::int16_t>(k.TipoEntidad + 1); }, "PAG_TIPOENTIDAD"},
        {"UEN", Clase::Codigo, [](const auto& k) { return std::to_string(k.UenCuenta); },
         [](auto& k) { k.UenCuenta = static_cast<std::int16_t>(k.UenCuenta + 2); }, "PAG_CODIGOUEN"},
        {"account", Clase::Codigo, [](const auto& k) { return std::to_string(k.CodigoCuenta); },
         [](auto& k) { k.CodigoCuenta += 5; }, "PAG_CODIGOMAE"},
        {"type", Clase::Codigo, [](const auto& k) { return k.TipoConcepto; },
         [](auto& k) { k.TipoConcepto = k.TipoConcepto == "FC" ? "FD" : "FW"; }, "PAG_TIPOCONCTACTE"},
        {"code", Clase::Codigo, [](const auto& k) { return k.Concepto; }, [](auto& k) { k.Concepto += "X"; },
         "PAG_CONCEPTOCTACTE"},
        {"letter", Clase::Codigo, [](const auto& k) { return k.Letra; },
         [](auto& k) { k.Letra = k.Letra == "A" ? "C" : "E"; }, "PAG_LETRACBANTE"},
        {"point of sale", Clase::Codigo, [](const auto& k) { return std::to_string(k.PuntoVenta); },
         [](auto& k) { k.PuntoVenta = static_cast<std::int16_t>(k.PuntoVenta + 10); },
         "PAG_PUNTOVENTACBANTE"},
        {"number", Clase::Codigo, [](const auto& k) { return std::to_string(k.Numero); },
         [](auto& k) { k.Numero += 1; }, "PAG_NUMEROCBANTE"},
        {"date", Clase::Fecha,
         [](const auto& k) {
             return k.Fecha.substr(6, 4) + "-" + k.Fecha.substr(3, 2) + "-" + k.Fecha.substr(0, 2);
         },
         [](auto& k) { k.Fecha = k.Fecha == "26/11/2024" ? "22/11/2024" : "21/11/2024"; }, "PAG_FECHACBANTE"},
        {"instalment", Clase::Codigo, [](const auto& k) { return std::to_string(*k.Cuota); },
         [](auto& k) { k.Cuota = static_cast<std::int16_t>(*k.Cuota + 4); }, "PAG_CUOTA"},
    };
    return c;
}

class MapeoBajaCuotasCanje : public BajaCanje {
  protected:
    // An instalment in dollars at 7.50 and the payment the canje 5-123 applied to it (`pago`, its number
    // among the instalment's payments), the one that settled it.
    void pagada(const ClaveComprobanteCtaCte& k, std::int16_t pago) {
        using tesoreriatest::pesos;
        const db::DateTime fecha = *k.fecha();
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", k.TipoEntidad},
                      {"DEU_CODIGOUEN", k.UenCuenta},
                      {"DEU_CODIGOMAE", k.CodigoCuenta},
                      {"DEU_CODIGOCTACTE", k.CodigoCtaCte},
                      {"DEU_TIPOCONCTACTE", k.TipoConcepto},
                      {"DEU_CONCEPTOCTACTE", k.Concepto},
                      {"DEU_LETRACBANTE", k.Letra},
                      {"DEU_PUNTOVENTACBANTE", k.PuntoVenta},
                      {"DEU_NUMEROCBANTE", k.Numero},
                      {"DEU_FECHACBANTE", fecha},
                      {"DEU_CUOTA", *k.Cuota},
                      {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 26)},
                      {"DEU_AFECTACION", "H"},
                      {"DEU_MONEDA", std::int16_t{2}},
                      {"DEU_CAMBIO", pesos("7.50")},
                      {"DEU_IMPORTEMONEDA", pesos("3400.40")},
                      {"DEU_IMPORTELOCAL", pesos("25503.00")},
                      {"DEU_IMPORTEPAGADO", pesos("3400.40")},
                      {"DEU_CANCELADA", "1"}});
        prueba::fila(*admin, "IECTASCTESPG",
                     {{"PAG_TIPOENTIDAD", k.TipoEntidad},
                      {"PAG_CODIGOUEN", k.UenCuenta},
                      {"PAG_CODIGOMAE", k.CodigoCuenta},
                      {"PAG_CODIGOCTACTE", k.CodigoCtaCte},
                      {"PAG_TIPOCONCTACTE", k.TipoConcepto},
                      {"PAG_CONCEPTOCTACTE", k.Concepto},
                      {"PAG_LETRACBANTE", k.Letra},
                      {"PAG_PUNTOVENTACBANTE", k.PuntoVenta},
                      {"PAG_NUMEROCBANTE", k.Numero},
                      {"PAG_FECHACBANTE", fecha},
                      {"PAG_CUOTA", *k.Cuota},
                      {"PAG_NROPAGO", pago},
                      {"PAG_FECHAPAGO", db::DateTime::date(2024, 12, 2)},
                      {"PAG_MONEDA", std::int16_t{2}},
                      {"PAG_CAMBIO", pesos("7.80")},
                      {"PAG_IMPORTEMONEDA", pesos("1200.20")},
                      {"PAG_IMPORTELOCAL", pesos("9361.56")},
                      {"PAG_SUCURSAL", std::int16_t{5}},
                      {"PAG_CARATULA", std::int32_t{123}},
                      {"PAG_NROIMPUTACION", std::int16_t{1}}});
    }

    void guardar() override {
        for (const ClaveComprobanteCtaCte& base : {CuotaCuenta(), CuotaVarios()}) {
            std::int16_t pago = 1;
            pagada(base, pago);
            for (const CampoClave& c : CamposClave()) {
                ClaveComprobanteCtaCte gemela = base;
                c.cambiar(gemela);
                pagada(gemela, ++pago);
            }
        }
    }

    static M registro() {
        M c = Caratula();
        c.ctaCte.cuotas = {CuotaCuenta()};
        documents::CuotaImputada v;
        v.clave = CuotaVarios();
        c.cuotasVarios = {v};
        return c;
    }
};
ORV_ON_BOTH_ENGINES(MapeoBajaCuotasCanje);

// The rows of one grid's instalment: each key field changed alone moves the reversal to its twin. A
// sundry creditor's instalment is of no account (UEN and account 0): those two are told apart by name.
std::vector<prueba::CampoGrabado<M>> FilasCuota(const std::string& que, const ClaveComprobanteCtaCte& base,
                                                std::function<ClaveComprobanteCtaCte&(M&)> clave) {
    std::vector<prueba::CampoGrabado<M>> filas;
    for (const CampoClave& c : CamposClave()) {
        std::string valor = c.valor(base);
        if (base.CodigoCuenta == 0 &&
            (c.pago == std::string("PAG_CODIGOUEN") || c.pago == std::string("PAG_CODIGOMAE")))
            valor += std::string(" (") + c.nombre + " of no account)";
        filas.push_back(
            {que + "'s " + c.nombre,
             c.clase,
             valor,
             [clave, cambiar = c.cambiar](M& m) { cambiar(clave(m)); },
             {"IECTASCTES.DEU_CANCELADA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION",
              "IECTASCTESPG.PAG_NROPAGO", std::string("IECTASCTESPG.") + c.pago},
             // The twin's paid total lowered by the dollars the canje paid, and open again; the
             // instalment still settled.
             {{"IECTASCTES.DEU_IMPORTEPAGADO", "2200.20"},
              {"IECTASCTES.DEU_IMPORTEPAGADO", "3400.40"},
              {"IECTASCTES.DEU_CANCELADA", "0"},
              {"IECTASCTES.DEU_CANCELADA", "1"}}});
    }
    // Carried with the key, compared by no query.
    filas.push_back({que + "'s current-account code",
                     Clase::Codigo,
                     std::to_string(base.CodigoCtaCte),
                     [clave](M& m) { clave(m).CodigoCtaCte += 40; },
                     {}});
    return filas;
}

TEST_P(MapeoBajaCuotasCanje, EachFieldOfAPaidInstalmentsReversalFeedsItsColumns) {
    std::vector<prueba::CampoGrabado<M>> tabla;
    for (const auto& filas :
         {FilasCuota("the instalment", CuotaCuenta(),
                     [](M& m) -> ClaveComprobanteCtaCte& { return m.ctaCte.cuotas[0]; }),
          FilasCuota("the sundry instalment", CuotaVarios(),
                     [](M& m) -> ClaveComprobanteCtaCte& { return m.cuotasVarios[0].clave; })})
        tabla.insert(tabla.end(), filas.begin(), filas.end());
    prueba::VerificarMapeo<M>(registro(), tabla, [&](const M& m) -> db::Connection& { return borrar(m); });
}

}  // namespace
}  // namespace canjestest
