// The save of a bank voucher: "&Aceptar" in entry and deletion, and GrabarForm, the one transaction on
// Graba_conexion that runs the posting from the voucher's record (posting/GrabarFacturaBancos.h) or the
// removals in their fixed order, writes the audit row and commits or rolls back. A failure shows its box,
// leaves nothing in the database and keeps the form as the user typed it.
#include "data/Grabacion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/BajaCaratula.h"
#include "documents/posting/TablasTerceros.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"

#include <functional>
#include <initializer_list>

namespace treasury::bank_voucher {

namespace {

using db::Value;
using documents::ResultadoGrabacion;

constexpr const char* kSalto = "\r\n";

}  // namespace

// ---- what the writers read alike

int IEMFRMFacturaBancos::FilasGrabar() {
    int filas = SsprDCContabilidad.maxRows();
    if (filas > 0 && forms::EsFilaVacia(*this, SsprDCContabilidad, Tabla(), filas)) --filas;
    return filas;
}

std::string IEMFRMFacturaBancos::CeldaGrabar(int fila, int columna, const char* formato) {
    return forms::ObtenerCelda(*this, SsprDCContabilidad, fila, columna, false, formato);
}

db::Currency IEMFRMFacturaBancos::ImporteCaja(const ui::Edit& caja) {
    return db::Currency::parse(os::Trim(caja.value())).value_or(db::Currency{});
}

std::string IEMFRMFacturaBancos::FechaGrabar(ui::Control& caja) {
    return forms::CMObtieneValorControl(*this, caja, false, false, "DD/MM/AAAA");
}

long IEMFRMFacturaBancos::TipoMovimiento() const {
    return McboTipoMovimiento.listIndex() < 0 ? 0
                                              : McboTipoMovimiento.itemData(McboTipoMovimiento.listIndex());
}

std::string IEMFRMFacturaBancos::ColumnaCodigo(const char* columna) const {
    const Value v = data::CampoSiHay(&PR_Aux_CodComprobante, columna);
    return v.isNull() ? std::string() : os::Trim(v.toText());
}

// The voucher's key in the entry, the register and the bank lines' removal: the branch in five digits
// and the order number in ten.
std::string IEMFRMFacturaBancos::ClaveComprobante() const {
    return documents::ConCeros(GI_Cla_CAR_SUCURSAL, 5) + documents::ConCeros(GL_Cla_CAR_COMPROBA, 10);
}

// "Monto $" of a grid row with the sign of its side: a row of the voucher's side adds to the voucher's
// total, one of the other side subtracts (as the totals of the grid count it).
db::Currency IEMFRMFacturaBancos::MontoConLado(int fila) {
    const db::Currency monto =
        db::Currency::parse(os::Trim(CeldaGrabar(fila, colfb::Monto))).value_or(db::Currency{});
    const std::string lado = AfectacionComprobante(),
                      dh = os::asciiUpper(os::Trim(CeldaGrabar(fila, colfb::DH)));
    return !lado.empty() && !dh.empty() && dh != lado ? db::Currency{} - monto : monto;
}

// ---- the Accept button

void IEMFRMFacturaBancos::ScmdGrabar_Click() {
    const std::initializer_list<ui::Control*> detenidos = {&SfrmFondo, &ScmdGrabar, &ScmdRehacer, &ScmdSalir};
    const auto habilitar = [&] {
        for (ui::Control* c : detenidos) c->setEnabled(true);
    };
    try {
        if (Action != 1 && Action != 3) return;
        SfrmFondo.refresh();
        if (Action == 3) {
            // A failed deletion keeps the voucher and its lock, to try again or leave.
            if (GrabarForm() != ResultadoGrabacion::Fallido) ScmdSalir_Click();
            return;
        }
        if (!ValidarForm()) return;
        for (ui::Control* c : detenidos) c->setEnabled(false);
        const ResultadoGrabacion r = GrabarForm();
        // Only a committed voucher clears the form: a failed one stays as typed, to be mended.
        if (r == ResultadoGrabacion::Grabado) Reinicializar();
        habilitar();
        if (r != ResultadoGrabacion::Grabado) {
            if (isVisible() && ScmdGrabar.visible()) ScmdGrabar.setFocus();
            return;
        }
        Enfocar(ftxtprimerfoco);
        Enfocar(McboTipoMovimiento);
    } catch (const std::exception& e) {
        habilitar();
        forms::MostrarError(host(), e);
    }
}

// ---- the save

ResultadoGrabacion IEMFRMFacturaBancos::GrabarForm() {
    if (Action != 1 && Action != 3) return ResultadoGrabacion::Cancelado;
    if (Action == 3 && host().msgBox("Está a punto de Eliminar el siguiente Movimiento." +
                                         std::string(kSalto) + FtxtComprobante.text(),
                                     ui::msg::OKCancel, "Eliminar Comprobante Bancario") != ui::MsgResult::OK)
        return ResultadoGrabacion::Cancelado;
    // Every step of the mode written, or nothing: a numerator that gave no number has said why. A new
    // voucher's record is read from the form once, inside the save as its steps were.
    FacturaBancosGrabada grabada;
    const auto alta = [&] {
        GI_Cla_CAR_SUCURSAL = 0;
        GL_Cla_CAR_COMPROBA = 0;
        IdComprobante = 0;
        AsientoIngreso = 0;
        FacturaBancosAGrabar r = ArmarFacturaBancosAGrabar();
        r.numerados = [this](const documents::NumerosTerceros& n) {
            AsientoIngreso = n.asiento;
            IdComprobante = n.orden;
            GI_Cla_CAR_SUCURSAL = SucursalComprobante;
            GL_Cla_CAR_COMPROBA = n.orden;
        };
        const bool numerado = PasosFacturaBancos(s_, r, grabada);
        // The entry as it was handed to the engine stays on the form.
        AsientoNuevo = grabada.asiento;
        RenglonesAsiento = grabada.renglones;
        CantRenglonesAsiento = static_cast<std::int32_t>(RenglonesAsiento.size());
        return numerado;
    };
    const auto baja = [&] {
        BorrarMaestro();
        BorrarDetalle();
        BajaCtaCteBancaria();
        documents::BajaAsientoCaratula(
            s_,
            static_cast<std::int16_t>(data::CampoSiHay(&PR_Mae_ComprobTerceros, "TCE_SUCURSAL").toInt32Or(0)),
            data::CampoSiHay(&PR_Mae_ComprobTerceros, "TCE_ASIENTOINGRESO").toInt32Or(0), nullptr,
            "del comprobante bancario");
        BajaRetenciones();
        Auditoria("B");
        return true;
    };
    const bool grabado = documents::GrabarComprobanteTerceros(
        *this, s_, Action == 1, Action == 1 ? std::function<bool()>(alta) : std::function<bool()>(baja),
        &EstadoGrabacion, FintOrden,
        {GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA, IdComprobante, AsientoIngreso});
    return grabado ? ResultadoGrabacion::Grabado : ResultadoGrabacion::Fallido;
}

// The new voucher's record, every box and grid row read once.
FacturaBancosAGrabar IEMFRMFacturaBancos::ArmarFacturaBancosAGrabar() {
    FacturaBancosAGrabar r;
    r.sucursal = SucursalComprobante;
    r.uen = FintUenCompro.value();
    r.cabecera = ArmarCabecera();
    r.renglones = ArmarRenglones();
    r.ctaCteBancaria = ArmarCtaCteBancaria();
    r.asiento = ArmarAsiento();
    r.retenciones = ArmarRetenciones();
    r.auditoriaCodigo = CodigoAuditoria();
    r.auditoriaComprobante = ComprobanteAuditoria();
    return r;
}

// The audit row names the voucher code, the order number and the voucher's number.
std::string IEMFRMFacturaBancos::CodigoAuditoria() const {
    const std::string tipo = ColumnaCodigo("TCC_TIPO"), codigo = ColumnaCodigo("TCC_CODIGO");
    return codigo.empty() ? tipo : tipo + "." + codigo;
}

std::string IEMFRMFacturaBancos::ComprobanteAuditoria() const {
    return FtxtLetra.text() + " " + FintSucursal.value() + " " + FtxtComprobante.text();
}

void IEMFRMFacturaBancos::Auditoria(const std::string& operacion) {
    AuditoriaFacturaBancos(s_, operacion, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA, CodigoAuditoria(),
                           ComprobanteAuditoria());
}

// ---- the removals

void IEMFRMFacturaBancos::BorrarMaestro() {
    documents::BajaComprobantesTerceros(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
}

void IEMFRMFacturaBancos::BorrarDetalle() {
    documents::BajaComprobantesTercerosDet(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
}

void IEMFRMFacturaBancos::BajaRetenciones() {
    documents::BajaRetencionesMensualesTer(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
}

}  // namespace treasury::bank_voucher
