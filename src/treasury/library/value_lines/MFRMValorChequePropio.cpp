// The own-cheque rules of the cheque dialog: the chequebook a typed own number belongs to, the numbers
// of the automatic sequence that may not be typed, a line left without number and the room of its
// format book, and the next automatic number shown beside the number. The numbering is only read
// here; the document gives the automatic numbers when it is saved, so what is shown and checked is
// the book at the moment of the check.
#include "forms/Validacion.h"
#include "platform/db/Value.h"
#include "platform/os/Text.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ReglasChequeras.h"
#include "treasury/library/value_lines/MFRMValorCheque.h"

#include <optional>

namespace treasury {

namespace {

const char* const kChequeraNoEncontrada = "Chequera Obligatoria no Encontrada";

std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : os::Trim(v.toText());
}

// The automatic format of a bank account row (BCT_CAUT_FORMATO); 0 when none.
std::int32_t formatoCuenta(const data::Recordset& cuenta) {
    return CodigoGuardado(data::CampoSiHay(&cuenta, "BCT_CAUT_FORMATO"));
}

// The numbering of the format book of an own account row: the last printed, the next and the last
// number, as ObtenerNumeracionChequera gives them; false when the account has no automatic format.
bool numeracionCuenta(data::Session& s, const data::Recordset& cuenta, std::string& impreso,
                      std::string& proximo, std::string& ultimo) {
    if (formatoCuenta(cuenta) == 0) return false;
    const std::int16_t banco =
        static_cast<std::int16_t>(CodigoGuardado(data::CampoSiHay(&cuenta, "BCT_CODIGOBANCO")));
    const std::string codigo = texto(data::CampoSiHay(&cuenta, "BCT_CODIGOCTACTE"));
    ObtenerNumeracionChequera(s, ObtenerCodigoChequera(s, banco, codigo, s.GLO_UenProceso), impreso, proximo,
                              ultimo);
    return true;
}

}  // namespace

void MFRMValorCheque::TomarCuentaPropia() {
    LlenarCampo(11);
    LlenarCampo(12);
    FtxtCuentaBanco.setEnabled(false);
    ScmdAyuCuentaBanco.setEnabled(false);
    const db::Value moneda = data::CampoSiHay(&RsCuenta, "BCT_MONEDA");
    FintMoneda.setValue(moneda.toText());
    AbrirMonedaCampo();
    LlenarMoneda();
    FintMoneda.setEnabled(false);
    ScmdAyuMoneda.setEnabled(false);
}

void MFRMValorCheque::MostrarProximoChequeAutomatico() {
    FtxtProximoChequeAutomatico.setText("0");
    std::string impreso, proximo, ultimo;
    if (ClaseValorDialogo() == kValorCheque && numeracionCuenta(s_, RsCuenta, impreso, proximo, ultimo))
        FtxtProximoChequeAutomatico.setText(proximo);
}

bool MFRMValorCheque::ValidarNumeroAutomatico(const std::string&) {
    if (ClaseValorDialogo() != kValorCheque)
        return RechazarCampo(FtxtCheque, "El número de Cheque/Cupon es inválido");
    // The bank's accounts whose cheques the system numbers (e-chequebooks are not printed).
    const db::Value automaticas = conexionLectura(s_).scalar(
        "SELECT COUNT(*) FROM IEBANCOSCUENTA WHERE BCT_CODIGOBANCO = ? AND COALESCE(BCT_CAUT_FORMATO, 0) <> "
        "0 "
        "AND COALESCE(BCT_CAUT_FORMATO, 0) <> ?",
        {db::Value(BancoDialogo()), db::Value(kFormatoChequeElectronico)});
    if (CodigoGuardado(automaticas) == 0)
        return RechazarCampo(FtxtCheque, "El Banco NO tiene Chequera Automática. SE DEBE DIGITAR EL CHEQUE");
    return true;
}

