// The quality orders' no-more-invoicing box as the voucher's save receives it: the selection's column
// is a locked check box, so the save is only ever given a clear box or a "1" (and, were a value written
// into it, "0" or "1"), never a stored letter or a typed text. The save's reading of the box as a number
// therefore never meets a text that is not one.
#include "platform/ui/TestHost.h"
#include "tests/vouchers/received/FacturaVarios.h"
#include "vouchers/received/IEMFRMSelOrdenCompraCalidad.h"

#include <memory>
#include <string>

namespace facturavariostest {
namespace {

using vouchers::IEMFRMSelOrdenCompraCalidad;
namespace colocc = vouchers::colocc;

class MarcaNoFacturarMas : public FacturaVarios {
  protected:
    // An order of supplier 3-125 with its stored no-more-invoicing letter (nullptr: null).
    void orden(std::int32_t numero, const char* noFacturarMas) {
        admin->execute(
            "INSERT INTO ORDENCOMPRACALIDADCABEZA (OCC_UENORDEN, OCC_NUMEROORDEN, OCC_FECHAORDEN, "
            "OCC_UENPROVEEDOR, OCC_CODIGOPROVEEDOR, OCC_IMPUTACIONDESCRIPTIVA, OCC_TOTALCOMPRA, "
            "OCC_NOFACTURARMAS, OCC_EVALUADA, OCC_ESTADO, OCC_AUTORIZOSUPERVISORCOMPRA, TRA_IDENTIFICACION) "
            "VALUES (1, ?, ?, 3, 125, 'INSUMOS', 100, ?, 'S', 'P', 'S', ?)",
            {Value(numero), Value(db::DateTime::date(2024, 2, numero)),
             noFacturarMas ? Value(noFacturarMas) : Value(), Value(numero * 10)});
    }
};
ORV_ON_BOTH_ENGINES(MarcaNoFacturarMas);

TEST_P(MarcaNoFacturarMas, TheBoxTheSaveReadsIsEitherClearOrANumber) {
    struct Guardada {
        const char* letra;
        const char* casilla;
    };
    // Only a stored non-zero number sets the box; the stored letters leave it clear.
    const Guardada guardadas[] = {{nullptr, ""}, {"N", ""}, {"S", ""}, {"0", ""}, {"1", "1"}, {"2", "1"}};
    std::int32_t numero = 0;
    for (const Guardada& g : guardadas) orden(++numero, g.letra);
    IEMFRMSelOrdenCompraCalidad d(s());
    d.Action = 5;
    d.FI_UenCuenta = 3;
    d.FI_CodigoCuenta = 125;
    d.FI_NombreCuenta = "Cuenta 125";
    d.show();
    ui::Grid& t = d.Ssprtabla;
    ASSERT_EQ(t.maxRows(), static_cast<int>(std::size(guardadas)));
    for (int f = 1; f <= t.maxRows(); ++f) {
        const Guardada& g = guardadas[std::stoi(t.value(f, colocc::Numero)) - 1];
        SCOPED_TRACE(g.letra ? g.letra : "null");
        EXPECT_EQ(t.value(f, colocc::NoFacturarMas), g.casilla);
    }

    // A click or a space on the box changes nothing: only the button sets and clears it (a click on
    // the row marks it, the box stays as it was).
    t.setActiveCell(1, colocc::NoFacturarMas);
    t.userClickCell(1, colocc::NoFacturarMas);
    EXPECT_EQ(t.value(1, colocc::NoFacturarMas), "");
    ASSERT_EQ(d.activeControl(), &t);
    t.setActiveCell(1, colocc::NoFacturarMas);
    d.typeText(" ");
    EXPECT_EQ(t.value(1, colocc::NoFacturarMas), "");

    // Whatever were written into the column, it holds a clear box, "0" or "1".
    struct Escrita {
        const char* valor;
        const char* queda;
    };
    for (const Escrita& e : {Escrita{"S", "0"}, Escrita{"N", "0"}, Escrita{"texto", "0"},
                             Escrita{"True", "1"}, Escrita{"-1", "1"}, Escrita{"1", "1"}, Escrita{"", ""}}) {
        SCOPED_TRACE(e.valor);
        t.setValue(2, colocc::NoFacturarMas, e.valor);
        EXPECT_EQ(t.value(2, colocc::NoFacturarMas), e.queda);
    }
    d.unload();
}

}  // namespace
}  // namespace facturavariostest
