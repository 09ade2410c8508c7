// What the value dialogs' tests share: a document with a values grid in the common layout (the
// caller the dialogs serve), and a company with the treasury parameters and four currencies (pesos
// 1, dollars 2, euros 3 in use 2, reales 4 not allowed) on which the dialogs open by name.
#pragma once

#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Registro.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace valorestest {

class DocumentoValores : public forms::Formulario {
  public:
    explicit DocumentoValores(ui::Host& host) : forms::Formulario(host, "DocumentoPrueba") {
        SsprValores.setMaxCols(27);
        SsprValores.setMaxRows(3);
    }
    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::Grid& SsprValores = addTo<ui::Grid>(SfrmFondo, "SsprValores");
    forms::DefinicionTabla tabla;
};

// The company, the registered dialogs and the calling document (of the suite's own kind).
template <class Documento = DocumentoValores>
class BaseDialogoValor : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'Pesos', 0), "
            "(2, 'Dólares', 0), (3, 'Euros', 2), (4, 'Reales', 1)");
        s().GLO_Subsistema = "Orvanel";
        lib_ = std::make_unique<forms::Libreria>(host());
        treasury::RegistrarFormularios();
        documento_ = std::make_unique<Documento>(host());
    }
    void TearDown() override {
        documento_.reset();
        lib_.reset();
        BaseTesoreria::TearDown();
    }

    // Types a value into a field and leaves it with Tab.
    static void tipear(ui::Form& d, ui::Edit& campo, const std::string& valor) {
        campo.setFocus();
        campo.setValue(valor);
        d.pressKey(9);
    }
    // Opens the dialog by name from the document, as a values grid opens it, with these inputs (the
    // frame's and its own), and plays `usuario` on it; every expected answer must have been used.
    template <class Dialogo>
    void abrirDialogo(const std::string& nombre, std::vector<forms::PropiedadApertura> propiedades,
                      const std::function<void(Dialogo&)>& usuario) {
        host().onModal(nombre, [&](ui::Form& f) { usuario(dynamic_cast<Dialogo&>(f)); });
        forms::Apertura a{s(), nombre};
        a.llamador = documento_.get();
        a.propiedades = std::move(propiedades);
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
    void validacion(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validacion");
    }

    std::unique_ptr<forms::Libreria> lib_;
    std::unique_ptr<Documento> documento_;
};

}  // namespace valorestest
