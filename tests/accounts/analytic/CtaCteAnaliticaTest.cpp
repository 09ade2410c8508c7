// The analytic current-account query headless on both engines: the menu's opening, the header checks,
// the amounts by currency mode, the totals and the balance before the from-date, the paging, the
// source documents, and the listing with its work rows, lock, failures and PDF.
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "business/DocumentosOrigen.h"
#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/accounts/statement/Resumen.h"
#include "tests/support/Aperturas.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Scratch.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/Registro.h"

#include <functional>
#include <optional>
#include <utility>

namespace {

using accounts::IEMFRMCtaCteAnalitica;
using db::Value;
using resumentest::dia;
using resumentest::Movimiento;

class CtaCteAnalitica : public resumentest::Resumen {
  protected:
    void SetUp() override {
        Resumen::SetUp();
        if (IsSkipped()) return;
        lib_ = std::make_unique<forms::Libreria>(host_);
    }
    void TearDown() override {
        if (q_) q_->unload();
        q_.reset();
        if (s_) s_->Catalogo = &db::Catalogue::global();
        Resumen::TearDown();
        lib_.reset();
    }

    // The query as the menu opens it, not modally, so that the test drives it; with an account it
    // comes preset and locked, as a caller that names one opens it.
    IEMFRMCtaCteAnalitica& abrirConsulta(std::int32_t cuenta = 0, const std::string& nombre = "") {
        if (q_) q_->unload();
        q_ = std::make_unique<IEMFRMCtaCteAnalitica>(s());
        q_->Reportes = reportes_.get();
        q_->Action = 4;
        q_->primeractivacion = true;
        if (cuenta) {
            q_->FI_UenCuenta = 1;
            q_->FI_CodigoCuenta = cuenta;
            q_->FI_NombreCuenta = nombre.empty() ? "Agro Norte S.A." : nombre;
        }
        q_->show();
        return *q_;
    }
    // Gives the grid the focus: the totals pass and the reload.
    static void cargar(IEMFRMCtaCteAnalitica& q) {
        q.requestFocus(q.FmskFechaDesde);
        q.requestFocus(q.Ssprtabla);
    }
    // An instalment of account 10; class, rate, paid part and carátula set after the insert.
    void cuota(std::int32_t numero, const std::string& afectacion, const std::string& importe,
               std::int16_t moneda = 1, const std::string& local = "", std::int16_t nroCuota = 1,
               db::DateTime fecha = dia(10, 2, 2024), std::int32_t agrupacion = 1) {
        Movimiento m;
        m.numero = numero;
        m.fechaCbte = fecha;
        m.fechaDeuda = fecha;
        m.cuota = nroCuota;
        m.afectacion = afectacion;
        m.moneda = moneda;
        m.importeMoneda = importe;
        m.importe = local.empty() ? importe : local;
        m.agrupacion = agrupacion;
        mov(m);
    }
    void actualizar(std::int32_t numero, const std::string& asignaciones, db::Params p = {}) {
        p.push_back(Value(numero));
        admin->execute("UPDATE IECTASCTES SET " + asignaciones + " WHERE DEU_NUMEROCBANTE = ?", p);
    }
    void pago(std::int32_t numero, std::int16_t nroCuota, std::int32_t nroPago, const std::string& moneda,
              const std::string& local, std::int16_t sucursal = 0, std::int32_t caratula = 0,
              db::DateTime emitido = {}) {
        admin->execute(
            "INSERT INTO IECTASCTESPG (PAG_TIPOENTIDAD, PAG_CODIGOUEN, PAG_CODIGOMAE, PAG_CODIGOCTACTE, "
            "PAG_TIPOCONCTACTE, PAG_CONCEPTOCTACTE, PAG_LETRACBANTE, PAG_PUNTOVENTACBANTE, PAG_NUMEROCBANTE, "
            "PAG_FECHACBANTE, PAG_CUOTA, PAG_NROPAGO, PAG_FECHAPAGO, PAG_MONEDA, PAG_IMPORTEMONEDA, "
            "PAG_IMPORTELOCAL, PAG_SUCURSAL, PAG_CARATULA, PAG_NROIMPUTACION) SELECT DEU_TIPOENTIDAD, "
            "DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_CODIGOCTACTE, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, "
            "DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, DEU_CUOTA, ?, ?, "
            "DEU_MONEDA, ?, ?, ?, ?, 1 FROM IECTASCTES WHERE DEU_NUMEROCBANTE = ? AND DEU_CUOTA = ?" +
                std::string(emitido.valid() ? " AND DEU_FECHACBANTE = ?" : ""),
            emitido.valid()
                ? db::Params{Value(nroPago), Value(dia(20, 2, 2024)), Value(*db::Currency::parse(moneda)),
                             Value(*db::Currency::parse(local)), Value(sucursal), Value(caratula),
                             Value(numero), Value(nroCuota), Value(emitido)}
                : db::Params{Value(nroPago), Value(dia(20, 2, 2024)), Value(*db::Currency::parse(moneda)),
                             Value(*db::Currency::parse(local)), Value(sucursal), Value(caratula),
                             Value(numero), Value(nroCuota)});
    }
    // Debit, credit, the cancelled mark and the balance of a grid row.
    static std::vector<std::string> importes(const IEMFRMCtaCteAnalitica& q, int fila) {
        std::vector<std::string> v;
        for (int c : {IEMFRMCtaCteAnalitica::ColDebe, IEMFRMCtaCteAnalitica::ColHaber,
                      IEMFRMCtaCteAnalitica::ColCancelada, IEMFRMCtaCteAnalitica::ColSaldo})
            v.push_back(q.Ssprtabla.value(fila, c));
        return v;
    }
    // The totals of the instalments `filas` lists, walked one by one with each one's own amounts: those
    // of grouping `agrupacion` (0: every one) from `desde` ("yyyymmdd", "" for none) on, the open balance
    // of those before it, and how many were walked.
    accounts::TotalesCtaCte recorridos(const accounts::FiltroCtaCte& filas, const accounts::OpcionesMoneda& o,
                                       std::int32_t agrupacion, const std::string& desde) {
        const std::string inicio = desde.empty() ? "00000000" : desde;
        accounts::TotalesCtaCte t;
        for (db::RecordSet rs = accounts::AbrirConsultaCtaCte(s(), filas); !rs.eof(); rs.moveNext()) {
            const accounts::ImportesCuota i = accounts::CalcularImportesCuota(accounts::LeerCuota(rs, 1), o);
            const bool deudor = rs["DEU_AFECTACION"].toText() == "D";
            const db::Value fecha = rs["DEU_FECHACBANTE"];
            const std::string dia = fecha.isNull() ? "" : fecha.toDate().yyyymmdd();
            const bool enGrupo = agrupacion == 0 || rs["DEU_AGRUPACION"].toInt32Or(0) == agrupacion;
            const db::Currency abierto = deudor ? i.abierto : db::Currency{} - i.abierto;
            if (enGrupo && dia >= inicio) {
                t.debe = t.debe + (deudor ? i.importe : i.pagado);
                t.haber = t.haber + (deudor ? i.pagado : i.importe);
                t.saldo = t.saldo + abierto;
            }
            if (dia < inicio) t.anterior = t.anterior + abierto;
            ++t.cantidad;
        }
        t.saldo = t.saldo + t.anterior;
        return t;
    }
    static std::string numero(const ui::DecimalBox& b) {
        return db::Currency::parse(b.value()).value_or(db::Currency{}).toString();
    }
    std::unique_ptr<forms::Libreria> lib_;
    std::unique_ptr<IEMFRMCtaCteAnalitica> q_;
};

ORV_ON_BOTH_ENGINES(CtaCteAnalitica);

TEST_P(CtaCteAnalitica, TheMenuItemOpensTheQueryWithItsPresets) {
    // Each check box and option as "1"/"0" (ticked) and "e"/"d" (enabled), the rate box's value and
    // state, the quotes button's state and the from-date's text and state.
    auto estado = [](IEMFRMCtaCteAnalitica& q) {
        auto marca = [](const ui::Control& c, bool valor) {
            return std::string(valor ? "1" : "0") + (c.enabled() ? "e" : "d");
        };
        return std::vector<std::string>{marca(q.SchkNoCancelados, q.SchkNoCancelados.value()),
                                        marca(q.SchkPorFechaVencimiento, q.SchkPorFechaVencimiento.value()),
                                        marca(q.SOPTPesos, q.SOPTPesos.value()),
                                        marca(q.SOPTSoloPesos, q.SOPTSoloPesos.value()),
                                        marca(q.SOPTDolares, q.SOPTDolares.value()),
                                        marca(q.SchkCambioOriginal, q.SchkCambioOriginal.value()),
                                        q.FdblCambio.value() + (q.FdblCambio.enabled() ? "e" : "d"),
                                        q.ScmdCambios.enabled() ? "e" : "d",
                                        q.FmskFechaDesde.text() + (q.FmskFechaDesde.enabled() ? "e" : "d")};
    };
    struct Caso {
        const char* que;
        Value noCancelados, porVencimiento, enMoneda;
        const char* desde;
        std::vector<std::string> estado;
    };
    // The menu's action row first: a false FI_NoCancelados and a true FI_EnMoneda, as it carries them.
    const Caso casos[] = {
        {"menu",
         Value(false),
         Value(false),
         Value(true),
         "",
         {"1e", "0e", "1e", "0e", "0e", "1e", "1d", "d", "e"}},
        {"checks fixed ticked, in $",
         Value(std::int32_t{1}),
         Value(std::int32_t{1}),
         Value(std::int32_t{0}),
         "",
         {"1d", "1d", "1e", "0d", "0d", "1e", "1d", "d", "e"}},
        {"checks fixed clear, only $, from a date",
         Value(std::int32_t{2}),
         Value(std::int32_t{2}),
         Value(std::int32_t{1}),
         "20240201",
         {"0d", "0d", "0d", "1e", "0d", "0d", "1d", "d", "01/02/2024d"}},
        {"only U$S",
         Value(std::int32_t{0}),
         Value(std::int32_t{0}),
         Value(std::int32_t{2}),
         "",
         {"1e", "0e", "0d", "0d", "1e", "0d", "1d", "d", "e"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        bool mostrada = false;
        host_.onModal("IEMFRMCtaCteAnalitica", [&](ui::Form& f) {
            mostrada = true;
            auto& q = dynamic_cast<IEMFRMCtaCteAnalitica&>(f);
            EXPECT_EQ(q.caption(), "Consulta de Cuenta Corriente Analítica");
            EXPECT_EQ(estado(q), c.estado);
            EXPECT_TRUE(q.FintUenCuenta.enabled());
            for (ui::Button* b : {&q.SCMDConsultar, &q.ScmdDetallePagos, &q.ScmdListar})
                EXPECT_FALSE(b->enabled());
            EXPECT_TRUE(q.Ssprtabla.colHidden(IEMFRMCtaCteAnalitica::ColCancelada));
            // Without an account the groupings are all of them, "Todas" chosen.
            EXPECT_TRUE(q.McboAgrupacion.enabled());
            EXPECT_EQ(q.McboAgrupacion.listIndex(), 0);
            EXPECT_EQ(q.McboAgrupacion.text(), "Todas");
            EXPECT_TRUE(q.ScmdSalir.isCancel()) << "Escape closes it from any box";
            q.clickControl(q.ScmdSalir);
        });
        forms::Apertura a{s(), "IEMFRMCtaCteAnalitica"};
        a.propiedades = {{"Action", Value(std::int16_t{4})},
                         {"primeractivacion", Value(true)},
                         {"FI_UenCuenta", Value(std::int16_t{0})},
                         {"FI_CodigoCuenta", Value(std::int32_t{0})},
                         {"FI_NombreCuenta", Value("")},
                         {"FI_NoCancelados", c.noCancelados},
                         {"FI_PorFechaVencimiento", c.porVencimiento},
                         {"FI_EnMoneda", c.enMoneda},
                         {"FI_Cambio", Value(std::int16_t{0})},
                         {"FI_FechaDesde", Value(c.desde)}};
        EXPECT_TRUE(forms::Aperturas::global().EstaRegistrado("IEMFRMCtaCteAnalitica"));
        forms::AbrirFormularioOAvisar(a);
        EXPECT_TRUE(mostrada);
    }
    // Its words, its columns and its rows.
    auto& q = abrirConsulta();
    const std::pair<std::string, const char*> textos[] = {
        {q.SchkNoCancelados.caption(), "Movimientos No Cancelados"},
        {q.SchkPorFechaVencimiento.caption(), "Por Fecha Vencimiento"},
        {q.SchkDetalleImputaciones.caption(), "Detalle de Imputaciones"},
        {q.MLBLDebe.caption(), "Debe"},
        {q.MLBLHaber.caption(), "Haber"},
        {q.MLBLSaldo.caption(), "Saldo"},
        {q.MLBLSaldoAnterior.caption(), "Saldo Anterior:"},
        {q.MLBLSaldoGlobal.caption(), "Saldo Global en Pesos"},
        {q.SCMDConsultar.caption(), "&Consultar"},
        {q.ScmdDetallePagos.caption(), "&Detalle Pagos Aplicados"},
        {q.ScmdListar.caption(), "Listar"},
        {q.MLBLCuenta.caption(), "Cuenta :"},
        {q.ScmdAyuCuenta.caption(), "..."},
        {q.MLBLAgrupacion.caption(), "Agrupación :"},
        {q.MLBLFechaDesde.caption(), "Desde Fecha : "},
        {q.SfrmMoneda.caption(), "Moneda"},
        {q.SOPTPesos.caption(), "$"},
        {q.SOPTSoloPesos.caption(), "Sólo $"},
        {q.SOPTDolares.caption(), "Sólo U$S"},
        {q.SchkCambioOriginal.caption(), "A C. Original"},
        {q.MLBLCambio.caption(), "Cambio:"},
        {q.ScmdCambios.caption(), "Cot."},
        {q.ScmdSalir.caption(), "&Salir"}};
    for (const auto& [caption, texto] : textos) EXPECT_EQ(caption, texto);
    // The account's name is shown only, out of the tab order.
    EXPECT_TRUE(q.FtxtNombreCuenta.readOnly());
    EXPECT_FALSE(q.FtxtNombreCuenta.tabStop());
    const std::vector<std::string> cabeceras = {"Fecha",       "Vencimiento", "Agr.", "Tipo",
                                                "Comprobante", "Cta",         "D/C",  "Mo",
                                                "Debe",        "Haber",       "",     "Saldo"};
    const double anchos[] = {10, 10, 4, 7, 20, 3, 3, 3, 10, 10};
    for (int c = 1; c <= 12; ++c) {
        EXPECT_EQ(q.Ssprtabla.columnHeader(c), cabeceras[static_cast<std::size_t>(c - 1)]) << c;
        if (c <= 10)
            EXPECT_EQ(q.Ssprtabla.colWidth(c), static_cast<int>(anchos[c - 1] * ui::Grid::TwipsPerChar + 0.5))
                << c;
        else
            EXPECT_FALSE(q.Ssprtabla.colWidthGiven(c)) << c << ": the balance takes what the others leave";
    }
    for (const auto& fila :
         {std::vector<const ui::Control*>{&q.SchkNoCancelados, &q.SchkPorFechaVencimiento,
                                          &q.SchkDetalleImputaciones},
          std::vector<const ui::Control*>{&q.MLBLDebe, &q.FdblDebe, &q.MLBLHaber, &q.FdblHaber, &q.MLBLSaldo,
                                          &q.FdblSaldo},
          std::vector<const ui::Control*>{&q.MLBLSaldoAnterior, &q.FdblSaldoAnterior, &q.MLBLSaldoGlobal,
                                          &q.FdblSaldoGlobal, &q.Pgbdeuda},
          std::vector<const ui::Control*>{&q.SCMDConsultar, &q.ScmdDetallePagos, &q.ScmdListar,
                                          &q.ScmdSalir}})
        for (const ui::Control* c : fila) EXPECT_EQ(c->layoutRow(), fila.front()->layoutRow()) << c->name();
    EXPECT_NE(q.MLBLDebe.layoutRow(), q.MLBLSaldoAnterior.layoutRow());
    EXPECT_FALSE(q.Pgbdeuda.visible()) << "the progress shows while the listing is written only";
}

TEST_P(CtaCteAnalitica, TheHeaderChecksRefuseWithTheirMessages) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar, deshacer;
        std::function<void(IEMFRMCtaCteAnalitica&)> escribir;
        std::string mensaje;
        bool cuentaRechazada;  // the grid stays inactive
        const char* titulo = "Mensaje de Validacion";
    };
    auto uen = [](std::int16_t u) {
        return [u](IEMFRMCtaCteAnalitica& q) {
            q.requestFocus(q.FintUenCuenta);
            q.FintUenCuenta.setText(std::to_string(u));
            q.requestFocus(q.FintCodigoCuenta);
        };
    };
    auto cuentaTipeada = [uen](std::int32_t cuenta) {
        return [uen, cuenta](IEMFRMCtaCteAnalitica& q) {
            uen(1)(q);
            q.FintCodigoCuenta.setText(std::to_string(cuenta));
            q.requestFocus(q.FmskFechaDesde);
        };
    };
    auto nada = [] {};
    const Caso casos[] = {
        {"uen", nada, nada, uen(99), "Uen Inexistente", true},
        {"restriccion",
         [this] {
             admin->execute(
                 "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
                 "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (1, 'ANA', "
                 "'1', '1', '10', 'C', 'E')");
         },
         [this] { admin->execute("DELETE FROM SEG_USUARIOSRESTRICCIONES"); }, cuentaTipeada(10),
         "Acceso Denegado por Módulo de Seguridad", true},
        {"restricciones ilegibles",
         [this] { admin->execute("ALTER TABLE SEG_USUARIOSRESTRICCIONES RENAME TO SEG_RESTR_OCULTA"); },
         [this] { admin->execute("ALTER TABLE SEG_RESTR_OCULTA RENAME TO SEG_USUARIOSRESTRICCIONES"); },
         cuentaTipeada(10), "Acceso Denegado por Módulo de Seguridad", true},
        {"cuenta", nada, nada, cuentaTipeada(999), "Cuenta Inexistente", true},
        {"fecha", nada, nada,
         [cuentaTipeada](IEMFRMCtaCteAnalitica& q) {
             cuentaTipeada(10)(q);
             q.FmskFechaDesde.setText("31022020");
             q.requestFocus(q.SchkNoCancelados);
         },
         "Fecha Inválida", false},
        {"cambio", nada, nada,
         [cuentaTipeada](IEMFRMCtaCteAnalitica& q) {
             cuentaTipeada(10)(q);
             q.requestFocus(q.SchkCambioOriginal);
             q.clickControl(q.SchkCambioOriginal);
             EXPECT_TRUE(q.FdblCambio.enabled());
             q.requestFocus(q.FdblCambio);
             q.FdblCambio.setValue("0");
             q.requestFocus(q.SchkNoCancelados);
         },
         "El dato CAMBIO es obligatorio.", false},
        // A check that cannot be made refuses the field with the error.
        {"uen ilegible", [this] { admin->execute("ALTER TABLE UEN RENAME TO UEN_OCULTA"); },
         [this] { admin->execute("ALTER TABLE UEN_OCULTA RENAME TO UEN"); }, uen(1), "Numero: ", true,
         "Mensaje de Error"},
        {"cuenta ilegible",
         [this] { admin->execute("ALTER TABLE MAESTROCUENTAS RENAME TO MAESTROCUENTAS_OCULTA"); },
         [this] { admin->execute("ALTER TABLE MAESTROCUENTAS_OCULTA RENAME TO MAESTROCUENTAS"); },
         cuentaTipeada(10), "Numero: ", true, "Mensaje de Error"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        auto& q = abrirConsulta();
        host_.expectMessage(c.mensaje, ui::MsgResult::OK, c.titulo);
        c.escribir(q);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(q.Activa(), !c.cuentaRechazada);
        c.deshacer();
    }
}

TEST_P(CtaCteAnalitica, AnAccountWithoutInstalmentsDisablesTheActions) {
    auto& q = abrirConsulta(20, "Martínez, Juan");
    cargar(q);
    EXPECT_EQ(q.Ssprtabla.maxRows(), 0);
    for (ui::Button* b : {&q.SCMDConsultar, &q.ScmdDetallePagos, &q.ScmdListar}) EXPECT_FALSE(b->enabled());
    EXPECT_EQ(q.activeControl(), &q.ScmdSalir);
}

TEST_P(CtaCteAnalitica, AmountsFollowTheCurrencyMode) {
    // 1: a dollar instalment of 100 at the stored rate 95; 2: a credit of 50 with 20 applied; 3: a
    // peso instalment fully paid.
    cuota(1, "D", "100", 2, "9500");
    actualizar(1, "DEU_CAMBIO = 95");
    cuota(2, "H", "50");
    actualizar(2, "DEU_IMPORTEPAGADO = 20");
    pago(2, 1, 1, "20", "20");
    cuota(3, "D", "30");
    actualizar(3, "DEU_IMPORTEPAGADO = 30, DEU_CANCELADA = 1");
    pago(3, 1, 1, "30", "30");
    struct Caso {
        const char* modo;
        std::function<void(IEMFRMCtaCteAnalitica&)> elegir;
        std::vector<std::vector<std::string>> filas;
    };
    auto opcion = [](ui::OptionButton& (*o)(IEMFRMCtaCteAnalitica&)) {
        return [o](IEMFRMCtaCteAnalitica& q) {
            q.requestFocus(o(q));
            o(q).setValue(true);
            q.requestFocus(q.SchkNoCancelados);
        };
    };
    const Caso casos[] = {
        {"$ al cambio original",
         [](IEMFRMCtaCteAnalitica&) {},
         {{"9500", "0", "0", "9500"}, {"20", "50", "0", "-30"}, {"30", "30", "1", "0"}}},
        {"$ al cambio 100",
         [](IEMFRMCtaCteAnalitica& q) {
             q.clickControl(q.SchkCambioOriginal);
             q.requestFocus(q.FdblCambio);
             q.FdblCambio.setValue("100");
             q.requestFocus(q.SchkNoCancelados);
         },
         {{"10000", "0", "0", "10000"}, {"20", "50", "0", "-30"}, {"30", "30", "1", "0"}}},
        {"Sólo U$S",
         opcion([](IEMFRMCtaCteAnalitica& q) -> ui::OptionButton& { return q.SOPTDolares; }),
         {{"100", "0", "0", "100"}}},
        {"Sólo $",
         opcion([](IEMFRMCtaCteAnalitica& q) -> ui::OptionButton& { return q.SOPTSoloPesos; }),
         {{"20", "50", "0", "-30"}, {"30", "30", "1", "0"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        auto& q = abrirConsulta(10);
        q.SchkNoCancelados.setValue(false);
        c.elegir(q);
        cargar(q);
        ASSERT_EQ(q.Ssprtabla.maxRows(), static_cast<int>(c.filas.size()));
        for (int f = 1; f <= q.Ssprtabla.maxRows(); ++f) {
            std::vector<std::string> v = importes(q, f);
            for (std::string& t : v) t = db::Currency::parse(t).value_or(db::Currency{}).toString();
            EXPECT_EQ(v, c.filas[static_cast<std::size_t>(f - 1)]) << "row " << f;
        }
    }
    // "Movimientos No Cancelados" hides the paid instalment.
    auto& q = abrirConsulta(10);
    cargar(q);
    EXPECT_EQ(q.Ssprtabla.maxRows(), 2);
}

TEST_P(CtaCteAnalitica, TotalsTakeTheGroupingFromTheDateAndTheBalanceBeforeItEveryGrouping) {
    cuota(1, "D", "100", 1, "", 1, dia(5, 1, 2024), 1);   // before, grouping 1
    cuota(2, "D", "40", 1, "", 1, dia(6, 1, 2024), 2);    // before, grouping 2
    cuota(3, "D", "70", 1, "", 1, dia(10, 2, 2024), 1);   // from the date, grouping 1
    cuota(4, "H", "25", 1, "", 1, dia(11, 2, 2024), 1);   // from the date, grouping 1
    cuota(5, "D", "500", 1, "", 1, dia(12, 2, 2024), 2);  // from the date, grouping 2
    admin->execute(
        "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (1, 'Granos'), (2, 'Insumos')");
    admin->execute(
        "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO) "
        "VALUES "
        "(1, 10, 1, 0), (1, 10, 2, 0)");
    auto& q = abrirConsulta(10);
    cargar(q);
    EXPECT_EQ(numero(q.FdblSaldoAnterior), "0");
    EXPECT_EQ(numero(q.FdblSaldo), "685");
    EXPECT_EQ(numero(q.FdblSaldoGlobal), "685");
    q.McboAgrupacion.setListIndex(q.McboAgrupacion.findItemData(1));
    EXPECT_EQ(q.McboAgrupacion.text(), "  1 - GRANOS                        ");
    q.requestFocus(q.FmskFechaDesde);
    q.FmskFechaDesde.setText("01022024");
    q.requestFocus(q.Ssprtabla);
    EXPECT_EQ(numero(q.FdblDebe), "70");
    EXPECT_EQ(numero(q.FdblHaber), "25");
    EXPECT_EQ(numero(q.FdblSaldoAnterior), "140");
    EXPECT_EQ(numero(q.FdblSaldo), "185");
    EXPECT_EQ(q.FdblSaldo.backColor(), IEMFRMCtaCteAnalitica::kSaldoPositivo);
    ASSERT_EQ(q.Ssprtabla.maxRows(), 2);
    // The rows listed are the grouping's from the date: vouchers 3 and 4.
    for (auto [fila, numero] : {std::pair{1, "-3-"}, std::pair{2, "-4-"}})
        EXPECT_NE(q.Ssprtabla.text(fila, IEMFRMCtaCteAnalitica::ColComprobante).find(numero),
                  std::string::npos)
            << q.Ssprtabla.text(fila, IEMFRMCtaCteAnalitica::ColComprobante);
}

// The voucher's text starts with its branch: the leading digits of an identification longer than
// seven, the company's branch for one of seven or fewer.
TEST_P(CtaCteAnalitica, TheVoucherTextStartsWithTheBranchOfItsIdentification) {
    admin->execute("DELETE FROM IEEMPRESA");
    admin->execute("INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CODSUCURSAL) VALUES ('ACOPIOS', 3)");
    s().GLO_RsEmpresa = s().conexion->query("SELECT * FROM IEEMPRESA");
    cuota(1, "D", "10");
    cuota(2, "D", "20");
    actualizar(1, "TRA_IDENTIFICACION = 21234567");
    actualizar(2, "TRA_IDENTIFICACION = 1234567");
    auto& q = abrirConsulta(10);
    q.SchkNoCancelados.setValue(false);
    cargar(q);
    ASSERT_EQ(q.Ssprtabla.maxRows(), 2);
    EXPECT_EQ(q.Ssprtabla.text(1, IEMFRMCtaCteAnalitica::ColComprobante).substr(0, 4), "[2] ");
    EXPECT_EQ(q.Ssprtabla.text(2, IEMFRMCtaCteAnalitica::ColComprobante).substr(0, 4), "[3] ");
}

// Each column shows its own field of the instalment, an instalment without currency in the company's
// pesos code; "Sólo $" lists the instalments of that code, whatever code it is.
TEST_P(CtaCteAnalitica, EachColumnShowsItsOwnFieldAndOnlyPesosGoesByTheCompanysCode) {
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_MONEDAPESOS = 3");
    treasury::IECargarParametros(s());
    Movimiento m;
    m.numero = 5;
    m.fechaCbte = dia(10, 2, 2024);
    m.fechaDeuda = dia(15, 3, 2024);
    m.cuota = 2;
    m.afectacion = "H";
    m.importe = "40";
    m.agrupacion = 3;
    mov(m);
    actualizar(5, "DEU_MONEDA = NULL");
    cuota(6, "D", "10", 3);
    cuota(7, "D", "20", 1);
    auto& q = abrirConsulta(10);
    cargar(q);
    ASSERT_EQ(q.Ssprtabla.maxRows(), 3);
    auto celdas = [&q](int fila) {
        std::vector<std::string> v;
        for (int c : {IEMFRMCtaCteAnalitica::ColFecha, IEMFRMCtaCteAnalitica::ColVencimiento,
                      IEMFRMCtaCteAnalitica::ColAgrupacion, IEMFRMCtaCteAnalitica::ColTipo,
                      IEMFRMCtaCteAnalitica::ColCuota, IEMFRMCtaCteAnalitica::ColAfectacion,
                      IEMFRMCtaCteAnalitica::ColMoneda})
            v.push_back(q.Ssprtabla.text(fila, c));
        return v;
    };
    EXPECT_EQ(celdas(1),
              (std::vector<std::string>{"10/02/2024", "15/03/2024", "3", "FC-FAC", "2", "H", "3"}));
    EXPECT_EQ(celdas(2),
              (std::vector<std::string>{"10/02/2024", "10/02/2024", "1", "FC-FAC", "1", "D", "3"}));
    auto& r = abrirConsulta(10);
    r.requestFocus(r.SOPTSoloPesos);
    r.SOPTSoloPesos.setValue(true);
    cargar(r);
    ASSERT_EQ(r.Ssprtabla.maxRows(), 1);
    EXPECT_NE(r.Ssprtabla.text(1, IEMFRMCtaCteAnalitica::ColComprobante).find("-6-"), std::string::npos)
        << r.Ssprtabla.text(1, IEMFRMCtaCteAnalitica::ColComprobante);
}

// A payment belongs to the instalment of its voucher's issue date: another voucher of the same number
// issued another day is another voucher, in the pesos of its own payments.
TEST_P(CtaCteAnalitica, APaymentCountsOnlyForTheVoucherOfItsIssueDate) {
    cuota(7, "D", "100", 2, "9500", 1, dia(10, 2, 2024));
    cuota(7, "D", "10", 2, "950", 1, dia(11, 2, 2024));
    admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 5 WHERE DEU_FECHACBANTE = ?",
                   {Value(dia(11, 2, 2024))});
    pago(7, 1, 1, "5", "480", 0, 0, dia(11, 2, 2024));
    auto& q = abrirConsulta(10);
    q.SchkNoCancelados.setValue(false);
    cargar(q);
    ASSERT_EQ(q.Ssprtabla.maxRows(), 2);
    std::vector<std::vector<std::string>> filas;
    for (int f = 1; f <= 2; ++f) {
        std::vector<std::string> v = importes(q, f);
        for (std::string& t : v) t = db::Currency::parse(t).value_or(db::Currency{}).toString();
        filas.push_back(v);
    }
    EXPECT_EQ(filas, (std::vector<std::vector<std::string>>{{"9500", "0", "0", "9500"},
                                                            {"950", "480", "0", "470"}}));
}

// The account's balance counts every instalment in pesos, paid or open, whatever the grid lists: the
// totals pass gives it when it reads them all, the balance read otherwise.
TEST_P(CtaCteAnalitica, TheAccountsBalanceCoversEveryInstalmentWhateverTheGridLists) {
    cuota(1, "D", "100");
    cuota(2, "D", "30");
    actualizar(2, "DEU_IMPORTEPAGADO = 30, DEU_CANCELADA = 1");
    cuota(3, "H", "25");
    cuota(4, "D", "50", 2, "4800");
    struct Caso {
        const char* que;
        bool noCancelados;
        bool soloPesos;
    };
    const Caso casos[] = {{"every instalment", false, false},
                          {"open ones only", true, false},
                          {"every instalment, only $ listed", false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        auto& q = abrirConsulta(10);
        q.SchkNoCancelados.setValue(c.noCancelados);
        if (c.soloPesos) {
            q.requestFocus(q.SOPTSoloPesos);
            q.SOPTSoloPesos.setValue(true);
            q.requestFocus(q.SchkNoCancelados);
        }
        cargar(q);
        EXPECT_EQ(q.Ssprtabla.maxRows(), c.noCancelados || c.soloPesos ? 3 : 4);
        EXPECT_EQ(numero(q.FdblSaldoGlobal), "4905");
    }
}

// The totals boxes are summed in SQL; they must equal the instalments' own amounts walked one by one,
// in every currency mode, with a grouping and a from-date.
TEST_P(CtaCteAnalitica, TheSummedTotalsEqualTheInstalmentsWalkedOneByOne) {
    cuota(1, "D", "100", 2, "9500", 1, dia(5, 1, 2024));  // dollars, stored rate 95, paid in part
    actualizar(1, "DEU_CAMBIO = 95.1234, DEU_IMPORTEPAGADO = 35");
    pago(1, 1, 1, "20", "1901.33");
    cuota(2, "H", "80", 2, "7800", 1, dia(10, 2, 2024));  // a receipt's dollar credit: 15 left unpaid
    actualizar(2, "DEU_CAMBIO = 97.5, DEU_IMPORTEPAGADO = 25, DEU_CLASEMOV = 5");
    pago(2, 1, 1, "10", "990.01");
    cuota(3, "D", "30.55", 1, "", 1, dia(11, 2, 2024), 2);  // pesos, fully paid
    actualizar(3, "DEU_IMPORTEPAGADO = 30.55, DEU_CANCELADA = 1");
    cuota(4, "H", "12.34", 1, "", 1, dia(12, 2, 2024));
    cuota(5, "D", "7", 1, "", 1, dia(13, 1, 2024));
    actualizar(5, "DEU_FECHADEUDA = ?", {Value(dia(13, 2, 2024))});  // issued before the from-date, due after
    // A payment order's and a canje's dollar debits (classes 18 and 16), each with an unpaid rest.
    cuota(6, "D", "40", 2, "3900", 1, dia(14, 2, 2024));
    actualizar(6, "DEU_CAMBIO = 97.5, DEU_IMPORTEPAGADO = 30, DEU_CLASEMOV = 18");
    pago(6, 1, 1, "20", "1960");
    cuota(7, "D", "60", 2, "5880", 1, dia(15, 2, 2024));
    actualizar(7, "DEU_CAMBIO = 98, DEU_IMPORTEPAGADO = 45, DEU_CLASEMOV = 16");
    pago(7, 1, 1, "25", "2475");
    struct Caso {
        accounts::ModoMoneda modo;
        bool original;
        const char* cambio;
        std::int32_t agrupacion;
        const char* desde;
    };
    const Caso casos[] = {{accounts::ModoMoneda::Pesos, true, "0", 0, ""},
                          {accounts::ModoMoneda::Pesos, false, "101.4321", 0, ""},
                          {accounts::ModoMoneda::Pesos, true, "0", 1, "20240201"},
                          {accounts::ModoMoneda::SoloPesos, true, "0", 0, "20240201"},
                          {accounts::ModoMoneda::SoloDolares, true, "0", 2, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.modo)) + " " + c.cambio + " " + c.desde);
        accounts::FiltroCtaCte f;
        f.uen = 1;
        f.cuenta = 10;
        f.agrupacion = c.agrupacion;
        f.fechaDesde = c.desde;
        accounts::OpcionesMoneda o;
        o.modo = c.modo;
        o.cambioOriginal = c.original;
        o.cambio = *db::Currency::parse(c.cambio);
        accounts::FiltroCtaCte todas;
        todas.uen = 1;
        todas.cuenta = 10;
        const accounts::TotalesCtaCte esperado = recorridos(todas, o, c.agrupacion, f.fechaDesde);
        const accounts::TotalesCtaCte t = accounts::SumarTotalesCtaCte(s(), f, o);
        EXPECT_EQ(t.debe.toString(), esperado.debe.toString());
        EXPECT_EQ(t.haber.toString(), esperado.haber.toString());
        EXPECT_EQ(t.saldo.toString(), esperado.saldo.toString());
        EXPECT_EQ(t.anterior.toString(), esperado.anterior.toString());
    }
}

// The same over each choice of the totals' rows (an account, a UEN, every account; open ones only; some
// currencies), on instalments whose voucher order is not their date order, a voucher of two foreign
// instalments each paid on its own and vouchers of another type, account and UEN.
TEST_P(CtaCteAnalitica, TheSummedTotalsOfEachChoiceOfRowsEqualThoseRowsWalked) {
    cuota(1, "D", "100", 2, "9500", 1, dia(20, 3, 2024));
    cuota(1, "D", "50", 2, "4750", 2, dia(20, 3, 2024));
    actualizar(1, "DEU_CAMBIO = 95, DEU_IMPORTEPAGADO = 30");
    pago(1, 1, 1, "20", "1901.33");
    pago(1, 2, 2, "10", "990.01");
    cuota(2, "H", "80", 2, "7800", 1, dia(5, 1, 2024));  // a receipt's dollar credit: 15 left unpaid
    actualizar(2, "DEU_CAMBIO = 97.5, DEU_IMPORTEPAGADO = 25, DEU_CLASEMOV = 5");
    pago(2, 1, 1, "10", "990.01");
    cuota(3, "D", "30.55", 1, "", 1, dia(1, 2, 2024));
    actualizar(3, "DEU_IMPORTEPAGADO = 30.55, DEU_CANCELADA = 1");
    const auto otro = [this](std::int32_t numero, std::int16_t uen, std::int32_t cuenta, const char* tipo,
                             const char* afectacion, const char* importe) {
        Movimiento m;
        m.uen = uen;
        m.cuenta = cuenta;
        m.tipo = tipo;
        m.codigo = std::string(tipo) == "NC" ? "NCR" : "FAC";
        m.numero = numero;
        m.fechaCbte = m.fechaDeuda = dia(2, 1, 2024);
        m.afectacion = afectacion;
        m.importe = importe;
        mov(m);
    };
    otro(4, 1, 10, "NC", "H", "12.34");
    otro(5, 1, 11, "FC", "D", "7");
    otro(6, 2, 10, "FC", "D", "9");
    struct Caso {
        const char* que;
        std::int16_t uen;
        std::int32_t cuenta;
        bool noCancelados;
        std::vector<std::int16_t> monedas;
    };
    const Caso casos[] = {{"the account", 1, 10, false, {}},
                          {"its open instalments", 1, 10, true, {}},
                          {"its dollar instalments", 1, 10, false, {2}},
                          {"the UEN", 1, 0, false, {}},
                          {"every account", 0, 0, false, {}}};
    for (const Caso& c : casos) {
        for (const char* cambio : {"", "101.4321"}) {
            SCOPED_TRACE(std::string(c.que) + " " + cambio);
            accounts::FiltroCtaCte f;
            f.uen = c.uen;
            f.cuenta = c.cuenta;
            f.noCancelados = c.noCancelados;
            f.monedas = c.monedas;
            accounts::OpcionesMoneda o;
            o.cambioOriginal = *cambio == '\0';
            o.cambio = db::Currency::parse(cambio).value_or(db::Currency{});
            const accounts::TotalesCtaCte esperado = recorridos(f, o, 0, "");
            const accounts::TotalesCtaCte t = accounts::SumarTotalesCtaCte(s(), f, o);
            EXPECT_EQ(t.debe.toString(), esperado.debe.toString());
            EXPECT_EQ(t.haber.toString(), esperado.haber.toString());
            EXPECT_EQ(t.saldo.toString(), esperado.saldo.toString());
            EXPECT_EQ(t.anterior.toString(), "0");
            EXPECT_EQ(t.cantidad, esperado.cantidad);
            EXPECT_EQ(t.saldoCuenta.has_value(),
                      c.uen != 0 && c.cuenta != 0 && !c.noCancelados && c.monedas.empty());
        }
    }
    // The walk reads the payments as the totals do; the account by hand: each instalment of voucher 1
    // with only its own payment, and what the receipt leaves of voucher 2 at its rate (15 x 97.5).
    accounts::FiltroCtaCte cuenta;
    cuenta.uen = 1;
    cuenta.cuenta = 10;
    const accounts::TotalesCtaCte t = accounts::SumarTotalesCtaCte(s(), cuenta, accounts::OpcionesMoneda{});
    EXPECT_EQ(t.debe.toString(), "16733.06");
    EXPECT_EQ(t.haber.toString(), "10734.23");
    EXPECT_EQ(t.saldo.toString(), "5998.83");
}

TEST_P(CtaCteAnalitica, PagingFillsOnlyWhatComesIntoView) {
    for (int i = 1; i <= 15; ++i) cuota(i, "D", "10", 1, "", 1, dia(i, 2, 2024));
    auto& q = abrirConsulta(10);
    cargar(q);
    EXPECT_EQ(q.Ssprtabla.maxRows(), 15);
    EXPECT_EQ(q.Ssprtabla.topRow(), 1);
    EXPECT_EQ(q.Ssprtabla.activeRow(), 1);
    for (int f = 1; f <= 15; ++f) EXPECT_FALSE(q.Ssprtabla.value(f, 5).empty()) << f;
    EXPECT_EQ(q.Ssprtabla.text(1, 1), "01/02/2024");

    for (int i = 16; i <= 45; ++i) cuota(i, "D", "10", 1, "", 1, dia(i - 15, 3, 2024));
    auto& r = abrirConsulta(10);
    cargar(r);
    EXPECT_EQ(r.Ssprtabla.maxRows(), 45);
    EXPECT_TRUE(r.Ssprtabla.value(22, 5).empty());
    const int antes = r.FilasLlenadas;
    r.Ssprtabla.setTopRow(4);
    EXPECT_EQ(r.FilasLlenadas - antes, 3);
    EXPECT_FALSE(r.Ssprtabla.value(23, 5).empty());
    // A row highlighted, a document opened and closed: the same row at the same place.
    r.Ssprtabla.onCellClick(1, 9);
    EXPECT_EQ(r.Resultado()->AbsolutePosition(), 9);
    actualizar(9, "DEU_CLASEMOV = 41");
    r.requestFocus(r.SCMDConsultar);
    // No adjustment stored for it: the box says so, and the grid is as it was.
    host_.expectMessage("", ui::MsgResult::OK, "Consultar comprobante");
    r.clickControl(r.SCMDConsultar);
    EXPECT_EQ(r.activeControl(), &r.Ssprtabla);
    EXPECT_EQ(r.Ssprtabla.topRow(), 4);
    EXPECT_EQ(r.Ssprtabla.activeRow(), 9);
    EXPECT_EQ(r.Resultado()->AbsolutePosition(), 9);
    // Past the rows read at once (two hundred), a page that cannot be read when it comes into view
    // says so.
    for (int i = 46; i <= 230; ++i) cuota(i, "D", "10", 1, "", 1, dia(1, 4, 2024));
    auto& m = abrirConsulta(10);
    cargar(m);
    ASSERT_EQ(m.Ssprtabla.maxRows(), 230);
    admin->execute("ALTER TABLE IECTASCTES RENAME TO IECTASCTES_OCULTA");
    host_.expectMessage("Ssprtabla_TopChange - ", ui::MsgResult::OK, "Mensaje de Error");
    m.Ssprtabla.setTopRow(211);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    // A load that fails says so and leaves the grid drawn, the arrow back.
    host_.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    m.requestFocus(m.SchkNoCancelados);
    m.requestFocus(m.Ssprtabla);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_TRUE(m.Ssprtabla.reDraw());
    EXPECT_EQ(m.mousePointer(), ui::MousePointer::Default);
    admin->execute("ALTER TABLE IECTASCTES_OCULTA RENAME TO IECTASCTES");
}

// A page of twenty rows through its moves, a step a row: a click, scrolls of less and more than a page
// either way, the paging keys between the ends (the page scrolls under the cursor), a reload on the
// grid's focus after each, at the last page, with fewer rows after the top
// row than a page, with fewer rows than a page and with none. Each step shows the top row, the active
// row, the result's row, the highlighted rows and the rows not filled (or filled with another row's).
TEST_P(CtaCteAnalitica, EachMoveOfThePageKeepsTheActiveRowInViewAndFillsWhatComesIntoIt) {
    for (int i = 1; i <= 45; ++i)
        cuota(i, "D", "10", 1, "", 1, db::DateTime::fromSerial(dia(1, 2, 2024).toSerial() + i));
    for (int i = 46; i <= 60; ++i) cuota(i, "D", "10", 2, "950", 1, dia(1, 6, 2024));
    admin->execute(
        "UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 10, DEU_CANCELADA = 1 WHERE DEU_NUMEROCBANTE <= 10");
    auto& q = abrirConsulta(10);
    q.SchkNoCancelados.setValue(false);
    auto estado = [&q] {
        // The voucher each row lists: the peso ones by date, the paid ones left out or not, then the dollars.
        const int antes = q.SOPTDolares.value() ? 45 : q.SchkNoCancelados.value() ? 10 : 0;
        std::string resaltadas, vacias;
        int desde = 0;  // the first of a run of empty rows
        for (int r = 1; r <= q.Ssprtabla.maxRows() + 1; ++r) {
            const bool vacia = r <= q.Ssprtabla.maxRows() &&
                               q.Ssprtabla.value(r, IEMFRMCtaCteAnalitica::ColComprobante).empty();
            if (vacia && !desde) desde = r;
            if (!vacia && desde) {
                vacias += " " + std::to_string(desde) + (desde == r - 1 ? "" : "-" + std::to_string(r - 1));
                desde = 0;
            }
            if (r > q.Ssprtabla.maxRows()) break;
            const std::string comprobante = q.Ssprtabla.value(r, IEMFRMCtaCteAnalitica::ColComprobante);
            if (q.Ssprtabla.backColor(r, 1) == forms::colores::FilaActiva)
                resaltadas += " " + std::to_string(r);
            if (!vacia && comprobante.find("-" + std::to_string(r + antes) + "-") == std::string::npos)
                vacias += " otra" + std::to_string(r);
        }
        return "arriba " + std::to_string(q.Ssprtabla.topRow()) + " activa " +
               std::to_string(q.Ssprtabla.activeRow()) + " registro " +
               std::to_string(q.Resultado() ? q.Resultado()->AbsolutePosition() : 0) + " resaltadas" +
               resaltadas + " vacias" + vacias;
    };
    auto recargar = [&q] {
        q.requestFocus(q.SchkNoCancelados);
        q.requestFocus(q.Ssprtabla);
    };
    auto moneda = [&q](ui::OptionButton& o) {
        q.requestFocus(o);
        o.setValue(true);
        q.requestFocus(q.Ssprtabla);
    };
    auto desde = [&q](const char* fecha) {
        q.requestFocus(q.FmskFechaDesde);
        q.FmskFechaDesde.setText(fecha);
        q.requestFocus(q.Ssprtabla);
    };
    struct Paso {
        const char* que;
        std::function<void()> hacer;
        std::string estado;
    };
    const Paso pasos[] = {
        {"load", [&] { cargar(q); }, "arriba 1 activa 1 registro 1 resaltadas 1 vacias 22-60"},
        {"click row 3", [&] { q.Ssprtabla.onCellClick(1, 3); },
         "arriba 1 activa 3 registro 3 resaltadas 3 vacias 22-60"},
        {"down three", [&] { q.Ssprtabla.setTopRow(4); },
         "arriba 4 activa 6 registro 6 resaltadas 6 vacias 24-60"},
        {"up two", [&] { q.Ssprtabla.setTopRow(2); },
         "arriba 2 activa 4 registro 4 resaltadas 4 vacias 24-60"},
        {"reload at the second row", recargar, "arriba 2 activa 4 registro 4 resaltadas 4 vacias 1 23-60"},
        {"only $ from the second row", [&] { moneda(q.SOPTSoloPesos); },
         "arriba 1 activa 1 registro 1 resaltadas 1 vacias 22-45"},
        {"every currency again", [&] { moneda(q.SOPTPesos); },
         "arriba 1 activa 1 registro 1 resaltadas 1 vacias 22-60"},
        {"down one", [&] { q.Ssprtabla.setTopRow(2); },
         "arriba 2 activa 2 registro 2 resaltadas 2 vacias 22-60"},
        {"Down between the ends", [&] { q.pressKey(ui::keys::Down); },
         "arriba 3 activa 3 registro 3 resaltadas 3 vacias 23-60"},
        {"Page Down between the ends", [&] { q.pressKey(ui::keys::PageDown); },
         "arriba 23 activa 23 registro 23 resaltadas 23 vacias 43-60"},
        {"Page Up between the ends", [&] { q.pressKey(ui::keys::PageUp); },
         "arriba 3 activa 3 registro 3 resaltadas 3 vacias 43-60"},
        {"Up between the ends", [&] { q.pressKey(ui::keys::Up); },
         "arriba 2 activa 2 registro 2 resaltadas 2 vacias 43-60"},
        {"a page and more down", [&] { q.Ssprtabla.setTopRow(26); },
         "arriba 26 activa 26 registro 26 resaltadas 26 vacias 46-60"},
        {"up two again", [&] { q.Ssprtabla.setTopRow(24); },
         "arriba 24 activa 24 registro 24 resaltadas 24 vacias 46-60"},
        {"reload", recargar, "arriba 24 activa 24 registro 24 resaltadas 24 vacias 1-23 45-60"},
        {"the last page", [&] { q.Ssprtabla.setTopRow(41); },
         "arriba 41 activa 41 registro 41 resaltadas 41 vacias 1-23"},
        {"reload at the last page", recargar, "arriba 41 activa 41 registro 41 resaltadas 41 vacias 1-40"},
        {"click the last row", [&] { q.Ssprtabla.onCellClick(1, 60); },
         "arriba 41 activa 60 registro 60 resaltadas 60 vacias 1-40"},
        {"the paid ones left out, fewer than the top row and its offset",
         [&] {
             q.SchkNoCancelados.setValue(true);
             recargar();
         },
         "arriba 50 activa 50 registro 50 resaltadas 50 vacias 1-49"},
        {"reload on the last row, fewer rows after it than a page", recargar,
         "arriba 50 activa 50 registro 50 resaltadas 50 vacias 1-49"},
        {"up less than a page", [&] { q.Ssprtabla.setTopRow(31); },
         "arriba 31 activa 31 registro 31 resaltadas 31 vacias 1-30"},
        {"click the last row again", [&] { q.Ssprtabla.onCellClick(1, 50); },
         "arriba 31 activa 50 registro 50 resaltadas 50 vacias 1-30"},
        {"reload on the last row", recargar, "arriba 31 activa 50 registro 50 resaltadas 50 vacias 1-30"},
        {"a page and more up", [&] { q.Ssprtabla.setTopRow(5); },
         "arriba 5 activa 24 registro 24 resaltadas 24 vacias 1-4 25-30"},
        {"fewer rows than a page", [&] { moneda(q.SOPTDolares); },
         "arriba 1 activa 1 registro 1 resaltadas 1 vacias"},
        {"all of them again", [&] { moneda(q.SOPTPesos); },
         "arriba 1 activa 1 registro 1 resaltadas 1 vacias 22-50"},
        {"a page down", [&] { q.Ssprtabla.setTopRow(21); },
         "arriba 21 activa 21 registro 21 resaltadas 21 vacias 41-50"},
        {"click row 25", [&] { q.Ssprtabla.onCellClick(1, 25); },
         "arriba 21 activa 25 registro 25 resaltadas 25 vacias 41-50"},
        {"the account's rows gone meanwhile",
         [&] {
             admin->execute("UPDATE IECTASCTES SET DEU_CODIGOMAE = 99");
             recargar();
         },
         "arriba 21 activa 25 registro 0 resaltadas vacias"},
        {"and back",
         [&] {
             admin->execute("UPDATE IECTASCTES SET DEU_CODIGOMAE = 10");
             recargar();
         },
         "arriba 1 activa 1 registro 1 resaltadas 1 vacias 22-50"},
        {"down again", [&] { q.Ssprtabla.setTopRow(21); },
         "arriba 21 activa 21 registro 21 resaltadas 21 vacias 41-50"},
        {"click row 25 again", [&] { q.Ssprtabla.onCellClick(1, 25); },
         "arriba 21 activa 25 registro 25 resaltadas 25 vacias 41-50"},
        {"none", [&] { desde("01012030"); }, "arriba 21 activa 25 registro 0 resaltadas vacias"},
        {"all of them after none", [&] { desde(""); },
         "arriba 1 activa 1 registro 1 resaltadas 1 vacias 22-50"},
        {"a page down once more", [&] { q.Ssprtabla.setTopRow(21); },
         "arriba 21 activa 21 registro 21 resaltadas 21 vacias 41-50"},
        {"all but five gone meanwhile",
         [&] {
             admin->execute("UPDATE IECTASCTES SET DEU_CODIGOMAE = 99 WHERE DEU_NUMEROCBANTE > 15");
             recargar();
         },
         "arriba 1 activa 5 registro 5 resaltadas 5 vacias"},
        {"and all back",
         [&] {
             admin->execute("UPDATE IECTASCTES SET DEU_CODIGOMAE = 10");
             recargar();
         },
         "arriba 1 activa 5 registro 5 resaltadas 5 vacias 22-50"},
        {"down once more", [&] { q.Ssprtabla.setTopRow(21); },
         "arriba 21 activa 25 registro 25 resaltadas 25 vacias 41-50"},
        {"the same currency chosen again", [&] { moneda(q.SOPTPesos); },
         "arriba 1 activa 1 registro 1 resaltadas 1 vacias 22-50"},
        {"down and right in one scroll", [&] { q.Ssprtabla.userScroll(26, 2); },
         "arriba 26 activa 26 registro 26 resaltadas 26 vacias 22-25 46-50"},
    };
    for (const Paso& p : pasos) {
        p.hacer();
        EXPECT_EQ(estado(), p.estado) << p.que;
        EXPECT_TRUE(q.Ssprtabla.reDraw()) << p.que;
        EXPECT_EQ(q.mousePointer(), ui::MousePointer::Default) << p.que;
    }
}

TEST_P(CtaCteAnalitica, TheSourceDocumentOpensByItsClassOrNotAtAll) {
    cuota(1, "D", "10");  // a receipt whose carátula is missing
    actualizar(1, "DEU_SUCURSAL = 1, DEU_CARATULA = 77, DEU_CLASEMOV = 5");
    cuota(2, "D", "10");  // a received voucher whose code keeps its documents elsewhere
    actualizar(2, "DEU_CLASEMOV = 1");
    cuota(3, "D", "10");  // a movement with a branch in its identification
    // Eleven characters: the branch is what stands before the last seven.
    actualizar(3, "TRA_IDENTIFICACION = -1234567890");
    // The edges of the received vouchers' classes (1 to 3, 56 to 58) and of the VAT adjustments' (40 to
    // 42), a branch without carátula, a carátula without branch, and a canje's carátula.
    const std::pair<std::int32_t, const char*> otras[] = {
        {4, "DEU_CLASEMOV = 3"},
        {5, "DEU_CLASEMOV = 4"},
        {6, "DEU_CLASEMOV = 58"},
        {7, "DEU_CLASEMOV = 40"},
        {8, "DEU_SUCURSAL = 1, DEU_CARATULA = 0, DEU_CLASEMOV = 1"},
        {9, "DEU_SUCURSAL = NULL, DEU_CARATULA = 77"},
        {10, "DEU_SUCURSAL = 1, DEU_CARATULA = 78, DEU_CLASEMOV = 16"}};
    for (const auto& [numero, asignaciones] : otras) {
        cuota(numero, "D", "10");
        actualizar(numero, asignaciones);
    }
    admin->execute("INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV) VALUES (1, 78, 16)");
    std::vector<std::string> abiertos;
    prueba::AperturaSustituta recibos("IEMFRMRecibos",
                                      [&](forms::Apertura& a) { abiertos.push_back(a.formulario); });
    prueba::AperturaSustituta facturas("MFRMFacturaVarios",
                                       [&](forms::Apertura& a) { abiertos.push_back(a.formulario); });
    auto& q = abrirConsulta(10);
    cargar(q);
    ASSERT_EQ(q.Ssprtabla.maxRows(), 10);
    // Each row that opens nothing says why, and the pointer is the arrow again.
    const std::string recibido = "Los comprobantes FC FAC no se guardan entre los comprobantes recibidos";
    for (const auto& [f, motivo] :
         {std::pair{1, std::string("No se encontró el documento de tesorería 1-77")}, std::pair{2, recibido},
          std::pair{4, recibido}, std::pair{5, std::string(business::kSinDocumentoOrigen)},
          std::pair{6, recibido},
          std::pair{7, std::string("No se encontró un único comprobante FC FAC con la cuenta")},
          std::pair{8, recibido}, std::pair{9, std::string(business::kSinDocumentoOrigen)}}) {
        SCOPED_TRACE(f);
        host_.expectMessage(motivo, ui::MsgResult::OK, "Consultar comprobante");
        q.Ssprtabla.onCellClick(1, f);
        q.clickControl(q.SCMDConsultar);
        EXPECT_EQ(q.Ssprtabla.maxRows(), 10);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(q.mousePointer(), ui::MousePointer::Default);
    }
    EXPECT_TRUE(abiertos.empty());
    // The canje opens on its carátula, the hourglass showing while it opens.
    std::optional<forms::Apertura> canje;
    ui::MousePointer puntero = ui::MousePointer::Default;
    prueba::AperturaSustituta canjes("IEMFRMCanjes", [&](forms::Apertura& a) {
        canje.emplace(a);
        puntero = q.mousePointer();
    });
    q.Ssprtabla.onCellClick(1, 10);
    q.clickControl(q.SCMDConsultar);
    ASSERT_TRUE(canje);
    EXPECT_EQ(canje->propiedad("GL_Cla_CAR_CARATULA").toInt32(), 78);
    EXPECT_EQ(puntero, ui::MousePointer::Hourglass);
    EXPECT_EQ(q.mousePointer(), ui::MousePointer::Default);
    // A heading's double click opens nothing.
    canje.reset();
    q.Ssprtabla.onCellDblClick(1, 0);
    EXPECT_FALSE(canje);
    // Once the carátula is there, the receipt opens in view mode with its key; the query is its TABLA.
    admin->execute("INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV) VALUES (1, 77, 5)");
    std::optional<forms::Apertura> recibo;
    prueba::AperturaSustituta otroRecibo("IEMFRMRecibos", [&](forms::Apertura& a) { recibo.emplace(a); });
    q.Ssprtabla.onCellClick(1, 1);
    q.clickControl(q.SCMDConsultar);
    ASSERT_TRUE(recibo);
    EXPECT_EQ(recibo->propiedad("Action").toInt32(), 4);
    EXPECT_EQ(recibo->propiedad("GI_Cla_CAR_SUCURSAL").toInt32(), 1);
    EXPECT_EQ(recibo->propiedad("GL_Cla_CAR_CARATULA").toInt32(), 77);
    EXPECT_EQ(recibo->propiedad("imput_cuentas").toInt32(), 0);
    EXPECT_EQ(recibo->llamador, &q);
    EXPECT_EQ(q.Ssprtabla.text(3, IEMFRMCtaCteAnalitica::ColComprobante).rfind("[-123] A-1-3-Factura", 0), 0u)
        << q.Ssprtabla.text(3, IEMFRMCtaCteAnalitica::ColComprobante);
    // A received voucher whose code keeps it among the received vouchers opens on that voucher's key.
    Movimiento m;
    m.numero = 11;
    m.codigo = "FCR";
    m.fechaCbte = m.fechaDeuda = dia(10, 2, 2024);
    m.importe = "10";
    mov(m);
    actualizar(11, "DEU_CLASEMOV = 1");
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_TCB_COM_TABLAMAESTRA) "
        "VALUES "
        "('FC', 'FCR', 'Factura recibida', 'IETERCEROSCOM')");
    admin->execute(
        "INSERT INTO IETERCEROSCOM (TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_TIPOENTIDAD, TCE_CODIGOENTIDAD, "
        "TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, TCE_LETRA, TCE_PUNTOVENTA, TCE_COMPROBANTE, "
        "TCE_FECHAEMISION) "
        "VALUES (2, 41, 1, '000010000000010', 'FC', 'FCR', 'A', 1, 11, ?)",
        {Value(dia(10, 2, 2024))});
    std::optional<forms::Apertura> factura;
    prueba::AperturaSustituta otraFactura("MFRMFacturaVarios",
                                          [&](forms::Apertura& a) { factura.emplace(a); });
    auto& r = abrirConsulta(10);
    cargar(r);
    ASSERT_EQ(r.Ssprtabla.maxRows(), 11);
    r.Ssprtabla.onCellClick(1, 11);
    r.clickControl(r.SCMDConsultar);
    ASSERT_TRUE(factura);
    EXPECT_EQ(factura->propiedad("GI_Cla_CAR_SUCURSAL").toInt32(), 2);
    EXPECT_EQ(factura->propiedad("GL_Cla_CAR_COMPROBA").toInt32(), 41);
}

// The receipt's own form, registered as the program registers it, opens in view mode on the movement's
// carátula, with the query as its caller, and gives the query back its focus when it leaves.
TEST_P(CtaCteAnalitica, TheReceiptFormOpensOnTheMovementsCaratula) {
    cuota(1, "D", "10");
    actualizar(1, "DEU_SUCURSAL = 1, DEU_CARATULA = 77, DEU_CLASEMOV = 5");
    // A receipt whose type, code and accounting document are there, so that it opens without a word.
    admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('RC', 'Recibos')");
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('RC', 'CL', "
        "'Recibo')");
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, 'RECIB', "
        "'Recibos')");
    admin->execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, "
        "CAR_CODDOCCONTABLE) VALUES (1, 77, 5, 'RC', 'CL', 'RECIB')");
    forms::Aperturas registro;
    treasury::receipt::RegistrarFormularios(registro);
    prueba::AperturaSustituta recibos("IEMFRMRecibos", [&](forms::Apertura& a) { registro.Abrir(a); });
    auto& q = abrirConsulta(10);
    cargar(q);
    bool abierto = false;
    host_.onModal("IEMFRMRecibos", [&](ui::Form& form) {
        auto& f = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(form);
        abierto = true;
        EXPECT_EQ(f.caption(), "Consulta de Recibos");
        EXPECT_EQ(f.TABLA, &q);
        EXPECT_EQ(f.GI_Cla_CAR_SUCURSAL, 1);
        EXPECT_EQ(f.GL_Cla_CAR_CARATULA, 77);
        EXPECT_EQ(f.activeControl(), &f.ScmdSalir);
        f.clickControl(f.ScmdSalir);
    });
    q.Ssprtabla.onCellClick(1, 1);
    q.clickControl(q.SCMDConsultar);
    EXPECT_TRUE(abierto);
    EXPECT_TRUE(host_.messages().empty());
}

