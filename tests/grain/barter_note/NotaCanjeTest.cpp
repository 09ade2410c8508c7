// The barter note on the company database: the lines copied from the order-line selection's marked
// rows and their checks, a new note saved in one transaction (and nothing of it after a failing line),
// a modification that writes only what changed, Ins in modify mode, the deletion of a note not
// invoiced, the balance carry-over after the commit, the print's typed listing and the workbook.
#include "tests/grain/barter_note/NotaCanje.h"

namespace {

using namespace notacanjetest;

ORV_ON_BOTH_ENGINES(NotaCanje);

// The marked rows become lines: exchanged = delivered, relation 0, kilos 0 until a relation is typed;
// a package content of 0 counts as 1; 3 exchanged × 20 × 1.25 gives 75 kilos. An unmarked row stays out.
TEST_P(NotaCanje, MarkedRowsFillTheGridAndTheKilosFollowTheFormula) {
    seleccion_->fila(true, 1, 3, "20", 1);
    seleccion_->fila(false, 2, 4, "20", 2);
    seleccion_->fila(true, 3, 10, "0", 3);
    MFRMNotaCanjeRenglon& f = abrir("A");
    ASSERT_EQ(s().GLO_Respuesta, Value(true));
    const ui::Grid& g = f.FSPRCanjeRenglon;
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(f.FPLINumeroComprobante.value(), "7");
    EXPECT_EQ(f.FTXTNombre.text(), "O'Neil, Hnos.");
    struct Caso {
        int fila;
        const char *pedido, *canje, *envase, *identificacion;
    } casos[] = {{1, "NV-01-000001/1", "3", "20", "1"}, {2, "NV-01-000003/1", "10", "1", "3"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila);
        EXPECT_EQ(g.value(c.fila, cn::ColPedido), c.pedido);
        EXPECT_EQ(g.value(c.fila, cn::ColCanje), c.canje);
        EXPECT_EQ(g.value(c.fila, cn::ColCantidadEnvase), c.envase);
        EXPECT_EQ(g.value(c.fila, cn::ColRelacion), "0");
        EXPECT_EQ(g.value(c.fila, cn::ColDevolver), "0");
        EXPECT_EQ(g.value(c.fila, cn::ColIdentificacion), c.identificacion);
        EXPECT_EQ(g.value(c.fila, cn::ColAccion), "A");
    }
    f.FSPRCanjeRenglon.setValue(1, cn::ColRelacion, "1.25");
    f.CalcularTotal();
    EXPECT_EQ(g.value(1, cn::ColDevolver), "75");
    EXPECT_EQ(f.FPDSTotal.value(), "75");
    // Halves go away from zero: 1 × 1 × 0.5 is 1 kilo.
    f.FSPRCanjeRenglon.setValue(2, cn::ColCanje, "1");
    f.FSPRCanjeRenglon.setValue(2, cn::ColRelacion, "0.5");
    EXPECT_EQ(g.value(2, cn::ColDevolver), "1");
}

TEST_P(NotaCanje, NoMarkedLineRefusesLeavingTheGrid) {
    MFRMNotaCanjeRenglon& f = abrir("A");
    EXPECT_EQ(f.FSPRCanjeRenglon.maxRows(), 0);
    host_.expectMessage(ui::MsgIcon::Exclamation, "Al menos se debe ingresar un renglon", ui::MsgResult::OK,
                        "Atención");
    EXPECT_FALSE(f.ValidarGrilla());
}

// The exchanged quantity against a return of 20 (delivered −20), the relation, and the same
// application row chosen twice.
TEST_P(NotaCanje, LineChecks) {
    seleccion_->fila(true, 1, -20, "20", 1);
    seleccion_->fila(true, 2, 3, "20", 2);
    seleccion_->fila(true, 3, 3, "20", 1);
    MFRMNotaCanjeRenglon& f = abrir("A");
    ui::Grid& g = f.FSPRCanjeRenglon;
    const std::string kCantidad = "Cantidad a Canjear debe ser Mayor que 0 y Menor o Igual a Entregado";
    struct Caso {
        int col;
        const char* valor;
        bool acepta;
        std::string aviso;
    } casos[] = {
        {cn::ColCanje, "-20", true, ""},         {cn::ColCanje, "-0.01", true, ""},
        {cn::ColCanje, "0", false, kCantidad},   {cn::ColCanje, "5", false, kCantidad},
        {cn::ColCanje, "-21", false, kCantidad}, {cn::ColRelacion, "0", false, "Se debe Ingresar un Valor"},
        {cn::ColRelacion, "1.5", true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.valor);
        g.setValue(1, c.col, c.valor);
        if (!c.acepta) host_.expectMessage(ui::MsgIcon::Exclamation, c.aviso, ui::MsgResult::OK, "Atención");
        EXPECT_EQ(f.ControlarCelda(1, c.col), c.acepta);
    }
    // Row 2 delivered 3: all of it may be exchanged, not more.
    g.setValue(2, cn::ColCanje, "3");
    EXPECT_TRUE(f.ControlarCelda(2, cn::ColCanje));
    g.setValue(2, cn::ColCanje, "3.01");
    host_.expectMessage(ui::MsgIcon::Exclamation, kCantidad, ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(f.ControlarCelda(2, cn::ColCanje));
    g.setValue(2, cn::ColCanje, "3");
    host_.expectMessage(
        ui::MsgIcon::Exclamation,
        "Los renglones 1 y 3 estan repetidos. El registro a aplicar debe ser elegido una sola vez",
        ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(f.ValidarGrilla());
}

// One transaction: the header, lines 1 to 3, the three application rows' barter side, the audit row.
TEST_P(NotaCanje, ANewNoteWritesEverythingInOneTransaction) {
    MFRMNotaCanjeRenglon& f = alta();
    f.SCMDGrabar_Click();
    EXPECT_EQ(s().GLO_Respuesta, Value(true));
    EXPECT_FALSE(f.isVisible());
    db::RecordSet c = admin->query("SELECT * FROM NOTACANJECABEZA");
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c["CNC_NUMEROCOMPROBANTE"].toInt32(), 7);
    EXPECT_EQ(c["CNC_CARGA"].toInt32(), 1);
    EXPECT_EQ(c["CNC_CAMPANIA"].toInt32(), 2023);
    EXPECT_DOUBLE_EQ(c["CNC_CANTIDADDEVOLVER"].toDouble(), 60 + 120 + 75);
    EXPECT_EQ(c["CNC_RAZONSOCIALMAE"].toText(), "O'Neil, Hnos.");
    db::RecordSet r = admin->query(
        "SELECT RNC_NUMERORENGLON, RNC_RELACIONCANJE, RNC_REMITONUMERO FROM "
        "NOTACANJERENGLON ORDER BY RNC_NUMERORENGLON");
    for (int i = 1; i <= 3; ++i, r.moveNext()) {
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toInt32(), i);
        EXPECT_EQ(r[2].toInt32(), 500 + i);
    }
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO = 'NK' AND ARF_FACTURANUMERO = 7 "
               "AND ARF_FACTURARENGLON = ARF_PEDIDONUMERO AND ARF_AFECTACION = 'D'"),
        3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'A'"), 1);
    EXPECT_EQ(saldos_, (std::vector<Saldo>{{1, 2023}}));
}

