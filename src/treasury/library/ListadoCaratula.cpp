#include "treasury/library/ListadoCaratula.h"

#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "treasury/library/Parametros.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace treasury {

namespace {

const char* llamada(RegistroLst::Registro r) {
    switch (r) {
        case RegistroLst::Maestro:
            return "{? = call Alta_Lst_Caratulas "
                   "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}";
        case RegistroLst::Detalle:
            return "{? = call Alta_Lst_DetCaratulas "
                   "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}";
        case RegistroLst::Valor:
            return "{? = call Alta_Lst_ValCaratulas (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}";
    }
    throw std::invalid_argument("registro de la copia desconocido");
}

}  // namespace

void ReescribirLstCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                           const std::function<void()>& escribir) {
    data::TransaccionGrabacion grabacion(s);
    {
        data::LlamadaListado baja(s, "{? = call Baja_Lst_Caratulas(?,?)}");
        baja.poner(1, db::Value(sucursal));
        baja.poner(2, db::Value(caratula));
        baja.ejecutar();
    }
    escribir();
    if (!grabacion.CommitTrans())
        throw config::ErrorEjecucion(data::LlamadaListado::kSinRetorno,
                                     "No se pudo confirmar la copia de la carátula para listar.");
}

int RegistroLst::Cantidad(Registro r) {
    return r == Maestro ? 43 : r == Detalle ? 39 : 27;
}

RegistroLst::RegistroLst(data::Session& s, Registro r)
    : llamada_(s, llamada(r)), estados_(static_cast<std::size_t>(Cantidad(r)), Vacio) {
    tipos_.reserve(estados_.size());
    propios_.reserve(estados_.size());
    vacios_.reserve(estados_.size());
    for (std::size_t i = 1; i <= estados_.size(); ++i) {
        tipos_.push_back(llamada_.tipo(static_cast<std::int16_t>(i)));
        propios_.push_back(data::TipoPropioLlamadaListado(tipos_.back()));
        vacios_.push_back(data::VacioLlamadaListado(tipos_.back()));
    }
    valores_ = vacios_;
}

void RegistroLst::marcar(std::size_t i) {
    if (estados_[i] == Vacio) puestos_.push_back(static_cast<std::uint8_t>(i));
    estados_[i] = Puesto;
}

// A value is made what the record sends as it is put: the place then holds it ready from record to
// record, and `ejecutar` touches only the places that change.
void RegistroLst::poner(int posicion, db::Value valor) {
    const std::size_t i = static_cast<std::size_t>(posicion - 1);
    // Most values are already what the record sends (a cell's text at a text place, a typed number):
    // they are put without the call.
    const db::Type propio = propios_.at(i);
    if (valor.type() != propio || (propio == db::Type::Text && valor.text().empty()))
        data::PrepararValorLlamadaListado(valor, tipos_[i]);
    valores_[i] = std::move(valor);
    marcar(i);
}

void RegistroLst::directo(int posicion, std::string texto) {
    const std::size_t i = static_cast<std::size_t>(posicion - 1);
    valores_.at(i) = db::Value(std::move(texto));
    marcar(i);
}

void RegistroLst::fijo(int posicion, db::Value valor) {
    // Made what a record sends once, and kept as the place's value between records.
    const std::size_t i = static_cast<std::size_t>(posicion - 1);
    data::PrepararValorLlamadaListado(valor, tipos_.at(i));
    vacios_[i] = valor;
    valores_[i] = std::move(valor);
    if (estados_[i] != Vacio) std::erase(puestos_, static_cast<std::uint8_t>(i));
    estados_[i] = Vacio;
}

void RegistroLst::ejecutar() {
    // The row is handed to the call whole, not put into its parameters one by one (thousands of
    // records a copy), and kept for the next record: a place the record before put and this one does
    // not goes back to its empty value; every other place already holds what this record sends.
    std::erase_if(puestos_, [&](std::uint8_t i) {
        if (estados_[i] != Anterior) return false;
        valores_[i] = vacios_[i];
        estados_[i] = Vacio;
        return true;
    });
    const std::size_t n = valores_.size();
    const db::Value* const prestados = valores_.data();
    try {
        llamada_.ejecutarConservando(valores_);
    } catch (...) {
        valores_ = vacios_;
        std::fill(estados_.begin(), estados_.end(), Vacio);
        puestos_.clear();
        throw;
    }
    valores_.resize(n);
    for (const std::uint8_t i : puestos_) estados_[i] = Anterior;
    // A procedure that changed its arguments gives back a copy of its own, in other storage: its
    // changes to the places this record did not put are undone. Lent values come back where they
    // stood, as they were lent (or converted to their parameters' types, which reads the same).
    if (valores_.data() != prestados)
        for (std::size_t i = 0; i < n; ++i)
            if (estados_[i] == Vacio && valores_[i] != vacios_[i]) valores_[i] = vacios_[i];
}

std::string FechaLst(const std::string& yyyymmdd) {
    if (yyyymmdd.size() != 8) return "";
    return yyyymmdd.substr(6, 2) + "/" + yyyymmdd.substr(4, 2) + "/" + yyyymmdd.substr(0, 4);
}

std::string FechaVaciaLst(const data::Session& s) {
    const db::Value v = ParametroIE(s, "PAR_GEN_FECHASINI");
    return FechaLst(v.toText());
}

}  // namespace treasury
