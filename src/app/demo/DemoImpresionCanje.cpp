// What lets the stored canje 1-60 be printed with its certificate and mailed: the income-tax
// certificate of its withholding (the next id of the branch's certificate numerator, number 1 of the
// "RJ" book, its base the withholding line's) and account 1-1001's fixed contact "F" "GENERAL" with an
// address.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

namespace {
constexpr std::int16_t kConceptoServicios = 94;
}  // namespace

// After poblarCanjes and poblarCertificadoRecibo (the numerator's value).
void poblarImpresionCanje(db::Connection& c) {
    const db::Value uen(kUenCentral);
    // The storage services paid are income-tax concept 94 ("Servicios", 2 % for a registered payee): the
    // withholding line and its certificate name the same concept, which withholds.
    certificadoCaratula(c, {60, 1001, "RJ", "G2784", "200000", "2", kConceptoServicios, "4000"});
    // The withholding line's base (computed and applied) is the certificate's: 2 % of 200,000 is the
    // 4,000 withheld, so the grid and the certificate show the same base.
    insertar(c,
             "UPDATE IECARATULASIMPDET SET IMD_BRUTOMONEDA = 200000, IMD_BRUTOLOCAL = 200000, "
             "IMD_CONCEPTORETEN = ? WHERE "
             "IMD_SUCURSAL = ? AND IMD_CARATULA = 60 AND IMD_TIPOCONCTACTE = 'RJ' AND IMD_CONCEPTOCTACTE = "
             "'G2784'",
             {db::Value(kConceptoServicios), uen});
    insertar(c,
             "INSERT INTO MAD_MAESTROCUENTASCONTACTOS (MCC_CODIGOUEN, MCC_CODIGOMAE, MCC_TIPOCONTACTO, "
             "MCC_IDCONTACTO, MCC_NOMBRECOMPLETO) VALUES (?, 1001, 'F', 'GENERAL', 'Aromos, Administración')",
             {uen});
    insertar(c,
             "INSERT INTO MAD_MAESTROCUENTASCONTACTOSEMAILS (EML_CODIGOUEN, EML_CODIGOMAE, EML_TIPOCONTACTO, "
             "EML_IDCONTACTO, EML_EMAIL) VALUES (?, 1001, 'F', 'GENERAL', 'administracion@losaromos.test')",
             {uen});
}

}  // namespace demo