// Lines whose kilos round to 0: Grabar stops on the grid without a message and writes nothing.
TEST_P(NotaCanje, ANoteOfZeroKilosStopsAtGrabarOnTheGrid) {
    MFRMNotaCanjeRenglon& f = alta();
    for (int i = 1; i <= 3; ++i) f.FSPRCanjeRenglon.setValue(i, cn::ColRelacion, "0.001");
    f.FPLICodigoCarga.setFocus();
    const std::size_t cajas = host_.messages().size();
    f.SCMDGrabar_Click();
    EXPECT_EQ(f.FPDSTotal.value(), "0");
    EXPECT_EQ(f.activeControl(), &f.FSPRCanjeRenglon);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(host_.messages().size(), cajas);
    for (const char* t : {"NOTACANJECABEZA", "NOTACANJERENGLON", "AUDITORIA"}) EXPECT_EQ(filas(t), 0) << t;
    EXPECT_TRUE(saldos_.empty());
}

// A failing third line: nothing stays, and the form stays open with its lines for another try.
TEST_P(NotaCanje, AFailingLineLeavesNothingAndTheFormOpen) {
    prueba::CatalogoConFallaEn catalogo("Alta_Notacanjerenglon", 3, 547);
    s().Catalogo = catalogo.get();
    MFRMNotaCanjeRenglon& f = alta();
    host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", ui::MsgResult::OK);
    f.SCMDGrabar_Click();
    EXPECT_EQ(s().GLO_Respuesta, Value(false));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.FSPRCanjeRenglon.maxRows(), 3);
    EXPECT_EQ(f.FSPRCanjeRenglon.value(3, cn::ColRelacion), "1.25");
    EXPECT_TRUE(f.SCMDGrabar.enabled());
    for (const char* t : {"NOTACANJECABEZA", "NOTACANJERENGLON"}) EXPECT_EQ(filas(t), 0) << t;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO IS NOT NULL"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
    EXPECT_TRUE(saldos_.empty());
}

