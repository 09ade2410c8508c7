// The grain master-data validators on both engines: a code found in every mode, a code missing in
// mode "L" (silent) and elsewhere (the member's message, no lookup to open), each member's own read
// (joins, filters, the columns it hands back), the contract lookup, and the checks without lookup.
#include "business/ValidadoresCodigo.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Empresa.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using db::Value;
using std::int16_t;
using std::int32_t;

// Every test gets one web of linked rows: account 500 of UEN 1, its establishment 2 and lot 4,
// load 10 and contract 900. The tests hard-code these numbers, both as keys that exist and, one
// step away, as keys that do not, so a row added here can turn an expected miss into a hit.
class ValidadoresMaestrosGranos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip in the base SetUp returns from that function only, so this override has to leave
        // by itself before it seeds anything.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::cuenta(*admin, 1, 500);
        auto fila = [&](const char* tabla, prueba::Columnas columnas) {
            prueba::fila(*admin, tabla, columnas);
        };
        fila("CEREALES", {{"CER_CODIGO", Value(int16_t{1})}, {"CER_DESCRIPCION", Value("SOJA")}});
        // CAR_CODIGODGI 1 is the grain code stored above. It is the only link in these rows from
        // load 10, and so from contract 900, to the grain's description.
        fila("CARGAS", {{"CAR_CODIGO", Value(int16_t{10})},
                        {"CAR_DESCRIPCION", Value("SOJA")},
                        {"CAR_CODIGODGI", Value(int16_t{1})}});
        fila("HUMEDIMETRO", {{"HMO_CODIGO", Value(int16_t{3})}});
        // The code is stored as the text "4" while ValidarTipoContrato is asked with the number 4,
        // so the comparison has to work across the two types on both engines.
        fila("TIPOCONTRATO", {{"TCT_CODIGO", Value("4")}, {"TCT_DESCRIPCION", Value("FORWARD")}});
        fila("CABEZALESBALANZA", {{"CBZ_CODIGOCABEZAL", Value(int16_t{2})}});
        // A column beyond the two the quality condition hands back.
        admin->execute("ALTER TABLE CONDICIONESCALIDAD ADD COLUMN CCA_NOTA VARCHAR(10)");
        fila("CONDICIONESCALIDAD", {{"CCA_CODIGO", Value(int32_t{7})},
                                    {"CCA_DESCRIPCION", Value("CAMARA")},
                                    {"CCA_NOTA", Value("X")}});
        fila("LABORATORIOS", {{"LAB_CODIGO", Value(int32_t{5})}});
        fila("CAMARAARBITRAL", {{"CAA_CAMARA", Value(int16_t{1})}});
        fila("PLAZASVENTA", {{"PLA_CODIGO", Value(int16_t{8})}});
        // Province 2 is reached from place 21 in two steps: LUG_CODIGOPOSTAL 1 leads to the postal
        // code, whose CPT_PROVINCIA is 2.
        fila("PROVINCIAS", {{"PCI_CODIGO", Value(int16_t{2})}, {"PCI_DESCRIPCION", Value("SANTA FE")}});
        fila("CODIGOPOSTAL", {{"CPT_CODIGO", Value(int16_t{1})}, {"CPT_PROVINCIA", Value(int16_t{2})}});
        // Place 20 has to be found all the same: a read that demanded a postal code row would lose
        // it and fail the "lugar sin codigo postal" case.
        fila("LUGARES", {{"LUG_CODIGO", Value(int32_t{20})}});  // stored before places had a postal code
        fila("LUGARES", {{"LUG_CODIGO", Value(int32_t{21})}, {"LUG_CODIGOPOSTAL", Value(int16_t{1})}});
        fila("RUBROSOBSERVACIONES", {{"ROB_CEREAL", Value(int16_t{1})}, {"ROB_RUBRO", Value(int16_t{3})}});
        fila("TIPOSANALISIS", {{"TAN_CEREAL", Value(int16_t{1})}, {"TAN_TIPO", Value(int16_t{2})}});
        fila("SOLICITUDSERVICIOSCABEZA", {{"SSC_UENSOLICITUD", Value(int16_t{1})},
                                          {"SSC_NUMEROSOLICITUD", Value(int32_t{100})},
                                          {"SSC_UENSOLICITANTE", Value(int16_t{1})},
                                          {"SSC_CODIGOSOLICITANTE", Value(int32_t{500})},
                                          {"SSC_CARGA", Value(int16_t{10})}});
        // The two codes differ on purpose for the reads: the validators are asked for 2, the code
        // within the account, so a read by EST_CODIGO, here 1, would find nothing.
        fila("ESTABLECIMIENTOS", {{"EST_CODIGO", Value(int32_t{1})},
                                  {"EST_DESCRIPCION", Value("LA ESTANCIA")},
                                  {"EST_UENCLIENTEPOTENCIAL", Value(int16_t{1})},
                                  {"EST_CODIGOCLIENTEPOTENCIAL", Value(int32_t{500})},
                                  {"EST_CODIGOESTABLECIMIENTO", Value(int32_t{2})}});
        fila("LOTES", {{"LOT_UENCUENTA", Value(int16_t{1})},
                       {"LOT_CODIGOCUENTA", Value(int32_t{500})},
                       {"LOT_CODIGOESTABLECIMIENTO", Value(int32_t{2})},
                       {"LOT_NUMEROLOTE", Value(int32_t{4})}});
        fila("CONTRATOSCUPOS", {{"CUP_COMPRAVENTA", Value("C")},
                                {"CUP_UENCONTRATO", Value(int16_t{1})},
                                {"CUP_NUMEROCONTRATO", Value(int32_t{900})},
                                {"CUP_NUMERO", Value("12'A")}});
        // Only UEN and number are stored. The table's call also passes account 500, load 10 and
        // 2024 and still expects order 77 to be found.
        fila("ORDENCOMPRACEREAL", {{"ORD_UEN", Value(int16_t{1})}, {"ORD_NUMERO", Value(int32_t{77})}});
        fila("PLANTAS", {{"PTA_CODIGOUEN", Value(int16_t{1})},
                         {"PTA_CODIGO", Value(int16_t{5})},
                         {"PTA_DESCRIPCION", Value("PLANTA NORTE")}});
        fila("SILOS", {{"SIL_UENPLANTA", Value(int16_t{1})},
                       {"SIL_PLANTA", Value(int16_t{5})},
                       {"SIL_CODIGO", Value(int16_t{3})}});
        // The load matters here: the table asks for contract 40 with load 10 and with 11, and
        // EachMembersOwnRead asks with 0.
        fila("MQLCONTRATO", {{"MQL_CTO_COMPRAVENTA", Value("V")},
                             {"MQL_CTO_UENCONTRATO", Value(int16_t{1})},
                             {"MQL_CTO_NUMEROCONTRATO", Value(int32_t{40})},
                             {"MQL_CTO_CARGA", Value(int16_t{10})}});
        contrato(900, "4");
        // Three rows for the same field, told apart by use, target and assigned mark: plant 5 not
        // assigned, plant 6 assigned, and destination 30, stored with UEN 0 and not assigned.
        distancia("P", 1, 5, 0);
        distancia("P", 1, 6, 1);
        distancia("D", 0, 30, 0);
        // The bulletin carries no kilos of its own. TheBulletinSetToSettle adds the certified and
        // settled rows itself, so without them there is nothing to settle.
        fila("CONJUNTOBOLETINCABEZA", {{"CON_UENBOLETIN", Value(int16_t{1})},
                                       {"CON_NUMEROBOLETIN", Value(int32_t{60})},
                                       {"CON_CARGA", Value(int16_t{10})},
                                       {"CON_CAMPANIA", Value(int16_t{2024})},
                                       {"CON_UENPRODUCTOR", Value(int16_t{1})},
                                       {"CON_CODIGOPRODUCTOR", Value(int32_t{500})},
                                       {"CON_ESTADO", Value("B")}});
        fila("TARIFAS", {{"TAR_Codigo", Value("O'HIGGINS")}, {"TAR_Kilometro", Value(int32_t{50})}});
        fila("TIPOOPERACIONPESADAS", {{"TOP_OPERACION", Value("E")},
                                      {"TOP_CODIGO", Value(int16_t{1})},
                                      {"TOP_DESCRIPCION", Value("DESCARGA")},
                                      {"TOP_ESTADO", Value("H")}});
        // Presentation 100 is tied to plant 5 by the next row. The silo read needs both rows to
        // hand back PPL_CODIGO, and ValidarPlantaConPresentaciones needs the tie to answer True
        // for plant 5.
        fila("PRESENTACIONESPLANTA", {{"PPL_CODIGO", Value(int32_t{100})}});
        fila("PLANTASPRESENTACION", {{"PLP_UENPLANTA", Value(int16_t{1})},
                                     {"PLP_CODIGOPLANTA", Value(int16_t{5})},
                                     {"PLP_CODIGOPRESENTACION", Value(int32_t{100})}});
        // The station is opened once the rows are in place, and its session is set to UEN 1, the
        // UEN that option 34 is stored under in TheConfirmationTolerance.
        ana = estacion("ANA", "PC-ANA");
        (**ana).GLO_CodigoUEN = 1;
        (**ana).GLO_UenProceso = 1;
    }
    // Stores a purchase contract of UEN 1 with load 10. The type is passed as text because
    // CTO_TIPOCONTRATO has to match the text code in TIPOCONTRATO.
    void contrato(int32_t numero, const char* tipo) {
        prueba::fila(*admin, "CONTRATOS",
                     {{"CTO_COMPRAVENTA", Value("C")},
                      {"CTO_UENCONTRATO", Value(int16_t{1})},
                      {"CTO_NUMEROCONTRATO", Value(numero)},
                      {"CTO_TIPOCONTRATO", Value(tipo)},
                      {"CTO_CARGA", Value(int16_t{10})}});
    }
    // Stores a distance for the one seeded field, account 500, establishment 2, lot 4. The use is
    // "P" for a plant or "D" for a destination, and asignado is 1 only for the target assigned to
    // the field.
    void distancia(const char* uso, int16_t uenDestino, int32_t destino, int16_t asignado) {
        prueba::fila(*admin, "KILOMETROSCAMPOS",
                     {{"KMS_USOPLANTAODESTINO", Value(uso)},
                      {"KMS_UENPRODUCTOR", Value(int16_t{1})},
                      {"KMS_CODIGOPRODUCTOR", Value(int32_t{500})},
                      {"KMS_ESTABLECIMIENTO", Value(int32_t{2})},
                      {"KMS_LOTE", Value(int32_t{4})},
                      {"KMS_UENPLANTAODESTINO", Value(uenDestino)},
                      {"KMS_CODIGOPLANTAODESTINO", Value(destino)},
                      {"KMS_PLANTAODESTINOASIGNADO", Value(asignado)}});
    }
    // The first star goes through the pointer, the second from the station to its session, so this
    // may be called only after SetUp has opened the station.
    data::Session& s() { return **ana; }
    // Being a member of the derived fixture, the station is destroyed before the base fixture's
    // own members are.
    std::unique_ptr<prueba::Estacion> ana;
};
// The TEST_P bodies below run only through this instantiation, once for each engine, and each run
// starts from a fresh SetUp.
ORV_ON_BOTH_ENGINES(ValidadoresMaestrosGranos);

