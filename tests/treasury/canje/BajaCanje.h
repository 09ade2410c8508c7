// What the deletion tables (MapeoGrabacion.h) of a canje's instalments, own-farm distribution and
// regularisations share: the stored canje 5-123 ("CB-CJ" of 2024-12-02) deleted on 2024-12-05, once
// per copy in a fresh company holding what the table stores beside it (its twins), the deletion naming
// its failing step.
//
//   class MapeoBajaX : public BajaCanje {
//     protected:
//       void guardar() override { ...the rows the canje left and their twins... }
//       static M registro() { M c = Caratula(); ...what the form reads of them...; return c; }
//   };
//   prueba::VerificarMapeo<M>(registro(), tabla, [&](const M& m) -> db::Connection& { return borrar(m); });
#pragma once

#include "tests/treasury/MapeoTesoreria.h"
#include "tests/treasury/canje/ValoresCanje.h"
#include "treasury/canje/posting/GrabarCanje.h"

#include <cstdint>

namespace canjestest {

class BajaCanje : public ValoresCanje {
  protected:
    void SetUp() override {
        ValoresCanje::SetUp();
        if (IsSkipped()) return;
        s().GLO_FechaResto = db::DateTime::date(2024, 12, 5);
    }

    // What the company holds before the deletion, besides the canje's header.
    virtual void guardar() = 0;

    db::Connection& borrar(const treasury::canje::CanjeABorrar& m) {
        empresaNueva();
        s().GLO_FechaResto = db::DateTime::date(2024, 12, 5);
        guardar();
        treasury::canje::CanjeABorrar c = m;
        std::uint8_t estado = 0;
        tesoreriatest::GrabarNombrandoPaso([&] { return treasury::canje::BorrarCanje(s(), c, estado); });
        return *admin;
    }

    // The deletion of the canje 5-123 as the form reads its header and current-account grid.
    static treasury::canje::CanjeABorrar Caratula() {
        treasury::canje::CanjeABorrar c;
        c.sucursal = c.ctaCte.sucursal = 5;
        c.caratula = c.ctaCte.caratula = 123;
        c.codigo = "CB-CJ";
        c.ctaCte.fecha = "02/12/2024";
        return c;
    }
};

}  // namespace canjestest