// Modify: only the relation of line 2 changed, so the header and that line are written; a grain
// change carries both grains, a campaign change from the earlier campaign.
TEST_P(NotaCanje, ModifyWritesWhatChangedAndCarriesTheBalances) {
    grabarAlta();
    if (HasFatalFailure()) return;
    std::vector<std::string> llamadas;
    prueba::CatalogoConPaso catalogo("Modi_NotaCanjeRenglon",
                                     [&](db::ProcedureCall& c) { llamadas.push_back(c.arg(5).toText()); });
    s().Catalogo = catalogo.get();
    MFRMNotaCanjeRenglon& f = abrir("M");
    ASSERT_EQ(f.FSPRCanjeRenglon.maxRows(), 3);
    EXPECT_TRUE(f.FSPRCanjeRenglon.locked(1, cn::ColCanje));
    EXPECT_FALSE(f.FSPRCanjeRenglon.locked(1, cn::ColRelacion));
    f.FSPRCanjeRenglon.setActiveCell(2, cn::ColRelacion);
    f.FSPRCanjeRenglon.setValue(2, cn::ColRelacion, "3");
    f.FSPRCanjeRenglon.onGridChange(cn::ColRelacion, 2);
    EXPECT_EQ(f.FSPRCanjeRenglon.value(2, cn::ColAccion), "M");
    f.FPLICodigoCarga.setText("2");
    f.MDBCCodigoCampania.setListIndex(f.MDBCCodigoCampania.findItemData(2024));
    f.SCMDGrabar_Click();
    ASSERT_EQ(s().GLO_Respuesta, Value(true));
    EXPECT_EQ(llamadas, (std::vector<std::string>{"2"}));
    EXPECT_DOUBLE_EQ(
        admin->scalar("SELECT RNC_RELACIONCANJE FROM NOTACANJERENGLON WHERE RNC_NUMERORENGLON = 2")
            .toDouble(),
        3);
    EXPECT_DOUBLE_EQ(admin->scalar("SELECT CNC_CANTIDADDEVOLVER FROM NOTACANJECABEZA").toDouble(),
                     60 + 180 + 75);
    EXPECT_EQ(admin->scalar("SELECT CNC_CARGA FROM NOTACANJECABEZA").toInt32(), 2);
    EXPECT_EQ(saldos_, (std::vector<Saldo>{{1, 2023}, {2, 2023}}));

    // Only the campaign: one carry-over, from the earlier of the two.
    form_.reset();
    saldos_.clear();
    MFRMNotaCanjeRenglon& g = abrir("M");
    g.MDBCCodigoCampania.setListIndex(g.MDBCCodigoCampania.findItemData(2023));
    g.SCMDGrabar_Click();
    EXPECT_EQ(saldos_, (std::vector<Saldo>{{2, 2023}}));
}

// A carry-over that fails after the commit keeps the saved note and says so.
TEST_P(NotaCanje, AFailingCarryOverKeepsTheSavedNote) {
    saldosBien_ = false;
    MFRMNotaCanjeRenglon& f = alta();
    host_.expectMessage("La Nota de Canje quedó grabada", ui::MsgResult::OK, "Atención");
    f.SCMDGrabar_Click();
    EXPECT_EQ(s().GLO_Respuesta, Value(true));
    EXPECT_EQ(filas("NOTACANJECABEZA"), 1);
    EXPECT_EQ(filas("NOTACANJERENGLON"), 3);
}

