// The toll processing on the demo after a login: an "RP" remito of the dictionary's soybean meal,
// saved through the sales voucher's save, leaves the weigh tickets of its sequence (5: Los Aromos
// has farms of its own) and their AFIP adjustments, with no "MANUAL" message.
#include "app/Programa.h"
#include "app/demo/EmpresaDemo.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "tests/support/Scratch.h"
#include "treasury/library/Parametros.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

class DemoGranosAjustesRomaneo : public pruebademo::SesionDemo {
  protected:
    DemoGranosAjustesRomaneo() : SesionDemo("demo-ajustes-romaneo") {}
    // The demo made and the supervisor logged in.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(crearEIngresar()); }
    std::int32_t contar(const std::string& sql) { return s_.conexion->scalar(sql).toInt32Or(0); }
    std::int32_t grabarRemito(vouchers::MFRMVentasFacturacionRenglonPedido& f);
};

// An "RP" remito of 1500 of the dictionary's soybean meal saved through the sales voucher's save, as its
// form saves it; the number the book gave it.
std::int32_t DemoGranosAjustesRomaneo::grabarRemito(vouchers::MFRMVentasFacturacionRenglonPedido& f) {
    using namespace vouchers;
    const db::DateTime fecha = db::DateTime::now().dateOnly();
    s_.GLO_TipoComprobante = "RA";
    s_.GLO_CodigoComprobante = "RP";
    s_.GLO_LetraComprobante = "R";
    s_.GLO_SucursalComprobante = 1;
    s_.GLO_NumeroComprobante = 0;
    s_.GLO_FechaComprobante = fecha;
    s_.GLO_UenCuentaComprobante = 1;
    s_.GLO_CodigoCuentaComprobante = 1001;
    s_.GLO_ClaseMovimiento = 9;
    s_.GLO_EntradaSalidaRemito = "S";
    s_.GLO_DocContable = " ";
    f.LOC_Modo = "A";
    f.FTXTCodigoComprobante.setText("RP");
    f.FTXTComprobante.setText("Remito");
    f.FTXTLetracomprobante.setText("R");
    f.FPLISucursal.setText("1");
    f.FPLICodigoUENCta.setText("1");
    f.FPLICodigoCuenta.setText("1001");
    f.FTXTNombre.setText("Agropecuaria Los Aromos S.R.L.");
    char dia[16];
    std::snprintf(dia, sizeof dia, "%02d/%02d/%04d", fecha.day, fecha.month, fecha.year);
    f.FPDTFecha.setText(dia);
    f.RsCuenta =
        s_.conexion->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1001");
    ui::Grid& g = f.FSPRFacturaRenglon;
    g.setMaxCols(RenColumnas);
    g.setMaxRows(1);
    g.setText(1, RenColRubro, "HS");
    g.setText(1, RenColArticulo, "1");
    g.setText(1, RenColCantidad, "1500");
    g.setText(1, RenColPrecio, "1");  // a remito's warehouse
    EXPECT_TRUE(f.GrabarComprobante());
    // The book gave the remito its next number.
    return contar(
        "SELECT MAX(RRE_NUMEROCOMPROBANTE) FROM REMITOSRENGLON WHERE RRE_CODIGOCOMPROBANTE = 'RP' AND "
        "RRE_ENTRADASALIDA = 'S' AND RRE_RUBRO = 'HS'");
}

TEST_F(DemoGranosAjustesRomaneo, AnRPRemitoOfTheDictionaryArticleWritesItsTicketsAndAdjustments) {
    using namespace vouchers;
    const db::DateTime fecha = db::DateTime::now().dateOnly();
    MFRMVentasFacturacionRenglonPedido f(s_);
    const std::int32_t numero = grabarRemito(f);
    ASSERT_GT(numero, 0);
    // What the button runs after the save of an "RP" remito: no box.
    EXPECT_TRUE(f.ProcesarOOPPyMQL());
    EXPECT_TRUE(host_.messages().empty()) << host_.messages().front().box.text;

    db::RecordSet e = s_.conexion->query(
        "SELECT * FROM ROMANEOSENTRADA WHERE ROE_CODIGOREMITOCARGA = 'RP' AND ROE_NUMEROREMITOCARGA = ?",
        {db::Value(numero)});
    ASSERT_EQ(e.recordCount(), 1);
    EXPECT_EQ(e["ROE_CARGA"].toInt32(), 1);
    EXPECT_EQ(e["ROE_CAMPANIA"].toInt32(), fecha.year);
    EXPECT_EQ(e["ROE_KILOSNETOORIGEN"].toInt32(), 1500);
    EXPECT_EQ(e["ROE_CODIGOPRODUCTOR"].toInt32(), 1001);
    EXPECT_EQ(e["ROE_PLANTA"].toInt32(), 1);
    db::RecordSet sal = s_.conexion->query(
        "SELECT * FROM ROMANEOSSALIDA WHERE SAL_CODIGOREMITOCARGA = 'RP' AND SAL_NUMEROREMITOCARGA = ?",
        {db::Value(numero)});
    ASSERT_EQ(sal.recordCount(), 1);
    EXPECT_EQ(sal["SAL_NUMEROCERTIFICADO"].toInt32(), 1);
    EXPECT_EQ(s_.conexion
                  ->scalar("SELECT COUNT(*) FROM OOPPAJUSTEAFIP WHERE OOPP_AJU_GENERADOENAFIP = 'N' AND "
                           "OOPP_AJU_KILOS = 1500 AND OOPP_AJU_REFERENCIA = ?",
                           {db::Value("Remito RP-R-1-" + std::to_string(numero))})
                  .toInt32Or(0),
              2);
}