class ListadoCtaCte : public CtaCteAnalitica {
  protected:
    // Presses "Listar"; `enVista` runs while the preview is open.
    bool listar(IEMFRMCtaCteAnalitica& q,
                const std::function<void(reports::MFRMCrystalReportViewer&)>& enVista) {
        bool mostrada = false;
        host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            mostrada = true;
            auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(v);
            enVista(visor);
            v.clickControl(visor.SCMDSalir);
        });
        q.clickControl(q.ScmdListar);
        return mostrada;
    }
    std::vector<std::string> claves() {
        std::vector<std::string> v;
        for (db::RecordSet rs = admin->query("SELECT LCC_CLAVE FROM LST_CTASCTES ORDER BY LCC_CLAVE");
             !rs.eof(); rs.moveNext())
            v.push_back(rs[0].toText());
        return v;
    }
    std::int64_t pagosListados() { return admin->scalar("SELECT COUNT(*) FROM LST_CTASCTESPG").toInt32(); }
    std::int64_t bloqueos() {
        return admin->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'LST_CTASCTES'").toInt32();
    }
    // A voucher of three instalments with one payment each, and a voucher without letter.
    void dosComprobantes() {
        for (std::int16_t c = 1; c <= 3; ++c) cuota(7, "D", "100", 1, "", c);
        for (std::int16_t c = 1; c <= 3; ++c) pago(7, c, c, std::to_string(10 * c), std::to_string(10 * c));
        cuota(8, "D", "5");
        admin->execute("UPDATE IECTASCTES SET DEU_LETRACBANTE = '' WHERE DEU_NUMEROCBANTE = 8");
    }
};

