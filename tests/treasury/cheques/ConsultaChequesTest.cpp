// The cheque record view opened by name as its callers open it: the header of a cheque, the
// life-event tabs loaded on their first selection, the documents their buttons open by the
// carátula's movement class, the transit grid, and that the view writes nothing and locks nothing.
#include "business/DocumentosOrigen.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Registro.h"
#include "treasury/library/cheques/IEMFRMCheques.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using db::Value;
using tesoreriatest::pesos;
using treasury::IEMFRMCheques;
namespace col = treasury::coltransito;
namespace tab = treasury::solapacheque;

// The fixture stores one portfolio cheque, 7001, with the carátulas its events can point to. Each
// test opens the view through abrir() and acts as the user inside the modal handler, changing the
// stored rows first when it needs another event.
class ConsultaCheques : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        // Returning from the base's SetUp does not stop this one, so a skipped engine has to be
        // left here before any insert.
        if (IsSkipped()) return;
        cargarParametros();
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'Pesos', 0)");
        clasesChequeYBancos();
        admin->execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (1, 'Casa Central')");
        // Box 3 is the only one inserted here, so a carátula with box 3 shows "3 - TESO" and one
        // with box 0 shows a bare "0".
        admin->execute(
            "INSERT INTO IECAJAS (CAJ_SUCURSAL, CAJ_CODIGO, CAJ_ABREVIATURA) VALUES (1, 3, 'TESO')");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES "
            "('RC', '00001', 'Recibo'), ('TV', '00001', 'Transferencia')");
        // Branch 1: 10 a receipt, 11 a canje, 12 a payment order, 13 and 14 value transfers, 15 a
        // rejection.
        caratula(10, 5, "RC", "0", 3);
        caratula(11, 16, "CJ", "0001-00000011", 0);
        caratula(12, 18, "OP", "", 0);
        // The two transfers differ in their box, 3 and 0, which gives the transit grid one row
        // with a box name and one without.
        caratula(13, 36, "TV", "", 3);
        caratula(14, 36, "TV", "", 0);
        caratula(15, 17, "RH", "", 0);
        // A portfolio cheque received by the receipt, sent and received once.
        cheque(2, "7", "7001",
               {{"DOC_ESTADODOC", std::int16_t{1}},
                {"DOC_ORIGENDOC", std::int16_t{0}},
                {"DOC_CLASEDOC", std::int16_t{1}},
                {"DOC_ING_SUCURSAL", std::int16_t{1}},
                {"DOC_ING_CARATULA", std::int32_t{10}},
                {"DOC_ING_FECHA", db::DateTime::date(2024, 11, 20)},
                {"DOC_ING_ENTREGADOPOR", "Juan Pérez"},
                {"DOC_SAL_SUCURSAL", std::int16_t{0}},
                {"DOC_SAL_CARATULA", std::int32_t{0}},
                {"DOC_SAL_FECHA", db::DateTime::date(2024, 11, 21)}});
        // Transit 2 is inserted before transit 1, so a grid that shows 1 first cannot owe its
        // order to the insertion.
        transito("7001", 2, 1, 14, db::DateTime::date(2024, 11, 23), "Cajero B");
        transito("7001", 1, 0, 13, db::DateTime::date(2024, 11, 22), "Cajero A");
        s().GLO_Subsistema = "Orvanel";
        // abrir() asks for the view by its name alone, so the forms have to be registered before a
        // test can open it.
        treasury::RegistrarFormularios();
        lib_ = std::make_unique<forms::Libreria>(host());
    }
    // The library was built on the base's host and is released before the base tears down. After a
    // skipped SetUp the pointer is empty and reset() does nothing.
    void TearDown() override {
        lib_.reset();
        BaseTesoreria::TearDown();
    }

    // Branch 1 and code 00001 are fixed, so the type alone decides whether the carátula finds a
    // name in IETCOMPROBTCODIGO: RC and TV do among those inserted above.
    void caratula(std::int32_t numero, std::int16_t clase, const char* tipo, const char* externo,
                  std::int32_t caja) {
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", numero},
                      {"CAR_CLASEMOV", clase},
                      {"CAR_TIPCONCTACTE", tipo},
                      {"CAR_CODCONCTACTE", "00001"},
                      {"CAR_NROEXTERNO", externo},
                      {"CAR_CAJA", caja}});
    }
    // The common columns leave out state, origin and class, so a cheque that does not pass them in
    // otras has them null.
    void cheque(std::int16_t clase, const char* banco, const char* numero, prueba::Columnas otras) {
        prueba::Columnas c{{"DOC_CLASEVALOR", clase},
                           {"DOC_EMISOR", banco},
                           {"DOC_NUMERODOC", numero},
                           {"DOC_FECHAEMISION", db::DateTime::date(2024, 11, 20)},
                           {"DOC_FECHAVENC", db::DateTime::date(2024, 12, 20)},
                           {"DOC_CODIGOMONEDA", std::int16_t{1}},
                           {"DOC_TOTALMONEDA", pesos("1500.5")},
                           {"DOC_CAMBIOMONEDA", pesos("1")},
                           {"DOC_TOTAL", pesos("1500.5")}};
        // otras is appended and replaces nothing: a column already listed above would appear twice
        // in the insert.
        c.insert(c.end(), otras.begin(), otras.end());
        prueba::fila(*admin, "IEDOCUMENTOS", c);
    }
    // The transit belongs to a cheque of class 2 and bank 7, whatever its number. Type 0 is shown
    // in the grid as ENV and type 1 as REC.
    void transito(const char* numero, std::int16_t nro, std::int16_t tipo, std::int32_t caratula,
                  db::DateTime fecha, const char* entregado, std::int16_t sucursal = 1) {
        prueba::fila(*admin, "IEDOCUMENTOSTRA",
                     {{"DOT_CLASEVALOR", std::int16_t{2}},
                      {"DOT_EMISOR", "7"},
                      {"DOT_NUMERODOC", numero},
                      {"DOT_NROTRANSITO", nro},
                      {"DOT_TIPOTRANSITO", tipo},
                      {"DOT_TRA_SUCURSAL", sucursal},
                      {"DOT_TRA_CARATULA", caratula},
                      {"DOT_TRA_FECHA", fecha},
                      {"DOT_TRA_ENTREGADO", entregado}});
    }

    // Opens the view by name in view mode for the key.
    void abrir(const std::string& clase, const std::string& banco, const std::string& numero,
               const std::function<void(IEMFRMCheques&)>& usuario, bool sinVinculos = false) {
        // usuario runs while the view is open, and each one passed here ends by clicking
        // ScmdCancelar to close it. The cast to a reference throws if another form answers to the
        // name.
        host().onModal("IEMFRMCheques", [&](ui::Form& f) { usuario(dynamic_cast<IEMFRMCheques&>(f)); });
        forms::Apertura a{s(), "IEMFRMCheques"};
        // The three parts of the key go as text, the class included, which lets a test leave any
        // of them empty.
        a.propiedades = {{"Action", Value::byte(4)},
                         {"primeractivacion", Value(true)},
                         {"ConsultaSinVinculos", Value(sinVinculos)},
                         {"GS_Cla_DOC_CLASEVALOR", Value(clase)},
                         {"GS_Cla_DOC_EMISOR", Value(banco)},
                         {"GS_Cla_DOC_NUMERODOC", Value(numero)}};
        // A failed ASSERT leaves only abrir(), not the test that called it, which goes on with its
        // next line.
        ASSERT_TRUE(forms::AbrirFormulario(a));
        // An expected message that never appeared would still be waiting here, so this also proves
        // that each one was shown.
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
    // Gives the value class held as data of the selected entry, not its position in the list; -1
    // when nothing is selected.
    static int claseSeleccionada(const IEMFRMCheques& f) {
        const int i = f.McboClaseValor.listIndex();
        return i < 0 ? -1 : static_cast<int>(f.McboClaseValor.itemData(i));
    }
    // The table name is joined into the SQL as it comes, so it has to be a literal of the test.
    int filas(const char* tabla) { return contar(std::string("SELECT COUNT(*) FROM ") + tabla); }

    // Kept as a member so that it lives through the whole test and TearDown can choose when it
    // goes.
    std::unique_ptr<forms::Libreria> lib_;
};

