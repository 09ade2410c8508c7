// A new transfer's header: the cash desk, the voucher code with what accepting it sets, the entry-date
// window, and the whole check before the save. On both engines.
#include "tests/support/Aperturas.h"
#include "tests/treasury/transfer/Transferencias.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/TablasReferencia.h"

#include <string>
#include <vector>

namespace {

using namespace transferenciastest;
namespace cv = treasury::transfer::colvalores;
namespace tab = treasury::transfer::solapa;
constexpr const char* kValidacion = "Mensaje de Validacion";

class EncabezadoTransferencia : public Transferencias {
  protected:
    void refusa(IEMFRMTransfValores& f, int campo, ui::Control& c, const std::string& mensaje,
                const std::string& etiqueta = "Campo") {
        host().expectMessage(ui::MsgIcon::Exclamation, mensaje, ui::MsgResult::OK, kValidacion);
        EXPECT_FALSE(f.ValidarCampo(campo, c, etiqueta)) << mensaje;
    }
    static bool abiertas(IEMFRMTransfValores& f, std::vector<int> tabs) {
        std::vector<int> hay;
        for (int n = 1; n <= tab::Cantidad; ++n)
            if (f.StabSolapas.tabEnabled(n - 1)) hay.push_back(n);
        return hay == tabs;
    }
    static void fecha(IEMFRMTransfValores& f, const db::DateTime& d) {
        char t[16];
        std::snprintf(t, sizeof t, "%02d/%02d/%04d", d.day, d.month, d.year);
        f.FmskFechaIngreso.setText(t);
    }
};

// The cash desk, as one table: the user's restriction (also when it cannot be read), a desk that does
// not exist, one the operator may not use, one of another installation's physical UEN; a desk without
// a physical UEN passes; 0 opens the lookup.
TEST_P(EncabezadoTransferencia, TheCashDesk) {
    abrir(1, [&](IEMFRMTransfValores& f) {
        // 0 opens the lookup, whose desk is then checked and named.
        int ayudas = 0;
        prueba::AperturaSustituta ayuda("MFRMAyuCajas", [&](forms::Apertura& a) {
            ++ayudas;
            a.resultado["selfila"] = Value(std::int32_t{1});
            a.resultado["CAJ_CODIGO"] = Value(std::int32_t{3});
        });
        f.FintCaja.setEnabled(true);
        codigo(f, "CBINVAL", f.FintCaja);
        f.FintCaja.setValue("0");
        f.FtxtReferencia.setFocus();
        EXPECT_EQ(ayudas, 1);
        EXPECT_EQ(f.FintCaja.value(), "3");
        EXPECT_EQ(f.FtxtCaja.text(), "TESO");

        f.FintCaja.setValue("9");
        refusa(f, 7, f.FintCaja, "Caja Inexistente");
        f.FintCaja.setValue("4");
        refusa(f, 7, f.FintCaja, "Caja no habilitada para Operador");
        admin->execute("UPDATE IECAJAS SET CAJ_SUCURSALFISICA = ? WHERE CAJ_CODIGO = 3",
                       {Value(static_cast<std::int16_t>(s().GLO_CodigoUEN + 1))});
        f.FintCaja.setValue("3");
        refusa(f, 7, f.FintCaja, "Caja no habilitada para UEN Física Local");
        admin->execute("UPDATE IECAJAS SET CAJ_SUCURSALFISICA = NULL");
        EXPECT_TRUE(f.ValidarCampo(7, f.FintCaja, "Codigo de Caja"));
        // The user's restriction, also when it cannot be read.
        const struct {
            const char* preparar;
            const char* mensaje;  // nullptr: accepted
        } restricciones[] = {
            {"INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
             "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (1, 'ANA', "
             "'7', "
             "'1', '3', 'T', 'E')",
             "Acceso Denegado por Módulo de Seguridad"},
            {"DELETE FROM SEG_USUARIOSRESTRICCIONES", nullptr},
            {"DROP TABLE SEG_USUARIOSRESTRICCIONES", "Acceso Denegado por Módulo de Seguridad"},
        };
        for (const auto& c : restricciones) {
            admin->execute(c.preparar);
            if (c.mensaje)
                refusa(f, 7, f.FintCaja, c.mensaje);
            else
                EXPECT_TRUE(f.ValidarCampo(7, f.FintCaja, "Codigo de Caja"));
        }
        f.clickControl(f.SCMDSalir);
    });
}

// The voucher code: another type, class or entity type is not permitted; ENVAL opens the outgoing tab,
// INVAL the incoming one; leaving with the code held keeps the rows, a changed code empties the grids
// and gives their locks back; a missing accounting document puts the previous code back; copies 3 print
// nothing.
TEST_P(EncabezadoTransferencia, TheVoucherCode) {
    admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('OP', 'Ordenes de Pago')");
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
        "TCC_TIPOENTIDAD, "
        "TCC_DOCCONTABLE, TCC_COPIAS) VALUES ('OP', 'OPVAL', 'Otro tipo', 36, 7, 'TRANS', 0), ('CB', "
        "'CLASE', "
        "'Otra clase', 16, 7, 'TRANS', 0), ('CB', 'ENTID', 'Otra entidad', 36, 1, 'TRANS', 0), ('CB', "
        "'SINDC', 'Sin documento', 36, 7, 'NODOC', 0), ('CB', 'COPIA', 'Tres copias', 36, 7, 'TRANS', 3)");
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-1", "Seleccion"));
    abrir(1, [&](IEMFRMTransfValores& f) {
        for (const char* c : {"OPOPVAL", "CBCLASE", "CBENTID"}) {
            std::string valor = c;
            forms::CMAsignaControl(f, f.FmskCodComp, false, "", valor);
            refusa(f, 10, f.FmskCodComp, "Código de Comprobante no Permitido");
        }
        codigo(f, "CBENVAL", f.FmskFechaIngreso);
        EXPECT_TRUE(abiertas(f, {tab::Contabilidad, tab::ValoresEgr, tab::Totales}));
        EXPECT_FALSE(f.LOC_Ingreso);
        EXPECT_EQ(f.LOC_DocContable, "TRANS");
        EXPECT_EQ(f.FtxtNombreCodComp.text(), "Envio de Valores");
        // The same code again: the rows stay.
        f.SsprValoresEgr.setValue(1, 1, "2");
        f.SsprValoresEgr.setValue(1, cv::ClaveBloqueo, "CHEQUE-1");
        codigo(f, "CBENVAL", f.FmskFechaIngreso);
        EXPECT_EQ(f.SsprValoresEgr.value(1, 1), "2");
        EXPECT_EQ(bloqueos("CHEQUE-1"), 1);
        // Another code: the grids start afresh and the cheque goes back.
        codigo(f, "CBINVAL", f.FmskFechaIngreso);
        EXPECT_TRUE(abiertas(f, {tab::Contabilidad, tab::ValoresIng, tab::Totales}));
        EXPECT_TRUE(f.LOC_Ingreso);
        EXPECT_EQ(f.SsprValoresEgr.value(1, 1), "");
        EXPECT_EQ(bloqueos("CHEQUE-1"), 0);
        // No accounting document: the message and the previous code.
        host().expectMessage(ui::MsgIcon::Critical, "Documento Contable Inexistente: NODOC",
                             ui::MsgResult::OK, "Mensaje de Error");
        codigo(f, "CBSINDC", f.FmskFechaIngreso);
        EXPECT_EQ(f.FmskCodComp.unFmtText(), "CBINVAL");
        // Three copies: "No Imprime".
        f.McboImprime.setListIndex(f.McboImprime.findItemData(1));
        codigo(f, "CBCOPIA", f.FmskFechaIngreso);
        EXPECT_EQ(elegido(f.McboImprime), "No Imprime");
        f.clickControl(f.SCMDSalir);
    });
}