// Each counter the toll processing draws from stored at -1 (its next number 0): the identifications'
// and the own weighings' of each direction of the process UEN. The remito is saved; its weigh tickets
// are not: the counter's "Numerador Agotado" box naming it, then the toll processing's own message that
// the adjustment is to be made by hand, nothing of the line written, the counter as it was.
TEST_F(DemoGranosAjustesRomaneo, EachCounterTheTollProcessingDrawsFromStoredBelowZeroIsRefusedNamingIt) {
    const std::string uen = std::to_string(s_.GLO_UenProceso);
    const struct {
        const char* nombre;
        std::string fijar, leer, volver;
    } casos[] = {
        {"El numerador de identificaciones", "UPDATE PARAMETROSGRALES SET PAR_IDENTIFICACION = -1",
         "SELECT PAR_IDENTIFICACION FROM PARAMETROSGRALES",
         "UPDATE PARAMETROSGRALES SET PAR_IDENTIFICACION = " +
             std::to_string(contar("SELECT PAR_IDENTIFICACION FROM PARAMETROSGRALES"))},
        {"El numerador de pesadas P de entrada de la UEN ",
         "INSERT INTO PESADASNUMERACION (PNU_TIPOPESADA, PNU_OPERACION, PNU_UEN, PNU_ULTIMONUMERO) VALUES "
         "('P', 'E', " +
             uen + ", -1)",
         "SELECT PNU_ULTIMONUMERO FROM PESADASNUMERACION WHERE PNU_OPERACION = 'E'",
         "DELETE FROM PESADASNUMERACION"},
        {"El numerador de pesadas P de salida de la UEN ",
         "INSERT INTO PESADASNUMERACION (PNU_TIPOPESADA, PNU_OPERACION, PNU_UEN, PNU_ULTIMONUMERO) VALUES "
         "('P', 'S', " +
             uen + ", -1)",
         "SELECT PNU_ULTIMONUMERO FROM PESADASNUMERACION WHERE PNU_OPERACION = 'S'",
         "DELETE FROM PESADASNUMERACION"},
    };
    ASSERT_EQ(contar("SELECT COUNT(*) FROM PESADASNUMERACION"), 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        s_.conexion->execute(c.fijar);
        vouchers::MFRMVentasFacturacionRenglonPedido f(s_);
        const std::int32_t numero = grabarRemito(f);
        ASSERT_GT(numero, 0);
        const std::size_t desde = host_.messages().size();
        std::string nombre = c.nombre;
        if (nombre.back() == ' ') nombre += uen;
        host_.expectMessage(ui::MsgIcon::Exclamation,
                            nombre +
                                " está en -1: daría el número 0, y los números empiezan en 1.\r\nAvise por "
                                "favor a su Administrador para que lo corrija.",
                            ui::MsgResult::OK, "Numerador Agotado");
        host_.expectMessage("no se ha conseguido realizar el ajuste de romaneo", ui::MsgResult::OK);
        EXPECT_TRUE(f.ProcesarOOPPyMQL());
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(host_.messages().size() - desde, 2u);
        const db::Params remito{db::Value(numero)};
        EXPECT_EQ(s_.conexion
                      ->scalar("SELECT COUNT(*) FROM ROMANEOSENTRADA WHERE ROE_CODIGOREMITOCARGA = 'RP' AND "
                               "ROE_NUMEROREMITOCARGA = ?",
                               remito)
                      .toInt32Or(-1),
                  0);
        EXPECT_EQ(s_.conexion
                      ->scalar("SELECT COUNT(*) FROM ROMANEOSSALIDA WHERE SAL_CODIGOREMITOCARGA = 'RP' AND "
                               "SAL_NUMEROREMITOCARGA = ?",
                               remito)
                      .toInt32Or(-1),
                  0);
        EXPECT_EQ(s_.conexion
                      ->scalar("SELECT COUNT(*) FROM OOPPAJUSTEAFIP WHERE OOPP_AJU_REFERENCIA = ?",
                               {db::Value("Remito RP-R-1-" + std::to_string(numero))})
                      .toInt32Or(-1),
                  0);
        EXPECT_EQ(s_.conexion->scalar(c.leer).toInt32Or(0), -1);
        s_.conexion->execute(c.volver);
    }
}

}  // namespace