// The header of a cheque, an e-cheque with null origin and class, and keys that name no row.
TEST_P(ConsultaCheques, TheHeaderOfTheKey) {
    abrir("2", "7", "7001", [&](IEMFRMCheques& f) {
        EXPECT_EQ(f.caption(), "Consulta de Cheques");
        EXPECT_FALSE(f.ScmdAceptar.visible());
        EXPECT_EQ(f.ScmdCancelar.caption(), "&Cerrar");
        EXPECT_EQ(f.activeControl(), &f.ScmdCancelar);
        EXPECT_EQ(claseSeleccionada(f), 2);
        EXPECT_EQ(f.FtxtTipoCheque.text(), "CHEQUE FISICO");
        EXPECT_EQ(f.FtxtBanco.text(), "Banco de la Nación");
        EXPECT_EQ(f.FtxtNroCheque.text(), "7001");
        EXPECT_EQ(f.FtxtEstadoCheque.text(), "EN CARTERA");
        // Origin 0 selects the third-party option and class 1 the deferred one, as stored by
        // SetUp.
        EXPECT_TRUE(f.SoptOrigenTerceros.value());
        EXPECT_TRUE(f.SoptClaseDiferido.value());
        EXPECT_FALSE(f.sfrmorigen.enabled());
        EXPECT_EQ(f.FmskFechaEmision.text(), "20/11/2024");
        EXPECT_EQ(f.FmskFechaVencimiento.text(), "20/12/2024");
        EXPECT_EQ(f.FtxtDescMoneda.text(), "Pesos");
        EXPECT_EQ(f.FdblImporte.value(), "1500.5");
        f.clickControl(f.ScmdCancelar);
    });

    // Origin and class are not given, so they are stored as null, and null must not be read as 0:
    // none of the four options may end up selected.
    cheque(10, "11", "E-1", {{"DOC_ESTADODOC", std::int16_t{1}}});
    abrir("10", "11", "E-1", [&](IEMFRMCheques& f) {
        EXPECT_EQ(f.FtxtTipoCheque.text(), "CHEQUE ELECTRONICO");
        EXPECT_EQ(claseSeleccionada(f), 10);
        for (const ui::OptionButton* o :
             {&f.SoptOrigenTerceros, &f.SoptOrigenPropio, &f.SoptClaseNormal, &f.SoptClaseDiferido})
            EXPECT_FALSE(o->value()) << o->name();
        f.clickControl(f.ScmdCancelar);
    });

    // The first three cases leave one part of the key empty; the fourth names a number that is not
    // stored, and the last a stored number under another class, so the class must count in the
    // search.
    struct Caso {
        const char *clase, *banco, *numero;
    } casos[] = {
        {"2", "7", ""}, {"", "7", "7001"}, {"2", "", "7001"}, {"2", "7", "9999"}, {"10", "7", "7001"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + "/" + c.banco + "/" + c.numero);
        abrir(c.clase, c.banco, c.numero, [&](IEMFRMCheques& f) {
            // The view falls back to class 2 whatever was asked, even in the last case, which asks
            // for 10.
            EXPECT_EQ(claseSeleccionada(f), 2);
            EXPECT_EQ(f.FtxtTipoCheque.text(), "CHEQUE FISICO");
            EXPECT_EQ(f.FtxtNroCheque.text(), "");
            EXPECT_EQ(f.FTXTComprobanteIngreso.text(), "0");
            EXPECT_EQ(f.FmskCodCompIngreso.unFmtText(), "");
            // The tab constants count from one and userSelectTab from zero, hence the - 1 wherever
            // a tab is selected.
            f.Stabsolapas.userSelectTab(tab::Transitos - 1);
            EXPECT_EQ(f.SsprTransitos.maxRows(), 0);
            f.clickControl(f.ScmdCancelar);
        });
        // A key that finds nothing opens an empty view without telling the user anything.
        EXPECT_TRUE(host().messages().empty());
    }
}

