// The freight checks: the plate forms and their messages, the freight tolerance and the tariff's
// distance, the imputation of a freight voucher by its kind, the tariff agreements without a row and
// the driver of a plate with the drivers' lookup stood in for.
#include "grain/library/ControlesFlete.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using db::Value;
using ui::MsgIcon;
using ui::MsgResult;

// The fixture stores no rows of its own. Each test adds the parameters, tickets, agreements or
// drivers it needs, and some depend on a table being empty at the start.
class ControlesFlete : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip in the base does not stop this function by itself, and without the check a
        // station would be asked for with no database behind it.
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
    }
    data::Session& s() { return **ana; }
    // Each message the operation must show, in order, with the error icon and "Advertencia".
    void esperar(const std::vector<std::string>& mensajes, MsgIcon icono = MsgIcon::Critical) {
        // Call this before the operation. A message that is never shown stays queued, which is why
        // the tests end by checking that pendingAnswers is 0.
        for (const std::string& m : mensajes) ana->host.expectMessage(icono, m, MsgResult::OK, "Advertencia");
    }
    // A null card pointer stores a null and "" stores an empty text, two different ways of having
    // no card. All drivers belong to account 1-500, which this does not create.
    void conductor(std::int32_t codigo, const char* patente, const char* tarjeta) {
        prueba::fila(*admin, "CONDUCTORES",
                     {{"CDR_CODIGOUEN", Value(std::int16_t{1})},
                      {"CDR_CODIGOMAE", Value(500)},
                      {"CDR_CODIGO", Value(codigo)},
                      {"CDR_NOMBRE", Value("CHOFER " + std::to_string(codigo))},
                      {"CDR_PATENTECHASIS", Value(patente)},
                      {"CDR_TARJETARUTA", tarjeta ? Value(tarjeta) : Value()}});
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(ControlesFlete);

// The \r is a line break inside the message, and the blank before it is part of the text compared.
const std::string kPrimeros3 = "Los primeros 3 caracteres de la Patente \rDeben ser Alfabéticos";
const std::string kUltimos3 = "Los últimos 3 caracteres de la Patente \rDeben ser Numéricos";

TEST_P(ControlesFlete, TheLicencePlatesAndTheirMessages) {
    // In mode "4" the cleaned length chooses the form: six characters are checked as ABC123, seven
    // as AB123CD, and more or fewer give a single message. Each group that fails adds its own, so
    // 12ABC34 gets three. In mode "3" a plate that is too long is still checked further: AB123CD
    // is refused for its length and for its last three, 3CD.
    struct Caso {
        const char* patente;
        const char* modo;
        bool valida;
        const char* limpia;
        std::vector<std::string> mensajes;
    } casos[] = {
        {"AB123CD", "4", true, "AB123CD", {}},
        {"ABC123", "4", true, "ABC123", {}},
        {"AB 123 CD", "4", true, "AB123CD", {}},
        {"123456", "4", false, "123456", {kPrimeros3}},
        {"123ABC", "4", false, "123ABC", {kPrimeros3, kUltimos3}},
        {"ABCD12", "4", false, "ABCD12", {kUltimos3}},
        {"ABCDEFGH", "4", false, "ABCDEFGH", {"La Patente Exede los 6 ó 7 Caracteres Permitidos"}},
        {"AB12",
         "4",
         false,
         "AB12",
         {"El Formato de la Patente\rNo se corresponde con los formatos\rABC122 ni con AB123CDE"}},
        {"12ABC34",
         "4",
         false,
         "12ABC34",
         {"Los primeros 2 caracteres de la Patente \rDeben ser Alfabéticos",
          "El tercer, cuarto y quinto caracter de la Patente \rDeben ser Numéricos",
          "Los últimos 2 caracteres de la Patente \rDeben ser Alfabéticos"}},
        {"AB123CD", "3", false, "AB123CD", {"La Patente Exede los 6 Caracteres Permitidos", kUltimos3}},
        {"ABC 123", "3", true, "ABC123", {}},
        // Mode "1" refuses a blank and keeps the plate as typed; another mode only cleans it.
        {"AB 123", "1", false, "AB 123", {"La Patente contiene Espacios"}},
        {"A B", "9", true, "AB", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.patente) + " modo " + c.modo);
        esperar(c.mensajes);
        // The function cleans the plate in place, so it gets a copy and the cleaned text is
        // checked afterwards, for refused plates too.
        std::string patente = c.patente;
        EXPECT_EQ(grain::ValidarPatente(s(), patente, c.modo), c.valida);
        EXPECT_EQ(patente, c.limpia);
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    }
}