// One member as the table drives it: the call with its stored key (true) or with a key no row has.
struct Caso {
    const char* nombre;
    // Arguments in order: session, whether to use the stored key, mode, and the set the member
    // fills or drops.
    std::function<bool(data::Session&, bool, std::string_view, db::RecordSet&)> validar;
    // Compared as the complete text of the box, so accents and even the trailing space of the
    // quota's message count.
    const char* mensaje;
};

// Gives the stored key or its neighbour: i16(true, 3) is 3, i16(false, 3) is 4. It fits only where
// valor + 1 is not seeded. Places 20 and 21 both exist, as do distances to plants 5 and 6, so
// those cases write their missing keys, 22 and 7, by hand.
int16_t i16(bool existe, int valor) {
    return static_cast<int16_t>(existe ? valor : valor + 1);
}

// A case added here must be of a member that opens no lookup and shows exactly one message on a
// miss outside mode "L", because the loop that drives the table demands both.
std::vector<Caso> casos() {
    using namespace business;
    using S = data::Session;
    using R = db::RecordSet;
    using M = std::string_view;
    // Within an entry only one argument differs between the found and the missing call. The others
    // stay on seeded rows, so a miss can come from that argument alone.
    return {
        {"humedimetro", [](S& s, bool e, M m, R& rs) { return ValidarHumedimetro(s, i16(e, 3), m, rs); },
         "El Humedímetro Seleccionado No Existe"},
        {"tipo de contrato",
         [](S& s, bool e, M m, R& rs) { return ValidarTipoContrato(s, i16(e, 4), m, rs); },
         "El Tipo de Contrato Seleccionada No Existe"},
        {"cabezal", [](S& s, bool e, M m, R& rs) { return ValidarCabezalBalanza(s, i16(e, 2), m, rs); },
         "El Cabezal Seleccionado No Existe"},
        {"condicion de calidad",
         [](S& s, bool e, M m, R& rs) { return ValidarCondicionCalidad(s, i16(e, 7), m, rs); },
         "La Condición de Calidad Seleccionada No Existe"},
        {"laboratorio", [](S& s, bool e, M m, R& rs) { return ValidarLaboratorio(s, i16(e, 5), m, rs); },
         "El Laboratorio Seleccionado No Existe"},
        {"camara", [](S& s, bool e, M m, R& rs) { return ValidarCamaraArbitral(s, i16(e, 1), m, rs); },
         "La Camara Seleccionada No Existe"},
        {"plaza de venta", [](S& s, bool e, M m, R& rs) { return ValidarPlazaVenta(s, i16(e, 8), m, rs); },
         "La Plaza de Venta seleccionada No Existe"},
        {"lugar sin codigo postal",
         [](S& s, bool e, M m, R& rs) { return ValidarLugar(s, e ? 20 : 22, m, rs); },
         "El Lugar Seleccionado No Existe"},
        {"rubro de observacion",
         [](S& s, bool e, M m, R& rs) { return ValidarRubroObservacion(s, 1, i16(e, 3), m, rs); },
         "El Rubro de Observación Seleccionado No Existe"},
        {"tipo de analisis",
         [](S& s, bool e, M m, R& rs) { return ValidarTipoAnalisis(s, 1, i16(e, 2), m, rs); },
         "El Tipo de Análisis No Existe"},
        {"solicitud de servicios",
         [](S& s, bool e, M m, R& rs) {
             return ValidarSolicitudServicios(s, 1, 500, 10, 1, e ? 100 : 101, m, rs);
         },
         "La Solicitud Seleccionada No Existe"},
        {"establecimiento",
         [](S& s, bool e, M m, R& rs) { return ValidarEstablecimiento(s, 1, 500, e ? 2 : 3, m, rs); },
         "El Establecimiento Seleccionado No Existe"},
        {"lote", [](S& s, bool e, M m, R& rs) { return ValidarLote(s, 1, 500, 2, e ? 4 : 5, m, rs); },
         "El Establecimiento Seleccionado No Existe"},
        // A quota number with an apostrophe is an ordinary key.
        {"cupo",
         [](S& s, bool e, M m, R& rs) {
             // The missing key has an apostrophe too, so quoting is exercised on the miss as well
             // as on the hit.
             return ValidarCupoContrato(s, "C", 1, 900, e ? "12'A" : "12'B", m, rs);
         },
         "No se puede Leer el Cupo Seleccionado "},
        {"orden de compra",
         [](S& s, bool e, M m, R& rs) {
             return ValidarOrdenCompraCereal(s, 1, e ? 77 : 78, "", 1, 500, "", 10, "", 2024, m, rs);
         },
         "La Orden de Compra Seleccionada No Existe"},
        {"silo", [](S& s, bool e, M m, R& rs) { return ValidarSilo(s, 1, 5, i16(e, 3), m, rs); },
         "El Silo Seleccionado No Existe"},
        {"contrato de maquila",
         [](S& s, bool e, M m, R& rs) {
             // Here the contract stays the same and the load varies: number 40 is stored with load
             // 10, so asking with 11 must miss.
             return ValidarContratoMaquila(s, "V", 1, 40, e ? 10 : 11, 0, 1, 500, m, rs);
         },
         "El Contrato Seleccionado No Existe"},
        {"distancia a planta",
         [](S& s, bool e, M m, R& rs) {
             return ValidarDistanciaPlanta(s, 1, 500, 2, 4, 1, e ? 5 : 7, 0, m, rs);
         },
         "La Planta Seleccionada no tiene Definida Distancias a Campos"},
        {"distancia a destino",
         [](S& s, bool e, M m, R& rs) {
             // No UEN is passed for a destination. The stored row is 30, so the missing call asks
             // for 31.
             return ValidarDistanciaDestino(s, 1, 500, 2, 4, i16(e, 30), 0, m, rs);
         },
         "El Destino Seleccionado no tiene Definido Distancias a Campos"},
        {"boletin",
         [](S& s, bool e, M m, R& rs) { return ValidarBoletin(s, 1, e ? 60 : 61, 10, 2024, 1, 500, m, rs); },
         "El Boletín Seleccionado No Existe"},
    };
}

