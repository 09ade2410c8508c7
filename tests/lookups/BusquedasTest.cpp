// What each search dialog lists: its table, its own inputs and its search rule (the banks: the
// trimmed text inside the name; the others: names from the text on, in code order).
#include "lookups/IEMFRMAyuAnalisisCuentas.h"
#include "lookups/MFRMAyuBancos.h"
#include "lookups/MFRMAyuMonedas.h"
#include "lookups/MFRMAyuTarcredito.h"
#include "lookups/MFRMAyuTipComprobante.h"
#include "lookups/MFRMAyuValores.h"
#include "tests/lookups/Ayudas.h"

#include <functional>

namespace {

using Fabrica = std::function<std::unique_ptr<lookups::AyudaBusqueda>(data::Session&)>;
// T must derive from AyudaBusqueda and be constructible from a session. The template turns a
// dialog type into a value, so that one table of cases can mix different dialogs.
template <class T>
Fabrica fabrica() {
    // Each call builds a new dialog, and the unique_ptr to T converts to one to the base that the
    // loop drives.
    return [](data::Session& s) { return std::make_unique<T>(s); };
}

class Busquedas : public ayudastest::Ayudas {
  protected:
    void SetUp() override {
        Ayudas::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked again
        // here before any row is inserted.
        if (IsSkipped()) return;
        // "banco" occurs at the start, in capitals and inside a name, so a search for it finds 1,
        // 2 and 3. Names 4 and 5 hold "bank" but not "banco", and 5 also carries a quote that the
        // search text must get through intact.
        const std::pair<int, const char*> bancos[] = {{1, "Banco de la Nacion Argentina"},
                                                      {2, "BANCO GALICIA"},
                                                      {3, "Nuevo Banco de Santa Fe"},
                                                      {4, "Citibank"},
                                                      {5, "O'Brien Bank"}};
        for (auto [c, n] : bancos)
            prueba::fila(*admin, "IEBANCOS",
                         {{"BCO_CODIGO", db::Value(std::int16_t(c))}, {"BCO_DENOMINACION", db::Value(n)}});
        // The third value is the use. Currencies with use 0 are listed under either filter: use 1
        // gives 1, 2 and 4, and use 2 gives 1, 3, 4 and 5.
        const std::tuple<int, const char*, int> monedas[] = {
            {1, "Pesos", 0}, {2, "Dolar", 1}, {3, "Euro", 2}, {4, "Real", 0}, {5, "Bono", 2}};
        for (auto [c, n, u] : monedas)
            prueba::fila(*admin, "IEMONEDAS",
                         {{"MON_CODIGO", db::Value(std::int16_t(c))},
                          {"MON_DENOMINACION", db::Value(n)},
                          {"MON_TIPOUSO", db::Value(std::int16_t(u))}});
        // A card dated 1900-01-01 counts as in use. One with a later date does not, and neither
        // does one with NULL, so the plain list holds 1 and 3 and leaves out 2 and 4.
        const db::Value vacia(db::DateTime::date(1900, 1, 1));
        const std::tuple<int, const char*, db::Value> tarjetas[] = {
            {1, "Visa", vacia},
            {2, "Mastercard", db::Value(db::DateTime::date(2023, 5, 1))},
            {3, "Cabal", vacia},
            {4, "Naranja", db::Value::null()}};
        for (const auto& [c, n, baja] : tarjetas)
            prueba::fila(*admin, "IETARCREDITO",
                         {{"TAR_CODIGO", db::Value(std::int16_t(c))},
                          {"TAR_DENOMINACION", db::Value(n)},
                          {"TAR_FECHABAJA", baja}});
        // Inserted in the order RC, OP, FC but expected as FC, OP, RC, so the list has to sort by
        // the code.
        const std::tuple<const char*, const char*, int> tipos[] = {
            {"RC", "Recibo", 1}, {"OP", "Orden de Pago", 2}, {"FC", "Factura", 1}};
        for (auto [t, n, e] : tipos)
            prueba::fila(*admin, "IETCOMPROB",
                         {{"TCB_TIPO", db::Value(t)},
                          {"TCB_DENOMINACION", db::Value(n)},
                          {"TCB_TIPOENTIDAD", db::Value(std::int16_t(e))}});
        const std::tuple<int, const char*, int> analisis[] = {
            {1, "Modelos de asiento", 9}, {2, "Flujo de fondos", 1}, {3, "Asientos tipo", 9}};
        for (auto [c, n, t] : analisis)
            prueba::fila(*admin, "IECTBANALISISCUENTAS",
                         {{"ACU_CODIGO", db::Value(c)},
                          {"ACU_DENOMINACION", db::Value(n)},
                          {"ACU_TIPOANALISIS", db::Value(std::int16_t(t))}});
        const std::pair<int, const char*> valores[] = {{1, "Efectivo"}, {2, "Cheque"}, {4, "Tarjeta"}};
        for (auto [c, n] : valores)
            prueba::fila(*admin, "IECLASESVALORES",
                         {{"CVA_CODIGO", db::Value(c)}, {"CVA_DENOMINACION", db::Value(n)}});
    }
};

TEST_P(Busquedas, EachDialogListsItsTableByItsInputsAndItsSearchRule) {
    // entradas are properties set by name before the dialog is shown, texto is what gets typed in
    // the search box, and codigos is column 1 of the grid from top to bottom.
    struct Caso {
        const char* nombre;
        Fabrica crear;
        std::vector<forms::PropiedadApertura> entradas;
        const char* texto;
        std::vector<std::string> codigos;
    };
    // Outside the banks the text is a lower bound on the name, not a prefix. "Orden" therefore
    // keeps Recibo as well and drops Factura. "D" on the cards passes Visa, Mastercard and
    // Naranja, but the last two are not in use, so 1 remains. "E" with use 2 drops Bono by its
    // name and Dolar by its use, and leaves 1, 3 and 4.
    const Caso casos[] = {
        {"banks, all", fabrica<lookups::MFRMAyuBancos>(), {}, "", {"1", "2", "3", "4", "5"}},
        {"banks, trimmed, any case, anywhere",
         fabrica<lookups::MFRMAyuBancos>(),
         {},
         "  banco ",
         {"1", "2", "3"}},
        {"banks, end of a word", fabrica<lookups::MFRMAyuBancos>(), {}, "bank", {"4", "5"}},
        {"banks, a quote", fabrica<lookups::MFRMAyuBancos>(), {}, "O'B", {"5"}},
        {"banks, nothing", fabrica<lookups::MFRMAyuBancos>(), {}, "Macro", {}},
        {"currencies, no use", fabrica<lookups::MFRMAyuMonedas>(), {}, "", {"1", "2", "3", "4", "5"}},
        {"currencies, use 1",
         fabrica<lookups::MFRMAyuMonedas>(),
         {{"TipoUso", db::Value::byte(1)}},
         "",
         {"1", "2", "4"}},
        {"currencies, use 2",
         fabrica<lookups::MFRMAyuMonedas>(),
         {{"TipoUso", db::Value::byte(2)}},
         "",
         {"1", "3", "4", "5"}},
        {"currencies, use 3 lists every one",
         fabrica<lookups::MFRMAyuMonedas>(),
         {{"TipoUso", db::Value::byte(3)}},
         "",
         {"1", "2", "3", "4", "5"}},
        {"currencies, use 2 from a name",
         fabrica<lookups::MFRMAyuMonedas>(),
         {{"TipoUso", db::Value::byte(2)}},
         "E",
         {"1", "3", "4"}},
        {"cards in use", fabrica<lookups::MFRMAyuTarcredito>(), {}, "", {"1", "3"}},
        {"cards from a name", fabrica<lookups::MFRMAyuTarcredito>(), {}, "D", {"1"}},
        {"voucher types", fabrica<lookups::MFRMAyuTipComprobante>(), {}, "", {"FC", "OP", "RC"}},
        {"voucher types of an entity",
         fabrica<lookups::MFRMAyuTipComprobante>(),
         {{"tipoentidad", db::Value(std::int16_t{1})}},
         "",
         {"FC", "RC"}},
        {"voucher types from a name", fabrica<lookups::MFRMAyuTipComprobante>(), {}, "Orden", {"OP", "RC"}},
        {"analyses", fabrica<lookups::IEMFRMAyuAnalisisCuentas>(), {}, "", {"1", "2", "3"}},
        {"analyses of a kind",
         fabrica<lookups::IEMFRMAyuAnalisisCuentas>(),
         {{"ParTipoAnalisis", db::Value::byte(9)}},
         "",
         {"1", "3"}},
        {"value classes from a name", fabrica<lookups::MFRMAyuValores>(), {}, "Ef", {"1", "4"}},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<lookups::AyudaBusqueda> d = c.crear(s());
        // A name the dialog does not accept stops the test here, as the list that followed would
        // be filtered by less than the case says.
        for (const auto& [nombre, valor] : c.entradas)
            ASSERT_TRUE(d->AsignarPropiedad(nombre, valor)) << nombre;
        abrir(*d);
        d->FTXTBuscar.setText(c.texto);
        // Return runs the search with the text just set, the empty text included, which sets no
        // limit on the names.
        d->pressKey(ui::keys::Return);
        // With no match maxRows is 0, columna reads no row and the result equals the empty list of
        // the "Macro" case.
        EXPECT_EQ(columna(d->grilla, 1, 1, d->grilla.maxRows()), c.codigos) << c.nombre;
        d->unload();
    }
    // Checked once for all the cases: neither a search without matches nor one with a quote may
    // show a message.
    EXPECT_TRUE(host_.messages().empty());
}

ORV_ON_BOTH_ENGINES(Busquedas);

}  // namespace