bool MFRMValorCheque::ValidarChequePropioNuevo() {
    const std::uint8_t clase = ClaseValorDialogo();
    const std::string numero = os::Trim(FtxtCheque.text());
    std::uint8_t claseCheque = 0;
    if (clase == kValorCheque) {
        if (CodigoGuardado(ParametroIE(s_, "PAR_CHEQUERASBANCARIAS")) != 1) return true;
        const std::string cuenta =
            ObtenerCuentaChequeraCheque(s_, clase, BancoDialogo(), numero, claseCheque);
        if (cuenta.empty()) return RechazarCampo(FtxtCheque, kChequeraNoEncontrada);
        FtxtCuentaBanco.setText(cuenta);
        LlenarCampo(11);
        std::string impreso, proximo, ultimo;
        if (!numeracionCuenta(s_, RsCuenta, impreso, proximo, ultimo)) return true;
        FtxtProximoChequeAutomatico.setText(proximo);
        const std::optional<double> n = db::parseDouble(numero), desde = db::parseDouble(proximo),
                                    hasta = db::parseDouble(ultimo), yaImpreso = db::parseDouble(impreso);
        if (!n || !desde || !yaImpreso || !hasta)
            return RechazarCampo(FtxtCheque, "Cheque en Rango No Numérico. NO SE PUEDE DIGITAR EL CHEQUE");
        // The numbers from the next one to the book's last are the system's to give and print.
        if (*n >= *desde && *n <= *hasta)
            return RechazarCampo(FtxtCheque,
                                 "Cheque No Pendiente de Imprimir. NO SE PUEDE DIGITAR EL CHEQUE");
        return true;
    }
    if (clase != kValorChequeElectronico) return true;
    const std::string hallada = ObtenerCuentaChequeraCheque(s_, clase, BancoDialogo(), numero, claseCheque);
    if (!hallada.empty()) {
        FtxtCuentaBanco.setText(hallada);
        LlenarCampo(11);
    }
    const std::string cuenta = os::Trim(FtxtCuentaBanco.text());
    if (cuenta.empty()) return true;
    if (ExisteChequeraCuentaBancaria(s_, clase, BancoDialogo(), cuenta))
        return hallada == cuenta ? true : RechazarCampo(FtxtCheque, kChequeraNoEncontrada);
    const ui::MsgResult r = host().msgBox("Cheque Electrónico sin Chequera.\r\n\r\n¿Desea Continuar?",
                                          ui::msg::YesNo | ui::msg::Exclamation | ui::msg::DefaultButton2,
                                          "Mensaje de Advertencia");
    if (r == ui::MsgResult::Yes) return true;
    // Back on the number, without a further message.
    forms::ActivarEstadoError(*this, FtxtCheque, nullptr, nullptr, forms::SolapasVacias);
    forms::DesactivarEstadoError(*this, FtxtCheque, nullptr, forms::SolapasVacias);
    return false;
}

void MFRMValorCheque::PresetChequePropio() {
    std::uint8_t claseCheque = 0;
    const std::string cuenta = ObtenerCuentaChequeraCheque(s_, ClaseValorDialogo(), BancoDialogo(),
                                                           os::Trim(FtxtCheque.text()), claseCheque);
    if (cuenta.empty()) return;
    McboClaseCheque.setListIndex(McboClaseCheque.findItemData(claseCheque));
    McboClaseCheque.setEnabled(false);
    FtxtCuentaBanco.setText(cuenta);
    TomarCuentaPropia();
}

bool MFRMValorCheque::VerificarCapacidadChequera() {
    if (ClaseValorDialogo() != kValorCheque) return true;
    return forms::AplicarReglaCampo(*this, ScmdGrabar, [&] {
        const std::int16_t banco = BancoDialogo();
        const std::string cuenta = FtxtCuentaBanco.text();
        const data::LineaValor& l = s_.LineaValor;
        // The grid's other paper cheques of the account, numbered or not.
        std::int64_t otras = 0;
        ExisteOtraLineaGrilla(kValorCheque, [&](std::int32_t fila) {
            if (NumeroCeldaGrilla(fila, l.COL_VAL_EMISOR) == banco &&
                CeldaGrilla(fila, l.COL_VAL_EMI_CODIGOCTACTE) == cuenta)
                ++otras;
            return false;
        });
        std::int32_t formato = ObtenerCodigoChequera(
            s_, static_cast<std::int16_t>(CodigoGuardado(data::CampoSiHay(&RsCuenta, "BCT_CODIGOBANCO"))),
            texto(data::CampoSiHay(&RsCuenta, "BCT_CODIGOCTACTE")), s_.GLO_UenProceso);
        if (formato <= 0) formato = formatoCuenta(RsCuenta);
        if (!s_.Graba_conexion) return false;
        const std::optional<LibroFormato> libro = LeerLibroFormato(*s_.Graba_conexion, formato);
        // No book to number the cheque: the line is not saved.
        if (!libro || !libro->proximo || !libro->ultimo) return false;
        if (*libro->proximo + otras > *libro->ultimo)
            return RechazarCampo(ScmdGrabar,
                                 "La cantidad de cheques Automáticos SUPERA al Ultimo Número de la CHEQUERA");
        return true;
    });
}

}  // namespace treasury