// Each case goes through hits in three modes, a miss in "L" and a miss in "V", in that order. The
// "L" miss leaves columns in the set, so finding no columns after the "V" miss proves that the
// member dropped them.
TEST_P(ValidadoresMaestrosGranos, TheCommonShapeWithoutALookup) {
    // No member of the table opens a lookup (an unregistered one would say so in a box of its own).
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.nombre);
        // One set serves all calls of a case, which shows that a member replaces whatever an
        // earlier call left in it.
        db::RecordSet rs;
        for (const char* modo : {"L", "V", "S"}) {
            EXPECT_TRUE(c.validar(s(), true, modo, rs)) << modo;
            EXPECT_FALSE(rs.eof()) << modo;
        }
        // Mode "L": silent, the empty set left open.
        EXPECT_FALSE(c.validar(s(), false, "L", rs));
        // The column count tells an open set without rows from no set at all, which callers can
        // rely on after a silent miss.
        EXPECT_GT(rs.fieldCount(), 0);
        EXPECT_TRUE(rs.eof());
        // Elsewhere: the member's message, no set.
        ana->host.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Advertencia");
        // The expected box has to be queued before this call, since the member shows it and takes
        // its answer while it runs. No pending answers afterwards means that it really appeared.
        EXPECT_FALSE(c.validar(s(), false, "V", rs));
        EXPECT_EQ(rs.fieldCount(), 0);
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    }
    EXPECT_TRUE(ana->host.modalLog().empty());
}

