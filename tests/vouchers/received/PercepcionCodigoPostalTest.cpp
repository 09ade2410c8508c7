// The postal code and address a gross-income perception record takes from its jurisdiction's key, on
// both engines: the supplier's invoice of RegistroFacturaVarios.h with one perception, saved new.
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "tests/vouchers/received/GrabacionFacturaVarios.h"
#include "tests/vouchers/received/RegistroFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

#include <string>

namespace facturavariostest {
namespace {

namespace rv = vouchers::received;

class PercepcionCodigoPostal : public GrabacionFacturaVarios {
  protected:
    void SetUp() override {
        GrabacionFacturaVarios::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR, SUN_TOPE) VALUES (1, "
            "'NUMERADOR_CERTIFICADOS', 700, 999999)");
        jurisdicciones();
        // The entry's model names every jurisdiction a case perceives in.
        int secuencia = 42;
        for (const char* clave : {"INGRESOS_BRUTOS_12345", "INGRESOS_BRUTOS_03000"})
            prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                         {{"CTM_SUCURSAL", Value(std::int16_t{1})},
                          {"CTM_CODIGO", Value("DCCOM")},
                          {"CTM_COLUMNA", Value("D")},
                          {"CTM_NROSECUENCIA", Value(std::int16_t(++secuencia))},
                          {"CTM_CLAVELOGICA", Value(clave)},
                          {"CTM_DESCRIPCION", Value(clave)},
                          {"CTM_TIPOENTRADA", Value(std::int16_t{2})},
                          {"CTM_CUENTAFISICA", Value(std::string(kCuentaImpuestos))}});
        // A postal code of five digits, the key's whole slot.
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(std::int16_t{12345})},
                      {"CPT_DESCRIPCION", Value("VILLA NUEVA")},
                      {"CPT_CODIGOOFICIAL", Value("X5903")},
                      {"CPT_PROVINCIA", Value(std::int16_t{6})}});
    }
};
ORV_ON_BOTH_ENGINES(PercepcionCodigoPostal);

// The key names the jurisdiction by the five characters after "INGRESOS_BRUTOS_": that postal code,
// all five digits of it, with its official code and locality in the address. A perception typed
// without a key takes the installation's default code; a code the company does not know, the
// installation's default address.
TEST_P(PercepcionCodigoPostal, TheRecordTakesThePostalCodeItsKeyNames) {
    struct Caso {
        const char* clave;
        const char* fila;  // the record's postal code and address
    };
    for (const Caso& c : {
             Caso{"INGRESOS_BRUTOS_01900", "1900 Ruta 8 km 12 (B1900) LA PLATA CENTRO"},
             Caso{"INGRESOS_BRUTOS_12345", "12345 Ruta 8 km 12 (X5903) VILLA NUEVA"},
             Caso{"INGRESOS_BRUTOS_03000", "3000 Ruta 8 km 12 (1900) LA PLATA"},
             Caso{"", "1923 Ruta 8 km 12 (1900) LA PLATA"},
         }) {
        SCOPED_TRACE(c.clave);
        rv::FacturaVariosAGrabar r = RegistroFacturaVarios();
        r.percepciones = {{"1610.71", c.clave}};
        empresaNueva();
        rv::EstadoFacturaVarios e;
        std::uint8_t estado = 0;
        ASSERT_TRUE(rv::GrabarFacturaVarios(s(), r, e, estado));
        db::RecordSet p = admin->query(
            "SELECT PRR_CODIGOPOSTAL, PRR_DOMICILIOCERTIFICADO FROM IETIPOSENTRETEN WHERE "
            "PRR_CLAVEMOVIMIENTO = ? "
            "AND PRR_TOTALRETENCION = ?",
            {Value("00001" + documents::ConCeros(e.numeros.orden, 10)),
             Value(*db::Currency::parse("1610.71"))});
        std::vector<std::string> filas;
        for (; !p.eof(); p.moveNext())
            filas.push_back(std::to_string(p["PRR_CODIGOPOSTAL"].toInt32Or(-1)) + " " +
                            os::Trim(p["PRR_DOMICILIOCERTIFICADO"].toText()));
        EXPECT_EQ(filas, (std::vector<std::string>{c.fila}));
    }
}

}  // namespace
}  // namespace facturavariostest
