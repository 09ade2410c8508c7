/*
 * Moves values between their stored text and the form's controls, grid cells and combos,
 * reordering dates between the stored layout and the day-month-year digits a mask shows. Writes
 * classify the control or cell, normalise the value (numbers through one shared rule, dates
 * through their format code) and then set it; reads run the reverse path and can also report a
 * type code and quote the text. Cell writes also mark the caller's table as modified. Plain cell
 * reads take a shortcut that hands out the grid's own string and fall back to the full read.
 * Helpers at the end fill combos, find controls by name and split or build dates.
 */
#include "forms/ValorControl.h"

#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "platform/ui/Edit.h"
#include "platform/ui/NumberInput.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace forms {
namespace {

bool esNumero(const std::string& v) {
    return ui::isNumber(v);
}
// A number cell's value is a number by the cell's own rule (canonical as it writes one, or what its
// input rule reads as one); any other text was given to it as no number, kept for a save's check to
// name, and reads as no number.
bool numeroDeCelda(const std::string& v) {
    return ui::isCanonicalNumber(v) || !ui::numberInput(v).empty();
}
bool esCero(const std::string& v) {
    // Compares the canonical form, so a zero written in another way than "0" is still recognised.
    return ui::canonicalNumber(v) == "0";
}

std::string sub(const std::string& t, size_t desde1, size_t largo) {
    // `desde1` counts from 1, as the positions in DescomponerFecha do: sub("20240315", 7, 2) takes
    // substr(6, 2), "15".
    return t.substr(desde1 - 1, largo);
}

// The date codes by the layout they name. Every read and write of a masked control or a pattern
// cell classifies its code, thousands of them in a document's load.
enum class Codigo { Ninguno, DDMMAAAA, DD_MM_AAAA, AAAAMMDD, AAAAMM, AAAA_MM_DD, Parcial };

// The match is exact, letter case included. An empty or unknown code gives Ninguno, with which a
// value passes through unchanged; a known code that names just part of a date, or lacks a full
// layout here, gives Parcial, with which a write does nothing and a read gives an empty text.
Codigo codigoDe(std::string_view f) {
    struct Nombre {
        std::string_view texto;
        Codigo codigo;
    };
    static constexpr Nombre nombres[] = {
        {"DDMMAAAA", Codigo::DDMMAAAA}, {"DD/MM/AAAA", Codigo::DD_MM_AAAA}, {"AAAAMMDD", Codigo::AAAAMMDD},
        {"AAAAMM", Codigo::AAAAMM},     {"AAAA/MM/DD", Codigo::AAAA_MM_DD}, {"DD", Codigo::Parcial},
        {"MM", Codigo::Parcial},        {"AAAA", Codigo::Parcial},          {"DDMM", Codigo::Parcial},
        {"MMAAAA", Codigo::Parcial},    {"DD/MM", Codigo::Parcial},         {"MM/AAAA", Codigo::Parcial},
        {"MMDD", Codigo::Parcial},      {"MM/DD", Codigo::Parcial},         {"AAAA/MM", Codigo::Parcial}};
    if (f.empty()) return Codigo::Ninguno;
    for (const Nombre& n : nombres)
        if (n.texto == f) return n.codigo;
    return Codigo::Ninguno;
}

// The zero date of a code in display digits; "" for codes without one.
const char* ceroDeFormato(Codigo c) {
    switch (c) {
        case Codigo::DDMMAAAA:
        case Codigo::DD_MM_AAAA:
        case Codigo::AAAAMMDD:
        case Codigo::AAAA_MM_DD:
            // No separators even for the codes with slashes: the comparison is made after
            // fechaAControl has taken them out.
            return "00000000";
        case Codigo::AAAAMM:
            return "000000";
        default:
            return "";
    }
}

// The pieces of `t` (position from 0, length) one after the other, `separador` between them when
// given: at most three pieces of four characters (a date), built in one step, as every date cell of a
// load or a copy passes here.
std::string trozos(const std::string& t, std::initializer_list<std::pair<std::size_t, std::size_t>> partes,
                   char separador = 0) {
    // Three pieces of four characters and two separators make 14, within the 16. Nothing checks
    // this bound at run time, so a layout with longer or more pieces needs a larger buffer.
    char out[16];
    std::size_t n = 0;
    for (const auto& [desde, largo] : partes) {
        if (separador && n != 0) out[n++] = separador;
        // `copy` throws when the position lies past the end of `t`, so the callers test the exact
        // size of the text before they name its pieces.
        n += t.copy(out + n, largo, desde);
    }
    return std::string(out, n);
}

// Turns a stored date into display digits, day first. With AAAA/MM/DD, "2024/03/15" has 10
// characters and its pieces at 8, 5 and 0 give "15032024"; with AAAAMM, "202403" gives "032024". A
// text whose size does not fit the code is returned as it came, so it is not lost on the way to
// the control. DDMMAAAA is already in display order and takes the default branch.
std::string fechaAControl(const std::string& v, Codigo c) {
    switch (c) {
        case Codigo::Parcial:
            return "";
        case Codigo::DD_MM_AAAA:
            return v.size() == 10 ? trozos(v, {{0, 2}, {3, 2}, {6, 4}}) : v;
        case Codigo::AAAAMMDD:
            return v.size() == 8 ? trozos(v, {{6, 2}, {4, 2}, {0, 4}}) : v;
        case Codigo::AAAAMM:
            return v.size() == 6 ? trozos(v, {{4, 2}, {0, 4}}) : v;
        case Codigo::AAAA_MM_DD:
            return v.size() == 10 ? trozos(v, {{8, 2}, {5, 2}, {0, 4}}) : v;
        default:
            return v;
    }
}

// The inverse of fechaAControl: display digits back to the stored layout. "15032024" becomes
// "20240315" with AAAAMMDD and "2024/03/15" with AAAA/MM/DD. An incomplete entry, say six digits
// where eight are needed, comes back untouched, so a result is not proof of a full date.
std::string fechaDeControl(const std::string& u, Codigo c) {
    switch (c) {
        case Codigo::Parcial:
            return "";
        case Codigo::DD_MM_AAAA:
            return u.size() == 8 ? trozos(u, {{0, 2}, {2, 2}, {4, 4}}, '/') : u;
        case Codigo::AAAAMMDD:
            return u.size() == 8 ? trozos(u, {{4, 4}, {2, 2}, {0, 2}}) : u;
        case Codigo::AAAAMM:
            return u.size() == 6 ? trozos(u, {{2, 4}, {0, 2}}) : u;
        case Codigo::AAAA_MM_DD:
            return u.size() == 8 ? trozos(u, {{4, 4}, {2, 2}, {0, 2}}, '/') : u;
        default:
            return u;
    }
}

// What a read gives for an empty date when the caller asks for a zero. It is in the stored layout,
// separators included, unlike the bare digits of ceroDeFormato. Without a known code the field is
// taken as a plain one and gives "0"; AAAAMM and the partial codes stay empty.
const char* valorVacio(Codigo c) {
    switch (c) {
        case Codigo::DDMMAAAA:
        case Codigo::AAAAMMDD:
            return "00000000";
        case Codigo::DD_MM_AAAA:
            return "00/00/0000";
        case Codigo::AAAA_MM_DD:
            return "0000/00/00";
        case Codigo::AAAAMM:
        case Codigo::Parcial:
            return "";
        default:
            return "0";
    }
}

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

bool soloBlancos(const std::string& s) {
    // An empty text counts as blank too, since the search then finds nothing.
    return s.find_first_not_of(' ') == std::string::npos;
}

// Groups the control kinds by how their value is written and read; the switches over it decide
// which control class a reference is cast to.
enum class Clase { Entero, Decimal, Texto, Mascara, Combo, Opcion, Check, Otro };

// The callers cast with static_cast on the strength of this answer: the first four classes to
// ui::Edit, the others to their own class. A kind added here must really be of the class its group
// is cast to. BuscarControl also uses Otro to pass over controls that hold no value.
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
std::optional<std::string> digitosParaEscribir(const std::string& valor, Codigo codigo, bool celda) {
    if (codigo == Codigo::Parcial) return std::nullopt;
    // The conversion compares exact sizes, so trailing spaces in a cell's value would leave it
    // unconverted: "20240315  " has 10 characters and is reordered to "15032024" only after the
    // trim. Control writes, and cells with other codes, take the value as given.
    if (celda && (codigo == Codigo::AAAAMMDD || codigo == Codigo::AAAAMM))
        return fechaAControl(rtrim(valor), codigo);
    return fechaAControl(valor, codigo);
}

// Whether the digits are the code's zero date, which a write blanks on request.
bool esFechaCero(const std::string& digitos, Codigo codigo) {
    const std::string_view cero = ceroDeFormato(codigo);
    // The first test matters for codes without a zero date: their "" would otherwise equal an
    // empty set of digits and report a zero date.
    return !cero.empty() && digitos == cero;
}

// Does not return. The library's own ending runs first when there is one, and std::exit covers
// both its absence and the case where it comes back.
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
    // Any answer but Cancel returns to the caller, which then leaves the cell as it is or reads it
    // as empty.
    if (form.host().msgBox(texto, ui::msg::Critical | ui::msg::OKCancel, "Mensaje de Error") !=
        ui::MsgResult::Cancel)
        return;
    Libreria* lib = Libreria::de(form.host());
    // This has to come before `terminar`, which does not return. With no library, no locking user
    // or no unlock function there is nothing to call.
    if (lib && !lib->GLO_UsuarioBloqueo.empty() && lib->IEDesbloquearUsuario)
        lib->IEDesbloquearUsuario(lib->GLO_UsuarioBloqueo);
    terminar(lib);
}