// The reads are guarded with ASSERT wherever a column is read next, because after a miss there is
// no row to take the value from.
TEST_P(ValidadoresMaestrosGranos, EachMembersOwnRead) {
    db::RecordSet rs;
    // The quality condition hands back its code and description only.
    ASSERT_TRUE(business::ValidarCondicionCalidad(s(), 7, "L", rs));
    // CONDICIONESCALIDAD has a third column, CCA_NOTA, with a value in this row, so a read of the
    // whole table would give at least 3 here.
    ASSERT_EQ(rs.fieldCount(), 2);
    EXPECT_EQ(rs["CCA_DESCRIPCION"].toText(), "CAMARA");
    // A place with its postal code reaches the province.
    ASSERT_TRUE(business::ValidarLugar(s(), 21, "L", rs));
    EXPECT_EQ(rs["PCI_DESCRIPCION"].toText(), "SANTA FE");
    // A plot with its establishment's description; an analysis type with its grain's.
    ASSERT_TRUE(business::ValidarLote(s(), 1, 500, 2, 4, "L", rs));
    EXPECT_EQ(rs["EST_DESCRIPCION"].toText(), "LA ESTANCIA");
    ASSERT_TRUE(business::ValidarTipoAnalisis(s(), 1, 2, "L", rs));
    EXPECT_EQ(rs["CER_DESCRIPCION"].toText(), "SOJA");
    // A silo with its plant and the plant's presentation.
    ASSERT_TRUE(business::ValidarSilo(s(), 1, 5, 3, "L", rs));
    EXPECT_EQ(rs["PTA_DESCRIPCION"].toText(), "PLANTA NORTE");
    EXPECT_EQ(rs["PPL_CODIGO"].toInt32(), 100);
    // A toll contract of any load when the load is 0.
    EXPECT_TRUE(business::ValidarContratoMaquila(s(), "V", 1, 40, 0, 0, 1, 500, "L", rs));
    // A field distance to a plant: assigned-only 0 takes any row, otherwise only the assigned plant.
    EXPECT_TRUE(business::ValidarDistanciaPlanta(s(), 1, 500, 2, 4, 1, 5, 0, "L", rs));
    // Plant 6 is stored as assigned and plant 5 is not. With 0 both are found; with 1 plant 5
    // drops out and plant 6 stays.
    EXPECT_TRUE(business::ValidarDistanciaPlanta(s(), 1, 500, 2, 4, 1, 6, 0, "L", rs));
    EXPECT_FALSE(business::ValidarDistanciaPlanta(s(), 1, 500, 2, 4, 1, 5, 1, "L", rs));
    EXPECT_TRUE(business::ValidarDistanciaPlanta(s(), 1, 500, 2, 4, 1, 6, 1, "L", rs));
    // A destination is not a plant, nor the other way round.
    EXPECT_FALSE(business::ValidarDistanciaDestino(s(), 1, 500, 2, 4, 5, 0, "L", rs));
    // UEN 0 and code 30 are exactly the key of the destination row, so only the use column can
    // keep it from being taken for a plant.
    EXPECT_FALSE(business::ValidarDistanciaPlanta(s(), 1, 500, 2, 4, 0, 30, 0, "L", rs));
    // Destination 30 is stored with the assigned mark at 0, so asking for assigned ones only must
    // miss it.
    EXPECT_FALSE(business::ValidarDistanciaDestino(s(), 1, 500, 2, 4, 30, 1, "L", rs));
}

