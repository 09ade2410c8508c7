// A new canje's choosers: the account's open instalments chosen in IEMFRMSelCtaCteAn and the received
// sundry vouchers' instalments chosen in IEMFRMSelComTerceros, each a row under its lock (the order
// chosen, duplicates and other accounts skipped, live requests refused, the rates by currency and
// option 57, free rows reused), what the dialogs are given, and a failed or held instalment. The
// dialogs are replaced by the answers a test sets. On both engines.
#include "data/Bloqueos.h"
#include "platform/os/Text.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/CuotasElegidas.h"
#include "tests/treasury/canje/Canjes.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace canjestest;
using tesoreriatest::pesos;
namespace cc = treasury::canje::colctacte;
namespace cv = treasury::canje::colvarios;

constexpr std::int16_t kVarios = 8;
using Elegida = std::map<std::string, Value>;

class SeleccionesCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        entidadVarios();
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (3, 'Euro', 1)");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_DIFERENCIACAMBIO) "
            "VALUES ('FC', 'FCA', 'Factura', 0), ('FC', 'FCD', 'Factura en moneda', 1)");
        cambio(3, db::DateTime::date(2024, 12, 2), Value(pesos("1200")));
    }
    // A new canje of account 1-1001 in dollars at 950 (`conCuenta` false: no account yet).
    void nuevo(const std::function<void(IEMFRMCanjes&)>& usuario, bool conCuenta = true) {
        nuevoCanje(1 | 8, [&](IEMFRMCanjes& f) {
            if (conCuenta) {
                f.LOC_UenCuenta = 1;
                f.LOC_CodigoCuenta = 1001;
                f.LOC_NombreCuenta = "Agro Norte S.A.";
            }
            f.LOC_Moneda = 2;
            f.FdblCambio.setValue("950");
            usuario(f);
        });
    }
    // Instalment `nro` of FC `codigo` A 1-`numero` of 01/11/2024 of 1-`cuenta`, on side "H".
    void cuota(int cuenta, const char* codigo, int numero, int moneda, const char* importe,
               const char* cambio, int nro = 1) {
        cuotastest::cuotaAbierta(*admin, cuenta, codigo, numero, nro, moneda, importe, "0", cambio, "H",
                                 "Flete");
    }
    // A chosen row as the dialog hands it over: every column of the rows `sql` reads, the first one.
    Elegida elegida(const std::string& sql, const db::Params& p) {
        db::RecordSet rs = admin->query(sql, p);
        Elegida m;
        if (!rs.eof())
            for (int i = 0; i < rs.fieldCount(); ++i) m[os::asciiUpper(rs.column(i).name)] = rs.field(i);
        return m;
    }
    Elegida deuda(int numero, int cuenta = 1001) {
        return elegida("SELECT * FROM IECTASCTES WHERE DEU_NUMEROCBANTE = ? AND DEU_CODIGOMAE = ?",
                       {Value(std::int32_t{numero}), Value(std::int32_t{cuenta})});
    }
    Elegida varios(int id, int nro = 1) { return cuotastest::elegidaVarios(*admin, id, nro); }
    void comprobante(int id, int moneda, const char* importe, const char* cambio, int cuotas = 1) {
        cuotastest::comprobanteVarios(*admin, id, moneda, importe, cambio, cuotas);
    }
    // A live request 1-`caratula` (number `numero`) with one line: instalment `nro` of the voucher keyed
    // `clave`, of entity type `tipoEntidad` in group `grupo`.
    void pop(int caratula, int numero, std::int16_t tipoEntidad, std::int32_t grupo, const char* tipo,
             const char* codigo, const std::string& clave, const char* nro) {
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", std::int32_t{caratula}},
                      {"CAR_CLASEMOV", std::int16_t{52}},
                      {"CAR_TIPCONCTACTE", "PO"},
                      {"CAR_NROEXTERNO", std::to_string(numero)},
                      {"CAR_IMPUTCTACTE", std::int16_t{3}},
                      {"CAR_FECHAINGRESO", db::DateTime::date(2024, 11, 28)},
                      {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
        prueba::fila(*admin, "IECARATULASIMPDET",
                     {{"IMD_SUCURSAL", std::int16_t{1}},
                      {"IMD_CARATULA", std::int32_t{caratula}},
                      {"IMD_NROIMPUTACION", std::int16_t{1}},
                      {"IMD_GRUPOLINEA", grupo},
                      {"IMD_TIPOENTIDAD", tipoEntidad},
                      {"IMD_CODIGOENTIDAD", tipoEntidad == 1 ? "000010000001001" : "000000000000000"},
                      {"IMD_CODIGOCTACTE", std::int32_t{0}},
                      {"IMD_TIPOCONCTACTE", tipo},
                      {"IMD_CONCEPTOCTACTE", codigo},
                      {"IMD_CLAVEMOVIMIENTO", clave},
                      {"IMD_AFECTACION", "H"},
                      {"IMD_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 1)},
                      {"IMD_DIVISMOVIMIENTO", nro}});
    }
    // The dialog's answer: the rows given, `elegidas` their numbers as the dialog joins them.
    void responder(forms::Apertura& a) {
        ++abiertos_;
        dado_.clear();
        for (const auto& [n, v] : a.propiedades) dado_[n] = v.toText();
        for (std::size_t i = 0; i < filas_.size(); ++i)
            for (const auto& [columna, valor] : filas_[i])
                a.resultado[std::to_string(i + 1) + "." + columna] = valor;
        a.resultado["filseleccionada"] = Value(elegidas_);
    }
    void avisa(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validación");
    }
    static std::optional<db::Currency> monto(const std::string& t) { return db::Currency::parse(t); }
    int bloqueosTabla(const char* tabla) {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = ?", {Value(tabla)});
    }

    std::vector<Elegida> filas_;
    std::string elegidas_;
    int abiertos_ = 0;
    std::map<std::string, std::string> dado_;
    prueba::AperturaSustituta deudas_{"IEMFRMSelCtaCteAn", [this](forms::Apertura& a) { responder(a); }};
    prueba::AperturaSustituta terceros_{"IEMFRMSelComTerceros", [this](forms::Apertura& a) { responder(a); }};
};

ORV_ON_BOTH_ENGINES(SeleccionesCanje);

// The debt chooser: the rows come in the order chosen; the first decides the account, an instalment
// already in the grid or of another account is skipped silently, one in a live request is refused (its
// instalment empty: any instalment of the voucher counts); a local row pays at 1 locked, a row in the
// canje's currency at the canje's rate, one in another currency at that day's rate; the free row is
// taken; each row holds its lock and the totals follow.
TEST_P(SeleccionesCanje, TheDebtChooserLoadsEachChosenInstalmentOnce) {
    cuota(1001, "FCA", 100, 1, "1000", "1");
    cuota(1001, "FCD", 200, 2, "100", "900");
    cuota(1001, "FCD", 300, 3, "100", "1100");
    cuota(1002, "FCA", 400, 1, "50", "1");
    cuota(1001, "FCA", 500, 1, "70", "1");
    pop(90, 77, 1, 1, "FC", "FCA", "A000010000000500", "2");
    Elegida sinCuota = deuda(500);
    sinCuota["DEU_CUOTA"] = Value();
    filas_ = {deuda(200), deuda(100), deuda(300), deuda(100), deuda(400, 1002), sinCuota};
    elegidas_ = "2²1²²3²x²4²5²6";
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprCtaCte;
        g.setMaxRows(1);
        avisa(
            "Cuota imputada en POP.\r\n\r\nTipo=FC\r\nCódigo=FCA\r\nLetra=A\r\nPunto "
            "Venta=1\r\nNúmero=500\r\n"
            "Fecha=01/11/2024\r\nCuota=\r\nUen Pop =1\r\nNumero POP =77\r\nCaratula POP =90");
        f.clickControl(f.ScmdAyuCtaCte);
        EXPECT_EQ(abiertos_, 1);
        EXPECT_EQ(dado_["FI_UenCuenta"], "1");
        EXPECT_EQ(dado_["FI_CodigoCuenta"], "1001");
        EXPECT_EQ(dado_["FI_NombreCuenta"], "Agro Norte S.A.");
        EXPECT_EQ(dado_["FI_EnMoneda"], "-1");
        EXPECT_EQ(monto(dado_["FI_Cambio"]), monto("950"));
        EXPECT_EQ(dado_["FI_FechaContab"], "20241202");
        ASSERT_EQ(g.maxRows(), 3);
        struct Fila {
            const char *numero, *cambio, *enPesos;
            bool bloqueado;
        };
        const Fila filas[] = {
            {"100", "1", "1000", true}, {"200", "950", "95000", false}, {"300", "1200", "120000", false}};
        for (int r = 1; r <= 3; ++r) {
            const Fila& e = filas[r - 1];
            SCOPED_TRACE(e.numero);
            EXPECT_EQ(g.value(r, cc::Numero), e.numero);
            EXPECT_EQ(monto(g.value(r, cc::Cambio)), monto(e.cambio));
            EXPECT_EQ(g.locked(r, cc::Cambio), e.bloqueado);
            EXPECT_EQ(monto(g.value(r, 24)), monto(e.enPesos));
            EXPECT_EQ(monto(g.value(r, cc::Pago)), monto(e.enPesos));
            EXPECT_EQ(g.value(r, 11), "0");
            EXPECT_EQ(g.value(r, 27), "0");
        }
        EXPECT_EQ(monto(g.value(2, 22)), monto("90000"));
        EXPECT_EQ(g.value(1, cc::Bloqueo), cuotastest::claveCuota("FCA", 100, 1, 1001));
        EXPECT_EQ(bloqueos("IECTASCTES", cuotastest::claveCuota("FCA", 100, 1, 1001)), 1);
        EXPECT_EQ(bloqueosTabla("IECTASCTES"), 3);
        EXPECT_EQ(monto(f.FdblCtaCteDebe.value()), monto("216000"));
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
    EXPECT_EQ(bloqueosTabla("IECTASCTES"), 0);
}

// A canje without account opens the dialog with none; a dialog closed without a choice adds nothing and
// leaves the totals alone; with option 57 "2" a foreign instalment keeps its own rate.
TEST_P(SeleccionesCanje, WithoutAnAccountNoChoiceOrItsOwnRate) {
    cuota(1001, "FCD", 200, 2, "100", "900");
    admin->execute(
        "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (1, 57, '2')");
    nuevo(
        [&](IEMFRMCanjes& f) {
            f.FdblCtaCteDebe.setValue("7");
            elegidas_ = "";
            f.clickControl(f.ScmdAyuCtaCte);
            EXPECT_EQ(dado_["FI_UenCuenta"], "0");
            EXPECT_EQ(dado_["FI_CodigoCuenta"], "0");
            EXPECT_EQ(dado_["FI_NombreCuenta"], "");
            EXPECT_EQ(f.SsprCtaCte.maxRows(), 0);
            // The chooser added nothing; back in the empty grid, the focus goes on to the chooser's
            // button, and leaving the grid gives the section its totals (none).
            EXPECT_EQ(f.activeControl(), &f.ScmdAyuCtaCte);
            EXPECT_EQ(f.FdblCtaCteDebe.value(), "0");
            filas_ = {deuda(200)};
            elegidas_ = "1";
            f.clickControl(f.ScmdAyuCtaCte);
            ASSERT_EQ(f.SsprCtaCte.maxRows(), 1);
            EXPECT_EQ(monto(f.SsprCtaCte.value(1, cc::Cambio)), monto("900"));
            EXPECT_EQ(monto(f.SsprCtaCte.value(1, cc::Pago)), monto("90000"));
        },
        false);
}

// The sundry chooser: two instalments of one voucher are two rows, one already in the grid adds nothing,
// one in a live request of sundry payees is refused; a foreign one pays its balance at its recorded rate,
// locked; each row holds its 20-character lock and the section's totals follow.
TEST_P(SeleccionesCanje, TheSundryChooserLoadsEachChosenInstalmentOnce) {
    comprobante(901, 1, "500", "1", 2);
    comprobante(902, 2, "100", "950");
    comprobante(903, 1, "70", "1");
    pop(95, 105, kVarios, 300001, "CT", "FACPR", "000010000000903", "1");
    filas_ = {varios(901, 1), varios(901, 2), varios(902), varios(901, 1), varios(903)};
    elegidas_ = "1²2²3²4²5";
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprVarios;
        avisa(
            "Cuota imputada en POP.\r\n\r\nTipo=CT\r\nCódigo=FACPR\r\nLetra=C\r\nPunto "
            "Venta=2\r\nNúmero=903\r\n"
            "Fecha=01/11/2024\r\nCuota=1\r\nUen Pop =1\r\nNumero POP =105\r\nCaratula POP =95");
        f.clickControl(f.ScmdAyuMovimientos);
        EXPECT_EQ(dado_["FI_CodigoMoneda"], "2");
        EXPECT_EQ(dado_["beneficiario"], "");
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.value(1, cv::Bloqueo), "00001000000090100001");
        EXPECT_EQ(g.value(2, cv::Bloqueo), "00001000000090100002");
        EXPECT_EQ(g.value(1, 10), "CT-FACPR-C-2-901-Reparación");
        EXPECT_EQ(monto(g.value(3, 19)), monto("950"));
        EXPECT_TRUE(g.locked(3, 19));
        EXPECT_EQ(monto(g.value(3, cv::Pago)), monto("95000"));
        for (auto [col, valor] :
             {std::pair{23, "1"}, std::pair{24, "1"}, std::pair{25, "0"}, std::pair{26, "0"}})
            EXPECT_EQ(g.value(3, col), valor) << col;
        EXPECT_EQ(bloqueosTabla("IETERCEROSCOM"), 3);
        EXPECT_EQ(monto(f.FdblVariosDebe.value()), monto("96000"));
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

// Another station holds an instalment: the lock box, and it is skipped; an instalment whose row cannot
// be completed leaves no row and no lock; the others still load.
TEST_P(SeleccionesCanje, AHeldOrFailedInstalmentLeavesNoRowAndNoLock) {
    cuota(1001, "FCA", 100, 1, "1000", "1");
    cuota(1001, "FCA", 200, 1, "200", "1");
    cuota(1001, "FCA", 300, 1, "300", "1");
    auto beto = estacion("BETO", "PC-BETO");
    ASSERT_TRUE(data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "IECTASCTES",
                                    cuotastest::claveCuota("FCA", 200, 1, 1001), "otra"));
    Elegida mala = deuda(100);
    mala["DEU_IMPORTEMONEDA"] = Value("sin importe");
    filas_ = {mala, deuda(200), deuda(300)};
    elegidas_ = "1²2²3";
    nuevo([&](IEMFRMCanjes& f) {
        host().expectMessage("Cargar_MovCtaCte_Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                             ui::MsgResult::Cancel);
        f.clickControl(f.ScmdAyuCtaCte);
        ASSERT_EQ(f.SsprCtaCte.maxRows(), 1);
        EXPECT_EQ(f.SsprCtaCte.value(1, cc::Numero), "300");
        EXPECT_EQ(bloqueosTabla("IECTASCTES"), 2);
        EXPECT_EQ(bloqueos("IECTASCTES", cuotastest::claveCuota("FCA", 100, 1, 1001)), 0);
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

// The stored lines of both sections as their cell fillers show them, one case a row.
TEST_P(SeleccionesCanje, TheStoredLinesAsTheGridsShowThem) {
    comprobante(901, 1, "500", "1");
    admin->execute(
        "UPDATE IETERCEROSCOM SET TCE_CODIGOENTIDAD = '000030000000777' WHERE TCE_IDCOMPROBANTE = 901");
    nuevo([&](IEMFRMCanjes& f) {
        const auto linea = [&](const std::string& columnas) {
            data::Recordset rs;
            rs.emplace(treasury::conexionLectura(s()).query("SELECT " + columnas));
            return rs;
        };
        struct Caso {
            const char* nombre;
            std::string columnas;
            std::map<int, std::string> celdas;
        };
        const std::string comunes =
            "'FC' AS IMD_TIPOCONCTACTE, 'FAC' AS IMD_CONCEPTOCTACTE, 1 AS IMD_TIPOENTIDAD, 0 AS "
            "IMD_CODIGOCTACTE";
        const Caso casos[] = {
            {"a 16-character key",
             comunes + ", 'B000050000000012' AS IMD_CLAVEMOVIMIENTO, 'Flete' AS IMD_REFERENCIA",
             {{7, "B"}, {8, "5"}, {9, "12"}, {14, "FC-FAC-B-5-12-Flete"}}},
            {"a 15-character key",
             comunes + ", '000050000000012' AS IMD_CLAVEMOVIMIENTO, 'Flete' AS IMD_REFERENCIA",
             {{7, ""}, {8, "5"}, {9, "12"}, {14, "FC-FAC--5-12-Flete"}}},
            {"another length",
             comunes + ", 'XYZ' AS IMD_CLAVEMOVIMIENTO, 'Flete' AS IMD_REFERENCIA",
             {{8, "0"}, {9, "0"}, {14, "FC-FAC-XYZ-Flete"}}},
            {"a reference naming the type", comunes + ", 'FC A 5-12' AS IMD_REFERENCIA", {{14, "FC A 5-12"}}},
            {"a sundry voucher's reference",
             "'CT' AS IMD_TIPOCONCTACTE, 'COMPR. VARIOS-CT 44' AS IMD_REFERENCIA",
             {{14, "COMPR. VARIOS-CT 44"}}},
            {"an empty reference",
             comunes + ", '000050000000012' AS IMD_CLAVEMOVIMIENTO, '' AS IMD_REFERENCIA",
             {{14, "FC-FAC--5-12-"}}},
            {"rates and a code not kept",
             comunes + ", 0 AS IMD_MONTODRRMONEDA, 1500 AS IMD_DEUDALOCAL, 0 AS IMD_MONTODRR, NULL AS "
                       "IMD_FECHAMOVIMIENTO",
             {{21, "1"}, {22, "1500"}, {10, ""}, {11, "0"}, {13, ""}, {23, ""}, {27, "0"}}},
        };
        ui::Grid& g = f.SsprCtaCte;
        g.setMaxRows(static_cast<int>(std::size(casos)));
        int fila = 0;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            data::Recordset l = linea(c.columnas);
            ++fila;
            for (int col = 1; col <= cc::Cantidad; ++col) f.SsprCtaCte_LlenarCelda(fila, col, &l);
            for (const auto& [col, valor] : c.celdas) EXPECT_EQ(g.value(fila, col), valor) << col;
        }

        // A sundry line: its voucher opened by the key; without a key, no voucher.
        ui::Grid& v = f.SsprVarios;
        v.setMaxRows(2);
        const std::string sundry =
            "8 AS IMD_TIPOENTIDAD, 'CT' AS IMD_TIPOCONCTACTE, 'FACPR' AS IMD_CONCEPTOCTACTE, "
            "'' AS IMD_REFERENCIA, ";
        for (auto [r, clave] : {std::pair{1, "'000010000000901'"}, std::pair{2, "NULL"}}) {
            data::Recordset l = linea(sundry + std::string(clave) + " AS IMD_CLAVEMOVIMIENTO");
            for (int col = 1; col <= cv::Cantidad; ++col) f.SsprVarios_LlenarCelda(r, col, &l);
            f.PR_Aux_ComTerceros.reset();
        }
        const std::map<int, std::string> con{
            {2, "1"},  {3, "901"}, {6, "C"},  {7, "2"},   {8, "901"}, {10, "CT-FACPR-C-2-901-"},
            {11, "1"}, {23, "0"},  {25, "3"}, {26, "777"}};
        for (const auto& [col, valor] : con) EXPECT_EQ(v.value(1, col), valor) << col;
        const std::map<int, std::string> sin{{2, ""}, {3, ""}, {6, ""}, {8, ""}, {25, "0"}, {26, "0"}};
        for (const auto& [col, valor] : sin) EXPECT_EQ(v.value(2, col), valor) << col;
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

}  // namespace
