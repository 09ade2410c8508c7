#pragma once
// The offscreen form table: every landed form on the Qt host, offscreen on a 1024x768 screen, shown
// past its first activation on the demo company as after a good login. The cases live one file per
// area (FormulariosQt<Area>.cpp, each a table of `Caso` instantiated as "Todos"); the checks, the
// session and the windows every run has are the driver's (FormulariosQt.cpp).
#include "app/MFRMFondo.h"
#include "app/MFRMPrimero.h"
#include "app/Programa.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/qt/QtHost.h"
#include "reports/Reportes.h"

#include <QRect>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace formulariosqt {

// Answers every message box with its escape button (else its default) and keeps the texts.
class Contestador {
  public:
    Contestador();
    std::vector<std::string> textos;

  private:
    QTimer timer_;
};

// The session as at the end of a good login on the demo company, and the windows every run has.
struct Entorno {
    std::filesystem::path carpeta;
    qthost::QtHost host;
    data::Session s{host};
    app::Programa p{s};
    std::unique_ptr<app::MFRMPrimero> primero;
    std::unique_ptr<app::MFRMFondo> fondo;
    std::unique_ptr<reports::Reportes> reportes;
    std::unique_ptr<forms::Libreria> libreria;  // started as the main menu starts it
    QWidget* ultima = nullptr;                  // the window of the form under test
    Contestador contestador;
    std::string clave;
};

extern Entorno* g_entorno;

struct Caso {
    const char* nombre;
    std::function<std::unique_ptr<ui::Form>(Entorno&)> crear;
};

// The window with the whole frame the host sized and placed it with: the allowance for a window
// manager's, as large as any one drawn (the offscreen platform draws 2 pixels), or, maximised, the
// frame drawn.
QRect conMarco(Entorno& e, QWidget* ventana);

// The folder the screen captures go to, made on first use: a case run alone finds it too.
QString carpetaCapturas();

// A key typed on the keyboard, at the widget Qt has focused.
void tecla(Entorno& e, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier,
           const QString& text = QString());

// A filled cell of a shown form's grid typed over as the user does, the keys at the widget Qt has
// focused: "1500" typed on arrival, then Ctrl+A, Backspace and "9", then F2 and "1". The cell's value
// after each step, each checked against the text the grid's view shows.
std::vector<std::string> teclearSobreCelda(Entorno& e, ui::Grid& g, int fila, int col);

// The test's name: the case's.
inline std::string nombreDelCaso(const ::testing::TestParamInfo<Caso>& info) {
    return std::string(info.param.nombre);
}

class FormulariosQt : public ::testing::TestWithParam<Caso> {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

template <class F, class... A>
std::unique_ptr<ui::Form> conPrimeraActivacion(A&&... args) {
    auto f = std::make_unique<F>(std::forward<A>(args)...);
    f->PrimeraActivacion = true;
    return f;
}

// A lookup as its opener shows it: selection mode and its first activation.
template <class F>
std::unique_ptr<ui::Form> ayuda(Entorno& e) {
    auto f = std::make_unique<F>(e.s);
    f->Action = 5;
    f->primeractivacion = true;
    return f;
}

// A catalogue lookup as a field's check opens it: the session in selection mode.
template <class F>
std::unique_ptr<ui::Form> catalogo(Entorno& e) {
    e.s.GLO_Modo = "S";
    auto f = std::make_unique<F>(e.s);
    f->primeractivacion = true;
    return f;
}

// A window opened in the mode given (`Action`) with its first activation.
template <class F>
std::unique_ptr<ui::Form> enModo(Entorno& e, std::uint8_t accion) {
    auto f = std::make_unique<F>(e.s);
    f->Action = accion;
    f->primeractivacion = true;
    return f;
}

// An account's sub-record browse as the account browse's pop-up opens it, on account 1-1001.
template <class F>
std::unique_ptr<ui::Form> subregistros(Entorno& e, const char* modo) {
    e.s.GLO_Modo = modo;
    auto f = std::make_unique<F>(e.s);
    f->load();
    f->AsignarPropiedad("FPLIUen", db::Value(std::int16_t{1}));
    f->AsignarPropiedad("FPLICodigoCuenta", db::Value(std::int32_t{1001}));
    f->AsignarPropiedad("FTXTNombre", db::Value("Agropecuaria Los Aromos S.R.L."));
    f->PrimeraActivacion = true;
    return f;
}

// An account's sub-record edit form adding on account 1-1001.
template <class F>
std::unique_ptr<ui::Form> edicionSubregistro(Entorno& e) {
    e.s.GLO_Modo = "A";
    auto f = std::make_unique<F>(e.s);
    f->load();
    f->AsignarCuenta("1", "1001", "Agropecuaria Los Aromos S.R.L.");
    f->PrimeraActivacion = true;
    return f;
}

// A catalogue's edit form in the mode given, with its first activation.
template <class F>
std::unique_ptr<ui::Form> novedades(Entorno& e, const char* modo) {
    e.s.GLO_Modo = modo;
    auto f = std::make_unique<F>(e.s);
    f->PrimeraActivacion = true;
    return f;
}

}  // namespace formulariosqt