// Groups the grid's cell types by treatment. Ignorada is a known type that is neither written nor
// read here; Desconocida stops to ask the user.
enum class TipoCelda { Numero, Texto, Patron, Check, Ignorada, Desconocida };

// A cell type added to the grid must be given a group here; until then it falls to Desconocida and
// each full read or write of such a cell shows the message box.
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
// that is not a number emptied. True when the value left is empty or canonical (ui::isCanonicalNumber),
// so that a number cell takes it without checking it again.
bool normalizarNumero(std::string& valor, bool blanquearCero) {
    // Empty stays empty here; what stands in for it ("0", or a cleared field) is up to the caller.
    if (valor.empty()) return true;
    if (ui::isCanonicalNumber(valor)) {
        // A number as the database gives it: its zero is "0" itself.
        if (blanquearCero && valor == "0") valor.clear();
        return true;
    }
    // Reached by texts that are not canonical. One that is a number and is not blanked is kept as
    // written, and the false returned tells asignarCelda to use the ordinary setValue instead of
    // the canonical one.
    if (!esNumero(valor) || (blanquearCero && esCero(valor))) valor.clear();
    return valor.empty();
}

// The type codes of the read operations.
enum class TipoLeido { Texto, Entero, Importe, Indice, Flag };

const char* codigoTipo(TipoLeido t) {
    switch (t) {
        case TipoLeido::Entero:
            return "LNG";
        case TipoLeido::Importe:
            return "CUR";
        case TipoLeido::Indice:
            return "BYT";
        case TipoLeido::Flag:
            return "BOO";
        default:
            return "TXT";
    }
}