// A portfolio cheque: the entry tab filled, the other events empty; each tab read once per opening.
TEST_P(ConsultaCheques, TabsLoadOnceAndClosingEmpties) {
    // Taken before the first opening and compared after the second. The update made in between
    // changes a row but not the number of rows.
    const int bloqueos = filas("IEBLOQUEOS"), documentos = filas("IEDOCUMENTOS"),
              transitos = filas("IEDOCUMENTOSTRA");
    abrir("2", "7", "7001", [&](IEMFRMCheques& f) {
        // The entry data is checked before any tab is selected: it is already there when the view
        // opens, unlike that of the other events.
        EXPECT_EQ(f.FmskCodCompIngreso.text(), "RC.00001");
        EXPECT_EQ(f.FtxtNombreCodCompIngreso.text(), "Recibo");
        EXPECT_EQ(f.FintSucursalIngreso.value(), "1");
        EXPECT_EQ(f.FtxtSucursalIngreso.text(), "Casa Central");
        EXPECT_EQ(f.FTXTComprobanteIngreso.text(), "10");  // CAR_NROEXTERNO "0": the carátula's number
        EXPECT_EQ(f.FmskFechaIngreso.text(), "20/11/2024");
        EXPECT_EQ(f.FtxtEntregadoPorIng.text(), "Juan Pérez");
        EXPECT_EQ(f.FintCajaIng.value(), "3");
        EXPECT_EQ(f.FtxtCajaIng.text(), "TESO");
        // This first selection is what loads each tab. The annulment is read here, before its
        // observation is changed further down, and the rest of the test depends on that order.
        for (int t : {tab::Deposito, tab::Salida, tab::Rechazo, tab::Regularizado, tab::Anulacion})
            f.Stabsolapas.userSelectTab(t - 1);
        // The exit's date with branch 0 and carátula 0 stays empty.
        EXPECT_EQ(f.FmskFechaentrega.unFmtText(), "");
        EXPECT_EQ(f.FmskCodCompSalida.unFmtText(), "");
        EXPECT_EQ(f.FTXTComprobanteSalida.text(), "0");
        EXPECT_EQ(f.FmskFechaDep.unFmtText(), "");
        EXPECT_EQ(f.FmskFechaAnulacion.unFmtText(), "");
        // An event not happened opens nothing and says so; the annulment has no carátula.
        const char* const kSinEvento =
            "El cheque no tiene un comprobante de este movimiento que se pueda abrir.";
        // The entry's button is missing from this list because its event did happen: carátula 10
        // would be opened instead of a message.
        for (const auto& [boton, caja] : std::initializer_list<std::pair<ui::Button*, const char*>>{
                 {&f.ScmdConCaratulaDep, kSinEvento},
                 {&f.ScmdConCaratulaSal, kSinEvento},
                 {&f.ScmdConCaratulaRech, kSinEvento},
                 {&f.ScmdConCaratulaReg, kSinEvento},
                 {&f.ScmdConCaratulaAnu,
                  "La anulación de un cheque no tiene un comprobante que se pueda abrir."}}) {
            // The answer has to be queued before the click, since the box is shown and answered
            // within it.
            host().expectMessage(caja, ui::MsgResult::OK, "Consultar comprobante");
            f.clickControl(*boton);
        }
        EXPECT_EQ(host().pendingAnswers(), 0u);

        // A change made now does not show: the tab was read already.
        admin->execute("UPDATE IEDOCUMENTOS SET DOC_ANU_OBSERVACION = 'tarde' WHERE DOC_NUMERODOC = '7001'");
        // Going to another tab and back makes this a real second selection of the annulment, which
        // must not read the cheque again.
        f.Stabsolapas.userSelectTab(tab::Ingreso - 1);
        f.Stabsolapas.userSelectTab(tab::Anulacion - 1);
        EXPECT_EQ(f.FtxtObservacionAnu.text(), "");
        // The fields are read after closing but still inside the handler, while the form exists.
        // The number was 7001 and the branch 1, so blank and "0" show that closing emptied them.
        f.clickControl(f.ScmdCancelar);
        EXPECT_EQ(f.FtxtNroCheque.text(), "");
        EXPECT_EQ(f.FintSucursalIngreso.value(), "0");
    });
    // The same change does show in a new opening: a tab is read once per opening, not once for the
    // whole session.
    abrir("2", "7", "7001", [&](IEMFRMCheques& f) {
        f.Stabsolapas.userSelectTab(tab::Anulacion - 1);
        EXPECT_EQ(f.FtxtObservacionAnu.text(), "tarde");
        f.clickControl(f.ScmdCancelar);
    });
    EXPECT_EQ(filas("IEBLOQUEOS"), bloqueos);
    EXPECT_EQ(filas("IEDOCUMENTOS"), documentos);
    EXPECT_EQ(filas("IEDOCUMENTOSTRA"), transitos);
}

