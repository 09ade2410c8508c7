// Each field of a remito's deletion traced to what it takes away, on both engines (MapeoGrabacion.h,
// MapeoBajaComprobante.h): remito RA RP A 1-55 of account 1-100, an exit of two lines issued from the
// inputs weighing 4-700 with freight, stored by its own save (which links the weighing and writes its
// freight voucher) beside three twin weighings with freight, 5-700, 4-701 and the entry 4-700 "E",
// linked to no remito and with no voucher written yet.
#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/MapeoBajaComprobante.h"
#include "tests/vouchers/sales_invoicing/GrabacionFacturacion.h"
#include "tests/vouchers/sales_invoicing/LineasPedidoGemelas.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

namespace {

using namespace facturacion;
namespace si = vouchers::sales_invoicing;
using R = si::FacturaVentaAGrabar;
using prueba::Clase;

class MapeoRemito : public GrabacionFacturacion {
  protected:
    void SetUp() override {
        GrabacionFacturacion::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "CONVENIOTARIFA",
                     {{"CTA_CODIGOCON", Value(i16(10))},
                      {"CTA_CODIGOTAR", Value("T1")},
                      {"CTA_PORCENTAJE", Value(0.0)},
                      {"CTA_ADICIONALTIERRA", Value(i16(5))}});
        for (int km : {50, 100})
            prueba::fila(
                *admin, "TARIFAS",
                {{"TAR_Codigo", Value("T1")}, {"TAR_Kilometro", Value(km)}, {"TAR_Monto", Value(1000.0)}});
        lineaspedido::Guardadas(*admin, 1, 100);
        for (auto [uen, numero, operacion] : {std::tuple{4, 700, "S"}, std::tuple{5, 700, "S"},
                                              std::tuple{4, 701, "S"}, std::tuple{4, 700, "E"}}) {
            prueba::fila(*admin, "PESADAS",
                         {{"PES_TIPOPESADA", Value("I")},
                          {"PES_OPERACION", Value(operacion)},
                          {"PES_UENPESADA", Value(i16(uen))},
                          {"PES_PESADA", Value(numero)},
                          {"PES_FLETE", Value(i16(1))},
                          {"PES_CODIGOCONVENIOFLETE", Value(i16(10))},
                          {"PES_UENTRANSPORTISTA", Value(i16(1))},
                          {"PES_CODIGOTRANSPORTISTA", Value(100)},
                          {"PES_CODIGOCONDUCTOR", Value(7)},
                          {"PES_KMSASFALTOFLETE", Value(i16(40))},
                          {"PES_KMSTIERRAFLETE", Value(i16(10))},
                          {"PES_NETO", Value(28000)},
                          {"PES_ADICIONALCEREALFLETE", Value(0.0)},
                          {"PES_ADICIONALTIERRAFLETE", Value(50.0)},
                          {"PES_TARIFATOTALFLETE", Value(1200.0)},
                          {"PES_TARIFATIERRAFLETE", Value(300.0)}});
        }
    }
};

class MapeoRemitoBaja
    : public mapeobaja::BajaComprobante<MapeoRemito, R, si::NumerosFacturaVenta, si::GrabarFacturaVenta> {
  protected:
    // The remito keeps the number typed.
    std::int32_t numeroGuardado(const si::NumerosFacturaVenta&) const override { return 55; }
    void junto(std::int32_t) override { mapeobaja::AplicacionesGuardadas(*admin); }
};
ORV_ON_BOTH_ENGINES(MapeoRemitoBaja);

R remito() {
    R r;
    r.modo = "A";
    r.clave = {"RA", "RP", "A", 1, 55, 1, 100, db::DateTime::date(2024, 3, 6)};
    r.remito = true;
    r.entradaSalidaRemito = "S";
    r.remitirDesdePesadas = true;
    r.pesada = {"I", "S", 4, 700, "AG", 5, "S"};
    r.nombre = "Agro Norte SA";
    r.denominacion = "Remito de venta";
    for (auto [cantidad, deposito] : {std::pair{1200.25, 3.0}, std::pair{1300.35, 5.0}}) {
        si::RenglonFacturaVentaAGrabar l;
        l.rubro = "VS";
        l.articulo = 7;
        l.cantidad = cantidad;
        l.precio = deposito;
        r.renglones.push_back(l);
    }
    return r;
}

// The deletion as the form reads the remito back: no entries, the application row 71 of its line.
R bajaRemito(R b) {
    b.asientoSucursal = 0;
    b.asientoNumero = 0;
    b.aplicaciones = {{"", 71}};
    return b;
}

// The columns a weighing's remito link keeps, which the deletion clears.
std::vector<std::string> Enlace(std::vector<std::string> mas) {
    std::vector<std::string> c = {"PESADAS.PES_TIPOREMITO", "PESADAS.PES_CODIGOREMITO",
                                  "PESADAS.PES_LETRAREMITO", "PESADAS.PES_SUCURSALREMITO",
                                  "PESADAS.PES_NUMEROREMITO"};
    c.insert(c.end(), mas.begin(), mas.end());
    return c;
}