ORV_ON_BOTH_ENGINES(ListadoCtaCte);

TEST_P(ListadoCtaCte, TheWorkRowsCarryTheSortKeyAndEveryPaymentOfTheVoucher) {
    dosComprobantes();
    auto& q = abrirConsulta(10);
    q.SchkDetalleImputaciones.setValue(true);
    cargar(q);
    ASSERT_EQ(q.Ssprtabla.maxRows(), 4);
    std::vector<std::string> filas;
    std::int64_t pagos = 0, candados = 0;
    EXPECT_TRUE(listar(q, [&](reports::MFRMCrystalReportViewer& v) {
        filas = claves();
        pagos = pagosListados();
        candados = bloqueos();
        EXPECT_EQ(v.TextoSQL.rfind("Exec List_CtaCteAna ", 0), 0u) << v.TextoSQL;
    }));
    ASSERT_EQ(filas.size(), 4u);
    // Without letter: two hyphens side by side, one character shorter.
    EXPECT_EQ(filas[0], "20240210--00001-0000000008-00001-00001");
    EXPECT_EQ(filas[0].size(), 38u);
    EXPECT_EQ(filas[1], "20240210-A-00001-0000000007-00001-00002");
    EXPECT_EQ(filas[1].size(), 39u);
    // Each instalment of voucher 7 carries the voucher's three payments.
    EXPECT_EQ(pagos, 9);
    EXPECT_EQ(candados, 1);
    EXPECT_EQ(bloqueos(), 0);
}