// "&Consultar Carátula" opens the event's document by the carátula's movement class, as one table.
TEST_P(ConsultaCheques, TheButtonsOpenTheEventsDocument) {
    std::vector<std::string> abiertos;
    auto sustituta = [&](const char* nombre) {
        return std::make_unique<prueba::AperturaSustituta>(nombre, [&, nombre](forms::Apertura& a) {
            abiertos.push_back(std::string(nombre) + " " + a.propiedad("GI_Cla_CAR_SUCURSAL").toText() + "/" +
                               a.propiedad("GL_Cla_CAR_CARATULA").toText());
        });
    };
    // The same carátula is tried from different tabs because each accepts its own classes: 10
    // opens the receipt from the regularisation but nothing from the exit, and 12 opens the
    // payment order from the exit but nothing from the deposit.
    struct Caso {
        const char* evento;  // the event's column prefix
        std::int32_t caratula;
        int solapa;
        const char* boton;
        const char* abre;  // "" nothing
    } casos[] = {
        {"DOC_REG_", 10, tab::Regularizado, "ScmdConCaratulaReg", "IEMFRMRecibos 1/10"},
        {"DOC_REG_", 11, tab::Regularizado, "ScmdConCaratulaReg", "IEMFRMCanjes 1/11"},
        {"DOC_REG_", 15, tab::Regularizado, "ScmdConCaratulaReg", "IEMFRMRechazosCheques 1/15"},
        {"DOC_SAL_", 12, tab::Salida, "ScmdConCaratulaSal", "IEMFRMOrdenesPago 1/12"},
        {"DOC_SAL_", 13, tab::Salida, "ScmdConCaratulaSal", ""},
        {"DOC_SAL_", 10, tab::Salida, "ScmdConCaratulaSal", ""},
        {"DOC_ING_", 11, tab::Ingreso, "ScmdConCaratulaIng", "IEMFRMCanjes 1/11"},
        {"DOC_REC_", 15, tab::Rechazo, "ScmdConCaratulaRech", "IEMFRMRechazosCheques 1/15"},
        {"DOC_DEP_", 12, tab::Deposito, "ScmdConCaratulaDep", ""},
    };
    std::vector<std::unique_ptr<prueba::AperturaSustituta>> stand;
    // The last two names are expected by no case. They are here so that an opening that should not
    // happen is noted in the list and fails the comparison.
    for (const char* n : {"IEMFRMRecibos", "IEMFRMCanjes", "IEMFRMRechazosCheques", "IEMFRMOrdenesPago",
                          "IEMFRMDepositosBan", "IEMFRMTransfValores"})
        stand.push_back(sustituta(n));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.evento) + std::to_string(c.caratula));
        const std::string e(c.evento);
        // The prefix completes the column names: "DOC_REG_" gives DOC_REG_SUCURSAL and
        // DOC_REG_CARATULA. Events filled by earlier cases stay filled, which does not matter
        // because a case clicks only the button of its own tab.
        admin->execute("UPDATE IEDOCUMENTOS SET " + e + "SUCURSAL = 1, " + e +
                           "CARATULA = ? WHERE DOC_NUMERODOC = '7001'",
                       {Value(c.caratula)});
        for (bool sinVinculos : {false, true}) {
            // The list is shared by all the openings, so it has to be emptied before each one to
            // hold only what this one opened.
            abiertos.clear();
            abrir(
                "2", "7", "7001",
                [&](IEMFRMCheques& f) {
                    f.Stabsolapas.userSelectTab(c.solapa - 1);
                    auto& boton = dynamic_cast<ui::Button&>(*f.findControl(c.boton));
                    // Opening the view without links disables the button even though the event has
                    // its carátula.
                    EXPECT_EQ(boton.enabled(), !sinVinculos);
                    // A carátula of a class the tab does not open says so.
                    if (!sinVinculos && !*c.abre)
                        host().expectMessage(business::kSinDocumentoOrigen, ui::MsgResult::OK,
                                             "Consultar comprobante");
                    // The click is also made on the disabled button, which must neither open a
                    // form nor show a message.
                    f.clickControl(boton);
                    EXPECT_EQ(host().pendingAnswers(), 0u);
                    f.clickControl(f.ScmdCancelar);
                },
                sinVinculos);
            // Nothing is expected without links or for a class the tab does not open; otherwise
            // exactly one opening, so a double one would fail too.
            const std::vector<std::string> esperado =
                sinVinculos || !*c.abre ? std::vector<std::string>{} : std::vector<std::string>{c.abre};
            EXPECT_EQ(abiertos, esperado) << "sinVinculos " << sinVinculos;
        }
    }
    // While no receipt form is registered, the user is told so.
    stand.clear();
    admin->execute(
        "UPDATE IEDOCUMENTOS SET DOC_REG_SUCURSAL = 1, DOC_REG_CARATULA = 10 WHERE DOC_NUMERODOC = '7001'");
    abrir("2", "7", "7001", [&](IEMFRMCheques& f) {
        f.Stabsolapas.userSelectTab(tab::Regularizado - 1);
        host().expectMessage("Esta función todavía no está disponible.", ui::MsgResult::OK);
        f.clickControl(f.ScmdConCaratulaReg);
        f.clickControl(f.ScmdCancelar);
    });
}

