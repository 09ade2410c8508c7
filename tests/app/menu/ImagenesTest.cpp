// The pictures the forms name: each one is a PNG of resources/images that decodes (read here with
// cairo, as a host would load it) at the size its control gives; the main menu shows the logo of
// the company's product and the start-up window takes its icon, both in the product's colour.
#include "app/MFRMFondo.h"
#include "app/MFRMPrimero.h"
#include "app/security/MFRMNovedadesUsuariosRestricciones.h"
#include "platform/ui/Pictures.h"
#include "tests/app/menu/SesionMenu.h"

#include <cairo.h>
#include <cstring>
#include <map>
#include <memory>

namespace {

struct Imagen {
    bool cargada = false;
    int ancho = 0, alto = 0;
    ui::Color dominante = 0;  // the commonest colour of the opaque pixels
};

Imagen cargar(const std::string& recurso) {
    Imagen r;
    const std::filesystem::path archivo = ui::pictureFile(recurso);
    if (!std::filesystem::is_regular_file(archivo)) return r;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> png(
        cairo_image_surface_create_from_png(archivo.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) return r;
    r.cargada = true;
    r.ancho = cairo_image_surface_get_width(png.get());
    r.alto = cairo_image_surface_get_height(png.get());
    const int paso = cairo_image_surface_get_stride(png.get());
    const unsigned char* datos = cairo_image_surface_get_data(png.get());
    std::map<ui::Color, int> cuenta;
    for (int y = 0; y < r.alto; ++y)
        for (int x = 0; x < r.ancho; ++x) {
            std::uint32_t p;
            std::memcpy(&p, datos + y * paso + x * 4, 4);
            if ((p >> 24) == 0xFF) ++cuenta[ui::rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF)];
        }
    int mayor = 0;
    for (const auto& [color, n] : cuenta)
        if (n > mayor) mayor = n, r.dominante = color;
    return r;
}

std::vector<ui::Image*> imagenes(const ui::Form& f) {
    std::vector<ui::Image*> r;
    for (ui::Control* c : f.controls())
        if (c->kind() == ui::Kind::Image) r.push_back(static_cast<ui::Image*>(c));
    return r;
}

TEST(Imagenes, EveryPictureTheFormsNameLoadsAtItsControlsSize) {
    ui::TestHost host;
    data::Session s(host);
    app::Programa programa(s);
    app::MFRMPrimero primero(programa);
    menu::MFRMMenuPrincipal menu(s);
    permisos::MFRMNovedadesUsuariosRestricciones editor(s);
    int vistas = 0;
    for (const ui::Form* f : std::initializer_list<const ui::Form*>{&primero, &menu, &editor})
        for (ui::Image* img : imagenes(*f)) {
            SCOPED_TRACE(f->name() + "." + img->name() + ": " + img->picture());
            ASSERT_FALSE(img->picture().empty());
            Imagen i = cargar(img->picture());
            ASSERT_TRUE(i.cargada) << ui::pictureFile(img->picture());
            // A picture with its control's size is drawn for it; the others show at their own.
            if (img->geometry().set) {
                EXPECT_EQ(i.ancho * ui::TwipsPerPixel, img->geometry().width);
                EXPECT_EQ(i.alto * ui::TwipsPerPixel, img->geometry().height);
            } else {
                EXPECT_FALSE(img->stretch());
                EXPECT_EQ(i.ancho, 32);
                EXPECT_EQ(i.alto, 32);
            }
            ++vistas;
        }
    EXPECT_EQ(vistas, 8);
    // The restrictions editor: green for "Sí", red for "No".
    ui::Color verde = cargar(editor.MPICVerde.picture()).dominante,
              rojo = cargar(editor.MPICRojo.picture()).dominante;
    EXPECT_GT((verde >> 8) & 0xFF, 2 * (verde & 0xFF));
    EXPECT_GT(rojo & 0xFF, 2 * ((rojo >> 8) & 0xFF));
}

class ImagenesProducto : public menutest::SesionMenu {};

// For each product the menu shows its logo only, and the logo and the start-up window's icon are in
// the colour the title panels take for that product.
TEST_P(ImagenesProducto, TheMenuShowsTheProductsLogoAndTheStartupWindowItsIcon) {
    app::Programa programa(s());
    app::MFRMPrimero primero(programa);
    for (const char* producto : {"C", "T", "G"}) {
        SCOPED_TRACE(producto);
        const ui::Color color = *app::ColorProducto(producto);
        s().GLO_Producto = producto;
        crearMenu();
        std::vector<std::string> vistos;
        abrirMenu([&](menu::MFRMMenuPrincipal& m) {
            for (ui::Image* img : imagenes(m))
                if (img->visible()) vistos.push_back(img->picture());
        });
        ASSERT_EQ(vistos, std::vector<std::string>{std::string("images/producto_") + producto});
        EXPECT_EQ(cargar(vistos[0]).dominante, color);

        primero.MostrarIconoProducto(producto);
        Imagen icono = cargar(primero.icon());
        EXPECT_TRUE(icono.cargada) << primero.icon();
        EXPECT_EQ(icono.dominante, color);
    }
}

ORV_ON_BOTH_ENGINES(ImagenesProducto);

}  // namespace
