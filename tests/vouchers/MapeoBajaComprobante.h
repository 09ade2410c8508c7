#pragma once
// What the deletion tables (MapeoGrabacion.h) of the vouchers deleted with their journal entry share
// (the sales and purchase adjustment notes and invoices): the stored voucher with its
// entry, the deletion's record and save, and the refusals of a deletion that cannot be done. Each
// voucher keeps its own rows: what its fields feed and what its key refuses.
//
//   class MapeoAjusteVentaBaja
//       : public mapeobaja::BajaComprobante<MapeoAjusteVenta, A, sa::NumerosAjusteVenta,
//       sa::GrabarAjusteVenta> {
//     protected:
//       std::int32_t numeroGuardado(const sa::NumerosAjusteVenta& n) const override { return n.numero; }
//   };
//   prueba::VerificarMapeo<A>(baja(registro()), mapeobaja::FilasBaja<A>({...own rows...}),
//   borrar(registro()));
//
// The voucher is stored from its add table's record with an exchange difference it settled; the entry
// 2-1 the deletion marks deleted stands beside two twins, 2-2 and 3-1, so that a deletion whose entry
// branch or number comes from another field marks the wrong one and its row shows it.
#include "business/journal/Comprobantes.h"
#include "platform/ui/TestHost.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Filas.h"
#include "tests/support/MapeoGrabacion.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mapeobaja {

using db::Value;

// The entries the deletion finds: the voucher's (2-1, a branch's first entry) and its twins, each with its
// two lines, none deleted yet (the empty date), each last written by the session's UEN.
constexpr std::int16_t kSucursalAsiento = 2;
constexpr std::int32_t kNumeroAsiento = 1;

// One stored entry with its two lines.
inline void AsientoGuardado(db::Connection& c, int sucursal, int numero) {
    prueba::fila(c, "IECTBASIENTO",
                 {{"ASE_SUCURSAL", Value(std::int16_t(sucursal))},
                  {"ASE_NUMEROASIENTOINT", Value(numero)},
                  {"ASE_FECHA", Value(db::DateTime::date(2024, 3, 6))},
                  {"ASE_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))},
                  {"TRA_OPERACION", Value("A")},
                  {"TRA_SUCURSAL", Value(std::int16_t{1})}});
    for (int n : {1, 2})
        prueba::fila(c, "IECTBASIENTODET",
                     {{"ASD_SUCURSAL", Value(std::int16_t(sucursal))},
                      {"ASD_NUMEROASIENTOINT", Value(numero)},
                      {"ASD_NROSECUENCIA", Value(n)},
                      {"ASD_COLUMNA", Value(n == 1 ? "D" : "H")},
                      {"ASD_CUENTAFISICA", Value(n == 1 ? "11" : "41")},
                      {"ASD_TOTAL", Value(1210.15)}});
}

inline void AsientosGuardados(db::Connection& c) {
    for (auto [sucursal, numero] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{3, 1}})
        AsientoGuardado(c, sucursal, numero);
}

