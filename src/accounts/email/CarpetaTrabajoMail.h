#pragma once
// A folder of this station and run under the mail folder, for the attachment a run exports and
// mails: two stations, or two runs, writing the same attachment name each write in their own folder,
// so none mails another's file. Removed with what it holds when the run ends.
#include <filesystem>
#include <string>

namespace accounts {

class CarpetaTrabajoMail {
  public:
    // `prefijo` names the document ("ResumenCuenta_"); the station's name follows, letters and
    // digits only. Raises when the folder cannot be made.
    CarpetaTrabajoMail(const std::filesystem::path& carpetaMails, const std::string& estacion,
                       const std::string& prefijo);
    ~CarpetaTrabajoMail();
    CarpetaTrabajoMail(const CarpetaTrabajoMail&) = delete;
    CarpetaTrabajoMail& operator=(const CarpetaTrabajoMail&) = delete;
    const std::filesystem::path& ruta() const { return ruta_; }

  private:
    std::filesystem::path ruta_;
};

}  // namespace accounts
