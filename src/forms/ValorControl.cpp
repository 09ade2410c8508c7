#include "forms/ValorControl.h"

#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "platform/ui/Edit.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace forms {
namespace {

bool esNumero(const std::string& v) {
    return ui::isNumber(v);
}
bool esCero(const std::string& v) {
    return ui::canonicalNumber(v) == "0";
}

std::string sub(const std::string& t, size_t desde1, size_t largo) {
    return t.substr(desde1 - 1, largo);
}

bool esCodigoParcial(const std::string& f) {
    static const char* const parciales[] = {"DD",    "MM",      "AAAA", "DDMM",  "MMAAAA",
                                            "DD/MM", "MM/AAAA", "MMDD", "MM/DD", "AAAA/MM"};
    for (const char* p : parciales)
        if (f == p) return true;
    return false;
}

// The zero date of a code in display digits; "" for codes without one.
std::string ceroDeFormato(const std::string& f) {
    if (f == "DDMMAAAA" || f == "DD/MM/AAAA" || f == "AAAAMMDD" || f == "AAAA/MM/DD") return "00000000";
    if (f == "AAAAMM") return "000000";
    return "";
}

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

bool soloBlancos(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}

enum class Clase { Entero, Decimal, Texto, Mascara, Combo, Opcion, Check, Otro };

Clase claseDe(const ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::Integer:
            return Clase::Entero;
        case ui::Kind::Decimal:
        case ui::Kind::Currency:
            return Clase::Decimal;
        case ui::Kind::Text:
        case ui::Kind::Memo:
            return Clase::Texto;
        case ui::Kind::Mask:
        case ui::Kind::Date:
            return Clase::Mascara;
        case ui::Kind::Combo:
            return Clase::Combo;
        case ui::Kind::Option:
            return Clase::Opcion;
        case ui::Kind::Check:
            return Clase::Check;
        default:
            return Clase::Otro;
    }
}

// The digits a masked control or a pattern cell gets for a stored value, or nullopt when the
// code writes nothing.
std::optional<std::string> digitosParaEscribir(const std::string& valor, const std::string& formato,
                                               bool celda) {
    if (esCodigoParcial(formato)) return std::nullopt;
    const std::string v = (celda && (formato == "AAAAMMDD" || formato == "AAAAMM")) ? rtrim(valor) : valor;
    return FechaAControl(v, formato);
}

// The stored text read from display digits (already known not to be empty).
std::string leerDigitos(const std::string& digitos, const std::string& formato) {
    return FechaDeControl(digitos, formato);
}

[[noreturn]] void terminar(Libreria* lib) {
    if (lib && lib->TerminarPrograma) lib->TerminarPrograma();
    std::exit(1);
}

// A cell type outside the known list: the user may go on (nothing is written or read) or end the
// program, giving up the session's record locks first.
void tipoCeldaSinDefinir(ui::Form& form, ui::Grid& grid, int fila, int columna) {
    const std::string texto =
        std::string("Celda de Spread con Tipo de Datos Sin definir\r\r") + "Formulario: " + form.name() +
        "\rNombre: " + grid.name() + "\rFila: " + std::to_string(fila) +
        " Columna: " + std::to_string(columna) +
        "\rPor Favor avise a Sistemas antes de seguir.\r\rPresione Aceptar para Continuar";
    if (form.host().msgBox(texto, ui::msg::Critical | ui::msg::OKCancel, "Mensaje de Error") !=
        ui::MsgResult::Cancel)
        return;
    Libreria* lib = Libreria::de(form.host());
    if (lib && !lib->GLO_UsuarioBloqueo.empty() && lib->IEDesbloquearUsuario)
        lib->IEDesbloquearUsuario(lib->GLO_UsuarioBloqueo);
    terminar(lib);
}

enum class TipoCelda { Numero, Texto, Patron, Check, Ignorada, Desconocida };

TipoCelda tipoCelda(ui::CellType t) {
    switch (t) {
        case ui::CellType::Number:
        case ui::CellType::Currency:
        case ui::CellType::Percent:
            return TipoCelda::Numero;
        case ui::CellType::Edit:
        case ui::CellType::Static:
            return TipoCelda::Texto;
        case ui::CellType::Pic:
            return TipoCelda::Patron;
        case ui::CellType::Check:
            return TipoCelda::Check;
        case ui::CellType::Date:
        case ui::CellType::Time:
        case ui::CellType::Button:
        case ui::CellType::Combo:
        case ui::CellType::Picture:
        case ui::CellType::Owner:
            return TipoCelda::Ignorada;
        default:
            return TipoCelda::Desconocida;
    }
}

