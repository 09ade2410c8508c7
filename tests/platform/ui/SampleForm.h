/*
 * Builds a form whose controls carry fixed captions, limits and items, and records what happens to
 * it as text entries in one vector. The handlers wired in the constructor append to that vector
 * through log, and a test reads back the entries of a single action with since. Validation on
 * leaving the code box is not active at first: a test that needs it calls
 * validateCodigoOnLostFocus once the form is built.
 */
#pragma once
// A form holding one control of every kind, with an event log: shared by the headless tests and
// the Qt host tests, which must see the same results.
#include "platform/ui/Ui.h"

#include <string>
#include <vector>

namespace uitest {

// The handlers capture this, so a form has to stay at the address where it was built for as long
// as they can fire.
class SampleForm : public ui::Form {
  public:
    // The body can use every control because the default member initializers at the bottom of the
    // class run before it, once the base Form has received the host and the name.
    explicit SampleForm(ui::Host& host, std::string name = "MFRMPrueba") : ui::Form(host, std::move(name)) {
        setCaption("Prueba de controles");
        setKeyPreview(true);
        MLBLTitulo.setCaption("&Código :");
        SFRMDatos.setCaption("Datos");
        SSSPanel.setCaption("Empresa");
        FTXTCodigo.setMaxLength(6);
        FPLICantidad.setRange("0", "9999");
        FMSKCuit.setMask("##-########-#");
        MCBXTipo.setStyle(ui::ComboBox::Style::DropDownList);
        // The numbers 1, 3 and 5 differ from the positions 0 to 2, so mixing up an item's number
        // with its place in the list shows.
        MCBXTipo.addItem("Factura", 1);
        MCBXTipo.addItem("Nota de Crédito", 3);
        MCBXTipo.addItem("Recibo", 5);
        MLBXItems.setStyle(ui::ListBox::Style::CheckBox);
        MLBXItems.addItem("Todos", 0);
        MLBXItems.addItem("Cereales", 1);
        SOPTOrden0.setCaption("Por &Código");
        SOPTOrden1.setCaption("Por &Nombre");
        SOPTOrden0.setValue(true);
        SCHKActivo.setCaption("&Activo");
        SCMDAceptar.setCaption("&Aceptar");
        SCMDSalir.setCaption("&Salir");
        StabSolapas.setTabCaption(0, "General");
        StabSolapas.setTabCaption(1, "Detalle");
        FSPRDetalle.setMaxCols(4);
        FSPRDetalle.setMaxRows(3);
        FSPRDetalle.setVisibleRows(5);
        FSPRDetalle.setColumnHeader(1, "Código");
        FSPRDetalle.setColumnHeader(2, "Detalle");
        FSPRDetalle.setColumnHeader(3, "Importe");
        FSPRDetalle.setColumnHeader(4, "Ok");
        // Column 3 takes amounts from 0 to 99999999.99 with two decimals; the limits are given as
        // text.
        ui::CellFormat number;
        number.type = ui::CellType::Number;
        number.decimals = 2;
        number.min = "0";
        number.max = "99999999.99";
        FSPRDetalle.setColumnFormat(3, number);
        ui::CellFormat check;
        check.type = ui::CellType::Check;
        FSPRDetalle.setColumnFormat(4, check);
        sb.setPanelCount(8);
        MPGBAvance.setMax(10);
        MNUArchivo.setCaption("&Archivo");
        MNUSalir.setCaption("&Salir");
        // The Click handlers only write to the log; the exit ones do not close the form.
        MNUSalir.onClick = [this] { log("MNUSalir.Click"); };
        imgLogo.setPicture("icons/logo");

        for (ui::Control* c :
             {static_cast<ui::Control*>(&FTXTCodigo), static_cast<ui::Control*>(&FPLICantidad),
              static_cast<ui::Control*>(&FPDSImporte), static_cast<ui::Control*>(&FSPRDetalle),
              static_cast<ui::Control*>(&SCMDAceptar), static_cast<ui::Control*>(&SCMDSalir)}) {
            // c is captured by value because the loop variable is gone when the handler runs. An
            // entry reads, for example, "SCMDSalir.GotFocus".
            c->onGotFocus = [this, c] { log(c->name() + ".GotFocus"); };
            c->onLostFocus = [this, c] { log(c->name() + ".LostFocus"); };
        }
        SCMDAceptar.onClick = [this] { log("SCMDAceptar.Click"); };
        SCMDSalir.onClick = [this] { log("SCMDSalir.Click"); };
        onLoad = [this] { log("Load"); };
        onActivate = [this] { log("Activate"); };
    }

