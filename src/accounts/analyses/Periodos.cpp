#include "accounts/analyses/Periodos.h"

#include "platform/ui/Lists.h"

#include <cmath>

namespace accounts {
namespace {

int diasDelMes(int anio, int mes) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    return mes == 2 && bisiesto ? 29 : dias[mes - 1];
}

db::DateTime sumarMeses(const db::DateTime& fecha, int meses) {
    int total = fecha.year * 12 + (fecha.month - 1) + meses;
    int anio = total / 12, mes = total % 12 + 1;
    if (mes < 1) {
        mes += 12;
        --anio;
    }
    const int dia = std::min(fecha.day, diasDelMes(anio, mes));
    return db::DateTime::date(anio, mes, dia);
}

}  // namespace

const std::vector<Intervalo>& Intervalos() {
    static const std::vector<Intervalo> intervalos = {{"Mes", UnidadPeriodo::Mes, 1},
                                                      {"Semana", UnidadPeriodo::Semana, 1},
                                                      {"Trimestre", UnidadPeriodo::Trimestre, 1},
                                                      {"Cuatrimestre", UnidadPeriodo::Mes, 4},
                                                      {"Semestre", UnidadPeriodo::Trimestre, 2},
                                                      {"Año", UnidadPeriodo::Anio, 1}};
    return intervalos;
}

void LlenarComboIntervalos(ui::ComboBox& combo) {
    combo.clear();
    for (const Intervalo& i : Intervalos()) combo.addItem(i.nombre);
    combo.setListIndex(0);
}

const Intervalo& IntervaloElegido(const ui::ComboBox& combo) {
    const int i = combo.listIndex();
    const auto& todos = Intervalos();
    return i >= 0 && i < static_cast<int>(todos.size()) ? todos[static_cast<std::size_t>(i)] : todos.front();
}

db::DateTime SumarIntervalo(const db::DateTime& fecha, const Intervalo& intervalo, int veces) {
    const int n = intervalo.cantidad * veces;
    switch (intervalo.unidad) {
        case UnidadPeriodo::Semana:
            return db::DateTime::fromSerial(std::floor(fecha.dateOnly().toSerial()) + 7.0 * n);
        case UnidadPeriodo::Mes:
            return sumarMeses(fecha, n);
        case UnidadPeriodo::Trimestre:
            return sumarMeses(fecha, 3 * n);
        case UnidadPeriodo::Anio:
            return sumarMeses(fecha, 12 * n);
    }
    return fecha;
}

}  // namespace accounts
