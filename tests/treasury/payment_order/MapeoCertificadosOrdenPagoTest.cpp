// Each field of a new payment order's withholdings of regimes with certificate books traced to the
// columns it stores, on both engines (MapeoGrabacion.h): the order of MapeoOrdenPago.h withholding income tax
// (G2784, book "RJ", concept 78) and IIBB (B4396, book "RB", concept 36), both applied. Through it
// the certificate's id drawn from the branch's numerator and its number from the regime's book, both
// inside the save, the register row with the certificate's payee and the concept's name as its legend,
// and the lines with their listing copies. The branch 5 keeps numerators and books of its own.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"
#include "treasury/library/Impuestos.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace mapeoordenpago;

class MapeoCertificadosOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        Numeradores(*admin, 5, {{"NUMERADOR_CERTIFICADOS", 610}});
        for (auto [libro, sucursal, proximo] :
             {std::tuple{"RB", 1, 20}, {"RJ", 1, 500}, {"RB", 5, 90}, {"RJ", 5, 800}})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", libro},
                          {"TCO_SUCURSAL", static_cast<std::int16_t>(sucursal)},
                          {"TCO_LETRA", "X"},
                          {"TCO_NUMEROINICIO", std::int32_t{proximo}},
                          {"TCO_NUMEROFINAL", std::int32_t{999999}}});
        // The concepts' names the certificates print.
        for (auto [item, nombre] :
             {std::pair{1, "Actividades generales"}, {36, "Fletes y acarreos"}, {37, "Comisiones"}})
            prueba::fila(*admin, "IMPUESTOS",
                         {{"ITO_CODIGOIMPUESTO", treasury::kImpuestoRetencionIIBB},
                          {"ITO_CODIGO", static_cast<std::int16_t>(item)},
                          {"ITO_DESCRIPCION", nombre}});
        for (auto [concepto, nombre] : {std::pair{78, "Alquileres"}, {79, "Fletes"}})
            prueba::fila(
                *admin, "IEGANNORMALES",
                {{"GNO_CONCEPTO", static_cast<std::int16_t>(concepto)}, {"GNO_DENOMINACION", nombre}});
    }
};
ORV_ON_BOTH_ENGINES(MapeoCertificadosOrdenPago);

R RegistroCertificados() {
    R o = Registro();
    const documents::CeldasRetencion iibb{"RB",   "B4396",   "36 - IIBB", "3061.15", "1071.25",
                                          "2.75", "2081.35", "36",        "3091.45", "1101.55"};
    const documents::CeldasRetencion ganancias{
        "RJ", "G2784", "78 - Ganancias", "3111.65", "1121.75", "3.25", "2131.85", "78", "3141.95", "1152.05"};
    // Each row's line, copy and register flags as the form works them out at "Grabar".
    o.retenciones.filas = {po::RetencionOrdenPagoFila(1, ganancias, true),
                           po::RetencionOrdenPagoFila(2, iibb, true)};
    return o;
}