// Contract 900 does have a quota, so the blank number is what gives False. A number that is filled
// in but missing, such as 12'B in the table, does bring a message in mode "V"; spaces alone count
// as blank.
TEST_P(ValidadoresMaestrosGranos, NoQuotaChosenIsSilent) {
    db::RecordSet rs;
    for (const char* modo : {"L", "V"}) {
        EXPECT_FALSE(business::ValidarCupoContrato(s(), "C", 1, 900, "", modo, rs)) << modo;
        EXPECT_FALSE(business::ValidarCupoContrato(s(), "C", 1, 900, "   ", modo, rs)) << modo;
    }
    EXPECT_TRUE(ana->host.messages().empty());
}

TEST_P(ValidadoresMaestrosGranos, TheGrainContractAndItsTextTypeCode) {
    db::RecordSet rs;
    // The type code is text in the table: a type-4 contract reaches its type on either engine.
    ASSERT_TRUE(business::ValidarContratoCereal(s(), "C", 1, 900, 10, 2024, "L", rs));
    EXPECT_EQ(rs["TCT_DESCRIPCION"].toText(), "FORWARD");
    EXPECT_EQ(rs["CER_DESCRIPCION"].toText(), "SOJA");
    // Zero leaves the load out of the match. The next line shows that any load given does count:
    // 11 misses a contract stored with 10.
    EXPECT_TRUE(business::ValidarContratoCereal(s(), "C", 1, 900, 0, 0, "L", rs));
    EXPECT_FALSE(business::ValidarContratoCereal(s(), "C", 1, 900, 11, 0, "L", rs));
    ASSERT_TRUE(business::ValidarTipoContrato(s(), 4, "L", rs));
    EXPECT_EQ(rs["TCT_DESCRIPCION"].toText(), "FORWARD");

    // Missing outside mode "L": the contract lookup on the kind; the chosen contract is read
    // whatever its load; a lookup left without a choice is the message.
    int32_t eleccion = 0;
    int abiertas = 0;
    prueba::AperturaSustituta ayuda("MFRMGrillaContratosSeleccion", [&](forms::Apertura& a) {
        ++abiertas;
        EXPECT_EQ(a.sesion.GLO_Modo, "S");
        EXPECT_EQ(a.propiedad("CompraVenta").toText(), "C");
        // The UEN is filled in even when nothing is chosen, so a contract number of 0 is what
        // stands for no choice.
        a.sesion.GLO_UenElegida = 1;
        a.sesion.GLO_NumeroContratoElegido = eleccion;
    });
    // Contract 900 exists, so if this old value survived into the lookup, the next call would find
    // it and return True instead of showing the message.
    s().GLO_NumeroContratoElegido = 900;  // an earlier choice is no choice now
    ana->host.expectMessage(ui::MsgIcon::Exclamation, "El Contrato Seleccionado No Existe", ui::MsgResult::OK,
                            "Advertencia");
    EXPECT_FALSE(business::ValidarContratoCereal(s(), "C", 1, 901, 10, 0, "V", rs));
    EXPECT_EQ(rs.fieldCount(), 0);
    eleccion = 900;
    // Contract 901 is missing, the lookup gives 900, and that one is stored with load 10. Applying
    // the requested load 11 to the chosen contract would turn this into a miss.
    ASSERT_TRUE(business::ValidarContratoCereal(s(), "C", 1, 901, 11, 0, "V", rs));
    EXPECT_EQ(rs["CTO_NUMEROCONTRATO"].toInt32(), 900);
    EXPECT_EQ(abiertas, 2);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

// In mode "P" a bulletin is found only while certified kilos exceed settled ones. The steps follow
// the balance: nothing certified, 30000 certified, 10000 settled with 20000 left, then 30000
// settled with nothing left.
TEST_P(ValidadoresMaestrosGranos, TheBulletinSetToSettle) {
    db::RecordSet rs;
    // The kilos come as a Value rather than a number so that a certificate without kilos can be
    // stored. Each call needs its own numero, as the other key columns are fixed.
    auto certificado = [&](int32_t numero, Value kilos) {
        prueba::fila(*admin, "ROMANEOSBOLETINCERTIFICADO",
                     {{"RBC_ENTRADASALIDA", Value("E")},
                      {"RBC_UENROMANEO", Value(int16_t{1})},
                      {"RBC_NUMEROROMANEO", Value(numero)},
                      {"RBC_SECUENCIA", Value(int16_t{0})},
                      {"RBC_UENBOLETIN", Value(int16_t{1})},
                      {"RBC_NUMEROBOLETIN", Value(int32_t{60})},
                      {"RBC_KILOSBRUTOC1116A", kilos}});
    };
    // Each call adds a row instead of replacing one, so the validator has to sum the rows of the
    // bulletin.
    auto liquidado = [&](double kilos) {
        prueba::fila(*admin, "PROFORMACOMPRASSECUNDARIAS",
                     {{"PCS_UENBOLETIN", Value(int16_t{1})},
                      {"PCS_NUMEROBOLETIN", Value(int32_t{60})},
                      {"PCS_KILOSLIQUIDADOS", Value(kilos)}});
    };
    auto paraLiquidar = [&] { return business::ValidarBoletin(s(), 1, 60, 10, 2024, 1, 500, "P", rs); };
    // Nothing certified: nothing to settle (the message, since load, UEN and account exist).
    ana->host.expectMessage("El Boletín Seleccionado No Existe", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(paraLiquidar());
    certificado(1, Value(int32_t{30000}));
    certificado(2, Value());  // no kilos counts as none
    ASSERT_TRUE(paraLiquidar());
    // Two certificates count here, one of 30000 and one without kilos. The empty one must not turn
    // the sum into an empty value.
    EXPECT_EQ(rs["KILOSCERTIFICADOS"].toInt32Or(0), 30000);
    liquidado(10000);
    EXPECT_TRUE(paraLiquidar());
    // The settled rows now add up to 10000 + 20000 = 30000, equal to what is certified. A balance
    // of zero is already a miss.
    liquidado(20000);
    ana->host.expectMessage("El Boletín Seleccionado No Existe", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(paraLiquidar());
    // Another producer's account: an unknown account ends silently; the plain read ignores it.
    EXPECT_FALSE(business::ValidarBoletin(s(), 1, 60, 10, 2024, 1, 501, "P", rs));
    // With load 10 a missing bulletin 61 brings the message, as the table shows. Load 11 has no
    // row in CARGAS, and then False comes without any box, even in mode "V".
    EXPECT_FALSE(business::ValidarBoletin(s(), 1, 61, 11, 2024, 1, 500, "V", rs));
    // Zeros for load, season, UEN and account leave those conditions out, so UEN and bulletin
    // number are enough in mode "V".
    EXPECT_TRUE(business::ValidarBoletin(s(), 1, 60, 0, 0, 0, 0, "V", rs));
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

TEST_P(ValidadoresMaestrosGranos, TheChecksWithoutLookup) {
    db::RecordSet rs;
    // A tariff code with an apostrophe reads normally; the mode is not looked at.
    EXPECT_TRUE(business::ValidarTarifa(s(), "O'HIGGINS", 50, "V", rs));
    // The kilometres are part of the match and not a limit: the tariff is stored for 50, so 51
    // finds nothing.
    EXPECT_FALSE(business::ValidarTarifa(s(), "O'HIGGINS", 51, "V", rs));
    // The whole text is compared as one code and matches no row. Were it joined into the statement
    // as it stands, its OR part would make the condition true and find the tariff.
    EXPECT_FALSE(business::ValidarTarifa(s(), "O'HIGGINS' OR '1'='1", 50, "L", rs));
    // A missing weighing operation type: False in mode "L", True with an empty set elsewhere.
    EXPECT_TRUE(business::ValidarTipoOperacionPesada(s(), "E", 1, "L", rs));
    EXPECT_EQ(rs["TOP_DESCRIPCION"].toText(), "DESCARGA");
    EXPECT_FALSE(business::ValidarTipoOperacionPesada(s(), "E", 2, "L", rs));
    // True alone does not mean that the type exists. Outside mode "L" a caller has to look at
    // eof() before reading a column.
    EXPECT_TRUE(business::ValidarTipoOperacionPesada(s(), "E", 2, "V", rs));
    EXPECT_TRUE(rs.eof());
    // Code 1 exists only under operation "E", so the operation letter is part of the key.
    EXPECT_FALSE(business::ValidarTipoOperacionPesada(s(), "S", 1, "L", rs));
    // A plant with presentations, and one without, in any mode.
    EXPECT_TRUE(business::ValidarPlantaConPresentaciones(s(), 1, 5, "L", rs));
    // Plant 6 appears in a distance row but has nothing in PLANTASPRESENTACION, and the answer is
    // a silent False in both modes.
    for (const char* modo : {"L", "V"})
        EXPECT_FALSE(business::ValidarPlantaConPresentaciones(s(), 1, 6, modo, rs));
    EXPECT_TRUE(ana->host.messages().empty());
}

// The days from the weighing to GLO_FechaAuxiliar are held against GLO_DiasToleranciaConfirmacion,
// but only while option 34 of UEN 1 is "1". The same session is used throughout, so each call has
// to read the option and the settings anew.
TEST_P(ValidadoresMaestrosGranos, TheConfirmationTolerance) {
    const db::DateTime pesada = db::DateTime{2024, 3, 5, 14, 30, 0};
    s().Ini.GLO_DiasToleranciaConfirmacion = 0;
    s().GLO_FechaAuxiliar = db::DateTime::date(2024, 3, 6);
    // Without option 34 at "1" any date passes.
    EXPECT_TRUE(business::ValidarToleranciaConfirmacion(s(), pesada));
    // An option row that exists with "0" acts like no row at all. It also gives the UPDATE below a
    // row to change.
    prueba::opcion(*admin, 1, 34, "0");
    EXPECT_TRUE(business::ValidarToleranciaConfirmacion(s(), pesada));
    admin->execute(
        "UPDATE PARAMETROSCOMPORTAMIENTO SET PAR_VALOR = '1' WHERE PAR_UEN = 1 AND PAR_CODIGO = 34");
    // A day past the tolerance: the message and False.
    ana->host.expectMessage(
        ui::MsgIcon::Critical,
        "El Romaneo no se puede Confirmar\rcon la Fecha de la Pesada\rporque se Exedieron "
        "los días de Tolerancia\rEstablecidos para tal Operatoria\rEl Romaneo será "
        "confirmado con la Fecha Establecida\rpara el Stock de Daduzude",
        ui::MsgResult::OK, "Advertencia");
    // From 5 March to 6 March is one day against a tolerance of 0.
    EXPECT_FALSE(business::ValidarToleranciaConfirmacion(s(), pesada));
    // The same day (whatever the weighing's time) and within the tolerance pass.
    s().GLO_FechaAuxiliar = db::DateTime::date(2024, 3, 5);
    // The auxiliary date is midnight and the weighing 14:30 of the same day; compared as days the
    // difference is 0, which a tolerance of 0 allows.
    EXPECT_TRUE(business::ValidarToleranciaConfirmacion(s(), pesada));
    s().GLO_FechaAuxiliar = db::DateTime::date(2024, 3, 7);
    s().Ini.GLO_DiasToleranciaConfirmacion = 2;
    // From 5 March to 7 March is two days with a tolerance of 2, so the limit itself still passes.
    EXPECT_TRUE(business::ValidarToleranciaConfirmacion(s(), pesada));
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

}  // namespace