// An invoice's exchange difference the stored voucher `k` settled, with what it paid, and the
// application row a note with multiple application keeps for it: the deletion unmarks the one or
// removes the other.
inline void DiferenciaSaldada(db::Connection& c, const business::ClaveDocumento& k) {
    const Value uen(k.UenCuenta), cuenta(k.CodigoCuenta), sucursal(k.Sucursal);
    prueba::fila(c, "IECTASCTESDC",
                 {{"DDC_TIPOENTIDAD", Value(std::int16_t{1})},
                  {"DDC_CODIGOUEN", uen},
                  {"DDC_CODIGOMAE", cuenta},
                  {"DDC_CODIGOCTACTE", Value(1)},
                  {"DDC_TIPOCONCTACTE", Value("FA")},
                  {"DDC_CONCEPTOCTACTE", Value("FVTA")},
                  {"DDC_LETRACBANTE", Value("C")},
                  {"DDC_PUNTOVENTACBANTE", Value(std::int16_t{6})},
                  {"DDC_NUMEROCBANTE", Value(903)},
                  {"DDC_FECHACBANTE", Value(db::DateTime::date(2024, 2, 1))},
                  {"DDC_CUOTA", Value(std::int16_t{1})},
                  {"DDC_NUMERODC", Value(std::int16_t{1})},
                  {"DDC_APL_TIPOCONCTACTE", Value(k.Tipo)},
                  {"DDC_APL_CONCEPTOCTACTE", Value(k.Codigo)},
                  {"DDC_APL_LETRACBANTE", Value(k.Letra)},
                  {"DDC_APL_PUNTOVENTACBANTE", sucursal},
                  {"DDC_APL_NUMEROCBANTE", Value(k.Numero)},
                  {"DDC_APL_FECHACBANTE", Value(k.Fecha)},
                  {"DDC_APL_IMPORTEPAGADO", Value(1234.56)},
                  {"TRA_OPERACION", Value("A")}});
    prueba::fila(c, "iectasctesdcapl",
                 {{"dca_codigouen", uen},
                  {"dca_codigomae", cuenta},
                  {"dca_apl_tipoconctacte", Value(k.Tipo)},
                  {"dca_apl_conceptoctacte", Value(k.Codigo)},
                  {"dca_apl_letracbante", Value(k.Letra)},
                  {"dca_apl_puntoventacbante", sucursal},
                  {"dca_apl_numerocbante", Value(k.Numero)},
                  {"dca_apl_fechacbante", Value(k.Fecha)}});
}

// The columns of that difference which letting it go (unmarking it) clears, followed by `mas`.
inline std::vector<std::string> Soltada(std::vector<std::string> mas = {}) {
    std::vector<std::string> c = {
        "IECTASCTESDC.DDC_APL_TIPOCONCTACTE", "IECTASCTESDC.DDC_APL_CONCEPTOCTACTE",
        "IECTASCTESDC.DDC_APL_LETRACBANTE",   "IECTASCTESDC.DDC_APL_PUNTOVENTACBANTE",
        "IECTASCTESDC.DDC_APL_NUMEROCBANTE",  "IECTASCTESDC.DDC_APL_FECHACBANTE",
        "IECTASCTESDC.DDC_APL_IMPORTEPAGADO", "IECTASCTESDC.TRA_OPERACION"};
    c.insert(c.end(), mas.begin(), mas.end());
    return c;
}

// Two application rows of an invoice's order lines (identified 71 and 72), each with its invoice's
// and its remito's part filled, for an invoice's deletion to let go of one part of one of them.
inline void AplicacionesGuardadas(db::Connection& c) {
    for (int id : {71, 72})
        prueba::fila(c, "APLIFACVTAREMITO",
                     {{"ARF_IDENTIFICACION", Value(id)},
                      {"TRA_IDENTIFICACION", Value(id)},
                      {"ARF_CODIGOUEN", Value(std::int16_t{1})},
                      {"ARF_CODIGOMAE", Value(100)},
                      {"ARF_FACTURATIPO", Value("DA")},
                      {"ARF_FACTURACODIGO", Value("FV")},
                      {"ARF_FACTURALETRA", Value("A")},
                      {"ARF_FACTURASUCURSAL", Value(std::int16_t{1})},
                      {"ARF_FACTURANUMERO", Value(id + 100)},
                      {"ARF_FACTURARENGLON", Value(std::int16_t{1})},
                      {"ARF_FACTURAFECHA", Value(db::DateTime::date(2024, 3, 6))},
                      {"ARF_FACTURACANTIDAD", Value(1200.25)},
                      {"ARF_AFECTACION", Value("D")},
                      {"ARF_REMITOTIPO", Value("RA")},
                      {"ARF_REMITOCODIGO", Value("RV")},
                      {"ARF_REMITOLETRA", Value("R")},
                      {"ARF_REMITOSUCURSAL", Value(std::int16_t{4})},
                      {"ARF_REMITONUMERO", Value(id + 200)},
                      {"ARF_REMITORENGLON", Value(std::int16_t{2})},
                      {"ARF_REMITOFECHA", Value(db::DateTime::date(2024, 3, 1))},
                      {"ARF_REMITOCANTIDAD", Value(1300.35)},
                      {"ARF_REMITOENTSAL", Value("S")}});
}

