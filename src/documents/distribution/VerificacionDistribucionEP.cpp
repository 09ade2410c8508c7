/*
 * Compares the lines of an own-farm distribution with the rows of an accounting grid and turns a
 * mismatch into a decision on whether the save goes on. VerificarDistribucionEP returns the first
 * finding it meets, going row by row and then over the lines and the totals, and asks the caller's
 * ReglasDistribucionEP which accounts are bridges. That result goes to DecidirDistribucionEP,
 * which may call AutorizaSupervisor and then ConfirmarDistribucionEP with the text of
 * MensajeDistribucionEP. Rows are numbered from 1 while the vector holding them counts from 0.
 */
#include "documents/distribution/VerificacionDistribucionEP.h"

#include "platform/os/Text.h"
#include "security/IEMFRMSupervisor.h"
#include "security/Permisos.h"

#include <algorithm>

namespace documents {

namespace {
constexpr const char* kTotalGeneral = "TOTAL GENERAL DISTRIBUIDO";
}  // namespace

ResultadoDistribucionEP VerificarDistribucionEP(const std::vector<FilaContableEP>& filas, int enUso,
                                                const std::vector<data::DistribucionEP>& lineas,
                                                const ReglasDistribucionEP& reglas) {
    const int total = static_cast<int>(filas.size());
    const int n = std::min(enUso, total);
    // Remembers the answer for each row, so the caller's function runs at most once per row
    // although the loops below ask about the same row several times.
    std::vector<std::optional<bool>> puente(filas.size() + 1);
    const auto cuenta = [&](int j) -> const std::string& {
        static const std::string ninguna;
        return j >= 1 && j <= total ? filas[static_cast<std::size_t>(j - 1)].cuenta : ninguna;
    };
    // A row outside the grid holds no bridge account.
    const auto esPuente = [&](int j) {
        if (j < 1 || j > total) return false;
        std::optional<bool>& p = puente[static_cast<std::size_t>(j)];
        if (!p) p = reglas.esPuente(cuenta(j));
        return *p;
    };
    // The lines hold the account as shown and the rows hold its internal form, so the two can be
    // compared only after this coding.
    const auto interna = [&](const std::string& mostrada) {
        std::string tipeada = mostrada, codigo;
        business::CodificarCuentaContable(reglas.formato, tipeada, codigo);
        return codigo;
    };
    const auto falla = [&](std::int32_t codigo, int j) {
        return ResultadoDistribucionEP{codigo,
                                       business::FormatearCuentaContable(reglas.formato, cuenta(j), true), j};
    };
    for (int j = 1; j <= n; ++j) {
        const FilaContableEP& f = filas[static_cast<std::size_t>(j - 1)];
        if (!esPuente(j)) {
            // Catches a line on this row's own account. A line of row j on another account is left
            // to the loop over the lines further down, which gives the same code.
            for (const data::DistribucionEP& l : lineas)
                if (l.TEP_LINEA == j && interna(l.TEP_IMPUTACIONCONCEPTO) == f.cuenta)
                    return falla(kEPNoPuente, j);
            continue;
        }
        // Tested before the lines are looked at: a bridge row whose amount is missing, zero or
        // negative gives 190 even when nothing was distributed on it.
        if (!f.monto || *f.monto <= db::Currency{}) return falla(kEPOtroImporte, j);
        db::Currency suma;
        bool hay = false;
        for (const data::DistribucionEP& l : lineas) {
            if (l.TEP_LINEA != j) continue;
            if (interna(l.TEP_IMPUTACIONCONCEPTO) != f.cuenta) return falla(kEPOtraCuenta, j);
            suma = suma + l.TEP_IMPORTE;
            hay = true;
        }
        if (!hay) return falla(kEPSinDistribucion, j);
        // The match is exact: lines of 60 and 40 cover a row of 100, while 60 and 39.99 give 190.
        if (suma != *f.monto) return falla(kEPOtroImporte, j);
        const std::string lado = os::asciiUpper(os::Trim(f.lado));
        // A side other than D or H leaves the code empty, and the loop below then refuses the
        // row's first line instead of comparing it with an empty code.
        const std::string codigo = lado == "D" ? reglas.codigoDebe : lado == "H" ? reglas.codigoHaber : "";
        for (const data::DistribucionEP& l : lineas)
            if (l.TEP_LINEA == j && (codigo.empty() || os::Trim(l.TEP_TIPOCOMPROBANTE) != "DI" ||
                                     os::Trim(l.TEP_CODIGOCOMPROBANTE) != codigo))
                return falla(kEPSignoCruzado, j);
    }
    // Catches lines on rows past those in use. With bridge rows of 100 and 50 in use and fully
    // distributed, a line of 30 on an unused row 3 that holds a bridge account makes 180 against
    // 150.
    db::Currency distribuido, puentes;
    for (const data::DistribucionEP& l : lineas) {
        if (l.TEP_LINEA == 0) continue;
        if (!esPuente(l.TEP_LINEA)) return falla(kEPNoPuente, l.TEP_LINEA);
        distribuido = distribuido + l.TEP_IMPORTE;
    }
    for (int j = 1; j <= n; ++j)
        if (esPuente(j))
            puentes = puentes + filas[static_cast<std::size_t>(j - 1)].monto.value_or(db::Currency{});
    if (distribuido != puentes) return {kEPOtroImporte, kTotalGeneral, 1};
    return {};
}

std::string MensajeDistribucionEP(std::int32_t codigo) {
    switch (codigo) {
        case kEPNoPuente:
            return "La cuenta no es puente de Explotaciones Propias y tiene Distribución: ";
        case kEPSinDistribucion:
            return "La cuenta es puente de Explotaciones Propias y no tiene Distribución: ";
        case kEPSignoCruzado:
            return "La cuenta puente de Explotaciones Propias tiene Comprobante de Distribución con signo "
                   "cruzado: ";
        case kEPOtraCuenta:
            return "La cuenta puente de Explotaciones Propias no coincide con cuenta Distribuída: ";
        default:
            return "El importe puente de Explotaciones Propias no coincide con importe Distribuído: ";
    }
}

bool DistribucionEPDesactivada(data::Session& s) {
    return os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 49)) == "1";
}