// The transits in their order, a transit whose carátula is gone, locked cells and the button.
TEST_P(ConsultaCheques, TheTransitGrid) {
    std::vector<std::string> abiertos;
    // Besides the key, it notes whether the opening names the view as its caller, so the expected
    // text fails if the caller is not passed on.
    prueba::AperturaSustituta transferencia("IEMFRMTransfValores", [&](forms::Apertura& a) {
        abiertos.push_back(a.propiedad("GI_Cla_CAR_SUCURSAL").toText() + "/" +
                           a.propiedad("GL_Cla_CAR_CARATULA").toText() +
                           (a.llamador && a.llamador->name() == "IEMFRMCheques" ? " desde la consulta" : ""));
    });
    for (bool sinVinculos : {false, true}) {
        abiertos.clear();
        abrir(
            "2", "7", "7001",
            [&](IEMFRMCheques& f) {
                f.Stabsolapas.userSelectTab(tab::Transitos - 1);
                ui::Grid& g = f.SsprTransitos;
                ASSERT_EQ(g.maxRows(), 2);
                // Transit 1 comes first although it was inserted last.
                EXPECT_EQ(g.text(1, col::Tipo), "ENV");
                EXPECT_EQ(g.text(2, col::Tipo), "REC");
                EXPECT_EQ(g.text(1, col::Fecha), "22/11/2024");
                EXPECT_EQ(g.text(1, col::Uen), "1");
                EXPECT_EQ(g.text(1, col::Comprobante), "13");
                EXPECT_EQ(g.text(2, col::Comprobante), "14");
                EXPECT_EQ(g.text(1, col::Codigo), "TV-00001 Transferencia");
                EXPECT_EQ(g.text(1, col::Entregado), "Cajero A");
                // Row 1 gets its box from carátula 13 and the name from IECAJAS; carátula 14 has
                // box 0, so row 2 shows the number alone.
                EXPECT_EQ(g.text(1, col::Caja), "3 - TESO");
                EXPECT_EQ(g.text(2, col::Caja), "0");
                for (int c : {1, 2, 3, 4, 7, 8, 9}) EXPECT_TRUE(g.locked(1, c)) << c;
                // The carátula cell is the one the user clicks to open the document, so it has to
                // stay unlocked among the locked ones.
                EXPECT_FALSE(g.locked(1, col::Caratula));
                // Row 2 is clicked so that the result, 1/14, proves that the key comes from the
                // clicked row and not from the first.
                g.userClickCell(2, col::Caratula);
                f.clickControl(f.ScmdCancelar);
            },
            sinVinculos);
        EXPECT_EQ(abiertos, sinVinculos ? std::vector<std::string>{}
                                        : std::vector<std::string>{"1/14 desde la consulta"});
    }

    cheque(2, "7", "7002", {{"DOC_ESTADODOC", std::int16_t{7}}});
    // Carátula 99 of branch 3 is not among those inserted. The grid can still show the branch and
    // number kept in the transit itself, while the code and the box, which come from the carátula,
    // stay blank and "0".
    transito("7002", 1, 0, 99, db::DateTime::date(2024, 11, 22), "", 3);
    abrir("2", "7", "7002", [&](IEMFRMCheques& f) {
        f.Stabsolapas.userSelectTab(tab::Transitos - 1);
        ui::Grid& g = f.SsprTransitos;
        ASSERT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.text(1, col::Uen), "3");
        EXPECT_EQ(g.text(1, col::Comprobante), "99");
        EXPECT_EQ(g.text(1, col::Codigo), "");
        EXPECT_EQ(g.text(1, col::Caja), "0");
        f.clickControl(f.ScmdCancelar);
    });
}