// Ins in modify mode with three lines marked in the selection and room for two: two rows, one per line.
TEST_P(NotaCanje, InsInModifyModeAddsOneRowPerMarkedLine) {
    codigo("NK", "NK", 30, 20);
    admin->execute(
        "UPDATE IETCOMPROBTCODIGO SET TCC_AFECTACION = 'D', TCC_LETRA = 'X' WHERE TCC_CODIGO = 'NK'");
    for (int n = 1; n <= 2; ++n) seleccion_->fila(true, n, 3, "20", n);
    {
        MFRMNotaCanjeRenglon& f = abrir("A");
        for (int i = 1; i <= 2; ++i) f.FSPRCanjeRenglon.setValue(i, cn::ColRelacion, "1");
        f.FPLICodigoCarga.setText("1");
        f.SCMDGrabar_Click();
        ASSERT_EQ(s().GLO_Respuesta, Value(true));
    }
    form_.reset();
    codigo("NK", "NK", 30, 4);
    admin->execute(
        "UPDATE IETCOMPROBTCODIGO SET TCC_AFECTACION = 'D', TCC_LETRA = 'X' WHERE TCC_CODIGO = 'NK'");
    std::int16_t libres = -1;
    prueba::AperturaSustituta seleccion("MFRMSeleccionRenglonPedido", [&](forms::Apertura& a) {
        libres = static_cast<std::int16_t>(a.propiedad("RmCantRenglones").toInt32Or(-1));
        EXPECT_EQ(a.sesion.GLO_Modo, "S");
        EXPECT_EQ(a.sesion.GLO_CodigoComprobante, "NV");
        EXPECT_EQ(a.sesion.GLO_CodigoComprobanteEmitir, "NK");
        EXPECT_EQ(a.sesion.GLO_CodigoCuentaComprobante, 100);
        SeleccionSustituta marcas(host_);
        for (int n = 1; n <= 3; ++n) marcas.fila(true, 10 + n, 2, "20", 20 + n);
        a.resultado["GLO_Respuesta"] = Value(true);
        a.resultado["FSPRPedidosRenglon"] = Value(documents::TextoFilasMarcadas(marcas.FSPRPedidosRenglon));
    });
    MFRMNotaCanjeRenglon& f = abrir("M");
    ASSERT_EQ(f.FSPRCanjeRenglon.maxRows(), 2);
    f.FSPRCanjeRenglon.setActiveCell(2, cn::ColRelacion);
    f.InsertarRenglones();
    EXPECT_EQ(libres, 2);
    ASSERT_EQ(f.FSPRCanjeRenglon.maxRows(), 4);
    EXPECT_EQ(f.FSPRCanjeRenglon.value(3, cn::ColIdentificacion), "21");
    EXPECT_EQ(f.FSPRCanjeRenglon.value(4, cn::ColIdentificacion), "22");
    EXPECT_EQ(f.FSPRCanjeRenglon.value(4, cn::ColAccion), "A");
    EXPECT_EQ(s().GLO_Modo, "M");
    EXPECT_EQ(s().GLO_CodigoComprobante, "NK");
}