// The work rows of a credit paid by a payment order, a canje and a receipt whose carátula has no class,
// and of a dollar debit paid without amounts in pesos: the key by the issue date, the type with its
// code, each amount in its column, each payment's document, denomination and amount (the stored rate,
// 1 for a payment without currency); the progress bar full while the preview is open; the header's
// values as the listing gets them.
TEST_P(ListadoCtaCte, EachInstalmentAndPaymentIsWrittenAsTheGridShowsIt) {
    Movimiento m;
    m.numero = 7;
    m.fechaCbte = dia(10, 2, 2024);
    m.fechaDeuda = dia(15, 3, 2024);
    m.afectacion = "H";
    m.importe = "50";
    mov(m);
    actualizar(7, "DEU_IMPORTEPAGADO = 20");
    cuota(9, "D", "100", 2, "9500", 1, dia(12, 2, 2024));
    actualizar(9, "DEU_CAMBIO = 95, DEU_CARATULA = NULL, DEU_IMPORTEPAGADO = 12");
    admin->execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, "
        "CAR_NROEXTERNO) VALUES (3, 81, 18, 'OP', 'OPG', 555), (3, 82, 16, 'CJ', 'CJE', 999), "
        "(3, 83, NULL, 'RC', 'CL', 556)");
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('OP', 'OPG', 'Orden "
        "de "
        "Pago'), ('CJ', 'CJE', 'Canje'), ('RC', 'CL', 'Recibo')");
    pago(7, 1, 1, "5", "5", 3, 81);
    pago(7, 1, 2, "6", "6", 3, 82);
    pago(7, 1, 3, "9", "9", 3, 83);
    pago(9, 1, 1, "10", "950");
    pago(9, 1, 2, "2", "190");
    admin->execute("UPDATE IECTASCTESPG SET PAG_IMPORTELOCAL = NULL WHERE PAG_NUMEROCBANTE = 9");
    admin->execute(
        "UPDATE IECTASCTESPG SET PAG_MONEDA = NULL WHERE PAG_NUMEROCBANTE = 9 AND PAG_NROPAGO = 2");
    auto& q = abrirConsulta(10);
    q.SchkNoCancelados.setValue(false);
    q.SchkDetalleImputaciones.setValue(true);
    cargar(q);
    ASSERT_EQ(q.Ssprtabla.maxRows(), 2);
    std::vector<int> barra;
    std::string sql;
    std::int32_t margen = -1;
    EXPECT_TRUE(listar(q, [&](reports::MFRMCrystalReportViewer& v) {
        barra = {q.Pgbdeuda.visible(), q.Pgbdeuda.min(), q.Pgbdeuda.max(), q.Pgbdeuda.value()};
        sql = v.TextoSQL;
        margen = v.MargenIzquierdo;
    }));
    EXPECT_EQ(barra, (std::vector<int>{1, 1, 3, 3}));
    EXPECT_EQ(margen, 0);
    EXPECT_FALSE(q.Pgbdeuda.visible());
    auto importe = [](const Value& v) { return v.toCurrencyOr(db::Currency{}).toString(); };
    std::vector<std::string> cuotas;
    for (db::RecordSet rs = admin->query("SELECT * FROM LST_CTASCTES ORDER BY LCC_CLAVE"); !rs.eof();
         rs.moveNext())
        cuotas.push_back(rs["LCC_CLAVE"].toText() + " " + rs["LCC_TIPO"].toText() + " " +
                         importe(rs["LCC_DEBE"]) + " " + importe(rs["LCC_HABER"]) + " " +
                         importe(rs["LCC_SALDO"]));
    EXPECT_EQ(cuotas,
              (std::vector<std::string>{"20240210-A-00001-0000000007-00001-00001 FC-FAC 20 50 -30",
                                        "20240212-A-00001-0000000009-00001-00002 FC-FAC 9500 0 9500"}));
    std::vector<std::string> pagos;
    for (db::RecordSet rs = admin->query("SELECT * FROM LST_CTASCTESPG ORDER BY LCP_CLAVE, LCP_NROPAGO");
         !rs.eof(); rs.moveNext())
        pagos.push_back(rs["LCP_CLAVE"].toText().substr(26, 1) + "/" + rs["LCP_NROPAGO"].toText() + " " +
                        rs["LCP_TIPO"].toText() + "|" + rs["LCP_DENOMINACION"].toText() + "|" +
                        rs["LCP_DOCUMENTO"].toText() + "|" + rs["LCP_CUOTA"].toText() + "|" +
                        importe(rs["LCP_IMPORTE"]));
    EXPECT_EQ(pagos,
              (std::vector<std::string>{"7/1 OP-OPG|Orden de Pago|P-3-555|1|5", "7/2 CJ-CJE|Canje|C-3-82|1|6",
                                        "7/3 RC-CL|Recibo||1|9", "9/1 |||1|950", "9/2 |||1|2"}));
    EXPECT_EQ(sql,
              "Exec List_CtaCteAna '1', '10', 'Agro Norte S.A.', 'Todas', '0', '0', '$', '1.0000', ' ', '1', "
              "'0.0000', '9450.0000'");
}

