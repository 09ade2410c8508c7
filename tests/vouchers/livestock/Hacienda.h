#pragma once
// The fixture of the livestock settlement tests: the withholding fixture's company with the
// settlement's voucher code, items, postal codes, VAT conditions and a grouping, a stored partial
// settlement, and the helpers that open the form in a mode and type its account and lines.
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"

namespace hacienda {

using namespace retenciones;
using vouchers::MFRMVentasComprasHacienda;

inline constexpr const char* kCuitValida = "20123456786";
inline constexpr const char* kNombre = "MFRMVentasComprasHacienda";

class Hacienda : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "PROVINCIAS",
                     {{"PCI_CODIGO", Value(i16(2))}, {"PCI_DESCRIPCION", Value("Santa Fe")}});
        codigoPostal(7, "2000", "Rosario", Value(i16(2)));
        condicionIva(1, "Responsable Inscripto", "D");
        condicionIva(5, "Consumidor Final", "N");
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(2))},
                      {"ITO_CODIGO", Value(i16(1))},
                      {"ITO_DESCRIPCION", Value("Inscripto")}});
        prueba::fila(*admin, "AGRUPACIONES",
                     {{"AGP_CODIGO", Value(1)}, {"AGP_DESCRIPCION", Value("General")}});
        prueba::fila(*admin, "IECTACTEAGRCCOD",
                     {{"ACO_CODIGOAGP", Value(1)}, {"ACO_TIPO", Value("LP")}, {"ACO_CODIGO", Value("LPH")}});
        for (int c : {100, 200}) cuentaCompleta(c, 1);
        codigo("LP", "LPH", "Liquidacion Hacienda", 114);
        talonario("LP", 1);
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CANTIDADRENGLONES = 10");
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202312', PAR_GEN_ANIOMESIVAVENTAS = "
            "'202312'");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        for (const auto& [codigo, acumulador, porcentaje] :
             {std::tuple{5, "N", 10.0}, {6, "I", 100.0}, {7, "RETIV", -5.0}, {8, "O", 100.0}})
            item(codigo, acumulador, porcentaje);
        s().GLO_TipoLiquidacion = "P";
        s().GLO_SucursalComprobante = 1;
        s().GLO_CompraVenta = "C";
        s().GLO_TipoComprobante = "LP";
        s().GLO_CodigoComprobante = "LPH";
    }
    void codigoPostal(int codigo, const char* oficial, const char* ciudad, Value provincia) {
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(i16(codigo))},
                      {"CPT_CODIGOOFICIAL", Value(oficial)},
                      {"CPT_DESCRIPCION", Value(ciudad)},
                      {"CPT_PROVINCIA", provincia}});
    }
    void condicionIva(int codigo, const char* situacion, const char* discrimina) {
        prueba::fila(*admin, "CONDICIONIVA",
                     {{"IVA_CODIGO", Value(i16(codigo))},
                      {"IVA_DESCRIPCION", Value(situacion)},
                      {"IVA_SITUACION", Value(situacion)},
                      {"IVA_DISCRIMINAIVA", Value(discrimina)}});
    }
    void cuentaCompleta(int codigo, int iva) {
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_DNICUIT = ?, MAE_CODIGOIDENTIFICACION = '80', MAE_SITUACIONIVA = "
            "?, "
            "MAE_CALLE = 'Córdoba', MAE_NUMERO = 1200, MAE_CODIGOPOSTAL = 7, MAE_CODIGOPERCIIBB3895 = 1 "
            "WHERE "
            "MAE_CODIGOUEN = 1 AND MAE_CODIGO = ?",
            {Value(kCuitValida), Value(i16(iva)), Value(codigo)});
        prueba::fila(*admin, "AGRUPACIONESCUENTA",
                     {{"ACU_CODIGOUEN", Value(i16(1))},
                      {"ACU_CODIGOMAE", Value(codigo)},
                      {"ACU_CODIGOAGP", Value(1)}});
    }
    void item(int codigo, const char* acumulador, double porcentaje) {
        prueba::fila(*admin, "ITEMSCOMPROBANTES",
                     {{"ITC_CODIGO", Value(i16(codigo))},
                      {"ITC_DESCRIPCION", Value("Item " + std::to_string(codigo))},
                      {"ITC_PORCENTAJE", Value(db::Currency::fromDouble(porcentaje))},
                      {"ITC_ACUMULADOR", Value(acumulador)},
                      {"ITC_AFECTACION", Value("D")},
                      {"ITC_UEN", Value(i16(0))},
                      {"ITC_CLASEMOVIMIENTO", Value(114)}});
    }
    // A stored partial settlement of account 100, number 7, with one line and its journal entry
    // (0: none); the session's key points at it.
    void guardada(int asiento) {
        const db::DateTime fecha = db::DateTime::date(2024, 3, 1);
        prueba::fila(*admin, "PARCIALCABEZA",
                     {{"PAV_TIPOCOMPROBANTE", Value("LP")},
                      {"PAV_CODIGOCOMPROBANTE", Value("LPH")},
                      {"PAV_LETRACOMPROBANTE", Value("A")},
                      {"PAV_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"PAV_NUMEROCOMPROBANTE", Value(7)},
                      {"PAV_FECHA", Value(fecha)},
                      {"PAV_CODIGOUENCTA", Value(i16(1))},
                      {"PAV_CODIGOMAE", Value(100)},
                      {"PAV_RAZONSOCIALMAE", Value("Cuenta 100")},
                      {"PAV_CODIGOIDENTIFICACIONMAE", Value("80")},
                      {"PAV_DNICUITMAE", Value(kCuitValida)},
                      {"PAV_SITUACIONIVAMAE", Value(i16(1))},
                      {"PAV_CODIGOAGP", Value(1)},
                      {"PAV_MONEDA", Value(i16(1))},
                      {"PAV_CAMBIO", Value(db::Currency::fromDouble(1))},
                      {"PAV_SUCURSAL", Value(i16(1))},
                      {"PAV_ASIENTO", Value(asiento)},
                      {"PAV_IMPORTETOTAL", Value(db::Currency::fromDouble(30))}});
        prueba::fila(*admin, "PARCIALRENGLON",
                     {{"PVR_TIPOCOMPROBANTE", Value("LP")},
                      {"PVR_CODIGOCOMPROBANTE", Value("LPH")},
                      {"PVR_LETRACOMPROBANTE", Value("A")},
                      {"PVR_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"PVR_NUMEROCOMPROBANTE", Value(7)},
                      {"PVR_CODIGOUENCTA", Value(i16(1))},
                      {"PVR_CODIGOMAE", Value(100)},
                      {"PVR_ITEM", Value(i16(5))},
                      {"PVR_CANTIDAD", Value(db::Currency::fromDouble(3))},
                      {"PVR_PRECIOVENTA", Value(db::Currency::fromDouble(100))},
                      {"PVR_PORCENTAJE", Value(db::Currency::fromDouble(10))}});
        if (asiento != 0)
            prueba::fila(*admin, "IECTBASIENTO",
                         {{"ASE_SUCURSAL", Value(i16(1))}, {"ASE_NUMEROASIENTOINT", Value(asiento)}});
        s().GLO_LetraComprobante = "A";
        s().GLO_SucursalComprobante = 1;
        s().GLO_NumeroComprobante = 7;
        s().GLO_FechaComprobante = fecha;
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 100;
    }
    // The form in a mode on the session's key; the script runs while it is shown. False when the
    // form closed before the script could run.
    bool abrir(const char* modo, const std::function<void(MFRMVentasComprasHacienda&)>& script) {
        s().GLO_Modo = modo;
        bool corrio = false;
        host_.onModal(kNombre, [&](ui::Form& f) {
            if (!f.isVisible()) return;
            corrio = true;
            script(static_cast<MFRMVentasComprasHacienda&>(f));
            f.hide();
        });
        forms::Apertura a{s(), kNombre};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        return corrio;
    }
    static bool tipearCuenta(MFRMVentasComprasHacienda& f, const char* cuenta) {
        f.requestFocus(f.FPLICodigoCuenta);
        f.FPLICodigoCuenta.setText(cuenta);
        f.requestFocus(f.FTXTLetracomprobante);
        return f.activeControl() == &f.FTXTLetracomprobante;
    }
    static void celda(MFRMVentasComprasHacienda& f, int fila, int col, const std::string& texto) {
        f.FSPRItemsParcial.setActiveCell(fila, col);
        f.FSPRItemsParcial.setValue(fila, col, "");
        f.typeText(texto);
        f.pressKey(ui::keys::Tab);
    }
    static void renglon(MFRMVentasComprasHacienda& f, int fila, int codigo, const char* cantidad,
                        const char* precio) {
        f.FSPRItemsParcial.setActiveCell(fila, 1);
        f.FSPRItemsParcial.setValue(fila, 1, "");
        f.typeText(std::to_string(codigo));
        f.pressKey(ui::keys::Tab);
        celda(f, fila, 3, cantidad);
        celda(f, fila, 4, precio);
    }
    static std::string monto(const ui::Edit& e) { return e.value(); }
};

}  // namespace hacienda