// The deletion takes the header, each line, the remito part of its application rows, the weighing's
// link and the weighing's freight voucher; it touches no current account and no entry. The weighing
// is found by its four key parts: another UEN, number or operation names a twin, and the stored
// weighing keeps its link and its voucher (the form's load gives the weighing that names the remito);
// not issued from weighings, the remito leaves both. The weighing's article and direction only
// describe the voucher an add writes; an application row always gives up its remito part.
TEST_P(MapeoRemitoBaja, EachFieldOfARemitosDeletionFeedsItsColumns) {
    const std::vector<std::string> otroVale = Enlace({"VALEFLETE.*"});
    prueba::VerificarMapeo<R>(
        bajaRemito(baja(remito())),
        {
            {"the name (audit)",
             Clase::Texto,
             "Agro Norte SA",
             [](R& r) { r.nombre = "Agro Sur SA"; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the voucher's name (audit)",
             Clase::Texto,
             "Remito de venta",
             [](R& r) { r.denominacion = "Remito B"; },
             {"AUDITORIA.AUD_TABLA"}},
            {"the weighing's UEN", Clase::Codigo, "4", [](R& r) { r.pesada.uen = 5; }, otroVale},
            {"the weighing's number", Clase::Codigo, "700", [](R& r) { r.pesada.pesada = 701; }, otroVale},
            {"the weighing's operation", Clase::Opcion, "S", [](R& r) { r.pesada.operacion = "E"; },
             otroVale},
            {"issued from weighings", Clase::Opcion, "1", [](R& r) { r.remitirDesdePesadas = false; },
             otroVale},
            {"the weighing's rubro", Clase::Texto, "AG", [](R& r) { r.pesada.rubro = "AX"; }, {}},
            {"the weighing's article", Clase::Codigo, "5", [](R& r) { r.pesada.articulo = 15; }, {}},
            {"the weighing's direction", Clase::Opcion, "S", [](R& r) { r.pesada.entradaSalida = "E"; }, {}},
            {"the application's id", Clase::Codigo, "71", [](R& r) { r.aplicaciones[0].identificacion = 72; },
             mapeobaja::ParteAplicacion(true)},
            {"the application's link",
             Clase::Opcion,
             "",
             [](R& r) { r.aplicaciones[0].tipoVinculado = "RC"; },
             {}},
            {"the entry's number (a remito has none)",
             Clase::Codigo,
             "0",
             [](R& r) { r.asientoCostoNumero = 1; },
             {}},
        },
        borrar(remito()));
}

// A deletion whose key or direction finds no stored remito, one with a line the remito does not hold,
// or one naming a weighing that is not there is refused: the save's error box once, nothing written,
// the remito, its weighing's link and every freight voucher whole.
TEST_P(MapeoRemitoBaja, ARemitosDeletionThatCannotBeDoneRefusesAndKeepsTheRemito) {
    const std::string cabeza = "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_RemitoCabeza";
    const std::string renglon = "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_RemitoRenglon";
    Rechazos(remito(), bajaRemito(baja(remito())),
             {
                 {"the direction", [](R& r) { r.entradaSalidaRemito = "E"; }, {}, cabeza},
                 {"the type", [](R& r) { r.clave.Tipo = "RB"; }, {}, cabeza},
                 {"the code", [](R& r) { r.clave.Codigo = "RN"; }, {}, cabeza},
                 {"the letter", [](R& r) { r.clave.Letra = "B"; }, {}, cabeza},
                 {"the point of sale", [](R& r) { r.clave.Sucursal = 2; }, {}, cabeza},
                 {"the number", [](R& r) { r.clave.Numero = 56; }, {}, cabeza},
                 {"the date", [](R& r) { r.clave.Fecha = db::DateTime::date(2024, 3, 9); }, {}, cabeza},
                 {"the account's UEN", [](R& r) { r.clave.UenCuenta = 3; }, {}, cabeza},
                 {"the account", [](R& r) { r.clave.CodigoCuenta = 135; }, {}, cabeza},
                 {"a third line", [](R& r) { r.renglones.push_back(r.renglones[0]); }, {}, renglon},
                 {"a weighing not there",
                  [](R& r) { r.pesada.pesada = 702; },
                  {},
                  "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL MODI_REMITOPESADA"},
                 {"the weighing's type",
                  [](R& r) { r.pesada.tipo = "P"; },
                  {},
                  "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL MODI_REMITOPESADA"},
             });
}

// The remito's lines on order lines older than the application rows (the order of 2024-03-01, the
// rows since 2024-03-04): the add counted each line's quantity as delivered, and the deletion takes it
// back from the order line its order fields name. Each part of line 1's order key changed alone takes
// it from the twin instead (the stored line keeps its count); an order dated from the application
// rows on was never counted, and its deletion counts nothing back.
TEST_P(MapeoRemitoBaja, EachOrderFieldOfARemitosLineFeedsItsOrderLine) {
    const auto conPedidos = [](R r) {
        for (std::size_t i = 0; i < r.renglones.size(); ++i) lineaspedido::EnPedido(r.renglones[i], i);
        return r;
    };
    // The deletion gives back what the add counted: every order line at nothing again.
    const R b = bajaRemito(baja(conPedidos(remito())));
    borrar(conPedidos(remito()))(b);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOSRENGLON WHERE RPE_CANTIDADENTREGADA <> 0"), 0);
    std::vector<prueba::CampoGrabado<R>> filas = lineaspedido::Filas<R>(
        [](R& r) -> vouchers::RenglonFacturacionAGrabar& { return r.renglones[0]; }, "RPE_CANTIDADENTREGADA");
    // Whether it came from a weighing, a remito gives its quantities back as delivered.
    filas.push_back({"issued from weighings", Clase::Opcion, "1", [](R& r) { r.remitirDesdePesadas = false; },
                     Enlace({"VALEFLETE.*"})});
    prueba::VerificarMapeo<R>(b, filas, borrar(conPedidos(remito())));
}

}  // namespace