// A cell that cannot be filled shows the error box and the rest of the grid still loads. Only SQLite
// stores a text that is no date in a date column.
TEST_P(ConsultaCheques, ACellThatFailsShowsTheBoxAndTheLoadingGoesOn) {
    if (GetParam() != db::Engine::SQLite) GTEST_SKIP() << "PostgreSQL stores only dates in a date column";
    // Only cheque 7001 has transits here, so the condition on the transit number reaches a single
    // row.
    admin->execute("UPDATE IEDOCUMENTOSTRA SET DOT_TRA_FECHA = 'mañana' WHERE DOT_NROTRANSITO = 1");
    abrir("2", "7", "7001", [&](IEMFRMCheques& f) {
        // Queued before the tab is selected because the grid loads at that moment. One bad cell
        // must give one box.
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        f.Stabsolapas.userSelectTab(tab::Transitos - 1);
        ui::Grid& g = f.SsprTransitos;
        ASSERT_EQ(g.maxRows(), 2);
        // Only the failing cell stays blank: the other cells of its row and the whole second row
        // are still filled.
        EXPECT_EQ(g.text(1, col::Fecha), "");
        EXPECT_EQ(g.text(1, col::Uen), "1");
        EXPECT_EQ(g.text(1, col::Caja), "3 - TESO");
        EXPECT_EQ(g.text(2, col::Fecha), "23/11/2024");
        f.clickControl(f.ScmdCancelar);
    });
}

// Gives the tests above their parameter, the engine that GetParam() returns; without it they would
// have nothing to run with.
ORV_ON_BOTH_ENGINES(ConsultaCheques);

}  // namespace