// A read's result as its caller gets it: a text quoted on request, the type code given back.
void terminar(std::string& resultado, TipoLeido t, bool comillas, std::string* tipo) {
    // Only texts are quoted, and an empty text stays empty instead of becoming a pair of quotes.
    if (t == TipoLeido::Texto && comillas && !resultado.empty()) resultado = EntreComillas(resultado);
    if (tipo) *tipo = codigoTipo(t);
}

// An empty class name accepts any control, which lets a caller search by name alone.
bool claseCoincide(const ui::Control& c, const std::string& clase) {
    if (clase.empty()) return true;
    if (c.className() == clase) return true;
    // One option-button model serves both the 3D and the standard option buttons.
    return c.kind() == ui::Kind::Option && (clase == "OptionButton" || clase == "SSOption");
}

}  // namespace

std::string EntreComillas(const std::string& texto) {
    // Quotes inside the text are doubled so that they do not end the literal: O'Higgins becomes
    // 'O''Higgins'. An empty text gives two quotes.
    std::string out = "'";
    for (char c : texto) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

std::string FechaAControl(const std::string& v, const std::string& f) {
    return fechaAControl(v, codigoDe(f));
}

std::string FechaDeControl(const std::string& u, const std::string& f) {
    return fechaDeControl(u, codigoDe(f));
}

std::string ValorVacioFormato(const std::string& f) {
    return valorVacio(codigoDe(f));
}

// `valor` is the caller's own string and may come back changed: a text that is not a number, and a
// zero when `blanquearCero` is set, are emptied in it as well as in the control. A caller that
// still needs the original must keep a copy.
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
                        // Three outcomes for a number field: the value itself, "0" when it is
                        // empty and the field refuses null, or a field emptied in both its value
                        // and its shown text.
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
                    // Without a code there is no layout to convert from, so the value is taken as
                    // the digits the mask expects.
                    if (formato.empty()) {
                        e.setUnFmtText(valor);
                        break;
                    }
                    const Codigo codigo = codigoDe(formato);
                    auto digitos = digitosParaEscribir(valor, codigo, false);
                    // A partial code: the control keeps what it had, it is not blanked.
                    if (!digitos) break;
                    if (blanquearCero && esFechaCero(*digitos, codigo)) {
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
                    // The value is matched against the item data, not the shown text. A value that
                    // is no number, or that no entry has, leaves index -1, and the text is then
                    // cleared too so that no earlier entry stays visible.
                    if (esNumero(valor)) indice = CMBuscaItemDataCombo(form, control, valor);
                    c.setListIndex(indice);
                    if (indice < 0) c.setText("");
                    break;
                }
                case Clase::Opcion: {
                    // The value is the index of the option to switch on within a group sharing one
                    // name. An index cannot be negative, so such a value, like one that is not a
                    // number, changes no button.
                    if (!esNumero(valor) || ui::canonicalNumber(valor)[0] == '-') break;
                    const int indice = std::stoi(ui::canonicalNumber(valor));
                    auto& o = static_cast<ui::OptionButton&>(control);
                    // When the control passed is not the one wanted, its sibling is looked up by
                    // name and index: with value "2" and the control at index 0, the button of the
                    // same name at index 2 is switched on. If none has that index, nothing
                    // changes.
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
    // Set before the body runs, so the caller has a code even if an error ends the read before
    // `terminar` fills in the real one.
    if (tipo) *tipo = "TXT";
    return ConManejoError<std::string>(form.host(), std::string(), [&] {
        std::string r;
        TipoLeido t = TipoLeido::Texto;
        const Clase clase = claseDe(control);
        switch (clase) {
            case Clase::Entero:
            case Clase::Decimal: {
                const std::string v = static_cast<ui::Edit&>(control).value();
                if (esNumero(v)) {
                    r = v;
                    t = clase == Clase::Entero ? TipoLeido::Entero : TipoLeido::Importe;
                }
                if (r.empty() && ceroSiVacio) r = "0";
                break;
            }
            case Clase::Texto:
                r = static_cast<ui::Edit&>(control).text();
                break;
            case Clase::Mascara: {
                const std::string u = static_cast<ui::Edit&>(control).unFmtText();
                // A mask with nothing but spaces counts as empty and skips the conversion, which
                // would otherwise hand the spaces back as a value.
                if (!soloBlancos(u)) r = formato.empty() ? u : FechaDeControl(u, formato);
                if (r.empty() && ceroSiVacio) r = ValorVacioFormato(formato);
                break;
            }
            case Clase::Combo: {
                auto& c = static_cast<ui::ComboBox&>(control);
                if (textoCombo) {
                    // As text, the selected entry wins and what was typed is used when none is
                    // selected. As data, only a selected entry gives a number; without one the
                    // result stays an empty text, and `ceroSiVacio` does not alter that.
                    r = c.listIndex() >= 0 ? c.list(c.listIndex()) : c.text();
                } else if (c.listIndex() >= 0) {
                    r = std::to_string(c.itemData(c.listIndex()));
                    t = TipoLeido::Entero;
                }
                break;
            }
            case Clase::Opcion: {
                t = TipoLeido::Indice;
                // An index that names this very control is answered at once, whether or not the
                // button is on. With -1 the question is which button of the group is on, so it
                // goes to BuscarControl even if the control's own index is -1. When no button is
                // found the result is empty, still with the index type code.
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
                t = TipoLeido::Flag;
                break;
            case Clase::Otro:
                break;
        }
        terminar(r, t, comillas, tipo);
        return r;
    });
}

namespace {

// A cell's write, of a value the caller keeps (`std::string&`, blanked in place as the rules say) or
// gives up (`std::string&&`, moved into the cell when the grid keeps it as it is).
template <class Valor>
void asignarCelda(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila, int columna,
                  bool blanquearCero, const std::string& formato, Valor&& valor) {
    ConManejoError(form.host(), false, [&] {
        // Located once, so that the type test and the write that follows work on the same cell
        // without finding it again.
        const ui::Grid::Located celda = grid.locateToWrite(fila, columna);
        switch (tipoCelda(celda.type())) {
            case TipoCelda::Numero:
                // normalizarNumero may empty or keep `valor` and must finish before the value is
                // forwarded, as a forwarded rvalue can be moved into the cell. Its true result is
                // the precondition of setCanonicalValue, which takes the value without another
                // check.
                if (normalizarNumero(valor, blanquearCero))
                    grid.setCanonicalValue(celda, std::forward<Valor>(valor));
                else
                    grid.setValue(celda, std::forward<Valor>(valor));
                break;
            case TipoCelda::Texto:
                grid.setText(celda, std::forward<Valor>(valor));
                break;
            case TipoCelda::Patron: {
                if (soloBlancos(valor)) {
                    grid.setValue(celda, std::string());
                    break;
                }
                if (formato.empty()) {
                    grid.setValue(celda, std::forward<Valor>(valor));
                    break;
                }
                const Codigo codigo = codigoDe(formato);
                // The digits are built apart from `valor`, so the write below moves them even when
                // the caller keeps its string.
                auto digitos = digitosParaEscribir(valor, codigo, true);
                if (!digitos) break;
                if (blanquearCero && esFechaCero(*digitos, codigo)) digitos->clear();
                grid.setValue(celda, std::move(*digitos));
                break;
            }
            case TipoCelda::Check:
                // Any number other than zero ticks the box; an empty text or one that is no number
                // unticks it.
                grid.setValue(celda, std::string(esNumero(valor) && !esCero(valor) ? "1" : "0"));
                break;
            case TipoCelda::Ignorada:
                break;
            case TipoCelda::Desconocida:
                tipoCeldaSinDefinir(form, grid, fila, columna);
                break;
        }
        // Reached after each branch that ends normally, including those that leave the cell alone
        // (an ignored type or a partial code). An exception on the way skips it.
        tabla.Modificada = true;
        return true;
    });
}

}  // namespace

void AsignarCelda(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila, int columna,
                  bool blanquearCero, const std::string& formato, std::string& valor) {
    // Passed as an lvalue: the template deduces `std::string&`, the cell gets a copy and the
    // caller keeps its string, possibly emptied by the number rule.
    asignarCelda(form, grid, tabla, fila, columna, blanquearCero, formato, valor);
}

void AsignarCelda(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila, int columna,
                  bool blanquearCero, const std::string& formato, std::string&& valor) {
    // The string is given up: its buffer may end in the cell, so the caller must not rely on its
    // content afterwards.
    asignarCelda(form, grid, tabla, fila, columna, blanquearCero, formato, std::move(valor));
}

namespace {

// The reads of a number and a pattern cell, each with one result: it is built in the caller's
// place, not moved there (a copy reads thousands of cells).
std::string leerNumero(const ui::Grid& grid, const ui::Grid::Located& celda, bool ceroSiVacio, TipoLeido& t) {
    std::string v = grid.value(celda);
    // A Number cell reads as an integer, Currency and Percent as an amount. Text that is not a
    // number leaves the type as the caller set it and reads as "0" or empty.
    if (numeroDeCelda(v))
        t = celda.type() == ui::CellType::Number ? TipoLeido::Entero : TipoLeido::Importe;
    else
        v = ceroSiVacio ? "0" : "";
    return v;
}

std::string leerPatron(const ui::Grid& grid, const ui::Grid::Located& celda, bool ceroSiVacio,
                       const std::string& formato) {
    std::string v = grid.value(celda);
    if (soloBlancos(v)) {
        v.clear();
    } else if (!formato.empty()) {
        // The trailing spaces go first because the conversion compares exact sizes: "15032024 "
        // with AAAAMMDD has to be cut to 8 characters to become "20240315".
        v = fechaDeControl(rtrim(std::move(v)), codigoDe(formato));
    }
    if (v.empty() && ceroSiVacio) v = ValorVacioFormato(formato);
    return v;
}

// The stored text of a cell found in range; the type code it reads as goes to `t`.
std::string leerCelda(ui::Form& form, ui::Grid& grid, int fila, int columna, bool ceroSiVacio,
                      const std::string& formato, TipoLeido& t) {
    // The caller must have checked the range. `t` is written only for number and check cells, so
    // it must come in already set to the text type.
    const ui::Grid::Located celda = grid.locate(fila, columna);
    switch (tipoCelda(celda.type())) {
        case TipoCelda::Numero:
            return leerNumero(grid, celda, ceroSiVacio, t);
        case TipoCelda::Texto:
            return grid.text(celda);
        case TipoCelda::Patron:
            return leerPatron(grid, celda, ceroSiVacio, formato);
        case TipoCelda::Check:
            t = TipoLeido::Flag;
            return grid.value(celda) == "1" ? "1" : "0";
        case TipoCelda::Ignorada:
            return "";
        case TipoCelda::Desconocida:
            tipoCeldaSinDefinir(form, grid, fila, columna);
            return "";
    }
    return "";
}

}  // namespace

std::string ObtenerCelda(ui::Form& form, ui::Grid& grid, int fila, int columna, bool ceroSiVacio,
                         const std::string& formato, bool comillas, std::string* tipo) {
    if (tipo) *tipo = "TXT";
    return ConManejoError<std::string>(form.host(), std::string(), [&] {
        TipoLeido t = TipoLeido::Texto;
        // Row 0 and column 0 count as inside, and so do the last row and column. Outside the grid
        // the read gives an empty text and no error.
        const bool enGrilla =
            fila >= 0 && fila <= grid.maxRows() && columna >= 0 && columna <= grid.maxCols();
        std::string r =
            enGrilla ? leerCelda(form, grid, fila, columna, ceroSiVacio, formato, t) : std::string();
        // A plain read (most of them: a copy reads thousands of cells) has nothing to finish.
        if (comillas || tipo) terminar(r, t, comillas, tipo);
        return r;
    });
}

namespace {

// What a plain read gives of a located cell whose value stands in the grid (its own, or none with no
// source to fill it): that value or one of the fixed texts leerCelda returns, exactly as leerCelda (no
// zero for an empty cell, no format) would build them. Null for a cell leerCelda reads otherwise.
const std::string* textoPlano(const ui::Grid& grid, const ui::Grid::Located& celda) {
    // Static, so that a pointer to one of them outlives the call. They must hold the same texts as
    // leerCelda returns, or the quick and the full read would differ.
    static const std::string vacio, uno = "1", cero = "0";
    const std::string* v = grid.plainValue(celda);
    if (!v) return nullptr;
    switch (tipoCelda(celda.type())) {
        case TipoCelda::Numero:
            return numeroDeCelda(*v) ? v : &vacio;
        case TipoCelda::Texto:
            return v;  // a text cell's shown text is its value
        case TipoCelda::Patron:
            return soloBlancos(*v) ? &vacio : v;
        case TipoCelda::Check:
            return *v == "1" ? &uno : &cero;
        case TipoCelda::Ignorada:
            return &vacio;
        // Null sends the caller to the full read, which is where the message about the unknown
        // type is shown.
        case TipoCelda::Desconocida:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

const std::string& LeerCeldaPlana(ui::Form& form, ui::Grid& grid, int fila, int columna,
                                  std::string& respaldo) {
    // The result refers to the grid's own string, to a fixed text or to `respaldo`. Use or copy it
    // before the grid changes or `respaldo` is reused. The range is tested here because `locate`
    // comes before the full read and its own test; a cell outside falls through and reads as
    // empty.
    if (fila >= 0 && fila <= grid.maxRows() && columna >= 0 && columna <= grid.maxCols())
        if (const std::string* v = textoPlano(grid, grid.locate(fila, columna))) return *v;
    respaldo = ObtenerCelda(form, grid, fila, columna, false, std::string());
    return respaldo;
}

void ObtenerCeldaEn(ui::Form& form, ui::Grid& grid, int fila, int columna, std::string& destino) {
    const std::string& leido = LeerCeldaPlana(form, grid, fila, columna, destino);
    // `destino` doubles as the fallback buffer, so after a full read the text is already in place.
    // Otherwise it is copied into the string's existing storage, which saves allocations when one
    // string serves many cells.
    if (&leido != &destino) destino.assign(leido);
}

std::int32_t CMBuscaItemDataCombo(ui::Form& form, ui::Control& control, const std::string& itemData) {
    return ConManejoError<std::int32_t>(
        form.host(), -1,
        [&]() -> std::int32_t {
            // A control that is not a combo gives -1, just as a text without a canonical number or
            // an entry not found does.
            auto* c = dynamic_cast<ui::ComboBox*>(&control);
            const std::string n = ui::canonicalNumber(itemData);
            if (!c || n.empty()) return -1;
            // Both sides are compared in canonical form, so two ways of writing one number match.
            // If several entries carry the same data, the first one wins.
            for (int i = 0; i < c->listCount(); ++i)
                if (ui::canonicalNumber(std::to_string(c->itemData(i))) == n) return i;
            return -1;
        },
        "CMBuscaItemDataCombo_");
}

std::int32_t ObtenerItemDataCombo(const ui::ComboBox& combo) {
    try {
        // 0 stands for no selection as well as for a failed read, so a caller cannot tell these
        // from an entry whose data is 0.
        return combo.listIndex() < 0 ? 0 : static_cast<std::int32_t>(combo.itemData(combo.listIndex()));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string TextoItemCombo(const db::Value& codigo, const db::Value& nombre, std::size_t ancho) {
    std::string parteCodigo = os::Trim(codigo.toText());
    // "###" shows nothing for a zero.
    if (!parteCodigo.empty() && codigo.isNumeric() && codigo.toInt32() == 0) parteCodigo.clear();
    // Pads the code to three characters and leaves a longer one whole. Code 7 with name "Caja" and
    // width 6 gives "7   - CAJA  ".
    parteCodigo.resize(std::max<std::size_t>(parteCodigo.size(), 3), ' ');
    std::string parteNombre = os::upperCase(nombre.toText());
    // The width is counted in characters, not bytes: an accented letter takes two bytes in UTF-8
    // and would otherwise shorten the padding and break the column. A name longer than the width
    // is not cut.
    const std::size_t largo = os::utf8Length(parteNombre);
    if (largo < ancho) parteNombre.append(ancho - largo, ' ');
    return parteCodigo + " - " + parteNombre;
}

void LlenarComboCodigos(ui::ComboBox& combo, const std::optional<db::RecordSet>& filas, const char* codigo,
                        const char* nombre, std::size_t ancho) {
    const int elegido = combo.listIndex();
    // The selection is remembered by its item data and has to be read before `clear`, because the
    // same code may stand at another position in the new rows.
    const long dato = elegido >= 0 ? combo.itemData(elegido) : 0;
    combo.clear();
    if (!filas) return;
    // A copy, because `filas` is const and walking the rows moves the cursor.
    db::RecordSet rs = *filas;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const db::Value c = rs[codigo];
        // A null or non-numeric code is stored as item data 0, the same as a real code 0.
        const long numero = !c.isNull() && c.isNumeric() ? c.toInt32() : 0;
        combo.addItem(TextoItemCombo(c, rs[nombre], ancho), numero);
    }
    combo.setListIndex(-1);
    // Selects again only if something was selected before; a combo that had no selection stays
    // without one.
    if (elegido >= 0 && combo.listCount() > 0) combo.setListIndex(combo.findItemData(dato));
}

bool BuscarControl(ui::Host& host, ui::Form* form, const std::string& nombreFormulario,
                   const std::string& nombreControl, const std::string& clase, ui::Control*& encontrado,
                   std::int16_t indiceOpcion) {
    // Cleared first, so a false result leaves the caller with null and not with a control from an
    // earlier search.
    encontrado = nullptr;
    return ConManejoError(host, false, [&] {
        ui::Form* f = form;
        // The name is used only when no form is given, and then only among the loaded forms; the
        // first with that name is taken.
        if (!f && !nombreFormulario.empty())
            for (ui::Form* abierto : host.forms())
                if (abierto->name() == nombreFormulario && abierto->isLoaded()) {
                    f = abierto;
                    break;
                }
        if (!f) return false;
        for (ui::Control* c : f->controls()) {
            // Grids, buttons and tree views belong to Otro but may be searched for, so they are
            // let through; other controls without a value are passed over.
            if (claseDe(*c) == Clase::Otro && c->kind() != ui::Kind::Grid && c->kind() != ui::Kind::Button &&
                c->kind() != ui::Kind::TreeView)
                continue;
            if (c->name() != nombreControl || !claseCoincide(*c, clase)) continue;
            if (c->kind() != ui::Kind::Option) {
                encontrado = c;
                return true;
            }
            auto* o = static_cast<ui::OptionButton*>(c);
            // With -1 the button that is on is wanted; with any other index the one carrying it,
            // on or off. A button that fits neither does not end the search, since its siblings
            // share the name.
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
    // A code not listed below, or a text whose size does not fit its code, leaves the three at 0
    // and raises nothing.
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
        // A piece that is not a whole number raises an error instead of becoming 0. The pieces are
        // filled in the order day, month, year, so an error at the month leaves the day already
        // set.
        if (n.empty() || n.find('.') != std::string::npos)
            throw std::invalid_argument("No coinciden los tipos");
        return static_cast<std::int16_t>(std::stoi(n));
    };
    // Only the digits are read, not the calendar: a day 99 comes out as 99, and checking it is up
    // to the caller.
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
    // The year is padded to four digits and day and month to two, which the fixed positions of
    // DescomponerFecha rely on. 5, 3 and 2024 give "20240305" with AAAAMMDD; year 24 gives "0024".
    if (a.size() < 4) a = std::string(4 - a.size(), '0') + a;
    if (f == "DDMMAAAA") return dos(dia) + dos(mes) + a;
    if (f == "DD/MM/AAAA") return dos(dia) + "/" + dos(mes) + "/" + a;
    if (f == "AAAAMMDD") return a + dos(mes) + dos(dia);
    if (f == "AAAA/MM/DD") return a + "/" + dos(mes) + "/" + dos(dia);
    // Only the four full date codes can be built; AAAAMM and the partial codes end here.
    return "";
}

db::Value NuloATexto(const db::Value& valor) {
    // The result is a text value in each case: null and a value that cannot be turned into text
    // both become empty, so callers need no null test.
    if (valor.isNull()) return db::Value(std::string());
    try {
        return db::Value(valor.toText());
    } catch (const std::exception&) {
        return db::Value(std::string());
    }
}

db::Value LeerCeldaGrilla(const ui::Grid& grid, int columna, int fila, const std::string& tipo) {
    // Null marks a position outside the grid, as distinct from an empty cell. Note the argument
    // order, column before row, the reverse of the other cell functions here.
    if (fila < 0 || fila > grid.maxRows() || columna < 0 || columna > grid.maxCols())
        return db::Value::null();
    // "S" asks for the cell's value and any other `tipo` for its shown text. No date conversion or
    // number rule is applied, unlike in ObtenerCelda.
    return db::Value(tipo == "S" ? grid.value(fila, columna) : grid.text(fila, columna));
}

}  // namespace forms
