#pragma once
// What the withholding voucher and the livestock settlement share in the register lines they write
// (documents::RetencionMensual): the taxpayer's frame their records take from the form and the
// taxpayer's address as the register keeps it.
#include "platform/os/Text.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace vouchers {

// The taxpayer's frame (SFRMContribuyente) as its boxes hold it at "Grabar".
struct DatosContribuyenteAGrabar {
    std::string razonSocial;          // FTXTContribuyenteRazonSocial
    std::string calle;                // FTXTContribuyenteCalle
    std::string numero;               // FPLIContribuyenteNumero (its value)
    std::string numeroTexto;          // FPLIContribuyenteNumero (its text, for the register's address)
    std::string bloque;               // FTXTContribuyenteBloque
    std::string piso;                 // FTXTContribuyentePiso
    std::string depto;                // FTXTContribuyenteDepto
    std::int16_t codigoPostal = 0;    // LOC_CodigoPostalContribuyente
    std::string cpostal;              // FTXTContribuyenteCpostal
    std::string ciudad;               // FTXTContribuyenteCiudad
    std::int16_t identificacion = 0;  // MCBXContribuyenteIdentificacion
    std::string dniCuit;              // FMSKContribuyenteDNICUIT
    std::int32_t condicionIva = 0;    // MCBXCondicionIva's item data
};

// The frame of a form that has it (the same boxes by the same names); the postal code's id and the
// VAT condition's item data as the form keeps them.
template <class Formulario>
DatosContribuyenteAGrabar LeerContribuyente(const Formulario& f, std::int16_t codigoPostal,
                                            std::int32_t condicionIva) {
    DatosContribuyenteAGrabar c;
    c.razonSocial = f.FTXTContribuyenteRazonSocial.text();
    c.calle = f.FTXTContribuyenteCalle.text();
    c.numero = f.FPLIContribuyenteNumero.value();
    c.numeroTexto = f.FPLIContribuyenteNumero.text();
    c.bloque = f.FTXTContribuyenteBloque.text();
    c.piso = f.FTXTContribuyentePiso.text();
    c.depto = f.FTXTContribuyenteDepto.text();
    c.codigoPostal = codigoPostal;
    c.cpostal = f.FTXTContribuyenteCpostal.text();
    c.ciudad = f.FTXTContribuyenteCiudad.text();
    c.identificacion =
        static_cast<std::int16_t>(std::atoi(os::Trim(f.MCBXContribuyenteIdentificacion.text()).c_str()));
    c.dniCuit = f.FMSKContribuyenteDNICUIT.value();
    c.condicionIva = condicionIva;
    return c;
}

// Street, number, block, floor and flat each followed by a blank, then "(", the postal code, ") "
// and the city.
std::string DomicilioContribuyente(const std::string& calle, const std::string& numero,
                                   const std::string& bloque, const std::string& piso,
                                   const std::string& depto, const std::string& postal,
                                   const std::string& ciudad);
// The same of the frame, its number as typed.
std::string DomicilioContribuyente(const DatosContribuyenteAGrabar& c);

}  // namespace vouchers