TEST_P(MapeoCertificadosOrdenPago, EachFieldOfAWithholdingWithACertificateBookFeedsItsColumns) {
    // A cell changed, the row's flags worked out again as the form does.
    const auto celda = [](int fila, std::string documents::CeldasRetencion::*c, const char* v) {
        return [fila, c, v](R& r) {
            po::RetencionOrdenPago& f = r.retenciones.filas[static_cast<std::size_t>(fila) - 1];
            f.celdas.*c = v;
            f = po::RetencionOrdenPagoFila(f.fila, f.celdas, true);
        };
    };
    using K = documents::CeldasRetencion;
    const auto lineas = [](std::vector<std::string> c) { return Lineas(c); };
    const std::string prr = "IETIPOSENTRETEN.PRR_";
    // What the certificate of an applied withholding holds beyond its register row.
    const std::vector<std::string> certificado = {prr + "NROCERTIFICADO",   prr + "FECHACERTIFICADO",
                                                  prr + "RAZONCERTIFICADO", prr + "DOMICILIOCERTIFICADO",
                                                  prr + "CUITCERTIFICADO",  prr + "LEYENDA"};
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        // A regime without a book of its own takes no number and prints no concept; the RB book is
        // left where it was.
        {"the IIBB row's code",
         C::Codigo,
         "B4396",
         celda(2, &K::codigo, "B4397"),
         Con(lineas({"CONCEPTOCTACTE"}), {prr + "CODCOMRETENCION", prr + "NROCERTIFICADO", prr + "LEYENDA",
                                          "IETCOMPROBSUC.TCO_NUMEROINICIO"}),
         {{prr + "NROCERTIFICADO", "0"}, {prr + "LEYENDA", "-"}}},
        // The income-tax row under the IIBB code draws from the RB book, ahead of the IIBB row.
        {"the income-tax row's code",
         C::Codigo,
         "G2784",
         celda(1, &K::codigo, "B4396"),
         Con(lineas({"CONCEPTOCTACTE"}), {prr + "CODCOMRETENCION", prr + "NROCERTIFICADO", prr + "LEYENDA",
                                          "IETCOMPROBSUC.TCO_NUMEROINICIO"}),
         {{prr + "NROCERTIFICADO", "20"},
          {prr + "NROCERTIFICADO", "21"},
          {prr + "LEYENDA", "-"},
          {prr + "LEYENDA", "Fletes y acarreos"}}},
        // The book follows the code: the type cell is the line's and the register's only.
        {"the income-tax row's type", C::Codigo, "RJ", celda(1, &K::tipo, "RK"),
         Con(lineas({"TIPOCONCTACTE"}), {prr + "TIPCOMRETENCION"})},
        {"the IIBB row's concept",
         C::Codigo,
         "36",
         celda(2, &K::concepto, "37"),
         Con(lineas({"CONCEPTORETEN"}), {prr + "CONCEPTO", prr + "LEYENDA"}),
         {{prr + "LEYENDA", "Comisiones"}}},
        {"the income-tax row's concept",
         C::Codigo,
         "78",
         celda(1, &K::concepto, "79"),
         Con(lineas({"CONCEPTORETEN"}), {prr + "CONCEPTO", prr + "LEYENDA"}),
         {{prr + "LEYENDA", "GANANCIAS DN 830 Fletes"}}},
        // A row without a concept prints no concept's name.
        {"the IIBB row's concept given",
         C::Opcion,
         "given",
         celda(2, &K::concepto, ""),
         Con(lineas({"CONCEPTORETEN"}), {prr + "CONCEPTO", prr + "LEYENDA"}),
         {{prr + "LEYENDA", "-"}}},
        // The certificates' date: their month in the register, their date and due date.
        {"the certificates' date",
         C::Fecha,
         "2024-12-14",
         [](R& r) { r.retenciones.sujeto.fecha = "16/01/2025"; },
         {prr + "ANIOMES", prr + "FECHACERTIFICADO", prr + "FECHAVENCIMIENTO"},
         {{prr + "ANIOMES", "202501"},
          {prr + "ANIOMES", "202501"},
          {prr + "FECHACERTIFICADO", "16/01/2025"},
          {prr + "FECHACERTIFICADO", "16/01/2025"}}},
        {"the IIBB row's applied withholding", C::Importe, "1101.55", celda(2, &K::retAplicada, "1111.65"),
         Con(lineas({"NETOLOCAL"}), {prr + "TOTALRETENCION"})},
        // Nothing applied on IIBB: a line of what was computed, no copy, no register row, no certificate.
        {"the IIBB row applied or not",
         C::Opcion,
         "applied",
         celda(2, &K::retAplicada, "0"),
         {"IECARATULASIMPDET.IMD_NETOLOCAL", "LST_CARATULASIMPDET.*", "IETIPOSENTRETEN.*",
          "IESUCURSALESNUM.SUN_VALOR", "IETCOMPROBSUC.TCO_NUMEROINICIO"}},
        // An income-tax row with a base and nothing applied keeps its register row with no certificate
        // (the IIBB row's certificate keeps its id and number).
        {"the income-tax row applied or not",
         C::Opcion,
         "applied",
         celda(1, &K::retAplicada, "0"),
         Con({"IECARATULASIMPDET.IMD_NETOLOCAL", "LST_CARATULASIMPDET.*", prr + "BASERETENCION",
              prr + "TOTALRETENCION", "IETCOMPROBSUC.TCO_NUMEROINICIO"},
             certificado),
         {{prr + "NROCERTIFICADO", "0"}, {prr + "BASERETENCION", "3111.65"}}},
        // The branch whose numerator gives the certificate's id and whose books give its number.
        {"the numbering branch",
         C::Codigo,
         "1",
         [](R& r) { r.retenciones.sujeto.sucursal = 5; },
         {"IESUCURSALESNUM.SUN_VALOR", "IETCOMPROBSUC.TCO_NUMEROINICIO", prr + "IDCERTIFICADO",
          prr + "NROCERTIFICADO"},
         {{prr + "NROCERTIFICADO", "800"},
          {prr + "NROCERTIFICADO", "90"},
          {prr + "IDCERTIFICADO", "611"},
          {prr + "IDCERTIFICADO", "612"}}},
    };
    prueba::VerificarMapeo<R>(RegistroCertificados(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