// Delete: a note one of whose lines an invoice took up refuses; a closed kilos period disables
// Borrar; a deletion removes the note and each line's barter side and carries from its campaign.
TEST_P(NotaCanje, DeleteOnlyANoteNotInvoiced) {
    grabarAlta();
    if (HasFatalFailure()) return;
    {
        MFRMNotaCanjeRenglon& f = abrir("B");
        EXPECT_TRUE(f.SCMDGrabar.enabled());
        EXPECT_EQ(f.FSPRCanjeRenglon.value(1, cn::ColPedidoTipo), "NK");
    }
    form_.reset();
    prueba::fila(*admin, "CIERRESKILOS",
                 {{"CIK_CODIGOUEN", Value(i16(1))}, {"CIK_ANIOMESCIERRE", Value("202403")}});
    host_.expectMessage("No se Permite Eliminar", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(abrir("B").SCMDGrabar.enabled());
    form_.reset();
    admin->execute("DELETE FROM CIERRESKILOS");

    // An invoice completing line 2's row moves the note to the barter columns.
    admin->execute(
        "UPDATE APLIFACVTAREMITO SET ARF_NKTIPO = ARF_FACTURATIPO, ARF_NKCODIGO = ARF_FACTURACODIGO, "
        "ARF_NKLETRA = "
        "ARF_FACTURALETRA, ARF_NKSUCURSAL = ARF_FACTURASUCURSAL, ARF_NKNUMERO = ARF_FACTURANUMERO, "
        "ARF_NKRENGLON = "
        "ARF_FACTURARENGLON, ARF_NKFECHA = ARF_FACTURAFECHA, ARF_FACTURATIPO = 'FA', ARF_FACTURACODIGO = "
        "'FV' WHERE "
        "ARF_PEDIDONUMERO = 2");
    host_.expectMessage(ui::MsgIcon::Critical, "No se Puede Borrar porque se encuentra Facturado",
                        ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(abrir("B").SCMDGrabar.enabled());
    form_.reset();
    admin->execute(
        "UPDATE APLIFACVTAREMITO SET ARF_FACTURATIPO = ARF_NKTIPO, ARF_FACTURACODIGO = ARF_NKCODIGO, "
        "ARF_NKTIPO = "
        "NULL, ARF_NKCODIGO = NULL, ARF_NKLETRA = NULL, ARF_NKSUCURSAL = NULL, ARF_NKNUMERO = NULL, "
        "ARF_NKRENGLON = "
        "NULL, ARF_NKFECHA = NULL WHERE ARF_PEDIDONUMERO = 2");

    MFRMNotaCanjeRenglon& f = abrir("B");
    ASSERT_TRUE(f.SCMDGrabar.enabled());
    f.SCMDGrabar_Click();
    EXPECT_EQ(s().GLO_Respuesta, Value(true));
    for (const char* t : {"NOTACANJECABEZA", "NOTACANJERENGLON"}) EXPECT_EQ(filas(t), 0) << t;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO IS NOT NULL"), 0);
    // The remittances stay pending whole (each in the part the note took and the rest it left).
    EXPECT_DOUBLE_EQ(admin->scalar("SELECT SUM(ARF_REMITOCANTIDAD) FROM APLIFACVTAREMITO").toDouble(), 30);
    EXPECT_EQ(saldos_, (std::vector<Saldo>{{1, 2023}}));
}

// The workbook: copied from the template the first time only, opened by the desktop's program twice.
TEST_P(NotaCanje, PlanillaCopiesTheTemplateOnceAndOpensTheSameWorkbook) {
    grabarAlta();
    if (HasFatalFailure()) return;
    const std::filesystem::path carpeta = std::filesystem::path(s().GLO_Path) / "Plantillas";
    std::filesystem::create_directories(carpeta);
    std::ofstream(carpeta / "PlantillaCanje.XLS") << "plantilla";
    MFRMNotaCanjeRenglon& f = abrir("M");
    EXPECT_TRUE(f.SCMDPlanilla.visible());
    std::vector<std::filesystem::path> abiertos;
    f.AbrirPlanilla = [&](const std::filesystem::path& p) {
        abiertos.push_back(p);
        os::ResultadoProceso r;
        r.iniciado = true;
        r.codigoSalida = 0;
        return r;
    };
    const std::filesystem::path nota = carpeta / "010100NK01000007.XLS";
    EXPECT_EQ(f.ArchivoPlanilla(), nota);
    f.SCMDPlanilla_Click();
    std::ofstream(nota, std::ios::app) << " con datos del usuario";
    f.SCMDPlanilla_Click();
    EXPECT_EQ(abiertos, (std::vector<std::filesystem::path>{nota, nota}));
    std::ifstream leido(nota);
    std::string contenido((std::istreambuf_iterator<char>(leido)), {});
    EXPECT_EQ(contenido, "plantilla con datos del usuario");
}

// The print takes its rows from the listing called with typed values; the PDF shows the note.
TEST_P(NotaCanje, ThePrintCallsTheListingWithTypedValues) {
    grabarAlta();
    if (HasFatalFailure()) return;
    MFRMNotaCanjeRenglon& f = abrir("C");
    const std::vector<Value> v = f.ArgumentosListado();
    const std::vector<db::Type> tipos = {db::Type::Text,  db::Type::Text, db::Type::Text,  db::Type::Int16,
                                         db::Type::Int32, db::Type::Text, db::Type::Int16, db::Type::Int32};
    ASSERT_EQ(v.size(), tipos.size());
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].type(), tipos[i]) << i;
    EXPECT_EQ(v[5].toText(), "20240305");
    s().GLO_ReporteComprobante = "ComprobanteNotaCanje.rpt";
    f.DestinoImpresion = "E";
    f.ArchivoExportacion = (std::filesystem::path(s().GLO_Path) / "nota.pdf").string();
    std::filesystem::create_directories(s().GLO_Path);
    f.Imprimir();
    ASSERT_TRUE(std::filesystem::exists(f.ArchivoExportacion));
    const std::string txt = f.ArchivoExportacion + ".txt";
    ASSERT_EQ(std::system(("pdftotext -layout '" + f.ArchivoExportacion + "' '" + txt + "'").c_str()), 0);
    std::ifstream leido(txt);
    const std::string texto((std::istreambuf_iterator<char>(leido)), {});
    for (const char* t : {"Nota de Canje NK X 1-7", "O'Neil, Hnos.", "SOJA", "Semilla de soja", "255"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
}

// What a refused save must leave: nothing of the note written, the form open with Grabar enabled.
void nadaEscrito(MFRMNotaCanjeRenglon& f, db::Connection& admin) {
    for (const char* t : {"NOTACANJECABEZA", "NOTACANJERENGLON", "AUDITORIA"})
        EXPECT_EQ(admin.scalar(std::string("SELECT COUNT(*) FROM ") + t).toInt32(), 0) << t;
    EXPECT_EQ(
        admin.scalar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO IS NOT NULL").toInt32(), 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.SCMDGrabar.enabled());
}

// The save re-checks what the cells and boxes let through while typing: each bad value refused with the
// note's box naming the field (and the line), nothing written, and the value still as typed.
TEST_P(NotaCanje, TheSaveRefusesWhatNoColumnOrLineRuleTakesNamingTheField) {
    struct Caso {
        const char* campo;  // the grid's "canje" or "relacion" at `fila`, or a box
        int fila;
        std::string valor, aviso;
    };
    const std::string kCanje = "Cantidad a Canjear del renglón ";
    const std::string kLoEntregado = ": debe ser mayor que 0 y menor o igual a lo entregado (3).";
    const std::vector<Caso> casos = {
        {"canje", 1, "4", "Valor inválido en " + kCanje + "1" + kLoEntregado},
        {"canje", 2, "99999999999", "Valor inválido en " + kCanje + "2" + kLoEntregado},
        {"canje", 3, "-3", "Valor inválido en " + kCanje + "3" + kLoEntregado},
        {"relacion", 1, "-1", "Valor inválido en Relación del renglón 1: no puede ser negativo."},
        {"relacion", 2, "1e15", "Valor inválido en Relación del renglón 2: no es un número."},
        {"relacion", 3, "100000000000000",
         "Valor inválido en Relación del renglón 3: supera el máximo de 9,999,999,999,999.99."},
        {"carga", 0, "99999", "Valor inválido en Carga: la carga 99999 no existe."},
        {"carga", 0, "-1", "Valor inválido en Carga: la carga -1 no existe."},
        {"carga", 0, "3", "Valor inválido en Carga: la carga 3 no existe."},
        {"precio", 0, "-5", "Valor inválido en Precio: no puede ser negativo."},
        {"precio", 0, "1e15", "Valor inválido en Precio: no es un número."},
        {"cambio", 0, "-1", "Valor inválido en Cotización: no puede ser negativo."},
        {"observaciones", 0, std::string(300, 'A'),
         "Valor inválido en Observaciones: tienen 300 caracteres y caben 255."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.valor.substr(0, 20));
        form_.reset();
        seleccion_ = std::make_unique<SeleccionSustituta>(host_);
        MFRMNotaCanjeRenglon& f = alta();
        const std::string campo = c.campo;
        ui::Edit* caja = nullptr;
        if (campo == "carga") caja = &f.FPLICodigoCarga;
        if (campo == "precio") caja = &f.FPDSPrecioproductor;
        if (campo == "cambio") caja = &f.FPDSCotizacionDolar;
        if (campo == "observaciones") caja = &f.FPMEObservaciones;
        const int col = campo == "canje" ? cn::ColCanje : cn::ColRelacion;
        if (caja)
            caja->setText(c.valor);
        else
            f.FSPRCanjeRenglon.setValue(c.fila, col, c.valor);
        const std::string tipeado = caja ? caja->text() : f.FSPRCanjeRenglon.value(c.fila, col);
        host_.expectMessage(ui::MsgIcon::Exclamation, c.aviso, ui::MsgResult::OK, "Atención");
        f.SCMDGrabar_Click();
        EXPECT_EQ(s().GLO_Respuesta, Value(false));
        nadaEscrito(f, *admin);
        EXPECT_EQ(caja ? caja->text() : f.FSPRCanjeRenglon.value(c.fila, col), tipeado);
        EXPECT_EQ(f.FSPRCanjeRenglon.maxRows(), 3);
    }
    // The same note as typed saves once the values are good again: 255 characters of observations fit.
    form_.reset();
    seleccion_ = std::make_unique<SeleccionSustituta>(host_);
    MFRMNotaCanjeRenglon& f = alta();
    f.FPMEObservaciones.setText(std::string(255, 'A'));
    f.SCMDGrabar_Click();
    EXPECT_EQ(s().GLO_Respuesta, Value(true));
    EXPECT_EQ(admin->scalar("SELECT CNC_OBSERVACIONES FROM NOTACANJECABEZA").toText(), std::string(255, 'A'));
}

// Modify: a stored line's changed relation is checked as a new line's is; the stored note stays as it was.
TEST_P(NotaCanje, ModifyRefusesANegativeRelationOfAStoredLine) {
    grabarAlta();
    if (HasFatalFailure()) return;
    MFRMNotaCanjeRenglon& f = abrir("M");
    ASSERT_EQ(f.FSPRCanjeRenglon.maxRows(), 3);
    f.FSPRCanjeRenglon.setActiveCell(2, cn::ColRelacion);
    f.FSPRCanjeRenglon.setValue(2, cn::ColRelacion, "-2");
    f.FSPRCanjeRenglon.onGridChange(cn::ColRelacion, 2);
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "Valor inválido en Relación del renglón 2: no puede ser negativo.", ui::MsgResult::OK,
                        "Atención");
    f.SCMDGrabar_Click();
    EXPECT_EQ(s().GLO_Respuesta, Value(false));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.FSPRCanjeRenglon.value(2, cn::ColRelacion), "-2");
    EXPECT_DOUBLE_EQ(
        admin->scalar("SELECT RNC_RELACIONCANJE FROM NOTACANJERENGLON WHERE RNC_NUMERORENGLON = 2")
            .toDouble(),
        2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M'"), 0);
    EXPECT_TRUE(saldos_.empty());
}

// A line whose application row another note or an invoice took while the note was typed (or that is
// gone) is refused naming the line, its remittance and the voucher that holds it; nothing is written.
TEST_P(NotaCanje, ALineTakenMeanwhileNamesTheLineAndTheVoucherThatHoldsIt) {
    const std::string kRenglon2 = "El renglón 2 de la Nota de Canje (remito RP R 0001-00000502, renglón 1)";
    const std::string kVolver =
        ", mientras se cargaba la nota. Quítelo y vuelva a elegir los renglones pendientes.";
    struct Caso {
        const char* toma;
        std::string aviso;
    } casos[] = {
        {"ARF_FACTURATIPO = 'NK', ARF_FACTURACODIGO = 'NK', ARF_FACTURALETRA = 'X', ARF_FACTURASUCURSAL = 1, "
         "ARF_FACTURANUMERO = 9, ARF_FACTURARENGLON = 2",
         kRenglon2 + " ya fue aplicado por NK X 0001-00000009, renglón 2" + kVolver},
        {"ARF_FACTURATIPO = 'FA', ARF_FACTURACODIGO = 'FV', ARF_FACTURALETRA = 'A', ARF_FACTURASUCURSAL = 3, "
         "ARF_FACTURANUMERO = 120, ARF_FACTURARENGLON = 1",
         kRenglon2 + " ya fue aplicado por FV A 0003-00000120, renglón 1" + kVolver},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.toma);
        form_.reset();
        seleccion_ = std::make_unique<SeleccionSustituta>(host_);
        MFRMNotaCanjeRenglon& f = alta();
        admin->execute(std::string("UPDATE APLIFACVTAREMITO SET ") + c.toma +
                       " WHERE TRA_IDENTIFICACION = 2");
        host_.expectMessage(ui::MsgIcon::Exclamation, c.aviso, ui::MsgResult::OK, "Atención");
        f.SCMDGrabar_Click();
        EXPECT_EQ(s().GLO_Respuesta, Value(false));
        for (const char* t : {"NOTACANJECABEZA", "NOTACANJERENGLON", "AUDITORIA"})
            EXPECT_EQ(filas(t), 0) << t;
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO = 'NK' AND ARF_FACTURANUMERO "
                   "= 7"),
            0);
        EXPECT_TRUE(f.isVisible());
        admin->execute(
            "UPDATE APLIFACVTAREMITO SET ARF_FACTURATIPO = NULL, ARF_FACTURACODIGO = NULL, ARF_FACTURALETRA "
            "= "
            "NULL, ARF_FACTURASUCURSAL = NULL, ARF_FACTURANUMERO = NULL, ARF_FACTURARENGLON = NULL WHERE "
            "TRA_IDENTIFICACION = 2");
    }
    form_.reset();
    seleccion_ = std::make_unique<SeleccionSustituta>(host_);
    MFRMNotaCanjeRenglon& f = alta();
    admin->execute("DELETE FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = 1");
    host_.expectMessage(
        ui::MsgIcon::Exclamation,
        "El renglón 1 de la Nota de Canje (remito RP R 0001-00000501, renglón 1) ya no está "
        "pendiente de aplicar: otro comprobante lo tomó mientras se cargaba la nota. Quítelo y "
        "vuelva a elegir los renglones pendientes.",
        ui::MsgResult::OK, "Atención");
    f.SCMDGrabar_Click();
    EXPECT_EQ(s().GLO_Respuesta, Value(false));
    EXPECT_EQ(filas("NOTACANJECABEZA"), 0);
}

}  // namespace

