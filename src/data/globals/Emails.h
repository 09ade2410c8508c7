#pragma once
// The session's globals of the e-mail service: the recipients of the mail being sent, the mail
// folder, the body and file of the document mailed, and the contact last read in a contacts browse.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace data {

struct GlobalesEmails {
    // The recipients of the mail being sent; "no recipients" is one empty element.
    std::vector<std::string> GLO_DestinatariosEmail{std::string()};
    std::string GLO_PathMails;  // GLO_Path + "\Exportaciones\Mails\", with its separator
    std::string GLO_ArchivoEmail;
    std::string GLO_CuerpoEmail;
    // Kind ("F", "P") and id of the contact row last read in the contacts browse.
    std::string GLO_TipoContacto;
    std::string GLO_IdContacto;
    // The item of the bank account, the number of the delivery place and the item of the supplier
    // incident last read in their browses (0 for an empty cell); the place number also of a place
    // being added.
    std::int32_t GLO_ItemCtaBancariaElegida = 0;
    std::int32_t GLO_LugarEntregaElegido = 0;
    std::int32_t GLO_ItemIncidenteElegido = 0;
    // The Sistema.ini the service reads [EMAIL] from; empty: the one of the program folder.
    std::filesystem::path ArchivoSistemaIni;
};

}  // namespace data