// The entry date's window by option 150 of the UEN: 7 days before the cash date when the option is
// missing, "", "0" or "1", 365 with "6"; up to 7 days after; a day more gives "Fecha Invalida".
TEST_P(EncabezadoTransferencia, TheEntryDateWindow) {
    abrir(1, [&](IEMFRMTransfValores& f) {
        const db::DateTime caja = s().GLO_FechaCaja;
        const auto dia = [&](int dias) {
            return db::DateTime::fromSerial(caja.toSerial() + dias).dateOnly();
        };
        struct {
            const char* opcion;  // nullptr: no option row
            int atras;
        } ventanas[] = {{nullptr, 7}, {"", 7}, {"0", 7}, {"1", 7}, {"6", 365}};
        for (const auto& v : ventanas) {
            SCOPED_TRACE(v.opcion ? v.opcion : "(none)");
            admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
            if (v.opcion) prueba::opcion(*admin, s().GLO_UenProceso, 150, v.opcion);
            for (int d : {-v.atras, 7}) {
                fecha(f, dia(d));
                EXPECT_TRUE(f.ValidarCampo(14, f.FmskFechaIngreso, "Fecha de Ingreso")) << d;
            }
            for (int d : {-v.atras - 1, 8}) {
                fecha(f, dia(d));
                refusa(f, 14, f.FmskFechaIngreso, "Fecha Invalida");
            }
        }
        f.FmskFechaIngreso.setText("");
        refusa(f, 14, f.FmskFechaIngreso, "\r\nEl dato FECHA DE INGRESO es obligatorio.", "Fecha de Ingreso");
        f.clickControl(f.SCMDSalir);
    });
}