bool AutorizaSupervisor(data::Session& s) {
    if (permisos::EsOperadorSupervisor(s, s.GLO_UenProceso, s.GLO_OperadorGrupo, s.GLO_OperadorCodigo))
        return true;
    permisos::IEMFRMSupervisor supervisor(s);
    // Cleared before showing and copied before unload, so the consent is what this showing of the
    // dialog leaves behind.
    supervisor.EsSupervisor = false;
    supervisor.showModal();
    const bool autorizado = supervisor.EsSupervisor;
    supervisor.unload();
    return autorizado;
}

bool ConfirmarDistribucionEP(ui::Host& host, const std::string& mensaje) {
    return host.msgBox(mensaje +
                           "\r\rTenga en cuenta que puede haber algún otro caso similar\r\r¿Desea "
                           "continuar o cancelar y corregir?\r",
                       ui::msg::OKCancel, "Distribución Explotaciones") == ui::MsgResult::OK;
}

DecisionDistribucionEP DecidirDistribucionEP(data::Session& s, const std::string& opcion,
                                             const ResultadoDistribucionEP& r) {
    if (r.codigo == 0 || opcion == "2") return DecisionDistribucionEP::Aceptada;
    if (r.codigo != kEPSinDistribucion && r.codigo != kEPOtroImporte)
        return DecisionDistribucionEP::Rechazada;
    const bool conSupervisor = opcion.empty() || opcion == "0";
    if (opcion != "1" && !conSupervisor) return DecisionDistribucionEP::Rechazada;
    // The sign-in comes before the question, so without consent the user is not asked at all.
    if (conSupervisor && !AutorizaSupervisor(s)) return DecisionDistribucionEP::Cancelada;
    return ConfirmarDistribucionEP(s.host, MensajeDistribucionEP(r.codigo) + r.cuenta)
               ? DecisionDistribucionEP::Aceptada
               : DecisionDistribucionEP::Cancelada;
}

}  // namespace documents
