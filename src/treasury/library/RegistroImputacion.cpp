/*
 * Collects the fields of one imputation line and sends them to two stored procedures, the live
 * line and its listing copy. Callers set the key once, then for each row fill the fields and
 * execute; escribirLinea pairs the copy's fields, empties the record and runs the live call. The
 * copy runs second, so a live line that raises leaves no copy behind.
 */
#include "treasury/library/RegistroImputacion.h"

#include <cstddef>
#include <utility>

namespace treasury {

namespace {

// The first "?" takes the procedure's return value; two fields give "{? = call P (?,?)}".
std::string textoLlamada(std::string_view procedimiento, int campos) {
    std::string t = "{? = call " + std::string(procedimiento) + " (";
    for (int i = 0; i < campos; ++i) t += i ? ",?" : "?";
    return t + ")}";
}

constexpr int kCamposCopia = 39;

}  // namespace

RegistroImputacion::RegistroImputacion(data::Session& s, LlamadaImputacion llamada)
    : comoSon_(llamada.comoSon),
      linea_(s, textoLlamada(llamada.procedimiento, llamada.campos)),
      copia_(s, textoLlamada("Alta_Lst_DetCaratulas", kCamposCopia)),
      campos_(static_cast<std::size_t>(llamada.campos)),
      propiosCopia_(kCamposCopia) {
    // Field 3 is set once here, because the emptying after each line starts at field 4.
    campos_[campoimp::NroImputacion - 1].valor = db::Value("1");
}

// Field 13 goes to 13, 14 to none, 15 to 14 and 38 to 37.
int RegistroImputacion::CampoCopia(int campo) {
    if (campo >= 1 && campo <= campoimp::Afectacion) return campo;
    if (campo > campoimp::Agrupacion && campo < campoimp::UenInstalacion) return campo - 1;
    return 0;
}

void RegistroImputacion::clave(db::Value sucursal, db::Value caratula) {
    campos_[campoimp::Sucursal - 1].valor = std::move(sucursal);
    campos_[campoimp::Caratula - 1].valor = std::move(caratula);
}

void RegistroImputacion::poner(int campo, db::Value valor) {
    // Field numbers start at 1; `at` raises for 0 or for a number past the call's count.
    campos_.at(static_cast<std::size_t>(campo - 1)) = {std::move(valor), false};
}

void RegistroImputacion::directo(int campo, std::string texto) {
    campos_.at(static_cast<std::size_t>(campo - 1)) = {db::Value(std::move(texto)), true};
}

void RegistroImputacion::ponerCopia(int campoCopia, db::Value valor) {
    propiosCopia_.at(static_cast<std::size_t>(campoCopia - 1)) = {std::move(valor), false};
}

void RegistroImputacion::enviar(data::LlamadaListado& llamada, int indice, const Valor& v) {
    const auto i = static_cast<std::int16_t>(indice);
    // A direct text wins over `comoSon_`, which decides only for the other values.
    if (v.directo)
        llamada.ponerTexto(i, v.valor.toText());
    else if (comoSon_)
        llamada.ponerValor(i, v.valor);
    else
        llamada.poner(i, v.valor);
}

std::vector<RegistroImputacion::Valor> RegistroImputacion::escribirLinea() {
    std::vector<Valor> copia(kCamposCopia);
    for (int campo = 1; campo <= static_cast<int>(campos_.size()); ++campo) {
        const Valor& v = campos_[static_cast<std::size_t>(campo - 1)];
        enviar(linea_, campo, v);
        if (const int c = CampoCopia(campo)) copia[static_cast<std::size_t>(c - 1)] = v;
    }
    // A value of the writer's own replaces the paired one and is emptied in the same step, so it
    // serves one line. A Null given through ponerCopia replaces nothing.
    for (std::size_t i = 0; i < copia.size(); ++i)
        if (!propiosCopia_[i].valor.isNull()) copia[i] = std::exchange(propiosCopia_[i], Valor{});
    // Every field from 4 on is set again by the next line, so nothing of this one carries over.
    for (std::size_t i = campoimp::GrupoLinea - 1; i < campos_.size(); ++i) campos_[i] = Valor{};
    linea_.ejecutar();
    return copia;
}

void RegistroImputacion::ejecutar(int seccion, std::string denominacion) {
    std::vector<Valor> copia = escribirLinea();
    // Section and code text are set last and so override anything paired or given for those two
    // positions.
    copia[lstdet::Seccion - 1] = {db::Value(static_cast<std::int32_t>(seccion)), false};
    copia[lstdet::Denominacion - 1] = {db::Value(std::move(denominacion)), true};
    for (int c = 1; c <= kCamposCopia; ++c) enviar(copia_, c, copia[static_cast<std::size_t>(c - 1)]);
    copia_.ejecutar();
}

void RegistroImputacion::ejecutarSinCopia() {
    escribirLinea();
}

}  // namespace treasury