// The whole check: with another control active it answers false silently; a net of 0 without a
// movement in any grid's first row; an outgoing portfolio cheque lying in another desk, or nowhere; an
// desk that cannot be read is refused.
TEST_P(EncabezadoTransferencia, TheWholeCheck) {
    admin->execute("INSERT INTO IECAJAS (CAJ_SUCURSAL, CAJ_CODIGO, CAJ_ABREVIATURA) VALUES (2, 5, 'OTRA')");
    admin->execute("INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CAJA) VALUES (2, 77, 5)");
    prueba::fila(*admin, "IEDOCUMENTOS",
                 {{"DOC_CLASEVALOR", std::int16_t{2}},
                  {"DOC_EMISOR", "7"},
                  {"DOC_NUMERODOC", "500"},
                  {"DOC_ORIGENDOC", std::int16_t{0}},
                  {"DOC_ESTADODOC", std::int16_t{1}},
                  {"DOC_ING_SUCURSAL", std::int16_t{2}},
                  {"DOC_ING_CARATULA", std::int32_t{77}}});
    abrir(1, [&](IEMFRMTransfValores& f) {
        f.FtxtReferencia.setText("Envío");
        codigo(f, "CBENVAL", f.FtxtReferencia);
        EXPECT_FALSE(f.ValidarForm());
        EXPECT_TRUE(host().messages().empty());
        // A net of 0 without a movement.
        f.FdblTotalNeto.setValue("0");
        refusa(f, 35, f.FdblTotalNeto, "Debe Cargar algún Movimiento");
        // The outgoing cheque lies in desk 2-5; one nobody knows lies in 0-0.
        ui::Grid& g = f.SsprValoresEgr;
        g.setMaxRows(2);
        const std::pair<const char*, const char*> cheques[] = {{"500", "Sucursal : 2 Caja : 5"},
                                                               {"501", "Sucursal : 0 Caja : 0"}};
        for (const auto& [numero, actual] : cheques) {
            g.setValue(1, 1, "2");
            g.setValue(1, 5, numero);
            g.setValue(1, 6, "7");
            g.setValue(1, 13, "0");
            g.setValue(1, cv::Total, "10");
            f.FdblValoresEgrTotal.setValue("-10");
            refusa(f, 25, f.FdblValoresEgrTotal,
                   std::string("La Caja seleccionada no puede darle Salida al Cheque 7-") + numero +
                       "\r\nCAJA ACTUAL -> " + actual);
        }
        // A desk that cannot be read refuses the field.
        admin->execute("DROP TABLE IECAJAS");
        refusa(f, 7, f.FintCaja, "Caja Inexistente");
        f.clickControl(f.SCMDSalir);
    });
}

ORV_ON_BOTH_ENGINES(EncabezadoTransferencia);

}  // namespace
