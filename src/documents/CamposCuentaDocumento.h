#pragma once
// The account block every document repeats (UEN, account, name, DNI/CUIT with its identification
// kind, VAT condition): references to the form's own controls, and what the documents do the same
// way with them. A document fills the struct from its controls and calls the free functions.
#include "platform/db/RecordSet.h"
#include "platform/ui/Ui.h"

#include <cstdint>

namespace documents {

struct CamposCuentaDocumento {
    ui::Form& formulario;
    ui::Edit& Uen;             // FPLICodigoUENCta
    ui::Edit& Cuenta;          // FPLICodigoCuenta
    ui::Edit& Nombre;          // FTXTNombre
    ui::Edit& Identificacion;  // FPLIDNICUIT: the identification kind ("80" a CUIT)
    ui::MaskBox& DniCuit;      // FMSKDnicuit
    ui::Edit& CondicionIva;    // FTXTCondicionIVA
};

// The block of a new document: the UEN given (the process's), account 0, and no name, identification
// kind, document or VAT condition.
void LimpiarCuenta(const CamposCuentaDocumento& c, std::int16_t uen);

// The account row's (MAESTROCUENTAS) CUIT: a CUIT kind ("80") whose number is not valid says "La
// CUIT no es válida." and gives False; any other row gives True.
bool ValidarCuitCuenta(const CamposCuentaDocumento& c, const db::RecordSet& cuenta);

// The account row's name, identification kind and document, shown in its mask (`mascaraDni` for a
// DNI: business::kMascaraDni or kMascaraDniCuenta, as the document shows it).
void MostrarCuenta(const CamposCuentaDocumento& c, const db::RecordSet& cuenta, const char* mascaraDni);

}  // namespace documents