// The number rule shared by number controls and number cells: zero blanked on request, a text
// that is not a number emptied.
void normalizarNumero(std::string& valor, bool blanquearCero) {
    if (valor.empty()) return;
    if (!esNumero(valor) || (blanquearCero && esCero(valor))) valor.clear();
}

std::string terminar(std::string resultado, std::string_view tipoLeido, bool comillas, std::string* tipo) {
    if (tipoLeido == "TXT" && comillas && !resultado.empty()) resultado = EntreComillas(resultado);
    if (tipo) *tipo = tipoLeido;
    return resultado;
}

bool claseCoincide(const ui::Control& c, const std::string& clase) {
    if (clase.empty()) return true;
    if (c.className() == clase) return true;
    // One option-button model serves both the 3D and the standard option buttons.
    return c.kind() == ui::Kind::Option && (clase == "OptionButton" || clase == "SSOption");
}

}  // namespace

std::string EntreComillas(const std::string& texto) {
    std::string out = "'";
    for (char c : texto) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

std::string FechaAControl(const std::string& v, const std::string& f) {
    if (esCodigoParcial(f)) return "";
    if (f == "DD/MM/AAAA" && v.size() == 10) return sub(v, 1, 2) + sub(v, 4, 2) + sub(v, 7, 4);
    if (f == "AAAAMMDD" && v.size() == 8) return sub(v, 7, 2) + sub(v, 5, 2) + sub(v, 1, 4);
    if (f == "AAAAMM" && v.size() == 6) return sub(v, 5, 2) + sub(v, 1, 4);
    if (f == "AAAA/MM/DD" && v.size() == 10) return sub(v, 9, 2) + sub(v, 6, 2) + sub(v, 1, 4);
    return v;
}

std::string FechaDeControl(const std::string& u, const std::string& f) {
    if (esCodigoParcial(f)) return "";
    if (f == "DD/MM/AAAA" && u.size() == 8) return sub(u, 1, 2) + "/" + sub(u, 3, 2) + "/" + sub(u, 5, 4);
    if (f == "AAAAMMDD" && u.size() == 8) return sub(u, 5, 4) + sub(u, 3, 2) + sub(u, 1, 2);
    if (f == "AAAAMM" && u.size() == 6) return sub(u, 3, 4) + sub(u, 1, 2);
    if (f == "AAAA/MM/DD" && u.size() == 8) return sub(u, 5, 4) + "/" + sub(u, 3, 2) + "/" + sub(u, 1, 2);
    return u;
}

std::string ValorVacioFormato(const std::string& f) {
    if (f == "DDMMAAAA" || f == "AAAAMMDD") return "00000000";
    if (f == "DD/MM/AAAA") return "00/00/0000";
    if (f == "AAAA/MM/DD") return "0000/00/00";
    if (f == "AAAAMM" || esCodigoParcial(f)) return "";
    return "0";
}

void CMAsignaControl(ui::Form& form, ui::Control& control, bool blanquearCero, const std::string& formato,
                     std::string& valor) {
    ConManejoError(
        form.host(), false,
        [&] {
            switch (claseDe(control)) {
                case Clase::Entero:
                case Clase::Decimal: {
                    auto& e = static_cast<ui::Edit&>(control);
                    normalizarNumero(valor, blanquearCero);
                    if (!valor.empty()) {
                        e.setValue(valor);
                    } else if (!e.allowNull()) {
                        e.setValue("0");
                    } else {
                        e.setValue("");
                        e.setText("");
                    }
                    break;
                }
                case Clase::Texto:
                    static_cast<ui::Edit&>(control).setText(valor);
                    break;
                case Clase::Mascara: {
                    auto& e = static_cast<ui::Edit&>(control);
                    if (valor.empty()) {
                        e.setUnFmtText("");
                        e.setText("");
                        break;
                    }
                    if (formato.empty()) {
                        e.setUnFmtText(valor);
                        break;
                    }
                    auto digitos = digitosParaEscribir(valor, formato, false);
                    if (!digitos) break;
                    if (blanquearCero && !ceroDeFormato(formato).empty() &&
                        *digitos == ceroDeFormato(formato)) {
                        e.setUnFmtText("");
                        e.setText("");
                        valor.clear();
                        break;
                    }
                    e.setUnFmtText(*digitos);
                    break;
                }
                case Clase::Combo: {
                    auto& c = static_cast<ui::ComboBox&>(control);
                    int indice = -1;
                    if (esNumero(valor)) indice = CMBuscaItemDataCombo(form, control, valor);
                    c.setListIndex(indice);
                    if (indice < 0) c.setText("");
                    break;
                }
                case Clase::Opcion: {
                    if (!esNumero(valor) || ui::canonicalNumber(valor)[0] == '-') break;
                    const int indice = std::stoi(ui::canonicalNumber(valor));
                    auto& o = static_cast<ui::OptionButton&>(control);
                    if (o.index() == indice) {
                        o.setValue(true);
                        break;
                    }
                    ui::Control* otro = nullptr;
                    if (BuscarControl(form.host(), &form, "", control.name(), "OptionButton", otro,
                                      static_cast<std::int16_t>(indice)))
                        static_cast<ui::OptionButton*>(otro)->setValue(true);
                    break;
                }
                case Clase::Check:
                    static_cast<ui::CheckBox&>(control).setValue(esNumero(valor) && !esCero(valor));
                    break;
                case Clase::Otro:
                    break;
            }
            return true;
        },
        "CMAsignaControl_");
}

std::string CMObtieneValorControl(ui::Form& form, ui::Control& control, bool textoCombo, bool ceroSiVacio,
                                  const std::string& formato, std::int16_t indiceOpcion, bool comillas,
                                  std::string* tipo) {
    if (tipo) *tipo = "TXT";
    return ConManejoError<std::string>(form.host(), "", [&] {
        std::string r, t = "TXT";
        const Clase clase = claseDe(control);
        switch (clase) {
            case Clase::Entero:
            case Clase::Decimal: {
                const std::string v = static_cast<ui::Edit&>(control).value();
                if (esNumero(v)) {
                    r = v;
                    t = clase == Clase::Entero ? "LNG" : "CUR";
                }
                if (r.empty() && ceroSiVacio) r = "0";
                break;
            }
            case Clase::Texto:
                r = static_cast<ui::Edit&>(control).text();
                break;
            case Clase::Mascara: {
                const std::string u = static_cast<ui::Edit&>(control).unFmtText();
                if (!soloBlancos(u)) r = formato.empty() ? u : leerDigitos(u, formato);
                if (r.empty() && ceroSiVacio) r = ValorVacioFormato(formato);
                break;
            }
            case Clase::Combo: {
                auto& c = static_cast<ui::ComboBox&>(control);
                if (textoCombo) {
                    r = c.listIndex() >= 0 ? c.list(c.listIndex()) : c.text();
                } else if (c.listIndex() >= 0) {
                    r = std::to_string(c.itemData(c.listIndex()));
                    t = "LNG";
                }
                break;
            }
            case Clase::Opcion: {
                t = "BYT";
                if (indiceOpcion != -1 && indiceOpcion == control.index()) {
                    r = std::to_string(indiceOpcion);
                } else {
                    ui::Control* otro = nullptr;
                    if (BuscarControl(form.host(), &form, "", control.name(), "OptionButton", otro,
                                      indiceOpcion))
                        r = std::to_string(otro->index());
                }
                break;
            }
            case Clase::Check:
                r = static_cast<ui::CheckBox&>(control).value() ? "1" : "0";
                t = "BOO";
                break;
            case Clase::Otro:
                break;
        }
        return terminar(r, t, comillas, tipo);
    });
}

void AsignarCelda(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila, int columna,
                  bool blanquearCero, const std::string& formato, std::string& valor) {
    ConManejoError(form.host(), false, [&] {
        switch (tipoCelda(grid.cellType(fila, columna))) {
            case TipoCelda::Numero:
                normalizarNumero(valor, blanquearCero);
                grid.setValue(fila, columna, valor);
                break;
            case TipoCelda::Texto:
                grid.setText(fila, columna, valor);
                break;
            case TipoCelda::Patron: {
                if (soloBlancos(valor)) {
                    grid.setValue(fila, columna, "");
                    break;
                }
                if (formato.empty()) {
                    grid.setValue(fila, columna, valor);
                    break;
                }
                auto digitos = digitosParaEscribir(valor, formato, true);
                if (!digitos) break;
                if (blanquearCero && !ceroDeFormato(formato).empty() && *digitos == ceroDeFormato(formato)) {
                    grid.setValue(fila, columna, "");
                    break;
                }
                grid.setValue(fila, columna, *digitos);
                break;
            }
            case TipoCelda::Check:
                grid.setValue(fila, columna, esNumero(valor) && !esCero(valor) ? "1" : "0");
                break;
            case TipoCelda::Ignorada:
                break;
            case TipoCelda::Desconocida:
                tipoCeldaSinDefinir(form, grid, fila, columna);
                break;
        }
        tabla.Modificada = true;
        return true;
    });
}

std::string ObtenerCelda(ui::Form& form, ui::Grid& grid, int fila, int columna, bool ceroSiVacio,
                         const std::string& formato, bool comillas, std::string* tipo) {
    if (tipo) *tipo = "TXT";
    return ConManejoError<std::string>(form.host(), "", [&] {
        if (fila < 0 || fila > grid.maxRows() || columna < 0 || columna > grid.maxCols())
            return terminar("", "TXT", false, tipo);
        std::string r;
        std::string_view t = "TXT";
        const ui::CellType tipoReal = grid.cellType(fila, columna);
        switch (tipoCelda(tipoReal)) {
            case TipoCelda::Numero: {
                std::string v = grid.value(fila, columna);
                if (esNumero(v)) {
                    r = std::move(v);
                    t = tipoReal == ui::CellType::Number ? "LNG" : "CUR";
                } else if (ceroSiVacio) {
                    r = "0";
                }
                break;
            }
            case TipoCelda::Texto:
                r = grid.text(fila, columna);
                break;
            case TipoCelda::Patron: {
                const std::string v = grid.value(fila, columna);
                if (!soloBlancos(v)) r = formato.empty() ? v : leerDigitos(rtrim(v), formato);
                if (r.empty() && ceroSiVacio) r = ValorVacioFormato(formato);
                break;
            }
            case TipoCelda::Check:
                r = grid.value(fila, columna) == "1" ? "1" : "0";
                t = "BOO";
                break;
            case TipoCelda::Ignorada:
                break;
            case TipoCelda::Desconocida:
                tipoCeldaSinDefinir(form, grid, fila, columna);
                break;
        }
        return terminar(std::move(r), t, comillas, tipo);
    });
}

std::int32_t CMBuscaItemDataCombo(ui::Form& form, ui::Control& control, const std::string& itemData) {
    return ConManejoError<std::int32_t>(
        form.host(), -1,
        [&]() -> std::int32_t {
            auto* c = dynamic_cast<ui::ComboBox*>(&control);
            const std::string n = ui::canonicalNumber(itemData);
            if (!c || n.empty()) return -1;
            for (int i = 0; i < c->listCount(); ++i)
                if (ui::canonicalNumber(std::to_string(c->itemData(i))) == n) return i;
            return -1;
        },
        "CMBuscaItemDataCombo_");
}

std::int32_t ObtenerItemDataCombo(const ui::ComboBox& combo) {
    try {
        return combo.listIndex() < 0 ? 0 : static_cast<std::int32_t>(combo.itemData(combo.listIndex()));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string TextoItemCombo(const db::Value& codigo, const db::Value& nombre, std::size_t ancho) {
    std::string parteCodigo = os::Trim(codigo.toText());
    // "###" shows nothing for a zero.
    if (!parteCodigo.empty() && codigo.isNumeric() && codigo.toInt32() == 0) parteCodigo.clear();
    parteCodigo.resize(std::max<std::size_t>(parteCodigo.size(), 3), ' ');
    std::string parteNombre = os::upperCase(nombre.toText());
    const std::size_t largo = os::utf8Length(parteNombre);
    if (largo < ancho) parteNombre.append(ancho - largo, ' ');
    return parteCodigo + " - " + parteNombre;
}

void LlenarComboCodigos(ui::ComboBox& combo, const std::optional<db::RecordSet>& filas, const char* codigo,
                        const char* nombre, std::size_t ancho) {
    const int elegido = combo.listIndex();
    const long dato = elegido >= 0 ? combo.itemData(elegido) : 0;
    combo.clear();
    if (!filas) return;
    db::RecordSet rs = *filas;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const db::Value c = rs[codigo];
        const long numero = !c.isNull() && c.isNumeric() ? c.toInt32() : 0;
        combo.addItem(TextoItemCombo(c, rs[nombre], ancho), numero);
    }
    combo.setListIndex(-1);
    if (elegido >= 0 && combo.listCount() > 0) combo.setListIndex(combo.findItemData(dato));
}

bool BuscarControl(ui::Host& host, ui::Form* form, const std::string& nombreFormulario,
                   const std::string& nombreControl, const std::string& clase, ui::Control*& encontrado,
                   std::int16_t indiceOpcion) {
    encontrado = nullptr;
    return ConManejoError(host, false, [&] {
        ui::Form* f = form;
        if (!f && !nombreFormulario.empty())
            for (ui::Form* abierto : host.forms())
                if (abierto->name() == nombreFormulario && abierto->isLoaded()) {
                    f = abierto;
                    break;
                }
        if (!f) return false;
        for (ui::Control* c : f->controls()) {
            if (claseDe(*c) == Clase::Otro && c->kind() != ui::Kind::Grid && c->kind() != ui::Kind::Button &&
                c->kind() != ui::Kind::TreeView)
                continue;
            if (c->name() != nombreControl || !claseCoincide(*c, clase)) continue;
            if (c->kind() != ui::Kind::Option) {
                encontrado = c;
                return true;
            }
            auto* o = static_cast<ui::OptionButton*>(c);
            if ((indiceOpcion == -1 && o->value()) || o->index() == indiceOpcion) {
                encontrado = c;
                return true;
            }
        }
        return false;
    });
}

void DescomponerFecha(const std::string& t, const std::string& f, std::int16_t& dia, std::int16_t& mes,
                      std::int16_t& anio) {
    dia = mes = anio = 0;
    size_t d = 0, m = 0, a = 0;
    if (f == "DDMMAAAA" && t.size() == 8)
        d = 1, m = 3, a = 5;
    else if (f == "DD/MM/AAAA" && t.size() == 10)
        d = 1, m = 4, a = 7;
    else if (f == "AAAAMMDD" && t.size() == 8)
        d = 7, m = 5, a = 1;
    else if (f == "AAAA/MM/DD" && t.size() == 10)
        d = 9, m = 6, a = 1;
    else
        return;
    auto numero = [](const std::string& s) -> std::int16_t {
        const std::string n = ui::canonicalNumber(s);
        if (n.empty() || n.find('.') != std::string::npos)
            throw std::invalid_argument("No coinciden los tipos");
        return static_cast<std::int16_t>(std::stoi(n));
    };
    dia = numero(sub(t, d, 2));
    mes = numero(sub(t, m, 2));
    anio = numero(sub(t, a, 4));
}

std::string ComponerFecha(std::int16_t dia, std::int16_t mes, std::int16_t anio, const std::string& f) {
    auto dos = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? std::string(2 - s.size(), '0') + s : s;
    };
    std::string a = std::to_string(anio);
    if (a.size() < 4) a = std::string(4 - a.size(), '0') + a;
    if (f == "DDMMAAAA") return dos(dia) + dos(mes) + a;
    if (f == "DD/MM/AAAA") return dos(dia) + "/" + dos(mes) + "/" + a;
    if (f == "AAAAMMDD") return a + dos(mes) + dos(dia);
    if (f == "AAAA/MM/DD") return a + "/" + dos(mes) + "/" + dos(dia);
    return "";
}

db::Value NuloATexto(const db::Value& valor) {
    if (valor.isNull()) return db::Value(std::string());
    try {
        return db::Value(valor.toText());
    } catch (const std::exception&) {
        return db::Value(std::string());
    }
}

db::Value LeerCeldaGrilla(const ui::Grid& grid, int columna, int fila, const std::string& tipo) {
    if (fila < 0 || fila > grid.maxRows() || columna < 0 || columna > grid.maxCols())
        return db::Value::null();
    return db::Value(tipo == "S" ? grid.value(fila, columna) : grid.text(fila, columna));
}

}  // namespace forms