    void log(const std::string& entry) { events.push_back(entry); }

    // The validation pattern of every data-entry form: when FTXTCodigo is left empty, the error
    // state, the message "Mensaje de Validacion", the focus back; the exit button skips it.
    void validateCodigoOnLostFocus() {
        // This replaces the logging handler set in the constructor, so it has to write the same
        // entry itself.
        FTXTCodigo.onLostFocus = [this] {
            log("FTXTCodigo.LostFocus");
            // The entry is already logged at this point, so a skipped validation still shows in
            // the log.
            if (estadoError || activeControl() == &SCMDSalir) return;
            if (FTXTCodigo.text().empty()) {
                // The flag stays up during both the message and the setFocus, so a focus loss that
                // either one causes cannot start the validation again.
                estadoError = true;
                host().msgBox("El dato Código es obligatorio.", ui::msg::Exclamation,
                              "Mensaje de Validacion");
                FTXTCodigo.setFocus();
                estadoError = false;
            }
        };
    }
    bool estadoError = false;
    // The log from the given entry on (to compare one action's events).
    std::vector<std::string> since(size_t from) const {
        // A start past the end is cut to the size: with 5 entries, since(3) gives the last two and
        // since(9) gives none.
        return {events.begin() + static_cast<long>(std::min(from, events.size())), events.end()};
    }

    std::vector<std::string> events;

    // Members are initialized in declaration order, so SFRMDatos, StabSolapas and MNUArchivo must
    // stay above the members that take them as parent.
    ui::Label& MLBLTitulo = add<ui::Label>("MLBLTitulo");
    ui::Frame& SFRMDatos = add<ui::Frame>("SFRMDatos");
    ui::TextBox& FTXTCodigo = addTo<ui::TextBox>(SFRMDatos, "FTXTCodigo");
    ui::IntegerBox& FPLICantidad = addTo<ui::IntegerBox>(SFRMDatos, "FPLICantidad");
    ui::DecimalBox& FPDSImporte = addTo<ui::DecimalBox>(SFRMDatos, "FPDSImporte", 2);
    ui::DateBox& FPDTFecha = addTo<ui::DateBox>(SFRMDatos, "FPDTFecha");
    ui::MaskBox& FMSKCuit = addTo<ui::MaskBox>(SFRMDatos, "FMSKCuit");
    ui::MemoBox& FPMEObservaciones = add<ui::MemoBox>("FPMEObservaciones");
    ui::CurrencyBox& FPCULimitecredito = add<ui::CurrencyBox>("FPCULimitecredito");
    ui::ComboBox& MCBXTipo = add<ui::ComboBox>("MCBXTipo");
    ui::ListBox& MLBXItems = add<ui::ListBox>("MLBXItems");
    ui::Panel& SSSPanel = add<ui::Panel>("SSSPanel");
    ui::OptionButton& SOPTOrden0 = addIndexed<ui::OptionButton>(nullptr, "SOPTOrden", 0);
    ui::OptionButton& SOPTOrden1 = addIndexed<ui::OptionButton>(nullptr, "SOPTOrden", 1);
    ui::CheckBox& SCHKActivo = add<ui::CheckBox>("SCHKActivo");
    ui::TabControl& StabSolapas = add<ui::TabControl>("StabSolapas", 2);
    ui::TextBox& FTXTSolapa = addTo<ui::TextBox>(StabSolapas.page(1), "FTXTSolapa");
    ui::Grid& FSPRDetalle = add<ui::Grid>("FSPRDetalle");
    ui::Button& SCMDAceptar = add<ui::Button>("SCMDAceptar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");
    ui::Timer& MTMRReloj = add<ui::Timer>("MTMRReloj");
    ui::StatusBar& sb = add<ui::StatusBar>("sb");
    ui::ProgressBar& MPGBAvance = add<ui::ProgressBar>("MPGBAvance");
    ui::Slider& Slider1 = add<ui::Slider>("Slider1");
    ui::FileListBox& MFILArchivos = add<ui::FileListBox>("MFILArchivos");
    ui::Image& imgLogo = add<ui::Image>("imgLogo");
    ui::Line& Line1 = add<ui::Line>("Line1");
    ui::MenuItem& MNUArchivo = add<ui::MenuItem>("MNUArchivo");
    ui::MenuItem& MNUSalir = add<ui::MenuItem>("MNUSalir", &MNUArchivo);
};

}  // namespace uitest