// The columns of an application row's invoice part, or its remito part (`remito`), that letting go
// of that part clears, followed by `mas`.
inline std::vector<std::string> ParteAplicacion(bool remito, std::vector<std::string> mas = {}) {
    const std::string parte = remito ? "APLIFACVTAREMITO.ARF_REMITO" : "APLIFACVTAREMITO.ARF_FACTURA";
    std::vector<std::string> c;
    for (const char* s : {"TIPO", "CODIGO", "LETRA", "SUCURSAL", "NUMERO", "RENGLON", "FECHA", "CANTIDAD"})
        c.push_back(parte + s);
    c.push_back(remito ? "APLIFACVTAREMITO.ARF_REMITOENTSAL" : "APLIFACVTAREMITO.ARF_AFECTACION");
    c.insert(c.end(), mas.begin(), mas.end());
    return c;
}

// One way a deletion is refused: what is changed (the record, or the company before the save), and
// the start of the box's text the save shows once.
template <class A>
struct RechazoBaja {
    const char* caso;
    std::function<void(A&)> cambiar;
    std::function<void(db::Connection&)> preparar;
    std::string caja;
    const char* fallida = nullptr;  // the procedure that refuses (the catalogue's), or none
};

// The rows every such deletion shares, followed by the voucher's own: the name reaches only the audit
// row's text; the entry's branch and number find the entry the deletion marks deleted (changed alone,
// the twin they name is marked instead) and name it in the audit row.
template <class A>
std::vector<prueba::CampoGrabado<A>> FilasBaja(std::vector<prueba::CampoGrabado<A>> propias) {
    using prueba::Clase;
    std::vector<prueba::CampoGrabado<A>> tabla = {
        {"the name (audit)",
         Clase::Texto,
         "Agro Norte SA",
         [](A& a) { a.nombre = "Agro Sur SA"; },
         {"AUDITORIA.AUD_INFORMACION"}},
        {"the entry's branch",
         Clase::Codigo,
         "2",
         [](A& a) { a.asientoSucursal = 3; },
         {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION", "AUDITORIA.AUD_SUCURSAL"}},
        {"the entry's number",
         Clase::Codigo,
         "1",
         [](A& a) { a.asientoNumero = 2; },
         {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION", "AUDITORIA.AUD_ASIENTO"}},
    };
    tabla.insert(tabla.end(), std::make_move_iterator(propias.begin()),
                 std::make_move_iterator(propias.end()));
    return tabla;
}

// The refusals every such deletion shares, followed by the voucher's own (its key's, its other
// writers'): the marking of its entry refused by its procedure or failed on a stored line without its
// side stops the deletion with the save's error box.
template <class A>
std::vector<RechazoBaja<A>> RechazosBaja(std::vector<RechazoBaja<A>> propios) {
    const std::string caja = "Ha Ocurrido un Error al Intentar Grabar en:";
    std::vector<RechazoBaja<A>> casos = {
        {"the entry's marking refused", {}, {}, caja, "Baja_Logica_Asientos"},
        {"an entry line without its side",
         {},
         [](db::Connection& c) {
             c.execute(
                 "UPDATE IECTBASIENTODET SET ASD_COLUMNA = NULL WHERE ASD_SUCURSAL = 2 AND "
                 "ASD_NUMEROASIENTOINT = 1 AND ASD_NROSECUENCIA = 2");
         },
         caja},
    };
    casos.insert(casos.end(), propios.begin(), propios.end());
    return casos;
}

// The same for a note, whose deletion also unmarks the exchange differences it settled: that refused
// stops it too.
template <class A>
std::vector<RechazoBaja<A>> RechazosNota(std::vector<RechazoBaja<A>> propios) {
    propios.insert(propios.begin(), {"the differences' unmarking refused",
                                     {},
                                     {},
                                     "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL MODI_IECTASCTESDC",
                                     "MODI_IECTASCTESDC"});
    return RechazosBaja<A>(std::move(propios));
}

// `Base`: the voucher's add fixture (its company); `A`, `N`, `Grabar`: its record, numbers and save.
template <class Base, class A, class N, bool (*Grabar)(data::Session&, const A&, N&)>
class BajaComprobante : public Base {
  protected:
    // The number the voucher's add gave it (its book's, or the one typed).
    virtual std::int32_t numeroGuardado(const N& n) const = 0;
    // What else the company holds beside the stored voucher `numero` (rows that name it).
    virtual void junto(std::int32_t) {}

    // A fresh company with the voucher `alta` stored and the entries beside it; the stored number.
    std::int32_t guardada(const A& alta) {
        this->empresaNueva();
        N n;
        if (!Grabar(this->s(), alta, n)) throw std::runtime_error("the voucher was not saved");
        AsientosGuardados(*this->admin);
        business::ClaveDocumento k = alta.clave;
        k.Numero = numeroGuardado(n);
        DiferenciaSaldada(*this->admin, k);
        junto(k.Numero);
        // The deletion's day, apart from every date the voucher and its entry carry.
        this->s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
        return numeroGuardado(n);
    }

    // The deletion of the voucher `alta` stored, as the form reads it back: its key and its entry.
    A baja(const A& alta) {
        A b = alta;
        b.modo = "B";
        b.clave.Numero = guardada(alta);
        b.asientoSucursal = kSucursalAsiento;
        b.asientoNumero = kNumeroAsiento;
        return b;
    }

    // The save of a deletion into a fresh company holding `alta`.
    std::function<db::Connection&(const A&)> borrar(const A& alta) {
        return [this, alta](const A& b) -> db::Connection& {
            guardada(alta);
            N n;
            if (!Grabar(this->s(), b, n)) throw std::runtime_error("nothing deleted");
            return *this->admin;
        };
    }

    // Each refusal of `casos` on the deletion `base` of `alta`: the box shows once, the answer is
    // false and no row of the company changes (the voucher, its movements and its entry stay whole,
    // no audit row).
    void Rechazos(const A& alta, const A& base, const std::vector<RechazoBaja<A>>& casos) {
        for (const RechazoBaja<A>& c : casos) {
            SCOPED_TRACE(c.caso);
            guardada(alta);
            if (c.preparar) c.preparar(*this->admin);
            const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*this->admin, {});
            A b = base;
            if (c.cambiar) c.cambiar(b);
            std::unique_ptr<prueba::CatalogoConFalla> catalogo;
            const db::Catalogue* propio = this->s().Catalogo;
            if (c.fallida) {
                catalogo = std::make_unique<prueba::CatalogoConFalla>(c.fallida, 547);
                this->s().Catalogo = catalogo->get();
            }
            this->host_.expectMessage(c.caja, ui::MsgResult::OK);
            N n;
            const bool borrada = Grabar(this->s(), b, n);
            this->s().Catalogo = propio;
            EXPECT_FALSE(borrada);
            EXPECT_EQ(this->host_.pendingAnswers(), 0u);
            EXPECT_EQ(prueba::mapeo::Lista(prueba::mapeo::ColumnasDistintas(
                          antes, prueba::mapeo::LeerTodas(*this->admin, {}))),
                      "");
        }
    }
};

}  // namespace mapeobaja
