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
};

TEST_F(DemoGranosAjustesRomaneo, AnRPRemitoOfTheDictionaryArticleWritesItsTicketsAndAdjustments) {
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
    MFRMVentasFacturacionRenglonPedido f(s_);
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
    ASSERT_TRUE(f.GrabarComprobante());
    // The book gave the remito its next number.
    const std::int32_t numero = contar(
        "SELECT RRE_NUMEROCOMPROBANTE FROM REMITOSRENGLON WHERE RRE_CODIGOCOMPROBANTE = 'RP' AND "
        "RRE_ENTRADASALIDA = 'S' AND RRE_RUBRO = 'HS'");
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

}  // namespace
