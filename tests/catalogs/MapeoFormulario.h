// The field tables of the catalogues' edit forms (tests/support/MapeoGrabacion.h), one row per field:
// what the field is, its kind, the value typed and another of its kind, how the value reaches the form
// (a box, a check, a list's item, or the session the form reads), and the columns it feeds. The record
// is what is typed, field by field; the suite's `grabar` makes the fresh company, shows the form, types
// every field in the table's order and saves.
#pragma once

#include "data/Session.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"
#include "tests/support/MapeoGrabacion.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace catalogostest {

// What is typed: each field's value by the field's name.
using Tecleado = std::map<std::string, std::string>;

template <class F>
struct CampoFormulario {
    std::string campo;
    prueba::Clase clase;
    std::string valor;  // a date as yyyy-mm-dd (DiaTecleado writes it as the box takes it)
    std::string otro;   // another valid value of its kind
    std::function<void(F&, const std::string&)> poner;
    std::vector<std::string> columnas;
    // Optional: "TABLE.COLUMN" and the value each row the change wrote anew holds there
    // (prueba::CampoGrabado::valores). (Sized 0, not braced: GCC 12 fails on a braced default here.)
    std::vector<std::pair<std::string, std::string>> valores =
        std::vector<std::pair<std::string, std::string>>(0);
};

// "2025-03-14" as a date box takes it, "14/03/2025".
inline std::string DiaTecleado(const std::string& dia) {
    return dia.substr(8, 2) + "/" + dia.substr(5, 2) + "/" + dia.substr(0, 4);
}

// A box typed as the user does, the focus going on to `despues` so that the box's checks run on
// leaving; a mask box takes the text without its mask.
inline void TeclearCaja(ui::Edit& caja, const std::string& v, bool mascara, ui::Control& despues) {
    caja.setFocus();
    if (mascara)
        static_cast<ui::MaskBox&>(caja).setUnFmtText(v);
    else
        caja.setText(v);
    despues.setFocus();
}

// Chooses the item of a list whose data is `dato`; a list without it fails the save.
template <class Lista>
void ElegirDato(Lista& lista, const std::string& dato) {
    for (int i = 0; i < lista.listCount(); ++i)
        if (std::to_string(lista.itemData(i)) == dato) {
            lista.setListIndex(i);
            return;
        }
    throw std::runtime_error("no item " + dato + " in " + lista.name());
}

// The session's working date, as a row of a table: the audit writer of the catalogues' saves
// (Alta_Auditoria_NUE) dates its row with that day at the clock's time, so the row lists AUD_FECHA and
// pins the day; the tables with the row compare AUD_FECHA by its day (VerificarFormulario). A catalogue
// whose procedure writes its own audit row, dated by the clock, gets the row with `alReloj`: the working
// date then reaches nothing. The suite's `grabar` puts the typed day in the session (PonerFechaDeSesion).
inline constexpr const char* kFechaDeSesion = "the session's working date";

template <class F>
CampoFormulario<F> FechaDeSesion(bool alReloj = false) {
    CampoFormulario<F> c{kFechaDeSesion, prueba::Clase::Fecha,          "2024-06-17",
                         "2024-06-19",   [](F&, const std::string&) {}, {}};
    if (!alReloj) {
        c.columnas = {"AUDITORIA.AUD_FECHA"};
        c.valores = {{"AUDITORIA.AUD_FECHA", "2024-06-19"}};
    }
    return c;
}

// The typed working date into the session, when the table has the row.
inline void PonerFechaDeSesion(data::Session& s, const Tecleado& t) {
    if (const auto f = t.find(kFechaDeSesion); f != t.end())
        s.GLO_FechaResto = *db::DateTime::parse(f->second);
}

// Types every field of `tabla` into the form, in the table's order.
template <class F>
void Teclear(F& f, const std::vector<CampoFormulario<F>>& tabla, const Tecleado& t) {
    for (const CampoFormulario<F>& c : tabla) c.poner(f, t.at(c.campo));
}

template <class F>
void VerificarFormulario(const std::vector<CampoFormulario<F>>& tabla,
                         const std::function<db::Connection&(const Tecleado&)>& grabar,
                         const prueba::OpcionesMapeo& opciones = {}) {
    Tecleado registro;
    std::vector<prueba::CampoGrabado<Tecleado>> campos;
    prueba::OpcionesMapeo o = opciones;
    for (const CampoFormulario<F>& c : tabla) {
        if (c.campo == kFechaDeSesion && !c.columnas.empty()) o.diaAuditoria = true;
        registro[c.campo] = c.valor;
        campos.push_back({c.campo, c.clase, c.valor,
                          [campo = c.campo, otro = c.otro](Tecleado& t) { t[campo] = otro; }, c.columnas,
                          c.valores});
    }
    prueba::VerificarMapeo<Tecleado>(registro, campos, grabar, o);
}

}  // namespace catalogostest
