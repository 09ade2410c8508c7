#include "accounts/analyses/FiltrosAnalisis.h"

#include "accounts/browse/LectorGrillaMaestroCuentas.h"
#include "platform/os/Text.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"

#include <charconv>
#include <tuple>

namespace accounts {

std::int32_t NumeroCampo(const std::string& texto) {
    const std::string t = os::Trim(texto);
    std::int32_t n = 0;
    const char* inicio = t.data();
    if (!t.empty() && t[0] == '+') ++inicio;
    std::from_chars(inicio, t.data() + t.size(), n);
    return n;
}

void MostrarUenFiltro(data::Session& s, ui::Form& llamador, ui::IntegerBox& uen, ui::TextBox& nombre) {
    const auto codigo = static_cast<std::int16_t>(NumeroCampo(uen.text()));
    if (codigo == 0) {
        nombre.setText(kTodasLasUen);
        return;
    }
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, kConsultaNombreUen, {db::Value(codigo)});
    if (!rs.eof()) {
        nombre.setText(os::Trim(rs[0].toText()));
        return;
    }
    s.GLO_Modo = std::string("S");
    forms::Apertura a{s, "MFRMGrillaUen"};
    a.llamador = &llamador;
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    std::int16_t elegida = 0;
    std::string elegido;
    if (forms::AbrirFormularioOAvisar(a)) {
        elegida = a.resultado["Numerouen"].isNull() ? std::int16_t{0} : a.resultado["Numerouen"].toInt16();
        elegido = os::Trim(a.resultado["NombreUen"].toText());
    }
    uen.setText(std::to_string(elegida));
    nombre.setText(elegida == 0 ? std::string(kTodasLasUen) : elegido);
}

void MostrarUenFiltroInicial(data::Session& s, ui::Form& llamador, ui::IntegerBox& uen, ui::TextBox& nombre) {
    if (s.GLO_FiltroUen != 0) {
        uen.setText(std::to_string(s.GLO_FiltroUen));
        MostrarUenFiltro(s, llamador, uen, nombre);
    } else {
        uen.setText("0");
        nombre.setText(kTodasLasUen);
    }
}

ListaResponsables LlenarComboResponsables(data::Session& s, ui::ComboBox& combo) {
    ListaResponsables responsables;
    combo.clear();
    combo.addItem("Todos...");
    combo.addItem("Sin Asignar");
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, kConsultaResponsables);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const std::int16_t uen = rs[0].toInt16();
        const std::int32_t codigo = rs[1].toInt32();
        combo.addItem(TextoResponsable(uen, codigo, os::Trim(rs[2].toText())),
                      static_cast<long>(responsables.size()));
        responsables.emplace_back(uen, codigo);
    }
    combo.setListIndex(0);
    return responsables;
}

ResponsableElegido LeerResponsableElegido(const ui::ComboBox& combo, const ListaResponsables& lista) {
    ResponsableElegido r;
    const int indice = combo.listIndex();
    if (indice == 1) {
        r.filtro = FiltroResponsable::SinAsignar;
    } else if (indice >= 2) {
        r.filtro = FiltroResponsable::Vendedor;
        std::tie(r.uen, r.codigo) = lista.at(static_cast<std::size_t>(combo.itemData(indice)));
    }
    return r;
}

std::optional<db::DateTime> LeerFechaCierreCtasCtes(data::Session& s) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       "SELECT PAR_CIERRECTASCTES FROM PARAMETROSGRALES WHERE PAR_REGISTRO = ?",
                       {db::Value(std::int16_t{1})});
    if (rs.eof() || rs[0].isNull()) return std::nullopt;
    return rs[0].toDate().dateOnly();
}

bool AbrirResumenHistorico(data::Session& s, ui::Form& llamador, std::int16_t uen, std::int32_t codigo,
                           const std::string& nombre, std::vector<forms::PropiedadApertura> propiedades,
                           const std::string& modo) {
    s.GLO_UenElegida = uen;
    s.GLO_CodigoElegido = codigo;
    s.GLO_NombreElegido = nombre;
    s.GLO_Modo = modo;
    forms::Apertura a{s, "MFRMVercuentacorriente"};
    a.llamador = &llamador;
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    a.propiedades.emplace_back("VencEmi", db::Value("V"));
    for (auto& p : propiedades) a.propiedades.push_back(std::move(p));
    return forms::AbrirFormularioOAvisar(a);
}

}  // namespace accounts
