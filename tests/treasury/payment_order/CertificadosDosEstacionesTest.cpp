// Two stations saving payment orders whose withholdings draw certificates from one branch's books at
// once: the second station's save starts while the first, its certificates drawn, has not committed, and
// must wait for the first's numbers instead of drawing them again. The orders are of the branches 1 and
// 2, so that nothing else of theirs shares a numerator; both number their certificates under the branch 1
// (its certificate numerator at 310, its income-tax book "RJ" at 500 and its IIBB book "RB" at 20).
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/payment_order/MapeoOrdenPago.h"
#include "treasury/library/Parametros.h"

#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace {

using namespace mapeoordenpago;

class CertificadosDosEstaciones : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        Numeradores(*admin, 2, {{"NUMERADOR_CARATULAS", 70151}, {"NUMERADOR_ASIENTOS", 80}});
        for (auto [libro, sucursal, proximo] : {std::tuple{"OP", 2, 67}, {"RB", 1, 20}, {"RJ", 1, 500}})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", libro},
                          {"TCO_SUCURSAL", static_cast<std::int16_t>(sucursal)},
                          {"TCO_LETRA", "X"},
                          {"TCO_NUMEROINICIO", std::int32_t{proximo}},
                          {"TCO_NUMEROFINAL", std::int32_t{999999}}});
    }
};
ORV_ON_BOTH_ENGINES(CertificadosDosEstaciones);

// An order of `sucursal` withholding income tax and IIBB, both applied, numbered under the branch 1.
R ConCertificados(std::int16_t sucursal) {
    R o = Registro();
    o.sucursal = sucursal;
    o.ctasCtes.sucursal = sucursal;
    o.retenciones.sujeto.sucursal = 1;
    const documents::CeldasRetencion iibb{"RB",   "B4396",   "36 - IIBB", "3061.15", "1071.25",
                                          "2.75", "2081.35", "36",        "3091.45", "1101.55"};
    const documents::CeldasRetencion ganancias{
        "RJ", "G2784", "78 - Ganancias", "3111.65", "1121.75", "3.25", "2131.85", "78", "3141.95", "1152.05"};
    o.retenciones.filas = {po::RetencionOrdenPagoFila(1, ganancias, true),
                           po::RetencionOrdenPagoFila(2, iibb, true)};
    return o;
}

TEST_P(CertificadosDosEstaciones, TwoStationsDrawDistinctCertificatesOfOneBook) {
    prueba::Estacion luis(base->cs(), "LUIS", "PC-LUIS");
    data::Session& otra = *luis.s;
    treasury::IECargarParametros(otra);
    otra.GLO_Subsistema = s().GLO_Subsistema;
    otra.GLO_OperadorGrupo = s().GLO_OperadorGrupo;
    otra.GLO_OperadorCodigo = s().GLO_OperadorCodigo;
    otra.GLO_UenProceso = otra.GLO_CodigoUEN = 1;
    otra.GLO_FechaResto = s().GLO_FechaResto;
    otra.GLO_UsuarioBloqueo = "LUIS";
    std::optional<prueba::EstacionEnHilo> estacion;
    std::optional<bool> suya;
    std::string falla;
    // The other station starts once this one has drawn its certificates and writes its audit row, the
    // last step before its commit.
    prueba::CatalogoConPaso catalogo("Nove_Auditoria", [&](db::ProcedureCall&) {
        if (estacion) return;
        otraEstacionDentro(estacion, [&] {
            R o = ConCertificados(2);
            documents::NumerosCaratula n;
            std::uint8_t estado = 0;
            try {
                suya = po::GrabarOrdenPago(otra, o, n, estado);
            } catch (const std::exception& e) {
                suya = false;
                falla = e.what();
            }
        });
    });
    s().Catalogo = catalogo.get();
    R o = ConCertificados(1);
    documents::NumerosCaratula n;
    std::uint8_t estado = 0;
    EXPECT_TRUE(po::GrabarOrdenPago(s(), o, n, estado));
    s().Catalogo = &db::Catalogue::global();
    ASSERT_TRUE(estacion.has_value());
    estacion->terminar();
    ASSERT_EQ(suya, std::optional<bool>(true)) << falla;
    // Each order its own certificate ids and its own number of each book, the books moved on by two.
    const auto certificados = [&](const char* sql) {
        std::set<std::string> v;
        for (db::RecordSet rs = admin->query(sql); !rs.eof(); rs.moveNext()) v.insert(rs[0].toText());
        return v;
    };
    EXPECT_EQ(certificados("SELECT PRR_IDCERTIFICADO FROM IETIPOSENTRETEN"),
              (std::set<std::string>{"311", "312", "313", "314"}));
    EXPECT_EQ(certificados("SELECT PRR_NROCERTIFICADO FROM IETIPOSENTRETEN WHERE PRR_TIPCOMRETENCION = 'RJ'"),
              (std::set<std::string>{"500", "501"}));
    EXPECT_EQ(certificados("SELECT PRR_NROCERTIFICADO FROM IETIPOSENTRETEN WHERE PRR_TIPCOMRETENCION = 'RB'"),
              (std::set<std::string>{"20", "21"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETCOMPROBSUC WHERE TCO_SUCURSAL = 1 AND ((TCO_TIPO = 'RJ' AND "
                     "TCO_NUMEROINICIO = 502) OR (TCO_TIPO = 'RB' AND TCO_NUMEROINICIO = 22))"),
              2);
}

}  // namespace