TEST_P(ListadoCtaCte, ThePdfListsEachInstalmentWithItsOwnPayments) {
    dosComprobantes();
    const std::filesystem::path pdf = prueba::scratchFolder("ctacteana") / "ctacteana.pdf";
    auto& q = abrirConsulta(10);
    q.SchkDetalleImputaciones.setValue(true);
    cargar(q);
    host_.answerFile(pdf.string());
    host_.expectMessage("se exportó en el archivo", ui::MsgResult::OK, "Exportar");
    EXPECT_TRUE(listar(q, [&](reports::MFRMCrystalReportViewer& v) { v.clickControl(v.cmdExportar); }));
    const std::string texto = prueba::pdfText(pdf);
    for (const char* t :
         {"Cuenta Corriente Analítica", "Agro Norte S.A.", "A-1-7-Factura", "Pago 1", "Pago 3"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    // Every payment under its own instalment only: three payment lines in all.
    std::size_t lineas = 0;
    for (std::size_t p = texto.find("Pago "); p != std::string::npos; p = texto.find("Pago ", p + 1))
        ++lineas;
    EXPECT_EQ(lineas, 3u) << texto;
}

TEST_P(ListadoCtaCte, ASecondStationGetsTheLockMessageAndWritesNothing) {
    cuota(1, "D", "10");
    auto beto = estacion("BETO", "PC-BETO");
    prepararSesion(**beto);
    treasury::IECargarParametros(**beto);
    forms::Libreria libBeto(beto->host);
    ASSERT_TRUE(data::IEBloquearReg(**beto, data::kBaseDeDatos, "LST_CTASCTES", "LST_CTASCTES", "Impresion"));
    auto& q = abrirConsulta(10);
    cargar(q);
    host_.expectMessage("", ui::MsgResult::Cancel, "Recurso Bloqueado por la Red");
    const std::size_t vistas = host_.modalLog().size();
    q.clickControl(q.ScmdListar);
    EXPECT_EQ(host_.modalLog().size(), vistas);
    EXPECT_TRUE(claves().empty());
    data::IEDesbloquearReg(**beto, data::kBaseDeDatos, "LST_CTASCTES", "LST_CTASCTES");
}

TEST_P(ListadoCtaCte, AFailedStepRollsBackAndReleasesTheLock) {
    dosComprobantes();
    {
        auto& q = abrirConsulta(10);
        cargar(q);
        EXPECT_TRUE(listar(q, [](reports::MFRMCrystalReportViewer&) {}));
    }
    const std::vector<std::string> antes = claves();
    for (const char* procedimiento : {"Baja_Lst_CtasCtes", "Alta_Lst_CtasCtes", "Alta_Lst_CtasCtesPg"}) {
        SCOPED_TRACE(procedimiento);
        prueba::CatalogoConFalla catalogo(procedimiento, 547);
        s().Catalogo = catalogo.get();
        auto& q = abrirConsulta(10);
        q.SchkDetalleImputaciones.setValue(true);
        cargar(q);
        host_.expectMessage("ScmdListar_Click - Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
        const std::size_t vistas = host_.modalLog().size();
        q.clickControl(q.ScmdListar);
        EXPECT_EQ(host_.modalLog().size(), vistas);
        EXPECT_EQ(claves(), antes);
        EXPECT_EQ(bloqueos(), 0);
        EXPECT_FALSE(q.Pgbdeuda.visible());
        s().Catalogo = &db::Catalogue::global();
    }
}

// The work procedures as the listing calls them: each argument lands in its own column, the clearing
// empties both tables, and the listing gives the header values under their own names, every
// instalment joined to its own payments and its amounts counted on its first row only.
TEST_P(ListadoCtaCte, TheWorkRowsKeepEachValueInItsColumnAndTheListingNamesThem) {
    auto llamar = [&](const char* procedimiento, std::vector<Value> a) {
        db::Catalogue::global().call(*s().Graba_conexion, procedimiento, a);
    };
    auto textos = [](std::initializer_list<const char*> t) {
        std::vector<Value> v;
        for (const char* x : t) v.emplace_back(x);
        return v;
    };
    llamar("Alta_Lst_CtasCtes", textos({"VIEJA", "", "", "", "", "", "", "1", "D", "1", "0", "N", "1"}));
    llamar("Alta_Lst_CtasCtesPg", textos({"VIEJA", "1", "", "", "", "", "1", "1"}));
    llamar("Baja_Lst_CtasCtes", {});
    EXPECT_TRUE(claves().empty());
    EXPECT_EQ(pagosListados(), 0);

    llamar("Alta_Lst_CtasCtes", textos({"K1", "01/02/2024", "03/04/2024", "G5", "FAC", "RES", "A-1-7", "1",
                                        "D", "100.5", "20.25", "N", "80.25"}));
    llamar("Alta_Lst_CtasCtes", textos({"K2", "02/02/2024", "04/04/2024", "G6", "NDB", "", "B-2-8", "1", "H",
                                        "7", "8", "S", "9"}));
    llamar("Alta_Lst_CtasCtesPg", textos({"K1", "9", "05/06/2024", "REC", "Recibo", "DOC-3", "1", "15.75"}));
    llamar("Alta_Lst_CtasCtesPg", textos({"K1", "11", "06/06/2024", "OPG", "Orden", "DOC-4", "1", "4.5"}));
    llamar("Alta_Lst_CtasCtesPg", textos({"K1", "12", "07/06/2024", "REC", "Otra cuota", "DOC-5", "2", "1"}));
    db::RecordSet t = admin->query("SELECT * FROM LST_CTASCTES WHERE LCC_CLAVE = 'K1'");
    ASSERT_FALSE(t.eof());
    const std::pair<const char*, const char*> alta[] = {{"LCC_FECHACBANTE", "01/02/2024"},
                                                        {"LCC_FECHADEUDA", "03/04/2024"},
                                                        {"LCC_AGRUPACION", "G5"},
                                                        {"LCC_TIPO", "FAC"},
                                                        {"LCC_RESERVADO", "RES"},
                                                        {"LCC_COMPROBANTE", "A-1-7"},
                                                        {"LCC_CUOTA", "1"},
                                                        {"LCC_AFECTACION", "D"},
                                                        {"LCC_DEBE", "100.5"},
                                                        {"LCC_HABER", "20.25"},
                                                        {"LCC_CANCELADA", "N"},
                                                        {"LCC_SALDO", "80.25"}};
    for (const auto& [columna, valor] : alta) EXPECT_EQ(t[columna].toText(), valor) << columna;
    db::RecordSet pg = admin->query("SELECT * FROM LST_CTASCTESPG WHERE LCP_NROPAGO = '9'");
    ASSERT_FALSE(pg.eof());
    const std::pair<const char*, const char*> pago[] = {
        {"LCP_CLAVE", "K1"},        {"LCP_FECHAPAGO", "05/06/2024"},
        {"LCP_TIPO", "REC"},        {"LCP_DENOMINACION", "Recibo"},
        {"LCP_DOCUMENTO", "DOC-3"}, {"LCP_CUOTA", "1"},
        {"LCP_IMPORTE", "15.75"}};
    for (const auto& [columna, valor] : pago) EXPECT_EQ(pg[columna].toText(), valor) << columna;

    const std::vector<Value> encabezado = {Value(std::int16_t{3}),
                                           Value(std::int32_t{10}),
                                           Value("Agro Norte S.A."),
                                           Value("Todas"),
                                           Value(std::int16_t{1}),
                                           Value(std::int16_t{0}),
                                           Value("$"),
                                           Value("95"),
                                           Value("01/01/2024"),
                                           Value(std::int16_t{2}),
                                           Value("12.5"),
                                           Value("99.75")};
    db::RecordSet l = db::Catalogue::global().call(*s().conexion, "List_CtaCteAna", encabezado).firstResult();
    const std::pair<const char*, const char*> cabeza[] = {{"UENCUENTA", "3"},
                                                          {"CODIGOCUENTA", "10"},
                                                          {"NOMBRECUENTA", "Agro Norte S.A."},
                                                          {"AGRUPACION", "Todas"},
                                                          {"NOCANCELADOS", "1"},
                                                          {"PORVENCIMIENTO", "0"},
                                                          {"MONEDA", "$"},
                                                          {"CAMBIO", "95"},
                                                          {"FECHADESDE", "01/01/2024"},
                                                          {"DETALLEIMPUTACIONES", "2"},
                                                          {"SALDOANTERIOR", "12.5"},
                                                          {"SALDOGLOBAL", "99.75"}};
    ASSERT_EQ(l.recordCount(), 3) << "K1 with its two payments of its own instalment, K2 without any";
    for (const auto& [columna, valor] : cabeza) EXPECT_EQ(l[columna].toText(), valor) << columna;
    struct Fila {
        const char* clave;
        const char* pago;
        const char* debe;
        const char* haber;
        const char* saldo;
    } filas[] = {// Payment 11 after payment 9: by number, not by text.
                 {"K1", "9", "100.5", "20.25", "80.25"},
                 {"K1", "11", "0", "0", "0"},
                 {"K2", "", "7", "8", "9"}};
    for (const Fila& f : filas) {
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(l["LCC_CLAVE"].toText(), f.clave);
        EXPECT_EQ(l["LCP_NROPAGO"].isNull() ? std::string() : l["LCP_NROPAGO"].toText(), f.pago);
        EXPECT_EQ(l["IMPORTEDEBE"].toCurrency().toString(), f.debe) << f.clave << f.pago;
        EXPECT_EQ(l["IMPORTEHABER"].toCurrency().toString(), f.haber) << f.clave << f.pago;
        EXPECT_EQ(l["IMPORTESALDO"].toCurrency().toString(), f.saldo) << f.clave << f.pago;
        l.moveNext();
    }
}

// "Detalle Pagos Aplicados" on a dollar instalment: in "$" its total at its own rate (a rate not above 0
// as 1) and "A Cambio Original"; in "Sólo $" and "Sólo U$S" the stored amount.
TEST_P(CtaCteAnalitica, ThePaymentDetailGetsTheInstalmentInTheChosenCurrency) {
    cuota(1, "D", "100", 2, "9500");
    struct Caso {
        const char* cambio;
        ui::OptionButton& (*opcion)(IEMFRMCtaCteAnalitica&);
        const char* total;
        bool original;
    } casos[] = {
        {"95", [](IEMFRMCtaCteAnalitica& q) -> ui::OptionButton& { return q.SOPTPesos; }, "9500", true},
        {"0", [](IEMFRMCtaCteAnalitica& q) -> ui::OptionButton& { return q.SOPTPesos; }, "100", true},
        {"-2", [](IEMFRMCtaCteAnalitica& q) -> ui::OptionButton& { return q.SOPTPesos; }, "100", true},
        {"95", [](IEMFRMCtaCteAnalitica& q) -> ui::OptionButton& { return q.SOPTDolares; }, "100", false},
    };
    for (const Caso& c : casos) {
        actualizar(1, "DEU_CAMBIO = " + std::string(c.cambio));
        std::optional<forms::Apertura> detalle;
        prueba::AperturaSustituta dialogo("IEMFRMDetallePagosAplicados",
                                          [&](forms::Apertura& a) { detalle.emplace(a); });
        auto& q = abrirConsulta(10);
        q.requestFocus(c.opcion(q));
        c.opcion(q).setValue(true);
        cargar(q);
        ASSERT_EQ(q.Ssprtabla.maxRows(), 1) << c.cambio;
        q.clickControl(q.ScmdDetallePagos);
        ASSERT_TRUE(detalle) << c.cambio;
        EXPECT_EQ(detalle->propiedad("FI_TotalCuota").toCurrency(), *db::Currency::parse(c.total))
            << c.cambio;
        EXPECT_EQ(detalle->propiedad("FI_ACambioOriginal").toBool(), c.original) << c.cambio;
        EXPECT_EQ(detalle->llamador, &q);
        EXPECT_EQ(q.mousePointer(), ui::MousePointer::Default);
        EXPECT_EQ(q.activeControl(), &q.Ssprtabla);
    }
    // "Sólo $" lists the peso instalments only: a peso one passes its amount as stored.
    cuota(2, "D", "40");
    std::optional<forms::Apertura> detalle;
    prueba::AperturaSustituta dialogo("IEMFRMDetallePagosAplicados",
                                      [&](forms::Apertura& a) { detalle.emplace(a); });
    auto& q = abrirConsulta(10);
    q.requestFocus(q.SOPTSoloPesos);
    q.SOPTSoloPesos.setValue(true);
    cargar(q);
    ASSERT_EQ(q.Ssprtabla.maxRows(), 1);
    q.clickControl(q.ScmdDetallePagos);
    ASSERT_TRUE(detalle);
    EXPECT_EQ(detalle->propiedad("FI_TotalCuota").toCurrency(), *db::Currency::parse("40"));
    EXPECT_FALSE(detalle->propiedad("FI_ACambioOriginal").toBool());
}

}  // namespace

// The grid lists only the account the header's check accepted: an account left for the lookup
// button is not checked yet (restrictions, secure accounts) and lists nothing; its check runs when
// the focus goes on from the button to any other control, which then lists it.
TEST_P(CtaCteAnalitica, OnlyACheckedAccountIsListedAndShowsItsName) {
    cuota(1, "D", "100");
    auto& q = abrirConsulta();
    q.requestFocus(q.FintUenCuenta);
    q.FintUenCuenta.setText("1");
    q.requestFocus(q.FintCodigoCuenta);
    q.FintCodigoCuenta.setText("10");
    q.requestFocus(q.ScmdAyuCuenta);
    EXPECT_FALSE(q.Activa()) << "a valid UEN alone opens nothing";
    EXPECT_EQ(q.FtxtNombreCuenta.text(), "");
    q.requestFocus(q.Ssprtabla);
    EXPECT_TRUE(q.Activa()) << "the account typed is checked once the focus goes on from the lookup";
    EXPECT_EQ(q.Ssprtabla.maxRows(), 1);
    q.requestFocus(q.FintCodigoCuenta);
    q.requestFocus(q.FmskFechaDesde);
    EXPECT_TRUE(q.Activa());
    EXPECT_EQ(q.FtxtNombreCuenta.text(), "Agro Norte S.A.");
    q.requestFocus(q.Ssprtabla);
    EXPECT_EQ(q.FtxtNombreCuenta.text(), "Agro Norte S.A.") << "the load keeps the name";
    EXPECT_EQ(q.Ssprtabla.maxRows(), 1);
    // Another account typed and left for the lookup button is not the checked one.
    q.requestFocus(q.FintCodigoCuenta);
    q.FintCodigoCuenta.setText("20");
    q.requestFocus(q.ScmdAyuCuenta);
    EXPECT_FALSE(q.Activa());
    // Back in the field, the check waits for the field's own leaving; Salir checks nothing.
    q.requestFocus(q.FintCodigoCuenta);
    q.FintCodigoCuenta.setText("10");
    q.requestFocus(q.ScmdAyuCuenta);
    q.requestFocus(q.ScmdSalir);
    EXPECT_FALSE(q.Activa());
}

// Typed and tabbed through, as a user enters an account: Tab from the code goes to "..." and on to
// the grouping, and the account typed is loaded (its name, its instalments when the grid has the
// focus).
TEST_P(CtaCteAnalitica, AnAccountTypedAndTabbedPastTheLookupIsLoaded) {
    cuota(1, "D", "100");
    auto& q = abrirConsulta();
    q.requestFocus(q.FintUenCuenta);
    q.typeText("1");
    q.pressKey(ui::keys::Tab);
    ASSERT_EQ(q.activeControl(), &q.FintCodigoCuenta);
    q.typeText("10");
    q.pressKey(ui::keys::Tab);
    ASSERT_EQ(q.activeControl(), &q.ScmdAyuCuenta);
    q.pressKey(ui::keys::Tab);
    EXPECT_EQ(q.activeControl(), &q.McboAgrupacion);
    EXPECT_EQ(q.FtxtNombreCuenta.text(), "Agro Norte S.A.");
    EXPECT_TRUE(q.Activa());
    q.requestFocus(q.Ssprtabla);
    EXPECT_EQ(q.Ssprtabla.maxRows(), 1);
    EXPECT_TRUE(host_.messages().empty()) << "no box on the way";
}

// The UEN and the account code take what their columns hold: no sign, nothing past the largest code.
// Enter moves on from the UEN, and from the code goes straight to the grid, which lists the account.
TEST_P(CtaCteAnalitica, TheAccountBoxesTakeOnlyACodeAndEnterGoesOnToTheGrid) {
    cuota(1, "D", "100");
    struct Caso {
        bool codigo;  // the code box, after UEN 1; else the UEN box
        const char* tecleado;
        const char* queda;
    };
    const Caso casos[] = {
        {false, "-5", "5"}, {false, "40000", "4000"}, {true, "-10", "10"}, {true, "3000000000", "300000000"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        auto& q = abrirConsulta();
        q.requestFocus(q.FintUenCuenta);
        ui::IntegerBox& caja = c.codigo ? q.FintCodigoCuenta : q.FintUenCuenta;
        if (c.codigo) {
            q.FintUenCuenta.setText("1");
            q.requestFocus(q.FintCodigoCuenta);
        }
        q.typeText(c.tecleado);
        EXPECT_EQ(caja.text(), c.queda);
        caja.setText(c.codigo ? "10" : "1");
    }
    auto& q = abrirConsulta();
    q.requestFocus(q.FintUenCuenta);
    q.typeText("1");
    q.pressKey(ui::keys::Return);
    ASSERT_EQ(q.activeControl(), &q.FintCodigoCuenta);
    q.typeText("10");
    q.pressKey(ui::keys::Return);
    EXPECT_EQ(q.activeControl(), &q.Ssprtabla);
    EXPECT_TRUE(q.Activa());
    EXPECT_EQ(q.Ssprtabla.maxRows(), 1);
    EXPECT_EQ(q.FtxtNombreCuenta.text(), "Agro Norte S.A.");
    // The Enter taken is no input in the grid: Escape closes the query without asking.
    q.pressKey(ui::keys::Escape);
    EXPECT_FALSE(q.isVisible());
    EXPECT_TRUE(host_.messages().empty());
}

// A secure account (a negative classifier) opens only for a user authorised to every secure account
// or to this one; a refused one says so and lists nothing, and the next account typed is checked as
// ever.
TEST_P(CtaCteAnalitica, ASecureAccountOpensOnlyForAUserAuthorisedToIt) {
    cuota(1, "D", "100");
    admin->execute(
        "UPDATE MAESTROCUENTAS SET MAE_CLASIFICADOR = -1 WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 10");
    struct Caso {
        const char* que;
        const char* uen;  // the authorisation's UEN and account; nullptr: none
        const char* cuenta;
        bool abre;
    };
    const Caso casos[] = {{"no authorisation", nullptr, nullptr, false},
                          {"every secure account", "", "", true},
                          {"this account", "1", "10", true},
                          {"another account", "1", "20", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        admin->execute("DELETE FROM SEG_USUARIOSRESTRICCIONES");
        if (c.uen)
            admin->execute(
                "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
                "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_CAMPO3ENTIDAD, SUC_CAMPO4ENTIDAD, SUC_OPERACION, "
                "SUC_INCLUYEEXCLUYE) VALUES (1, 'ANA', '8', ?, ?, '', '', 'C', 'I')",
                {Value(std::string(c.uen)), Value(std::string(c.cuenta))});
        auto& q = abrirConsulta();
        if (!c.abre)
            host_.expectMessage("Usuario NO AUTORIZADO a ingresar a una Cuenta Segura", ui::MsgResult::OK,
                                "Advertencia");
        q.requestFocus(q.FintUenCuenta);
        q.FintUenCuenta.setText("1");
        q.requestFocus(q.FintCodigoCuenta);
        q.FintCodigoCuenta.setText("10");
        q.requestFocus(q.FmskFechaDesde);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(q.Activa(), c.abre);
        q.requestFocus(q.FintCodigoCuenta);
        q.FintCodigoCuenta.setText("20");
        q.requestFocus(q.FmskFechaDesde);
        EXPECT_TRUE(q.Activa());
        EXPECT_EQ(q.FtxtNombreCuenta.text(), "Martínez, Juan");
    }
}

// The lookup opens on the UEN typed; its choice replaces the account typed and is checked as a typed
// one is (its restrictions too): shown with its name, the grouping next. Closed without a choice it
// changes nothing.
TEST_P(CtaCteAnalitica, TheLookupsChoiceIsCheckedAsATypedAccount) {
    cuota(1, "D", "100");
    struct Caso {
        const char* que;
        const char* uenTecleada;
        std::int16_t uen;  // the lookup's choice; 0: none
        std::int32_t cuenta;
        bool restringida;
        const char* uenQueda;
        const char* cuentaQueda;
        bool activa;
    };
    cuenta(1, 1, "Acopio Uno");
    const Caso casos[] = {{"chosen", "2", 1, 10, false, "1", "10", true},
                          {"the first account chosen", "2", 1, 1, false, "1", "1", true},
                          {"chosen and restricted", "2", 1, 10, true, "1", "10", false},
                          {"closed without a choice", "1", 0, 0, false, "1", "", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        admin->execute("DELETE FROM SEG_USUARIOSRESTRICCIONES");
        if (c.restringida)
            admin->execute(
                "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
                "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (1, 'ANA', "
                "'1', '1', '10', 'C', 'E')");
        std::int16_t filtro = -1;
        bool soloEP = true;
        prueba::AperturaSustituta ayuda("MFRMGrillaMaestroCuentas", [&](forms::Apertura& a) {
            filtro = a.sesion.GLO_FiltroUen;
            soloEP = a.propiedad("SoloEP").toBool();
            a.sesion.GLO_UenElegida = c.uen;
            a.sesion.GLO_CodigoElegido = c.cuenta;
        });
        auto& q = abrirConsulta();
        if (c.restringida)
            host_.expectMessage("Acceso Denegado por Módulo de Seguridad", ui::MsgResult::OK,
                                "Mensaje de Validacion");
        q.requestFocus(q.FintUenCuenta);
        q.FintUenCuenta.setText(c.uenTecleada);
        q.clickControl(q.ScmdAyuCuenta);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(filtro, std::atoi(c.uenTecleada));
        EXPECT_FALSE(soloEP);
        EXPECT_EQ(q.FintUenCuenta.text(), c.uenQueda);
        EXPECT_EQ(q.FintCodigoCuenta.text(), c.cuentaQueda);
        EXPECT_EQ(q.Activa(), c.activa);
        EXPECT_EQ(q.FtxtNombreCuenta.text(), !c.activa       ? ""
                                             : c.cuenta == 1 ? "Acopio Uno"
                                                             : "Agro Norte S.A.");
        if (!c.restringida) {
            EXPECT_EQ(q.activeControl(), &q.McboAgrupacion);
        }
        EXPECT_EQ(s().GLO_CodigoUEN, 1);
    }
}

// Each currency option shows its amounts at rate 1: the rate box and "Cot." closed, "A C. Original"
// open and ticked in "$" only, whatever the rate was before.
TEST_P(CtaCteAnalitica, EachCurrencyOptionClosesTheRateAndOnlyPesosOffersTheOriginalRate) {
    struct Caso {
        ui::OptionButton& (*opcion)(IEMFRMCtaCteAnalitica&);
        std::vector<std::string> estado;  // rate, its box, "Cot.", "A C. Original" (value and box)
    };
    const Caso casos[] = {
        {[](IEMFRMCtaCteAnalitica& q) -> ui::OptionButton& { return q.SOPTPesos; }, {"1", "d", "d", "1e"}},
        {[](IEMFRMCtaCteAnalitica& q) -> ui::OptionButton& { return q.SOPTSoloPesos; },
         {"1", "d", "d", "0d"}},
        {[](IEMFRMCtaCteAnalitica& q) -> ui::OptionButton& { return q.SOPTDolares; }, {"1", "d", "d", "0d"}},
    };
    for (const Caso& c : casos) {
        auto& q = abrirConsulta(10);
        q.requestFocus(q.SchkCambioOriginal);
        q.clickControl(q.SchkCambioOriginal);
        ASSERT_TRUE(q.FdblCambio.enabled());
        q.requestFocus(c.opcion(q));
        c.opcion(q).setValue(true);
        q.requestFocus(q.SchkNoCancelados);
        EXPECT_EQ((std::vector<std::string>{numero(q.FdblCambio), q.FdblCambio.enabled() ? "e" : "d",
                                            q.ScmdCambios.enabled() ? "e" : "d",
                                            std::string(q.SchkCambioOriginal.value() ? "1" : "0") +
                                                (q.SchkCambioOriginal.enabled() ? "e" : "d")}),
                  c.estado)
            << c.opcion(q).name();
    }
    // "A C. Original" ticked again: rate 1, its box and "Cot." closed.
    auto& q = abrirConsulta(10);
    q.requestFocus(q.SchkCambioOriginal);
    q.clickControl(q.SchkCambioOriginal);
    ASSERT_TRUE(q.ScmdCambios.enabled());
    q.clickControl(q.SchkCambioOriginal);
    EXPECT_EQ(numero(q.FdblCambio), "1");
    EXPECT_FALSE(q.FdblCambio.enabled());
    EXPECT_FALSE(q.ScmdCambios.enabled());
}

// An opener fixes the account only when it gives all of it (UEN, code and name): the boxes show it
// closed and the grid is ready to list it; otherwise the user types one.
TEST_P(CtaCteAnalitica, AnAccountIsFixedOnlyWhenTheOpenerGivesAllOfIt) {
    struct Caso {
        std::int16_t uen;
        std::int32_t cuenta;
        const char* nombre;
        bool fija;
    };
    const Caso casos[] = {{1, 10, "Agro Norte S.A.", true},
                          {0, 10, "Agro Norte S.A.", false},
                          {1, 0, "Agro Norte S.A.", false},
                          {1, 10, "", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.uen) + " " + std::to_string(c.cuenta) + " " + c.nombre);
        if (q_) q_->unload();
        q_ = std::make_unique<IEMFRMCtaCteAnalitica>(s());
        q_->Reportes = reportes_.get();
        q_->Action = 4;
        q_->primeractivacion = true;
        q_->FI_UenCuenta = c.uen;
        q_->FI_CodigoCuenta = c.cuenta;
        q_->FI_NombreCuenta = c.nombre;
        q_->show();
        for (const ui::Control* b : std::initializer_list<const ui::Control*>{
                 &q_->FintUenCuenta, &q_->FintCodigoCuenta, &q_->ScmdAyuCuenta})
            EXPECT_EQ(b->enabled(), !c.fija) << b->name();
        EXPECT_EQ(q_->FtxtNombreCuenta.text(), c.fija ? c.nombre : "");
        EXPECT_EQ(q_->Activa(), c.fija);
    }
}

// The status line's hint of the window used before (a list's "double click to sort") goes once the
// query opens.
TEST_P(CtaCteAnalitica, OpeningTheQueryClearsTheStatusLine) {
    ui::Form fondo(host_, "MFRMFondo");
    auto& sb = fondo.add<ui::StatusBar>("sb");
    sb.setPanelCount(4);
    sb.setPanelText(3, "Pulse Doble Click para Ordenar");
    abrirConsulta(10);
    EXPECT_EQ(sb.panelText(3), "");
}