namespace {

// The save from its record, with no form, held to the values its rules fix: on a pre-numbered book
// the book's next number, not the one typed, given back for the form to show once committed; each
// line numbered from 1 completing its application row on the invoice side with the afectación "D";
// the audit row of the add. (The number typed of a book that does not number is the form's test.)
TEST_P(NotaCanje, TheRecordsSaveOnAPreNumberedBook) {
    MFRMNotaCanjeRenglon& f = alta();
    ASSERT_TRUE(f.ValidarNotaCanje());
    // The book numbers its notes (marked once the form has loaded it, as its expiry is not the matter).
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 1 WHERE TCO_TIPO = 'NK'");
    cn::NotaCanjeAGrabar nota = f.ArmarNotaCanjeAGrabar();
    ASSERT_EQ(nota.clave.Numero, 7);
    nota.prenumerado = true;
    cn::NumerosNotaCanje n;
    ASSERT_TRUE(cn::GrabarNotaCanje(s(), nota, n));
    EXPECT_EQ(n.numero, 8);
    EXPECT_EQ(s().GLO_NumeroComprobante, 8) << "the session's key is the stored note's";
    EXPECT_EQ(f.FPLINumeroComprobante.value(), "7");  // the save from the record leaves the form alone
    EXPECT_EQ(contar("SELECT CNC_NUMEROCOMPROBANTE FROM NOTACANJECABEZA"), 8);
    EXPECT_EQ(contar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NK'"), 8);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM NOTACANJERENGLON WHERE RNC_NUMEROCOMPROBANTE = 8"), 3);
    db::RecordSet a = admin->query(
        "SELECT ARF_FACTURARENGLON, ARF_AFECTACION, ARF_FACTURACODIGO FROM APLIFACVTAREMITO WHERE "
        "ARF_FACTURANUMERO = 8 ORDER BY ARF_FACTURARENGLON");
    for (int i = 1; i <= 3; ++i, a.moveNext()) {
        ASSERT_FALSE(a.eof());
        EXPECT_EQ(a[0].toInt32(), i);
        EXPECT_EQ(a[1].toText(), "D");
        EXPECT_EQ(a[2].toText(), "NK");
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'A'"), 1);

    // A new note that fails leaves the session's key as it was before the save; on a book at its
    // start the first number is 1.
    admin->execute("DELETE FROM NOTACANJECABEZA");
    admin->execute("DELETE FROM NOTACANJERENGLON");
    admin->execute(
        "UPDATE APLIFACVTAREMITO SET ARF_FACTURATIPO = NULL, ARF_FACTURACODIGO = NULL, "
        "ARF_FACTURALETRA = NULL, ARF_FACTURASUCURSAL = NULL, ARF_FACTURANUMERO = NULL, "
        "ARF_FACTURARENGLON = NULL, ARF_FACTURAFECHA = NULL");
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 0 WHERE TCO_TIPO = 'NK'");
    {
        prueba::CatalogoConFallaEn catalogo("Alta_Notacanjerenglon", 1, 547);
        const db::Catalogue* antes = s().Catalogo;
        s().Catalogo = catalogo.get();
        s().GLO_NumeroComprobante = 99;
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", ui::MsgResult::OK);
        EXPECT_FALSE(cn::GrabarNotaCanje(s(), nota, n));
        s().Catalogo = antes;
    }
    EXPECT_EQ(s().GLO_NumeroComprobante, 99);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM NOTACANJECABEZA"), 0);
    ASSERT_TRUE(cn::GrabarNotaCanje(s(), nota, n));
    EXPECT_EQ(n.numero, 1);
    EXPECT_EQ(contar("SELECT CNC_NUMEROCOMPROBANTE FROM NOTACANJECABEZA"), 1);

    // A book that has given its final number refuses the next note: its own box naming it, once,
    // and nothing stored.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 1 WHERE TCO_TIPO = 'NK'");
    host_.expectMessage("no tiene más números: ya dio el 1, su número final.", ui::MsgResult::OK);
    EXPECT_FALSE(cn::GrabarNotaCanje(s(), nota, n));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM NOTACANJECABEZA"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM NOTACANJERENGLON WHERE RNC_NUMEROCOMPROBANTE <> 1"), 0);
    EXPECT_EQ(contar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NK'"), 1);
}

}  // namespace