TEST_P(ControlesFlete, KilosToleranceAndTheTariffsKilometre) {
    db::RecordSet rs;
    esperar({"No se Encontraron los Parametros de Flete"});
    // With no parameters the answer is false plus a message, so false does not by itself mean that
    // the kilos are within the tolerance.
    EXPECT_FALSE(grain::SuperaToleranciaKilosFlete(s(), 500, rs));

    prueba::fila(*admin, "PARAMETROSFLETES",
                 {{"PVF_REGISTRO", Value(std::int16_t{1})}, {"PVF_TOLERANCIAKILOS", Value(200)}});
    EXPECT_FALSE(grain::SuperaToleranciaKilosFlete(s(), 200, rs));  // equal is within it
    EXPECT_TRUE(grain::SuperaToleranciaKilosFlete(s(), 201, rs));
    // The set passed in comes back holding the parameters row, for the caller to read the limit
    // from.
    EXPECT_EQ(rs["PVF_TOLERANCIAKILOS"].toInt32(), 200);

    // Notes each distance the function asks for, so the sum can be checked apart from the amount.
    std::vector<double> pedidos;
    business::TarifasFlete tarifas;
    // The limit of 500 lies above both distances used here, 125 and 126, so it plays no part in
    // these results.
    tarifas.kilometroMaximo = [](const std::string&) { return 500; };
    tarifas.monto = [&](const std::string& codigo, double km) -> std::optional<double> {
        pedidos.push_back(km);
        if (codigo == "T1" && km == 125) return 812.5;
        return std::nullopt;
    };
    double monto = 0;
    EXPECT_TRUE(grain::ObtenerTarifaFlete(s(), tarifas, "T1", 100, 20, 5, monto));
    EXPECT_DOUBLE_EQ(monto, 812.5);
    esperar({"No se Encontró la Tarifa"});
    EXPECT_FALSE(grain::ObtenerTarifaFlete(s(), tarifas, "T1", 100, 20, 6, monto));
    EXPECT_EQ(pedidos, (std::vector<double>{125, 126}));
    EXPECT_DOUBLE_EQ(monto, 812.5);  // a missing tariff leaves the amount

    // The same through the stored tariffs.
    prueba::fila(*admin, "TARIFAS",
                 {{"TAR_Codigo", Value("T1")}, {"TAR_Kilometro", Value(125)}, {"TAR_Monto", Value(700.25)}});
    EXPECT_TRUE(grain::ObtenerTarifaFlete(s(), "T1", 100, 20, 5, monto));
    EXPECT_DOUBLE_EQ(monto, 700.25);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

TEST_P(ControlesFlete, AFreightVouchersImputationByItsKind) {
    // The extra columns come by value because the three key columns are put in front of them
    // before the row is written.
    auto vale = [&](const char* es, std::int32_t numero, prueba::Columnas mas) {
        mas.insert(mas.begin(), {{"VAF_ENTRADASALIDA", Value(es)},
                                 {"VAF_CODIGOUENVALE", Value(std::int16_t{1})},
                                 {"VAF_NUMEROVALE", Value(numero)}});
        prueba::fila(*admin, "VALEFLETE", mas);
    };
    // An account is found by the voucher's type and direction plus two levels, and what the levels
    // mean depends on the type, as the two vouchers below show.
    auto imputacion = [&](const char* tipo, const char* es, const char* n1, const char* n2,
                          const char* cuenta) {
        prueba::fila(*admin, "VALEFLETEIMPUTACIONFAC",
                     {{"VIF_TIPO", Value(tipo)},
                      {"VIF_ENTRADASALIDA", Value(es)},
                      {"VIF_NIVEL1", Value(n1)},
                      {"VIF_NIVEL2", Value(n2)},
                      {"VIF_IMPUTACION", Value(cuenta)}});
    };
    // An outgoing ticket 1-50/2 of exit kind 3 and grain 7; an incoming one of the same key, kind 4.
    prueba::fila(*admin, "ROMANEOSSALIDA",
                 {{"SAL_UENROMANEO", Value(std::int16_t{1})},
                  {"SAL_NUMEROROMANEO", Value(50)},
                  {"SAL_SECUENCIA", Value(std::int16_t{2})},
                  {"SAL_TIPOSALIDA", Value(std::int16_t{3})},
                  {"SAL_CARGA", Value(std::int16_t{7})}});
    prueba::fila(*admin, "ROMANEOSENTRADA",
                 {{"ROE_UENROMANEO", Value(std::int16_t{1})},
                  {"ROE_NUMEROROMANEO", Value(50)},
                  {"ROE_SECUENCIA", Value(std::int16_t{2})},
                  {"ROE_TIPOENTRADA", Value(std::int16_t{4})},
                  {"ROE_CARGA", Value(std::int16_t{7})}});
    // A voucher of type "C" holds no levels itself. It points to ticket 1-50/2, whose kind and
    // grain become them, and the direction "S" picks the outgoing ticket over the incoming one of
    // the same key.
    vale("S", 10,
         {{"VAF_TIPOVALE", Value("C")},
          {"VAF_UENROMANEO", Value(std::int16_t{1})},
          {"VAF_ROMANEO", Value(50)},
          {"VAF_ROMANEOSECUENCIA", Value(std::int16_t{2})}});
    // A voucher of type "I" has no ticket: its own two codes, RP and AG, are the levels.
    vale("I", 11,
         {{"VAF_TIPOVALE", Value("I")},
          {"VAF_CODIGOREMITO", Value("RP")},
          {"VAF_CODIGOCARTAPORTE", Value("AG")}});
    imputacion("C", "S", "3", "7", "5010100003");
    imputacion("C", "S", "4", "7", "5010100004");  // the incoming kind: not this voucher's
    imputacion("I", "S", "3", "7", "5010100009");  // another kind of voucher
    imputacion("I", "I", "RP", "AG", "5020200001");

    // Voucher 10 leads to the outgoing ticket, kind 3 and grain 7, and so to 5010100003. Had the
    // incoming ticket been read, kind 4 would have given 5010100004.
    EXPECT_EQ(grain::ObtenerImputacionValeFlete(s(), "S", 1, 10, "N"), "5010100003");
    EXPECT_EQ(grain::ObtenerImputacionValeFlete(s(), "I", 1, 11, "N"), "5020200001");
    EXPECT_EQ(grain::ObtenerImputacionValeFlete(s(), "S", 1, 10, "X"), "");  // a format it does not know
    EXPECT_EQ(grain::ObtenerImputacionValeFlete(s(), "S", 1, 99, "N"), "");  // no voucher
    // A failed read gives the empty text.
    admin->execute("DROP TABLE VALEFLETEIMPUTACIONFAC");
    ana->host.expectMessage("No se puede obtener el ADO Recorset", MsgResult::OK);
    // The same call gave an account a few lines above. The empty text is therefore also the answer
    // to a failure, and only the message tells it from a voucher that does not exist.
    EXPECT_EQ(grain::ObtenerImputacionValeFlete(s(), "S", 1, 10, "N"), "");
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

TEST_P(ControlesFlete, AgreementsWithoutARowAndTheMissingOnes) {
    prueba::fila(*admin, "CONVENIOTARIFA",
                 {{"CTA_CODIGOCON", Value(std::int16_t{5})}, {"CTA_DESCRIPCION", Value("ZONA NORTE")}});
    db::RecordSet rs;
    // A variable and not a literal, because the function can change the number: a missing
    // agreement sets it to 0 in mode "V".
    std::int16_t convenio = 5;
    std::string descripcion;
    EXPECT_TRUE(grain::ValidarConvenioTarifaFlete(s(), convenio, descripcion, "V", rs));
    EXPECT_EQ(descripcion, "ZONA NORTE");

    // 98 and 99 have no row: the table is not read at all.
    admin->execute("DROP TABLE CONVENIOTARIFA");
    convenio = 98;
    // False here is not a refusal: the description is filled in and the number kept, and it only
    // says that no row was read. With the table dropped, a read could not have succeeded.
    EXPECT_FALSE(grain::ValidarConvenioTarifaFlete(s(), convenio, descripcion, "V", rs));
    EXPECT_EQ(descripcion, "Importe Manual");
    convenio = 99;
    EXPECT_FALSE(grain::ValidarConvenioTarifaFlete(s(), convenio, descripcion, "V", rs));
    EXPECT_EQ(descripcion, "Tarifa Manual");
    EXPECT_EQ(convenio, 99);
    EXPECT_FALSE(rs.eof());  // the set of the last read, untouched
}

TEST_P(ControlesFlete, AMissingAgreementOpensNoLookup) {
    prueba::AperturaAusente ninguna("MFRMGrillaConvenioTarifa");
    db::RecordSet rs;
    std::int16_t convenio = 7;
    std::string descripcion = "ANTERIOR";
    EXPECT_FALSE(grain::ValidarConvenioTarifaFlete(s(), convenio, descripcion, "L", rs));
    // In mode "L" the number survives when the lookup cannot be opened. In mode "V", next, the
    // user is warned and both the number and the description are cleared.
    EXPECT_EQ(convenio, 7);
    esperar({"El Convenio Seleccionado No Existe"}, MsgIcon::Exclamation);
    EXPECT_FALSE(grain::ValidarConvenioTarifaFlete(s(), convenio, descripcion, "V", rs));
    EXPECT_EQ(convenio, 0);
    EXPECT_EQ(descripcion, "");
    EXPECT_TRUE(ana->host.modalLog().empty());
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

TEST_P(ControlesFlete, TheDriverOfALicencePlate) {
    // The driver's set also carries the account's tax number, so the account must exist for the
    // check on MAE_DNICUIT.
    prueba::cuenta(*admin, 1, 500, "30-11111111-5");
    conductor(1, "AB123CD", "R-1");
    conductor(2, "XYZ999", nullptr);
    conductor(3, "XYZ999", "");
    std::vector<db::Value> patentesPedidas;
    // Stands in for the lookup and always picks driver 1, whatever plate was asked for. It also
    // checks what the lookup is given: selection mode "S", the first-activation mark and the
    // plate.
    prueba::AperturaSustituta ayuda("MFRMGrillaConductores", [&](forms::Apertura& a) {
        EXPECT_EQ(a.sesion.GLO_Modo, "S");
        EXPECT_TRUE(a.propiedadBool("PrimeraActivacion", false));
        patentesPedidas.push_back(a.propiedad("PATENTE"));
        a.resultado["LOC_CDRCodigoUEN"] = Value(std::int16_t{1});
        a.resultado["LOC_CDRCodigoMAE"] = Value(500);
        a.resultado["LOC_CDRCodigo"] = Value(1);
    });
    db::RecordSet rs;
    std::string patente = "AB123CD";
    EXPECT_TRUE(grain::ObtenerConductorPatente(s(), patente, rs));
    EXPECT_TRUE(patentesPedidas.empty());  // exactly one: no lookup
    EXPECT_EQ(rs["MAE_DNICUIT"].toText(), "30-11111111-5");

    for (const char* p : {"NOESTA1", "XYZ999"}) {  // none, and two
        SCOPED_TRACE(p);
        patente = p;
        EXPECT_TRUE(grain::ObtenerConductorPatente(s(), patente, rs));
        // The plate is replaced by that of the driver chosen, and the set is read again for that
        // driver alone: one row, even for XYZ999, which two drivers share.
        EXPECT_EQ(patente, "AB123CD");
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs["CDR_CODIGO"].toInt32(), 1);
    }
    EXPECT_EQ(patentesPedidas, (std::vector<db::Value>{Value("NOESTA1"), Value("XYZ999")}));
}

TEST_P(ControlesFlete, TheWarningsOfALicencePlatesDriver) {
    conductor(1, "AB123CD", "R-1");
    conductor(2, "XYZ999", nullptr);
    conductor(3, "XYZ999", "R-3");
    conductor(4, "SINRUTA", " ");
    db::RecordSet rs;
    // Only a company of type "A" is warned.
    EXPECT_TRUE(grain::ValidarConductorPatente(s(), "NOESTA1", rs));
    // A one-row set made on the spot is enough to turn the warnings on; the call before it ran
    // without one and expected no message.
    s().GLO_RsParametrosLiquidacion = admin->query("SELECT 'A' AS PAL_TIPOEMPRESA");
    // One driver with a route card: the company is now of the warned type, yet there is nothing to
    // warn about.
    EXPECT_TRUE(grain::ValidarConductorPatente(s(), "AB123CD", rs));
    const std::string sinTarjeta =
        "El Camión que está pesando no tiene\rla información de la tarjeta RUTA\ringresada al "
        "Sistema\rPor favor solicite al transportista regularizar su situación";
    esperar(
        {"La Patente Ingresada No Está Informada al Sistema\rPor Favor Realice Esta Pesada y\rActualice los "
         "Datos del Conductor"});
    EXPECT_TRUE(grain::ValidarConductorPatente(s(), "NOESTA1", rs));
    esperar({sinTarjeta});
    // Driver 4's card is a single blank, which counts as no card at all.
    EXPECT_TRUE(grain::ValidarConductorPatente(s(), "SINRUTA", rs));
    esperar(
        {"Existe mas de un conductor con la misma Patente de Chasis\rVerifique y Actualice dicha "
         "Información",
         sinTarjeta});  // the first of them, driver 2, has no route card
    // A new set, so that the two rows counted below can only come from this call.
    rs = db::RecordSet();
    EXPECT_TRUE(grain::ValidarConductorPatente(s(), "XYZ999", rs));
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

}  // namespace
